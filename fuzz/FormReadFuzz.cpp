// Reads any text as a stored form, with every class of the programs registered: the reader
// builds the form or refuses the text with a read error, and nothing else happens.

#include "FuzzForm.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ReadForm(data, size);
    return 0;
}
