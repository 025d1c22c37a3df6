// JPEG pictures decoded with libjpeg: good data comes out at the right size and colours, bad
// data throws EInvalidGraphic and the picture keeps what it had. TPicture picks the format by
// the file's extension.

#include "ui/graphics/JPEGImage.h"
#include "ui/base/Exception.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ui;
using Bytes = std::vector<unsigned char>;

enum class Kind { Colour, Grey, Progressive };

// Encodes the picture in memory. A failed write is reported against the running test but doesn't
// stop it, so the caller then goes on with whatever bytes were written. The high quality keeps the
// decoded colours close to the painted ones, as Near needs.
Bytes Save(const QImage& image, const char* format, bool progressive = false) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    const QByteArray data = buffer.data();
    return Bytes(data.begin(), data.end());
}

// A 40 x 30 picture: the left half red, the right half blue (greyscale: dark and light grey).
Bytes MakeJPEG(Kind kind = Kind::Colour) {
    const bool grey = kind == Kind::Grey;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(grey ? QColor(200, 200, 200) : QColor(30, 30, 220));
    // The painter is a temporary that ends with this statement, so the painting is finished before
    // the image is converted or saved below. The rectangle covers x from 0 to 19.
    QPainter(&image).fillRect(0, 0, 20, 30, grey ? QColor(60, 60, 60) : QColor(220, 30, 30));
    // The grey picture is converted to a single channel first; left as RGB32 it would be handed to
    // the writer as a colour picture that merely looks grey.
    return Save(grey ? image.convertToFormat(QImage::Format_Grayscale8) : image, "JPG",
                kind == Kind::Progressive);
}

// A small picture in another format.
Bytes Encode(const char* format) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 0));
    return Save(image, format);
}

// The colour the graphic shows at (x, y), drawn onto a bitmap.
TColor ColourAt(const TGraphic& graphic, int x, int y) {
    // Goes through the canvas, so the checks cover the drawing of a graphic as well as its
    // decoding. The point must lie inside the graphic.
    TBitmap bitmap;
    bitmap.SetSize(graphic.Width(), graphic.Height());
    bitmap.Canvas()->Draw(0, 0, graphic);
    return bitmap.Canvas()->Pixel(x, y);
}

// JPEG is lossy, so each channel may be off by 24: an expected 220 takes 196 to 244. The two
// halves of the test picture differ by 190 in red and blue, or by 140 in grey, so swapped halves
// still fail.
bool Near(TColor actual, TColor expected) {
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= 24 &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= 24 &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= 24;
}

struct GoodCase {
    const char* Name;
    Kind Variant;
    TColor Left, Right;
};

class JPEGDecodeTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(JPEGDecodeTest, GivesTheSizeAndColours) {
    TJPEGImage jpeg;
    int changes = 0;
    jpeg.OnChange = [&](TObject*) {
        ++changes;
    };
    jpeg.LoadFromBytes(MakeJPEG(GetParam().Variant));
    EXPECT_EQ(jpeg.Width(), 40);
    EXPECT_EQ(jpeg.Height(), 30);
    // A load must report itself once, not once for the size and again for the pixels.
    EXPECT_EQ(changes, 1);
    // Both points lie well away from the edge at x = 20, where the compression mixes the colours
    // of the two halves.
    const TColor left = ColourAt(jpeg, 5, 15), right = ColourAt(jpeg, 34, 15);
    EXPECT_TRUE(Near(left, GetParam().Left)) << std::hex << left;
    EXPECT_TRUE(Near(right, GetParam().Right)) << std::hex << right;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, JPEGDecodeTest,
    ::testing::Values(GoodCase{"Baseline", Kind::Colour, RGB(220, 30, 30), RGB(30, 30, 220)},
                      GoodCase{"Progressive", Kind::Progressive, RGB(220, 30, 30), RGB(30, 30, 220)},
                      GoodCase{"Greyscale", Kind::Grey, RGB(60, 60, 60), RGB(200, 200, 200)}),
    [](const auto& info) { return std::string(info.param.Name); });

