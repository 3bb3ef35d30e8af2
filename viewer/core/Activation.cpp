// The viewer coming to the front, going behind and closing. In front, the palette shows the
// loaded chart's browsers with the picks and options remembered for its chart-type cell,
// the menus and header follow the chart, and the palette's reports come to this viewer.
// Closing asks about unsaved changes; a save that fails keeps the window and its changes.
#include "viewer/core/ViewerInteraction.h"
#include "viewer/records/ChartTypeTable.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/ApplicationMessageHub.h"
#include "app/menus/ApplicationMenus.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
constexpr int kWriteProtected = -54;   // permErr: the file cannot be written in place
constexpr int kPaletteItemOfWindowsMenu = 10;

// "Cancel" and "Close Without Saving": 1 when the user chose to close.
int AskToCloseWithoutSaving()
{
    static unsigned char closeText[] = "\024Close Without Saving";
    static unsigned char cancelText[] = "\006Cancel";
    AlertStdAlertParamRec params{};
    params.movable = true;
    params.defaultText = cancelText;
    params.otherText = closeText;
    params.defaultButton = 1;
    params.cancelButton = 1;
    int16_t hit = 1;
    Bx_StandardAlert(kAlertCautionAlert, "Do you want to close the viewer without saving?",
                     "One or more of the data sources have never been saved to disk, therefore the viewer cannot be "
                     "saved.",
                     &params, &hit);
    return hit == 3 ? 1 : 0;
}
} // namespace

// A new viewer stands for a viewer file that does not exist yet: its window takes the
// viewer document's kind as its proxy (the desktop shows the kind's icon for the window).
void ViewerInteraction::SetProxyForViewerWithoutAssociatedFile()
{
    const OSStatus status = SetWindowProxyCreatorAndType(GetWindowPtr(), GetAppCreator(), GetFileTypeForViewer(),
                                                         kOnAppropriateDisk);
    if (status != noErr) SendCharMessage("proxy err", static_cast<long>(status));
}

void ViewerInteraction::ONFIRSTACTIVATESYNCHALLCHARTSANDSETTOTHISID(int chartType)
{
    paletteSyncPending = 1;
    activation.firstActivationChartType = chartType;
}

// A chart keeps its lists in the memory of the cell whose button its record names (its own
// cell, or for a chart type that no grid cell offers, as a viewer file brings, the cell
// whose design it borrows): the button was on when it was saved. A viewer opened from a
// file has no button on, so that memory is out of reach and the chart finds none of its
// lists; the button comes on again, as the file saved it (the reader names a chart's own
// cell). A button the user switched off is recorded as none and stays off; an item the
// grid no longer has names no cell.
void ViewerDrawingLoop::TurnOnTheRecordedChartTypeButton()
{
    const int b = chart.chartTypeButton;
    if (b >= kChartTypeButtonCount || !controls.chartTypeButtons[b]) return;
    if (chart.chartType == kChartTypeNone || chart.chartType == kNoChartTypeID || GetSelectedPushButton(nullptr) >= 0)
        return;
    const int item = chart.buttonItems[b];
    if (item < 1 || item > grid.itemCounts[b]) return;
    SetControl32BitValue(controls.chartTypeButtons[b], 1);
    UnselectAllPushButtonsExcept(b);
    // Every category button's menu and face, which still show their first items, come in
    // line with the items the file recorded, as they do when a chart is made active.
    InstallCurrentChartInMemoryIntoButtonsAndMenusEtc();
}

