/*
 * Turns shortcut text into a key with modifier flags, and a pressed key into the same form, so the
 * two can be compared with ==.
 */
#include "ui/win32/ShortcutKey.h"

#include "ui/win32/WinApi.h"

#include <cctype>

namespace ui::win32 {

namespace {

std::optional<uint16_t> KeyOfName(const std::string& name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(name[0])));
    if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
        const std::string number = name.substr(1);
        // A leading zero is refused, so "F0" and "F05" name no key; at most two digits are left
        // for stoi, which cannot overflow.
        if (number.find_first_not_of("0123456789") != std::string::npos || number[0] == '0')
            return std::nullopt;
        const int n = std::stoi(number);
        // "F12" gives VK_F1 + 11; "F25" falls through to nothing.
        if (n >= 1 && n <= 24)
            return static_cast<uint16_t>(VK_F1 + n - 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<ShortcutKey> ParseShortcut(const std::string& text) {
    ShortcutKey shortcut;
    size_t start = 0;
    for (size_t plus; (plus = text.find('+', start)) != std::string::npos; start = plus + 1) {
        const std::string modifier = text.substr(start, plus - start);
        // Modifier names match by exact case, though the key's letter does not. "Ctrl++" fails
        // here on an empty modifier, "Ctrl+" later on an empty key.
        if (modifier == "Ctrl")
            shortcut.Ctrl = true;
        else if (modifier == "Shift")
            shortcut.Shift = true;
        else if (modifier == "Alt")
            shortcut.Alt = true;
        else
            return std::nullopt;
    }
    const std::optional<uint16_t> key = KeyOfName(text.substr(start));
    if (!key)
        return std::nullopt;
    shortcut.Key = *key;
    return shortcut;
}

ShortcutKey PressedKey(uint16_t virtualKey) {
    // The high bit of GetKeyState says the key is down; the low bit is only its toggle state.
    const auto held = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    return {virtualKey, held(VK_CONTROL), held(VK_SHIFT), held(VK_MENU)};
}

} // namespace ui::win32
