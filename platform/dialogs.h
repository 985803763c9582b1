// Message boxes and common file dialogs, behind one interface so that tests can script
// them: a test installs a DialogScript, every call is recorded, and each call takes the
// next prepared answer; nothing in a test ever blocks on a modal window.
#pragma once

#include <QString>
#include <deque>
#include <string>
#include <vector>

class QWidget;

// Results of ShowMessageBox
inline constexpr int kResultOk = 0;
inline constexpr int kResultCancel = 1;
inline constexpr int kResultYes = 5;
inline constexpr int kResultNo = 6;

// Styles: 0 plain (OK), 64 information (OK), 548 question (Yes/No, question icon),
// 48 warning (OK), 16 error (OK); 4 adds Yes/No to any icon, 1 OK/Cancel.
inline constexpr int kStylePlain = 0;
inline constexpr int kStyleInformation = 64;
inline constexpr int kStyleQuestion = 548;
inline constexpr int kStyleWarning = 48;
inline constexpr int kStyleError = 16;

// Without a title of its own a box carries the default title "信息：". A question of Yes and
// No answers Escape and its close box with kResultCancel: neither answer was given.
int ShowMessageBox(const std::string& text, const std::string& title = "", int style = 0);

struct FileDialogRequest {
    std::string title;
    // The design's filter form "电路实验文件(*.aie)|*.aie" (pairs joined by "|").
    std::string filter;
    std::string defaultExtension;  // without the dot, e.g. "aie"
    QString initialName;
    QString folder;  // where the dialog starts; empty: the toolkit's choice
};

// Returns the chosen path, or an empty string when the dialog was cancelled.
// The type a file dialog with that filter shows for the file: the filter's own name for a
// type it names by itself ("电路实验文件" for a ".aie" file), else the system's.
QString FileDialogTypeOf(const std::string& filter, const QString& path);
QString ShowOpenFileDialog(const FileDialogRequest& request);
QString ShowSaveFileDialog(const FileDialogRequest& request);

struct DialogCall {
    std::string kind;   // "message", "open", "save"
    std::string text;   // message text, or the dialog's filter
    std::string title;
    int style = 0;
    QString folder;     // file dialogs: the folder they start in
};

struct DialogScript {
    std::deque<int> messageAnswers;     // next results of message boxes (default OK / Yes)
    std::deque<QString> fileAnswers;    // next paths of file dialogs (default: cancel)
    std::vector<DialogCall> calls;
};

// A modal window is never left minimised: the window manager may minimise it (some offer
// that on every dialog, and take the owner along), which would leave a program whose only
// window that takes input is out of sight. It is shown again at once.
void KeepModalWindowShown(QWidget* window);
// A modal window of fixed size has no use for minimise or maximise: it asks the window
// manager for a title bar with a close button alone (the Motif hints), staying a dialog.
// Window managers that read those hints offer only close and move; others keep their own
// buttons on a dialog (openbox a minimise button), which KeepModalWindowShown answers.
void AskForCloseButtonOnly(QWidget* window);

// Installs a script (nullptr: real dialogs again). The script must outlive its use.
void InstallDialogScript(DialogScript* script);
DialogScript* CurrentDialogScript();
