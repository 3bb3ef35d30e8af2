/*
 * Checks what each copy operation of an axis item carries over, and how a description of four such
 * items holds, fills and clones them. The first half is driven by a table: each row names a group
 * of fields, the operations that copy it and a probe comparing target with source, and Apply turns
 * an operation letter into the call. One source item, filled so that it differs from a new item in
 * every probe, is copied into new targets and each probe's answer is compared with the table. The
 * second half works on whole descriptions, where items pass to the description on insertion and
 * the copy calls refuse to work unless all four are present.
 */
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/tests/AxisItemFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using axis_test::MakeEveryFieldDiffer;
using axis_test::Text;

// Takes the getter as a member pointer so that one comparison serves every colour of an item. Both
// getters fill local records, so equality is by the three components.
bool SameColour(void (AxisPropertyItem::*get)(RGBColor*) const, const AxisPropertyItem& a, const AxisPropertyItem& b)
{
    RGBColor x, y;
    (a.*get)(&x);
    (b.*get)(&y);
    return x.red == y.red && x.green == y.green && x.blue == y.blue;
}

// Compares contents, not addresses, so a duplicated text counts as copied. Null matches only null:
// a null title and an empty one are different here.
bool SameText(const char* a, const char* b)
{
    return (a == nullptr && b == nullptr) || (a != nullptr && b != nullptr && std::strcmp(a, b) == 0);
}

using Probe = std::function<bool(AxisPropertyItem&, AxisPropertyItem&)>;

// Fields may share a row only if every operation treats them alike. Once an operation copies one
// of them without the other, the row has to be split, as with axis colours (K copies them) and
// label colours (K does not).
struct GroupRow {
    // Appears only in failure messages.
    const char* group;
    const char* copiedBy;   // operations A to K that copy the group
    Probe copied;           // the target holds the source's values
};

