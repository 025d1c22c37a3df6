// TRadioGroup: a radio button per entry, at most one selected; the user's click or arrow key
// selects another and fires OnClick once, the program's selection fires nothing. It keeps
// its entries and selection without a window and across windows.

#include "TwoWindows.h"
#include "ui/testing/Widgets.h"

#include "ui/controls/RadioGroup.h"
#include "ui/qt/QtConvert.h"

#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

namespace {

using namespace ui;
namespace uit = ui::testing;

// The buttons of the entries; those of entries before a change are hidden until they go.
std::vector<QRadioButton*> ButtonsOf(TRadioGroup* group) {
    // The position in this list is used as the entry's index by ClickEntry and the tests, so it
    // must keep the order of the entries.
    std::vector<QRadioButton*> buttons;
    for (QRadioButton* button :
         ui::testing::WidgetOf(group)->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (!button->isHidden())
            buttons.push_back(button);
    return buttons;
}

// The entries whose buttons are checked, by caption.
std::vector<std::string> Checked(TRadioGroup* group) {
    // A list and not a single caption, so that no checked button, or two at once, shows up in the
    // comparison.
    std::vector<std::string> checked;
    for (QRadioButton* button : ButtonsOf(group))
        if (button->isChecked())
            checked.push_back(qt::FromQString(button->text()));
    return checked;
}

// Clicks near the left edge, at the button's indicator, since the middle of a wide button may lie
// outside the area that takes clicks. An index out of range, -1 included, makes at() throw instead
// of clicking elsewhere.
void ClickEntry(TRadioGroup* group, int index) {
    QRadioButton* button = ButtonsOf(group).at(static_cast<size_t>(index));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    uit::ProcessEvents();
}

class RadioGroupTest : public TwoWindowsTest {
protected:
    // A group of "a", "b" and "c", 120 x 100, that counts its OnClick.
    TRadioGroup* MakeGroup() {
        // The group is returned without a parent, so each test chooses whether the selection and
        // columns are set before or after it gets one.
        auto* group = Make<TRadioGroup>();
        group->SetBounds(10, 10, 120, 100);
        group->Items()->Assign({"a", "b", "c"});
        group->OnClick = [this](TObject*) {
            ++Clicks;
        };
        return group;
    }
    int Clicks = 0;
};

// The second click lands on the entry already selected: the count stays at 1 and the button stays
// checked.
TEST_F(RadioGroupTest, AClickSelectsItsEntryAndFiresOnClickOnce) {
    TRadioGroup* group = MakeGroup();
    group->SetParent(MainForm.get());
    ClickEntry(group, 1);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(Clicks, 1);
    ClickEntry(group, 1);
    EXPECT_EQ(Clicks, 1) << "the same entry again is no new choice";
    EXPECT_EQ(Checked(group), std::vector<std::string>{"b"});
}

TEST_F(RadioGroupTest, AnArrowKeySelectsTheNextEntry) {
    TRadioGroup* group = MakeGroup();
    // Selected before the group has a parent, so the buttons must take the selection over when
    // they come. The count of 1 at the end is the key's alone.
    group->SetItemIndex(0);
    group->SetParent(MainForm.get());
    Activate(MainForm.get());
    group->SetFocus();
    // The key goes straight to the button, so the focus must have arrived there first; without the
    // wait the test would depend on the window system's timing.
    ASSERT_TRUE(uit::WaitUntil([&] { return ButtonsOf(group)[0]->hasFocus(); }));
    QTest::keyClick(ButtonsOf(group)[0], Qt::Key_Down);
    uit::ProcessEvents();
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(RadioGroupTest, TheProgramsSelectionFiresNothing) {
    TRadioGroup* group = MakeGroup();
    group->SetParent(MainForm.get());
    group->SetItemIndex(2);
    EXPECT_EQ(Checked(group), std::vector<std::string>{"c"});
    // -1 clears the selection, leaving no button checked, while 7 with three entries is brought
    // down to 2.
    group->SetItemIndex(-1);
    EXPECT_EQ(Checked(group), std::vector<std::string>{});
    group->SetItemIndex(7);
    EXPECT_EQ(group->ItemIndex(), 2) << "a value past the end is taken as the last entry";
    EXPECT_EQ(Clicks, 0);
}

// With "c" selected at 2, deleting it leaves "a" and "b" and the index falls to 1. Adding "d"
// makes a new entry 2 but leaves "b" selected until the click.
TEST_F(RadioGroupTest, ChangedEntriesRebuildTheButtonsAndKeepTheSelectionInRange) {
    TRadioGroup* group = MakeGroup();
    group->SetParent(MainForm.get());
    group->SetItemIndex(2);
    group->Items()->Delete(2);
    EXPECT_EQ(group->ItemIndex(), 1);
    group->Items()->Add("d");
    EXPECT_EQ(Checked(group), std::vector<std::string>{"b"});
    ClickEntry(group, 2);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(Checked(group), std::vector<std::string>{"d"});
}

// Four entries in two columns make two rows: 0 and 1 stand in the left column, 2 and 3 in the
// right. Filling by rows would put 1 to the right of 0 and fail the first comparison.
TEST_F(RadioGroupTest, ColumnsAreFilledFromTopToBottom) {
    TRadioGroup* group = MakeGroup();
    group->Items()->Add("d");
    group->SetColumns(2);
    group->SetParent(MainForm.get());
    const std::vector<QRadioButton*> buttons = ButtonsOf(group);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0]->x(), buttons[1]->x());
    EXPECT_LT(buttons[0]->y(), buttons[1]->y());
    EXPECT_GT(buttons[2]->x(), buttons[0]->x());
    EXPECT_EQ(buttons[2]->y(), buttons[0]->y());
    EXPECT_EQ(buttons[3]->x(), buttons[2]->x());
}

TEST_F(RadioGroupTest, MovedIntoAnotherWindowKeepsItsSelectionAndTakesClicksThere) {
    TRadioGroup* group = MakeGroup();
    group->SetItemIndex(1);
    group->SetParent(Holder);
    MoveHolderToPopup();
    EXPECT_EQ(Checked(group), std::vector<std::string>{"b"});
    ClickEntry(group, 2);
    EXPECT_EQ(group->ItemIndex(), 2);
    // One for the click alone: neither the selection set by the program nor the move to the other
    // window counts.
    EXPECT_EQ(Clicks, 1);
}

} // namespace
