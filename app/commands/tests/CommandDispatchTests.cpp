// The command dispatcher against a recording window: every command the dispatcher knows
// reaches the operation it names, an unknown command is offered to the front window once,
// and window commands with no window count as handled.
#include "app/commands/Commands.h"
#include "app/window/testing/RecordingWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/documents/Documents.h"
#include "platform/events/EventHandlers.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/testing/WorksheetWindows.h"
#include "app/menus/tests/MenuTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Takes the bytes from the highest to the lowest, the order in which the multi-character constants
// here are packed, so 'BxNu' (0x42784E75) comes back as "BxNu". It labels failures, where the
// plain number would tell a reader little.
std::string FourCharacters(uint32_t id)
{
    return {char(id >> 24), char(id >> 16), char(id >> 8), char(id)};
}

// Gives each test a reset platform, an application object, the fixed menus and a holder for one
// recording window. A test that queues an answer for a chooser, dialog or alert must see it used
// up, because TearDown counts what is left.
class CommandDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformForTest();
        ClearModalScripts();
        // A failed assertion in SetUp keeps the test body from running, so no test dispatches by
        // accident without the application object.
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        // The menus, as the running program has them: worksheet windows list themselves
        // in the Windows menu.
        menutest::LoadTheFixedMenus();
    }
    void TearDown() override
    {
        // The windows go first, while the application object and the menus that list them still
        // exist; the object is disposed after them.
        front.Close();
        DeleteWorksheetWindows();
        ResetMenusForTesting();
        DisposeTheHeadlessApplicationObject();
        // This check has to come before the scripts are cleared, since clearing would discard the
        // leftover answers it is looking for. A leftover means that a chooser or dialog a test
        // expected never appeared.
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        ResetPlatformForTest();
    }
    // A recording window of the type in front; replaces any earlier one.
    RecordingWindow* Front(int type = 2) { return front.Put(type); }

    // Holds the window that Front() hands out. A pointer from an earlier Front() must not be used
    // after the next one, because the earlier window has been replaced.
    FrontRecordingWindow front;
};

