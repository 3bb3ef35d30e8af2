// A user's wind roses, in this process through the program's whole start-up: a worksheet
// file opened with File > Open… and a new viewer over it; "Polar Stacked Area / Petals"
// (142) chosen from the seventh chart-type menu button and its class and direction
// variables picked in the palette; the frequency rose (122) and the stacked rose from
// frequencies (123, on the petals' reopened viewer), which no chart-type button offers, set
// on the viewer as a viewer file holds them. Each viewer is saved, closed and opened again with File > Open…: the chart
// type, picks and lists come back, survive a deactivate and activate, and draw the same
// hits; for 142 a click on a class edge selects its row in the chart and in the worksheet.
#include "charts/common/tests/ChartUserPathTest.h"

#include "charts/common/tests/UserPathSteps.h"
#include "charts/windrose/WindRoseData.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

class WindRoseUserPathTest : public ChartUserPathTest {};

// The legend's names of the viewer's active chart, as its last screen drawing left them.
std::vector<std::string> LegendNames(BXGraphicsViewerWindow* viewer)
{
    std::vector<std::string> names;
    SearchableBxNamedObjectList* list = viewer->window.legendNames[2];
    for (int32_t i = 0; list && i < list->Howmany(); ++i) {
        const char* name = list->GetPointerToTextAbsolutePos(i);
        names.push_back(name ? name : "");
    }
    return names;
}

