// Boundary-condition histories, source-rock screening data and calibration data: lookups
// with their cursors, growth, the spacing and validity of screening data, and extremes.
#include "basin/data/BoundaryHistories.h"
#include "basin/data/CalibrationData.h"
#include "basin/data/SourceRockData.h"

#include "foundation/numeric/UndefinedValue.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

using ::testing::HasSubstr;

// The fixture adds nothing to its base, so each test builds its own histories and data sets and no
// state passes from one test to the next.
class WellDataTest : public ScratchFolderTest {};

// Works for the three histories because they share the form AddParameters(time, value). The points
// make slopes of +20 and -10 per unit of time, from which the expected values of the lookups
// follow. A failed ASSERT leaves this helper but not the calling test, and ASSERT needs the void
// return.
template <typename History>
void FillThreePoints(History* h)
{
    ASSERT_EQ(h->AddParameters(0, 100), 1);
    ASSERT_EQ(h->AddParameters(10, 300), 1);
    ASSERT_EQ(h->AddParameters(20, 200), 1);
}

TEST_F(WellDataTest, HistoriesInterpolateAndHoldTheirEnds)
{
    int ok = 0;
    WaterDepth water(3, &ok);
    ASSERT_EQ(ok, 1);
    HeatFlux heat(3, &ok);
    SurfaceTemperature surface(3, &ok);
    FillThreePoints(&water);
    FillThreePoints(&heat);
    FillThreePoints(&surface);
    struct Case {
        double t, value;
    };
    // The times jump back and forth on purpose: each lookup starts from the cursor the one before
    // it left, and the answer must not depend on that. Time 12 gives 300 - 2 * 10 = 280, while -1
    // and 25 lie outside and take the end values 100 and 200.
    const Case cases[] = {{-1, 100}, {5, 200}, {15, 250}, {25, 200}, {10, 300}, {0, 100}, {2, 140}, {12, 280}, {18, 220}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(water.GetWaterDepth(c.t), c.value) << c.t;
        EXPECT_DOUBLE_EQ(heat.GetHeatFlux(c.t), c.value) << c.t;
        EXPECT_DOUBLE_EQ(surface.GetSurfaceTemperature(c.t), c.value) << c.t;
    }
    // After a late lookup, rising times restart from the last entry and step down.
    EXPECT_DOUBLE_EQ(water.GetWaterDepth(18), 220);
    // The lookup at 18 left the cursor in the second interval, so time 1 has to bring it back to
    // the first: 100 + 1 * 20 = 120.
    EXPECT_DOUBLE_EQ(water.GetWaterDepth(1), 120);
    // The cursor is the index of the point that starts the interval: 0 for times between 0 and 10,
    // 1 for times between 10 and 20.
    EXPECT_EQ(water.GetCursor(), 0);
    EXPECT_DOUBLE_EQ(water.GetWaterDepth(11), 290);
    EXPECT_EQ(water.GetCursor(), 1);
    // The surface search at the first interval wraps to the last one for a late time.
    EXPECT_DOUBLE_EQ(surface.GetSurfaceTemperature(3), 160);
    EXPECT_EQ(surface.GetCursor(), 0);
    EXPECT_DOUBLE_EQ(surface.GetSurfaceTemperature(17), 230);
    EXPECT_EQ(surface.GetCursor(), 1);
}

