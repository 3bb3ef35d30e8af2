// What the viewer does with the requests of its floating palettes and with the change
// messages of the data sources and of the other users of the same data, and how the
// remembered variable selections follow the sources' columns.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "palettes/layers/NewLayerManagerPallette.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/records/PaletteRecords.h"
#include "foundation/text/NumberText.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/PlotableObjectStack.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/records/LiveChartOrOtherProperty.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// The largest length a page accepts, by unit: inches, centimetres, millimetres.
double LargestLength(double unitsPerInch)
{
    // A page counts 25.4 millimetres, 2.54 centimetres or 1 inch to the inch, so the two
    // thresholds tell the units apart. A page in centimetres passes the second test and gets 3000,
    // the same length as the 30000 millimetres above.
    if (unitsPerInch > 20.0) return 30000.0;
    if (unitsPerInch > 2.0) return 3000.0;
    return 400.0;
}

} // namespace

// ---- palette requests

int ViewerInteraction::MessageToViewerWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message,
                                                                      void* argument)
{
    // A window may lack the button, in which case the control is null and nothing is set.
    auto setTool = [this](int tool, int on) {
        if (controls.tools[tool]) SetControl32BitValue(controls.tools[tool], on);
    };
    // The message decides what argument points to: an int, a row, an array of long or a chart
    // list. The casts are unchecked, so sender and case must agree. Messages about one item or the
    // whole page end in this switch; those about a list of charts fall through to the part below.
    // The result carries an answer only for the questions and is 0 otherwise.
    switch (static_cast<int>(message)) {
    case kLayerSublayersPaletteClosed:
        setTool(14, 0);
        floatingPalettes.sublayersShown = 0;
        // The close box hid it: the next toggle shows it again, and the menu says it is hidden.
        activation.subLayerPaletteVisible = 0;
        return 0;
    case kLayerVariablesPaletteShown: setTool(15, 1); return 0;
    case kLayerVariablesPaletteHidden: setTool(15, 0); return 0;
    case kLayerStatisticsPaletteClosed:
        // The menu is adjusted after the flag is cleared, so that it can reflect the closed
        // palette.
        floatingPalettes.statisticsShown = 0;
        AdjustTheViewersMainMenu();
        return 0;
    case kLayerObjectStatePaletteHidden:
        floatingPalettes.objectStateShown = 0;
        floatingPalettes.objectStateToggle = 0;
        return 0;
    case kLayerObjectStatePaletteShown:
        floatingPalettes.objectStateShown = 1;
        floatingPalettes.objectStateToggle = 1;
        return 0;
    case kLayerItemEdited:
        if (argument) SingleItemEditedInTheLayermanager(static_cast<LiveChartOrOtherProperty*>(argument));
        return 0;
    case kLayerItemEditedSelectObjects:
        if (argument) SingleItemEditedInTheLayermanager(static_cast<LiveChartOrOtherProperty*>(argument));
        // The mode changes even when no row came with the message.
        SetTheViewerIntoGraphicObjectSelectionMode();
        return 0;
    case kLayerCreateChart:
        if (argument && *static_cast<int*>(argument) <= 2) {
            // The counts are compared because a request other than 1 merely opens the source
            // chooser. Only a chart that really was added marks the window as changed.
            const long before = GetNumberOfLiveCharts();
            CreateANewChartInstance(*static_cast<int*>(argument));
            if (GetNumberOfLiveCharts() != before) SetWindowHasUnsavedChanges(1);
        }
        return 0;
    case kLayerDeleteChart:
        if (!argument) return 0;
        // Of the row only the chart index is read.
        DeleteThisLiveChartWithAllItsBellsAndWhistles(static_cast<LiveChartOrOtherProperty*>(argument)->chartIndex);
        InvalidateDrawingArea();
        SetWindowHasUnsavedChanges(1);
        return 0;
    case kLayerWidth:
    case kLayerHeight:
    case kLayerFillTransparency:
    case kLayerLineTransparency:
    case kLayerAxisTransparency:
    case kLayerMarkerTransparency:
    case kLayerXBorder:
    case kLayerYBorder:
        // All eight values take one path. Text that is refused neither redraws the page nor marks
        // it as changed.
        if (argument && ApplyLayerManagerValueEdit(message, static_cast<LiveChartOrOtherProperty*>(argument))) {
            InvalidateDrawingArea();
            SetWindowHasUnsavedChanges(1);
        }
        return 0;
    case kLayerRebuildStacking: {
        // The stack is made afresh from the present page, so the palette's order must refer to the
        // present plottable numbering. It is freed at the end of this case; the rebuild itself
        // refuses a null order.
        std::unique_ptr<PlotableObjectStack> stack(CreatePlotableObjectStack());
        if (stack && RebuildTheMainPlotStackFromPlotableObjectStackAndIndex(stack.get(), static_cast<long*>(argument))) {
            InvalidateDrawingArea();
            SetWindowHasUnsavedChanges(1);
        }
        return 0;
    }
    case kLayerReorderCharts:
        if (!argument) return 0;
        ReOrderTheLiveCharts(static_cast<long*>(argument));
        InvalidateDrawingArea();
        SetWindowHasUnsavedChanges(1);
        return 0;
    case kLayerChartCount: return static_cast<int>(GetNumberOfLiveCharts());
    default: break;
    }
    // Relies on the list messages lying together in the enumeration, from kLayerAnyChartsGrouped
    // to kLayerUnjoin. A new list message declared outside that range would be dropped here
    // without a word.
    if (message < kLayerAnyChartsGrouped || message > kLayerUnjoin || !argument) return 0;

    auto* list = static_cast<LayerChartList*>(argument);
    // Asked before the remapping, since this question is about positions in the list of all
    // objects and not about chart numbers.
    if (message == kLayerAllAreCharts) return AreAllSelectionsInThisALL_ListLiveCharts(list->indices, list->count);
    // The calls below need chart numbers and read the same array, so positions are converted in
    // place first. If that fails, no chart is touched.
    if (!list->areChartIndices && !RemapAllListToLiveChartList(list->indices, list->count)) return 0;
    switch (static_cast<int>(message)) {
    // A question: it returns at once and skips the redraw and the change mark that follow the
    // switch.
    case kLayerAnyChartsGrouped: return AreAnyOfTheseChartsPartOfAGroup(list->indices, list->count);
    case kLayerOverlay: OverLayTheChartsInList(list->count, list->indices); break;
    case kLayerJoin: JoinTheseLiveCharts(list->indices, list->count); break;
    case kLayerOverlayAndJoin:
        OverLayTheChartsInList(list->count, list->indices);
        JoinTheseLiveCharts(list->indices, list->count);
        break;
    case kLayerOverlayAndThematicJoin:
        OverLayTheChartsInList(list->count, list->indices);
        TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(list->indices, list->count, 1,
                                                                   static_cast<ContextIndicator>(1));
        break;
    case kLayerUnjoin: UnJoinTheseLiveCharts(list->indices, list->count); break;
    default: return 0;
    }
    // Reached only by the cases that changed the charts.
    InvalidateDrawingArea();
    SetWindowHasUnsavedChanges(1);
    return 0;
}

