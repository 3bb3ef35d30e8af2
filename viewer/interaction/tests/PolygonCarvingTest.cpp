// Carving chart polylines by a polygon into a new worksheet, and the column pairs the
// polylines are read from.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/ApplicationMenus.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Cuts polylines held in worksheet columns with a polygon and checks the worksheet that results.
// The source holds four polylines as pairs of X and Y columns, with cells written as text: a NaN
// becomes an empty cell, and short columns are filled up with empty cells to the common row count.
// A test selects columns, carves, and finds the result by comparing the open worksheets before and
// after. The pairing of picked columns is tested by itself, and the last test takes its carver
// from a polygon drawn on the page.
std::vector<std::string> Texts(std::initializer_list<double> values, size_t rows)
{
    std::vector<std::string> out;
    for (double v : values) out.push_back(std::isnan(v) ? "" : std::to_string(v));
    out.resize(rows);
    return out;
}

class PolygonCarvingTest : public HeadlessViewerLayersTest {
protected:
    // Columns 0 and 1 hold A, which runs along y 0 from x 0 to 10 with a gap after 1. B (2, 3)
    // climbs at x 5 from y -60 to 55, C (4, 5) starts inside the carver at x 5 and leaves it, and
    // D (6, 7) lies wholly beyond it from x 20.
    HeadlessWorksheet* MakeTheSource() override
    {
        const double gap = NAN;   // an empty cell: an undefined point
        const size_t rows = 10;
        return new HeadlessWorksheet(
            "Coast", {{"A_X", kBXSubNumbers, Texts({0, 1, gap, 2, 3, 5, 7, 8, 9, 10}, rows)},
                      {"A_Y", kBXSubNumbers, Texts({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, rows)},
                      {"B_X", kBXSubNumbers, Texts({5, 5, 5, 5, 5, 5, 5, 5}, rows)},
                      {"B_Y", kBXSubNumbers, Texts({-60, -55, -50, -45, 0, 45, 50, 55}, rows)},
                      {"C_X", kBXSubNumbers, Texts({5, 7, 8, 9}, rows)},
                      {"C_Y", kBXSubNumbers, Texts({0, 0, 0, 0}, rows)},
                      {"D_X", kBXSubNumbers, Texts({20, 21, 22, 23}, rows)},
                      {"D_Y", kBXSubNumbers, Texts({0, 0, 0, 0}, rows)}});
    }
    void SetUp() override
    {
        // A failed ASSERT in the base's setup returns from that function alone, so it is passed on
        // here to stop this setup too.
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerLayersTest::SetUp());
        ASSERT_NE(SetChartTypeThroughGridCell(viewer, 0, 1), 0);
    }
    static std::set<BXTableWindow*> Sheets()
    {
        const std::vector<BXTableWindow*> sheets = WorksheetWindows();
        return {sheets.begin(), sheets.end()};
    }
    // Carves with a tall narrow carver (x 4 to 6, y -40 to 40; tolerance about 8) and
    // answers the new worksheet's X column, or nothing when no worksheet was made.
    std::vector<double> Carve(const std::vector<long>& picks, std::string* xName = nullptr)
    {
        EXPECT_EQ(SetSelectionLists(viewer, {picks}), 1);
        double xs[4] = {4, 6, 6, 4}, ys[4] = {-40, -40, 40, 40};
        PlainPolygon carver(xs, ys, 4, 0);
        // Taken before the carving, as a new worksheet is known just by its absence from this set.
        const std::set<BXTableWindow*> before = Sheets();
        char name[] = "A_X7";
        viewer->CarveAndAppendResultPolygon(&carver, name);
        std::vector<double> column;
        // The loop walks a set of its own, so deleting a sheet inside it does not disturb the
        // walk.
        for (BXTableWindow* sheet : Sheets()) {
            if (before.count(sheet)) continue;
            BXVirtualDataBase* view = sheet->GetVirtualDataBase();
            long rows = 0, columns = 0;
            sheet->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&rows, &columns);
            EXPECT_EQ(columns, 2);
            for (long r = 0; r < rows; ++r) column.push_back(view->GetValue(r, 0L));
            if (xName) *xName = std::string(view->GetPointerToVariableName(0L)) + " " + view->GetPointerToVariableName(1L);
            // The new sheet is closed here, so calls in a row do not pile up worksheets.
            delete sheet;
        }
        return column;
    }
};

} // namespace

TEST_F(PolygonCarvingTest, TheOutsideRunsAreChainedIntoOneWorksheetPolygon)
{
    struct Case {
        const char* what;
        std::vector<long> picks;
        std::vector<double> x;
    } cases[] = {
        {"out, in, out: the two runs joined, the undefined point skipped", {0}, {0, 1, 2, 3, 7, 8, 9, 10}},
        {"a piece beyond the tolerance is dropped", {0, 2}, {0, 1, 2, 3, 7, 8, 9, 10}},
        {"a polyline leaving the carver keeps its outside run", {4}, {7, 8, 9}},
        {"a polyline crossing nothing makes no worksheet", {6}, {}},
        {"neither does a carver crossing nothing with its Y picked too", {6, 7}, {}},
    };
    // In the first case x 5 lies inside the carver and is cut out, so 0 to 3 and 7 to 10 remain
    // and are joined. In the second, B would bring in points at x 5, and none appear. An empty
    // column stands for no worksheet.
    for (const Case& c : cases) EXPECT_EQ(Carve(c.picks), c.x) << c.what;
    std::string names;
    Carve({0}, &names);
    // The name given to the carving is the stem, and _X and _Y are added for the two columns.
    EXPECT_EQ(names, "A_X7_X A_X7_Y");
}

