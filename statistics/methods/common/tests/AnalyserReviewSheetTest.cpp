// A review sheet of the analyser's result tables as they are drawn: Kruskal-Wallis,
// Mann-Whitney with its critical block, Wilcoxon with the row-21 note, Spearman with
// "undefined" criticals, the one-way ANOVA with its homogeneity and mean tables,
// Newman-Keuls with "NA", Scheffé and a colour-coded contingency table, kept as
// analyser_result_tables.png and drawn once into a PDF page.
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "statistics/methods/anova/OneWayAnovaMethod.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/contingency/ContingencyTables.h"
#include "statistics/methods/ranktests/RankTestMethods.h"

#include <string>
#include <vector>

namespace {

using AnalyserReviewSheetTest = AnalyserMethodTest;

class ReviewColourViewer : public RecordingStatisticsViewer {
public:
    ReviewColourViewer()
    {
        for (int i = 0; i < 256; ++i) palette[i] = {(unsigned short)(65535 - i * 200), (unsigned short)(40000 + i * 90), (unsigned short)(i * 257)};
    }
    void* GetPointerToViewersZmapColorPalette() override { return palette; }
    RGBColor palette[256];
};

TEST_F(AnalyserReviewSheetTest, ResultTablesDrawnOnOnePage)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    auto run = [&](StatisticsBaseClass& method, BXVirtualDataBase* view, std::vector<long> a, std::vector<long> b) {
        ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
        palette.controls.SetSelectedRows(0, a);
        palette.controls.SetSelectedRows(1, b);
    };
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "R", {{"A", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8"}},
              {"B", kBXSubNumbers, {"2", "4", "5", "7", "9", "10", "12", "13"}},
              {"C", kBXSubNumbers, {"1", "1", "2", "2", "3", "4", "4", "6"}},
              {"Soil", kBXSubText, {"clay", "sand", "clay", "loam", "sand", "clay", "loam", "sand"}},
              {"Crop", kBXSubText, {"corn", "corn", "rye", "rye", "corn", "rye", "corn", "corn"}}});
    Statistics_Kruskal_Wallis kruskal(&palette, 30);
    run(kruskal, view, {0, 1, 2}, {});
    RunCompute(&kruskal, &palette, view);
    StatisticsMann_Whitney_U_Test mann(&palette, 24);
    run(mann, view, {0}, {1});
    RunCompute(&mann, &palette, view);
    std::vector<std::string> above;
    for (int i = 1; i <= 51; ++i) above.push_back(std::to_string(10 + i));
    BXVirtualDataBase* many = sheets.AddWorksheet("W", {{"X", kBXSubNumbers, above}});
    Wilcoxon_Signed_Rank wilcoxon(&palette, 26);
    run(wilcoxon, many, {0}, {});
    palette.controls.SetEditText(0, "10");
    RunCompute(&wilcoxon, &palette, many);
    BXVirtualDataBase* three = sheets.AddWorksheet("S", {{"X", kBXSubNumbers, {"1", "2", "3"}}, {"Y", kBXSubNumbers, {"1", "3", "2"}}});
    Statistics_Spearman_Rank_Coor spearman(&palette, 28);
    run(spearman, three, {0}, {1});
    RunCompute(&spearman, &palette, three);
    StatisticsOneWayAnova anova(&palette, 0);
    run(anova, view, {0, 1, 2}, {});
    palette.controls.SetPopUpValue(1, 1);
    for (int box : {2, 3, 7, 8}) palette.controls.SetCheckBoxValue(box, 1);
    RunCompute(&anova, &palette, view);
    ContingencyTables_Summary_Tables contingency(&palette, 21);
    run(contingency, view, {3}, {4});
    palette.controls.SetCheckBoxValue(0, 1);
    RunCompute(&contingency, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 10u);

    // The contingency table's largest cell (clay & corn: 2, sand & corn: 3) has the last entry.
    BXTableObjects* crossed = viewer.tables.back();
    long bestColumn = -1, bestRow = -1;
    for (long c = 2; c < crossed->GetNumColumns(); ++c)
        for (long r = 5; r < crossed->GetNumRows() - 3; ++r)
            if (const char* text = crossed->GetPointerToCellContent(c, r); text && std::string(text) == "3") bestColumn = c, bestRow = r;
    ASSERT_GE(bestColumn, 0);
    EXPECT_EQ(crossed->GetPointerToBackgroundColor(bestColumn, bestRow)->blue, viewer.palette[255].blue);

    const int width = 1400, height = 1000;
    PrimitiveCanvas canvas(width, height, true);
    PrimitivePdf pdf(width, height);
    canvas.Place(longRect{0, height, 0, width});
    pdf.Place(longRect{0, height, 0, width});
    long x = 10, y = 10, rowHeight = 0;
    for (BXTableObjects* table : viewer.tables) {
        double tableWidth = 0, tableHeight = 0;
        ASSERT_EQ(table->GetTableSize(1.0, &tableWidth, &tableHeight), 1);
        const long w = (long)tableWidth, h = (long)tableHeight;
        if (x + w > width - 10) {
            x = 10;
            y += rowHeight + 16;
            rowHeight = 0;
        }
        longRect rect{0, height, 0, width};
        EXPECT_EQ(table->Draw(canvas.port, &rect, x, y, nullptr), 1);
        longRect page{0, height, 0, width};
        EXPECT_EQ(table->Draw(pdf.port, &page, x, y, nullptr), 1);
        x += w + 16;
        if (h > rowHeight) rowHeight = h;
    }
    canvas.Snapshot("analyser_result_tables.png");
    EXPECT_EQ(pdf.Finish(), 1);
}

} // namespace
