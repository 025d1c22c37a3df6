// Draws the two-pin and the three-pin jumper at the sizes the main form uses and at
// larger ones, in every state, orientation and border style, on a radio panel of its own
// colour, with a plain panel below for the button face background. The jumpers paint
// themselves on a real form on the off-screen platform; the picture is then enlarged
// pixel for pixel and labelled.

#include "SetupCtrls/Options/RadioPanel.h"
#include "SetupCtrls/Options/ThreeJumper.h"
#include "SetupCtrls/Options/TwoJumper.h"
#include "ui/core/Form.h"
#include "ui/start/Start.h"
#include "ui/testing/UiTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace setupctrls;

namespace {

// The layout below is in unscaled pixels. Only the finished picture and the label positions are
// multiplied by this.
constexpr int Scale = 3;
constexpr int LabelWidth = 80;
// Must exceed the longest drawing, 70 pixels, or neighbouring jumpers would overlap.
constexpr int CellWidth = 80;
constexpr int HeaderHeight = 40;
constexpr int Margin = 10;
constexpr int StripHeight = 40;
const ui::TColor PanelColor = ui::RGB(255, 248, 220);

// Kind selects the class in AddJumper, while State is only label text and must be kept in step by
// hand. Closed is used for a TTwoJumper and Cap for a TThreeJumper; the other one is ignored.
struct TGalleryRow {
    std::string Kind;
    std::string State;
    int Width; // of the horizontal drawing
    int Height;
    bool Closed = false;
    TJumperState Cap = TJumperState::jsOpen;
};

// FillStrip picks rows 0, 3 and 7 by index, so inserting or reordering rows changes what the strip
// shows.
const std::vector<TGalleryRow> Rows{
    {"TTwoJumper", "open", 34, 18},
    {"TTwoJumper", "closed", 34, 18, true},
    {"TTwoJumper", "open", 34, 17},
    {"TTwoJumper", "closed", 34, 17, true},
    {"TTwoJumper", "open", 60, 18},
    {"TTwoJumper", "closed", 60, 18, true},
    {"TThreeJumper", "jsOpen", 43, 18},
    {"TThreeJumper", "jsLeft", 43, 18, false, TJumperState::jsLeft},
    {"TThreeJumper", "jsRight", 43, 18, false, TJumperState::jsRight},
    {"TThreeJumper", "jsOpen", 70, 20},
    {"TThreeJumper", "jsLeft", 70, 20, false, TJumperState::jsLeft},
    {"TThreeJumper", "jsRight", 70, 20, false, TJumperState::jsRight},
};

// The names below are matched to these by index, so both arrays must keep the same order. The same
// holds for Borders and BorderNames.
const std::array<TOrientationType, 4> Orientations{TOrientationType::otUp, TOrientationType::otDown,
                                                   TOrientationType::otLeft, TOrientationType::otRight};
const std::array<std::string, 4> OrientationNames{"otUp", "otDown", "otLeft", "otRight"};
const std::array<ui::TBorderStyle, 2> Borders{ui::TBorderStyle::bsSingle, ui::TBorderStyle::bsNone};
const std::array<std::string, 2> BorderNames{"BorderStyle bsSingle", "BorderStyle bsNone"};

struct TLabel {
    int X;
    int Y;
    std::string Text;
};

// A turned jumper stands as high as it is wide, so the longer side decides: 60 x 18 needs a row of
// 70.
int RowHeight(const TGalleryRow& row) {
    return std::max(row.Width, row.Height) + Margin;
}

// A jumper of the row's kind and state, placed the way a stored form places a turned one:
// orientation first, then its size on screen, so that its first paint keeps that size.
TJumperBase* AddJumper(ui::TWinControl* parent, const TGalleryRow& row, TOrientationType orientation,
                       ui::TBorderStyle border, int centreX, int centreY) {
    TJumperBase* jumper = nullptr;
    if (row.Kind == "TTwoJumper") {
        // The jumper belongs to the parent's owner, which is the form for both panels, so nothing
        // here deletes it.
        auto* two = new TTwoJumper(parent->Owner());
        two->SetClosed(row.Closed);
        jumper = two;
    } else {
        auto* three = new TThreeJumper(parent->Owner());
        three->SetJumperState(row.Cap);
        jumper = three;
    }
    jumper->SetParent(parent);
    jumper->SetOrientation(orientation);
    jumper->SetBorderStyle(border);
    // otLeft and otRight stand upright, so width and height change places: 43 x 18 becomes 18 wide
    // and 43 high.
    const bool vertical = orientation == TOrientationType::otLeft || orientation == TOrientationType::otRight;
    const int width = vertical ? row.Height : row.Width, height = vertical ? row.Width : row.Height;
    // The halves are rounded down, so a height of 17 reaches 8 pixels above the centre and 9
    // below.
    jumper->SetBounds(centreX - width / 2, centreY - height / 2, width, height);
    return jumper;
}

// Lays out the grid of jumpers on the radio panel and returns the labels to write beside them.
std::vector<TLabel> FillGrid(ui::TWinControl* panel) {
    std::vector<TLabel> labels{
        {4, 2, "TTwoJumper and TThreeJumper on a TRadioPanel (its Color is their background)"}};
    for (size_t b = 0; b < Borders.size(); ++b) {
        // Each border style takes one group of four columns: the first starts at 80, the second at
        // 80 + 4 * 80 = 400.
        const int groupLeft = LabelWidth + static_cast<int>(b * Orientations.size()) * CellWidth;
        labels.push_back({groupLeft + 4, 15, BorderNames[b]});
        for (size_t o = 0; o < Orientations.size(); ++o)
            labels.push_back({groupLeft + static_cast<int>(o) * CellWidth + 4, 27, OrientationNames[o]});
    }
    int top = HeaderHeight;
    for (const TGalleryRow& row : Rows) {
        const int height = RowHeight(row);
        labels.push_back({4, top + height / 2 - 9, row.Kind});
        labels.push_back({4, top + height / 2,
                          std::to_string(row.Width) + " x " + std::to_string(row.Height) + " " + row.State});
        for (size_t b = 0; b < Borders.size(); ++b)
            for (size_t o = 0; o < Orientations.size(); ++o) {
                // Columns run on across both groups. The second border with the third orientation
                // is column 6, centred at 80 + 6 * 80 + 40 = 600.
                const int column = static_cast<int>(b * Orientations.size() + o);
                AddJumper(panel, row, Orientations[o], Borders[b],
                          LabelWidth + column * CellWidth + CellWidth / 2, top + height / 2);
            }
        top += height;
    }
    return labels;
}

// Adds up the same heights by which FillGrid moves down, since the panel's size is needed before
// it is filled. The two must stay in step, or the last rows are cut off or a gap opens. The
// present rows give 755.
int GridHeight() {
    int height = HeaderHeight;
    for (const TGalleryRow& row : Rows)
        height += RowHeight(row);
    return height;
}

// The strip below the grid: the same jumpers on a plain panel take the button face colour.
std::vector<TLabel> FillStrip(ui::TWinControl* strip, int top) {
    // The jumpers' positions are relative to the strip, centred at x = 120, 200 and 280. The
    // labels are written on the whole picture, so theirs start from top.
    AddJumper(strip, Rows[3], TOrientationType::otUp, ui::TBorderStyle::bsSingle, LabelWidth + CellWidth / 2,
              StripHeight / 2);
    AddJumper(strip, Rows[7], TOrientationType::otUp, ui::TBorderStyle::bsSingle,
              LabelWidth + 3 * CellWidth / 2, StripHeight / 2);
    AddJumper(strip, Rows[0], TOrientationType::otUp, ui::TBorderStyle::bsNone,
              LabelWidth + 5 * CellWidth / 2, StripHeight / 2);
    return {{4, top + StripHeight / 2 - 9, "on a plain TPanel:"}, {4, top + StripHeight / 2, "clBtnFace"}};
}

std::unique_ptr<ui::TBitmap> Enlarged(const ui::TBitmap& picture) {
    auto big = std::make_unique<ui::TBitmap>();
    big->SetSize(picture.Width() * Scale, picture.Height() * Scale);
    // Both sides grow by the same whole factor, so each source pixel can become a block of 3 x 3.
    big->Canvas()->StretchDraw(ui::Rect(0, 0, big->Width(), big->Height()), picture);
    return big;
}

void WriteLabels(ui::TBitmap& bitmap, const std::vector<TLabel>& labels) {
    ui::TCanvas& canvas = *bitmap.Canvas();
    canvas.Font()->SetName("DejaVu Sans");
    canvas.Font()->SetHeight(-15);
    canvas.Font()->SetColor(ui::clBlack);
    // A clear brush leaves the picture visible behind the letters instead of filling a box around
    // them.
    canvas.Brush()->SetStyle(ui::TBrushStyle::bsClear);
    for (const TLabel& label : labels)
        canvas.TextOut(label.X * Scale, label.Y * Scale, label.Text);
}

void DrawGallery(const std::string& path) {
    const int width = LabelWidth + static_cast<int>(Borders.size() * Orientations.size()) * CellWidth;
    const int gridHeight = GridHeight();
    ui::TForm form(nullptr);
    form.SetBorderStyle(ui::TFormBorderStyle::bsNone);
    form.SetBounds(0, 0, width, gridHeight + StripHeight);

    // The form owns both panels as well as the jumpers, so they all go with it at the end of this
    // function.
    auto* panel = new TRadioPanel(&form);
    panel->SetParent(&form);
    panel->SetColor(PanelColor);
    panel->SetBounds(0, 0, width, gridHeight);
    panel->SetVisible(true);
    std::vector<TLabel> labels = FillGrid(panel);

    auto* strip = new ui::TPanel(&form);
    strip->SetParent(&form);
    strip->SetBevelOuter(ui::TBevelCut::bvNone);
    strip->SetBounds(0, gridHeight, width, StripHeight);
    const std::vector<TLabel> stripLabels = FillStrip(strip, gridHeight);
    labels.insert(labels.end(), stripLabels.begin(), stripLabels.end());

    // The form must have been shown and painted before it is grabbed. All controls are in place by
    // now, so one picture holds them all.
    ui::testing::ShowAndWait(&form);
    const auto picture = ui::testing::Grab(&form);
    const auto big = Enlarged(*picture);
    WriteLabels(*big, labels);
    big->SaveToFile(path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: jumper-gallery OUTPUT.png\n";
        return 2;
    }
    // The 0 keeps a platform already set in the environment. Qt reads the variable when the
    // application is created, so it must be set before Start.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Start(argc, argv);
    try {
        // A failure while drawing or saving ends with a message and exit code 1, apart from the 2
        // for wrong usage.
        DrawGallery(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "jumper-gallery: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
