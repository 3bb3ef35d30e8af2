/*
 * Checks a list of axis items for a matrix of scatter plots, where an item is found by position or
 * by a name built from a variable name and an axis kind. The same name later tells the list what
 * kind the item is and which item lies on the opposite side. The tests fill a fresh set through
 * one helper, call the set's methods and read the results back through item pointers the set hands
 * out. Positions follow the order in which new names are added, so a new name placed earlier in a
 * test shifts the positions expected after it.
 */
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/tests/AxisItemFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using axis_test::Text;
using Set = SingleVariableParametersForMatrixScatter;

// Returns the position of the new or updated entry. The limits are passed twice because the set
// takes the axis range and the start and stop values separately. Later checks that expect 100, 10
// or three decimals for untouched items rest on the defaults here.
int32_t Add(Set* set, const char* base, WhichAxisAreWeGoingToDraw kind, double min = 0, double max = 100,
            double step = 10)
{
    // This record dies when the helper returns, yet tests read its decimals from the item
    // afterwards, so the item has to hold its own copy.
    VariableFormatRec format;
    format.decimals = 3;
    return set->AddOrReplaceVariable(Text(base), &format, min, min, max, max, step, kind);
}

} // namespace

TEST(MatrixScatterSet, AddOrReplaceGivesTheMatrixLookAndThenOnlyReplacesTheRange)
{
    Set set;
    EXPECT_EQ(set.Howmany(), 0);
    EXPECT_EQ(set.GetIndexOfThis(Text("Depth"), kLeftYAxis), -1);
    EXPECT_EQ(set.CreateAClone(), nullptr);

    ASSERT_EQ(Add(&set, "Depth", kLeftYAxis), 0);
    // This lookup takes the full stored name, while GetIndexOfThis takes the base name and the
    // kind and joins them itself.
    AxisPropertyItem* item = set.GetPointerToAxisPropertyItem(Text("Depth - Left Y Axis"));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(set.GetPointerToListsName(0), "Depth - Left Y Axis");
    EXPECT_STREQ(item->GetPointerToTitle(), "Depth");
    EXPECT_EQ(item->GetMajorTickType(), kTicksOutward);
    EXPECT_EQ(item->GetMinorTickType(), kNoTicks);
    EXPECT_EQ(item->GetMajorGridType(), kNoGrid);
    EXPECT_EQ(item->GetMinorGridType(), kNoGrid);
    EXPECT_EQ(item->GetMajorPenthickness(), 1);
    EXPECT_EQ(item->GetMinorTagPenThickness(), 255);
    EXPECT_EQ(item->GetTitlePointSize(), 10);
    EXPECT_EQ(item->GetLabelPointSize(), 9);
    EXPECT_EQ(item->GetPointerToVarFormat()->decimals, 3);
    EXPECT_EQ(item->WhatAxisAreYou(), kLeftYAxis);
    EXPECT_EQ(item->GetStep(), 10);

    // The title is changed before the second Add so that a rebuilt item would show: it would read
    // "Depth" again. The pointer fetched earlier is also used after the second Add, so the item
    // must be updated in place.
    item->SetAxisTitle(Text("Depth (m)"));
    EXPECT_EQ(Add(&set, "Depth", kLeftYAxis, 0, 50, 5), 0);
    EXPECT_EQ(set.Howmany(), 1);
    EXPECT_EQ(item->GetMax(), 50);
    EXPECT_EQ(item->GetMaxStop(), 50);
    EXPECT_EQ(item->GetStep(), 5);
    EXPECT_STREQ(item->GetPointerToTitle(), "Depth (m)");

    // Histogram kinds ignore the base name: two variables share one entry.
    EXPECT_EQ(Add(&set, "Depth", kHistogramXAxis), 1);
    // "Age" lands on position 1, made for "Depth", and its maximum of 7 overwrites the 100 there,
    // so the count stays at 2.
    EXPECT_EQ(Add(&set, "Age", kHistogramXAxis, 0, 7), 1);
    EXPECT_EQ(set.Howmany(), 2);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(Text("Histogram - X Direction"))->GetMax(), 7);
    EXPECT_EQ(set.GetIndexOfThis(Text("anything"), kHistogramXAxis), 1);
}

