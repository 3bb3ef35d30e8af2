// Scaling, snapping and aligning the selected items of the page, and the viewer's grid
// settings. The items are walked in plotting order: selected, unlocked page objects, and
// for each chart anchor its chart's selected, unlocked pane and shown legends. A listed
// chart is loaded into the window while it is changed, so that its pane's precise twin
// moves with it. None of these redraw: the dialog's close-down does. The sheets that feed
// them, and the coordinate-offset sheet, are answered and closed down here too.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/GlobalApplicationClass.h"
#include "dialogs/viewer/ArrangeDialogs.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "model/view/DataView.h"
#include "platform/core/System.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
// One item of the walk: its rectangle and scaling rectangle, read and written back.
struct Item {
    longRect rect;
    DFPRect scaling;
};

enum class ItemKind { kObject, kPane, kLegend };

bool Empty(const longRect& r) { return !(r.left < r.right && r.top < r.bottom); }

void Normalise(longRect& r)
{
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    if (r.left > r.right) std::swap(r.left, r.right);
}

DFPRect AsDoubles(const longRect& r) { return DFPRect{double(r.top), double(r.bottom), double(r.left), double(r.right)}; }
} // namespace

// Calls visit(item, kind) for every item; the item's changes are written back after the
// call (visit answers false to leave the item as it was).
template <typename Visit>
void ViewerInteraction::ForEachArrangeableItem(Visit visit)
{
    if (!pages.objects) return;
    const long active = pages.activeChart;
    const bool listed = pages.chartList != nullptr;
    if (listed) ShuffleOutCurrentChartToChartList(active);
    long anchor = 0;
    for (int32_t k = 0; k < pages.objects->Howmany(); ++k) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(k));
        if (!o) continue;
        if (o->GetState() != kPageObjectChartAnchor) {
            if (!o->IsSelected() || o->IsLocked()) continue;
            // A line's frame runs from its origin's corner to its end's, so a line drawn
            // downwards or leftwards has its top below its bottom, or its left right of its
            // right: the commands place and size the edges the page shows. A precise frame
            // that no longer matches the pixels (a line's is not kept with its ends) starts
            // again from them.
            Item item{*o->GetFrame(), {}};
            Normalise(item.rect);
            o->FillInDFPScalingRect(&item.scaling);
            MatchDFPRectIfDeviateFromNearest(&item.scaling, &item.rect);
            if (!visit(item, ItemKind::kObject)) continue;
            o->SetFrame(&item.rect);
            o->SetDFPScalingRect(&item.scaling);
            continue;
        }
        const long index = anchor++;
        if (listed) {
            if (index >= HowmanyViewerLiveChartsInSwapSpace()) continue;
            ShuffleInThisChartFromChartList(index);
        } else if (index > 0) {
            continue;   // one chart: the window's own, behind the first anchor
        }
        TheViewersSwapSpace& c = chart;
        if (c.chartShown && IsAValidChartID(c.chartType)) {
            if (c.frameSelected && !c.frameLocked) {
                Item item{c.frame, mirrors.liveDiagramArea};
                if (visit(item, ItemKind::kPane)) {
                    c.frame = item.rect;
                    mirrors.liveDiagramArea = item.scaling;
                }
            }
            for (int j = 0; j < 2; ++j) {
                if (!c.legendShown[j] || !c.legendSelected[j] || c.legendLocked[j]) continue;
                Item item{c.legendRect[j], AsDoubles(c.legendRect[j])};
                if (visit(item, ItemKind::kLegend)) c.legendRect[j] = item.rect;
            }
        }
        if (listed) ShuffleOutCurrentChartToChartList(index);
    }
    if (listed) ShuffleInThisChartFromChartList(active);
}

