/*
 * Holds the axis dialogs' rules as plain calculations on values, without touching a control.
 * Disable values are first stored into groups or slots, and the query functions then answer from
 * these for an X or a Y axis. The range checks go through the axes in a fixed order and stop at
 * the first failure, returning its code and alert texts. The newer dialogs skip sides that the
 * groups switch off, while the older check tests all four axes. The remaining functions settle
 * label angles and a logarithmic minimum.
 */
#include "dialogs/axes2d/Axis2DRules.h"

#include "foundation/numeric/UndefinedValue.h"

#include <cmath>
#include <cstdlib>

// Pulls an angle near 0, 45 or 90 degrees onto it and keeps its sign: -44 becomes -45, 10 stays
// 10. Magnitudes above 90 end at 90 as well, so 120 gives 90.
int SnapAxisLabelAngle(int angle)
{
    const int magnitude = std::abs(angle);
    const int sign = angle < 0 ? -1 : 1;
    if (magnitude <= 3) return 0;
    if (magnitude >= 42 && magnitude <= 48) return 45 * sign;
    if (magnitude >= 87) return 90 * sign;
    return angle;
}

// Picks the nearer of 0 and 90, with a tie going to 90: 44 gives 0, 45 gives 90. A negative angle
// is nearer to 0, so -60 gives 0.
int LogarithmicAxisLabelAngle(int angle)
{
    const long toZero = std::labs(static_cast<long>(angle));
    const long toNinety = std::labs(static_cast<long>(angle) - 90);
    return toZero < toNinety ? 0 : 90;
}

// The power of ten at or below the smallest data value: 250 gives 100, 0.03 gives 0.01. A result
// of 0 means that no such minimum exists, since the data value is undefined, not finite or not
// positive.
double LogarithmicMinimumForDataMinimum(double dataMinimum)
{
    if (dataMinimum == UNDEFINED_VALUE || !std::isfinite(dataMinimum) || !(dataMinimum > 0)) return 0;
    double m = std::pow(10.0, std::floor(std::log10(dataMinimum)));
    // log10 of an exact power can land a hair below it.
    if (m * 10 <= dataMinimum) m *= 10;
    return m;
}

// Within a group the lower value stands for the X axes and the next for the Y axes; 5, 8 and 11
// stand for both. Values 2 and 16 fill several groups at once. A later store replaces the earlier
// one in its group, so 16 followed by 9 leaves the range off for X alone. Values without a case,
// such as 5 or 11 passed directly, are ignored.
void StoreAxisDisableValue(AxisDisableGroups* groups, int value)
{
    if (!groups) return;
    int32_t* g = groups->group;
    switch (value) {
    case 0: case 1: g[kGroupA] = value; break;
    case 2:
        g[kGroupA] = 2;
        g[kGroupB] = 3;
        g[kGroupC] = 6;
        g[kGroupD] = 9;
        break;
    case 3: case 4: g[kGroupB] = value; break;
    case 6: case 7: case 8: g[kGroupC] = value; break;
    case 9: case 10: g[kGroupD] = value; break;
    case 12: case 13: g[kGroupE] = value; break;
    case 14: case 15: g[kGroupF] = value; break;
    case 16:
        g[kGroupG] = 16;
        g[kGroupB] = 5;
        g[kGroupC] = 8;
        g[kGroupD] = 11;
        break;
    case 17: g[kGroupH] = 17; break;
    default: break;
    }
}

// Three answers: -1 when no value was stored, 0 when the group names this side, 1 otherwise. As -1
// counts as true in a condition, callers have to compare. A stored 2 gives 1 for both sides.
int AxisGroupAStuffOn(const AxisDisableGroups& g, int index)
{
    const int32_t a = g.group[kGroupA];
    if (a == kNoDisableValue) return -1;
    const bool x = IsXAxisIndex(index);
    return (x && a != 0) || (!x && a != 1) ? 1 : 0;
}

bool AxisRangeSwitchedOff(const AxisDisableGroups& g, int index)
{
    const int32_t d = g.group[kGroupD];
    return IsXAxisIndex(index) ? (d == 9 || d == 11) : (d == 10 || d == 11);
}

bool AxisScaleSwitchedOff(const AxisDisableGroups& g, int index)
{
    const int32_t c = g.group[kGroupC];
    return IsXAxisIndex(index) ? (c == 6 || c == 8) : (c == 7 || c == 8);
}

// Value 5 switches off the title field on both sides but not the rest of the title controls; 3 and
// 4 switch off both for their side.
bool AxisTitleFieldSwitchedOff(const AxisDisableGroups& g, int index)
{
    const int32_t b = g.group[kGroupB];
    return b == 5 || AxisTitleRestSwitchedOff(g, index);
}

