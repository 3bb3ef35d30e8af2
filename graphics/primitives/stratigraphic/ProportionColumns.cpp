// Proportion columns: the members' shares of each row stacked to the column's width, as
// areas between boundary lines or as stacked bars, with a legend box per member in the
// header.
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/text/FontDescription.h"

#include <algorithm>
#include <vector>

namespace {

using Column = StratigraphicDiagramColumnDescription;

// NaN is the one value that differs from itself, so the second test drops it along with the
// undefined marker.
bool ProportionColumnsDefined(double v) { return v != UNDEFINED_VALUE && v == v; }

constexpr int kProportionColumnsThinnestPen = 255;

// What both proportion drawers work from: the members, the rows used and each row's
// boundaries.
struct Proportions {
    // Runs parallel to names: index k means the same member in both, in every row of c and in the
    // callers' pattern arrays. The records belong to the column's list and are only borrowed.
    std::vector<Column*> members;
    std::vector<const char*> names;
    // rows, depths and c grow together, one entry per complete row, so one index serves all three.
    std::vector<long> rows;                 // used rows, in depth order
    std::vector<double> depths;             // their depths
    std::vector<std::vector<double>> c;     // c[row][k]: member k's right boundary offset
    double width = 0;
    // Taken from the whole order, before incomplete rows are dropped, so lastDepth can lie beyond
    // depths.back().
    double firstDepth = 0, lastDepth = 0;   // first and last row in order
    const RGBColor* theme[3] = {nullptr, nullptr, nullptr};

