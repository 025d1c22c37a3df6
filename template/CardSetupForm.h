#pragma once
// A main form that carries the MX-4820's board view: the photograph of the card with its three
// highlight circles, the three option panels that their popups show, and the logic that keeps
// each option's drawn jumpers and its selector in step: picking a setting shows which jumpers
// to fit, clicking the jumpers to match the card in hand shows which setting that is. Its
// components come from the stored part CardSetup.part, which the stored form of a derived
// class includes; that form also holds the main menu MainMenu1 that the highlights enter
// themselves in, and the setup frame SetSup. Nothing is written to the card or stored; the
// options as they stand can be saved or printed as a jumper sheet to take to the bench.

#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/BoardImage.h"
#include "SetupCtrls/JumperSheet/JumperReader.h"
#include "SetupCtrls/Frame/SetupSupporter.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "SetupCtrls/Options/ThreeJumper.h"
#include "SetupCtrls/Options/TwoJumper.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Label.h"
#include "ui/core/Form.h"
#include "ui/graphics/PageFile.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class TPrinter;
}

namespace cardtemplate {

class TCardSetupForm : public ui::TForm, public setupctrls::TJumperReader {
public:
    UI_CLASS(TCardSetupForm, ui::TForm)

    setupctrls::TBoardImage* BoardImage1 = nullptr;
    setupctrls::TBoardHighlight* DACRangeHighlight = nullptr;
    setupctrls::TBoardHighlight* SeDiffHighlight = nullptr;
    setupctrls::TBoardHighlight* UniHighlight = nullptr;

    setupctrls::TRadioPanel* DACRangePanel = nullptr;
    ui::TLabel* Label2 = nullptr;
    setupctrls::TTwoJumper* DARangeJumperAA = nullptr;
    setupctrls::TTwoJumper* DARangeJumperA5 = nullptr;
    setupctrls::TTwoJumper* DARangeJumperBA = nullptr;
    setupctrls::TTwoJumper* DARangeJumperB5 = nullptr;
    ui::TComboBox* DACRangeBoxA = nullptr;
    ui::TComboBox* DACRangeBoxB = nullptr;

    setupctrls::TRadioPanel* SEDiffPanel = nullptr;
    setupctrls::TThreeJumper* SeDiff1 = nullptr;
    setupctrls::TThreeJumper* SeDiff2 = nullptr;
    ui::TLabel* Label15 = nullptr;
    ui::TLabel* Label16 = nullptr;
    ui::TComboBox* SEDiffBox = nullptr;

    setupctrls::TRadioPanel* ADRangePanel = nullptr;
    setupctrls::TThreeJumper* ADRangeJumperU1 = nullptr;
    setupctrls::TThreeJumper* ADRangeJumperU0 = nullptr;
    ui::TLabel* Label22 = nullptr;
    setupctrls::TThreeJumper* ADRangeJumperA1 = nullptr;
    setupctrls::TThreeJumper* ADRangeJumperA0 = nullptr;
    ui::TLabel* Label5 = nullptr;
    ui::TComboBox* ADRangeBox = nullptr;

    setupctrls::TSetupSupporter* SetSup = nullptr;

    // The DAC output ranges: item 0 is 0-5 V (the left jumper closed), item 1 is 0-10 V (the
    // right one closed). A jumper click selects the item its Tag names.
    void DACRangePanelEnter(ui::TObject* Sender);
    void DARangeJumperAClick(ui::TObject* Sender);
    void DARangeJumperBClick(ui::TObject* Sender);
    void DACRangeBoxAChange(ui::TObject* Sender);
    void DACRangeBoxBChange(ui::TObject* Sender);

    // The channel mode: item 0 is 8 differential channels (both jumpers jsLeft), item 1 is
    // 16 single-ended channels (jsRight).
    void SEDiffPanelEnter(ui::TObject* Sender);
    void SeDiffClick(ui::TObject* Sender);
    void SEDiffBoxChange(ui::TObject* Sender);

