/*
 * Maps a highlight type to its fixed drawing values; callers get a pointer into one static table.
 */
#include "SetupCtrls/BoardView/HighlightType.h"

#include <array>
#include <cstddef>

namespace setupctrls {

const THighlightLook* LookOf(THighlightType type) {
    static const std::array<THighlightLook, 3> looks{{
        {0xFF0000, 0.25f, 1.0f, 0.5f}, // htOptions: blue
        {0x00FFFF, 0.5f, 1.0f, 0.75f}, // htSettings: yellow
        {0x0000FF, 0.5f, 1.0f, 0.75f}, // htCalibration: red
    }};
    // A negative value turns huge here, so it too gives nullptr.
    const auto index = static_cast<std::size_t>(type);
    return index < looks.size() ? &looks[index] : nullptr;
}

} // namespace setupctrls
