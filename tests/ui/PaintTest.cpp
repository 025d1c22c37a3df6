// Painting: a windowed control paints itself, then its graphic children in child order, into
// the window's backing store or a buffer the size of the area painted; a graphic control's canvas
// reads back what lies beneath it and is clipped to it and to the area.

#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/core/Application.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/testing/UiTest.h"
#include "ui/testing/Widgets.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
using Log = std::vector<std::string>;

// Notes what lies beneath its corners, then fills its box and ten pixels around it (which
// the clip must keep off the parent).
class TFill : public TGraphicControl {
public:
    TFill(TComponent* owner, const std::string& name, TColor color, Log& log)
        : TGraphicControl(owner), FColor(color), FLog(log) {
        SetName(name);
    }
    void SetFillColor(TColor color) {
        FColor = color;
        Invalidate();
    }
    // What the next paint that reaches it fills with, without asking for one.
    void SetFillColorUnasked(TColor color) { FColor = color; }
    TColor SeenTopLeft = clNone, SeenBottomRight = clNone;
    TRect SeenClip;

protected:
    void Paint() override {
        FLog.push_back(Name());
        SeenClip = Canvas()->ClipRect();
        SeenTopLeft = Canvas()->Pixel(0, 0);
        SeenBottomRight = Canvas()->Pixel(Width() - 1, Height() - 1);
        Canvas()->Brush()->SetColor(FColor);
        Canvas()->FillRect(Rect(-10, -10, Width() + 10, Height() + 10));
    }

private:
    TColor FColor;
    Log& FLog;
};

// A windowed control that paints nothing itself, so what it shows is its erased background.
class TSurface : public TWinControl {
public:
    TSurface(TComponent* owner, Log& log, const std::string& name = "Surface")
        : TWinControl(owner), FLog(log) {
        SetName(name);
    }
    TColor SeenAtPaint = clNone;

protected:
    void Paint() override {
        FLog.push_back(Name());
        SeenAtPaint = Canvas()->Pixel(0, 0);
    }

private:
    Log& FLog;
};

// The graphic controls sit on a windowed control on the form, or on the form itself.
enum class Parent { WindowedControl, Form };

class PaintTest : public ::testing::TestWithParam<Parent> {
protected:
    void SetUp() override {
        Form->SetBounds(50, 50, 300, 200);
        Form->SetColor(clWhite);
        Surface->SetParent(Form.get());
        Surface->SetBounds(10, 10, 200, 100);
        Surface->SetColor(clWhite);
        Host = GetParam() == Parent::Form ? static_cast<TWinControl*>(Form.get()) : Surface;
        Surface->SetVisible(Host == Surface);
        for (TFill* fill : {Red, Blue})
            fill->SetParent(Host);
        Red->SetBounds(10, 10, 40, 40);
        Blue->SetBounds(30, 20, 40, 40);
        ui::testing::ShowAndWait(Form.get());
        Painted.clear();
    }

    TColor Shown(int x, int y) {
        const auto grabbed = ui::testing::Grab(Host);
        return ui::testing::PixelAt(*grabbed, x, y);
    }

    Log Painted;
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TSurface* Surface = new TSurface(Form.get(), Painted);
    TFill* Red = new TFill(Form.get(), "Red", clRed, Painted);
    TFill* Blue = new TFill(Form.get(), "Blue", clBlue, Painted);
    TWinControl* Host = nullptr;
};

TEST_P(PaintTest, TheParentPaintsFirstThenItsGraphicChildrenInChildOrder) {
    const bool logsItself = GetParam() == Parent::WindowedControl;
    const auto before = ui::testing::Grab(Host);
    EXPECT_EQ(ui::testing::PixelAt(*before, 35, 25), clBlue) << "the later child covers the earlier one";
    EXPECT_EQ(ui::testing::PixelAt(*before, 15, 15), clRed);
    EXPECT_EQ(ui::testing::PixelAt(*before, 150, 80), clWhite);
    EXPECT_EQ(Painted, (logsItself ? Log{"Surface", "Red", "Blue"} : Log{"Red", "Blue"}));
    Red->BringToFront();
    Painted.clear();
    const auto after = ui::testing::Grab(Host);
    EXPECT_EQ(ui::testing::PixelAt(*after, 35, 25), clRed);
    EXPECT_EQ(Painted, (logsItself ? Log{"Surface", "Blue", "Red"} : Log{"Blue", "Red"}));
}

