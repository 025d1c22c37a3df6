#include "ui/richtext/RtfReader.h"

#include "ui/richtext/Encoding.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Real documents nest groups a few dozen deep; the limit only keeps the group stack small.
constexpr size_t MaxGroupDepth = 1000;
// The largest font size that writers of rich text produce, 1638 points.
constexpr int MaxHalfPoints = 3276;
constexpr int DefaultHalfPoints = 24;
// Font names have at most 31 characters where rich text comes from; the cap keeps formats
// small however long a name the input gives.
constexpr size_t MaxFontNameBytes = 127;

// Where the text of a group goes.
//
//   state         | on                                   | next
//   --------------+--------------------------------------+-----------------------------
//   any but Skip  | \fonttbl                             | FontTable
//   any but Skip  | \colortbl                            | ColorTable
//   any but Skip  | \* or a destination that has no text | Skip
//   any           | {                                    | the same, in the new group
//   any           | { beyond the depth limit             | Skip, until its } closes it
//   any           | }                                    | that of the enclosing group
//   Skip          | anything else (only \bin is read)    | Skip
enum class TDestination { Body, FontTable, ColorTable, Skip };

constexpr std::pair<std::string_view, TDestination> Destinations[] = {
    {"fonttbl", TDestination::FontTable},
    {"colortbl", TDestination::ColorTable},
    // Tables, document information, pictures, objects, headers, footers, notes and field
    // instructions: nothing in them is text of the body.
    {"stylesheet", TDestination::Skip},
    {"listtable", TDestination::Skip},
    {"listoverridetable", TDestination::Skip},
    {"revtbl", TDestination::Skip},
    {"rsidtbl", TDestination::Skip},
    {"filetbl", TDestination::Skip},
    {"info", TDestination::Skip},
    {"pict", TDestination::Skip},
    {"object", TDestination::Skip},
    {"header", TDestination::Skip},
    {"headerl", TDestination::Skip},
    {"headerr", TDestination::Skip},
    {"headerf", TDestination::Skip},
    {"footer", TDestination::Skip},
    {"footerl", TDestination::Skip},
    {"footerr", TDestination::Skip},
    {"footerf", TDestination::Skip},
    {"footnote", TDestination::Skip},
    {"annotation", TDestination::Skip},
    {"fldinst", TDestination::Skip},
};

constexpr std::pair<std::string_view, char32_t> SpecialCharacters[] = {
    {"line", U'\n'},     {"tab", U'\t'},        {"emdash", 0x2014},    {"endash", 0x2013},
    {"emspace", 0x2003}, {"enspace", 0x2002},   {"bullet", 0x2022},    {"lquote", 0x2018},
    {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
};

constexpr std::pair<std::string_view, int> CodePages[] = {
    {"ansi", CodePageWindowsLatin1},
    {"mac", 10000},
    {"pc", 437},
    {"pca", 850},
};

constexpr std::pair<std::string_view, TRichFontFamily> Families[] = {
    {"fnil", TRichFontFamily::Any},       {"froman", TRichFontFamily::Roman},
    {"fswiss", TRichFontFamily::Swiss},   {"fmodern", TRichFontFamily::Modern},
    {"fscript", TRichFontFamily::Script}, {"fdecor", TRichFontFamily::Decor},
    {"ftech", TRichFontFamily::Any},      {"fbidi", TRichFontFamily::Any},
};

template <class T, size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view word) {
    for (const auto& [name, value] : table)
        if (name == word)
            return value;
    return std::nullopt;
}

// A control word's number; numbers beyond 32 bits are clamped to them.
struct TParam {
    bool Given = false;
    int Value = 0;
    int Or(int fallback) const { return Given ? Value : fallback; }
};

// The character format as the words of a group set it, before the tables resolve it.
struct TCharState {
    std::optional<int> Font; // none: the default font (\deff)
    std::optional<int> HalfPoints;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::optional<int> Color;
    bool operator==(const TCharState&) const = default;
};

