#include "SetupCtrls/JumperSheet/JumperSheet.h"

#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/HighlightMenu.h"
#include "SetupCtrls/JumperSheet/JumperReader.h"
#include "SetupCtrls/Options/JumperBase.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/base/Exception.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Page.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace setupctrls {

namespace {

using ui::TPage;
using ui::TRect;

constexpr int TitleHeight = 24;
constexpr int TextHeight = 13;
constexpr int Gap = 12;
// The photograph takes at most this part of the page's height.
constexpr double PhotographShare = 0.4;
// The ring round a circle on the photograph, and the room about a circle's number.
constexpr int RingWidth = 2;
constexpr int TilePadding = 2;

// Local time to the minute, as the bench reads it.
std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &local);
    return text.data();
}

void SetFont(TPage& page, int height, bool bold) {
    page.Font()->SetHeight(-height);
    page.Font()->SetStyle(bold ? ui::TFontStyles{ui::TFontStyle::fsBold} : ui::TFontStyles{});
}

// Writes the lines one under another from y on; where the next line would go.
int WriteLines(TPage& page, int x, int y, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        page.TextOut(x, y, line);
        y += page.TextHeight(line);
    }
    return y;
}

// The picture's sharpest rendering for the page, or the picture itself where that is broken.
const ui::TGraphic* PageGraphic(const ui::TPicture& picture, double ratio) {
    try {
        return picture.GraphicFor(ratio);
    } catch (const ui::EInvalidGraphic&) {
        return picture.Graphic();
    }
}

template <class T> std::vector<T*> ChildrenOf(const ui::TWinControl& parent) {
    std::vector<T*> found;
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* child = dynamic_cast<T*>(parent.Controls(i)))
            found.push_back(child);
    return found;
}

// Where the highlight's entry stands in the board's menu: its group's place on the menu bar,
// then its own in the group; past every entry without one.
std::pair<int, int> MenuPlace(const TBoardImage& board, const TBoardHighlight& highlight) {
    const ui::TMenuItem* entry =
        board.Menu()
            ? highlightmenu::FindEntry(*board.Menu(), highlightmenu::GroupCaption(highlight.HighlightType()),
                                       highlight.Title())
            : nullptr;
    if (!entry)
        return {INT_MAX, INT_MAX};
    return {entry->Parent()->MenuIndex(), entry->MenuIndex()};
}

// The highlights that show an option, in the order of their menu entries: the option numbered
// n is the n-th. The board's own order of its children changes as they are brought forward.
std::vector<const TBoardHighlight*> OptionHighlights(const TBoardImage& board) {
    std::vector<const TBoardHighlight*> options;
    for (const TBoardHighlight* highlight : ChildrenOf<TBoardHighlight>(board))
        if (highlight->RadioPanel())
            options.push_back(highlight);
    std::ranges::stable_sort(options, {}, [&](const TBoardHighlight* h) { return MenuPlace(board, *h); });
    return options;
}

// The highlight's place on a photograph drawn at size, from where the board draws the picture.
TRect OnPhotograph(const TBoardImage& board, const TBoardHighlight& highlight, ui::TPoint size) {
    const TRect picture = board.PictureRect();
    const double sx = double(size.X) / picture.Width(), sy = double(size.Y) / picture.Height();
    const auto x = [&](int v) {
        return static_cast<int>(std::lround((v - picture.Left) * sx));
    };
    const auto y = [&](int v) {
        return static_cast<int>(std::lround((v - picture.Top) * sy));
    };
    const TRect r = highlight.BoundsRect();
    return ui::Rect(x(r.Left), y(r.Top), x(r.Right), y(r.Bottom));
}

// A ring in the highlight's colour where the screen shades the circle, edged in white so that
// it shows on the dark board and on paper.
void DrawRing(ui::TCanvas& canvas, const TRect& box, ui::TColor color) {
    canvas.Brush()->SetStyle(ui::TBrushStyle::bsClear);
    canvas.Pen()->SetColor(ui::clWhite);
    canvas.Pen()->SetWidth(RingWidth + 2);
    canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    canvas.Pen()->SetColor(color);
    canvas.Pen()->SetWidth(RingWidth);
    canvas.Ellipse(box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1);
}

// A white tile for a number of the given extent right of the circle, or left of it where the
// photograph ends, within the photograph's height.
TRect NumberTile(const TRect& circle, ui::TPoint extent, ui::TPoint photograph) {
    const int width = extent.X + 2 * TilePadding;
    const int left = circle.Right + width <= photograph.X ? circle.Right : circle.Left - width;
    const int top =
        std::max(0, std::min((circle.Top + circle.Bottom - extent.Y) / 2, photograph.Y - extent.Y));
    return ui::Bounds(left, top, width, extent.Y);
}

// A circle's number and the white tile beside the circle that it is written on.
struct TCircleNumber {
    TRect Tile;
    std::string Text;
};

// Rings each option's circle on the photograph drawn at size on the canvas, and clears a tile
// beside it for its number, in the page's font.
std::vector<TCircleNumber> MarkCircles(const TPage& page, ui::TCanvas& canvas, const TBoardImage& board,
                                       const std::vector<const TBoardHighlight*>& options, ui::TPoint size) {
    std::vector<TCircleNumber> numbers;
    for (size_t i = 0; i < options.size(); ++i) {
        const TRect circle = OnPhotograph(board, *options[i], size);
        DrawRing(canvas, circle, options[i]->RingColor());
        const std::string text = std::to_string(i + 1);
        const TRect tile = NumberTile(circle, {page.TextWidth(text), page.TextHeight(text)}, size);
        canvas.Brush()->SetStyle(ui::TBrushStyle::bsSolid);
        canvas.Brush()->SetColor(ui::clWhite);
        canvas.FillRect(tile);
        numbers.push_back({tile, text});
    }
    return numbers;
}

