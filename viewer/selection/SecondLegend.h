#pragma once
// The chart types that draw a legend at the second position (the double-axis, combination
// and paired-series charts). Every piece of code that shows, hits, moves, maps or counts a
// second legend asks this one function, so the set cannot drift between them. The chart
// whose colour bar sits at the second position (chart 7 in one of its modes) is asked
// separately through the colour-bar queries, because it depends on the chart's palette.
int ChartTypeHasSecondLegend(long chartType);
