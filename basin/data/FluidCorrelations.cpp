/*
 * Evaluates closed-form correlations for source rock, oil, gas and water, each from its arguments
 * alone, with no stored state. The organic-carbon pair shares KeptOrganicShare and works from the
 * original hydrogen index, so starting from present-day values GetHIo has to be called before
 * GetTOCo. OilViscosity, OilFVF and SubsurfaceOilDensity all start in SaturationOf, which converts
 * the units, picks the coefficient set and settles the dissolved gas/oil ratio. Each of the three
 * then applies its own correction above the bubble point. PetroleumViscosityBealChewConnallyGlasoe
 * stands apart with its own bubble point, so it can place the onset of saturation at another
 * pressure than OilViscosity.
 */
#include "basin/data/FluidCorrelations.h"

#include <algorithm>
#include <cmath>

namespace {

// The two Vasquez-Beggs coefficient sets, chosen by API gravity; an API value that does
// not compare (not a number) takes the high set.
struct VasquezBeggsSet {
    double c1, c2, c3, inverseC2, a1, a2, a3;
};
// inverseC2 holds 1/c2 (1/1.0937 ≈ 0.91433) and has to change together with c2; otherwise the
// bubble point and the solution ratio stop being inverses.
constexpr VasquezBeggsSet kVasquezBeggsLow = {0.0362, 1.0937, 25.724, 0.9143275121148396, 4.677e-4, 1.751e-5, -1.811e-8};
constexpr VasquezBeggsSet kVasquezBeggsHigh = {0.0178, 1.187, 23.931, 0.8424599831508003, 4.67e-4, 1.1e-5, 1.337e-9};

const VasquezBeggsSet& VasquezBeggsFor(double api)
{
    return api <= 30 ? kVasquezBeggsLow : kVasquezBeggsHigh;
}

double VasquezBeggsBubblePoint(const VasquezBeggsSet& s, double api, double gor, double gg, double rankine)
{
    // Solves rs = c1·gg·p^c2·exp(c3·api/T) for the pressure in psi; a gas/oil ratio of 0 gives a
    // bubble point of 0.
    return std::pow(gor / (s.c1 * gg * std::exp(s.c3 * api / rankine)), s.inverseC2);
}

// The saturation test the three oil functions share.
struct OilSaturation {
    const VasquezBeggsSet* set;
    double p;    // psi
    double tf;   // °F
    double pb;   // bubble point, psi
    double rs;   // the gas/oil ratio in solution
    bool undersaturated;
    double co;   // compressibility with the given gas/oil ratio, 1/psi
};

OilSaturation SaturationOf(double api, double gor, double gg, double t, double pressure, int* status)
{
    if (status) *status = 0;
    OilSaturation s;
    s.set = &VasquezBeggsFor(api);
    s.p = kPsiPerBar * pressure;
    s.tf = 1.8 * t + 32;
    s.pb = VasquezBeggsBubblePoint(*s.set, api, gor, gg, s.tf + 460);
    s.rs = gor;
    s.undersaturated = false;
    // Within 0.01 psi of the bubble point the oil counts as saturated but the status stays 0, so
    // neither the reduced ratio nor the undersaturated correction applies.
    if (std::fabs(s.p - s.pb) < 0.01) {
        // at the bubble point: the ratio as given
    } else if (s.pb > s.p) {
        if (status) *status = 1;
        // The bubble-point formula run forwards at the actual pressure. Since pb exceeds p here,
        // the result is smaller than the ratio given.
        s.rs = s.set->c1 * gg * std::pow(s.p, s.set->c2) * std::exp(s.set->c3 * api / (s.tf + 460));
    } else {
        s.undersaturated = true;
    }
    s.co = (5 * gor + 17.2 * s.tf - 1180 * gg + 12.61 * api - 1433) / (s.p * 100000);
    return s;
}

double SaturatedFVF(const OilSaturation& s, double api, double gg)
{
    const VasquezBeggsSet& c = *s.set;
    // Both temperature terms vanish at 60 °F: with the high set and rs = 500 the factor there is 1
    // + 4.67e-4 · 500 = 1.2335.
    return 1 + c.a1 * s.rs + c.a2 * (s.tf - 60) * (api / gg) + c.a3 * s.rs * (s.tf - 60) * (api / gg);
}

} // namespace

// ---- source-rock state ----------------------------------------------------------------

double GetHIo(double hi, double tr, double r)
{
    // Has to come before the division by 1 − r below.
    if (r >= 1) return 0;
    if (tr > 0.99) return 1200;
    const double h = hi / (1 - r);
    // With hi = 300, tr = 0.5 and r = 0 this gives 1200 · 300 / (600 + 150) = 480, and
    // GetHIatTr(480, 0.5, 0) returns 300.
    return 1200 * h / ((1 - tr) * 1200 + tr * h);
}

