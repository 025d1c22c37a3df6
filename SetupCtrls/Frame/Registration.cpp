/*
 * Publishes the setup supporter's properties and events under the names by which a stored form
 * sets them. This must happen before a form holding a supporter is loaded.
 */
#include "SetupCtrls/Registration.h"

#include "SetupCtrls/Frame/SetupSupporter.h"
#include "ui/forms/ClassRegistry.h"

namespace setupctrls {

void RegisterSetupFrame() {
    // The strings are separate from the C++ names, so renaming a member leaves stored forms
    // readable as long as its string stays. OnBeginCalib is assigned through a setter, while the
    // other events are bound to the members of the same name.
    ui::TPublish<TSetupSupporter>()
        .String("CompanyName", &TSetupSupporter::SetCompanyName)
        .String("CardNameA", &TSetupSupporter::SetCardNameA)
        .String("CardNameB", &TSetupSupporter::SetCardNameB)
        .Bool("UseCardNameB", &TSetupSupporter::SetUseCardNameB)
        .String("CallHow", &TSetupSupporter::SetCallHow)
        .Bool("MultiPort", &TSetupSupporter::SetMultiPort)
        .Int("Channels", &TSetupSupporter::SetChannels)
        .Bool("ChangeButtons", &TSetupSupporter::SetChangeButtons)
        .Bool("bSeries", &TSetupSupporter::SetbSeries)
        .Event("OnBeginCalib", &TSetupSupporter::SetOnBeginCalib)
        .Event("OnGetCardString", &TSetupSupporter::OnGetCardString)
        .Event("OnGetCalibString", &TSetupSupporter::OnGetCalibString)
        .Event("OnStopButtonClick", &TSetupSupporter::OnStopButtonClick)
        .Event("OnStartButtonClick", &TSetupSupporter::OnStartButtonClick);
}

} // namespace setupctrls
