#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <vector>

#include "app/accessibility.h"
#include "app/main_pictures.h"
#include "app/menus.h"
#include "app/model.h"
#include "app/model_queries.h"
#include "app/picture_radio_button.h"
#include "app/services.h"
#include "app/tools.h"
#include "platform/accessible_name.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "platform/window_fit.h"
#include "ui_main_window.h"

namespace {

class MainWindow;
QPointer<MainWindow> gMainWindow;

constexpr const char* kCanvasNames[] = {"元件画板", "导线画板", "显示画板"};
constexpr const char* kCaption = "翠岭格物坊 V3.7";
constexpr int kDesignedNoteHeight = 200;  // the description label of the designed window
constexpr int kNoteGap = 7;               // and its gap above the colour bar there
// How long a restored window is left to the window manager, once it stops moving it, before
// its frame is checked against the screen.
constexpr int kRestoreSettleMs = 150;

// Toolbar buttons by index with their picture of the strip (separators have none).
struct ToolbarRow {
    int index;
    const char* action;
    int picture;
};
constexpr ToolbarRow kToolbarRows[] = {
    {1, "按钮_新建", 4}, {2, "按钮_打开", 0},   {3, "按钮_保存", 7}, {5, "按钮_模拟图", 5},
    {6, "按钮_电路图", 1}, {8, "按钮_开始", 3}, {9, "按钮_帮助", 6},
};

// Menu items and their handlers.
struct MenuRow {
    const char* action;
    void (*handler)();
};
constexpr MenuRow kMenuRows[] = {
    {"菜单_新建实验", OnNewExperimentMenu},       {"菜单_打开实验", OnOpenExperimentMenu},
    {"菜单_保存实验", OnSaveExperimentMenu},      {"菜单_保存模拟图", OnSaveSimulationPictureMenu},
    {"菜单_画出电路图", OnDrawSchematicMenu},     {"菜单_隐藏元件标签", OnHideLabelsMenu},
    {"菜单_显示元件标签", OnShowLabelsMenu},      {"菜单_损坏后真实状况", OnLampModeRealMenu},
    {"菜单_损坏前瞬间状况", OnLampModeInstantMenu}, {"菜单_退出", OnExitMenu},
    {"菜单_使用帮助", OnHelpMenu},                {"菜单_关于", OnAboutMenu},
};

class MainWindow : public QMainWindow {
public:
    MainWindow() {
        ui.setupUi(this);
        setObjectName(QStringLiteral("MainWindow"));
        auto* timer = new QTimer(this);
        timer->setObjectName(ToQString("电机时钟"));
        connect(timer, &QTimer::timeout, this, &OnMotorTimer);
        // Behind the toolbar: it only takes the focus away from the settings edits.
        ui.焦点编辑框->lower();
        ui.工具条1->setAutoFillBackground(true);
        ui.提示编辑框->document()->setDocumentMargin(1);
        RegisterControlRoot(this);
        BindControls();
        restoreSettle_.setSingleShot(true);
        restoreSettle_.setInterval(kRestoreSettleMs);
        connect(&restoreSettle_, &QTimer::timeout, this, [this] { KeepFrameOnScreen(); });
    }
    ~MainWindow() override { UnregisterControlRoot(this); }

    Ui::MainWindow ui;
    bool ending = false;

    int MenuHeight() { return menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height(); }

    // The client area (below the menu bar) as the layout rule sees it.
    QSize ClientSize() {
        if (QLayout* l = layout()) l->activate();
        return centralWidget()->size();
    }

    void ResizeClient(int width, int height) { resize(width, height + MenuHeight()); }

    void RunFirstActivation() {
        if (activated_) return;
        activated_ = true;
        OnMainWindowFirstActivated();
    }

    // The smallest client area (below the menu bar) that the layout keeps.
    QSize MinimumClient() { return QSize(minimumWidth(), minimumHeight() - MenuHeight()); }

    // The geometry the window takes when it is restored from maximised: its frame at
    // `placed.frameTopLeft` around a client of `placed.client`. On a screen smaller than the
    // designed window the minimum gives way, so that the restored frame fits.
    void SetNormalFrame(const FittedFrame& placed) {
        setMinimumSize(std::min(minimumWidth(), placed.client.width()),
                       std::min(minimumHeight(), placed.client.height()));
        normalSize_ = placed.client;
        resize(placed.client);
        move(placed.frameTopLeft);
    }

