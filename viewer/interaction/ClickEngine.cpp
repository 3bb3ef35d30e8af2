// Mouse-downs in a viewer: the controls of the header and the tool column, then the drawing
// area by the selected tool. A press marks the viewer as changed only when it changed what
// a viewer file keeps: a chart type chosen, a record added to the undo store, or an
// operation that marks the viewer itself. Selecting and changing tools leave it alone.
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/records/ChartTypeTable.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/PseudoControlWindow.h"
#include "dialogs/axes/The2DChartScaleDialog.h"
#include "dialogs/viewer/LegendEditors.h"
#include "model/view/DataView.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/menus/Menus.h"
#include "numerics/polygon/SegmentTests.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/interaction/ChartTypeTests.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <vector>

int ViewerInteraction::GetTheControlAMenuButtonMember(ControlRef control)
{
    if (!control) return -1;
    for (int i = 0; i < kChartTypeButtonCount; ++i)
        if (controls.chartTypeMenuButtons[i] == control) return i;
    return -1;
}

// The button's menu pops up below it with its item chosen last; a choice becomes the
// button's menu value. The menu part, or 0 when nothing was chosen.
ControlPartCode ViewerInteraction::PopUpTheButtonMenu(ControlRef control)
{
    MenuRef menu = nullptr;
    GetControlData(control, 0, kControlBevelButtonMenuRefTag, sizeof menu, &menu, nullptr);
    if (!menu) return 0;
    Rect r{};
    GetControlBounds(control, &r);
    Point below{r.bottom, r.left};
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
    LocalToGlobal(&below);
    SetPort(previous);
    MenuItemIndex value = 1;
    GetBevelButtonMenuValue(control, &value);
    const int32_t chosen = PopUpMenuSelect(menu, below.v, below.h, static_cast<int16_t>(value));
    const int item = chosen & 0xFFFF;
    if (item < 1) return 0;
    SetBevelButtonMenuValue(control, static_cast<MenuItemIndex>(item));
    return kControlMenuPart;
}

int ViewerInteraction::TrackMenuButtonMenuGroup(ControlRef control, Point local)
{
    int category = GetTheControlAMenuButtonMember(control);
    if (category < 0) return 0;
    MenuItemIndex before = 0, after = 0;
    ControlPartCode part = 0;
    requests.menuTracking = 1;
    // ← and → in an open menu close it and open the neighbour's at that button's centre.
    for (int moves = 0; moves <= kChartTypeButtonCount * 4; ++moves) {
        nextMenuButton = -1;
        GetBevelButtonMenuValue(control, &before);
        part = PopUpTheButtonMenu(control);
        GetBevelButtonMenuValue(control, &after);
        if (part != 0 || nextMenuButton < 0 || !controls.chartTypeMenuButtons[nextMenuButton]) break;
        category = nextMenuButton;
        control = controls.chartTypeMenuButtons[category];
        Rect r{};
        GetControlBounds(control, &r);
        local = Point{static_cast<int16_t>(r.top + (r.bottom - r.top) * 0.5),
                      static_cast<int16_t>(r.left + (r.right - r.left) * 0.5)};
    }
    requests.menuTracking = 0;
    nextMenuButton = -1;
    const bool wasOn = chart.chartTypeButton == category;
    if (part == 0 || after < 1) return 0;
    // The item shown stays the chart's unless a chart type without a cell stands beside it.
    if (after == before && wasOn && !IsAChartTypeWithoutACell(chart.chartType)) return 0;
    DoesNewMenuselectionNeedUpdate(category);
    UpdateTheUniquePlotID();
    HandleZoomToolSettings();
    return 1;
}