// Expected results for 11 operations against every group. A letter missing from a row is as much a
// claim as one present: "reversed" with "ABCDFI" also says that E, G, H, J and K leave the
// target's direction alone. A new row needs its fields set in MakeEveryFieldDiffer, or the check
// on a fresh item stops the test.
const GroupRow kGroups[] = {
    {"title", "ABC", [](auto& t, auto& s) { return SameText(t.GetPointerToTitle(), s.GetPointerToTitle()); }},
    {"font names", "ABCDEF",
     [](auto& t, auto& s) {
         return SameText(t.GetPointerToTitleFontName(), s.GetPointerToTitleFontName()) &&
                SameText(t.GetPointerToLabelFontName(), s.GetPointerToLabelFontName());
     }},
    {"axis colours", "ABCDEFGK",
     [](auto& t, auto& s) {
         return SameColour(&AxisPropertyItem::GetAxisColor, t, s) && SameColour(&AxisPropertyItem::GetMajorColor, t, s) &&
                SameColour(&AxisPropertyItem::GetMinorColor, t, s);
     }},
    {"label colours", "ABCDEFG",
     [](auto& t, auto& s) {
         return SameColour(&AxisPropertyItem::GetLabelColor, t, s) && SameColour(&AxisPropertyItem::GetTitleColor, t, s);
     }},
    {"line pens", "ABCDEFG",
     [](auto& t, auto& s) {
         return t.GetMajorPenthickness() == s.GetMajorPenthickness() &&
                t.GetMajorTagPenthickness() == s.GetMajorTagPenthickness() &&
                t.GetMinorTagPenThickness() == s.GetMinorTagPenThickness();
     }},
    {"grid pens", "ABCDEFGK",
     [](auto& t, auto& s) {
         // K, which is limited to axis and grid settings, takes the grid pens but not the line
         // pens of the row before, hence two rows.
         return t.GetMajorGridPenthickness() == s.GetMajorGridPenthickness() &&
                t.GetMinorGridPenthickness() == s.GetMinorGridPenthickness();
     }},
    {"styles and sizes", "ABCDEFG",
     [](auto& t, auto& s) {
         return t.GetTitleStyle() == s.GetTitleStyle() && t.GetLabelStyle() == s.GetLabelStyle() &&
                t.GetTitlePointSize() == s.GetTitlePointSize() && t.GetLabelPointSize() == s.GetLabelPointSize();
     }},
    {"angles", "ABCDEF",
     [](auto& t, auto& s) { return t.GetTitleAngle() == s.GetTitleAngle() && t.GetLabelAngle() == s.GetLabelAngle(); }},
    {"states", "ACDEF",
     [](auto& t, auto& s) {
         // B is absent because it leaves on/off settings as they are in the target. The shadow
         // states row lacks B for the same reason, while the shadow colour row has it.
         return t.GetTitleState() == s.GetTitleState() && t.GetLabelState() == s.GetLabelState() &&
                t.GetAxisState() == s.GetAxisState();
     }},
    {"reversed", "ABCDFI", [](auto& t, auto& s) { return t.IsAxisReversed() == s.IsAxisReversed(); }},
    {"range", "ABJ",
     [](auto& t, auto& s) {
         // J copies these five values but not the flag in the next row, so a range taken over from
         // another item does not become a user's range.
         return t.GetMax() == s.GetMax() && t.GetMin() == s.GetMin() && t.GetStep() == s.GetStep() &&
                t.GetMaxStop() == s.GetMaxStop() && t.GetMinStart() == s.GetMinStart();
     }},
    {"range by user", "AB", [](auto& t, auto& s) { return t.IsMinMaxStepDefinedByUser() == s.IsMinMaxStepDefinedByUser(); }},
    {"actual values", "AB",
     [](auto& t, auto& s) {
         // The getter hands its values out through three pointers, so both triples are collected
         // before they are compared.
         double a[3], b[3];
         t.GetActualMinMaxValues(&a[0], &a[1], &a[2]);
         s.GetActualMinMaxValues(&b[0], &b[1], &b[2]);
         return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
     }},
    {"scale", "ABCI", [](auto& t, auto& s) { return t.GetTheScaleType() == s.GetTheScaleType(); }},
    {"minor tick count", "ABCDEF", [](auto& t, auto& s) { return t.GetNumberOfMinorTicks() == s.GetNumberOfMinorTicks(); }},
    {"tick types", "ABCDEF",
     [](auto& t, auto& s) { return t.GetMajorTickType() == s.GetMajorTickType() && t.GetMinorTickType() == s.GetMinorTickType(); }},
    {"grid types", "ABCDEFK",
     [](auto& t, auto& s) { return t.GetMajorGridType() == s.GetMajorGridType() && t.GetMinorGridType() == s.GetMinorGridType(); }},
    {"tick lengths", "ABCDEFG",
     [](auto& t, auto&) { return t.GetMajorTickLength() == 8.0 && t.GetMinorTickLength() == 4.0; }},
    {"offsets", "ACDEF",
     [](auto& t, auto& s) {
         // The title offset is compared with the written-out numbers 8 and 9, the label offset
         // with what the source returns.
         int a, b, c, d;
         t.FillInTitleOffset(&a, &b);
         s.FillInLabelOffset(&c, &d);
         int e, f;
         t.FillInLabelOffset(&e, &f);
         return t.GetAxisOffset() == s.GetAxisOffset() && a == 8 && b == 9 && e == c && f == d;
     }},
    {"title reference", "A",
     [](auto& t, auto& s) {
         return t.GetTitleReferencePoint() == s.GetTitleReferencePoint() &&
                t.GetTitleReferenceMode() == s.GetTitleReferenceMode();
     }},
    {"label format", "ABH",
     [](auto& t, auto& s) {
         // Compares the whole record byte by byte, so a member added to VariableFormatRec is
         // covered without a change here. Any padding bytes count as well.
         return std::memcmp(t.GetPointerToVarFormat(), s.GetPointerToVarFormat(), sizeof(VariableFormatRec)) == 0 &&
                t.IsVarFormatSetByUser() == s.IsVarFormatSetByUser();
     }},
    {"label decorations", "ABCDH",
     [](auto& t, auto& s) {
         return t.IsUseStandardScientificFormat() == s.IsUseStandardScientificFormat() &&
                t.GetLeadingZeroFlag() == s.GetLeadingZeroFlag() &&
                SameText(t.GetPointerToAxislabelPrefix(), s.GetPointerToAxislabelPrefix()) &&
                SameText(t.GetPointerToAxislabelSuffix(), s.GetPointerToAxislabelSuffix()) &&
                t.GetLabelPrefixFlag() == s.GetLabelPrefixFlag() && t.GetLabelSuffixFlag() == s.GetLabelSuffixFlag();
     }},
    {"title by user", "ABC", [](auto& t, auto& s) { return t.IsTitleDefinedByUser() == s.IsTitleDefinedByUser(); }},
    {"shadow states", "ACDEGH",
     [](auto& t, auto& s) {
         return t.GetTitleShadowState() == s.GetTitleShadowState() && t.GetLabelShadowState() == s.GetLabelShadowState() &&
                t.GetShadowPosition() == s.GetShadowPosition();
     }},
    {"shadow colour", "ABCDEGH",
     [](auto& t, auto& s) {
         return SameColour(&AxisPropertyItem::GetShadowColor, t, s) &&
                t.GetShadowTransparency() == s.GetShadowTransparency();
     }},
    {"alternate labels", "ACDEH", [](auto& t, auto& s) { return t.GetAlternateLabelPosition() == s.GetAlternateLabelPosition(); }},
    {"skip thousands", "ACDH", [](auto& t, auto& s) { return t.GetSkipThousandSeparartor() == s.GetSkipThousandSeparartor(); }},
    {"date formats", "ABCDH",
     [](auto& t, auto& s) {
         // Uses strcmp directly instead of SameText, so both format strings must be non-null, even
         // in a new item.
         return t.GetDateTimeFormatNumForNewDate() == s.GetDateTimeFormatNumForNewDate() &&
                std::strcmp(t.GetPointerToCustomFormatStringForNewDateFormat(),
                            s.GetPointerToCustomFormatStringForNewDateFormat()) == 0;
     }},
    {"skip every label", "ABCDEH", [](auto& t, auto& s) { return t.GetSkipEveryWhichLabel() == s.GetSkipEveryWhichLabel(); }},
    {"fixed position", "ABCDH", [](auto& t, auto& s) { return t.GetAxisFixedPosition() == s.GetAxisFixedPosition(); }},
    {"main axis type", "ABCDEH", [](auto& t, auto& s) { return t.GetMainAxisType() == s.GetMainAxisType(); }},
    {"line flags", "ABCDEGH", [](auto& t, auto& s) { return t.GetLineFlags() == s.GetLineFlags(); }},
    {"log labels", "ABCDH", [](auto& t, auto& s) { return t.GetAxisLogLabelBehavior() == s.GetAxisLogLabelBehavior(); }},
    {"fill colours", "A",
     [](auto& t, auto& s) {
         return SameColour(&AxisPropertyItem::GetLargerFillColor, t, s) &&
                SameColour(&AxisPropertyItem::GetSmallerFillColor, t, s);
     }},
    {"never copied", "",
     [](auto& t, auto& s) {
         // Joined with || where the other rows use &&: a single equal field makes the probe true.
         // Since the row lists no operation, the expected answer is false throughout, which
         // requires all eight fields to stay different from the source.
         return t.WhatAxisAreYou() == s.WhatAxisAreYou() || t.IsTheAxisSynchronized() == s.IsTheAxisSynchronized() ||
                t.ShouldWeDrawGridToEdges() == s.ShouldWeDrawGridToEdges() ||
                t.IsInUseByCurrentMatrixScatter() == s.IsInUseByCurrentMatrixScatter() ||
                t.GetTickLengthScaler() == s.GetTickLengthScaler() ||
                t.DoWeOnlyAllowPositiveValuesOnLabels() == s.DoWeOnlyAllowPositiveValuesOnLabels() ||
                t.GetMosaicAxisTitlePosition() == s.GetMosaicAxisTitlePosition() ||
                t.GetDelayedAxisLineDrawingState() == s.GetDelayedAxisLineDrawingState();
     }},
};

