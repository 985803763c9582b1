#include "app/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "app/main_pictures.h"
#include "app/model.h"
#include "app/picture_radio_button.h"
#include "app/services.h"
#include "app/tools.h"
#include "platform/canvas_widget.h"
#include "platform/gbk.h"

namespace {

// The colours of the bar by name, as the pupils call them.
struct NamedColour {
    int r, g, b;
    const char16_t* name;
};
constexpr NamedColour kColourNames[] = {
    {0, 0, 0, u"黑色"},        {128, 128, 128, u"灰色"}, {128, 0, 0, u"暗红色"},   {255, 0, 0, u"红色"},
    {255, 128, 0, u"橙色"},    {255, 255, 0, u"黄色"},   {0, 128, 0, u"绿色"},     {0, 255, 0, u"亮绿色"},
    {0, 128, 128, u"蓝绿色"},  {0, 255, 255, u"青色"},   {0, 0, 128, u"深蓝色"},   {0, 0, 255, u"蓝色"},
    {128, 0, 128, u"紫色"},    {255, 0, 255, u"品红色"}, {128, 64, 0, u"棕色"},    {255, 128, 192, u"粉红色"},
};

// A tool button as a whole radio button: its full face is its extent, and its action is a
// click, so that choosing a tool this way does what a mouse click does.
class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << toggleAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if ((action == toggleAction() || action == pressAction()) && widget()->isEnabled()) {
            Button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == toggleAction() || action == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The layout's focus box, which neither Tab nor a click reaches (a polarity flip keeps the
// focus on the polarity box): no child of its parent (see HidesFromReaders), and named
// should the focus ever rest on it.
class FocusHolderAccessible : public QAccessibleWidget {
public:
    explicit FocusHolderAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("焦点暂存框");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.offscreen = true;
        s.focusable = false;
        return s;
    }
};

// The settings panel's hidden-value switch, a small picture without text: named, and
// pressed as it is double-clicked.
class ValueSwitchAccessible : public QAccessibleWidget {
public:
    explicit ValueSwitchAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("数值显隐");
        if (t == QAccessible::Description) return QStringLiteral("隐藏或显示当前元件的数值，隐藏的数值显示为“未知”");
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled()) {
            OnUnknownValueBoxDoubleClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A part of a widget without children of its own (a colour of the bar, a component on the
// canvas): the widget is its parent.
class WidgetPartAccessible : public QAccessibleInterface {
public:
    explicit WidgetPartAccessible(QWidget* owner) : owner_(owner) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<QWidget> owner_;
};

// One colour of the bar: pressing it picks the colour as a mouse press on it does.
class SwatchAccessible : public WidgetPartAccessible, public QAccessibleActionInterface {
public:
    SwatchAccessible(QWidget* bar, ColourSwatch swatch) : WidgetPartAccessible(bar), swatch_(std::move(swatch)) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? swatch_.name : QString(); }
    QRect rect() const override {
        if (!owner_) return {};
        return swatch_.rect.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !owner_ || !owner_->isVisible();
        s.disabled = owner_ && !owner_->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction() || !owner_ || !owner_->isEnabled()) return;
        const QPoint centre = swatch_.rect.center();
        OnColourBarPressed(centre.x(), centre.y(), 0);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ColourSwatch swatch_;
};

// The colour bar: a named group of its colours.
class ColourBarAccessible : public QAccessibleWidget {
public:
    explicit ColourBarAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {
        for (const ColourSwatch& s : ColourBarSwatches())
            children_.push_back(QAccessible::registerAccessibleInterface(new SwatchAccessible(w, s)));
    }
    ~ColourBarAccessible() override {
        for (QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("导线颜色条");
        if (t == QAccessible::Description) return QStringLiteral("按下一种颜色，即选用该颜色画导线或给导线染色");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(children_.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return QAccessible::accessibleInterface(children_[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < children_.size(); ++i)
            if (QAccessible::accessibleInterface(children_[i]) == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

private:
    std::vector<QAccessible::Id> children_;
};

void (*gEventRecorder)(QAccessibleEvent*) = nullptr;

// The toolkit passes events on only while a reader is active.
bool ReaderListens() { return gEventRecorder || QAccessible::isActive(); }
void Tell(QAccessibleEvent* e) {
    if (gEventRecorder)
        gEventRecorder(e);
    else
        QAccessible::updateAccessibility(e);
}

// Widgets that only serve the program's own workings: the focus box, the two canvases
// behind the experiment canvas (layers of its picture), the toolbar's separators and its
// overflow button while the toolbar has no overflow.
bool HidesFromReaders(const QObject* o) {
    if (!o || !o->isWidgetType()) return false;
    const QString name = o->objectName();
    if (name == QStringLiteral("焦点编辑框") || name == QStringLiteral("元件画板") ||
        name == QStringLiteral("导线画板"))
        return true;
    if (o->inherits("QToolBarSeparator")) return true;
    return o->inherits("QToolBarExtension") && !static_cast<const QWidget*>(o)->isVisible();
}

// A plain widget or the toolbar, whose children are listed without the hidden ones.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return static_cast<int>(ShownChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> shown = ShownChildren();
        if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
        return shown[static_cast<size_t>(index)];
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> shown = ShownChildren();
        const auto it = std::find(shown.begin(), shown.end(), child);
        return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
    }

private:
    std::vector<QAccessibleInterface*> ShownChildren() const {
        std::vector<QAccessibleInterface*> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (c && !HidesFromReaders(c->object())) shown.push_back(c);
        }
        return shown;
    }
};

// What a reader is told of one component: its name and kind as the settings panel shows
// them, the hint box's words for its reading, its picture box on the canvas, and whether
// any of that box lies on the canvas: the canvas does not scroll, so a component placed in
// a larger window than this one's can lie wholly beyond it, drawn nowhere.
struct ComponentView {
    QString name, kind, reading;
    QRect box;  // canvas pixels
    bool onCanvas = false;
    bool operator==(const ComponentView&) const = default;

    // The kind, and the reading after it: the reading reaches readers on every platform
    // this way (the desktop bridge passes no value text of a picture on).
    QString Description() const { return reading.isEmpty() ? kind : kind + QStringLiteral("，") + reading; }
};

ComponentView ViewOfComponent(int index, const QWidget* canvas) {
    const ComponentRecord& c = gComponents[index];
    ComponentView v;
    v.name = ToQString(PanelNameText(index));
    v.kind = ToQString(PanelCategoryText(index));
    v.reading = ToQString(ComponentReadingText(index));
    int w = 0, h = 0;
    if (ComponentPictureSize(index, &w, &h)) v.box = QRect(c.left, c.top, w, h);
    v.onCanvas = canvas && v.box.intersects(canvas->rect());
    return v;
}

// One component of the experiment, by its place in the component list.
class ComponentAccessible : public WidgetPartAccessible {
public:
    ComponentAccessible(QWidget* canvas, int index) : WidgetPartAccessible(canvas), index_(index) {}

    bool isValid() const override { return owner_ && index_ <= gComponents.Size(); }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return View().name;
        if (t == QAccessible::Description) return View().Description();
        if (t == QAccessible::Value) return View().reading;
        return {};
    }
    // Its place, also where that lies beyond the canvas (its state then says so).
    QRect rect() const override {
        if (!isValid()) return {};
        return View().box.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    // Wholly beyond the canvas it is drawn nowhere: neither on screen nor visible.
    QAccessible::State state() const override {
        QAccessible::State s;
        const bool seen = isValid() && owner_->isVisible() && View().onCanvas;
        s.invisible = !seen;
        s.offscreen = !seen;
        return s;
    }

private:
    ComponentView View() const { return ViewOfComponent(index_, owner_); }
    int index_;  // 1-based, into gComponents
};

// The experiment canvas: named, with one child per component in list order, kept current
// by the changes of its picture (every edit, solve and placement draws on it).
class ExperimentCanvasAccessible : public QAccessibleWidget {
public:
    explicit ExperimentCanvasAccessible(CanvasWidget* w) : QAccessibleWidget(w, QAccessible::Canvas) {
        w->onPictureChanged = [w] {
            if (auto* a = dynamic_cast<ExperimentCanvasAccessible*>(QAccessible::queryAccessibleInterface(w)))
                a->Follow();
        };
    }
    ~ExperimentCanvasAccessible() override {
        for (const Child& c : children_) QAccessible::deleteAccessibleInterface(c.id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("实验区");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return gComponents.Size(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        while (static_cast<int>(children_.size()) <= index) Append();
        return QAccessible::accessibleInterface(children_[static_cast<size_t>(index)].id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < children_.size() && static_cast<int>(i) < childCount(); ++i)
            if (QAccessible::accessibleInterface(children_[i].id) == child) return static_cast<int>(i);
        return -1;
    }
    // The topmost: a later component is drawn over an earlier one. Beyond the canvas lie
    // the other controls, whatever component's place reaches there.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!rect().contains(x, y)) return nullptr;
        for (int i = childCount() - 1; i >= 0; --i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

    // Tells readers what changed since they were last told: components gone and come, and
    // the names, descriptions (kind and reading), places and showing on the canvas (which a
    // resized window changes) that differ. Nothing is worked out while no reader listens;
    // one that comes later is told all that changed meanwhile.
    void Follow() {
        const bool listened = ReaderListens();
        const int n = gComponents.Size();
        while (static_cast<int>(children_.size()) > n) {
            const QAccessible::Id id = children_.back().id;
            if (listened) {
                QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
                Tell(&gone);
            }
            QAccessible::deleteAccessibleInterface(id);
            children_.pop_back();
        }
        if (!listened) return;
        for (size_t i = 0; i < children_.size(); ++i) {
            Child& c = children_[i];
            const ComponentView now = ViewOfComponent(static_cast<int>(i) + 1, widget());
            if (now == c.told) continue;
            QAccessibleInterface* a = QAccessible::accessibleInterface(c.id);
            auto tell = [a](QAccessible::Event type) {
                QAccessibleEvent e(a, type);
                Tell(&e);
            };
            if (now.name != c.told.name) tell(QAccessible::NameChanged);
            // A reading is told as a new description: the desktop bridge passes a value
            // change on only for numeric values.
            if (now.Description() != c.told.Description()) tell(QAccessible::DescriptionChanged);
            if (now.box != c.told.box) tell(QAccessible::LocationChanged);
            if (now.onCanvas != c.told.onCanvas) {
                QAccessible::State changed;
                changed.offscreen = true;
                changed.invisible = true;
                QAccessibleStateChangeEvent e(a, changed);
                Tell(&e);
            }
            c.told = now;
        }
        while (static_cast<int>(children_.size()) < n) {
            QAccessibleEvent come(Append(), QAccessible::ObjectCreated);
            Tell(&come);
        }
    }

private:
    struct Child {
        QAccessible::Id id;
        ComponentView told;  // what readers were last told
    };
    QAccessibleInterface* Append() const {
        const int index = static_cast<int>(children_.size()) + 1;
        auto* a = new ComponentAccessible(widget(), index);
        children_.push_back({QAccessible::registerAccessibleInterface(a), ViewOfComponent(index, widget())});
        return a;
    }
    mutable std::vector<Child> children_;
};

QAccessibleInterface* LabAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("PictureRadioButton")) return new ToolButtonAccessible(w);
    if (className == QLatin1String("QLineEdit") && w->objectName() == QStringLiteral("焦点编辑框"))
        return new FocusHolderAccessible(w);
    if (className == QLatin1String("QLabel") && w->objectName() == QStringLiteral("彩条框"))
        return new ColourBarAccessible(w);
    if (className == QLatin1String("QLabel") && w->objectName() == QStringLiteral("问对框"))
        return new ValueSwitchAccessible(w);
    if (className == QLatin1String("CanvasWidget") && w->objectName() == QStringLiteral("显示画板"))
        return new ExperimentCanvasAccessible(static_cast<CanvasWidget*>(w));
    if (className == QLatin1String("QToolBar")) return new ContainerAccessible(w, QAccessible::ToolBar);
    // The program's own windows (instrument and schematic windows) are plain widgets, which
    // the toolkit would show as a mere client area.
    if (className == QLatin1String("QWidget"))
        return new ContainerAccessible(w, w->windowType() == Qt::Window || w->windowType() == Qt::Dialog
                                              ? QAccessible::Window
                                              : QAccessible::Client);
    return nullptr;
}

}  // namespace

void SetAccessibleEventRecorder(void (*record)(QAccessibleEvent*)) { gEventRecorder = record; }

void InstallAccessibleInterfaces() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(LabAccessible);
}

std::vector<ColourSwatch> ColourBarSwatches() {
    const QImage bar = ColourBarPicture();
    std::vector<ColourSwatch> swatches;
    if (bar.width() < 3 || bar.height() < 3) return swatches;
    for (const NamedColour& c : kColourNames) {
        const QRgb colour = qRgb(c.r, c.g, c.b);
        QRect box;
        // The bar's one-pixel frame shares a grey with a swatch: only the inside counts.
        for (int y = 1; y < bar.height() - 1; ++y)
            for (int x = 1; x < bar.width() - 1; ++x)
                if ((bar.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
        if (!box.isEmpty()) swatches.push_back({box, colour, QString::fromUtf16(c.name)});
    }
    std::sort(swatches.begin(), swatches.end(), [](const ColourSwatch& a, const ColourSwatch& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    return swatches;
}
