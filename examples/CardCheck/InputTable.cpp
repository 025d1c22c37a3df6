/*
 * Keeps one optional word per channel and one range, and works out texts, bar lengths and
 * accessible items from them on demand, so a new range needs no stored text refreshed. The setters
 * ask for a repaint and announce rows only when a value differs; painting and accessibility then
 * draw on the same RowTexts. Row 0 holds the captions, so channel N sits in row N + 1.
 */
#include "examples/CardCheck/InputTable.h"

#include "ui/forms/ClassRegistry.h"
#include "ui/util/NumberFormat.h"

#include <cmath>

namespace cardcheck {

using ui::TAlignment;
using ui::TRect;
using ui::TTextLayout;

namespace {

// The columns' right edges for the texts, and the bar's room after them.
constexpr int ChannelRight = 44;
constexpr int WordRight = 110;
constexpr int VoltsRight = 190;
constexpr int BarLeft = 200;
constexpr int BarInset = 4;

bool HasChannel(int channel) {
    return channel >= 0 && channel < TInputTable::Channels;
}

// The captions of the columns.
const std::array<std::string, 3> Headers{"Channel", "Raw word", "Volts"};

} // namespace

TInputTable::TInputTable(ui::TComponent* AOwner) : ui::TGraphicControl(AOwner) {
    // One row more than there are channels, for the captions: 18 * 17 = 306 high.
    SetBounds(Left(), Top(), 264, RowHeight * (Channels + 1));
}

std::optional<uint16_t> TInputTable::Reading(int channel) const {
    return HasChannel(channel) ? FReadings[static_cast<size_t>(channel)] : std::nullopt;
}

void TInputTable::SetReading(int channel, std::optional<uint16_t> word) {
    // The channel check must stay first, since it guards the array index in the second operand.
    if (!HasChannel(channel) || !ui::StoreChanged(FReadings[static_cast<size_t>(channel)], word))
        return;
    Invalidate();
    AccessibleItemChanged(channel);
}

void TInputTable::SetRange(TInputRange value) {
    if (!ui::StoreChanged(FRange, value))
        return;
    Invalidate();
    for (int channel = 0; channel < Channels; ++channel)
        if (FReadings[static_cast<size_t>(channel)])
            AccessibleItemChanged(channel);
}

std::array<std::string, 3> TInputTable::RowTexts(int channel) const {
    const std::optional<uint16_t> word = Reading(channel);
    if (!word)
        return {ui::IntToStr(channel), "-", "-"};
    return {ui::IntToStr(channel), "0x" + ui::IntToHex(*word, 4), VoltsText(*word, FRange)};
}

// A word at the bottom of the range also gives 0.0, so only the texts tell it from a missing
// reading.
double TInputTable::BarFraction(int channel) const {
    const std::optional<uint16_t> word = Reading(channel);
    return word ? RangeFraction(*word, FRange) : 0.0;
}

ui::TAccessibleItem TInputTable::AccessibleItem(int index) const {
    const std::array<std::string, 3> texts = RowTexts(index);
    const std::string reading = Reading(index) ? texts[1] + ", " + texts[2] : "no reading";
    return {ui::TAccessibleRole::arListItem, Headers[0] + " " + texts[0] + ": " + reading,
            TRect{0, (index + 1) * RowHeight, Width(), (index + 2) * RowHeight}};
}

void TInputTable::Paint() {
    ui::TCanvas& canvas = *Canvas();
    canvas.Brush()->SetStyle(ui::TBrushStyle::bsSolid);
    canvas.Brush()->SetColor(ui::clWindow);
    canvas.FillRect(ClientRect());
    canvas.Font()->Assign(*Font());
    PaintRow(0, Headers, 0.0);
    for (int channel = 0; channel < Channels; ++channel)
        PaintRow(channel + 1, RowTexts(channel), BarFraction(channel));
}

void TInputTable::PaintRow(int row, const std::array<std::string, 3>& texts, double bar) {
    ui::TCanvas& canvas = *Canvas();
    const int top = row * RowHeight;
    const int rights[] = {ChannelRight, WordRight, VoltsRight};
    int left = 0;
    for (size_t column = 0; column < texts.size(); ++column) {
        canvas.TextInRect(TRect{left, top, rights[column], top + RowHeight}, texts[column],
                          TAlignment::taRightJustify, TTextLayout::tlCenter, false);
        left = rights[column];
    }
    const int barRight = Width() - BarInset;
    // At the initial width of 264 the bar has 260 - 200 = 60 to fill, so a fraction of 0.5 draws
    // 30. The captions pass 0.0 and end here.
    const int length = static_cast<int>(std::lround(bar * (barRight - BarLeft)));
    if (length <= 0)
        return;
    canvas.Brush()->SetColor(ui::clHighlight);
    canvas.FillRect(TRect{BarLeft, top + BarInset, BarLeft + length, top + RowHeight - BarInset});
    // Paint sets the brush once for all rows, so the colour is put back for the next one.
    canvas.Brush()->SetColor(ui::clWindow);
}

void RegisterInputTable() {
    ui::TPublish<TInputTable>();
}

} // namespace cardcheck
