// The accessible tree that the layer gives assistive technology, read through Qt's interfaces
// on the off-screen platform: roles, names, descriptions, states, the graphic controls as
// children with their own places, actions, values and the changes announced.

#include "ui/testing/Accessible.h"
#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/StatusBar.h"
#include "ui/controls/TrackBar.h"
#include "ui/core/Application.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/testing/UiTest.h"
#include "ui/testing/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
namespace uit = ui::testing;
using Strings = std::vector<std::string>;

// A drawn control that counts its presses, as a jumper or a circle does.
class TPressable : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arButton; }
    bool AccessiblePressable() const override { return true; }
    void AccessiblePress() override { ++Presses; }
    int Presses = 0;
};

// A form with a group "&Values" holding a label that names a slider, a readout and the slider;
// a button; a list box in a group of its own; and a hidden panel with a list box in it.
class AccessibleTest : public ::testing::Test {
public:
    void SetUp() override {
        Form->SetCaption("Sample");
        Form->SetBounds(20, 20, 500, 300);
        Group = Make<TGroupBox>(Form.get(), "Group", {8, 8, 300, 120});
        Group->SetCaption("&Values");
        Caption = Make<TLabel>(Group, "Caption", {10, 20, 150, 17});
        Caption->SetCaption("Actual Output Values");
        Readout = Make<TLabel>(Group, "Readout", {10, 40, 200, 17});
        Readout->SetCaption("none yet");
        Slider = Make<TTrackBar>(Group, "Slider", {10, 60, 250, 25});
        Slider->SetMax(100);
        Caption->SetFocusControl(Slider);
        Exit = Make<TButton>(Form.get(), "Exit", {320, 8, 80, 25});
        Exit->SetCaption("E&xit");
        Exit->SetHint("Ends the program.");
        Choices = Make<TGroupBox>(Form.get(), "Choices", {8, 140, 200, 60});
        Choices->SetCaption("Card");
        Cards = Make<TComboBox>(Choices, "Cards", {10, 20, 150, 21});
        Cards->Items()->Add("Card #0");
        Cards->SetItemIndex(0);
        Hidden = Make<TPanel>(Form.get(), "Hidden", {220, 140, 100, 60});
        Hidden->SetVisible(false);
        Make<TComboBox>(Hidden, "HiddenBox", {5, 5, 80, 21});
        Button = Make<TPressable>(Form.get(), "Button", {320, 60, 40, 20});
        Button->SetAccessibleName("Drawn button");
        uit::ShowAndWait(Form.get());
    }

    template <class T> T* Make(TWinControl* parent, const std::string& name, TRect r) {
        auto* control = new T(Form.get());
        control->SetName(name);
        control->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        control->SetParent(parent);
        return control;
    }

    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TGroupBox* Group = nullptr;
    TLabel* Caption = nullptr;
    TLabel* Readout = nullptr;
    TTrackBar* Slider = nullptr;
    TButton* Exit = nullptr;
    TGroupBox* Choices = nullptr;
    TComboBox* Cards = nullptr;
    TPanel* Hidden = nullptr;
    TPressable* Button = nullptr;
};

// A secondary form is a dialog named by its caption; its controls hang under its client area,
// beside the menu bar Qt makes, and a hidden panel with its list box is not in the tree at all.
TEST_F(AccessibleTest, TheFormIsADialogWhoseClientHoldsTheVisibleControlsInChildOrder) {
    const uit::TAccessibleNode tree = uit::AccessibleTree(Form.get());
    EXPECT_EQ(tree.Role, "Dialog");
    EXPECT_EQ(tree.Name, "Sample");
    ASSERT_EQ(tree.Children.size(), 1u);
    const uit::TAccessibleNode& client = tree.Children[0];
    EXPECT_EQ(client.Role, "Client");
    EXPECT_EQ(client.Name, "");
    EXPECT_EQ(client.ChildSummary(),
              (Strings{"Grouping Values", "Button Exit", "Grouping Card", "Button Drawn button"}));
}

