/*
 * Checks the board control in two ways. The plain tests set properties and read the results
 * straight back, while those on the BoardOnForm fixture show a form and compare positions or
 * grabbed pixels. Pictures come from TwoTone, whose colour edge at half the width reveals where
 * and how large the picture was drawn. Two subclasses watch from inside: CountingBoard counts
 * repaint requests, and RecordingHighlight logs what a tour does to a highlight. On the fixture,
 * pictures and sizes are set before ShowWithOuterSize, which returns once the board knows its
 * position.
 */
#include "SetupCtrls/BoardView/BoardImage.h"
#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/graphics/Bitmap.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

namespace {

// A width × height picture, left half leftColor, right half rightColor.
std::unique_ptr<TPicture> TwoTone(int width, int height, TColor leftColor, TColor rightColor) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(leftColor);
    // The two rectangles share the edge at width / 2, which truncates: a width of 601 gives 300
    // pixels on the left and 301 on the right.
    bitmap->Canvas()->FillRect(Rect(0, 0, width / 2, height));
    bitmap->Canvas()->Brush()->SetColor(rightColor);
    bitmap->Canvas()->FillRect(Rect(width / 2, 0, width, height));
    auto picture = std::make_unique<TPicture>();
    picture->SetGraphic(std::move(bitmap));
    return picture;
}

class CountingBoard : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
    // Counts first and then passes the call on, so the board behaves as usual. Calls made while
    // the base constructor runs are not counted, because the override is not yet in place.
    void Invalidate() override {
        ++Invalidations;
        TBoardImage::Invalidate();
    }
    using TBoardImage::PictureChanged;
    int Invalidations = 0;
};

// Records the messages and clicks the board gives a highlight.
class RecordingHighlight : public TBoardHighlight {
public:
    explicit RecordingHighlight(TComponent* owner) : TBoardHighlight(owner) { SetCreatePopup(false); }
    void WndProc(TMessage& m) override {
        // The message still goes to the base class after logging. WParam is part of the entry, so
        // a test can check the parameter as well as the order.
        if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE)
            Log.push_back((m.Msg == CM_MOUSEENTER ? "enter " : "leave ") + std::to_string(m.WParam));
        TBoardHighlight::WndProc(m);
    }
    // Does not call the base class, so a click leaves a log entry and nothing else.
    void Click() override { Log.push_back("click"); }
    std::vector<std::string> Log;
};

struct BoardOnForm : ::testing::Test {
    void SetUp() override {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetColor(clWhite);
        Board = new CountingBoard(Form.get());
        Board->SetParent(Form.get());
    }
    void ShowWithOuterSize(int width, int height) {
        Form->SetBounds(0, 0, width, height);
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Board->PositionKnown(); }));
    }
    std::unique_ptr<TForm> Form;
    // Not deleted by the fixture: the form is passed to the board as its owner.
    CountingBoard* Board;
};

} // namespace

TEST(BoardImage, StartsAsTheConstructorLeavesIt) {
    TBoardImage board(nullptr);
    EXPECT_EQ(board.Width(), 105);
    EXPECT_EQ(board.Height(), 105);
    EXPECT_DOUBLE_EQ(board.AspectRatio(), 1.0);
    EXPECT_TRUE(board.AutoSize());
    EXPECT_TRUE(board.Scale());
    EXPECT_TRUE(board.CenterOnForm());
    EXPECT_FALSE(board.Stretch());
    EXPECT_FALSE(board.Center());
    // The position becomes known only on a shown form, which is what ShowWithOuterSize waits for.
    EXPECT_FALSE(board.PositionKnown());
    EXPECT_EQ(board.Menu(), nullptr);
    EXPECT_EQ(board.First(), nullptr);
    EXPECT_EQ(board.ClassName(), "TBoardImage");
}

TEST(BoardImage, AutoSizeTakesThePictureSizeWhateverTheSizeBefore) {
    TBoardImage board(nullptr);
    // A size far from the picture's own, so a match afterwards can only come from the picture.
    // Left and top must survive the change.
    board.SetBounds(10, 20, 31, 977);
    // The temporary picture is gone at the end of this statement, so the board has to hold its own
    // copy.
    board.SetPicture(*TwoTone(600, 299, clRed, clBlue));
    EXPECT_EQ(board.BoundsRect(), Bounds(10, 20, 600, 299));
    // The ratio is height over width, here about 0.498.
    EXPECT_DOUBLE_EQ(board.AspectRatio(), 299.0 / 600.0);
}

TEST(BoardImage, AssigningAPictureCopiesIt) {
    TBoardImage board(nullptr);
    auto source = TwoTone(600, 299, clRed, clBlue);
    board.SetPicture(*source);
    source->SetGraphic(nullptr);
    ASSERT_NE(board.Picture()->Graphic(), nullptr);
    EXPECT_EQ(board.Picture()->Width(), 600);
}