    // Fills the struct from the caller's arrays and returns false when nothing should be drawn. It
    // appends without clearing and can stop half-way, so it needs a fresh object, as both callers
    // give it, and the contents may be used only after true.
    bool Build(double** arrays, int arrayCount, int depthIndex, long count, const int32_t* order, Column* column,
               const int* flags, const RGBColor* colours)
    {
        if (!arrays || !column || !column->members || count < 1 || depthIndex < 0 || depthIndex >= arrayCount) return false;
        const int32_t n = column->members->Howmany();
        if (n < 1) return false;
        for (int32_t k = 0; k < n; ++k) {
            Column* m = static_cast<Column*>(column->members->GetPointerToDataAbsolutePos(k));
            // Checked once here, so the row loop below and the drawers can use dataIndex without
            // testing it.
            if (!m || m->dataIndex < 0 || m->dataIndex >= arrayCount || !arrays[m->dataIndex]) return false;
            members.push_back(m);
            names.push_back(column->members->GetPointerToTextAbsolutePos(k));
        }
        if (!arrays[depthIndex]) return false;
        // Changes the caller's record, and does so even if too few rows turn up later. DrawHeader
        // depends on it, since it tests only for type 0 when choosing between percent and
        // fraction.
        if (column->scaleType == 2 || column->scaleType == 3) column->scaleType = 0;
        width = 10.0 * column->columnWidth;
        auto row = [&](long k) { return order ? (long)order[k] : k; };
        // Must come before the depth reads below, which already index through the order.
        for (long k = 0; k < count; ++k)
            if (row(k) < 0 || row(k) >= count) return false;
        firstDepth = arrays[depthIndex][row(0)];
        lastDepth = arrays[depthIndex][row(count - 1)];
        std::vector<double> shares((size_t)n);
        for (long k = 0; k < count; ++k) {
            const long r = row(k);
            // A row counts only if its depth and all its members are defined. Each share depends
            // on the sum of the row, so one missing member would shift the boundaries of the
            // others.
            bool complete = ProportionColumnsDefined(arrays[depthIndex][r]);
            for (int32_t m = 0; m < n && complete; ++m) {
                shares[(size_t)m] = arrays[members[(size_t)m]->dataIndex][r];
                complete = ProportionColumnsDefined(shares[(size_t)m]);
            }
            if (!complete) continue;
            rows.push_back(r);
            depths.push_back(arrays[depthIndex][r]);
            // Adds a row of n zeros, which the next call overwrites in place. Values 1, 3 and 4
            // over a width of 80 sum to 8 and give the boundaries 10, 40 and 80.
            c.emplace_back((size_t)n);
            StratProportionBoundaries(shares.data(), n, width, c.back().data());
        }
        // Null entries let Lines, Frames and DrawHeader fall back to the record's own colours.
        for (int i = 0; i < 3; ++i) theme[i] = flags && colours && flags[i] ? &colours[i] : nullptr;
        // An area needs two depths to have any height; the bar drawer shares the same limit.
        return rows.size() >= 2;
    }
    int Count() const { return (int)members.size(); }
    // A member starts where the one before it ends, so neighbours share an edge without gap or
    // overlap.
    double Left(size_t row, int k) const { return k == 0 ? 0 : c[row][(size_t)k - 1]; }
    // Theme colour 0 replaces lines and frames alike; the two differ only in the record colour
    // used without it.
    const RGBColor* Lines(const Column* column) const { return theme[0] ? theme[0] : &column->lineColour; }
    const RGBColor* Frames(const Column* column) const { return theme[0] ? theme[0] : &column->frameColour; }
};

// Member k's area: down its right boundary (the straight right edge for the last member),
// back up its left boundary (the straight left edge for member 0), as the port's polygon.
void TraceMemberArea(GraphicsPort* port, const std::vector<double>& depths, const std::vector<std::vector<double>>& c, int k,
                     int n, double x0, double W)
{
    const size_t rows = depths.size();
    auto left = [&](size_t r) { return k == 0 ? 0.0 : c[r][(size_t)k - 1]; };
    port->PortMoveto(x0 + left(0), depths.front());
    // The last area is closed at the full width and not at its stored boundary. The two differ in
    // a row whose sum is 0: all boundaries there are 0, so the last member takes the whole width.
    // A single member is first and last at once and becomes a plain rectangle.
    if (k == n - 1) {
        port->Drawto(x0 + W, depths.front());
        port->Drawto(x0 + W, depths.back());
    } else {
        for (size_t r = 0; r < rows; ++r) port->Drawto(x0 + c[r][(size_t)k], depths[r]);
    }
    if (k == 0) {
        port->Drawto(x0, depths.back());
        port->Drawto(x0, depths.front());
    } else {
        // Counts down with an unsigned index: the test looks at r before lowering it, so three
        // rows give 2, 1, 0 and the loop ends. A condition of r >= 0 would hold forever. The first
        // step also joins the bottoms of the two boundaries.
        for (size_t r = rows; r-- > 0;) port->Drawto(x0 + left(r), depths[r]);
    }
}

// A polyline along each boundary but the last, in the port's pen and colour.
void DrawBoundaryLines(GraphicsPort* port, const std::vector<double>& depths, const std::vector<std::vector<double>>& c, int n,
                       double x0)
{
    // The last boundary is the column's right edge, which belongs to the frame. With one member no
    // line is drawn.
    for (int k = 0; k + 1 < n; ++k) {
        port->PortMoveto(x0 + c[0][(size_t)k], depths[0]);
        for (size_t r = 1; r < depths.size(); ++r) port->Drawto(x0 + c[r][(size_t)k], depths[r]);
        port->FlushPort();
    }
}

// Works on the port's current polygon, so it must be called after ClosePolygon and before
// DeletePolygon. A member with its fill off leaves the polygon unpainted.
void FillMember(GraphicsPort* port, const Column* m, PatternMod* pattern)
{
    if (m->fillOn) port->FillPolygon(&m->fillColour, pattern);
}

// Legend boxes, names, frame and top scale: what both drawers put around their content.
void DrawHeader(GraphicsPort* port, const Proportions& p, Column* column, PatternMod** patterns, double x0, double gap,
                double headerHeight, double scaleBand, double legendBand, int linePen, int framePen, int titleRotation,
                bool areas)
{
    const int n = p.Count();
    // The top follows the first complete row, while the sides run down to p.lastDepth, the last
    // row of the order whether complete or not.
    const double W = p.width, dTop = p.depths.front(), top = dTop - gap;
    // With a header height of 200 and legendBand 30, band is 60 and box 27, so the boxes reach
    // from top - 87 to top - 60.
    const double band = legendBand * 0.01 * headerHeight, box = band * 0.45;
    const double boxTop = top - band - box, boxBottom = top - band;
    // Divides the width evenly among the members, whatever their shares: three over a width of 120
    // get 0 to 40, 40 to 80 and 80 to 120.
    auto slot = [&](int k, double* left, double* right) {
        *left = x0 + k * W / n;
        *right = x0 + (k + 1) * W / n;
    };
    port->PenThickness(kProportionColumnsThinnestPen, kProportionColumnsThinnestPen);
    for (int k = 0; k < n; ++k) {
        const Column* m = p.members[(size_t)k];
        // Only the inside of the box is left out; its outline and name still follow in the loop
        // below.
        if (!m->fillOn) continue;
        double l, r;
        slot(k, &l, &r);
        PatternMod* pattern = patterns ? patterns[k] : nullptr;
        // The pattern form is handed its colour directly, while the plain form paints with the
        // foreground colour, which has to be set first.
        if (pattern)
            port->FillSquare(l, boxTop, r, boxBottom, &m->fillColour, pattern);
        else {
            port->RGBForeColor(&m->fillColour);
            port->FillSquare(l, boxTop, r, boxBottom);
        }
    }
    // For bars the sides are drawn here and the bottom edge has already been drawn by
    // PropGraphTarnoHist. For areas DrawStratColumnFrame draws them further down.
    if (!areas) {
        port->RGBForeColor(p.Frames(column));
        port->PenThickness(framePen, framePen);
        port->DrawLine(x0 + W, top, x0 + W, p.lastDepth);
        port->DrawLine(x0, top, x0, p.lastDepth);
    }
    // Names, in the column's title font, centred on their slots.
    BxFontDescription titleFont(column->titleFont, (BXFontStyle)column->titleStyle, column->titleSize, &column->titleColour);
    port->SetFont(&titleFont);
    for (int k = 0; k < n; ++k) {
        const Column* m = p.members[(size_t)k];
        double l, r;
        slot(k, &l, &r);
        port->RGBForeColor(p.Frames(column));
        port->PenThickness(kProportionColumnsThinnestPen, kProportionColumnsThinnestPen);
        // Outlines wait until every box is filled; otherwise the next member's fill could cover
        // the edge it shares with this one.
        port->DrawSquare(l, boxTop, r, boxBottom);
        port->RGBTextColor(p.theme[1] ? p.theme[1] : &m->titleColour);
        // Centred on the slot, half a box height above the box: with the box top at top - 87 and
        // box 27, the name is placed at top - 100.5.
        port->DrawPotentiallyCRSeparatedStringsAt90DegreesAtPosition((l + r) * 0.5, boxTop - box * 0.5, p.names[(size_t)k],
                                                                     titleRotation);
    }
    if (areas) {
        port->RGBForeColor(p.Frames(column));
        port->PenThickness(kProportionColumnsThinnestPen, kProportionColumnsThinnestPen);
        // Marks the first complete row, which lies the gap below the frame's top edge.
        port->DrawLine(x0, dTop, x0 + W, dTop);
        DrawStratColumnFrame(port, x0, W, top, p.lastDepth, headerHeight, p.Frames(column), kProportionColumnsThinnestPen, framePen, 1);
    } else {
        port->RGBForeColor(p.Frames(column));
        port->PenThickness(kProportionColumnsThinnestPen, kProportionColumnsThinnestPen);
        port->DrawLine(x0, top, x0 + W, top);
        port->PenThickness(framePen, framePen);
        // An open path up the left side, across and down the right. Its fourth side is the thin
        // line just drawn at top.
        port->PortMoveto(x0, top);
        port->Drawto(x0, top - headerHeight);
        port->Drawto(x0 + W, top - headerHeight);
        port->Drawto(x0 + W, top);
        port->FlushPort();
    }
    // Top scale in the scale font.
    BxFontDescription scaleFont(column->axisFont, (BXFontStyle)column->axisStyle, column->axisSize, &column->axisColour);
    port->SetFont(&scaleFont);
    const RGBColor* scaleColour = p.theme[2] ? p.theme[2] : &column->axisColour;
    port->RGBForeColor(scaleColour);
    port->RGBTextColor(scaleColour);
    port->PenThickness(kProportionColumnsThinnestPen, kProportionColumnsThinnestPen);
    // With scaleBand 15 and a header height of 200, b is 30: labels at about top - 10 and the base
    // line at top - 30.
    const double b = scaleBand * 0.01 * headerHeight, yLabel = b * (-0.333) + top, yLine = top - b;
    if (column->scaleType == 0)
        StratigraphicDrawTopPercentNoTo100Percent(x0, W, top, yLabel, yLine, port);
    else
        StratigraphicDrawTopFractionNoTo1(x0, W, top, yLabel, yLine, port);
    port->SetTextSize(12);
    port->PenThickness(1, 1);
    (void)linePen;
}

}  // namespace

