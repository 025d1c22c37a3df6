#pragma once
// Lets a benchmark probe see when a window is first put on screen, without Qt above the layer.

#include <functional>
#include <string>

namespace ui::testing {

// Calls then once, at the first paint of any part of the window captioned caption, whenever
// that window comes to exist.
void WhenWindowFirstPainted(const std::string& caption, std::function<void()> then);

} // namespace ui::testing
