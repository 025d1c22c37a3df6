#include "ui/core/Application.h"

#include "ui/base/Exception.h"
#include "ui/base/Resources.h"
#include "ui/core/Control.h"
#include "ui/core/Form.h"
#include "ui/core/Screen.h"
#include "ui/qt/ApplicationIcon.h"
#include "ui/qt/EventBridge.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/ModalDialog.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/SystemPalette.h"
#include "ui/qt/WindowPeer.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace ui {

namespace {

// A posted message waits in Qt's queue as this event.
class PostedMessage : public QEvent {
public:
    static QEvent::Type Kind() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    PostedMessage(TControl* target, TMessage message) : QEvent(Kind()), Target(target), Message(message) {}
    TRef<TControl> Target;
    TMessage Message;
};

class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != PostedMessage::Kind())
            return QObject::event(e);
        auto* posted = static_cast<PostedMessage*>(e);
        qt::Guarded([&] {
            if (posted->Target)
                posted->Target->WndProc(posted->Message);
        });
        return true;
    }
};

Dispatcher* TheDispatcher() {
    static Dispatcher* dispatcher = new Dispatcher;
    return dispatcher;
}

QMessageBox::StandardButtons ButtonsOf(int flags) {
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

TApplication TheApplication;

} // namespace

TApplication* Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    DestroyForms();
    // This runs during static destruction, after Qt's own statics are gone: destroying the
    // toolkit now would crash, and the process is ending anyway.
    (void)FQtApp.release();
}

void TApplication::DestroyForms() {
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    FMainForm = nullptr;
}

void TApplication::Initialize(int& argc, char** argv) {
    if (!QApplication::instance())
        FQtApp = std::make_unique<QApplication>(argc, argv);
    qt::DropGlyphCacheOnScaledScreens();
    qt::RegisterFormFonts();
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        qt::Guarded([&] {
            if (TWindowPeer* peer = qt::PeerOf(now))
                peer->FocusTaken();
        });
    });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [this] { DoIdle(); });
    qt::FollowApplicationPalette([] {
        qt::Guarded([] {
            for (int i = 0; i < Screen->FormCount(); ++i)
                Screen->Forms(i)->SystemColorsChanged();
        });
    });
}

bool TApplication::Initialized() const {
    return QApplication::instance() != nullptr;
}

void TApplication::DoIdle() {
    if (FInIdle || !OnIdle)
        return;
    FInIdle = true;
    // A copy runs, so that the handler may unhook or replace itself while it runs.
    const TIdleEvent handler = OnIdle;
    qt::Guarded([&] {
        bool done = true;
        handler(this, done);
    });
    FInIdle = false;
}

void TApplication::SetMainForm(TCustomForm* form) {
    FMainForm = form;
}

void TApplication::Run() {
    if (FMainForm)
        FMainForm->Show();
    if (!FTerminated)
        QApplication::exec();
    // The forms hold Qt widgets, which must go while Qt is still whole.
    DestroyForms();
}

void TApplication::Terminate() {
    FTerminated = true;
    QApplication::exit(0);
}

void TApplication::ProcessMessages() {
    QApplication::processEvents();
}

void TApplication::SetIcon(const std::string& resource) {
    try {
        QApplication::setWindowIcon(qt::IconFromSvg(FindResource(resource)));
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic(resource + ": " + e.Message());
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    if (FMessageBox)
        return FMessageBox(text, caption, flags);
    if (!Initialized()) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return IDOK;
    }
    QMessageBox box(IconOf(flags), qt::ToQString(caption), qt::ToQString(text), ButtonsOf(flags));
    const QList<QAbstractButton*> buttons = box.buttons();
    if (flags & MB_DEFBUTTON2 && buttons.size() > 1)
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[1]));
    if (flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    else
        qt::KeepAboveWindowsOnTop(box);
    return AnswerOf(box.exec());
}

void TApplication::HandleException(const std::exception& e) {
    ShowException(e);
}

void TApplication::ShowException(const std::exception& e) {
    MessageBox(e.what(), FTitle.empty() ? "Error" : FTitle, MB_OK | MB_ICONERROR);
}

void TApplication::PostMessage(TControl* target, uint32_t msg, intptr_t wParam, intptr_t lParam) {
    QCoreApplication::postEvent(TheDispatcher(), new PostedMessage(target, TMessage{msg, wParam, lParam, 0}));
}

void TApplication::ReleaseLater(TComponent* component) {
    QTimer::singleShot(0, [guard = TRef<TComponent>(component)] {
        if (guard)
            delete guard.Get();
    });
}

void PostMessage(TControl* target, uint32_t msg, intptr_t wParam, intptr_t lParam) {
    Application->PostMessage(target, msg, wParam, lParam);
}

void ReportException(const std::exception& e) {
    Application->HandleException(e);
}

void ReportCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        ReportException(e);
    } catch (...) {
        ReportException(Exception("Unknown error"));
    }
}

} // namespace ui
