#pragma once
// The passes a chart of several series over one shared variable runs after its data: the
// backup of the seven series tables, the hit rectangle and its out-of-range flags, plotting
// one point into the hit list, the halos of selected objects, the markers, the labels and
// the series or object legend.
//
// The hit list of a series chart holds objects x series entries, series-major: entry e
// belongs to series e / objects. A point that is undefined, or defined but outside the
// axis clip, sits at (-32000, -32000) and is never drawn; its object keeps the out-of-range
// flag that was set on every object before the data pass.
//
// Series slots: series s reads the tables at s modulo 256.
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"
#include "foundation/records/RectangleRecords.h"

#include <cstdint>
#include <vector>

class ChartServices;
class DefinedDataArrays;
struct TheViewersSwapSpace;
struct ChartContext;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;
class AxisProperty;
struct SeriesLookTables;
struct BinaryChartRanges;

enum class ChartOutput;

inline constexpr int kNoSeriesLine = 25;   // the line type that draws no line
inline constexpr int16_t kOffTheChart = -32000;

// The seven series tables (line width, line type, line colour, marker shown, marker
// number, marker size step, marker colour), copied on entry and put back on every exit, so
// a drawing's overrides (a variable's own look, the toolbar gradient) never outlive it.
// The copy lives here, not in the application's shared backup, which a legend edit holds
// while an editor's preview draws.
class SeriesLookBackup {
public:
    explicit SeriesLookBackup(ChartContext& context);
    ~SeriesLookBackup();
    SeriesLookBackup(const SeriesLookBackup&) = delete;
    SeriesLookBackup& operator=(const SeriesLookBackup&) = delete;

private:
    void Keep();
    TheViewersSwapSpace* chart;
    int16_t* markerNumbers;   // the loaded chart's first marker table
    uint8_t width[256], type[256], shown[256];
    int8_t size[256];
    int16_t number[256];
    RGBColor line[256], marker[256];
};

// The ranges of a chart with its series along one axis and the shared variable along the
// other: series in arrays 0 .. n-1 (their common range rounded by the automatic axis), the
// shared variable in array n (its own polished range).
struct SeriesChartRanges {
    double xMin = 0, xMax = 1, xStep = 0.1, yMin = 0, yMax = 1, yStep = 0.1;
    double xLogMin = 0, xLogMax = 0, yLogMin = 0, yLogMax = 0;
    double actualXMin = 0, actualXMax = 0, actualYMin = 0, actualYMax = 0;
    double positiveX = 0, positiveY = 0;
    int axisMade = 0;
};
// The world of a two-dimensional chart's ranges (X and Y with their steps; the rest as a
// fresh world has it).
SeriesChartRanges TheSeriesChartWorldOf(const BinaryChartRanges& ranges);
// The common range of `count` arrays from `first`: smallest actual minimum and largest
// actual maximum rounded by the automatic axis (step a tenth of the span without it), the
// smallest positive value (undefined when the maximum is 0 or less) and the log extents.
struct SeriesArrayRange {
    double min = 0, max = 1, step = 0.1, logMin = 0, logMax = 0, actualMin = 0, actualMax = 0, positive = 0;
};
void RangeOverTheArrays(DefinedDataArrays* data, long first, long count, SeriesArrayRange* out);
// Asks the viewer for the chart's axis property with the ranges (a template, zoom or group
// may replace them); with a port, sets the delayed axis lines on it. With recordExtremes,
// the active chart on screen keeps the data extremes in its axes and the data view is told
// the plotted ranges; the paired and high-low charts record neither.
void AskForTheSeriesChartAxes(ChartContext& context, long series, GraphicsPort* port, bool recordExtremes,
                              SeriesChartRanges* r);
// Fills the ranges, asks the viewer for the chart's axis property (a template, zoom or
// group may replace them), sets the delayed axis lines and, for the active chart on screen,
// records the data extremes in the axes; tells the data view the plotted ranges.
void ObtainTheSeriesChartRanges(ChartContext& context, DefinedDataArrays* data, long series, bool sharedAlongX,
                                GraphicsPort* port, SeriesChartRanges* r);

