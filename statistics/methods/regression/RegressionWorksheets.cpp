// Filling the regression methods' result worksheets.
#include "statistics/methods/regression/RegressionWorksheets.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<BXTableWindow> NewRegressionSheet(const char* base, const std::vector<RegressionSheetColumn>& columns)
{
    char name[256] = {};
    std::strncpy(name, base, 200);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->GetNewSheetNameUseName(name, sizeof name);
    std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet(name));
    if (!sheet || !sheet->GetVirtualDataBase()) return nullptr;
    for (const RegressionSheetColumn& column : columns) {
        std::string text = column.name;
        if (!sheet->ExecuteAppendColumns(1, text.data())) return nullptr;
    }
    return sheet;
}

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

bool WriteRegressionSheetOverRows(const char* base, const std::vector<RegressionSheetColumn>& columns,
                                  DefinedDataArrays* data, BaseWindow* viewer)
{
    if (!data) return false;
    std::unique_ptr<BXTableWindow> sheet = NewRegressionSheet(base, columns);
    if (!sheet) return false;
    const long n = data->GetNumberOfDefinedObjects();
    char** names = data->GetDefinedObjectNames();
    ObjectParameters** records = data->GetTheObjectList();
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    // The sheet redraws and tells its users once, with the last row.
    for (long i = 0; i < n; ++i) {
        std::string name = names && names[i] ? names[i] : "";
        const int appended = i + 1 < n ? sheet->ExecuteAppendRowsNoInvalOrMessaging(1, name.data())
                                       : sheet->ExecuteAppendRows(1, name.data());
        if (!appended) return false;
        ObjectParameters* record = view->GetObject(i);
        if (record && records && records[i]) *record = *records[i];
    }
    FillRegressionColumns(sheet.get(), columns, n);
    // The application owns the window once it is shown.
    ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
    return true;
}

bool WriteRegressionSheetOverSequence(const char* base, const std::vector<RegressionSheetColumn>& columns, long rows,
                                      BaseWindow* viewer)
{
    std::unique_ptr<BXTableWindow> sheet = NewRegressionSheet(base, columns);
    if (!sheet || rows < 1) return false;
    char ob[] = "Ob";
    if (!sheet->ExecuteAppendRows(rows, ob)) return false;
    FillRegressionColumns(sheet.get(), columns, rows);
    ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
    return true;
}
