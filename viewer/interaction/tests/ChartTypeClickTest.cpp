// The first road from a worksheet to a chart: a press on the first category's menu picks
// the binary scatter, the palette shows its X and Y browsers, and the picks reach the chart.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/PaletteRecords.h"
#include "viewer/records/ChartTypeTable.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
class ChartTypeClickTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        squares = new HeadlessWorksheet("Squares", SquaresColumns());
        int status = 0;
        viewer = MakeHeadlessViewerLayers({squares}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        // The viewer in front without a chart type: the palette is made, with no browsers.
        EventRecord activate{};
        viewer->Activate(activate);
        ASSERT_NE(app->GetTheVariableSelPallette(), nullptr);
    }
    void TearDown() override
    {
        if (!IsSkipped() && viewer) {
            delete viewer;
            delete squares;
        }
        ViewerDisplayTest::TearDown();
    }
    // A press in the middle of a header control, as the window receives it.
    void Press(ControlRef control) { PressTheViewersControl(viewer, control); }
    HeadlessWorksheet* squares = nullptr;
    ViewerInteraction* viewer = nullptr;
};

TEST_F(ChartTypeClickTest, TheFirstMenuItemGivesTheBinaryScatterAndItsBrowsers)
{
    viewer->SetWindowHasUnsavedChanges(0);
    ScriptPopUpMenu(2901, 1);
    Press(viewer->controls.chartTypeMenuButtons[0]);
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(viewer->chart.browserCount, 2);
    EXPECT_EQ(viewer->chart.paletteLayout, 0);
    int item = -1;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), 0);
    EXPECT_EQ(GetControl32BitValue(viewer->controls.chartTypeButtons[0]), 1);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    EXPECT_NE(palette->GetBrowser(0), nullptr);
    EXPECT_NE(palette->GetBrowser(1), nullptr);
    EXPECT_EQ(palette->GetBrowser(2), nullptr);

    // The user's picks reach the loaded chart and the cell's memory.
    app->NewVariableSelectionOccurred(0, 1, -1, -1, 0);
    EXPECT_EQ(viewer->chart.picks[0], 0);
    EXPECT_EQ(viewer->chart.picks[1], 1);
    long x = -1, y = -1, z, z2;
    viewer->chart.paletteMemory[0]->GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);

    DrawControls(viewer->GetWindowPtr());
    EXPECT_EQ(SaveWindowsAsSeenToPNG({viewer->GetWindowPtr(), palette->GetWindowPtr()},
                                     Png("viewer-binary-scatter-palette.png").c_str()),
              1);

    // Another viewer in front and this one back: the palette shows the same picks.
    EventRecord event{};
    viewer->Deactivate(event);
    app->AViewerHasComeToFront(nullptr, viewer->chart.dataView, 0, 0, kChartTypeNone, nullptr, -1, -1, -1, -1, -1,
                               nullptr, nullptr, nullptr);
    viewer->Activate(event);
    EXPECT_EQ(viewer->chart.picks[0], 0);
    EXPECT_EQ(viewer->chart.picks[1], 1);
    EXPECT_NE(app->GetTheVariableSelPallette()->GetBrowser(1), nullptr);

    // The same press again changes nothing: the document stays unchanged.
    viewer->SetWindowHasUnsavedChanges(0);
    ScriptPopUpMenu(2901, 1);
    Press(viewer->controls.chartTypeMenuButtons[0]);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
}

