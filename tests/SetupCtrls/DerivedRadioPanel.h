#pragma once

#include "SetupCtrls/RadioPanel.h"

// A class derived from TRadioPanel: the jumpers must not take it for a radio panel.
class TDerivedRadioPanel : public setupctrls::TRadioPanel {
public:
    using TRadioPanel::TRadioPanel;
    std::string ClassName() const override { return "TDerivedRadioPanel"; }
};
