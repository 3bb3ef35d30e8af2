// The screen table: shared procedures, ids without a chart and ids out of range.
#include "viewer/core/ViewerInteraction.h"

#include "charts/scatter/ScatterCharts.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using VI = ViewerInteraction;

TEST(ChartTypeDispatch, IdsShareTheirFamilysProcedure)
{
    const std::vector<std::vector<int>> shared = {{16, 139}, {42, 141}, {97, 99}, {98, 100}, {123, 142}, {133, 140, 144}};
    for (const auto& ids : shared)
        for (int id : ids) {
            EXPECT_EQ(VI::ScreenEntryForChartType(id), VI::ScreenEntryForChartType(ids[0])) << id;
            EXPECT_EQ(ChartTypeRowOf(id)->print, ChartTypeRowOf(ids[0])->print) << id;
        }
    EXPECT_EQ(VI::ScreenEntryForChartType(bxBinaryScatterID), &NewBinaryScatterEntry);
}

TEST(ChartTypeDispatch, IdsWithoutAChartDrawTheEmptyPane)
{
    for (int id : {20, 25, 30, 48, 58, 74, 76, 77, 85, 90, 109, 114, 121, 124, 130, 134, 136, 138, -1, 146, 255})
        EXPECT_EQ(VI::ScreenEntryForChartType(id), &VI::NewEmptyPlatenEntry) << id;
    // Every id of the table either has its chart's procedure or the empty pane, and the
    // 102 ids with a chart use 95 procedures.
    std::set<DeviceLoopDrawingProcPtr> procedures;
    int charts = 0;
    for (int id = 0; id < kChartTypeCount; ++id) {
        DeviceLoopDrawingProcPtr p = VI::ScreenEntryForChartType(id);
        ASSERT_NE(p, nullptr);
        if (p == &VI::NewEmptyPlatenEntry) continue;
        ++charts;
        procedures.insert(p);
    }
    EXPECT_EQ(charts, 102);
    EXPECT_EQ(procedures.size(), 95u);
}

TEST(ChartTypeDispatch, AnEntryWithoutAViewerDrawsNothing)
{
    for (int id : {0, 24, 145, 255}) VI::ScreenEntryForChartType(id)(32, 0, nullptr, 0);
}

} // namespace
