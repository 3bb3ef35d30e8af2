// What the selection of a page is made of and what can be done to all of it at once: the
// counts and summaries the menus and the click engine ask, the rectangles the mouse moves
// and resizes, the arrow keys' offsets, and the property, text-size and rotation changes
// of every selected chart, legend and drawn object.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/records/ObjectParameters.h"
#include "platform/events/Events.h"
#include "graphics/markers/SymbolMod.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/UndoStore.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/selection/SecondLegend.h"
#include "viewer/selection/SelectionClass.h"

#include <new>

namespace {
// Answers what is selected on the page and applies one change to the whole selection. Drawn
// objects are reached through pages.objects, charts and legends through their records, with the
// loaded chart held in `chart` itself. The counting methods feed the geometry ones, which turn
// page coordinates into window coordinates by adding drawing.globalOffset and take it off again
// after mapping. Methods that change charts work on `chart` and on the other records separately,
// then call ShuffleOutCurrentChartToChartList so that the list follows the loaded chart.
template <typename Visit>
void ForEachObject(VoidPointerStack* objects, Visit visit)
{
    if (!objects) return;
    for (int32_t k = 0; k < objects->Howmany(); ++k)
        if (auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k))) visit(o);
}

template <typename Visit>
void ForEachSelectedUnlocked(VoidPointerStack* objects, Visit visit)
{
    ForEachObject(objects, [&](BXOtherPlotObjects* o) {
        if (o->IsSelected() && !o->IsLocked()) visit(o);
    });
}

// The size and rotation loops pass over these objects even when they are selected.
bool AnchorOrMember(BXOtherPlotObjects* o) { return (o->GetState() == kPageObjectChartAnchor) || o->IsMemberOfAGroup(); }

bool SameColour(const RGBColor& a, const RGBColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

void Shift(longRect& r, int32_t dh, int32_t dv) { r.top += dv, r.bottom += dv, r.left += dh, r.right += dh; }

// The offset is 0 or negative, so a page top of 500 with dv at -120 becomes 380 in the window. The
// sides are cut to 16 bits, so each sum has to lie within the range of a short.
Rect WindowRect(const longRect& r, int32_t dh, int32_t dv)
{
    return Rect{static_cast<short>(r.top + dv), static_cast<short>(r.left + dh), static_cast<short>(r.bottom + dv),
                static_cast<short>(r.right + dh)};
}

// The first rectangle is copied whole and clears the flag; later ones can only push sides outward.
// Tops of 40 and 25 with bottoms of 90 and 60 give 25 to 90.
void Unite(Rect* into, const Rect& r, bool* empty)
{
    if (*empty) {
        *into = r;
        *empty = false;
        return;
    }
    if (r.top < into->top) into->top = r.top;
    if (r.left < into->left) into->left = r.left;
    if (r.bottom > into->bottom) into->bottom = r.bottom;
    if (r.right > into->right) into->right = r.right;
}

// A common value over several objects: -2 from an object means it has no such property;
// differing values give -3.
void Common(long* into, bool* seen, long value)
{
    // A skipped value leaves both the result and the flag alone, so if no object has the property
    // the caller's start value remains. Values 2, -2, 2 give 2, while 2, 3, 2 give -3: once mixed,
    // the result stays mixed.
    if (value == -2) return;
    if (!*seen) {
        *into = value;
        *seen = true;
    } else if (*into != value) {
        *into = -3;
    }
}

// One legend size step: up by 1, down by 1 only while above 2.
void StepSize(int32_t& size, int up)
{
    if (up) ++size;
    else if (size > 2) --size;
}

// A chart that takes part in the selection: one with a chart type, shown on the page. An
// empty pane counts nothing because nothing would move it.
bool Counts(const TheViewersSwapSpace* r) { return r && r->chartShown && IsAValidChartID(r->chartType); }
} // namespace

// ---- counting

long ViewerDrawingLoop::GetNumberOfSelectedAnUnlockedOtherObjects()
{
    return GetNumberOfSelectedAnUnlockedOtherObjects(nullptr, nullptr);
}

