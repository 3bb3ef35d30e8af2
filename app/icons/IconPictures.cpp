// The icons' pictures: a handful of marks (axes, points, lines, bars, wedges, pages,
// magnifiers, arrows) composed per name. Coordinates are on a 16-unit grid; strokes widen
// more slowly than the icon grows, so large icons look drawn, not blown up.
#include "app/icons/IconPictures.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

// Channels run from 0 to 1, as cairo takes them. The struct is a plain aggregate, so a picture can
// pass a one-off tint in braces, as Pic3D does with {0.45, 0.65, 0.92} for the top of a bar.
struct PicColour {
    double r, g, b;
};
constexpr PicColour kPicInk{0.20, 0.22, 0.25};
constexpr PicColour kPicGrid{0.72, 0.74, 0.78};
constexpr PicColour kPicBlue{0.16, 0.43, 0.80};
constexpr PicColour kPicRed{0.86, 0.24, 0.19};
constexpr PicColour kPicGreen{0.22, 0.62, 0.28};
constexpr PicColour kPicOrange{0.96, 0.60, 0.12};
constexpr PicColour kPicPurple{0.55, 0.33, 0.76};
constexpr PicColour kPicTeal{0.10, 0.62, 0.64};
constexpr PicColour kPicPaper{1.0, 1.0, 1.0};
// The order matters: pictures pick colours by index through PicSeries, so 0 is blue, 1 red, 2
// green and so on. The length is repeated as the 6 in PicSeries; a colour added here stays out of
// reach until that number changes too.
constexpr PicColour kPicSeries[] = {kPicBlue, kPicRed, kPicGreen, kPicOrange, kPicPurple, kPicTeal};

// Wraps an index into the six colours, so callers can pass sums without checking them: 6 gives
// blue again and 7 red. The second modulo handles negative input, where C++ leaves a negative
// remainder: -1 becomes -1 + 6 = 5, teal.
PicColour PicSeries(int i) { return kPicSeries[((i % 6) + 6) % 6]; }

// The pen of one drawing: the context scaled to 16 units and the design side in pixels.
struct PicPen {
    // Borrowed from the caller of DrawIconPicture. The pen neither references nor destroys it, so
    // a pen must not outlive the drawing call it was made for.
    cairo_t* cr;
    // Steers stroke widths and the choice of detail. It is the size the icon is designed for, not
    // the size of the surface: NewIconPictureSurface may scale the context further without
    // changing it.
    int side;
    // Equals 16 / side, so 1 at 16 pixels and 0.5 at 32. Multiplying a width in pixels by it gives
    // the width in grid units.
    double px;  // one pixel in units

    // A hairline, a normal and a heavy stroke, in units.
    double Hair() const { return px * std::max(1.0, side / 32.0); }
    // The bracket is a width in pixels that grows with the icon, and px turns it into units. At
    // side 16 that is 1 pixel or 1 unit; at 32 it is 1.5 pixels, which is 0.75 unit. The line gets
    // thicker in pixels but thinner against the picture.
    double Thin() const { return (1.0 + (side - 16) / 32.0) * px; }
    // Same scheme with a higher start and a steeper slope: 1.6 pixels at side 16 and 2.4 pixels,
    // or 1.2 units, at 32.
    double Heavy() const { return (1.6 + (side - 16) / 20.0) * px; }
    // True at 16 pixels and false from 24 up. Pictures use it to drop fine grid lines and to
    // enlarge dots and arrowheads that would otherwise vanish.
    bool Small() const { return side < 24; }

    // Sets the context's source, which stays in force until another call replaces it. Pictures
    // call it directly when they need a translucent fill that keeps its path for an outline;
    // Stroke then sets its own opaque colour.
    void Colour(PicColour c, double alpha = 1.0) const { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
    // Paints and consumes the current path. Cairo applies the line width under the transform in
    // force at this moment, so a stroke made inside a squeezed coordinate system comes out uneven.
    // Pictures that draw ellipses therefore restore the context before they call this.
    void Stroke(PicColour c, double width) const
    {
        Colour(c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // Consumes the path as well. A shape that needs both a translucent fill and an outline has to
    // be built twice, as in PicPolar and PicSpider, or filled with cairo_fill_preserve.
    void Fill(PicColour c, double alpha = 1.0) const
    {
        Colour(c, alpha);
        cairo_fill(cr);
    }
    // The fill comes first because a stroke is centred on the path: filling afterwards would cover
    // the inner half of the outline. The preserving fill keeps the path alive for the stroke.
    void FillStroke(PicColour fill, PicColour edge, double width) const
    {
        Colour(fill);
        cairo_fill_preserve(cr);
        Stroke(edge, width);
    }
    // Adds a polyline from a flat list of x, y pairs and paints nothing. An empty list adds no
    // points and an odd last value is ignored, because the loop needs i + 1 to be in range. The
    // list starts with a move, so it forms its own subpath beside whatever was added before.
    void Path(const std::vector<double>& xy, bool close = false) const
    {
        for (size_t i = 0; i + 1 < xy.size(); i += 2)
            i == 0 ? cairo_move_to(cr, xy[0], xy[1]) : cairo_line_to(cr, xy[i], xy[i + 1]);
        if (close) cairo_close_path(cr);
    }
    // The round joins and caps stay set on the context afterwards. Later strokes in the same
    // picture inherit them, including plain Stroke calls on curves and frames, so moving a Line
    // call can change how the ends of other strokes look. DrawIconPicture confines the effect to
    // one picture.
    void Line(const std::vector<double>& xy, PicColour c, double width) const
    {
        Path(xy);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Stroke(c, width);
    }
    void Segment(double x0, double y0, double x1, double y1, PicColour c, double width) const
    {
        Line({x0, y0, x1, y1}, c, width);
    }
    void Rect(double x, double y, double w, double h) const { cairo_rectangle(cr, x, y, w, h); }
    // Starting a new subpath keeps cairo from drawing a line from the current point to the start
    // of the arc. Nothing is painted here, so several circles can be collected and stroked
    // together, as PicPolarGrid does.
    void Circle(double x, double y, double r) const
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    }
    // The radius is in units: 1.1 gives a dot a little over 2 pixels wide at side 16, while 0.9
    // gives one of 3.6 pixels at side 32.
    void Dot(double x, double y, PicColour c) const
    {
        Circle(x, y, Small() ? 1.1 : 0.9);
        Fill(c);
    }
    void Dots(const std::vector<double>& xy, PicColour c) const
    {
        for (size_t i = 0; i + 1 < xy.size(); i += 2) Dot(xy[i], xy[i + 1], c);
    }
    // Moves to the centre first, so cairo joins it to the start of the arc, and closing the path
    // draws the second edge. Angles are in radians and run clockwise because y points down: 0 is
    // three o'clock and -pi/2 twelve o'clock. The white outline is what separates neighbouring
    // slices.
    void Wedge(double x, double y, double r, double from, double to, PicColour c) const
    {
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, r, from, to);
        cairo_close_path(cr);
        Colour(c);
        cairo_fill_preserve(cr);
        Stroke(kPicPaper, Hair());
    }
    // Four quarter arcs, clockwise from the top right corner; cairo adds the straight sides by
    // joining each arc to the end of the one before. For PicCard the first arc is centred on (14,
    // 2) and runs from (14, 0.5) to (15.5, 2). The radius must not exceed half the shorter side,
    // or the sides would run backwards.
    void RoundRect(double x, double y, double w, double h, double r) const
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }
    // Draws the shaft to the very tip, then a filled triangle whose two back corners lie 0.5
    // radian to either side of the shaft. For a small icon and an arrow ending at (9.2, 6.5) and
    // pointing right, the corners are about (6.92, 7.75) and (6.92, 5.25). The shaft should be
    // longer than the head for it to show.
    void Arrow(double x0, double y0, double x1, double y1, PicColour c, double width) const
    {
        Segment(x0, y0, x1, y1, c, width);
        const double a = std::atan2(y1 - y0, x1 - x0), head = Small() ? 2.6 : 2.2;
        Path({x1, y1, x1 - head * std::cos(a - 0.5), y1 - head * std::sin(a - 0.5), x1 - head * std::cos(a + 0.5),
              y1 - head * std::sin(a + 0.5)},
             true);
        Fill(c);
    }
};

// ---- Frames ---------------------------------------------------------------------------

// The white card a chart is drawn on.
void PicCard(const PicPen& p)
{
    // The half-unit inset places the outline on a pixel centre at side 16: a stroke 1 unit wide
    // around 0.5 covers exactly the range 0 to 1 and stays sharp. It also keeps the stroke inside
    // the icon.
    p.RoundRect(0.5, 0.5, 15, 15, 1.5);
    p.FillStroke(kPicPaper, kPicGrid, p.Hair());
}

// Fixes the plot area that the charts below share: the vertical axis at x = 2.5 and the baseline
// at y = 13.5. Since y grows downwards, charts place the top of a bar of height h at 13.5 - h.
// Moving an axis here means changing those numbers too.
void PicAxes(const PicPen& p)
{
    p.Line({2.5, 1.5, 2.5, 13.5, 14.5, 13.5}, kPicInk, p.Thin());
}

// Draws a column chart as its bar form: mirrored on the diagonal, so columns rising from
// the bottom axis become bars running from the left axis, and a second Y axis on the
// right becomes a second X axis on top.
void PicAsBars(const PicPen& p, const std::function<void(const PicPen&)>& columns)
{
    // The matrix maps (x, y) to (16 - y, 16 - x). The baseline y = 13.5 lands on x = 2.5 and the
    // right axis x = 14.5 on y = 1.5, while the L of PicAxes and the card map onto themselves. The
    // leftmost column becomes the lowest bar. Saving and restoring limits the mirror to this one
    // call.
    cairo_save(p.cr);
    cairo_matrix_t mirror;
    cairo_matrix_init(&mirror, 0, -1, -1, 0, 16, 16);
    cairo_transform(p.cr, &mirror);
    columns(p);
    cairo_restore(p.cr);
}

// A page with a folded corner, for documents.
void PicPage(const PicPen& p, PicColour band)
{
    // The outline cuts the top right corner diagonally, and the open path after it draws the two
    // edges of the fold. The coloured band fills y from 11.5 to 14.5, so marks placed on the page
    // have to end by about y = 11.
    p.Path({2.5, 0.5, 10.5, 0.5, 13.5, 3.5, 13.5, 15.5, 2.5, 15.5}, true);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    p.Path({10.5, 0.5, 10.5, 3.5, 13.5, 3.5});
    p.Stroke(kPicInk, p.Hair());
    p.Rect(3.5, 11.5, 9, 3);
    p.Fill(band);
}

// The lens is filled with 85 percent white, so whatever was drawn earlier shows through faintly;
// the picture underneath must therefore be drawn first, as DataExploration does.
void PicMagnifier(const PicPen& p, double x, double y, double r)
{
    p.Circle(x, y, r);
    p.Colour(kPicPaper, 0.85);
    cairo_fill_preserve(p.cr);
    p.Stroke(kPicInk, p.Heavy());
    // 0.72 is slightly more than the sine of 45 degrees, so the handle starts just on the lens's
    // rim at the lower right. With x = 6.5 and r = 4.6 it runs from about 9.81 to 14.18 in both
    // directions.
    const double d = r * 0.72;
    p.Segment(x + d, y + d, x + d + r * 0.95, y + d + r * 0.95, kPicInk, p.Heavy() * 1.6);
}

// ---- Charts ---------------------------------------------------------------------------

const std::vector<double> kPicScatterA = {4.5, 10.5, 6, 8, 7.5, 9.5, 9, 6, 10.5, 7, 12, 4, 13, 5.5};
const std::vector<double> kPicScatterB = {4.5, 5, 6.5, 6.5, 8, 4.5, 9.5, 9, 11, 8, 12.5, 11};

// The number acts as two switches: even variants add the red series, and variants from 3 up add
// the trend line. So 1 shows blue points alone, and 4 shows both series with the line.
void PicScatter(const PicPen& p, int variant)
{
    PicCard(p);
    PicAxes(p);
    p.Dots(kPicScatterA, kPicBlue);
    if (variant % 2 == 0) p.Dots(kPicScatterB, kPicRed);
    if (variant >= 3) p.Line({4, 11.5, 13.5, 3.5}, kPicInk, p.Hair());
}

// Series charts: two series as markers (scatter series) or lines (line series), running
// along X (horizontal) or along Y (vertical), over categories, against a second X or Y
// axis (drawn in the second series' colour), or as pairs joined point to point.
struct PicSeriesForm {
    // The tables in PicTable fill this struct by position, so the order of the fields is part of
    // their meaning: {false, true, false, true} means points, vertical, no categories, second X
    // axis. New fields belong at the end, where existing rows pick up the default.
    bool lines = false, vertical = false, categories = false, secondX = false, secondY = false, paired = false;
};

// Computes two series of five points once, turning them if the form is vertical, and then draws
// them in one of three ways: joined pairs, lines or points. The frame, second axes and category
// ticks go down first so the data lies on top of them.
void PicSeriesChart(const PicPen& p, PicSeriesForm form)
{
    PicCard(p);
    PicAxes(p);
    // Swaps the coordinates and shifts them by 1.5 so the turned series still falls inside the
    // axes. The horizontal point (4, 10.5) becomes (12, 2.5) in a vertical chart.
    auto at = [&](double x, double y, double* ox, double* oy) {
        // Vertical series are the horizontal ones turned: value across, index down.
        *ox = form.vertical ? y + 1.5 : x;
        *oy = form.vertical ? x - 1.5 : y;
    };
    if (form.secondY) p.Line({14.5, 1.5, 14.5, 13.5}, PicSeries(1), p.Thin());
    if (form.secondX) p.Line({2.5, 1.5, 14.5, 1.5}, PicSeries(1), p.Thin());
    if (form.categories)
        for (int i = 0; i < 5; ++i) {
            // Category ticks stick out from the axis that carries the index. at() already gives
            // the right height for a vertical chart, but its x comes from the baseline value, so
            // both x ends are replaced to run from the left axis at 2.5 out to 1.1.
            double x0, y0, x1, y1;
            at(4 + i * 2.4, 13.5, &x0, &y0);
            at(4 + i * 2.4, 14.9, &x1, &y1);
            if (form.vertical) {
                x0 = 2.5;
                x1 = 1.1;
            }
            p.Segment(x0, y0, x1, y1, kPicInk, p.Thin());
        }
    std::vector<double> series[2];
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 5; ++i) {
            double x, y;
            // The blue series swings around a level that rises half a unit per step, the red one
            // around y = 6. For blue at i = 1 the value is 10.5 - 1.6 * sin(1.4) - 0.5, about
            // 8.42. The two levels are far enough apart that the series remain distinct.
            at(4 + i * 2.4, (s ? 6.0 : 10.5) - 1.6 * std::sin(i * 1.4 + s * 2) - (s ? 0.0 : i * 0.5), &x, &y);
            series[s].insert(series[s].end(), {x, y});
        }
    // This form takes precedence over `lines`, which the two paired line entries also set. The
    // joining segments are drawn before the markers so the markers cover their ends.
    if (form.paired) {
        for (int i = 0; i < 5; ++i)
            p.Segment(series[0][2 * i], series[0][2 * i + 1], series[1][2 * i], series[1][2 * i + 1], kPicInk, p.Thin());
        p.Dots(series[0], PicSeries(0));
        p.Dots(series[1], PicSeries(1));
        return;
    }
    for (int s = 0; s < 2; ++s) {
        if (form.lines)
            p.Line(series[s], PicSeries(s), p.Heavy() * 0.8);
        else
            p.Dots(series[s], PicSeries(s));
    }
}

// Variant 2 draws two bars per group, any other value one. `horizontal` lays the bars out from the
// left axis directly, unlike PicAsBars, which mirrors a finished column chart.
void PicBars(const PicPen& p, int variant, bool horizontal)
{
    PicCard(p);
    PicAxes(p);
    const double heights[] = {6, 9.5, 4.5, 8, 11};
    const int groups = variant == 2 ? 2 : 1;
    for (int i = 0; i < 5; ++i)
        for (int g = 0; g < groups; ++g) {
            // The second group reuses the same heights, two places further on and 1.5 lower, so no
            // second table is needed. Its first bar takes heights[2] - 1.5 = 4.5 - 1.5 = 3.
            const double h = heights[(i + g * 2) % 5] - g * 1.5;
            const double at = 3.5 + i * 2.2 + g * 1.0;
            const double w = groups == 2 ? 1.0 : 1.6;
            // A rectangle hangs down from its y, so the bar's width is subtracted along with its
            // offset. With two groups the first bar has at = 3.5 and w = 1, which puts it between
            // y = 11 and y = 12.
            if (horizontal)
                p.Rect(2.5, 13.5 - (at - 2.0) - w, h, w);
            else
                p.Rect(at, 13.5 - h, w, h);
            p.Fill(PicSeries(g));
        }
}

