/*
 * Turns the bytes of a picture file into a buffer of opaque 32-bit pixels, and such a buffer into
 * the bytes of a PNG file, by way of Windows Imaging Component objects. Both directions get their
 * Factory first, and their HRESULTs go through Check, so a failed step throws before the next one
 * can use an object that was not made. Decoding turns away empty, oversized or incomplete data
 * before it makes a component object, then hands the first frame to CopyConverted. Encoding writes
 * to a stream in memory and copies the finished bytes out of it.
 */
#include "ui/win32/ImagingCodec.h"

#include "ui/base/Exception.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/win32/ComApartment.h"
#include "ui/win32/PictureHeader.h"

#include <new>

#include <wincodec.h>
#include <wrl/client.h>

namespace ui::win32 {

namespace {

using Microsoft::WRL::ComPtr;

const char* const NotValid = "Bitmap image is not valid";

// Throws the exception of the kind E, with what, when a call of the component failed.
template <class E> void Check(HRESULT result, const char* what) {
    // FAILED is true for negative codes only: a success code other than S_OK, such as S_FALSE,
    // passes.
    if (FAILED(result))
        throw E(what);
}

// COM must be ready on the calling thread before CoCreateInstance, or the call fails. A failure
// here is a plain Exception, not EInvalidGraphic, since the picture is not at fault.
ComPtr<IWICImagingFactory> Factory() {
    ComApartment::EnsureOnThisThread();
    ComPtr<IWICImagingFactory> factory;
    Check<Exception>(
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)),
        "The Windows Imaging Component is not available");
    return factory;
}

// One side beyond the limit is enough, whatever the other. A size of zero passes here;
// CopyConverted refuses it later.
void RefuseTooLarge(UINT width, UINT height) {
    if (width > MaxPictureSide || height > MaxPictureSide)
        throw EInvalidGraphic(PictureTooLarge(static_cast<int>(width), static_cast<int>(height)));
}

// The frame's pixels converted to 32-bit BGR, into a buffer of its size.
TPixelBuffer CopyConverted(IWICImagingFactory& factory, IWICBitmapFrameDecode& frame) {
    // The frame's own size is checked again, as the header may have claimed none; this comes
    // before the buffer is allocated.
    UINT width = 0, height = 0;
    Check<EInvalidGraphic>(frame.GetSize(&width, &height), NotValid);
    RefuseTooLarge(width, height);
    if (width == 0 || height == 0)
        throw EInvalidGraphic(NotValid);
    ComPtr<IWICFormatConverter> converter;
    Check<EInvalidGraphic>(factory.CreateFormatConverter(&converter), NotValid);
    // The target format has no palette, so no dithering and no palette are given.
    Check<EInvalidGraphic>(converter->Initialize(&frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                                 nullptr, 0, WICBitmapPaletteTypeCustom),
                           NotValid);
    TPixelBuffer pixels;
    // Running out of memory is reported as a fault of this picture, so a caller handles it like
    // other pictures that cannot be shown.
    try {
        pixels = TPixelBuffer(static_cast<int>(width), static_cast<int>(height));
    } catch (const std::bad_alloc&) {
        throw EInvalidGraphic("not enough memory for a picture of " + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels");
    }
    // The component writes its rows at the buffer's own stride; the null rectangle means the whole
    // frame.
    const auto stride = static_cast<UINT>(pixels.Stride());
    Check<EInvalidGraphic>(converter->CopyPixels(nullptr, stride, stride * height, pixels.Bits()), NotValid);
    // The fourth byte of 32-bit BGR is undefined; the layer's pixels are opaque.
    for (int y = 0; y < pixels.Height(); ++y)
        for (uint32_t& p : std::span(pixels.Pixels(y), width))
            p |= 0xFF000000u;
    return pixels;
}

} // namespace

