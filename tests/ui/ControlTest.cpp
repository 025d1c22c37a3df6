// Parents and children: a windowed control holds its children apart from who owns them.

#include "tests/support/NamedRow.h"
#include "ui/base/Exception.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/testing/UiTest.h"
#include "ui/testing/Widgets.h"

#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using namespace ui;
using ui::testing::Grab;
using ui::testing::ShowAndWait;

// Builds small trees of forms, panels and graphic controls and checks who is destroyed with whom,
// when widgets are made and moved, and which bounds follow from alignment, anchors and extreme
// requests. The owner is given to the constructor and the parent through SetParent, so the tests
// can combine the two freely. Tables supply the cases for child owners, anchors and limits of
// bounds. Panels get their widgets from a chain of parents that ends at a form, so tests that look
// at a widget link that chain first.
enum class ChildOwner { TheParentsOwner, AnotherOwner, NoOwner };

class ChildDestructionTest : public ::testing::TestWithParam<ChildOwner> {};

TEST_P(ChildDestructionTest, AWindowedControlDestroysItsChildrenWhoeverOwnsThem) {
    auto form = std::make_unique<TForm>(nullptr);
    auto otherOwner = std::make_unique<TComponent>(nullptr);
    // The same owner serves both children and the grandchild. With no owner at all, only the
    // parent is left to destroy them.
    TComponent* childOwner = GetParam() == ChildOwner::TheParentsOwner ? form.get()
                             : GetParam() == ChildOwner::AnotherOwner  ? otherOwner.get()
                                                                       : nullptr;
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    auto* graphic = new TGraphicControl(childOwner);
    graphic->SetParent(panel);
    auto* windowed = new TPanel(childOwner);
    windowed->SetParent(panel);
    auto* grandChild = new TGraphicControl(childOwner);
    grandChild->SetParent(windowed);
    // The plain pointers dangle after the deletion, so the checks go through guards that empty
    // themselves: TRef for the controls and QPointer for their widgets.
    TRef<TControl> graphicGuard(graphic), windowedGuard(windowed), grandChildGuard(grandChild);
    QPointer<QWidget> panelWidget = ui::testing::WidgetOf(panel),
                      windowedWidget = ui::testing::WidgetOf(windowed);
    ASSERT_FALSE(panelWidget.isNull());
    ASSERT_FALSE(windowedWidget.isNull());

    // Only the panel is deleted by hand. The grandchild has to go as well, reached through its
    // parent, the inner panel.
    delete panel;

    EXPECT_FALSE(graphicGuard);
    EXPECT_FALSE(windowedGuard);
    EXPECT_FALSE(grandChildGuard);
    EXPECT_TRUE(panelWidget.isNull());
    EXPECT_TRUE(windowedWidget.isNull());
    // The destroyed children must also have left their owners' lists, or an owner would later
    // delete them a second time. The counts are zero in all three cases, whichever owner was
    // chosen.
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_EQ(otherOwner->ComponentCount(), 0);
}

// GoogleTest puts the returned text at the end of the test's name in place of a running number.
std::string OwnerName(const ::testing::TestParamInfo<ChildOwner>& info) {
    switch (info.param) {
    case ChildOwner::TheParentsOwner:
        return "TheParentsOwner";
    case ChildOwner::AnotherOwner:
        return "AnotherOwner";
    default:
        return "NoOwner";
    }
}

INSTANTIATE_TEST_SUITE_P(Owners, ChildDestructionTest,
                         ::testing::Values(ChildOwner::TheParentsOwner, ChildOwner::AnotherOwner,
                                           ChildOwner::NoOwner),
                         OwnerName);

TEST(ControlTest, ADestroyedControlLeavesItsParentAndOwner) {
    TForm form(nullptr);
    auto* first = new TGraphicControl(&form);
    auto* second = new TGraphicControl(&form);
    auto* third = new TPanel(&form);
    // The casts give the list one element type, which cannot be deduced from pointers to different
    // classes.
    for (TControl* c :
         {static_cast<TControl*>(first), static_cast<TControl*>(second), static_cast<TControl*>(third)})
        c->SetParent(&form);
    // First a graphic control is deleted and later a panel, so both kinds are seen leaving the
    // lists.
    delete second;
    ASSERT_EQ(form.ControlCount(), 2);
    EXPECT_EQ(form.Controls(0), first);
    EXPECT_EQ(form.Controls(1), third);
    EXPECT_EQ(form.ComponentCount(), 2);
    delete third;
    ASSERT_EQ(form.ControlCount(), 1);
    EXPECT_EQ(form.Controls(0), first);
}