// X-Y columns: each column spans its own X interval.
void PicXYColumns(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    // Five edges bound four columns, so the edges array needs one entry more than the heights. The
    // widths follow from neighbouring edges: 1.5, 3.5, 1.5 and 4 units.
    const double edges[] = {3, 4.5, 8, 9.5, 13.5}, heights[] = {5, 9, 4, 7};
    for (int i = 0; i < 4; ++i) {
        p.Rect(edges[i], 13.5 - heights[i], edges[i + 1] - edges[i], heights[i]);
        p.Colour(kPicBlue);
        cairo_fill_preserve(p.cr);
        p.Stroke(kPicPaper, p.Hair());
    }
}

void PicStackedBars(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    // Each a and b pair is one column, and the orange part starts where the blue one ends. The
    // second column is blue from y = 8.5 down to 13.5 and orange from 6.5 to 8.5. The sum of a
    // pair must stay under about 12 to fit the plot area.
    const double a[] = {3, 5, 4, 6}, b[] = {4, 2, 5, 3};
    for (int i = 0; i < 4; ++i) {
        const double x = 4 + i * 2.7;
        p.Rect(x, 13.5 - a[i], 1.8, a[i]);
        p.Fill(kPicBlue);
        p.Rect(x, 13.5 - a[i] - b[i], 1.8, b[i]);
        p.Fill(kPicOrange);
    }
}

// `area` swaps the columns for a closed green shape that rests on the baseline; the line and its
// axis are the same in both cases. The variant changes no more than the height of the line's first
// point.
void PicBarAndLine(const PicPen& p, int variant, bool area)
{
    PicCard(p);
    PicAxes(p);
    const double h[] = {5, 8, 6, 9};
    if (area) {
        p.Path({3, 13.5, 3, 9, 6.5, 7, 10, 8.5, 14, 5, 14, 13.5}, true);
        p.Fill(kPicGreen, 0.75);
    } else {
        for (int i = 0; i < 4; ++i) {
            p.Rect(3.8 + i * 2.7, 13.5 - h[i], 1.8, h[i]);
            p.Fill(kPicBlue);
        }
    }
    p.Line({4.5, variant == 1 ? 6.0 : 9.0, 7.5, 4, 10, 5.5, 13, 2.5}, kPicRed, p.Thin());
    // The second axis has the line's colour to show that they belong together. It sits at x = 14.5
    // so that PicAsBars turns it into an axis along the top.
    p.Line({14.5, 1.5, 14.5, 13.5}, kPicRed, p.Thin());
}

void PicHighLow(const PicPen& p, int variant)
{
    PicCard(p);
    PicAxes(p);
    // These are y coordinates, so the high end has the smaller number and lo[i] - hi[i] is the
    // positive length of the stem.
    const double hi[] = {4, 3, 6, 2.5, 5}, lo[] = {10, 8, 11, 7, 9.5};
    for (int i = 0; i < 5; ++i) {
        const double x = 4.5 + i * 2.2;
        if (variant >= 3) {
            p.Segment(x, hi[i], x, lo[i], kPicInk, p.Hair());
            // The body leaves 1.2 units of stem free at both ends, which needs a range of more
            // than 2.4. The first one has hi = 4 and lo = 10, so its body spans 5.2 to 8.8.
            p.Rect(x - 0.7, hi[i] + 1.2, 1.4, lo[i] - hi[i] - 2.4);
            p.Fill(i % 2 ? kPicRed : kPicGreen);
        } else {
            p.Segment(x, hi[i], x, lo[i], kPicBlue, p.Thin());
            // The tick near the high end points left and the one near the low end points right, so
            // the two remain distinguishable even at small sizes.
            p.Segment(x - 0.9, hi[i] + 1.5, x, hi[i] + 1.5, kPicBlue, p.Hair());
            p.Segment(x, lo[i] - 1.5, x + 0.9, lo[i] - 1.5, kPicBlue, p.Hair());
            if (variant == 2) p.Dot(x, (hi[i] + lo[i]) / 2, kPicRed);
        }
    }
}

// The shares add up to 1, so the last slice ends where the first began. Starting at -pi/2 puts the
// first edge at twelve o'clock; the first slice then covers 0.38 of the circle, about 137 degrees.
// Variants other than 0 use a smaller pie, which leaves PieAxis room for its two axes.
void PicPie(const PicPen& p, int variant)
{
    const double shares[] = {0.38, 0.22, 0.25, 0.15};
    double from = -M_PI / 2;
    const double r = variant == 0 ? 6.8 : 4.2;
    const double x = variant == 0 ? 8 : 8, y = variant == 0 ? 8 : 8;
    for (int i = 0; i < 4; ++i) {
        const double to = from + shares[i] * 2 * M_PI;
        p.Wedge(x, y, r, from, to, PicSeries(i));
        from = to;
    }
}

// Small pies placed on a scatter, a triangle or a square.
void PicPieOnFrame(const PicPen& p, int frame)
{
    // Frame 1 is a triangle, frame 2 a square, and any other value gives the usual axes. The three
    // pies stand at the same places in each case.
    PicCard(p);
    if (frame == 1) {
        p.Path({8, 2, 14.5, 14, 1.5, 14}, true);
        p.Stroke(kPicInk, p.Thin());
    } else if (frame == 2) {
        p.Rect(2.5, 2.5, 11, 11);
        p.Stroke(kPicInk, p.Thin());
    } else {
        PicAxes(p);
    }
    const double at[] = {5.5, 10, 10.5, 6, 7.5, 10.5};
    for (int k = 0; k < 3; ++k) {
        double from = 0;
        for (int i = 0; i < 3; ++i) {
            // The shares shift a little from pie to pie so the three differ. In the first pie the
            // slices end near 143 and 251 degrees. The last slice is drawn to a full turn whatever
            // the sum comes to, so no gap remains.
            const double to = from + (0.5 - 0.12 * i + 0.05 * k) * 2 * M_PI / 1.26;
            p.Wedge(at[2 * k], at[2 * k + 1], 2.2, from, i == 2 ? 2 * M_PI : to, PicSeries(i));
            from = to;
        }
    }
}

void PicPieWithBars(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    p.Rect(4, 9, 2, 4.5);
    p.Fill(kPicBlue);
    p.Rect(11, 7, 2, 6.5);
    p.Fill(kPicGreen);
    double from = 0;
    for (int i = 0; i < 3; ++i) {
        // Two slices of 2.1 radians, about 120 degrees, and a third that takes what is left, about
        // 2.08. Closing at exactly 2 * pi avoids an overlap with the first slice.
        const double to = from + (i == 2 ? 2 * M_PI - from : 2.1);
        p.Wedge(8.5, 5, 2.8, from, to, PicSeries(i + 1));
        from = to;
    }
}

// The thickness comes from stacking the same flattened disc five times, from the lowest to the
// top. There is no separate side surface, so the number and spacing of the layers decide how solid
// the rim looks.
void Pic3DPie(const PicPen& p)
{
    cairo_save(p.cr);
    cairo_translate(p.cr, 8, 7);
    cairo_scale(p.cr, 1, 0.55);
    // The rim first, then the top.
    for (int layer = 4; layer >= 0; --layer) {
        cairo_save(p.cr);
        // The offset is applied inside a system squeezed to 0.55, hence the division by that
        // factor. On the icon each layer sits 0.6 unit below the next, so the lowest is 2.4 units
        // down.
        cairo_translate(p.cr, 0, layer * 1.2 / 0.55 * 0.5);
        double from = -M_PI / 2;
        const double shares[] = {0.4, 0.25, 0.35};
        for (int i = 0; i < 3; ++i) {
            const double to = from + shares[i] * 2 * M_PI;
            cairo_move_to(p.cr, 0, 0);
            cairo_arc(p.cr, 0, 0, 7, from, to);
            cairo_close_path(p.cr);
            PicColour c = PicSeries(i);
            // Layers below the top keep their slice's hue at 70 percent brightness, which makes
            // them read as the shaded rim. Layer 0 is drawn last, in the full colour.
            if (layer) c = {c.r * 0.7, c.g * 0.7, c.b * 0.7};
            p.Fill(c);
            from = to;
        }
        cairo_restore(p.cr);
    }
    cairo_restore(p.cr);
}

void PicTernary(const PicPen& p, bool contour)
{
    p.Path({8, 1.5, 15, 14, 1, 14}, true);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    if (!p.Small()) {
        for (int k = 1; k < 3; ++k) {
            // A guide at fraction t of the height has its ends on the triangle's sides, because
            // half the width also grows with t. For t = 1/3 it runs from x = 5.67 to 10.33 at y =
            // 5.67.
            const double t = k / 3.0;
            p.Line({8 - 7 * t, 1.5 + 12.5 * t, 8 + 7 * t, 1.5 + 12.5 * t}, kPicGrid, p.Hair());
        }
    }
    if (contour) {
        // Clipping can only shrink the drawing area, so the save and restore around it are what
        // bring the full icon back. The ellipses are larger than the triangle in places and rely
        // on the clip to cut them off.
        cairo_save(p.cr);
        p.Path({8, 1.5, 15, 14, 1, 14}, true);
        cairo_clip(p.cr);
        const PicColour ring[] = {kPicBlue, kPicGreen, kPicOrange, kPicRed};
        // From the largest ring to the smallest, with radii 6.5, 4.9, 3.3 and 1.7; in the opposite
        // order the first ring would cover the others.
        for (int i = 0; i < 4; ++i) {
            cairo_save(p.cr);
            cairo_translate(p.cr, 8, 10);
            cairo_scale(p.cr, 1.0, 0.7);
            p.Circle(0, 0, 6.5 - i * 1.6);
            cairo_restore(p.cr);
            p.Fill(ring[i], 0.85);
        }
        cairo_restore(p.cr);
    } else {
        p.Dots({8, 6, 6, 10, 9.5, 9, 11, 12, 5, 12.5, 7.5, 11.5}, kPicBlue);
    }
}

// Shared ground for the polar pictures and the roses: a disc of radius 7 around (8, 8). Small
// icons get one inner ring instead of two, since two would run together.
void PicPolarGrid(const PicPen& p)
{
    p.Circle(8, 8, 7);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    if (!p.Small()) {
        p.Circle(8, 8, 4.7);
        p.Circle(8, 8, 2.4);
        p.Stroke(kPicGrid, p.Hair());
    } else {
        p.Circle(8, 8, 3.5);
        p.Stroke(kPicGrid, p.Hair());
    }
    p.Segment(1, 8, 15, 8, kPicGrid, p.Hair());
    p.Segment(8, 1, 8, 15, kPicGrid, p.Hair());
}

void PicPolar(const PicPen& p, int variant)
{
    PicPolarGrid(p);
    // Eight points at 45 degree steps with radii between 3 and 6, so the shape stays inside the
    // outer circle. The path is built a second time because the translucent fill consumes it.
    if (variant == 1) {  // area
        std::vector<double> xy;
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4, r = 3 + 3 * std::fabs(std::sin(i * 1.1 + 0.5));
            xy.insert(xy.end(), {8 + r * std::cos(a), 8 + r * std::sin(a)});
        }
        p.Path(xy, true);
        p.Fill(kPicBlue, 0.55);
        p.Path(xy, true);
        p.Stroke(kPicBlue, p.Thin());
    } else if (variant == 2) {  // scatter
        p.Dots({10.5, 5, 4.5, 6, 11, 11, 6, 11.5, 8.5, 3.5}, kPicRed);
    } else {  // a curve
        std::vector<double> xy;
        // The radius 5.5 * |cos a| is largest to the right and left and shrinks to zero straight
        // up and down, which gives two lobes meeting in the centre. With 15 degree steps, i = 24
        // returns to the starting point (13.5, 8), so the curve closes without an extra segment.
        for (int i = 0; i <= 24; ++i) {
            const double a = i * M_PI / 12, r = 5.5 * std::fabs(std::cos(a));
            xy.insert(xy.end(), {8 + r * std::cos(a), 8 + r * std::sin(a)});
        }
        p.Line(xy, kPicRed, p.Thin());
    }
}

// Petals point in eight directions starting at the top. Variant 1 alternates the colours and lays
// a shorter teal petal over each one, 2 adds scattered points, and 3 keeps every second petal and
// adds the points.
void PicRose(const PicPen& p, int variant)
{
    PicPolarGrid(p);
    const double lengths[] = {6.5, 3, 4.5, 2.5, 5.5, 2, 4, 3.5};
    for (int i = 0; i < 8; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 4;
        if (variant == 3 && i % 2) continue;
        // A petal reaches 0.32 radian to either side, about 37 degrees in total. Directions are 45
        // degrees apart, so roughly 8 degrees remain free between neighbours.
        p.Wedge(8, 8, lengths[i], a - 0.32, a + 0.32, i % 2 && variant == 1 ? kPicOrange : kPicBlue);
        if (variant == 1) p.Wedge(8, 8, lengths[i] * 0.55, a - 0.32, a + 0.32, kPicTeal);
    }
    if (variant == 2 || variant == 3) p.Dots({11, 4, 4, 11, 12, 11.5, 5, 5}, kPicRed);
}

void PicStereonet(const PicPen& p, bool contour)
{
    p.Circle(8, 8, 7);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    // The clip keeps the content inside the net. The first contour ring needs it: its centre is
    // 2.8 units from the middle and its radius is 5, which reaches past the circle's 7.
    cairo_save(p.cr);
    p.Circle(8, 8, 7);
    cairo_clip(p.cr);
    if (contour) {
        const PicColour ring[] = {kPicBlue, kPicGreen, kPicOrange, kPicRed};
        for (int i = 0; i < 4; ++i) {
            p.Circle(10 - i * 0.3, 6 + i * 0.2, 5 - i * 1.2);
            p.Fill(ring[i], 0.8);
        }
    } else {
        // Great circles: arcs through the poles.
        for (double bend : {3.5, -3.5}) {
            cairo_move_to(p.cr, 8, 1);
            cairo_curve_to(p.cr, 8 + bend, 5, 8 + bend, 11, 8, 15);
            p.Stroke(kPicGrid, p.Hair());
        }
        p.Segment(1, 8, 15, 8, kPicGrid, p.Hair());
        p.Dots({10, 5, 11.5, 6.5, 5, 10.5, 6.5, 11.5, 10.5, 11}, kPicRed);
    }
    cairo_restore(p.cr);
    // Drawn after the restore because the north tick starts at y = 0.2, above the circle's edge at
    // y = 1, where the clip would have removed it.
    p.Segment(8, 0.2, 8, 1.8, kPicInk, p.Thin());
}

void PicLineament(const PicPen& p)
{
    PicCard(p);
    const double a[] = {0.3, 0.5, 0.4, 1.2, 1.4, 0.45};
    const double at[] = {4, 4, 11, 5, 6, 10, 12, 11, 8, 7, 4, 12};
    for (int i = 0; i < 6; ++i) {
        // The list in `at` holds midpoints, and this is half the line's extent, so lines are 5.6
        // units long. The sign of dy is flipped because y grows downwards; positive angles then
        // rise to the right. The first line, 0.3 radian at (4, 4), runs from about (1.33, 4.83) to
        // (6.67, 3.17).
        const double dx = 2.8 * std::cos(a[i]), dy = -2.8 * std::sin(a[i]);
        p.Segment(at[2 * i] - dx, at[2 * i + 1] - dy, at[2 * i] + dx, at[2 * i + 1] + dy, PicSeries(i % 2), p.Thin());
    }
}

// Nested closed curves with a colour ramp; `points` marks the data points they come from.
void PicContour(const PicPen& p, bool points, bool filled)
{
    PicCard(p);
    const PicColour ramp[] = {kPicBlue, kPicTeal, kPicGreen, kPicOrange, kPicRed};
    for (int i = 0; i < 5; ++i) {
        // The tilt and squeeze apply while the circle is added to the path, and cairo keeps the
        // resulting points when the context is restored. Stroking after the restore therefore
        // gives an ellipse with an even line width. The same pattern is used for the other
        // ellipses in these pictures.
        cairo_save(p.cr);
        cairo_translate(p.cr, 8.5 + i * 0.35, 8 - i * 0.25);
        cairo_rotate(p.cr, 0.5);
        cairo_scale(p.cr, 1.0, 0.68);
        p.Circle(0, 0, 7.2 - i * 1.35);
        cairo_restore(p.cr);
        if (filled)
            p.Fill(ramp[i], 0.9);
        else
            p.Stroke(ramp[i], p.Thin());
    }
    if (points) {
        // Steps of 3.5 from 3 give 3, 6.5, 10 and 13.5, a grid of sixteen points. These values are
        // exact in binary floating point, so comparing against 13.5 does not lose the last row.
        for (double x = 3; x <= 13.5; x += 3.5)
            for (double y = 3; y <= 13.5; y += 3.5) {
                p.Circle(x, y, 0.55);
                p.Fill(kPicInk);
            }
    }
}

