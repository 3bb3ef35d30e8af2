#pragma once
// A window manager on the test's X server while the object lives, for tests of what only
// a user's desktop does: the window manager focuses the windows it maps and the ones asked
// for, hands the focus to another window when a focused one goes away, and moves it on a
// click on a frame. The test servers run none; this starts openbox (one of the packages
// the project installs) unless one runs already, and stops what it started.
#include <glib.h>

class TestWindowManager {
public:
    TestWindowManager();
    ~TestWindowManager();
    TestWindowManager(const TestWindowManager&) = delete;
    TestWindowManager& operator=(const TestWindowManager&) = delete;

    // A window manager serves the display (ours or one that ran before).
    bool Running() const { return running_; }

private:
    GPid pid_ = 0;
    bool running_ = false;
};
