#pragma once
// A page of the jumper sheet as a PNG picture of the whole sheet of paper, A4 or Letter as the
// user's locale measures paper, at 300 dpi on white: painted into pixels in memory, written by
// Finish. Internal to the backend.

#include "ui/graphics/GraphicsBackend.h"
#include <memory>
#include <string>

namespace ui::win32 {

class GraphicsService;

// Throws Exception when the folder cannot take the file, or memory the sheet. (The page's class is
// its source file's own: windows.h, which it needs, names TextOut as a macro.)
std::unique_ptr<TPageSurface> NewPngPageSurface(GraphicsService& graphics, const std::string& path);

} // namespace ui::win32
