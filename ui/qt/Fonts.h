#pragma once
// The faces of the fonts that the programs' forms name. The forms were drawn with "MS Sans
// Serif", "Tahoma" and "Verdana", which a Linux desktop does not have; what fontconfig puts in
// their place is wider, and cuts texts that fit their controls as drawn. Faces with the same
// metrics stand in: those that Debian's fonts-wine installs in a folder of its own, which
// fontconfig does not search, and DejaVu Sans for "Verdana", whose proportions it shares.

namespace ui::qt {

// Makes the faces known to the application and sets the substitutions; once Qt has started.
// A face that is not installed is left out, and its name falls back on fontconfig's choice.
void RegisterFormFonts();

// "MS Sans Serif" has bitmaps only, and Qt loses every glyph of such a face that it draws scaled
// (on a screen whose device pixel ratio is not 1) unless FreeType's glyph cache is off. The cache
// spares only some measuring of text, so it is turned off where a screen has another ratio: at
// the start, before any text is drawn, or when such a screen is added, for the faces that come
// into use after that.
void DropGlyphCacheOnScaledScreens();

} // namespace ui::qt