// Paints the areas first, then the boundary lines over them so that no fill hides a line, and the
// header last. patterns may be null or hold null entries; otherwise it needs one entry per member,
// in member order.
void PropGraphTarno(double** arrays, int depthIndex, long count, const int32_t* order, double x0, double gap, double headerHeight,
                    StratigraphicDiagramColumnDescription* column, PatternMod** patterns, GraphicsPort* port, double scaleBand,
                    double legendBand, int linePen, int framePen, const RGBColor*, const RGBColor*, int titleRotation,
                    const int* themeFlags, const RGBColor* themeColours, int arrayCount)
{
    Proportions p;
    // Build runs only with a port, so without one the record's scale type is left unchanged.
    if (!port || !p.Build(arrays, arrayCount, depthIndex, count, order, column, themeFlags, themeColours)) return;
    const int n = p.Count();
    const double W = p.width;
    port->PenThickness(kProportionColumnsThinnestPen, kProportionColumnsThinnestPen);
    // 1. One area per member, between its left and right boundaries.
    for (int k = 0; k < n; ++k) {
        const Column* m = p.members[(size_t)k];
        port->RGBForeColor(&m->fillColour);
        // Each member's polygon is opened, traced, closed, filled and deleted before the next
        // begins. If one cannot be opened the drawing ends there, without lines or header.
        if (!port->InsertPolygonInStream()) return;
        TraceMemberArea(port, p.depths, p.c, k, n, x0, W);
        port->ClosePolygon();
        FillMember(port, m, patterns ? patterns[k] : nullptr);
        port->DeletePolygon();
    }
    // 2. Boundary lines.
    port->RGBForeColor(p.Lines(column));
    port->PenThickness(linePen, linePen);
    DrawBoundaryLines(port, p.depths, p.c, n, x0);
    DrawHeader(port, p, column, patterns, x0, gap, headerHeight, scaleBand, legendBand, linePen, framePen, titleRotation, true);
}

