// The X-Y scatter's regression dialog: the original marker following the previews, item 3
// and the groups by the chart's settings, and local marker groups over an in-memory
// worksheet: a previewed change reaches exactly the objects of the selected groups, Cancel
// puts every object back, a row deleted meanwhile is skipped, preview off changes no object.
#include "dialogs/legends/RegressionLineDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"

namespace {

// These tests drive the X-Y scatter's regression dialog through item numbers, as a user's clicks
// would, and then look at three places: the values its getters hand back, the enabled state of its
// items, and the rows of a twelve-object worksheet. This subclass replaces the colour picker with
// a fixed answer, so an item that asks for a colour runs through without a user. The fixture opens
// the dialog on one group's marker and can add four groups with local marker records; only after
// that do changes reach worksheet rows.
class ScatterDialog : public LineObjectWithRegressionForBinaryScatterDialog {
public:
    using LineObjectWithRegressionForBinaryScatterDialog::LineObjectWithRegressionForBinaryScatterDialog;
    void HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(ControlRef, RGBColor* colour) override
    {
        ++viewerPickerOpenings;
        if (colour) *colour = colourAnswer;
    }
    RGBColor colourAnswer = {0x2222, 0x4444, 0x8888};
    int viewerPickerOpenings = 0;
};

class BinaryScatterRegressionDialogTest : public TwelveObjectsLegendTest {
protected:
    // The marker arguments derive from the slot: its colour from the group table, number slot + 1
    // and size slot - 2. Open(1) therefore starts with marker 2 at size -1, the values the first
    // test expects back.
    std::unique_ptr<ScatterDialog> Open(int slot = 0)
    {
        RGBColor line = {1, 2, 3}, fit = {4, 5, 6}, belt = {7, 8, 9}, fill = {10, 11, 12};
        RGBColor marker = kLegendGroupColours[slot];
        return std::make_unique<ScatterDialog>(&parent, &line, &marker, nullptr, slot + 1, slot - 2, 255, 1, &fit, 1,
                                               25, 255, 4, &belt, &fill, 0, const_cast<char*>("Define Attributes"));
    }
    // Gives the list groups A to D and the marker records over the parent's worksheet. Call it
    // after Open and before any selection, as the list and the local markers are filled here.
    void ProvideFourGroups(ScatterDialog& d)
    {
        RGBColor lines[4] = {}, colours[4] = {kLegendGroupColours[0], kLegendGroupColours[1], kLegendGroupColours[2],
                                             kLegendGroupColours[3]};
        short markers[4] = {1, 2, 3, 4};
        // Sizes follow slot - 2, as in Open. The Cancel check computes its expected sizes by the
        // same rule, so the two must change together.
        char sizes[4] = {-2, -1, 0, 1};
        unsigned char bytes[4] = {1, 1, 1, 1}, pointer[4] = {0, 1, 2, 3};
        for (const char* n : {"A", "B", "C", "D"}) d.ProvidingLegendItemName(const_cast<char*>(n));
        d.ProvidingMultiItemData(lines, colours, markers, sizes, bytes, bytes, nullptr, lines, bytes, bytes, bytes, bytes,
                                 lines, lines, bytes, pointer, 4, 0, 1);
        d.ProvidingLocalMarkerRecords(new ObjectSelectionStateItem(parent.dataView, 0));
    }
};

} // namespace

TEST_F(BinaryScatterRegressionDialogTest, TheOriginalMarkerFollowsEachPreviewWithoutLocalMarkers)
{
    auto d = Open(1);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    d->HandleItemHit(11);
    EXPECT_EQ(d->viewerPickerOpenings, 1);
    int number = 0, size = 0;
    RGBColor colour{};
    d->FillInTheOriginalMarkerDefinitions(&number, &colour, &size);
    // The colour has changed to the picker's answer, while number and size still hold what Open(1)
    // passed in.
    EXPECT_TRUE(SameColour(colour, d->colourAnswer));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 1);
    d->HandleItemHit(32);   // preview off; the box itself is no preview then
    d->HandleItemHit(32);   // on again: previews at once
    // Two previews in all: one from the colour change and one from switching preview on again.
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 2);
    // Item 3 is disabled by this set of settings and enabled by the one below, so both directions
    // are covered on the same open dialog.
    d->EnableDisableAsNeeded(1, 1, 0, 0);
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 3));
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 22));
    for (short item : {29, 30, 31}) EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), item)) << item;
    d->EnableDisableAsNeeded(0, 1, 1, 1);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 3));
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 15));
    ReviewPicture(*d, "legend-3921.png");
}

