#pragma once
// A maximised main form with a menu bar and a board, as Settings has, for the benchmarks of
// the board view: the photograph and the highlights are the benchmark's to give.

#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/BoardImage.h"
#include "ui/core/Form.h"

#include <memory>
#include <vector>

namespace bench {

class TBoardForm {
public:
    TBoardForm();

    // A highlight on the board with that menu caption, at bounds in the board's coordinates.
    setupctrls::TBoardHighlight* Add(const std::string& title, ui::TRect bounds);
    // Whether the form is on the screen with the board placed and every highlight's images
    // built.
    bool Painted() const;

    std::unique_ptr<ui::TForm> Form = std::make_unique<ui::TForm>(nullptr);
    setupctrls::TBoardImage* Board = new setupctrls::TBoardImage(Form.get());
    std::vector<setupctrls::TBoardHighlight*> Highlights;
};

} // namespace bench
