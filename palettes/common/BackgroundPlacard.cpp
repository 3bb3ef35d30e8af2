// The root control and background placard of a palette's window.
#include "palettes/common/BackgroundPlacard.h"

#include "foundation/log/ErrorLog.h"

// Makes the root control, then the placard, then embeds the second in the first, stopping with a
// log message at the first step that fails.
bool MakeTheRootAndBackgroundPlacard(WindowRef window, const Rect& bounds, ControlRef* root, ControlRef* placard,
                                     bool forgetTheFailed)
{
    if (CreateRootControl(window, root) != noErr || !*root) {
        if (forgetTheFailed) *root = nullptr;
        SendCharMessage("Could not create root control");
        return false;
    }
    if (CreatePlacardControl(window, &bounds, placard) != noErr || !*placard) {
        if (forgetTheFailed) *placard = nullptr;
        SendCharMessage("Could not create Big Background placard control");
        return false;
    }
    // The flag plays no part here: both controls exist, and the outputs keep them.
    if (EmbedControl(*placard, *root) != noErr) {
        SendCharMessage("Failed to embed");
        return false;
    }
    return true;
}
