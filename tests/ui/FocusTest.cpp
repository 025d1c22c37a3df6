// OnEnter and OnExit: they fire when the focus moves between controls of one form (into or
// out of a container, too), and not when the user switches between windows.

#include "ui/controls/Button.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
using Log = std::vector<std::string>;

// A form with two focusable panels, First and Second, and a container Group holding two
// more, InnerA and InnerB. The controls are set up before they get a parent, as code that
// builds a window does.
class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form->SetBounds(20, 20, 300, 200);
        Add("First", Form.get(), 10, 10, true);
        Add("Second", Form.get(), 100, 10, true);
        TPanel* group = Add("Group", Form.get(), 10, 60, false);
        group->SetBounds(10, 60, 250, 100);
        Add("InnerA", group, 10, 10, true);
        Add("InnerB", group, 100, 10, true);
        ui::testing::ShowAndWait(Form.get());
        ASSERT_TRUE(ui::testing::WaitUntil([&] { return Form->Active(); }));
    }

    TPanel* Add(const std::string& name, TWinControl* parent, int left, int top, bool tabStop) {
        auto* panel = new TPanel(Form.get());
        panel->SetName(name);
        panel->SetTabStop(tabStop);
        panel->SetBounds(left, top, 80, 30);
        panel->OnEnter = [this, name](TObject*) {
            Events.push_back(name + " OnEnter");
        };
        panel->OnExit = [this, name](TObject*) {
            Events.push_back(name + " OnExit");
        };
        panel->SetParent(parent);
        return panel;
    }

    TPanel* Control(const std::string& name) { return Form->FindRequired<TPanel>(name); }

    // Focuses the control as the user does, with a click.
    void ClickInto(const std::string& name) {
        ui::testing::Click(Control(name));
        ASSERT_TRUE(ui::testing::WaitUntil([&] { return Control(name)->Focused(); }))
            << name << " has no focus";
    }

    Log Events;
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
};

struct MoveCase {
    const char* Name;
    const char* From;
    const char* To;
    Log Expected;
};

class FocusMoveTest : public FocusTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoveTest, FiresExitThenEnter) {
    ClickInto(GetParam().From);
    Events.clear();
    ClickInto(GetParam().To);
    EXPECT_EQ(Events, GetParam().Expected);
    EXPECT_EQ(Form->ActiveControl(), Control(GetParam().To));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FocusMoveTest,
    ::testing::Values(
        MoveCase{"BetweenSiblings", "First", "Second", {"First OnExit", "Second OnEnter"}},
        MoveCase{"IntoAContainer", "First", "InnerA", {"First OnExit", "Group OnEnter", "InnerA OnEnter"}},
        MoveCase{"WithinAContainer", "InnerA", "InnerB", {"InnerA OnExit", "InnerB OnEnter"}},
        MoveCase{"OutOfAContainer", "InnerB", "Second", {"InnerB OnExit", "Group OnExit", "Second OnEnter"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FocusTest, SetFocusMovesTheFocusToo) {
    ClickInto("First");
    Events.clear();
    Control("InnerB")->SetFocus();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return Control("InnerB")->Focused(); }));
    EXPECT_EQ(Events, (Log{"First OnExit", "Group OnEnter", "InnerB OnEnter"}));
}

TEST_F(FocusTest, SwitchingBetweenWindowsFiresNeither) {
    ClickInto("Second");
    TForm other(nullptr);
    other.SetBounds(400, 20, 200, 100);
    auto* field = new TPanel(&other);
    field->SetTabStop(true);
    field->SetParent(&other);
    field->OnEnter = [this](TObject*) {
        Events.push_back("Field OnEnter");
    };
    field->OnExit = [this](TObject*) {
        Events.push_back("Field OnExit");
    };
    Events.clear();

    // The first focus in a window is an entry into that window's control.
    ui::testing::ShowAndWait(&other);
    ui::testing::Click(field);
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return field->Focused(); }));
    EXPECT_EQ(Events, (Log{"Field OnEnter"}));
    Events.clear();

    Form->BringToFront();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return Control("Second")->Focused(); }));
    other.BringToFront();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return field->Focused(); }));
    Form->BringToFront();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return Control("Second")->Focused(); }));
    EXPECT_EQ(Events, Log{});
}

// A form that gives its windows back while hidden gets them anew when shown again; the focus
// goes back to the control that had it, as a window that kept its windows would have it, and no
// control hears that the focus came or went.
TEST_F(FocusTest, AFormShownAgainAfterGivingItsWindowsBackFocusesWhatHadTheFocusWithoutEnterOrExit) {
    Form->SetReleaseWindowWhenHidden(true);
    ClickInto("InnerB");
    Events.clear();
    Form->Hide();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return !Control("InnerB")->HandleAllocated(); }))
        << "the hidden form gives its windows back";
    Form->Show();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return Control("InnerB")->Focused(); }))
        << "the focus is back on InnerB";
    ui::testing::ProcessEvents();
    EXPECT_EQ(Events, Log{});
    EXPECT_EQ(Form->ActiveControl(), Control("InnerB"));
}

