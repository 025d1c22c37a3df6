#pragma once
// How a windowed control places its children: those aligned to an edge or the client area
// first, then the others as their anchors ask.

#include "ui/base/Types.h"

#include <vector>

namespace ui {

class TControl;

// Places the children within a client area of the given rectangle: the visible ones aligned to
// the top, bottom, left and right edges, in that order, each taking its strip from what is left,
// then the client-aligned ones over the rest; the unaligned ones follow their anchors. Each child
// then hears that its parent was resized.
void AlignChildren(const std::vector<TControl*>& children, const TRect& client);

} // namespace ui
