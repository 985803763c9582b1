#include "platform/dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <vector>

#include <pwd.h>

#include "platform/gbk.h"
#include "platform/text.h"

namespace {
DialogScript* gScript = nullptr;

// "电路实验文件(*.aie)|*.aie" -> "电路实验文件 (*.aie)" for the toolkit's dialog.
QString ToolkitFilter(const std::string& filter) {
    std::vector<std::string> parts = SplitText(filter, "|");
    QStringList out;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString label = ToQString(parts[i]);
        QString pattern = ToQString(parts[i + 1]).replace(';', ' ');
        if (!label.contains('(')) label += " (" + pattern + ")";
        out << label;
    }
    if (out.isEmpty() && !parts.empty()) out << ToQString(parts[0]);
    return out.join(";;");
}

QWidget* ParentWindow() { return QApplication::activeWindow(); }

class Unminimise : public QObject {
public:
    explicit Unminimise(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::WindowStateChange && window_->isMinimized())
            QTimer::singleShot(0, window_, [w = window_] {
                if (w->isMinimized() && w->isVisible()) w->showNormal();
            });
        return false;
    }

private:
    QWidget* window_;
};

// The toolkit takes Escape and the close box of a question of Yes and No for No, which can
// throw work away (No to "save?" discards it). Such a question gives neither answer then.
class MessageBox : public QMessageBox {
public:
    static constexpr int kWithdrawn = -1;
    using QMessageBox::QMessageBox;
    bool withdrawOnEscape = false;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (withdrawOnEscape && e->matches(QKeySequence::Cancel)) {
            done(kWithdrawn);
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (withdrawOnEscape && isVisible()) {
            done(kWithdrawn);
            e->accept();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

// Files of a type that the filter names by itself ("电路实验文件(*.aie)") show that name in
// the type column: the system's type database rarely knows the program's own files.
class FilterFileTypes : public QFileIconProvider {
public:
    explicit FilterFileTypes(const std::string& filter) {
        std::vector<std::string> parts = SplitText(filter, "|");
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            const QString pattern = ToQString(parts[i + 1]).trimmed();
            if (!pattern.startsWith(QStringLiteral("*.")) || pattern.contains(';')) continue;
            const QString suffix = pattern.mid(2).toLower();
            if (suffix.isEmpty() || suffix.contains('*') || names_.contains(suffix)) continue;
            QString label = ToQString(parts[i]);
            const qsizetype open = label.indexOf('(');
            if (open > 0) label.truncate(open);
            names_.insert(suffix, label.trimmed());
        }
    }
    // Type and icon come from the name alone: the toolkit's own providers read a file's
    // contents to tell its type, and a listed file of the system's (/proc/kmsg) can wait for
    // ever on a read, which would freeze the dialog and the program with it.
    QString type(const QFileInfo& info) const override {
        // Folders, drives and the rest are told by the toolkit without reading anything.
        if (!info.isFile()) return QFileIconProvider::type(info);
        auto it = names_.constFind(info.suffix().toLower());
        if (it != names_.constEnd()) return it.value();
        const QMimeType mime = NamedType(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot() || info.isDir()) return QFileIconProvider::icon(info.isRoot() ? Drive : Folder);
        const QMimeType mime = NamedType(info);
        QIcon icon = QIcon::fromTheme(mime.iconName());
        if (icon.isNull()) icon = QIcon::fromTheme(mime.genericIconName());
        return icon.isNull() ? QFileIconProvider::icon(File) : icon;
    }

private:
    static QMimeType NamedType(const QFileInfo& info) {
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
    QHash<QString, QString> names_;
};

// A typed name with "~" (the user's home) or "~user" (that user's) at its head, alone or before
// a "/", with the home's path in its place; any other name as typed. A null text where the user
// is not known to the system, or "~user" alone names no folder.
QString WithHomeExpanded(const QString& typed) {
    if (!typed.startsWith('~')) return typed;
    const qsizetype slash = typed.indexOf('/');
    const QString user = typed.mid(1, slash < 0 ? -1 : slash - 1), rest = slash < 0 ? QString() : typed.mid(slash);
    if (user.isEmpty()) return QDir::homePath() + rest;
    const QByteArray login = QFile::encodeName(user);
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwnam_r(login.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || !*found->pw_dir)
        return QString();
    const QString home = QFile::decodeName(found->pw_dir);
    // A home that is no folder here ("/nonexistent") is not made a file's name.
    if (rest.isEmpty() && !QFileInfo(home).isDir()) return QString();
    return home + rest;
}

// The toolkit's dialog tells whether a typed name is a folder (entered, with no suffix
// added) by looking in the program's working folder, not in the folder shown: the name of a
// folder shown, typed and confirmed, was taken as a file and given the default suffix
// ("sub.aie" saved beside the folder "sub"), and a file named like a folder of the working
// folder got no suffix. Here the typed name is looked up in the folder shown.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        // A home folder's "~" or "~user" is expanded here: the toolkit would enter the home
        // folder but leave its completion list open and, in a save dialog, "~" or "~user" in the
        // name box, to be joined to the next name typed.
        const QString name = WithHomeExpanded(typed);
        // Nothing typed, several names in quotes, or the home of a user the system does not
        // know: the toolkit's own handling is right for these.
        if (typed.isEmpty() || typed.contains('"') || name.isNull()) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo info(directory().absoluteFilePath(name));
        if (info.isDir()) {
            setDirectory(info.absoluteFilePath());
            edit->clear();
            // The completion list of the name typed would stay open, empty.
            if (QCompleter* completer = edit->completer()) completer->popup()->hide();
            return;
        }
        if (!defaultSuffix().isEmpty() && !info.fileName().contains('.'))
            edit->setText(name + '.' + defaultSuffix());
        QFileDialog::accept();
    }
};

// The detail view's size, type and date columns as wide as their texts, so that a type
// such as "Windows BMP 图像" or a date is not cut short, in a dialog wide enough for them.
void ShowWholeDetailColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    for (int column = 1; column <= 3; ++column)
        view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    constexpr int kWidth = 780;
    dialog.resize(std::max(dialog.width(), kWidth), dialog.height());
}
}  // namespace

