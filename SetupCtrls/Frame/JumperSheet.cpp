#include "SetupCtrls/Frame/JumperSheet.h"

#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/HighlightMenu.h"
#include "SetupCtrls/Options/JumperBase.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/base/Exception.h"
#include "ui/controls/ComboBox.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Page.h"

#include <algorithm>
#include <array>
#include <climits>
#include <ctime>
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

// The photograph at the page's width, or smaller to keep its share of the height; where the
// next part goes.
int DrawPhotograph(TPage& page, const ui::TPicture& picture, int y) {
    const ui::TGraphic* graphic = PageGraphic(picture, page.PixelRatio());
    if (!graphic || graphic->Width() <= 0 || graphic->Height() <= 0)
        return y;
    const double scale = std::min(double(page.Width()) / graphic->Width(),
                                  page.Height() * PhotographShare / graphic->Height());
    const int width = static_cast<int>(graphic->Width() * scale);
    const int height = static_cast<int>(graphic->Height() * scale);
    ui::TBitmap bitmap;
    bitmap.SetPixelRatio(page.PixelRatio());
    bitmap.SetSize(width, height);
    bitmap.Canvas()->StretchDraw(ui::Rect(0, 0, width, height), *graphic);
    page.Draw(ui::Bounds(0, y, width, height), bitmap);
    return y + height + Gap;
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

// The board's highlights in the order of their menu entries; the board's own order of its
// children changes as they are brought forward.
std::vector<TBoardHighlight*> InMenuOrder(const TBoardImage& board) {
    std::vector<TBoardHighlight*> highlights = ChildrenOf<TBoardHighlight>(board);
    std::ranges::stable_sort(highlights, {}, [&](const TBoardHighlight* h) { return MenuPlace(board, *h); });
    return highlights;
}

// The panel's drawn jumpers as they stand, in their places on it, painted onto the page at its
// resolution from the top-left corner of the area they share; that area's height.
int DrawJumpers(TPage& page, const TRadioPanel& panel, int x, int y) {
    TRect area;
    const std::vector<TJumperBase*> jumpers = ChildrenOf<TJumperBase>(panel);
    for (const TJumperBase* jumper : jumpers)
        area = ui::UnionRect(area, jumper->BoundsRect());
    if (area.IsEmpty())
        return 0;
    ui::TBitmap bitmap;
    bitmap.SetPixelRatio(page.PixelRatio());
    bitmap.SetSize(area.Width(), area.Height());
    bitmap.Canvas()->Brush()->SetColor(panel.Color());
    bitmap.Canvas()->FillRect(ui::Rect(0, 0, area.Width(), area.Height()));
    for (TJumperBase* jumper : jumpers)
        jumper->PaintOn(bitmap, jumper->Left() - area.Left, jumper->Top() - area.Top);
    page.Draw(ui::Bounds(x, y, area.Width(), area.Height()), bitmap);
    return area.Height();
}

// The setting in words: each selector's text, in their order on the panel.
std::vector<std::string> SettingWords(const TRadioPanel& panel) {
    std::vector<std::string> words;
    for (const ui::TComboBox* box : ChildrenOf<ui::TComboBox>(panel))
        words.push_back(box->ItemIndex() < 0 ? NotChosenText : box->Text());
    return words;
}

// The option's number and caption over its jumpers, its setting beside them; where the next
// option goes.
int DrawOption(TPage& page, int number, const TBoardHighlight& highlight, int y) {
    SetFont(page, TextHeight, true);
    page.TextOut(0, y, std::to_string(number) + ". " + highlight.CaptionText());
    y += page.TextHeight("0") + Gap / 2;
    const TRadioPanel& panel = *highlight.RadioPanel();
    const int jumpersHeight = DrawJumpers(page, panel, Gap, y);
    SetFont(page, TextHeight, false);
    const int wordsBottom = WriteLines(page, page.Width() / 3, y, SettingWords(panel));
    return std::max(y + jumpersHeight, wordsBottom) + Gap * 2;
}

} // namespace

void WriteJumperSheet(const TBoardImage& board, const TJumperSheetHeading& heading, TPage& page) {
    SetFont(page, TitleHeight, true);
    page.TextOut(0, 0, heading.Title);
    int y = page.TextHeight(heading.Title);
    SetFont(page, TextHeight, false);
    y = WriteLines(page, 0, y, {Now() + ", " + heading.Program}) + Gap;
    y = DrawPhotograph(page, *board.Picture(), y);
    int number = 0;
    for (const TBoardHighlight* highlight : InMenuOrder(board))
        if (highlight->RadioPanel())
            y = DrawOption(page, ++number, *highlight, y);
    page.Finish();
}

} // namespace setupctrls
