// Two geometric services of the page, in drawing-area pixels before the global offset: a
// free place for a new chart, moved chart or result table, and the rectangle a copy, image
// export or drag of the page must cover (charts with room for their labels, legends,
// objects, axis texts and pie labels). -65000 marks a side nothing has set.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationChartPane.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr int32_t kPagePlacementChartAnchor = 100;
constexpr int32_t kUnset = -65000;
constexpr int kPagePlacementSelectionTool = 3;
constexpr double kOutlineUnset = 1.7976931348623156e306;

bool PagePlacementIsOneOf(int32_t id, std::initializer_list<int32_t> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int32_t PagePlacementTrunc(double v) { return static_cast<int32_t>(v); }
int32_t W(const longRect& r) { return r.right - r.left; }
int32_t H(const longRect& r) { return r.bottom - r.top; }

longRect Grown(const longRect& r, double f)
{
    const int32_t dx = PagePlacementTrunc(W(r) * f), dy = PagePlacementTrunc(H(r) * f);
    return longRect{r.top - dy, r.bottom + dy, r.left - dx, r.right + dx};
}

void Unite(longRect* into, const longRect& r)
{
    if (into->left == kUnset && into->right == kUnset) {
        *into = r;
        return;
    }
    into->left = std::min(into->left, r.left);
    into->top = std::min(into->top, r.top);
    into->right = std::max(into->right, r.right);
    into->bottom = std::max(into->bottom, r.bottom);
}

// The room a chart type's labels need beyond its pane's own margin.
void AddTheTypesExtras(int32_t chartType, const longRect& pane, double f, longRect* c)
{
    const int32_t w = W(pane), h = H(pane);
    if (chartType == bxNormalizedBarSeries) {
        c->right += PagePlacementTrunc(0.2 * w);
        c->bottom += PagePlacementTrunc(0.2 * h);
    } else if (chartType == bxNormalizedBarSeriesVerticalVersion) {
        c->left -= PagePlacementTrunc(0.2 * w);
        c->bottom += PagePlacementTrunc(0.2 * h);
    } else if (PagePlacementIsOneOf(chartType,
                                    {bxPolarDiagram, bxPolarScatterSeriesDiagram, bxPolarStackedAreaDiagram})) {
        c->left -= PagePlacementTrunc(0.2 * w);
    } else if (chartType == bxHierClusterID) {
        c->right += PagePlacementTrunc(0.1 * w);
        c->bottom += PagePlacementTrunc(0.125 * h);
    } else if (PagePlacementIsOneOf(chartType,
                                    {bxBarAreaLineCat_Y_Value_X_Cat_ID, bxHorizontalHighLowCategoryChartID,
                                     bxLineCat_Y_Val_X_Cat_ScatterSeries_ID, bxLineCat_Y_Val_X_Cat_Line_ID,
                                     bxBarLineCombinationCat_Y_Value_X_Cat_ID,
                                     bxAreaLineCombinationCat_Y_Value_X_Cat_ID, bxLineCat_2Y_Val_X_Cat_Line_ID})) {
        c->bottom += PagePlacementTrunc(f * h);
    } else if (PagePlacementIsOneOf(chartType,
                                    {bxBarAreaLineCat_X_Value_Y_Cat_ID, bxVerticalHighLowCategoryChartID,
                                     bxLineCat_X_Val_Y_Cat_ScatterSeries_ID, bxLineCat_X_Val_Y_Cat_Line_ID,
                                     bxBarLineCombinationCat_X_Value_Y_Cat_ID,
                                     bxAreaLineCombinationCat_X_Value_Y_Cat_ID, bxLineCat_2X_Val_Y_Cat_Line_ID})) {
        c->left -= PagePlacementTrunc(f * w);
    } else if (chartType == bxMosaicMatrixChart) {
        c->left -= PagePlacementTrunc(f * w);
        c->right += PagePlacementTrunc(f * w);
        c->bottom += PagePlacementTrunc(f * h);
        c->top -= PagePlacementTrunc(f * h);
    } else if (PagePlacementIsOneOf(chartType,
                                    {bx_VAS_ODI_TimeSeries, bx_MultiComparisonFreescale_TimeSeries,
                                     bx_MultiComparisonIndependentFreescale_TimeSeries})) {
        c->left -= PagePlacementTrunc(f * w);
        c->right += PagePlacementTrunc(f * w);
        c->bottom += PagePlacementTrunc(1.5 * f * h);
        c->top -= PagePlacementTrunc(1.5 * f * h);
    } else if (PagePlacementIsOneOf(
                   chartType,
                   {bx_WaterFallLineSeriesDiagram, bx_WaterFallAreaSeriesDiagram, bx_WaterFallPseudoSurfaceDiagram})) {
        c->right += PagePlacementTrunc(1.25 * f * w);
        c->top -= PagePlacementTrunc(1.25 * f * h);
    }
}

// Extends r to reach `margin` pixels beyond o wherever o sticks out.
void ReachBeyond(longRect* r, const DFPRect& o, double margin)
{
    if (r->left > o.left) r->left = PagePlacementTrunc(o.left - margin);
    if (o.right > r->right) r->right = PagePlacementTrunc(o.right + margin);
    if (r->top > o.top) r->top = PagePlacementTrunc(o.top - margin);
    if (o.bottom > r->bottom) r->bottom = PagePlacementTrunc(o.bottom + margin);
}

} // namespace

