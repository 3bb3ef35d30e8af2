// The two older fixed stratigraphic diagrams, reached by direct calls only: what each draws
// from which variables, the cases that leave only the pane, and their page prints.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/thematic/OlderStratigraphicDiagrams.h"
#include "charts/thematic/StratigraphicDiagram.h"
#include "graphics/port/GraphicsPort.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<HeadlessColumn> EightColumns(int rows)
{
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < 8; ++c) {
        HeadlessColumn column{c == 0 ? "Depth" : "V" + std::to_string(c), kBXSubNumbers, {}};
        for (int r = 0; r < rows; ++r) column.values.push_back(std::to_string(c == 0 ? 10 * r : (7 * r + 13 * c) % 90 + 5));
        columns.push_back(column);
    }
    return columns;
}

class OlderStratigraphicDiagramsTest : public ChartViewerLayersTest {
protected:
    void Make(int rows, int variables = 8)
    {
        std::vector<HeadlessColumn> columns = EightColumns(rows);
        columns.resize(static_cast<size_t>(variables));
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Well", columns));
        SetChartTypeByID(viewer, kChartTypeNone);
    }
    // The pixels of the pane that the diagram inked, and those in pure red.
    struct Ink {
        long dark = 0, red = 0;
    };
    Ink Draw(void (*entry)(int16_t, int16_t, GDHandle, SRefCon), const char* picture)
    {
        // The screen pass loads the chart and leaves its empty pane; the entry draws over it.
        if (RunTheScreenPass(viewer) != 1) return {};
        entry(32, 0, nullptr, reinterpret_cast<SRefCon>(viewer));
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(picture).c_str());
        Ink ink;
        const longRect f = viewer->chart.frame;
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        for (int v = f.top + 2; v < f.bottom - 2; ++v)
            for (int h = f.left + 2; h < f.right - 2; ++h) {
                const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h + gx, v + gy) & 0xFFFFFF;
                if (((p >> 16) + (p >> 8 & 255) + (p & 255)) < 3 * 160) ++ink.dark;
                if (p == 0xFF0000u) ++ink.red;
            }
        return ink;
    }
};

TEST_F(OlderStratigraphicDiagramsTest, TheFirstDiagramNeedsFourDifferentPicksAndMoreThanThreeRows)
{
    struct Case {
        int rows;
        int32_t x, y, z, z2;
        bool draws;
    };
    const Case cases[] = {
        {6, 0, 1, 2, 3, true},
        {6, 0, 0, 2, 3, false},    // X equal to Y
        {6, 0, 1, 1, 3, false},    // Y equal to Z
        {6, 0, 1, 2, -1, false},   // the second Z not chosen
        {3, 0, 1, 2, 3, false},    // three rows
        {4, 0, 1, 2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, picks " + std::to_string(c.x) + std::to_string(c.y) +
                     std::to_string(c.z) + std::to_string(c.z2));
        ASSERT_NO_FATAL_FAILURE(Make(c.rows));
        SetVariablePicks(viewer, c.x, c.y, c.z, c.z2);
        const Ink ink = Draw(&DrawStratDiagram1Entry, "stratigraphic-older-1.png");
        if (c.draws) {
            EXPECT_GT(ink.dark, 300);
            EXPECT_GT(ink.red, 20) << "the first curve's red and the proportion column's";
        } else {
            EXPECT_EQ(ink.dark, 0);
        }
    }
    // The diagram of the first case, for the eye.
    ASSERT_NO_FATAL_FAILURE(Make(6));
    SetVariablePicks(viewer, 0, 1, 2, 3);
    (void)Draw(&DrawStratDiagram1Entry, "stratigraphic-older-1.png");
}

TEST_F(OlderStratigraphicDiagramsTest, TheSecondDiagramDrawsTheFirstEightVariablesAndPrintsThem)
{
    ASSERT_NO_FATAL_FAILURE(Make(7));
    const Ink ink = Draw(&DrawStratDiagram2Entry, "stratigraphic-older-2.png");
    EXPECT_GT(ink.dark, 500);
    EXPECT_GT(ink.red, 20);
    // The page prints draw without touching the screen's hit list.
    const std::vector<HitListEntry> before = ScreenHitList(viewer);
    viewer->RunTheChartFamilyPrint(&PrintPageStratigraphic2);
    viewer->RunTheChartFamilyPrint(&PrintPageStratigraphic1);
    EXPECT_EQ(ScreenHitList(viewer).size(), before.size());
    // With seven variables only the pane is left.
    ASSERT_NO_FATAL_FAILURE(Make(7, 7));
    EXPECT_EQ(Draw(&DrawStratDiagram2Entry, "stratigraphic-older-2-seven.png").dark, 0);
}

TEST_F(OlderStratigraphicDiagramsTest, EntriesWithoutAViewerOnlyLog)
{
    DrawStratDiagram1Entry(32, 0, nullptr, 0);
    DrawStratDiagram2Entry(32, 0, nullptr, 0);
    ChartTypeRowOf(bxStratigraphic1ID)->screen(32, 0, nullptr, 0);
    const std::string log = ReadLog();
    for (const char* line :
         {"@ opasjkui7887877887hjasHHHlAp0 as", "@ 989sdfsdkw mcopanfibkosg'ovms  HHj23 asdl", "@ WrhOOO Y H J K nxx3 6777666 55 2"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace
