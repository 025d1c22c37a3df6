/*
 * Picks the page class for a file from the extension of its path, falling back to the caller's
 * format.
 */
#include "ui/graphics/PageFile.h"

#include "ui/graphics/PdfPage.h"
#include "ui/graphics/PngPage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ui {

namespace {

// "Plan.PNG" gives pfPng; "plan" and "plan.txt" give the fallback.
TPageFormat FormatOf(const std::string& path, TPageFormat otherwise) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 may be as plain char.
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png")
        return TPageFormat::pfPng;
    if (extension == ".pdf")
        return TPageFormat::pfPdf;
    return otherwise;
}

} // namespace

std::unique_ptr<TPage> NewPageFile(const std::string& path, TPageFormat otherwise) {
    if (FormatOf(path, otherwise) == TPageFormat::pfPng)
        return std::make_unique<TPngPage>(path);
    return std::make_unique<TPdfPage>(path);
}

} // namespace ui