void PicBubbles(const PicPen& p, bool matrix)
{
    PicCard(p);
    if (!matrix) PicAxes(p);
    if (matrix) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // The radius takes one of four sizes from 0.7 to 2.05 in a fixed pattern: i = 1, j
                // = 2 gives 13 % 4 = 1 and so 1.15. Centres are 4.2 apart, so even two of the
                // largest bubbles would not touch.
                p.Circle(3.8 + i * 4.2, 3.8 + j * 4.2, 0.7 + ((i * 3 + j * 5) % 4) * 0.45);
                p.Fill(PicSeries(i + j), 0.8);
            }
        return;
    }
    // Triples of x, y and radius, not pairs. The translucent fill lets overlapping bubbles show
    // through, and the opaque outline keeps their edges clear.
    const double b[] = {5.5, 10, 2, 8.5, 6.5, 3, 11.5, 5, 2.4, 11, 10.5, 1.4};
    for (int i = 0; i < 4; ++i) {
        p.Circle(b[3 * i], b[3 * i + 1], b[3 * i + 2]);
        p.Colour(PicSeries(i), 0.6);
        cairo_fill_preserve(p.cr);
        p.Stroke(PicSeries(i), p.Hair());
    }
}

void PicMatrixScatter(const PicPen& p)
{
    PicCard(p);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double x = 1.8 + i * 6.5, y = 1.8 + j * 6.5;
            p.Rect(x, y, 5.8, 5.8);
            p.Stroke(kPicGrid, p.Hair());
            // Cells on the diagonal show a rising line in place of points, then skip the scatter
            // part. The other two cells get three points with different slopes, chosen by the
            // column, so they don't look alike.
            if (i == j) {
                p.Segment(x + 1, y + 4.8, x + 4.8, y + 1, kPicInk, p.Hair());
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                p.Circle(x + 1.3 + k * 1.6, y + 4.3 - k * (i ? 1.4 : 0.6) - (k == 1) * 0.9, p.Small() ? 0.8 : 0.6);
                p.Fill(kPicBlue);
            }
        }
}

void PicVectors(const PicPen& p, bool matrix)
{
    PicCard(p);
    if (!matrix) PicAxes(p);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < (matrix ? 3 : 2); ++j) {
            const double x = 4 + i * 4, y = (matrix ? 4 : 6) + j * 4;
            // The direction turns with both column and row, from 0.3 radian in the first cell. In
            // the call below, y is subtracted for the tip because the axis points down, so
            // positive angles point upwards.
            const double a = 0.3 + i * 0.5 - j * 0.4;
            p.Arrow(x - 1.3 * std::cos(a), y + 1.3 * std::sin(a), x + 1.5 * std::cos(a), y - 1.5 * std::sin(a),
                    PicSeries(j), p.Thin());
        }
}

// Three edges from a common origin at (3, 12): up, right, and back into the depth. It draws over
// whatever is there without a card of its own, so the "_3" axis icons can add it on top of another
// picture.
void Pic3DAxes(const PicPen& p)
{
    p.Line({3, 12, 3, 2}, kPicInk, p.Thin());
    p.Line({3, 12, 14, 12}, kPicInk, p.Thin());
    p.Line({3, 12, 8, 8.5}, kPicInk, p.Thin());
}

// `kind` chooses the content on one common card and set of axes; 0 to 3 are named in the branches
// and any other value gives the contour rings.
void Pic3D(const PicPen& p, int kind)
{
    PicCard(p);
    Pic3DAxes(p);
    if (kind == 0) {  // scatter
        p.Dots({6, 6, 9, 4.5, 11, 8, 7.5, 9.5, 12.5, 5}, kPicBlue);
        p.Segment(9, 4.5, 9, 10.5, kPicGrid, p.Hair());
    } else if (kind == 1) {  // lines
        p.Line({5, 9, 7.5, 5, 10, 7, 13, 3.5}, kPicRed, p.Thin());
        p.Line({6.5, 10, 9, 7, 11.5, 9, 14, 6}, kPicBlue, p.Thin());
    } else if (kind == 2) {  // surface
        // Four wave profiles stand for the surface, each shifted 0.9 to the right and 1.3 up from
        // the one before, with the wave moved along by 0.6 radian.
        for (int j = 0; j < 4; ++j) {
            std::vector<double> xy;
            for (int i = 0; i < 5; ++i)
                xy.insert(xy.end(), {4.5 + i * 2.2 + j * 0.9, 9.5 - j * 1.3 - 2.2 * std::sin(i * 0.8 + j * 0.6)});
            p.Line(xy, PicSeries(j), p.Thin());
        }
    } else if (kind == 3) {  // bars
        const double h[] = {4, 7, 5};
        for (int i = 0; i < 3; ++i) {
            // Each bar is three faces: the front, a lighter top and a darker side. Both extra
            // faces use the same depth step of 1 to the right and 0.8 up, so the side ends at 11.5
            // - 0.8 = 10.7. Change that step in both polygons or the edges no longer meet.
            const double x = 5 + i * 3, top = 11.5 - h[i];
            p.Rect(x, top, 2, h[i]);
            p.Fill(kPicBlue);
            p.Path({x, top, x + 1, top - 0.8, x + 3, top - 0.8, x + 2, top}, true);
            p.Fill({0.45, 0.65, 0.92});
            p.Path({x + 2, top, x + 3, top - 0.8, x + 3, 10.7, x + 2, 11.5}, true);
            p.Fill({0.10, 0.30, 0.60});
        }
    } else {  // contour points in space
        // Rings flattened to 40 percent and raised 1.5 units each, so they read as circles seen
        // from the side at different heights.
        for (int i = 0; i < 3; ++i) {
            cairo_save(p.cr);
            cairo_translate(p.cr, 9, 8 - i * 1.5);
            cairo_scale(p.cr, 1, 0.4);
            p.Circle(0, 0, 4.5 - i * 1.3);
            cairo_restore(p.cr);
            p.Stroke(PicSeries(i), p.Thin());
        }
    }
}

void PicHistogram(const PicPen& p, bool horizontal, bool categories)
{
    PicCard(p);
    PicAxes(p);
    const double h[] = {2.5, 5.5, 9.5, 7, 3.5};
    for (int i = 0; i < 5; ++i) {
        // Plain bins are 2.2 wide at a step of 2.2, so they touch as a histogram's should.
        // Category bars are 1.4 wide at the same step, which leaves gaps of 0.8.
        const double w = categories ? 1.4 : 2.2, at = categories ? 3.8 + i * 2.2 : 2.5 + i * 2.2;
        if (horizontal)
            p.Rect(2.5, 13.5 - (at - 2.5) - 2.2 - (categories ? 0.4 : 0), h[i], w);
        else
            p.Rect(at, 13.5 - h[i], w, h[i]);
        p.Colour(categories ? PicSeries(i) : kPicBlue);
        cairo_fill_preserve(p.cr);
        p.Stroke(kPicPaper, p.Hair());
    }
    // The fitted bell curve is drawn by hand coordinates that follow the upright bins, so it is
    // left out when the bars lie sideways or stand for categories.
    if (!categories && !horizontal) {
        cairo_move_to(p.cr, 2.5, 12.5);
        cairo_curve_to(p.cr, 6.5, 12, 6.5, 2, 8.2, 2.5);
        cairo_curve_to(p.cr, 10, 3, 10, 12, 14, 12.5);
        p.Stroke(kPicRed, p.Thin());
    }
}

void PicBox(const PicPen& p, bool group)
{
    PicCard(p);
    PicAxes(p);
    const int boxes = group ? 3 : 1;
    for (int b = 0; b < boxes; ++b) {
        const double x = group ? 4.2 + b * 3.6 : 8.5, w = group ? 2.4 : 4.5;
        // All five are y coordinates, so the low end has the largest number and the order lo > q1
        // > med > q3 > hi must hold; otherwise the box height q1 - q3 turns negative. The factors
        // of b make three different boxes: the third has 10.4, 7.5, 6.5, 4.9 and 3.3.
        const double lo = 12 - b * 0.8, q1 = 9.5 - b, med = 7.5 - b * 0.5, q3 = 5.5 - b * 0.3, hi = 2.5 + b * 0.4;
        p.Segment(x, lo, x, q1, kPicInk, p.Hair());
        p.Segment(x, q3, x, hi, kPicInk, p.Hair());
        p.Rect(x - w / 2, q3, w, q1 - q3);
        p.FillStroke(group ? PicSeries(b) : kPicBlue, kPicInk, p.Hair());
        // Comes after the box because its fill would cover the median. White stands out against
        // each of the fill colours used.
        p.Segment(x - w / 2, med, x + w / 2, med, kPicPaper, p.Thin());
    }
}

// Each join is an upside-down U that starts from the middle of the bar below it: the green one
// rises at x = 9.75, halfway between 8.5 and 11, and the black one at 4.25, halfway between 3 and
// 5.5. Moving a leaf means recomputing the joins above it.
void PicDendrogram(const PicPen& p)
{
    PicCard(p);
    const double leaf = 13.5;
    p.Line({3, leaf, 3, 9, 5.5, 9, 5.5, leaf}, kPicBlue, p.Thin());
    p.Line({8.5, leaf, 8.5, 10.5, 11, 10.5, 11, leaf}, kPicRed, p.Thin());
    p.Line({11, 10.5, 11, 10.5}, kPicRed, p.Thin());
    p.Line({9.75, 10.5, 9.75, 6.5, 13.5, 6.5, 13.5, leaf}, kPicGreen, p.Thin());
    p.Line({4.25, 9, 4.25, 3, 11.6, 3, 11.6, 6.5}, kPicInk, p.Thin());
}

void PicControlChart(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    // Cairo copies the pattern, so the temporary vector may die at the end of this statement. The
    // pattern stays on the context, and without the reset after the two limit lines the centre
    // line and the data would be dashed as well.
    cairo_set_dash(p.cr, std::vector<double>{1.2, 0.9}.data(), 2, 0);
    p.Segment(3, 4, 15, 4, kPicRed, p.Hair());
    p.Segment(3, 11, 15, 11, kPicRed, p.Hair());
    cairo_set_dash(p.cr, nullptr, 0, 0);
    p.Segment(3, 7.5, 15, 7.5, kPicGreen, p.Hair());
    const std::vector<double> xy = {3.5, 8, 5, 6, 6.5, 9, 8, 7, 9.5, 9.5, 11, 5, 12.5, 3, 14, 8};
    p.Line(xy, kPicBlue, p.Thin());
    p.Dots(xy, kPicBlue);
    // Repaints one point of the series in red. It is the one at y = 3, which lies above the upper
    // limit at y = 4; if the data changes, this point has to follow.
    p.Dot(12.5, 3, kPicRed);
}

void PicSurvival(const PicPen& p, bool marks)
{
    PicCard(p);
    PicAxes(p);
    p.Line({3, 3, 5.5, 3, 5.5, 5, 8, 5, 8, 7.5, 10, 7.5, 10, 10, 14, 10}, kPicBlue, p.Thin());
    if (marks) {
        for (double x : {6.8, 9.0, 12.5}) {
            // Finds the height of the blue step at the mark's x, repeating the breaks of the curve
            // above: 6.8 lies on the step at y = 5, 9 on the one at 7.5 and 12.5 on the one at 10.
            const double y = x < 8 ? 5 : x < 10 ? 7.5 : 10;
            p.Segment(x, y - 1, x, y + 1, kPicBlue, p.Hair());
        }
        p.Line({3, 4.5, 7, 4.5, 7, 8, 11, 8, 11, 12, 14, 12}, kPicRed, p.Thin());
    }
}

void PicROC(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    // The grey diagonal is the reference. The red curve shares both of its ends and bulges towards
    // the upper left.
    p.Segment(2.5, 13.5, 14, 2, kPicGrid, p.Hair());
    cairo_move_to(p.cr, 2.5, 13.5);
    cairo_curve_to(p.cr, 3, 5, 6, 2.5, 14, 2);
    p.Stroke(kPicRed, p.Thin());
}

void PicLogistic(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    std::vector<double> xy;
    for (int i = 0; i <= 16; ++i) {
        const double x = 3 + i * 0.7;
        // A logistic curve between y = 12.5 and y = 3. At i = 8, x is 8.6, the exponent is 0 and y
        // is halfway at 12.5 - 4.75 = 7.75. The points below sit on the two limits, with the
        // switch between them close to that midpoint.
        xy.insert(xy.end(), {x, 12.5 - 9.5 / (1 + std::exp(-(x - 8.6) * 1.1))});
    }
    p.Line(xy, kPicRed, p.Thin());
    p.Dots({4, 12.5, 5.5, 12.5, 7.5, 12.5, 9.5, 3, 11.5, 3, 13.5, 3}, kPicBlue);
}

void PicProbability(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    p.Segment(3.5, 12.5, 14, 2.5, kPicRed, p.Thin());
    p.Dots({4.5, 12.2, 6, 10, 7.5, 9.2, 9, 7, 10.5, 6.2, 12, 4, 13.3, 3.4}, kPicBlue);
}

void PicBlandAltman(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    p.Segment(3, 8, 15, 8, kPicGreen, p.Thin());
    // Dashes apply to the two limits alone: the centre line is drawn before they are set, and they
    // are cleared before the points.
    cairo_set_dash(p.cr, std::vector<double>{1.2, 0.9}.data(), 2, 0);
    p.Segment(3, 4, 15, 4, kPicRed, p.Hair());
    p.Segment(3, 12, 15, 12, kPicRed, p.Hair());
    cairo_set_dash(p.cr, nullptr, 0, 0);
    p.Dots({4.5, 7, 6, 9.5, 7.5, 6, 9, 8.8, 10.5, 5.5, 12, 10, 13.5, 7.2}, kPicBlue);
}

void PicMosaic(const PicPen& p)
{
    PicCard(p);
    const double cols[] = {1.5, 7, 10.5, 14.5};
    const double splits[] = {6, 9.5, 4.5};
    for (int i = 0; i < 3; ++i) {
        // Columns get 0.3 of space on both sides, and the upper tile stops 0.3 above the split.
        // The first column spans x from 1.8 to 6.7, its upper tile y from 1.5 to 5.7 and its lower
        // one from 6 to 14.5.
        p.Rect(cols[i] + 0.3, 1.5, cols[i + 1] - cols[i] - 0.6, splits[i] - 1.8);
        p.Fill(PicSeries(i));
        p.Rect(cols[i] + 0.3, splits[i], cols[i + 1] - cols[i] - 0.6, 14.5 - splits[i]);
        p.Fill(PicSeries(i), 0.45);
    }
}

void PicSpider(const PicPen& p)
{
    PicCard(p);
    std::vector<double> web, data;
    const double r[] = {6, 4, 5.5, 3, 4.8};
    for (int i = 0; i < 5; ++i) {
        // Five spokes 72 degrees apart, the first pointing straight up. Web and data share the
        // centre (8, 8.5) and the angles, and the data radii stay below the web's 6.5, so the
        // shape lies within it.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        web.insert(web.end(), {8 + 6.5 * std::cos(a), 8.5 + 6.5 * std::sin(a)});
        data.insert(data.end(), {8 + r[i] * std::cos(a), 8.5 + r[i] * std::sin(a)});
        p.Segment(8, 8.5, 8 + 6.5 * std::cos(a), 8.5 + 6.5 * std::sin(a), kPicGrid, p.Hair());
    }
    p.Path(web, true);
    p.Stroke(kPicGrid, p.Hair());
    p.Path(data, true);
    p.Fill(kPicBlue, 0.4);
    p.Path(data, true);
    p.Stroke(kPicBlue, p.Thin());
}

// Element patterns against a log scale: zig-zag lines over vertical guides.
void PicGeospider(const PicPen& p)
{
    PicCard(p);
    // The guides stand at x = 3, 5, 7, 9, 11 and 13, which are also the x values of the points in
    // both lines; shifting one without the other would take the bends off the guides.
    for (int i = 0; i < 6; ++i) p.Segment(3 + i * 2, 2, 3 + i * 2, 14, kPicGrid, p.Hair());
    p.Line({3, 3.5, 5, 5, 7, 4.5, 9, 8, 11, 7, 13, 11}, kPicBlue, p.Thin());
    p.Line({3, 6, 5, 8.5, 7, 7, 9, 11, 11, 9.5, 13, 13}, kPicRed, p.Thin());
}

void PicSequenceAlignment(const PicPen& p)
{
    PicCard(p);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 6; ++i) {
            // Leaves out three cells as gaps: the first in row 0, the last in row 1 and the fifth
            // in row 3. The colour rule below gives even columns one colour from top to bottom,
            // like matching residues, while odd columns change with the row.
            if ((row * 7 + i * 3) % 11 == 0) continue;
            p.Rect(2 + i * 2.1, 2.5 + row * 3, 1.8, 2.3);
            p.Fill(PicSeries((i + row * (i % 2)) % 4));
        }
}

// Variant 1 draws two lines, any other value three, and variant 3 also lowers the values by half a
// unit. The rows table has four columns, one for each axis, so raising `axes` needs more columns.
void PicParallel(const PicPen& p, int variant, bool dots)
{
    PicCard(p);
    const int axes = 4;
    for (int i = 0; i < axes; ++i) p.Segment(2.5 + i * 3.7, 2, 2.5 + i * 3.7, 14, kPicInk, p.Hair());
    const double rows[3][4] = {{4, 9, 6, 11}, {7, 3.5, 10, 5}, {11.5, 7, 3, 8.5}};
    const int lines = variant == 1 ? 2 : 3;
    for (int l = 0; l < lines; ++l) {
        std::vector<double> xy;
        for (int i = 0; i < axes; ++i) xy.insert(xy.end(), {2.5 + i * 3.7, rows[l][i] + (variant == 3 ? 0.5 : 0)});
        if (dots)
            p.Dots(xy, PicSeries(l));
        else
            p.Line(xy, PicSeries(l), p.Thin());
    }
}

