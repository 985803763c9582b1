/*
 * Handles the settings panel's value boxes for the selected component. A press, release or double
 * click does one of three things: it opens the parameter dialog with an operation text stored in
 * gParamOperation, it toggles a source's contact option, or it shows or hides a component's
 * values. Every handler first resolves the selection through Selected, and the editing handlers
 * also require the indicator to allow editing. PanelFilter sends mouse and keyboard events from
 * the named line edits and the indicator label to these handlers. BindSettingsPanel installs that
 * filter and makes the boxes read-only, so it must run after the panel's controls exist.
 */
#include "panels/value_boxes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include "app/model.h"
#include "app/services.h"
#include "panels/instrument_windows.h"
#include "panels/param_dialog.h"
#include "panels/settings_panel.h"
#include "platform/controls.h"
#include "platform/gbk.h"
#include "platform/text.h"

namespace {

ComponentRecord* Selected() {
    // Accepts only indices 1 through gComponents.Size(); 0 or any larger value gives nullptr, so
    // every handler below does nothing when no valid component is selected.
    if (gSelectedComponent < 1 || gSelectedComponent > gComponents.Size()) return nullptr;
    return &gComponents[gSelectedComponent];
}

bool EditAllowed() { return Selected() != nullptr && IndicatorAllowsEditing(); }

void OpenParamDialogFor(const char* operation) {
    // gParamOperation is set before OpenParamDialog runs, so it already holds this operation when
    // the dialog opens.
    gParamOperation = operation;
    OpenParamDialog();
}

void ShowBox(const char* name, const PanelBox& box) {
    SetControlText(name, box.text);
    SetControlEnabled(name, box.enabled);
}

void HideBox(const char* name) {
    // A hidden value shows kUnknownText in a disabled box; ShowBox restores the text and the
    // enabled state together from a PanelBox.
    SetControlText(name, kUnknownText);
    SetControlEnabled(name, false);
}

}  // namespace

void OnVoltageEditBoxPressed() {
    ComponentRecord* r = Selected();
    if (!r || r->kind != kKindSource) return;
    // Only sources respond. State 0 edits the voltage, and only when the indicator allows editing.
    // A positive state opens a different operation without checking the indicator. A negative
    // state does nothing.
    if (r->state == 0 && IndicatorAllowsEditing()) OpenParamDialogFor("修改电源电压");
    else if (r->state > 0) OpenParamDialogFor("修改干电池数");
}

void OnRatedVoltageEditBoxPressed() {
    if (EditAllowed()) OpenParamDialogFor("修改额定电压");
}

void OnRatedCurrentEditBoxPressed() {
    if (!EditAllowed()) return;
    // The same box serves two values: the caption's exact text decides whether the dialog edits
    // rated current or rated power.
    OpenParamDialogFor(GetControlText(kCurrentCaption) == "额定电流(A)：" ? "修改额定电流" : "修改额定功率");
}

void OnResistanceEditBoxPressed() {
    if (!EditAllowed()) return;
    const ComponentRecord& r = *Selected();
    const std::string& k = r.kind;
    // A resistance box gets its own settings window instead of the dialog. The name is stored
    // first. The panel is redrawn if the window flag is 1, or the window is loaded otherwise. Then
    // the window is placed, captioned with the component name and focused.
    if (k == kKindResistanceBox) {
        gResistanceBoxComponent = r.name;
        if (gResistanceBoxWindowOpen == 1) DrawResistanceBoxPanel(r.resistance);
        else LoadResistanceBoxWindow();
        PlaceResistanceBoxWindow();
        SetResistanceBoxCaption(r.name + "设置面板");
        FocusResistanceBoxWindow();
        return;
    }
    // Every other kind opens the dialog with an operation text chosen by kind; kinds not listed
    // fall to the plain resistance operation.
    if (k == kKindGalvanometer) OpenParamDialogFor("修改电流计内阻");
    else if (k == kKindAmmeter || k == kKindDualAmmeter) OpenParamDialogFor("修改电流表内阻");
    else if (k == kKindVoltmeter || k == kKindDualVoltmeter) OpenParamDialogFor("修改电压表内阻");
    else if (k == kKindSource) OpenParamDialogFor("修改电源内阻");
    else OpenParamDialogFor("修改电阻值");
}

