// The viewer menu's commands: each reaches the operation that carries it out on the active
// chart, the selected page objects or the viewer's settings, or opens the dialog that edits
// them. Commands that are offered but not carried out beep and change nothing.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationColourPalettes.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/viewer/ArrangeDialogs.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "foundation/collections/PointerList.h"
#include "palettes/layers/NewLayerManagerPallette.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/palette/StatisticsPaletteWindow.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/services/PlotTemplateRecord.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace {
// Carries each viewer command to the active chart, the page objects in pages.objects or the
// viewer's own settings, then asks for a redraw where something visible may have changed. Commands
// on page objects walk the page list and pick by kind and selection, and several of them run
// inside one undo set. Dialogs and palettes are remembered in slots of the viewer: a filled slot
// means one exists already, so a second request does not make another. Chart state is read from
// chart for the loaded chart and from the swap space for the others.
constexpr int kGraphicObjectTool = 3;
// The header's text-and-line colour button, where the line, fill and Z-level palette
// editors zoom open from.
constexpr int kLineColourButton = 10;
// The list stores untyped pointers, so the cast trusts that page objects are its only content.
// Callers still test the result for null.
BXOtherPlotObjects* PageObject(VoidPointerStack* list, int32_t i)
{
    return static_cast<BXOtherPlotObjects*>(list->GetItem(i));
}

// A menu command on the selection is one user action, as a click is: the undo records it
// makes start a set of their own, so that Undo takes back this command alone, not with it
// the action before (or the redo a last Undo left).
template <typename Change> void AsOneUndoSet(ViewerInteraction* viewer, Change change)
{
    viewer->SetNewUndoSetFlag(1);
    change();
    viewer->SetNewUndoSetFlag(0);
}

// Null is accepted and answers false, so a list entry can be passed in unchecked.
bool IsPolygonKind(const BXOtherPlotObjects* o)
{
    return o && (o->GetState() == kPageObjectPolygon || o->GetState() == kPageObjectFilledPolygon);
}

// The kinds that can be anchored in a chart: text line, line, rectangle, rounded rectangle
// and unfilled polygon.
bool IsAnchorableKind(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 8;
}

// The four axes of a description, left Y, right Y, lower X and upper X.
template <typename Visit>
void ForTheFourAxes(AxisProperty* axes, Visit visit)
{
    if (!axes) return;
    for (AxisPropertyItem* item : {axes->GetLeftYAxis(), axes->GetRightYAxis(), axes->GetLowerXAxis(),
                                   axes->GetUpperXAxis()})
        if (item) visit(item);
}
} // namespace

// ---- axes

