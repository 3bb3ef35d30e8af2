// Selecting drawn points by marquee and lasso, matching commands with their modifiers, the
// local-marker store, zoom subsets and label commands on the rows behind a chart.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/events/Events.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Stands in for a drawn chart: Draw hands the viewer a list of points tied to rows of its data
// view, and SelectRows sets the selection bits the commands start from. The fixture owns the point
// list and the viewer only borrows it, so TearDown detaches the list before freeing it and leaves
// the base class to finish last. Tests that never draw keep a null list, which delete accepts.
class DataPointCommandsTest : public HeadlessViewerLayersTest {
protected:
    void TearDown() override
    {
        viewer->window.hitList = nullptr;
        delete hits;
        HeadlessViewerLayersTest::TearDown();
    }
    ObjectParameters* Row(long r) { return viewer->chart.dataView->GetObject(r); }
    bool Selected(long r) { return HasObjectBits(Row(r), kObjectSelectedBit); }
    // Entries at (x, 10) for the rows given, in order (a row may appear twice).
    void Draw(const std::vector<std::pair<long, int16_t>>& entries)
    {
        int32_t size = 8;
        hits = new ShortXYVectorWithDataPointer(&size);
        // The row's object goes in with its position, which is how a hit on the screen leads back
        // to the selection bits that Selected reads.
        for (auto [row, x] : entries) hits->AddNewPair(x, 10, row, row, Row(row));
        viewer->window.hitList = hits;
    }
    void SelectRows(std::initializer_list<long> rows)
    {
        // Earlier selections are dropped first, so exactly the given rows are selected; an empty
        // list selects none.
        viewer->chart.dataView->UnselectAllObjects();
        for (long r : rows) SetObjectBits(Row(r), kObjectSelectedBit);
    }
    ShortXYVectorWithDataPointer* hits = nullptr;
};

TEST_F(DataPointCommandsTest, TheMarqueeSelectionRule)
{
    // Rows 0, 1, 2 at x = 10, 20, 30; the marquee covers x 5 to 25 (rows 0 and 1).
    Rect marquee{0, 5, 20, 25};
    struct Case {
        const char* what;
        std::initializer_list<long> before;
        int shift, option;
        // The count is of points inside the marquee whose state turned. In the second case three
        // rows change, but row 2 is deselected outside and the result is 2; in the last only row 0
        // was selected inside, so it is 1.
        long changed;
        bool after[3];
    };
    const Case cases[] = {
        {"plain over nothing selected", {}, 0, 0, 2, {true, true, false}},
        {"plain deselects outside", {2}, 0, 0, 2, {true, true, false}},
        {"shift over all selected changes nothing", {0, 1, 2}, 1, 0, 0, {true, true, true}},
        {"shift adds", {2}, 1, 0, 2, {true, true, true}},
        {"option deselects inside", {0, 1, 2}, 0, 1, 2, {false, false, true}},
        {"option wins over shift", {0}, 1, 1, 1, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Draw overwrites hits without freeing it, so the list of the case before has to go first.
        delete hits;
        Draw({{0, 10}, {1, 20}, {2, 30}});
        SelectRows(c.before);
        EXPECT_EQ(viewer->SetObjectSelectedFromRect(&marquee, c.shift, c.option), c.changed);
        for (long r = 0; r < 3; ++r) EXPECT_EQ(Selected(r), c.after[r]) << r;
    }
}

TEST_F(DataPointCommandsTest, APointDrawnTwiceInsideAndOutsideEndsSelected)
{
    // Row 0 has one entry inside at x 10 and one outside at x 90. The outside entry must not undo
    // the selection made by the inside one, whichever is met first; row 1, drawn outside only,
    // loses its selection.
    Draw({{0, 10}, {0, 90}, {1, 90}});
    SelectRows({1});
    Rect marquee{0, 5, 20, 25};
    EXPECT_EQ(viewer->SetObjectSelectedFromRect(&marquee, 0, 0), 1);
    EXPECT_TRUE(Selected(0));
    EXPECT_FALSE(Selected(1));
    // An empty marquee without modifiers deselects every drawn point.
    Rect empty{100, 100, 110, 110};
    EXPECT_EQ(viewer->SetObjectSelectedFromRect(&empty, 0, 0), 0);
    EXPECT_FALSE(Selected(0));
}

TEST_F(DataPointCommandsTest, WithoutADrawingNothingIsSelected)
{
    SelectRows({1});
    Rect marquee{0, 0, 100, 100};
    EXPECT_EQ(viewer->SetObjectSelectedFromRect(&marquee, 0, 0), 0);
    EXPECT_EQ(viewer->AreAnyObjectsInSelectionVarRange(&marquee), 0);
    EXPECT_EQ(viewer->SetObjectsToZoomSubsetFromRect(&marquee), 0);
    // With points drawn, a plain marquee would clear rows outside it; without them the existing
    // selection stays.
    EXPECT_TRUE(Selected(1));
}

TEST_F(DataPointCommandsTest, TheLassoSelectsWhatLiesInItsPolygon)
{
    Draw({{0, 10}, {1, 20}, {2, 30}});
    SelectRows({});
    // The corners make a box from x 15 to 35 and y 0 to 20, so the points at 20 and 30 lie inside
    // and the one at 10 does not.
    double xs[] = {15, 35, 35, 15}, ys[] = {0, 0, 20, 20};
    PlainPolygon lasso(xs, ys, 4, 0);
    EXPECT_EQ(viewer->SetObjectSelectedFromPlainPolygon(&lasso, 0, 0), 2);
    EXPECT_FALSE(Selected(0));
    EXPECT_TRUE(Selected(1));
    EXPECT_TRUE(Selected(2));
    // The zoom variant sets a bit of its own, separate from the selection bit, on the same two
    // rows.
    EXPECT_EQ(viewer->SetObjectZoomSelectSelectedFromPlainPolygon(&lasso), 2);
    EXPECT_FALSE(HasObjectBits(Row(0), kObjectZoomedSubsetBit));
    EXPECT_TRUE(HasObjectBits(Row(1), kObjectZoomedSubsetBit));
}

TEST_F(DataPointCommandsTest, MatchingCommandsTakeTheModifiersOfTheMoment)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    const RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
    SetObjectSymbolColor(Row(0), red);
    SetObjectSymbolColor(Row(1), blue);
    SetObjectSymbolColor(Row(2), red);
    // Rows 0 and 2 have this colour and row 1 does not, which is the match the cases expect of the
    // command.
    viewer->chart.controlColour = red;
    struct Case {
        uint32_t modifiers;
        std::initializer_list<long> before;
        bool after[3];
    };
    const Case cases[] = {
        {0, {1}, {true, false, true}},
        {0x200, {1}, {true, true, true}},       // shift adds
        {0x800, {0, 1}, {false, true, false}},  // option deselects the matches only
    };
    for (const Case& c : cases) {
        SelectRows(c.before);
        // The modifiers are shared state outside the viewer. They are set just before the command
        // and reset straight after it, so that no later case or test inherits a held key.
        SetCurrentKeyModifiersState(c.modifiers);
        EXPECT_EQ(viewer->HandleMenuSelection(-1, -1, 'ThMc'), 1);
        SetCurrentKeyModifiersState(0);
        for (long r = 0; r < 3; ++r) EXPECT_EQ(Selected(r), c.after[r]) << c.modifiers << " row " << r;
    }
    // The code tells the kinds of change apart: selecting leaves 1 here, while hiding leaves 2 and
    // pasting a marker 3 in the tests below.
    EXPECT_EQ(viewer->activation.lastObjectChange, 1);
    (void)view;
}

