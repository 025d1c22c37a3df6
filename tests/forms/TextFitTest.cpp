// Every text that the programs' windows show in a control fits the control at the size the
// form gives it: the captions of labels, buttons and group boxes and the entries of lists and
// radio groups, measured with the layer's own text metrics in the control's font, with room
// for what the control draws beside the text. The forms were laid out for "MS Sans Serif",
// "Tahoma" and "Verdana"; faces of other metrics in their place cut the texts. The windows:
// each program's main form, the popups of its highlights and the setup frame's windows.

#include "DAC/Main.h"
#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/PopupForm.h"
#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/PCIForm.h"
#include "SetupCtrls/Frame/SetupSupporter.h"
#include "SetupCtrls/Frame/TechForm.h"
#include "examples/CardCheck/CheckForm.h"
#include "template/MainForm.h"
#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioGroup.h"
#include "ui/core/Application.h"
#include "ui/graphics/Bitmap.h"
#include "ui/testing/UiTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ui;

// What a control draws beside its text, in pixels: a button's frame and margins, a list box's
// frame, margins and arrow, a radio button's mark and the space after it with the group's
// margins, a group box's caption margins.
constexpr int ButtonChrome = 8;
constexpr int ListChrome = 28;
constexpr int RadioChrome = 36;
constexpr int GroupCaptionChrome = 16;

// The text as shown: an '&' marks the accelerator, "&&" is an ampersand.
std::string Shown(const std::string& caption) {
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

class TTextFit {
public:
    // The texts of the window and of every control in it that do not fit, each with its place.
    std::vector<std::string> Misfits(TCustomForm& window) {
        FMisfits.clear();
        Walk(window, window.Name().empty() ? window.Caption() : window.Name());
        return FMisfits;
    }

private:
    int Width(const TControl& control, const std::string& text) {
        FMeasure.Canvas()->Font()->Assign(*control.Font());
        return FMeasure.Canvas()->TextWidth(Shown(text));
    }
    int Height(const TControl& control) {
        FMeasure.Canvas()->Font()->Assign(*control.Font());
        return FMeasure.Canvas()->TextHeight("Xg");
    }
    void Expect(bool fits, const std::string& where, const std::string& text, int needed, int room) {
        if (!fits)
            FMisfits.push_back(where + ": \"" + text + "\" needs " + std::to_string(needed) + ", has " +
                               std::to_string(room));
    }
    void ExpectWidth(const TControl& control, const std::string& where, const std::string& text, int chrome,
                     int room) {
        const int needed = Width(control, text) + chrome;
        Expect(needed <= room, where, text, needed, room);
    }

    void Check(TControl& control, const std::string& where) {
        if (auto* label = dynamic_cast<TLabel*>(&control)) {
            const TPoint extent = label->TextExtent(label->WordWrap() ? label->Width() : 0);
            Expect(extent.X <= label->Width(), where, label->Caption(), extent.X, label->Width());
            Expect(extent.Y <= label->Height(), where + " (height)", label->Caption(), extent.Y,
                   label->Height());
        } else if (auto* button = dynamic_cast<TButton*>(&control)) {
            ExpectWidth(*button, where, button->Caption(), ButtonChrome, button->Width());
            Expect(Height(*button) <= button->Height(), where + " (height)", button->Caption(),
                   Height(*button), button->Height());
        } else if (auto* list = dynamic_cast<TComboBox*>(&control)) {
            for (const std::string& item : list->Items()->ToVector())
                ExpectWidth(*list, where, item, ListChrome, list->Width());
        }
        if (auto* group = dynamic_cast<TGroupBox*>(&control))
            ExpectWidth(*group, where, group->Caption(), GroupCaptionChrome, group->Width());
        if (auto* radios = dynamic_cast<TRadioGroup*>(&control))
            for (const std::string& item : radios->Items()->ToVector())
                ExpectWidth(*radios, where, item, RadioChrome, radios->Width() / radios->Columns());
    }

    void Walk(TControl& control, const std::string& where) {
        Check(control, where);
        auto* windowed = dynamic_cast<TWinControl*>(&control);
        for (int i = 0; windowed && i < windowed->ControlCount(); ++i) {
            TControl* child = windowed->Controls(i);
            Walk(*child, where + "." + (child->Name().empty() ? child->ClassName() : child->Name()));
        }
    }

    TBitmap FMeasure;
    std::vector<std::string> FMisfits;
};

// A program's main form made as the program makes it, its setup frame built and the popup of
// each of its highlights opened: every window it shows.
template <class TMain> struct TProgramWindows {
    std::unique_ptr<TMain> Main = std::make_unique<TMain>(nullptr);
    std::vector<TCustomForm*> Windows{Main.get()};

    void AddFrame(setupctrls::TSetupSupporter& supporter) {
        Application->SetMainForm(Main.get());
        supporter.BuildFrame();
        Application->SetMainForm(nullptr);
        Windows.push_back(supporter.HelpForm());
        Windows.push_back(supporter.TechForm());
        if (supporter.PCIForm())
            Windows.push_back(supporter.PCIForm());
    }
    void AddPopups(const std::vector<setupctrls::TBoardHighlight*>& highlights) {
        for (setupctrls::TBoardHighlight* highlight : highlights) {
            highlight->Perform(CM_MOUSEENTER, 0, 0);
            ASSERT_NE(highlight->Popup(), nullptr) << highlight->Name();
            Windows.push_back(highlight->Popup());
        }
    }
};

std::vector<std::string> MisfitsOf(const std::vector<TCustomForm*>& windows) {
    TTextFit fit;
    std::vector<std::string> misfits;
    for (TCustomForm* window : windows)
        for (const std::string& misfit : fit.Misfits(*window))
            misfits.push_back(misfit);
    return misfits;
}

struct TWindowsCase {
    const char* Name;
    // Makes the program's windows and answers what does not fit in them.
    std::function<std::vector<std::string>()> Misfits;
};

template <class TMain> std::vector<std::string> CardSetupProgram() {
    TProgramWindows<TMain> program;
    program.AddFrame(*program.Main->SetSup);
    program.AddPopups(
        {program.Main->DACRangeHighlight, program.Main->SeDiffHighlight, program.Main->UniHighlight});
    return MisfitsOf(program.Windows);
}

void PrintTo(const TWindowsCase& c, std::ostream* os) {
    *os << c.Name;
}

class TextFitTest : public ::testing::TestWithParam<TWindowsCase> {};

TEST_P(TextFitTest, EveryTextFitsItsControl) {
    EXPECT_EQ(GetParam().Misfits(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Programs, TextFitTest,
                         ::testing::Values(TWindowsCase{"Settings",
                                                        CardSetupProgram<cardtemplate::TMainForm>},
                                           TWindowsCase{"CardCheck", CardSetupProgram<cardcheck::TCheckForm>},
                                           TWindowsCase{"DAC",
                                                        [] {
                                                            TProgramWindows<Main::TMainForm> program;
                                                            return MisfitsOf(program.Windows);
                                                        }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
