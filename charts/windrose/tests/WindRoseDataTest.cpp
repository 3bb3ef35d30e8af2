// The frequency wind rose's data: the bin settings' names against the bin dialog's order,
// the guards and class bounds, and the classing into sectors and classes with the calm
// share and percentages.
#include "charts/windrose/WindRoseData.h"

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/windrose/tests/oracle/WindRoseCountsR.inc"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "foundation/numeric/UndefinedValue.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

WindSpeedBins NoGroups()
{
    WindSpeedBins b{};
    for (int g = 0; g < kWindSpeedGroups; ++g) WindGroupWidth(b, g) = UNDEFINED_VALUE, WindGroupCount(b, g) = 0;
    WindCalmBound(b) = 1;
    return b;
}

class WindRoseDataTest : public ChartViewerLayersTest {};

}  // namespace

TEST_F(WindRoseDataTest, TheSettingsNamesFollowTheBinDialogsOrder)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Wind", SquaresColumns(4)));
    SetChartTypeByID(viewer, bxWindRoseFrequencyDiagram);
    viewer->chart.picks[0] = 0;
    WindSpeedBins b{};
    WindBinStart(b) = -11, WindBinWidth(b) = 22, WindCalmBound(b) = 0.5;
    for (int g = 0; g < kWindSpeedGroups; ++g) WindGroupWidth(b, g) = 1.5 + g, WindGroupCount(b, g) = 11 + g;
    WindLabelFormat(b) = 1, WindLabelDecimals(b) = 3;
    viewer->KeepTheWindSpeedBins(b);
    viewer->SetWindRoseBinPropertiesFromButtonClick();
    auto* dialog = dynamic_cast<WindRoseBinPropertiesDialog*>(viewer->dialogSlots.windSpeedBins);
    ASSERT_NE(dialog, nullptr);
    double d[9];
    long c[6], format = 0, decimals = 0;
    dialog->GetValuesAfterCancel(&d[0], &d[1], &d[2], &d[3], &c[0], &d[4], &c[1], &d[5], &c[2], &d[6], &c[3], &d[7],
                                 &c[4], &d[8], &c[5], &format, &decimals);
    EXPECT_EQ(d[0], -11);
    EXPECT_EQ(d[1], 22);
    EXPECT_EQ(d[2], 0.5);
    for (int g = 0; g < kWindSpeedGroups; ++g) {
        EXPECT_EQ(d[3 + g], 1.5 + g) << g;
        EXPECT_EQ(c[g], 11 + g) << g;
    }
    EXPECT_EQ(format, 1);
    EXPECT_EQ(decimals, 3);
    viewer->CloseTheViewersDialogs();
}

TEST_F(WindRoseDataTest, GuardsAndClassBounds)
{
    struct Case {
        double start, width, bound, largest;
        double group0Width;
        long group0Count;
        double wantStart, wantWidth;
        std::vector<double> to;   // upper bounds of every class
        long storedCount;
    } cases[] = {
        {-400, 50, 1, 3, 1, 2, -15, 30, {1, 2, 3}, 2},
        {0, 200, 1, 3, 1, 2, 0, 180, {1, 2, 3}, 2},
        {0, 0.5, 1, 3, 1, 2, 0, 1, {1, 2, 3}, 2},
        // No usable group: seven classes to the largest strength, stored as group 0.
        {-15, 30, 1, 8, UNDEFINED_VALUE, 0, -15, 30, {1, 2, 3, 4, 5, 6, 7, 8}, 7},
        // Largest below the calm bound: the calm class shrinks to 0 … 0.
        {-15, 30, 1, 0.7, UNDEFINED_VALUE, 0, -15, 30, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}, 7},
        // 250 classes become 10, and one more class reaches past the largest strength.
        {-15, 30, 1, 20, 1, 250, -15, 30, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20.2}, 10},
        // Largest at the calm bound: no group is kept, the calm class alone.
        {-15, 30, 1, 1, UNDEFINED_VALUE, 0, -15, 30, {1}, 0},
        // A width of 0 is no group: seven classes to the largest strength instead.
        {-15, 30, 2, 9, 0, 5, -15, 30, {2, 3, 4, 5, 6, 7, 8, 9}, 7},
    };
    for (const Case& c : cases) {
        WindSpeedBins b = NoGroups();
        WindBinStart(b) = c.start, WindBinWidth(b) = c.width, WindCalmBound(b) = c.bound;
        WindGroupWidth(b, 0) = c.group0Width, WindGroupCount(b, 0) = c.group0Count;
        WindClasses classes;
        double start = 0, width = 0;
        ASSERT_TRUE(WindClassBounds(b, c.largest, &classes, &start, &width));
        EXPECT_EQ(start, c.wantStart) << c.start;
        EXPECT_EQ(width, c.wantWidth) << c.width;
        EXPECT_EQ(WindBinStart(b), c.wantStart);
        ASSERT_EQ(classes.Count(), static_cast<long>(c.to.size())) << c.largest;
        for (size_t k = 0; k < c.to.size(); ++k) {
            EXPECT_NEAR(classes.to[k], c.to[k], 1e-12) << c.largest << " " << k;
            EXPECT_EQ(classes.from[k], k ? classes.to[k - 1] : 0);
        }
        EXPECT_EQ(WindGroupCount(b, 0), c.storedCount);
    }
    // A second drawing of the same data gives the same classes, and seven rounded widths
    // that fall short of the largest strength add no sliver class.
    WindSpeedBins b = NoGroups();
    WindClasses first, second;
    double s, w;
    ASSERT_TRUE(WindClassBounds(b, 8.4, &first, &s, &w));
    ASSERT_TRUE(WindClassBounds(b, 8.4, &second, &s, &w));
    EXPECT_EQ(first.to, second.to);
    EXPECT_EQ(first.Count(), 8);
    EXPECT_EQ(first.to.back(), 8.4);
}

