// The how-to-use document of the setup frame, as the help window's rich-text box shows it:
// Verdana throughout, a 16-point bold title, 12-point dark grey text, the three kinds of
// circle bold in their colours, the words that name them in the same colours, and the note
// with its em dash when the card has several ports.

#include "HelpDocument.h"
#include "RichTextFragments.h"

#include "ui/controls/RichEdit.h"
#include "ui/core/Form.h"

#include <QTextEdit>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace ui;
using namespace ui::testing;

// These four repeat the entries \cf0 to \cf3 of the colour table in ComposeHelpDocument, in that
// order. A colour changed there has to change here too.
const TColor DarkGrey = RGB(64, 64, 64);
const TColor Yellow = RGB(255, 255, 64);
const TColor Blue = RGB(64, 64, 255);
const TColor Red = RGB(255, 64, 64);

struct HelpCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* Name;
    THelpSettings Settings;
};

// GoogleTest finds this by its name and argument types, and prints the case's name in its reports
// instead of the bytes of the struct.
void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.Name;
}

class HelpDocumentTest : public ::testing::TestWithParam<HelpCase> {
protected:
    void SetUp() override {
        Rich = new TRichEdit(&Form);
        Rich->SetParent(&Form);
        Rich->SetBounds(0, 24, 305, 73);
        Rich->SetReadOnly(true);
        Rich->SetScrollBars(TScrollStyle::ssVertical);
        Rich->SetColor(0xDDDDDD);
        Rich->LoadRichText(ComposeHelpDocument(GetParam().Settings));
    }

    // The cast is unchecked: it relies on the rich edit's widget being a QTextEdit.
    const QTextDocument& Shown() const { return *static_cast<QTextEdit*>(Rich->Widget())->document(); }

    TForm Form{nullptr};
    TRichEdit* Rich = nullptr;
};

// Takes the names as they are, not escaped. The test so demands that the escaping in
// ComposeHelpDocument is fully undone when the box reads the document.
std::string Title(const THelpSettings& s) {
    return s.CompanyName + " " + s.ActiveCardName + (s.bSeries ? " Series" : "") + " Settings Program";
}

// The paragraphs that the document shows, an empty one after each.
std::string ExpectedText(const THelpSettings& s) {
    std::vector<std::string> paragraphs{
        Title(s),
        "This program will help you configure the option jumpers and settings associated with this product. "
        "You "
        "should have the product in-hand when first using this program.",
        "Yellow circles provide information on configuring jumpers and switches.",
        "Blue circles are informational only. They provide information on standard and optional features of "
        "the "
        "product family.",
        "Red circles handle calibration and types of configuration that require actually controlling the "
        "hardware "
        "device. Run this settings program again once the card is installed. Repeat the setup circles (using "
        "the "
        "same settings) to configure this program, then perform the calibration circles.",
        "Mouse over the highlight circles to see configuration or information popups for setup, features, "
        "and "
        "calibration. Click a highlight circle to make its popup remain on-screen. You can have all or as "
        "many of "
        "these popups onscreen at the same time as you desire."};
    if (s.MultiPort)
        paragraphs.push_back(
            "Note: Make sure to set the jumpers for each option group \u2014 the configuration "
            "options for each port are handled identically; this program only shows the setup "
            "once, but you need to perform this setup for each group of options on your device.");
    if (s.CardStringAssigned)
        paragraphs.push_back("To see a list of " + s.ActiveCardName + " cards installed, click \"Display " +
                             s.ActiveCardName + " Cards Installed\" under the File menu.");
    std::string text;
    // Each paragraph of the document ends with \par twice: the first ends the paragraph itself,
    // the second the empty one after it. Hence two line ends, after the last paragraph as well.
    for (const auto& p : paragraphs)
        text += p + "\n\n";
    return text;
}

TEST_P(HelpDocumentTest, ShowsTheParagraphsOfTheDocument) {
    EXPECT_EQ(BlockTexts(Shown()), ExpectedText(GetParam().Settings));
    EXPECT_EQ(Rich->Text(), ExpectedText(GetParam().Settings));
}

TEST_P(HelpDocumentTest, EveryStretchOfTextHasItsFormat) {
    const THelpSettings& s = GetParam().Settings;
    // Starts from the control's own font and replaces just the family, size and colour, which the
    // document sets itself.
    const TFragment body =
        PlainFragment("", *Rich->Font()).WithFamily("Verdana").WithPoints(12).WithColor(DarkGrey);
    // A key must equal the whole text of a fragment, so "setup" and "setup circles" are separate
    // entries. The circle names that open a paragraph are bold; the same colours used inside a
    // sentence are not.
    std::map<std::string, TFragment> marked{
        {Title(s), body.WithPoints(16).WithBold()},
        {"Yellow circles", body.WithBold().WithColor(Yellow)},
        {"Blue circles", body.WithBold().WithColor(Blue)},
        {"Red circles", body.WithBold().WithColor(Red)},
        {"setup circles", body.WithColor(Yellow)},
        {"calibration circles", body.WithColor(Red)},
        {"setup", body.WithColor(Yellow)},
        {"features", body.WithColor(Blue)},
        {"calibration", body.WithColor(Red)},
    };
    if (s.MultiPort)
        marked.emplace("Note:", body.WithPoints(16).WithBold());

    std::map<std::string, int> seen;
    for (const TFragment& fragment : Fragments(Shown())) {
        const auto it = marked.find(fragment.Text);
        // Text without an entry must have the body format, so a colour or bold that runs on past
        // its closing brace fails here. WithText copies the fragment's own text into the expected
        // value, which leaves only the format to compare.
        EXPECT_EQ(fragment, (it != marked.end() ? it->second : body).WithText(fragment.Text));
        ++seen[fragment.Text];
    }
    // The loop above can't notice a marked text that never came up. Here it counts 0, because
    // seen[text] adds a missing key with that value: if "features" lost its colour and ran
    // together with the words around it, this would report it.
    for (const auto& [text, format] : marked)
        EXPECT_EQ(seen[text], 1) << "\"" << text << "\" stands on its own once";
}

// Fields that a case doesn't name keep the defaults of THelpSettings. The last case puts
// characters with a meaning in rich text into the company name, and turns on both optional
// paragraphs so that the card name is also checked outside the title.
INSTANTIATE_TEST_SUITE_P(
    Settings, HelpDocumentTest,
    ::testing::Values(HelpCase{"OnePortWithoutCardList", {}}, HelpCase{"SeveralPorts", {.MultiPort = true}},
                      HelpCase{"CardListAssigned", {.CardStringAssigned = true}},
                      HelpCase{"SeveralPortsAndCardList", {.MultiPort = true, .CardStringAssigned = true}},
                      HelpCase{"Series", {.bSeries = true}},
                      HelpCase{"NamesWithBracesBackslashesAndLettersBeyondAscii",
                               {.CompanyName = "Qu\u00F6rel {Labs} \\ Co",
                                .ActiveCardName = "MX-4820\u2122",
                                .MultiPort = true,
                                .CardStringAssigned = true}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
