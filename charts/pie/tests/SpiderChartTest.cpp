// The spider chart (32): the axes clockwise from straight up, the refusals and their keys,
// the corner hit entries of the outline types, the repaired scale font kept in the record,
// and screen against print for all eight types.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/pie/SpiderChart.h"
#include "dialogs/legends/BaseLegendDialog.h"
#include "graphics/port/GraphicsPort.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Rows of a, b, c (row 3 the largest of each), an all-zero z, n with a negative value and
// two percentage columns, one reaching 100.00001 and one 100.0001.
std::vector<HeadlessColumn> SpiderColumns(int rows = 4)
{
    HeadlessColumn a{"a", kBXSubNumbers, {}}, b{"b", kBXSubNumbers, {}}, c{"c", kBXSubNumbers, {}},
        z{"z", kBXSubNumbers, {}}, n{"n", kBXSubNumbers, {}}, p{"p", kBXSubNumbers, {}}, q{"q", kBXSubNumbers, {}};
    for (int i = 0; i < rows; i++) {
        const bool top = i % 4 == 3;
        a.values.push_back(top ? "40" : std::to_string(10 + i % 4));
        b.values.push_back(top ? "20" : std::to_string(5 + i % 4));
        c.values.push_back(top ? "80" : std::to_string(20 + i % 4));
        z.values.push_back("0");
        n.values.push_back(i == 1 ? "-1" : "3");
        p.values.push_back(top ? "100.00001" : "50");
        q.values.push_back(top ? "100.0001" : "50");
    }
    return {a, b, c, z, n, p, q};
}

class SpiderChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        app->BuildColorPalettesForWindows();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Spider", SpiderColumns()));
        ASSERT_NO_FATAL_FAILURE(Chart());
    }
    // Item 1 of the seventh chart-type button.
    void Chart()
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 6, 1), 1);
        ASSERT_EQ(viewer->chart.chartType, bxSpiderID);
    }
    void Choose(std::vector<long> variables, int type, std::initializer_list<int> checks = {0, 0})
    {
        SetPaletteValues(viewer, {}, checks, {type});
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables.empty() ? -1 : variables[0]), -1);
    }
};

}  // namespace

// Three axes: axis 0 straight up, axis 1 at 330° and axis 2 at 210°. Row 3 holds every
// variable's maximum, so its corners lie at the axis ends; an object's entries are those of
// axes 1 and 2, then axis 0, and entry k × n + i belongs to object k.
TEST_F(SpiderChartTest, AxesRunClockwiseFromTheTopAndCornersAreHitEntries)
{
    for (int type : {3, 7}) {
        SCOPED_TRACE(type);
        Choose({0, 1, 2}, type);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        GraphicsPort* port = viewer->GetGraphicsPort();
        ASSERT_NE(port, nullptr);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 12u);
        auto at = [&](double degrees, int* h, int* v) {
            port->GetIntegerCoordinates(std::cos(degrees * M_PI / 180), std::sin(degrees * M_PI / 180), h, v);
        };
        int h = 0, v = 0;
        at(330, &h, &v);
        EXPECT_EQ(hits[9].h, h);
        EXPECT_EQ(hits[9].v, v);
        at(210, &h, &v);
        EXPECT_EQ(hits[10].h, h);
        EXPECT_EQ(hits[10].v, v);
        port->GetIntegerCoordinates(0, 1, &h, &v);
        EXPECT_EQ(hits[11].h, h);
        EXPECT_EQ(hits[11].v, v);
        for (size_t e = 0; e < hits.size(); e++) EXPECT_EQ(hits[e].definedIndex, static_cast<int32_t>(e / 3));
    }
    // The bands register no entries.
    Choose({0, 1, 2}, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
}

// The refusals with their keys; the percentage limit is 100.00001.
TEST_F(SpiderChartTest, RefusalsNameTheirKeys)
{
    struct Case {
        const char* what;
        std::vector<long> variables;
        int type;
        std::string key;   // empty: draws
    } cases[] = {
        {"two variables", {0, 1}, 3, "Bx_InsufficientSelections_Spider Charts"},
        {"an all-zero variable", {0, 1, 3}, 3, "DrawCannotTakeProportionsOfAnAllZeroVariableMessage"},
        {"an all-zero variable, bands", {0, 1, 3}, 1, "DrawCannotTakeProportionsOfAnAllZeroVariableMessage"},
        {"a negative value", {0, 4, 3}, 3, "DrawCannotHaveNegativeValuesMessage"},
        {"100.00001", {0, 1, 5}, 5, ""},
        {"100.0001", {0, 1, 6}, 5, "DrawOutside100PercentMessage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(c.variables, c.type);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.key.empty()) {
            EXPECT_EQ(ScreenHitList(viewer).size(), 12u);
        } else {
            EXPECT_TRUE(Posted(c.key));
        }
        ExpectThePrintPostsNothing(bxSpiderID);
    }
    ExpectTheEntryWritesItsTag(bxSpiderID, "@ ent spider");
}

