// The how-to-use document of the setup frame, as the help window's rich-text box shows it: its
// paragraphs, each followed by an empty one, with the title, the note and the card list line
// composed from the settings; Verdana throughout, a 16-point bold title, 12-point dark grey
// text, the three kinds of circle bold in their colours, the words that name them in the same
// colours, and the note with its em dash when the card has several ports.

#include "NamedRow.h"
#include "SetupCtrls/Frame/HelpForm.h"
#include "ui/testing/RichTextFragments.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace setupctrls;
using namespace ui;
using namespace ui::testing;
using frametexts::TFrameSettings;

namespace {

const TColor DarkGrey = RGB(64, 64, 64);
const TColor Yellow = RGB(255, 255, 64);
const TColor Blue = RGB(64, 64, 255);
const TColor Red = RGB(255, 64, 64);

struct HelpCase : TNamedRow {
    TFrameSettings Settings;
};

TFrameSettings Named(const std::string& company, const std::string& card) {
    TFrameSettings s;
    s.CompanyName = company;
    s.CardName = card;
    return s;
}

TFrameSettings Quorel() {
    return Named("Quorel", "MX-4820");
}

TFrameSettings With(TFrameSettings s, bool TFrameSettings::*flag) {
    s.*flag = true;
    return s;
}

class HelpDocumentTest : public ::testing::TestWithParam<HelpCase> {
protected:
    const TFrameSettings& Settings() const { return GetParam().Settings; }

    THelpForm Help{nullptr, GetParam().Settings};
    const TRichEdit& Rich = *Help.HelpRich;
};

std::string Title(const TFrameSettings& s) {
    return s.CompanyName + " " + s.CardName + (s.Series ? " Series" : "") + " Settings Program";
}

std::string CardListLine(const TFrameSettings& s) {
    return "To see a list of " + s.CardName + " cards installed, click \"Display " + s.CardName +
           " Cards Installed\" under the File menu.";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines{""};
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// What each paragraph begins with, in order; the title and the card list line are whole.
std::vector<std::string> Openings(const TFrameSettings& s) {
    std::vector<std::string> openings{Title(s),
                                      "This program will help you configure the option jumpers",
                                      "Yellow circles provide information",
                                      "Blue circles are informational only.",
                                      "Red circles handle calibration",
                                      "Mouse over the highlight circles"};
    if (s.MultiPort)
        openings.push_back(
            "Note: Make sure to set the jumpers for each option group \u2014 the configuration");
    if (s.ListsCards)
        openings.push_back(CardListLine(s));
    return openings;
}

} // namespace

TEST_P(HelpDocumentTest, ShowsItsParagraphsEachFollowedByAnEmptyOne) {
    const std::string shown = BlockTexts(Rich);
    EXPECT_EQ(Rich.Text(), shown) << "the box's text is what its window shows";
    const std::vector<std::string> lines = Lines(shown);
    std::vector<std::string> paragraphs;
    for (size_t i = 0; i < lines.size(); i += 2) {
        if (lines[i].empty())
            break;
        paragraphs.push_back(lines[i]);
        ASSERT_LT(i + 1, lines.size()) << "no empty paragraph after \"" << lines[i] << "\"";
        EXPECT_EQ(lines[i + 1], "") << "after \"" << lines[i] << "\"";
    }
    const std::vector<std::string> openings = Openings(Settings());
    ASSERT_EQ(paragraphs.size(), openings.size()) << shown;
    EXPECT_EQ(paragraphs.front(), Title(Settings()));
    for (size_t i = 1; i < paragraphs.size(); ++i)
        EXPECT_TRUE(paragraphs[i].starts_with(openings[i])) << "\"" << paragraphs[i] << "\"";
    if (Settings().ListsCards) {
        EXPECT_EQ(paragraphs.back(), CardListLine(Settings()));
    }
}

// Every control word and group of the document is read, so none of its markup shows; only the
// names may bring braces and backslashes of their own.
TEST_P(HelpDocumentTest, ShowsNoMarkupOfItsOwn) {
    std::string shown = BlockTexts(Rich);
    for (const std::string& name : {Settings().CompanyName, Settings().CardName})
        for (size_t at = shown.find(name); at != std::string::npos; at = shown.find(name))
            shown.erase(at, name.size());
    EXPECT_EQ(shown.find_first_of("\\{}"), std::string::npos) << shown;
}

TEST_P(HelpDocumentTest, EveryStretchOfTextHasItsFormat) {
    const TFragment body =
        PlainFragment("", *Rich.Font()).WithFamily("Verdana").WithPoints(12).WithColor(DarkGrey);
    std::map<std::string, TFragment> marked{
        {Title(Settings()), body.WithPoints(16).WithBold()},
        {"Yellow circles", body.WithBold().WithColor(Yellow)},
        {"Blue circles", body.WithBold().WithColor(Blue)},
        {"Red circles", body.WithBold().WithColor(Red)},
        {"setup circles", body.WithColor(Yellow)},
        {"calibration circles", body.WithColor(Red)},
        {"setup", body.WithColor(Yellow)},
        {"features", body.WithColor(Blue)},
        {"calibration", body.WithColor(Red)},
    };
    if (Settings().MultiPort)
        marked.emplace("Note:", body.WithPoints(16).WithBold());

    std::map<std::string, int> seen;
    for (const TFragment& fragment : Fragments(Rich)) {
        const auto it = marked.find(fragment.Text);
        EXPECT_EQ(fragment, (it != marked.end() ? it->second : body).WithText(fragment.Text));
        ++seen[fragment.Text];
    }
    for (const auto& [text, format] : marked)
        EXPECT_EQ(seen[text], 1) << "\"" << text << "\" stands on its own once";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HelpDocumentTest,
    ::testing::Values(HelpCase{{"OnePortWithoutCardList"}, Quorel()},
                      HelpCase{{"SeveralPorts"}, With(Quorel(), &TFrameSettings::MultiPort)},
                      HelpCase{{"CardListAssigned"}, With(Quorel(), &TFrameSettings::ListsCards)},
                      HelpCase{{"SeveralPortsAndCardList"},
                               With(With(Quorel(), &TFrameSettings::MultiPort), &TFrameSettings::ListsCards)},
                      HelpCase{{"Series"}, With(Quorel(), &TFrameSettings::Series)},
                      HelpCase{{"NamesWithBracesBackslashesAndLettersBeyondAscii"},
                               With(With(Named("Qu\u00F6rel {Labs} \\ Co", "MX-4820\u2122"),
                                         &TFrameSettings::MultiPort),
                                    &TFrameSettings::ListsCards)}),
    RowName);
