// The rich-text box: it keeps its document whether or not it has a window, shows it in its
// colour and font, and nothing the user does to it (typing, pasting, dropping) changes it.

#include "ui/testing/RichTextFragments.h"
#include "ui/testing/Widgets.h"

#include "ui/controls/RichEdit.h"
#include "ui/core/Form.h"
#include "ui/forms/FormReader.h"
#include "ui/testing/UiTest.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ui;
using namespace ui::testing;

// The inner group closes after "Title", which ends both the font and the bold: "plain" names no
// format and falls back on the box font.
const char* const Sample = R"({\rtf1{\fonttbl{\f0\fswiss Verdana;}}{\f0\b Title}\par plain})";

// The cast is unchecked: call this once the box has its window, as the tests do after SetParent.
QTextEdit* EditOf(TRichEdit* rich) {
    return static_cast<QTextEdit*>(ui::testing::WidgetOf(rich));
}

class RichEditTest : public ::testing::Test {
protected:
    // No parent is set here. The box has no window until a test calls SetParent, which lets each
    // test choose what happens before and after that moment.
    void SetUp() override {
        Form.SetBounds(0, 0, 400, 300);
        Rich = new TRichEdit(&Form);
        Rich->SetBounds(10, 10, 300, 120);
    }

    TForm Form{nullptr};
    TRichEdit* Rich = nullptr;
};

TEST_F(RichEditTest, TheDocumentLoadedBeforeTheWindowIsShownWhenTheWindowIsMade) {
    Rich->LoadRichText(Sample);
    ASSERT_FALSE(Rich->HandleAllocated());
    EXPECT_EQ(Rich->Text(), "Title\nplain");

    Rich->SetParent(&Form);

    ASSERT_TRUE(Rich->HandleAllocated());
    EXPECT_EQ(BlockTexts(*EditOf(Rich)->document()), "Title\nplain");
    // An empty fragment in the box font serves as a template: each expected run changes just what
    // the rich text names, here the family and the bold of the title.
    const TFragment box = PlainFragment("", *Rich->Font());
    EXPECT_EQ(Fragments(*EditOf(Rich)->document()),
              (std::vector<TFragment>{box.WithFamily("Verdana").WithBold().WithText("Title"),
                                      box.WithText("plain")}));
}

TEST_F(RichEditTest, SettingTheTextShowsPlainTextAndLoadingReplacesIt) {
    Rich->SetParent(&Form);
    Rich->SetText("one\ntwo");
    EXPECT_EQ(Rich->Document().Paragraphs.size(), 2u);
    const TFragment box = PlainFragment("", *Rich->Font());
    EXPECT_EQ(Fragments(*EditOf(Rich)->document()),
              (std::vector<TFragment>{box.WithText("one"), box.WithText("two")}));

    // The earlier lines must be gone, not followed by the new ones.
    Rich->LoadRichText(Sample);
    EXPECT_EQ(Rich->Text(), "Title\nplain");
    EXPECT_EQ(BlockTexts(*EditOf(Rich)->document()), "Title\nplain");
}

TEST_F(RichEditTest, TextThatNamesNoFontOrColourFollowsTheBoxFont) {
    Rich->SetParent(&Form);
    Rich->LoadRichText(Sample);
    // The font changes after the document is loaded and shown, so the shown text has to follow.
    // "Title" keeps its own Verdana and bold but takes the new size and colour; "plain" takes all
    // three.
    Rich->Font()->SetName("Courier");
    Rich->Font()->SetSize(14);
    Rich->Font()->SetColor(clMaroon);

    // Built after the changes, since the template takes its values from the font as it is now.
    const TFragment box = PlainFragment("", *Rich->Font());
    EXPECT_EQ(Fragments(*EditOf(Rich)->document()),
              (std::vector<TFragment>{box.WithFamily("Verdana").WithBold().WithText("Title"),
                                      box.WithText("plain")}));
}

TEST_F(RichEditTest, OptionsSetBeforeOrAfterTheWindowReachIt) {
    // These two are set while no QTextEdit exists, so the box has to remember them and hand them
    // over when SetParent makes the window. The later calls must reach the live widget directly.
    Rich->SetScrollBars(TScrollStyle::ssVertical);
    Rich->SetWordWrap(false);
    Rich->SetParent(&Form);
    QTextEdit* edit = EditOf(Rich);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::NoWrap);

    Rich->SetWordWrap(true);
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::WidgetWidth);
    // Long lines do not wrap where a horizontal scroll bar reaches their ends.
    Rich->SetScrollBars(TScrollStyle::ssBoth);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // WordWrap is still true here; the horizontal scroll bar overrules it.
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::NoWrap);
}

