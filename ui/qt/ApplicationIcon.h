#pragma once
// The icon of every window of a program, drawn from an SVG picture at the sizes that window
// systems ask for. Internal to the layer.

#include <QIcon>
#include <span>

namespace ui::qt {

// The picture as an icon; throws EInvalidGraphic when the data is not a picture in SVG.
QIcon IconFromSvg(std::span<const unsigned char> svg);

} // namespace ui::qt
