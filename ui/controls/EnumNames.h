#pragma once
// The names under which stored forms write the standard controls' enumeration values.

#include "ui/controls/ComboBox.h"
#include "ui/controls/Memo.h"
#include "ui/controls/TrackBar.h"
#include "ui/forms/EnumNames.h"

namespace ui {

UI_ENUM_NAMES(TComboBoxStyle, "csDropDown", "csDropDownList");
UI_ENUM_NAMES(TScrollStyle, "ssNone", "ssHorizontal", "ssVertical", "ssBoth");
UI_ENUM_NAMES(TTrackBarOrientation, "trHorizontal", "trVertical");
UI_ENUM_NAMES(TTickMark, "tmBottomRight", "tmTopLeft", "tmBoth");

} // namespace ui
