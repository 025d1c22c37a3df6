// The highlight circle: its look, shaded once from the photograph beneath, its derived
// texts, the panel link and how twins act together.

#include "BoardStage.h"
#include "Rgba.h"
#include "SetupCtrls/BoardView/HighlightTexts.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

// The highlight has no owner, parent or photograph here, so what is read is the state its
// constructor leaves.
TEST(BoardHighlight, StartsYellowAndUnlitAt65By65) {
    TBoardHighlight highlight(nullptr);
    EXPECT_EQ(highlight.Width(), 65);
    EXPECT_EQ(highlight.Height(), 65);
    EXPECT_EQ(highlight.HighlightType(), THighlightType::htSettings);
    // Colours are stored as blue, green, red from the high byte down, so 0x00FFFF is full green
    // and full red: yellow.
    EXPECT_EQ(highlight.RingColor(), 0x00FFFF);
    EXPECT_EQ(highlight.NormalStrength(), 0.5f);
    EXPECT_EQ(highlight.ActiveStrength(), 1.0f);
    EXPECT_EQ(highlight.HoverStrength(), 0.75f);
    EXPECT_TRUE(highlight.CreatePopup());
    // Creating a popup is allowed by default, yet none exists so far, and no image has been shaded
    // because nothing has been painted.
    EXPECT_FALSE(highlight.Hovered() || highlight.PopupActive() || highlight.Pinned() ||
                 highlight.Prepared());
    EXPECT_EQ(highlight.Popup(), nullptr);
    EXPECT_EQ(highlight.MainMenu(), nullptr);
}

// Each type shades its circle in its own colour at its own strengths: at the centre the wash is
// 0.16 × the image's strength of the colour over the photograph (red 0, green 100, blue 0), and on
// the ring's centre line the normal and hover images take the strength itself. The values come
// from the same independent model as below.
TEST(BoardHighlight, EachTypeShadesItsImagesInItsColourAtItsStrengths) {
    struct Case {
        const char* Name;
        THighlightType Type;
        Rgba Normal, Active, Hover; // at the centre
        Rgba NormalRing, HoverRing; // on the ring's centre line
    };
    // Worked for the blue type's normal image: the wash is 0.16 × 0.25 = 0.04, so green falls from
    // 100 to 96 and blue rises to 255 × 0.04 = 10.2, stored as 10. On the ring the strength 0.25
    // applies in full: green 75, blue 63.75, stored as 64.
    const Case cases[] = {
        {"options: blue at 0.25, 1 and 0.5",
         THighlightType::htOptions,
         {0, 96, 10, 255},
         {0, 84, 41, 255},
         {0, 92, 20, 255},
         {0, 75, 64, 255},
         {0, 50, 128, 255}},
        {"settings: yellow at 0.5, 1 and 0.75",
         THighlightType::htSettings,
         {20, 112, 0, 255},
         {41, 125, 0, 255},
         {31, 119, 0, 255},
         {128, 178, 0, 255},
         {191, 216, 0, 255}},
        {"calibration: red at 0.5, 1 and 0.75",
         THighlightType::htCalibration,
         {20, 92, 0, 255},
         {41, 84, 0, 255},
         {31, 88, 0, 255},
         {128, 50, 0, 255},
         {191, 25, 0, 255}},
    };
    TBoardStage stage;
    std::vector<const TBoardHighlight*> highlights;
    for (const Case& c : cases) {
        // The index gives each circle its own name and place. Steps of 70 put the 65 wide circles
        // at 10, 80 and 150, leaving 5 pixels between them, so that none is drawn over another.
        // They share one title, but their types differ, so they are not twins.
        const int i = static_cast<int>(highlights.size());
        highlights.push_back(
            stage.Add("Spot" + std::to_string(i), "&Spot", Bounds(10 + 70 * i, 10, 65, 65), c.Type));
    }
    // The images are shaded from the photograph when the board is shown, so they are read after
    // this call and not before.
    stage.Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const TBoardHighlight& h = *highlights[i];
        // Positions are scaled so that column 0 is -1 and column 64 is 1. Pixel (32, 32) is
        // therefore the exact centre, and (4, 32) lies at 2 × 4 / 64 - 1 = -0.875, the ring's
        // centre line.
        EXPECT_EQ(At(h.NormalImage(), 32, 32), c.Normal) << c.Name;
        EXPECT_EQ(At(h.ActiveImage(), 32, 32), c.Active) << c.Name;
        EXPECT_EQ(At(h.HoverImage(), 32, 32), c.Hover) << c.Name;
        EXPECT_EQ(At(h.NormalImage(), 4, 32), c.NormalRing) << c.Name;
        // The active image's core is white for each of the three types, so one expected value
        // serves them all; its alpha is 0, unlike the other points, where it is 255.
        EXPECT_EQ(At(h.ActiveImage(), 4, 32), (Rgba{255, 255, 255, 0})) << c.Name << ": white core";
        EXPECT_EQ(At(h.HoverImage(), 4, 32), c.HoverRing) << c.Name;
    }
}

