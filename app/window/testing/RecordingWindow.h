/*
 * Stands in for a real window wherever code drives its target through BaseWindow's virtual
 * methods. An overridden operation appends one text entry to a log in place of doing the work, and
 * queries return plain fields that a test sets beforehand. There are two logs, one for commands,
 * dialog and saving calls and one for the palette's reports, so the order between entries of
 * different logs is not kept. InjectFrontWindow ties such an object to a headless platform window
 * and makes that window the front one. FrontTestWindow holds the object and its window together
 * and releases both, while Joined turns a log into one string that a test can compare.
 */
#pragma once
// A window that records every operation the dispatchers call on it, by name and with its
// argument, and answers as the test sets it up. Built without a platform window; a test
// gives it one through InjectFrontWindow. As the parent of a dialog it records the item
// hits and the close-down, deleting the dialog it was given (ownedDialog) at close-down;
// the save operations are recorded too.
#include "app/window/BaseWindow.h"
#include "platform/windows/Windows.h"

#include <initializer_list>
#include <string>
#include <vector>

// Three overrides still reach BaseWindow: ChangeAllRootNames on each call, OKToCloseTheWindow and
// ProvideTheDataBrowserSelectionFlag while their answer field is negative. The other overrides
// replace the base behaviour completely, so nothing of the real operation happens.
class RecordingWindow : public BaseWindow {
public:
    // The default 2 is kWindowTypeWorksheet, so a test of viewer or database behaviour passes 1 or
    // 3 instead.
    explicit RecordingWindow(int type = 2) { SetWindowType(type); }
    ~RecordingWindow() override
    {
        // The flag lies outside the object, so a test can still read it when the window itself is
        // gone.
        if (destroyed) *destroyed = true;
    }

    // Not owned, and null when nobody asks. The bool it points to must live at least as long as
    // the window, because the destructor writes through it.
    bool* destroyed = nullptr;   // set when the object is deleted

    // Entries are appended in call order and nothing here clears them. A test that looks at one
    // step alone clears the vector before that step.
    std::vector<std::string> calls;
    // Returned by HandleMenuSelection whatever the menu, item or id, so a test that needs
    // different answers changes it between calls.
    int menuSelectionAnswer = 0;
    int imageHolderSelected = 0;
    // Shared by DoThePageSetupDialog and PrintTheWIndow. To let the page setup succeed and the
    // printing fail, a test must change it between the two calls.
    int printAnswer = 1;   // what page setup and print answer

    // An entry without an argument is the bare name, with no empty parentheses, so a test expects
    // "DoCutCommand" and not "DoCutCommand()".
    void Record(const char* name) { calls.push_back(name); }
    // The argument is written in decimal directly after the name: Record("DoFontSize", 12) gives
    // "DoFontSize(12)". Shorter integer types widen to long without losing their value or sign.
    void Record(const char* name, long argument) { calls.push_back(std::string(name) + "(" + std::to_string(argument) + ")"); }

