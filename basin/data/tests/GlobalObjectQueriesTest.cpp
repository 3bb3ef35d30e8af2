// Queries on the global basin data: the nearest-six rule (at a position, eight candidates,
// ties), interpolated lithology values and colours, the built lithology, kinetics, kerogen
// and composition databases, the merged histories, and the palette with its image
// allocation and its strip drawn on a port.
#include "basin/data/GlobalObjectDataBase.h"

#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "basin/data/tests/oracle/BasinIdw.inc"
#include "basin/testing/GlobalProjectFixture.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/color/RGBColMod.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "tests/support/ScratchFolderTest.h"

#include <gd.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

class GlobalObjectQueriesTest : public ScratchFolderTest {
protected:
    std::unique_ptr<GlobalObjectDataBase> ReadText(const std::string& text)
    {
        int code = 1;
        auto db = basin_testing::ReadGlobalProjectText(PathOf("global.txt"), text, &code);
        EXPECT_EQ(code, 0) << TakeLog();
        return db;
    }
    std::unique_ptr<GlobalObjectDataBase> Fixture()
    {
        int code = 1;
        auto db = basin_testing::ReadGlobalProjectFixture(&code);
        EXPECT_EQ(code, 0) << TakeLog();
        return db;
    }
    // Inverse-distance weighting of power 1.
    static double Idw(const std::vector<double>& d, const std::vector<double>& v)
    {
        double num = 0, den = 0;
        for (size_t i = 0; i < d.size(); i++) {
            num += v[i] / d[i];
            den += 1 / d[i];
        }
        return num / den;
    }
    // Positioned databases holding Sand with the porosity at (x, 0).
    static std::string SandAt(const std::vector<std::pair<double, double>>& xAndPorosity)
    {
        std::string text;
        int i = 0;
        for (auto [x, porosity] : xAndPorosity)
            text += "Lithologies: D" + std::to_string(i++) + " " + std::to_string(x) + " 0 { Sand { SurfacePorosity: " +
                    std::to_string(porosity) + " } }\n";
        return text + "<EOF>";
    }
};