TEST_F(WindRoseUserPathTest, WindRosesComeBackFromTheirViewerFilesAndTheStackedRoseSelectsItsRows)
{
    struct Case {
        int chart;
        const char* file;
        size_t hits;
    } cases[] = {{142, "Petals", 16}, {123, "Stacked", 16}, {122, "Frequency", 24}};  // 123 follows 142
    // Eight sectors from -90 in steps of 45 with two classes; 24 observations in 12 sectors
    // of 30, half of them calm.
    const std::vector<double> sectors{-90, -45, 0, 45, 90, 135, 180, 225};
    const std::vector<double> c1{1, 2, 3, 4, 5, 6, 7, 8}, c2(8, 2.0);
    std::vector<double> speed, direction;
    for (int j = 0; j < 12; ++j) {
        speed.push_back(2);
        speed.push_back(j % 2 == 0 ? 0.5 : 4);
        direction.push_back(j == 0 ? 355 : 30 * j);
        direction.push_back(j == 0 ? 370 : 30 * j);
    }
    // The stacked rose from frequencies starts from the petals' viewer as it came back from
    // its file (same worksheet, same picks), with its chart type set as a file holds it.
    BXGraphicsViewerWindow* petals = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        const bool observations = c.chart == 122;
        BXGraphicsViewerWindow* viewer =
            c.chart == 123 ? petals
                           : OpenAViewerOver(observations ? WriteWorksheet(c.file, {{"Speed", speed}, {"Direction", direction}})
                                                          : WriteWorksheet(c.file, {{"C1", c1}, {"C2", c2}, {"Direction", sectors}}));
        ASSERT_NE(viewer, nullptr);
        const int rows = observations ? 24 : 8;
        const std::vector<long> lists = observations ? std::vector<long>{} : std::vector<long>{0, 1};
        if (c.chart == 123) {
            SetChartTypeByID(viewer, bxWindRoseStackedDiagram);
        } else if (observations) {
            SetChartTypeByID(viewer, bxWindRoseFrequencyDiagram);
            SetPaletteValues(viewer, {11.25, 30, 0.2}, {0, 0, 1, 1}, {1, 1});
            SetVariablePicks(viewer, 0, 1);
            WindSpeedBins b{};
            WindCalmBound(b) = 1;
            for (int g = 0; g < kWindSpeedGroups; ++g) WindGroupWidth(b, g) = UNDEFINED_VALUE, WindGroupCount(b, g) = 0;
            WindGroupWidth(b, 0) = 2, WindGroupCount(b, 0) = 3;
            WindLabelDecimals(b) = 1;
            std::snprintf(WindBinNote(b), sizeof b.text, "m/s");
            viewer->KeepTheWindSpeedBins(b);
        } else {
            EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 6, 4), "Polar Stacked Area / Petals");
            ASSERT_EQ(viewer->chart.chartType, bxPolarStackedAreaDiagram);
            ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{1, 2}, {3}}));
            LetThePaletteReport();
            ASSERT_EQ(viewer->chart.picks[1], 2) << "the direction";
        }
        viewer->chart.legendOn = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        ASSERT_EQ(ScreenHitList(viewer).size(), c.hits);
        const int32_t pick0 = viewer->chart.picks[0], pick1 = viewer->chart.picks[1];
        const std::vector<std::string> classes = LegendNames(viewer);
        if (observations) ASSERT_EQ(classes, (std::vector<std::string>{"Calms: 6 counts", "1.0 - 3.0", "3.0 - 5.0", "5.0 - 7.0"}));

        const std::string saved = PathOf((std::string(c.file) + ".qvi").c_str());
        ASSERT_EQ(WriteTheViewerFile(viewer, saved), 0);
        viewer->SetWindowHasUnsavedChanges(0);
        DeleteViewerWindows();
        DeleteWorksheetWindows();
        BXGraphicsViewerWindow* opened = OpenTheViewerFile(saved);
        ASSERT_NE(opened, nullptr);
        EventRecord activate{}, deactivate{};
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            opened->Activate(activate);
            LetThePaletteReport();
            EXPECT_EQ(opened->chart.chartType, c.chart);
            EXPECT_EQ(opened->chart.picks[0], pick0);
            EXPECT_EQ(opened->chart.picks[1], pick1);
            if (!observations) {
                // The class list comes back in the memory of the cell that holds it.
                DiagramSpecificParameters* memory = opened->PaletteMemoryOfCell(6, 3);
                ASSERT_NE(memory, nullptr);
                long* held = memory->CreateAndReturnACopyOfTheSelectionList(0);
                const long n = memory->GetSizeOfSelectionList(0);
                EXPECT_EQ(held ? std::vector<long>(held, held + n) : std::vector<long>{}, lists);
                delete[] held;
            }
            ASSERT_EQ(RunTheScreenPass(opened), 1);
            EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
            EXPECT_EQ(ScreenHitList(opened).size(), c.hits);
            if (observations) {
                // The classes the user set come back with the chart, not seven new ones.
                EXPECT_EQ(LegendNames(opened), classes);
                WindSpeedBins kept = opened->WindSpeedBinsOfTheChart();
                EXPECT_EQ(WindCalmBound(kept), 1);
                EXPECT_EQ(WindGroupCount(kept, 0), 3);
                EXPECT_EQ(WindLabelDecimals(kept), 1);
                EXPECT_STREQ(WindBinNote(kept), "m/s");
            }
            if (round == 1)
                EXPECT_EQ(SnapshotWindowToPNG(opened->GetWindowPtr(),
                                              ReviewPicturePath(("user-path-windrose-" + std::to_string(c.chart) + ".png").c_str())
                                                  .c_str()),
                          1);
            if (round == 0) opened->Deactivate(deactivate);
        }
        if (c.chart == 142) {
            // A click on the second class's edge in the sector of row 5 selects that row.
            const std::vector<HitListEntry> hits = ScreenHitList(opened);
            ASSERT_EQ(hits.size(), c.hits);
            const HitListEntry tip = hits[8 + 5];
            ASSERT_EQ(tip.objectIndex, 5);
            ASSERT_TRUE(ClickThroughTheClickEngine(opened, Point{static_cast<int16_t>(tip.v), static_cast<int16_t>(tip.h)}));
            ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(opened, rows, std::set<int>{5}));
            petals = opened;
            continue;
        }
        opened->SetWindowHasUnsavedChanges(0);
        DeleteViewerWindows();
        DeleteWorksheetWindows();
    }
}

}  // namespace
