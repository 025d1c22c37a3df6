// The core service of the Windows backend: posted work, the message loop and its idle moments,
// timers, the system's broadcasts, the message box, and what it reads of the system.

#include "NamedRow.h"
#include "Pump.h"

#include "ui/core/CoreBackend.h"
#include "ui/win32/CoreService.h"
#include "ui/win32/WinApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

using namespace ui;
using testing::ElementsAre;

namespace {

// What a service's message loop tells the application, in order.
class RecordedEvents : public TApplicationEvents {
public:
    std::vector<std::string> Log;
    std::function<void()> OnIdle;
    int ColorChanges = 0;

    // Logs before it calls OnIdle, so an idle moment that ends the loop still shows in the log.
    void Idle() override {
        Log.push_back("idle");
        if (OnIdle)
            OnIdle();
    }
    // Counted apart from the log, so a change of colours cannot disturb the tests that compare the
    // log exactly.
    void SystemColorsChanged() override { ++ColorChanges; }
};

// A service of the test's own, beside the application's, reporting to events.
struct OwnService {
    win32::CoreService Service;
    RecordedEvents Events;
    OwnService() {
        int argc = 0;
        Service.Start(argc, nullptr, Events);
    }
};

TEST(CoreService, PostedTasksRunInOrderOnceTheCurrentWorkIsDone) {
    std::vector<std::string> log;
    CoreBackend().Post([&] {
        log.push_back("first");
        CoreBackend().Post([&] { log.push_back("posted by the first"); });
    });
    CoreBackend().Post([&] { log.push_back("second"); });
    // Post only queues: nothing has run by the time it returns.
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(PumpUntil([&] { return log.size() == 3; }));
    // A task posted by a running task goes behind those already waiting, so "second" comes before
    // it.
    EXPECT_THAT(log, ElementsAre("first", "second", "posted by the first"));
}

TEST(CoreService, ProcessMessagesHandlesWhatIsPendingAndReturns) {
    int runs = 0;
    for (int i = 0; i < 5; ++i)
        CoreBackend().Post([&] { ++runs; });
    // One call is enough for all five; it returns when nothing is left instead of waiting for
    // more.
    CoreBackend().ProcessMessages();
    EXPECT_EQ(runs, 5);
}

TEST(CoreService, RunHandlesMessagesThenIsIdleBeforeWaitingAndEndsOnQuit) {
    OwnService own;
    own.Service.Post([&] { own.Events.Log.push_back("task"); });
    // Quits from the first idle moment. One "idle" in the log therefore means that the loop saw
    // the quit without going round to another.
    own.Events.OnIdle = [&] {
        own.Service.Quit();
    };
    own.Service.Run();
    EXPECT_THAT(own.Events.Log, ElementsAre("task", "idle"));
}

TEST(CoreService, AQuitThatProcessMessagesMeetsStillEndsTheLoop) {
    OwnService own;
    // The quit is asked for while ProcessMessages runs, before Run has begun, so it has to be kept
    // for the loop that comes later.
    own.Service.Post([&] { own.Service.Quit(); });
    own.Service.ProcessMessages();
    // Had the quit been lost, the loop would wait: the idle moment ends it then, and tells.
    own.Events.OnIdle = [&] {
        own.Service.Quit();
    };
    own.Service.Run();
    // Run must return at once, without even one idle moment.
    EXPECT_TRUE(own.Events.Log.empty()) << "Run did not see the quit";
}

TEST(CoreService, TheSystemColoursChangingIsTold) {
    OwnService own;
    // The broadcast is posted to the top-level windows, so it is heard only once messages are
    // pumped. The wait asks for more than none, not for an exact number.
    PostMessageW(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return own.Events.ColorChanges > 0; }));
}

// Ticks by owner and timer number.
struct TickLog {
    std::map<std::pair<int, uintptr_t>, int> Ticks;
    // The function returned keeps a pointer to this log, so the log must outlive the timers; the
    // tests declare it first.
    std::function<void(uintptr_t)> Of(int owner) {
        return [this, owner](uintptr_t id) {
            ++Ticks[{owner, id}];
        };
    }
    // Looking up a pair that has not ticked enters it with 0.
    int Count(int owner, uintptr_t id) { return Ticks[{owner, id}]; }
};

// Two owners whose timers have the same number; the first one's timer ends as the row says.
struct TimerEnd : TNamedRow {
    // Takes the owning pointer itself, so that a row can destroy the timers as well as stop one.
    std::function<void(std::unique_ptr<TTimers>& timers)> End;
};

class TimersEnding : public testing::TestWithParam<TimerEnd> {};

