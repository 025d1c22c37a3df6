// Picture files through the imaging component: PNG, BMP and JPEG decoded to their size and
// colours; data that is not a whole picture, or a picture larger than any screen, refused with
// EInvalidGraphic; PNG written whole or not at all.

#include "Ink.h"
#include "TempFolder.h"
#include "ui/base/Exception.h"
#include "ui/base/Resources.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/graphics/JPEGImage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace ui;
using namespace wintest;
using Bytes = std::vector<unsigned char>;

// A copy of the resource, which a test is free to cut or alter.
Bytes ResourceBytes(const char* name) {
    const auto bytes = FindResource(name);
    return Bytes(bytes.begin(), bytes.end());
}

Bytes FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Compares each channel on its own, because JPEG does not keep colours exactly: for an expected
// 220, 196 to 244 pass.
bool Near(uint32_t pixel, TColor expected, int tolerance = 24) {
    const TColor actual = FromPixel(pixel);
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

// Writes the lowest byte first: 9000 is 0x2328, so four bytes become 28 23 00 00. A position past
// the end throws instead of writing outside the data.
void PutLittleEndian(Bytes& data, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        data.at(at + static_cast<size_t>(i)) = static_cast<unsigned char>(value >> (8 * i));
}

// A 24-bit BMP of 3 x 2 pixels, stored bottom row first: red, green, blue above; white, black,
// grey below.
Bytes MakeBmp() {
    // 14 bytes of file header and 40 of information header make 54. A row of 3 pixels takes 9
    // bytes and is padded to 12, since BMP rows fill whole groups of four; the total is 78.
    Bytes data(54 + 2 * 12, 0);
    data[0] = 'B';
    data[1] = 'M';
    PutLittleEndian(data, 2, static_cast<uint32_t>(data.size()), 4);
    PutLittleEndian(data, 10, 54, 4); // where the pixels start
    PutLittleEndian(data, 14, 40, 4); // the information header's size
    PutLittleEndian(data, 18, 3, 4);
    // A positive height is what says that the bottom row is stored first.
    PutLittleEndian(data, 22, 2, 4);
    PutLittleEndian(data, 26, 1, 2);  // planes
    PutLittleEndian(data, 28, 24, 2); // bits per pixel
    const unsigned char rows[2][12] = {{255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0},
                                       {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}}; // blue, green, red
    for (int row = 0; row < 2; ++row)
        std::copy(std::begin(rows[row]), std::end(rows[row]), data.begin() + 54 + row * 12);
    return data;
}

// A 7 x 5 picture whose every pixel differs.
TPixelBuffer Pattern() {
    TPixelBuffer pixels(7, 5);
    // Red follows the column and green the row, up to 6 * 36 = 216 and 4 * 60 = 240, so both fit a
    // byte and a swapped or shifted pixel shows.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            pixels.Pixels(y)[x] =
                ToPixel(RGB(static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60), 200));
    return pixels;
}

struct PictureTest : ::testing::Test {
    // SavePng takes a path, so the bytes go through a file. It stays in the folder, so a test that
    // lists the folder must not call this.
    Bytes Png() {
        const auto path = Folder.Path() / "pattern.png";
        GraphicsBackend().SavePng(Pattern(), path.string());
        return FileBytes(path);
    }
    TTempFolder Folder{"mx-win32-pictures"};
};

TEST_F(PictureTest, APngRoundTripKeepsEveryPixel) {
    const TPixelBuffer decoded = GraphicsBackend().DecodePicture(Png());
    const TPixelBuffer pattern = Pattern();
    ASSERT_EQ(decoded.Width(), 7);
    ASSERT_EQ(decoded.Height(), 5);
    // PNG loses nothing, so the pixels are compared exactly and without a tolerance.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(decoded.Pixels(y)[x], pattern.Pixels(y)[x]) << x << ", " << y;
}

