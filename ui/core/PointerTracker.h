#pragma once
// Which control the pointer is over, windowed or graphic, across every window of the
// program, and which control holds the mouse while a button is down. The backend reports
// what the pointer does to each window's control, which hit-tests its graphic children and
// tells the tracker; the tracker sends the enter and leave notifications.
//
// The pointer:
//
//   state    | event                                        | next     | messages
//   ---------+----------------------------------------------+----------+------------------------------
//   Nowhere  | over control C                               | Over C   | CM_MOUSEENTER to C
//   Over A   | over A                                       | Over A   | none
//   Over A   | over control B, in any window                | Over B   | CM_MOUSELEAVE to A, then
//            |                                              |          | CM_MOUSEENTER to B
//   Over A   | leaves the window of A (A's own window, or   | Nowhere  | CM_MOUSELEAVE to A
//            | the window that paints A, a graphic control) |          |
//   Over A   | leaves another window (reported late, after  | Over A   | none
//            | the pointer came to A)                       |          |
//   Over A   | A is destroyed                               | Nowhere  | none
//
// Each control passes CM_MOUSEENTER and CM_MOUSELEAVE on to its parent (see TControl), so a
// form hears of every control inside it. A message handler may destroy either control; the
// tracker then sends nothing more to it.
//
// The capture, apart from the pointer's state:
//
//   state        | event                                    | next         | mouse messages
//   -------------+------------------------------------------+--------------+---------------------------
//   Free         | left button pressed on C                 | Captured: C  | the press to C
//   Captured: C  | pointer moves, right button released     | Captured: C  | to C, wherever they happen
//   Captured: C  | left button released                     | Free         | the release to C
//   Captured: C  | C is destroyed                           | Free         | none to C

#include "ui/base/Ref.h"

namespace ui {

class TControl;
class TWinControl;

class TPointerTracker {
public:
    // The control under the pointer, or nullptr.
    TControl* Control() const { return FControl.Get(); }
    // The pointer is over the control; a change sends CM_MOUSELEAVE to the old control,
    // then CM_MOUSEENTER to the new one.
    void MovedOver(TControl* control);
    // The pointer has left the window of the windowed control.
    void LeftWindow(const TWinControl* window);

    // The control that gets the mouse while the left button is held, or nullptr.
    TControl* Capture() const { return FCapture.Get(); }
    void SetCapture(TControl* control);
    void ReleaseCapture() { FCapture = nullptr; }

private:
    TRef<TControl> FControl;
    TRef<TControl> FCapture;
};

} // namespace ui