int ViewerDrawingLoop::ShowTheLoadedChartInThePaletteOnComingToFront()
{
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    if (!app) return 0;
    TakeThePaletteDesignOfAChartWithoutACell();
    SynchronizeNamesInToolPalette();
    int count = 0;
    char** names = BuildTextListForVariableSelPalette(&count);
    long* lists[DiagramSpecificParameters::kListCount] = {};
    long sizes[DiagramSpecificParameters::kListCount] = {};
    DiagramSlidersEtc* values = nullptr;
    long picks[4] = {chart.picks[0], chart.picks[1], chart.picks[2], chart.picks[3]};
    // The palette reports selections back while it takes these, and each report replaces
    // the cell's lists: it reads copies, never the lists a report frees.
    std::vector<long> copies[DiagramSpecificParameters::kListCount];
    if (DiagramSpecificParameters* memory = SelectedPaletteMemory()) {
        for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
            const long* list = memory->GetPointerToTheSelectionList(j);
            sizes[j] = list ? std::max(0L, memory->GetSizeOfSelectionList(j)) : 0;
            if (list) copies[j].assign(list, list + sizes[j]);
            lists[j] = list ? copies[j].data() : nullptr;
        }
        values = memory->GetPointerToDiagramSlidersEtc();
        memory->GetvariableSelections(&picks[0], &picks[1], &picks[2], &picks[3]);
    }
    const bool remembered = values != nullptr;
    // A chart without a remembered cell, or of a chart type the grid does not offer (as a
    // viewer file brings; its lists may lie in the cell of the button its record names),
    // shows its own stored options: the palette reports what it shows, and its defaults or
    // the cell's options would overwrite what the chart was saved with, its view among them.
    DiagramSlidersEtc own;
    if (!values || IsAChartTypeWithoutACell(chart.chartType)) values = TheLoadedChartsOwnPaletteValues(&own);
    const int done = app->AViewerHasComeToFront(this, chart.dataView, chart.browserCount, chart.paletteLayout,
                                                chart.chartType, names, picks[0], picks[1], picks[2], picks[3],
                                                chart.selectedPieItem, remembered ? lists : nullptr,
                                                remembered ? sizes : nullptr, values);
    if (names) {
        for (int i = 0; i < count; ++i) delete[] names[i];
        delete[] names;
    }
    return done;
}

DiagramSlidersEtc* ViewerDrawingLoop::TheLoadedChartsOwnPaletteValues(DiagramSlidersEtc* own)
{
    if (!own || (chart.sliderCount <= 0 && chart.checkBoxCount <= 0)) return nullptr;
    for (int i = 0; i < 5; ++i) {
        own->sliderValues[i] = i < chart.sliderCount ? chart.paletteSliders[i] : -1.0;
        own->sliderKinds[i] = -1;
        own->checkBoxValues[i] = i < chart.checkBoxCount ? static_cast<int8_t>(chart.paletteCheckBoxes[i]) : -1;
        own->popUpValues[i] = chart.palettePopUps[i];
    }
    return own;
}

void BXGraphicsViewerWindow::HandleClick(EventRecord& event)
{
    if (WindowRef w = GetWindowPtr(); w && GetUserFocusWindow() != w) SetUserFocusWindow(w);
    HandleClickEngine(event);
    UpdateTheTextMenuForTheSelection();
}

