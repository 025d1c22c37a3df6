#include "CountingRepaints.h"
#include "DerivedRadioPanel.h"
#include "JumperFigure.h"
#include "JumperPlacement.h"
#include "StageForm.h"

#include "SetupCtrls/Options/ThreeJumper.h"
#include "SetupCtrls/Options/TwoJumper.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace setupctrls;
using enum TOrientationType;
using ui::Rect;

namespace {

const TJumperFigure Open34x18{.Width = 34,
                              .Height = 18,
                              .Base = Rect(1, 1, 33, 17),
                              .Corner = 9,
                              .Pins = {Rect(8, 6, 14, 12), Rect(20, 6, 26, 12)}};
const TJumperFigure Open34x17{.Width = 34,
                              .Height = 17,
                              .Base = Rect(1, 1, 33, 16),
                              .Corner = 8,
                              .Pins = {Rect(8, 5, 14, 11), Rect(20, 5, 26, 11)}};
const TJumperFigure Closed34x17{
    .Width = 34, .Height = 17, .Cap = Rect(0, 0, 34, 17), .Pins = {Rect(8, 5, 14, 11), Rect(20, 5, 26, 11)}};
const TJumperFigure Open60x18{.Width = 60,
                              .Height = 18,
                              .Base = Rect(1, 1, 59, 17),
                              .Corner = 9,
                              .Pins = {Rect(14, 5, 22, 13), Rect(38, 5, 46, 13)}};

// Without a border the outlines take the fill colours.
TJumperFigure Borderless(TJumperFigure figure) {
    figure.BaseOutline = ui::clGray;
    figure.CapOutline = ui::clMaroon;
    return figure;
}

class TwoJumperTest : public ::testing::Test {
protected:
    std::unique_ptr<TStageForm> Form = std::make_unique<TStageForm>();
};

TEST_F(TwoJumperTest, NewJumperIsOpenUpright34x18InDefaultColours) {
    auto* host = Form->AddHost<ui::TPanel>(ui::clAqua);
    auto* jumper = new TTwoJumper(Form.get());
    jumper->SetParent(host);
    Form->ShowOnScreen();

    EXPECT_EQ(jumper->Width(), 34);
    EXPECT_EQ(jumper->Height(), 18);
    EXPECT_FALSE(jumper->Closed());
    EXPECT_EQ(jumper->Orientation(), otUp);
    EXPECT_TRUE(jumper->ControlStyle().Contains(ui::TControlStyleKind::csReplicatable));
    const auto legend = Open34x18.Legend();
    EXPECT_EQ(Shoot(*jumper).Art(legend), Open34x18.Draw().Art(legend));
}

struct TFigureCase {
    std::string Name;
    TJumperFigure Figure;
    bool Closed;
    TOrientationType Orientation;
    ui::TBorderStyle Border = ui::TBorderStyle::bsSingle;
};
// Rows print as their names.
void PrintTo(const TFigureCase& row, std::ostream* os) {
    *os << row.Name;
}

class TwoJumperFigureTest : public TwoJumperTest, public ::testing::WithParamInterface<TFigureCase> {};

TEST_P(TwoJumperFigureTest, PaintsTheReferenceFigureTurnedByOrientation) {
    const TFigureCase& c = GetParam();
    auto* host = Form->AddHost<ui::TPanel>(ui::clAqua);
    auto* jumper = PlaceJumper<TTwoJumper>(host, c.Figure.Width, c.Figure.Height, c.Orientation);
    jumper->SetClosed(c.Closed);
    jumper->SetBorderStyle(c.Border);
    Form->ShowOnScreen();
    c.Figure.ExpectShownIn(Shoot(*jumper), c.Orientation);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceFigures, TwoJumperFigureTest,
    ::testing::Values(TFigureCase{"Open34x18Up", Open34x18, false, otUp},
                      TFigureCase{"Open34x18Down", Open34x18, false, otDown},
                      TFigureCase{"Open34x18Left", Open34x18, false, otLeft},
                      TFigureCase{"Open34x18Right", Open34x18, false, otRight},
                      TFigureCase{"Open34x17Up", Open34x17, false, otUp},
                      TFigureCase{"Open34x17Left", Open34x17, false, otLeft},
                      TFigureCase{"Closed34x17Up", Closed34x17, true, otUp},
                      TFigureCase{"Closed34x17Down", Closed34x17, true, otDown},
                      TFigureCase{"Closed34x17Left", Closed34x17, true, otLeft},
                      TFigureCase{"Closed34x17Right", Closed34x17, true, otRight},
                      TFigureCase{"Open60x18PinsRoundHalfToEven", Open60x18, false, otUp},
                      TFigureCase{"OpenWithoutBorderHasGreyOutline", Borderless(Open34x18), false, otUp,
                                  ui::TBorderStyle::bsNone},
                      TFigureCase{"ClosedWithoutBorderHasMaroonOutline", Borderless(Closed34x17), true, otUp,
                                  ui::TBorderStyle::bsNone}),
    [](const auto& info) { return info.param.Name; });

struct TBackgroundCase {
    std::string Name;
    std::function<ui::TWinControl*(TStageForm&)> AddHost;
    ui::TColor Expected;
};
void PrintTo(const TBackgroundCase& row, std::ostream* os) {
    *os << row.Name;
}

class JumperBackgroundTest : public TwoJumperTest, public ::testing::WithParamInterface<TBackgroundCase> {};

TEST_P(JumperBackgroundTest, TakesTheColourOfAnExactRadioPanelOnly) {
    ui::TWinControl* host = GetParam().AddHost(*Form);
    auto* two = PlaceJumper<TTwoJumper>(host, 34, 18, otUp, 10, 10);
    auto* three = PlaceJumper<TThreeJumper>(host, 43, 18, otUp, 10, 40);
    Form->ShowOnScreen();

    const ui::TColor expected = ui::ColorToRGB(GetParam().Expected);
    EXPECT_EQ(Shoot(*two).At(0, 0), expected);
    EXPECT_EQ(Shoot(*three).At(0, 0), expected);
}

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
    [](const auto& info) { return info.param.Name; });

