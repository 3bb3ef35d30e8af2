// The graphic sublayers manager over an owner that answers rows from a table and records
// the requests: the cells of each tab, the toggles that act only on release over their
// cell, the row drag and its order with the selection kept across the owner's update, the
// menu's item four, deleting a chart from an object tab, and the viewer's own palette.
#include "palettes/layers/NewLayerManagerPallette.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/controls/Controls.h"
#include "platform/events/EventHandlers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "foundation/platform/RowDrags.h"
#include "tests/support/XTestPointer.h"
#include "viewer/records/LiveChartOrOtherProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Object rows and chart rows as the viewer would describe them; every request is recorded
// with the record or order it carried.
class FakeLayerOwner : public RecordingWindow {
public:
    std::vector<LiveChartOrOtherProperty> objects, charts;
    struct Request {
        int message;
        LiveChartOrOtherProperty row;
        std::vector<long> order;
        std::vector<long> selection;
    };
    std::vector<Request> requests;
    int grouped = 0;

    int HowmanyPlottableGraphicObjectsOfThisType(int kind) override
    {
        return static_cast<int>(kind ? charts.size() : objects.size());
    }
    int FillInLiveChartOrOtherProperty(int addressing, long index, LiveChartOrOtherProperty* row) override
    {
        const auto& rows = addressing == kLayerRowChart ? charts : objects;
        if (index < 0 || index >= static_cast<long>(rows.size())) return 0;
        *row = rows[static_cast<size_t>(index)];
        row->addressing = addressing;
        return 1;
    }
    int MessageToViewerWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message, void* argument) override
    {
        Request r{message, {}, {}, {}};
        if (message == kLayerChartCount) return static_cast<int>(charts.size());
        if (message == kLayerRebuildStacking || message == kLayerReorderCharts) {
            const long* order = static_cast<const long*>(argument);
            const size_t n = message == kLayerRebuildStacking ? objects.size() : charts.size();
            r.order.assign(order, order + n);
        } else if (message >= kLayerAnyChartsGrouped && argument) {
            auto* list = static_cast<LayerChartList*>(argument);
            r.selection.assign(list->indices, list->indices + list->count);
        } else if (argument && message != kLayerCreateChart) {
            r.row = *static_cast<LiveChartOrOtherProperty*>(argument);
        } else if (argument) {
            r.row.chartIndex = *static_cast<int*>(argument);
        }
        requests.push_back(r);
        return message == kLayerAnyChartsGrouped ? grouped : 0;
    }
};

LiveChartOrOtherProperty LayerTestObject(uint8_t kind, const char* name, double fill, int dpi = -1)
{
    LiveChartOrOtherProperty r;
    r.visible = 1;
    r.itemKind = kind;
    r.twoDAxis = r.legend = r.xZoom = 255;
    CopyLayerRowText(r.name, sizeof r.name, name);
    CopyLayerRowText(r.width, sizeof r.width, "1.00");
    CopyLayerRowText(r.height, sizeof r.height, "0.50");
    r.fillTransparency = fill;
    r.lineTransparency = 0.401;
    r.imageResolution = dpi;
    return r;
}

LiveChartOrOtherProperty LayerTestChart(int number, uint8_t twoD, uint8_t active)
{
    LiveChartOrOtherProperty r = LayerTestObject(0, "Scatter", 0.005);
    r.twoDAxis = twoD;
    r.legend = 1;
    r.xZoom = 0;
    r.active = active;
    r.usesTwoDAxes = 1;
    r.borderX = 0.1;
    r.borderY = 0.25;
    r.chartIndex = number;
    return r;
}

class LayerManagerPaletteTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A text line, chart 1's anchor, an image, a group, chart 0's anchor.
        owner.objects = {LayerTestObject(1, "Title", -1), LayerTestChart(1, 1, 0), LayerTestObject(10, "Photo", 0.25, 300),
                         LayerTestObject(255, "Group", -1), LayerTestChart(0, 1, 1)};
        owner.charts = {LayerTestChart(0, 10, 1), LayerTestChart(1, 20, 0)};
        palette = std::make_unique<NewLayerManagerPallette>(&owner);
        ASSERT_TRUE(palette->WasWindowCreationSuccessful());
        ShowWindow(palette->GetWindowPtr());
    }
    void TearDown() override
    {
        palette.reset();
        DisplayApplicationTest::TearDown();
    }
    Rect Cell(int tab, DataBrowserItemID item, DataBrowserPropertyID column)
    {
        Rect r = {0, 0, 0, 0};
        GetDataBrowserItemPartBounds(palette->GetList(tab), item, column, kDataBrowserPropertyEnclosingPart, &r);
        return r;
    }
    static Point Middle(const Rect& r) { return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)}; }
    std::vector<DataBrowserItemID> Selected(int tab)
    {
        std::vector<DataBrowserItemID> s;
        for (DataBrowserItemID id = 1; id <= 5; ++id)
            if (IsDataBrowserItemSelected(palette->GetList(tab), id)) s.push_back(id);
        return s;
    }
    FakeLayerOwner owner;
    std::unique_ptr<NewLayerManagerPallette> palette;
};

} // namespace

