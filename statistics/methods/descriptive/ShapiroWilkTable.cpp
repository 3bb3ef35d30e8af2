// The shared Shapiro-Wilk table.
#include "statistics/methods/descriptive/ShapiroWilkTable.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/hypothesis/NormalityTests.h"
#include "numerics/tables/ResultTables.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <string>

// Lays out an empty Shapiro-Wilk frame, to which AddShapiroWilkRow then appends one row per
// accepted sample. The title goes in row 0, a thin spacer in row 1 and the heads in row 2, so
// samples start at row 3 in the same eight columns. The level is only printed here; each row call
// takes its own, and callers must pass the same value to both or the verdicts will not match the
// title.
std::unique_ptr<BXTableObjects> NewShapiroWilkTable(double level)
{
    auto table = NewStatisticsResultTable(60, 12, 8, 3);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, 80);
    for (long column = 0; column < 8; ++column) {
        t->SetColumnDividerOnOff(column, 0, 0);
        t->SetColumnDividerOnOff(column, 1, 0);
    }
    char number[kNumberTextMaximum];
    realtostr(number, sizeof number, level, 2);
    // The two escaped bytes are the UTF-8 form of the Greek alpha; the space after them also ends
    // the hex escape.
    t->SetCellContent(1, 0, (std::string("Shapiro-Wilk's Test for Normality (\xCE\xB1 = ") + number + ")").c_str());
    t->SetCellFontStyle(1, 0, kBXBold);
    t->SetCellTextJustification(1, 0, kTableJustifyTableCentre);
    t->SetClippingStateForCell(1, 0, 0);
    t->SetRowHeight(1, 2);
    static const char* const kHeads[8] = {"Variable", "Mean", "Std. Dev.", "Skewness", "Kurtosis", "W", "p",
                                          "Normality ?"};
    for (long column = 0; column < 8; ++column) {
        t->SetCellContent(column, 2, kHeads[column]);
        if (column) t->SetCellFontStyle(column, 2, kBXItalic);
        t->SetCellTextJustification(column, 2, kTableJustifyCentre);
    }
    return table;
}

int AddShapiroWilkRow(BXTableObjects* t, const char* name, double* values, long count, double level)
{
    TenColumnsTenRowsTable record;
    // The test runs before the row is appended, so a refused sample leaves the table as it was.
    if (!t || CalculateNormalityTests(values, count, &record) != 0) return 0;
    const long row = AppendStatisticsResultRow(t);
    if (row < 0) return 0;
    if (name) t->SetCellContent(0, row, name);
    // Entries 0 to 4 of the record fill columns 1 to 5, mean to W; entry 5 is p.
    for (int s = 0; s < 5; ++s) t->SetCellContent(1 + s, row, record.at(s, 0));
    const double p = record.at(5, 0);
    t->SetCellContentP2(6, row, p);
    // The comparison is strict, so p equal to the level gives "No", and so does an undefined p.
    t->SetCellContent(7, row, p != UNDEFINED_VALUE && p > level ? "Yes" : "No");
    for (long column = 1; column < 8; ++column) t->SetCellTextJustification(column, row, kTableJustifyCentre);
    return 1;
}