    // Written out here because Record takes one argument at most. Menu 129, item 3 and id 0 give
    // "HandleMenuSelection(129,3,0)".
    int HandleMenuSelection(short menu, short item, unsigned long id) override
    {
        calls.push_back("HandleMenuSelection(" + std::to_string(menu) + "," + std::to_string(item) + "," +
                        std::to_string(id) + ")");
        return menuSelectionAnswer;
    }
    // Leaves no entry in the log, so a dispatcher may ask it any number of times without
    // disturbing the expected sequence of calls.
    int IsThereOneOtherObjectsSelectedWhichCanHoldAnImage() override { return imageHolderSelected; }
    // Both DoFont overloads log under the same name and differ by their argument count: this one
    // gives "DoFont(4)", the one below "DoFont(4,1)". The text therefore shows which overload the
    // caller reached.
    void DoFont(short font) override { Record("DoFont", font); }
    void DoFont(unsigned short item, unsigned char optionOrControl) override
    {
        // to_string promotes the unsigned char to int, so the modifier appears as a number and not
        // as a character.
        calls.push_back("DoFont(" + std::to_string(item) + "," + std::to_string(optionOrControl) + ")");
    }
    void DoFontStyle(BXFontStyle style, int extra) override
    {
        // The style is logged as its numeric enum value, so renumbering BXFontStyle changes the
        // text that tests have to expect.
        calls.push_back("DoFontStyle(" + std::to_string(static_cast<int>(style)) + "," + std::to_string(extra) + ")");
    }
    // Only the fact of the update is kept. The event is neither stored nor changed, so a test
    // cannot learn from the log which event caused it.
    void Update(EventRecord&) override { Record("Update"); }
    // The answer is fixed at 1 and has no field to change it. A test that needs another answer
    // must derive its own window and override this.
    int ActionOnColumnsSelectedAndOutOfRange(int a0) override { Record("ActionOnColumnsSelectedAndOutOfRange", static_cast<long>(a0)); return 1; }
    // The logged text repeats the method's spelling letter for letter, odd spellings included.
    // Tests compare that text, and the compiler does not check it against the method name, so a
    // rename has to change the string and the tests as well.
    void DoApplyFilterAndStoreResiltsInNewWS() override { Record("DoApplyFilterAndStoreResiltsInNewWS"); }
    void DoClearCommand() override { Record("DoClearCommand"); }
    void DoCopyCommand() override { Record("DoCopyCommand"); }
    void DoCopyZavuDirerPCommand() override { Record("DoCopyZavuDirerPCommand"); }
    void DoCutCommand() override { Record("DoCutCommand"); }
    // The log keeps signed values, so the unsigned argument is cast. One beyond the range of long
    // would appear as a negative number.
    void DoMoveViewerObjectCommand(unsigned long a0) override { Record("DoMoveViewerObjectCommand", static_cast<long>(a0)); }
    void DoOpenViewerChartGallery() override { Record("DoOpenViewerChartGallery"); }
    void DoOpenViewerColorThemes() override { Record("DoOpenViewerColorThemes"); }
    void DoOpenViewerFilter() override { Record("DoOpenViewerFilter"); }
    void DoOpenViewerLabels() override { Record("DoOpenViewerLabels"); }
    void DoOpenViewerVariableValuesToLegendDialog() override { Record("DoOpenViewerVariableValuesToLegendDialog"); }
    void DoPasteCommand() override { Record("DoPasteCommand"); }
    void DoSelectAllCommand() override { Record("DoSelectAllCommand"); }
    // The argument is logged as it arrives, so a test can tell
    // DoToggleWorksheetVariableManagerPalette(0) from the same call with 1. No palette state is
    // kept here.
    void DoToggleWorksheetVariableManagerPalette(int a0) override { Record("DoToggleWorksheetVariableManagerPalette", static_cast<long>(a0)); }
    void DoUndoCommand() override { Record("DoUndoCommand"); }
    void DoVieweAlignObjects() override { Record("DoVieweAlignObjects"); }
    void DoVieweAlignToGrid() override { Record("DoVieweAlignToGrid"); }
    void DoVieweConnectToChartAsChartMember() override { Record("DoVieweConnectToChartAsChartMember"); }
    void DoVieweConnectToChartAsFilterRegion() override { Record("DoVieweConnectToChartAsFilterRegion"); }
    void DoVieweDecreaseTextSize() override { Record("DoVieweDecreaseTextSize"); }
    void DoVieweEditColorPalettForFill() override { Record("DoVieweEditColorPalettForFill"); }
    void DoVieweEditColorPaletteForContour() override { Record("DoVieweEditColorPaletteForContour"); }
    void DoVieweEditColorPaletteForLegendKeyFill() override { Record("DoVieweEditColorPaletteForLegendKeyFill"); }
    void DoVieweEditColorPaletteForMarkers() override { Record("DoVieweEditColorPaletteForMarkers"); }
    void DoVieweEditColorPaletteForTextAndLines() override { Record("DoVieweEditColorPaletteForTextAndLines"); }
    void DoVieweEditContourLinesAndLabels() override { Record("DoVieweEditContourLinesAndLabels"); }
    void DoVieweEditLegendItemProperties() override { Record("DoVieweEditLegendItemProperties"); }
    void DoVieweEditLegendProperties(int a0) override { Record("DoVieweEditLegendProperties", static_cast<long>(a0)); }
    void DoVieweFlipHorizontally() override { Record("DoVieweFlipHorizontally"); }
    void DoVieweFlipVertically() override { Record("DoVieweFlipVertically"); }
    void DoVieweFreeRotateTextLine() override { Record("DoVieweFreeRotateTextLine"); }
    void DoVieweIncreaseTextSize() override { Record("DoVieweIncreaseTextSize"); }
    void DoVieweLockObject() override { Record("DoVieweLockObject"); }
    void DoVieweMakeChartActive() override { Record("DoVieweMakeChartActive"); }
    void DoVieweOpenAxisDialog() override { Record("DoVieweOpenAxisDialog"); }
    // The percentage is part of the method name, not an argument. A menu item wired to the wrong
    // size therefore shows as a different name in the log.
    void DoViewePlacedImageSize100() override { Record("DoViewePlacedImageSize100"); }
    void DoViewePlacedImageSize200() override { Record("DoViewePlacedImageSize200"); }
    void DoViewePlacedImageSize25() override { Record("DoViewePlacedImageSize25"); }
    void DoViewePlacedImageSize300() override { Record("DoViewePlacedImageSize300"); }
    void DoViewePlacedImageSize400() override { Record("DoViewePlacedImageSize400"); }
    void DoViewePlacedImageSize50() override { Record("DoViewePlacedImageSize50"); }
    void DoViewePlacedImageSize75() override { Record("DoViewePlacedImageSize75"); }
    void DoVieweRemoveFillFromGraphicObject() override { Record("DoVieweRemoveFillFromGraphicObject"); }
    void DoVieweRemoveOutlineFromGraphicObject() override { Record("DoVieweRemoveOutlineFromGraphicObject"); }
    void DoVieweRestoreDefaultAxisRange() override { Record("DoVieweRestoreDefaultAxisRange"); }
    void DoVieweRestoreDefaultAxisTitle() override { Record("DoVieweRestoreDefaultAxisTitle"); }
    void DoVieweRestoredefaultAxisBehavior() override { Record("DoVieweRestoredefaultAxisBehavior"); }
    void DoVieweRotate45CCW() override { Record("DoVieweRotate45CCW"); }
    void DoVieweRotate45CW() override { Record("DoVieweRotate45CW"); }
    void DoVieweRotate90CCW() override { Record("DoVieweRotate90CCW"); }
    void DoVieweRotate90CW() override { Record("DoVieweRotate90CW"); }
    void DoVieweScaleByPercent() override { Record("DoVieweScaleByPercent"); }
    void DoVieweSetThePlotScale() override { Record("DoVieweSetThePlotScale"); }
    void DoVieweSetXYPlaneTransparency() override { Record("DoVieweSetXYPlaneTransparency"); }
    void DoVieweSmoothPoints() override { Record("DoVieweSmoothPoints"); }
    void DoVieweToggleGStatisticsPalette(int a0) override { Record("DoVieweToggleGStatisticsPalette", static_cast<long>(a0)); }
    void DoVieweToggleGridState() override { Record("DoVieweToggleGridState"); }
    void DoVieweToggleObjectStatePalette(int a0) override { Record("DoVieweToggleObjectStatePalette", static_cast<long>(a0)); }
    void DoVieweToggleRulerState() override { Record("DoVieweToggleRulerState"); }
    void DoVieweToggleSnapToGrid() override { Record("DoVieweToggleSnapToGrid"); }
    void DoVieweUnlockObject() override { Record("DoVieweUnlockObject"); }
    void DoVieweUnsmoothPoints() override { Record("DoVieweUnsmoothPoints"); }
    void DoViewerCreateSourceBasedSplitVariable() override { Record("DoViewerCreateSourceBasedSplitVariable"); }
    void DoViewerCreateWorksheetFromSelectedDataPoints() override { Record("DoViewerCreateWorksheetFromSelectedDataPoints"); }
    void DoViewerCreateWorksheetFromSelectedPolygons() override { Record("DoViewerCreateWorksheetFromSelectedPolygons"); }
    void DoViewerImportGraphicsCommand() override { Record("DoViewerImportGraphicsCommand"); }
    // Logs 1 for a file and 0 for null, not the file itself. The file's record may be gone by the
    // time the log is read, and a test that cares which file was passed must check it in another
    // way.
    void DoViewerLoadViewerTemplateAttributes(FSSpec* a0) override { Record("DoViewerLoadViewerTemplateAttributes", a0 ? 1 : 0); }
    void DoViewerMakeRegressionEquationStatic() override { Record("DoViewerMakeRegressionEquationStatic"); }
    void DoViewerMapSelectedPolylineAsPolygonToClipboard() override { Record("DoViewerMapSelectedPolylineAsPolygonToClipboard"); }
    void DoViewerReleaseAnchoredObjectsFromSelectedChart() override { Record("DoViewerReleaseAnchoredObjectsFromSelectedChart"); }
    void DoViewerRevertToLastVariableSelectionForChart() override { Record("DoViewerRevertToLastVariableSelectionForChart"); }
    void DoViewerSaveViewerTemplateAttributesAs() override { Record("DoViewerSaveViewerTemplateAttributesAs"); }
    void DoViewerSetVariableXYTranslationForSelectedColumns() override { Record("DoViewerSetVariableXYTranslationForSelectedColumns"); }
    void DoViewerShowHiddenByLinkOff() override { Record("DoViewerShowHiddenByLinkOff"); }
    void DoViewerShowHiddenByXZoomOff() override { Record("DoViewerShowHiddenByXZoomOff"); }
    void DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(int a0) override { Record("DoViewerSynchVisibilityOfGraphicSublayerPalWithControl", static_cast<long>(a0)); }
    void DoWindowExport() override { Record("DoWindowExport"); }
    void DoWindowExportAllPagesAsPDF() override { Record("DoWindowExportAllPagesAsPDF"); }
    void DoWorkSheeInitializeProjectionSystemForSelectedColumns() override { Record("DoWorkSheeInitializeProjectionSystemForSelectedColumns"); }
    void DoWorkSheetAppendColumn() override { Record("DoWorkSheetAppendColumn"); }
    void DoWorkSheetAppendGridToWorksHeet() override { Record("DoWorkSheetAppendGridToWorksHeet"); }
    void DoWorkSheetAppendRow() override { Record("DoWorkSheetAppendRow"); }
    void DoWorkSheetChangeProjectionSystemForSelectedColumns() override { Record("DoWorkSheetChangeProjectionSystemForSelectedColumns"); }
    void DoWorkSheetClearvariableNameStackForSelectedColumns() override { Record("DoWorkSheetClearvariableNameStackForSelectedColumns"); }
    void DoWorkSheetCreateMeshWSFromSections() override { Record("DoWorkSheetCreateMeshWSFromSections"); }
    void DoWorkSheetCreateTransposedWSFromSections() override { Record("DoWorkSheetCreateTransposedWSFromSections"); }
    void DoWorkSheetCreateWSSplitByVariable() override { Record("DoWorkSheetCreateWSSplitByVariable"); }
    void DoWorkSheetCrossInterpolateColumns() override { Record("DoWorkSheetCrossInterpolateColumns"); }
    void DoWorkSheetDeleteColumn() override { Record("DoWorkSheetDeleteColumn"); }
    void DoWorkSheetDeleteRow() override { Record("DoWorkSheetDeleteRow"); }
    void DoWorkSheetDropVarNameFromStackForSelectedColumns() override { Record("DoWorkSheetDropVarNameFromStackForSelectedColumns"); }
    void DoWorkSheetFindAndReplace() override { Record("DoWorkSheetFindAndReplace"); }
    void DoWorkSheetGotoCell() override { Record("DoWorkSheetGotoCell"); }
    void DoWorkSheetInsertColumn() override { Record("DoWorkSheetInsertColumn"); }
    void DoWorkSheetInsertRow() override { Record("DoWorkSheetInsertRow"); }
    void DoWorkSheetMapFromDataToMarker() override { Record("DoWorkSheetMapFromDataToMarker"); }
    void DoWorkSheetMapFromDataToMarkerColors() override { Record("DoWorkSheetMapFromDataToMarkerColors"); }
    void DoWorkSheetMapFromDataToMarkerSizes() override { Record("DoWorkSheetMapFromDataToMarkerSizes"); }
    void DoWorkSheetMapFromMarkerToData() override { Record("DoWorkSheetMapFromMarkerToData"); }
    void DoWorkSheetMergeColumns() override { Record("DoWorkSheetMergeColumns"); }
    void DoWorkSheetModifyColumnNames() override { Record("DoWorkSheetModifyColumnNames"); }
    void DoWorkSheetPreferences() override { Record("DoWorkSheetPreferences"); }
    void DoWorkSheetPushVarNameOntoStackForSelectedColumns() override { Record("DoWorkSheetPushVarNameOntoStackForSelectedColumns"); }
    void DoWorkSheetRecalculateWorksheet() override { Record("DoWorkSheetRecalculateWorksheet"); }
    void DoWorkSheetRecodeNumericRangeToCat() override { Record("DoWorkSheetRecodeNumericRangeToCat"); }
    void DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars() override { Record("DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars"); }
    void DoWorkSheetRecodeTextData() override { Record("DoWorkSheetRecodeTextData"); }
    void DoWorkSheetRecoverOriginalVariableNameForSelectedColumns() override { Record("DoWorkSheetRecoverOriginalVariableNameForSelectedColumns"); }
    void DoWorkSheetRemoveOriginalVariableNameForSelectedColumns() override { Record("DoWorkSheetRemoveOriginalVariableNameForSelectedColumns"); }
    void DoWorkSheetReorderColumns() override { Record("DoWorkSheetReorderColumns"); }
    void DoWorkSheetReorderRows() override { Record("DoWorkSheetReorderRows"); }
    void DoWorkSheetRollDownVariableNameStackForSelectedColumns() override { Record("DoWorkSheetRollDownVariableNameStackForSelectedColumns"); }
    void DoWorkSheetRollUpVariableNameStackForSelectedColumns() override { Record("DoWorkSheetRollUpVariableNameStackForSelectedColumns"); }
    void DoWorkSheetSelectColumnByNameColumn() override { Record("DoWorkSheetSelectColumnByNameColumn"); }
    void DoWorkSheetSetLineFillMarkerForSelectedColumns() override { Record("DoWorkSheetSetLineFillMarkerForSelectedColumns"); }
    void DoWorkSheetSetVariableFormatForSelectedDateVariables() override { Record("DoWorkSheetSetVariableFormatForSelectedDateVariables"); }
    void DoWorkSheetSetVariableFormatForSelectedVariable() override { Record("DoWorkSheetSetVariableFormatForSelectedVariable"); }
    void DoWorkSheetSetVariableToFormulaForSelectedColumns() override { Record("DoWorkSheetSetVariableToFormulaForSelectedColumns"); }
    // The type code goes into the log as a plain number, so a test sees exactly which code the
    // dispatcher chose for the menu item.
    void DoWorkSheetSetVariableTypeOfSelectedVariables(unsigned long a0) override { Record("DoWorkSheetSetVariableTypeOfSelectedVariables", static_cast<long>(a0)); }
    void DoWorkSheetSetVariableXYTranslationForSelectedColumns() override { Record("DoWorkSheetSetVariableXYTranslationForSelectedColumns"); }
    void DoWorkSheetSortUseKey() override { Record("DoWorkSheetSortUseKey"); }
    void DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable() override { Record("DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable"); }
    void DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable() override { Record("DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable"); }
    void DoWorkSheetSplitAndSummarizeData() override { Record("DoWorkSheetSplitAndSummarizeData"); }
    void DoWorksheetStackVariable() override { Record("DoWorksheetStackVariable"); }
    void RevealTheFirstSelectedObjectInWorksheet() override { Record("RevealTheFirstSelectedObjectInWorksheet"); }
    void RevealTheFirstSelectedPolygonInWorksheet() override { Record("RevealTheFirstSelectedPolygonInWorksheet"); }
    // Logging the command is all that happens: neither WriteNewFile nor WriteExistingFile follows
    // from here. Tests of the writing step call code that reaches those two methods directly.
    void DoWindowSave() override { Record("DoWindowSave"); }
    void DoWindowSaveAs() override { Record("DoWindowSaveAs"); }
    int DoThePageSetupDialog() override
    {
        // The entry is made before the answer is returned, so a call that answers failure is still
        // seen in the log.
        Record("DoThePageSetupDialog");
        return printAnswer;
    }
    int PrintTheWIndow() override
    {
        Record("PrintTheWIndow");
        return printAnswer;
    }
    void DoWindindowOpenFile() override { Record("DoWindindowOpenFile"); }
    void DoWindowImport() override { Record("DoWindowImport"); }
    void ZoomWindow() override { Record("ZoomWindow"); }
    void ZoomWindowExtras() override { Record("ZoomWindowExtras"); }
    // As with the template attributes, only the presence of a file is logged:
    // "LoadViewerAttributes(1)" for a file, "LoadViewerAttributes(0)" for null.
    void LoadViewerAttributes(FSSpec* file) override { Record("LoadViewerAttributes", file ? 1 : 0); }
    void DoFontSize(int a0) override { Record("DoFontSize", static_cast<long>(a0)); }
    void DoFontJust(int a0) override { Record("DoFontJust", static_cast<long>(a0)); }
    void DoFontLeading(int a0) override { Record("DoFontLeading", static_cast<long>(a0)); }
    void FlushPortBuffer() override { Record("FlushPortBuffer"); }