// 360 objects draw; 361 are too many.
TEST_F(SpiderChartTest, ThreeHundredSixtyObjectsAtMost)
{
    for (int rows : {360, 361}) {
        SCOPED_TRACE(rows);
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Spider", SpiderColumns(rows)));
        ASSERT_NO_FATAL_FAILURE(Chart());
        Choose({0, 1, 2}, 3);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(Posted("DrawTooManyDataPointsForThisChartMessage"), rows == 361);
        EXPECT_EQ(ScreenHitList(viewer).size(), rows == 360 ? 360u * 3 : 0u);
    }
}

// A stored scale font "X", size 1 and style 0 are drawn, and kept, as Helvetica 10 plain.
TEST_F(SpiderChartTest, TheScaleFontIsRepairedInTheRecord)
{
    std::strcpy(viewer->chart.spiderAxis.scaleFont, "X");
    viewer->chart.spiderAxis.scaleTextSize = 1;
    viewer->chart.spiderAxis.scaleFontStyle = 0;
    Choose({0, 1, 2}, 4, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_STREQ(viewer->chart.spiderAxis.scaleFont, "Helvetica");
    EXPECT_EQ(viewer->chart.spiderAxis.scaleTextSize, 10);
    EXPECT_EQ(viewer->chart.spiderAxis.scaleFontStyle, 1);
}

// Every type with the backdrop and the automatic scale, on screen and printed into a PDF:
// the two agree over the pane, and the print leaves the screen's hit list.
TEST_F(SpiderChartTest, EveryTypeDrawsAlikeOnScreenAndInPrint)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Spider", SpiderColumns(8)));
    ASSERT_NO_FATAL_FAILURE(Chart());
    viewer->chart.spiderAxis.backdrop = 1;
    for (int type = 1; type <= 8; type++) {
        SCOPED_TRACE(type);
        Choose(type >= 5 && type <= 6 ? std::vector<long>{0, 1, 5} : std::vector<long>{0, 1, 2}, type,
               {0, type % 2});
        const std::string name = "spider-type-" + std::to_string(type);
        ExpectTheScreenAndPrintToAgree(viewer, name);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath((name + ".png").c_str()).c_str());
        EXPECT_TRUE(LegendDrawn(viewer, 0));
    }
}

// A click on the first legend entry: outlines (types 3 to 6) open the line editor of the
// spider's lines with every object's name, filled types the fill editor; the drawing keeps
// the display mode and the entry count the click reads.
TEST_F(SpiderChartTest, ALegendEntryOfOutlinesEditsItsLineAndOfFillsItsFill)
{
    for (int type : {3, 6, 7}) {
        SCOPED_TRACE(type);
        Choose({0, 1, 2}, type);
        viewer->chart.legendOn = 1;
        viewer->chart.legendShown[0] = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_TRUE(LegendDrawn(viewer, 0));
        EXPECT_EQ(viewer->chart.spiderDrawingMode, type);
        EXPECT_EQ(viewer->lineLegendEntryCount, 4);
        if (type == 3)
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("spider-outline-legend.png").c_str());
        const longRect& legend = viewer->chart.legendRect[0];
        const int h = viewer->chart.legendItemSize[0];
        Point first{static_cast<int16_t>(legend.top + h), static_cast<int16_t>(legend.left + h)};
        viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&first, 0, 0, 0, 0);
        if (type == 7) {
            EXPECT_NE(viewer->legendEntries.fill, nullptr);
            EXPECT_EQ(viewer->legendEntries.line, nullptr);
        } else {
            auto* d = dynamic_cast<BaseLegendDialog*>(viewer->legendEntries.line);
            ASSERT_NE(d, nullptr) << "the line editor";
            EXPECT_EQ(viewer->legendEntries.fill, nullptr);
            EXPECT_EQ(viewer->legendEntries.editedItem, 0);
            EXPECT_EQ(d->GetNumberOfLegendItemsInUse(), 4);
            EXPECT_NE(d->RowText(1).find("o0"), std::string::npos) << d->RowText(1);
            EXPECT_NE(d->RowText(4).find("o3"), std::string::npos) << d->RowText(4);
        }
        viewer->CloseTheLegendEditors();
    }
}

