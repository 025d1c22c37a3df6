#pragma once
// What the standard controls ask of the platform: a window of the platform's own kind for each,
// which shows what the control holds (each control pushes it with its Apply functions) and tells
// back only what the user did, through the callbacks the control gives when it asks for the
// window, under the backend's guard. A backend implements this, and ui::Start installs it.

#include "ui/core/NativeWindow.h"
#include "ui/graphics/Colors.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class TAccessiblePeer;
struct TRichDocument;
class TWindowPeer;

// The scroll bars of a text box, and whether its long lines wrap.
struct TTextBoxOptions {
    bool VerticalBar = false;
    bool HorizontalBar = false;
    bool WordWrap = true;
};

// A push button.
class TButtonWindow : public virtual TNativeWindow {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // A default button is pressed by Enter and a cancel button by Escape anywhere in its window,
    // unless the control with the focus uses the key itself.
    virtual void SetRoles(bool isDefault, bool isCancel) = 0;
};

// A list box with an edit field, or a drop-down list without one.
class TComboBoxWindow : public virtual TNativeWindow {
public:
    virtual void SetEditable(bool editable) = 0;
    virtual int EntryCount() const = 0;
    virtual void InsertEntry(int index, const std::string& text) = 0;
    virtual void RemoveEntry(int index) = 0;
    virtual void ReplaceEntry(int index, const std::string& text) = 0;
    virtual void ClearEntries() = 0;
    // Shows the entry at index (-1: none) and, in an edit field, the text.
    virtual void ShowSelection(int index, const std::string& text) = 0;
    // Opens the list, as the user does.
    virtual void OpenList() = 0;
};
struct TComboBoxEvents {
    // The user chose the entry at index, or edited the text in the field (the cursor stays where
    // the user left it, whatever the control selects).
    std::function<void(int index)> Chose;
    std::function<void(const std::string& text)> Edited;
};

// A box of plain text.
class TMemoWindow : public virtual TNativeWindow {
public:
    virtual void ShowText(const std::string& text) = 0;
    virtual void SetOptions(const TTextBoxOptions& options, bool readOnly) = 0;
    // How far down the text is scrolled, so that a window made anew shows it where it was.
    virtual int ScrollPosition() const = 0;
    virtual void SetScrollPosition(int position) = 0;
};

// A read-only box of rich text, in the box's colours and font where the document names none.
class TRichEditWindow : public virtual TNativeWindow {
public:
    virtual void ShowDocument(const TRichDocument& document, const TFont& font, TColorScheme scheme) = 0;
    virtual void SetOptions(const TTextBoxOptions& options) = 0;
    virtual void SetColors(TColor background, TColor text) = 0;
};

// A frame with a caption on its top line, and the radio buttons of a radio group inside one.
class TGroupBoxWindow : public virtual TNativeWindow {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // The background that the platform fills before it paints the box, and the colour of the
    // caption and of the buttons' texts.
    virtual void SetColors(TColor background, TColor text) = 0;
    // The radio buttons, made anew (those before go once the events being handled are done: a
    // handler of their click may be what changed them), placed, and the one checked (-1: none),
    // which also takes the focus given to the box (the first where none is).
    virtual void SetButtons(const std::vector<std::string>& captions) = 0;
    virtual void PlaceButton(int index, const TRect& bounds) = 0;
    virtual void CheckButton(int index) = 0;
};

// A track bar: a slider between two ends, with tick marks.
enum class TTrackBarOrientation { trHorizontal, trVertical };
enum class TTickMark { tmBottomRight, tmTopLeft, tmBoth };
struct TTrackBarLook {
    TTrackBarOrientation Orientation = TTrackBarOrientation::trHorizontal;
    int LineSize = 1;
    int PageSize = 2;
    int Frequency = 1;
    TTickMark TickMarks = TTickMark::tmBottomRight;
};
class TTrackBarWindow : public virtual TNativeWindow {
public:
    virtual void SetLook(const TTrackBarLook& look) = 0;
    // The ends and the position, which the window does not report back as the user's.
    virtual void SetRange(int min, int max, int position) = 0;
};

// A status bar: its panels side by side, the last one taking what is left, or one simple text.
enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };
struct TStatusPanelLook {
    std::string Text;
    int Width = 50;
    TStatusPanelBevel Bevel = TStatusPanelBevel::pbLowered;
};
class TStatusBarWindow : public virtual TNativeWindow {
public:
    virtual void SetPanels(const std::vector<TStatusPanelLook>& panels) = 0;
    // The simple text over the panels, or none.
    virtual void SetSimpleText(const std::optional<std::string>& text) = 0;
};

class TControlsBackend {
public:
    // Each window in the client window of parent, reporting to peer; a window that speaks for its
    // control to assistive technology (a group box, a slider) asks accessible.
    virtual std::unique_ptr<TButtonWindow> NewButton(TWindowPeer& peer, TNativeWindow* parent,
                                                     std::function<void()> clicked) = 0;
    virtual std::unique_ptr<TComboBoxWindow> NewComboBox(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                         TNativeWindow* parent, TComboBoxEvents events) = 0;
    virtual std::unique_ptr<TMemoWindow> NewMemo(TWindowPeer& peer, TNativeWindow* parent,
                                                 std::function<void(const std::string& text)> edited) = 0;
    virtual std::unique_ptr<TRichEditWindow> NewRichEdit(TWindowPeer& peer, TNativeWindow* parent) = 0;
    virtual std::unique_ptr<TGroupBoxWindow> NewGroupBox(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                         TNativeWindow* parent,
                                                         std::function<void(int index)> buttonClicked) = 0;
    virtual std::unique_ptr<TTrackBarWindow> NewTrackBar(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                         TNativeWindow* parent,
                                                         std::function<void(int position)> moved) = 0;
    virtual std::unique_ptr<TStatusBarWindow> NewStatusBar(TWindowPeer& peer, TNativeWindow* parent) = 0;

protected:
    ~TControlsBackend() = default;
};

// The backend that ui::Start installed; throws EInvalidOperation before then.
TControlsBackend& ControlsBackend();
void InstallControlsBackend(TControlsBackend* backend);

} // namespace ui