// Works in the order parse, check the range, find the row, write. Returns 1 only when a value was
// stored, which is the caller's sign to redraw. Depending on the chart the value goes to the
// window, to the stored record or to both.
int ViewerInteraction::ApplyLayerManagerValueEdit(int message, LiveChartOrOtherProperty* row)
{
    // The palette's text is read only within its field, terminated or not.
    char text[kLayerNameSize];
    std::memcpy(text, row->name, sizeof text);
    // A name that fills the whole field loses its last character to the terminator.
    text[sizeof text - 1] = 0;
    const double v = strtoreal(text);
    // The second test catches NaN, which would slip through the range checks because every
    // comparison with it is false.
    if (v == UNDEFINED_VALUE || v != v) return 0;
    // Range first: a value out of range changes nothing, whatever the item.
    if (message == kLayerWidth || message == kLayerHeight) {
        // The upper limit depends on the page unit: a page in centimetres takes 0.001 to 3000.
        if (v < 0.001 || v > LargestLength(PageUnitsPerInch())) return 0;
    } else if (v < 0.0 || v > 100.0) {
        return 0;   // a transparency or a border, both in per cent
    }
    BXOtherPlotObjects* object = nullptr;
    TheViewersSwapSpaceClass* chartClass = nullptr;
    TheViewersSwapSpace* stored = nullptr;
    int active = 0;
    // The palette puts the typed text in the name field and addresses the row by kind and
    // index.
    const int kind = row->addressing == kLayerRowChart ? 1 : 0;
    const long index = row->chartIndex;
    if (!GetPlotableObjectData(kind, index, &object, &chartClass, &stored, &active) || !object) return 0;
    const bool isChart = object->GetState() == kPageObjectChartAnchor;
    // A chart's own values live in the window (one chart, or the loaded active one) and in
    // its stored record.
    const bool single = !pages.chartList;
    // For the active chart of several, both copies are written; otherwise the window would go on
    // with the old value. An inactive chart changes only in its record.
    const bool toWindow = single || active;
    // From here on a chart on a page with several has a stored record, which the branches below
    // use without testing it again.
    if (isChart && !single && !stored) return 0;

    if (message == kLayerWidth || message == kLayerHeight) {
        // The length is a length on paper. The precise twin of the frame takes it exactly and
        // the frame its nearest pixel, so the row reads what was typed at every scale.
        longRect frame = isChart ? (single ? chart.frame : stored->frame) : *object->GetFrame();
        DFPRect precise{};
        if (!isChart) object->FillInDFPScalingRect(&precise);
        else if (toWindow) precise = mirrors.liveDiagramArea;
        else if (chartClass) chartClass->GetLiveDiagramAreaDFPRect(&precise);
        MatchDFPRectIfDeviateFromNearest(&precise, &frame);
        double across = 0.0, down = 0.0;
        PagePixelsPerPaperUnit(&across, &down);
        if (message == kLayerWidth) {
            // The left edge stays and the right one moves. With left at 100, a width of 5 and
            // 37.795 pixels per unit, the precise edge is 288.975 and the frame's edge 289. Height
            // works the same way from the top.
            precise.right = precise.left + v * across;
            frame.right = NearestInteger(precise.right);
        } else {
            precise.bottom = precise.top + v * down;
            frame.bottom = NearestInteger(precise.bottom);
        }
        // Other objects keep both rectangles themselves, so neither the window nor a chart record
        // is involved.
        if (!isChart) {
            object->SetFrame(&frame);
            object->SetDFPScalingRect(&precise);
            return 1;
        }
        if (!single) {
            stored->frame = frame;
            if (chartClass) chartClass->SetLiveDiagramAreaDFPRect(&precise);
        }
        if (toWindow) {
            chart.frame = frame;
            mirrors.liveDiagramArea = precise;
        }
        return 1;
    }

    // Relies on the four transparency messages following each other in the enumeration, with fill
    // first and marker last.
    if (message >= kLayerFillTransparency && message <= kLayerMarkerTransparency) {
        // The palette shows transparency but opacity is stored: 30 per cent becomes 0.7.
        const double o = 1.0 - v / 100.0;
        if (o < 0.0 || o > 1.0) return 0;
        if (!isChart) {
            // Other objects have only a fill and a line opacity, and -1 stands in for the one not
            // being edited. Axis and marker values are refused, so the page is not marked as
            // changed.
            if (message == kLayerFillTransparency) object->SetFillAndLineOpaqueness(static_cast<float>(o), -1.0f);
            else if (message == kLayerLineTransparency) object->SetFillAndLineOpaqueness(-1.0f, static_cast<float>(o));
            else return 0;
            return 1;
        }
        // The type must come from the same copy that describes the chart now: the window for the
        // single or active chart, the record for the rest.
        const int chartType = single || active ? chart.chartType : stored->chartType;
        // Place of the value among fill, line, axis, marker and 3-D fill.
        int place = message == kLayerFillTransparency   ? 0
                    : message == kLayerLineTransparency ? 1
                    : message == kLayerAxisTransparency ? 2
                                                        : 3;
        // On chart types with a 3-D fill the value goes to place 4, and the plain fill at place 0
        // keeps its opacity.
        if (place == 0 && AreYouAThreeDContextWhichNeeds3DFillOpaqueness(chartType)) place = 4;
        if (!single && chartClass) {
            double values[5] = {2.0, 2.0, 2.0, 2.0, 2.0};   // 2 keeps a value as it is
            values[place] = o;
            chartClass->SetOpaqnessValues(values[0], values[1], values[2], values[3], values[4]);
        }
        // The window's array has the same five places in the same order as the values passed to
        // the record.
        if (toWindow) mirrors.opacities[place] = static_cast<float>(o);
        return 1;
    }

    // Borders: charts only.
    if (!isChart) return 0;
    const double fraction = v / 100.0;
    // The member is chosen once, so the same assignment serves the record and the window, which
    // are of one type. Typing 10 stores 0.1, the fraction from which CreatePlotableObjectStack
    // works out the plot area.
    double TheViewersSwapSpace::*border = message == kLayerXBorder ? &TheViewersSwapSpace::borderX
                                                                   : &TheViewersSwapSpace::borderY;
    if (!single) stored->*border = fraction;
    if (toWindow) chart.*border = fraction;
    return 1;
}