TEST(MatrixScatterSet, KindsOfNames)
{
    const struct {
        const char* name;
        WhichAxisAreWeGoingToDraw kind;
    } cases[] = {
        {"Depth - Lower X Axis", kLowerXAxis},
        {"Depth - Upper X Axis", kUpperXAxis},
        {"depth - left y axis", kLeftYAxis},
        {"Depth - Right Y Axis", kRightYAxis},
        {"Histogram - Y Direction", kHistogramYAxis},
        {"Histogram - X Direction", kHistogramXAxis},
        {"histogram - x direction", kAxisNotAssigned},
        {"Depth", kAxisNotAssigned},
        // The suffixes are tested in order, wherever they stand.
        {"A - Right Y Axis - Lower X Axis", kLowerXAxis},
    };
    // The rows show that the four side suffixes match in either case, while the histogram names
    // must match exactly. In the last row Lower X wins although Right Y comes first in the text.
    for (const auto& c : cases) EXPECT_EQ(Set::WhatTypeOfAxisIsThis(c.name), c.kind) << c.name;

    // Opposites need the same base name, compared without regard to case, and the two different
    // sides of one direction.
    EXPECT_EQ(Set::IsThisAxisOppositeToTheOther("A - Lower X Axis", "a - Upper X Axis"), 1);
    EXPECT_EQ(Set::IsThisAxisOppositeToTheOther("A - Left Y Axis", "A - Right Y Axis"), 1);
    EXPECT_EQ(Set::IsThisAxisOppositeToTheOther("A - Lower X Axis", "A - Left Y Axis"), 0);
    EXPECT_EQ(Set::IsThisAxisOppositeToTheOther("A - Lower X Axis", "A - Lower X Axis"), 0);
    // A variable whose name only begins like the other's is not its opposite.
    EXPECT_EQ(Set::IsThisAxisOppositeToTheOther("A - Lower X Axis", "AB - Upper X Axis"), 0);
    EXPECT_EQ(Set::IsThisAxisOppositeToTheOther("AB - Lower X Axis", "A - Upper X Axis"), 0);
    EXPECT_EQ(Set::IsThisAxisOppositeToTheOther("Depth", "Depth - Upper X Axis"), 0);

    char text[kMatrixScatterNameBufferSize] = "Depth";
    Set::ConcatenateAxisPostscript(text, kRightYAxis);
    EXPECT_STREQ(text, "Depth - Right Y Axis");
    // Histogram kinds have no suffix to add, so the text stays as it was.
    Set::ConcatenateAxisPostscript(text, kHistogramXAxis);
    EXPECT_STREQ(text, "Depth - Right Y Axis");
    // "Depth" and its suffix need 5 + 15 characters and a terminator, 21 bytes in all. With only
    // 10 available, the text is left whole and nothing is cut off or half added.
    char small[10] = "Depth";
    Set::ConcatenateAxisPostscript(small, sizeof small, kLowerXAxis);
    EXPECT_STREQ(small, "Depth");
}

