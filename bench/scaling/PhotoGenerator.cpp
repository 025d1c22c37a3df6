/*
 * Makes a synthetic RGB picture of a given size and encodes it as a JPEG file, one row at a time,
 * so that memory holds a single row and not the whole picture. TShading computes each row from
 * wave tables built once and from a running grain generator. Its rows must be asked for once each,
 * from the top down, for the same size to give the same picture.
 */
#include "bench/scaling/PhotoGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

constexpr int Quality = 90;

struct TFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Waves across and down for each channel, so that neighbouring pixels differ a little, as in
// a photograph; the grain keeps the encoder from finding flat blocks.
class TShading {
public:
    // Both tables hold three values per column or row, interleaved by channel as the encoder
    // expects its samples: x = 2, c = 1 is entry 7.
    explicit TShading(TPhotoSize size) : FAcross(3 * size.Width), FDown(3 * size.Height) {
        for (int x = 0; x < size.Width; ++x)
            for (int c = 0; c < 3; ++c)
                FAcross[3 * x + c] = 60 * std::sin(x / (23.0 + 11 * c));
        for (int y = 0; y < size.Height; ++y)
            for (int c = 0; c < 3; ++c)
                FDown[3 * y + c] = 60 * std::cos(y / (31.0 + 7 * c));
    }
    void Row(int y, std::vector<unsigned char>& row) {
        for (size_t i = 0; i < row.size(); ++i) {
            FGrain = FGrain * 1103515245u + 12345u;
            const double grain = static_cast<double>((FGrain >> 16) & 15) - 7.5;
            // The sum runs from 128 - 60 - 60 - 7.5 = 0.5 to 255.5, so the clamp only acts at the
            // top; larger waves would need it at both ends.
            const double value = 128 + FAcross[i] + FDown[3 * y + i % 3] + grain;
            row[i] = static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
        }
    }

private:
    std::vector<double> FAcross, FDown;
    uint32_t FGrain = 4820;
};

} // namespace

TPhotoSize PhotoOfPixels(int64_t pixels) {
    // Rounding to a whole side makes the count approximate: 100,000 pixels give side 316, which is
    // 99,856 pixels.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(pixels))));
    return {side, side};
}

void WritePhotograph(const std::string& path, TPhotoSize size) {
    const std::unique_ptr<FILE, TFileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors); // a fault here ends the benchmark, which is what it should do
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(size.Width);
    info.image_height = static_cast<JDIMENSION>(size.Height);
    info.input_components = 3;
    // jpeg_set_defaults chooses its settings from the input colour space, so this comes first.
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    TShading shading(size);
    std::vector<unsigned char> row(3 * static_cast<size_t>(size.Width));
    // jpeg_write_scanlines advances next_scanline, which is both the loop's counter and the row
    // number for the shading.
    while (info.next_scanline < info.image_height) {
        shading.Row(static_cast<int>(info.next_scanline), row);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

} // namespace bench
