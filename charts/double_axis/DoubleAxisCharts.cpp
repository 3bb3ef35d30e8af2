// The eight double-axis chart types: their table and their drawing in the pane's frame, which
// the chart table names with each type's id (the row's screen entry logs the type's code when
// it gets no viewer).
#include "charts/double_axis/DoubleAxisCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/double_axis/DoubleAxisPass.h"

namespace {

constexpr DoubleAxisType kDoubleAxisTypes[] = {
    {35, true, DoubleAxisLayout::DoubleY, false},
    {36, false, DoubleAxisLayout::DoubleX, false},
    {37, true, DoubleAxisLayout::DoubleY, true},
    {38, false, DoubleAxisLayout::DoubleX, true},
    {52, true, DoubleAxisLayout::DoubleXY, true},
    {53, false, DoubleAxisLayout::DoubleXY, true},
    {56, true, DoubleAxisLayout::DoubleXY, false},
    {57, false, DoubleAxisLayout::DoubleXY, false},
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
