// Which contextual menu a control-click opens under the marquee tool, and that its choice
// is carried out: the operate menu over selected points, the selection menu with nothing
// selected or a modifier held, the axis menu over an axis.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/axes/The2DChartScaleDialog.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/interaction/ChartTypeTests.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
using VI = ViewerInteraction;

class ContextualMenusTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetSelectedTool(viewer, 0);
        viewer->tracking.hoverRegion = 0;
    }
    bool LabelShown(long row)
    {
        return HasObjectBits(viewer->chart.dataView->GetObject(row), kObjectNameToBeDrawnBit);
    }
    // What each pop-up and its submenus showed: per menu id, the enabled and checked state
    // and whether an icon is set, by item.
    struct ItemState {
        bool enabled = false, checked = false, icon = false;
    };
    struct Seen {
        std::vector<int> opened;
        std::map<int, std::vector<ItemState>> items;
    };
    static void Record(OpaqueMenuRef* menu, void* data)
    {
        auto* seen = static_cast<Seen*>(data);
        seen->opened.push_back(GetMenuID(menu));
        auto read = [&](MenuRef m) {
            if (!m) return;
            std::vector<ItemState> items(CountMenuItems(m) + 1);
            for (MenuItemIndex i = 1; i <= CountMenuItems(m); ++i) {
                CharParameter mark = 0;
                GetItemMark(m, int16_t(i), &mark);
                uint8_t type = 0;
                Handle icon = nullptr;
                GetMenuItemIconHandle(m, i, &type, &icon);
                items[i] = {IsMenuItemEnabled(m, i) != 0, mark != 0, icon != nullptr};
            }
            seen->items[GetMenuID(m)] = items;
        };
        read(menu);
        for (MenuID sub : {160, 161, 170}) read(GetMenuHandle(sub));
    }
    // The menu shown for a control-click with a script answering choice in it.
    Seen Open(short menu, short item, int shift = 0, int option = 0)
    {
        Seen seen;
        ObserveScriptedPopUpMenus(Record, &seen);
        ScriptPopUpMenu(menu, item);
        viewer->HandleContextualMenus(Point{100, 100}, shift, option);
        ObserveScriptedPopUpMenus(nullptr, nullptr);
        return seen;
    }
    The2DChartScaleDialog* PlotScale()
    {
        return dynamic_cast<The2DChartScaleDialog*>(viewer->dialogSlots.plotScale);
    }
    void ClosePlotScale()
    {
        delete viewer->dialogSlots.plotScale;
        viewer->dialogSlots.plotScale = nullptr;
    }
};

// The first case that fits picks the menu: the axis area of a chart without axis regions,
// a matrix-scatter cell's axes, an axis, a thematic map's variables, the selection menu
// with nothing selected or a modifier, else the operate menu; without a data view none.
TEST_F(ContextualMenusTest, WhatLiesUnderThePointerPicksTheMenu)
{
    struct Case {
        const char* what;
        int chartType, region, tool;
        std::vector<long> selected;
        int shift, option;
        int menu;   // 0: none opens
    } cases[] = {
        {"axis area of a chart without regions", bxBinaryScatterID, 7, 0, {1}, 0, 0, 3067},
        {"matrix-scatter cell axis", bxTheMatrixScatterID, 6, 1, {1}, 0, 0, 3196},
        {"cell axis off the matrix scatter", bxBinaryScatterID, 6, 0, {1}, 0, 0, 3074},
        {"upper X axis", bxBinaryScatterID, 2, 0, {1}, 0, 0, 3067},
        {"thematic map", bxThematicPolygonChart, 0, 0, {1}, 0, 0, 7005},
        {"thematic map with the lasso", bxThematicPolygonChart, 0, 1, {}, 0, 0, 7005},
        {"nothing selected", bxBinaryScatterID, 0, 0, {}, 0, 0, 3070},
        {"option with points selected", bxBinaryScatterID, 0, 0, {1}, 0, 1, 3070},
        {"points selected", bxBinaryScatterID, 0, 1, {0, 2}, 0, 0, 3074},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->chart.chartType = c.chartType;
        viewer->tracking.hoverRegion = c.region;
        viewer->UnselectAllActionSelButtonsExcept(c.tool);
        viewer->chart.dataView->UnselectAllObjects();
        if (!c.selected.empty()) SetSelectedRows(viewer, c.selected);
        const Seen seen = Open(short(c.menu), 0, c.shift, c.option);
        EXPECT_EQ(seen.opened, std::vector<int>{c.menu});
    }
    // Nothing lies under the pointer without a data view.
    viewer->chart.chartType = bxBinaryScatterID;
    viewer->tracking.hoverRegion = 0;
    BXVirtualDataBase* view = viewer->chart.dataView;
    viewer->chart.dataView = nullptr;
    Seen seen;
    ObserveScriptedPopUpMenus(Record, &seen);
    EXPECT_EQ(viewer->HandleContextualMenus(Point{100, 100}, 0, 0), 0);
    ObserveScriptedPopUpMenus(nullptr, nullptr);
    viewer->chart.dataView = view;
    EXPECT_TRUE(seen.opened.empty());
}

