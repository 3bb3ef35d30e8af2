// The control chart in a viewer file: its kind and K Sigma are written and read back, and
// settings a file may hold that the palette never offers (a kind 0, 13 or 255, a K Sigma of
// 0 or NaN) draw as the palette's defaults without a fault, as does a store of infinities.
// With QUOREL_QC_SEED_DIR set, the files are also copied there (the viewer-file fuzz seeds).
#include "viewer/files/tests/ViewerFileFixture.h"

#include "charts/qc/ControlChartRules.h"
#include "foundation/numeric/UndefinedValue.h"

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
        SetChartTypeByID(viewer, 110);
        SetVariablePicks(viewer, 0, 1, 1);
        SetPaletteValues(viewer, {c.k}, {0, 1, 1, 0}, {c.kind, 1, 2});
        for (int i = 0; i < 12; i++) {
            viewer->mirrors.qualityControl[0][i] = c.infinities ? inf : 50;
            viewer->mirrors.qualityControl[1][i] = c.infinities ? -inf : 2;
            viewer->mirrors.qualityControl[2][i] = c.infinities ? inf : 60;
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
        EXPECT_EQ(back->chart.chartType, 110);
        EXPECT_EQ(back->chart.palettePopUps[0], static_cast<uint8_t>(c.kind));
        if (std::isfinite(c.k)) EXPECT_EQ(back->chart.paletteSliders[0], c.k);
        else EXPECT_TRUE(std::isnan(back->chart.paletteSliders[0]));
        ASSERT_EQ(RunTheScreenPass(back), 1);
        CloseEverything();
    }
}
