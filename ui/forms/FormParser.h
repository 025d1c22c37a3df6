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
//       include "CardSetup.part"     the components of a stored part, made here in its order
//   }
//
// A stored part is a file of component definitions (and includes) without a form around
// them, so that several forms can be made of the same parts.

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
    // Set only on an include among the children: the stored part whose components are made at
    // this place. Such an entry has no name, class, properties or children.
    std::string Part;
};

// Far deeper than any real form; a deeper one is refused rather than taken down to the end
// of the stack.
constexpr int MaxFormNesting = 100;

// Throws EReadError naming the file, the line and the fault.
TObjectDefinition ParseForm(std::string_view text, const std::string& fileName);
// The components and includes of a stored part, in file order; a property outside every
// component is a fault, since a part has no component of its own to take it.
std::vector<TObjectDefinition> ParseFormPart(std::string_view text, const std::string& fileName);

} // namespace ui
