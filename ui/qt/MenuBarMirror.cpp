/*
 * Keeps one Qt action for each menu entry, with a submenu on the action once the entry has
 * sub-entries. Show rebuilds all actions for a tree; after that Follow adds, drops or updates
 * single entries, finding their actions by the entry's address. Picks go the other way, from the
 * action's signal to the entry's Click.
 */
#include "ui/qt/MenuBarMirror.h"

#include "ui/core/MenuItem.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/QtConvert.h"

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace ui::qt {

MenuBarMirror::MenuBarMirror(QWidget* window) : FBar(new QMenuBar(window)) {
    FBar->hide();
    // The window must have its layout by now.
    window->layout()->setMenuBar(FBar);
}

MenuBarMirror::~MenuBarMirror() {
    delete FBar;
}

void MenuBarMirror::Show(TMenu* menu) {
    for (const auto& entry : FActions)
        Discard(entry.second);
    FActions.clear();
    // ContainerFor compares parents with the root, so it is set before the first Add.
    FRoot = menu ? menu->Items() : nullptr;
    FBar->setVisible(FRoot != nullptr);
    if (!FRoot)
        return;
    for (int i = 0; i < FRoot->Count(); ++i)
        Add(FRoot->Items(i));
}

void MenuBarMirror::Follow(TMenuChange change, TMenuItem* item) {
    switch (change) {
    case TMenuChange::Inserted:
        Add(item);
        break;
    case TMenuChange::Removed:
        Drop(item);
        break;
    case TMenuChange::Changed:
        if (QAction* action = ActionOf(item))
            Apply(*item, action);
        break;
    }
}

int MenuBarMirror::Height() const {
    // Asks whether the bar would show along with its window, so the height is right even while the
    // window itself is hidden.
    return FBar->isVisibleTo(FBar->parentWidget()) ? FBar->sizeHint().height() : 0;
}

void MenuBarMirror::Add(TMenuItem* item) {
    auto* action = new QAction(FBar);
    FActions[item] = action;
    Apply(*item, action);
    QObject::connect(action, &QAction::triggered, FBar, [action, guard = TRef<TMenuItem>(item)] {
        Guarded([&] {
            if (guard)
                guard->Click();
            // Qt ticks a checkable action when it is picked; the tick is the entry's to set.
            if (guard)
                action->setChecked(guard->Checked());
        });
    });
    const TMenuItem* parent = item->Parent();
    // Inserted at index 1 of 3, an entry goes before the action of entry 2. While Show builds the
    // tree, the next entry has no action yet, so the null makes Qt append.
    const int next = parent->IndexOf(item) + 1;
    QAction* before = next < parent->Count() ? ActionOf(parent->Items(next)) : nullptr;
    ContainerFor(parent)->insertAction(before, action);
    // Sub-entries come last because ContainerFor looks up this entry's action, which must be in
    // the map and in place.
    for (int i = 0; i < item->Count(); ++i)
        Add(item->Items(i));
}

void MenuBarMirror::Drop(const TMenuItem* item) {
    // Walks the entry's own children, so the entry must still be alive and still hold them.
    for (int i = 0; i < item->Count(); ++i)
        Drop(item->Items(i));
    const auto it = FActions.find(item);
    if (it == FActions.end())
        return;
    Discard(it->second);
    FActions.erase(it);
}

QWidget* MenuBarMirror::ContainerFor(const TMenuItem* parent) {
    if (parent == FRoot)
        return FBar;
    QAction* action = ActionOf(parent);
    if (!action->menu()) {
        auto* menu = new QMenu(action->text(), FBar);
        action->setMenu(menu);
    }
    return action->menu();
}

QAction* MenuBarMirror::ActionOf(const TMenuItem* item) const {
    const auto it = FActions.find(item);
    return it == FActions.end() ? nullptr : it->second;
}

// An entry without sub-entries is picked itself, so a menu that lost its last entry goes.
void MenuBarMirror::Apply(const TMenuItem& item, QAction* action) {
    const QString caption = ToQString(item.Caption());
    action->setText(caption);
    action->setSeparator(item.Caption() == "-");
    action->setShortcut(QKeySequence(ToQString(item.ShortCut()), QKeySequence::PortableText));
    action->setEnabled(item.Enabled());
    action->setVisible(item.Visible());
    action->setCheckable(item.Checked());
    action->setChecked(item.Checked());
    if (QMenu* menu = action->menu()) {
        menu->setTitle(caption);
        if (item.Count() == 0) {
            // Detached at once, so that an entry added before the deferred deletion gets a new
            // menu from ContainerFor.
            action->setMenu(nullptr);
            menu->deleteLater();
        }
    }
}

// The action may be the one whose pick is being handled now, so it goes later.
void MenuBarMirror::Discard(QAction* action) {
    // Taken off its widgets now, the entry disappears at once although the action lives on until
    // the event loop deletes it.
    for (QObject* user : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(user))
            widget->removeAction(action);
    // The submenu is a child of the bar, not of the action, so it would outlive the action.
    if (QMenu* menu = action->menu())
        menu->deleteLater();
    action->deleteLater();
}

} // namespace ui::qt
