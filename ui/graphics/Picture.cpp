#include "ui/graphics/Picture.h"

#include "ui/base/Exception.h"
#include "ui/base/Resources.h"
#include "ui/graphics/Bitmap.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace ui {

namespace {

struct FileFormat {
    std::string Description;
    TPicture::TGraphicFactory Factory;
};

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

std::string LowerExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::ranges::transform(ext, ext.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

} // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::RegisterFileFormat(const std::string& extension, const std::string& description,
                                  TGraphicFactory factory) {
    Formats()[extension] = {description, std::move(factory)};
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    if (FGraphic)
        FGraphic->OnChange = [this](TObject*) {
            Changed();
        };
    Changed();
}

void TPicture::Assign(const TPicture& other) {
    SetGraphic(other.FGraphic ? other.FGraphic->Clone() : nullptr);
}

void TPicture::LoadNamed(const std::string& name, std::span<const unsigned char> data) {
    const auto it = Formats().find(LowerExtension(name));
    if (it == Formats().end())
        throw EInvalidGraphic("Unknown picture file extension (." + LowerExtension(name) + ") of " + name);
    auto graphic = it->second.Factory();
    try {
        graphic->LoadFromBytes(data);
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic(name + ": " + e.Message());
    }
    SetGraphic(std::move(graphic));
}

void TPicture::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EInvalidGraphic("Cannot open picture file " + path);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    LoadNamed(path, data);
}

void TPicture::LoadFromResource(const std::string& name) {
    LoadNamed(name, FindResource(name));
}

void TPicture::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace ui
