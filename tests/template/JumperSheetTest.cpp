// The jumper sheet that Settings saves and prints: the options chosen in the popups come out as
// words in the PDF, read back with poppler's pdftotext, whether saved or printed to a file; the
// drawn jumpers come out as their own painting at the page's resolution, read back with
// pdftoppm, or from the PNG picture; a file that cannot be written, or a disk that fills up,
// gives an error box and leaves nothing.

#include "SetupCtrls/Frame/JumperSheet.h"
#include "FileSizeLimit.h"
#include "SetupCtrls/BoardView/PopupForm.h"
#include "template/MainForm.h"
#include "ui/core/Application.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Printer.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;
namespace fs = std::filesystem;
using cardtemplate::TMainForm;

namespace {

// The page's device pixels to a logical one: 300 dpi over 96.
constexpr double PageRatio = 300.0 / 96;
// Where the page's area starts at 300 dpi: after half an inch.
constexpr int Margin = 150;

// A folder of the test's own, removed with everything in it.
struct TTempFolder {
    TTempFolder() {
        std::string pattern = (fs::temp_directory_path() / "jumpersheet-XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    ~TTempFolder() { fs::remove_all(Path); }
    fs::path Path;
};

// The standard output of a command line whose words need no quoting.
std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> block{};
    while (const size_t n = std::fread(block.data(), 1, block.size(), pipe))
        output.append(block.data(), n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// An RGB picture, as pdftoppm writes it (binary PPM) or as a bitmap holds it.
struct TRgbImage {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Rgb;
    const unsigned char* At(int x, int y) const { return &Rgb[3 * (static_cast<size_t>(y) * Width + x)]; }
};

TRgbImage ReadPpm(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    TRgbImage image;
    in >> magic >> image.Width >> image.Height >> maximum;
    in.get();
    image.Rgb.assign(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(image.Rgb.size(), 3 * static_cast<size_t>(image.Width) * image.Height);
    return image;
}

TRgbImage FromBitmap(const TBitmap& bitmap) {
    TRgbImage image{bitmap.PixelWidth(), bitmap.PixelHeight(), {}};
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const uint8_t* bgra = bitmap.ScanLine(y) + 4 * x;
            image.Rgb.insert(image.Rgb.end(), {bgra[2], bgra[1], bgra[0]});
        }
    return image;
}

bool Near(const unsigned char* a, const unsigned char* b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

// The smallest box around the pixels where the two pictures differ, as {left, top, right,
// bottom} with the right and bottom excluded; all zero when they are alike.
TRect Difference(const TRgbImage& a, const TRgbImage& b) {
    TRect box;
    for (int y = 0; y < std::min(a.Height, b.Height); ++y)
        for (int x = 0; x < std::min(a.Width, b.Width); ++x)
            if (!Near(a.At(x, y), b.At(x, y), 40))
                box = UnionRect(box, Bounds(x, y, 1, 1));
    return box;
}

// The share of the expected picture's pixels that the page shows at the place.
double MatchAt(const TRgbImage& page, const TRgbImage& expected, TPoint at) {
    int alike = 0;
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x)
            alike += Near(page.At(at.X + x, at.Y + y), expected.At(x, y), 24);
    return double(alike) / (expected.Width * expected.Height);
}

// The best share within a pixel of the place, which the renderer may round an edge to.
double Match(const TRgbImage& page, const TRgbImage& expected, TPoint at) {
    double best = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            best = std::max(best, MatchAt(page, expected, {at.X + dx, at.Y + dy}));
    return best;
}

class JumperSheetTest : public ::testing::Test {
public:
    // Opens and pins the popup through its menu entry, as a user without a mouse would.
    void Open(const std::string& entry) { uit::TriggerMenu(Form.get(), {"&Settings", entry}); }

protected:
    void SetUp() override {
        Application->SetProgramInfo({"MX-4820 Settings", "9.8.7", "", "", "Setup"});
        Form = std::make_unique<TMainForm>(nullptr);
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->UniHighlight->Prepared(); }));
    }
    void TearDown() override {
        Application->SetMessageBoxFunction(nullptr);
        Application->SetProgramInfo(Saved);
    }
    fs::path Save(const std::string& name) {
        const fs::path path = Folder.Path / name;
        Form->SaveJumperSheet(path.string());
        return path;
    }
    // The page at 300 dpi: a PDF file rendered, a PNG picture decoded.
    TRgbImage Render(const fs::path& page) {
        const fs::path stem = page.parent_path() / page.stem();
        if (page.extension() == ".png")
            RunCommand("convert " + page.string() + " " + stem.string() + ".ppm");
        else
            RunCommand("pdftoppm -r 300 -singlefile " + page.string() + " " + stem.string());
        return ReadPpm(stem.string() + ".ppm");
    }
    // Saves under name and expects one error box that names the file, and nothing of it left.
    void ExpectRefused(const std::string& name, const std::vector<fs::path>& left) {
        uit::TMessageBoxRecorder boxes;
        const fs::path path = Save(name);
        ASSERT_EQ(boxes.Boxes.size(), 1u) << name;
        EXPECT_TRUE(boxes.Boxes[0].Flags & MB_ICONERROR);
        EXPECT_NE(boxes.Boxes[0].Text.find(path.string()), std::string::npos) << boxes.Boxes[0].Text;
        EXPECT_EQ(Left(), left) << name;
        EXPECT_FALSE(fs::exists(path)) << name;
    }
    // What is left in the test's folder.
    std::vector<fs::path> Left() const {
        std::vector<fs::path> left;
        for (const auto& entry : fs::recursive_directory_iterator(Folder.Path))
            left.push_back(entry.path().filename());
        return left;
    }
    // The DAC panel's jumpers as they stand, each painted by its own code at the page's ratio
    // in its place among them.
    TRgbImage PaintedDacJumpers() const {
        const std::array jumpers{Form->DARangeJumperAA, Form->DARangeJumperA5, Form->DARangeJumperBA,
                                 Form->DARangeJumperB5};
        TRect area;
        for (const TTwoJumper* jumper : jumpers)
            area = UnionRect(area, jumper->BoundsRect());
        TBitmap bitmap;
        bitmap.SetPixelRatio(PageRatio);
        bitmap.SetSize(area.Width(), area.Height());
        bitmap.Canvas()->Brush()->SetColor(Form->DACRangePanel->Color());
        bitmap.Canvas()->FillRect(Rect(0, 0, area.Width(), area.Height()));
        for (TTwoJumper* jumper : jumpers)
            jumper->PaintOn(bitmap, jumper->Left() - area.Left, jumper->Top() - area.Top);
        return FromBitmap(bitmap);
    }

