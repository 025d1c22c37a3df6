// Pages on each target: a PDF file, a PNG picture and a printer printing to a file. Their text
// is text in a PDF file, what the layer paints lands on them at the page's resolution, the
// picture has the paper's size, and a file appears under its name only once it is whole: a page
// left unfinished, a folder that cannot take the file and a disk that fills up leave nothing.

#include "FileSizeLimit.h"
#include "WhenShown.h"
#include "ui/base/Exception.h"
#include "ui/core/GraphicControl.h"
#include "ui/core/SaveDialog.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Colors.h"
#include "ui/graphics/PageFile.h"
#include "ui/graphics/PdfPage.h"
#include "ui/graphics/PngPage.h"
#include "ui/graphics/Printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace ui;
using ui::testing::WhenShown;

// The page's device pixels to a logical one, and its margin of half an inch, at 300 dpi.
constexpr double Ratio = 300.0 / 96;
constexpr int Margin = 150;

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

// A kind of page: how to start one for a file, and what the file is.
struct TTarget {
    const char* Name;
    std::function<std::unique_ptr<TPage>(const std::string&)> Start;
    bool Pdf;
};

const TTarget PdfFile{"PdfFile", [](const std::string& path) { return std::make_unique<TPdfPage>(path); },
                      true};
const TTarget PngFile{"PngFile", [](const std::string& path) { return std::make_unique<TPngPage>(path); },
                      false};
const TTarget PrintedToFile{"PrintedToFile",
                            [](const std::string& path) {
                                TPrinter printer;
                                printer.SetFileName(path);
                                return printer.NewPage();
                            },
                            true};

void PrintTo(const TTarget& target, std::ostream* out) {
    *out << target.Name;
}

std::string TargetName(const ::testing::TestParamInfo<TTarget>& info) {
    return info.param.Name;
}

// The locale's paper for the test's life.
struct TLocale {
    explicit TLocale(QLocale::Territory territory) {
        QLocale::setDefault(QLocale(QLocale::English, territory));
    }
    ~TLocale() { QLocale::setDefault(Saved); }
    QLocale Saved;
};

class PageTest : public ::testing::TestWithParam<TTarget> {
protected:
    QString Path(const char* name) const { return Dir.filePath(name); }
    std::unique_ptr<TPage> Start(const QString& path) const { return GetParam().Start(path.toStdString()); }
    // The file as a picture at 300 dpi: the PNG as it is, a PDF rendered.
    QImage Picture(const QString& path) const {
        if (!GetParam().Pdf)
            return QImage(path, "PNG");
        Poppler("pdftoppm", {"-r", "300", "-png", "-singlefile", path, Dir.filePath("rendered")});
        return QImage(Dir.filePath("rendered.png"));
    }
    // Starting a page for path fails with an error that names it, and leaves the folder as it was.
    void ExpectRefused(const QString& path, const QStringList& before) {
        try {
            Start(path)->Finish();
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(path.toStdString()), std::string::npos) << e.Message();
        }
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    }

    QTemporaryDir Dir;
};

// The page draws the control's box; on the page at 300 dpi it covers the device pixels between
// its mapped edges, not a 1x box enlarged, inside the margin.
TEST_P(PageTest, ControlPaintsOntoThePageAtItsResolution) {
    const QString path = Path("page");
    int width = 0;
    {
        const std::unique_ptr<TPage> page = Start(path);
        width = page->Width();
        TBitmap bitmap;
        bitmap.SetPixelRatio(page->PixelRatio());
        bitmap.SetSize(40, 20);
        TBoxControl box;
        box.PaintOn(bitmap, 0, 0);
        page->Draw(Rect(0, 0, 40, 20), bitmap);
        page->Finish();
    }
    const QImage image = Picture(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width() - 2 * Margin, width * Ratio, Ratio);
    const int row = Margin + DevicePixelEdge(10, Ratio);
    int left = -1, right = -1;
    for (int x = Margin; x < Margin + DevicePixelEdge(40, Ratio); ++x)
        if (qRed(image.pixel(x, row)) > 200 && qGreen(image.pixel(x, row)) < 60) {
            if (left < 0)
                left = x;
            right = x + 1;
        }
    // The renderer may round an edge to the next pixel, no more.
    EXPECT_NEAR(left - Margin, DevicePixelEdge(10, Ratio), 1);
    EXPECT_NEAR(right - Margin, DevicePixelEdge(30, Ratio), 1);
    EXPECT_GT(qGreen(image.pixel(Margin + DevicePixelEdge(9, Ratio), row)), 240);
    EXPECT_GT(qGreen(image.pixel(Margin + DevicePixelEdge(31, Ratio), row)), 240);
}

