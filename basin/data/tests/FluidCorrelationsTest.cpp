// Petroleum, gas and water correlations and the source-rock mass balance: the edge values
// of the source-rock state, the two coefficient sets, the saturation test and the mass
// balance's shares.
#include "basin/data/FluidCorrelations.h"
#include "basin/data/SourceMassBalance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The Vasquez-Beggs solution ratio and bubble point worked out from the coefficients.
struct VasquezBeggsCoefficients {
    double c1, c2, c3;
};
// The low set serves oils up to API 30 and the high set those above, as the tests further down
// pin.
constexpr VasquezBeggsCoefficients kLowSet = {0.0362, 1.0937, 25.724}, kHighSet = {0.0178, 1.187, 23.931};

double SolutionRatio(const VasquezBeggsCoefficients& s, double api, double gg, double t, double bar)
{
    // Pressure comes in as bar and goes into the power law as psi; 1.8 t + 32 + 460 turns °C into
    // degrees Rankine for the exponent.
    return s.c1 * gg * std::pow(14.50377377 * bar, s.c2) * std::exp(s.c3 * api / (1.8 * t + 32 + 460));
}
double BubblePointPsi(const VasquezBeggsCoefficients& s, double api, double gor, double gg, double t)
{
    // This is SolutionRatio solved for the pressure. The result stays in psi, so callers must
    // convert it before they compare it with a pressure in bar.
    return std::pow(gor / (s.c1 * gg * std::exp(s.c3 * api / (1.8 * t + 32 + 460))), 1 / s.c2);
}

TEST(FluidCorrelations, SourceRockStateAtItsEdges)
{
    // A retention of 1 would leave 1 − 1 = 0 in the divisor seen at Tr 0 below; the answer
    // expected is 0, not an infinity.
    EXPECT_EQ(GetHIo(300, 0.5, 1), 0);
    // Close to full conversion the original index is held at 1200, the same scale that turns an
    // index into a convertible fraction (600 / 1200 = 0.5).
    EXPECT_EQ(GetHIo(300, 0.995, 0.15), 1200);
    EXPECT_DOUBLE_EQ(GetHIo(300, 0, 0.15), 300 / 0.85);
    // HIo 600 at Tr 0.2 has converted 0.1 and retains up to 0.135: not yet expelled.
    EXPECT_EQ(HasExpulsionStarted(600, 0.2, 0.15), 0);
    // At Tr 0.3 the rock has converted 0.5 · 0.3 = 0.15 but can retain just 0.15 · (1 − 0.15) =
    // 0.1275, so expulsion has begun.
    EXPECT_EQ(HasExpulsionStarted(600, 0.3, 0.15), 1);
    // Before expulsion no carbon has left the rock, so original and present carbon agree in both
    // directions, while the index already falls by the converted fifth to 480.
    EXPECT_EQ(GetTOCo(600, 5, 0.2, 0.15), 5);
    EXPECT_EQ(GetTOCatTr(600, 5, 0.2, 0.15), 5);
    EXPECT_DOUBLE_EQ(GetHIatTr(600, 0.2, 0.15), 480);
    // After expulsion the rock keeps y + 1 − x = 0.105 + 0.7 of its carbon at Tr 0.6.
    const double toco = GetTOCo(600, 3, 0.6, 0.15);
    EXPECT_DOUBLE_EQ(toco, 3 / 0.805);
    // Feeding the original carbon of about 3.73 back in must return the present 3, which ties the
    // two functions to the same retained share.
    EXPECT_DOUBLE_EQ(GetTOCatTr(600, toco, 0.6, 0.15), 3);
    // Of the convertible 0.5, 0.3 is used up; the remaining 0.2 over the retained carbon 0.805,
    // times 1200, gives an index of about 298.
    EXPECT_DOUBLE_EQ(GetHIatTr(600, 0.6, 0.15), (0.5 - 0.3) / (1 - 0.3 + 0.15 - 0.6 * 0.5 * 0.15) * 1200);
    // The original index of a present index is consistent with the index at that ratio.
    const double hio = GetHIo(250, 0.4, 0.15);
    EXPECT_GT(hio, 250);
    EXPECT_EQ(DefaultRetentionFraction(), 0.15);
    EXPECT_EQ(WaterConductivity(), 0.6);
    EXPECT_EQ(PetroleumConductivity(), 0.2);
    EXPECT_EQ(GravityMperSecperSec(), 9.8);
}

