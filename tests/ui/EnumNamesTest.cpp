// The names under which stored forms write the layer's enumerations: each list holds, at the
// place of every value, that value's own name, and nothing more.

#include "ui/controls/EnumNames.h"
#include "Enumerators.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// The names are looked up by each value's own number, not by its place in the test's listing, so
// the order in which a test lists the values does not matter. It follows that an enumeration's
// values must run from 0 without gaps.
template <class E> void ExpectNamedAsSpelled(const TEnumerators<E>& enumerators) {
    const std::vector<std::string>& names = TEnumNames<E>::Names();
    // An ASSERT, since the loop below indexes names and must not start on a list that is too
    // short. It leaves only this helper, so the other enumerations of the test are still checked.
    ASSERT_EQ(names.size(), enumerators.Values.size()) << enumerators.Type;
    for (size_t i = 0; i < enumerators.Values.size(); ++i)
        EXPECT_EQ(names[static_cast<size_t>(enumerators.Values[i])], enumerators.Spelled[i])
            << enumerators.Type;
}

TEST(EnumNamesTest, TheCoresEnumerationsAreNamedAsTheirValuesAreSpelled) {
    ExpectNamedAsSpelled(ENUMERATORS(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient));
    ExpectNamedAsSpelled(ENUMERATORS(TAnchorKind, akLeft, akTop, akRight, akBottom));
    ExpectNamedAsSpelled(ENUMERATORS(TBorderStyle, bsNone, bsSingle));
    ExpectNamedAsSpelled(ENUMERATORS(TBevelCut, bvNone, bvLowered, bvRaised));
    ExpectNamedAsSpelled(ENUMERATORS(TAlignment, taLeftJustify, taRightJustify, taCenter));
    ExpectNamedAsSpelled(ENUMERATORS(TTextLayout, tlTop, tlCenter, tlBottom));
    ExpectNamedAsSpelled(ENUMERATORS(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut));
    ExpectNamedAsSpelled(ENUMERATORS(TWindowState, wsNormal, wsMinimized, wsMaximized));
    ExpectNamedAsSpelled(ENUMERATORS(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
                                     poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter));
    // bsNone and bsSingle are spelled in TBorderStyle as well, so the type given first decides
    // which list is checked.
    ExpectNamedAsSpelled(
        ENUMERATORS(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin));
    ExpectNamedAsSpelled(ENUMERATORS(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop));
}

// As above, a value added to an enumeration and its name list must be added here too, or the
// counts differ.
TEST(EnumNamesTest, TheStandardControlsEnumerationsAreNamedAsTheirValuesAreSpelled) {
    ExpectNamedAsSpelled(ENUMERATORS(TComboBoxStyle, csDropDown, csDropDownList));
    ExpectNamedAsSpelled(ENUMERATORS(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth));
    ExpectNamedAsSpelled(ENUMERATORS(TTrackBarOrientation, trHorizontal, trVertical));
    ExpectNamedAsSpelled(ENUMERATORS(TTickMark, tmBottomRight, tmTopLeft, tmBoth));
}

} // namespace
