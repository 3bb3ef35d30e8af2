// The fitted curves of a chart: when they are computed again, how they are built from the
// chart's columns (per series or per object group), the look each takes from its series,
// and the equation texts they put on the page.
//
// Equation texts are page objects tagged with their chart pane's id. Where each stood and
// how it looked is remembered per (pane, slot), so a text the user moved or restyled comes
// back in its place after a refit, whatever order the panes of the page are drawn in; a
// pane's texts are deleted only when that pane fits again.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationTextMenu.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/CurveFitHolder.h"
#include "viewer/services/LookDefaults.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {
// Turns columns of numbers into fit objects held by chart.curveFits, and their formulas into texts
// on the page. Two flags ask for a refit; a generator clears both, then has the pane's old texts
// removed before new ones go in. GenerateCurveFitIfRequired makes one fit per column beside the
// base column; the multi-group generator splits one x/y pair by group and passes each group with
// enough points to the append method. Installing and removing texts share two maps: equationSlots
// leads from a live text to its (pane, slot), equationPlacements from that key to the remembered
// place and style.
constexpr int kPlainText = 0;
constexpr size_t kEquationSize = 512;

// One series' look for its fitted line and belt.
struct SeriesLook {
    // Stays false for a chart type without look tables. The fit setters then leave the fit as it
    // was built, and an equation text falls back to the chart's general curve colour and width.
    bool defined = false;
    RGBColor line{}, beltOutline{}, beltFill{};
    int thickness = 255, type = 1, beltThickness = 255, beltType = 1, fill = 0;
};

// The series look tables of the chart families that fit curves: a line table (type, width,
// colour), a band table (outline and fill colours) and a fill flag per series.
SeriesLook LookOf(ViewerDrawingLoop* v, long seriesIndex)
{
    TheViewersSwapSpace& c = v->chart;
    int group = -1;
    long index = seriesIndex;
    // Charts with a second axis pair keep one table set per pair, so the same series index reads
    // group 4 or 5 (or 1 or 2) depending on which pair is being drawn.
    const bool second = v->drawingSecondAxisPair != 0;
    switch (c.chartType) {
    case bxHorizontalLineID:
    case bxVerticalLineID: group = 0; break;
    case bxHorizontalPairedLine:
    // The passed index is set aside here: fits of a line pair take the look of the pair being
    // drawn.
    case bxVerticalPairedLine: group = 0, index = v->currentLinePairIndex; break;
    case bxBinarySeriesHorisontal:
    case bxBinarySeriesVertical: group = 3; break;
    case bxBinarySeriesHorizontalDoubleY:
    case bxBinarySeriesVerticalDoubleX:
    case bxBinarySeriesHorizontalDoubleYDoubleX:
    case bxBinarySeriesVerticalDoubleXDoubleY: group = second ? 5 : 4; break;
    case bxHorizontalLineDiaDoubleY:
    case bxVerticalLineDiaDoubleX:
    case bxHorizontalLineDiaDoubleYDoubleX:
    case bxVerticalLineDiaDoubleXDoubleY: group = second ? 2 : 1; break;
    case bxBinaryScatterID:
    case bxTheMatrixScatterID: group = 6; break;
    default: return {};
    }
    const int f = SeriesLookSlot(index);
    // Group 6 has no entry of its own in fitLines or fitBands: its lines come from binaryFitLine
    // and its bands from set 5, while its fill flag is read at 6. The other groups use one number
    // for all three tables.
    const SwapLineSet& lines = group == 6 ? c.binaryFitLine : c.fitLines[group];
    const SwapBandSet& band = c.fitBands[group == 6 ? 5 : group];
    SeriesLook look;
    look.defined = true;
    look.line = lines.colour[f];
    look.thickness = lines.lineWidth[f];
    look.type = lines.lineType[f];
    look.beltOutline = band.colour[f];
    look.beltFill = band.bandColour[f];
    // The belt's outline has no width or type in the tables: it borrows the line's width and is
    // given type 1.
    look.beltThickness = lines.lineWidth[f];
    look.beltType = 1;
    look.fill = c.fitFlags[group][f];
    return look;
}