TEST_F(BinaryScatterRegressionDialogTest, LocalMarkerChangesReachTheSelectedGroupsAndCancelPutsThemBack)
{
    auto d = Open();
    ProvideFourGroups(*d);
    ASSERT_NE(d->GetLocalMarkerRecords(), nullptr);
    SetKeyboardFocus(d->GetWindowPtr(), nullptr, kControlFocusNoPart);
    const DataBrowserItemID ids[] = {2, 4};   // groups 2 and 4: slots 1 and 3
    SetDataBrowserSelectedItems(d->GetLegendList(), 2, ids, kDataBrowserItemsAssign);
    d->HandleItemHit(11);
    for (long r = 0; r < 12; ++r) {
        // Twelve rows belong to four groups in turn, so a row's group is r % 4. Rows 1, 3, 5, 7, 9
        // and 11 take the new colour and the changed mark; the even rows must show neither.
        const bool selected = r % 4 == 1 || r % 4 == 3;
        EXPECT_TRUE(SameColour(GetObjectSymbolColor(Row(r)), selected ? d->colourAnswer : kLegendGroupColours[r % 4])) << r;
        EXPECT_EQ(HasObjectBits(Row(r), kObjectChangedBit), selected) << r;
    }
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 1);
    // A row deleted through the model is skipped by the next write and by Cancel.
    ASSERT_TRUE(parent.dataView->GetDataSheet(0)->DeleteObjectRow(3));
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 14, 21);
    d->HandleItemHit(14);
    // Row 1 lies before the deleted row 3, so its index still names the same object of a selected
    // group.
    EXPECT_EQ(GetEditableSymbolSize(Row(1)), 10);
    d->HandleItemHit(2);
    for (long r = 0; r < 11; ++r) {
        // Rows behind the deleted one have moved up by one. Row 3 now holds the former row 4, so
        // it must show group 4 % 4 = 0 with size -2; without this shift the check would expect the
        // wrong group.
        const long original = r < 3 ? r : r + 1;
        EXPECT_TRUE(SameColour(GetObjectSymbolColor(Row(r)), kLegendGroupColours[original % 4])) << r;
        EXPECT_EQ(GetEditableSymbolSize(Row(r)), original % 4 - 2) << r;
        // Unlike the preview, Cancel marks every remaining row as changed, also those of the
        // groups that were not selected.
        EXPECT_TRUE(HasObjectBits(Row(r), kObjectChangedBit)) << r;
    }
}

TEST_F(BinaryScatterRegressionDialogTest, WithPreviewOffLocalMarkersStayUntilTheOpenerReads)
{
    auto d = Open();
    ProvideFourGroups(*d);
    d->HandleItemHit(32);   // preview off
    SetKeyboardFocus(d->GetWindowPtr(), nullptr, kControlFocusNoPart);
    const DataBrowserItemID ids[] = {1};
    SetDataBrowserSelectedItems(d->GetLegendList(), 1, ids, kDataBrowserItemsAssign);
    d->HandleItemHit(11);
    // The new colour is held in the dialog's own entry for slot 0, list id 1, from where the
    // opener can read it; the worksheet rows below keep their colours.
    EXPECT_TRUE(SameColour(d->Entries().markerColour[0], d->colourAnswer));
    for (long r = 0; r < 12; ++r) EXPECT_TRUE(SameColour(GetObjectSymbolColor(Row(r)), kLegendGroupColours[r % 4])) << r;
}
