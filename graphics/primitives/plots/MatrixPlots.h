#pragma once
// Matrices of values painted as cells of a 256-colour palette on a chart's port.
//
// A matrix is nx column pointers of ny doubles each: value (i, j) is column i (along world
// x), row j (along world y). The undefined value, NaN and infinities leave their cell
// unpainted. Index 0 of the palette is the colour of zmin, 255 of zmax; with the range flag
// the values fall into bands of equal width from range start by range step (the palette
// index at the middle of each band); with the log flag the ramp is 255·log10(1 + 9f).
// Values below zmin take entry 0; values above the range wrap round the palette (f = 1.2
// gives 50), as the charts have always shown them.
//
// Cell layouts: the heat map and the byte matrices use bins (nx by ny equal cells over the
// world rectangle); the plain and smoothed matrices use nodes (value (i, j) at the node
// x0 + i·dx, y0 + j·dy with dx = (x1 - x0)/(nx - 1), the cell half a step either side,
// clipped to the rectangle). On a Quartz port without logarithmic axes a large matrix is
// written into one bit image instead of thousands of rectangles; a reversed axis mirrors
// the image so that cells land where the rectangles would.
#include "platform/core/MacTypes.h"

class GraphicsPort;

void PlotMatrix256ColorsWithPaletteDFPHeatMap(double** values, long nx, long ny, GraphicsPort* port, double x0, double y0,
                                              double x1, double y1, double zmin, double zmax, const RGBColor* palette,
                                              int logarithmic, int ranges, double rangeStart, double rangeStep);
void PlotMatrix256ColorsWithPaletteDFP(double** values, long nx, long ny, GraphicsPort* port, double x0, double y0, double x1,
                                       double y1, double zmin, double zmax, const RGBColor* palette, int logarithmic, int ranges,
                                       double rangeStart, double rangeStep);
// Interior cells split into four quarters, each the weighted mean of the cell (twice) and
// its three neighbours on that side; a quarter with an undefined neighbour stays empty.
void PlotMatrix256ColorsWithPaletteDFPSmooth(double** values, long nx, long ny, GraphicsPort* port, double x0, double y0,
                                             double x1, double y1, double zmin, double zmax, const RGBColor* palette,
                                             int logarithmic, int ranges, double rangeStart, double rangeStep);

// Byte matrices in bins: a hue ramp of the byte, or the palette entry of the byte.
void PlotMatrix256Colors(unsigned char** values, long nx, long ny, GraphicsPort* port, double x0, double y0, double x1, double y1);
void PlotMatrix256ColorsWithPalette(unsigned char** values, long nx, long ny, GraphicsPort* port, double x0, double y0, double x1,
                                    double y1, const RGBColor* palette);

// Square cells of the given size from (x0, y0) and their grid, for the density chart; x1
// and y1 are not used. A cell whose index is 0 or less stays empty; indexes above 255 take
// the last entry.
void PlotMatrix256ColorsWithPaletteDFPForDensityTypeChart(double** values, long nx, long ny, GraphicsPort* port, double x0,
                                                          double y0, double x1, double y1, double zmin, double zmax,
                                                          const RGBColor* palette, double cellSize);
void PlotMatrix2GridForDensityTypeChart(long nx, long ny, GraphicsPort* port, double x0, double y0, double x1, double y1,
                                        double cellSize);

// The palette index of one value under the colour settings of a call, or -1 when the cell
// stays unpainted. Settled once per call, as the plots do.
class MatrixColourScale {
public:
    MatrixColourScale(double zmin, double zmax, int logarithmic, int ranges, double rangeStart, double rangeStep);
    int IndexOf(double value) const;

private:
    double minimum = 0, factor = 0;
    long bands = 0;
    int logarithmic = 0;
    bool usable = true;
};
