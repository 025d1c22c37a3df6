/*
 * Composes the frame's header, help document, support text and card list captions from one
 * TFrameSettings. Each function builds a new string from its arguments alone and keeps no state,
 * so they can be called in any order. Only the help document is rich text, and so only there are
 * the names escaped; the other texts take them as they are.
 */
#include "SetupCtrls/Frame/FrameTexts.h"

#include "ui/richtext/RtfEscape.h"

namespace setupctrls::frametexts {

namespace {

const char* const CRLF = "\r\n";

// The words bring their own leading space, so leaving them out leaves no double space behind.
std::string Series(const TFrameSettings& s, const char* words) {
    return s.Series ? words : "";
}

} // namespace

// With CardName "MX-4820" and Series set, this gives "MX-4820 Series Settings Program", or "No
// MX-4820 Series Card Found" when cardFound is false.
std::string Header(const TFrameSettings& s, bool cardFound) {
    if (cardFound)
        return s.CardName + Series(s, " Series") + " Settings Program";
    return "No " + s.CardName + Series(s, " Series Card") + " Found";
}

// The names go into the document escaped, so that a brace or a backslash in them is not read
// as rich text and letters beyond ASCII show whatever the document's code page.
std::string HelpDocument(const TFrameSettings& s) {
    const std::string company = ui::EscapeRichText(s.CompanyName);
    const std::string card = ui::EscapeRichText(s.CardName);
    // The colour table is counted from 0: \cf0 is the dark grey of the body text, \cf1 yellow,
    // \cf2 blue and \cf3 red. The paragraphs below pick their colours by these numbers, so a new
    // colour belongs at the end of the table.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
                      "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;"
                      "\\red64\\green64\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    rtf += CRLF;
    rtf += "{\\b " + company + " " + card + Series(s, " Series") + " Settings Program}\\par\\par\\fs24";
    rtf += CRLF;
    rtf += "This program will help you configure the option jumpers and settings associated with this product. "
           "You should have the product in-hand when first using this program.\\par\\par";
    rtf += CRLF;
    rtf += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par";
    rtf += CRLF;
    rtf += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
           "optional features of the product family.\\par\\par";
    rtf += CRLF;
    rtf += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
           "controlling the hardware device. Run this settings program again once the card is installed. ";
    rtf += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform "
           "the {\\cf3 calibration circles}.\\par\\par";
    rtf += CRLF;
    rtf += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
           "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
           "on-screen. ";
    rtf += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par";
    // A rich text reader skips the line break itself, but it ends the control word before it.
    // Without it the \par above would run into a following "To see" and be read as the unknown
    // word \parTo.
    rtf += CRLF;
    if (s.MultiPort) {
        // The first space after \emdash only ends the control word; the second one is shown.
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
               "options for each port are handled identically; ";
        rtf += "this program only shows the setup once, but you need to perform this setup for each group of "
               "options on your device.\\par\\par";
        rtf += CRLF;
    }
    // The quoted menu entry repeats the wording of CardListEntryCaption, so the two have to be
    // changed together.
    if (s.ListsCards) {
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card +
               " Cards Installed\" under the File menu.\\par\\par";
        rtf += CRLF;
    }
    // Closes the group opened by "{\rtf1"; every optional paragraph must therefore balance its own
    // braces.
    rtf += "}";
    return rtf;
}

// CallHow lands in mid-sentence, between "You can call us" and "for any of your product
// questions", so it needs no capital, full stop or outer spaces.
std::string SupportText(const TFrameSettings& s) {
    return "There are several ways to get technical support. First and fastest is to skim the relevant sections "
           "of the manual. However, some questions require personal assistance, and " +
           s.CompanyName + " stands ready to provide that help. You can call us " + s.CallHow +
           " for any of your product questions." + CRLF + CRLF +
           "In order to provide the best and fastest support possible, we ask that you be at your computer when "
           "you call, and have the " +
           s.CompanyName + " product manual and Software Master CD at hand.";
}

std::string CardListEntryCaption(const TFrameSettings& s) {
    return "Display " + s.CardName + " Cards Installed";
}

std::string CardListCaption(const TFrameSettings& s) {
    return s.CardName + " Cards installed";
}

} // namespace setupctrls::frametexts
