#pragma once
// Petroleum, gas and water property correlations of the basin model: the original
// hydrogen index and organic carbon of a source rock from present-day values and the
// onset of expulsion (a transformation-ratio balance with a retention threshold), unit
// conversions, the gas/oil ratio as a mass ratio, a representative gas composition, oil
// viscosity, formation volume factor, bubble point, solution gas/oil ratio,
// compressibility and subsurface density of oil (Vasquez-Beggs, Beggs-Robinson, Beal,
// Chew-Connally, Glasø), mixture viscosity, water viscosity and density, and hydrocarbon
// solubility in water.
//
// Units at every interface: temperatures in degrees Celsius (Fahrenheit 1.8·T + 32 and
// Rankine Fahrenheit + 460 inside the oil correlations), pressures in bar (psi =
// 14.50377377 · bar), oil as API gravity, gas gravity relative to air, gas/oil ratios in
// scf/bbl, densities in g/cm³, viscosities in centipoise, hydrogen index in mg/g TOC
// (ceiling 1200), ratios and retention as fractions.
//
// Every function is pure. The three oil functions with a status argument set it to 0 on
// entry and to 1 when the oil is saturated at the pressure (the gas/oil ratio given could
// not be dissolved and the solution ratio at that pressure is used instead). Divisions by
// zero and logarithms of non-positive values follow the floating-point rules.

inline constexpr double kPsiPerBar = 14.50377377;
inline constexpr double kBarPerPsi = 0.06894757;

// ---- source-rock state ----
double GetHIo(double hi, double tr, double r);
double GetTOCo(double hio, double toc, double tr, double r);
double GetHIatTr(double hio, double tr, double r);
double GetTOCatTr(double hio, double toco, double tr, double r);
int HasExpulsionStarted(double hio, double tr, double r);
double DefaultRetentionFraction();
double GravityMperSecperSec();
double WaterConductivity();
double PetroleumConductivity();

// ---- conversions ----
double RankineToFarhenheit(double x);
double FarhenheitToRankine(double x);
double FarhenheitToCelcius(double x);
double CelciusToFarhenheit(double x);
double APIGravity(double specificGravity);
double DensityFromAPIGravity(double api);
double GORMassPerMass(double gor, double api, double gasGravity);
double PoundsPerSquareInchToKgPerSquareCm2(double x);
double KgPerSquareCm2ToPoundsPerSquareInch(double x);
double CubicMeterToCubicFeet(double x);
double CubicFeetToCubicMeter(double x);
double WeightOfCubicMeterGassKg(double gasGravity);
double WeightOfBarrelOfOilKgFromDensity(double density);
double AirRelativeDensityOfGass(double molarMass);

// ---- gas ----
// s = (28.9612288118 · gg − 7.96) / 8.04; writes s, 0.08 s, 0.048 s and 0.032 s.
void GetReasonableGasCompositionFromAirRelativeDensity(double gasGravity, double* a, double* b, double* c, double* d);
double GetMassFractionInGas(double molarMass, double gasGravity);
double FreeGasViscosity(double api, double gor, double gasGravity, double t, double p, int* status);
double CorrectedGasGravityVasAndBeggs(double gasGravity, double api, double separatorP, double separatorT);

// ---- oil ----
double PetroleumViscosityBealChewConnallyGlasoe(double api, double gor, double gasGravity, double t, double p);
double OilViscosity(double api, double gor, double gasGravity, double t, double p, int* status);
double PetroleumIsothermalCompressibility(double api, double gor, double gasGravity, double t, double p);
double OilFVF(double api, double gor, double gasGravity, double t, double p, int* status);
double PetroleumBubblePointPressure(double api, double gor, double gasGravity, double t);
double PetroleumSolutionGORatSaturation(double api, double gasGravity, double t, double p);
double SubsurfaceOilDensity(double api, double gor, double gasGravity, double t, double p, int* status);
double ViscosityMixture(double mu1, double mu2, double f, double n);
void GetCoefForPowerlawFitOfViscosityDataToTemp(double mu1, double mu2, double* a, double* b);

// ---- water ----
double GetWaterViscosity(double t);
double GetWaterDensity(double p, double t);
double MethaneConcInWaterEquilibriumWithFreeMethane_g_l(double t, double p);
// The methane value scaled by the class (M − 3)/12 truncated: 1 to 5; −1000 otherwise
// (a molar mass below 15 or from 75 on, or not a number).
double HCConcInWaterEquilibriumWithFreeHC_g_l(double molarMass, double t, double p);
double GetComponentPseudoFugacity(double a, double b, double c);
double GetHCWaterSolubility_g_l(int, int, double);
