// The pie, triangle-pie and square-pie grids (charts 13, 101, 102): the grid of cells, the
// pane conditions (every glyph variable tested for negatives), the slice order, the legend
// texts, the click that selects an object in every glyph in one drawing, the theme's pie
// outline, and screen against print with the print leaving the viewer's state alone.
#include "viewer/core/ViewerChartFamilies.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/pie/PieGridCharts.h"
#include "charts/pie/PieLegendText.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/labels/XYOffsetVector.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Eight rows "A" to "H": a, b and c positive (a sums to 360, so its slices are its values
// in degrees), d with a negative value in row C, e with row A holding 0.4 % of its total,
// f positive.
std::vector<HeadlessColumn> PieGridColumns(int rows = 8)
{
    HeadlessColumn name{"name", kBXSubText, {}}, a{"a", kBXSubNumbers, {}}, b{"b", kBXSubNumbers, {}},
        c{"c", kBXSubNumbers, {}}, d{"d", kBXSubNumbers, {}}, e{"e", kBXSubNumbers, {}}, f{"f", kBXSubNumbers, {}};
    const double small[8] = {0.4, 10, 10, 10, 10, 20, 20, 19.6};
    for (int i = 0; i < rows; i++) {
        name.values.push_back(rows == 8 ? std::string(1, static_cast<char>('A' + i)) : "r" + std::to_string(i));
        a.values.push_back(std::to_string(10 * (i % 8 + 1)));
        b.values.push_back(std::to_string(i % 8 + 1));
        c.values.push_back("5");
        d.values.push_back(i == 2 ? "-3" : std::to_string(i + 1));
        e.values.push_back(std::to_string(small[i % 8]));
        f.values.push_back(std::to_string(2 * (i % 8) + 1));
    }
    return {name, a, b, c, d, e, f};
}

class PieGridChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        // The slice colours, as the running program builds them at start-up.
        app->BuildColorPalettesForWindows();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Pies", PieGridColumns()));
    }
    // Items 1 to 3 of the fourth chart-type button.
    void Chart(int id)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 3, id == 13 ? 1 : id == 101 ? 2 : 3), 1);
        ASSERT_EQ(viewer->chart.chartType, id);
        viewer->chart.nameVariable = 0;
    }
    // Sliders: ratio or segment spacing, pies per row, cell spacing; check boxes as given;
    // pop-ups "Size:", "Use:", "Show:".
    void Choose(std::vector<long> variables, double perRow = 1, double spacing = 0.1, int show = 3,
                std::initializer_list<int> checks = {0, 0, 0, 0})
    {
        SetPaletteValues(viewer, {0, perRow, spacing}, checks, {1, 2, show});
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables.empty() ? -1 : variables[0]), -1);
    }
    // One of the pie grids' own pane messages waits.
    bool PiePaneKeyPosted() const
    {
        return Posted("DrawNoValidDataForPieChartMessage") || Posted("DrawTooManyDataPointsForThisPieChartMessage") ||
               Posted("Bx_InsufficientSelections_Pie Charts");
    }
};

}  // namespace

