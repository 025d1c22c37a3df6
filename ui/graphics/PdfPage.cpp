/*
 * Opens its page through the graphics backend, which must already be installed.
 */
#include "ui/graphics/PdfPage.h"

namespace ui {

TPdfPage::TPdfPage(const std::string& path) : TPage(GraphicsBackend().NewPdfPage(path)) {}

} // namespace ui
