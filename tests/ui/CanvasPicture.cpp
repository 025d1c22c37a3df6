/*
 * Clears a bitmap to the background, hands its canvas to a drawing callback with the test pen and
 * brush set, and turns the resulting device pixels into letters.
 */
#include "CanvasPicture.h"

#include "ui/testing/UiTest.h"

namespace canvastest {

char Letter(ui::TColor color) {
    return color == Background ? '.' : color == PenColor ? 'P' : color == BrushColor ? 'B' : '?';
}

std::unique_ptr<ui::TBitmap> DrawAt(double ratio, int width, int height,
                                    const std::function<void(ui::TCanvas&)>& draw) {
    auto bitmap = std::make_unique<ui::TBitmap>();
    bitmap->SetPixelRatio(ratio);
    bitmap->SetSize(width, height);
    ui::TCanvas& canvas = *bitmap->Canvas();
    // The background is itself painted with the brush, so the brush can take its test colour only
    // after this fill.
    canvas.Brush()->SetColor(Background);
    canvas.FillRect(ui::Rect(0, 0, width, height));
    canvas.Pen()->SetColor(PenColor);
    canvas.Brush()->SetColor(BrushColor);
    draw(canvas);
    return bitmap;
}

Picture Rows(const ui::TBitmap& bitmap) {
    Picture rows;
    for (int y = 0; y < bitmap.PixelHeight(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.PixelWidth(); ++x)
            row += Letter(ui::testing::PixelAt(bitmap, x, y));
        rows.push_back(row);
    }
    return rows;
}

} // namespace canvastest
