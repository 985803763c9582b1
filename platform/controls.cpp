/*
 * Reads and writes controls by their layout names, across every registered window. Each setter
 * first records the value in a per-name state table and then, if FindControl finds the object,
 * applies it to the widget, action or timer. Most getters prefer the live object and fall back to
 * the table; the text colour, picture and pointer getters read only the table. FindControl caches
 * converted names and searches the registered roots newest first, so a later window can shadow a
 * name in an earlier one.
 */
#include "platform/controls.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/accessible_name.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/pictures.h"

namespace {

// Last value written per name; the defaults are what headless reads give for names never written,
// such as enabled and visible true.
struct ControlState {
    std::string text;
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    int textColour = 0;
    int picture = 0;
    int pointer = 0;
    int period = 0;
};

std::map<std::string, ControlState>& Table() {
    static std::map<std::string, ControlState> table;
    return table;
}

std::vector<QWidget*>& Roots() {
    static std::vector<QWidget*> roots;
    return roots;
}

// Keyed by pointer number and consulted before the built-in shapes, so a number registered here
// overrides a built-in one.
std::map<int, QCursor>& CustomCursors() {
    static std::map<int, QCursor> cursors;
    return cursors;
}

}  // namespace

void RegisterControlRoot(QWidget* root) {
    // A root already present keeps its place; registering it twice adds nothing.
    if (std::find(Roots().begin(), Roots().end(), root) == Roots().end())
        Roots().push_back(root);
}

void UnregisterControlRoot(QWidget* root) {
    // Removes every occurrence; an unknown root changes nothing.
    Roots().erase(std::remove(Roots().begin(), Roots().end(), root), Roots().end());
}

// Clears only the values; registered roots and custom cursors stay.
void ResetControlTable() { Table().clear(); }

QObject* FindControl(const char* name) {
    // Control names are a few dozen fixed texts, asked for on every solve and redraw: each
    // is converted once.
    static std::unordered_map<std::string, QString> converted;
    // A null name is looked up as the empty text.
    std::string key(name ? name : "");
    auto found = converted.find(key);
    if (found == converted.end()) {
        // The whole cache is dropped once it passes 4096 names, which bounds its size if names
        // vary.
        if (converted.size() > 4096) converted.clear();
        found = converted.emplace(key, ToQString(key)).first;
    }
    const QString& qname = found->second;
    for (auto it = Roots().rbegin(); it != Roots().rend(); ++it) {
        // The root itself matches before its descendants are searched.
        if ((*it)->objectName() == qname) return *it;
        if (QObject* o = (*it)->findChild<QObject*>(qname)) return o;
    }
    return nullptr;
}

void RegisterCustomPointer(int pointer, const QCursor& cursor) { CustomCursors()[pointer] = cursor; }

void SetWaitPointer(bool on) {
    static bool shown = false;
    // The override pointer is only set or restored on a real change, so set and restore calls stay
    // paired; with no GUI application the call is ignored and the flag stays as it was.
    if (on == shown || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    shown = on;
    if (on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else QGuiApplication::restoreOverrideCursor();
}

void SetControlText(const char* name, const std::string& text) {
    // operator[] creates the entry, so the table holds the text even when no control is found.
    Table()[name].text = text;
    QObject* o = FindControl(name);
    if (!o) return;
    QString s = ToQString(text);
    // Casts run from most specific to least; any other widget gets the text as its window title.
    if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText(s);
    else if (auto* t = qobject_cast<QTextEdit*>(o)) {
        t->setPlainText(s);
        // The edit keeps line breaks as "\n" only; the text set is what reads return.
        t->setProperty("labText", QByteArray::fromStdString(text));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(o)) p->setPlainText(s);
    else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(s);
        // The box a caption names is read by the caption it shows now.
        if (QWidget* named = l->buddy()) named->setAccessibleName(AccessibleNameOfCaption(s));
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(s);
    else if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(s);
    else if (auto* a = qobject_cast<QAction*>(o)) a->setText(s);
    else if (auto* w = qobject_cast<QWidget*>(o)) w->setWindowTitle(s);
}

std::string GetControlText(const char* name) {
    QObject* o = FindControl(name);
    if (!o) {
        auto it = Table().find(name);
        return it == Table().end() ? std::string() : it->second.text;
    }
    QString s;
    if (auto* e = qobject_cast<QLineEdit*>(o)) s = e->text();
    else if (auto* t = qobject_cast<QTextEdit*>(o)) {
        s = t->toPlainText();
        // Example: "a\r\nb" was set, the edit shows "a\nb", and the stored text normalised to
        // "a\nb" matches, so the bytes as set come back; once the user edits the text, the
        // widget's text is returned instead.
        std::string set = t->property("labText").toByteArray().toStdString();
        QString shown = ToQString(set);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QChar('\r'), QChar('\n'));
        if (shown == s) return set;
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(o)) s = p->toPlainText();
    else if (auto* l = qobject_cast<QLabel*>(o)) s = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) s = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(o)) s = g->title();
    else if (auto* a = qobject_cast<QAction*>(o)) s = a->text();
    else if (auto* w = qobject_cast<QWidget*>(o)) s = w->windowTitle();
    // An object that is neither a widget nor an action, such as a timer, reads as the empty text.
    return FromQString(s);
}

