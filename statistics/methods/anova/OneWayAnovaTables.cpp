// The tables of a one-way analysis of variance.
#include "statistics/methods/anova/OneWayAnovaTables.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/stats/SampleSummaries.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <string>

namespace {

// The common finish: centred, size 8, the first column left, the title over the table.
void FinishOneWayTable(BXTableObjects* t, long titleColumn)
{
    CentreStatisticsTableLeftFirstColumn(t);
    t->SetCellTextJustification(titleColumn, 0, kTableJustifyTableCentre);
}

void OneWayHeads(BXTableObjects* t, long row, const char* const* heads, long count)
{
    for (long c = 0; c < count; ++c) {
        t->SetCellContent(c, row, heads[c]);
        if (c > 0) t->SetCellFontStyle(c, row, kBXItalic);
    }
}

} // namespace

BXTableObjects* CreateOneWayAnovaTable(const FourColumnsThreeRowsTable& grid, double p)
{
    auto table = NewStatisticsResultTable(60, 12, 6, 5);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, 85);
    t->SetColumnWidth(1, 65);
    for (long c = 0; c <= 4; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    t->SetClippingStateForCell(2, 0, 0);
    t->SetCellContent(2, 0, "Single-Factor Between-Subjects ANOVA (Independent Samples)");
    t->SetCellFontStyle(2, 0, kBXBold);
    static const char* const kHeads[6] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p"};
    OneWayHeads(t, 1, kHeads, 6);
    static const char* const kSources[3] = {"Between Groups", "Within Groups (Error)", "Total"};
    for (int r = 0; r < 3; ++r) {
        t->SetCellContent(0, 2 + r, kSources[r]);
        t->SetCellContent(1, 2 + r, grid.at(0, r));
        t->SetCellContent(2, 2 + r, grid.at(1, r));
        if (r < 2) t->SetCellContent(3, 2 + r, grid.at(2, r));
    }
    t->SetCellContent(4, 2, grid.at(3, 0));
    t->SetCellContentP(5, 2, p);
    FinishOneWayTable(t, 2);
    return table.release();
}

BXTableObjects* CreateOneWayHomogeneityTable(const FourColumnsThreeRowsTable& h)
{
    auto table = NewStatisticsResultTable(50, 11, 5, 5);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    for (long c = 0; c < 5; ++c) {
        t->SetColumnDividerOnOff(c, 0, 0);
        t->SetColumnDividerOnOff(c, 1, 0);
        t->SetClippingStateForCell(c, 0, 0);
    }
    t->SetCellContent(0, 0, "Tests for Homogeneity of Variance");
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetRowHeight(1, 2);
    static const char* const kHeads[5] = {"Test", "Statistic", "df", "Critical Value (95%)", "P"};
    OneWayHeads(t, 2, kHeads, 5);
    char k[40], largest[40];
    realtostr(k, sizeof k, h.at(1, 0));
    realtostr(largest, sizeof largest, h.at(2, 0));
    t->SetCellContent(0, 3, "Hartley's !IFmax; test statistic");
    t->SetCellContent(1, 3, h.at(0, 0));
    t->SetCellContent(2, 3, (std::string(k) + " & " + largest).c_str());
    if (h.at(3, 0) != UNDEFINED_VALUE && h.at(3, 0) > 0) t->SetCellContent(3, 3, h.at(3, 0));
    t->SetCellContent(0, 4, "Bartlett's !IChi-Square; statistic");
    t->SetCellContent(1, 4, h.at(0, 2));
    t->SetCellContent(2, 4, h.at(1, 2));
    t->SetCellContentP(4, 4, h.at(2, 2));
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    t->SetColumnWidth(0, 120);
    t->SetColumnWidth(3, 90);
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
    t->SetColumnWidth(0, 80);
    t->SetColumnWidth(1, 32);
    t->SetColumnWidth(5, 100);
    for (long c = 0; c < 8; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    t->SetClippingStateForCell(2, 0, 0);
    t->SetCellContent(2, 0, title);
    t->SetCellFontStyle(2, 0, kBXBold);
    static const char* const kHeads[8] = {"Group", "n", "Mean", "Std. Dev.", "Std. Err. Mean",
                                          "Std. Err. (Pooled Err. Var.)", "Lower 95%", "Upper 95%"};
    OneWayHeads(t, 1, kHeads, 8);
    // The two-sided 95 % point of t is the square root of F(1, df)'s upper 5 % point, from
    // the accurate incomplete beta: the percent-point approximation is off in the third
    // digit at few degrees of freedom (2.791 for 2.776 at 4), which moves the limits.
    const double fPoint = errorDf > 0 ? GetUpperPercentagePoint_FCritical(0.05, 1, (double)errorDf) : UNDEFINED_VALUE;
    const double tValue = fPoint == UNDEFINED_VALUE || !(fPoint > 0) ? UNDEFINED_VALUE : std::sqrt(fPoint);
    for (long g = 0; g < k; ++g) {
        const long row = AppendStatisticsResultRow(t);
        if (row < 0) return nullptr;
        int32_t count = n[g];
        if (count <= 0) continue;
        if (names && names[g]) t->SetCellContent(0, row, names[g]);
        t->SetCellContent(1, row, std::to_string(count).c_str());
        int32_t m = count;
        const double mean = get_mean(columns[g], &m);
        t->SetCellContent(2, row, mean);
        m = count;
        const double sd = get_sdv(columns[g], &m);
        if (sd == UNDEFINED_VALUE) {
            t->SetCellContent(3, row, "Undefined");
            t->SetCellContent(4, row, "Undefined");
        } else {
            t->SetCellContent(3, row, sd);
            t->SetCellContent(4, row, Get_Standard_Error(columns[g], count));
        }
        const double pooled = msWithin == UNDEFINED_VALUE ? UNDEFINED_VALUE : std::sqrt(msWithin) / std::sqrt((double)count);
        t->SetCellContent(5, row, pooled);
        if (count > 1 && pooled != UNDEFINED_VALUE && tValue != UNDEFINED_VALUE) {
            t->SetCellContent(6, row, mean - tValue * pooled);
            t->SetCellContent(7, row, mean + tValue * pooled);
        }
    }
    FinishOneWayTable(t, 2);
    return table.release();
}