void ViewerInteraction::ScaleSelectedObjectByPercent(double horizontalPercent, double verticalPercent)
{
    if (!(horizontalPercent >= 1 && horizontalPercent <= 1000 && verticalPercent >= 1 && verticalPercent <= 1000)) {
        SysBeep(100);
        return;
    }
    const double h = horizontalPercent * 0.01, v = verticalPercent * 0.01;
    ForEachArrangeableItem([&](Item& item, ItemKind kind) {
        longRect r = item.rect;
        r.bottom = static_cast<int32_t>(r.top + (item.rect.bottom - item.rect.top) * v);
        r.right = static_cast<int32_t>(r.left + (item.rect.right - item.rect.left) * h);
        Normalise(r);
        if (Empty(r)) return false;
        item.rect = r;
        if (kind == ItemKind::kPane) item.scaling = AsDoubles(r);
        return true;
    });
}

void ViewerInteraction::AlignAllSelectedObjectsToGrid(int top, int bottom, int left, int right)
{
    ForEachArrangeableItem([&](Item& item, ItemKind kind) {
        longRect r = item.rect;
        long topLeftH = r.left, topLeftV = r.top, bottomRightH = r.right, bottomRightV = r.bottom;
        FindNearestGridPosition(r.left, r.top, &topLeftH, &topLeftV);
        FindNearestGridPosition(r.right, r.bottom, &bottomRightH, &bottomRightV);
        const int32_t height = r.bottom - r.top, width = r.right - r.left;
        if (top) r.top = int32_t(topLeftV);
        if (bottom) r.bottom = int32_t(bottomRightV);
        if (top && !bottom) r.bottom = r.top + height;
        if (bottom && !top) r.top = r.bottom - height;
        if (left) r.left = int32_t(topLeftH);
        if (right) r.right = int32_t(bottomRightH);
        if (left && !right) r.right = r.left + width;
        if (right && !left) r.left = r.right - width;
        Normalise(r);
        if (Empty(r)) return false;
        item.rect = r;
        if (kind == ItemKind::kPane) item.scaling = AsDoubles(r);
        return true;
    });
}

int ViewerInteraction::GetExactJointRectsForAllSelectedObjects(longRect* joint, DFPRect* jointScaling)
{
    bool any = false;
    longRect j{};
    DFPRect s{};
    ForEachArrangeableItem([&](Item& item, ItemKind) {
        if (!any) {
            j = item.rect;
            s = item.scaling;
            any = true;
            return false;
        }
        j.top = std::min(j.top, item.rect.top), j.left = std::min(j.left, item.rect.left);
        j.bottom = std::max(j.bottom, item.rect.bottom), j.right = std::max(j.right, item.rect.right);
        s.top = std::min(s.top, item.scaling.top), s.left = std::min(s.left, item.scaling.left);
        s.bottom = std::max(s.bottom, item.scaling.bottom), s.right = std::max(s.right, item.scaling.right);
        return false;
    });
    if (!any) return 0;
    if (joint) *joint = j;
    if (jointScaling) *jointScaling = s;
    return 1;
}

namespace {

// One axis of an alignment: 1 to the reference's low side, 2 centred on the joint span,
// 3 to the reference's high side; the span keeps its length in pixels and in page units.
void AlignSpan(int mode, int32_t& lo, int32_t& hi, double& dlo, double& dhi, int32_t refLo, int32_t refHi,
               double refDLo, double refDHi, int32_t jointLo, int32_t jointHi, double jointDLo, double jointDHi)
{
    const int32_t length = hi - lo;
    const double dLength = dhi - dlo;
    switch (mode) {
    case 1:
        lo = refLo, hi = lo + length;
        dlo = refDLo, dhi = dlo + dLength;
        break;
    case 2:
        lo = static_cast<int32_t>(jointLo + (jointHi - jointLo) * 0.5 - length * 0.5);
        hi = lo + length;
        dlo = jointDLo + (jointDHi - jointDLo) * 0.5 - dLength * 0.5;
        dhi = dlo + dLength;
        break;
    case 3:
        hi = refHi, lo = hi - length;
        dhi = refDHi, dlo = dhi - dLength;
        break;
    default: break;
    }
}

} // namespace

