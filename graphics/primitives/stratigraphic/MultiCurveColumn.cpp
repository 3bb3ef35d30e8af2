// The multi-curve column: several member variables drawn as curves in one column.
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/text/FontDescription.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Column = StratigraphicDiagramColumnDescription;

// The self-comparison is false only for NaN, so a NaN counts as missing just like the
// UNDEFINED_VALUE marker.
bool MultiCurveColumnDefined(double v) { return v != UNDEFINED_VALUE && v == v; }

constexpr int kThinnestPen = 255;

// Why the data does not fit the column's axis, or empty when it does; the axis otherwise.
std::string ChooseAxis(const Column* column, double width, double smallest, double largest, double* axisMin, double* axisMax,
                       double* axisStep, double* scale)
{
    // Stays empty while the data fits. Two failures join into one sentence: with scale type 0,
    // data from -5 to 120 gives "The variable contain negative values and values > 100".
    std::string why;
    switch (column->scaleType) {
    // With scale 1 a value unit is a column unit, so the axis ends at the width and not at 100: a
    // column 50 units wide spans 0 to 50.
    case 0:
        *axisMin = 0, *axisMax = width, *axisStep = -1, *scale = 1;
        if (smallest < 0) why = "The variable contain negative values";
        if (largest > 100) why += why.empty() ? "The variable contain values > 100" : " and values > 100";
        break;
    // The factor 100 puts fractions on the same units as percents: 0.25 lies 25 units from the
    // left edge.
    case 1:
        *axisMin = 0, *axisMax = width, *axisStep = -2, *scale = 100;
        if (smallest < 0) why = "The variable contain negative values";
        if (largest > 1) why += why.empty() ? "The variable contain values > 1.0" : " and values > 1.0";
        break;
    // The record's own axis is used unchanged or refused, never widened to fit. If minimum and
    // maximum are equal the scale becomes 0 instead of a division by zero, and the points fall on
    // the left edge.
    case 3: {
        *axisMin = column->fixedMinimum, *axisMax = column->fixedMaximum, *axisStep = column->fixedStep;
        // An undefined bound is reported with the same words as a bound that the data crosses.
        if (!MultiCurveColumnDefined(*axisMin) || *axisMin > smallest) why = "The variable contain values < Fixed Minvalue";
        if (!MultiCurveColumnDefined(*axisMax) || largest > *axisMax)
            why += why.empty() ? "The variable contain values > Fixed Maxvalue" : " and values > Fixed Maxvalue";
        // The step must be at least a hundredth of the span: an axis from 0 to 200 needs 2 or
        // more. Writing the test as a negated >= makes it also fail when the span is NaN.
        if (!MultiCurveColumnDefined(*axisStep) || !(*axisStep >= (*axisMax - *axisMin) * 0.01))
            why += why.empty() ? "The Stepvalue is not reasonable" : " and the stepvalue is not reasonable";
        *scale = *axisMax - *axisMin != 0 ? width / (*axisMax - *axisMin) : 0;
        break;
    }
    // Scale type 2 and every unlisted type come here. The axis is derived from the data, so no
    // reason for refusal is set.
    default: {
        AutoAxis axis;
        axis.get_autorange(smallest, largest, axisMin, axisMax, axisStep);
        *scale = *axisMax - *axisMin != 0 ? width / (*axisMax - *axisMin) : 0;
        break;
    }
    }
    return why;
}

}  // namespace