// Gives the letters of the table their meaning. The letters must stay in step with the copiedBy
// strings and with the loop from 'A' to 'K' in the first test.
void Apply(char op, AxisPropertyItem* target, AxisPropertyItem* source)
{
    // There is no default branch: a letter outside A to K would leave the target untouched, and
    // its probes would all report "not copied".
    switch (op) {
    case 'A': target->CloneFromThis(source); break;
    case 'B': target->CloneFromThisExceptOnOffs(source); break;
    case 'C': target->CloneFromThisExceptScale(source); break;
    case 'D': target->CloneFromThisExceptScaleTemplateVersion(source); break;
    case 'E': target->CloneFromThisPreferenceVersion(source); break;
    case 'F': target->CopyInOtherAttributesFromThis(source); break;
    case 'G': target->CloneFromThisFontColorLineSettings(source); break;
    case 'H': target->CopyLabelFormatFromThis(source); break;
    case 'I': target->CopyInScaleAndOrientationFromThis(source); break;
    // Copies only because the target is new. With the flag for a user-defined range set, the same
    // call leaves the target's range alone.
    case 'J': target->TakeExtremalValuesFromThisIfNotExplictelySetByUser(source); break;
    // The 1 switches the copying on; with 0 the call changes nothing, as the notes test below
    // shows.
    case 'K': target->HonorInternalAxisAndGridSettingsOfThis(source, 1); break;
    }
}

}   // namespace

