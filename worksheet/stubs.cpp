// Stand-ins of the worksheet window's later operations and of the database window: each
// answers a neutral value and is logged the first time it is reached.
#include "worksheet/StubCalls.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/dialogs/AppendColumnsDialog.h"
#include "worksheet/dialogs/AppendRowsDialog.h"
#include "worksheet/dialogs/Assign_Formula_To_Selected_Columns.h"
#include "worksheet/dialogs/BeforeChangingTextToDateDialog.h"
#include "worksheet/dialogs/ChangeNumericRangeToCategoryDialog.h"
#include "worksheet/dialogs/ChangeValuesToValueDialog.h"
#include "worksheet/dialogs/CrossInterpolationsDialog.h"
#include "worksheet/dialogs/DateVariablePropertyDialog.h"
#include "worksheet/dialogs/FindAndReplaceDialog.h"
#include "worksheet/dialogs/FormulaVarTypeManager.h"
#include "worksheet/dialogs/GetGridParametersForWorksHeet.h"
#include "worksheet/dialogs/GotoCellDialog.h"
#include "worksheet/dialogs/InfoDialogForWorkSheet.h"
#include "worksheet/dialogs/MergeColumnsDialog.h"
#include "worksheet/dialogs/ModifyColumnNameNameDialog.h"
#include "worksheet/dialogs/MultipleVariableFormatDialog.h"
#include "worksheet/dialogs/PivotAndSummarizeDialog.h"
#include "worksheet/dialogs/PivotRawDataPickNameSelectionsDialog.h"
#include "worksheet/dialogs/RecalculateColumnsDialog.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"
#include "worksheet/dialogs/SelNumofColumnsDialog.h"
#include "worksheet/dialogs/SelNumofRowsDialog.h"
#include "worksheet/dialogs/SelectColumnsByNameDialog.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"
#include "worksheet/dialogs/SetVarFormatForDateVariablesDialog.h"
#include "worksheet/dialogs/Set_Line_FIll_MarkerForSelectedVar_Dialog.h"
#include "worksheet/dialogs/SortWithKeysDialog.h"
#include "worksheet/dialogs/StackColumnsDataDialog.h"
#include "worksheet/dialogs/TextVariablePropertyDialog.h"
#include "worksheet/dialogs/TimeVariablePropertyDialog.h"
#include "worksheet/dialogs/VariablePropertyDialog.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "worksheet/table/BXTableWindow.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"

#include <cstring>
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

BXDataBaseWindow::BXDataBaseWindow(char*, FSSpec*, int* status)
{
    Reached("BXDataBaseWindow");
    if (status) *status = 0;
}

BXDataBaseWindow::~BXDataBaseWindow() = default;

BXDataBaseMainContainer* BXDataBaseWindow::GetBXDataBaseMainContainer()
{
    Reached("GetBXDataBaseMainContainer");
    return nullptr;
}

void BXDataBaseWindow::InstallDataBaseInWindowsDataBrowser() { Reached("InstallDataBaseInWindowsDataBrowser"); }

void BXDataBaseWindow::InstallWindowColorAndMarkerInMainContainer()
{
    Reached("InstallWindowColorAndMarkerInMainContainer");
}

void BXDataBaseWindow::SetExportStatePopup() { Reached("SetExportStatePopup"); }

DataManipulatorDialog::DataManipulatorDialog(char*, BXVirtualDataBase*, int* ok)
{
    Reached("DataManipulatorDialog");
    if (ok) *ok = 0;
}

DataManipulatorDialog::~DataManipulatorDialog() = default;

// ---- header controls, variable popups and pickers
int BXTableWindow::EnshureCorrectNumberOfControls(unsigned short, unsigned short) { Reached("EnshureCorrectNumberOfControls"); return 1; }
void BXTableWindow::MouseMoved(EventRecord&) { Reached("MouseMoved"); }
void BXTableWindow::EnshureCorrectPopupControlPositions() { Reached("EnshureCorrectPopupControlPositions"); }
void BXTableWindow::MakeShureThePopoupControlsReflectTheTrueTypeSetting() { Reached("MakeShureThePopoupControlsReflectTheTrueTypeSetting"); }
void BXTableWindow::HandleVariablePopupMenus(ControlRef, Point) { Reached("HandleVariablePopupMenus"); }
void BXTableWindow::SetupCurrentVariablePopupAndVarPropertyButtonHotRects(Point) { Reached("SetupCurrentVariablePopupAndVarPropertyButtonHotRects"); }
void BXTableWindow::ResizeTheRowAndColumnSelectionHotRects() { Reached("ResizeTheRowAndColumnSelectionHotRects"); }
int BXTableWindow::HandleClickedInFontSizeIcon(Point, ControlRef, EventRecord&) { Reached("HandleClickedInFontSizeIcon"); return 0; }
int BXTableWindow::HandleClickedInColorPaletteForFontColor(Point, ControlRef, EventRecord&) { Reached("HandleClickedInColorPaletteForFontColor"); return 0; }
int BXTableWindow::HandleClickedInColorPalette(Point, ControlRef, EventRecord&) { Reached("HandleClickedInColorPalette"); return 0; }
void BXTableWindow::HandleClickedInMarkerPalette(Point, ControlRef, EventRecord&) { Reached("HandleClickedInMarkerPalette"); }
int BXTableWindow::HandleClickedInLineOrFillColorForVariable() { Reached("HandleClickedInLineOrFillColorForVariable"); return 0; }

