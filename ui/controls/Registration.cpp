/*
 * Tells the form loader which properties of the standard controls a stored form may set. Each
 * TPublish chain pairs a property name, as the form spells it, with the member that receives the
 * value. Simple values go through setters, so loading follows the same clamping and change checks
 * as program code. String lists are given by the accessor of the list object, and events by the
 * event member itself.
 */
#include "ui/controls/Registration.h"

#include "ui/controls/Button.h"
#include "ui/controls/EnumNames.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioGroup.h"
#include "ui/controls/RichEdit.h"
#include "ui/controls/StatusBar.h"
#include "ui/forms/ClassRegistry.h"
#include "ui/util/Strings.h"

namespace ui {

namespace {

void RegisterTextControls() {
    TPublish<TLabel>()
        .Enum("Alignment", &TLabel::SetAlignment)
        .Enum("Layout", &TLabel::SetLayout)
        .Bool("Transparent", &TLabel::SetTransparent)
        .Bool("AutoSize", &TLabel::SetAutoSize)
        .Bool("WordWrap", &TLabel::SetWordWrap)
        .Reference("FocusControl", &TLabel::SetFocusControl);
    // Lines names the accessor, so the loader works on the memo's own list.
    TPublish<TMemo>()
        .Strings("Lines", &TMemo::Lines)
        .Enum("ScrollBars", &TMemo::SetScrollBars)
        .Bool("WordWrap", &TMemo::SetWordWrap)
        .Bool("ReadOnly", &TMemo::SetReadOnly);
    TPublish<TRichEdit>()
        .Enum("ScrollBars", &TRichEdit::SetScrollBars)
        .Bool("WordWrap", &TRichEdit::SetWordWrap)
        .Bool("ReadOnly", &TRichEdit::SetReadOnly);
    TPublish<TStatusBar>()
        .Bool("SimplePanel", &TStatusBar::SetSimplePanel)
        .String("SimpleText", &TStatusBar::SetSimpleText);
}

void RegisterChoiceControls() {
    TPublish<TButton>().Bool("Default", &TButton::SetDefault).Bool("Cancel", &TButton::SetCancel);
    TPublish<TComboBox>()
        .Enum("Style", &TComboBox::SetStyle)
        .Strings("Items", &TComboBox::Items)
        .Int("ItemIndex", &TComboBox::SetItemIndex)
        .Int("ItemHeight", &TComboBox::SetItemHeight)
        .Event("OnChange", &TComboBox::OnChange);
    // Registers the class with no properties of its own here.
    TPublish<TGroupBox>();
    // ItemIndex may come before Items: while loading, the setter stores it unclamped, and Loaded
    // checks it against the entries.
    TPublish<TRadioGroup>()
        .Strings("Items", &TRadioGroup::Items)
        .Int("ItemIndex", &TRadioGroup::SetItemIndex)
        .Int("Columns", &TRadioGroup::SetColumns);
    // Min and Max may come in either order: from the default 0 to 10, Min 20 first lifts Max to
    // 20, then Max 30 gives 20 to 30.
    TPublish<TTrackBar>()
        .Int("Min", &TTrackBar::SetMin)
        .Int("Max", &TTrackBar::SetMax)
        .Int("Position", &TTrackBar::SetPosition)
        .Int("LineSize", &TTrackBar::SetLineSize)
        .Int("PageSize", &TTrackBar::SetPageSize)
        .Int("Frequency", &TTrackBar::SetFrequency)
        .Enum("TickMarks", &TTrackBar::SetTickMarks)
        .Enum("Orientation", &TTrackBar::SetOrientation)
        .Event("OnChange", &TTrackBar::OnChange);
}

} // namespace

void RegisterStandardControls() {
    RegisterTextControls();
    RegisterChoiceControls();
}

} // namespace ui
