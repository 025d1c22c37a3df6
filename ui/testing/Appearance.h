#pragma once
// Test support for how things look: forms shown at a device pixel ratio, a dark palette, the
// colours and contrast of a text as the screen shows it, and pictures told from enlarged ones.

#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Colors.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class TControl;
class TCustomForm;
} // namespace ui

namespace ui::testing {

// Shows the form on the off-screen screen of that device pixel ratio (the test main offers 2 and
// 1.5 beside the primary screen's 1), where it was designed to be (its Position becomes
// poDesigned, since centring would take it to the primary screen), and waits until its window is
// exposed there.
void ShowAtRatio(TCustomForm* form, double ratio);

// Makes the application's palette a dark one, light text on dark grey as dark desktop themes
// have it, for the life of the object; the palette before comes back after.
class TDarkPalette {
public:
    TDarkPalette();
    ~TDarkPalette();
    TDarkPalette(const TDarkPalette&) = delete;
    TDarkPalette& operator=(const TDarkPalette&) = delete;
};

// The contrast of two colours as the accessibility guidelines measure it: from 1 (the same) to
// 21 (black and white); 4.5 is the least that they ask of text.
double ContrastRatio(TColor a, TColor b);

// The colours of a text on the screen: the pixels of the control's area on the form that change
// when blank takes the text away are the text's; its colour is the commonest of them, and the
// background the commonest that shows there without it. Blank must change nothing else: a group
// box whose caption goes draws its frame where the caption was, so its text is better taken away
// by giving its font the background's colour.
struct TTextColours {
    TColor Text = clNone;
    TColor Background = clNone;
    int Pixels = 0; // how many pixels the text covers
};
TTextColours TextColours(TCustomForm* form, TControl* control, const std::function<void()>& blank);

// A text on a form: its name for the report, the control that shows it, and how to take it away.
struct TShownText {
    std::string Name;
    TControl* Control;
    std::function<void()> Blank;
};
struct TTextContrast {
    std::string Name;
    TTextColours Colours;
    double Contrast = 0;
};
// Ways to take a text away: the caption (or text) emptied; the font given the control's colour.
std::function<void()> EmptyCaption(TControl* control);
std::function<void()> FontInBackground(TControl* control);

// Measures the texts one after the other, each taken away once measured.
std::vector<TTextContrast> MeasureTexts(TCustomForm* form, const std::vector<TShownText>& texts);

// The pixels of the picture inside the rectangle (device pixels), as a picture of ratio 1.
std::unique_ptr<TBitmap> Crop(const TBitmap& picture, const TRect& pixels);
// Writes the picture to looks/NAME.png under the current folder (the test's own in the build
// tree), for a person to look at; returns the path.
std::string SaveLook(const TBitmap& picture, const std::string& name);

// The picture with each pixel made a square of n x n: what a picture drawn at ratio 1 becomes
// on a screen at ratio n when it is merely enlarged.
std::unique_ptr<TBitmap> Enlarged(const TBitmap& picture, int n);
// A picture made at ratio 2 and the same made at ratio 1 enlarged to its size, both saved as looks
// (NAME-ratio2, NAME-ratio1-enlarged) for a person to compare.
struct TSharpAndEnlarged {
    std::unique_ptr<TBitmap> Sharp;
    std::unique_ptr<TBitmap> Enlarged;
};
TSharpAndEnlarged AtRatio2AndEnlarged(const std::string& name,
                                      const std::function<std::unique_ptr<TBitmap>(double ratio)>& picture);
// Whether some square of 2 x 2 pixels at even coordinates holds two colours: a detail one device
// pixel fine, which an enlarged picture never has.
bool HasFinerDetailThanDoubled(const TBitmap& picture);

} // namespace ui::testing
