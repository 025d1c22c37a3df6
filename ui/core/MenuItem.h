#pragma once
// One entry of a menu: a caption with an optional accelerator (&), a tick, a click
// handler, and sub-entries.

#include "ui/core/Component.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

class TMenu;

// What happened to an entry of a menu's tree: it was inserted under its parent, removed from
// the parent it had, or its caption, tick, enabled or visible state or its list of
// sub-entries changed.
enum class TMenuChange { Inserted, Removed, Changed };

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    // Destroys the sub-entries too.
    ~TMenuItem() override;
    UI_CLASS(TMenuItem, TComponent)

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& v);
    bool Checked() const { return FChecked; }
    void SetChecked(bool v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    // The key that picks the entry from anywhere in its window, as the desktop writes it
    // ("Ctrl+S"); none when empty.
    const std::string& ShortCut() const { return FShortCut; }
    void SetShortCut(const std::string& v);

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const;
    int IndexOf(const TMenuItem* item) const;
    // The first entry captioned exactly caption, or nullptr.
    TMenuItem* Find(const std::string& caption) const;
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
    void Add(TMenuItem* item) { Insert(Count(), item); }
    // Inserts at index (0 to Count); the item leaves any other parent first.
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    // Destroys the entry at index.
    void Delete(int index);
    // The menu whose tree holds this entry, or nullptr.
    TMenu* GetParentMenu() const;

    // Fires OnClick.
    virtual void Click();
    TNotifyEvent OnClick;

    void SetParentComponent(TComponent* parent) override;

private:
    friend class TMenu;
    // Tells the menu whose tree holds this entry.
    void Notify(TMenuChange change, TMenuItem* item);
    void Renumber(size_t from);
    void IndexCaption(TMenuItem* item);
    void UnindexCaption(TMenuItem* item);

    std::string FCaption;
    std::string FShortCut;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TMenuItem* FParent = nullptr;
    int FIndex = -1;        // in the parent's entries
    TMenu* FMenu = nullptr; // set on a menu's root entry only
    std::vector<TMenuItem*> FItems;
    // The entries by caption, so that a group of thousands of entries finds one, and gives
    // its index, without walking them all.
    std::unordered_map<std::string, std::vector<TMenuItem*>> FByCaption;
};

// A tree of entries under an invisible root. Whoever shows the menu hears of every change
// through OnChange, entry by entry.
class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    UI_CLASS(TMenu, TComponent)

    TMenuItem* Items() const { return FItems; }

    // Layer internals: called on every change in the tree, with the entry it concerns.
    std::function<void(TMenuChange change, TMenuItem* item)> OnChange;

private:
    TMenuItem* FItems;
};

// The menu bar of a form.
class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
    UI_CLASS(TMainMenu, TMenu)
};

} // namespace ui