// The photograph is red 0, green 100, blue 0 everywhere; the circle is yellow. The expected
// values come from an independent single-precision model of the shading.
TEST(BoardHighlight, ShadesTheCircleAndTheEllipseFromThePhotographBeneath) {
    struct Case {
        const char* Name;
        int X, Y;
        Rgba Normal, Active, Hover;
    };
    const Rgba photo{0, 100, 0, 255};
    // The points follow the distance from the centre, where 1 is the rim. The active image's blue
    // shows the white core fading outwards: 255 at 0.875 for (4, 32), 34 at about 0.93 for (10,
    // 12) and 0 at about 0.94 for (2, 30). From the rim outwards the photograph stays as it is.
    const Case circle[] = {
        {"centre: an 8 % wash", 32, 32, {20, 112, 0, 255}, {41, 125, 0, 255}, {31, 119, 0, 255}},
        {"on the ring's centre line: white core in the active image only",
         4,
         32,
         {128, 178, 0, 255},
         {255, 255, 255, 0},
         {191, 216, 0, 255}},
        {"inside the white core's fade", 10, 12, {72, 144, 0, 255}, {255, 255, 34, 0}, {108, 166, 0, 255}},
        {"outer ring", 2, 30, {62, 137, 0, 255}, {247, 250, 0, 255}, {92, 156, 0, 255}},
        {"left edge's middle (fx = -1)", 0, 32, photo, photo, photo},
        {"top left corner", 0, 0, photo, photo, photo},
        {"bottom right corner", 64, 64, photo, photo, photo},
    };
    // Each axis is scaled by its own last index, 60 across and 37 down. With 38 rows no row lies
    // exactly in the middle; row 18 is at 36 / 37 - 1, about -0.03. The point (5, 8) is at about
    // (-0.83, -0.57), a distance of 1.008, and so just outside the ellipse although it is well
    // within the bounds.
    const Case ellipse[] = {
        {"centre", 30, 18, {20, 112, 0, 255}, {41, 125, 0, 255}, {31, 119, 0, 255}},
        {"first column inside, middle row", 1, 18, {34, 120, 0, 255}, {134, 182, 0, 255}, {50, 131, 0, 255}},
        {"left edge's middle", 0, 18, photo, photo, photo},
        {"second row, middle column", 30, 1, {55, 134, 0, 255}, {221, 234, 0, 255}, {83, 150, 0, 255}},
        {"top edge's middle", 30, 0, photo, photo, photo},
        {"outside, near the corner", 5, 8, photo, photo, photo},
        {"bottom right corner", 60, 37, photo, photo, photo},
    };
    TBoardStage stage;
    const auto* round = stage.Add("Round", "&Round", Bounds(10, 10, 65, 65));
    const auto* oval = stage.Add("Oval", "&Oval", Bounds(100, 100, 61, 38));
    stage.Show();
    // The spans let one loop run over both tables; they refer to the local arrays above, which
    // outlive the loop.
    for (const auto& [highlight, cases] :
         {std::pair{round, std::span<const Case>(circle)}, std::pair{oval, std::span<const Case>(ellipse)}}) {
        for (const Case& c : cases) {
            EXPECT_EQ(At(highlight->NormalImage(), c.X, c.Y), c.Normal)
                << highlight->Name() << ": " << c.Name;
            EXPECT_EQ(At(highlight->ActiveImage(), c.X, c.Y), c.Active)
                << highlight->Name() << ": " << c.Name;
            EXPECT_EQ(At(highlight->HoverImage(), c.X, c.Y), c.Hover) << highlight->Name() << ": " << c.Name;
        }
    }
}