void AppendNumber(std::string& out, double value)
{
    char number[64];
    realtostr(number, sizeof number, value);
    out += number;
}

// A group's name for its equation text: the legend entry of its markers, else its number.
std::string GroupName(ViewerDrawingLoop* v, long groupNumber)
{
    // Group numbers count from 1 and list entries from 0, so group 3 reads entry 2. With no list,
    // a number outside it or a null entry, the result is the number itself, "3".
    SearchableBxNamedObjectList* names = v->chart.localMarkerInUse ? v->chart.localMarkers[0] : v->mirrors.groupNames;
    const long at = groupNumber - 1;
    if (names && at >= 0 && at < names->Howmany())
        if (const char* n = names->GetPointerToTextAbsolutePos(static_cast<int32_t>(at))) return n;
    return std::to_string(groupNumber);
}

// Zero means that no lower limit applies, not that no point is needed, so callers test for it
// before they compare. Kind 2 grows with the order: order 3 asks for 4 points.
int MinimumPoints(int kind, int order)
{
    switch (kind) {
    case 1: return 2;
    case 2: return order + 1;
    case 3: case 4: case 5: case 7: case 8: return 3;
    default: return 0;
    }
}
} // namespace

// Either flag alone makes a generator run, and a generator clears both, so several calls before
// the next drawing still cost one refit.
void ViewerDrawingLoop::CurveFitMayHaveChanged()
{
    window.curveFitRefresh = 1;
    refitPending = 1;
}

// A missing or failed fit still yields a text, which says that the line is undefined. A null
// buffer or a size of zero is left untouched.
void ViewerDrawingLoop::FillInTheLinearTrendEquation(LinearTrendObject* fit, int orientation, int equationMode,
                                                          char* text, size_t size)
{
    if (!text || size == 0) return;
    std::string out;
    if (!fit || fit->failed) {
        out = orientation == 2 ? "X = Undefined (Line Horizontal)" : "Y = Undefined (Line Vertical)";
    } else {
        out = "f=";
        AppendNumber(out, fit->slope);
        out += orientation == 2 ? "!BY;" : "!BX;";
        // A negative intercept brings its own minus sign from the number, so a plus is added for
        // positive ones alone, and a zero intercept is left out. Slope 2 with intercept -3 gives
        // 2, the variable's mark, then -3.
        if (fit->intercept > 0) out += "+";
        if (fit->intercept != 0) AppendNumber(out, fit->intercept);
        // The correlation is shown for fits of kind 0 alone. Mode 1 prints r and higher modes its
        // square: an r of 0.5 appears as 0.25.
        if (fit->kind == 0) {
            if (equationMode == 1) {
                out += " !Br; = ";
                AppendNumber(out, fit->r);
            } else if (equationMode > 1) {
                out += " !Br;!S2; = ";
                AppendNumber(out, fit->r * fit->r);
            }
        }
    }
    CopyTextWithinSize(text, size, out.c_str());
}

// The one setter of the three that also hands over the fill flag. With a null fit or a chart type
// without look tables it changes nothing.
void ViewerDrawingLoop::SetLinePropertyForLinearTrendObject(LinearTrendObject* fit, long seriesIndex)
{
    SeriesLook l = LookOf(this, seriesIndex);
    if (!fit || !l.defined) return;
    fit->DefineLineProperty(&l.line, l.thickness, l.type, &l.beltOutline, &l.beltFill, l.beltThickness, l.beltType,
                            l.fill);
}

void ViewerDrawingLoop::SetLinePropertyForGeneralizedRegressionObect(GeneralizedRegressionObject* fit,
                                                                          long seriesIndex)
{
    SeriesLook l = LookOf(this, seriesIndex);
    if (!fit || !l.defined) return;
    fit->DefineLineProperty(&l.line, l.thickness, l.type, &l.beltOutline, &l.beltFill, l.beltThickness, l.beltType);
}

void ViewerDrawingLoop::SetLinePropertyForNaturalSplineObject(NaturalSpline* fit, long seriesIndex)
{
    SeriesLook l = LookOf(this, seriesIndex);
    if (!fit || !l.defined) return;
    fit->DefineLineProperty(&l.line, l.thickness, l.type, &l.beltOutline, &l.beltFill, l.beltThickness, l.beltType);
}

