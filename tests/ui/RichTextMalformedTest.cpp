// Malformed rich text shows what could be read and never crashes or hangs: unbalanced
// braces, truncation, huge numbers, deep nesting, indices out of range, and a fuzz run over
// random and mutated input.
//
// The fuzz run here is short; run a longer one by hand with
//   MX_RICHTEXT_FUZZ_RUNS=1000000 build/bin/ui_tests --gtest_filter='RichTextFuzzTest.*'
// and MX_RICHTEXT_FUZZ_SEED=<n> for other inputs than the usual ones.

#include "ui/testing/RichTextFragments.h"

#include "ui/qt/QtConvert.h"
#include "ui/qt/RichTextDocument.h"
#include "ui/richtext/RtfReader.h"

#include <QStringDecoder>
#include <QTextDocument>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ui;
using namespace ui::testing;

// One default font for all tests here. Its values do not matter, because expected fragments are
// built from the same font as the shown document.
const TFont& BoxFont() {
    static const TFont font;
    return font;
}

// Takes the input down the whole path, through the reader and into a Qt document, and returns the
// text of its blocks joined by line breaks. A crash in either stage therefore shows up here.
std::string Shown(const std::string& rtf) {
    QTextDocument document;
    qt::FillTextDocument(document, ReadRichText(rtf), BoxFont());
    return BlockTexts(document);
}

// Builds the deep nesting below, where 100000 braces would not fit in a literal.
std::string Repeated(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

struct MalformedCase {
    const char* Name;
    std::string Rtf;
    std::string Text;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.Name;
}

class MalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTest, ShowsWhatCouldBeRead) {
    EXPECT_EQ(Shown(GetParam().Rtf), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedTest,
    ::testing::Values(
        MalformedCase{"Empty", "", ""}, MalformedCase{"PlainTextIsReadAsText", "just words", "just words"},
        MalformedCase{"StrayClosingBracesBeforeTheDocument", R"(}}{\rtf1 a})", "a"},
        MalformedCase{"ClosingBracesAfterTheDocument", R"({\rtf1 a}}}{b})", "a"},
        MalformedCase{"MissingClosingBraces", R"({\rtf1 a{\b b{\i c)", "abc"},
        MalformedCase{"TruncatedInAControlWord", R"({\rtf1 a\emda)", "a"},
        MalformedCase{"TruncatedAfterABackslash", "{\\rtf1 a\\", "a"},
        MalformedCase{"TruncatedInAHexByte", R"({\rtf1 a\'4)", "a"},
        MalformedCase{"AHexByteWithoutDigits", R"({\rtf1 a\'zzb})", "azzb"},
        MalformedCase{"TruncatedInTheFontTable", R"({\rtf1{\fonttbl{\f0 Verd)", ""},
        MalformedCase{"TruncatedAfterAUnicodeCharacter", R"({\rtf1 a\u8364)", "a\u20AC"},
        MalformedCase{"TruncatedAfterAHalfSurrogate", R"({\rtf1 a\u-10179)", "a\uFFFD"},
        MalformedCase{"AMinusWithoutDigitsIsText", R"({\rtf1 a\b- b})", "a- b"},
        MalformedCase{"NulBytesAreNotText", std::string("{\\rtf1 a\0b}", 11), "ab"},
        MalformedCase{"HugeNumbers", R"({\rtf1\fs99999999999999999999 a\u99999999999999?b\uc99999999999 c})",
                      "a\uFFFDbc"},
        MalformedCase{"NegativeNumbers", R"({\rtf1\fs-5 a\uc-3\u8364 b\f-99999999999 c\bin-7 d})",
                      "a\u20ACbcd"},
        MalformedCase{"BinaryDataBeyondTheEnd", R"({\rtf1 a\bin99999999 b})", "a"},
        MalformedCase{"ALongFontName", R"({\rtf1{\fonttbl{\f0 )" + std::string(100000, 'x') + R"(;}}\f0 a})",
                      "a"},
        MalformedCase{"NestingOfRealDocumentsIsRead",
                      R"({\rtf1 )" + Repeated("{\\b ", 200) + "x" + Repeated("}", 200) + "y}", "xy"},
        MalformedCase{"NestingBeyondTheLimitIsLeftOut",
                      R"({\rtf1 a)" + Repeated("{", 100000) + "b" + Repeated("}", 100000) + "c}", "ac"},
        MalformedCase{"DeepNestingThatNeverEnds", R"({\rtf1 a)" + Repeated("{\\b", 100000) + "b", "a"},
        MalformedCase{"ManyParagraphs", Repeated("\\par", 1000), Repeated("\n", 1000)}),
    [](const auto& info) { return std::string(info.param.Name); });

// The font table holds number 0 alone, and the colour table ends at index 1. So 7, 9, -1, 2 (one
// past the end) and the largest int all miss.
TEST(MalformedFormatTest, IndicesOutOfRangeTakeTheBoxFontAndColour) {
    QTextDocument document;
    qt::FillTextDocument(document,
                         ReadRichText(R"({\rtf1{\fonttbl{\f0 Verdana;}}{\colortbl;\red255\green0\blue0;})"
                                      R"(\f7\cf9 a\f-1\cf-1 b\cf2 c\cf2147483647 d})"),
                         BoxFont());
    // One fragment for all four letters shows that their formats are equal: a difference between
    // any two would have split the run.
    EXPECT_EQ(Fragments(document), (std::vector<TFragment>{PlainFragment("abcd", BoxFont())}));
}

// Red 999 becomes 255, green -5 becomes 0 and blue 256 becomes 255, which makes magenta. The huge
// size stops at 1638 points, and size 0 becomes one pixel, not a font without height.
TEST(MalformedFormatTest, SizesAndColourComponentsAreClampedToWhatRichTextAllows) {
    QTextDocument document;
    qt::FillTextDocument(
        document, ReadRichText(R"({\rtf1{\colortbl;\red999\green-5\blue256;}\cf1\fs99999999 a\fs0 b})"),
        BoxFont());
    const TFragment magenta = PlainFragment("", BoxFont()).WithColor(RGB(255, 0, 255));
    EXPECT_EQ(Fragments(document), (std::vector<TFragment>{magenta.WithText("a").WithPoints(1638),
                                                           magenta.WithText("b").WithPixels(1)}));
}

// The fuzz run: every input, however broken, reads into a sound document.
class RichTextFuzzTest : public ::testing::Test {
protected:
    // A variable that is set but does not start with a number reads as 0, not as the fallback. The
    // function is static and touches no member, so the initializers of Runs and Seed can call it.
    static int EnvOr(const char* name, int fallback) {
        const char* value = std::getenv(name);
        return value ? std::atoi(value) : fallback;
    }

