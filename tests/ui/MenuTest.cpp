// Main menus: the TMenuItem tree is what the form's Qt menu bar shows, kept in step with every
// change, and a picked entry fires OnClick, even when the handler rebuilds the menu.

#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"
#include "ui/testing/UiTest.h"
#include "ui/testing/Widgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
using Captions = std::vector<std::string>;

// An entry finds a sub-entry by caption, and tells its index, without walking them all; every
// change of the list or of a caption must reach it.
TEST(MenuItemTest, FindTakesTheFirstEntryOfACaptionAndIndexesFollowEveryChange) {
    // The entries belong to owner and are only placed in group. Locals are destroyed in reverse
    // order, so group goes first, while the entries still in it exist.
    TComponent owner(nullptr);
    TMenuItem group(nullptr);
    // The caption is set before Insert, so the group has to take it in with the entry; the
    // SetCaption calls further down test a change of an entry it already holds.
    auto insert = [&](const std::string& caption, int at) {
        auto* item = new TMenuItem(&owner);
        item->SetCaption(caption);
        group.Insert(at, item);
        return item;
    };
    TMenuItem* b = insert("B", 0);
    TMenuItem* second = insert("A", 1);
    // Inserting at 0 pushes the others back: second was put in at index 1 and is now at 2, behind
    // b. Both A entries stay in the list, and Find has to choose by position.
    TMenuItem* first = insert("A", 0); // A, B, A
    EXPECT_EQ(group.Find("A"), first);
    EXPECT_EQ(group.IndexOf(second), 2);
    EXPECT_EQ(second->MenuIndex(), 2);
    // The list is now C, B, A, so the remaining A is at index 2 and Find has to skip to it.
    first->SetCaption("C");
    EXPECT_EQ(group.Find("A"), second) << "a renamed entry leaves its old caption";
    EXPECT_EQ(group.Find("C"), first);
    // Remove takes the entry out without destroying it: b is used again below, and asking for its
    // index must give -1.
    group.Remove(b); // C, A
    EXPECT_EQ(group.IndexOf(second), 1);
    EXPECT_EQ(group.IndexOf(b), -1);
    EXPECT_EQ(group.Find("B"), nullptr);
    // Both entries are now called C, with first in front. Insert is then given an entry the group
    // already holds, which moves it from index 1 to 0.
    second->SetCaption("C");
    group.Insert(0, second); // C (second), C (first)
    EXPECT_EQ(group.Find("C"), second) << "the first by place, not by age";
    EXPECT_EQ(group.IndexOf(first), 1);
    // A destroyed entry takes itself out of its group, so first moves up from index 1 to 0 and
    // becomes the answer for its caption.
    delete second;
    EXPECT_EQ(group.Find("C"), first);
    EXPECT_EQ(group.IndexOf(first), 0);
}

// A shown form with the menu
//   &File: &Open, -, E&xit
//   &Options: &Sound (ticked)
class MenuTest : public ::testing::Test {
protected:
    // The tree is built before the form is shown, so whatever a test changes afterwards is a
    // change to a menu on screen. The tests address entries by position: bar 0 is File with Open,
    // separator and Exit at 0, 1 and 2; bar 1 is Options with Sound at 0.
    void SetUp() override {
        Form->SetBounds(30, 30, 300, 200);
        File = Add(Menu->Items(), "&File");
        Open = Add(File, "&Open");
        Add(File, "-");
        Exit = Add(File, "E&xit");
        Options = Add(Menu->Items(), "&Options");
        Sound = Add(Options, "&Sound");
        // Sound starts ticked and the others do not, so both states can be compared without
        // preparing them.
        Sound->SetChecked(true);
        Form->SetMenu(Menu);
        ui::testing::ShowAndWait(Form.get());
    }

    // Appends an entry owned by the form, not by its parent entry. Its OnClick reads the caption
    // from the sender when it fires, so an entry renamed before the pick is logged under its new
    // caption.
    TMenuItem* Add(TMenuItem* parent, const std::string& caption) {
        auto* item = new TMenuItem(Form.get());
        item->SetCaption(caption);
        item->OnClick = [this](TObject* sender) {
            Clicked.push_back(static_cast<TMenuItem*>(sender)->Caption());
        };
        parent->Add(item);
        return item;
    }

