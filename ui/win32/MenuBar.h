#pragma once
// A form's menu bar as the system's menu, kept in step with its menu tree change by change: an entry
// that is inserted, removed or changed touches only its own item of the system's menu. An entry that
// is not visible has no item; one with sub-entries has a drop-down menu of its own. Each item has a
// number of its own, which WM_COMMAND brings back when the user picks it.

#include "ui/win32/ShortcutKey.h"
#include "ui/win32/WinApi.h"

#include <unordered_map>

namespace ui {
class TMenu;
class TMenuItem;
enum class TMenuChange;
} // namespace ui

namespace ui::win32 {

class MenuBar {
public:
    MenuBar();
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    HMENU Handle() const { return FBar; }
    // Shows the menu's tree, or nothing for nullptr.
    void Show(TMenu* menu);
    bool Empty() const { return FRoot == nullptr; }
    // Follows one change of the tree shown.
    void Follow(TMenuChange change, TMenuItem* item);
    // The user picked the item of that number: its entry is clicked. False for a number that is no
    // entry's.
    bool Command(UINT id);
    // The user pressed the keys of a shortcut: the entry shown with it is clicked, if it is enabled.
    // False where no entry has it.
    bool PressShortcut(const ShortcutKey& key);

private:
    struct Entry {
        UINT Id = 0;
        HMENU Popup = nullptr;     // the drop-down menu of an entry with sub-entries
        HMENU Container = nullptr; // the menu its item is in: a removed entry has no parent to ask
    };

    // Makes the item of the entry and of its sub-entries, each at its place.
    void Add(TMenuItem* item);
    // Removes the items of the entry and of its sub-entries.
    void Drop(const TMenuItem* item);
    void Change(TMenuItem* item);
    // Gives the item what the entry says: caption, shortcut, tick, enabled, drop-down menu.
    void Apply(const TMenuItem& item, Entry& entry, bool insert);
    bool Present(const TMenuItem* item) const { return FEntries.contains(item); }
    bool ParentPresent(const TMenuItem* item) const;
    // The menu that holds the entry's item: the bar, or the parent's drop-down menu, made when first
    // needed.
    HMENU ContainerOf(const TMenuItem* item);
    // The place of the entry's item among the items of its menu: entries not visible have none.
    UINT PositionOf(const TMenuItem* item) const;

    HMENU FBar;
    const TMenuItem* FRoot = nullptr;
    std::unordered_map<const TMenuItem*, Entry> FEntries;
    std::unordered_map<UINT, TMenuItem*> FById;
    UINT FNextId = 1;
};

} // namespace ui::win32