TEST_P(PaintTest, AGraphicControlIsClippedToItsBox) {
    EXPECT_EQ(Shown(5, 5), clWhite);
    EXPECT_EQ(Shown(55, 15), clWhite);
    EXPECT_EQ(Shown(25, 65), clWhite);
}

TEST_P(PaintTest, AGraphicControlReadsBackWhatItsParentPaintedBeneathIt) {
    Shown(0, 0);
    EXPECT_EQ(Red->SeenTopLeft, clWhite);
    EXPECT_EQ(Blue->SeenTopLeft, clRed) << "Blue's corner lies on Red, painted just before";
    EXPECT_EQ(Blue->SeenBottomRight, clWhite);
}

// A highlight that snapshots the picture beneath it must tell a repaint of a part of it from
// a repaint of all of it; its canvas holds valid pixels only where this paint reaches.
TEST_P(PaintTest, APartialRepaintTellsAGraphicControlWhichPartItCovers) {
    Shown(0, 0);
    EXPECT_EQ(Red->SeenClip, Rect(0, 0, 40, 40)) << "a whole paint covers all of it";
    Host->InvalidateRect(Rect(20, 20, 35, 30));
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return Red->SeenClip != Rect(0, 0, 40, 40); }));
    EXPECT_EQ(Red->SeenClip, Rect(10, 10, 25, 20));
    EXPECT_EQ(Red->SeenTopLeft, clNone) << "outside this paint there is nothing to read back";
    Red->Invalidate();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return Red->SeenClip == Rect(0, 0, 40, 40); }));
    EXPECT_EQ(Red->SeenTopLeft, clWhite);
}

TEST_P(PaintTest, RepaintPaintsTheControlsAreaAtOnceAndNoMore) {
    const bool logsItself = GetParam() == Parent::WindowedControl;
    Shown(0, 0);
    Painted.clear();
    Red->Repaint();
    EXPECT_EQ(Painted, (logsItself ? Log{"Surface", "Red", "Blue"} : Log{"Red", "Blue"}))
        << "painted before Repaint returns";
    EXPECT_EQ(Red->SeenClip, Rect(0, 0, 40, 40));
    EXPECT_EQ(Blue->SeenClip, Rect(0, 0, 20, 30)) << "only where it lies over Red";
}

TEST_P(PaintTest, ARepaintReachesTheScreen) {
    Blue->SetFillColor(clLime);
    QWidget* window = ui::testing::WidgetOf(Form);
    const QPoint at = ui::testing::ClientWidgetOf(Host)->mapTo(window, QPoint(60, 50));
    auto onScreen = [&] {
        const QImage shot = window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage();
        return shot.pixelColor(0, 0) == QColor(0, 255, 0);
    };
    EXPECT_TRUE(ui::testing::WaitUntil(onScreen));
}

// Two parts marked at once are painted each at its own place, straight into the window's backing
// store; what lies between them is not painted, so the screen keeps what it showed there.
TEST_P(PaintTest, TwoPartsMarkedAtOnceReachTheScreenEachAtItsPlaceAndNothingBetween) {
    auto* left = new TFill(Form.get(), "Left", clRed, Painted);
    auto* middle = new TFill(Form.get(), "Middle", clRed, Painted);
    auto* right = new TFill(Form.get(), "Right", clRed, Painted);
    int x = 10;
    for (TFill* fill : {left, middle, right}) {
        fill->SetParent(Host);
        fill->SetBounds(x, 70, 20, 20);
        x += 80;
    }
    const auto shows = [](TFill* fill, TColor color) {
        return ui::testing::PixelOnScreen(fill, {10, 10}) == color;
    };
    ASSERT_TRUE(ui::testing::WaitUntil(
        [&] { return shows(left, clRed) && shows(middle, clRed) && shows(right, clRed); }));
    Painted.clear();
    middle->SetFillColorUnasked(clLime);
    left->SetFillColor(clBlue);
    right->SetFillColor(clBlue);
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return shows(left, clBlue) && shows(right, clBlue); }));
    EXPECT_EQ(std::ranges::find(Painted, "Middle"), Painted.end())
        << "the control between the parts was painted";
    EXPECT_TRUE(shows(middle, clRed)) << "the part between them was painted over";
    EXPECT_EQ(ui::testing::PixelOnScreen(right, {0, 0}), clBlue) << "the right part at its place";
    EXPECT_EQ(ui::testing::PixelOnScreen(right, {19, 19}), clBlue);
    EXPECT_EQ(ui::testing::PixelOnScreen(left, {19, 19}), clBlue);
    EXPECT_EQ(ui::testing::PixelOnScreen(left, {20, 10}), clWhite) << "nothing beside the left part";
}

