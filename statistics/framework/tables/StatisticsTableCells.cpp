// Shared cell writing, table shapes and delivery of the analyser's result tables.
#include "statistics/framework/tables/StatisticsTableCells.h"

#include "app/window/BaseWindow.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/distributions/ProbabilityDistributions.h"

#include <cmath>
#include <cstdio>
#include <new>

std::unique_ptr<BXTableObjects> NewStatisticsResultTable(long width, long height, long columns, long rows)
{
    int ok = 0;
    std::unique_ptr<BXTableObjects> table(new (std::nothrow) BXTableObjects(&ok));
    if (!table || !ok) return nullptr;
    if (!ShapeStatisticsResultTable(table.get(), width, height, columns, rows)) return nullptr;
    return table;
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

void CentreStatisticsTableLeftFirstColumn(BXTableObjects* t)
{
    if (!t) return;
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->SetCellFontSize(0, 0, 8);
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
