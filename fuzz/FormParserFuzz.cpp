// Parses any text as a stored form and as a stored part: the parser gives a tree or a read
// error naming the file and the line, whatever the nesting, the numbers or the strings.

#include "ui/base/Exception.h"
#include "ui/forms/FormParser.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

template <class Parse> void ParseOrExplain(Parse parse, const std::string& fileName) {
    try {
        parse(fileName);
    } catch (const ui::EReadError& e) {
        if (!e.Message().starts_with(fileName + ":"))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseOrExplain([text](const std::string& name) { ui::ParseForm(text, name); }, "fuzz.form");
    ParseOrExplain([text](const std::string& name) { ui::ParseFormPart(text, name); }, "fuzz.part");
    return 0;
}
