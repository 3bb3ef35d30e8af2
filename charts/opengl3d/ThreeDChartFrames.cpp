// The frame every 3-D chart's drawer opens, and the view settings its cores read
// (charts/opengl3d/ThreeDCharts.h).
#include "charts/opengl3d/ThreeDCharts.h"

#include "viewer/records/ChartSettingCodes.h"

void EndTheThreeDDrawingIfTheCoreDidNot(ChartContext& context)
{
    // A core that ended its own drawing leaves no offscreen context, so nothing is deleted twice.
    if (context.services.OpenGLContextKind() == kThreeDOffscreenContext) context.services.DeleteBXContext();
}

void DrawTheThreeDChartInItsFrame(ChartContext& context, ThreeDChartCore core)
{
    ChartPaneFrame frame(context);
    if (!frame.Drawable()) return;
    // Asked only once the frame is drawable, so an undrawable pane returns with no context built.
    if (!context.services.CheckIfWeNeedToInitializeContext(kThreeDOffscreenContext)) return;
    context.services.MoveThePortOntoTheChart(frame.Port(), context.output);
    core(context, frame.Port());
    EndTheThreeDDrawingIfTheCoreDidNot(context);
}

double ThreeDViewValue(const ChartContext& context, int which)
{
    // Guards the array index: kThreeDViewSettingCount itself, one past the last setting, already
    // yields 0.0.
    if (which < 0 || which >= kThreeDViewSettingCount) return 0.0;
    return context.chart.sliderSettings[which];
}