void PicDotPlot(const PicPen& p, int groups)
{
    PicCard(p);
    PicAxes(p);
    for (int g = 0; g < groups; ++g) {
        // One group stands in the middle. Otherwise the groups are spread from x = 5 to x = 14:
        // three stand at 5, 9.5 and 14, two at the ends.
        const double x = groups == 1 ? 8.5 : 5 + g * (9.0 / std::max(1, groups - 1));
        // Dots alternate 0.8 to the left and right while climbing 1.8 per step, and later groups
        // sit 1.2 higher. The bar that follows marks the group's level, near the dots' average
        // height of 8.8 in the first group.
        for (int k = 0; k < 4; ++k) p.Dot(x + ((k % 2) ? 0.8 : -0.8), 11.5 - k * 1.8 - g * 1.2, PicSeries(g));
        p.Segment(x - 1.6, 8.5 - g * 1.2, x + 1.6, 8.5 - g * 1.2, kPicInk, p.Hair());
    }
}

void PicWaterfall(const PicPen& p, int variant)
{
    PicCard(p);
    // Counts down so the rearmost profile is painted first and nearer ones cover it. Every step
    // back shifts the profile 1.4 right and 2.2 up.
    for (int s = 3; s >= 0; --s) {
        std::vector<double> xy;
        const double dx = s * 1.4, dy = -s * 2.2;
        // Six samples of a bell 3 units high. Its peak lies at i = 2.5 - 0.3 * s, so it drifts to
        // the left towards the back.
        for (int i = 0; i < 6; ++i) xy.insert(xy.end(), {2 + dx + i * 1.8, 13 + dy - 3 * std::exp(-std::pow(i - 2.5 + s * 0.3, 2) / 1.8)});
        if (variant >= 1) {
            std::vector<double> area = xy;
            // Closes the outline along the profile's own base line; size() - 2 is the index of the
            // last x. For the front profile the two corners are (11, 13) and (2, 13). A copy is
            // used because the open line is still needed for the stroke.
            area.insert(area.end(), {xy[xy.size() - 2], 13 + dy, xy[0], 13 + dy});
            p.Path(area, true);
            // Variant 2 is nearly opaque, so nearer profiles hide those behind them like a solid
            // surface, while variant 1 lets them show through.
            p.Fill(PicSeries(s), variant == 2 ? 0.9 : 0.55);
        }
        p.Line(xy, PicSeries(s), p.Thin());
    }
}

void PicHeatMap(const PicPen& p)
{
    const PicColour ramp[] = {kPicBlue, kPicTeal, kPicGreen, kPicOrange, kPicRed};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            p.Rect(0.5 + i * 3.75, 0.5 + j * 3.75, 3.75, 3.75);
            // A fixed mix of row and column stands in for data: i = 1, j = 2 gives 2 + 6 + 2 = 10,
            // and 10 % 5 = 0 picks blue. The 5 must match the length of the ramp.
            p.Fill(ramp[(i * 2 + j * 3 + i * j) % 5]);
        }
}

void PicMatrixExplorer(const PicPen& p)
{
    PicCard(p);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            p.Rect(1.8 + i * 4.3, 1.8 + j * 4.3, 3.8, 3.8);
            // The diagonal is plain grey. The other cells vary in strength as well as colour, with
            // an opacity of 0.35, 0.55 or 0.75.
            if (i == j)
                p.Fill(kPicGrid);
            else
                p.Fill(PicSeries(i + 2 * j), 0.35 + 0.2 * ((i + j) % 3));
        }
}

void PicGridder(const PicPen& p)
{
    PicCard(p);
    for (int i = 0; i < 4; ++i) {
        p.Segment(2.5 + i * 3.7, 2, 2.5 + i * 3.7, 14, kPicGrid, p.Hair());
        p.Segment(2, 2.5 + i * 3.7, 14, 2.5 + i * 3.7, kPicGrid, p.Hair());
    }
    p.Dots({4, 5, 9.5, 3.5, 6.5, 10, 12.5, 8, 11, 12.5}, kPicRed);
}

void PicPolygonChart(const PicPen& p, bool concentration)
{
    PicCard(p);
    p.Path({2.5, 5, 7, 2, 13, 4.5, 12, 12, 5, 13.5}, true);
    // The fill is half transparent and the outline in the same hue is opaque, so one path serves
    // both. The points are added for the concentration form alone.
    p.Colour(concentration ? kPicOrange : kPicGreen, 0.5);
    cairo_fill_preserve(p.cr);
    p.Stroke(concentration ? kPicOrange : kPicGreen, p.Thin());
    if (concentration) p.Dots({6, 6, 9, 5.5, 8, 9, 10.5, 9.5}, kPicRed);
}

void PicPolylineChart(const PicPen& p)
{
    PicCard(p);
    p.Line({2, 12, 5, 5, 8.5, 9, 11, 3, 14, 7}, kPicBlue, p.Thin());
    p.Dots({2, 12, 5, 5, 8.5, 9, 11, 3, 14, 7}, kPicBlue);
}

void PicVoronoi(const PicPen& p)
{
    PicCard(p);
    // Polylines that share corner points: (6.5, 10.5), for instance, appears in three of them and
    // (12, 6) in two. A corner has to be moved in each list that names it, or the cells come
    // apart.
    const std::vector<std::vector<double>> edges = {
        {1, 6, 5, 6.5, 8, 2, 8, 1}, {5, 6.5, 6.5, 10.5, 1, 12}, {8, 2, 12, 6, 15, 5}, {6.5, 10.5, 12, 9.5, 12, 6},
        {12, 9.5, 15, 12}, {6.5, 10.5, 7.5, 15}};
    for (const auto& e : edges) p.Line(e, kPicInk, p.Thin());
    p.Dots({3, 3.5, 10.5, 3.5, 3, 9, 9, 7, 13.5, 8.5, 10, 13}, kPicRed);
}

// Stratigraphic columns: bands of rock with depth ticks.
void PicStrata(const PicPen& p, int variant)
{
    PicCard(p);
    const double tops[] = {1.5, 4.5, 6.5, 10, 14.5};
    for (int i = 0; i < 4; ++i) {
        // Variant 1 lets the bands stick out by different amounts, 3.5, 6, 8.5 and 3.5 units. The
        // other variants use a width of 9, which ends at x = 13 and leaves a strip on the right
        // for what variants 2 to 4 put beside the column.
        const double width = variant == 1 ? 3.5 + (i % 3) * 2.5 : 9;
        p.Rect(4, tops[i], width, tops[i + 1] - tops[i]);
        p.FillStroke(PicSeries(i + 2), kPicInk, p.Hair());
    }
    // The ticks divide the depth evenly and are independent of the bands: 13 units in four steps
    // of 3.25, from 1.5 to 14.5.
    for (int i = 0; i < 5; ++i) p.Segment(2, 1.5 + i * 3.25, 3.5, 1.5 + i * 3.25, kPicInk, p.Hair());
    p.Segment(3.5, 1.5, 3.5, 14.5, kPicInk, p.Hair());
    if (variant == 2) {  // area beside
        p.Path({13, 14.5, 13, 11, 14, 8, 13.5, 5, 15, 1.5, 15, 14.5}, true);
        p.Fill(kPicBlue, 0.7);
    }
    if (variant == 3) {  // bars beside
        for (int i = 0; i < 4; ++i) {
            p.Rect(13.2, tops[i] + 0.5, 0.8 + (i % 2), tops[i + 1] - tops[i] - 1);
            p.Fill(kPicBlue);
        }
    }
    if (variant == 4) {  // text beside
        for (int i = 0; i < 4; ++i) p.Segment(13.2, tops[i] + 1.2, 15, tops[i] + 1.2, kPicInk, p.Hair());
    }
}

void PicGallery(const PicPen& p)
{
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Four small cards, each with its own tiny chart placed relative to the card's corner:
            // points, columns, a pie split at 4 radians, and a line.
            const double x = 0.8 + i * 7.6, y = 0.8 + j * 7.6;
            p.RoundRect(x, y, 6.8, 6.8, 0.8);
            p.FillStroke(kPicPaper, kPicGrid, p.Hair());
            if (i == 0 && j == 0) {
                p.Dots({x + 2, y + 4.5, x + 3.5, y + 2.5, x + 5, y + 3.8}, kPicBlue);
            } else if (i == 1 && j == 0) {
                p.Rect(x + 1.5, y + 3, 1.4, 3);
                p.Fill(kPicRed);
                p.Rect(x + 3.9, y + 1.5, 1.4, 4.5);
                p.Fill(kPicRed);
            } else if (i == 0) {
                p.Wedge(x + 3.4, y + 3.4, 2.6, 0, 4, kPicGreen);
                p.Wedge(x + 3.4, y + 3.4, 2.6, 4, 2 * M_PI, kPicOrange);
            } else {
                p.Line({x + 1, y + 5.5, x + 3, y + 2.5, x + 4.5, y + 4, x + 6, y + 1.5}, kPicPurple, p.Thin());
            }
        }
}

// A bell curve with a sigma: statistics.
void PicStatistics(const PicPen& p)
{
    PicCard(p);
    std::vector<double> xy;
    for (int i = 0; i <= 20; ++i) {
        const double x = 1.5 + i * 0.65;
        // A bell 9 units high over a base at y = 13. Its peak is at i = 10, where x = 8 and y = 4.
        xy.insert(xy.end(), {x, 13 - 9 * std::exp(-std::pow((x - 8) / 2.4, 2))});
    }
    p.Line(xy, kPicBlue, p.Thin());
    p.Segment(1.5, 13, 14.5, 13, kPicInk, p.Hair());
}

void PicSigma(const PicPen& p, PicColour c)
{
    p.Line({12, 3, 4, 3, 8.5, 8, 4, 13, 12, 13}, c, p.Heavy());
}

// The axis dialog's pictures: an axis with its ticks, labels and grid in the form the
// setting gives. The icon's number picks the form, so each setting looks different.
void PicAxisSetting(const PicPen& p, int number)
{
    PicCard(p);
    // The low three bits of `form` are separate switches: 1 for ticks towards the plot, 2 for
    // ticks away from it, 4 for red labels. 306 gives form 2, an even 306 / 8 and so a horizontal
    // axis, a grid because 3 divides it, and no labels because 306 % 5 is 1.
    const int form = number % 8;
    const bool vertical = (number / 8) % 2 == 1;
    const bool grid = number % 3 == 0;
    const bool labels = number % 5 != 1;
    // Takes a position along the axis and one across it and returns x and y for either
    // orientation, so the loop below needs no second version for vertical axes.
    auto along = [&](double t, double across, double* x, double* y) {
        *x = vertical ? across : t;
        *y = vertical ? t : across;
    };
    const double base = vertical ? 4 : 12;
    double x0, y0, x1, y1;
    along(2, base, &x0, &y0);
    along(14, base, &x1, &y1);
    p.Segment(x0, y0, x1, y1, kPicInk, p.Thin());
    for (int i = 0; i < 5; ++i) {
        const double t = 2.5 + i * 2.75;
        const double inner = form & 1 ? 1.6 : 0.0, outer = form & 2 ? 1.6 : 0.0;
        // The plot lies above a horizontal axis but to the right of a vertical one, so "inner" is
        // subtracted in the first case and added in the second. lo and hi then put the two ends in
        // order.
        const double in = vertical ? base + inner : base - inner, out = vertical ? base - outer : base + outer;
        const double lo = std::min(in, out), hi = std::max(in, out);
        // With neither tick bit set both ends fall on the axis. Skipping that case matters because
        // a segment of zero length with round caps would still paint a dot.
        if (hi > lo) {
            along(t, lo, &x0, &y0);
            along(t, hi, &x1, &y1);
            p.Segment(x0, y0, x1, y1, kPicInk, p.Hair());
        }
        if (grid) {
            // Grid lines stop one unit short of the axis, at y = 11 or x = 5, so they don't merge
            // with it.
            along(t, vertical ? 5 : 1.5, &x0, &y0);
            along(t, vertical ? 14.5 : 11, &x1, &y1);
            p.Segment(x0, y0, x1, y1, kPicGrid, p.Hair());
        }
        if (labels && i % 2 == 0) {
            // Labels move further out when there are outer ticks to clear: y = 15 instead of 13.8
            // below a horizontal axis, x = 0.8 instead of 2.1 beside a vertical one. Every second
            // tick gets one, three in all.
            const double at = vertical ? base - (form & 2 ? 3.2 : 1.9) : base + (form & 2 ? 3.0 : 1.8);
            along(t, at, &x0, &y0);
            p.Rect(x0 - (vertical ? 1 : 0.6), y0 - (vertical ? 0.5 : 0.4), vertical ? 2 : 1.2, vertical ? 1 : 0.8);
            p.Fill(form & 4 ? kPicRed : kPicBlue);
        }
    }
}

// ---- Tools ----------------------------------------------------------------------------

void PicPointer(const PicPen& p)
{
    p.Path({4, 1.5, 4, 13, 6.8, 10.4, 9, 15, 11, 14, 8.8, 9.6, 12.5, 9.5}, true);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
}

void PicMarquee(const PicPen& p)
{
    // Cairo keeps its own copy of the pattern, and passing a null pattern of length 0 returns the
    // context to solid lines for whatever follows.
    const double dash[] = {1.5, 1.0};
    cairo_set_dash(p.cr, dash, 2, 0);
    p.Rect(2.5, 3.5, 11, 9);
    p.Stroke(kPicInk, p.Thin());
    cairo_set_dash(p.cr, nullptr, 0, 0);
}

void PicLasso(const PicPen& p)
{
    cairo_save(p.cr);
    cairo_translate(p.cr, 8.5, 6);
    cairo_scale(p.cr, 1.0, 0.6);
    p.Circle(0, 0, 6);
    // The loop's path outlives this restore, so it is stroked with an even width although it was
    // added in a squeezed system. The rope's tail is a separate curve.
    cairo_restore(p.cr);
    p.Stroke(kPicInk, p.Thin());
    cairo_move_to(p.cr, 4.5, 9.2);
    cairo_curve_to(p.cr, 3, 11, 6.5, 12, 4.5, 15);
    p.Stroke(kPicInk, p.Thin());
}

// Kind 2 matches neither branch and leaves the lens empty.
void PicZoom(const PicPen& p, int kind)
{
    PicMagnifier(p, 6.5, 6.5, 4.6);
    if (kind == 0) {  // in both directions
        p.Segment(4.3, 6.5, 8.7, 6.5, kPicInk, p.Thin());
        p.Segment(6.5, 4.3, 6.5, 8.7, kPicInk, p.Thin());
    } else if (kind == 1) {  // along the horizontal axis
        // Two arrows from the centre in opposite directions make one line with a head at both
        // ends. PicDimensions builds its measuring lines the same way.
        p.Arrow(6.5, 6.5, 9.2, 6.5, kPicBlue, p.Thin());
        p.Arrow(6.5, 6.5, 3.8, 6.5, kPicBlue, p.Thin());
    }
}

// A capital T for text tools, with a frame or a table behind it.
void PicText(const PicPen& p, int kind)
{
    if (kind == 1) {
        p.Rect(1.5, 2.5, 13, 11);
        p.FillStroke(kPicPaper, kPicInk, p.Hair());
    } else if (kind == 2) {
        p.Rect(1.5, 2.5, 13, 11);
        p.FillStroke(kPicPaper, kPicInk, p.Hair());
        p.Segment(1.5, 6.2, 14.5, 6.2, kPicGrid, p.Hair());
        p.Segment(1.5, 9.8, 14.5, 9.8, kPicGrid, p.Hair());
        p.Segment(8, 2.5, 8, 13.5, kPicGrid, p.Hair());
        p.Line({3, 3.6, 6.6, 3.6}, kPicInk, p.Thin());
        p.Line({4.8, 3.6, 4.8, 5.6}, kPicInk, p.Thin());
        // The table form has its own small T in the first cell and must leave before the large T
        // that the plain and framed forms share.
        return;
    }
    p.Line({4, 4, 12, 4}, kPicInk, p.Heavy());
    p.Line({8, 4, 8, 12.5}, kPicInk, p.Heavy());
}

void PicLineTool(const PicPen& p)
{
    p.Segment(2.5, 13.5, 13.5, 2.5, kPicInk, p.Heavy());
}

void PicPolylineTool(const PicPen& p, bool fill)
{
    // The filled form drops a right-hand edge to y = 13 so that closing the path gives a flat
    // base; the open form ends at its last point.
    if (fill) {
        p.Path({2, 13, 5, 3, 9, 9, 14, 4, 14, 13}, true);
        p.FillStroke(kPicBlue, kPicInk, p.Thin());
        return;
    }
    p.Line({2, 13, 5, 3, 9, 9, 14, 4}, kPicInk, p.Thin());
}

