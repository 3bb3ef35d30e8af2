// The thematic polygon map (chart 95): the polygons of a base map kept as column pairs,
// each shaded by a value of the rows that name it (counts, shares, selected rows, a
// statistic of an associated variable, its area), drawn in its columns' looks or its rows'
// colours, or outlined with a marker at its representative point. A click, marquee or lasso
// left by the click engine selects the touched polygons' columns and the rows naming them;
// the store request queues the selected polygons' values for a new worksheet.
//
// Output drawings (print, pictures, PDF, copies) draw the same map on their own port and
// leave the pending region, the store request, the screen hit list and every selection as
// they were: those belong to the screen drawing of the active chart.
#include "charts/thematic/ThematicPolygonMap.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/thematic/PolygonColumnPairs.h"
#include "charts/thematic/PolygonMeasures.h"
#include "charts/thematic/ThematicMapFrame.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/records/VariableGraphicsProperties.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/LogColourRamps.h"
#include "numerics/polygon/PlainPolygon.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace thematic_polygon_map {

using thematic::DefinedPoints;
using thematic::ReadTheDefinedPoints;
using thematic::RecordTheOutline;

// The range starts inverted, so the first finite value replaces both ends, and vMin > vMax
// afterwards means that no value was found. The same magnitude bounds which legend limits count as
// real numbers.
constexpr double kEmptyMinimum = 1.7976931348623156e306, kEmptyMaximum = -1.7976931348623156e306;
// Less than 1, so a selected polygon's own fill still shows faintly through the selection colour
// laid over it.
constexpr float kOverlayOpacity = 0.9f;

// The display kind of pop-up 0's position.
int KindOfPosition(int position)
{
    // Menu order and kind numbers differ: position 14 gives kind 3 and position 3 gives kind 8.
    // Positions without a case, 1 and 2 among them, give kind 1, the plain outlines. The two
    // predicates below test runs of kind numbers, so renumbering a kind here changes which data it
    // is given.
    switch (position) {
    case 3: return 8;
    case 5: return 7;
    case 6: return 6;
    case 7: return 5;
    case 8: return 4;
    case 10: return 2;
    case 11: return 9;
    case 13: return 10;
    case 14: return 3;
    default: return 1;
    }
}

// Kinds 4 to 9 group the rows by polygon name and so need an ID variable; 8 also needs a value
// variable.
bool KindUsesRows(int kind) { return kind >= 4 && kind <= 9; }
// Kinds 3 to 8 yield one number per polygon, shaded through the colour ramp. The sets overlap
// without matching: kind 3 has numbers but reads no rows, and kind 9 reads rows but yields
// colours.
bool KindHasValues(int kind) { return kind >= 3 && kind <= 8; }

// The statistic counts from 1: 1 gives " [Sum]", 9 gives " [Last]", and 0 or 10 gives an empty
// text. The leading blank lets callers append the result straight to a variable name.
const char* StatisticSuffix(int statistic)
{
    static const char* const suffixes[] = {" [Sum]",    " [Min.]",    " [Max.]",
                                           " [Mean.]",  " [Median.]", " [Standard Deviation]",
                                           " [Standard Error]", " [First]", " [Last]"};
    return statistic >= 1 && statistic <= 9 ? suffixes[statistic - 1] : "";
}

// The rows of the polygon-ID variable (with the associated values when asked), owned.
struct PolygonRows {
    // The four arrays run in parallel over n rows. Only the arrays themselves are released here;
    // the texts and row objects they point to are not.
    char** texts = nullptr;
    ObjectParameters** rows = nullptr;
    int32_t* index = nullptr;
    // Stays null unless Make was given a value variable.
    double* values = nullptr;
    long n = 0;
    PolygonRows() = default;
    PolygonRows(const PolygonRows&) = delete;
    PolygonRows& operator=(const PolygonRows&) = delete;
    ~PolygonRows() { Free(); }
    // The pointers are nulled after the delete, so Make can call this on a used object and the
    // destructor can follow without deleting twice.
    void Free()
    {
        delete[] texts;
        delete[] rows;
        delete[] index;
        delete[] values;
        texts = nullptr;
        rows = nullptr;
        index = nullptr;
        values = nullptr;
        n = 0;
    }
    // Rebuilds from scratch at each call. It succeeds only with both texts and rows and at least
    // one row; arrays handed over by a call that then counts as failed stay owned until the next
    // Free.
    bool Make(BXVirtualDataBase* view, long idVariable, long valueVariable)
    {
        Free();
        if (!view || idVariable < 0) return false;
        return view->CreatePtrTotextAndObPtrPArraysAndOptionallyDFPArray(
                   idVariable, &texts, &rows, &index, valueVariable, valueVariable >= 0 ? &values : nullptr, &n) &&
               texts && rows && n > 0;
    }
};

// Owns the polygon names, in the same order as the column pairs. The length is kept because the
// list's own delete routine needs it.
struct PolygonNames {
    char** list = nullptr;
    long k = 0;
    PolygonNames() = default;
    PolygonNames(const PolygonNames&) = delete;
    PolygonNames& operator=(const PolygonNames&) = delete;
    ~PolygonNames() { thematic::DeletePolygonNameList(list, k); }
    // Built at the first successful call and reused after that, so later arguments are ignored.
    // The count is the number of pairs (k in the map class), not the length of the flat column
    // list.
    bool Make(ChartContext& ctx, long* pairs, long count)
    {
        if (!list) {
            list = thematic::CreatePolygonNamelistFromPolygonXYLongList(ctx, pairs, count);
            k = list ? count : 0;
        }
        return list != nullptr;
    }
};