// Each command of a window, with the operation it reaches and its argument.
struct WindowCommand {
    uint32_t id;
    // The exact text the recording window logs, with the argument in parentheses where one is
    // recorded. It is compared as a whole, so a wrong argument fails as surely as a wrong
    // operation.
    const char* call;
};
// The ids are unique but the operations need not be: 'CWbF' and 'CrFW' share one, as do 'SvaF' and
// 'BxNC'. The long decimal arguments are the command ids themselves as numbers: 'BxNu' is
// 1115180661 and 'MoBa' is 1299137121, which shows that the dispatcher passes the id on to tell
// the variants apart. A command added to the dispatcher needs a row here or in the application
// table, or the test of the whole set fails.
const WindowCommand kWindowCommands[] = {
    {'BxuD', "DoUndoCommand"},
    {'Bxcu', "DoCutCommand"},
    {'Bxco', "DoCopyCommand"},
    {'Bxpa', "DoPasteCommand"},
    {'Bxcl', "DoClearCommand"},
    {'Bxsa', "DoSelectAllCommand"},
    {'CoWP', "DoCopyZavuDirerPCommand"},
    {'ExFi', "DoWindowExport"},
    {'ExPD', "DoWindowExportAllPagesAsPDF"},
    {'Inco', "DoWorkSheetInsertColumn"},
    {'Apco', "DoWorkSheetAppendColumn"},
    {'Deco', "DoWorkSheetDeleteColumn"},
    {'Inro', "DoWorkSheetInsertRow"},
    {'Apro', "DoWorkSheetAppendRow"},
    {'Dero', "DoWorkSheetDeleteRow"},
    {'Reco', "DoWorkSheetReorderColumns"},
    {'Rero', "DoWorkSheetReorderRows"},
    {'ApPg', "DoWorkSheetAppendGridToWorksHeet"},
    {'MerC', "DoWorkSheetMergeColumns"},
    {'MCna', "DoWorkSheetModifyColumnNames"},
    {'SCbN', "DoWorkSheetSelectColumnByNameColumn"},
    {'Gtce', "DoWorkSheetGotoCell"},
    {'Firp', "DoWorkSheetFindAndReplace"},
    {'ReCW', "DoWorkSheetRecalculateWorksheet"},
    {'Wspr', "DoWorkSheetPreferences"},
    {'SUke', "DoWorkSheetSortUseKey"},
    {'SWsi', "DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable"},
    {'SWsd', "DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable"},
    {'StaC', "DoWorksheetStackVariable"},
    {'SSnW', "DoWorkSheetSplitAndSummarizeData"},
    {'CwSv', "DoWorkSheetCreateWSSplitByVariable"},
    {'CrIn', "DoWorkSheetCrossInterpolateColumns"},
    {'CrTW', "DoWorkSheetCreateTransposedWSFromSections"},
    {'CrMs', "DoWorkSheetCreateMeshWSFromSections"},
    {'CWbF', "DoApplyFilterAndStoreResiltsInNewWS"},
    {'CrFW', "DoApplyFilterAndStoreResiltsInNewWS"},
    {'RCTd', "DoWorkSheetRecodeTextData"},
    {'NrTc', "DoWorkSheetRecodeNumericRangeToCat"},
    {'CaSb', "DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars"},
    {'MdTm', "DoWorkSheetMapFromDataToMarker"},
    {'MdSS', "DoWorkSheetMapFromDataToMarkerSizes"},
    {'MdCo', "DoWorkSheetMapFromDataToMarkerColors"},
    {'MmTd', "DoWorkSheetMapFromMarkerToData"},
    {'VLfM', "DoWorkSheetSetLineFillMarkerForSelectedColumns"},
    {'BxNu', "DoWorkSheetSetVariableTypeOfSelectedVariables(1115180661)"},
    {'BxTx', "DoWorkSheetSetVariableTypeOfSelectedVariables(1115182200)"},
    {'BxSt', "DoWorkSheetSetVariableTypeOfSelectedVariables(1115181940)"},
    {'BxTi', "DoWorkSheetSetVariableTypeOfSelectedVariables(1115182185)"},
    {'BxDi', "DoWorkSheetSetVariableTypeOfSelectedVariables(1115178089)"},
    {'BxDr', "DoWorkSheetSetVariableTypeOfSelectedVariables(1115178098)"},
    {'BxDa', "DoWorkSheetSetVariableTypeOfSelectedVariables(1115178081)"},
    {'SvaF', "DoWorkSheetSetVariableFormatForSelectedVariable"},
    {'BxNC', "DoWorkSheetSetVariableFormatForSelectedVariable"},
    {'BxDC', "DoWorkSheetSetVariableFormatForSelectedDateVariables"},
    {'SvTf', "DoWorkSheetSetVariableToFormulaForSelectedColumns"},
    {'Gsvt', "DoWorkSheetSetVariableXYTranslationForSelectedColumns"},
    {'InPs', "DoWorkSheeInitializeProjectionSystemForSelectedColumns"},
    {'CpJs', "DoWorkSheetChangeProjectionSystemForSelectedColumns"},
    {'Gpvs', "DoWorkSheetPushVarNameOntoStackForSelectedColumns"},
    {'Grvs', "DoWorkSheetDropVarNameFromStackForSelectedColumns"},
    {'Grds', "DoWorkSheetRollDownVariableNameStackForSelectedColumns"},
    {'Grus', "DoWorkSheetRollUpVariableNameStackForSelectedColumns"},
    {'Gcvs', "DoWorkSheetClearvariableNameStackForSelectedColumns"},
    {'GrVn', "DoWorkSheetRecoverOriginalVariableNameForSelectedColumns"},
    {'ROVn', "DoWorkSheetRemoveOriginalVariableNameForSelectedColumns"},
    {'mAun', "ActionOnColumnsSelectedAndOutOfRange(1)"},
    {'sOff', "ActionOnColumnsSelectedAndOutOfRange(2)"},
    {'MaOl', "ActionOnColumnsSelectedAndOutOfRange(3)"},
    {'RorN', "ActionOnColumnsSelectedAndOutOfRange(4)"},
    {'RorP', "ActionOnColumnsSelectedAndOutOfRange(5)"},
    {'vwPl', "DoToggleWorksheetVariableManagerPalette(1)"},
    {'StPa', "DoVieweToggleGStatisticsPalette(1)"},
    {'OsMp', "DoVieweToggleObjectStatePalette(1)"},
    {'GSlP', "DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(1)"},
    {'Filt', "DoOpenViewerFilter"},
    {'Vlab', "DoOpenViewerLabels"},
    {'VLiM', "DoOpenViewerVariableValuesToLegendDialog"},
    {'VgCT', "DoOpenViewerColorThemes"},
    {'VgCG', "DoOpenViewerChartGallery"},
    {'OpAd', "DoVieweOpenAxisDialog"},
    {'ELpr', "DoVieweEditLegendProperties(0)"},
    {'ELIr', "DoVieweEditLegendItemProperties"},
    {'eCLL', "DoVieweEditContourLinesAndLabels"},
    {'ECcp', "DoVieweEditColorPaletteForContour"},
    {'EFcp', "DoVieweEditColorPalettForFill"},
    {'EMcp', "DoVieweEditColorPaletteForMarkers"},
    {'EOcp', "DoVieweEditColorPaletteForLegendKeyFill"},
    {'ETLp', "DoVieweEditColorPaletteForTextAndLines"},
    {'SePs', "DoVieweSetThePlotScale"},
    {'ScBp', "DoVieweScaleByPercent"},
    {'SxyT', "DoVieweSetXYPlaneTransparency"},
    {'RdAt', "DoVieweRestoreDefaultAxisTitle"},
    {'RdAr', "DoVieweRestoreDefaultAxisRange"},
    {'RdAb', "DoVieweRestoredefaultAxisBehavior"},
    {'McAc', "DoVieweMakeChartActive"},
    {'VrTv', "DoViewerRevertToLastVariableSelectionForChart"},
    {'MCFs', "DoViewerMakeRegressionEquationStatic"},
    {'CrSS', "DoViewerCreateSourceBasedSplitVariable"},
    {'ReSp', "DoViewerSetVariableXYTranslationForSelectedColumns"},
    {'SHhL', "DoViewerShowHiddenByLinkOff"},
    {'SHhZ', "DoViewerShowHiddenByXZoomOff"},
    {'CWsD', "DoViewerCreateWorksheetFromSelectedDataPoints"},
    {'CWsP', "DoViewerCreateWorksheetFromSelectedPolygons"},
    {'RsDp', "RevealTheFirstSelectedObjectInWorksheet"},
    {'RsPo', "RevealTheFirstSelectedPolygonInWorksheet"},
    {'AsPc', "DoViewerMapSelectedPolylineAsPolygonToClipboard"},
    {'SeRu', "DoVieweToggleRulerState"},
    {'SetG', "DoVieweToggleGridState"},
    {'SnTg', "DoVieweToggleSnapToGrid"},
    {'AltG', "DoVieweAlignToGrid"},
    {'AlOb', "DoVieweAlignObjects"},
    {'MoBa', "DoMoveViewerObjectCommand(1299137121)"},
    {'MoFo', "DoMoveViewerObjectCommand(1299138159)"},
    {'MoTb', "DoMoveViewerObjectCommand(1299141730)"},
    {'MoTf', "DoMoveViewerObjectCommand(1299141734)"},
    {'LoOb', "DoVieweLockObject"},
    {'UnLO', "DoVieweUnlockObject"},
    {'AsCM', "DoVieweConnectToChartAsChartMember"},
    {'AsFR', "DoVieweConnectToChartAsFilterRegion"},
    {'ReAO', "DoViewerReleaseAnchoredObjectsFromSelectedChart"},
    {'ReFi', "DoVieweRemoveFillFromGraphicObject"},
    {'ReOL', "DoVieweRemoveOutlineFromGraphicObject"},
    {'PlGr', "DoViewerImportGraphicsCommand"},
    {'LFaL', "DoViewerLoadViewerTemplateAttributes(0)"},
    {'LFaS', "DoViewerSaveViewerTemplateAttributesAs"},
    {'Si01', "DoViewePlacedImageSize400"},
    {'Si02', "DoViewePlacedImageSize300"},
    {'Si03', "DoViewePlacedImageSize200"},
    {'Si04', "DoViewePlacedImageSize100"},
    {'Si05', "DoViewePlacedImageSize75"},
    {'Si06', "DoViewePlacedImageSize50"},
    {'Si07', "DoViewePlacedImageSize25"},
    {'FlHo', "DoVieweFlipHorizontally"},
    {'FlVe', "DoVieweFlipVertically"},
    {'SmoP', "DoVieweSmoothPoints"},
    {'UnSm', "DoVieweUnsmoothPoints"},
    {'R9CW', "DoVieweRotate90CW"},
    {'R9cw', "DoVieweRotate90CCW"},
    {'RoCW', "DoVieweRotate45CW"},
    {'RCcw', "DoVieweRotate45CCW"},
    {'RoFr', "DoVieweFreeRotateTextLine"},
    {'TeIs', "DoVieweIncreaseTextSize"},
    {'TeDs', "DoVieweDecreaseTextSize"},
};