// Draws each complete row as a stack of rectangles centred on its depth. The rows go down in
// order, so where bars are thicker than the spacing the later row covers part of the earlier one.
void PropGraphTarnoHist(double** arrays, int depthIndex, long count, const int32_t* order, double x0, double gap,
                        double headerHeight, StratigraphicDiagramColumnDescription* column, PatternMod** patterns,
                        GraphicsPort* port, double scaleBand, double legendBand, int linePen, int framePen, const RGBColor*,
                        const RGBColor*, int titleRotation, const int* themeFlags, const RGBColor* themeColours,
                        int arrayCount)
{
    Proportions p;
    if (!port || !p.Build(arrays, arrayCount, depthIndex, count, order, column, themeFlags, themeColours)) return;
    const int n = p.Count();
    // 1. Half thickness: a percentage of the depth range, or depth units with one depth.
    double h = 0.5 * column->barWidth;
    double smallest = p.firstDepth, largest = p.firstDepth;
    // Covers all rows with a defined depth, also those Build dropped, so missing member values do
    // not change the bar thickness. The order and the depth array were checked by Build and are
    // used here without tests.
    for (long k = 0; k < count; ++k) {
        const double d = arrays[depthIndex][order ? order[k] : k];
        if (!ProportionColumnsDefined(d)) continue;
        smallest = std::min(smallest, d);
        largest = std::max(largest, d);
    }
    // With barWidth 4, h starts at 2; depths from 0 to 50 turn it into 50 * 2 / 100 = 1, so a bar
    // is 2 units thick, 4 percent of the range. If all depths are equal, h stays at 2 depth units.
    if (largest > smallest) h = (largest - smallest) * h / 100;
    // 2. The bottom edge.
    port->RGBForeColor(p.Frames(column));
    port->PenThickness(framePen, framePen);
    // Drawn before the bars, so a bar at the last depth lies over the edge and is not crossed by
    // it.
    port->DrawLine(x0, p.lastDepth, x0 + p.width, p.lastDepth);
    // 3. Each row's stacked bars, then their outlines.
    for (size_t r = 0; r < p.rows.size(); ++r) {
        const double d = p.depths[r];
        port->PenThickness(kProportionColumnsThinnestPen, kProportionColumnsThinnestPen);
        for (int k = 0; k < n; ++k) {
            const Column* m = p.members[(size_t)k];
            port->RGBForeColor(&m->fillColour);
            port->PenThickness(m->lineWidth, m->lineWidth);
            if (!port->InsertPolygonInStream()) return;
            // A member with share 0 gets equal edges here and so a rectangle of no width.
            const double l = x0 + p.Left(r, k), rr = x0 + p.c[r][(size_t)k];
            port->PortMoveto(l, d - h);
            port->Drawto(rr, d - h);
            port->Drawto(rr, d + h);
            port->Drawto(l, d + h);
            port->Drawto(l, d - h);
            port->ClosePolygon();
            FillMember(port, m, patterns ? patterns[k] : nullptr);
            port->DeletePolygon();
        }
        // The outlines come after all fills of the row, because a neighbour's fill would otherwise
        // cover part of a shared edge.
        port->RGBForeColor(p.Lines(column));
        port->PenThickness(linePen, linePen);
        for (int k = 0; k < n; ++k) port->DrawSquare(x0 + p.Left(r, k), d - h, x0 + p.c[r][(size_t)k], d + h);
    }
    // The false tells DrawHeader to draw the sides itself and to leave out the bottom edge and the
    // line at the first row.
    DrawHeader(port, p, column, patterns, x0, gap, headerHeight, scaleBand, legendBand, linePen, framePen, titleRotation, false);
}