// Five glyphs at two a row stand in three rows with the last cell empty; three glyphs at
// up to ten a row take three columns; one glyph fills its cell whatever the spacing.
TEST_F(PieGridChartTest, GlyphsStandInTheirGridCells)
{
    ASSERT_NO_FATAL_FAILURE(Chart(13));
    viewer->chart.legendOn = 0;
    struct Case {
        std::vector<long> variables;
        double perRow, spacing;
        long columns, rows;
    } cases[] = {
        {{1, 2, 3, 5, 6}, 2, 0.1, 2, 3},
        {{1, 2, 3}, 10, 0.1, 3, 1},
        {{1}, 1, 0.3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variables.size());
        Choose(c.variables, c.perRow, c.spacing);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_FALSE(PiePaneKeyPosted());
        const long k = static_cast<long>(c.variables.size());
        for (long j = 0; j < c.columns * c.rows; j++) {
            const longRect cell = GridCell(j, c.columns, c.rows);
            // The circle stands in the square of the cell's shorter side at its left or top.
            const int side = std::min(cell.right - cell.left, cell.bottom - cell.top);
            const int inset = k > 1 ? static_cast<int>(side * c.spacing) : 0;
            const int r = side / 2 - inset;
            const int cx = cell.left + side / 2, cy = cell.top + side / 2;
            // Near the rim, inside the shrunk circle, and just outside the circle.
            const uint32_t inside = WindowPixel(cx + r * 8 / 10, cy + 2), outside = WindowPixel(cx, cy - r - 4);
            if (j < k) {
                EXPECT_NE(inside, 0xFFFFFFu) << "glyph " << j;
            } else {
                EXPECT_EQ(inside, 0xFFFFFFu) << "empty cell " << j;
            }
            EXPECT_EQ(outside, 0xFFFFFFu) << "cell " << j;
        }
    }
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("pie-grid-one.png").c_str());
}

// The pane conditions, with their keys; a negative value in any glyph variable refuses
// the pies, not only in the first.
TEST_F(PieGridChartTest, ConditionsNameTheirKeys)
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
        {"negative second", 8, {1, 4}, 1, noData},
        {"no pick", 8, {1}, -1, "Bx_InsufficientSelections_Pie Charts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Pies", PieGridColumns(c.rows)));
        for (int id : {13, 102}) {
            ASSERT_NO_FATAL_FAILURE(Chart(id));
            Choose(c.variables);
            SetVariablePicks(viewer, c.pick, -1);
            std::vector<std::string> keys;
            ASSERT_NO_FATAL_FAILURE(RunTheScreenPassForItsKeys(&keys));
            if (c.key.empty()) {
                EXPECT_FALSE(PiePaneKeyPosted()) << id;
            } else {
                EXPECT_TRUE(HasKey(keys, c.key)) << id;
            }
            // Output drawings post nothing.
            ExpectThePrintPostsNothing(bxSimpleObjectPieID);
        }
    }
    ExpectTheEntryWritesItsTag(bxSimpleObjectPieID, "@ ent pie");
}

// A pie of more rows than it can show says so in its pane, where the chart would be, with
// the counts; the hint still goes to the palette, and output drawings write nothing.
TEST_F(PieGridChartTest, APieOfTooManyRowsSaysWhyInItsPane)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Pies", PieGridColumns(300)));
    ASSERT_NO_FATAL_FAILURE(Chart(13));
    Choose({1});
    const longRect pane = Pane();
    Rect window{};
    GetPortBounds(viewer->GetBaseWindowPort(), &window);
    auto textsInThePane = [&](const DrawTraceCapture& trace) {
        int n = 0;
        for (const auto& e : trace.Entries()) {
            if (e.operation != "ATSUDrawText" && e.operation != "DrawString") continue;
            // A Quartz context's y runs up from the window's bottom.
            const double h = e.arguments[0];
            const double v = e.operation == "ATSUDrawText" ? (window.bottom - window.top) - e.arguments[1] : e.arguments[1];
            if (h >= pane.left && h < pane.right && v >= pane.top && v < pane.bottom) ++n;
        }
        return n;
    };
    {
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        // The message's first line when the display messages are loaded, and the counts.
        EXPECT_EQ(textsInThePane(trace), app->GetPointerToMessageListInGlobalMessageList(
                                             "DrawTooManyDataPointsForThisPieChartMessage") ? 2 : 1);
    }
    EXPECT_TRUE(Posted("DrawTooManyDataPointsForThisPieChartMessage"));
    // Dark text in the middle band of the pane, nothing of a pie.
    int inked = 0;
    const int middle = (pane.top + pane.bottom) / 2;
    for (int v = middle - 20; v < middle + 20; v++)
        for (int h = pane.left; h < pane.right; h++)
            if ((WindowPixel(h, v) & 0xFF) < 0xC0) ++inked;
    EXPECT_GT(inked, 50);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("pie-too-many-rows.png").c_str());
    DrawTraceCapture output;
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxSimpleObjectPieID)->print);
    EXPECT_EQ(textsInThePane(output), 0);
}

