/*
 * Mirrors a menu tree in a system menu and turns picked numbers and pressed shortcuts back into
 * clicks on its entries. Show builds everything anew and Follow applies single changes; both rely
 * on Add, which makes an item and then those below it. FEntries leads from an entry to its number
 * and menus, FById from the number back to the entry, and the two are filled and emptied together.
 * An entry has a place in them only while it has an item, so hidden entries answer neither a
 * number nor a shortcut.
 */
#include "ui/win32/MenuBar.h"

#include "ui/core/MenuItem.h"
#include "ui/win32/WideText.h"

namespace ui::win32 {

namespace {

// The place of the entry's item in its menu.
UINT PlaceOf(HMENU menu, UINT id) {
    // A number not found gives the count, a position that no item has, so removing there does
    // nothing.
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID;
        if (GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) && info.wID == id)
            return static_cast<UINT>(i);
    }
    return static_cast<UINT>(count);
}

// The shortcut stands after a tab, where the system's menus align it.
std::wstring ItemText(const TMenuItem& item) {
    return ToWide(item.ShortCut().empty() ? item.Caption() : item.Caption() + "\t" + item.ShortCut());
}

} // namespace

MenuBar::MenuBar() : FBar(CreateMenu()) {}

MenuBar::~MenuBar() {
    DestroyMenu(FBar); // with the drop-down menus in it
}

void MenuBar::Show(TMenu* menu) {
    // DeleteMenu also destroys the item's drop-down menu, so the handles kept in FEntries are dead
    // afterwards and are cleared. FNextId goes on counting: a late command with an old number
    // finds no entry.
    while (GetMenuItemCount(FBar) > 0)
        DeleteMenu(FBar, 0, MF_BYPOSITION);
    FEntries.clear();
    FById.clear();
    // The root has no entry itself; its children are the items of the bar.
    FRoot = menu ? menu->Items() : nullptr;
    if (!FRoot)
        return;
    for (int i = 0; i < FRoot->Count(); ++i)
        Add(FRoot->Items(i));
}

void MenuBar::Follow(TMenuChange change, TMenuItem* item) {
    switch (change) {
    case TMenuChange::Inserted:
        Add(item);
        break;
    case TMenuChange::Removed:
        Drop(item);
        break;
    case TMenuChange::Changed:
        Change(item);
        break;
    }
}

// The click may change the menu, even remove the entry: nothing of it is touched afterwards.
bool MenuBar::Command(UINT id) {
    const auto it = FById.find(id);
    if (it == FById.end())
        return false;
    it->second->Click();
    return true;
}

// Where two entries share a shortcut, the order of the hash map decides which is found, and if
// that one is disabled the search ends with false. It returns right after the click, because a
// click may change the map being walked.
bool MenuBar::PressShortcut(const ShortcutKey& key) {
    for (const auto& [id, item] : FById) {
        if (item->ShortCut().empty() || ParseShortcut(item->ShortCut()) != key)
            continue;
        if (!item->Enabled())
            return false;
        item->Click();
        return true;
    }
    return false;
}

void MenuBar::Add(TMenuItem* item) {
    // Sub-entries of a hidden entry are left out with it; they come in when it is shown, as Change
    // then calls Add on it.
    if (!item->Visible() || !ParentPresent(item) || Present(item))
        return;
    Entry& entry = FEntries[item];
    entry.Id = FNextId++;
    // Recorded before the recursion, as the sub-entries are added only if their parent is present.
    FById[entry.Id] = item;
    Apply(*item, entry, true);
    for (int i = 0; i < item->Count(); ++i)
        Add(item->Items(i));
}

// A removed entry has left its parent already: its item is found by its number.
void MenuBar::Drop(const TMenuItem* item) {
    const auto it = FEntries.find(item);
    if (it == FEntries.end())
        return;
    // The sub-entries go first, while the drop-down menu that holds their items still exists.
    for (int i = 0; i < item->Count(); ++i)
        Drop(item->Items(i));
    // RemoveMenu only detaches the drop-down menu, which is therefore destroyed separately.
    RemoveMenu(it->second.Container, PlaceOf(it->second.Container, it->second.Id), MF_BYPOSITION);
    if (it->second.Popup)
        DestroyMenu(it->second.Popup);
    FById.erase(it->second.Id);
    FEntries.erase(it);
}

void MenuBar::Change(TMenuItem* item) {
    if (Present(item) && !item->Visible())
        Drop(item);
    else if (!Present(item))
        Add(item);
    else
        Apply(*item, FEntries[item], false);
}

// A drop-down menu that lost its last entry goes, so the entry is picked itself.
void MenuBar::Apply(const TMenuItem& item, Entry& entry, bool insert) {
    // Count includes hidden sub-entries, so an entry whose sub-entries are all hidden keeps its
    // drop-down menu. Clearing Popup makes the hSubMenu below take it off the item.
    if (item.Count() == 0 && entry.Popup) {
        DestroyMenu(entry.Popup);
        entry.Popup = nullptr;
    }
    std::wstring text = ItemText(item);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    const bool separator = item.Caption() == "-";
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | (separator ? 0 : MIIM_STRING);
    info.fType = separator ? MFT_SEPARATOR : MFT_STRING;
    info.fState =
        (item.Checked() ? MFS_CHECKED : MFS_UNCHECKED) | (item.Enabled() ? MFS_ENABLED : MFS_DISABLED);
    info.wID = entry.Id;
    info.hSubMenu = entry.Popup;
    info.dwTypeData = text.data();
    const HMENU container = ContainerOf(&item);
    entry.Container = container;
    if (insert)
        InsertMenuItemW(container, PositionOf(&item), TRUE, &info);
    else
        SetMenuItemInfoW(container, PositionOf(&item), TRUE, &info);
}

// The root is tested first because it never has an entry.
bool MenuBar::ParentPresent(const TMenuItem* item) const {
    return item->Parent() == FRoot || Present(item->Parent());
}

HMENU MenuBar::ContainerOf(const TMenuItem* item) {
    const TMenuItem* parent = item->Parent();
    if (parent == FRoot)
        return FBar;
    // The parent must be present already, or this lookup would create an empty entry for it.
    Entry& entry = FEntries[parent];
    if (!entry.Popup) {
        entry.Popup = CreatePopupMenu();
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_SUBMENU;
        info.hSubMenu = entry.Popup;
        // The parent's item was made without a drop-down menu, so it is given one now; the mask
        // leaves its caption and state alone. The recursion ends at the bar.
        SetMenuItemInfoW(ContainerOf(parent), PositionOf(parent), TRUE, &info);
    }
    return entry.Popup;
}

// Counts only earlier siblings that are present: with A shown, B hidden and C wanted, C gets
// position 1. The entry itself is not counted, so the result serves both for inserting and for
// updating.
UINT MenuBar::PositionOf(const TMenuItem* item) const {
    const TMenuItem* parent = item->Parent();
    UINT position = 0;
    for (int i = 0; i < parent->Count() && parent->Items(i) != item; ++i)
        if (Present(parent->Items(i)))
            ++position;
    return position;
}

} // namespace ui::win32