void OnContactEditBoxReleased() {
    ComponentRecord* r = Selected();
    if (!r || r->kind != kKindSource) return;
    // The contact box shows one of two glyphs, and option follows the glyph now shown: the first
    // glyph flips to the second and sets 1; anything else flips to the first and sets 0.
    if (GetControlText(kContactBox) == "┼") {
        SetControlText(kContactBox, "─");
        r->option = 1;
    } else {
        SetControlText(kContactBox, "┼");
        r->option = 0;
    }
    // The focus stays seen where the flip was made, so that the keyboard goes on from there.
    SetControlFocus(kContactBox);
    // The canvas is redrawn at once, so the changed contact appears without waiting for another
    // event.
    RedrawCanvas(0, 0);
}

void OnUnknownValueBoxDoubleClick() {
    ComponentRecord* rp = Selected();
    if (!rp) return;
    ComponentRecord& r = *rp;
    const std::string& k = r.kind;
    // A switch is only ever made visible here: valueHidden is cleared whatever it was, and editing
    // is allowed.
    if (k == kKindSwitch) {
        r.valueHidden = 0;
        SetIndicator(Indicator::EditAllowed);
        return;
    }
    if (k == kKindResistanceBox) {
        SetControlEnabled(kResistanceBox, true);
        SetIndicator(Indicator::EditAllowed);
        return;
    }
    const bool meterA = k == kKindAmmeter || k == kKindGalvanometer || k == kKindDualAmmeter;
    const bool meterV = k == kKindVoltmeter || k == kKindDualVoltmeter;
    if (!(k == kKindSource || k == kKindLamp || k == kKindResistor || k == kKindRheostat ||
          k == kKindMotor || meterA || meterV))
        return;  // the multimeter and unknown kinds

    // Each double click flips valueHidden; hide is true when the values were shown and are now
    // being hidden.
    const bool hide = r.valueHidden == 0;
    r.valueHidden = hide ? 1 : 0;
    int colour = kColourBlack;
    // The lambda reads colour by reference when it runs. Its argument, from SourceResistanceBox or
    // MeterResistanceBox, is evaluated first and may set colour through the pointer, so the box
    // gets the colour that helper chose.
    auto resistanceBox = [&](const PanelBox& box) {
        ShowBox(kResistanceBox, box);
        SetControlTextColour(kResistanceBox, colour);
    };
    if (k == kKindSource) {
        if (hide) {
            // A source's voltage box is touched only in state 0, the same state in which
            // OnVoltageEditBoxPressed edits the voltage.
            if (r.state == 0) HideBox(kVoltageBox);
            HideBox(kResistanceBox);
            SetControlTextColour(kResistanceBox, kColourBlack);
        } else {
            if (r.state == 0) ShowBox(kVoltageBox, PanelBox{ValueToText(r.voltage), true});
            resistanceBox(SourceResistanceBox(r, &colour));
        }
    } else if (k == kKindLamp || k == kKindResistor || k == kKindRheostat) {
        if (hide) {
            HideBox(kResistanceBox);
            if (k == kKindLamp) HideBox(kRatedVoltageBox);
        } else {
            resistanceBox(PanelBox{ValueToText(r.resistance), true});
            if (k == kKindLamp) ShowBox(kRatedVoltageBox, PanelBox{ValueToText(r.ratedVoltage), true});
        }
        // These kinds always end with black resistance text, whichever way the toggle went.
        SetControlTextColour(kResistanceBox, kColourBlack);
    } else if (k == kKindMotor) {
        if (hide) {
            HideBox(kRatedCurrentBox);
            HideBox(kRatedVoltageBox);
        } else {
            // The rated current box holds the motor's rated power here.
            ShowBox(kRatedCurrentBox, PanelBox{ValueToText(r.ratedPower), true});
            ShowBox(kRatedVoltageBox, PanelBox{ValueToText(r.ratedVoltage), true});
        }
    } else {
        const bool single = k == kKindAmmeter || k == kKindGalvanometer || k == kKindVoltmeter;
        // Ammeter-like kinds keep their range in the rated current box and voltmeters in the rated
        // voltage box. Only single-range meters show or hide it.
        const char* rangeBox = meterA ? kRatedCurrentBox : kRatedVoltageBox;
        if (hide) {
            if (single) HideBox(rangeBox);
            HideBox(kResistanceBox);
            SetControlTextColour(kResistanceBox, kColourBlack);
        } else {
            if (single)
                ShowBox(rangeBox, PanelBox{ValueToText(meterA ? r.ratedCurrent : r.ratedVoltage), true});
            resistanceBox(MeterResistanceBox(r, meterA ? "≈0" : "∞", &colour));
        }
        // The range of a dual-range meter is never hidden nor edited here.
        if (!single) SetControlEnabled(rangeBox, false);
    }
    // The indicator ends in HiddenValues after hiding and EditAllowed after showing.
    SetIndicator(hide ? Indicator::HiddenValues : Indicator::EditAllowed);
}

