#pragma once
// The heat map with its colour palette (chart 129), drawn over its chart context through the
// body the chart table names as its drawer; the orders of its axes as the
// palette sets them, and the dendrograms beside it (HeatMapOrdering.h has the computations).
#include "charts/common/ChartContext.h"

class GraphicsPort;
class VoidPointerStack;

// The order of the variables (columns) or objects (rows) for an order option, with the
// palette's distance choice of that axis and its ordinal check box (OrderTheHeatMapItems).
long* ReorderVariables(ChartContext& context, double** matrix, long nvar, long nobj, VoidPointerStack** nodes,
                       double** values, long option, long referenceObject);
long* ReorderObjects(ChartContext& context, double** matrix, long nvar, long nobj, VoidPointerStack** nodes,
                     double** values, long option, long referenceVariable);
long* CreateClusterRecords(double** data, long d, long n, VoidPointerStack** nodes, double** values, long method,
                           long distanceChoice, long ordinal);

enum DendrogramOrientation { kLeavesAlongX = 0, kLeavesAlongY = 1 };
enum DendrogramType { kStraightDendrogram = 1, kStandardDendrogram = 2 };
// The dendrogram of a node list in the port's world (DendrogramBrackets).
void DrawTheNewFlexiClusterDiagram(VoidPointerStack* nodes, GraphicsPort* port, DendrogramOrientation orientation,
                                   DendrogramType type, unsigned char ordinal);

namespace heatmap_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheHeatMapBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output);
}  // namespace heatmap_chart
