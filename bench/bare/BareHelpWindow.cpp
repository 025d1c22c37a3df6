/*
 * Prepares a hidden window in the constructor, so that Open has just the reading of the document
 * and the showing left to do. Exposed turns true only after Qt has handled the events that follow,
 * so the caller must keep them running while it waits.
 */
#include "bench/bare/BareHelpWindow.h"

#include "bench/bare/BareFont.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace ui::testing {

struct TBareHelpWindow::Widgets {
    QWidget Window;
    QTextEdit* Text = new QTextEdit;
};

TBareHelpWindow::TBareHelpWindow(int clientWidth, int clientHeight) : FWidgets(std::make_unique<Widgets>()) {
    QWidget& window = FWidgets->Window;
    window.setFont(BareFont("MS Sans Serif", 11, false));
    auto* layout = new QVBoxLayout(&window);
    auto* title = new QLabel("How to use this program");
    title->setAlignment(Qt::AlignCenter);
    title->setFont(BareFont("Verdana", 16, true));
    layout->addWidget(title);
    FWidgets->Text->setReadOnly(true);
    // A bar that is always there keeps the text's width the same whatever the document's length.
    FWidgets->Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(FWidgets->Text);
    layout->addWidget(new QPushButton("Start"), 0, Qt::AlignHCenter);
    window.setWindowTitle("Instructions for Settings utility");
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    window.resize(clientWidth, clientHeight);
}

TBareHelpWindow::~TBareHelpWindow() = default;

void TBareHelpWindow::Open(const std::string& html) {
    FWidgets->Text->setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    FWidgets->Window.show();
}

bool TBareHelpWindow::Exposed() const {
    // There is no native window handle until the window is first shown, so this is false before
    // Open.
    const QWindow* window = FWidgets->Window.windowHandle();
    return window && window->isExposed();
}

} // namespace ui::testing
