#pragma once
// The table of the MX-4820's sixteen A/D inputs: a row per channel with its number, the raw word
// of its latest reading, the voltage that the word means in the A/D range chosen, and a small bar
// for where it lies in that range. A channel without a reading shows dashes and no bar.

#include "driverlink/HwLink.h"
#include "examples/CardCheck/InputRange.h"
#include "ui/core/GraphicControl.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace cardcheck {

class TInputTable : public ui::TGraphicControl {
public:
    static constexpr int Channels = hwlink::MX4820InputChannels;
    static constexpr int RowHeight = 18;

    explicit TInputTable(ui::TComponent* AOwner);
    UI_CLASS(TInputTable, ui::TGraphicControl)

    std::optional<uint16_t> Reading(int channel) const;
    // The channel's latest reading, none when it did not answer; repaints on a change. A channel
    // that the table does not have is left out.
    void SetReading(int channel, std::optional<uint16_t> word);
    TInputRange Range() const { return FRange; }
    // Repaints on a change: every voltage follows the range.
    void SetRange(TInputRange value);

    // What the channel's row shows: number, raw word, volts ("8", "0x8888", "0.3333 V").
    std::array<std::string, 3> RowTexts(int channel) const;
    // The length of the channel's bar as a part of its full length, 0 without a reading.
    double BarFraction(int channel) const;

    // A list, named by the group it sits in, of one item per channel that says what its row
    // shows ("Channel 8: 0x8888, 0.3333 V").
    ui::TAccessibleRole AccessibleRole() const override { return ui::TAccessibleRole::arList; }
    int AccessibleItemCount() const override { return Channels; }
    ui::TAccessibleItem AccessibleItem(int index) const override;

protected:
    void Paint() override;

private:
    void PaintRow(int row, const std::array<std::string, 3>& texts, double bar);

    std::array<std::optional<uint16_t>, Channels> FReadings{};
    TInputRange FRange = TInputRange::irBipolar5V;
};

// Registers TInputTable for stored forms.
void RegisterInputTable();

} // namespace cardcheck