struct TGroupState {
    TDestination Destination = TDestination::Body;
    TCharState Char;
    // How many characters stand in for a \u character, for readers without Unicode.
    int UnicodeSkip = 1;
};

struct TFontEntry {
    TRichFont Font;
    bool Complete = false; // its name ended with ';'
};

struct TColorEntry {
    uint8_t Red = 0, Green = 0, Blue = 0;
    bool Given = false; // an entry without components is the default colour
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

class TRtfReader {
public:
    TRtfReader(const char* data, size_t size) : FPos(data), FEnd(data + size) {}
    TRichDocument Read();

private:
    using THandler = void (TRtfReader::*)(TParam);
    static std::optional<THandler> BodyHandler(std::string_view word);

    void ReadToken();
    void ReadControl();
    void ReadWord();
    TParam ReadParam();
    void ReadHexByte();
    void Symbol(char symbol);
    void ControlWord(std::string_view word, TParam param);
    void SkipBinary(TParam length);
    bool SkippingFallback();

    void OpenGroup();
    void CloseGroup();
    void EndDocument();
    TGroupState& Top() { return FGroups.back(); }
    TDestination Destination() const;
    void EnterDestination(TDestination destination);

    void BodyWord(std::string_view word, TParam param);
    void FontTableWord(std::string_view word, TParam param);
    void ColorTableWord(std::string_view word, TParam param);

    void Character(char32_t cp);
    void Show(char32_t cp);
    void UnicodeUnit(char32_t unit);
    void FlushSurrogate();
    void Put(char32_t cp);
    void AppendBody(char32_t cp);
    void AppendFontName(char32_t cp);
    TFontEntry* CurrentFont();
    void EndColor();
    TRichFormat Resolve(const TCharState& state) const;

    void Paragraph(TParam);
    void Plain(TParam);
    void Font(TParam param) { Top().Char.Font = param.Or(0); }
    void FontSize(TParam param) {
        Top().Char.HalfPoints = std::clamp(param.Or(DefaultHalfPoints), 1, MaxHalfPoints);
    }
    void ForeColor(TParam param) { Top().Char.Color = param.Or(0); }
    void Bold(TParam param) { Top().Char.Bold = param.Or(1) != 0; }
    void Italic(TParam param) { Top().Char.Italic = param.Or(1) != 0; }
    void Underline(TParam param) { Top().Char.Underline = param.Or(1) != 0; }
    void NoUnderline(TParam) { Top().Char.Underline = false; }
    void Unicode(TParam param);
    void UnicodeSkip(TParam param) { Top().UnicodeSkip = std::max(0, param.Or(1)); }
    void AnsiCodePage(TParam param) { FCodePage = param.Or(CodePageWindowsLatin1); }
    void DefaultFont(TParam param);

