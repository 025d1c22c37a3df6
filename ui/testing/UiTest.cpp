#include "ui/testing/UiTest.h"
#include "ui/testing/Widgets.h"

#include "ui/base/Exception.h"
#include "ui/controls/ComboBox.h"
#include "ui/core/Form.h"
#include "ui/core/WinControl.h"
#include "ui/qt/PixelView.h"
#include "ui/qt/QtConvert.h"
#include "ui/testing/WindowInput.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace ui::testing {

namespace {

// The window that receives input for the control, and the point there.
QWidget* WindowAt(TControl* control, TPoint p, QPoint& at) {
    TWinControl* win = dynamic_cast<TWinControl*>(control);
    if (!win) {
        win = control->Parent();
        p = {p.X + control->Left(), p.Y + control->Top()};
    }
    at = QPoint(p.X, p.Y);
    return win ? ui::testing::ClientWidgetOf(win) : nullptr;
}

// What the user can see and pick: an entry that is not visible is not there for them.
QAction* FindAction(const QList<QAction*>& actions, const std::string& caption) {
    for (QAction* a : actions)
        if (a->isVisible() && a->text() == qt::ToQString(caption))
            return a;
    return nullptr;
}

std::vector<std::string> VisibleCaptions(const QList<QAction*>& actions) {
    std::vector<std::string> captions;
    for (QAction* a : actions)
        if (a->isVisible())
            captions.push_back(qt::FromQString(a->text()));
    return captions;
}

QMenuBar* MenuBarOf(TCustomForm* form) {
    return ui::testing::WidgetOf(form)->findChild<QMenuBar*>();
}

} // namespace

void ProcessEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // A slice of the real event loop, which blocks when there is nothing to do, so that the
        // application's idle handler runs as it does in a running program.
        QEventLoop slice;
        QTimer::singleShot(5, &slice, &QEventLoop::quit);
        slice.exec();
    }
    return true;
}

void ShowAndWait(TCustomForm* form) {
    form->Show();
    (void)QTest::qWaitForWindowExposed(ui::testing::WidgetOf(form));
    ProcessEvents();
}

void ResizeWindow(TCustomForm* form, int width, int height) {
    QWidget* window = ui::testing::WidgetOf(form);
    window->resize(window->size() + QSize(width - form->Width(), height - form->Height()));
    (void)WaitUntil([&] { return form->Width() == width && form->Height() == height; }, 2000);
}

bool Exposed(TCustomForm* form) {
    const QWidget* widget = ui::testing::WidgetOf(form);
    return widget && widget->windowHandle() && widget->windowHandle()->isExposed();
}

void Click(TControl* control, TPoint p) {
    QPoint at;
    if (QWidget* w = WindowAt(control, p, at))
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    ProcessEvents();
}

void Click(TControl* control) {
    Click(control, {control->Width() / 2, control->Height() / 2});
}

void DoubleClick(TControl* control, TPoint p) {
    QPoint at;
    if (QWidget* w = WindowAt(control, p, at))
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
    ProcessEvents();
}

void MoveMouse(TControl* control, TPoint p) {
    QPoint at;
    if (QWidget* w = WindowAt(control, p, at))
        QTest::mouseMove(w, at);
    ProcessEvents();
}

void MovePointerTo(TPoint screen) {
    QCursor::setPos(screen.X, screen.Y);
    ProcessEvents();
}

void PressKey(TWinControl* control, const std::string& key) {
    const QKeySequence seq(qt::ToQString(key));
    const auto combined = seq[0];
    QTest::keyClick(ui::testing::WidgetOf(control), combined.key(), combined.keyboardModifiers());
    ProcessEvents();
}

void PressKeyInWindow(TCustomForm* form, const std::string& key) {
    SendKeyToWindow(ui::testing::WidgetOf(form), key);
    ProcessEvents();
}

void TypeText(TWinControl* control, const std::string& text) {
    QTest::keyClicks(ui::testing::WidgetOf(control), qt::ToQString(text));
    ProcessEvents();
}

void ChooseItem(TComboBox* combo, int index) {
    auto* shown = static_cast<QComboBox*>(ui::testing::WidgetOf(combo));
    if (!shown)
        throw Exception("The list box " + combo->Name() + " has no window");
    PressKey(combo, "Alt+Down");
    if (!WaitUntil([&] { return shown->view()->isVisible(); }))
        throw Exception("The list of " + combo->Name() + " does not open");
    shown->view()->setCurrentIndex(shown->model()->index(index, 0));
    QTest::keyClick(shown->view(), Qt::Key_Return);
    WaitUntil([&] { return !shown->view()->isVisible(); });
    ProcessEvents();
}

