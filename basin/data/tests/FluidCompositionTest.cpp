// The reservoir-fluid model (cubic roots, pseudo-critical properties, deviation factor,
// Glasø relations, condensate tables, phase split, water volume) and the porosity study.
#include "basin/data/FluidComposition.h"
#include "basin/data/FluidCorrelations.h"
#include "basin/data/PorosityModel.h"

#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

class FluidCompositionTest : public ScratchFolderTest {};

// The numbers of one line of the porosity study, in their order.
std::vector<double> NumbersOfTheLine(const std::string& line)
{
    std::istringstream fields(line);
    std::vector<double> numbers;
    double x;
    while (fields >> x) numbers.push_back(x);
    return numbers;
}

TEST_F(FluidCompositionTest, AFluidWithoutRoomStillAnswersTheCorrelations)
{
    FluidComposition fluid("Dummy", 0);
    EXPECT_EQ(fluid.AddParameters(1, 2, 3, 4, 5, 6), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("Too many"));
    double cgr = -1;
    EXPECT_EQ(fluid.GetCGRAtPTMassMass(0.7, 0.8, 100, 300, &cgr), 1);
    EXPECT_GT(cgr, 0);
    EXPECT_GT(fluid.FormationVolumeFactorGasAtSaturationPressureGlasoe(0.7, 100, 300), 0);

    FluidComposition sets("Sets", 2);
    EXPECT_EQ(sets.AddParameters(0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(sets.AddParameters(0, 0, 0, 1, 0, 0), 1);
    EXPECT_EQ(sets.AddParameters(0, 0, 0, 2, 0, 0), 0);
    sets.CalculateABC(0, 0);
    EXPECT_NEAR(sets.GetCalculatedABC(0), 0.61090441 - 2 * 0.14983477 + 4 * 0.0209346 - 8 * 0.00227238 + 16 * 0.00012033,
                1e-15);
    double atOne = 0;
    const double table[5][5] = {{0.61090441, -0.14983477, 0.0209346, -0.00227238, 0.00012033},
                                {1.68811978, -0.12822686, 0.01842279, -0.00218662, 0.00012884},
                                {-0.22275603, 0.03341062, -0.00574116, 0.00084555, -5.925e-05},
                                {0.03702243, -0.01018267, 0.00205506, -0.00035826, 2.773e-05},
                                {-0.00351123, 0.00158691, -0.00035556, 6.834e-05, -5.54e-06}};
    for (int k = 0; k < 5; k++)
        for (int i = 0; i < 5; i++) atOne += std::pow(2.0, i) * table[k][i];
    EXPECT_NEAR(sets.GetCalculatedABC(1), atOne, 1e-14);
    EXPECT_EQ(sets.GetCalculatedABC(2) > 1e300, true);
}

TEST_F(FluidCompositionTest, CubicRootsByCase)
{
    struct Case {
        double a, b, c;
        int roots;
        double root1, root2;
        const char* shape;
    };
    const Case cases[] = {
        {-3, 3, -1, 1, 0.9999999999999, 0.9999999999999, "(x - 1)^3: a triple root, no iteration"},
        {-8, 17, -10, 2, 5, 1, "(x - 1)(x - 2)(x - 5): largest and smallest"},
        {0, 1, 1, 1, -0.68232780382801939, 0, "one real root, no stationary points"},
        {-6, 11, 14, 1, 0, 0, "local minimum above zero: one root, from s1 / 2"},
    };
    for (const Case& c : cases) {
        FluidComposition fluid("Cubic", 0);
        fluid.SetCubicEquation(c.a, c.b, c.c, 1e-12, 0, 100);
        const int n = fluid.RootsOfCubicEquationofstate();
        EXPECT_EQ(n, c.roots) << c.shape;
        if (c.roots >= 1 && c.root1 != 0) {
            EXPECT_NEAR(fluid.GetRoot(1), c.root1, 1e-9) << c.shape;
        }
        if (c.roots == 2) {
            EXPECT_NEAR(fluid.GetRoot(2), c.root2, 1e-9) << c.shape;
        }
        if (c.roots == 1 && c.root1 == 0) {
            const double x = fluid.GetRoot(1);
            EXPECT_NEAR(((x + c.a) * x + c.b) * x + c.c, 0, 1e-9) << c.shape;
        }
    }
    FluidComposition triple("Triple", 0);
    triple.SetCubicEquation(-3, 3, -1, 1e-12, 7, 100);
    triple.RootsOfCubicEquationofstate();
    EXPECT_EQ(triple.GetIterationCount(), 0);
}

TEST_F(FluidCompositionTest, NewtonAtAnIterateOfZeroComparesTheStepItself)
{
    FluidComposition fluid("Zero", 0);
    fluid.SetCubicEquation(0, 1, 0, 1e-12, 0, 50);   // x^3 + x: a root at the start value 0
    fluid.iterate();
    EXPECT_EQ(fluid.GetIterate(), 0);
    EXPECT_EQ(fluid.GetIterationCount(), 0);
    // A run that never settles stops at its limit with everything reset.
    fluid.SetCubicEquation(0, -2, 2, 1e-15, 0, 20);   // Newton cycles between 0 and 1
    fluid.iterate();
    EXPECT_EQ(fluid.GetIterate(), 0);
    EXPECT_EQ(fluid.GetIterationCount(), 21);
    EXPECT_EQ(fluid.GetNumberOfRoots(), 0);
}

TEST_F(FluidCompositionTest, PseudoCriticalPropertiesAndTheDeviationFactor)
{
    FluidComposition fluid("Gas", 0);
    double ppc = 0, tpc = 0;
    EXPECT_EQ(fluid.PseudoCriticalPandTFromMoleFractionGas(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &ppc, &tpc), 1);
    EXPECT_EQ(ppc, 668);
    EXPECT_EQ(tpc, 343);
    EXPECT_EQ(fluid.PseudoCriticalPandTFromMoleFractionGas(0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25, 0, 0.25, &ppc,
                                                           &tpc),
              1);
    EXPECT_EQ(ppc, 0.5 * 668 + 0.25 * 1071 + 0.25 * 493);
    // Ten tenths add up to 0.9999999999999999: refused by the test against 1e-32.
    EXPECT_EQ(fluid.PseudoCriticalPandTFromMoleFractionGas(0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0, 0,
                                                           0, 0, &ppc, &tpc),
              0);
    fluid.PseudoCriticalPandTFromAirRelativeGasGravity(0.7, &ppc, &tpc);
    EXPECT_DOUBLE_EQ(ppc, 706.03 - 54.871 * 0.7);
    EXPECT_DOUBLE_EQ(tpc, 175.54 + 306.24 * 0.7);

    // At zero reduced pressure A = 0: Newton runs y below 1e-6 and the bisection closes on
    // the lower end of its interval, where Z = A / y = 0.
    double z = -1, y = -1;
    const int rounds = fluid.GetZfactor0(0, 1 / 1.5, 1e-10, &z, &y);
    EXPECT_GT(rounds, 22);
    EXPECT_LE(rounds, 100);
    EXPECT_EQ(z, 0);
    EXPECT_NEAR(y, 1e-5, 1e-9);
    // An ordinary gas: Z between 0.7 and 1 and the reduced values written.
    double ppr = 0, tpr = 0;
    const int steps = fluid.GetZFactor(ppc, tpc, 200, 100, 1e-10, &z, &ppr, &tpr, &y);
    EXPECT_LT(steps, 101);
    EXPECT_NEAR(ppr, 200 / 0.070306958 / ppc, 1e-12);
    EXPECT_NEAR(tpr, (1.8 * 100 + 32 + 459.67) / tpc, 1e-12);
    EXPECT_GT(z, 0.7);
    EXPECT_LT(z, 1);
}

TEST_F(FluidCompositionTest, SaturationRatioLiesWithinTheFirstBracket)
{
    FluidComposition fluid("Dummy", 0);
    const double gg = 0.75, rho = 0.82, t = 90;
    const double pb251 = fluid.SaturationBubblePointPressureGlasoe(251, gg, rho, t);
    const double p = 0.5 * pb251 / 14.50377377;
    double mass = 0, gor = 0;
    ASSERT_EQ(fluid.GetGORAtPTMassMassNew(gg, rho, t, p, &mass, &gor), 1);
    EXPECT_GE(gor, 1);
    EXPECT_LE(gor, 251);
    // The bisection stops within 0.1 psi of the pressure, or on a bracket narrower than
    // 0.1 % of the ratio (the bubble point then lies within about as much of the pressure).
    EXPECT_NEAR(fluid.SaturationBubblePointPressureGlasoe(gor, gg, rho, t), 14.50377377 * p, 0.002 * 14.50377377 * p);
    EXPECT_DOUBLE_EQ(mass, gg * 1.29211688132 * (gor / 35.3147) / (158.987 * rho));
    // No bracket for a pressure that is not a number.
    EXPECT_EQ(fluid.GetGORAtPTMassMassNew(gg, rho, t, std::nan(""), &mass, &gor), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("GOR init Failure#"));
    // Glasø's formation volume factor: 1 plus a small term, growing with the ratio.
    EXPECT_GT(fluid.FormationVolumeFactorOilAtSaturationPressureGlasoe(500, gg, rho, t),
              fluid.FormationVolumeFactorOilAtSaturationPressureGlasoe(100, gg, rho, t));
    EXPECT_LT(fluid.SaturationBubblePointPressureVolatileOilGlasoe(300, gg, rho, t),
              fluid.SaturationBubblePointPressureGlasoe(300, gg, rho, t));
}

TEST_F(FluidCompositionTest, CondensateBandsAndTables)
{
    FluidComposition fluid("Dummy", 0);
    const CGRProp* t65 = fluid.GetCGRTable(0);
    const CGRProp* t45 = fluid.GetCGRTable(2);
    const CGRProp* t35 = fluid.GetCGRTable(3);
    ASSERT_NE(t65, nullptr);
    EXPECT_EQ(t65->v[0], 65);
    int ok = 0;
    // At 250 °C the 200-250 band's upper node; at 600 bar no pressure adjustment.
    const double at250 = fluid.GetCGR(t45, t35, 40, 250, 600, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_NEAR(at250, 600 * (t35->v[2] + (t45->v[2] - t35->v[2]) * 0.5), 1e-12);
    // Below 500 bar the pressure is raised by (500 − P)·T·0.001.
    const double low = fluid.GetCGR(t45, t35, 45, 150, 200, &ok);
    EXPECT_NEAR(low, (200 + 300 * 0.15) * t45->v[4], 1e-12);
    // API 50 lies between the 45 and 55 tables, yet the 45 and 35 tables serve it.
    double cgr = 0;
    ASSERT_EQ(fluid.GetCGRAtPTMassMass(0.7, 141.5 / (131.5 + 50), 100, 600, &cgr), 1);
    EXPECT_NEAR(cgr, 600 * (t45->v[5] + (t45->v[5] - t35->v[5]) * 0.5), 1e-12);
    EXPECT_EQ(fluid.GetCGR(t45, t45, 40, 100, 600, &ok), 0);   // the same API twice
    EXPECT_EQ(ok, 0);
}

TEST_F(FluidCompositionTest, PhaseSplitAndUndersaturatedDensity)
{
    FluidComposition fluid("Dummy", 0);
    double o1, o2, o3, o4;
    ASSERT_EQ(fluid.GetPetroleumMassFractions(0.2, 0.05, 0.6, &o1, &o2, &o3, &o4), 1);
    EXPECT_NEAR(o1 + o2 + o3 + o4, 1, 1e-14);
    EXPECT_NEAR((o4 + o3) / (o2 + o1), 0.6, 1e-14);
    EXPECT_NEAR(o4 / o2, 0.2, 1e-14);
    EXPECT_NEAR(o1 / o3, 0.05, 1e-14);
    EXPECT_EQ(fluid.GetPetroleumMassFractions(0, 0.05, 0.6, &o1, &o2, &o3, &o4), 0);
    EXPECT_EQ(fluid.GetPetroleumMassFractions(0.2, 0.5, 2, &o1, &o2, &o3, &o4), 0);
    const double rho = fluid.CorrectedOilDensityForUnderSaturation(35, 400, 0.8, 90, 400, 200, 0.75);
    const double psi = 14.50377377 * 400;
    const double co = (5 * 400 + 17.2 * (1.8 * 90 + 32) - 1180 * 0.8 + 12.61 * 35 - 1433) / (psi * 100000);
    EXPECT_DOUBLE_EQ(rho, 0.75 * std::exp(co * (psi - 14.50377377 * 200)));
}

TEST_F(FluidCompositionTest, WaterVolumeAtNineHundredDegreesIsAVolume)
{
    // 900 °C takes the high coefficient set, never a negative special value.
    for (double p : {1100.0, 1500.0, 1800.0}) {
        const double v = specific_volume_of_water(p, 900);
        EXPECT_GT(v, 1) << p;
        EXPECT_LT(v, 5) << p;
        EXPECT_NEAR(v, specific_volume_of_water(p, 900.001), 1e-3 * v) << p;
    }
    EXPECT_NEAR(specific_volume_of_water(1000, 25), 0.96, 0.02);
}

TEST_F(FluidCompositionTest, PorosityStudyWithoutCompactionIsFlat)
{
    EXPECT_EQ(getalpha(0, 4), 0);
    EXPECT_EQ(getalpha(1, 4), 1);
    EXPECT_DOUBLE_EQ(getalpha(0.5, 2), 0.75);
    EXPECT_EQ(hydrostaticp(2), 2);
    EXPECT_EQ(lithostaticp(2), 4.5);
    EXPECT_EQ(effectivestress(10, 2, 3), 4);

    CalcPorosity(0.4, 0, 0);
    std::istringstream text(Read(PathOf("config/Brennix/PorosityModel.txt")));
    std::string line;
    ASSERT_TRUE(std::getline(text, line));
    EXPECT_EQ(line, "phi1\tphi2\tphi3\tphi4\tphi5\tphi6\tphi7\tphi8\tphi9\tphi10\tdiff1\tdiff2\tdiff3\tdiff4\tdiff5\tdepth");
    int rows = 0;
    while (std::getline(text, line)) {
        const std::vector<double> v = NumbersOfTheLine(line);
        ASSERT_EQ(v.size(), 16u) << line;
        for (int k = 0; k < 10; k++) EXPECT_EQ(v[k], 0.4) << rows;
        for (int k = 10; k < 15; k++) EXPECT_EQ(v[k], 0) << rows;
        EXPECT_NEAR(v[15], 500 + 100 * rows, 1e-6);
        rows++;
    }
    EXPECT_EQ(rows, 46);
    EXPECT_THAT(TakeLog(), ::testing::Not(HasSubstr("no convergence")));
}

TEST_F(FluidCompositionTest, PorosityStudyDiffersOnlyWhereOverpressured)
{
    CalcPorosity(0.5, 0.3, 0);
    std::istringstream text(Read(PathOf("config/Brennix/PorosityModel.txt")));
    std::string line;
    std::getline(text, line);
    int rows = 0;
    while (std::getline(text, line)) {
        const std::vector<double> v = NumbersOfTheLine(line);
        ASSERT_EQ(v.size(), 16u);
        const double z = v[15] / 1000;
        for (int k = 10; k < 15; k++) {
            if (z < 2.45) {
                EXPECT_EQ(v[k], 0) << z;
            }
            if (z > 3.05) {
                EXPECT_GT(v[k], 0) << z;
            }
        }
        rows++;
    }
    EXPECT_EQ(rows, 46);
    // A fixed point that does not settle (a surface porosity far above 1 makes the
    // iteration jump about) stops after its round limit and is logged.
    CalcPorosity(5, 1, 0);
    EXPECT_THAT(TakeLog(), HasSubstr("no convergence"));
}

} // namespace