// ---- saving and exporting: nothing is written, and the writers say so
OSType BXTableWindow::GetWindowsFileType() { return 'BQWS'; }
OSType BXTableWindow::GetThefileTypeToSave() { return 'BQWS'; }
void BXTableWindow::DoWindowSave() { Reached("DoWindowSave"); }
void BXTableWindow::DoWindowSaveAs() { Reached("DoWindowSaveAs"); }
void BXTableWindow::DoWindowExport() { Reached("DoWindowExport"); }
int BXTableWindow::WriteNewFile(FSSpec*) { Reached("WriteNewFile"); return ioErr; }
int BXTableWindow::WriteExistingFile(FSSpec*) { Reached("WriteExistingFile"); return ioErr; }

// ---- menus, text settings, resizing and palette links
void BXTableWindow::MessageFromWorksheetsVariableListPalette(long, char*) { Reached("MessageFromWorksheetsVariableListPalette"); }
void BXTableWindow::HandleTheTextMenuSettings(int) { Reached("HandleTheTextMenuSettings"); }
void BXTableWindow::ChangeTableWindowsColorID(int colourId) { Reached("ChangeTableWindowsColorID"); BaseWindow::ChangeTableWindowsColorID(colourId); }
void BXTableWindow::ChangeTableWindowsMarkerID(int marker) { Reached("ChangeTableWindowsMarkerID"); BaseWindow::ChangeTableWindowsMarkerID(marker); }
void BXTableWindow::ChangeTableWindowLinkState(int) { Reached("ChangeTableWindowLinkState"); }
void BXTableWindow::ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(BXMainVariableType, long) { Reached("ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls"); }
void BXTableWindow::MessageToWorksheetWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants, void*) { Reached("MessageToWorksheetWindowFromA_PalletteWindow"); }
void BXTableWindow::MessageFromUserToSource(SourceUserMessage message, BaseWindow* sender, void* data) { Reached("MessageFromUserToSource"); BaseWindow::MessageFromUserToSource(message, sender, data); }
void BXTableWindow::ChangeAllRootNames(StringPtr name, FSSpec* file) { Reached("ChangeAllRootNames"); BaseWindow::ChangeAllRootNames(name, file); }
void BXTableWindow::DoFontStyle(BXFontStyle, int) { Reached("DoFontStyle"); }
void BXTableWindow::DoToggleWorksheetVariableManagerPalette(int) { Reached("DoToggleWorksheetVariableManagerPalette"); }
void BXTableWindow::SendNewXVariableMessageToRegisteredUsers(long) { Reached("SendNewXVariableMessageToRegisteredUsers"); }
void BXTableWindow::GrowTheWindow(Point) { Reached("GrowTheWindow"); }
void BXTableWindow::Resize(short, short) { Reached("Resize"); }
void BXTableWindow::ZoomWindowExtras() { Reached("ZoomWindowExtras"); }
void BXTableWindow::AdjustMenus() { Reached("AdjustMenus"); }
void BXTableWindow::ScrollTableViewToThisObjectAtTop(long) { Reached("ScrollTableViewToThisObjectAtTop"); }
void BXTableWindow::ScrollTableViewToThisVariableAtBeginning(long) { Reached("ScrollTableViewToThisVariableAtBeginning"); }
void BXTableWindow::ScrollTableViewToFirstSelectedAtTop() { Reached("ScrollTableViewToFirstSelectedAtTop"); }
void BXTableWindow::ResizeTableWindowIfNecessary(short, short, int, long, int) { Reached("ResizeTableWindowIfNecessary"); }
void BXTableWindow::DoARequiredResizeAfterScroll() { Reached("DoARequiredResizeAfterScroll"); }
void BXTableWindow::HandleVariableListPaletteAfterDatabaseChange(SourceUserMessage) { Reached("HandleVariableListPaletteAfterDatabaseChange"); }
void BXTableWindow::DrawPlacard(unsigned long, unsigned char) { Reached("DrawPlacard"); }
void BXTableWindow::InvalidateScrollBars() { Reached("InvalidateScrollBars"); }
void BXTableWindow::InvalidatePlacard() { Reached("InvalidatePlacard"); }

