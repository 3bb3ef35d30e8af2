// A user's line series across categories, in this process through the program's whole
// start-up: a worksheet file of named rows opened with File > Open…, a new viewer over it,
// "Line Series (Across X Categories)" from the second chart-type menu button, three series
// picked in the palette with the rows as categories; the window drawn with one line a series
// through a marker at each category, in worksheet order along X, and the series legend; a
// click on a point selects its row in the chart and in the worksheet window; File > Print…,
// File > Export All Pages as PDF… and the chart's print pass as PDF draw what the fixture's
// print pass draws. And the multi-line chart, which only a viewer file holds, opened from one.
#include "charts/common/tests/ChartUserPathTest.h"

#include "app/application/ApplicationMessageHub.h"
#include "charts/common/tests/UserPathSteps.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/core/Time.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

class CategoryLineUserPathTest : public ChartUserPathTest {};

TEST_F(CategoryLineUserPathTest, AWorksheetOpensIntoLinesAcrossItsRowsWhosePointsSelectTheirRowsAndPrintAsPDF)
{
    const std::vector<double> a = {1, 4, 2, 5}, b = {3, 1, 4, 2}, c = {6, 6, 5, 7};
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("Series", {{"a", a}, {"b", b}, {"c", c}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 1, 3), "Line Series (Across X Categories)");
    ASSERT_EQ(viewer->chart.chartType, bxLineCat_Y_Val_X_Cat_Line_ID);
    // The rows are the categories: "Use Object Names as Categories".
    ASSERT_NO_FATAL_FAILURE(PickInTheVariablePalette({1, 2, 3}, 0));
    viewer->chart.legendOn = 1;
    ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-category-line.png"));
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    // A point a series and row: the rows at the same places along X in every series, in
    // worksheet order; higher values higher up; the line inked at each point.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 12u);
    const std::vector<double>* values[] = {&a, &b, &c};
    for (size_t s = 0; s < 3; ++s)
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "series " << s << " row " << k);
            const HitListEntry& e = hits[s * 4 + k];
            EXPECT_EQ(e.objectIndex, static_cast<int32_t>(k));
            EXPECT_EQ(e.h, hits[k].h);
            if (k > 0) EXPECT_GT(e.h, hits[s * 4 + k - 1].h);
            for (size_t j = 0; j < 4; ++j)
                if ((*values[s])[j] < (*values[s])[k]) EXPECT_LT(e.v, hits[s * 4 + j].v);
            EXPECT_GT(InkedPixelsAround(viewer, e.h, e.v, 1), 0);
        }

    // A click on the second row's point of the second series selects that row, in the
    // worksheet too.
    const Point at{static_cast<int16_t>(hits[5].v), static_cast<int16_t>(hits[5].h)};
    ASSERT_TRUE(ClickThroughTheClickEngine(viewer, at));
    ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(viewer, 4, std::set<int>{1}));

    PrintAndExportMatchThePrintPass(viewer, "category-line");
}

// The multi-line multi-variable chart (128), which no chart-type button offers, reaches a
// user in a viewer file: a viewer over a worksheet file holding it, saved by the viewer's
// writer, then opened with File > Open… in a fresh start of the program and brought to the
// front, draws its lines across the three variables, one point an object and variable,
// rather than a pane message.
class MultiLineUserPathTest : public ChartUserPathTest {};

TEST_F(MultiLineUserPathTest, AViewerFileHoldingTheChartOpensAndDrawsIt)
{
    // The files live outside the scratch folder, which the program's restart below renews.
    ASSERT_NO_FATAL_FAILURE(MakeTheFilesFolder("Profiles"));
    ASSERT_EQ(std::rename(WriteWorksheet("Profiles", {{"a", {1, 2, 3, 4}}, {"b", {40, 10, 30, 20}}, {"c", {5, 6, 5, 7}}}).c_str(),
                          sheet.c_str()),
              0);
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(sheet);
    ASSERT_NE(viewer, nullptr);
    // The chart's list lives in the memory of the cell selected when it was chosen.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetChartTypeByID(viewer, bxMultiLineMultiVarDiagram);
    ASSERT_EQ(viewer->chart.chartType, bxMultiLineMultiVarDiagram);
    SetPaletteValues(viewer, {}, {1, 0, 1, 0, 0}, {1, 2});
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 2}}), 1);
    SetVariablePicks(viewer, 0, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(ScreenHitList(viewer).size(), 12u) << "drawn before it is saved";
    ASSERT_EQ(WriteTheViewerFile(viewer, path), 0);

    // A fresh start of the program, whose first viewer is the opened one.
    BXGraphicsViewerWindow* opened = OpenTheViewerFileAfterARestart();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    EventRecord activate{};
    opened->Activate(activate);
    EXPECT_EQ(opened->chart.chartType, bxMultiLineMultiVarDiagram);
    ASSERT_EQ(RunTheScreenPass(opened), 1);
    EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
    const std::vector<HitListEntry> hits = ScreenHitList(opened);
    ASSERT_EQ(hits.size(), 12u) << "four objects at three variables";
    // Every object has its points; on the first axis, a, they rise with a's values.
    std::set<int32_t> objects;
    int16_t left = hits[0].h;
    for (const HitListEntry& e : hits) {
        objects.insert(e.objectIndex);
        left = std::min(left, e.h);
    }
    EXPECT_EQ(objects, (std::set<int32_t>{0, 1, 2, 3}));
    int16_t onA[4] = {};
    for (const HitListEntry& e : hits)
        if (e.h == left && e.objectIndex >= 0 && e.objectIndex < 4) onA[e.objectIndex] = e.v;
    EXPECT_GT(onA[0], onA[1]);
    EXPECT_GT(onA[1], onA[2]);
    EXPECT_GT(onA[2], onA[3]) << "a rises from object 0 to 3";
    EXPECT_EQ(SnapshotWindowToPNG(opened->GetWindowPtr(), ReviewPicturePath("multi-line-user-path.png").c_str()), 1);
}

}  // namespace