    // The A/D base range: bit 1 of the item sets the U pair to UNIP (jsLeft), bit 0 the A
    // pair to GNLO (jsLeft). A click moves the clicked jumper's pair along; U and A cannot
    // both be on the jsLeft side after a click. Each of these ends in ADRangeChanged.
    void ADRangePanelEnter(ui::TObject* Sender);
    void ADRangeBoxChange(ui::TObject* Sender);
    void ADRangeJumperU0Click(ui::TObject* Sender);
    void ADRangeJumperU1Click(ui::TObject* Sender);
    void ADRangeJumperA0Click(ui::TObject* Sender);
    void ADRangeJumperA1Click(ui::TObject* Sender);

    // The A/D range item that selector and jumpers show: "±5V", "±10V", "0-10V" or
    // "0-10V(Low Res)" (0 to 3). Before the popup first selects one, the jumpers stand at 0.
    int ADRangeItem() const;

    // The item of DACRangeBoxA or B, SEDiffBox or ADRangeBox that the option's jumpers stand
    // for, read as a click on them reads it: -1 where the two jumpers of a converter are both
    // open or both closed, or the jumpers of a pair stand on different sides.
    int ItemOfJumpers(const ui::TComboBox& selector) const override;

    // File, Save Jumper Sheet: asks for the name of a PDF or PNG file and saves the sheet to it.
    void SaveJumperSheet1Click(ui::TObject* Sender);
    // File, Print Jumper Sheet: asks the desktop's print dialog where to print the sheet, and
    // prints it there.
    void PrintJumperSheet1Click(ui::TObject* Sender);
    // Writes the jumper sheet of the options as they stand to path, in the format its extension
    // names, otherwise in format; a file that cannot be written is told in an error box and
    // leaves no file under that name.
    void SaveJumperSheet(const std::string& path, ui::TPageFormat format = ui::TPageFormat::pfPdf);
    // Prints the sheet on the printer; what fails is told in an error box.
    void PrintJumperSheet(ui::TPrinter& printer);

protected:
    // Registers the setup controls and the option handlers; the derived class registers its
    // own handlers, then reads its stored form.
    explicit TCardSetupForm(ui::TComponent* AOwner);

    // Looks each component of the board view up once, before OnCreate fires; a stored form
    // that lacks one fails here, by name.
    void Loaded() override;
    // After a handler has changed the A/D range that selector and jumpers show.
    virtual void ADRangeChanged() {}

private:
    void RegisterHandlers();
    // What each drawn jumper says it is, from the selector items it stands for, the options'
    // captions and the labels beside the jumpers.
    void NameJumpers();
    // Closes the 0-5 V jumper exactly when item 0 is selected, the 0-10 V one otherwise.
    static void ShowDacRange(const ui::TComboBox& box, setupctrls::TTwoJumper& fiveVolt,
                             setupctrls::TTwoJumper& tenVolt);
    // The Tag of the one closed jumper of a converter; -1 unless exactly one is closed.
    static int DacRangeItem(const setupctrls::TTwoJumper& fiveVolt, const setupctrls::TTwoJumper& tenVolt);
    // The channel mode that a mode jumper's side stands for.
    static int SEDiffItem(setupctrls::TJumperState side);
    // The A/D range item that the first jumper of each pair stands for.
    int ADRangeJumperItem() const;
    // A click on a jumper of the A/D pairs: the pair follows, the other pair gives way, and
    // the selector shows the result.
    void ADRangeJumperClick(setupctrls::TThreeJumper& clicked);
    // Draws the sheet onto the page that newPage makes and finishes it; an Exception on the
    // way is told in an error box captioned caption.
    void OutputJumperSheet(const std::string& caption,
                           const std::function<std::unique_ptr<ui::TPage>()>& newPage);
};

} // namespace cardtemplate
