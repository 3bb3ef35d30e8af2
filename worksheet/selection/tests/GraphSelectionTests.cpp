// Rows selected in the worksheet and objects selected in the charts, turned into one
// another, with the report to the charts and the changed mark.
#include "app/application/ApplicationUserData.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <vector>

namespace {

using namespace tablewindowtest;

// A chart over the sheet: it counts the reports of changed object properties.
class ChartUser : public MessageUser {
public:
    // Set back to 0 right before a call under test, so that the count belongs to that call alone.
    int reports = 0;
    void CurveFitMayHaveChanged() override { ++reports; }
};

class GraphSelectionTest : public tablewindowtest::TableWindowTest {
protected:
    // The chart is unregistered while the view it was registered with still exists; deleting
    // chartView first would leave the user list with a dangling view. The flag skips this when
    // registration failed or OpenWithChart was not reached.
    void TearDown() override
    {
        if (chartRegistered) TheApplicationUserData()->GetPrimaryList()->UnRegistrerUser(&chart);
        delete chartView;
        chartView = nullptr;
        TableWindowTest::TearDown();
    }
    void OpenWithChart(int rows)
    {
        Open({{"a", kMenuNumber}}, rows);
        chartView = new BXVirtualDataBase();
        // The chart's view holds the window's own data sheet, so that changes made through the
        // window concern the chart.
        chartView->InsertDataSheet(window->GetVirtualDataBase()->GetDataSheet(0), 0);
        chartRegistered = TheApplicationUserData()->GetPrimaryList()->RegistrerUser(&chart, chartView) != 0;
        // A failed assertion leaves only this helper, not the calling test, which would go on with
        // an unregistered chart.
        ASSERT_TRUE(chartRegistered);
        window->SetWindowHasUnsavedChanges(0);
    }
    // Gives object indexes counted from 0. Row 0 of the sheet holds the names, so object i stands
    // in row i + 1.
    std::vector<long> GraphSelected()
    {
        std::vector<long> out;
        BXVirtualDataBase* view = window->GetVirtualDataBase();
        for (long i = 0; i < view->GetTheNumberOfObjects(); ++i)
            if (IsSelected(view->GetObject(i))) out.push_back(i);
        return out;
    }
    // Sets the flags straight on the objects, going round the window, so that the report and the
    // changed mark come from the call under test.
    void GraphSelect(std::vector<long> objects)
    {
        for (long i : objects) SetSelectedFlag(window->GetVirtualDataBase()->GetObject(i));
    }
    ChartUser chart;
    BXVirtualDataBase* chartView = nullptr;
    bool chartRegistered = false;
};

TEST_F(GraphSelectionTest, SelectedRowsBecomeGraphSelections)
{
    struct Case {
        const char* name;
        long first, last;                   // selected rows
        std::vector<long> before;           // graph-selected objects before
        int keepGraph, keepTable;
        std::vector<long> after;
        // Follows keepTable: the row selection survives the call when that is 1.
        bool rowsStay;
    };
    // Rows are turned into objects by taking off one: rows 2 to 4 give objects 1 to 3, and objects
    // 0 and 6 stay only if keepGraph is 1. In rows 0 to 2 the header has no object, which leaves 0
    // and 1.
    const std::vector<Case> cases = {
        {"rows 2 to 4 replace the graph selection", 2, 4, {0, 6}, 0, 0, {1, 2, 3}, false},
        {"earlier graph selections stay", 2, 4, {0, 6}, 1, 1, {0, 1, 2, 3, 6}, true},
        {"the header row selects no object", 0, 2, {}, 0, 0, {0, 1}, false},
    };
    OpenWithChart(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This call reports to the chart and sets the changed mark itself, so both are reset
        // further down, after the preparation.
        window->ClearAllGraphSelections();
        GraphSelect(c.before);
        window->SetObjectRangeCellSelection(c.first, c.last, 0);
        window->SetWindowHasUnsavedChanges(0);
        chart.reports = 0;
        window->TurnObjectSelectionsIntoGraphSelections(c.keepGraph, c.keepTable);
        EXPECT_EQ(GraphSelected(), c.after);
        EXPECT_EQ(window->AreThereAnyObjectSelections(), c.rowsStay ? 1 : 0);
        // One report covers the whole call, however many objects changed.
        EXPECT_EQ(chart.reports, 1);
        EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 1);
        // Object 1 serves for the check because it ends up selected in all three cases.
        EXPECT_EQ(IsChanged(window->GetVirtualDataBase()->GetObject(1)), 0) << "marked unchanged after the report";
    }
    // Without row selections nothing happens.
    window->ClearAllSelections();
    window->SetWindowHasUnsavedChanges(0);
    chart.reports = 0;
    window->TurnObjectSelectionsIntoGraphSelections(0, 0);
    // Objects 0 and 1 are left from the last case. Although keepGraph is 0, they are not cleared
    // when no row is selected.
    EXPECT_EQ(GraphSelected(), (std::vector<long>{0, 1}));
    EXPECT_EQ(chart.reports, 0);
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 0);
}

TEST_F(GraphSelectionTest, GraphSelectionsBecomeSelectedRows)
{
    OpenWithChart(8);
    struct Case {
        const char* name;
        int keepGraph, keepTable;
        std::vector<long> graphAfter;
        int reports;
    };
    // The report depends on keepGraph: keeping the flags leaves the objects as they were, clearing
    // them changes what the charts show.
    const Case cases[] = {
        {"flags kept, no report", 1, 0, {2, 5}, 0},
        {"flags cleared and reported", 0, 1, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->ClearAllGraphSelections();
        GraphSelect({2, 5});
        // Row 8 belongs to neither object, so it shows whether keepTable saves the earlier row
        // selection.
        window->SetObjectRangeCellSelection(8, 8, 0);
        window->SetWindowHasUnsavedChanges(0);
        chart.reports = 0;
        window->TurnGraphSelectionsIntoObjectSelections(c.keepGraph, c.keepTable);
        EXPECT_EQ(GraphSelected(), c.graphAfter);
        // Objects 2 and 5 become rows 3 and 6. Row 4 between them stays unselected, so the objects
        // are turned into separate rows and not into one covering range.
        EXPECT_EQ(window->IsObjectCellObjectSelected(3), 1);
        EXPECT_EQ(window->IsObjectCellObjectSelected(6), 1);
        EXPECT_EQ(window->IsObjectCellObjectSelected(8), c.keepTable);
        EXPECT_EQ(window->IsObjectCellObjectSelected(4), 0);
        EXPECT_EQ(chart.reports, c.reports);
        EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 1);
    }
}

TEST_F(GraphSelectionTest, AnEmptySheetHasNoGraphSelectionsAndClearingOnlyReports)
{
    OpenWithChart(0);
    EXPECT_EQ(window->AreThereAnyGraphSelections(), 0);
    window->ClearAllGraphSelections();
    // The report is sent although there is no object whose flag could be cleared.
    EXPECT_EQ(chart.reports, 1);
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 1);

    // A hosted sheet whose owner view is missing reports nothing.
    window->hosted = 1;
    chart.reports = 0;
    // Empties the log, so that the text looked for below can come only from the next call.
    TakeLog();
    window->ClearAllGraphSelections();
    EXPECT_EQ(chart.reports, 0);
    EXPECT_NE(TakeLog().find("@ HH&8@"), std::string::npos);
    // Put back so that the tear-down meets an ordinary window again.
    window->hosted = 0;
}

} // namespace