TEST_F(LayerManagerPaletteTest, EachTabListsItsRowsAndCells)
{
    using P = NewLayerManagerPallette;
    EXPECT_EQ(palette->GetCurrentTab(), 1);
    for (int tab = 1; tab <= 5; ++tab) {
        ItemCount n = 0;
        GetDataBrowserItemCount(palette->GetList(tab), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n);
        EXPECT_EQ(n, tab <= 3 ? 5u : 2u) << "tab " << tab;
    }
    struct Case {
        int tab;
        DataBrowserItemID item;
        DataBrowserPropertyID column;
        const char* text;
        bool editable;
    } cases[] = {
        {2, 1, P::kWidthColumn, "NA", false},   // a text line has no width
        {2, 3, P::kWidthColumn, "1.00", true},
        {2, 3, P::kResolutionColumn, "300 dpi", true},
        {2, 1, P::kResolutionColumn, "NA", true},
        {3, 3, P::kFillColumn, "25", true},
        {3, 3, P::kLineColumn, "40", true},
        {3, 1, P::kFillColumn, "NA", false},
        {3, 3, P::kAxisColumn, "NA", false},     // page objects have no axis or marker part
        {5, 1, P::kXBorderColumn, "10", true},
        {5, 2, P::kYBorderColumn, "25", true},
        {1, 3, P::kObjectNameColumn, "Photo", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.item));
        EXPECT_EQ(palette->CellText(c.tab, c.item, c.column), c.text);
        EXPECT_EQ(palette->CellEditable(c.item, c.column), c.editable);
    }
    // Icons: visible, the kinds (a text line, a chart anchor without icon, the group), the
    // 2-D axis states of a thematic member and master, the active chart.
    EXPECT_EQ(palette->CellIcon(1, P::kVisibleColumn), 32);
    EXPECT_EQ(palette->CellIcon(1, P::kKindColumn), 1000 + 152);
    EXPECT_EQ(palette->CellIcon(2, P::kKindColumn), 63);
    EXPECT_EQ(palette->CellIcon(4, P::kKindColumn), 64);
    EXPECT_EQ(palette->CellIcon(1, P::kTwoDAxisColumn), 77);
    EXPECT_EQ(palette->CellIcon(2, P::kTwoDAxisColumn), 78);
    EXPECT_EQ(palette->CellIcon(1, P::kActiveColumn), 38);
    EXPECT_EQ(palette->CellIcon(2, P::kActiveColumn), 39);

    // A typed width goes to the viewer with the row's object index; a text line's is refused.
    palette->CellEdited(3, P::kWidthColumn, "2.5");
    palette->CellEdited(1, P::kWidthColumn, "2.5");
    palette->CellEdited(2, P::kYBorderColumn, "30");
    ASSERT_EQ(owner.requests.size(), 2u);
    EXPECT_EQ(owner.requests[0].message, kLayerWidth);
    EXPECT_STREQ(owner.requests[0].row.name, "2.5");
    EXPECT_EQ(owner.requests[0].row.chartIndex, 2);
    EXPECT_EQ(owner.requests[1].message, kLayerYBorder);
    EXPECT_EQ(owner.requests[1].row.addressing, kLayerRowChart);
    EXPECT_EQ(owner.requests[1].row.chartIndex, 1);
    SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, ReviewPicturePath("layer-manager-sublayers.png").c_str());
    for (int tab = 2; tab <= 5; ++tab) {
        palette->SwitchToTab(tab);
        EXPECT_EQ(palette->GetCurrentTab(), tab);
        Rect list;
        GetControlBounds(palette->GetCurrentList(), &list);
        EXPECT_EQ(list.left, 0) << "the tab's list is the one shown";
        EXPECT_EQ(list.top, NewLayerManagerPallette::kStripHeight);
        SaveWindowsAsSeenToPNG({palette->GetWindowPtr()},
                               ReviewPicturePath(("layer-manager-tab-" + std::to_string(tab) + ".png").c_str()).c_str());
    }
}

