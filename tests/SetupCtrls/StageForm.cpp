/*
 * Builds a form that can be filled from stored text and keeps a log of the handler calls its
 * controls make. The constructor registers the control classes and handler names first, because
 * reading a stored form looks them up by name. Each handler then passes its own name and its
 * sender to one common log.
 */
#include "StageForm.h"

#include "SetupCtrls/Registration.h"
#include "ui/forms/FormReader.h"
#include "ui/forms/Registration.h"
#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"

TStageForm::TStageForm() : ui::TForm(nullptr) {
    ui::RegisterOnce<setupctrls::RegisterSetupCtrls>();
    RegisterHandler("PanelRadioChange", &TStageForm::PanelRadioChange);
    RegisterHandler("JumperClick", &TStageForm::JumperClick);
    SetBounds(0, 0, 400, 300);
}

void TStageForm::Read(const std::string& text) {
    ui::TFormReader(text, "test.form").ReadInto(*this);
}

void TStageForm::ShowOnScreen(double ratio) {
    if (ratio == 1)
        ui::testing::ShowAndWait(this);
    else
        ui::testing::ShowAtRatio(this, ratio);
}

void TStageForm::PanelRadioChange(ui::TObject* Sender) {
    Record("PanelRadioChange", Sender);
}

void TStageForm::JumperClick(ui::TObject* Sender) {
    Record("JumperClick", Sender);
}

void TStageForm::Record(const std::string& handler, ui::TObject* sender) {
    // The cast gives null both for a null sender and for one that is no component; either is
    // logged as "?", as in "JumperClick:?".
    const auto* component = dynamic_cast<const ui::TComponent*>(sender);
    Calls.push_back(handler + ":" + (component ? component->Name() : "?"));
}
