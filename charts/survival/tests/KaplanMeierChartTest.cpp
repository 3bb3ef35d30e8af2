// The Kaplan-Meier chart drawn through the viewer's passes: two interleaved groups with
// their hit list at the survival points, grouping by name, the pane messages of damaged
// rows, the table requests, and the print agreeing with the screen.

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/survival/SurvivalCharts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/core/SurvivalTables.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kaplan_meier_chart_test {

HeadlessColumn Numbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

// A: times 1, 3, 5 (rows out of time order in the sheet: 3, 1, 5), B: 2, 4 and two empty rows.
std::vector<HeadlessColumn> TwoGroups(std::vector<std::string> aNumber = {"6", "10", "3"})
{
    return {Numbers("A_Time", {"3", "1", "5"}),     Numbers("A_Number", aNumber),
            Numbers("A_Censor", {"1", "1", "1"}),   Numbers("A_Event", {"2", "3", "1"}),
            Numbers("B_Time", {"2", "4", ""}),      Numbers("B_Number", {"8", "5", ""}),
            Numbers("B_Censor", {"0", "0", ""}),    Numbers("B_Event", {"3", "1", ""}),
            Numbers("Plain", {"1", "2", "3"})};
}

class KaplanMeierChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        Make(TwoGroups(), {0, 4});
    }
    void Make(const std::vector<HeadlessColumn>& columns, const std::vector<long>& list)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Life", columns));
        // No cell of the chart-type buttons holds it: its list lives in the selected cell's memory.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxFullKaplanMeyer);
        ASSERT_EQ(SetSelectionLists(viewer, {list}), 1);
        SetPaletteValues(viewer, {}, {1}, {});
        viewer->chart.legendOn = 1;
        viewer->chart.legendRect[0] = longRect{200, 0, 560, 0};
        viewer->chart.kaplanMeier.markersShown[0] = viewer->chart.kaplanMeier.markersShown[1] = 1;
    }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
    std::vector<BXTableObjects*> QueuedTables()
    {
        std::vector<BXTableObjects*> out;
        VoidPointerStack* q = viewer->requests.newTables;
        for (int32_t i = 0; q && i < q->Howmany(); ++i) out.push_back(static_cast<BXTableObjects*>(q->GetItem(i)));
        return out;
    }
    void DropQueuedTables()
    {
        void* t = nullptr;
        while (viewer->requests.newTables && viewer->requests.newTables->Pop(&t)) delete static_cast<BXTableObjects*>(t);
    }
};

TEST_F(KaplanMeierChartTest, TwoGroupsDrawTheirCurvesAndListEveryRowAtItsSurvivalPoint)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("kaplan-meier-two-groups.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 5u);
    // A in time order: sheet rows 1, 0, 2, each entry with its own row; r = n - w/2.
    const double pa[3] = {1 - 3 / 9.5, (1 - 3 / 9.5) * (1 - 2 / 5.5), (1 - 3 / 9.5) * (1 - 2 / 5.5) * (1 - 1 / 2.5)};
    const double ta[3] = {1, 3, 5};
    const long rows[3] = {1, 0, 2};
    GraphicsPort* port = viewer->GetGraphicsPort();
    for (int j = 0; j < 3; ++j) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(ta[j], pa[j], &h, &v);
        EXPECT_EQ(hits[j].h, h) << j;
        EXPECT_EQ(hits[j].v, v) << j;
        EXPECT_EQ(hits[j].objectIndex, rows[j]) << j;
        EXPECT_EQ(hits[j].data, viewer->chart.dataView->GetObject(rows[j])) << j;
    }
    EXPECT_EQ(hits[3].objectIndex, 0);
    EXPECT_EQ(hits[4].objectIndex, 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);

    long count = 0;
    char** names = viewer->CreateNameListForFullKaplanMeyer(&count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(names[0], "A");
    EXPECT_STREQ(names[1], "B");
    for (long i = 0; i < count; ++i) delete[] names[i];
    delete[] names;
}

// A_Event alone selects group A; a name without an underscore forms no group.
TEST_F(KaplanMeierChartTest, GroupsComeFromTheNamesOfTheSelectedVariables)
{
    struct Case {
        std::vector<long> list;
        size_t entries;
        PostedPane pane;
    };
    const Case cases[] = {{{3}, 3, PostedPane::None}, {{8}, 0, PostedPane::NoValidData}, {{8, 7}, 2, PostedPane::None}};
    for (const Case& c : cases) {
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(SetSelectionLists(viewer, {c.list}), 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), c.pane) << c.list[0];
        if (c.pane == PostedPane::None) EXPECT_EQ(ScreenHitList(viewer).size(), c.entries) << c.list[0];
    }
}