void SetControlEnabled(const char* name, bool enabled) {
    Table()[name].enabled = enabled;
    QObject* o = FindControl(name);
    if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(enabled);
    else if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(enabled);
}

bool IsControlEnabled(const char* name) {
    QObject* o = FindControl(name);
    // A live widget reports false while any ancestor is disabled, whatever was set on it.
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
    if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
    auto it = Table().find(name);
    // Names never written read as enabled.
    return it == Table().end() ? true : it->second.enabled;
}

void SetControlChecked(const char* name, bool checked) {
    Table()[name].checked = checked;
    QObject* o = FindControl(name);
    if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        // The program's own check is no activation by the user.
        const QSignalBlocker quiet(b);
        // Radio buttons in one group exclude each other; allow unchecking all of them.
        bool exclusive = b->autoExclusive();
        // Only turned off to uncheck; it is restored straight after, so the user's clicks still
        // exclude the others.
        if (!checked) b->setAutoExclusive(false);
        b->setChecked(checked);
        b->setAutoExclusive(exclusive);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setChecked(checked);
    }
}

bool IsControlChecked(const char* name) {
    QObject* o = FindControl(name);
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->isChecked();
    if (auto* a = qobject_cast<QAction*>(o)) return a->isChecked();
    auto it = Table().find(name);
    return it == Table().end() ? false : it->second.checked;
}

void SetControlVisible(const char* name, bool visible) {
    Table()[name].visible = visible;
    QObject* o = FindControl(name);
    if (auto* w = qobject_cast<QWidget*>(o)) w->setVisible(visible);
    else if (auto* a = qobject_cast<QAction*>(o)) a->setVisible(visible);
}

void SetControlTextColour(const char* name, int winColour) {
    Table()[name].textColour = winColour;
    if (auto* w = qobject_cast<QWidget*>(FindControl(name))) {
        // Text covers edits, WindowText labels and ButtonText buttons, so one call serves each
        // kind.
        QPalette pal = w->palette();
        QColor c = WinColourToQColor(winColour);
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::ButtonText, c);
        w->setPalette(pal);
    }
}

// Reads the table, not the palette: the last value set, or 0.
int GetControlTextColour(const char* name) {
    auto it = Table().find(name);
    return it == Table().end() ? 0 : it->second.textColour;
}

void SetControlPicture(const char* name, int picture) {
    Table()[name].picture = picture;
    if (auto* l = qobject_cast<QLabel*>(FindControl(name))) {
        const QImage* img = PictureImage(picture);
        // A handle with no image clears the label rather than keeping the old picture.
        if (img)
            l->setPixmap(QPixmap::fromImage(*img));
        else
            l->clear();
        // A picture box that Tab reaches is a stop only while it shows a picture.
        if (l->property(kTabStopWhileShownProperty).toBool()) l->setFocusPolicy(img ? Qt::TabFocus : Qt::NoFocus);
    }
}

int GetControlPicture(const char* name) {
    auto it = Table().find(name);
    return it == Table().end() ? 0 : it->second.picture;
}

void SetControlPointer(const char* name, int pointer) {
    Table()[name].pointer = pointer;
    auto* w = qobject_cast<QWidget*>(FindControl(name));
    if (!w) return;
    // A registered custom cursor wins over the switch below.
    auto it = CustomCursors().find(pointer);
    if (it != CustomCursors().end()) {
        w->setCursor(it->second);
        return;
    }
    switch (pointer) {
        case kPointerCross: w->setCursor(Qt::CrossCursor); break;
        case kPointerHand: w->setCursor(Qt::PointingHandCursor); break;
        case kPointerSizeAll: w->setCursor(Qt::SizeAllCursor); break;
        case kPointerArrow: w->setCursor(Qt::ArrowCursor); break;
        // kPointerDefault, and brush or eraser numbers with nothing registered, unset the cursor
        // so the parent's applies.
        default: w->unsetCursor(); break;
    }
}

int GetControlPointer(const char* name) {
    auto it = Table().find(name);
    return it == Table().end() ? 0 : it->second.pointer;
}

void SetControlFocus(const char* name) {
    // Focus is not recorded in the table; headless it does nothing.
    if (auto* w = qobject_cast<QWidget*>(FindControl(name))) w->setFocus();
}

void SetTimerPeriod(const char* name, int milliseconds) {
    Table()[name].period = milliseconds;
    if (auto* t = qobject_cast<QTimer*>(FindControl(name))) {
        // A positive period restarts the timer from zero; zero or less stops it, and the table
        // keeps the value as given.
        if (milliseconds > 0)
            t->start(milliseconds);
        else
            t->stop();
    }
}

int GetTimerPeriod(const char* name) {
    // A stopped timer reads 0 whatever its interval.
    if (auto* t = qobject_cast<QTimer*>(FindControl(name))) return t->isActive() ? t->interval() : 0;
    auto it = Table().find(name);
    return it == Table().end() ? 0 : it->second.period;
}

// A menu tick is the checked state of the item's action.
void SetMenuTicked(const char* name, bool ticked) { SetControlChecked(name, ticked); }
bool IsMenuTicked(const char* name) { return IsControlChecked(name); }
