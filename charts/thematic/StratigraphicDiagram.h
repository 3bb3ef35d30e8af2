#pragma once
// The stratigraphic column diagram (19), drawn over its chart context: the diagram itself, which
// the chart table names as its drawer; and the parts
// the stratigraphic designer reads of the chart's column definitions.
#include "charts/common/ChartContext.h"

// The slot of the window's axis hot rectangles the column graph fills with its own axis.
inline constexpr int kColumnGraphAxisRect = 5;

// The columns' widths and the spacings between them, in the chart's column units.
double GetTheTotalNumberOfUnitsInStratigraphicDiagram(const TheViewersSwapSpace& chart);
// The data-view index of each numeric column definition's variable (a composite column's
// members each), in column order, each definition renumbered to its place in the list, and
// one slot more at the end for the depth; the counts of numeric and text columns. Null when
// the definitions do not resolve (the caller deletes[] the list).
long* BuildALongListWithIndexOfAllReferencedVariablesPlusOne(TheViewersSwapSpace& chart, long* numericCount,
                                                             long* textCount);
// The columns over the data arrays (array depthIndex the depth), left to right, with their
// hit entries, the halos of selected rows and the rows' labels.
void DrawTheStratigraphyDiagram(ChartContext& context, long depthIndex, long columnCount, DefinedDataArrays* data,
                                GraphicsPort* port, double scaling, long textCount);

namespace stratigraphic_diagram {
// The drawing on screen or for output: the pane tips on screen, the resolution, the data
// and the diagram.
void DrawTheColumnDiagram(ChartContext& c, GraphicsPort* port);
}  // namespace stratigraphic_diagram
