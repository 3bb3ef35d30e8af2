// The statistics palette holding the one-way and two-way ANOVAs' controls (their "Additional Output:"
// check boxes in three columns) and the contingency tables' controls, drawn by the server
// with its widgets and kept as review pictures once the palette has painted them.
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/palette/StatisticsPaletteWindow.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "statistics/methods/anova/OneWayAnovaMethod.h"
#include "statistics/methods/anova/TwoWayAnova.h"
#include "statistics/methods/common/tests/WindowsOnceDrawn.h"
#include "statistics/methods/contingency/ContingencyTables.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

class PictureViewer : public RecordingStatisticsViewer {
public:
    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    BXVirtualDataBase* view = nullptr;
};

class AnalyserPalettePicturesTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        view = sheets->AddWorksheet("Data", {{"Yield", kBXSubNumbers, {"4.1", "5.2", "3.9", "6.0"}},
                                             {"Dose", kBXSubNumbers, {"1", "2", "3", "4"}},
                                             {"Plot", kBXSubText, {"north", "south", "north", "east"}},
                                             {"Crop", kBXSubText, {"wheat", "oats", "oats", "wheat"}}});
        ASSERT_NE(view, nullptr);
        viewer.view = view;
        int ok = 0;
        char name[] = "Statistics of Data";
        palette = std::make_unique<NewStatisticsPaletteWindow>(name, &viewer, view, &ok);
        ASSERT_EQ(ok, 1);
        MoveWindow(palette->GetWindowPtr(), 0, 0, true);
    }
    void TearDown() override
    {
        palette.reset();
        sheets.reset();   // before the application object, with which they are registered
        DisplayApplicationTest::TearDown();
    }
    // The method goes into "All" (which owns it) and is installed as the drawer installs it.
    void Show(StatisticsBaseClass* method)
    {
        auto* all = static_cast<SearchableBxNamedObjectList*>(palette->GetMethodLists()->GetPointerToDataAbsolutePos(0));
        int ok = 0;
        all->Insert(method->GetPointerToYourMethodName(), method, &ok);
        ASSERT_EQ(ok, 1);
        int position = -1;
        for (int32_t i = 0; i < all->Howmany(); ++i)
            if (all->GetPointerToDataAbsolutePos(i) == method) position = i;
        palette->SetTheDrawersSelection(1, position);
        ASSERT_EQ(palette->InsertTheDrawersMethod(), 1);
        for (int ticks = 0; palette->IsAnimating() && ticks < 1000; ++ticks) palette->RespondToAnimationTimer(1);
        ASSERT_EQ(palette->CurrentMethod(), method);
    }

    std::unique_ptr<StatisticsTestViews> sheets = std::make_unique<StatisticsTestViews>();
    BXVirtualDataBase* view = nullptr;
    PictureViewer viewer;
    std::unique_ptr<NewStatisticsPaletteWindow> palette;
};

TEST_F(AnalyserPalettePicturesTest, TheOneWayAnovasAdditionalOutputStandsInThreeColumns)
{
    Show(new StatisticsOneWayAnova(palette.get(), 0));
    ASSERT_EQ(palette->browserControls.size(), 3u);
    ASSERT_EQ(palette->checkBoxControls.size(), 9u);
    std::set<int> lefts, tops;
    for (ControlRef box : palette->checkBoxControls) {
        Rect bounds = {};
        GetControlBounds(box, &bounds);
        lefts.insert(bounds.left);
        tops.insert(bounds.top);
    }
    EXPECT_EQ(lefts.size(), 3u) << "three columns";
    EXPECT_EQ(tops.size(), 3u) << "of three rows";
    EXPECT_EQ(analyserpictures::SaveWindowsOnceDrawnToPNG({palette->GetWindowPtr()},
                                                          ReviewPicturePath("statistics_palette_one_way_anova.png").c_str()),
              1);
}

TEST_F(AnalyserPalettePicturesTest, TheContingencyTablesControls)
{
    Show(new ContingencyTables_Summary_Tables(palette.get(), 21));
    EXPECT_FALSE(palette->browserControls.empty());
    EXPECT_EQ(analyserpictures::SaveWindowsOnceDrawnToPNG({palette->GetWindowPtr()},
                                                          ReviewPicturePath("statistics_palette_contingency.png").c_str()),
              1);
}

TEST_F(AnalyserPalettePicturesTest, TheTwoWayAnovasControls)
{
    Show(new StatisticsTwoWayAnova(palette.get(), 18));
    ASSERT_EQ(palette->browserControls.size(), 3u);
    ASSERT_EQ(palette->checkBoxControls.size(), 9u);
    std::set<int> lefts;
    for (ControlRef box : palette->checkBoxControls) {
        Rect bounds = {};
        GetControlBounds(box, &bounds);
        lefts.insert(bounds.left);
    }
    EXPECT_EQ(lefts.size(), 3u) << "the additional output in three columns";
    EXPECT_EQ(analyserpictures::SaveWindowsOnceDrawnToPNG({palette->GetWindowPtr()},
                                                          ReviewPicturePath("statistics_palette_two_way_anova.png").c_str()),
              1);
}

}  // namespace
