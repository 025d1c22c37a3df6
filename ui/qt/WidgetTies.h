#pragma once
// What ties a widget of the backend to the layer: the peer of the control whose window it is, and
// the accessible peer that it speaks for, with the part of the control it stands for. Kept in a
// table of the backend's own, keyed by the widget: looked up on every focus change and each time
// assistive technology or an announcement asks after a widget, where a Qt property would be
// looked up by name. A widget's ties go when it is destroyed.

#include <QObject>

namespace ui {
class TAccessiblePeer;
class TWindowPeer;
} // namespace ui

namespace ui::qt {

// Which node of the tree a control's window is.
enum class TAccessiblePart {
    Whole,  // the control and its children
    Frame,  // a form's outer window: the control without its children, which hang under...
    Client, // ...its client area, an unnamed node of their own
};

struct WidgetTies {
    TWindowPeer* Window = nullptr;
    TAccessiblePeer* Accessible = nullptr;
    TAccessiblePart Part = TAccessiblePart::Whole;
};

// The widget's ties, made empty when it has none yet.
WidgetTies& TiesOf(QObject* widget);
// The widget's ties, or nullptr where it has none.
const WidgetTies* FindTies(const QObject* widget);

} // namespace ui::qt