// The plot scale item of the axis menu: the scale code of the axis, stored negative while
// the dialog is open, the chart's two values handed over; one dialog at a time, none for a
// locked chart or a chart without a fixed scale.
TEST_F(ContextualMenusTest, ThePlotScaleItemOpensOneDialogWithTheAxisScaleCode)
{
    viewer->window.scale2D[0] = 2.0;
    viewer->window.scale2D[1] = 5.0;
    struct Case {
        int region, code;
    } cases[] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}};
    for (const Case& c : cases) {
        viewer->tracking.hoverRegion = c.region;
        viewer->window.scale2DChoice = 1;
        const Seen seen = Open(3067, 6);
        ASSERT_TRUE(seen.items.count(3067));
        EXPECT_TRUE(seen.items.at(3067)[6].enabled);
        ASSERT_NE(PlotScale(), nullptr) << c.region;
        EXPECT_EQ(WindowTitleText(PlotScale()->GetWindowPtr()), "Plot Scale");
        double shown[2] = {};
        int kind = 0;
        EXPECT_EQ(PlotScale()->GetData(&shown[0], &shown[1], &kind), 1);
        EXPECT_EQ(std::vector<double>({shown[0], shown[1], double(kind)}),
                  (std::vector<double>{2.0, 5.0, double(c.code)})) << c.region;
        EXPECT_TRUE(IsWindowVisible(PlotScale()->GetWindowPtr()));
        EXPECT_EQ(viewer->window.scale2DChoice, -c.code) << c.region;
        // While it is open the item opens nothing and leaves the code alone.
        BaseDialog* open = viewer->dialogSlots.plotScale;
        viewer->tracking.hoverRegion = c.region == 1 ? 2 : 1;
        Open(3067, 6);
        EXPECT_EQ(viewer->dialogSlots.plotScale, open);
        EXPECT_EQ(viewer->window.scale2DChoice, -c.code);
        ClosePlotScale();
    }
    // A locked chart offers the item disabled, and so does a chart with axis regions but
    // without a fixed scale.
    int unscaled = -1;
    for (int t : {115, 2, 3, 4, 8, 9, 11, 12, 17, 19, 20})
        if (IsChartTypeWithBinaryAxisClicks(t) && unscaled < 0) unscaled = t;
    ASSERT_GE(unscaled, 0);
    for (int locked : {1, 0}) {
        viewer->chart.frameLocked = locked;
        viewer->chart.chartType = locked ? bxBinaryScatterID : unscaled;
        viewer->tracking.hoverRegion = 1;
        viewer->window.scale2DChoice = 1;
        const Seen seen = Open(3067, 6);
        if (seen.items.count(3067)) EXPECT_FALSE(seen.items.at(3067)[6].enabled);
        EXPECT_EQ(viewer->dialogSlots.plotScale, nullptr);
        EXPECT_EQ(viewer->window.scale2DChoice, 1);
    }
    viewer->chart.frameLocked = 0;
}

