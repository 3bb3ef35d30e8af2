// The area under the selected points: preparation (bounds, merging, unselected points in
// between), the result table, Romberg against the exact polyline area, a polyline that
// converges at no tolerance, the lookup the integrand uses; user-defined curves and the
// colour legend's value table.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/geometry/LogColourRamps.h"
#include "prefs/curvefit/CurveFitDefinitions.h"

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Feeds points to the viewer as its integration command expects them and checks the prepared
// vectors, the computed area and the table that is queued as the result. Preparation selects,
// merges and shifts the points; integration then works on those vectors, and the command frees
// them, so each run of the command needs a new preparation. Queued tables stay in the viewer's
// request queue until the fixture deletes them. The tests of user-defined curves and legend values
// use only the viewer and leave this path aside.
class NumericalIntegrationTest : public HeadlessViewerLayersTest {
protected:
    void TearDown() override
    {
        // Tables and vectors are reached through the viewer, so both are released before the base
        // is torn down.
        EmptyTheQueue();
        viewer->KillAnyVectorsForNumericalIntegration();
        HeadlessViewerLayersTest::TearDown();
    }
    // Prepares points in x order; selected[i] marks object i.
    void Prepare(const std::vector<double>& x, const std::vector<double>& y, const std::vector<int>& selected,
                 double from = -1e300, double to = 1e300)
    {
        // The inputs are kept in members, so the addresses handed to the viewer stay valid after
        // this method returns, until the next preparation.
        xs = x;
        ys = y;
        // The records get their full size before any address is taken, since growing the vector
        // later could move them. Assigning also clears the selection flags of an earlier
        // preparation.
        records.assign(x.size(), ObjectParameters{});
        pointers.clear();
        order.clear();
        for (size_t i = 0; i < x.size(); ++i) {
            if (selected[i]) SetSelectedFlag(&records[i]);
            pointers.push_back(&records[i]);
            // The order is the identity, so callers have to pass x already ascending.
            order.push_back(static_cast<long>(i));
        }
        viewer->CreateVectorsForNumericalIntegration(xs.data(), ys.data(), order.data(), pointers.data(),
                                                     static_cast<long>(x.size()), from, to);
    }
    std::vector<double> PreparedX()
    {
        auto& v = viewer->integrationVectors;
        // When nothing was prepared the pointer is null and the count 0, which gives an empty
        // vector.
        return std::vector<double>(viewer->window.integration[0], viewer->window.integration[0] + v.count);
    }
    std::vector<double> PreparedY()
    {
        auto& v = viewer->integrationVectors;
        return std::vector<double>(viewer->window.integration[1], viewer->window.integration[1] + v.count);
    }
    BXTableObjects* QueuedTable()
    {
        VoidPointerStack* queue = viewer->requests.newTables;
        if (!queue || queue->Howmany() == 0) return nullptr;
        // The newest table is returned but stays in the queue, so the caller must not delete it.
        return static_cast<BXTableObjects*>(queue->GetLast());
    }
    void EmptyTheQueue()
    {
        void* table = nullptr;
        // Popping hands the table over, and the loop ends when the queue is empty. The cast is
        // needed because deleting through a void pointer would not run the destructor.
        while (viewer->requests.newTables && viewer->requests.newTables->Pop(&table))
            delete static_cast<BXTableObjects*>(table);
    }
    std::vector<double> xs, ys;
    std::vector<ObjectParameters> records;
    std::vector<ObjectParameters*> pointers;
    std::vector<long> order;
};

TEST_F(NumericalIntegrationTest, PreparationMergesEqualXAndKeepsWhatLiesBetweenTheSelection)
{
    // The two points at x = 1 become one with the mean of 2 and 4. The smallest height is taken
    // after merging, so it is 3 and not 2, and the stored heights are 3 - 3 = 0 and 6 - 3 = 3.
    Prepare({1, 1, 2}, {2, 4, 6}, {1, 1, 1});
    EXPECT_EQ(PreparedX(), (std::vector<double>{1, 2}));
    EXPECT_EQ(PreparedY(), (std::vector<double>{0, 3}));   // merged mean 3, shifted by the smallest y
    // Both limits keep the heights from before the shift, which are needed to get back to the area
    // above zero.
    EXPECT_EQ(viewer->integrationVectors.yMinimum, 3);
    EXPECT_EQ(viewer->integrationVectors.yMaximum, 6);

    // Two selected objects at one x leave one point: nothing is prepared.
    Prepare({1, 1, 2}, {2, 4, 6}, {1, 1, 0});
    EXPECT_EQ(viewer->integrationVectors.count, 0);
    EXPECT_EQ(viewer->window.integration[0], nullptr);

    // The unselected peak between the selected ends takes part in the area.
    Prepare({0, 1, 2, 3}, {0, 10, 0, 0}, {1, 0, 1, 0});
    // The first and last selected points set the range, so x = 3 falls away. The rest is a
    // triangle of base 2 and height 10, with area 10.
    EXPECT_EQ(PreparedX(), (std::vector<double>{0, 1, 2}));
    EXPECT_NEAR(viewer->IntegrateTheXYVectsForIntegration(), 10, 1e-6);

    // The bounds cut before the selection is sought.
    Prepare({0, 1, 2, 3}, {0, 10, 0, 0}, {1, 0, 1, 1}, 1.5, 3);
    // The selected point at x = 0 lies below the bound 1.5 and no longer counts, so the range
    // starts at 2.
    EXPECT_EQ(PreparedX(), (std::vector<double>{2, 3}));
}

