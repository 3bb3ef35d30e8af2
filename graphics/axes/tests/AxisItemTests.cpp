/*
 * Exercises an axis item in memory, without files or drawing. Each test makes its own items, calls
 * setters and reads the effect back through the getters. Much of the attention goes to calls that
 * reach further than one field: a maximum that also moves the label stop, a flag that makes the
 * item ignore a new format, a scaler that changes the tick length read back. Some texts are
 * checked by pointer as well as by content, to show when the item keeps its text and when it
 * copies the caller's.
 */
#include "graphics/axes/records/AxisItem.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// These values matter beyond new items: reading a record of an older version keeps them for the
// sections it lacks.
TEST(AxisItem, NewItemDefaults)
{
    AxisPropertyItem item;
    EXPECT_EQ(item.GetMin(), 0.0);
    EXPECT_EQ(item.GetMax(), 100.0);
    EXPECT_EQ(item.GetStep(), 10.0);
    EXPECT_EQ(item.GetMinStart(), 0.0);
    EXPECT_EQ(item.GetMaxStop(), 100.0);
    EXPECT_EQ(item.GetTheScaleType(), kLinearAxisScale);
    EXPECT_STREQ(item.GetPointerToTitle(), "No Title");
    EXPECT_STREQ(item.GetPointerToTitleFontName(), "Helvetica");
    EXPECT_STREQ(item.GetPointerToLabelFontName(), "Helvetica");
    EXPECT_EQ(item.GetTitleStyle(), kBXBold);
    EXPECT_EQ(item.GetLabelStyle(), kBXBold);
    EXPECT_EQ(item.GetTitlePointSize(), 9);
    EXPECT_EQ(item.GetLabelPointSize(), 9);
    EXPECT_EQ(item.GetMajorGridType(), kDottedGrid);
    EXPECT_EQ(item.GetMinorGridType(), kDottedGrid);
    EXPECT_EQ(item.GetMajorTickType(), kTicksOutward);
    EXPECT_EQ(item.GetMinorTickType(), kTicksOutward);
    EXPECT_EQ(item.WhatAxisAreYou(), kAxisNotAssigned);
    double a = 0, b = 0, c = 0;
    item.GetActualMinMaxValues(&a, &b, &c);
    EXPECT_EQ(a, UNDEFINED_VALUE);
    EXPECT_EQ(b, UNDEFINED_VALUE);
    EXPECT_EQ(c, UNDEFINED_VALUE);
    EXPECT_EQ(item.GetMosaicAxisTitlePosition(), UNDEFINED_VALUE);
    EXPECT_STREQ(item.GetPointerToCustomFormatStringForNewDateFormat(), "m/d");
    EXPECT_EQ(item.GetPointerToAxislabelPrefix(), nullptr);
    EXPECT_EQ(item.GetPointerToAxislabelSuffix(), nullptr);
    EXPECT_EQ(item.GetPointerToVarFormat()->decimals, 2);
    EXPECT_EQ(item.GetPointerToVarFormat()->kind, 1);
    RGBColor shadow, larger, smaller;
    item.GetShadowColor(&shadow);
    item.GetLargerFillColor(&larger);
    item.GetSmallerFillColor(&smaller);
    EXPECT_EQ(shadow.red, 32000);
    EXPECT_EQ(larger.blue, 65535);
    EXPECT_EQ(larger.red, 0);
    EXPECT_EQ(smaller.red, 65535);
    EXPECT_EQ(item.GetShadowPosition(), 7);
    EXPECT_EQ(item.GetMainAxisType(), 1);
    EXPECT_EQ(item.GetAxisAntialiasState(), 1);
    EXPECT_EQ(item.IsTheAxisSynchronized(), 1);
    EXPECT_EQ(item.GetLeadingZeroFlag(), 1);
    EXPECT_EQ(item.IsUseStandardScientificFormat(), 1);
}

