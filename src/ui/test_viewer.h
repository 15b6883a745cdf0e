// frmTst: the test viewer over the map, which the typed command "currentmode"
// shows and hides: the mode, the army, both turn timers and the last checkpoint.
#pragma once

#include <QFrame>

#include <array>

class QLineEdit;

namespace tarkhal {

class TestViewer final : public QFrame {
  public:
    explicit TestViewer(QWidget* parent);
    // A blank checkpoint keeps the one shown before.
    void showState(int mode, int army, bool timer1, bool timer2, const QString& checkpoint);
    const QLineEdit* box(int index) const { return txtTst_[static_cast<std::size_t>(index)]; }

  private:
    std::array<QLineEdit*, 5> txtTst_{};
};

} // namespace tarkhal