// ---- messages of the sources and of other users

void ViewerInteraction::MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data)
{
    // A message from the window itself is only reported and then handled like any other.
    if (source == this) SendCharMessage("@ 13567y34");
    // Set before the message is looked at, so even an unknown one asks for a new fit.
    refitPending = 1;
    auto tellThePalette = [this](int code) {
        if (TheGlobalApplicationClass)
            TheApplicationMessageHub()->MessageFromViewerToItsViewerToolsIfIthasOne(
                this, static_cast<ViewerToViewerToolsMessage>(code));
    };
    // The order matters. The variable list is renewed and the remembered selections are moved to
    // the new positions first; only then do the tools get them back. Sent earlier, the selections
    // would still be positions in the old list. The redraw comes last.
    auto variableUpdate = [&](int code) {
        UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelectionsNew();
        RebuildRatioStatesNew();
        tellThePalette(code);
        ReinstallTheSynchedSelectionsInViewerToolsIfPossible();
        RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypesNew();
        ReInstallTheStratListInTheStratDiaPallette();
        ReMapTheUseInsteadOfVariablesNew();
        InvalidateDrawingArea();
    };
    switch (static_cast<int>(message)) {
    case 0:
        // While local markers are in use, this message causes no redraw.
        if (!LocalMarkersAreInUse()) InvalidateDrawingArea();
        return;
    case 1: InvalidateDrawingArea(); return;
    case 2:
        SetAnEventWhichShowsThatVariablesHaveBeenRecalculated();
        InvalidateDrawingArea();
        return;
    case 3:
        // Other chart types ignore the message.
        if (CanThisBeAThematicMaster(chart.chartType)) InvalidateDrawingArea();
        return;
    case 4: {
        SearchableBxNamedObjectList* variables = chart.dataView ? chart.dataView->GetVariableList() : nullptr;
        const char* name = static_cast<const char*>(data);
        if (!variables || !name) return;
        // The data is a variable's name, and its position in the variable list becomes the first
        // pick. A name that is not found leaves the pick and the page as they are. The binary
        // search needs the list in sorted order.
        const long position = variables->DoesItExistReturnAbsolutePosBinarySearch(name);
        if (position < 0) return;
        chart.picks[0] = static_cast<int32_t>(position);
        InvalidateDrawingArea();
        return;
    }
    case 5:
        // The source objects get their new names before the update that works with names, such as
        // the check for variables that no longer exist.
        UpdateTheNamesOfSourceObjectsNew();
        variableUpdate(2);
        return;
    case 10: variableUpdate(0); return;
    case 11: variableUpdate(1); return;
    case 12: variableUpdate(2); return;
    case 13:
        RebuildRatioStatesNew();
        InvalidateDrawingArea();
        return;
    case 14:
        // Builds the lists anew without a mapping from old to new positions, so the remembered
        // selections are not moved here as they are in variableUpdate.
        RebuildvariableListMultiAware();
        RebuildRatioStatesNew();
        tellThePalette(0);
        ReinstallTheSynchedSelectionsInViewerToolsIfPossible();
        RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypesNew();
        ReInstallTheStratListInTheStratDiaPallette();
        InvalidateDrawingArea();
        return;
    case 15:
        RebuildRatioStatesNew();
        tellThePalette(1);
        ReinstallTheSynchedSelectionsInViewerToolsIfPossible();
        InvalidateDrawingArea();
        return;
    default: SendCharMessage("undef message bbb"); return;
    }
}

