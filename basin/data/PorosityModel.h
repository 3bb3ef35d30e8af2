#pragma once
// A simple compaction model: hydrostatic and lithostatic pressure against depth, effective
// stress, a porosity-dependent pressure coefficient, and CalcPorosity, a study that
// tabulates porosity against depth under hydrostatic and overpressured conditions and
// appends the table to "PorosityModel.txt" in the maker's folder of the Preferences folder.
//
// Depth z in kilometres; pressures and stresses in units in which the hydrostatic pressure
// equals the depth and the lithostatic pressure is 2.25 units per kilometre; the compaction
// coefficient is per such unit; porosities are fractions.

double hydrostaticp(double z);
double lithostaticp(double z);
// S − a·b: the pore pressure times its coefficient taken from the total stress.
double effectivestress(double totalStress, double a, double b);
double getalpha(double porosity, double exponent);
// 46 rows from 0.5 to 5.0 km. Each fixed-point iteration stops after 10,000 rounds,
// taking the last iterate and logging the depth. A file that cannot be opened is not
// reported.
void CalcPorosity(double surfacePorosity, double compaction, double);
