// The modeless schematic window: the diagram on "电路图画板" with refresh, save and exit.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

namespace Ui {
class SchematicWindow;
}

class SchematicWindow : public QWidget {
    Q_OBJECT
public:
    SchematicWindow();
    ~SchematicWindow() override;

    std::unique_ptr<Ui::SchematicWindow> ui;

protected:
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;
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

// The window's text of a failed save.
inline constexpr const char* kSchematicSaveFailedMessage =
    "无法写入该文件，电路图片没有保存。";