    // ---- a dialog's parent
    BaseWindow* ownedDialog = nullptr;   // deleted by CloseDownYourMovableModalDialog
    // The item number is logged and the dialog stays open. A test that wants it closed on a hit
    // must bring about the close-down itself.
    void MovableModalDialogWasHit(short item) override { Record("MovableModalDialogWasHit", item); }
    void CloseDownYourMovableModalDialog() override
    {
        // Logged before the delete, so anything the dialog's destructor calls on this window comes
        // after this entry.
        Record("CloseDownYourMovableModalDialog");
        // The dialog must come from new and have no other owner. When the dialog itself makes this
        // call, it no longer exists on return and must not touch its own members. A null pointer
        // is harmless to delete.
        delete ownedDialog;
        // Cleared so that a second close-down is logged but deletes nothing twice. The window's
        // destructor does not delete the dialog, so one that is never closed down stays the test's
        // to delete.
        ownedDialog = nullptr;
    }
    void DelayedRedrawMessage() override { Record("DelayedRedrawMessage"); }

    // ---- saving
    int okToClose = -1;   // -1: the base window's rule
    int OKToCloseTheWindow() override
    {
        Record("OKToCloseTheWindow");
        // Any negative value hands the question to the base class. Zero and above are returned
        // unchanged, so a test can play each possible answer without a save question appearing.
        return okToClose < 0 ? BaseWindow::OKToCloseTheWindow() : okToClose;
    }
    int WriteNewFile(FSSpec*) override
    {
        Record("WriteNewFile");
        // Reports success although no file is created, so code that goes on after a save can run
        // without touching the disk. A test must not expect the file to exist afterwards.
        return noErr;
    }
    int WriteExistingFile(FSSpec*) override
    {
        Record("WriteExistingFile");
        return noErr;
    }
    void ChangeAllRootNames(StringPtr name, FSSpec* file) override
    {
        // The entry comes first, so calls that the base version makes on this window follow it.
        // The new name is not logged, only whether a file came with it.
        Record("ChangeAllRootNames", file ? 1 : 0);
        BaseWindow::ChangeAllRootNames(name, file);
    }

