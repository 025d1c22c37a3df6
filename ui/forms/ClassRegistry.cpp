/*
 * Keeps a process-wide table of component classes, each with its parent's name, a creating
 * function and its properties, and turns parsed form values into C++ values. Inheritance is a
 * chain of names: lookups start at a class and go from parent to parent until a name is not
 * registered. The functions in reading check a value's kind first, then convert it; a value that
 * does not fit ends in TReadContext::Fail, which throws EReadError with the file and line.
 */
#include "ui/forms/ClassRegistry.h"

#include "ui/base/Exception.h"
#include "ui/graphics/Picture.h"
#include "ui/util/Strings.h"

#include <algorithm>
#include <limits>

namespace ui {

// The article is part of each phrase because Expect joins two of them into one sentence, such as
// "expected a string, found a whole number".
const char* TFormValue::KindName(Kind kind) {
    switch (kind) {
    case Kind::Integer:
        return "a whole number";
    case Kind::Float:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Identifier:
        return "a name";
    case Kind::Set:
        return "a set";
    case Kind::List:
        return "a list of strings";
    case Kind::File:
        return "a file";
    }
    return "a value";
}

// Throws every time, and the converters below rely on it: Boolean and Color have no return after
// their last call to it.
void TReadContext::Fail(int line, const std::string& message) const {
    throw EReadError(FileName + ":" + std::to_string(line) + ": " + message);
}

// Built on the first call, so a class can be registered during static initialisation whatever
// order the source files are initialised in.
std::map<std::string, TClassInfo>& TClassRegistry::Classes() {
    static std::map<std::string, TClassInfo> classes;
    return classes;
}

// Registering a name again replaces the whole entry, properties included. The reference stays
// valid while other classes are added, since map entries do not move, so the caller can go on to
// fill in the properties.
TClassInfo& TClassRegistry::Register(const std::string& name, const std::string& parent,
                                     std::function<TComponent*(TComponent*)> create) {
    TClassInfo& info = Classes()[name];
    info = TClassInfo{name, parent, std::move(create), {}};
    return info;
}

const TClassInfo* TClassRegistry::Find(const std::string& name) {
    const auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : &it->second;
}

// A registered class counts as its own ancestor; an unregistered className gives false.
bool TClassRegistry::InheritsFrom(const std::string& className, const std::string& ancestor) {
    for (const TClassInfo* info = Find(className); info; info = Find(info->Parent))
        if (info->Name == ancestor)
            return true;
    return false;
}

// The nearest class wins, so a property declared again in a descendant hides the ancestor's. The
// result points into the registry's own entry and does not outlast a new registration of that
// class.
const TPropertyInfo* TClassRegistry::FindProperty(const std::string& className, const std::string& property) {
    for (const TClassInfo* info = Find(className); info; info = Find(info->Parent)) {
        const auto it = std::ranges::find_if(
            info->Properties, [&](const TPropertyInfo& p) { return SameText(p.Name, property); });
        if (it != info->Properties.end())
            return &*it;
    }
    return nullptr;
}

namespace reading {

namespace {
void Expect(const TFormValue& v, TReadContext& c, TFormValue::Kind kind) {
    if (v.ValueKind != kind)
        c.Fail(v.Line, std::string("expected ") + TFormValue::KindName(kind) + ", found " +
                           TFormValue::KindName(v.ValueKind));
}

// The index serves as the enum value or the bit number, so names must be listed in exactly that
// order.
int IndexOfName(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::ranges::find_if(names, [&](const std::string& n) { return SameText(n, name); });
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string Choices(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& n : names)
        list += (list.empty() ? "" : ", ") + n;
    return list;
}

struct NamedColor {
    const char* Name;
    TColor Value;
};
constexpr NamedColor ColorNames[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clNone", clNone},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clBtnText", clBtnText},
    {"clBtnHighlight", clBtnHighlight},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clGrayText", clGrayText},
    {"clInfoBk", clInfoBk},
    {"clMenu", clMenu},
};
} // namespace

// The result is 64 bits wide but fits in 32, so a caller may narrow it: 2147483647 passes and
// 2147483648 fails.
int64_t Integer(const TFormValue& v, TReadContext& c) {
    Expect(v, c, TFormValue::Kind::Integer);
    if (v.Integer < std::numeric_limits<int32_t>::min() || v.Integer > std::numeric_limits<int32_t>::max())
        c.Fail(v.Line, "number " + std::to_string(v.Integer) + " is out of range");
    return v.Integer;
}

bool Boolean(const TFormValue& v, TReadContext& c) {
    Expect(v, c, TFormValue::Kind::Identifier);
    if (SameText(v.Text, "True"))
        return true;
    if (SameText(v.Text, "False"))
        return false;
    c.Fail(v.Line, "expected True or False, found " + v.Text);
}

std::string String(const TFormValue& v, TReadContext& c) {
    Expect(v, c, TFormValue::Kind::String);
    return v.Text;
}

TColor Color(const TFormValue& v, TReadContext& c) {
    // A number is taken before Expect runs, so for other wrong kinds the message asks only for a
    // name.
    if (v.ValueKind == TFormValue::Kind::Integer)
        return static_cast<TColor>(v.Integer);
    Expect(v, c, TFormValue::Kind::Identifier);
    for (const auto& named : ColorNames)
        if (SameText(named.Name, v.Text))
            return named.Value;
    c.Fail(v.Line, "unknown colour " + v.Text);
}

int EnumValue(const TFormValue& v, TReadContext& c, const std::vector<std::string>& names) {
    Expect(v, c, TFormValue::Kind::Identifier);
    const int index = IndexOfName(names, v.Text);
    if (index < 0)
        c.Fail(v.Line, "unknown value " + v.Text + " (expected one of " + Choices(names) + ")");
    return index;
}

uint32_t SetBits(const TFormValue& v, TReadContext& c, const std::vector<std::string>& names) {
    Expect(v, c, TFormValue::Kind::Set);
    uint32_t bits = 0;
    for (const auto& item : v.Items) {
        const int index = IndexOfName(names, item);
        if (index < 0)
            c.Fail(v.Line, "unknown set element " + item + " (expected some of " + Choices(names) + ")");
        // Bit n stands for names[n], so names may hold at most 32 entries. With names a, b, c, the
        // set [c, a] gives 4 | 1 = 5; a repeated element changes nothing, and an empty set gives
        // 0.
        bits |= uint32_t{1} << index;
    }
    return bits;
}

void Lines(const TFormValue& v, TReadContext& c, TStrings& into) {
    Expect(v, c, TFormValue::Kind::List);
    into.Assign(v.Items);
}

void PictureFile(const TFormValue& v, TReadContext& c, TPicture& into) {
    Expect(v, c, TFormValue::Kind::File);
    try {
        into.LoadFromResource(v.Text);
    } catch (const Exception& e) {
        // Raised again as a read error, so that a picture that fails to load is reported with its
        // place in the form.
        c.Fail(v.Line, e.Message());
    }
}

// The root is compared by itself, before the search among its components. A component must already
// be findable there when this runs, or the read fails.
TComponent* Reference(const TFormValue& v, TReadContext& c) {
    Expect(v, c, TFormValue::Kind::Identifier);
    if (SameText(v.Text, "nil"))
        return nullptr;
    if (SameText(v.Text, c.Root->Name()))
        return c.Root;
    TComponent* found = c.Root->FindComponent(v.Text);
    if (!found)
        c.Fail(v.Line, "unknown component " + v.Text);
    return found;
}

// Without a FindHandler every name is unknown. The reference is to the lookup's own std::any, not
// a copy, so it is good only as long as that one lives.
const std::any& Handler(const TFormValue& v, TReadContext& c) {
    Expect(v, c, TFormValue::Kind::Identifier);
    const std::any* handler = c.FindHandler ? c.FindHandler(v.Text) : nullptr;
    if (!handler)
        c.Fail(v.Line, "unknown handler " + v.Text);
    return *handler;
}

} // namespace reading

} // namespace ui