// The objects stand in the chart's name order (the map its legend's hits and drags use)
// when it is a permutation of them, and in the view's order otherwise; the user's variable
// order moves no object. The active chart keeps the rows it drew.
TEST_F(PieGridChartTest, TheNameOrderOrdersTheObjects)
{
    auto drawnRows = [&] {
        std::vector<long> rows;
        for (int32_t i = 0; i < viewer->dragging.pieObjectCount; i++) rows.push_back(viewer->dragging.pieObjects[i]);
        return rows;
    };
    uint8_t* names = viewer->chart.orderMaps[ViewerChartFamilies::kOrderMapGeneral];
    for (int type : {13, 101, 102}) {
        SCOPED_TRACE(type);
        ASSERT_NO_FATAL_FAILURE(Chart(type));
        Choose({1});
        for (int i = 0; i < 256; i++) names[i] = static_cast<uint8_t>(i < 8 ? 7 - i : i);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(drawnRows(), (std::vector<long>{7, 6, 5, 4, 3, 2, 1, 0}));
        // A legend drag of the first entry to the third place.
        viewer->MoveVariableObjectIndicesForCurrentSelectionPieVersion(0, 2);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<long> dragged = drawnRows();
        ASSERT_EQ(dragged.size(), 8u);
        for (int k = 0; k < 8; k++) EXPECT_EQ(dragged[static_cast<size_t>(k)], names[k]) << k;
        names[0] = names[1];   // one object twice, another missing
        for (int i = 0; i < 8; i++) viewer->userVariableOrder.order[i] = static_cast<uint8_t>(7 - i);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(drawnRows(), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7}));
        viewer->userVariableOrder.Reset();
    }
}

// "Show:" 1 to 5 for the 0.4 % object and a 25 % one.
TEST(PieGridLegendTextTest, ShowChoosesTheText)
{
    struct Case {
        int show;
        double value;
        std::string text;
    } cases[] = {
        {2, 0.4, " < 1%"}, {5, 0.4, "A (< 1%)"}, {3, 0.4, "A (< 1%)"}, {2, 25, "25%"}, {5, 25, "A (25%)"},
    };
    for (const Case& c : cases) EXPECT_EQ(PieGridLegendText(nullptr, c.show, "A", c.value, 100), c.text) << c.show;
}

// The legend texts with values go through the shared number format.
TEST_F(PieGridChartTest, LegendValuesUseTheNumberFormat)
{
    ApplicationChartNumberFormat numbers;
    numbers.SetFloatingFormat(0, 2, 2);
    EXPECT_EQ(PieGridLegendText(&numbers, 1, "A", -12.5, 100), "12.50");
    EXPECT_EQ(PieGridLegendText(&numbers, 4, "A", 12.5, 100), "A (12.50)");
}

// A click on object D's slice in the first pie selects D in all three pies in one drawing
// (it lies in three glyphs and does not flip back), clears the click and asks for the
// selection to be reported; a print before leaves the click waiting.
TEST_F(PieGridChartTest, AClickSelectsTheObjectInEveryGlyph)
{
    for (int id : {13, 101, 102}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(Chart(id));
        viewer->chart.legendOn = 0;
        Choose({3, 1, 2}, 3, 0.1);
        SetSelectedRows(viewer, {});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const uint32_t slot3 = Rgb(viewer->chart.pieSliceColour[3]);
        const uint32_t chosen = Rgb(app->GetTheApplicationPreferences()->selectedObjectColor);
        // A pixel of D's slice with the whole click square inside the slice.
        const Point p = APixelDeepInside(GridCell(0, 3, 1), slot3, 1);
        ASSERT_NE(p.h, -1);
        ASSERT_NO_FATAL_FAILURE(SelectThroughThePendingSelection(p, bxSimpleObjectPieID, 3, 8));
        for (long j = 0; j < 3; j++) {
            EXPECT_TRUE(PixelsOf(GridCell(j, 3, 1), slot3).empty()) << "glyph " << j;
            EXPECT_FALSE(PixelsOf(GridCell(j, 3, 1), chosen).empty()) << "glyph " << j;
        }
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(("pie-grid-" + std::to_string(id) + "-selected.png").c_str()).c_str());
    }
}

