/*
 * Checks the system calls a program makes early on: Gestalt selectors, process identity, the log
 * hook and the user's full name. Results that depend on the machine are tested as conditions and
 * not as fixed values.
 */
#include "platform/core/System.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// The log hook is a plain function pointer and can carry no state, so Capture collects lines in
// this global.
std::vector<std::string> gLogged;
void Capture(const char* message)
{
    gLogged.push_back(message);
}
} // namespace

TEST(System, GestaltPassesTheStartUpChecks)
{
    struct Case {
        OSType selector;
        bool (*passes)(SInt32);
    } cases[] = {
        {'sysv', [](SInt32 v) { return v == 0x1049; }},
        {'menu', [](SInt32 v) { return (v & gestaltMenuMgrAquaLayoutMask) != 0; }},
        {'cput', [](SInt32 v) { return v > 0x100; }},
        {'uisv', [](SInt32) { return true; }},
        {'cmtc', [](SInt32 v) { return v >= 0x250; }},
        {'appr', [](SInt32) { return true; }},
    };
    for (const Case& c : cases) {
        SInt32 value = 0;
        ASSERT_EQ(Gestalt(c.selector, &value), noErr) << c.selector;
        EXPECT_TRUE(c.passes(value)) << c.selector;
    }
    // An unknown selector must leave the caller's value alone, which the 7 makes visible.
    SInt32 untouched = 7;
    EXPECT_EQ(Gestalt('zzzz', &untouched), gestaltUndefSelectorErr);
    EXPECT_EQ(untouched, 7);
}

TEST(System, ProcessesLogHookAndHeadlessBeep)
{
    ProcessSerialNumber own, current = {0, kCurrentProcess}, other = {0, 1};
    ASSERT_EQ(GetCurrentProcess(&own), noErr);
    Boolean same = false;
    ASSERT_EQ(SameProcess(&own, &current, &same), noErr);
    EXPECT_TRUE(same);
    ASSERT_EQ(SameProcess(&own, &other, &same), noErr);
    EXPECT_FALSE(same);

    PlatformSetLogHook(Capture);
    PlatformLog("one line");
    // The hook is taken off before the checks, so later log lines do not reach gLogged.
    PlatformSetLogHook(nullptr);
    ASSERT_EQ(gLogged.size(), 1u);
    EXPECT_EQ(gLogged[0], "one line");

    SysBeep(1); // a display beep, or nothing when headless
}

TEST(System, TheUsersFullNameIsBoundedAndEmptyWhenUnknown)
{
    char name[1024];
    int known = PlatformUserFullName(name, sizeof name);
    if (known) EXPECT_GT(strlen(name), 0u);
    else EXPECT_STREQ(name, "");
    // One byte has room for the terminator only. The name is cut to nothing, but the result still
    // tells whether it is known.
    char tiny[1] = {'x'};
    EXPECT_EQ(PlatformUserFullName(tiny, sizeof tiny), known);
    EXPECT_STREQ(tiny, "");
    EXPECT_EQ(PlatformUserFullName(nullptr, 10), 0);
}