    TProgramInfo Saved = Application->ProgramInfo();
    TTempFolder Folder;
    std::unique_ptr<TMainForm> Form;
};

// Each text is found after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (const std::string& part : parts) {
        const size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "\"" << part << "\" after offset " << at << " in:\n" << text;
        at = found + part.size();
    }
}

struct TSheetCase {
    const char* Name;
    std::function<void(TMainForm&, JumperSheetTest&)> Choose;
    std::vector<std::string> Words; // DAC A, DAC B, channel mode, A/D range
};

class JumperSheetWordsTest : public JumperSheetTest, public ::testing::WithParamInterface<TSheetCase> {};

TEST_P(JumperSheetWordsTest, TheSettingsChosenAreTheWordsOnThePage) {
    GetParam().Choose(*Form, *this);
    const fs::path pdf = Save("sheet.pdf");
    const std::string text = RunCommand("pdftotext -layout " + pdf.string() + " -");
    const std::vector<std::string>& w = GetParam().Words;
    ExpectInOrder(text, {"MX-4820 jumper settings", "MX-4820 Settings 9.8.7", "1. DAC Range Selection", w[0],
                         w[1], "2. Single Ended/Differential", w[2], "3. A/D Range Selection", w[3]});
}

INSTANTIATE_TEST_SUITE_P(
    Options, JumperSheetWordsTest,
    ::testing::Values(TSheetCase{"NothingOpenedYet",
                                 [](TMainForm&, JumperSheetTest&) {},
                                 {NotChosenText, NotChosenText, NotChosenText, NotChosenText}},
                      TSheetCase{"EachPopupOpenedOnce",
                                 [](TMainForm&, JumperSheetTest& t) {
                                     for (const char* entry :
                                          {"DAC &Range Selection", "&Single Ended/Differential",
                                           "&A/D Range Selection"})
                                         t.Open(entry);
                                 },
                                 {"DAC A: 0-5V", "DAC B: 0-5V", "8 Channel Differential mode", "±5V"}},
                      TSheetCase{"ChosenInTheSelectors",
                                 [](TMainForm& f, JumperSheetTest& t) {
                                     t.Open("DAC &Range Selection");
                                     uit::ChooseItem(f.DACRangeBoxA, 1);
                                     t.Open("&Single Ended/Differential");
                                     uit::ChooseItem(f.SEDiffBox, 1);
                                     t.Open("&A/D Range Selection");
                                     uit::ChooseItem(f.ADRangeBox, 2);
                                 },
                                 {"DAC A: 0-10V", "DAC B: 0-5V", "16 Channel Single Ended mode", "0-10V"}},
                      TSheetCase{"ChosenWithTheJumpers",
                                 [](TMainForm& f, JumperSheetTest& t) {
                                     t.Open("DAC &Range Selection");
                                     uit::Click(f.DARangeJumperBA);
                                     t.Open("&A/D Range Selection");
                                     uit::Click(f.ADRangeJumperA0);
                                 },
                                 {"DAC A: 0-5V", "DAC B: 0-10V", NotChosenText, "±10V"}}),
    [](const ::testing::TestParamInfo<TSheetCase>& info) { return std::string(info.param.Name); });

