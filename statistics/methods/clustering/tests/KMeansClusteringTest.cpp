// K-means clustering: AS 136 against R's kmeans from the same starting rows, the pass limit
// reported, identical starting centres settled by the jittered second try, and the method:
// two separated groups recoloured by cluster (both membership modes, the undo copy), the
// too-many and too-few refusals, and missing values left out or counted as zero.
#include "statistics/methods/clustering/KMeansClustering.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "numerics/matrix/MatrixStorage.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/oracle/AnalyserModelsR.inc"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A viewer that gives cluster c the symbol 100 + c and a colour of its own, and counts the
// undo copies and redraws.
class ClusterViewer : public RecordingStatisticsViewer {
public:
    void FillInSymbolNumAndColorForClusterNo(long cluster, long* symbol, RGBColor* colour) override
    {
        *symbol = 100 + cluster;
        *colour = {(unsigned short)(1000 * cluster), 7, 9};
    }
    void CreateACopyOfTheObjectsExludingFlagsServicingStats() override { ++copies; }
    void InvalidateDrawingArea() override { ++redraws; }
    int copies = 0, redraws = 0;
};

struct KMeansRun {
    long* membership = nullptr;
    long* sizes = nullptr;
    double** centres = nullptr;
    double* wss = nullptr;
    long iterations = 0;
    long k = 0;
    int fault = -1;
    int ok = 0;
    KMeansRun(std::vector<std::vector<double>>& columns, long m, long kk, long limit) : k(kk)
    {
        std::vector<double*> pointers;
        for (auto& c : columns) pointers.push_back(c.data());
        ok = ExecuteKMeansClustering(pointers.data(), m, (long)columns.size(), k, limit, &membership, &sizes, &centres,
                                     &wss, &iterations, &fault);
    }
    ~KMeansRun()
    {
        delete[] membership;
        delete[] sizes;
        delete[] wss;
        KillAMatrix(centres, k + 1);
    }
};

TEST(KMeansRoutines, AgreeWithRsKmeansAndReportTheirFaults)
{
    std::vector<std::vector<double>> columns = {std::vector<double>(kKMeansData, kKMeansData + 12),
                                                std::vector<double>(kKMeansData + 12, kKMeansData + 24)};
    {
        KMeansRun run(columns, 12, 3, 100);
        ASSERT_EQ(run.ok, 1);
        EXPECT_EQ(run.fault, kKMeansOK);
        EXPECT_EQ(run.iterations, kKMeansIterations[0]);
        for (long i = 0; i < 12; ++i) EXPECT_EQ(run.membership[i + 1], kKMeansCluster[i]) << i;
        for (long l = 0; l < 3; ++l) {
            EXPECT_NEAR(run.wss[l + 1], kKMeansWithin[l], 1e-12);
            for (long j = 0; j < 2; ++j) EXPECT_NEAR(run.centres[l + 1][j + 1], kKMeansCentres[2 * l + j], 1e-12);
        }
    }
    // Four clusters that take two passes: the same as R's, and with a limit of one pass the
    // limit is reported (the clustering still stands).
    std::vector<std::vector<double>> forty = {std::vector<double>(kKMeans4Data, kKMeans4Data + 40),
                                              std::vector<double>(kKMeans4Data + 40, kKMeans4Data + 80)};
    {
        KMeansRun run(forty, 40, 4, 100);
        ASSERT_EQ(run.ok, 1);
        EXPECT_EQ(run.fault, kKMeansOK);
        EXPECT_EQ(run.iterations, kKMeans4Iterations[0]);
        for (long i = 0; i < 40; ++i) EXPECT_EQ(run.membership[i + 1], kKMeans4Cluster[i]) << i;
        for (long l = 0; l < 4; ++l) EXPECT_NEAR(run.wss[l + 1], kKMeans4Within[l], 1e-10);
        KMeansRun limited(forty, 40, 4, 1);
        EXPECT_EQ(limited.ok, 1);
        EXPECT_EQ(limited.fault, kKMeansIterationLimit);
        EXPECT_EQ(limited.iterations, 1);
    }
    // k must lie between 2 and m - 1.
    for (long k : {1L, 12L}) {
        KMeansRun run(columns, 12, k, 100);
        EXPECT_EQ(run.ok, 0) << k;
        EXPECT_EQ(run.fault, kKMeansBadK) << k;
    }
    // Objects 1 and 7 (the two starting centres of k = 2) identical: centre 2 starts empty,
    // and the jittered second try separates the groups.
    std::vector<std::vector<double>> twins = {{0, 0.2, 0.1, 0.3, 0.2, 0.1, 0, 10, 10.2, 10.1, 9.9, 10.3},
                                              {0, 0.1, 0.3, 0.2, 0.1, 0.2, 0, 10, 9.8, 10.1, 10.2, 9.9}};
    KMeansRun settled(twins, 12, 2, 100);
    ASSERT_EQ(settled.ok, 1);
    for (long i = 1; i <= 12; ++i) EXPECT_EQ(settled.membership[i] == settled.membership[1], i <= 7) << i;
}

