// The entries, screen drawers and print drawers of the four OpenGL chart types: each
// builds the chart's port in the common chart frame, an offscreen OpenGL context, and
// calls the chart's core, which ends the drawing by copying its image into the pane (or,
// for the recorded bar chart, by deleting the context). The surface matrix checks its
// selection and builds its arrays in the drawer; the others leave that to their cores.
//
// Every return after a context was built and before a core ended it deletes the context,
// so no drawing leaves one alive for the next.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/opengl3d/ThreeDScatterWallsPass.h"

#include "app/application/ApplicationChartPane.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <new>
#include <vector>

namespace {

using V = BXGraphicsViewerWindow;

// Ends a drawing whose core did not run (or did not end it): the context goes.
void EndTheThreeDDrawingIfTheCoreDidNot(V* viewer)
{
    if (viewer->openGL.state == V::kBXOffscreenContext) viewer->DeleteBXContext();
}

// Screen drawing of the charts whose cores check their own selections.
void DrawTheThreeDChartOnScreen(V* viewer, int16_t depth, void (V::*core)(GraphicsPort*))
{
    ChartScreenFrame frame(viewer, depth);
    if (!frame.Drawable()) return;
    if (!viewer->CheckIfWeNeedToInitializeContext(V::kBXOffscreenContext, &viewer->well.printableArea)) return;
    MoveThePortOntoTheChart(viewer, frame.Port(), ChartOutput::Screen);
    (viewer->*core)(frame.Port());
    EndTheThreeDDrawingIfTheCoreDidNot(viewer);
}

void DrawTheThreeDChartForOutput(V* viewer, void (V::*core)(GraphicsPort*))
{
    ChartPrintFrame frame(viewer);
    if (!frame.Port() || !viewer->chart.dataView) return;
    if (!viewer->CheckIfWeNeedToInitializeContext(V::kBXOffscreenContext, &viewer->well.printableArea)) return;
    MoveThePortOntoTheChart(viewer, frame.Port(), ChartOutput::Print);
    (viewer->*core)(frame.Port());
    EndTheThreeDDrawingIfTheCoreDidNot(viewer);
}

void RegisterTheActiveThreeDPane(V* viewer)
{
    if (viewer->pages.chartBeingDrawn != viewer->pages.activeChart || viewer->drawing.renderingOutput ||
        !TheGlobalApplicationClass)
        return;
    longRect r = viewer->chart.frame;
    r.left += viewer->drawing.globalOffset[0];
    r.right += viewer->drawing.globalOffset[0];
    r.top += viewer->drawing.globalOffset[1];
    r.bottom += viewer->drawing.globalOffset[1];
    TextBoxStructure region{};
    region.type = 17;
    const int32_t xs[4] = {r.left, r.right, r.right, r.left}, ys[4] = {r.top, r.top, r.bottom, r.bottom};
    for (int k = 0; k < 4; ++k) {
        region.cornerX[k] = xs[k];
        region.cornerY[k] = ys[k];
    }
    TheApplicationChartPane()->AxisDrawingMethodProvidesThisAxisRegion(&region);
}

}  // namespace

// The surface matrix's variable list, as the data view takes it.
std::vector<int32_t> TheSurfaceMatrixVariables(BXGraphicsViewerWindow* viewer, bool* dateOrTime, bool* present)
{
    long count = 0;
    long* list = viewer->GetViewerToolsSelectionList(0, &count);
    *present = list != nullptr;
    std::vector<int32_t> picks;
    if (list && count > 0) picks.assign(list, list + count);
    delete[] list;
    *dateOrTime = !picks.empty() && viewer->chart.dataView &&
                  viewer->chart.dataView->DateOrTimeInSelectionList(picks.data(), static_cast<long>(picks.size()));
    return picks;
}

// ---- entries

