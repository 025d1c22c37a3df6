/*
 * Registers the setup controls and one empty handler under three event names before the reader,
 * which binds events by name, fills the form from the stored text; DoCreate runs last.
 */
#include "bench/scaling/OptionsForm.h"

#include "SetupCtrls/Registration.h"
#include "ui/forms/FormReader.h"
#include "ui/forms/Registration.h"

namespace bench {

TOptionsForm::TOptionsForm(ui::TComponent* AOwner, const std::string& storedForm) : ui::TForm(AOwner) {
    ui::RegisterOnce<setupctrls::RegisterSetupCtrls>();
    for (const char* name : {"JumperClick", "SelectorChange", "PanelEnter"})
        RegisterHandler(name, &TOptionsForm::OptionChanged);
    ui::TFormReader(storedForm, "Options.form").ReadInto(*this);
    DoCreate();
}

void TOptionsForm::OptionChanged(ui::TObject*) {}

} // namespace bench
