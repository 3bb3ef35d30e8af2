// Closing a viewer with and without changes, a save that fails, a viewer with an open sheet,
// activation with a pending first-activation chart type, the local-marker switch kept across
// a return to the front, the Hints palette across activations, and the chart type by plot id.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/records/PaletteRecords.h"
#include "palettes/hints/ApplicationMessageListerPalette.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "viewer/records/ChartTypeTable.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// A viewer whose file writes answer what the test says, and count.
class WriteRecordingViewer : public BXGraphicsViewerWindow {
public:
    using BXGraphicsViewerWindow::BXGraphicsViewerWindow;
    int WriteExistingFile(FSSpec*) override
    {
        ++writes;
        return writeResult;
    }
    int writeResult = 0;
    int writes = 0;
};

class ActivationAndClosingTest : public HeadlessViewerTest {
protected:
    WriteRecordingViewer* MakeRecordingViewer()
    {
        char title[GlobalApplicationClass::kNewUserNameSize] = "Closing";
        char name[GlobalApplicationClass::kNewUserNameSize] = {};
        BXVirtualDataBase* view = MakeTheViewOverSources({source}, name);
        int made = 0;
        auto* v = new WriteRecordingViewer(title, view, nullptr, &made);
        EXPECT_EQ(made, 1);
        return v;
    }
};

