// The window-free rules of the two-dimensional axis dialog: label-angle snaps, the
// logarithmic minimum, the switched-off groups and the range validation with its alerts.
#include "dialogs/axes2d/Axis2DRules.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The inputs sit on both sides of each snap limit, so a changed tolerance or sign rule shows up as
// single failing pairs, named by the angle streamed after the check.
TEST(Axis2DRules, LabelAnglesSnapAndStandUprightOnLogarithmicAxes)
{
    // Each pair is the angle given and the angle expected. A distance of 3 degrees still snaps (-3
    // gives 0, -87 gives -90), 4 degrees does not (4 and 41 stay as they are).
    const int snapped[][2] = {{2, 0}, {-3, 0}, {4, 4}, {44, 45}, {-46, -45}, {41, 41}, {88, 90}, {-87, -90}, {60, 60}};
    for (const auto& c : snapped) EXPECT_EQ(SnapAxisLabelAngle(c[0]), c[1]) << c[0];
    // The limit lies at 45, which already counts as upright, while 40 falls to 0. The sign
    // matters: -46 gives 0, not 90, so the rule must not work on the magnitude.
    const int upright[][2] = {{60, 90}, {40, 0}, {45, 90}, {-46, 0}, {90, 90}, {0, 0}};
    for (const auto& c : upright) EXPECT_EQ(LogarithmicAxisLabelAngle(c[0]), c[1]) << c[0];
}

TEST(Axis2DRules, TheLogarithmicSwitchProposesThePowerOfTenBelowTheData)
{
    // Exact powers of ten must map to themselves (1000 and 0.001 stay), the spot where a rounded
    // logarithm could land a decade too low. Zero, a negative and an undefined data minimum answer
    // 0, which cannot itself serve as a logarithmic minimum.
    const double cases[][2] = {{0.037, 0.01}, {1, 1}, {1000, 1000}, {999, 100}, {0.001, 0.001}, {0, 0}, {-5, 0},
                               {UNDEFINED_VALUE, 0}};
    // Compared with a tolerance of a few units in the last place, because 0.01 and 0.001 have no
    // exact binary form and a computed power may differ from the literal in its last bits.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LogarithmicMinimumForDataMinimum(c[0]), c[1]) << c[0];
}

TEST(Axis2DRules, SwitchOffValuesSetTheirGroupsAndTheGroupsTheAxesControls)
{
    {
        AxisDisableGroups g;
        for (int axis = 0; axis < 4; ++axis) {
            // The answer has three states: -1 for not set, 0 for off and 1 for on. Used as a plain
            // truth value, -1 would count as on.
            EXPECT_EQ(AxisGroupAStuffOn(g, axis), -1) << "nothing to switch before a value arrives";
            EXPECT_FALSE(AxisRangeSwitchedOff(g, axis));
        }
        EXPECT_TRUE(AxisTypeControlsOn(0, false));
        EXPECT_TRUE(AxisTypeControlsOn(1, false));
        EXPECT_FALSE(AxisTypeControlsOn(2, false));
        EXPECT_FALSE(AxisTypeControlsOn(0, true)) << "not on a logarithmic scale";
    }
    {
        AxisDisableGroups g;
        // One stored value settles both axes: lower X goes from -1 to 0 and left Y from -1 to 1.
        StoreAxisDisableValue(&g, 0);
        EXPECT_EQ(AxisGroupAStuffOn(g, 0), 0) << "lower X off";
        EXPECT_EQ(AxisGroupAStuffOn(g, 1), 1) << "left Y on";
    }
    {
        AxisDisableGroups g;
        // The value 2 sets all four groups of the axis with index 2; left Y is looked at to show
        // that the neighbours stay untouched.
        StoreAxisDisableValue(&g, 2);
        EXPECT_TRUE(AxisRangeSwitchedOff(g, 2));
        EXPECT_TRUE(AxisScaleSwitchedOff(g, 2));
        EXPECT_TRUE(AxisTitleFieldSwitchedOff(g, 2));
        EXPECT_TRUE(AxisTitleRestSwitchedOff(g, 2));
        EXPECT_FALSE(AxisRangeSwitchedOff(g, 1));
        EXPECT_FALSE(AxisScaleSwitchedOff(g, 1));
        EXPECT_FALSE(AxisTitleFieldSwitchedOff(g, 1));
    }
    {
        // The preference dialogs' value: the range, the scale and the title text of every
        // axis, but not the title's font and style.
        AxisDisableGroups g;
        StoreAxisDisableValue(&g, 16);
        for (int axis = 0; axis < 4; ++axis) {
            EXPECT_TRUE(AxisRangeSwitchedOff(g, axis));
            EXPECT_TRUE(AxisScaleSwitchedOff(g, axis));
            EXPECT_TRUE(AxisTitleFieldSwitchedOff(g, axis));
            EXPECT_FALSE(AxisTitleRestSwitchedOff(g, axis));
        }
        // Losing ranges, scales and title texts does not make the dialog a reduced one. That takes
        // 17, stored here on top of the 16 already held.
        EXPECT_FALSE(AxisDialogReduced(g));
        StoreAxisDisableValue(&g, 17);
        EXPECT_TRUE(AxisDialogReduced(g));
        // Values that set no group change nothing.
        const AxisDisableGroups before = g;
        // The groups already hold 16 and 17 at this point, so a value that wrongly cleared a group
        // would be noticed as well as one that set it.
        for (int value : {5, 11, 18, 40}) StoreAxisDisableValue(&g, value);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(g.group[k], before.group[k]);
    }
    {
        AxisDisableGroups g;
        // Stored values add up: the 14 that follows must not undo the 13. Each is checked on its
        // own axis and on one it must leave alone.
        StoreAxisDisableValue(&g, 13);
        StoreAxisDisableValue(&g, 14);
        EXPECT_TRUE(AxisLabelFormatSwitchedOff(g, 1));
        EXPECT_FALSE(AxisLabelFormatSwitchedOff(g, 0));
        EXPECT_TRUE(AxisTitleOffsetSwitchedOff(g, 2));
        EXPECT_FALSE(AxisTitleOffsetSwitchedOff(g, 3));
    }
    // Rows are the message, columns the axis in the order lower X, left Y, upper X, right Y. Row 1
    // thus allows the two X axes, row 2 the two Y axes, row 0 none and row 3 all.
    const bool allowed[4][4] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, true},
                                {true, true, true, true}};
    for (int message = 0; message < 4; ++message)
        for (int axis = 0; axis < 4; ++axis)
            EXPECT_EQ(AxisStandardisedScaleAllowed(message, axis), allowed[message][axis]) << message << " " << axis;
}

