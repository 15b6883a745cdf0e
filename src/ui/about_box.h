// The About box: the program's title, its version and what it is.
#pragma once

#include <QDialog>

namespace tarkhal {

class AboutBox final : public QDialog {
    Q_OBJECT
  public:
    // versionWord: "Version " or its Italian, phrase::Version; the rest in the
    // language (0 English, 1 Italian).
    AboutBox(const QString& versionWord, int language, QWidget* parent);
};

QString programVersion(); // major.minor.revision

} // namespace tarkhal