TEST_F(ActivationAndClosingTest, ClosingAsksOnlyAboutChangesAndKeepsTheWindowWhenTheWriteFails)
{
    struct Case {
        const char* what;
        int changes;
        int answer;        // 0: none asked
        int hasFile;
        int writeResult;
        int closes, writes, stillChanged;
    };
    const Case cases[] = {
        {"no changes", 0, 0, 1, 0, 1, 0, 0},
        {"don't save", 1, kScriptedDontSave, 1, 0, 1, 0, 1},
        {"cancel", 1, kScriptedCancel, 1, 0, 0, 0, 1},
        {"saved", 1, kScriptedSave, 1, 0, 1, 1, 0},
        {"disk full", 1, kScriptedSave, 1, -34, 0, 1, 1},
        {"i/o error", 1, kScriptedSave, 1, -36, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearModalScripts();
        WriteRecordingViewer* v = MakeRecordingViewer();
        v->window.associatedFile = c.hasFile;
        std::strcpy(v->window.fileSpec.path, "/nonexistent/closing.qvw");
        v->writeResult = c.writeResult;
        v->SetWindowHasUnsavedChanges(c.changes);
        if (c.answer) ScriptAskSaveChanges(static_cast<ScriptedSaveAnswer>(c.answer));
        EXPECT_EQ(v->OKToCloseTheWindow(), c.closes);
        EXPECT_EQ(v->writes, c.writes);
        EXPECT_EQ(v->AreThereAnyUnsavedChanges(), c.stillChanged);
        EXPECT_EQ(v->window.associatedFile, c.hasFile);
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        EXPECT_EQ(TheGlobalApplicationClass->GetBlockTheVariableFloatingPaletteState(), 0);
        delete v;
    }
}

TEST_F(ActivationAndClosingTest, AViewerThatStaysOpenAfterTheQuestionShowsItsPaletteAgain)
{
    // The palette and the Hints are hidden while the user is asked; a cancel or a failed write
    // leaves the viewer in front, and both come back with it (a close hides them for good).
    struct Case {
        const char* what;
        int answer, writeResult, closes;
    } cases[] = {{"cancel", kScriptedCancel, 0, 0}, {"disk full", kScriptedSave, -34, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearModalScripts();
        WriteRecordingViewer* v = MakeRecordingViewer();
        SetChartTypeThroughGridCell(v, 0, 1);
        EventRecord event{};
        v->Activate(event);
        NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(IsWindowVisible(palette->GetWindowPtr()));
        app->ShowApplicationMessageListerPalette(1);
        ASSERT_TRUE(app->IsApplicationMessageListerVisible());
        v->window.associatedFile = 1;
        std::strcpy(v->window.fileSpec.path, "/nonexistent/closing.qvw");
        v->writeResult = c.writeResult;
        v->SetWindowHasUnsavedChanges(1);
        ScriptAskSaveChanges(static_cast<ScriptedSaveAnswer>(c.answer));
        EXPECT_EQ(v->OKToCloseTheWindow(), c.closes);
        EXPECT_TRUE(IsWindowVisible(palette->GetWindowPtr())) << "the palette stays hidden";
        EXPECT_TRUE(app->IsApplicationMessageListerVisible()) << "the Hints palette stays hidden";
        EXPECT_EQ(app->GetBlockTheVariableFloatingPaletteState(), 0);
        v->Deactivate(event);
        delete v;
    }
}

TEST_F(ActivationAndClosingTest, TheHintsPaletteFollowsTheLastViewerToLeaveTheFront)
{
    // Shown in front of the first viewer, it comes with a second one new to the front (whose
    // own memory is "hidden"); closed in front of the second, it stays closed for the first.
    EventRecord event{};
    SetChartTypeThroughGridCell(viewer, 0, 1);
    viewer->Activate(event);
    app->ShowApplicationMessageListerPalette(1);
    viewer->Deactivate(event);
    ASSERT_FALSE(app->IsApplicationMessageListerVisible());
    WriteRecordingViewer* second = MakeRecordingViewer();
    SetChartTypeThroughGridCell(second, 0, 1);
    second->Activate(event);
    EXPECT_TRUE(app->IsApplicationMessageListerVisible()) << "the new viewer hid the Hints";
    app->ShowApplicationMessageListerPalette(0);
    second->Deactivate(event);
    viewer->Activate(event);
    EXPECT_FALSE(app->IsApplicationMessageListerVisible()) << "the Hints closed by the user came back";
    viewer->Deactivate(event);
    delete second;
}

TEST_F(ActivationAndClosingTest, TheHintsPaletteShowsTheFrontViewersHintAsItStands)
{
    // A viewer's hint stands until its chart is drawn again: back in front, or kept open by a
    // cancelled close, the viewer shows it again; a viewer without one collapses the palette.
    app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages(const_cast<char*>("Bx_ErrorMessages.txt")));
    auto shown = [this]() -> std::string {
        ApplicationMessageListerPalette* hints = app->GetTheMessageListerPalette();
        if (!hints || !hints->IsShowingAMessage() || hints->IsCollapsed()) return {};
        std::string text;
        GetControlTextUTF8(hints->GetTextArea(), &text);
        return text;
    };
    EventRecord event{};
    WriteRecordingViewer* hinted = MakeRecordingViewer();
    SetChartTypeThroughGridCell(hinted, 0, 1);
    hinted->Activate(event);
    app->ShowApplicationMessageListerPalette(1);
    hinted->drawing.drawingActiveChart = 1;
    hinted->NoteThePaneDrawn(hinted->drawing.currentPaneID);
    hinted->DrawViewerGraphPaneTips(PaneInsufficientSelections, nullptr);
    hinted->drawing.drawingActiveChart = 0;
    hinted->PostThePendingPaneMessages();
    const std::string hint = shown();
    ASSERT_FALSE(hint.empty()) << "the pass posted no hint";

    SetChartTypeThroughGridCell(viewer, 0, 1);
    hinted->Deactivate(event);
    viewer->Activate(event);
    ASSERT_TRUE(app->IsApplicationMessageListerVisible());
    EXPECT_EQ(shown(), "") << "a viewer without a hint shows another's";
    viewer->Deactivate(event);
    hinted->Activate(event);
    EXPECT_EQ(shown(), hint) << "back in front";

    hinted->window.associatedFile = 1;
    std::strcpy(hinted->window.fileSpec.path, "/nonexistent/closing.qvw");
    hinted->SetWindowHasUnsavedChanges(1);
    ScriptAskSaveChanges(kScriptedCancel);
    ASSERT_EQ(hinted->OKToCloseTheWindow(), 0);
    EXPECT_EQ(shown(), hint) << "after a cancelled close";
    hinted->Deactivate(event);
    hinted->SetWindowHasUnsavedChanges(0);
    delete hinted;
}

TEST_F(ActivationAndClosingTest, AWriteProtectedFileOffersSaveAsAndKeepsTheWindow)
{
    WriteRecordingViewer* v = MakeRecordingViewer();
    v->window.associatedFile = 1;
    v->writeResult = -54;
    v->SetWindowHasUnsavedChanges(1);
    ScriptAskSaveChanges(kScriptedSave);
    AllowHeadlessAnswers();
    EXPECT_EQ(v->OKToCloseTheWindow(), 0);
    EXPECT_EQ(v->AreThereAnyUnsavedChanges(), 1);
    bool told = false;
    for (const ModalTranscriptEntry& e : ModalTranscript())
        if (e.title.find("We recommend you save a copy") != std::string::npos ||
            e.message.find("We recommend you save a copy") != std::string::npos)
            told = true;
    EXPECT_TRUE(told);
    delete v;
}

TEST_F(ActivationAndClosingTest, AViewerWithAnOpenSheetRefusesWithoutAsking)
{
    viewer->SetWindowHasUnsavedChanges(1);
    viewer->ProvidingReferenceToYourSheet(viewer);
    EXPECT_EQ(viewer->OKToCloseTheWindow(), 0);
    viewer->ForgetYourSheetWindowReference();
    EXPECT_TRUE(ModalTranscript().empty());
}

TEST_F(ActivationAndClosingTest, APendingFirstActivationTakesTheFilesChartTypeAndPicks)
{
    // The file's picks stand in the scatter's cell; the buttons show another category.
    SetChartTypeThroughGridCell(viewer, 0, 1);
    ASSERT_NE(viewer->SelectedPaletteMemory(), nullptr);
    viewer->SelectedPaletteMemory()->SetvariableSelections(1, 0, -1, -1);
    SetChartTypeThroughGridCell(viewer, 1, 1);
    SetVariablePicks(viewer, 1, 0);
    viewer->ONFIRSTACTIVATESYNCHALLCHARTSANDSETTOTHISID(24);
    EventRecord event{};
    viewer->Activate(event);
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(viewer->paletteSyncPending, 0);
    EXPECT_EQ(viewer->activation.active, 1);
    int item = -1;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), 0);
    EXPECT_EQ(item, 1);
    // The picks read from the file stay in the cell; no palette default overwrote them.
    long x = -1, y = -1, z = -1, z2 = -1;
    viewer->SelectedPaletteMemory()->GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    viewer->Deactivate(event);
    EXPECT_EQ(viewer->activation.active, 0);
}

