#pragma once
// A menu entry's shortcut as the keyboard gives it: the key and the modifiers held. The layer
// writes shortcuts as text ("Ctrl+S", "Shift+F3"), which Windows' menus only show; the backend
// presses them itself.

#include <cstdint>
#include <optional>
#include <string>

namespace ui::win32 {

struct ShortcutKey {
    uint16_t Key = 0; // a virtual-key code
    bool Ctrl = false, Shift = false, Alt = false;
    bool operator==(const ShortcutKey&) const = default;
};

// The key of a shortcut's text: modifiers (Ctrl, Shift, Alt) joined by '+' before a letter, a digit
// or F1 to F24; nothing for text of any other form.
std::optional<ShortcutKey> ParseShortcut(const std::string& text);
// The key of a key-down message with the modifiers held now.
ShortcutKey PressedKey(uint16_t virtualKey);

} // namespace ui::win32
