// A PDF page: its text is text in the file, what the layer paints lands on it at the page's
// resolution, and the file appears under its name only once it is whole.

#include "ui/graphics/PdfPage.h"
#include "ui/base/Exception.h"
#include "ui/core/GraphicControl.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Colors.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace ui;

// Runs one of poppler's tools to its end; its standard output.
std::string Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

// A control that paints a red box inset by 10 by 5 logical pixels in its white area.
class TBoxControl : public TGraphicControl {
public:
    TBoxControl() : TGraphicControl(nullptr) { SetBounds(0, 0, 40, 20); }

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clWhite);
        Canvas()->FillRect(Rect(0, 0, 40, 20));
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(Rect(10, 5, 30, 15));
    }
};

TEST(PdfPage, TextIsTextInTheFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("page.pdf").toStdString();
    TPdfPage page(path);
    page.Font()->SetHeight(-14);
    page.TextOut(0, 0, "Jumper sheet title");
    page.TextOut(0, page.TextHeight("x") + 4, "DAC A: 0-10V");
    page.Finish();
    const std::string text = Poppler("pdftotext", {QString::fromStdString(path), "-"});
    EXPECT_NE(text.find("Jumper sheet title"), std::string::npos) << text;
    EXPECT_NE(text.find("DAC A: 0-10V"), std::string::npos) << text;
}

// The control paints itself into a bitmap at the page's ratio; on the page rendered at the
// page's resolution the box covers the device pixels between its mapped edges, not a 1x box
// enlarged.
TEST(PdfPage, ControlPaintsOntoThePageAtItsResolution) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    int width = 0;
    {
        TPdfPage page(path.toStdString());
        width = page.Width();
        TBitmap bitmap;
        bitmap.SetPixelRatio(page.PixelRatio());
        bitmap.SetSize(40, 20);
        TBoxControl box;
        box.PaintOn(bitmap, 0, 0);
        page.Draw(Rect(0, 0, 40, 20), bitmap);
        page.Finish();
    }
    Poppler("pdftoppm", {"-r", "300", "-png", "-singlefile", path, dir.filePath("page")});
    const QImage image(dir.filePath("page.png"));
    ASSERT_FALSE(image.isNull());
    // The page's area starts after its margin of half an inch.
    const double ratio = 300.0 / 96;
    const int margin = 150;
    EXPECT_NEAR(image.width() - 2 * margin, width * ratio, ratio);
    const int row = margin + DevicePixelEdge(10, ratio);
    int left = -1, right = -1;
    for (int x = margin; x < margin + DevicePixelEdge(40, ratio); ++x)
        if (qRed(image.pixel(x, row)) > 200 && qGreen(image.pixel(x, row)) < 60) {
            if (left < 0)
                left = x;
            right = x + 1;
        }
    // The renderer may round an edge to the next pixel, no more.
    EXPECT_NEAR(left - margin, DevicePixelEdge(10, ratio), 1);
    EXPECT_NEAR(right - margin, DevicePixelEdge(30, ratio), 1);
    EXPECT_GT(qGreen(image.pixel(margin + DevicePixelEdge(9, ratio), row)), 240);
    EXPECT_GT(qGreen(image.pixel(margin + DevicePixelEdge(31, ratio), row)), 240);
}

TEST(PdfPage, UnfinishedPageLeavesNoFile) {
    QTemporaryDir dir;
    {
        TPdfPage page(dir.filePath("page.pdf").toStdString());
        page.TextOut(0, 0, "never finished");
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("page.pdf")));
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(PdfPage, FolderThatCannotTakeTheFileIsAnError) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/page.pdf");
    try {
        TPdfPage page(path.toStdString());
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(path.toStdString()), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
