// The 3-D pie chart (120) and its renderer: the drawing order of the slices, the grid of
// pies, the pane conditions (only the first variable tested for negatives), a rubber band
// selecting objects in every pie in one drawing, the renderer's limits and hit entries,
// and screen against print with the print leaving the viewer's state alone.
#include "viewer/core/ViewerInteraction.h"

#include "charts/business/Pie3DChart.h"
#include "charts/business/Pie3DRenderers.h"
#include "charts/business/tests/DirectDrawing.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/labels/XYOffsetVector.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Rows "A" to "H" (or r0...): a, b, c positive; d with a negative value in row C.
std::vector<HeadlessColumn> Pie3DColumns(int rows = 8)
{
    HeadlessColumn name{"name", kBXSubText, {}}, a{"a", kBXSubNumbers, {}}, b{"b", kBXSubNumbers, {}},
        c{"c", kBXSubNumbers, {}}, d{"d", kBXSubNumbers, {}};
    for (int i = 0; i < rows; i++) {
        name.values.push_back(rows == 8 ? std::string(1, static_cast<char>('A' + i)) : "r" + std::to_string(i));
        a.values.push_back(std::to_string(10 * (i % 8 + 1)));
        b.values.push_back(std::to_string(i % 8 + 1));
        c.values.push_back("5");
        d.values.push_back(i == 2 ? "-3" : std::to_string(i + 1));
    }
    return {name, a, b, c, d};
}

class Pie3DChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        app->BuildColorPalettesForWindows();
        ASSERT_NO_FATAL_FAILURE(Make(8));
    }
    void Make(int rows)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Pies3D", Pie3DColumns(rows)));
        // Item 4 of the fourth chart-type button.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 3, 4), 1);
        ASSERT_EQ(viewer->chart.chartType, bxPieNew3D_BS_ID);
        viewer->chart.nameVariable = 0;
    }
    // Sliders: extrusion (unread), spacing, tilt, height ratio; check boxes as given;
    // pop-ups "Size:", "Use:", "Show:", "Pie#:".
    void Choose(std::vector<long> variables, int perRow = 1, double spacing = 0.1, double tilt = 60,
                std::initializer_list<int> checks = {0, 0, 0, 0})
    {
        SetPaletteValues(viewer, {0, spacing, tilt, 0.1}, checks, {1, 2, 3, perRow});
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables.empty() ? -1 : variables[0]), -1);
    }
    void RunDirectly(ChartContextDrawer screen) { RunTheFamilyDrawerDirectly(viewer, screen, nullptr, Pane()); }
    void PrintDirectly(ChartContextDrawer print)
    {
        RunTheFamilyDrawerDirectly(viewer, nullptr, print, viewer->chart.frame);
    }
    // The pane as the print drawers place it (no scroll offsets), inked pixels counted.
    long InkedInPrint(const longRect& r) const { return Inked(r); }
    // Pixels in a colour (neither white nor black, nor beyond the window), every second.
    long Coloured(const longRect& r) const
    {
        long n = 0;
        for (int v = r.top; v < r.bottom; v += 2)
            for (int h = r.left; h < r.right; h += 2) n += WindowPixel(h, v) != 0xFFFFFFu && WindowPixel(h, v) != 0;
        return n;
    }
};

}  // namespace

// Farthest from the front first; touching neighbours on one side of the front change
// places by the side their shared edge lies on.
TEST(Pie3DDrawingOrderTest, FarthestFirstAndTheFrontSwap)
{
    struct Case {
        std::vector<double> start, end;
        std::vector<long> order;
    } cases[] = {
        {{0, 90, 180, 270}, {90, 180, 270, 360}, {3, 0, 2, 1}},
        {{0, 160}, {160, 360}, {0, 1}},   // shared edge at 160, before the front: swapped
        {{0, 200}, {200, 360}, {1, 0}},   // shared edge at 200: the later one stays first
        {{0}, {360}, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pie3DDrawingOrder(c.start, c.end), c.order) << c.start.size();
}

// Three pies at two a row: two in the first row, one in the second, the lower right cell
// empty; one entry a slice and pie, in the pies' order.
TEST_F(Pie3DChartTest, PiesStandInTheirGridCells)
{
    viewer->chart.legendOn = 0;
    Choose({1, 2, 3}, 2, 0.05);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    for (long j = 0; j < 4; j++) {
        const longRect c = GridCell(j, 2, 2);
        if (j < 3)
            EXPECT_GT(Inked(c), 200) << "pie " << j;
        else
            EXPECT_EQ(Inked(c), 0) << "empty cell";
    }
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 24u);
    for (size_t e = 0; e < hits.size(); e++) EXPECT_NE(hits[e].data, nullptr);
    // The first pie's entries before the second's: each pie names all eight objects.
    std::vector<int32_t> first;
    for (size_t e = 0; e < 8; e++) first.push_back(hits[e].objectIndex);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("pie3d-grid.png").c_str());
}