// Runs even when the series has no look, because this call also marks the text as an equation and
// ties it to the current pane. Without that mark the removal and reuse passes would not recognise
// the text.
void ViewerDrawingLoop::SetLinePropertyForOtherEquationTextPlotObject(BXOtherPlotObjects* text, long seriesIndex)
{
    if (!text) return;
    SeriesLook l = LookOf(this, seriesIndex);
    RGBColor colour = l.defined ? l.line : chart.curveFit.curveColor;
    const int thickness = l.defined ? l.thickness : chart.curveFit.penThickness;
    text->SetInsertedAsEquation(1, thickness, l.defined ? l.type : 1, &colour,
                                static_cast<unsigned long long>(drawing.currentPaneID));
}

namespace {
// The test that decides which page objects this code may reuse, move to another pane or delete. An
// equation the user has put into a group fails it and so is left alone. Null is accepted and gives
// false.
bool IsAFreeStandingEquationText(BXOtherPlotObjects* o)
{
    return o && o->GetState() == kPlainText && o->IsItInsertedAsEquation() && !o->IsMemberOfAGroup();
}
} // namespace

// To be called before the pane's first fit of a drawing, since it deletes the equation texts the
// pane has at that moment. Does nothing unless a chart is being drawn.
void ViewerDrawingLoop::MarkAllTextAsEquationOfThisChartPaneAsUnused()
{
    if (!drawing.chartDrawing || !pages.objects) return;
    const auto pane = static_cast<unsigned long long>(drawing.currentPaneID);
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (IsAFreeStandingEquationText(o)) o->MarkAsFreeToReUseAsEquationIfIDMatch(pane);
    }
    // The drawers that call this fit the pane several times over (series sets, pairs): its
    // old equation texts go now, once, and not at each fit, which would delete the texts
    // the earlier fits of this drawing put on the page.
    RemoveTheEquationTextsOfThisChartPane(drawing.currentPaneID);
    // Tells RenewTheEquationTextsOfThisChartPane to skip its own removal, so the second and later
    // fits of this drawing add to the texts of the first.
    drawing.paneEquationsRenewed = 1;
}

void ViewerDrawingLoop::RenewTheEquationTextsOfThisChartPane()
{
    if (!drawing.paneEquationsRenewed) RemoveTheEquationTextsOfThisChartPane(drawing.currentPaneID);
}

// Returns the first text in list order that is marked free and accepts this pane's id, or null.
// The page keeps ownership of it.
BXOtherPlotObjects* ViewerDrawingLoop::GetPointerToEquationObjectIfItCanBeReusedForThisChartPane()
{
    if (!drawing.chartDrawing || !pages.objects) return nullptr;
    const auto pane = static_cast<unsigned long long>(drawing.currentPaneID);
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (IsAFreeStandingEquationText(o) && o->CanThisBeReUsedAsEquationForThisChartPane(pane)) return o;
    }
    return nullptr;
}

// Works in two passes: the first looks for a text to lose, the second moves the survivors into a
// new list and deletes the rest. It replaces pages.objects, so a caller must not hold on to the
// old list across this call.
void ViewerDrawingLoop::RemoveTheEquationTextsOfThisChartPane(int64_t pane)
{
    if (!pages.objects) return;
    // The page's list is rebuilt only when the pane has an equation to lose.
    bool any = false;
    for (int32_t i = 0; !any && i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        any = IsAFreeStandingEquationText(o) && o->GetEquationPaneID() == static_cast<unsigned long long>(pane);
    }
    if (!any) return;
    auto* kept = new (std::nothrow) VoidPointerStack;
    // Without memory for the new list the old one stays whole, and the pane keeps its texts.
    if (!kept) return;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (IsAFreeStandingEquationText(o) && o->GetEquationPaneID() == static_cast<unsigned long long>(pane)) {
            // The place has to be saved before the delete below, and the map entry erased with it:
            // the entry is keyed by the object's address, which a later text might be given again.
            // A text without an entry is deleted with no place remembered.
            auto slot = equationSlots.find(o);
            if (slot != equationSlots.end()) {
                const longRect frame = *o->GetFrame();
                EquationPlacement& p = equationPlacements[slot->second];
                // Left and bottom are the corner from which InstallTextAsEquation builds the
                // frame, so a text that was not moved returns to exactly the same spot.
                p.x = frame.left;
                p.y = frame.bottom;
                p.style = o->GetFontStyle();
                p.font = o->GetFont();
                p.size = o->GetFontSize();
                p.colour = *o->GetPointerToLineColor();
                p.orientation = o->GetTextOrientation();
                p.selected = o->IsSelected();
                equationSlots.erase(slot);
            }
            delete o;
            continue;
        }
        if (!kept->Push(o)) SendCharMessage("mem del push");
    }
    delete pages.objects;
    pages.objects = kept;
}

