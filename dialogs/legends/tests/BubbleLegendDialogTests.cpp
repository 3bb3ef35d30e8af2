// The bubble legend dialog: the manual items by kind and count, the thickness and size
// codings, fields it does not offer passing through, Apply then Cancel, long value texts;
// pictures of both kinds.
#include "dialogs/legends/BubbleLegendDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/dialogs/DialogUtils.h"

#include <cstring>

namespace {

class TestBubbleLegendDialog : public BubbleLegendDialog {
public:
    using BubbleLegendDialog::BubbleLegendDialog;
    using AttributeDialogBase::SelectPopupText;
    using AttributeDialogBase::SetFieldText;
    using AttributeDialogBase::FieldText;
};

class BubbleLegendDialogTest : public LegendDialogTest {
protected:
    void SetUp() override
    {
        LegendDialogTest::SetUp();
        InitViewerBubbleLegendProperty(&record);
    }
    std::unique_ptr<TestBubbleLegendDialog> Open()
    {
        return std::make_unique<TestBubbleLegendDialog>(&parent, const_cast<char*>("Edit Bubble Legend"), &record);
    }
    static bool Active(BubbleLegendDialog& d, short item)
    {
        return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item);
    }
    static void Choose(BubbleLegendDialog& d, short item, int entry)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, static_cast<int16_t>(entry));
        d.HandleItemHit(item);
    }
    // The value fields (and their labels) that are enabled, as slot numbers from 0.
    static std::vector<int> EnabledValueSlots(BubbleLegendDialog& d)
    {
        std::vector<int> slots;
        for (int i = 0; i < 10; ++i) {
            const bool field = Active(d, static_cast<short>(25 + i));
            EXPECT_EQ(Active(d, static_cast<short>(35 + i)), field) << i;
            if (field) slots.push_back(i);
        }
        return slots;
    }
    ViewerBubbleLegendProperty record{};
};

} // namespace

TEST_F(BubbleLegendDialogTest, TheKindAndTheCountEnableExactlyTheValuesInUse)
{
    auto d = Open();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(WindowTitle(*d), "Edit Bubble Legend");
    EXPECT_FALSE(Active(*d, 24));
    EXPECT_TRUE(EnabledValueSlots(*d).empty());
    EXPECT_EQ(d->FieldText(25), "1");
    EXPECT_EQ(d->FieldText(26), "0");
    ReviewPicture(*d, "legend-4501-automatic.png");

    Choose(*d, 22, 2);
    EXPECT_EQ(d->GetWorkingCopy().kind, 2);
    EXPECT_TRUE(Active(*d, 24));
    EXPECT_EQ(EnabledValueSlots(*d), (std::vector<int>{0, 1}));
    Choose(*d, 24, 5);
    EXPECT_EQ(EnabledValueSlots(*d), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 2; i < 5; ++i) d->SetFieldText(static_cast<short>(25 + i), std::to_string(10 * i));
    ReviewPicture(*d, "legend-4501-manual.png");
    // A lower count disables the fields beyond it but keeps their texts: OK stores all ten.
    Choose(*d, 24, 2);
    EXPECT_EQ(EnabledValueSlots(*d), (std::vector<int>{0, 1}));
    Choose(*d, 22, 1);
    EXPECT_FALSE(Active(*d, 24));
    EXPECT_TRUE(EnabledValueSlots(*d).empty());
    d->HandleItemHit(1);
    ViewerBubbleLegendProperty out{};
    d->FillinLegendProperty(&out);
    EXPECT_EQ(out.kind, 1);
    EXPECT_EQ(out.manualCount, 2);
    const char* texts[10] = {"1", "0", "20", "30", "40", "", "", "", "", ""};
    for (int i = 0; i < 10; ++i) EXPECT_STREQ(out.manualTexts[i], texts[i]) << i;
    EXPECT_EQ(HitsOf(22), 2);
    EXPECT_EQ(HitsOf(24), 2);
    EXPECT_EQ(HitsOf(1), 1);
}

