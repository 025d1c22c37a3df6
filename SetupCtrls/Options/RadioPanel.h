#pragma once
// The container of one card option: the explanatory text and the height of the memo the
// popup shows it in, the anchors the panel takes once the popup has placed it, and an
// optional radio selection among its two-pin jumpers. Starts hidden.

#include "SetupCtrls/Options/OptionTypes.h"
#include "ui/core/CustomPanel.h"
#include "ui/util/Strings.h"

#include <memory>

namespace setupctrls {

class TTwoJumper;

class TRadioPanel : public ui::TCustomPanel {
public:
    explicit TRadioPanel(ui::TComponent* AOwner);
    UI_CLASS(TRadioPanel, ui::TCustomPanel)

    // When set, a click on a two-pin jumper child selects it through SelectJumper.
    bool RadioEnabled() const { return FRadioEnabled; }
    void SetRadioEnabled(bool value) { FRadioEnabled = value; }
    // The panel's own list; SetLines copies the given lines into it.
    ui::TStrings* Lines() const { return FLines.get(); }
    void SetLines(const ui::TStrings& value);
    int MemoHeight() const { return FMemoHeight; }
    void SetMemoHeight(int value) { FMemoHeight = value; }
    // Applied to Anchors at once when the panel has been placed, else only stored.
    ui::TAnchors FinalAnchors() const { return FFinalAnchors; }
    void SetFinalAnchors(ui::TAnchors value);
    // Set by the popup once it has become the panel's parent.
    bool Placed() const { return FPlaced; }
    void SetPlaced(bool value) { FPlaced = value; }

    // Closes J and opens every other child of class exactly TTwoJumper, each through its
    // setter, then fires OnRadioChange with J when J was open or another one was closed.
    // The handler may destroy the panel or the jumpers.
    void SelectJumper(TTwoJumper* J);

    // A group named after the option it shows (the popup names it), which names its selector.
    ui::TAccessibleRole AccessibleRole() const override { return ui::TAccessibleRole::arGrouping; }

    TRadioPanelChangeEvent OnRadioChange;
    // Never fired by the panel: the popup takes them over as its own activation events.
    ui::TNotifyEvent OnActivate;
    ui::TNotifyEvent OnDeactivate;

private:
    ui::TAnchors FFinalAnchors{ui::TAnchorKind::akLeft, ui::TAnchorKind::akTop};
    bool FPlaced = false;
    bool FRadioEnabled = false;
    std::unique_ptr<ui::TStringList> FLines;
    int FMemoHeight = 58;
};

} // namespace setupctrls