// The shoelace area of the polygon thinned to vertices more than a pixel apart, 0 with
// fewer than three of them.
double ThinnedArea(GraphicsPort* port, const DefinedPoints& p)
{
    // Two checks are needed because thinning can drop vertices: a polygon of five nodes that thins
    // to two still gives 0. The pixel test also makes the area depend on the port it is measured
    // on.
    std::vector<DFPXYPoint> v;
    if (p.x.size() < 3 || !ThinTheAreaVertices(port, p.x.data(), p.y.data(), static_cast<long>(p.x.size()), &v, true))
        return 0;
    std::vector<double> xs(v.size()), ys(v.size());
    for (size_t j = 0; j < v.size(); ++j) {
        xs[j] = v[j].x;
        ys[j] = v[j].y;
    }
    return xs.size() > 2 ? PolygonArea(xs.data(), ys.data(), static_cast<int>(xs.size())) : 0.0;
}

// A copy of the chart's port for a legend, ended and handed back when it goes.
class LegendPort {
public:
    // The allocation may fail and leave a null copy, so callers test the object before they use
    // get().
    LegendPort(ChartContext& context, GraphicsPort* port)
        : services(context.services), copy(new (std::nothrow) GraphicsPort(port))
    {
    }
    // The order matters: drawing is ended first, then the services drop their reference while the
    // pointer is still valid, and the port is deleted last.
    ~LegendPort()
    {
        if (!copy) return;
        copy->EndDrawing();
        services.ForgetThePort(copy);
        delete copy;
    }
    LegendPort(const LegendPort&) = delete;
    LegendPort& operator=(const LegendPort&) = delete;
    GraphicsPort* get() const { return copy; }
    explicit operator bool() const { return copy != nullptr; }

private:
    ChartServices& services;
    GraphicsPort* copy;
};

// One object serves one drawing. Draw collects the column pairs, sets the frame, applies a pending
// selection, computes the values, draws the polygons and then the legend. The steps share the
// members, above all kind, which any step that lacks its data sets back to 1 so that the later
// ones draw outlines.
class ThePolygonMap {
public:
    ThePolygonMap(ChartContext& context, GraphicsPort* p)
        : ctx(context), port(p), output(context.output), screen(context.output == ChartOutput::Screen),
          view(context.chart.dataView)
    {
    }
    void Draw();

private:
    // Condition messages belong to the pane, so output drawings fail silently.
    void Tip(ViewerPaneErrorCondition condition)
    {
        if (screen) ctx.services.DrawViewerGraphPaneTips(condition, port);
    }
    bool SetTheFrame();   // false: no defined node, nothing to frame
    void ApplyThePendingSelection();
    void ComputeTheValues();
    void DrawThePolygons(const DFPRect& visibleWorld);
    void DrawOnePolygon(long i, const DefinedPoints& points, RGBColorStack* swatches);
    void StoreTheSelectedPolygons();
    void LabelThePolygons(const DFPRect& visibleWorld);
    void DrawTheLegend();
    // Maps a value to a slot of the 256-colour ramp, using the range that ComputeTheValues has
    // left in vMin and vMax.
    int ColourIndex(double value) const;

    ChartContext& ctx;
    GraphicsPort* port;
    ChartOutput output;
    bool screen;
    BXVirtualDataBase* view;
    // A flat list of column numbers: polygon i has its x column at 2 * i and its y column at 2 * i
    // + 1.
    std::unique_ptr<long[]> columns;
    // count is the length of the column list and k the number of polygons, count / 2; the
    // per-polygon arrays have k entries.
    long count = 0, k = 0;
    std::unique_ptr<DefinedDataArraysForPoly> polygons;
    // The frame: ranges and steps; the world rectangle; the axis description.
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1, xStep = 0.1, yStep = 0.1;
    // Copied from the frame for short access and not released by this class. It can be null, so it
    // is tested before each use.
    AxisProperty* axes = nullptr;
    ThematicPaneTransFormAndDFPRect* group = nullptr;
    thematic::ThematicMapFrame frame;
    int kind = 1, statistic = 1;
    // -1 stands for a variable that has not been picked.
    long idVariable = -1, valueVariable = -1;
    PolygonNames names;
    PolygonRows rows;
    // One entry per polygon, UNDEFINED_VALUE where the polygon has no value.
    std::vector<double> values;
    std::vector<RGBColor> categoryColours;
    double vMin = kEmptyMinimum, vMax = kEmptyMaximum;
    int logarithmic = 0;
    // True when the ramp is divided into classes instead of running evenly from vMin to vMax.
    bool rangeColours = false;
    // Representative points and rows.
    std::vector<double> repX, repY;
    // The row whose name and looks label the polygon; null means no label.
    std::vector<ObjectParameters*> repRow;
    std::vector<long> repRowIndex;
    bool labels = false;
    // Collects the fill colours of the polygons drawn with kinds 2 and 9, repeats included; the
    // legend reduces them to the unique ones.
    RGBColorStack swatches;
};