TEST_F(TwoJumperTest, EachClickInvertsClosedBeforeOnClickFires) {
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TTwoJumper>(host, 34, 17);
    std::vector<bool> seen;
    jumper->OnClick = [&](ui::TObject* sender) {
        seen.push_back(static_cast<TTwoJumper*>(sender)->Closed());
    };
    Form->ShowOnScreen();

    ui::testing::Click(jumper);
    ui::testing::Click(jumper);

    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(jumper->Closed());
}

TEST_F(TwoJumperTest, ClosedJumperShowsItsCapAfterAClick) {
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TTwoJumper>(host, 34, 17);
    Form->ShowOnScreen();

    ui::testing::Click(jumper);

    const auto legend = Closed34x17.Legend();
    EXPECT_EQ(Shoot(*jumper).Art(legend), Closed34x17.Draw().Art(legend));
}

struct TSetterCase {
    std::string Name;
    std::function<void(TTwoJumper&)> SetCurrent;
    std::function<void(TTwoJumper&)> SetOther;
    std::function<bool(const TTwoJumper&)> HasOther;
};
void PrintTo(const TSetterCase& row, std::ostream* os) {
    *os << row.Name;
}

class TwoJumperSetterTest : public ::testing::TestWithParam<TSetterCase> {};

TEST_P(TwoJumperSetterTest, RepaintsOnlyOnAChange) {
    TCountingRepaints<TTwoJumper> jumper(nullptr);
    GetParam().SetCurrent(jumper);
    EXPECT_EQ(jumper.Repaints, 0);
    GetParam().SetOther(jumper);
    EXPECT_EQ(jumper.Repaints, 1);
    EXPECT_TRUE(GetParam().HasOther(jumper));
}

INSTANTIATE_TEST_SUITE_P(
    Setters, TwoJumperSetterTest,
    ::testing::Values(TSetterCase{"Closed", [](TTwoJumper& j) { j.SetClosed(false); },
                                  [](TTwoJumper& j) { j.SetClosed(true); },
                                  [](const TTwoJumper& j) {
                                      return j.Closed();
                                  }},
                      TSetterCase{"BaseColor", [](TTwoJumper& j) { j.SetBaseColor(ui::clGray); },
                                  [](TTwoJumper& j) { j.SetBaseColor(ui::clBlue); },
                                  [](const TTwoJumper& j) {
                                      return j.BaseColor() == ui::clBlue;
                                  }},
                      TSetterCase{"PinColor", [](TTwoJumper& j) { j.SetPinColor(ui::clYellow); },
                                  [](TTwoJumper& j) { j.SetPinColor(ui::clLime); },
                                  [](const TTwoJumper& j) {
                                      return j.PinColor() == ui::clLime;
                                  }},
                      TSetterCase{"JumperColor", [](TTwoJumper& j) { j.SetJumperColor(ui::clMaroon); },
                                  [](TTwoJumper& j) { j.SetJumperColor(ui::clNavy); },
                                  [](const TTwoJumper& j) {
                                      return j.JumperColor() == ui::clNavy;
                                  }},
                      TSetterCase{"BorderStyle",
                                  [](TTwoJumper& j) { j.SetBorderStyle(ui::TBorderStyle::bsSingle); },
                                  [](TTwoJumper& j) { j.SetBorderStyle(ui::TBorderStyle::bsNone); },
                                  [](const TTwoJumper& j) {
                                      return j.BorderStyle() == ui::TBorderStyle::bsNone;
                                  }},
                      TSetterCase{"Orientation", [](TTwoJumper& j) { j.SetOrientation(otUp); },
                                  [](TTwoJumper& j) { j.SetOrientation(otRight); },
                                  [](const TTwoJumper& j) {
                                      return j.Orientation() == otRight;
                                  }}),
    [](const auto& info) { return info.param.Name; });

