#pragma once
// The between-subjects one-way analysis of variance with its homogeneity-of-variance
// companions: Hartley's Fmax, Cochran's C and Bartlett's chi-square with their 0.05 critical
// values, the Brown-Forsythe test and the root mean square error of grouped columns.
// Groups are columns (an array of column pointers); routines that compact first move each
// column's defined values to its front in the caller's arrays. Tables are written only in
// the cells named below (cell (c, r) is column c, row r). Nothing is logged.
#include "numerics/tables/ResultTables.h"

#include <cstdint>

// Over k compacted groups of n[j] values. Writes sums[j] and variances[j] (sample variance)
// of every group with n[j] > 0.
// anova: column 0 SS (between, within, total), 1 df, 2 MS (between, within, undefined),
// 3 F (F, undefined, undefined); F is 0 when MS within is exactly 0, and the mean squares
// and F are undefined when their degrees of freedom are not positive.
// homogeneity: (0,0) Fmax, (0,1) C, (0,2) Bartlett's chi-square; (1,0) k, (1,1) k,
// (1,2) k - 1; (2,0), (2,1) the largest n[j] - 1, (2,2) Bartlett's p; (3,0) the Fmax
// critical value (-1 when there is none). A group variance of 0 makes Fmax infinite and
// Bartlett's chi-square and p undefined. 1, or 0 for bad arguments.
int Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(double** columns, long rows, long k, int32_t* n,
                                                              double* sums, double* variances,
                                                              FourColumnsThreeRowsTable* anova,
                                                              FourColumnsThreeRowsTable* homogeneity);
// Sums of squares of the first n[j] values of k groups, each about its own mean (within) and
// the group means about the grand mean (between), all by two passes: never Σx² - T²/N,
// which cancels to noise for data far from zero relative to their spread. Groups with
// n[j] <= 0 are left out; sums[j] (when given) receives each group's plain sum.
struct GroupedSquares {
    double between = 0, within = 0, count = 0, grandMean = 0;
};
GroupedSquares FormGroupedSquares(double** columns, long k, const int32_t* n, double* sums);
// Writes the anova table above from the between and within sums of squares of k groups
// holding count values in all, the total being their sum (nothing is written to a null
// table); answers its F.
double FillOneWayAnovaTable(FourColumnsThreeRowsTable* anova, double ssBetween, double ssWithin, long k, double count);
// p of f with both degrees of freedom cut to whole numbers (the 0.1 keeps a df that rounding
// left just below its integer from losing one), as the analyses' p outputs use.
double FishFOverWholeDegrees(double f, double df1, double df2);
// p of the one-way F test after compacting the columns; the undefined value when anything
// fails.
double GetPValueForOrdinaryOneWayAnova(double** columns, long rows, long k);
// Compacts the columns and forms Fmax, C and Bartlett's chi-square and p. degrees:
// (0,0) k - 1, (1,0) 0; (0,1) k, (1,1) largest n - 1; (0,2) k, (1,2) largest n - 1.
// table: (0,0) Fmax, (0,1) C, (0,2) chi-square; (1,0) Fmax critical (undefined when none),
// (1,1) C critical, (1,2) undefined; (2,0), (2,1) undefined, (2,2) p. Verdicts: Bartlett 1
// when p > 0.05 (0 when p is undefined), Fmax and Cochran the lookups' results. 1, or 0 when
// the columns cannot be compacted.
int GetBartlettHartleyAndCochran(double** columns, long rows, long k, FourColumnsFourRowsTable* table,
                                 int* bartlettVerdict, int* fmaxVerdict, int* cochranVerdict,
                                 TwoColumnsThreeRowsLongs* degrees);
// Hartley's Fmax at 0.05: *critical = 1 first; -1 when df <= 1 or k <= 1; 0 when df > 60
// and fmax < 0.999999999999; else *critical is the 95 % point of the distribution
// (HartleyFmax.h, 10 digits) and the answer 1 when it exceeds fmax, 0 when not.
int FmaxSignificat95Percentlevel(double fmax, long k, long df, double* critical);
// Cochran's C at 0.05: 1 when the critical value exceeds c, else 0 (also, with an undefined
// critical value, for k < 2 or df < 1).
int CochranCSignificat95Percentlevel(double c, long k, long df, double* critical);
// Every value of the k columns of n values becomes its absolute deviation from its column's
// median (in place); a one-way ANOVA of these gives F, its critical F at alpha and p.
// 1 when F is below the critical F (homogeneous variances), else 0; 0 with nothing changed
// when k < 2 or n < 2.
int GetBrown_Forsythe(double** columns, long k, long n, double alpha, double* f, double* criticalF, double* p,
                      int32_t* df1, int32_t* df2);
// sqrt(within-groups SS / (N - k)) over the groups with n[j] > 0 (every stride-th column;
// stride 0 counts as 1); undefined when N - k is not positive. 1.
int Get_RootMeanSquareError(double** columns, long k, long rows, int32_t* n, double* rmse);
int Get_RootMeanSquareError(double** columns, long k, long rows, int32_t* n, double* rmse, long stride);
