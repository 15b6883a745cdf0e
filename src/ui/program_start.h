// How the program comes up: the language dialog when no language is stored,
// the splash, then the main window.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace tarkhal {

class MainWindow;
class SplashWindow;

class ProgramStart final : public QObject {
    Q_OBJECT
  public:
    // folder: the data folder; warFolder: where war files live (empty: the data folder).
    explicit ProgramStart(QString folder, QString warFolder = {});
    ~ProgramStart() override;
    // Runs the language dialog if needed (modal) and shows the splash.
    void start();
    MainWindow* mainWindow() const { return window_.get(); }

  signals:
    void splashShown(tarkhal::SplashWindow* splash);
    void mainWindowShown(tarkhal::MainWindow* window);

  private:
    QString folder_;
    QString warFolder_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace tarkhal