    void WatchFraming() {
        if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        // A minimised window's size says nothing about the layout.
        if (!isMinimized()) OnMainWindowSizeChanged();
        if (restoreSettle_.isActive()) restoreSettle_.start();
    }

    void showEvent(QShowEvent* e) override {
        QMainWindow::showEvent(e);
        WatchFraming();
        // Some desktops never activate a new window (no window manager under a virtual
        // display); the pictures must still be there.
        QTimer::singleShot(0, this, [this] { RunFirstActivation(); });
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) RunFirstActivation();
        return QMainWindow::event(e);
    }

    void changeEvent(QEvent* e) override {
        QMainWindow::changeEvent(e);
        // Restored from maximised: the window manager puts the frame back where the window was
        // first placed, which was chosen before the frame was known. Its frame and place are
        // read once it has settled.
        if (e->type() == QEvent::WindowStateChange &&
            (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized) &&
            windowState() == Qt::WindowNoState)
            restoreSettle_.start();
    }

    void moveEvent(QMoveEvent* e) override {
        QMainWindow::moveEvent(e);
        if (restoreSettle_.isActive()) restoreSettle_.start();
    }

    void closeEvent(QCloseEvent* e) override {
        if (!ending && !OnMainWindowCanClose()) {
            e->ignore();
            return;
        }
        e->accept();
        OnMainWindowDestroyed();
    }

    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BindControls();
    void BindCanvas();
    void OnFirstExposed();
    void KeepFrameOnScreen();
    bool activated_ = false;
    bool exposed_ = false;
    QSize normalSize_;
    QTimer restoreSettle_;
};

void MainWindow::OnFirstExposed() {
    // Maximised by a window manager, the window has a frame and the screen's size. Without
    // one, nothing maximises it: it fills the screen itself.
    if (isMaximized() && WindowFrameMargins(this).isNull() && size() == normalSize_)
        setGeometry(AvailableScreenArea(geometry().center()));
}

void MainWindow::KeepFrameOnScreen() {
    if (windowState() != Qt::WindowNoState) return;
    const QRect frame = WindowFrameRect(this);
    const FittedFrame placed =
        FitFrameInArea(size(), WindowFrameMargins(this), frame.topLeft(), AvailableScreenArea(frame.center()));
    if (placed.client != size() || placed.frameTopLeft != frame.topLeft()) SetNormalFrame(placed);
}

// The control's name as the hover table knows it: parts without a layout name of their own
// (the toolbar's buttons, the hint box's viewport and scroll bar) count as their control,
// the window's own surface as "MainWindow".
std::string HoverName(QObject* o) {
    while (o && (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_"))))
        o = o->parent();
    if (!o) return "";
    if (o->objectName() == QLatin1String("centralwidget")) return "MainWindow";
    return FromQString(o->objectName());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Expose && watched == windowHandle()) {
        if (!exposed_ && windowHandle()->isExposed()) {
            exposed_ = true;
            watched->removeEventFilter(this);
            OnFirstExposed();
        }
        return false;
    }
    if (e->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (watched == ui.显示画板) {
            // While a button is held the canvas keeps the mouse; leaving it over one of the
            // controls around it ends the drag as hovering there does.
            if (me->buttons() != Qt::NoButton && !ui.显示画板->rect().contains(me->position().toPoint())) {
                QPoint p = ui.显示画板->mapTo(this, me->position().toPoint());
                std::string name = HoverName(childAt(p));
                if (!name.empty() && IsCancelDragControl(name.c_str())) {
                    OnHoverAwayFromCanvas();
                    return true;
                }
            }
            return false;
        }
        std::string name = HoverName(watched);
        // A move that a child ignored comes up to its parent; each control answers only
        // for the moves over itself.
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            QWidget* child = w->childAt(me->position().toPoint());
            if (child && HoverName(child) != name) return false;
        }
        if (name == "彩条框") {
            OnColourBarMouseMove(0, 0, 0);
        } else if (name != "电阻值标签" && IsCancelDragControl(name.c_str())) {
            OnHoverAwayFromCanvas();
        }
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton) return false;
        int x = static_cast<int>(me->position().x()), y = static_cast<int>(me->position().y());
        if (watched == ui.彩条框) {
            OnColourBarPressed(x, y, 0);
            return true;
        }
        if (watched == ui.导线色标签) {
            OnWireColourLabelLeftDown(x, y, 0);
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::MouseButtonRelease && watched == ui.电阻值标签) {
        if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            OnHoverAwayFromCanvas();  // the right release on the resistance label
        }
        return false;
    }
    return false;
}