TEST_F(NumericalIntegrationTest, TheResultTableGivesTheAreaAboveTheMinimumAndAboveZero)
{
    // Heights 5, 6, 7 shift to 0, 1, 2 with area 2, and adding 5 over a width of 2 gives 12 from
    // zero. Heights -5, -6, -7 shift to 2, 1, 0, again area 2, but get no Area(0) column and so
    // one column fewer.
    struct Case {
        std::vector<double> y;
        long columns;
        const char* area;
        const char* areaFromZero;
    } cases[] = {
        {{5, 6, 7}, 7, "2", "12"},
        {{-5, -6, -7}, 6, "2", nullptr},
    };
    for (const Case& c : cases) {
        // Without this, a round that queued nothing would find the table of the round before.
        EmptyTheQueue();
        Prepare({0, 1, 2}, c.y, {1, 1, 1});
        viewer->ExecuteintegrationOfAvailableData();
        BXTableObjects* t = QueuedTable();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetNumColumns(), c.columns);
        EXPECT_EQ(t->GetNumRows(), 2);
        EXPECT_STREQ(t->GetPointerToCellContent(0, 0), "From(x)");
        EXPECT_STREQ(t->GetPointerToCellContent(4, 0), "Area");
        // Cells hold text, so both sides are read as numbers and the way the area is formatted
        // doesn't matter.
        EXPECT_EQ(std::stod(t->GetPointerToCellContent(4, 1)), std::stod(c.area));
        if (c.areaFromZero) {
            EXPECT_STREQ(t->GetPointerToCellContent(5, 0), "Area(0)");
            EXPECT_EQ(std::stod(t->GetPointerToCellContent(5, 1)), std::stod(c.areaFromZero));
        }
        // Variables is the last column in both cases, at index 6 with Area(0) and at 5 without it.
        EXPECT_STREQ(t->GetPointerToCellContent(c.columns - 1, 0), "Variables");
        EXPECT_EQ(viewer->integrationVectors.count, 0);   // the command frees the vectors
    }
}

TEST_F(NumericalIntegrationTest, RombergMeetsTheExactAreaOfRandomPolylines)
{
    // A fixed seed repeats the same polylines from run to run, so a failure can be reproduced.
    std::mt19937 random(41);
    // Steps of at least 0.01 keep x strictly increasing, so no points are merged.
    std::uniform_real_distribution<double> step(0.01, 1.0), value(-50, 50);
    for (long n : {10L, 100L, 1000L, 10000L}) {
        std::vector<double> x(n), y(n);
        double at = 0;
        for (long i = 0; i < n; ++i) {
            at += step(random);
            x[i] = at;
            y[i] = value(random);
        }
        Prepare(x, y, std::vector<int>(n, 1));
        std::vector<double> px = PreparedX(), py = PreparedY();
        double exact = 0;
        // The trapezoid sum is exact for straight pieces. It uses the prepared heights, because
        // the integral is taken over the shifted curve. These are never negative, which also keeps
        // the relative tolerance below positive.
        for (size_t i = 1; i < px.size(); ++i) exact += 0.5 * (py[i] + py[i - 1]) * (px[i] - px[i - 1]);
        const double area = viewer->IntegrateTheXYVectsForIntegration();
        ASSERT_NE(area, UNDEFINED_VALUE) << n;
        // Convergence is judged on the last Romberg correction; the remaining error of a
        // polyline's kinks is well within a thousandth of its area.
        EXPECT_NEAR(area, exact, 1e-3 * exact) << n;
    }
}

TEST_F(NumericalIntegrationTest, APolylineThatConvergesAtNoToleranceGivesNoArea)
{
    // Nearly all of the area lies in the last piece: about 6.6e16 between 2 and 131072, against
    // about 1e12 in the narrow peak before it.
    Prepare({5e-312, 1.0000000000000013, 2, 131072}, {0, 1e12, 0, 1e12}, {1, 1, 1, 1});
    // With all four points prepared, the undefined result must come from the integration and not
    // from missing input.
    ASSERT_EQ(viewer->integrationVectors.count, 4);
    EXPECT_EQ(viewer->IntegrateTheXYVectsForIntegration(), UNDEFINED_VALUE);
    viewer->ExecuteintegrationOfAvailableData();
    // An undefined area queues no table at all, rather than one with an empty or meaningless cell.
    EXPECT_EQ(QueuedTable(), nullptr);
}