// The active image needs both the pointer and the active state. Either of them alone shows the
// hover image, and neither shows the normal one.
TEST(BoardHighlight, ShowsTheImageThatHoveredAndActiveChoose) {
    TBoardStage stage;
    auto* highlight = stage.Add("Spot", "&Spot", Bounds(10, 10, 65, 65));
    stage.Show();
    const auto centre = [&] {
        // The repaint that a state change asks for happens while events are processed, so a grab
        // without this step could still show the previous image.
        uit::ProcessEvents();
        return uit::PixelAt(*uit::Grab(stage.Board), 10 + 32, 10 + 32);
    };
    // These are the circle's centre values in blue, green, red order: 0x007014 is green 112 and
    // red 20, the normal image's wash.
    const TColor normal = 0x007014, hover = 0x00771F, active = 0x007D29; // $00BBGGRR
    EXPECT_EQ(centre(), normal);
    highlight->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(centre(), hover);
    highlight->SetActive(true);
    EXPECT_EQ(centre(), active);
    highlight->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(centre(), hover) << "active without the pointer";
    highlight->SetActive(false);
    EXPECT_EQ(centre(), normal);
}

// What a user expects: a new type or size shows at the next paint.
TEST(BoardHighlight, ShadesAnewAfterItsTypeOrSizeChanges) {
    TBoardStage stage;
    auto* highlight = stage.Add("Spot", "&Spot", Bounds(10, 10, 65, 65));
    stage.Show();
    highlight->SetHighlightType(THighlightType::htOptions);
    // Shading waits for a paint, so the test polls. Blue is a sure sign of the new type: the
    // photograph has none, and a yellow wash adds none.
    ASSERT_TRUE(uit::WaitUntil([&] { return At(highlight->NormalImage(), 32, 32).Blue > 0; }));
    EXPECT_EQ(At(highlight->NormalImage(), 32, 32), (Rgba{0, 96, 10, 255})) << "4 % blue";
    highlight->SetBounds(10, 10, 41, 21);
    // The width of the image, not of the control, is polled, because the control has its new
    // bounds before the image is shaded again.
    ASSERT_TRUE(uit::WaitUntil([&] { return highlight->NormalImage().Width() == 41; }));
    EXPECT_EQ(highlight->NormalImage().Height(), 21);
    // In a 41 by 21 image the last indexes are 40 and 20, so (20, 10) is again the exact centre
    // and has the same wash as before the change of size.
    EXPECT_EQ(At(highlight->NormalImage(), 20, 10), (Rgba{0, 96, 10, 255}));
}

// With a width or height of 1 the last index is 0, which leaves no range to scale a position by.
// Such a highlight must still yield an image, and even the active one, the strongest, equals the
// photograph.
TEST(BoardHighlight, ANarrowOrLowHighlightDrawsThePhotographUnchanged) {
    TBoardStage stage;
    const auto* thin = stage.Add("Thin", "&Thin", Bounds(10, 10, 1, 40));
    const auto* flat = stage.Add("Flat", "&Flat", Bounds(50, 10, 40, 1));
    stage.Show();
    EXPECT_EQ(At(thin->ActiveImage(), 0, 20), (Rgba{0, 100, 0, 255}));
    EXPECT_EQ(At(flat->ActiveImage(), 20, 0), (Rgba{0, 100, 0, 255}));
    // This point is in board coordinates: the thin highlight's only column, ten rows below its
    // top.
    EXPECT_EQ(uit::PixelAt(*uit::Grab(stage.Board), 10, 20), PhotoColor);
}

