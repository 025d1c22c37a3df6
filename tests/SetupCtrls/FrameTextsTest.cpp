// The texts of the setup frame, composed from the supporter's settings.

#include "SetupCtrls/Frame/FrameTexts.h"

#include <gtest/gtest.h>

using namespace setupctrls::frametexts;

namespace {

// Settings' own configuration.
TFrameSettings SettingsProgram() {
    // With all three flags off, the help document has no "Series" in its title, no note and no
    // card list paragraph. Each call returns a fresh value, so a test can switch flags on in its
    // own copy.
    return {"Quorel", "MX-4820", "between 8 am and 5 pm Pacific Time at 1-888-555-0199", false, false, false};
}

// Written out in full instead of being composed from settings, so it checks the composing code
// independently. Its last character is the brace that closes the document, which the test with the
// optional paragraphs relies on.
const std::string SettingsHelpDocument =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
    "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
    "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n"
    "{\\b Quorel MX-4820 Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this product. You "
    "should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
    "features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
    "controlling the hardware device. Run this settings program again once the card is installed. Repeat the "
    "{\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
    "{\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
    "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You "
    "can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n"
    "}";

} // namespace

TEST(FrameTexts, TheHelpDocumentOfSettingsHoldsItsPiecesByteForByte) {
    EXPECT_EQ(HelpDocument(SettingsProgram()), SettingsHelpDocument);
}

TEST(FrameTexts, TheNoteAndTheCardListParagraphComeOnlyWhenAskedFor) {
    TFrameSettings s = SettingsProgram();
    s.MultiPort = true;
    s.ListsCards = true;
    s.Series = true;
    // Of the two spaces after \emdash, the first ends the control word and the second is the one
    // that shows.
    const std::string note =
        "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options for "
        "each port are handled identically; this program only shows the setup once, but you need to perform this "
        "setup for each group of options on your device.\\par\\par\r\n";
    const std::string cards = "To see a list of MX-4820 cards installed, click \"Display MX-4820 Cards Installed\" "
                              "under the File menu.\\par\\par\r\n";
    std::string expected = SettingsHelpDocument;
    // Inserts before the closing brace, with the note ahead of the card list paragraph; appended
    // at the very end, the text would fall outside the document's group.
    expected.insert(expected.size() - 1, note + cards);
    const std::string title = "Quorel MX-4820 Settings Program";
    // find returns the first match, which is the bold title. The new title is seven characters
    // longer, and replace shifts the rest of the text along.
    expected.replace(expected.find(title), title.size(), "Quorel MX-4820 Series Settings Program");
    EXPECT_EQ(HelpDocument(s), expected);
}

TEST(FrameTexts, HeaderSaysWhetherACardWasFound) {
    struct Case {
        const char* Name;
        bool Series, Found;
        const char* Expected;
    };
    // The wording differs by more than the word "Series": when nothing is found, "Card" appears
    // only in the series form.
    const Case cases[] = {{"found", false, true, "MX-4820 Settings Program"},
                          {"found, series", true, true, "MX-4820 Series Settings Program"},
                          {"not found", false, false, "No MX-4820 Found"},
                          {"not found, series", true, false, "No MX-4820 Series Card Found"}};
    for (const Case& c : cases) {
        TFrameSettings s = SettingsProgram();
        s.Series = c.Series;
        // The case's name goes into the failure message, since all four rows share this one check.
        EXPECT_EQ(Header(s, c.Found), c.Expected) << c.Name;
    }
}

TEST(FrameTexts, TheSupportTextNamesTheMakerTwiceAndHowToCall) {
    // The company name comes once in the first paragraph and once in the last sentence, and the
    // calling hours follow "call us" unchanged. This is plain text, with \r\n\r\n between its
    // paragraphs and no rich-text markup.
    EXPECT_EQ(SupportText(SettingsProgram()),
              "There are several ways to get technical support. First and fastest is to skim the relevant sections "
              "of the manual. However, some questions require personal assistance, and Quorel stands ready to "
              "provide that help. You can call us between 8 am and 5 pm Pacific Time at 1-888-555-0199 for any of "
              "your product questions.\r\n\r\nIn order to provide the best and fastest support possible, we ask "
              "that you be at your computer when you call, and have the Quorel product manual and Software Master "
              "CD at hand.");
}

TEST(FrameTexts, TheCardListSaysInstalledInTheMenuAndInstalledInItsCaption) {
    // The card list paragraph of the help document quotes this menu entry word for word, so the
    // two must change together. The caption below differs in its lower-case "installed" and in
    // lacking "Display".
    EXPECT_EQ(CardListEntryCaption(SettingsProgram()), "Display MX-4820 Cards Installed");
    EXPECT_EQ(CardListCaption(SettingsProgram()), "MX-4820 Cards installed");
}