TEST_F(KaplanMeierChartTest, DamagedRowsShowTheirPaneMessages)
{
    struct Case {
        std::vector<std::string> aNumber;
        const char* key;
    };
    const Case cases[] = {
        {{"6", "12", "3"}, "Bx_Kaplan_Meier_Mismatch_Error"},
        {{"6", "10", "2"}, "Bx_Kaplan_Meier_Mismatch_Error"},   // 6 at time 3 less 1 + 2 leaves 3, not 2
        {{"11", "10", "3"}, "Bx_Kaplan_Meier_Increasing_Subjects_Error"},
    };
    for (const Case& c : cases) {
        Make(TwoGroups(c.aNumber), {0});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end()) << c.key;
        ExpectThePrintPostsNothing(bxFullKaplanMeyer);
    }
}

TEST_F(KaplanMeierChartTest, RequestedTablesQueueOnTheNextScreenDrawingOnly)
{
    SetTableRequest(viewer, TableRequest::LifeTable, 1);
    SetTableRequest(viewer, TableRequest::LogRankTable, 1);
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxFullKaplanMeyer)->print);
    EXPECT_TRUE(QueuedTables().empty());
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::LifeTable), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<BXTableObjects*> tables = QueuedTables();
    ASSERT_EQ(tables.size(), 3u);   // two life tables and the log-rank table
    EXPECT_GE(tables[0]->GetNumRows(), 3);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::LifeTable), 0);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::LogRankTable), 0);
    DropQueuedTables();

    // One group: the log-rank request is cleared without a table.
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    SetTableRequest(viewer, TableRequest::LogRankTable, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(QueuedTables().empty());
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::LogRankTable), 0);
}

// With results going to worksheets, the next screen drawing queues one worksheet request
// (a life table per group and the log-rank matrix, copied) and no page table; idle time
// makes a worksheet of each; a print queues nothing.
TEST_F(KaplanMeierChartTest, WorksheetRequestsQueueCopiesThatIdleTimeMakesIntoWorksheets)
{
    SetTableRequest(viewer, TableRequest::LifeTable, 2);
    SetTableRequest(viewer, TableRequest::LogRankTable, 2);
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxFullKaplanMeyer)->print);
    ASSERT_NE(viewer->requests.pendingWorksheets, nullptr);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(QueuedTables().empty());
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::LifeTable), 0);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::LogRankTable), 0);
    ASSERT_EQ(viewer->requests.pendingWorksheets->Howmany(), 1);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxFullKaplanMeyer);

    // The drawing's arrays go with the next drawing: the records stand alone.
    SetPaletteValues(viewer, {}, {0}, {});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    auto* request = static_cast<VoidPointerStack*>(viewer->requests.pendingWorksheets->GetItem(0));
    std::vector<BXTableWindow*> sheets = MakeTheKaplanMeierWorksheets(request);
    ASSERT_EQ(sheets.size(), 3u) << TakeLog();
    const std::string titles[3] = {"A ", "B ", "Logrank Table"};
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(std::string(sheets[k]->GetPointerToWindowTitle()).rfind(titles[k], 0), 0u) << k;
    // A's rows in time order 1, 3, 5 with 10, 6 and 3 at risk; the log-rank sheet's four
    // times 1 to 4 and the total row.
    BXVirtualDataBase* a = sheets[0]->GetVirtualDataBase();
    ASSERT_EQ(a->GetTheNumberOfObjects(), 3);
    EXPECT_EQ(a->GetValue(0L, 0L), 1);
    EXPECT_EQ(a->GetValue(2L, 0L), 5);
    EXPECT_EQ(a->GetValue(0L, 1L), 10);
    EXPECT_EQ(a->GetValue(1L, 1L), 6);
    BXVirtualDataBase* rank = sheets[2]->GetVirtualDataBase();
    EXPECT_EQ(rank->GetTheNumberOfVariables(), 10);
    EXPECT_EQ(rank->GetTheNumberOfObjects(), 6);   // times 1, 2, 3, 4, 5 and the total
    EXPECT_EQ(rank->GetValue(1L, 0L), 2);
    for (BXTableWindow* w : sheets) delete w;
    viewer->EmptyThePendingWorksheetQueue();
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
}

TEST_F(KaplanMeierChartTest, ThePrintAgreesWithTheScreenAndLeavesItsHitList)
{
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "kaplan-meier-print");
    EXPECT_TRUE(agreement.hitListKept);
    EXPECT_GT(agreement.inked, 300);
    EXPECT_LT(agreement.differing, agreement.inked / 20);
}

}  // namespace kaplan_meier_chart_test

namespace kaplan_meier_chart_test {

// Extreme counts and times, fractional and negative counts and unsorted rows: each drawing
// ends with a code or a chart.
TEST_F(KaplanMeierChartTest, ExtremeRowsDrawWithoutFault)
{
    const std::vector<std::vector<std::string>> numbers = {
        {"1e308", "1e308", "1e308"}, {"0.5", "0.25", "0"}, {"-1", "-2", "-3"}, {"0", "0", "0"}, {"3", "2", "1e-300"}};
    for (const auto& n : numbers) {
        std::vector<HeadlessColumn> columns = TwoGroups(n);
        columns[0].values = {"1e308", "-1e308", "0"};
        Make(columns, {0, 4});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxFullKaplanMeyer)->print);
    }
}

}  // namespace kaplan_meier_chart_test