void BXGraphicsViewerWindow::ThreedSpinWallsEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!viewer) {
        SendCharMessage("@ ajlsdfhlasdfhlsdhlhlsfiuqeiru9874568v nmu708m");
        return;
    }
    reinterpret_cast<V*>(viewer)->ThreedSpinWalls(depth, flags, device, 0, -1);
}

void BXGraphicsViewerWindow::ThreedSurfaceNewModelEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!viewer) {
        SendCharMessage("@ dfgdfgghjASDASDASDe45f546grtd");
        return;
    }
    reinterpret_cast<V*>(viewer)->ThreedSurfaceNewModel(depth, flags, device, 0, -1);
}

// ---- screen drawers

void BXGraphicsViewerWindow::ThreedSpinWalls(int16_t depth, int16_t, GDHandle, int, long)
{
    DrawTheThreeDChartOnScreen(this, depth, &V::DrawTheThreedSpinWalls);
}

void BXGraphicsViewerWindow::ThreedSurfaceNewModel(int16_t depth, int16_t, GDHandle, int, long)
{
    ChartScreenFrame frame(this, depth);
    if (!frame.Drawable()) return;
    if (!CheckIfWeNeedToInitializeContext(kBXOffscreenContext, &well.printableArea)) return;
    GraphicsPort* port = frame.Port();
    bool dateOrTime = false, present = false;
    std::vector<int32_t> picks = TheSurfaceMatrixVariables(this, &dateOrTime, &present);
    if (dateOrTime) {
        drawing.paneProblemKind = 1;
        DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
    } else if (!present || picks.size() < 2) {
        DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
    } else {
        RegisterTheActiveThreeDPane(this);
        MoveThePortOntoTheChart(this, port, ChartOutput::Screen);
        DefinedDataArrays* data = chart.dataView->BuildDefinedDFPArrays(
            nullptr, -1, picks.data(), static_cast<long>(picks.size()), 0, 1, chart.nameVariable);
        if (!data) {
            DrawViewerGraphPaneTips(PaneNoValidData, port);
        } else if (data->GetNumberOfDefinedObjects() < 2) {
            DrawViewerGraphPaneTips(PaneInsufficientObjects, port);
        } else if (GraphicsPort* copy = new (std::nothrow) GraphicsPort(port)) {
            DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(data, copy);
            delete copy;
        }
        delete data;
    }
    EndTheThreeDDrawingIfTheCoreDidNot(this);
}

// ---- print and picture drawers

void BXGraphicsViewerWindow::ThreedSpinWallsPrintOrPict()
{
    DrawTheThreeDChartForOutput(this, &V::DrawTheThreedSpinWalls);
}

void BXGraphicsViewerWindow::Contour3DPrintOrPict()
{
    ChartPrintFrame frame(this);
    if (!frame.Port() || !chart.dataView) return;
    if (!CheckIfWeNeedToInitializeContext(kBXOffscreenContext, &well.printableArea)) return;
    bool dateOrTime = false, present = false;
    std::vector<int32_t> picks = TheSurfaceMatrixVariables(this, &dateOrTime, &present);
    if (!dateOrTime && present && !picks.empty()) {
        MoveThePortOntoTheChart(this, frame.Port(), ChartOutput::Print);
        DefinedDataArrays* data = chart.dataView->BuildDefinedDFPArrays(
            nullptr, -1, picks.data(), static_cast<long>(picks.size()), 0, 1, chart.nameVariable);
        if (data && data->GetNumberOfDefinedObjects() >= 1)
            DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(data, frame.Port());
        delete data;
    }
    EndTheThreeDDrawingIfTheCoreDidNot(this);
}

// ---- the view state

double BXGraphicsViewerWindow::GetThreeDViewValue(int which) const
{
    if (which < 0 || which >= kThreeDViewSettingCount) return 0.0;
    return chart.sliderSettings[which];
}

void ViewerDialogs::SetThreeDViewValue(int which, double value)
{
    if (which < 0 || which >= kThreeDViewSettingCount) return;
    chart.sliderSettings[which] = value;
}