// A viewer read from a file comes up with no button on and every button showing its first
// item; once in front, each category button shows the icon of the item the file recorded for
// it, the chart's own as well as the others, as its menu does.
TEST_F(ActivationAndClosingTest, AViewerReadFromAFileShowsTheRecordedItemsOnItsButtons)
{
    ASSERT_TRUE(app->Load_Viewers_IconRef_Icons(0));
    long column = -1, row = -1;
    ASSERT_EQ(viewer->GetCoordinatesForDiaID(bxBubbleScatterID, &column, &row), 1);
    viewer->UnselectAllPushButtons();
    viewer->chart.chartTypeButton = static_cast<uint8_t>(column);
    viewer->chart.buttonItems[column] = static_cast<uint8_t>(row + 1);
    viewer->chart.buttonItems[6] = 2;
    const int cell = static_cast<int>(row * kChartTypeButtonCount + column);
    SetChartTypeByID(viewer, bxBubbleScatterID, viewer->grid.browserCount[cell], viewer->grid.paletteLayout[cell]);
    EventRecord event{};
    viewer->Activate(event);
    int item = -1;
    ASSERT_EQ(viewer->GetSelectedPushButton(&item), column);
    ASSERT_EQ(item, row + 1);
    for (const auto& [button, shown] : {std::pair<int, int>{static_cast<int>(column), static_cast<int>(row + 1)}, {6, 2}}) {
        SCOPED_TRACE(button);
        ControlButtonContentInfo content{};
        GetBevelButtonContentInfo(viewer->controls.chartTypeButtons[button], &content);
        EXPECT_EQ(content.u.iconRef, app->GetViewersIconRef(viewer->grid.icon[(shown - 1) * kChartTypeButtonCount + button]));
        MenuItemIndex value = 0;
        GetBevelButtonMenuValue(viewer->controls.chartTypeMenuButtons[button], &value);
        EXPECT_EQ(value, shown);
    }
    viewer->Deactivate(event);
}

TEST_F(ActivationAndClosingTest, ReturningToTheFrontKeepsTheLocalMarkerSwitch)
{
    // The marker box is a plain group box (it holds no check): the switch is the viewer's.
    ASSERT_NE(viewer->controls.markerGroup, nullptr);
    ASSERT_LT(GetControl32BitMaximum(viewer->controls.markerGroup), 1);
    EventRecord event{};
    for (const int on : {1, 0, 1}) {
        SCOPED_TRACE(on);
        viewer->SetLocalMarkerInUse(on);
        viewer->Deactivate(event);
        viewer->Activate(event);
        EXPECT_EQ(viewer->LocalMarkersAreInUse(), on);
    }
}