TEST(AxisCopyRules, EachOperationCopiesExactlyItsFieldGroups)
{
    AxisPropertyItem source;
    MakeEveryFieldDiffer(&source);
    {
        // The probes only mean something when a new item differs from the source everywhere.
        AxisPropertyItem fresh;
        // ASSERT rather than EXPECT: if a probe is already true for an untouched item, it could
        // not tell copying from doing nothing, and the results below would mislead.
        for (const GroupRow& row : kGroups)
            ASSERT_FALSE(row.copied(fresh, source)) << row.group;
    }
    for (char op = 'A'; op <= 'K'; ++op) {
        // A new target for each operation, so that nothing copied by an earlier letter can make a
        // later one look as if it had copied.
        AxisPropertyItem target;
        Apply(op, &target, &source);
        for (const GroupRow& row : kGroups) {
            // For op 'G', the grid pens string "ABCDEFGK" contains the letter, so true is
            // expected; "ACDEF" for offsets does not, so false is expected. The empty string of
            // the last row never matches, as op is never the terminating zero.
            const bool expected = std::strchr(row.copiedBy, op) != nullptr;
            EXPECT_EQ(row.copied(target, source), expected) << "operation " << op << ", group " << row.group;
        }
        EXPECT_EQ(target.GetTickLengthScaler(), 1.0);
        // Compares addresses on purpose: whether or not the names were copied, the two items must
        // not share one buffer, because the target is destroyed at the end of each pass while the
        // source lives on.
        EXPECT_NE(target.GetPointerToTitleFontName(), source.GetPointerToTitleFontName());
    }
}

// Holds MakeAClone to the result of CloneFromThis on a new item, so the two ways of making a full
// copy cannot drift apart.
TEST(AxisCopyRules, AClonesFieldsAndTextsAreWhatANewItemTakesFromTheSource)
{
    AxisPropertyItem source;
    MakeEveryFieldDiffer(&source);
    // A source without font names leaves a new item's own, as a copy into a new item does.
    for (bool withoutFonts : {false, true}) {
        SCOPED_TRACE(withoutFonts ? "without font names" : "with every text");
        if (withoutFonts) {
            // The fonts stay null in the shared source from here on, so the pass with every text
            // has to run first.
            source.SetAxisTitleFont(nullptr);
            source.SetAxisLabelFont(nullptr);
        }
        AxisPropertyItem copied;
        copied.CloneFromThis(&source);
        std::unique_ptr<AxisPropertyItem> clone(source.MakeAClone());
        ASSERT_NE(clone, nullptr);
        // Compares the two probe answers instead of demanding true. In the pass without fonts the
        // source's names are null while both copies keep their own, so the font row is false for
        // both, and that is correct.
        for (const GroupRow& row : kGroups) EXPECT_EQ(row.copied(*clone, source), row.copied(copied, source)) << row.group;
        EXPECT_STREQ(clone->GetPointerToTitle(), copied.GetPointerToTitle());
        EXPECT_STREQ(clone->GetPointerToTitleFontName(), copied.GetPointerToTitleFontName());
        EXPECT_STREQ(clone->GetPointerToLabelFontName(), copied.GetPointerToLabelFontName());
        // Needed beside the comparisons above, since EXPECT_STREQ also passes when both pointers
        // are null.
        EXPECT_NE(clone->GetPointerToTitleFontName(), nullptr);
        EXPECT_NE(clone->GetPointerToTitle(), source.GetPointerToTitle());
    }
}