// Both boxes hand the focus to the component canvas, so neither keeps it.
void OnNameEditBoxFocused() { SetControlFocus("元件画板"); }
void OnCategoryEditGotFocus() { SetControlFocus("元件画板"); }

namespace {

// Space or Enter without Ctrl, Alt or Meta: what presses a focused box from the keyboard.
bool IsPressKey(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

// Presses, releases and double-clicks on the panel's controls go to the handlers; the
// value boxes take no typed keys (they are read-only), but Space or Enter on a focused one
// does what the mouse does on it, and on the hidden-value switch what its double click
// does; the name and category boxes hand the focus on to the canvas.
class PanelFilter : public QObject {
public:
    using QObject::QObject;
    // Returning false lets the widget handle the event as well. The one exception is a press key
    // on a mapped control, which is consumed.
    bool eventFilter(QObject* o, QEvent* e) override {
        const std::string name = FromQString(o->objectName());
        const QEvent::Type t = e->type();
        if (t == QEvent::FocusIn) {
            if (name == kNameBox) OnNameEditBoxFocused();
            else if (name == kCategoryBox) OnCategoryEditGotFocus();
            // The focus is passed on, but the FocusIn event itself is not consumed.
            return false;
        }
        if (t == QEvent::KeyPress && IsPressKey(static_cast<QKeyEvent*>(e))) {
            // The contact box maps to its release handler and the indicator label to its
            // double-click handler, so the keyboard reaches every action the mouse has.
            void (*handler)() = name == kVoltageBox        ? OnVoltageEditBoxPressed
                                : name == kResistanceBox   ? OnResistanceEditBoxPressed
                                : name == kRatedVoltageBox ? OnRatedVoltageEditBoxPressed
                                : name == kRatedCurrentBox ? OnRatedCurrentEditBoxPressed
                                : name == kContactBox      ? OnContactEditBoxReleased
                                : name == kIndicatorBox    ? OnUnknownValueBoxDoubleClick
                                                           : nullptr;
            if (!handler) return false;
            // A key held down presses once, as a held mouse button does.
            if (!static_cast<QKeyEvent*>(e)->isAutoRepeat()) handler();
            // The key is consumed even when auto-repeated, so repeats neither fire again nor reach
            // the line edit.
            return true;
        }
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
            t != QEvent::MouseButtonDblClick)
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        // Only the indicator label reacts to a double click; other controls still receive it.
        if (t == QEvent::MouseButtonDblClick) {
            if (name == kIndicatorBox) OnUnknownValueBoxDoubleClick();
            return false;
        }
        // Value boxes act on press, while the contact box acts only on release, so one click
        // toggles it exactly once.
        if (t == QEvent::MouseButtonPress) {
            if (name == kVoltageBox) OnVoltageEditBoxPressed();
            else if (name == kResistanceBox) OnResistanceEditBoxPressed();
            else if (name == kRatedVoltageBox) OnRatedVoltageEditBoxPressed();
            else if (name == kRatedCurrentBox) OnRatedCurrentEditBoxPressed();
        } else if (name == kContactBox) {
            OnContactEditBoxReleased();
        }
        return false;
    }
};

}  // namespace

void BindSettingsPanel(QWidget* mainWindow) {
    if (!mainWindow) return;
    // The filter is parented to the main window, which deletes it; one instance serves every
    // control.
    auto* filter = new PanelFilter(mainWindow);
    for (const char* name : {kVoltageBox, kResistanceBox, kContactBox, kRatedVoltageBox, kRatedCurrentBox,
                             kNameBox, kCategoryBox}) {
        // Controls that are not found are skipped. Found line edits are made read-only, so typed
        // text never changes a value.
        if (auto* e = mainWindow->findChild<QLineEdit*>(ToQString(name))) {
            e->setReadOnly(true);
            e->installEventFilter(filter);
        }
    }
    // The indicator is a label, not a line edit, so it is looked up separately and only gets the
    // filter.
    if (auto* l = mainWindow->findChild<QLabel*>(ToQString(kIndicatorBox))) l->installEventFilter(filter);
}