// Either pointer may be null. Open and filled polygons share one count, and both extra counts are
// subsets of the returned total.
long ViewerDrawingLoop::GetNumberOfSelectedAnUnlockedOtherObjects(long* equations, long* polygons)
{
    long n = 0, e = 0, p = 0;
    ForEachSelectedUnlocked(pages.objects, [&](BXOtherPlotObjects* o) {
        ++n;
        if (o->IsItInsertedAsEquation()) ++e;
        const int kind = o->GetState();
        if (kind == kPageObjectPolygon || kind == kPageObjectFilledPolygon) ++p;
    });
    if (equations) *equations = e;
    if (polygons) *polygons = p;
    return n;
}

long ViewerDrawingLoop::GetNumberOfSelectedAnLockedOtherObjects()
{
    long n = 0;
    ForEachObject(pages.objects, [&n](BXOtherPlotObjects* o) {
        if (o->IsSelected() && o->IsLocked()) ++n;
    });
    return n;
}

// Returns the number of selected, unlocked objects and sums up their properties in the outputs,
// each of which may be null. On a page without objects only lines, filled and equation are
// written; the other outputs keep what the caller put in them.
long ViewerDrawingLoop::AreThereAnyOtherUnlockedObjectsSelected(long* lines, long* filled, long* allHaveLine,
                                                                     long* linesAndGroups, long* polygons,
                                                                     long* allFillable, long* singleImageHolder,
                                                                     long* equation, long* thickness, long* lineType,
                                                                     long* lineEnd)
{
    if (lines) *lines = 0;
    if (filled) *filled = 0;
    if (equation) *equation = 0;
    if (!pages.objects || pages.objects->Howmany() == 0) return 0;
    long n = 0, nLines = 0, nFilled = 0, nLinesAndGroups = 0, nPolygons = 0, withLine = 0, fillable = 0;
    long eq = 0, commonThickness = -1, commonType = -1, commonEnd = -1;
    bool thicknessSeen = false, typeSeen = false, endSeen = false;
    BXOtherPlotObjects* only = nullptr;
    ForEachObject(pages.objects, [&](BXOtherPlotObjects* o) {
        if (!o->IsSelected()) return;
        const int kind = o->GetState();
        // Counted before the lock test, so `lines` includes locked lines and polygons, while
        // everything after the next test is about unlocked objects only.
        if (kind == kPageObjectLine || kind == kPageObjectPolygon) ++nLines;
        if (o->IsLocked()) return;
        ++n;
        only = o;
        if (kind == kPageObjectFilledRectangle || kind == kPageObjectFilledRoundRect ||
            kind == kPageObjectFilledOval || kind == kPageObjectFilledPolygon)
            ++nFilled;
        if (kind == kPageObjectLine || kind == kPageObjectPolygon || kind == kPageObjectFilledPolygon ||
            kind == kPageObjectGroup)
            ++nLinesAndGroups;
        if (kind == kPageObjectPolygon || kind == kPageObjectFilledPolygon) ++nPolygons;
        // The range test relies on the order of the kind constants from rectangle to filled
        // polygon. A group member is left out here but has already been counted in n, so a
        // selected member makes allHaveLine 0.
        if (kind >= kPageObjectRectangle && kind <= kPageObjectFilledPolygon && o->HasALine() &&
            !o->IsMemberOfAGroup())
            ++withLine;
        if (o->CanYouHoldAFill()) ++fillable;
        if (kind == kPageObjectTextLine && o->IsItInsertedAsEquation()) eq = 1;
        Common(&commonThickness, &thicknessSeen, o->GetLineThickness());
        Common(&commonType, &typeSeen, o->GetLineType());
        Common(&commonEnd, &endSeen, o->GetLineTermination());
    });
    if (lines) *lines = nLines;
    if (filled) *filled = nFilled;
    if (equation) *equation = eq;
    if (linesAndGroups) *linesAndGroups = nLinesAndGroups;
    if (polygons) *polygons = nPolygons;
    // Each answer needs at least one object and no exception: three objects of which two have a
    // line give 0, and so does an empty selection.
    if (allHaveLine) *allHaveLine = withLine > 0 && withLine == n ? 1 : 0;
    if (allFillable) *allFillable = n > 0 && fillable == n ? 1 : 0;
    if (singleImageHolder) {
        *singleImageHolder = 0;
        // The second count includes locked objects, so a locked object selected beside the free
        // one makes the answer 0. Otherwise 10 means that the object already holds a picture or a
        // PDF, and 1 that it can take an image but has none.
        if (n == 1 && GetNumberOfSelectedOtherObjects() == 1 && only->CanYouHoldAnImage())
            *singleImageHolder = only->GetPicHandleForObject() || only->GetPDFHandleForObject() ? 10 : 1;
    }
    // Three outcomes are told apart: -3 for mixed values, -1 for no usable value, else the common
    // one. Thicknesses 1 and 3 give -3; objects that all report -2 leave the start value, -1.
    if (thickness) *thickness = commonThickness == -3 ? -3 : commonThickness <= 0 ? -1 : commonThickness;
    if (lineType) *lineType = commonType == -3 ? -3 : commonType <= 0 ? -1 : commonType;
    // Unlike thickness and line type, 0 is a valid line end and is passed on; only negative values
    // other than -3 become -1.
    if (lineEnd) *lineEnd = commonEnd == -3 ? -3 : commonEnd < 0 ? -1 : commonEnd;
    return n;
}

