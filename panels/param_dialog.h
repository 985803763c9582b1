// The modal parameter dialog: its layout per operation, the focus and radio rules, and
// the confirmation by the OK button or the Enter key.
#pragma once

#include <functional>

class QDialog;

inline constexpr const char* kParamEdit = "参数编辑框";
inline constexpr const char* kParamDefaultRadio = "默认参数单选框";
inline constexpr const char* kParamInputRadio = "输入参数单选框";
inline constexpr const char* kParamPrompt = "参数修改提示标签";

// The dialog's client area: its controls with even margins, 16 px beside the edit box and
// below the buttons as much as above the prompt (5 px).
inline constexpr int kParamDialogClientWidth = 16 + 212 + 16;
inline constexpr int kParamDialogMeterClientHeight = 92 + 24 + 5;
inline constexpr int kParamDialogPlainClientHeight = 64 + 24 + 5;

// Loads the dialog for gParamOperation and runs it modally; returns when it has closed.
void OpenParamDialog();

// Test seam: runs the loaded, shown dialog in place of its modal loop (nullptr: the
// modal loop again). The runner drives it and returns; the dialog is then destroyed.
void SetParamDialogRunner(std::function<void(QDialog* dialog)> runner);

// Handlers of the dialog's events.
void OnParamDialogCreated(QDialog* dialog);
void OnParamEditGotFocus();
void OnParamInputRadioClicked();
void OnParamDialogCancel();
void OnParamDialogOk();
void OnParamEditKeyPressed(int keyCode);
// Enter on a choice of the meter layout: chooses it and confirms, the ideal value as the OK
// button applies it, a typed value as Enter in the edit box (an empty box takes the focus).
void OnParamDefaultRadioEnter();
void OnParamInputRadioEnter();
