#pragma once
// The core part's platform on Windows: the thread's message loop and its idle moments, posted work
// and timers on hidden windows, the system's message box and save dialog, the primary monitor and
// the cursor, the program's icon, and the system's colours. Every entry from Windows into the layer
// runs under the guard (Guarded.h), in the window procedure of the window it comes to.

#include "ui/core/CoreBackend.h"

#include <memory>

namespace ui::win32 {

class PostedTasks;

class CoreService : public TCoreBackend {
public:
    CoreService();
    ~CoreService();

    void Start(int& argc, char** argv, TApplicationEvents& events) override;
    bool Started() const override;
    void Run() override;
    void Quit() override;
    void ProcessMessages() override;
    void Post(std::function<void()> task) override;
    std::unique_ptr<TTimers> NewTimers(std::function<void(uintptr_t id)> tick) override;
    std::unique_ptr<TNativeWindow> NewSurface(TWindowPeer& peer, TAccessiblePeer& accessible,
                                              TNativeWindow* parent) override;
    std::unique_ptr<TFormWindow> NewFormWindow(TWindowPeer& peer, TAccessiblePeer& accessible) override;
    void AnnounceGraphic(TAccessiblePeer& graphic, TAccessibleChange change) override;
    void AnnounceGraphicItem(TAccessiblePeer& graphic, int index) override;
    void ForgetGraphic(TAccessiblePeer& graphic) override;
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    TSaveChoice AskSaveFileName(const std::string& caption, const std::vector<TFileType>& types) override;
    TPoint ScreenSize() const override;
    TPoint CursorPos() const override;
    std::string Toolkit() const override;
    void SetIcon(std::span<const unsigned char> svg) override;

private:
    TApplicationEvents* FEvents = nullptr;
    std::unique_ptr<PostedTasks> FTasks;
};

} // namespace ui::win32
