#pragma once
// How the controls reach assistive technology through Qt. A window that speaks for its control
// gets the layer's interface, which asks the control's accessible peer; a native widget whose
// own interface knows it better (a button, a list) keeps it, and is only given the control's
// name and description. Graphic controls become children of their parent's interface, with
// interfaces of their own that live as long as they do. Nothing is done while no assistive
// technology listens, besides remembering who speaks for whom.

#include "ui/base/Accessibility.h"
#include "ui/qt/WidgetTies.h"

#include <functional>
#include <string>

class QWidget;
class QAccessibleEvent;

namespace ui {
class TAccessiblePeer;
}

namespace ui::qt {

// The window speaks for the control through the layer's interface.
void SpeakFor(QWidget* window, TAccessiblePeer* peer, TAccessiblePart part = TAccessiblePart::Whole);
bool SpeaksFor(const QWidget* window);
// For a window that keeps its toolkit interface: the name and description it gives.
void ApplyAccessibleText(QWidget* window, const std::string& name, const std::string& description);

// Tell assistive technology that the control of the window, or the graphic control, changed.
void Announce(QWidget* window, TAccessibleChange change);
void Announce(TAccessiblePeer& graphic, TAccessibleChange change);
// The name of one of the control's items changed.
void AnnounceItem(TAccessiblePeer& graphic, int index);
// A graphic control that goes takes its interface along.
void ForgetGraphic(TAccessiblePeer& graphic);

// Hears every change the layer announces, whether assistive technology listens or not: the
// tests' ear, since Qt's own switch stays off where no bridge is (nullptr: none).
using TAccessibleListener = std::function<void(QAccessibleEvent& event)>;
void SetAccessibleListener(TAccessibleListener listener);

} // namespace ui::qt
