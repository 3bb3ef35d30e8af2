// Shared cell writing, table shapes and delivery of the analyser's result tables.
#include "statistics/framework/tables/StatisticsTableCells.h"

#include "app/window/BaseWindow.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/stats/SampleSummaries.h"

#include <cmath>
#include <cstdio>
#include <new>

std::unique_ptr<BXTableObjects> NewEmptyStatisticsTable()
{
    int ok = 0;
    std::unique_ptr<BXTableObjects> table(new (std::nothrow) BXTableObjects(&ok));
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
    return table->GetNumColumns() == columns && table->GetNumRows() == rows;
}

long AppendStatisticsResultRow(BXTableObjects* table)
{
    if (!table || !table->AddRows(1)) return -1;
    return table->GetNumRows() - 1;
}

void SetStatisticsCellFormatted(BXTableObjects* table, long column, long row, const char* format, double value)
{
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
    t->SelectColumn(0);
    t->SetCellTextJustification(0, 0, kTableJustifyLeft);
    t->UnSelectAll();
}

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
    if (x <= 1000.0) return 1.0 - distributions.ChiSquaredProbabilitt(x, (int)df);
    return distributions.ChiSq(x, df);
}

std::unique_ptr<BXTableObjects> NewRepeatedMeasuresMeanTable(const char* title, double* const* columns,
                                                             const char* const* names, long conditions, long n)
{
    auto table = NewStatisticsResultTable(60, 12, 4, 2);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, 80);
    for (long c = 0; c < 4; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    t->SetClippingStateForCell(2, 0, 0);
    t->SetCellContent(2, 0, title);
    t->SetCellFontStyle(2, 0, kBXBold);
    static const char* const kHeads[4] = {" ", "Mean", "Std. Dev.", "Std. Err. Mean"};
    for (long c = 0; c < 4; ++c) {
        t->SetCellContent(c, 1, kHeads[c]);
        if (c) t->SetCellFontStyle(c, 1, kBXItalic);
    }
    for (long c = 0; c < conditions; ++c) {
        const long row = AppendStatisticsResultRow(t);
        if (row < 0) return nullptr;
        if (names[c]) t->SetCellContent(0, row, names[c]);
        int32_t count = (int32_t)n;
        t->SetCellContent(1, row, get_mean(columns[c], &count));
        count = (int32_t)n;
        const double sd = get_sdv(columns[c], &count);
        if (sd == UNDEFINED_VALUE) {
            t->SetCellContent(2, row, "Undefined");
            t->SetCellContent(3, row, "Undefined");
        } else {
            t->SetCellContent(2, row, sd);
            t->SetCellContent(3, row, Get_Standard_Error(columns[c], (int)n));
        }
    }
    CentreStatisticsTableLeftFirstColumn(t);
    t->SetCellTextJustification(2, 0, kTableJustifyTableCentre);
    return table;
}
