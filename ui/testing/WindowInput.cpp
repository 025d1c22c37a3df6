/*
 * Parses the key name as a key sequence and plays its first combination on the top-level window's
 * native handle.
 */
#include "ui/testing/WindowInput.h"

#include <QKeySequence>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ui::testing {

void SendKeyToWindow(QWidget* widget, const std::string& key) {
    const QKeyCombination combined = QKeySequence(QString::fromStdString(key))[0];
    QTest::keyClick(widget->window()->windowHandle(), combined.key(), combined.keyboardModifiers());
}

} // namespace ui::testing