TEST(FluidCorrelations, ConversionsAndGasShares)
{
    EXPECT_DOUBLE_EQ(DensityFromAPIGravity(10), 1);
    EXPECT_DOUBLE_EQ(APIGravity(1), 10);
    EXPECT_DOUBLE_EQ(FarhenheitToCelcius(212), 100);
    EXPECT_DOUBLE_EQ(CelciusToFarhenheit(100), 212);
    EXPECT_DOUBLE_EQ(RankineToFarhenheit(FarhenheitToRankine(50)), 50);
    // Both conversions work in bar: 1000 psi is 68.94757 bar, and 100 bar is 1450.377377 psi.
    EXPECT_DOUBLE_EQ(PoundsPerSquareInchToKgPerSquareCm2(1000), 68.94757);
    EXPECT_DOUBLE_EQ(KgPerSquareCm2ToPoundsPerSquareInch(100), 1450.377377);
    EXPECT_DOUBLE_EQ(CubicFeetToCubicMeter(CubicMeterToCubicFeet(2)), 2);
    // The inputs reduce the formula to its constants: 35.3147 cubic feet is one cubic metre, API
    // 10 is density 1 and the gas is as heavy as air. What remains is the mass of that air over a
    // barrel of 158.987 litres.
    EXPECT_DOUBLE_EQ(GORMassPerMass(35.3147, 10, 1), 1.29211688132 / 158.987);
    EXPECT_DOUBLE_EQ(AirRelativeDensityOfGass(28.961288118), 1);
    double a, b, c, d;
    GetReasonableGasCompositionFromAirRelativeDensity(0.6, &a, &b, &c, &d);
    EXPECT_DOUBLE_EQ(a, (28.9612288118 * 0.6 - 7.96) / 8.04);
    EXPECT_DOUBLE_EQ(d, 0.032 * a);
    struct Share {
        double m, factor;
    };
    // At gravity 0.7 the common term is 0.852486, and the factor falls stepwise with molar mass:
    // 16 and 17 share the first step, while 100 gets 0.005 of it.
    for (const Share& s : {Share{16, 1}, Share{17, 1}, Share{28, 0.1}, Share{30, 0.05}, Share{57, 0.025},
                           Share{100, 0.005}})
        EXPECT_DOUBLE_EQ(GetMassFractionInGas(s.m, 0.7), (1 - (0.7 - 0.552486)) * s.factor) << s.m;
    // Below gravity 0.552486 the term would exceed 1 (about 1.05 at 0.5), so the share is capped.
    EXPECT_EQ(GetMassFractionInGas(16, 0.5), 1);   // a light gas holds all of it
    // The start value 7 proves that the call itself writes the 0.
    int status = 7;
    EXPECT_EQ(FreeGasViscosity(30, 100, 0.7, 80, 200, &status), 0.05);
    EXPECT_EQ(status, 0);
}

TEST(FluidCorrelations, ApiThirtyTakesTheLowSetAndTheBubblePointBlends)
{
    const double gg = 0.75, t = 90, p = 150;
    // API 30 itself still belongs to the low set; 30.0001 is already in the high one.
    EXPECT_DOUBLE_EQ(PetroleumSolutionGORatSaturation(30, gg, t, p), SolutionRatio(kLowSet, 30, gg, t, p));
    EXPECT_DOUBLE_EQ(PetroleumSolutionGORatSaturation(30.0001, gg, t, p), SolutionRatio(kHighSet, 30.0001, gg, t, p));
    // At exactly 30 the bubble point is the plain average of both sets, taken in psi and then
    // converted to bar by 0.06894757.
    const double mean = (BubblePointPsi(kLowSet, 30, 400, gg, t) + BubblePointPsi(kHighSet, 30, 400, gg, t)) / 2;
    EXPECT_NEAR(PetroleumBubblePointPressure(30, 400, gg, t), mean * 0.06894757, 1e-9 * mean);
    EXPECT_NEAR(PetroleumBubblePointPressure(35, 400, gg, t), BubblePointPsi(kHighSet, 35, 400, gg, t) * 0.06894757,
                1e-9 * mean);
    EXPECT_NEAR(PetroleumBubblePointPressure(20, 400, gg, t), BubblePointPsi(kLowSet, 20, 400, gg, t) * 0.06894757,
                1e-9 * mean);
}

