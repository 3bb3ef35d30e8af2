// The viewer's side of one click's selection: which part the click chose, deselection by
// the click's modifiers, chart groups selected and locked together, Select All, and the
// move or resize of every selected, unlocked part after a drag.
#include "viewer/selection/SelectionClass.h"

#include "foundation/collections/PointerList.h"
#include "foundation/platform/ControlUtilities.h"
#include "platform/core/Geometry.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/UndoStore.h"
#include "viewer/selection/SecondLegend.h"

namespace {
enum ChartPart { kPane = 0, kFirstLegend = 1, kSecondLegend = 2 };

bool SelectionOperationsIsInterior(uint32_t hit)
{
    return hit == kHitInside || hit == kHitDiagonalDown || hit == kHitDiagonalUp || hit == kHitPolygonInside;
}

bool SelectionOperationsIsAChart(const PlotableObject* r) { return r->object && r->object->GetState() == kPageObjectChartAnchor; }

void Shift(longRect& r, int32_t dh, int32_t dv)
{
    r.top += dv, r.bottom += dv, r.left += dh, r.right += dh;
}

bool Usable(SelectionClass* s) { return s && s->IsUsable(); }
} // namespace

int ViewerDrawingLoop::SecondLegendIsInPlay()
{
    return ChartTypeHasSecondLegend(chart.chartType) || AColorBarLegendIsDrawnAtSecondPos() ? 1 : 0;
}

int ViewerDrawingLoop::SecondLegendIsInPlay(TheViewersSwapSpace* record)
{
    if (!record) return 0;
    return ChartTypeHasSecondLegend(record->chartType) || AColorBarLegendIsDrawnAtSecondPos(record) ? 1 : 0;
}

namespace {
// Selects one part of a chart record: in the window's copy for the loaded chart (written
// back to the chart list), else in its stored state; the record's flag in both cases.
void SelectChartPart(ViewerDrawingLoop* v, PlotableObject* r, ChartPart part)
{
    const bool loaded = r->frame == &v->chart.frame;
    TheViewersSwapSpace* target = loaded ? &v->chart : r->chartState;
    if (target) {
        if (part == kPane) target->frameSelected = 1;
        else target->legendSelected[part - 1] = 1;
        if (loaded && v->pages.chartList) v->ShuffleOutCurrentChartToChartList(v->pages.activeChart);
    }
    if (part == kPane) r->selected = 1;
    else if (part == kFirstLegend) r->legendSelected = 1;
    else r->secondLegendSelected = 1;
}
} // namespace

int ViewerEditCommands::CountExistingSelections(SelectionClass* s)
{
    if (!Usable(s)) return -1;
    int n = 0;
    for (long i = 0; i < s->zOrderCount; ++i) {
        const PlotableObject* r = s->zOrder[i];
        n += (r->selected ? 1 : 0) + (r->legendSelected ? 1 : 0) + (r->secondLegendSelected ? 1 : 0);
    }
    s->selectionCount = n;
    return n;
}

void ViewerEditCommands::StoreTheEncapsulatingFrame(SelectionClass* s)
{
    EnsureAllGroupsAreJointlySelectedAndLocksAreJoint(s);
    s->BuildRectEncapsulatingAllSelections(0, 0);
    window.encapsulatingFrame = CountExistingSelections(s) > 1 ? s->encapsulatingRect : Rect{-1, -1, -1, -1};
}

void ViewerEditCommands::StoreTheEncapsulatingFrame()
{
    SelectionClass s;
    s.SetStack(CreatePlotableObjectStack());
    s.BuildZorderList();
    StoreTheEncapsulatingFrame(&s);
}

void ViewerEditCommands::RefreshTheEncapsulatingFrameFromTheDrawnObjects()
{
    // A frame stored from texts moved but not yet measured again may be turned inside out;
    // only "none" stays none.
    const Rect& stored = window.encapsulatingFrame;
    if (stored.left == -1 && stored.right == -1) return;
    SelectionClass s;
    s.SetStack(CreatePlotableObjectStack());
    s.BuildZorderList();
    if (!Usable(&s)) return;
    s.BuildRectEncapsulatingAllSelections(0, 0);
    if (CountExistingSelections(&s) > 1) window.encapsulatingFrame = s.encapsulatingRect;
}

