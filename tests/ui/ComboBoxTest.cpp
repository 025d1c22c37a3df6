// TComboBox keeps its entries, selection, text and style itself, with or without a window and
// across windows; its window shows them. The program's changes never fire OnChange; each
// choice or edit of the user fires it once.

#include "TwoWindows.h"
#include "ui/testing/Widgets.h"

#include "NamedRow.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/ComboBoxStrings.h"
#include "ui/qt/QtConvert.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ui;
using enum TComboBoxStyle;
namespace uit = ui::testing;

// Drives TComboBox through its own interface and through simulated keys, then compares what it
// holds with the Qt widget behind it. Two table-driven suites pair an action with the index and
// text it must lead to: one for changes by the program, one for choices of the user. ExpectShown
// is their shared comparison of control and widget, and the Changes counter of the fixture records
// the OnChange events of boxes from MakeCombo. A box has a widget only once its chain of parents
// reaches a form, so the tests that press keys set a parent and the focus first.
QComboBox* ComboOf(TComboBox* combo) {
    // The cast is not checked at run time; it relies on the widget of a TComboBox being a
    // QComboBox.
    return static_cast<QComboBox*>(ui::testing::WidgetOf(combo));
}

std::vector<std::string> EntriesShownBy(QComboBox* combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.push_back(qt::FromQString(combo->itemText(i)));
    return entries;
}

// Whether the window shows exactly what the control holds.
void ExpectShown(TComboBox* combo) {
    // The assertion leaves only this helper, not the calling test, and keeps the lines below from
    // reading a widget that does not exist.
    ASSERT_TRUE(combo->HandleAllocated());
    QComboBox* shown = ComboOf(combo);
    EXPECT_EQ(EntriesShownBy(shown), combo->Items()->ToVector());
    // Qt also uses -1 for no current item, so the two indexes compare directly, without a special
    // case for an empty selection.
    EXPECT_EQ(shown->currentIndex(), combo->ItemIndex());
    EXPECT_EQ(qt::FromQString(shown->currentText()), combo->Text());
    // Of the two styles used here, csDropDown has an edit field and csDropDownList has none.
    EXPECT_EQ(shown->isEditable(), combo->Style() == csDropDown);
}

class ComboBoxTest : public TwoWindowsTest {
protected:
    // A combo box with the entries "alpha", "beta" and "gamma" that counts its OnChange.
    TComboBox* MakeCombo(TComboBoxStyle style) {
        auto* combo = Make<TComboBox>();
        combo->SetStyle(style);
        combo->Items()->Assign({"alpha", "beta", "gamma"});
        // Attached after the style and the entries are set, so Changes counts only what happens
        // once the test has the box. Boxes made in the same test share the one counter unless the
        // test replaces the handler.
        combo->OnChange = [this](TObject*) {
            ++Changes;
        };
        return combo;
    }
    int Changes = 0;
};

// One rule for changes by the program. Act runs on a box that holds the three entries with none
// selected; ItemIndex and Text are the state it must leave, with -1 for no selection. The first
// string of a row initialises the TNamedRow base.
struct TStateCase : TNamedRow {
    TComboBoxStyle Style;
    std::function<void(TComboBox&)> Act;
    int ItemIndex;
    std::string Text;
};

class ComboBoxStateTest : public ComboBoxTest, public ::testing::WithParamInterface<TStateCase> {};

// Each rule holds for a combo box without a window, for one on screen, and for one that got
// its window afterwards; none of the program's changes fires OnChange.
TEST_P(ComboBoxStateTest, ProgramChangesFollowTheRulesWithAndWithoutAWindow) {
    const TStateCase& c = GetParam();
    TComboBox* windowless = MakeCombo(c.Style);
    TComboBox* onScreen = MakeCombo(c.Style);
    onScreen->SetParent(MainForm.get());

    // Both boxes get the same action, so a result that depends on having a widget shows up as a
    // mismatch in one of them.
    for (TComboBox* combo : {windowless, onScreen}) {
        c.Act(*combo);
        EXPECT_EQ(combo->ItemIndex(), c.ItemIndex);
        EXPECT_EQ(combo->Text(), c.Text);
    }
    // Confirms that the first box really went through the action without a widget; otherwise
    // giving it a parent next would test nothing new.
    EXPECT_FALSE(windowless->HandleAllocated());
    ExpectShown(onScreen);
    // The parent comes after the action, so the new window has to take over entries, selection,
    // text and style gathered without it.
    windowless->SetParent(Popup.get());
    ExpectShown(windowless);
    // Checked last, so that it covers the making of the late window as well as both runs of the
    // action.
    EXPECT_EQ(Changes, 0);
}

