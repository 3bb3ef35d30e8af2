// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

// The parameters are those of a QuickDraw DeviceLoop drawing procedure, so the window to draw
// arrives as the reference constant in the last argument.
void BXGraphicsViewerWindow::HorizontalStackedHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Static, so the value outlives the call and is shared by every viewer window in the process;
    // an automatic variable would be 0 again on each redraw.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "HorizontalStackedHistChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalStackedHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // The helper gets the address, not the value, because this function never changes the variable
    // itself.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "VerticalStackedHistChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::HorizontalStackedHistAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "HorizontalStackedHistAndLineComboChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalStackedHistAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Kept apart from the horizontal entry's variable, so that one orientation's log does not
    // silence the other's.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "VerticalStackedHistAndLineComboChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::HorizontalStackedAreaAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "HorizontalStackedAreaAndLineComboChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalStackedAreaAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // The name is a plain literal that the compiler does not check against the function, so a
    // rename must change both.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "VerticalStackedAreaAndLineComboChartEntry", depth, flags, device, viewer);
}
