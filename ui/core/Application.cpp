/*
 * Holds the one application object and carries it from start to shutdown. Initialize starts the
 * backend, Run shows the main form and enters the event loop, and the owned components are
 * destroyed when the loop ends. Posted messages and delayed deletions go through the backend's
 * queue, guarded by references to their targets. Exceptions reported by the free functions end in
 * MessageBox.
 */
#include "ui/core/Application.h"

#include "ui/base/Exception.h"
#include "ui/base/Resources.h"
#include "ui/core/Control.h"
#include "ui/core/CoreBackend.h"
#include "ui/core/Form.h"
#include "ui/core/Screen.h"

#include <cstdio>

namespace ui {

namespace {

TApplication TheApplication;

} // namespace

TApplication* Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    DestroyForms();
}

void TApplication::DestroyForms() {
    // The count is read anew each time, as deleting one component may remove others. The loop
    // relies on each deletion taking the component off the list.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    FMainForm = nullptr;
}

void TApplication::Initialize(int& argc, char** argv) {
    CoreBackend().Start(argc, argv, *this);
}

bool TApplication::Initialized() const {
    // The installed check comes first, so a missing backend is never asked whether it started.
    return CoreBackendInstalled() && CoreBackend().Started();
}

void TApplication::Idle() {
    DoIdle();
}

void TApplication::SystemColorsChanged() {
    for (int i = 0; i < Screen->FormCount(); ++i)
        Screen->Forms(i)->SystemColorsChanged();
}

void TApplication::DoIdle() {
    // A handler that pumps messages can bring Idle round again; the flag stops it from running
    // inside itself.
    if (FInIdle || !OnIdle)
        return;
    FInIdle = true;
    // A copy runs, so that the handler may unhook or replace itself while it runs.
    const TIdleEvent handler = OnIdle;
    // The destructor clears the flag even if the handler throws; otherwise idle work would stop
    // for good.
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FInIdle};
    bool finished = true;
    handler(this, finished);
}

void TApplication::SetMainForm(TCustomForm* form) {
    FMainForm = form;
}

void TApplication::Run() {
    if (FMainForm)
        FMainForm->Show();
    // Showing the form may already have called Terminate, and then the loop is not entered.
    if (!FTerminated)
        CoreBackend().Run();
    // The forms hold Qt widgets, which must go while Qt is still whole.
    DestroyForms();
}

void TApplication::Terminate() {
    FTerminated = true;
    if (Initialized())
        CoreBackend().Quit();
}

void TApplication::ProcessMessages() {
    CoreBackend().ProcessMessages();
}

void TApplication::SetIcon(const std::string& resource) {
    try {
        CoreBackend().SetIcon(FindResource(resource));
    } catch (const EInvalidGraphic& e) {
        // Rethrown with the resource name in front, so the message tells which icon failed.
        throw EInvalidGraphic(resource + ": " + e.Message());
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    // An installed FMessageBox takes precedence, even before the backend starts. With neither, the
    // text goes to stderr and the answer is IDOK.
    if (FMessageBox)
        return FMessageBox(text, caption, flags);
    if (!Initialized()) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return IDOK;
    }
    return CoreBackend().MessageBox(text, caption, flags);
}

void TApplication::HandleException(const std::exception& e) {
    ShowException(e);
}

void TApplication::ShowException(const std::exception& e) {
    MessageBox(e.what(), FTitle.empty() ? "Error" : FTitle, MB_OK | MB_ICONERROR);
}

void TApplication::PostMessage(TControl* target, uint32_t msg, intptr_t wParam, intptr_t lParam) {
    CoreBackend().Post(
        [target = TRef<TControl>(target), message = TMessage{msg, wParam, lParam, 0}]() mutable {
            if (target)
                target->WndProc(message);
        });
}

void TApplication::ReleaseLater(TComponent* component) {
    // Deletion waits for the queue, so a component can ask for it from its own handler. If it is
    // gone by then, the guard is empty and nothing is deleted.
    CoreBackend().Post([guard = TRef<TComponent>(component)] {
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
        // Rethrows the exception being handled to learn its type, so call this only inside a catch
        // block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        ReportException(e);
    } catch (...) {
        ReportException(Exception("Unknown error"));
    }
}

} // namespace ui