// The rows differ mainly by style. A csDropDown box holds free text, so index -1 can go together
// with "delta" or a left-over "beta"; a csDropDownList box can show only one of its entries, so
// index -1 goes with an empty text.
INSTANTIATE_TEST_SUITE_P(
    Rules, ComboBoxStateTest,
    ::testing::Values(TStateCase{"NewListSelectsNothing", csDropDownList, [](TComboBox&) {}, -1, ""},
                      TStateCase{"ItemIndexShowsTheEntry", csDropDown,
                                 [](TComboBox& c) { c.SetItemIndex(1); }, 1, "beta"},
                      TStateCase{"ItemIndexOutsideSelectsNoneAndEmptiesTheText", csDropDown,
                                 [](TComboBox& c) {
                                     // Selecting "beta" first gives the next call something to
                                     // clear. The three entries have the indexes 0 to 2, so 3 is
                                     // the first one outside.
                                     c.SetItemIndex(1);
                                     c.SetItemIndex(3);
                                 },
                                 -1, ""},
                      TStateCase{"TextSelectsTheEntryEqualRegardlessOfCase", csDropDown,
                                 [](TComboBox& c) { c.SetText("BETA"); }, 1, "BETA"},
                      TStateCase{"TextOfNoEntrySelectsNone", csDropDown,
                                 [](TComboBox& c) {
                                     // Starts from a selection to show that text matching no entry
                                     // drops it, from 1 to -1.
                                     c.SetItemIndex(1);
                                     c.SetText("delta");
                                 },
                                 -1, "delta"},
                      TStateCase{"ListShowsTheEntrysOwnText", csDropDownList,
                                 [](TComboBox& c) { c.SetText("BETA"); }, 1, "beta"},
                      TStateCase{"ListCannotShowTextOfNoEntry", csDropDownList,
                                 [](TComboBox& c) {
                                     // Without this selection the expected -1 and empty text would
                                     // already hold before SetText, and the row would prove
                                     // nothing.
                                     c.SetItemIndex(1);
                                     c.SetText("delta");
                                 },
                                 -1, ""},
                      TStateCase{"InsertingBeforeKeepsTheSelectedEntry", csDropDownList,
                                 [](TComboBox& c) {
                                     // The selection follows the entry and not the position:
                                     // "beta" moves from 1 to 2, and the index with it.
                                     c.SetItemIndex(1);
                                     c.Items()->Insert(0, "first");
                                 },
                                 2, "beta"},
                      TStateCase{"InsertingAtTheSelectedPositionKeepsTheSelectedEntry", csDropDownList,
                                 [](TComboBox& c) {
                                     // An insertion at the selected index counts as one before it:
                                     // the list becomes alpha, between, beta, gamma, so the index
                                     // goes from 1 to 2.
                                     c.SetItemIndex(1);
                                     c.Items()->Insert(1, "between");
                                 },
                                 2, "beta"},
                      TStateCase{"DeletingBeforeKeepsTheSelectedEntry", csDropDownList,
                                 [](TComboBox& c) {
                                     c.SetItemIndex(2);
                                     c.Items()->Delete(0);
                                 },
                                 1, "gamma"},
                      TStateCase{"DeletingAfterKeepsTheSelectedEntry", csDropDownList,
                                 [](TComboBox& c) {
                                     c.SetItemIndex(0);
                                     c.Items()->Delete(2);
                                 },
                                 0, "alpha"},
                      TStateCase{"DeletingTheSelectedEntryKeepsTheEditText", csDropDown,
                                 [](TComboBox& c) {
                                     // The edit text does not depend on the entry it came from:
                                     // "beta" stays in the field while the index becomes -1.
                                     c.SetItemIndex(1);
                                     c.Items()->Delete(1);
                                 },
                                 -1, "beta"},
                      TStateCase{"DeletingTheSelectedEntryEmptiesAList", csDropDownList,
                                 [](TComboBox& c) {
                                     c.SetItemIndex(1);
                                     c.Items()->Delete(1);
                                 },
                                 -1, ""},
                      TStateCase{"ReplacingTheSelectedEntryShowsItsNewText", csDropDown,
                                 [](TComboBox& c) {
                                     // Put replaces the entry in place, so the index stays 1 and
                                     // the edit text is renewed, unlike a deletion, which leaves
                                     // the old text standing.
                                     c.SetItemIndex(1);
                                     c.Items()->Put(1, "BETA 2");
                                 },
                                 1, "BETA 2"},
                      TStateCase{"ClearingKeepsTheEditText", csDropDown,
                                 [](TComboBox& c) {
                                     c.SetItemIndex(1);
                                     c.Items()->Clear();
                                 },
                                 -1, "beta"},
                      TStateCase{"ClearingEmptiesAList", csDropDownList,
                                 [](TComboBox& c) {
                                     c.SetItemIndex(1);
                                     c.Items()->Clear();
                                 },
                                 -1, ""},
                      TStateCase{"FillingAnEmptyListSelectsNothing", csDropDownList,
                                 [](TComboBox& c) {
                                     // Assign replaces the three entries already there. A
                                     // QComboBox makes its first item current by itself when an
                                     // empty one is filled, so the widget has to be held at -1
                                     // against that default.
                                     c.Items()->Assign({"one", "two"});
                                 },
                                 -1, ""},
                      TStateCase{"BecomingAListShowsTheSelectedEntrysText", csDropDown,
                                 [](TComboBox& c) {
                                     // As an edit field the box selects entry 1 but keeps the
                                     // spelling "BETA"; as a list it can show only the entry's own
                                     // "beta".
                                     c.SetText("BETA");
                                     c.SetStyle(csDropDownList);
                                 },
                                 1, "beta"},
                      TStateCase{"BecomingAListWithoutSelectionEmptiesTheText", csDropDown,
                                 [](TComboBox& c) {
                                     c.SetText("delta");
                                     c.SetStyle(csDropDownList);
                                 },
                                 -1, ""}),
    RowName);

