/*
 * Filters the events by which a text field would take a paste or drop, and swallows those that
 * have nothing to give. Key presses and middle clicks are checked against the clipboard or
 * selection they would read, drags against the data they bring.
 */
#include "ui/qt/PasteGuard.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace ui::qt {

namespace {

// Data that offers no format counts as none, just as a null pointer does.
bool CarriesData(const QMimeData* data) {
    return data && !data->formats().isEmpty();
}

bool ClipboardEmpty(QClipboard::Mode mode) {
    return !CarriesData(QGuiApplication::clipboard()->mimeData(mode));
}

// The clipboard that a paste key takes from, as Qt's text edits choose it: Ctrl+Shift+Insert
// takes the selection where the platform has one (X11).
QClipboard::Mode PasteKeyMode(const QKeyEvent* key) {
    const bool selectionKey =
        key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selectionKey && QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                             : QClipboard::Clipboard;
}

// A middle click pastes the selection where the platform has one.
bool PastesSelection(const QEvent* event) {
    // The cast is unchecked: callers pass mouse events only.
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
}

class PasteGuard : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops the event before the field sees it; false lets it through unchanged.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            return key->matches(QKeySequence::Paste) && ClipboardEmpty(PasteKeyMode(key));
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return PastesSelection(event) && ClipboardEmpty(QClipboard::Selection);
        // Qt's drag-enter and drag-move events derive from QDropEvent, so one cast serves all
        // three.
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return !CarriesData(static_cast<QDropEvent*>(event)->mimeData());
        default:
            return false;
        }
    }
};

} // namespace

void GuardPaste(QWidget* field) {
    // As a child of the field, the guard is deleted along with it.
    auto* guard = new PasteGuard(field);
    field->installEventFilter(guard);
    // A field that is no scroll area, such as a line edit, gives null here and needs only the
    // first filter.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(field))
        area->viewport()->installEventFilter(guard);
}

} // namespace ui::qt