    // Looked up on each call instead of being kept. The bar widget must outlast the TMainMenu,
    // since a test still asks for it after deleting the menu.
    QMenuBar* Bar() const { return ui::testing::WidgetOf(Form)->findChild<QMenuBar*>(); }
    QAction* BarAction(int index) const { return Bar()->actions().at(index); }
    // The bar entry must have a menu, or this goes through a null pointer. A hidden entry keeps
    // its action and still counts in the index, unlike in the captions that MenuCaptions gives.
    QAction* MenuAction(int bar, int index) const { return BarAction(bar)->menu()->actions().at(index); }

    // Picks the entry with the mouse: a click on the menu bar opens the menu, a click on the
    // entry picks it.
    void ClickMenu(int bar, int index) {
        QMenuBar* menuBar = Bar();
        // actionGeometry is in the coordinates of the widget that shows the action, so the click
        // goes to that same widget: the bar here, the opened menu below.
        QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(BarAction(bar)).center());
        QMenu* menu = BarAction(bar)->menu();
        // A failed ASSERT leaves just this helper, and the calling test carries on to its own
        // checks.
        ASSERT_TRUE(ui::testing::WaitUntil([&] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(index)).center());
        ui::testing::ProcessEvents();
    }

    // Declared before Menu, whose initializer needs it. The form owns the menu and the entries, so
    // the raw pointers below are not freed here, and a test that deletes one must not use that
    // pointer again.
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TMainMenu* Menu = new TMainMenu(Form.get());
    TMenuItem *File = nullptr, *Open = nullptr, *Exit = nullptr, *Options = nullptr, *Sound = nullptr;
    // Captions in the order of the picks, so comparing the whole list also shows a handler that
    // fired twice.
    Captions Clicked;
};

TEST_F(MenuTest, TheTreeIsWhatTheMenuBarShows) {
    EXPECT_EQ(ui::testing::MenuBarCaptions(Form.get()), (Captions{"&File", "&Options"}));
    EXPECT_EQ(ui::testing::MenuCaptions(Form.get(), 0), (Captions{"&Open", "-", "E&xit"}));
    EXPECT_TRUE(MenuAction(0, 1)->isSeparator());
    EXPECT_EQ(ui::testing::MenuCaptions(Form.get(), 1), (Captions{"&Sound"}));
}

TEST_F(MenuTest, EntriesInsertedAtAnIndexShowThere) {
    auto* edit = new TMenuItem(Form.get());
    edit->SetCaption("&Edit");
    // Options moves to bar index 2 while File stays at 0, which is why the File menu is still read
    // at index 0 below.
    Menu->Items()->Insert(1, edit);
    auto* create = new TMenuItem(Form.get());
    create->SetCaption("&New");
    File->Insert(0, create);
    EXPECT_EQ(ui::testing::MenuBarCaptions(Form.get()), (Captions{"&File", "&Edit", "&Options"}));
    EXPECT_EQ(ui::testing::MenuCaptions(Form.get(), 0), (Captions{"&New", "&Open", "-", "E&xit"}));
    EXPECT_EQ(create->MenuIndex(), 0);
    EXPECT_EQ(Exit->MenuIndex(), 3);
}

TEST_F(MenuTest, TicksEnabledAndVisibleFollowTheItems) {
    EXPECT_TRUE(MenuAction(1, 0)->isChecked());
    EXPECT_FALSE(MenuAction(0, 0)->isChecked());
    Sound->SetChecked(false);
    Open->SetChecked(true);
    Exit->SetEnabled(false);
    EXPECT_FALSE(MenuAction(1, 0)->isChecked());
    EXPECT_TRUE(MenuAction(0, 0)->isChecked());
    EXPECT_FALSE(MenuAction(0, 2)->isEnabled());
    // Hiding takes Open out of the captions but not out of the tree, where its index remains
    // valid.
    Open->SetVisible(false);
    EXPECT_EQ(ui::testing::MenuCaptions(Form.get(), 0), (Captions{"-", "E&xit"}));
}

// Changes made while the menu is shown, each touching one entry.
class MenuInPlaceTest;

// Change is a plain function pointer, so a case's lambda can capture nothing and gets the fixture
// as its argument.
struct InPlaceCase {
    const char* Name;
    void (*Change)(MenuInPlaceTest& test);
    Captions FileMenuAfter;
};

// The case lambdas are not members of the fixture, so the using declarations make the protected
// names they need public.
class MenuInPlaceTest : public MenuTest, public ::testing::WithParamInterface<InPlaceCase> {
public:
    using MenuTest::Add;
    using MenuTest::Exit;
    using MenuTest::File;
    using MenuTest::Open;

