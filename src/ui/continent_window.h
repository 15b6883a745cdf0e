// frmContinents: the continent map with each continent's value, shown beside
// the main window without blocking it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarkhal {

class ContinentWindow final : public QDialog {
    Q_OBJECT
  public:
    ContinentWindow(const QString& pictureFolder, int language, QWidget* parent);
    // The captions in the language (0 English, 1 Italian).
    void selectWords(int language);

  private:
    QLabel* picture_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace tarkhal
