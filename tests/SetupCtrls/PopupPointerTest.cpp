// The popup's states as the user drives them: the pointer moved by the window system's own
// cursor from the circle onto the photograph, onto the popup and out again, clicks on the
// circle and on the popup's buttons, and the menu entry. Each walk checks after every step the
// state of the highlight (and of its neighbour in the menu), its tick and the popup's caption.

#include "BoardStage.h"
#include "SetupCtrls/BoardView/PopupForm.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

namespace {

// The rows of the highlight's state table; Invalid is a combination the table does not have.
enum class State { Idle, OpenByHover, Held, Pinned, Invalid };

const char* NameOf(State state) {
    switch (state) {
    case State::Idle:
        return "Idle";
    case State::OpenByHover:
        return "Open by hover";
    case State::Held:
        return "Held by the pointer";
    case State::Pinned:
        return "Pinned";
    case State::Invalid:
        break;
    }
    return "invalid";
}

bool Shown(const TBoardHighlight* h) {
    return h->Popup() && h->Popup()->Visible();
}

State StateOf(const TBoardHighlight* h) {
    const bool closeOnLeave = h->Popup() && h->Popup()->CloseOnLeave;
    if (!h->Hovered() && !Shown(h) && !closeOnLeave)
        return State::Idle;
    if (!h->Hovered() || !Shown(h))
        return State::Invalid;
    if (!h->Pinned())
        return closeOnLeave ? State::Invalid : State::OpenByHover;
    return closeOnLeave ? State::Held : State::Pinned;
}

enum class Action {
    OntoCircle,     // the pointer onto Alpha's circle
    OffCircle,      // onto the photograph, away from every circle
    OntoPopup,      // onto the panel in Alpha's popup
    OntoPopupsMemo, // on within the popup, onto its memo
    OffPopup,       // out of the popup onto the photograph
    ClickCircle,    // a click on Alpha's circle, where the pointer is
    ClickDone,      // the pointer onto Alpha's Done button, and a click
    ClickNext,      // the pointer onto Alpha's Next button, and a click
    ChooseEntry,    // Alpha's entry in the menu
};

struct Step {
    Action Do;
    State Alpha;
    State Beta = State::Idle;
};

struct Walk {
    const char* Name;
    std::vector<Step> Steps;
};

// Two highlights with panels on the board, Alpha and then Beta in the "&Settings" group. Their
// popups open to the right of the form, one above the other, so that no window covers another.
class TPopupStage {
public:
    TPopupStage() {
        Alpha = AddWithPanel("Alpha", "&Alpha", Bounds(20, 20, 65, 65), {450, 0});
        Beta = AddWithPanel("Beta", "&Beta", Bounds(150, 20, 65, 65), {450, 300});
        Stage.Show();
        uit::MoveMouse(Stage.Board, Photograph);
    }

    void Do(Action action) {
        switch (action) {
        case Action::OntoCircle:
            return uit::MoveMouse(Alpha, {32, 32});
        case Action::OffCircle:
        case Action::OffPopup:
            return uit::MoveMouse(Stage.Board, Photograph);
        case Action::OntoPopup:
            return uit::MoveMouse(Alpha->RadioPanel(), {100, 50});
        case Action::OntoPopupsMemo:
            return uit::MoveMouse(Alpha->Popup()->StatusMemo, {20, 20});
        case Action::ClickCircle:
            return uit::Click(Alpha, {32, 32});
        case Action::ClickDone:
            return MoveAndClick(Alpha->Popup()->DoneButton);
        case Action::ClickNext:
            return MoveAndClick(Alpha->Popup()->NextButton);
        case Action::ChooseEntry:
            return uit::TriggerMenu(Stage.Form.get(), {"&Settings", "&Alpha"});
        }
    }

    TBoardStage Stage;
    TBoardHighlight* Alpha;
    TBoardHighlight* Beta;

private:
    // On the photograph, outside both circles.
    static constexpr TPoint Photograph{260, 160};