// Counts the selected panes and legends, locked and unlocked, and reports the properties the
// unlocked panes share. The values come from one model chart, and a difference elsewhere is marked
// with -1. Every output may be null. With no unlocked selected pane the property outputs are not
// written, so the caller's start values stand.
int ViewerDrawingLoop::GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(
    long* selectedAreas, long* selectedLegends, long* unlockedAreas, long* unlockedLegends, long* otherSelectedAreas,
    long* thickness, long* lineType, RGBColor* textColour, long* textColourSame, RGBColor* fillColour, long* pattern,
    FillSelection* fill, long* fillSame)
{
    long areas = 0, legends = 0, freeAreas = 0, freeLegends = 0, others = 0;
    if (pages.liveCharts) {
        const std::vector<TheViewersSwapSpace*> records = ThePagesChartRecords();
        const TheViewersSwapSpace* model = nullptr;
        // The first chart that passes becomes the model. The loop below compares a chart only
        // after the same three tests, so the model is never null where it is read.
        for (TheViewersSwapSpace* r : records)
            if (Counts(r) && r->frameSelected && !r->frameLocked) {
                model = r;
                break;
            }
        if (model) {
            if (thickness) *thickness = model->frameLineThickness;
            if (lineType) *lineType = model->frameLineType;
            if (textColour) *textColour = model->textColour;
            if (fillColour) *fillColour = model->fillColour;
            if (pattern) *pattern = model->patternNumber;
            if (fill) *fill = static_cast<FillSelection>(model->fillKind);
            if (textColourSame) *textColourSame = 1;
            if (fillSame) *fillSame = 1;
        }
        for (size_t j = 0; j < records.size(); ++j) {
            TheViewersSwapSpace* r = records[j];
            if (!Counts(r)) continue;
            if (r->frameSelected) {
                ++areas;
                // Only a page with a chart list can have selected panes besides the active one;
                // without a list this count stays 0.
                if (pages.chartList && long(j) != pages.activeChart) ++others;
                if (!r->frameLocked) {
                    ++freeAreas;
                    // The sentinel replaces the model's value in the thickness and line type
                    // outputs. Colours, pattern and fill kind keep the model's values, and their
                    // differences show only in the two "same" outputs.
                    if (thickness && r->frameLineThickness != model->frameLineThickness) *thickness = -1;
                    if (lineType && r->frameLineType != model->frameLineType) *lineType = -1;
                    if (textColourSame && !SameColour(r->textColour, model->textColour)) *textColourSame = -1;
                    // Pattern fills are compared by pattern number alone, other fills by colour.
                    // Two charts with pattern 4 and different fill colours therefore count as the
                    // same fill.
                    const bool sameFill = r->fillKind == model->fillKind &&
                                          (r->fillKind == kFillWithPattern ? r->patternNumber == model->patternNumber
                                                                           : SameColour(r->fillColour, model->fillColour));
                    if (fillSame && !sameFill) *fillSame = -1;
                }
            }
            // Legends are counted whether or not their chart's pane is selected, so a lone
            // selected legend gives 0 areas and 1 legend.
            for (int k = 0; k < 2; ++k) {
                if (k == 1 && !SecondLegendIsInPlay(r)) break;
                if (!r->legendShown[k] || !r->legendSelected[k]) continue;
                ++legends;
                if (!r->legendLocked[k]) ++freeLegends;
            }
        }
    }
    if (selectedAreas) *selectedAreas = areas;
    if (selectedLegends) *selectedLegends = legends;
    if (unlockedAreas) *unlockedAreas = freeAreas;
    if (unlockedLegends) *unlockedLegends = freeLegends;
    if (otherSelectedAreas) *otherSelectedAreas = others;
    // The total includes locked panes and legends; callers that want to change something need the
    // unlocked outputs instead.
    return int(areas + legends);
}

