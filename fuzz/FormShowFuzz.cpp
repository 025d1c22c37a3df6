// Reads any text as a stored form, as FormReadFuzz does, and shows and paints what it builds:
// the values that a form stores must not make its controls fail later either.

#include "FuzzForm.h"
#include "ui/testing/UiTest.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto form = fuzz::ReadForm(data, size);
    if (!form)
        return 0;
    ui::testing::ShowAndWait(form.get());
    ui::testing::Grab(form.get());
    return 0;
}
