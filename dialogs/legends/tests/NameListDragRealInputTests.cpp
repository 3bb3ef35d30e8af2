// A user's drag of two selected rows of the legend name list through the X server: the
// block lands below the drop row in its own order and stays selected. Run on its own (the
// suite's name ends in "RealInputTest"): it holds the pointer.
#include "dialogs/legends/DataObjectNameListDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "app/loop/EventLoop.h"
#include "foundation/collections/NamedObjectList.h"
#include "platform/testing/TestFixtures.h"

namespace {

class NameListDragRealInputTest : public LegendDialogTest {
protected:
    // Waits in steps of 20 ms and empties the event queue after each, so that the drag's events
    // reach the dialog while time passes. The wait is rounded up to whole steps: 30 asks for two
    // of them, 40 ms.
    static void Dispatch(int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
    }
    // Uses EXPECT and not ASSERT, because ASSERT can stand only in a function that returns
    // nothing. If the bounds cannot be read the failure is recorded and the point comes from the
    // rectangle as it stands.
    static Point RowCentre(ControlRef list, DataBrowserItemID row)
    {
        Rect r = {0, 0, 0, 0};
        EXPECT_EQ(GetDataBrowserItemPartBounds(list, row, kNameListNameColumn, kDataBrowserPropertyContentPart, &r),
                  noErr);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
};

} // namespace

TEST_F(NameListDragRealInputTest, DraggingTwoRowsOntoALaterRowMovesThemBelowIt)
{
    UseRealClock();
    SearchableBxNamedObjectList names;
    int ok = 0;
    for (const char* n : {"A", "B", "C", "D", "E"}) names.Insert(n, &ok);
    char title[] = "Edit Legend Text Items", column[] = "Item Name";
    DataObjectNameListDialog d(&parent, title, column, &names, 5);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    SelectWindow(d.GetWindowPtr());
    // The window's showing and activation events are handled before the list is used and its rows
    // are measured.
    Dispatch(400);
    ControlRef list = d.GetList();
    ASSERT_NE(list, nullptr);
    const DataBrowserItemID picked[] = {2, 3};
    SetDataBrowserSelectedItems(list, 2, picked, kDataBrowserItemsAssign);
    Dispatch(100);

    // Both points are taken before the drag, while ids 2 and 5 still stand for the rows B and E in
    // their opening places.
    const Point from = RowCentre(list, 2), onto = RowCentre(list, 5);
    // The pointer leaves the row in two short steps, 6 and then 20 pixels down, before it crosses
    // to the target, and the target is given twice at the end.
    ASSERT_TRUE(SimulateRealDrag(d.GetWindowPtr(),
                                 {from, Point{static_cast<int16_t>(from.v + 6), from.h},
                                  Point{static_cast<int16_t>(from.v + 20), from.h},
                                  Point{static_cast<int16_t>((from.v + onto.v) / 2), onto.h}, onto, onto},
                                 1, 0));
    // At least five rounds run even if the drag is not yet reported as playing, and at most 100,
    // so a drag that never ends cannot hang the test.
    for (int k = 0; k < 100 && (RealDragPlaying() || k < 5); ++k) Dispatch(30);
    Dispatch(200);

    std::string shown;
    for (DataBrowserItemID row = 1; row <= 5; ++row) shown += d.NameCellText(row);
    // B and C leave places 2 and 3 and land after E, which gives A, D, E, B, C. The selection is
    // therefore looked for at ids 4 and 5.
    EXPECT_EQ(shown, "ADEBC");
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 4) && IsDataBrowserItemSelected(list, 5)) << "the moved rows";
    ReviewPicture(d, "legend-3070-after-a-drag.png");
    unsigned char order[256];
    for (int k = 0; k < 256; ++k) order[k] = static_cast<unsigned char>(k);
    d.PatchTheSuppliedPointerListAccordingToUserReordering(order);
    // Place 1 now holds D, which was index 3, and place 4 holds C, which was index 2. This move is
    // its own inverse, so the same numbers also hold when read from old place to new.
    EXPECT_EQ(order[1], 3);
    EXPECT_EQ(order[4], 2);
}
