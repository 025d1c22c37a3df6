// Forms on the off-screen platform: outer frame and client area, placement, window state,
// closing, activation and window flags.

#include "ui/core/Form.h"
#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Memo.h"
#include "ui/core/Application.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/MenuItem.h"
#include "ui/core/Screen.h"
#include "ui/testing/UiTest.h"
#include "ui/testing/Widgets.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
using ui::testing::ShowAndWait;
using ui::testing::WaitUntil;

// What Qt says the window covers on the screen, title bar and borders included. It is set against
// BoundsOf, which is what the form itself reports, so a test can tell a window that is wrong from
// a form that misreports it.
QRect Frame(const TCustomForm& form) {
    return ui::testing::WidgetOf(&form)->frameGeometry();
}
QRect BoundsOf(const TCustomForm& form) {
    return QRect(form.Left(), form.Top(), form.Width(), form.Height());
}

// The form is passed as owner to both the menu and its item. The item gets a caption so that the
// bar has something to show and so takes up height.
TMainMenu* AddMenu(TCustomForm& form) {
    auto* menu = new TMainMenu(&form);
    auto* file = new TMenuItem(&form);
    file->SetCaption("&File");
    menu->Items()->Add(file);
    form.SetMenu(menu);
    return menu;
}

// The bounds given to a form include the title bar and borders, so a 400 by 300 form has a smaller
// client area.
TEST(FormTest, BoundsAreTheOuterFrameOnTheScreen) {
    TForm form(nullptr);
    form.SetBounds(60, 50, 400, 300);
    ShowAndWait(&form);
    EXPECT_EQ(Frame(form), QRect(60, 50, 400, 300));
    EXPECT_EQ(BoundsOf(form), QRect(60, 50, 400, 300));
    // Unlike frameGeometry, geometry leaves the frame out. With no menu here, the client area is
    // everything inside the frame, and the client widget has to fill it exactly.
    const QRect inner = ui::testing::WidgetOf(&form)->geometry();
    EXPECT_EQ(form.ClientWidth(), inner.width());
    EXPECT_EQ(form.ClientHeight(), inner.height());
    EXPECT_EQ(ui::testing::ClientWidgetOf(&form)->size(), QSize(form.ClientWidth(), form.ClientHeight()));
}

// A form asked to lie beyond the coordinates that the layer supports is shown within them, where
// the window system puts it at their end, with its frame worked out there.
TEST(FormTest, AFormAskedToLieBeyondTheCoordinatesIsShownWithinThem) {
    // The two ends of int are the hardest cases: adding the width of 400 to the largest int would
    // overflow, so the position has to be brought into range before any edge is worked out from
    // it.
    for (const int asked : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        TForm form(nullptr);
        form.SetBounds(asked, asked, 400, 300);
        ShowAndWait(&form);
        EXPECT_EQ(Frame(form), BoundsOf(form));
        for (const int edge : {form.Left(), form.Top()}) {
            EXPECT_GE(edge, MinCoordinate) << asked;
            EXPECT_LE(edge, MaxCoordinate) << asked;
        }
        // Only the position is brought into range; the size stays as asked.
        EXPECT_EQ(form.Width(), 400);
        EXPECT_EQ(form.Height(), 300);
    }
}

// The outer height stays at 300 when a menu comes to a form already shown. The bar's height is
// taken out of the client area instead.
TEST(FormTest, AMenuBarTakesItsHeightFromTheClientArea) {
    TForm form(nullptr);
    form.SetBounds(60, 50, 400, 300);
    ShowAndWait(&form);
    const int withoutMenu = form.ClientHeight();
    AddMenu(form);
    auto* bar = ui::testing::WidgetOf(&form)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The layout with the bar may settle only after some events, so the test waits for the height
    // to change at all and then checks by how much.
    ASSERT_TRUE(WaitUntil([&] { return form.ClientHeight() < withoutMenu; }));
    EXPECT_EQ(form.ClientHeight(), withoutMenu - bar->height());
    EXPECT_EQ(ui::testing::ClientWidgetOf(&form)->height(), form.ClientHeight());
    EXPECT_EQ(form.Height(), 300);
}

