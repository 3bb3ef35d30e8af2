#pragma once
// What the X-Y and the category high-low charts draw after their marks: the halos of
// selected objects and the series legend.
#include "platform/draw/QuickDraw.h"

class BXGraphicsViewerWindow;
class GraphicsPort;
class ShortXYVectorWithDataPointer;

// Faint discs (the selection colour at an opacity of at most 0.2) behind every point of a
// selected object inside the hit rectangle; the hit list holds perSeries entries a series.
// A disc takes its series' marker where the series shows one, unless objectMarkers, else the
// object's. Then, with the legend flag, the series legend without markers, its line samples
// the series' own types with the connecting lines (connect), type 1 without; the legend-drawn
// flag follows.
void DrawTheHighLowHalosAndLegend(BXGraphicsViewerWindow* viewer, GraphicsPort* port, ShortXYVectorWithDataPointer* hits,
                                  const Rect& hitRect, long perSeries, bool objectMarkers, bool connect, long series,
                                  char** names);