bool AxisTitleRestSwitchedOff(const AxisDisableGroups& g, int index)
{
    const int32_t b = g.group[kGroupB];
    return IsXAxisIndex(index) ? b == 3 : b == 4;
}

bool AxisLabelFormatSwitchedOff(const AxisDisableGroups& g, int index)
{
    const int32_t e = g.group[kGroupE];
    return IsXAxisIndex(index) ? e == 12 : e == 13;
}

bool AxisTitleOffsetSwitchedOff(const AxisDisableGroups& g, int index)
{
    const int32_t f = g.group[kGroupF];
    return IsXAxisIndex(index) ? f == 14 : f == 15;
}

// Message 1 allows the X axes, 2 the Y axes and 3 both.
bool AxisStandardisedScaleAllowed(int message, int index)
{
    return IsXAxisIndex(index) ? (message == 1 || message == 3) : (message == 2 || message == 3);
}

// Indices 0 and 1 are the lower X and the left Y axis; the upper and right axes never get these
// controls.
bool AxisTypeControlsOn(int index, bool logarithmic) { return (index == 0 || index == 1) && !logarithmic; }

namespace {

constexpr const char* kAxisRangeMessage = "The maximum value must be larger than the minimum value !";
constexpr const char* kAxisStepMessage = "The step value is too small !";

// In the order the axes are checked.
constexpr AxisVerdictLines kAxisVerdicts[4] = {
    {2, -2, "Please correct the defined minimum/maximum values for the upper X-axis.",
     "You must change it's value for the upper X-axis.",
     "X Min Value is out of range (<= 0.0) for a logarithmic scale !",
     "You must change it to a value > 0 for the upper X-axis if you need the log scale."},
    {3, -3, "Please correct the defined minimum/maximum values for the right Y-axis.",
     "You must change it's value for the right Y-axis.",
     "Y minimum value is out of range (<= 0.0) for a logarithmic scale !",
     "You must change it to a value > 0 for the right Y-axis if you need the log scale."},
    {0, 0, "Please correct the defined minimum/maximum values for the lower X-axis.",
     "You must change it's value for the lower X-axis.",
     "X minimum value is out of range (<= 0.0) for a logarithmic scale !",
     "You must change it to a value > 0 for the lower X-axis if you need the log scale."},
    {1, -1, "Please correct the defined minimum/maximum values for the left Y-axis.",
     "You must change it's value for the left Y-axis.",
     "Y minimum value is out of range (<= 0.0) for a logarithmic scale !",
     "You must change it to a value > 0 for the left Y-axis if you need the log scale."},
};

} // namespace

AxisRangeVerdict CheckAxisRanges(const AxisRangeToCheck axes[4], const AxisDisableGroups& groups)
{
    return CheckAxisRangesWithLines(axes, groups, kAxisVerdicts);
}

AxisRangeVerdict CheckAxisRangesWithLines(const AxisRangeToCheck axes[4], const AxisDisableGroups& groups,
                                          const AxisVerdictLines lines[4])
{
    AxisRangeVerdict verdict;
    // Without axes or texts nothing is tested and the default verdict goes back.
    if (!axes || !lines) return verdict;
    const int32_t a = groups.group[kGroupA], d = groups.group[kGroupD];
    // A side whose range the user cannot edit is not tested, as a failure there could not be
    // corrected in the dialog.
    const bool checkX = !(a == 0 || d == 9 || d == 11);
    const bool checkY = !(a == 1 || d == 10 || d == 11);
    for (int k = 0; k < 4; ++k) {
        const AxisVerdictLines& t = lines[k];
        if (IsXAxisIndex(t.index) ? !checkX : !checkY) continue;
        // The lines are in checking order but name their axis by index, so the axes must be looked
        // up by t.index and not by k.
        const AxisRangeToCheck& axis = axes[t.index];
        // A comparison with NaN fails, so a range that is no number is refused too.
        if (!(axis.minimum < axis.maximum)) {
            verdict = {t.code, kAxisRangeMessage, t.range};
            return verdict;
        }
        // On a linear axis the step must be at least 0.5 percent of the range: from 0 to 100 a
        // step of 0.5 passes and 0.4 fails. The negated comparison also refuses a step that is
        // NaN. A logarithmic axis skips this test.
        if (axis.scale == 0 && !(axis.step >= (axis.maximum - axis.minimum) * 0.005)) {
            verdict = {t.code, kAxisStepMessage, t.step};
            return verdict;
        }
        if (axis.scale == 1 && (axis.minimum <= 0 || axis.maximum <= 0)) {
            verdict = {t.code, t.logMessage, t.logExplanation};
            return verdict;
        }
    }
    return verdict;
}

