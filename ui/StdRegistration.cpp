/*
 * Publishes the standard controls by name, tying each property or event to the class member behind
 * it. An entry gives the class, the name of its base and then the properties it adds; none of
 * these entries is made until RegisterStandardControls runs. TMemo, TComboBox and TTrackBar are
 * declared by way of ui/StdEnumNames.h, which also names the values of their enumerations.
 */
#include "ui/Registration.h"

#include "ui/Button.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/RadioGroup.h"
#include "ui/StatusBar.h"
#include "ui/StdEnumNames.h"
#include "ui/Strings.h"

namespace ui {

namespace {

void RegisterTextControls() {
    TPublish<TLabel>("TLabel", "TGraphicControl")
        .Enum("Alignment", &TLabel::SetAlignment)
        .Enum("Layout", &TLabel::SetLayout)
        .Bool("Transparent", &TLabel::SetTransparent)
        .Bool("AutoSize", &TLabel::SetAutoSize)
        .Bool("WordWrap", &TLabel::SetWordWrap);
    // Strings is given the Lines member itself, where the other entries here name a setter.
    TPublish<TMemo>("TMemo", "TWinControl")
        .Strings("Lines", &TMemo::Lines)
        .Enum("ScrollBars", &TMemo::SetScrollBars)
        .Bool("WordWrap", &TMemo::SetWordWrap)
        .Bool("ReadOnly", &TMemo::SetReadOnly);
    TPublish<TStatusBar>("TStatusBar", "TWinControl")
        .Bool("SimplePanel", &TStatusBar::SetSimplePanel)
        .String("SimpleText", &TStatusBar::SetSimpleText);
}

void RegisterChoiceControls() {
    TPublish<TButton>("TButton", "TWinControl")
        .Bool("Default", &TButton::SetDefault)
        .Bool("Cancel", &TButton::SetCancel);
    // Items and OnChange are likewise bound by the member itself, the rest through setters.
    TPublish<TComboBox>("TComboBox", "TWinControl")
        .Enum("Style", &TComboBox::SetStyle)
        .Strings("Items", &TComboBox::Items)
        .Int("ItemIndex", &TComboBox::SetItemIndex)
        .Int("ItemHeight", &TComboBox::SetItemHeight)
        .Event("OnChange", &TComboBox::OnChange);
    // Adds no properties of its own; TRadioGroup names this class as its base.
    TPublish<TGroupBox>("TGroupBox", "TWinControl");
    TPublish<TRadioGroup>("TRadioGroup", "TGroupBox")
        .Strings("Items", &TRadioGroup::Items)
        .Int("ItemIndex", &TRadioGroup::SetItemIndex)
        .Int("Columns", &TRadioGroup::SetColumns);
    TPublish<TTrackBar>("TTrackBar", "TWinControl")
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
