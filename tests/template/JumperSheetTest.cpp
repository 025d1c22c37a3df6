// The jumper sheet that Settings saves and prints: the options chosen in the popups come out as
// words in the PDF, read back with poppler's pdftotext, whether saved or printed to a file; the
// drawn jumpers come out as their own painting at the page's resolution, read back with
// pdftoppm, or from the PNG picture; a file that cannot be written, or a disk that fills up,
// gives an error box and leaves nothing.

#include "SetupCtrls/JumperSheet/JumperSheet.h"
#include "FileSizeLimit.h"
#include "SetupCtrls/BoardView/PopupForm.h"
#include "template/MainForm.h"
#include "ui/core/Application.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/PageFile.h"
#include "ui/graphics/Printer.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <sstream>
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

// The smallest box around the pixels within the area where the two pictures differ, as {left,
// top, right, bottom} with the right and bottom excluded; all zero when they are alike.
TRect Difference(const TRgbImage& a, const TRgbImage& b, const TRect& within = Rect(0, 0, INT_MAX, INT_MAX)) {
    TRect box;
    for (int y = std::max(within.Top, 0); y < std::min({a.Height, b.Height, within.Bottom}); ++y)
        for (int x = std::max(within.Left, 0); x < std::min({a.Width, b.Width, within.Right}); ++x)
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

// A word of the page as pdftotext finds it, and its box in the page's pixels at 300 dpi.
struct TWord {
    std::string Text;
    TRect Box;
};

// The words of pdftotext's -bbox output, one to a line.
std::vector<TWord> WordsOf(const std::string& bboxHtml) {
    const auto pixels = [](double points) {
        return static_cast<int>(points * 300 / 72);
    };
    std::vector<TWord> words;
    std::istringstream lines(bboxHtml);
    for (std::string line; std::getline(lines, line);) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int textAt = 0;
        const size_t start = line.find("<word ");
        const size_t end = line.rfind("</word>");
        if (start == std::string::npos || end == std::string::npos ||
            std::sscanf(line.c_str() + start, R"(<word xMin="%lf" yMin="%lf" xMax="%lf" yMax="%lf">%n)", &x0,
                        &y0, &x1, &y1, &textAt) != 4 ||
            textAt == 0)
            continue;
        words.push_back({line.substr(start + textAt, end - start - textAt),
                         Rect(pixels(x0), pixels(y0), pixels(x1), pixels(y1))});
    }
    return words;
}

// The page's only word with that text.
TRect BoxOf(const std::vector<TWord>& words, const std::string& text) {
    std::vector<TRect> found;
    for (const TWord& word : words)
        if (word.Text == text)
            found.push_back(word.Box);
    EXPECT_EQ(found.size(), 1u) << "\"" << text << "\" on the page";
    return found.empty() ? TRect{} : found.front();
}

TPoint Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Whether a word with that text lies within the area.
bool WordIn(const std::vector<TWord>& words, const std::string& text, const TRect& area) {
    return std::ranges::any_of(
        words, [&](const TWord& w) { return w.Text == text && UnionRect(area, w.Box) == area; });
}

TRect InflateBy(const TRect& r, int d) {
    return Rect(r.Left - d, r.Top - d, r.Right + d, r.Bottom + d);
}

// Where a rectangle of the form stands on the page, from the page's pixel of its origin and
// the page's pixels to one of the form.
TRect OnPage(const TRect& r, TPoint origin, TPoint device, double scale) {
    const auto x = [&](int v) {
        return device.X + static_cast<int>(std::lround((v - origin.X) * scale));
    };
    const auto y = [&](int v) {
        return device.Y + static_cast<int>(std::lround((v - origin.Y) * scale));
    };
    return Rect(x(r.Left), y(r.Top), x(r.Right), y(r.Bottom));
}

// The photograph on the page: the box of the pixels that are not white between the heading's
// last line and the first option.
TRect PhotographOn(const TRgbImage& page, int top, int bottom) {
    const std::array<unsigned char, 3> white{255, 255, 255};
    TRect box;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < page.Width; ++x)
            if (!Near(page.At(x, y), white.data(), 24))
                box = UnionRect(box, Bounds(x, y, 1, 1));
    return box;
}

