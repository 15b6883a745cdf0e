// frmSplash: the first window. Its first tick (or click) shows the main
// window; its second closes the splash.
#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace tarkhal {

class SplashWindow final : public QWidget {
    Q_OBJECT
  public:
    SplashWindow(int language, const QString& pictureFolder, std::function<void()> showMain);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Timer1_Timer();
    void closeNow();

    QTimer timer_;
    std::function<void()> showMain_;
    bool mainShown_ = false;
};

} // namespace tarkhal