// ---- the older two-dimensional axis dialogs --------------------------------------------------------

void StoreOlderAxisDisableValue(OlderAxisDisableStates* states, int value)
{
    if (states) StoreOlderAxisDisableValue(states->slot, value);
}

// Works like the newer store, with two differences: 16 has a slot of its own beside the three it
// fills, and a direct 8 is ignored, so the scale is switched off for both sides through 16 alone.
void StoreOlderAxisDisableValue(int32_t* slot, int value)
{
    if (!slot) return;
    switch (value) {
    case 0: case 1: slot[kOlderWholeAxis] = value; break;
    case 2:
        slot[kOlderWholeAxis] = 2;
        slot[kOlderTitle] = 3;
        slot[kOlderRange] = 9;
        slot[kOlderScale] = 6;
        break;
    case 3: case 4: slot[kOlderTitle] = value; break;
    case 6: case 7: slot[kOlderScale] = value; break;
    case 9: case 10: slot[kOlderRange] = value; break;
    case 12: case 13: slot[kOlderLabelFormat] = value; break;
    case 14: case 15: slot[kOlderOffsets] = value; break;
    case 16:
        slot[kOlderAll] = 16;
        slot[kOlderTitle] = 5;
        slot[kOlderRange] = 11;
        slot[kOlderScale] = 8;
        break;
    default: break;
    }
}

// After value 2, an X axis has its title, range and scale off and a Y axis has none of them. After
// 16, both sides lose title text, range and scale, but titleAll stays false.
OlderAxisSwitchOffs OlderAxisSwitchOffsFor(const OlderAxisDisableStates& states, int index)
{
    const int32_t* slot = states.slot;
    const bool x = IsXAxisIndex(index);
    // The value of one side: the X value on an X axis, the Y value (one more) on a Y axis.
    auto side = [x](int32_t value, int32_t xValue) { return value == (x ? xValue : xValue + 1); };
    OlderAxisSwitchOffs off;
    // A stored 2 matches neither side here; it works through the title, range and scale slots.
    off.wholeAxis = side(slot[kOlderWholeAxis], 0);
    off.titleAll = side(slot[kOlderTitle], 3);
    off.titleText = off.titleAll || slot[kOlderTitle] == 5;
    // A whole axis switched off takes its range and scale with it, but not the title, label format
    // or offsets.
    off.range = off.wholeAxis || side(slot[kOlderRange], 9) || slot[kOlderRange] == 11;
    off.scale = off.wholeAxis || side(slot[kOlderScale], 6) || slot[kOlderScale] == 8;
    off.labelFormat = side(slot[kOlderLabelFormat], 12);
    off.offsets = side(slot[kOlderOffsets], 14);
    return off;
}

namespace {

// The logarithmic texts of the older dialogs, in the order the axes are checked.
constexpr const char* kOlderLogExplanations[4] = {
    "You must change it to a value > 0 for the Upper X-axis if you need the log scale.",
    "You must change it to a value > 0 for the right Y-axis if you need the log scale.",
    "You must change it to a value > 0 for the lower X-axis if you need the log scale.",
    "You must change it to a value > 0 for the left Y-axis if you need the log scale.",
};

} // namespace

// No disable states come in, so an axis that is switched off can still fail.
AxisRangeVerdict CheckOlderAxisRanges(const AxisRangeToCheck axes[4], bool logarithmicTest)
{
    AxisRangeVerdict verdict;
    if (!axes) return verdict;
    for (int k = 0; k < 4; ++k) {
        const AxisVerdictLines& t = kAxisVerdicts[k];
        const AxisRangeToCheck& axis = axes[t.index];
        if (!(axis.minimum < axis.maximum)) return {t.code, kAxisRangeMessage, t.range};
        // Tested whatever the scale, unlike the newer check: a logarithmic axis from 1 to 1000
        // needs a step of at least 4.995 too.
        if (!(axis.step >= (axis.maximum - axis.minimum) * 0.005)) return {t.code, kAxisStepMessage, t.step};
        // The explanation is picked by k, so kOlderLogExplanations has to keep the same order as
        // kAxisVerdicts.
        if (logarithmicTest && axis.scale == 1 && (axis.minimum <= 0 || axis.maximum <= 0))
            return {t.code, "A value is out of range (<= 0.0) for a logarithmic scale !", kOlderLogExplanations[k]};
    }
    return verdict;
}
