// TButton: a click, Space or Enter on the focused button presses it; Enter anywhere else in
// its window presses the Default button, Escape the Cancel button, unless the focused control
// uses the key itself. The roles go with the button when it moves into another window.

#include "TwoWindows.h"

#include "NamedRow.h"
#include "ui/controls/Button.h"
#include "ui/controls/Memo.h"
#include "ui/controls/TrackBar.h"

#include <string>
#include <vector>

namespace {

using namespace ui;
namespace uit = ui::testing;

// A window with a Default button "OK", a Cancel button "Cancel", a plain button "Other", a
// memo and a slider, each button recording its presses.
class ButtonTest : public TwoWindowsTest {
protected:
    void SetUp() override {
        TwoWindowsTest::SetUp();
        Ok = AddButton("OK", 10);
        Ok->SetDefault(true);
        Cancel = AddButton("Cancel", 90);
        Cancel->SetCancel(true);
        Other = AddButton("Other", 170);
        Memo = Make<TMemo>(10, 50);
        Memo->SetParent(Holder);
        Slider = Make<TTrackBar>(10, 150);
        Slider->SetParent(Holder);
        Holder->SetVisible(true);
    }

    TWinControl* Named(const std::string& name) const {
        if (name == "Other")
            return Other;
        if (name == "Memo")
            return Memo;
        return Slider;
    }

    TButton* AddButton(const std::string& caption, int left) {
        auto* button = Make<TButton>(left, 10);
        button->SetCaption(caption);
        button->OnClick = [this, caption](TObject*) {
            Pressed.push_back(caption);
        };
        button->SetParent(Holder);
        return button;
    }

    TButton* Ok = nullptr;
    TButton* Cancel = nullptr;
    TButton* Other = nullptr;
    TMemo* Memo = nullptr;
    TTrackBar* Slider = nullptr;
    std::vector<std::string> Pressed;
};

struct TKeyCase : TNamedRow {
    std::string Focus; // "Other", "Memo" or "Slider"
    std::string Key;
    std::vector<std::string> Pressed;
};

class ButtonKeyTest : public ButtonTest, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(ButtonKeyTest, KeysPressTheButtonThatTheirRoleNames) {
    const TKeyCase& c = GetParam();
    TWinControl* focus = Named(c.Focus);
    focus->SetFocus();
    uit::PressKey(focus, c.Key);
    EXPECT_EQ(Pressed, c.Pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeyTest,
    ::testing::Values(TKeyCase{"EnterOnAFocusedButtonPressesIt", "Other", "Return", {"Other"}},
                      TKeyCase{"SpaceOnAFocusedButtonPressesIt", "Other", "Space", {"Other"}},
                      TKeyCase{"EscapeAnywherePressesCancel", "Other", "Escape", {"Cancel"}},
                      TKeyCase{"EnterInAMemoStartsALine", "Memo", "Return", {}},
                      TKeyCase{"EnterInASliderPressesDefault", "Slider", "Return", {"OK"}},
                      TKeyCase{"EscapeInAMemoPressesCancel", "Memo", "Escape", {"Cancel"}}),
    RowName);

TEST_F(ButtonTest, ClickPressesIt) {
    uit::Click(Other);
    EXPECT_EQ(Pressed, std::vector<std::string>{"Other"});
}

// A popup takes in a panel of the main form: Enter and Escape there press its buttons, and
// no longer those that left the main form.
TEST_F(ButtonTest, RolesFollowTheButtonIntoAnotherWindow) {
    MoveHolderToPopup();
    Slider->SetFocus();
    uit::PressKey(Slider, "Escape");
    uit::PressKey(Slider, "Return");
    EXPECT_EQ(Pressed, (std::vector<std::string>{"Cancel", "OK"}));

    Pressed.clear();
    auto* stay = Make<TButton>(10, 200);
    stay->SetParent(MainForm.get());
    stay->SetFocus();
    uit::PressKey(stay, "Escape");
    EXPECT_EQ(Pressed, std::vector<std::string>{});
}

} // namespace
