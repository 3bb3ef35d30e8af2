#pragma once
// What the contour family's drawers share: the level count of the "Num:" menu, the
// triangulation of a chart's X, Y and Z arrays, a level's label text, the colour bar of a
// value range and the passes over the points of a triangulated chart.
#include <cstddef>
#include <cstdint>

struct BX_Tri_Communication;
class BXGraphicsViewerWindow;
struct ChartContext;
class DefinedDataArrays;
class GraphicsPort;
struct RGBColor;
struct SeriesPassInput;
class ShortXYVectorWithDataPointer;
struct TheViewersSwapSpace;
struct ViewerChartMirrors;
enum class ChartOutput;

// 256 divided by the interval of a contour-interval menu item (16 for an item outside 1 to
// 23), in integer division.
int ContourLevelCountForInterval(int menuValue);
// The ternary contour's "Num:" item divides the 256 palette colours itself: 256 / item
// levels, an item below 1 counting as 1.
int TernaryContourLevelCount(int menuValue);
// Delaunay triangles of the arrays' X and Y (Z riding as the point attribute) taken into
// the arrays; the object lists of the arrays are gone afterwards. false without triangles.
bool TriangulateTheChartArrays(DefinedDataArrays* data);
// The triangles of the last few point sets triangulated for a chart (KeptTriangulations.cpp):
// TakeTheKeptTriangles gives a record without triangles those kept for exactly its points
// (a list from malloc, as the triangulator's), false when none are kept; KeepTheTriangles
// keeps out's triangles for in's points.
bool TakeTheKeptTriangles(BX_Tri_Communication* record);
void KeepTheTriangles(const BX_Tri_Communication& in, const BX_Tri_Communication& out);
// A level as the current number format writes it, with "0" before a leading separator.
void ContourLevelLabelText(double level, char* text, size_t size);
void ContourLevelLabelText(ChartContext& context, double level, char* text, size_t size);
// The colour bar from zmin to zmax, titled, in the variable's number format; sets the
// legend's data range and the drawn flag. On screen the stripe's rectangle is recorded.
void DrawTheContourColourBar(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output, double zmin,
                             double zmax, int logarithmic, const char* title, long formatVariable);
// The same with the bar's end values apart from the legend's data range, and the header
// apart from the text the bar's box is sized by.
struct ContourColourBar {
    double valueMin = 0, valueMax = 0, rangeMin = 0, rangeMax = 0;
    int logarithmic = 0;
    const char* header = nullptr;
    const char* sizing = nullptr;
    long formatVariable = -1;
};
void DrawTheContourColourBar(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output,
                             const ContourColourBar& bar);
// The same over a chart context, for its output.
void DrawTheContourColourBar(ChartContext& context, GraphicsPort* port, double zmin, double zmax, int logarithmic,
                             const char* title, long formatVariable);
void DrawTheContourColourBar(ChartContext& context, GraphicsPort* port, const ContourColourBar& bar);
// The colour legend's kind and whether it is logarithmic; typed levels or a typed range
// (kinds 2 and 3) widen [zmin, zmax] to take them in, and then true.
bool WidenTheRangeByTheTypedLegend(ChartContext& context, double* zmin, double* zmax, int* kind, int* logarithmic);
// The palette entry (0 to 255) of a value: by the chart's ranges legend (kind 4 or -4) the
// centre entry of its range, else a clamped ramp from minimum to maximum.
int GetIndexForColorPallete(const TheViewersSwapSpace& chart, const ViewerChartMirrors& mirrors, double value,
                            double minimum, double maximum);
// The same entry of the palette made the port's foreground colour.
void SetRGBColorBinnedOrNotWithPalette(const TheViewersSwapSpace& chart, const ViewerChartMirrors& mirrors,
                                       RGBColor* palette, double value, double minimum, double maximum,
                                       GraphicsPort* port);
// A contour label's number text tidied in place (notation 0 fixed, 1 "E" form, 2 or more the
// power-of-ten form with a raised exponent); the buffer has room for eight more characters
// than the text.
void PolishLabelnumbersAccordingToContourLabelSetting(int notation, int decimals, int removeGrouping,
                                                      int dropUnitMantissa, int leadingZero, char* text);
