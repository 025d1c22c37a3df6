/*
 * Turns form text into object definitions by recursive descent, in one pass over a single position
 * and line counter. Object reads a component and calls Entry for each item of its body; Entry
 * looks at what follows the name and goes back into Object for a nested component or on to Value
 * for a property. A fault ends the parse with an EReadError at the current line, so no partial
 * tree is returned. Includes are only recorded here, not opened.
 */
#include "ui/forms/FormParser.h"

#include "ui/base/Exception.h"

#include <cctype>
#include <charconv>

namespace ui {

namespace {

class Parser {
public:
    // The text is held as a view and the file name as a reference, so both must outlive the
    // parser.
    Parser(std::string_view text, const std::string& fileName) : FText(text), FFile(fileName) {}

    TObjectDefinition Parse() {
        SkipSpace();
        TObjectDefinition root = Object();
        SkipSpace();
        if (!AtEnd())
            Fail("unexpected text after the end of the form");
        return root;
    }

    // The entries of a stored part, up to the end of the text.
    std::vector<TObjectDefinition> Part() {
        // An unnamed definition serves as the collector, so that Entry works the same for parts
        // and bodies; with ComponentsOnly just its Children are filled.
        TObjectDefinition part;
        for (SkipSpace(); !AtEnd(); SkipSpace())
            Entry(part, EntryKinds::ComponentsOnly);
        return std::move(part.Children);
    }

private:
    // The line is where the parser stands, not where the construct began: a missing '}' is
    // reported at the last line of the text.
    [[noreturn]] void Fail(const std::string& message) const {
        throw EReadError(FFile + ":" + std::to_string(FLine) + ": " + message);
    }

    bool AtEnd() const { return FPos >= FText.size(); }
    // The '\0' at the end matches no token, so callers can compare without a bounds check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }

    // Line counting happens here alone, which holds because String refuses a raw line break. A
    // comment is skipped up to its '\n', leaving that for the next round to count.
    void SkipSpace() {
        while (!AtEnd()) {
            const char c = FText[FPos];
            if (c == '\n') {
                ++FLine;
                ++FPos;
            } else if (c == '#') {
                while (!AtEnd() && FText[FPos] != '\n')
                    ++FPos;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++FPos;
            } else {
                break;
            }
        }
    }

    void Expect(char c) {
        SkipSpace();
        if (Peek() != c)
            Fail(std::string("expected '") + c + "'" + Found());
        ++FPos;
    }

    std::string Found() const {
        if (AtEnd())
            return " at the end of the file";
        return std::string(", found '") + Peek() + "'";
    }

    static bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    // With dotted set, a dot joins the name only when another name starts right after it:
    // "Font.Height" is read whole, while "Font." stops at "Font" and then fails in Entry, where
    // '=' is expected.
    std::string Identifier(bool dotted = false) {
        SkipSpace();
        if (!IdentStart(Peek()))
            Fail("expected a name" + Found());
        const size_t start = FPos;
        while (!AtEnd() &&
               (IdentChar(FText[FPos]) ||
                (dotted && FText[FPos] == '.' && FPos + 1 < FText.size() && IdentStart(FText[FPos + 1]))))
            ++FPos;
        return std::string(FText.substr(start, FPos - start));
    }

    enum class EntryKinds { ComponentsOnly, WithProperties };

    TObjectDefinition Object() {
        TObjectDefinition def;
        // Correct only because callers have already skipped space, so FLine is the line of the
        // name.
        def.Line = FLine;
        // The depth falls again only at the closing brace. The form itself counts as 1, so level
        // 100 is accepted and 101 refused. Each included part is parsed by its own Parser and
        // starts again from 0.
        if (++FDepth > MaxFormNesting)
            Fail("components nested more than " + std::to_string(MaxFormNesting) + " deep");
        def.Name = Identifier();
        Expect(':');
        def.ClassName = Identifier();
        Expect('{');
        for (;;) {
            SkipSpace();
            if (Peek() == '}') {
                ++FPos;
                --FDepth;
                return def;
            }
            if (AtEnd())
                Fail("missing '}' for " + def.Name);
            Entry(def, EntryKinds::WithProperties);
        }
    }

    // One entry of a body: a nested component, an include, or a property where they belong.
    void Entry(TObjectDefinition& def, EntryKinds kinds) {
        // Saved before the look ahead for ':', which may cross line breaks; going back has to
        // restore the line together with the position, or those breaks would be counted twice.
        const int line = FLine;
        const size_t start = FPos;
        const std::string name = Identifier(true);
        SkipSpace();
        if (Peek() == ':') {
            if (name.find('.') != std::string::npos)
                Fail("component name " + name + " contains a dot");
            // Read the name again as the start of a nested component.
            FPos = start;
            FLine = line;
            def.Children.push_back(Object());
        } else if (name == "include" && Peek() == '"') {
            TObjectDefinition include;
            include.Line = line;
            include.Part = String();
            def.Children.push_back(std::move(include));
        } else if (kinds == EntryKinds::ComponentsOnly) {
            Fail("a stored part holds components only, found " + name);
        } else {
            Expect('=');
            TFormValue value = Value();
            // Replaces the line where the value starts with that of the property name, so faults
            // found when it is set point to the same line as the property.
            value.Line = line;
            def.Properties.push_back({name, std::move(value), line});
        }
    }

