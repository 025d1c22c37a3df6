#pragma once
// The how-to-use document of the setup frame, composed from its fixed pieces and the frame's
// settings as the frame composes it (with the values escaped): a real document for the
// rich-text tests.

#include <string>

namespace ui::testing {

struct THelpSettings {
    std::string CompanyName = "Quorel";
    std::string ActiveCardName = "MX-4820";
    bool bSeries = false;
    bool MultiPort = false;
    bool CardStringAssigned = false; // OnGetCardString
};

std::string ComposeHelpDocument(const THelpSettings& settings);

} // namespace ui::testing