TEST_F(GlobalObjectQueriesTest, AnEmptyDataBaseBuildsNothing)
{
    auto db = ReadText("<EOF>");
    EXPECT_EQ(db->BuildLithoDataBaseAt("L", 0, 0), nullptr);
    EXPECT_EQ(db->BuildKineticsDataBaseAt("K", 0, 0), nullptr);
    EXPECT_EQ(db->BuildKerogenPropertyDataBaseAt("K", 0, 0), nullptr);
    EXPECT_EQ(db->BuildPetroleumsCompositionDataBaseAt("K", 0, 0), nullptr);
    EXPECT_EQ(db->GetTimedependentWaterDepthAt(0, 0, 1), nullptr);
    EXPECT_EQ(db->GetTimedependentHeatFluxAt(0, 0, 1), nullptr);
    EXPECT_EQ(db->GetTimedependentSurfaceTempAt(0, 0, 1), nullptr);
    EXPECT_EQ(db->GetLithDataBaseParameterAt("Sand", 0, 0, LithSurfacePorosity), UNDEFINED_VALUE);
    RGBColMod colour(1, 2, 3);
    EXPECT_EQ(db->GetLithDataBaseColorAt("Sand", 0, 0, &colour), 0);
    long r, g, b;
    colour.GetColorData(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
    // Kerogen objects without sets build nothing either.
    db = ReadText("KerogenObjects: K 0 0 { }\n<EOF>");
    EXPECT_EQ(db->BuildKineticsDataBaseAt("K", 0, 0), nullptr);
    EXPECT_EQ(db->BuildPetroleumsCompositionDataBaseAt("K", 0, 0), nullptr);
}

TEST_F(GlobalObjectQueriesTest, LithologyValuesAreWeightedByInverseDistance)
{
    auto db = Fixture();
    // Exactly at a position: that database's values unchanged.
    EXPECT_EQ(db->GetLithDataBaseParameterAt("Sand", 0, 0, LithSurfacePorosity), 0.41);
    EXPECT_EQ(db->GetLithDataBaseParameterAt("sand", 1000, 0, LithGrainDensity), 2.64);
    EXPECT_EQ(db->GetLithDataBaseParameterAt("Sand", 1e-13, 0, LithSurfacePorosity), 0.41);
    // Between: 500 from West and East, √(500² + 1000²) from North.
    const double far = std::hypot(500.0, 1000.0);
    EXPECT_NEAR(db->GetLithDataBaseParameterAt("Sand", 500, 0, LithSurfacePorosity),
                Idw({500, 500, far}, {0.41, 0.45, 0.38}), 1e-15);
    EXPECT_EQ(db->GetLithDataBaseParameterAt("Dolomite", 500, 0, LithSurfacePorosity), UNDEFINED_VALUE);

    // Colours channel by channel, truncated: Yellow at West, Red at East.
    RGBColMod colour(0, 0, 0);
    ASSERT_EQ(db->GetLithDataBaseColorAt("Sand", 0, 0, &colour), 1);
    long r, g, b;
    colour.GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 65000);
    EXPECT_EQ(g, 65000);
    EXPECT_EQ(b, 0);
    ASSERT_EQ(db->GetLithDataBaseColorAt("Sand", 500, 0, &colour), 1);
    colour.GetColorData(&r, &g, &b);
    EXPECT_EQ(g, (long)Idw({500, 500, far}, {65000, 0, 65000}));
    EXPECT_NEAR(r, 65000, 1);   // truncated: the weighted mean of three 65000s may fall just below
    // Far beyond any number's reach the weights are no numbers: the channels become 0.
    ASSERT_EQ(db->GetLithDataBaseColorAt("Sand", 1e300, -1e300, &colour), 1);
    colour.GetColorData(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
}

// Eight candidates: only the six nearest count; a later one at exactly the largest kept
// distance does not replace it; a nearer one replaces the first of equal largest.
TEST_F(GlobalObjectQueriesTest, OnlyTheSixNearestCount)
{
    // Distances 1 to 6, then 6 again and 10: the first six stand.
    auto db = ReadText(SandAt({{1, 0.1}, {2, 0.2}, {3, 0.3}, {4, 0.4}, {5, 0.5}, {6, 0.6}, {-6, 0.9}, {10, 0.95}}));
    EXPECT_NEAR(db->GetLithDataBaseParameterAt("Sand", 0, 0, LithSurfacePorosity),
                Idw({1, 2, 3, 4, 5, 6}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}), 1e-15);
    // Two kept at 6 (0.6 first, then 0.7): a candidate at 5.5 replaces the first of them.
    db = ReadText(SandAt({{1, 0.1}, {2, 0.2}, {6, 0.6}, {-6, 0.7}, {3, 0.3}, {4, 0.4}, {5.5, 0.55}}));
    EXPECT_NEAR(db->GetLithDataBaseParameterAt("Sand", 0, 0, LithSurfacePorosity),
                Idw({1, 2, 5.5, 6, 3, 4}, {0.1, 0.2, 0.55, 0.7, 0.3, 0.4}), 1e-15);
    // Databases that lack the lithology do not count; nor do they take a place.
    db = ReadText("Lithologies: Empty 0.1 0 { Shale { } }\n" + SandAt({{2, 0.2}, {4, 0.4}}));
    EXPECT_NEAR(db->GetLithDataBaseParameterAt("Sand", 0, 0, LithSurfacePorosity), Idw({2, 4}, {0.2, 0.4}), 1e-15);
}

// 40 positioned databases and 200 queries against gstat's inverse-distance weighting of the
// six nearest (scripts/oracles/basin_idw.R).
TEST_F(GlobalObjectQueriesTest, NearestSixAgreesWithGstat)
{
    std::string text;
    const int sites = (int)std::size(kIdwSites) / 3;
    for (int i = 0; i < sites; i++) {
        char block[200];
        std::snprintf(block, sizeof block, "Lithologies: S%d %.17g %.17g { Sand { SurfacePorosity: %.17g } }\n", i,
                      kIdwSites[3 * i], kIdwSites[3 * i + 1], kIdwSites[3 * i + 2]);
        text += block;
    }
    auto db = ReadText(text + "<EOF>");
    ASSERT_EQ(db->GetNumberOfPositionedLithologyDataBases(), 40);
    for (size_t q = 0; q < std::size(kIdwQueries); q += 3) {
        const double expected = kIdwQueries[q + 2];
        EXPECT_NEAR(db->GetLithDataBaseParameterAt("Sand", kIdwQueries[q], kIdwQueries[q + 1], LithSurfacePorosity),
                    expected, 1e-12 * std::fabs(expected))
            << q / 3;
    }
}

