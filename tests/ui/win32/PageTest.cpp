// The jumper sheet's pages on Windows: a PNG picture of the whole sheet at 300 dpi, its text
// inside the half-inch margin, written only when finished; PDF files and printers are refused
// with a message until they are there.

#include "Ink.h"
#include "TempFolder.h"
#include "ui/base/Exception.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/graphics/PdfPage.h"
#include "ui/graphics/PngPage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace ui;
using namespace wintest;

constexpr int Margin = 150; // half an inch at 300 dpi

struct PngPageTest : ::testing::Test {
    // Decodes the file from disk, so the checks see what was written and not what the page held in
    // memory. A file that cannot be opened gives no bytes.
    TPixelBuffer Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                               std::istreambuf_iterator<char>()};
        return GraphicsBackend().DecodePicture(bytes);
    }
    // The order is the directory's own and is not sorted, so comparing the list is reliable for
    // one file at most.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    TTempFolder Folder{"mx-win32-pages"};
};

TEST_F(PngPageTest, TheSheetIsAWholePageAt300DpiWithTheTextInsideTheMargin) {
    const auto path = Folder.Path() / "sheet.png";
    {
        // The block ends the page's life before the file is read back.
        TPngPage page(path.string());
        EXPECT_DOUBLE_EQ(page.PixelRatio(), 300.0 / 96);
        // 16 logical pixels are 16 x 3.125 = 50 pixels on the sheet.
        page.Font()->SetHeight(-16);
        page.TextOut(20, 10, "Jumper J3: 10 V");
        EXPECT_TRUE(Files().empty()) << "nothing written before the page is finished";
        page.Finish();
    }
    const TPixelBuffer sheet = Read(path);
    // 210 x 297 mm at 300 dpi; the other size is 8.5 x 11 inches. Either paper is accepted.
    const bool a4 = sheet.Width() == 2480 && sheet.Height() == 3508;
    const bool letter = sheet.Width() == 2550 && sheet.Height() == 3300;
    ASSERT_TRUE(a4 || letter) << sheet.Width() << " x " << sheet.Height();
    const TRect ink = InkBounds(sheet);
    ASSERT_FALSE(ink.IsEmpty());
    // 20 and 10 logical pixels from the margin's corner, in text about 16 x 3.125 pixels high.
    EXPECT_NEAR(ink.Left, Margin + 20 * 300 / 96, 12);
    // The multiplication comes first in whole numbers: 10 * 300 / 96 is 31, so about 181 is
    // expected. The tolerance leaves room between the line's top and the tallest letter.
    EXPECT_NEAR(ink.Top, Margin + 10 * 300 / 96, 25);
    // Text that missed the scaling would be about 16 pixels high and fail here.
    EXPECT_GT(ink.Height(), 30);
    EXPECT_LT(ink.Height(), 70);
    EXPECT_EQ(Files(), std::vector<std::string>{"sheet.png"});
}

TEST_F(PngPageTest, APageLeftUnfinishedWritesNothing) {
    {
        // Destroyed without Finish, which must not write the file in its place.
        TPngPage page((Folder.Path() / "sheet.png").string());
        page.TextOut(0, 0, "J1");
    }
    EXPECT_TRUE(Files().empty());
}

TEST_F(PngPageTest, AFolderThatCannotTakeTheFileIsRefusedAtOnce) {
    const auto path = Folder.Path() / "missing" / "sheet.png";
    try {
        // The constructor itself has to throw, before anything is drawn. The try block is used
        // because the message is checked too, which must name the path.
        TPngPage page(path.string());
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(path.string()), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(Files().empty());
}

TEST_F(PngPageTest, PdfFilesAndPrintersAreNotThereYet) {
    EXPECT_THROW(TPdfPage((Folder.Path() / "sheet.pdf").string()), Exception);
    EXPECT_THROW(GraphicsBackend().NewPrinter(), Exception);
    // A refusal must not leave an empty file behind either.
    EXPECT_TRUE(Files().empty());
}

} // namespace
