// The eight double-axis chart types: their table and their entries, screen drawers and
// drawers for print and pictures, each a thin wrapper over the one pass.
#include "charts/double_axis/DoubleAxisPass.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"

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

void DrawOnScreen(BXGraphicsViewerWindow* v, int16_t depth, int32_t id)
{
    SeriesLookBackup backup(v);
    ChartScreenFrame frame(v, depth);
    if (frame.Drawable()) DrawTheDoubleAxisChart(v, frame.Port(), ChartOutput::Screen, *DoubleAxisTypeOf(id));
}

void DrawInPrint(BXGraphicsViewerWindow* v, int32_t id)
{
    SeriesLookBackup backup(v);
    ChartPrintFrame frame(v);
    DrawTheDoubleAxisChart(v, frame.Port(), ChartOutput::Print, *DoubleAxisTypeOf(id));
}

}  // namespace

const DoubleAxisType* DoubleAxisTypeOf(int32_t id)
{
    for (const DoubleAxisType& t : kDoubleAxisTypes)
        if (t.id == id) return &t;
    return nullptr;
}

#define QUOREL_DOUBLE_AXIS_CHART(NAME, ID)                                                                   \
    void BXGraphicsViewerWindow::NAME##Entry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer) \
    {                                                                                                        \
        EnterTheSeriesChart(viewer, DoubleAxisTypeOf(ID)->entryLogTag, &BXGraphicsViewerWindow::NAME, depth, \
                            flags, device);                                                                  \
    }                                                                                                        \
    void BXGraphicsViewerWindow::NAME(int16_t depth, int16_t, GDHandle, int, long) { DrawOnScreen(this, depth, ID); } \
    void BXGraphicsViewerWindow::NAME##PrintOrPict() { DrawInPrint(this, ID); }

QUOREL_DOUBLE_AXIS_CHART(NewHorisonalScatterDoubleYSeriesChart, 35)
QUOREL_DOUBLE_AXIS_CHART(NewVerticalScatterSeriesDoubleXChart, 36)
QUOREL_DOUBLE_AXIS_CHART(NewHorisonalLineDoubleYChart, 37)
QUOREL_DOUBLE_AXIS_CHART(NewVerticalLineDoubleXChart, 38)
QUOREL_DOUBLE_AXIS_CHART(NewHorisonalLineDoubleYDoubleXChart, 52)
QUOREL_DOUBLE_AXIS_CHART(NewVerticalLineDoubleXDoubleYChart, 53)
QUOREL_DOUBLE_AXIS_CHART(NewHorisonalScatterDoubleYDoubleXSeriesChart, 56)
QUOREL_DOUBLE_AXIS_CHART(NewVerticalScatterSeriesDoubleXDoubleYChart, 57)

#undef QUOREL_DOUBLE_AXIS_CHART
