#pragma once
// The result worksheets of the regression methods, made through the analyser's routine for
// result worksheets (hidden, marked changed, filled, then shown behind the viewer): columns
// of numbers over named rows (each optionally carrying a copy of its source row's record)
// or over a run of rows named "Ob" and numbered by the sheet.
#include <string>
#include <vector>

class BaseWindow;
class DefinedDataArrays;
struct ObjectParameters;

struct RegressionSheetColumn {
    std::string name;
    std::vector<double> values;   // one per row; a shorter column leaves its last cells empty
};

// base + the application's counter and extension ("Observed_vs_pred2.qws").
std::string RegressionSheetNameUseName(const char* base);
// The application's next "untitled worksheet" name with suffix appended ("…(Spline)").
std::string RegressionSheetNameWithSuffix(const char* suffix);

// A new sheet of that name with these columns, one row per name (records, when given, are
// copied into the new rows), shown behind the viewer. False when the sheet could not be
// made or filled (nothing is left behind).
bool WriteRegressionSheet(const std::string& name, const std::vector<RegressionSheetColumn>& columns,
                          const std::vector<std::string>& rowNames, ObjectParameters* const* records,
                          BaseWindow* viewer);
// The same over the kept rows of the data: their names and records.
bool WriteRegressionSheetOverRows(const std::string& name, const std::vector<RegressionSheetColumn>& columns,
                                  DefinedDataArrays* data, BaseWindow* viewer);
// The same with `rows` rows appended in one call under the base row name "Ob".
bool WriteRegressionSheetOverSequence(const std::string& name, const std::vector<RegressionSheetColumn>& columns,
                                      long rows, BaseWindow* viewer);

// The length of a predicted sequence from the typed count: at least 2, at most 100,000
// (*reduced set when it was cut).
long ClipRegressionSequence(long requested, bool* reduced);
// m points from xMinimum in steps of the range over m (never reaching xMaximum) and f at each.
template <class F>
std::vector<RegressionSheetColumn> RegressionSequenceColumns(const std::string& xName, const std::string& yName,
                                                             double xMinimum, double xMaximum, long m, F f)
{
    std::vector<RegressionSheetColumn> columns = {{xName, {}}, {yName + "_Pred", {}}};
    const double step = (xMaximum - xMinimum) / (double)m;
    for (long j = 0; j < m; ++j) {
        const double v = xMinimum + (double)j * step;
        columns[0].values.push_back(v);
        columns[1].values.push_back(f(v));
    }
    return columns;
}
