#pragma once
// The one-way between-subjects analysis of covariance with one covariate. Each of the k
// groups is a covariate column X and a response column Y; only pairs with both values
// defined are used. The X and Y tables are one-way tables (columns SS, df, MS, F; rows
// between, within, total); the ANCOVA table has rows covariate, adjusted treatments,
// adjusted error and total with the same columns. Cells without meaning get the undefined
// value; every output that cannot be formed (a covariate without spread within the groups,
// a failed fit) is the undefined value, and so are the p outputs when the routine fails.
#include "numerics/tables/ResultTables.h"

// 1, or 0 when the row counts differ (tables untouched), k <= 1, a group has no complete
// pair or memory runs out.
int Get_Single_Factor_Between_Subjects_Analysis_Of_Covariance(
    double** xColumns, long xRows, double** yColumns, long yRows, long k, FourColumnsThreeRowsTable* xTable,
    FourColumnsThreeRowsTable* yTable, FourColumnsFourRowsTable* ancova, double* rTotal, double* rWithin,
    double* rMeans, double* pooledWithinSlope, double* pX, double* pY, double* pCovariate, double* pTreatments);

// Adds group means, adjusted means, per-group and pooled regressions and the test of
// homogeneity of regression slopes. Every double** output is a new array of k values that
// the caller deletes (delete[]). With balancing above 1 and unequal groups, every group
// counts as the largest, extended by copies of its own means.
int Get_Single_Factor_Between_Subjects_Analysis_Of_Covariance_New(
    double** xColumns, long xRows, double** yColumns, long yRows, long k, FourColumnsThreeRowsTable* xTable,
    FourColumnsThreeRowsTable* yTable, FourColumnsFourRowsTable* ancova, double* rTotal, double* rWithin,
    double* rMeans, double* pX, double* pY, double* pCovariate, double* pTreatments, double** yMeans,
    double** adjustedYMeans, double** xMeans, double** groupSizes, double* withinSSX, double** groupR,
    double* residualSS, double* fSlopes, double* pSlopes, double** groupSlopes, double** groupIntercepts,
    double* pooledSlope, double* pooledIntercept, double* pooledR, int balancing);
