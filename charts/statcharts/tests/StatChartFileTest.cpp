// The dendrogram, logistic regression and ROC charts have no cell in the chart-type grid:
// a user gets them from viewer files. Each is drawn with settings away from the defaults,
// saved over a worksheet file, everything closed, and the file opened again: the chart
// keeps its picks, lists, palette and own settings and draws what it drew before, hit list
// and pixels alike.
#include "viewer/files/tests/ViewerFileFixture.h"

#include "charts/common/tests/PaletteReports.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

HeadlessColumn StatNumbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

// What a screen drawing left that a reader of the file must give back.
struct Drawn {
    std::vector<HitListEntry> hits;
    std::vector<std::string> legendNames;
    cairo_surface_t* image = nullptr;
};

class StatChartFileTest : public ViewerFileTest {
protected:
    void SetUp() override
    {
        ViewerFileTest::SetUp();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
    }

    static Drawn Draw(BXGraphicsViewerWindow* viewer)
    {
        Drawn d;
        if (RunTheScreenPass(viewer) != 1) return d;
        d.hits = ScreenHitList(viewer);
        if (SearchableBxNamedObjectList* list = viewer->window.legendNames[0])
            for (long i = 0; i < list->Howmany(); ++i) {
                const char* s = list->GetPointerToTextAbsolutePos(static_cast<int32_t>(i));
                d.legendNames.push_back(s ? s : "");
            }
        d.image = ScreenPassImage(viewer);
        return d;
    }
};

// The settings the three charts read, each case away from the palette's defaults.
struct Case {
    const char* name;
    int32_t chartType;
    // The palette layout the chart's record carries: the dendrogram's own design kind, or
    // for the others a kind without a design of its own, so that the palette is designed
    // by the chart type.
    int32_t layout;
    std::vector<HeadlessColumn> columns;
    std::function<void(BXGraphicsViewerWindow*)> set;
    std::function<void(BXGraphicsViewerWindow*)> check;   // on the opened viewer
    size_t hits;
};

std::vector<Case> Cases()
{
    // Six objects in two clear groups over three variables.
    const std::vector<HeadlessColumn> objects = {StatNumbers("A", {"0", "10", "1", "11", "30", "2"}),
                                                 StatNumbers("B", {"0", "0", "0", "1", "0", "4"}),
                                                 StatNumbers("C", {"5", "1", "4", "2", "9", "6"})};
    // A dose X with a 0/1 covariate G and an outcome Y that rises with both, not separated.
    std::vector<std::string> x, g, y;
    for (int i = 0; i < 24; ++i) {
        x.push_back(std::to_string(i * 0.5));
        g.push_back(std::to_string(i % 2));
        y.push_back((i * 7 + (i % 2) * 9) % 24 < i ? "1" : "0");
    }
    const std::vector<HeadlessColumn> doses = {StatNumbers("X", x), StatNumbers("Y", y), StatNumbers("G", g)};
    const std::vector<HeadlessColumn> cases = {StatNumbers("Test", {"1", "2", "3", "4", "2.5", "6", "0.5", "5"}),
                                               StatNumbers("State", {"0", "1", "0", "1", "1", "1", "0", "0"}),
                                               StatNumbers("Second", {"2", "1", "4", "3", "5", "7", "1.5", "2.5"})};
    return {
        {"cluster-dendrogram", 31, 50, objects,
         [](BXGraphicsViewerWindow* v) {
             SetVariablePicks(v, 0, 1);
             ASSERT_EQ(SetSelectionLists(v, {{0, 1, 2}}), 1);
             // Markers shown, Manhattan distance, variables standardised.
             ReportTheChecksAndPopUps(v, {1, 1, 0}, {2});
             // The chart's tree settings, as the dendrogram's axis dialog leaves them: a red
             // pen two wide and a user range on the distance axis that holds the tree.
             ClusterDiagramParameters* tree = v->chart.cluster;
             ASSERT_TRUE(tree && tree->labelFont && tree->axes && tree->axes->HasAllFourItems());
             tree->treeLineColour = RGBColor{0xFFFF, 0, 0};
             tree->treeLineWidth = 2;
             AxisPropertyItem* lower = tree->axes->GetLowerXAxis();
             lower->SetMin(0);
             lower->SetMax(20);
             lower->SetStep(2.5);
             lower->SetMinMaxStepDefinedByUser(1);
         },
         [](BXGraphicsViewerWindow* v) {
             long m0 = 0;
             long* list0 = v->GetViewerToolsSelectionList(0, &m0);
             EXPECT_EQ(m0, 3);
             delete[] list0;
             EXPECT_EQ(v->chart.picks[0], 0);
             EXPECT_EQ(v->chart.clusterOptions[0], 1);
             EXPECT_EQ(v->chart.clusterOptions[1], 2);
             EXPECT_EQ(v->chart.paletteCheckBoxes[1], 1);
             ClusterDiagramParameters* tree = v->chart.cluster;
             ASSERT_TRUE(tree && tree->axes && tree->axes->HasAllFourItems());
             EXPECT_EQ(tree->treeLineColour.red, 0xFFFF);
             EXPECT_EQ(tree->treeLineWidth, 2);
             AxisPropertyItem* lower = tree->axes->GetLowerXAxis();
             EXPECT_EQ(lower->IsMinMaxStepDefinedByUser(), 1);
             EXPECT_EQ(lower->GetMax(), 20);
             EXPECT_EQ(lower->GetStep(), 2.5);
         },
         6},
        {"logistic-logit-added", 115, 53, doses,
         [](BXGraphicsViewerWindow* v) {
             SetVariablePicks(v, 0, 1);
             ASSERT_EQ(SetSelectionLists(v, {{}, {}, {2}}), 1);
             // Logit scale, X with the added G, objects at their predictions.
             ReportTheChecksAndPopUps(v, {1, 0}, {2, 2, 3});
         },
         [](BXGraphicsViewerWindow* v) {
             long m = 0;
             long* added = v->GetViewerToolsSelectionList(2, &m);
             EXPECT_EQ(m, 1);
             if (added && m == 1) EXPECT_EQ(added[0], 2);
             delete[] added;
             EXPECT_EQ(v->chart.palettePopUps[0], 2);
             EXPECT_EQ(v->chart.palettePopUps[2], 3);
         },
         24},
        {"roc-one-curve-mirrored", 116, 77, cases,
         [](BXGraphicsViewerWindow* v) {
             SetVariablePicks(v, 0, 1);
             // Diagonal, object markers and the mirrored curve.
             ReportTheChecksAndPopUps(v, {1, 1, 0, 1}, {1, 1});
         },
         [](BXGraphicsViewerWindow* v) { EXPECT_EQ(v->chart.paletteCheckBoxes[3], 1); },
         8},
        // Layout 0 has a design of its own, which holds no line for these charts: theirs is used.
        {"logistic-layout-0", 115, 0, doses,
         [](BXGraphicsViewerWindow* v) {
             SetVariablePicks(v, 0, 1);
             ReportTheChecksAndPopUps(v, {1, 0}, {2, 1, 3});
         },
         [](BXGraphicsViewerWindow* v) {
             EXPECT_EQ(v->chart.palettePopUps[0], 2);
             EXPECT_EQ(v->chart.palettePopUps[2], 3);
             EXPECT_EQ(v->chart.paletteCheckBoxes[1], 0);
         },
         24},
        {"roc-two-paired-layout-0", 116, 0, cases,
         [](BXGraphicsViewerWindow* v) {
             SetVariablePicks(v, 0, 1, 2, 1);
             ReportTheChecksAndPopUps(v, {0, 0, 0, 0}, {3, 1});
         },
         [](BXGraphicsViewerWindow* v) { EXPECT_EQ(v->chart.palettePopUps[0], 3); },
         16},
        {"roc-two-paired", 116, 77, cases,
         [](BXGraphicsViewerWindow* v) {
             SetVariablePicks(v, 0, 1, 2, 1);
             ReportTheChecksAndPopUps(v, {0, 0, 0, 0}, {3, 1});
         },
         [](BXGraphicsViewerWindow* v) {
             EXPECT_EQ(v->chart.picks[2], 2);
             EXPECT_EQ(v->chart.picks[3], 1);
             EXPECT_EQ(v->chart.palettePopUps[0], 3);
         },
         16},
    };
}

