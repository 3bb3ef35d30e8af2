// A viewer on the display with a chart chosen by its id: it comes to the front with the
// palette beside it, its menus show the chart's commands, the data-point commands act on
// the drawn points, and both windows are kept as pictures for the developer to look at.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/commands/Commands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

namespace {
class ViewerMenusDisplayTest : public ViewerDisplayTest {};

int EnabledByCommand(uint32_t command)
{
    MenuRef menu = nullptr;
    MenuItemIndex item = 0;
    if (GetIndMenuItemWithCommandID(nullptr, command, 1, &menu, &item) != noErr || !menu) return -1;
    return IsMenuItemEnabled(menu, item) ? 1 : 0;
}

TEST_F(ViewerMenusDisplayTest, AChartChosenByIdShowsItsPaletteMenusAndSelection)
{
    ViewerInteraction* viewer = OpenANewPipeline();
    ASSERT_NE(viewer, nullptr);
    WindowRef w = viewer->GetWindowPtr();
    ASSERT_NE(w, nullptr);

    viewer->SetViewerToTheUniquePlotID(24);
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(viewer->activation.active, 1);
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    viewer->chart.picks[0] = 0;
    viewer->chart.picks[1] = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1) << ReadLog();

    // Everything selected by the chart tool: the data-point commands come on.
    SetSelectedTool(viewer, 0);
    viewer->chart.dataView->SelectAllObjects();
    viewer->AdjustTheViewersMainMenu();
    EXPECT_EQ(EnabledByCommand('SloN'), 1);
    EXPECT_EQ(EnabledByCommand('ThMc'), 0);
    EXPECT_EQ(EnabledByCommand('CWsD'), 1);
    EXPECT_EQ(viewer->HandleMenuSelection(-1, -1, 'SloN'), 1);
    EXPECT_TRUE(HasObjectBits(viewer->chart.dataView->GetObject(0), kObjectNameToBeDrawnBit));
    ASSERT_EQ(RunTheScreenPass(viewer), 1) << ReadLog();
    DrawControls(w);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({w}, Png("viewer-chosen-by-id.png").c_str()), 1);
    if (palette->GetWindowPtr())
        EXPECT_EQ(SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, Png("viewer-chosen-by-id-palette.png").c_str()), 1);

    // Going behind turns the viewer's menus off.
    EventRecord event{};
    viewer->Deactivate(event);
    EXPECT_EQ(EnabledByCommand('SloN'), 0);
    EXPECT_EQ(EnabledByCommand('VLEg'), 0);
}
TEST_F(ViewerMenusDisplayTest, AStatisticsRequestSetsThePaletteAndOnlyItsFiveSlotsOfEachKind)
{
    ViewerInteraction* viewer = OpenANewPipeline();
    ASSERT_NE(viewer, nullptr);
    viewer->SetViewerToTheUniquePlotID(24);
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    long x[] = {0}, y[] = {0};
    // Seven values of each kind: the five slots take the first five, nothing reaches past them.
    long checks[7] = {1, 0, 1, 0, 1, 1, 1}, pops[7] = {2, 1, 1, 1, 1, 9, 9};
    double sliders[7] = {3, 3, 3, 3, 3, 3, 3};
    EXPECT_EQ(viewer->SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
                  x, 1, y, 1, nullptr, 0, nullptr, 0, checks, 7, pops, 7, sliders, 7, 24, nullptr,
                  static_cast<TypeOfDataPointerFromStat>(0)),
              1);
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(palette->GetCheckBoxValue(0), 1);
    EXPECT_EQ(viewer->chart.picks[0], 0);
    EXPECT_EQ(viewer->chart.picks[1], 0);
    // Kind 2 on the survival chart only: the Kaplan-Meier destination stays elsewhere.
    int32_t destination = 2;
    viewer->SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
        x, 1, y, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, 24, &destination,
        static_cast<TypeOfDataPointerFromStat>(2));
    EXPECT_EQ(viewer->actionRequests.kaplanMeierDestination, 1);
    EXPECT_EQ(viewer->StackChartsPerRowForCurrentUptoATotalOf(3, 9), 1);
    EXPECT_EQ(viewer->chartStacking[0], 3);
}
} // namespace
