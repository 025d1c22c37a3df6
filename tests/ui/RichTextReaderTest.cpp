// The rich-text reader: what each control word does to the text and its formats, checked on
// the Qt document that the layer fills from what the reader read.

#include "ui/testing/RichTextFragments.h"

#include "ui/qt/RichTextDocument.h"
#include "ui/richtext/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
using namespace ui::testing;

// The font of the box that shows the text: whatever the text leaves open comes from it.
const TFont& BoxFont() {
    // No case below names Arial, 10 points or navy, so a run that shows them must have taken them
    // from the box. The font is built on first use and kept behind a pointer, which lets the
    // lambda return it without copying a TFont.
    static const auto font = [] {
        auto f = std::make_unique<TFont>();
        f->SetName("Arial");
        f->SetSize(10);
        f->SetColor(clNavy);
        return f;
    }();
    return *font;
}

// The expected run when the rich text names no format; cases add to it what their control words
// change.
TFragment Plain(const std::string& text) {
    return PlainFragment(text, BoxFont());
}

// A QTextDocument cannot be copied, so it is handed back on the heap.
std::unique_ptr<QTextDocument> Show(const std::string& rtf) {
    auto document = std::make_unique<QTextDocument>();
    qt::FillTextDocument(*document, ReadRichText(rtf), BoxFont());
    return document;
}

struct WordCase {
    const char* Name;
    std::string Rtf;
    std::string Text; // blocks joined by '\n'
    // Neighbouring text in the same format is one run, even with a control word between. An empty
    // paragraph has no run: "a\nb\n\nc" has four blocks but three fragments.
    std::vector<TFragment> Fragments;
};

void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.Name;
}

class ControlWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(ControlWordTest, ShowsTheTextInItsFormats) {
    const WordCase& c = GetParam();
    const auto document = Show(c.Rtf);
    // Both checks are needed: the joined text shows where paragraphs break, which the list of runs
    // does not tell.
    EXPECT_EQ(BlockTexts(*document), c.Text);
    EXPECT_EQ(Fragments(*document), c.Fragments);
}

const TColor Red = RGB(255, 0, 0);
const TColor Blue = RGB(0, 0, 255);
// The first semicolon closes an empty entry, number 0, which stands for the box's own colour. Red
// is therefore \cf1 and blue \cf2.
const std::string ColorTable = R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";
const std::string FontTable = R"({\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss Verdana;}})";