TEST_F(GlobalObjectQueriesTest, ALithologyDataBaseIsBuiltForAPosition)
{
    auto db = Fixture();
    std::unique_ptr<LithEndMemberDataBase> built(db->BuildLithoDataBaseAt("Here", 250, 250));
    ASSERT_TRUE(built);
    char name[128];
    double x = 0, y = 0;
    built->GetNameAndPosition(name, &x, &y);
    EXPECT_STREQ(name, "Here");
    EXPECT_EQ(x, 250);
    ASSERT_EQ(built->GetNumberOfLithologies(), 3);
    const char* order[] = {"Sand", "Shale", "Limestone"};
    int i = 0;
    for (LithEndMember* m = built->GetFirstLithology(); m; m = m->GetNextLithology()) EXPECT_STREQ(m->Name(), order[i++]);
    for (const char* lithology : order)
        for (int code = 0; code < kLithMnemonicsCount; code++)
            EXPECT_EQ(built->GetDataBaseParameters(lithology, code),
                      db->GetLithDataBaseParameterAt(lithology, 250, 250, code))
                << lithology << " " << code;
    RGBColMod expected(0, 0, 0), got(0, 0, 0);
    db->GetLithDataBaseColorAt("Limestone", 250, 250, &expected);
    built->GetDataBaseColor("Limestone", &got);
    long r1, g1, b1, r2, g2, b2;
    expected.GetColorData(&r1, &g1, &b1);
    got.GetColorData(&r2, &g2, &b2);
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(b1, b2);
    // At West's own position, West's values.
    built.reset(db->BuildLithoDataBaseAt("West", 0, 0));
    EXPECT_EQ(built->GetDataBaseParameters("Shale", LithInitialHydrogenIndex), 450);
}

TEST_F(GlobalObjectQueriesTest, BuildsAtManyPositionsFollowTheDataBasesAsTheyGrow)
{
    // Every property of every lithology built at a position is the one the per-value lookup
    // gives there, at positions all over the area, also after a positioned database gained a
    // lithology between two builds (the new one joins with its own values).
    auto db = Fixture();
    auto compare = [&](double x, double y) {
        std::unique_ptr<LithEndMemberDataBase> built(db->BuildLithoDataBaseAt("Here", x, y));
        if (!built) return -1;
        for (LithEndMember* m = built->GetFirstLithology(); m; m = m->GetNextLithology())
            for (int code = 0; code < kLithMnemonicsCount; code++)
                if (m->GetEMParameter(code) != db->GetLithDataBaseParameterAt(m->Name(), x, y, code)) {
                    ADD_FAILURE() << m->Name() << " " << code << " at " << x << ", " << y;
                    return -2;
                }
        return built->GetNumberOfLithologies();
    };
    for (int i = 0; i < 40; i++) ASSERT_EQ(compare(i * 37 % 500, i * 53 % 500), 3);
    RGBColMod grey(30000, 30000, 30000);
    ASSERT_EQ(db->GetPositionedLithologyDataBase(0)->CreateNewLithology("Marl", 2, 0.001, 2650, 0.5, 0.4, 0, 0.8,
                                                                        1e20, 1e20, 1e-11, 1e-5, 2, 8, 1, 0, 0,
                                                                        &grey, 1, 1, 1, 1, 4000),
              1);
    for (int i = 0; i < 10; i++) ASSERT_EQ(compare(i * 41 % 500, i * 29 % 500), 4);
}