TEST(MatrixScatterSet, SyncCarriesRangeScaleAndDirectionToTheOppositeItemOnly)
{
    Set set;
    Add(&set, "Depth", kLeftYAxis);
    Add(&set, "Depth", kRightYAxis);
    // "Dept" is a prefix of "Depth", so matching by the beginning of the name would wrongly change
    // this item too.
    Add(&set, "Dept", kRightYAxis);
    Add(&set, "Depth", kLowerXAxis);
    Add(&set, "Depth", kHistogramXAxis);
    AxisPropertyItem* left = set.GetPointerToAxisPropertyItemAddTypeOfAxisExtension(Text("Depth"), kLeftYAxis);
    AxisPropertyItem* right = set.GetPointerToAxisPropertyItemAddTypeOfAxisExtension(Text("Depth"), kRightYAxis);
    AxisPropertyItem* other = set.GetPointerToAxisPropertyItemAddTypeOfAxisExtension(Text("Dept"), kRightYAxis);
    AxisPropertyItem* lower = set.GetPointerToAxisPropertyItemAddTypeOfAxisExtension(Text("Depth"), kLowerXAxis);
    ASSERT_TRUE(left && right && other && lower);

    // The name given is that of the source, and only its opposite is written. The left item keeps
    // 100 and is not marked as user defined, so a caller has to set the source itself.
    set.SyncMax(Text("Depth - Left Y Axis"), 80, 75);
    EXPECT_EQ(right->GetMax(), 80);
    EXPECT_EQ(right->GetMaxStop(), 75);
    EXPECT_EQ(right->IsMinMaxStepDefinedByUser(), 1);
    EXPECT_EQ(left->GetMax(), 100);
    EXPECT_EQ(left->IsMinMaxStepDefinedByUser(), 0);
    EXPECT_EQ(other->GetMax(), 100);

    set.SyncMin(Text("depth - right y axis"), -3, -2);
    EXPECT_EQ(left->GetMin(), -3);
    EXPECT_EQ(left->GetMinStart(), -2);
    set.SyncStep(Text("Depth - Right Y Axis"), 4);
    EXPECT_EQ(left->GetStep(), 4);

    // The log scale also switches on the log label behaviour and passes the label angle on; going
    // back to linear below switches that behaviour off again.
    set.SyncSetAxisScale(Text("Depth - Left Y Axis"), kLogAxisScale, 45);
    EXPECT_EQ(right->GetTheScaleType(), kLogAxisScale);
    EXPECT_EQ(right->GetAxisLogLabelBehavior(), 1);
    EXPECT_EQ(right->GetLabelAngle(), 45);
    set.SyncSetAxisScale(Text("Depth - Left Y Axis"), kLinearAxisScale, 0);
    EXPECT_EQ(right->GetAxisLogLabelBehavior(), 0);

    set.SyncSetAxisReverseFlag(Text("Depth - Left Y Axis"), 1);
    EXPECT_EQ(right->IsAxisReversed(), 1);

    // Nothing to carry: a histogram, a name without a side, an opposite that is absent.
    AxisPropertyItem* histogram = set.GetPointerToAxisPropertyItem(Text("Histogram - X Direction"));
    set.SyncMax(Text("Histogram - X Direction"), 9, 9);
    set.SyncMax(Text("Depth"), 9, 9);
    // No upper X item for "Depth" exists in this set, so the call finds no target and the lower
    // item keeps its 100.
    set.SyncMax(Text("Depth - Lower X Axis"), 9, 9);
    EXPECT_EQ(histogram->GetMax(), 100);
    EXPECT_EQ(lower->GetMax(), 100);
    EXPECT_EQ(right->GetMax(), 80);

    // Scale and orientation by position: the opposite item of the same variable only.
    Add(&set, "A", kLowerXAxis);
    Add(&set, "A", kUpperXAxis);
    Add(&set, "AB", kUpperXAxis);
    const int32_t a = set.GetIndexOfThis(Text("A"), kLowerXAxis);
    // Setting the scale on the item changes that item alone; the call by position below is what
    // carries it across.
    set.GetPointerToAxisPropertyItem(a)->SetAxisScale(kLogAxisScale);
    set.SynchronizeOppositeScaleAndOrientation(a);
    EXPECT_EQ(set.GetPointerToAxisPropertyItemAddTypeOfAxisExtension(Text("A"), kUpperXAxis)->GetTheScaleType(),
              kLogAxisScale);
    EXPECT_EQ(set.GetPointerToAxisPropertyItemAddTypeOfAxisExtension(Text("AB"), kUpperXAxis)->GetTheScaleType(),
              kLinearAxisScale);
}

