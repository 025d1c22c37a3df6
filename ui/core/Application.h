#pragma once
// The application object: starts the toolkit, creates forms, runs the event loop, reports
// exceptions and shows message boxes.

#include "ui/base/Messages.h"
#include "ui/core/Component.h"
#include "ui/core/CoreBackend.h"
#include "ui/core/ProgramInfo.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace ui {

class TCustomForm;
class TControl;

// Message box buttons and icons, and the answers.
constexpr int MB_OK = 0x00, MB_OKCANCEL = 0x01, MB_YESNO = 0x04, MB_RETRYCANCEL = 0x05;
constexpr int MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40;
// How a box stands: the second button is the default; above every other window, in front.
constexpr int MB_DEFBUTTON2 = 0x100, MB_SETFOREGROUND = 0x10000, MB_TOPMOST = 0x40000;
constexpr int IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7;

using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;
using TMessageBoxFunction =
    std::function<int(const std::string& text, const std::string& caption, int flags)>;

class TApplication : public TComponent, private TApplicationEvents {
public:
    TApplication();
    ~TApplication() override;
    UI_CLASS(TApplication, TComponent)

    // Starts the toolkit. Called by ui::Start, which registers the classes for stored forms first.
    void Initialize(int& argc, char** argv);
    bool Initialized() const;
    // Creates a form owned by the application; the first one becomes the main form.
    template <class T> void CreateForm(T*& reference) {
        reference = new T(this);
        if (!FMainForm)
            SetMainForm(reference);
    }
    TCustomForm* MainForm() const { return FMainForm; }
    // Makes another form the main form (nullptr: none); the application forgets a main form
    // that is destroyed.
    void SetMainForm(TCustomForm* form);
    // Shows the main form and runs the event loop until Terminate; then destroys the forms.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles every pending event, then returns.
    void ProcessMessages();

    // Every modal box of the programs goes through here, so tests can answer them.
    int MessageBox(const std::string& text, const std::string& caption, int flags);
    // Replaces the box by a function (tests); nullptr puts the real box back.
    void SetMessageBoxFunction(TMessageBoxFunction function) { FMessageBox = std::move(function); }
    // The standard report of an exception that escaped a handler: an error box.
    void HandleException(const std::exception& e);
    void ShowException(const std::exception& e);

    // Delivers the message to the control through the event loop, unless the control is
    // destroyed before then.
    void PostMessage(TControl* target, uint32_t msg, intptr_t wParam, intptr_t lParam);
    // Destroys the component once the events being handled now are done.
    void ReleaseLater(TComponent* component);

    // Every window of the program shows the icon drawn from the compiled-in SVG picture of that
    // name; throws EResNotFound or EInvalidGraphic when there is no such picture, and the
    // windows keep the icon they had.
    void SetIcon(const std::string& resource);

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value) { FTitle = value; }
    // What the program says of itself in its About box; RunProgram sets it.
    const TProgramInfo& ProgramInfo() const { return FProgramInfo; }
    void SetProgramInfo(const TProgramInfo& value) { FProgramInfo = value; }

    // Runs when the event loop has nothing left to do; the handler may replace itself.
    TIdleEvent OnIdle;

protected:
private:
    // What the event loop tells.
    void Idle() override;
    void SystemColorsChanged() override;
    void DoIdle();
    void DestroyForms();

    TRef<TCustomForm> FMainForm;
    bool FTerminated = false;
    bool FInIdle = false;
    std::string FTitle;
    TProgramInfo FProgramInfo;
    TMessageBoxFunction FMessageBox;
};

extern TApplication* Application;

// Posts through Application; see TApplication::PostMessage.
void PostMessage(TControl* target, uint32_t msg, intptr_t wParam = 0, intptr_t lParam = 0);

} // namespace ui
