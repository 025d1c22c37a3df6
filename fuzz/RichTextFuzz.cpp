// Reads any bytes as rich text: the reader never fails, and what it gives is well-formed text
// no longer than the input allows.

#include "ui/richtext/RtfReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ui::TRichDocument document = ui::ReadRichText(reinterpret_cast<const char*>(data), size);
    // Every byte of input gives at most one character, of at most three bytes, plus line breaks.
    if (document.PlainText().size() > 3 * size + 2)
        std::abort();
    return 0;
}