TEST(BoardImage, AnswersTheSizeRequestByAlignment) {
    struct Case {
        const char* Name;
        TAlign Align;
        int ExpectedWidth, ExpectedHeight;
    };
    // An empty picture: 0 × 0 where the alignment leaves the board its size.
    const Case cases[] = {{"none", TAlign::alNone, 0, 0},      {"top", TAlign::alTop, 50, 0},
                          {"left", TAlign::alLeft, 0, 40},     {"right", TAlign::alRight, 0, 40},
                          {"bottom", TAlign::alBottom, 50, 0}, {"client", TAlign::alClient, 50, 40}};
    for (const Case& c : cases) {
        TBoardImage board(nullptr);
        board.SetAlign(c.Align);
        // Both values are in and out parameters, so each case starts again from 50 × 40. Aligned
        // to the top, the board keeps the offered width of 50 and takes the picture's height of 0.
        int width = 50, height = 40;
        EXPECT_TRUE(board.CanAutoSize(width, height)) << c.Name;
        EXPECT_EQ(width, c.ExpectedWidth) << c.Name;
        EXPECT_EQ(height, c.ExpectedHeight) << c.Name;
    }
}

TEST(BoardImage, PictureRectFollowsStretchAndCenter) {
    TBoardImage board(nullptr);
    board.SetPicture(*TwoTone(600, 299, clRed, clBlue));
    // With AutoSize on, the board would follow the picture's size instead of keeping the bounds
    // set below.
    board.SetAutoSize(false);
    board.SetBounds(0, 0, 700, 400);
    EXPECT_EQ(board.PictureRect(), Bounds(0, 0, 600, 299));
    board.SetCenter(true);
    // (700 − 600) / 2 is 50, and (400 − 299) / 2 is 50.5, truncated to 50.
    EXPECT_EQ(board.PictureRect(), Bounds(50, 50, 600, 299));
    board.SetBounds(0, 0, 601, 300);
    EXPECT_EQ(board.PictureRect(), Bounds(0, 0, 600, 299)) << "odd differences truncate";
    // Center is still on here, so this also shows that Stretch takes precedence.
    board.SetStretch(true);
    EXPECT_EQ(board.PictureRect(), Bounds(0, 0, 601, 300));
}

TEST(BoardImage, OpaqueOnlyWhenAnUntransparentPictureCoversIt) {
    TBoardImage board(nullptr);
    auto opaque = [&] {
        return board.ControlStyle().Contains(TControlStyleKind::csOpaque);
    };
    EXPECT_FALSE(opaque());
    board.SetPicture(*TwoTone(600, 299, clRed, clBlue));
    // AutoSize has made the board exactly as big as the picture, so nothing behind it shows.
    EXPECT_TRUE(opaque());
    board.SetAutoSize(false);
    board.SetBounds(0, 0, 700, 400);
    board.SetCenter(true);
    EXPECT_FALSE(opaque()) << "smaller than the board";
    board.SetStretch(true);
    EXPECT_TRUE(opaque()) << "stretched over the board";
    board.SetTransparent(true);
    EXPECT_FALSE(opaque());
    EXPECT_TRUE(board.Picture()->Graphic()->Transparent()) << "passed on to the picture";
}

TEST(BoardImage, SettingAValueItAlreadyHasDoesNotRepaint) {
    CountingBoard board(nullptr);
    board.SetPicture(*TwoTone(8, 8, clRed, clBlue));
    // These four calls fix the starting values, so that the same calls after the counter is reset
    // change nothing.
    board.SetStretch(false);
    board.SetCenter(false);
    board.SetScale(true);
    board.SetTransparent(false);
    board.Invalidations = 0;
    board.SetStretch(false);
    board.SetCenter(false);
    board.SetScale(true);
    board.SetTransparent(false);
    EXPECT_EQ(board.Invalidations, 0);
    // A real change must raise the count; without this check, a counter that never moved would
    // pass too.
    board.SetStretch(true);
    EXPECT_GT(board.Invalidations, 0);
}

TEST(BoardImage, StartTourWithoutFirstChangesNothing) {
    CountingBoard board(nullptr);
    board.Invalidations = 0;
    board.Perform(WM_STARTTOUR, 0, 0);
    EXPECT_EQ(board.Invalidations, 0);
    EXPECT_EQ(board.First(), nullptr);
}

TEST(BoardImage, StartTourEntersClicksAndLeavesFirst) {
    TBoardImage board(nullptr);
    auto* first = new RecordingHighlight(&board);
    first->SetParent(&board);
    board.SetFirst(first);
    board.Perform(WM_STARTTOUR, 0, 0);
    // The log is read right after Perform returns, so all three steps must have run within that
    // call, once each and in this order.
    EXPECT_EQ(first->Log, (std::vector<std::string>{"enter 0", "click", "leave 0"}));
}

