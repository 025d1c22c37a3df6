/*
 * Runs the application on Qt and carries calls between Qt and the layer. Start must come first: it
 * makes the QApplication that windows, dialogs and the event loop depend on, then connects idle
 * time and palette changes to the application's events. Posted work travels as PostedTask events
 * to a single Dispatcher object, and timers map the caller's numbers to Qt's. Message box flags
 * are split into buttons and icon on the way in, and the pressed button is turned back into an ID
 * on the way out.
 */
#include "ui/qt/CoreService.h"

#include "ui/base/Exception.h"
#include "ui/core/Application.h"
#include "ui/core/SaveDialog.h"
#include "ui/core/WindowPeer.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/ApplicationIcon.h"
#include "ui/qt/EventBridge.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/ModalDialog.h"
#include "ui/qt/NativeForm.h"
#include "ui/qt/NativeWidget.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"
#include "ui/qt/SystemPalette.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>

#include <map>

namespace ui::qt {

namespace {

// Posted work waits in Qt's queue as this event, among the other posted events.
class PostedTask : public QEvent {
public:
    // The type is registered once, on first use, so that posting and receiving compare the same
    // number.
    static QEvent::Type Kind() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    explicit PostedTask(std::function<void()> task) : QEvent(Kind()), Task(std::move(task)) {}
    std::function<void()> Task;
};

class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != PostedTask::Kind())
            return QObject::event(e);
        // The type check above is what makes this cast valid.
        Guarded(static_cast<PostedTask*>(e)->Task);
        return true;
    }
};

// A QObject belongs to the thread that creates it and gets its posted events there, so the first
// call settles which thread runs the tasks.
Dispatcher* TheDispatcher() {
    static Dispatcher* dispatcher = new Dispatcher;
    return dispatcher;
}

// Qt's timers tick on the thread of their object, which is the user-interface thread.
class Timers : public QObject, public TTimers {
public:
    explicit Timers(std::function<void(uintptr_t)> tick) : FTick(std::move(tick)) {}
    ~Timers() override {
        for (const auto& [id, qtId] : FTimers)
            killTimer(qtId);
    }
    bool Start(uintptr_t id, int periodMs) override {
        // Starting a running number replaces its timer: Start(7, 100) and then Start(7, 500)
        // leaves one timer, at 500 ms. If Qt then refuses the new one, the number is no longer
        // running.
        Stop(id);
        const int qtId = startTimer(periodMs, Qt::CoarseTimer);
        if (qtId == 0)
            return false;
        FTimers[id] = qtId;
        return true;
    }
    void Stop(uintptr_t id) override {
        if (const auto it = FTimers.find(id); it != FTimers.end()) {
            killTimer(it->second);
            FTimers.erase(it);
        }
    }
    bool Running(uintptr_t id) const override { return FTimers.contains(id); }

protected:
    void timerEvent(QTimerEvent* event) override {
        for (const auto& [id, qtId] : FTimers) {
            if (qtId == event->timerId()) {
                // The number is copied because the tick may stop this very timer and erase the map
                // entry; for the same reason the loop is left at once afterwards.
                Guarded([&, id = id] { FTick(id); });
                return;
            }
        }
    }

private:
    std::function<void(uintptr_t)> FTick;
    std::map<uintptr_t, int> FTimers; // our number, Qt's number
};

QMessageBox::StandardButtons ButtonsOf(int flags) {
    // The low four bits pick the buttons and the next four the icon. With the Windows values,
    // MB_YESNO with MB_ICONQUESTION is 0x24, which gives 0x04 here and 0x20 in IconOf.
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Retry:
        return IDRETRY;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

QStringList Filters(const std::vector<TFileType>& types) {
    QStringList filters;
    for (const TFileType& type : types)
        filters << ToQString(type.Name + " (*." + type.Suffix + ")");
    return filters;
}

} // namespace

