// The points-in-polygon map (chart 103): points counted in the first polygon of the pick
// order that holds them (a point on a shared edge once, nested squares by pick order), the
// six measures, the stored frequencies and memberships (one request a drawing), the same
// counts at any size and in print, markers and hits, and the colour fill.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// P1 and P2 share the edge x = 2; Outer holds Inner and is picked first; Small has two
// nodes; Empty none. Points: two in P1 (the second selected), one in P2, one on the shared
// edge, one in Inner (so Outer's), one in Outer alone, one in no polygon.
std::vector<HeadlessColumn> PointMapColumns()
{
    auto col = [](const char* name, std::vector<std::string> v) {
        v.resize(7);
        return HeadlessColumn{name, kBXSubNumbers, v};
    };
    return {col("P1_X", {"0", "2", "2", "0"}),    col("P1_Y", {"0", "0", "2", "2"}),
            col("P2_X", {"2", "4", "4", "2"}),    col("P2_Y", {"0", "0", "2", "2"}),
            col("Outer_X", {"5", "10", "10", "5"}), col("Outer_Y", {"4", "4", "10", "10"}),
            col("Inner_X", {"7", "8", "8", "7"}),  col("Inner_Y", {"6", "6", "8", "8"}),
            col("Small_X", {"1", "3"}),            col("Small_Y", {"8", "9"}),
            col("Empty_X", {}),                    col("Empty_Y", {}),
            col("PX", {"1", "1.5", "3", "2", "7.5", "6", "12"}),
            col("PY", {"1", "0.5", "1", "1", "7", "5", "1"}),
            HeadlessColumn{"Site", kBXSubText, {"a", "b", "c", "d", "e", "f", "g"}},
            col("Blank", {})};
}
constexpr int32_t kSiteColumn = 14, kBlankColumn = 15;
constexpr long kPointMapPolygons = 6;

class ThematicPointsInPolygonTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ChartViewerLayersTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Points", PointMapColumns()));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxPointFrequencyInPolygonID);
        ASSERT_EQ(SetSelectionLists(viewer, {{0, 2, 4, 6, 8, 10}}), 1);
        SetVariablePicks(viewer, 0, 12, 13);
        SetSelectedFlag(viewer->chart.dataView->GetObject(1));
        viewer->chart.legendOn = 0;
        for (int i = 0; i < 256; i++)
            viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>(65535 - i * 257)};
        Show(3);
    }
    void TearDown() override
    {
        if (viewer) viewer->EmptyThePendingWorksheetQueue();
        ChartViewerLayersTest::TearDown();
    }
    // "Show" by item; check boxes: markers, 1:1, axes, no borders.
    void Show(int item, int markers = 0) { SetPaletteValues(viewer, {}, {markers, 1, 0, 1}, {item}); }
    // The values of a stored frequency list, drawn on screen at the viewer's size.
    std::vector<double> StoredValues()
    {
        viewer->actionRequests.pointsInPolygon[0] = 1;
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<double> out;
        VoidPointerStack* queue = viewer->requests.pendingWorksheets;
        if (!queue || queue->Howmany() != 1) return out;
        auto* list = static_cast<VoidPointerStack*>(queue->GetItem(0));
        for (int32_t i = 0; i < list->Howmany(); ++i) out.push_back(static_cast<PointInPolygonRecord*>(list->GetItem(i))->value);
        viewer->EmptyThePendingWorksheetQueue();
        return out;
    }
};