// A window between the two parts is no part of the region its parent paints: it keeps its
// pixels, though nothing paints it again.
TEST_P(PaintTest, AWindowBetweenTwoPartsMarkedAtOnceKeepsItsPixels) {
    Log windowPainted;
    auto* between = new TSurface(Form.get(), windowPainted, "Between");
    between->SetParent(Host);
    between->SetBounds(90, 60, 40, 30);
    between->SetColor(clYellow);
    auto* left = new TFill(Form.get(), "Left", clRed, Painted);
    auto* right = new TFill(Form.get(), "Right", clRed, Painted);
    left->SetParent(Host);
    left->SetBounds(60, 65, 20, 20);
    right->SetParent(Host);
    right->SetBounds(140, 65, 20, 20);
    ASSERT_TRUE(ui::testing::WaitUntil([&] {
        return ui::testing::PixelOnScreen(between, {20, 15}) == clYellow &&
               ui::testing::PixelOnScreen(right, {10, 10}) == clRed;
    }));
    windowPainted.clear();
    left->SetFillColor(clBlue);
    right->SetFillColor(clBlue);
    ASSERT_TRUE(ui::testing::WaitUntil([&] {
        return ui::testing::PixelOnScreen(left, {10, 10}) == clBlue &&
               ui::testing::PixelOnScreen(right, {10, 10}) == clBlue;
    }));
    EXPECT_TRUE(windowPainted.empty()) << "the window between was not painted again";
    for (TPoint p : {TPoint{0, 0}, TPoint{20, 15}, TPoint{39, 29}})
        EXPECT_EQ(ui::testing::PixelOnScreen(between, p), clYellow) << p.X << "," << p.Y;
}

// Rendered into an image of its own at an offset, a window paints at that offset and no pixel
// of the image around it.
TEST_P(PaintTest, RenderingIntoAnImagePaintsAtTheOffsetAndNothingAround) {
    QWidget* widget = ui::testing::ClientWidgetOf(Host);
    QImage image(widget->size() + QSize(40, 30), QImage::Format_RGB32);
    image.fill(Qt::green);
    widget->render(&image, QPoint(25, 15));
    const auto at = [&](int x, int y) {
        return image.pixelColor(x, y);
    };
    EXPECT_EQ(at(25 + 10, 15 + 10), QColor(Qt::red)) << "the red child's top-left corner";
    EXPECT_EQ(at(25 + 30, 15 + 20), QColor(Qt::blue)) << "the blue child's top-left corner";
    EXPECT_EQ(at(25 + 5, 15 + 5), QColor(Qt::white));
    EXPECT_EQ(at(24, 15 + 10), QColor(Qt::green)) << "left of the window";
    EXPECT_EQ(at(25 + 10, 14), QColor(Qt::green)) << "above the window";
    EXPECT_EQ(at(25 + widget->width(), 15 + 10), QColor(Qt::green)) << "right of the window";
}

// A region of many rectangles (a window around many child windows) is painted at once, straight
// into the image, and the pixels between its rectangles stay as they were.
TEST_P(PaintTest, RenderingARegionOfManyRectanglesPaintsThemAndNothingBetween) {
    QWidget* widget = ui::testing::ClientWidgetOf(Host);
    QRegion stripes;
    for (int y = 0; y < widget->height(); y += 4)
        stripes += QRect(0, y, widget->width(), 2);
    ASSERT_GT(stripes.rectCount(), 16);
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::green);
    widget->render(&image, QPoint(), stripes);
    for (const QPoint p : {QPoint(15, 12), QPoint(35, 21), QPoint(150, 80)}) {
        const QColor painted = p == QPoint(15, 12)   ? QColor(Qt::red)
                               : p == QPoint(35, 21) ? QColor(Qt::blue)
                                                     : QColor(Qt::white);
        EXPECT_EQ(image.pixelColor(p), painted) << "on a stripe at " << p.x() << "," << p.y();
        EXPECT_EQ(image.pixelColor(p + QPoint(0, 2)), QColor(Qt::green)) << "between stripes";
    }
}

INSTANTIATE_TEST_SUITE_P(Parents, PaintTest, ::testing::Values(Parent::WindowedControl, Parent::Form),
                         [](const auto& info) {
                             return std::string(info.param == Parent::Form ? "OnTheForm"
                                                                           : "OnAWindowedControl");
                         });