// Windows built in code set their client size before they are first shown; the window must
// have it once it is on the screen, framed.
TEST(FormTest, ClientSizeSetBeforeShowingHoldsOnTheScreen) {
    // With a menu, the outer frame has to be taller by the bar's height for the client area still
    // to be 300 by 200 once shown.
    for (bool withMenu : {false, true}) {
        TForm form(nullptr);
        if (withMenu)
            AddMenu(form);
        form.SetClientWidth(300);
        form.SetClientHeight(200);
        ShowAndWait(&form);
        EXPECT_EQ(form.ClientWidth(), 300) << "menu " << withMenu;
        EXPECT_EQ(form.ClientHeight(), 200) << "menu " << withMenu;
        EXPECT_EQ(ui::testing::ClientWidgetOf(&form)->size(), QSize(300, 200)) << "menu " << withMenu;
    }
}

// Centring replaces the position of 5, 5 but keeps the size. On a screen of 800 by 600, for
// example, the frame would start at (800 - 400) / 2 = 200 and (600 - 300) / 2 = 150.
TEST(FormTest, ScreenCenterPlacesTheFrameInTheMiddleOfTheScreen) {
    TForm form(nullptr);
    form.SetBounds(5, 5, 400, 300);
    form.SetPosition(TPosition::poScreenCenter);
    ShowAndWait(&form);
    const QRect expected((Screen->Width() - 400) / 2, (Screen->Height() - 300) / 2, 400, 300);
    EXPECT_EQ(Frame(form), expected);
    EXPECT_EQ(BoundsOf(form), expected);
}

// Position and state are both set before the form is shown. The form must open maximised yet
// remember 400 by 300, and the centring must still hold when it is restored later.
TEST(FormTest, MaximisedOpensMaximisedAndRestoresToTheStoredSizeCentred) {
    TForm form(nullptr);
    form.SetBounds(5, 5, 400, 300);
    form.SetPosition(TPosition::poScreenCenter);
    form.SetWindowState(TWindowState::wsMaximized);
    ShowAndWait(&form);
    EXPECT_TRUE(ui::testing::WidgetOf(&form)->isMaximized());
    EXPECT_EQ(form.WindowState(), TWindowState::wsMaximized);
    // The form learns its maximised size through events, so its width and height can lag behind
    // the window state checked above.
    ASSERT_TRUE(WaitUntil([&] { return form.Width() > 400 && form.Height() > 300; }));
    EXPECT_EQ(BoundsOf(form), Frame(form));

    form.SetWindowState(TWindowState::wsNormal);
    const QRect restored((Screen->Width() - 400) / 2, (Screen->Height() - 300) / 2, 400, 300);
    EXPECT_TRUE(WaitUntil([&] { return Frame(form) == restored; }));
    EXPECT_FALSE(ui::testing::WidgetOf(&form)->isMaximized());
    EXPECT_EQ(form.WindowState(), TWindowState::wsNormal);
    EXPECT_EQ(BoundsOf(form), restored);
}

// The limit of 300 by 200 counts the frame. Asking for 100 by 80 afterwards therefore gives a
// frame of exactly 300 by 200, not a client area of that size.
TEST(FormTest, MinimumSizeIsOfTheOuterFrame) {
    TForm form(nullptr);
    form.SetBounds(40, 40, 400, 300);
    form.SetMinSize(300, 200);
    ShowAndWait(&form);
    form.SetBounds(40, 40, 100, 80);
    // Any width below 400 shows that the second SetBounds has reached the window; the exact size
    // is checked after that.
    ASSERT_TRUE(WaitUntil([&] { return Frame(form).width() < 400; }));
    EXPECT_EQ(Frame(form).size(), QSize(300, 200));
    EXPECT_EQ(form.Width(), 300);
    EXPECT_EQ(form.Height(), 200);
}

