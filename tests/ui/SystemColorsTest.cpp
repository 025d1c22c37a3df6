// System colours come from the application's palette, each from the palette colour that Qt
// draws the same thing with; a control on a plain colour of its form keeps the classic scheme
// for its text, and plain colours stay as set. The look follows a palette that changes while
// the windows are open.

#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/core/Form.h"
#include "ui/graphics/Colors.h"
#include "ui/qt/SystemPalette.h"
#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace ui;
namespace uit = ui::testing;

// One expectation: the system colour System must resolve to the colour that the palette holds for
// Group and Role. Name becomes the test's name, so it has to be unique and made of identifier
// characters.
struct PaletteRow {
    const char* Name;
    TColor System;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// clang-format off
const PaletteRow PaletteRows[] = {
    {"ButtonFaceIsTheWindowBackground", clBtnFace, QPalette::Active, QPalette::Window},
    {"WindowIsTheBaseOfTextFields", clWindow, QPalette::Active, QPalette::Base},
    {"WindowTextIsWindowText", clWindowText, QPalette::Active, QPalette::WindowText},
    {"ButtonTextIsButtonText", clBtnText, QPalette::Active, QPalette::ButtonText},
    {"HighlightIsHighlight", clHighlight, QPalette::Active, QPalette::Highlight},
    {"HighlightTextIsHighlightedText", clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {"ButtonShadowIsDark", clBtnShadow, QPalette::Active, QPalette::Dark},
    {"ButtonHighlightIsLight", clBtnHighlight, QPalette::Active, QPalette::Light},
    {"DarkShadowIsShadow", cl3DDkShadow, QPalette::Active, QPalette::Shadow},
    {"LightIsMidlight", cl3DLight, QPalette::Active, QPalette::Midlight},
    {"GrayTextIsDisabledText", clGrayText, QPalette::Disabled, QPalette::WindowText},
    {"InfoBackgroundIsToolTipBase", clInfoBk, QPalette::Active, QPalette::ToolTipBase},
    {"InfoTextIsToolTipText", clInfoText, QPalette::Active, QPalette::ToolTipText},
    {"MenuIsTheWindowBackground", clMenu, QPalette::Active, QPalette::Window},
    {"MenuTextIsWindowText", clMenuText, QPalette::Active, QPalette::WindowText},
    {"ScrollBarIsMid", clScrollBar, QPalette::Active, QPalette::Mid},
    {"WindowFrameIsShadow", clWindowFrame, QPalette::Active, QPalette::Shadow},
};
// clang-format on

// Every colour of every group and role different, so that a row that takes the wrong one fails.
QPalette DistinctPalette() {
    QPalette palette;
    // n counts on through all three groups instead of starting again, and red is n itself, so no
    // two entries are equal. The first is (1, 254, 7) and the fortieth (40, 215, 24), because 280
    // wraps to 24. Red and green stay in range as long as groups times roles is at most 255.
    int n = 1;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role, ++n)
            palette.setColor(group, static_cast<QPalette::ColorRole>(role),
                             QColor(n, 255 - n, (7 * n) % 256));
    return palette;
}

// Carries over red, green and blue only; alpha is dropped, so colours that differ just in opacity
// compare equal here.
TColor AsColor(const QColor& c) {
    return RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
               static_cast<uint8_t>(c.blue()));
}

class PaletteTable : public ::testing::TestWithParam<PaletteRow> {};

TEST_P(PaletteTable, ResolvesFromItsPaletteColour) {
    const PaletteRow& row = GetParam();
    const QPalette palette = DistinctPalette();
    // Works on a palette passed in, so the rows are checked without touching the application's own
    // palette.
    const TSystemColors colors = qt::SystemColorsOf(palette);
    // The low byte of a system colour is its index in the table. The mask strips the higher bits
    // that mark it as a system colour, and keeps the index between 0 and 255.
    EXPECT_EQ(colors[static_cast<uint32_t>(row.System) & 0xFF], AsColor(palette.color(row.Group, row.Role)));
}