TEST(Axis2DRules, OKRefusesTheFirstInvalidAxisInItsOrderWithItsAlert)
{
    // The fields are minimum, maximum, step and scale, where 0 is linear, 1 logarithmic and 2
    // standardised. The cases below use a step of 0.4 on a range of 100, which is under half a
    // percent (0.5) and fails on the linear scale alone.
    const AxisRangeToCheck valid{0, 100, 10, 0};
    struct Case {
        const char* name;
        AxisRangeToCheck axes[4];   // lower X, left Y, upper X, right Y
        int disableValue;           // -1 none
        // 1 means that all ranges pass; a refusal is the negated axis index. Lower X therefore
        // fails with 0, so a caller has to compare with 1 and cannot test for a negative code.
        int code;
        // Both texts are null when the ranges pass. In the case with NAN the refusal depends on
        // how the comparison is put: every ordering test with NAN is false, so asking whether the
        // maximum is at or below the minimum would let it through.
        const char* message;
        const char* explanation;
    } cases[] = {
        {"all valid", {valid, valid, valid, valid}, -1, 1, nullptr, nullptr},
        {"upper X before left Y",
         {valid, {5, 5, 1, 0}, {10, 0, 1, 0}, valid},
         -1,
         -2,
         "The maximum value must be larger than the minimum value !",
         "Please correct the defined minimum/maximum values for the upper X-axis."},
        {"a step too small for a linear lower X",
         {{0, 100, 0.4, 0}, valid, valid, valid},
         -1,
         0,
         "The step value is too small !",
         "You must change it's value for the lower X-axis."},
        {"the same step on a standardised scale", {{0, 100, 0.4, 2}, valid, valid, valid}, -1, 1, nullptr, nullptr},
        {"the same step on a logarithmic scale", {{1, 100, 0.4, 1}, valid, valid, valid}, -1, 1, nullptr, nullptr},
        {"a logarithmic right Y from 0",
         {valid, valid, valid, {0, 100, 10, 1}},
         -1,
         -3,
         "Y minimum value is out of range (<= 0.0) for a logarithmic scale !",
         "You must change it to a value > 0 for the right Y-axis if you need the log scale."},
        {"a range that is no number", {valid, {NAN, 1, 1, 0}, valid, valid}, -1, -1,
         "The maximum value must be larger than the minimum value !",
         "Please correct the defined minimum/maximum values for the left Y-axis."},
        {"X switched off: only Y is checked", {{5, 1, 1, 0}, valid, {5, 1, 1, 0}, valid}, 0, 1, nullptr, nullptr},
        {"preferences: no range is checked", {{5, 1, 1, 0}, {5, 1, 1, 0}, valid, valid}, 16, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        AxisDisableGroups g;
        // Zero is a real value here (it switches X off), hence the test for at least 0; with -1
        // the groups stay as constructed.
        if (c.disableValue >= 0) StoreAxisDisableValue(&g, c.disableValue);
        const AxisRangeVerdict v = CheckAxisRanges(c.axes, g);
        EXPECT_EQ(v.code, c.code) << c.name;
        // A null text is swapped for an empty one first, since building a std::string from a null
        // pointer is undefined.
        EXPECT_EQ(std::string(v.message ? v.message : ""), std::string(c.message ? c.message : "")) << c.name;
        EXPECT_EQ(std::string(v.explanation ? v.explanation : ""), std::string(c.explanation ? c.explanation : ""))
            << c.name;
    }
}

TEST(Axis2DRules, TheOlderDialogsSlotsSwitchOffBySide)
{
    struct Case {
        // The values are stored one after another and their effects combine: 4, 10 and 7 together
        // take the title, range and scale from left Y without switching off the whole axis.
        std::vector<int> values;
        int index;   // 0 lower X, 1 left Y
        // titleAll and titleText are separate: 16 takes the text but leaves the rest of the title,
        // whereas 2 takes both on lower X.
        OlderAxisSwitchOffs off;   // whole, title all, title text, range, scale, format, offsets
    } cases[] = {
        {{}, 0, {}},
        {{0}, 0, {true, false, false, true, true, false, false}},
        {{0}, 1, {}},
        {{2}, 0, {false, true, true, true, true, false, false}},
        {{2}, 1, {}},
        {{16}, 1, {false, false, true, true, true, false, false}},
        {{4, 10, 7}, 1, {false, true, true, true, true, false, false}},
        {{12, 15}, 0, {false, false, false, false, false, true, false}},
        {{12, 15}, 3, {false, false, false, false, false, false, true}},
        {{9, 5, 11, 17}, 2, {false, false, false, true, false, false, false}},   // 5, 11 and 17 are no slot's
    };
    for (const Case& c : cases) {
        // Fresh states for each case, because stored values accumulate and would leak into the
        // next one.
        OlderAxisDisableStates states;
        for (int v : c.values) StoreOlderAxisDisableValue(&states, v);
        const OlderAxisSwitchOffs off = OlderAxisSwitchOffsFor(states, c.index);
        // Only the first value is named, with -1 standing for an empty list, whose element 0 must
        // not be read.
        SCOPED_TRACE(::testing::Message() << "values " << (c.values.empty() ? -1 : c.values[0]) << " axis " << c.index);
        EXPECT_EQ(off.wholeAxis, c.off.wholeAxis);
        EXPECT_EQ(off.titleAll, c.off.titleAll);
        EXPECT_EQ(off.titleText, c.off.titleText);
        EXPECT_EQ(off.range, c.off.range);
        EXPECT_EQ(off.scale, c.off.scale);
        EXPECT_EQ(off.labelFormat, c.off.labelFormat);
        EXPECT_EQ(off.offsets, c.off.offsets);
    }
}

TEST(Axis2DRules, TheOlderCheckTestsAllFourAxesAndTheStepOnEveryScale)
{
    struct Case {
        int axis;   // the axis made invalid, -1 none
        AxisRangeToCheck range;
        // With false the scale is not tested against the minimum, so a logarithmic left Y from 0
        // passes; the maximum and minimum are still compared, as the NAN case shows.
        bool logarithmicTest;
        int code;
        const char* message;
        const char* explanation;
    } cases[] = {
        {-1, {}, true, 1, nullptr, nullptr},
        {2, {5, 5, 1, 0}, true, -2, "The maximum value must be larger than the minimum value !",
         "Please correct the defined minimum/maximum values for the upper X-axis."},
        {3, {1, 101, 0.4, 1}, true, -3, "The step value is too small !", "You must change it's value for the right Y-axis."},
        {0, {0, 100, 10, 1}, true, 0, "A value is out of range (<= 0.0) for a logarithmic scale !",
         "You must change it to a value > 0 for the lower X-axis if you need the log scale."},
        {2, {-1, 100, 10, 1}, true, -2, "A value is out of range (<= 0.0) for a logarithmic scale !",
         "You must change it to a value > 0 for the Upper X-axis if you need the log scale."},
        {1, {0, 100, 10, 1}, false, 1, nullptr, nullptr},   // the preference form has no logarithmic test
        {1, {0, NAN, 10, 0}, false, -1, "The maximum value must be larger than the minimum value !",
         "Please correct the defined minimum/maximum values for the left Y-axis."},
    };
    for (const Case& c : cases) {
        // All four axes start out valid and one is replaced, so the code returned can come from
        // that axis alone. The step of 0.4 on 1 to 101 is refused here although the scale is
        // logarithmic, unlike in CheckAxisRanges.
        AxisRangeToCheck axes[4] = {{0, 100, 10, 0}, {0, 100, 10, 0}, {0, 100, 10, 0}, {0, 100, 10, 0}};
        if (c.axis >= 0) axes[c.axis] = c.range;
        const AxisRangeVerdict v = CheckOlderAxisRanges(axes, c.logarithmicTest);
        SCOPED_TRACE(::testing::Message() << "axis " << c.axis << " code " << c.code);
        EXPECT_EQ(v.code, c.code);
        // EXPECT_STREQ takes null pointers: two nulls are equal, and a null differs from any text,
        // so a passing check must really return no message.
        EXPECT_STREQ(v.message, c.message);
        EXPECT_STREQ(v.explanation, c.explanation);
    }
    // The first failing axis in the order upper X, right Y, lower X, left Y decides.
    AxisRangeToCheck axes[4] = {{5, 1, 1, 0}, {5, 1, 1, 0}, {0, 100, 10, 0}, {5, 1, 1, 0}};
    // Lower X, left Y and right Y are all reversed. The answer is right Y's -3, not the 0 or -1
    // that a walk by index would meet first.
    EXPECT_EQ(CheckOlderAxisRanges(axes, true).code, -3);
}