// The photograph at the page's width, or smaller to keep its share of the height, with each
// option's circle ringed and its number beside it as text; where the next part goes.
int DrawPhotograph(TPage& page, const TBoardImage& board, const std::vector<const TBoardHighlight*>& options,
                   int y) {
    const ui::TGraphic* graphic = PageGraphic(*board.Picture(), page.PixelRatio());
    if (!graphic || graphic->Width() <= 0 || graphic->Height() <= 0 || board.PictureRect().IsEmpty())
        return y;
    const double scale = std::min(double(page.Width()) / graphic->Width(),
                                  page.Height() * PhotographShare / graphic->Height());
    const ui::TPoint size{static_cast<int>(graphic->Width() * scale),
                          static_cast<int>(graphic->Height() * scale)};
    ui::TBitmap bitmap;
    bitmap.SetPixelRatio(page.PixelRatio());
    bitmap.SetSize(size.X, size.Y);
    bitmap.Canvas()->StretchDraw(ui::Rect(0, 0, size.X, size.Y), *graphic);
    SetFont(page, TextHeight, true);
    const std::vector<TCircleNumber> numbers = MarkCircles(page, *bitmap.Canvas(), board, options, size);
    page.Draw(ui::Bounds(0, y, size.X, size.Y), bitmap);
    for (const TCircleNumber& number : numbers)
        page.TextOut(number.Tile.Left + TilePadding, y + number.Tile.Top, number.Text);
    return y + size.Y + Gap;
}

// The panel's drawn jumpers as they stand and the labels beside them, in their places on it,
// from the top-left corner of the area they share: the jumpers painted onto the page at its
// resolution, the labels as text in their own font's size; that area's height.
int DrawJumpers(TPage& page, const TRadioPanel& panel, int x, int y) {
    const std::vector<TJumperBase*> jumpers = ChildrenOf<TJumperBase>(panel);
    std::vector<const ui::TLabel*> labels;
    TRect area;
    for (const TJumperBase* jumper : jumpers)
        area = ui::UnionRect(area, jumper->BoundsRect());
    if (area.IsEmpty())
        return 0;
    for (const ui::TLabel* label : ChildrenOf<ui::TLabel>(panel))
        if (label->Visible()) {
            labels.push_back(label);
            area = ui::UnionRect(area, label->BoundsRect());
        }
    ui::TBitmap bitmap;
    bitmap.SetPixelRatio(page.PixelRatio());
    bitmap.SetSize(area.Width(), area.Height());
    bitmap.Canvas()->Brush()->SetColor(panel.Color());
    bitmap.Canvas()->FillRect(ui::Rect(0, 0, area.Width(), area.Height()));
    for (TJumperBase* jumper : jumpers)
        jumper->PaintOn(bitmap, jumper->Left() - area.Left, jumper->Top() - area.Top);
    page.Draw(ui::Bounds(x, y, area.Width(), area.Height()), bitmap);
    for (const ui::TLabel* label : labels) {
        page.Font()->SetHeight(label->Font()->Height());
        page.Font()->SetStyle(label->Font()->Style());
        page.TextInRect(ui::OffsetRect(label->BoundsRect(), x - area.Left, y - area.Top), label->Caption(),
                        label->Alignment(), label->Layout(), label->WordWrap());
    }
    return area.Height();
}

// What the sheet says of a selector: its item's text, or where it shows none yet, the item
// that the jumpers stand for.
std::string SettingOf(const ui::TComboBox& box, const TJumperReader* reader) {
    if (box.ItemIndex() >= 0)
        return box.Text();
    if (!reader)
        return NotChosenText;
    const int item = reader->ItemOfJumpers(box);
    return item >= 0 && item < box.Items()->Count() ? box.Items()->Strings(item) : NoSettingText;
}

// The setting in words: each selector's, in their order on the panel.
std::vector<std::string> SettingWords(const TRadioPanel& panel, const TJumperReader* reader) {
    std::vector<std::string> words;
    for (const ui::TComboBox* box : ChildrenOf<ui::TComboBox>(panel))
        words.push_back(SettingOf(*box, reader));
    return words;
}

// The option's number and caption over its jumpers, its setting beside them; where the next
// option goes.
int DrawOption(TPage& page, int number, const TBoardHighlight& highlight, const TJumperReader* reader,
               int y) {
    SetFont(page, TextHeight, true);
    page.TextOut(0, y, std::to_string(number) + ". " + highlight.CaptionText());
    y += page.TextHeight("0") + Gap / 2;
    const TRadioPanel& panel = *highlight.RadioPanel();
    const int jumpersHeight = DrawJumpers(page, panel, Gap, y);
    SetFont(page, TextHeight, false);
    const int wordsBottom = WriteLines(page, page.Width() / 3, y, SettingWords(panel, reader));
    return std::max(y + jumpersHeight, wordsBottom) + Gap * 2;
}

} // namespace

void WriteJumperSheet(const TBoardImage& board, const TJumperReader* reader,
                      const TJumperSheetHeading& heading, TPage& page) {
    SetFont(page, TitleHeight, true);
    page.TextOut(0, 0, heading.Title);
    int y = page.TextHeight(heading.Title);
    SetFont(page, TextHeight, false);
    y = WriteLines(page, 0, y, {Now() + ", " + heading.Program}) + Gap;
    const std::vector<const TBoardHighlight*> options = OptionHighlights(board);
    y = DrawPhotograph(page, board, options, y);
    for (size_t i = 0; i < options.size(); ++i)
        y = DrawOption(page, static_cast<int>(i + 1), *options[i], reader, y);
    page.Finish();
}

} // namespace setupctrls