INSTANTIATE_TEST_SUITE_P(
    Words, ControlWordTest,
    ::testing::Values(
        WordCase{"TextWithoutFormatsTakesTheBoxFont", R"({\rtf1\ansi hello})", "hello", {Plain("hello")}},
        WordCase{"BoldOnAndOff",
                 R"({\rtf1 a\b b\b0 c\b1 d})",
                 "abcd",
                 {Plain("a"), Plain("b").WithBold(), Plain("c"), Plain("d").WithBold()}},
        WordCase{"ItalicAndUnderline",
                 R"({\rtf1\i a\i0\ul b\ulnone c\ul d\ul0 e})",
                 "abcde",
                 {Plain("a").WithItalic(), Plain("b").WithUnderline(), Plain("c"), Plain("d").WithUnderline(),
                  Plain("e")}},
        WordCase{"AGroupKeepsItsFormatsToItself",
                 R"({\rtf1 a{\b b{\i c}d}e})",
                 "abcde",
                 {Plain("a"), Plain("b").WithBold(), Plain("c").WithBold().WithItalic(),
                  Plain("d").WithBold(), Plain("e")}},
        WordCase{"FontSizeIsInHalfPoints",
                 R"({\rtf1\fs32 a\fs24 b\fs c})",
                 "abc",
                 {Plain("a").WithPoints(16), Plain("bc").WithPoints(12)}},
        WordCase{"FontSelectsAnEntryOfTheFontTable",
                 R"({\rtf1)" + FontTable + R"(\f1 a\f0 b})",
                 "ab",
                 {Plain("a").WithFamily("Verdana"), Plain("b").WithFamily("Times New Roman")}},
        WordCase{"DefaultFontServesTextWithoutAFontWord",
                 R"({\rtf1\deff1)" + FontTable + R"(a\f0 b\plain c})",
                 "abc",
                 {Plain("a").WithFamily("Verdana"), Plain("b").WithFamily("Times New Roman"),
                  Plain("c").WithFamily("Verdana")}},
        WordCase{"FontTableEntriesWithoutBraces",
                 R"({\rtf1{\fonttbl\f0\fnil Courier;\f1\fnil Verdana ;}\f1 a})",
                 "a",
                 {Plain("a").WithFamily("Verdana")}},
        WordCase{"ColorSelectsAnEntryOfTheColorTable",
                 R"({\rtf1)" + ColorTable + R"(\cf1 a\cf2 b})",
                 "ab",
                 {Plain("a").WithColor(Red), Plain("b").WithColor(Blue)}},
        WordCase{"AnEmptyColorEntryIsTheBoxColor",
                 R"({\rtf1)" + ColorTable + R"(\cf1 a\cf0 b})",
                 "ab",
                 {Plain("a").WithColor(Red), Plain("b")}},
        WordCase{
            "PlainResetsTheCharacterFormat",
            R"({\rtf1)" + ColorTable + R"(\b\i\ul\fs40\cf2 a\plain b})",
            "ab",
            {Plain("a").WithBold().WithItalic().WithUnderline().WithPoints(20).WithColor(Blue), Plain("b")}},
        WordCase{"ParEndsAParagraph",
                 R"({\rtf1 a\par b\par\par c})",
                 "a\nb\n\nc",
                 {Plain("a"), Plain("b"), Plain("c")}},
        WordCase{
            "BackslashBeforeALineEndIsAParagraph", "{\\rtf1 a\\\r\nb}", "a\nb", {Plain("a"), Plain("b")}},
        WordCase{"LineEndsOfTheSourceAreNotText", "{\\rtf1 a\r\nb\nc\r}", "abc", {Plain("abc")}},
        WordCase{"LineAndTabStayInTheParagraph",
                 R"({\rtf1 a\line b\tab c})",
                 "a\u2028b\tc",
                 {Plain("a\u2028b\tc")}},
        WordCase{"DashesQuotesAndBullet",
                 R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})",
                 "\u2014\u2013\u2018\u2019\u201C\u201D\u2022",
                 {Plain("\u2014\u2013\u2018\u2019\u201C\u201D\u2022")}},
        WordCase{
            "OneSpaceEndsAWordAndTheNextIsText", R"({\rtf1 a\emdash  b})", "a\u2014 b", {Plain("a\u2014 b")}},
        WordCase{"EscapedCharacters",
                 R"({\rtf1 \\ \{ \} a\~b\_c})",
                 "\\ { } a\u00A0b\u2011c",
                 {Plain("\\ { } a\u00A0b\u2011c")}},
        WordCase{"HexBytesInWindowsLatin1",
                 R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80 \'85\'91\'92\'97\'9f})",
                 "caf\u00E9 \u20AC \u2026\u2018\u2019\u2014\u0178",
                 {Plain("caf\u00E9 \u20AC \u2026\u2018\u2019\u2014\u0178")}},
        WordCase{"BytesUnassignedInWindowsLatin1ShowTheReplacementCharacter",
                 R"({\rtf1\ansi a\'81\'8d\'8f\'90\'9d})",
                 "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
                 {Plain("a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")}},
        WordCase{"UnknownCodePagesShowTheReplacementCharacterAboveAscii",
                 R"({\rtf1\ansi\ansicpg1251 a\'e9b})",
                 "a\uFFFDb",
                 {Plain("a\uFFFDb")}},
        WordCase{"UnicodeSkipsItsStandIn",
                 R"({\rtf1 \u8364?\u8212\'97 x})",
                 "\u20AC\u2014 x",
                 {Plain("\u20AC\u2014 x")}},
        WordCase{"UcSetsHowManyStandInsFollowInItsGroup",
                 R"({\rtf1{\uc2\u8364ab}\u8364?c{\uc0\u8364 d}})",
                 "\u20AC\u20ACc\u20ACd",
                 {Plain("\u20AC\u20ACc\u20ACd")}},
        WordCase{"NegativeUnicodeNumbersAndSurrogatePairs",
                 R"({\rtf1 \u-3913?\u-10179?\u-8704?})",
                 "\uF0B7\U0001F600",
                 {Plain("\uF0B7\U0001F600")}},
        WordCase{"AHalfSurrogateShowsTheReplacementCharacter",
                 R"({\rtf1 \u-10179?a\u-8704?b})",
                 "\uFFFDa\uFFFDb",
                 {Plain("\uFFFDa\uFFFDb")}},
        WordCase{"UnicodeSeparatorsBreakTheLine",
                 R"({\rtf1 a\u8232?b\u8233?c})",
                 "a\u2028b\u2028c",
                 {Plain("a\u2028b\u2028c")}},
        WordCase{"NoncharactersAndObjectStandInsAreNotText",
                 R"({\rtf1 a\u64976?\u-1?\u65532?\u-10177?\u-8193?b})",
                 "ab",
                 {Plain("ab")}},
        WordCase{"UnknownWordsAreIgnored",
                 R"({\rtf1\viewkind4\pard\qc\sa200\sl276\slmult1 a \frobnicate12 b\par})",
                 "a b\n",
                 {Plain("a b")}},
        WordCase{"StarredDestinationsAreSkipped",
                 R"({\rtf1 a{\*\generator Writer 1.0;}{\*\unknown{\b x}y}b})",
                 "ab",
                 {Plain("ab")}},
        WordCase{"DestinationsWithoutTextDoNotLeak",
                 R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}{\pict\pngblip 89504e47}a})",
                 "a",
                 {Plain("a")}},
        WordCase{"BinaryDataIsSkippedWhateverItHolds", R"({\rtf1 a{\pict\bin4 {}}x}b})", "ab", {Plain("ab")}},
        WordCase{"TextAfterTheDocumentIsNotPartOfIt", R"({\rtf1 a}b)", "a", {Plain("a")}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Where the text of a group goes: the body, the font table, the colour table, or nowhere;
// each group returns to its enclosing group's destination when it closes.
TEST(RichTextDestinationTest, EachGroupReturnsToTheDestinationAroundIt) {
    // The "b" falls into the font table, the second "c" into the colour table, and "e{f}g"
    // nowhere, inner group included. The second font table adds number 4 and keeps number 3 from
    // the first. The skipped group inside it must return to the font table, or Courier would be
    // lost.
    const auto document = Show(R"({\rtf1 a{\fonttbl{\f3 Verdana;}b}c{\colortbl;\red255;c}d{\*\x e{f}g}h)"
                               R"({\fonttbl{\*\panose 0}{\f4 Courier;}}\f3\cf1 i\f4 j})");
    // The colour entry names red alone; green and blue count as 0. The \cf1 set before "i" still
    // holds for "j", as changing the font leaves the colour alone.
    EXPECT_EQ(BlockTexts(*document), "acdhij");
    EXPECT_EQ(Fragments(*document),
              (std::vector<TFragment>{Plain("acdh"), Plain("i").WithFamily("Verdana").WithColor(Red),
                                      Plain("j").WithFamily("Courier").WithColor(Red)}));
}

struct FamilyCase {
    const char* Word;
    QFont::StyleHint Hint;
};

void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.Word;
}

class FontFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

// A font that is not installed is stood in for by one of its family.
TEST_P(FontFamilyTest, TheFamilyPicksTheStandIn) {
    // The raw string ends in a backslash, which turns the case's word into a control word:
    // \froman, for example, in front of the font's name.
    const auto document =
        Show(std::string(R"({\rtf1{\fonttbl{\f0\)") + GetParam().Word + " Nonesuch;}}\\f0 a}");
    // First block, first fragment: the single letter "a" makes sure that there is one to ask.
    const QFont font = document->begin().begin().fragment().charFormat().font();
    // The name stays as the document gives it, and the style hint tells Qt what kind of font to
    // look for in its place.
    EXPECT_EQ(font.family(), "Nonesuch");
    EXPECT_EQ(font.styleHint(), GetParam().Hint);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FontFamilyTest,
    ::testing::Values(FamilyCase{"froman", QFont::Serif}, FamilyCase{"fswiss", QFont::SansSerif},
                      FamilyCase{"fmodern", QFont::Monospace}, FamilyCase{"fscript", QFont::Cursive},
                      FamilyCase{"fdecor", QFont::Decorative}, FamilyCase{"fnil", QFont::AnyStyle}),
    [](const auto& info) { return std::string(info.param.Word); });

// An empty paragraph is as high as the format at its end, as a blank line after a title is.
TEST(RichTextParagraphTest, AnEmptyParagraphHasTheFormatOfItsEnd) {
    // The blank paragraph ends while \fs48 still holds; \fs18 comes after its \par.
    const auto document = Show(R"({\rtf1\fs48 Title\par\par\fs18 body\par})");
    // The lines below walk to the second and the last block, so the test stops here if the blocks
    // are not as expected.
    ASSERT_EQ(BlockTexts(*document), "Title\n\nbody\n");
    const QTextBlock blank = document->begin().next();
    // An empty block has no fragment to take a font from, so its own character format is asked. 48
    // half-points are 24 points.
    EXPECT_EQ(blank.charFormat().font().pixelSize(), PixelsOfPoints(24));
    // The last \par opens one more empty paragraph, which takes the 9 points of \fs18.
    EXPECT_EQ(document->lastBlock().charFormat().font().pixelSize(), PixelsOfPoints(9));
}

TEST(RichTextParagraphTest, ThePlainTextOfTheDocumentIsWhatQtShows) {
    // \line becomes a line feed in the plain text just as \par does, so "three" follows "two"
    // after "\n", though both stand in one paragraph.
    const TRichDocument read = ReadRichText(R"({\rtf1 {\b one}\par two\line three\tab\par\par})");
    EXPECT_EQ(read.PlainText(), "one\ntwo\nthree\t\n\n");
    QTextDocument shown;
    qt::FillTextDocument(shown, read, BoxFont());
    // toPlainText also turns Qt's line separator into a line feed, which is why the two texts can
    // be compared directly.
    EXPECT_EQ(shown.toPlainText().toStdString(), read.PlainText());
}

} // namespace