// The caption is the title without its ampersands. The identifier keeps letters, digits and
// underscores, and drops digits that come before the first letter or underscore: "9lives" becomes
// "lives", and "123" leaves nothing. A doubled ampersand is not kept as one literal sign, so "Fish
// && Chips" has two spaces in its caption.
TEST(BoardHighlight, DerivesCaptionAndIdentifierFromTheTitle) {
    struct Case {
        const char* Title;
        const char* Caption;
        const char* Ident;
    };
    const Case cases[] = {
        {"DAC &Range Selection", "DAC Range Selection", "DACRangeSelection"},
        {"&Single Ended/Differential", "Single Ended/Differential", "SingleEndedDifferential"},
        {"&A/D Range Selection", "A/D Range Selection", "ADRangeSelection"},
        {"Fish && Chips", "Fish  Chips", "FishChips"},
        {"123", "123", ""},
        {"_a b", "_a b", "_ab"},
        {"9lives", "9lives", "lives"},
        {"Valid_1", "Valid_1", "Valid_1"},
        {"", "", ""}};
    for (const Case& c : cases) {
        TBoardHighlight highlight(nullptr);
        highlight.SetTitle(c.Title);
        EXPECT_EQ(highlight.CaptionText(), c.Caption) << c.Title;
        EXPECT_EQ(highlight.IdentText(), c.Ident) << c.Title;
    }
}

TEST(BoardHighlight, APanelHeldByAnotherHighlightLinksOnlyToItsTwin) {
    TBoardStage stage;
    auto* panel = new TRadioPanel(stage.Form.get());
    auto* other = new TRadioPanel(stage.Form.get());
    auto* first = stage.Add("First", "&Mode", Bounds(0, 0, 20, 20));
    auto* twin = stage.Add("Twin", "&Mode", Bounds(30, 0, 20, 20));
    auto* stranger = stage.Add("Stranger", "&Range", Bounds(60, 0, 20, 20));
    auto* otherType = stage.Add("OtherType", "&Mode", Bounds(90, 0, 20, 20), THighlightType::htOptions);
    first->SetRadioPanel(panel);
    twin->SetRadioPanel(panel);
    EXPECT_EQ(twin->RadioPanel(), panel) << "twins may share a panel";
    // The stranger first gets a panel of its own, so that the refused link below can be told apart
    // from one that was cleared.
    stranger->SetRadioPanel(other);
    stranger->SetRadioPanel(panel);
    EXPECT_EQ(stranger->RadioPanel(), other) << "the link stays as it was";
    otherType->SetRadioPanel(panel);
    EXPECT_EQ(otherType->RadioPanel(), nullptr) << "same title, other type: not a twin";
    // Setting null is accepted from a highlight that is no twin of anything here, and it ends the
    // link.
    stranger->SetRadioPanel(nullptr);
    EXPECT_EQ(stranger->RadioPanel(), nullptr);
    // The panel is destroyed while two highlights still point to it, so both links must be
    // cleared, not just the one made first.
    delete panel;
    EXPECT_EQ(first->RadioPanel(), nullptr) << "a destroyed panel is forgotten";
    EXPECT_EQ(twin->RadioPanel(), nullptr);
}

TEST(BoardHighlight, TwinsLightTogetherAndLeavingUnlightsThemWithoutAPopup) {
    TBoardStage stage;
    auto* a = stage.Add("A", "&Mode", Bounds(0, 0, 20, 20));
    auto* b = stage.Add("B", "&Mode", Bounds(30, 0, 20, 20));
    auto* c = stage.Add("C", "&Range", Bounds(60, 0, 20, 20));
    stage.Show();
    a->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(a->Hovered() && b->Hovered());
    EXPECT_FALSE(c->Hovered());
    // Entering twice and leaving once must end unlit: being hovered is a state, not a count of
    // enters.
    a->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(b->Hovered());
    // The pointer leaves through the other twin, which must unlight the one it entered by as well.
    b->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(a->Hovered() || b->Hovered());
}