TEST(FluidCorrelations, SaturationTestOfTheOilFunctions)
{
    const double api = 25, gor = 300, gg = 0.8, t = 70;
    // About 1812 psi, or 125 bar, for this oil; the pressures below are placed relative to it.
    const double pbPsi = BubblePointPsi(kLowSet, api, gor, gg, t);
    const double tf = 1.8 * t + 32;
    // With tf = 158 °F this comes to 1 + 0.1403 + 0.0536 − 0.0166, about 1.177.
    const double bob = 1 + 4.677e-4 * gor + 1.751e-5 * (tf - 60) * (api / gg) - 1.811e-8 * gor * (tf - 60) * (api / gg);
    int status = -1;
    // Within 0.01 psi of the bubble point: the ratio as given, not saturated.
    const double atBubble = (pbPsi + 0.004) / 14.50377377;
    EXPECT_DOUBLE_EQ(OilFVF(api, gor, gg, t, atBubble, &status), bob);
    EXPECT_EQ(status, 0);
    const double densityAt = SubsurfaceOilDensity(api, gor, gg, t, atBubble, &status);
    EXPECT_EQ(status, 0);
    // Pounds per barrel over 5.615 cubic feet per barrel, swollen by the volume factor, then
    // 0.0160185 to g/cm³: about 0.767.
    EXPECT_DOUBLE_EQ(densityAt, (350 * 141.5 / (api + 131.5) + gor * gg * 0.0764 * 1.3 * 0.001) / (5.615 * bob) * 0.0160185);
    // Below it: saturated, with the solution ratio at the pressure.
    const double below = (pbPsi - 500) / 14.50377377;
    // At 500 psi under the bubble point the oil holds a ratio of about 211 instead of 300, so the
    // volume factor drops to about 1.140.
    const double rs = SolutionRatio(kLowSet, api, gg, t, below);
    const double bobBelow =
        1 + 4.677e-4 * rs + 1.751e-5 * (tf - 60) * (api / gg) - 1.811e-8 * rs * (tf - 60) * (api / gg);
    EXPECT_NEAR(OilFVF(api, gor, gg, t, below, &status), bobBelow, 1e-14);
    EXPECT_EQ(status, 1);
    (void)OilViscosity(api, gor, gg, t, below, &status);
    EXPECT_EQ(status, 1);
    // Above it: undersaturated, the volume factor shrinks and the density and viscosity grow.
    const double above = (pbPsi + 2000) / 14.50377377;
    EXPECT_LT(OilFVF(api, gor, gg, t, above, &status), bob);
    EXPECT_EQ(status, 0);
    EXPECT_GT(SubsurfaceOilDensity(api, gor, gg, t, above, &status), densityAt);
    EXPECT_GT(OilViscosity(api, gor, gg, t, above, &status), OilViscosity(api, gor, gg, t, atBubble, &status));
    const double co = PetroleumIsothermalCompressibility(api, gor, gg, t, above);
    // The numerator is 2155.85 here. The pressure in the divisor is the actual one in psi, not the
    // bubble point.
    EXPECT_DOUBLE_EQ(co, (5 * gor + 17.2 * tf - 1180 * gg + 12.61 * api - 1433) / ((pbPsi + 2000) * 100000));
    // Hotter oil is thinner.
    EXPECT_GT(OilViscosity(api, gor, gg, 40, above, &status), OilViscosity(api, gor, gg, 120, above, &status));
    EXPECT_GT(PetroleumViscosityBealChewConnallyGlasoe(30, 200, 0.7, 40, 300),
              PetroleumViscosityBealChewConnallyGlasoe(30, 200, 0.7, 120, 300));
}

TEST(FluidCorrelations, MixturesPowerLawsAndWater)
{
    // The share 1 is limited to 0.999, and the long literal is 1 − 0.999 as a double. Writing
    // 0.001 would miss that rounding.
    EXPECT_DOUBLE_EQ(ViscosityMixture(1, 3, 1, 2), 1 + 2 * 0.0010000000000000009 * 0.0010000000000000009);
    // A negative exponent counts as 1, giving a linear blend; with 2 the weight is 0.75² = 0.5625.
    EXPECT_DOUBLE_EQ(ViscosityMixture(1, 3, 0.25, -2), 1 + 2 * 0.75);
    EXPECT_DOUBLE_EQ(ViscosityMixture(1, 3, 0.25, 2), 1 + 2 * 0.5625);
    double a = 0, b = 0;
    GetCoefForPowerlawFitOfViscosityDataToTemp(10, 1, &a, &b);
    EXPECT_EQ(a, 10);
    // The fitted law a · T^b passes through the first viscosity at T = 1 and the second at T =
    // 150, so b is about −0.46.
    EXPECT_NEAR(a * std::pow(150, b), 1, 1e-12);
    EXPECT_DOUBLE_EQ(GetWaterViscosity(20), 1);
    EXPECT_DOUBLE_EQ(GetWaterDensity(1, 25), 1);
    const double methane = MethaneConcInWaterEquilibriumWithFreeMethane_g_l(80, 300);
    EXPECT_GT(methane, 0);
    struct Class {
        double m, factor;
    };
    for (const Class& c : {Class{16, 1}, Class{15, 1}, Class{30, 0.230769}, Class{44, 0.069231},
                           Class{58, 0.013846}, Class{74.9, 0.00046153}})
        EXPECT_DOUBLE_EQ(HCConcInWaterEquilibriumWithFreeHC_g_l(c.m, 80, 300), methane * c.factor) << c.m;
    // The accepted range includes 15 but not 75; anything outside it, NaN and infinity included,
    // yields the marker −1000 rather than a concentration.
    for (double m : {14.9, 75.0, -40.0, 1e300, std::nan(""), HUGE_VAL})
        EXPECT_EQ(HCConcInWaterEquilibriumWithFreeHC_g_l(m, 80, 300), -1000) << m;
    EXPECT_DOUBLE_EQ(GetComponentPseudoFugacity(2, 3, 4), 6);
    EXPECT_EQ(GetHCWaterSolubility_g_l(1, 2, 3), 0.01);
}

