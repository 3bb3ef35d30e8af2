// The command dispatcher: one table of the commands the application performs itself and
// one of the commands it passes to the front window's object. A known command counts as
// handled even when no window is there to act on it, so a command event is never passed
// on to the system for it.
#include "app/commands/Commands.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/documents/Documents.h"
#include "app/window/BaseWindow.h"
#include "foundation/log/ErrorLog.h"
#include "platform/controls/Controls.h"
#include "platform/core/TextConversion.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/Fonts.h"
#include "platform/files/Files.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>

namespace {

// Calls a window operation whose answer tells success: true when it answered 0. For an
// operation that answers nothing the caller says what that counts as.
template <typename Operation>
bool AnsweredZero(Operation&& operation, bool nothingCountsAsZero)
{
    // The choice is made while compiling, since negating the result of an operation that returns
    // void would not compile.
    if constexpr (std::is_void_v<decltype(operation())>) {
        operation();
        // The caller's choice decides what follows: opening a file passes true, so the
        // application's own open dialog comes next; page setup and printing pass false, so no
        // error is logged.
        return nothingCountsAsZero;
    } else {
        return !operation();
    }
}

// ---- commands of the front window ----------------------------------------------------

struct FrontCommand {
    uint32_t id;
    // Receives the identifier again so that one window method can serve several commands, as the
    // variable-type and move-object rows do.
    void (*act)(BaseWindow* front, uint32_t id);
};

// Builds one row. The call is pasted after the window pointer, so its arguments may use id, and
// the lambda captures nothing, which lets it convert to a plain function pointer. The cast to void
// quiets the warning in rows that ignore id.
#define FRONT(code, call) {code, [](BaseWindow* w, uint32_t id) { (void)id; w->call; }}

// Searched from the top, and only after the application's own commands have declined. A code
// repeated further down, or one also handled in DoApplicationCommand, would never reach its row
// here. The window passed to a row is never null, because DoHandleKBCommandNew checks it first.
const FrontCommand kFrontCommands[] = {
    // Edit
    FRONT('BxuD', DoUndoCommand()),
    FRONT('Bxcu', DoCutCommand()),
    FRONT('Bxco', DoCopyCommand()),
    FRONT('Bxpa', DoPasteCommand()),
    FRONT('Bxcl', DoClearCommand()),
    FRONT('Bxsa', DoSelectAllCommand()),
    FRONT('CoWP', DoCopyZavuDirerPCommand()),
    // File
    FRONT('ExFi', DoWindowExport()),
    FRONT('ExPD', DoWindowExportAllPagesAsPDF()),
    // Worksheet structure
    FRONT('Inco', DoWorkSheetInsertColumn()),
    FRONT('Apco', DoWorkSheetAppendColumn()),
    FRONT('Deco', DoWorkSheetDeleteColumn()),
    FRONT('Inro', DoWorkSheetInsertRow()),
    FRONT('Apro', DoWorkSheetAppendRow()),
    FRONT('Dero', DoWorkSheetDeleteRow()),
    FRONT('Reco', DoWorkSheetReorderColumns()),
    FRONT('Rero', DoWorkSheetReorderRows()),
    FRONT('ApPg', DoWorkSheetAppendGridToWorksHeet()),
    FRONT('MerC', DoWorkSheetMergeColumns()),
    FRONT('MCna', DoWorkSheetModifyColumnNames()),
    FRONT('SCbN', DoWorkSheetSelectColumnByNameColumn()),
    FRONT('Gtce', DoWorkSheetGotoCell()),
    FRONT('Firp', DoWorkSheetFindAndReplace()),
    FRONT('ReCW', DoWorkSheetRecalculateWorksheet()),
    FRONT('Wspr', DoWorkSheetPreferences()),
    // Worksheet sorting and derived sheets
    FRONT('SUke', DoWorkSheetSortUseKey()),
    FRONT('SWsi', DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable()),
    FRONT('SWsd', DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable()),
    FRONT('StaC', DoWorksheetStackVariable()),
    FRONT('SSnW', DoWorkSheetSplitAndSummarizeData()),
    FRONT('CwSv', DoWorkSheetCreateWSSplitByVariable()),
    FRONT('CrIn', DoWorkSheetCrossInterpolateColumns()),
    FRONT('CrTW', DoWorkSheetCreateTransposedWSFromSections()),
    FRONT('CrMs', DoWorkSheetCreateMeshWSFromSections()),
    FRONT('CWbF', DoApplyFilterAndStoreResiltsInNewWS()),
    FRONT('CrFW', DoApplyFilterAndStoreResiltsInNewWS()),
    // Worksheet recoding and markers
    FRONT('RCTd', DoWorkSheetRecodeTextData()),
    FRONT('NrTc', DoWorkSheetRecodeNumericRangeToCat()),
    FRONT('CaSb', DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars()),
    FRONT('MdTm', DoWorkSheetMapFromDataToMarker()),
    FRONT('MdSS', DoWorkSheetMapFromDataToMarkerSizes()),
    FRONT('MdCo', DoWorkSheetMapFromDataToMarkerColors()),
    FRONT('MmTd', DoWorkSheetMapFromMarkerToData()),
    FRONT('VLfM', DoWorkSheetSetLineFillMarkerForSelectedColumns()),
    // Variables
    FRONT('BxNu', DoWorkSheetSetVariableTypeOfSelectedVariables(id)),
    FRONT('BxTx', DoWorkSheetSetVariableTypeOfSelectedVariables(id)),
    FRONT('BxSt', DoWorkSheetSetVariableTypeOfSelectedVariables(id)),
    FRONT('BxTi', DoWorkSheetSetVariableTypeOfSelectedVariables(id)),
    FRONT('BxDi', DoWorkSheetSetVariableTypeOfSelectedVariables(id)),
    FRONT('BxDr', DoWorkSheetSetVariableTypeOfSelectedVariables(id)),
    FRONT('BxDa', DoWorkSheetSetVariableTypeOfSelectedVariables(id)),
    FRONT('SvaF', DoWorkSheetSetVariableFormatForSelectedVariable()),
    FRONT('BxNC', DoWorkSheetSetVariableFormatForSelectedVariable()),
    FRONT('BxDC', DoWorkSheetSetVariableFormatForSelectedDateVariables()),
    FRONT('SvTf', DoWorkSheetSetVariableToFormulaForSelectedColumns()),
    FRONT('Gsvt', DoWorkSheetSetVariableXYTranslationForSelectedColumns()),
    FRONT('InPs', DoWorkSheeInitializeProjectionSystemForSelectedColumns()),
    FRONT('CpJs', DoWorkSheetChangeProjectionSystemForSelectedColumns()),
    // Variable-name stack
    FRONT('Gpvs', DoWorkSheetPushVarNameOntoStackForSelectedColumns()),
    FRONT('Grvs', DoWorkSheetDropVarNameFromStackForSelectedColumns()),
    FRONT('Grds', DoWorkSheetRollDownVariableNameStackForSelectedColumns()),
    FRONT('Grus', DoWorkSheetRollUpVariableNameStackForSelectedColumns()),
    FRONT('Gcvs', DoWorkSheetClearvariableNameStackForSelectedColumns()),
    FRONT('GrVn', DoWorkSheetRecoverOriginalVariableNameForSelectedColumns()),
    FRONT('ROVn', DoWorkSheetRemoveOriginalVariableNameForSelectedColumns()),
    // Out-of-range values of selected columns
    FRONT('mAun', ActionOnColumnsSelectedAndOutOfRange(1)),
    FRONT('sOff', ActionOnColumnsSelectedAndOutOfRange(2)),
    FRONT('MaOl', ActionOnColumnsSelectedAndOutOfRange(3)),
    FRONT('RorN', ActionOnColumnsSelectedAndOutOfRange(4)),
    FRONT('RorP', ActionOnColumnsSelectedAndOutOfRange(5)),
    // Palettes
    FRONT('vwPl', DoToggleWorksheetVariableManagerPalette(1)),
    FRONT('StPa', DoVieweToggleGStatisticsPalette(1)),
    FRONT('OsMp', DoVieweToggleObjectStatePalette(1)),
    FRONT('GSlP', DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(1)),
    // Viewer dialogs
    FRONT('Filt', DoOpenViewerFilter()),
    FRONT('Vlab', DoOpenViewerLabels()),
    FRONT('VLiM', DoOpenViewerVariableValuesToLegendDialog()),
    FRONT('VgCT', DoOpenViewerColorThemes()),
    FRONT('VgCG', DoOpenViewerChartGallery()),
    FRONT('OpAd', DoVieweOpenAxisDialog()),
    FRONT('ELpr', DoVieweEditLegendProperties(0)),
    FRONT('ELIr', DoVieweEditLegendItemProperties()),
    FRONT('eCLL', DoVieweEditContourLinesAndLabels()),
    FRONT('ECcp', DoVieweEditColorPaletteForContour()),
    FRONT('EFcp', DoVieweEditColorPalettForFill()),
    FRONT('EMcp', DoVieweEditColorPaletteForMarkers()),
    FRONT('EOcp', DoVieweEditColorPaletteForLegendKeyFill()),
    FRONT('ETLp', DoVieweEditColorPaletteForTextAndLines()),
    FRONT('SePs', DoVieweSetThePlotScale()),
    FRONT('ScBp', DoVieweScaleByPercent()),
    FRONT('SxyT', DoVieweSetXYPlaneTransparency()),
    // Viewer axes and charts
    FRONT('RdAt', DoVieweRestoreDefaultAxisTitle()),
    FRONT('RdAr', DoVieweRestoreDefaultAxisRange()),
    FRONT('RdAb', DoVieweRestoredefaultAxisBehavior()),
    FRONT('McAc', DoVieweMakeChartActive()),
    FRONT('VrTv', DoViewerRevertToLastVariableSelectionForChart()),
    FRONT('MCFs', DoViewerMakeRegressionEquationStatic()),
    FRONT('CrSS', DoViewerCreateSourceBasedSplitVariable()),
    FRONT('ReSp', DoViewerSetVariableXYTranslationForSelectedColumns()),
    FRONT('SHhL', DoViewerShowHiddenByLinkOff()),
    FRONT('SHhZ', DoViewerShowHiddenByXZoomOff()),
    FRONT('CWsD', DoViewerCreateWorksheetFromSelectedDataPoints()),
    FRONT('CWsP', DoViewerCreateWorksheetFromSelectedPolygons()),
    FRONT('RsDp', RevealTheFirstSelectedObjectInWorksheet()),
    FRONT('RsPo', RevealTheFirstSelectedPolygonInWorksheet()),
    FRONT('AsPc', DoViewerMapSelectedPolylineAsPolygonToClipboard()),
    // Viewer page layout
    FRONT('SeRu', DoVieweToggleRulerState()),
    FRONT('SetG', DoVieweToggleGridState()),
    FRONT('SnTg', DoVieweToggleSnapToGrid()),
    FRONT('AltG', DoVieweAlignToGrid()),
    FRONT('AlOb', DoVieweAlignObjects()),
    FRONT('MoBa', DoMoveViewerObjectCommand(id)),
    FRONT('MoFo', DoMoveViewerObjectCommand(id)),
    FRONT('MoTb', DoMoveViewerObjectCommand(id)),
    FRONT('MoTf', DoMoveViewerObjectCommand(id)),
    FRONT('LoOb', DoVieweLockObject()),
    FRONT('UnLO', DoVieweUnlockObject()),
    FRONT('AsCM', DoVieweConnectToChartAsChartMember()),
    FRONT('AsFR', DoVieweConnectToChartAsFilterRegion()),
    FRONT('ReAO', DoViewerReleaseAnchoredObjectsFromSelectedChart()),
    FRONT('ReFi', DoVieweRemoveFillFromGraphicObject()),
    FRONT('ReOL', DoVieweRemoveOutlineFromGraphicObject()),
    FRONT('PlGr', DoViewerImportGraphicsCommand()),
    FRONT('LFaL', DoViewerLoadViewerTemplateAttributes(nullptr)),
    FRONT('LFaS', DoViewerSaveViewerTemplateAttributesAs()),
    // Viewer objects
    FRONT('Si01', DoViewePlacedImageSize400()),
    FRONT('Si02', DoViewePlacedImageSize300()),
    FRONT('Si03', DoViewePlacedImageSize200()),
    FRONT('Si04', DoViewePlacedImageSize100()),
    FRONT('Si05', DoViewePlacedImageSize75()),
    FRONT('Si06', DoViewePlacedImageSize50()),
    FRONT('Si07', DoViewePlacedImageSize25()),
    FRONT('FlHo', DoVieweFlipHorizontally()),
    FRONT('FlVe', DoVieweFlipVertically()),
    FRONT('SmoP', DoVieweSmoothPoints()),
    FRONT('UnSm', DoVieweUnsmoothPoints()),
    FRONT('R9CW', DoVieweRotate90CW()),
    FRONT('R9cw', DoVieweRotate90CCW()),
    FRONT('RoCW', DoVieweRotate45CW()),
    FRONT('RCcw', DoVieweRotate45CCW()),
    FRONT('RoFr', DoVieweFreeRotateTextLine()),
    FRONT('TeIs', DoVieweIncreaseTextSize()),
    FRONT('TeDs', DoVieweDecreaseTextSize()),
};

#undef FRONT

// ---- commands of the application ------------------------------------------------------

// The Windows-menu commands and their codes.
struct WindowsMenuEntry {
    uint32_t id;
    int code;
};
// These commands need no case in DoApplicationCommand: its closing loop finds the row and hands
// the code to WindowsMenuCommand. A new entry therefore works, and is listed as known, by being
// added here alone.
const WindowsMenuEntry kWindowsMenuCommands[] = {
    {'zowi', 1},  {'miwi', 2},  {'bfwi', 3},  {'miWs', 4},  {'miDb', 5},  {'miVe', 6},
    {'miDm', 7},  {'miBs', 8},  {'miMs', 9},  {'miNf', 10}, {'bfWs', 11}, {'bfDb', 12},
    {'bfVe', 13}, {'bfDm', 14}, {'bfBs', 15}, {'bfMs', 16}, {'bfNf', 17},
};

// Serves only to list the known identifiers; the work is done by the switch in
// DoApplicationCommand. The two must be changed together, since a case missing here is performed
// but not reported as known.
const uint32_t kApplicationCommands[] = {
    'abou', 'pref', 'appr', 'quit', 'NsHe', 'NdBw', 'Ngvw', 'Ndma', 'NBdM', 'OsHT', 'OsHe', 'IsHe',
    'SaFi', 'SaAs', 'SaAl', 'PsUp', 'prin', 'clwi', 'ClOs', 'HaEm', 'UsHT', 'bXVe', 'ADeB', 'ApDF',
    'cPuG', 'AnWl', 'rotw', 'rotb', 'rtfw', 'rtfb', 'dhie', 'ahlp', 'dtim', 'hmen',
};

struct KnownIdentifiers {
    // Sized from the three tables while compiling, so the constructor fills it exactly, and rows
    // added to a table make it grow without further change.
    uint32_t ids[std::size(kApplicationCommands) + std::size(kWindowsMenuCommands) + std::size(kFrontCommands)];
    KnownIdentifiers()
    {
        size_t n = 0;
        for (uint32_t id : kApplicationCommands) ids[n++] = id;
        for (const WindowsMenuEntry& e : kWindowsMenuCommands) ids[n++] = e.id;
        for (const FrontCommand& c : kFrontCommands) ids[n++] = c.id;
    }
};

const KnownIdentifiers& Known()
{
    // Built on the first call and kept until the program ends, so the pointer handed out by
    // KnownCommandIdentifiers stays valid and callers must not free it.
    static const KnownIdentifiers known;
    return known;
}

// The about box: dialog 20000 in front of everything, centred on the main screen, ended
// by any item.
void ShowTheAboutBox()
{
    DialogRef dialog = GetNewDialog(20000, nullptr, reinterpret_cast<WindowRef>(-1));
    // Without the dialog resource there is nothing to show; the failure is logged and the command
    // still counts as handled.
    if (!dialog) {
        SendCharMessage("@ about 20000");
        return;
    }
    // Return and Enter act as a click on item 6.
    SetDialogDefaultItem(dialog, 6);
    WindowRef window = GetDialogWindow(dialog);
    // Placed before it is shown, so that ShowWindow brings it up already centred.
    RepositionWindow(window, nullptr, kWindowCenterOnMainScreen);
    ShowWindow(window);
    DialogItemIndex item = 0;
    // Called once and not in a loop, so the first item ModalDialog reports ends the box, whichever
    // it is. The item number is not looked at.
    ModalDialog(nullptr, &item);
    DisposeDialog(dialog);
}

// Writes the front window's control hierarchy into "Pane Dump" beside the application's
// resource file; nothing when that folder cannot be found.
void DumpTheFrontWindowsControls()
{
    WindowRef front = FrontNonFloatingWindow();
    if (!front) return;
    FCBPBRec block = {};
    // Asks about the open resource file by its reference number; index 0 selects that kind of
    // lookup. The answer holds the volume and the parent folder, which are used below to place the
    // dump.
    block.ioRefNum = CurResFile();
    block.ioFCBIndx = 0;
    if (PBGetFCBInfoSync(&block) != noErr) return;
    FSSpec dump;
    Str255 name;
    CopyCStringToPascal("Pane Dump", name);
    OSErr status = FSMakeFSSpec(block.ioFCBVRefNum, block.ioFCBParID, name, &dump);
    // A missing file is the normal case on a first dump: fnfErr still leaves a usable file
    // specification. Any other error means the place itself could not be described.
    if (status != noErr && status != fnfErr) return;
    DumpControlHierarchy(front, &dump);
}

// Used for the three kinds of source list, 0, 2 and 3, which differ here only in title and number.
void NewUserOfSources(const char* title, int kind)
{
    char text[128];
    // Copies at most 127 characters. strncpy adds no terminator when the title fills that space,
    // so the next line sets the last byte itself.
    std::strncpy(text, title, sizeof text - 1);
    text[sizeof text - 1] = 0;
    if (!TheGlobalApplicationClass->CreateSourceListForNewUser(text, kind))
        SendCharMessage("Could not create user wind cre wind, This is ok only if no wind");
}

// Nothing at all is saved without a non-floating window, not even the preferences. When there is
// such a window but no object for it, the preferences and data objects are saved and the window
// step is left out.
void SaveThePreferencesAndTheFrontWindow(bool saveAs)
{
    BaseWindow* front = FrontWindowObject();
    if (!FrontNonFloatingWindow()) return;
    TheGlobalApplicationClass->SaveAllTheUsersPreferencesAndDataObjects();
    if (!front) return;
    if (saveAs)
        front->DoWindowSaveAs();
    else
        front->DoWindowSave();
}

// Performs an application command; false when the identifier is not one of them.
bool DoApplicationCommand(uint32_t id)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // Declared ahead of the switch because a jump to a later case may not pass over an initialised
    // variable in the same scope. Cases that need the window fetch it themselves.
    BaseWindow* front = nullptr;
    switch (id) {
    case 'abou':
        // The command is reported as handled even when the box is not shown, so it is not offered
        // to anyone else.
        if (app->AreWeRunningSystemXPluss()) ShowTheAboutBox();
        return true;
    case 'pref':
    case 'appr':
        app->Preferences();
        return true;
    case 'quit':
        app->TryToCloseDownTheApplication();
        return true;
    case 'NsHe':
        CreateNewWorksheetWindow();
        return true;
    case 'NdBw':
        CreateNewDatabaseWindow(1);
        return true;
    case 'Ngvw':
        NewUserOfSources("Select Visualization & Statistics Pipeline Members", 0);
        return true;
    case 'Ndma':
        NewUserOfSources("Select Data Processng Pipeline Members", 2);
        return true;
    case 'NBdM':
        NewUserOfSources("Select Data Merger Pipeline Members", 3);
        return true;
    case 'OsHT':
        app->DoOpenDocument();
        return true;
    case 'OsHe':
        front = FrontWindowObject();
        // The front window has the first chance to open a file. The application's own dialog
        // follows when there is no window object, when the window answered 0, or when its
        // operation returns nothing.
        if (!front || AnsweredZero([front] { return front->DoWindindowOpenFile(); }, true)) app->DoOpenDocument();
        return true;
    case 'IsHe':
        front = FrontWindowObject();
        // The window imports only when it is of type 1 and its selection can hold an image; in any
        // other case, including no window, the application imports. The null test must stay first,
        // as the later tests call through the pointer.
        if (front && front->GetWindowType() == 1 && front->IsThereOneOtherObjectsSelectedWhichCanHoldAnImage())
            front->DoWindowImport();
        else
            app->DoWindowImport();
        return true;
    case 'SaFi':
    case 'SaAs':
        // Both commands share one path, and the flag alone tells them apart.
        SaveThePreferencesAndTheFrontWindow(id == 'SaAs');
        return true;
    case 'SaAl':
        // The same condition as for saving one window: without a non-floating window neither
        // preferences nor windows are saved.
        if (FrontNonFloatingWindow()) {
            app->SaveAllTheUsersPreferencesAndDataObjects();
            app->DoSaveAllSavableOpenWindows();
        }
        return true;
    case 'PsUp':
        front = FrontWindowObject();
        // An answer of 0 is logged as an error. With no window object nothing is tried and nothing
        // is logged.
        if (front && AnsweredZero([front] { return front->DoThePageSetupDialog(); }, false))
            SendCharMessage("Error in Page setup");
        return true;
    case 'prin':
        front = FrontWindowObject();
        if (front && AnsweredZero([front] { return front->PrintTheWIndow(); }, false)) SendCharMessage("Error in Print");
        return true;
    case 'clwi':
    case 'ClOs':
        // Works on the window itself and not on its object, so a window without an object is
        // passed to CloseAnyWindow as well.
        if (WindowRef window = FrontNonFloatingWindow()) app->CloseAnyWindow(window);
        return true;
    case 'HaEm':
        app->ToggleTheApplicationMessageListerPalette();
        return true;
    case 'UsHT':
        app->ToggleHelpTagState();
        return true;
    case 'bXVe':
        app->ToggleViewerPaneErrorMessagesState();
        return true;
    case 'ADeB':
    case 'ApDF':
        app->ProvideTarnoHelpinAdobeAcrobatReader();
        return true;
    case 'cPuG':
        app->CopyPDFUserGuideOutfromApplication();
        return true;
    case 'AnWl':
        app->DoWebLog();
        return true;
    case 'rotw':
        app->RotateMainDocumentWindowsForward();
        return true;
    case 'rotb':
        app->RotateMainDocumentWindowsBackward();
        return true;
    case 'rtfw':
        app->RotatePalletteWindowsForward();
        return true;
    case 'rtfb':
        app->RotatePalletteWindowsBackward();
        return true;
    case 'dhie':
        DumpTheFrontWindowsControls();
        return true;
    // Recognised but without any action here. Answering true keeps them from going on to the front
    // window or back to the system.
    case 'ahlp':
    case 'dtim':
    case 'hmen':
        return true;
    default:
        break;
    }
    // Reached only by identifiers the switch does not know, so a case in the switch takes
    // precedence over a table row with the same code.
    for (const WindowsMenuEntry& e : kWindowsMenuCommands) {
        if (e.id == id) {
            app->WindowsMenuCommand(e.code);
            return true;
        }
    }
    // False does not yet mean unknown: DoHandleKBCommandNew goes on to the front window's table.
    return false;
}

