// Parses any text as a stored form: the parser gives a tree or a read error naming the file
// and the line, whatever the nesting, the numbers or the strings.

#include "ui/base/Exception.h"
#include "ui/forms/FormParser.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        ui::ParseForm(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.form");
    } catch (const ui::EReadError& e) {
        if (!e.Message().starts_with("fuzz.form:"))
            std::abort();
    }
    return 0;
}
