#include "ui/core/MenuItem.h"

#include "ui/base/Exception.h"

#include <algorithm>

namespace ui {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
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
    const auto it = std::ranges::find(FItems, item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TMenuItem* TMenuItem::Find(const std::string& caption) const {
    const auto it = std::ranges::find(FItems, caption, &TMenuItem::Caption);
    return it == FItems.end() ? nullptr : *it;
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item || item == this)
        throw EInvalidOperation("Menu inserted twice or into itself");
    if (index < 0 || index > Count())
        throw EListError("Menu index out of range (" + std::to_string(index) + ")");
    if (item->FParent) {
        item->FParent->Remove(item);
        index = std::min(index, Count());
    }
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    Notify(TMenuChange::Inserted, item);
}

void TMenuItem::Remove(TMenuItem* item) {
    const auto it = std::ranges::find(FItems, item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    item->FParent = nullptr;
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
    if (StoreChanged(FCaption, v))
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
    OnChange = nullptr;
    delete FItems;
}

} // namespace ui