// The offset of the first byte after the start-of-frame marker's length, or 0.
size_t FrameHeader(const Bytes& data) {
    // The search starts behind the two bytes of the start marker and accepts the baseline (C0) and
    // progressive (C2) frames. Two marker bytes and two length bytes make the 4. From the offset
    // returned, the sample precision is at +0, the height at +1 and +2, and the width at +3 and
    // +4.
    for (size_t i = 2; i + 1 < data.size(); ++i)
        if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2))
            return i + 4;
    return 0;
}

struct BadCase {
    const char* Name;
    // A function rather than finished bytes, so that the data is made while its own test runs and
    // a failed Save is counted against that test.
    std::function<Bytes()> Make;
};

class JPEGBadDataTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(JPEGBadDataTest, ThrowsAndKeepsTheOldPicture) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(MakeJPEG());
    int changes = 0;
    // Set only after the good picture is loaded, so that the count covers the bad load alone.
    jpeg.OnChange = [&](TObject*) {
        ++changes;
    };
    // Made outside the try block, which is there for the decoder's error only.
    const Bytes bad = GetParam().Make();
    try {
        jpeg.LoadFromBytes(bad);
        FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
        // The message must be longer than the bare prefix of 12 characters, so an error without a
        // reason fails.
        EXPECT_GT(e.Message().size(), std::string("JPEG error: ").size()) << e.Message();
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(jpeg.Width(), 40);
    EXPECT_EQ(jpeg.Height(), 30);
    // Size alone would not show that the pixels survived, so the old colour is read back too.
    EXPECT_TRUE(Near(ColourAt(jpeg, 5, 15), RGB(220, 30, 30)));
}

