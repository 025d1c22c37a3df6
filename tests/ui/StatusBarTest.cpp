// TStatusBar: a bar along the bottom of its parent that shows SimpleText across its width
// while SimplePanel is on; it keeps both without a window and across windows.

#include "TwoWindows.h"

#include "ui/controls/StatusBar.h"
#include "ui/qt/QtConvert.h"

#include <QStatusBar>
#include <string>

namespace {

using namespace ui;

std::string Shown(TStatusBar* bar) {
    return qt::FromQString(static_cast<QStatusBar*>(bar->Widget())->currentMessage());
}

class StatusBarTest : public TwoWindowsTest {};

TEST_F(StatusBarTest, ShowsItsSimpleTextOnlyAsASimplePanel) {
    auto* bar = Make<TStatusBar>();
    bar->SetSimpleText("Ready");
    bar->SetParent(MainForm.get());
    EXPECT_EQ(Shown(bar), "");
    bar->SetSimplePanel(true);
    EXPECT_EQ(Shown(bar), "Ready");
    bar->SetSimpleText("Busy");
    EXPECT_EQ(Shown(bar), "Busy");
    bar->SetSimplePanel(false);
    EXPECT_EQ(Shown(bar), "");
}

TEST_F(StatusBarTest, LiesAlongTheBottomOfItsParentWhereverItGoes) {
    auto* bar = Make<TStatusBar>();
    bar->SetSimplePanel(true);
    bar->SetSimpleText("Ready");
    bar->SetParent(Holder);
    MoveHolderToPopup();
    EXPECT_EQ(Shown(bar), "Ready");
    EXPECT_EQ(bar->BoundsRect(),
              Rect(0, Holder->ClientHeight() - bar->Height(), Holder->ClientWidth(), Holder->ClientHeight()));
}

} // namespace
