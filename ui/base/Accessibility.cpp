/*
 * Reduces a caption to its spoken words: one pass drops the marks, then the ends are trimmed.
 */
#include "ui/base/Accessibility.h"

namespace ui {

std::string SpokenCaption(const std::string& caption) {
    std::string spoken;
    for (size_t i = 0; i < caption.size(); ++i) {
        // The extra step keeps the character after a mark, even another '&', and drops a mark that
        // ends the caption: "A&&B &" becomes "A&B ", then "A&B".
        if (caption[i] == '&' && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    const size_t first = spoken.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return spoken.substr(first, spoken.find_last_not_of(' ') - first + 1);
}

} // namespace ui
