#pragma once
// The form that the stored-form fuzz targets read into. It is of class TMainForm, as the
// stored forms of both programs are, and binds a handler that does nothing under every
// handler name that those forms use, so that mutations of them get past the names.

#include "ui/core/Form.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fuzz {

class TMainForm : public ui::TForm {
public:
    explicit TMainForm(ui::TComponent* AOwner);
    UI_CLASS(TMainForm, ui::TForm)

private:
    void Ignore(ui::TObject* Sender);
};

// Starts the application on the off-screen platform, answers every message box, and
// registers every class that a stored form of the programs can create. Once per process.
void StartApplication(int* argc, char*** argv);

// The form read from the bytes, or nullptr when the reader refused them with an exception of
// the layer (which names the fault). Any other failure is the fuzzer's to report.
std::unique_ptr<TMainForm> ReadForm(const uint8_t* data, size_t size);

} // namespace fuzz
