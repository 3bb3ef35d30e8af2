/*
 * Fills an axis item through its setters with values that a new item does not hold, so that a
 * field which a record loses or leaves unread shows up when items are compared. The record tests
 * also count on particular texts: the lengths of "Depth", "<" and ">" enter their byte offsets, so
 * changing one here shifts those offsets.
 */
#pragma once
// An axis item differing from a new one in every field, shared by the axis record tests.
#include "graphics/axes/records/AxisItem.h"
#include "model/worksheet/VariableDescription.h"

namespace axis_test {

// Only casts, because the setters take char*. The literal behind the pointer must not be written
// to.
inline char* Text(const char* text)
{
    return const_cast<char*>(text);
}

// An item differing from a new one in every field.
inline void MakeEveryFieldDiffer(AxisPropertyItem* s)
{
    // The components run from 1 to 24 without a repeat, so two colours or channels exchanged on
    // the way cannot compare equal.
    RGBColor c1 = {1, 2, 3}, c2 = {4, 5, 6}, c3 = {7, 8, 9}, c4 = {10, 11, 12}, c5 = {13, 14, 15};
    RGBColor c6 = {16, 17, 18}, c7 = {19, 20, 21}, c8 = {22, 23, 24};
    s->SetAxisTitle(Text("Depth"));
    s->SetAxisFonts(Text("Times"), Text("Courier"));
    s->SetAxisColor(&c1, &c2, &c3, &c4, &c5);
    s->SetAxisPenThickness(2, 3, 4, 5, 6);
    s->SetAxisFontStyles(kBXItalic, kBXUnderline);
    s->SetAxisFontSizes(14, 12);
    s->SetAxisFontAngles(10, 20);
    s->SetTitleState(0);
    s->SetLabelState(0);
    s->SetAxisState(0);
    s->SetAxisReverseFlag(1);
    s->SetAxisExtremalValue(-5, 50, 5);
    s->SetMinMaxStepDefinedByUser(1);
    s->SetActualMinMaxValues(-1, 1, 0.5);
    s->SetAxisScale(kLogAxisScale);
    s->SetAxisNumberOfMinorTicks(4);
    s->SetAxisTickType(kTicksBothWays, kTicksInward);
    s->SetAxisGridType(kSolidGrid, kSolidGrid);
    s->SetTickLengths(4, 2);
    s->SetTickLengthScaler(2);
    s->SetAxisOffset(7);
    s->SetTitleOffset(8, 9);
    s->SetLabelOffset(10, 11);
    s->SetTitleReferencePoint(123);
    s->SetTitleReferenceMode(1);
    VariableFormatRec rec;
    rec.formatFlags = 9;
    rec.decimals = 4;
    rec.kind = kMenuDate;
    // The format goes in before the flag below is set: an item whose format is marked as set by
    // the user ignores SetVariableFormat, and decimals would stay at 2 instead of 4.
    s->SetVariableFormat(&rec);
    s->SetVarFormatSetByUser(1);
    s->SetUseStandardScientificFormat(0);
    s->SetLeadingZeroFlag(0);
    s->SetAxisLabelPrefix(Text("<"));
    s->SetAxisLabelSuffix(Text(">"));
    s->SetLabelPrefixFlag(1);
    s->SetLabelSuffixFlag(1);
    s->SetTitleDefinedByUser(1);
    s->SetTitleShadowState(1);
    s->SetLabelShadowState(1);
    s->SetShadowPosition(3);
    s->SetShadowColor(&c6);
    s->SetShadowTransparency(0.5);
    s->SetAlternateLabelPosition(1);
    s->SetSkipThousandSeparartor(1);
    s->SetDateTimeFormatNumForNewDate(5);
    s->SetCustomFormatStringForNewDateFormat(Text("yyyy"));
    s->SetSkipEveryWhichLabel(3);
    s->SetAxisFixedPosition(2.5);
    s->SetMainAxisType(4);
    s->SetLineFlags(2);
    s->SetAxisLogLabelBehavior(1);
    s->SetLargerFillColor(&c7);
    s->SetSmallerFillColor(&c8);
    s->SetWhichAxisThisIs(kLeftYAxis);
    s->IsSynchronized(0);
    s->DrawGridToEdges(1);
    s->SetInUseByCurrentMatrixScatter(1);
    s->SetDoWeOnlyAllowPositiveValuesOnLabels(1);
    s->SetMosaicAxisTitlePosition(3);
    s->SetDelayedAxisLineDrawing(1);
}

}   // namespace axis_test
