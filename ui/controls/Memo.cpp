/*
 * Joins a multi-line text control to its platform window. What the user types arrives through the
 * callback and is stored with SetText; options and text are pushed whenever a window exists, and
 * ApplyHandle pushes them all to a new one.
 */
#include "ui/controls/Memo.h"

#include "ui/controls/MemoStrings.h"

#include <utility>

namespace ui {

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), FLines(std::make_unique<TMemoStrings>(*this)) {
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
}

TMemo::~TMemo() = default;

TStrings* TMemo::Lines() const {
    return FLines.get();
}

std::unique_ptr<TNativeWindow> TMemo::CreateWindowHandle(TNativeWindow* parent) {
    return FWindow.Keep(
        ControlsBackend().NewMemo(*Peer(), parent, [this](const std::string& text) { SetText(text); }));
}

void TMemo::ApplyHandle() {
    TWinControl::ApplyHandle();
    ApplyOptions();
    TextChanged();
    // Comes after the options and the text, because the position refers to text already laid out.
    // The exchange empties the kept value, so it is used for one window only.
    if (FKeptScroll)
        Window()->SetScrollPosition(*std::exchange(FKeptScroll, std::nullopt));
}

void TMemo::WindowGoing() {
    FKeptScroll = Window()->ScrollPosition();
}

void TMemo::TextChanged() {
    if (HandleAllocated())
        Window()->ShowText(Text());
}

void TMemo::SetScrollBars(TScrollStyle value) {
    if (!StoreChanged(FScrollBars, value))
        return;
    ApplyOptions();
}

void TMemo::SetWordWrap(bool value) {
    if (!StoreChanged(FWordWrap, value))
        return;
    ApplyOptions();
}

void TMemo::SetReadOnly(bool value) {
    if (!StoreChanged(FReadOnly, value))
        return;
    ApplyOptions();
}

void TMemo::ApplyOptions() {
    if (HandleAllocated())
        Window()->SetOptions({HasVerticalBar(FScrollBars), HasHorizontalBar(FScrollBars), FWordWrap},
                             FReadOnly);
}

} // namespace ui