class JumperSheetPictureTest : public JumperSheetTest, public ::testing::WithParamInterface<std::string> {};

// Between two sheets that differ only in where DAC A's cap stands (the selector left alone), the
// page changes where its jumpers are; there the page shows the jumpers' own painting at print
// resolution, before and after, in a PDF file and in a PNG picture alike.
TEST_P(JumperSheetPictureTest, TheDrawnJumpersAreOnThePageAsTheyStand) {
    Open("DAC &Range Selection");
    const TRgbImage fiveVolt = PaintedDacJumpers();
    const TRgbImage fiveVoltPage = Render(Save("five." + GetParam()));
    Form->DARangeJumperA5->SetClosed(false);
    Form->DARangeJumperAA->SetClosed(true);
    const TRgbImage tenVolt = PaintedDacJumpers();
    const TRgbImage tenVoltPage = Render(Save("ten." + GetParam()));

    const TRect onPage = Difference(fiveVoltPage, tenVoltPage);
    const TRect inPainting = Difference(fiveVolt, tenVolt);
    ASSERT_FALSE(onPage.IsEmpty()) << "the page does not show the jumpers as they stand";
    ASSERT_FALSE(inPainting.IsEmpty());
    EXPECT_NEAR(onPage.Width(), inPainting.Width(), 2);
    EXPECT_NEAR(onPage.Height(), inPainting.Height(), 2);
    const TPoint at{onPage.Left - inPainting.Left, onPage.Top - inPainting.Top};
    ASSERT_GE(at.X, Margin);
    ASSERT_LE(at.X + tenVolt.Width + 1, tenVoltPage.Width);
    ASSERT_LE(at.Y + tenVolt.Height + 1, tenVoltPage.Height);
    EXPECT_GE(Match(fiveVoltPage, fiveVolt, at), 0.99);
    EXPECT_GE(Match(tenVoltPage, tenVolt, at), 0.99);
}

INSTANTIATE_TEST_SUITE_P(Formats, JumperSheetPictureTest, ::testing::Values("pdf", "png"));

// The picture is the whole sheet of the locale's paper at 300 dpi: A4 in the tests' locale.
TEST_F(JumperSheetTest, ThePngPictureIsTheWholePage) {
    const TRgbImage page = Render(Save("sheet.png"));
    EXPECT_EQ(page.Width, 2480);
    EXPECT_EQ(page.Height, 3508);
}

// Printed to a file through the layer's printer, as the print dialog's printing to a file does,
// the sheet says what it says when saved.
TEST_F(JumperSheetTest, PrintedToAFileTheSheetReadsAsSaved) {
    Open("&A/D Range Selection");
    uit::ChooseItem(Form->ADRangeBox, 3);
    const fs::path pdf = Folder.Path / "printed.pdf";
    TPrinter printer;
    printer.SetFileName(pdf.string());
    Form->PrintJumperSheet(printer);
    const std::string text = RunCommand("pdftotext -layout " + pdf.string() + " -");
    ExpectInOrder(text, {"MX-4820 jumper settings", "MX-4820 Settings 9.8.7", "1. DAC Range Selection",
                         NotChosenText, "3. A/D Range Selection", "0-10V(Low Res)"});
}

// The disk fills up while the sheet is written: an error box names the file, and neither the
// file nor its temporary file is left.
TEST_F(JumperSheetTest, AFullDiskGivesAnErrorBoxAndNoFile) {
    for (const char* name : {"sheet.pdf", "sheet.png"}) {
        const TFileSizeLimit full(4096);
        ExpectRefused(name, {});
    }
}

// A chosen name in a folder that is not there, under a file, or in a folder that is there but
// takes no new file (not even from root): the error names the file, and nothing is written.
TEST_F(JumperSheetTest, AFolderThatCannotBeWrittenGivesAnErrorBoxAndNoFile) {
    std::ofstream(Folder.Path / "notes.txt") << "kept";
    for (const char* name : {"missing/sheet.pdf", "notes.txt/sheet.pdf", "notes.txt/sheet.png",
                             "/proc/self/sheet.pdf", "/proc/self/sheet.png"})
        ExpectRefused(name, {"notes.txt"});
}

} // namespace
