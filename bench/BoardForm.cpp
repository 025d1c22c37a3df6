/*
 * Sets up a maximised form with a menu bar and an auto-sized board that share one menu, and tells
 * a benchmark when its first paint is complete. Add places highlights on the board and lists them,
 * and Painted goes through that list.
 */
#include "bench/BoardForm.h"

#include "ui/core/MenuItem.h"
#include "ui/testing/UiTest.h"

#include <algorithm>

namespace bench {

using namespace ui;

TBoardForm::TBoardForm() {
    Form->SetWindowState(TWindowState::wsMaximized);
    auto* menu = new TMainMenu(Form.get());
    for (const char* caption : {"&File", "&Help"}) {
        auto* item = new TMenuItem(Form.get());
        item->SetCaption(caption);
        menu->Items()->Add(item);
    }
    Form->SetMenu(menu);
    Board->SetParent(Form.get());
    Board->SetAutoSize(true);
    Board->SetMenu(menu);
}

setupctrls::TBoardHighlight* TBoardForm::Add(const std::string& title, TRect bounds) {
    auto* highlight = new setupctrls::TBoardHighlight(Form.get());
    highlight->SetParent(Board);
    highlight->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    highlight->SetTitle(title);
    Highlights.push_back(highlight);
    return highlight;
}

// An empty list passes all_of, so a board without highlights counts as painted once it is placed
// and exposed.
bool TBoardForm::Painted() const {
    return Board->PositionKnown() && testing::Exposed(Form.get()) &&
           std::ranges::all_of(Highlights,
                               [](const setupctrls::TBoardHighlight* h) { return h->Prepared(); });
}

} // namespace bench
