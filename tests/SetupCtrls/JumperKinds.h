#pragma once
// What the tests need to know of each kind of drawn jumper: its state type, how to set it,
// and the reference figures of its default size, so that tests of what the jumpers share run
// over both kinds, and each kind's own tests build their tables of figures alike.

#include "JumperFigure.h"
#include "JumperPlacement.h"
#include "NamedRow.h"
#include "StageForm.h"

#include "SetupCtrls/Options/ThreeJumper.h"
#include "SetupCtrls/Options/TwoJumper.h"

#include <gtest/gtest.h>
#include <memory>

// The two-pin jumper's figures at its default size, 34 x 18, and at 34 x 17.
inline const TJumperFigure Open34x18{.Width = 34,
                                     .Height = 18,
                                     .Base = ui::Rect(1, 1, 33, 17),
                                     .Corner = 9,
                                     .Pins = {ui::Rect(8, 6, 14, 12), ui::Rect(20, 6, 26, 12)}};
inline const TJumperFigure Open34x17{.Width = 34,
                                     .Height = 17,
                                     .Base = ui::Rect(1, 1, 33, 16),
                                     .Corner = 8,
                                     .Pins = {ui::Rect(8, 5, 14, 11), ui::Rect(20, 5, 26, 11)}};

// The three-pin jumper's figure at its default size, 43 x 18, with the cap where given.
inline TJumperFigure Figure43x18(ui::TRect cap = {}) {
    return {.Width = 43,
            .Height = 18,
            .Base = ui::Rect(1, 1, 42, 17),
            .Corner = 9,
            .Cap = cap,
            .Pins = {ui::Rect(7, 6, 13, 12), ui::Rect(18, 6, 24, 12), ui::Rect(30, 6, 36, 12)}};
}

template <class J> struct TJumperKind;

template <> struct TJumperKind<setupctrls::TTwoJumper> {
    using TState = bool; // Closed
    static void SetState(setupctrls::TTwoJumper& jumper, bool closed) { jumper.SetClosed(closed); }
    static TJumperFigure NewFigure() { return Open34x18; }
    // What a new jumper of this kind holds besides what all jumpers share.
    static void ExpectOwnDefaults(const setupctrls::TTwoJumper& jumper) { EXPECT_FALSE(jumper.Closed()); }
};

template <> struct TJumperKind<setupctrls::TThreeJumper> {
    using TState = setupctrls::TJumperState;
    static void SetState(setupctrls::TThreeJumper& jumper, TState state) { jumper.SetJumperState(state); }
    static TJumperFigure NewFigure() { return Figure43x18(); }
    static void ExpectOwnDefaults(const setupctrls::TThreeJumper& jumper) {
        EXPECT_EQ(jumper.JumperState(), setupctrls::TJumperState::jsOpen);
        EXPECT_TRUE(jumper.AllowOpen());
    }
};

// A row of a jumper kind's reference figures: a jumper of the figure's size in the state,
// orientation and border of the row must paint the figure turned by the orientation.
template <class J> struct TFigureRow : TNamedRow {
    TJumperFigure Figure;
    typename TJumperKind<J>::TState State;
    setupctrls::TOrientationType Orientation;
    ui::TBorderStyle Border = ui::TBorderStyle::bsSingle;
};

// On a screen at ratio 1 and on one at ratio 2, where the figure is drawn at the device
// resolution.
template <class J> class TJumperFigureTest : public ::testing::TestWithParam<TFigureRow<J>> {
protected:
    void ExpectPaintsTheFigure() {
        const TFigureRow<J>& row = this->GetParam();
        for (const double ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "at ratio " << ratio);
            const auto form = std::make_unique<TStageForm>();
            auto* host = form->AddHost<ui::TPanel>(ui::clAqua);
            auto* jumper = PlaceJumper<J>(host, row.Figure.Width, row.Figure.Height, row.Orientation);
            TJumperKind<J>::SetState(*jumper, row.State);
            jumper->SetBorderStyle(row.Border);
            form->ShowOnScreen(ratio);
            row.Figure.ExpectShownIn(Shoot(*jumper), row.Orientation, ratio);
        }
    }
};
