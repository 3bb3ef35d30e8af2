// The control chart in a viewer file: its kind and K Sigma are written and read back, and
// settings a file may hold that the palette never offers (a kind 0, 13 or 255, a K Sigma of
// 0 or NaN) draw as the palette's defaults without a fault, as does a store of infinities.
// With QUOREL_QC_SEED_DIR set, the files are also copied there (the viewer-file fuzz seeds).
#include "viewer/files/tests/ViewerFileFixture.h"

#include "charts/qc/ControlChartRules.h"
#include "foundation/numeric/UndefinedValue.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

namespace {

using ControlChartFileTest = ViewerFileTest;

}  // namespace

TEST_F(ControlChartFileTest, KindAndKSigmaSurviveTheFileAndOddValuesDrawAsDefaults)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int kind;
        double k;
        bool infinities;
    } cases[] = {
        {"qc-kind-0", 0, 3, false},       {"qc-kind-13", 13, 3, false}, {"qc-kind-255", 255, 3, false},
        {"qc-k-sigma-0", kQCIndividuals, 0, false}, {"qc-k-sigma-nan", kQCIndividuals, std::nan(""), false},
        {"qc-store-of-infinities", kQCXBarR, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
        ASSERT_NE(viewer, nullptr);
        SetChartTypeByID(viewer, bxQCChartFamilyChartID);
        SetVariablePicks(viewer, 0, 1, 1);
        SetPaletteValues(viewer, {c.k}, {0, 1, 1, 0}, {c.kind, 1, 2});
        for (int i = 0; i < 12; i++) {
            viewer->mirrors.qualityControl[0][i] = c.infinities ? inf : 50 + i;
            viewer->mirrors.qualityControl[1][i] = c.infinities ? -inf : 2;
            viewer->mirrors.qualityControl[2][i] = c.infinities ? inf : 60 + i;
            viewer->mirrors.qualityControl[3][i] = c.infinities ? inf : 40;
        }
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::string path = PathOf((std::string(c.name) + ".qvi").c_str());
        ASSERT_EQ(SaveAs(viewer, path), 0);
        if (const char* seeds = std::getenv("QUOREL_QC_SEED_DIR")) {
            std::ofstream out(std::string(seeds) + "/" + c.name + ".qvi", std::ios::binary);
            out << Read(path);
        }
        CloseEverything();
        BXGraphicsViewerWindow* back = Open(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->chart.chartType, bxQCChartFamilyChartID);
        // The store comes back; values that are not finite come back unset.
        for (int i = 0; i < 12; i++) {
            EXPECT_EQ(back->mirrors.qualityControl[0][i], c.infinities ? UNDEFINED_VALUE : 50 + i);
            EXPECT_EQ(back->mirrors.qualityControl[1][i], c.infinities ? UNDEFINED_VALUE : 2);
            EXPECT_EQ(back->mirrors.qualityControl[2][i], c.infinities ? UNDEFINED_VALUE : 60 + i);
            EXPECT_EQ(back->mirrors.qualityControl[3][i], c.infinities ? UNDEFINED_VALUE : 40);
        }
        EXPECT_EQ(back->chart.palettePopUps[0], static_cast<uint8_t>(c.kind));
        if (std::isfinite(c.k)) EXPECT_EQ(back->chart.paletteSliders[0], c.k);
        else EXPECT_TRUE(std::isnan(back->chart.paletteSliders[0]));
        ASSERT_EQ(RunTheScreenPass(back), 1);
        CloseEverything();
    }
}

// The store of each chart of a viewer with two charts comes back to its own chart; a file
// as written before the store was kept still opens, its store unset, and a
// file whose store holds another count of values is refused.
TEST_F(ControlChartFileTest, EachChartsStoreSurvivesTheFileAndOlderFilesOpenWithoutOne)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    SetVariablePicks(viewer, 0, 1, 1);
    viewer->mirrors.qualityControl[0][5] = 7.5;
    viewer->mirrors.qualityControl[1][5] = 0.25;
    ASSERT_GE(AddChart(viewer, 110, "second"), 1);
    SetVariablePicks(viewer, 0, 1, 1);
    viewer->mirrors.qualityControl[2][0] = 90;
    viewer->mirrors.qualityControl[3][0] = 10;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::string path = PathOf("qc-store-two-charts.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0);
    const std::string bytes = Read(path);
    CloseEverything();
    BXGraphicsViewerWindow* back = Open(path);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->HowmanyViewerLiveChartsInSwapSpace(), 2);
    int found = 0;
    for (long k = 0; k < 2; k++) {
        back->ChangeToThisChartAsActiveChart(k);
        const auto& qc = back->mirrors.qualityControl;
        int set = 0;
        for (const auto& values : qc)
            for (double v : values) set += v != UNDEFINED_VALUE;
        EXPECT_EQ(set, 2) << "chart " << k;
        if (qc[0][5] == 7.5 && qc[1][5] == 0.25) found |= 1;
        if (qc[2][0] == 90 && qc[3][0] == 10) found |= 2;
    }
    EXPECT_EQ(found, 3) << "each chart keeps its own store";
    CloseEverything();

    // The file as builds before the store wrote it: each store and the mark after it left
    // out, and the mark before it the 0 (or the 1) that ended the record.
    for (char last : {'\0', '\1'}) {
        SCOPED_TRACE(static_cast<int>(last));
        std::string older = bytes;
        const std::string head = "\x02<\\i_8><\\ContinuationMark>";
        const std::string tail = "<\\QualityControlStore><ContinuationMark><i_8>";
        for (size_t at; (at = older.find("<QualityControlStore>")) != std::string::npos;) {
            ASSERT_GE(at, head.size());
            ASSERT_EQ(older.compare(at - head.size(), head.size(), head), 0);
            const size_t end = older.find(tail, at);
            ASSERT_NE(end, std::string::npos);
            const size_t from = at - head.size(), value = end + tail.size() + 8;   // after the item count
            older.replace(from, value + 1 - from, std::string(1, last));
        }
        const std::string olderPath = PathOf("qc-store-older.qvi");
        {
            std::ofstream out(olderPath, std::ios::binary);
            out << older;
        }
        BXGraphicsViewerWindow* old = Open(olderPath);
        ASSERT_NE(old, nullptr);
        EXPECT_EQ(old->HowmanyViewerLiveChartsInSwapSpace(), 2);
        EXPECT_EQ(old->chart.chartType, bxQCChartFamilyChartID);
        for (const auto& values : old->mirrors.qualityControl)
            for (double v : values) EXPECT_EQ(v, UNDEFINED_VALUE);
        CloseEverything();
    }

    // A store that says it holds 47 values instead of 48: the file is refused, not half read.
    std::string odd = bytes;
    const size_t at = odd.find("<QualityControlStore><f_64>");
    ASSERT_NE(at, std::string::npos);
    const size_t count = at + std::string("<QualityControlStore><f_64>").size();
    ASSERT_EQ(odd[count], '\x30');
    odd[count] = '\x2f';
    const std::string oddPath = PathOf("qc-store-47.qvi");
    {
        std::ofstream out(oddPath, std::ios::binary);
        out << odd;
    }
    AllowHeadlessAnswers();
    EXPECT_EQ(Open(oddPath), nullptr);
    bool told = false;
    for (const ModalTranscriptEntry& e : ModalTranscript()) told |= e.title == "The file could not be read.";
    EXPECT_TRUE(told);
}
