#pragma once
// What a user of Settings' board view should see, worked out step by step from what the user
// does: which popups are open, pinned and lit, the menu's ticks, and each option's selectors and
// jumpers. Written from how the board view is meant to behave (the highlight's states, the menu
// and the walk, the option logic), not from its code, so that a test can hold the real form
// against it after every step.

#include "SetupCtrls/Options/OptionTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace boardmodel {

using setupctrls::TJumperState;

// The three options in the order of their menu entries, which Previous and Next walk.
enum class TOption { DacRange, Mode, ADRange };
constexpr int OptionCount = 3;
TOption OptionAt(int index);
const char* NameOf(TOption option);

// The controls of a popup that take the focus, in its tab order: the panel's selectors (the DAC
// range has two), then Previous, Next, Done, and the memo.
enum class TStop { Selector0, Selector1, Previous, Next, Done, Memo };
bool IsSelector(TStop stop);
const char* NameOf(TStop stop);

// Where the pointer is: away from every circle and popup, on a circle, or on a popup.
struct TSpot {
    enum class TKind { Away, Circle, Popup } Kind = TKind::Away;
    TOption Option = TOption::DacRange;
    bool operator==(const TSpot&) const = default;
};

// A drawn jumper of an option: DAC A's 0-5 V and 0-10 V jumpers, then DAC B's; the two mode
// jumpers; the A/D jumpers U0, U1, A0, A1.
struct TJumperId {
    TOption Option;
    int Index;
};
int JumperCount(TOption option);
std::string NameOf(TJumperId jumper);

struct TPopupState {
    bool Built = false;
    bool Visible = false;
    bool Pinned = false;
    bool CloseOnLeave = false;
    // The control that has, or last had, the focus in the popup.
    std::optional<TStop> Focus;
};

struct THighlightState {
    bool Hovered = false;
    bool Ticked = false;
    TPopupState Popup;
};

// Each option's selectors (-1: no item) and jumpers.
struct TOptionsState {
    std::array<int, 2> DacBox{-1, -1}; // DAC A, DAC B
    // Per converter, whether its 0-5 V and its 0-10 V jumper are closed.
    std::array<std::array<bool, 2>, 2> DacClosed{{{true, false}, {true, false}}};
    int ModeBox = -1;
    std::array<TJumperState, 2> Mode{TJumperState::jsLeft, TJumperState::jsLeft};
    int ADBox = -1;
    // U0, U1, A0, A1.
    std::array<TJumperState, 4> AD{TJumperState::jsRight, TJumperState::jsRight, TJumperState::jsRight,
                                   TJumperState::jsRight};
    bool operator==(const TOptionsState&) const = default;
};

class TBoardModel {
public:
    const THighlightState& Highlight(TOption option) const { return FHighlights[Index(option)]; }
    const TOptionsState& Options() const { return FOptions; }
    TSpot Pointer() const { return FPointer; }
    // Whether the selector and the jumpers it stands for agree: from the option's first change
    // or click on, until focus entering the panel shows item 0 while the jumpers stay (the DAC
    // range and the mode; the A/D range sets its jumpers then too).
    bool InStep(TOption option, int selector) const {
        return FInStep[Index(option) + selector * OptionCount];
    }
    // The selectors of an option, and the items each offers.
    static int SelectorCount(TOption option);
    static int ItemCount(TOption option);
    // The tab stops of an option's popup, in tab order.
    static std::vector<TStop> Stops(TOption option);
    // The option's selector item that its jumpers stand for, where one item matches them;
    // -1 where the jumpers stand for none (both DAC jumpers of a converter closed, say).
    static int ItemOfJumpers(const TOptionsState& options, TOption option, int selector);

    // What the user does.
    void MovePointer(TSpot to);
    void ClickCircle(TOption option);
    void ClickJumper(TJumperId jumper);
    // A click on Previous, Next or Done.
    void ClickButton(TOption option, TStop button);
    // Picking an item in the list with the mouse.
    void PickItem(TOption option, int selector, int item);
    void PressTab(TOption option, bool forward);
    void PressEscape(TOption option);
    // Down (+1) or Up (-1) in the focused selector.
    void PressArrow(TOption option, int step);
    void ChooseMenuEntry(TOption option);
    void CloseBox(TOption option);

private:
    static int Index(TOption option) { return static_cast<int>(option); }
    THighlightState& State(TOption option) { return FHighlights[Index(option)]; }

    // The highlight's reactions.
    void Enter(TOption option);
    void Leave(TOption option, bool ontoOwnPopup);
    void ShowPopup(TOption option);
    void Pin(TOption option);
    void ClosePopup(TOption option);
    void MenuItemClick(TOption option, bool fromEntry);
    void FocusTo(TOption option, TStop stop);

    // The option logic.
    void PanelEnter(TOption option);
    void SelectorChange(TOption option, int selector);
    void DacBoxChange(int converter);
    void ModeBoxChange();
    void ADBoxChange();
    void JumperClicked(TJumperId jumper);

    std::array<THighlightState, OptionCount> FHighlights;
    TOptionsState FOptions;
    TSpot FPointer;
    // Indexed by option, and for DAC B past the three options.
    std::array<bool, 2 * OptionCount> FInStep{};
};

} // namespace boardmodel