// One answer that OnClose can give and what must become of the form. When IsDestroyed is set,
// StaysVisible and State are not looked at, as there is no form left to ask.
struct CloseCase {
    const char* Name;
    TCloseAction Action;
    bool StaysVisible;
    bool IsDestroyed;
    TWindowState State;
};

class CloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseTest, ASecondaryFormDoesWhatOnCloseAsks) {
    const CloseCase& c = GetParam();
    TComponent owner(nullptr);
    // The form is on the heap with an owner because the caFree case destroys it while the test is
    // running, which a form on the stack could not bear.
    auto* form = new TForm(&owner);
    int closes = 0;
    form->OnClose = [&](TObject* sender, TCloseAction& action) {
        EXPECT_EQ(sender, form);
        // The action comes in as caHide, the default for a form that is not the main one. The
        // HideByDefault case writes the same value back and so shows what happens when a handler
        // changes nothing.
        EXPECT_EQ(action, TCloseAction::caHide);
        action = c.Action;
        ++closes;
    };
    ShowAndWait(form);
    // The reference is taken before Close and turns null when the form is destroyed, so the test
    // can ask whether the form still exists without touching it.
    TRef<TForm> guard(form);
    form->Close();
    EXPECT_EQ(closes, 1);
    if (c.IsDestroyed) {
        // The form may outlive the call to Close and go only when events are handled, so the test
        // polls the reference.
        EXPECT_TRUE(WaitUntil([&] { return !guard; }));
        return;
    }
    // Handling events first gives a delayed destruction the chance to happen, so that the check of
    // the reference means something for the forms that must survive.
    ui::testing::ProcessEvents();
    ASSERT_TRUE(guard);
    EXPECT_EQ(form->Visible(), c.StaysVisible);
    EXPECT_EQ(ui::testing::WidgetOf(form)->isVisible(), c.StaysVisible);
    EXPECT_EQ(form->WindowState(), c.State);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, CloseTest,
    ::testing::Values(CloseCase{"HideByDefault", TCloseAction::caHide, false, false, TWindowState::wsNormal},
                      CloseCase{"None", TCloseAction::caNone, true, false, TWindowState::wsNormal},
                      CloseCase{"Minimize", TCloseAction::caMinimize, true, false, TWindowState::wsMinimized},
                      CloseCase{"Free", TCloseAction::caFree, false, true, TWindowState::wsNormal}),
    [](const auto& info) { return std::string(info.param.Name); });

// Closing the Qt widget, as the window's close box does, must lead to the same OnClose as Close
// does, and just once. The handler leaves the action alone, so the form is hidden and not
// destroyed, which also lets it live on the stack.
TEST(FormTest, TheCloseBoxHidesASecondaryForm) {
    TForm form(nullptr);
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) {
        ++closes;
    };
    ShowAndWait(&form);
    ui::testing::WidgetOf(&form)->close();
    ui::testing::ProcessEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(ui::testing::WidgetOf(&form)->isVisible());
}

