/*
 * Computes properties of petroleum fluids and water from fitted correlations and small built-in
 * tables. Three kinds of state live in an object: parameter rows that AddParameters fills and
 * CalculateABC turns into results, the coefficients and roots of a cubic, and heap copies of the
 * condensate tables. The cubic must be set before its roots are asked for, and CalculateABC must
 * run before its results are read. The gas path goes from gravity or mole fractions to
 * pseudo-critical values, then to a deviation factor and a volume factor. The gas-oil ratio has no
 * direct formula here, so it is found by inverting the bubble-point correlation numerically.
 */
#include "basin/data/FluidComposition.h"

#include "basin/data/FluidCorrelations.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/text/CoreText.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Element 0 of a table is its API gravity; elements 1 to 7 are factors that GetCGR multiplies by
// the adjusted pressure. The tables run from 65 down to 25, and GetCGRAtPTMassMass picks them by
// index, so their order matters.
constexpr CGRProp kCondensateTables[5] = {
    {{65, 0.002673082, 0.002273082, 0.001953082, 0.001794146, 0.001702355, 0.001630745, 0.001572892}},
    {{55, 0.002324285, 0.001894285, 0.001574285, 0.001398326, 0.001291904, 0.001223718, 0.001175348}},
    {{45, 0.001825488717, 0.001405488717, 0.001195488717, 0.001002506281, 0.0008814536539, 0.0008166917135,
      0.0007778045378}},
    {{35, 0.0015266917135, 0.0011166917135, 0.0008166917135, 0.0006066866985, 0.0004710025133, 0.0004096441251,
      0.0003802606411}},
    {{25, 0.0010775438594, 0.0006775438594, 0.0003975438594, 0.0002117293296, 8.621554178e-05, 3.456892236e-05,
      2.419799426e-05}},
};
// The temperature nodes of the tables' elements 1 to 7.
constexpr double kCondensateNodes[8] = {0, 300, 250, 200, 150, 100, 50, 15};

// The 5 × 5 table of CalculateABC, row k (power of the set's fourth value), column i.
constexpr double kABCTable[5][5] = {
    {0.61090441, -0.14983477, 0.0209346, -0.00227238, 0.00012033},
    {1.68811978, -0.12822686, 0.01842279, -0.00218662, 0.00012884},
    {-0.22275603, 0.03341062, -0.00574116, 0.00084555, -5.925e-05},
    {0.03702243, -0.01018267, 0.00205506, -0.00035826, 2.773e-05},
    {-0.00351123, 0.00158691, -0.00035556, 6.834e-05, -5.54e-06},
};

// Critical pressures (psia) and temperatures (°R) of the fifteen gas components.
constexpr double kCriticalPressure[15] = {668, 708, 616, 529, 551, 490, 489, 437, 397, 361, 332, 304, 1071, 1306, 493};
// Both critical tables must keep the order of the array x in
// PseudoCriticalPandTFromMoleFractionGas, since they are matched by index.
constexpr double kCriticalTemperature[15] = {343, 550, 666, 735, 765, 829, 845, 913, 972, 1024, 1070, 1112, 548, 672, 227};

constexpr double kLn10 = 2.30258509299;

