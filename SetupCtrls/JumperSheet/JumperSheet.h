#pragma once
// The jumper sheet: one page, saved or printed, that takes the chosen settings to the bench, where the
// computer is off and open while the jumpers are fitted. It shows the heading, when it was
// made and by which program, the photograph of the card, and for each option in the order of
// its menu entry: its number, its caption, its drawn jumpers as they stand now, painted by
// their own code at the page's resolution, with the labels beside them, and the setting in
// its selectors' words. The photograph carries each option's circle as a ring with its number.

#include "SetupCtrls/BoardView/BoardImage.h"
#include "SetupCtrls/JumperSheet/JumperReader.h"

#include <string>

namespace ui {
class TPage;
}

namespace setupctrls {

struct TJumperSheetHeading {
    std::string Title;   // "MX-4820 jumper settings"
    std::string Program; // "MX-4820 Settings 1.0.0"
};

// Draws the sheet of the board's options onto the page and finishes it; throws ui::Exception
// when the page cannot be completed, and then no file is left under its name. The reader tells
// what the jumpers stand for where a selector shows no setting yet; nullptr where nothing keeps
// the two in step.
void WriteJumperSheet(const TBoardImage& board, const TJumperReader* reader,
                      const TJumperSheetHeading& heading, ui::TPage& page);

// What the sheet says of a selector that shows no setting yet, where there is no reader.
inline constexpr const char* NotChosenText = "(not chosen)";
// What it says where the jumpers stand for none of the selector's items.
inline constexpr const char* NoSettingText = "(jumpers match no setting)";

} // namespace setupctrls
