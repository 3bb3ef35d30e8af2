// The palette settings of the loaded chart as the chart drawers read them.
#include "viewer/core/ViewerDrawingLoop.h"

#include "palettes/variables/PaletteDesignDefaults.h"

namespace {
// The design's default for a control whose stored value cannot be used; 0 without design.
int DesignDefault(int chartType, PaletteControlKind kind, int slot, double* value)
{
    double minimum = 0, maximum = 0;
    return GetPaletteDesignDefault(chartType, kind, slot, value, &minimum, &maximum);
}

// Yields 1 only when a design exists and the stored value lies beyond its limits; a value equal to
// either limit is inside. Without a design the result is 0, so the stored value stands.
int OutsideDesign(int chartType, PaletteControlKind kind, int slot, double stored, double* fallback)
{
    double minimum = 0, maximum = 0;
    if (!GetPaletteDesignDefault(chartType, kind, slot, fallback, &minimum, &maximum)) return 0;
    return stored < minimum || stored > maximum;
}
} // namespace

double ViewerDrawingLoop::GetPallettesSliderValue(int index)
{
    double fallback = -1.0;
    // The index is zero-based: with a sliderCount of 3, indexes 0 to 2 read the chart and index 3
    // goes to the design. The test must come before the array read.
    if (index < 0 || index >= 5 || index + 1 > chart.sliderCount) {
        DesignDefault(chart.chartType, kPaletteSlider, index, &fallback);
        return fallback;
    }
    const double stored = chart.paletteSliders[index];
    // A stored -1.0 counts as unset, even if the design's range includes it.
    if (stored == -1.0 || OutsideDesign(chart.chartType, kPaletteSlider, index, stored, &fallback)) {
        double designed = stored;
        return DesignDefault(chart.chartType, kPaletteSlider, index, &designed) ? designed : stored;
    }
    return stored;
}

int ViewerDrawingLoop::GetPallettesCheckBoxValue(int index)
{
    // Unlike sliders and pop-ups, check boxes have no design lookup; a slot beyond the count reads
    // as 0.
    if (index < 0 || index >= 5 || index + 1 > chart.checkBoxCount) return 0;
    return chart.paletteCheckBoxes[index];
}

int ViewerDrawingLoop::GetPallettesPopupMenuValue(int index)
{
    return GetPallettesPopupMenuValue(&chart, index);
}

int ViewerDrawingLoop::GetPallettesPopupMenuValue(TheViewersSwapSpace* record, int index)
{
    if (!record) return -1;
    double fallback = -1;
    if (index < 0 || index >= 5) {
        return DesignDefault(record->chartType, kPalettePopUp, index, &fallback) ? static_cast<int>(fallback) : -1;
    }
    // The palette reports signed bytes: a stored 255 reads as -1.
    const int stored = static_cast<int8_t>(record->palettePopUps[index]);
    // Zero counts as unset. If the design allows 1 to 4 with default 2, a stored 0 or 9 gives 2
    // and a stored 3 is kept; without a design, 0 stays 0.
    if (stored == 0 || OutsideDesign(record->chartType, kPalettePopUp, index, stored, &fallback)) {
        double designed = stored;
        return DesignDefault(record->chartType, kPalettePopUp, index, &designed) ? static_cast<int>(designed) : stored;
    }
    return stored;
}

void ViewerDrawingLoop::GetACopyOfFillColorAndPatternSettings(FillSelection* kind, RGBColor* colour, int* pattern)
{
    // Callers may pass null for any output they do not need.
    if (kind) *kind = static_cast<FillSelection>(chart.fillKind);
    if (colour) *colour = chart.fillColour;
    if (pattern) *pattern = chart.patternNumber;
}

int ViewerDrawingLoop::GetUseTheObjectsColor()
{
    return chart.integerSettings[kUseTheObjectsColourSetting];
}
