/*
 * Derives ticks, microseconds, delays and the date from a real or a fake clock, chosen by the flag
 * in gClock. Ticks and microseconds both pass through PlatformClockMicroseconds, while the real
 * date comes from the system's wall clock. Setting or advancing the fake clock has no effect until
 * PlatformUseFakeClock has switched it on.
 */
#include "platform/core/Time.h"

#include "platform/core/System.h"

#include <gtk/gtk.h>
#include <time.h>

namespace {

// The two start values anchor the fake date: it is the date at the start plus the microseconds
// passed since then.
struct ClockState {
    bool fake = false;
    uint64_t fakeMicroseconds = 0;
    uint64_t fakeStartMicroseconds = 0;
    uint32_t fakeDateTimeAtStart = 0;
};
ClockState gClock;

uint64_t RealMonotonicMicroseconds()
{
    // The static is set by the first call, which fixes the zero point for later ones.
    static const int64_t start = g_get_monotonic_time();
    return (uint64_t)(g_get_monotonic_time() - start);
}

// Touch the real clock once at load so "since start" means since the program started.
const uint64_t kStartTouch = RealMonotonicMicroseconds();

// Reads an integer GTK setting in milliseconds and converts it to ticks. The divisor 2 turns a
// full blink cycle into half a period: 1200 ms is 72 ticks, answered as 36. The product is formed
// in 64 bits so that a large setting cannot overflow.
UInt32 MillisecondsSettingInTicks(const char* name, int fallbackTicks, int divisor)
{
    if (!PlatformHasDisplay()) return (UInt32)fallbackTicks;
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) return (UInt32)fallbackTicks;
    gint ms = 0;
    g_object_get(settings, name, &ms, nullptr);
    if (ms <= 0) return (UInt32)fallbackTicks;
    return (UInt32)((int64_t)ms * 60 / 1000 / divisor);
}

} // namespace

uint64_t PlatformClockMicroseconds()
{
    (void)kStartTouch;
    return gClock.fake ? gClock.fakeMicroseconds : RealMonotonicMicroseconds();
}

void PlatformUseFakeClock(uint64_t microseconds, uint32_t dateTime)
{
    gClock.fake = true;
    gClock.fakeMicroseconds = microseconds;
    gClock.fakeStartMicroseconds = microseconds;
    gClock.fakeDateTimeAtStart = dateTime;
}

void PlatformUseRealClock()
{
    gClock = ClockState();
}

int PlatformClockIsFake()
{
    return gClock.fake;
}

void PlatformSetFakeClockMicroseconds(uint64_t microseconds)
{
    // An earlier time is ignored, which keeps the elapsed time in GetDateTime from going below
    // zero.
    if (gClock.fake && microseconds > gClock.fakeMicroseconds) gClock.fakeMicroseconds = microseconds;
}

void PlatformAdvanceFakeClock(uint64_t microseconds)
{
    if (gClock.fake) gClock.fakeMicroseconds += microseconds;
}

UInt32 TickCount()
{
    // Wraps after about 2.2 years of running, as the 32-bit tick count always did.
    return (UInt32)(PlatformClockMicroseconds() / 16667);
}

void Delay(unsigned long numTicks, unsigned long* finalTicks)
{
    // Widened before multiplying, so long waits do not overflow 32 bits. 60 ticks make 1,000,020
    // microseconds.
    uint64_t micro = (uint64_t)numTicks * 16667;
    if (gClock.fake) {
        gClock.fakeMicroseconds += micro;
    } else if (micro > 0) {
        g_usleep((gulong)micro);
    }
    if (finalTicks) *finalTicks = TickCount();
}

void GetDateTime(uint32_t* secs)
{
    if (!secs) return;
    // Whole seconds count and fractions are dropped: a clock started at 5,000,000 and now at
    // 7,500,000 adds 2 to the starting date.
    if (gClock.fake) {
        *secs = gClock.fakeDateTimeAtStart +
                (uint32_t)((gClock.fakeMicroseconds - gClock.fakeStartMicroseconds) / 1000000);
        return;
    }
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    // Local time: the offset from UTC is added, as the system clock of the Mac kept it.
    *secs = (uint32_t)((int64_t)now + (int64_t)local.tm_gmtoff + kSecondsFrom1904To1970);
}

void GetDateTime(unsigned long* secs)
{
    if (!secs) return;
    // unsigned long can be wider than 32 bits, so the other overload needs a variable of its own
    // to write to.
    uint32_t s = 0;
    GetDateTime(&s);
    *secs = s;
}

void Microseconds(UnsignedWide* microTickCount)
{
    if (!microTickCount) return;
    uint64_t m = PlatformClockMicroseconds();
    microTickCount->hi = (uint32_t)(m >> 32);
    microTickCount->lo = (uint32_t)m;
}

UInt32 GetDblTime()
{
    return MillisecondsSettingInTicks("gtk-double-click-time", 24, 1);
}

UInt32 GetCaretTime()
{
    return MillisecondsSettingInTicks("gtk-cursor-blink-time", 36, 2);
}
