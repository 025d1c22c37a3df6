#pragma once
// The core part's platform on Qt: the QApplication and its event loop, posted work as Qt events,
// Qt's timers, its message boxes and file dialog, the primary screen and the cursor, and the
// window icon. Every entry from Qt into the layer runs under the guard (Guarded.h).

#include "ui/core/CoreBackend.h"

#include <memory>

class QApplication;

namespace ui::qt {

class CoreService : public TCoreBackend {
public:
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
    // Made once and never destroyed: the process ends during static destruction, after Qt's own
    // statics, when destroying the toolkit would crash.
    QApplication* FApplication = nullptr;
};

} // namespace ui::qt