TEST(BoardImage, ForgetsFirstAndMenuWhenTheyAreDestroyed) {
    TForm form(nullptr);
    auto* board = new TBoardImage(&form);
    auto* first = new RecordingHighlight(&form);
    auto* menu = new TMainMenu(&form);
    board->SetFirst(first);
    board->SetMenu(menu);
    // Both go while the board lives on, so it must drop its pointers when they are destroyed.
    delete first;
    delete menu;
    EXPECT_EQ(board->First(), nullptr);
    EXPECT_EQ(board->Menu(), nullptr);
    // With a stale pointer the tour would reach a destroyed highlight; here it must do nothing.
    board->Perform(WM_STARTTOUR, 0, 0);
}

TEST_F(BoardOnForm, CentresOnTheParentsOuterSizeAndKeepsItsStoredPosition) {
    struct Case {
        int FormWidth, FormHeight;
        int ExpectedLeft, ExpectedTop;
    };
    // (parent − board) div 2, truncated toward zero.
    const Case cases[] = {{597, 400, -1, 50}, {599, 299, 0, 0}, {873, 737, 136, 219}, {600, 298, 0, 0}};
    // This position is the one DesignLeft and DesignTop must go on reporting. The size of 0 × 0 is
    // replaced by the picture's.
    Board->SetBounds(136, 192, 0, 0);
    Board->SetPicture(*TwoTone(600, 299, clRed, clBlue));
    ShowWithOuterSize(cases[0].FormWidth, cases[0].FormHeight);
    for (const Case& c : cases) {
        Form->SetBounds(0, 0, c.FormWidth, c.FormHeight);
        uit::ProcessEvents();
        Board->Repaint();
        // The expected positions hold only for exactly this form size, so a form that came out
        // differently ends the test.
        ASSERT_EQ(Form->Width(), c.FormWidth);
        EXPECT_EQ(Board->Left(), c.ExpectedLeft) << c.FormWidth;
        EXPECT_EQ(Board->Top(), c.ExpectedTop) << c.FormHeight;
        EXPECT_EQ(Board->DesignLeft(), 136);
        EXPECT_EQ(Board->DesignTop(), 192);
    }
}

TEST_F(BoardOnForm, DrawsThePictureCentredInABiggerBoard) {
    Board->SetPicture(*TwoTone(600, 299, clRed, clBlue));
    Board->SetAutoSize(false);
    Board->SetBounds(0, 0, 700, 400);
    Board->SetColor(clLime);
    Board->SetCenter(true);
    ShowWithOuterSize(900, 700);
    const auto shown = uit::Grab(Board);
    // The picture starts at (50, 50) and covers 600 × 299 pixels, so its last pixel is (649, 348).
    // The lime checks lie one pixel outside its left, right and bottom edges.
    EXPECT_EQ(uit::PixelAt(*shown, 50, 50), clRed);
    EXPECT_EQ(uit::PixelAt(*shown, 649, 348), clBlue);
    EXPECT_EQ(uit::PixelAt(*shown, 49, 50), clLime) << "erased around the picture";
    EXPECT_EQ(uit::PixelAt(*shown, 650, 50), clLime);
    EXPECT_EQ(uit::PixelAt(*shown, 50, 349), clLime);
}

TEST_F(BoardOnForm, StretchDrawsThePictureOverTheWholeClientArea) {
    Board->SetPicture(*TwoTone(10, 10, clRed, clBlue));
    Board->SetAutoSize(false);
    Board->SetBounds(0, 0, 300, 50);
    Board->SetStretch(true);
    ShowWithOuterSize(500, 400);
    const auto shown = uit::Grab(Board);
    for (int y : {0, 25, 49}) {
        EXPECT_EQ(uit::PixelAt(*shown, 0, y), clRed);
        // The colour edge at 5 of 10 pixels lands at 150 of 300, so 149 is the last red column and
        // 150 the first blue one, with no blending between them.
        EXPECT_EQ(uit::PixelAt(*shown, 149, y), clRed);
        EXPECT_EQ(uit::PixelAt(*shown, 150, y), clBlue);
        EXPECT_EQ(uit::PixelAt(*shown, 299, y), clBlue);
    }
}

// The board is placed by the events that move it, never by a paint: a board that the program
// puts elsewhere stays there through a repaint, and the parent's next resize centres it again.
TEST_F(BoardOnForm, APaintLeavesTheBoardWhereItIsAndAResizeCentresIt) {
    Board->SetBounds(136, 192, 0, 0);
    Board->SetPicture(*TwoTone(600, 299, clRed, clBlue));
    ShowWithOuterSize(800, 500);
    // (800 − 600) / 2.
    ASSERT_EQ(Board->Left(), 100);
    Board->SetBounds(5, 7, 600, 299);
    Board->Repaint();
    uit::ProcessEvents();
    EXPECT_EQ(Board->Left(), 5);
    EXPECT_EQ(Board->Top(), 7);
    Form->SetBounds(0, 0, 700, 500);
    // No events are processed after the resize, so the centring must happen within SetBounds. The
    // values are (700 − 600) / 2 and (500 − 299) / 2, truncated.
    EXPECT_EQ(Board->Left(), 50);
    EXPECT_EQ(Board->Top(), 100);
    // Neither the move to (5, 7) nor the centring replaces the stored position.
    EXPECT_EQ(Board->DesignLeft(), 136);
}
