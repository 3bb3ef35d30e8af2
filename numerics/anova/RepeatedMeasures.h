#pragma once
// Repeated-measures designs: the locally best invariant sphericity test on orthonormal
// contrasts, the Greenhouse-Geisser and Huynh-Feldt epsilons, and the analyses of variance
// that fill the fixed-size result tables (a between and a within factor; two within
// factors; one within factor). The repeated measures are columns of doubles passed as an
// array of column pointers; undefined values are skipped where each routine says.
#include "numerics/tables/ResultTables.h"

#include <cstddef>
#include <cstdint>

// ---- sphericity and epsilons

// V = (n - 1)(k - 1)/2 ((k - 1) Q / tr(A)^2 - 1), A = C'SC. 1 when the critical value is
// defined (V is written either way; undefined when tr(A) is 0), else 0.
int GetBestInvariantSphericity_V(double* v, double* criticalV, double** columns, long n, long k, double alpha);
// The same on the a * b measures, with the Greenhouse-Geisser and Huynh-Feldt epsilons
// (the latter undefined when the critical value is).
int GetBestInvariantSphericity_V_For2_Way(double* v, double* criticalV, double** columns, long n, long a, long b,
                                          double alpha, double* epsilon, double* hfEpsilon);
// As the two-factor form on k measures; 1 whenever the matrices could be made.
int GetBestInvariantSphericity_V_ForN_WayWithin(double* v, double* criticalV, double** columns, long n, long k,
                                                double alpha, double* epsilon, double* hfEpsilon);
// A local hypothesis on the k levels of one factor within k * m measures.
int GetBestInvariant_Local_Sphericity_V(double* v, double* criticalV, double** columns, long n, long k, long m,
                                        double alpha);
// Both epsilons start at 0; k <= 1 answers 0; k = 2 gives 1 and 1 (V untouched).
int CalculateEpsilons(double** columns, long n, long k, double* gg, double* hf, double* v, double* criticalV,
                      double alpha);
// The k(k - 1)/2 sample variances of the pairwise differences, pairs (0,1), (0,2), ...; a
// difference with an undefined side is left out. *count is written first; null for k <= 2.
double* CreateVarianceOfDifferenceVector(double** columns, long n, long k, long* count);
// p of the one-way repeated-measures F test; the undefined value when the analysis fails.
double GetPValueForRepeatedMeasuresOneWayAnova(double** columns, long n, long k);

// ---- analyses of variance

// One between factor (g groups) and one within factor (p levels); column b*g + a holds
// cell (level b, group a). 0 invalid data; 1 done; 11 done without sphericity corrections.
// The cell sums (p by g, free with KillAMatrix) and counts (free with KillAlongMatrix) are
// handed back whenever they were made. The message buffer receives at most messageSize
// bytes, terminated.
int Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(
    double** columns, long rows, long p, long g, SevenColumnsEightRowsTable* table,
    OneColumnThirtyRowsTable* corrections, char* message, size_t messageSize, double*** cellSums,
    int32_t*** cellCounts, int subjectsFromIds, const int32_t* ids, double alphaSphericity, double alphaF);
// The same with a message buffer of at least 35 bytes.
int Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(
    double** columns, long rows, long p, long g, SevenColumnsEightRowsTable* table,
    OneColumnThirtyRowsTable* corrections, char* message, double*** cellSums, int32_t*** cellCounts,
    int subjectsFromIds, const int32_t* ids, double alphaSphericity, double alphaF);

// Two within factors; column i*b + j holds cell (A level i, B level j). Rewrites the
// caller's columns so that row s is subject s in every column. 1 done; 0 for unequal
// defined counts, fewer than 2 subjects or no memory. Cell sums and counts (a*b each,
// delete[]) are handed back on success.
int Get_Repeated_Measures_Two_Way_Anova_Two_Within(double** columns, long rows, long a, long b, const int32_t* ids,
                                                   TenColumnsTenRowsTable* table,
                                                   OneColumnFortyRowsTable* corrections, char* message,
                                                   double** cellSums, int32_t** cellCounts, double alphaSphericity,
                                                   double alphaF, int ignored);

// One within factor (k columns of n subjects, no value skipped); degrees of freedom times
// epsilon when it is below 1. 0 when the error mean square is 0 (nothing written).
int Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_SubjectsTarno3(double** columns, long n, long k,
                                                                            FiveColumnsFourRowsTable* table,
                                                                            double epsilon);
int Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(double** columns, long n, long k,
                                                                      FourColumnsFourRowsTable* table,
                                                                      double epsilon);
