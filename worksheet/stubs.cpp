// Stand-ins of the worksheet window's later operations: each
// answers a neutral value and is logged the first time it is reached.
#include "worksheet/StubCalls.h"
#include "worksheet/dialogs/BeforeChangingTextToDateDialog.h"
#include "worksheet/dialogs/ChangeNumericRangeToCategoryDialog.h"
#include "worksheet/dialogs/ChangeValuesToValueDialog.h"
#include "worksheet/dialogs/InfoDialogForWorkSheet.h"
#include "worksheet/dialogs/SetVarFormatForDateVariablesDialog.h"
#include "worksheet/table/BXTableWindow.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"

#include <map>
#include <string>

namespace {
std::map<std::string, long>& Calls()
{
    static std::map<std::string, long> calls;
    return calls;
}

void Reached(const char* name)
{
    long& count = Calls()[name];
    if (count++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

long WorksheetStubCalls(const char* name)
{
    auto found = Calls().find(name);
    return found == Calls().end() ? 0 : found->second;
}

void WorksheetStubReached(const char* name) { Reached(name); }

// ---- worksheet data commands
void BXTableWindow::DoWorkSheetSortColumnsWithRespectToAvariableColumns() { Reached("DoWorkSheetSortColumnsWithRespectToAvariableColumns"); }
void BXTableWindow::DoWorkSheetEditFormulaForSelectedColumns() { Reached("DoWorkSheetEditFormulaForSelectedColumns"); }

// ---- the worksheet and variable dialogs: none makes a window yet, so each opener logs
// its failure and deletes the dialog
// ---- BeforeChangingTextToDateDialog
BeforeChangingTextToDateDialog::BeforeChangingTextToDateDialog(BaseWindow*, char*) { Reached("BeforeChangingTextToDateDialog"); }
BeforeChangingTextToDateDialog::~BeforeChangingTextToDateDialog() = default;


// ---- ChangeNumericRangeToCategoryDialog
ChangeNumericRangeToCategoryDialog::ChangeNumericRangeToCategoryDialog(BaseWindow*, char*, long, long) { Reached("ChangeNumericRangeToCategoryDialog"); }
ChangeNumericRangeToCategoryDialog::~ChangeNumericRangeToCategoryDialog()
{
    delete firstTexts;
    delete lastTexts;
}
void ChangeNumericRangeToCategoryDialog::ProvideVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list)
{
    if (list == firstTexts) return;
    delete firstTexts;
    firstTexts = list;
}
void ChangeNumericRangeToCategoryDialog::ProvideLastVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list)
{
    if (list == lastTexts) return;
    delete lastTexts;
    lastTexts = list;
}
void ChangeNumericRangeToCategoryDialog::GetColumnIndices(long* source, long* destination)
{
    if (source) *source = -1;
    if (destination) *destination = -1;
}
char* ChangeNumericRangeToCategoryDialog::GetPointerToStartString(long) { return nullptr; }
char* ChangeNumericRangeToCategoryDialog::GetPointerToEndString(long) { return nullptr; }
char* ChangeNumericRangeToCategoryDialog::GetPointerToCatString(long) { return nullptr; }
int ChangeNumericRangeToCategoryDialog::DoWeAllowOpenEndedRanges() { return 0; }

// ---- ChangeValuesToValueDialog
ChangeValuesToValueDialog::ChangeValuesToValueDialog(BaseWindow*, char*) { Reached("ChangeValuesToValueDialog"); }
ChangeValuesToValueDialog::~ChangeValuesToValueDialog()
{
    delete firstTexts;
    delete lastTexts;
}
void ChangeValuesToValueDialog::ProvideVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list)
{
    if (list == firstTexts) return;
    delete firstTexts;
    firstTexts = list;
}
void ChangeValuesToValueDialog::ProvideLastVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list)
{
    if (list == lastTexts) return;
    delete lastTexts;
    lastTexts = list;
}
int ChangeValuesToValueDialog::IsChangeCaseSensitive() { return 0; }
int ChangeValuesToValueDialog::WhatActionTypeIsActive() { return 0; }
char* ChangeValuesToValueDialog::GetPointerToTostring() { return nullptr; }
char* ChangeValuesToValueDialog::GetPointerToFromString(long) { return nullptr; }
char* ChangeValuesToValueDialog::GetPointerToFromToFromString(long) { return nullptr; }
char* ChangeValuesToValueDialog::GetPointerToFromToTostring(long) { return nullptr; }

// ---- SetVarFormatForDateVariablesDialog
SetVarFormatForDateVariablesDialog::SetVarFormatForDateVariablesDialog(BaseWindow*, char*) { Reached("SetVarFormatForDateVariablesDialog"); }
SetVarFormatForDateVariablesDialog::~SetVarFormatForDateVariablesDialog() = default;
void SetVarFormatForDateVariablesDialog::PopulateSetVariableDateFormatDialog(int, int, char*) {}
void SetVarFormatForDateVariablesDialog::GetResults(int* form, int* formatIndex, char* customFormat)
{
    if (form) *form = 0;
    if (formatIndex) *formatIndex = 0;
    if (customFormat) *customFormat = 0;
}


// ---- InfoDialogForWorkSheet
InfoDialogForWorkSheet::InfoDialogForWorkSheet(BaseWindow*, char*) { Reached("InfoDialogForWorkSheet"); }
InfoDialogForWorkSheet::~InfoDialogForWorkSheet() = default;
void InfoDialogForWorkSheet::PovidingTheVariableNameList(SearchableBxNamedObjectList*) {}
void InfoDialogForWorkSheet::ProvideTheNotebookTextHandle(char**) {}
void InfoDialogForWorkSheet::ProvideWhatTheTextHandleActuallyArePointingToNow(char***) {}