namespace {
// The records of the undo store's current set, so that a click can tell whether it added one.
long UndoRecordCount(VoidPointerStack* set)
{
    return set ? set->Howmany() : 0;
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The pointer's mouse-moved region follows the viewer again after a press.
void ResumeThePointerTracking(BXGraphicsViewerWindow* viewer)
{
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    if (app) {
        app->ResumeMouseMovedEventsForApp();
        app->LetTheGlobalApplicationHandleTheMouseMoveEvent(viewer, 0);
        app->ChangeMouseMoveRadius(1);
        Point mouse{};
        GetGlobalMouse(&mouse);
        app->RelocateMouseMoveRegion(mouse);
    }
    viewer->window.cursorReset = 1;
}

// The charts whose plot area opens the fixed-scale dialog on a command-control-click.
bool PlotAreaOpensTheScale(int32_t chartType)
{
    return IsOneOf(chartType,
                   {bxHorizontalLineID, bxVerticalLineID, bxBubbleScatterID, bxPieScatterID, bxContourXYID,
                    bxContourMapID, bxBinaryScatterID, bxBinarySeriesHorisontal, bxBinarySeriesVertical,
                    bxTheSecondScatterVectorPlotID, bxTheDensitycatterID, bxVoronoiDiagramID, bxTrianglePieScatterID,
                    bxSquarePieScatterID, bxLogisticRegressionChart, bxBarScatterID, bxWindRoseOverlappedScatterDiagram,
                    bxWindRoseStackedScatterDiagram, bxContourMapID_Thematic});
}

// A dialog of the viewer beside a rectangle of its window, zoomed open from it.
void ShowBeside(BaseWindow* dialog, const Rect& global)
{
    Rect from = global;
    dialog->MoveWindowRelativeGlobalCoorRect(&from, kMoveWindowToTheLeft);
    if (WindowRef w = dialog->GetWindowPtr()) {
        TransitionWindow(w, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &from);
        ShowWindow(w);
    }
}
} // namespace

Rect ViewerEditCommands::GlobalRectOfTheWindow(const Rect& local)
{
    Rect r = local;
    PortScope scope(GetBaseWindowPort());
    LocalToGlobalRect(&r);
    return r;
}

void ViewerEditCommands::OpenThePlotScaleDialogBeside(const Rect& global, int kind)
{
    if (dialogSlots.plotScale) return;
    if (chart.frameLocked) {
        Core_Sys_Beep(100);
        return;
    }
    char title[] = "Plot Scale";
    auto* dialog = new (std::nothrow) The2DChartScaleDialog(this, title);
    if (!dialog) return;
    dialogSlots.plotScale = dialog;
    if (kind >= 1 && kind <= 4) window.scale2DChoice = kind;
    // The scale waits while the dialog is open; its OK makes the code positive again.
    if (window.scale2DChoice > 0) window.scale2DChoice = -window.scale2DChoice;
    ShowBeside(dialog, global);
    dialog->ProvideData(window.scale2D[0], window.scale2D[1], std::abs(window.scale2DChoice));
    dialog->ShowDialog();
}

void BXGraphicsViewerWindow::HandleClickEngine(EventRecord& event)
{
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    ResumeThePointerTracking(Self());
    SetNewUndoSetFlag(1);
    window.popUpsThisClick = 0;
    VoidPointerStack* undoSetBefore = window.undo[0];
    const long undoRecordsBefore = UndoRecordCount(undoSetBefore);
    // Whatever way the click ends, a record it put in the undo store marks the viewer.
    struct MarkIfUndoable {
        BXGraphicsViewerWindow* viewer;
        VoidPointerStack* set;
        long count;
        ~MarkIfUndoable()
        {
            VoidPointerStack* now = viewer->window.undo[0];
            if (now != set ? UndoRecordCount(now) > 0 : UndoRecordCount(now) > count)
                viewer->SetWindowHasUnsavedChanges(1);
            viewer->SetNewUndoSetFlag(0);
        }
    } markIfUndoable{Self(), undoSetBefore, undoRecordsBefore};

    int itemBefore = -1;
    const int before = GetSelectedPushButton(&itemBefore);
    const int typeBefore = chart.chartType;
    WindowRef w = GetWindowPtr();
    Point local = event.where;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
    GlobalToLocal(&local);
    SetPort(previous);
    if (app) app->SetPortMagnificationToUnity();
    const bool inDrawingArea = InsideDrawingArea(local) != 0;
    if (!IsWindowActive() && (!inDrawingArea || !app || !app->ShouldWeUseClickThroughInAllWindows())) {
        // A background viewer only comes forward, whatever lies under the press.
        if (w) SelectWindow(w);
        return;
    }
    if (inlineTextEditor &&
        TerminateInlineEditSession(inlineTextEditor->GetControlRef(), static_cast<unsigned long>(-1)) != 0)
        return;
    if (!w) return;

    ControlRef control = nullptr;
    if (FindControl(local, w, &control) == 0 || !control) {
        if (!inDrawingArea) return;
        const EventModifiers m = event.modifiers;
        HandleClickInDrawingArea(local, event.where, m & shiftKey, m & optionKey, m & cmdKey, m & controlKey);
        if (app) app->Mousewentup(TickCount());
        ResumeThePointerTracking(Self());
        window.currentCursor = -1;
        return;
    }

    bool menuChanged = false;
    if (!HandleClickOnAViewerControl(control, local, event.modifiers, &menuChanged)) return;

    int itemNow = -1;
    const int now = GetSelectedPushButton(&itemNow);
    if (now < 0) {
        if (before < 0) return;
        window.axisHotRects[kColumnGraphAxisRect] = Rect{0, 0, 0, 0};
        SetWindowHasUnsavedChanges(1);
        chart.chartType = kChartTypeNone;
        DeleteBXContext();
        HandlePossibleNoChartSelectedForViewerPalette();
        return;
    }
    // The lit button pressed again rebuilds nothing, unless a chart type without a cell
    // (as the gallery brings) stood beside it: the press gives the chart the button's own
    // type, and the palette must show that type's browsers, not the gallery chart's.
    if (now == before && !menuChanged && chart.chartType == typeBefore) return;
    SetWindowHasUnsavedChanges(1);
    chart.axisHotRect = Rect{0, 0, 0, 0};
    window.axisHotRects[kColumnGraphAxisRect] = Rect{0, 0, 0, 0};
    DeleteOldAndCreateNewVariableSelPalette();
    InvalidateDrawingArea();
}

int BXGraphicsViewerWindow::HandleClickOnAViewerControl(ControlRef control, Point local, EventModifiers modifiers,
                                                        bool* menuChanged)
{
    const bool active = IsWindowActive() != 0;
    const int tool = GetTheToolOfTheDrawingArea();
    const bool markerTool = tool == 0 || tool == 1;
    ViewerControls& c = controls;

    if (control == c.markerGroup && active) {
        if (TrackControl(control, local, nullptr) == kControlNoPart) return 0;
        SetLocalMarkerInUse(LocalMarkersAreInUse() ? 0 : 1);
        if (markerTool)
            for (ControlRef m : {c.markerButton, c.markerSizeButton, c.markerColourButton})
                if (m) LocalMarkersAreInUse() ? ActivateControl(m) : DeactivateControl(m);
        window.curveFitRefresh = 1;
        SetWindowHasUnsavedChanges(1);
        InvalidateDrawingArea();
        return 0;
    }
    // The magnification, marker-symbol and marker-colour buttons, the pop-up buttons and
    // the palettes of the tool column.
    if (const int answer = HandleClickOnAToolOrHeaderPopUp(control, local, modifiers); answer >= 0) return answer;
    if (control == c.transparencySlider) {
        // The window shows through while the slider is held; it comes back opaque. The
        // live action finds the viewer through the slider's reference.
        SetControlReference(control, reinterpret_cast<SRefCon>(static_cast<BaseWindow*>(this)));
        if (TrackControl(control, local, MyUserTransparencyHandlerForViewer) != kControlNoPart) {
            SetControl32BitValue(control, 0);
            SetWindowAlpha(1.0f);
        }
        return 0;
    }
    if (control == c.pagesDrawerButton) {
        if (TrackControl(control, local, nullptr) != kControlNoPart) ToggleThePagesDrawer();
        return 0;
    }
    if (control == c.markerSizeButton && active && markerTool && LocalMarkersAreInUse()) {
        MenuItemIndex before = 0, after = 0;
        GetBevelButtonMenuValue(control, &before);
        if (PopUpTheButtonMenu(control) == 0) return 0;
        GetBevelButtonMenuValue(control, &after);
        char text[8] = {};
        GetSymbolSizeAsCStringPercentText(static_cast<int>(after) - 11, text);
        SetControlTitleWithCFString(control, nullptr);
        if (CFStringRef title = PlatformCFStringCreateWithUTF8(text)) {
            SetControlTitleWithCFString(control, title);
            CFRelease(title);
        }
        const int changed = chart.dataView ? chart.dataView->SetNewMarkerSizeForSelectedObjects(after - 11) : 0;
        if (changed > 0) {
            SetWindowHasUnsavedChanges(1);
            InvalidateDrawingArea();
            if (TheGlobalApplicationClass)
                TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, chart.dataView, 0);
        } else if (IsOneOf(chart.chartType,
                           {bxUnivariateCategoricalHistHorisontalID, bxUnivariateCategoricalHistverticalID,
                            bxQCChartFamilyChartID})) {
            InvalidateDrawingArea();
        }
        return 0;
    }
    if (GetTheControlAMenuButtonMember(control) >= 0) {
        *menuChanged = TrackMenuButtonMenuGroup(control, local) != 0;
        if (*menuChanged) window.curveFitRefresh = 1;
        return 1;
    }
    for (int i = 0; i < kChartTypeButtonCount; ++i) {
        if (c.chartTypeButtons[i] != control) continue;
        if (TrackControl(control, local, nullptr) == kControlNoPart) return 0;
        SetControl32BitValue(control, 1);
        UnselectAllPushButtonsExcept(i);
        window.curveFitRefresh = 1;
        UpdateTheUniquePlotID();
        HandleZoomToolSettings();
        return 1;
    }
    int button = -1;
    for (int i = 0; i < kViewerToolCount; ++i)
        if (c.tools[i] == control) button = i;
    if (button >= 0 && button <= 6) {
        static constexpr ControlActionUPP kHoldActions[7] = {nullptr,
                                                              nullptr,
                                                              ZoomToolButtonAction,
                                                              nullptr,
                                                              TextToolButtonAction,
                                                              LineToolButtonAction,
                                                              ShapeToolButtonAction};
        const bool wasOn = GetControl32BitValue(control) == 1;
        if (button == 3 && !wasOn) PurgeGraphObjectUndoStack();
        window.toolChoiceMade = 0;
        SetControlReference(control, reinterpret_cast<SRefCon>(this));
        const ControlPartCode part = TrackControl(control, local, kHoldActions[button]);
        // A choice in the tool's selector selects the tool wherever the button came up.
        if (part == kControlNoPart && !window.toolChoiceMade) return 0;
        window.toolChoiceMade = 0;
        SelectTheViewerTool(button, button != 3);
        return 0;
    }
    if (button == 14 || button == kToolPaletteTool) {
        if (TrackControl(control, local, nullptr) == kControlNoPart) return 0;
        SetControl32BitValue(control, GetControl32BitValue(control) ? 0 : 1);
        // The button now shows the palette's new state, which the sync reads from it.
        if (button == 14) DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(0);
        else DoViewerHandleSynchOrToggleViewerToolsPallette(1);
        return 0;
    }
    if (control == c.verticalScrollBar || control == c.horizontalScrollBar) {
        ControlPartCode part = 0;
        FindControlUnderMouse(local, GetWindowPtr(), &part);
        if ((part < 20 || part > 23) && part != 129) return 0;
        TrackControl(control, local,
                     control == c.verticalScrollBar ? ScrollBarActionVertical : ScrollBarActionHorizontal);
        InvalidateDrawingArea();
        return 0;
    }
    return 0;
}

