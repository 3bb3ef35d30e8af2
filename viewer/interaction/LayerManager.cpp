// The layer manager's rows: one per stacked item of the page (charts and drawn objects) or
// one per chart, filled from the window for the chart loaded there and from the stored
// record for the others; and the edits the palette hands back, including the option-click
// on an eye that shows one item alone.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/text/NumberText.h"
#include "platform/events/Events.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/LiveChartOrOtherProperty.h"

namespace {

// A drawn object's kind as the layer manager shows it.
uint8_t RowKindOfObject(int kind)
{
    switch (kind) {
    case kPageObjectTextLine: return 1;
    case kPageObjectTextFrame: return 2;
    case kPageObjectTable: return 3;
    case kPageObjectLine: return 4;
    case kPageObjectPolygon: return 5;
    case kPageObjectRectangle: return 6;
    case kPageObjectRoundRect: return 7;
    case kPageObjectOval: return 8;
    case kPageObjectFilledPolygon: return 9;
    case kPageObjectFilledRectangle: return 10;
    case kPageObjectFilledRoundRect: return 11;
    case kPageObjectFilledOval: return 12;
    case kPageObjectGroup: return 255;
    default: return 254;
    }
}

uint8_t Flag(int32_t v) { return v ? 1 : 0; }

} // namespace

// Width and height of a pane or frame in the ruler unit, as they print: one decimal for
// centimetres and millimetres, two for inches. The precise twin of the frame gives the size
// while it still rounds to the frame, so a size typed at one scale reads the same at every
// other.
static void WriteLayerSizes(BXGraphicsViewerWindow* viewer, const longRect& r, const DFPRect* precise,
                            LiveChartOrOtherProperty* row)
{
    DFPRect size{};
    CopylongRectToDFPRect(&r, &size);
    if (precise) {
        DFPRect twin = *precise;
        MatchDFPRectIfDeviateFromNearest(&twin, &r);
        size = twin;
    }
    double across = 0.0, down = 0.0;
    viewer->PagePixelsPerPaperUnit(&across, &down);
    const int decimals = viewer->PageUnitsPerInch() > 1.5 ? 1 : 2;
    char text[64];
    realtostr(text, sizeof text, (size.right - size.left) / across, decimals);
    CopyLayerRowText(row->width, sizeof row->width, text);
    realtostr(text, sizeof text, (size.bottom - size.top) / down, decimals);
    CopyLayerRowText(row->height, sizeof row->height, text);
}

// A chart row from a chart's record and its five opacities (fill, line, axis, marker,
// 3-D fill).
static void FillTheChartRow(BXGraphicsViewerWindow* viewer, const TheViewersSwapSpace& rec, const DFPRect* precise,
                            const float* opacities, int active, long chartIndex, LiveChartOrOtherProperty* row)
{
    row->visible = Flag(rec.chartShown);
    row->locked = Flag(rec.frameLocked);
    row->selected = Flag(rec.frameSelected);
    row->twoDAxis = static_cast<uint8_t>(rec.axes2DDrawn);
    row->legend = Flag(rec.legendOn);
    row->xZoom = Flag(rec.xZoomAllowed);
    row->active = active ? 1 : 0;
    row->itemKind = 0;
    row->chartIndex = static_cast<int32_t>(chartIndex);
    const int type = rec.chartType;
    // A chart row always shows what kind of chart it is, not the name the user gave it.
    char name[128] = {};   // the size the chart names are written in
    viewer->FillInNameOfChart(type, name);
    CopyLayerRowText(row->name, sizeof row->name, name);
    row->icon = viewer->GetIconRefInMenuItem(type);
    WriteLayerSizes(viewer, rec.frame, precise, row);
    int fill = 0, line = 0, axis = 0, marker = 0;
    BXGraphicsViewerWindow::CanYouHandleFillOrLineOrAxisOrMarkerTransparency(type, &fill, &line, &axis, &marker);
    const float fillOpacity =
        BXGraphicsViewerWindow::AreYouAThreeDContextWhichNeeds3DFillOpaqueness(type) ? opacities[4] : opacities[0];
    row->fillTransparency = fill ? 1.0 - fillOpacity : -1.0;
    row->lineTransparency = line ? 1.0 - opacities[1] : -1.0;
    row->axisTransparency = axis ? 1.0 - opacities[2] : -1.0;
    row->markerTransparency = marker ? 1.0 - opacities[3] : -1.0;
    row->imageResolution = -1;
    row->borderX = rec.borderX;
    row->borderY = rec.borderY;
    row->usesTwoDAxes = viewer->UseAnyTypeOf2DAxis(type) ? 1 : 0;
}

