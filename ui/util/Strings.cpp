/*
 * Builds the shared list operations on a few virtual primitives, so a list that stores its lines
 * elsewhere inherits them. SetText and copying from another list both end in the vector Assign,
 * the one bulk replacement to override. TStringList checks an index before it touches its vector
 * and calls Changed once the vector has its new content.
 */
#include "ui/util/Strings.h"

#include "ui/base/Exception.h"

namespace ui {

int TStrings::Add(const std::string& s) {
    const int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i)
        if (Strings(i) == s)
            return i;
    return -1;
}

std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Strings(i) + "\n";
    return text;
}

void TStrings::SetText(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        // Dropping every CR makes "a\r\nb" and "a\nb" split alike.
        if (c == '\r')
            continue;
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    // A final break adds no empty line: "a\n" gives one line, "a\n\n" gives "a" and an empty one.
    if (!line.empty())
        lines.push_back(std::move(line));
    Assign(lines);
}

void TStrings::Assign(const TStrings& other) {
    if (&other != this)
        Assign(other.ToVector());
}

// On a TStringList this raises OnChange for each line added, besides once for clearing a list that
// had lines.
void TStrings::Assign(const std::vector<std::string>& lines) {
    Clear();
    for (const auto& line : lines)
        Add(line);
}

std::vector<std::string> TStrings::ToVector() const {
    std::vector<std::string> lines;
    for (int i = 0; i < Count(); ++i)
        lines.push_back(Strings(i));
    return lines;
}

void TStrings::Changed() {
    if (OnChange)
        OnChange(this);
}

void TStrings::CheckIndex(int index, int count) const {
    if (index < 0 || index >= count)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

std::string TStringList::Strings(int index) const {
    CheckIndex(index, Count());
    return FLines[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const std::string& s) {
    CheckIndex(index, Count());
    FLines[static_cast<size_t>(index)] = s;
    Changed();
}

void TStringList::Insert(int index, const std::string& s) {
    // Count() itself is a valid position here, which is how Add appends.
    CheckIndex(index, Count() + 1);
    FLines.insert(FLines.begin() + index, s);
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count());
    FLines.erase(FLines.begin() + index);
    Changed();
}

void TStringList::Clear() {
    if (FLines.empty())
        return;
    FLines.clear();
    Changed();
}

} // namespace ui
