#pragma once
// The form class of the generated stored forms: it registers the handlers that they bind by
// name, and reads the form from the text it is given, as a program's form reads its own.

#include "ui/core/Form.h"

#include <string>

namespace bench {

class TOptionsForm : public ui::TForm {
public:
    TOptionsForm(ui::TComponent* AOwner, const std::string& storedForm);
    UI_CLASS(TOptionsForm, ui::TForm)

private:
    // The stored forms bind their options' events to it by several names; what a handler
    // does is not what the benchmarks measure.
    void OptionChanged(ui::TObject* Sender);
};

} // namespace bench