    const char* FPos;
    const char* const FEnd;
    bool FDone = false;
    // The state outside every group, then one per open group.
    std::vector<TGroupState> FGroups = std::vector<TGroupState>(1);
    // Groups opened beyond the depth limit and not closed yet.
    size_t FOverflow = 0;
    // Characters still to skip after a \u: its stand-ins for readers without Unicode.
    int FFallbackLeft = 0;
    char32_t FHighSurrogate = 0;
    int FCodePage = CodePageWindowsLatin1;
    std::optional<int> FDefaultFont;
    std::map<int, TFontEntry> FFonts;
    std::optional<int> FFontEntry;
    std::vector<std::optional<TColor>> FColors;
    TColorEntry FColorEntry;
    TRichDocument FDocument;
    // The state that the paragraph's last run was made for; none when a new run may be due
    // although the state is the same (a new paragraph, a changed table).
    std::optional<TCharState> FRunState;
};

TRichDocument TRtfReader::Read() {
    while (FPos < FEnd && !FDone)
        ReadToken();
    if (!FDone)
        EndDocument();
    return std::move(FDocument);
}

std::optional<TRtfReader::THandler> TRtfReader::BodyHandler(std::string_view word) {
    static constexpr std::pair<std::string_view, THandler> Handlers[] = {
        {"par", &TRtfReader::Paragraph},
        {"plain", &TRtfReader::Plain},
        {"f", &TRtfReader::Font},
        {"fs", &TRtfReader::FontSize},
        {"cf", &TRtfReader::ForeColor},
        {"b", &TRtfReader::Bold},
        {"i", &TRtfReader::Italic},
        {"ul", &TRtfReader::Underline},
        {"ulnone", &TRtfReader::NoUnderline},
        {"u", &TRtfReader::Unicode},
        {"uc", &TRtfReader::UnicodeSkip},
        {"ansicpg", &TRtfReader::AnsiCodePage},
        {"deff", &TRtfReader::DefaultFont},
    };
    return Lookup(Handlers, word);
}

void TRtfReader::ReadToken() {
    const char c = *FPos++;
    switch (c) {
    case '{':
        OpenGroup();
        break;
    case '}':
        CloseGroup();
        break;
    case '\\':
        ReadControl();
        break;
    case '\r':
    case '\n':
        break; // line ends of the source are not text
    default:
        if (!SkippingFallback())
            Character(DecodeByte(static_cast<unsigned char>(c), FCodePage));
        break;
    }
}

void TRtfReader::ReadControl() {
    if (FPos == FEnd)
        return;
    if (IsLetter(*FPos))
        return ReadWord();
    const char symbol = *FPos++;
    if (symbol == '\'')
        return ReadHexByte();
    if (!SkippingFallback())
        Symbol(symbol);
}

void TRtfReader::ReadWord() {
    const char* start = FPos;
    while (FPos < FEnd && IsLetter(*FPos))
        ++FPos;
    const std::string_view word(start, static_cast<size_t>(FPos - start));
    const TParam param = ReadParam();
    // A space ends the word and belongs to it; any other delimiter is read on its own.
    if (FPos < FEnd && *FPos == ' ')
        ++FPos;
    ControlWord(word, param);
}

TParam TRtfReader::ReadParam() {
    const bool negative = FPos + 1 < FEnd && FPos[0] == '-' && IsDigit(FPos[1]);
    if (negative)
        ++FPos;
    if (FPos == FEnd || !IsDigit(*FPos))
        return {};
    int64_t value = 0;
    for (; FPos < FEnd && IsDigit(*FPos); ++FPos)
        value = std::min<int64_t>(value * 10 + (*FPos - '0'), INT_MAX);
    return {true, static_cast<int>(negative ? -value : value)};
}

void TRtfReader::ReadHexByte() {
    int value = 0;
    int digits = 0;
    for (; digits < 2 && FPos < FEnd && HexValue(*FPos) >= 0; ++digits)
        value = value * 16 + HexValue(*FPos++);
    if (digits < 2 || SkippingFallback())
        return;
    Character(DecodeByte(static_cast<unsigned char>(value), FCodePage));
}

void TRtfReader::Symbol(char symbol) {
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        Character(static_cast<unsigned char>(symbol));
        break;
    case '~':
        Character(0x00A0); // no-break space
        break;
    case '_':
        Character(0x2011); // no-break hyphen
        break;
    case '-':
        Character(0x00AD); // optional hyphen
        break;
    case '*':
        if (Destination() != TDestination::Skip)
            EnterDestination(TDestination::Skip);
        break;
    case '\r':
    case '\n':
        ControlWord("par", {});
        break;
    default:
        break; // index entries, formulas: nothing to show
    }
}