TEST_F(PictureTest, ABmpIsDecodedTopRowFirst) {
    const TPixelBuffer decoded = GraphicsBackend().DecodePicture(MakeBmp());
    ASSERT_EQ(decoded.Width(), 3);
    ASSERT_EQ(decoded.Height(), 2);
    // In picture order, the reverse of the stored one: the first row here is the second in
    // MakeBmp's data.
    const TColor expected[2][3] = {{clRed, clLime, clBlue}, {clWhite, clBlack, RGB(128, 128, 128)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(decoded.Pixels(y)[x], ToPixel(expected[y][x])) << x << ", " << y;
}

// The card's photograph, as the setup program shows it: its size, and a circuit board's green.
TEST_F(PictureTest, TheCardPhotographDecodes) {
    const TPixelBuffer board = GraphicsBackend().DecodePicture(ResourceBytes("board.jpg"));
    ASSERT_EQ(board.Width(), 600);
    ASSERT_EQ(board.Height(), 299);
    // Sums serve as well as averages here, since all three run over the same pixels.
    long long red = 0, green = 0, blue = 0;
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x) {
            const TColor c = FromPixel(board.Pixels(y)[x]);
            red += GetRValue(c);
            green += GetGValue(c);
            blue += GetBValue(c);
        }
    EXPECT_GT(green, red);
    EXPECT_GT(green, blue);
}

// 40 x 30 pictures, the left half red and the right half blue (greyscale: dark and light grey).
struct JpegCase {
    const char* File;
    TColor Left, Right;
};

class JpegKindTest : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegKindTest, GivesTheSizeAndColours) {
    const TPixelBuffer decoded = GraphicsBackend().DecodePicture(ResourceBytes(GetParam().File));
    ASSERT_EQ(decoded.Width(), 40);
    ASSERT_EQ(decoded.Height(), 30);
    // Columns 5 and 34 lie well inside the halves, which meet at column 20, where compression may
    // mix the two colours.
    EXPECT_TRUE(Near(decoded.Pixels(15)[5], GetParam().Left)) << std::hex << decoded.Pixels(15)[5];
    EXPECT_TRUE(Near(decoded.Pixels(15)[34], GetParam().Right)) << std::hex << decoded.Pixels(15)[34];
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JpegKindTest,
    ::testing::Values(JpegCase{"Baseline.jpg", RGB(220, 30, 30), RGB(30, 30, 220)},
                      JpegCase{"Progressive.jpg", RGB(220, 30, 30), RGB(30, 30, 220)},
                      JpegCase{"Greyscale.jpg", RGB(60, 60, 60), RGB(200, 200, 200)}),
    [](const auto& info) {
        // Test names cannot hold a dot, so "Baseline.jpg" becomes "Baseline".
        return std::string(info.param.File).substr(0, std::string(info.param.File).find('.'));
    });

// Stray bytes between two segments (after the JFIF header here), which decoders pass over.
TEST(JpegStrayBytesTest, ArePassedOver) {
    Bytes data = ResourceBytes("Baseline.jpg");
    // The first segment's length stands at bytes 4 and 5, high byte first, and counts itself but
    // not the marker before it. With a length of 16 the next segment starts at 4 + 16 = 20.
    const size_t afterHeader = 4 + (size_t{data.at(4)} << 8 | data.at(5));
    data.insert(data.begin() + static_cast<long>(afterHeader), {0x00, 0x00});
    const TPixelBuffer decoded = GraphicsBackend().DecodePicture(data);
    EXPECT_EQ(decoded.Width(), 40);
    EXPECT_TRUE(Near(decoded.Pixels(15)[5], RGB(220, 30, 30)));
}

// Works on its own copy. The smaller of the two sizes is taken because resize would otherwise
// lengthen short data with zeros.
Bytes Cut(Bytes data, size_t keep) {
    data.resize(std::min(keep, data.size()));
    return data;
}

// The offset of the size in a JPEG's frame header (height, then width, two bytes each).
size_t JpegFrameSize(const Bytes& data) {
    // Starts behind the two bytes that open every JPEG and takes the first FF C0 (baseline) or FF
    // C2 (progressive). The marker's two bytes, the length's two and one for the precision come
    // before the size, hence 5.
    for (size_t i = 2; i + 1 < data.size(); ++i)
        if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2))
            return i + 5;
    return 0;
}

struct BadCase {
    const char* Name;
    // A function and not the bytes themselves, so the data is made while the test runs and not
    // while the table is registered.
    std::function<Bytes()> Make;
};

class BadPictureTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadPictureTest, IsRefused) {
    EXPECT_THROW(GraphicsBackend().DecodePicture(GetParam().Make()), EInvalidGraphic);
}

