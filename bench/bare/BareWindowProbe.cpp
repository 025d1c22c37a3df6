// The baseline that Settings' start is measured against: a bare Qt window with a menu bar and
// the card's photograph, started maximised the same way. It prints "painted" at its first paint and ends.

#include "bench/bare/BareMainWindow.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {

class Client : public ui::testing::BarePhotoClient {
protected:
    void FirstPainted() override {
        std::puts("painted");
        std::fflush(stdout);
        QApplication::exit(0);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    ui::testing::ShowBareMainWindow(window, new Client);
    return QApplication::exec();
}
