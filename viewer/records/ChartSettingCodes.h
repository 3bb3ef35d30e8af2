#pragma once
// The viewer's chart codes that code outside the viewer class reads: the number of chart
// types, how a chart fills its areas, and positions in the loaded chart record's integer
// chart settings.
#include <cstdint>

inline constexpr int kChartTypeCount = 146;

// How a chart fills its areas: with the fill colour, or with the pattern drawn in it.
enum FillSelection : int32_t { kFillWithColour = 0, kFillWithPattern = 1 };
// Positions in the record's integer chart settings.
inline constexpr int kThematicMasterSetting = 3;
// The chart mode: a copy of pop-up 0 for the layouts that keep one (stacked histograms).
inline constexpr int kChartModeSetting = 4;
inline constexpr int kUseTheObjectsColourSetting = 6;
