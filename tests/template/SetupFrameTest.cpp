// The setup frame on Settings' own main form: the help window that opens by itself, the ways
// of pressing its Start button that start the guided walk, and the Help menu.

#include "SetupCtrls/BoardView/PopupForm.h"
#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/TechForm.h"
#include "template/MainForm.h"
#include "ui/core/Application.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;
using cardtemplate::TMainForm;

namespace {

// The form as the program makes it, shown, with the help window up by itself.
struct SetupFrameTest : ::testing::Test {
    // A fatal failure inside Start() also counts as one in SetUp(), so GoogleTest then skips the
    // test body and goes on to TearDown().
    void SetUp() override { Start(); }
    void Start() {
        // Start() can run more than once in a test, so the application must let go of the old form
        // while that form still exists. On the first run Form is still null and there is nothing
        // to let go of.
        TearDown();
        // Assigning the new form directly would build it before destroying the old one; the reset
        // keeps the two from existing side by side.
        Form.reset();
        Form = std::make_unique<TMainForm>(nullptr);
        Application->SetMainForm(Form.get());
        uit::ShowAndWait(Form.get());
        // Help() may still be null while waiting, hence the pointer test before Visible().
        ASSERT_TRUE(uit::WaitUntil([&] { return Help() && Help()->Visible(); }, 3000))
            << "the help window opens by itself";
        ASSERT_TRUE(Form->SeDiffHighlight->Prepared());
    }
    void TearDown() override {
        Application->OnIdle = nullptr;
        Application->SetMainForm(nullptr);
    }
    // Asked of the current form at each call, because a pointer kept across Start() would belong
    // to a destroyed form.
    THelpForm* Help() const { return Form->SetSup->HelpForm(); }
    std::unique_ptr<TMainForm> Form;
};

} // namespace

TEST_F(SetupFrameTest, EscEnterAndStartHideTheHelpAndPinTheFirstPopup) {
    struct Way {
        const char* Name;
        std::function<void(THelpForm*)> Press;
    };
    const Way ways[] = {
        {"Esc",
         [](THelpForm* h) {
             uit::PressKeyInWindow(h, "Escape");
         }},
        {"Enter",
         [](THelpForm* h) {
             uit::PressKeyInWindow(h, "Return");
         }},
        {"a click on Start",
         [](THelpForm* h) {
             uit::Click(h->StartButton);
         }},
    };
    for (const Way& way : ways) {
        // The loop variable is a reference into the array, so its address equals the array's start
        // only for "Esc", which uses the form SetUp() made; "Enter" and the click each get a new
        // one.
        if (&way != ways) { // each way on a program just started
            // An ASSERT inside Start() returns from Start() alone; this wrapper ends the test as
            // well.
            ASSERT_NO_FATAL_FAILURE(Start());
        }
        // As the window first shows: Start, first in its tab order, has the focus.
        ASSERT_TRUE(uit::WaitUntil([&] { return Help()->StartButton->Focused(); })) << way.Name;
        way.Press(Help());
        EXPECT_FALSE(Help()->Visible()) << way.Name;
        TBoardHighlight* first = Form->SeDiffHighlight;
        // Fatal, since the checks below dereference the popup.
        ASSERT_NE(first->Popup(), nullptr) << way.Name;
        EXPECT_TRUE(first->Popup()->Visible()) << way.Name;
        EXPECT_EQ(first->Popup()->Caption(), "Single Ended/Differential") << way.Name;
        EXPECT_TRUE(first->Pinned()) << way.Name;
        EXPECT_EQ(Form->DACRangeHighlight->Popup(), nullptr) << way.Name << ": no other popup opened";
    }
}

TEST_F(SetupFrameTest, TheHelpMenuShowsBothWindowsAgainUnchanged) {
    uit::Click(Help()->StartButton);
    ASSERT_FALSE(Help()->Visible());
    // Held as a string of its own, so the later comparison is with the text as it stood before the
    // menu was used.
    const std::string text = Help()->HelpRich->Text();
    ASSERT_NE(text.find("Quorel MX-4820 Settings Program"), std::string::npos) << text;
    uit::TriggerMenu(Form.get(), {"&Help", "H&ow to use this program"});
    EXPECT_TRUE(Help()->Visible());
    EXPECT_EQ(Help()->HelpRich->Text(), text) << "the same window, not rebuilt";
    EXPECT_EQ(Help()->ClientWidth(), 305);
    uit::TriggerMenu(Form.get(), {"&Help", "H&ow to use this program"});
    EXPECT_EQ(Form->FindComponent("HelpForm"), Help()) << "choosing it again leaves one window";

    TTechForm* tech = Form->SetSup->TechForm();
    // Hidden beforehand, so its showing below can be put down to the menu entry.
    ASSERT_FALSE(tech->Visible());
    uit::TriggerMenu(Form.get(), {"&Help", "&Technical Support"});
    EXPECT_TRUE(tech->Visible());
    EXPECT_TRUE(uit::WaitUntil([&] { return tech->CloseButton->Focused(); }))
        << "Close, first in its tab order, has the focus as the window first shows";
    uit::PressKeyInWindow(tech, "Escape");
    EXPECT_FALSE(tech->Visible());
}