// Does for plain arrays what PropGraphTarno does for a column record, with the same area and
// boundary helpers but no patterns, order or theme. lineColour, names and single names may be
// null.
void PropGraph(double** arrays, const int* indexes, int members, long count, double x0, double gap, double headerHeight,
               const RGBColor* colours, const RGBColor* lineColour, const char* const* names, GraphicsPort* port)
{
    if (!arrays || !indexes || !colours || !port || members < 1 || count < 2) return;
    // Runs to members inclusive because entry 0 is the depth array, giving members + 1 entries. No
    // array count is passed in, so the caller must keep the indexes within arrays.
    for (int k = 0; k <= members; ++k)
        if (indexes[k] < 0 || !arrays[indexes[k]]) return;
    // At this width an offset equals a percentage: a share of 0.25 ends 25 units further right.
    const double W = 100;
    const int n = members;
    // The rows, in array order; an undefined value would put the boundaries at infinity.
    std::vector<double> depths, shares((size_t)n);
    std::vector<std::vector<double>> c;
    for (long i = 0; i < count; ++i) {
        bool complete = ProportionColumnsDefined(arrays[indexes[0]][i]);
        for (int k = 0; k < n && complete; ++k) {
            // Member k sits at entry k + 1, after the depth array.
            shares[(size_t)k] = arrays[indexes[k + 1]][i];
            complete = ProportionColumnsDefined(shares[(size_t)k]);
        }
        if (!complete) continue;
        depths.push_back(arrays[indexes[0]][i]);
        c.emplace_back((size_t)n);
        StratProportionBoundaries(shares.data(), n, W, c.back().data());
    }
    // Also protects the calls to depths.front() and depths.back() below, which need a non-empty
    // list.
    if (depths.size() < 2) return;
    port->PenThickness(kProportionColumnsThinnestPen, kProportionColumnsThinnestPen);
    for (int k = 0; k < n; ++k) {
        if (!port->InsertPolygonInStream()) return;
        TraceMemberArea(port, depths, c, k, n, x0, W);
        port->ClosePolygon();
        port->FillPolygon(&colours[k], nullptr);
        port->DeletePolygon();
    }
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(lineColour ? lineColour : &black);
    DrawBoundaryLines(port, depths, c, n, x0);
    // Legend boxes 7 units tall ending 15 units above the top, the names 4 units above them.
    const double top = depths.front() - gap, boxBottom = top - 15, boxTop = boxBottom - 7;
    // The cast picks the overload that takes a number; a bare 0 could also convert to the font
    // pointer that the other drawers pass.
    port->SetFont((short)0);
    port->SetTextSize(6);
    for (int k = 0; k < n; ++k) {
        const double l = x0 + k * W / n, r = x0 + (k + 1) * W / n;
        port->RGBForeColor(&colours[k]);
        port->FillSquare(l, boxTop, r, boxBottom);
        port->RGBForeColor(&black);
        port->DrawSquare(l, boxTop, r, boxBottom);
        // A missing name leaves its box in place, so the remaining names stay above their own
        // boxes.
        if (names && names[k]) {
            port->PortMoveto((l + r) * 0.5, boxTop - 4);
            port->DrawCharStrAngle(names[k], 90);
        }
    }
    port->RGBForeColor(&black);
    // The surround ends at the last complete row, unlike DrawHeader, which goes down to the last
    // row of the order. The null title leaves the column untitled.
    DrawOlderStratColumnSurround(port, x0, W, top, depths.back(), headerHeight, nullptr, 1);
    port->PenThickness(1, 1);
}