BXGraphicsViewerWindow::LayerRowsPass::LayerRowsPass(BXGraphicsViewerWindow* v) : viewer(v), outer(nullptr)
{
    if (!viewer) return;
    viewer->IndexThePlottableObjects(&index);
    outer = viewer->layerRowsIndex;
    viewer->layerRowsIndex = &index;
}

BXGraphicsViewerWindow::LayerRowsPass::~LayerRowsPass()
{
    if (viewer) viewer->layerRowsIndex = outer;
}

int ViewerInteraction::FillInLiveChartOrOtherProperty(int addressing, long index, LiveChartOrOtherProperty* row)
{
    if (!row) return 0;
    row->addressing = addressing;
    // Chart c from the window when it is loaded there, else from its stored record.
    auto fillChart = [&](long c) -> int {
        if (!pages.chartList) {
            FillTheChartRow(Self(), chart, &mirrors.liveDiagramArea, mirrors.opacities, 1, 0, row);
            return 1;
        }
        if (c < 0 || c >= pages.chartList->Howmany()) return 0;
        if (c == pages.loadedChart) {
            FillTheChartRow(Self(), chart, &mirrors.liveDiagramArea, mirrors.opacities, 1, c, row);
            return 1;
        }
        TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(c);
        TheViewersSwapSpace* rec = owner ? owner->GetPointerToViewerSwapSpace() : nullptr;
        if (!rec) return 0;
        float opacities[5] = {1, 1, 1, 1, 1};
        owner->GetOpaqnessValues(&opacities[0], &opacities[1], &opacities[2], &opacities[3], &opacities[4]);
        DFPRect precise{};
        owner->GetLiveDiagramAreaDFPRect(&precise);
        FillTheChartRow(Self(), *rec, &precise, opacities, c == pages.activeChart, c, row);
        return 1;
    };

    if (addressing == kLayerRowPlottable) {
        // Within a pass over every row the page is read from the pass's index.
        const PlottableObjectIndex* layers = layerRowsIndex;
        BXOtherPlotObjects* o = layers ? layers->Object(index) : GetPlottableObjectNumber(index);
        if (!o) return 0;
        if (o->GetState() == kPageObjectChartAnchor) {
            long c = 0;
            if (pages.chartList)
                c = layers ? layers->chartNumbers[static_cast<size_t>(index)] : GetTheLiveChartNumberWhichCorrepondToThis(o);
            if (!fillChart(c)) return 0;
            row->thematicState = 0;
            return 1;
        }
        row->visible = o->IsInvisible() ? 0 : 1;
        row->locked = o->IsLocked() ? 1 : 0;
        row->selected = o->IsSelected() ? 1 : 0;
        row->twoDAxis = row->legend = row->xZoom = 255;
        row->active = 0;
        row->usesTwoDAxes = 0;
        row->itemKind = RowKindOfObject(o->GetState());
        char name[kLayerNameSize] = {};
        o->FillInName(name);
        CopyLayerRowText(row->name, sizeof row->name, name);
        row->icon = nullptr;
        DFPRect precise{};
        o->FillInDFPScalingRect(&precise);
        WriteLayerSizes(Self(), *o->GetFrame(), &precise, row);
        double fill = 1.0, line = 1.0;
        o->GetFillAndLineOpaqueness(&fill, &line);
        int canFill = 0, canLine = 0;
        o->CanYouHandleFillOrLineTransparency(&canFill, &canLine);
        row->fillTransparency = canFill ? 1.0 - fill : -1.0;
        row->lineTransparency = canLine ? 1.0 - line : -1.0;
        row->axisTransparency = row->markerTransparency = -1.0;
        row->thematicState = 0;
        row->imageResolution = -1;
        if (o->CanYouHoldAnImage() && o->GetPicHandleForObject()) {
            longRect r{};
            double h = 0.0, v = 0.0;
            GetPictureInformationReturnRectForScreen(o->GetPicHandleForObject(), &r, &h, &v);
            row->imageResolution = static_cast<int32_t>((h + v) * 0.5 + 0.5);
        }
        return 1;
    }
    if (addressing != kLayerRowChart) return 1;

    if (!fillChart(index)) return 0;
    row->thematicState = 0;
    const bool loaded = !pages.chartList || index == pages.loadedChart;
    const int type = loaded ? chart.chartType : GetPointerToLiveCharsDataBlocktNo(index)->chartType;
    bool groupWithMaster = false;
    if (pages.chartList) {
        int ok = 0, inGroup = 0;
        const uint64_t id = GetUniqueIDForThisChart(index, &ok);
        if (ok && IsThisLiveChartPartOfAThematicGroup(id, &inGroup)) {
            row->thematicState = 2;
            groupWithMaster = true;
        } else if (ok && inGroup) {
            row->thematicState = 1;
        }
        // A member that follows its master draws no axis of its own.
        if (groupWithMaster && !IsThisChartAThematicMaster(index)) {
            row->twoDAxis = 10;
            row->usesTwoDAxes = 0;
            if (loaded) return 1;
        }
    }
    if (UseAnyTypeOf2DAxis(type) && !UseAViewertoolBasedHigherPriorityTypeOf2DAxis(type)) return 1;
    if (groupWithMaster) row->twoDAxis = row->twoDAxis ? 20 : 10;
    else if (row->twoDAxis != 10 && row->twoDAxis != 20) row->twoDAxis = row->twoDAxis ? 20 : 10;
    return 1;
}