TEST_F(StatChartFileTest, EachChartOpensWithItsSettingsAndDrawsAsBefore)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        BXGraphicsViewerWindow* viewer = ViewerOver(std::string(c.name) + ".qws", c.columns);
        ASSERT_NE(viewer, nullptr) << ReadLog();
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        // With layout 0 and no browsers the viewer has no palette at all; these charts' picks
        // need their browsers.
        SetChartTypeByID(viewer, c.chartType, c.layout == 0 ? (c.chartType == bxROCChart ? 4 : 3) : 0, c.layout);
        viewer->chart.legendOn = 1;
        c.set(viewer);
        Drawn before = Draw(viewer);
        ASSERT_NE(before.image, nullptr);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_EQ(before.hits.size(), c.hits);
        const std::string path = PathOf(std::string(c.name) + ".qvi");
        ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
        CloseEverything();

        BXGraphicsViewerWindow* opened = Open(path);
        ASSERT_NE(opened, nullptr) << ReadLog();
        // The opened window comes to the front, which puts its chart's button and lists back.
        EventRecord activate{};
        opened->Activate(activate);
        EXPECT_EQ(opened->chart.chartType, c.chartType);
        EXPECT_EQ(opened->chart.legendOn, 1);
        c.check(opened);
        Drawn after = Draw(opened);
        ASSERT_NE(after.image, nullptr);
        (void)cairo_surface_write_to_png(after.image, ReviewPicturePath((std::string(c.name) + "-from-file.png").c_str()).c_str());
        EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
        EXPECT_EQ(after.hits.size(), before.hits.size());
        if (after.hits.size() == before.hits.size())
        for (size_t i = 0; i < after.hits.size(); ++i) {
            EXPECT_EQ(after.hits[i].h, before.hits[i].h) << i;
            EXPECT_EQ(after.hits[i].v, before.hits[i].v) << i;
            EXPECT_EQ(after.hits[i].objectIndex, before.hits[i].objectIndex) << i;
        }
        EXPECT_EQ(after.legendNames, before.legendNames);
        const Rect window{0, 0, static_cast<short>(cairo_image_surface_get_height(before.image)),
                          static_cast<short>(cairo_image_surface_get_width(before.image))};
        EXPECT_EQ(CompareSurfacesWithin(before.image, after.image, window, 0), 0);
        cairo_surface_destroy(before.image);
        cairo_surface_destroy(after.image);
        CloseEverything();
    }
}

}  // namespace