    // Every action of the bar and of its menus, with the menus themselves.
    std::vector<QObject*> Shown() const {
        std::vector<QObject*> objects;
        for (QAction* bar : Bar()->actions()) {
            objects.push_back(bar);
            // Each bar entry is expected to have a menu; one without would put a null here and
            // break the loop below.
            objects.push_back(bar->menu());
            for (QAction* entry : bar->menu()->actions())
                objects.push_back(entry);
        }
        return objects;
    }
};

TEST_P(MenuInPlaceTest, AChangeLeavesTheOtherEntriesAsTheyAre) {
    // Taken before the change, because index 0 may be another entry's action afterwards.
    QAction* open = MenuAction(0, 0);
    const std::vector<QObject*> before = Shown();
    GetParam().Change(*this);
    EXPECT_EQ(ui::testing::MenuCaptions(Form.get(), 0), GetParam().FileMenuAfter);
    const std::vector<QObject*> after = Shown();
    // True in the Removed case alone. In the Visible case Open is still in the File list, so its
    // action has to survive being hidden.
    const bool openRemoved = File->IndexOf(Open) < 0;
    // The old pointers are compared and never followed, as a removed entry's action may be gone.
    // Objects that are new in the second list are not checked here, so the Inserted case passes
    // with its extra action.
    for (QObject* object : before) {
        if (!(openRemoved && object == open)) {
            EXPECT_NE(std::ranges::find(after, object), after.end()) << "an entry was made again";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MenuInPlaceTest,
    ::testing::Values(
        InPlaceCase{
            "Caption", [](MenuInPlaceTest& t) { t.Exit->SetCaption("&Quit"); }, {"&Open", "-", "&Quit"}},
        InPlaceCase{"Tick", [](MenuInPlaceTest& t) { t.Exit->SetChecked(true); }, {"&Open", "-", "E&xit"}},
        InPlaceCase{
            "Enabled", [](MenuInPlaceTest& t) { t.Exit->SetEnabled(false); }, {"&Open", "-", "E&xit"}},
        InPlaceCase{"Visible", [](MenuInPlaceTest& t) { t.Open->SetVisible(false); }, {"-", "E&xit"}},
        InPlaceCase{
            "Inserted", [](MenuInPlaceTest& t) { t.Add(t.File, "&Save"); }, {"&Open", "-", "E&xit", "&Save"}},
        InPlaceCase{"Removed", [](MenuInPlaceTest& t) { t.File->Remove(t.Open); }, {"-", "E&xit"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MenuTest, AnOpenMenuFollowsAChangeAndStaysOpen) {
    QMenuBar* menuBar = Bar();
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(BarAction(0)).center());
    QMenu* menu = BarAction(0)->menu();
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return menu->isVisible(); }));
    Exit->SetCaption("&Quit");
    Add(File, "&Save");
    // Pending events run first, so that a menu closed or filled again with a delay would show in
    // the checks.
    ui::testing::ProcessEvents();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->actions().at(2)->text(), QString("&Quit"));
    EXPECT_EQ(menu->actions().at(3)->text(), QString("&Save"));
    // Closed by hand so that the popup is not left open when the fixture is destroyed.
    menu->close();
}

TEST_F(MenuTest, AnEntryWithSubEntriesOpensAMenuAndOneWithoutIsPickedItself) {
    // Recent is appended after Exit and so has index 3 in the File menu.
    auto* recent = Add(File, "&Recent");
    auto* first = Add(recent, "first.form");
    ASSERT_NE(MenuAction(0, 3)->menu(), nullptr);
    EXPECT_EQ(MenuAction(0, 3)->menu()->actions().at(0)->text(), QString("first.form"));
    // With its last sub-entry gone, Recent must lose its menu and become an entry that can be
    // picked itself.
    delete first;
    ui::testing::ProcessEvents();
    EXPECT_EQ(MenuAction(0, 3)->menu(), nullptr);
    ui::testing::TriggerMenu(Form.get(), {"&File", "&Recent"});
    EXPECT_EQ(Clicked, (Captions{"&Recent"}));
}

TEST_F(MenuTest, PickingATickedEntryLeavesTheTickToTheItem) {
    // Qt toggles a checkable action when it is triggered, which would turn this tick off. The
    // action has to be set back to what the item says.
    ui::testing::TriggerMenu(Form.get(), {"&Options", "&Sound"});
    EXPECT_TRUE(Sound->Checked());
    EXPECT_TRUE(MenuAction(1, 0)->isChecked()) << "Qt's own toggle of the tick does not stick";
}

TEST_F(MenuTest, PickingAnEntryFiresItsOnClick) {
    ui::testing::TriggerMenu(Form.get(), {"&File", "E&xit"});
    EXPECT_EQ(Clicked, (Captions{"E&xit"}));
}

