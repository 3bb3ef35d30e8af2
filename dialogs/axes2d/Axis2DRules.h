#pragma once
// The rules of the two-dimensional axis dialog that need no window: the label-angle snaps,
// the minimum a logarithmic switch proposes, the groups of controls a chart type switches
// off (and what each group means for the axis shown), and the range validation at OK with
// its alerts.
//
// Axes are indexed 0 lower X, 1 left Y, 2 upper X, 3 right Y; X axes are 0 and 2. The
// groups A to H hold the last switch-off value received for them, 18 when none came.
#include <cstdint>

// ---- label angles
// The label-angle slider snaps to 0 within 3 degrees, to ±45 from 42 to 48 and to ±90 from
// 87 on; other angles stay.
int SnapAxisLabelAngle(int angle);
// On a logarithmic axis labels stand at 0 or 90 degrees, whichever is nearer (90 on a tie).
int LogarithmicAxisLabelAngle(int angle);

// ---- the logarithmic switch
// The minimum proposed from the data minimum: the power of ten at or below it; 0 when the
// data minimum is undefined or not above 0.
double LogarithmicMinimumForDataMinimum(double dataMinimum);

// ---- the groups of controls switched off
enum AxisDisableGroup : int { kGroupA = 0, kGroupB, kGroupC, kGroupD, kGroupE, kGroupF, kGroupG, kGroupH };
inline constexpr int32_t kNoDisableValue = 18;
struct AxisDisableGroups {
    int32_t group[8] = {kNoDisableValue, kNoDisableValue, kNoDisableValue, kNoDisableValue,
                        kNoDisableValue, kNoDisableValue, kNoDisableValue, kNoDisableValue};
};
// Stores a switch-off value (AdornmentWhatToDisable) in its groups; 5, 11 and 18 on set
// nothing.
void StoreAxisDisableValue(AxisDisableGroups* groups, int value);

inline bool IsXAxisIndex(int index) { return index == 0 || index == 2; }
// Group A: 1 the range, ticks, grids, axis type and scale are on for the axis, 0 off, -1
// nothing to switch (group A unset).
int AxisGroupAStuffOn(const AxisDisableGroups& g, int index);
// Group D: the range of the axis is off.
bool AxisRangeSwitchedOff(const AxisDisableGroups& g, int index);
// Group C: the scale pop-up of the axis is off.
bool AxisScaleSwitchedOff(const AxisDisableGroups& g, int index);
// Group B: the title check and field are off (group B 5 switches them off for every axis);
// the rest of the title (font, size, style, colour, shown) is off only for B 3 (X) or 4 (Y).
bool AxisTitleFieldSwitchedOff(const AxisDisableGroups& g, int index);
bool AxisTitleRestSwitchedOff(const AxisDisableGroups& g, int index);
// Group E: the label number format is off. Group F: the title offset is off.
bool AxisLabelFormatSwitchedOff(const AxisDisableGroups& g, int index);
bool AxisTitleOffsetSwitchedOff(const AxisDisableGroups& g, int index);
// Group H: the reduced dialog.
inline bool AxisDialogReduced(const AxisDisableGroups& g) { return g.group[kGroupH] == 17; }
// The standardised scale may be chosen for the axis (message 1 X, 2 Y, 3 all, 0 none).
bool AxisStandardisedScaleAllowed(int message, int index);
// The axis-type controls while group A is above 1 (or unset): lower X and left Y only, and
// not on a logarithmic scale.
bool AxisTypeControlsOn(int index, bool logarithmic);

// ---- validation at OK
struct AxisRangeToCheck {
    double minimum = 0, maximum = 1, step = 0.1;
    int scale = 0;   // 0 linear, 1 logarithmic, 2 standardised
};
struct AxisRangeVerdict {
    int code = 1;                    // 1 valid; else -2 upper X, -3 right Y, 0 lower X, -1 left Y
    const char* message = nullptr;   // the alert's two lines
    const char* explanation = nullptr;
};
// The axes are checked in the order upper X, right Y, lower X, left Y, skipping those whose
// range is switched off (X for group A 0 or group D 9 or 11, Y for A 1 or D 10 or 11); the
// first failing test of the first failing axis decides.
AxisRangeVerdict CheckAxisRanges(const AxisRangeToCheck axes[4], const AxisDisableGroups& groups);
// The same check with a dialog's own alert lines: for each axis in the order checked, its
// index, its code, its range and step explanations and its logarithmic alert.
struct AxisVerdictLines {
    int index;
    int code;
    const char* range;
    const char* step;
    const char* logMessage;
    const char* logExplanation;
};
AxisRangeVerdict CheckAxisRangesWithLines(const AxisRangeToCheck axes[4], const AxisDisableGroups& groups,
                                          const AxisVerdictLines lines[4]);

// ---- the older two-dimensional axis dialogs
// Their seven slots of switch-off values: whole axis, title, scale, range, label format,
// offsets and all; 18 in a slot switches nothing off.
enum OlderAxisDisableSlot : int {
    kOlderWholeAxis = 0, kOlderTitle, kOlderScale, kOlderRange, kOlderLabelFormat, kOlderOffsets, kOlderAll
};
struct OlderAxisDisableStates {
    int32_t slot[7] = {kNoDisableValue, kNoDisableValue, kNoDisableValue, kNoDisableValue,
                       kNoDisableValue, kNoDisableValue, kNoDisableValue};
};
// Stores a value (AdornmentWhatToDisable) in its slots: 2 stands for title 3, range 9 and
// scale 6; 16 for title 5, range 11 and scale 8. Values of no slot are ignored.
void StoreOlderAxisDisableValue(OlderAxisDisableStates* states, int value);
// The same into seven slots in the order of OlderAxisDisableSlot (the mosaic dialog keeps them as
// its groups A to G).
void StoreOlderAxisDisableValue(int32_t* slots, int value);
// What the slots switch off for the axis shown (0 lower X, 1 left Y, 2 upper X, 3 right Y).
struct OlderAxisSwitchOffs {
    bool wholeAxis = false;    // the range, ticks and minor controls (EnableTheStuff)
    bool titleAll = false;     // items 35 to 41 and 47
    bool titleText = false;    // items 35 and 36
    bool range = false;        // items 8 to 14, the range fields blank
    bool scale = false;        // pop-up 53
    bool labelFormat = false;  // items 57 to 71
    bool offsets = false;      // items 75, 76 and 79
};
OlderAxisSwitchOffs OlderAxisSwitchOffsFor(const OlderAxisDisableStates& states, int index);
// The check at OK: all four axes, upper X, right Y, lower X, left Y, whatever is switched
// off; the step against 0.5 % of the range on every scale, and, with `logarithmicTest`, a
// logarithmic axis's minimum and maximum above 0. The codes are CheckAxisRanges's.
AxisRangeVerdict CheckOlderAxisRanges(const AxisRangeToCheck axes[4], bool logarithmicTest);