void ViewerInteraction::DoViewerMakeRegressionEquationStatic()
{
    RemoveEquationTagFromAllSelectedOtherObjects();
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweRestoreDefaultAxisTitle()
{
    PlotTemplateRecord* record = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    if (!record || !record->GetAxisProperty()) return;
    // Only the mark that the user defined the title is cleared on each axis; the rest of the
    // record, ranges included, is left alone. Without a record for the selected variables there is
    // nothing to restore.
    ForTheFourAxes(record->GetAxisProperty(), [](AxisPropertyItem* a) { a->SetTitleDefinedByUser(0); });
    for (int i = 0; i < 3; ++i) chart.selectionChanged[i] = 1;
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweRestoreDefaultAxisRange()
{
    PlotTemplateRecord* record = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    if (!record || !record->GetAxisProperty()) return;
    // Minimum, maximum and step share one mark per axis, so the three go back to their defaults
    // together.
    ForTheFourAxes(record->GetAxisProperty(), [](AxisPropertyItem* a) { a->SetMinMaxStepDefinedByUser(0); });
    for (int i = 0; i < 3; ++i) chart.selectionChanged[i] = 1;
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweRestoredefaultAxisBehavior()
{
    // This goes further than the title and range commands: the whole template record is deleted,
    // with whatever else it held for this selection. When there was none to delete, nothing is
    // redrawn.
    if (!DeleteExistingPlotTemplateRecordForTheCurrentVariableSelection()) return;
    for (int i = 0; i < 3; ++i) chart.selectionChanged[i] = 1;
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweEditLegendProperties(int second)
{
    // The editor opens beside the legend as the window shows it: the legend actions take the
    // chart's rectangles in window pixels, as the legend's clicks hand them over.
    ShiftTheChartsRectanglesByThePageOffset(1);
    // The last argument picks the legend: 2 when second is set, otherwise 1.
    DoActionOnHitLegend_CONTROLCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(Point{-1000, -1000}, 0, 0, 0,
                                                                                  second ? 2 : 1);
    // The shift is applied to the stored rectangles themselves, so it must be taken back exactly
    // once. A return added between the two calls would leave the chart's rectangles displaced by
    // the page offset.
    ShiftTheChartsRectanglesByThePageOffset(-1);
}

void ViewerInteraction::DoVieweEditLegendItemProperties()
{
    // The click point below is computed from the drawn legend's rectangle, so the legend must be
    // on, have entries and have been drawn.
    if (!chart.legendOn || !DoesTheActiveChartHasALegendWithEntries() || !drawing.activeLegendDrawn[0]) return;
    // The second legend's first entry when only it is selected, else the first legend's.
    const int k = !chart.legendSelected[0] && drawing.activeLegendDrawn[1] && chart.legendSelected[1] ? 1 : 0;
    // The legend's rectangles are in page pixels; a click is in the window's.
    ShiftTheChartsRectanglesByThePageOffset(1);
    // The inset puts the point inside the first entry. With an item size of 12 it is 10, so a
    // legend whose shifted top left is at 100, 200 is hit at 110, 210.
    const int32_t inset = chart.legendItemSize[k] / 2 + 4;
    Point where{static_cast<int16_t>(chart.legendRect[k].top + inset),
                static_cast<int16_t>(chart.legendRect[k].left + inset)};
    // The command imitates a click on that entry, so the menu and the mouse open the same editor
    // by the same path.
    DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&where, 0, 0, 0, 0);
    ShiftTheChartsRectanglesByThePageOffset(-1);
}

void ViewerInteraction::DoVieweEditContourLinesAndLabels() { DoViewerContourAttributeDialog(); }

// ---- the commands offered but not carried out
void ViewerInteraction::DoVieweSetThePlotScale() { Core_Sys_Beep(100); }
void ViewerInteraction::DoVieweSetXYPlaneTransparency() { Core_Sys_Beep(100); }
void ViewerInteraction::DoViewePlacedImageSize400() { Core_Sys_Beep(100); }
void ViewerInteraction::DoViewePlacedImageSize300() { Core_Sys_Beep(100); }
void ViewerInteraction::DoViewePlacedImageSize200() { Core_Sys_Beep(100); }
void ViewerInteraction::DoViewePlacedImageSize100() { Core_Sys_Beep(100); }
void ViewerInteraction::DoViewePlacedImageSize75() { Core_Sys_Beep(100); }
void ViewerInteraction::DoViewePlacedImageSize50() { Core_Sys_Beep(100); }
void ViewerInteraction::DoViewePlacedImageSize25() { Core_Sys_Beep(100); }
void ViewerInteraction::DoVieweToggleSnapToGrid() { Core_Sys_Beep(100); }
void ViewerInteraction::DoVieweRemoveFillFromGraphicObject() { Core_Sys_Beep(100); }
void ViewerInteraction::DoVieweRemoveOutlineFromGraphicObject() { Core_Sys_Beep(100); }

// ---- colour palettes

void ViewerInteraction::OpenTheColorPaletteEditor(int code, const char* title, RGBColor* palette,
                                                       ControlRef from)
{
    // One slot serves the five palettes, so a single editor can be open at a time. Asking for
    // another palette meanwhile brings the open editor forward and leaves its mode and palette
    // unchanged.
    if (legendEditors.palette) {
        BringTheOpenDialogToFront(static_cast<BaseDialog*>(legendEditors.palette));
        return;
    }
    legendEditors.paletteMode = code;
    char text[128] = {};
    // The constructor gets a local copy of the title, cut to 127 characters if it is longer.
    std::snprintf(text, sizeof text, "%s", title);
    auto* editor = new (std::nothrow) ColorPaletteBuild(this, text, palette);
    if (!editor || !editor->WasWindowCreationSuccessful()) {
        // Reached both when no memory was found and when the window could not be made; deleting
        // null does nothing. The slot is still empty, so the command can be tried again.
        delete editor;
        SendCharMessage("Mem Err");
        return;
    }
    legendEditors.palette = editor;
    // Only the Z-level palette ties colours to data values. The viewer's 256 values and their
    // defined marks are copied into the editor first, and UpdateMappings then lets it take them
    // up. Either array may be missing.
    if (code == 4) {
        double* values = editor->GetPaletteToDFPMappings();
        unsigned char* defined = editor->GetPaletteToDFPMappingsDefinedPoints();
        for (int j = 0; j < 256; ++j) {
            if (values) values[j] = window.valueRamp[j];
            if (defined) defined[j] = window.valueRampFlags[j];
        }
        editor->UpdateMappings();
    }
    Rect origin{};
    // Without a button the rectangle stays empty at 0, 0, and the zoom starts from the port's
    // origin.
    if (from) GetControlBounds(from, &origin);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    // Control bounds are local to the viewer's window, and the conversion to screen coordinates
    // works in the current port. The viewer's port is therefore set for that one step and the
    // caller's port put back afterwards.
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    LocalToGlobalRect(&origin);
    SetPort(saved);
    if (WindowRef w = editor->GetWindowPtr()) {
        TransitionWindow(w, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &origin);
        ShowWindow(w);
    }
}

void ViewerInteraction::DoVieweEditColorPaletteForTextAndLines()
{
    ApplicationColourPalettes* app = TheApplicationColourPalettes();
    // Without an application palette object the editor is given a null palette. The fill, marker
    // and bar/pie commands do the same.
    OpenTheColorPaletteEditor(2, "Graphic Viewer Color Palette Editor (Text/Lines)",
                              app ? app->GetPointerToPlotObjectsLineColorPalette() : nullptr,
                              controls.tools[kLineColourButton]);
}

void ViewerInteraction::DoVieweEditColorPalettForFill()
{
    ApplicationColourPalettes* app = TheApplicationColourPalettes();
    OpenTheColorPaletteEditor(3, "Graphic Viewer Color Palette Editor (Fill)",
                              app ? app->GetPointerToPlotObjectsFillColorPalette() : nullptr,
                              controls.tools[kLineColourButton]);
}

void ViewerInteraction::DoVieweEditColorPaletteForContour()
{
    // This palette comes from the viewer, whereas the other four come from the application's
    // shared palettes. Code 4 also makes the editor load the value mappings.
    OpenTheColorPaletteEditor(4, "Graphic Viewer Color Palette Editor (Z-Level)",
                              static_cast<RGBColor*>(GetPointerToViewersZmapColorPalette()),
                              controls.tools[kLineColourButton]);
}

void ViewerInteraction::DoVieweEditColorPaletteForMarkers()
{
    ApplicationColourPalettes* app = TheApplicationColourPalettes();
    OpenTheColorPaletteEditor(1, "Graphic Viewer Color Palette Editor (Marker Color)",
                              app ? app->GetPointerToViewersMarkerColorPalette() : nullptr,
                              controls.markerColourButton);
}

void ViewerInteraction::DoVieweEditColorPaletteForLegendKeyFill()
{
    ApplicationColourPalettes* app = TheApplicationColourPalettes();
    // The mode code 10 tells this palette from the marker palette, although both editors zoom out
    // of the marker colour button.
    OpenTheColorPaletteEditor(10, "Graphic Viewer Color Palette Editor (Bar/Pie Color)",
                              app ? app->GetPointerToHistPiePrefColorPalette() : nullptr, controls.markerColourButton);
}

// ---- the arrange and offset sheets

namespace {
// Shows a made dialog as a sheet of the viewer and keeps it in its slot; one that could
// not be made is logged and freed.
bool ShowAsTheViewersSheet(ViewerInteraction* viewer, BaseDialog*& slot, BaseDialog* dialog, const char* failure)
{
    // On failure the slot is not touched, so the command stays available. The dialog has been
    // deleted by the time false is returned, and the caller must not use its pointer again.
    if (!dialog || !dialog->WasWindowCreationSuccessful()) {
        SendCharMessage(failure);
        delete dialog;
        return false;
    }
    // The slot is filled before the sheet is shown, so a repeat of the command finds it taken as
    // soon as the sheet is up.
    slot = dialog;
    dialog->ShowTheDialogAsSheet(viewer);
    return true;
}
} // namespace

void ViewerInteraction::DoVieweAlignToGrid()
{
    // A filled slot means that the sheet already exists, and the command then does nothing. The
    // other commands that open sheets use the same test on slots of their own.
    if (arrangeDialogs.alignToGrid) return;
    char title[] = "Align Objects";
    ShowAsTheViewersSheet(this, arrangeDialogs.alignToGrid, new (std::nothrow) AlignToGridDialog(this, title), "Mem Err");
}

void ViewerInteraction::DoVieweAlignObjects()
{
    if (arrangeDialogs.alignObjects) return;
    char title[] = "Align Objects";
    ShowAsTheViewersSheet(this, arrangeDialogs.alignObjects, new (std::nothrow) AlignObjectsDialog(this, title), "Mem Err");
}

void ViewerInteraction::DoVieweScaleByPercent()
{
    if (arrangeDialogs.scaleByPercent) return;
    char title[] = "Scale By Percent";
    ShowAsTheViewersSheet(this, arrangeDialogs.scaleByPercent, new (std::nothrow) ScaleByPercentDialog(this, title),
                 "Mem Err");
}

void ViewerInteraction::DoViewerSetVariableXYTranslationForSelectedColumns()
{
    BXVirtualDataBase* view = chart.dataView;
    // Needs a data view to read the columns from, and no offset sheet already open.
    if (!view || arrangeDialogs.coordinateOffset) return;
    if (!view->AreThereAnySelectedVariables()) {
        Core_Sys_Beep(100);
        return;
    }
    int apply = 0;
    double x = 0.0, y = 0.0;
    // The sheet starts from the offsets the selected columns have now. If the view cannot supply
    // them, no sheet opens and there is no beep.
    if (!view->FillInStartPropertyForPolygonOffsetDialog(&apply, &x, &y)) return;
    auto* dialog = new (std::nothrow) SetAndActivateVariablePolyCoordinateOffsetDialog(this);
    // The settings go in only after a true result, since a dialog that failed has already been
    // freed inside the call.
    if (ShowAsTheViewersSheet(this, arrangeDialogs.coordinateOffset, dialog, "Mem Err")) dialog->SetTheSettings(apply, x, y);
}

// ---- grid and rulers

void ViewerInteraction::DoVieweToggleRulerState()
{
    // Hidden rulers draw no marks and erase none: the marks showing go with the rulers.
    if (drawing.rulersShown) EraseTheRulerMarks();
    // The word the drawing loop and the menu's check mark read.
    drawing.rulersShown = drawing.rulersShown ? 0 : 1;
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweToggleGridState()
{
    window.gridSettings.gridOn = window.gridSettings.gridOn ? 0 : 1;
    InvalidateDrawingArea();
}

// ---- page objects

void ViewerInteraction::DoVieweFlipHorizontally()
{
    AsOneUndoSet(this, [this] { FlipHorizontalForRelevantSelectedOtherObjects(); });
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweFlipVertically()
{
    AsOneUndoSet(this, [this] { FlipVerticalForRelevantSelectedOtherObjects(); });
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweSmoothPoints()
{
    AsOneUndoSet(this, [this] { SmoothAllPointsForRelevantSelectedOtherObjects(); });
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweUnsmoothPoints()
{
    AsOneUndoSet(this, [this] { UnSmoothAllPointsForRelevantSelectedOtherObjects(); });
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweLockObject()
{
    LockAllSelectedObjects();
    InvalidateDrawingArea();
}

void ViewerInteraction::DoVieweUnlockObject()
{
    UnlockAllSelectedObjects();
    InvalidateDrawingArea();
}

BXOtherPlotObjects* ViewerInteraction::FirstSelectedPolygonObject()
{
    // The list is tested on every turn, so a viewer without page objects simply gets null. With
    // several polygons selected, the first in list order is taken.
    for (int32_t i = 0; pages.objects && i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = PageObject(pages.objects, i);
        if (IsPolygonKind(o) && o->IsSelected()) return o;
    }
    return nullptr;
}

void ViewerInteraction::DoVieweConnectToChartAsFilterRegion() { ConnectSelectedPolygonToChart(); }

void ViewerInteraction::DoViewerMapSelectedPolylineAsPolygonToClipboard()
{
    BXOtherPlotObjects* polygon = FirstSelectedPolygonObject();
    if (!polygon) return;
    // The clipboard step takes its polygon from the holder, not as an argument, so the holder must
    // be set before it. It is cleared afterwards so that no pointer stays behind to an object that
    // may later be deleted.
    HoldThePolygonObject(polygon);
    PlaceTheTemporaryHolderOfObjectPolygonInRealWorldCoordinatesOnClipboard();
    HoldThePolygonObject(nullptr);
}

void ViewerInteraction::DoVieweMakeChartActive()
{
    MakeCurrentInactiveSelectedChartTheActiveChart();
    InvalidateDrawingArea();
}

// ---- chart anchors

int ViewerDrawingLoop::CanAllOtherSelectionsBecomeAnchored()
{
    // The answer is all or nothing: selected objects of kinds 1 and 2 give 1, but adding one of
    // kind 3 gives 0. Chart anchors are passed over even when selected, and with nothing else
    // selected the answer is 0.
    if (!UsesBinaryAxisClicks() || !pages.objects) return 0;
    int selected = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = PageObject(pages.objects, i);
        if (!o || o->GetState() == kPageObjectChartAnchor || !o->IsSelected()) continue;
        if (!IsAnchorableKind(o->GetState())) return 0;
        ++selected;
    }
    return selected > 0 ? 1 : 0;
}

int ViewerDrawingLoop::AreThereAnySelectedChartWithAnchoredObjects()
{
    if (!pages.objects) return 0;
    // A lone chart needs no selection to be meant by the command. With several charts, only those
    // whose frame is selected count.
    const bool single = !pages.chartList || HowmanyViewerLiveChartsInSwapSpace() <= 1;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = PageObject(pages.objects, i);
        if (!o || o->GetState() != kPageObjectChartAnchor || !o->DoYouContainChartElements()) continue;
        if (single) return 1;
        const long c = GetTheLiveChartNumberWhichCorrepondToThis(o);
        // The loaded chart's live state is in chart, so its selection is read there. The other
        // charts are read from their swap space blocks, and a missing block counts as not
        // selected.
        const TheViewersSwapSpace* state = c == pages.loadedChart ? &chart : GetPointerToLiveCharsDataBlocktNo(c);
        if (state && state->frameSelected) return 1;
    }
    return 0;
}

void ViewerInteraction::DoVieweConnectToChartAsChartMember()
{
    if (!UsesBinaryAxisClicks() || !pages.objects) return;
    BXOtherPlotObjects* anchor = GetTheOtherObjectWhereTheActiveChartSits();
    if (!anchor) return;
    const bool borders = AreBordersOnForActiveThisChart() != 0;
    // A chart without borders has no margin to allow for, whatever widths are still stored.
    const double marginX = borders ? chart.borderX : 0.0, marginY = borders ? chart.borderY : 0.0;
    const double scaling = GetImageWellScaling();
    // The axes the chart was last drawn with, which map the objects into its units.
    AxisProperty* axes = drawing.currentAxis ? drawing.currentAxis : GetPointerToExistingAxisPropertyForThisChart();
    if (!axes) return;
    // The walk follows the page list, and behind drops to 0 once the anchor is passed. In a list
    // of A, anchor, B, object A is connected as lying behind the chart and B as lying in front.
    int behind = 1, connected = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = PageObject(pages.objects, i);
        if (!o) continue;
        if (o == anchor) {
            behind = 0;
            continue;
        }
        // Unsuitable objects are skipped one by one, so the suitable part of a mixed selection is
        // still connected.
        if (o->GetState() == kPageObjectChartAnchor || !o->IsSelected() || !IsAnchorableKind(o->GetState())) continue;
        o->ConnectObjectToTheActiveChartProvided(anchor, axes, marginX, marginY, &chart.frame,
                                                 &mirrors.liveDiagramArea, scaling, behind, chart.chartType);
        // A connected object stays in the page list as a member of the anchor.
        if (o->IsMemberOfAGroup()) ++connected;
    }
    if (connected) InvalidateDrawingArea();
}

void ViewerInteraction::DoViewerReleaseAnchoredObjectsFromSelectedChart()
{
    if (!pages.objects) return;
    const bool single = !pages.chartList || HowmanyViewerLiveChartsInSwapSpace() <= 1;
    std::vector<BXOtherPlotObjects*> anchors;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = PageObject(pages.objects, i);
        if (!o || o->GetState() != kPageObjectChartAnchor) continue;
        // The same rule for choosing charts as in AreThereAnySelectedChartWithAnchoredObjects, so
        // the two need to be changed together. Here an anchor is taken whether or not it has
        // members.
        bool selected = single;
        if (!single) {
            const long c = GetTheLiveChartNumberWhichCorrepondToThis(o);
            const TheViewersSwapSpace* state = c == pages.loadedChart ? &chart : GetPointerToLiveCharsDataBlocktNo(c);
            selected = state && state->frameSelected;
        }
        if (selected) anchors.push_back(o);
    }
    // Releasing puts the members back into the page list, so the walk above comes first.
    for (BXOtherPlotObjects* anchor : anchors) anchor->ReleaseAnchoredObjects();
    InvalidateDrawingArea();
}

// ---- the layer palette

void ViewerInteraction::DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(int toggle)
{
    // A toggle (the menu command) flips the flag and sets the header button to it; otherwise
    // the header button says what the flag is.
    ControlRef button = controls.tools[14];
    // The two paths run in opposite directions: the menu command writes the button from the flag,
    // while a click on the button has already changed it and the flag follows. Flipping the flag
    // in the second case would undo the click.
    if (toggle) {
        activation.subLayerPaletteVisible = activation.subLayerPaletteVisible ? 0 : 1;
        if (button) SetControl32BitValue(button, activation.subLayerPaletteVisible);
    } else if (button) {
        activation.subLayerPaletteVisible = GetControl32BitValue(button) ? 1 : 0;
    }
    // The palette is made when it is first wanted and kept after that. Hiding it leaves the slot
    // filled, so the next showing reuses the same window.
    if (activation.subLayerPaletteVisible && !window.subLayerPalette) {
        auto* made = new (std::nothrow) NewLayerManagerPallette(this);
        if (made && made->WasWindowCreationSuccessful()) {
            window.subLayerPalette = made;
        } else {
            delete made;
            SendCharMessage("Could not create the sublayers manager");
        }
    }
    if (BaseWindow* palette = window.subLayerPalette) {
        if (activation.subLayerPaletteVisible) {
            palette->ShowTheWindow();
            // Only when shown from the header button is the palette also brought to the front.
            if (!toggle && palette->GetWindowPtr()) SelectWindow(palette->GetWindowPtr());
        } else {
            palette->HideTheWindow();
        }
    }
    // Comes last, so that the menu is adjusted to the flag's new value.
    AdjustTheViewersMainMenu();
}

// ---- the statistics palette

// The Stats Analyzer of this viewer: made at the first asking over the viewer's data view,
// shown and hidden by the command after that, deleted with the viewer. Its close box only
// hides it, and tells us, so the methods keep what the user chose for the next showing.
void ViewerInteraction::DoVieweToggleGStatisticsPalette(int)
{
    BXVirtualDataBase* view = GetVirtualDataBase();
    if (!view) return;
    auto* palette = static_cast<NewStatisticsPaletteWindow*>(window.statisticsPalette);
    // The flag says whether the palette is showing. The pointer cannot, because a palette that was
    // closed stays alive in its slot.
    if (palette && floatingPalettes.statisticsShown) {
        palette->OKToCloseTheWindow();   // its closing message clears the flag and the menu's check
        return;
    }
    if (!palette) {
        char name[300];
        const char* title = GetPointerToWindowTitle();
        // A title too long for the 300 bytes is cut, and a missing one leaves just the fixed
        // words.
        std::snprintf(name, sizeof name, "Statistics of %s", title ? title : "");
        int ok = 0;
        palette = new (std::nothrow) NewStatisticsPaletteWindow(name, this, view, &ok);
        // The constructor reports failure through ok, so a palette that was allocated but not
        // completed is deleted here too and never reaches the slot.
        if (!palette || !ok) {
            delete palette;
            SendCharMessage("Could not create the statistics palette");
            return;
        }
        window.statisticsPalette = palette;
    } else {
        // The viewer may have moved to another data view while the palette was hidden, so it is
        // given the current one before it is shown.
        if (palette->GetVirtualDataBase() != view) palette->NewVirtualDataBaseHasBecomeActive(view);
        palette->ShowTheWindow();
    }
    if (palette->GetWindowPtr()) SelectWindow(palette->GetWindowPtr());
    floatingPalettes.statisticsShown = 1;
    AdjustTheViewersMainMenu();
}

// ---- texts

void ViewerInteraction::ChangeTheTextSizeOfTheSelection(int bigger)
{
    // The tool decides what the command reaches: with the graphic object tool, axis texts, page
    // objects and legends; with tools 0 and 1, the active chart's selected data points. With other
    // tools nothing changes.
    const int tool = GetSelectedActionSelButton();
    long changed = 0;
    if (tool == kGraphicObjectTool) {
        changed += bigger ? IncreaseFontSizeForAllSelectedAxisTextItems() : DecreaseFontSizeForAllSelectedAxisTextItems();
        // Of the four kinds of text, only the page objects are changed inside an undo set.
        AsOneUndoSet(this, [&] { changed += ChangeFontSizeForSelectedOtherObjects(bigger); });
        changed += ChangeFontSizeForSelectedLegends(bigger);
    } else if (tool == 0 || tool == 1) {
        changed += ChangeFontSizeForSelectedDataPointsOfActiveChart(bigger);
    }
    // The counts are added up so that a command that met no suitable text neither marks the file
    // as changed nor redraws.
    if (changed >= 1) {
        SetWindowHasUnsavedChanges(1);
        InvalidateDrawingArea();
    }
}

void ViewerInteraction::DoVieweIncreaseTextSize() { ChangeTheTextSizeOfTheSelection(1); }
void ViewerInteraction::DoVieweDecreaseTextSize() { ChangeTheTextSizeOfTheSelection(0); }

// A nonzero quarter turns by 90 degrees, zero by 45; clockwise gives the direction. Axis texts are
// turned first, then the page objects as one undo set, and both counts decide whether the file is
// marked as changed.
void ViewerInteraction::RotateTheSelectedTexts(int quarter, int clockwise)
{
    long turned = 0;
    if (quarter)
        turned += clockwise ? RotateLabels90DegCWForAllSelectedAxisTextItems()
                            : RotateLabels90DegCCWForAllSelectedAxisTextItems();
    else
        turned += clockwise ? RotateLabels45DegCWForAllSelectedAxisTextItems()
                            : RotateLabels45DegCCWForAllSelectedAxisTextItems();
    AsOneUndoSet(this, [&] {
        turned += quarter ? DoVieweRotate90CWOr90CCWForSelectedOtherObjects(clockwise)
                          : DoVieweRotate45CWOr45CCWForSelectedOtherObjects(clockwise);
    });
    if (turned) {
        SetWindowHasUnsavedChanges(1);
        InvalidateDrawingArea();
    }
}

void ViewerInteraction::DoVieweRotate45CW() { RotateTheSelectedTexts(0, 1); }
void ViewerInteraction::DoVieweRotate45CCW() { RotateTheSelectedTexts(0, 0); }
void ViewerInteraction::DoVieweRotate90CW() { RotateTheSelectedTexts(1, 1); }
void ViewerInteraction::DoVieweRotate90CCW() { RotateTheSelectedTexts(1, 0); }

BXOtherPlotObjects* ViewerInteraction::FirstSelectedFreeTextLine()
{
    for (int32_t i = 0; pages.objects && i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = PageObject(pages.objects, i);
        // Members of a group are passed over even when selected, which includes texts anchored in
        // a chart.
        if (o && o->GetState() == kPageObjectTextLine && !o->IsMemberOfAGroup() && o->IsSelected()) return o;
    }
    return nullptr;
}

void ViewerInteraction::DoVieweFreeRotateTextLine()
{
    BXOtherPlotObjects* line = FirstSelectedFreeTextLine();
    if (!line) return;
    if (textEditing.textDialog) {
        // One text dialog at a time: the open one keeps its own text line.
        if (WindowRef w = textEditing.textDialog->GetWindowPtr()) SelectWindow(w);
        return;
    }
    auto* dialog = new (std::nothrow) TextInputGraphicViewerDialog(this, const_cast<char*>(""));
    if (!dialog) {
        SendCharMessage("Mem Err");
        return;
    }
    textEditing.textDialog = dialog;
    // The frame is in page pixels; the dialog goes over it on the screen.
    const longRect* f = line->GetFrame();
    const int32_t dh = drawing.globalOffset[0], dv = drawing.globalOffset[1];
    // A Rect holds 16-bit coordinates while the page frame is in 32 bits or more. An edge at 40000
    // is held at 32767, where a plain cast would wrap it to a negative position.
    auto clamp = [](long value) { return static_cast<int16_t>(std::clamp<long>(value, -32768, 32767)); };
    // Adding the page offset turns page pixels into window pixels before the step to the screen: a
    // left edge at 500 with an offset of -450 lies at 50 in the window.
    Rect over = GlobalRectOfTheWindow(
        Rect{clamp(f->top + dv), clamp(f->left + dh), clamp(f->bottom + dv), clamp(f->right + dh)});
    dialog->MoveWindowRelativeGlobalCoorRect(&over, kMoveWindowCentredOnCorner);
    // The dialog starts from the line's own text, orientation, font and colour, and it is filled
    // and placed before the zoom brings it into sight.
    dialog->PopulateTextInputGraphicViewerDialog(line->GetPointerToText(), line->GetTextOrientation(),
                                                 line->GetFont(), line->GetFontStyle(), line->GetFontSize(),
                                                 line->GetPointerToLineColor());
    dialog->EnsureWidowIsPositionedOnScreen(0);
    if (WindowRef w = dialog->GetWindowPtr()) TransitionWindow(w, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &over);
    // The line is remembered by serial number, not by pointer, so nothing is left dangling if the
    // object is deleted while the dialog is open.
    textEditing.editedPageObject = line->GetSerialNumber();
    SetThemeCursor(kThemeArrowCursor);
    window.currentCursor = -1;
}

void ViewerInteraction::DoViewerImportGraphicsCommand()
{
    // The redraw follows whether or not an image was added, since no result is looked at here.
    AddImageToTheViewerAsFilledObjectObjects();
    InvalidateDrawingArea();
}