void MainWindow::BindControls() {
    // Tool buttons: one exclusive group (they share the window surface as parent).
    for (const char* name : kToolButtons) {
        auto* b = findChild<PictureRadioButton*>(ToQString(name));
        if (!b) continue;
        b->SetPicture(ToolButtonPicture(name));
        ToolHandler handler = ToolButtonHandler(name);
        connect(b, &PictureRadioButton::activated, this, [handler] { handler(); });
    }
    ui.导线色标签->raise();
    ui.彩条框->setPixmap(QPixmap::fromImage(ColourBarPicture()));
    ui.彩条框->installEventFilter(this);
    ui.彩条框->setMouseTracking(true);
    ui.导线色标签->installEventFilter(this);

    // Hover handlers around the canvas.
    QList<QWidget*> hover = findChildren<QWidget*>();
    for (QWidget* w : hover) {
        std::string name = HoverName(w);
        if (IsCancelDragControl(name.c_str())) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }

    // Menus and toolbar.
    for (const auto& row : kMenuRows) {
        auto* a = findChild<QAction*>(ToQString(row.action));
        if (a) connect(a, &QAction::triggered, this, [h = row.handler] { h(); });
    }
    for (const auto& row : kToolbarRows) {
        auto* a = findChild<QAction*>(ToQString(row.action));
        if (!a) continue;
        a->setIcon(QIcon(QPixmap::fromImage(ToolbarPicture(row.picture))));
        a->setProperty("buttonIndex", row.index);
        connect(a, &QAction::triggered, this, [i = row.index] { OnToolbarButton(i); });
    }
    BindCanvas();
    // The value boxes and the hidden-value switch of the settings panel.
    BindSettingsPanel(this);
}

void MainWindow::BindCanvas() {
    CanvasWidget* display = ui.显示画板;
    // Only the front canvas takes input; the two behind it only hold pictures.
    ui.元件画板->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui.导线画板->setAttribute(Qt::WA_TransparentForMouseEvents);
    display->raise();
    display->onLeftDown = [](int x, int y, int m) { OnDisplayCanvasLeftDown(x, y, m); };
    display->onLeftUp = [](int x, int y, int m) { OnDisplayCanvasLeftUp(x, y, m); };
    display->onMouseMove = [](int x, int y, int m) { OnDisplayCanvasMouseMove(x, y, m); };
    display->onDoubleClick = [](int x, int y, int m) { OnDisplayCanvasDoubleClick(x, y, m); };
    display->onRightDown = [](int x, int y, int m) { OnDisplayCanvasRightDown(x, y, m); };
    display->onRightUp = [](int x, int y, int m) { OnCanvasRightUp(x, y, m); };
    display->installEventFilter(this);
}

// Screen readers and automated checks find every tool button, toolbar button and value
// box by an accessible name: its Chinese caption, or the text of its label as it changes.
void NameControlsForAccessibility(MainWindow* w) {
    const std::string toolPrefix = "单选框_";
    for (const char* name : kToolButtons)
        if (auto* b = w->findChild<PictureRadioButton*>(ToQString(name)))
            b->setAccessibleName(ToQString(std::string(name).substr(toolPrefix.size())));
    for (QAction* a : w->ui.工具条1->actions())
        if (QWidget* b = w->ui.工具条1->widgetForAction(a))
            if (!a->text().isEmpty()) b->setAccessibleName(QString(a->text()).remove('&'));
    const std::string box = "编辑框";
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        std::string name = FromQString(edit->objectName());
        if (!EndsWith(name, box)) continue;
        auto* label = w->findChild<QLabel*>(ToQString(name.substr(0, name.size() - box.size()) + "标签"));
        if (!label) continue;
        // As the buddy of its label the box is renamed whenever the caption changes.
        label->setBuddy(edit);
        edit->setAccessibleName(AccessibleNameOfCaption(label->text()));
    }
    w->ui.提示编辑框->setAccessibleName(QStringLiteral("提示"));
}

