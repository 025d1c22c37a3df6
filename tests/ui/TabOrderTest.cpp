// Tab visits a window's controls in their tab order, which starts as their creation order:
// a control given another place moves the others along, and a stored form's places hold
// whatever order the form gives them in. Inside a container Tab goes through its controls in
// their own order before it goes on.

#include "ui/controls/Button.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/forms/FormReader.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ui;
using Names = std::vector<std::string>;

class TTabOrderForm : public TForm {
public:
    explicit TTabOrderForm(TComponent* AOwner) : TForm(AOwner) { ReadForm(*this, "TabOrderTestForm.form"); }
    UI_CLASS(TTabOrderForm, TForm)
};

// The controls that Tab focuses, one press at a time, starting from the focused one.
Names Tabbing(TCustomForm& form, TWinControl* start, int presses) {
    start->SetFocus();
    EXPECT_TRUE(ui::testing::WaitUntil([&] { return start->Focused(); }));
    Names visited;
    for (int i = 0; i < presses; ++i) {
        ui::testing::PressKeyInWindow(&form, "Tab");
        const TWinControl* focused = form.ActiveControl();
        visited.push_back(focused ? focused->Name() : "");
    }
    return visited;
}

TEST(TabOrder, AStoredFormsOrderHoldsWhateverOrderItComesIn) {
    TTabOrderForm form(nullptr);
    auto* third = form.FindRequired<TButton>("Third");
    EXPECT_EQ(third->TabOrder(), 0);
    EXPECT_EQ(form.FindRequired<TButton>("First")->TabOrder(), 2);
    EXPECT_EQ(form.FindRequired<TButton>("Inner2")->TabOrder(), 0);
    ui::testing::ShowAndWait(&form);
    EXPECT_EQ(Tabbing(form, third, 5), (Names{"Second", "First", "Inner2", "Inner1", "Third"}));
}

TEST(TabOrder, AControlGivenAPlaceMovesTheOthersAlongOnTheScreenToo) {
    TForm form(nullptr);
    form.SetBounds(20, 20, 400, 120);
    std::vector<TButton*> buttons;
    for (const char* name : {"A", "B", "C"}) {
        auto* button = new TButton(&form);
        button->SetName(name);
        button->SetParent(&form);
        button->SetBounds(10 + 90 * static_cast<int>(buttons.size()), 10, 80, 25);
        buttons.push_back(button);
    }
    buttons[2]->SetTabOrder(0);
    EXPECT_EQ(buttons[0]->TabOrder(), 1);
    EXPECT_EQ(buttons[1]->TabOrder(), 2);
    ui::testing::ShowAndWait(&form);
    EXPECT_EQ(Tabbing(form, buttons[2], 3), (Names{"A", "B", "C"}));
    // A window on the screen follows a new order at once.
    buttons[0]->SetTabOrder(5);
    EXPECT_EQ(buttons[0]->TabOrder(), 2) << "past the end: the last place";
    EXPECT_EQ(Tabbing(form, buttons[2], 3), (Names{"B", "A", "C"}));
}

} // namespace
