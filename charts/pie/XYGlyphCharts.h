#pragma once
// The glyphs at X-Y positions (14 pies, 112 triangle pies, 113 square pies, 117 bars), drawn
// over their chart context through the chart's drawing in its frame, which the chart table
// names with each chart type's glyph.
#include "charts/common/ChartContext.h"

// The glyph each chart type of the family draws at its X-Y positions.
enum class XYGlyphForm { kPie, kTriangle, kSquare, kBars };

// A chart's drawing in its pane's frame: on screen the body needs a data view; in output the
// body checks for one itself.
void DrawTheXYGlyphChartInItsFrame(ChartContext& context, XYGlyphForm form);