TEST_F(GlobalObjectQueriesTest, KerogenSetsAreMixedByTheirWeights)
{
    auto db = Fixture();
    // Halfway between the two kerogen objects: weights ½ and ½.
    std::unique_ptr<KineticsDataBase> kinetics(db->BuildKineticsDataBaseAt("K", 500, 0));
    ASSERT_TRUE(kinetics);
    ASSERT_EQ(kinetics->GetNumberOfKinetics(), 2);
    EXPECT_STREQ(kinetics->GetDataSetNumber(0)->Name(), "Default");
    EXPECT_STREQ(kinetics->GetDataSetNumber(1)->Name(), "BurnhamAndBraun");
    Kinetics* mixed = kinetics->GetDataSet("Default");
    ASSERT_EQ(mixed->GetNumParDefined(), 4);   // equal energies merge
    const double fractions[] = {0.15, 0.3, 0.35, 0.2}, energies[] = {49000, 51000, 53000, 55000};
    for (int k = 0; k < 4; k++) {
        double f = 0, e = 0, a = 0;
        mixed->GetKineticParameterNo(k, &f, &e, &a);
        EXPECT_NEAR(f, fractions[k], 1e-15) << k;
        EXPECT_EQ(e, energies[k]);
        EXPECT_EQ(a, 1e14);
    }
    // At an object's position it alone counts.
    kinetics.reset(db->BuildKineticsDataBaseAt("K", 1000, 0));
    double f = 0;
    kinetics->GetDataSet("Default")->GetKineticParameterNo(0, &f, nullptr, nullptr);
    EXPECT_NEAR(f, 0.2, 1e-15);

    std::unique_ptr<KerogenPropertyDataBase> kerogens(db->BuildKerogenPropertyDataBaseAt("K", 500, 0));
    ASSERT_TRUE(kerogens);
    KerogenProperty* table = kerogens->GetDataSet("TypeII");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetNumParDefined(), kMixedTrRows);
    double density = 0, bulk1, bulk2, shear1, shear2, carbon = 0, energy, factor;
    table->GetValuesAtTr(0, &density, &bulk1, &bulk2, &shear1, &shear2, &carbon, &energy, &factor);
    EXPECT_NEAR(density, 0.5 * (1.25 + 1.20), 1e-12);
    EXPECT_NEAR(carbon, 0.5 * (0.80 + 0.78), 1e-12);
    table->GetValuesAtTr(1, &density, &bulk1, &bulk2, &shear1, &shear2, &carbon, &energy, &factor);
    EXPECT_NEAR(density, 0.5 * (1.40 + 1.38), 1e-12);

    std::unique_ptr<PetroleumsCompositionDataBase> compositions(db->BuildPetroleumsCompositionDataBaseAt("K", 500, 0));
    ASSERT_TRUE(compositions);
    PetroleumsComposition* composition = compositions->GetDataSet("TypeIIComp");
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->GetNumVariables(), 4);
    EXPECT_EQ(composition->GetRowCount(), kMixedTrRows);
    double c1 = 0;
    composition->GetValuesAtTr(0.5, 1, &c1);
    EXPECT_NEAR(c1, 0.25, 1e-12);
}

TEST_F(GlobalObjectQueriesTest, KerogenBuildsSkipFailedObjectsAndEmptyTables)
{
    // A composition table of no variables cannot be mixed.
    auto db = ReadText("KerogenObjects: K 0 0 { PetroleumCompositionTable: P 0 0 { } }\n<EOF>");
    EXPECT_EQ(db->BuildPetroleumsCompositionDataBaseAt("P", 0, 0), nullptr);
    // An object left without databases by a failed block does not count.
    int code = 0;
    db = basin_testing::ReadGlobalProjectText(PathOf("g.txt"),
                                              "KerogenObjects: Good 10 0 { KineticParameters: A 1 { 1 50 1e14 } }\n"
                                              "KerogenObjects: Bad 0 0 { KineticParameters: A 1 { 1 60 1e14 x }\n"
                                              "<EOF>",
                                              &code);
    EXPECT_EQ(code, -26);
    ASSERT_EQ(db->GetNumberOfKerogenObjects(), 2);
    std::unique_ptr<KineticsDataBase> kinetics(db->BuildKineticsDataBaseAt("K", 0, 0));
    ASSERT_TRUE(kinetics);
    double e = 0;
    kinetics->GetDataSet("A")->GetKineticParameterNo(0, nullptr, &e, nullptr);
    EXPECT_EQ(e, 50000);
    // Names that differ only in case are one set, mixed from both objects, named as first met.
    db = ReadText("KerogenObjects: K1 0 0 { KineticParameters: Mix 1 { 1 50 1e14 } }\n"
                  "KerogenObjects: K2 10 0 { KineticParameters: MIX 1 { 1 50 1e14 } }\n<EOF>");
    kinetics.reset(db->BuildKineticsDataBaseAt("K", 5, 0));
    ASSERT_EQ(kinetics->GetNumberOfKinetics(), 1);
    EXPECT_STREQ(kinetics->GetDataSetNumber(0)->Name(), "Mix");
    double f = 0;
    kinetics->GetDataSetNumber(0)->GetKineticParameterNo(0, &f, &e, nullptr);
    EXPECT_NEAR(f, 1, 1e-15);
    EXPECT_EQ(kinetics->GetDataSetNumber(0)->GetNumParDefined(), 1);
}