// The order must match the items of the Size menu, because an item is turned into a size by its
// position alone.
const int kSizeMenuSizes[] = {6, 9, 10, 12, 14, 16, 18, 20, 24, 36, 48, 64, 72};

} // namespace

// The count pointer may be null. Identifiers come in table order: application, Windows menu, front
// window.
const uint32_t* KnownCommandIdentifiers(size_t* count)
{
    if (count) *count = std::size(Known().ids);
    return Known().ids;
}

int FontSizeOfSizeMenuItem(int item)
{
    // Menu items count from 1 and the array from 0: item 1 gives 6, item 4 gives 12, item 13 gives
    // 72. Item 0 or 14 gives -1, which callers must be ready for.
    if (item < 1 || item > static_cast<int>(std::size(kSizeMenuSizes))) return -1;
    return kSizeMenuSizes[item - 1];
}

Boolean DoHandleKBCommandNew(unsigned long id)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // The application's commands call through this object without testing it, so nothing may be
    // dispatched before it exists.
    if (!app) return false;
    // An unsigned long can be wider than the 32-bit codes in the tables, so it is narrowed once
    // before any comparison.
    const uint32_t command = static_cast<uint32_t>(id);
    // The order is the application's commands, then the front window's table, then the window's
    // own handler. The first that knows the command ends the search.
    if (DoApplicationCommand(command)) return true;
    for (const FrontCommand& c : kFrontCommands) {
        if (c.id == command) {
            // With no window object the action is skipped but the answer is still true, which
            // keeps a known command from travelling further.
            if (BaseWindow* front = FrontWindowObject()) c.act(front, command);
            return true;
        }
    }
    BaseWindow* front = FrontWindowObject();
    if (!front) return false;
    // The two -1 values stand in place of a menu and an item, as only the identifier is known
    // here. What the window answers decides whether the command counts as handled.
    return front->HandleMenuSelection(-1, -1, command) ? true : false;
}