// The toolbar's buttons show the keyboard focus as the tool buttons do, framed in the
// highlight colour: the style's own mark is too faint beside their pictures.
class ToolbarFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect || !qobject_cast<const QToolButton*>(widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

// Tab walks the controls that can be seen, in reading order: the toolbar's buttons, the tool
// buttons (one stop at the chosen tool, the arrow keys choose among them), the experiment
// canvas and the settings panel's value boxes (Qt passes over those disabled). Clicks take the focus as before: the buttons only by Tab, the canvas by both.
// The hidden-value switch is a stop where it stands, over the end of the name box, while it
// shows a picture. The program's own focus holders stay out of the walk but keep a place in
// it, so that Tab from them goes on from where they lie: the two canvases behind the
// experiment canvas (the reset and the colour bar give the focus to one) before it. The name
// and category boxes hand the focus on to a canvas behind, so they are reached by a click only.
void ArrangeKeyboardFocus(MainWindow* w) {
    std::vector<QWidget*> walk;
    auto add = [&walk](QWidget* c, Qt::FocusPolicy policy) {
        if (!c) return;
        c->setFocusPolicy(policy);
        walk.push_back(c);
    };
    QToolBar* toolbar = w->ui.工具条1;
    auto* focusStyle = new ToolbarFocusStyle;
    focusStyle->setParent(toolbar);
    for (QAction* a : toolbar->actions()) {
        if (a->isSeparator()) continue;
        if (QWidget* button = toolbar->widgetForAction(a)) button->setStyle(focusStyle);
        add(toolbar->widgetForAction(a), Qt::TabFocus);
    }
    for (const char* name : kToolButtons) add(w->findChild<PictureRadioButton*>(ToQString(name)), Qt::TabFocus);
    add(w->ui.元件画板, Qt::ClickFocus);
    add(w->ui.导线画板, Qt::ClickFocus);
    add(w->ui.显示画板, Qt::StrongFocus);
    add(w->ui.名称编辑框, Qt::ClickFocus);
    add(w->ui.问对框, Qt::NoFocus);  // a stop while it shows a picture
    w->ui.问对框->setProperty(kTabStopWhileShownProperty, true);
    add(w->ui.类别编辑框, Qt::ClickFocus);
    add(w->ui.电压编辑框, Qt::StrongFocus);
    add(w->ui.电阻值编辑框, Qt::StrongFocus);
    add(w->ui.触点位编辑框, Qt::StrongFocus);
    add(w->ui.额压编辑框, Qt::StrongFocus);
    add(w->ui.额流编辑框, Qt::StrongFocus);
    for (size_t i = 1; i < walk.size(); ++i) QWidget::setTabOrder(walk[i - 1], walk[i]);
    // The layout's focus box stays out of every way of the focus: neither Tab nor a click.
    w->ui.焦点编辑框->setFocusPolicy(Qt::NoFocus);
    // The tool buttons are one stop, at the chosen tool.
    for (const char* name : kToolButtons)
        if (auto* b = w->findChild<PictureRadioButton*>(ToQString(name)); b && b->isChecked()) b->TakeTabStop();
}

void SetGeometry(QWidget* w, int x, int y, int width, int height) {
    if (w) w->setGeometry(x, y, std::max(1, width), std::max(1, height));
}

}  // namespace

QWidget* CreateMainWindow() {
    InstallAccessibleInterfaces();
    auto* window = new MainWindow;
    gMainWindow = window;
    OnMainWindowCreated();
    // Created hidden, the window gets its first layout here; showing it lays it out again.
    OnMainWindowSizeChanged();
    return window;
}

FittedFrame NormalMainWindowFrame(const QRect& area, const QMargins& frame, int menuBarHeight) {
    const QSize designed(kDesignedClientWidth, kDesignedClientHeight + menuBarHeight);
    FittedFrame placed = FitFrameInArea(designed, frame, area.topLeft(), area);
    const QSize outer = placed.client.grownBy(frame);
    placed.frameTopLeft = area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    return placed;
}

QWidget* StartMainWindow() {
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
    InitGlobals();
    auto* window = static_cast<MainWindow*>(CreateMainWindow());
    // Its geometry when restored: the frame is not known before the window manager has
    // framed the window, and the restore keeps it on the screen once it is.
    const QRect area = AvailableScreenArea(QPoint());
    if (area.isValid()) {
        const QSize designed = window->size();
        window->SetNormalFrame(NormalMainWindowFrame(area, QMargins(), window->MenuHeight()));
        if (window->size() != designed) {
            // A hidden window gets no resize event: the layout learns of the size here.
            if (QLayout* l = window->layout()) l->invalidate();
            OnMainWindowSizeChanged();
        }
    }
    window->showMaximized();
    return window;
}

QWidget* MainWindowWidget() { return gMainWindow.data(); }