TEST_F(ChartTypeClickTest, ThePushButtonOfAnotherCategoryChoosesItsRememberedItem)
{
    Press(viewer->controls.chartTypeButtons[8]);
    EXPECT_EQ(viewer->chart.chartType, bxBubbleMatrixID);
    EXPECT_EQ(viewer->GetSelectedPushButton(nullptr), 8);
    unsigned long flags = 0;
    viewer->ProvideTheDataBrowserSelectionFlag(0, &flags);
    EXPECT_EQ(flags, 9u);   // several variables in the one browser
}
TEST_F(ChartTypeClickTest, ArrowKeysMoveBetweenTheOpenMenusAndEscapeKeepsTheChartType)
{
    // ← in the first category's menu opens the last category's, where item 1 is chosen.
    ScriptPopUpMenuKey(2901, kVK_LeftArrow);
    ScriptPopUpMenu(2909, 1);
    Press(viewer->controls.chartTypeMenuButtons[0]);
    EXPECT_EQ(viewer->chart.chartType, bxBubbleMatrixID);
    EXPECT_EQ(viewer->GetSelectedPushButton(nullptr), 8);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);

    // → in the last category's menu wraps round to the first's.
    ScriptPopUpMenuKey(2909, kVK_RightArrow);
    ScriptPopUpMenu(2901, 1);
    Press(viewer->controls.chartTypeMenuButtons[8]);
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);

    // Escape closes the menu with no choice: the chart type stays, the document unchanged.
    viewer->SetWindowHasUnsavedChanges(0);
    ScriptPopUpMenuKey(2903, kVK_Escape, 2);
    Press(viewer->controls.chartTypeMenuButtons[2]);
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
    EXPECT_EQ(viewer->requests.menuTracking, 0);
}

// A gallery choice of a chart type the header does not offer (the wind rose) switches the
// chart beside the button that is on: the palette shows the wind rose's three browsers with
// their roles and the entry's preset, the picks of all three reach the chart, the button's
// own chart keeps its options, and choosing the button's item again brings its chart back.
TEST_F(ChartTypeClickTest, AGalleryChartWithoutACellShowsItsOwnBrowsersAndTheMenuTakesTheHeaderBack)
{
    ScriptPopUpMenu(2901, 1);
    Press(viewer->controls.chartTypeMenuButtons[0]);
    ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    DiagramSlidersEtc scatter = *viewer->chart.paletteMemory[0]->GetPointerToDiagramSlidersEtc();

    char text[] = "0 0 bxWindRoseFrequencyDiagram 0 0 0 0 0 1 -1 -1 -1 -1 -1 -1 -1 -1 -1";
    viewer->ExecuteChartGalleryCommand(1, text);
    EXPECT_EQ(viewer->chart.chartType, bxWindRoseFrequencyDiagram);
    EXPECT_EQ(viewer->chart.browserCount, 3);
    EXPECT_EQ(viewer->chart.paletteLayout, 53);
    EXPECT_EQ(viewer->GetSelectedPushButton(nullptr), 0) << "the header keeps the button that was on";
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->HowManyListBoxes(), 3);
    EXPECT_NE(palette->GetBrowser(2), nullptr);
    EXPECT_STREQ(app->GetPointerToVariableBoxName(0), "Speed, Required 1 Numeric");
    EXPECT_STREQ(app->GetPointerToVariableBoxName(2), "Frequency, Optional 1 Numeric");
    ASSERT_NE(palette->GetCheckBox(0), nullptr);
    EXPECT_EQ(palette->GetCheckBoxValue(0), 1) << "the entry's preset";
    EXPECT_EQ(viewer->chart.paletteCheckBoxes[0], 1);
    EXPECT_EQ(viewer->chart.paletteCheckBoxes[2], 1) << "an option the entry leaves unset takes its default";

    app->NewVariableSelectionOccurred(0, 1, 2, -1, 0);
    EXPECT_EQ(viewer->chart.picks[0], 0);
    EXPECT_EQ(viewer->chart.picks[2], 2) << "the third browser is the chart's own";
    EXPECT_EQ(std::memcmp(viewer->chart.paletteMemory[0]->GetPointerToDiagramSlidersEtc(), &scatter, sizeof scatter), 0)
        << "the scatter's remembered options are not the wind rose's";

    ScriptPopUpMenu(2901, 1);
    Press(viewer->controls.chartTypeMenuButtons[0]);
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(palette->HowManyListBoxes(), 2);
}