TEST(MatrixScatterSet, AttributesByPositionReachTheirKindOrEveryItem)
{
    Set set;
    Add(&set, "A", kLowerXAxis);
    Add(&set, "B", kLowerXAxis);
    Add(&set, "A", kLeftYAxis);
    Add(&set, "A", kHistogramYAxis);
    AxisPropertyItem* source = set.GetPointerToAxisPropertyItem(0);
    source->SetAxisFontSizes(20, 18);
    source->GetPointerToVarFormat()->decimals = 6;
    source->SetAxisLabelSuffix(Text("%"));

    // Font sizes go to the other lower X item only, and the number format is not carried: position
    // 1 still has 3 decimals until SynchronizeLabelFormat brings the 6.
    set.SynchronizeOtherAttributes(0);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(1)->GetTitlePointSize(), 20);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(2)->GetTitlePointSize(), 10);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(1)->GetPointerToVarFormat()->decimals, 3);
    set.SynchronizeLabelFormat(0);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(1)->GetPointerToVarFormat()->decimals, 6);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(2)->GetPointerToVarFormat()->decimals, 3);

    // Unlike the two calls above, this one crosses kinds and reaches the left Y and histogram
    // items as well.
    set.SetLabelAndOtherAttributesForAll(0);
    for (int32_t i = 1; i < 4; ++i) {
        EXPECT_EQ(set.GetPointerToAxisPropertyItem(i)->GetTitlePointSize(), 20) << i;
        EXPECT_EQ(set.GetPointerToAxisPropertyItem(i)->GetPointerToVarFormat()->decimals, 6) << i;
        EXPECT_STREQ(set.GetPointerToAxisPropertyItem(i)->GetPointerToAxislabelSuffix(), "%") << i;
    }
    // A position outside the list changes nothing.
    set.SynchronizeOtherAttributes(9);
    set.SynchronizeOtherAttributes(-1);

    EXPECT_EQ(set.HowmanyItemsOfThisKind(kLowerXAxis), 2);
    EXPECT_EQ(set.GetPointerToAxisPropertyItemOfThisKindNo(kLowerXAxis, 1), set.GetPointerToAxisPropertyItem(1));
    // Numbers within a kind start at 0, so with two lower X items number 2 is already past the
    // end.
    EXPECT_EQ(set.GetPointerToAxisPropertyItemOfThisKindNo(kLowerXAxis, 2), nullptr);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(-1), nullptr);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(4), nullptr);
}

TEST(MatrixScatterSet, AlignAllTitlesLinesUpEachSide)
{
    Set set;
    // On the left side the smallest point wins, so 40 moves to 25. Two items tie at 25 to show
    // which one becomes the reference.
    const int32_t points[3] = {40, 25, 25};
    const char* names[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        Add(&set, names[i], kLeftYAxis);
        AxisPropertyItem* item = set.GetPointerToAxisPropertyItem(i);
        item->SetInUseByCurrentMatrixScatter(1);
        item->SetTitleReferencePoint(points[i]);
        // The mode starts at 1 here so that the 0 expected at position 1 must come from the
        // alignment.
        item->SetTitleReferenceMode(1);
    }
    // Lower X: the greatest point wins; an item not in use, or with its title off, stays out.
    const int32_t lowerPoints[3] = {300, 310, 500};
    for (int i = 0; i < 3; ++i) {
        Add(&set, names[i], kLowerXAxis);
        AxisPropertyItem* item = set.GetPointerToAxisPropertyItem(3 + i);
        item->SetInUseByCurrentMatrixScatter(i != 2);
        item->SetTitleReferencePoint(lowerPoints[i]);
    }
    set.AlignAllTitles();
    const int32_t expectPoint[6] = {25, 25, 25, 310, 310, 500};
    // The first item that holds the winning point gets mode 0 and the others aligned to it get 1:
    // position 1 for the left side, position 4 with 310 for the lower. Position 5 took no part and
    // keeps its 500.
    const int32_t expectMode[6] = {1, 0, 1, 1, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(set.GetPointerToAxisPropertyItem(i)->GetTitleReferencePoint(), expectPoint[i]) << i;
        EXPECT_EQ(set.GetPointerToAxisPropertyItem(i)->GetTitleReferenceMode(), expectMode[i]) << i;
    }
    set.ResetAlignAllTitlesMessage();
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(0)->GetTitleReferenceMode(), 0);
    set.GetPointerToAxisPropertyItem(0)->SetTitleOffset(3, 4);
    set.ResetAllTitleOffsets();
    // Starting from -1 makes sure that the zero read back was written by the call.
    int x = -1, y = -1;
    set.GetPointerToAxisPropertyItem(0)->FillInTitleOffset(&x, &y);
    EXPECT_EQ(x, 0);
    // The item was marked in use at the start, and the mark is gone after the calls above, so
    // items must be marked again before another alignment.
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(1)->IsInUseByCurrentMatrixScatter(), 0);
}

