// The statistics palette holding the one-way and two-way ANOVAs' controls (their "Additional
// Output:" check boxes in three columns, or layout I's five, for which the palette opens wider),
// the contingency tables' controls and the N-way mixed general linear model's twelve rows of
// controls, drawn by the server with its widgets and kept as review pictures once the palette
// has painted them.
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "statistics/anova/glm/GlmMethods.h"
#include "statistics/anova/oneway/OneWayBetweenSubjects.h"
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
#include <vector>

namespace {

using PictureViewer = ChosenViewStatisticsViewer;

// SetUp builds a worksheet, a viewer and an empty palette. Each test then passes one new method to
// Show and reads the palette's control lists, which are filled once that method is installed. No
// test presses Compute, so what is checked is the layout and the starting values, never a result.
class AnalyserPalettePicturesTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it is tested again
        // here before a worksheet or window is built.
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
        // The palette was constructed with the view that came from the sheets, so it goes first.
        // After a skipped SetUp it is still null and the reset does nothing.
        palette.reset();
        sheets.reset();   // before the application object, with which they are registered
        DisplayApplicationTest::TearDown();
    }
    // The method goes into "All" (which owns it) and is installed as the drawer installs it.
    void Show(StatisticsBaseClass* method)
    {
        // The cast is unchecked: it relies on position 0 of the method lists being the "All" list.
        auto* all = static_cast<SearchableBxNamedObjectList*>(palette->GetMethodLists()->GetPointerToDataAbsolutePos(0));
        int ok = 0;
        all->Insert(method->GetPointerToYourMethodName(), method, &ok);
        ASSERT_EQ(ok, 1);
        // The method is found again by its pointer, so its position is right wherever Insert
        // placed it in the list. It stays -1 if the list does not hold the method.
        int position = -1;
        for (int32_t i = 0; i < all->Howmany(); ++i)
            if (all->GetPointerToDataAbsolutePos(i) == method) position = i;
        // The selection must be set first, because InsertTheDrawersMethod takes no argument and
        // works from what is selected.
        palette->SetTheDrawersSelection(1, position);
        ASSERT_EQ(palette->InsertTheDrawersMethod(), 1);
        // The opening animation is stepped by hand instead of waiting for its timer, so the bounds
        // the tests read afterwards are the final ones. The loop stops as soon as the palette is
        // at rest, and the limit of 1000 ticks keeps an animation that never ends from hanging the
        // test.
        for (int ticks = 0; palette->IsAnimating() && ticks < 1000; ++ticks) palette->RespondToAnimationTimer(1);
        ASSERT_EQ(palette->CurrentMethod(), method);
    }

    // Made with the fixture, so it already exists when SetUp adds the worksheet. The palette is
    // declared last and would also be destroyed first, the same order TearDown keeps.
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
    // A set keeps equal coordinates once, so its size is the number of distinct columns or rows.
    // Nine boxes with three left edges and three tops make a grid of three by three; a box out of
    // line by one pixel would add a fourth entry.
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

// Layout I's "Additional Output:" stands in five columns, the fifth (Tukey's HSD, Mean Table)
// past the opening width: the palette opens wide enough for every box.
TEST_F(AnalyserPalettePicturesTest, TheOneWayAnovasFiveColumnsLieWithinThePaletteAsItOpens)
{
    Show(new StatisticsOneWayAnovaDL2(palette.get(), 88));
    ASSERT_EQ(palette->checkBoxControls.size(), 10u);
    // Read after Show, since the palette takes its width from the method it opens with.
    const int width = palette->PortWidth();
    std::set<int> lefts;
    for (ControlRef box : palette->checkBoxControls) {
        Rect bounds = {};
        GetControlBounds(box, &bounds);
        lefts.insert(bounds.left);
        // Each box must end at least 8 pixels short of the palette's right edge: at a width of
        // 700, a right edge of 692 passes and 693 fails.
        EXPECT_LE(bounds.right, width - 8);
    }
    EXPECT_EQ(lefts.size(), 5u) << "five columns";
    // The set is ordered, so its last entry is the left edge of the rightmost column. It must be
    // greater than 522, which means that column could not have fitted at a width of 530.
    EXPECT_GT(*lefts.rbegin(), 530 - 8) << "the fifth column starts past the opening width";
    // The header must reach the new width too, not only the window around it.
    Rect header = {};
    GetControlBounds(palette->headerControl, &header);
    EXPECT_EQ(header.right, width);
    EXPECT_EQ(analyserpictures::SaveWindowsOnceDrawnToPNG(
                  {palette->GetWindowPtr()}, ReviewPicturePath("statistics_palette_one_way_anova_layout_i.png").c_str()),
              1);
}

