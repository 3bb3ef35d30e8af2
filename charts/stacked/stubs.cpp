// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void HandOver(int* logged, const char* name, int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!*logged) {
        *logged = 1;
        SendCharMessage("stub: ", name);
    }
    BXGraphicsViewerWindow::NewEmptyPlatenEntry(depth, flags, device, viewer);
}
} // namespace

void BXGraphicsViewerWindow::HorizontalStackedHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "HorizontalStackedHistChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalStackedHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "VerticalStackedHistChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::HorizontalStackedHistAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "HorizontalStackedHistAndLineComboChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalStackedHistAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "VerticalStackedHistAndLineComboChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::HorizontalStackedAreaAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "HorizontalStackedAreaAndLineComboChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalStackedAreaAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "VerticalStackedAreaAndLineComboChartEntry", depth, flags, device, viewer);
}