void ViewerDrawingLoop::Activate(EventRecord& event)
{
    BaseWindow::Activate(event);
    ApplicationCommands* app = TheApplicationCommands();
    // The viewer that was in front before this one, whose leaving hid the Hints palette.
    ApplicationMessageHub* hub = app ? TheApplicationMessageHub() : nullptr;
    const auto* previous = hub ? dynamic_cast<const ViewerDrawingLoop*>(hub->GetTheLastActivator()) : nullptr;
    activation.active = 1;
    SetShouldWeUseQuartzForGraphics(activation.quartz);
    if (!chart.dataView) {
        SendCharMessage("Database for viewer NULL at activate !");
        return;
    }
    const bool pending = paletteSyncPending != 0;
    if (pending) chart.chartType = activation.firstActivationChartType;
    SetBaseMemorySelectionsToTheUniquePlotID(chart.chartType);
    if (app) app->PassOurStratigraphyElementListToPallette(chart.stratigraphicColumns, chart.stratigraphicSelection);

    // A chart type without a grid cell keeps its own picks, as it shows its own options
    // (its record is all that holds them): they go into the memory of the cell its button
    // names, so that the palette shows them, and they are not read back, since the palette
    // may show fewer browsers than the chart has picks.
    TurnOnTheRecordedChartTypeButton();
    const bool withoutACell = IsAChartTypeWithoutACell(chart.chartType);
    int32_t own[4];
    std::copy(std::begin(chart.picks), std::end(chart.picks), own);
    // Its lists, likewise: the palette designed for it reports the lists it shows, which
    // need not be the ones the chart was saved with (or any), and they replace the cell's.
    std::vector<long> ownLists[DiagramSpecificParameters::kListCount];
    DiagramSpecificParameters* ownMemory = withoutACell ? SelectedPaletteMemory() : nullptr;
    if (ownMemory) {
        ownMemory->SetvariableSelections(own[0], own[1], own[2], own[3]);
        for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j)
            if (const long* list = ownMemory->GetPointerToTheSelectionList(j))
                ownLists[j].assign(list, list + std::max(0L, ownMemory->GetSizeOfSelectionList(j)));
    }

    int item = -1;
    if (GetSelectedPushButton(&item) < 0 || SelectedPaletteMemory()) {
        // The first viewer to come to the front makes the palette; one made for a chart with
        // no remembered lists (a chart type without a grid cell, as a viewer file brings) is
        // left empty, and reading its picks back would lose the chart's own. It exists now,
        // so the second call designs it for this chart.
        // The empty palette also reports its empty picks, so the chart's are kept for it.
        const bool paletteExisted = app && app->GetTheVariableSelPallette();
        ShowTheLoadedChartInThePaletteOnComingToFront();
        if (!paletteExisted && app && app->GetTheVariableSelPallette() && !SelectedPaletteMemory()) {
            std::copy(std::begin(own), std::end(own), chart.picks);
            ShowTheLoadedChartInThePaletteOnComingToFront();
        }
        CheckQuartzStatusForThreeDBarCharts();
        // A palette designed just now for a stratigraphic chart has made its designer after
        // the chart's columns were handed over above, to no designer: it gets them now, or
        // it would show none of a chart opened from its file, and build apart from it.
        if (app && chart.chartType == bxStratigraphic1ID)
            app->PassOurStratigraphyElementListToPallette(chart.stratigraphicColumns, chart.stratigraphicSelection);
    }
    if (withoutACell) {
        std::copy(std::begin(own), std::end(own), chart.picks);
        if (ownMemory && ownMemory == SelectedPaletteMemory())
            for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j)
                ownMemory->MakeACopyOfTheSelectionList(j, ownLists[j].empty() ? nullptr : ownLists[j].data(),
                                                       static_cast<long>(ownLists[j].size()));
    } else if (!pending && app) {
        long picks[4] = {-1, -1, -1, -1};
        app->GetSelectedVariables(&picks[0], &picks[1], &picks[2], &picks[3]);
        for (int i = 0; i < 4; ++i) chart.picks[i] = static_cast<int32_t>(picks[i]);
    }
    CheckScrollBarSettings();
    if (controls.header) ActivateControl(controls.header);
    if (controls.markerGroup) ActivateControl(controls.markerGroup);

    // The box's check is the flag only where the box can hold one; a plain group box reads 0
    // and would switch local markers off at every return to the front, so that what the
    // screen showed before a print or an export (whose windows take the front) changed after.
    ControlRef markerBox = controls.markerGroup;
    SetLocalMarkerInUse(markerBox && GetControl32BitMaximum(markerBox) >= 1 ? GetControl32BitValue(markerBox)
                                                                            : chart.localMarkerInUse);
    const int tool = GetSelectedActionSelButton();
    if (chart.localMarkerInUse && (tool == 0 || tool == 1))
        for (ControlRef c : {controls.markerColourButton, controls.markerButton, controls.markerSizeButton})
            if (c) ActivateControl(c);
    if (controls.toolPlacard) ActivateControl(controls.toolPlacard);
    for (ControlRef t : controls.tools)
        if (t) ActivateControl(t);

    UpdateTheTextMenuForTheSelection();
    DrawPlacard(1, 1);

    if (app) {
        app->ResumeMouseMovedEventsForApp();
        app->LetTheGlobalApplicationHandleTheMouseMoveEvent(this, 0);
        app->ChangeMouseMoveRadius(1);
        Point mouse{};
        GetGlobalMouse(&mouse);
        app->RelocateMouseMoveRegion(mouse);
    }
    window.cursorReset = 1;
    window.cursorTracking = 1;
    window.currentCursor = -1;
    if (app) app->AMainTypeWindowHasBeenActivated(this);

    if (pending) {
        paletteSyncPending = 0;
        if (pages.chartList)
            for (long i = HowmanyViewerLiveChartsInSwapSpace() - 1; i >= 0; --i) ChangeToThisChartAsActiveChart(i);
        SetViewerToTheUniquePlotID(activation.firstActivationChartType);
    }
    AdjustTheViewersMainMenu();
    // The Graphic Sublayers Manager went with the viewer when it left the front; it comes back
    // as the header button says it is, or the button and the Windows menu would show it open
    // while no window is there.
    if (window.subLayerPalette) DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(0);
    if (MenuRef windows = GetMenuHandle(kWindowsMenuID)) EnableMenuItem(windows, kPaletteItemOfWindowsMenu);
    // The Stats Analyzer went with the viewer when it left the front and comes back with it.
    if (window.statisticsPalette && floatingPalettes.statisticsShown) window.statisticsPalette->ShowTheWindow();
    // The Hints palette comes back as the last viewer to leave the front had it: a viewer new to
    // the front (whose own memory says hidden) shows it too, and one that closed it is followed.
    const int listerWasVisible =
        previous && previous != this ? previous->activation.messageListerWasVisible : activation.messageListerWasVisible;
    if (app && listerWasVisible) {
        app->ShowApplicationMessageListerPalette(1);
        ShowTheHintsAsTheyStand();
    }
}