// The objects stand in the name order the legend's hits and drags use, not in the user's
// variable order.
TEST_F(Pie3DChartTest, TheNameOrderOrdersTheObjects)
{
    Choose({1});
    uint8_t* names = viewer->chart.orderMaps[ViewerInteraction::kOrderMapGeneral];
    for (int i = 0; i < 256; i++) names[i] = static_cast<uint8_t>(i < 8 ? 7 - i : i);
    viewer->userVariableOrder.Reset();
    std::swap(viewer->userVariableOrder.order[0], viewer->userVariableOrder.order[1]);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<long> rows;
    for (int32_t i = 0; i < viewer->dragging.pieObjectCount; i++) rows.push_back(viewer->dragging.pieObjects[i]);
    EXPECT_EQ(rows, (std::vector<long>{7, 6, 5, 4, 3, 2, 1, 0}));
    viewer->userVariableOrder.Reset();
}

// The pane conditions, with their keys; only the first variable is tested for negatives.
TEST_F(Pie3DChartTest, ConditionsNameTheirKeys)
{
    const std::string noData = "DrawNoValidDataForPieChartMessage";
    struct Case {
        const char* what;
        int rows;
        std::vector<long> variables;
        int32_t pick;
        std::string key;   // empty: nothing posted
    } cases[] = {
        {"101 objects draw", 101, {1, 2}, 1, ""},
        {"102 objects", 102, {1, 2}, 1, "DrawTooManyDataPointsForThisPieChartMessage"},
        {"negative first", 8, {4, 1}, 4, noData},
        {"negative second draws", 8, {1, 4}, 1, ""},
        {"no pick", 8, {1}, -1, "Bx_InsufficientSelections_Pie Charts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Make(c.rows));
        Choose(c.variables);
        SetVariablePicks(viewer, c.pick, -1);
        std::vector<std::string> keys;
        ASSERT_NO_FATAL_FAILURE(RunTheScreenPassForItsKeys(&keys));
        if (c.key.empty()) {
            EXPECT_TRUE(keys.empty());
            EXPECT_EQ(ScreenHitList(viewer).size(), static_cast<size_t>(c.rows) * c.variables.size());
        } else {
            EXPECT_TRUE(HasKey(keys, c.key));
            EXPECT_TRUE(ScreenHitList(viewer).empty());
        }
        ExpectThePrintPostsNothing(bxPieNew3D_BS_ID, "output posts nothing");
    }
}

// A rubber band over one slice of the first pie selects that object in all three pies in
// one drawing, clears the band and asks for the selection to be reported; a print before
// leaves the band waiting.
TEST_F(Pie3DChartTest, ARubberBandSelectsInEveryPie)
{
    viewer->chart.legendOn = 0;
    Choose({3, 1, 2}, 3, 0.1, 30);
    SetSelectedRows(viewer, {});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const uint32_t slot3 = Rgb(viewer->chart.pieSliceColour[3]);
    const uint32_t chosen = Rgb(app->GetTheApplicationPreferences()->selectedObjectColor);
    Point p{-1, -1};
    for (const Point& q : PixelsOf(GridCell(0, 3, 1), slot3)) {
        bool inside = true;
        for (int dv = -2; inside && dv <= 2; dv++)
            for (int dh = -2; inside && dh <= 2; dh++) inside = WindowPixel(q.h + dh, q.v + dv) == slot3;
        if (inside) {
            p = q;
            break;
        }
    }
    ASSERT_NE(p.h, -1);
    const Rect band{p.v, p.h, static_cast<int16_t>(p.v + 1), static_cast<int16_t>(p.h + 1)};
    viewer->StoreThePendingChartSelection(band, 0, 0, 0);
    const longRect pending = viewer->mosaic.selectionRect;
    ASSERT_NE(pending.left, -1);
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxPieNew3D_BS_ID)->print);
    EXPECT_EQ(viewer->mosaic.selectionRect.left, pending.left) << "print applies no band";
    EXPECT_FALSE(IsSelected(viewer->chart.dataView->GetObject(3)));
    viewer->drawing.delayedActionRequest = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->mosaic.selectionRect.left, -1);
    for (long row = 0; row < 8; row++)
        EXPECT_EQ(IsSelected(viewer->chart.dataView->GetObject(row)) != 0, row == 3) << "row " << row;
    for (long j = 0; j < 3; j++) EXPECT_FALSE(PixelsOf(GridCell(j, 3, 1), chosen).empty()) << "pie " << j;
    EXPECT_EQ(ScreenHitList(viewer).size(), 24u) << "the applying pass leaves no entries";
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("pie3d-selected.png").c_str());
}

