#include "SetupCtrls/Registration.h"

#include "SetupCtrls/BoardView/BoardImage.h"
#include "ui/forms/ClassRegistry.h"
#include "ui/forms/EnumNames.h"

namespace setupctrls {

void RegisterBoardView() {
    using ui::TPublish;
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
}

} // namespace setupctrls