void KeepModalWindowShown(QWidget* window) { new Unminimise(window); }

void AskForCloseButtonOnly(QWidget* window) {
    // A dialog by type (the window's own, never another kind's): window managers frame,
    // focus and place a dialog as one. The flags become the Motif hints.
    window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) &
                           ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
}

void InstallDialogScript(DialogScript* script) { gScript = script; }
DialogScript* CurrentDialogScript() { return gScript; }

int ShowMessageBox(const std::string& text, const std::string& title, int style) {
    std::string shownTitle = title.empty() ? std::string("信息：") : title;
    bool yesNo = (style & 0xF) == 4 || (style & 0xF) == 3;
    bool okCancel = (style & 0xF) == 1;
    if (gScript) {
        gScript->calls.push_back({"message", text, shownTitle, style, {}});
        if (!gScript->messageAnswers.empty()) {
            int a = gScript->messageAnswers.front();
            gScript->messageAnswers.pop_front();
            return a;
        }
        return yesNo ? kResultYes : kResultOk;
    }
    MessageBox box(ParentWindow());
    KeepModalWindowShown(&box);
    AskForCloseButtonOnly(&box);
    box.setWindowTitle(ToQString(shownTitle));
    box.setText(ToQString(text));
    int icon = style & 0xF0;
    box.setIcon(icon == 64   ? QMessageBox::Information
                : icon == 32 ? QMessageBox::Question
                : icon == 48 ? QMessageBox::Warning
                : icon == 16 ? QMessageBox::Critical
                             : QMessageBox::NoIcon);
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        box.withdrawOnEscape = true;
    } else if (okCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    }
    int r = box.exec();
    switch (r) {
        case MessageBox::kWithdrawn: return kResultCancel;
        case QMessageBox::Yes: return kResultYes;
        case QMessageBox::No: return kResultNo;
        case QMessageBox::Cancel: return kResultCancel;
        default: return kResultOk;
    }
}

static QString RunFileDialog(const FileDialogRequest& r, bool save) {
    if (gScript) {
        gScript->calls.push_back({save ? "save" : "open", r.filter, r.title, 0, r.folder});
        if (gScript->fileAnswers.empty()) return QString();
        QString a = gScript->fileAnswers.front();
        gScript->fileAnswers.pop_front();
        return a;
    }
    FilterFileTypes types(r.filter);  // outlives the dialog that shows it
    FileDialog dialog(ParentWindow(), ToQString(r.title));
    KeepModalWindowShown(&dialog);
    dialog.setIconProvider(&types);
    dialog.setNameFilter(ToolkitFilter(r.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!r.defaultExtension.empty()) dialog.setDefaultSuffix(ToQString(r.defaultExtension));
    if (!r.folder.isEmpty()) dialog.setDirectory(r.folder);
    if (!r.initialName.isEmpty()) dialog.selectFile(r.initialName);
    ShowWholeDetailColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

QString FileDialogTypeOf(const std::string& filter, const QString& path) {
    return FilterFileTypes(filter).type(QFileInfo(path));
}

QString ShowOpenFileDialog(const FileDialogRequest& r) { return RunFileDialog(r, false); }
QString ShowSaveFileDialog(const FileDialogRequest& r) { return RunFileDialog(r, true); }