// A theme that sets slot 20 gives the pie outline and, with the unicolor outline on, the
// legend swatch outline; without the slot, or with the box off, the chart's own colours.
TEST_F(PieGridChartTest, TheThemesPieOutlineReplacesTheChartsOwn)
{
    ASSERT_NO_FATAL_FAILURE(Chart(13));
    const RGBColor own{1000, 2000, 3000}, themed{60000, 0, 30000};
    viewer->mirrors.pieAxis.outlineColour = own;
    for (bool slot : {true, false}) {
        ViewerColorThemeRecord theme{};
        app->InitThisColorThemeRecord(&theme);
        theme.colours[20] = themed;
        theme.switches[20] = slot ? 1 : 0;
        char name[16] = "pies";
        name[4] = slot ? '1' : '0';
        ASSERT_EQ(app->TakeACopyAndStoreNewColorTheme(&theme, name), 1);
        viewer->window.colourTheme = app->GetIDForThisColorThemeName(name);
        viewer->CreatePieAxisPatchedForColorTheme();
        const RGBColor expected = slot ? themed : own;
        EXPECT_EQ(Rgb(viewer->pieAxisForTheme.outlineColour), Rgb(expected)) << slot;
        EXPECT_EQ(Rgb(viewer->mirrors.pieAxis.outlineColour), Rgb(own)) << "the chart's record is kept";
        EXPECT_EQ(Rgb(*viewer->GetPointerToLegendItemOutlineColorForPieObject(1)), Rgb(expected)) << slot;
        EXPECT_EQ(viewer->GetPointerToLegendItemOutlineColorForPieObject(0), viewer->GetPointerToLegendItemOutlineColor());
    }
    viewer->window.colourTheme = -1;
    viewer->CreatePieAxisPatchedForColorTheme();
    EXPECT_EQ(Rgb(viewer->pieAxisForTheme.outlineColour), Rgb(own));
}

// Each chart with its legend, on screen and printed into a PDF: the two agree over the
// pane, and the print leaves the hit list, the active chart's rows and the manual labels.
TEST_F(PieGridChartTest, ScreenAndPrintAgree)
{
    SetSelectedRows(viewer, {1});
    for (int id : {13, 101, 102}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(Chart(id));
        Choose({1, 2, 3}, 2, 0.05, 3, {0, 1, 1, 0});
        const std::string name = "pie-grid-" + std::to_string(id);
        ExpectTheScreenAndPrintToAgree(viewer, name);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath((name + ".png").c_str()).c_str());
        EXPECT_TRUE(LegendDrawn(viewer, 0));
        const int32_t* rowsBefore = viewer->dragging.pieObjects;
        ShortXYVectorWithDataPointer* labelsBefore = viewer->window.manualPieLabels;
        GraphicsPort* labelPortBefore = viewer->window.pieLabelPort;
        const int32_t overhang = viewer->pieLabelOverhang;
        viewer->pieLabelOverhang = 0;
        if (id == 13) viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxSimpleObjectPieID)->print);
        else if (id == 101) viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxSimpleObjectTrianglePieID)->print);
        else viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxSimpleObjectSquarePieID)->print);
        EXPECT_EQ(viewer->dragging.pieObjects, rowsBefore);
        EXPECT_EQ(viewer->window.manualPieLabels, labelsBefore);
        EXPECT_EQ(viewer->window.pieLabelPort, labelPortBefore);
        EXPECT_EQ(viewer->pieLabelOverhang, 0);
        viewer->pieLabelOverhang = overhang;
    }
}