TEST(ControlTest, SetParentMovesTheControlAndItsWindow) {
    TForm form(nullptr);
    auto* left = new TPanel(&form);
    auto* right = new TPanel(&form);
    left->SetParent(&form);
    right->SetParent(&form);
    auto* moving = new TPanel(&form);
    moving->SetParent(left);
    // Goes straight from one parent to the other, so SetParent itself has to take the control out
    // of the first.
    moving->SetParent(right);
    EXPECT_EQ(moving->Parent(), right);
    EXPECT_EQ(left->ControlCount(), 0);
    ASSERT_EQ(right->ControlCount(), 1);
    EXPECT_EQ(ui::testing::WidgetOf(moving)->parentWidget(), ui::testing::ClientWidgetOf(right));
    // Qt hides a widget when its parent changes, so the move has to show it again. isVisibleTo
    // asks whether it would be visible if that ancestor were, so the form need not be on screen.
    EXPECT_TRUE(ui::testing::WidgetOf(moving)->isVisibleTo(ui::testing::WidgetOf(right)))
        << "the window shows in its new place";
    // Into another window, as a popup takes a panel of the main form in.
    TForm popup(nullptr);
    moving->SetParent(&popup);
    EXPECT_EQ(right->ControlCount(), 0);
    EXPECT_EQ(ui::testing::WidgetOf(moving)->parentWidget(), ui::testing::ClientWidgetOf(&popup));
    EXPECT_TRUE(ui::testing::WidgetOf(moving)->isVisibleTo(ui::testing::WidgetOf(&popup)));
    // A move changes only the parent; the owner stays the form given to the constructor.
    EXPECT_EQ(moving->Owner(), &form);
    moving->SetParent(nullptr);
    EXPECT_EQ(popup.ControlCount(), 0);
}

TEST(ControlTest, AControlCannotBeItsOwnParent) {
    TPanel panel(nullptr);
    // If this were accepted, a walk up the chain of parents would never end.
    EXPECT_THROW(panel.SetParent(&panel), EInvalidOperation);
    EXPECT_EQ(panel.Parent(), nullptr);
}

TEST(ControlTest, WindowsAreMadeWhenTheParentChainReachesAForm) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    auto* inner = new TPanel(&form);
    // Built from the inside out: inner has a parent, but the chain ends at a panel without one, so
    // neither gets a window yet.
    inner->SetParent(panel);
    EXPECT_FALSE(panel->HandleAllocated());
    EXPECT_FALSE(inner->HandleAllocated());
    // This one call completes the chain for both panels, so making the window of the outer one has
    // to make the inner one's too.
    panel->SetParent(&form);
    ASSERT_TRUE(panel->HandleAllocated());
    ASSERT_TRUE(inner->HandleAllocated());
    EXPECT_EQ(ui::testing::WidgetOf(panel)->parentWidget(), ui::testing::ClientWidgetOf(&form));
    EXPECT_EQ(ui::testing::WidgetOf(inner)->parentWidget(), ui::testing::ClientWidgetOf(panel));
}

// The windows show the font each control holds: one that follows its parent's follows it there
// too, and one with a font of its own keeps it when the parent's changes, even a font that was
// the same as the parent's.
TEST(ControlTest, EachWindowShowsItsControlsFontWhenTheParentsFontChanges) {
    TForm form(nullptr);
    auto* following = new TPanel(&form);
    auto* own = new TPanel(&form);
    own->SetParentFont(false);
    // The font is made its own before it gets the form's height, so the two panels hold equal
    // heights and differ only in whether they follow the parent.
    own->Font()->SetHeight(form.Font()->Height());
    following->SetParent(&form);
    own->SetParent(&form);
    const int formHeight = form.Font()->Height();
    ASSERT_EQ(own->Font()->Height(), formHeight);
    form.Font()->SetHeight(formHeight - 7);
    EXPECT_EQ(following->Font()->Height(), formHeight - 7);
    // A font height can be negative, while the pixel size in Qt is positive, so the absolute value
    // is compared.
    EXPECT_EQ(ui::testing::WidgetOf(following)->font().pixelSize(), std::abs(formHeight - 7));
    EXPECT_EQ(own->Font()->Height(), formHeight);
    EXPECT_EQ(ui::testing::WidgetOf(own)->font().pixelSize(), std::abs(formHeight));
}

TEST(ControlTest, BringToFrontAndSendToBackChangeTheChildOrder) {
    TForm form(nullptr);
    TControl* controls[3];
    for (auto*& c : controls) {
        c = new TGraphicControl(&form);
        c->SetParent(&form);
    }
    // The last index is the front. The order 0, 1, 2 becomes 1, 2, 0.
    controls[0]->BringToFront();
    EXPECT_EQ(form.Controls(2), controls[0]);
    EXPECT_EQ(form.Controls(0), controls[1]);
    // Index 0 is the back, so 1, 2, 0 becomes 2, 1, 0.
    controls[2]->SendToBack();
    EXPECT_EQ(form.Controls(0), controls[2]);
    EXPECT_EQ(form.Controls(1), controls[1]);
    EXPECT_EQ(form.Controls(2), controls[0]);
}