// One way for the user to choose, starting from entry 0 with the focus on the box. ItemIndex and
// Text are expected twice: as the OnChange handler sees them and after the choice is over.
struct TChoiceCase : TNamedRow {
    TComboBoxStyle Style;
    std::function<void(TComboBox*)> Choose;
    int ItemIndex;
    std::string Text;
};

class ComboBoxChoiceTest : public ComboBoxTest, public ::testing::WithParamInterface<TChoiceCase> {};

TEST_P(ComboBoxChoiceTest, TheUsersChoiceFiresOnChangeOnce) {
    const TChoiceCase& c = GetParam();
    TComboBox* combo = MakeCombo(c.Style);
    combo->SetParent(MainForm.get());
    // Gives the keys a known start: one Down leads from 0 to 1, and two steps in the open list
    // lead to 2.
    combo->SetItemIndex(0);
    std::vector<std::string> seen;
    // Replaces the counting handler. It reads the box during the event, so an OnChange fired
    // before the index and text were updated would record the old values.
    combo->OnChange = [&](TObject* sender) {
        auto* changed = static_cast<TComboBox*>(sender);
        seen.push_back(std::to_string(changed->ItemIndex()) + " " + changed->Text());
    };
    combo->SetFocus();

    c.Choose(combo);

    // Compares number and content at once: choosing "beta" must leave the single string "1 beta",
    // and a second event would add another element.
    EXPECT_EQ(seen, std::vector<std::string>{std::to_string(c.ItemIndex) + " " + c.Text});
    EXPECT_EQ(combo->ItemIndex(), c.ItemIndex);
    ExpectShown(combo);
}