// Each page-print wrapper draws its chart's print drawer between the two object passes.
TEST_F(PieGridChartTest, PagePrintWrappersDrawTheirChart)
{
    struct Case {
        int id;
        ChartContextDrawer wrapper;
        ChartContextDrawer drawer;
    } cases[] = {
        {13, &ChartPagePrintOf<bxSimpleObjectPieID>, ChartTypeRowOf(bxSimpleObjectPieID)->print},
        {101, &ChartPagePrintOf<bxSimpleObjectTrianglePieID>, ChartTypeRowOf(bxSimpleObjectTrianglePieID)->print},
        {102, &ChartPagePrintOf<bxSimpleObjectSquarePieID>, ChartTypeRowOf(bxSimpleObjectSquarePieID)->print},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(Chart(c.id));
        Choose({1, 2});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<std::string> direct = PrintOperations(c.drawer);
        const std::vector<std::string> wrapped = PrintOperations(c.wrapper);
        EXPECT_EQ(viewer->drawingObjectsBelowChart, 0);
        EXPECT_FALSE(direct.empty());
        EXPECT_EQ(wrapped, direct);
    }
}

// One pie a row, titles on: each title stands under its own pie, inside its own cell, so no
// title runs into the row below or out of the pane below the last pie.
TEST_F(PieGridChartTest, TitlesOfOnePieARowStayInTheirCells)
{
    ASSERT_NO_FATAL_FAILURE(Chart(13));
    Choose({1, 2, 5}, 1, 0.1, 3, {0, 1, 0, 0});
    Rect window{};
    GetPortBounds(viewer->GetBaseWindowPort(), &window);
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("pie-grid-titles-one-a-row.png").c_str());
    const longRect pane = Pane();
    int titles = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation != "ATSUDrawText") continue;
        // The text's top and foot in window pixels (a Quartz context's y runs up).
        const double top = (window.bottom - window.top) - e.arguments[1], foot = top + e.arguments[5];
        const double middle = (top + foot) / 2;
        if (middle < pane.top || middle > pane.bottom + 40) continue;
        // Which cell the text's middle is in: all of it stays there.
        int row = -1;
        for (int j = 0; j < 3; j++) {
            const longRect c = GridCell(j, 1, 3);
            if (middle >= c.top && middle < c.bottom) row = j;
        }
        ASSERT_GE(row, 0) << "a text at " << top << " to " << foot << " lies below the pane, which ends at " << pane.bottom;
        const longRect c = GridCell(row, 1, 3);
        EXPECT_GE(top, c.top - 1) << "row " << row;
        EXPECT_LE(foot, c.bottom + 1) << "row " << row << ": a text reaches into the next row";
        ++titles;
    }
    EXPECT_GE(titles, 3);
}