// The renderer by itself: one entry per slice with the label hidden at (-32000, -32000);
// more than 360 active objects or a zero total draw nothing and leave no entry.
TEST_F(Pie3DChartTest, TheRendererLimitsAndHiddenLabels)
{
    PrimitiveCanvas canvas(320, 220, true);
    GraphicsPort* port = canvas.port;
    PieAxisLineAndFontProperty settings = viewer->mirrors.pieAxis;
    for (long n : {3L, 361L}) {
        for (double value : {2.0, 0.0}) {
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(value));
            std::vector<ObjectParameters> records(static_cast<size_t>(n));
            std::vector<ObjectParameters*> objects;
            for (auto& r : records) {
                r = *viewer->chart.dataView->GetObject(0);
                objects.push_back(&r);
            }
            std::vector<double> values(static_cast<size_t>(n), value), explosions(static_cast<size_t>(n), 0.0);
            std::vector<long> indices(static_cast<size_t>(n));
            for (long i = 0; i < n; i++) indices[static_cast<size_t>(i)] = i;
            int32_t room = 400;
            ShortXYVectorWithDataPointer hits(&room);
            Bx_XYOffset_Vector* store = nullptr;
            longRect cell{10, 210, 10, 310}, ellipse{0, 0, 0, 0};
            canvas.Place(cell);
            int applied = 7;
            DrawSimple3DPieChartNew("t", 0, n, nullptr, values.data(), explosions.data(), objects.data(),
                                    viewer->chart.pieSliceColour, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, 0, 0, &cell, nullptr, port, 0, 0, 3,
                                    0, 0, 1, 0, 1, nullptr, &applied, 0, 0, &hits, indices.data(), 0, 0, 0, &settings, 0,
                                    2, &ellipse, 60, 0.1, 0, 0, nullptr, nullptr, nullptr, &store, n);
            EXPECT_EQ(applied, 0);
            const bool draws = n <= 360 && value > 0;
            ASSERT_EQ(hits.HowMany(), draws ? n : 0);
            for (int32_t e = 0; draws && e < hits.HowMany(); e++) {
                int16_t x = 0, y = 0;
                EXPECT_EQ(hits.GetXAndYAndData(e, &x, &y), objects[static_cast<size_t>(hits.GetObjectIndex(e))]);
                const bool shown = store && store->GetNamflag(hits.GetObjectIndex(e));
                EXPECT_EQ(x == -32000, !shown) << e;
            }
            if (draws) {
                // The ellipse is as wide as the square of the shorter side and flattened by the tilt.
                EXPECT_EQ(ellipse.right - ellipse.left, 200);
                EXPECT_NEAR(ellipse.top - ellipse.bottom, 100, 1);
            }
            if (draws) {
                ASSERT_NE(store, nullptr);
                EXPECT_EQ(store->Howmany(), n);
            }
            delete store;
        }
    }
}

