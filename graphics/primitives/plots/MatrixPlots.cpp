/*
 * Paints a matrix of values as coloured cells on a graphics port, in variants for bins, nodes,
 * smoothed nodes, bytes and density charts. In the three scaled variants a MatrixColourScale turns
 * a value into a palette index and a CellPainter sets that colour, then paints a rectangle or a
 * pixel of one bit image handed to the port at the end. NodeCells supplies the geometry where
 * values sit on nodes rather than in bins. The byte and density variants go straight to the port.
 * Matrices are indexed by column first, values[i][j] with i along x.
 */
#include "graphics/primitives/plots/MatrixPlots.h"

#include "foundation/numeric/UndefinedValue.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "numerics/geometry/LogColourRamps.h"

#include <cmath>
#include <cstdlib>

// ---- colour index --------------------------------------------------------------------------

MatrixColourScale::MatrixColourScale(double zmin, double zmax, int log, int ranges, double rangeStart, double rangeStep)
    : logarithmic(log)
{
    // With colour ranges the limits are replaced by those of whole bands: a start of 0, a step of
    // 10 and 4 bands give the limits 0 and 40, whatever zmin and zmax were. With one band or none
    // the limits passed in stay in force.
    if (ranges) {
        const long n = GetNumRanges(rangeStart, rangeStep, zmax);
        if (n > 1) {
            zmax = n * rangeStep + rangeStart;
            zmin = rangeStart;
            bands = n;
        }
    }
    usable = std::isfinite(zmin) && std::isfinite(zmax);
    minimum = zmin;
    // An empty or reversed range gives the factor 0 instead of a division by zero. Each finite
    // value then has the fraction 0.
    factor = zmax - zmin > 0 ? 1 / (zmax - zmin) : 0;
}

int MatrixColourScale::IndexOf(double value) const
{
    // The result -1 means "do not paint" and covers an undefined value, one that is not finite,
    // and limits that are not finite.
    if (!usable || value == UNDEFINED_VALUE || !std::isfinite(value)) return -1;
    const double f = (value - minimum) * factor;
    if (!std::isfinite(f)) return -1;
    // Bands are looked up before the test for negative fractions, so values below the range are
    // left to the band function here, while the plain scale gives them index 0.
    if (bands) return RecodeFractionalIndexForRangeColorsBase(f, bands);
    if (f < 0) return 0;
    const double raw = std::trunc(logarithmic ? GetValueForLogRampInverse(0, 255, f * 255) : f * 255);
    // Above the range the index wraps round the palette.
    return (int)std::fmod(raw, 256.0);
}

namespace {

// For code that adds up or scales raw values itself: an undefined value must be caught before the
// arithmetic, as it could no longer be recognised in a sum.
bool Defined(double v) { return v != UNDEFINED_VALUE && std::isfinite(v); }

// Where the cells of one call go: the port's foreground colour follows each painted value,
// and a cell is either a filled rectangle or a pixel of the call's bit image.
class CellPainter {
public:
    CellPainter(GraphicsPort* port, const RGBColor* palette, const MatrixColourScale& scale)
        : port(port), palette(palette), scale(scale)
    {
        int logX = 0, logY = 0;
        port->GetPortInverseAndLogStatus(&reverseX, &reverseY, &logX, &logY);
        // An image has cells of equal size, which fits linear axes only: on a logarithmic axis
        // equal steps in value differ in width on the page. There, and in QuickDraw mode, cells
        // are drawn as rectangles.
        imageAllowed = !logX && !logY && !port->IsPortInQuickDrawState();
    }
    // Frees an image that was started but never handed over. After DrawImage the pointer is null
    // and nothing happens here.
    ~CellPainter() { std::free(image); }
    // A copy would hold the same image pointer and free it a second time.
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

