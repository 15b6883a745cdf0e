// The About box: the program's title, its version and what it is.
#pragma once

#include <QDialog>

namespace tarkhal {

class AboutBox final : public QDialog {
    Q_OBJECT
  public:
    // versionWord: "Version " or its Italian, phrase::Version.
    AboutBox(const QString& versionWord, QWidget* parent);
};

QString programVersion(); // major.minor.revision

} // namespace tarkhal
