#pragma once
// The texts of the setup frame, composed once from the supporter's settings when the frame
// is built.

#include <string>

namespace setupctrls::frametexts {

struct TFrameSettings {
    std::string CompanyName;
    std::string CardName; // the card name in use
    std::string CallHow;
    bool Series = false;
    bool MultiPort = false;
    // The host lists the installed cards (it handles OnGetCardString).
    bool ListsCards = false;
};

// The header over the board: "MX-4820 Settings Program", or "No MX-4820 Found" when no card
// was found ("Series" wording with Series).
std::string Header(const TFrameSettings& s, bool cardFound);
// The how-to-use document, in rich text.
std::string HelpDocument(const TFrameSettings& s);
// How to reach the maker, two paragraphs.
std::string SupportText(const TFrameSettings& s);
// The File-menu entry that shows the card list, and the list window's caption.
std::string CardListEntryCaption(const TFrameSettings& s);
std::string CardListCaption(const TFrameSettings& s);

} // namespace setupctrls::frametexts