TEST_F(GlobalObjectQueriesTest, HistoriesMergeTheirTimesWithinTheTolerance)
{
    const std::string two = "TimeDependentObjects: A 0 0 { HeatFlowHistory 3 { 0 60 10 70 20 80 } }\n"
                            "TimeDependentObjects: B 100 0 { HeatFlowHistory 3 { 5 40 19.5 50 30 60 } }\n";
    auto db = ReadText(two + "<EOF>");
    struct Case {
        double tolerance;
        std::vector<double> times;
    };
    const Case cases[] = {{1, {0, 5, 10, 20, 30}}, {0, {0, 5, 10, 19.5, 20, 30}}};
    for (const Case& c : cases) {
        std::unique_ptr<HeatFlux> merged(db->GetTimedependentHeatFluxAt(0, 0, c.tolerance));
        ASSERT_TRUE(merged);
        ASSERT_EQ(merged->GetNumParDefined(), (int)c.times.size());
        for (size_t i = 0; i < c.times.size(); i++) {
            EXPECT_EQ(merged->GetTimeNumber((int)i), c.times[i]);
            // At A's position A's history alone.
            EXPECT_EQ(merged->GetHFNumber((int)i), db->GetTimeDependentObject(0)->GetHeatFlux()->GetHeatFlux(c.times[i]));
        }
    }
    // Exact repeats drop with tolerance 0.
    db = ReadText(two + "TimeDependentObjects: C 0 100 { HeatFlowHistory 2 { 10 1 30 2 } }\n<EOF>");
    std::unique_ptr<HeatFlux> merged(db->GetTimedependentHeatFluxAt(50, 50, 0));
    EXPECT_EQ(merged->GetNumParDefined(), 6);
    // Halfway between A and B at time 0: A gives 60, B gives 40 (its first value).
    merged.reset(db->GetTimedependentHeatFluxAt(50, 0, 1));
    const double dc = std::hypot(50.0, 100.0);
    EXPECT_NEAR(merged->GetHFNumber(0), Idw({50, 50, dc}, {60, 40, 1}), 1e-12);

    // Objects without the history neither count nor start the merge.
    db = ReadText("TimeDependentObjects: None 0 0 { WaterDepthHistory 1 { 0 5 } }\n"
                  "TimeDependentObjects: Empty 1 0 { HeatFlowHistory 0 { } }\n"
                  "TimeDependentObjects: Some 50 0 { HeatFlowHistory 2 { 0 60 10 80 } }\n<EOF>");
    merged.reset(db->GetTimedependentHeatFluxAt(0, 0, 0));
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->GetNumParDefined(), 2);
    EXPECT_EQ(merged->GetHFNumber(1), 80);
    std::unique_ptr<SurfaceTemperature> none(db->GetTimedependentSurfaceTempAt(0, 0, 0));
    ASSERT_TRUE(none);   // no object has one: an empty history
    EXPECT_EQ(none->GetNumParDefined(), 0);
}

