// The palette's live slider report while a slider is dragged. For the OpenGL charts (the
// scatter with walls, the spinning scatter, the bar chart and both surfaces) the
// value goes into the chart's view state unrounded and the chart is drawn at once, without
// a port, into the window context, which stays between reports (the frame stays on screen
// until the full drawing that follows the drag). For the control chart the "K Sigma"
// slider shows its normal tail probabilities beside the palette's first slider. Every
// other chart type, and slider 2 and above of the 3-D bar chart, ignore the report.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/ApplicationEventLoop.h"
#include "app/application/HeadlessApplication.h"
#include "charts/contour/SurfaceChart.h"
#include "charts/opengl3d/ThreeDScatterWallsPass.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <vector>

namespace {

enum LiveChartType : int32_t {
    kLiveScatterWalls = 5,
    kLiveSpinningScatter = 6,
    kLiveBarChart = 10,
    kLiveSurfaceMatrix = 18,
    kLiveTriangulatedSurface = 43,
    kLiveControlChart = 110,
};

}  // namespace

void BXGraphicsViewerWindow::ImmediateActionSliderValueChanged(int slider, double value)
{
    const int32_t type = chart.chartType;
    if (type == kLiveControlChart) {
        if (slider != 0 || !TheGlobalApplicationClass) return;
        char text[256];
        KSigmaTailProbabilitiesText(value, text, sizeof text);
        TheApplicationEventLoop()->ShowDFPSliderRealWorldValue(-1, text);
        return;
    }
    if (type != kLiveScatterWalls && type != kLiveSpinningScatter && type != kLiveBarChart &&
        type != kLiveSurfaceMatrix && type != kLiveTriangulatedSurface)
        return;
    if (type == kLiveBarChart && slider > 1) return;
    // The window context in use is made current again (and follows a resized pane);
    // otherwise one is built over the page's frame.
    if (!CheckIfWeNeedToInitializeContext(kBXWindowContext, &well.printableArea)) {
        SendCharMessage("Failed to build OPENGL context i immediate mode");
        return;
    }
    const bool angle = slider == 0 || slider == 1;
    if (angle) SetThreeDViewValue(slider == 0 ? kThreeDElevation : kThreeDAzimuth, value);
    // The two surface charts share their sliders: scalings and the X-Y plane's height.
    if (type == kLiveSurfaceMatrix || type == kLiveTriangulatedSurface) {
        if (slider == 2) SetThreeDViewValue(kThreeDXYScaling, value);
        else if (slider == 3) SetThreeDViewValue(kThreeDZScaling, value);
        else if (slider == 4) SetThreeDViewValue(kThreeDPlanePosition, value);
    }
    switch (type) {
    case kLiveTriangulatedSurface: surface_chart::DrawTheSurfaceChartIntoTheWindow(this); break;
    case kLiveSurfaceMatrix: {
        bool dateOrTime = false, present = false;
        std::vector<int32_t> picks = TheSurfaceMatrixVariables(this, &dateOrTime, &present);
        if (!present || picks.empty() || !chart.dataView) {
            DrawViewerGraphPaneTips(PaneInsufficientSelections, nullptr);
            break;
        }
        DefinedDataArrays* data = chart.dataView->BuildDefinedDFPArrays(
            nullptr, -1, picks.data(), static_cast<long>(picks.size()), 0, 1, chart.nameVariable);
        if (data && data->GetNumberOfDefinedObjects() >= 1) DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(data, nullptr);
        else DrawViewerGraphPaneTips(PaneNoValidData, nullptr);
        delete data;
        break;
    }
    case kLiveBarChart: DrawTheThreedHistogramStandNew(nullptr); break;
    case kLiveSpinningScatter:
        if (slider == 2) SetThreeDViewValue(kThreeDRoll, value);
        DrawTheThreedSpinStand(nullptr);
        break;
    default: DrawTheThreedSpinWalls(nullptr); break;
    }
}