// ---- clicks, contextual menus and mouse tracking: clicks do nothing yet
void BXTableWindow::HandleClickInTableWindowContentRect(Point*, int, int, int, int, int, long, unsigned char*) { Reached("HandleClickInTableWindowContentRect"); }
void BXTableWindow::HandleClick(EventRecord&) { Reached("HandleClick"); }
void BXTableWindow::HandleClickEngine(EventRecord&) { Reached("HandleClickEngine"); }
void BXTableWindow::HandleContextualMenuForOjectAndGraphSelections(int, int) { Reached("HandleContextualMenuForOjectAndGraphSelections"); }
void BXTableWindow::SelectRowsByCriterium(int) { Reached("SelectRowsByCriterium"); }
void BXTableWindow::TrackWorksheetSelection(Point*, long, long, int) { Reached("TrackWorksheetSelection"); }
void BXTableWindow::TrackWorksheetSelectionNew(Point*, long, long, int) { Reached("TrackWorksheetSelectionNew"); }
void BXTableWindow::TrackObjectButtonSelection(Point*, Rect*, long, int, int) { Reached("TrackObjectButtonSelection"); }
void BXTableWindow::TrackVariableButtonSelectionNew1_5(Point*, Rect*, long, int, int) { Reached("TrackVariableButtonSelectionNew1_5"); }
void BXTableWindow::MakeSpreadSheetReadyForContinuousSelections() { Reached("MakeSpreadSheetReadyForContinuousSelections"); }

