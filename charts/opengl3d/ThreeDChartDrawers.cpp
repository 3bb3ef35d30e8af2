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

}  // namespace

// ---- entries

void BXGraphicsViewerWindow::ThreedSpinWallsEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!viewer) {
        SendCharMessage("@ ajlsdfhlasdfhlsdhlhlsfiuqeiru9874568v nmu708m");
        return;
    }
    reinterpret_cast<V*>(viewer)->ThreedSpinWalls(depth, flags, device, 0, -1);
}

// ---- screen drawers

void BXGraphicsViewerWindow::ThreedSpinWalls(int16_t depth, int16_t, GDHandle, int, long)
{
    DrawTheThreeDChartOnScreen(this, depth, &V::DrawTheThreedSpinWalls);
}

// ---- print and picture drawers

void BXGraphicsViewerWindow::ThreedSpinWallsPrintOrPict()
{
    DrawTheThreeDChartForOutput(this, &V::DrawTheThreedSpinWalls);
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