void ViewerDrawingLoop::UpdateTheTextMenuForTheSelection()
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app) return;
    short font = 0;
    BXFontStyle style{};
    int size = 0;
    const bool shared =
        GetSelectedPushButton(nullptr) >= 0 && GetSelectedActionSelButton() != 3 &&
        ((chart.dataView && chart.dataView->GetFontCharacteristicsOfSelAndNameOnIfAllTheSame(&font, &style, &size)) ||
         GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(&font, &style, &size));
    if (shared)
        app->HandleTextMenuSettingsWithFontFam(font, size, static_cast<int>(style), 3, 3, 0, 1);
    else
        app->HandleTextMenuSettingsForEditTextControlSelection(2, 32);
}

void ViewerInteraction::Deactivate(EventRecord& event)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (app) app->AViewerHasBeenMovedAwayFromFront(this);
    activation.active = 0;
    for (ControlRef c : {controls.horizontalScrollBar, controls.verticalScrollBar, controls.header})
        if (c) DeactivateControl(c);
    for (ControlRef t : controls.tools)
        if (t) DeactivateControl(t);
    DrawPlacard(0, 1);
    if (app) {
        app->SuspendMouseMovedEventsForApp();
        app->LetTheGlobalApplicationHandleTheMouseMoveEvent(nullptr, 1);
    }
    window.cursorReset = 0;
    window.cursorTracking = 1;
    window.currentCursor = -1;
    HidetheHelpTagOnDeActivateOrDestruction();
    if (app) app->AMainTypeWindowHasBeenDeactivated(this);
    DisableTheViewerMenus();
    if (window.subLayerPalette) window.subLayerPalette->HideTheWindow();
    if (window.statisticsPalette) window.statisticsPalette->HideTheWindow();
    if (MenuRef windows = GetMenuHandle(kWindowsMenuID)) DisableMenuItem(windows, kPaletteItemOfWindowsMenu);
    if (app) {
        activation.messageListerWasVisible = app->IsApplicationMessageListerVisible() ? 1 : 0;
        app->ShowApplicationMessageListerPalette(0);
    }
    BaseWindow::Deactivate(event);
}