class KMeansClusteringTest : public AnalyserMethodTest {
public:
    std::string Run(BXVirtualDataBase* view, const char* k, long mode = 2, int zero = 0, const char* limit = "500")
    {
        if (!installed) {
            ASSERT_INSTALLED();
        }
        palette.controls.SetEditText(0, k);
        palette.controls.SetEditText(1, limit);
        palette.controls.SetPopUpValue(1, mode);
        palette.controls.SetCheckBoxValue(0, zero);
        palette.controls.SetSelectedRows(0, {0, 1});
        return ComputedResultsText(method, palette, view);
    }
    void ASSERT_INSTALLED() { installed = method.InstallYourControls(nullptr, nullptr) == 1; }
    BXVirtualDataBase* Groups(const char* missing = nullptr)
    {
        HeadlessColumn x{"X", kBXSubNumbers, {"0", "0.2", "0.1", "0.3", "0.2", "10", "10.2", "10.1", "9.9", "10.3"}};
        HeadlessColumn y{"Y", kBXSubNumbers, {"0", "0.1", "0.3", "0.2", "0.1", "10", "9.8", "10.1", "10.2", "9.9"}};
        if (missing) y.values[3] = missing;
        return sheets.AddWorksheet("G", {x, y});
    }

    ClusterViewer viewer;
    RecordingStatisticsPalette palette{&viewer};
    K_Means_Clustering method{&palette, 95};
    bool installed = false;
};

const std::string kOk = "Pre-Processing: None\n\nK-means clustering OK\n\n\nNumber of actual iterations: 1\n\n";

TEST_F(KMeansClusteringTest, TwoSeparatedGroupsAreRecolouredByCluster)
{
    for (long mode : {2L, 1L}) {
        SCOPED_TRACE(mode);
        BXVirtualDataBase* view = Groups();
        for (long i = 0; i < 10; ++i) SetEditableSymbol(view->GetObject(i), 3);
        viewer.copies = 0;
        EXPECT_EQ(Run(view, "2", mode), kOk);
        EXPECT_EQ(viewer.copies, 1);
        EXPECT_EQ(viewer.redraws > 0, true);
        for (long i = 0; i < 10; ++i) {
            const ObjectParameters* record = view->GetObject(i);
            const long cluster = i < 5 ? 1 : 2;
            EXPECT_EQ(GetEditableSymbol(record), mode == 1 ? 100 + cluster : 3) << i;
            EXPECT_EQ(GetEditableSymbolSize(record), -6);
            EXPECT_EQ(GetObjectSymbolColor(record).red, 1000 * cluster) << i;
        }
    }
    EXPECT_EQ(method.CanYouUndo(), 0);
}

TEST_F(KMeansClusteringTest, RefusalsAndMissingValues)
{
    BXVirtualDataBase* view = Groups();
    // As many clusters as objects: two, with the notice.
    EXPECT_EQ(Run(view, "10"), "Pre-Processing: None\n\nToo Many Clusters for this Number of Objects !\n\n"
                               "\nK-means clustering OK\n\n\nNumber of actual iterations: 1\n\n");
    // One cluster, or fewer than three objects: the refusal, and no marker changes.
    viewer.copies = 0;
    for (const char* k : {"1", "0", "x"})
        EXPECT_EQ(Run(view, k), "Pre-Processing: None\n\nAt least 2 clusters and 3 objects are needed !\n\n") << k;
    BXVirtualDataBase* two = sheets.AddWorksheet("T", {{"X", kBXSubNumbers, {"1", "5"}}, {"Y", kBXSubNumbers, {"2", "6"}}});
    EXPECT_EQ(Run(two, "2"), "Pre-Processing: None\n\nAt least 2 clusters and 3 objects are needed !\n\n");
    EXPECT_EQ(viewer.copies, 0);
    EXPECT_EQ(GetEditableSymbolSize(two->GetObject(0)), 0);
    // A missing value: left out with the two lines, or counted as 0 without them.
    BXVirtualDataBase* gap = Groups("");
    const std::string left = Run(gap, "2");
    EXPECT_EQ(left.rfind("\nSome objects could not be analysed because of missing data !\n\n\nIf you are using", 0), 0u) << left;
    EXPECT_EQ(GetEditableSymbolSize(gap->GetObject(3)), 0);
    EXPECT_EQ(Run(gap, "2", 2, 1), kOk);
    EXPECT_EQ(GetEditableSymbolSize(gap->GetObject(3)), -6);
    palette.controls.SetSelectedRows(0, {});
    palette.text.clear();
    RunCompute(&method, &palette, gap);
    EXPECT_NE(palette.text.find("\nAt least one variable selection required !\n"), std::string::npos);
}

} // namespace