// A gallery chart without a cell stands beside the lit button; pressing that button gives
// the chart the button's own type again, and the palette follows it rather than keeping
// the gallery chart's browsers.
TEST_F(ChartTypeClickTest, PressingTheLitButtonAfterAGalleryChartBringsBackTheButtonsChart)
{
    for (const int gallery : {bxROCChart, bxQCChartFamilyChartID, bxFullKaplanMeyer}) {
        SCOPED_TRACE(gallery);
        ScriptPopUpMenu(2901, 1);
        Press(viewer->controls.chartTypeMenuButtons[0]);
        ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
        viewer->SetViewerToTheUniquePlotIDFromScript(gallery);
        ASSERT_EQ(viewer->chart.chartType, gallery);
        ASSERT_EQ(viewer->GetSelectedPushButton(nullptr), 0);
        NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
        ASSERT_NE(palette, nullptr);
        ASSERT_EQ(palette->HowManyListBoxes(), viewer->chart.browserCount);

        viewer->SetWindowHasUnsavedChanges(0);
        Press(viewer->controls.chartTypeButtons[0]);
        EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID);
        EXPECT_EQ(viewer->chart.browserCount, 2);
        palette = app->GetTheVariableSelPallette();
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->HowManyListBoxes(), 2) << "the palette shows the scatter's browsers";
        EXPECT_STREQ(app->GetPointerToVariableBoxName(0), "X, Required Numeric");
        EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
    }
}

// Each switch of the chart type, from the gallery (a type without a cell) or to a grid
// cell's type, lays the palette out for the type it now serves: its first browser takes
// that type's selection mode, so a command-click adds a second variable where the type
// reads several and replaces the pick where it reads one.
TEST_F(ChartTypeClickTest, TheFirstBrowserTakesTheSelectionModeOfEachChartTypeSwitchedTo)
{
    struct Switch {
        int from, to;
        bool several;   // the first browser of `to` takes several variables
    };
    const Switch kSwitches[] = {
        {bxTheBlandAltmanScatterID, bxMultiLineMultiVarDiagram, true},   // gallery to gallery, one to several
        {bxMultiLineMultiVarDiagram, bxTheBlandAltmanScatterID, false},  // and back
        {bxBinaryScatterID, bxMultiLineMultiVarDiagram, true},           // grid cell to gallery
        {bxMultiLineMultiVarDiagram, bxBinaryScatterID, false},          // gallery to grid cell
        {bxBinaryScatterID, 111, true},                                  // grid cell to grid cell
        {111, bxTheBlandAltmanScatterID, false},
    };
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(std::to_string(s.from) + " to " + std::to_string(s.to));
        viewer->SetViewerToTheUniquePlotIDFromScript(s.from);
        ASSERT_EQ(viewer->chart.chartType, s.from);
        viewer->SetViewerToTheUniquePlotIDFromScript(s.to);
        ASSERT_EQ(viewer->chart.chartType, s.to);
        ControlRef first = palette->GetBrowser(0);
        ASSERT_NE(first, nullptr);
        DataBrowserSelectionFlags flags = 0;
        ASSERT_EQ(GetDataBrowserSelectionFlags(first, &flags), noErr);
        EXPECT_EQ(flags, ViewerInteraction::DataBrowserSelectionFlagFor(s.to, 0));
        EXPECT_EQ((flags & kDataBrowserSelectOnlyOne) == 0, s.several);

        // A first pick, then a command-click on a second variable.
        const DataBrowserItemID one = 1, two = 2;
        ASSERT_EQ(SetDataBrowserSelectedItems(first, 1, &one, kDataBrowserItemsAssign), noErr);
        ASSERT_EQ(SetDataBrowserSelectedItems(first, 1, &two, kDataBrowserItemsToggle), noErr);
        long count = 0;
        delete[] palette->GetSelectionList(0, &count);
        EXPECT_EQ(count, s.several ? 2 : 1);
        EXPECT_EQ(IsDataBrowserItemSelected(first, two), true);
    }
}
} // namespace
