// The fill colour and pattern dialog: the title rule, the radio pair, a picked pattern that
// brings its colour, ignore-patterns mode, writes into the selected entries only, and
// Cancel with the preview on; pictures for one entry and a list of four.
#include "dialogs/legends/ColorPatternObjectDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/dialogs/DialogUtils.h"

namespace {

// The pickers answer as a person would: the pattern picker with its pattern and colour,
// the colour picker with its colour.
class TestFillDialog : public ColorPatternObjectDialog {
public:
    using ColorPatternObjectDialog::ColorPatternObjectDialog;
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef, RGBColor* colour) override
    {
        ++colourPicks;
        if (colour) *colour = pickedColour;
    }
    int colourPicks = 0;
    RGBColor pickedColour{0, 0xFFFF, 0};
    int pickedPattern = 17;
    RGBColor patternColour{0x1234, 0x5678, 0x9ABC};

protected:
    void OpenThePatternPicker(ControlRef) override
    {
        patternNumber = pickedPattern;
        windowColour = patternColour;
    }
};

const RGBColor kFillRed{0xFFFF, 0, 0};

class FillDialogTest : public LegendDialogTest {
protected:
    std::unique_ptr<TestFillDialog> Open(unsigned char usePattern = 0)
    {
        RGBColor colour = kFillRed;
        return std::make_unique<TestFillDialog>(&parent, &colour, 5, usePattern,
                                                const_cast<char*>("Define Fill Attributes"), 1);
    }
    static int Value(ColorPatternObjectDialog& d, short item) { return UDialogUtils::GetItemValue(d.GetfDialogPtr(), item); }
    static RGBColor Colour(ColorPatternObjectDialog& d)
    {
        RGBColor c{};
        d.GetACopyOfTheWindowColor(&c);
        return c;
    }
    // Four entries of distinct colours and patterns, the second one current.
    static void ProvideFour(ColorPatternObjectDialog& d)
    {
        RGBColor colours[4] = {{0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}, {0x8000, 0x8000, 0}};
        unsigned short patterns[4] = {1, 2, 3, 4};
        unsigned char used[4] = {0, 1, 0, 1};
        for (const char* name : {"North", "East", "South", "West"}) d.ProvidingLegendItemName(const_cast<char*>(name));
        d.ProvidingMultiItemData(colours, patterns, used, 4, 1, nullptr);
    }
};

} // namespace

TEST_F(FillDialogTest, OneEntryIsEditedAsAColourOrAPatternPair)
{
    auto d = Open();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(WindowTitle(*d), "Edit Legend Entry");
    EXPECT_EQ(d->GetTheTypeOfLegend(), kFillLegend);
    EXPECT_EQ(Value(*d, 3), 1);
    EXPECT_EQ(Value(*d, 4), 0);
    EXPECT_EQ(Value(*d, 7), 1) << "preview on";
    EXPECT_EQ(d->GetWindowPatternNum(), 5);
    ReviewPicture(*d, "legend-4000-one.png");
    // A picked pattern is used, and brings the picker's colour.
    d->HandleItemHit(4);
    EXPECT_EQ(d->ShouldWeUsepattern(), 1);
    EXPECT_EQ(Value(*d, 3), 0);
    EXPECT_EQ(Value(*d, 4), 1);
    EXPECT_EQ(d->GetWindowPatternNum(), 17);
    EXPECT_TRUE(SameColour(Colour(*d), d->patternColour));
    // The colour button's press: the plain colour again.
    d->HandleItemHit(3);
    EXPECT_EQ(d->colourPicks, 1);
    EXPECT_EQ(d->ShouldWeUsepattern(), 0);
    EXPECT_TRUE(SameColour(Colour(*d), d->pickedColour));
    EXPECT_EQ(Value(*d, 3), 1);
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 2) << "each change previewed";
}

TEST_F(FillDialogTest, CancelWithThePreviewOnShowsTheOpeningFillFirst)
{
    auto d = Open();
    d->HandleItemHit(4);
    parent.calls.clear();
    d->HandleItemHit(2);
    ASSERT_EQ(parent.calls.size(), 2u);
    EXPECT_EQ(parent.calls[0], "MovableModalDialogWasHit(1000)");
    EXPECT_EQ(parent.calls[1], "MovableModalDialogWasHit(2)");
    EXPECT_EQ(d->GetWindowPatternNum(), 5);
    EXPECT_EQ(d->ShouldWeUsepattern(), 0);
    EXPECT_TRUE(SameColour(Colour(*d), kFillRed));
    // With the preview off nothing is sent before Cancel.
    auto quiet = Open();
    quiet->HandleItemHit(7);
    parent.calls.clear();
    quiet->HandleItemHit(2);
    ASSERT_EQ(parent.calls.size(), 1u);
    EXPECT_EQ(parent.calls[0], "MovableModalDialogWasHit(2)");
}

TEST_F(FillDialogTest, IgnoringPatternsHidesThePatternAndKeepsEveryUsePatternFlag)
{
    auto d = Open(1);
    d->MakeDialogIgnorePatterns(1);
    ControlRef pattern = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 4);
    ControlRef caption = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 6);
    EXPECT_FALSE(IsControlVisible(pattern));
    EXPECT_FALSE(IsControlVisible(caption));
    EXPECT_EQ(Value(*d, 3), 1);
    ProvideFour(*d);
    SelectRows(*d, {0, 1, 2, 3});
    d->HandleItemHit(3);
    const unsigned char used[4] = {0, 1, 0, 1};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(d->Entries().patternUsed[s], used[s]) << s;
        EXPECT_TRUE(SameColour(d->Entries().fillColour[s], d->pickedColour)) << s;
    }
}

TEST_F(FillDialogTest, AListWritesIntoTheSelectedEntriesOnly)
{
    auto d = Open();
    ProvideFour(*d);
    EXPECT_EQ(WindowTitle(*d), "Edit Legend Entries");
    SelectRows(*d, {3});
    EXPECT_EQ(d->GetWindowPatternNum(), 4) << "a picked row is loaded";
    EXPECT_EQ(d->ShouldWeUsepattern(), 1);
    EXPECT_EQ(Value(*d, 4), 1);
    SelectRows(*d, {0, 2});
    d->HandleItemHit(4);   // pattern 17 in the picker's colour
    for (int s : {0, 2}) {
        EXPECT_EQ(d->Entries().pattern[s], 17) << s;
        EXPECT_EQ(d->Entries().patternUsed[s], 1) << s;
        EXPECT_TRUE(SameColour(d->Entries().fillColour[s], d->patternColour)) << s;
    }
    for (int s : {1, 3}) EXPECT_EQ(d->Entries().pattern[s], s + 1) << s;
    ReviewPicture(*d, "legend-4000-list.png");
    // The opener reads every entry through the getters.
    d->SetParametersToThisInDialog_DoNotTouchCurrentIndex(3);
    EXPECT_EQ(d->GetWindowPatternNum(), 4);
    d->SetParametersBackToCurrentIndex();
    // Cancel gives every entry back.
    d->HandleItemHit(2);
    EXPECT_EQ(d->Entries().pattern[0], 1);
    EXPECT_EQ(d->Entries().patternUsed[0], 0);
}