// Every chart a live demo step shows is one the chart-type grid offers, and the step
// switches the viewer to it as a script does.
TEST_F(ActivationAndClosingTest, TheLiveDemoShowsChartsOfTheGrid)
{
    TheGlobalApplicationClass->InstallTheSelfRunningDemo();
    const GlobalApplicationClass::LiveDemoScript* script = TheGlobalApplicationClass->GetTheLiveDemoScript();
    for (int i = 0; i < script->numberOfSteps; ++i) {
        if (script->kinds[i] != 0) continue;
        SCOPED_TRACE(script->parameters[i]);
        EXPECT_EQ(viewer->GetCoordinatesForDiaID(script->parameters[i], nullptr, nullptr), 1);
        EXPECT_EQ(viewer->ExecuteLiveDiagramDemoCommand(static_cast<OperationMnemonics>(0), script->parameters[i]), 1);
        EXPECT_EQ(viewer->chart.chartType, script->parameters[i]);
    }
    EXPECT_EQ(viewer->ExecuteLiveDiagramDemoCommand(static_cast<OperationMnemonics>(1), 24), 0);
}

TEST_F(ActivationAndClosingTest, ChartTypesByPlotID)
{
    // No chart type and an unknown one change nothing.
    SetChartTypeThroughGridCell(viewer, 0, 1);
    for (int id : {kChartTypeNone, -1}) {
        viewer->SetViewerToTheUniquePlotIDFromScript(id);
        EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    }
    // A type lower in the grid: its button and item come on, its numbers are loaded.
    long column = -1, row = -1;
    ASSERT_EQ(viewer->GetCoordinatesForDiaID(bxBubbleMatrixID, &column, &row), 1);
    viewer->SetViewerToTheUniquePlotIDFromScript(111);
    EXPECT_EQ(viewer->chart.chartType, bxBubbleMatrixID);
    int item = -1;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), column);
    EXPECT_EQ(item, row + 1);
    EXPECT_EQ(viewer->activation.active, 0);   // from a script the viewer is not activated
    const int cell = static_cast<int>(row) * kChartTypeButtonCount + static_cast<int>(column);
    EXPECT_EQ(viewer->chart.browserCount, viewer->grid.browserCount[cell]);
    EXPECT_EQ(viewer->chart.paletteLayout, viewer->grid.paletteLayout[cell]);

    // The selections remembered for a chart type come back without anything else changing.
    DiagramSpecificParameters* memory = viewer->chart.paletteMemory[cell];
    if (memory) {
        SetVariablePicks(viewer, -1, -1);
        memory->SetvariableSelections(1, 0, -1, -1);
        viewer->SetBaseMemorySelectionsToTheUniquePlotID(111);
        EXPECT_EQ(viewer->chart.picks[0], 1);
        EXPECT_EQ(viewer->chart.picks[1], 0);
    }
}

TEST_F(ActivationAndClosingTest, ChartSixteenSelectsAllNumberVariablesOnItsFirstChoiceOnly)
{
    long column = -1, row = -1;
    ASSERT_EQ(viewer->GetCoordinatesForDiaID(bxContourMapID, &column, &row), 1);
    viewer->chart.firstAttempt[1] = 0xFFFF;
    viewer->SetViewerToTheUniquePlotIDFromScript(16);
    EXPECT_EQ(viewer->chart.firstAttempt[1] & 1, 0);
    const int cell = static_cast<int>(row) * kChartTypeButtonCount + static_cast<int>(column);
    DiagramSpecificParameters* memory = viewer->chart.paletteMemory[cell];
    ASSERT_NE(memory, nullptr);
    const long first = memory->GetSizeOfSelectionList(0);
    EXPECT_EQ(first, 0);   // two number variables are fewer than the three the rule asks for
    // A second choice leaves the flag cleared and the list as it is.
    viewer->SetViewerToTheUniquePlotIDFromScript(16);
    EXPECT_EQ(viewer->chart.firstAttempt[1] & 1, 0);
    EXPECT_EQ(memory->GetSizeOfSelectionList(0), first);
}
} // namespace