// Gives all that belongs to one pane id to another: the texts' own tags, the slots of live texts
// and the remembered places. The three must change together, or a later removal would miss the
// texts or save their places under the old id.
void ViewerDrawingLoop::MoveTheEquationTextsOfAPane(int64_t from, int64_t to)
{
    if (from == to) return;
    for (int32_t i = 0; pages.objects && i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (IsAFreeStandingEquationText(o) && o->GetEquationPaneID() == static_cast<unsigned long long>(from))
            o->SetEquationPaneID(static_cast<unsigned long long>(to));
    }
    for (auto& [text, key] : equationSlots)
        if (key.first == from) key.first = to;
    std::map<std::pair<int64_t, long>, EquationPlacement> moved;
    // The loop header has no increment because erase already returns the next entry.
    for (auto it = equationPlacements.begin(); it != equationPlacements.end();) {
        if (it->first.first != from) {
            ++it;
            continue;
        }
        moved[{to, it->first.second}] = it->second;
        it = equationPlacements.erase(it);
    }
    // A moved place wins over one the target pane had for the same slot; the target's other slots
    // stay. Moving pane 3 to 7 turns key (3, 0) into (7, 0).
    for (auto& [key, place] : moved) equationPlacements[key] = place;
}

void ViewerDrawingLoop::RemoveAllTextAsEquation()
{
    // The page's pass only frees the texts for reuse: each pane removes and replaces its own
    // when it fits again, so the panes a pass does not redraw keep theirs.
    if (!pages.objects) return;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        // Passing the text's own pane id makes the id match for texts of any pane, not just the
        // current one.
        if (IsAFreeStandingEquationText(o)) o->MarkAsFreeToReUseAsEquationIfIDMatch(o->GetEquationPaneID());
    }
}

