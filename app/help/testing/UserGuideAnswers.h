#pragma once
// For tests that press the Help key or choose a user-guide command on the way to something
// else: while it lives the guide opens nowhere (the launcher fake records it), and on a
// machine without a PDF viewer the "cannot find" alert is answered and the copy declined.
#include "platform/launch/Launch.h"
#include "platform/testing/LauncherFake.h"
#include "platform/testing/ScriptedAnswers.h"

class ScopedUserGuideAnswers {
public:
    // times: how many openings of the guide the test makes.
    explicit ScopedUserGuideAnswers(int times = 1)
    {
        UseLauncherFake(true);
        FSRef viewer{};
        if (LSGetApplicationForInfo('PDF ', 'prvw', nullptr, kLSRolesViewer, &viewer, nullptr) == noErr) return;
        for (int i = 0; i < times; ++i) {
            ScriptStandardAlert(1);
            ScriptStandardAlert(2);
        }
    }
    ~ScopedUserGuideAnswers()
    {
        UseLauncherFake(false);
        ClearLaunchedItems();
    }
    ScopedUserGuideAnswers(const ScopedUserGuideAnswers&) = delete;
    ScopedUserGuideAnswers& operator=(const ScopedUserGuideAnswers&) = delete;
};