// The axis dialog of the axis menu is the one of the band under the pointer when the menu
// opened, wherever the menu's click was: its triggering rectangle is that band.
TEST_F(ContextualMenusTest, TheAxisDialogItemOpensTheAxisOfTheRegion)
{
    viewer->chart.axisHotRect = Rect{100, 100, 300, 400};
    const Rect bands[4] = {Rect{95, 95, 305, 105}, Rect{95, 395, 305, 405}, Rect{95, 95, 105, 405},
                           Rect{295, 95, 305, 405}};
    for (int k = 0; k < 4; ++k) viewer->window.axisHotRects[k] = bands[k];
    struct Case {
        int region, band;
    } cases[] = {{1, VI::kLowerAxisBand}, {2, VI::kUpperAxisBand}, {3, VI::kLeftAxisBand}, {4, VI::kRightAxisBand}};
    for (const Case& c : cases) {
        viewer->tracking.hoverRegion = c.region;
        viewer->window.axisDialogRect = Rect{0, 0, 1, 1};
        Open(3067, 1);
        ASSERT_NE(viewer->dialogSlots.axes2D, nullptr) << c.region;
        const Rect& r = viewer->window.axisDialogRect;
        const Rect& want = bands[c.band];
        EXPECT_TRUE(r.top == want.top && r.left == want.left && r.bottom == want.bottom && r.right == want.right)
            << c.region;
        delete viewer->dialogSlots.axes2D;
        viewer->dialogSlots.axes2D = nullptr;
    }
}

// The charts without axis regions whose single axis keeps user marks offer to clear them;
// the three-dimensional ones offer to restore their range.
TEST_F(ContextualMenusTest, TheAxisAreaMenuClearsTheUserMarksOfItsChart)
{
    viewer->tracking.hoverRegion = 7;
    struct Case {
        int chartType, title, range;
        bool item2, item3;
    } cases[] = {
        {bxPolarDiagram, 1, 0, true, false},
        {bxWindRoseFrequencyDiagram, 0, 1, false, true},
        {bxPolarScatterSeriesDiagram, 1, 1, true, true},
        {bxPolarStackedAreaDiagram, 0, 0, false, false},
        {bxContour3DID, 1, 1, false, true},
        {bxBinaryScatterID, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartType);
        viewer->chart.chartType = c.chartType;
        viewer->chart.polarExtras.titleSetByUser = uint8_t(c.title);
        viewer->chart.polarExtras.rangeSetByUser = uint8_t(c.range);
        const Seen seen = Open(3067, 0);
        ASSERT_TRUE(seen.items.count(3067));
        const std::vector<ItemState>& items = seen.items.at(3067);
        EXPECT_EQ(items[2].enabled, c.item2);
        EXPECT_EQ(items[3].enabled, c.item3);
        EXPECT_TRUE(items[1].enabled);
        EXPECT_FALSE(items[4].enabled);
        EXPECT_FALSE(items[6].enabled);
    }
    viewer->chart.chartType = bxWindRoseFrequencyDiagram;
    viewer->chart.polarExtras.titleSetByUser = 1;
    viewer->chart.polarExtras.rangeSetByUser = 1;
    Open(3067, 2);
    EXPECT_EQ(viewer->IsTitleSetByUserOfNonBinary(), 0);
    EXPECT_EQ(viewer->IsMinMaxStepSetByUserOfNonBinary(), 1);
    Open(3067, 3);
    EXPECT_EQ(viewer->IsMinMaxStepSetByUserOfNonBinary(), 0);
}

