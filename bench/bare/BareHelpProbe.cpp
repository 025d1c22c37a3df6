// The baseline that the help window's start is measured against: the bare Qt window of
// BareWindowProbe, and 100 ms after its first paint a second window like the help window,
// with a QTextEdit that holds the help text as HTML. It prints "painted" at the second
// window's first paint and ends.

#include "bench/bare/BareMainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace {

// The pieces join with nothing between them, so a space at the end of a piece keeps two words
// apart.
const char* const HelpHtml =
    "<div style=\"font-family: Verdana; color: #404040\">"
    "<p style=\"font-size: 16pt\"><b>Quorel MX-4820 Settings Program</b></p><p></p>"
    "<p style=\"font-size: 12pt\">This program will help you configure the option jumpers and settings "
    "associated "
    "with this product. You should have the product in-hand when first using this program.</p><p></p>"
    "<p style=\"font-size: 12pt\"><b style=\"color: #ffff40\">Yellow circles</b> provide information on "
    "configuring jumpers and switches.</p><p></p>"
    "<p style=\"font-size: 12pt\"><b style=\"color: #4040ff\">Blue circles</b> are informational only. They "
    "provide information on standard and optional features of the product family.</p><p></p>"
    "<p style=\"font-size: 12pt\"><b style=\"color: #ff4040\">Red circles</b> handle calibration and types "
    "of "
    "configuration that require actually controlling the hardware device. Run this settings program again "
    "once "
    "the card is installed. Repeat the <span style=\"color: #ffff40\">setup circles</span> (using the same "
    "settings) to configure this program, then perform the <span style=\"color: #ff4040\">calibration "
    "circles</span>.</p><p></p>"
    "<p style=\"font-size: 12pt\">Mouse over the highlight circles to see configuration or information "
    "popups for "
    "<span style=\"color: #ffff40\">setup</span>, <span style=\"color: #4040ff\">features</span>, and "
    "<span style=\"color: #ff4040\">calibration</span>. Click a highlight circle to make its popup remain "
    "on-screen. You can have all or as many of these popups onscreen at the same time as you "
    "desire.</p><p></p>"
    "</div>";

// Ends the program at the first paint of what it watches.
class FirstPaint : public QObject {
protected:
    // A filter sees the event before the watched widget does, so the line is printed as the first
    // paint begins. The flush hands it to a reading process at once instead of at exit. Returning
    // false lets the paint go on to the widget.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::puts("painted");
            std::fflush(stdout);
            QApplication::exit(0);
        }
        return false;
    }
};

// OnFirstPaint is called without a check, so it must be set before the window is shown; an empty
// std::function would throw from within the paint event.
class Client : public ui::testing::BarePhotoClient {
public:
    std::function<void()> OnFirstPaint;

protected:
    void FirstPainted() override { OnFirstPaint(); }
};

// Builds the whole window on the call, so its construction falls within the measured start. The
// layout makes the widgets children of help, which deletes them.
void ShowHelp(QWidget* help, FirstPaint* watch) {
    auto* layout = new QVBoxLayout(help);
    auto* title = new QLabel("How to use this program");
    title->setAlignment(Qt::AlignCenter);
    title->setFont(QFont("Verdana", 12, QFont::Bold));
    layout->addWidget(title);
    auto* text = new QTextEdit;
    text->setReadOnly(true);
    text->setHtml(HelpHtml);
    // A QTextEdit draws its text on its viewport, so the filter sits there and not on the edit
    // itself. It is installed before show so that the first paint cannot be missed.
    text->viewport()->installEventFilter(watch);
    layout->addWidget(text);
    layout->addWidget(new QPushButton("Start"), 0, Qt::AlignHCenter);
    help->setWindowTitle("Instructions for Settings utility");
    // Set while the window is still hidden, as changing the flags of a visible window hides it.
    help->setWindowFlag(Qt::WindowStaysOnTopHint);
    help->resize(390, 177);
    help->show();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The windows and the filter live on main's stack until exec returns, which is why the lambdas
    // may hold them by reference. They come after app because widgets need a QApplication.
    QWidget window;
    auto* client = new Client;
    QWidget help;
    FirstPaint watch;
    client->OnFirstPaint = [&] {
        // The callback runs inside the client's paint event; the timer moves the building of the
        // second window out of it, to 100 ms later.
        QTimer::singleShot(100, [&] { ShowHelp(&help, &watch); });
    };
    ui::testing::ShowBareMainWindow(window, client);
    return QApplication::exec();
}
