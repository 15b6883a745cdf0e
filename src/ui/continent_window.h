// frmContinents: the continent map with each continent's value, shown beside
// the main window without blocking it.
#pragma once

#include <QDialog>

namespace tarkhal {

class ContinentWindow final : public QDialog {
    Q_OBJECT
  public:
    ContinentWindow(const QString& pictureFolder, QWidget* parent);
};

} // namespace tarkhal