void ViewerDrawingLoop::SetCopyMarginPercentage(double percentage)
{
    // A stored value that is not a percentage takes the preference's default.
    copyMarginPercentage = std::isfinite(percentage) && percentage >= 0.0 && percentage <= 100.0
                               ? percentage
                               : kDefaultCopyMarginPercentage;
}

std::vector<TheViewersSwapSpace*> ViewerDrawingLoop::ThePagesChartRecords()
{
    std::vector<TheViewersSwapSpace*> records;
    if (!pages.chartList) {
        records.push_back(&chart);
        return records;
    }
    for (long j = 0; j < HowmanyViewerLiveChartsInSwapSpace(); ++j)
        records.push_back(j == pages.activeChart ? &chart : GetPointerToLiveCharsDataBlocktNo(j));
    return records;
}

int ViewerDrawingLoop::FillInBestRectLocationOnCurrectPage(longRect* rect)
{
    if (!rect) return 0;
    const longRect P = well.livePrintableArea;
    const double m = GetImageWellScaling();
    const int32_t w = W(*rect), h = H(*rect);
    const int32_t sx = std::max(PagePlacementTrunc(W(P) * 0.08), 5), sy = std::max(PagePlacementTrunc(H(P) * 0.025), 5);
    longRect c{PagePlacementTrunc(P.top + 25 * m), 0, PagePlacementTrunc(P.left + 25 * m), 0};
    c.right = c.left + w;
    c.bottom = c.top + h;
    // A rectangle narrower than the page that the margin would push past its right edge
    // moves left as far as it must to end on the page; only a wider one runs past it.
    if (c.right > P.right && w <= W(P)) {
        c.left = P.right - w;
        c.right = P.right;
    }
    // A rectangle as tall as the page goes to the first place untested.
    if (c.bottom >= P.bottom) {
        *rect = c;
        return 1;
    }
    std::vector<longRect> charts;
    for (TheViewersSwapSpace* r : ThePagesChartRecords()) {
        if (!r || !r->chartShown || r->chartType == kNoChartTypeID || r->chartType == kChartTypeNone) continue;
        longRect pane = r->frame;
        pane.bottom = PagePlacementTrunc(pane.bottom + H(pane) * 0.05);
        charts.push_back(pane);
    }
    std::vector<longRect> objects;
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);
    for (BXOtherPlotObjects* object : layers.objects)
        if (object->GetState() != kPagePlacementChartAnchor) objects.push_back(*object->GetFrame());
    const bool narrow = c.right < P.right;
    // A candidate whose foot is on the page's foot still lies on the page: it is tested, and
    // only one that has passed the foot goes on to the next column. Ending the search there
    // would give up every later column whenever the steps happen to land on the foot.
    while (c.bottom <= P.bottom) {
        bool hit = false;
        for (longRect& pane : charts)
            if (narrow ? AnyOverlapBetweenTheTwoRects(&pane, &c) : AnyVerticalOverlapBetweenTheTwoRects(&pane, &c)) {
                hit = true;
                break;
            }
        for (size_t k = 0; !hit && k < objects.size(); ++k)
            hit = narrow ? AnyOverlapBetweenTheTwoRects(&c, &objects[k], 1)
                         : AnyVerticalOverlapBetweenTheTwoRects(&c, &objects[k], 1);
        if (!hit) {
            *rect = c;
            return 1;
        }
        c.top += sy;
        c.bottom += sy;
        if (c.bottom > P.bottom) {
            c.left += sx;
            c.right += sx;
            if (c.right < P.right) {
                c.top = PagePlacementTrunc(P.top + 50 * m);
                c.bottom = c.top + h;
            }
        }
        if (narrow && c.right >= P.right) return 0;
    }
    return 0;
}

void ViewerDrawingLoop::NoteWhereTheTitlesOutlineWasDrawn()
{
    drawing.titlesOutlineArea = well.livePrintableArea;
    drawing.titlesOutlineOffset[0] = drawing.globalOffset[0];
    drawing.titlesOutlineOffset[1] = drawing.globalOffset[1];
}

