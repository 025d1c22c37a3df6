/*
 * Writes one generated text twice in step, as rich text and as HTML. GenerateDocument drives a
 * TWriter through Begin, paragraphs and End, and the writer appends to both strings of the
 * document it refers to. Formats follow from the paragraph's number and words from a generator
 * with a fixed seed, so equal sizes give equal documents.
 */
#include "bench/scaling/DocumentGenerator.h"

#include <array>
#include <cstdio>

namespace bench {

namespace {

constexpr std::array Words{"jumper",  "channel", "range",     "input",  "output",  "volts",  "card",
                           "select",  "pin",     "cap",       "the",    "of",      "and",    "board",
                           "bipolar", "gain",    "converter", "offset", "setting", "fitted", "open"};

struct TFont {
    const char* Name;
    const char* Family; // the rich text's family word
};
constexpr std::array Fonts{TFont{"Verdana", "fswiss"}, TFont{"Times New Roman", "froman"}};
// Rich text counts sizes in half points: these are 10, 12 and 14 points. Keep them even, as Points
// divides by 2 and drops a remainder.
constexpr std::array HalfPoints{20, 24, 28};

struct TColour {
    int Red, Green, Blue;
};
constexpr std::array Colours{TColour{64, 64, 64}, TColour{200, 30, 30}, TColour{30, 120, 30},
                             TColour{20, 40, 180}};

class TWriter {
public:
    explicit TWriter(TGeneratedDocument& document) : FDoc(document) {}

    void Begin() {
        FDoc.Rtf += "{\\rtf1\\ansi\\deff0{\\fonttbl";
        for (size_t i = 0; i < Fonts.size(); ++i)
            FDoc.Rtf += "{\\f" + std::to_string(i) + "\\" + Fonts[i].Family + " " + Fonts[i].Name + ";}";
        // The semicolon right after colortbl leaves entry 0 as the default colour, so Colours[i]
        // is entry i + 1.
        FDoc.Rtf += "}\n{\\colortbl;";
        for (const TColour& c : Colours)
            FDoc.Rtf += "\\red" + std::to_string(c.Red) + "\\green" + std::to_string(c.Green) + "\\blue" +
                        std::to_string(c.Blue) + ";";
        FDoc.Rtf += "}\n";
        FDoc.Html += "<html><body>\n";
    }

    // Plain words, then a bold group holding a coloured, larger group holding an italic one,
    // then plain words again.
    void Paragraph(int number) {
        // Fonts, sizes and colours cycle by 2, 3 and 4, so a combination returns after 12
        // paragraphs. Number 5 takes Times New Roman at 14 points, with the red of Colours[1],
        // written as cf2, at 18 points in its inner group.
        const TFont& font = Fonts[number % Fonts.size()];
        const int size = HalfPoints[number % HalfPoints.size()];
        const int colour = number % static_cast<int>(Colours.size());
        FDoc.Rtf += "\\pard\\plain\\f" + std::to_string(number % Fonts.size()) + "\\fs" +
                    std::to_string(size) + "\\cf1 ";
        FDoc.Html += "<p style=\"font-family:'" + std::string(font.Name) + "'; font-size:" + Points(size) +
                     "; color:" + Html(Colours[0]) + "\">";
        // The five runs add up to between 16 and 39 words; paragraph 5 has 9 + 3 + 3 + 2 + 10 =
        // 27.
        Text(4 + number % 9);
        // The space after the control word only ends it and is not part of the text.
        Open("{\\b ", "<b>");
        Text(2 + number % 4);
        Open("{\\cf" + std::to_string(colour + 1) + "\\fs" + std::to_string(size + 8) + " ",
             "<span style=\"color:" + Html(Colours[colour]) + "; font-size:" + Points(size + 8) + "\">");
        Text(3);
        Open("{\\i ", "<i>");
        Text(2);
        // A brace closes whichever rich-text group is innermost, but HTML names its tag, so these
        // must run in the reverse order of the opens.
        Close("</i>");
        Close("</span>");
        Close("</b>");
        Text(5 + number % 13);
        FDoc.Rtf += "\\par\n";
        FDoc.Html += "</p>\n";
    }

    void End() {
        FDoc.Rtf += "}";
        FDoc.Html += "</body></html>\n";
    }

private:
    static std::string Points(int halfPoints) { return std::to_string(halfPoints / 2) + "pt"; }
    static std::string Html(const TColour& c) {
        // Exactly a hash sign, six digits and the final null, which holds while each component is
        // within 0 to 255: 64, 64, 64 gives #404040.
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.Red, c.Green, c.Blue);
        return text;
    }
    void Open(const std::string& rtf, const std::string& html) {
        FDoc.Rtf += rtf;
        FDoc.Html += html;
    }
    void Close(const std::string& html) {
        FDoc.Rtf += "}";
        FDoc.Html += html;
    }
    void Text(int words) {
        for (int i = 0; i < words; ++i) {
            // Unsigned arithmetic wraps at 32 bits by definition. The word is picked from the
            // upper half because the low bits of such a generator repeat after short cycles.
            FNext = FNext * 1103515245u + 12345u;
            const char* word = Words[(FNext >> 16) % Words.size()];
            FDoc.Rtf += word;
            FDoc.Rtf += ' ';
            FDoc.Html += word;
            FDoc.Html += ' ';
        }
    }

    TGeneratedDocument& FDoc;
    // Carries on from run to run and paragraph to paragraph, so the word sequence does not
    // restart.
    uint32_t FNext = 4820;
};

} // namespace

TGeneratedDocument GenerateDocument(int64_t rtfBytes) {
    TGeneratedDocument document;
    TWriter writer(document);
    writer.Begin();
    // Only the rich text's length is measured, before each paragraph; the HTML comes out at
    // whatever length matches. A size that the header already reaches gives a document without
    // paragraphs.
    for (int number = 0; static_cast<int64_t>(document.Rtf.size()) < rtfBytes; ++number)
        writer.Paragraph(number);
    writer.End();
    return document;
}

} // namespace bench
