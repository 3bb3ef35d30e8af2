#pragma once
// The result worksheets of the regression methods, made through the analyser's routine for
// result worksheets (hidden, marked changed, filled, then shown behind the viewer): columns
// of numbers over either the analysed rows (each new row named as its source row and
// carrying a copy of its record) or a run of rows named "Ob" and numbered by the sheet.
#include <functional>
#include <string>
#include <vector>

class BaseWindow;
class DefinedDataArrays;

struct RegressionSheetColumn {
    std::string name;
    std::vector<double> values;   // one per row; shorter columns leave their last cells empty
};

// A new sheet named base + the application's counter and extension, with these columns and
// one row per kept row of data (named and marked as the source rows); shown behind the
// viewer. False when the sheet could not be made (nothing is left behind).
bool WriteRegressionSheetOverRows(const char* base, const std::vector<RegressionSheetColumn>& columns,
                                  DefinedDataArrays* data, BaseWindow* viewer);
// The same with `rows` rows appended in one call under the base row name "Ob".
bool WriteRegressionSheetOverSequence(const char* base, const std::vector<RegressionSheetColumn>& columns, long rows,
                                      BaseWindow* viewer);