    TBoardHighlight* AddWithPanel(const std::string& name, const std::string& title, TRect bounds,
                                  TPoint panelAt) {
        auto* panel = new TRadioPanel(Stage.Form.get());
        panel->SetParent(Stage.Form.get());
        panel->SetVisible(false);
        panel->SetBounds(panelAt.X, panelAt.Y, 217, 113);
        auto* highlight = Stage.Add(name, title, bounds, THighlightType::htSettings, true);
        highlight->SetRadioPanel(panel);
        return highlight;
    }

    static void MoveAndClick(TControl* control) {
        const TPoint centre{control->Width() / 2, control->Height() / 2};
        uit::MoveMouse(control, centre);
        uit::Click(control, centre);
    }
};

// The tick is on exactly while the popup is pinned, whether by a click or held by the pointer;
// an open popup carries the highlight's caption.
void ExpectState(TPopupStage& s, TBoardHighlight* h, State expected, const std::string& where) {
    EXPECT_STREQ(NameOf(StateOf(h)), NameOf(expected)) << where << ": " << h->Name();
    const bool ticked = expected == State::Held || expected == State::Pinned;
    EXPECT_EQ(s.Stage.Entry("&Settings", h->Title())->Checked(), ticked) << where << ": " << h->Name();
    if (Shown(h)) {
        EXPECT_EQ(h->Popup()->Caption(), h->CaptionText()) << where;
    }
}

} // namespace

TEST(PopupPointer, ThePopupFollowsThePointerClicksAndTheMenuAsItsStateTableSays) {
    using enum Action;
    using enum State;
    const Walk walks[] = {
        {"hovered, left, hovered again",
         {{OntoCircle, OpenByHover}, {OffCircle, Idle}, {OntoCircle, OpenByHover}, {OffCircle, Idle}}},
        {"from the circle onto the popup, around in it, and out",
         {{OntoCircle, OpenByHover}, {OntoPopup, Held}, {OntoPopupsMemo, Held}, {OffPopup, Idle}}},
        {"held, then Done", {{OntoCircle, OpenByHover}, {OntoPopup, Held}, {ClickDone, Idle}}},
        {"held, then the ticked entry", {{OntoCircle, OpenByHover}, {OntoPopup, Held}, {ChooseEntry, Idle}}},
        {"pinned by a click stays through every move until Done",
         {{OntoCircle, OpenByHover},
          {ClickCircle, Pinned},
          {OffCircle, Pinned},
          {OntoCircle, Pinned},
          {OntoPopup, Pinned},
          {OffPopup, Pinned},
          {ClickDone, Idle}}},
        {"pinned by a click, closed by the ticked entry",
         {{OntoCircle, OpenByHover}, {ClickCircle, Pinned}, {OffCircle, Pinned}, {ChooseEntry, Idle}}},
        {"the entry opens and pins, and closes again",
         {{ChooseEntry, Pinned}, {OffCircle, Pinned}, {ChooseEntry, Idle}}},
        {"closed by Done and hovered again: open by hover, not pinned",
         {{ChooseEntry, Pinned}, {ClickDone, Idle}, {OntoCircle, OpenByHover}, {OffCircle, Idle}}},
        {"Next closes it and pins the neighbour",
         {{OntoCircle, OpenByHover}, {ClickCircle, Pinned}, {ClickNext, Idle, Pinned}}},
        {"Next from the held popup",
         {{OntoCircle, OpenByHover}, {OntoPopup, Held}, {ClickNext, Idle, Pinned}}},
    };
    for (const Walk& walk : walks) {
        TPopupStage s;
        for (size_t i = 0; i < walk.Steps.size(); ++i) {
            const Step& step = walk.Steps[i];
            s.Do(step.Do);
            const std::string where = std::string(walk.Name) + ", step " + std::to_string(i + 1);
            ExpectState(s, s.Alpha, step.Alpha, where);
            ExpectState(s, s.Beta, step.Beta, where);
        }
    }
}
