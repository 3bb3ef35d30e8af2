// The control charts' shared drawing: world, axes and titles, reference lines and labels,
// zone bands, the series passes, the legend and the run-rule tables.
#include "charts/qc/ControlChartFrame.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"

#include "app/application/ApplicationNumberFormat.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// An axis title changes only when there is an item and a text and the user has not typed a title
// of their own. A null text therefore leaves the existing title alone, which lets callers pass on
// an unpicked variable's name untested.
void QcfTitled(AxisPropertyItem* item, const char* text)
{
    if (item && text && !item->IsTitleDefinedByUser()) item->SetAxisTitle(const_cast<char*>(text));
}

// Gives null when the pick is negative or there is no data view, so each caller has to cope with a
// missing name. The pointer comes from the data view and is not copied here.
const char* QcfVariableName(ChartContext& ctx, int pick)
{
    const int32_t id = ctx.chart.picks[pick];
    return id >= 0 && ctx.chart.dataView ? ctx.chart.dataView->GetPointerToVariableName(id) : nullptr;
}

// A bounded copy cut on a character boundary.
std::string QcfBounded(const std::string& text, size_t limit)
{
    if (text.size() <= limit) return text;
    // text[end] is the first byte to be dropped. If it is a UTF-8 continuation byte (10xxxxxx), a
    // cut there would split a character, so the cut moves back to that character's lead byte. With
    // a two-byte character at bytes 2046 and 2047 and a limit of 2047, end becomes 2046 and the
    // whole character goes.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end--;
    return text.substr(0, end);
}

// Puts the port back to a known text and pen state once the axes are drawn. DrawTheLineLabel
// relies on it: without an axis record it sets only the text colour and takes font, style and size
// as they are left here.
void QcfPlainText(GraphicsPort* port)
{
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->SetFontStyle(kBXPlain);
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->SetFont("Helvetica");
}

}  // namespace