// A header added after a client-aligned panel still takes the top of the client area, and an
// aligned control that grows makes room for itself.
TEST(ControlTest, EdgesAreTakenBeforeTheClientAreaWhateverTheOrderOfMaking) {
    TForm form(nullptr);
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    auto make = [&](TAlign align, int height) {
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        // The panels at the top and bottom keep this height, while alignment widens them from 10
        // to 200; the client panel has its whole bounds replaced.
        panel->SetBounds(0, 0, 10, height);
        panel->SetAlign(align);
        return panel;
    };
    TPanel* client = make(TAlign::alClient, 10);
    TPanel* bottom = make(TAlign::alBottom, 20);
    TPanel* top = make(TAlign::alTop, 15);
    // The rectangles hold edges, not sizes. The top panel takes 0 to 15 and the bottom one 80 to
    // 100, which leaves 15 to 80 to the client panel although it was made first.
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 200, 15}));
    EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 80, 200, 100}));
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 15, 200, 80}));
    // Growing from 15 to 30 has to lay out the siblings by itself: the client panel's top edge
    // follows to 30.
    top->SetBounds(0, 0, 200, 30);
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 30, 200, 80}));
}

// A panel placed at (20, 10, 50, 30) in a client area of 200 x 100 that grows to 300 x 160.
struct AnchorCase : TNamedRow {
    TAnchors Anchors;
    TRect After;
};

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, AResizedParentMovesOrStretchesTheControlAsItsAnchorsAsk) {
    TForm form(nullptr);
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(20, 10, 50, 30);
    // The anchors are set while the parent is still 200 x 100, where the panel is 130 from the
    // right edge and 60 from the bottom. Keeping those distances in 300 x 160 puts its right edge
    // at 170 and its bottom at 100.
    panel->SetAnchors(GetParam().Anchors);
    form.SetClientWidth(300);
    form.SetClientHeight(160);
    EXPECT_EQ(panel->BoundsRect(), GetParam().After);
    // Growing and shrinking again must not drift, not even without anchors, where the left edge of
    // 42.5 was rounded to 43 and still has to return to 20.
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    EXPECT_EQ(panel->BoundsRect(), (TRect{20, 10, 70, 40})) << "back where it was placed";
}

using enum TAnchorKind;
// Opposite anchors stretch the panel, a single one moves it. "LeftRightBottom" does both: the
// width grows from 50 to 150, while the height stays 30 and the top goes from 10 to 70.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(AnchorCase{{"LeftTop"}, {akLeft, akTop}, {20, 10, 70, 40}},
                      AnchorCase{{"AllEdges"}, {akLeft, akTop, akRight, akBottom}, {20, 10, 170, 100}},
                      AnchorCase{{"RightBottom"}, {akRight, akBottom}, {120, 70, 170, 100}},
                      AnchorCase{{"LeftRightBottom"}, {akLeft, akRight, akBottom}, {20, 70, 170, 100}},
                      // The centre (45, 25) keeps its place in proportion: (67.5, 40), rounded.
                      AnchorCase{{"NoEdge"}, {}, {43, 25, 93, 55}}),
    RowName);

// Whatever a program asks for, a control keeps a place and size within the coordinates the layer
// supports, so that its edges, and the repaints of where it was and is, are worked out within an int.
struct BoundsCase : TNamedRow {
    int Left, Top, Width, Height;
    // Given as edges, so a held width is the right edge minus the left one: 65534 - 32767 = 32767.
    TRect Held;
};

class BoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoundsTest, AControlHoldsItsBoundsWithinTheSupportedCoordinates) {
    const BoundsCase& c = GetParam();
    TForm form(nullptr);
    form.SetBounds(10, 10, 200, 100);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    auto* graphic = new TGraphicControl(&form);
    graphic->SetParent(panel);
    // Shown before the bounds change, so that the requests reach controls in a visible window.
    ShowAndWait(&form);

    for (TControl* control : {static_cast<TControl*>(panel), static_cast<TControl*>(graphic)}) {
        control->SetBounds(c.Left, c.Top, c.Width, c.Height);
        EXPECT_EQ(control->BoundsRect(), c.Held) << control->ClassName();
        EXPECT_EQ(control->Left(), c.Held.Left);
        EXPECT_EQ(control->Width(), c.Held.Width());
    }
    // The form still has to give a picture while both controls hold the extreme bounds.
    EXPECT_NE(Grab(&form), nullptr);
}

// Two of these added, or two of Smallest, would overflow an int, so the limits have to be applied
// before an edge is worked out.
constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Smallest = std::numeric_limits<int>::min();
// Positions are held within -32768 to 32767 and sizes within 0 to 32767. In "JustBeyondTheEnds"
// the left 32768 and the width 32768 both become 32767, so the right edge is 65534; the top -32769
// becomes -32768 and the height -1 becomes 0, so the bottom equals the top.
INSTANTIATE_TEST_SUITE_P(
    Extremes, BoundsTest,
    ::testing::Values(
        BoundsCase{{"AtTheEnds"}, -32768, 32767, 32767, 0, {-32768, 32767, -1, 32767}},
        BoundsCase{{"JustBeyondTheEnds"}, 32768, -32769, 32768, -1, {32767, -32768, 65534, -32768}},
        BoundsCase{{"LargestNumbers"}, Largest, Largest, Largest, Largest, {32767, 32767, 65534, 65534}},
        BoundsCase{
            {"SmallestNumbers"}, Smallest, Smallest, Smallest, Smallest, {-32768, -32768, -32768, -32768}}),
    RowName);

} // namespace
