// The legend-entry dialog base over a small subclass: the providers of every kind, counts,
// the colour-profile step, row texts, list clicks, writes into the selected slots, Cancel
// per kind, the legend-pointer read-back, the titles and the wheel.
#include "dialogs/legends/tests/LegendDialogSupport.h"
#include "dialogs/common/tests/DialogTest.h"

#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"

#include <cstring>

namespace {

// Records what the base asks of a subclass; a change writes the item number as the line
// type (and marker number) of every listed slot.
class ProbeLegendDialog : public BaseLegendDialog {
public:
    // Every probe uses the same dialog record, 3910; the legend kind comes only from the provider
    // called or from SetTheTypeOfLegend.
    explicit ProbeLegendDialog(BaseWindow* parent) : BaseLegendDialog(3910, parent) {}
    void SetupAnyAdditionalControls(int applied) override { additional.push_back(applied); }
    void ReInsertParametersForSelectedBrowserItem(long row, int through) override
    {
        // Logs the slot when the load goes through the legend pointer, otherwise the row just as
        // it was passed.
        loads.push_back(through ? SlotOfRow(row, through) : row);
    }
    void DoPreviewIfApplicableNoLegendList(int item) override { previews.push_back(item); }
    void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item) override
    {
        for (long k = 0; k < count; ++k) {
            // The list holds slots, not rows, so the values index the live arrays directly. The
            // fill colour {1, 1, 1} occurs in neither colour array of LegendArrays, which makes a
            // changed slot easy to tell.
            live.lineType[slots[k]] = static_cast<uint8_t>(item);
            live.markerNumber[slots[k]] = static_cast<int16_t>(item);
            live.fillColour[slots[k]] = {1, 1, 1};
        }
    }
    // Passes the hit straight to the base's synchronising step, so a test can drive it with a bare
    // item number.
    void HandleItemHit(short item) override { DoLegendSynchStuff(item); }
    std::vector<int> additional;
    std::vector<long> loads;
    std::vector<int> previews;
};

struct LegendArrays {
    RGBColor colours[kLegendSlots];
    RGBColor second[kLegendSlots];
    short markers[kLegendSlots];
    char sizes[kLegendSlots];
    unsigned char bytes[kLegendSlots];
    unsigned short patterns[kLegendSlots];
    unsigned char pointer[kLegendSlots];
    LegendArrays()
    {
        // Values vary with the slot, so an entry copied to the wrong place shows up in a
        // comparison.
        for (int s = 0; s < kLegendSlots; ++s) {
            colours[s] = {static_cast<uint16_t>(s * 100), 7, 9};
            second[s] = {3, static_cast<uint16_t>(s), 5};
            markers[s] = static_cast<short>(s + 1);
            // Runs from -10 to 10 and starts over: slot 0 gives -10, slot 20 gives 10 and slot 21
            // gives -10 again. Negative sizes are thus covered too.
            sizes[s] = static_cast<char>(s % 21 - 10);
            // Stays within 1 to 7, so a written item number such as 12 can never be mistaken for
            // an original value.
            bytes[s] = static_cast<unsigned char>(s % 7 + 1);
            patterns[s] = static_cast<unsigned short>(s + 3);
            pointer[s] = static_cast<unsigned char>(255 - s);   // reversed display order
        }
    }
};

// Calls the provider of one kind with every array given.
void Provide(ProbeLegendDialog& d, int kind, LegendArrays& a, long count, long current, bool withPointer, int which = 1)
{
    // Leaving the pointer out makes rows follow the slots. The regression and marker kinds below
    // do not use this variable: they get the pointer array in every case, with the selector in
    // `which`.
    unsigned char* p = withPointer ? a.pointer : nullptr;
    switch (kind) {
    case kLineOnlyLegend: d.ProvidingMultiItemData(a.colours, a.bytes, a.bytes, count, current, p); break;
    case kLineMarkerLegend:
        d.ProvidingMultiItemData(a.colours, a.second, a.markers, a.sizes, a.bytes, a.bytes, a.bytes, count, current, p);
        break;
    case kLineMarkerRegressionLegend:
        d.ProvidingMultiItemData(a.colours, a.second, a.markers, a.sizes, a.bytes, a.bytes, a.bytes, a.second, a.bytes,
                                 a.bytes, a.bytes, a.bytes, a.second, a.second, a.bytes, a.pointer, count, current,
                                 which);
        break;
    case kMarkerLegend:
        d.ProvidingMultiItemData(a.second, a.markers, a.sizes, a.pointer, count, current, static_cast<char>(which));
        break;
    case kFillAndOutlineLegend:
        d.ProvidingMultiItemData(a.colours, a.patterns, a.bytes, a.bytes, a.bytes, a.second, count, current, p);
        break;
    case kFillLegend: d.ProvidingMultiItemData(a.colours, a.patterns, a.bytes, count, current, p); break;
    default: break;
    }
}

