// Filling the regression methods' result worksheets.
#include "statistics/methods/regression/RegressionWorksheets.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/SheetVariableObject.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Upper end of the range that ClipRegressionSequence enforces.
constexpr long kRegressionSequenceLimit = 100000;

// Makes the hidden sheet with its columns named but no rows yet. Column c of the sheet is
// columns[c], which FillRegressionColumns relies on. On any failure the unique_ptr discards the
// half-made sheet and null is returned.
std::unique_ptr<BXTableWindow> NewRegressionSheet(const std::string& name, const std::vector<RegressionSheetColumn>& columns)
{
    std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet(name.c_str()));
    if (!sheet || !sheet->GetVirtualDataBase()) return nullptr;
    for (const RegressionSheetColumn& column : columns) {
        std::string text = column.name;
        if (!sheet->ExecuteAppendColumns(1, text.data())) return nullptr;
    }
    return sheet;
}

// Needs the rows to exist already. Each column is written from the top for the shorter of its own
// length and the row count: 3 values over 5 rows fill rows 0 to 2, and surplus values are dropped.
void FillRegressionColumns(BXTableWindow* sheet, const std::vector<RegressionSheetColumn>& columns, long rows)
{
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    for (size_t c = 0; c < columns.size(); ++c) {
        const long count = std::min<long>(rows, (long)columns[c].values.size());
        if (count > 0)
            view->SetValuesInSingleSheetDB(0, (long)c, const_cast<double*>(columns[c].values.data()), count);
    }
}

} // namespace

std::string RegressionSheetNameUseName(const char* base)
{
    // The zeroed buffer supplies the terminator that strncpy omits for a long base, and the cut at
    // 200 characters leaves room for what the application appends.
    char name[256] = {};
    std::strncpy(name, base, 200);
    // Without an application object the base comes back as it is, cut to 200 characters.
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetNameUseName(name, sizeof name);
    return name;
}

// Without an application object the result is the suffix alone.
std::string RegressionSheetNameWithSuffix(const char* suffix)
{
    char name[256] = {};
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetName(name);
    return std::string(name) + suffix;
}

namespace {

// The sheet of the columns over n rows named names[i] (null for an empty name), each with a
// copy of records[i] where given.
bool WriteRegressionSheetOfNames(const std::string& name, const std::vector<RegressionSheetColumn>& columns,
                                 char* const* names, long n, ObjectParameters* const* records, BaseWindow* viewer)
{
    std::unique_ptr<BXTableWindow> sheet = NewRegressionSheet(name, columns);
    if (!sheet) return false;
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    // Every row at once where each column has a value for every row: named, their records
    // copied and the columns written in one pass each.
    bool whole = n > 0;
    // One column shorter than n sends the whole sheet down the row by row path, since the bulk
    // call reads n numbers from each.
    for (const RegressionSheetColumn& column : columns) whole = whole && (long)column.values.size() >= n;
    if (whole) {
        // A copy of the pointers, so that replacing a null name by the empty text does not change
        // the caller's array.
        std::vector<char*> rowNames(names, names + n);
        char empty[] = "";
        for (char*& text : rowNames)
            if (!text) text = empty;
        std::vector<RowRunValues> values(columns.size());
        for (size_t c = 0; c < columns.size(); ++c) values[c].numbers = columns[c].values.data();
        // The result has three outcomes: 0 gives up, 1 means the sheet is complete, and anything
        // else falls through to appending row by row.
        const int appended = sheet->ExecuteAppendRowsWithValues(rowNames.data(), records, values, n);
        if (appended == 0) return false;
        if (appended == 1) {
            ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
            return true;
        }
    }
    // Row by row otherwise: the sheet redraws and tells its users once, with the last row.
    for (long i = 0; i < n; ++i) {
        std::string text = names[i] ? names[i] : "";
        const int appended = i + 1 < n ? sheet->ExecuteAppendRowsNoInvalOrMessaging(1, text.data())
                                       : sheet->ExecuteAppendRows(1, text.data());
        if (!appended) return false;
        // The sheet started without rows, so the row just appended is object i. Its record is
        // overwritten only where a source record exists.
        ObjectParameters* record = records ? view->GetObject(i) : nullptr;
        if (record && records[i]) *record = *records[i];
    }
    // Written after the loop, once all n rows are there.
    FillRegressionColumns(sheet.get(), columns, n);
    // The application owns the window once it is shown.
    ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
    return true;
}

} // namespace

bool WriteRegressionSheet(const std::string& name, const std::vector<RegressionSheetColumn>& columns,
                          const std::vector<std::string>& rowNames, ObjectParameters* const* records,
                          BaseWindow* viewer)
{
    // The pointers borrow the strings in rowNames, which stay alive for the whole call.
    std::vector<char*> names(rowNames.size());
    for (size_t i = 0; i < rowNames.size(); ++i) names[i] = const_cast<char*>(rowNames[i].c_str());
    return WriteRegressionSheetOfNames(name, columns, names.data(), (long)names.size(), records, viewer);
}

bool WriteRegressionSheetOverRows(const std::string& name, const std::vector<RegressionSheetColumn>& columns,
                                  DefinedDataArrays* data, BaseWindow* viewer)
{
    if (!data) return false;
    const long n = data->GetNumberOfDefinedObjects();
    char** names = data->GetDefinedObjectNames();
    // Missing names are acceptable only when there are no rows, because the writer reads names[i]
    // for each row. With no rows the result is a sheet of empty columns.
    if (names || n <= 0) return WriteRegressionSheetOfNames(name, columns, names, n, data->GetTheObjectList(), viewer);
    // Rows without names get empty ones, so their records and values are still written.
    const std::vector<std::string> unnamed((size_t)n);
    return WriteRegressionSheet(name, columns, unnamed, data->GetTheObjectList(), viewer);
}

bool WriteRegressionSheetOverSequence(const std::string& name, const std::vector<RegressionSheetColumn>& columns,
                                      long rows, BaseWindow* viewer)
{
    std::unique_ptr<BXTableWindow> sheet = NewRegressionSheet(name, columns);
    // Zero or negative row counts are refused, and the new sheet is discarded on return.
    if (!sheet || rows < 1) return false;
    char ob[] = "Ob";
    if (!sheet->ExecuteAppendRows(rows, ob)) return false;
    FillRegressionColumns(sheet.get(), columns, rows);
    ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
    return true;
}

long ClipRegressionSequence(long requested, bool* reduced)
{
    *reduced = requested > kRegressionSequenceLimit;
    // 1 becomes 2 with reduced false, since only a cut from above sets it; 250000 becomes 100000
    // with reduced true.
    return std::clamp(requested, 2L, kRegressionSequenceLimit);
}