TEST_F(CommandDispatchTest, EachWindowCommandReachesItsOperationOnceAndNothingElse)
{
    for (const WindowCommand& c : kWindowCommands) {
        // A new window for each command starts with an empty log, so the comparison below sees the
        // calls of this command alone. An extra call, or the same call made twice, would lengthen
        // the joined text and fail.
        RecordingWindow* w = Front();
        EXPECT_TRUE(DoHandleKBCommandNew(c.id)) << FourCharacters(c.id);
        EXPECT_EQ(Joined(w->calls), c.call) << FourCharacters(c.id);
    }
}

// The commands the application performs itself, with what they ask of the front window
// and of the person at the screen.
struct ApplicationCommand {
    uint32_t id;
    const char* windowCalls;   // operations reached on the front window
    bool chooser;              // the Open or Import chooser appears (cancelled here)
    const char* alert;         // the stop alert shown, or null
};
// An empty call text is an expectation too: the command must leave the front window's recorded
// operations alone. Several calls are joined with semicolons in the order they were made, as for
// 'zowi'. 'OsHe' is the one row that expects both a window operation and a chooser.
const ApplicationCommand kApplicationCommands[] = {
    {'abou', "", false, nullptr},  // the about box, dismissed by its default item
    {'pref', "", false, nullptr},
    {'appr', "", false, nullptr},
    {'NsHe', "", false, nullptr},
    {'NdBw', "", false, nullptr},
    {'Ngvw', "", false, nullptr},
    {'Ndma', "", false, nullptr},
    {'NBdM', "", false, nullptr},
    {'OsHT', "", true, nullptr},
    {'OsHe', "DoWindindowOpenFile", true, nullptr},
    {'IsHe', "", true, nullptr},
    {'SaFi', "DoWindowSave", false, nullptr},
    {'SaAs', "DoWindowSaveAs", false, nullptr},
    {'SaAl', "", false, nullptr},
    {'PsUp', "DoThePageSetupDialog", false, nullptr},
    {'prin', "PrintTheWIndow", false, nullptr},
    {'HaEm', "", false, nullptr},
    {'UsHT', "", false, nullptr},
    {'bXVe', "", false, nullptr},
    {'ADeB', "", false, nullptr},
    {'ApDF', "", false, nullptr},
    {'cPuG', "", false, nullptr},
    {'AnWl', "", false, nullptr},
    {'rotw', "", false, nullptr},
    {'rotb', "", false, nullptr},
    {'rtfw', "", false, nullptr},
    {'rtfb', "", false, nullptr},
    {'ahlp', "", false, nullptr},
    {'dtim', "", false, nullptr},
    {'hmen', "", false, nullptr},
    {'zowi', "ZoomWindow;ZoomWindowExtras", false, nullptr},
    {'miwi', "", false, nullptr},
    {'bfwi', "", false, nullptr},
    {'miWs', "", false, nullptr},
    {'miDb', "", false, nullptr},
    {'miVe', "", false, nullptr},
    {'miDm', "", false, nullptr},
    {'miBs', "", false, nullptr},
    {'miMs', "", false, nullptr},
    {'miNf', "", false, nullptr},
    {'bfWs', "", false, nullptr},
    {'bfDb', "", false, nullptr},
    {'bfVe', "", false, nullptr},
    {'bfDm', "", false, nullptr},
    {'bfBs', "", false, nullptr},
    {'bfMs', "", false, nullptr},
    {'bfNf', "", false, nullptr},
};

