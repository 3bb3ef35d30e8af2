#pragma once
// Transforms of data matrices held variables by objects (x[v][o], v below p, o below n), in
// place. The undefined value is skipped when minima, maxima, means and counts are taken and
// is never replaced.
#include <cstddef>

// Runs transform `selector` (1 none, 2 standardise, 3 range 0..1, 4 log10, 5 ln, 6 log10 with
// the minimum set to 1, 7 ln likewise, 8 centred log-ratio, 9 mean centring, 10 squares,
// 11 square roots, 12 ranks per variable, 13 joint ranks) and writes a one-line report. The
// result is the transform's; -1 for an unknown selector. A refused logarithm, log-ratio or
// root transform reports the refusal. The report is cut to reportSize bytes (NUL included).
int PreProcessVectors(double** x, long n, long p, int selector, char* report, size_t reportSize);
// As above with a report buffer of at least 74 bytes.
int PreProcessVectors(double** x, long n, long p, int selector, char* report);

// Per variable: (x - min)/(max - min); every defined value 0.5 when max = min.
void Normalize0_1Matrix(double** x, long n, long p);
// 0, or -1 with nothing changed when a defined value is <= 0.
int Log10Matrix(double** x, long n, long p);
int LogeMatrix(double** x, long n, long p);
// Per variable with minimum mn: x becomes log(1 - mn + x), so the minimum maps to 0.
void Log10MinIsSetToOneMatrix(double** x, long n, long p);
void LogeMinIsSetToOneMatrix(double** x, long n, long p);
// Centred log-ratio per object: each defined positive value becomes ln x - S/p, S the sum of
// the object's logarithms; zeros and undefined values stay. 0, or -1 with nothing changed
// when a value is below 0.
int LogCenterMatrix(double** x, long n, long p);
// Each variable's defined values less their mean. 0; 1 when n <= 0.
int MeanCenterMatrix(double** x, long n, long p);
int SquareColumnCellsOfMatrix(double** x, long n, long p);
// 0, or -1 with nothing changed when a defined value is below 0.
int SquareRootOfColumnCellsOfMatrix(double** x, long n, long p);

// Per variable: each defined value becomes its midrank among the variable's n values
// (undefined values rank above all and stay undefined). 0; 1 when n <= 0, p < 1 or the
// work vector cannot be obtained.
int ChangeVectorsToRanks(double** x, long n, long p);
// The n p values are ranked together (variable 0's n values, then variable 1's, ...) and each
// defined value becomes its joint midrank. 0; 1 when n <= 0, p < 1 or a work vector cannot
// be obtained.
int ChangeVectorsToRanksJointly(double** x, long n, long p);
