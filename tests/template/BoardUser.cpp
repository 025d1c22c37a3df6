/*
 * Turns a step, which is plain data, into real input on the main form and into the matching call
 * on the model, then lists where the two disagree. Draw proposes steps and keeps the first that
 * CanDo accepts; Do acts on the form, moves newly shown popups out of the way and then tells the
 * model; Differences reads the form's controls and compares them with the model. The lookup
 * functions between them map an option, selector, jumper or focus stop to its control on the form.
 * CanDo has to hold before Do is called, because Do relies on its checks without repeating them.
 */
#include "BoardUser.h"

#include "SetupCtrls/BoardView/PopupForm.h"
#include "template/MainForm.h"
#include "ui/core/Screen.h"
#include "ui/testing/UiTest.h"

#include <array>
#include <optional>

namespace boardmodel {

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;
using Kind = TStep::TKind;

namespace {

// Indexed by a PressTab step's Param, 0 for backward and 1 for forward. The same strings go into
// the report and to PressKeyInWindow, so they have to stay key names which that function
// understands.
const char* const KeyNames[] = {"Shift+Tab", "Tab"};

// In the control's own coordinates, which is what MoveMouse, Click and ClientToScreen are given
// here; a control 60 by 41 gives {30, 20}.
TPoint Centre(const TControl& control) {
    return {control.Width() / 2, control.Height() / 2};
}

// Undoes the cast in Draw: a ClickButton step carries the TStop's own value in Param, not a
// position among the three buttons.
TStop ButtonOf(int param) {
    return static_cast<TStop>(param);
}

// The places on the photograph that the pointer goes to when it goes away from every circle:
// well inside the photograph, away from the circles along its upper edge.
constexpr std::array<TPoint, 4> AwayPoints{{{300, 200}, {60, 250}, {540, 250}, {300, 285}}};

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added.
std::string Describe(const TStep& step) {
    const std::string option = NameOf(step.Option);
    switch (step.Kind) {
    case Kind::PointerOntoCircle:
        return "pointer onto the " + option + " circle";
    case Kind::PointerOntoPopup:
        return "pointer onto the " + option + " popup";
    case Kind::PointerAway:
        return "pointer away onto the photograph";
    case Kind::ClickCircle:
        return "click on the " + option + " circle";
    case Kind::ClickJumper:
        return "click on jumper " + NameOf(TJumperId{step.Option, step.Param});
    case Kind::ClickButton:
        return std::string("click on ") + NameOf(ButtonOf(step.Param)) + " of the " + option + " popup";
    // Param packs two numbers: 12 reads as item 2 in the second selector, 2 as item 2 in the
    // first. Items are numbered from 0, as ItemIndex does.
    case Kind::PickItem:
        return "pick item " + std::to_string(step.Param % 10) + " in the " +
               (step.Param / 10 ? "second selector" : "selector") + " of the " + option +
               " popup with the mouse";
    case Kind::PressTab:
        return std::string(KeyNames[step.Param]) + " in the " + option + " popup";
    case Kind::PressEscape:
        return "Esc in the " + option + " popup";
    case Kind::PressArrow:
        return std::string(step.Param > 0 ? "Down" : "Up") + " in the " + option + " popup";
    case Kind::ChooseEntry:
        return "the " + option + " entry of the Settings menu";
    case Kind::CloseBox:
        return "the close box of the " + option + " popup";
    }
    return "?";
}

namespace {

// The popup, the circle, the menu entry and the title are all reached through this highlight, so
// an option added to the model needs its case here first; without one the callers would
// dereference null.
TBoardHighlight* HighlightOf(const cardtemplate::TMainForm& form, TOption option) {
    switch (option) {
    case TOption::DacRange:
        return form.DACRangeHighlight;
    case TOption::Mode:
        return form.SeDiffHighlight;
    case TOption::ADRange:
        return form.UniHighlight;
    }
    return nullptr;
}

// Only the DAC range has two selectors. The other options ignore the number and give their one
// box.
TComboBox* SelectorOf(const cardtemplate::TMainForm& form, TOption option, int selector) {
    switch (option) {
    case TOption::DacRange:
        return selector == 0 ? form.DACRangeBoxA : form.DACRangeBoxB;
    case TOption::Mode:
        return form.SEDiffBox;
    case TOption::ADRange:
        return form.ADRangeBox;
    }
    return nullptr;
}

// The index is not checked against the arrays; Draw keeps it below JumperCount. The order here has
// to match the model's numbering, or a click would land on one jumper while the model moves
// another.
TGraphicControl* JumperOf(const cardtemplate::TMainForm& form, TJumperId jumper) {
    switch (jumper.Option) {
    case TOption::DacRange: {
        // Two jumpers for each DAC, A before B: index 2 is DARangeJumperB5. OptionsOf reads them
        // in the same order into its two-by-two array.
        TTwoJumper* const dac[] = {form.DARangeJumperA5, form.DARangeJumperAA, form.DARangeJumperB5,
                                   form.DARangeJumperBA};
        return dac[jumper.Index];
    }
    case TOption::Mode:
        return jumper.Index == 0 ? form.SeDiff1 : form.SeDiff2;
    case TOption::ADRange: {
        TThreeJumper* const ad[] = {form.ADRangeJumperU0, form.ADRangeJumperU1, form.ADRangeJumperA0,
                                    form.ADRangeJumperA1};
        return ad[jumper.Index];
    }
    }
    return nullptr;
}

// The buttons and the memo are read through the popup, so it must exist by then. Callers make sure
// of that by asking only about a popup that is shown.
TWinControl* StopOf(const cardtemplate::TMainForm& form, TOption option, TStop stop) {
    const TPopupForm* popup = HighlightOf(form, option)->Popup();
    switch (stop) {
    case TStop::Selector0:
        return SelectorOf(form, option, 0);
    case TStop::Selector1:
        return SelectorOf(form, option, 1);
    case TStop::Previous:
        return popup->PreviousButton;
    case TStop::Next:
        return popup->NextButton;
    case TStop::Done:
        return popup->DoneButton;
    case TStop::Memo:
        return popup->StatusMemo;
    }
    return nullptr;
}

// The control a step points at with the mouse, and the point on it; none for a step that does
// not use the mouse on the board view.
struct TTarget {
    // Null means that the step has no fixed place for the mouse.
    TControl* Control = nullptr;
    // In the coordinates of Control, not of the screen.
    TPoint At;
};

// For steps inside a popup this dereferences the popup, so CanDo rejects those whose popup is not
// visible before it asks for a target.
TTarget TargetOf(const cardtemplate::TMainForm& form, const TStep& step) {
    TBoardHighlight* highlight = HighlightOf(form, step.Option);
    switch (step.Kind) {
    case Kind::PointerOntoCircle:
    case Kind::ClickCircle:
        return {highlight, Centre(*highlight)};
    case Kind::PointerOntoPopup:
        return {highlight->Popup()->PopupStatus, Centre(*highlight->Popup()->PopupStatus)};
    case Kind::ClickJumper: {
        TControl* jumper = JumperOf(form, {step.Option, step.Param});
        return {jumper, Centre(*jumper)};
    }
    case Kind::ClickButton: {
        TControl* button = StopOf(form, step.Option, ButtonOf(step.Param));
        return {button, Centre(*button)};
    }
    case Kind::PickItem: {
        TControl* selector = SelectorOf(form, step.Option, step.Param / 10);
        return {selector, Centre(*selector)};
    }
    // Keys, the menu and the close box need no point. PointerAway does use the mouse, but its
    // place depends on which windows are in the way, so AwayPoint finds it separately.
    default:
        return {};
    }
}

// Whether one of the windows on top of the main form (the popups, every other form shown) is at
// the point of the screen, other than the one the point belongs to.
bool CoveredByAnotherWindow(const TCustomForm& main, const TCustomForm* own, TPoint screen) {
    // Stacking order is not looked at: a visible window whose rectangle holds the point counts as
    // covering it, even if it lies underneath. The main form is left out because it is the
    // background to the others, and a null own leaves out nothing more.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        const TCustomForm* other = Screen->Forms(i);
        if (other != &main && other != own && other->Visible() && other->BoundsRect().Contains(screen))
            return true;
    }
    return false;
}

// The first of the places that no window covers, in the photograph's coordinates. None when all
// are covered, and PointerAway then cannot be done.
std::optional<TPoint> AwayPoint(const cardtemplate::TMainForm& form) {
    for (const TPoint p : AwayPoints)
        if (!CoveredByAnotherWindow(form, nullptr, form.BoardImage1->ClientToScreen(p)))
            return p;
    return std::nullopt;
}

// Lists the kinds that do not need a popup, so a kind added to TStep counts as a popup step until
// it is named here.
bool OnPopup(Kind kind) {
    return kind != Kind::PointerOntoCircle && kind != Kind::ClickCircle && kind != Kind::PointerAway &&
           kind != Kind::ChooseEntry;
}

} // namespace

// Also decides what survives shortening: when an earlier step is left out of a replay, the later
// ones that depended on it are rejected here and skipped instead of acting on a popup that is not
// there.
bool TBoardUser::CanDo(const TStep& step, const TBoardModel& model) const {
    // Visibility is taken from the model. A run stops at the first difference, so while steps are
    // still being done the form agrees with it.
    const TPopupState& popup = model.Highlight(step.Option).Popup;
    if (OnPopup(step.Kind) && !popup.Visible)
        return false;
    if (step.Kind == Kind::PointerAway)
        return AwayPoint(FForm).has_value();
    // An arrow key is only modelled while a selector has the focus; on a button or the memo the
    // step is refused.
    if (step.Kind == Kind::PressArrow) {
        if (!popup.Focus || !IsSelector(*popup.Focus))
            return false;
        const int selector = *popup.Focus == TStop::Selector1 ? 1 : 0;
        // Up in a selector without an item is left to the platform.
        return step.Param > 0 || SelectorOf(FForm, step.Option, selector)->ItemIndex() >= 0;
    }
    const TTarget target = TargetOf(FForm, step);
    // Keys, the close box and menu entries have no place that could be covered.
    if (!target.Control)
        return true;
    // A popup does not cover its own controls. For a step on a circle nothing is exempt, so any
    // popup lying over the circle rules the step out.
    const TCustomForm* own = OnPopup(step.Kind) ? HighlightOf(FForm, step.Option)->Popup() : nullptr;
    return !CoveredByAnotherWindow(FForm, own, target.Control->ClientToScreen(target.At));
}

// Popups are moved within the step that brought them up, so that the next CanDo judges what is
// covered with them already in their places.
void TBoardUser::Do(const TStep& step, TBoardModel& model) {
    DoOnForm(step);
    PutNewPopupsAside();
    DoOnModel(step, model);
}

// On the screen beside the main form, side by side: the pointer then goes to the window it
// points at, also on the test's screens, which hand it to the first window under it.
void TBoardUser::PutNewPopupsAside() {
    const TRect spare = uit::SpareScreen();
    // A popup may not exist yet, or may be hidden; it is then looked at again after the next step.
    // Once moved it is marked and not moved again, even when it is put away and shown later.
    for (int i = 0; i < OptionCount; ++i) {
        TPopupForm* popup = HighlightOf(FForm, OptionAt(i))->Popup();
        if (FAside[static_cast<size_t>(i)] || !popup || !popup->Visible())
            continue;
        // The columns start 400 pixels apart, at 20, 420 and so on from the spare area's left
        // edge, so a popup wider than 400 would overlap its neighbour.
        uit::MoveWindow(popup, {spare.Left + 20 + 400 * i, spare.Top + 40});
        FAside[static_cast<size_t>(i)] = true;
    }
}

// What the user does in a popup starts with a click that makes its window the active one, as
// under a window manager; the mouse then moves to where it acts, and acts there.
void TBoardUser::DoOnForm(const TStep& step) {
    TBoardHighlight* highlight = HighlightOf(FForm, step.Option);
    TPopupForm* popup = highlight->Popup();
    // Pointing at a popup is left out because moving the mouse over a window is no click and
    // should not make it active.
    if (OnPopup(step.Kind) && step.Kind != Kind::PointerOntoPopup)
        uit::ActivateWindow(popup);
    const TTarget target = TargetOf(FForm, step);
    // The move comes before the action so that the form sees the pointer arrive, with the hover
    // effects this has, before it sees a click.
    if (target.Control)
        uit::MoveMouse(target.Control, target.At);
    switch (step.Kind) {
    case Kind::PointerOntoCircle:
    case Kind::PointerOntoPopup:
        break;
    case Kind::PointerAway:
        // Dereferenced without a check: CanDo has already found that a free place exists, and
        // nothing has moved since.
        uit::MoveMouse(FForm.BoardImage1, *AwayPoint(FForm));
        break;
    case Kind::ClickCircle:
    case Kind::ClickJumper:
    case Kind::ClickButton:
        uit::Click(target.Control, target.At);
        break;
    case Kind::PickItem:
        uit::PickItem(SelectorOf(FForm, step.Option, step.Param / 10), step.Param % 10);
        break;
    case Kind::PressTab:
        uit::PressKeyInWindow(popup, KeyNames[step.Param]);
        break;
    case Kind::PressEscape:
        uit::PressKeyInWindow(popup, "Escape");
        break;
    case Kind::PressArrow:
        uit::PressKeyInWindow(popup, step.Param > 0 ? "Down" : "Up");
        break;
    case Kind::ChooseEntry:
        // The entry is looked up by the highlight's title, so the title and the menu's caption
        // have to stay the same text.
        uit::TriggerMenu(&FForm, {"&Settings", highlight->Title()});
        break;
    case Kind::CloseBox:
        uit::CloseWindow(popup);
        break;
    }
}

// One call for each kind, with Param unpacked exactly as DoOnForm unpacks it. If the two disagree
// about a Param, the test reports a difference that is not the form's.
void TBoardUser::DoOnModel(const TStep& step, TBoardModel& model) const {
    const TOption option = step.Option;
    switch (step.Kind) {
    case Kind::PointerOntoCircle:
        return model.MovePointer({TSpot::TKind::Circle, option});
    case Kind::PointerOntoPopup:
        return model.MovePointer({TSpot::TKind::Popup, option});
    case Kind::PointerAway:
        return model.MovePointer({TSpot::TKind::Away, option});
    case Kind::ClickCircle:
        return model.ClickCircle(option);
    case Kind::ClickJumper:
        return model.ClickJumper({option, step.Param});
    case Kind::ClickButton:
        return model.ClickButton(option, ButtonOf(step.Param));
    case Kind::PickItem:
        return model.PickItem(option, step.Param / 10, step.Param % 10);
    case Kind::PressTab:
        return model.PressTab(option, step.Param == 1);
    case Kind::PressEscape:
        return model.PressEscape(option);
    case Kind::PressArrow:
        return model.PressArrow(option, step.Param);
    case Kind::ChooseEntry:
        return model.ChooseMenuEntry(option);
    case Kind::CloseBox:
        return model.CloseBox(option);
    }
}

// Steps that act on a popup come more often than those that open one: the options are where the
// user spends the time.
TStep TBoardUser::Draw(std::mt19937& random, const TBoardModel& model) const {
    // From 0 to n - 1 with both ends included, so n has to be at least 1.
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    // A kind's weight is the number of times it is listed: ClickJumper has 3 of the 21 places, a
    // seventh of the draws before CanDo rejects any. Changing the table changes the steps that
    // each fixed seed gives.
    static const Kind kinds[] = {Kind::PointerOntoCircle, Kind::PointerOntoCircle, Kind::PointerOntoPopup,
                                 Kind::PointerAway,       Kind::ClickCircle,       Kind::ClickJumper,
                                 Kind::ClickJumper,       Kind::ClickJumper,       Kind::ClickButton,
                                 Kind::ClickButton,       Kind::PickItem,          Kind::PickItem,
                                 Kind::PressTab,          Kind::PressTab,          Kind::PressTab,
                                 Kind::PressEscape,       Kind::PressArrow,        Kind::PressArrow,
                                 Kind::ChooseEntry,       Kind::ChooseEntry,       Kind::CloseBox};
    // Draws again until a step can be done. This ends because ChooseEntry needs neither a popup
    // nor a free place and so is accepted in any state.
    for (;;) {
        // Elements in braces are evaluated from left to right, so the kind is drawn before the
        // option, and a seed gives the same pair each time.
        TStep step{kinds[pick(static_cast<int>(std::size(kinds)))], OptionAt(pick(OptionCount))};
        switch (step.Kind) {
        case Kind::ClickJumper:
            step.Param = pick(JumperCount(step.Option));
            break;
        case Kind::ClickButton:
            step.Param = static_cast<int>(std::array{TStop::Previous, TStop::Next, TStop::Done}[pick(3)]);
            break;
        case Kind::PickItem:
            // The selector goes into the tens and the item into the units, which holds only while
            // a selector has at most ten items.
            step.Param = pick(TBoardModel::SelectorCount(step.Option)) * 10 +
                         pick(TBoardModel::ItemCount(step.Option));
            break;
        case Kind::PressTab:
            step.Param = pick(2);
            break;
        case Kind::PressArrow:
            step.Param = pick(2) ? 1 : -1;
            break;
        default:
            break;
        }
        if (CanDo(step, model))
            return step;
    }
}

namespace {

// Any state other than left or right reads as jsOpen.
const char* StateName(TJumperState state) {
    return state == TJumperState::jsLeft ? "jsLeft" : state == TJumperState::jsRight ? "jsRight" : "jsOpen";
}

// Adds a line only when the values differ, so a list that stays empty means agreement.
void Compare(std::vector<std::string>& out, const std::string& what, int seen, int expected) {
    if (seen != expected)
        out.push_back(what + ": the form shows " + std::to_string(seen) + ", expected " +
                      std::to_string(expected));
}

// Chosen over the int version when both arguments are bool, which makes the report say yes and no
// instead of 1 and 0.
void Compare(std::vector<std::string>& out, const std::string& what, bool seen, bool expected) {
    if (seen != expected)
        out.push_back(what + ": the form says " + (seen ? "yes" : "no") + ", expected " +
                      (expected ? "yes" : "no"));
}

void CompareState(std::vector<std::string>& out, const std::string& what, TJumperState seen,
                  TJumperState expected) {
    if (seen != expected)
        out.push_back(what + ": the form shows " + StateName(seen) + ", expected " + StateName(expected));
}

// The options as the form shows them.
TOptionsState OptionsOf(const cardtemplate::TMainForm& f) {
    // Read from the controls afresh at each call, in the layout of the model's own state, so that
    // the two can be compared field by field.
    TOptionsState o;
    o.DacBox = {f.DACRangeBoxA->ItemIndex(), f.DACRangeBoxB->ItemIndex()};
    o.DacClosed = {{{f.DARangeJumperA5->Closed(), f.DARangeJumperAA->Closed()},
                    {f.DARangeJumperB5->Closed(), f.DARangeJumperBA->Closed()}}};
    o.ModeBox = f.SEDiffBox->ItemIndex();
    o.Mode = {f.SeDiff1->JumperState(), f.SeDiff2->JumperState()};
    o.ADBox = f.ADRangeBox->ItemIndex();
    // The order is the one JumperOf uses and the one in which Differences names these jumpers; a
    // change in one place has to be made in all three.
    o.AD = {f.ADRangeJumperU0->JumperState(), f.ADRangeJumperU1->JumperState(),
            f.ADRangeJumperA0->JumperState(), f.ADRangeJumperA1->JumperState()};
    return o;
}

} // namespace

// Goes through everything and does not stop at the first mismatch, so one wrong step may give
// several lines.
std::vector<std::string> TBoardUser::Differences(const TBoardModel& model) const {
    std::vector<std::string> out;
    for (int i = 0; i < OptionCount; ++i) {
        const TOption option = OptionAt(i);
        const std::string name = std::string("the ") + NameOf(option) + " ";
        const THighlightState& expected = model.Highlight(option);
        const TBoardHighlight* highlight = HighlightOf(FForm, option);
        const TPopupForm* popup = highlight->Popup();
        // A popup that has not been created counts as not shown, and likewise a missing menu entry
        // as not ticked.
        Compare(out, name + "popup shown", popup && popup->Visible(), expected.Popup.Visible);
        Compare(out, name + "popup pinned", highlight->Pinned(), expected.Popup.Pinned);
        Compare(out, name + "circle lit", highlight->Hovered(), expected.Hovered);
        const TMenuItem* entry = highlight->MenuEntry();
        Compare(out, name + "entry ticked", entry && entry->Checked(), expected.Ticked);
        // The focus is compared only when the popup is on the screen and the model expects a
        // particular stop. A popup that is wrongly hidden has already been reported above.
        if (popup && popup->Visible() && expected.Popup.Focus) {
            const TWinControl* focused = popup->ActiveControl();
            const TWinControl* wanted = StopOf(FForm, option, *expected.Popup.Focus);
            if (focused != wanted)
                out.push_back(name + "popup's focus is on " +
                              (focused ? focused->Name() : std::string("nothing")) + ", expected " +
                              wanted->Name());
        }
    }
    const TOptionsState seen = OptionsOf(FForm);
    const TOptionsState& wanted = model.Options();
    Compare(out, "DACRangeBoxA's item", seen.DacBox[0], wanted.DacBox[0]);
    Compare(out, "DACRangeBoxB's item", seen.DacBox[1], wanted.DacBox[1]);
    // Laid out like DacClosed: the DAC first, then its two jumpers.
    const char* const dacJumpers[2][2] = {{"DARangeJumperA5", "DARangeJumperAA"},
                                          {"DARangeJumperB5", "DARangeJumperBA"}};
    for (size_t c = 0; c < 2; ++c)
        for (size_t j = 0; j < 2; ++j)
            Compare(out, std::string(dacJumpers[c][j]) + " closed", seen.DacClosed[c][j],
                    wanted.DacClosed[c][j]);
    Compare(out, "SEDiffBox's item", seen.ModeBox, wanted.ModeBox);
    CompareState(out, "SeDiff1", seen.Mode[0], wanted.Mode[0]);
    CompareState(out, "SeDiff2", seen.Mode[1], wanted.Mode[1]);
    Compare(out, "ADRangeBox's item", seen.ADBox, wanted.ADBox);
    const char* const adJumpers[] = {"ADRangeJumperU0", "ADRangeJumperU1", "ADRangeJumperA0",
                                     "ADRangeJumperA1"};
    for (size_t j = 0; j < 4; ++j)
        CompareState(out, adJumpers[j], seen.AD[j], wanted.AD[j]);
    // Where the selector and its jumpers are meant to agree, the item the form shows is the
    // one its jumpers stand for.
    for (int i = 0; i < OptionCount; ++i) {
        // Both sides of this comparison come from the form. It therefore also fails when the model
        // matches the form but both hold an item that the jumpers do not stand for.
        const TOption option = OptionAt(i);
        for (int selector = 0; selector < TBoardModel::SelectorCount(option); ++selector)
            if (model.InStep(option, selector))
                Compare(out, SelectorOf(FForm, option, selector)->Name() + "'s item against its jumpers",
                        SelectorOf(FForm, option, selector)->ItemIndex(),
                        TBoardModel::ItemOfJumpers(seen, option, selector));
    }
    return out;
}

} // namespace boardmodel
