// The eight double-axis chart types: their table and their entries, screen drawers and
// drawers for print and pictures, each a thin wrapper over the one pass.
#include "charts/double_axis/DoubleAxisCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/double_axis/DoubleAxisPass.h"

namespace {

constexpr const char* kHorizontalTag = "@ imkbbm vbc6vd7vhthk8522rbrlaa";
constexpr const char* kVerticalTag = "@ klsdf,mnr7835nlkjsd0rsaj";

constexpr DoubleAxisType kDoubleAxisTypes[] = {
    {35, true, DoubleAxisLayout::DoubleY, false, kHorizontalTag},
    {36, false, DoubleAxisLayout::DoubleX, false, kVerticalTag},
    {37, true, DoubleAxisLayout::DoubleY, true, kHorizontalTag},
    {38, false, DoubleAxisLayout::DoubleX, true, kVerticalTag},
    {52, true, DoubleAxisLayout::DoubleXY, true, kHorizontalTag},
    {53, false, DoubleAxisLayout::DoubleXY, true, kVerticalTag},
    {56, true, DoubleAxisLayout::DoubleXY, false, kHorizontalTag},
    {57, false, DoubleAxisLayout::DoubleXY, false, kVerticalTag},
};

}  // namespace

// The pass in the pane's frame, the chart's series tables put back after it.
void DrawTheDoubleAxisChartInItsFrame(ChartContext& context, int32_t id)
{
    SeriesLookBackup backup(context);
    DrawTheChartInThePaneFrame(context, [id](ChartContext& c, GraphicsPort* port) {
        DrawTheDoubleAxisChart(c, port, *DoubleAxisTypeOf(id));
    });
}


const DoubleAxisType* DoubleAxisTypeOf(int32_t id)
{
    for (const DoubleAxisType& t : kDoubleAxisTypes)
        if (t.id == id) return &t;
    return nullptr;
}
