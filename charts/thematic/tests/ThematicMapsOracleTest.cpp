// The thematic maps against shapely and numpy (scripts/oracles/thematic_maps.py): six
// star-shaped polygons, the last two overlapping, 60 points and 48 tagging rows. The polygon
// map's stored areas and the nine statistics of each polygon's rows, and the points-in-polygon
// map's counts and each point's polygon in pick order, all read from the records a store
// request queues on screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/thematic/tests/oracle/ThematicMapsOracle.inc"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace thematic_maps_oracle_test {

// The oracle's count array is read in the order polygons, vertices per polygon, points, tagging
// rows; every loop bound below comes from it.
constexpr int kPolygons = kOraclePolygonCounts[0], kVertices = kOraclePolygonCounts[1];
constexpr int kPoints = kOraclePolygonCounts[2], kRows = kOraclePolygonCounts[3];
// The columns are an X and Y pair per polygon, then ID, Value, PX and PY. With six polygons the
// pairs fill 0 to 11 and the rest are 12 to 15, so the push order in OracleColumns must stay in
// step.
constexpr long kIdColumn = 2 * kPolygons, kValueColumn = kIdColumn + 1, kPX = kIdColumn + 2, kPY = kIdColumn + 3;

// Seventeen significant digits bring a double back unchanged from its text, which the exact
// comparison of the points' x values below relies on.
std::string Text(double v)
{
    char s[40];
    std::snprintf(s, sizeof s, "%.17g", v);
    return s;
}

// A negative index gives a name that no polygon's columns carry, so a row tagged with it belongs
// to none.
std::string Name(int polygon) { return polygon < 0 ? "None" : "S" + std::to_string(polygon); }

std::vector<HeadlessColumn> OracleColumns()
{
    std::vector<HeadlessColumn> columns;
    for (int p = 0; p < kPolygons; ++p) {
        HeadlessColumn x{Name(p) + "_X", kBXSubNumbers, {}}, y{Name(p) + "_Y", kBXSubNumbers, {}};
        for (int v = 0; v < kVertices; ++v) {
            // The vertices lie flat as x, y pairs, polygon after polygon, so vertex v of polygon p
            // starts at 2 * (p * kVertices + v).
            x.values.push_back(Text(kOracleVertices[2 * (p * kVertices + v)]));
            y.values.push_back(Text(kOracleVertices[2 * (p * kVertices + v) + 1]));
        }
        columns.push_back(x);
        columns.push_back(y);
    }
    HeadlessColumn id{"ID", kBXSubText, {}}, value{"Value", kBXSubNumbers, {}}, px{"PX", kBXSubNumbers, {}},
        py{"PY", kBXSubNumbers, {}};
    for (int r = 0; r < kRows; ++r) {
        id.values.push_back(Name(kOracleRowPolygons[r]));
        value.values.push_back(Text(kOracleRowValues[r]));
    }
    for (int i = 0; i < kPoints; ++i) {
        px.values.push_back(Text(kOraclePoints[2 * i]));
        py.values.push_back(Text(kOraclePoints[2 * i + 1]));
    }
    columns.push_back(id);
    columns.push_back(value);
    columns.push_back(px);
    columns.push_back(py);
    // Pads every column with empty cells to the longest length: with 60 points and 48 rows, ID and
    // Value end in 12 blanks.
    for (HeadlessColumn& c : columns) c.values.resize(static_cast<size_t>(std::max(kPoints, kRows)));
    return columns;
}

// The tolerance is relative above 1 and absolute below: 500 may be off by 5e-10, 0.001 by 1e-12. A
// NaN result fails.
bool Near(double got, double want) { return std::fabs(got - want) <= 1e-12 * std::max(1.0, std::fabs(want)); }

class ThematicMapsOracleTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ChartViewerLayersTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Oracle map", OracleColumns()));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        std::vector<long> xs;
        // Only the X columns are listed, in polygon order, which is why record i can be checked
        // against Name(i).
        for (long p = 0; p < kPolygons; ++p) xs.push_back(2 * p);
        ASSERT_EQ(SetSelectionLists(viewer, {xs}), 1);
        viewer->chart.legendOn = 0;
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when there may be no viewer.
        if (viewer) viewer->EmptyThePendingWorksheetQueue();
        ChartViewerLayersTest::TearDown();
    }
    // The first queued list's records, the queue emptied.
    template <typename Record, typename Take>
    void TakeTheRecords(const Take& take)
    {
        // The records are handed over by reference and the queue is emptied straight after, so a
        // callback must copy what it wants to keep.
        VoidPointerStack* queue = viewer->requests.pendingWorksheets;
        ASSERT_TRUE(queue && queue->Howmany() == 1);
        auto* list = static_cast<VoidPointerStack*>(queue->GetItem(0));
        for (int32_t i = 0; i < list->Howmany(); ++i) take(i, *static_cast<Record*>(list->GetItem(i)));
        viewer->EmptyThePendingWorksheetQueue();
    }
};

