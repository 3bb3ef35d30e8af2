// The logistic-regression curve dialog (its shared marker, Cancel without a list, writes of
// the selected curves) and the high-low and mean-line dialog (previews; Cancel restores
// nothing), with their pictures.
#include "dialogs/legends/CurveLineDialogs.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "dialogs/common/LineTypePopUp.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/testing/ScriptedAnswers.h"

namespace {

// Wraps either curve dialog so that its colour and marker buttons answer at once. The constructors
// are inherited, so both forms open with their own argument lists.
template <typename Form>
class AnsweringCurveDialog : public Form {
public:
    using Form::Form;
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef, RGBColor* colour) override
    {
        if (colour) *colour = colourAnswer;
    }
    // The base class depends on the template parameter, so the field is found only through this->.
    void HandleDialogItemBevelButtonAsMarkerSelPallette(ControlRef) override { this->markerNumber = 17; }
    RGBColor colourAnswer = {0x1234, 0x5678, 0x9ABC};
};

RGBColor kCurveRed = {0xFFFF, 0, 0};
RGBColor kPointGrey = {0x8000, 0x8000, 0x8000};

class CurveLineDialogTest : public LegendDialogTest {
protected:
    // Scripted menu answers live outside the fixture; one left unused would otherwise be waiting
    // for the next test.
    void TearDown() override
    {
        ClearModalScripts();
        LegendDialogTest::TearDown();
    }
    // Imitates a user's choice in two steps: select the entry, then report the hit. Without the
    // hit the dialog's values would not follow the pop-up.
    static void Choose(BaseLegendDialog& d, short item, int entry)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, static_cast<int16_t>(entry));
        d.HandleItemHit(item);
    }
    using Logistic = AnsweringCurveDialog<LineObjectDialogForLogisticRegression>;
    using HighLow = AnsweringCurveDialog<LineObjectDialogForHighLowAndMeanLine>;
    // The opening values are hairline 255, line type 2, marker 5 in grey and size step -3. They
    // differ from what the tests choose later, so a value that Cancel fails to restore shows up.
    std::unique_ptr<Logistic> OpenLogistic()
    {
        return std::make_unique<Logistic>(&parent, &kCurveRed, 255, 2, const_cast<char*>("Define Attributes"), 5,
                                          &kPointGrey, -3);
    }
};

} // namespace

TEST_F(CurveLineDialogTest, LogisticCancelWithoutAListGivesBackTheLineAndTheSharedMarker)
{
    auto d = OpenLogistic();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(WindowTitle(*d), "Edit Legend Entry");
    d->HandleItemHit(15);   // preview off
    Choose(*d, 5, 4);
    // The answer must be scripted before the hit on item 7, because the menu opens and is answered
    // during that hit.
    ScriptPopUpMenu(kLineTypeMenuID, 9);
    d->HandleItemHit(7);
    // Items 9 and 11 pick the line and marker colours, and item 12 picks the marker, number 17.
    d->HandleItemHit(9);
    d->HandleItemHit(11);
    d->HandleItemHit(12);
    // The size pop-up has its zero at entry 11, so entry 21 means 21 - 11 = 10.
    Choose(*d, 13, 21);
    RGBColor line{}, marker{};
    int thickness = 0, type = 0;
    long number = 0, size = 0;
    d->FillInSelectedProperties(&line, &thickness, &type, &number, &marker, &size);
    EXPECT_EQ(thickness, 3);
    EXPECT_EQ(type, 9);
    EXPECT_EQ(number, 17);
    EXPECT_EQ(size, 10);
    EXPECT_TRUE(SameColour(line, d->colourAnswer));
    EXPECT_TRUE(SameColour(marker, d->colourAnswer));
    // Six changes were made with the preview box off, so none of them may have sent a preview.
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 0);
    // There is no list to restore from here, so Cancel must bring back the single line and the
    // marker from their opening values.
    d->HandleItemHit(2);
    d->FillInSelectedProperties(&line, &thickness, &type, &number, &marker, &size);
    EXPECT_EQ(thickness, 255);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(size, -3);
    EXPECT_TRUE(SameColour(line, kCurveRed));
    EXPECT_TRUE(SameColour(marker, kPointGrey));
    ReviewPicture(*d, "legend-3912.png");
}

TEST_F(CurveLineDialogTest, LogisticWithAListWritesTheSelectedCurvesAndOneSharedMarker)
{
    auto d = OpenLogistic();
    RGBColor colours[4] = {};
    unsigned char thickness[4] = {1, 2, 3, 4}, types[4] = {1, 2, 3, 4};
    for (int k = 0; k < 4; ++k) d->ProvidingLegendItemName(const_cast<char*>("Curve"));
    // The marker arrays are passed as null because this dialog has one marker for all its curves;
    // only colours, thicknesses and line types are given per curve.
    d->ProvidingMultiItemData(colours, nullptr, nullptr, nullptr, thickness, types, nullptr, 4, 0, nullptr);
    ASSERT_NE(d->GetLegendList(), nullptr);
    SetKeyboardFocus(d->GetWindowPtr(), nullptr, kControlFocusNoPart);
    // Data browser ids count from one, so 2 and 4 are slots 1 and 3.
    const DataBrowserItemID ids[] = {2, 4};
    SetDataBrowserSelectedItems(d->GetLegendList(), 2, ids, kDataBrowserItemsAssign);
    Choose(*d, 5, 1);
    d->HandleItemHit(12);
    // Entry 1 is the hairline, so the selected slots read 255 and slots 0 and 2 keep 1 and 3.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d->Entries().thickness[s], s == 1 || s == 3 ? 255 : thickness[s]) << s;
    // The marker picked with item 12 must not land in the entries; it is read back below as the
    // shared number 17.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d->Entries().markerNumber[s], 0) << s;
    long number = 0;
    d->FillInSelectedProperties(nullptr, nullptr, nullptr, &number, nullptr, nullptr);
    EXPECT_EQ(number, 17);
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 2);
}

TEST_F(CurveLineDialogTest, HighLowPreviewsEachChangeAndItsCancelRestoresNothing)
{
    HighLow d(&parent, &kCurveRed, 2, 4, const_cast<char*>("Define Attributes"));
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    EXPECT_EQ(d.GetTheTypeOfLegend(), kLineOnlyLegend);
    Choose(d, 5, 1);
    d.HandleItemHit(9);
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 2);
    d.HandleItemHit(2);
    // The third preview comes from Cancel itself, although the edited values stay.
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 3);
    RGBColor line{};
    int thickness = 0, type = 0;
    d.FillInSelectedProperties(&line, &thickness, &type);
    // The dialog opened with thickness 2, so 255 here is the edit surviving Cancel. Line type 4
    // was not touched.
    EXPECT_EQ(thickness, 255);
    EXPECT_EQ(type, 4);
    EXPECT_TRUE(SameColour(line, d.colourAnswer));
    ReviewPicture(d, "legend-3911.png");
}