bool ThePolygonMap::SetTheFrame()
{
    if (!frame.Set(ctx, polygons.get(), count, 0, 3)) return false;
    xMin = frame.xMin;
    xMax = frame.xMax;
    yMin = frame.yMin;
    yMax = frame.yMax;
    xStep = frame.xStep;
    yStep = frame.yStep;
    axes = frame.axes;
    group = frame.group;
    return true;
}

// A rect.left of -1 means that no rectangle is waiting, and a rectangle takes precedence over a
// lasso. This has to run before the polygons are drawn and the selected rows counted, because both
// read the selection it changes.
void ThePolygonMap::ApplyThePendingSelection()
{
    longRect& rect = *ctx.click.rect;
    PlainPolygon* lasso = ctx.click.lasso;
    const bool rectangle = rect.left != -1;
    if (!rectangle && !lasso) return;
    int shift = 0, option = 0, command = 0;
    if (rectangle) {
        shift = *ctx.click.addToSelection;
        option = *ctx.click.removeFromSelection;
        command = *ctx.click.command;
    } else {
        // The lasso brings its own modifiers, in the order shift, option, command.
        shift = ctx.click.lassoModifiers[0];
        option = ctx.click.lassoModifiers[1];
        command = ctx.click.lassoModifiers[2];
    }
    // For kinds that use rows, a plain click runs both passes, command alone only the polygon
    // pass, and command with option only the point pass. Kind 8 is not in the list below, so its
    // polygon pass runs with these modifiers too. Kinds without rows have no point pass at all,
    // and their polygon pass always runs.
    const bool pointPass = !command || option;
    const bool polygonPass = !(kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 9) || !command || !option;
    longRect* region = rectangle ? &rect : nullptr;
    PlainPolygon* drawn = rectangle ? nullptr : lasso;
    bool pointsChanged = false;
    if (KindUsesRows(kind) && pointPass) {
        if (axes) port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        *ctx.pass.delayedAction = 1;
        // One flag per polygon, in pair order, non-zero where the region touches it. The result
        // may be null, which is tested before use.
        std::unique_ptr<char[]> hits(thematic::DoThematicMappingPolygonIntersectedEtcStuff(
            drawn, region, xMin, xMax, yMin, yMax, polygons.get(), k, port));
        // Local holders, released at the end of this pass. The members of the same types are
        // filled later by ComputeTheValues, which may also need the value column.
        PolygonNames passNames;
        PolygonRows passRows;
        if (hits && passNames.Make(ctx, columns.get(), k) && passRows.Make(view, idVariable, -1))
            thematic::SelectPointsAccordingToSelectedPolygons(passRows.texts, passRows.rows, passRows.n,
                                                                           passNames.list, hits.get(), k, shift,
                                                                           option);
        view->MarkAllObjectsAsChanged();
        pointsChanged = true;
    }
    if (polygonPass) {
        if (axes) port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        // Both passes ran: rows and columns changed, and the sources hear of both.
        *ctx.pass.delayedAction = pointsChanged ? 3 : 2;
        std::unique_ptr<char[]> hits(thematic::DoThematicMappingPolygonIntersectedEtcStuff(
            drawn, region, xMin, xMax, yMin, yMax, polygons.get(), k, port));
        if (hits)
            for (long i = 0; i < k; ++i) {
                // Only the x column is passed; the calls act on it and its next neighbour, which
                // is the pair's y column.
                int32_t pair[1] = {static_cast<int32_t>(columns[2 * i])};
                // For a touched polygon shift makes no difference: it is selected, or toggled with
                // option.
                if (hits[i]) {
                    if (option)
                        view->ToggleVariablesSelectionStateOfThisAndNextNeighbour(pair, 1);
                    else
                        view->SetVariablesSelectionStateOfThisAndNextNeighbour(pair, 1, 1);
                } else if (!shift) {
                    // Untouched polygons: cleared, or toggled with option; shift leaves them.
                    if (option)
                        view->ToggleVariablesSelectionStateOfThisAndNextNeighbour(pair, 1);
                    else
                        view->SetVariablesSelectionStateOfThisAndNextNeighbour(pair, 1, 0);
                }
            }
    }
    // Both regions are cleared even when nothing was hit; otherwise the next drawing would apply
    // the same click again, which would undo a toggle.
    rect = longRect{-1, -1, -1, -1};
    ctx.services.ForgetThePendingLasso();
    ctx.click.lasso = nullptr;
}

