#pragma once

#include "SetupCtrls/Options/RadioPanel.h"

// A class derived from TRadioPanel: the jumpers must not take it for a radio panel.
class TDerivedRadioPanel : public setupctrls::TRadioPanel {
public:
    using TRadioPanel::TRadioPanel;
    UI_CLASS(TDerivedRadioPanel, setupctrls::TRadioPanel)
};