    // An image of the given size when the port and the matrix allow one; false otherwise.
    bool StartImage(bool largeEnough, long w, long h)
    {
        // The size test comes first because callers pass differences such as nx - 2, which may be
        // zero or negative for a small matrix. Callers need not look at the result; HasImage tells
        // them the same.
        if (!imageAllowed || !largeEnough) return false;
        image = port->CreateTarnoImage(w, h);
        if (!image) return false;
        width = w;
        height = h;
        return true;
    }
    bool HasImage() const { return image != nullptr; }

    // Sets the colour of a value: false for a cell that stays unpainted.
    bool Colour(double value)
    {
        const int index = scale.IndexOf(value);
        if (index < 0) return false;
        // The port's colour is set only when the index changes, which saves calls over areas of
        // one colour. This relies on nothing else changing the foreground colour while the painter
        // is at work.
        if (index != current) {
            port->RGBForeColor(&palette[index]);
            current = index;
        }
        return true;
    }
    void Pixel(long column, long row)
    {
        // On a reversed axis the pixel is mirrored within the image: in a width of 10, column 0
        // goes to 9. Colour must have returned true beforehand, since current starts at -1 and is
        // used as a palette index below.
        if (reverseX) column = width - 1 - column;
        if (reverseY) row = height - 1 - row;
        port->SetPixelValueInTarnoImage(image, width, height, column, row, &palette[current]);
    }
    void Rectangle(double xa, double ya, double xb, double yb) { port->FillSquare(xa, ya, xb, yb); }
    // Hands the image to the port over a world rectangle, enlarged first to the device size
    // when asked.
    void DrawImage(double xa, double ya, double xb, double yb, bool enlarge)
    {
        if (!image) return;
        // The pointer and both sizes go in by address, because enlarging may replace the image.
        // That is why they are read again only after this call.
        if (enlarge) port->RemapTarnoImageSizeIfNewAreaExpanded(&image, &width, &height, xa, ya, xb, yb);
        void* handed = image;
        // The pointer is cleared before the call because the port takes over the image with it;
        // otherwise the destructor would free memory that is no longer the painter's.
        image = nullptr;
        port->FillRectangleWithTarnoBitImageCallerLooseOwnership(handed, width, height, xa, ya, xb, yb);
    }

private:
    GraphicsPort* port;
    const RGBColor* palette;
    const MatrixColourScale& scale;
    void* image = nullptr;
    long width = 0, height = 0;
    int reverseX = 0, reverseY = 0;
    bool imageAllowed = false;
    int current = -1;
};

// The node layout: value (i, j) at (x0 + i·dx, y0 + j·dy); its cell reaches half a step each
// way, the outer cells stop at the rectangle. A single node along an axis has no step: its
// cell is the whole rectangle along that axis, so a one-row matrix paints one band.
struct NodeCells {
    double x0, y0, dx, dy, hx, hy;
    long nx, ny;
    NodeCells(long nx, long ny, double x0, double y0, double x1, double y1)
        : x0(x0), y0(y0), dx(nx > 1 ? (x1 - x0) / (nx - 1) : x1 - x0), dy(ny > 1 ? (y1 - y0) / (ny - 1) : y1 - y0), hx(0),
          hy(0), nx(nx), ny(ny)
    {
        // The half steps are stored as negative numbers, so adding one moves back by half a cell.
        // Along an axis with a single node it stays 0 and the cell spans the whole side.
        if (nx > 1) hx = -0.5 * dx;
        if (ny > 1) hy = -0.5 * dy;
    }
    void Cell(long i, long j, double* xLo, double* xHi, double* yLo, double* yHi) const
    {
        *xLo = i == 0 ? x0 : hx + (x0 + dx * i);
        *xHi = hx + (x0 + dx * (i + 1));
        // The last cell has been reckoned half a step too far and is pulled back. Three nodes over
        // 0 to 10 have a step of 5 and the cells 0 to 2.5, 2.5 to 7.5 and 7.5 to 10.
        if (i == nx - 1) *xHi += hx;
        *yLo = j == 0 ? y0 : y0 + dy * j + hy;
        *yHi = hy + (y0 + dy * (j + 1));
        if (j == ny - 1) *yHi += hy;
    }
    // False throughout when an axis has fewer than three nodes, as each node then lies on the
    // border.
    bool Interior(long i, long j) const { return i > 0 && i < nx - 1 && j > 0 && j < ny - 1; }
    // From half a cell inside the first node to half a cell inside the last.
    void InteriorRectangle(double* xa, double* ya, double* xb, double* yb) const
    {
        *xa = x0 + dx + hx;
        *ya = y0 + dy + hy;
        *xb = x0 + (nx - 1) * dx + hx;
        *yb = y0 + (ny - 1) * dy + hy;
    }
};

}  // namespace