// Fills values, or categoryColours for kind 9, and then settles the range and the colouring mode.
// Must run before DrawThePolygons, which reads all of these as well as the rows loaded here. On
// failure it drops to kind 1, which reads none of the arrays.
void ThePolygonMap::ComputeTheValues()
{
    try {
        values.assign(static_cast<size_t>(k), UNDEFINED_VALUE);
        categoryColours.assign(static_cast<size_t>(k), RGBColor{0, 0, 0});
    } catch (const std::bad_alloc&) {
        kind = 1;
        return;
    }
    if (kind == 3) {
        // Infinite bounds keep the displayed axis ranges out of the reading, so zooming in does
        // not cut a polygon's nodes away from its area.
        DFPRect everything{.top = HUGE_VAL, .bottom = -HUGE_VAL, .left = -HUGE_VAL, .right = HUGE_VAL};
        DefinedPoints p;
        // A polygon of fewer than three nodes, or none, has area 0.
        for (long i = 0; i < k; ++i)
            values[static_cast<size_t>(i)] = ReadTheDefinedPoints(polygons.get(), i, everything, &p) ? ThinnedArea(port, p) : 0.0;
    } else if (KindUsesRows(kind)) {
        // The names come before the rows: once rows are present, the label code relies on the name
        // list being there too.
        if (!names.Make(ctx, columns.get(), k)) {
            kind = 1;
            return;
        }
        // A numeric ID variable, a text value variable or no row defined in both: the
        // outlines alone, with the reason on the pane.
        if (!rows.Make(view, idVariable, kind == 8 ? valueVariable : -1)) {
            kind = 1;
            Tip(PaneNoValidData);
            return;
        }
        double* out = values.data();
        switch (kind) {
        case 4:
            thematic::FillInNumberOfSelectedPointsPercentageByCat(rows.texts, rows.rows, rows.n, names.list,
                                                                               out, k);
            break;
        case 5:
            thematic::FillInNumberOfSelectedPointsByCat(rows.texts, rows.rows, rows.n, names.list, out, k);
            break;
        case 6:
            thematic::FillInNumberOfPointsPercentOfTotalByCat(rows.texts, rows.rows, rows.n, names.list,
                                                                           out, k);
            break;
        case 7: thematic::FillInNumberOfPointsByCat(rows.texts, rows.rows, rows.n, names.list, out, k); break;
        case 8:
            thematic::FillInValuesByCat(rows.texts, rows.values, rows.n, names.list, out, k, statistic);
            break;
        case 9:
            thematic::FillInColorValuesByCat(rows.texts, rows.rows, rows.n, names.list,
                                                           categoryColours.data(), k, statistic);
            break;
        default: break;
        }
    }
    if (KindHasValues(kind)) {
        // Undefined and infinite values take no part, since a single infinity would flatten the
        // whole ramp.
        for (double x : values)
            if (x != UNDEFINED_VALUE && std::isfinite(x)) {
                vMin = std::min(vMin, x);
                vMax = std::max(vMax, x);
            }
        // The inverted start is still in place, so no polygon received a finite value.
        if (kind == 8 && vMin > vMax) {
            // No polygon has a value: the outlines alone, with the reason on the pane.
            kind = 1;
            Tip(PaneNoValidData);
            return;
        }
    }
    double legendMin = 0, legendMax = 0;
    int legendKind = 0;
    GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras,
                                                      &legendMin, &legendMax, &legendKind, &logarithmic);
    // Legend limits can widen the range but not narrow it: data from 10 to 40 with limits 0 and 30
    // gives 0 to 40. Limits that are not finite or reach the empty marker's size are ignored.
    if (kind == 8 && (legendKind == 2 || legendKind == 3)) {
        if (std::isfinite(legendMin) && std::fabs(legendMin) < kEmptyMinimum) vMin = std::min(vMin, legendMin);
        if (std::isfinite(legendMax) && std::fabs(legendMax) < kEmptyMinimum) vMax = std::max(vMax, legendMax);
    }
    const ViewerColorLegendPropertyExtrasForVersion2& extras = ctx.mirrors.colourLegendExtras;
    // Read after the range is widened, because the number of classes depends on vMax. Without at
    // least one class the even ramp is used.
    rangeColours = KindHasValues(kind) && std::abs(legendKind) == 4 &&
                   GetNumRanges(extras.classStart, extras.classWidth, vMax) > 0;
    // The legend call above has just written this flag; only a variable's statistic may use the
    // logarithmic ramp, and the legend must agree with the polygons.
    if (kind != 8) logarithmic = 0;
}

int ThePolygonMap::ColourIndex(double value) const
{
    // With a single value, or none, the range has no width: everything takes the last colour, and
    // the division below is not reached.
    if (!(vMin < vMax)) return 255;
    int c = 0;
    if (rangeColours)
        c = ctx.services.RecodeFractionalIndexForRangeColors(value, vMin, vMax);
    else if (kind == 8 && logarithmic)
        c = GetLogColorIndex0_255ForValue(vMin, vMax, value);
    else
        c = static_cast<int>((value - vMin) / (vMax - vMin) * 255.0);
    // On the even ramp from 10 to 50, a value of 20 gives 0.25 * 255 = 63.75, cut to slot 63. The
    // clamp keeps values outside the range, and whatever the class or logarithmic lookups return,
    // within the 256 colours.
    return std::clamp(c, 0, 255);
}

