// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

// The entry touches no member of the window itself; it hands its four arguments on unchanged to
// the helper shared by these entries.
void BXGraphicsViewerWindow::HorizontalValueHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Static, so the value outlives the call and is shared by all viewer windows: a redraw or a
    // second window finds the same variable, not a fresh 0.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "HorizontalValueHistChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalValueHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // The name is a plain literal that the compiler does not check against the method, so a rename
    // has to change both.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "VerticalValueHistChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::HorizontalCategoryLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Separate from the variable of the same name in the other entries, so one chart type's
    // logging does not silence another's.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "HorizontalCategoryLineChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalCategoryLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "VerticalCategoryLineChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::HorizontalDoubleYCatXLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // Passed by address so that the helper can change it for the next call.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "HorizontalDoubleYCatXLineChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalDoubleXCatYLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "VerticalDoubleXCatYLineChartEntry", depth, flags, device, viewer);
}