// The slot decides where the text stands and under which key it is remembered; the series index
// decides its look. An empty text is counted but puts nothing on the page.
void ViewerDrawingLoop::InstallTextAsEquation(char* text, long slot, long seriesIndex)
{
    if (chart.chartType == bxTheMatrixScatterID) return;  // matrix cells fit but show no equations
    ++drawing.equationCounters[0];
    if (!text || !text[0]) return;
    // A reused text keeps its frame, font and slot: just its wording, kind and equation mark are
    // set again.
    if (BXOtherPlotObjects* reused = GetPointerToEquationObjectIfItCanBeReusedForThisChartPane()) {
        reused->SetText(text);
        reused->SetState(kPlainText);
        reused->SetInsertedAsEquation(1, static_cast<unsigned long long>(drawing.currentPaneID));
        return;
    }
    if (!pages.objects) return;
    auto* o = new (std::nothrow) BXOtherPlotObjects(this);
    if (!o) return;
    ApplicationTextMenu* app = TheApplicationTextMenu();
    const std::pair<int64_t, long> key{drawing.currentPaneID, slot};
    EquationPlacement p;
    if (app) p.colour = *app->GetBlackColor();
    // A remembered place wins over the defaults. The key holds pane and slot, not the text, so a
    // changed formula still comes back where the old one stood.
    auto found = equationPlacements.find(key);
    if (found != equationPlacements.end()) {
        p = found->second;
    } else {
        short font = 0;
        BXFontStyle style{};
        int size = 9;
        // If the application gives no menu font, the defaults of EquationPlacement stand.
        if (app && app->GetMainMenuFontCharacteristics(&font, &style, &size)) {
            p.font = font;
            p.style = style;
            p.size = size;
        }
        p.x = chart.frame.left - drawing.globalOffset[0];
        // New texts start at the chart frame's left edge, 15 units lower for each slot.
        p.y = static_cast<int32_t>(chart.frame.top + 15 * slot) - drawing.globalOffset[1];
        // One shift of 8 both ways if any remembered place shares the x or the y. With the frame
        // at left 100, top 50, no offset and no places yet, slot 0 gets (100, 50); slot 1 starts
        // at (100, 65), shares the x and moves to (108, 73).
        for (const auto& [other, placed] : equationPlacements)
            if (placed.x == p.x || placed.y == p.y) {
                p.x += 8;
                p.y += 8;
                break;
            }
        // Stored at once, so that the next new text is compared with this one too.
        equationPlacements[key] = p;
    }
    o->SetText(text);
    o->SetTextOrientation(p.orientation);
    o->SetFont(p.font);
    o->SetFontStyle(p.style);
    o->SetFontSize(p.size);
    // The kind goes first: a new object takes no frame until it knows what it is.
    o->SetState(kPlainText);
    // The text's origin is its frame's bottom left: left edge on its baseline. The frame is
    // one pixel tall so that taking it keeps the baseline where it was.
    longRect frame{p.y - 1, p.y, p.x, p.x + 1};
    o->SetFrame(&frame);
    o->SetSelected(p.selected);
    o->SetLineColor(&p.colour);
    SetLinePropertyForOtherEquationTextPlotObject(o, seriesIndex);
    // The page's list takes over the object here. The slot is recorded only after that succeeds,
    // so equationSlots gets no entry for a text that was deleted on failure.
    if (!pages.objects->Push(o)) {
        SendCharMessage("failed to save text");
        delete o;
        return;
    }
    equationSlots[o] = key;
    // Comes last, when the text is fully set up and on the page, so the setters above run before
    // change reporting begins.
    o->StartToReportChanges();
}