TEST_F(AccessibleTest, TheMainFormIsTheProgramsWindow) {
    Application->SetMainForm(Form.get());
    EXPECT_EQ(uit::AccessibleTree(Form.get()).Role, "Window");
    Application->SetMainForm(nullptr);
}

// Graphic controls are children of their parent's node, each in its own place on the screen.
TEST_F(AccessibleTest, LabelsInAGroupAreChildrenWithTheirOwnPlace) {
    const uit::TAccessibleNode group = uit::AccessibleTree(Group);
    EXPECT_EQ(group.ChildSummary(), (Strings{"StaticText Actual Output Values", "StaticText none yet",
                                             "Slider Actual Output Values"}));
    const TPoint origin = Readout->ClientToScreen({0, 0});
    EXPECT_EQ(group.Children[1].Bounds, Bounds(origin.X, origin.Y, Readout->Width(), Readout->Height()));
}

struct NameCase {
    const char* Name;
    const char* Control;
    const char* Expected;
};

class AccessibleNameTest : public AccessibleTest, public ::testing::WithParamInterface<NameCase> {};

// Where a control's name comes from: its caption without the accelerator mark, the label linked
// to it, the group it sits in, or for a list box the entry it shows.
TEST_P(AccessibleNameTest, NamesWhatASightedUserReads) {
    auto* control = Form->FindRequired<TControl>(GetParam().Control);
    EXPECT_EQ(uit::AccessibleTree(control).Name, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, AccessibleNameTest,
                         ::testing::Values(NameCase{"ButtonCaption", "Exit", "Exit"},
                                           NameCase{"GroupCaption", "Group", "Values"},
                                           NameCase{"LinkedLabel", "Slider", "Actual Output Values"},
                                           NameCase{"ListBoxShowsItsEntry", "Cards", "Card #0"},
                                           NameCase{"Given", "Button", "Drawn button"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AccessibleTest, AGivenNameAndDescriptionGoBeforeCaptionAndHint) {
    EXPECT_EQ(uit::AccessibleTree(Exit).Description, "Ends the program.");
    Exit->SetAccessibleName("Leave");
    Exit->SetAccessibleDescription("Closes the window.");
    const uit::TAccessibleNode node = uit::AccessibleTree(Exit);
    EXPECT_EQ(node.Name, "Leave");
    EXPECT_EQ(node.Description, "Closes the window.");
    Cards->SetAccessibleName("Card list");
    EXPECT_EQ(uit::AccessibleTree(Cards).Name, "Card list");
}

// A status bar goes by the text it shows across its width, and follows it.
TEST_F(AccessibleTest, AStatusBarIsNamedByItsText) {
    auto* bar = Make<TStatusBar>(Form.get(), "Status", {0, 270, 500, 20});
    bar->SetSimpleText("Ready");
    EXPECT_EQ(uit::AccessibleTree(bar).Name, "");
    bar->SetSimplePanel(true);
    EXPECT_EQ(uit::AccessibleTree(bar).Name, "Ready");
    bar->SetSimpleText("Card found");
    EXPECT_EQ(uit::AccessibleTree(bar).Name, "Card found");
}

// A list box goes by its entry; what names it comes as its label relation, as a screen reader
// on the desktop's bus expects.
TEST_F(AccessibleTest, AListBoxIsLabelledByItsGroupAndASliderByItsLabel) {
    EXPECT_EQ(uit::AccessibleTree(Cards).LabelledBy, "Card");
    EXPECT_EQ(uit::AccessibleTree(Slider).LabelledBy, "Actual Output Values");
    Caption->SetCaption("Output");
    EXPECT_EQ(uit::AccessibleTree(Slider).Name, "Output");
}

TEST_F(AccessibleTest, StatesFollowTheControls) {
    EXPECT_TRUE(uit::AccessibleTree(Exit).Has("focusable"));
    Readout->SetEnabled(false);
    EXPECT_TRUE(uit::AccessibleTree(Group).Children[1].Has("disabled"));
    Exit->SetFocus();
    ASSERT_TRUE(uit::WaitUntil([&] { return Exit->Focused(); }));
    EXPECT_TRUE(uit::AccessibleTree(Exit).Has("focused"));
    Readout->SetVisible(false);
    EXPECT_EQ(uit::AccessibleTree(Group).ChildSummary(),
              (Strings{"StaticText Actual Output Values", "Slider Actual Output Values"}));
}

TEST_F(AccessibleTest, PressingADrawnControlPressesIt) {
    EXPECT_EQ(uit::AccessibleTree(Button).Actions, Strings{"Press"});
    uit::DoAccessibleAction(Button, "Press");
    EXPECT_EQ(Button->Presses, 1);
}

// The slider reads and sets the quantity it stands for; setting it moves it as the user would.
TEST_F(AccessibleTest, TheSliderReadsAndSetsWhatItsPositionMeans) {
    int changes = 0;
    Slider->OnChange = [&](TObject*) {
        ++changes;
    };
    EXPECT_EQ(uit::AccessibleValue(Slider), 0.0);
    Slider->SetAccessibleMeaning([](int position) { return position / 10.0; },
                                 [](double volts) { return static_cast<int>(volts * 10); });
    Slider->SetPosition(25);
    EXPECT_EQ(uit::AccessibleValue(Slider), 2.5);
    uit::SetAccessibleValue(Slider, 7.0);
    EXPECT_EQ(Slider->Position(), 70);
    EXPECT_EQ(changes, 2);
}

struct ChangeCase {
    const char* Name;
    void (*Change)(AccessibleTest&);
    const char* Event;
};

class AccessibleChangeTest : public AccessibleTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    Strings Events(void (*change)(AccessibleTest&)) {
        uit::TAccessibleEventLog log;
        change(*this);
        return log.Events;
    }
};

TEST_P(AccessibleChangeTest, IsAnnounced) {
    const Strings events = Events(GetParam().Change);
    EXPECT_NE(std::ranges::find(events, std::string(GetParam().Event)), events.end())
        << "announced: " << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AccessibleChangeTest,
    ::testing::Values(ChangeCase{"LabelText", [](AccessibleTest& t) { t.Readout->SetCaption("5 Volts"); },
                                 "NameChanged StaticText 5 Volts"},
                      ChangeCase{"LinkedLabelRenamesItsControl",
                                 [](AccessibleTest& t) { t.Caption->SetCaption("Output"); },
                                 "NameChanged Slider Output"},
                      ChangeCase{"GroupCaption", [](AccessibleTest& t) { t.Choices->SetCaption("Cards"); },
                                 "NameChanged Grouping Cards"},
                      ChangeCase{"SliderPosition", [](AccessibleTest& t) { t.Slider->SetPosition(3); },
                                 "ValueChanged Slider Actual Output Values"},
                      ChangeCase{"Disabled", [](AccessibleTest& t) { t.Button->SetEnabled(false); },
                                 "StateChanged Button Drawn button"},
                      ChangeCase{"DrawnControlHidden", [](AccessibleTest& t) { t.Button->SetVisible(false); },
                                 "ObjectHide Button Drawn button"},
                      ChangeCase{"Description",
                                 [](AccessibleTest& t) { t.Readout->SetHint("What the card gets."); },
                                 "DescriptionChanged StaticText none yet"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A drawn control that goes takes its interface along: the tree no longer holds it, and what
// assistive technology still holds of it reads as gone.
TEST_F(AccessibleTest, ADestroyedDrawnControlLeavesTheTree) {
    const QAccessible::Id id = QAccessible::uniqueId(
        QAccessible::queryAccessibleInterface(ui::testing::ClientWidgetOf(Form.get()))->child(3));
    ASSERT_NE(QAccessible::accessibleInterface(id), nullptr);
    delete Button;
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    EXPECT_EQ(uit::AccessibleTree(Form.get()).Children[0].ChildSummary(),
              (Strings{"Grouping Values", "Button Exit", "Grouping Card"}));
}

// Message boxes are alerts, named by their caption.
TEST(AccessibleMessageBoxTest, IsAnAlert) {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        role = iface->role();
        name = iface->text(QAccessible::Name);
        static_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
    });
    Application->MessageBox("Something went wrong", "Error", MB_OK | MB_ICONERROR);
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(name, "Error");
}

} // namespace