TEST_F(WellDataTest, HistoriesGrowByOneAndReportBadIndexes)
{
    int ok = 0;
    WaterDepth water(3, &ok);
    FillThreePoints(&water);
    EXPECT_EQ(water.GetCapacity(), 3);
    // The history was made for three points, so the fourth has to enlarge it, and by exactly one
    // place.
    ASSERT_EQ(water.AddParameters(30, 50), 1);
    EXPECT_EQ(water.GetCapacity(), 4);
    EXPECT_EQ(water.GetNumParDefined(), 4);
    EXPECT_EQ(water.GetTimeNumber(3), 30);
    EXPECT_EQ(water.GetDepthNumber(1), 300);
    // The conversion scales the depths and leaves the times alone: 300 becomes 91.44 while its
    // time stays 10.
    water.FeetToMeters();
    EXPECT_DOUBLE_EQ(water.GetDepthNumber(1), 300 * 0.3048);
    EXPECT_EQ(water.GetTimeNumber(1), 10);
    // With four entries the last index is 3. A bad index gives 0, which could also be a real
    // depth, so the message in the log is what tells the two apart.
    EXPECT_EQ(water.GetDepthNumber(4), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("WaterDepth::GetDepthNumber"));
    EXPECT_EQ(water.GetTimeNumber(-1), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("use the given index "));
    // There is room for one entry but none has been added, so index 0 is already refused: the
    // limit is the number of defined entries, not the capacity.
    HeatFlux heat(1, &ok);
    EXPECT_EQ(heat.GetHFNumber(0), 0);
    // The log text is kept in a string because two checks read the same text.
    std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("HeatFlux::GetHFNumber"));
    EXPECT_THAT(log, HasSubstr("use index"));
    // A capacity of 0 is a valid start for a history.
    SurfaceTemperature surface(0, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(surface.GetSurfTempNumber(2), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("SurfaceTemperature::GetSurfTempNumber"));
}

TEST_F(WellDataTest, EmptyOrUnorderedHistoriesStillAnswer)
{
    int ok = 0;
    WaterDepth water(2, &ok);
    HeatFlux heat(2, &ok);
    SurfaceTemperature surface(2, &ok);
    // Without entries there is no end value to hold, so the lookups give the undefined value
    // instead of 0.
    EXPECT_EQ(water.GetWaterDepth(5), UNDEFINED_VALUE);
    EXPECT_EQ(heat.GetHeatFlux(5), UNDEFINED_VALUE);
    EXPECT_EQ(surface.GetSurfaceTemperature(5), UNDEFINED_VALUE);
    surface.AddParameters(0, 10);
    // A single entry answers for whatever time is asked, even for NaN, which cannot be compared
    // with anything.
    EXPECT_EQ(surface.GetSurfaceTemperature(std::nan("")), 10);   // one entry
    surface.AddParameters(20, 5);
    surface.AddParameters(10, 30);   // out of order
    (void)surface.GetSurfaceTemperature(15);
    // NaN compares false with each entry's time, so no interval can hold it. With several entries
    // the lookup must still end, and it ends with the undefined value.
    EXPECT_EQ(surface.GetSurfaceTemperature(std::nan("")), UNDEFINED_VALUE);
    // The water history gets the same unordered times 0, 20, 10. The two lookups after this check
    // no result; they need only come back instead of searching forever.
    water.AddParameters(0, 10);
    water.AddParameters(20, 5);
    water.AddParameters(10, 30);
    (void)water.GetWaterDepth(std::nan(""));
    (void)water.GetWaterDepth(15);
}