// Opens the list with Alt+Down, moves down n entries and takes the one there with Enter.
void PickFromTheOpenList(TComboBox* combo, int down) {
    QComboBox* shown = ComboOf(combo);
    uit::PressKey(combo, "Alt+Down");
    // The list may take a moment to appear, and the keys below are sent straight to its view, so
    // they have to wait until it is visible.
    ASSERT_TRUE(uit::WaitUntil([&] { return shown->view()->isVisible(); }));
    for (int i = 0; i < down; ++i)
        QTest::keyClick(shown->view(), Qt::Key_Down);
    QTest::keyClick(shown->view(), Qt::Key_Return);
    // Waits for the list to close, so that the caller looks at the box after the choice has been
    // taken.
    ASSERT_TRUE(uit::WaitUntil([&] { return !shown->view()->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ComboBoxChoiceTest,
    ::testing::Values(TChoiceCase{"ArrowKeyInAList", csDropDownList,
                                  [](TComboBox* c) { uit::PressKey(c, "Down"); }, 1, "beta"},
                      TChoiceCase{"ArrowKeyInAnEditField", csDropDown,
                                  [](TComboBox* c) { uit::PressKey(c, "Down"); }, 1, "beta"},
                      TChoiceCase{"EntryOfTheOpenList", csDropDownList,
                                  [](TComboBox* c) { PickFromTheOpenList(c, 2); }, 2, "gamma"},
                      TChoiceCase{"KeyTypedIntoTheEditField", csDropDown,
                                  [](TComboBox* c) {
                                      // Selects the text "alpha", so that the typed letter
                                      // replaces it. "G" only begins "gamma" and equals no entry,
                                      // which leaves the index at -1.
                                      uit::PressKey(c, "Ctrl+A");
                                      uit::TypeText(c, "G");
                                  },
                                  -1, "G"}),
    RowName);

TEST_F(ComboBoxTest, TypingFiresOnChangeForEachKeyAndSelectsTheEntryItSpells) {
    TComboBox* combo = MakeCombo(csDropDown);
    combo->SetParent(MainForm.get());
    combo->SetFocus();
    // The beginning of an entry is not enough to select it: after "bet" the index is still -1.
    uit::TypeText(combo, "bet");
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Completes "betA", which equals "beta" apart from case, so entry 1 is selected while the text
    // keeps the capital as typed.
    uit::TypeText(combo, "A");
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "betA");
    // Three keys and then one more; that the last key also selects an entry adds no event of its
    // own.
    EXPECT_EQ(Changes, 4);
    // The cursor stays where the user put it, though the text selected an entry.
    uit::PressKey(combo, "Home");
    uit::TypeText(combo, "x");
    EXPECT_EQ(combo->Text(), "xbetA");
    // Typing at the start leaves the cursor behind the "x", at 1. Setting the text of a QLineEdit
    // from code moves the cursor to the end, here 5, so this fails if the control writes the typed
    // text back.
    EXPECT_EQ(ComboOf(combo)->lineEdit()->cursorPosition(), 1);
    ExpectShown(combo);
}

// The popup of the board view takes a panel with selectors from the hidden main-form panel.
TEST_F(ComboBoxTest, MovedIntoAnotherWindowKeepsItsStateAndTakesTheUsersChoiceThere) {
    TComboBox* combo = MakeCombo(csDropDownList);
    combo->SetItemIndex(1);
    // The box stays in Holder throughout and changes windows only because the panel around it
    // moves.
    combo->SetParent(Holder);
    MoveHolderToPopup();
    ExpectShown(combo);

    combo->SetFocus();
    uit::PressKey(combo, "Down");
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "gamma");
    // The one event comes from the key; neither SetItemIndex nor the move between windows adds to
    // the count.
    EXPECT_EQ(Changes, 1);

    // Moving back shows that the user's choice of 2 was stored in the control and did not stay
    // behind in the popup's widget.
    Holder->SetParent(MainForm.get());
    EXPECT_EQ(combo->ItemIndex(), 2);
    ExpectShown(combo);
}

} // namespace
