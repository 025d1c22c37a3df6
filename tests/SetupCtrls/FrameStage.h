#pragma once
// A main form with a File menu and a setup supporter configured as Settings configures it:
// what the setup-frame tests start from.

#include "SetupCtrls/Frame/SetupSupporter.h"
#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"

#include <memory>

struct TFrameStage {
    // The form becomes the application's main form until the stage ends.
    TFrameStage();
    ~TFrameStage();
    // What the main form's OnCreate handler does: the supporter's AppIdle becomes the
    // application's idle handler.
    void HookIdle();

    std::unique_ptr<ui::TForm> Form;
    ui::TMenuItem* FileMenu;
    setupctrls::TSetupSupporter* Supporter;
};