// What the passes after the data need to know of one drawing.
struct SeriesPassInput {
    GraphicsPort* port = nullptr;
    ShortXYVectorWithDataPointer* hits = nullptr;
    Rect hitRect{};            // the axis clip grown by 4 pixels
    DFPRect world{};           // the axis clip in world coordinates
    long objects = 0;          // rows of the arrays
    long series = 0;
    int32_t* arrayIndex = nullptr;
    ObjectParameters** objectList = nullptr;
    char** names = nullptr;    // object names per row
    bool objectMarkers = false;
    // The entries of the hit list the passes read: from firstEntry, entryCount of them (-1:
    // to the end). A chart of two series sets keeps both in one list, one after the other.
    long firstEntry = 0;
    long entryCount = -1;
    // The points belong to the second series set: they clear its own out-of-range flag.
    bool secondSet = false;
    // The series' marker tables the halos and markers read; null: the chart's series tables.
    const SeriesLookTables* tables = nullptr;
    // Where set, markers inside these pixels paint each pixel once per run of one look (a
    // long curve has many points to a pixel); elsewhere, and where null, every marker paints.
    const Rect* onePerPixel = nullptr;
    // False where the chart knows that no entry's object is selected (no halo to draw) or
    // shows its name (no label): those passes, which reach each entry's object in the
    // entries' order, are then left. PlotTheSeriesPoints tells it of its rows.
    bool anySelected = true;
    bool anyNamed = true;
};

// The registered entry of a family's screen drawer over its chart context: without a viewer
// it logs `missing` and draws nothing, else the viewer draws its loaded chart with the drawer.
void EnterTheSeriesChart(SRefCon viewer, const char* missing, void (*draw)(ChartContext&), int16_t depth,
                         int16_t flags, GDHandle device);

// A drawing's hit list, handed back to the viewer (or freed, in print) on every exit.
class SeriesHitListRelease {
public:
    SeriesHitListRelease(ChartContext& context, ShortXYVectorWithDataPointer* hits);
    ~SeriesHitListRelease();
    SeriesHitListRelease(const SeriesHitListRelease&) = delete;
    SeriesHitListRelease& operator=(const SeriesHitListRelease&) = delete;

private:
    ChartServices& services;
    ShortXYVectorWithDataPointer* list;
};

// The input of the passes for the port, the hit list and the rows of the data arrays.
void FillTheSeriesPassInput(SeriesPassInput* in, GraphicsPort* port, ShortXYVectorWithDataPointer* hits,
                            DefinedDataArrays* data, long series);

// The dash mask of a line type (1 to 24); null (solid) for any other.
const char* SeriesDashMask(ChartContext& context, int lineType);

// The clip of the plot while the data are drawn: the axis clip (within the current clip on
// screen) and the Quartz clip, both restored on every exit. Fills the world and hit
// rectangles of the input; without an axis property or clip nothing is to be plotted.
class SeriesPlotClip {
public:
    // The axis pair whose clip it takes (the port's current world must be that pair's).
    enum Pair { LowerXLeftY, LowerXRightY, UpperXLeftY, UpperXRightY };
    SeriesPlotClip(ChartContext& context, GraphicsPort* port, AxisProperty* axes, SeriesPassInput* in,
                   Pair pair = LowerXLeftY);
    ~SeriesPlotClip();
    SeriesPlotClip(const SeriesPlotClip&) = delete;
    SeriesPlotClip& operator=(const SeriesPlotClip&) = delete;
    bool Plots() const { return plots; }
    // Puts the clip back before the data pass ends (the Quartz clip stays to the end).
    void Unclip();
    // Ends the clip, its Quartz part too, as the object's going would: what is drawn after
    // it may stand outside the plot (a curve's name beside its last point, a legend).
    void End();

private:
    void Clip(GraphicsPort* port, AxisProperty* axes, SeriesPassInput* in, Pair pair);
    ChartServices& services;
    RgnHandle saved = nullptr, plot = nullptr;
    bool plots = false, clipped = false, ended = false;
};

