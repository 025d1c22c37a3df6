#pragma once
// Stored forms of any number of components for the scaling benchmarks: a grid of card
// options, each ten components as the card's forms have them (a board with a highlight that
// refers to the option's panel, the panel with three labels, two two-pin jumpers, a three-pin
// jumper and a selector), with references, and handlers bound by name. The bare Qt program
// builds the same widgets at the same places from the same layout.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct TPlace {
    int Left, Top, Width, Height;
};

// Where the parts of an option lie: the board and the panel in the option's cell, the rest
// in the board or the panel.
namespace optionplaces {
constexpr int CellWidth = 200, CellHeight = 100;
constexpr TPlace Board{0, 0, 40, 40}, Highlight{4, 4, 32, 32}, Panel{44, 0, 150, 92};
constexpr TPlace Title{4, 4, 140, 13}, Low{4, 26, 24, 13}, High{110, 26, 30, 13};
constexpr TPlace JumperA{30, 24, 34, 17}, JumperB{70, 24, 34, 17}, Three{4, 48, 51, 17};
constexpr TPlace Selector{60, 46, 84, 21};
constexpr int ComponentsPerOption = 10;
} // namespace optionplaces

struct TOptionCell {
    int Number; // from 1, in the names and captions
    int Left, Top;
};

struct TFormLayout {
    std::vector<TOptionCell> Options;
    int ClientWidth = 0, ClientHeight = 0;
};

// Options enough for that many components (a multiple of ten), in a grid about as wide as a
// screen's proportions make it.
TFormLayout LayOutOptions(int64_t components);
// The stored form of the layout, of the class TOptionsForm, with its main menu.
std::string StoredForm(const TFormLayout& layout);

// What the option of that number says.
std::string OptionCaption(int number);
std::string OptionTitle(int number); // with its accelerator, the highlight's
extern const std::vector<std::string> SelectorItems;

} // namespace bench
