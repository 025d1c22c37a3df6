// TMemo: its Text and its Lines are one content, which the user's typing and the program's
// changes both reach; it keeps the content and its options without a window and across
// windows.

#include "TwoWindows.h"
#include "ui/testing/Widgets.h"

#include "NamedRow.h"
#include "ui/controls/Button.h"
#include "ui/controls/Memo.h"
#include "ui/qt/QtConvert.h"

#include <QPlainTextEdit>
#include <string>
#include <vector>

namespace {

using namespace ui;
namespace uit = ui::testing;
using Lines = std::vector<std::string>;

QPlainTextEdit* EditOf(TMemo* memo) {
    return static_cast<QPlainTextEdit*>(ui::testing::WidgetOf(memo));
}

struct TLinesCase : TNamedRow {
    std::string Text;
    Lines Expected;
};

class MemoLinesTest : public ::testing::TestWithParam<TLinesCase> {};

TEST_P(MemoLinesTest, LinesAreTheTextSplitAtLineBreaks) {
    TMemo memo(nullptr);
    memo.SetText(GetParam().Text);
    EXPECT_EQ(memo.Lines()->ToVector(), GetParam().Expected);
    // And back: the lines make the same content, each ended by a line break.
    TMemo other(nullptr);
    other.Lines()->Assign(GetParam().Expected);
    EXPECT_EQ(other.Lines()->ToVector(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MemoLinesTest,
    ::testing::Values(TLinesCase{"EmptyTextHoldsNoLine", "", {}},
                      TLinesCase{"TextWithoutABreakIsOneLine", "one", {"one"}},
                      TLinesCase{"ABreakAtTheEndEndsTheLastLine", "one\ntwo\n", {"one", "two"}},
                      TLinesCase{"ALoneBreakIsOneEmptyLine", "\n", {""}},
                      TLinesCase{"EmptyLinesBetweenStay", "one\n\ntwo", {"one", "", "two"}}),
    RowName);

class MemoTest : public TwoWindowsTest {};

TEST_F(MemoTest, TypingReachesTextAndLines) {
    auto* memo = Make<TMemo>();
    memo->SetParent(MainForm.get());
    memo->SetFocus();
    uit::TypeText(memo, "one");
    uit::PressKey(memo, "Return");
    uit::TypeText(memo, "two");
    EXPECT_EQ(memo->Text(), "one\ntwo");
    EXPECT_EQ(memo->Lines()->ToVector(), (Lines{"one", "two"}));
}

TEST_F(MemoTest, ProgramChangesOfTheLinesShowInTheWindow) {
    auto* memo = Make<TMemo>();
    memo->SetParent(MainForm.get());
    memo->Lines()->Add("one");
    memo->Lines()->Add("two");
    memo->Lines()->Delete(0);
    memo->Lines()->Insert(0, "zero");
    EXPECT_EQ(qt::FromQString(EditOf(memo)->toPlainText()), "zero\ntwo\n");
}

TEST_F(MemoTest, ReadOnlyRefusesTypingAndTabMovesTheFocusOn) {
    auto* memo = Make<TMemo>();
    memo->Lines()->Add("fixed");
    memo->SetReadOnly(true);
    memo->SetParent(MainForm.get());
    auto* next = Make<TButton>(10, 120);
    next->SetParent(MainForm.get());
    Activate(MainForm.get());
    memo->SetFocus();
    uit::TypeText(memo, "typed");
    uit::PressKey(memo, "Tab");
    EXPECT_EQ(memo->Text(), "fixed\n");
    EXPECT_TRUE(uit::WaitUntil([&] { return next->Focused(); }));
}

// The memo takes assigned lines as one new text, not a line at a time.
TEST_F(MemoTest, AssignedLinesArriveAsOneChange) {
    auto* memo = Make<TMemo>();
    memo->Lines()->Add("old");
    int changes = 0;
    memo->Lines()->OnChange = [&](TObject*) {
        ++changes;
    };
    memo->Lines()->Assign({"first", "second", "third"});
    EXPECT_EQ(memo->Text(), "first\nsecond\nthird\n");
    EXPECT_EQ(changes, 1);
}

// The popup of the board view shows a panel's text in a memo of a panel it takes in.
TEST_F(MemoTest, MovedIntoAnotherWindowKeepsItsContentAndOptionsAndTakesTypingThere) {
    auto* memo = Make<TMemo>();
    memo->Lines()->Assign({"first", "second"});
    memo->SetScrollBars(TScrollStyle::ssVertical);
    memo->SetWordWrap(false);
    memo->SetReadOnly(true);
    memo->SetParent(Holder);
    EXPECT_FALSE(EditOf(memo)->isVisible());
    MoveHolderToPopup();

    QPlainTextEdit* edit = EditOf(memo);
    EXPECT_EQ(qt::FromQString(edit->toPlainText()), "first\nsecond\n");
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(edit->isReadOnly());

    memo->SetReadOnly(false);
    memo->SetFocus();
    uit::PressKey(memo, "Ctrl+End");
    uit::TypeText(memo, "third");
    EXPECT_EQ(memo->Lines()->ToVector(), (Lines{"first", "second", "third"}));
}

} // namespace
