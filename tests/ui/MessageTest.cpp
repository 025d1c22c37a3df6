// Messages between controls: Perform delivers at once, PostMessage through the event loop.

#include "ui/core/Application.h"
#include "ui/core/GraphicControl.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace ui;

constexpr uint32_t WM_PROBE = WM_USER + 162;

// Answers WM_PROBE with the sum of its parameters and logs every message it gets into a log
// that outlives it, so that a delivery to a destroyed listener would show.
class TListener : public TGraphicControl {
public:
    TListener(TComponent* owner, std::vector<TMessage>& log) : TGraphicControl(owner), Received(log) {}
    std::vector<TMessage>& Received;

    void WndProc(TMessage& message) override {
        Received.push_back(message);
        if (message.Msg == WM_PROBE)
            message.Result = message.WParam + message.LParam;
        else
            TGraphicControl::WndProc(message);
    }
};

TEST(MessageTest, PerformDispatchesByNumberAndReturnsTheResult) {
    std::vector<TMessage> log;
    TListener listener(nullptr, log);
    EXPECT_EQ(listener.Perform(WM_PROBE, 40, 2), 42);
    EXPECT_EQ(listener.Perform(WM_USER + 1, 40, 2), 0);
    ASSERT_EQ(listener.Received.size(), 2u);
    EXPECT_EQ(listener.Received[0].Msg, WM_PROBE);
    EXPECT_EQ(listener.Received[1].Msg, WM_USER + 1);
    EXPECT_EQ(listener.Received[1].WParam, 40);
    EXPECT_EQ(listener.Received[1].LParam, 2);
}

TEST(MessageTest, PostMessageIsDeliveredLaterThroughTheEventLoop) {
    std::vector<TMessage> log;
    TListener listener(nullptr, log);
    PostMessage(&listener, WM_PROBE, 7, 9);
    EXPECT_TRUE(listener.Received.empty());
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return !listener.Received.empty(); }));
    ASSERT_EQ(listener.Received.size(), 1u);
    EXPECT_EQ(listener.Received[0].Msg, WM_PROBE);
    EXPECT_EQ(listener.Received[0].WParam, 7);
    EXPECT_EQ(listener.Received[0].LParam, 9);
}

TEST(MessageTest, PostedMessagesArriveInTheOrderPosted) {
    std::vector<TMessage> log;
    TListener listener(nullptr, log);
    for (intptr_t i = 0; i < 3; ++i)
        PostMessage(&listener, WM_PROBE, i, 0);
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return listener.Received.size() == 3; }));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(listener.Received[i].WParam, static_cast<intptr_t>(i));
}

TEST(MessageTest, AMessagePostedToAControlDestroyedBeforeDeliveryIsDropped) {
    std::vector<TMessage> log;
    auto doomed = std::make_unique<TListener>(nullptr, log);
    TListener witness(nullptr, log);
    PostMessage(doomed.get(), WM_PROBE, 1, 0);
    PostMessage(&witness, WM_PROBE, 2, 0);
    doomed.reset();
    // The witness's message was posted after the dropped one, so once it is in, the other one
    // has had its turn.
    ASSERT_TRUE(ui::testing::WaitUntil([&] { return !log.empty(); }));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].WParam, 2);
}

} // namespace
