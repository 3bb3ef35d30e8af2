// Kinetic parameter sets: the sub-stepped and closed-form steps, their limits and undo,
// mixing of sets and the database of sets.
#include "basin/kinetics/Kinetics.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class KineticsTest : public ScratchFolderTest {};

// The converted fraction of one reaction after n sub-steps of the linear path from
// (t1, T1) to (t2, T2), kelvin, worked out independently: every sub-step multiplies the
// unconverted share by exp(-A k(T) h) at the sub-step's middle temperature.
double ConvertedAfterSubSteps(double f, double E, double A, double t1, double t2, double T1, double T2, long n)
{
    const double s1 = SecondsFromMillionyears(t1), s2 = SecondsFromMillionyears(t2);
    const double h = (s1 - s2) / n;
    double exponent = 0;
    for (long j = 0; j < n; j++) {
        const double s = s1 - (j + 0.5) * h;
        const double T = T1 + (T2 - T1) * (s - s1) / (s2 - s1);
        exponent += A * std::exp(-E / (1.987 * T)) * h;
    }
    return -f * std::expm1(-exponent);
}

TEST_F(KineticsTest, SubStepsAreTenPerKelvinOrAsManyAsTheColdRockNeeds)
{
    // Hot rock keeps ten sub-steps a kelvin of change, truncated, one for 0.1 K or less; a
    // colder one takes as many as hold the middle rule's error a²/24 below 4e-6 for the
    // reaction (52 kcal/mol: 8.13 a kelvin at 300 °C, 31.08 at 20 °C), never more than 80.
    struct Case {
        double T1, T2;   // °C
        long n;
        double A;        // small enough for the hot rock to convert only part
    };
    const Case cases[] = {{300, 300.1, 1, 2e5},  {300, 300.35, 3, 2e5}, {300, 325, 250, 2e5},
                          {325, 300, 250, 2e5},  {300, 300.15, 2, 2e5}, {20, 45, 778, 1e14},
                          {45, 20, 778, 1e14},   {20, 20.05, 2, 1e14},  {-270, -269, 80, 1e14}};
    const double E = 52000, t1 = 20, t2 = 15;
    for (const Case& c : cases) {
        const double A = c.A;
        Kinetics k("One", 1);
        k.SetKineticParameterNo(0, 1, E, A);
        k.InitNewCalculations();
        EXPECT_EQ(k.SubStepsOfAStep(c.T1, c.T2), c.n) << c.T1 << " " << c.T2;
        double tr = -1, rate = -1;
        k.CalculateNewTr2(t1, t2, c.T1, c.T2, &tr, &rate);
        const double K1 = c.T1 + 273.15, K2 = c.T2 + 273.15;
        const double expected = ConvertedAfterSubSteps(1, E, A, t1, t2, K1, K2, c.n);
        EXPECT_NEAR(tr, expected, 1e-13 * expected) << c.T2;
        if (c.n > 1 && expected > 0) {
            const double other = ConvertedAfterSubSteps(1, E, A, t1, t2, K1, K2, c.n + 1);
            EXPECT_GT(std::fabs(tr - other), 1e-11 * expected) << "one sub-step more is told apart";
        }
        EXPECT_NEAR(rate, (1 - tr) * A * std::exp(-E / (1.987 * K2)), 1e-13 * rate) << "rate at the end temperature";
        if (c.T1 > -100) {
            // Within the bound of the conversion along the straight path.
            const double exact = ConvertedAfterSubSteps(1, E, A, t1, t2, K1, K2, 200000);
            EXPECT_NEAR(tr, exact, 4e-6 * exact) << c.T1 << " " << c.T2;
        }
    }
    // A finished reaction no longer asks for fine steps; a temperature that is not a number
    // takes none.
    Kinetics two("Two", 2);
    two.SetKineticParameterNo(0, 0.5, 30000, 1e14);
    two.SetKineticParameterNo(1, 0.5, 60000, 1e14);
    two.InitNewCalculations();
    const long both = two.SubStepsOfAStep(20, 45);
    double tr = 0, rate = 0;
    two.CalculateNewTr2(100, 90, 100, 100.05, &tr, &rate);   // the 30 kcal/mol reaction finishes
    ASSERT_GT(tr, 0.5);
    ASSERT_LT(tr, 0.6);
    EXPECT_EQ(two.SubStepsOfAStep(20, 45), both) << "the steeper reaction still runs";
    Kinetics shallow("Shallow", 1);
    shallow.SetKineticParameterNo(0, 1, 30000, 1e14);
    shallow.InitNewCalculations();
    const long before = shallow.SubStepsOfAStep(20, 45);
    shallow.CalculateNewTr2(100, 90, 300, 300.05, &tr, &rate);
    EXPECT_GT(before, 250);
    EXPECT_EQ(shallow.SubStepsOfAStep(20, 45), 250);
    EXPECT_EQ(shallow.SubStepsOfAStep(std::nan(""), 45), 0);
}

