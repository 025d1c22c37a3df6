/*
 * Enters highlights into the main menu. AddEntry drives the rest: it takes the type's caption from
 * one constant table, looks for that group in the bar, makes and places it if missing, then adds
 * an entry unless the group has that title already. Nothing is remembered here between calls; the
 * menu itself records what was entered.
 */
#include "SetupCtrls/BoardView/HighlightMenu.h"

#include "SetupCtrls/BoardView/HighlightType.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace setupctrls::highlightmenu {

namespace {

struct GroupInfo {
    const char* Caption;
    const char* Name;
    // The top-level captions that a new group of this type goes before.
    std::vector<std::string> Before;
};

// The type's value is the row number, so the rows must keep the enum's order and type must be one
// of these three.
const GroupInfo& Info(THighlightType type) {
    static const std::array<GroupInfo, 3> groups{{
        {"&Options", "Options", {"&Help"}},
        {"&Settings", "Settings", {"&Calibration", "&Options", "&Help"}},
        {"&Calibration", "Calibration", {"&Options", "&Help"}},
    }};
    return groups[static_cast<size_t>(type)];
}

} // namespace

const char* GroupCaption(THighlightType type) {
    return Info(type).Caption;
}

const char* GroupName(THighlightType type) {
    return Info(type).Name;
}

ui::TMenuItem* FindEntry(const ui::TMainMenu& menu, const std::string& caption, const std::string& title) {
    const ui::TMenuItem* bar = menu.Items();
    for (int i = 0; i < bar->Count(); ++i)
        if (bar->Items(i)->Caption() == caption)
            if (ui::TMenuItem* entry = bar->Items(i)->Find(title))
                return entry;
    return nullptr;
}

// In a bar of &File, &Options, &Help a new &Settings group stops at &Options and gets index 1.
int GroupInsertionIndex(const ui::TMainMenu& menu, THighlightType type, int count) {
    const auto& before = Info(type).Before;
    for (int i = 0; i < count; ++i)
        if (std::ranges::find(before, menu.Items()->Items(i)->Caption()) != before.end())
            return i;
    return count;
}

// With Settings1 taken, the stem Settings gives Settings2; without an owner no name can clash, so
// number 1 is returned at once.
std::string UniqueName(const ui::TComponent* owner, const std::string& stem) {
    for (int number = 1;; ++number) {
        std::string name = stem + std::to_string(number);
        if (!owner || !owner->FindComponent(name))
            return name;
    }
}

void AddEntry(ui::TMainMenu& menu, THighlightType type, const std::string& title, const std::string& name,
              ui::TNotifyEvent onClick) {
    ui::TMenuItem* bar = menu.Items();
    const int count = bar->Count();
    ui::TComponent* owner = menu.Owner();
    const std::string caption = GroupCaption(type);
    ui::TMenuItem* group = bar->Find(caption);
    if (group && group->Find(title))
        return; // a twin, or another highlight of this title and type, came first
    if (!group) {
        group = new ui::TMenuItem(owner);
        group->SetName(UniqueName(owner, GroupName(type)));
        group->SetCaption(caption);
        bar->Insert(GroupInsertionIndex(menu, type, count), group);
    }
    // Tested only after the group is in the bar, so an untitled highlight still leaves its group
    // there.
    if (title.empty())
        return;
    auto* entry = new ui::TMenuItem(owner);
    // A title without letters gives no name stem; the entry then stays unnamed.
    if (!name.empty())
        entry->SetName(UniqueName(owner, name));
    entry->SetCaption(title);
    entry->OnClick = std::move(onClick);
    group->Add(entry);
}

} // namespace setupctrls::highlightmenu
