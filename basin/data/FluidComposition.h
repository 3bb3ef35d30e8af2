#pragma once
// The reservoir-fluid model of the reservoir simulator: from the oil density, the gas
// gravity, the temperature and the pressure it finds the gas/oil ratio at saturation, the
// bubble-point pressure and the oil and gas formation volume factors (Glasø), the gas
// deviation factor (Hall-Yarborough), the condensate/gas ratio of the vapour (built-in
// tables for API gravities 65, 55, 45, 35 and 25), the split of a petroleum charge into
// liquid and vapour, and the oil density above the bubble point. It also carries a cubic
// equation-of-state root finder, a pseudo-critical property mixer and a table of
// parameter sets; specific_volume_of_water is a pressure-temperature polynomial for water.
//
// Units: temperatures in degrees Celsius; pressures in bar (psi = 14.50377377 · bar,
// except inside GetZFactor, which divides by 0.070306958); oil by its density (g/cm³),
// converted to API gravity by APIGravity; gas/oil ratios in scf/bbl by volume and kg/kg by
// mass.
//
// The root finder works on the cubic x³ + a·x² + b·x + c set by SetCubicEquation with a
// relative step tolerance, a start value and an iteration limit; its roots, iterate and
// counts are working state that each call overwrites.
#include <cstdint>

inline constexpr int kFluidCompositionNameSize = 128;

// A condensate/gas table: element 0 the API gravity it stands for, elements 1 to 7 the
// coefficients (condensate mass per gas mass per bar) at 300, 250, 200, 150, 100, 50 and
// 15 °C.
struct CGRProp {
    double v[8];
};

class FluidComposition {
public:
    // Room for `capacity` parameter sets of six values.
    FluidComposition(const char* name, int capacity);
    ~FluidComposition();
    FluidComposition(const FluidComposition&) = delete;
    FluidComposition& operator=(const FluidComposition&) = delete;

    // Stores a set; 0 ("Too many") when full.
    int AddParameters(double v1, double v2, double v3, double v4, double v5, double v6);
    int GetNumberOfParameterSets() const { return count_; }
    void GetName(char* name) const;

    // ---- the cubic equation of state ----
    void SetCubicEquation(double a, double b, double c, double tolerance, double start, int iterationLimit);
    // Newton's iteration from the current iterate: stops when the step is within the
    // tolerance relative to the iterate (absolute at an iterate of 0); past the iteration
    // limit the iterate, both roots and the number of roots become 0.
    void iterate();
    // The number of roots (0, 1 or 2) with the largest in root 1 and the smallest in root 2.
    int RootsOfCubicEquationofstate();
    double GetRoot(int i) const { return i == 1 ? root1_ : i == 2 ? root2_ : 0; }
    double GetIterate() const { return x_; }
    int GetIterationCount() const { return iterations_; }
    int GetNumberOfRoots() const { return numberOfRoots_; }
    // One value per stored set from a fixed 5 × 5 table and the set's fourth value, kept
    // for GetCalculatedABC.
    void CalculateABC(double, double);
    // The value of set j; the undefined value outside the stored sets or before the
    // calculation.
    double GetCalculatedABC(int j) const;

    // ---- pseudo-critical properties and the deviation factor ----
    // Fractions of C1 C2 C3 iC4 nC4 iC5 nC5 C6 C7 C8 C9 C10 CO2 H2S N2; 0 when their sum
    // differs from 1 by more than 1e-32.
    int PseudoCriticalPandTFromMoleFractionGas(double c1, double c2, double c3, double ic4, double nc4, double ic5,
                                               double nc5, double c6, double c7, double c8, double c9, double c10,
                                               double co2, double h2s, double n2, double* ppc, double* tpc);
    void PseudoCriticalPandTFromAirRelativeGasGravity(double gasGravity, double* ppc, double* tpc);
    // Z from the reduced pressure and the reciprocal reduced temperature: Newton from y =
    // 0.001 (at most 22 updates), else bisection on [1e-5, 0.99999] (at most 100 rounds).
    // Returns the updates or rounds taken; 101 with Z = 0 and y = 0 without convergence.
    int GetZfactor0(double ppr, double t, double tolerance, double* z, double* y);
    int GetZFactor(double ppc, double tpc, double p, double t, double tolerance, double* z, double* ppr,
                   double* tpr, double* y);

    // ---- Glasø ----
    double SaturationBubblePointPressureGlasoe(double gor, double gasGravity, double oilDensity, double t);
    double SaturationBubblePointPressureVolatileOilGlasoe(double gor, double gasGravity, double oilDensity, double t);
    double FormationVolumeFactorOilAtSaturationPressureGlasoe(double gor, double gasGravity, double oilDensity,
                                                              double t);
    double FormationVolumeFactorGasAtSaturationPressureGlasoe(double gasGravity, double t, double p);
    // The gas/oil ratio whose Glasø bubble point is the pressure: 1 with the mass and
    // volume ratios, 0 (logged) when no bracket is found in 200 steps or the bisection
    // breaks down.
    int GetGORAtPTMassMassNew(double gasGravity, double oilDensity, double t, double p, double* gorMass,
                              double* gorVolume);

    // ---- condensate, phase split, undersaturation ----
    double GetCGR(const CGRProp* higherApi, const CGRProp* lowerApi, double api, double t, double p, int* ok);
    int GetCGRAtPTMassMass(double gasGravity, double oilDensity, double t, double p, double* cgr);
    const CGRProp* GetCGRTable(int i) const { return i >= 0 && i < 5 ? tables_[i] : nullptr; }
    // Splits a charge of gas/oil mass ratio r into an oil phase of dissolved-gas ratio g and
    // a gas phase of condensate ratio c: condensate, liquid oil, free gas, dissolved gas.
    int GetPetroleumMassFractions(double g, double c, double r, double* gasPhaseOil, double* oilPhaseOil,
                                  double* gasPhaseGas, double* oilPhaseGas);
    double CorrectedOilDensityForUnderSaturation(double api, double gor, double gasGravity, double t, double p,
                                                 double pb, double saturatedDensity);

private:
    double Cubic(double x) const { return ((x + a_) * x + b_) * x + c_; }
    double GlasoeBubblePoint(double gor, double gasGravity, double oilDensity, double t, double exponent) const;
    // Runs Newton from `start`; false when the run failed or ended at 0 (nothing stored).
    bool NewtonFrom(double start);

    int capacity_ = 0;
    int count_ = 0;
    double* sets_[6] = {};
    double* calculated_ = nullptr;
    int calculatedCount_ = 0;
    char name_[kFluidCompositionNameSize] = {};
    CGRProp* tables_[5] = {};
    double a_ = 0, b_ = 0, c_ = 0;
    double tolerance_ = 1e-10;
    double root1_ = 0, root2_ = 0;
    double fx_ = 0;
    double x_ = 0;
    double step_ = 0;
    double twoA_ = 0, fourASquared_ = 0, twelveB_ = 0;
    double s1_ = 0, s2_ = 0;
    double curvatureAtS1_ = 0, fS1_ = 0, fS2_ = 0;
    int iterationLimit_ = 100;
    int iterations_ = 0;
    int numberOfRoots_ = 0;
};

// Specific volume of water (cm³/g) at p bar and t °C: a polynomial in p/1000 and t/100
// with one coefficient set below 900 °C and another from 900 °C on.
double specific_volume_of_water(double p, double t);
