// Stand-ins of the worksheet window's later operations and of the database window: each
// answers a neutral value and is logged the first time it is reached.
#include "worksheet/StubCalls.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "worksheet/table/BXTableWindow.h"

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
int BXTableWindow::ChangeTheMainVariableTypeCopy(long, BXMainVariableType, int, int, char*) { Reached("ChangeTheMainVariableTypeCopy"); return 0; }
int BXTableWindow::TryMostEfficientScrollToNewAnchorVaAndOb(long, long) { Reached("TryMostEfficientScrollToNewAnchorVaAndOb"); return 0; }
void BXTableWindow::ScrollToNewAnchorVaAndObWithoutResizing(long, long) { Reached("ScrollToNewAnchorVaAndObWithoutResizing"); }
void BXTableWindow::ScrollToNewAnchorVaAndOb(long, long) { Reached("ScrollToNewAnchorVaAndOb"); }
void BXTableWindow::CheckThatScrollBarMaximumsAreOK() { Reached("CheckThatScrollBarMaximumsAreOK"); }
void BXTableWindow::DoWorkSheetMapCategoryToMarker() { Reached("DoWorkSheetMapCategoryToMarker"); }
void BXTableWindow::DoWorkSheetMapMarkerGroupsToCategoryGroups() { Reached("DoWorkSheetMapMarkerGroupsToCategoryGroups"); }
void BXTableWindow::DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(int, long) { Reached("DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog"); }
void BXTableWindow::DoWorksheetCreateWorksheetsFromGroupingVariable() { Reached("DoWorksheetCreateWorksheetsFromGroupingVariable"); }
void BXTableWindow::DoWorksheetCreateContingencyTableInNewWorksheet() { Reached("DoWorksheetCreateContingencyTableInNewWorksheet"); }
int BXTableWindow::ExecuteInsertColumns(long, long, char*, int) { Reached("ExecuteInsertColumns"); return 0; }
void BXTableWindow::DoWorksheetStackVariable() { Reached("DoWorksheetStackVariable"); }
void BXTableWindow::DoWorkSheetInsertColumn() { Reached("DoWorkSheetInsertColumn"); }
void BXTableWindow::DoWorkSheetAppendColumn() { Reached("DoWorkSheetAppendColumn"); }
void BXTableWindow::DoWorkSheetDeleteColumn() { Reached("DoWorkSheetDeleteColumn"); }
void BXTableWindow::DoWorkSheetSelectColumnByNameColumn() { Reached("DoWorkSheetSelectColumnByNameColumn"); }
void BXTableWindow::DoWorkSheetModifyColumnNames() { Reached("DoWorkSheetModifyColumnNames"); }
void BXTableWindow::DoWorkSheetCrossInterpolateColumns() { Reached("DoWorkSheetCrossInterpolateColumns"); }
void BXTableWindow::DoWorkSheetInsertRow() { Reached("DoWorkSheetInsertRow"); }
void BXTableWindow::DoWorkSheetAppendGridToWorksHeet() { Reached("DoWorkSheetAppendGridToWorksHeet"); }
void BXTableWindow::DoWorkSheetAppendRow() { Reached("DoWorkSheetAppendRow"); }
void BXTableWindow::DoWorkSheetDeleteRow() { Reached("DoWorkSheetDeleteRow"); }
void BXTableWindow::DoWorkSheetGotoCell() { Reached("DoWorkSheetGotoCell"); }
void BXTableWindow::DoWorkSheetFindAndReplace() { Reached("DoWorkSheetFindAndReplace"); }
void BXTableWindow::DoUndoCommand() { Reached("DoUndoCommand"); }
void BXTableWindow::DoCopyCommand() { Reached("DoCopyCommand"); }
void BXTableWindow::DoCutCommand() { Reached("DoCutCommand"); }
void BXTableWindow::DoPasteCommand() { Reached("DoPasteCommand"); }
void BXTableWindow::DoClearCommand() { Reached("DoClearCommand"); }
void BXTableWindow::DoSelectAllCommand() { Reached("DoSelectAllCommand"); }
void BXTableWindow::DoHomeCommand() { Reached("DoHomeCommand"); }
void BXTableWindow::DoPageUpCommand() { Reached("DoPageUpCommand"); }
void BXTableWindow::DoPageDownCommand() { Reached("DoPageDownCommand"); }
void BXTableWindow::DoEndCommand() { Reached("DoEndCommand"); }
void BXTableWindow::SetWindowHasUnsavedChanges(int changes) { BaseWindow::SetWindowHasUnsavedChanges(changes); }
void BXTableWindow::DoWorkSheetPreferences() { Reached("DoWorkSheetPreferences"); }
void BXTableWindow::ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char*) { Reached("ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation"); }
void BXTableWindow::GotoCell(long, long, int) { Reached("GotoCell"); }
int BXTableWindow::ExecuteFindAndReplace(char*, char*, longPoint*, int, int, int, int) { Reached("ExecuteFindAndReplace"); return 0; }
void BXTableWindow::ExecuteInsertColumns(long, long, char*) { Reached("ExecuteInsertColumns"); }
void BXTableWindow::ExecuteInsertRows(long, long, char*) { Reached("ExecuteInsertRows"); }
void BXTableWindow::ExecuteDeleteColumns() { Reached("ExecuteDeleteColumns"); }
void BXTableWindow::ExecuteDeleteRows() { Reached("ExecuteDeleteRows"); }
void BXTableWindow::ExecuteAppendColumns(long, char*) { Reached("ExecuteAppendColumns"); }
void BXTableWindow::ExecuteAppendColumns(long, char*, int) { Reached("ExecuteAppendColumns"); }
void BXTableWindow::ExecuteAppendRows(long, char*) { Reached("ExecuteAppendRows"); }
void BXTableWindow::ExecuteAppendRowsNoInvalOrMessaging(long, char*) { Reached("ExecuteAppendRowsNoInvalOrMessaging"); }
int BXTableWindow::ExecuteAppendColumnsWithoutNotifyingUsers(long, char*) { Reached("ExecuteAppendColumnsWithoutNotifyingUsers"); return 0; }
void BXTableWindow::SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition() { Reached("SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition"); }
void BXTableWindow::MovableModalDialogWasHit(short) { Reached("MovableModalDialogWasHit"); }
void BXTableWindow::CloseDownYourMovableModalDialog() { Reached("CloseDownYourMovableModalDialog"); }
void BXTableWindow::WindowPathHasBeenClickedAction() { Reached("WindowPathHasBeenClickedAction"); }
int BXTableWindow::CanVariableFromulaDialogChangeToThisVariable(long, long) { Reached("CanVariableFromulaDialogChangeToThisVariable"); return -1; }
int BXTableWindow::ChangeTheMainVariableType(long, BXMainVariableType) { Reached("ChangeTheMainVariableType"); return 0; }
int BXTableWindow::ChangeTheMainVariableTypeExcel(long, BXMainVariableType) { Reached("ChangeTheMainVariableTypeExcel"); return 0; }
void BXTableWindow::MakeVariableVisibleIfHidden(long) { Reached("MakeVariableVisibleIfHidden"); }
void BXTableWindow::UpdateAndDisplayNewFocusVariableColumnForFormulaWind(long) { Reached("UpdateAndDisplayNewFocusVariableColumnForFormulaWind"); }
void BXTableWindow::RecalculateTheGivenColumns(long*, long) { Reached("RecalculateTheGivenColumns"); }
int BXTableWindow::SetVariableFormula(long, char*) { Reached("SetVariableFormula"); return 0; }
int BXTableWindow::InsertAllColumnsPresentInTheUndoClipboard() { Reached("InsertAllColumnsPresentInTheUndoClipboard"); return 0; }
void BXTableWindow::MakeTheChangeOfVariableUndoableOnlyPopupHasBeenChanged(long, int) { Reached("MakeTheChangeOfVariableUndoableOnlyPopupHasBeenChanged"); }
void BXTableWindow::RemoveLinksFromDuplicates() { Reached("RemoveLinksFromDuplicates"); }
void BXTableWindow::SetNewVariableColumnToDefaultNumericParametersForWindow(long) { Reached("SetNewVariableColumnToDefaultNumericParametersForWindow"); }

