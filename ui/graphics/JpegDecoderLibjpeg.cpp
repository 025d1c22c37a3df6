#include "ui/graphics/JpegDecoder.h"

#include "ui/base/Exception.h"
#include "ui/graphics/JPEGImage.h"

#include <memory>
#include <new>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace ui {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back
// into Decode with the message kept, and Decode turns it into an exception outside the
// C frames.
struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->Message);
    std::longjmp(err->Jump, 1);
}

// Warnings (such as premature end of data) count as errors: a truncated file must not
// show as a half-grey picture.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0)
        ErrorExit(info);
}

// Ends a decoding that libjpeg has no objection to, with a message of our own.
template <class... Args>
bool Refuse(jpeg_decompress_struct& info, ErrorManager& err, const char* format, Args... args) {
    std::snprintf(err.Message, sizeof err.Message, format, args...);
    jpeg_destroy_decompress(&info);
    return false;
}

// Whether memory holds the pixels; no exception goes through the frames that Decode shares with
// libjpeg.
bool Allocate(TPixelBuffer& image, unsigned width, unsigned height) {
    try {
        image = TPixelBuffer(static_cast<int>(width), static_cast<int>(height));
        return !image.IsNull();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Decodes into image; returns false with err.Message set on failure. Holds no C++
// objects with destructors between setjmp and longjmp. The size comes from the header and
// is checked before anything is allocated for the pixels: a header may claim any size.
bool Decode(const unsigned char* data, unsigned long size, TPixelBuffer& image, ErrorManager& err) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&err.Base);
    err.Base.error_exit = ErrorExit;
    err.Base.emit_message = EmitMessage;
    if (setjmp(err.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&info);
    const unsigned width = info.output_width, height = info.output_height;
    constexpr unsigned maxSide = TJPEGImage::MaxSide;
    if (width > maxSide || height > maxSide)
        return Refuse(info, err, "picture of %u x %u pixels is larger than %d x %d", width, height,
                      TJPEGImage::MaxSide, TJPEGImage::MaxSide);
    if (!Allocate(image, width, height))
        return Refuse(info, err, "not enough memory for a picture of %u x %u pixels", width, height);
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.Row(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

TPixelBuffer DecodeJpeg(std::span<const unsigned char> data) {
    auto err = std::make_unique<ErrorManager>();
    TPixelBuffer decoded;
    if (!Decode(data.data(), static_cast<unsigned long>(data.size()), decoded, *err))
        throw EInvalidGraphic(std::string("JPEG error: ") + err->Message);
    return decoded;
}

} // namespace ui