    // ---- the variable palette's reports to its viewer (recorded) and the viewer's answers
    // to the palette's browser questions (set by the test)
    struct PaletteSettings {
        // A copy of one settings report. The arrays are held by value because the caller's
        // pointers need not stay valid after the call.
        int kind;
        int header[5];
        double values[5];
        char decimals[5];
        int checks[5];
        int popUps[5];
        long object;
    };
    // Kept apart from calls, so palette reports do not appear among the commands a test compares.
    // These entries use short names such as "Selection" and "Settings", not the method names.
    std::vector<std::string> paletteCalls;   // the reports, by name and with their arguments
    std::vector<PaletteSettings> paletteSettings;
    // Indexed by box number, 0 to 7. The limit 8 is repeated in the two methods that read these
    // arrays, so all of them must change together.
    int polygonBrowsers[8] = {};          // DoesThisBoxRepresentPolygonsorPolyLines
    int polygonsRemoved[8] = {};          // ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser
    long paletteSelectionFlags = -1;      // -1: the viewer's default flags
    // Not owned. GetVirtualDataBase returns it as it stands, null until a test sets it, and
    // whoever set it also disposes of it.
    BXVirtualDataBase* dataView = nullptr;

    static std::string Args(std::initializer_list<long> values)
    {
        std::string text;
        // A comma is added only once the text has content, so {3, 0, 7} gives "3,0,7", a single
        // value has no comma and an empty list gives an empty string.
        for (long v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    }
    void ANewVariableSelectionHasOccured(long x, long y, long z, long z2, long browser) override
    {
        // The five numbers stand in parameter order with the browser last: "Selection(1,2,0,0,3)"
        // is x 1, y 2, z 0, z2 0 and browser 3.
        paletteCalls.push_back("Selection(" + Args({x, y, z, z2, browser}) + ")");
    }
    void HereIsFistSelectedInVariableBoxes(long x, long y, long z, long z2) override
    {
        paletteCalls.push_back("FirstSelected(" + Args({x, y, z, z2}) + ")");
    }
    void NewSettingsHasOccured(int kind, int* header, double* values, char* decimals, int* checks, int* popUps,
                               long object) override
    {
        // The braces fill the members by position, so reordering the fields of PaletteSettings
        // means reordering this line too. The five arrays start as zeros.
        PaletteSettings s = {kind, {}, {}, {}, {}, {}, object};
        for (int i = 0; i < 5; ++i) {
            // Each array may be null and is then stored as zeros, which a test cannot tell from
            // five real zeros. An array that is passed must hold at least five elements, since
            // five are read without a length check.
            s.header[i] = header ? header[i] : 0;
            s.values[i] = values ? values[i] : 0;
            s.decimals[i] = decimals ? decimals[i] : 0;
            s.checks[i] = checks ? checks[i] : 0;
            s.popUps[i] = popUps ? popUps[i] : 0;
        }
        // Both logs grow by one here, so the nth "Settings(...)" entry in paletteCalls belongs to
        // the nth element of paletteSettings, where the full values are.
        paletteSettings.push_back(s);
        paletteCalls.push_back("Settings(" + std::to_string(kind) + ")");
    }
    void ReportToViewerActionButtonClicked(int row, int button) override
    {
        paletteCalls.push_back("Button(" + Args({row, button}) + ")");
    }
    void ImmediateActionSliderValueChanged(int slider, double value) override
    {
        // to_string writes a double with six decimals, so slider 2 at 0.5 is logged as
        // "Slider(2,0.500000)". Changes smaller than that do not show.
        paletteCalls.push_back("Slider(" + std::to_string(slider) + "," + std::to_string(value) + ")");
    }
    // The range check keeps a box number outside 0 to 7 from reading past the array; such a box
    // gets 0.
    int DoesThisBoxRepresentPolygonsorPolyLines(int box) override { return box >= 0 && box < 8 ? polygonBrowsers[box] : 0; }
    int ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(int box) override
    {
        return box >= 0 && box < 8 ? polygonsRemoved[box] : 0;
    }
    void ProvideTheDataBrowserSelectionFlag(int box, unsigned long* flag) override
    {
        // The field is a signed long so that a negative value can mean the base rule, which leaves
        // 0 usable as a real answer with no flag set. A set value is written only when the caller
        // gave a place for it.
        if (paletteSelectionFlags < 0) BaseWindow::ProvideTheDataBrowserSelectionFlag(box, flag);
        else if (flag) *flag = static_cast<unsigned long>(paletteSelectionFlags);
    }
    BXVirtualDataBase* GetVirtualDataBase() override { return dataView; }

    // ---- a colour profile: with colourProfileAnswer 1 every colour becomes profileColour
    int colourProfileAnswer = 0;
    // The three components differ from each other, so a mix-up of red, green and blue shows up in
    // a comparison.
    RGBColor profileColour = {0x1111, 0x2222, 0x3333};
    int FillInLineColorsIfUserHasOverwriddenWithColorProfile(RGBColor* colours, long count) override
    {
        // Logged before the answer is decided, so a test sees that the profile was consulted, and
        // for how many colours, even when it answers 0.
        Record("FillInLineColorsIfUserHasOverwriddenWithColorProfile", count);
        // On 0 the caller's colours are left exactly as they were.
        if (!colourProfileAnswer || !colours) return 0;
        // The array must hold count elements. A count of 0 changes nothing but still answers 1.
        for (long k = 0; k < count; ++k) colours[k] = profileColour;
        return 1;
    }
};

// Makes a headless platform window marked as the object's and brings it to the front, as
// the object's own construction does for a real window. Dispose of it with DisposeWindow.
inline WindowRef InjectFrontWindow(BaseWindow* object)
{
    // Rect lists top, left, bottom and right, so the window is 300 high and 400 wide.
    Rect bounds = {100, 100, 400, 500};
    WindowRef window = nullptr;
    if (CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &window) != noErr) return nullptr;
    // The kind and the object pointer are set before the window is shown and selected, so code
    // that runs during those calls can already find the object. The window only refers to the
    // object and does not own it.
    SetWindowKind(window, kBaseWindowKind);
    SetWRefCon(window, reinterpret_cast<SRefCon>(object));
    ShowWindow(window);
    SelectWindow(window);
    return window;
}