TEST_F(LayerManagerPaletteTest, TogglesActOnlyWhenReleasedOverTheirCell)
{
    using P = NewLayerManagerPallette;
    // A Lock press, the mouse leaving the cell, the release elsewhere: nothing changes.
    const Rect lock = Cell(1, 2, P::kLockColumn);
    ASSERT_LT(lock.top, lock.bottom);
    ASSERT_EQ(palette->PressAt(Middle(lock)), 1);
    EXPECT_TRUE(palette->IsPressPending());
    palette->ReleaseAt(Point{static_cast<int16_t>(lock.bottom + 30), static_cast<int16_t>(lock.left)});
    EXPECT_FALSE(palette->IsPressPending());
    EXPECT_TRUE(owner.requests.empty());
    // Pressed and released over it: the lock of row 2 goes to the viewer.
    palette->PressAt(Middle(lock));
    palette->ReleaseAt(Middle(lock));
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(owner.requests[0].message, kLayerItemEdited);
    EXPECT_EQ(owner.requests[0].row.locked, 1);
    EXPECT_EQ(owner.requests[0].row.editedProperty, kLayerEditLocked);
    EXPECT_EQ(owner.requests[0].row.chartIndex, 1);
    // The selection cell sends request 9.
    const Rect select = Cell(1, 3, P::kSelectedColumn);
    palette->PressAt(Middle(select));
    palette->ReleaseAt(Middle(select));
    EXPECT_EQ(owner.requests.back().message, kLayerItemEditedSelectObjects);

    // The chart properties: state 10 turns the axis on, 20 off; the active chart's Active
    // cell does nothing, another chart's makes it active.
    palette->SwitchToTab(4);
    owner.requests.clear();
    for (DataBrowserItemID item : {1u, 2u}) {
        const Rect axis = Cell(4, item, P::kTwoDAxisColumn);
        palette->PressAt(Middle(axis));
        palette->ReleaseAt(Middle(axis));
    }
    for (DataBrowserItemID item : {1u, 2u}) {
        const Rect active = Cell(4, item, P::kActiveColumn);
        palette->PressAt(Middle(active));
        palette->ReleaseAt(Middle(active));
    }
    ASSERT_EQ(owner.requests.size(), 3u);
    EXPECT_EQ(owner.requests[0].row.twoDAxis, 1);
    EXPECT_EQ(owner.requests[1].row.twoDAxis, 0);
    EXPECT_EQ(owner.requests[2].row.editedProperty, kLayerEditActive);
    EXPECT_EQ(owner.requests[2].row.chartIndex, 1);
    EXPECT_EQ(owner.requests[2].row.addressing, kLayerRowChart);
}

