/*
 * Checks the tick, microsecond and date calls, first on a fake clock moved by hand and then on the
 * real one. The clock choice is shared by the process, so the first test switches back before it
 * ends.
 */
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(Time, FakeClockDrivesEveryCall)
{
    PlatformUseFakeClock(1000000, 3000000000u);
    EXPECT_TRUE(PlatformClockIsFake());
    // A tick counts as 16667 microseconds, so one second gives 59 whole ticks.
    EXPECT_EQ(TickCount(), 1000000u / 16667);
    UnsignedWide us;
    Microseconds(&us);
    EXPECT_EQ(us.lo, 1000000u);
    EXPECT_EQ(us.hi, 0u);

    unsigned long finalTicks = 0;
    UInt32 before = TickCount();
    Delay(60, &finalTicks); // advances the fake clock by one second, no real wait
    EXPECT_EQ(finalTicks, (unsigned long)TickCount());
    EXPECT_GE(TickCount() - before, 59u);
    uint32_t now = 0;
    GetDateTime(&now);
    EXPECT_EQ(now, 3000000001u);

    PlatformSetFakeClockMicroseconds(500); // never backwards
    EXPECT_EQ(PlatformClockMicroseconds(), 1000000u + 60u * 16667u);
    // The clock stood at 2000020 and now reads 4000020, which is 3.00002 seconds after the start,
    // so the date has moved by 3.
    PlatformAdvanceFakeClock(2000000);
    unsigned long later = 0;
    GetDateTime(&later);
    EXPECT_EQ(later, 3000000003ul);
    PlatformUseRealClock();
    EXPECT_FALSE(PlatformClockIsFake());
}

TEST(Time, RealClockAndHeadlessSettings)
{
    uint32_t secs = 0;
    GetDateTime(&secs);
    time_t t = time(nullptr);
    struct tm local;
    localtime_r(&t, &local);
    int64_t expected = (int64_t)t + local.tm_gmtoff + kSecondsFrom1904To1970;
    // The two clocks are read one after the other, so a second may turn in between.
    EXPECT_LE(std::llabs((int64_t)secs - expected), 2);
    UInt32 a = TickCount();
    Delay(2, nullptr);
    EXPECT_GE(TickCount(), a + 1);
    EXPECT_EQ(GetDblTime(), 24u);
    EXPECT_EQ(GetCaretTime(), 36u);
}