TEST_P(PageTest, UnfinishedPageLeavesNoFile) {
    {
        const std::unique_ptr<TPage> page = Start(Path("page"));
        page->TextOut(0, 0, "never finished");
        EXPECT_FALSE(QFileInfo::exists(Path("page")));
    }
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

// A folder that is not there, a file where the folder should be, and a folder that is there
// but takes no new file, not even from root: an error naming the file, and nothing written.
TEST_P(PageTest, FolderThatCannotTakeTheFileIsAnError) {
    QFile notes(Path("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    for (const QString& path : {Path("missing/page"), Path("notes.txt/page"), QString("/proc/self/page")})
        ExpectRefused(path, {"notes.txt"});
}

// The disk fills up while the page is written: an error naming the file, and neither the file
// nor its temporary file is left.
TEST_P(PageTest, FullDiskIsAnErrorAndLeavesNoFile) {
    const QString path = Path("page");
    const std::unique_ptr<TPage> page = Start(path);
    TBitmap bitmap;
    bitmap.SetPixelRatio(page->PixelRatio());
    bitmap.SetSize(200, 200);
    page->TextOut(0, 0, "a page too large for the disk");
    page->Draw(Rect(0, 0, 200, 200), bitmap);
    const TFileSizeLimit full(1024);
    try {
        page->Finish();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(path.toStdString()), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, PageTest, ::testing::Values(PdfFile, PngFile, PrintedToFile), TargetName);

class PdfTargetTest : public PageTest {};

TEST_P(PdfTargetTest, TextIsTextInTheFile) {
    const QString path = Path("page.pdf");
    const std::unique_ptr<TPage> page = Start(path);
    page->Font()->SetHeight(-14);
    page->TextOut(0, 0, "Jumper sheet title");
    page->TextOut(0, page->TextHeight("x") + 4, "DAC A: 0-10V");
    page->Finish();
    const std::string text = Poppler("pdftotext", {path, "-"});
    EXPECT_NE(text.find("Jumper sheet title"), std::string::npos) << text;
    EXPECT_NE(text.find("DAC A: 0-10V"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Targets, PdfTargetTest, ::testing::Values(PdfFile, PrintedToFile), TargetName);

// A file's paper is the locale's: A4 where paper is metric, Letter in the United States; the
// picture is the whole sheet at 300 dpi.
struct TPaperCase {
    const char* Name;
    QLocale::Territory Territory;
    QSize Pixels;
};

class PaperTest : public PageTest {};

TEST_P(PaperTest, FilesAreOnTheLocalesPaper) {
    for (const TPaperCase& paper : {TPaperCase{"A4", QLocale::Germany, {2480, 3508}},
                                    TPaperCase{"Letter", QLocale::UnitedStates, {2550, 3300}}}) {
        const TLocale locale(paper.Territory);
        const QString path = Path(paper.Name);
        Start(path)->Finish();
        // A renderer may round the paper's edge to the next pixel.
        const QSize size = Picture(path).size();
        EXPECT_NEAR(size.width(), paper.Pixels.width(), 1) << paper.Name;
        EXPECT_NEAR(size.height(), paper.Pixels.height(), 1) << paper.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, PaperTest, ::testing::Values(PdfFile, PngFile), TargetName);

// The extension of the name picks the format, in any case; a name with neither takes the
// format given.
struct TFormatCase {
    const char* Name;
    const char* File;
    TPageFormat Otherwise;
    QByteArray Magic;
};

void PrintTo(const TFormatCase& format, std::ostream* out) {
    *out << format.Name;
}

class PageFileTest : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(PageFileTest, TheNamePicksTheFormat) {
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().File);
    NewPageFile(path.toStdString(), GetParam().Otherwise)->Finish();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(GetParam().Magic.size()), GetParam().Magic);
}

const QByteArray PdfMagic("%PDF-");
const QByteArray PngMagic("\x89PNG\r\n\x1a\n");

INSTANTIATE_TEST_SUITE_P(
    FileNames, PageFileTest,
    ::testing::Values(TFormatCase{"PngByName", "sheet.png", TPageFormat::pfPdf, PngMagic},
                      TFormatCase{"PdfByNameInCapitals", "sheet.PDF", TPageFormat::pfPng, PdfMagic},
                      TFormatCase{"OtherExtension", "sheet.txt", TPageFormat::pfPng, PngMagic},
                      TFormatCase{"NoExtension", "sheet", TPageFormat::pfPdf, PdfMagic}),
    [](const ::testing::TestParamInfo<TFormatCase>& info) { return info.param.Name; });

const std::vector<TFileType> SheetTypes{{"PDF document", "pdf"}, {"PNG picture", "png"}};

// The user picks the PNG type and types a bare name: it gets the type's suffix, and the type
// comes back with it.
TEST(SaveDialog, ABareNameTakesTheSuffixOfTheTypeChosen) {
    QTemporaryDir dir;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        QTest::keyClick(types, Qt::Key_Down);
        ASSERT_EQ(types->currentText(), "PNG picture (*.png)");
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText(dir.filePath("sheet"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const TSaveChoice choice = PromptForSaveFileName("Save", SheetTypes);
    EXPECT_EQ(choice.Path, dir.filePath("sheet.png").toStdString());
    EXPECT_EQ(choice.Type, 1u);
}

TEST(SaveDialog, CancelledGivesNoName) {
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(PromptForSaveFileName("Save", SheetTypes).Path, "");
}

TEST(Printer, CancelledPrintDialogSaysSo) {
    WhenShown<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    TPrinter printer;
    EXPECT_FALSE(printer.Prompt("Print"));
}

} // namespace
