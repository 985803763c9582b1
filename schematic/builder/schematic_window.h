// The modeless schematic window: the diagram on "电路图画板" with refresh, save and exit.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/window_fit.h"

class QScrollArea;

namespace Ui {
class SchematicWindow;
}

class SchematicWindow : public QWidget {
    Q_OBJECT
public:
    SchematicWindow();
    ~SchematicWindow() override;

    std::unique_ptr<Ui::SchematicWindow> ui;
    // Holds the canvas in the canvas's designed place.
    QScrollArea* scroller = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void changeEvent(QEvent*) override;
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// The open window, or nullptr (also once a refused generation has scheduled its deletion).
SchematicWindow* CurrentSchematicWindow();
// The last drawn diagram as the restore after a minimise puts it back (null after a
// refused generation).
const QImage& LastSchematicPicture();

// Handlers of the window's events.
void OnSchematicWindowCreated();
void OnSchematicRefreshButton();
void OnSchematicSaveButton();
void OnSchematicExitButton();
void OnSchematicWindowDestroyed();
void OnSchematicWindowMoved();
void OnSchematicWindowSized();

// The window's client size and frame place for the client size a diagram asks for: as asked
// where the frame fits in `area`, else cut to the area, growing by a scroll bar's extent in
// the other dimension where the area has room, so that only the cut dimension scrolls.
FittedFrame FitSchematicWindow(const QSize& wanted, const QMargins& frame, const QPoint& frameTopLeft,
                               const QRect& area, int scrollBarExtent);
// The canvas's size in a space of the given size: the whole diagram, or the space less the
// scroll bars that the diagram needs where the space is larger.
QSize SchematicCanvasSize(const QSize& diagram, const QSize& space, int scrollBarExtent);

// The window's text of a failed save.
inline constexpr const char* kSchematicSaveFailedMessage =
    "无法写入该文件，电路图片没有保存。";