void ViewerInteraction::AlignAllSelectedObjects(int vertical, int horizontal)
{
    longRect joint{};
    DFPRect jointScaling{};
    if ((vertical == 2 || horizontal == 2) && !GetExactJointRectsForAllSelectedObjects(&joint, &jointScaling)) return;
    bool first = true;
    longRect ref{};
    DFPRect refScaling{};
    ForEachArrangeableItem([&](Item& item, ItemKind) {
        if (first) {
            ref = item.rect;
            refScaling = item.scaling;
            first = false;
        }
        longRect& r = item.rect;
        DFPRect& d = item.scaling;
        AlignSpan(vertical, r.top, r.bottom, d.top, d.bottom, ref.top, ref.bottom, refScaling.top, refScaling.bottom,
                  joint.top, joint.bottom, jointScaling.top, jointScaling.bottom);
        AlignSpan(horizontal, r.left, r.right, d.left, d.right, ref.left, ref.right, refScaling.left,
                  refScaling.right, joint.left, joint.right, jointScaling.left, jointScaling.right);
        return true;
    });
}

void* ViewerInteraction::GetPointerToViewersGridParameters() { return &window.gridSettings; }

void ViewerInteraction::UpdateTheViewersGridParameters(void* parameters, Viewer_GridUnit previousUnit)
{
    if (!parameters) return;
    window.gridSettings = *static_cast<const Viewer_GridParameters*>(parameters);
    // The default chart size is kept in grid units and follows the new unit.
    for (int k = 0; k < 2; ++k)
        window.liveChartFractions[k] =
            ChangeValueFromOldToNewGridUnit(previousUnit, window.gridSettings.unit, window.liveChartFractions[k]);
    InvalidateDrawingArea();
}

// ---- the sheets that feed these operations

viewerrecords::ArrangeDialogSlots::~ArrangeDialogSlots()
{
    for (BaseDialog* dialog : {alignToGrid, alignObjects, scaleByPercent, coordinateOffset}) delete dialog;
}

int ViewerInteraction::ArrangeDialogWasHit(short item)
{
    ArrangeDialogSlots& s = arrangeDialogs;
    if (!s.alignObjects && !s.alignToGrid && !s.scaleByPercent && !s.coordinateOffset) return 0;
    if (item == 1) {
        // Confirming the sheet is one user action: its changes are one undo set of their own.
        SetNewUndoSetFlag(1);
        if (auto* d = static_cast<AlignObjectsDialog*>(s.alignObjects)) {
            int vertical = 0, horizontal = 0;
            if (d->AnyAlignment(&vertical, &horizontal)) AlignAllSelectedObjects(vertical, horizontal);
        } else if (auto* d = static_cast<AlignToGridDialog*>(s.alignToGrid)) {
            int top = 0, bottom = 0, left = 0, right = 0;
            if (d->AnyAlignment(&top, &bottom, &left, &right)) AlignAllSelectedObjectsToGrid(top, bottom, left, right);
        } else if (auto* d = static_cast<ScaleByPercentDialog*>(s.scaleByPercent)) {
            double x = 100.0, y = 100.0;
            d->GetXYScalings(&x, &y);
            ScaleSelectedObjectByPercent(x, y);
        } else if (auto* d = static_cast<SetAndActivateVariablePolyCoordinateOffsetDialog*>(s.coordinateOffset)) {
            int mode = 0, setX = 0, setY = 0;
            double x = 0.0, y = 0.0;
            d->GetTheSettings(&mode, &x, &y, &setX, &setY);
            if (chart.dataView) chart.dataView->SetPolygonOffsetPropertiesForAllSelectedVariables(mode, x, y, setX, setY);
        }
        // The selection has moved or changed size: its frame goes around it where it is now,
        // or the handles drawn (and pressed) would be those of the old places.
        StoreTheEncapsulatingFrame();
        SetNewUndoSetFlag(0);
    } else if (item != 2) {
        return 1;   // the dialog's own items: it stays open
    }
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->ScheduleMovableModalDialogClosedown(this);
    return 1;
}

int ViewerInteraction::CloseDownTheArrangeDialog()
{
    ArrangeDialogSlots& s = arrangeDialogs;
    for (BaseDialog** slot : {&s.alignObjects, &s.alignToGrid, &s.scaleByPercent, &s.coordinateOffset}) {
        if (!*slot) continue;
        delete *slot;
        *slot = nullptr;
        InvalidateDrawingArea();
        return 1;
    }
    return 0;
}