TEST_F(KineticsTest, AStepWithoutLengthChangesNothingAndWritesNoOutput)
{
    Kinetics k("Set", 1);
    k.AddParameters(1, 50, 1e14);
    k.InitNewCalculations();
    double tr = 0, rate = 0;
    k.CalculateNewTr2(10, 0, 100, 150, &tr, &rate);
    const double before = k.GetTransformationRatio();
    double trOut = -7, rateOut = -7;
    k.CalculateNewTr2(5, 5, 150, 200, &trOut, &rateOut);
    EXPECT_EQ(trOut, -7);
    EXPECT_EQ(rateOut, -7);
    EXPECT_EQ(k.GetTransformationRatio(), before);
    k.CalculateNewTr(5, 5, 150, 200, &trOut, &rateOut);
    EXPECT_EQ(trOut, -7);
    k.CalculateNewTr2(5, 4, std::nan(""), 200, &trOut, &rateOut);   // not a temperature
    EXPECT_EQ(trOut, -7);
    EXPECT_EQ(k.GetTransformationRatio(), before);
}

TEST_F(KineticsTest, TemperaturesBelowAbsoluteZeroAreClamped)
{
    Kinetics k("Cold", 1);
    double a = -300, b = -300;
    k.PolishTheTemperatures2(&a, &b);
    EXPECT_DOUBLE_EQ(a, 0.15);
    EXPECT_DOUBLE_EQ(b, 0.3);
    double c = -300, d = -300;
    k.PolishTheTemperatures(&c, &d);   // already 0.15 K apart
    EXPECT_DOUBLE_EQ(c, 0.15);
    EXPECT_DOUBLE_EQ(d, 0.3);
    double e = 20, f = 20;
    k.PolishTheTemperatures(&e, &f);
    EXPECT_GE(f - e, 0.01);   // 293.16 - 293.15 rounds below 0.01: one more raise
    EXPECT_LT(f - e, 0.03);

    // A reaction of 1 cal/mol feels the difference between 0.15 K and 0.3 K: the step runs
    // from 0.15 K to 0.3 K, in 12 sub-steps (the most, 80 a kelvin).
    const double E = 1, A = 1e-14;
    k.SetKineticParameterNo(0, 1, E, A);
    k.InitNewCalculations();
    double tr = 0, rate = 0;
    EXPECT_EQ(k.SubStepsOfAStep(-500, -400), 12);
    k.CalculateNewTr2(1, 0, -500, -400, &tr, &rate);
    const double expected = ConvertedAfterSubSteps(1, E, A, 1, 0, 0.15, 0.3, 12);
    EXPECT_NEAR(tr, expected, 1e-14);
    EXPECT_NEAR(rate, (1 - tr) * A * std::exp(-E / (1.987 * 0.3)), 1e-28);
}

TEST_F(KineticsTest, FinishedReactionsKeepRateZeroAndTheRatioStopsAtItsShare)
{
    // One reaction of share 0.6: hot enough to finish in the first step.
    Kinetics k("Part", 1);
    k.AddParameters(0.6, 30, 1e14);
    k.InitNewCalculations();
    double tr = 0, rate = 1;
    for (int step = 0; step < 4; step++) k.CalculateNewTr2(100 - step * 10, 90 - step * 10, 300, 300.05, &tr, &rate);
    EXPECT_DOUBLE_EQ(tr, 0.6);
    EXPECT_EQ(rate, 0);
    EXPECT_LT(tr, 1);

    // Two reactions summing to 1 that both finish: exactly 1 and rate 0.
    Kinetics full("Full", 2);
    full.AddParameters(0.25, 30, 1e14);
    full.AddParameters(0.75, 32, 1e14);
    full.InitNewCalculations();
    full.CalculateNewTr2(10, 0, 300, 300.05, &tr, &rate);
    EXPECT_EQ(tr, 1);
    EXPECT_EQ(rate, 0);
    // Shares that add to more than 1 still read exactly 1.
    Kinetics over("Over", 2);
    over.AddParameters(0.5, 30, 1e14);
    over.AddParameters(0.5000001, 30, 1e14);
    over.InitNewCalculations();
    over.CalculateNewTr2(10, 0, 300, 300.05, &tr, &rate);
    EXPECT_EQ(tr, 1);
    EXPECT_EQ(rate, 0);
}

