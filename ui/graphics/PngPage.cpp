/*
 * Builds a page on what the graphics backend makes for a path.
 */
#include "ui/graphics/PngPage.h"

namespace ui {

TPngPage::TPngPage(const std::string& path) : TPage(GraphicsBackend().NewPngPage(path)) {}

} // namespace ui