// The keyboard's ring stops once for twins, at the first of them that can be reached; a highlight
// of another type or title has a circle of its own.
TEST(BoardHighlight, TwinsShareOneCircleOfTheKeyboardRing) {
    TBoardStage stage;
    auto* a = stage.Add("A", "&Mode", Bounds(0, 0, 20, 20));
    auto* b = stage.Add("B", "&Mode", Bounds(30, 0, 20, 20));
    auto* c = stage.Add("C", "&Range", Bounds(60, 0, 20, 20));
    auto* d = stage.Add("D", "&Mode", Bounds(90, 0, 20, 20), THighlightType::htOptions);
    // The first twin stands for both, so b is left out. The last highlight shares their title but
    // not their type and keeps its own stop.
    EXPECT_EQ(stage.Board->Circles(), (std::vector<TBoardHighlight*>{a, c, d}));
    // Hiding the first twin must not lose the stop: the next one takes it over.
    a->SetVisible(false);
    EXPECT_EQ(stage.Board->Circles(), (std::vector<TBoardHighlight*>{b, c, d}));
}

// Who lights with a highlight follows every change of title, type and board, and of the
// highlights there are: the board counts them, so that a highlight with no twin needs no walk.
TEST(BoardHighlight, TwinsFollowChangesOfTitleTypeAndBoard) {
    TBoardStage stage;
    auto* a = stage.Add("A", "&Mode", Bounds(0, 0, 20, 20));
    auto* b = stage.Add("B", "&Range", Bounds(30, 0, 20, 20));
    auto* c = stage.Add("C", "&Range", Bounds(60, 0, 20, 20));
    // The second board lies on the same form, so that a later change of parent alters the board
    // and nothing else.
    auto* otherBoard = new TBoardImage(stage.Form.get());
    otherBoard->SetParent(stage.Form.get());
    otherBoard->SetBounds(0, 220, 100, 50);
    stage.Show();
    std::vector<TBoardHighlight*> all{a, b, c};
    // Probes one highlight: the pointer enters it, the lit ones are noted and the pointer leaves
    // again, so that each probe starts with nothing lit. The result follows the order of the list
    // and not the order of lighting, which is why the expected lists read a, b, c.
    auto litWith = [&](TBoardHighlight* entered) {
        entered->Perform(CM_MOUSEENTER, 0, 0);
        std::vector<TBoardHighlight*> lit;
        for (TBoardHighlight* h : all)
            if (h->Hovered())
                lit.push_back(h);
        entered->Perform(CM_MOUSELEAVE, 0, 0);
        return lit;
    };
    using Lit = std::vector<TBoardHighlight*>;
    EXPECT_EQ(litWith(a), Lit{a});
    EXPECT_EQ(litWith(b), (Lit{b, c}));
    // The new title takes b out of one group and into another, so both groups are probed.
    b->SetTitle("&Mode");
    EXPECT_EQ(litWith(a), (Lit{a, b})) << "a new title makes a twin";
    EXPECT_EQ(litWith(c), Lit{c}) << "and leaves the old twin alone";
    b->SetHighlightType(THighlightType::htOptions);
    EXPECT_EQ(litWith(a), Lit{a}) << "another type is no twin";
    // Going back to the former type must restore the twins, which the next check shows together
    // with the newly titled c.
    b->SetHighlightType(THighlightType::htSettings);
    c->SetTitle("&Mode");
    EXPECT_EQ(litWith(a), (Lit{a, b, c}));
    c->SetParent(otherBoard);
    EXPECT_EQ(litWith(a), (Lit{a, b})) << "a highlight on another board is no twin";
    EXPECT_EQ(litWith(c), Lit{c});
    // Back on the first board, c is a twin of a again, so the last check can tell a destroyed twin
    // from one that remains.
    c->SetParent(stage.Board);
    delete b;
    // The probe reads every highlight in the list, so the destroyed one has to leave it before the
    // next probe.
    std::erase(all, b);
    EXPECT_EQ(litWith(a), (Lit{a, c})) << "a destroyed twin is forgotten";
}

