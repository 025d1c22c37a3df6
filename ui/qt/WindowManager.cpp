/*
 * Asks the X11 window manager about window frames and states over Qt's own xcb connection. Most
 * questions read a property of a window or of the root; AskFrame also sends a request and polls
 * for the answer, while FrameWatcher picks later changes out of Qt's event stream. Where there is
 * no X11 connection, these questions fall back to no margins, a normal state or false. Atoms and
 * remembered frames sit in static tables without locks, so calls belong on the GUI thread.
 */
#include "ui/qt/WindowManager.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace ui::qt::wm {

namespace {

// How long a window waits for the window manager's answer before it is first shown: openbox
// answers in a few milliseconds, so the wait ends long before this unless nobody answers.
constexpr int AnswerWaitMs = 250;

// Null before the application object exists and on platforms other than X11, so callers test it.
// Qt owns the connection; it is not to be closed here.
xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The first use of a name costs a round trip to the server, later ones a map lookup. The map keeps
// views, not copies, so name must refer to text that lasts as long as the program, as a string
// literal does.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
    static std::map<std::string_view, xcb_atom_t> atoms;
    if (const auto it = atoms.find(name); it != atoms.end())
        return it->second;
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    atoms[name] = atom;
    return atom;
}

// Asking the window itself gives the root of the screen it is on; a failed query gives
// XCB_WINDOW_NONE.
xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr),
                                             &std::free);
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether the window manager that runs now lists the hint among those it supports.
bool Supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t hint) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr),
        &std::free);
    // A property that is not set comes back with format 0, so this covers that case as well as a
    // failed request.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 240 bytes hold 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == hint)
            return true;
    return false;
}

// _NET_FRAME_EXTENTS: left, right, top and bottom.
std::optional<QMargins> ReadExtents(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // Exactly four 32-bit values are wanted; an unset property or a partial one counts as no
    // answer.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // A frame wider than any screen is not believed.
    for (int i = 0; i < 4; ++i)
        if (v[i] > 4096)
            return std::nullopt;
    // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4
    // becomes left 1, top 30, right 2, bottom 4.
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

std::map<int, QMargins>& LastFrames() {
    static std::map<int, QMargins> frames;
    return frames;
}

// Other flags, such as those for title bar buttons, are masked out, so windows that differ only in
// them share one remembered frame.
int KindKey(Qt::WindowFlags kind) {
    return static_cast<int>(kind & (Qt::WindowType_Mask | Qt::FramelessWindowHint));
}

// Hears of the property through which the window manager tells a window's frame.
class FrameWatcher : public QAbstractNativeEventFilter {
public:
    explicit FrameWatcher(xcb_connection_t* c) : FExtents(Atom(c, "_NET_FRAME_EXTENTS")) {}
    std::function<void(QWidget*)> Changed;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events that a client sent with SendEvent; without the mask those would
        // not match.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->atom != FExtents)
            return false;
        // The layer hears of it once the event that brought it is done.
        QPointer<QWidget> window = QWidget::find(notify->window);
        // The lookup gives null for a window that belongs to no widget. Changed is read when the
        // timer fires, so a function set in the meantime is the one called.
        if (window)
            QTimer::singleShot(0, window, [this, window] {
                if (window && Changed)
                    Changed(window);
            });
        // False leaves the event to Qt, which has its own use for property changes.
        return false;
    }

private:
    xcb_atom_t FExtents;
};

} // namespace

std::optional<QMargins> AskFrame(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c)
        return std::nullopt;
    // winId creates the native window if there is none yet, which lets this work before the first
    // show.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(c, id);
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Without support no answer would come, and the loop below would use up its whole wait.
    if (root == XCB_WINDOW_NONE || !Supports(c, root, request))
        return std::nullopt;
    // An answer to an earlier question, for a window of another kind, is not this one.
    xcb_delete_property(c, id, Atom(c, "_NET_FRAME_EXTENTS"));
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    // The message goes to the root, with the window named inside it; these two masks are what
    // bring it to the window manager.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // Sends the buffered deletion and request before the clock starts.
    xcb_flush(c);
    const QDeadlineTimer deadline(AnswerWaitMs);
    // Blocks the calling thread without running the event loop. The property is read before the
    // deadline is tested, so an answer that arrives during the last sleep still counts.
    while (true) {
        if (const std::optional<QMargins> frame = ReadExtents(c, id))
            return frame;
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(1);
    }
}

// Reads what is there, without sending a request or waiting for a newer value.
std::optional<QMargins> CurrentFrame(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c)
        return std::nullopt;
    return ReadExtents(c, static_cast<xcb_window_t>(window.winId()));
}

bool InNormalState(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c)
        return true;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()),
                                                Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return true;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    // One match is enough, so a window maximised in a single direction is already not normal.
    for (const char* other : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                              "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN"})
        if (std::find(states, states + count, Atom(c, other)) != states + count)
            return false;
    return true;
}

// Asked once: the window manager is there when a program starts, and stays.
bool TellsFrames() {
    // The first call fixes the answer for good, so it must not come before the application has its
    // connection. With no window at hand, the root of the first screen is asked.
    static const bool tells = [] {
        xcb_connection_t* c = Connection();
        if (!c)
            return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        return screen && Supports(c, screen->root, Atom(c, "_NET_FRAME_EXTENTS"));
    }();
    return tells;
}

// Gives nothing until RememberFrame has been called for that kind.
std::optional<QMargins> LastFrame(Qt::WindowFlags kind) {
    const auto it = LastFrames().find(KindKey(kind));
    return it == LastFrames().end() ? std::nullopt : std::optional<QMargins>(it->second);
}

void RememberFrame(Qt::WindowFlags kind, const QMargins& frame) {
    LastFrames()[KindKey(kind)] = frame;
}

void WatchFrames(std::function<void(QWidget*)> changed) {
    static FrameWatcher* watcher = nullptr;
    if (!watcher) {
        xcb_connection_t* c = Connection();
        // Here changed is dropped, but watcher stays null, so a later call tries again.
        if (!c)
            return;
        // Lives as long as the application, which keeps it in its list of filters.
        watcher = new FrameWatcher(c);
        QCoreApplication::instance()->installNativeEventFilter(watcher);
    }
    watcher->Changed = std::move(changed);
}

} // namespace ui::qt::wm