TEST_F(PolygonCarvingTest, CarversOfTooFewPointsOrNoPicksMakeNothing)
{
    double xs[2] = {4, 6}, ys[2] = {-40, 40};
    PlainPolygon line(xs, ys, 2, 0);
    char name[] = "n";
    // A valid pick is in place for the first two calls, so the two-point carver and the null one
    // are themselves the reason that nothing is made.
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    const std::set<BXTableWindow*> before = Sheets();
    viewer->CarveAndAppendResultPolygon(&line, name);
    viewer->CarveAndAppendResultPolygon(nullptr, name);
    // Now the reverse: a good carver of four points with nothing picked. The one comparison at the
    // end covers all three calls.
    ASSERT_EQ(SetSelectionLists(viewer, {{}}), 1);
    double cx[4] = {4, 6, 6, 4}, cy[4] = {-40, -40, 40, 40};
    PlainPolygon carver(cx, cy, 4, 0);
    viewer->CarveAndAppendResultPolygon(&carver, name);
    EXPECT_EQ(Sheets(), before);
}

TEST(PolygonColumnPairs, PicksBecomeXYColumnPairs)
{
    // A pick whose next column is not picked as well gains it as its Y. In {3, 4, 5} the 3 and 4
    // already form a pair and 5 gains 6, so the count grows from 3 to 4. A negative pick is
    // dropped, which leaves 2 with its partner 3.
    struct Case {
        std::vector<long> picks, pairs;
    } cases[] = {
        {{3, 4, 5, 6}, {3, 4, 5, 6}},
        {{3, 5}, {3, 4, 5, 6}},
        {{3, 4, 5}, {3, 4, 5, 6}},
        {{7}, {7, 8}},
        {{-1, 2}, {2, 3}},
    };
    for (const Case& c : cases) {
        long count = static_cast<long>(c.picks.size());
        // The list must come from new[], because the function may free it and hand back another
        // through the pointer. The caller owns whatever comes back and frees it with delete[].
        long* list = new long[c.picks.size()];
        std::copy(c.picks.begin(), c.picks.end(), list);
        ViewerInteraction::ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&list, &count);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(std::vector<long>(list, list + count), c.pairs);
        delete[] list;
    }
    // A null list with a count of 0 is accepted and stays as it is.
    long* none = nullptr;
    long zero = 0;
    ViewerInteraction::ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&none, &zero);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(zero, 0);
    // A list of nothing but dropped entries is freed and handed back empty.
    long* dropped = new long[1]{-1};
    long one = 1;
    ViewerInteraction::ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&dropped, &one);
    EXPECT_EQ(dropped, nullptr);
    EXPECT_EQ(one, 0);
}

TEST_F(PolygonCarvingTest, ADrawnPolygonCarvesIntoAWorksheetNamedAfterTheXVariable)
{
    // The last drawing's state: 100 % scale, a pane of 400 x 200 pixels over x 0 to 10 and
    // y -50 to 50.
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);
    viewer->chart.picks[0] = 0;
    viewer->chart.picks[1] = 1;
    viewer->chart.frame = longRect{100, 300, 100, 500};
    viewer->mirrors.liveDiagramArea = DFPRect{100, 300, 100, 500};
    // With no border, the axis ranges fill the pane exactly, which the pixel sums for the carver
    // rely on.
    viewer->chart.borderX = viewer->chart.borderY = 0.0;
    delete viewer->GetGraphicsPort();
    viewer->SetGraphicsPort(new GraphicsPort(longRect{0, 600, 0, 800}));
    auto* axes = new AxisProperty;
    auto item = [](double lo, double hi) {
        auto* a = new AxisPropertyItem;
        a->SetMin(lo);
        a->SetMax(hi);
        return a;
    };
    axes->InsertLowerXAxis(item(0, 10));
    axes->InsertLeftYAxis(item(-50, 50));
    axes->InsertUpperXAxis(item(0, 10));
    axes->InsertRightYAxis(item(-50, 50));
    // The axes of an earlier drawing are freed before the pointer to them is overwritten.
    delete viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = axes;
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);

    // The carver of the other tests drawn in window pixels: x 4 to 6, y -40 to 40.
    auto* drawn = new BXOtherPlotObjects;
    drawn->SetState(kPageObjectPolygon);
    // X has 40 pixels to the unit from 100, so 260 and 340 are 4 and 6. Y has 2 pixels to the unit
    // upwards from 300 at -50, so 280 and 120 are -40 and 40.
    SetThePolygon(drawn, {{260, 280}, {340, 280}, {340, 120}, {260, 120}});
    // The command is given no polygon, so it has to find this one through its selection.
    drawn->SetSelected(1);
    viewer->pages.objects->Push(drawn);

    const std::set<BXTableWindow*> before = Sheets();
    viewer->DoViewerMapSelectedPolylineAsPolygonAndCarvePolygons();
    std::vector<BXTableWindow*> made;
    for (BXTableWindow* sheet : Sheets())
        if (!before.count(sheet)) made.push_back(sheet);
    ASSERT_EQ(made.size(), 1u);
    BXVirtualDataBase* view = made[0]->GetVirtualDataBase();
    // The stem is the X variable's name A_X with a 1 added, followed by the column's own ending.
    EXPECT_STREQ(view->GetPointerToVariableName(0L), "A_X1_X");
    EXPECT_STREQ(view->GetPointerToVariableName(1L), "A_X1_Y");
    long rows = 0, columns = 0;
    made[0]->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&rows, &columns);
    // The same eight points remain as when A is carved directly: 0 to 3 and 7 to 10, without the
    // gap and the 5.
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(viewer->TheHeldPolygonObject(), nullptr) << "the polygon is let go";
    delete made[0];
}