TEST_F(LayerManagerPaletteTest, DropsReorderRowsAndTheSelectionOutlivesTheViewersUpdate)
{
    ControlRef list = palette->GetList(1);
    struct Case {
        std::vector<DataBrowserItemID> dragged;
        DataBrowserItemID onto;
        EventModifiers modifiers;
        std::vector<long> order;                    // sent to the viewer; empty: nothing sent
        std::vector<DataBrowserItemID> selected;
    } cases[] = {
        {{2, 3}, 5, 0, {0, 3, 4, 1, 2}, {4, 5}},
        {{4}, 1, 0, {3, 0, 1, 2, 4}, {1}},
        {{2, 3}, 3, 0, {}, {2, 3}},         // onto a dragged row
        {{2}, 0, 0, {}, {2}},               // onto empty space
        {{2}, 4, cmdKey, {}, {2}},          // Command alone refuses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onto);
        owner.requests.clear();
        SetDataBrowserSelectedItems(list, c.dragged.size(), c.dragged.data(), kDataBrowserItemsAssign);
        PlatformDragDataBrowserSelectionOnto(list, c.onto, c.modifiers);
        palette->SendAPendingReorder();
        if (c.order.empty()) {
            for (const auto& r : owner.requests) EXPECT_NE(r.message, kLayerRebuildStacking);
        } else {
            ASSERT_EQ(owner.requests.size(), 1u);
            EXPECT_EQ(owner.requests[0].message, kLayerRebuildStacking);
            EXPECT_EQ(owner.requests[0].order, c.order);
        }
        // The viewer redraws and resets the palette: the order is the identity again and
        // the rows the drop selected stay selected.
        palette->ResetLayerManagerBrowsers();
        EXPECT_EQ(palette->GetOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(Selected(1), c.selected);
    }
    // A row drag of another list (the pop-ups' or a worksheet's flavour) is foreign here.
    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    DragItemRef item = 0;
    AddRowDragItem(drag, 2, &item, kRowDragMarkerFlavor);
    PlatformSetDragAttributesAndModifiers(drag, kDragInsideSenderApplication | kDragInsideSenderWindow, 0);
    EXPECT_FALSE(palette->AcceptDrag(drag, 4));
    DisposeDrag(drag);
    // Fewer rows after an update: selected rows that still exist stay selected.
    const DataBrowserItemID two[] = {2, 5};
    SetDataBrowserSelectedItems(list, 2, two, kDataBrowserItemsAssign);
    owner.objects.pop_back();
    palette->ResetLayerManagerBrowsers();
    EXPECT_EQ(Selected(1), (std::vector<DataBrowserItemID>{2}));
}

TEST_F(LayerManagerPaletteTest, TheMenuOffersWhatTheSelectionAllowsAndDeletesTheAnchoredChart)
{
    struct Case {
        int tab;
        std::vector<DataBrowserItemID> selected;
        int charts;
        int itemFour;
        const char* text;
    } cases[] = {
        {1, {}, 2, 0, "Delete Object"},
        {4, {}, 2, 0, "Delete Chart"},
        {1, {2}, 2, 1, "Delete Chart"},
        {1, {3}, 2, 0, "Delete Static Object"},
        {1, {2, 3}, 2, 0, "Delete Selection"},
        {4, {2}, 2, 1, "Delete Chart"},
        {1, {2}, 1, 0, "Delete Chart"},    // the last chart stays
        {4, {1}, 1, 0, "Delete Chart"},
    };
    const auto both = owner.charts;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + c.text);
        owner.charts.assign(both.begin(), both.begin() + c.charts);
        palette->ResetLayerManagerBrowsers();
        palette->SwitchToTab(c.tab);
        SetDataBrowserSelectedItems(palette->GetCurrentList(), c.selected.size(), c.selected.data(),
                                    kDataBrowserItemsAssign);
        const NewLayerManagerPallette::MenuState m = palette->PrepareTheMenu();
        EXPECT_EQ(m.itemStates[4], c.itemFour);
        EXPECT_EQ(m.itemFourText, c.text);
        EXPECT_EQ(m.itemStates[1], 1);
        EXPECT_EQ(m.itemStates[3], -1);
    }
    // Several charts selected in a chart tab: overlay unless one is in a group, then unjoin.
    owner.charts = both;
    palette->ResetLayerManagerBrowsers();
    palette->SwitchToTab(4);
    const DataBrowserItemID two[] = {1, 2};
    SetDataBrowserSelectedItems(palette->GetCurrentList(), 2, two, kDataBrowserItemsAssign);
    EXPECT_EQ(palette->PrepareTheMenu().itemStates[6], 1);
    owner.grouped = 1;
    const NewLayerManagerPallette::MenuState grouped = palette->PrepareTheMenu();
    EXPECT_EQ(grouped.itemStates[6], 0);
    EXPECT_EQ(grouped.itemStates[8], 1);
    owner.requests.clear();
    palette->MenuItemChosen(8);
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(owner.requests[0].message, kLayerUnjoin);
    EXPECT_EQ(owner.requests[0].selection, (std::vector<long>{0, 1}));

    // Deleting from the Sublayers tab: row 2 is chart 1's anchor, and chart 1 is deleted.
    palette->SwitchToTab(1);
    const DataBrowserItemID anchor = 2;
    SetDataBrowserSelectedItems(palette->GetCurrentList(), 1, &anchor, kDataBrowserItemsAssign);
    owner.requests.clear();
    palette->MenuItemChosen(4);
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(owner.requests[0].message, kLayerDeleteChart);
    EXPECT_EQ(owner.requests[0].row.chartIndex, 1);
    palette->MenuItemChosen(2);
    EXPECT_EQ(owner.requests.back().message, kLayerCreateChart);
    EXPECT_EQ(owner.requests.back().row.chartIndex, 2);
}

