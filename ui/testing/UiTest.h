#pragma once
// Test support: drives the real widgets through Qt's test input functions, waits for
// conditions, reads back what is on screen, and answers message boxes. Tests above the
// layer use it without seeing Qt.

#include "ui/core/Application.h"
#include "ui/core/Control.h"
#include "ui/graphics/Bitmap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class TComboBox;
class TCustomForm;
class TWinControl;
} // namespace ui

namespace ui::testing {

void ProcessEvents();
// Handles events until condition holds or timeoutMs passes; returns the condition.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
// Shows the form and waits until its window is exposed.
void ShowAndWait(TCustomForm* form);
// Gives the shown form's window a new outer size as the window system does when the user
// drags its border, and waits until the form has heard of it.
void ResizeWindow(TCustomForm* form, int width, int height);
// Whether the form's window is on the screen: the window system's expose has been handled,
// and with it the window's first paint.
bool Exposed(TCustomForm* form);

// Mouse input at p in the control's client coordinates, sent to the window beneath it.
void Click(TControl* control, TPoint p);
void Click(TControl* control); // at its centre
void DoubleClick(TControl* control, TPoint p);
void MoveMouse(TControl* control, TPoint p);
// Moves the pointer to the point of the screen, onto whatever window is there (or none).
void MovePointerTo(TPoint screen);
// A key press and release on the control's window (Qt key codes are not exposed: names
// such as "Return", "Right", "PgUp", "Home", "A").
void PressKey(TWinControl* control, const std::string& key);
// A key press and release through the window system on the form's window, as from the
// keyboard: the form's focused control gets it after the form's own shortcuts and filters.
void PressKeyInWindow(TCustomForm* form, const std::string& key);
void TypeText(TWinControl* control, const std::string& text);
// The user's choice of the entry at index in a list box: the list opened with Alt+Down, the
// entry made current in it and taken with Enter.
void ChooseItem(TComboBox* combo, int index);
// The same choice with the mouse: a click on the box, which takes the focus and opens the list,
// and a click on the entry.
void PickItem(TComboBox* combo, int index);
// What the window system does when the user clicks a window (under a window manager, that makes
// it the active window) and when the user clicks its close box.
void ActivateWindow(TCustomForm* form);
void CloseWindow(TCustomForm* form);
// Moves the form's window so that its outer frame's top-left corner is at the point of the
// screen, as the window system does when the user drags it, and waits until the form has heard.
void MoveWindow(TCustomForm* form, TPoint to);
// The last screen that the test programs have: one at ratio 1 beside the others, where a test
// puts windows out of the way of others (in screen coordinates).
TRect SpareScreen();

// What the window of the control shows now, as Qt paints it.
std::unique_ptr<TBitmap> Grab(TWinControl* control);
TColor PixelAt(const TBitmap& bitmap, int x, int y);
// The pixel at p (the control's client coordinates) as the screen shows it now: read back from
// what the window last put on screen, without painting anything again.
TColor PixelOnScreen(TControl* control, TPoint p);

// The captions of the menu bar's visible entries, and of the visible entries of its
// visible menu at index.
std::vector<std::string> MenuBarCaptions(TCustomForm* form);
std::vector<std::string> MenuCaptions(TCustomForm* form, int index);
// Triggers the menu bar entry path[0] > path[1] > ... as the user would pick it.
void TriggerMenu(TCustomForm* form, const std::vector<std::string>& path);

// Records every message box and answers it with Answer (IDOK by default).
class TMessageBoxRecorder {
public:
    struct Box {
        std::string Text;
        std::string Caption;
        int Flags;
    };
    TMessageBoxRecorder();
    ~TMessageBoxRecorder();
    std::vector<Box> Boxes;
    int Answer = IDOK;
};

} // namespace ui::testing