int ViewerInteraction::OKToCloseTheWindow()
{
    ApplicationCommands* app = TheApplicationCommands();
    WindowRef w = GetWindowPtr();
    const bool listerWasVisible = app && app->IsApplicationMessageListerVisible();
    if (!DoYouHaveAnOpenSheet() && app) {
        app->ShowApplicationMessageListerPalette(0);
        app->NewMessageToMessagePallette(nullptr, 0);
    }
    if (DoYouHaveAnOpenSheet()) {
        if (w) SelectWindow(w);
        return 0;
    }
    if (!AreThereAnyUnsavedChanges()) return 1;

    auto block = [app](int state) {
        if (app) app->BlockTheVariableFloatingPalette(state);
    };
    // The palette is hidden while the questions run. A window that closes lets it go; one that
    // stays (a cancel, a failed write) shows it again, and the Hints palette with it, since the
    // viewer came back to the front while they were hidden and no later activation shows them.
    auto closes = [&block]() {
        block(0);
        return 1;
    };
    auto stays = [this, &block, app, listerWasVisible]() {
        block(-1);
        // The Hints palette, hidden when the close began, comes back with the viewer's messages.
        if (app && listerWasVisible) {
            app->ShowApplicationMessageListerPalette(1);
            ShowTheHintsAsTheyStand();
        }
        return 0;
    };
    block(1);
    if (window.subLayerPalette) window.subLayerPalette->OKToCloseTheWindow();
    if (w) SelectWindow(w);

    const int answer = AskWhatToDoWithMyFileAndWait();
    if (TheNavigationDialogRef) SendCharMessage("TheNavigationDialogRef should be NULL here");
    if (TheeventUPP) SendCharMessage("TheeventUPP should be NULL here");

    if (answer == kNavAnswerDontSave) return closes();
    if (answer == kNavAnswerCancel) return stays();

    FSSpec file{};
    if (FillInYourAssociatedFile(&file)) {
        const int written = WriteExistingFile(&file);
        if (written == 0) {
            SetWindowHasUnsavedChanges(0);
            return closes();
        }
        // A file that cannot be written in place: the copy is saved through Save As, whose
        // sheet keeps the window open under it. Any other failure keeps the window with its
        // file and its unsaved mark.
        if (written == kWriteProtected) {
            AlertTheUserWithThisMessage("We recommend you save a copy of your work to another file.", " ");
            DoWindowSaveAs();
        }
        return stays();
    }

    const bool quitting = app && app->IsQuitInProgress();
    BXVirtualDataBase* view = chart.dataView;
    int allHaveFiles = 1;
    if (view && !view->AreAlldataSourcesInPipelineCurrentOnDisk(&allHaveFiles)) {
        const int saved = view->SaveAllFilesWichAreNotCurrentOnFile();
        if (w) SelectWindow(w);
        if (saved == -1 && quitting) return stays();
        if (saved == -1 || saved == 0) {
            allHaveFiles = 1;
            view->AreAlldataSourcesInPipelineCurrentOnDisk(&allHaveFiles);
            if (!allHaveFiles) {
                if (saved == -1) return stays();
                return AskToCloseWithoutSaving() ? closes() : stays();
            }
            if (saved == -1) return stays();
        }
    }
    if (navigationResult == kNavAnswerCancel) return stays();
    PurgeGraphObjectUndoStack();
    int saveAs = SaveMyFileAsOrCancel('BXVT');
    if (saveAs == kNavAnswerRunning) {
        WaitForTheNavigationAnswer(1);
        if (TheNavigationDialogRef) DisposeAndNULLTheNavigationDialogRef();
        if (TheeventUPP) DisposeAndNULLTheeventUPP();
        saveAs = navigationResult;
    }
    // Only a written file lets the window go: a cancel, a new-folder answer or a failed
    // write keeps it with its changes.
    return saveAs == kNavAnswerSave && !AreThereAnyUnsavedChanges() ? closes() : stays();
}