TEST(AxisItem, RangeSetters)
{
    AxisPropertyItem item;
    // SetMax carries the label stop along, from 100 to 5, while SetMaxStop moves the stop alone. A
    // separate stop therefore has to be set after the maximum, and SetAxisExtremalValue discards
    // it again: 7 becomes 9.
    item.SetMax(5);
    EXPECT_EQ(item.GetMax(), 5);
    EXPECT_EQ(item.GetMaxStop(), 5);
    item.SetMaxStop(7);
    EXPECT_EQ(item.GetMax(), 5);
    EXPECT_EQ(item.GetMaxStop(), 7);
    item.SetAxisExtremalValue(1, 9, 2);
    EXPECT_EQ(item.GetMin(), 1);
    EXPECT_EQ(item.GetMax(), 9);
    EXPECT_EQ(item.GetStep(), 2);
    EXPECT_EQ(item.GetMinStart(), 1);
    EXPECT_EQ(item.GetMaxStop(), 9);
}

TEST(AxisItem, TitleAndPrefixTexts)
{
    AxisPropertyItem item;
    char* before = item.GetPointerToTitle();
    // A null title is ignored, whereas a null prefix, further down, removes the prefix.
    item.SetAxisTitle(nullptr);
    EXPECT_EQ(item.GetPointerToTitle(), before);
    char same[] = "No Title";
    item.SetAxisTitle(same);
    EXPECT_EQ(item.GetPointerToTitle(), before);
    char other[] = "Depth";
    item.SetAxisTitle(other);
    EXPECT_STREQ(item.GetPointerToTitle(), "Depth");
    // The item holds a copy, so the caller's array need not outlive the call.
    EXPECT_NE(item.GetPointerToTitle(), other);
    item.SetAxisTitleToSelectedVariables();
    EXPECT_STREQ(item.GetPointerToTitle(), "Selected Variables");

    char empty[] = "";
    item.SetAxisLabelPrefix(empty);
    // An empty prefix and no prefix are different states: the first gives a pointer to an empty
    // text, the second a null pointer.
    ASSERT_NE(item.GetPointerToAxislabelPrefix(), nullptr);
    EXPECT_STREQ(item.GetPointerToAxislabelPrefix(), "");
    item.SetAxisLabelPrefix(nullptr);
    EXPECT_EQ(item.GetPointerToAxislabelPrefix(), nullptr);
    char suffix[] = " m";
    item.SetAxisLabelSuffix(suffix);
    EXPECT_STREQ(item.GetPointerToAxislabelSuffix(), " m");
    // An item's own text given back to it stays as it was.
    item.SetAxisLabelSuffix(item.GetPointerToAxislabelSuffix());
    EXPECT_STREQ(item.GetPointerToAxislabelSuffix(), " m");
    item.SetAxisTitleFont(item.GetPointerToTitleFontName());
    EXPECT_STREQ(item.GetPointerToTitleFontName(), "Helvetica");

    // A custom date format longer than the field is cut before a split character.
    std::string longText(254, 'x');
    // Two two-byte characters fill bytes 255 to 258. A cut at 255 would keep half of the first, so
    // 254 bytes remain.
    longText += "\xC3\xA9\xC3\xA9";
    item.SetCustomFormatStringForNewDateFormat(longText.data());
    EXPECT_EQ(std::strlen(item.GetPointerToCustomFormatStringForNewDateFormat()), 254u);
}