// Has to run before the other drawing steps: it opens the drawing that EndTheControlChart closes,
// sets the world, and fills in w2 and w3, which the bands and reference lines use. Without an axis
// record, or with axis mode 0, the port draws simple axes straight from the frame's ranges and
// steps.
void BeginTheControlChart(ControlChartFrame* f, ControlTitles titles, const char* ySuffix)
{
    ChartContext& ctx = *f->context;
    GraphicsPort* port = f->port;
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    // The border settings are fractions of the data range, added on both sides. A range of 0 to 10
    // with a border of 0.1 gives a margin of 1 and a world from -1 to 11.
    const double mx = (f->xMax - f->xMin) * ctx.chart.borderX, my = (f->yMax - f->yMin) * ctx.chart.borderY;
    port->World(f->xMin - mx, f->yMin - my, f->xMax + mx, f->yMax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(kBXPlain);
    port->SetTextSize(10);
    const char* first = QcfVariableName(ctx, 0);
    const char* second = QcfVariableName(ctx, 1);
    const char* third = QcfVariableName(ctx, 2);
    AxisProperty* axes = f->axes;
    if (f->axisMode != 0 && axes) {
        AxisPropertyItem* lower = axes->GetLowerXAxis();
        AxisPropertyItem* upper = axes->GetUpperXAxis();
        if (titles == ControlTitles::Lag) {
            // Both axes are numeric: only the titles change.
            const std::string name = first ? first : "";
            const std::string x = QcfBounded(name + "!T (i - 1);", 2047), y = QcfBounded(name + "!T ( i );", 2047);
            QcfTitled(axes->GetLeftYAxis(), y.c_str());
            QcfTitled(axes->GetRightYAxis(), y.c_str());
            QcfTitled(lower, x.c_str());
            QcfTitled(upper, x.c_str());
            if (ctx.chart.axes2DDrawn) port->DrawXYAxis(axes);
            port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        } else {
            // Here the X axis carries sample positions, so its own numbers, ticks, grid and title
            // must not be drawn. They are switched off in the axis record itself, which outlives
            // this call, so the present settings are kept for putting back after the drawing.
            const int lowerLabel = lower->GetLabelState(), upperLabel = upper->GetLabelState();
            const AxisTickType lowerTick = lower->GetMajorTickType(), upperTick = upper->GetMajorTickType();
            const AxisGridType lowerGrid = lower->GetMajorGridType(), upperGrid = upper->GetMajorGridType();
            const std::string y = QcfBounded(std::string(first ? first : "") + (ySuffix ? ySuffix : ""), 2047);
            // Without a variable name the text would be the suffix alone, so the Y titles are then
            // left as they are.
            if (first) {
                QcfTitled(axes->GetLeftYAxis(), y.c_str());
                QcfTitled(axes->GetRightYAxis(), y.c_str());
            }
            QcfTitled(lower, third);
            QcfTitled(upper, third);
            // Read after the titles are set, so that if setting a title alters its state, the
            // altered state is the one put back.
            const int lowerTitle = lower->GetTitleState(), upperTitle = upper->GetTitleState();
            lower->SetAxisTitleAndLableState(0, 0);
            upper->SetAxisTitleAndLableState(0, 0);
            lower->SetAxisGridType(kNoGrid, kNoGrid);
            upper->SetAxisGridType(kNoGrid, kNoGrid);
            lower->SetAxisTickType(kNoTicks, kNoTicks);
            upper->SetAxisTickType(kNoTicks, kNoTicks);
            if (ctx.chart.axes2DDrawn) port->DrawXYAxis(axes);
            // Set even when the axes are not drawn, because everything plotted later is placed in
            // the coordinates of the lower X and left Y axes.
            port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
            // From here the record again says what the user chose. The sample names and the X
            // title left out above are drawn by DrawTheControlSeries, which reads the title from
            // this same record.
            lower->SetAxisTitleAndLableState(lowerTitle, lowerLabel);
            upper->SetAxisTitleAndLableState(upperTitle, upperLabel);
            lower->SetAxisGridType(lowerGrid, kNoGrid);
            upper->SetAxisGridType(upperGrid, kNoGrid);
            lower->SetAxisTickType(lowerTick, kNoTicks);
            upper->SetAxisTickType(upperTick, kNoTicks);
            if (f->axisMode >= 2) lower->SetAxisLabelFontAngle(90);
        }
    } else {
        // A step that is not positive is replaced by a fifth of the range, so a range of 0 to 50
        // is divided at every 10.
        const double xStep = f->xStep > 0 ? f->xStep : 0.2 * (f->xMax - f->xMin);
        const double yStep = f->yStep > 0 ? f->yStep : 0.2 * (f->yMax - f->yMin);
        if (ctx.chart.axes2DDrawn) port->DrawXYAxis(f->xMin, f->yMin, f->xMax, f->yMax, xStep, yStep);
        port->SetFont("Helvetica");
        port->SetFontStyle(kBXPlain);
        port->SetTextSize(10);
        port->DrawXYAxisLabels(f->xMin, f->yMin, f->xMax, f->yMax, xStep, yStep, const_cast<char*>(first),
                               const_cast<char*>(second));
    }
    QcfPlainText(port);
    if (f->screen) ctx.services.BuildAxisRectangles(port, f->xMin, f->yMin, f->xMax, f->yMax);
    // These are 2 and 3 points expressed as X world lengths, so they are valid only for the world
    // and axis coordinates set above and must be computed after them. Zone bands stop w2 short of
    // each side and reference lines w3.
    f->w2 = port->GetWorldLengthInXFromPointsIntX(2);
    f->w3 = port->GetWorldLengthInXFromPointsIntX(3);
}

// Draws one line in the slot's width, colour and dash, broken wherever y is UNDEFINED_VALUE:
// values 1, 2, undefined, 4, 5 give two separate runs. Only that exact value breaks the line, so
// NaN and infinity must be turned into it beforehand, as LineOfThePoints does.
void DrawTheSlotPolyline(ControlChartFrame* f, const std::vector<std::pair<double, double>>& points, int slot)
{
    ChartContext& ctx = *f->context;
    if (ctx.chart.lineType[slot] == kNoSeriesLine) return;
    f->port->PenThickness(ctx.chart.lineWidth[slot], ctx.chart.lineWidth[slot]);
    f->port->RGBForeColor(&ctx.chart.lineColour[slot]);
    ThinnedPolyline line(f->port, SeriesDashMask(ctx, ctx.chart.lineType[slot]));
    for (const auto& [x, y] : points) {
        if (y == UNDEFINED_VALUE) {
            line.Stroke();
            continue;
        }
        line.Add(x, y);
    }
}

// A given dash mask overrides the slot's line type, so such a line is drawn even when the slot is
// set to show no line. Width and colour still come from the slot. An undefined or non-finite level
// draws nothing.
void DrawTheReferenceLine(ControlChartFrame* f, double y, int slot, const char* dashMask)
{
    ChartContext& ctx = *f->context;
    if (y == UNDEFINED_VALUE || !std::isfinite(y)) return;
    if (!dashMask && ctx.chart.lineType[slot] == kNoSeriesLine) return;
    f->port->PenThickness(ctx.chart.lineWidth[slot], ctx.chart.lineWidth[slot]);
    f->port->RGBForeColor(&ctx.chart.lineColour[slot]);
    ThinnedPolyline line(f->port, dashMask ? dashMask : SeriesDashMask(ctx, ctx.chart.lineType[slot]));
    line.Add(f->xMin + f->w3, y);
    line.Add(f->xMax - f->w3, y);
}

std::string ControlNumberText(double value)
{
    char text[256] = {};
    // The application's number format is used when there is one, and the general conversion
    // otherwise. The overload with a count of decimals goes past the application format so that
    // the caller's count holds.
    if (TheApplicationNumberFormat())
        TheApplicationNumberFormat()->realtostr(text, sizeof text, value);
    else
        realtostr(text, sizeof text, value);
    return text;
}

std::string ControlNumberText(double value, int decimals)
{
    char text[256] = {};
    realtostr(text, sizeof text, value, decimals);
    return text;
}

namespace {

// The centre row of a label of the given height wanted at `row`, moved just clear of the
// labels drawn before: on a clash it steps past the label it meets, towards `towards`
// (-1 up the device, +1 down) or, for a centre label, away from that label's centre (up
// when both centres meet).
int ClearLabelRow(const std::vector<std::pair<int, int>>& drawn, int row, int height, int towards)
{
    // Each step passes one drawn label, so there are never more steps than labels.
    for (size_t step = 0; step <= drawn.size(); step++) {
        // Two labels clash when their centres are closer than half the sum of their heights. Both
        // sides are doubled to stay in whole numbers: two labels 13 high clash 12 rows apart (24 <
        // 26) and are clear at 13.
        const auto clash = std::find_if(drawn.begin(), drawn.end(), [&](const std::pair<int, int>& d) {
            return 2 * std::abs(row - d.first) < height + d.second;
        });
        if (clash == drawn.end()) return row;
        const int away = towards != 0 ? towards : (row > clash->first ? 1 : -1);
        // Rounded up so that an odd sum of heights still clears the label: 13 and 12 give 13. For
        // two labels 13 high, one drawn at row 100 and one wanted at 105 with direction -1, the
        // gap is 13 and the new one moves to row 87.
        const int gap = (height + clash->second + 1) / 2;
        row = clash->first + away * gap;
    }
    return row;
}

}  // namespace

// Labels drawn earlier keep their rows and later ones give way, so the order of the calls decides
// which labels stay exactly at their level. The rows taken are kept in the frame and so hold for
// the whole chart.
void DrawTheLineLabel(ControlChartFrame* f, double y, const std::string& text, LabelSide side)
{
    if (y == UNDEFINED_VALUE || !std::isfinite(y)) return;
    GraphicsPort* port = f->port;
    // The font and text colour are set once per frame, at the first label. Reference lines may be
    // drawn between labels, since they change only the pen and the fore colour, but a change of
    // font or text colour in between would carry over to the labels that follow.
    if (!f->labelFontSet) {
        f->labelFontSet = true;
        if (f->axisMode != 0 && f->axes) {
            AxisPropertyItem* right = f->axes->GetRightYAxis();
            if (right->GetPointerToLabelFontName()) port->SetFont(right->GetPointerToLabelFontName());
            port->SetFontStyle(right->GetLabelStyle());
            port->SetTextSize(right->GetLabelPointSize());
            RGBColor colour{};
            right->GetLabelColor(&colour);
            port->RGBTextColor(&colour);
        } else {
            RGBColor black{0, 0, 0};
            port->RGBTextColor(&black);
        }
    }
    // Far-out levels are held inside the safe box so the pen's pixel stays representable.
    const DFPRect safe = SafeDrawingBox(port);
    const double level = std::clamp(y, safe.bottom, safe.top);
    int row = 0, greater = 0;
    port->GetIntegerCoorY(level, &row);
    port->GetIntegerCoorY(f->yMax, &greater);
    int smaller = 0;
    // The device rows of both ends of the range show which way the axis runs. With yMax at row 50
    // and yMin at row 400, up is -1.
    port->GetIntegerCoorY(f->yMin, &smaller);
    // Greater values lie up the device unless the Y axis is reversed.
    const int up = greater <= smaller ? -1 : 1;
    // An upper label moves towards greater values and a lower one towards smaller values, also on
    // a reversed axis. Zero leaves a centre label to choose its side from the label it meets.
    const int towards = side == LabelSide::Upper ? up : side == LabelSide::Lower ? -up : 0;
    // The text's full height (ascent and descent) and a pixel between neighbours.
    const int height = port->GetStringAscent(text.c_str()) + port->GetStringDescent(text.c_str()) + 1;
    const int placed = ClearLabelRow(f->labelRows, row, height, towards);
    // The row actually used is stored, not the one wanted, so that later labels keep clear of the
    // moved text.
    f->labelRows.emplace_back(placed, height);
    // The text starts 2.5% of the X range to the right of the plot, at x = 41 for a range of 0 to
    // 40. The pen goes to the true level first, and the shift found above is then added in pixels.
    port->PortMoveto(f->xMax + 0.025 * (f->xMax - f->xMin), level);
    if (placed != row) port->moveR(0, placed - row);
    port->DrawCharStrShiftHalfDown(text.c_str());
}

void DrawTheZoneBands(ControlChartFrame* f, const ControlZones& z)
{
    ChartContext& ctx = *f->context;
    // The six bands share these seven bounds, so one undefined or non-finite bound leaves out all
    // of them rather than drawing a partial set.
    const double bounds[] = {z.ucl, z.upperA, z.upperB, z.centre, z.lowerB, z.lowerA, z.lcl};
    for (double b : bounds)
        if (b == UNDEFINED_VALUE || !std::isfinite(b)) return;
    const RGBColor& a = ctx.chart.fitColours[0][255];
    const RGBColor& b = ctx.chart.fitColours[0][254];
    const RGBColor& c = ctx.chart.fitColours[0][253];
    const RGBColor* colours[] = {&a, &b, &c, &c, &b, &a};
    // Each band runs outwards from the centre line, and entry i of from, to and colours belongs to
    // the same band. The colours mirror about the centre: the innermost pair takes c, the next b
    // and the outermost a.
    const double from[] = {z.upperA, z.upperB, z.centre, z.centre, z.lowerB, z.lowerA};
    const double to[] = {z.ucl, z.upperA, z.upperB, z.lowerB, z.lowerA, z.lcl};
    f->port->PenThickness(255, 255);
    const DFPRect safe = SafeDrawingBox(f->port);
    for (int i = 0; i < 6; i++) {
        f->port->RGBForeColor(colours[i]);
        f->port->FillSquare(f->xMin + f->w2, std::clamp(from[i], safe.bottom, safe.top), f->xMax - f->w2,
                            std::clamp(to[i], safe.bottom, safe.top));
    }
    f->port->PenThickness(1, 1);
}

// Keeps one pair for each point. Dropping a non-finite point instead would make the polyline join
// its neighbours across the gap.
std::vector<std::pair<double, double>> LineOfThePoints(const std::vector<ControlPoint>& points)
{
    std::vector<std::pair<double, double>> line;
    line.reserve(points.size());
    for (const ControlPoint& p : points) line.emplace_back(p.x, std::isfinite(p.y) ? p.y : UNDEFINED_VALUE);
    return line;
}

// The points carry data rows and feed the hit list and halos, while the line carries the positions
// for the polyline and the markers. Halos come first, then the line, then the markers, so each
// later step lies over the earlier ones. A null hit list skips the recording but still paints the
// halos.
void DrawTheControlSeries(ControlChartFrame* f, DefinedDataArrays* data, ShortXYVectorWithDataPointer* hits,
                          const std::vector<ControlPoint>& points, const std::vector<std::pair<double, double>>& line,
                          char** labels, long labelCount, const long* labelOrder)
{
    ChartContext& ctx = *f->context;
    GraphicsPort* port = f->port;
    const long n = data->GetNumberOfDefinedObjects();
    ObjectParameters** objects = data->GetTheObjectList();
    const int32_t* index = data->GetDefinedArrayIndex();
    // Selection colour, and every object marked as plotted out of range.
    RGBColor selection = ctx.services.SeriesSelectionColour();
    // The halos are painted without a colour of their own and take this fore colour, so it must
    // still be in force when the loop over the points runs.
    port->RGBForeColor(&selection);
    if (objects)
        for (long i = 0; i < n; i++)
            if (objects[i]) SetBelongsToOutOfValueRangeBitOn(objects[i]);
    // The series look: slot 0, or the variable's own.
    if (BXVirtualDataBase* view = ctx.chart.dataView; view && ctx.chart.picks[0] >= 0)
        view->FillInIfAppropriateTheVariablesGraphicProperties(
            ctx.chart.picks[0], 0, ctx.chart.lineWidth, ctx.chart.lineType, ctx.chart.lineColour, nullptr,
            ctx.chart.markerColour, nullptr, nullptr, ctx.mirrors.markerTables[0], ctx.chart.markerSizeStep, nullptr);
    // Read only after the view has had its chance to fill slot 0 with the variable's own look.
    // Read earlier, the marker and its size could belong to the previous settings.
    const int number = ctx.mirrors.markerTables[0][0], size = ctx.chart.markerSizeStep[0];
    SymbolMod* marker = GetMarkerForPort(number, port);
    const DFPRect safe = SafeDrawingBox(port);
    // Values are first held inside the safe world box and the resulting pixels then inside the
    // range of a short, so a far-out sample still gives a usable position. Hits, halos and markers
    // all go through here and therefore agree on the pixel.
    auto pixel = [&](const ControlPoint& p, int* h, int* pv) {
        port->GetIntegerCoordinates(std::clamp(p.x, safe.left, safe.right), std::clamp(p.y, safe.bottom, safe.top), h,
                                    pv);
        *h = std::clamp(*h, SHRT_MIN, SHRT_MAX);
        *pv = std::clamp(*pv, SHRT_MIN, SHRT_MAX);
    };
    // Hit list and halos.
    for (const ControlPoint& p : points) {
        // The row indexes both the object list and the defined-data index, so a point whose row
        // lies outside 0 to n - 1 gets neither a hit entry nor a halo. The line and its markers do
        // not depend on this test.
        if (p.y == UNDEFINED_VALUE || !std::isfinite(p.y) || p.row < 0 || p.row >= n) continue;
        int h = 0, pv = 0;
        pixel(p, &h, &pv);
        ObjectParameters* object = objects ? objects[p.row] : nullptr;
        if (hits && !hits->AddNewPair(h, pv, static_cast<int32_t>(p.row),
                                      index ? index[p.row] : static_cast<int32_t>(p.row), object))
            SendCharMessage("could not add pair");
        if (object && IsSelected(object) && marker) {
            Rect r{};
            marker->FillInSymbolLocation(h, pv, size, &r);
            port->PaintCircleWithFixedTransparency(&r);
        }
    }
    // The line, broken where a value is undefined.
    DrawTheSlotPolyline(f, line, 0);
    // Markers: all of one look, so a pixel that already has one is not painted again (a
    // long series has many samples to a pixel column).
    if (ctx.chart.markersShown[0] && marker) {
        DFPRect world{};
        world.left = f->xMin;
        world.right = f->xMax;
        world.bottom = f->yMin;
        world.top = f->yMax;
        Rect pixels{0, 0, 0, 0};
        if (!(f->yMax > f->yMin) || !WorldRectToPixels(port, world, &pixels)) {
            pixels = Rect{0, 0, 0, 0};
        } else {
            // The table takes the pixels of the world's closing edges too: the last samples
            // (and values at the least) fall in that column (row).
            if (pixels.right < INT32_MAX) pixels.right++;
            // If the rectangle runs from column 100 to 200, its last column is 199, and a sample
            // on the closing edge falls on 200; moving the edge to 201 takes it in. The bottom
            // edge works the same way. The tests keep an edge at INT32_MAX from overflowing.
            if (pixels.bottom < INT32_MAX) pixels.bottom++;
        }
        OnePerPixelInALook once(pixels);
        once.Look(marker, size, ctx.chart.markerColour[0]);
        for (const auto& [x, y] : line) {
            if (y == UNDEFINED_VALUE || !std::isfinite(y)) continue;
            int h = 0, pv = 0;
            // The row 0 is only a filler, as the conversion uses nothing but x and y.
            pixel(ControlPoint{x, y, 0}, &h, &pv);
            if (!once.First(h, pv)) continue;
            marker->DrawSymbol(h, pv, size, &ctx.chart.markerColour[0]);
        }
    }
    // Category labels under the sample positions.
    if (labels && labelCount > 0 && f->axisMode != 0 && f->axes && ctx.chart.axes2DDrawn) {
        RGBColor black{0, 0, 0};
        port->RGBForeColor(&black);
        port->SetPortTemporarilyIntoLinearMode();
        double low = UNDEFINED_VALUE, high = UNDEFINED_VALUE;
        for (long i = 0; i < labelCount; i++) {
            // With an order given, position i shows the name at labelOrder[i]; the positions
            // themselves do not move. A missing or empty name is skipped but keeps its place.
            const long at = labelOrder ? labelOrder[i] : i;
            char* name = labels[at];
            if (!name || !*name) continue;
            // The first name stands at 1.5, the next at 2.5. The number passed along is the whole
            // part, so i = 4 gives x = 5.5 and number 5.
            const double x = static_cast<double>(i) + 1.5;
            ctx.services.DrawCategoryXLabel(port, x, name, static_cast<long>(std::trunc(x + 0.1)), &low, &high);
        }
        // BeginTheControlChart kept this title off the axis, so it is drawn here, with the low and
        // high values that were handed to each label call.
        if (char* title = f->axes->GetLowerXAxis()->GetPointerToTitle())
            ctx.services.DrawCategoryXTitle(port, title, low, high);
        port->SwitchOffTeporaryLinearMode();
    }
}

// Comes last: it closes the drawing before adding the legend, which is drawn in temporary linear
// mode. The legend flag is cleared first, so a chart that draws no legend does not keep the flag
// of an earlier pass.
void EndTheControlChart(ControlChartFrame* f)
{
    ChartContext& ctx = *f->context;
    GraphicsPort* port = f->port;
    port->PenThickness(1, 1);
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    ctx.pass.legendDrawn[0] = 0;
    if (ctx.chart.legendOn) {
        if (BXVirtualDataBase* view = ctx.chart.dataView; view && ctx.chart.picks[0] >= 0)
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                ctx.chart.picks[0], 0, ctx.chart.lineWidth, ctx.chart.lineType, ctx.chart.lineColour, nullptr,
                ctx.chart.markerColour, nullptr, nullptr, ctx.mirrors.markerTables[0], ctx.chart.markerSizeStep,
                nullptr);
        // The legend's single entry is named after the left Y axis title, so a title typed by the
        // user appears there too. Without an axis record there is no legend. A missing title
        // becomes an empty string, so the drawer always gets a valid pointer.
        if (f->axisMode != 0 && f->axes) {
            char* name = f->axes->GetLeftYAxis()->GetPointerToTitle();
            char empty[] = "";
            char* names[1] = {name ? name : empty};
            DrawTheSeriesLineLegend(ctx, port, 1, names, ctx.chart.lineColour, nullptr, false);
        }
    }
    port->SwitchOffTeporaryLinearMode();
}

