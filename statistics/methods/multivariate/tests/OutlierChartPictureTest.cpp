// The outlier distances as the viewer shows them: the method appends the distance, index
// and cut-off columns to its worksheet and asks for chart 33; a viewer over a worksheet of
// those columns, set to chart 33 over the request's lists, draws each object's distance against its index
// and the cut-off as a line across (analyser_outlier_chart33.png).
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "foundation/collections/HitLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/methods/multivariate/OutlierAnalysis.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/regression/tests/oracle/AnalyserModels.inc"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using OutlierChartPictureTest = ChartViewerLayersTest;

TEST_F(OutlierChartPictureTest, ChartThirtyThreeDrawsTheDistancesAndTheCutOffLine)
{
    std::vector<std::vector<double>> values(4);
    for (int v = 0; v < 4; ++v) values[(size_t)v].assign(kPcaData + 8 * v, kPcaData + 8 * v + 8);
    std::unique_ptr<BXTableWindow> source = MakeSourceWorksheet("Objects.qws", {"A", "B", "C", "D"}, values);
    ASSERT_NE(source, nullptr);
    BXVirtualDataBase* sourceView = source->GetVirtualDataBase();
    RecordingStatisticsViewer recorder;
    RecordingStatisticsPalette palette(&recorder);
    Statistics_Outlier_Analalysis method(&palette, 69);
    ASSERT_EQ(method.InstallYourControls(sourceView, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0, 1, 2, 3});
    RunCompute(&method, &palette, sourceView);
    ASSERT_NE(palette.text.find("Outlier calculation succes"), std::string::npos) << palette.text;
    ASSERT_EQ(recorder.charts.size(), 1u);
    RecordingStatisticsViewer::ChartRequest request = recorder.charts[0];
    ASSERT_EQ(request.chartType, bxBinarySeriesHorisontal);

    // The viewer's worksheet: the seven columns and the two cut-off rows.
    std::vector<HeadlessColumn> columns;
    for (long v = 0; v < sourceView->GetTheNumberOfVariables(); ++v) {
        HeadlessColumn column{sourceView->GetPointerToVariableName(v), kBXSubNumbers, {}};
        for (long r = 0; r < sourceView->GetTheNumberOfObjects(); ++r) {
            const double value = sourceView->GetValue(r, v);
            column.values.push_back(value == UNDEFINED_VALUE ? "" : std::to_string(value));
        }
        columns.push_back(column);
    }
    ASSERT_EQ(columns.size(), 7u);
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Objects", columns));
    // Chart 33 over the request's lists: the distance and the cut-off against the index.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 2), 1);
    ASSERT_EQ(viewer->chart.chartType, bxBinarySeriesHorisontal);
    SetPaletteValues(viewer, {}, {0, 0}, {});
    ASSERT_EQ(SetSelectionLists(viewer, {request.boxes[0], request.boxes[1]}), 1);
    SetVariablePicks(viewer, static_cast<int32_t>(request.boxes[0][0]), static_cast<int32_t>(request.boxes[1][0]));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(cairo_surface_write_to_png(shown, ReviewPicturePath("analyser_outlier_chart33.png").c_str()),
              CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(shown);
    // A point for each object's distance and for the two cut-off rows.
    ShortXYVectorWithDataPointer* hits = viewer->window.hitList;
    ASSERT_NE(hits, nullptr);
    EXPECT_GE(hits->HowMany(), 8);
}

}  // namespace