TEST(AxisItem, SizeAndRotationSteps)
{
    struct Row { int start; bool increase; int expected; };
    // In these rows a size moves by one point and is held between 2 and 100: 120 comes down to 100
    // even on an increase, and 2 stays at 2 on a decrease.
    const Row rows[] = {{120, true, 100}, {99, true, 100}, {9, true, 10}, {3, false, 2}, {2, false, 2}, {9, false, 8}};
    for (const Row& row : rows) {
        AxisPropertyItem item;
        item.SetAxisFontSizes(row.start, row.start);
        if (row.increase) {
            item.IncreaseTitleFontSize();
            item.IncreaseLabelFontSize();
        } else {
            item.DecreaseTitleFontSize();
            item.DecreaseLabelFontSize();
        }
        EXPECT_EQ(item.GetTitlePointSize(), row.expected) << row.start;
        EXPECT_EQ(item.GetLabelPointSize(), row.expected) << row.start;
    }

    struct Turn { double start; void (AxisPropertyItem::*step)(); double expected; };
    // Counter-clockwise is positive, and the angle is held between -90 and 90: -60 - 45 = -105
    // becomes -90, and 90 + 45 = 135 becomes 90.
    const Turn turns[] = {
        {-60, &AxisPropertyItem::RotateLabel45DegreesCW, -90},
        {90, &AxisPropertyItem::RotateLabel45DegreesCCW, 90},
        {0, &AxisPropertyItem::RotateLabel90DegreesCW, -90},
        {-45, &AxisPropertyItem::RotateLabel90DegreesCCW, 45},
    };
    for (const Turn& turn : turns) {
        AxisPropertyItem item;
        item.SetAxisFontAngles(30, turn.start);
        (item.*turn.step)();
        EXPECT_EQ(item.GetLabelAngle(), turn.expected) << turn.start;
        EXPECT_EQ(item.GetTitleAngle(), 30);
    }
}

TEST(AxisItem, TickScalerFormatLineFlagsAndOffsets)
{
    AxisPropertyItem item;
    item.SetMajorTickLength(3);
    // The scaler does not overwrite the length that was set: 3 reads as 1.5 under a scaler of 0.5
    // and as 3 again once the scaler is back at 1.
    item.SetTickLengthScaler(0.5);
    EXPECT_EQ(item.GetMajorTickLength(), 1.5);
    item.SetTickLengthScaler(1.0);
    EXPECT_EQ(item.GetMajorTickLength(), 3.0);

    VariableFormatRec rec;
    rec.decimals = 5;
    // While this flag is 1 the new format is dropped and decimals stay at 2; after it is cleared
    // the same call takes effect.
    item.SetVarFormatSetByUser(1);
    item.SetVariableFormat(&rec);
    EXPECT_EQ(item.GetPointerToVarFormat()->decimals, 2);
    item.SetVarFormatSetByUser(0);
    item.SetVariableFormat(&rec);
    EXPECT_EQ(item.GetPointerToVarFormat()->decimals, 5);

    item.SetAxisSkipLineState(1);
    // The two states are changed in one order here and in the opposite order below, so a setter
    // that disturbed the other state would show.
    item.SetAxisAntialiasState(0);
    EXPECT_EQ(item.GetAxisSkipLineState(), 1);
    EXPECT_EQ(item.GetAxisAntialiasState(), 0);
    item.SetAxisAntialiasState(1);
    item.SetAxisSkipLineState(0);
    EXPECT_EQ(item.GetAxisAntialiasState(), 1);
    EXPECT_EQ(item.GetAxisSkipLineState(), 0);

    item.SetTitleOffset(32767, -32768);
    // Offsets wrap as 16-bit values rather than stopping at the limit: 32767 + 1 gives -32768, and
    // -32768 - 1 gives 32767.
    item.SetTitleOffsetChange(1, -1);
    int x = 0, y = 0;
    item.FillInTitleOffset(&x, &y);
    EXPECT_EQ(x, -32768);
    EXPECT_EQ(y, 32767);

    item.SetAxisState(0);
    // The states are stored while the axis is off and the title and labels are on. All three are
    // then reversed, so the restore has to bring back 0, 1 and 1.
    item.StoreAxisTitleAndLabelStates();
    item.SetAxisState(1);
    item.SetAxisTitleAndLableState(0, 0);
    item.RestoreAxisTitleAndLabelStates();
    EXPECT_EQ(item.GetAxisState(), 0);
    EXPECT_EQ(item.GetTitleState(), 1);
    EXPECT_EQ(item.GetLabelState(), 1);
}
