// The tables of a one-way analysis of variance.
#include "statistics/methods/anova/OneWayAnovaTables.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <string>

// Grid cells are addressed as column then row: column 1 holds the degrees of freedom, column 2 the
// mean squares and column 3 F, while row 0 is between groups and row 1 within. The first group's
// size is read before the loop, so k must be at least 1.
OneWayAnovaSummary SummariseOneWayAnova(const FourColumnsThreeRowsTable& grid, const int32_t* n, long k)
{
    // The initialisers follow the field order of OneWayAnovaSummary, so reordering the struct
    // would put values in the wrong fields without a compile error where the types convert.
    OneWayAnovaSummary s{n[0], 0, true, grid.at(1, 0), grid.at(1, 1), grid.at(2, 1), 0};
    for (long g = 0; g < k; ++g) {
        if (n[g] < s.smallestGroup) s.smallestGroup = n[g];
        // Comparing each group with the first is enough to detect a difference. Sizes 5, 5 and 4
        // give a smallest group of 4, a total of 14 and equalGroups false.
        if (n[g] != n[0]) s.equalGroups = false;
        s.total += n[g];
    }
    P_Values distributions;
    // The casts truncate, so 0.1 is added first: degrees of freedom stored as 11.9999999 still
    // become 12 and not 11.
    s.p = distributions.FishF(grid.at(3, 0), (int)(s.dfBetween + 0.1), (int)(s.dfWithin + 0.1));
    return s;
}

BXTableObjects* CreateOneWayAnovaTable(const FourColumnsThreeRowsTable& grid, double p)
{
    static const char* const kSources[3] = {"Between Groups", "Within Groups (Error)", "Total"};
    return NewOneEffectAnovaTable("Single-Factor Between-Subjects ANOVA (Independent Samples)", kSources, grid, p)
        .release();
}

std::unique_ptr<BXTableObjects> NewHomogeneityOfVarianceTable()
{
    auto table = NewStatisticsResultTable(50, 11, 5, 5);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    // Dividers are removed from the title row and the spacer row, and clipping is off in row 0 so
    // that the long title can run past its own cell.
    for (long c = 0; c < 5; ++c) {
        t->SetColumnDividerOnOff(c, 0, 0);
        t->SetColumnDividerOnOff(c, 1, 0);
        t->SetClippingStateForCell(c, 0, 0);
    }
    t->SetCellContent(0, 0, "Tests for Homogeneity of Variance");
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetRowHeight(1, 2);
    static const char* const kHeads[5] = {"Test", "Statistic", "df", "Critical Value (95%)", "P"};
    SetStatisticsColumnHeads(t, 2, kHeads, 5);
    t->SetCellContent(0, 3, "Hartley's !IFmax; test statistic");
    t->SetCellContent(0, 4, "Bartlett's !IChi-Square; statistic");
    return table;
}

// Row 0 of the grid feeds the Hartley line and row 2 the Bartlett line. Hartley's test is shown
// with a critical value and no p, Bartlett's with a p and no critical value, so one cell in each
// line stays empty.
BXTableObjects* CreateOneWayHomogeneityTable(const FourColumnsThreeRowsTable& h)
{
    auto table = NewHomogeneityOfVarianceTable();
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    char k[40], largest[40];
    realtostr(k, sizeof k, h.at(1, 0));
    realtostr(largest, sizeof largest, h.at(2, 0));
    t->SetCellContent(1, 3, h.at(0, 0));
    // The Hartley statistic has two parameters, which share the one df cell as text joined by an
    // ampersand.
    t->SetCellContent(2, 3, (std::string(k) + " & " + largest).c_str());
    // An undefined or non-positive critical value leaves its cell empty.
    if (h.at(3, 0) != UNDEFINED_VALUE && h.at(3, 0) > 0) t->SetCellContent(3, 3, h.at(3, 0));
    t->SetCellContent(1, 4, h.at(0, 2));
    t->SetCellContent(2, 4, h.at(1, 2));
    t->SetCellContentP(4, 4, h.at(2, 2));
    // Formatting goes from the whole table to column 0 to the title cell, because each later
    // setting overrides the earlier one. Moving the whole-table step last would centre the test
    // names again.
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    SetStatisticsColumnWidths(t, {{0, 120}, {3, 90}});
    t->SelectColumn(0);
    t->SetCellTextJustification(0, 0, kTableJustifyLeft);
    t->UnSelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    return table.release();
}

BXTableObjects* CreateOneWayMeanTable(double** columns, const int32_t* n, long k, char** names, double msWithin,
                                      long errorDf, const char* title)
{
    auto table = NewStatisticsResultTable(60, 12, 8, 2);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{0, 80}, {1, 32}, {5, 100}});
    for (long c = 0; c < 8; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    SetStatisticsTableTitle(t, 2, 0, title);
    static const char* const kHeads[8] = {"Group", "n", "Mean", "Std. Dev.", "Std. Err. Mean",
                                          "Std. Err. (Pooled Err. Var.)", "Lower 95%", "Upper 95%"};
    SetStatisticsColumnHeads(t, 1, kHeads, 8);
    // The two-sided 95 % point of t is the square root of F(1, df)'s upper 5 % point, from
    // the accurate incomplete beta: the percent-point approximation is off in the third
    // digit at few degrees of freedom (2.791 for 2.776 at 4), which moves the limits.
    const double fPoint = errorDf > 0 ? GetUpperPercentagePoint_FCritical(0.05, 1, (double)errorDf) : UNDEFINED_VALUE;
    // Written as a negated comparison, the test also turns a NaN into the undefined value before
    // the square root.
    const double tValue = fPoint == UNDEFINED_VALUE || !(fPoint > 0) ? UNDEFINED_VALUE : std::sqrt(fPoint);
    for (long g = 0; g < k; ++g) {
        const long row = AppendStatisticsResultRow(t);
        if (row < 0) return nullptr;
        int32_t count = n[g];
        // The row is appended before this test, so rows stay in step with group numbers, and the
        // division by the root of the count below is never reached with zero.
        if (count <= 0) continue;
        if (names && names[g]) t->SetCellContent(0, row, names[g]);
        t->SetCellContent(1, row, std::to_string(count).c_str());
        const double mean = SetStatisticsMeanAndSpread(t, 2, row, columns[g], count);
        const double pooled = msWithin == UNDEFINED_VALUE ? UNDEFINED_VALUE : std::sqrt(msWithin) / std::sqrt((double)count);
        t->SetCellContent(5, row, pooled);
        // A group with a single value still shows its pooled error but gets no limits.
        if (count > 1 && pooled != UNDEFINED_VALUE && tValue != UNDEFINED_VALUE) {
            t->SetCellContent(6, row, mean - tValue * pooled);
            t->SetCellContent(7, row, mean + tValue * pooled);
        }
    }
    FinishStatisticsTitledTable(t, 2);
    return table.release();
}
