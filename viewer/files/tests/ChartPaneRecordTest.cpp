// The chart pane record: a chart written, read into a fresh viewer and written again gives
// the same bytes; older and damaged records; the palette memory walk and the variable
// mapping.
#include "viewer/files/tests/ChartFileTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"

#include <gtest/gtest.h>

namespace {

using ChartPaneRecord = ChartFileTest;

TEST_F(ChartPaneRecord, AChartReadIntoAFreshViewerWritesTheSameBytes)
{
    TheViewersSwapSpace& c = viewer->chart;
    std::strcpy(c.name, "Depth profile");
    c.picks[0] = 1;
    c.picks[1] = 0;
    c.lineWidth[3] = 7;
    c.fitBands[5].colour[9] = RGBColor{1, 2, 3};
    c.orderMaps[6][200] = 99;
    c.standardLegend.textSize = 17;
    std::strcpy(c.standardLegend.fontName, "Helvetica");
    c.colorLegend.kind = -2;
    viewer->mirrors.markerTables[10][5] = 1010;
    viewer->mirrors.opacities[3] = 0.25f;
    viewer->mirrors.depot.values[4] = 2.5;
    c.curveFit.equationLabel = 1;   // never written: a chart read back starts without it
    ASSERT_EQ(SaveRecord(viewer, PathOf("first"), 77), 1) << ReadLog();

    ViewerInteraction* fresh = Reader();
    ASSERT_NE(fresh, nullptr);
    uint64_t id = 0;
    ASSERT_EQ(ReadRecord(fresh, PathOf("first"), &id), 1) << ReadLog();
    EXPECT_EQ(id, 77u);
    EXPECT_STREQ(fresh->chart.name, "Depth profile");
    EXPECT_EQ(fresh->chart.picks[0], 1);
    EXPECT_EQ(fresh->chart.lineWidth[3], 7);
    EXPECT_EQ(fresh->chart.fitBands[5].colour[9].green, 2);
    EXPECT_EQ(fresh->chart.orderMaps[6][200], 99);
    EXPECT_EQ(fresh->chart.colorLegend.kind, -2);
    EXPECT_EQ(fresh->mirrors.markerTables[10][5], 1010);
    EXPECT_EQ(fresh->mirrors.opacities[3], 0.25f);
    EXPECT_EQ(fresh->mirrors.depot.values[4], 2.5);
    EXPECT_EQ(fresh->chart.curveFit.equationLabel, 0);
    EXPECT_EQ(fresh->GetDebugCaptureViewerSaveValue(), 0);

    ASSERT_EQ(SaveRecord(fresh, PathOf("second"), 77), 1);
    EXPECT_EQ(Diff(Bytes(PathOf("second")), Bytes(PathOf("first"))), "");
}

// Absent lists and empty arrays are written as their single byte or count and nothing
// after it, and the record ends with mark 2, the control charts' store and mark 0 after the
// pie labels.
TEST_F(ChartPaneRecord, AbsentListsAndEmptyArraysWriteOnlyTheirMarks)
{
    TheViewersSwapSpace& c = viewer->chart;
    SearchableBxNamedObjectList* depot = c.histogramRecords;
    c.histogramRecords = nullptr;
    delete viewer->mirrors.spiderOrder;
    viewer->mirrors.spiderOrder = new SearchableBxNamedObjectList;   // empty: written as absent
    delete[] c.objectStates;
    c.objectStates = nullptr;
    c.objectCount = 0;
    ASSERT_EQ(SaveRecord(viewer, PathOf("absent")), 1);
    c.histogramRecords = depot;
    const std::string bytes = Bytes(PathOf("absent"));
    const std::string zeroByte = std::string("<i_8>") + std::string("\x01\0\0\0\0\0\0\0", 8) + std::string(1, '\0') + "<\\i_8>";
    const std::string twoByte = std::string("<i_8>") + std::string("\x01\0\0\0\0\0\0\0", 8) + std::string(1, '\2') + "<\\i_8>";
    const std::string zeroLong = std::string("<i_32>") + std::string("\x01\0\0\0\0\0\0\0", 8) + std::string(4, '\0') + "<\\i_32>";
    const std::string mark = "<ContinuationMark>";
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"no variable depot", "<TheViewersVariableSpecificDepot_v2_1_r4>" + zeroByte + "<\\TheViewersVariableSpecificDepot_v2_1_r4>"},
        {"no chart-specific properties", "<TheViewersChartSpecificVariablePropertiesForEg3DCharts2>" + zeroByte + "<\\TheViewersChartSpecificVariablePropertiesForEg3DCharts2>"},
        {"empty spider order, then no first ratio array", "<\\ContinuationMark>" + zeroByte + mark},
        {"no stratigraphic columns", "<StratigraphyDiagramA>" + zeroLong + "<\\StratigraphyDiagramA>"},
        {"mark 2 and the control charts' store", "<\\PieLabelDepot>" + mark + twoByte + "<\\ContinuationMark><QualityControlStore><f_64>" + std::string("\x30\0\0\0\0\0\0\0", 8)},
        {"the closing mark 0", "<\\QualityControlStore>" + mark + zeroByte + "<\\ContinuationMark><\\Swap_Attributes>"},
    };
    for (const auto& k : cases) EXPECT_NE(bytes.find(k.expected), std::string::npos) << k.name;
    // The first ratio array is absent: its length 0 is followed at once by the second's.
    const size_t ratio = bytes.find(mark, bytes.find("<\\ContinuationMark>" + zeroByte + mark) + 1);
    ASSERT_NE(ratio, std::string::npos);
    EXPECT_EQ(bytes.compare(bytes.find("<\\ContinuationMark>", ratio) + 19, zeroLong.size(), zeroLong), 0);
}

TEST_F(ChartPaneRecord, ChartTypesAreFoundInTheGridColumnByColumn)
{
    const struct {
        int chartType;
        long row, column;
        int found;
    } cases[] = {
        {24, 0, 0, 1},     // the first cell
        {111, 0, 8, 1},    // the last button's only item
        {83, 6, 7, 1},
        {110, -1, -1, 0},  // in no cell
        {255, -1, -1, 0},  // the empty cell's mark
        {-1, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chartType);
        long row = 5, column = 5;
        EXPECT_EQ(viewer->GetIndicesForThisDiagramID(c.chartType, &row, &column), c.found);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
}

}   // namespace
