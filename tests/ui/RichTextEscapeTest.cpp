// Plain text escaped into rich text reads back as it was, whatever characters it holds.

#include "ui/richtext/RtfEscape.h"
#include "ui/richtext/RtfReader.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using namespace ui;

// Shown differs from Text where escaping drops a character or puts U+FFFD in its place.
struct EscapeCase {
    const char* Name;
    std::string Text;
    std::string Shown;
};

// Makes a failing test print the case's name instead of the raw bytes of the struct.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.Name;
}

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, TheTextReadsBackAsItWas) {
    // The text sits in a group with an x behind it: an unbalanced brace or an escape that swallows
    // what follows would change the end of the result.
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\b " + EscapeRichText(GetParam().Text) + "}x}";
    EXPECT_EQ(ReadRichText(rtf).PlainText(), GetParam().Shown + "x");
}

// Each malformed byte gives one U+FFFD: E2 82 gives two, ED A0 80 three. String literals are split
// after such bytes because a hex escape would take a following "b" as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeTest,
    ::testing::Values(
        EscapeCase{"Ascii", "Quorel MX-4820", "Quorel MX-4820"},
        EscapeCase{"BracesAndBackslashes", "}{\\par A{B}\\C\\", "}{\\par A{B}\\C\\"},
        EscapeCase{"SpacesAfterEscapes", "\\ {  }", "\\ {  }"},
        EscapeCase{"LettersBeyondAscii", "Z\u00FCrich \u00A9 \u20AC \u65E5\u672C",
                   "Z\u00FCrich \u00A9 \u20AC \u65E5\u672C"},
        EscapeCase{"CharactersBeyondTheBasicPlane", "a\U0001F600b", "a\U0001F600b"},
        EscapeCase{"DigitsAfterAUnicodeCharacter", "\u00E912", "\u00E912"},
        EscapeCase{"LineBreaksAndTabs", "a\nb\tc", "a\nb\tc"},
        EscapeCase{"OtherControlCharactersAreLeftOut",
                   "a\r\x01\x7F"
                   "b",
                   "ab"},
        EscapeCase{"MalformedUtf8ShowsTheReplacementCharacter",
                   "a\xFF"
                   "b\xC3"
                   "c\xE2\x82"
                   "d\xC0\xAF"
                   "e\xED\xA0\x80"
                   "f\xFC\x80\x80\x80"
                   "g",
                   "a\uFFFDb\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFDe\uFFFD\uFFFD\uFFFDf\uFFFD\uFFFD\uFFFD\uFFFDg"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
