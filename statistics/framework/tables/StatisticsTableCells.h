#pragma once
// Cell writing and delivery that every result table of the analyser shares. Tables are
// addressed (column, row) from 0; the undefined value leaves a cell empty; fixed printf
// forms get the user's decimal separator like the general formatter's numbers.
#include "numerics/tables/ResultTables.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

class BaseWindow;
class BXTableObjects;

// A new table as it is made, before any cell is shaped; null when it cannot be made (a table
// that reports a failed construction is deleted).
std::unique_ptr<BXTableObjects> NewEmptyStatisticsTable();
// A new table with that default cell size and exactly columns x rows cells; null when it
// cannot be made.
std::unique_ptr<BXTableObjects> NewStatisticsResultTable(long width, long height, long columns, long rows);
// Makes the caller's empty table columns x rows cells with that default size; 0 on failure.
int ShapeStatisticsResultTable(BXTableObjects* table, long width, long height, long columns, long rows);
// One row more at the bottom; its index, or -1 when it cannot be added.
long AppendStatisticsResultRow(BXTableObjects* table);
// The shortest general form with the user's separator (or that many decimals); empty for
// the undefined value and for infinities and NaN.
std::string StatisticsNumberText(double value, int decimals = -1);
// value through a printf form with one number ("%2.3f"); nothing for the undefined value.
void SetStatisticsCellFormatted(BXTableObjects* table, long column, long row, const char* format, double value);
// The common look of a result table: every cell centred in that size (0 keeps the sizes),
// then the first column left (the selection is cleared after).
void CentreStatisticsTableLeftFirstColumn(BXTableObjects* table, int fontSize = 8);
// The bold title in that cell, not clipped to it, so that it runs over the cells beside it
// (a null title leaves the cell empty, styled all the same).
void SetStatisticsTableTitle(BXTableObjects* table, long column, long row, const char* title);
// The widths of these columns, as {column, width} pairs.
void SetStatisticsColumnWidths(BXTableObjects* table, std::initializer_list<std::pair<long, long>> widths);
// A row of column heads from column 0, italic from column 1 up to before italicEnd (every head
// but the first when italicEnd is negative).
void SetStatisticsColumnHeads(BXTableObjects* table, long row, const char* const* heads, long count,
                              long italicEnd = -1);
// The mean, the standard deviation and the standard error of the mean of n values in three
// cells from that column; an undefined deviation reads "Undefined" in both spread cells.
// Answers the mean.
double SetStatisticsMeanAndSpread(BXTableObjects* table, long column, long row, double* values, int32_t n);
// The common finish of a titled table: CentreStatisticsTableLeftFirstColumn, then the title in
// (titleColumn, 0) centred over the whole table.
void FinishStatisticsTitledTable(BXTableObjects* table, long titleColumn);
// The source rows of an analysis-of-variance table from firstRow, one per row of the grid:
// the source's name, its sum of squares and df (the grid's columns 0 and 1) and, on every
// row but the last (the total), its mean square (column 2). cells is the grid column after
// column, gridRows cells each.
void SetStatisticsAnovaSources(BXTableObjects* table, long firstRow, const char* const* sources, const double* cells,
                               long gridRows);
template <int Columns, int Rows>
void SetStatisticsAnovaSources(BXTableObjects* table, long firstRow, const char* const* sources,
                               const ColumnMajorResultTable<double, Columns, Rows>& grid)
{
    SetStatisticsAnovaSources(table, firstRow, sources, grid.cell, Rows);
}
// The analysis-of-variance table of one effect: 6 x 5 cells, the title (none when null) over
// row 0, the heads "Source", "Sum of Squares", "df", "Mean Square", "F", "p", then the rows
// of the effect, the error and the total named by sources (the grid's sums of squares, df
// and mean squares in its columns 0 to 2, F in (3, 0)) and p on the effect's row. Null when
// the table cannot be made.
std::unique_ptr<BXTableObjects> NewOneEffectAnovaTable(const char* title, const char* const* sources,
                                                       const FourColumnsThreeRowsTable& grid, double p);
// Hands the table to the viewer that owns the palette (its idle queue takes it); without a
// palette or viewer the table is deleted. The table belongs to the viewer either way.
void SendStatisticsTableToViewer(BaseWindow* palette, BXTableObjects* table);

// The repeated-measures mean table under that title: a row per condition with its name
// (none where names[c] is null), mean, standard deviation and standard error of the mean
// over the n subjects; an undefined deviation reads "Undefined" in both spread columns.
// Null when the table cannot be made.
std::unique_ptr<BXTableObjects> NewRepeatedMeasuresMeanTable(const char* title, double* const* columns,
                                                             const char* const* names, long conditions, long n);

// The upper-tail probability of a chi-square statistic as the analyser's tests state it:
// one minus the lower tail up to x = 1000, where the lower-tail routine stops at 0.999, and
// the library's upper tail beyond, so a huge statistic reads "< 0.001". The undefined value
// for df < 1 or an undefined statistic.
double StatisticsChiSquarePValue(double x, long df);

// The t test of a correlation coefficient r over n pairs (df = n - 2): t = r·√df/√(1 - r²) and
// its one- and two-tailed p, the one-tailed in the direction of r's sign. With |r| = 1 t is
// infinite, so t stays undefined while both p are 0: a perfect correlation is the strongest
// evidence there is, not a missing result. Everything stays undefined when df < 1.
struct StatisticsCorrelationT {
    double t;
    double pOneTailed;
    double pTwoTailed;
};
StatisticsCorrelationT StatisticsCorrelationTTest(double r, long n);