// Checks everything and settles the axis before the first port call, so a refused column leaves no
// partial drawing. Curves are drawn first, then markers over them, then legend, frame and top
// scale. Each array must hold at least count values; order, hits, objects, objectIndexes and the
// theme pointers may be null.
void MultiCurvesGraphTarno(double** arrays, int depthIndex, long count, const int32_t* order, double x0, double gap,
                           double headerHeight, StratigraphicDiagramColumnDescription* column, GraphicsPort* port,
                           double scaleBand, double legendBand, ShortXYVectorWithDataPointer* hits, ObjectParameters** objects,
                           const int32_t* objectIndexes, int linePen, int framePen, const RGBColor*, const RGBColor*,
                           int titleRotation, const int* themeFlags, const RGBColor* themeColours, int arrayCount)
{
    if (!arrays || !port || !column || !column->members || count < 1 || depthIndex < 0 || depthIndex >= arrayCount ||
        !arrays[depthIndex])
        return;
    std::vector<Column*> members;
    for (int32_t k = 0; k < column->members->Howmany(); ++k) {
        // One missing record or bad index gives up the whole column. The later loops rely on this
        // and index the arrays without testing again.
        Column* m = static_cast<Column*>(column->members->GetPointerToDataAbsolutePos(k));
        if (!m || m->dataIndex < 0 || m->dataIndex >= arrayCount || !arrays[m->dataIndex]) return;
        members.push_back(m);
    }
    if (members.empty()) return;
    // Turns a position in drawing order into an array row; without an order the two are the same.
    auto row = [&](long k) { return order ? (long)order[k] : k; };
    // Each order entry is used as an index into every array, so a single one outside 0 to count -
    // 1 stops the drawing. Repeated rows are not rejected.
    for (long k = 0; k < count; ++k)
        if (row(k) < 0 || row(k) >= count) return;
    const double* depths = arrays[depthIndex];
    // 1. The data range over every member.
    double smallest = 0, largest = 0;
    // The first defined value seeds both ends of the range. Starting from the zeros instead would
    // stretch data from 5 to 9 into 0 to 9.
    bool any = false;
    for (long k = 0; k < count; ++k)
        for (const Column* m : members) {
            const double v = arrays[m->dataIndex][row(k)];
            // Only the value is tested here, so a sample whose depth is undefined still widens the
            // range although no point is drawn for it.
            if (!MultiCurveColumnDefined(v)) continue;
            smallest = any ? std::min(smallest, v) : v;
            largest = any ? std::max(largest, v) : v;
            any = true;
        }
    if (!any) {
        SendCharMessage("Error: No defined Data");
        return;
    }
    // 2. The axis.
    const double W = 10.0 * column->columnWidth;
    double axisMin, axisMax, axisStep, scale;
    const std::string why = ChooseAxis(column, W, smallest, largest, &axisMin, &axisMax, &axisStep, &scale);
    if (!why.empty()) {
        SendCharMessage("Error: ", why.c_str());
        return;
    }
    const RGBColor* theme[3] = {nullptr, nullptr, nullptr};
    // A null entry means that the column's or member's own colour applies.
    for (int i = 0; i < 3; ++i) theme[i] = themeFlags && themeColours && themeFlags[i] ? &themeColours[i] : nullptr;
    // Nothing is clipped here. With x0 20, axisMin 10 and scale 2, the value 15 lands at 20 + 5 *
    // 2 = 30.
    auto xOf = [&](double v) { return x0 + (v - axisMin) * scale; };
    // 3. One curve per member, bridging undefined values.
    for (const Column* m : members) {
        port->RGBForeColor(theme[0] ? theme[0] : &m->lineColour);
        port->PenThickness(m->lineWidth, m->lineWidth);
        // Reset for each member, so that its first usable sample moves the pen instead of joining
        // on to the previous curve. Values 3, undefined, 7 give one straight line from 3 to 7.
        bool started = false;
        for (long k = 0; k < count; ++k) {
            const long r = row(k);
            const double v = arrays[m->dataIndex][r];
            if (!MultiCurveColumnDefined(v) || !MultiCurveColumnDefined(depths[r])) continue;
            if (started)
                port->Drawto(xOf(v), depths[r]);
            else
                port->PortMoveto(xOf(v), depths[r]);
            started = true;
        }
        port->FlushPort();
    }
    // 4. Markers and selection points.
    port->PenThickness(kThinnestPen, kThinnestPen);
    for (Column* m : members) {
        // Looked up once per member. With a null marker the loop below still runs, because the
        // points must be registered for selection.
        SymbolMod* marker = IsStratColumnMarkerOn(m->markerWord) ? GetMarkerForPort(m->markerSymbol, port) : nullptr;
        for (long k = 0; k < count; ++k) {
            const long r = row(k);
            const double v = arrays[m->dataIndex][r];
            if (!MultiCurveColumnDefined(v) || !MultiCurveColumnDefined(depths[r])) continue;
            int h, dv;
            // Markers and hits both work in device coordinates, so one conversion serves the two.
            port->GetIntegerCoordinates(xOf(v), depths[r], &h, &dv);
            if (marker) marker->DrawSymbol(h, dv, GetStratColumnMarkerSize(m->markerWord), &m->markerColour);
            // The pair carries the array row r, not the drawing position k, so a selection leads
            // back to the data whatever the order. Coordinates are saturated to 16 bits rather
            // than wrapping round. A failed insertion is logged and drawing goes on.
            if (hits && !hits->AddNewPair(SaturateToInt16(h), SaturateToInt16(dv), (int32_t)r,
                                          objectIndexes ? objectIndexes[r] : (int32_t)r, objects ? objects[r] : nullptr))
                SendCharMessage("Mem err could not add pair");
        }
    }
    // 5. The legend: a slot per member with its marker and name.
    const double dTop = depths[row(0)], lastDepth = depths[row(count - 1)], top = dTop - gap;
    // With legendBand 40 and a header height of 100, band is 40 and box 18: markers sit at top -
    // 49 and names at top - 67.
    const double band = legendBand * 0.01 * headerHeight, box = band * 0.45;
    const int n = (int)members.size();
    BxFontDescription titleFont(column->titleFont, (BXFontStyle)column->titleStyle, column->titleSize, &column->titleColour);
    port->SetFont(&titleFont);
    for (int k = 0; k < n; ++k) {
        Column* m = members[(size_t)k];
        // The middle of slot k: four members over a width of 100 give 12.5, 37.5, 62.5 and 87.5.
        const double centre = x0 + (k + 0.5) * W / n;
        if (IsStratColumnMarkerOn(m->markerWord))
            if (SymbolMod* marker = GetMarkerForPort(m->markerSymbol, port)) {
                int h, dv;
                port->GetIntegerCoordinates(centre, top - band - box / 2, &h, &dv);
                marker->DrawSymbol(h, dv, GetStratColumnMarkerSize(m->markerWord), &m->markerColour);
            }
        port->RGBTextColor(theme[1] ? theme[1] : &m->titleColour);
        // Position k in the list matches members[k] because no list entry was skipped when members
        // was filled.
        port->DrawPotentiallyCRSeparatedStringsAt90DegreesAtPosition(centre, top - band - box - box * 0.5,
                                                                     column->members->GetPointerToTextAbsolutePos(k), titleRotation);
    }
    // 6. Frame, with a line across at the first row.
    const RGBColor* frame = theme[0] ? theme[0] : &column->frameColour;
    port->RGBForeColor(frame);
    port->PenThickness(linePen, linePen);
    // This line marks the first row itself; the frame starts higher up, at top, with the gap
    // between them.
    port->DrawLine(x0, dTop, x0 + W, dTop);
    DrawStratColumnFrame(port, x0, W, top, lastDepth, headerHeight, frame, linePen, framePen, 1);
    // 7. Top scale in the scale font.
    BxFontDescription scaleFont(column->axisFont, (BXFontStyle)column->axisStyle, column->axisSize, &column->axisColour);
    port->SetFont(&scaleFont);
    const RGBColor* scaleColour = theme[2] ? theme[2] : &column->axisColour;
    port->RGBForeColor(scaleColour);
    port->RGBTextColor(scaleColour);
    port->PenThickness(linePen, linePen);
    // Takes the same axis and scale as xOf, so the ticks agree with the curves.
    DrawStratColumnTopScale(port, x0, W, top, headerHeight, scaleBand, axisMin, axisMax, axisStep, scale);
    // Text size and pen are put to fixed values at the end, so the member widths and fonts used
    // above do not carry over.
    port->SetTextSize(12);
    port->PenThickness(1, 1);
}
