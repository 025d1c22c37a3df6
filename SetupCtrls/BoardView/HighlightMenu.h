#pragma once
// How highlights sit in the main menu: a top-level group per highlight type ("&Settings",
// "&Calibration", "&Options", in that order and before "&Help"), and in it one entry per
// title. Groups are found by their caption, entries by theirs, both compared exactly.

#include "SetupCtrls/BoardView/HighlightType.h"
#include "ui/core/MenuItem.h"

#include <string>

namespace setupctrls {

namespace highlightmenu {

// "&Settings", "&Calibration" or "&Options".
const char* GroupCaption(THighlightType type);
// The stem of the group's component name: "Settings", "Calibration" or "Options".
const char* GroupName(THighlightType type);

// The entry captioned title in the first top-level group captioned caption that has one, or
// nullptr.
ui::TMenuItem* FindEntry(const ui::TMainMenu& menu, const std::string& caption, const std::string& title);
// Where a new group of that type goes among the first count top-level entries: before the
// first of the groups that follow it and "&Help", else at the end.
int GroupInsertionIndex(const ui::TMainMenu& menu, THighlightType type, int count);

// Enters title in its type's group, making the group where the menu has none yet, unless the
// group has an entry of that title already. The entry is named after name stem (unnamed when it
// is empty), owned by the menu's owner, and calls onClick. A highlight without a title makes
// only the group.
void AddEntry(ui::TMainMenu& menu, THighlightType type, const std::string& title, const std::string& name,
              ui::TNotifyEvent onClick);

// stem followed by the smallest number from 1 up that no component of owner is named yet
// (compared without regard to case).
std::string UniqueName(const ui::TComponent* owner, const std::string& stem);

} // namespace highlightmenu

} // namespace setupctrls
