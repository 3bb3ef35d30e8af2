#pragma once
// The OpenGL charts drawn over their chart context: the frame the chart table names with
// each chart type's core (the walls scatter, the spinning scatter, the 3-D columns), the
// drawers of the 3-D surface matrix, and the cores they run in the viewer's OpenGL context.
//
// A drawer opens the pane's frame, builds an offscreen context for the pane and moves the
// port onto the chart; the core draws the scene and ends the drawing by copying its image
// into the pane (or, for a recorded chart, by deleting the context). A core that did not
// end it leaves the context for the drawer to delete, so no drawing leaves one alive for
// the next.
#include "charts/common/ChartContext.h"

#include <vector>

class DefinedDataArrays;
struct RGBColor;

// The drawing of a 3-D chart in its pane's frame with an offscreen context (the frame, the
// context and the port onto the chart as the context's output asks), the core on the
// frame's port, and the context deleted when the core left it.
using ThreeDChartCore = void (*)(ChartContext& context, GraphicsPort* port);
void DrawTheThreeDChartInItsFrame(ChartContext& context, ThreeDChartCore core);
// The context, when an offscreen one is still in use, deleted.
void EndTheThreeDDrawingIfTheCoreDidNot(ChartContext& context);

// One of the 3-D view's settings (elevation, azimuth, roll, ...: kThreeDElevation ..),
// 0 for a setting outside them.
double ThreeDViewValue(const ChartContext& context, int which);

void DrawTheThreedSpinWalls(ChartContext& context, GraphicsPort* port);

// The scene and its overlays; with no port (a window context, as a slider drag draws) the
// scene only.
void DrawTheThreedSpinStand(ChartContext& context, GraphicsPort* port);

void DrawTheThreedHistogramStandNew(ChartContext& context, GraphicsPort* port);

// The 3-D surface matrix (18): the chosen variables as the columns of a grid over the
// objects; the drawers check the selection (two variables, no date or time, two objects on
// screen) and build the arrays; the core draws the surface, mesh, contours, skirt, plane,
// axis box and their texts, with no port (a window context) the scene only.
void ThreedSurfaceNewModelEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void ThreedSurfaceNewModel(ChartContext& context);
void Contour3DPrintOrPict(ChartContext& context);
void DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(ChartContext& context, DefinedDataArrays* arrays,
                                                          GraphicsPort* port);
// The surface matrix's variable list (selection list 0) as the data view takes it;
// present says whether the list exists at all.
std::vector<int32_t> TheSurfaceMatrixVariables(ChartContext& context, bool* dateOrTime, bool* present);

// The legend of the two 3-D scatter charts without colour coding: the data sources, or the
// local-marker groups when local markers are in use; symbols with flat markers, colour
// swatches framed in `outline` without. Sets the legend-drawn flag when it drew.
void DrawTheThreeDScatterLegend(ChartContext& context, GraphicsPort* port, DefinedDataArrays* data, bool flat,
                                bool local, const RGBColor* outline);