// The branches build a path and the last lines paint it, which works for the ellipse too because
// cairo_restore does not discard the current path. Any shape other than 0 and 1 gives the ellipse.
void PicShapeTool(const PicPen& p, int shape, bool fill)
{
    if (shape == 0)
        p.Rect(2.5, 3.5, 11, 9);
    else if (shape == 1)
        p.RoundRect(2.5, 3.5, 11, 9, 3);
    else {
        cairo_save(p.cr);
        cairo_translate(p.cr, 8, 8);
        cairo_scale(p.cr, 1.0, 0.78);
        p.Circle(0, 0, 6);
        cairo_restore(p.cr);
    }
    if (fill)
        p.FillStroke(kPicBlue, kPicInk, p.Thin());
    else
        p.Stroke(kPicInk, p.Heavy() * 0.8);
}

void PicLineThickness(const PicPen& p)
{
    p.Segment(2, 3.5, 14, 3.5, kPicInk, 0.8 * p.Thin());
    p.Segment(2, 7.5, 14, 7.5, kPicInk, 1.6 * p.Thin());
    p.Segment(2, 12, 14, 12, kPicInk, 2.8 * p.Thin());
}

// One line of the k-th width of the thickness menu (0 the hairline).
void PicLineWidth(const PicPen& p, int k)
{
    // Width 0 is one design pixel whatever the icon's size. The others grow evenly from 1.3 times
    // the thin stroke at k = 1 to 4.1 times at k = 5, so neighbouring menu entries stay
    // distinguishable.
    p.Segment(2, 8, 14, 8, kPicInk, k == 0 ? p.px : (0.6 + 0.7 * k) * p.Thin());
}

void PicLineType(const PicPen& p)
{
    p.Segment(2, 3.5, 14, 3.5, kPicInk, p.Thin());
    // The second pattern's dashes are almost nothing long. The dots come from the round caps that
    // Segment sets, which turn each dash into a disc as wide as the line; with butt caps the line
    // would all but disappear.
    const double dash[] = {2.4, 1.4}, dot[] = {0.01, 1.8};
    cairo_set_dash(p.cr, dash, 2, 0);
    p.Segment(2, 8, 14, 8, kPicInk, p.Thin());
    cairo_set_dash(p.cr, dot, 2, 0);
    p.Segment(2, 12.5, 14, 12.5, kPicInk, p.Thin() * 1.4);
    cairo_set_dash(p.cr, nullptr, 0, 0);
}

void PicLineEndings(const PicPen& p, int variant)
{
    p.Arrow(2, 12.5, 14, 3.5, kPicInk, p.Thin());
    // Variants build on each other: 1 adds a disc at the tail, and 2 adds a small grey frame as
    // well.
    if (variant >= 1) {
        p.Circle(2.2, 12.4, 1.4);
        p.Fill(kPicInk);
    }
    if (variant == 2) {
        p.Rect(9, 10, 5, 4);
        p.Stroke(kPicGrid, p.Hair());
    }
}

void PicEyedropper(const PicPen& p)
{
    p.Line({3, 13, 9, 7}, kPicInk, p.Heavy());
    p.Path({8.2, 5.4, 12.6, 9.8, 11.2, 11.2, 6.8, 6.8}, true);
    p.Fill(kPicInk);
    p.Circle(11.8, 4.2, 2.2);
    p.Fill(kPicInk);
    p.Circle(2.6, 13.4, 1.3);
    p.Fill(kPicRed);
}

void PicColourHeader(const PicPen& p, int kind)
{
    if (kind == 0) {  // line and text colour: a pen over a colour bar
        p.Line({4, 10, 11, 3}, kPicInk, p.Heavy());
        p.Path({3, 11, 3.4, 9.2, 4.8, 10.6}, true);
        p.Fill(kPicInk);
        p.Rect(1.5, 12, 13, 3);
        p.Fill(kPicRed);
    } else if (kind == 1) {  // fill: a tipped bucket pouring
        p.Path({3, 6, 8, 1.5, 13, 6.5, 8, 11.5}, true);
        p.FillStroke(kPicPaper, kPicInk, p.Thin());
        // Repaints the lower part of the bucket as its contents. The triangle shares the bucket's
        // corners, so the two must be moved together.
        p.Path({3, 6, 13, 6.5, 8, 11.5}, true);
        p.Fill(kPicBlue);
        p.Rect(1.5, 12.5, 13, 2.5);
        p.Fill(kPicBlue);
    } else {  // contour colours: a ramp
        const PicColour ramp[] = {kPicBlue, kPicTeal, kPicGreen, kPicOrange, kPicRed};
        for (int i = 0; i < 5; ++i) {
            p.Rect(1.5 + i * 2.6, 3, 2.6, 10);
            p.Fill(ramp[i]);
        }
    }
}

void PicLayers(const PicPen& p, int variant)
{
    // The lowest sheet first, so the sheets above overlap it. Sheets are 5.6 high but only 3.4
    // apart.
    for (int i = 2; i >= 0; --i) {
        const double y = 3 + i * 3.4;
        p.Path({8, y, 14.5, y + 2.8, 8, y + 5.6, 1.5, y + 2.8}, true);
        // Variant 2 picks out the top sheet in orange and variant 1 the middle one in blue. The
        // other sheets, and the whole of variant 0, take the series colours.
        const PicColour c = variant == 2 && i == 0 ? kPicOrange : variant == 1 && i == 1 ? kPicBlue : PicSeries(i);
        p.FillStroke(c, kPicInk, p.Hair());
    }
}

void PicToolGrid(const PicPen& p)
{
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            p.RoundRect(1.5 + i * 7, 1.5 + j * 7, 6, 6, 1);
            p.FillStroke(kPicPaper, kPicInk, p.Hair());
        }
    p.Segment(3, 6, 6.5, 3, kPicInk, p.Thin());
    p.Rect(10, 3, 3, 3);
    p.Stroke(kPicInk, p.Thin());
    p.Circle(4.5, 11.5, 1.7);
    p.Stroke(kPicInk, p.Thin());
    p.Line({10, 13, 11.5, 10, 13, 13}, kPicInk, p.Thin());
}

void PicChevrons(const PicPen& p)
{
    p.Line({3, 3.5, 7.5, 8, 3, 12.5}, kPicInk, p.Heavy());
    p.Line({8.5, 3.5, 13, 8, 8.5, 12.5}, kPicInk, p.Heavy());
}

void PicCrosshair(const PicPen& p)
{
    p.Circle(8, 8, 4.5);
    p.Stroke(kPicRed, p.Thin());
    p.Segment(8, 1, 8, 15, kPicInk, p.Hair());
    p.Segment(1, 8, 15, 8, kPicInk, p.Hair());
}

// Labels: a text frame in the form of the label style.
void PicLabel(const PicPen& p, int variant, bool simple)
{
    // The variant holds two choices: the remainder by 5 is the outline and the quotient the
    // backdrop. Variant 6 is outline 1, the rounded frame, with PicSeries(4), purple. From 10 up a
    // pale backdrop replaces the series colour.
    const int form = variant % 5;
    const double x = 1.5, y = 4, w = 13, h = 8;
    if (form == 0)
        p.Rect(x, y, w, h);
    else if (form == 1)
        p.RoundRect(x, y, w, h, 2.5);
    else if (form == 2) {
        cairo_save(p.cr);
        cairo_translate(p.cr, 8, 8);
        cairo_scale(p.cr, 1, 0.6);
        p.Circle(0, 0, 6.8);
        cairo_restore(p.cr);
    } else if (form == 3)
        p.Path({x, y, x + w, y, x + w, y + h, x + 5, y + h, x + 2, y + h + 3, x + 3, y + h, x, y + h}, true);
    else
        p.Path({x + 2, y, x + w, y, x + w - 2, y + h, x, y + h}, true);
    const PicColour backdrop = simple ? kPicPaper : PicSeries(variant / 5 + 3);
    p.FillStroke(variant >= 10 ? PicColour{0.93, 0.93, 0.85} : backdrop, kPicInk, p.Thin());
    p.Segment(4.5, 7, 11.5, 7, simple ? kPicInk : kPicPaper, p.Thin());
    p.Segment(4.5, 9.5, 9.5, 9.5, simple ? kPicInk : kPicPaper, p.Thin());
}

void PicLabelBackdrop(const PicPen& p)
{
    p.Rect(1.5, 3.5, 13, 9);
    p.FillStroke({1.0, 0.93, 0.55}, kPicInk, p.Hair());
    p.Segment(4, 7, 12, 7, kPicInk, p.Thin());
    p.Segment(4, 9.5, 10, 9.5, kPicInk, p.Thin());
}

// ---- Controls and marks ---------------------------------------------------------------

void PicCheckBox(const PicPen& p, bool on, bool disabled)
{
    // A disabled box uses grey for frame and tick and a light grey ground, so its state still
    // shows but with less contrast.
    const PicColour ink = disabled ? kPicGrid : kPicInk;
    p.RoundRect(2.5, 2.5, 11, 11, 1.5);
    p.FillStroke(disabled ? PicColour{0.94, 0.94, 0.94} : kPicPaper, ink, p.Thin());
    if (on) p.Line({5, 8.2, 7.2, 10.6, 11.2, 5}, disabled ? kPicGrid : kPicBlue, p.Heavy());
}

void PicRadio(const PicPen& p, bool on)
{
    p.Circle(8, 8, 5.5);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    if (on) {
        p.Circle(8, 8, 2.6);
        p.Fill(kPicBlue);
    }
}

void PicDisclosure(const PicPen& p, bool open)
{
    if (open)
        p.Path({3, 5, 13, 5, 8, 11.5}, true);
    else
        p.Path({5, 3, 11.5, 8, 5, 13}, true);
    p.Fill(kPicInk);
}

void PicButton(const PicPen& p, PicColour c)
{
    p.Circle(8, 8, 5.8);
    // The light spot is a small circle up and to the left of the button's centre, which makes the
    // disc look raised. The outer circle's radius of 6 reaches past the button's 5.8, so the blend
    // covers the whole disc.
    cairo_pattern_t* shade = cairo_pattern_create_radial(6.5, 6, 0.5, 8, 8, 6);
    // Lightening a channel can take it above 1, so it is capped there; blue's 0.80 + 0.4 becomes
    // 1.
    cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, c.r + 0.4), std::min(1.0, c.g + 0.4), std::min(1.0, c.b + 0.4));
    cairo_pattern_add_color_stop_rgb(shade, 1, c.r, c.g, c.b);
    cairo_set_source(p.cr, shade);
    cairo_fill_preserve(p.cr);
    // cairo_set_source holds its own reference, so this releases just the one taken at creation.
    // The stroke that follows replaces the source.
    cairo_pattern_destroy(shade);
    p.Stroke({c.r * 0.6, c.g * 0.6, c.b * 0.6}, p.Hair());
}

void PicEye(const PicPen& p, bool open)
{
    cairo_move_to(p.cr, 1.5, 8);
    cairo_curve_to(p.cr, 4.5, 3, 11.5, 3, 14.5, 8);
    cairo_curve_to(p.cr, 11.5, 13, 4.5, 13, 1.5, 8);
    cairo_close_path(p.cr);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    p.Circle(8, 8, 2.4);
    p.Fill(open ? kPicBlue : kPicGrid);
    // The closed state differs in two ways, a grey iris and a red stroke across, so it can be told
    // apart without relying on colour.
    if (!open) p.Segment(2.5, 13.5, 13.5, 2.5, kPicRed, p.Heavy());
}

void PicPadlock(const PicPen& p, bool locked)
{
    cairo_new_sub_path(p.cr);
    // An arc from pi to 2 * pi is the upper half, since angles run clockwise. Closed, its ends are
    // at x = 4.7 and 11.3, where the two legs continue down behind the body. Open, the arc sits
    // further right and higher, and its one leg stops at y = 7, above the body's top at 7.5.
    if (locked)
        cairo_arc(p.cr, 8, 6.5, 3.3, M_PI, 2 * M_PI);
    else
        cairo_arc(p.cr, 11, 5, 3.0, M_PI, 2 * M_PI);
    p.Stroke(kPicInk, p.Heavy());
    if (locked) {
        p.Segment(4.7, 6.5, 4.7, 8, kPicInk, p.Heavy());
        p.Segment(11.3, 6.5, 11.3, 8, kPicInk, p.Heavy());
    } else {
        p.Segment(14, 5, 14, 7, kPicInk, p.Heavy());
    }
    // Painted after the shackle so it hides the lower ends of the legs.
    p.RoundRect(3, 7.5, 10, 7, 1);
    p.Fill(locked ? kPicOrange : kPicGrid);
    p.Circle(8, 10.5, 1.1);
    p.Fill(kPicInk);
}

void PicDrawer(const PicPen& p, int kind)
{
    // A window with a drawer sliding out of its side; the arrow says which way it goes.
    p.Rect(1.5, 2.5, 9, 11);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    // Kinds 0 and 1 show the drawer pulled out with an arrow to the right or left. Kind 2 leaves
    // the drawer off and draws menu lines with a blue block beside them.
    if (kind != 2) {
        p.Rect(10.5, 4, 4, 8);
        p.FillStroke({0.88, 0.90, 0.94}, kPicInk, p.Hair());
    }
    if (kind == 0) p.Arrow(4, 8, 8.5, 8, kPicBlue, p.Thin());
    if (kind == 1) p.Arrow(8.5, 8, 4, 8, kPicBlue, p.Thin());
    if (kind == 2) {
        for (int i = 0; i < 3; ++i) p.Segment(3, 5 + i * 3, 9, 5 + i * 3, kPicInk, p.Hair());
        p.Rect(10.5, 6, 4, 4);
        p.Fill(kPicBlue);
    }
}

// ---- Documents and application --------------------------------------------------------

void PicWorksheetMark(const PicPen& p, double x, double y, double w, double h)
{
    p.Rect(x, y, w, h);
    p.FillStroke(kPicPaper, kPicInk, p.Hair());
    for (int i = 1; i < 3; ++i) p.Segment(x + i * w / 3, y, x + i * w / 3, y + h, kPicGrid, p.Hair());
    for (int j = 1; j < 4; ++j) p.Segment(x, y + j * h / 4, x + w, y + j * h / 4, kPicGrid, p.Hair());
    p.Rect(x, y, w, h / 4);
    p.Fill(kPicBlue, 0.6);
}

// Divides the height left after the curves into three bands and puts an elliptical lid on top. For
// h = 13, ry is 1.82 and a band 3.12, so the lowest curve ends exactly at y + h. Bands are painted
// from the bottom up so the rounded front of an upper one lies over the next.
void PicDatabaseMark(const PicPen& p, double x, double y, double w, double h)
{
    const double ry = h * 0.14;
    for (int i = 2; i >= 0; --i) {
        const double top = y + i * (h - 2 * ry) / 3;
        cairo_save(p.cr);
        p.Rect(x, top, w, (h - 2 * ry) / 3 + ry * 2);
        cairo_restore(p.cr);
        cairo_move_to(p.cr, x, top + ry);
        cairo_line_to(p.cr, x, top + (h - 2 * ry) / 3 + ry);
        cairo_save(p.cr);
        cairo_translate(p.cr, x + w / 2, top + (h - 2 * ry) / 3 + ry);
        cairo_scale(p.cr, w / 2, ry);
        // A unit circle scaled to half the width by ry. Running backwards from pi to 0 passes
        // through pi/2, which is the lower half, so the front edge bulges downwards.
        cairo_arc_negative(p.cr, 0, 0, 1, M_PI, 0);
        cairo_restore(p.cr);
        cairo_line_to(p.cr, x + w, top + ry);
        cairo_close_path(p.cr);
        p.FillStroke(kPicOrange, kPicInk, p.Hair());
    }
    cairo_save(p.cr);
    cairo_translate(p.cr, x + w / 2, y + ry);
    cairo_scale(p.cr, w / 2, ry);
    p.Circle(0, 0, 1);
    cairo_restore(p.cr);
    p.FillStroke({1.0, 0.80, 0.45}, kPicInk, p.Hair());
}

// Everything is a fraction of the box, apart from the stroke widths, which stay those of the icon.
// Bar tops are measured from the box's bottom edge: 0.45 of the height puts the first one at y +
// 0.55 * h.
void PicChartMark(const PicPen& p, double x, double y, double w, double h)
{
    p.Line({x, y, x, y + h, x + w, y + h}, kPicInk, p.Hair());
    const double bars[] = {0.45, 0.8, 0.6};
    for (int i = 0; i < 3; ++i) {
        p.Rect(x + w * (0.12 + i * 0.3), y + h * (1 - bars[i]), w * 0.2, h * bars[i]);
        p.Fill(PicSeries(i));
    }
    p.Line({x + w * 0.1, y + h * 0.55, x + w * 0.5, y + h * 0.25, x + w * 0.95, y + h * 0.1}, kPicRed, p.Thin());
}

void PicPaletteMark(const PicPen& p, double x, double y, double s)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The swatches are one pixel smaller than their cells, which gives a gap one pixel
            // wide at any size. The cell must stay wider than a pixel: with s = 7 at side 16 it is
            // 2.33 units and the swatch 1.33.
            p.Rect(x + i * s / 3, y + j * s / 3, s / 3 - p.px, s / 3 - p.px);
            p.Fill(PicSeries(i + j * 2));
        }
}

