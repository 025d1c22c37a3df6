// Decodes any bytes as a JPEG picture: what decodes has a size within the limit and draws;
// what does not throws EInvalidGraphic.

#include "ui/base/Exception.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/JPEGImage.h"
#include "ui/start/Start.h"

#include <cstdlib>

// Drawing goes through the platform's graphics, which the start of the layer installs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Start(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ui::TJPEGImage jpeg;
    try {
        jpeg.LoadFromBytes({data, size});
    } catch (const ui::EInvalidGraphic&) {
        return 0;
    }
    if (jpeg.Width() > ui::TJPEGImage::MaxSide || jpeg.Height() > ui::TJPEGImage::MaxSide)
        std::abort();
    ui::TBitmap bitmap;
    bitmap.SetSize(16, 16);
    bitmap.Canvas()->StretchDraw(ui::Rect(0, 0, 16, 16), jpeg);
    return 0;
}