int ViewerEditCommands::UnSelectAllSelectionsIfRequired(SelectionClass* s, int shift, int option, int command)
{
    if (shift || option) return 0;
    if (command && CountExistingSelections(s) > 0) return 0;
    int changes = UnSelectAllOtherObjects() + UnselectAllLiveChartsAndLegends();
    if (chart.legendSelected[0] || handOver.colourBarSelected) {
        chart.legendSelected[0] = chart.legendSelected[1] = 0;
        handOver.colourBarSelected = 0;
        ++changes;
    }
    if (s) s->UnselectAll();
    return changes;
}

void ViewerEditCommands::ModifySelectionsAccordingToHitStructure(SelectionClass* s, int, int, int)
{
    if (!Usable(s)) return;
    s->selectionMade = 0;
    long plotAreaHits = 0;
    for (long i = 0; i < s->zOrderCount; ++i) {
        PlotableObject* r = s->zOrder[i];
        if (r->mainHit != kHitNone) {
            if (SelectionOperationsIsAChart(r)) {
                if (!SelectionOperationsIsInterior(r->mainHit)) {
                    SelectChartPart(this, r, kPane);
                    s->selectionMade = 1;
                    return;
                }
                if (r->plotAreaHit) ++plotAreaHits;
            } else if (r->hasFill || !SelectionOperationsIsInterior(r->mainHit)) {
                if (r->object) r->object->SetSelected(1);
                r->selected = 1;
                s->selectionMade = 1;
                return;
            }
        }
        if (r->legendHit != kHitNone) {
            SelectChartPart(this, r, kFirstLegend);
            s->selectionMade = 1;
            return;
        }
        if (r->secondLegendHit != kHitNone) {
            SelectChartPart(this, r, kSecondLegend);
            s->selectionMade = 1;
            return;
        }
    }
    // No handle, edge, legend or object claimed the click: the topmost chart whose plot
    // area was hit wins over one hit only in its margin.
    for (long i = 0; i < s->zOrderCount; ++i) {
        PlotableObject* r = s->zOrder[i];
        if (!SelectionOperationsIsAChart(r) || r->mainHit == kHitNone) continue;
        if (plotAreaHits > 0 && !r->plotAreaHit) continue;
        SelectChartPart(this, r, kPane);
        s->selectionMade = 1;
        return;
    }
}

void ViewerEditCommands::EnsureAllGroupsAreJointlySelectedAndLocksAreJoint(SelectionClass*)
{
    if (HowmanyPlottableGraphicObjectsOfThisType(1) < 2 || !pages.chartList) return;
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    for (long i = 0; i < n; ++i) {
        TheViewersSwapSpace* a = GetPointerToLiveCharsDataBlocktNo(i);
        TheViewersSwapSpaceClass* ownerA = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(i);
        if (!a || !ownerA || !a->frameSelected) continue;
        const uint64_t idA = ownerA->GetTheUniqueIDForThisLiveChart();
        if (!IsThisLiveChartPartOfAGroup(idA)) continue;
        for (long j = 0; j < n; ++j) {
            if (j == i) continue;
            TheViewersSwapSpace* b = GetPointerToLiveCharsDataBlocktNo(j);
            TheViewersSwapSpaceClass* ownerB = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(j);
            if (!b || !ownerB || !AreThesePArtOfTheSameGroup(idA, ownerB->GetTheUniqueIDForThisLiveChart())) continue;
            b->frameSelected = 1;
            if (j == pages.activeChart) chart.frameSelected = 1;
            if (a->frameLocked || b->frameLocked) {
                a->frameLocked = b->frameLocked = 1;
                if (i == pages.activeChart || j == pages.activeChart) chart.frameLocked = 1;
            }
        }
    }
}

void ViewerEditCommands::SelectAll(SelectionClass* s)
{
    if (!Usable(s)) return;
    for (long i = 0; i < s->zOrderCount; ++i) {
        PlotableObject* r = s->zOrder[i];
        if (!SelectionOperationsIsAChart(r)) {
            if (r->object) r->object->SetSelected(1);
            r->selected = 1;
            continue;
        }
        SelectChartPart(this, r, kPane);
        SelectChartPart(this, r, kFirstLegend);
        SelectChartPart(this, r, kSecondLegend);
    }
}

