#pragma once
// What the X-Y and the category high-low charts share: their axis titles; in their marks'
// pass each row's points into the hit list and the marks' markers; and what they draw after
// their marks: the halos of selected objects and the series legend.
#include "platform/draw/QuickDraw.h"

#include <cstdint>
#include <string>
#include <vector>

class AxisPropertyItem;
struct ChartContext;
class BXVirtualDataBase;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct SeriesPassInput;

// The series legend's names, one a series by the series' first variable (items[s]), and the
// legend's name list (the chart's second local-object list, which the legend's name editor
// edits and the chart file keeps) made to follow the series.
std::vector<char*> TheHighLowLegendNames(ChartContext& context, BXVirtualDataBase* view, const long* items,
                                         long series);

// The names of variables items[from] to items[to - 1], joined by " - ".
std::string TheJoinedVariableNames(BXVirtualDataBase* view, const long* items, long from, long to);

// An axis title, unless there is no axis item or the user gave it a title of their own.
void TitleTheHighLowAxis(AxisPropertyItem* item, const std::string& text);

// A mark: marker `number` of the port's markers centred on pixel (h, pv), in the colour.
void DrawTheHighLowMark(GraphicsPort* port, int number, int h, int pv, RGBColor colour);

// A row's point at pixel (h, pv) into the hit list (every point of every row goes in, so the
// list keeps its order; a point not drawn stands off the chart); a drawn point inside the
// hit rectangle clears its object's out-of-range flag.
void AddTheHighLowPoint(ShortXYVectorWithDataPointer* hits, const SeriesPassInput& in, int32_t row, bool drawn, int h,
                        int pv);

// Faint discs (the selection colour at an opacity of at most 0.2) behind every point of a
// selected object inside the hit rectangle; the hit list holds perSeries entries a series.
// A disc takes its series' marker where the series shows one, unless objectMarkers, else the
// object's. Then, with the legend flag, the series legend without markers, its line samples
// the series' own types with the connecting lines (connect), type 1 without; the legend-drawn
// flag follows.
void DrawTheHighLowHalosAndLegend(ChartContext& context, GraphicsPort* port, ShortXYVectorWithDataPointer* hits,
                                  const Rect& hitRect, long perSeries, bool objectMarkers, bool connect, long series,
                                  char** names);