TEST_F(CommandDispatchTest, EachApplicationCommandIsHandledAndAsksOnlyWhatItNeeds)
{
    for (const ApplicationCommand& c : kApplicationCommands) {
        // What the user guide's commands ask depends on the machine's PDF viewer; the help
        // tests reach them through this table with a viewer and without one.
        if (c.id == 'ADeB' || c.id == 'ApDF' || c.id == 'cPuG') continue;
        RecordingWindow* w = Front();
        // Drops the answers and the transcript of the previous command, so that one failure does
        // not spill over into the rows after it.
        ClearModalScripts();
        // Answers are queued before the dispatch because the chooser or dialog runs inside that
        // call, and there is no later point at which the test could reply.
        if (c.chooser) ScriptGetFileCancel();
        if (c.id == 'abou') ScriptModalDialog({{ModalDialogStep::kClick, 6, ""}});
        if (c.id == 'AnWl') ScriptModalDialog({{ModalDialogStep::kClick, 2, ""}});   // the search string: Cancel
        if (c.alert) ScriptStandardAlert(1);
        EXPECT_TRUE(DoHandleKBCommandNew(c.id)) << FourCharacters(c.id);
        // The new worksheet goes again, so that the later commands find the recording window.
        if (c.id == 'NsHe') {
            EXPECT_EQ(WorksheetWindows().size(), 1u);
            DeleteWorksheetWindows();
        }
        // The same holds for the new database window: it must exist exactly once, and it is
        // deleted before the next row needs the recording window in front.
        if (c.id == 'NdBw') {
            EXPECT_EQ(DataBaseWindows().size(), 1u);
            DeleteDataBaseWindows();
        }
        EXPECT_EQ(Joined(w->calls), c.windowCalls) << FourCharacters(c.id);
        // Nothing pending proves that the chooser or dialog really appeared, since each queued
        // answer was consumed. Without this check a command that silently did nothing would pass
        // with an empty call text.
        EXPECT_EQ(PendingScriptedAnswers(), 0u) << FourCharacters(c.id);
        if (c.alert) {
            ASSERT_FALSE(ModalTranscript().empty()) << FourCharacters(c.id);
            EXPECT_EQ(ModalTranscript().back().title, c.alert) << FourCharacters(c.id);
        }
    }
}

