#pragma once
// A page saved to a file, in the format that the file's name asks for.

#include "ui/graphics/Page.h"

#include <memory>
#include <string>

namespace ui {

enum class TPageFormat { pfPdf, pfPng };

// A page for path: a PNG picture where its extension is ".png", a PDF page where it is ".pdf"
// (in any case), otherwise the format given; throws Exception when the folder cannot take it.
std::unique_ptr<TPage> NewPageFile(const std::string& path, TPageFormat otherwise = TPageFormat::pfPdf);

} // namespace ui
