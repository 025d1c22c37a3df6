#include "SetupCtrls/Registration.h"

#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "ui/ClassRegistry.h"
#include "ui/EnumNames.h"

namespace ui {
UI_ENUM_NAMES(setupctrls::TOrientationType, "otUp", "otDown", "otLeft", "otRight");
UI_ENUM_NAMES(setupctrls::TJumperState, "jsOpen", "jsLeft", "jsRight");
} // namespace ui

namespace setupctrls {

namespace {

void RegisterBoardView() {
    using ui::TPublish;
    TPublish<TBoardImage>("TBoardImage", "TCustomPanel")
        .Reference("First", &TBoardImage::SetFirst)
        .Reference("Menu", &TBoardImage::SetMenu)
        .Bool("CenterOnForm", &TBoardImage::SetCenterOnForm)
        .Bool("Scale", &TBoardImage::SetScale)
        .Bool("AutoSize", &TBoardImage::SetAutoSize)
        .Bool("Center", &TBoardImage::SetCenter)
        .Bool("Stretch", &TBoardImage::SetStretch)
        .Bool("Transparent", &TBoardImage::SetTransparent)
        .Picture("Picture", &TBoardImage::Picture);
}

void RegisterOptionControls() {
    using ui::TPublish;
    TPublish<TRadioPanel>("TRadioPanel", "TCustomPanel")
        .Bool("RadioEnabled", &TRadioPanel::SetRadioEnabled)
        .Strings("Lines", &TRadioPanel::Lines)
        .Int("MemoHeight", &TRadioPanel::SetMemoHeight)
        .Set("FinalAnchors", &TRadioPanel::SetFinalAnchors)
        .Event("OnRadioChange", &TRadioPanel::OnRadioChange)
        .Event("OnActivate", &TRadioPanel::OnActivate)
        .Event("OnDeactivate", &TRadioPanel::OnDeactivate);
    // What both jumpers publish alike; stored forms cannot create the base itself.
    TPublish<TJumperBase>("TJumperBase", "TGraphicControl")
        .Color("BaseColor", &TJumperBase::SetBaseColor)
        .Color("PinColor", &TJumperBase::SetPinColor)
        .Color("JumperColor", &TJumperBase::SetJumperColor)
        .Enum("Orientation", &TJumperBase::SetOrientation)
        .Enum("BorderStyle", &TJumperBase::SetBorderStyle);
    TPublish<TTwoJumper>("TTwoJumper", "TJumperBase").Bool("Closed", &TTwoJumper::SetClosed);
    TPublish<TThreeJumper>("TThreeJumper", "TJumperBase")
        .Enum("JumperState", &TThreeJumper::SetJumperState)
        .Bool("AllowOpen", &TThreeJumper::SetAllowOpen);
}

} // namespace

void RegisterSetupCtrls() {
    RegisterBoardView();
    RegisterOptionControls();
}

} // namespace setupctrls