// The polygons of the chart's tool list 0 that reach the world rectangle: mode 1 clips the
// Quartz drawing to their union (one saved graphics state; 1 when clipped), 2 outlines them,
// 3 outlines them with a shadow (both 0).
int PlotPolygonsAndCreateClippingRegion(ChartContext& context, double xmin, double ymin, double xmax, double ymax,
                                        GraphicsPort* port, int mode);
// A point's hit entry at its pixel (far points at the safe box's edge).
void AddTheContourChartPoint(const SeriesPassInput& in, double x, double y, long row);
// The series input over a contour chart's `count` points (X and Y, the first two of the
// data's arrays), with object markers, each point's hit entry added as above.
SeriesPassInput TheContourChartPoints(GraphicsPort* port, ShortXYVectorWithDataPointer* hits, DefinedDataArrays* data,
                                      long count);
// Over the hit entries inside the grown plot rectangle: selection discs (marker rectangles
// with markers, else 8 x 8 pixels), the markers when asked, and the names to be shown.
void DrawTheContourPointPasses(ChartContext& context, const SeriesPassInput& in, bool markers);
void DrawTheContourPointPasses(BXGraphicsViewerWindow* v, const SeriesPassInput& in, bool markers);
// The end of a triangulated chart's drawing before its colour bar: a black pen, no layout
// mode, 10 points in the default font (the style as the drawing left it), the drawing ended.
void EndTheContourChartDrawing(GraphicsPort* port);
// Frees a grid of nx malloc'ed columns (the layout the viewer's worksheet queue frees).
void FreeGridderMatrix(double** grid, long nx);
namespace gridder_chart {
// The balanced selections' quotas: `remove` candidates taken one at a time from the most
// crowded of the sectors' counts (the last of their index sort), into quota; counts keep
// what stays.
void LevelTheSectorCounts(int32_t* counts, int sectors, long remove, int32_t* quota);
// The inverse-distance grid; `indexed` finds each node's candidates through a grid of cells
// rather than by scanning every point of its Y band, with the same result to the bit.
double** GridByInverseDistance(const double* x, const double* y, const double* z, long n, long nx, long ny,
                               long maxPoints, int selection, double radius, int weight, double x0, double y0,
                               double dx, double dy, bool normalise, bool indexed);
// One making of that grid into a grid of the undefined value, the points ranked by the index
// sort of Y (exactRanks) or by (Y, point); the answers below.
enum { kGridMade = 1, kGridNoMemory = 0, kGridRankTiesMattered = 2 };
int RunTheInverseDistanceGrid(double** grid, const double* x, const double* y, const double* z, long n, long nx,
                              long ny, long maxPoints, int selection, double radius, int weight, double x0, double y0,
                              double dx, double dy, bool normalise, bool indexed, bool exactRanks);
}  // namespace gridder_chart
// Moving means of half-width h over an nc x nr matrix (columns of nr values) in place, the
// windows shrinking toward the border; false, matrix unchanged, when 2h is not below nc and
// nr or memory is short.
bool SmoothTheContourMatrix(double** m, long nc, long nr, long h);

// The density chart's grid: cell size, counting radius and nodes along X and Y for ranges
// wX and wY, N nodes along the shorter, and an expansion in percent. Not valid for a range
// without spread.
struct DensityGridGeometry {
    double cell = 0, radius = 0;
    long nx = 0, ny = 0;
    bool valid = false;
};
DensityGridGeometry DensityGridGeometryOf(double wX, double wY, int cells, double expansion);
// The density of the points at every node (nx malloc'ed columns of ny values; null for more
// than 10^6 nodes or without memory): with anisotropy q of 1 the weights of the points in
// the counting circle, 1 / (9 d / r + 1)^p; else by calculation 2 the weights within the
// rotated ellipse, 3 the dominant and any other the mean orientation over directions
// `step` degrees apart.
double** CreateDensityGrid(const double* x, const double* y, long n, double x0, double y0,
                           const DensityGridGeometry& g, double q, double angle, double power, int calculation,
                           double step);