void ViewerDrawingLoop::GetlongRectCoveringAllStuffToPlot(longRect* rect)
{
    if (!rect) return;
    const longRect P = well.livePrintableArea;
    const double F = copyMarginPercentage / 100.0, G = 0.4 * F;
    const int tool = GetSelectedActionSelButton();
    long chosen = 0;
    const long n = HowmanyPlottableGraphicObjectsOfThisType(0);
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);
    for (long i = 0; i < n; ++i) chosen += ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(i, layers) == 1;
    const bool onlySelected = tool == kPagePlacementSelectionTool && chosen >= 1 && !wholePageCopy;
    longRect all{kUnset, kUnset, kUnset, kUnset};
    longRect area = P;

    if (drawing.chartsLayer) {
        int item = 0;
        const bool listed = pages.chartList != nullptr;
        const int button = listed ? 0 : GetSelectedPushButton(&item);
        for (TheViewersSwapSpace* r : ThePagesChartRecords()) {
            if (!r || r->chartType == kNoChartTypeID || r->chartType == kChartTypeNone || !r->chartShown) continue;
            longRect pane = r->frame;
            if (!AnyOverlapBetweenTheTwoRects(&pane, &area)) continue;
            if (listed ? r->chartTypeButton == kChartTypeNone : button == -1) continue;
            if (onlySelected && !r->frameSelected) continue;
            longRect c = Grown(pane, F);
            AddTheTypesExtras(r->chartType, pane, F, &c);
            for (int k = 0; k < 2; ++k) {
                longRect legend = r->legendRect[k];
                if (r->legendShown[k] && r->legendOn && AnyOverlapBetweenTheTwoRects(&legend, &area))
                    Unite(&c, Grown(legend, G));
            }
            Unite(&all, c);
        }
    }

    for (long i = 0; i < n; ++i) {
        BXOtherPlotObjects* object = layers.Object(i);
        if (!object || object->GetState() == kPagePlacementChartAnchor) continue;
        longRect frame = *object->GetFrame();
        if (!AnyOverlapBetweenTheTwoRects(&frame, &area)) continue;
        if (onlySelected && !object->IsSelected()) continue;
        if (all.left == kUnset && all.right == kUnset) all = frame;
        const int32_t t = frame.top, b = frame.bottom, l = frame.left, r = frame.right;
        const int32_t mw = PagePlacementTrunc((r - l) * F), mh = PagePlacementTrunc((b - t) * F);
        const int32_t l2 = l - mw, r2 = r + mw, t2 = t - mh, w2 = r2 - l2;
        int32_t b1 = b;
        if (w2 > 2 * (b - t2)) b1 = b + mh;
        // A wide line of text needs room below for its descenders.
        if (object->GetState() == 0 || object->GetState() == 10) {
            if (w2 > 3 * (b1 - t2)) b1 += mh;
            if (w2 > 4 * (b1 - t2)) b1 += mh;
        }
        Unite(&all, longRect{t2, b1 + mh, l2, r2});
    }

    ApplicationChartPane* app = TheApplicationChartPane();
    if (DFPRect* outline = app ? app->GetPointerToTheRectCoveringTheOutlineOfTitlesAndLabels() : nullptr) {
        if (outline->left != kOutlineUnset && outline->top != kOutlineUnset && outline->right != -kOutlineUnset &&
            outline->bottom != -kOutlineUnset) {
            // Taken where the last drawing drew, at its page area and scroll: back to the page
            // at that area, then to the page area now (the screen's or an output's).
            DFPRect mapped = *outline;
            const longRect& drawnAt = drawing.titlesOutlineArea;
            if (drawnAt.right > drawnAt.left && drawnAt.bottom > drawnAt.top) {
                mapped.left -= drawing.titlesOutlineOffset[0];
                mapped.right -= drawing.titlesOutlineOffset[0];
                mapped.top -= drawing.titlesOutlineOffset[1];
                mapped.bottom -= drawing.titlesOutlineOffset[1];
                DFPRect from{}, to{};
                CopylongRectToDFPRect(&drawnAt, &from);
                CopylongRectToDFPRect(&well.livePrintableArea, &to);
                MapDFPRectFromOldToNewDFPRect(&mapped, &from, &to);
            } else {
                MapDFPRectFromOldToNewDFPRect(&mapped, &well.lastPlatenChange[0], &well.lastPlatenChange[1]);
            }
            ReachBeyond(&all, mapped, 2.0);
        }
    }
    if (pieLabelOverhang) ReachBeyond(&all, drawing.offsetPane, 8.0);
    pieLabelOverhang = 0;
    *rect = all;
}
