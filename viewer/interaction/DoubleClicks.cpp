// A double click on a chart opens the editor of the axis under the pointer. Which editor,
// and whether the point must lie on one of the four axis bands, depends on the active
// chart's type; charts edited from anywhere on the chart hand over to the axis-region
// dialogs. A double click that opens nothing goes on as a single click.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "graphics/axes/records/AxisDescription.h"
#include "platform/core/Geometry.h"
#include "platform/windows/Windows.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <algorithm>
#include <initializer_list>
#include <new>

namespace {

constexpr WindowTransitionEffect kZoomTransitionEffect = 2;

bool OneOf(long c, std::initializer_list<long> set) { return std::find(set.begin(), set.end(), c) != set.end(); }

// Charts whose axes are edited in one dialog opened from anywhere on the chart.
bool EditedFromAnywhere(long c)
{
    return OneOf(c, {4, 13, 17, 32, 75, 101, 102, 120, 121, 128, 131, 132, 136, 137, 143}) ||
           OneOf(c, {5, 6, 10, 18, 21, 22, 23, 31, 42, 43, 47, 94, 122, 123, 124, 141, 142});
}

bool HasTwoDimensionalAxes(long c)
{
    if (c < 0 || c > 145) return false;
    static constexpr long ranges[][2] = {{0, 3},     {7, 9},     {11, 12},   {14, 16},   {24, 30},  {33, 41},
                                         {45, 46},   {51, 57},   {76, 76},   {78, 78},   {80, 85},  {88, 89},
                                         {91, 93},   {95, 100},  {103, 108}, {110, 113}, {115, 119}, {125, 127},
                                         {129, 129}, {133, 133}, {135, 135}, {139, 140}, {144, 145}};
    for (const auto& r : ranges)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

Rect ToGlobal(CGrafPtr port, Rect r)
{
    PortScope scope(port);
    LocalToGlobalRect(&r);
    return r;
}

} // namespace

void BXGraphicsViewerWindow::PlaceTheAxisDialogOverTheRect(BaseDialog* dialog, const Rect& reference)
{
    if (!dialog) return;
    const Rect R = ToGlobal(GetBaseWindowPort(), reference);
    Rect bounds{};
    dialog->GetWindowBoundRect(bounds);
    const int32_t w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
    const int32_t left = (R.left + R.right) / 2 - w / 2;
    const int32_t top = std::max<int32_t>((R.top + R.bottom) / 2 + 2 - h / 2, R.top + 2);
    dialog->MoveDialogTo(static_cast<short>(left), static_cast<short>(top));
    dialog->EnsureWidowIsPositionedOnScreen(0);
}

int BXGraphicsViewerWindow::HandleDoubleClickInDrawingArea(Point local)
{
    const long c = chart.chartType;
    if (c == 79) {
        if (dialogSlots.barSeriesAxes) return 0;
        OpenAxisDialogsForUnspecifiedAxisRegion();
        return 0;
    }
    if (EditedFromAnywhere(c)) {
        OpenAxisDialogsForUnspecifiedAxisRegion();
        return 0;
    }
    if (!HasTwoDimensionalAxes(c)) return 0;

    // The bands in the builder's order: left Y, right Y, upper X, lower X. Near a corner
    // the later band wins.
    static constexpr int kAxisOfBand[4] = {1, 3, 2, 0};
    int axis = -1;
    Rect band{};
    for (int k = 0; k < 4; ++k)
        if (PtInRect(local, &window.axisHotRects[k])) {
            axis = kAxisOfBand[k];
            band = window.axisHotRects[k];
        }
    if (axis < 0) return 0;
    if (dialogSlots.axes2D) {
        SendCharMessage("Axis!  NULL before create");
        return 0;
    }
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    // Chart 104 edits its axes in the dialog's variant form: the chart form with its
    // extra arguments zero.
    Axis2DDialogNewMachO* dialog = c == 104 ? new (std::nothrow) Axis2DDialogNewMachO(this, title, 0, 0, 0, 0)
                                            : new (std::nothrow) Axis2DDialogNewMachO(this, title, 0);
    if (!dialog) {
        SendCharMessage("Faild to build axis2d dia");
        return 0;
    }
    dialogSlots.axes2D = dialog;
    window.axisDialogRect = band;
    well.axisDialogOpen[0] = 1;
    PlaceTheAxisDialogOverTheRect(dialog, chart.axisHotRect);
    InvalidateDrawingArea();
    if (WindowRef w = dialog->GetWindowPtr()) {
        Rect from = ToGlobal(GetBaseWindowPort(), band);
        TransitionWindow(w, kZoomTransitionEffect, kWindowShowTransitionAction, &from);
    }

    AxisProperty* own = drawing.currentAxis;
    AxisProperty* axes = own;
    if (PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
        t && t->GetAxisProperty()) {
        axes = t->GetAxisProperty();
        if (own) {
            // The template shows the ranges the chart draws with now.
            double v[12] = {};
            own->GetActualMinMaxValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10],
                                       &v[11]);
            axes->SetActualMinMaxValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
        }
    }
    if (axes) dialog->InstallAxisObject(axes, axis, nullptr);
    else SendCharMessage("@ %%%@io");
    SendAxisSynchronisationMessages();
    dialog->ShowDialog();
    return 1;
}
