#pragma once
// The box tables a drawing overwrites with the variables' own fills, copied on entry and
// put back on every exit; the copy lives here, not in the application's backup record,
// which a legend action may be holding across a drawing.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include <cstdint>
#include <cstring>

class BoxChartFillBackup {
public:
    explicit BoxChartFillBackup(BXGraphicsViewerWindow* viewer) : v(viewer)
    {
        std::memcpy(colour, v->chart.boxColour, sizeof colour);
        std::memcpy(pattern, v->chart.boxFillPattern, sizeof pattern);
        std::memcpy(patternOn, v->chart.boxByte, sizeof patternOn);
    }
    ~BoxChartFillBackup()
    {
        std::memcpy(v->chart.boxColour, colour, sizeof colour);
        std::memcpy(v->chart.boxFillPattern, pattern, sizeof pattern);
        std::memcpy(v->chart.boxByte, patternOn, sizeof patternOn);
    }
    BoxChartFillBackup(const BoxChartFillBackup&) = delete;
    BoxChartFillBackup& operator=(const BoxChartFillBackup&) = delete;

private:
    BXGraphicsViewerWindow* v;
    RGBColor colour[kSeriesCount];
    int16_t pattern[kSeriesCount];
    uint8_t patternOn[kSeriesCount];
};
