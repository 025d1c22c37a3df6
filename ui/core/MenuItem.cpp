/*
 * Keeps a tree of menu entries and reports its changes to the menu at the top. An entry stores its
 * own index and a parent finds its entries by caption, so Insert, Remove and SetCaption must keep
 * FItems, FIndex and FByCaption in step. A change climbs from the entry to the root, whose FMenu
 * leads to OnChange; a tree that belongs to no menu changes silently.
 */
#include "ui/core/MenuItem.h"

#include "ui/base/Exception.h"

#include <algorithm>

namespace ui {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    // From the back, so that Remove erases the last element and has nothing to renumber.
    while (!FItems.empty())
        delete FItems.back(); // removes itself from FItems
    if (FParent)
        FParent->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("Menu index out of range (" + std::to_string(index) + ")");
    return FItems[static_cast<size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    return item && item->FParent == this ? item->FIndex : -1;
}

// The first of the entries with that caption is the one at the lowest index.
TMenuItem* TMenuItem::Find(const std::string& caption) const {
    const auto it = FByCaption.find(caption);
    if (it == FByCaption.end())
        return nullptr;
    // The list is in the order of indexing, not of the menu: when a second "Open" is inserted at
    // 0, it stands last here but has the lowest index. UnindexCaption drops a list that becomes
    // empty, so there is an element to return.
    return *std::ranges::min_element(it->second, {}, &TMenuItem::FIndex);
}

void TMenuItem::Renumber(size_t from) {
    for (size_t i = from; i < FItems.size(); ++i)
        FItems[i]->FIndex = static_cast<int>(i);
}

void TMenuItem::IndexCaption(TMenuItem* item) {
    FByCaption[item->FCaption].push_back(item);
}

void TMenuItem::UnindexCaption(TMenuItem* item) {
    const auto it = FByCaption.find(item->FCaption);
    std::erase(it->second, item);
    if (it->second.empty())
        FByCaption.erase(it);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item || item == this)
        throw EInvalidOperation("Menu inserted twice or into itself");
    if (index < 0 || index > Count())
        throw EListError("Menu index out of range (" + std::to_string(index) + ")");
    if (item->FParent) {
        item->FParent->Remove(item);
        // Leaving this same parent shortens the list: moving entry 0 of three to index 3 leaves
        // two entries, so 3 becomes 2, the end.
        index = std::min(index, Count());
    }
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    Renumber(static_cast<size_t>(index));
    IndexCaption(item);
    Notify(TMenuChange::Inserted, item);
}

void TMenuItem::Remove(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0)
        return;
    UnindexCaption(item);
    FItems.erase(FItems.begin() + index);
    Renumber(static_cast<size_t>(index));
    item->FParent = nullptr;
    item->FIndex = -1;
    // The item has no parent any more, so the news must start from this entry to reach the menu.
    Notify(TMenuChange::Removed, item);
    Notify(TMenuChange::Changed, this);
}

void TMenuItem::Delete(int index) {
    delete Items(index);
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    while (root->FParent)
        root = root->FParent;
    return root->FMenu;
}

void TMenuItem::Notify(TMenuChange change, TMenuItem* item) {
    if (TMenu* menu = GetParentMenu(); menu && menu->OnChange)
        menu->OnChange(change, item);
}

void TMenuItem::SetCaption(const std::string& v) {
    if (v == FCaption)
        return;
    // UnindexCaption looks the item up by its present caption, so it must run before FCaption
    // changes.
    if (FParent)
        FParent->UnindexCaption(this);
    FCaption = v;
    if (FParent)
        FParent->IndexCaption(this);
    Notify(TMenuChange::Changed, this);
}
void TMenuItem::SetShortCut(const std::string& v) {
    if (StoreChanged(FShortCut, v))
        Notify(TMenuChange::Changed, this);
}
void TMenuItem::SetChecked(bool v) {
    if (StoreChanged(FChecked, v))
        Notify(TMenuChange::Changed, this);
}
void TMenuItem::SetEnabled(bool v) {
    if (StoreChanged(FEnabled, v))
        Notify(TMenuChange::Changed, this);
}
void TMenuItem::SetVisible(bool v) {
    if (StoreChanged(FVisible, v))
        Notify(TMenuChange::Changed, this);
}

void TMenuItem::Click() {
    if (OnClick)
        OnClick(this);
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(nullptr)) {
    FItems->FMenu = this;
}

TMenu::~TMenu() {
    // Deleting the root removes its entries one by one, and each removal would otherwise call the
    // handler while the menu is being destroyed.
    OnChange = nullptr;
    delete FItems;
}

} // namespace ui