TEST_F(ThematicMapsOracleTest, ThePolygonMapsAreasAndStatisticsAreShapelysAndNumpys)
{
    SetChartTypeByID(viewer, bxThematicPolygonChart);
    SetVariablePicks(viewer, 0, kIdColumn, kValueColumn);
    BXVirtualDataBase* view = viewer->chart.dataView;
    // The store request writes records for the selected polygons only, so each polygon's column
    // pair is selected to get all of them.
    view->SelectAllVariables(0);
    for (int p = 0; p < kPolygons; ++p) {
        int32_t x[1] = {2 * p};
        view->SetVariablesSelectionStateOfThisAndNextNeighbour(x, 1, 1);
    }
    // "Show:" 14 the area, 3 the statistic that "Calc:" 1 to 9 chooses.
    const auto stored = [&](int show, int calc, const double* want, int stride, const char* what) {
        SCOPED_TRACE(what);
        SetPaletteValues(viewer, {}, {1, 0, 0, 1}, {show, calc});
        viewer->actionRequests.thematicPolygonWorksheet = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        int seen = 0;
        TakeTheRecords<PolygonResultRecord>([&](int32_t i, const PolygonResultRecord& r) {
            EXPECT_EQ(std::string(r.name), Name(i));
            EXPECT_TRUE(Near(r.value, want[i * stride])) << Name(i) << ": " << r.value << " against " << want[i * stride];
            ++seen;
        });
        // Catches a short or missing list, for which the checks in the callback would simply not
        // run.
        EXPECT_EQ(seen, kPolygons);
    };
    stored(14, 1, kOracleAreas, 1, "area");
    const char* statistics[9] = {"sum", "minimum", "maximum", "mean", "median", "SD", "SE", "first", "last"};
    // The statistics table holds nine values per polygon. For the mean, s is 3 and "Calc:" is 4,
    // and polygon 2 is read at 3 + 2 * 9 = 21.
    for (int s = 0; s < 9; ++s) stored(3, s + 1, kOracleStatistics + s, 9, statistics[s]);
}

TEST_F(ThematicMapsOracleTest, ThePointsFallInTheFirstPolygonOfThePickOrderThatContainsThem)
{
    SetChartTypeByID(viewer, bxPointFrequencyInPolygonID);
    SetVariablePicks(viewer, 0, kPX, kPY);
    SetPaletteValues(viewer, {}, {0, 1, 0, 1}, {3});   // the frequency
    viewer->actionRequests.pointsInPolygon[0] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    TakeTheRecords<PointInPolygonRecord>([&](int32_t i, const PointInPolygonRecord& r) {
        EXPECT_EQ(r.value, kOraclePointCounts[i]) << Name(i);
    });
    // Requested only once the first list is taken: a drawing queues one list, and TakeTheRecords
    // insists on exactly one.
    viewer->actionRequests.pointsInPolygon[1] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // A record per point inside a polygon, in point order.
    std::vector<std::string> want;
    // Runs parallel to the wanted names: if point 0 lies outside and point 1 inside, entry 0
    // belongs to point 1.
    std::vector<double> xs;
    for (int i = 0; i < kPoints; ++i)
        if (kOraclePointOwners[i] >= 0) {
            want.push_back(Name(kOraclePointOwners[i]));
            xs.push_back(kOraclePoints[2 * i]);
        }
    std::vector<std::string> got;
    TakeTheRecords<PointInPolygonRecord>([&](int32_t i, const PointInPolygonRecord& r) {
        got.push_back(r.polygonName ? r.polygonName : "");
        // The bound keeps surplus records from reading past the end; the comparison of the whole
        // lists below reports them.
        if (static_cast<size_t>(i) < xs.size()) EXPECT_EQ(r.x, xs[static_cast<size_t>(i)]) << i;
    });
    EXPECT_EQ(got, want);
}

}  // namespace thematic_maps_oracle_test