// Rows 10 to 23 are patterned by default. Where no pattern can be had (this program loads
// none) their slices are drawn in their plain colours, and so is every swatch of the
// legend: each shows its slice's colour, none is left empty.
TEST_F(PieGridChartTest, ASwatchWithoutItsPatternShowsItsSlicesColour)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Pies", PieGridColumns(24)));
    ASSERT_NO_FATAL_FAILURE(Chart(13));
    Choose({1}, 1, 0.05, 3, {0, 1, 0, 0});
    viewer->chart.legendOn = 1;
    ASSERT_TRUE(viewer->chart.pieSeriesByte[10] && viewer->chart.pieSeriesByte[23]);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("pie-grid-plain-swatches.png").c_str());
    longRect box{};
    ASSERT_TRUE(LegendDrawn(viewer, 0, &box));
    const longRect cell = GridCell(0, 1, 1);
    // Rows of item height h: the swatch of row i from (m, m + i (h + g)) of the box, h wide.
    const int h = viewer->chart.legendItemSize[0], m = h / 2, g = static_cast<int>(0.4 * h);
    ASSERT_GT(h, 4);
    const int left = box.left + viewer->drawing.globalOffset[0] + m, top = box.top + viewer->drawing.globalOffset[1] + m;
    for (int i = 0; i < 24; i++) {
        SCOPED_TRACE(i);
        const uint32_t colour = Rgb(viewer->chart.pieSliceColour[i]);
        EXPECT_FALSE(PixelsOf(cell, colour).empty()) << "its slice";
        EXPECT_EQ(WindowPixel(left + h / 2, top + i * (h + g) + h / 2), colour) << "its swatch";
    }
}

// A pie's labels placed by hand, drawn by a screen pass and then dragged, as a user drags a
// label of a narrow slice away from its neighbours: the port kept for the drag no longer
// holds the pass's context (ended with the pass), and the drag measures through it and
// moves the label's offsets.
TEST_F(PieGridChartTest, ALabelDrawnOnScreenIsDraggedAfterThePass)
{
    ASSERT_NO_FATAL_FAILURE(Chart(13));
    Choose({5}, 1, 0.1, 3, {0, 0, 0, 1});
    int ok = 0;
    delete viewer->mirrors.pieOffsets[0];
    viewer->mirrors.pieOffsets[0] = new Bx_XYOffset_Vector(8, &ok);
    ASSERT_EQ(ok, 1);
    Bx_XYOffset_Vector* depot = viewer->mirrors.pieOffsets[0];
    for (long i = 0; i < 8; i++) depot->SetNamflag(1, i);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("pie-grid-manual-labels.png").c_str());
    ShortXYVectorWithDataPointer* labels = viewer->window.manualPieLabels;
    GraphicsPort* port = viewer->window.pieLabelPort;
    ASSERT_NE(labels, nullptr);
    ASSERT_NE(port, nullptr);
    ASSERT_EQ(labels->HowMany(), 8);
    EXPECT_EQ(port->GetCGContextForPort(), nullptr);

    // Row A's slice is the narrowest (0.4 % of the total).
    const ObjectClassForManualPie* label = nullptr;
    for (int32_t i = 0; i < labels->HowMany() && !label; i++) {
        auto* candidate = static_cast<ObjectClassForManualPie*>(labels->GetPointerArray()[i]);
        if (candidate && candidate->objectIndex == 0) label = candidate;
    }
    ASSERT_NE(label, nullptr);
    ObjectParameters* row = label->objectParameters;
    const longRect box = label->labelRect;
    const int16_t x = GetObjectNameOffsetX(depot->GetPointerToObject(0)), y = GetObjectNameOffsetY(depot->GetPointerToObject(0));
    const Point start{static_cast<int16_t>((box.top + box.bottom) / 2), static_cast<int16_t>((box.left + box.right) / 2)};
    UseFakeClock(0);
    ScriptPointerPath(viewer->GetWindowPtr(), {start, Point{static_cast<int16_t>(start.v - 9), static_cast<int16_t>(start.h - 30)}}, 0,
                      2);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    Point click = start;
    Rect limit{0, 0, 2000, 2000};
    viewer->TrackNameBoxMarqueeFor2DPies(&click, &limit, row);
    UseRealClock();
    // Offsets are in points: the screen's movement over the magnification.
    const double m = port->GetPortMagnification();
    EXPECT_EQ(GetObjectNameOffsetX(depot->GetPointerToObject(0)), static_cast<int>(std::trunc(x - 30 / m)));
    EXPECT_EQ(GetObjectNameOffsetY(depot->GetPointerToObject(0)), static_cast<int>(std::trunc(y + 9 / m)));
}