// Ties the test tables to the dispatcher's own list in both directions: an id missing from the
// tables and an id the dispatcher does not know each make the sets differ. The total is made up of
// 143 window commands, 47 application commands and the four added by hand below, 194 in all.
// Adding a command means changing the number and one of the tables together.
TEST_F(CommandDispatchTest, TheTablesHoldTheWholeSetOfKnownCommandsOnce)
{
    size_t count = 0;
    const uint32_t* ids = KnownCommandIdentifiers(&count);
    std::set<uint32_t> known(ids, ids + count);
    EXPECT_EQ(count, 194u);
    // The set drops duplicates, so equal sizes mean that no identifier is listed twice.
    EXPECT_EQ(known.size(), count);
    std::set<uint32_t> tested;
    for (const WindowCommand& c : kWindowCommands) tested.insert(c.id);
    for (const ApplicationCommand& c : kApplicationCommands) tested.insert(c.id);
    // These four fit neither table. 'clwi' and 'ClOs' destroy the front window, whose log could
    // then not be read, and have a test of their own; 'quit' and 'dhie' are only counted here, not
    // dispatched.
    tested.insert({'quit', 'clwi', 'ClOs', 'dhie'});
    EXPECT_EQ(tested, known);
}

// The worksheet window offers no command of its own beyond the dispatcher's tables, so an
// item of its menu whose command the tables lack would do nothing at all when chosen.
TEST_F(CommandDispatchTest, EveryItemOfTheWorksheetMenuReachesTheDispatcher)
{
    size_t count = 0;
    const uint32_t* ids = KnownCommandIdentifiers(&count);
    const std::set<uint32_t> known(ids, ids + count);
    std::vector<int> menus = {1255};
    // The vector is a work list that grows while it is walked: each submenu found is appended and
    // visited later, so nested menus are reached at any depth. The loop uses an index because
    // push_back may move the storage and would invalidate an iterator. It ends only as long as no
    // submenu leads back to a menu above it.
    for (size_t k = 0; k < menus.size(); ++k) {
        const ResourceMenu* menu = GetResourceMenu(menus[k]);
        // Has to stop the test rather than merely record a failure, because the next line reads
        // through the pointer.
        ASSERT_NE(menu, nullptr) << menus[k];
        for (const ResourceMenuItem& item : menu->items) {
            if (item.submenu) menus.push_back(item.submenu);
            // Items with a zero command are passed over.
            if (item.command) EXPECT_TRUE(known.count(item.command)) << menu->title << " > " << item.text;
        }
    }
    // Guards against an empty success: if the submenus were not followed, the checks above would
    // pass after looking at the top menu alone.
    EXPECT_GT(menus.size(), 5u);
}