// ---- heat map: bins ------------------------------------------------------------------------

void PlotMatrix256ColorsWithPaletteDFPHeatMap(double** values, long nx, long ny, GraphicsPort* port, double x0, double y0,
                                              double x1, double y1, double zmin, double zmax, const RGBColor* palette,
                                              int logarithmic, int ranges, double rangeStart, double rangeStep)
{
    if (!values || !port || !palette || nx < 1 || ny < 1) return;
    const MatrixColourScale scale(zmin, zmax, logarithmic, ranges, rangeStart, rangeStep);
    CellPainter painter(port, palette, scale);
    // The image has one pixel per bin. If none can be made, the loop below paints the same bins as
    // rectangles.
    painter.StartImage(nx > 1 && ny > 1, nx, ny);
    // Here a value fills a bin, so the side is divided by nx and the cells are equal: 4 bins over
    // 0 to 20 are 5 wide each, with no half cells at the ends.
    const double dx = (x1 - x0) / nx, dy = (y1 - y0) / ny;
    for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
            // A null column is skipped and its cells stay unpainted, as does a value without a
            // colour. Colour has to run before the painting because it sets the colour in use.
            if (!values[i] || !painter.Colour(values[i][j])) continue;
            if (painter.HasImage())
                painter.Pixel(i, j);
            else
                painter.Rectangle(x0 + i * dx, y0 + j * dy, x0 + (i + 1) * dx, y0 + (j + 1) * dy);
        }
    painter.DrawImage(x0, y0, x1, y1, true);
}

// ---- plain matrix: nodes ---------------------------------------------------------------------

void PlotMatrix256ColorsWithPaletteDFP(double** values, long nx, long ny, GraphicsPort* port, double x0, double y0, double x1,
                                       double y1, double zmin, double zmax, const RGBColor* palette, int logarithmic, int ranges,
                                       double rangeStart, double rangeStep)
{
    if (!values || !port || !palette || nx < 1 || ny < 1) return;
    const MatrixColourScale scale(zmin, zmax, logarithmic, ranges, rangeStart, rangeStep);
    CellPainter painter(port, palette, scale);
    // The image holds the inner nodes only. The outer cells are half as wide or high and would not
    // fit its even grid, so they are drawn as rectangles even when there is an image.
    painter.StartImage(nx > 2 && ny > 2, nx - 2, ny - 2);
    const NodeCells cells(nx, ny, x0, y0, x1, y1);
    for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
            if (!values[i] || !painter.Colour(values[i][j])) continue;
            if (painter.HasImage() && cells.Interior(i, j)) {
                // The image begins at node (1, 1), hence the shift by one in both directions.
                painter.Pixel(i - 1, j - 1);
                continue;
            }
            double xLo, xHi, yLo, yHi;
            cells.Cell(i, j, &xLo, &xHi, &yLo, &yHi);
            painter.Rectangle(xLo, yLo, xHi, yHi);
        }
    double xa, ya, xb, yb;
    // For three nodes over 0 to 10 this gives 2.5 to 7.5, the span of the one inner cell, so the
    // image meets the border rectangles without a gap. Without an image the result is not used.
    cells.InteriorRectangle(&xa, &ya, &xb, &yb);
    painter.DrawImage(xa, ya, xb, yb, false);
}

