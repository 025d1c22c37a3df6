/*
 * Supplies the name tables that the Enum and Set builders of TPublish fetch through
 * TEnumNames<E>::Names(). The setter's type picks the table, so bsNone and bsSingle can stand in
 * two of them without a clash. The primary template is only declared, so publishing an enumeration
 * without a table does not compile.
 */
#pragma once
// The names under which stored forms write the layer's enumeration values.

#include "ui/core/Control.h"
#include "ui/core/Form.h"
#include "ui/forms/ClassRegistry.h"
#include "ui/graphics/GraphicsObjects.h"

namespace ui {

// The vector is a local static, built on the first call and shared afterwards.
#define UI_ENUM_NAMES(Type, ...)                                                                             \
    template <> struct TEnumNames<Type> {                                                                    \
        static const std::vector<std::string>& Names() {                                                     \
            static const std::vector<std::string> names{__VA_ARGS__};                                        \
            return names;                                                                                    \
        }                                                                                                    \
    }

// The order must follow the enumerators: Enum casts the int from reading::EnumValue straight to
// the type, so alLeft, at index 3, has to be the enumerator of value 3.
UI_ENUM_NAMES(TAlign, "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient");
UI_ENUM_NAMES(TAnchorKind, "akLeft", "akTop", "akRight", "akBottom");
UI_ENUM_NAMES(TBorderStyle, "bsNone", "bsSingle");
UI_ENUM_NAMES(TBevelCut, "bvNone", "bvLowered", "bvRaised");
UI_ENUM_NAMES(TAlignment, "taLeftJustify", "taRightJustify", "taCenter");
UI_ENUM_NAMES(TTextLayout, "tlTop", "tlCenter", "tlBottom");
UI_ENUM_NAMES(TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut");
UI_ENUM_NAMES(TWindowState, "wsNormal", "wsMinimized", "wsMaximized");
UI_ENUM_NAMES(TPosition, "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
              "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter");
UI_ENUM_NAMES(TFormBorderStyle, "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
              "bsSizeToolWin");
UI_ENUM_NAMES(TFormStyle, "fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop");

} // namespace ui
