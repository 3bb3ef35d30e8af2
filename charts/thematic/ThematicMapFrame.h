#pragma once
// The frame the thematic maps draw in: the base map's rounded ranges, or the frame its
// thematic group shares (computed here when the map is the group's master and the pass has
// not computed it yet), the axis description with the 1:1 widening, the world with or
// without range offsets, and the axes or the plain frame with titles.
#include "charts/common/ChartDrawerFrame.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <vector>

class AxisProperty;
struct ChartContext;
class DefinedDataArraysForPoly;
class GraphicsPort;
struct ThematicPaneTransFormAndDFPRect;

namespace thematic {

struct ThematicMapFrame {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1, xStep = 0.1, yStep = 0.1;
    AxisProperty* axes = nullptr;                       // the viewer's current axis description, or null
    ThematicPaneTransFormAndDFPRect* group = nullptr;   // the pass's record of the map's group
    bool fromGroup = false;                             // the frame is the group's

    // Ranges, group frame, axis description and (box oneToOneBox on) the widening.
    // grow, when given, holds further ranges (x min, x max, y min, y max) the frame must take in.
    // false when no node of the base map (nor of grow) is defined and no group frame applies:
    // the ranges are then the unset extremes, a frame with nothing in it to show.
    bool Set(ChartContext& c, DefinedDataArraysForPoly* polygons, long pairEntries, long oneToOneBox, long bordersBox,
             const double* grow = nullptr);
    // Whether the group's record is computed.
    bool GroupComputed() const;
    // BeginDrawing and the world: the ranges themselves when the borders box is on and the
    // map is in no group or is its master; else pushed out by ox and oy.
    void SetTheWorld(ChartContext& c, GraphicsPort* port, long bordersBox, double ox, double oy) const;
    // The axes (with the draw-axes flag and the axes box on), or without a description the
    // plain frame and the titles; the text settings put back; the axis click rectangles on
    // screen.
    void DrawTheAxes(ChartContext& c, GraphicsPort* port, long drawAxesBox, char* xTitle, char* yTitle) const;
    // The ranges as a world rectangle.
    DFPRect Ranges() const { return DFPRect{yMax, yMin, xMin, xMax}; }
};

// A polygon's defined nodes (undefined and non-finite ones left out), and whether one of
// them lies within the frame's ranges (edges included).
struct DefinedPoints {
    std::vector<double> x, y;
    bool visible = false;
};
// false when the pair has no rows.
bool ReadTheDefinedPoints(DefinedDataArraysForPoly* polygons, long i, const DFPRect& ranges, DefinedPoints* out);
// The thinned outline as the port's recorded polygon, closed; false when nothing remains.
bool RecordTheOutline(GraphicsPort* port, const std::vector<DFPXYPoint>& v);
// The outline's vertices thinned to more than a pixel apart and clipped safely; false with
// fewer than three.
bool ThinnedOutline(GraphicsPort* port, const DefinedPoints& p, std::vector<DFPXYPoint>* out);
// The clip of a map's outlines: the axes' clip rectangle (which holds the pixels of the
// ranges' four ends) grown by half the widest pen, so that an outline on the ranges' edges
// shows whole, not only its inner half.
Rect TheOutlineClip(const Rect& axes, int widestPen);

}  // namespace thematic
