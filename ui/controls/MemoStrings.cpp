/*
 * Presents a memo's text as a list of lines without keeping a copy. Each read splits the owner's
 * text afresh, so a loop over all lines splits it once per step. Each edit splits, changes the
 * vector, and has Store join it and hand it back.
 */
#include "ui/controls/MemoStrings.h"

#include "ui/controls/Memo.h"

namespace ui {

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // No break follows, so the rest is the last line: "a\nb" and "a\nb\n" both give two lines.
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

int TMemoStrings::Count() const {
    return static_cast<int>(SplitLines(FOwner.Text()).size());
}

std::string TMemoStrings::Strings(int index) const {
    const auto lines = SplitLines(FOwner.Text());
    CheckIndex(index, static_cast<int>(lines.size()));
    return lines[static_cast<size_t>(index)];
}

void TMemoStrings::Put(int index, const std::string& s) {
    auto lines = SplitLines(FOwner.Text());
    CheckIndex(index, static_cast<int>(lines.size()));
    lines[static_cast<size_t>(index)] = s;
    Store(lines);
}

void TMemoStrings::Insert(int index, const std::string& s) {
    auto lines = SplitLines(FOwner.Text());
    // The bound is one larger than elsewhere, so an index equal to the count appends.
    CheckIndex(index, static_cast<int>(lines.size()) + 1);
    lines.insert(lines.begin() + index, s);
    Store(lines);
}

void TMemoStrings::Delete(int index) {
    auto lines = SplitLines(FOwner.Text());
    CheckIndex(index, static_cast<int>(lines.size()));
    lines.erase(lines.begin() + index);
    Store(lines);
}

void TMemoStrings::Clear() {
    Store({});
}

void TMemoStrings::Assign(const std::vector<std::string>& lines) {
    Store(lines);
}

void TMemoStrings::Store(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    // Equal text sets nothing and skips Changed. Joining ends every line with a break, so
    // rewriting "a" stores "a\n".
    if (text == FOwner.Text())
        return;
    FOwner.SetText(text);
    Changed();
}

} // namespace ui
