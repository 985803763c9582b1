#include "panels/param_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "app/model.h"
#include "panels/param_validation.h"
#include "panels/settings_panel.h"
#include "platform/accessible_name.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "platform/window_fit.h"
#include "ui_param_dialog.h"

namespace {

QPointer<QDialog> gParamDialog;
std::function<void(QDialog*)> gParamDialogRunner;

bool IsMeterOperation(const std::string& op) {
    return op == kOpVoltmeterResistance || op == kOpGalvanometerResistance || op == kOpAmmeterResistance;
}

bool IsEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// Whether the meter layout's ideal choice is shown and chosen.
bool IdealChosen() {
    auto* radio = gParamDialog ? gParamDialog->findChild<QRadioButton*>(ToQString(kParamDefaultRadio)) : nullptr;
    return radio && !radio->isHidden() && radio->isChecked();
}

// The edit box's focus and Enter key go to the handlers; Enter on a choice or a button
// confirms from the keyboard what the mouse confirms with the OK button; nothing else is
// intercepted.
class ParamEditFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        const QString name = o->objectName();
        if (e->type() == QEvent::FocusIn && name == ToQString(kParamEdit)) {
            // Tab passing through the box, or the window given back, keeps the choice made;
            // a click, the program and typing (below) choose the typed value.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
                reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                OnParamEditGotFocus();
            return false;
        }
        if (e->type() != QEvent::KeyPress || !IsEnter(static_cast<QKeyEvent*>(e))) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (name == ToQString(kParamEdit)) {
            // The ideal value, when Tab brought the focus here with it chosen, as the OK button.
            if (IdealChosen()) OnParamDialogOk();
            else OnParamEditKeyPressed(13);
            return true;  // Enter never reaches the dialog's default-button logic
        }
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (k->isAutoRepeat()) return true;
        if (name == ToQString(kParamDefaultRadio)) {
            OnParamDefaultRadioEnter();
        } else if (name == ToQString(kParamInputRadio)) {
            OnParamInputRadioEnter();
        } else if (auto* b = qobject_cast<QPushButton*>(o)) {
            b->click();
        } else {
            return false;
        }
        return true;
    }
};

void CloseParamDialog() {
    if (gParamDialog) gParamDialog->done(QDialog::Accepted);
}

void RefuseTypedText(const ParamOutcome& o) {
    ShowMessageBox(o.message, o.title, o.style);
    SetControlText(kParamEdit, "");
    SetControlFocus(kParamEdit);
    OnParamEditGotFocus();
}

void ConfirmTypedText() {
    const ComponentRecord* r = (gSelectedComponent >= 1 && gSelectedComponent <= gComponents.Size())
                                   ? &gComponents[gSelectedComponent]
                                   : nullptr;
    ParamOutcome o = ValidateParam(gParamOperation, GetControlText(kParamEdit),
                                   GetControlText(kNameBox), r ? r->name : std::string());
    if (r) o = RefuseUnstorable(o, *r);
    if (o.change == ParamChange::None) {
        RefuseTypedText(o);
        return;
    }
    ApplyParamOutcome(o);
    CloseParamDialog();
}

}  // namespace

void SetParamDialogRunner(std::function<void(QDialog*)> runner) { gParamDialogRunner = std::move(runner); }

void OpenParamDialog() {
    QWidget* owner = nullptr;
    if (auto* canvas = qobject_cast<QWidget*>(FindControl("显示画板"))) owner = canvas->window();
    auto* dialog = new QDialog(owner);
    Ui::ParamDialog ui;
    ui.setupUi(dialog);
    gParamDialog = dialog;
    KeepModalWindowShown(dialog);
    AskForCloseButtonOnly(dialog);
    RegisterControlRoot(dialog);
    auto* filter = new ParamEditFilter(dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.参数编辑框, ui.默认参数单选框, ui.输入参数单选框,
                                                      ui.确定修改按钮, ui.取消修改按钮})
        w->installEventFilter(filter);
    // Typing a value chooses it, as a click into the box does.
    QObject::connect(ui.参数编辑框, &QLineEdit::textEdited, [] {
        if (!IsControlChecked(kParamInputRadio)) OnParamEditGotFocus();
    });
    QObject::connect(ui.输入参数单选框, &QRadioButton::clicked, [] { OnParamInputRadioClicked(); });
    QObject::connect(ui.确定修改按钮, &QPushButton::clicked, [] { OnParamDialogOk(); });
    QObject::connect(ui.取消修改按钮, &QPushButton::clicked, [] { OnParamDialogCancel(); });
    OnParamDialogCreated(dialog);
    if (gParamDialogRunner) {
        dialog->show();
        gParamDialogRunner(dialog);
    } else {
        dialog->exec();
    }
    UnregisterControlRoot(dialog);
    gParamDialog = nullptr;
    delete dialog;
}

