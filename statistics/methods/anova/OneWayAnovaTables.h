#pragma once
// The result tables of a between-subjects one-way analysis of variance, built once for
// every method that shows them: the ANOVA table, the homogeneity-of-variance table and the
// table of group means with pooled-error confidence limits. Each answers a new table the
// caller hands on, or null when it cannot be made.
#include "numerics/tables/ResultTables.h"

#include <cstdint>
#include <memory>

class BXTableObjects;

// What a one-way analysis reads off its k groups' sizes and its ANOVA grid (as the one-way
// routine fills it) for its tables and comparisons: the smallest group, the total count,
// whether all groups are of one size, the degrees of freedom, the within mean square and
// the p of F.
struct OneWayAnovaSummary {
    int32_t smallestGroup;
    double total;
    bool equalGroups;
    double dfBetween, dfWithin, msWithin, p;
};
OneWayAnovaSummary SummariseOneWayAnova(const FourColumnsThreeRowsTable& grid, const int32_t* n, long k);
// grid as the one-way routine fills it; p of its F.
BXTableObjects* CreateOneWayAnovaTable(const FourColumnsThreeRowsTable& grid, double p);
// The frame of the homogeneity-of-variance table that the one-way and two-way analyses show:
// 5 x 5 cells, the bold title, the column heads and the two tests' names in rows 3 and 4,
// their numbers left to the caller; null when it cannot be made.
std::unique_ptr<BXTableObjects> NewHomogeneityOfVarianceTable();
// homogeneity as the one-way routine fills it.
BXTableObjects* CreateOneWayHomogeneityTable(const FourColumnsThreeRowsTable& homogeneity);
// One row per group in order: compacted columns with n values each (n = 0 leaves its row
// empty), names (null entries leave the name cell empty), the within mean square and the
// error degrees of freedom of the limits; the title over the table.
BXTableObjects* CreateOneWayMeanTable(double** columns, const int32_t* n, long k, char** names, double msWithin,
                                      long errorDf,
                                      const char* title = "Mean Table for Single-Factor Between-Subjects ANOVA");