// The main form ends the program when it closes. That ends the event loop for good, so it
// runs in a child process of its own.
TEST(FormDeathTest, ClosingTheMainFormEndsTheProgram) {
    // In this style the child runs the test program afresh up to this test, so it does not inherit
    // the threads and toolkit state of a process that has been running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TForm* main = nullptr;
            Application->CreateForm(main);
            bool hidden = false;
            main->OnHide = [&](TObject*) {
                // Exit code 0 needs both this flag and a terminated application. Code 2 means that
                // Run returned without one of them, and code 3 that the time ran out.
                hidden = true;
            };
            QTimer::singleShot(0, [main] { main->Close(); });
            // A bound on the run, should Close fail to end it.
            QTimer::singleShot(10000, [] { std::_Exit(3); });
            Application->Run();
            std::exit(Application->Terminated() && hidden ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

// The application must not be left with a pointer to a form that is gone. The unique_ptr lets the
// test destroy the form at a chosen point and ask again.
TEST(FormTest, TheApplicationForgetsADestroyedMainForm) {
    auto form = std::make_unique<TForm>(nullptr);
    Application->SetMainForm(form.get());
    EXPECT_EQ(Application->MainForm(), form.get());
    form.reset();
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(FormTest, FitClientToControlsWrapsTheVisibleControlsFromTheTopLeftCorner) {
    TForm form(nullptr);
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    // Puts a panel on the form at the given edges. SetBounds takes a width and height, so these
    // are worked out from the rectangle.
    auto place = [&](TRect bounds, bool visible) {
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        panel->SetVisible(visible);
        return panel;
    };
    TPanel* a = place({30, 40, 130, 90}, true);
    TPanel* b = place({100, 60, 180, 200}, true);
    // The hidden panel is larger than the others and starts at the corner. If it were counted,
    // nothing would move and the client area would come out as 390 by 290.
    place({0, 0, 390, 290}, false);
    form.FitClientToControls();
    // The visible panels span 30 to 180 across and 40 to 200 down, which gives 150 by 160. Both
    // then move by -30, -40, so the second goes from 100, 60 to 70, 20 and they keep their places
    // relative to each other.
    EXPECT_EQ(form.ClientWidth(), 150);
    EXPECT_EQ(form.ClientHeight(), 160);
    EXPECT_EQ(a->BoundsRect(), (TRect{0, 0, 100, 50}));
    EXPECT_EQ(b->BoundsRect(), (TRect{70, 20, 150, 160}));
}

// Writes the WM_ACTIVATE messages it gets.
class TActivationForm : public TForm {
public:
    // The log is kept by reference and shared between forms, so it must be declared before them
    // and outlive them.
    TActivationForm(std::string name, std::vector<std::string>& log) : TForm(nullptr), FLog(log) {
        SetName(name);
        OnActivate = [this](TObject*) {
            FLog.push_back(Name() + " OnActivate");
        };
        OnDeactivate = [this](TObject*) {
            FLog.push_back(Name() + " OnDeactivate");
        };
    }

protected:
    void WndProc(TMessage& message) override {
        // The message is written down before the base class handles it, so a form's WA_ entry
        // comes ahead of the event that the message fires. Any value other than WA_INACTIVE is
        // written as WA_ACTIVE.
        if (message.Msg == WM_ACTIVATE)
            FLog.push_back(Name() + (message.WParam == WA_INACTIVE ? " WA_INACTIVE" : " WA_ACTIVE"));
        TForm::WndProc(message);
    }

private:
    std::vector<std::string>& FLog;
};

TEST(FormTest, ActivationArrivesAsWM_ACTIVATEAndFiresTheEvents) {
    std::vector<std::string> log;
    TActivationForm first("First", log), second("Second", log);
    first.SetBounds(10, 10, 200, 150);
    second.SetBounds(300, 10, 200, 150);
    ShowAndWait(&first);
    // The first form's own activation must be over before the log is cleared, or its entries would
    // mix with those of the switch.
    ASSERT_TRUE(WaitUntil([&] { return Screen->ActiveForm() == &first; }));
    log.clear();
    ShowAndWait(&second);
    // Four entries are a message and an event for each of the two forms.
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 4; }));
    // Qt activates the new window before it deactivates the old one; each form hears its own
    // change in order.
    auto of = [&](const std::string& name) {
        std::vector<std::string> own;
        std::ranges::copy_if(log, std::back_inserter(own),
                             [&](const std::string& s) { return s.starts_with(name); });
        return own;
    };
    EXPECT_EQ(of("First"), (std::vector<std::string>{"First WA_INACTIVE", "First OnDeactivate"}));
    EXPECT_EQ(of("Second"), (std::vector<std::string>{"Second WA_ACTIVE", "Second OnActivate"}));
    EXPECT_EQ(Screen->ActiveForm(), &second);
    EXPECT_TRUE(second.Active());
    EXPECT_FALSE(first.Active());
}

