// One of the setup screen's spinner pictures (pctUpDown): it shows a face and
// passes the pointer to the game; the game decides every step.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

namespace tarkhal {

class Spinner final : public QWidget {
    Q_OBJECT
  public:
    struct Handlers {
        std::function<void(int k, int y)> mouseDown;
        std::function<void(int k)> mouseUp;
        std::function<void(int k, int x, int y)> mouseMove;
        std::function<void(int k)> dblClick;
    };
    // Faces 0 rest, 1 up pressed, 2 down pressed, 3 disabled; a face without
    // a picture is drawn here.
    using Faces = std::array<QPixmap, 4>;
    // The faces from pctUpDown0..3.bmp in the program's folder, read once for
    // all the spinners of a screen.
    static Faces readFaces(const QString& pictureFolder);
    Spinner(int index, const Faces& faces, Handlers handlers, QWidget* parent);
    int index() const { return index_; }
    int face() const { return face_; }
    void setFace(int face);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void drawFace(QPainter& painter) const;

    int index_;
    int face_ = 0;
    Faces pictures_;
    Handlers handlers_;
};

} // namespace tarkhal
