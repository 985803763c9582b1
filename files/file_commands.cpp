#include "files/file_commands.h"

#include <QDir>

#include "app/app_settings.h"
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "files/experiment_text.h"
#include "files/experiment_wrapper.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_access.h"
#include "platform/gbk.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace {

const FileDialogRequest kExperimentDialogSave{"保存实验文件：", "电路实验文件(*.aie)|*.aie", "aie", {}, {}};
const FileDialogRequest kExperimentDialogOpen{"打开实验文件：", "电路实验文件(*.aie)|*.aie", "aie", {}, {}};
const FileDialogRequest kPictureDialog{
    "保存模拟图片：",
    "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*", "BMP", {}, {}};

// A file dialog of the kind that starts in the folder its kind last ended in. The open
// dialog remembers the folder of the path the user chose; a save remembers it only once the
// file is written, so that a folder that refused the file is not offered again.
QString RunDialog(const FileDialogRequest& request, const char* folderValue, bool save) {
    FileDialogRequest r = request;
    r.folder = ReadDialogFolder(folderValue);
    QString path = save ? ShowSaveFileDialog(r) : ShowOpenFileDialog(r);
    if (!save) RememberDialogFolder(folderValue, path);
    return path;
}

void ShowFailure(const char* text) { ShowMessageBox(text, "提示", kStyleWarning); }

}  // namespace

// False unless the command may go on: answered No, it goes on without saving; answered Yes,
// only once the save really wrote the file. A failed or cancelled save, and a question
// withdrawn with Escape or its close box, stop the command and the modified experiment stays.
bool OfferToSaveExperiment() {
    if (gModified != 1) return true;
    const int answer = ShowMessageBox(kSaveQuestionText, "询问：", kStyleQuestion);
    if (answer == kResultNo) return true;
    if (answer != kResultYes) return false;
    return SaveExperimentWithDialog() == SaveOutcome::Saved;
}

std::string ExperimentPassword() {
    std::string password =
        ReadSettingText(kExperimentSettingsPath, kExperimentPasswordSetting, kDefaultExperimentPassword);
    return password.empty() ? std::string(kDefaultExperimentPassword) : password;
}

SaveOutcome SaveExperimentWithDialog() {
    QString path = RunDialog(kExperimentDialogSave, kExperimentFolderValue, true);
    if (path.isEmpty()) return SaveOutcome::Cancelled;
    const std::string text = SerializeExperimentText();
    // Wires drawn with many mouse moves, or paths rewritten by drags, can take a text past
    // what the open takes: refused before anything is written, the earlier file kept.
    if (WrappedSize(text.size()) > static_cast<size_t>(kMaxExperimentFileSize)) {
        ShowFailure(kSaveTooLargeText);
        return SaveOutcome::Failed;
    }
    if (!WriteWholeFile(path, EncryptBytes(text, ExperimentPassword()))) {
        ShowFailure(kSaveFailedText);
        return SaveOutcome::Failed;
    }
    // Only a file that is really on disk makes the experiment count as saved.
    gModified = 0;
    RememberDialogFolder(kExperimentFolderValue, path);
    return SaveOutcome::Saved;
}

int SaveExperimentAs() { return SaveExperimentWithDialog() == SaveOutcome::Saved ? 1 : 0; }

void OnNewExperimentMenu() {
    if (!OfferToSaveExperiment()) return;
    ResetExperiment();
}

void OnOpenExperimentMenu() {
    if (!OfferToSaveExperiment()) return;
    OpenExperimentFile();
}

void OpenExperimentFile() {
    QString path = RunDialog(kExperimentDialogOpen, kExperimentFolderValue, false);
    if (path.isEmpty()) return;

    // Everything is read and checked before the present experiment is given up.
    std::string bytes;
    switch (ReadWholeFile(path, kMaxExperimentFileSize, &bytes)) {
        case FileReadResult::Ok: break;
        case FileReadResult::NotRegularFile: ShowFailure(kOpenNotRegularText); return;
        case FileReadResult::TooLarge: ShowFailure(kOpenFileTooLargeText); return;
        case FileReadResult::Unreadable: ShowFailure(kOpenUnreadableText); return;
    }
    std::string text;
    // An empty file is the empty experiment.
    if (!bytes.empty()) {
        text = DecryptBytes(bytes, ExperimentPassword());
        if (text.empty()) {
            ShowFailure(kOpenMalformedText);
            return;
        }
        size_t zero = text.find('\0');
        if (zero != std::string::npos) text.resize(zero);
    }
    ExperimentContents contents = ReadExperimentText(text);
    if (!text.empty() && contents.components.Empty() && contents.wires.Empty() &&
        contents.looseWires.Empty()) {
        // Nothing usable: an earlier version's file, or not an experiment at all.
        if (contents.legacyFile)
            ShowMessageBox(kLegacyFileText, "提示", kStylePlain);
        else
            ShowFailure(kOpenMalformedText);
        return;
    }
    if (!FitsExperimentLimits(contents)) {
        ShowFailure(kOpenTooLargeText);
        return;
    }

    ResetExperiment();
    SetControlChecked("单选框_电源", false);
    SetControlChecked("单选框_选择", true);
    gCurrentTool = "";
    SetControlPointer("显示画板", kPointerDefault);
    ApplyExperimentContents(contents);
    ShowReadingMessages(contents);
    SolveCircuit();
}

void SaveSimulationPicture() {
    QString path = RunDialog(kPictureDialog, kPictureFolderValue, true);
    if (path.isEmpty()) return;
    // BMP data whatever the chosen name's extension.
    QByteArray picture = CanvasGetPicture(NamedCanvas("元件画板"));
    if (picture.isEmpty() ||
        !WriteWholeFile(path, std::string(picture.constData(), static_cast<size_t>(picture.size())))) {
        ShowFailure(kPictureFailedText);
        return;
    }
    RememberDialogFolder(kPictureFolderValue, path);
    if (ShowMessageBox(kPictureSavedQuestion, "", kStyleQuestion) == kResultYes) ViewSavedPicture(path);
}

void ViewSavedPicture(const QString& path) {
    if (ShellOpen(path)) return;
    ShowMessageBox(kPictureNotOpenedText + FromQString(QDir::toNativeSeparators(path)), "提示", kStyleWarning);
}
