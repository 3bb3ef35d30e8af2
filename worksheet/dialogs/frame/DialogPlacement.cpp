/*
 * Centres one window over another by their structure widths, without bringing it forward: over a
 * window from 100 to 1100, a 300 wide dialog starts at 450.
 */
#include "worksheet/dialogs/frame/DialogPlacement.h"

#include "platform/windows/Windows.h"

void PlaceDialogCentredBelowTheTopOf(WindowRef window, WindowRef dialog)
{
    if (!window || !dialog) return;
    Rect mine, theirs;
    GetWindowBounds(window, kWindowStructureRgn, &mine);
    GetWindowBounds(dialog, kWindowStructureRgn, &theirs);
    const int width = theirs.right - theirs.left;
    MoveWindow(dialog, static_cast<short>(mine.left + (mine.right - mine.left - width) / 2), static_cast<short>(mine.top + 2),
               false);
}
