// Event-loop timers on the fake clock.
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Resets the platform on both sides of a test so that timers left installed don't reach the next
// one. The clock is set after the reset and starts at 0, which lets the tests state due times as
// absolute microseconds.
class TimersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformForTest();
        UseFakeClock(0);
    }
    void TearDown() override { ResetPlatformForTest(); }
};

struct Log {
    std::vector<std::pair<int, uint64_t>> firings;  // (timer number, clock at the firing)
    int number = 0;
};

// The user data of a timer. Several timers can share one Log and still be told apart by number;
// the timer gets a raw pointer, so the object must outlive its last firing.
struct Tagged {
    Log* log;
    int number;
};

void Record(EventLoopTimerRef, void* data)
{
    auto* t = static_cast<Tagged*>(data);
    t->log->firings.emplace_back(t->number, PlatformClockMicroseconds());
}

TEST_F(TimersTest, FirstDelayThenEveryInterval)
{
    Log log;
    Tagged tag{&log, 1};
    EventLoopTimerRef timer = nullptr;
    ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 1.0, 0.5, NewEventLoopTimerUPP(Record), &tag, &timer), noErr);
    // A tick is a sixtieth of a second: 59 ticks end just short of the one-second delay, and the
    // next tick lands on it exactly.
    AdvanceFakeTicks(59);
    EXPECT_TRUE(log.firings.empty());
    AdvanceFakeTicks(1);
    ASSERT_EQ(log.firings.size(), 1u);
    // One advance crosses two due times, 1.5 s and 2.0 s, and both must fire, the one exactly at
    // the end included. That makes three firings in all.
    AdvanceFakeSeconds(1.0);
    ASSERT_EQ(log.firings.size(), 3u);
    EXPECT_EQ(log.firings[0].second, 1000000u);
    EXPECT_EQ(log.firings[1].second, 1500000u);  // each firing sees the clock at its own due time
    EXPECT_EQ(log.firings[2].second, 2000000u);
    EXPECT_EQ(RemoveEventLoopTimer(timer), noErr);
    AdvanceFakeSeconds(5);
    EXPECT_EQ(log.firings.size(), 3u);
    EXPECT_EQ(RemoveEventLoopTimer(timer), paramErr);  // already gone
}

TEST_F(TimersTest, IntervalZeroFiresOnceUntilRearmed)
{
    Log log;
    Tagged tag{&log, 1};
    EventLoopTimerRef timer = nullptr;
    ASSERT_EQ(InstallEventLoopTimer(GetCurrentEventLoop(), 0, 0, Record, &tag, &timer), noErr);
    AdvanceFakeSeconds(10);
    EXPECT_EQ(log.firings.size(), 1u);
    // A one-shot timer stays installed after it fires, so its reference can still be armed. The
    // new delay counts from now: the clock is at 10 s, so it is due at 10.25 s.
    EXPECT_EQ(SetEventLoopTimerNextFireTime(timer, 0.25), noErr);
    AdvanceFakeSeconds(10);
    EXPECT_EQ(log.firings.size(), 2u);
    // Parks the timer without removing it; the reference remains valid for the removal below.
    EXPECT_EQ(SetEventLoopTimerNextFireTime(timer, kEventDurationForever), noErr);
    AdvanceFakeSeconds(10);
    EXPECT_EQ(log.firings.size(), 2u);
    RemoveEventLoopTimer(timer);
}

TEST_F(TimersTest, DueTimersFireInOrderOfDueTimeThenInstallation)
{
    Log log;
    Tagged a{&log, 1}, b{&log, 2}, c{&log, 3};
    EventLoopTimerRef ta, tb, tc;
    // Timers 1 and 3 are both due at 0.5 s and timer 2 at 0.25 s, so the order must be 2, 1, 3:
    // due time decides first, installation breaks the tie.
    InstallEventLoopTimer(GetMainEventLoop(), 0.5, 0, Record, &a, &ta);
    InstallEventLoopTimer(GetMainEventLoop(), 0.25, 0, Record, &b, &tb);
    InstallEventLoopTimer(GetMainEventLoop(), 0.5, 0, Record, &c, &tc);
    AdvanceFakeSeconds(1);
    ASSERT_EQ(log.firings.size(), 3u);
    EXPECT_EQ(log.firings[0].first, 2);
    EXPECT_EQ(log.firings[1].first, 1);
    EXPECT_EQ(log.firings[2].first, 3);
}