void TRtfReader::ControlWord(std::string_view word, TParam param) {
    if (word == "bin")
        return SkipBinary(param);
    if (SkippingFallback())
        return;
    const TDestination destination = Destination();
    if (destination == TDestination::Skip)
        return;
    if (const auto target = Lookup(Destinations, word))
        return EnterDestination(*target);
    switch (destination) {
    case TDestination::Body:
        BodyWord(word, param);
        break;
    case TDestination::FontTable:
        FontTableWord(word, param);
        break;
    case TDestination::ColorTable:
        ColorTableWord(word, param);
        break;
    case TDestination::Skip:
        break;
    }
}

// Binary data follows the word unread, whatever bytes (braces too) it holds.
void TRtfReader::SkipBinary(TParam length) {
    const auto available = static_cast<size_t>(FEnd - FPos);
    FPos += std::min(static_cast<size_t>(std::max(0, length.Or(0))), available);
    (void)SkippingFallback(); // the data counts as one stand-in character
}

bool TRtfReader::SkippingFallback() {
    if (FFallbackLeft == 0)
        return false;
    --FFallbackLeft;
    return true;
}

void TRtfReader::OpenGroup() {
    FFallbackLeft = 0;
    if (FOverflow > 0 || FGroups.size() > MaxGroupDepth)
        ++FOverflow;
    else
        FGroups.push_back(FGroups.back());
}

void TRtfReader::CloseGroup() {
    FFallbackLeft = 0;
    if (FOverflow > 0) {
        --FOverflow;
        return;
    }
    if (FGroups.size() == 1)
        return; // a stray brace before the document's own group
    if (FGroups.size() == 2)
        return EndDocument(); // the document's group: what follows it is not part of it
    FGroups.pop_back();
}

void TRtfReader::EndDocument() {
    FlushSurrogate();
    FDocument.Paragraphs.back().Mark = Resolve(Top().Char);
    FDone = true;
}

TDestination TRtfReader::Destination() const {
    return FOverflow > 0 ? TDestination::Skip : FGroups.back().Destination;
}

void TRtfReader::EnterDestination(TDestination destination) {
    Top().Destination = destination;
    if (destination == TDestination::FontTable)
        FFontEntry.reset(); // text before the first \f names no font
}

void TRtfReader::BodyWord(std::string_view word, TParam param) {
    if (const auto handler = BodyHandler(word))
        (this->*(*handler))(param);
    else if (const auto cp = Lookup(SpecialCharacters, word))
        Character(*cp);
    else if (const auto page = Lookup(CodePages, word))
        FCodePage = *page;
}

void TRtfReader::FontTableWord(std::string_view word, TParam param) {
    if (word == "f") {
        FFontEntry = param.Or(0);
        FFonts[*FFontEntry] = {};
        FRunState.reset();
    } else if (const auto family = Lookup(Families, word)) {
        if (TFontEntry* entry = CurrentFont())
            entry->Font.Family = *family;
    }
}

void TRtfReader::ColorTableWord(std::string_view word, TParam param) {
    const auto component = static_cast<uint8_t>(std::clamp(param.Or(0), 0, 255));
    if (word == "red")
        FColorEntry.Red = component;
    else if (word == "green")
        FColorEntry.Green = component;
    else if (word == "blue")
        FColorEntry.Blue = component;
    else
        return;
    FColorEntry.Given = true;
}

void TRtfReader::Character(char32_t cp) {
    FlushSurrogate();
    Show(cp);
}

void TRtfReader::Show(char32_t cp) {
    if (cp == 0x2028 || cp == 0x2029)
        cp = U'\n'; // Unicode's line and paragraph separators break the line, as \line does
    if (IsShown(cp))
        Put(cp);
}

// A \u character outside the Basic Multilingual Plane comes as two: a high and a low
// surrogate. A half without its other half shows as the replacement character.
void TRtfReader::UnicodeUnit(char32_t unit) {
    if (IsHighSurrogate(unit)) {
        FlushSurrogate();
        FHighSurrogate = unit;
    } else if (IsLowSurrogate(unit) && FHighSurrogate != 0) {
        const char32_t cp = CombineSurrogates(FHighSurrogate, unit);
        FHighSurrogate = 0;
        Show(cp);
    } else {
        Character(IsLowSurrogate(unit) ? ReplacementCharacter : unit);
    }
}