void ViewerInteraction::MessageFromUserToUser(SourceUserMessage message, BaseWindow* sender, void*)
{
    // A missing or own sender is only reported. The sender is not used after this, so null does no
    // harm to the cases below.
    if (!sender || sender == this) SendCharMessage("@1.5");
    refitPending = 1;
    switch (static_cast<int>(message)) {
    // Notes the recalculation and then redraws like the three cases below it.
    case 2: SetAnEventWhichShowsThatVariablesHaveBeenRecalculated(); [[fallthrough]];
    case 7:
    case 8:
    case 9: InvalidateDrawingArea(); return;
    default: SendCharMessage("undef message"); return;
    }
}

void ViewerInteraction::TheMainColorFillPaletteHasChanged() { InvalidateDrawingArea(); }

void ViewerEditCommands::RevealTheFirstSelectedObjectInWorksheet()
{
    // The request travels through the application's message hub; without an application object
    // nothing happens.
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->MessageFromUserToSource(kUserShowFirstSelectedObject, this, nullptr);
}

void ViewerInteraction::RevealTheFirstSelectedPolygonInWorksheet()
{
    // Passes the data view of the chart now held in the window, whichever chart of the page that
    // is.
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->VariableSelectionsChangedByViewer(this, chart.dataView);
}

// Chart c's data view; the window's own on a page with one chart.
BXVirtualDataBase* ViewerDrawingLoop::GetVirtualDataBase(long c)
{
    if (!pages.chartList) return chart.dataView;
    // The loaded chart is answered from the window, as its current values live there; only other
    // charts are read from their records. A chart without a record gives null.
    if (c == pages.loadedChart) return chart.dataView;
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(c);
    return record ? record->dataView : nullptr;
}