TEST(MatrixScatterSet, ClonesAndReadyItems)
{
    Set set;
    const char* names[5] = {"Zr", "Ba", "Sr", "Rb", "Nb"};
    for (const char* name : names) Add(&set, name, kUpperXAxis);
    // A title that differs from the base name shows that the clone copies the item's contents and
    // does not rebuild them from its name.
    set.GetPointerToAxisPropertyItem(2)->SetAxisTitle(Text("Strontium"));
    // The clone belongs to the caller, and its items are separate objects, so it may outlive or
    // differ from its source.
    std::unique_ptr<Set> clone(set.CreateAClone());
    ASSERT_TRUE(clone);
    ASSERT_EQ(clone->Howmany(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(clone->GetPointerToListsName(i), set.GetPointerToListsName(i));
        EXPECT_NE(clone->GetPointerToAxisPropertyItem(i), set.GetPointerToAxisPropertyItem(i));
        EXPECT_EQ(clone->GetPointerToAxisPropertyItem(i)->WhatAxisAreYou(), kUpperXAxis);
    }
    EXPECT_STREQ(clone->GetPointerToAxisPropertyItem(2)->GetPointerToTitle(), "Strontium");

    // Ready items: the kind comes from the name; a name present is refused and the item stays
    // the caller's.
    auto* ready = new AxisPropertyItem;
    // The return value 1 means accepted and is not a position, since this item goes to position 5.
    // From here the set owns the item, which is why the test never deletes it.
    EXPECT_EQ(set.AddThisNewAxisProperty(Text("histogram - x direction"), ready), 1);
    EXPECT_EQ(ready->WhatAxisAreYou(), kAxisNotAssigned);
    // This item can live on the stack only because both calls refuse it. The overload that reads
    // the kind from the name refuses with 0, the one given a kind with -1.
    AxisPropertyItem refused;
    EXPECT_EQ(set.AddThisNewAxisProperty(Text("ZR - Upper X Axis"), &refused), 0);
    EXPECT_EQ(set.AddThisNewAxisProperty(Text("Zr"), &refused, kUpperXAxis), -1);
    auto* third = new AxisPropertyItem;
    EXPECT_EQ(set.AddThisNewAxisProperty(Text("Zr"), third, kRightYAxis), 1);
    EXPECT_EQ(third->WhatAxisAreYou(), kRightYAxis);
    // A name present for another kind now serves the kind asked for.
    EXPECT_EQ(Add(&set, "ignored", kHistogramXAxis, 0, 9), 5);
    EXPECT_EQ(ready->WhatAxisAreYou(), kHistogramXAxis);
    EXPECT_EQ(ready->GetMax(), 9);
}

TEST(MatrixScatterSet, LongBaseNamesNeedNoFixedBuffer)
{
    Set set;
    // With 2000 characters, any step that builds, compares or looks up a name through a fixed
    // buffer would cut off the suffix and lose the kind.
    const std::string longName(2000, 'v');
    ASSERT_EQ(Add(&set, longName.c_str(), kLowerXAxis), 0);
    ASSERT_EQ(Add(&set, longName.c_str(), kUpperXAxis), 1);
    EXPECT_EQ(std::string(set.GetPointerToListsName(1)), longName + " - Upper X Axis");
    const std::string full = longName + " - Lower X Axis";
    set.SyncMax(Text(full.c_str()), 77, 77);
    EXPECT_EQ(set.GetPointerToAxisPropertyItem(1)->GetMax(), 77);
    EXPECT_EQ(Set::IsThisAxisOppositeToTheOther(full.c_str(), set.GetPointerToListsName(1)), 1);
}