// Draws polygon i in the manner of the current kind. The closures share the thinned outline, the
// pen and the colours set up first, and kinds 2 and 9 also leave their fill colour in swatches for
// the legend.
void ThePolygonMap::DrawOnePolygon(long i, const DefinedPoints& points, RGBColorStack* swatches)
{
    const size_t at = static_cast<size_t>(i);
    const long x = columns[2 * i], y = columns[2 * i + 1];
    std::vector<DFPXYPoint> outline;
    // False when fewer than two nodes are defined or thinning fails; the drawing closures then do
    // nothing.
    const bool shaped = points.x.size() >= 2 &&
                        ThinTheAreaVertices(port, points.x.data(), points.y.data(),
                                            static_cast<long>(points.x.size()), &outline, true);
    VariableGraphicsProperties look{};
    // When the pair has no look of its own, the chart's control colour and frame thickness stand
    // in.
    const bool hasLook = view->FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(x, y, &look) != 0;
    const bool selected = view->ShouldThePolygonBeDrawnSelected(x, y) != 0;
    const RGBColor lineColour = hasLook ? look.lineColour : ctx.chart.controlColour;
    const int pen = hasLook ? look.lineThickness : ctx.chart.frameLineThickness;
    const RGBColor selection = ctx.services.SeriesSelectionColour();
    port->PenThickness(pen, pen);
    port->RGBForeColor(&lineColour);
    // The outline is recorded on the port for one drawing call and deleted straight after it, so a
    // filled and selected polygon is recorded twice, once for the fill and once for the overlay.
    auto stroke = [&] {
        if (shaped && RecordTheOutline(port, outline)) {
            port->DrawPolygonOutline();
            port->DeletePolygon();
        }
    };
    auto overlay = [&] {
        if (shaped && RecordTheOutline(port, outline)) {
            port->FillAndStrokePolygon(&selection, static_cast<PatternMod*>(nullptr), &lineColour, kOverlayOpacity);
            port->DeletePolygon();
        }
    };
    auto fill = [&](const RGBColor& colour) {
        if (shaped && RecordTheOutline(port, outline)) {
            port->FillAndStrokePolygon(&colour, static_cast<PatternMod*>(nullptr), &lineColour, 1.0f);
            port->DeletePolygon();
        }
    };
    if (kind == 1 || kind == 10) {
        if (points.visible) {
            if (selected) overlay();
            else stroke();
        }
        // The kind test must come first: repX can be empty for kind 1. The marker does not depend
        // on points.visible, only on there being a representative point.
        if (kind == 10 && repX[at] != UNDEFINED_VALUE) {
            if (SymbolMod* marker = ctx.services.GetSymbol(2)) {
                int h = 0, vv = 0;
                port->GetIntegerCoordinates(repX[at], repY[at], &h, &vv);
                RGBColor colour = ctx.chart.controlColour;
                marker->DrawSymbol(h, vv, -5, &colour);
            }
        }
        return;
    }
    if (!points.visible) return;
    if (kind == 2) {
        if (hasLook) {
            if (shaped && RecordTheOutline(port, outline)) {
                PatternDepotCoveringAllTypesOfPatterns record{};
                // When the pattern cannot be found, the flag is cleared so that the polygon is
                // filled without one instead of from an empty record.
                if (look.usePattern && !GetApplicationPattern(look.fillPatternNumber, &look.fillColour, &record))
                    look.usePattern = 0;
                port->FillAndStrokePolygon(&look, &record, SeriesDashMask(ctx, look.lineType));
                port->DeletePolygon();
            }
            swatches->Push(&look.fillColour);
            // The overlay comes after the fill, as it would otherwise be painted over.
            if (selected) overlay();
        } else if (selected) {
            overlay();
        } else {
            stroke();
        }
        return;
    }
    if (kind == 9) {
        fill(categoryColours[at]);
        swatches->Push(&categoryColours[at]);
        if (selected) overlay();
        return;
    }
    const double value = values[at];
    // Converting an undefined or infinite number to a colour slot has no defined result, so such a
    // polygon keeps just its outline.
    if (value == UNDEFINED_VALUE || !std::isfinite(value)) {
        stroke();
        return;
    }
    fill(ctx.chart.zMapColours[ColourIndex(value)]);
    if (selected) overlay();
}

void ThePolygonMap::DrawThePolygons(const DFPRect& world)
{
    (void)world;
    // The request is taken up only by the active chart's screen drawing; the other drawings leave
    // it set.
    const bool store = screen && *ctx.pass.activeChart && ctx.pass.actionRequests->thematicPolygonWorksheet;
    labels = false;
    // One row with a name to draw is enough to turn the label work on, so the search stops there.
    // Kinds that load no rows have rows.n at 0 and get no labels.
    if (rows.n > 0)
        for (long r = 0; r < rows.n && !labels; ++r) labels = rows.rows[r] && IsNameToBeDrawn(rows.rows[r]);
    // The midpoint search runs for each polygon, so it is done only when markers, the worksheet or
    // labels will use the result.
    const bool representatives = kind == 10 || store || labels;
    try {
        if (representatives) {
            repX.assign(static_cast<size_t>(k), UNDEFINED_VALUE);
            repY.assign(static_cast<size_t>(k), UNDEFINED_VALUE);
        }
        if (labels) {
            repRow.assign(static_cast<size_t>(k), nullptr);
            repRowIndex.assign(static_cast<size_t>(k), -1);
            thematic::FillInPolygonsObjectParameters(rows.texts, rows.rows, rows.index, rows.n, names.list,
                                                                   repRow.data(), repRowIndex.data(), k);
        }
    } catch (const std::bad_alloc&) {
        // Without the arrays no polygon is drawn, and a worksheet request stays set because the
        // store step is not reached.
        return;
    }
    const DFPRect ranges{.top = yMax, .bottom = yMin, .left = xMin, .right = xMax};
    DefinedPoints points;
    for (long i = 0; i < k; ++i) {
        if (!ReadTheDefinedPoints(polygons.get(), i, ranges, &points)) continue;
        const size_t at = static_cast<size_t>(i);
        // An interior point needs at least three nodes; other polygons keep UNDEFINED_VALUE.
        // Visibility is not asked for, because the worksheet also lists selected polygons outside
        // the view.
        if (representatives && points.x.size() > 2) {
            PlainPolygon shape(points.x.data(), points.y.data(), static_cast<int>(points.x.size()), 0);
            shape.FillInBestPossibleMidPointInsideOrOnEdge(&repX[at], &repY[at]);
        }
        // Clearing the row is how a polygon is taken out of the labelling below.
        if (labels && (!points.visible || !view->CanThePolygonBeDrawnWithLabel(columns[2 * i], columns[2 * i + 1])))
            repRow[at] = nullptr;
        DrawOnePolygon(i, points, &swatches);
    }
    port->FlushPort();
    // Waits for the end of the loop, when the representative points of all polygons are filled in.
    if (store) StoreTheSelectedPolygons();
    // Labels come after the last polygon, so no neighbour's fill can cover them.
    if (labels) LabelThePolygons(world);
}