// Builds a small table with the title in row 0, a thin spacer in row 1 and the outcome in row 2,
// and hands it to the queue of new tables. A null outcome leaves row 2 blank. The request is set
// to 0 only on success; on every false return it is untouched.
bool QueueTheRuleTable(ChartContext& context, const std::string& title, const RuleOutcome* outcome,
                       int32_t* request)
{
    ViewerRequestsAndQueues* requests = context.pass.requests;
    if (!requests || !requests->newTables) return false;
    int ok = 0;
    std::unique_ptr<BXTableObjects> t(new (std::nothrow) BXTableObjects(&ok));
    // Memory can run out in two ways: the allocation gives null, or the constructor leaves ok at
    // 0. Both end here with nothing queued.
    if (!t || !ok) return false;
    t->SetDefaultWidthAndHeight(60, 12);
    if (!t->AddColumns(2) || !t->AddRows(2)) return false;
    t->SetColumnWidth(0, 300);
    t->SetColumnWidth(1, 100);
    t->SetCellContent(0, 0, title.c_str());
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetColumnDividerOnOff(0, 0, 0);
    t->SetRowDividerOnOff(0, 1, 0);
    t->SetRowDividerOnOff(1, 1, 0);
    t->SetRowHeight(1, 3);
    if (outcome) {
        t->SetCellContent(0, 2, outcome->message);
        t->SetCellTextJustification(0, 2, kTableJustifyCentre);
        if (outcome->rule) {
            t->SetCellContent(1, 2, outcome->rule);
            t->SetCellTextJustification(1, 2, kTableJustifyCentre);
        }
    }
    // Cell calls take the column first and then the row, the reverse of this loop's nesting.
    for (long r = 0; r < 3; r++)
        for (long c = 0; c < 2; c++) t->SetCellFontSize(c, r, 8);
    if (!requests->newTables->Push(t.get())) return false;
    // The table changes owner only after a successful push. Releasing it earlier would leak it
    // when the push fails, and not releasing it would delete a table the queue still holds.
    t.release();
    *request = 0;
    return true;
}
