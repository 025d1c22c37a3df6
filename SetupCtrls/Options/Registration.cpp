/*
 * Ties the property and event names used in stored forms to the members of the radio panel and the
 * drawn jumpers, and gives their two enumerations names as text.
 */
#include "SetupCtrls/Registration.h"

#include "SetupCtrls/Options/RadioPanel.h"
#include "SetupCtrls/Options/ThreeJumper.h"
#include "SetupCtrls/Options/TwoJumper.h"
#include "ui/forms/ClassRegistry.h"
#include "ui/forms/EnumNames.h"

namespace ui {
// The names stand in the order in which OptionTypes.h declares the enumerators; keep the two in
// step.
UI_ENUM_NAMES(setupctrls::TOrientationType, "otUp", "otDown", "otLeft", "otRight");
UI_ENUM_NAMES(setupctrls::TJumperState, "jsOpen", "jsLeft", "jsRight");
} // namespace ui

namespace setupctrls {

void RegisterOptionControls() {
    using ui::TPublish;
    TPublish<TRadioPanel>()
        .Bool("RadioEnabled", &TRadioPanel::SetRadioEnabled)
        .Strings("Lines", &TRadioPanel::Lines)
        .Int("MemoHeight", &TRadioPanel::SetMemoHeight)
        .Set("FinalAnchors", &TRadioPanel::SetFinalAnchors)
        .Event("OnRadioChange", &TRadioPanel::OnRadioChange)
        .Event("OnActivate", &TRadioPanel::OnActivate)
        .Event("OnDeactivate", &TRadioPanel::OnDeactivate);
    // What both jumpers publish alike; stored forms cannot create the base itself.
    TPublish<TJumperBase>()
        .Color("BaseColor", &TJumperBase::SetBaseColor)
        .Color("PinColor", &TJumperBase::SetPinColor)
        .Color("JumperColor", &TJumperBase::SetJumperColor)
        .Enum("Orientation", &TJumperBase::SetOrientation)
        .Enum("BorderStyle", &TJumperBase::SetBorderStyle);
    // SetClosed does not go through SelectJumper, so reading a form fires no OnRadioChange.
    TPublish<TTwoJumper>().Bool("Closed", &TTwoJumper::SetClosed);
    // Either order of these two gives the same jumper: jsOpen with AllowOpen False ends at jsLeft,
    // whether the state is refused or moved on afterwards.
    TPublish<TThreeJumper>()
        .Enum("JumperState", &TThreeJumper::SetJumperState)
        .Bool("AllowOpen", &TThreeJumper::SetAllowOpen);
}

} // namespace setupctrls
