// The global and local marker dialogs: the size step coding, previews and the entry values
// without a list, the global form's silence there, and the local form's writes into the
// objects of the selected groups and its Cancel over the twelve-object worksheet.
#include "dialogs/legends/MarkerDialogs.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/dialogs/DialogUtils.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"

namespace {

// Runs a marker form unchanged except for its two colour pickers, which answer at once with
// colourAnswer and count their openings, so a test can tell which of the two routes a hit on a
// colour button took. A null colour pointer is counted but not written.
template <typename Form>
class AnsweringMarkerDialog : public Form {
public:
    using Form::Form;
    // The axis colours answer here for the local form; the global form's own routing goes
    // on to the viewers' marker colours below.
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour) override
    {
        // The global form reports kNoLegendKind, so its hits go to the base class here and are
        // counted only once they arrive at the viewer-context override. A form of kind
        // kMarkerLegend is answered here and never gets that far.
        if (this->GetTheTypeOfLegend() != kMarkerLegend) {
            Form::HandleDialogItemBevelButtonAsColorSelPallette(control, colour);
            return;
        }
        ++axisPickerOpenings;
        if (colour) *colour = colourAnswer;
    }
    void HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(ControlRef, RGBColor* colour) override
    {
        ++viewerPickerOpenings;
        if (colour) *colour = colourAnswer;
    }
    RGBColor colourAnswer = {0x1111, 0x9999, 0x1111};
    int axisPickerOpenings = 0, viewerPickerOpenings = 0;
};
using TestLocalMarkerDialog = AnsweringMarkerDialog<LocalMarkerDialog>;
using TestGlobalMarkerDialog = AnsweringMarkerDialog<GlobalMarkerDialog>;

class MarkerDialogTest : public TwelveObjectsLegendTest {
protected:
    // Setting the menu's value does not run the dialog's own handling, so the hit on item 7 has to
    // follow it, in this order, for the dialog to take the new size.
    static void ChooseSize(BaseLegendDialog& d, int item)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 7, static_cast<int16_t>(item));
        d.HandleItemHit(7);
    }
};

} // namespace

// The size pop-up's entry is the size step plus 11: step -10 opens at entry 1, entry 21 reads back
// as 10, and entry 12 as 1.
TEST_F(MarkerDialogTest, WithoutAListTheLocalFormPreviewsAndTheGlobalFormDoesNot)
{
    RGBColor opening = kLegendGroupColours[2];
    TestLocalMarkerDialog local(&parent, &opening, nullptr, 3, -10, const_cast<char*>("Define Attributes"));
    ASSERT_TRUE(local.WasWindowCreationSuccessful());
    EXPECT_EQ(local.GetTheTypeOfLegend(), kMarkerLegend);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(local.GetfDialogPtr(), 7), 1);
    ChooseSize(local, 21);
    local.HandleItemHit(4);
    EXPECT_EQ(local.axisPickerOpenings, 1);
    // One preview for the size and one for the colour. Cancel below sends a third, because the
    // opener has to be shown the opening values again.
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 2);
    RGBColor colour{};
    int number = 0, size = 0;
    local.FillInPropertiesOnEntry(&colour, &number, &size);
    EXPECT_EQ(size, 10);
    EXPECT_TRUE(SameColour(colour, local.colourAnswer));
    local.HandleItemHit(2);   // the opening values go back to the opener
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 3);
    local.FillInPropertiesOnEntry(&colour, &number, &size);
    EXPECT_EQ(size, -10);
    EXPECT_TRUE(SameColour(colour, opening));
    ReviewPicture(local, "legend-3902.png");

    // The local form's previews are still recorded in the parent. Without this the zero expected
    // of the global form would count them too.
    parent.calls.clear();
    TestGlobalMarkerDialog global(&parent, &opening, nullptr, 3, 0, const_cast<char*>("Define Attributes"));
    EXPECT_EQ(global.GetTheTypeOfLegend(), kNoLegendKind);
    ChooseSize(global, 12);
    global.HandleItemHit(4);
    EXPECT_EQ(global.viewerPickerOpenings, 1);
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 0);
    // Null pointers are passed for the values the test does not want, and only the size is filled
    // in.
    global.FillInSelectedProperties(nullptr, nullptr, &size);
    EXPECT_EQ(size, 1);
    ReviewPicture(global, "legend-3901.png");
}

TEST_F(MarkerDialogTest, LocalChangesReachTheSelectedGroupsObjectsAndCancelPutsAllBack)
{
    // The first pass leaves the preview box on and the second switches it off with item 8. The
    // objects must change and come back in both passes; only the number of previews differs.
    for (int preview : {1, 0}) {
        SCOPED_TRACE(preview);
        RGBColor opening = kLegendGroupColours[0];
        TestLocalMarkerDialog d(&parent, &opening, nullptr, 1, -2, const_cast<char*>("Define Attributes"));
        RGBColor colours[4] = {kLegendGroupColours[0], kLegendGroupColours[1], kLegendGroupColours[2],
                               kLegendGroupColours[3]};
        short markers[4] = {1, 2, 3, 4};
        char sizes[4] = {-2, -1, 0, 1};
        unsigned char pointer[4] = {0, 1, 2, 3};
        for (const char* n : {"One", "Two", "Three", "Four"}) d.ProvidingLegendItemName(const_cast<char*>(n));
        d.ProvidingMultiItemData(colours, markers, sizes, pointer, 4, 0, 1);
        d.ProvidingLocalMarkerRecords(new ObjectSelectionStateItem(parent.dataView, 0));
        if (!preview) d.HandleItemHit(8);
        SetKeyboardFocus(d.GetWindowPtr(), nullptr, kControlFocusNoPart);
        const DataBrowserItemID ids[] = {2, 4};
        SetDataBrowserSelectedItems(d.GetLegendList(), 2, ids, kDataBrowserItemsAssign);
        // Cleared after the list is filled and the rows are selected, so that only calls caused by
        // the colour hit are counted.
        parent.calls.clear();
        d.HandleItemHit(4);
        for (long r = 0; r < 12; ++r) {
            // List ids count from 1 and groups from 0, so ids 2 and 4 are groups 1 and 3. Row r
            // belongs to group r % 4, which makes rows 1, 3, 5, 7, 9 and 11 the changed ones.
            const bool selected = r % 4 == 1 || r % 4 == 3;
            EXPECT_TRUE(SameColour(GetObjectSymbolColor(Row(r)), selected ? d.colourAnswer : kLegendGroupColours[r % 4])) << r;
        }
        EXPECT_EQ(HitsOf(kLegendPreviewItem), preview);
        if (preview) ReviewPicture(d, "legend-3902-list.png");
        d.HandleItemHit(2);
        // Cancel has to restore the colours and leave the changed bit on all twelve rows,
        // including the six whose colour was never altered.
        for (long r = 0; r < 12; ++r) {
            EXPECT_TRUE(SameColour(GetObjectSymbolColor(Row(r)), kLegendGroupColours[r % 4])) << r;
            EXPECT_TRUE(HasObjectBits(Row(r), kObjectChangedBit)) << r;
            // Cleared so that the second pass has to set the bit itself and cannot pass on what
            // the first one left.
            ClearObjectBits(Row(r), kObjectChangedBit);
        }
    }
}