// ---- smoothed matrix -------------------------------------------------------------------------

void PlotMatrix256ColorsWithPaletteDFPSmooth(double** values, long nx, long ny, GraphicsPort* port, double x0, double y0,
                                             double x1, double y1, double zmin, double zmax, const RGBColor* palette,
                                             int logarithmic, int ranges, double rangeStart, double rangeStep)
{
    if (!values || !port || !palette || nx < 1 || ny < 1) return;
    for (long i = 0; i < nx; ++i)
        if (!values[i]) return;   // the quarters read the neighbouring columns
    const MatrixColourScale scale(zmin, zmax, logarithmic, ranges, rangeStart, rangeStep);
    CellPainter painter(port, palette, scale);
    // Each inner cell is split into two by two pixels: 5 nodes have 3 inner cells and so 2 * 5 - 4
    // = 6 pixels along that axis.
    painter.StartImage(nx > 2 && ny > 2, 2 * nx - 4, 2 * ny - 4);
    const NodeCells cells(nx, ny, x0, y0, x1, y1);
    // The quarters in drawing order: which half (0 left or lower, 1 right or upper) and the
    // three neighbours as offsets.
    struct Quarter {
        int right, upper;
        int di[3], dj[3];
    };
    // Each quarter uses the three nodes round its own corner. The first, at the lower left, takes
    // the diagonal neighbour (-1, -1), the left one (-1, 0) and the lower one (0, -1).
    static const Quarter quarters[4] = {
        {0, 0, {-1, -1, 0}, {-1, 0, -1}},
        {0, 1, {-1, -1, 0}, {0, 1, 1}},
        {1, 1, {0, 1, 1}, {1, 1, 0}},
        {1, 0, {0, 1, 1}, {-1, -1, 0}},
    };
    for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
            const double v = values[i][j];
            if (!Defined(v)) continue;
            double xLo, xHi, yLo, yHi;
            cells.Cell(i, j, &xLo, &xHi, &yLo, &yHi);
            // Border nodes lack some of these neighbours, so they are painted in their own value
            // without smoothing. This test also keeps the neighbour reads below inside the matrix.
            if (!cells.Interior(i, j)) {
                if (painter.Colour(v)) painter.Rectangle(xLo, yLo, xHi, yHi);
                continue;
            }
            const double xm = xLo + (xHi - xLo) * 0.5, ym = yLo + (yHi - yLo) * 0.5;
            for (const Quarter& q : quarters) {
                // The node counts twice and the three neighbours once, and 0.2 makes it an average
                // of five: a node of 10 with the neighbours 10, 10 and 20 gives 0.2 * 60 = 12.
                double sum = v + v;
                bool complete = true;
                for (int n = 0; n < 3 && complete; ++n) {
                    const double w = values[i + q.di[n]][j + q.dj[n]];
                    complete = Defined(w);
                    sum += w;
                }
                // One undefined neighbour leaves just this quarter blank; the other quarters of
                // the cell may still be painted.
                if (!complete || !painter.Colour(0.2 * sum)) continue;
                if (painter.HasImage())
                    painter.Pixel(2 * i - 2 + q.right, 2 * j - 2 + q.upper);
                else
                    painter.Rectangle(q.right ? xm : xLo, q.upper ? ym : yLo, q.right ? xHi : xm, q.upper ? yHi : ym);
            }
        }
    double xa, ya, xb, yb;
    cells.InteriorRectangle(&xa, &ya, &xb, &yb);
    painter.DrawImage(xa, ya, xb, yb, false);
}

// ---- byte matrices ---------------------------------------------------------------------------

