#pragma once
// What every chart drawer shares inside the pane's frame, so that a drawer only chooses
// options and draws. The frame itself is the viewer's (its screen and print frames, which a
// context's ChartPaneFrame opens through the services).
//
// Output rules: a print drawing builds a scratch hit list that the frame frees; it never
// touches the viewer's screen hit list, posts no pane message and records no axis
// rectangles, so clicks after a print or an export still find what the screen shows.
//
// Points to pixels: lines and areas are clipped in world coordinates before any point is
// converted to pixels, and points that are not finite are dropped, so far-out values never
// overflow the device arithmetic.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/records/ViewerPaneErrorCondition.h"

#include "numerics/geometry/ConvexHull.h"

#include <cstdint>
#include <memory>
#include <vector>

enum BXFontStyle : int;
class AxisProperty;
class BXVirtualDataBase;
class ChartServices;
struct ChartContext;
class DefinedDataArrays;
class GraphicsPort;
class PatternMod;
class ShortXYVectorWithDataPointer;

enum class ChartOutput { Screen, Print };

// The opening of a chart's drawing: false when one of its first `count` picks is not
// chosen, or (`suitableSelections`) when the palette's selections do not suit the chart (on
// screen the pane's tip says so); else, on screen, the axis rectangle whose click opened the
// axis dialog is drawn.
bool OpenTheChartDrawing(ChartContext& context, const int32_t* picks, int count, ChartOutput output, GraphicsPort* port,
                         bool suitableSelections = false);
// The same for a chart over the palette's first list, whose first pick must be chosen;
// false too with no port or no data view.
bool OpenTheListChartDrawing(ChartContext& context, ChartOutput output, GraphicsPort* port);

// The Fill menu's choice: its colour in `fill`, and the pattern to fill with when a known
// pattern is chosen (null for a plain colour, or when the pattern cannot be made).
std::unique_ptr<PatternMod> TheChosenFillPattern(ChartServices& services, RGBColor* fill);

// The chart's current axis record when the axis request made one (`made`) with all four
// axes; else none, and the chart draws without axes.
AxisProperty* TheCompleteCurrentAxis(ChartServices& services, bool made);

// A matrix chart's axis titles where the axis dialog left them to the chart (axis mode 2):
// "Variable Direction" along X, "Object Direction" along Y.
void TitleTheMatrixDirections(AxisProperty* axes, int axisMode);

// A drawing that stops for a reason the pane tells on screen; an output drawing (print,
// pictures, PDF) tells nothing.
void TellThePaneOnScreen(ChartServices& services, bool screen, ViewerPaneErrorCondition condition, GraphicsPort* port);

// The end of a drawing's text: a black pen and the port's default text (no layout mode,
// plain, 10 points, the default font), then the drawing is ended.
void EndTheChartTextDrawing(GraphicsPort* port);
// A chart's text before its labels: 10-point plain Helvetica through the text layout
// engine, upright.
void TakeTheHelveticaText(GraphicsPort* port);
// The port's default text: no layout mode, plain, 10 points, the default font, and a
// one-pixel pen.
void TakeTheDefaultText(GraphicsPort* port);
// The same, upright, after a chart's axes have drawn their text.
void TakeTheDefaultTextAfterTheAxes(GraphicsPort* port);
// A chart's own text, plain (no layout mode) in the style, size and font, and a one-pixel
// pen.
void TakeThePlainText(GraphicsPort* port, const char* font, BXFontStyle style, int size);

// The data arrays over the picks (only rows where all are defined and pass the filters;
// with compaction 0 every row that passes the filters, undefined values kept), or null,
// after which the screen posts pane condition 1 (no valid data).
DefinedDataArrays* BuildChartDataArrays(ChartContext& context, int32_t* picks, int count, GraphicsPort* port,
                                        int compaction = 1);
// The part of the window a screen drawing can change, in port pixels: the clip within the
// visible region, which an update narrows to what was invalid. A drawer of many shapes
// leaves out those wholly beyond it before building them. Print, pictures, PDF and copies
// want the whole drawing: there every shape reaches it.
class ThePaintedArea {
public:
    explicit ThePaintedArea(ChartContext& context);
    ~ThePaintedArea();
    ThePaintedArea(const ThePaintedArea&) = delete;
    ThePaintedArea& operator=(const ThePaintedArea&) = delete;
    // Whether a shape's pixel rectangle reaches into the area, with two pixels around it
    // for anti-aliasing and half an outline.
    bool Reaches(const Rect& shape) const;

private:
    // The clip within the visible region of the window's port, when it is the current port.
    void TakeThePaintedPartOf(CGrafPtr port);
    RgnHandle region = nullptr;  // null: everything is painted
    Rect bounds = {0, 0, 0, 0};
};

// Markers of one look that fall on one pixel paint the same pixels: within a run of one
// look each pixel takes its marker once. A dense scatter has many rows to a pixel, and its
// drawing then costs what its pixels hold, not its rows. Runs end where the look changes,
// so the order of markers of different looks stays as drawn.
class OnePerPixelInALook {
public:
    // The pixels (port coordinates) the markers may fall on; others always paint.
    explicit OnePerPixelInALook(const Rect& pixels);
    // The next marker's look: a marker number, a size and a colour.
    void Look(const void* marker, int size, const RGBColor& colour);
    // True when no marker of the current run took this pixel yet (it takes it now).
    bool First(int h, int v);

private:
    Rect area;
    int width = 0;
    // While the look changes seldom, one bit per pixel (a large plot's table stays within
    // the caches, and it is read at random), cleared at each change of look; past
    // kBitClearings changes, per pixel the run that last took it, in 16 bits, cleared once
    // per 65,535 changes.
    static constexpr int kBitClearings = 64;
    std::vector<uint64_t> taken;
    int clearings = 0;
    bool byRuns = false;
    std::vector<uint16_t> run;
    uint16_t current = 1;
    const void* lookMarker = nullptr;
    int lookSize = -1;
    RGBColor lookColour = {0, 0, 0};
};