double GetHIatTr(double hio, double tr, double r)
{
    const double o = hio / 1200, x = o * tr;
    // Until the converted share x exceeds what the remainder can hold, (1 − x)·r, nothing has left
    // the rock and the index just falls in proportion to tr.
    if ((1 - x) * r >= x) return (1 - tr) * hio;
    return (o - x) / (1 - x + r - tr * o * r) * 1200;
}

// The organic carbon before and after maturation: unchanged until expulsion starts, then
// scaled by what the rock keeps, y + 1 − x, formed as y + (1 − Tr)·f + 1 − f.
static double KeptOrganicShare(double hio, double tr, double r, bool* expelled)
{
    // For hio = 600, tr = 0.5, r = 0.15: f = 0.5, x = 0.25, y = 0.1125, so expulsion has begun and
    // the kept share is 0.8625. An original carbon of 2 becomes 1.725, and GetTOCo turns 1.725
    // back into 2.
    const double f = hio / 1200, x = f * tr, y = (1 - x) * r;
    *expelled = !(y >= x);
    return y + (1 - tr) * f + 1 - f;
}

double GetTOCo(double hio, double toc, double tr, double r)
{
    bool expelled = false;
    const double kept = KeptOrganicShare(hio, tr, r, &expelled);
    return expelled ? toc / kept : toc;
}

double GetTOCatTr(double hio, double toco, double tr, double r)
{
    bool expelled = false;
    const double kept = KeptOrganicShare(hio, tr, r, &expelled);
    return expelled ? toco * kept : toco;
}

int HasExpulsionStarted(double hio, double tr, double r)
{
    const double x = hio / 1200 * tr;
    // Equality counts as not yet started, in step with the tests in GetHIatTr and
    // KeptOrganicShare.
    return x > (1 - x) * r ? 1 : 0;
}

double DefaultRetentionFraction() { return 0.15; }
double GravityMperSecperSec() { return 9.8; }
double WaterConductivity() { return 0.6; }
double PetroleumConductivity() { return 0.2; }

// ---- conversions ------------------------------------------------------------------------

double RankineToFarhenheit(double x) { return x - 459.67; }
// The offset is 459.67 here, while the oil correlations add a rounded 460; swapping one for the
// other shifts their results slightly.
double FarhenheitToRankine(double x) { return x + 459.67; }
double FarhenheitToCelcius(double x) { return (x - 32) * 0.5555555555555556; }
double CelciusToFarhenheit(double x) { return 1.8 * x + 32; }
double APIGravity(double specificGravity) { return 141.5 / specificGravity - 131.5; }
double DensityFromAPIGravity(double api) { return 141.5 / (131.5 + api); }
double PoundsPerSquareInchToKgPerSquareCm2(double x) { return x * kBarPerPsi; }
double KgPerSquareCm2ToPoundsPerSquareInch(double x) { return x * kPsiPerBar; }
double CubicMeterToCubicFeet(double x) { return x * 35.3147; }
double CubicFeetToCubicMeter(double x) { return x / 35.3147; }
double WeightOfCubicMeterGassKg(double gasGravity) { return gasGravity * 1.29211688132; }
double WeightOfBarrelOfOilKgFromDensity(double density) { return density * 158.987; }
double AirRelativeDensityOfGass(double molarMass) { return molarMass / 28.961288118; }

double GORMassPerMass(double gor, double api, double gasGravity)
{
    // Gas mass per barrel over oil mass per barrel, with the factors of the conversion functions
    // above written out again, so both places must change together. For 1000 scf/bbl, API 35 and
    // gravity 0.7 it is about 25.61 / 135.12 = 0.190.
    return (gor / 35.3147) * gasGravity * 1.29211688132 / (141.5 / (131.5 + api) * 158.987);
}

// ---- gas ----------------------------------------------------------------------------------

void GetReasonableGasCompositionFromAirRelativeDensity(double gasGravity, double* a, double* b, double* c, double* d)
{
    // The molar mass of air here is 28.9612288118, not the 28.961288118 of
    // AirRelativeDensityOfGass.
    const double s = (28.9612288118 * gasGravity - 7.96) / 8.04;
    if (a) *a = s;
    if (b) *b = 0.08 * s;
    if (c) *c = 0.048 * s;
    if (d) *d = 0.032 * s;
}