TEST_F(DataPointCommandsTest, TheLocalMarkerCarriesTheWholeRecordLabelFlagIncluded)
{
    SelectRows({0});
    SetEditableSymbol(Row(0), 7);
    SetObjectBits(Row(0), kObjectNameToBeDrawnBit);
    viewer->DoViewerSelectedObjectsCopyLocalMarker();
    // Copy reads the selected row and paste writes to the selected row, so the selection has to
    // move from 0 to 2 in between.
    SelectRows({2});
    // The label flag is cleared at the target, so finding it set afterwards proves that it came
    // with the pasted marker. Row 1, never selected, must not receive the symbol.
    ClearObjectBits(Row(2), kObjectNameToBeDrawnBit);
    viewer->DoViewerSelectedObjectsPasteLocalMarker();
    EXPECT_EQ(GetEditableSymbol(Row(2)), 7);
    EXPECT_TRUE(HasObjectBits(Row(2), kObjectNameToBeDrawnBit));
    EXPECT_EQ(GetEditableSymbol(Row(1)) == 7, false);
    EXPECT_EQ(viewer->activation.lastObjectChange, 3);
}

TEST_F(DataPointCommandsTest, HidingZoomingAndLabelsChangeTheRowsAndAskForARecompute)
{
    SelectRows({1});
    viewer->window.curveFitRefresh = 0;
    viewer->HandleMenuSelection(-1, -1, 'HdPo');
    EXPECT_FALSE(HasObjectBits(Row(1), kObjectActiveBit));
    EXPECT_EQ(viewer->window.curveFitRefresh, 1);
    EXPECT_EQ(viewer->activation.lastObjectChange, 2);
    viewer->HandleMenuSelection(-1, -1, 'SHdP');
    EXPECT_TRUE(HasObjectBits(Row(1), kObjectActiveBit));

    // This selection serves the rest of the test: the label commands leave it alone, so the zoom
    // command still finds rows 0 and 2 selected and marks row 0 but not row 1.
    SelectRows({0, 2});
    viewer->HandleMenuSelection(-1, -1, 'SloN');
    EXPECT_TRUE(HasObjectBits(Row(0), kObjectNameToBeDrawnBit));
    EXPECT_FALSE(HasObjectBits(Row(1), kObjectNameToBeDrawnBit));
    // The label of row 2 was switched on by the command before, so the toggle has to switch it
    // off.
    viewer->HandleMenuSelection(-1, -1, 'TgLa');
    EXPECT_FALSE(HasObjectBits(Row(2), kObjectNameToBeDrawnBit));

    viewer->HandleMenuSelection(-1, -1, 'XZse');
    EXPECT_TRUE(HasObjectBits(Row(0), kObjectZoomedSubsetBit));
    EXPECT_FALSE(HasObjectBits(Row(1), kObjectZoomedSubsetBit));
    // Besides marking the rows, the zoom command saves one x zoom state.
    EXPECT_EQ(viewer->chart.dataView->GetNumberOfSavedXZoomStates(), 1);

    // Row 0 is still selected at this point, so toggling the selection must clear it.
    viewer->HandleMenuSelection(-1, -1, 'TgSe');
    EXPECT_FALSE(Selected(0));
}
} // namespace
