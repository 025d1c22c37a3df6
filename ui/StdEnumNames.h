#pragma once
// The names under which stored forms write the standard controls' enumeration values.

#include "ui/ComboBox.h"
#include "ui/EnumNames.h"
#include "ui/Memo.h"
#include "ui/TrackBar.h"

namespace ui {

UI_ENUM_NAMES(TComboBoxStyle, "csDropDown", "csDropDownList");
UI_ENUM_NAMES(TScrollStyle, "ssNone", "ssHorizontal", "ssVertical", "ssBoth");
UI_ENUM_NAMES(TTrackBarOrientation, "trHorizontal", "trVertical");
UI_ENUM_NAMES(TTickMark, "tmBottomRight", "tmTopLeft", "tmBoth");

} // namespace ui