// 0 unless the layer manager exists and is shown; then whether the mouse is over it.
int ViewerInteraction::IsMouseHoveringOverNewLayerPallette()
{
    // The cast gives null both when there is no palette and when the window is of another class,
    // so one test covers the two.
    auto* palette = dynamic_cast<NewLayerManagerPallette*>(window.subLayerPalette);
    if (!palette || !palette->GetWindowPtr() || !IsWindowVisible(palette->GetWindowPtr())) return 0;
    return palette->IsMouseHoveringOverYou();
}

// ---- the remembered selections after the sources' variables changed

void ViewerInteraction::UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelectionsNew()
{
    // The method passed works on the chart held in the window; the walk over the page applies it
    // to every chart.
    ForEveryChartOfThePage(&ViewerInteraction::UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelections);
}

// Remembered selections are positions in the variable list, so they must move when the list
// changes. Suppose A, B, C becomes A, C, D: the table is 0, 2, -1 and its inverse 0, -1, 1. A
// selection of C moves from 2 to 1, and one of B is lost.
void ViewerInteraction::UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelections()
{
    if (!chart.dataView) return;
    long count = 0;
    // The table has one entry per new variable, negative where the variable had no old position.
    // It belongs to this method and is freed below, once it has been inverted.
    int32_t* table = chart.dataView->BuildNewVariableListAndCreateMappingTableTowardsTheOld(&count);
    if (!table) {
        SendCharMessage("@ pppqmflls49h14m");
        return;
    }
    // The table names each new position's old index; the lists need the other way round.
    int32_t largest = -1;
    for (long j = 0; j < count; ++j) largest = std::max(largest, table[j]);
    // Sized by the largest old index that survived. If none did, the vector is empty and every
    // selection becomes -1.
    std::vector<long> newOf(static_cast<size_t>(largest + 1), -1);
    for (long j = 0; j < count; ++j)
        if (table[j] >= 0) newOf[static_cast<size_t>(table[j])] = j;
    delete[] table;
    // Gives -1 for a variable that is gone, for an index past the table and for a selection that
    // was already empty.
    auto remap = [&newOf](long old) {
        return old >= 0 && old < static_cast<long>(newOf.size()) ? newOf[static_cast<size_t>(old)] : -1;
    };

    std::vector<long> kept;
    for (long column = 0; column < kChartTypeButtonCount; ++column)
        for (long row = 0; row < kChartTypeGridRows; ++row) {
            const long slot = PaletteMemorySlot(column, row);
            DiagramSpecificParameters* memory = slot < 0 ? nullptr : chart.paletteMemory[slot];
            // Not every place of the button grid has a memory slot, and a slot may still be empty.
            if (!memory) continue;
            for (int list = 0; list < DiagramSpecificParameters::kListCount; ++list) {
                const long n = memory->GetSizeOfSelectionList(list);
                long* entries = memory->GetPointerToTheSelectionList(list);
                if (n <= 0 || !entries) continue;
                // One buffer serves all the lists, so each must be copied into the memory before
                // the next pass clears it.
                kept.clear();
                // Survivors keep their order and the others are dropped, so a list may get
                // shorter.
                for (long k = 0; k < n; ++k)
                    if (const long p = remap(entries[k]); p >= 0) kept.push_back(p);
                // A list that lost all its entries is set to null with length 0, since an empty
                // vector has no element to point to.
                memory->MakeACopyOfTheSelectionList(list, kept.empty() ? nullptr : kept.data(),
                                                    static_cast<long>(kept.size()));
            }
            // Unlike the lists, these four keep their places: a variable that is gone leaves -1
            // instead of closing the gap.
            long x = -1, y = -1, z = -1, z2 = -1;
            memory->GetvariableSelections(&x, &y, &z, &z2);
            memory->SetvariableSelections(remap(x), remap(y), remap(z), remap(z2));
        }
    // A pick that is no variable (the spider chart's definition) stays as it is.
    for (int i = 0; i < 4; ++i)
        if (ChartPickIsAVariable(chart.chartType, i)) chart.picks[i] = static_cast<int32_t>(remap(chart.picks[i]));
}