TEST_F(LayerManagerPaletteTest, APressOnTheMenuButtonOpensTheMenuAndTheChoiceMakesAChart)
{
    // The button sits at the strip's right end; a press there pops the menu up at once,
    // and its first item asks the viewer for a new chart over the same data.
    Rect strip = {0, 0, 0, 0};
    GetControlBounds(palette->GetTabStrip(), &strip);
    ASSERT_GT(strip.right, 20);
    Rect content = {0, 0, 0, 0};
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &content);
    EventRecord press = {};
    press.what = mouseDown;
    press.where = Point{static_cast<int16_t>(content.top + strip.bottom - 10),
                        static_cast<int16_t>(content.left + strip.right - 8)};
    ScriptPopUpMenu(811, 1);
    owner.requests.clear();
    palette->HandleClick(press);
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "the menu did not open";
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(owner.requests[0].message, kLayerCreateChart);
    EXPECT_EQ(owner.requests[0].row.chartIndex, 1);
    EXPECT_EQ(palette->GetCurrentTab(), 1) << "the tab stays";
}

TEST_F(LayerManagerPaletteTest, TheCloseBoxHidesAndTellsTheOwner)
{
    EXPECT_EQ(palette->OKToCloseTheWindow(), 0);
    EXPECT_FALSE(IsWindowVisible(palette->GetWindowPtr()));
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(owner.requests[0].message, kLayerSublayersPaletteClosed);
    EXPECT_EQ(palette->CanYouOnlyBeDeletedByYourParent(), 1);
    // Shrinking stops at 470 by 120.
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kEventWindowGetMinimumSize, 0, 0, &event), noErr);
    EXPECT_EQ(palette->GetMinimumWindowSize(event), noErr);
    Point minimum = {0, 0};
    GetEventParameter(event, kEventParamDimensions, typeQDPoint, nullptr, sizeof minimum, nullptr, &minimum);
    EXPECT_EQ(minimum.h, 470);
    EXPECT_EQ(minimum.v, 120);
    ReleaseEvent(event);
}

namespace {

class LayerManagerRealInputTest : public LayerManagerPaletteTest {
protected:
    void SetUp() override
    {
        LayerManagerPaletteTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
        UseRealClock();
    }
};

// The pointer's path after the press: one step per timer tick from the pressed row to the
// target row, then the release.
struct LayerRowDragPlan {
    int h = 0, fromV = 0, toV = 0, step = 0, steps = 8;
    bool released = false;
};

gboolean StepTheLayerRowDrag(gpointer data)
{
    auto* plan = static_cast<LayerRowDragPlan*>(data);
    if (++plan->step <= plan->steps) {
        xtestpointer::MoveTo(plan->h, plan->fromV + (plan->toV - plan->fromV) * plan->step / plan->steps);
        return G_SOURCE_CONTINUE;
    }
    xtestpointer::Button(1, false);
    plan->released = true;
    return G_SOURCE_REMOVE;
}

} // namespace

TEST_F(LayerManagerRealInputTest, ARealDragOfARowOntoTheFirstMovesItThere)
{
    MoveWindow(palette->GetWindowPtr(), 40, 60, true);
    SelectWindow(palette->GetWindowPtr());
    PumpFor(300);
    Rect content = {};
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &content);
    const Rect from = Cell(1, 4, NewLayerManagerPallette::kObjectNameColumn);
    const Rect to = Cell(1, 1, NewLayerManagerPallette::kObjectNameColumn);
    ASSERT_GT(from.bottom, from.top);
    LayerRowDragPlan plan;
    plan.h = content.left + Middle(from).h;
    plan.fromV = content.top + Middle(from).v;
    plan.toV = content.top + Middle(to).v;
    owner.requests.clear();
    xtestpointer::MoveTo(plan.h, plan.fromV);
    PumpFor(100);
    g_timeout_add(40, StepTheLayerRowDrag, &plan);
    xtestpointer::Button(1, true);
    for (int k = 0; k < 200 && !plan.released; ++k) PumpFor(20);
    PumpFor(200);
    ASSERT_TRUE(plan.released);
    // Row 4 (the group) dropped onto row 1: the stacking 3, 0, 1, 2, 4 goes to the viewer
    // as the drag ends, with no further click in the palette, and the moved row is the one
    // selected.
    std::vector<long> sent;
    for (const auto& r : owner.requests)
        if (r.message == kLayerRebuildStacking) sent = r.order;
    EXPECT_EQ(sent, (std::vector<long>{3, 0, 1, 2, 4}));
    EXPECT_EQ(Selected(1), (std::vector<DataBrowserItemID>{1}));
    SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, ReviewPicturePath("layer-manager-real-row-drag.png").c_str());
}
