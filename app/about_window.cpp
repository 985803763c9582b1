// The about box.
#include <QDialog>
#include <QPushButton>

#include "app/menus.h"
#include "app/model.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "ui_about_window.h"

namespace {
class AboutWindow : public QDialog {
public:
    explicit AboutWindow(QWidget* parent) : QDialog(parent) {
        ui.setupUi(this);
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        KeepModalWindowShown(this);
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
    window->resize(window->width(), window->height() + gLayoutOffset);
    window->setFixedSize(window->size());
    SetControlText("软件标题标签", "翠岭格物坊 ");
    SetControlText("标签1", "当前版本：V3.77");
}

void OnAboutOkButton(QDialog* window) { window->accept(); }