// Expects fitCount series columns plus the base column, each with pointCount values. slotOffset
// keeps the equation slots apart when one pane is fitted in several sets; the two variable
// arguments serve the variable-specific path alone.
void ViewerDrawingLoop::GenerateCurveFitIfRequired(double** columns, long fitCount, long baseColumn,
                                                        long pointCount, int orientation, long slotOffset,
                                                        long* seriesVariables, long baseVariable)
{
    // One request gives one run: the next call returns here until a flag is raised again, so a
    // drawer that fits several sets has to raise one before each.
    if (!window.curveFitRefresh && !refitPending) return;
    window.curveFitRefresh = refitPending = 0;
    const Curve_Fit_Parameters& s = chart.curveFit;
    auto dropTheFits = [&]() {
        delete chart.curveFits;
        chart.curveFits = nullptr;
    };
    if (!s.curveFitOn) {
        dropTheFits();
        return;
    }
    // This pane fits again: its old equation texts go, their places are remembered.
    RenewTheEquationTextsOfThisChartPane();
    if (s.curveKindSource == 2) {
        if (pointCount > 2)
            GenerateCurveFitIfRequiredVariableSpecific(columns, fitCount, baseColumn, pointCount, orientation,
                                                       slotOffset, seriesVariables, baseVariable);
        else
            dropTheFits();
        return;
    }
    const int kind = s.curveKind;
    const int minimum = MinimumPoints(kind, s.polynomialDegree);
    // The pane's old texts are already gone at this point, so a chart with too few points ends up
    // with neither curve nor equation.
    if (minimum && pointCount < minimum) {
        dropTheFits();
        return;
    }
    dropTheFits();
    // Kinds such as 0 and 6 have a minimum of zero and so pass the point test above; this is where
    // they stop, with the old fits dropped.
    if (!columns || fitCount <= 0 || !(kind == 1 || (kind >= 2 && kind <= 5) || kind == 7 || kind == 8)) return;
    auto* holder = new (std::nothrow) HolderForAssembliesOfDifferentCurveFits;
    if (!holder) return;
    const size_t n = static_cast<size_t>(fitCount);
    bool made = false;
    // The trailing parentheses set the slots to null. A slot whose fit fails can then be skipped
    // when texts are written, and deleted like the others.
    if (kind == 1) made = (holder->linearTrends = new (std::nothrow) LinearTrendObject*[n]()) != nullptr;
    else if (kind <= 5) made = (holder->regressions = new (std::nothrow) GeneralizedRegressionObject*[n]()) != nullptr;
    else if (kind == 7) made = (holder->splines = new (std::nothrow) NaturalSpline*[n]()) != nullptr;
    else made = (holder->fftTrends = new (std::nothrow) FFTTrendObject*[n]()) != nullptr;
    if (!made) {
        delete holder;
        return;
    }
    // The chart owns the holder before the first fit is made, so an early return in the loop loses
    // nothing: the fits made so far stay until the next refit frees them.
    chart.curveFits = holder;
    // A reference into the holder, so that the loop can update the count of whichever family is in
    // use.
    long& count = kind == 1 ? holder->numberOfLinearTrends
                  : kind <= 5 ? holder->numberOfRegressions
                  : kind == 7 ? holder->numberOfSplines
                              : holder->numberOfFFTTrends;
    long k = 0;
    // Walks one column more than there are fits, since the base column is passed over. With
    // fitCount 3 and baseColumn 1, columns 0, 2 and 3 fill slots 0, 1 and 2; k, not l, is
    // therefore the slot and the series index.
    for (long l = 0; l <= fitCount && k < fitCount; ++l) {
        if (l == baseColumn) continue;
        // Orientation 0 takes the base column as y and the series as x; any other value swaps
        // them.
        const double* x = orientation == 0 ? columns[l] : columns[baseColumn];
        const double* y = orientation == 0 ? columns[baseColumn] : columns[l];
        // The counts say how many slots are filled so far, so a stop keeps what was made.
        if (kind == 1) {
            auto* fit = new (std::nothrow) LinearTrendObject(x, y, pointCount, s.linearTrendKind);
            if (!fit) {
                SendCharMessage("@ mem 45 813p");
                return;
            }
            SetLinePropertyForLinearTrendObject(fit, k);
            holder->linearTrends[k] = fit;
        } else if (kind <= 5) {
            int ok = 0;
            // Kinds 2 to 5 share this class and reach it as 0 to 3.
            auto* fit = new (std::nothrow) GeneralizedRegressionObject(x, y, pointCount, s.polynomialDegree, kind - 2, &ok);
            if (!fit) {
                SendCharMessage("@ mem 45 8aa13p");
                return;
            }
            SetLinePropertyForGeneralizedRegressionObect(fit, k);
            holder->regressions[k] = fit;
        } else if (kind == 7) {
            int ok = 0;
            // The spline is given the whole table and two column numbers, y before x, instead of
            // two arrays.
            const long yColumn = orientation == 0 ? baseColumn : l, xColumn = orientation == 0 ? l : baseColumn;
            auto* fit = new (std::nothrow) NaturalSpline(columns, yColumn, xColumn, static_cast<int>(pointCount), &ok);
            // A failed spline does not end the loop: its slot stays null, is still counted, and
            // the next column is tried.
            if (!fit || !ok) {
                SendCharMessage("Spline fail", ok, reinterpret_cast<long>(fit));
                delete fit;
            } else {
                SetLinePropertyForNaturalSplineObject(fit, k);
                holder->splines[k] = fit;
            }
        } else {
            int ok = 0;
            auto* fit = new (std::nothrow) FFTTrendObject(x, y, pointCount, &ok);
            if (!fit) {
                SendCharMessage("@ mem 4a5 813p");
                return;
            }
            holder->fftTrends[k] = fit;
        }
        count = ++k;
    }
    count = fitCount;
    if (s.equationLabel <= 0) return;
    char text[kEquationSize];
    // Linear trends and regressions have a formula to show; splines and FFT trends are passed
    // over, as are empty slots.
    for (long l = 0; l < fitCount; ++l) {
        text[0] = 0;
        if (kind == 1 && holder->linearTrends[l])
            FillInTheLinearTrendEquation(holder->linearTrends[l], orientation, s.equationLabel, text, sizeof text);
        else if (kind >= 2 && kind <= 5 && holder->regressions[l])
            holder->regressions[l]->FillInTheEquationString(text, sizeof text, orientation);
        else
            continue;
        InstallTextAsEquation(text, slotOffset + l, l);
    }
}