int ViewerInteraction::GetTheToolOfTheDrawingArea()
{
    const int tool = GetSelectedActionSelButton();
    return tool >= 0 && tool <= 9 ? tool : -1;
}

void ViewerInteraction::SelectTheViewerTool(int tool, bool purge)
{
    UnselectAllActionSelButtonsExcept(tool);
    if (purge) PurgeGraphObjectUndoStack();
    InvalidateDrawingArea();
    pages.undoMode = 2;
    UpdateTheTextMenuForTheSelection();
}

// The legend actions work in the window's pixels: the active chart's frame, pane and legends
// are shifted by the page's scroll offsets for the action (direction 1) and back after it (-1).
void ViewerDrawingLoop::ShiftTheChartsRectanglesByThePageOffset(int direction)
{
    const int32_t dx = direction * drawing.globalOffset[0], dy = direction * drawing.globalOffset[1];
    OffsetlongRectAndDFPRect(&chart.frame, &mirrors.liveDiagramArea, dx, dy);
    OffsetlongRect(&chart.legendRect[0], dx, dy);
    OffsetlongRect(&chart.legendRect[1], dx, dy);
}

int BXGraphicsViewerWindow::HandleClickInDrawingArea(Point local, Point global, int shift, int option, int command,
                                                     int control)
{
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    const int tool = GetTheToolOfTheDrawingArea();
    if (!chart.dataView || tool < 0) return 0;
    Rect port{};
    if (WindowRef w = GetWindowPtr()) GetWindowPortBounds(w, &port);
    drawingAreaPress.dragLimit = Rect{static_cast<int16_t>(window.headerHeight), 35,
                                      static_cast<int16_t>(port.bottom - 16), static_cast<int16_t>(port.right - 16)};
    const int hover = tracking.hoverRegion;
    drawingAreaPress.pointSelectionAllowed =
        !(hover == 6 || hover == 7 || (UsesBinaryAxisClicks() && hover >= 1 && hover <= 4));
    drawingAreaPress.routeCount = 0;
    const bool doubleClick = app && app->IsItAdoubleClick();
    drawingAreaPress.doubleClick = doubleClick ? 1 : 0;
    const bool active = IsWindowActive() != 0;
    const bool markerTool = tool == 0 || tool == 1;

    // 1. A command-click with a marker tool on another chart's pane activates that chart.
    if (command && markerTool) {
        Point where = local;
        const int hit = WasALiveChartClicked(&where);
        if (hit >= 0 && hit != pages.activeChart) {
            drawingAreaPress.Route(kRouteChartActivated);
            ChangeToThisChartAsActiveChart(hit);
            // Another active chart: the shown palette follows it, it is not toggled.
            if (activation.subLayerPaletteVisible) DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(0);
            return 0;
        }
    }
    // 2. A double click with the selection pointer on the legend's frame edits the legend.
    bool legendStepsAllowed = markerTool;
    if (doubleClick && tool == 3 && chart.legendOn) {
        const long h = local.h - drawing.globalOffset[0], v = local.v - drawing.globalOffset[1];
        const int code = longRectHitNew(h, v, &chart.legendRect[0], 4);
        if (code != 0 && code != 13 && code != 14 && code != 15) {
            drawingAreaPress.Route(kRouteLegendEditor);
            DoVieweEditLegendProperties(0);
            return 0;
        }
        if (IsOneOf(chart.chartType,
                    {bxBinarySeriesHorizontalDoubleY, bxBinarySeriesVerticalDoubleX, bxHorizontalLineDiaDoubleY,
                     bxVerticalLineDiaDoubleX, bxHorizontalLineDiaDoubleYDoubleX, bxVerticalLineDiaDoubleXDoubleY,
                     bxBinarySeriesHorizontalDoubleYDoubleX, bxBinarySeriesVerticalDoubleXDoubleY,
                     bxLineCat_2Y_Val_X_Cat_Line_ID, bxLineCat_2X_Val_Y_Cat_Line_ID})) {
            const int second = longRectHitNew(h, v, &chart.legendRect[1], 4);
            if (second != 0 && second != 13 && second != 14 && second != 15) {
                drawingAreaPress.Route(kRouteLegendEditor);
                DoVieweEditLegendProperties(1);
                return 0;
            }
        }
        if (code >= 13 && code <= 15 && !shift && !option && !command && !control) legendStepsAllowed = true;
    }
    if (legendStepsAllowed) {
        // 3. Presses on the legends go to the legend and chart hit routine.
        if (chart.legendOn) {
            // The legends are kept in page pixels and drawn shifted by the scroll offsets.
            auto inside = [&](const longRect& r) {
                const long h = local.h - drawing.globalOffset[0], v = local.v - drawing.globalOffset[1];
                return h >= r.left + 5 && h < r.right - 5 && v >= r.top + 5 && v < r.bottom - 5;
            };
            Point where = local;
            // A hit on legend 1 or 2: the command and control keys carry the legend's number.
            auto hitTheLegend = [&](int legend) {
                drawingAreaPress.Route(kRouteLegendHit);
                ShiftTheChartsRectanglesByThePageOffset(1);
                DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&where, shift ? 1 : 0, option ? 1 : 0,
                                                                               command ? legend : 0,
                                                                               control ? legend : 0);
                ShiftTheChartsRectanglesByThePageOffset(-1);
                window.curveFitRefresh = 1;
            };
            if (chart.legendShown[0] && inside(chart.legendRect[0])) {
                hitTheLegend(1);
                return 0;
            }
            const bool secondLegend =
                IsOneOf(chart.chartType,
                        {bxBinarySeriesHorizontalDoubleY, bxBinarySeriesVerticalDoubleX, bxHorizontalLineDiaDoubleY,
                         bxVerticalLineDiaDoubleX, bxHorizontalLineDiaDoubleYDoubleX, bxVerticalLineDiaDoubleXDoubleY,
                         bxBinarySeriesHorizontalDoubleYDoubleX, bxBinarySeriesVerticalDoubleXDoubleY,
                         bxBarLineCombinationCat_Y_Value_X_Cat_ID, bxBarLineCombinationCat_X_Value_Y_Cat_ID,
                         bxAreaLineCombinationCat_Y_Value_X_Cat_ID, bxAreaLineCombinationCat_X_Value_Y_Cat_ID,
                         bxLineCat_2Y_Val_X_Cat_Line_ID, bxLineCat_2X_Val_Y_Cat_Line_ID}) ||
                AColorBarLegendIsDrawnAtSecondPos();
            if (secondLegend && chart.legendShown[1] && inside(chart.legendRect[1])) {
                hitTheLegend(2);
                return 0;
            }
        }
        // 4. Double clicks on the drawing area of the marker tools, and the dialogs of the
        // chart's plane transparency and plot scale.
        if (chart.chartType != bx3DSpinningScatterID && markerTool) {
            if (doubleClick || (shift && control)) {
                drawingAreaPress.Route(kRouteDoubleClick);
                if (HandleDoubleClickInDrawingArea(local) != 0) return 0;
            }
            if (shift && !control && (chart.chartType == bxContour3DID || chart.chartType == bxContour3DIDXY) &&
                !legendEditors.transparency) {
                drawingAreaPress.Route(kRouteTransparency);
                legendEditors.pendingTransparency = legendEditors.xyPlaneTransparency;
                char title[] = "Define Transparency for X-Y Plane";
                auto* editor = new (std::nothrow) TransparencyDialog(this, legendEditors.pendingTransparency, title);
                if (editor) {
                    legendEditors.transparency = editor;
                    ShowBeside(editor, GlobalRectOfTheWindow(chart.axisHotRect));
                }
                return 0;
            }
            if (command && control && PlotAreaOpensTheScale(chart.chartType) && PtInRect(local, &chart.axisHotRect)) {
                drawingAreaPress.Route(kRoutePlotScale);
                OpenThePlotScaleDialogBeside(GlobalRectOfTheWindow(chart.axisHotRect), 0);
                return 0;
            }
        }
    }
    // 5. By tool.
    switch (tool) {
    case 0:
    case 1:
        if (control) {
            if (command) {
                drawingAreaPress.Route(kRouteMosaic);
                if (ServiceIfNecessaryTheMosaicChart(local) != 0) return 0;
            }
            drawingAreaPress.Route(kRouteContextualMenu);
            HandleContextualMenus(global, shift, option);
            return 0;
        }
        break;
    case 2:
        drawingAreaPress.Route(kRouteZoomTool);
        ZoomToolPressInDrawingArea(local, global, shift, option, command, control);
        return 0;
    case 3:
        drawingAreaPress.Route(kRouteObjectClick);
        HandleOtherObjectAndLiveDiaClicked(local, global, shift ? 1 : 0, option ? 1 : 0, command ? 1 : 0,
                                           control ? 1 : 0);
        return 0;
    case 4:
    case 5:
    case 6: {
        if (!active) break;
        Point where = local;
        int taken = 0;
        const int square = shift ? 1 : 0;
        if (tool == 4) {
            drawingAreaPress.Route(kRouteTextTool);
            taken = WasTextToolUsed(&where);
        } else if (tool == 5 && window.lineTool == 1) {
            drawingAreaPress.Route(kRoutePolygonTool);
            taken = WasPolygonToolUsed(&where);
        } else if (tool == 5) {
            drawingAreaPress.Route(kRouteLineTool);
            taken = WasLineToolUsed(&where);
        } else if (window.shapeTool == 1) {
            drawingAreaPress.Route(kRouteRoundRectTool);
            taken = WasRoundRectToolUsed(&where, square);
        } else if (window.shapeTool == 2) {
            drawingAreaPress.Route(kRouteOvalTool);
            taken = WasOvalToolUsed(&where, square);
        } else {
            drawingAreaPress.Route(kRouteRectTool);
            taken = WasRectToolUsed(&where, square);
        }
        if (taken) return 0;
        break;
    }
    default:
        if (active) {
            drawingAreaPress.Route(kRouteBeep);
            Core_Sys_Beep(100);
        }
        break;
    }
    // 6. Press and drag of the data objects.
    drawingAreaPress.Route(kRouteDataObjects);
    PressAndDragOnDataObjects(local, global, tool, shift, option, command);
    return 0;
}
