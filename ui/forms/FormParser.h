#pragma once
// Parses the text of a stored form into a tree of object definitions.
//
//   # a comment
//   MainForm: TMainForm {
//       Caption = "Setup"            strings in double quotes, with \" \\ \n escapes
//       Left = 317                   numbers: decimal, $hex, negative, 1.5
//       Font.Height = -11            properties of a property's object
//       Anchors = [akLeft, akTop]    sets
//       Lines = ("one", "two")       lists of strings
//       Picture = file "board.jpg"   files compiled into the program
//       Menu = MainMenu1             names: values, components, handlers
//       BoardImage1: TBoardImage { ... }   nested components, in creation order
//   }

#include "ui/forms/FormValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct TPropertyDefinition {
    std::string Path; // "Font.Height"
    TFormValue Value;
    int Line = 0;
};

struct TObjectDefinition {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TPropertyDefinition> Properties;
    std::vector<TObjectDefinition> Children;
};

// Far deeper than any real form; a deeper one is refused rather than taken down to the end
// of the stack.
constexpr int MaxFormNesting = 100;

// Throws EReadError naming the file, the line and the fault.
TObjectDefinition ParseForm(std::string_view text, const std::string& fileName);

} // namespace ui