TEST_F(MenuTest, ClickingAnEntryWithTheMouseFiresItsOnClick) {
    ClickMenu(1, 0);
    EXPECT_EQ(Clicked, (Captions{"&Sound"}));
}

TEST_F(MenuTest, AShortCutPicksItsEntryUntilItIsTakenAway) {
    Open->SetShortCut("Ctrl+O");
    EXPECT_EQ(MenuAction(0, 0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QTest::keyClick(ui::testing::WidgetOf(Form), Qt::Key_O, Qt::ControlModifier);
    ui::testing::ProcessEvents();
    EXPECT_EQ(Clicked, (Captions{"&Open"}));
    Open->SetShortCut("");
    QTest::keyClick(ui::testing::WidgetOf(Form), Qt::Key_O, Qt::ControlModifier);
    ui::testing::ProcessEvents();
    // The log still holds the one pick from before, so the second key press added nothing.
    EXPECT_EQ(Clicked, (Captions{"&Open"}));
}

TEST_F(MenuTest, DestroyingAnItemRemovesItFromTheBar) {
    delete Options;
    EXPECT_EQ(ui::testing::MenuBarCaptions(Form.get()), (Captions{"&File"}));
    delete Open;
    EXPECT_EQ(ui::testing::MenuCaptions(Form.get(), 0), (Captions{"-", "E&xit"}));
    // The separator and Exit remain: a destroyed entry leaves its parent's list as well as the Qt
    // menu.
    EXPECT_EQ(File->Count(), 2);
}

TEST_F(MenuTest, DestroyingTheMenuEmptiesTheBar) {
    delete Menu;
    EXPECT_EQ(Form->Menu(), nullptr);
    EXPECT_TRUE(ui::testing::MenuBarCaptions(Form.get()).empty());
    EXPECT_FALSE(Bar()->isVisible());
    // The six entries are owned by the form, not by the menu, so they would still be counted here
    // if destroying the menu left them behind.
    EXPECT_EQ(Form->ComponentCount(), 0) << "the menu's items go with it";
}

// Handlers that change the menu they were picked from, as the programs' menus do.
class MenuRebuildTest;

struct RebuildCase {
    const char* Name;
    void (*Handler)(MenuRebuildTest& test, TMenuItem* picked);
    Captions FileMenuAfter;
};

class MenuRebuildTest : public MenuTest, public ::testing::WithParamInterface<RebuildCase> {
public:
    // Replaces the entries of the File menu.
    void RebuildFileMenu() {
        // Each Delete shortens the list, so index 0 is the next entry until none is left. The
        // entry whose OnClick is running is among those taken out.
        while (File->Count() > 0)
            File->Delete(0);
        Add(File, "&Reload");
        Add(File, "&Quit");
    }
};

TEST_P(MenuRebuildTest, AHandlerThatChangesTheMenuWhilePickedIsSafe) {
    // This replaces the logging handler, so the first pick leaves Clicked empty. Nothing follows
    // the Handler call, because the entry that this OnClick belongs to may no longer exist by
    // then.
    Open->OnClick = [this](TObject* sender) {
        GetParam().Handler(*this, static_cast<TMenuItem*>(sender));
    };
    // Picked with the mouse, so the handler runs as the result of a click in a popup that was
    // really open.
    ClickMenu(0, 0);
    ui::testing::ProcessEvents();
    EXPECT_EQ(ui::testing::MenuCaptions(Form.get(), 0), GetParam().FileMenuAfter);
    // The menu still works afterwards.
    ui::testing::TriggerMenu(Form.get(), {"&Options", "&Sound"});
    EXPECT_EQ(Clicked, (Captions{"&Sound"}));
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, MenuRebuildTest,
    ::testing::Values(RebuildCase{"DeletesItsOwnItem",
                                  [](MenuRebuildTest&, TMenuItem* picked) { delete picked; },
                                  Captions{"-", "E&xit"}},
                      RebuildCase{"RebuildsTheMenu",
                                  [](MenuRebuildTest& test, TMenuItem*) { test.RebuildFileMenu(); },
                                  Captions{"&Reload", "&Quit"}},
                      RebuildCase{"TicksAndRenamesItsItem",
                                  [](MenuRebuildTest&, TMenuItem* picked) {
                                      picked->SetChecked(true);
                                      // The entry keeps its place at index 0, so just its caption
                                      // and tick differ.
                                      picked->SetCaption("&Opened");
                                  },
                                  Captions{"&Opened", "-", "E&xit"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
