#pragma once
// The non-parametric tests: midranks with ties, the Mann-Whitney U test, the Kruskal-Wallis
// and Friedman analyses of variance by ranks, Kendall's tau, the Wilcoxon signed-rank
// statistic and the one-sample Kolmogorov-Smirnov test against a normal distribution.
// Functions answer 1 on success and 0 on bad counts or allocation failure. Several of them
// work in place on the caller's arrays, as said for each. Nothing is logged.
#include <cstdint>

// Midranks: rank = s + (e + 1)/2 with s the number of values below x and e the number equal
// to x (itself included). A NaN equals and exceeds nothing, so it ranks 0.5 and leaves the
// others alone. 1 when n > 0, else 0.
int FindRanks(const double* values, long n, double* ranks);
// 1 when two values are equal, else 0 (also for n <= 1 or allocation failure).
int AreThereAnyTies(const double* values, long n);
// 1 - sum(t^3 - t)/(n^3 - n) over the tie groups; 1 when n <= 1 or on allocation failure.
double GetTieCorrectionFromTiedScoresKruskalWallisWay(const double* values, long n);
// sum(t^3 - t); 1 when n <= 1 or on allocation failure.
double GetTieCorrectionFromTiedRowScoresFriedmanWay(const double* values, long n);
// sum t(t - 1); 1 when n <= 1 or on allocation failure.
double GetTieCorrectionFromTiedScoresKendallTauWay(const double* values, long n);

// Both samples ranked together; U, its rank sum and z (no tie correction) of the sample
// with the smaller U; the large-sample flag is 1 when either size reaches 20.
int Mann_Whitney_U_Test(const double* x, const double* y, long n1, long n2, double* u, double* z, double* rankSum,
                        int* largeSample, double* meanRank1, double* meanRank2);
// The caller's k columns are ranked jointly and compacted in place (they hold ranks after).
// H is not divided by the tie correction, which comes back separately; df counts only the
// columns with a defined value. The last pointer is not written.
int Kruskal_Wallis_One_Way_Analysis_Of_Var_By_Ranks(double** columns, long rows, long k, double* h, int32_t* df,
                                                    double* tieCorrection, double* unused);
// Each block (row) of the k treatment columns is ranked in place. *rankSums is a new array of
// k sums the caller deletes with delete[]. 0 when k <= 1, b < 1 or on allocation failure.
int FriedmansTwo_Way_Analysis_Of_Variance_By_Ranks_GetRanks_And_SumRanks(double** columns, long b, long k,
                                                                          double* chiSquare, double** rankSums,
                                                                          int32_t* df, double* tieCorrection,
                                                                          double* standardError);
// The pairs are sorted by the first column, both columns reordered in place. The four z
// outputs start undefined: without tied pairs z and the corrected z are written, with ties
// the two tie forms. Critical taus at 0.05, 0.01, 0.10 and 0.02. 0 when n <= 1 or on
// allocation failure.
int GetKendallsTauRankCorrelation(double** columns, long n, double* tau, double* z, double* zWithTies,
                                  double* zCorrected, double* zCorrectedWithTies, double* critical05,
                                  double* critical01, double* critical10, double* critical02);
// T- (sum of the ranks of the negative differences, zero differences left out) and its z;
// z is the undefined value when every difference is zero. 0 when n <= 0 or on allocation
// failure.
int FindSignedRankStatistic(const double* x, const double* y, long n, double* tMinus, double* z);
// One-sample Kolmogorov-Smirnov D against the normal distribution with the given mean and
// deviation; runs of equal values count once, at their first element. 0 when the deviation
// is exactly 0, n < 1 or the work vectors cannot be made.
int GetKolmogorov_Smirnov(const double* x, long n, double mean, double sd, double* sampleMean, double* sampleSd,
                          double* d, int* negative, double* critical95, double* critical99, double* critical90,
                          double* critical98);