long ViewerDrawingLoop::GetNumberOfUnlockedAndSelectedLiveChartsAndLegends()
{
    long areas = 0, legends = 0, freeAreas = 0, freeLegends = 0, others = 0;
    GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(&areas, &legends, &freeAreas, &freeLegends, &others,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr);
    return freeAreas + freeLegends;
}

long ViewerDrawingLoop::GetNumberOfLockedAndSelectedObjects()
{
    long areas = 0, legends = 0, freeAreas = 0, freeLegends = 0, others = 0;
    GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(&areas, &legends, &freeAreas, &freeLegends, &others,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr);
    // Locked is what remains of the selected after the unlocked are taken off. With 3 panes of
    // which 2 are free, 1 locked legend and 2 locked objects, the result is 1 + 1 + 2 = 4.
    return (areas - freeAreas) + (legends - freeLegends) + GetNumberOfSelectedAnLockedOtherObjects();
}

long ViewerInteraction::GetNumberOfSelectedLiveChartsAndLegends()
{
    long n = 0;
    // This count does not ask for a valid chart type, so a shown and selected pane without a chart
    // is counted here but not in the longer summary above. Locked items count too.
    for (TheViewersSwapSpace* r : ThePagesChartRecords()) {
        if (!r) continue;
        if (r->chartShown && r->frameSelected) ++n;
        if (r->chartShown && r->legendSelected[0]) ++n;
        if (r->legendShown[1] && r->legendSelected[1]) ++n;
    }
    return n;
}

long ViewerInteraction::GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics()
{
    return GetNumberOfUnlockedAndSelectedLiveChartsAndLegends() + GetNumberOfSelectedAnUnlockedOtherObjects();
}

// ---- geometry

Rect* ViewerInteraction::CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends(
    long* count)
{
    // The count is cleared first, so an early return with null leaves it at 0. A non-null result
    // is an array from new[] that the caller has to release with delete[], even when the count is
    // 0.
    if (count) *count = 0;
    if (!pages.objects) {
        SendCharMessage("@ 777ytq098");
        return nullptr;
    }
    const long n = GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics();
    // The parentheses zero the array, so the two elements beyond n are empty rectangles.
    auto* rects = new (std::nothrow) Rect[n + 2]();
    if (!rects) return nullptr;
    const int32_t dh = drawing.globalOffset[0], dv = drawing.globalOffset[1];
    long k = 0;
    auto add = [&](const longRect& r) {
        // The walk below applies the same tests as the count that gave n. The bound keeps the
        // writes inside the array should the two ever disagree.
        if (k < n) rects[k++] = WindowRect(r, dh, dv);
    };
    if (pages.liveCharts)
        for (TheViewersSwapSpace* r : ThePagesChartRecords()) {
            if (!Counts(r)) continue;
            if (r->frameSelected && !r->frameLocked) add(r->frame);
            for (int j = 0; j < 2; ++j) {
                if (j == 1 && !SecondLegendIsInPlay(r)) break;
                if (r->legendShown[j] && r->legendSelected[j] && !r->legendLocked[j]) add(r->legendRect[j]);
            }
        }
    ForEachSelectedUnlocked(pages.objects, [&](BXOtherPlotObjects* o) {
        longRect box{};
        o->FillInBoundingBox(&box);
        add(box);
    });
    // Reports the rectangles written, not the size of the array, which is two larger than the
    // earlier count.
    if (count) *count = k;
    return rects;
}