// A test's window object of class Window kept in front: Put replaces any earlier one (type
// 0 puts none when typeZeroIsNoWindow), Close takes it away.
template <class Window, bool typeZeroIsNoWindow>
struct FrontTestWindow {
    // The struct has no destructor, so its user calls Close when done. A copy would hold the same
    // two pointers, and closing both copies would delete the object twice.
    Window* object = nullptr;
    WindowRef window = nullptr;

    Window* Put(int type)
    {
        // The old pair goes first, even when type 0 then puts nothing in its place. A pointer from
        // an earlier Put is no longer valid after this.
        Close();
        if (typeZeroIsNoWindow && type == 0) return nullptr;
        object = new Window(type);
        // If no platform window can be made, window stays null while the object is still returned.
        // A test that depends on the front window checks window as well.
        window = InjectFrontWindow(object);
        return object;
    }
    void Close()
    {
        // The platform window goes before the object, because it still holds the object's address
        // and would otherwise point at deleted memory for a while.
        if (window) DisposeWindow(window);
        delete object;
        // Clearing both pointers makes a repeated Close do nothing, which Put relies on when it
        // closes first.
        object = nullptr;
        window = nullptr;
    }
};

// The recording window a test keeps in front; type 0 is no window at all.
using FrontRecordingWindow = FrontTestWindow<RecordingWindow, true>;

// The recorded calls in their order, joined by ';'.
inline std::string Joined(const std::vector<std::string>& calls)
{
    std::string text;
    // The semicolon keeps entries apart from the commas inside their arguments: "DoCutCommand" and
    // "DoFont(4,1)" become "DoCutCommand;DoFont(4,1)". An empty log gives an empty string.
    for (const std::string& c : calls) text += (text.empty() ? "" : ";") + c;
    return text;
}