// ---- worksheet data commands
void BXTableWindow::DoWorkSheetSetVariableTypeOfSelectedVariables(unsigned long) { Reached("DoWorkSheetSetVariableTypeOfSelectedVariables"); }
void BXTableWindow::DoWorkSheetChangeThisVariablefromTextToDate(long) { Reached("DoWorkSheetChangeThisVariablefromTextToDate"); }
int BXTableWindow::ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLoss(char*) { Reached("ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLoss"); return 0; }
void BXTableWindow::DoWorkSheetSetSwapUndefZeroOfSelectedVariables(int) { Reached("DoWorkSheetSetSwapUndefZeroOfSelectedVariables"); }
void BXTableWindow::DoWorkSheetSetVariableFormatForSelectedVariable() { Reached("DoWorkSheetSetVariableFormatForSelectedVariable"); }
void BXTableWindow::DoWorkSheetSetVariableFormatForSelectedDateVariables() { Reached("DoWorkSheetSetVariableFormatForSelectedDateVariables"); }
void BXTableWindow::DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable() { Reached("DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable"); }
void BXTableWindow::DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable() { Reached("DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable"); }
void BXTableWindow::DoWorkSheetSortColumnsWithRespectToAvariableColumns() { Reached("DoWorkSheetSortColumnsWithRespectToAvariableColumns"); }
void BXTableWindow::DoWorkSheetSortUseKey() { Reached("DoWorkSheetSortUseKey"); }
int BXTableWindow::DoWorkSheetSortWorksheet(long*, char*, long, char) { Reached("DoWorkSheetSortWorksheet"); return 0; }
int BXTableWindow::TryToUndoThePreviousSort() { Reached("TryToUndoThePreviousSort"); return 0; }
void BXTableWindow::DoWorkSheetReorderRows() { Reached("DoWorkSheetReorderRows"); }
void BXTableWindow::DoWorkSheetReorderColumns() { Reached("DoWorkSheetReorderColumns"); }
int BXTableWindow::ReorderVariableNameListAccordingToIndexList(long*, long) { Reached("ReorderVariableNameListAccordingToIndexList"); return 0; }
void BXTableWindow::DoWorkSheetMergeColumns() { Reached("DoWorkSheetMergeColumns"); }
void BXTableWindow::DoWorkSheetRecalculateWorksheet() { Reached("DoWorkSheetRecalculateWorksheet"); }
void BXTableWindow::DoWorkSheetMapFromDataToMarker() { Reached("DoWorkSheetMapFromDataToMarker"); }
void BXTableWindow::DoWorkSheetMapFromDataToMarkerSizes() { Reached("DoWorkSheetMapFromDataToMarkerSizes"); }
void BXTableWindow::DoWorkSheetMapFromDataToMarkerColors() { Reached("DoWorkSheetMapFromDataToMarkerColors"); }
void BXTableWindow::DoWorkSheetMapFromMarkerToData() { Reached("DoWorkSheetMapFromMarkerToData"); }
void BXTableWindow::DoWorkSheetRecodeTextData() { Reached("DoWorkSheetRecodeTextData"); }
void BXTableWindow::DoWorkSheetRecodeNumericRangeToCat() { Reached("DoWorkSheetRecodeNumericRangeToCat"); }
void BXTableWindow::DoWorkSheetCreateWSSplitByVariable() { Reached("DoWorkSheetCreateWSSplitByVariable"); }
void BXTableWindow::DoWorkSheetSplitAndSummarizeData() { Reached("DoWorkSheetSplitAndSummarizeData"); }
void BXTableWindow::DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars() { Reached("DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars"); }
void BXTableWindow::DoWorkSheetSetLineFillMarkerForSelectedColumns() { Reached("DoWorkSheetSetLineFillMarkerForSelectedColumns"); }
void BXTableWindow::DoWorkSheetSetVariableToFormulaForSelectedColumns() { Reached("DoWorkSheetSetVariableToFormulaForSelectedColumns"); }
void BXTableWindow::DoWorkSheetEditFormulaForSelectedColumns() { Reached("DoWorkSheetEditFormulaForSelectedColumns"); }
void BXTableWindow::DoWorkSheeInitializeProjectionSystemForSelectedColumns() { Reached("DoWorkSheeInitializeProjectionSystemForSelectedColumns"); }
void BXTableWindow::DoWorkSheetChangeProjectionSystemForSelectedColumns() { Reached("DoWorkSheetChangeProjectionSystemForSelectedColumns"); }
void BXTableWindow::DoWorkSheetSetVariableXYTranslationForSelectedColumns() { Reached("DoWorkSheetSetVariableXYTranslationForSelectedColumns"); }
void BXTableWindow::DoWorkSheetPushVarNameOntoStackForSelectedColumns() { Reached("DoWorkSheetPushVarNameOntoStackForSelectedColumns"); }
void BXTableWindow::DoWorkSheetDropVarNameFromStackForSelectedColumns() { Reached("DoWorkSheetDropVarNameFromStackForSelectedColumns"); }
void BXTableWindow::DoWorkSheetRollDownVariableNameStackForSelectedColumns() { Reached("DoWorkSheetRollDownVariableNameStackForSelectedColumns"); }
void BXTableWindow::DoWorkSheetRollUpVariableNameStackForSelectedColumns() { Reached("DoWorkSheetRollUpVariableNameStackForSelectedColumns"); }
void BXTableWindow::DoWorkSheetClearvariableNameStackForSelectedColumns() { Reached("DoWorkSheetClearvariableNameStackForSelectedColumns"); }
void BXTableWindow::DoWorkSheetRecoverOriginalVariableNameForSelectedColumns() { Reached("DoWorkSheetRecoverOriginalVariableNameForSelectedColumns"); }
void BXTableWindow::DoWorkSheetRemoveOriginalVariableNameForSelectedColumns() { Reached("DoWorkSheetRemoveOriginalVariableNameForSelectedColumns"); }
void BXTableWindow::DoWorkSheetCreateTransposedWSFromSections() { Reached("DoWorkSheetCreateTransposedWSFromSections"); }
void BXTableWindow::DoWorkSheetCreateMeshWSFromSections() { Reached("DoWorkSheetCreateMeshWSFromSections"); }
void BXTableWindow::DoApplyFilterAndStoreResiltsInNewWS() { Reached("DoApplyFilterAndStoreResiltsInNewWS"); }
int BXTableWindow::MapDataToColors(long, RGBColor*, double, double, long) { Reached("MapDataToColors"); return 0; }
int BXTableWindow::DoWorksheetMapFirstSelectedVariableToMarkerSizes(long, long, long) { Reached("DoWorksheetMapFirstSelectedVariableToMarkerSizes"); return 0; }
int BXTableWindow::FindReplaceByColumn(longPoint*, int, int*, int*) { Reached("FindReplaceByColumn"); return 0; }
int BXTableWindow::FindReplaceByRow(longPoint*, int, int*, int*) { Reached("FindReplaceByRow"); return 0; }
int BXTableWindow::CreateInterpolatedColumnWorksheetFromVirtColumnIndices(long, long, long, int) { Reached("CreateInterpolatedColumnWorksheetFromVirtColumnIndices"); return 0; }