// ---- the in-cell editor: none opens yet
int BXTableWindow::CreateNewEditControlForTableWindow(Rect*, long, long) { Reached("CreateNewEditControlForTableWindow"); return 0; }
void BXTableWindow::CreateTheActualPlainEditControlForTableWindow(Rect*) { Reached("CreateTheActualPlainEditControlForTableWindow"); }
void BXTableWindow::ResizeEditControlForTableWindow(Rect*) { Reached("ResizeEditControlForTableWindow"); }
void BXTableWindow::DisposeEditControlOrPseudo() { Reached("DisposeEditControlOrPseudo"); }
void BXTableWindow::HideEditControlOrPseudo() { Reached("HideEditControlOrPseudo"); }
void BXTableWindow::ShowEditControlOrPseudo() { Reached("ShowEditControlOrPseudo"); }
void BXTableWindow::SizeEditControlOrPsudo(short, short) { Reached("SizeEditControlOrPsudo"); }
void BXTableWindow::MoveEditControlOrPseudo(short, short) { Reached("MoveEditControlOrPseudo"); }
void BXTableWindow::GetControlOrPseudoBounds(Rect* bounds)
{
    Reached("GetControlOrPseudoBounds");
    if (bounds) *bounds = Rect{0, 0, 0, 0};
}
OSStatus BXTableWindow::GetEditTextCharTextFromCOrP(char* buffer, long capacity)
{
    Reached("GetEditTextCharTextFromCOrP");
    if (buffer && capacity > 0) *buffer = 0;
    return 0;
}
OSStatus BXTableWindow::GetEditTextSelectionFromCOrP(short* start, short* end)
{
    Reached("GetEditTextSelectionFromCOrP");
    if (start) *start = 0;
    if (end) *end = 0;
    return 0;
}
OSStatus BXTableWindow::SetEditTextCharTextForCorP(char*, int) { Reached("SetEditTextCharTextForCorP"); return 0; }
OSStatus BXTableWindow::SetEditTextSelectionForCorP(short, short) { Reached("SetEditTextSelectionForCorP"); return 0; }
OSStatus BXTableWindow::SetKeyboardFocusForCorP() { Reached("SetKeyboardFocusForCorP"); return 0; }