// Document icons: a page with the kind's mark on it.
void PicDocument(const PicPen& p, int kind)
{
    const PicColour bands[] = {kPicBlue, kPicOrange, kPicGreen, kPicPurple, kPicTeal, kPicRed, kPicInk};
    // The band colour wraps after seven kinds, so kind 7, the plain document, gets blue again like
    // the worksheet. The kind's mark is drawn over the finished page.
    PicPage(p, bands[kind % 7]);
    switch (kind) {
    case 0: PicWorksheetMark(p, 4, 3.5, 8, 7); break;
    case 1: PicDatabaseMark(p, 4.5, 3, 7, 8); break;
    case 2: PicChartMark(p, 4.5, 3.5, 7.5, 6.5); break;
    case 3: PicPaletteMark(p, 4.5, 3.5, 7); break;
    case 4:  // template: a dashed chart outline
    {
        const double dash[] = {1, 0.8};
        cairo_set_dash(p.cr, dash, 2, 0);
        p.Rect(4.5, 3.5, 7, 6.5);
        p.Stroke(kPicInk, p.Hair());
        cairo_set_dash(p.cr, nullptr, 0, 0);
        break;
    }
    case 5:  // preferences: sliders
        for (int i = 0; i < 3; ++i) {
            p.Segment(4.5, 4.5 + i * 2.3, 11.5, 4.5 + i * 2.3, kPicGrid, p.Thin());
            // The knobs land at x = 5.5, 10.5 and 9.5, since i * 5 % 6 gives 0, 5 and 4, so the
            // three sliders look set to different values.
            p.Circle(5.5 + ((i * 5) % 6), 4.5 + i * 2.3, 0.9);
            p.Fill(kPicInk);
        }
        break;
    case 6:  // worksheet and database together
        PicWorksheetMark(p, 3.8, 3.2, 5.5, 5);
        PicDatabaseMark(p, 8.3, 5, 4.2, 5.5);
        break;
    default:  // a plain document: lines of text
        for (int i = 0; i < 4; ++i) p.Segment(4.5, 3.5 + i * 2, i == 3 ? 9 : 11.5, 3.5 + i * 2, kPicGrid, p.Thin());
    }
}

// The application: a chart card with a rising series over bars.
void PicApplication(const PicPen& p)
{
    p.RoundRect(0.5, 0.5, 15, 15, 3);
    // The gradient runs in grid units from the top edge to the bottom one, light to dark. Like the
    // shade in PicButton, the pattern is released once the fill has used it.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 16);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.20, 0.38, 0.66);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.10, 0.22, 0.42);
    cairo_set_source(p.cr, sky);
    cairo_fill(p.cr);
    cairo_pattern_destroy(sky);
    const double h[] = {4, 6.5, 5, 8.5};
    for (int i = 0; i < 4; ++i) {
        p.Rect(3 + i * 2.7, 13 - h[i], 1.9, h[i]);
        p.Fill({0.55, 0.75, 0.95});
    }
    p.Line({2.5, 10, 5.5, 7, 8.5, 8, 13.5, 2.8}, kPicOrange, p.Heavy());
    p.Circle(13.5, 2.8, 1.2);
    p.Fill(kPicOrange);
}

// ---- Miscellaneous pictures -----------------------------------------------------------

void PicGear(const PicPen& p)
{
    std::vector<double> xy;
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps around the circle alternate between radius 6.8 and 5, which makes eight
        // teeth. Each step adds two points about 0.4 radian apart, nearly the full 22.5 degrees,
        // so the flanks between tooth and gap stand almost straight.
        const double a = i * M_PI / 8, r = i % 2 ? 5.0 : 6.8;
        xy.insert(xy.end(), {8 + r * std::cos(a - 0.1), 8 + r * std::sin(a - 0.1)});
        xy.insert(xy.end(), {8 + r * std::cos(a + 0.1 + M_PI / 16), 8 + r * std::sin(a + 0.1 + M_PI / 16)});
    }
    p.Path(xy, true);
    p.FillStroke(kPicGrid, kPicInk, p.Hair());
    p.Circle(8, 8, 2.2);
    p.FillStroke(kPicPaper, kPicInk, p.Hair());
}

void PicQuartzQuickDraw(const PicPen& p)
{
    // A smooth circle beside a stepped one: anti-aliased against pixel drawing.
    p.Circle(5, 8, 3.6);
    p.Stroke(kPicBlue, p.Thin());
    p.Path({10, 5, 13, 5, 13, 6, 14, 6, 14, 10, 13, 10, 13, 11, 10, 11, 10, 10, 9, 10, 9, 6, 10, 6}, true);
    p.Stroke(kPicInk, p.Hair());
}

void PicDimensions(const PicPen& p)
{
    p.Rect(3.5, 3.5, 9, 7);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    p.Arrow(8, 13.5, 13, 13.5, kPicBlue, p.Hair());
    p.Arrow(8, 13.5, 3, 13.5, kPicBlue, p.Hair());
    p.Arrow(14.5, 7, 14.5, 10.5, kPicBlue, p.Hair());
    p.Arrow(14.5, 7, 14.5, 3.5, kPicBlue, p.Hair());
}

void PicRuler(const PicPen& p, bool grid)
{
    if (grid) {
        for (int i = 0; i <= 4; ++i) {
            p.Segment(2 + i * 3, 2, 2 + i * 3, 14, kPicGrid, p.Hair());
            p.Segment(2, 2 + i * 3, 14, 2 + i * 3, kPicGrid, p.Hair());
        }
    }
    // With the grid behind it the ruler moves to the lower edge, at y = 11, so the grid stays in
    // view; alone it lies in the middle. The ticks take the same top and alternate between 2.2 and
    // 1.2 units.
    p.Rect(1.5, grid ? 11 : 5.5, 13, 4);
    p.FillStroke({1.0, 0.88, 0.5}, kPicInk, p.Hair());
    for (int i = 0; i < 7; ++i) {
        const double x = 2.5 + i * 1.8, top = grid ? 11 : 5.5;
        p.Segment(x, top, x, top + (i % 2 ? 1.2 : 2.2), kPicInk, p.Hair());
    }
}

void PicSubSuperScript(const PicPen& p)
{
    // An x with a raised and a lowered small mark.
    p.Segment(2, 5, 8, 12, kPicInk, p.Heavy());
    p.Segment(8, 5, 2, 12, kPicInk, p.Heavy());
    p.Rect(10, 2, 3, 3);
    p.Fill(kPicBlue);
    p.Rect(10, 11, 3, 3);
    p.Fill(kPicRed);
}

void PicClipping(const PicPen& p)
{
    p.Rect(1.5, 1.5, 13, 13);
    p.FillStroke(kPicPaper, kPicGrid, p.Hair());
    PicChartMark(p, 3, 3, 10, 9);
    const double dash[] = {1.2, 0.8};
    cairo_set_dash(p.cr, dash, 2, 0);
    p.Rect(4.5, 4.5, 7, 6.5);
    p.Stroke(kPicRed, p.Thin());
    cairo_set_dash(p.cr, nullptr, 0, 0);
}

void PicInfo(const PicPen& p)
{
    p.Circle(8, 8, 6.5);
    p.Fill(kPicBlue);
    p.Circle(8, 4.5, 1.2);
    p.Fill(kPicPaper);
    p.Segment(8, 7.2, 8, 12.2, kPicPaper, p.Heavy());
}

void PicLetterA(const PicPen& p, PicColour c)
{
    p.Line({2.5, 14, 8, 2, 13.5, 14}, c, p.Heavy());
    p.Segment(4.7, 9.5, 11.3, 9.5, c, p.Heavy());
}

void PicSwatches(const PicPen& p)
{
    for (int i = 0; i < 3; ++i) {
        p.Circle(5.5 + (i % 2) * 5, 5.5 + (i / 2) * 5 + (i == 2) * 0, 3.4);
        p.Fill(PicSeries(i), 0.85);
    }
    // The fourth disc is drawn apart from the loop's three, and last, so it lies over its
    // neighbours. The slight transparency lets the overlaps show.
    p.Circle(10.5, 10.5, 3.4);
    p.Fill(PicSeries(3), 0.85);
}

void PicSymbolGrid(const PicPen& p)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            p.Rect(1.5 + i * 4.5, 1.5 + j * 4.5, 4, 4);
            p.FillStroke(kPicPaper, kPicGrid, p.Hair());
        }
    // An omega in the middle and small marks in two cells.
    cairo_new_sub_path(p.cr);
    // Sweeps 270 degrees over the top and leaves the lower quarter open, which is what makes the
    // ring read as an omega.
    cairo_arc(p.cr, 8, 7.6, 1.4, 0.75 * M_PI, 2.25 * M_PI);
    p.Stroke(kPicInk, p.Thin());
    p.Circle(3.5, 3.5, 0.9);
    p.Fill(kPicBlue);
    p.Line({11.8, 13.2, 12.5, 11, 13.2, 13.2}, kPicRed, p.Thin());
}

void PicSeparators(const PicPen& p)
{
    // Digit groups as bars with a comma and a point between them.
    for (int g = 0; g < 3; ++g) {
        p.Rect(1.5 + g * 5, 6, 3.5, 5);
        p.Fill(kPicGrid);
    }
    p.Circle(5.75, 11.4, 0.8);
    p.Fill(kPicRed);
    p.Line({5.9, 11.6, 5.3, 13.4}, kPicRed, p.Thin());
    p.Circle(10.75, 11.4, 0.9);
    p.Fill(kPicBlue);
}

void PicCalendarClock(const PicPen& p)
{
    p.Rect(1.5, 2.5, 9, 9);
    p.FillStroke(kPicPaper, kPicInk, p.Hair());
    p.Rect(1.5, 2.5, 9, 2.5);
    p.Fill(kPicRed);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            p.Rect(2.6 + i * 2.6, 6 + j * 2.6, 1.6, 1.6);
            p.Fill(kPicGrid);
        }
    // Drawn after the calendar so that the clock face covers its lower right corner.
    p.Circle(11, 11, 4);
    p.FillStroke(kPicPaper, kPicInk, p.Thin());
    p.Line({11, 8.5, 11, 11, 13, 12}, kPicInk, p.Thin());
}

void PicPower(const PicPen& p)
{
    cairo_new_sub_path(p.cr);
    // Leaves 0.6 radian free on both sides of the top, a gap of about 69 degrees, and the upright
    // stroke passes through it.
    cairo_arc(p.cr, 8, 8.5, 5.5, -M_PI / 2 + 0.6, 3 * M_PI / 2 - 0.6);
    p.Stroke(kPicGreen, p.Heavy());
    p.Segment(8, 1.5, 8, 8, kPicGreen, p.Heavy());
}

void PicClickThrough(const PicPen& p)
{
    p.Rect(1.5, 1.5, 10, 8);
    p.FillStroke({0.92, 0.93, 0.96}, kPicInk, p.Hair());
    p.Rect(1.5, 1.5, 10, 2);
    p.Fill(kPicGrid);
    cairo_save(p.cr);
    cairo_translate(p.cr, 4, 2);
    // Reuses the full-size pointer at three quarters. Its strokes are made under this scale too,
    // so they come out thinner by the same factor.
    cairo_scale(p.cr, 0.75, 0.75);
    PicPointer(p);
    cairo_restore(p.cr);
}

void PicColourWheel(const PicPen& p)
{
    // Six slices of 60 degrees, one for each series colour. The white disc on top turns them into
    // a ring.
    for (int i = 0; i < 6; ++i) p.Wedge(8, 8, 6.8, i * M_PI / 3, (i + 1) * M_PI / 3, PicSeries(i));
    p.Circle(8, 8, 2.4);
    p.Fill(kPicPaper);
}

void PicPen_(const PicPen& p)
{
    p.Line({3.5, 12.5, 11.5, 4.5}, kPicInk, p.Heavy() * 1.4);
    p.Path({2.5, 13.5, 3, 11, 5, 13}, true);
    p.Fill(kPicOrange);
}

void PicSelectionMark(const PicPen& p, bool selected, bool active)
{
    p.RoundRect(2.5, 2.5, 11, 11, 2);
    // The two states are independent: selection sets the fill and the tick, while being active
    // sets the colour and weight of the outline. All four combinations therefore look different.
    p.FillStroke(selected ? kPicBlue : kPicPaper, active ? kPicOrange : kPicInk, active ? p.Heavy() : p.Thin());
    if (selected) p.Line({5, 8.2, 7.2, 10.4, 11, 5.5}, kPicPaper, p.Heavy());
}

void PicLiveChart(const PicPen& p)
{
    PicCard(p);
    PicAxes(p);
    p.Line({3, 9, 5, 9, 6.5, 4, 8, 12, 9.5, 7, 14, 7}, kPicRed, p.Thin());
    p.Circle(13, 3.5, 1.5);
    p.Fill(kPicGreen);
}

void PicGroup(const PicPen& p)
{
    const double dash[] = {1, 0.8};
    cairo_set_dash(p.cr, dash, 2, 0);
    p.Rect(1.5, 1.5, 13, 13);
    p.Stroke(kPicInk, p.Hair());
    cairo_set_dash(p.cr, nullptr, 0, 0);
    p.Rect(3.5, 3.5, 5, 5);
    p.FillStroke(kPicBlue, kPicInk, p.Hair());
    p.Circle(10, 10, 3);
    p.FillStroke(kPicOrange, kPicInk, p.Hair());
}

void PicFunnel(const PicPen& p)
{
    p.Path({1.5, 2.5, 14.5, 2.5, 9.5, 8.5, 9.5, 14, 6.5, 12.5, 6.5, 8.5}, true);
    p.FillStroke(kPicTeal, kPicInk, p.Thin());
}

void PicUnion(const PicPen& p, bool thematic)
{
    p.Circle(5.8, 8, 4.6);
    // Both circles are translucent and their centres are 4.4 apart with a radius of 4.6, so the
    // second one tints the overlap instead of hiding it.
    p.Colour(thematic ? kPicBlue : kPicGrid, 0.7);
    cairo_fill_preserve(p.cr);
    p.Stroke(kPicInk, p.Thin());
    p.Circle(10.2, 8, 4.6);
    p.Colour(thematic ? kPicOrange : kPicGrid, 0.7);
    cairo_fill_preserve(p.cr);
    p.Stroke(kPicInk, p.Thin());
}

void PicPlugIn(const PicPen& p)
{
    p.RoundRect(2.5, 6, 8, 7, 1);
    p.FillStroke(kPicGrid, kPicInk, p.Thin());
    p.Segment(4.8, 6, 4.8, 2.5, kPicInk, p.Heavy());
    p.Segment(8.2, 6, 8.2, 2.5, kPicInk, p.Heavy());
    p.Line({10.5, 9.5, 12.5, 9.5, 13.5, 12, 14.5, 14.5}, kPicInk, p.Thin());
}

void PicNewViewer(const PicPen& p)
{
    PicDocument(p, 2);
    // The badge has to come after the document, since it covers part of the page's lower corner.
    p.Circle(12, 12, 3.4);
    p.Fill(kPicGreen);
    p.Segment(10.2, 12, 13.8, 12, kPicPaper, p.Thin() * 1.2);
    p.Segment(12, 10.2, 12, 13.8, kPicPaper, p.Thin() * 1.2);
}

void PicOpenViewer(const PicPen& p)
{
    p.Path({1, 4, 5.5, 4, 7, 5.5, 14.5, 5.5, 14.5, 14, 1, 14}, true);
    p.FillStroke({0.55, 0.72, 0.92}, kPicInk, p.Hair());
    p.Rect(4, 2, 8, 7);
    p.FillStroke(kPicPaper, kPicInk, p.Hair());
    PicChartMark(p, 5, 3, 6, 5);
    // The folder is built from back to front: rear panel, sheet with its chart, then this front
    // flap, which hides the lower edge of the sheet.
    p.Path({1, 14, 3, 8, 16, 8, 14.5, 14}, true);
    p.FillStroke({0.65, 0.80, 0.97}, kPicInk, p.Hair());
}

void PicMenuGlyph(const PicPen& p)
{
    // A neutral menu mark for an icon no user names: three short lines.
    for (int i = 0; i < 3; ++i) p.Segment(3.5, 4.5 + i * 3.5, 12.5, 4.5 + i * 3.5, kPicGrid, p.Thin());
}

void PicMoveArrow(const PicPen& p, int direction, bool tab)
{
    // Where Return or Tab moves the selection: down, left, right or up.
    static const double kTo[4][2] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
    const double dx = kTo[direction][0], dy = kTo[direction][1];
    p.Arrow(8 - 5 * dx, 8 - 5 * dy, 8 + 5.5 * dx, 8 + 5.5 * dy, tab ? kPicGreen : kPicBlue, p.Heavy());
    // A bar across the arrow's tip, at right angles to it because dx and dy trade places. For
    // down, (0, 1), it runs from (5.5, 14) to (10.5, 14).
    if (tab) p.Segment(8 + 6 * dx - 2.5 * dy, 8 + 6 * dy - 2.5 * dx, 8 + 6 * dx + 2.5 * dy, 8 + 6 * dy + 2.5 * dx, kPicGreen, p.Thin());
}

