#pragma once
// A wait on the loop's own state instead of a set time: the GLib loop run, the X server's
// answers to every request made so far fetched on each round, until the loop has had
// nothing to do for a little more than two frames of the toolkit's frame clock, so that a
// redraw asked for during the last frame has been drawn too. What the window manager or
// the server does on its own (a frame drawn round a window) is not waited for here: wait
// for what it shows.
#include <gdk/gdk.h>
#include <glib.h>

#include <functional>

// How long the loop must have had nothing to do to count as settled.
inline constexpr int kSettledLoopQuietMilliseconds = 40;

// Runs the loop until it settles, at most `limit` milliseconds; `more`, when given, runs
// after each round (the application's own queue dispatched, say) and answers whether it
// found work. Answers whether the loop settled.
inline bool PumpUntilSettled(int limit = 3000, const std::function<bool()>& more = nullptr)
{
    GdkDisplay* display = gdk_display_get_default();
    const gint64 end = g_get_monotonic_time() + static_cast<gint64>(limit) * 1000;
    gint64 quietSince = -1;
    for (;;) {
        if (display) gdk_display_sync(display);
        bool busy = false;
        // Bounded, so that a source that is always ready cannot hold the wait past its limit.
        for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) busy = true;
        if (more && more()) busy = true;
        const gint64 now = g_get_monotonic_time();
        if (busy) quietSince = -1;
        else if (quietSince < 0) quietSince = now;
        else if (now - quietSince >= static_cast<gint64>(kSettledLoopQuietMilliseconds) * 1000) return true;
        if (now >= end) return false;
        if (!busy) g_usleep(2000);
    }
}
