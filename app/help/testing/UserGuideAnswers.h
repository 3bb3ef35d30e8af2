#pragma once
// For tests that press the Help key or choose a user-guide command on the way to something
// else: while it lives the guide opens nowhere (the launcher fake records it), and whatever
// the machine has, the alerts the opening then shows are answered: without a PDF viewer the
// "cannot find" alert and the copy declined; with one, but with a resources folder that holds
// no guide (a test's own), the "no longer present" alert.
#include "app/help/UserGuide.h"
#include "platform/launch/Launch.h"
#include "platform/testing/LauncherFake.h"
#include "platform/testing/ScriptedAnswers.h"

class ScopedUserGuideAnswers {
public:
    // times: how many openings of the guide the test makes.
    explicit ScopedUserGuideAnswers(int times = 1) : fakeBefore_(LauncherFakeActive())
    {
        UseLauncherFake(true);
        FSRef viewer{};
        if (LSGetApplicationForInfo('PDF ', 'prvw', nullptr, kLSRolesViewer, &viewer, nullptr) == noErr) {
            FSSpec guide;
            if (MakeBundleItemFSSpec(kUserGuidePath, &guide) == noErr) return;
            for (int i = 0; i < times; ++i) ScriptStandardAlert(1);
            return;
        }
        for (int i = 0; i < times; ++i) {
            ScriptStandardAlert(1);
            ScriptStandardAlert(2);
        }
    }
    ~ScopedUserGuideAnswers()
    {
        UseLauncherFake(fakeBefore_);
        ClearLaunchedItems();
    }
    ScopedUserGuideAnswers(const ScopedUserGuideAnswers&) = delete;
    ScopedUserGuideAnswers& operator=(const ScopedUserGuideAnswers&) = delete;

private:
    bool fakeBefore_;
};