struct TTurnCase {
    std::string Name;
    TOrientationType From;
    TOrientationType To;
    int ExpectedWidth;
    int ExpectedHeight;
};
void PrintTo(const TTurnCase& row, std::ostream* os) {
    *os << row.Name;
}

class TwoJumperTurnTest : public TwoJumperTest, public ::testing::WithParamInterface<TTurnCase> {};

// The turn happens on a jumper already on screen; the paint after it settles the size.
TEST_P(TwoJumperTurnTest, ExchangesWidthAndHeightOnlyAcrossAxes) {
    const TTurnCase& c = GetParam();
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TTwoJumper>(host, 34, 18, c.From);
    Form->ShowOnScreen();
    Shoot(*jumper);

    jumper->SetOrientation(c.To);
    Shoot(*jumper);
    EXPECT_TRUE(ui::testing::WaitUntil(
        [&] { return jumper->Width() == c.ExpectedWidth && jumper->Height() == c.ExpectedHeight; }, 2000));

    const TPixelMap shot = Shoot(*jumper);
    EXPECT_EQ(jumper->Width(), c.ExpectedWidth);
    EXPECT_EQ(jumper->Height(), c.ExpectedHeight);
    const auto legend = Open34x18.Legend();
    EXPECT_EQ(shot.Art(legend), Open34x18.Draw().Turned(c.To).Art(legend));
}

INSTANTIATE_TEST_SUITE_P(Turns, TwoJumperTurnTest,
                         ::testing::Values(TTurnCase{"UpToLeft", otUp, otLeft, 18, 34},
                                           TTurnCase{"UpToRight", otUp, otRight, 18, 34},
                                           TTurnCase{"LeftToDown", otLeft, otDown, 34, 18},
                                           TTurnCase{"UpToDownKeepsSize", otUp, otDown, 34, 18},
                                           TTurnCase{"LeftToRightKeepsSize", otLeft, otRight, 18, 34}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(TwoJumperTest, StoredTurnedJumperKeepsItsStoredSizeAtTheFirstPaint) {
    Form->Read(R"(Stage: TStageForm {
    Jumper1: TTwoJumper {
        Left = 10
        Top = 10
        Width = 17
        Height = 34
        Orientation = otLeft
    }
})");
    auto* jumper = Form->FindRequired<TTwoJumper>("Jumper1");
    Form->ShowOnScreen();

    const TPixelMap shot = Shoot(*jumper);
    ui::testing::ProcessEvents();
    EXPECT_EQ(jumper->Width(), 17);
    EXPECT_EQ(jumper->Height(), 34);
    const auto legend = Open34x17.Legend();
    EXPECT_EQ(shot.Art(legend), Open34x17.Draw().Turned(otLeft).Art(legend));
}

TEST_F(TwoJumperTest, StoredFormSetsEveryPublishedPropertyOfItsOwn) {
    Form->Read(R"(Stage: TStageForm {
    Jumper1: TTwoJumper {
        Tag = 2
        Closed = True
        BaseColor = clBlue
        PinColor = clLime
        JumperColor = clNavy
        BorderStyle = bsNone
        Orientation = otDown
        OnClick = JumperClick
    }
})");
    auto* jumper = Form->FindRequired<TTwoJumper>("Jumper1");
    Form->ShowOnScreen();
    ui::testing::Click(jumper);

    EXPECT_EQ(jumper->Tag(), 2);
    EXPECT_FALSE(jumper->Closed());
    EXPECT_EQ(jumper->BaseColor(), ui::clBlue);
    EXPECT_EQ(jumper->PinColor(), ui::clLime);
    EXPECT_EQ(jumper->JumperColor(), ui::clNavy);
    EXPECT_EQ(jumper->BorderStyle(), ui::TBorderStyle::bsNone);
    EXPECT_EQ(jumper->Orientation(), otDown);
    EXPECT_EQ(Form->Calls, (std::vector<std::string>{"JumperClick:Jumper1"}));
}

} // namespace