// The line submenus check the chart's line; the pen and line-type icons come from the
// application's start-up, which this fixture skips, so each missing icon is logged.
TEST_F(ContextualMenusTest, TheLineSubmenusCheckTheCurrentLineAndLogMissingIcons)
{
    viewer->chart.dataView->UnselectAllObjects();
    viewer->chart.frameLineThickness = 2;
    viewer->chart.frameLineType = 7;
    const Seen seen = Open(3070, 0);
    ASSERT_TRUE(seen.items.count(161));
    ASSERT_TRUE(seen.items.count(170));
    const std::vector<ItemState>& thickness = seen.items.at(161);
    for (int item = 1; item <= 8; ++item) EXPECT_EQ(thickness[item].checked, item == 4) << item;
    const std::vector<ItemState>& type = seen.items.at(170);
    for (int item = 1; item <= 24; ++item) EXPECT_EQ(type[item].checked, item == 7) << item;
    const std::string log = ReadLog();
    for (const char* code : {"BS227", "BS230", "BS233", "BS234"}) EXPECT_NE(log.find(code), std::string::npos) << code;

    // A menu of the same id that another owner keeps in the menu list stays there.
    MenuRef kept = GetMenu(170);
    ASSERT_NE(kept, nullptr);
    InsertMenu(kept, hierMenu);
    Open(3070, 0);
    EXPECT_EQ(GetMenuHandle(170), kept);
    DeleteMenu(170);
    DisposeMenu(kept);
}

// Connector types 0 to 18 sit on the label menu's items around its separators; a type
// past them on the item after it.
TEST(LabelConnectorItemTest, TypesMapAroundTheSeparators)
{
    struct Case {
        int type, item;
    } cases[] = {{-1, 0}, {0, 1}, {4, 5}, {5, 7}, {12, 14}, {13, 16}, {14, 17}, {15, 19}, {18, 22}, {19, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(ViewerInteraction::ItemOfConnectorTypeInLabelMenu(c.type), c.item) << c.type;
}

TEST_F(ContextualMenusTest, WithLabelsShownTheOperateSubmenusShowTheSelectionsConnector)
{
    LoadTheViewersIcons();
    SetSelectedRows(viewer, {1});
    ScriptPopUpMenu(3074, 1);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    ASSERT_TRUE(LabelShown(1));
    const Seen seen = Open(3074, 0);
    ASSERT_TRUE(seen.items.count(160));
    ASSERT_TRUE(seen.items.count(161));
    EXPECT_TRUE(seen.items.at(3074)[6].enabled) << "the connector item needs shown labels";
    const std::vector<ItemState>& connector = seen.items.at(160);
    for (int item : {1, 5, 7, 14, 16, 17, 19, 22}) EXPECT_TRUE(connector[item].icon) << item;
    int thickness = -1, type = -1;
    viewer->GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(&thickness, &type);
    const int checked = ViewerInteraction::ItemOfConnectorTypeInLabelMenu(type);
    for (size_t item = 1; item < connector.size(); ++item)
        EXPECT_EQ(connector[item].checked, int(item) == checked) << item;
}

TEST_F(ContextualMenusTest, SelectedPointsOpenTheOperateMenuAndAModifierTheSelectionMenu)
{
    SetSelectedRows(viewer, {1});
    ScriptPopUpMenu(3074, 1);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    EXPECT_TRUE(LabelShown(1)) << "item 1 turns the selected labels on";
    EXPECT_EQ(viewer->dataObjectMenuChoice[0], 3074);
    EXPECT_EQ(viewer->dataObjectMenuChoice[1], 1) << "the choice is remembered";

    // With shift the selection menu opens even though points are selected.
    ScriptPopUpMenu(3070, 11);
    viewer->xZoomStateRestored = 0;
    viewer->HandleContextualMenus(Point{100, 100}, 1, 0);
    EXPECT_EQ(viewer->selectionMenuChoice[1], 11);
    EXPECT_EQ(viewer->xZoomStateRestored, 1);

    // Item 9 needs shown labels of the selection; disabled, it is no choice.
    SetSelectedRows(viewer, {0});
    ScriptPopUpMenu(3074, 9);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    EXPECT_EQ(viewer->dataObjectMenuChoice[1], 0);
}

TEST_F(ContextualMenusTest, WithNothingSelectedTheSelectionMenuSetsTheLine)
{
    viewer->chart.dataView->UnselectAllObjects();
    viewer->chart.frameLineThickness = 255;
    ScriptPopUpMenu(161, 5);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    EXPECT_EQ(viewer->selectionMenuChoice[0], 161);
    EXPECT_EQ(viewer->chart.frameLineThickness, 3);
}

TEST_F(ContextualMenusTest, OverAnAxisTheAxisMenuOpensItsEnabledItemsOnly)
{
    SetSelectedRows(viewer, {1});
    viewer->tracking.hoverRegion = 2;
    // Without a plot template item 4 is disabled: the choice does nothing, and the axis
    // menu, not the operate menu, took the click.
    ScriptPopUpMenu(3067, 4);
    EXPECT_EQ(viewer->HandleContextualMenus(Point{100, 100}, 0, 0), 1);
    EXPECT_EQ(viewer->dataObjectMenuChoice[0], 0);
    EXPECT_FALSE(LabelShown(1));
}

TEST_F(ContextualMenusTest, ClearingTheUpperXAxisTitleMarkClearsItsSynchronisedPartnerToo)
{
    SetVariablePicks(viewer, 0, 1);
    SetChangedFlags(viewer, {}, {});
    int ok = 0;
    auto* t = new PlotTemplateRecord("Height", "Weight", nullptr, nullptr, 24, &ok);
    ASSERT_EQ(ok, 1);
    auto* axes = new AxisProperty;
    ASSERT_EQ(axes->CloneFromThis(viewer->factory.binary), 1);
    t->InstallAxisProperty(axes);
    ASSERT_EQ(viewer->InstallNewPlotTemplateRecord(t), 1);
    ASSERT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), t);
    ASSERT_EQ(viewer->UsesBinaryAxisClicks(), 1);
    AxisPropertyItem* upper = axes->GetUpperXAxis();
    AxisPropertyItem* lower = axes->GetLowerXAxis();
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    struct Case {
        int synchronised;
        int lowerAfter;
    } cases[] = {{1, 0}, {0, 1}};
    for (const Case& c : cases) {
        upper->SetTitleDefinedByUser(1);
        lower->SetTitleDefinedByUser(1);
        upper->IsSynchronized(char(c.synchronised));
        viewer->tracking.hoverRegion = 2;
        ScriptPopUpMenu(3067, 2);
        viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
        EXPECT_EQ(upper->IsTitleDefinedByUser(), 0) << "synchronised " << c.synchronised;
        EXPECT_EQ(lower->IsTitleDefinedByUser(), c.lowerAfter) << "synchronised " << c.synchronised;
    }
    // With the range not set by the user item 3 is disabled and changes nothing.
    upper->SetMinMaxStepDefinedByUser(0);
    lower->SetMinMaxStepDefinedByUser(1);
    ScriptPopUpMenu(3067, 3);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    EXPECT_EQ(lower->IsMinMaxStepDefinedByUser(), 1);
}

