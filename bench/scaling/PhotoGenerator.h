#pragma once
// Photographs for the scaling benchmarks: JPEG files of any size with the look of a photograph
// to the decoder (smooth shading with fine grain), the same for the same size.

#include <cstdint>
#include <string>

namespace bench {

// A square photograph of about that many pixels.
struct TPhotoSize {
    int Width = 0, Height = 0;
};
TPhotoSize PhotoOfPixels(int64_t pixels);

// Writes the photograph to the file; throws when it cannot.
void WritePhotograph(const std::string& path, TPhotoSize size);

} // namespace bench
