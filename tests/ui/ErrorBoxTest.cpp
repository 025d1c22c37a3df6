// An exception that escapes a handler called from Qt (menu, mouse, posted message, idle,
// paint) is shown in the application's error box, and the program goes on; so is anything
// else a handler throws, as an unknown error.

#include "ui/base/Exception.h"
#include "ui/core/Application.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/core/MenuItem.h"
#include "ui/testing/UiTest.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace {

using namespace ui;

constexpr uint32_t WM_WORK = WM_USER + 1;

// Every handler of the scene does its work through Act, which fails the first time: with an
// exception of the layer, or with an int as a host's handler might throw.
struct Scene {
    int Calls = 0;
    bool ThrowsInt = false;
    void Act() {
        if (++Calls != 1)
            return;
        if (ThrowsInt)
            throw 42;
        throw EInvalidOperation("Calibration failed");
    }
};

// Does its work on WM_WORK and when it paints.
class TWorker : public TGraphicControl {
public:
    TWorker(TComponent* owner, Scene& scene) : TGraphicControl(owner), FScene(scene) {}
    bool PaintWorks = false;

    void WndProc(TMessage& message) override {
        if (message.Msg == WM_WORK)
            FScene.Act();
        else
            TGraphicControl::WndProc(message);
    }

protected:
    void Paint() override {
        if (PaintWorks)
            FScene.Act();
    }

private:
    Scene& FScene;
};

class ErrorBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form->SetBounds(40, 40, 300, 200);
        Worker->SetParent(Form.get());
        Worker->SetBounds(10, 10, 50, 30);
        Worker->OnClick = [this](TObject*) {
            Work.Act();
        };
        auto* menu = new TMainMenu(Form.get());
        auto* go = new TMenuItem(Form.get());
        go->SetCaption("&Go");
        go->OnClick = [this](TObject*) {
            Work.Act();
        };
        menu->Items()->Add(go);
        Form->SetMenu(menu);
        ui::testing::ShowAndWait(Form.get());
    }

    // Runs the event loop until it has been idle once, with Act called from the idle handler.
    void ActWhenIdle() {
        QEventLoop loop;
        bool pending = true;
        Application->OnIdle = [&](TObject*, bool&) {
            if (!std::exchange(pending, false))
                return;
            loop.quit();
            Work.Act();
        };
        QTimer::singleShot(5000, &loop, &QEventLoop::quit); // a bound, should idle never come
        loop.exec();
        Application->OnIdle = nullptr;
    }

    ui::testing::TMessageBoxRecorder Boxes;
    Scene Work;
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TWorker* Worker = new TWorker(Form.get(), Work);
};

class ErrorBoxEntryTest;

struct EntryCase {
    const char* Name;
    void (ErrorBoxEntryTest::*Provoke)();
};

struct ThrownCase {
    const char* Name;
    bool ThrowsInt;
    const char* Reported;
};

class ErrorBoxEntryTest : public ErrorBoxTest,
                          public ::testing::WithParamInterface<std::tuple<EntryCase, ThrownCase>> {
public:
    void Provoke() { (this->*std::get<0>(GetParam()).Provoke)(); }
    void Menu() { ui::testing::TriggerMenu(Form.get(), {"&Go"}); }
    void Click() { ui::testing::Click(Worker); }
    void Post() {
        const int before = Work.Calls;
        PostMessage(Worker, WM_WORK);
        ASSERT_TRUE(ui::testing::WaitUntil([&] { return Work.Calls > before; }));
    }
    void Idle() { ActWhenIdle(); }
    void Paint() {
        Worker->PaintWorks = true;
        ui::testing::Grab(Form.get());
        Worker->PaintWorks = false;
    }
};

TEST_P(ErrorBoxEntryTest, ShowsTheErrorBoxAndGoesOn) {
    const ThrownCase& thrown = std::get<1>(GetParam());
    Work.ThrowsInt = thrown.ThrowsInt;
    Provoke();
    ASSERT_EQ(Work.Calls, 1);
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_EQ(Boxes.Boxes[0].Text, thrown.Reported);
    EXPECT_EQ(Boxes.Boxes[0].Flags & MB_ICONERROR, MB_ICONERROR);
    EXPECT_FALSE(Boxes.Boxes[0].Caption.empty());
    // The same entry works the next time.
    Provoke();
    EXPECT_EQ(Work.Calls, 2);
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ErrorBoxEntryTest,
    ::testing::Combine(::testing::Values(EntryCase{"MenuClick", &ErrorBoxEntryTest::Menu},
                                         EntryCase{"MouseClick", &ErrorBoxEntryTest::Click},
                                         EntryCase{"PostedMessage", &ErrorBoxEntryTest::Post},
                                         EntryCase{"Idle", &ErrorBoxEntryTest::Idle},
                                         EntryCase{"Paint", &ErrorBoxEntryTest::Paint}),
                       ::testing::Values(ThrownCase{"Exception", false, "Calibration failed"},
                                         ThrownCase{"Int", true, "Unknown error"})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
    });

TEST_F(ErrorBoxTest, TheBoxCarriesTheApplicationsTitle) {
    Application->SetTitle("Setup");
    PostMessage(Worker, WM_WORK);
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return !Boxes.Boxes.empty(); }));
    Application->SetTitle("");
    EXPECT_EQ(Boxes.Boxes[0].Caption, "Setup");
}

} // namespace