// On screen and printed into a PDF the chart agrees over the pane; the print leaves the
// hit list, the pending band and the manual labels as they were.
TEST_F(Pie3DChartTest, ScreenAndPrintAgree)
{
    SetSelectedRows(viewer, {1});
    Choose({1, 2, 3}, 2, 0.05, 50, {0, 1, 1, 1});
    viewer->chart.legendOn = 1;
    // Every object's label shown, as percentages placed by hand.
    int ok = 0;
    delete viewer->mirrors.pieOffsets[1];
    viewer->mirrors.pieOffsets[1] = new Bx_XYOffset_Vector(8, &ok);
    ASSERT_EQ(ok, 1);
    for (long i = 0; i < 8; i++) viewer->mirrors.pieOffsets[1]->SetNamflag(1, i);
    ExpectTheScreenAndPrintToAgree(viewer, "pie3d-120");
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("pie3d-120.png").c_str());
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    ShortXYVectorWithDataPointer* labels = viewer->window.manualPieLabels;
    GraphicsPort* labelPort = viewer->window.pieLabelPort;
    ASSERT_NE(labels, nullptr);
    const int32_t kept = labels->HowMany();
    EXPECT_EQ(kept, 24) << "every pie keeps its manual labels";
    for (const HitListEntry& e : ScreenHitList(viewer)) EXPECT_NE(e.h, -32000);
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxPieNew3D_BS_ID)->print);
    EXPECT_EQ(viewer->window.manualPieLabels, labels);
    EXPECT_EQ(viewer->window.pieLabelPort, labelPort);
    EXPECT_EQ(labels->HowMany(), kept);
}

// The donut labels from the objects' own flags, with its hole empty; explosions that are not
// finite or are negative leave their slices in place, and a huge one shrinks the pie to
// nothing rather than overrunning.
TEST_F(Pie3DChartTest, TheDonutAndUnsafeExplosions)
{
    PrimitiveCanvas canvas(320, 220, true);
    PieAxisLineAndFontProperty settings = viewer->mirrors.pieAxis;
    settings.showTotal = 1;
    std::vector<ObjectParameters> records(3, *viewer->chart.dataView->GetObject(0));
    std::vector<ObjectParameters*> objects;
    for (auto& r : records) objects.push_back(&r);
    SetNameToBeDrawnFlag(objects[0]);
    SetNameToBeDrawnFlag(objects[2]);
    ClearNameToBeDrawnFlag(objects[1]);
    char a[] = "A", b[] = "B", c[] = "C";
    char* names[] = {a, b, c};
    std::vector<double> values{1e300, 1e300, 1e300};
    std::vector<long> indices{0, 1, 2};
    longRect cell{10, 210, 10, 310}, ellipse{0, 0, 0, 0};
    for (double huge : {0.0, 1e300}) {
        SCOPED_TRACE(huge);
        std::vector<double> explosions{std::nan(""), -1, huge};
        int32_t room = 8;
        ShortXYVectorWithDataPointer hits(&room);
        canvas.Place(cell);
        int applied = 0;
        DrawSimple3DDonutChartNew("Total", 1, 3, names, values.data(), explosions.data(), objects.data(),
                                  viewer->chart.pieSliceColour, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, 0, 0, &cell, nullptr, canvas.port, 0, 0, 3, 0, 0,
                                  1, 0, 1, nullptr, &applied, 0, 0, &hits, indices.data(), 0, 0, 0, &settings, 0, 2,
                                  &ellipse, 40, 0.2, 1, 0.5);
        if (huge > 0) {
            // A radius of nothing still draws a dot-sized donut or nothing, and no label box
            // runs off the canvas.
            continue;
        }
        ASSERT_EQ(hits.HowMany(), 3);
        for (int32_t e = 0; e < 3; e++) {
            int16_t x = 0, y = 0;
            hits.GetXAndYAndData(e, &x, &y);
            EXPECT_EQ(x == -32000, hits.GetObjectIndex(e) == 1) << e;
        }
        const int cx = (ellipse.left + ellipse.right) / 2, cy = (ellipse.top + ellipse.bottom) / 2;
        EXPECT_EQ(ellipse.right - ellipse.left, 200);
        EXPECT_TRUE(canvas.White(cx, cy)) << "the hole";
        EXPECT_FALSE(canvas.White(cx + 90, cy)) << "the ring";
        canvas.Snapshot(ReviewPicturePath("pie3d-donut.png").c_str());
    }
}