// Unites the boxes of the selected, unlocked objects with the pane of the loaded chart, in window
// coordinates. Legends and the panes of other charts take no part.
void ViewerInteraction::FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea(Rect* r)
{
    if (!r) return;
    // The union starts from the first rectangle found, so that an empty start cannot pull
    // the top and left out to -1; with nothing to unite all four sides are -1.
    *r = Rect{-1, -1, -1, -1};
    bool empty = true;
    const int32_t dh = drawing.globalOffset[0], dv = drawing.globalOffset[1];
    ForEachSelectedUnlocked(pages.objects, [&](BXOtherPlotObjects* o) {
        longRect box{};
        o->FillInBoundingBox(&box);
        Unite(r, WindowRect(box, dh, dv), &empty);
    });
    // The chart's pane as the mapping below treats it: only when selected and unlocked.
    if (chart.frameSelected && !chart.frameLocked) Unite(r, WindowRect(chart.frame, dh, dv), &empty);
}

namespace {
// Maps a page rectangle from one window rectangle to another in window coordinates.
longRect MappedPageRect(const longRect& page, Rect* from, Rect* to, int32_t dh, int32_t dv)
{
    // Both rectangles are in window coordinates, so the scroll offset goes on before the mapping
    // and comes off after it. With dv at -100, a page rectangle from 300 to 500 stands at 200 to
    // 400; mapping 200-400 onto 200-300 gives 200 to 300, which is 300 to 400 on the page.
    Rect w = WindowRect(page, dh, dv);
    MapRect(&w, from, to);
    OffsetRect(&w, -dh, -dv);
    return longRectFromRect(w);
}
} // namespace

void ViewerInteraction::MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect(Rect* from, Rect* to)
{
    if (!from || !to) return;
    const int32_t dh = drawing.globalOffset[0], dv = drawing.globalOffset[1];
    ForEachSelectedUnlocked(pages.objects, [&](BXOtherPlotObjects* o) {
        longRect f = MappedPageRect(*o->GetFrame(), from, to, dh, dv);
        o->SetFrame(&f);
    });
    // The chart's pane follows only when it is part of the selection and free to change.
    if (!chart.frameSelected || chart.frameLocked) return;
    longRect old = chart.frame;
    // The undo command is given the old frame, so it has to be put on the stack from a copy taken
    // before the frame is overwritten.
    PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, kUndoChartPane, &old);
    chart.frame = MappedPageRect(chart.frame, from, to, dh, dv);
}

void ViewerInteraction::MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRect(Rect* from,
                                                                                                        Rect* to)
{
    MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRectNew(nullptr, from, to);
}

// ---- moving by an offset

void ViewerInteraction::OffsetSelectedOtherObjects(int dx, int dy)
{
    ForEachSelectedUnlocked(pages.objects, [&](BXOtherPlotObjects* o) {
        const int kind = o->GetState();
        if (kind == kPageObjectLine) {
            // A line is moved through its own call and returns here, so its frame is not set a
            // second time below.
            o->OffsetLineObject(dx, dy);
            return;
        }
        longRect f = *o->GetFrame();
        Shift(f, dx, dy);
        // A text line is placed by its origin at the left end of the frame's bottom side. A frame
        // with left 40 and bottom 120, moved by 5 and -3, gives an origin of 45, 117.
        if (kind == kPageObjectTextLine) o->SetOrigo(f.left, f.bottom);
        else o->SetFrame(&f);
    });
}