TPixelBuffer DecodeWithImaging(std::span<const unsigned char> data) {
    // The size claimed in the header is tested before any decoding, so an oversized picture is
    // refused early, by its size. Data without a claimed size goes on.
    if (const auto size = ClaimedSize(data))
        RefuseTooLarge(static_cast<UINT>(size->X), static_cast<UINT>(size->Y));
    // The empty test must stand before data[0] is read. The length has to fit the DWORD that the
    // stream takes, and data starting with 0xFF, as a JPEG does, must be complete.
    if (data.empty() || data.size() > UINT32_MAX || (data[0] == 0xFF && !IsWholeJpeg(data)))
        throw EInvalidGraphic(NotValid);
    const ComPtr<IWICImagingFactory> factory = Factory();
    // The stream reads the caller's memory without copying it, so the bytes must last until this
    // function returns; the pixels returned are a copy of their own.
    ComPtr<IWICStream> stream;
    Check<EInvalidGraphic>(factory->CreateStream(&stream), NotValid);
    // The stream only reads the bytes, though the call takes them as writable.
    Check<EInvalidGraphic>(
        stream->InitializeFromMemory(const_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size())),
        NotValid);
    ComPtr<IWICBitmapDecoder> decoder;
    Check<EInvalidGraphic>(
        factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder),
        NotValid);
    ComPtr<IWICBitmapFrameDecode> frame;
    Check<EInvalidGraphic>(decoder->GetFrame(0, &frame), NotValid);
    return CopyConverted(*factory.Get(), *frame.Get());
}

std::vector<unsigned char> EncodePng(const TPixelBuffer& pixels, double dpi) {
    const char* const failed = "Cannot encode the bitmap as PNG";
    const ComPtr<IWICImagingFactory> factory = Factory();
    ComPtr<IStream> memory;
    // TRUE makes the stream free its memory block with its last reference.
    Check<Exception>(CreateStreamOnHGlobal(nullptr, TRUE, &memory), failed);
    ComPtr<IWICBitmapEncoder> encoder;
    Check<Exception>(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder), failed);
    Check<Exception>(encoder->Initialize(memory.Get(), WICBitmapEncoderNoCache), failed);
    // The component requires this order: the encoder is initialized before a frame is made, and
    // the frame before its size, resolution and format are set, all ahead of the first row.
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    Check<Exception>(encoder->CreateNewFrame(&frame, &options), failed);
    Check<Exception>(frame->Initialize(options.Get()), failed);
    const auto width = static_cast<UINT>(pixels.Width()), height = static_cast<UINT>(pixels.Height());
    Check<Exception>(frame->SetSize(width, height), failed);
    Check<Exception>(frame->SetResolution(dpi, dpi), failed);
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    Check<Exception>(frame->SetPixelFormat(&format), failed);
    // The encoder may offer another format than asked for; the pixels are in this one only.
    if (format != GUID_WICPixelFormat32bppBGR)
        throw Exception(failed);
    // Every row as it is in the buffer, which need not be packed (a view's stride).
    for (UINT y = 0; y < height; ++y)
        Check<Exception>(frame->WritePixels(1, static_cast<UINT>(pixels.Stride()), width * 4,
                                            const_cast<BYTE*>(pixels.Row(static_cast<int>(y)))),
                         failed);
    // The frame is committed before the encoder; the file is complete only after both.
    Check<Exception>(frame->Commit(), failed);
    Check<Exception>(encoder->Commit(), failed);
    // STATFLAG_NONAME leaves out the name, which the caller would otherwise have to free.
    STATSTG status = {};
    Check<Exception>(memory->Stat(&status, STATFLAG_NONAME), failed);
    std::vector<unsigned char> bytes(static_cast<size_t>(status.cbSize.QuadPart));
    // Writing has moved the stream's position, so it goes back to the start before the bytes are
    // read.
    Check<Exception>(memory->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), failed);
    ULONG read = 0;
    Check<Exception>(memory->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), failed);
    bytes.resize(read);
    return bytes;
}

} // namespace ui::win32