TEST_P(TimersEnding, TimersTickUntilTheyEndEachOwnerNumberingItsOwn) {
    TickLog log;
    std::unique_ptr<TTimers> first = CoreBackend().NewTimers(log.Of(1));
    std::unique_ptr<TTimers> second = CoreBackend().NewTimers(log.Of(2));
    // Both owners use number 7. Were the numbers shared, ending the first owner's timer would end
    // the second's too.
    ASSERT_TRUE(first->Start(7, 10));
    ASSERT_TRUE(second->Start(7, 10));
    EXPECT_TRUE(first->Running(7));
    EXPECT_FALSE(first->Running(8));
    ASSERT_TRUE(PumpUntil([&] { return log.Count(1, 7) >= 3 && log.Count(2, 7) >= 3; }));

    GetParam().End(first);
    EXPECT_TRUE(second->Running(7));
    // Read after the end. The second owner's next three ticks then serve as the clock: in that
    // time the first would have ticked again if it still ran.
    const int endedAt = log.Count(1, 7);
    const int goingAt = log.Count(2, 7);
    ASSERT_TRUE(PumpUntil([&] { return log.Count(2, 7) >= goingAt + 3; }));
    EXPECT_EQ(log.Count(1, 7), endedAt);
}

INSTANTIATE_TEST_SUITE_P(CoreService, TimersEnding,
                         testing::Values(TimerEnd{{"Stopped"},
                                                  [](std::unique_ptr<TTimers>& timers) {
                                                      timers->Stop(7);
                                                      EXPECT_FALSE(timers->Running(7));
                                                  }},
                                         TimerEnd{{"Destroyed"},
                                                  [](std::unique_ptr<TTimers>& timers) {
                                                      timers.reset();
                                                  }}),
                         RowName);

TEST(CoreService, StoppingATimerThatDoesNotRunDoesNothing) {
    TickLog log;
    std::unique_ptr<TTimers> timers = CoreBackend().NewTimers(log.Of(1));
    timers->Stop(3);
    EXPECT_FALSE(timers->Running(3));
}

// Returning FALSE stops the enumeration at the first match, whose handle goes out through result.
// The class name compared is the system's own for dialog boxes, which a message box is.
BOOL CALLBACK FindBox(HWND hwnd, LPARAM result) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    if (std::wstring(name) != L"#32770")
        return TRUE;
    *reinterpret_cast<HWND*>(result) = hwnd;
    return FALSE;
}

// The box of this thread that a message box shows.
HWND BoxOfThisThread() {
    // Stays null when the thread shows no box.
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST(CoreService, MessageBoxAnswersTheButtonPressed) {
    // Posted work runs in the box's own loop, once the box is there.
    std::wstring caption;
    CoreBackend().Post([&] {
        HWND box = BoxOfThisThread();
        ASSERT_NE(box, nullptr);
        wchar_t text[64] = {};
        GetWindowTextW(box, text, 64);
        caption = text;
        // Posted, so that the task returns before the box closes; the message is the one that its
        // No button would send.
        PostMessageW(box, WM_COMMAND, IDNO, 0);
    });
    EXPECT_EQ(CoreBackend().MessageBox("Save the changes?", "Caption ä", MB_YESNO), IDNO);
    EXPECT_EQ(caption, L"Caption \u00e4");
}

TEST(CoreService, ScreenSizeIsThePrimaryMonitors) {
    // The desktop window covers the primary monitor, so its size is the one to expect.
    RECT desktop = {};
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_EQ(CoreBackend().ScreenSize(),
              (TPoint{desktop.right - desktop.left, desktop.bottom - desktop.top}));
}

TEST(CoreService, CursorPosIsWhereThePointerIs) {
    // Moves the real pointer, so the test needs a session in which that is allowed.
    ASSERT_TRUE(SetCursorPos(101, 57));
    EXPECT_EQ(CoreBackend().CursorPos(), (TPoint{101, 57}));
}

TEST(CoreService, ToolkitNamesTheSystemAndItsVersion) {
    // The whole string has to match: "Windows 10.0" does, "Windows 10" does not.
    EXPECT_TRUE(std::regex_match(CoreBackend().Toolkit(), std::regex("Windows [0-9]+\\.[0-9]+")))
        << CoreBackend().Toolkit();
}

TEST(CoreService, AnIconThatIsNoPictureKeepsTheDefault) {
    // Three bytes that are no SVG document, which SetIcon has to take without throwing.
    const unsigned char notSvg[] = {1, 2, 3};
    EXPECT_NO_THROW(CoreBackend().SetIcon(notSvg));
}

} // namespace
