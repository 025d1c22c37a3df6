#pragma once
// A form's Qt menu bar, kept in step with its menu tree change by change: an entry that is
// inserted, removed or changed touches only its own action, so a menu that is open stays as
// it is, and a handler may change the very menu it was picked from (an action that goes is
// deleted only once the event that picked it is done).

#include <unordered_map>

class QAction;
class QMenuBar;
class QWidget;

namespace ui {
class TMenu;
class TMenuItem;
enum class TMenuChange;
} // namespace ui

namespace ui::qt {

class MenuBarMirror {
public:
    // Puts a menu bar, hidden until it has a menu to show, at the top of the window's layout.
    explicit MenuBarMirror(QWidget* window);
    ~MenuBarMirror();
    MenuBarMirror(const MenuBarMirror&) = delete;
    MenuBarMirror& operator=(const MenuBarMirror&) = delete;

    // Shows the menu's tree, or hides the bar for nullptr.
    void Show(TMenu* menu);
    // Follows one change of the tree shown.
    void Follow(TMenuChange change, TMenuItem* item);
    // The height that the bar takes from the window, 0 while hidden.
    int Height() const;

private:
    // Makes the actions of the entry and its sub-entries, each at its place.
    void Add(TMenuItem* item);
    // Removes the actions of the entry and its sub-entries.
    void Drop(const TMenuItem* item);
    // The bar for the entries of the root, else the parent's menu, made when first needed.
    QWidget* ContainerFor(const TMenuItem* parent);
    QAction* ActionOf(const TMenuItem* item) const;
    static void Apply(const TMenuItem& item, QAction* action);
    static void Discard(QAction* action);

    QMenuBar* FBar;
    const TMenuItem* FRoot = nullptr;
    std::unordered_map<const TMenuItem*, QAction*> FActions;
};

} // namespace ui::qt
