/*
 * Loads pictures by file extension and keeps, beside the plain graphic, an optional rendering of
 * twice its size for denser screens. Files and resources are decoded through a table of factories
 * that other formats can join. A sharp resource is only remembered at loading and decoded when
 * GraphicFor is first asked for a ratio above 1. New plain graphics are installed through Replace,
 * which drops or replaces the sharp side with them, so the two stay a matching pair.
 */
#include "ui/graphics/Picture.h"

#include "ui/base/Exception.h"
#include "ui/base/Resources.h"
#include "ui/graphics/Bitmap.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace ui {

namespace {

struct FileFormat {
    std::string Description;
    TPicture::TGraphicFactory Factory;
};

// Keyed by lower-case extension without the dot. Being created on first use, the table can take
// registrations during static initialisation.
std::map<std::string, FileFormat>& Formats() {
    static std::map<std::string, FileFormat> formats = {
        {"bmp",
         {"Bitmaps",
          [] {
              return std::make_unique<TBitmap>();
          }}},
        {"png",
         {"PNG images",
          [] {
              return std::make_unique<TBitmap>();
          }}},
    };
    return formats;
}

// "Board.JPG" gives "jpg"; a name without a dot gives an empty string.
std::string LowerExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::ranges::transform(ext, ext.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// A graphic of the format that the name's extension names, decoded from data.
std::unique_ptr<TGraphic> Decode(const std::string& name, std::span<const unsigned char> data) {
    const auto it = Formats().find(LowerExtension(name));
    if (it == Formats().end())
        throw EInvalidGraphic("Unknown picture file extension (." + LowerExtension(name) + ") of " + name);
    auto graphic = it->second.Factory();
    try {
        graphic->LoadFromBytes(data);
    } catch (const EInvalidGraphic& e) {
        // Rethrown with the name in front, since the graphic sees only bytes and cannot say which
        // picture failed.
        throw EInvalidGraphic(name + ": " + e.Message());
    }
    return graphic;
}

// "board.jpg" gives "board@2x.jpg".
std::string SharpName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name + "@2x" : name.substr(0, dot) + "@2x" + name.substr(dot);
}

// The sharp rendering must cover the graphic exactly, or the board's circles, placed on the
// graphic, would sit beside what they mark.
void CheckSharp(const TGraphic* graphic, const TGraphic& sharp, const std::string& name) {
    // A missing graphic counts as 0 x 0, so a sharp rendering with any size is refused. For a
    // graphic of 100 x 50 it must be exactly 200 x 100.
    const int width = graphic ? graphic->Width() : 0, height = graphic ? graphic->Height() : 0;
    if (sharp.Width() != 2 * width || sharp.Height() != 2 * height)
        throw EInvalidGraphic(name + ": a sharp rendering of " + std::to_string(sharp.Width()) + " x " +
                              std::to_string(sharp.Height()) + " pixels is not twice the picture's " +
                              std::to_string(width) + " x " + std::to_string(height));
}

} // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::RegisterFileFormat(const std::string& extension, const std::string& description,
                                  TGraphicFactory factory) {
    // An extension registered again replaces the earlier entry. It must be given in lower case, as
    // lookups are.
    Formats()[extension] = {description, std::move(factory)};
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    // The old sharp rendering goes too, as it belonged to the old graphic.
    Replace(std::move(graphic), nullptr);
}

void TPicture::SetSharp(std::unique_ptr<TGraphic> sharp) {
    // Checked before anything is stored, so a refusal leaves the picture as it was.
    if (sharp)
        CheckSharp(FGraphic.get(), *sharp, "The picture");
    FSharp = std::move(sharp);
    // A resource still waiting would otherwise be decoded by the next GraphicFor and overwrite the
    // rendering just set.
    FSharpResource.reset();
    Changed();
}

// Null when the picture is empty. The pointer stays the picture's own and is valid only until the
// graphic is replaced.
const TGraphic* TPicture::GraphicFor(double ratio) const {
    if (ratio <= 1)
        return FGraphic.get();
    DecodeSharp();
    return FSharp ? FSharp.get() : FGraphic.get();
}

// Forgets the resource before decoding it, so that a broken one is reported once, not at every
// paint.
void TPicture::DecodeSharp() const {
    // Nothing is waiting: it was decoded before, failed before, or never existed.
    if (!FSharpResource)
        return;
    const TSharpResource resource = *std::exchange(FSharpResource, std::nullopt);
    std::unique_ptr<TGraphic> sharp = Decode(resource.Name, resource.Data);
    CheckSharp(FGraphic.get(), *sharp, resource.Name);
    // Reached only when decoding and the size check succeed; after a failure GraphicFor falls back
    // to the plain graphic. OnChange stays silent, because this runs while the picture is being
    // drawn.
    FSharp = std::move(sharp);
}

void TPicture::Replace(std::unique_ptr<TGraphic> graphic, std::unique_ptr<TGraphic> sharp,
                       std::optional<TSharpResource> sharpResource) {
    FGraphic = std::move(graphic);
    FSharp = std::move(sharp);
    FSharpResource = std::move(sharpResource);
    // Changes made inside the graphic are passed on as changes of the picture. The handler holds
    // this picture's address, so it is set anew on each graphic taken over, clones included.
    if (FGraphic)
        FGraphic->OnChange = [this](TObject*) {
            Changed();
        };
    Changed();
}

// The clones are made before Replace touches any field, so assigning a picture to itself works. A
// sharp resource not yet decoded is handed on still waiting.
void TPicture::Assign(const TPicture& other) {
    Replace(other.FGraphic ? other.FGraphic->Clone() : nullptr,
            other.FSharp ? other.FSharp->Clone() : nullptr, other.FSharpResource);
}

void TPicture::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EInvalidGraphic("Cannot open picture file " + path);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // Decode throws before SetGraphic runs, so a bad file leaves the old picture. No "@2x" file is
    // looked for here.
    SetGraphic(Decode(path, data));
}

void TPicture::LoadFromResource(const std::string& name) {
    std::unique_ptr<TGraphic> graphic = Decode(name, FindResource(name));
    const std::string sharpName = SharpName(name);
    std::optional<TSharpResource> sharp;
    // Only looked up here; its decoding and size check wait for GraphicFor, which is where a bad
    // sharp resource throws.
    if (HasResource(sharpName))
        sharp = TSharpResource{sharpName, FindResource(sharpName)};
    Replace(std::move(graphic), nullptr, std::move(sharp));
}

void TPicture::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace ui
