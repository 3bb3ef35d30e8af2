// Which contextual menu a control-click opens under the marquee tool, and that its choice
// is carried out: the operate menu over selected points, the selection menu with nothing
// selected or a modifier held, the axis menu over an axis.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "dialogs/StubbedDialog.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <gtest/gtest.h>

namespace {

class ContextualMenusTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        SetChartTypeByID(viewer, 24);
        for (int i = 0; i < kViewerToolCount; ++i)
            if (viewer->controls.tools[i]) SetControl32BitValue(viewer->controls.tools[i], i == 0 ? 1 : 0);
        viewer->tracking.hoverRegion = 0;
    }
    bool LabelShown(long row)
    {
        return viewer->chart.dataView->GetObject(row)->flags & kObjectNameToBeDrawnBit;
    }
};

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
    auto* dialog = dynamic_cast<StubbedDialog*>(viewer->dialogSlots.histogramBins);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Set Histogram Bin Properties");
    ASSERT_GE(dialog->values.size(), 2u);
    EXPECT_DOUBLE_EQ(dialog->values[1], 0.5) << "10 / 20 bins";
}

} // namespace