    std::string Piece() {
        // The last entry gives its length, because a view made from "\0" alone would be empty.
        static constexpr std::string_view Pieces[] = {"{",
                                                      "}",
                                                      "\\",
                                                      "{\\rtf1",
                                                      "\\b",
                                                      "\\b0",
                                                      "\\i",
                                                      "\\ul",
                                                      "\\plain",
                                                      "\\par",
                                                      "\\line",
                                                      "\\tab",
                                                      "\\emdash",
                                                      "\\'e9",
                                                      "\\'8",
                                                      "\\'",
                                                      "\\u",
                                                      "\\u8364",
                                                      "\\u-10179",
                                                      "\\u-8704",
                                                      "\\u8233",
                                                      "\\u64976",
                                                      "\\u65532",
                                                      "\\uc0",
                                                      "\\uc2",
                                                      "\\bin3 ",
                                                      "\\bin",
                                                      "\\*",
                                                      "\\fonttbl",
                                                      "\\colortbl",
                                                      "\\stylesheet",
                                                      "\\f",
                                                      "\\f1",
                                                      "\\fs",
                                                      "\\fs32",
                                                      "\\cf",
                                                      "\\cf2",
                                                      "\\red",
                                                      "\\green255",
                                                      "\\deff1",
                                                      "\\ansicpg1252",
                                                      "\\ansicpg1251",
                                                      ";",
                                                      "0",
                                                      "7",
                                                      "-",
                                                      "99999999999",
                                                      " ",
                                                      "a",
                                                      "xyz",
                                                      "\r\n",
                                                      "\\~",
                                                      "\\\\",
                                                      "\\{",
                                                      "\\}",
                                                      "\\-",
                                                      "\\\r\n",
                                                      "\x80",
                                                      "\xE9",
                                                      {"\0", 1}};
        // The distribution includes its upper bound, so i can be one past the last entry. That
        // value stands for a random byte and must be handled before Pieces is indexed.
        const size_t i = std::uniform_int_distribution<size_t>(0, std::size(Pieces))(FRandom);
        if (i == std::size(Pieces))
            return std::string(1, static_cast<char>(FRandom() & 0xFF)); // any byte at all
        return std::string(Pieces[i]);
    }

    std::string RandomInput() {
        std::string input;
        // Zero pieces are allowed: empty input has to read into a sound document as well.
        const int pieces = std::uniform_int_distribution<int>(0, 300)(FRandom);
        for (int i = 0; i < pieces; ++i)
            input += Piece();
        return input;
    }