INSTANTIATE_TEST_SUITE_P(Data, JPEGBadDataTest,
                         ::testing::Values(BadCase{"Empty",
                                                   [] {
                                                       return Bytes{};
                                                   }},
                                           BadCase{"Truncated",
                                                   [] {
                                                       Bytes data = MakeJPEG();
                                                       // Multiplies before it divides: 6 / 10 by itself is
                                                       // 0 in whole numbers and would leave no data.
                                                       data.resize(data.size() * 6 / 10);
                                                       return data;
                                                   }},
                                           BadCase{"OnlyTheStartMarker",
                                                   [] {
                                                       return Bytes{0xFF, 0xD8};
                                                   }},
                                           BadCase{"BadSamplePrecision",
                                                   [] {
                                                       Bytes data = MakeJPEG();
                                                       data.at(FrameHeader(data)) = 3;
                                                       return data;
                                                   }},
                                           BadCase{"ZeroWidth",
                                                   [] {
                                                       Bytes data = MakeJPEG();
                                                       const size_t header = FrameHeader(data);
                                                       // Both bytes of the width are cleared; 40 is stored
                                                       // as 0 and 40. The height stays valid.
                                                       data.at(header + 3) = 0;
                                                       data.at(header + 4) = 0;
                                                       return data;
                                                   }},
                                           BadCase{"NotAJPEG",
                                                   [] {
                                                       // A sound picture in another format: TJPEGImage must
                                                       // refuse it rather than accept whatever can be
                                                       // decoded.
                                                       return Encode("PNG");
                                                   }},
                                           BadCase{"Text",
                                                   [] {
                                                       const std::string text = "not a picture at all";
                                                       return Bytes(text.begin(), text.end());
                                                   }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The frame header may claim any size up to 65535 x 65535. Such a picture must be refused
// from its header, naming the size, before memory is taken for it: the decoder once took
// 4 GB for 32767 x 32767 and, when that failed, wrote rows through a null pointer.
TEST(JPEGSizeTest, APictureLargerThanAnyScreenIsRefusedFromItsHeader) {
    // The last two rows go one pixel over the limit on one side only, so each side has to be
    // checked by itself. 60000 doesn't fit a signed 16-bit number, so a header read that way would
    // give a negative width.
    const struct {
        int Width, Height;
    } sizes[] = {{32767, 32767}, {60000, 200}, {TJPEGImage::MaxSide + 1, 30}, {40, TJPEGImage::MaxSide + 1}};
    for (const auto& size : sizes) {
        const std::string named = std::to_string(size.Width) + " x " + std::to_string(size.Height);
        SCOPED_TRACE(named);
        Bytes data = MakeJPEG();
        const size_t header = FrameHeader(data);
        // JPEG stores the height before the width, each with its high byte first: 60000 is 0xEA60
        // and becomes EA 60. Only the header changes; the compressed data is still that of the 40
        // x 30 picture.
        data.at(header + 1) = static_cast<unsigned char>(size.Height >> 8);
        data.at(header + 2) = static_cast<unsigned char>(size.Height);
        data.at(header + 3) = static_cast<unsigned char>(size.Width >> 8);
        data.at(header + 4) = static_cast<unsigned char>(size.Width);
        TJPEGImage jpeg;
        try {
            jpeg.LoadFromBytes(data);
            ADD_FAILURE() << "no error";
        } catch (const EInvalidGraphic& e) {
            // The limit is written out here and in the bitmap test below, so a change of MaxSide
            // has to be carried into both texts.
            EXPECT_NE(e.Message().find("picture of " + named + " pixels is larger than 8192 x 8192"),
                      std::string::npos)
                << e.Message();
        }
        EXPECT_TRUE(jpeg.Empty());
    }
}

// PNG's checksum of a chunk (CRC-32 of its type and data), which a reader checks before it
// believes the header.
uint32_t ChunkCrc(const unsigned char* bytes, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // Takes one bit at a time, without a branch. If the low bit is 1, 0u - 1 wraps round to
        // all ones and lets the polynomial through; if it is 0, the mask is 0 and only the shift
        // remains.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Overwrites four bytes and never lengthens the data; at() throws if they don't fit. 9000 is
// 0x2328 and becomes 00 00 23 28.
void PutBigEndian(Bytes& data, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        data.at(at + i) = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// The same with the low byte first: 9000 becomes 28 23 00 00.
void PutLittleEndian(Bytes& data, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        data.at(at + i) = static_cast<unsigned char>(value >> (8 * i));
}

// A bitmap file whose header claims a picture wider than any screen is refused from the header,
// naming the size, as a JPEG picture is.
TEST(PictureSizeTest, ABitmapLargerThanAnyScreenIsRefusedFromItsHeader) {
    const struct {
        const char* Format;
        std::function<void(Bytes&)> Claim; // writes 9000 x 20 into the header
    } formats[] = {{"PNG",
                    [](Bytes& png) {
                        PutBigEndian(png, 16, 9000); // in the header chunk, after its length and type
                        PutBigEndian(png, 20, 20);
                        // Must come after the two writes above, since the checksum covers them. It
                        // runs over 17 bytes from offset 12, the 4 of the chunk's type and the 13
                        // of its data, and is stored right behind them at 12 + 17 = 29.
                        PutBigEndian(png, 29, ChunkCrc(&png.at(12), 17));
                    }},
                   {"BMP", [](Bytes& bmp) {
                        // The file header takes 14 bytes and the information header's own size 4
                        // more, which puts the width at 18 and the height at 22.
                        PutLittleEndian(bmp, 18, 9000); // in the information header
                        PutLittleEndian(bmp, 22, 20);
                    }}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.Format);
        Bytes data = Encode(format.Format);
        format.Claim(data);
        TBitmap bitmap;
        try {
            bitmap.LoadFromBytes(data);
            ADD_FAILURE() << "no error";
        } catch (const EInvalidGraphic& e) {
            // Here the whole message is compared, so nothing may stand before or after it,
            // whichever format was read.
            EXPECT_EQ(e.Message(), "picture of 9000 x 20 pixels is larger than 8192 x 8192");
        }
    }
}

class PictureFileTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test. SharpResourceTest does the same for itself, so
    // either suite can be run alone.
    static void SetUpTestSuite() { RegisterJPEGFormat(); }

    std::string Write(const std::string& name, const Bytes& data) {
        const std::string path = Dir.filePath(QString::fromStdString(name)).toStdString();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is handed to a loader.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return path;
    }

    QTemporaryDir Dir;
    TPicture Picture;
};

TEST_F(PictureFileTest, TheExtensionPicksTheFormat) {
    // One TPicture takes all four files in turn, so the third also shows a JPEG graphic being
    // replaced by a bitmap. The capital letters check that the case of the extension doesn't
    // matter.
    struct {
        const char* File;
        Bytes Data;
        const char* Class;
    } const cases[] = {{"board.jpg", MakeJPEG(), "TJPEGImage"},
                       {"BOARD.JPEG", MakeJPEG(), "TJPEGImage"},
                       {"mark.png", Encode("PNG"), "TBitmap"},
                       {"mark.bmp", Encode("BMP"), "TBitmap"}};
    for (const auto& c : cases) {
        int changes = 0;
        Picture.OnChange = [&](TObject*) {
            ++changes;
        };
        Picture.LoadFromFile(Write(c.File, c.Data));
        ASSERT_NE(Picture.Graphic(), nullptr) << c.File;
        EXPECT_EQ(Picture.Graphic()->ClassName(), c.Class) << c.File;
        EXPECT_EQ(changes, 1) << c.File;
    }
}

TEST_F(PictureFileTest, AFileThatCannotBeLoadedLeavesThePictureAsItWas) {
    Picture.LoadFromFile(Write("board.jpg", MakeJPEG()));
    const TGraphic* before = Picture.Graphic();
    int changes = 0;
    Picture.OnChange = [&](TObject*) {
        ++changes;
    };
    Bytes truncated = MakeJPEG();
    truncated.resize(truncated.size() / 2);
    // The .gif file holds a good JPEG, so its extension is the only reason to refuse it. The .jpg
    // file has a known extension and fails on its data.
    const std::string unknown = Write("board.gif", MakeJPEG()), broken = Write("broken.jpg", truncated);
    for (const std::string& path : {unknown, broken, Dir.filePath("missing.jpg").toStdString()}) {
        try {
            Picture.LoadFromFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
        }
        // The same pointer means that the graphic was neither replaced nor built again.
        EXPECT_EQ(Picture.Graphic(), before);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Picture.Width(), 40);
}

// A picture from a resource takes its sharp rendering NAME@2x.EXT when a canvas above ratio 1
// first asks for it. One that is broken or not twice the size is reported that once, naming it,
// and the picture goes on with its graphic. The resources are compiled into the tests.
struct TSharpCase {
    const char* Name;
    const char* Resource;
    int SharpWidth; // what ratio 2 draws once the rendering was asked for: 0 for the picture itself
};

class SharpResourceTest : public ::testing::TestWithParam<TSharpCase> {
protected:
    static void SetUpTestSuite() { RegisterJPEGFormat(); }
};

TEST_P(SharpResourceTest, IsDecodedWhenFirstAskedForAndABadOneReportedOnce) {
    TPicture picture;
    picture.LoadFromResource(GetParam().Resource);
    ASSERT_EQ(picture.GraphicFor(1), picture.Graphic());
    const TGraphic* atRatio2 = nullptr;
    if (GetParam().SharpWidth == 0) {
        try {
            picture.GraphicFor(2);
            ADD_FAILURE() << "no error for the sharp rendering";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find("@2x.jpg"), std::string::npos) << e.Message();
        }
        // The second request must return instead of throwing: an exception here is not caught and
        // fails the test.
        atRatio2 = picture.GraphicFor(2);
        EXPECT_EQ(atRatio2, picture.Graphic()) << "after the report, the picture itself";
    } else {
        atRatio2 = picture.GraphicFor(2);
        ASSERT_NE(atRatio2, picture.Graphic());
        EXPECT_EQ(atRatio2->Width(), GetParam().SharpWidth);
    }
    // Asked last, so the outcome is already settled: ratio 1.5 shares the graphic of ratio 2, and
    // for a bad rendering it falls back without a second report.
    EXPECT_EQ(picture.GraphicFor(1.5), atRatio2);
    // Holds in every case, even where the graphic for ratio 2 is 6 pixels wide.
    EXPECT_EQ(picture.Width(), 3) << "the logical size is the picture's";
}

INSTANTIATE_TEST_SUITE_P(Resources, SharpResourceTest,
                         ::testing::Values(TSharpCase{"TwiceTheSize", "Pair.jpg", 6},
                                           TSharpCase{"NotTwiceTheSize", "Odd.jpg", 0},
                                           TSharpCase{"Truncated", "Cut.jpg", 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
