#pragma once
// What the control charts' bodies share while they draw: the world and axes of one chart
// (sample-order, subgroup or lag form), the reference lines and their labels, the zone
// bands, the series with its hit list, halos, markers and category labels, the one-item
// legend and the run-rule result tables.
#include "charts/qc/ControlChartRules.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class AxisProperty;
struct ChartContext;
class DefinedDataArrays;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;

inline constexpr int kCentreLineSlot = 254;
inline constexpr int kLimitLineSlot = 255;

// Which titles the axes take.
enum class ControlTitles { SampleOrder, Subgroup, Lag };

struct ControlChartFrame {
    ChartContext* context = nullptr;
    GraphicsPort* port = nullptr;
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    int axisMode = 0;
    AxisProperty* axes = nullptr;   // null in axis mode 0
    bool screen = true;
    double w2 = 0, w3 = 0;
    double xStep = 0, yStep = 0;   // the plain frame's steps (0: a fifth of the range)
    bool labelFontSet = false;
    // The rows (device pixels, centre) and heights of the line labels drawn so far, so that
    // labels of lines that coincide or lie close stand apart.
    std::vector<std::pair<int, int>> labelRows;
};

// Where a line label gives way when it would overprint one drawn before: a centre line's
// label keeps its place, an upper limit's moves towards greater values, a lower limit's
// towards smaller ones.
enum class LabelSide : int8_t { Centre, Upper, Lower };

// Begins drawing: the world with the chart's margins, the axes and titles (the Y title of a
// subgroup chart carries ySuffix), the plain text state and, on screen, the axis rectangles.
void BeginTheControlChart(ControlChartFrame* f, ControlTitles titles, const char* ySuffix = nullptr);
// A horizontal line from xMin + w3 to xMax − w3 in a style slot's colour and width, with the
// slot's line type or, when dashMask is given, that dash.
void DrawTheReferenceLine(ControlChartFrame* f, double y, int slot, const char* dashMask = nullptr);
// A polyline in a style slot's look (undefined vertices break it).
void DrawTheSlotPolyline(ControlChartFrame* f, const std::vector<std::pair<double, double>>& points, int slot);
// A label right of the chart, centred on y; moved along the edge, on its side, just clear of
// the labels drawn before that it would overprint (the line stays where it is).
void DrawTheLineLabel(ControlChartFrame* f, double y, const std::string& text, LabelSide side = LabelSide::Centre);
// "%g" text of a number (the user's separator).
std::string ControlNumberText(double value);
std::string ControlNumberText(double value, int decimals);
// The six zone bands between the boundaries.
void DrawTheZoneBands(ControlChartFrame* f, const ControlZones& z);

// One plotted point of the series: its world position and the compacted row of its object.
struct ControlPoint {
    double x = 0, y = 0;
    long row = 0;
};
// The series passes: every object marked out of range, the hit list and halos of the
// objects' points, the line through the plotted points in order with their markers, and
// (when labelled) one category label per label position with the lower X title under them.
// An undefined y breaks the line and gets no entry or marker.
void DrawTheControlSeries(ControlChartFrame* f, DefinedDataArrays* data, ShortXYVectorWithDataPointer* hits,
                          const std::vector<ControlPoint>& objects, const std::vector<std::pair<double, double>>& line,
                          char** labels, long labelCount, const long* labelOrder = nullptr);
// The objects' points of a single series: object i at (x[i], y[i]); the line the same.
std::vector<std::pair<double, double>> LineOfThePoints(const std::vector<ControlPoint>& points);
// Ends drawing and draws the one-item legend when it is shown (axis mode 1 or 2).
void EndTheControlChart(ControlChartFrame* f);

// The run-rule table (title, spacer, message and rule) queued on the pass's pending result
// tables, and the request flag reset; false (the flag left set) when it could not be made.
bool QueueTheRuleTable(ChartContext& context, const std::string& title, const RuleOutcome* outcome,
                       int32_t* request);
