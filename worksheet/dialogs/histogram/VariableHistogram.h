#pragma once
// The small histogram of one column's values that the numeric property sheet shows:
// horizontal bars, one per class, stacked along a vertical value axis, the counts along
// the horizontal axis; over them, when a curve colour is given, a normal curve scaled so
// that its peak is the tallest bar, the cumulative distribution (reaching the count axis's
// right end) and, at a defined marker value, a blue line with an arrowhead.
//
// Classes: w = (max - min) / (bars - 1); class k is centred on min + k·w, so the first and
// last are centred on the extreme values. One distinct value draws "No variability" at 10
// pixels from the rectangle's left and 30 above its bottom, with no axes; fewer than two
// bars draw nothing (logged "Too few bars").
//
// The drawing goes through a graphics port on the window port's Quartz context, flipped so
// that y grows downwards and clipped to the rectangle; the marker drawer is told of the
// context and made to forget it again before the routine returns. Nothing is kept between
// calls: the sheet redraws on every move of its bars slider, so a caller that keeps the
// values in ascending order (as SortDPFVectorIndex orders them) can hand them in and spare
// each redraw the sort.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/windows/Windows.h"

class PatternMod;

// `values` all defined (count of them); `rect` in the window port's coordinates; `curve`
// null for no curves and no marker; `marker` the undefined value for none; `ascending`
// the same values in ascending order, or null (then they are sorted here).
void DrawUnivariateHistogramVerticalQuartz(double* values, long count, long bars, RGBColor* fill, PatternMod* pattern,
                                           RGBColor* frame, RGBColor* curve, longRect* rect, WindowRef window,
                                           double deviation, double mean, double marker,
                                           const double* ascending = nullptr);