// The ranges of a two-dimensional chart with its X and Y in arrays 0 and 1: the automatic
// ranges from the data handed to the axis service, the plotted ranges told to the data
// view and, for the active chart on screen, the data's extremes recorded in its axes.
struct BinaryChartRanges {
    double xMin = 0, xMax = 1, xStep = 0.1, yMin = 0, yMax = 1, yStep = 0.1;
    int drawingMode = 0;
};
// A colour bar's labels: of its 256 entries only the ends, the least and the greatest
// value, are shown.
struct ColourBarEnds {
    double values[256] = {};
    unsigned char shown[256] = {};
};
ColourBarEnds TheColourBarEnds(double least, double greatest);
// The range a colour bar shows, told to the legend's extras as this drawing's data range and
// to the palette's 255 colours (over logarithms when `logarithmic`).
void TellTheLegendTheColourRange(ChartContext& context, double least, double greatest, int logarithmic);
// The chart's standard legend of swatches (its look, at legendRect[0]'s corner): the box
// sized by the entries' text, the measure starting from `width` by `height` with at least
// `least` by `least`, the item height kept for the legend's clicks; the box as drawn, set
// on the port (moved by the page's offset on screen).
longRect SizeAndShowTheSwatchLegend(ChartContext& context, GraphicsPort* port, long count, char** entries, long width,
                                    long height, long least, bool screen);
// The port's dimensions set to a chart's rectangles, in whole pixels and exact, moved by
// (dx, dy).
void MoveThePortOnto(GraphicsPort* port, longRect frame, DFPRect exact, int32_t dx, int32_t dy);
// ---- points to pixels
// The part of the segment from a to b inside the rectangle (Liang and Barsky); false when
// nothing of it is inside or a coordinate is not finite.
bool ClipSegmentToWorld(double& ax, double& ay, double& bx, double& by, const DFPRect& box);
// The world size of one pixel of the port at the world point (x, y): the step below which
// two points fall on one pixel.
void WorldSizeOfOnePixelAt(GraphicsPort* port, double x, double y, double* dx, double* dy);
// A world rectangle far enough beyond the port's world that clipped lines look the same,
// and near enough that every point in it converts to pixels safely.
DFPRect SafeDrawingBox(GraphicsPort* port);

// A polyline traced through points in a given order, drawn with one dash mask (null:
// solid), in these stages:
// 1. a point that is not finite is left out;
// 2. each segment is clipped to the safe box, and pieces broken by the clip are stroked
//    apart;
// 3. a point within one pixel (in both directions, the pixel's world size taken at the
//    first point) of the last vertex is skipped;
// 4. a run of vertices after a vertex in its pixel column (or row) that stays in that
//    column (row) keeps only its extremes across it and its last vertex, in their order:
//    the stroke covers the same pixels, and a line of many points per column has at most
//    four vertices a column, however many points it has.
// What is left is stroked at Stroke or at the end.
class ThinnedPolyline {
public:
    ThinnedPolyline(GraphicsPort* port, const char* dashMask);
    ~ThinnedPolyline();
    ThinnedPolyline(const ThinnedPolyline&) = delete;
    ThinnedPolyline& operator=(const ThinnedPolyline&) = delete;
    void Add(double x, double y);
    void Stroke();
    // Vertices taken so far, over all pieces.
    long Vertices() const { return vertices; }

private:
    void StartPiece(double x, double y);
    void EndPiece();
    // Stage 4: the vertex (x, y) of pixel (h, v) joins the run or is drawn.
    void TakeVertex(double x, double y, int h, int v);
    void DrawVertex(double x, double y, int h, int v);
    void FlushRun();
    struct RunPoint {
        double x = 0, y = 0;
        long order = 0;
        int h = 0, v = 0;
    };
    int anchorH = 0, anchorV = 0;   // the pixel of the last vertex drawn
    int runAxis = -1;               // -1 no run, 0 a column run (h fixed), 1 a row run
    RunPoint runLow, runHigh, runLast;
    long runCount = 0;
    GraphicsPort* port;
    const char* mask;
    DFPRect box;
    double dx = 0, dy = 0;
    bool stepKnown = false;
    double lastX = 0, lastY = 0;   // the last point added, unclipped
    double vx = 0, vy = 0;         // the last vertex taken
    bool haveLast = false, open = false;
    long vertices = 0, pieceVertices = 0;
};

// The vertices of a closed area (polygon or hull) in world coordinates, clipped to the
// safe box and with non-finite points dropped, thinned like a polyline; false when fewer
// than three remain.
bool ThinTheAreaVertices(GraphicsPort* port, const double* x, const double* y, long n, std::vector<DFPXYPoint>* out,
                         bool thin);

// Of each run of consecutive vertices of an area that fall in one pixel column (one pixel
// row when `columns` is false), keeps the first, the lowest, the highest and the last, in
// their order: the area covers the same pixels, and an outline of a million vertices over
// 800 columns fills as fast as one of a few thousand.
void KeepEachPixelRunsExtremes(GraphicsPort* port, std::vector<DFPXYPoint>* area, bool columns);

// The pixel rectangle of a world rectangle, with non-finite corners left out; false then.
bool WorldRectToPixels(GraphicsPort* port, const DFPRect& world, Rect* pixels);