TEST_F(GlobalObjectQueriesTest, ManyHistoriesMergeAsTheRuleReads)
{
    // Thirty histories of ascending times (some repeated, some within the tolerance of one
    // another), the first one out of order in a second run: the merged times are those the
    // rule's walk gives, and every history's value at any time, asked in any order, is the
    // one the stepping walk gives.
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    std::vector<std::vector<double>> all;
    for (int o = 0; o < 30; o++) {
        std::vector<double> times;
        double t = (next() % 40) * 0.25;
        const int n = 2 + static_cast<int>(next() % 12);
        for (int i = 0; i < n; i++) {
            times.push_back(t);
            t += (next() % 4) * 0.5;   // steps of 0 repeat a time
        }
        if (o == 0) std::reverse(times.begin(), times.end());
        all.push_back(times);
    }
    auto write = [&](bool firstDescending) {
        std::string out;
        for (size_t o = 0; o < all.size(); o++) {
            std::vector<double> times = all[o];
            if (o == 0 && !firstDescending) std::sort(times.begin(), times.end());
            out += "TimeDependentObjects: H" + std::to_string(o) + " " + std::to_string(o * 37 % 100) + " " +
                   std::to_string(o * 11 % 100) + " { HeatFlowHistory " + std::to_string(times.size()) + " {";
            for (size_t i = 0; i < times.size(); i++)
                out += " " + std::to_string(times[i]) + " " + std::to_string(50 + (i * 7 + o) % 23);
            out += " } }\n";
        }
        return out + "<EOF>";
    };
    for (bool firstDescending : {false, true}) {
        SCOPED_TRACE(firstDescending);
        auto db = ReadText(write(firstDescending));
        for (double tolerance : {0.0, 0.3, 1.0}) {
            std::vector<double> expected;
            for (int o = 0; o < db->GetNumberOfTimeDependentObjects(); o++) {
                HeatFlux* h = db->GetTimeDependentObject(o)->GetHeatFlux();
                for (int i = 0; i < h->GetNumParDefined(); i++) {
                    const double t = h->GetTimeNumber(i);
                    if (o == 0) {
                        expected.push_back(t);
                        continue;
                    }
                    size_t at = 0;
                    while (at < expected.size() && expected[at] < t) at++;
                    if (at < expected.size() && !(expected[at] - tolerance > t)) continue;
                    expected.insert(expected.begin() + static_cast<long>(at), t);
                }
            }
            std::unique_ptr<HeatFlux> merged(db->GetTimedependentHeatFluxAt(40, 60, tolerance));
            ASSERT_TRUE(merged);
            ASSERT_EQ(merged->GetNumParDefined(), static_cast<int>(expected.size())) << tolerance;
            for (size_t i = 0; i < expected.size(); i++) EXPECT_EQ(merged->GetTimeNumber(static_cast<int>(i)), expected[i]);
        }
        // The stepping walk, transcribed, against each history at times in a scrambled order.
        for (int o = 0; o < db->GetNumberOfTimeDependentObjects(); o++) {
            HeatFlux* h = db->GetTimeDependentObject(o)->GetHeatFlux();
            const int n = h->GetNumParDefined();
            int cursor = h->GetCursor();
            for (int q = 0; q < 60; q++) {
                const double t = (next() % 200) * 0.0625 - 1;
                double want;
                if (t <= h->GetTimeNumber(0)) {
                    want = h->GetHFNumber(0);
                } else if (t >= h->GetTimeNumber(n - 1)) {
                    want = h->GetHFNumber(n - 1);
                } else {
                    int j = cursor;
                    if (t > h->GetTimeNumber(j)) j = n - 1;
                    while (j > 0 && t < h->GetTimeNumber(j)) j--;
                    if (j > n - 2) j = n - 2;
                    cursor = j;
                    want = YofX(h->GetTimeNumber(j), h->GetHFNumber(j), h->GetTimeNumber(j + 1), h->GetHFNumber(j + 1), t);
                }
                const double got = h->GetHeatFlux(t);
                ASSERT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << o << " at " << t;
                ASSERT_EQ(h->GetCursor(), cursor) << o << " at " << t;
            }
        }
    }
}

TEST_F(GlobalObjectQueriesTest, TheFixtureHistoriesAtAPosition)
{
    auto db = Fixture();
    std::unique_ptr<WaterDepth> water(db->GetTimedependentWaterDepthAt(0, 0, 0.5));
    ASSERT_TRUE(water);
    // West 0, 10, 20; East adds nothing; North adds 30.
    ASSERT_EQ(water->GetNumParDefined(), 4);
    EXPECT_EQ(water->GetTimeNumber(3), 30);
    EXPECT_EQ(water->GetDepthNumber(1), 300);
    std::unique_ptr<SurfaceTemperature> surface(db->GetTimedependentSurfaceTempAt(1000, 0, 0.5));
    ASSERT_EQ(surface->GetNumParDefined(), 3);
    EXPECT_EQ(surface->GetSurfTempNumber(1), 15);   // East's at 50
}

