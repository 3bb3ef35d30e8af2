#pragma once
// The frame a thematic group shares for one drawing pass, and the "Enforce 1:1 Scale"
// widening the maps apply to their own frames too.
class AxisProperty;
struct ChartContext;
struct ThematicPaneTransFormAndDFPRect;

namespace thematic {

// The ranges widened about their middle so that a unit of X and of Y take as many pixels in
// the chart's pane (within its borders); the axes' labelled values kept on their steps where
// they still fall inside. A flat range or a pane without an inner area is left as it is.
void WidenThematicRangesToOneToOne(ChartContext& context, double* xMin, double* xMax, double* yMin, double* yMax,
                                   AxisProperty* axes);
// The group's record, when not yet computed (its four ranges summing to -4), from the loaded
// chart's base map: its rounded ranges (widened with box oneToOneBox on), a clone of the
// axis description the record owns, and the range offsets (none with box bordersBox on).
void CalculateExtremalsFor_bxThematicMaster(ChartContext& context, ThematicPaneTransFormAndDFPRect* entry,
                                            long oneToOneBox, long bordersBox);

}  // namespace thematic