void ThePolygonMap::StoreTheSelectedPolygons()
{
    // Cleared at the start so that one request yields one list; only the waiting case below sets
    // it again.
    ctx.pass.actionRequests->thematicPolygonWorksheet = 0;
    ViewerRequestsAndQueues& q = *ctx.pass.requests;
    // The queue holds one chart type's records: another type's list waits for its idle
    // step, and this request then waits for the next drawing.
    if (q.pendingWorksheets && q.pendingWorksheets->Howmany() > 0 &&
        q.pendingWorksheetChartType != bxThematicPolygonChart) {
        ctx.pass.actionRequests->thematicPolygonWorksheet = 1;
        q.redrawRequest = 1;
        return;
    }
    std::string title = "No Value";
    const bool withValues = KindHasValues(kind);
    switch (kind) {
    case 3: title = "Area"; break;
    case 4: title = "% Selected Data Points"; break;
    case 5: title = "No. of Selected Data Points"; break;
    case 6: title = "Frequency (% of Total)"; break;
    case 7: title = "Frequency (Counts)"; break;
    case 8: {
        // Here the statistic is always part of the title, while the legend adds it only when its
        // check box is on.
        const char* name = view->GetPointerToVariableName(valueVariable);
        title = std::string(name ? name : "") + StatisticSuffix(statistic);
        break;
    }
    default: break;
    }
    // Kinds that load no rows have no names yet; for the others this call changes nothing.
    names.Make(ctx, columns.get(), k);
    // Belongs to this method until it has been pushed onto the queue.
    auto* list = new (std::nothrow) VoidPointerStack;
    if (!list) return;
    for (long i = 0; i < k; ++i) {
        if (!view->ShouldThePolygonBeDrawnSelected(columns[2 * i], columns[2 * i + 1])) continue;
        const size_t at = static_cast<size_t>(i);
        // Record and name are separate malloc blocks, and whoever empties the list must free both.
        // When memory runs out, the loop stops and the records gathered so far are still queued.
        auto* r = static_cast<PolygonResultRecord*>(std::malloc(sizeof(PolygonResultRecord)));
        if (!r) break;
        const char* name = names.list && names.list[i] ? names.list[i] : "O";
        const size_t length = std::strlen(name);
        r->name = static_cast<char*>(std::malloc(length + 1));
        if (!r->name) {
            std::free(r);
            break;
        }
        std::memcpy(r->name, name, length + 1);
        r->colour = kind == 9 ? categoryColours[at] : RGBColor{0, 0, 0};
        r->x = at < repX.size() ? repX[at] : UNDEFINED_VALUE;
        r->y = at < repY.size() ? repY[at] : UNDEFINED_VALUE;
        // The test on the kind also protects the index: a failed allocation of values has already
        // set kind to 1, which has no values.
        r->value = withValues ? values[at] : UNDEFINED_VALUE;
        if (!list->Push(r)) {
            std::free(r->name);
            std::free(r);
            break;
        }
    }
    // The queue is created at first use and then owns the list, even an empty one when no polygon
    // is selected. If the push fails, the records, their names and the list are released here.
    if (!q.pendingWorksheets) q.pendingWorksheets = new (std::nothrow) VoidPointerStack;
    if (!q.pendingWorksheets || !q.pendingWorksheets->Push(list)) {
        void* item = nullptr;
        while (list->Pop(&item)) {
            std::free(static_cast<PolygonResultRecord*>(item)->name);
            std::free(item);
        }
        delete list;
        return;
    }
    // Set only after a successful push. Type and label are single fields for the whole queue, so
    // the latest list determines them.
    q.pendingWorksheetChartType = bxThematicPolygonChart;
    CopyTextWithinSize(q.thematicValueLabel, sizeof q.thematicValueLabel, title.c_str());
}

// Draws the names at the representative points and records each position with its row, so that a
// label can be traced back to its data. DrawThePolygons must have filled repX, repY, repRow and
// repRowIndex.
void ThePolygonMap::LabelThePolygons(const DFPRect& world)
{
    // The list may be null; the labels are then drawn without being recorded.
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(k + 2, output);
    // Sorted because the rectangle's sides may come in either order; the comparisons below need
    // the lower one first.
    const double left = std::min(world.left, world.right), right = std::max(world.left, world.right);
    const double low = std::min(world.top, world.bottom), high = std::max(world.top, world.bottom);
    RGBColor colour = ctx.chart.textColour;
    for (long i = 0; i < k; ++i) {
        const size_t at = static_cast<size_t>(i);
        ObjectParameters* row = repRow[at];
        if (!row || repX[at] == UNDEFINED_VALUE || !IsNameToBeDrawn(row)) continue;
        // A polygon can reach into the view while its representative point lies outside; it then
        // gets no label.
        const double x = repX[at], y = repY[at];
        if (x < left || x > right || y < low || y > high) continue;
        int h = 0, vv = 0;
        port->GetIntegerCoordinates(x, y, &h, &vv);
        if (hits && !hits->AddNewPair(h, vv, 0, static_cast<int32_t>(repRowIndex[at]), row))
            SendCharMessage("could not add pair");
        ctx.services.DrawObjectLabel(h, vv, names.list ? names.list[i] : nullptr, row, port, &colour);
    }
    ctx.services.ReleaseTheChartHitList(hits);
}