// A plain QWidget, which is no form of the layer, plays the window of another program. Losing the
// focus to it and getting it back must leave the log empty and the form still the screen's active
// one.
TEST(FormTest, ComingBackFromAnotherProgramFiresNoActivation) {
    std::vector<std::string> log;
    TActivationForm form("Form", log);
    form.SetBounds(10, 10, 200, 150);
    ShowAndWait(&form);
    ASSERT_TRUE(WaitUntil([&] { return form.Active(); }));
    log.clear();
    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return otherProgram.isActiveWindow(); }));
    form.BringToFront();
    ASSERT_TRUE(WaitUntil([&] { return form.Active(); }));
    // Lets entries that arrive late reach the log before it is checked to be empty.
    ui::testing::ProcessEvents();
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(Screen->ActiveForm(), &form);
}

TEST(FormTest, HidingTheActiveFormDeactivatesIt) {
    std::vector<std::string> log;
    TActivationForm form("Form", log);
    ShowAndWait(&form);
    ASSERT_TRUE(WaitUntil([&] { return Screen->ActiveForm() == &form; }));
    log.clear();
    form.Hide();
    // Nothing is waited for after Hide, so the message, the event and the change of the screen's
    // active form must all have happened by the time it returns.
    EXPECT_EQ(log, (std::vector<std::string>{"Form WA_INACTIVE", "Form OnDeactivate"}));
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

// A form kept hidden gives its windows back, its controls' too, and comes back where it stood
// showing what its controls hold, including what changed while it was hidden, and a memo
// scrolled where it was. The click that hides it is over before the windows go.
TEST(FormTest, AFormThatReleasesItsWindowsWhenHiddenComesBackAsItWas) {
    TForm form(nullptr);
    form.SetCaption("Kept");
    form.SetBounds(40, 30, 260, 180);
    form.SetReleaseWindowWhenHidden(true);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 80, 25);
    button->SetCaption("Hide");
    button->OnClick = [&form](TObject*) {
        form.Hide();
    };
    auto* list = new TComboBox(&form);
    list->SetParent(&form);
    list->SetBounds(10, 50, 120, 21);
    list->SetStyle(TComboBoxStyle::csDropDownList);
    list->Items()->Add("0 to 5 Volts");
    list->Items()->Add("0 to 10 Volts");
    list->SetItemIndex(0);
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->SetBounds(10, 80, 120, 60);
    memo->SetScrollBars(TScrollStyle::ssVertical);
    for (int line = 1; line <= 40; ++line)
        memo->Lines()->Add("Line " + std::to_string(line));
    ShowAndWait(&form);
    // The widget is looked up on each call and not kept, because the form gives its windows back
    // between the two uses.
    const auto scrolled = [&] {
        return static_cast<QPlainTextEdit*>(ui::testing::WidgetOf(memo))->verticalScrollBar()->value();
    };
    static_cast<QPlainTextEdit*>(ui::testing::WidgetOf(memo))->verticalScrollBar()->setValue(25);
    // A scroll bar limits a value to its range, so this makes sure that the forty lines really
    // allow 25. Otherwise the comparison at the end would prove nothing.
    ASSERT_EQ(scrolled(), 25);
    ui::testing::Click(button);
    EXPECT_FALSE(form.Visible());
    // The form is hidden at once, but its window goes later, after the click has been dealt with,
    // so this has to be waited for.
    ASSERT_TRUE(WaitUntil([&] { return ui::testing::WidgetOf(&form)->windowHandle() == nullptr; }))
        << "the hidden form keeps its window";
    EXPECT_FALSE(button->HandleAllocated());
    EXPECT_FALSE(list->HandleAllocated());
    // The choice changes while the list has no window, so the new one can only get it from what
    // the control itself holds.
    list->SetItemIndex(1);

    ShowAndWait(&form);
    ASSERT_NE(ui::testing::WidgetOf(&form)->windowHandle(), nullptr);
    EXPECT_EQ(ui::testing::WidgetOf(&form)->windowHandle()->title(), "Kept");
    EXPECT_EQ(form.BoundsRect(), Bounds(40, 30, 260, 180));
    EXPECT_EQ(Frame(form).topLeft(), QPoint(40, 30));
    ASSERT_TRUE(button->HandleAllocated());
    EXPECT_TRUE(ui::testing::WidgetOf(button)->isVisible());
    EXPECT_EQ(ui::testing::WidgetOf(button)->geometry(), QRect(10, 10, 80, 25));
    EXPECT_EQ(static_cast<QPushButton*>(ui::testing::WidgetOf(button))->text(), "Hide");
    ASSERT_TRUE(list->HandleAllocated());
    EXPECT_EQ(static_cast<QComboBox*>(ui::testing::WidgetOf(list))->currentText(), "0 to 10 Volts");
    ASSERT_TRUE(memo->HandleAllocated());
    EXPECT_EQ(scrolled(), 25) << "the memo starts at the top again";
}

