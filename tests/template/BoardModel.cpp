#include "BoardModel.h"

namespace boardmodel {

using enum TJumperState;

TOption OptionAt(int index) {
    return static_cast<TOption>((index % OptionCount + OptionCount) % OptionCount);
}

const char* NameOf(TOption option) {
    switch (option) {
    case TOption::DacRange:
        return "DAC range";
    case TOption::Mode:
        return "mode";
    case TOption::ADRange:
        return "A/D range";
    }
    return "?";
}

bool IsSelector(TStop stop) {
    return stop == TStop::Selector0 || stop == TStop::Selector1;
}

const char* NameOf(TStop stop) {
    switch (stop) {
    case TStop::Selector0:
        return "selector";
    case TStop::Selector1:
        return "second selector";
    case TStop::Previous:
        return "Previous";
    case TStop::Next:
        return "Next";
    case TStop::Done:
        return "Done";
    case TStop::Memo:
        return "memo";
    }
    return "?";
}

int JumperCount(TOption option) {
    return option == TOption::Mode ? 2 : 4;
}

std::string NameOf(TJumperId jumper) {
    static const char* const dac[] = {"DAC A 0-5V", "DAC A 0-10V", "DAC B 0-5V", "DAC B 0-10V"};
    static const char* const mode[] = {"SeDiff1", "SeDiff2"};
    static const char* const ad[] = {"U0", "U1", "A0", "A1"};
    switch (jumper.Option) {
    case TOption::DacRange:
        return dac[jumper.Index];
    case TOption::Mode:
        return mode[jumper.Index];
    case TOption::ADRange:
        return ad[jumper.Index];
    }
    return "?";
}

int TBoardModel::SelectorCount(TOption option) {
    return option == TOption::DacRange ? 2 : 1;
}

int TBoardModel::ItemCount(TOption option) {
    return option == TOption::ADRange ? 4 : 2;
}

std::vector<TStop> TBoardModel::Stops(TOption option) {
    std::vector<TStop> stops{TStop::Selector0};
    if (SelectorCount(option) == 2)
        stops.push_back(TStop::Selector1);
    stops.insert(stops.end(), {TStop::Previous, TStop::Next, TStop::Done, TStop::Memo});
    return stops;
}

int TBoardModel::ItemOfJumpers(const TOptionsState& options, TOption option, int selector) {
    switch (option) {
    case TOption::DacRange: {
        const auto& closed = options.DacClosed[static_cast<size_t>(selector)];
        return closed[0] == closed[1] ? -1 : closed[0] ? 0 : 1;
    }
    case TOption::Mode:
        return options.Mode[0] != options.Mode[1] ? -1 : options.Mode[0] == jsRight ? 1 : 0;
    case TOption::ADRange: {
        const auto& ad = options.AD;
        if (ad[0] != ad[1] || ad[2] != ad[3])
            return -1;
        return (ad[2] == jsLeft ? 1 : 0) + (ad[0] == jsLeft ? 2 : 0);
    }
    }
    return -1;
}

// The pointer ------------------------------------------------------------------------------

// Leaving a circle or a popup happens before entering what the pointer moved onto. A move
// within one popup, from one of its controls to another, leaves the popup's rectangle nowhere.
void TBoardModel::MovePointer(TSpot to) {
    const TSpot from = FPointer;
    FPointer = to;
    if (from == to)
        return;
    if (from.Kind == TSpot::TKind::Circle) {
        Leave(from.Option, to == TSpot{TSpot::TKind::Popup, from.Option});
    } else if (from.Kind == TSpot::TKind::Popup) {
        TPopupState& popup = State(from.Option).Popup;
        if (popup.CloseOnLeave)
            ClosePopup(from.Option);
    }
    if (to.Kind == TSpot::TKind::Circle)
        Enter(to.Option);
}

void TBoardModel::ClickCircle(TOption option) {
    MovePointer({TSpot::TKind::Circle, option});
    Pin(option);
}

// The highlight ---------------------------------------------------------------------------

void TBoardModel::Enter(TOption option) {
    THighlightState& h = State(option);
    if (h.Hovered)
        return;
    h.Hovered = true;
    ShowPopup(option);
}

// Leaving does not unlight a circle whose popup stays open; going from the circle onto its own
// popup holds the popup until the pointer leaves that.
void TBoardModel::Leave(TOption option, bool ontoOwnPopup) {
    THighlightState& h = State(option);
    if (!h.Hovered || !h.Popup.Built || h.Popup.Pinned)
        return;
    if (ontoOwnPopup) {
        h.Popup.CloseOnLeave = true;
        Pin(option);
    } else {
        ClosePopup(option);
    }
}

// A popup shown again is as the user left it; the first time, it focuses its panel, which
// enters the panel, and then the panel's selector.
void TBoardModel::ShowPopup(TOption option) {
    TPopupState& popup = State(option).Popup;
    if (popup.Built) {
        if (!popup.Visible)
            popup.Pinned = false;
        popup.Visible = true;
        return;
    }
    popup.Built = true;
    popup.Visible = true;
    popup.Pinned = false;
    PanelEnter(option);
    popup.Focus = TStop::Selector0;
}

// Pinning ticks the entry, also of a popup that is not shown.
void TBoardModel::Pin(TOption option) {
    THighlightState& h = State(option);
    if (!h.Popup.Built)
        return;
    h.Popup.Pinned = true;
    h.Ticked = true;
}

void TBoardModel::ClosePopup(TOption option) {
    THighlightState& h = State(option);
    h.Ticked = false;
    h.Popup.CloseOnLeave = false;
    h.Hovered = false;
    h.Popup.Visible = false;
}

// A ticked entry closes the popup; otherwise the entry, and Previous and Next on their
// neighbour, act as the pointer entering the circle, a click and the pointer leaving it.
void TBoardModel::MenuItemClick(TOption option, bool fromEntry) {
    THighlightState& h = State(option);
    if (fromEntry && h.Ticked) {
        if (h.Popup.Built)
            ClosePopup(option);
        return;
    }
    Enter(option);
    Pin(option);
    Leave(option, false);
}

void TBoardModel::ChooseMenuEntry(TOption option) {
    MenuItemClick(option, true);
}

// The focus entering a selector from outside the panel (a button, the memo) enters the panel.
void TBoardModel::FocusTo(TOption option, TStop stop) {
    TPopupState& popup = State(option).Popup;
    const bool entersPanel = IsSelector(stop) && !(popup.Focus && IsSelector(*popup.Focus));
    popup.Focus = stop;
    if (entersPanel)
        PanelEnter(option);
}

// The popup's controls ----------------------------------------------------------------------

void TBoardModel::ClickButton(TOption option, TStop button) {
    MovePointer({TSpot::TKind::Popup, option});
    FocusTo(option, button);
    if (button == TStop::Done) {
        ClosePopup(option);
        return;
    }
    const TOption target = OptionAt(static_cast<int>(option) + (button == TStop::Next ? 1 : -1));
    ClosePopup(option);
    MenuItemClick(target, false);
}

void TBoardModel::ClickJumper(TJumperId jumper) {
    MovePointer({TSpot::TKind::Popup, jumper.Option});
    JumperClicked(jumper);
}

void TBoardModel::PickItem(TOption option, int selector, int item) {
    MovePointer({TSpot::TKind::Popup, option});
    FocusTo(option, selector == 0 ? TStop::Selector0 : TStop::Selector1);
    if (option == TOption::DacRange)
        FOptions.DacBox[static_cast<size_t>(selector)] = item;
    else if (option == TOption::Mode)
        FOptions.ModeBox = item;
    else
        FOptions.ADBox = item;
    SelectorChange(option, selector);
}

void TBoardModel::PressTab(TOption option, bool forward) {
    const std::vector<TStop> stops = Stops(option);
    const TPopupState& popup = State(option).Popup;
    size_t at = 0;
    while (at < stops.size() && popup.Focus && stops[at] != *popup.Focus)
        ++at;
    const size_t n = stops.size();
    FocusTo(option, stops[(at + (forward ? 1 : n - 1)) % n]);
}

// Esc presses Done, wherever the focus is in the popup.
void TBoardModel::PressEscape(TOption option) {
    ClosePopup(option);
}

void TBoardModel::PressArrow(TOption option, int step) {
    const int selector = State(option).Popup.Focus == TStop::Selector1 ? 1 : 0;
    int& item = option == TOption::DacRange ? FOptions.DacBox[static_cast<size_t>(selector)]
                : option == TOption::Mode   ? FOptions.ModeBox
                                            : FOptions.ADBox;
    const int next = item < 0 ? 0 : item + step;
    if (next < 0 || next >= ItemCount(option) || next == item)
        return;
    item = next;
    SelectorChange(option, selector);
}

void TBoardModel::CloseBox(TOption option) {
    ClosePopup(option);
}

// The option logic --------------------------------------------------------------------------

void TBoardModel::PanelEnter(TOption option) {
    switch (option) {
    case TOption::DacRange:
        FOptions.DacBox = {0, 0};
        FInStep[Index(option)] = FInStep[Index(option) + OptionCount] = false;
        break;
    case TOption::Mode:
        FOptions.ModeBox = 0;
        FInStep[Index(option)] = false;
        break;
    case TOption::ADRange:
        FOptions.ADBox = 0;
        ADBoxChange();
        break;
    }
}

void TBoardModel::SelectorChange(TOption option, int selector) {
    switch (option) {
    case TOption::DacRange:
        return DacBoxChange(selector);
    case TOption::Mode:
        return ModeBoxChange();
    case TOption::ADRange:
        return ADBoxChange();
    }
}

// The 0-5 V jumper is closed exactly when item 0 is selected, the 0-10 V one otherwise.
void TBoardModel::DacBoxChange(int converter) {
    const auto c = static_cast<size_t>(converter);
    FOptions.DacClosed[c] = {FOptions.DacBox[c] == 0, FOptions.DacBox[c] != 0};
    FInStep[Index(TOption::DacRange) + converter * OptionCount] = true;
}

void TBoardModel::ModeBoxChange() {
    const TJumperState state = FOptions.ModeBox == 0 ? jsLeft : jsRight;
    FOptions.Mode = {state, state};
    FInStep[Index(TOption::Mode)] = true;
}

// No item: item 0. The value-2 bit puts the U pair on UNIP, the value-1 bit the A pair on GNLO.
void TBoardModel::ADBoxChange() {
    if (FOptions.ADBox < 0)
        FOptions.ADBox = 0;
    const TJumperState u = FOptions.ADBox & 2 ? jsLeft : jsRight;
    const TJumperState a = FOptions.ADBox & 1 ? jsLeft : jsRight;
    FOptions.AD = {u, u, a, a};
    FInStep[Index(TOption::ADRange)] = true;
}

// A jumper moves its own cap, then the form's handler runs.
void TBoardModel::JumperClicked(TJumperId jumper) {
    const auto flip = [](TJumperState s) {
        return s == jsLeft ? jsRight : jsLeft;
    };
    switch (jumper.Option) {
    case TOption::DacRange: {
        // The clicked jumper toggles itself; its Tag (0 for 0-5 V, 1 for 0-10 V) then selects
        // the item, and the item sets both jumpers, overruling the toggle.
        const int converter = jumper.Index / 2, tag = jumper.Index % 2;
        auto& closed = FOptions.DacClosed[static_cast<size_t>(converter)];
        closed[static_cast<size_t>(tag)] = !closed[static_cast<size_t>(tag)];
        FOptions.DacBox[static_cast<size_t>(converter)] = tag;
        DacBoxChange(converter);
        break;
    }
    case TOption::Mode: {
        auto& clicked = FOptions.Mode[static_cast<size_t>(jumper.Index)];
        clicked = flip(clicked);
        FOptions.ModeBox = clicked == jsRight ? 1 : 0;
        ModeBoxChange();
        break;
    }
    case TOption::ADRange: {
        // The pair mirrors the clicked jumper; both first jumpers on their left side move the
        // pair that was not clicked back to the right; the first jumpers then select the item.
        auto& ad = FOptions.AD;
        const size_t pair = jumper.Index < 2 ? 0 : 2, other = 2 - pair;
        ad[static_cast<size_t>(jumper.Index)] = flip(ad[static_cast<size_t>(jumper.Index)]);
        ad[pair] = ad[pair + 1] = ad[static_cast<size_t>(jumper.Index)];
        if (ad[0] == jsLeft && ad[2] == jsLeft)
            ad[other] = ad[other + 1] = jsRight;
        FOptions.ADBox = (ad[2] == jsLeft ? 1 : 0) + (ad[0] == jsLeft ? 2 : 0);
        FInStep[Index(TOption::ADRange)] = true;
        break;
    }
    }
}

} // namespace boardmodel