TEST_F(CommandDispatchTest, ClosingTakesTheFrontWindowAway)
{
    for (uint32_t id : {uint32_t('clwi'), uint32_t('ClOs')}) {
        bool destroyed = false;
        // The window reports its end through this flag, because the object itself cannot be asked
        // once it is gone.
        Front()->destroyed = &destroyed;
        EXPECT_TRUE(DoHandleKBCommandNew(id));
        EXPECT_TRUE(destroyed) << FourCharacters(id);
        // The holder still points at the destroyed object, so the pointer is cleared before the
        // next Front() or the Close() in TearDown can use it. If the window survived, the pointer
        // stays and the fixture closes it as usual.
        if (destroyed) front.object = nullptr;
    }
}

TEST_F(CommandDispatchTest, WithNoWindowEveryKnownCommandIsStillHandled)
{
    // No answers are queued in this test, although some of the commands put up choosers or
    // dialogs.
    AllowHeadlessAnswers();
    size_t count = 0;
    const uint32_t* ids = KnownCommandIdentifiers(&count);
    // The commands run one after another in the same session, in table order. One that opens a
    // window, such as 'NsHe', can therefore leave it in front for those that follow; the test asks
    // only that each is reported as handled.
    for (size_t i = 0; i < count; ++i) {
        // Quitting would end this program's session; the pane dump writes beside the
        // application's resources whenever some window is in front.
        if (ids[i] == 'quit' || ids[i] == 'dhie') continue;
        EXPECT_TRUE(DoHandleKBCommandNew(ids[i])) << FourCharacters(ids[i]);
    }
}

TEST_F(CommandDispatchTest, AnUnknownCommandEventIsOfferedToTheFrontWindowOnce)
{
    const uint32_t unknown = 'zzzz';
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, 0, &event), noErr);
    HICommand command = {};
    command.commandID = unknown;
    // The command travels in the event as its direct object, which is where the handler looks for
    // it.
    ASSERT_EQ(SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof command, &command), noErr);

    // No window: unhandled, so the standard handlers run.
    EXPECT_EQ(CommandProcess(nullptr, event, nullptr), eventNotHandledErr);

    RecordingWindow* w = Front();
    // The recording window declines by default, so the event stays unhandled although it was
    // offered. The log must hold a single offer, with -1 for both menu and item because a command
    // event comes from no known menu position.
    EXPECT_EQ(CommandProcess(nullptr, event, nullptr), eventNotHandledErr);
    EXPECT_EQ(Joined(w->calls), "HandleMenuSelection(-1,-1," + std::to_string(unknown) + ")");

    w->calls.clear();
    // Now the window accepts, and its answer travels back through the dispatcher to become noErr.
    // The log is cleared first so that the count covers this event alone.
    w->menuSelectionAnswer = 1;
    EXPECT_EQ(CommandProcess(nullptr, event, nullptr), noErr);
    EXPECT_EQ(w->calls.size(), 1u);

    // A known command is handled by the dispatcher and never offered.
    w->calls.clear();
    command.commandID = 'Inco';
    // The event keeps its own copy of the parameter, so changing the local structure is not
    // enough; it has to be set again.
    ASSERT_EQ(SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof command, &command), noErr);
    EXPECT_EQ(CommandProcess(nullptr, event, nullptr), noErr);
    EXPECT_EQ(Joined(w->calls), "DoWorkSheetInsertColumn");
    ReleaseEvent(event);
}