TEST_F(ContextualMenusTest, TheAxisAreaOfAChartWithoutAxisRegionsOffersItsAxisDialog)
{
    SetSelectedRows(viewer, {1});
    viewer->tracking.hoverRegion = 7;
    ScriptPopUpMenu(3067, 1);
    EXPECT_EQ(viewer->HandleContextualMenus(Point{100, 100}, 0, 0), 1);
    EXPECT_EQ(viewer->dataObjectMenuChoice[0], 0) << "the operate menu did not open";
}

TEST_F(ContextualMenusTest, HistogramBinsFromTheAxisMenuStartWithTwentyBinsWhileTheSliderIsUnset)
{
    SetVariablePicks(viewer, 0, 1);
    SetPaletteValues(viewer, {-1.0}, {}, {});
    viewer->chart.histogramBin[0] = 0.0;
    viewer->chart.histogramBin[1] = 10.0;
    viewer->tracking.hoverRegion = 1;
    ScriptPopUpMenu(3067, 8);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    auto* dialog = dynamic_cast<HistogramBinPropertiesDialog*>(viewer->dialogSlots.histogramBins);
    ASSERT_NE(dialog, nullptr);
    double start = -1, width = -1;
    int useBins = -1;
    dialog->GetValues(&start, &width, &useBins);
    EXPECT_DOUBLE_EQ(width, 0.5) << "10 / 20 bins";
}

} // namespace