// With a row left out (a value missing), the legend's entries name the objects drawn, in
// the order drawn, for the outlines' line editor and the bands' fill editor alike.
TEST_F(SpiderChartTest, ALegendOfIncompleteRowsNamesTheObjectsDrawn)
{
    std::vector<HeadlessColumn> columns = SpiderColumns();
    columns[0].values[0] = "";   // o0 has no a
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Gappy", columns));
    ASSERT_NO_FATAL_FAILURE(Chart());
    for (int type : {3, 7}) {
        SCOPED_TRACE(type);
        Choose({0, 1, 2}, type);
        viewer->chart.legendOn = 1;
        viewer->chart.legendShown[0] = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_TRUE(LegendDrawn(viewer, 0));
        ASSERT_EQ(viewer->dragging.pieObjectCount, 3);
        const longRect& legend = viewer->chart.legendRect[0];
        const int h = viewer->chart.legendItemSize[0];
        Point first{static_cast<int16_t>(legend.top + h), static_cast<int16_t>(legend.left + h)};
        viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&first, 0, 0, 0, 0);
        auto* d = dynamic_cast<BaseLegendDialog*>(type == 7 ? viewer->legendEntries.fill : viewer->legendEntries.line);
        ASSERT_NE(d, nullptr) << "the editor";
        EXPECT_EQ(d->GetNumberOfLegendItemsInUse(), 3);
        EXPECT_NE(d->RowText(1).find("o1"), std::string::npos) << d->RowText(1);
        EXPECT_NE(d->RowText(3).find("o3"), std::string::npos) << d->RowText(3);
        viewer->CloseTheLegendEditors();
    }
}

// The outline legend follows the name order its hits and drags use: after a drag the entry
// drawn first is the object a click there edits, and a user object order of the window's
// own changes neither.
TEST_F(SpiderChartTest, TheOutlineLegendDrawsTheOrderItsClicksEditAndItsDragLeaves)
{
    const RGBColor red{65535, 0, 0}, blue{0, 0, 65535}, grey{30000, 30000, 30000};
    struct Case {
        const char* what;
        bool dragged;
        bool userOrder;
        bool blueFirst;
        int edited;
        const char* firstName;
    } cases[] = {
        {"dragged to the second place", true, false, true, 1, "o1"},
        {"a user order set", false, true, false, 0, "o0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Choose({0, 1, 2}, 3);
        TheViewersSwapSpace& c = viewer->chart;
        c.legendOn = 1;
        c.legendShown[0] = 1;
        for (int i = 0; i < 4; i++) {
            c.spider.lineColour[i] = i == 0 ? red : i == 1 ? blue : grey;
            c.spider.lineType[i] = 1;
            c.spider.lineWidth[i] = 3;
        }
        uint8_t* names = c.orderMaps[ViewerInteraction::kOrderMapGeneral];
        for (int i = 0; i < 256; i++) names[i] = static_cast<uint8_t>(i);
        viewer->userVariableOrder.Reset();
        if (k.userOrder) std::swap(viewer->userVariableOrder.order[0], viewer->userVariableOrder.order[1]);
        if (k.dragged) viewer->MoveVariableObjectIndicesForCurrentSpiderLineDiagramSelection(0, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_TRUE(LegendDrawn(viewer, 0));
        if (k.dragged) {
            cairo_surface_t* image = ScreenPassImage(viewer);
            ASSERT_NE(image, nullptr);
            (void)cairo_surface_write_to_png(image, ReviewPicturePath("spider-legend-dragged.png").c_str());
            cairo_surface_destroy(image);
        }
        // The first entry's line sample: red (slot 0) or blue (slot 1).
        const RGBColor samples[2] = {red, blue};
        const LegendSample first = TopLegendSample(viewer, 0, samples, 2);
        ASSERT_GE(first.v, 0);
        const bool isBlue = first.colour == 1;
        const int foundH = first.h, foundV = first.v;
        EXPECT_EQ(isBlue, k.blueFirst) << "the object drawn first";
        Point entry{static_cast<int16_t>(foundV), static_cast<int16_t>(foundH + 2)};
        viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&entry, 0, 0, 0, 0);
        auto* d = dynamic_cast<BaseLegendDialog*>(viewer->legendEntries.line);
        ASSERT_NE(d, nullptr) << "the line editor";
        EXPECT_EQ(viewer->legendEntries.editedItem, k.edited) << "the click edits the object drawn there";
        EXPECT_NE(d->RowText(1).find(k.firstName), std::string::npos) << d->RowText(1);
        viewer->CloseTheLegendEditors();
    }
}

// The page-print wrapper draws the print drawer between the two object passes.
TEST_F(SpiderChartTest, ThePagePrintWrapperDrawsTheChart)
{
    Choose({0, 1, 2}, 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<std::string> direct = PrintOperations(ChartTypeRowOf(bxSpiderID)->print);
    const std::vector<std::string> wrapped = PrintOperations(&ChartPagePrintOf<bxSpiderID>);
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(wrapped, direct);
}
