#pragma once
// The working record of one drawing pass of the scatter chart with walls, shared by the
// scene half (ThreeDScatterWalls.cpp: data, ranges, walls, grid, markers, label anchors)
// and the text half (ThreeDScatterWallsText.cpp: tick labels, titles, flat markers,
// object labels, legends). Axes are in the 3-D axis record's order X, Y, Z; the scene puts
// X on x, Z on the vertical y and Y on the depth z. Data arrays come in the request order
// X, Z, Y, then the fourth variable or the partners of X, Z and Y.
#include "charts/opengl3d/ThreeDScene.h"
#include <cstddef>
#include <cstdint>
#include <vector>

class BXGraphicsViewerWindow;
class ViewerInteraction;
struct ChartContext;
class DefinedDataArrays;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct RGBColor;
struct ThreeDAxisProperty;

namespace walls3d {

enum Axis : int { kX = 0, kY = 1, kZ = 2 };
// Pop-up 0, "Type:".
enum Form : int { kScatter = 1, kVectorBoxes = 2, kVectorSpheres = 3, kFourD = 4 };

// A decade power that marks a label of a linear axis.
inline constexpr int32_t kLinearLabel = -10000;

struct WallAxis {
    double actualMin = 0, actualMax = 1;
    double min = 0, max = 1, step = 0.1;
    double first = 0, last = 1;              // the tick run, data units
    double nFirst = -0.5, nLast = 0.5, nStep = 0.1;
    bool logarithmic = false;                // the record's flag is 1 and the minimum above 0
    // A data value's linear place in the unit cube.
    double Place(double v) const { return (v - min) / (max - min) - 0.5; }
};

// One tick of an axis's run: its linear cube place, value and decade power (kLinearLabel
// on a linear axis); minor lines of a logarithmic axis are not decades.
struct WallTick {
    double t = 0, value = 0;
    int32_t power = kLinearLabel;
    bool decade = true;
};

// One tick label's placement: the tick on two parallel cube edges, in port pixels.
struct AxisLabelAnchor {
    int32_t innerX = 0, innerY = 0, outerX = 0, outerY = 0;
    double value = 0;
    int32_t power = kLinearLabel;
};

// The anchor lists in the order they are filled.
enum AnchorList : int { kXList = 0, kLeftZList = 1, kRightZList = 2, kYList = 3, kAnchorLists = 4 };

struct WallsPass {
    WallAxis axis[3];
    int form = kScatter;
    double colourMin = 0, colourMax = 1;
    bool logRamp = false;
    bool topLine = false;                    // set D drew its top line only for a short run
    bool listsMade = false;
    ShortXYVectorWithDataPointer* hits = nullptr;   // the markers' port places
    std::vector<AxisLabelAnchor> lists[kAnchorLists];
    int32_t titleAnchor[kAnchorLists][2] = {};
    bool titleAnchored[kAnchorLists] = {};
    bool Vectors() const { return form == kVectorBoxes || form == kVectorSpheres; }
};

// The ticks of an axis: every linear tick, or the decades (with their minor lines when
// asked) of a logarithmic one. Bounded, so a hostile range cannot run away.
std::vector<WallTick> TheWallTicks(const WallAxis& a, bool minors);

// The axis ranges, ticks, 4-D colour range and unit cube of a pass over its data (the form
// already chosen), writing back what the 3-D axis record keeps.
void ObtainTheWallRanges(ChartContext& context, DefinedDataArrays* data, WallsPass& pass);
// The same for the viewer's loaded chart.
void ObtainTheWallRanges(ViewerInteraction* v, DefinedDataArrays* data, WallsPass& pass);

// A marker box's half-size from its marker size.
double WallBoxHalfSize(int markerSize);

// The palette colour entry (0 to 255) of a fourth value on the pass's colour range.
int FourDColourEntry(const WallsPass& pass, double value);

// The text half: labels and titles, then flat markers, object labels and the legend.
void DrawTheWallLabelsAndTitles(ChartContext& context, GraphicsPort* port, WallsPass& pass);
void DrawTheWallOverlaysAndLegend(ChartContext& context, GraphicsPort* port, WallsPass& pass,
                                  DefinedDataArrays* data, bool flat, bool local);

// A colour bar of the z-map palette from low to high with only its ends labelled, in the
// viewer's colour-legend rectangle; header sizes it, title heads it. Sets the legend-drawn
// flag.
void DrawTheThreeDColourBar(ChartContext& context, GraphicsPort* port, double low, double high, const char* header,
                            const char* title);

}  // namespace walls3d

// The surface matrix's variable list (selection list 0) as the data view takes it, for its
// drawers and its live frame; present says whether the list exists at all.
std::vector<int32_t> TheSurfaceMatrixVariables(BXGraphicsViewerWindow* viewer, bool* dateOrTime, bool* present);

// The control chart's "K Sigma" tag: the one- and two-tailed normal probabilities of the
// value, with the user's decimal separator.
void KSigmaTailProbabilitiesText(double value, char* text, size_t size);