// Property p (visible, locked, selected, 2-D axis, legend, X-zoom) of a chart's record.
static void ApplyTheChartProperty(TheViewersSwapSpace& rec, int p, const LiveChartOrOtherProperty& row)
{
    switch (p) {
    case kLayerEditVisible: rec.chartShown = row.visible ? 1 : 0; break;
    case kLayerEditLocked: rec.frameLocked = row.locked ? 1 : 0; break;
    case kLayerEditSelected: rec.frameSelected = row.selected ? 1 : 0; break;
    case kLayerEditTwoDAxis: rec.axes2DDrawn = row.twoDAxis == 10 ? 0 : (row.twoDAxis ? 1 : 0); break;
    case kLayerEditLegend: rec.legendOn = row.legend ? 1 : 0; break;
    case kLayerEditXZoom: rec.xZoomAllowed = row.xZoom ? 1 : 0; break;
    default: break;
    }
}

void ViewerInteraction::SingleItemEditedInTheLayermanager(LiveChartOrOtherProperty* row)
{
    if (!row) return;
    const int p = row->editedProperty;
    const long index = row->chartIndex;
    // Chart c: the window's copy for the active chart (and the stored one with a list),
    // else only the stored record.
    auto applyToChart = [&](long c) {
        if (!pages.chartList) {
            ApplyTheChartProperty(chart, p, *row);
            return;
        }
        if (c < 0 || c >= pages.chartList->Howmany()) return;
        TheViewersSwapSpace* stored = c == pages.loadedChart ? nullptr : GetPointerToLiveCharsDataBlocktNo(c);
        if (c != pages.loadedChart && !stored) return;
        if (p == kLayerEditDeleteChart) {
            DeleteThisLiveChartWithAllItsBellsAndWhistles(c);
            return;
        }
        if (p == kLayerEditActive) {
            if (row->active && c != pages.activeChart) ChangeToThisChartAsActiveChart(c);
            return;
        }
        if (c == pages.loadedChart) ApplyTheChartProperty(chart, p, *row);
        if (TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(c)) ApplyTheChartProperty(*record, p, *row);
    };

    if (row->addressing == kLayerRowPlottable) {
        if (p == kLayerEditVisible && (GetCurrentKeyModifiers() & optionKey)) {
            if (HowmanyPlottableGraphicObjectsOfThisType(0) > 1) {
                OptionClickedVisibilityInLayerManager(index);
                InvalidateDrawingArea();
                SetWindowHasUnsavedChanges(1);
                return;
            }
            row->visible = 1;
        }
        BXOtherPlotObjects* o = GetPlottableObjectNumber(index);
        if (o && o->GetState() == kPageObjectChartAnchor) {
            // Activation happens from the chart rows only.
            if (p != kLayerEditActive) applyToChart(pages.chartList ? GetTheLiveChartNumberWhichCorrepondToThis(o) : 0);
        } else if (o) {
            if (p == kLayerEditVisible) o->SetInvisible(row->visible == 0 ? 1 : 0);
            else if (p == kLayerEditLocked) o->SetLockState(row->locked ? 1 : 0);
            else if (p == kLayerEditSelected) o->SetSelected(row->selected ? 1 : 0);
        }
    } else if (row->addressing == kLayerRowChart) {
        if (!pages.chartList) {
            if (p <= kLayerEditXZoom) ApplyTheChartProperty(chart, p, *row);
        } else {
            applyToChart(index);
        }
    }
    InvalidateDrawingArea();
    // Every edit of the palette changes what the viewer's file keeps.
    SetWindowHasUnsavedChanges(1);
}

