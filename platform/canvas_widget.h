// A widget that shows one named canvas and hands its mouse and key events to the
// program's handlers. It only paints the canvas bitmap; all drawing goes to the canvas.
#pragma once

#include <QWidget>
#include <functional>

struct Canvas;

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // Handlers get x, y in the widget's pixels and the mask 1 Ctrl, 2 Shift, 4 Alt.
    std::function<void(int x, int y, int mask)> onLeftDown, onLeftUp, onDoubleClick,
        onRightDown, onRightUp, onMouseMove;
    std::function<void()> onLeave;
    std::function<void(int key)> onKeyDown;
    // Runs on the turn of the event loop after the shown canvas changed while the widget is
    // visible: once for any number of drawing calls.
    std::function<void()> onPictureChanged;

    // The canvas shown: the named canvas of this widget's object name unless set.
    void SetCanvas(Canvas* canvas);
    Canvas* ShownCanvas();
    // Size the canvas bitmap to the widget on resize (default on).
    bool followSize = true;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    friend void RefreshCanvasWidgets();
    Canvas* canvas_ = nullptr;
    long long announcedVersion_ = -1;  // the canvas version onPictureChanged last ran for
};

// Repaints every visible canvas widget whose canvas changed since it was last painted, and
// tells it of the change.
void RefreshCanvasWidgets();