TEST_F(ThematicPointsInPolygonTest, EachMeasureCountsEveryPointOnceInPickOrder)
{
    const double n = 7;
    struct Case {
        int item;
        std::vector<double> values;   // P1, P2, Outer, Inner, Small, Empty
    } cases[] = {
        {3, {2, 2, 2, 0, 0, 0}},
        {4, {200 / n, 200 / n, 200 / n, 0, 0, 0}},   // of all seven points: not 100 in all
        {5, {1, 0, 0, 0, 0, 0}},
        {6, {50, 0, 0, 0, 0, 0}},                   // a polygon without points: 0
        {8, {0.5, 0.5, 2.0 / 30, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Show(c.item);
        const std::vector<double> got = StoredValues();
        ASSERT_EQ(got.size(), c.values.size()) << c.item;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.values[i], 1e-12) << c.item << " polygon " << i;
    }
    EXPECT_STREQ(viewer->requests.thematicValueLabel, "Point Density");
    // The same counts in a smaller pane: membership does not hang on the pixels.
    Show(3);
    SizeTheViewerWindow(viewer, 300, 260);
    EXPECT_EQ(StoredValues(), (std::vector<double>{2, 2, 2, 0, 0, 0}));
}

TEST_F(ThematicPointsInPolygonTest, MembershipRecordsCopyThePointsAndWaitBehindTheValues)
{
    viewer->actionRequests.pointsInPolygon[0] = 1;
    viewer->actionRequests.pointsInPolygon[1] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // One list a drawing: the values now, the membership at the next drawing.
    ASSERT_EQ(viewer->requests.pendingWorksheets->Howmany(), 1);
    EXPECT_EQ(viewer->actionRequests.pointsInPolygon[0], 0);
    EXPECT_EQ(viewer->actionRequests.pointsInPolygon[1], 1);
    EXPECT_EQ(viewer->requests.redrawRequest, 1);
    viewer->EmptyThePendingWorksheetQueue();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.pointsInPolygon[1], 0);
    ASSERT_EQ(viewer->requests.pendingWorksheets->Howmany(), 1);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxPointFrequencyInPolygonID);
    auto* list = static_cast<VoidPointerStack*>(viewer->requests.pendingWorksheets->GetItem(0));
    // Six points in polygons, in point order; the point in none has no record.
    const std::vector<std::string> polygon{"P1", "P1", "P2", "P2", "Outer", "Outer"};
    ASSERT_EQ(list->Howmany(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        auto* r = static_cast<PointInPolygonRecord*>(list->GetItem(i));
        EXPECT_EQ(r->polygonName, polygon[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(r->hasParameters, 1);
        EXPECT_NE(r->pointName, nullptr);
    }
    auto* second = static_cast<PointInPolygonRecord*>(list->GetItem(1));
    EXPECT_EQ(second->x, 1.5);
    EXPECT_EQ(second->y, 0.5);
    EXPECT_TRUE(IsSelected(&second->parameters)) << "a copy of the row's parameters";
    EXPECT_NE(&second->parameters, viewer->chart.dataView->GetObject(1));
    // The idle step makes the worksheet and frees every record.
    std::unique_ptr<BXTableWindow> w(viewer->CreateThePendingWorksheetForThematicPointInPolygonChart());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::string(w->GetPointerToWindowTitle()).rfind("Point Membership", 0), 0u);
    BXVirtualDataBase* sheet = w->GetVirtualDataBase();
    ASSERT_EQ(sheet->GetTheNumberOfVariables(), 3);
    EXPECT_STREQ(sheet->GetPointerToVariableName(2), "Polygon");
    EXPECT_EQ(sheet->GetValue(1L, 0L), 1.5);
    // The polygon column is text, for the window that shows it too, and holds each
    // point's polygon.
    EXPECT_EQ(sheet->GetVariableMainTypeAsPositionInMenuList(2L), kMenuText);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(2), kMenuText);
    for (int32_t i = 0; i < 6; ++i) {
        const char* text = sheet->GetPointerToTextValue(i, 2L);
        EXPECT_EQ(std::string(text ? text : "(none)"), polygon[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
}

TEST_F(ThematicPointsInPolygonTest, PointsThatCannotBeBuiltSayWhyTheMapStandsAlone)
{
    struct Case {
        int item, markers;
        int32_t x, y;
        PostedPane pane;
    } cases[] = {
        {3, 0, kSiteColumn, 13, PostedPane::NoValidData},    // a text X counts nothing
        {1, 1, 12, kSiteColumn, PostedPane::NoValidData},    // nor marks anything
        {6, 0, kBlankColumn, 13, PostedPane::NoValidData},   // no row defined in both
        {3, 0, -1, 13, PostedPane::InsufficientSelections},  // a measure without its X
        {1, 1, 12, -1, PostedPane::InsufficientSelections},  // markers without their Y
        {1, 0, -1, -1, PostedPane::None},                    // outlines ask for no points
        {1, 0, kSiteColumn, 13, PostedPane::None},
        {3, 0, 12, 13, PostedPane::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item << " markers " << c.markers << " x " << c.x << " y " << c.y);
        viewer->paneMessages.pending.clear();
        SetVariablePicks(viewer, 0, c.x, c.y);
        Show(c.item, c.markers);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), c.pane);
    }
}

TEST_F(ThematicPointsInPolygonTest, MarkersFillTheHitListAndThePrintAgrees)
{
    // Outlines without markers make no points and no hits.
    Show(1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    viewer->actionRequests.pointsInPolygon[0] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.pointsInPolygon[0], 1) << "outlines keep a request for a measure";
    viewer->actionRequests.pointsInPolygon[0] = 0;
    // Counts with markers: a hit per point, at the point's own row.
    Show(3, 1);
    viewer->chart.legendOn = 1;
    const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, "thematic-points-in-polygon");
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("thematic-points-in-polygon.png").c_str());
    EXPECT_TRUE(a.hitListKept);
    EXPECT_GT(a.inked, 100);
    EXPECT_LT(a.differing, a.inked / 10 + 20);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 7u);
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].objectIndex, static_cast<int32_t>(i));
    // The fill: P1 holds the most points (entry 255), Inner none (but lies under Outer's count).
    int h = 0, v = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(0.5, 1.5, &h, &v);
    EXPECT_EQ(ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF, 0xFF0000u);
    viewer->GetGraphicsPort()->GetIntegerCoordinates(7.9, 7.9, &h, &v);
    EXPECT_EQ(ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF, 0x0000FFu);
}

}  // namespace
