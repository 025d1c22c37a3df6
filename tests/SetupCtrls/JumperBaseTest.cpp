// What both kinds of drawn jumper share (TJumperBase), for each kind: a new jumper's size and
// look, the setters of the shared look, a stored form's setting of it, and the background
// that the parent lends.

#include "CountingRepaints.h"
#include "DerivedRadioPanel.h"
#include "JumperKinds.h"

#include "ui/base/Exception.h"

#include <functional>
#include <string>
#include <vector>

using namespace setupctrls;
using enum TOrientationType;

namespace {

// Every test in this suite runs once for each jumper class, which it names as TypeParam. Because
// the fixture is a template, its members are reached through this->, and member templates need the
// extra word template.
template <class J> class JumperBaseTest : public ::testing::Test {
protected:
    std::unique_ptr<TStageForm> Form = std::make_unique<TStageForm>();
};

// Puts the class name into the test names in place of the type's index, which is the argument
// ignored here.
struct TKindNames {
    template <class J> static std::string GetName(int) { return J::StaticClassName(); }
};

using TJumperKinds = ::testing::Types<TTwoJumper, TThreeJumper>;
TYPED_TEST_SUITE(JumperBaseTest, TJumperKinds, TKindNames);

TYPED_TEST(JumperBaseTest, NewJumperIsOpenAndUprightAtItsSizeInDefaultColours) {
    // The panel is aqua on purpose: a plain panel does not lend its colour, so aqua showing
    // through around the jumper would differ from the expected drawing.
    auto* host = this->Form->template AddHost<ui::TPanel>(ui::clAqua);
    auto* jumper = new TypeParam(this->Form.get());
    jumper->SetParent(host);
    this->Form->ShowOnScreen();

    const TJumperFigure figure = TJumperKind<TypeParam>::NewFigure();
    EXPECT_EQ(jumper->Width(), figure.Width);
    EXPECT_EQ(jumper->Height(), figure.Height);
    TJumperKind<TypeParam>::ExpectOwnDefaults(*jumper);
    EXPECT_EQ(jumper->Orientation(), otUp);
    // Both pictures are turned into text with the same legend, so equal characters mean equal
    // colours and a failure can be read as a drawing.
    EXPECT_EQ(Shoot(*jumper).Art(figure.Legend()), figure.Draw().Art(figure.Legend()));
}

// Each setter of the shared look, given the value the jumper has and then another.
struct TLookSetter : TNamedRow {
    std::function<void(TJumperBase&)> SetCurrent;
    std::function<void(TJumperBase&)> SetOther;
    std::function<bool(const TJumperBase&)> HasOther;
};

// SetCurrent must repeat the value a new jumper starts with. If a default changes, its row has to
// change too, or the first setter call counts as a change and repaints.
const std::vector<TLookSetter> LookSetters{
    {"BaseColor", [](TJumperBase& j) { j.SetBaseColor(ui::clGray); },
     [](TJumperBase& j) { j.SetBaseColor(ui::clBlue); },
     [](const TJumperBase& j) {
         return j.BaseColor() == ui::clBlue;
     }},
    {"PinColor", [](TJumperBase& j) { j.SetPinColor(ui::clYellow); },
     [](TJumperBase& j) { j.SetPinColor(ui::clLime); },
     [](const TJumperBase& j) {
         return j.PinColor() == ui::clLime;
     }},
    {"JumperColor", [](TJumperBase& j) { j.SetJumperColor(ui::clMaroon); },
     [](TJumperBase& j) { j.SetJumperColor(ui::clNavy); },
     [](const TJumperBase& j) {
         return j.JumperColor() == ui::clNavy;
     }},
    {"BorderStyle", [](TJumperBase& j) { j.SetBorderStyle(ui::TBorderStyle::bsSingle); },
     [](TJumperBase& j) { j.SetBorderStyle(ui::TBorderStyle::bsNone); },
     [](const TJumperBase& j) {
         return j.BorderStyle() == ui::TBorderStyle::bsNone;
     }},
    {"Orientation", [](TJumperBase& j) { j.SetOrientation(otUp); },
     [](TJumperBase& j) { j.SetOrientation(otRight); },
     [](const TJumperBase& j) {
         return j.Orientation() == otRight;
     }}};

TYPED_TEST(JumperBaseTest, SettersOfTheSharedLookRepaintOnlyOnAChange) {
    for (const TLookSetter& setter : LookSetters) {
        SCOPED_TRACE(setter.Name);
        // A new jumper for each row starts the count at 0 and keeps the values set by earlier rows
        // out of it. The count must then stay 0 after SetCurrent and be exactly 1 after SetOther.
        TCountingRepaints<TypeParam> jumper(nullptr);
        setter.SetCurrent(jumper);
        EXPECT_EQ(jumper.Repaints, 0);
        setter.SetOther(jumper);
        EXPECT_EQ(jumper.Repaints, 1);
        EXPECT_TRUE(setter.HasOther(jumper));
    }
}

TYPED_TEST(JumperBaseTest, StoredFormSetsTheSharedLook) {
    // Each stored value differs from the default of a new jumper, so a property that reading
    // skipped would keep its default and fail below.
    this->Form->Read("Stage: TStageForm {\n    Jumper1: " + std::string(TypeParam::StaticClassName()) + R"( {
        BaseColor = clBlue
        PinColor = clLime
        JumperColor = clNavy
        Orientation = otRight
        BorderStyle = bsNone
    }
})");
    auto* jumper = this->Form->template FindRequired<TypeParam>("Jumper1");

    EXPECT_EQ(jumper->BaseColor(), ui::clBlue);
    EXPECT_EQ(jumper->PinColor(), ui::clLime);
    EXPECT_EQ(jumper->JumperColor(), ui::clNavy);
    EXPECT_EQ(jumper->Orientation(), otRight);
    EXPECT_EQ(jumper->BorderStyle(), ui::TBorderStyle::bsNone);
}

