#pragma once
// The glyphs at X-Y positions (14 pies, 112 triangle pies, 113 square pies, 117 bars), drawn
// over their chart context: the drawing loop's entries (the chart table's screen entries),
// the screen drawers, the drawers of print, pictures and PDF (the table's print entries) and
// the page-print wrappers.
#include "charts/common/ChartContext.h"





// The glyph each chart type of the family draws at its X-Y positions.
enum class XYGlyphForm { kPie, kTriangle, kSquare, kBars };

// A chart's drawing in its pane's frame: on screen the body needs a data view; in output the
// body checks for one itself.
void DrawTheXYGlyphChartInItsFrame(ChartContext& context, XYGlyphForm form);