void PicAlignment(const PicPen& p, int k)
{
    // Text alignment: left, centre, right, justified.
    const double widths[] = {11, 7, 10, 6};
    for (int i = 0; i < 4; ++i) {
        const double w = k == 3 ? 11 : widths[i];
        // Left and justified lines start at 2.5, centred ones are placed around x = 8 and
        // right-aligned ones end at 13.5. The second line, 7 wide, runs from 4.5 to 11.5 when
        // centred.
        const double x = k == 0 || k == 3 ? 2.5 : k == 1 ? 8 - w / 2 : 13.5 - w;
        p.Segment(x, 3.5 + i * 3, x + w, 3.5 + i * 3, kPicInk, p.Thin());
    }
}

void PicLamp(const PicPen& p, bool lit)
{
    p.Circle(8, 8, 4.5);
    p.FillStroke(lit ? kPicGreen : PicColour{0.85, 0.86, 0.88}, kPicInk, p.Hair());
    if (lit) {
        p.Circle(6.8, 6.6, 1.3);
        p.Fill(kPicPaper, 0.7);
    }
}

// Takes the two marks separately: blue corner handles for resizing and a padlock for locking. With
// neither, a bare frame remains.
void PicFrameHandle(const PicPen& p, bool locked, bool resizes)
{
    p.Rect(2.5, 2.5, 11, 11);
    p.Stroke(kPicInk, p.Thin());
    if (resizes)
        for (double x : {2.5, 13.5})
            for (double y : {2.5, 13.5}) {
                p.Rect(x - 1.5, y - 1.5, 3, 3);
                p.Fill(kPicBlue);
            }
    if (locked) {
        cairo_save(p.cr);
        cairo_translate(p.cr, 4, 4);
        // Shrinks the padlock to half around the frame's middle: its centre line x = 8 maps to 4 +
        // 8 * 0.5 = 8.
        cairo_scale(p.cr, 0.5, 0.5);
        PicPadlock(p, true);
        cairo_restore(p.cr);
    }
}

// ---- The name table -------------------------------------------------------------------

using PicDraw = std::function<void(const PicPen&)>;

// Reads the last run of digits in the name, even if letters follow it: the first loop skips back
// over whatever comes after the digits, the second finds where they start. "Multi_Var_Line3" gives
// 3, and a name without digits gives 0. The casts are needed because std::isdigit must not be
// given a negative char.
int PicTrailingNumber(const std::string& name)
{
    size_t end = name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    return start < end ? std::atoi(name.substr(start, end - start).c_str()) : 0;
}

// Maps a picture's name to the function that draws it. The lambda runs once, at the first call,
// and the map is not deleted afterwards, so the reference stays valid until the process ends.
// Names are matched exactly, including case and the odd spellings, so an entry must be spelled
// like the icon file's base name.
const std::map<std::string, PicDraw>& PicTable()
{
    static const std::map<std::string, PicDraw>* table = [] {
        auto* t = new std::map<std::string, PicDraw>;
        auto& m = *t;
        // Charts.
        m["Binary"] = [](const PicPen& p) { PicScatter(p, 1); };
        // Scatter series 1 to 8 and line series 1 to 12, in their menus' order.
        const PicSeriesForm kScatterSeries[8] = {
            {}, {false, true}, {false, false, true}, {false, true, true}, {false, false, false, false, true},
            {false, true, false, true}, {false, false, false, true, true}, {false, true, false, true, true}};
        // Entry i becomes "Series" plus i + 1: Series5 is row 4, which sets secondY alone. The
        // form is captured by value because the table is a local that is gone when the picture is
        // drawn.
        for (int i = 0; i < 8; ++i) {
            const PicSeriesForm form = kScatterSeries[i];
            m["Series" + std::to_string(i + 1)] = [form](const PicPen& p) { PicSeriesChart(p, form); };
        }
        const PicSeriesForm kLineSeries[12] = {
            {true}, {true, true}, {true, false, true}, {true, true, true}, {true, false, false, false, true},
            {true, true, false, true}, {true, false, true, false, true}, {true, true, true, true},
            {true, false, false, true, true}, {true, true, false, true, true}, {true, false, false, false, false, true},
            {true, true, false, false, false, true}};
        // Stops at ten because the last two rows, the paired forms, are entered under names of
        // their own right after.
        for (int i = 0; i < 10; ++i) {
            const PicSeriesForm form = kLineSeries[i];
            m["Line" + std::to_string(i + 1)] = [form](const PicPen& p) { PicSeriesChart(p, form); };
        }
        m["Line11_A_Cat"] = [form = kLineSeries[10]](const PicPen& p) { PicSeriesChart(p, form); };
        m["Line12_A_Cat"] = [form = kLineSeries[11]](const PicPen& p) { PicSeriesChart(p, form); };
        m["2-DCharts"] = [](const PicPen& p) { PicScatter(p, 4); };
        m["Ternary"] = [](const PicPen& p) { PicTernary(p, false); };
        m["TernaryContour2"] = [](const PicPen& p) { PicTernary(p, true); };
        m["3D1"] = [](const PicPen& p) { Pic3D(p, 0); };
        m["3D2"] = [](const PicPen& p) { Pic3D(p, 1); };
        m["3-D"] = [](const PicPen& p) { Pic3D(p, 2); };
        m["3DSurface"] = [](const PicPen& p) { Pic3D(p, 2); };
        m["3_DBar2"] = [](const PicPen& p) { Pic3D(p, 3); };
        m["3DContourPoints2"] = [](const PicPen& p) { Pic3D(p, 4); };
        m["WaterFallPsSurfSer"] = [](const PicPen& p) { PicWaterfall(p, 2); };
        m["WaterFallLSer"] = [](const PicPen& p) { PicWaterfall(p, 0); };
        m["WaterFallASer"] = [](const PicPen& p) { PicWaterfall(p, 1); };
        m["Bubble"] = [](const PicPen& p) { PicBubbles(p, false); };
        m["BubbleMatrix"] = [](const PicPen& p) { PicBubbles(p, true); };
        m["MatrixScatter"] = PicMatrixScatter;
        m["Vectormatrix"] = [](const PicPen& p) { PicVectors(p, true); };
        m["X_Y_Vector"] = [](const PicPen& p) { PicVectors(p, false); };
        m["Geospider"] = PicGeospider;
        m["SequenceAlignment"] = PicSequenceAlignment;
        m["Bar1"] = [](const PicPen& p) { PicBars(p, 1, false); };
        // A bar picture is made from the column picture by handing it to PicAsBars. The inner
        // lambda takes the pen as q and captures nothing, so it can be stored safely past this
        // scope.
        m["Bar2"] = [](const PicPen& p) { PicAsBars(p, [](const PicPen& q) { PicBars(q, 1, false); }); };
        m["X_YBar1"] = PicXYColumns;
        m["X_YBar2"] = [](const PicPen& p) { PicAsBars(p, PicXYColumns); };
        m["MultiBar"] = PicStackedBars;
        m["MultipleX_Y_Bar_Area1"] = PicStackedBars;
        m["MultipleX_Y_Bar_Area2"] = [](const PicPen& p) { PicAsBars(p, PicStackedBars); };
        m["DoubleSplitBW_Bar"] = [](const PicPen& p) { PicBars(p, 2, true); };
        m["3_Way_Mean_Bar"] = [](const PicPen& p) { PicBars(p, 2, false); };
        m["CombBar-Line1"] = [](const PicPen& p) { PicBarAndLine(p, 1, false); };
        m["CombBar-Line2"] = [](const PicPen& p) { PicAsBars(p, [](const PicPen& q) { PicBarAndLine(q, 1, false); }); };
        m["CombArea-Line1"] = [](const PicPen& p) { PicBarAndLine(p, 1, true); };
        m["CombArea-Line2"] = [](const PicPen& p) { PicAsBars(p, [](const PicPen& q) { PicBarAndLine(q, 1, true); }); };
        m["High_Low1"] = [](const PicPen& p) { PicHighLow(p, 1); };
        m["High_Low2"] = [](const PicPen& p) { PicAsBars(p, [](const PicPen& q) { PicHighLow(q, 1); }); };
        m["High_Low3"] = [](const PicPen& p) { PicHighLow(p, 3); };
        m["High_Low4"] = [](const PicPen& p) { PicAsBars(p, [](const PicPen& q) { PicHighLow(q, 3); }); };
        m["Pie"] = [](const PicPen& p) { PicPie(p, 0); };
        m["PieFrequency"] = [](const PicPen& p) { PicPie(p, 0); };
        // The axes are drawn here, around the smaller pie of variant 1, because PicPie puts no
        // card or axes behind its slices.
        m["PieAxis"] = [](const PicPen& p) {
            PicPie(p, 1);
            p.Segment(1, 14.5, 15, 14.5, kPicInk, p.Thin());
            p.Segment(1.5, 1, 1.5, 15, kPicInk, p.Thin());
        };
        m["PieScatter"] = [](const PicPen& p) { PicPieOnFrame(p, 0); };
        m["PieTriangular"] = [](const PicPen& p) { PicPieOnFrame(p, 1); };
        m["PieScatterTriang"] = [](const PicPen& p) { PicPieOnFrame(p, 1); };
        m["PieSquare"] = [](const PicPen& p) { PicPieOnFrame(p, 2); };
        m["PieScatterSquare"] = [](const PicPen& p) { PicPieOnFrame(p, 2); };
        m["PieScatterBar"] = PicPieWithBars;
        m["3DPie"] = Pic3DPie;
        m["Categorical3DPie"] = Pic3DPie;
        m["Spider"] = PicSpider;
        m["ContourPoints"] = [](const PicPen& p) { PicContour(p, true, false); };
        m["ContourMatrix"] = [](const PicPen& p) { PicContour(p, false, true); };
        m["Gridder"] = PicGridder;
        m["Polygon"] = [](const PicPen& p) { PicPolygonChart(p, false); };
        m["PolyPointConcentration"] = [](const PicPen& p) { PicPolygonChart(p, true); };
        m["Polyline"] = PicPolylineChart;
        m["Voronoi1"] = PicVoronoi;
        m["SDX5"] = [](const PicPen& p) { PicStrata(p, 0); };
        m["Rose"] = [](const PicPen& p) { PicRose(p, 0); };
        m["Wind_Rose"] = [](const PicPen& p) { PicRose(p, 1); };
        m["WindRoseRaw"] = [](const PicPen& p) { PicRose(p, 0); };
        m["Wind_Rose_Overlap"] = [](const PicPen& p) { PicRose(p, 1); };
        m["Wind_Rose_Scatt_Overlap"] = [](const PicPen& p) { PicRose(p, 2); };
        m["Wind_Rose_Scatter"] = [](const PicPen& p) { PicRose(p, 3); };
        for (int i = 1; i <= 3; ++i) m["RosD" + std::to_string(i)] = [i](const PicPen& p) { PicRose(p, i); };
        m["StereoContour1"] = [](const PicPen& p) { PicStereonet(p, true); };
        m["SteroScatter"] = [](const PicPen& p) { PicStereonet(p, false); };
        m["Structural"] = [](const PicPen& p) { PicStereonet(p, false); };
        m["Lineament"] = PicLineament;
        m["Polar"] = [](const PicPen& p) { PicPolar(p, 0); };
        m["PolarArea"] = [](const PicPen& p) { PicPolar(p, 1); };
        m["PolarScatter"] = [](const PicPen& p) { PicPolar(p, 2); };
        m["HistogramV"] = [](const PicPen& p) { PicHistogram(p, false, false); };
        m["HistogramH"] = [](const PicPen& p) { PicHistogram(p, true, false); };
        m["CategoryHisV"] = [](const PicPen& p) { PicHistogram(p, false, true); };
        m["CategoryHisH"] = [](const PicPen& p) { PicHistogram(p, true, true); };
        m["ROC_Curves"] = PicROC;
        m["Logistic_Regression"] = PicLogistic;
        m["Box"] = [](const PicPen& p) { PicBox(p, false); };
        m["BoxGroup"] = [](const PicPen& p) { PicBox(p, true); };
        m["Probability"] = PicProbability;
        m["BlanAltman"] = PicBlandAltman;
        m["Survival"] = [](const PicPen& p) { PicSurvival(p, false); };
        m["Kaplan_meier"] = [](const PicPen& p) { PicSurvival(p, true); };
        m["ClusterIcon"] = PicDendrogram;
        m["Cluster"] = PicDendrogram;
        m["Mosaic"] = PicMosaic;
        m["MosaicPref"] = PicMosaic;
        m["QC_Charts"] = PicControlChart;
        m["Dot_Plot"] = [](const PicPen& p) { PicDotPlot(p, 1); };
        m["RepeatedMesaures_Dot"] = [](const PicPen& p) { PicDotPlot(p, 3); };
        m["IndependentMesaures_Dot"] = [](const PicPen& p) { PicDotPlot(p, 2); };
        m["Heat_Map"] = PicHeatMap;
        m["Matrix_Explorer"] = PicMatrixExplorer;
        // n is a pointer to a string literal, which lives as long as the program, so storing it in
        // the lambda is fine. The number is read when the icon is drawn; the first name has none,
        // and the maximum turns its 0 into variant 1.
        for (const char* n : {"Multi_Var_Line", "Multi_Var_Line2", "Multi_Var_Line3"})
            m[n] = [n](const PicPen& p) { PicParallel(p, std::max(1, PicTrailingNumber(n)), false); };
        for (int i = 1; i <= 3; ++i) {
            m["ParallelCDia" + std::to_string(i)] = [i](const PicPen& p) { PicParallel(p, i, false); };
            m["ParallelUniAxis" + std::to_string(i)] = [i](const PicPen& p) {
                PicParallel(p, i, false);
                p.Segment(1.5, 14, 14.5, 14, kPicRed, p.Thin());
            };
        }
        m["Parallel_Dot"] = [](const PicPen& p) { PicParallel(p, 2, true); };
        m["VAS_ODI_Para_Dot"] = [](const PicPen& p) { PicParallel(p, 3, true); };
        m["GalleryTouse"] = PicGallery;
        m["StatsMethodTrigger"] = PicStatistics;
        m["DataAnal"] = PicStatistics;
        // The magnifier has to follow the scatter, which then shows faintly through the lens.
        m["DataExploration"] = [](const PicPen& p) {
            PicScatter(p, 1);
            PicMagnifier(p, 10, 6, 3.2);
        };
        m["LiveChartIcon"] = PicLiveChart;
        // Stratigraphy.
        m["Strat2"] = [](const PicPen& p) { PicStrata(p, 0); };
        m["Strat3"] = [](const PicPen& p) { PicStrata(p, 1); };
        m["StrataArea"] = [](const PicPen& p) { PicStrata(p, 2); };
        m["StrataABar"] = [](const PicPen& p) { PicStrata(p, 3); };
        m["StrataText"] = [](const PicPen& p) { PicStrata(p, 4); };
        m["StratFolder1"] = [](const PicPen& p) {
            PicDisclosure(p, false);
            p.Rect(10, 3, 4.5, 10);
            p.Fill(kPicOrange);
        };
        m["StratFolder2"] = [](const PicPen& p) {
            PicDisclosure(p, true);
            p.Rect(10, 3, 4.5, 10);
            p.Fill(kPicOrange);
        };
        m["SDXY-Axis"] = [](const PicPen& p) {
            PicStrata(p, 0);
            p.Segment(1.5, 14.5, 14.5, 14.5, kPicRed, p.Thin());
        };
        // Axis dialog settings.
        for (int n : {300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317,
                      321, 322, 323, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 344})
            m[std::to_string(n)] = [n](const PicPen& p) { PicAxisSetting(p, n); };
        // The "_3" entries are separate keys: "344" and "344_3" both exist, while 318 to 320 have
        // this form alone. They use the setting of the following number, so "318_3" shows the form
        // of 319 with the three-dimensional axes on top.
        for (int n : {318, 319, 320, 344})
            m[std::to_string(n) + "_3"] = [n](const PicPen& p) {
                PicAxisSetting(p, n + 1);
                Pic3DAxes(p);
            };
        m["AxisAttributes"] = [](const PicPen& p) { PicAxisSetting(p, 306); };
        // Tools.
        m["Marque"] = PicMarquee;
        m["Lasso"] = PicLasso;
        // The chain stores the same drawing under both names. Adding a key to a std::map leaves
        // references to its other elements valid, so the two lookups in one statement do not
        // disturb each other.
        m["Z_Zoom"] = m["Z_Zoom_Standalone"] = [](const PicPen& p) { PicZoom(p, 0); };
        m["X_Zoom"] = m["X_Zoom_Standalone"] = [](const PicPen& p) { PicZoom(p, 1); };
        m["M_Zoom"] = m["M_Zoom_Standalone"] = [](const PicPen& p) { PicZoom(p, 2); };
        m["SelectionTool"] = PicPointer;
        m["TextLine"] = m["TextLine_Standalone"] = [](const PicPen& p) { PicText(p, 0); };
        m["TextBox"] = m["TextBox_Standalone"] = [](const PicPen& p) { PicText(p, 1); };
        m["TextTable"] = m["TextTable_Standalone"] = [](const PicPen& p) { PicText(p, 2); };
        m["LineTool"] = m["LineTool_Standalone"] = PicLineTool;
        m["PolyLineTool"] = m["PolyLineTool_Standalone"] = [](const PicPen& p) { PicPolylineTool(p, false); };
        m["PolyLineTool_Fill"] = [](const PicPen& p) { PicPolylineTool(p, true); };
        m["RectangleTool"] = m["RectangleTool_Standalone"] = [](const PicPen& p) { PicShapeTool(p, 0, false); };
        m["RoundRectangleTool"] = m["RRTool_Standalone"] = [](const PicPen& p) { PicShapeTool(p, 1, false); };
        m["RoundTool"] = m["RoundTool_Standalone"] = [](const PicPen& p) { PicShapeTool(p, 2, false); };
        m["RectangleTool_Fill"] = [](const PicPen& p) { PicShapeTool(p, 0, true); };
        m["RRTool_Fill"] = [](const PicPen& p) { PicShapeTool(p, 1, true); };
        m["RoundTool_Fill"] = [](const PicPen& p) { PicShapeTool(p, 2, true); };
        m["LineThicknessTool"] = PicLineThickness;
        m["LineTypeTool"] = PicLineType;
        m["LineEndingsTool"] = [](const PicPen& p) { PicLineEndings(p, 0); };
        m["LineEndingsToolFOB"] = [](const PicPen& p) { PicLineEndings(p, 1); };
        m["LineEndingsToolPall"] = [](const PicPen& p) { PicLineEndings(p, 2); };
        m["ColorPickerTool"] = PicEyedropper;
        m["TextLineColorHeader"] = [](const PicPen& p) { PicColourHeader(p, 0); };
        m["FillColorHeader"] = [](const PicPen& p) { PicColourHeader(p, 1); };
        m["ContourColorHeader"] = [](const PicPen& p) { PicColourHeader(p, 2); };
        m["LayerManagerButton"] = [](const PicPen& p) { PicLayers(p, 0); };
        m["ViewertoolsMini"] = PicToolGrid;
        m["HiddenToolbarItemsIcon"] = PicChevrons;
        m["XZSelLocMark"] = PicCrosshair;
        // The names count from 1 and the variants from 0. Fifteen labels cover five outlines times
        // three backdrops: Label7 is variant 6.
        for (int i = 1; i <= 15; ++i) m["Label" + std::to_string(i)] = [i](const PicPen& p) { PicLabel(p, i - 1, false); };
        for (int i = 2; i <= 4; ++i)
            m["Label" + std::to_string(i) + "Simple"] = [i](const PicPen& p) { PicLabel(p, i - 1, true); };
        m["LabelBackdropPal"] = m["LabelBackdropToolBar"] = PicLabelBackdrop;
        // Controls, marks and settings.
        m["General"] = PicGear;
        m["WS"] = [](const PicPen& p) { PicWorksheetMark(p, 1.5, 2.5, 13, 11); };
        m["DataBase"] = [](const PicPen& p) { PicDatabaseMark(p, 3, 1.5, 10, 13); };
        m["Viewer"] = [](const PicPen& p) {
            PicCard(p);
            PicChartMark(p, 3, 3, 10.5, 10);
        };
        m["QuartzQuickD"] = PicQuartzQuickDraw;
        m["DefChartSize"] = PicDimensions;
        m["GridUnits"] = [](const PicPen& p) { PicRuler(p, true); };
        m["Units3"] = [](const PicPen& p) { PicRuler(p, false); };
        m["SubSuperScript"] = PicSubSuperScript;
        m["ClippingExport"] = PicClipping;
        m["SmallButton1"] = [](const PicPen& p) { PicButton(p, {0.75, 0.76, 0.80}); };
        m["BlueButton"] = [](const PicPen& p) { PicButton(p, kPicBlue); };
        m["Visible"] = [](const PicPen& p) { PicEye(p, true); };
        m["InVisible"] = [](const PicPen& p) { PicEye(p, false); };
        m["Laast"] = [](const PicPen& p) { PicPadlock(p, true); };
        m["Ulaast"] = [](const PicPen& p) { PicPadlock(p, false); };
        m["CheckBox1On"] = [](const PicPen& p) { PicCheckBox(p, true, false); };
        m["Checkbox1Off"] = [](const PicPen& p) { PicCheckBox(p, false, false); };
        m["CheckBox1OnDisabled"] = [](const PicPen& p) { PicCheckBox(p, true, true); };
        m["Checkbox1OffDisabled"] = [](const PicPen& p) { PicCheckBox(p, false, true); };
        m["SelectedSmallRadioButton"] = [](const PicPen& p) { PicRadio(p, true); };
        m["UnSelectedSmallRadioButton"] = [](const PicPen& p) { PicRadio(p, false); };
        m["Arrow1"] = [](const PicPen& p) { PicDisclosure(p, false); };
        m["Arrow2"] = [](const PicPen& p) { PicDisclosure(p, true); };
        m["NewViewers"] = PicNewViewer;
        m["OpenViewer"] = PicOpenViewer;
        m["TinyViewerStatSign"] = [](const PicPen& p) { PicSigma(p, kPicBlue); };
        m["StatMethodsOpenDrawer"] = [](const PicPen& p) { PicDrawer(p, 0); };
        m["StatMethodsCloseDrawer"] = [](const PicPen& p) { PicDrawer(p, 1); };
        m["OpenTheDrawerOnViewer"] = [](const PicPen& p) { PicDrawer(p, 0); };
        m["CloseTheDrawerOnViewer"] = [](const PicPen& p) { PicDrawer(p, 1); };
        m["DrawerForMenu"] = [](const PicPen& p) { PicDrawer(p, 2); };
        m["WSInfo"] = PicInfo;
        // From here on several entries share one drawing and differ in the argument alone;
        // changing such a function affects each icon that uses it.
        m["WSFont"] = [](const PicPen& p) { PicLetterA(p, kPicInk); };
        m["WSColor"] = PicSwatches;
        m["UnicodeSymbolPallette"] = PicSymbolGrid;
        m["NumericSeparatorsIcon"] = PicSeparators;
        m["DateAndTimeStrings"] = PicCalendarClock;
        m["Startup"] = PicPower;
        m["ClickThrough"] = PicClickThrough;
        m["ColorSelection"] = PicColourWheel;
        m["LayerManagerTextIcon"] = [](const PicPen& p) { PicText(p, 0); };
        m["LayerManagerPenIcon"] = PicPen_;
        m["LayerManagerUnSelectedIcon"] = [](const PicPen& p) { PicSelectionMark(p, false, false); };
        m["LayerManagerSelectedIcon"] = [](const PicPen& p) { PicSelectionMark(p, true, false); };
        m["LayerManagerUnSelconAct"] = [](const PicPen& p) { PicSelectionMark(p, false, true); };
        m["LayerManagerSelconAct"] = [](const PicPen& p) { PicSelectionMark(p, true, true); };
        m["StaticObjectGroup"] = PicGroup;
        m["DataManipulatorForPip"] = PicFunnel;
        m["Union"] = [](const PicPen& p) { PicUnion(p, false); };
        m["UnionThematic"] = [](const PicPen& p) { PicUnion(p, true); };
        m["Bx_PlugIn"] = PicPlugIn;
        // Documents and the application.
        m["TarnoWorksheetIcon"] = m["TarnoWS_NoLogo"] = m["WorksheetDocument"] = [](const PicPen& p) { PicDocument(p, 0); };
        m["TarnoDataBase"] = m["TarnoDB_NoLogo"] = m["DatabaseDocument"] = [](const PicPen& p) { PicDocument(p, 1); };
        m["TarnoViewer1_5Icon"] = m["ViewerDocument"] = [](const PicPen& p) { PicDocument(p, 2); };
        m["PaletteDocument"] = [](const PicPen& p) { PicDocument(p, 3); };
        m["TemplateDocument"] = [](const PicPen& p) { PicDocument(p, 4); };
        m["TarnoPREFS_NoLogo"] = m["PreferencesDocument"] = [](const PicPen& p) { PicDocument(p, 5); };
        m["TarnoWSDB_NoLogo"] = m["WorksheetDatabaseDocument"] = [](const PicPen& p) { PicDocument(p, 6); };
        m["PlainDocument"] = [](const PicPen& p) { PicDocument(p, 7); };
        m["Application"] = PicApplication;
        // Colour icons by what their users show.
        m["MenuGlyph"] = PicMenuGlyph;
        const char* moves[] = {"Down", "Left", "Right", "Up"};
        for (int d = 0; d < 4; ++d) {
            // d is an index into `moves` and into the direction table of PicMoveArrow at once,
            // which is why the two lists must agree in their order.
            m[std::string("ReturnMoves") + moves[d]] = [d](const PicPen& p) { PicMoveArrow(p, d, false); };
            m[std::string("TabMoves") + moves[d]] = [d](const PicPen& p) { PicMoveArrow(p, d, true); };
        }
        const char* aligns[] = {"AlignLeft", "AlignCentre", "AlignRight", "AlignJustified"};
        for (int k = 0; k < 4; ++k) m[aligns[k]] = [k](const PicPen& p) { PicAlignment(p, k); };
        m["LampLit"] = [](const PicPen& p) { PicLamp(p, true); };
        m["LampUnlit"] = [](const PicPen& p) { PicLamp(p, false); };
        m["FrameResizable"] = [](const PicPen& p) { PicFrameHandle(p, false, true); };
        m["FrameFixed"] = [](const PicPen& p) { PicFrameHandle(p, false, false); };
        m["FrameLocked"] = [](const PicPen& p) { PicFrameHandle(p, true, false); };
        // LineWidth0 is the hairline. ColourIconPictureName produces the same six names, so both
        // loops need the same bound.
        for (int k = 0; k < 6; ++k) m["LineWidth" + std::to_string(k)] = [k](const PicPen& p) { PicLineWidth(p, k); };
        m["NameOn"] = [](const PicPen& p) { PicCheckBox(p, true, false); };
        // The pressed look is the normal box with a dark veil at 25 percent. The rounded rectangle
        // repeats the coordinates of PicCheckBox, so a change of the box there has to be made here
        // as well.
        m["NameOnPressed"] = [](const PicPen& p) {
            PicCheckBox(p, true, false);
            p.RoundRect(2.5, 2.5, 11, 11, 1.5);
            p.Fill(kPicInk, 0.25);
        };
        m["NameOff"] = [](const PicPen& p) { PicCheckBox(p, false, false); };
        m["NameOffPressed"] = [](const PicPen& p) {
            PicCheckBox(p, false, false);
            p.RoundRect(2.5, 2.5, 11, 11, 1.5);
            p.Fill(kPicInk, 0.25);
        };
        return t;
    }();
    return *table;
}

} // namespace