void ViewerInteraction::OffsetSelectedLiveChartsAndLegends(int dx, int dy)
{
    if (!pages.liveCharts) return;
    // Moves the pane and the legends of one chart independently, each only if selected and
    // unlocked. `loaded` is true for the chart held in `chart`, whose precise area is at hand in
    // mirrors.
    auto move = [&](TheViewersSwapSpace& r, bool loaded) {
        if (r.frameSelected && !r.frameLocked) {
            Shift(r.frame, dx, dy);
            if (loaded) {
                DFPRect& d = mirrors.liveDiagramArea;
                // The precise area moves by the same whole pixels and keeps its fraction: 40.3
                // beside a frame side of 40 becomes 45.3 beside 45. It still rounds to the frame,
                // so the next change of scale does not have to take it anew from the pixels.
                d.top += dy, d.bottom += dy, d.left += dx, d.right += dx;
            }
        }
        for (int k = 0; k < 2; ++k)
            if (r.legendShown[k] && r.legendSelected[k] && !r.legendLocked[k]) Shift(r.legendRect[k], dx, dy);
    };
    if (pages.chartList) {
        const long n = HowmanyViewerLiveChartsInSwapSpace();
        for (long j = 0; j < n; ++j) {
            // The loaded chart is moved in `chart` below; moving its list record as well would be
            // work on a second copy of it.
            if (j == pages.loadedChart) continue;
            TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(j);
            if (r && r->chartShown) move(*r, false);
        }
    }
    if (chart.chartShown) move(chart, true);
    if (pages.chartList) ShuffleOutCurrentChartToChartList(pages.loadedChart);
}

void ViewerInteraction::OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjects(int dx, int dy)
{
    OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(nullptr, dx, dy);
}

// ---- changes

void ViewerInteraction::SetNonNulllPropertryForUnlockedSelectedLiveCharts(long* thickness, long* lineType,
                                                                               RGBColor* textColour,
                                                                               RGBColor* fillColour, long* pattern,
                                                                               FillSelection* fill)
{
    // A null pointer means that the property stays as it is, so a caller can change a single one.
    // Panes must be selected and unlocked, and fillColour, fill and pattern are set independently
    // of each other.
    if (!pages.liveCharts) return;
    auto legendTexts = [&](TheViewersSwapSpace& r) {
        if (!textColour) return;
        // A bubble scatter takes its legend text colours from its own record, other chart types
        // from the general and standard legend fields. The colour bar's text colour is set for
        // both.
        if (r.chartType == bxBubbleScatterID) {
            r.bubbleLegend.labelColour = *textColour;
            r.bubbleLegend.titleColour = *textColour;
        } else {
            r.legendTextColour = *textColour;
            r.standardLegend.textColour = *textColour;
        }
        r.colourBarTextColour = *textColour;
    };
    auto change = [&](TheViewersSwapSpace& r, bool loaded) {
        if (!r.chartShown) return;
        if (r.frameSelected && !r.frameLocked) {
            if (thickness) r.frameLineThickness = int32_t(*thickness);
            if (lineType) r.frameLineType = int32_t(*lineType);
            if (textColour) r.textColour = *textColour;
            if (fillColour) r.fillColour = *fillColour;
            if (fill) r.fillKind = *fill;
            if (pattern) r.patternNumber = int32_t(*pattern);
            // For the loaded chart a text colour given to its pane also goes to its legend texts.
            // In the other charts those change only through the legend test below.
            if (loaded) legendTexts(r);
        }
        if (r.legendShown[0] && r.legendSelected[0] && !r.legendLocked[0]) legendTexts(r);
    };
    change(chart, true);
    if (!pages.chartList) return;
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    for (long j = 0; j < n; ++j) {
        if (j == pages.loadedChart) continue;
        if (TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(j)) change(*r, false);
    }
    ShuffleOutCurrentChartToChartList(pages.loadedChart);
}