double GetMassFractionInGas(double molarMass, double gasGravity)
{
    // Capped at 1 for gravities up to 0.552486, then falling one for one: gravity 0.7 gives
    // 0.8525, and a molar mass of 30 then gets 0.05 of that, 0.0426.
    const double base = std::min(1.0, 1 - (gasGravity - 0.552486));
    if (molarMass <= 17) return base;
    if (molarMass <= 29) return base * 0.1;
    if (molarMass <= 43) return base * 0.05;
    if (molarMass <= 57) return base * 0.025;
    return base * 0.005;
}

double FreeGasViscosity(double, double, double, double, double, int* status)
{
    if (status) *status = 0;
    return 0.05;
}

double CorrectedGasGravityVasAndBeggs(double gasGravity, double api, double separatorP, double separatorT)
{
    // The logarithm is zero at 114.7 psi (about 7.9 bar), where the gravity comes back unchanged.
    return gasGravity * (1 + 5.912e-5 * api * (1.8 * separatorT + 32) * std::log10(kPsiPerBar * separatorP / 114.7));
}

// ---- oil ------------------------------------------------------------------------------------

double PetroleumViscosityBealChewConnallyGlasoe(double api, double gor, double gasGravity, double t, double p)
{
    const double a = std::pow(10.0, 8.33 / api + 0.43);
    // 1.8·t + 232 is the Fahrenheit temperature plus 200, so at 160 °F the power is 1 whatever its
    // exponent.
    const double deadOil = (0.32 + 1.8e7 / std::pow(api, 4.53)) * std::pow(360 / (1.8 * t + 232), a);
    // At a gas/oil ratio of 0, b is 0.992 and A is 1, so live oil stays close to dead oil.
    const double b = 0.68 / std::pow(10.0, 8.62e-5 * gor) + 0.25 / std::pow(10.0, 0.0011 * gor) +
                     0.062 / std::pow(10.0, 0.00374 * gor);
    const double A = std::pow(10.0, (2.2e-7 * gor - 7.4e-4) * gor);
    const double liveOil = A * std::pow(deadOil, b);
    const double q = std::log10(std::pow(gor / gasGravity, 0.816) * std::pow(1.8 * t + 32, 0.172) / std::pow(api, 0.989));
    const double pb = std::pow(10.0, 1.7669 + 1.7447 * q - 0.30218 * q * q);
    const double d = kPsiPerBar * p - pb;
    // Only pressure above the bubble point adds viscosity. Below it the given gas/oil ratio is
    // still used in full, unlike in OilViscosity, which reduces it.
    if (d > 0) return liveOil + 0.001 * d * (0.024 * std::pow(liveOil, 1.6) + 0.038 * std::pow(liveOil, 0.56));
    return liveOil;
}

double OilViscosity(double api, double gor, double gasGravity, double t, double p, int* status)
{
    const OilSaturation s = SaturationOf(api, gor, gasGravity, t, p, status);
    // Uses the settled ratio s.rs, not gor: below the bubble point less gas stays dissolved.
    const double A = 10.715 * std::pow(s.rs + 100, -0.515), B = 5.44 * std::pow(s.rs + 150, -0.338);
    const double X = std::pow(s.tf, -1.163) * std::exp(6.9824 - 0.04658 * api);
    const double deadOil = std::pow(10.0, X) - 1;
    double mu = A * std::pow(deadOil, B);
    if (s.undersaturated) {
        const double m = 2.6 * std::pow(s.p, 1.187) * std::exp(-8.98e-5 * s.p - 11.513);
        mu *= std::pow(s.p / s.pb, m);
    }
    return mu;
}

double PetroleumIsothermalCompressibility(double api, double gor, double gasGravity, double t, double p)
{
    const double psi = kPsiPerBar * p;
    // The result is per psi although the pressure comes in bar. SaturationOf holds the same
    // expression, so the two must change together.
    return (5 * gor + 17.2 * (1.8 * t + 32) - 1180 * gasGravity + 12.61 * api - 1433) / (psi * 100000);
}

double OilFVF(double api, double gor, double gasGravity, double t, double p, int* status)
{
    const OilSaturation s = SaturationOf(api, gor, gasGravity, t, p, status);
    const double bob = SaturatedFVF(s, api, gasGravity);
    // The exponent has the opposite sign to the one in SubsurfaceOilDensity: as pressure shrinks
    // the volume by a factor, the density grows by the same factor.
    return s.undersaturated ? bob * std::exp(s.co * (s.pb - s.p)) : bob;
}