TEST(IntegrandLookup, TheFormWithoutUndefinedXAnswersAsTheCheckingForm)
{
    const double x[] = {0, 1, 2.5, 4, 10};
    const double y[] = {3, -1, 7, 7, 0};
    // The queries fall before the first x, on the points, between them and past the last. Lengths
    // 1 and 2 use only the start of the table, so many queries lie beyond its end, and length 1
    // has no interval to interpolate in.
    for (double q : {-3.0, 0.0, 0.5, 1.0, 2.0, 2.5, 3.9, 4.0, 9.0, 10.0, 12.0})
        for (long n : {1L, 2L, 5L})
            EXPECT_EQ(GetYFromSortedIncreasingOrderVectorsWithoutUndefinedX(x, y, n, q),
                      GetYFromSortedIncreasingOrderVectorsVSTx(x, y, n, q))
                << q << " " << n;
}

TEST_F(NumericalIntegrationTest, UserFunctionsReachTheEndOfTheRangeAndDrawOnlyWhereDefined)
{
    // The list of paired fits is fetched from the app below, so the preference lists have to exist
    // first.
    ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
    auto* definition = new TheVariablePairCurveFitDefinition;
    InitializeTheVariablePairCurveFitDefinition(definition);
    std::snprintf(definition->xVariableName, sizeof definition->xVariableName, "Height");
    std::snprintf(definition->yVariableName, sizeof definition->yVariableName, "Weight");
    // Type 9 makes the plot use the equation text below.
    definition->curveFitType = 9;
    // Defined from 100 on only: the square root of a negative number fails.
    std::snprintf(definition->userEquation, sizeof definition->userEquation, "y = sqrt(x - 100) * 10 + 20");
    int ok = 0;
    // The definition is filed under the name of its x variable, and the list keeps the pointer it
    // is given.
    app->GetPointerToPairedCurveFit()->Insert("Height", definition, &ok);
    ASSERT_EQ(ok, 1);

    PortDrawing d(200, 200, true);
    // The range 0 to 200 starts well before the curve does, so the first half of the samples fails
    // to evaluate. Those samples must be skipped without ending the plot.
    viewer->PlotTheUserDefinedFunction(const_cast<char*>("Height"), const_cast<char*>("Weight"), 0, 200, 1, 0, 0,
                                       d.port);
    d.port->FlushPort();
    auto curve = [](double x) { return std::sqrt(x - 100) * 10 + 20; };
    int h = 0, v = 0;
    // The curve is at about 119.5 here and at about 90.7 for x = 150, both well inside the port.
    d.port->GetIntegerCoordinates(199, curve(199), &h, &v);
    EXPECT_TRUE(d.Inked(h, v));   // the last sample lies on the end of the range
    d.port->GetIntegerCoordinates(150, curve(150), &h, &v);
    EXPECT_TRUE(d.Inked(h, v));
    for (double x : {20.0, 50.0, 90.0})
        for (double y = 0; y < 200; y += 2) {
            d.port->GetIntegerCoordinates(x, y, &h, &v);
            // The assertion stops at the first inked pixel, which avoids a flood of failures from
            // one stray line.
            ASSERT_FALSE(d.Inked(h, v)) << x << " " << y;
        }
}

TEST_F(NumericalIntegrationTest, TheLegendValueTableFollowsTheRangeOnlyForTheActiveChart)
{
    viewer->drawing.drawingActiveChart = 0;
    viewer->SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(10, 265, 0);
    // With an inactive chart the range itself is still stored, but the value table stays
    // untouched.
    EXPECT_EQ(viewer->legendValueRange[1], 265);
    EXPECT_EQ(viewer->drawing.legendValueSet[5], 0);

    viewer->drawing.drawingActiveChart = 1;
    viewer->SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(10, 265, 0);
    // The range spans 255 over 255 steps, so entry i holds 10 + i.
    EXPECT_EQ(viewer->drawing.legendValues[0], 10);
    EXPECT_EQ(viewer->drawing.legendValues[5], 15);
    EXPECT_EQ(viewer->drawing.legendValues[255], 265);
    EXPECT_EQ(viewer->drawing.legendValueSet[200], 1);

    viewer->SetupValuesForLegendColorPallette255RangeAlsoIfActivaChartThematic(1, 1000, 1);
    // Entry 100 sits at the linear position 1 + 100 * 999 / 255, about 392.8, which is then mapped
    // onto the logarithmic ramp from 1 to 1000.
    EXPECT_DOUBLE_EQ(viewer->drawing.legendValues[100], GetValueForLogRamp(1, 1000, 1 + 100 * 999.0 / 255));
    viewer->drawing.drawingActiveChart = 0;
}

} // namespace