// Steps the first legend of each chart where it is shown and selected. The result counts legends
// and colour bars separately, so the loaded chart can add 2.
int ViewerInteraction::ChangeFontSizeForSelectedLegends(int up)
{
    int count = 0;
    auto step = [&](TheViewersSwapSpace& r, bool loaded) {
        if (r.legendShown[0] && r.legendSelected[0]) {
            StepSize(r.legendFontSize, up);
            StepSize(r.colorLegend.labelSize, up);
            StepSize(r.colorLegend.titleSize, up);
            // The text sizes are kept in different records by chart type, and only the record in
            // use is stepped along with the shared sizes above.
            if (r.chartType == bxBubbleScatterID) {
                StepSize(r.bubbleLegend.labelSize, up);
                StepSize(r.bubbleLegend.titleSize, up);
            } else {
                StepSize(r.standardLegend.textSize, up);
            }
            ++count;
        }
        // The hand-over flag follows any click on the first legend: only a chart that draws a
        // colour bar has one to step.
        if (loaded && handOver.colourBarSelected && AColorBarLegendIsDrawn()) {
            StepSize(r.colourBarFontSize, up);
            ++count;
        }
    };
    if (pages.chartList) ShuffleOutCurrentChartToChartList(pages.loadedChart);
    step(chart, true);
    if (pages.chartList) {
        const long n = HowmanyViewerLiveChartsInSwapSpace();
        for (long j = 0; j < n; ++j) {
            if (j == pages.activeChart || j == pages.loadedChart) continue;
            if (TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(j)) step(*r, false);
        }
        // The loaded chart was stepped in `chart` after the first call, so it is put out to the
        // list again with its new sizes.
        ShuffleOutCurrentChartToChartList(pages.loadedChart);
    }
    return count;
}

int ViewerInteraction::ChangeFontSizeForSelectedDataPointsOfActiveChart(int up)
{
    const int tool = GetSelectedActionSelButton();
    // Works only while the selected tool is -1, 0 or 1; with any other tool nothing changes and
    // the result is 0.
    if (tool != -1 && tool != 0 && tool != 1) return 0;
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!list) return 0;
    // Pie slice labels have their own method, which is given 1 for up and 255 for down, and its
    // count is returned as it is.
    if (IsAPieWithSliceLabels(chart.chartType)) return int(ChangeFontSizeForSelectedAndPieLabelOn(up ? 1 : 255));
    // Called before any flag or size is touched, so that the copy is made from the labels' old
    // sizes.
    CreateACopyOfTheObjectsExludingFlags();
    void** rows = list->GetPointerArray();
    const int32_t n = rows ? list->HowMany() : 0;
    // The changed bit serves as a "done" mark for this run. A mark left from earlier would make
    // the loop below pass over its object, so all are cleared first.
    for (int32_t i = 0; i < n; ++i)
        if (auto* r = static_cast<ObjectParameters*>(rows[i])) ClearObjectBits(r, kObjectChangedBit);
    int count = 0;
    for (int32_t i = 0; i < n; ++i) {
        auto* r = static_cast<ObjectParameters*>(rows[i]);
        // A record that stands in the hit list twice is stepped once: size 10 becomes 11 at the
        // first entry, and the mark stops the second from making it 12.
        if (!r || !HasObjectBits(r, kObjectSelectedBit) || HasObjectBits(r, kObjectChangedBit)) continue;
        // Only objects with visible text qualify: those whose name is drawn or whose symbol is
        // itself a text label.
        if (!HasObjectBits(r, kObjectNameToBeDrawnBit) && !IsThisATextLabelSymbol(GetEditableSymbol(r))) continue;
        // A label size is one byte: the steps stop at its ends instead of wrapping.
        int size = GetObjectTextSize(r);
        if (up) size = size < 255 ? size + 1 : 255;
        else size = size - 1;
        // The floor holds in both directions: 2 stepped down stays 2, and 0 stepped up also
        // becomes 2. Such an object is still counted, so the result tells how many were handled,
        // not how many differ.
        if (size < 2) size = 2;
        SetObjectTextSize(r, static_cast<uint8_t>(size));
        SetObjectBits(r, kObjectChangedBit);
        ++count;
    }
    // The marks are taken off again so that they do not outlive this run.
    for (int32_t i = 0; i < n; ++i)
        if (auto* r = static_cast<ObjectParameters*>(rows[i])) ClearObjectBits(r, kObjectChangedBit);
    return count;
}

int ViewerInteraction::ChangeFontSizeForSelectedOtherObjects(int up)
{
    int count = 0;
    ForEachObject(pages.objects, [&](BXOtherPlotObjects* o) {
        // Locks are not tested here, so a locked object that is selected is stepped as well. The
        // result counts the objects asked, whatever each does with the request.
        if (!o->IsSelected() || AnchorOrMember(o)) return;
        o->ChangeFontSizeForOtherObjects(up);
        ++count;
    });
    return count;
}

