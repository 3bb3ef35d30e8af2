// The fill, pattern and outline dialog: the fill switch keeping its values, the thickness
// coding, the outline thickness written into the selected entries only, and Cancel with
// the preview on; pictures for one entry and a list of four.
#include "dialogs/legends/ColorPatternAndLineObjectDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/dialogs/DialogUtils.h"

namespace {

// Lets the tests press the pattern button (item 5) without a real picker: the override writes the
// answer straight into the dialog's protected fields, and the dialog's own hit handling then
// carries on with pattern 9.
class TestOutlineDialog : public ColorPatternAndLineObjectDialog {
public:
    using ColorPatternAndLineObjectDialog::ColorPatternAndLineObjectDialog;

protected:
    // The pattern picker's answer: its pattern and colour.
    void OpenThePatternPicker(ControlRef) override
    {
        patternNumber = 9;
        windowColour = RGBColor{0, 0, 0x8000};
    }
};

class OutlineDialogTest : public LegendDialogTest {
protected:
    // Opens with pattern 3 not in use, the fill on and a black outline. Only the thickness varies,
    // and its default of 255 is the value behind the first pop-up entry.
    std::unique_ptr<TestOutlineDialog> Open(unsigned char thickness = 255)
    {
        RGBColor fill{0xFFFF, 0, 0}, outline{0, 0, 0};
        return std::make_unique<TestOutlineDialog>(&parent, &fill, 3, 0, 1, thickness, &outline,
                                                   const_cast<char*>("Define Attributes"), 1);
    }
    static int Value(ColorPatternAndLineObjectDialog& d, short item)
    {
        return UDialogUtils::GetItemValue(d.GetfDialogPtr(), item);
    }
    static bool Active(ColorPatternAndLineObjectDialog& d, short item)
    {
        return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item);
    }
};

} // namespace

TEST_F(OutlineDialogTest, TheFillSwitchKeepsItsValuesAndThicknessesMeetTheirItems)
{
    auto d = Open();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(WindowTitle(*d), "Edit Legend Entry");
    EXPECT_EQ(d->GetTheTypeOfLegend(), kFillAndOutlineLegend);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 11), 1);
    EXPECT_EQ(d->GetLineThickness(), 255);
    // Entry 1 stands for 255 and a later entry for its number less one, so entry 4 must read back
    // as 3.
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 11, 4);
    d->HandleItemHit(11);
    EXPECT_EQ(d->GetLineThickness(), 3);
    ReviewPicture(*d, "legend-4020-one.png");
    // The hit both takes the picker's pattern and switches the pattern on, so the flag goes from 0
    // to 1 and the number from 3 to 9.
    d->HandleItemHit(5);
    EXPECT_EQ(d->ShouldWeUsepattern(), 1);
    EXPECT_EQ(d->GetWindowPatternNum(), 9);
    d->HandleItemHit(3);
    EXPECT_EQ(d->ShouldWeUseFill(), 0);
    // With the fill off, its colour and pattern items go inactive together; the second hit on item
    // 3 must bring them all back.
    for (short item : {4, 5, 6, 7}) EXPECT_FALSE(Active(*d, item)) << item;
    d->HandleItemHit(3);
    for (short item : {4, 5, 6, 7}) EXPECT_TRUE(Active(*d, item)) << item;
    EXPECT_EQ(d->ShouldWeUsepattern(), 1) << "the fill kept its values";
    EXPECT_EQ(d->GetWindowPatternNum(), 9);
    EXPECT_EQ(Value(*d, 5), 1);

    // Cancel with the preview on shows the opening values before it closes.
    parent.calls.clear();
    d->HandleItemHit(2);
    // Exactly two calls are expected: the preview hit, sent once the opening values are back, and
    // then the Cancel itself.
    ASSERT_EQ(parent.calls.size(), 2u);
    EXPECT_EQ(parent.calls[0], "MovableModalDialogWasHit(1000)");
    // Thickness 3, pattern on and pattern 9 have to give way to the constructor's 255, off and 3.
    EXPECT_EQ(d->GetLineThickness(), 255);
    EXPECT_EQ(d->ShouldWeUsepattern(), 0);
    EXPECT_EQ(d->GetWindowPatternNum(), 3);
}

TEST_F(OutlineDialogTest, TheOutlineThicknessReachesTheSelectedEntriesOnly)
{
    // The single-entry thickness of 2 matches only the second box; once the list is provided, the
    // values under test are those in the arrays.
    auto d = Open(2);
    RGBColor fills[4] = {{0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}, {0x8000, 0x8000, 0}};
    RGBColor outlines[4] = {};
    unsigned short patterns[4] = {1, 2, 3, 4};
    unsigned char used[4] = {0, 0, 1, 1}, filled[4] = {1, 1, 1, 0}, thickness[4] = {1, 2, 3, 255};
    for (const char* name : {"Box A", "Box B", "Box C", "Box D"}) d->ProvidingLegendItemName(const_cast<char*>(name));
    d->ProvidingMultiItemData(fills, patterns, used, filled, thickness, outlines, 4, 0, nullptr);
    EXPECT_EQ(WindowTitle(*d), "Edit Legend Entries");
    // Rows count from zero, so these are Box B and Box D, with thicknesses 2 and 255.
    SelectRows(*d, {1, 3});
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 11, 6);
    d->HandleItemHit(11);
    // Entry 6 codes thickness 5. Slots 1 and 3 take it, while slots 0 and 2 keep 1 and 3.
    const unsigned char expected[4] = {1, 5, 3, 5};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d->Entries().thickness[s], expected[s]) << s;
    // Two entries changed, but one hit gives one preview, and selecting the rows gave none.
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 1);
    ReviewPicture(*d, "legend-4020-list.png");
    // Cancel has to restore the whole list, including the 255 in the last slot, and the entries
    // stay readable afterwards.
    d->HandleItemHit(2);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d->Entries().thickness[s], thickness[s]) << s;
}