TEST_F(RichEditTest, TheBoxIsPaintedInItsColourWithAVerticalScrollBar) {
    Rich->SetParent(&Form);
    Rich->SetScrollBars(TScrollStyle::ssVertical);
    // The three colour bytes are equal, so the comparison below does not depend on their order.
    Rich->SetColor(0xDDDDDD);
    Rich->LoadRichText(R"({\rtf1 a})");
    ShowAndWait(&Form);

    // One line of text needs no scrolling; the bar shows because the style asks for it.
    EXPECT_TRUE(EditOf(Rich)->verticalScrollBar()->isVisible());
    const auto image = Grab(Rich);
    // Below the one line of text and left of the scroll bar: the background alone.
    EXPECT_EQ(PixelAt(*image, Rich->Width() / 2, Rich->Height() - 10), TColor(0xDDDDDD));
}

// Thirty lines and a bold last one, well beyond what a box 120 pixels high can show. The final
// brace closes the document's own group.
std::string LongDocument() {
    std::string rtf = R"({\rtf1 )";
    for (int line = 0; line < 30; ++line)
        rtf += "line\\par ";
    return rtf + R"({\b end}})";
}

TEST_F(RichEditTest, ALongDocumentShowsFromItsStart) {
    Rich->SetParent(&Form);
    Rich->SetScrollBars(TScrollStyle::ssVertical);
    ShowAndWait(&Form);
    const std::string rtf = LongDocument();
    // The first pass leaves the bar at its end, so the second proves that a load brings the view
    // back to the top instead of leaving it where it was.
    for (int load = 0; load < 2; ++load) {
        Rich->LoadRichText(rtf);
        // The bar's range follows from the laid-out text, so painting and pending events come
        // before it is read.
        Rich->Repaint();
        ProcessEvents();
        QScrollBar* bar = EditOf(Rich)->verticalScrollBar();
        // A bar without a range stands at 0 whatever the box does, which would make the next check
        // pass for nothing.
        ASSERT_GT(bar->maximum(), 0) << "the document is longer than the box";
        EXPECT_EQ(bar->value(), 0);
        bar->setValue(bar->maximum()); // the user reads on before the next load
    }
}

// As a help window does it: the document is loaded, then the box gets its window and is shown.
TEST_F(RichEditTest, ALongDocumentLoadedBeforeTheWindowShowsFromItsStart) {
    Rich->LoadRichText(LongDocument());
    Rich->SetScrollBars(TScrollStyle::ssVertical);
    Rich->SetParent(&Form);
    ShowAndWait(&Form);
    QTextEdit* edit = EditOf(Rich);
    ASSERT_GT(edit->verticalScrollBar()->maximum(), 0) << "the document is longer than the box";
    EXPECT_EQ(edit->verticalScrollBar()->value(), 0);
    // QTextEdit can scroll to keep its cursor in view, so a cursor left at the end of the text
    // could move the view later.
    EXPECT_EQ(edit->textCursor().position(), 0);
}

TEST_F(RichEditTest, TypingPastingAndDroppingLeaveTheDocumentAlone) {
    Rich->SetParent(&Form);
    Rich->LoadRichText(Sample);
    ShowAndWait(&Form);
    Rich->SetFocus();
    // Without text on the clipboard the two paste keys would have nothing to insert and would
    // prove nothing.
    QApplication::clipboard()->setText("pasted");

    TypeText(Rich, "typed");
    PressKey(Rich, "Ctrl+V");
    PressKey(Rich, "Shift+Ins");
    PressKey(Rich, "Del");
    // A QTextEdit takes its mouse and drag events through its viewport, so they are sent there and
    // not to the widget itself.
    QWidget* viewport = EditOf(Rich)->viewport();
    // On platforms with a mouse selection, a middle click pastes it.
    QTest::mouseClick(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(20, 20));
    // A drag that carries no data at all, as another program may start one.
    QMimeData nothing;
    // The events keep a pointer to the data, which must outlive them. sendEvent delivers before it
    // returns, so objects on the stack will do.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    ProcessEvents();

    // The box's own text and the document on screen are checked apart, since an edit could reach
    // one without the other.
    EXPECT_EQ(Rich->Text(), "Title\nplain");
    EXPECT_EQ(BlockTexts(*EditOf(Rich)->document()), "Title\nplain");
}

TEST(RichEditStoredFormTest, AStoredFormSetsItsProperties) {
    TForm form(nullptr);
    TFormReader("Form1: TForm {\n"
                "  HelpRich: TRichEdit {\n"
                "    Color = $00DDDDDD\n"
                "    ReadOnly = True\n"
                "    ScrollBars = ssVertical\n"
                "    WordWrap = False\n"
                "  }\n"
                "}\n",
                "test.form")
        .ReadInto(form);
    // The box is found by its stored name, and its values are read back through its own getters.
    // $00DDDDDD is hexadecimal, hence 0xDDDDDD.
    auto* rich = form.FindRequired<TRichEdit>("HelpRich");
    EXPECT_EQ(rich->Color(), TColor(0xDDDDDD));
    EXPECT_TRUE(rich->ReadOnly());
    EXPECT_EQ(rich->ScrollBars(), TScrollStyle::ssVertical);
    EXPECT_FALSE(rich->WordWrap());
}

} // namespace
