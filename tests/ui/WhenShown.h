#pragma once
// Answers a modal dialog the way a user would, once it is up: the code under test opens it and
// waits in its own event loop.

#include <QApplication>
#include <QTimer>

#include <functional>

namespace ui::testing {

// Once the modal dialog of type T is up, does what the user would do in it.
template <class T> void WhenShown(const std::function<void(T&)>& answer) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            answer(*dialog);
        }
    });
    timer->start(10);
}

} // namespace ui::testing