// Every object of the rows marked out of range before the data pass: rows order[0 .. count-1],
// or with no order rows 0 .. count-1 (the same marks, each record reached in turn).
void MarkTheRowsOutOfRange(ObjectParameters** objects, const int32_t* order, long count);
// Appends one point of series row `row` to the hit list: its pixel when it is defined and
// in the world rectangle (edges included), else off the chart; an object whose pixel lies
// in the hit rectangle loses its out-of-range flag. With anywhere, a defined point takes its
// pixel inside the clip or not (saturated at the safe drawing box).
void PlotTheSeriesPoint(const SeriesPassInput& in, double x, double y, long row, bool anywhere = false);
// Whether any object of the rows a chart plotted is selected, and whether any shows its name.
struct SeriesRowMarks {
    bool selected = false;
    bool named = false;
};
// The points of rows 0 … count - 1 (x[row], y[row]), each appended as PlotTheSeriesPoint
// appends it, in the hit list's order `order` (row numbers; null: the rows' order). The
// pixels and the out-of-range flags are taken in the rows' order first: a chart whose order
// is not the rows' (the polar chart's, by angle) would reach each row's record at random.
// Answers the rows' marks for the halo and label passes.
SeriesRowMarks PlotTheSeriesPoints(const SeriesPassInput& in, const double* x, const double* y, const int32_t* order,
                                   long count, bool anywhere = false);

// Translucent discs behind the markers of selected objects, in the current colour.
void DrawTheSeriesHalos(ChartContext& context, const SeriesPassInput& in);
// How the selection halos take the series selection colour: at the window's translucent
// opacity, or at the port's own line and fill opacities.
enum class SeriesHaloOpacity { kTranslucent, kThePorts };
// The halos of the selected objects in the series selection colour, which stays the port's
// colour after them.
void DrawTheSelectionHalos(ChartContext& context, const SeriesPassInput& in,
                           SeriesHaloOpacity opacity = SeriesHaloOpacity::kTranslucent);
// The selection halos, then the markers and the labels: the series pass of the charts that
// draw nothing between them.
void DrawTheSeriesHalosMarkersAndLabels(ChartContext& context, const SeriesPassInput& in,
                                        SeriesHaloOpacity opacity = SeriesHaloOpacity::kTranslucent);
// The markers: by object (local markers or data source) or by series (where its marker is
// shown), black foreground first.
void DrawTheSeriesMarkers(ChartContext& context, const SeriesPassInput& in);
// The names of the objects whose names are shown, at their entries' pixels: the name of the
// row the entry holds.
void DrawTheSeriesLabels(ChartContext& context, const SeriesPassInput& in);
// The seven per-slot look tables a legend reads: the chart's series tables, or another
// family's set (the charts that draw each row as a line keep their own).
struct SeriesLookTables {
    uint8_t* width;
    uint8_t* type;
    uint8_t* shown;
    int8_t* size;
    int16_t* number;
    RGBColor* marker;
};
// Where a series legend goes: the chart's legend rectangle and drawn flag (0, or 1 for the
// second legend), the legend order list and the set number the legend routines are given.
// The series lines go by the line order map (1), which their legend hits and entry drags
// use as well.
struct SeriesLegendPlace {
    int legend = 0;
    int order = 1;
    int set = 1;
};
// The legend step: with object markers the group legend (local markers or data sources),
// else the series legend of names, colours, line samples and markers. Sets the legend-drawn
// flag (0 when the legend is hidden). Without tables the chart's series tables serve.
void DrawTheSeriesLegendStep(ChartContext& context, const SeriesPassInput& in, char** seriesNames,
                             RGBColor* seriesColours, const SeriesLookTables* tables = nullptr,
                             const SeriesLegendPlace* place = nullptr);
// The series legend alone: names, line samples of the given types (the tables' own when
// null) and, unless markerless, the series markers; measured with the largest series
// marker either way. Sets the legend-drawn flag.
void DrawTheSeriesLineLegend(ChartContext& context, GraphicsPort* port, long series, char** seriesNames,
                             RGBColor* seriesColours, unsigned char* lineTypes, bool markerless,
                             const SeriesLookTables* tables = nullptr, const SeriesLegendPlace* place = nullptr);
