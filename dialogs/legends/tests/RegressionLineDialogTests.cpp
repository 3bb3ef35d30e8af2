// The regression-line series dialog: its pop-up codings, the groups the opener activates,
// which hits preview with and without a list, the belt flag written into the selected rows
// only, and Cancel without a list; pictures of one entry and of a list of five.
#include "dialogs/legends/RegressionLineDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "dialogs/common/LineTypePopUp.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/testing/ScriptedAnswers.h"

namespace {

// Answers every colour button with one fixed colour, so no picker has to be worked. The colour
// differs from all the opening colours below, which lets a test see that a change was made or
// taken back.
class AnsweringRegressionDialog : public LineObjectWithRegressionDialog {
public:
    using LineObjectWithRegressionDialog::LineObjectWithRegressionDialog;
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef, RGBColor* colour) override
    {
        if (colour) *colour = colourAnswer;
    }
    RGBColor colourAnswer = {0x4444, 0x5555, 0x6666};
};

// Five different colours, so that a read-back which mixed up two of the colour fields would fail
// the comparison.
RGBColor kSeries = {0, 0, 0xFFFF}, kMarks = {0, 0xFFFF, 0}, kFit = {0xFFFF, 0, 0}, kBeltLine = {0x7777, 0, 0},
         kBeltFill = {0xEEEE, 0xEEEE, 0};

class RegressionLineDialogTest : public LegendDialogTest {
protected:
    // Scripted menu answers are dropped before the base class takes the fixture down, so that one
    // left over cannot answer a menu in a later test.
    void TearDown() override
    {
        ClearModalScripts();
        LegendDialogTest::TearDown();
    }
    // Hairline series line of type 1, marker 3 of step -10, fitted line thickness 1 of
    // type 25 (none), belt thickness 255 of type 4, belt filled.
    std::unique_ptr<AnsweringRegressionDialog> Open()
    {
        return std::make_unique<AnsweringRegressionDialog>(&parent, &kSeries, &kMarks, nullptr, 3, -10, 255, 1, 1,
                                                           &kFit, 1, 25, 255, 4, &kBeltLine, &kBeltFill, 1,
                                                           const_cast<char*>("Define Attributes"));
    }
    static int Popup(BaseLegendDialog& d, short item)
    {
        return UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item);
    }
    static bool Active(BaseLegendDialog& d, short item) { return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item); }
    // The value is put into the menu first and the hit sent after it, since setting the value
    // alone does not make the dialog act on it.
    static void Choose(BaseLegendDialog& d, short item, int entry)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, static_cast<int16_t>(entry));
        d.HandleItemHit(item);
    }
};

} // namespace

