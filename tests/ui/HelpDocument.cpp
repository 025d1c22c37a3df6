/*
 * Builds one rich-text document as a string, from fixed pieces and the two names in the settings.
 * The names are escaped into a local copy first, and the composing below reads that copy alone.
 * The pieces are appended in reading order: the header with its font and colour tables, the title,
 * the fixed paragraphs, two paragraphs that depend on flags, and the brace that closes the
 * document.
 */
#include "HelpDocument.h"

#include "ui/richtext/RtfEscape.h"

namespace ui::testing {

std::string ComposeHelpDocument(const THelpSettings& settings) {
    // The values go in escaped, so that a name with braces, backslashes or letters beyond
    // ASCII shows as it is.
    THelpSettings s = settings;
    s.CompanyName = EscapeRichText(settings.CompanyName);
    s.ActiveCardName = EscapeRichText(settings.ActiveCardName);
    const std::string crlf = "\r\n";
    // The colour table has no empty first entry, so \cf0 is the dark grey and \cf1 to \cf3 are
    // yellow, blue and red. \fs counts half points: \fs32 is 16 points.
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
        "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
        "\\red255\\green64"
        "\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0" +
        crlf + "{\\b ";
    rtf += s.CompanyName;
    rtf += " ";
    rtf += s.ActiveCardName;
    if (s.bSeries)
        rtf += " Series";
    // \fs24 stands after the brace that ends the bold group. Inside it, the size would end with
    // the group and the body would stay at 16 points.
    rtf += " Settings Program}\\par\\par\\fs24" + crlf;
    rtf +=
        "This program will help you configure the option jumpers and settings associated with this product. "
        "You should have the product in-hand when first using this program.\\par\\par" +
        crlf;
    rtf +=
        "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par" +
        crlf;
    rtf += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
           "optional features of the product family.\\par\\par" +
           crlf;
    rtf += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
           "controlling the hardware device. Run this settings program again once the card is installed. ";
    rtf +=
        "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform "
        "the {\\cf3 calibration circles}.\\par\\par" +
        crlf;
    rtf += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
           "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
           "on-screen. ";
    rtf += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par" +
           crlf;
    // The first space after \emdash only ends the control word; the second is the one that shows.
    if (s.MultiPort)
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
               "configuration "
               "options for each port are handled identically; "
               "this program only shows the setup once, but you need to perform this setup for each group of "
               "options on your device.\\par\\par" +
               crlf;
    if (s.CardStringAssigned)
        rtf += "To see a list of " + s.ActiveCardName + " cards installed, click \"Display " +
               s.ActiveCardName + " Cards Installed\" under the File menu.\\par\\par" + crlf;
    rtf += "}";
    return rtf;
}

} // namespace ui::testing