// ---- structure edits, undo, recalculation, scrolling to a cell, find and replace,
// mapping, export, printing, copying and pasting, dialog results
void BXTableWindow::DoWorkSheetInsertColumn() { Reached("DoWorkSheetInsertColumn"); }
void BXTableWindow::DoWorkSheetAppendColumn() { Reached("DoWorkSheetAppendColumn"); }
void BXTableWindow::DoWorkSheetInsertRow() { Reached("DoWorkSheetInsertRow"); }
void BXTableWindow::DoWorkSheetAppendRow() { Reached("DoWorkSheetAppendRow"); }
void BXTableWindow::SetNewVariableColumnToDefaultNumericParametersForWindow(long) { Reached("SetNewVariableColumnToDefaultNumericParametersForWindow"); }

// ---- operations the dialogs' results hand their values to
void BXTableWindow::CreateNewWorksheetBasedOnGroupVariableAndSelectionList(long, long*, long, int) { Reached("CreateNewWorksheetBasedOnGroupVariableAndSelectionList"); }
void BXTableWindow::CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(long, long*, long, long, int*, int) { Reached("CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary"); }
void BXTableWindow::DoStackColumnsToNewColumns(long, long*, long, char*, char*, int, int) { Reached("DoStackColumnsToNewColumns"); }
int BXTableWindow::AppendGridFromMinMaxStep(double, double, double, double, double, double) { Reached("AppendGridFromMinMaxStep"); return 0; }
void BXTableWindow::SetVariableNumericFormatForVariablesInThisList(long*, long, unsigned char, int, int) { Reached("SetVariableNumericFormatForVariablesInThisList"); }
void BXTableWindow::SetVariableDateFormatForVariablesInThisList(long*, long, int, int, char*) { Reached("SetVariableDateFormatForVariablesInThisList"); }
void BXTableWindow::DoMergeTheColumnsToNewColumn(long*, long, char*, char*, int) { Reached("DoMergeTheColumnsToNewColumn"); }
int BXTableWindow::TransformCartoForAllRelevantVariables(CartographicProjDialogSetOrInit*) { Reached("TransformCartoForAllRelevantVariables"); return 0; }
int BXTableWindow::InitCartoForAllRelevantVariables(CartographicProjDialogSetOrInit*) { Reached("InitCartoForAllRelevantVariables"); return 0; }

// ---- the worksheet and variable dialogs: none makes a window yet, so each opener logs
// its failure and deletes the dialog
// ---- SelNumofColumnsDialog
SelNumofColumnsDialog::SelNumofColumnsDialog(BaseWindow*, char*) { Reached("SelNumofColumnsDialog"); }
SelNumofColumnsDialog::SelNumofColumnsDialog(BaseWindow*, char*, int) { Reached("SelNumofColumnsDialog"); }
SelNumofColumnsDialog::~SelNumofColumnsDialog() = default;

// ---- SelNumofRowsDialog
SelNumofRowsDialog::SelNumofRowsDialog(BaseWindow*, char*) { Reached("SelNumofRowsDialog"); }
SelNumofRowsDialog::~SelNumofRowsDialog() = default;

// ---- AppendColumnsDialog
AppendColumnsDialog::AppendColumnsDialog(BaseWindow*, char*) { Reached("AppendColumnsDialog"); }
AppendColumnsDialog::AppendColumnsDialog(BaseWindow*, char*, int) { Reached("AppendColumnsDialog"); }
AppendColumnsDialog::~AppendColumnsDialog() = default;

// ---- AppendRowsDialog
AppendRowsDialog::AppendRowsDialog(BaseWindow*, char*) { Reached("AppendRowsDialog"); }
AppendRowsDialog::~AppendRowsDialog() = default;

// ---- GotoCellDialog
GotoCellDialog::GotoCellDialog(BaseWindow*, char*) { Reached("GotoCellDialog"); }
GotoCellDialog::~GotoCellDialog() = default;

// ---- FindAndReplaceDialog
FindAndReplaceDialog::FindAndReplaceDialog(BaseWindow*, char*, char*, char*, int, int, int) { Reached("FindAndReplaceDialog"); }
FindAndReplaceDialog::~FindAndReplaceDialog() = default;