// Kinds with values get a colour bar, kinds 2 and 9 a list of the fills in use, and the others no
// legend. The flag in legendDrawn[0] records whether one was drawn.
void ThePolygonMap::DrawTheLegend()
{
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
        return;
    }
    // The global offset counts only on screen. It goes into the shifted copy "where"; the chart's
    // own legendRect stays unshifted, or the offset would add up from one drawing to the next.
    const int32_t dx = screen ? ctx.pass.globalOffset[0] : 0, dy = screen ? ctx.pass.globalOffset[1] : 0;
    longRect& rect = ctx.chart.legendRect[0];
    if (KindHasValues(kind)) {
        std::string title;
        switch (kind) {
        case 3: title = "Area"; break;
        case 4: title = "Percent Selected Data Points in Polygon"; break;
        case 5: title = "No. of Selected Data Points in Polygon"; break;
        case 6: title = "Frequency (% of Total)"; break;
        case 7: title = "Frequency"; break;
        default: {
            const char* name = view->GetPointerToVariableName(valueVariable);
            title = name ? name : "";
            break;
        }
        }
        if (ctx.services.GetPallettesCheckBoxValue(1) == 1) title += StatisticSuffix(statistic);
        // Stored before the header calls below, which receive these extras for both measuring and
        // drawing.
        ctx.mirrors.colourLegendExtras.dataMinimum = vMin;
        ctx.mirrors.colourLegendExtras.dataMaximum = vMax;
        ctx.services.SetupValuesForLegendColorPallette255RangeAlsoIfActivaChartThematic(vMin, vMax, logarithmic);
        // One slot per ramp colour, but only the two ends are filled and flagged to be shown.
        double legendValues[256] = {};
        unsigned char shownFlags[256] = {};
        legendValues[0] = vMin;
        legendValues[255] = vMax;
        shownFlags[0] = shownFlags[255] = 1;
        // The legend changes its port's dimensions, so it works on a copy and the chart's port
        // keeps its own.
        LegendPort copy(ctx, port);
        if (!copy) return;
        // 80 is a provisional width for measuring the header's height; the real width follows once
        // the number format is known.
        rect.right = rect.left + 80;
        rect.bottom =
            rect.top +
            static_cast<int32_t>(GetColorBarHeaderHeight(title.c_str(), &rect, ctx.services.GetWindowPtr(), copy.get(),
                                                         &ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras));
        // The format has to be set before the width is measured, since the width depends on how
        // the two end values are written. A statistic uses its variable's own format.
        if (kind == 8)
            view->SetDFPFormatForVariable(valueVariable);
        else
            ctx.services.NumberFormat().SetFloatingFormat(0, 2, 2);
        rect.right = rect.left + static_cast<int32_t>(GetColorBarHeaderWidth(
                                     &rect, ctx.services.GetWindowPtr(), copy.get(), title.c_str(), legendValues,
                                     shownFlags, &ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras));
        longRect where{rect.top + dy, rect.bottom + dy, rect.left + dx, rect.right + dx};
        copy.get()->ChangeGraphicsPortDimensions(where);
        // Takes the stripe's position in output drawings, so that the chart's stored rectangle
        // keeps describing the screen.
        Rect scratchStripe{};
        DrawColorBarHeader(title.c_str(), legendValues, shownFlags, ctx.chart.zMapColours, &where,
                           ctx.services.GetWindowPtr(), copy.get(),
                           screen ? &ctx.chart.colourScaleLegendRect : &scratchStripe, &ctx.chart.colorLegend, 1,
                           &ctx.mirrors.colourLegendExtras);
        ctx.pass.legendDrawn[0] = 1;
        return;
    }
    if ((kind == 2 || kind == 9) && swatches.Howmany() > 0) {
        long unique = 0;
        // The array holds pointers into swatches, so the stack must not change until the legend
        // has been drawn. Only the array is released here.
        std::unique_ptr<RGBColor*[]> colours(CreateListOfUniqueColorsPointintIntoSourceColorStack(&swatches, &unique));
        // The name list must have room for each unique colour before the legend calls below read
        // it.
        if (!colours || unique <= 0 || !ctx.services.EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(unique))
            return;
        // The chart's table takes the first 256 colours; with 300 unique ones, 44 are left out of
        // it, though the legend call still gets all 300.
        for (long j = 0; j < std::min(unique, 256L); ++j) ctx.chart.thematicColours[j] = *colours[j];
        LegendPort copy(ctx, port);
        if (!copy) return;
        const ViewerStandardLegendProperty& legend = ctx.chart.standardLegend;
        long width = 80, height = rect.bottom - rect.top, itemHeight = 0;
        // Starts from a provisional width too; the preprocess call replaces width and height with
        // measured values before the rectangle is set.
        rect.right = rect.left + 80;
        DrawThematicUniqueFillLegendPreProcess(unique, ctx.mirrors.groupNames, &width, &height, 500, 500,
                                               legend.fontName, static_cast<BXFontStyle>(legend.textStyle),
                                               legend.textSize, &rect, ctx.services.GetWindowPtr(), copy.get(),
                                               &itemHeight);
        rect.right = rect.left + static_cast<int32_t>(width);
        rect.bottom = rect.top + static_cast<int32_t>(height);
        longRect where{rect.top + dy, rect.bottom + dy, rect.left + dx, rect.right + dx};
        copy.get()->ChangeGraphicsPortDimensions(where);
        RGBColor black{0, 0, 0};
        DrawThematicUniqueFillLegend(unique, ctx.mirrors.groupNames, colours.get(), nullptr, nullptr,
                                     ctx.chart.orderMaps[3], &black, &where, ctx.services.GetWindowPtr(), copy.get(),
                                     &ctx.chart.standardLegend, 0);
        ctx.pass.legendDrawn[0] = 1;
        return;
    }
    ctx.pass.legendDrawn[0] = 0;
}

