#include "platform/core/QuarkArrays.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/core/AddressSanitizer.h"
#if QUOREL_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr guint kBlock = 2048;  // GLib's growth step, in names

// The quarks made so far (they are numbered from 1 without gaps).
guint QuarksMade()
{
    guint low = 1, high = 1;
    while (g_quark_to_string(high)) high *= 2;
    while (low + 1 < high) {
        guint middle = low + (high - low) / 2;
        (g_quark_to_string(middle) ? low : high) = middle;
    }
    return high;
}

// Names no one has registered yet, so each makes a quark.
void RegisterNewNames(guint count)
{
    static int made = 0;
    for (guint i = 0; i < count; ++i) {
        std::string name = "quark-array-test-" + std::to_string(::getpid()) + "-" + std::to_string(made++);
        g_quark_from_string(name.c_str());
    }
}

// Makes GLib outgrow its array exactly once.
void GrowTheArrayOnce()
{
    // GLib makes a larger array when it stores the name at the index of the array's size.
    guint made = QuarksMade();
    guint size = (made + kBlock - 1) / kBlock * kBlock;
    RegisterNewNames(size - made + 1);
}

} // namespace

// The application runs long enough for GLib to outgrow its quark array more than once: the
// array made at the first growth is dropped at the second, and the leak check at exit must
// not report it when the loop turned while it was in use.
TEST(QuarkArrays, AnArrayGLibDropsAfterTheLoopTurnedIsNotReportedAsALeak)
{
#if !QUOREL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the leak checker of a sanitizer build";
#else
    KeepGLibQuarkArraysMarked();
    GrowTheArrayOnce();  // a new array
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    GrowTheArrayOnce();  // drops it
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}