// The first time a form is shown, the focus goes to the first tab stop of its tab order, which
// enters it (and the containers around it).
TEST(FirstFocusTest, AFormShownForTheFirstTimeFocusesTheFirstTabStopOfItsTabOrder) {
    Log events;
    TForm form(nullptr);
    form.SetBounds(20, 20, 300, 200);
    auto add = [&](const std::string& name, TWinControl* parent, int left, bool tabStop) {
        auto* panel = new TPanel(&form);
        panel->SetName(name);
        panel->SetTabStop(tabStop);
        panel->SetBounds(left, 10, 80, 60);
        panel->OnEnter = [&events, name](TObject*) {
            events.push_back(name + " OnEnter");
        };
        panel->SetParent(parent);
        return panel;
    };
    add("Before", &form, 10, true);
    TPanel* group = add("Group", &form, 100, false);
    group->SetBounds(100, 10, 180, 150);
    add("NoTabStop", group, 10, false);
    TPanel* inner = add("Inner", group, 100, true);
    group->SetTabOrder(0); // Group, and the tab stop inside it, come first
    ui::testing::ShowAndWait(&form);
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return inner->Focused(); })) << "Inner has the focus";
    EXPECT_EQ(events, (Log{"Group OnEnter", "Inner OnEnter"}));
}

// Whether a control takes the focus by click and by Tab follows TabStop, whether it was set
// before or after the control's window was made; a window that takes the focus by itself (a
// button) still takes it by click when it is no tab stop, a panel then does not.
enum class Kind { Panel, Button };
enum class Set { BeforeTheWindow, AfterTheWindow };

struct PolicyCase {
    const char* Name;
    Kind Control;
    bool TabStop;
    Set When;
    bool ClickFocuses;
    bool TabReaches;
};

class FocusPolicyTest : public ::testing::TestWithParam<PolicyCase> {
protected:
    void SetUp() override {
        Form->SetBounds(20, 20, 300, 120);
        Start = Button(10);
        const PolicyCase& c = GetParam();
        Tested = c.Control == Kind::Panel ? static_cast<TWinControl*>(new TPanel(Form.get()))
                                          : static_cast<TWinControl*>(new TButton(Form.get()));
        if (c.When == Set::BeforeTheWindow)
            Tested->SetTabStop(c.TabStop);
        Tested->SetParent(Form.get());
        Tested->SetBounds(100, 10, 80, 30);
        if (c.When == Set::AfterTheWindow)
            Tested->SetTabStop(c.TabStop);
        End = Button(200);
        ui::testing::ShowAndWait(Form.get());
        ASSERT_TRUE(ui::testing::WaitUntil([&] { return Form->Active(); }));
    }

    TButton* Button(int left) {
        auto* button = new TButton(Form.get());
        button->SetParent(Form.get());
        button->SetBounds(left, 60, 60, 25);
        return button;
    }

    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TButton *Start = nullptr, *End = nullptr;
    TWinControl* Tested = nullptr;
};

TEST_P(FocusPolicyTest, ClickAndTabFollowTabStop) {
    Start->SetFocus();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return Start->Focused(); }));
    ui::testing::Click(Tested);
    EXPECT_EQ(Tested->Focused(), GetParam().ClickFocuses);
    Start->SetFocus();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return Start->Focused(); }));
    ui::testing::PressKey(Start, "Tab");
    EXPECT_EQ(Tested->Focused(), GetParam().TabReaches);
    EXPECT_EQ(End->Focused(), !GetParam().TabReaches) << "Tab goes on to the next tab stop";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Policies, FocusPolicyTest, ::testing::Values(
    PolicyCase{"PanelTabStop", Kind::Panel, true, Set::BeforeTheWindow, true, true},
    PolicyCase{"PanelTabStopSetOnItsWindow", Kind::Panel, true, Set::AfterTheWindow, true, true},
    PolicyCase{"PanelNoTabStop", Kind::Panel, false, Set::BeforeTheWindow, false, false},
    PolicyCase{"PanelNoTabStopSetOnItsWindow", Kind::Panel, false, Set::AfterTheWindow, false, false},
    PolicyCase{"ButtonTabStop", Kind::Button, true, Set::BeforeTheWindow, true, true},
    PolicyCase{"ButtonNoTabStop", Kind::Button, false, Set::BeforeTheWindow, true, false},
    PolicyCase{"ButtonNoTabStopSetOnItsWindow", Kind::Button, false, Set::AfterTheWindow, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

} // namespace