void ViewerInteraction::OptionClickedVisibilityInLayerManager(long n)
{
    const long rows = HowmanyPlottableGraphicObjectsOfThisType(0);
    // Showing and hiding changes no row's place, so one index serves both walks.
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);
    // A chart row's visibility: its stored flag with a chart list (the window keeps the
    // loaded one), null when the row is skipped.
    auto chartRecord = [&](long k) -> TheViewersSwapSpace* {
        if (!pages.chartList) return &chart;
        const long c = layers.chartNumbers[static_cast<size_t>(k)];
        if (c < 0 || c >= pages.chartList->Howmany()) return nullptr;
        return c == pages.loadedChart ? &chart : GetPointerToLiveCharsDataBlocktNo(c);
    };
    auto isVisible = [&](BXOtherPlotObjects* o, long k, bool* skip) {
        *skip = false;
        if (o->GetState() != kPageObjectChartAnchor) return !o->IsInvisible();
        TheViewersSwapSpace* rec = chartRecord(k);
        if (!rec) {
            *skip = true;
            return false;
        }
        return rec->chartShown != 0;
    };
    auto setVisible = [&](BXOtherPlotObjects* o, long k, bool on) {
        if (o->GetState() != kPageObjectChartAnchor) {
            o->SetInvisible(on ? 0 : 1);
            return;
        }
        if (TheViewersSwapSpace* rec = chartRecord(k)) rec->chartShown = on ? 1 : 0;
        // The loaded chart's stored record follows the window's copy.
        if (pages.chartList && chartRecord(k) == &chart)
            if (TheViewersSwapSpace* stored = GetPointerToLiveCharsDataBlocktNo(pages.loadedChart))
                stored->chartShown = on ? 1 : 0;
    };

    long visible = 0, lastVisible = -1;
    for (long k = 0; k < rows; ++k) {
        BXOtherPlotObjects* o = layers.Object(k);
        bool skip = false;
        if (o && isVisible(o, k, &skip) && !skip) {
            ++visible;
            lastVisible = k;
        }
    }
    for (long k = 0; k < rows; ++k) {
        BXOtherPlotObjects* o = layers.Object(k);
        if (!o) continue;
        if (visible >= 2) setVisible(o, k, k == n);
        else if (visible == 1 && lastVisible == n) setVisible(o, k, true);
        else if (k == n) setVisible(o, k, true);
    }
}