// ---- SelectColumnsByNameDialog
SelectColumnsByNameDialog::SelectColumnsByNameDialog(BaseWindow*) { Reached("SelectColumnsByNameDialog"); }
SelectColumnsByNameDialog::~SelectColumnsByNameDialog() = default;
int SelectColumnsByNameDialog::GetSelectColumnByNameParaCallerProvideMem(int*, char**, int*) { return 0; }

// ---- ModifyColumnNameNameDialog
ModifyColumnNameNameDialog::ModifyColumnNameNameDialog(BaseWindow*) { Reached("ModifyColumnNameNameDialog"); }
ModifyColumnNameNameDialog::~ModifyColumnNameNameDialog() = default;
int ModifyColumnNameNameDialog::GetModifyColumnNameParaCallerProvideMem(int*, char**, char**) { return 0; }

// ---- GetGridParametersForWorksHeet
GetGridParametersForWorksHeet::GetGridParametersForWorksHeet(BaseWindow*) { Reached("GetGridParametersForWorksHeet"); }
GetGridParametersForWorksHeet::~GetGridParametersForWorksHeet() = default;
int GetGridParametersForWorksHeet::GetGridParameters(double*, double*, long*, double*, double*, long*) { return 0; }

// ---- BeforeChangingTextToDateDialog
BeforeChangingTextToDateDialog::BeforeChangingTextToDateDialog(BaseWindow*, char*) { Reached("BeforeChangingTextToDateDialog"); }
BeforeChangingTextToDateDialog::~BeforeChangingTextToDateDialog() = default;

// ---- PivotRawDataPickNameSelectionsDialog
PivotRawDataPickNameSelectionsDialog::PivotRawDataPickNameSelectionsDialog(BaseWindow*, long) { Reached("PivotRawDataPickNameSelectionsDialog"); }
PivotRawDataPickNameSelectionsDialog::~PivotRawDataPickNameSelectionsDialog() = default;
int PivotRawDataPickNameSelectionsDialog::ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList*, BXVirtualDataBase*) { return 0; }
int PivotRawDataPickNameSelectionsDialog::GetPrimarySplitVariable() { return -1; }
int* PivotRawDataPickNameSelectionsDialog::CreateSelectionlist(long* count)
{
    if (count) *count = 0;
    return nullptr;
}

// ---- StackColumnsDataDialog
StackColumnsDataDialog::StackColumnsDataDialog(BaseWindow*, long*, long) { Reached("StackColumnsDataDialog"); }
StackColumnsDataDialog::~StackColumnsDataDialog() = default;
int StackColumnsDataDialog::ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList*, BXVirtualDataBase*) { return 0; }
int StackColumnsDataDialog::GetTypeOfStacking(int* a, int* b)
{
    if (a) *a = 0;
    if (b) *b = 0;
    return 0;
}
int StackColumnsDataDialog::GetPrimarySplitVariable() { return -1; }
int* StackColumnsDataDialog::CreateSelectionlist(long* count)
{
    if (count) *count = 0;
    return nullptr;
}
char* StackColumnsDataDialog::GetPointerToNewVariableNameForSplit() { return nullptr; }
char* StackColumnsDataDialog::GetPointerToNewVariableNameForData() { return nullptr; }

// ---- CrossInterpolationsDialog
CrossInterpolationsDialog::CrossInterpolationsDialog(BaseWindow*, long) { Reached("CrossInterpolationsDialog"); }
CrossInterpolationsDialog::~CrossInterpolationsDialog() = default;
int CrossInterpolationsDialog::ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList*, BXVirtualDataBase*) { return 0; }
int CrossInterpolationsDialog::GetTypeOfInterpolation() { return 0; }
int CrossInterpolationsDialog::GetSelectionGuideX() { return -1; }
int CrossInterpolationsDialog::GetSelectionGuideY() { return -1; }
int CrossInterpolationsDialog::GetXIndependentForPredictionLocations() { return -1; }

// ---- PivotAndSummarizeDialog
PivotAndSummarizeDialog::PivotAndSummarizeDialog(BaseWindow*, long) { Reached("PivotAndSummarizeDialog"); }
PivotAndSummarizeDialog::~PivotAndSummarizeDialog() = default;
int PivotAndSummarizeDialog::ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList*, BXVirtualDataBase*) { return 0; }
int PivotAndSummarizeDialog::GetPrimarySplitVariable() { return -1; }
int* PivotAndSummarizeDialog::CreateSelectionlist(long* count)
{
    if (count) *count = 0;
    return nullptr;
}
int PivotAndSummarizeDialog::GetOptionalVarSelectionIfAny() { return -1; }
int PivotAndSummarizeDialog::GetTypeOfSummary(int* n, int* sum, int* minimum, int* maximum, int* mean, int* median, int* deviation, int* error, int* plainNames)
{
    for (int* p : {n, sum, minimum, maximum, mean, median, deviation, error, plainNames})
        if (p) *p = 0;
    return 0;
}
int PivotAndSummarizeDialog::GetUseSplitAsObjectName() { return 0; }

