// Shared cell writing, table shapes and delivery of the analyser's result tables.
#include "statistics/framework/tables/StatisticsTableCells.h"

#include "app/window/BaseWindow.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/stats/SampleSummaries.h"

#include <cmath>
#include <cstdio>
#include <new>

// Builds, fills and finishes result tables, and computes a few of the probabilities they show. A
// table is made empty, shaped to an exact size, given its title, heads and values, and justified
// last, since the finishing step sets every cell at once. Until it is returned it stays in a
// unique_ptr, so an early null return also deletes it. The two table builders at the end follow
// this whole path, while the smaller helpers each do one step on a table the caller already holds.
std::unique_ptr<BXTableObjects> NewEmptyStatisticsTable()
{
    int ok = 0;
    std::unique_ptr<BXTableObjects> table(new (std::nothrow) BXTableObjects(&ok));
    // Two failures meet here: the allocation gives null when memory runs out, and ok stays 0 when
    // the constructor does not report success.
    if (!table || !ok) return nullptr;
    return table;
}

std::unique_ptr<BXTableObjects> NewStatisticsResultTable(long width, long height, long columns, long rows)
{
    std::unique_ptr<BXTableObjects> table = NewEmptyStatisticsTable();
    if (!table) return nullptr;
    if (!ShapeStatisticsResultTable(table.get(), width, height, columns, rows)) return nullptr;
    return table;
}

std::string StatisticsNumberText(double value, int decimals)
{
    if (!std::isfinite(value) || value == UNDEFINED_VALUE) return std::string();
    char text[kNumberTextMaximum];
    // Zero is a real request for no decimals, so only a negative count selects the general form.
    if (decimals < 0)
        realtostr(text, sizeof text, value);
    else
        realtostr(text, sizeof text, value, decimals);
    return text;
}

int ShapeStatisticsResultTable(BXTableObjects* table, long width, long height, long columns, long rows)
{
    if (!table || columns < 1 || rows < 1) return 0;
    table->SetDefaultWidthAndHeight(width, height);
    // The first column comes with its first row; the rest are added below it.
    if (!table->AddColumns(columns)) return 0;
    if (rows > 1 && !table->AddRows(rows - 1)) return 0;
    // The counts are read back, so success means exactly the requested shape and not merely that
    // both calls succeeded.
    return table->GetNumColumns() == columns && table->GetNumRows() == rows;
}

long AppendStatisticsResultRow(BXTableObjects* table)
{
    if (!table || !table->AddRows(1)) return -1;
    // Rows count from 0, so a table growing from 2 rows to 3 answers 2.
    return table->GetNumRows() - 1;
}

void SetStatisticsCellFormatted(BXTableObjects* table, long column, long row, const char* format, double value)
{
    // Unlike StatisticsNumberText, this lets an infinity through, and snprintf writes it as text.
    if (!table || value == UNDEFINED_VALUE || std::isnan(value)) return;
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    table->SetCellContent(column, row, LocalizedDecPointReplace(text));
}

void CentreStatisticsTableLeftFirstColumn(BXTableObjects* t, int fontSize)
{
    if (!t) return;
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    if (fontSize > 0) t->SetCellFontSize(0, 0, fontSize);
    t->UnSelectAll();
    // The first selection has to be cleared before this one, so that left justification reaches
    // column 0 alone.
    t->SelectColumn(0);
    t->SetCellTextJustification(0, 0, kTableJustifyLeft);
    t->UnSelectAll();
}

// Takes ownership of the table on every path; the caller must not use or delete the pointer
// afterwards.
void SendStatisticsTableToViewer(BaseWindow* palette, BXTableObjects* table)
{
    if (!table) return;
    BaseWindow* viewer = palette ? palette->GetPointerToBaseWindowsParent() : nullptr;
    if (!viewer) {
        delete table;
        return;
    }
    viewer->PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(table);
}

double StatisticsChiSquarePValue(double x, long df)
{
    if (df < 1 || x == UNDEFINED_VALUE || std::isnan(x)) return UNDEFINED_VALUE;
    P_Values distributions;
    // With df = 1 and x = 3.84 the lower tail is about 0.95, which leaves a p of about 0.05.
    if (x <= 1000.0) return 1.0 - distributions.ChiSquaredProbabilitt(x, (int)df);
    return distributions.ChiSq(x, df);
}

