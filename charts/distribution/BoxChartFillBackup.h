#pragma once
// The box tables a drawing overwrites with the variables' own fills, copied on entry and
// put back on every exit; the copy lives here, not in the application's backup record,
// which a legend action may be holding across a drawing.
#include "viewer/core/ViewersSwapSpace.h"

#include <cstdint>
#include <cstring>

class BoxChartFillBackup {
public:
    explicit BoxChartFillBackup(TheViewersSwapSpace& chartRecord) : chart(chartRecord)
    {
        std::memcpy(colour, chart.boxColour, sizeof colour);
        std::memcpy(pattern, chart.boxFillPattern, sizeof pattern);
        std::memcpy(patternOn, chart.boxByte, sizeof patternOn);
    }
    ~BoxChartFillBackup()
    {
        std::memcpy(chart.boxColour, colour, sizeof colour);
        std::memcpy(chart.boxFillPattern, pattern, sizeof pattern);
        std::memcpy(chart.boxByte, patternOn, sizeof patternOn);
    }
    BoxChartFillBackup(const BoxChartFillBackup&) = delete;
    BoxChartFillBackup& operator=(const BoxChartFillBackup&) = delete;

private:
    TheViewersSwapSpace& chart;
    RGBColor colour[kSeriesCount];
    int16_t pattern[kSeriesCount];
    uint8_t patternOn[kSeriesCount];
};