TEST_F(KineticsTest, ResetUndoesTheLastStepAndDeltaIsItsIncrease)
{
    Kinetics k("Steps", 2);
    k.AddParameters(0.4, 50, 1e14);
    k.AddParameters(0.6, 54, 1e14);
    k.InitNewCalculations();
    double tr1 = 0, tr2 = 0, tr3 = 0, rate = 0, rate2 = 0, rate3 = 0;
    k.CalculateNewTr2(100, 50, 60, 120, &tr1, &rate);
    k.CalculateNewTr2(50, 0, 120, 160, &tr2, &rate2);
    EXPECT_GT(tr2, tr1);
    EXPECT_DOUBLE_EQ(k.GetDeltaTr(), tr2 - tr1);
    k.ResetToPreviousTimestep();
    EXPECT_EQ(k.GetTransformationRatio(), tr1);
    EXPECT_EQ(k.GetGenerationRate(), rate);
    k.CalculateNewTr2(50, 0, 120, 160, &tr3, &rate3);
    EXPECT_EQ(tr3, tr2);
    EXPECT_EQ(rate3, rate2);
    k.InitNewCalculations();
    EXPECT_EQ(k.GetTransformationRatio(), 0);
    EXPECT_EQ(k.GetDeltaTr(), 0);
}

TEST_F(KineticsTest, ClosedFormAgreesWithTheSubSteppedStep)
{
    // Linear heating from 40 to 160 °C over 100 Ma in steps of 10 Ma. The closed form uses
    // the year of 365.25 days and a rational approximation of the temperature integral,
    // the sub-stepped one ten sub-steps per kelvin: they agree to a few parts in a
    // thousand of the ratio.
    Kinetics a("A", 3), b("B", 3);
    const double shares[] = {0.2, 0.5, 0.3}, energies[] = {48, 52, 56};
    for (int i = 0; i < 3; i++) {
        a.AddParameters(shares[i], energies[i], 1e14);
        b.AddParameters(shares[i], energies[i], 1e14);
    }
    a.InitNewCalculations();
    b.InitNewCalculations();
    double trA = 0, trB = 0, rA = 0, rB = 0;
    for (int step = 0; step < 10; step++) {
        const double t1 = 100 - 10 * step, t2 = t1 - 10;
        const double T1 = 40 + 12 * step, T2 = T1 + 12;
        a.CalculateNewTr2(t1, t2, T1, T2, &trA, &rA);
        b.CalculateNewTr(t1, t2, T1, T2, &trB, &rB);
        EXPECT_NEAR(trB, trA, 3e-3 + 3e-3 * trA) << step;
    }
    EXPECT_GT(trA, 0.5);
    EXPECT_LT(trA, 1);
}

TEST_F(KineticsTest, EnergiesAreStoredInCaloriesAndTheArraysGrowByOne)
{
    Kinetics k("Grow", 1);
    ASSERT_EQ(k.AddParameters(0.5, 50, 2e13), 1);
    ASSERT_EQ(k.AddParameters(0.5, 51.5, 3e13), 1);
    EXPECT_EQ(k.GetNumParDefined(), 2);
    EXPECT_EQ(k.GetCapacity(), 2);
    double f = 0, E = 0, A = 0;
    k.GetKineticParameterNo(0, &f, &E, &A);
    EXPECT_EQ(E, 50000);
    EXPECT_EQ(A, 2e13);
    k.GetKineticParameterNo(1, &f, &E, &A);
    EXPECT_EQ(E, 51500);
    EXPECT_EQ(f, 0.5);
    f = -1;
    k.GetKineticParameterNo(2, &f, &E, &A);   // beyond the count: untouched
    EXPECT_EQ(f, -1);

    Kinetics* copy = k.GetNewKineticsCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCapacity(), 2);
    EXPECT_EQ(copy->GetNumParDefined(), 2);
    EXPECT_EQ(copy->ThisIsTheOne("GROW"), 1);
    copy->GetKineticParameterNo(1, &f, &E, &A);
    EXPECT_EQ(E, 51500);
    EXPECT_EQ(A, 3e13);
    delete copy;

    char longName[300];
    std::memset(longName, 'x', sizeof longName - 1);
    longName[sizeof longName - 1] = 0;
    Kinetics cut(longName, 0);
    char name[kKineticsNameSize];
    cut.GetName(name);
    EXPECT_EQ(std::strlen(name), 127u);
}