INSTANTIATE_TEST_SUITE_P(Data, BadPictureTest,
                         ::testing::Values(BadCase{"Empty",
                                                   [] {
                                                       return Bytes{};
                                                   }},
                                           BadCase{"Text",
                                                   [] {
                                                       return Bytes{'n', 'o', ' ', 'p', 'i',
                                                                    'c', 't', 'u', 'r', 'e'};
                                                   }},
                                           BadCase{"JpegStartOnly",
                                                   [] {
                                                       // The opening marker and the first byte of another
                                                       // that never comes.
                                                       return Bytes{0xFF, 0xD8, 0xFF};
                                                   }},
                                           BadCase{"JpegCutShort",
                                                   [] {
                                                       return Cut(ResourceBytes("Baseline.jpg"), 500);
                                                   }},
                                           BadCase{"ProgressiveCutShort",
                                                   [] {
                                                       return Cut(ResourceBytes("Progressive.jpg"), 450);
                                                   }},
                                           BadCase{"JpegWithoutItsEnd",
                                                   [] {
                                                       // The last two bytes are where a JPEG has its end
                                                       // marker, so this is refused although nearly all of
                                                       // the data is there.
                                                       const Bytes data = ResourceBytes("Greyscale.jpg");
                                                       return Cut(data, data.size() - 2);
                                                   }},
                                           BadCase{"JpegOfNoWidth",
                                                   [] {
                                                       Bytes data = ResourceBytes("Baseline.jpg");
                                                       const size_t size = JpegFrameSize(data);
                                                       // The width follows the two bytes of the height,
                                                       // which keeps its value, so one side of zero is
                                                       // enough for a refusal.
                                                       data.at(size + 2) = data.at(size + 3) = 0;
                                                       return data;
                                                   }},
                                           BadCase{"BmpHeaderOnly",
                                                   [] {
                                                       // Both headers are whole and promise 3 x 2 pixels,
                                                       // but not one row follows.
                                                       return Cut(MakeBmp(), 54);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PictureTest, APngCutShortIsRefused) {
    const Bytes png = Png();
    EXPECT_THROW(GraphicsBackend().DecodePicture(Cut(png, png.size() / 2)), EInvalidGraphic);
}

// Headers that claim 9000 x 20 pixels are refused from the header, naming the size, before
// memory is taken for the picture.
TEST_F(PictureTest, APictureLargerThanAnyScreenIsRefusedFromItsHeader) {
    Bytes png = Png(), bmp = MakeBmp(), jpeg = ResourceBytes("Baseline.jpg");
    // Eight bytes of signature, four of length and four of chunk name come first, so the width is
    // at 16 and the height at 20. Both are cleared so that only the low bytes need setting.
    for (const size_t at : {16u, 20u}) // PNG's width and height, big-endian
        std::fill_n(png.begin() + static_cast<long>(at), 4, 0);
    // 9000 is 35 * 256 + 40, so the width's four bytes become 0, 0, 35, 40. The chunk's checksum
    // is not renewed, so the size has to be what is reported, not the checksum.
    png[18] = 9000 >> 8;
    png[19] = 9000 & 0xFF;
    png[23] = 20;
    PutLittleEndian(bmp, 18, 9000, 4);
    PutLittleEndian(bmp, 22, 20, 4);
    const size_t size = JpegFrameSize(jpeg);
    // Height first and then width, each with its high byte first, unlike the BMP above.
    jpeg.at(size) = 0;
    jpeg.at(size + 1) = 20;
    jpeg.at(size + 2) = 9000 >> 8;
    jpeg.at(size + 3) = 9000 & 0xFF;
    for (const Bytes* data : {&png, &bmp, &jpeg}) {
        try {
            GraphicsBackend().DecodePicture(*data);
            ADD_FAILURE() << "no error";
        } catch (const EInvalidGraphic& e) {
            // One side over the limit is enough: 9000 is above 8192 while 20 is far below. The
            // three formats must give the very same message.
            EXPECT_EQ(e.Message(), "picture of 9000 x 20 pixels is larger than 8192 x 8192");
        }
    }
}

TEST_F(PictureTest, AJpegImageThatCannotLoadKeepsItsPicture) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(ResourceBytes("Baseline.jpg"));
    ASSERT_EQ(jpeg.Width(), 40);
    try {
        // Fails after a good load, so the new data must be decoded in full before the old picture
        // is given up.
        jpeg.LoadFromBytes(Cut(ResourceBytes("Progressive.jpg"), 300));
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
        // The search is held to position 0, so this asks whether the message starts with the
        // prefix; the next check asks that a reason follows it.
        EXPECT_EQ(e.Message().rfind("JPEG error: ", 0), 0u) << e.Message();
        EXPECT_GT(e.Message().size(), std::string("JPEG error: ").size());
    }
    EXPECT_EQ(jpeg.Width(), 40);
    EXPECT_EQ(jpeg.Height(), 30);
}

// A PNG that cannot be written throws, naming the path, and leaves no file of its own behind.
TEST_F(PictureTest, AnUnwritablePathThrowsAndLeavesNothing) {
    std::filesystem::create_directory(Folder.Path() / "taken");
    // Two ways to fail: a parent folder that does not exist, and a name that a folder already has.
    const std::filesystem::path paths[] = {Folder.Path() / "missing" / "sheet.png", Folder.Path() / "taken"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.string());
        try {
            GraphicsBackend().SavePng(Pattern(), path.string());
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Cannot write the bitmap to " + path.string());
        }
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path()))
        left.push_back(entry.path().filename().string());
    // Shows that no partly written file stays beside the target and that the missing folder was
    // not made. The listing does not go into subfolders, so "taken" is looked at separately.
    EXPECT_EQ(left, std::vector<std::string>{"taken"});
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path() / "taken"));
}

} // namespace