// Fits each group's points as a curve of its own. groupOfPoint holds one zero-based group for each
// point, and xy[0] and xy[1] are the two columns that get split.
void ViewerDrawingLoop::GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(double** xy, long pointCount,
                                                                              int orientation, long* groupOfPoint,
                                                                              long groupCount, RGBColor* groupColours,
                                                                              long* groupLookIndex)
{
    if (!window.curveFitRefresh && !refitPending) return;
    window.curveFitRefresh = refitPending = 0;
    const Curve_Fit_Parameters& s = chart.curveFit;
    delete chart.curveFits;
    chart.curveFits = nullptr;
    if (!s.curveFitOn) return;
    RenewTheEquationTextsOfThisChartPane();
    const int kind = s.curveKind;
    const int minimum = MinimumPoints(kind, s.polynomialDegree);
    if ((minimum && pointCount < minimum) || !xy || !xy[0] || !xy[1] || !groupOfPoint || groupCount <= 0) return;

    // Points of groups the chart does not know are left out; the fault is told once.
    std::vector<long> counts(static_cast<size_t>(groupCount), 0);
    bool warned = false;
    for (long i = 0; i < pointCount; ++i) {
        const long g = groupOfPoint[i];
        if (g >= 0 && g < groupCount) {
            ++counts[static_cast<size_t>(g)];
        } else if (!warned) {
            SendCharMessage("@ ui ui y81l0", g, groupCount);
            Core_Sys_Beep(100);
            warned = true;
        }
    }
    // The limit for a single group, apart from the limit for the whole chart above. For kind 2 it
    // rises by three points per degree: degree 3 asks for 6 points in the group, degree 4 for 9.
    const long groupMinimum = kind == 1 ? 2 : kind == 2 ? 3L * s.polynomialDegree - 3 : minimum ? 3 : 0;
    long groups = 0;
    // A group below the limit has its count set to zero and is skipped later. For kind 1, counts
    // of 5, 1 and 4 become 5, 0 and 4, which leaves two groups to fit.
    for (long& c : counts) {
        if (c < groupMinimum) c = 0;
        if (c > 0) ++groups;
    }
    auto* holder = new (std::nothrow) HolderForAssembliesOfDifferentCurveFits;
    if (!holder) return;
    chart.curveFits = holder;
    long position = 0;
    for (long g = 0; g < groupCount; ++g) {
        const long n = counts[static_cast<size_t>(g)];
        if (n <= 0) continue;
        std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
        long m = 0;
        for (long i = 0; i < pointCount; ++i) {
            if (groupOfPoint[i] != g) continue;
            if (m >= n) {
                SendCharMessage("@ui 888 m56", n, m);
                continue;
            }
            x[static_cast<size_t>(m)] = xy[0][i];
            y[static_cast<size_t>(m)] = xy[1][i];
            ++m;
        }
        double* pair[2] = {x.data(), y.data()};
        // Position runs over the fitted groups without gaps, while g + 1 keeps the group's real
        // number for its name and look. In the example of 5, 0 and 4 points, the third group goes
        // to position 1 as group 3.
        GenerateCurveFitAllowAppendIfPosLargerThenZero(pair, groups, 1, n, orientation, position, g + 1,
                                                       groupColours ? &groupColours[g] : nullptr, groupLookIndex);
        ++position;
    }
}