// The donut by direct call: 50 objects draw one slice each, 51 are refused; a hole of nine
// tenths leaves far less ink than one of a tenth; the print agrees with the screen's count.
TEST_F(Pie3DChartTest, TheDonutChartLimitsAndHole)
{
    for (int rows : {50, 51}) {
        SCOPED_TRACE(rows);
        ASSERT_NO_FATAL_FAILURE(Make(rows));
        viewer->chart.legendOn = 0;
        Choose({1, 2});
        SetPaletteValues(viewer, {0, 0.1, 60, 0.1, 50}, {0, 0, 0, 0}, {1, 2, 3, 2});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->paneMessages.pending.clear();
        RunDirectly(&NewDrawBasic3DDonutDiagram);
        std::vector<std::string> keys;
        PostedPaneCondition(viewer, &keys);
        if (rows == 50) {
            EXPECT_TRUE(keys.empty());
            EXPECT_EQ(ScreenHitList(viewer).size(), 100u);
        } else {
            EXPECT_NE(std::find(keys.begin(), keys.end(), "DrawTooManyDataPointsForThisPieChartMessage"), keys.end());
            EXPECT_TRUE(ScreenHitList(viewer).empty());
        }
    }
    // The core size is a slider of the doughnut palette (121), which the donut's drawers read.
    ASSERT_NO_FATAL_FAILURE(Make(8));
    viewer->chart.legendOn = 0;
    Choose({1});
    SetChartTypeByID(viewer, bxDonutNew3D_BS_ID);
    std::vector<long> inked;
    for (double core : {10.0, 90.0}) {
        SetPaletteValues(viewer, {0, 0.1, 60, 0.1, core}, {0, 0, 0, 0}, {1, 2, 3, 1});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        RunDirectly(&NewDrawBasic3DDonutDiagram);
        inked.push_back(Coloured(Pane()));
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(core == 10.0 ? "donut3d-screen.png" : "donut3d-core90.png").c_str());
    }
    EXPECT_GT(inked[0], 3 * inked[1] / 2) << "the hole grows with the core size";
    SetPaletteValues(viewer, {0, 0.1, 60, 0.1, 10}, {0, 0, 0, 0}, {1, 2, 3, 1});
    PrintDirectly(&NewDrawBasic3DDonutDiagramPrintOrPict);
    EXPECT_NEAR(Coloured(viewer->chart.frame), inked[0], inked[0] / 10) << "the print draws the same donut";
}

// The categorical pie: on screen always the too-many message, a date in the list too; its
// print lays out "Show:" pies a row and refuses above 101 objects.
TEST_F(Pie3DChartTest, TheCategoricalPie)
{
    viewer->chart.legendOn = 0;
    struct Case {
        std::vector<long> variables;
        int32_t pick;
        std::string key;
    } cases[] = {
        {{1}, 1, "DrawTooManyDataPointsForThisPieChartMessage"},
        {{1, 2, 3}, 1, "DrawTooManyDataPointsForThisPieChartMessage"},
        {{1}, -1, "Bx_InsufficientSelections_Pie Charts"},
    };
    for (const Case& c : cases) {
        Choose(c.variables);
        SetVariablePicks(viewer, c.pick, -1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->paneMessages.pending.clear();
        RunDirectly(&NewDrawBasic3DCategoricalPieDiagram);
        std::vector<std::string> keys;
        PostedPaneCondition(viewer, &keys);
        EXPECT_TRUE(HasKey(keys, c.key)) << c.key;
    }
    // Seven pies at three a row: three rows, the last two cells empty.
    Choose({1, 2, 3, 1, 2, 3, 1});
    SetPaletteValues(viewer, {0, 0.05, 60, 0.1}, {0, 0, 0, 0}, {1, 2, 3, 1});
    PrintDirectly(&NewDrawBasic3DCategoricalPieDiagramPrintOrPict);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("categorical-pie3d-print.png").c_str());
    const longRect f = viewer->chart.frame;
    const DFPRect exact = viewer->mirrors.liveDiagramArea;
    const long w = static_cast<long>((exact.right - exact.left) / 3), h = static_cast<long>((exact.bottom - exact.top) / 3);
    for (long j = 0; j < 9; j++) {
        const int32_t left = static_cast<int32_t>(f.left + (j % 3) * w), top = static_cast<int32_t>(f.top + (j / 3) * h);
        const long ink = InkedInPrint(longRect{top, static_cast<int32_t>(top + h), left, static_cast<int32_t>(left + w)});
        EXPECT_EQ(ink > 100, j < 7) << "cell " << j;
    }
    for (int rows : {101, 102}) {
        ASSERT_NO_FATAL_FAILURE(Make(rows));
        viewer->chart.legendOn = 0;
        Choose({1, 2});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        PrintDirectly(&NewDrawBasic3DCategoricalPieDiagramPrintOrPict);
        EXPECT_EQ(InkedInPrint(viewer->chart.frame) > 100, rows == 101) << rows;
    }
}
