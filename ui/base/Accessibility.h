#pragma once
// What a control says of itself to assistive technology (a screen reader, a magnifier): what it
// is, its states, what can be done with it and, for a control that sets a quantity, its value.
// The controls describe themselves in these terms; the backend turns them into the toolkit's.

#include "ui/base/Types.h"

#include <string>

namespace ui {

enum class TAccessibleRole {
    arWindow,   // a program's main window
    arDialog,   // a secondary window
    arClient,   // the area of a window that holds its controls
    arPane,     // a plain container
    arGrouping, // a container with a caption that names what it holds
    arLabel,
    arImage,
    arButton,
    arComboBox,
    arSlider,
    arText,
    arStatusBar,
    arList,
    arListItem
};

enum class TAccessibleStateKind {
    asFocusable,
    asFocused,
    asCheckable,
    asChecked,
    asPressed,
    asExpandable,
    asExpanded,
    asHasPopup,
    asReadOnly,
    asInvisible,
    asDisabled
};
using TAccessibleStates = TSet<TAccessibleStateKind>;

// The quantity a control sets, in the units the user reads it in.
struct TAccessibleValue {
    double Current = 0;
    double Minimum = 0;
    double Maximum = 0;
    double Step = 0;
};

// What a control tells assistive technology has changed about it.
enum class TAccessibleChange { acName, acDescription, acState, acValue, acShown, acHidden, acFocus };

// A part of a control that is not a control of its own (a row of a drawn table).
struct TAccessibleItem {
    TAccessibleRole Role = TAccessibleRole::arListItem;
    std::string Name;
    TRect Bounds; // in the control's client coordinates
};

// Takes the accelerator marks out of a caption ("E&xit" reads "Exit", "&&" reads "&") and the
// blanks from its ends: what a caption says when it is heard.
std::string SpokenCaption(const std::string& caption);

} // namespace ui