// Adds one group's fit to the holder the caller has already put on the chart. Positions must start
// at 0 with groupsFitted unchanged between calls, since the first call sizes the array for all of
// them.
void ViewerDrawingLoop::GenerateCurveFitAllowAppendIfPosLargerThenZero(double** xy, long groupsFitted,
                                                                            long /*yColumn*/, long pointCount,
                                                                            int orientation, long position,
                                                                            long groupNumber, RGBColor*,
                                                                            long* groupLookIndex)
{
    HolderForAssembliesOfDifferentCurveFits* holder = chart.curveFits;
    const Curve_Fit_Parameters& s = chart.curveFit;
    const int kind = s.curveKind;
    if (!holder || !xy || groupsFitted <= 0 || position < 0 || position >= groupsFitted) return;
    const size_t n = static_cast<size_t>(groupsFitted);
    // If the allocation fails, the array stays null, and the branches below do nothing for this
    // and the later positions.
    if (position == 0) {
        if (kind == 1 && !holder->linearTrends) holder->linearTrends = new (std::nothrow) LinearTrendObject*[n]();
        if (kind >= 2 && kind <= 5 && !holder->regressions)
            holder->regressions = new (std::nothrow) GeneralizedRegressionObject*[n]();
        if (kind == 7 && !holder->splines) holder->splines = new (std::nothrow) NaturalSpline*[n]();
        if (kind == 8 && !holder->fftTrends) holder->fftTrends = new (std::nothrow) FFTTrendObject*[n]();
    }
    long look = SeriesLookSlot(groupNumber - 1);
    // The optional table redirects a group to another series' look; a negative entry means look 0.
    if (groupLookIndex) look = groupLookIndex[look] < 0 ? 0 : SeriesLookSlot(groupLookIndex[look]);
    const double* x = orientation == 0 ? xy[0] : xy[1];
    const double* y = orientation == 0 ? xy[1] : xy[0];
    char text[kEquationSize];
    text[0] = 0;
    if (kind == 1 && holder->linearTrends) {
        auto* fit = new (std::nothrow) LinearTrendObject(x, y, pointCount, s.linearTrendKind);
        if (!fit) {
            SendCharMessage("@ mem 45 813p");
            return;
        }
        SetLinePropertyForLinearTrendObject(fit, look);
        holder->linearTrends[position] = fit;
        // The full count is set from the first group on. That works because the array starts out
        // all null, so slots not yet filled can be deleted or skipped.
        holder->numberOfLinearTrends = groupsFitted;
        if (s.equationLabel > 0) FillInTheLinearTrendEquation(fit, orientation, s.equationLabel, text, sizeof text);
    } else if (kind >= 2 && kind <= 5 && holder->regressions) {
        int ok = 0;
        auto* fit = new (std::nothrow) GeneralizedRegressionObject(x, y, pointCount, s.polynomialDegree, kind - 2, &ok);
        if (!fit) {
            SendCharMessage("@ mem 45 8aa13p");
            return;
        }
        SetLinePropertyForGeneralizedRegressionObect(fit, look);
        holder->regressions[position] = fit;
        holder->numberOfRegressions = groupsFitted;
        if (s.equationLabel > 0) fit->FillInTheEquationString(text, sizeof text, orientation);
    } else if (kind == 7 && holder->splines) {
        int ok = 0;
        // Builds the two-column table the spline expects, x at 0 and y at 1, after the orientation
        // has been applied.
        double* columns[2] = {const_cast<double*>(x), const_cast<double*>(y)};
        auto* fit = new (std::nothrow) NaturalSpline(columns, 1, 0, static_cast<int>(pointCount), &ok);
        if (!fit || !ok) {
            SendCharMessage("Spline fail", ok, reinterpret_cast<long>(fit));
            delete fit;
        } else {
            SetLinePropertyForNaturalSplineObject(fit, look);
            holder->splines[position] = fit;
        }
        holder->numberOfSplines = groupsFitted;
    } else if (kind == 8 && holder->fftTrends) {
        int ok = 0;
        auto* fit = new (std::nothrow) FFTTrendObject(x, y, pointCount, &ok);
        if (!fit) {
            SendCharMessage("@ mem 4a5 813p");
            return;
        }
        holder->fftTrends[position] = fit;
        holder->numberOfFFTTrends = groupsFitted;
    }
    // Still empty for splines, for FFT trends and when equation labels are off, so no page text is
    // made for them.
    if (!text[0]) return;
    std::string labelled = GroupName(this, groupNumber) + ": " + text;
    // InstallTextAsEquation takes a writable char pointer, hence the copy with its own closing
    // zero. The result reads like the group's name, a colon and the formula.
    std::vector<char> buffer(labelled.begin(), labelled.end());
    buffer.push_back(0);
    InstallTextAsEquation(buffer.data(), position, position);
}
