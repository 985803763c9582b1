// The about box.
#include <QDialog>
#include <QPushButton>

#include "app/menus.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/window_fit.h"
#include "ui_about_window.h"

namespace {
// The client area: the centred labels and button as laid out (the button's centre is the
// middle), and below the button as much as above the title (8 px).
constexpr int kAboutClientWidth = 2 * (87 + 68 / 2);
constexpr int kAboutClientHeight = 108 + 24 + 8;

class AboutWindow : public QDialog {
public:
    explicit AboutWindow(QWidget* parent) : QDialog(parent) {
        ui.setupUi(this);
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        KeepModalWindowShown(this);
        AskForCloseButtonOnly(this);
        connect(ui.按钮1, &QPushButton::clicked, this, [this] { OnAboutOkButton(this); });
        RegisterControlRoot(this);
    }
    ~AboutWindow() override { UnregisterControlRoot(this); }

private:
    Ui::AboutWindow ui;
};
}  // namespace

QDialog* CreateAboutWindow(QWidget* parent) {
    auto* window = new AboutWindow(parent);
    OnAboutWindowCreated(window);
    return window;
}

void OnAboutWindowCreated(QDialog* window) {
    FixWindowSize(window, kAboutClientWidth, kAboutClientHeight);
    SetControlText("软件标题标签", "翠岭格物坊 ");
    SetControlText("标签1", "当前版本：V3.77");
}

void OnAboutOkButton(QDialog* window) { window->accept(); }