OSStatus CommandProcess(EventHandlerCallRef, EventRef event, void*)
{
    HICommand command;
    // An event that carries no command cannot be dispatched, so it is passed on as not handled.
    if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) !=
        noErr)
        return eventNotHandledErr;
    // The dispatcher has already offered an unknown command to the front window; offering
    // it again here would perform the window's action twice.
    return DoHandleKBCommandNew(command.commandID) ? noErr : eventNotHandledErr;
}

void HandleMenuCommand(long menuResult, EventRecord* event)
{
    // Cleared at the start of every menu choice, before any command can run, so a setting left by
    // an earlier choice does not carry over.
    WeArePlanningToOpenAViewerAsTemplate = 0;
    // The menu is in the upper 16 bits and the item in the lower: 0x00910004 is menu 145, item 4.
    // The cast to 32 unsigned bits drops the wider bits of a long before the shift.
    const MenuID menuID = static_cast<MenuID>(static_cast<uint32_t>(menuResult) >> 16);
    const MenuItemIndex item = static_cast<MenuItemIndex>(menuResult & 0xFFFF);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    MenuRef menu = GetMenuHandle(menuID);
    MenuCommand id = 0;
    // Items with an identifier are dispatched by it and never reach the switch below. Items
    // without one, such as fonts or window names, are told apart by menu number and position.
    if (menu && GetMenuItemCommandID(menu, item, &id) == noErr && id != 0) {
        if (!DoHandleKBCommandNew(id) && app) {
            if (BaseWindow* front = FrontWindowObject()) front->HandleMenuSelection(menuID, item, id);
        }
        // Clears the highlighted menu title. Each way out of this method does this, and a new
        // early return must do so too, or the title stays highlighted.
        HiliteMenu(0);
        return;
    }
    // The cases below use the application object without testing it again.
    if (!app) {
        HiliteMenu(0);
        return;
    }
    if (app->AreWeRunningSystemXPluss() && menu) {
        MenuRef prefMenu = nullptr;
        MenuItemIndex prefItem = 0;
        if (GetIndMenuItemWithCommandID(nullptr, 'pref', 1, &prefMenu, &prefItem) == noErr && prefMenu == menu &&
            prefItem == item)
            app->Preferences();
    }
    // May be null. Each case that acts on the window tests it, while the window list and the file
    // menu work without one.
    BaseWindow* front = FrontWindowObject();
    switch (menuID) {
    case 128: {
        Str255 text;
        if (menu) GetMenuItemText(menu, item, text);
        break;
    }
    case 131: {
        // Turns the menu position into an index from 0 among the listed windows: if the first is
        // at item 8, item 10 gives 2. Items above the list give a negative index and are ignored.
        int index = item - app->PosOfFirstFileInWindowsMenu();
        if (index >= 0) app->MoveRegisteredWindowToFront(index);
        break;
    }
    case 144:
        if (front && menu) {
            Str255 name;
            GetMenuItemText(menu, item, name);
            int16_t fontNumber = 0;
            // Looks up the font number by the item's text, so the items of this menu must be
            // spelled as the font names are. The number stays 0 when no such font is found.
            GetFNum(name, &fontNumber);
            app->SetGlobalFontMenuFont(item);
            front->DoFont(fontNumber);
            // The mask covers the option and control bits together, so either key is enough.
            // Without an event neither counts as held.
            const bool optionOrControl = event && (event->modifiers & 0x1800) != 0;
            // This call passes the item's position with the key flag, where the one above passes
            // the font number.
            front->DoFont(static_cast<unsigned short>(item), optionOrControl ? 1 : 0);
        }
        break;
    case 145:
        if (front) {
            app->SetGlobalFontMenuSize(item);
            // The size comes from the item's position, not its text, and an item past the table
            // passes -1 to the window.
            front->DoFontSize(FontSizeOfSizeMenuItem(item));
        }
        break;
    case 146:
        if (front) {
            int extra = 0;
            // The application works out the resulting style and updates the menu; the window
            // receives that style together with the extra value filled in by the same call.
            BXFontStyle style = app->GetNewSelectedFontStyleAndUpdateMenu(item, &extra);
            front->DoFontStyle(style, extra);
        }
        break;
    case 147:
        if (front) front->DoFontJust(item);
        break;
    case 148:
        if (front) front->DoFontLeading(item);
        break;
    case 191: {
        FSSpec file;
        FInfo info;
        // The order matters: the first call fills in the file that the second one reads. If either
        // fails, nothing is opened and nothing is logged; only a failed opening leaves a message.
        if (app->InterpretMenuSelectionAllTypes(item, &file) == 0 && FSpGetFInfo(&file, &info) == noErr) {
            OSErr result = DoOpenBXFile(&file, &info);
            if (result != noErr) SendCharMessage("@ recent open", static_cast<long>(result));
        }
        break;
    }
    default:
        break;
    }
    HiliteMenu(0);
}
