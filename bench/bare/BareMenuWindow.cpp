/*
 * Puts a menu bar above the client with no margins and leaves the showing to the caller; the
 * layout makes the client a child of the window, which then deletes it.
 */
#include "bench/bare/BareMenuWindow.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace ui::testing {

void SetUpBareMainWindow(QWidget& window, QWidget* client) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    bar->addMenu("&File")->addAction("&Exit");
    QMenu* help = bar->addMenu("&Help");
    help->addAction("H&ow to use this program");
    help->addAction("&Technical Support");
    layout->setMenuBar(bar);
    layout->addWidget(client);
    window.setWindowTitle("Setup");
    window.resize(873, 737);
}

} // namespace ui::testing