void OnParamDialogCreated(QDialog* dialog) {
    const std::string& op = gParamOperation;
    dialog->setWindowTitle(ToQString(op));
    auto* edit = dialog->findChild<QLineEdit*>(ToQString(kParamEdit));
    auto* ok = dialog->findChild<QPushButton*>(ToQString("确定修改按钮"));
    auto* cancel = dialog->findChild<QPushButton*>(ToQString("取消修改按钮"));
    const bool meter = IsMeterOperation(op);
    FixWindowSize(dialog, kParamDialogClientWidth,
                  meter ? kParamDialogMeterClientHeight : kParamDialogPlainClientHeight);
    if (meter) {
        edit->setGeometry(40, 54, 188, edit->height());
        ok->move(ok->x(), 92);
        cancel->move(cancel->x(), 92);
        SetControlVisible(kParamDefaultRadio, true);
        SetControlVisible(kParamInputRadio, true);
        SetControlText(kParamDefaultRadio, op == kOpVoltmeterResistance ? "无穷大" : "约等于零");
        SetControlText(kParamPrompt, "请选择或输入参数值：");
    } else {
        edit->setGeometry(16, 24, 212, edit->height());
        ok->move(ok->x(), 64);
        cancel->move(cancel->x(), 64);
        SetControlVisible(kParamDefaultRadio, false);
        SetControlVisible(kParamInputRadio, false);
        SetControlText(kParamPrompt, op == kOpCellCount ? "请输入干电池数：" : "请输入参数值：");
    }
    // Input mode: a hint to input methods only, so that "≈0", "∞" and "无穷大" stay typable.
    edit->setInputMethodHints(op == kOpCellCount ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
    // Screen readers name the edit box by its prompt, as the main window's boxes by their
    // labels; the ideal choice is named by its caption, the other one (without a caption) by
    // what it chooses.
    if (auto* prompt = dialog->findChild<QLabel*>(ToQString(kParamPrompt)))
        edit->setAccessibleName(AccessibleNameOfCaption(prompt->text()));
    if (auto* typed = dialog->findChild<QRadioButton*>(ToQString(kParamInputRadio)))
        typed->setAccessibleName(QStringLiteral("输入参数值"));
    SetControlFocus(kParamEdit);
    OnParamEditGotFocus();
}

void OnParamEditGotFocus() {
    SetControlChecked(kParamDefaultRadio, false);
    SetControlChecked(kParamInputRadio, true);
}

void OnParamInputRadioClicked() {
    if (RemoveSpaces(GetControlText(kParamEdit)).empty()) {
        SetControlFocus(kParamEdit);
        OnParamEditGotFocus();
    }
}

void OnParamDialogCancel() {
    if (gParamDialog) gParamDialog->done(QDialog::Rejected);
}

void OnParamDialogOk() {
    const std::string typed = GetControlText(kParamEdit);
    if (IsControlChecked(kParamInputRadio) && !typed.empty()) {
        ConfirmTypedText();
        return;
    }
    if (IdealChosen()) ApplyParamOutcome(DefaultParamOutcome(gParamOperation));
    CloseParamDialog();
}

void OnParamDefaultRadioEnter() {
    SetControlChecked(kParamDefaultRadio, true);
    SetControlChecked(kParamInputRadio, false);
    OnParamDialogOk();
}

void OnParamInputRadioEnter() {
    SetControlChecked(kParamInputRadio, true);
    SetControlChecked(kParamDefaultRadio, false);
    OnParamInputRadioClicked();
    OnParamEditKeyPressed(13);
}

void OnParamEditKeyPressed(int keyCode) {
    if (keyCode != 13 || GetControlText(kParamEdit).empty()) return;
    ConfirmTypedText();
}