TEST_F(WindRoseDataTest, DirectionsFallIntoSectorsAndCalmsSpreadOverThem)
{
    // Directions about north are one column (370 counts as 10, -10 as 350).
    {
        WindSpeedBins b = NoGroups();
        WindGroupWidth(b, 0) = 1, WindGroupCount(b, 0) = 3;
        std::vector<double> v{2, 2, 2, 2, 2, 0.5, 2}, d{355, 5, 370, -10, 360, 90, 16};
        WindRoseCounts r;
        ASSERT_TRUE(CountTheWindRose(b, v.data(), d.data(), 7, 30, false, &r));
        EXPECT_EQ(r.columns, 3);
        EXPECT_EQ(r.rows[r.classes.Count()], (std::vector<double>{0, 90, 30}));
        EXPECT_EQ(r.columnOf, (std::vector<long>{0, 0, 0, 0, 0, 1, 2}));
        EXPECT_EQ(r.classOf, (std::vector<long>{1, 1, 1, 1, 1, 0, 1}));
        EXPECT_EQ(r.rows[1][0], 5);
        EXPECT_EQ(d[2], 0);   // rewritten as the sector mid
        EXPECT_EQ(v[0], 1.5); // rewritten as the class mid
    }
    // 12 sectors, 24 observations, 6 of them calm: the calm share is 0.5 everywhere.
    for (bool percent : {false, true}) {
        WindSpeedBins b = NoGroups();
        WindGroupWidth(b, 0) = 2, WindGroupCount(b, 0) = 3;
        std::vector<double> v, d;
        for (int i = 0; i < 24; ++i) {
            v.push_back(i < 6 ? (i == 0 ? -2 : 0.5) : 1.5 + (i % 5));   // negative strengths are calm
            d.push_back(30.0 * (i % 12));
        }
        WindRoseCounts r;
        ASSERT_TRUE(CountTheWindRose(b, v.data(), d.data(), 24, 30, percent, &r));
        EXPECT_EQ(r.columns, 12);
        EXPECT_EQ(r.counted, 24);
        EXPECT_EQ(WindBinStart(b), 6);    // the calm count
        EXPECT_EQ(WindBinWidth(b), 25);   // and its percentage
        for (double x : r.rows[0]) EXPECT_DOUBLE_EQ(x, percent ? 25.0 / 12 : 0.5);
        double sum = 0;
        for (long k = 0; k < r.classes.Count(); ++k) sum += std::accumulate(r.rows[k].begin(), r.rows[k].end(), 0.0);
        EXPECT_NEAR(sum, percent ? 100 : 24, 1e-9);
    }
    // Non-finite observations are not counted.
    WindSpeedBins b = NoGroups();
    std::vector<double> v{2, std::numeric_limits<double>::quiet_NaN(), 3}, d{10, 20, std::numeric_limits<double>::infinity()};
    WindRoseCounts r;
    ASSERT_TRUE(CountTheWindRose(b, v.data(), d.data(), 3, 30, false, &r));
    EXPECT_EQ(r.counted, 1);
    EXPECT_EQ(r.classOf, (std::vector<long>{r.classOf[0], -1, -1}));
}

TEST_F(WindRoseDataTest, ClassesAndSectorsAgreeWithR)
{
    // Seeded observations classed by R's cut and counted by its table
    // (scripts/oracles/grouped_plots.R): calm bound 1, four classes of 2, sectors of 30.
    WindSpeedBins b = NoGroups();
    WindGroupWidth(b, 0) = 2, WindGroupCount(b, 0) = 4;
    std::vector<double> strengths(std::begin(kWindStrengths), std::end(kWindStrengths));
    std::vector<double> directions(std::begin(kWindDirections), std::end(kWindDirections));
    const long n = static_cast<long>(strengths.size());
    WindRoseCounts rose;
    ASSERT_TRUE(CountTheWindRose(b, strengths.data(), directions.data(), n, 30, false, &rose));
    const long G = rose.classes.Count();
    ASSERT_EQ(G, static_cast<long>(kWindClassCount));
    ASSERT_EQ(rose.counted, n);
    std::vector<int> counts(static_cast<size_t>(G) * 12, 0);
    for (long i = 0; i < n; ++i) {
        ASSERT_GE(rose.columnOf[i], 0) << i;
        EXPECT_EQ(rose.classOf[i], kWindClasses[i]) << i << " strength " << kWindStrengths[i];
        const double mid = rose.rows[static_cast<size_t>(G)][static_cast<size_t>(rose.columnOf[i])];
        EXPECT_EQ(mid, kWindSectorMids[i]) << i << " direction " << kWindDirections[i];
        counts[static_cast<size_t>(rose.classOf[i] * 12 + static_cast<long>(mid) / 30)]++;
    }
    for (size_t c = 0; c < counts.size(); ++c) EXPECT_EQ(counts[c], kWindCounts[c]) << c;
    // The class rows as counted; the calms' sum kept in the settings.
    int calms = 0;
    for (int j = 0; j < 12; ++j) calms += kWindCounts[j];
    EXPECT_EQ(WindBinStart(b), calms);
    for (long j = 0; j < rose.columns; ++j) {
        const long mid = static_cast<long>(rose.rows[static_cast<size_t>(G)][static_cast<size_t>(j)]);
        for (long k = 1; k < G; ++k)
            EXPECT_EQ(rose.rows[static_cast<size_t>(k)][static_cast<size_t>(j)], kWindCounts[k * 12 + mid / 30]);
    }
}
