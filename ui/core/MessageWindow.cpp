#include "ui/core/MessageWindow.h"

#include "ui/qt/Guarded.h"

#include <QObject>
#include <QTimerEvent>
#include <map>

namespace ui {

// The Qt object behind the window: Qt's timers tick on the thread of the object, which is
// the user-interface thread.
class TMessageWindow::Receiver : public QObject {
public:
    explicit Receiver(THandler handler) : FHandler(std::move(handler)) {}
    ~Receiver() override {
        for (const auto& [id, qtId] : FTimers)
            killTimer(qtId);
    }

    bool Start(uintptr_t id, int periodMs) {
        Stop(id);
        const int qtId = startTimer(periodMs, Qt::CoarseTimer);
        if (qtId == 0)
            return false;
        FTimers[id] = qtId;
        return true;
    }
    void Stop(uintptr_t id) {
        if (const auto it = FTimers.find(id); it != FTimers.end()) {
            killTimer(it->second);
            FTimers.erase(it);
        }
    }
    bool Running(uintptr_t id) const { return FTimers.contains(id); }

protected:
    void timerEvent(QTimerEvent* event) override {
        for (const auto& [id, qtId] : FTimers) {
            if (qtId != event->timerId())
                continue;
            TMessage message{WM_TIMER, static_cast<intptr_t>(id), 0, 0};
            qt::Guarded([&] { FHandler(message); });
            return;
        }
    }

private:
    THandler FHandler;
    std::map<uintptr_t, int> FTimers; // our number, Qt's number
};

TMessageWindow::TMessageWindow(THandler handler)
    : FReceiver(std::make_unique<Receiver>(std::move(handler))) {}

TMessageWindow::~TMessageWindow() = default;

bool TMessageWindow::SetTimer(uintptr_t id, int periodMs) {
    return FReceiver->Start(id, periodMs);
}

void TMessageWindow::KillTimer(uintptr_t id) {
    FReceiver->Stop(id);
}

bool TMessageWindow::TimerRunning(uintptr_t id) const {
    return FReceiver->Running(id);
}

} // namespace ui
