// A small board for the end-to-end test of the board view: a drawn photograph with three
// highlights, each with an option panel, under a menu bar with "&File" and "&Help". Whenever
// the centres of the circles move on the screen it prints them on standard output, a block of
// lines "circle CAPTION X Y", then "photograph X Y" (a spot off every circle), "margin X Y" (a
// spot of the window off the board) and "ready", so that the test can point at them wherever the
// window manager placed the window. Whenever it has seen the pointer come to another place it
// prints "pointer circle CAPTION", "pointer photograph", "pointer margin", "pointer popup CAPTION"
// or "pointer elsewhere", so that the test knows when a move has been handled.

#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/BoardImage.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/controls/Label.h"
#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"
#include "ui/core/Screen.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Picture.h"
#include "ui/start/Program.h"

#include <cstdio>
#include <sstream>

using namespace setupctrls;
using namespace ui;

namespace {

class TBoardViewForm : public TForm {
public:
    explicit TBoardViewForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("Board View");
        SetBounds(0, 0, 480, 360);
        auto* menu = new TMainMenu(this);
        for (const char* caption : {"&File", "&Help"}) {
            auto* item = new TMenuItem(this);
            item->SetCaption(caption);
            menu->Items()->Add(item);
        }
        SetMenu(menu);
        FBoard = new TBoardImage(this);
        FBoard->SetParent(this);
        FBoard->SetCenterOnForm(false);
        FBoard->SetBounds(0, 0, 400, 300);
        FBoard->SetMenu(menu);
        FBoard->Picture()->SetGraphic(Photograph());
        // The popups open where the panels stand, to the right of the window.
        Add("DAC &Range Selection", Bounds(40, 40, 65, 65), THighlightType::htSettings, {700, 60});
        Add("&Single Ended/Differential", Bounds(200, 40, 65, 65), THighlightType::htSettings, {700, 380});
        Add("&Gain Trim", Bounds(120, 180, 61, 38), THighlightType::htCalibration, {700, 700});
        Application->OnIdle = [this](TObject*, bool&) {
            ReportPositions();
            ReportPointer();
        };
    }

private:
    // Two shades of green, so that the circles' rings show over something.
    static std::unique_ptr<TBitmap> Photograph() {
        auto photo = std::make_unique<TBitmap>();
        photo->SetSize(400, 300);
        photo->Canvas()->Brush()->SetColor(0x206020);
        photo->Canvas()->FillRect(Rect(0, 0, 400, 300));
        photo->Canvas()->Brush()->SetColor(0x40A040);
        photo->Canvas()->FillRect(Rect(20, 20, 380, 280));
        return photo;
    }

    void Add(const char* title, TRect bounds, THighlightType type, TPoint panelAt) {
        auto* panel = new TRadioPanel(this);
        panel->SetParent(this);
        panel->SetBounds(panelAt.X, panelAt.Y, 217, 113);
        auto* label = new TLabel(this);
        label->SetParent(panel);
        label->SetBounds(8, 8, 200, 13);
        label->SetCaption(title);
        TStringList lines;
        lines.Add(std::string("How to set ") + title + ".");
        panel->SetLines(lines);
        auto* highlight = new TBoardHighlight(this);
        highlight->SetParent(FBoard);
        highlight->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        highlight->SetTitle(title);
        highlight->SetHighlightType(type);
        highlight->SetRadioPanel(panel);
        FHighlights.push_back(highlight);
    }

    void ReportPositions() {
        std::ostringstream block;
        for (const TBoardHighlight* h : FHighlights) {
            if (!h->Prepared())
                return;
            const TPoint c = h->ClientToScreen({h->Width() / 2, h->Height() / 2});
            block << "circle " << h->CaptionText() << ' ' << c.X << ' ' << c.Y << '\n';
        }
        const TPoint off = FBoard->ClientToScreen({350, 260});
        const TPoint margin = ClientToScreen({FBoard->Width() + 30, FBoard->Height() / 2});
        block << "photograph " << off.X << ' ' << off.Y << "\nmargin " << margin.X << ' ' << margin.Y
              << "\nready\n";
        Print(block.str(), FReported);
    }

    // The place of the pointer as the layer last saw it, in the terms of the positions.
    std::string PointerPlace() {
        TControl* control = Screen->Pointer().Control();
        if (!control)
            return "elsewhere";
        if (const TBoardHighlight* circle = ExactClass<TBoardHighlight>(control))
            return "circle " + circle->CaptionText();
        if (control == FBoard)
            return "photograph";
        if (control == this)
            return "margin";
        if (const TCustomForm* form = GetParentForm(control); form && form != this)
            return "popup " + form->Caption();
        return "elsewhere";
    }

    void ReportPointer() { Print("pointer " + PointerPlace() + "\n", FPointerReported); }

    // Prints text unless it is what was printed last in its kind.
    static void Print(const std::string& text, std::string& last) {
        if (text == last)
            return;
        last = text;
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    }

    TBoardImage* FBoard = nullptr;
    std::vector<TBoardHighlight*> FHighlights;
    std::string FReported;
    std::string FPointerReported;
};

} // namespace

int main(int argc, char** argv) {
    TBoardViewForm* form = nullptr;
    return RunProgram(argc, argv,
                      {"Board View", "", "A board of highlights for the board view's test", "", "Board View"},
                      form);
}