void CoreService::Start(int& argc, char** argv, TApplicationEvents& events) {
    // An existing application object is used as it is. QApplication keeps references to argc and
    // argv, so both must outlive it.
    if (!QApplication::instance())
        FApplication = new QApplication(argc, argv);
    DropGlyphCacheOnScaledScreens();
    RegisterFormFonts();
    WatchFocus();
    // Qt emits this just before its loop would wait, so Idle runs when pending events are done.
    // The events object is held by reference and must outlive the connection.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [&events] { Guarded([&] { events.Idle(); }); });
    FollowApplicationPalette([&events] { Guarded([&] { events.SystemColorsChanged(); }); });
}

bool CoreService::Started() const {
    return QApplication::instance() != nullptr;
}

void CoreService::Run() {
    QApplication::exec();
}

void CoreService::Quit() {
    QApplication::exit(0);
}

void CoreService::ProcessMessages() {
    QApplication::processEvents();
}

void CoreService::Post(std::function<void()> task) {
    // Qt takes ownership of the event and deletes it after delivery. The task never runs inside
    // this call, only once events are processed.
    QCoreApplication::postEvent(TheDispatcher(), new PostedTask(std::move(task)));
}

std::unique_ptr<TTimers> CoreService::NewTimers(std::function<void(uintptr_t id)> tick) {
    return std::make_unique<Timers>(std::move(tick));
}

std::unique_ptr<TNativeWindow> CoreService::NewSurface(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                       TNativeWindow* parent) {
    auto* surface = new Surface(&peer, ClientWidgetOf(parent));
    SpeakFor(surface, &accessible);
    return std::make_unique<NativeWidget>(surface, peer);
}

std::unique_ptr<TFormWindow> CoreService::NewFormWindow(TWindowPeer& peer, TAccessiblePeer& accessible) {
    return std::make_unique<NativeForm>(peer, accessible);
}

void CoreService::AnnounceGraphic(TAccessiblePeer& graphic, TAccessibleChange change) {
    Announce(graphic, change);
}

void CoreService::AnnounceGraphicItem(TAccessiblePeer& graphic, int index) {
    AnnounceItem(graphic, index);
}

void CoreService::ForgetGraphic(TAccessiblePeer& graphic) {
    // Unqualified, the name would find this method and call itself without end.
    qt::ForgetGraphic(graphic);
}

// The box runs an event loop of its own, so timers and posted tasks go on while it is open.
int CoreService::MessageBox(const std::string& text, const std::string& caption, int flags) {
    QMessageBox box(IconOf(flags), ToQString(caption), ToQString(text), ButtonsOf(flags));
    const QList<QAbstractButton*> buttons = box.buttons();
    // A box with OK alone has no second button and ignores the flag.
    if (flags & MB_DEFBUTTON2 && buttons.size() > 1)
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[1]));
    if (flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    else
        KeepAboveWindowsOnTop(box);
    return AnswerOf(box.exec());
}

TSaveChoice CoreService::AskSaveFileName(const std::string& caption, const std::vector<TFileType>& types) {
    const QStringList filters = Filters(types);
    QFileDialog dialog(QApplication::activeWindow(), ToQString(caption));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    KeepAboveWindowsOnTop(dialog);
    // The suffix follows the type chosen, so a bare name gets the type the user picked.
    const auto suffixOf = [&](const QString& filter) {
        // Filters and types share their order, so a filter's index is also its type's.
        const qsizetype type = filters.indexOf(filter);
        return type < 0 ? QString() : ToQString(types[static_cast<size_t>(type)].Suffix);
    };
    if (!types.empty())
        dialog.setDefaultSuffix(ToQString(types.front().Suffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // Cancelling gives a default TSaveChoice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // A filter that is not found gives -1, which becomes 0, the first type.
    return {FromQString(dialog.selectedFiles().constFirst()),
            static_cast<size_t>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

TPoint CoreService::ScreenSize() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? TPoint{s->geometry().width(), s->geometry().height()} : TPoint{0, 0};
}

TPoint CoreService::CursorPos() const {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

std::string CoreService::Toolkit() const {
    // qVersion names the Qt library loaded at run time, which may be newer than the one compiled
    // against.
    return std::string("Qt ") + qVersion();
}

void CoreService::SetIcon(std::span<const unsigned char> svg) {
    QApplication::setWindowIcon(IconFromSvg(svg));
}

} // namespace ui::qt