TEST_F(ActivationAndClosingTest, AChartTypeWithoutAGridCellKeepsItsPicksAndListsAcrossActivations)
{
    // As a viewer file's chart record brings them: a type no grid cell offers, its browsers
    // and layout, its picks and, where it names one, the button whose cell holds its lists.
    struct Case {
        int32_t chartType, browsers, layout;
        int button, item;   // -1: the record names no button
        int32_t picks[4];
    };
    const Case cases[] = {
        {bxBarScatterID, 3, 10, 3, 7, {0, 1, 1, -1}},  // glyph bars over the square pie's cell
        {bxContour3DIDXY, 2, 0, -1, -1, {1, 0, 1, -1}},  // its third pick has no browser in the palette
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartType);
        ASSERT_FALSE(viewer->GetCoordinatesForDiaID(c.chartType, nullptr, nullptr));
        if (c.button >= 0) {
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, c.button, c.item), 1);
            ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {0, 1}}), 1);
        }
        // Loaded from the file, no button is on; the record keeps the one it was saved with.
        viewer->UnselectAllPushButtons();
        if (c.button >= 0) {
            viewer->chart.chartTypeButton = static_cast<uint8_t>(c.button);
            viewer->chart.buttonItems[c.button] = static_cast<uint8_t>(c.item);
        }
        SetChartTypeByID(viewer, c.chartType, c.browsers, c.layout);
        SetVariablePicks(viewer, c.picks[0], c.picks[1], c.picks[2], c.picks[3]);
        EventRecord event{};
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            viewer->Activate(event);
            EXPECT_EQ(viewer->chart.chartType, c.chartType);
            EXPECT_EQ(std::vector<int32_t>(viewer->chart.picks, viewer->chart.picks + 4),
                      std::vector<int32_t>(c.picks, c.picks + 4));
            int item = -1;
            EXPECT_EQ(viewer->GetSelectedPushButton(&item), c.button);
            EXPECT_EQ(item, c.item);
            long n = 0;
            long* list = viewer->GetViewerToolsSelectionList(2, &n);
            const std::vector<long> lists = list ? std::vector<long>(list, list + n) : std::vector<long>{};
            EXPECT_EQ(lists, c.button >= 0 ? std::vector<long>({0, 1}) : std::vector<long>());
            delete[] list;
            viewer->Deactivate(event);
        }
    }
}

// A chart type without a cell shows the palette its row designs, with that row's click mode,
// whatever its record brings: none at all (browsers and layout 0, which would hide the
// palette and read back zeros as the chart's options) or the design of a cell it borrowed.
TEST_F(ActivationAndClosingTest, AChartTypeWithoutACellShowsItsOwnPaletteWhateverItsRecordHolds)
{
    const ChartTypeRow* voronoi = ChartTypeRowOf(bxVoronoiDiagramID);
    ASSERT_NE(voronoi, nullptr);
    ASSERT_FALSE(voronoi->HasACell());
    ASSERT_GT(voronoi->palette.browsers, 0);
    struct Case {
        const char* what;
        int32_t browsers, layout, clickMode;
    } cases[] = {{"no design", 0, 0, 0}, {"a borrowed cell's", 1, 2, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->UnselectAllPushButtons();
        SetChartTypeByID(viewer, bxVoronoiDiagramID, c.browsers, c.layout);
        viewer->chart.clickMode = c.clickMode;
        SetVariablePicks(viewer, 0, 1, 1, -1);
        EventRecord event{};
        viewer->Activate(event);
        EXPECT_EQ(viewer->chart.browserCount, voronoi->palette.browsers);
        EXPECT_EQ(viewer->chart.paletteLayout, voronoi->palette.layout);
        EXPECT_EQ(viewer->chart.clickMode, voronoi->palette.clickMode);
        ASSERT_NE(app->GetTheVariableSelPallette(), nullptr);
        EXPECT_EQ(app->GetTheVariableSelPallette()->HowManyListBoxes(), voronoi->palette.browsers);
        EXPECT_EQ(std::vector<int32_t>(viewer->chart.picks, viewer->chart.picks + 4),
                  (std::vector<int32_t>{0, 1, 1, -1}));
        viewer->Deactivate(event);
    }
}

TEST_F(ActivationAndClosingTest, AChartWithAGridCellTakesThePalettesPicksOnComingToFront)
{
    // The pie's palette has one browser: its other picks are read back as none.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 3, 1), 1);
    ASSERT_EQ(viewer->chart.chartType, bxSimpleObjectPieID);
    viewer->SelectedPaletteMemory()->SetvariableSelections(1, 0, 1, -1);
    SetVariablePicks(viewer, 1, 0, 1);
    EventRecord event{};
    viewer->Activate(event);
    EXPECT_EQ(std::vector<int32_t>(viewer->chart.picks, viewer->chart.picks + 4),
              (std::vector<int32_t>{1, -1, -1, -1}));
    int item = -1;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), 3);
    viewer->Deactivate(event);
}