// The event has the right class and kind but no direct object, so there is no identifier to
// dispatch. It must be declined without troubling the front window, not treated as an unknown
// command and offered.
TEST_F(CommandDispatchTest, ACommandEventWithoutACommandIsNotHandled)
{
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, 0, &event), noErr);
    RecordingWindow* w = Front();
    EXPECT_EQ(CommandProcess(nullptr, event, nullptr), eventNotHandledErr);
    EXPECT_TRUE(w->calls.empty());
    ReleaseEvent(event);
}

TEST_F(CommandDispatchTest, WithoutTheApplicationNothingIsHandled)
{
    RecordingWindow* w = Front();
    // The window stays in front while the application object goes, so a false answer for the known
    // 'Inco' can only come from the missing application.
    DisposeTheHeadlessApplicationObject();
    EXPECT_FALSE(DoHandleKBCommandNew('Inco'));
    EXPECT_FALSE(DoHandleKBCommandNew('zzzz'));
    EXPECT_TRUE(w->calls.empty());
    // TearDown disposes the application object again, so one is put back for it.
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
}

TEST_F(CommandDispatchTest, WindowsMenuCommandsOnlyBeepWhileAQuitIsProcessed)
{
    RecordingWindow* w = Front();
    // Disabling the Quit command is the state that WindowsMenuCommand tests first: it beeps and
    // returns before looking at any window. The dispatcher still answers true, because a known
    // command counts as handled even when refused.
    TheApplicationCommands()->EnableQuitMenu(0);
    EXPECT_TRUE(DoHandleKBCommandNew('zowi'));
    EXPECT_TRUE(DoHandleKBCommandNew('miwi'));
    EXPECT_TRUE(w->calls.empty());
    // Enabling it again and repeating 'zowi' shows that the empty log above came from this state
    // and not from a command that never reaches the window.
    TheApplicationCommands()->EnableQuitMenu(1);
    EXPECT_TRUE(DoHandleKBCommandNew('zowi'));
    EXPECT_EQ(Joined(w->calls), "ZoomWindow;ZoomWindowExtras");
}

TEST_F(CommandDispatchTest, ImportGoesToAViewerHoldingAnImageTargetAndElseToTheChooser)
{
    RecordingWindow* viewer = Front(1);
    // Both conditions are needed for the import to go to the window: a front window of type 1 and
    // a selected image holder. No chooser answer is queued here, since none should be asked for.
    viewer->imageHolderSelected = 1;
    EXPECT_TRUE(DoHandleKBCommandNew('IsHe'));
    EXPECT_EQ(Joined(viewer->calls), "DoWindowImport");

    // The same flag on a window of type 2 must make no difference. The queued cancel is used up
    // only if the chooser appears, which TearDown checks.
    RecordingWindow* sheet = Front(2);
    sheet->imageHolderSelected = 1;
    ScriptGetFileCancel();
    EXPECT_TRUE(DoHandleKBCommandNew('IsHe'));
    EXPECT_TRUE(sheet->calls.empty());
}

TEST_F(CommandDispatchTest, ANewWorksheetComesToTheFrontAndAFailedOneIsReported)
{
    EXPECT_TRUE(DoHandleKBCommandNew('NsHe'));
    const std::vector<BXTableWindow*> sheets = WorksheetWindows();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(FrontWindow(), sheets[0]->GetWindowPtr());
    EXPECT_EQ(sheets[0]->GetWindowType(), kWindowTypeWorksheet);
    EXPECT_TRUE(ModalTranscript().empty());
    {
        // For the length of this block the resources come from a folder with nothing usable in it,
        // so the creation fails. The braces matter: the folder must be gone before the dispatches
        // further down.
        ScopedResourceFolder bundle("/tmp/quorel-commands-XXXXXX", "none.rsrc", "# nothing\n");
        ScriptStandardAlert(1);
        EXPECT_TRUE(DoHandleKBCommandNew('NsHe'));
    }
    // Still the one sheet from the first command, so the failed attempt left no half-made window
    // behind. The transcript likewise holds one alert, as the successful creation showed none.
    EXPECT_EQ(WorksheetWindows().size(), 1u);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "Could not Create new sheet");
    // Still dispatching.
    RecordingWindow* w = Front();
    EXPECT_TRUE(DoHandleKBCommandNew('Apro'));
    EXPECT_EQ(Joined(w->calls), "DoWorkSheetAppendRow");
}

