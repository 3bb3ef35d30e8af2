// The split and summary worksheets of a database: the shared engine of derived worksheets
// over the window's data view (every row of every worksheet node takes part), with the
// database's own naming of summary worksheets.
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/table/NewWindows.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "worksheet/derived/DerivedWorksheets.h"
#include "worksheet/dialogs/PivotAndSummarizeDialog.h"
#include "worksheet/dialogs/PivotRawDataPickNameSelectionsDialog.h"
#include "worksheet/table/BXTableWindow.h"

#include <new>
#include <string>

namespace {
// The window title the last name was made with (the same worksheet index).
std::string gLastSummaryTitle;

std::string DataBaseSummaryName(const char* sourceTitle)
{
    const std::string full = sourceTitle ? sourceTitle : "";
    std::string cut = full;
    const size_t n = cut.size();
    if (n > 3 && cut[n - 3] == '.' &&
        ((cut[n - 2] == 'w' && cut[n - 1] == 's') || (cut[n - 2] == 'W' && cut[n - 1] == 'S')))
        cut.erase(n - 3);
    char index[32] = "1";
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetNameIndexAsString(index);
    std::string shown = full;
    size_t at = shown.find(".qws");
    if (at == std::string::npos) at = shown.find(".QWS");
    if (at != std::string::npos) shown.erase(at, 4);
    gLastSummaryTitle = "PivotTable From " + shown + index + ".qws";
    return "PivotTable From " + cut + index + ".qws";
}

// Opens one of the two dialogs over the window's variables as a sheet.
template <typename Dialog>
void OpenTheDialog(BXDataBaseWindow* window, BXVirtualDataBase* view, Dialog** slot, int32_t* primary)
{
    if (*slot || !view) return;
    *slot = MadeWholeOrDeleted(new (std::nothrow) Dialog(window, -1));
    if (!*slot) return;
    *primary = -1;
    view->BuildTheVariableList();
    (*slot)->ProvidePointerToTheSearchListWithNames(view->GetVariableList(), view);
    (*slot)->ShowTheDialogAsSheet(window);
}
// A worksheet the engine could not make or complete for want of memory says so; one it made
// stays open with what it holds.
void ReportTheOutcome(DerivedOutcome outcome)
{
    if (outcome != DerivedOutcome::kStoppedShort) return;
    AlertTheUserWithThisMessage("The new worksheet could not be made or completed.",
                                "There was not enough memory. A worksheet that was made keeps what it holds.");
}
} // namespace

// The naming rule of the database's summary worksheets, for the tests and the engine.
std::string DataBaseSummaryWorksheetName(const char* sourceTitle, std::string* windowTitle)
{
    std::string name = DataBaseSummaryName(sourceTitle);
    if (windowTitle) *windowTitle = gLastSummaryTitle;
    return name;
}

void BXDataBaseWindow::DoWorkSheetCreateWSSplitByVariable()
{
    OpenTheDialog(this, dataView, &splitDialog, &primarySplitVariable);
}

void BXDataBaseWindow::DoWorkSheetSplitAndSummarizeData()
{
    OpenTheDialog(this, dataView, &summaryDialog, &primarySplitVariable);
}

void BXDataBaseWindow::CreateNewWorksheetBasedOnGroupVariableAndSelectionList(long group, const long* variables,
                                                                             long count, int variableFirst)
{
    if (!dataView || group < 0 || !variables || count < 1) return;
    DerivedOutcome outcome = DerivedOutcome::kMade;
    CreateSplitWorksheet(dataView, GetPointerToWindowTitle(), group, variables, count, variableFirst, &outcome);
    ReportTheOutcome(outcome);
}

void BXDataBaseWindow::CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(long group, const long* variables,
                                                                                    long count, long secondGroup,
                                                                                    const int* options,
                                                                                    int categoriesAsNames)
{
    if (!dataView || group < 0 || !variables || count < 1 || !options) return;
    gLastSummaryTitle.clear();
    DerivedOutcome outcome = DerivedOutcome::kMade;
    BXTableWindow* sheet = CreateSummaryWorksheet(dataView, GetPointerToWindowTitle(), group, variables, count,
                                                  secondGroup, options, categoriesAsNames, DataBaseSummaryName, &outcome);
    if (sheet && !gLastSummaryTitle.empty()) sheet->SetWindowTitle(gLastSummaryTitle.c_str());
    ReportTheOutcome(outcome);
}

int BXDataBaseWindow::EnsureCompatibilityBetweenTheTwoCatToVirtAndIDLists(const long* rows1, const long*, long count1,
                                                                          const long* rows2, const long*, long count2)
{
    if (count1 != count2) return 0;
    for (long i = 0; i < count1; ++i)
        if (!rows1 || !rows2 || rows1[i] != rows2[i]) return 0;
    return 1;
}
