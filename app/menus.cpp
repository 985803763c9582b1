/*
 * Handles the menu items and toolbar buttons. The label visibility and lamp damage mode live in
 * gShowLabels and gLampDamageMode. Each change sets the global, updates the menu ticks, writes the
 * setting, and then either redraws the canvas or solves the circuit again. Toolbar buttons are
 * dispatched by their index in OnToolbarButton.
 */
#include "app/menus.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "app/app_settings.h"
#include "app/main_window.h"
#include "app/model.h"
#include "app/services.h"
#include "app/model_queries.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/shell.h"

namespace {

// Text for lamp mode 0. After the voltage thresholds it adds a paragraph saying that a damaged
// lamp is repaired by double-clicking it with the select tool.
constexpr const char* kLampDescriptionReal =
    "  电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， "
    "＞3/4且≤1.2额定电压明亮，＞1.2额定电压损坏。\r\n\r\n  用选择工具双击可修复已损坏的电灯。";
// The same thresholds without the repair note, used in mode 1.
constexpr const char* kLampDescriptionInstant =
    "  电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， "
    "＞3/4且≤1.2额定电压明亮，＞1.2额定电压损坏。";

// Autofill is needed so the widget paints its Window colour. An unknown name or a non-widget
// control is ignored.
void SetBackground(const char* name, int winColour) {
    auto* w = qobject_cast<QWidget*>(FindControl(name));
    if (!w) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, WinColourToQColor(winColour));
    pal.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Exactly one item is ticked: 0 ticks "hide", and any other value ticks "show".
void ShowLabelTicks() {
    SetMenuTicked("菜单_隐藏元件标签", gShowLabels == 0);
    SetMenuTicked("菜单_显示元件标签", gShowLabels != 0);
}

// The two toolbox labels are recoloured as well, so the active mode shows without opening the
// menu.
void ShowLampModeTicks() {
    SetMenuTicked("菜单_损坏后真实状况", gLampDamageMode == 0);
    SetMenuTicked("菜单_损坏前瞬间状况", gLampDamageMode != 0);
    int colour = gLampDamageMode == 0 ? kToolboxColourRealMode : kToolboxColourInstantMode;
    SetBackground("工具箱顶标签", colour);
    SetBackground("工具箱底标签", colour);
}

// The index is 1-based. A selection of 0 or out of range, or a component that is not a lamp,
// leaves the description as it is.
void ShowLampDescription(const char* text) {
    if (gSelectedComponent >= 1 && gSelectedComponent <= gComponents.Size() &&
        gComponents[gSelectedComponent].kind == "电灯")
        SetControlText("元件说明标签", text);
}

// The schematic window by its caption: the menu brings it forward without restoring it.
void RaiseSchematicWindowKeepingState() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == QStringLiteral("电路图") && !w->isMinimized()) {
            w->raise();
            w->activateWindow();
        }
    }
}

}  // namespace

// Each value is read before its ticks are drawn, so the menus match the stored settings.
void ApplyStartSettings() {
    gShowLabels = ReadShowLabelsSetting();
    ShowLabelTicks();
    gLampDamageMode = ReadLampDamageModeSetting();
    ShowLampModeTicks();
}

void OnSaveExperimentMenu() { SaveExperimentAs(); }
void OnSaveSimulationPictureMenu() { SaveSimulationPicture(); }

// The first use only opens the window. Later uses regenerate the schematic and raise the window,
// leaving a minimised one minimised.
void OnDrawSchematicMenu() {
    if (gSchematicWindowOpen == 0) {
        LoadSchematicWindow();
        return;
    }
    GenerateSchematic();
    RaiseSchematicWindowKeepingState();
}

void OnHideLabelsMenu() {
    gShowLabels = 0;
    ShowLabelTicks();
    WriteShowLabelsSetting(0);
    RedrawCanvas(0, 0);
}

void OnShowLabelsMenu() {
    gShowLabels = 1;
    ShowLabelTicks();
    WriteShowLabelsSetting(1);
    RedrawCanvas(0, 0);
}

// Solving the circuit again applies the new damage rule to every lamp at once.
void OnLampModeRealMenu() {
    gLampDamageMode = 0;
    ShowLampModeTicks();
    WriteLampDamageModeSetting(0);
    ShowLampDescription(kLampDescriptionReal);
    SolveCircuit();
}

void OnLampModeInstantMenu() {
    gLampDamageMode = 1;
    ShowLampModeTicks();
    WriteLampDamageModeSetting(1);
    ShowLampDescription(kLampDescriptionInstant);
    SolveCircuit();
}

// A missing file or a failed shell open shows a warning with the native path appended.
void OnHelpMenu() {
    const QString path = EnsureHelpDocument();
    if (QFileInfo::exists(path) && ShellOpen(path)) return;
    ShowMessageBox(kHelpNotOpenedText + FromQString(QDir::toNativeSeparators(path)), "提示", kStyleWarning);
}

// The dialog runs modally and is deleted once exec returns.
void OnAboutMenu() {
    QDialog* about = CreateAboutWindow(MainWindowWidget());
    about->exec();
    delete about;
}

// Indexes 4 and 7 are separators and have no action, so they fall to default.
void OnToolbarButton(int index) {
    switch (index) {
        case 1: OnNewExperimentMenu(); break;
        case 2: OnOpenExperimentMenu(); break;
        case 3: SaveExperimentAs(); break;
        case 5: SaveSimulationPicture(); break;
        // Unlike the menu item, the toolbar button restores the schematic window before
        // regenerating it.
        case 6:
            if (gSchematicWindowOpen == 0) {
                LoadSchematicWindow();
            } else {
                RestoreSchematicWindow();
                GenerateSchematic();
            }
            break;
        case 8: ResetExperiment(); break;
        case 9: OnHelpMenu(); break;
        case 10: OnExitMenu(); break;
        default: break;  // separators
    }
}