TEST(AxisCopyRules, NotesOnTicksGridsRangeAndNullSources)
{
    // "No ticks" counts as an off state that B neither copies nor overrides. The source's type
    // arrives only if both sides have ticks: both ways onto inward gives both ways, but none on
    // either side leaves the target's type. The table can list B for tick types because its source
    // and a new item both have ticks.
    struct Row { AxisTickType source, target, expected; };
    const Row ticks[] = {{kTicksBothWays, kNoTicks, kNoTicks}, {kTicksBothWays, kTicksInward, kTicksBothWays},
                         {kNoTicks, kTicksInward, kTicksInward}};
    for (const Row& row : ticks) {
        AxisPropertyItem s, t;
        s.SetAxisTickType(row.source, row.source);
        t.SetAxisTickType(row.target, row.target);
        s.SetAxisGridType(static_cast<AxisGridType>(row.source == kNoTicks ? kNoGrid : kSolidGrid), kSolidGrid);
        t.SetAxisGridType(static_cast<AxisGridType>(row.target == kNoTicks ? kNoGrid : kDottedGrid), kNoGrid);
        t.CloneFromThisExceptOnOffs(&s);
        EXPECT_EQ(t.GetMajorTickType(), row.expected);
        EXPECT_EQ(t.GetMinorTickType(), row.expected);
        EXPECT_EQ(t.GetMinorGridType(), kNoGrid);   // the target's "no grid" wins
    }

    AxisPropertyItem s, t;
    s.SetAxisExtremalValue(1, 2, 0.5);
    s.SetAxisGridType(kSolidGrid, kSolidGrid);
    // Marks the target's range as the user's, so the source's maximum of 2 must not replace the
    // 100 of a new item.
    t.SetMinMaxStepDefinedByUser(1);
    t.TakeExtremalValuesFromThisIfNotExplictelySetByUser(&s);
    EXPECT_EQ(t.GetMax(), 100.0);
    t.TakeExtremalValuesFromThisIfNotExplictelySetByUser(nullptr);
    t.HonorInternalAxisAndGridSettingsOfThis(nullptr, 1);
    t.HonorInternalAxisAndGridSettingsOfThis(&s, 0);
    // One check for the two calls before it: neither a null source nor a zero flag may change the
    // grid type of a new item. The next call, with a source and a 1, does change it.
    EXPECT_EQ(t.GetMajorGridType(), kDottedGrid);
    t.HonorInternalAxisAndGridSettingsOfThis(&s, 1);
    EXPECT_EQ(t.GetMajorGridType(), kSolidGrid);

    // A source without prefix leaves the target without one.
    t.SetAxisLabelPrefix(Text("x"));
    t.CopyLabelFormatFromThis(&s);
    EXPECT_EQ(t.GetPointerToAxislabelPrefix(), nullptr);
}

namespace {

// Builds a description with all four slots filled, which the whole-description copies require. The
// caller deletes the description, and the items go with it.
AxisProperty* FullDescription()
{
    AxisProperty* d = new AxisProperty;
    d->InsertLowerXAxis(new AxisPropertyItem);
    d->InsertLeftYAxis(new AxisPropertyItem);
    d->InsertUpperXAxis(new AxisPropertyItem);
    d->InsertRightYAxis(new AxisPropertyItem);
    return d;
}

}   // namespace