// Records read from files hold counts of 0 to 10: a 0 shows one value, enables none and
// stays 0 until the user picks a count.
TEST_F(BubbleLegendDialogTest, AStoredCountOfNoneEnablesNoValueAndStaysNone)
{
    record.kind = 2;
    record.manualCount = 0;
    auto d = Open();
    EXPECT_TRUE(Active(*d, 24));
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 24), 1);
    EXPECT_TRUE(EnabledValueSlots(*d).empty());
    ViewerBubbleLegendProperty out{};
    d->FillinLegendProperty(&out);
    EXPECT_EQ(out.manualCount, 0);
    record.manualCount = 10;
    auto full = Open();
    EXPECT_EQ(EnabledValueSlots(*full).size(), 10u);
}

TEST_F(BubbleLegendDialogTest, ThicknessesAndSizesMeetTheirPopupItems)
{
    record.frameWidth = 0;
    record.bubbleOutlineWidth = 3;
    record.labelStyle = 7;
    record.titleSize = 14;
    auto d = Open();
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 5), 1);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 51), 4);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 14), 6);
    ASSERT_TRUE(d->SelectPopupText(13, "9.95"));
    ASSERT_TRUE(d->SelectPopupText(19, "big"));
    ViewerBubbleLegendProperty out{};
    d->FillinLegendProperty(&out);
    EXPECT_EQ(out.frameWidth, 255);
    EXPECT_EQ(out.bubbleOutlineWidth, 3);
    EXPECT_EQ(out.labelStyle, 7);
    EXPECT_EQ(out.labelSize, 10);
    EXPECT_EQ(out.titleSize, 14) << "a size that is no number leaves the size";
}

// The fields the dialog does not offer pass through; Cancel hands back the opening record,
// also after Apply.
TEST_F(BubbleLegendDialogTest, ApplyThenCancelGivesBackTheOpeningRecord)
{
    record.squareBubbles = 1;
    std::strcpy(record.title, "Population");
    record.dataMinimum = 2.5;
    const ViewerBubbleLegendProperty opened = record;
    auto d = Open();
    EXPECT_FALSE(Active(*d, 7));
    d->HandleItemHit(3);    // frame on
    EXPECT_TRUE(Active(*d, 7));
    d->HandleItemHit(16);   // title off
    EXPECT_FALSE(Active(*d, 18));
    d->HandleItemHit(46);   // bubbles unfilled
    EXPECT_FALSE(Active(*d, 48));
    d->HandleItemHit(54);
    d->FillinLegendProperty(&record);
    EXPECT_EQ(record.drawFrame, 1);
    EXPECT_EQ(record.showTitle, 0);
    EXPECT_EQ(record.fillBubbles, 0);
    EXPECT_EQ(record.squareBubbles, 1);
    EXPECT_STREQ(record.title, "Population");
    EXPECT_EQ(record.dataMinimum, 2.5);
    d->HandleItemHit(2);
    d->FillinLegendPropertyCancel(&record);
    EXPECT_EQ(std::memcmp(&record, &opened, sizeof record), 0);
    EXPECT_EQ(HitsOf(54), 1);
    EXPECT_EQ(HitsOf(2), 1);
    EXPECT_EQ(HitsOf(3), 1);
}

TEST_F(BubbleLegendDialogTest, ALongValueTextIsCutToItsSlot)
{
    std::string text(61, '1');
    text += "\xC3\xA9\xC3\xA9";   // the second character would end at byte 65
    text += std::string(5, '2');
    auto d = Open();
    d->SetFieldText(27, text);
    ViewerBubbleLegendProperty out{};
    d->FillinLegendProperty(&out);
    EXPECT_EQ(std::strlen(out.manualTexts[2]), 63u);
    EXPECT_EQ(std::string(out.manualTexts[2]), text.substr(0, 63));
}