void ThePolygonMap::Draw()
{
    // picks[0] is the base map; without it there is nothing to draw.
    if (!view || ctx.chart.picks[0] == -1) {
        Tip(PaneInsufficientSelections);
        return;
    }
    if (screen) ctx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    long* list = ctx.services.GetViewerToolsSelectionList(0, &count);
    // The call takes the address of the list and may exchange the array, so columns takes
    // ownership only afterwards.
    ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&list, &count);
    columns.reset(list);
    if (!list || count < 2) {
        Tip(PaneInsufficientSelections);
        return;
    }
    // The view reads 32-bit column numbers, while the selection list holds longs.
    std::vector<int32_t> pairs(list, list + count);
    polygons.reset(view->BuildDefinedDFPArraysForPoly(pairs.data(), count));
    if (!polygons) {
        Tip(PaneNoValidData);
        return;
    }
    // Whole division: with an odd count, the last column has no partner and is left out.
    k = count / 2;
    ctx.services.MoveThePortOntoTheChart(port, output);
    // Not one defined node: the frame would run from -1.8e306 to 1.8e306 around nothing.
    if (!SetTheFrame()) {
        Tip(PaneNoValidData);
        return;
    }

    // 5. The kind, with the variables it needs.
    kind = KindOfPosition(ctx.services.GetPallettesPopupMenuValue(0));
    statistic = ctx.services.GetPallettesPopupMenuValue(1);
    idVariable = ctx.chart.picks[1];
    valueVariable = ctx.chart.picks[2];
    // A measure without the variables it reads falls back to the outlines, and says so.
    if ((KindUsesRows(kind) && idVariable < 0) || (kind == 8 && valueVariable < 0)) {
        kind = 1;
        Tip(PaneInsufficientSelections);
    }

    // 6. The world: the map's own ranges without borders, else pushed out by the offsets
    // (in a group, the group's).
    const double ox = frame.GroupComputed() ? group->xRangeOffset : ctx.chart.borderX;
    // The group pointer is read only when the frame reports a computed group.
    const double oy = frame.GroupComputed() ? group->yRangeOffset : ctx.chart.borderY;
    frame.SetTheWorld(ctx, port, 3, ox, oy);

    // 7. The selection left by the click engine, by the active chart's screen drawing only.
    if (screen && *ctx.pass.activeChart) ApplyThePendingSelection();

    // 8. Axes.
    frame.DrawTheAxes(ctx, port, 2, view->GetPointerToVariableName(ctx.chart.picks[0]),
                      idVariable >= 0 ? view->GetPointerToVariableName(idVariable) : nullptr);

    // 9 to 16. The polygons, inside the axes' clip area only.
    Rect clip{};
    // Starts as the full ranges; the clip call can replace it with the rectangle visible inside
    // the axes, which decides where labels may go.
    DFPRect visible{.top = yMax, .bottom = yMin, .left = xMin, .right = xMax};
    if (axes && port->FillInAxisClipQuickDrawRect(axes, &clip, &visible)) {
        // The clip is adjusted for the thickest pen in use: a frame line of 1 with looks of 2 and
        // 5 gives 5. With a thinner figure, strokes along the edge could be cut.
        int widest = ctx.chart.frameLineThickness;
        for (long i = 0; i < k; ++i) {
            VariableGraphicsProperties look{};
            if (view->FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(columns[2 * i], columns[2 * i + 1], &look))
                widest = std::max(widest, static_cast<int>(look.lineThickness));
        }
        clip = thematic::TheOutlineClip(clip, widest);
        // Paired with the restore below. An early return between the two would leave the clip on
        // the port and cut off the legend.
        ctx.services.AddRectangeToCGClippingPath(&clip);
        ComputeTheValues();
        DrawThePolygons(visible);
        ctx.services.RestoreCGGraphicsState();
    }

    // 17. Legend.
    const RGBColor black{0, 0, 0};
    // The polygons leave their own pen and colour on the port, so both are reset before the legend
    // copies it.
    port->RGBForeColor(&black);
    port->PenThickness(1, 1);
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheLegend();
    port->SwitchOffTeporaryLinearMode();
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
}

void DrawThePolygonMap(ChartContext& context, GraphicsPort* port)
{
    ThePolygonMap(context, port).Draw();
}

}  // namespace thematic_polygon_map