TEST(AxisDescription, NewDescriptionAndReversedSides)
{
    AxisProperty d;
    EXPECT_EQ(d.GetLowerXAxis(), nullptr);
    EXPECT_EQ(d.GetAspectRatioYoverX(), 1.0);
    EXPECT_EQ(d.UseSpecialScaleForX(), 0);
    EXPECT_EQ(d.IsXAxisReversed(), 0);
    EXPECT_EQ(d.IsYAxisReversed(), 0);
    AxisPropertyItem* upper = new AxisPropertyItem;
    upper->SetAxisReverseFlag(1);
    d.InsertUpperXAxis(upper);
    // One reversed item is enough, even though the lower X slot is still empty.
    EXPECT_EQ(d.IsXAxisReversed(), 1);
    d.SetSkipFirstAndLastLabel(static_cast<char>(-1));
    // The flag comes back as it was stored and is not reduced to 0 or 1.
    EXPECT_EQ(d.ShouldWeSkipFirstAndLastLabel(), -1);
    // An occupied slot takes the new item; the old one is released (AddressSanitizer checks).
    d.InsertUpperXAxis(new AxisPropertyItem);
    // The answer follows the item now in the slot, so replacing the reversed item clears it.
    EXPECT_EQ(d.IsXAxisReversed(), 0);
}

TEST(AxisDescription, ArgumentOrderOfTheFourItems)
{
    AxisProperty* d = FullDescription();
    // Twelve different numbers make any swapped argument visible. Minimum and maximum pairs
    // interleave X and Y: lower X gets 1 and 3, left Y 2 and 4, upper X 5 and 7, right Y 6 and 8.
    // The four steps follow at the end, 9 to 12, in the order lower X, left Y, upper X, right Y.
    ASSERT_EQ(d->SetActualMinMaxValues(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), 1);
    double lo, hi, st;
    d->GetLowerXAxis()->GetActualMinMaxValues(&lo, &hi, &st);
    EXPECT_EQ(lo, 1); EXPECT_EQ(hi, 3); EXPECT_EQ(st, 9);
    d->GetLeftYAxis()->GetActualMinMaxValues(&lo, &hi, &st);
    EXPECT_EQ(lo, 2); EXPECT_EQ(hi, 4); EXPECT_EQ(st, 10);
    d->GetUpperXAxis()->GetActualMinMaxValues(&lo, &hi, &st);
    EXPECT_EQ(lo, 5); EXPECT_EQ(hi, 7); EXPECT_EQ(st, 11);
    d->GetRightYAxis()->GetActualMinMaxValues(&lo, &hi, &st);
    EXPECT_EQ(lo, 6); EXPECT_EQ(hi, 8); EXPECT_EQ(st, 12);

    // The four ints carry the new states in and the previous ones out. New items are on, so after
    // the first call they are all 1 and sum to 4, and passing the same variables again restores
    // every axis.
    int a = 0, b = 1, c = 0, e = 1;
    d->SetAxisStateForAllAxisAndReturnPreviousState(&a, &b, &c, &e);
    EXPECT_EQ(d->GetLowerXAxis()->GetAxisState(), 0);
    EXPECT_EQ(d->GetUpperXAxis()->GetAxisState(), 0);
    EXPECT_EQ(a + b + c + e, 4);
    d->SetAxisStateForAllAxisAndReturnPreviousState(&a, &b, &c, &e);
    EXPECT_EQ(d->GetLowerXAxis()->GetAxisState() + d->GetLeftYAxis()->GetAxisState() +
                  d->GetUpperXAxis()->GetAxisState() + d->GetRightYAxis()->GetAxisState(), 4);

    VariableFormatRec date, number;
    date.kind = 12;
    date.decimals = 0;
    number.kind = 1;
    number.decimals = 3;
    // Only the left Y item is marked, so the call below must skip it and still change the right Y
    // item, whose decimals become 3.
    d->GetLeftYAxis()->SetVarFormatSetByUser(1);
    d->SetVariableFormatForXAndY(&date, &number);
    EXPECT_EQ(d->GetLowerXAxis()->GetPointerToVarFormat()->kind, 12);
    EXPECT_EQ(d->GetUpperXAxis()->GetPointerToVarFormat()->kind, 12);
    EXPECT_EQ(d->GetLeftYAxis()->GetPointerToVarFormat()->decimals, 2);   // the user's format stays
    EXPECT_EQ(d->GetRightYAxis()->GetPointerToVarFormat()->decimals, 3);

    d->GetLowerXAxis()->SetVarFormatSetByUser(1);
    d->GetUpperXAxis()->SetVarFormatSetByUser(1);
    // Here the user flag gives no protection: both X items hold kind 12 and are given kind 1. The
    // lower X item keeps its flag and ends with 0 decimals, not the 3 of the format passed in,
    // while the upper X item loses its flag. Code that treats the two alike fails here.
    d->SetVariableFormatForXAndYOnlyIfIncompatible(&number, &date, &number, &date);
    EXPECT_EQ(d->GetLowerXAxis()->GetPointerToVarFormat()->kind, 1);
    EXPECT_EQ(d->GetLowerXAxis()->GetPointerToVarFormat()->decimals, 0);
    EXPECT_EQ(d->GetLowerXAxis()->IsVarFormatSetByUser(), 1);
    EXPECT_EQ(d->GetUpperXAxis()->GetPointerToVarFormat()->kind, 1);
    EXPECT_EQ(d->GetUpperXAxis()->IsVarFormatSetByUser(), 0);
    EXPECT_EQ(d->GetLeftYAxis()->GetPointerToVarFormat()->kind, 12);
    delete d;
}

