#pragma once
// A board with a plain photograph on a shown form, and highlights on it: what the highlight
// and popup tests start from.

#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/BoardImage.h"
#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"

#include <memory>
#include <string>
#include <vector>

// The photograph's one colour: red 0, green 100, blue 0.
constexpr ui::TColor PhotoColor = 0x006400;

class TBoardStage {
public:
    // A 300 × 200 board at (0, 0) of a 400 × 300 form; the board names Menu, whose bar holds
    // the top-level entries given.
    explicit TBoardStage(const std::vector<std::string>& menuBar = {"&File", "&Help"});

    // A highlight on the board; CreatePopup off unless asked for.
    setupctrls::TBoardHighlight* Add(const std::string& name, const std::string& title, ui::TRect bounds,
                                     setupctrls::THighlightType type = setupctrls::THighlightType::htSettings,
                                     bool createPopup = false);
    // Shows the form, on the screen of that device pixel ratio, and waits until every highlight
    // has painted once.
    void Show(double ratio = 1);
    // Gives the photograph a sharp rendering at twice its resolution, all of the colour.
    void AddSharpPhoto(ui::TColor color);
    std::vector<std::string> BarCaptions() const;
    std::vector<std::string> GroupCaptions(const std::string& group) const;
    ui::TMenuItem* Entry(const std::string& group, const std::string& caption) const;

    std::unique_ptr<ui::TForm> Form;
    setupctrls::TBoardImage* Board;
    ui::TMainMenu* Menu;
};