// Whether the ring colour is found on the way from each point of the ellipse inscribed in the
// box towards its centre within depth pixels, all round.
bool RingedAt(const TRgbImage& page, const TRect& box, TColor color, int depth) {
    const std::array<unsigned char, 3> ring{static_cast<unsigned char>(color & 0xFF),
                                            static_cast<unsigned char>((color >> 8) & 0xFF),
                                            static_cast<unsigned char>((color >> 16) & 0xFF)};
    const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
    const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
    for (int step = 0; step < 72; ++step) {
        const double angle = step * 2 * std::numbers::pi / 72;
        bool found = false;
        for (int in = 0; in < depth && !found; ++in) {
            const double f = (std::min(rx, ry) - in) / std::min(rx, ry);
            const int x = static_cast<int>(cx + rx * f * std::cos(angle));
            const int y = static_cast<int>(cy + ry * f * std::sin(angle));
            found = Near(page.At(x, y), ring.data(), 60);
        }
        if (!found)
            return false;
    }
    return true;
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
    std::vector<TWord> Words(const fs::path& pdf) {
        return WordsOf(RunCommand("pdftotext -bbox " + pdf.string() + " -"));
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
    // The jumper alone, painted by its own code at the page's ratio.
    static TRgbImage Painted(TJumperBase& jumper) {
        TBitmap bitmap;
        bitmap.SetPixelRatio(PageRatio);
        bitmap.SetSize(jumper.Width(), jumper.Height());
        jumper.PaintOn(bitmap, 0, 0);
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
    ::testing::Values(
        TSheetCase{"NothingOpenedYet",
                   [](TMainForm&, JumperSheetTest&) {},
                   {"DAC A: 0-5V", "DAC B: 0-5V", "8 Channel Differential mode", "±5V"}},
        TSheetCase{"EachPopupOpenedOnce",
                   [](TMainForm&, JumperSheetTest& t) {
                       for (const char* entry :
                            {"DAC &Range Selection", "&Single Ended/Differential", "&A/D Range Selection"})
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
                   {"DAC A: 0-5V", "DAC B: 0-10V", "8 Channel Differential mode", "±10V"}},
        // The jumpers set where the selectors show nothing yet, as a jumper
        // click does not set them: each option's jumpers speak for themselves.
        TSheetCase{"JumpersSetWithoutTheSelectors",
                   [](TMainForm& f, JumperSheetTest&) {
                       f.DARangeJumperA5->SetClosed(false);
                       f.DARangeJumperAA->SetClosed(true);
                       for (TThreeJumper* jumper : {f.SeDiff1, f.SeDiff2})
                           jumper->SetJumperState(TJumperState::jsRight);
                       for (TThreeJumper* jumper :
                            {f.ADRangeJumperU0, f.ADRangeJumperU1, f.ADRangeJumperA0, f.ADRangeJumperA1})
                           jumper->SetJumperState(TJumperState::jsLeft);
                   },
                   {"DAC A: 0-10V", "DAC B: 0-5V", "16 Channel Single Ended mode", "0-10V(Low Res)"}},
        TSheetCase{"UnipolarOnly",
                   [](TMainForm& f, JumperSheetTest&) {
                       for (TThreeJumper* jumper : {f.ADRangeJumperU0, f.ADRangeJumperU1})
                           jumper->SetJumperState(TJumperState::jsLeft);
                   },
                   {"DAC A: 0-5V", "DAC B: 0-5V", "8 Channel Differential mode", "0-10V"}},
        TSheetCase{"JumpersThatMatchNoSetting",
                   [](TMainForm& f, JumperSheetTest&) {
                       f.DARangeJumperAA->SetClosed(true);
                       f.DARangeJumperB5->SetClosed(false);
                       f.SeDiff2->SetJumperState(TJumperState::jsRight);
                       f.ADRangeJumperA1->SetJumperState(TJumperState::jsLeft);
                   },
                   {NoSettingText, NoSettingText, NoSettingText, NoSettingText}},
        // The selector speaks for the option once it shows an item.
        TSheetCase{"ASelectorOverJumpersThatMatchNoSetting",
                   [](TMainForm& f, JumperSheetTest& t) {
                       t.Open("DAC &Range Selection");
                       f.DARangeJumperAA->SetClosed(true);
                   },
                   {"DAC A: 0-5V", "DAC B: 0-5V", "8 Channel Differential mode", "±5V"}}),
    [](const ::testing::TestParamInfo<TSheetCase>& info) { return std::string(info.param.Name); });

// A sheet written without a reader of the jumpers leaves the selectors that show nothing at that.
TEST_F(JumperSheetTest, ASheetWithoutAReaderLeavesTheSettingsNotShownNotChosen) {
    Open("&Single Ended/Differential");
    const fs::path pdf = Folder.Path / "unread.pdf";
    WriteJumperSheet(*Form->BoardImage1, nullptr, {"MX-4820 jumper settings", "MX-4820 Settings 9.8.7"},
                     *NewPageFile(pdf.string()));
    const std::string text = RunCommand("pdftotext -layout " + pdf.string() + " -");
    ExpectInOrder(text,
                  {"1. DAC Range Selection", NotChosenText, NotChosenText, "2. Single Ended/Differential",
                   "8 Channel Differential mode", "3. A/D Range Selection", NotChosenText});
}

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

// Each option's circle is ringed in its colour where the board shows it, the photograph scaled
// onto the page, with the option's number as text beside it.
TEST_F(JumperSheetTest, EachCircleIsRingedAndNumberedOnThePhotograph) {
    const fs::path pdf = Save("circles.pdf");
    const TRgbImage page = Render(pdf);
    // Kept in the build tree for a person to look at.
    RunCommand("pdftoppm -png -r 150 -singlefile " + pdf.string() + " " QT_TESTCASE_BUILDDIR "/jumper-sheet");
    const std::vector<TWord> words = Words(pdf);
    const TRect photograph = PhotographOn(page, BoxOf(words, "9.8.7").Bottom + 4, BoxOf(words, "1.").Top - 4);
    const TRect picture = Form->BoardImage1->PictureRect();
    ASSERT_FALSE(photograph.IsEmpty());
    const double scale = double(photograph.Width()) / picture.Width();
    EXPECT_NEAR(photograph.Height(), picture.Height() * scale, 4)
        << "the photograph is not where it is looked for";
    const auto onPage = [&](const TRect& r) {
        return OnPage(r, {picture.Left, picture.Top}, {photograph.Left, photograph.Top}, scale);
    };
    const std::array options{Form->DACRangeHighlight, Form->SeDiffHighlight, Form->UniHighlight};
    for (size_t i = 0; i < options.size(); ++i) {
        SCOPED_TRACE(options[i]->CaptionText());
        const TRect circle = onPage(options[i]->BoundsRect());
        EXPECT_TRUE(RingedAt(page, circle, options[i]->RingColor(), static_cast<int>(4 * PageRatio)));
        const TRect number = BoxOf(words, std::to_string(i + 1));
        const TPoint centre = Centre(number);
        EXPECT_TRUE(photograph.Contains(centre));
        EXPECT_GE(centre.Y, circle.Top);
        EXPECT_LE(centre.Y, circle.Bottom);
        const int gap = number.Left >= circle.Right ? number.Left - circle.Right : circle.Left - number.Right;
        EXPECT_GE(gap, 0) << "the number covers the circle";
        EXPECT_LE(gap, 6 * PageRatio) << "the number stands away from its circle";
    }
    EXPECT_FALSE(RingedAt(page, onPage(Bounds(300, 150, 60, 40)), Form->UniHighlight->RingColor(), 12))
        << "the ring colour is found where no circle is";
}

// What the popup shows beside the drawn jumpers stands beside them on the page as text: each
// word of a label within the label's area, placed from where the page shows a jumper of its
// panel. The selectors show items, so that only the moved jumpers change the page.
TEST_F(JumperSheetTest, TheLabelsStandBesideTheJumpersAsInThePopup) {
    for (const char* entry : {"DAC &Range Selection", "&Single Ended/Differential", "&A/D Range Selection"})
        Open(entry);
    struct TPanelCase {
        TJumperBase* Jumper;
        std::function<void()> Move;
        std::vector<TLabel*> Labels;
    };
    const std::vector<TPanelCase> panels{
        {Form->DARangeJumperA5, [&] { Form->DARangeJumperA5->SetClosed(false); }, {Form->Label2}},
        {Form->SeDiff1,
         [&] { Form->SeDiff1->SetJumperState(TJumperState::jsRight); },
         {Form->Label15, Form->Label16}},
        {Form->ADRangeJumperU0,
         [&] { Form->ADRangeJumperU0->SetJumperState(TJumperState::jsLeft); },
         {Form->Label22, Form->Label5}},
    };
    std::vector<TRgbImage> before;
    for (const TPanelCase& panel : panels)
        before.push_back(Painted(*panel.Jumper));
    const TRgbImage beforePage = Render(Save("before.pdf"));
    for (const TPanelCase& panel : panels)
        panel.Move();
    const fs::path after = Save("after.pdf");
    const TRgbImage afterPage = Render(after);
    const std::vector<TWord> words = Words(after);
    for (size_t i = 0; i < panels.size(); ++i) {
        TJumperBase& jumper = *panels[i].Jumper;
        SCOPED_TRACE(jumper.Name());
        const int top = BoxOf(words, std::to_string(i + 1) + ".").Bottom;
        const int bottom =
            i + 1 < panels.size() ? BoxOf(words, std::to_string(i + 2) + ".").Top : afterPage.Height;
        const TRect onPage = Difference(beforePage, afterPage, Rect(0, top, afterPage.Width, bottom));
        const TRect inPainting = Difference(before[i], Painted(jumper));
        ASSERT_FALSE(onPage.IsEmpty());
        ASSERT_FALSE(inPainting.IsEmpty());
        const TPoint jumperAt{onPage.Left - inPainting.Left, onPage.Top - inPainting.Top};
        for (const TLabel* label : panels[i].Labels) {
            const TRect area =
                OnPage(InflateBy(label->BoundsRect(), 2), {jumper.Left(), jumper.Top()}, jumperAt, PageRatio);
            std::istringstream caption(label->Caption());
            for (std::string word; caption >> word;)
                EXPECT_TRUE(WordIn(words, word, area))
                    << "\"" << word << "\" of " << label->Name() << " is not where the popup shows it";
        }
    }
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
                         "DAC A: 0-5V", "3. A/D Range Selection", "0-10V(Low Res)"});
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
