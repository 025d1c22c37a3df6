// The baseline that Settings' start is measured against: a bare Qt window with a menu bar,
// started maximised the same way. It prints "painted" at its first paint and ends.

#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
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
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    bar->addMenu("&File")->addAction("&Exit");
    QMenu* help = bar->addMenu("&Help");
    help->addAction("H&ow to use this program");
    help->addAction("&Technical Support");
    layout->setMenuBar(bar);
    layout->addWidget(new Client);
    window.setWindowTitle("Setup");
    window.resize(873, 737);
    window.showMaximized();
    return QApplication::exec();
}