// Bringing a twin to the front moves it to the end of the child list; the walk must still
// visit every twin exactly once.
TEST(BoardHighlight, ActivationBringsItAndEveryTwinToTheFrontOnce) {
    TBoardStage stage;
    auto* a = stage.Add("A", "&Mode", Bounds(0, 0, 20, 20));
    auto* x = stage.Add("X", "&Other", Bounds(20, 0, 20, 20));
    auto* b = stage.Add("B", "&Mode", Bounds(40, 0, 20, 20));
    auto* c = stage.Add("C", "&Mode", Bounds(60, 0, 20, 20));
    auto* y = stage.Add("Y", "&Other", Bounds(80, 0, 20, 20));
    b->SetActive(true);
    std::vector<TControl*> order;
    for (int i = 0; i < stage.Board->ControlCount(); ++i)
        order.push_back(stage.Board->Controls(i));
    EXPECT_EQ(order, (std::vector<TControl*>{x, y, b, a, c}));
    EXPECT_TRUE(a->PopupActive() && b->PopupActive() && c->PopupActive());
    // X and Y are twins of each other but not of the activated one, so they stay inactive and keep
    // their order.
    EXPECT_FALSE(x->PopupActive() || y->PopupActive());
}

// Both highlights have the same default title and type, so on a shared board they would be twins.
// Their parent is a plain form, and that alone keeps them apart.
TEST(BoardHighlight, HasNoTwinsOffABoard) {
    TForm form(nullptr);
    auto* a = new TBoardHighlight(&form);
    auto* b = new TBoardHighlight(&form);
    a->SetParent(&form);
    b->SetParent(&form);
    a->SetCreatePopup(false);
    b->SetCreatePopup(false);
    EXPECT_FALSE(a->IsTwin(b));
    a->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(a->Hovered());
    EXPECT_FALSE(b->Hovered());
}

// A window narrower than the board clips a circle (a tiling window manager, a small or portrait
// screen): the circle is shaded all the same from the whole photograph beneath it, enters the
// menu in its creation order, and its paints ask for no further paint, which a control lying
// under it on the board would see.
TEST(BoardHighlight, ACircleThatTheWindowClipsIsPreparedAndAsksForNoMorePaints) {
    // Draws nothing and counts its paints, so that repainting the area it shares with the circle
    // can be seen from outside.
    struct TPaintCounter : TGraphicControl {
        using TGraphicControl::TGraphicControl;
        int Paints = 0;
        void Paint() override { ++Paints; }
    };
    TBoardStage stage;
    stage.Form->SetBounds(0, 0, 200, 300);
    stage.Add("A", "&Alpha", Bounds(10, 10, 65, 65));
    auto* counter = new TPaintCounter(stage.Form.get());
    counter->SetParent(stage.Board);
    // These bounds lie inside the clipped circle's, in the strip that the window still shows. The
    // counter joins the board before the circle does, and so lies under it.
    counter->SetBounds(172, 12, 10, 10);
    auto* clipped = stage.Add("B", "&Beta", Bounds(170, 10, 65, 65));
    stage.Add("C", "&Gamma", Bounds(20, 100, 65, 65));
    stage.Show();
    // Guards the setup: the circle ends at 170 + 65 = 235, and if the window were that wide, the
    // checks below would prove nothing about clipping.
    ASSERT_LT(stage.Form->ClientWidth(), clipped->Left() + clipped->Width()) << "the window clips the circle";
    ASSERT_TRUE(clipped->Prepared());
    // The circle's centre is at 170 + 32 = 202 on the board, beyond a window 200 wide, so this
    // pixel cannot have come from what is visible.
    EXPECT_EQ(At(clipped->NormalImage(), 32, 32), (Rgba{20, 112, 0, 255}))
        << "shaded where the window hides it";
    EXPECT_EQ(stage.GroupCaptions("&Settings"), (std::vector<std::string>{"&Alpha", "&Beta", "&Gamma"}));
    // The first showing may paint any number of times; the paints counted from here on would be
    // those that a paint itself has asked for.
    const int paints = counter->Paints;
    for (int i = 0; i < 5; ++i)
        uit::ProcessEvents();
    EXPECT_EQ(counter->Paints, paints) << "a paint asked for another";
    // Widening uncovers the whole circle. The menu must neither gain a second entry for it nor
    // move it behind the third.
    uit::ResizeWindow(stage.Form.get(), 400, 300);
    EXPECT_EQ(stage.GroupCaptions("&Settings"), (std::vector<std::string>{"&Alpha", "&Beta", "&Gamma"}))
        << "widening the window enters nothing anew";
}