void PlotMatrix256Colors(unsigned char** values, long nx, long ny, GraphicsPort* port, double x0, double y0, double x1, double y1)
{
    if (!values || !port || nx < 1 || ny < 1) return;
    const double dx = (x1 - x0) / nx, dy = (y1 - y0) / ny;
    RGBColMod colour(0, 0, 0);
    for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
            if (!values[i]) continue;
            // The byte is coloured by its place between 0 and 255, so this variant needs no
            // palette.
            colour.ContourColor(0, 255, values[i][j], 0.8, 0.5);
            port->RGBPencolor(&colour);
            port->FillSquare(x0 + i * dx, y0 + j * dy, x0 + (i + 1) * dx, y0 + (j + 1) * dy);
        }
}

void PlotMatrix256ColorsWithPalette(unsigned char** values, long nx, long ny, GraphicsPort* port, double x0, double y0, double x1,
                                    double y1, const RGBColor* palette)
{
    if (!values || !port || !palette || nx < 1 || ny < 1) return;
    const double dx = (x1 - x0) / nx, dy = (y1 - y0) / ny;
    for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
            if (!values[i]) continue;
            // An unsigned byte reaches from 0 to 255, so the palette must have 256 entries.
            port->RGBForeColor(&palette[values[i][j]]);
            port->FillSquare(x0 + i * dx, y0 + j * dy, x0 + (i + 1) * dx, y0 + (j + 1) * dy);
        }
}

// ---- density chart ---------------------------------------------------------------------------

void PlotMatrix256ColorsWithPaletteDFPForDensityTypeChart(double** values, long nx, long ny, GraphicsPort* port, double x0,
                                                          double y0, double, double, double zmin, double zmax,
                                                          const RGBColor* palette, double cellSize)
{
    // The far corner is left unnamed in the parameter list because cellSize and the counts alone
    // decide how far the chart extends.
    if (!values || !port || !palette || nx < 1 || ny < 1) return;
    const double k = zmax - zmin > 0 ? 1 / (zmax - zmin) : 0;
    const double s = cellSize, hs = -0.5 * s;
    for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
            if (!values[i] || !Defined(values[i][j])) continue;
            const double raw = std::trunc((values[i][j] - zmin) * k * 255);
            // Index 0 is left blank, so the background shows at the low end. With limits 0 and 100
            // a value of 0.3 gives 0.765, cut to 0, and is not painted, while 50 gives 127.
            // Written this way round, the test also turns away a NaN.
            if (!(raw > 0)) continue;
            // Values above the range take the last colour here, whereas MatrixColourScale wraps
            // them round.
            const int index = raw > 255 ? 255 : (int)raw;
            double xLo = i == 0 ? x0 : x0 + i * s + hs, xHi = x0 + (i + 1) * s + hs;
            double yLo = j == 0 ? y0 : y0 + j * s + hs, yHi = y0 + (j + 1) * s + hs;
            // The last cell stops on its node: three nodes with a cell size of 4 end at 8, the
            // length the grid lines below have too.
            if (i == nx - 1) xHi += hs;
            if (j == ny - 1) yHi += hs;
            port->RGBForeColor(&palette[index]);
            port->FillSquare(xLo, yLo, xHi, yHi);
        }
}

void PlotMatrix2GridForDensityTypeChart(long nx, long ny, GraphicsPort* port, double x0, double y0, double, double, double cellSize)
{
    if (!port) return;
    const double s = cellSize, hs = -0.5 * s;
    // The lines run midway between nodes, on the cell borders of the density chart: three nodes
    // with a cell size of 4 give lines at 2 and 6 from x0. A single node gives none.
    for (long k = 1; k < nx; ++k) {
        port->DrawLine(x0 + k * s + hs, y0, x0 + k * s + hs, y0 + s * (ny - 1));
        port->FlushPort();
    }
    for (long k = 1; k < ny; ++k) {
        port->DrawLine(x0, y0 + k * s + hs, x0 + s * (nx - 1), y0 + k * s + hs);
        port->FlushPort();
    }
}
