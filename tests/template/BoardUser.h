#pragma once
// A user of Settings' board view: steps as data, which a test draws at random, replays on a
// fresh form and shortens; each step done on the real main form through the window system's
// input (the pointer, clicks, keys, the menu, the close box), and done on the model too.

#include "BoardModel.h"

#include <array>
#include <random>
#include <string>
#include <vector>

namespace cardtemplate {
class TMainForm;
}

namespace boardmodel {

struct TStep {
    enum class TKind {
        PointerOntoCircle,
        PointerOntoPopup,
        PointerAway,
        ClickCircle,
        ClickJumper, // Param: the jumper's index
        ClickButton, // Param: the TStop of Previous, Next or Done
        PickItem,    // Param: selector * 10 + item
        PressTab,    // Param: 1 forward, 0 backward
        PressEscape,
        PressArrow, // Param: +1 Down, -1 Up
        ChooseEntry,
        CloseBox
    } Kind;
    TOption Option = TOption::DacRange;
    int Param = 0;
};
std::string Describe(const TStep& step);

class TBoardUser {
public:
    explicit TBoardUser(cardtemplate::TMainForm& form) : FForm(form) {}

    // Whether the step can be done now: what it acts on is on the screen, and no other window
    // covers the place it points at.
    bool CanDo(const TStep& step, const TBoardModel& model) const;
    // Does the step on the form, and on the model.
    void Do(const TStep& step, TBoardModel& model);
    // A step that can be done now, drawn at random.
    TStep Draw(std::mt19937& random, const TBoardModel& model) const;
    // Where the form differs from the model, one line each; empty when it shows what the model
    // says.
    std::vector<std::string> Differences(const TBoardModel& model) const;

private:
    void DoOnForm(const TStep& step);
    void DoOnModel(const TStep& step, TBoardModel& model) const;
    // Drags each popup that has come up for the first time to a place of its own, away from
    // the main form and the other popups.
    void PutNewPopupsAside();

    cardtemplate::TMainForm& FForm;
    std::array<bool, OptionCount> FAside{};
};

} // namespace boardmodel