int ViewerInteraction::DoVieweRotate45CWOr45CCWForSelectedOtherObjects(int direction)
{
    int count = 0;
    ForEachObject(pages.objects, [&](BXOtherPlotObjects* o) {
        // The same choice as for the text sizes: selected, neither a chart anchor nor a group
        // member. The direction is handed on unchanged to each object.
        if (!o->IsSelected() || AnchorOrMember(o)) return;
        o->DoVieweRotate45CWOr45CCWForSelectedOtherObjects(direction);
        ++count;
    });
    return count;
}

int ViewerInteraction::DoVieweRotate90CWOr90CCWForSelectedOtherObjects(int direction)
{
    int count = 0;
    ForEachObject(pages.objects, [&](BXOtherPlotObjects* o) {
        if (!o->IsSelected() || AnchorOrMember(o)) return;
        o->DoVieweRotate90CWOr90CCWForSelectedOtherObjects(direction);
        ++count;
    });
    return count;
}

int ViewerInteraction::KillTextBoxPDFsForAllOtherObjects()
{
    int count = 0;
    ForEachObject(pages.objects, [&](BXOtherPlotObjects* o) {
        // The selection plays no part here. The count covers every object that passes this test,
        // not just text frames: two text frames and three rectangles outside groups give 5.
        if (AnchorOrMember(o)) return;
        if (o->GetState() == kPageObjectTextFrame) o->KillPDFObjectForTextBox();
        ++count;
    });
    return count;
}

namespace {
// Goes through all objects, selected or not and group members included. Text frames get their
// picture form for the given port, and filled rectangles that hold a picture go to the caller's
// function, the only point where the two callers differ.
template <typename Picture>
void EnsureDrawableForms(VoidPointerStack* objects, GraphicsPort* port, Picture picture)
{
    ForEachObject(objects, [&](BXOtherPlotObjects* o) {
        const int kind = o->GetState();
        if (kind == kPageObjectTextFrame) o->EnsureTheTextBlockhasAValidPictEquivalent(port);
        else if (kind == kPageObjectFilledRectangle && o->GetPicHandleForObject()) picture(o);
    });
}
} // namespace

void ViewerEditCommands::EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds(
    GraphicsPort* port)
{
    // Viewers always draw with Quartz, so the drawable forms are always wanted.
    EnsureDrawableForms(pages.objects, port,
                        [](BXOtherPlotObjects* o) { o->EnsureThePictureHasAValidUnlockedGWorld(); });
}

void ViewerInteraction::EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorldsHard(
    GraphicsPort* port)
{
    // The hard variant has each picture's form made again even if a valid one exists; text frames
    // are treated as in the other variant.
    EnsureDrawableForms(pages.objects, port,
                        [](BXOtherPlotObjects* o) { o->EnsureThePictureHasAValidUnlockedGWorldAlwaysRegenerate(); });
}

// ---- anchoring

// ---- the matrix scatter's cell axes

int ViewerEditCommands::CanWeOpenAxisDialogsForMatrixScatter()
{
    // The chart type alone is not enough: the axis rectangles and the matrix record may be null,
    // and the list is read below.
    if (chart.chartType != bxTheMatrixScatterID || !matrixDrawing.axisRectangles || !chart.matrixScatter) return 0;
    const int32_t cell = tracking.hoveredMatrixCell;
    // A negative index means no cell. With 9 rectangles the valid cells are 0 to 8, and an index
    // kept from a larger matrix is turned away here before the list is read.
    if (cell < 0 || cell >= matrixDrawing.axisRectangles->Howmany()) return 0;
    return matrixDrawing.axisRectangles->GetItem(cell) ? 1 : 0;
}

// The cell under the pointer opens its axis dialog as a double click on it would.
void ViewerInteraction::DoVieweOpenAxisDialogForMatrixScatter()
{
    // The pointer's position is read at the moment of the command; the hovered cell tested above
    // is not passed on.
    HandleDoubleClickInDrawingArea(PointerInTheWindow());
}
