/*
 * Lays card options out in a grid and writes that grid as the text of a stored form. LayOutOptions
 * turns a number of components into cells and a client size; StoredForm writes the form's own
 * properties and menu, then one panel and one board per cell. The helpers write nested blocks to a
 * shared stream, so the order of the calls is the order of the text.
 */
#include "bench/scaling/FormGenerator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bench {

using namespace optionplaces;

// The stored form takes exactly the first two entries by index, while the bare window adds the
// whole list; a third entry would make the two differ.
const std::vector<std::string> SelectorItems{"0 to 5 Volts", "0 to 10 Volts"};

std::string OptionCaption(int number) {
    return "Option " + std::to_string(number);
}

// The ampersand makes the number's first digit the menu accelerator.
std::string OptionTitle(int number) {
    return "Option &" + std::to_string(number);
}

TFormLayout LayOutOptions(int64_t components) {
    // At least one option, so that columns is never 0 in the divisions below; otherwise a
    // remainder is dropped, and 25 components give 2 options.
    const int options = static_cast<int>(std::max<int64_t>(1, components / ComponentsPerOption));
    // As many columns as make the grid about 16 wide to 10 high.
    const int columns = static_cast<int>(std::ceil(std::sqrt(options * 1.6 * CellHeight / CellWidth)));
    // Rounds up, so a part-filled last row still counts. For 100 components, 10 options: the root
    // of 8 rounds up to 3 columns, and 12 / 3 gives 4 rows, a client of 600 by 400.
    const int rows = (options + columns - 1) / columns;
    TFormLayout layout;
    for (int i = 0; i < options; ++i)
        layout.Options.push_back({i + 1, (i % columns) * CellWidth, (i / columns) * CellHeight});
    layout.ClientWidth = columns * CellWidth;
    layout.ClientHeight = rows * CellHeight;
    return layout;
}

namespace {

// Panels and boards pass their cell's corner as the offset; parts inside them pass zeros, being
// placed relative to their parent.
void Bounds(std::ostream& out, const TPlace& p, int left, int top, const char* indent) {
    out << indent << "Left = " << left + p.Left << "\n"
        << indent << "Top = " << top + p.Top << "\n"
        << indent << "Width = " << p.Width << "\n"
        << indent << "Height = " << p.Height << "\n";
}

void Label(std::ostream& out, const std::string& name, const TPlace& p, const std::string& caption) {
    out << "        " << name << ": TLabel {\n";
    Bounds(out, p, 0, 0, "            ");
    // The caption goes between the quotes unescaped, so it must hold no quote itself.
    out << "            Caption = \"" << caption << "\"\n        }\n";
}

void Jumper(std::ostream& out, const std::string& name, const TPlace& p, bool closed) {
    out << "        " << name << ": TTwoJumper {\n";
    Bounds(out, p, 0, 0, "            ");
    // An open jumper gets no Closed line at all.
    if (closed)
        out << "            Closed = True\n";
    out << "            OnClick = JumperClick\n        }\n";
}

// The panel first, so that the highlight after it refers back to it, as stored forms do.
void Option(std::ostream& out, const TOptionCell& cell) {
    // The number ends each component's name, which keeps names distinct across options and lets
    // the references below find their own option's parts.
    const std::string n = std::to_string(cell.Number);
    out << "    Panel" << n << ": TRadioPanel {\n";
    Bounds(out, Panel, cell.Left, cell.Top, "        ");
    out << "        Visible = True\n"
        << "        Lines = (\"What option " << n << " sets.\")\n"
        << "        OnEnter = PanelEnter\n";
    Label(out, "Title" + n, Title, OptionCaption(cell.Number));
    Label(out, "Low" + n, Low, "5V");
    Label(out, "High" + n, High, "10V");
    Jumper(out, "JumperA" + n, JumperA, true);
    Jumper(out, "JumperB" + n, JumperB, false);
    out << "        Three" << n << ": TThreeJumper {\n";
    Bounds(out, Three, 0, 0, "            ");
    out << "            JumperState = jsLeft\n        }\n";
    out << "        Selector" << n << ": TComboBox {\n";
    Bounds(out, Selector, 0, 0, "            ");
    out << "            Style = csDropDownList\n"
        << "            Items = (\"" << SelectorItems[0] << "\", \"" << SelectorItems[1] << "\")\n"
        << "            ItemIndex = 0\n"
        << "            OnChange = SelectorChange\n        }\n";
    // Ends the panel here, making the board its sibling: both are placed in the form's client
    // area.
    out << "    }\n";
    out << "    Board" << n << ": TBoardImage {\n";
    Bounds(out, Board, cell.Left, cell.Top, "        ");
    out << "        AutoSize = False\n"
        << "        CenterOnForm = False\n"
        << "        First = Highlight" << n << "\n"
        << "        Menu = MainMenu1\n";
    out << "        Highlight" << n << ": TBoardHighlight {\n";
    Bounds(out, Highlight, 0, 0, "            ");
    out << "            RadioPanel = Panel" << n << "\n"
        << "            Title = \"" << OptionTitle(cell.Number) << "\"\n        }\n";
    // With the board and its highlight, the panel and its seven parts make up the ten of
    // ComponentsPerOption; a part added here must be counted there.
    out << "    }\n";
}

} // namespace

// The form and its menu come on top of the components asked for. Menu names MainMenu1 before its
// block appears, another forward reference.
std::string StoredForm(const TFormLayout& layout) {
    std::ostringstream out;
    out << "OptionsForm: TOptionsForm {\n"
        << "    Caption = \"Options\"\n"
        << "    ClientWidth = " << layout.ClientWidth << "\n"
        << "    ClientHeight = " << layout.ClientHeight << "\n"
        << "    Color = clWhite\n"
        << "    WindowState = wsMaximized\n"
        << "    Menu = MainMenu1\n"
        << "    MainMenu1: TMainMenu {\n"
        << "        FileItem: TMenuItem {\n"
        << "            Caption = \"&File\"\n"
        << "        }\n"
        << "    }\n";
    for (const TOptionCell& cell : layout.Options)
        Option(out, cell);
    out << "}\n";
    return out.str();
}

} // namespace bench