// The list takes no release for a double-click's time after it opens, so that the release of
// the click that opened it picks nothing; the user's next click comes later than that, which
// the shortest double-click time stands for here.
void PickItem(TComboBox* combo, int index) {
    auto* shown = static_cast<QComboBox*>(ui::testing::WidgetOf(combo));
    if (!shown)
        throw Exception("The list box " + combo->Name() + " has no window");
    QStyleHints* hints = QGuiApplication::styleHints();
    const int doubleClick = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(1);
    QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, shown->rect().center());
    const bool opened = WaitUntil([&] { return shown->view()->isVisible(); });
    QAbstractItemView* list = shown->view();
    const QPoint entry = list->visualRect(shown->model()->index(index, 0)).center();
    const bool picked = opened && WaitUntil([&] {
                            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry);
                            return !list->isVisible();
                        });
    hints->setMouseDoubleClickInterval(doubleClick);
    if (!opened)
        throw Exception("The list of " + combo->Name() + " does not open");
    if (!picked)
        throw Exception("The entry " + std::to_string(index) + " of " + combo->Name() + " cannot be picked");
    ProcessEvents();
}

// The off-screen platform keeps a hidden window as the focus window; shown again, it asks for
// the activation it already has, and nothing happens. Its windows are activated as a window
// manager would.
void ActivateWindow(TCustomForm* form) {
    QWidget* widget = ui::testing::WidgetOf(form);
    if (QGuiApplication::focusWindow() == widget->windowHandle() && !widget->isActiveWindow())
        QApplication::setActiveWindow(widget);
    else
        widget->windowHandle()->requestActivate();
    WaitUntil([&] { return widget->isActiveWindow(); });
    ProcessEvents();
}

void CloseWindow(TCustomForm* form) {
    ui::testing::WidgetOf(form)->windowHandle()->close();
    ProcessEvents();
}

void MoveWindow(TCustomForm* form, TPoint to) {
    QWidget* window = ui::testing::WidgetOf(form);
    window->move(window->pos() + QPoint(to.X - form->Left(), to.Y - form->Top()));
    (void)WaitUntil([&] { return form->Left() == to.X && form->Top() == to.Y; }, 2000);
}

TRect SpareScreen() {
    const QRect r = QGuiApplication::screens().back()->geometry();
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

std::unique_ptr<TBitmap> Grab(TWinControl* control) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixels(qt::PixelsOf(ui::testing::ClientWidgetOf(control)->grab().toImage()));
    return bitmap;
}

TColor PixelAt(const TBitmap& bitmap, int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(bitmap.ScanLine(y));
    return qt::FromRgb32(row[x]);
}

TColor PixelOnScreen(TControl* control, TPoint p) {
    QPoint at;
    QWidget* widget = WindowAt(control, p, at);
    if (!widget)
        return clNone;
    QWidget* window = widget->window();
    at = widget->mapTo(window, at);
    const QImage shot = window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage();
    return shot.isNull() ? clNone : qt::FromRgb32(shot.pixel(0, 0));
}

std::vector<std::string> MenuBarCaptions(TCustomForm* form) {
    QMenuBar* bar = MenuBarOf(form);
    return bar ? VisibleCaptions(bar->actions()) : std::vector<std::string>{};
}

std::vector<std::string> MenuCaptions(TCustomForm* form, int index) {
    QMenuBar* bar = MenuBarOf(form);
    if (!bar)
        return {};
    QList<QAction*> menus;
    for (QAction* a : bar->actions())
        if (a->isVisible())
            menus.push_back(a);
    if (index < 0 || index >= menus.size() || !menus[index]->menu())
        return {};
    return VisibleCaptions(menus[index]->menu()->actions());
}

void TriggerMenu(TCustomForm* form, const std::vector<std::string>& path) {
    QMenuBar* bar = MenuBarOf(form);
    QList<QAction*> actions = bar ? bar->actions() : QList<QAction*>{};
    QAction* action = nullptr;
    for (const auto& caption : path) {
        action = FindAction(actions, caption);
        if (!action)
            throw Exception("No menu entry " + caption);
        if (action->menu())
            actions = action->menu()->actions();
    }
    if (action)
        action->trigger();
    ProcessEvents();
}

TMessageBoxRecorder::TMessageBoxRecorder() {
    Application->SetMessageBoxFunction(
        [this](const std::string& text, const std::string& caption, int flags) {
            Boxes.push_back({text, caption, flags});
            return Answer;
        });
}

TMessageBoxRecorder::~TMessageBoxRecorder() {
    Application->SetMessageBoxFunction(nullptr);
}

} // namespace ui::testing