// Items decoded by menu and item number.
TEST_F(CommandDispatchTest, SizeJustificationAndLeadingItemsReachTheFrontWindow)
{
    // The size menu turns an item into points, item 4 into 12 for instance, while menus 147 and
    // 148 pass the item number itself. Items 14 and 15 lie past the size table and still reach the
    // window, with -1 in place of a size.
    struct Row {
        int menu, item;
        const char* call;
    } rows[] = {
        {145, 1, "DoFontSize(6)"},   {145, 4, "DoFontSize(12)"},  {145, 13, "DoFontSize(72)"},
        {145, 14, "DoFontSize(-1)"}, {145, 15, "DoFontSize(-1)"}, {147, 2, "DoFontJust(2)"},
        {148, 3, "DoFontLeading(3)"},
    };
    for (const Row& r : rows) {
        RecordingWindow* w = Front();
        // Packs the selection as the menu manager does: menu 145 with item 4 gives 9502720 + 4 =
        // 9502724.
        HandleMenuCommand((long(r.menu) << 16) | r.item, nullptr);
        EXPECT_EQ(Joined(w->calls), r.call) << r.menu << "/" << r.item;
    }
}

TEST_F(CommandDispatchTest, AMenuItemWithACommandGoesThroughTheDispatcherThenToTheWindow)
{
    // Pascal strings: the first byte is the length, so it must agree with the number of characters
    // after it.
    Str255 title = {1, 'T'};
    MenuRef menu = NewMenu(300, title);
    ASSERT_NE(menu, nullptr);
    Str255 text = {4, 'i', 't', 'e', 'm'};
    AppendMenu(menu, text);
    AppendMenu(menu, text);
    SetMenuItemCommandID(menu, 1, 'Dero');
    SetMenuItemCommandID(menu, 2, 'qqqq');
    // HandleMenuCommand receives only the number 300, so the menu must be in the menu list for its
    // items' commands to be found.
    InsertMenu(menu, 0);

    RecordingWindow* w = Front();
    HandleMenuCommand((300L << 16) | 1, nullptr);
    EXPECT_EQ(Joined(w->calls), "DoWorkSheetDeleteRow");

    // Unknown: offered by the dispatcher, then with its menu and item when declined.
    w->calls.clear();
    const std::string id = std::to_string(uint32_t('qqqq'));
    HandleMenuCommand((300L << 16) | 2, nullptr);
    EXPECT_EQ(Joined(w->calls), "HandleMenuSelection(-1,-1," + id + ");HandleMenuSelection(300,2," + id + ")");

    w->calls.clear();
    // When the window accepts the first offer, the second one with menu and item must not follow,
    // or the command would be carried out twice.
    w->menuSelectionAnswer = 1;
    HandleMenuCommand((300L << 16) | 2, nullptr);
    EXPECT_EQ(Joined(w->calls), "HandleMenuSelection(-1,-1," + id + ")");
    // The menu is taken out of the list by its ID before it is disposed, so the list never refers
    // to a menu that has been freed.
    DeleteMenu(300);
    DisposeMenu(menu);
}

TEST_F(CommandDispatchTest, AWindowsMenuItemAboveTheFirstWindowItemDoesNothing)
{
    RecordingWindow* w = Front();
    // Asks for the position instead of assuming it, then pins it to 12 for the fixed menus. The
    // item chosen below is therefore 11, the last one before the window entries.
    const int first = TheApplicationMenus()->PosOfFirstFileInWindowsMenu();
    EXPECT_EQ(first, 12);
    HandleMenuCommand((131L << 16) | (first - 1), nullptr);
    EXPECT_TRUE(w->calls.empty());
    // The log alone would not show another window being brought forward, so the front object is
    // compared as well.
    EXPECT_EQ(FrontWindowObject(), w);
}

} // namespace