INSTANTIATE_TEST_SUITE_P(SystemColors, PaletteTable, ::testing::ValuesIn(PaletteRows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SystemColors, WithoutAPaletteCounterpartKeepTheClassicValue) {
    const TSystemColors colors = qt::SystemColorsOf(DistinctPalette());
    // For these two the distinct palette must leave no trace: the table has to hold the same value
    // as the classic scheme gives.
    for (const TColor system : {clBackground, clActiveCaption})
        EXPECT_EQ(colors[static_cast<uint32_t>(system) & 0xFF], ColorToRGB(system, TColorScheme::Classic));
}

TEST(SystemColors, FollowTheApplicationPaletteAndLeavePlainColoursAndTheClassicSchemeAlone) {
    // The palette belongs to the whole application, so it is saved here and put back below. The
    // checks in between are EXPECT, not ASSERT, so that a failing one still lets the test reach
    // the restoring line.
    const QPalette before = QApplication::palette();
    const QPalette palette = DistinctPalette();
    QApplication::setPalette(palette);
    // color() with a role alone reads the palette's current group, which is Active for a palette
    // built this way, the same group as in the table's rows for these colours.
    EXPECT_EQ(ColorToRGB(clBtnFace), AsColor(palette.color(QPalette::Window)));
    EXPECT_EQ(ColorToRGB(clWindowText), AsColor(palette.color(QPalette::WindowText)));
    EXPECT_EQ(ColorToRGB(clBtnFace, TColorScheme::Classic), RGB(240, 240, 240));
    EXPECT_EQ(ColorToRGB(clWindowText, TColorScheme::Classic), clBlack);
    EXPECT_EQ(ColorToRGB(RGB(12, 34, 56)), RGB(12, 34, 56));
    EXPECT_EQ(ColorToRGB(RGB(12, 34, 56), TColorScheme::Classic), RGB(12, 34, 56));
    QApplication::setPalette(before);
    // Resolving again after the restore shows that the colours follow the palette back as well,
    // and are not fixed by the first change.
    EXPECT_EQ(ColorToRGB(clBtnFace), AsColor(before.color(QPalette::Window)));
}

// The scheme depends on the kind of background: a system colour selects Palette, a plain one
// Classic. Plain white counts as plain even where clWindow would look the same.
TEST(SystemColors, ABackgroundChoosesTheScheme) {
    EXPECT_EQ(SchemeOn(clBtnFace), TColorScheme::Palette);
    EXPECT_EQ(SchemeOn(clWindow), TColorScheme::Palette);
    EXPECT_EQ(SchemeOn(clWhite), TColorScheme::Classic);
    EXPECT_EQ(SchemeOn(RGB(0xDD, 0xDD, 0xDD)), TColorScheme::Classic);
}

// A form of the given colour holding a group box and a label that follow it.
struct TColourStage {
    // Builds and shows the whole window, so a stage is ready to be sampled once it is constructed.
    // Neither control is given a colour of its own; only the form is.
    explicit TColourStage(TColor color) : Form(std::make_unique<TForm>(nullptr)) {
        Form->SetBounds(10, 10, 300, 200);
        Form->SetColor(color);
        Box = new TGroupBox(Form.get());
        Box->SetParent(Form.get());
        Box->SetBounds(10, 10, 200, 80);
        Box->SetCaption("Output &Channel");
        Caption = new TLabel(Form.get());
        Caption->SetParent(Form.get());
        Caption->SetBounds(20, 120, 150, 20);
        Caption->SetCaption("PCI DAC Card Addresses");
        uit::ShowAndWait(Form.get());
    }
    uit::TTextColours BoxCaption() { return uit::TextColours(Form.get(), Box, uit::FontInBackground(Box)); }
    uit::TTextColours LabelCaption() {
        return uit::TextColours(Form.get(), Caption, uit::EmptyCaption(Caption));
    }
    // The stage's only owning pointer. Box and Caption are plain pointers to controls created with
    // this form as their owner, so they are not to be used once it is gone.
    std::unique_ptr<TForm> Form;
    TGroupBox* Box;
    TLabel* Caption;
};

TEST(SystemColors, TextOnAButtonFaceFollowsADarkPaletteThatComesWhileShown) {
    // The stage comes before the dark palette on purpose: the window is already open when the
    // colours change, so text that kept the colours of its first painting would fail.
    TColourStage stage(clBtnFace);
    const uit::TDarkPalette dark;
    for (const uit::TTextColours text : {stage.BoxCaption(), stage.LabelCaption()}) {
        // Guards the comparisons below: with too few text pixels found, the sampled colours would
        // mean nothing, so the test stops here.
        ASSERT_GT(text.Pixels, 20);
        EXPECT_EQ(text.Background, ColorToRGB(clBtnFace));
        EXPECT_EQ(text.Text, ColorToRGB(clWindowText));
        // Matching the palette is not enough, since text and background could both match and still
        // be hard to tell apart.
        EXPECT_GE(uit::ContrastRatio(text.Text, text.Background), 4.5);
    }
    // Checks the premise of the test. A light button face, such as the classic 240 grey, contrasts
    // strongly with black and would fail here, which shows that the dark palette really is in
    // force.
    EXPECT_LT(uit::ContrastRatio(ColorToRGB(clBtnFace), clBlack), 4.5) << "the palette is not a dark one";
}

TEST(SystemColors, TextOnAPlainColourKeepsTheClassicTextColourInADarkPalette) {
    // The other order from the test above: the dark palette is in place before the window is made,
    // so the classic colours must hold from the first painting.
    const uit::TDarkPalette dark;
    TColourStage stage(clWhite);
    for (const uit::TTextColours text : {stage.BoxCaption(), stage.LabelCaption()}) {
        ASSERT_GT(text.Pixels, 20);
        EXPECT_EQ(text.Background, clWhite);
        // On white, a light text colour taken from the dark palette would be nearly invisible; the
        // plain background selects the classic scheme, whose window text is black.
        EXPECT_EQ(text.Text, clBlack);
    }
}

} // namespace
