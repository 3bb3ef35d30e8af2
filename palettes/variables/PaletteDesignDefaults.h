#pragma once
// The palette design's default for one control of a chart type, as its design tables give
// it: the value and, for sliders, the range. The viewer's palette getters fall back on it.

enum PaletteControlKind : int { kPaletteCheckBox = 0, kPalettePopUp = 1, kPaletteSlider = 2 };

// 1 with the default (and the range for a slider; a pop-up's range is 1 to its item count)
// when the chart type's design has the control in that slot; 0 when there is no design.
int GetPaletteDesignDefault(int chartType, PaletteControlKind kind, int slot, double* value, double* minimum,
                            double* maximum);