TEST_F(AnalyserPalettePicturesTest, TheContingencyTablesControls)
{
    Show(new ContingencyTables_Summary_Tables(palette.get(), 21));
    // Guards against keeping a picture of a palette with no controls installed.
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
    // Only the columns are counted here; the tops of the boxes are not compared.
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

// The mixed design's palette shows every control of the three general-linear-model methods:
// response, between factors, within factors and subject; the four pop-ups; the nine boxes of
// "Additional Output:" in three columns; the comparisons' level and Compute.
TEST_F(AnalyserPalettePicturesTest, TheMixedGeneralLinearModelsTwelveControls)
{
    Show(new Statistics_GLM_MR_Mixed(palette.get(), -1));
    // Reads the title, or the control's text where the title is missing or empty. An edit field
    // therefore yields its content, which is how the level's "0.05" is compared below.
    auto title = [](ControlRef control) {
        std::string text;
        if (!GetControlTitleUTF8(control, &text) || text.empty()) GetControlTextUTF8(control, &text);
        return text;
    };
    auto titles = [&](const std::vector<ControlRef>& controls) {
        std::vector<std::string> out;
        for (ControlRef c : controls) out.push_back(title(c));
        return out;
    };
    EXPECT_EQ(palette->browserControls.size(), 4u);
    // Whole vectors are compared, so a missing, extra or reordered label fails as well as a
    // changed one.
    EXPECT_EQ(titles(palette->popUpLabelControls),
              (std::vector<std::string>{"Limit Interaction Terms To:", "Display Interaction Plots:",
                                        "Simple Multiple Comparisons:", "Harris W \xCE\xB1:"}));
    // Fatal, because the loop below indexes four pop-ups.
    ASSERT_EQ(palette->popUpControls.size(), 4u);
    // These are places in each menu counted from 1, not the values shown: the first pop-up stands
    // on its fourth item, which reads "5".
    const int chosen[4] = {4, 1, 1, 1};   // "5", "None", "1-Way", "0.25"
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(GetControl32BitValue(palette->popUpControls[i]), chosen[i]) << i;
    EXPECT_EQ(titles(palette->checkBoxControls),
              (std::vector<std::string>{"Fisher's LSD", "Newman-Keuls", "Scheff\xC3\xA9", "Tukey's HSD", "Tukey B",
                                        "Tukey-Kramer", "Bonferroni-Dunn", "Factor Code-Levels Summary",
                                        "Regression Summary"}));
    std::set<int> lefts;
    for (ControlRef box : palette->checkBoxControls) {
        // Every additional output starts unticked.
        EXPECT_EQ(GetControl32BitValue(box), 0);
        Rect bounds = {};
        GetControlBounds(box, &bounds);
        lefts.insert(bounds.left);
    }
    EXPECT_EQ(lefts.size(), 3u) << "the additional output in three columns";
    EXPECT_EQ(titles(palette->checkBoxGroupLabelControls), (std::vector<std::string>{"Additional Output:"}));
    EXPECT_EQ(titles(palette->editLabelControls), (std::vector<std::string>{"Multiple Comparisons \xCE\xB1:"}));
    EXPECT_EQ(titles(palette->editControls), (std::vector<std::string>{"0.05"}));
    // Buttons are kept in groups, one vector inside another. There must be exactly one group
    // before its first entry is read, and that group holds Compute alone.
    ASSERT_EQ(palette->buttonControls.size(), 1u);
    EXPECT_EQ(titles(palette->buttonControls[0]), (std::vector<std::string>{"Compute"}));
    // A failed EXPECT above does not end the test, so the picture is still saved when a label or
    // value differs.
    EXPECT_EQ(analyserpictures::SaveWindowsOnceDrawnToPNG({palette->GetWindowPtr()},
                                                          ReviewPicturePath("statistics_palette_glm_mixed.png").c_str()),
              1);
}

}  // namespace
