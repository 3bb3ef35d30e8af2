// Viewer > Statistics Palette: the viewer's Stats Analyzer, made at the first asking over the
// viewer's data view, shown and hidden by the command and by its close box, and going with
// the viewer when it leaves the front.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "platform/windows/Windows.h"
#include "statistics/framework/palette/StatisticsPaletteWindow.h"

#include <gtest/gtest.h>

namespace {

class StatisticsPaletteCommandTest : public SquaresScatterViewerTest {
protected:
    NewStatisticsPaletteWindow* Palette()
    {
        return static_cast<NewStatisticsPaletteWindow*>(viewer->window.statisticsPalette);
    }
    bool Shown() { return Palette() && IsWindowVisible(Palette()->GetWindowPtr()); }
};

TEST_F(StatisticsPaletteCommandTest, TheCommandShowsAndHidesOnePaletteOverTheViewersData)
{
    EXPECT_EQ(Palette(), nullptr) << "none until it is asked for";
    viewer->DoVieweToggleGStatisticsPalette(1);
    NewStatisticsPaletteWindow* palette = Palette();
    ASSERT_NE(palette, nullptr) << ReadLog();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(palette->GetVirtualDataBase(), viewer->chart.dataView);
    EXPECT_EQ(palette->GetPointerToBaseWindowsParent(), viewer);
    EXPECT_EQ(viewer->floatingPalettes.statisticsShown, 1);

    // Asked again while it shows, it goes; asked once more, the same palette comes back.
    viewer->DoVieweToggleGStatisticsPalette(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(viewer->floatingPalettes.statisticsShown, 0);
    viewer->DoVieweToggleGStatisticsPalette(1);
    EXPECT_EQ(Palette(), palette);
    EXPECT_TRUE(Shown());

    // Its close box only hides it, and the next asking shows it again.
    palette->OKToCloseTheWindow();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(viewer->floatingPalettes.statisticsShown, 0);
    viewer->DoVieweToggleGStatisticsPalette(1);
    EXPECT_TRUE(Shown());

    // It leaves with the viewer and comes back with it; the viewer deletes it (TearDown).
    EventRecord e{};
    viewer->Deactivate(e);
    EXPECT_FALSE(Shown());
    viewer->Activate(e);
    EXPECT_TRUE(Shown());
}

// The user-defined regression's Proceed opens the viewer's regression sheet over the
// palette's data and the two variables chosen; before, the palette kept the asking to itself
// and the button did nothing.
TEST_F(StatisticsPaletteCommandTest, AUserDefinedRegressionOpensTheViewersRegressionSheet)
{
    viewer->DoVieweToggleGStatisticsPalette(1);
    NewStatisticsPaletteWindow* palette = Palette();
    ASSERT_NE(palette, nullptr) << ReadLog();
    ASSERT_EQ(viewer->userRegressionDialog, nullptr);
    EXPECT_EQ(palette->StartUserDefSessionWithTheseVariables(0, 1), 1);
    EXPECT_NE(viewer->userRegressionDialog, nullptr);
    EXPECT_EQ(palette->StartUserDefSessionWithTheseVariables(0, 1), 0) << "one sheet at a time";
}

} // namespace
