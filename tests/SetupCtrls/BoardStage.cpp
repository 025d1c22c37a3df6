/*
 * Builds a form with a menu bar and a board showing a one-colour picture, then lets a test add
 * highlights and show it all. Highlights belong before Show, which waits for those on the board at
 * that time. The caption readers and Entry look into the menu on each call, so they report its
 * present state.
 */
#include "BoardStage.h"

#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Picture.h"
#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"

using namespace setupctrls;
using namespace ui;

TBoardStage::TBoardStage(const std::vector<std::string>& menuBar) : Form(std::make_unique<TForm>(nullptr)) {
    Form->SetBounds(0, 0, 400, 300);
    Form->SetColor(clWhite);
    Menu = new TMainMenu(Form.get());
    for (const auto& caption : menuBar) {
        auto* item = new TMenuItem(Form.get());
        item->SetCaption(caption);
        Menu->Items()->Add(item);
    }
    Form->SetMenu(Menu);
    Board = new TBoardImage(Form.get());
    Board->SetParent(Form.get());
    // Centring would move the board to (50, 50), since the form is 100 pixels larger in both
    // directions; highlight tests can thus count on (0, 0).
    Board->SetCenterOnForm(false);
    Board->SetMenu(Menu);
    auto photo = std::make_unique<TBitmap>();
    photo->SetSize(300, 200);
    photo->Canvas()->Brush()->SetColor(PhotoColor);
    photo->Canvas()->FillRect(Rect(0, 0, 300, 200));
    TPicture picture;
    picture.SetGraphic(std::move(photo));
    Board->SetPicture(picture);
}

TBoardHighlight* TBoardStage::Add(const std::string& name, const std::string& title, TRect bounds,
                                  THighlightType type, bool createPopup) {
    auto* highlight = new TBoardHighlight(Form.get());
    highlight->SetName(name);
    highlight->SetParent(Board);
    highlight->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    highlight->SetTitle(title);
    highlight->SetHighlightType(type);
    highlight->SetCreatePopup(createPopup);
    return highlight;
}

void TBoardStage::AddSharpPhoto(TColor color) {
    auto sharp = std::make_unique<TBitmap>();
    sharp->SetSize(600, 400);
    sharp->Canvas()->Brush()->SetColor(color);
    sharp->Canvas()->FillRect(Rect(0, 0, 600, 400));
    // The ordinary picture keeps PhotoColor, so a different colour here tells which of the two was
    // painted.
    Board->Picture()->SetSharp(std::move(sharp));
}

void TBoardStage::Show(double ratio) {
    if (ratio == 1)
        testing::ShowAndWait(Form.get());
    else
        testing::ShowAtRatio(Form.get(), ratio);
    testing::WaitUntil([&] {
        // Controls of other classes are passed over, and a board without highlights satisfies the
        // wait at once.
        for (int i = 0; i < Board->ControlCount(); ++i)
            if (auto* h = dynamic_cast<TBoardHighlight*>(Board->Controls(i)); h && !h->Prepared())
                return false;
        return true;
    });
}

std::vector<std::string> TBoardStage::BarCaptions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < Menu->Items()->Count(); ++i)
        captions.push_back(Menu->Items()->Items(i)->Caption());
    return captions;
}

std::vector<std::string> TBoardStage::GroupCaptions(const std::string& group) const {
    std::vector<std::string> captions;
    // An unknown group gives an empty list, just as a group without entries does.
    if (const TMenuItem* g = Menu->Items()->Find(group))
        for (int i = 0; i < g->Count(); ++i)
            captions.push_back(g->Items(i)->Caption());
    return captions;
}

TMenuItem* TBoardStage::Entry(const std::string& group, const std::string& caption) const {
    const TMenuItem* g = Menu->Items()->Find(group);
    // Null means that either the group or the entry in it is absent.
    return g ? g->Find(caption) : nullptr;
}
