// The frame a thematic group shares for one drawing pass, computed from its master's base
// map: one world rectangle, one axis description and the range offsets every member draws
// with. Also the "Enforce 1:1 Scale" widening, which the maps apply to their own frames too.
#include "charts/thematic/ThematicGroups.h"

#include "charts/common/ChartContext.h"
#include "charts/thematic/PolygonColumnPairs.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One axis pair (lower and upper X, or left and right Y) moved to the range lo..hi, keeping
// its labelled values on the old steps where they still fall inside.
void AdjustAxisPair(AxisPropertyItem* a, AxisPropertyItem* b, double lo, double hi, double s, double e, double t)
{
    if (lo > s) {
        for (int i = 0; i < 10 && s < lo; ++i) s += t;
        if (s < lo) {
            for (AxisPropertyItem* item : {a, b})
                if (item) item->SetAxisExtremalValue(lo, hi, (hi - lo) * 0.2);
            return;
        }
    }
    for (AxisPropertyItem* item : {a, b}) {
        if (!item) continue;
        item->SetMin(lo, s);
        item->SetStep(t);
        item->SetMax(hi, hi >= e ? e : hi);
    }
}

double LogOrUndefined(double v) { return v > 0 ? std::log10(v) : UNDEFINED_VALUE; }

}  // namespace

void thematic::WidenThematicRangesToOneToOne(ChartContext& context, double* xMin, double* xMax, double* yMin,
                                             double* yMax, AxisProperty* axes)
{
    const TheViewersSwapSpace& chart = context.chart;
    const double dx = *xMax - *xMin, dy = *yMax - *yMin;
    const double W = static_cast<double>(chart.frame.right) - chart.frame.left;
    const double H = static_cast<double>(chart.frame.bottom) - chart.frame.top;
    const double ox = chart.borderX, oy = chart.borderY;
    const double innerW = W - 2 * ox * W, innerH = H - 2 * oy * H;
    // A flat range or a pane without an inner area has no ratio to keep.
    if (!(dx > 0) || !(dy > 0) || !(innerW > 0) || !(innerH > 0) || !std::isfinite(dx) || !std::isfinite(dy)) return;
    const double r = (dy / dx) / (innerH / innerW);
    if (!std::isfinite(r) || r <= 0) return;
    AxisPropertyItem* lx = axes ? axes->GetLowerXAxis() : nullptr;
    AxisPropertyItem* ux = axes ? axes->GetUpperXAxis() : nullptr;
    AxisPropertyItem* ly = axes ? axes->GetLeftYAxis() : nullptr;
    AxisPropertyItem* ry = axes ? axes->GetRightYAxis() : nullptr;
    if (r > 1) {
        const double grow = dx * r - dx;
        *xMin -= grow / 2;
        *xMax += grow / 2;
        if (lx) AdjustAxisPair(lx, ux, *xMin, *xMax, lx->GetMinStart(), lx->GetMaxStop(), lx->GetStep());
    } else {
        const double grow = dy / r - dy;
        *yMin -= grow / 2;
        *yMax += grow / 2;
        if (ly) AdjustAxisPair(ly, ry, *yMin, *yMax, ly->GetMinStart(), ly->GetMaxStop(), ly->GetStep());
    }
}

void thematic::CalculateExtremalsFor_bxThematicMaster(ChartContext& context, ThematicPaneTransFormAndDFPRect* entry,
                                                     long oneToOneBox, long bordersBox)
{
    const TheViewersSwapSpace& chart = context.chart;
    ChartServices& services = context.services;
    if (!entry || entry->xMin + entry->xMax + entry->yMin + entry->yMax != -4) return;
    if (chart.picks[0] == -1 || !chart.dataView) return;
    long count = 0;
    long* columns = services.GetViewerToolsSelectionList(0, &count);
    ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&columns, &count);
    std::unique_ptr<long[]> owned(columns);
    if (!columns || count < 2) return;
    std::vector<int32_t> pairs(columns, columns + count);
    std::unique_ptr<DefinedDataArraysForPoly> polygons(
        chart.dataView->BuildDefinedDFPArraysForPoly(pairs.data(), static_cast<long>(pairs.size())));
    if (!polygons) return;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    polygons->GetActualMinMaxValues(&xMin, &xMax, &yMin, &yMax);
    double xStep = 0, yStep = 0;
    AutoAxis rounding;
    rounding.get_autorange(xMin, xMax, &xMin, &xMax, &xStep);
    rounding.get_autorange(yMin, yMax, &yMin, &yMax, &yStep);
    double lx0 = LogOrUndefined(xMin), lx1 = LogOrUndefined(xMax), ly0 = LogOrUndefined(yMin), ly1 = LogOrUndefined(yMax);
    const int made = services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &lx0, &lx1,
                                                              &ly0, &ly1, xMin, xMax, yMin, yMax, count, -1, nullptr);
    AxisProperty* current = services.CurrentAxis();
    AxisProperty* axes = made && current && current->HasAllFourItems() ? current : nullptr;
    if (axes && services.GetPallettesCheckBoxValue(static_cast<int>(oneToOneBox)) == 1)
        WidenThematicRangesToOneToOne(context, &xMin, &xMax, &yMin, &yMax, axes);
    entry->xMin = xMin;
    entry->xMax = xMax;
    entry->yMin = yMin;
    entry->yMax = yMax;
    if (axes) {
        if (AxisProperty* clone = axes->MakeACloneIncludingAllAxises()) {
            // A record reset by a master of another type may still hold its first clone.
            if (entry->ownsAxisClone) delete entry->axisClone;
            entry->axisClone = clone;
            entry->ownsAxisClone = 1;
            // The shared axis builder hands members the record's axes through this pointer.
            entry->axisProperty = clone;
        }
    }
    const bool borders = services.GetPallettesCheckBoxValue(static_cast<int>(bordersBox)) == 1;
    entry->xRangeOffset = borders ? 0 : chart.borderX;
    entry->yRangeOffset = borders ? 0 : chart.borderY;
}