TEST(AxisDescription, WholeCopiesAndPartialSourcesRefused)
{
    AxisProperty* source = FullDescription();
    // These settings are moved away from their defaults so that the checks on the clone show which
    // of them it takes over.
    source->SetAspectRatioYoverX(2.5);
    source->SetSkipFirstAndLastLabel(1);
    source->SetOnlyPlotTheGrids(1);
    source->SetHonorAxisItemsEvenWhenOFF(1);
    double positions[1] = {1};
    char* texts[1] = {Text("a")};
    source->ProvideSpecialScaleForX(positions, texts, 1);
    source->GetUpperXAxis()->SetAxisTitle(Text("Upper"));

    AxisProperty* clone = source->MakeACloneIncludingAllAxises();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetAspectRatioYoverX(), 2.5);
    // The clone takes the aspect ratio and the items, but the three flags and the special X scale
    // start afresh.
    EXPECT_EQ(clone->ShouldWeSkipFirstAndLastLabel(), 0);
    EXPECT_EQ(clone->ShouldWeOnlyPlotTheGrids(), 0);
    EXPECT_EQ(clone->ShouldWeHonorAxisItemsEvenWhenOFF(), 0);
    EXPECT_EQ(clone->UseSpecialScaleForX(), 0);
    EXPECT_STREQ(clone->GetUpperXAxis()->GetPointerToTitle(), "Upper");
    EXPECT_NE(clone->GetUpperXAxis(), source->GetUpperXAxis());
    // CloneFromThis fills empty slots only and returns 0 for a description that already has items.
    EXPECT_EQ(clone->CloneFromThis(source), 0);   // slots occupied

    AxisProperty partial;
    partial.InsertLowerXAxis(new AxisPropertyItem);
    partial.InsertLeftYAxis(new AxisPropertyItem);
    EXPECT_EQ(partial.MakeACloneIncludingAllAxises(), nullptr);
    AxisProperty empty;
    EXPECT_EQ(empty.CloneFromThis(&partial), 0);
    // The partial source does have a lower X item, so an empty slot here proves that the refusal
    // comes before anything is inserted.
    EXPECT_EQ(empty.GetLowerXAxis(), nullptr);
    EXPECT_EQ(clone->CopyPropertiesFromThisExceptScaleTemplateVersion(&partial), 0);
    EXPECT_EQ(clone->CopyPropertiesFromThisExceptScale(&partial), 0);
    // The target has to be complete too, not only the source.
    EXPECT_EQ(partial.CopyPropertiesFromThisExceptScale(source), 0);

    // Set back to 1 so that the two copies can be told apart: the template version leaves it at 1,
    // the other brings in 2.5. The template version must run first, or the 2.5 would already be
    // there.
    clone->SetAspectRatioYoverX(1.0);
    EXPECT_EQ(clone->CopyPropertiesFromThisExceptScaleTemplateVersion(source), 1);
    EXPECT_EQ(clone->GetAspectRatioYoverX(), 1.0);
    EXPECT_EQ(clone->CopyPropertiesFromThisExceptScale(source), 1);
    EXPECT_EQ(clone->GetAspectRatioYoverX(), 2.5);
    delete clone;
    delete source;
}
