#pragma once
// What the first bytes of a picture file tell before any decoder sees it: the size its header
// claims (PNG, BMP, JPEG), so that a picture too large is refused before the imaging component
// takes memory for it (its decoders read the whole picture as they open it); and whether JPEG
// data reaches its end, since the component's JPEG decoder fills a picture cut short with grey
// rather than failing. Internal to the backend.

#include "ui/base/Types.h"

#include <optional>
#include <span>

namespace ui::win32 {

// The width and height the header claims, where the format is one of those and its header is
// there.
std::optional<TPoint> ClaimedSize(std::span<const unsigned char> data);

// Whether JPEG data (from its start-of-image marker) has its segments whole and ends with the
// end-of-image marker.
bool IsWholeJpeg(std::span<const unsigned char> data);

} // namespace ui::win32
