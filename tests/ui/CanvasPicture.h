#pragma once
// What the canvas tests draw on and compare: a bitmap filled with the background, and pictures
// as rows of characters: '.' background, 'P' pen, 'B' brush, '?' anything else.

#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Colors.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace canvastest {

constexpr ui::TColor Background = ui::clWhite, PenColor = ui::clRed, BrushColor = ui::clBlue;

using Picture = std::vector<std::string>;

// The character that stands for the colour in a picture.
char Letter(ui::TColor color);

// A bitmap of the logical size at the ratio, filled with the background, on which draw has drawn
// with the pen and brush colours.
std::unique_ptr<ui::TBitmap> DrawAt(double ratio, int width, int height,
                                    const std::function<void(ui::TCanvas&)>& draw);

// The bitmap's device pixels as a picture.
Picture Rows(const ui::TBitmap& bitmap);

} // namespace canvastest