// A change to a form and the window flags that must follow from it: Type is the kind of window,
// Hints the extra flags that must be set.
struct FlagCase {
    const char* Name;
    std::function<void(TCustomForm&)> Set;
    Qt::WindowType Type;
    Qt::WindowFlags Hints;
};

class WindowFlagTest : public ::testing::TestWithParam<FlagCase> {};

// The change is made on a form already on the screen. Qt hides a widget when its window flags are
// set, so the form has to be shown again afterwards, which the last two checks look at.
TEST_P(WindowFlagTest, ReachTheWindowAndKeepItShown) {
    TForm form(nullptr);
    ShowAndWait(&form);
    GetParam().Set(form);
    ui::testing::ProcessEvents();
    const Qt::WindowFlags flags = ui::testing::WidgetOf(&form)->windowFlags();
    // The kind of window is a value within the mask and not a single flag, so it is compared
    // whole: Qt::Tool and Qt::Dialog both contain the bit of Qt::Window.
    EXPECT_EQ(flags & Qt::WindowType_Mask, GetParam().Type);
    EXPECT_EQ(flags & GetParam().Hints, GetParam().Hints);
    // Staying on top is checked both ways, so a case that does not list the hint also proves that
    // the window lacks it.
    EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), GetParam().Hints.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(ui::testing::WidgetOf(&form)->isVisible());
    EXPECT_TRUE(form.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, WindowFlagTest,
    ::testing::Values(FlagCase{"StayOnTop", [](TCustomForm& f) { f.SetFormStyle(TFormStyle::fsStayOnTop); },
                               Qt::Window, Qt::WindowStaysOnTopHint},
                      FlagCase{"ToolWindow",
                               [](TCustomForm& f) { f.SetBorderStyle(TFormBorderStyle::bsToolWindow); },
                               Qt::Tool,
                               {}},
                      FlagCase{"SizeableToolWindowOnTop",
                               [](TCustomForm& f) {
                                   // Two changes in a row: setting the form style must keep the
                                   // tool window type that the border style brought.
                                   f.SetBorderStyle(TFormBorderStyle::bsSizeToolWin);
                                   f.SetFormStyle(TFormStyle::fsStayOnTop);
                               },
                               Qt::Tool, Qt::WindowStaysOnTopHint},
                      FlagCase{"Dialog",
                               [](TCustomForm& f) { f.SetBorderStyle(TFormBorderStyle::bsDialog); },
                               Qt::Dialog,
                               {}},
                      FlagCase{"NoBorder", [](TCustomForm& f) { f.SetBorderStyle(TFormBorderStyle::bsNone); },
                               Qt::Window, Qt::FramelessWindowHint}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