TEST_F(TimersTest, RefusesMissingArguments)
{
    // A non-null start value, never dereferenced, so that the null check below proves the failed
    // call cleared the output.
    EventLoopTimerRef timer = reinterpret_cast<EventLoopTimerRef>(1);
    EXPECT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 1, 1, nullptr, nullptr, &timer), paramErr);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(InstallEventLoopTimer(nullptr, 1, 1, Record, nullptr, &timer), paramErr);
    EXPECT_EQ(SetEventLoopTimerNextFireTime(nullptr, 1), paramErr);
}

void RemoveSelf(EventLoopTimerRef timer, void* data)
{
    ++*static_cast<int*>(data);
    // The timer is removed while its own callback is still running, so the loop must not rearm or
    // use it after the callback returns.
    RemoveEventLoopTimer(timer);
}

TEST_F(TimersTest, ATimerMayRemoveItselfWhileFiring)
{
    int count = 0;
    EventLoopTimerRef timer;
    // Without the removal, an interval of 0.1 s would fire repeatedly within the one-second
    // advance.
    InstallEventLoopTimer(GetMainEventLoop(), 0.1, 0.1, RemoveSelf, &count, &timer);
    AdvanceFakeSeconds(1);
    EXPECT_EQ(count, 1);
}

struct Nested {
    int ticksSeen = 0;        // firings of the fast timer
    // Starts at -1 so that a nested loop that never ran fails the lower bound in the test.
    int seenInsideLoop = -1;  // how many of them happened inside the nested loop
};

void Fast(EventLoopTimerRef, void* data)
{
    ++static_cast<Nested*>(data)->ticksSeen;
}

void RunNestedLoop(EventLoopTimerRef, void* data)
{
    auto* n = static_cast<Nested*>(data);
    // Taken first so that firings from before the nested loop aren't counted.
    int before = n->ticksSeen;
    // A modal loop of its own, as a dialog or a tracking loop runs one.
    EventRecord e;
    for (int i = 0; i < 5; ++i) WaitNextEvent(everyEvent, &e, 6, nullptr);
    n->seenInsideLoop = n->ticksSeen - before;
}

TEST_F(TimersTest, TimersFireInsideANestedWaitNextEventLoop)
{
    Nested n;
    EventLoopTimerRef fast, modal;
    InstallEventLoopTimer(GetMainEventLoop(), 0.1, 0.1, Fast, &n, &fast);
    // Interval 0 makes this a one-shot, so the nested loop can't start itself again from within
    // its own waits.
    InstallEventLoopTimer(GetMainEventLoop(), 0.05, 0, RunNestedLoop, &n, &modal);
    EventRecord e;
    WaitNextEvent(everyEvent, &e, 3, nullptr);  // reaches the modal timer's due time
    // The nested loop waited 30 ticks (half a second): the fast timer fired in it.
    EXPECT_GE(n.seenInsideLoop, 4);
    EXPECT_LE(n.seenInsideLoop, 5);
}

TEST_F(TimersTest, OnTheRealClockTimersFireWhileTheLoopWaits)
{
    // Switched before the timer is installed, so that its due time is reckoned on the real clock.
    UseRealClock();
    Nested n;
    EventLoopTimerRef timer;
    InstallEventLoopTimer(GetMainEventLoop(), 0.02, 0.02, Fast, &n, &timer);
    EventRecord e;
    // Waits that nothing but the timer can end: a mask no queued event matches.
    for (int i = 0; i < 100 && n.ticksSeen < 3; ++i) WaitNextEvent(mDownMask, &e, 6, nullptr);
    // The loop gives up after 100 waits of a tenth of a second, about ten seconds, and stops early
    // at the third firing. More than three are possible because the 0.02 s interval can elapse
    // several times in one wait.
    EXPECT_GE(n.ticksSeen, 3);
    RemoveEventLoopTimer(timer);
}

}  // namespace