    TFormValue Value() {
        SkipSpace();
        TFormValue v;
        v.Line = FLine;
        const char c = Peek();
        if (c == '"') {
            v.ValueKind = TFormValue::Kind::String;
            v.Text = String();
        } else if (c == '[') {
            v.ValueKind = TFormValue::Kind::Set;
            v.Items = Sequence('[', ']', [this] { return Identifier(); });
        } else if (c == '(') {
            v.ValueKind = TFormValue::Kind::List;
            v.Items = Sequence('(', ')', [this] {
                // Unlike Identifier, String does not skip space itself and must be called at the
                // quote.
                SkipSpace();
                return String();
            });
        } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            Number(v);
        } else if (IdentStart(c)) {
            v.Text = Identifier();
            v.ValueKind = TFormValue::Kind::Identifier;
            // The word file commits to a file value: without a string after it, the parse fails
            // instead of yielding an identifier.
            if (v.Text == "file") {
                SkipSpace();
                v.ValueKind = TFormValue::Kind::File;
                v.Text = String();
            }
        } else {
            Fail("expected a value" + Found());
        }
        return v;
    }

    // An empty pair of brackets gives an empty list. After a comma another item is required, so
    // ("one",) is a fault.
    template <class F> std::vector<std::string> Sequence(char open, char close, F item) {
        Expect(open);
        std::vector<std::string> items;
        SkipSpace();
        if (Peek() == close) {
            ++FPos;
            return items;
        }
        for (;;) {
            items.push_back(item());
            SkipSpace();
            if (Peek() == close) {
                ++FPos;
                return items;
            }
            Expect(',');
        }
    }

    std::string String() {
        if (Peek() != '"')
            Fail("expected a string" + Found());
        ++FPos;
        std::string s;
        for (;;) {
            if (AtEnd() || Peek() == '\n')
                Fail("unterminated string");
            // The character after a backslash is consumed together with it, so an escaped quote
            // does not end the string.
            char c = FText[FPos++];
            if (c == '"')
                return s;
            if (c == '\\') {
                if (AtEnd())
                    Fail("unterminated string");
                const char e = FText[FPos++];
                if (e == 'n')
                    c = '\n';
                else if (e == '"' || e == '\\')
                    c = e;
                else
                    Fail(std::string("unknown escape \\") + e);
            }
            s += c;
        }
    }

    void Number(TFormValue& v) {
        const size_t start = FPos;
        const bool negative = Peek() == '-';
        if (negative)
            ++FPos;
        const bool hex = Peek() == '$';
        if (hex)
            ++FPos;
        const size_t digits = FPos;
        // Takes letters too, so that 12abc is refused whole instead of being read as 12 with abc
        // left over. A sign ends the run: 1.5e3 is a valid float, but 1.5e-3 is cut to 1.5e and
        // refused.
        while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '.'))
            ++FPos;
        const std::string_view body = FText.substr(digits, FPos - digits);
        const std::string_view all = FText.substr(start, FPos - start);
        if (!hex && body.find('.') != std::string_view::npos) {
            v.ValueKind = TFormValue::Kind::Float;
            // Parses from the sign onwards, while the integer branch below parses the digits alone
            // and applies the sign last, because from_chars takes no minus for an unsigned type.
            const auto [end, err] = std::from_chars(all.data(), all.data() + all.size(), v.Float);
            if (err != std::errc() || end != all.data() + all.size())
                Fail("malformed number " + std::string(all));
            return;
        }
        v.ValueKind = TFormValue::Kind::Integer;
        uint64_t magnitude = 0;
        const auto [end, err] =
            std::from_chars(body.data(), body.data() + body.size(), magnitude, hex ? 16 : 10);
        // A lone "-" or "$" has an empty body. The limit of 32 bits holds for decimals too, but
        // those keep their positive value: 4294967295 stays as it is, while $FFFFFFFF becomes -1.
        if (body.empty() || err != std::errc() || end != body.data() + body.size() ||
            magnitude > 0xFFFFFFFFull)
            Fail("malformed number " + std::string(all));
        // $ numbers are 32-bit patterns, so $FF000000 reads as the negative value it stores.
        v.Integer =
            hex ? static_cast<int32_t>(static_cast<uint32_t>(magnitude)) : static_cast<int64_t>(magnitude);
        if (negative)
            v.Integer = -v.Integer;
    }

    std::string_view FText;
    const std::string& FFile;
    size_t FPos = 0;
    int FLine = 1;
    int FDepth = 0;
};

} // namespace

TObjectDefinition ParseForm(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).Parse();
}

std::vector<TObjectDefinition> ParseFormPart(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).Part();
}

} // namespace ui
