// The baseline that Settings' start is measured against: a bare Qt window with a menu bar,
// started maximised the same way. It prints "painted" at its first paint and ends.

#include "BareMainWindow.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {

class Client : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (FPainted)
            return;
        FPainted = true;
        std::puts("painted");
        std::fflush(stdout);
        QApplication::exit(0);
    }

private:
    bool FPainted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    ui::testing::ShowBareMainWindow(window, new Client);
    return QApplication::exec();
}