TEST(SourceMassBalance, ImmatureRockHoldsNoFreePetroleum)
{
    SourceMassBalance rock(500, 5, 0.1, 0.2, 0.05, 2, 0.8);
    EXPECT_DOUBLE_EQ(rock.GetKdensity(0), 1.15);
    EXPECT_DOUBLE_EQ(rock.GetTemp(0), 106.49);
    EXPECT_DOUBLE_EQ(rock.GetFluidPressure(0), 304.29);
    EXPECT_DOUBLE_EQ(rock.GetPdensity(1), 0.7);
    EXPECT_EQ(rock.GetMdensity(0.3), 2.7);
    EXPECT_DOUBLE_EQ(rock.GetWdensity(0.4), GetWaterDensity(rock.GetFluidPressure(0.4), rock.GetTemp(0.4)));
    // Retention runs from the fourth constructor argument at Tr 0 to the fifth at Tr 1.
    EXPECT_DOUBLE_EQ(rock.GetPetroleumRetentionFraction(0), 0.2);
    EXPECT_DOUBLE_EQ(rock.GetPetroleumRetentionFraction(1), 0.05);
    double water, mineral, kerogen, freeShare;
    const double density = rock.GetSourceDensityAndRelativeVolumes(0, &water, &mineral, &kerogen, &freeShare);
    EXPECT_EQ(freeShare, 0);
    EXPECT_NEAR(water + mineral + kerogen, 1, 1e-15);
    // The water fraction gives the porosity asked for at Tr 0.
    EXPECT_NEAR(water, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(density, 1 / rock.GetSourceVolume(0));
}

TEST(SourceMassBalance, SharesSumToOneBelowAndAboveTheCapacity)
{
    SourceMassBalance rock(500, 5, 0.1, 0.2, 0.05, 2, 0.8);
    // Kerogen mass fraction at the start: 5 % carbon in kerogen that is 0.8 carbon gives 0.0625.
    const double k0 = 5.0 / 100 / 0.8;
    const double w = rock.GetWaterMassFraction();
    // Tr 0.1 generates 0.0025 against a capacity of 0.0119; Tr 0.5 generates 0.0125
    // against 0.0081.
    struct Case {
        double tr;
        bool free;
    };
    for (const Case& c : {Case{0.1, false}, Case{0.5, true}, Case{1, true}}) {
        double water, mineral, kerogen, freeShare;
        // The outputs are volume shares. Dividing one by the density gives its volume per unit
        // mass, and multiplying by 2.7 recovers the mineral's mass fraction, which maturation must
        // not change.
        const double density = rock.GetSourceDensityAndRelativeVolumes(c.tr, &water, &mineral, &kerogen, &freeShare);
        EXPECT_NEAR(water + mineral + kerogen + freeShare, 1, 1e-14) << c.tr;
        EXPECT_EQ(freeShare > 0, c.free) << c.tr;
        // The mineral share stays that of the initial kerogen fraction.
        EXPECT_NEAR(mineral / density * 2.7, 1 - k0 - w, 1e-14) << c.tr;
    }
    // With equal end values the exponent 7 has no effect, and the retention is 0.1 at each ratio
    // tried.
    SourceMassBalance constant(500, 5, 0.1, 0.1, 0.1, 7, 0.8);
    for (double tr : {0.0, 0.3, 0.9}) EXPECT_DOUBLE_EQ(constant.GetPetroleumRetentionFraction(tr), 0.1);
}

} // namespace