namespace {
// Applies `change` to every selected, unlocked pane and legend of the page's charts, with
// the undo record of each rectangle's old value first: without a chart list the loaded
// chart (kinds 26, 27, 28), else every listed chart (29, 30, 31 with its index, and 26,
// 27, 28 too for the active chart). A changed rectangle of the loaded chart is copied into
// the window. onLoadedPane runs after the loaded chart's pane changed.
template <typename Change, typename LoadedPane>
void ChangeSelectedChartParts(ViewerInteraction* v, Change change, LoadedPane onLoadedPane)
{
    auto part = [&](TheViewersSwapSpace* r, int index, int storedKind, int activeKind, longRect& rect,
                    longRect* windowCopy) {
        if (index >= 0) {
            v->PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, storedKind, &rect, index);
            if (index == v->pages.activeChart) v->PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, activeKind, &rect);
        } else {
            v->PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, activeKind, &rect);
        }
        change(rect);
        if (windowCopy && windowCopy != &rect) *windowCopy = rect;
        (void)r;
    };
    auto chartParts = [&](TheViewersSwapSpace* r, int index, bool loaded, bool secondLegend) {
        if (r->frameSelected && !r->frameLocked) {
            part(r, index, kUndoStoredChartPane, kUndoChartPane, r->frame, loaded ? &v->chart.frame : nullptr);
            if (loaded) onLoadedPane();
        }
        if (r->legendSelected[0] && r->legendShown[0] && !r->legendLocked[0])
            part(r, index, kUndoStoredFirstLegend, kUndoFirstLegend, r->legendRect[0],
                 loaded ? &v->chart.legendRect[0] : nullptr);
        if (secondLegend && r->legendSelected[1] && r->legendShown[1] && !r->legendLocked[1])
            part(r, index, kUndoStoredSecondLegend, kUndoSecondLegend, r->legendRect[1],
                 loaded ? &v->chart.legendRect[1] : nullptr);
    };
    if (!v->pages.chartList) {
        TheViewersSwapSpace* r = &v->chart;
        if (IsAValidChartID(r->chartType) && r->chartShown) chartParts(r, -1, true, v->SecondLegendIsInPlay());
        return;
    }
    const long n = v->HowmanyViewerLiveChartsInSwapSpace();
    for (long j = 0; j < n; ++j) {
        TheViewersSwapSpace* r = v->GetPointerToLiveCharsDataBlocktNo(j);
        if (!r || !IsAValidChartID(r->chartType) || !r->chartShown) continue;
        chartParts(r, int(j), j == v->pages.loadedChart, v->SecondLegendIsInPlay(r));
    }
}
} // namespace

void ViewerInteraction::OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(SelectionClass*, int dh,
                                                                                              int dv)
{
    if (!pages.objects) return;
    for (int32_t k = 0; k < pages.objects->Howmany(); ++k) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(k));
        if (!o || !o->IsSelected() || o->IsLocked()) continue;
        longRect f = *o->GetFrame();
        Shift(f, dh, dv);
        if (o->GetState() == kPageObjectTextLine) o->SetOrigo(f.left, f.bottom);
        else o->SetFrame(&f);
    }
    if (!pages.liveCharts) return;
    ChangeSelectedChartParts(
        this, [dh, dv](longRect& r) { Shift(r, dh, dv); },
        [this, dh, dv] {
            DFPRect& d = mirrors.liveDiagramArea;
            d.top += dv, d.bottom += dv, d.left += dh, d.right += dh;
        });
}

int ViewerInteraction::MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRectNew(
    SelectionClass*, Rect* from, Rect* to)
{
    if (!from || !to || !pages.objects) return 0;
    const int32_t oh = drawing.globalOffset[0], ov = drawing.globalOffset[1];
    // Into window coordinates, mapped there (QuickDraw's rounding), and back to the page.
    auto map = [&](longRect& r) {
        Rect w = RectFromlongRect(r);
        OffsetRect(&w, oh, ov);
        MapRect(&w, from, to);
        OffsetRect(&w, -oh, -ov);
        r = longRectFromRect(w);
    };
    for (int32_t k = 0; k < pages.objects->Howmany(); ++k) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(k));
        if (!o || !o->IsSelected() || o->IsLocked()) continue;
        longRect f = *o->GetFrame();
        map(f);
        // A table follows its new frame instead of keeping its own size.
        o->Set_allowreshapingoftable(1);
        o->SetFrame(&f);
        o->Set_allowreshapingoftable(0);
    }
    if (pages.liveCharts) ChangeSelectedChartParts(this, map, [] {});
    return 1;
}

void ViewerInteraction::RemapSelectedObjectsAccordingToTrackingRecord(SelectionClass* s, Rect* from, Rect* to,
                                                                           long dh, long dv)
{
    if (dh || dv) {
        OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(s, int(-dh), int(-dv));
        return;
    }
    if (from && to && !EqualRect(from, to))
        MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRectNew(s, from, to);
}
