// The transformations method. A transformation the data refuse (logarithms or roots of
// values <= 0) makes no worksheet: its report is written and nothing that looks like
// transformed data is produced.
#include "statistics/methods/transformations/Transformations.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/multivariate/PreProcessing.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// Fetches the selected variables as arrays, transforms them in place and writes them to a
// worksheet that stays hidden until it is filled. Execute runs the primary and then the secondary
// step on the same arrays, so the second works on what the first left. A refusal is recognised by
// the opening words of the report and ends the run before a window is created. The sheet is then
// built in a fixed order: columns, rows, cell values.
constexpr char kTransformationRefusal[] = "The Pre-Processor was not executed";

// Compares without the terminating zero, so this is a prefix test: a report that goes on with
// "because the data contain values <= 0 !" still counts as a refusal, while "Pre-Processing: None"
// does not. The constant has to match the wording PreProcessVectors writes.
bool TransformationRefused(const char* report) { return std::strncmp(report, kTransformationRefusal, sizeof kTransformationRefusal - 1) == 0; }

} // namespace

Statistics_Standard_Transformations::Statistics_Standard_Transformations(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Standard_Transformations")
{
}

int Statistics_Standard_Transformations::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required >= 1 Numeric", 9) || !InstallComputeRow() || !InstallStandardPopUp(0, -5, 1) ||
        !InstallStandardPopUp(1, -6, 1))
        return 0;
    return FinishInstall();
}

int Statistics_Standard_Transformations::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return SelectedVariableCount(0) >= 1;
}

void Statistics_Standard_Transformations::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long N = 0;
    std::unique_ptr<long[]> rows(parent->GetSelectionListForVariableList(0, &N));
    // The count is tested before the pointer, so an empty selection gets its message even if no
    // list came back.
    if (N <= 0) return Say("You need to select at least 1 variable to generate transformed data.");
    if (!rows) return;
    std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(rows.get(), N));
    if (!list) return;
    const int primary = (int)parent->GetControlValueForControlType(1, 0);
    // The secondary pop-up numbers its items differently, and PreProcessVectors takes both choices
    // through the same parameter, so this one is translated first.
    const int secondary =
        (int)parent->TranslateFromSecondaryToPrimaryPopUpMenuInStatPalette(parent->GetControlValueForControlType(1, 1));

    // The data first: a refused transformation leaves no worksheet behind.
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), N, 0);
    long R = 0;
    if (data) {
        R = data->GetNumberOfDefinedObjects();
        char report[128];
        PreProcessVectors(data->GetDefinedDFPArrays(), R, N, primary, report, sizeof report);
        Say(report);
        if (TransformationRefused(report)) return;
        // A result of 0 replaces the report with the secondary step's own line; otherwise the text
        // from PreProcessVectors stays, and the refusal test below depends on it.
        if (PreProcessVectors(data->GetDefinedDFPArrays(), R, N, secondary, report, sizeof report) == 0)
            std::strcpy(report, "Secondary Pre-Processing: OK");
        Say(report);
        if (TransformationRefused(report)) return;
    }
    char name[256] = {};
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetName(name);
    BXTableWindow* window = CreateHiddenResultWorksheet(name);
    if (!window) return;
    if (data) {
        for (long j = 0; j < N; ++j) {
            const char* variable = view->GetPointerToVariableName(list[j]);
            std::string column = variable ? variable : "";
            window->ExecuteAppendColumns(1, column.data());
        }
        char** objects = data->GetDefinedObjectNames();
        for (long l = 0; l < R; ++l) {
            std::string row = objects && objects[l] ? objects[l] : "";
            window->ExecuteAppendRows(1, row.data());
        }
        BXVirtualDataBase* sheet = window->GetVirtualDataBase();
        if (sheet)
            for (long j = 0; j < N; ++j)
                for (long l = 0; l < R; ++l) sheet->SetValue(l, j, data->GetDefinedDFPArrays()[j][l]);
    }
    ShowResultWorksheetBehindViewer(window, parent->GetPointerToBaseWindowsParent(), 1);
}