double SubsurfaceOilDensity(double api, double gor, double gasGravity, double t, double p, int* status)
{
    const OilSaturation s = SaturationOf(api, gor, gasGravity, t, p, status);
    const double bob = SaturatedFVF(s, api, gasGravity);
    double rho = (350 * 141.5 / (api + 131.5) + s.rs * gasGravity * 0.0764 * 1.3 * 0.001) / (5.615 * bob);
    if (s.undersaturated) rho *= std::exp(s.co * (s.p - s.pb));
    return rho * 0.0160185;
}

double PetroleumBubblePointPressure(double api, double gor, double gasGravity, double t)
{
    const double rankine = 1.8 * t + 32 + 460;
    double pb;
    // Blends the two sets so the result does not jump at API 30: API 29 takes 75 % low and 25 %
    // high. SaturationOf switches sharply at 30, so inside this band its bubble point differs from
    // this one.
    if (api > 28 && api < 32) {
        const double c = (api - 28) * 0.25;
        pb = VasquezBeggsBubblePoint(kVasquezBeggsLow, api, gor, gasGravity, rankine) * (1 - c) +
             VasquezBeggsBubblePoint(kVasquezBeggsHigh, api, gor, gasGravity, rankine) * c;
    } else {
        pb = VasquezBeggsBubblePoint(VasquezBeggsFor(api), api, gor, gasGravity, rankine);
    }
    return pb * kBarPerPsi;
}

double PetroleumSolutionGORatSaturation(double api, double gasGravity, double t, double p)
{
    const VasquezBeggsSet& s = VasquezBeggsFor(api);
    // Inverts PetroleumBubblePointPressure only outside its blended band, API 28 to 32.
    return s.c1 * gasGravity * std::pow(kPsiPerBar * p, s.c2) * std::exp(s.c3 * api / (1.8 * t + 32 + 460));
}

double ViscosityMixture(double mu1, double mu2, double f, double n)
{
    if (n < 0) n = 1;
    // f is the weight of mu1: with mu1 = 1, mu2 = 5, f = 0.75 and n = 1 the result is 2. The floor
    // equals 1 − 0.999, so g stays continuous and never reaches 0; even f = 1 keeps a trace of
    // mu2.
    const double g = f > 0.999 ? 0.0010000000000000009 : 1 - f;
    return mu1 + (mu2 - mu1) * std::pow(g, n);
}

void GetCoefForPowerlawFitOfViscosityDataToTemp(double mu1, double mu2, double* a, double* b)
{
    if (a) *a = mu1;
    // Fits a·x^b through mu1 at x = 1 and mu2 at x = 150; for 15 and 0.1 the exponent b is −1.
    if (b) *b = std::log(mu2 / mu1) / std::log(150.0);
}

// ---- water ------------------------------------------------------------------------------------

double GetWaterViscosity(double t)
{
    // The exponent is 0 at 20 °C, which gives exactly 1 centipoise.
    return std::pow(10.0, (1.32729 * (20 - t) - 0.001053 * (t - 20) * (t - 20)) / (t + 105));
}

double GetWaterDensity(double p, double t)
{
    // The reference state is 1 bar and 25 °C with density 1; at 500 bar and 100 °C the exponent is
    // 0.0215 − 0.0375, giving about 0.984.
    return std::exp(4.3e-4 * (0.1 * p - 0.1) - 5e-4 * (t - 25));
}

double MethaneConcInWaterEquilibriumWithFreeMethane_g_l(double t, double p)
{
    const double tau = (t + 273.15) / 100;
    const double x = std::exp(74.7884 / tau - 55.8111 + 20.6794 * std::log(tau) + 0.753158 * std::log(0.1 * p));
    // Turns the mole fraction 4x into grams per 1000 g of water with molar masses 16 and 18: 4x =
    // 0.002 gives about 1.78. It needs 4x below 1.
    return 4 * x * 16 / ((1 - 4 * x) * 18) * 1000;
}

double HCConcInWaterEquilibriumWithFreeHC_g_l(double molarMass, double t, double p)
{
    // The class is tested as a real number first, so that no molar mass (however large, or
    // not a number) is converted to an integer out of range.
    const double q = (molarMass - 3) / 12;
    if (!(q >= 1 && q < 6)) return -1000;
    static const double scale[] = {1, 0.230769, 0.069231, 0.013846, 0.00046153};
    // The range test keeps the index within 0 to 4: a molar mass of 44 gives q = 3.42, index 2 and
    // the factor 0.069231.
    return MethaneConcInWaterEquilibriumWithFreeMethane_g_l(t, p) * scale[static_cast<int>(q) - 1];
}

double GetComponentPseudoFugacity(double a, double b, double c)
{
    return b / a * c;
}

double GetHCWaterSolubility_g_l(int, int, double)
{
    return 0.01;
}