// Coefficients a(i, j) of the water volume: row j the power of t, column i the power of p.
constexpr double kWaterLow[10][10] = {
    {-38106.59, 1056466.5, -76454.683, 709.566, 10454.935, -4488.7845, 905.8648, -98.313225, 5.5147402, -0.12547995},
    {66431.473, -42654.409, 82193.439, -46017.503, 15484.386, -3080.9442, 344.62611, -19.805288, 0.45366798, 0},
    {-89413.365, 8922.203, 1971.9748, -4879.6036, 1901.714, -271.55343, 15.518783, -0.29266747, 0, 0},
    {92076.993, 4380.5877, 317.79963, -1411.1684, 190.87901, -3.3016835, -0.20239777, 0, 0, 0},
    {-47887.922, -618.91487, 1904.3321, -111.53384, -12.650068, 0.60544695, 0, 0, 0, 0},
    {13798.565, -1323.3046, -149.43777, 25.569347, -0.34096098, 0, 0, 0, 0, 0},
    {-1988.6789, 239.12344, -7.5721292, -0.6082308, 0, 0, 0, 0, 0, 0},
    {150.64451, -12.791592, 0.57844948, 0, 0, 0, 0, 0, 0, 0},
    {-6.0211303, 0.1750165, 0, 0, 0, 0, 0, 0, 0, 0},
    {0.1068211, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
// The same triangular layout as kWaterLow. The zeros where i + j exceeds 9 are padding that
// specific_volume_of_water does not read.
constexpr double kWaterHigh[10][10] = {
    {11116573.0, 50844125.0, 12381166.0, -2606093.4, 895348.18, -171929.75, 15667.52, -652.46589, 3.1266465,
     0.42088718},
    {-33982375.0, -48649891.0, -6840564.8, -23371.271, 4733.2024, 17238.34, -2113.3414, 119.25461, -2.8029765, 0},
    {19140967.0, 19178008.0, 2460633.1, -61679.761, -22957.48, 814.90438, -26.937733, 0.82580425, 0, 0},
    {-3690776.2, -4225522.2, -403459.78, 32031.776, 1635.3748, -20.163496, -0.43099865, 0, 0, 0},
    {-95201.802, 530054.65, 26557.291, -3961.6038, -76.391833, 0.98240142, 0, 0, 0, 0},
    {163444.5, -34252.319, 26.023539, 226.45041, 1.110333, 0, 0, 0, 0, 0},
    {-30466.416, 640.30086, -86.303367, -4.8835854, 0, 0, 0, 0, 0, 0},
    {2734.2941, 39.955898, 2.9495967, 0, 0, 0, 0, 0, 0, 0},
    {-124.88859, -1.6955926, 0, 0, 0, 0, 0, 0, 0, 0},
    {2.3299454, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

FluidComposition::FluidComposition(const char* name, int capacity)
{
    CopyTextWithinSize(name_, sizeof name_, name);
    capacity_ = capacity > 0 ? capacity : 0;
    if (capacity_ > 0) {
        for (double*& a : sets_) {
            a = new (std::nothrow) double[capacity_]();
            // With a capacity of 0 AddParameters refuses every row, so a missing array is never
            // written to.
            if (!a) capacity_ = 0;
        }
    }
    for (int i = 0; i < 5; i++) {
        tables_[i] = new (std::nothrow) CGRProp();
        // A table that could not be allocated stays null; GetCGR checks for that and reports
        // failure.
        if (tables_[i]) *tables_[i] = kCondensateTables[i];
    }
}

FluidComposition::~FluidComposition()
{
    for (double* a : sets_) delete[] a;
    delete[] calculated_;
    for (CGRProp* t : tables_) delete t;
}

// Stores one row across the six parallel arrays at index count_. When the arrays are full nothing
// is stored. Results that CalculateABC has already produced do not cover a row added later.
int FluidComposition::AddParameters(double v1, double v2, double v3, double v4, double v5, double v6)
{
    if (count_ >= capacity_) return RETURNZERO("FluidComposition::AddParameters", "Too many", 0);
    const double v[6] = {v1, v2, v3, v4, v5, v6};
    for (int k = 0; k < 6; k++) sets_[k][count_] = v[k];
    count_++;
    return 1;
}

void FluidComposition::GetName(char* name) const
{
    // The caller's buffer must hold kFluidCompositionNameSize bytes.
    if (name) CopyTextWithinSize(name, kFluidCompositionNameSize, name_);
}

// ---- The cubic ------------------------------------------------------------------------

void FluidComposition::SetCubicEquation(double a, double b, double c, double tolerance, double start,
                                        int iterationLimit)
{
    // Sets up x³ + a·x² + b·x + c without solving it. The start value serves a direct call of
    // iterate; the root search replaces it through NewtonFrom.
    a_ = a;
    b_ = b;
    c_ = c;
    tolerance_ = tolerance;
    x_ = start;
    iterationLimit_ = iterationLimit;
}

// Newton's method from the current x_. Failure is reported through the state: x_, both roots and
// numberOfRoots_ all become 0. An iterate that is not a number never passes the convergence test,
// so it ends at the iteration limit.
void FluidComposition::iterate()
{
    iterations_ = 0;
    for (;;) {
        fx_ = Cubic(x_);
        step_ = fx_ / ((3 * x_ + 2 * a_) * x_ + b_);
        // At an iterate of 0 the step is compared as it stands: the relative test would
        // divide by zero.
        const double measure = x_ == 0 ? std::fabs(step_) : std::fabs(step_ / x_);
        // The test comes before the update, so on success x_ is the point at which fx_ and step_
        // were computed.
        if (measure <= tolerance_) return;
        if (++iterations_ > iterationLimit_) {
            x_ = 0;
            root1_ = root2_ = 0;
            numberOfRoots_ = 0;
            return;
        }
        x_ -= step_;
    }
}

// A zero x_ is the failure mark left by iterate, which has then also cleared the roots and their
// count.
bool FluidComposition::NewtonFrom(double start)
{
    x_ = start;
    iterate();
    return x_ != 0;
}

// Finds the outer real roots by looking at the stationary points s1_ and s2_: root1_ is the
// larger, root2_ the smaller, and a middle root is not reported. For roots 1, 2 and 3 (a = -6, b =
// 11, c = -6) d is 12, s1_ about 1.42 and s2_ about 2.58. The cubic is positive at s1_ and
// negative at s2_, so Newton starts at 3.58 and 0.71 and gives root1_ = 3, root2_ = 1 and a count
// of 2.
int FluidComposition::RootsOfCubicEquationofstate()
{
    root1_ = root2_ = 0;
    twoA_ = 2 * a_;
    fourASquared_ = twoA_ * twoA_;
    twelveB_ = 12 * b_;
    const double d = fourASquared_ - twelveB_;
    if (d > tolerance_ / 2) {
        // The zeros of the derivative, with 1/6 written out. As the leading coefficient is 1, s1_
        // is the local maximum and s2_ the local minimum.
        s1_ = (-twoA_ - std::sqrt(d)) * 0.16666666666;
        s2_ = (-twoA_ + std::sqrt(d)) * 0.16666666666;
        fS1_ = Cubic(s1_);
        fS2_ = Cubic(s2_);
        curvatureAtS1_ = 6 * s1_ + twoA_;
        auto single = [this](double start) {
            // The count is set before Newton runs because a failing iterate resets it to 0, and
            // that 0 must be what is returned.
            numberOfRoots_ = 1;
            if (NewtonFrom(start)) root1_ = x_;
            return numberOfRoots_;
        };
        // With s1_ not above zero the lowest root cannot be positive, and with a negative maximum
        // the curve first crosses zero beyond s2_. Either way the search starts to the right of
        // s2_.
        if (s1_ <= 0 || fS1_ < 0) return single(s2_ + 1);
        // A positive minimum leaves one crossing, to the left of s1_.
        if (fS2_ > 0) return single(s1_ / 2);
        numberOfRoots_ = 2;
        // A stationary value within the tolerance means a double root. It is taken directly,
        // because the derivative Newton divides by vanishes there.
        const bool atS1 = std::fabs(fS1_) < tolerance_, atS2 = std::fabs(fS2_) < tolerance_;
        if (atS1 && atS2) {
            root2_ = s1_;
            root1_ = s2_;
            return numberOfRoots_;
        }
        if (atS1) {
            root2_ = s1_;
            if (NewtonFrom(s2_ + 1)) root1_ = x_;
            return numberOfRoots_;
        }
        if (atS2) {
            root1_ = s2_;
            if (NewtonFrom(s1_ / 2)) root2_ = x_;
            return numberOfRoots_;
        }
        if (!NewtonFrom(s2_ + 1)) return numberOfRoots_;
        root1_ = x_;
        // If this second search fails, iterate also clears the root1_ just stored, so the caller
        // gets both roots or a count of 0.
        if (NewtonFrom(s1_ / 2)) root2_ = x_;
        return numberOfRoots_;
    }
    if (d < -tolerance_ / 2) {
        numberOfRoots_ = 1;
        // The derivative has no real zero here, so the cubic rises throughout and has one real
        // root.
        if (NewtonFrom(0.5)) root1_ = x_;
        return numberOfRoots_;
    }
    if (std::fabs(d) <= tolerance_ / 2) {
        numberOfRoots_ = 1;
        root1_ = root2_ = -0.3333333333333 * a_;
        return numberOfRoots_;
    }
    numberOfRoots_ = 0;   // coefficients that are not numbers
    return numberOfRoots_;
}

// Evaluates the table's polynomial for the fourth value of each stored row; the two arguments are
// not used. Column i is weighted by 2 to the power i. A value of 0 leaves just row k = 0, since
// pow(0, 0) is 1, and gives about 0.3787.
void FluidComposition::CalculateABC(double, double)
{
    delete[] calculated_;
    // Each call replaces the earlier results. If the allocation fails the count is 0, and
    // GetCalculatedABC then returns UNDEFINED_VALUE for every index.
    calculated_ = count_ > 0 ? new (std::nothrow) double[count_] : nullptr;
    calculatedCount_ = calculated_ ? count_ : 0;
    for (int j = 0; j < calculatedCount_; j++) {
        const double x = sets_[3][j];
        double v = 0;
        for (int k = 0; k < 5; k++)
            for (int i = 0; i < 5; i++) v += std::pow(2.0, i) * kABCTable[k][i] * std::pow(x, k);
        calculated_[j] = v;
    }
}

double FluidComposition::GetCalculatedABC(int j) const
{
    return j >= 0 && j < calculatedCount_ ? calculated_[j] : UNDEFINED_VALUE;
}

// ---- Pseudo-critical properties and the deviation factor -------------------------------

int FluidComposition::PseudoCriticalPandTFromMoleFractionGas(double c1, double c2, double c3, double ic4,
                                                             double nc4, double ic5, double nc5, double c6,
                                                             double c7, double c8, double c9, double c10,
                                                             double co2, double h2s, double n2, double* ppc,
                                                             double* tpc)
{
    const double x[15] = {c1, c2, c3, ic4, nc4, ic5, nc5, c6, c7, c8, c9, c10, co2, h2s, n2};
    double sum = 0;
    for (double v : x) sum += v;
    // Written as a negation so that a sum that is not a number is rejected too. The outputs then
    // stay untouched.
    if (!(std::fabs(sum - 1) <= 1e-32)) return 0;
    double p = 0, t = 0;
    // Averages weighted by mole fraction: half c1 and half c2 give 688 psia and 446.5 °R.
    for (int k = 0; k < 15; k++) {
        p += x[k] * kCriticalPressure[k];
        t += x[k] * kCriticalTemperature[k];
    }
    if (ppc) *ppc = p;
    if (tpc) *tpc = t;
    return 1;
}

// Straight-line fits for when just the gravity is known: 0.7 gives about 667.6 and 389.9.
void FluidComposition::PseudoCriticalPandTFromAirRelativeGasGravity(double gasGravity, double* ppc, double* tpc)
{
    if (ppc) *ppc = 706.03 - 54.871 * gasGravity;
    if (tpc) *tpc = 175.54 + 306.24 * gasGravity;
}

// Solves F(r) = 0 for r and derives the deviation factor as A / r. Here t is the reciprocal of the
// reduced temperature. Newton runs first, with bisection as the fallback. The return value is the
// number of updates or rounds used, or 101 with z and y set to 0 when neither converged.
int FluidComposition::GetZfactor0(double ppr, double t, double tolerance, double* z, double* y)
{
    const double A = 0.06125 * ppr * t * std::exp(-1.2 * (1 - t) * (1 - t));
    const double B = 14.76 * t - 9.76 * t * t + 4.58 * t * t * t;
    const double C = 90.7 * t - 242.2 * t * t + 42.4 * t * t * t;
    const double D = 2.18 + 2.82 * t;
    auto F = [&](double r) {
        const double u = 1 - r;
        return -A + (r + r * r + r * r * r - r * r * r * r) / (u * u * u) - B * r * r + C * std::pow(r, D);
    };
    auto dF = [&](double r) {
        const double u = 1 - r;
        return (1 + 4 * r + 4 * r * r - 4 * r * r * r + r * r * r * r) / (u * u * u * u) - 2 * B * r +
               C * D * std::pow(r, D - 1);
    };
    auto found = [&](double r, int n) {
        if (y) *y = r;
        if (z) *z = A / r;
        return n;
    };

    double r = 0.001;
    int updates = 0;
    bool newton = true;
    // The negated test keeps a value that is not a number in the loop until the update limit sends
    // it to bisection.
    while (!(std::fabs(F(r)) <= tolerance)) {
        r -= F(r) / dF(r);
        updates++;
        // Near 0 the result A / r breaks down and near 1 the divisor u vanishes, so Newton is
        // given up there.
        if (r <= 1e-6 || std::fabs(1 - r) < 1e-6 || updates >= 22) {
            newton = false;
            break;
        }
    }
    if (newton) return found(r, updates);

    double low = 1e-5, high = 0.99999;
    for (int round = 1; round <= 100; round++) {
        // The width is judged relative to low, and r is the latest midpoint.
        if (tolerance * low >= std::fabs(high - low)) return found(r, round);
        const double mid = (low + high) / 2;
        const double fm = F(mid), fh = F(high);
        // A midpoint with the same sign as the upper end replaces that end; otherwise it becomes
        // the lower end.
        if ((fm < 0 && fh < 0) || (fm > 0 && fh > 0) || (fm == 0 && fh == 0))
            high = mid;
        else
            low = mid;
        r = mid;
    }
    if (z) *z = 0;
    if (y) *y = 0;
    return 101;
}

int FluidComposition::GetZFactor(double ppc, double tpc, double p, double t, double tolerance, double* z,
                                 double* ppr, double* tpr, double* y)
{
    const double reducedP = p / 0.070306958 / ppc;
    // Converts °C to °R and inverts the ratio, as GetZfactor0 expects, while tpr receives the
    // usual form. At 100 °C and tpc = 389.9 the reciprocal is about 0.58 and tpr about 1.72.
    const double reciprocalT = tpc / (1.8 * t + 32 + 459.67);
    if (ppr) *ppr = reducedP;
    if (tpr) *tpr = 1 / reciprocalT;
    return GetZfactor0(reducedP, reciprocalT, tolerance, z, y);
}

// ---- Glasø -------------------------------------------------------------------------------

double FluidComposition::GlasoeBubblePoint(double gor, double gasGravity, double oilDensity, double t,
                                           double exponent) const
{
    // API gravity from relative density: 0.85 gives about 35. The density must stay below about
    // 1.076, or api is not positive and its power below is of no use.
    const double api = 141.5 / oilDensity - 131.5;
    // The correlation is a parabola in base-10 logarithms; kLn10 converts the natural logarithm
    // here and turns the result back into a pressure below.
    const double q = std::log(std::pow(gor / gasGravity, 0.816) * std::pow(1.8 * t + 32, exponent) /
                              std::pow(api, 0.989)) / kLn10;
    return std::exp(kLn10 * (1.7669 + 1.7447 * q - 0.30218 * q * q));
}

double FluidComposition::SaturationBubblePointPressureGlasoe(double gor, double gasGravity, double oilDensity,
                                                             double t)
{
    return GlasoeBubblePoint(gor, gasGravity, oilDensity, t, 0.172);
}

double FluidComposition::SaturationBubblePointPressureVolatileOilGlasoe(double gor, double gasGravity,
                                                                        double oilDensity, double t)
{
    // Differs from the ordinary oil case just in the exponent of the temperature.
    return GlasoeBubblePoint(gor, gasGravity, oilDensity, t, 0.13);
}

double FluidComposition::FormationVolumeFactorOilAtSaturationPressureGlasoe(double gor, double gasGravity,
                                                                            double oilDensity, double t)
{
    // With a ratio of 500, gravity 0.7, density 0.85 and 80 °C, star is about 622 and the factor
    // about 1.247.
    const double star = gor * std::pow(gasGravity / oilDensity, 0.526) + 0.968 * (1.8 * t + 32);
    const double A = std::log10(star);
    return 1 + std::pow(10.0, -6.58511 + 2.91329 * A - 0.27683 * A * A);
}

double FluidComposition::FormationVolumeFactorGasAtSaturationPressureGlasoe(double gasGravity, double t, double p)
{
    double ppc = 0, tpc = 0, z = 0;
    PseudoCriticalPandTFromAirRelativeGasGravity(gasGravity, &ppc, &tpc);
    GetZFactor(ppc, tpc, p, t, 1e-10, &z, nullptr, nullptr, nullptr);
    // The lower bound keeps a zero or negative pressure from becoming the divisor. If no deviation
    // factor was found, z is 0 and so is the result.
    return 335.57 * z * (t + 273.15) / std::max(1e-32, p * 100000);
}

// Finds the ratio whose bubble point equals p: first a bracket is stepped out, then it is halved.
// The outputs are written on success alone.
int FluidComposition::GetGORAtPTMassMassNew(double gasGravity, double oilDensity, double t, double p,
                                            double* gorMass, double* gorVolume)
{
    const double psi = kPsiPerBar * p;
    auto pb = [&](double r) { return SaturationBubblePointPressureGlasoe(r, gasGravity, oilDensity, t); };

    double low = 1, high = 1;
    int evaluations = 0;
    for (;;) {
        // Steps through 251, 501, 751 and so on, up to 50001. A solution near 600 leaves low at
        // 501 and high at 751.
        high += 250;
        if (++evaluations > 200) {
            SendCharMessage("GOR init Failure#");
            return 0;
        }
        const double value = pb(high);
        if (value < psi) low = high;
        if (value >= psi) break;
    }

    double rL = 0, rH = 0, rM = 0, mid = low;
    bool converged = false;
    for (int round = 1; round <= 200; round++) {
        rL = pb(low) - psi;
        rH = pb(high) - psi;
        mid = (low + high) / 2;
        rM = pb(mid) - psi;
        if (std::fabs(rM) < 0.1) {
            converged = true;
            break;
        }
        if (signum(rM) == signum(rL)) {
            low = mid;
        } else if (signum(rM) == signum(rH)) {
            high = mid;
        } else {
            SendCharMessage("GORMassMass did not converge (at Mach precision)#");
            return 0;
        }
        // Second way to stop: the bracket is within 0.1 percent of low. From 501 and 751, nine
        // halvings leave a width of 0.49, which is below 0.501.
        if (std::fabs(low - high) <= std::fabs(0.001 * low)) break;
    }
    double r = mid;
    if (!converged) {
        int which = 1;
        Rmin3Which(rL, rH, rM, &which);
        r = which == 1 ? low : which == 2 ? high : mid;
    }
    if (gorVolume) *gorVolume = r;
    // Converts cubic feet per barrel to mass of gas per mass of oil, through cubic metres and
    // litres. A ratio of 500 with gravity 0.7 and density 0.85 gives about 0.095.
    if (gorMass) *gorMass = gasGravity * 1.29211688132 * (r / 35.3147) / (158.987 * oilDensity);
    return 1;
}

// ---- Condensate, phase split, undersaturation ---------------------------------------------

double FluidComposition::GetCGR(const CGRProp* higherApi, const CGRProp* lowerApi, double api, double t, double p,
                                int* ok)
{
    // Cleared first, so each early return reports failure.
    if (ok) *ok = 0;
    if (!higherApi || !lowerApi) return 0;
    // Lifts pressures below 500 by a share that grows with temperature, and joins smoothly at 500:
    // 300 at t = 100 becomes 320.
    const double adjusted = p < 500 ? p + (500 - p) * t * 0.001 : p;
    // Element of the lower and the upper temperature node of the band.
    int lower = 7, upper = 6;
    // Picks the two nodes around t; 120 uses elements 5 and 4, at 100 and 150. Beyond 300 or below
    // 15 the line of the end band is extended.
    if (t > 250) {
        lower = 2;
        upper = 1;
    } else if (t > 200) {
        lower = 3;
        upper = 2;
    } else if (t > 150) {
        lower = 4;
        upper = 3;
    } else if (t > 100) {
        lower = 5;
        upper = 4;
    } else if (t > 50) {
        lower = 6;
        upper = 5;
    }
    auto atT = [&](const CGRProp* table, double* value) {
        double slope = 0, intercept = 0;
        if (!getlinfunc(kCondensateNodes[lower], adjusted * table->v[lower], kCondensateNodes[upper],
                        adjusted * table->v[upper], &slope, &intercept))
            return false;
        *value = slope * t + intercept;
        return true;
    };
    double hi = 0, lo = 0, slope = 0, intercept = 0;
    if (!atT(higherApi, &hi) || !atT(lowerApi, &lo)) return 0;
    // The second interpolation runs across API gravity, between the values both tables gave at t.
    if (!getlinfunc(lowerApi->v[0], lo, higherApi->v[0], hi, &slope, &intercept)) return 0;
    if (ok) *ok = 1;
    return slope * api + intercept;
}

int FluidComposition::GetCGRAtPTMassMass(double, double oilDensity, double t, double p, double* cgr)
{
    const double api = APIGravity(oilDensity);
    int higher = 3, lower = 4;   // tables 35 and 25
    if (api > 55) {
        higher = 0;
        lower = 1;
    } else if (api > 35) {
        higher = 2;
        lower = 3;
    }
    int ok = 0;
    const double value = GetCGR(tables_[higher], tables_[lower], api, t, p, &ok);
    if (!ok) return 0;
    // Extending the lines past the tables can go below zero, which is cut off here.
    if (cgr) *cgr = std::max(0.0, value);
    return 1;
}

int FluidComposition::GetPetroleumMassFractions(double g, double c, double r, double* gasPhaseOil,
                                                double* oilPhaseOil, double* gasPhaseGas, double* oilPhaseGas)
{
    // Both g and k are divisors below.
    if (g < 1e-32 || std::fabs(1 - r * c) < 1e-32) return 0;
    const double k = 1 - r * c;
    const double dissolved = k * g / (1 + r - (r * c + c) * g);
    const double liquid = dissolved / g;
    const double freeGas = (r * dissolved / g - dissolved) / k;
    if (oilPhaseGas) *oilPhaseGas = dissolved;
    if (oilPhaseOil) *oilPhaseOil = liquid;
    if (gasPhaseGas) *gasPhaseGas = freeGas;
    if (gasPhaseOil) *gasPhaseOil = c * freeGas;
    return 1;
}

double FluidComposition::CorrectedOilDensityForUnderSaturation(double api, double gor, double gasGravity, double t,
                                                               double p, double pb, double saturatedDensity)
{
    const double psi = kPsiPerBar * p;
    // A compressibility that falls with pressure, so p must not be zero.
    const double co = (5 * gor + 17.2 * (1.8 * t + 32) - 1180 * gasGravity + 12.61 * api - 1433) / (psi * 100000);
    // At p equal to pb the density is unchanged. With api 35, gor 500, gravity 0.7, 80 °C, p = 300
    // and pb = 200 it grows by about 1.2 percent.
    return saturatedDensity * std::exp(co * (psi - kPsiPerBar * pb));
}

double specific_volume_of_water(double p, double t)
{
    const double pk = p / 1000, th = t / 100;
    // The high set serves 900 °C itself as well: the low set's polynomial is not meant
    // for it, and a special value there would be a negative volume.
    const double(*a)[10] = th < 9 ? kWaterLow : kWaterHigh;
    // Sums the terms whose powers of p and t total at most 9, building the powers by repeated
    // multiplication.
    double sum = 0, tPower = 1;
    for (int j = 0; j <= 9; j++) {
        double pPower = 1;
        for (int i = 0; i + j <= 9; i++) {
            sum += a[j][i] * pPower * tPower;
            pPower *= pk;
        }
        tPower *= th;
    }
    // The polynomial is divided by the scaled pressure, so p must not be zero.
    return sum / 1e6 / pk;
}