// Gives these tests their own suite name on the shared fixture, which supplies the parent window.
class BaseLegendDialogTest : public LegendDialogTest {};

} // namespace

// One table row per legend kind, each with a fresh dialog, so nothing carries over from one
// provider to the next.
TEST_F(BaseLegendDialogTest, EachProviderSetsItsKindSelectorAndColourProfileStep)
{
    const struct {
        int kind;
        int selector;          // the selector after the provider (which = 1 where asked)
        bool profileStep;      // the line or fill colours go through the parent's profile
    } cases[] = {{kLineOnlyLegend, 1, false},   {kLineMarkerLegend, 1, true}, {kLineMarkerRegressionLegend, 1, true},
                 {kMarkerLegend, 1, false},     {kFillAndOutlineLegend, 0, false}, {kFillLegend, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        parent.calls.clear();
        // The parent agrees to a colour profile for every kind; the table then shows which kinds
        // take it up.
        parent.colourProfileAnswer = 1;
        LegendArrays a;
        ProbeLegendDialog d(&parent);
        ASSERT_TRUE(d.WasWindowCreationSuccessful());
        Provide(d, c.kind, a, 5, 2, true);
        EXPECT_EQ(d.GetTheTypeOfLegend(), c.kind);
        EXPECT_EQ(d.GetNumberOfLegendItemsInUse(), 5);
        // Passing two nulls reads the selector alone, with no array to fill.
        EXPECT_EQ(d.FillInTheNew_unsignedchar_LegendPointer(nullptr, nullptr), c.selector);
        EXPECT_EQ(d.IsLegendABinnedColorProfile(), c.profileStep ? 1 : 0);
        // Chooses the array the profile should have recoloured: fills for the fill legend, lines
        // for the other profiled kinds, null where no profile step is expected.
        const RGBColor* profiled =
            c.kind == kFillLegend ? d.Entries().fillColour : c.profileStep ? d.Entries().lineColour : nullptr;
        const RGBColor* profiledCancel =
            c.kind == kFillLegend ? d.CancelEntries().fillColour : c.profileStep ? d.CancelEntries().lineColour : nullptr;
        if (profiled) {
            // Both copies take the profile's colours, and the current row is loaded again.
            EXPECT_TRUE(SameColour(profiled[4], parent.profileColour));
            EXPECT_TRUE(SameColour(profiledCancel[4], parent.profileColour));
            // The pointer runs backwards, so current row 2 stands for slot 255 - 2 = 253, and
            // exactly one load is expected.
            EXPECT_EQ(d.loads, std::vector<long>{a.pointer[2]});
        } else {
            EXPECT_TRUE(d.loads.empty());
        }
        // Only the regression kind asks the subclass for additional controls, and it passes on the
        // `which` value, here 1.
        EXPECT_EQ(d.additional, c.kind == kLineMarkerRegressionLegend ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_NE(d.GetLegendList(), nullptr);
        EXPECT_EQ(d.GetCurrentIndex(), 2);
    }
    // The counter case: with a parent that declines, the line colours stay as given, and a `which`
    // of 0 reaches both the selector and the additional controls.
    parent.colourProfileAnswer = 0;
    LegendArrays a;
    ProbeLegendDialog d(&parent);
    Provide(d, kLineMarkerRegressionLegend, a, 3, 0, true, 0);
    EXPECT_EQ(d.additional, std::vector<int>{0});
    EXPECT_EQ(d.IsLegendABinnedColorProfile(), 0);
    EXPECT_EQ(d.FillInTheNew_unsignedchar_LegendPointer(nullptr, nullptr), 0);
    EXPECT_TRUE(SameColour(d.Entries().lineColour[1], a.colours[1]));
}

// 256 entries fill every slot and the 8-bit pointers; more are cut to 256, fewer than none
// to none.
TEST_F(BaseLegendDialogTest, CountsAreKeptWithinTheLegendsSlots)
{
    const struct {
        long given, kept;
    } cases[] = {{0, 0}, {1, 1}, {255, 255}, {256, 256}, {257, 256}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        LegendArrays a;
        ProbeLegendDialog d(&parent);
        Provide(d, kLineMarkerLegend, a, c.given, 0, true);
        EXPECT_EQ(d.GetNumberOfLegendItemsInUse(), c.kept);
        ItemCount rows = 0;
        // Counts the rows in the list control itself, since the dialog's own count could be right
        // while the list is not.
        GetDataBrowserItemCount(d.GetLegendList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
        EXPECT_EQ(static_cast<long>(rows), c.kept);
        // Checks the last slot at the full count: slot 255 keeps its own marker number, while row
        // 255 maps to slot 0.
        if (c.kept == 256) {
            EXPECT_EQ(d.Entries().markerNumber[255], a.markers[255]);
            EXPECT_EQ(d.RowMap()[255], a.pointer[255]);
        }
    }
}

TEST_F(BaseLegendDialogTest, RowTextsPadTheNumberAndNameTheRowsSlot)
{
    LegendArrays a;
    ProbeLegendDialog d(&parent);
    // Names for slots 0 to 299 (slot 6 unnamed given as null); the legend shows 256 rows
    // through the reversed pointer, so row 7 (ID 7) shows slot 249.
    for (int s = 0; s < 300; ++s) {
        // The names go in with extra characters and are shown without them: "V!I214;" appears as
        // "V214".
        std::string name = "V!I" + std::to_string(s) + ";";
        // Names are handed over one call at a time, in slot order and before the list is built; a
        // null still takes up its slot.
        d.ProvidingLegendItemName(s == 249 ? nullptr : name.data());
    }
    Provide(d, kLineMarkerLegend, a, 256, 0, true);
    EXPECT_EQ(d.RowText(7), "  7: Noname");
    // Row IDs start at 1, so ID 42 is row 41 and shows slot 255 - 41 = 214. The number is padded
    // to three places to keep the names aligned.
    EXPECT_EQ(d.RowText(42), " 42: V" + std::to_string(255 - 41));
    EXPECT_EQ(d.RowText(123), "123: V" + std::to_string(255 - 122));
    EXPECT_EQ(d.RowText(256), "256: V0");

    ProbeLegendDialog few(&parent);
    few.ProvidingLegendItemName(const_cast<char*>("only"));
    // Without a pointer row 1 shows slot 0, the only slot that was named.
    Provide(few, kLineMarkerLegend, a, 3, 0, false);
    EXPECT_EQ(few.RowText(1), "  1: only");
    // A slot for which no name was ever handed over gets a different fallback text from one named
    // with null.
    EXPECT_EQ(few.RowText(2), "  2: puooe");
}

TEST_F(BaseLegendDialogTest, ListClicksLoadANewRowOnlyAndChangesReachTheSelectedSlots)
{
    LegendArrays a;
    ProbeLegendDialog d(&parent);
    // The first row is marked as disabled before the provider builds the list.
    d.SetFirstItemIsDisabled(1);
    Provide(d, kLineMarkerLegend, a, 10, 3, false);
    ASSERT_NE(d.GetLegendList(), nullptr);
    // Drops whatever the set-up logged, so that the checks below see loads caused by clicks only.
    d.loads.clear();
    SelectRows(d, {3});   // the current row
    EXPECT_TRUE(d.loads.empty());
    // An empty selection is no new row, so nothing is loaded.
    SelectRows(d, {});
    EXPECT_TRUE(d.loads.empty());
    SelectRows(d, {0});   // the disabled first row
    EXPECT_EQ(d.GetCurrentIndex(), 3);
    EXPECT_TRUE(d.loads.empty());
    SelectRows(d, {6});
    EXPECT_EQ(d.GetCurrentIndex(), 6);
    EXPECT_EQ(d.loads, std::vector<long>{6});

    // Starts from an empty selection, so that only the three rows assigned next are selected when
    // the item is hit.
    SetDataBrowserSelectedItems(d.GetLegendList(), 0, nullptr, kDataBrowserItemsAssign);
    const DataBrowserItemID ids[] = {3, 6, 10};   // rows 2, 5 and 9
    SetDataBrowserSelectedItems(d.GetLegendList(), 3, ids, kDataBrowserItemsAssign);
    // The probe writes 7 as the line type of each slot it is handed, which shows the slots the
    // base took from the selection.
    d.HandleItemHit(7);
    for (int s = 0; s < 10; ++s) {
        const bool selected = s == 2 || s == 5 || s == 9;
        // With no pointer, row and slot are the same: slot 2 goes from 3 to 7, while slot 3 keeps
        // its 4.
        EXPECT_EQ(d.Entries().lineType[s], selected ? 7 : a.bytes[s]) << s;
    }
    // The first row stays inactive and unselectable in the list.
    DataBrowserItemState state = 0;
    // Item ID 1 is row 0, the disabled one.
    GetDataBrowserItemState(d.GetLegendList(), 1, &state);
    EXPECT_EQ(state & kDataBrowserItemIsSelected, 0u);
}

// For each kind the test changes all four entries, cancels, and checks which arrays return and
// which keep the change.
TEST_F(BaseLegendDialogTest, CancelGivesBackTheKindsArraysAndTheRowMap)
{
    for (int kind : {kLineOnlyLegend, kLineMarkerLegend, kLineMarkerRegressionLegend, kMarkerLegend, kFillLegend,
                     kFillAndOutlineLegend}) {
        SCOPED_TRACE(kind);
        LegendArrays a;
        const unsigned char order[4] = {3, 2, 0, 1};
        // Replaces the start of the reversed pointer with an order of the slots 0 to 3, so that
        // the four rows lead to exactly the four slots in use.
        std::memcpy(a.pointer, order, sizeof order);
        ProbeLegendDialog d(&parent);
        Provide(d, kind, a, 4, 0, true);
        SelectRows(d, {0, 1, 2, 3});
        // Item 12 lies outside the original line types and the first four marker numbers, so a
        // leftover change cannot pass for a restored value.
        d.HandleItemHit(12);
        // Row 1 stands for slot 2 in this order; the check proves that the change arrived before
        // Cancel is tried.
        EXPECT_EQ(d.Entries().markerNumber[a.pointer[1]], 12);
        d.loads.clear();
        // Item 2 is Cancel for the base.
        d.HandleItemHit(2);
        // Each kind restores only its own arrays. The probe writes line type, marker number and
        // fill colour alike, so the arrays a kind does not own keep the probe's values: a marker
        // legend gets its markers back, but its line types stay 12.
        const bool markersBack = kind != kFillLegend && kind != kFillAndOutlineLegend;
        const bool fillBack = kind == kFillLegend || kind == kFillAndOutlineLegend;
        const bool linesBack = kind == kLineOnlyLegend || kind == kLineMarkerLegend || kind == kLineMarkerRegressionLegend;
        for (int r = 0; r < 4; ++r) {
            // Providers copy slot j from element j; the pointer only orders the rows.
            EXPECT_EQ(d.Entries().markerNumber[r], !markersBack ? 12 : kind == kLineOnlyLegend ? 0 : a.markers[r]) << r;
            EXPECT_EQ(d.Entries().lineType[r], linesBack ? a.bytes[r] : 12) << r;
            EXPECT_EQ(SameColour(d.Entries().fillColour[r], {1, 1, 1}), !fillBack) << r;
        }
        // The row order has to survive Cancel as well, whatever the kind.
        for (int r = 0; r < 4; ++r) EXPECT_EQ(d.RowMap()[r], order[r]);
        // Only the two fill kinds ask for a list refresh and load a row again on Cancel.
        EXPECT_EQ(d.GetListNeedsRefresh(), fillBack ? 1 : 0);
        EXPECT_EQ(d.loads.size(), fillBack ? 1u : 0u);
        // The next selection in the list clears the refresh request.
        SelectRows(d, {1});
        EXPECT_EQ(d.GetListNeedsRefresh(), 0);
    }
}

// Shows how the base treats the items 1, 2 and 5 for an entry edited on its own. In the regression
// kind item 5 asks for a preview, item 2 reloads row 0 and item 1 does neither.
TEST_F(BaseLegendDialogTest, WithoutAListOnlyTheKindsItemsAskForAPreview)
{
    const struct {
        int kind;
        std::vector<int> previews;   // of the items 1, 2 and 5
        std::vector<long> loads;
    } cases[] = {{kLineMarkerRegressionLegend, {5}, {0}}, {kFillLegend, {2, 5}, {}}, {kLineMarkerLegend, {1, 2, 5}, {}},
                 {kNoLegendKind, {}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ProbeLegendDialog d(&parent);
        // Sets the kind without calling a provider, so that no list is built.
        d.SetTheTypeOfLegend(c.kind);
        for (short item : {1, 2, 5}) d.HandleItemHit(item);
        EXPECT_EQ(d.previews, c.previews);
        EXPECT_EQ(d.loads, c.loads);
    }
}

TEST_F(BaseLegendDialogTest, TheLegendPointerIsReadBackOnlyWithAList)
{
    LegendArrays a;
    unsigned char first[kLegendSlots], second[kLegendSlots];
    // The filler byte 0xEE reveals any element the read-back writes.
    std::memset(first, 0xEE, sizeof first);
    std::memset(second, 0xEE, sizeof second);
    ProbeLegendDialog single(&parent);
    // With no list the result is 0 and both arrays must keep their filler.
    EXPECT_EQ(single.FillInTheNew_unsignedchar_LegendPointer(first, second), 0);
    EXPECT_EQ(first[0], 0xEE);
    EXPECT_EQ(second[0], 0xEE);
    EXPECT_EQ(WindowTitle(single), "Edit Legend Entry");

    ProbeLegendDialog list(&parent);
    // Three entries with selector 1; the marker provider receives the reversed pointer.
    Provide(list, kMarkerLegend, a, 3, 0, true, 1);
    EXPECT_EQ(list.FillInTheNew_unsignedchar_LegendPointer(first, second), 1);
    // Only the three entries in use are copied, 255 down to 253; element 3 still holds the filler.
    // With both arrays given, the second is left alone.
    EXPECT_EQ(first[0], 255);
    EXPECT_EQ(first[2], 253);
    EXPECT_EQ(first[3], 0xEE);
    EXPECT_EQ(second[0], 0xEE);
    // With no first array, the second one receives the pointer instead.
    EXPECT_EQ(list.FillInTheNew_unsignedchar_LegendPointer(nullptr, second), 1);
    EXPECT_EQ(second[1], 254);
    EXPECT_EQ(WindowTitle(list), "Edit Legend Entries");
}

TEST_F(BaseLegendDialogTest, TheWheelScrollsTheListOnlyWhileItHasTheFocus)
{
    LegendArrays a;
    ProbeLegendDialog d(&parent);
    // Two hundred rows make the list longer than its visible part, so there is something to
    // scroll.
    Provide(d, kLineMarkerLegend, a, 200, 0, false);
    ShowWindow(d.GetWindowPtr());
    ControlRef list = d.GetLegendList();
    ASSERT_NE(list, nullptr);
    Rect bounds;
    GetControlBounds(list, &bounds);
    // A Point holds the vertical coordinate first: 40 pixels down and 20 across from the list's
    // corner.
    Point inside = {static_cast<int16_t>(bounds.top + 40), static_cast<int16_t>(bounds.left + 20)};
    // The mouse stays over the list for both wheel calls, which leaves the keyboard focus as the
    // only difference between them.
    MoveTheMouseIntoTheWindow(d.GetWindowPtr(), inside);
    uint32_t top = 0, left = 0;
    // Takes the focus away from every control, so the first wheel call must leave the list at the
    // top.
    SetKeyboardFocus(d.GetWindowPtr(), nullptr, kControlFocusNoPart);
    d.HandleMouseWheelAxisY(0, 0, 0, 0, -5);
    GetDataBrowserScrollPosition(list, &top, &left);
    EXPECT_EQ(top, 0u);
    SetKeyboardFocus(d.GetWindowPtr(), list, kControlFocusNextPart);
    // The same movement of -5 as before, now with the focus on the list, has to move it down.
    d.HandleMouseWheelAxisY(0, 0, 0, 0, -5);
    GetDataBrowserScrollPosition(list, &top, &left);
    EXPECT_GT(top, 0u);
}