    // The input is taken by value, so a caller's seed stays whole while its copy is damaged.
    std::string Mutated(std::string input) {
        const int changes = std::uniform_int_distribution<int>(1, 8)(FRandom);
        // The loop ends early once nothing is left; otherwise size() - 1 below would wrap around
        // to a huge index.
        for (int i = 0; i < changes && !input.empty(); ++i) {
            const size_t at = std::uniform_int_distribution<size_t>(0, input.size() - 1)(FRandom);
            // The span may reach past the end of the input: erase and substr both stop there.
            const size_t span = std::uniform_int_distribution<size_t>(1, 64)(FRandom);
            switch (FRandom() % 5) {
            case 0:
                input[at] = static_cast<char>(FRandom() & 0xFF);
                break;
            case 1:
                input.insert(at, Piece());
                break;
            case 2:
                input.erase(at, span);
                break;
            case 3:
                // Doubles a stretch. With "abc", at = 1 and span = 5, substr yields "bc" and the
                // result is "abcbc". substr makes a copy, so the string is not inserted into
                // itself while it moves.
                input.insert(at, input.substr(at, span));
                break;
            default:
                // Cuts the input off, as a truncated file would be. A cut at 0 empties it and ends
                // the loop.
                input.resize(at);
                break;
            }
        }
        return input;
    }

    // Empty when the document read from input is sound, otherwise what is wrong with it.
    static std::string Fault(const std::string& input) {
        // Passed with its length, so a NUL byte in the input does not end it.
        const TRichDocument read = ReadRichText(input.data(), input.size());
        const std::string text = read.PlainText();
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder does its work when its result is turned into a QString, so hasError has an
        // answer only after this line.
        const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
        if (utf8.hasError())
            return "the text is not UTF-8";
        // Line and paragraph separators are not in this category and pass. Tab and line feed are
        // the two control characters that plain text may hold.
        for (QChar c : decoded)
            if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n')
                return "the text holds the control character " + std::to_string(c.unicode());
        // Nothing is made out of nothing: a byte of input gives at most a character of three bytes.
        if (text.size() > 3 * input.size() || read.Paragraphs.size() > input.size() + 1)
            return "the document is larger than its input";
        // The text has passed its own checks by now, so a fault found from here on lies between
        // the reader's document and what Qt makes of it.
        QTextDocument shown;
        qt::FillTextDocument(shown, read, BoxFont());
        // A QTextDocument has at least one block, so empty input too must give one paragraph.
        if (static_cast<size_t>(shown.blockCount()) != read.Paragraphs.size())
            return "Qt shows another number of paragraphs";
        // toPlainText turns no-break spaces into ordinary ones, and the expected text must do the
        // same. The copy is needed because replace changes the string it is called on.
        if (shown.toPlainText() != QString(decoded).replace(QChar::Nbsp, u' '))
            return "Qt shows another text";
        return {};
    }

    // Makes an input printable for the failure message. The number is the byte's decimal value:
    // 0xE9 shows as \x233; and the semicolon keeps it apart from a digit that follows.
    static std::string Escaped(const std::string& input) {
        std::string s;
        for (unsigned char c : input)
            s += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c))
                                       : "\\x" + std::to_string(c) + ";";
        return s;
    }

    // Makes and checks one input per run and stops at the first fault. The generator carries its
    // state from run to run, so a reported run comes back only by starting from the same seed and
    // going through the runs before it.
    void Run(const std::function<std::string()>& make) {
        for (int run = 0; run < Runs; ++run) {
            const std::string input = make();
            const std::string fault = Fault(input);
            ASSERT_EQ(fault, "") << "run " << run << " of seed " << Seed << ", input: " << Escaped(input);
        }
    }

    const int Runs = EnvOr("MX_RICHTEXT_FUZZ_RUNS", 3000);
    // Must stay above FRandom: members are initialized in the order they are declared, and the
    // generator starts from this value. Each test has its own fixture, so each begins afresh from
    // the seed.
    const int Seed = EnvOr("MX_RICHTEXT_FUZZ_SEED", 4820);
    std::mt19937 FRandom{static_cast<std::mt19937::result_type>(Seed)};
};

TEST_F(RichTextFuzzTest, RandomPiecesOfRichText) {
    Run([this] { return RandomInput(); });
}

// The rich-text fuzz target's seeds (a help document among them), and a few rarer words.
TEST_F(RichTextFuzzTest, MutatedSeedDocuments) {
    std::vector<std::string> seeds{
        R"({\rtf1\deff0{\fonttbl{\f0 Verdana;}}{\colortbl;\red1;}{\*\x y}\u8364?\'e9\bin2 {}\line\tab a\par})"};
    // The order of a directory's entries is unspecified, so the same seed number may pick other
    // documents on another file system.
    for (const auto& file : std::filesystem::directory_iterator(RICH_TEXT_SEEDS)) {
        // Binary mode keeps line ends and all other bytes as they are in the file.
        std::ifstream in(file.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The built-in seed is always present, so more than one is required to show that the directory
    // gave something.
    ASSERT_GT(seeds.size(), 1u) << "no seeds in " << RICH_TEXT_SEEDS;
    // Every run damages a fresh copy of one seed; changes do not pile up from run to run.
    Run([&] { return Mutated(seeds[FRandom() % seeds.size()]); });
}

} // namespace