TEST_F(GlobalObjectQueriesTest, ThePaletteHoldsTheNamedColoursThenARamp)
{
    auto named = [](int n) {
        std::string text;
        for (int i = 0; i < n; i++)
            text += "RGBColorCode0_255: C" + std::to_string(i) + " " + std::to_string(i % 256) + " 10 20\n";
        return text + "<EOF>";
    };
    int red = 0, green = 0, blue = 0;
    // No named colour: a ramp from red through the hues to magenta.
    auto db = ReadText(named(0));
    EXPECT_EQ(db->GetNumberOfColorsInPallette(), 0);
    ASSERT_EQ(db->InitializeApplicationForColor(), 1);
    EXPECT_EQ(db->GetNumberOfColorsInPallette(), 254);
    ASSERT_EQ(db->GetPalletteRGBNum(0, &red, &green, &blue), 1);
    EXPECT_EQ(red, 255);
    EXPECT_EQ(green, 0);
    EXPECT_EQ(blue, 0);
    ASSERT_EQ(db->GetPalletteRGBNum(253, &red, &green, &blue), 1);
    EXPECT_NEAR(red, 255, 1);
    EXPECT_EQ(green, 0);
    EXPECT_EQ(blue, 255);
    EXPECT_EQ(db->GetPalletteRGBNum(254, &red, &green, &blue), 0);
    EXPECT_EQ(db->GetPalletteRGBNum(-1, &red, &green, &blue), 0);

    // 254 named colours: all of them, no ramp.
    db = ReadText(named(254));
    ASSERT_EQ(db->InitializeApplicationForColor(), 1);
    // A channel c goes in as c/255 of 65000 and comes out as 255ths of 65535.
    auto through = [](int c) { return (int)std::trunc(std::trunc(c / 255.0 * 100 / 100 * 65000) / 65535 * 255); };
    db->GetPalletteRGBNum(253, &red, &green, &blue);
    EXPECT_EQ(red, through(253));
    EXPECT_EQ(green, through(10));
    EXPECT_EQ(blue, through(20));
    db->GetPalletteRGBNum(0, &red, &green, &blue);
    EXPECT_EQ(red, 0);

    // 253: one ramp slot, which takes the ramp's start colour.
    db = ReadText(named(253));
    ASSERT_EQ(db->InitializeApplicationForColor(), 1);
    db->GetPalletteRGBNum(253, &red, &green, &blue);
    EXPECT_EQ(red, 255);
    EXPECT_EQ(green, 0);
    EXPECT_EQ(blue, 0);

    // 255: refused, the palette stays as it was.
    db = ReadText(named(255));
    TakeLog();
    EXPECT_EQ(db->InitializeApplicationForColor(), 0);
    EXPECT_EQ(db->GetNumberOfColorsInPallette(), 0);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("GlobalObjectDataBase::InitializeApplicationForColor"));
    EXPECT_THAT(log, HasSubstr("breathe"));
}

TEST_F(GlobalObjectQueriesTest, EveryPaletteEntryIsFoundInAPaletteImage)
{
    auto db = Fixture();
    ASSERT_EQ(db->InitializeApplicationForColor(), 1);
    gdImagePtr image = gdImageCreate(16, 16);
    ASSERT_TRUE(image);
    ASSERT_EQ(db->AllocateColorsForGD(image), 1);
    for (int i = 0; i < db->GetNumberOfColorsInPallette(); i++) {
        int red, green, blue;
        db->GetPalletteRGBNum(i, &red, &green, &blue);
        EXPECT_GE(gdImageColorExact(image, red, green, blue), 0) << i;
    }
    EXPECT_LE(gdImageColorsTotal(image), 254);
    // A second allocation finds every entry and adds none.
    const int total = gdImageColorsTotal(image);
    EXPECT_EQ(db->AllocateColorsForGD(image), 1);
    EXPECT_EQ(gdImageColorsTotal(image), total);
    gdImageDestroy(image);
    // A full image refuses a colour it does not hold.
    image = gdImageCreate(4, 4);
    for (int i = 0; i < 256; i++) gdImageColorAllocate(image, i, i, i);
    EXPECT_EQ(db->AllocateColorsForGD(image), 0);
    gdImageDestroy(image);
    EXPECT_EQ(db->AllocateColorsForGD(nullptr), 0);
}

} // namespace