// A control that is not marked opaque is erased with its colour (a system colour resolved)
// before its Paint runs.
TEST(PaintEraseTest, ANonOpaqueControlIsErasedWithItsColourBeforePaint) {
    Log painted;
    TForm form(nullptr);
    auto* surface = new TSurface(&form, painted);
    surface->SetParent(&form);
    surface->SetBounds(0, 0, 50, 40);
    for (TColor color : {clNavy, clBtnFace}) {
        surface->SetColor(color);
        ASSERT_FALSE(surface->Opaque());
        const auto grabbed = ui::testing::Grab(surface);
        EXPECT_EQ(surface->SeenAtPaint, ColorToRGB(color));
        EXPECT_EQ(ui::testing::PixelAt(*grabbed, 49, 39), ColorToRGB(color));
    }
}

// A window painted while another window paints (a handler that processes events from within
// a paint) has a buffer of its own: neither shows the other's pixels.
class TPaintsAnotherWindow : public TGraphicControl {
public:
    TPaintsAnotherWindow(TComponent* owner, TForm& other) : TGraphicControl(owner), FOther(other) {}
    bool Nest = false;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clBlue);
        Canvas()->FillRect(ClientRect());
        if (!Nest)
            return;
        Nest = false;
        FOther.InvalidateRect(Rect(0, 0, 20, 20));
        Application->ProcessMessages();
    }

private:
    TForm& FOther;
};

TEST(PaintNestingTest, AWindowPaintedDuringAnotherWindowsPaintKeepsItsOwnPixels) {
    TForm other(nullptr);
    other.SetBounds(400, 50, 200, 150);
    other.SetColor(clRed);
    TForm form(nullptr);
    form.SetBounds(50, 50, 300, 200);
    form.SetColor(clWhite);
    auto* nesting = new TPaintsAnotherWindow(&form, other);
    nesting->SetParent(&form);
    nesting->SetBounds(10, 10, 60, 60);
    ui::testing::ShowAndWait(&other);
    ui::testing::ShowAndWait(&form);
    nesting->Nest = true;
    nesting->Invalidate();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return !nesting->Nest; }));
    ui::testing::ProcessEvents();
    EXPECT_EQ(ui::testing::PixelOnScreen(nesting, {5, 5}), clBlue);
    EXPECT_EQ(ui::testing::PixelOnScreen(&other, {5, 5}), clRed);
}

// Graphic children over a window that Qt paints itself, a group box here: the box fills its
// area with its colour, an opaque child covers its own area, and a child that is not opaque
// shows the box through where it draws nothing.
class TDot : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clNavy);
        Canvas()->FillRect(Rect(8, 8, 12, 12));
    }
};

class GraphicChildrenOnAGroupBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form->SetBounds(50, 50, 300, 200);
        Form->SetColor(clWhite);
        Box->SetParent(Form.get());
        Box->SetBounds(10, 10, 200, 120);
        Box->SetColor(clYellow);
        Label->SetParent(Box);
        Label->SetAutoSize(false);
        Label->SetBounds(20, 30, 80, 20);
        Label->SetColor(clAqua);
        Dot->SetParent(Box);
        Dot->SetBounds(120, 30, 20, 20);
        ui::testing::ShowAndWait(Form.get());
    }

    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TGroupBox* Box = new TGroupBox(Form.get());
    TLabel* Label = new TLabel(Form.get());
    TDot* Dot = new TDot(Form.get());
};

TEST_F(GraphicChildrenOnAGroupBoxTest, EachShowsWhatItPaintsOverTheBoxsColour) {
    EXPECT_EQ(ui::testing::PixelOnScreen(Box, {60, 100}), clYellow) << "the box fills its own area";
    EXPECT_EQ(ui::testing::PixelOnScreen(Label, {78, 18}), clAqua) << "an opaque label covers its area";
    EXPECT_EQ(ui::testing::PixelOnScreen(Dot, {10, 10}), clNavy);
    EXPECT_EQ(ui::testing::PixelOnScreen(Dot, {2, 2}), clYellow) << "the box shows around the dot";
}

TEST_F(GraphicChildrenOnAGroupBoxTest, ARepaintOfAChildRedrawsIt) {
    Label->SetColor(clLime);
    ASSERT_TRUE(ui::testing::WaitUntil([&] {
        return ui::testing::PixelOnScreen(Label, {78, 18}) == clLime;
    }));
    EXPECT_EQ(ui::testing::PixelOnScreen(Dot, {10, 10}), clNavy);
    EXPECT_EQ(ui::testing::PixelOnScreen(Box, {60, 100}), clYellow);
}

} // namespace