TEST_F(WellDataTest, ScreeningSpacingValidityAndNearestNames)
{
    int ok = 0;
    // Made for two entries, so the third one added below enlarges it to 3, again by one place.
    SourceRockData data("Sr", 2, 0.1, 0.5, 0, 1, 1, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(data.GetGridSpacing(1000, 1030), 0);   // no entry: no spacing
    data.AddParameters(1000, 400, 3, 100, 0.2, "K1", "Ker1", "Pc1");
    EXPECT_EQ(data.GetGridSpacing(1000, 1030), 0);   // one entry
    data.AddParameters(1010, 500, 4, 150, 0.3, "K2", "Ker2", "Pc2");
    data.AddParameters(1030, 300, 2, 200, 0.4, "K3", "Ker3", "Pc3");
    EXPECT_EQ(data.GetCapacity(), 3);
    // The entries lie 10 and 20 apart, and the 10 sets the cell size. The range is then cut into a
    // whole number of cells: 30 / 10 gives 3 cells of 10, and 31 / 10 gives 3 cells stretched to
    // 31 / 3, about 10.33, so that they fill the range exactly.
    EXPECT_DOUBLE_EQ(data.GetGridSpacing(1000, 1030), 10);
    EXPECT_DOUBLE_EQ(data.GetGridSpacing(1000, 1031), 31.0 / 3);
    // The entries must lie within the range asked about, ends included: 1001 leaves out the first
    // entry and 1029 the last.
    EXPECT_EQ(data.CheckData(1000, 1030), 1);
    EXPECT_EQ(data.CheckData(1001, 1030), 0);
    EXPECT_EQ(data.CheckData(1000, 1029), 0);
    // The caller owns these buffers and GetSourceRockLinks writes into them, so they need the full
    // name size.
    char kinetics[kSourceRockNameSize], composition[kSourceRockNameSize], kerogen[kSourceRockNameSize];
    struct Case {
        double depth;
        const char* kinetics;
    };
    // The nearest entry gives the names, and a tie goes to the deeper one: 1005 is 5 from both
    // 1000 and 1010 and gives K2, and 1020 gives K3. Beyond the ends the end entries answer.
    for (const Case& c : {Case{900, "K1"}, Case{1004, "K1"}, Case{1005, "K2"}, Case{1019, "K2"}, Case{1020, "K3"},
                          Case{2000, "K3"}}) {
        data.GetSourceRockLinks(c.depth, kinetics, composition, kerogen);
        EXPECT_STREQ(kinetics, c.kinetics) << c.depth;
    }
    // Mind the order: the names come out as kinetics, composition, kerogen, but AddParameters
    // takes kinetics, kerogen, composition. Swapping two of them would compile without a word.
    data.GetSourceRockLinks(1012, kinetics, composition, kerogen);
    EXPECT_STREQ(composition, "Pc2");
    EXPECT_STREQ(kerogen, "Ker2");
    EXPECT_EQ(data.HaveKerogenPropertiesDefinedLocally(), 1);

    struct Bad {
        double depth, hi, toc, third, maturity;
        const char* why;
    };
    // Each row is added after two good entries at 1000 and 1010 and breaks one rule. All depths
    // lie inside the checked range 900 to 1100, so the range itself cannot be the reason for the
    // refusal. NaN needs its own row because it makes every ordered comparison false and would
    // slip through a test such as "value > limit".
    const Bad bad[] = {{1010, 300, 2, 100, 0.4, "repeated depth"}, {1005, 300, 2, 100, 0.4, "decreasing depth"},
                       {1040, 300, 86, 100, 0.4, "organic carbon of 86"}, {1040, 1201, 2, 100, 0.4, "index"},
                       {1040, 300, 2, -1, 0.4, "third value"}, {1040, 300, 2, 100, 0.995, "maturity"},
                       {1040, std::nan(""), 2, 100, 0.4, "not a number"}};
    for (const Bad& b : bad) {
        // The fifth argument is 1, as for the set "Own" in the next test, whose maturities come
        // from its entries.
        SourceRockData d("Bad", 3, 0.1, 0.5, 1, 0, 0, &ok);
        d.AddParameters(1000, 400, 3, 100, 0.2, "", "", "");
        d.AddParameters(1010, 400, 3, 100, 0.2, "", "", "");
        d.AddParameters(b.depth, b.hi, b.toc, b.third, b.maturity, "", "", "");
        EXPECT_EQ(d.CheckData(900, 1100), 0) << b.why;
    }
    // Repeated depths make no spacing at all, rather than an infinite one.
    SourceRockData repeated("Rep", 2, 0, 0, 0, 0, 0, &ok);
    // Null is accepted for the names as well as an empty string.
    repeated.AddParameters(1000, 1, 1, 1, 0, nullptr, nullptr, nullptr);
    repeated.AddParameters(1000, 1, 1, 1, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(repeated.GetGridSpacing(900, 1100), 0);
}

TEST_F(WellDataTest, ScreeningValuesAlongTheEntries)
{
    int ok = 0;
    SourceRockData data("Values", 4, 0.1, 0.5, 0, 1, 0, &ok);
    const double depths[] = {1000, 1040, 1070, 1100};
    const double his[] = {400, 600, 500, 300};
    // The second and third values are fixed fractions of the first, so one interpolation of the
    // first gives the expected results of all three.
    for (int i = 0; i < 4; i++) data.AddParameters(depths[i], his[i], his[i] / 100, his[i] / 2, 0.2, "", "", "");
    double hi, toc, third, maturity;
    data.GetValuesAtPosition(1050, &hi, &toc, &third, &maturity);
    // 1050 lies 10 into the segment from 1040 to 1070, where the value falls from 600 to 500: 600
    // - 100 * 10 / 30 = 566.67.
    EXPECT_NEAR(hi, 600 - 100.0 / 3, 1e-9);
    EXPECT_NEAR(toc, 6 - 1.0 / 3, 1e-9);
    EXPECT_NEAR(third, 300 - 50.0 / 3, 1e-9);
    // The entries carry a maturity of 0.2, but this set takes it from its limits: 0.1 + 0.4 * 50 /
    // 100 = 0.3.
    EXPECT_NEAR(maturity, 0.3, 1e-12);   // the limits 0.1 and 0.5 at the first and last depth
    // The maturity line runs on past the last depth and is not held at the limit 0.5: 0.1 + 0.4 *
    // 125 / 100 = 0.6.
    EXPECT_NEAR(data.GetMaturityReferenceValue(1125), 0.6, 1e-12);
    data.GetValuesAtPosition(900, &hi, &toc, &third, &maturity);   // the first segment extrapolates
    // The first segment rises by 5 per unit of depth, so 100 above it the value is 400 - 500 =
    // -100. Extrapolated values are not held at 0, unlike the boundary histories, which keep their
    // end values.
    EXPECT_NEAR(hi, 400 - 100 * 200.0 / 40, 1e-9);
    EXPECT_EQ(data.GetCursor(), 0);
    data.GetValuesAtPosition(1150, &hi, &toc, &third, &maturity);
    EXPECT_NEAR(hi, 300 - 50 * 200.0 / 30, 1e-9);
    // Four entries make segments 0 to 2, and a depth below the last entry stays in segment 2.
    EXPECT_EQ(data.GetCursor(), 2);

    // Splines pass through the entries and bend between them; lines stay for the third value.
    ASSERT_EQ(data.InitializeSplineForData(), 1);
    data.GetValuesAtPosition(1070, &hi, &toc, &third, &maturity);
    EXPECT_NEAR(hi, 500, 1e-9);
    data.GetValuesAtPosition(1050, &hi, &toc, &third, &maturity);
    // The line gives 566.67 here, so a difference above 1 shows that the spline is really in use.
    EXPECT_GT(std::fabs(hi - (600 - 100.0 / 3)), 1);
    EXPECT_NEAR(third, 300 - 50.0 / 3, 1e-9);
    data.FeetToMeters();   // splines follow the converted depths
    data.GetValuesAtPosition(1070 * 0.3048, &hi, &toc, &third, &maturity);
    EXPECT_NEAR(hi, 500, 1e-9);
    // The amount is in the unit the depths have by now. The entry at 1040 feet is at 316.992
    // metres after the conversion and at 216.992 after the subtraction, where it must still give
    // 600.
    data.SubtractAmountFromPosition(100);
    data.GetValuesAtPosition(1040 * 0.3048 - 100, &hi, &toc, &third, &maturity);
    EXPECT_NEAR(hi, 600, 1e-9);

    // Per-depth maturity follows the entries.
    SourceRockData own("Own", 2, 0, 0, 1, 0, 0, &ok);
    own.AddParameters(1000, 1, 1, 1, 0.2, "", "", "");
    own.AddParameters(1100, 1, 1, 1, 0.4, "", "", "");
    EXPECT_NEAR(own.GetMaturityReferenceValue(1050), 0.3, 1e-12);
    // One entry answers itself; none the undefined value.
    SourceRockData one("One", 1, 0.25, 0.5, 0, 0, 0, &ok);
    one.GetValuesAtPosition(5, &hi, &toc, &third, &maturity);
    EXPECT_EQ(hi, UNDEFINED_VALUE);
    one.AddParameters(1000, 450, 5, 9, 0, "", "", "");
    one.GetValuesAtPosition(5, &hi, &toc, &third, &maturity);
    EXPECT_EQ(hi, 450);
    // With one entry there is no depth range to spread the limits over, so the first limit 0.25 is
    // the answer, not the entry's own 0.
    EXPECT_EQ(maturity, 0.25);
}

TEST_F(WellDataTest, ScreeningDataBaseHoldsTenSets)
{
    SourceRockDataBase base;
    int ok = 0;
    for (int i = 0; i < 10; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "S%d", i);
        // The accepted sets are left to the data base and not deleted here. The eleventh is a
        // local variable, which fits only because a refused set stays with the caller.
        auto* set = new SourceRockData(name, 1, 0, 0, 0, 0, 0, &ok);
        set->AddParameters(1000 + i, 1, 1, 1, 0, "", "", "");
        ASSERT_EQ(base.AddDataSet(set), 1);
    }
    SourceRockData eleventh("S10", 1, 0, 0, 0, 0, 0, &ok);
    EXPECT_EQ(base.AddDataSet(&eleventh), 0);
    EXPECT_EQ(base.Howmany(), 10);
    EXPECT_STREQ(base.GetName(3), "S3");
    EXPECT_EQ(base.GetName(10), nullptr);
    // Names are found without regard to case: "s9" finds the set S9. S10 is absent because it was
    // refused above.
    EXPECT_NE(base.GetDataSet("s9"), nullptr);
    EXPECT_EQ(base.GetDataSet("S10"), nullptr);
    base.FeetToMeters();
    base.SubtractFromPosition(100);
    double hi = 0;
    // Null may be passed for the results that are not wanted. Each set has one entry, so its value
    // comes back whatever the converted depth is.
    base.GetDataSet("S2")->GetValuesAtPosition(0, &hi, nullptr, nullptr, nullptr);
    EXPECT_EQ(hi, 1);
    EXPECT_EQ(base.DumpTheDataToDefaultUnit(), 10);
}

TEST_F(WellDataTest, CalibrationPairsGrowByTenAndGiveTheirExtremes)
{
    int ok = 0;
    TemperatureDataBase temperatures(2, &ok);
    ASSERT_EQ(ok, 1);
    double minDepth = -1, minValue = -1, maxDepth = -1, maxValue = -1;
    // An empty data base returns 0 and leaves the caller's variables alone, which is why they
    // start at -1.
    EXPECT_EQ(temperatures.GetMaxMin(&minDepth, &minValue, &maxDepth, &maxValue), 0);
    EXPECT_EQ(minDepth, -1);
    temperatures.AddDepthTemperature(1000, 40);
    temperatures.AddDepthTemperature(2000, 35);
    temperatures.AddDepthTemperature(1500, 70);
    // The third pair did not fit the 2 places, and growth adds ten: 2 + 10 = 12.
    EXPECT_EQ(temperatures.GetCapacity(), 12);
    EXPECT_EQ(temperatures.NumberOfData(), 3);
    ASSERT_EQ(temperatures.GetMaxMin(&minDepth, &minValue, &maxDepth, &maxValue), 1);
    // The extremes of depth and value are found separately and need not belong to one pair: the
    // lowest value 35 was measured at the greatest depth, 2000.
    EXPECT_EQ(minDepth, 1000);
    EXPECT_EQ(minValue, 35);
    EXPECT_EQ(maxDepth, 2000);
    EXPECT_EQ(maxValue, 70);
    double depth = 0, value = 0;
    EXPECT_EQ(temperatures.GetDepthTemperature(3, &depth, &value), 0);
    temperatures.FeetToMeters();
    temperatures.SubtractFromPosition(10);
    ASSERT_EQ(temperatures.GetDepthTemperature(2, &depth, &value), 1);
    // The pairs keep the order they were added in, so index 2 is the one at 1500. Converting first
    // and subtracting then gives 447.2; the other order would give 454.152. The temperature itself
    // is not converted.
    EXPECT_DOUBLE_EQ(depth, 1500 * 0.3048 - 10);
    EXPECT_EQ(value, 70);

    VitriniteReflectanceDataBase reflectance(0, &ok);
    EXPECT_EQ(reflectance.AddDepthVitriniteReflectance(1200, 0.7), 1);
    // Growth adds a fixed ten places, so it also works from a capacity of 0, where doubling would
    // stay at 0.
    EXPECT_EQ(reflectance.GetCapacity(), 10);
    ASSERT_EQ(reflectance.GetDepthVitriniteReflectance(0, &depth, &value), 1);
    EXPECT_EQ(value, 0.7);
}

} // namespace