// Returns 1 if the picture was drawn and 0, with the context untouched, for a null context, a side
// that is not positive or an unknown name. The picture fills the square from the origin to `side`
// in the caller's coordinates, so the caller translates first. Cairo's saved state does not
// include the path, so the context should come without an unfinished one.
int DrawIconPicture(cairo_t* cr, const std::string& name, int side)
{
    const auto& table = PicTable();
    auto it = table.find(name);
    if (!cr || side <= 0 || it == table.end()) return 0;
    cairo_save(cr);
    cairo_scale(cr, side / 16.0, side / 16.0);
    // Gives each picture the same start whatever the caller had set. Line changes both settings,
    // and the restore at the end takes that back. Other state, such as a dash pattern or a clip,
    // is inherited from the caller.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // With side 32 the context is scaled by 2 and px is 0.5, so a hairline of 0.5 unit comes out
    // one pixel wide.
    PicPen pen{cr, side, 16.0 / side};
    it->second(pen);
    cairo_restore(cr);
    return 1;
}

bool HasIconPicture(const std::string& name) { return PicTable().count(name) != 0; }

// The caller owns the result and must destroy it. Null means an unknown name, a side or scale that
// is not positive, an edge over 1024 pixels, or a failure in cairo. `scale` enlarges the device
// pixels without changing the design: side 16 at scale 2 gives 32 pixels with the strokes and
// details of a 16 pixel icon, not those of a 32 pixel one.
cairo_surface_t* NewIconPictureSurface(const std::string& name, int side, int scale)
{
    if (!HasIconPicture(name) || side <= 0 || scale <= 0 || side * scale > 1024) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side * scale, side * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    DrawIconPicture(cr, name, side);
    cairo_destroy(cr);
    // Makes sure pending drawing has reached the pixels before anyone reads them directly.
    cairo_surface_flush(surface);
    // Cairo reports a failed allocation through an error surface, not a null pointer, and drawing
    // on one has no effect. One check at the end therefore covers creation as well; the error
    // surface still has to be released.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Turns a path into a key for the picture table: "Icons:Line11_A_Cat.icns" becomes "Line11_A_Cat".
// Both ":" and "/" count as separators. A null path gives an empty name, and a name without a dot
// is returned whole.
std::string IconPictureNameOfPath(const char* path)
{
    if (!path) return std::string();
    std::string name = path;
    // The folders go before the extension is looked for; otherwise a dot in a folder's name could
    // be taken for the start of an extension.
    const size_t colon = name.find_last_of(":/");
    if (colon != std::string::npos) name.erase(0, colon + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

// Gives a key of PicTable for any id, falling back to the neutral menu mark, so the result can be
// drawn without a check. The ids tested are all different, so the order of the tests does not
// matter.
std::string ColourIconPictureName(int id)
{
    // The menu icons' numbers as their users ask for them: menu icon n is 'cicn'
    // 1280 + 10n below 70, 1980 + (n - 70) from there.
    auto menu = [](int n) { return n < 70 ? 1280 + 10 * n : 1980 + (n - 70); };
    static const char* const kMoves[] = {"ReturnMovesLeft", "ReturnMovesRight", "ReturnMovesUp", "ReturnMovesDown",
                                         "TabMovesLeft",    "TabMovesRight",    "TabMovesUp",    "TabMovesDown"};
    // Eight consecutive ids, menu icons 75 to 82. Here the directions go left, right, up, down,
    // which differs from the order in PicTable; that does no harm because the link between them is
    // the name.
    if (id >= 1985 && id <= 1992) return kMoves[id - 1985];
    static const char* const kAligns[] = {"AlignLeft", "AlignCentre", "AlignRight", "AlignJustified"};
    // Menu icons 105 to 108 are ids 2015 to 2018, since from 70 on the ids advance by one per
    // icon.
    for (int k = 0; k < 4; ++k)
        if (id == menu(105 + k)) return kAligns[k];
    // menu(85) is 1980 + 15 = 1995, and the unlit lamp follows at 1996.
    if (id == menu(85)) return "LampLit";
    if (id == menu(86)) return "LampUnlit";
    if (id == menu(98)) return "FrameFixed";
    if (id == menu(103) || id == menu(104)) return "FrameResizable";
    if (id == menu(119) || id == menu(121)) return "FrameLocked";
    // The thickness menu's widths, thinnest first.
    for (int k = 0; k < 6; ++k)
        if (id == menu(43 + k)) return "LineWidth" + std::to_string(k);
    // The header's name button: on and off, each also pressed.
    if (id == 3005) return "NameOnPressed";
    if (id == 3006) return "NameOn";
    if (id == 3007) return "NameOffPressed";
    if (id == 3008) return "NameOff";
    return "MenuGlyph";
}

// Covers ids 256 to 264, one for each entry of the list; the 9 in the range check must match its
// length. Other ids give an empty string, which callers can test for. The last two entries share
// the plain document.
std::string IconFamilyPictureName(int id)
{
    static const char* const kFamilies[] = {"WorksheetDocument", "DatabaseDocument",    "ViewerDocument",
                                            "PaletteDocument",   "TemplateDocument",    "PreferencesDocument",
                                            "WorksheetDatabaseDocument", "PlainDocument", "PlainDocument"};
    return id >= 256 && id < 256 + 9 ? kFamilies[id - 256] : "";
}

// Returns the freedesktop-style name of a themed icon that can stand in for the file's picture, or
// null if none is listed. The path goes through the same reduction as for the pictures, so a null
// path finds nothing and also gives null. The names are string literals, so the pointer stays
// valid and must not be freed.
const char* ThemeIconNameOfIconFile(const char* path)
{
    // Only names whose picture in the theme says what the tool does: the theme's zoom-in
    // is a plain plus and its selection arrows are no pointer, so those keep our drawings.
    static const std::map<std::string, const char*> kThemeNames = {
        {"M_Zoom", "edit-find-symbolic"},
        {"M_Zoom_Standalone", "edit-find-symbolic"},
        {"TextLine", "insert-text-symbolic"},
        {"TextLine_Standalone", "insert-text-symbolic"},
        {"ColorPickerTool", "color-select-symbolic"},
        {"Visible", "view-reveal-symbolic"},
        {"InVisible", "view-conceal-symbolic"},
        {"Laast", "changes-prevent-symbolic"},
        {"Ulaast", "changes-allow-symbolic"},
    };
    auto it = kThemeNames.find(IconPictureNameOfPath(path));
    return it == kThemeNames.end() ? nullptr : it->second;
}
