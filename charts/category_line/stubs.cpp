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

void BXGraphicsViewerWindow::HorizontalValueHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "HorizontalValueHistChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalValueHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "VerticalValueHistChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::HorizontalCategoryLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "HorizontalCategoryLineChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalCategoryLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "VerticalCategoryLineChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::HorizontalDoubleYCatXLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "HorizontalDoubleYCatXLineChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::VerticalDoubleXCatYLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "VerticalDoubleXCatYLineChartEntry", depth, flags, device, viewer);
}