TEST_F(KineticsTest, MixingSortsMergesAndChecksTheShares)
{
    Kinetics a("Mix", 2), b("mix", 2);
    a.AddParameters(0.5, 52, 1e14);
    a.AddParameters(0.5, 50, 1e14);
    b.AddParameters(0.3, 52, 1e14);
    b.AddParameters(0.7, 50, 1e14);
    Kinetics* sources[] = {&a, &b};
    const double weights[] = {0.5, 0.5};
    Kinetics mixed("Mix", 4);
    ASSERT_EQ(mixed.PopulateNewFromMixingList(sources, weights, 2), 1);
    ASSERT_EQ(mixed.GetNumParDefined(), 2);
    double f = 0, E = 0, A = 0;
    mixed.GetKineticParameterNo(0, &f, &E, &A);
    EXPECT_EQ(E, 50000);
    EXPECT_DOUBLE_EQ(f, 0.6);
    mixed.GetKineticParameterNo(1, &f, &E, &A);
    EXPECT_EQ(E, 52000);
    EXPECT_DOUBLE_EQ(f, 0.4);
    EXPECT_THAT(TakeLog(), Not(HasSubstr("Error")));

    // A factor that differs keeps the reactions apart.
    Kinetics c("Mix", 1);
    c.AddParameters(1, 50, 2e14);
    Kinetics* apart[] = {&a, &c};
    Kinetics separate("Mix", 3);
    ASSERT_EQ(separate.PopulateNewFromMixingList(apart, weights, 2), 1);
    EXPECT_EQ(separate.GetNumParDefined(), 3);

    struct Case {
        double second;   // the second weight, the first is 0.5
        int result;
    };
    for (const Case& w : {Case{0.499995, 1}, Case{0.4999, 0}, Case{0.50001, 0}}) {
        const double pair[] = {0.5, w.second};
        Kinetics m("Mix", 4);
        EXPECT_EQ(m.PopulateNewFromMixingList(sources, pair, 2), w.result) << w.second;
        if (w.result == 0) {
            EXPECT_THAT(TakeLog(), HasSubstr("use props"));
        }
    }
    Kinetics small("Mix", 3);
    EXPECT_EQ(small.PopulateNewFromMixingList(sources, weights, 2), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("fill in"));
}

TEST_F(KineticsTest, TheDataBaseHoldsTenSetsOfDistinctNames)
{
    KineticsDataBase base;
    std::vector<Kinetics*> sets;
    for (int i = 0; i < 10; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "Set%d", i);
        Kinetics* k = new Kinetics(name, 1);
        ASSERT_EQ(base.AddDataSet(k), 1);
        sets.push_back(k);
    }
    Kinetics duplicate("SET3", 1);
    EXPECT_EQ(base.AddDataSet(&duplicate), 0);
    EXPECT_THAT(TakeLog(), Not(HasSubstr("Error")));
    Kinetics eleventh("Set10", 1);
    EXPECT_EQ(base.AddDataSet(&eleventh), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("insert (too many)"));
    EXPECT_EQ(base.GetNumberOfKinetics(), 10);
    EXPECT_EQ(base.GetDataSet("set7"), sets[7]);
    EXPECT_EQ(base.GetDataSet("Set10"), nullptr);
    EXPECT_EQ(base.GetDataSetNumber(0), sets[0]);
    EXPECT_EQ(base.GetDataSetNumber(10), nullptr);
    EXPECT_EQ(base.GetDataSetNumber(-1), nullptr);
}

} // namespace
