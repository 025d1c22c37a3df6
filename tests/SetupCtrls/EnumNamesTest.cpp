// The names under which stored forms write the setup controls' enumerations: each value's own
// name, read from a stored form, gives that value.

#include "Enumerators.h"
#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/Options/ThreeJumper.h"
#include "StageForm.h"

#include <gtest/gtest.h>
#include <string>

using namespace setupctrls;

namespace {

// Reads each value's name into the property of a new control of class C on a stage and reads
// the property back with get.
template <class C, class E, class G>
void ExpectReadAsSpelled(const std::string& property, const TEnumerators<E>& enumerators,
                         E (G::*get)() const) {
    for (size_t i = 0; i < enumerators.Values.size(); ++i) {
        TStageForm stage;
        stage.Read("Stage: TStageForm {\n    Probe: " + std::string(C::StaticClassName()) + " {\n        " +
                   property + " = " + enumerators.Spelled[i] + "\n    }\n}\n");
        const auto* probe = dynamic_cast<const C*>(stage.FindComponent("Probe"));
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ((probe->*get)(), enumerators.Values[i])
            << enumerators.Type << " " << enumerators.Spelled[i];
    }
}

TEST(EnumNamesTest, EachValueOfTheSetupControlsIsReadUnderItsOwnName) {
    ExpectReadAsSpelled<TThreeJumper>("Orientation",
                                      ENUMERATORS(TOrientationType, otUp, otDown, otLeft, otRight),
                                      &TThreeJumper::Orientation);
    ExpectReadAsSpelled<TThreeJumper>("JumperState", ENUMERATORS(TJumperState, jsOpen, jsLeft, jsRight),
                                      &TThreeJumper::JumperState);
    ExpectReadAsSpelled<TBoardHighlight>("HighlightType",
                                         ENUMERATORS(THighlightType, htOptions, htSettings, htCalibration),
                                         &TBoardHighlight::HighlightType);
}

} // namespace