void TRtfReader::FlushSurrogate() {
    if (FHighSurrogate == 0)
        return;
    FHighSurrogate = 0;
    Put(ReplacementCharacter);
}

void TRtfReader::Put(char32_t cp) {
    switch (Destination()) {
    case TDestination::Body:
        AppendBody(cp);
        break;
    case TDestination::FontTable:
        AppendFontName(cp);
        break;
    case TDestination::ColorTable:
        if (cp == U';')
            EndColor();
        break;
    case TDestination::Skip:
        break;
    }
}

void TRtfReader::AppendBody(char32_t cp) {
    TRichParagraph& paragraph = FDocument.Paragraphs.back();
    if (FRunState != Top().Char) {
        TRichFormat format = Resolve(Top().Char);
        if (paragraph.Runs.empty() || paragraph.Runs.back().Format != format)
            paragraph.Runs.push_back({std::move(format), {}});
        FRunState = Top().Char;
    }
    AppendUtf8(paragraph.Runs.back().Text, cp);
}

void TRtfReader::AppendFontName(char32_t cp) {
    TFontEntry* entry = CurrentFont();
    if (!entry || entry->Complete)
        return;
    if (cp == U';') {
        entry->Complete = true;
        return;
    }
    std::string bytes;
    AppendUtf8(bytes, cp);
    if (entry->Font.Name.size() + bytes.size() <= MaxFontNameBytes)
        entry->Font.Name += bytes;
}

// The entry that the font table is describing; whoever asks may change it.
TFontEntry* TRtfReader::CurrentFont() {
    if (!FFontEntry)
        return nullptr;
    FRunState.reset();
    return &FFonts[*FFontEntry];
}

void TRtfReader::EndColor() {
    const TColorEntry& e = FColorEntry;
    FColors.push_back(e.Given ? std::optional<TColor>(RGB(e.Red, e.Green, e.Blue)) : std::nullopt);
    FColorEntry = {};
    FRunState.reset();
}

TRichFormat TRtfReader::Resolve(const TCharState& state) const {
    TRichFormat format;
    if (const auto font = state.Font ? state.Font : FDefaultFont) {
        if (const auto it = FFonts.find(*font); it != FFonts.end()) {
            std::string name = Trimmed(it->second.Font.Name);
            if (!name.empty())
                format.Font = TRichFont{std::move(name), it->second.Font.Family};
        }
    }
    format.HalfPoints = state.HalfPoints;
    format.Bold = state.Bold;
    format.Italic = state.Italic;
    format.Underline = state.Underline;
    if (state.Color && *state.Color >= 0 && static_cast<size_t>(*state.Color) < FColors.size())
        format.Color = FColors[static_cast<size_t>(*state.Color)];
    return format;
}

void TRtfReader::Paragraph(TParam) {
    FlushSurrogate();
    FDocument.Paragraphs.back().Mark = Resolve(Top().Char);
    FDocument.Paragraphs.emplace_back();
    FRunState.reset();
}

void TRtfReader::Plain(TParam) {
    Top().Char = {};
}

// The number is a 16-bit code unit, written signed by most writers: \u-4064 is U+F020.
void TRtfReader::Unicode(TParam param) {
    const int unit = param.Value < 0 ? param.Value + 0x10000 : param.Value;
    UnicodeUnit(param.Given && unit >= 0 && unit <= 0xFFFF ? static_cast<char32_t>(unit)
                                                           : ReplacementCharacter);
    FFallbackLeft = Top().UnicodeSkip;
}

void TRtfReader::DefaultFont(TParam param) {
    FDefaultFont = param.Or(0);
    FRunState.reset();
}

} // namespace

TRichDocument ReadRichText(const char* data, size_t size) {
    return TRtfReader(data, size).Read();
}

} // namespace ui
