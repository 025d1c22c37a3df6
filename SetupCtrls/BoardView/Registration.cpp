/*
 * Publishes the board image and its highlights to the class registry, so that a stored form can
 * create them by class and set their properties by name. RegisterBoardView has to run before the
 * first form that holds them is loaded.
 */
#include "SetupCtrls/Registration.h"

#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/BoardImage.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/forms/ClassRegistry.h"
#include "ui/forms/EnumNames.h"
#include "ui/graphics/JPEGImage.h"

namespace ui {
// The strings are matched to the values by position, so they must keep the order in which
// THighlightType declares them.
UI_ENUM_NAMES(setupctrls::THighlightType, "htOptions", "htSettings", "htCalibration");
} // namespace ui

namespace setupctrls {

void RegisterBoardView() {
    using ui::TPublish;
    // A stored board's photograph is a JPEG, decoded while its form loads.
    ui::RegisterJPEGFormat();
    TPublish<TBoardImage>()
        .Reference("First", &TBoardImage::SetFirst)
        .Reference("Menu", &TBoardImage::SetMenu)
        .Bool("CenterOnForm", &TBoardImage::SetCenterOnForm)
        .Bool("Scale", &TBoardImage::SetScale)
        .Bool("AutoSize", &TBoardImage::SetAutoSize)
        .Bool("Center", &TBoardImage::SetCenter)
        .Bool("Stretch", &TBoardImage::SetStretch)
        .Bool("Transparent", &TBoardImage::SetTransparent)
        .Picture("Picture", &TBoardImage::Picture);
    // Each string is the name a stored form uses; a renamed setter may keep its old string.
    TPublish<TBoardHighlight>()
        .Bool("CreatePopup", &TBoardHighlight::SetCreatePopup)
        .Enum("HighlightType", &TBoardHighlight::SetHighlightType)
        .Reference("RadioPanel", &TBoardHighlight::SetRadioPanel)
        .String("Title", &TBoardHighlight::SetTitle);
}

} // namespace setupctrls