StatisticsCorrelationT StatisticsCorrelationTTest(double r, long n)
{
    StatisticsCorrelationT result{UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    const long df = n - 2;
    if (df < 1 || r == UNDEFINED_VALUE || std::isnan(r)) return result;
    // Besides a perfect correlation this catches an r that rounding has pushed slightly past 1, so
    // the division and square root below never meet zero or a negative number.
    if (r * r >= 1) {
        result.pOneTailed = result.pTwoTailed = 0.0;
        return result;
    }
    result.t = r * std::sqrt((double)df) / std::sqrt(1.0 - r * r);
    const double F = tProbablility(result.t, df);
    // F is the lower tail, so a positive t needs its complement. For r = 0.6 and n = 18, df is 16
    // and t = 0.6 * 4 / 0.8 = 3, giving about 0.004 one-tailed and twice that two-tailed. With r =
    // -0.6, t is -3 and F is already the wanted tail, so both p values match.
    result.pOneTailed = result.t > 0 ? 1.0 - F : F;
    result.pTwoTailed = 2.0 * result.pOneTailed;
    return result;
}

void SetStatisticsTableTitle(BXTableObjects* table, long column, long row, const char* title)
{
    table->SetClippingStateForCell(column, row, 0);
    if (title) table->SetCellContent(column, row, title);
    table->SetCellFontStyle(column, row, kBXBold);
}

void SetStatisticsColumnWidths(BXTableObjects* table, std::initializer_list<std::pair<long, long>> widths)
{
    for (const auto& [column, width] : widths) table->SetColumnWidth(column, width);
}

void SetStatisticsColumnHeads(BXTableObjects* table, long row, const char* const* heads, long count, long italicEnd)
{
    // With six heads and the default argument, columns 1 to 5 turn italic and column 0 stays
    // upright.
    if (italicEnd < 0) italicEnd = count;
    for (long c = 0; c < count; ++c) {
        table->SetCellContent(c, row, heads[c]);
        if (c > 0 && c < italicEnd) table->SetCellFontStyle(c, row, kBXItalic);
    }
}

double SetStatisticsMeanAndSpread(BXTableObjects* table, long column, long row, double* values, int32_t n)
{
    int32_t count = n;
    const double mean = get_mean(values, &count);
    table->SetCellContent(column, row, mean);
    // The count is passed by address, so it is set back to n in case get_mean changed it.
    count = n;
    const double sd = get_sdv(values, &count);
    if (sd == UNDEFINED_VALUE) {
        table->SetCellContent(column + 1, row, "Undefined");
        table->SetCellContent(column + 2, row, "Undefined");
    } else {
        table->SetCellContent(column + 1, row, sd);
        table->SetCellContent(column + 2, row, Get_Standard_Error(values, n));
    }
    return mean;
}

void FinishStatisticsTitledTable(BXTableObjects* table, long titleColumn)
{
    CentreStatisticsTableLeftFirstColumn(table);
    // This must follow the general justification, which would otherwise overwrite the title's own.
    table->SetCellTextJustification(titleColumn, 0, kTableJustifyTableCentre);
}

void SetStatisticsAnovaSources(BXTableObjects* table, long firstRow, const char* const* sources, const double* cells,
                               long gridRows)
{
    for (long r = 0; r < gridRows; ++r) {
        table->SetCellContent(0, firstRow + r, sources[r]);
        table->SetCellContent(1, firstRow + r, cells[r]);
        // The grid runs column after column, so with gridRows = 3 the middle row reads its sum of
        // squares from cells[1], its df from cells[4] and its mean square from cells[7].
        table->SetCellContent(2, firstRow + r, cells[gridRows + r]);
        if (r < gridRows - 1) table->SetCellContent(3, firstRow + r, cells[2 * gridRows + r]);
    }
}

std::unique_ptr<BXTableObjects> NewOneEffectAnovaTable(const char* title, const char* const* sources,
                                                       const FourColumnsThreeRowsTable& grid, double p)
{
    // Five rows are the title, the heads and the three sources, which is why the sources start at
    // row 2.
    auto table = NewStatisticsResultTable(60, 12, 6, 5);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{0, 85}, {1, 65}});
    for (long c = 0; c <= 4; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    SetStatisticsTableTitle(t, 2, 0, title);
    static const char* const kHeads[6] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p"};
    SetStatisticsColumnHeads(t, 1, kHeads, 6);
    SetStatisticsAnovaSources(t, 2, sources, grid);
    // Source names occupy table column 0, so each grid column lands one further right: F moves
    // from grid column 3 to table column 4.
    t->SetCellContent(4, 2, grid.at(3, 0));
    t->SetCellContentP(5, 2, p);
    FinishStatisticsTitledTable(t, 2);
    return table;
}

std::unique_ptr<BXTableObjects> NewRepeatedMeasuresMeanTable(const char* title, double* const* columns,
                                                             const char* const* names, long conditions, long n)
{
    // Only the title and head rows exist at first; three conditions, for instance, bring the table
    // to five rows.
    auto table = NewStatisticsResultTable(60, 12, 4, 2);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, 80);
    for (long c = 0; c < 4; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    SetStatisticsTableTitle(t, 2, 0, title);
    static const char* const kHeads[4] = {" ", "Mean", "Std. Dev.", "Std. Err. Mean"};
    SetStatisticsColumnHeads(t, 1, kHeads, 4);
    for (long c = 0; c < conditions; ++c) {
        const long row = AppendStatisticsResultRow(t);
        if (row < 0) return nullptr;
        if (names[c]) t->SetCellContent(0, row, names[c]);
        // Each columns[c] must hold at least n values, because the same n is applied to every
        // condition.
        SetStatisticsMeanAndSpread(t, 1, row, columns[c], (int32_t)n);
    }
    FinishStatisticsTitledTable(t, 2);
    return table;
}