// The rebuild works on the chart in the window, so on a page with several charts each one is
// brought in, rebuilt and written back in turn.
void ViewerInteraction::RebuildvariableListMultiAware()
{
    auto rebuild = [this] {
        if (chart.dataView) chart.dataView->BuildTheVariableList();
    };
    if (!pages.chartList) {
        rebuild();
        return;
    }
    // Saves the window's chart first; loading chart 0 over it would lose whatever had not been
    // stored yet.
    ShuffleOutCurrentChartToChartList(pages.activeChart);
    const long count = HowmanyViewerLiveChartsInSwapSpace();
    for (long n = 0; n < count; ++n) {
        ShuffleInThisChartFromChartList(n);
        rebuild();
        ShuffleOutCurrentChartToChartList(n);
    }
    // Brings the active chart back, so the window ends with the chart it started with.
    ShuffleInThisChartFromChartList(pages.activeChart);
}

// Gives the tools the selection lists remembered for the chart button now pressed. Nothing is sent
// without a pressed button, an application object or a memory for that button.
void ViewerInteraction::ReinstallTheSynchedSelectionsInViewerToolsIfPossible()
{
    int item = -1;
    if (GetSelectedPushButton(&item) < 0 || !TheGlobalApplicationClass) return;
    DiagramSpecificParameters* memory = SelectedPaletteMemory();
    if (!memory) return;
    for (int list = 0; list < DiagramSpecificParameters::kListCount; ++list) {
        const long n = memory->GetSizeOfSelectionList(list);
        long* entries = memory->GetPointerToTheSelectionList(list);
        // Only lists with entries are sent. The entries still belong to the palette memory, so
        // they are not freed here.
        if (n > 0 && entries) TheApplicationMessageHub()->SetVariableSelections(this, list, entries, n);
    }
}