void OnMainWindowCreated() {
    MainWindow* w = gMainWindow.data();
    if (!w) return;
    CreateDesktopShortcutIfMoved(QCoreApplication::applicationFilePath());

    // Toolbar button 10, added at the end.
    auto* exitButton = new QAction(QStringLiteral("退出"), w);
    exitButton->setObjectName(ToQString("按钮_退出"));
    exitButton->setToolTip(QStringLiteral("退出实验室"));
    exitButton->setIcon(QIcon(QPixmap::fromImage(ToolbarPicture(2))));
    exitButton->setProperty("buttonIndex", 10);
    QObject::connect(exitButton, &QAction::triggered, w, [] { OnToolbarButton(10); });
    w->ui.工具条1->addAction(exitButton);
    if (QWidget* b = w->ui.工具条1->widgetForAction(exitButton)) {
        b->setMouseTracking(true);  // the toolbar's hover handler covers its new button too
        b->installEventFilter(w);
    }
    NameControlsForAccessibility(w);
    ArrangeKeyboardFocus(w);

    ApplyStartSettings();
    RegisterToolCursors();

    SetControlChecked("单选框_电源", true);
    gCurrentTool = "电源";
    gWireColour = 0;
    ShowWireColour();

    QPalette hint = w->ui.提示编辑框->palette();
    hint.setColor(QPalette::Base, hint.color(QPalette::Button));
    w->ui.提示编辑框->setPalette(hint);

    SetControlPointer("彩条框", kPointerBrush);
    SetControlPointer("显示画板", kPointerCross);
    SetControlText("MainWindow", kCaption);

    // The window starts at its designed client size; the offset is what the client area
    // lacks of the designed height.
    w->setMinimumSize(0, 0);
    w->ResizeClient(kDesignedClientWidth, kDesignedClientHeight);
    gLayoutOffset = kDesignedClientHeight - w->ClientSize().height();
    w->setMinimumSize(kDesignedClientWidth, kDesignedClientHeight + w->menuBar()->sizeHint().height());
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

void OnMainWindowSizeChanged() {
    MainWindow* w = gMainWindow.data();
    if (!w) return;
    QSize client = w->ClientSize();
    int width = client.width() + (kDesignedWindowWidth - kDesignedClientWidth);
    int height = client.height() + (kDesignedWindowHeight - kDesignedClientHeight);
    int off = gLayoutOffset;
    // The designed window, or a smaller one where the screen is smaller (StartMainWindow).
    const QSize least = w->MinimumClient();
    if (client.height() < least.height()) {
        w->ResizeClient(client.width(), least.height());
    } else if (client.width() < least.width()) {
        w->ResizeClient(least.width(), client.height());
    } else {
        Ui::MainWindow& ui = w->ui;
        QRect box = ui.分组框1->geometry();
        SetGeometry(ui.分组框1, width - 140, box.y(), box.width(), height - 144 - off);
        QRect bar = ui.彩条框->geometry();
        SetGeometry(ui.彩条框, bar.x(), height - 144 - off - 24, bar.width(), bar.height());
        // The description runs down to the colour bar, so the longer notes are not cut off
        // once the window is taller than designed.
        QRect note = ui.元件说明标签->geometry();
        SetGeometry(ui.元件说明标签, note.x(), note.y(), note.width(),
                    std::max(kDesignedNoteHeight, ui.彩条框->y() - note.y() - kNoteGap));
        for (const char* name : kCanvasNames) {
            auto* c = w->findChild<CanvasWidget*>(ToQString(name));
            QRect g = c->geometry();
            SetGeometry(c, g.x(), g.y(), width - 226, height - 148 - off);
            // A hidden window gets no resize events; the bitmaps follow here as well.
            CanvasResize(NamedCanvas(name), c->width(), c->height());
        }
        QRect hint = ui.提示编辑框->geometry();
        SetGeometry(ui.提示编辑框, hint.x(), height - 97 - off, width - 15, hint.height());
    }
    RedrawCanvas(0, 0);
}

void OnMainWindowFirstActivated() {
    LoadComponentPictures();
    LoadMeterTables();
}

bool OnMainWindowCanClose() { return OfferToSaveExperiment(); }

void OnMainWindowDestroyed() {
    // Every other window goes with the main window, and the program ends.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != gMainWindow.data() && top->isVisible()) top->close();
    QCoreApplication::exit(0);
}

void OnExitMenu() {
    if (!OfferToSaveExperiment()) return;
    MainWindow* w = gMainWindow.data();
    if (!w) return;
    w->ending = true;
    w->close();
}
