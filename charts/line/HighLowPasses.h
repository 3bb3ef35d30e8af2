#pragma once
// What the X-Y and the category high-low charts share in their marks' pass: each row's
// points into the hit list; and what they draw after their marks: the halos of selected
// objects and the series legend.
#include "platform/draw/QuickDraw.h"

#include <cstdint>
#include <vector>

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