// A stored form can name the concrete kinds, as the test above does, but naming their common base
// must end in a read error.
TEST(JumperBase, StoredFormCannotCreateTheSharedBase) {
    TStageForm form;
    EXPECT_THROW(form.Read("Stage: TStageForm {\n    Jumper1: TJumperBase {\n    }\n}\n"), ui::EReadError);
}

struct TBackgroundCase : TNamedRow {
    // Returns the control that becomes the jumpers' parent: a panel added to the form, or the form
    // itself.
    std::function<ui::TWinControl*(TStageForm&)> AddHost;
    ui::TColor Expected;
};

class JumperBackgroundTest : public ::testing::TestWithParam<TBackgroundCase> {
protected:
    std::unique_ptr<TStageForm> Form = std::make_unique<TStageForm>();
};

// Both kinds are placed on the same parent, so each row checks that they treat it alike.
TEST_P(JumperBackgroundTest, TakesTheColourOfAnExactRadioPanelOnly) {
    ui::TWinControl* host = GetParam().AddHost(*Form);
    auto* two = PlaceJumper<TTwoJumper>(host, 34, 18, otUp, 10, 10);
    auto* three = PlaceJumper<TThreeJumper>(host, 43, 18, otUp, 10, 40);
    Form->ShowOnScreen();

    // A row may name a system colour such as clBtnFace, while the picture holds actual RGB values,
    // so the name is resolved before comparing.
    const ui::TColor expected = ui::ColorToRGB(GetParam().Expected);
    EXPECT_EQ(Shoot(*two).At(0, 0), expected);
    EXPECT_EQ(Shoot(*three).At(0, 0), expected);
}

// The three panels are all aqua, yet only the exact TRadioPanel passes that on. The derived panel
// expects clBtnFace, so a test by inheritance instead of by exact class would fail its row.
INSTANTIATE_TEST_SUITE_P(
    Parents, JumperBackgroundTest,
    ::testing::Values(
        TBackgroundCase{"RadioPanel", [](TStageForm& f) { return f.AddHost<TRadioPanel>(ui::clAqua); },
                        ui::clAqua},
        TBackgroundCase{"DerivedRadioPanel",
                        [](TStageForm& f) { return f.AddHost<TDerivedRadioPanel>(ui::clAqua); },
                        ui::clBtnFace},
        TBackgroundCase{"PlainPanel", [](TStageForm& f) { return f.AddHost<ui::TPanel>(ui::clAqua); },
                        ui::clBtnFace},
        TBackgroundCase{"Form", [](TStageForm& f) -> ui::TWinControl* { return &f; }, ui::clBtnFace}),
    RowName);

} // namespace