// ---- Set_Line_FIll_MarkerForSelectedVar_Dialog
Set_Line_FIll_MarkerForSelectedVar_Dialog::Set_Line_FIll_MarkerForSelectedVar_Dialog(BaseWindow*, char*, int) { Reached("Set_Line_FIll_MarkerForSelectedVar_Dialog"); }
Set_Line_FIll_MarkerForSelectedVar_Dialog::~Set_Line_FIll_MarkerForSelectedVar_Dialog() = default;
void Set_Line_FIll_MarkerForSelectedVar_Dialog::FillInResult(char* flags, char* defined, VariableGraphicsProperties* look)
{
    if (flags) std::memset(flags, 0, 10);
    if (defined) *defined = 0;
    if (look) *look = VariableGraphicsProperties{};
}

// ---- SetAndActivateVariablePolyCoordinateOffsetDialog
SetAndActivateVariablePolyCoordinateOffsetDialog::SetAndActivateVariablePolyCoordinateOffsetDialog(BaseWindow*) { Reached("SetAndActivateVariablePolyCoordinateOffsetDialog"); }
SetAndActivateVariablePolyCoordinateOffsetDialog::~SetAndActivateVariablePolyCoordinateOffsetDialog() = default;
void SetAndActivateVariablePolyCoordinateOffsetDialog::SetTheSettings(int, double, double) {}
int SetAndActivateVariablePolyCoordinateOffsetDialog::GetTheSettings(int* apply, double* x, double* y, int* xGiven, int* yGiven)
{
    if (apply) *apply = 0;
    if (x) *x = 0;
    if (y) *y = 0;
    if (xGiven) *xGiven = 0;
    if (yGiven) *yGiven = 0;
    return 0;
}

// ---- Assign_Formula_To_Selected_Columns
Assign_Formula_To_Selected_Columns::Assign_Formula_To_Selected_Columns(BaseWindow*, BXVirtualDataBase*, char*) { Reached("Assign_Formula_To_Selected_Columns"); }
Assign_Formula_To_Selected_Columns::~Assign_Formula_To_Selected_Columns() = default;
void Assign_Formula_To_Selected_Columns::PopulateFormula_To_Selected_ColumnsDialog(char*) {}
void Assign_Formula_To_Selected_Columns::FillInTheFormulaText(char* text) { if (text) *text = 0; }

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

// ---- VariablePropertyDialog
VariablePropertyDialog::VariablePropertyDialog(BaseWindow*, char*) { Reached("VariablePropertyDialog"); }
VariablePropertyDialog::~VariablePropertyDialog() = default;
void VariablePropertyDialog::SetDialogInLongLatMode() {}
void VariablePropertyDialog::SetDialogInOrientationMode() {}
void VariablePropertyDialog::PopulateVariablePropertyDialog(BXVirtualDataBase*, long) {}

// ---- TimeVariablePropertyDialog
TimeVariablePropertyDialog::TimeVariablePropertyDialog(BaseWindow*, char*) { Reached("TimeVariablePropertyDialog"); }
TimeVariablePropertyDialog::~TimeVariablePropertyDialog() = default;
void TimeVariablePropertyDialog::PopulateVariablePropertyDialog(BXVirtualDataBase*, long) {}

// ---- DateVariablePropertyDialog
DateVariablePropertyDialog::DateVariablePropertyDialog(BaseWindow*, char*) { Reached("DateVariablePropertyDialog"); }
DateVariablePropertyDialog::~DateVariablePropertyDialog() = default;
void DateVariablePropertyDialog::PopulateVariablePropertyDialog(BXVirtualDataBase*, long) {}

// ---- TextVariablePropertyDialog
TextVariablePropertyDialog::TextVariablePropertyDialog(BaseWindow*, char*) { Reached("TextVariablePropertyDialog"); }
TextVariablePropertyDialog::~TextVariablePropertyDialog() = default;
void TextVariablePropertyDialog::PopulateTextVariablePropertyDialog(BXVirtualDataBase*, long) {}