// The pop-ups show coded values: a thickness of 255, the hairline, is the first entry and a
// thickness of 1 the second, while a marker size step of -10 is again the first. The read-back
// must return the codes and not the entry numbers.
TEST_F(RegressionLineDialogTest, OpensWithTheEntryAndReadsItBack)
{
    auto d = Open();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(d->GetTheTypeOfLegend(), kLineMarkerRegressionLegend);
    EXPECT_EQ(Popup(*d, 5), 1);
    EXPECT_EQ(Popup(*d, 17), 2);
    EXPECT_EQ(Popup(*d, 24), 1);
    EXPECT_EQ(Popup(*d, 14), 1);
    RGBColor fit{}, beltLine{}, beltFill{};
    // The expected values 1, 25, 255 and 4 all differ from these zeros, so a field that was not
    // filled in cannot pass.
    int thickness = 0, type = 0, beltThickness = 0, beltType = 0, filled = 0;
    EXPECT_EQ(d->FillInRegressionLineProperties(&fit, &thickness, &type, &beltLine, &beltFill, &beltThickness,
                                                &beltType, &filled),
              1);
    EXPECT_EQ(thickness, 1);
    EXPECT_EQ(type, 25);
    EXPECT_EQ(beltThickness, 255);
    EXPECT_EQ(beltType, 4);
    EXPECT_TRUE(SameColour(fit, kFit));
    EXPECT_TRUE(SameColour(beltLine, kBeltLine));
    EXPECT_TRUE(SameColour(beltFill, kBeltFill));
    int markerSize = 0;
    // Every value except the marker size is declined with a null pointer, and the call still has
    // to report success with 1.
    EXPECT_EQ(d->FillInSelectedProperties(nullptr, nullptr, nullptr, &markerSize, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(markerSize, -10);
    ReviewPicture(*d, "legend-3920.png");
}

// Items 15 and 19 follow the fitting setting, items 22 and 26 need both fitting and belt, and
// items 29 to 31 follow the filled setting alone.
TEST_F(RegressionLineDialogTest, TheGroupsFollowTheChartsCurveFitSettings)
{
    // The first case has the belt on without fitting: the belt group must stay inactive although
    // its own setting is on, while the fill items are active. The second has fitting without the
    // belt.
    const struct {
        int fitting, belt, filled;
        bool regression, beltGroup, fill;
    } cases[] = {{0, 1, 1, false, false, true}, {1, 0, 1, true, false, true}, {1, 1, 0, true, true, false},
                 {1, 1, 1, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fitting << c.belt << c.filled);
        // A new dialog for each case, so that no item keeps its state from the case before.
        auto d = Open();
        d->EnableDisableAsNeeded(c.fitting, c.belt, c.filled);
        EXPECT_EQ(Active(*d, 15), c.regression);
        EXPECT_EQ(Active(*d, 19), c.regression);
        EXPECT_EQ(Active(*d, 22), c.beltGroup);
        EXPECT_EQ(Active(*d, 26), c.beltGroup);
        for (short item : {29, 30, 31}) EXPECT_EQ(Active(*d, item), c.fill) << item;
    }
}

TEST_F(RegressionLineDialogTest, WithoutAListRelevantHitsPreviewAndCancelReloadsTheOpening)
{
    auto d = Open();
    d->HandleItemHit(30);   // a new belt fill colour
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 1);
    // The first hit switches previews off and the second switches them on again. Neither adds to
    // the count, and the hits that follow run with previews on.
    d->HandleItemHit(32);   // the preview box itself previews nothing
    d->HandleItemHit(32);
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 1);
    // The answer has to be in place before the hit on item 19, which opens the line type menu and
    // would otherwise find no choice waiting.
    ScriptPopUpMenu(kLineTypeMenuID, 6);
    d->HandleItemHit(19);
    Choose(*d, 24, 3);
    d->HandleItemHit(31);
    // By now the fill colour, line type, belt thickness and fill flag have all been changed.
    // Cancel must bring back type 25, thickness 255, flag 1 and the opening fill colour.
    d->HandleItemHit(2);
    RGBColor beltFill{};
    int type = 0, beltThickness = 0, filled = 0;
    d->FillInRegressionLineProperties(nullptr, nullptr, &type, nullptr, &beltFill, &beltThickness, nullptr, &filled);
    EXPECT_EQ(type, 25);
    EXPECT_EQ(beltThickness, 255);
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(SameColour(beltFill, kBeltFill));
}

TEST_F(RegressionLineDialogTest, WithAListTheBeltFlagReachesTheSelectedRowsOnly)
{
    auto d = Open();
    RGBColor colours[5] = {};
    short markers[5] = {1, 2, 3, 4, 5};
    char sizes[5] = {};
    // All belt flags start at 1, so a row that was reached shows 0. Several arguments share one
    // array because the test looks only at the flags.
    unsigned char bytes[5] = {1, 1, 1, 1, 1}, flags[5] = {1, 1, 1, 1, 1}, pointer[5] = {0, 1, 2, 3, 4};
    for (const char* name : {"North", "East", "South", "West", "Centre"}) d->ProvidingLegendItemName(const_cast<char*>(name));
    d->ProvidingMultiItemData(colours, colours, markers, sizes, bytes, bytes, bytes, colours, bytes, bytes, bytes, bytes,
                              colours, colours, flags, pointer, 5, 0, 1);
    ASSERT_NE(d->GetLegendList(), nullptr);
    SetKeyboardFocus(d->GetWindowPtr(), nullptr, kControlFocusNoPart);
    const DataBrowserItemID ids[] = {2, 4};   // rows 1 and 3
    SetDataBrowserSelectedItems(d->GetLegendList(), 2, ids, kDataBrowserItemsAssign);
    // One hit turns the flag over for ids 2 and 4, which are rows 1 and 3, and gives one preview.
    // Rows 0, 2 and 4 must keep their 1.
    d->HandleItemHit(31);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(d->Entries().beltFlag[s], s == 1 || s == 3 ? 0 : 1) << s;
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 1);
    d->HandleItemHit(32);   // with a list every hit ends in a preview
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 1);   // the box is off now
    // Switching the box back on previews at once here, so the count goes to 2. Without a list the
    // same pair of hits leaves the count where it was.
    d->HandleItemHit(32);
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 2);
    ReviewPicture(*d, "legend-3920-list.png");
}
