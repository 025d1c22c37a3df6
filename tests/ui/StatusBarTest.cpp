// TStatusBar: a bar along the bottom of its parent that shows its panels, or SimpleText across
// its width while SimplePanel is on; it keeps them without a window and across windows.

#include "TwoWindows.h"
#include "ui/testing/Widgets.h"

#include "ui/controls/StatusBar.h"
#include "ui/qt/QtConvert.h"

#include <QLabel>
#include <QStatusBar>
#include <string>
#include <vector>

namespace {

using namespace ui;

// Reads the text out of the Qt status bar behind the control. The cast to QStatusBar is unchecked,
// so the bar needs its window first: the tests call this only after SetParent.
std::string Shown(TStatusBar* bar) {
    return qt::FromQString(static_cast<QStatusBar*>(ui::testing::WidgetOf(bar))->currentMessage());
}

class StatusBarTest : public TwoWindowsTest {};

struct Field {
    std::string Text;
    int Frame;
    bool operator==(const Field&) const = default;
};

// The fields that the bar's window shows for its panels, left to right.
std::vector<Field> Fields(TStatusBar* bar) {
    std::vector<Field> fields;
    // Direct children only, so a label nested inside another child widget is not counted as a
    // field. isVisibleTo asks whether a label would show if the bar did, so the result does not
    // depend on the bar itself being on the screen.
    for (const QLabel* label :
         ui::testing::WidgetOf(bar)->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(ui::testing::WidgetOf(bar)))
            fields.push_back({qt::FromQString(label->text()), label->frameStyle()});
    return fields;
}

TEST_F(StatusBarTest, ShowsItsSimpleTextOnlyAsASimplePanel) {
    auto* bar = Make<TStatusBar>();
    // Set before there is a parent, so the later "Ready" also proves that the text outlived the
    // time without a window.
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
    // Make put the bar at left 10, top 10, so these bounds can only come from the bar aligning
    // itself to its new parent. Its own height is kept and the bottom edge meets the holder's
    // client height.
    EXPECT_EQ(bar->BoundsRect(),
              Rect(0, Holder->ClientHeight() - bar->Height(), Holder->ClientWidth(), Holder->ClientHeight()));
}

} // namespace

namespace {

TEST_F(StatusBarTest, ShowsItsPanelsWithTheirTextsAndBevels) {
    auto* bar = Make<TStatusBar>();
    TStatusPanel* first = bar->AddPanel();
    first->SetText("Card 0");
    TStatusPanel* second = bar->AddPanel();
    second->SetBevel(TStatusPanelBevel::pbNone);
    EXPECT_EQ(bar->PanelCount(), 2);
    EXPECT_EQ(first->Bevel(), TStatusPanelBevel::pbLowered) << "the default";
    bar->SetParent(MainForm.get());
    // frameStyle() returns shape and shadow combined in one int, so the expected value has to
    // combine them too. The panel without a bevel must give exactly NoFrame, with no shadow bits
    // left over.
    const int sunken = QFrame::Panel | QFrame::Sunken;
    EXPECT_EQ(Fields(bar), (std::vector<Field>{{"Card 0", sunken}, {"", QFrame::NoFrame}}));
    // Changes a panel while the window exists, where the first text was set before it did; the
    // field must follow without being made again by the test.
    second->SetText("ready");
    EXPECT_EQ(Fields(bar), (std::vector<Field>{{"Card 0", sunken}, {"ready", QFrame::NoFrame}}));
    bar->SetParent(Holder);
    MoveHolderToPopup();
    EXPECT_EQ(Fields(bar), (std::vector<Field>{{"Card 0", sunken}, {"ready", QFrame::NoFrame}}))
        << "in another window";
}

} // namespace