// ---- MultipleVariableFormatDialog
MultipleVariableFormatDialog::MultipleVariableFormatDialog(BaseWindow*, char*) { Reached("MultipleVariableFormatDialog"); }
MultipleVariableFormatDialog::~MultipleVariableFormatDialog() = default;
void MultipleVariableFormatDialog::PopulateMultiVariablePropertyDialog(unsigned char, int, int) {}
void MultipleVariableFormatDialog::GetMultivarProperties(unsigned char* format, int* decimals, int* convertText)
{
    if (format) *format = 0;
    if (decimals) *decimals = 0;
    if (convertText) *convertText = 0;
}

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

// ---- MergeColumnsDialog
MergeColumnsDialog::MergeColumnsDialog(BaseWindow*, char*) { Reached("MergeColumnsDialog"); }
MergeColumnsDialog::~MergeColumnsDialog() = default;
int MergeColumnsDialog::ProvidePointerToTheSearchListWhichDialogShoulddelete(SearchableBxNamedObjectList* names, long* variables)
{
    delete names;
    delete[] variables;
    return 0;
}
long* MergeColumnsDialog::GetPointerToListTheDialogOwnForVarInVirtCoordinates(long* count)
{
    if (count) *count = 0;
    return nullptr;
}
char* MergeColumnsDialog::GetPointerToNewVariableName() { return nullptr; }
char* MergeColumnsDialog::GetPointerToMergeGlyphs() { return nullptr; }
int MergeColumnsDialog::HowShouldWeMerge() { return 1; }

// ---- RecalculateColumnsDialog
RecalculateColumnsDialog::RecalculateColumnsDialog(BaseWindow*, char*) { Reached("RecalculateColumnsDialog"); }
RecalculateColumnsDialog::~RecalculateColumnsDialog() = default;
int RecalculateColumnsDialog::ProvidePointerToTheSearchListWhichDialogShoulddelete(SearchableBxNamedObjectList* names, long* variables)
{
    delete names;
    delete[] variables;
    return 0;
}
long* RecalculateColumnsDialog::GetPointerToListTheDialogOwnForVarInVirtCoordinates(long* count)
{
    if (count) *count = 0;
    return nullptr;
}

// ---- SortWithKeysDialog
SortWithKeysDialog::SortWithKeysDialog(BaseWindow*, char*) { Reached("SortWithKeysDialog"); }
SortWithKeysDialog::~SortWithKeysDialog() = default;
int SortWithKeysDialog::ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList*) { return 0; }
int SortWithKeysDialog::CreateKeySortDefinitions(long** keys, long* count, char** directions)
{
    if (keys) *keys = nullptr;
    if (count) *count = 0;
    if (directions) *directions = nullptr;
    return 0;
}

// ---- ReorderColumnsOrRowsDialog
ReorderColumnsOrRowsDialog::ReorderColumnsOrRowsDialog(BaseWindow*, char*) { Reached("ReorderColumnsOrRowsDialog"); }
ReorderColumnsOrRowsDialog::~ReorderColumnsOrRowsDialog() = default;
int ReorderColumnsOrRowsDialog::ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList*) { return 0; }
void ReorderColumnsOrRowsDialog::SetTypeToBeReordered(int) {}
int ReorderColumnsOrRowsDialog::GetType() { return 0; }
int32_t* ReorderColumnsOrRowsDialog::GetPointerToTheLongListWithTheNewOrder() { return nullptr; }
int ReorderColumnsOrRowsDialog::GetLengthOfPointerArray() { return 0; }

// ---- FormulaVarTypeManager
FormulaVarTypeManager::FormulaVarTypeManager(char*, BaseWindow*, BXVirtualDataBase*, long, int, int* status)
{
    Reached("FormulaVarTypeManager");
    if (status) *status = 0;
}

FormulaVarTypeManager::~FormulaVarTypeManager() = default;
SearchableBxNamedObjectList* FormulaVarTypeManager::GetTheTotalCancelListFromFormulaEditorGiveUpOwnership() { return nullptr; }

// ---- InfoDialogForWorkSheet
InfoDialogForWorkSheet::InfoDialogForWorkSheet(BaseWindow*, char*) { Reached("InfoDialogForWorkSheet"); }
InfoDialogForWorkSheet::~InfoDialogForWorkSheet() = default;
void InfoDialogForWorkSheet::PovidingTheVariableNameList(SearchableBxNamedObjectList*) {}
void InfoDialogForWorkSheet::ProvideTheNotebookTextHandle(char**) {}
void InfoDialogForWorkSheet::ProvideWhatTheTextHandleActuallyArePointingToNow(char***) {}
