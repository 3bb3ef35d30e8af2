// The stacked column and bar charts (8 and 9) through the viewer's screen and print passes
// over an eight-row worksheet: segments stacked from the baseline in their slots and their
// hit entries, clustered columns, bars along Y, areas, lines with their point entries in
// sorted order, the pane messages of the early exits, the look tables and mode setting a
// drawing leaves, print against screen.
#include "viewer/core/ViewerChartFamilies.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/stacked/StackedCharts.h"
#include "charts/stacked/StackedCore.h"
#include "viewer/records/ChartTypeTable.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "foundation/records/ObjectParameters.h"
#include "platform/draw/Quartz.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Rows o0 … o7: three positive columns (row 3 all zero), a numeric and a text category
// (row 5's text empty, case twins), a numeric sort, a column with one negative value, a
// line column with a gap.
const std::vector<HeadlessColumn> kStackedSheet = {
    {"a", kBXSubNumbers, {"3", "1", "4", "0", "5", "2", "6", "1"}},
    {"b", kBXSubNumbers, {"2", "2", "1", "0", "3", "1", "2", "4"}},
    {"c", kBXSubNumbers, {"1", "3", "2", "0", "1", "4", "1", "2"}},
    {"cat", kBXSubNumbers, {"10", "20", "30", "40", "50", "60", "70", "80"}},
    {"txt", kBXSubText, {"d", "B", "a", "!BC;", "b", "", "c", "A"}},
    {"srt", kBXSubNumbers, {"8", "3", "5", "1", "7", "2", "6", "4"}},
    {"neg", kBXSubNumbers, {"1", "2", "-1", "1", "2", "1", "3", "2"}},
    {"gap", kBXSubNumbers, {"2", "3", "", "4", "2", "3", "5", "1"}},
};
enum { kStA = 0, kStB, kStC, kStCat, kStTxt, kStSrt, kStNeg, kStGap };
const RGBColor kStackedFills[3] = {{60000, 0, 0}, {0, 45000, 0}, {0, 0, 60000}};
constexpr int kStackedRows = 8;

double Cell(int column, int row)
{
    const std::string& t = kStackedSheet[static_cast<size_t>(column)].values[static_cast<size_t>(row)];
    return t.empty() ? UNDEFINED_VALUE : std::atof(t.c_str());
}

class StackedChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Stacks", kStackedSheet));
        ASSERT_NO_FATAL_FAILURE(Choose(8, 1));
    }
    // Chart 8 (button 2 item 1) or 9 (item 2) in a mode over a, b, c by "cat".
    void Choose(int type, int mode, std::vector<long> values = {kStA, kStB, kStC}, std::vector<int> boxes = {0, 0, 0, 0, 0},
                double spacing = 0, int32_t category = kStCat, int32_t sort = -1)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, type == 8 ? 1 : 2), 1);
        ASSERT_EQ(viewer->chart.chartType, type);
        SetPaletteValues(viewer, {spacing}, {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]}, {mode, 1});
        ASSERT_EQ(SetSelectionLists(viewer, {values}), 1);
        SetVariablePicks(viewer, kStA, category, sort);
        viewer->chart.legendOn = 0;
        for (int i = 0; i < 3; i++) {
            viewer->chart.barFillColour[i] = kStackedFills[i];
            viewer->chart.barSeriesByte[i] = 0;
            viewer->chart.lineColour[i] = kStackedFills[i];
            viewer->chart.lineType[i] = 1;
            viewer->chart.lineWidth[i] = 1;
            viewer->chart.markersShown[i] = 0;
        }
        viewer->paneMessages.pending.clear();
    }
    // Charts 105 to 108 (button 2 items 3 to 6): columns, bars or areas a, b and lines c,
    // gap by "cat", with separate axes or one shared.
    void ChooseWithLines(int type, int mode, bool separate, std::vector<long> columns = {kStA, kStB},
                         std::vector<long> lines = {kStC, kStGap})
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, type - 102), 1);
        ASSERT_EQ(viewer->chart.chartType, type);
        // The separate-axes box: 3 with columns or bars, 2 with areas.
        const int on = separate ? 1 : 0;
        if (type <= 106)
            SetPaletteValues(viewer, {0}, {0, 0, 0, on}, {mode, 1});
        else
            SetPaletteValues(viewer, {}, {0, 0, on}, {});
        ASSERT_EQ(SetSelectionLists(viewer, {columns, lines}), 1);
        SetVariablePicks(viewer, kStA, kStB, kStCat, -1);
        viewer->chart.legendOn = 0;
        for (int i = 0; i < 3; i++) {
            viewer->chart.barFillColour[i] = kStackedFills[i];
            viewer->chart.barSeriesByte[i] = 0;
            viewer->chart.lineColour[i] = kStackedFills[2 - i];
            viewer->chart.lineType[i] = 1;
            viewer->chart.lineWidth[i] = 1;
            viewer->chart.markersShown[i] = 0;
        }
        viewer->paneMessages.pending.clear();
    }
    static uint32_t Packed(const RGBColor& c) { return (c.red >> 8) << 16 | (c.green >> 8) << 8 | (c.blue >> 8); }
    void Picture(const char* name)
    {
        cairo_surface_t* shown = ScreenPassImage(viewer);
        ASSERT_NE(shown, nullptr);
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath(name).c_str());
        cairo_surface_destroy(shown);
    }
    int ValuePixel(double value, bool bars)
    {
        GraphicsPort* port = viewer->GetGraphicsPort();
        int h = 0, v = 0;
        if (bars)
            port->GetIntegerCoordinates(value, 1, &h, &v);
        else
            port->GetIntegerCoordinates(1, value, &h, &v);
        return bars ? h : v;
    }
};

TEST_F(StackedChartTest, ColumnsStackFromTheBaselineInTheirSlotsWithOneHitEntryASegment)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-8-columns.png"));
    EXPECT_EQ(viewer->chart.integerSettings[kChartModeSetting], 1);
    const std::vector<Rect> rects = Rects();
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(rects.size(), static_cast<size_t>(kStackedRows * 3));
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_EQ(axes->GetLeftYAxis()->GetMin(), 0);
    EXPECT_GE(axes->GetLeftYAxis()->GetMax(), 9);   // the largest stacks, 5 + 3 + 1 and 6 + 2 + 1
    int lastLeft = -1;
    for (int k = 0; k < kStackedRows; k++) {
        double sum = 0;
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(testing::Message() << "object " << k << " variable " << i);
            const Rect& r = rects[static_cast<size_t>(k * 3 + i)];
            EXPECT_EQ(hits[static_cast<size_t>(k * 3 + i)].objectIndex, k);
            EXPECT_EQ(hits[static_cast<size_t>(k * 3 + i)].definedIndex, k);
            const int below = ValuePixel(sum, false);
            sum += Cell(kStA + i, k);
            // The first segment stands on the zero line; each next one on the last.
            if (k != 3) {
                EXPECT_EQ(r.bottom, below);
                EXPECT_EQ(r.top, ValuePixel(sum, false));
                EXPECT_EQ(WindowPixel((r.left + r.right) / 2, (r.top + r.bottom) / 2), Packed(kStackedFills[i]));
            } else {
                EXPECT_LE(r.bottom - r.top, 1);   // the all-zero object
            }
            if (i > 0) {
                EXPECT_EQ(r.left, rects[static_cast<size_t>(k * 3)].left);
                EXPECT_EQ(r.right, rects[static_cast<size_t>(k * 3)].right);
            }
        }
        EXPECT_GT(rects[static_cast<size_t>(k * 3)].left, lastLeft);
        lastLeft = rects[static_cast<size_t>(k * 3)].left;
    }
    // Fill by object: every segment of row 0 in the row's own colour, and no swatch legend.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 1));
    SetPaletteValues(viewer, {0}, {0, 0, 0, 0, 0}, {1, 2});
    ObjectParameters* first = viewer->chart.dataView->GetObject(0);
    ASSERT_NE(first, nullptr);
    SetObjectSymbolColor(first, RGBColor{50000, 50000, 0});
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<Rect> own = Rects();
    ASSERT_EQ(own.size(), static_cast<size_t>(kStackedRows * 3));
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(WindowPixel((own[static_cast<size_t>(i)].left + own[static_cast<size_t>(i)].right) / 2,
                        (own[static_cast<size_t>(i)].top + own[static_cast<size_t>(i)].bottom) / 2),
                  Packed(RGBColor{50000, 50000, 0}))
            << i;
    EXPECT_FALSE(LegendDrawn(viewer, 0));
    // Clustered: three columns side by side in each slot, each from 0, none overlapping
    // but by their shared pixel.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 2));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-8-clustered.png"));
    const std::vector<Rect> clustered = Rects();
    ASSERT_EQ(clustered.size(), static_cast<size_t>(kStackedRows * 3));
    for (int k = 0; k < kStackedRows; k++)
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(testing::Message() << "clustered object " << k << " variable " << i);
            const Rect& r = clustered[static_cast<size_t>(k * 3 + i)];
            if (k == 3) continue;
            EXPECT_EQ(r.bottom, ValuePixel(0, false));
            EXPECT_EQ(r.top, ValuePixel(Cell(kStA + i, k), false) + 1);
            if (i > 0) {
                EXPECT_LE(clustered[static_cast<size_t>(k * 3 + i - 1)].right, r.left + 1);
            }
        }
}

TEST_F(StackedChartTest, BarsRunAlongYWithTheFirstObjectLowest)
{
    ASSERT_NO_FATAL_FAILURE(Choose(9, 1));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-9-bars.png"));
    const std::vector<Rect> rects = Rects();
    ASSERT_EQ(rects.size(), static_cast<size_t>(kStackedRows * 3));
    int lastTop = 1 << 20;
    for (int k = 0; k < kStackedRows; k++) {
        double sum = 0;
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(testing::Message() << "object " << k << " variable " << i);
            const Rect& r = rects[static_cast<size_t>(k * 3 + i)];
            const int from = ValuePixel(sum, true);
            sum += Cell(kStA + i, k);
            if (k == 3) continue;
            EXPECT_EQ(r.left, from);
            EXPECT_EQ(r.right, ValuePixel(sum, true));
            EXPECT_EQ(WindowPixel((r.left + r.right) / 2, (r.top + r.bottom) / 2), Packed(kStackedFills[i]));
        }
        EXPECT_LT(rects[static_cast<size_t>(k * 3)].top, lastTop);   // each object above the one before
        lastTop = rects[static_cast<size_t>(k * 3)].top;
    }
    // Bars refuse a negative value in a stack, where columns draw lone negatives from 0.
    ASSERT_NO_FATAL_FAILURE(Choose(9, 1, {kStA, kStNeg}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
    EXPECT_TRUE(Posted("DrawNegativeStackedConditionIllegalValuesMessage"));
    EXPECT_TRUE(Rects().empty());
    // Pop-up 7 draws nothing and leaves the mode setting and the hit list alone.
    ASSERT_NO_FATAL_FAILURE(Choose(9, 1));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const size_t before = Rects().size();
    ASSERT_NO_FATAL_FAILURE(Choose(9, 7));
    viewer->chart.integerSettings[kChartModeSetting] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.integerSettings[kChartModeSetting], 1);
    EXPECT_EQ(Rects().size(), before);
}

TEST_F(StackedChartTest, LoneNegativesHangFromTheBaselineAndMixedSignsAreRefused)
{
    // Object 2 holds (4, -1): mixed signs refuse the stacks.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 1, {kStA, kStNeg}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("DrawNegativeStackedConditionIllegalValuesMessage"));
    EXPECT_TRUE(Rects().empty());
    // One variable with a negative value: it hangs below the zero line, the others stand on it.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 1, {kStNeg}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-8-negative.png"));
    const std::vector<Rect> rects = Rects();
    ASSERT_EQ(rects.size(), static_cast<size_t>(kStackedRows));
    const int zero = ValuePixel(0, false);
    for (int k = 0; k < kStackedRows; k++) {
        SCOPED_TRACE(k);
        const double v = Cell(kStNeg, k);
        if (v < 0) {
            EXPECT_EQ(rects[static_cast<size_t>(k)].top, zero);
            EXPECT_EQ(rects[static_cast<size_t>(k)].bottom, ValuePixel(v, false) - 2);
        } else {
            EXPECT_EQ(rects[static_cast<size_t>(k)].bottom, zero);
            EXPECT_EQ(rects[static_cast<size_t>(k)].top, ValuePixel(v, false) + 1);
        }
    }
}

TEST_F(StackedChartTest, LinesKeepOnePointEntryAVariableAndSlotInSortedOrder)
{
    // Sorted by "srt": the slots show rows 3, 5, 1, 7, 2, 6, 4, 0.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 4, {kStA, kStGap}, {0, 1, 0, 0, 0}, 0, kStCat, kStSrt));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-8-lines.png"));
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), static_cast<size_t>(kStackedRows * 2));
    const int sorted[kStackedRows] = {3, 5, 1, 7, 2, 6, 4, 0};
    GraphicsPort* port = viewer->GetGraphicsPort();
    for (int s = 0; s < 2; s++)
        for (int k = 0; k < kStackedRows; k++) {
            SCOPED_TRACE(testing::Message() << "series " << s << " slot " << k);
            const HitListEntry& e = hits[static_cast<size_t>(s * kStackedRows + k)];
            EXPECT_EQ(e.definedIndex, k);
            // The entry names the row drawn in its slot.
            EXPECT_EQ(e.objectIndex, sorted[k]);
            const double value = Cell(s == 0 ? kStA : kStGap, sorted[k]);
            if (value == UNDEFINED_VALUE) {
                EXPECT_EQ(e.h, -32000);
                EXPECT_EQ(e.v, -32000);
                continue;
            }
            int h = 0, v = 0;
            double x = 0;
            port->GetWorldCoorX(e.h, &x);
            port->GetIntegerCoordinates(x, value, &h, &v);
            EXPECT_EQ(e.v, v);
        }
    // The slots run left to right in the sorted order for both series.
    for (int k = 1; k < kStackedRows; k++) EXPECT_GT(hits[static_cast<size_t>(k)].h, hits[static_cast<size_t>(k - 1)].h);
    // A text sort orders without regard to case or style marks: d B a C (bold) b (empty) c A;
    // the bold C sorts among the Cs, not before the As as its mark would.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 4, {kStA}, {0, 1, 0, 0, 0}, 0, kStCat, kStTxt));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> byText = ScreenHitList(viewer);
    ASSERT_EQ(byText.size(), static_cast<size_t>(kStackedRows));
    std::vector<std::string> texts;
    for (const HitListEntry& e : byText) {
        std::string t = kStackedSheet[kStTxt].values[static_cast<size_t>(e.objectIndex)];
        if (t.size() > 3 && t.front() == '!' && t.back() == ';') t = t.substr(2, t.size() - 3);
        texts.push_back(t);
    }
    for (size_t k = 1; k < texts.size(); k++) EXPECT_LE(strcasecmp(texts[k - 1].c_str(), texts[k].c_str()), 0) << k;
    size_t bold = 0;
    while (bold < byText.size() && byText[bold].objectIndex != 3) bold++;
    EXPECT_TRUE(bold == 5 || bold == 6) << "the bold C stands among the Cs, at " << bold;
}

TEST_F(StackedChartTest, AreasFillBandsWithoutAHitListAndOneObjectFillsItsSlot)
{
    ASSERT_NO_FATAL_FAILURE(Choose(8, 3));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-8-areas.png"));
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    ASSERT_NO_FATAL_FAILURE(Choose(9, 3));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-9-areas.png"));
    // Areas with two variables refuse a negative value; one object fills its slot.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 3, {kStA, kStNeg}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("DrawNegativeStackedConditionIllegalValuesMessage"));
}

TEST_F(StackedChartTest, EarlyExitsPostTheirPaneMessagesOnScreenOnly)
{
    struct Case {
        const char* what;
        int type, mode;
        std::vector<long> values;
        int32_t category;
        const char* key;
    } cases[] = {
        {"no category", 8, 1, {kStA, kStB}, -1, "Bx_InsufficientSelections_Column, Area"},
        {"no category, bars", 9, 1, {kStA, kStB}, -1, "Bx_InsufficientSelections_Bar, Area"},
        {"mixed signs", 8, 1, {kStA, kStNeg}, kStCat, "DrawNegativeStackedConditionIllegalValuesMessage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Choose(c.type, c.mode, c.values, {0, 0, 0, 0, 0}, 0, c.category));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_NE(PostedPaneCondition(viewer, &keys), PostedPane::None);
        EXPECT_TRUE(Posted(c.key)) << (keys.empty() ? "" : keys[0]);
        EXPECT_TRUE(ScreenHitList(viewer).empty());
        // The print pass posts nothing.
        viewer->paneMessages.pending.clear();
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 900, 800);
        EXPECT_EQ(RunThePrintPass(viewer, s, 900, 800), 1);
        cairo_surface_destroy(s);
        EXPECT_TRUE(viewer->paneMessages.pending.empty());
    }
    // 1,001 objects are too many; 1,000 are drawn.
    for (int rows : {1000, 1001}) {
        SCOPED_TRACE(rows);
        std::vector<HeadlessColumn> many = {{"a", kBXSubNumbers, {}}, {"cat", kBXSubNumbers, {}}};
        for (int r = 0; r < rows; r++) {
            many[0].values.push_back(std::to_string(r % 7 + 1));
            many[1].values.push_back(std::to_string(r));
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Many", many));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 1), 1);
        SetPaletteValues(viewer, {0}, {0, 0, 1, 0, 0}, {1, 1});
        ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
        SetVariablePicks(viewer, 0, 1, -1);
        viewer->chart.legendOn = 0;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(Posted("DrawTooManyDataPointsForThisChartMessage"), rows > 1000);
        EXPECT_EQ(ScreenHitList(viewer).size(), rows > 1000 ? 0u : 1000u);
    }
    // Clustered columns need more than 4 pixels a variable: 1,000 slots have one or two.
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Many", {{"a", kBXSubNumbers, std::vector<std::string>(1000, "1")},
                                                   {"cat", kBXSubNumbers, std::vector<std::string>(1000, "2")}}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 1), 1);
    SetPaletteValues(viewer, {0}, {0, 0, 0, 0, 0}, {2, 1});
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    SetVariablePicks(viewer, 0, 1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bars Are Too Narrow"));
}

TEST_F(StackedChartTest, PrintAgreesWithTheScreenAndLeavesTheLooksAsTheyWere)
{
    struct Case {
        int type, mode;
        const char* name;
    } cases[] = {{8, 1, "stacked-8-columns-two-ways"}, {8, 4, "stacked-8-lines-two-ways"},
                 {9, 2, "stacked-9-clustered-two-ways"}, {9, 3, "stacked-9-areas-two-ways"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Choose(c.type, c.mode));
        viewer->chart.legendOn = 1;
        std::vector<uint8_t> fillsBefore(reinterpret_cast<uint8_t*>(viewer->chart.barFillColour),
                                         reinterpret_cast<uint8_t*>(viewer->chart.barFillColour) +
                                             sizeof viewer->chart.barFillColour);
        ExpectTheScreenAndPrintToAgree(viewer, c.name, 500);
        EXPECT_EQ(0, std::memcmp(fillsBefore.data(), viewer->chart.barFillColour, fillsBefore.size()));
        EXPECT_TRUE(LegendDrawn(viewer, 0));
    }
}

TEST_F(StackedChartTest, ColumnsWithLinesKeepTheLinesPointsOnASharedOrASecondAxis)
{
    // Shared axis: the lines' values widen the columns' range and sit on its pixels.
    for (int type : {105, 106, 107, 108}) {
        SCOPED_TRACE(type);
        const bool bars = type == 106 || type == 108;
        ASSERT_NO_FATAL_FAILURE(ChooseWithLines(type, 1, false));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        ASSERT_NO_FATAL_FAILURE(Picture(("stacked-" + std::to_string(type) + "-shared.png").c_str()));
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        // Row 2 has no "gap": the data keep seven objects, two lines each.
        const int rows[7] = {0, 1, 3, 4, 5, 6, 7};
        ASSERT_EQ(hits.size(), 14u);
        for (int line = 0; line < 2; line++)
            for (int k = 0; k < 7; k++) {
                SCOPED_TRACE(testing::Message() << "line " << line << " slot " << k);
                const HitListEntry& e = hits[static_cast<size_t>(line * 7 + k)];
                EXPECT_EQ(e.objectIndex, rows[k]);
                const double value = Cell(line == 0 ? kStC : kStGap, rows[k]);
                EXPECT_EQ(bars ? e.h : e.v, ValuePixel(value, bars));
            }
    }
    // Separate axes: the lines on the right Y axis' own range, the columns on the left.
    ASSERT_NO_FATAL_FAILURE(ChooseWithLines(105, 1, true));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-105-separate.png"));
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    AxisPropertyItem* left = axes->GetLeftYAxis();
    AxisPropertyItem* right = axes->GetRightYAxis();
    EXPECT_EQ(right->GetAxisState(), 1);
    EXPECT_LE(right->GetMin(), 1);
    EXPECT_GE(right->GetMax(), 5);
    EXPECT_LT(right->GetMax(), left->GetMax());
    const double rightMax = right->GetMax();
    const int p0 = ValuePixel(left->GetMin(), false), p1 = ValuePixel(left->GetMax(), false);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 14u);
    for (size_t e = 0; e < hits.size(); e++) {
        const int row = hits[e].objectIndex;
        const double value = Cell(e < 7 ? kStC : kStGap, row);
        const double expected = p0 + (value - right->GetMin()) / (right->GetMax() - right->GetMin()) * (p1 - p0);
        EXPECT_NEAR(hits[e].v, expected, 1.5) << e;
    }
    // Areas with lines keep the lines on the right axis too; a negative area refuses them.
    ASSERT_NO_FATAL_FAILURE(ChooseWithLines(107, 0, true));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-107-separate.png"));
    EXPECT_EQ(ScreenHitList(viewer).size(), 14u);
    EXPECT_EQ(viewer->drawing.currentAxis->GetRightYAxis()->GetMax(), rightMax);
    ASSERT_NO_FATAL_FAILURE(ChooseWithLines(107, 0, true, {kStA, kStNeg}, {kStC}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("DrawNegativeStackedConditionIllegalValuesMessage"));
    // No second list, mixed stacks: their pane messages.
    ASSERT_NO_FATAL_FAILURE(ChooseWithLines(105, 1, true, {kStA, kStB}, {}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_Double Y Combination Column-Line"));
    ASSERT_NO_FATAL_FAILURE(ChooseWithLines(105, 1, true, {kStA, kStNeg}, {kStC}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("DrawNegativeStackedConditionIllegalValuesMessage"));
    // Print against screen, both legends drawn.
    for (int type : {105, 106, 107, 108}) {
        SCOPED_TRACE(type);
        ASSERT_NO_FATAL_FAILURE(ChooseWithLines(type, type == 105 ? 2 : 3, true));
        viewer->chart.legendOn = 1;
        ExpectTheScreenAndPrintToAgree(viewer, ("stacked-" + std::to_string(type) + "-two-ways"), 500);
        EXPECT_TRUE(LegendDrawn(viewer, 0));
        EXPECT_TRUE(LegendDrawn(viewer, 1));
    }
}

// The lines' legend over the columns (105): an entry dragged to the second place is drawn
// there, and a click on the first entry edits the line now drawn first.
TEST_F(StackedChartTest, TheLinesLegendDrawsTheOrderItsDragLeavesAndItsClicksEdit)
{
    ASSERT_NO_FATAL_FAILURE(ChooseWithLines(105, 1, true));
    TheViewersSwapSpace& c = viewer->chart;
    c.legendOn = 1;
    c.legendShown[0] = c.legendShown[1] = 1;
    c.lineWidth[0] = c.lineWidth[1] = 3;
    for (int k = 0; k < 256; ++k) c.orderMaps[ViewerInteraction::kOrderMapLine][k] = static_cast<uint8_t>(k);
    // The first entry's line sample of the second legend: c blue (0) or "gap" green (1).
    const RGBColor lines[2] = {c.lineColour[0], c.lineColour[1]};
    auto top = [&] { return TopLegendSample(viewer, 1, lines, 2); };
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_TRUE(LegendDrawn(viewer, 1));
    EXPECT_EQ(top().colour, 0) << "c first";

    viewer->MoveVariableObjectIndicesForCurrentLineDiagramSelection(0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-105-lines-legend-dragged.png"));
    const LegendSample first = top();
    ASSERT_GE(first.v, 0);
    EXPECT_EQ(first.colour, 1) << "gap drawn first after the drag";
    Point entry{static_cast<int16_t>(first.v), static_cast<int16_t>(first.h + 2)};
    viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&entry, 0, 0, 0, 0);
    EXPECT_EQ(viewer->legendEntries.editedSet, 1);
    EXPECT_EQ(viewer->legendEntries.editedItem, 1) << "the click edits the line drawn there";
    viewer->CloseTheLegendEditors();
}

TEST_F(StackedChartTest, TheDatumLayoutGrowsEveryColumnFromTheXVariablesDatum)
{
    // Without a record: side by side from 0, one column a variable.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 6));
    viewer->chart.integerSettings[kChartModeSetting] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(viewer->chart.integerSettings[kChartModeSetting], 1);   // the screen leaves it
    const std::vector<Rect> plain = Rects();
    ASSERT_EQ(plain.size(), static_cast<size_t>(kStackedRows * 3));
    EXPECT_EQ(plain[0].bottom, ValuePixel(0, false));
    EXPECT_EQ(viewer->defaultDatum, 0);
    // The X variable's record: datum 2, switched on. Values below it hang from it.
    auto* entry = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(
        std::malloc(sizeof(VariableSpecificParametersUsedInvariablSpecificDepot)));
    InitVariableSpecificDepotEntry(entry);
    entry->values[0] = 2;
    entry->bytes[0] = 1;
    int ok = 0;
    viewer->chart.histogramRecords->Insert(const_cast<char*>("a"), entry, &ok);
    for (int type : {8, 9}) {
        SCOPED_TRACE(type);
        const bool bars = type == 9;
        ASSERT_NO_FATAL_FAILURE(Choose(type, 6));
        viewer->chart.integerSettings[kChartModeSetting] = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        ASSERT_NO_FATAL_FAILURE(Picture(bars ? "stacked-9-datum.png" : "stacked-8-datum.png"));
        EXPECT_EQ(viewer->defaultDatum, 2);
        const std::vector<Rect> rects = Rects();
        ASSERT_EQ(rects.size(), static_cast<size_t>(kStackedRows * 3));
        const int datum = ValuePixel(2, bars);
        for (int k = 0; k < kStackedRows; k++)
            for (int i = 0; i < 3; i++) {
                SCOPED_TRACE(testing::Message() << "object " << k << " variable " << i);
                const Rect& r = rects[static_cast<size_t>(k * 3 + i)];
                const double value = Cell(kStA + i, k);
                if (value == 2) continue;
                if (!bars) {
                    if (value > 2)
                        EXPECT_EQ(r.bottom, datum);
                    else
                        EXPECT_EQ(r.top, datum);
                } else if (value > 2) {
                    EXPECT_EQ(r.left, datum);
                } else {
                    EXPECT_EQ(r.right, datum - 1);   // the right edge in by one pixel
                }
            }
        // Print stores the layout's 6 and agrees with the screen.
        const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, bars ? "stacked-9-datum-two-ways"
                                                                                   : "stacked-8-datum-two-ways");
        EXPECT_LT(a.differing, a.inked / 5);
        EXPECT_TRUE(a.hitListKept);
        EXPECT_EQ(viewer->chart.integerSettings[kChartModeSetting], 6);
    }
    // The datum is kept with the chart: its record written and read into a second viewer
    // over the same worksheet draws the columns from it again.
    {
        char folder[] = "/tmp/quorel-stacked-datum-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        const std::string path = std::string(folder) + "/chart";
        auto file = [&](int access, const std::function<int(BxFile_Handler*)>& body) {
            FSSpec spec;
            std::memset(&spec, 0, sizeof spec);
            std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
            int ok = 0;
            BxFile_Handler h(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
            if (!ok || h.Open(access) != 1) return 0;
            const int done = body(&h);
            return access == kBxFileWrite ? (h.Close() && done) : done;
        };
        ASSERT_EQ(file(kBxFileWrite, [&](BxFile_Handler* h) { return viewer->SaveChartPaneData(h, 1, 0); }), 1);
        int made = 0;
        auto* reopened = static_cast<ViewerChartFamilies*>(MakeHeadlessViewerLayers({source}, &made, 900, 800));
        ASSERT_NE(reopened, nullptr);
        uint64_t id = 0;
        const int read = file(kBxFileRead, [&](BxFile_Handler* h) { return reopened->ReadChartPaneData(h, &id); });
        std::swap(viewer, reopened);
        delete reopened;
        (void)std::system((std::string("rm -rf '") + folder + "'").c_str());
        ASSERT_EQ(read, 1);
        ASSERT_NE(viewer->chart.histogramRecords, nullptr);
        const int32_t at = viewer->chart.histogramRecords->DoesItExistReturnAbsolutePosBinarySearch(const_cast<char*>("a"));
        ASSERT_GE(at, 0);
        entry = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(
            viewer->chart.histogramRecords->GetPointerToDataAbsolutePos(at));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->values[0], 2);
        EXPECT_EQ(entry->bytes[0], 1);
        ASSERT_NO_FATAL_FAILURE(Choose(8, 6));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->defaultDatum, 2);
        const std::vector<Rect> reread = Rects();
        ASSERT_EQ(reread.size(), static_cast<size_t>(kStackedRows * 3));
        EXPECT_EQ(reread[0].bottom, ValuePixel(2, false));   // row 0's a = 3 stands on the datum
    }
    // An undefined datum counts as none.
    entry->values[0] = UNDEFINED_VALUE;
    ASSERT_NO_FATAL_FAILURE(Choose(8, 6));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->defaultDatum, 0);
    EXPECT_EQ(Rects()[0].bottom, ValuePixel(0, false));
}

// The third column layout, which no chart type selects, by direct calls: floating columns
// from each picked variable to the one after it, over pairs of columns with values 3 to 9
// (row 1 equal, row 3 lower above upper) and a pair from -2 to 5.
const std::vector<HeadlessColumn> kPairSheet = {
    {"lo1", kBXSubNumbers, {"3", "5", "4", "6", "3", "7", "3", "4"}},
    {"hi1", kBXSubNumbers, {"5", "5", "9", "4", "8", "9", "6", "7"}},
    {"lo2", kBXSubNumbers, {"3", "4", "5", "6", "7", "8", "9", "3"}},
    {"hi2", kBXSubNumbers, {"9", "8", "7", "7", "8", "9", "9", "9"}},
    {"cat", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8"}},
    {"dlo", kBXSubNumbers, {"-2", "-1", "0", "1", "-2", "0", "1", "2"}},
    {"dhi", kBXSubNumbers, {"3", "4", "5", "2", "1", "5", "4", "3"}},
};
enum { kPrLo1 = 0, kPrHi1, kPrLo2, kPrHi2, kPrCat, kPrDlo, kPrDhi };

class StackedThirdLayoutTest : public StackedChartTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Pairs", kPairSheet));
    }
    double At(int column, int row) const
    {
        return std::atof(kPairSheet[static_cast<size_t>(column)].values[static_cast<size_t>(row)].c_str());
    }
    // Chart 8's state with the picks, then the floating columns drawn alone on a white window.
    void DrawTheFloatingColumns(std::vector<long> picks, double spacing = 0, bool legend = false, int type = 2,
                                int fill = 1, const std::function<void()>& beforeTheDrawing = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(Choose(8, type, picks, {0, 0, 0, 0, 0}, spacing, kPrCat));
        SetPaletteValues(viewer, {spacing}, {0, 0, 0, 0, 0}, {type, fill});
        viewer->chart.legendOn = legend ? 1 : 0;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* surface = GetPortSurface(viewer->GetBaseWindowPort());
        ASSERT_NE(surface, nullptr);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        viewer->paneMessages.pending.clear();
        viewer->chart.integerSettings[kChartModeSetting] = 5;
        if (beforeTheDrawing) beforeTheDrawing();
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(viewer->GetBaseWindowPort());
        // The screen pass's Quartz context, as the drawing loop gives it to every drawer.
        viewer->BeginTheScreenQuartzContext();
        viewer->drawing.drawingActiveChart = 1;
        RunTheChartFamilyScreenEntry(32, reinterpret_cast<SRefCon>(viewer),
                                     &ChartDrawerOf<&DrawTheStackedChartOfForm, kFloatingColumns>, "");
        viewer->drawing.drawingActiveChart = 0;
        if (viewer->drawing.screenContext) QDEndCGContext(viewer->GetBaseWindowPort(), &viewer->drawing.screenContext);
        viewer->drawing.screenContext = nullptr;
        SetPort(previous);
    }
    // The third layout's print drawer, or chart 8's, into an image the window's size.
    cairo_surface_t* Printed(bool third)
    {
        Rect b{};
        GetPortBounds(viewer->GetBaseWindowPort(), &b);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, b.right, b.bottom);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        CGContextRef context = CGContextCreateForCairo(cr, b.bottom, false);
        viewer->drawing.screenContext = context;
        viewer->drawing.portBounds = longRect{0, b.bottom, 0, b.right};
        viewer->RunTheChartFamilyPrint(third ? &ChartDrawerOf<&DrawTheStackedChartOfForm, kThirdColumnsInPrint>
                                             : ChartTypeRowOf(bxBarAreaLineCat_Y_Value_X_Cat_ID)->print);
        viewer->drawing.screenContext = nullptr;
        CGContextRelease(context);
        cairo_destroy(cr);
        cairo_surface_flush(image);
        return image;
    }
};

TEST_F(StackedThirdLayoutTest, FloatingColumnsReachFromEachVariableToTheNextOne)
{
    ASSERT_NO_FATAL_FAILURE(DrawTheFloatingColumns({kPrLo1, kPrLo2}));
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-third-floating.png"));
    EXPECT_EQ(viewer->chart.integerSettings[kChartModeSetting], 5);   // the screen leaves it
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    // Values 3 to 9: the value axis is rounded around them, 0 not pulled in.
    EXPECT_GT(axes->GetLeftYAxis()->GetMin(), 0);
    EXPECT_LE(axes->GetLeftYAxis()->GetMin(), 3);
    EXPECT_GE(axes->GetLeftYAxis()->GetMax(), 9);
    const std::vector<Rect> rects = Rects();
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(rects.size(), static_cast<size_t>(kStackedRows * 2));
    for (int k = 0; k < kStackedRows; k++)
        for (int j = 0; j < 2; j++) {
            SCOPED_TRACE(testing::Message() << "object " << k << " pair " << j);
            const Rect& r = rects[static_cast<size_t>(k * 2 + j)];
            EXPECT_EQ(hits[static_cast<size_t>(k * 2 + j)].definedIndex, k);
            const double a = At(j == 0 ? kPrLo1 : kPrLo2, k), b = At(j == 0 ? kPrHi1 : kPrHi2, k);
            // From the lower variable's value to the upper one's, in order, bottom in by one.
            EXPECT_EQ(r.top, ValuePixel(std::max(a, b), false));
            EXPECT_EQ(r.bottom, ValuePixel(std::min(a, b), false) - 1);
            if (a != b)
                EXPECT_EQ(WindowPixel((r.left + r.right) / 2, (r.top + r.bottom) / 2), Packed(kStackedFills[j]));
            if (j == 1) EXPECT_LE(rects[static_cast<size_t>(k * 2)].right, r.left);   // side by side
        }
    // A pick right after another is its partner: 0, 1, 2 draws the same pairs as 0, 2.
    ASSERT_NO_FATAL_FAILURE(DrawTheFloatingColumns({kPrLo1, kPrHi1, kPrLo2}));
    const std::vector<Rect> again = Rects();
    ASSERT_EQ(again.size(), rects.size());
    for (size_t e = 0; e < rects.size(); e++) {
        EXPECT_EQ(again[e].top, rects[e].top) << e;
        EXPECT_EQ(again[e].left, rects[e].left) << e;
    }
    // The value grid is drawn over the columns; the grid setting is left as it was.
    // (New axes take the viewer's factory grid.)
    AxisPropertyItem* defaultY = viewer->factory.binary->GetLeftYAxis();
    const AxisGridType defaultGrid = defaultY->GetMajorGridType(), defaultMinor = defaultY->GetMinorGridType();
    defaultY->SetAxisGridType(kSolidGrid, kNoGrid);
    DrawTheFloatingColumns({kPrLo1, kPrLo2}, 0, true);
    defaultY->SetAxisGridType(defaultGrid, defaultMinor);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-third-grid-legend.png"));
    EXPECT_EQ(viewer->drawing.currentAxis->GetLeftYAxis()->GetMajorGridType(), kSolidGrid);
    {
        const Rect r = Rects()[4];   // object 2, pair 0: 4 to 9
        const int row = ValuePixel(7, false);
        EXPECT_NE(WindowPixel((r.left + r.right) / 2, row), Packed(kStackedFills[0]));
        EXPECT_EQ(WindowPixel((r.left + r.right) / 2, row + 3), Packed(kStackedFills[0]));
    }
    // The swatch legend of the pairs, which filling by object drops only for Type 1 or 2.
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    ASSERT_NO_FATAL_FAILURE(DrawTheFloatingColumns({kPrLo1, kPrLo2}, 0, true, 2, 2));
    EXPECT_FALSE(LegendDrawn(viewer, 0));
    ASSERT_NO_FATAL_FAILURE(DrawTheFloatingColumns({kPrLo1, kPrLo2}, 0, true, 3, 2));
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    // One pair takes its slot whole.
    ASSERT_NO_FATAL_FAILURE(DrawTheFloatingColumns({kPrLo1}));
    const std::vector<Rect> one = Rects();
    ASSERT_EQ(one.size(), static_cast<size_t>(kStackedRows));
    EXPECT_GT(one[0].right - one[0].left, rects[0].right - rects[0].left + 5);
}

// Error bars at both ends of each floating column, in the middle of its pair's share: the
// lower variable's at the low end, the upper variable's at the high end, each with its own
// settings; a pair without settings has none.
TEST_F(StackedThirdLayoutTest, ErrorBarsStandAtBothEndsOfEachFloatingColumn)
{
    const RGBColor lowColour{0x9000, 0, 0x9000}, highColour{0xF000, 0x8000, 0};
    viewer->KillAndNULLViewersErrorBarParameters();
    viewer->mirrors.errorBars = new SearchableBxNamedObjectList;
    viewer->mirrors.errorBars->SetunsignedcharNo(0, 1);
    for (auto [name, colour] : {std::pair{"lo1", lowColour}, std::pair{"hi1", highColour}}) {
        ErrorBarSettingsForAVariable* bars = CreateErrorBarSettingsForAVariable();
        bars->plusKind = 4;   // a fixed value above
        bars->plusFixedValue = 1;
        bars->capWidth = 4;
        bars->lineThickness = 2;   // a whole pixel in the colour, however the line falls
        bars->color = colour;
        int ok = 0;
        viewer->mirrors.errorBars->Insert(name, bars, &ok);
        ASSERT_EQ(ok, 1) << name;
    }
    ASSERT_NO_FATAL_FAILURE(DrawTheFloatingColumns({kPrLo1, kPrLo2}, 0.3));
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-third-error-bars.png"));
    const std::vector<Rect> rects = Rects();
    ASSERT_EQ(rects.size(), static_cast<size_t>(kStackedRows * 2));
    // Whether a pixel within two of the column's middle at the value's row is nearer the
    // colour than any other of the picture's (the bars' edges are blended).
    auto distance = [](uint32_t p, uint32_t q) {
        int d = 0;
        for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255));
        return d;
    };
    const uint32_t others[] = {0xFFFFFFu, 0, Packed(kStackedFills[0]), Packed(kStackedFills[1]), Packed(lowColour),
                               Packed(highColour)};
    auto near = [&](const Rect& r, double value, const RGBColor& colour) {
        const int middle = (r.left + r.right) / 2, row = ValuePixel(value, false);
        for (int dh = -2; dh <= 2; dh++) {
            const uint32_t p = WindowPixel(middle + dh, row);
            bool nearest = true;
            for (uint32_t o : others)
                if (o != Packed(colour) && distance(p, o) <= distance(p, Packed(colour))) nearest = false;
            if (nearest) return true;
        }
        return false;
    };
    for (int k : {0, 4, 6}) {
        SCOPED_TRACE(testing::Message() << "object " << k);
        const Rect& first = rects[static_cast<size_t>(k * 2)];
        const Rect& second = rects[static_cast<size_t>(k * 2 + 1)];
        const double lo = At(kPrLo1, k), hi = At(kPrHi1, k);
        EXPECT_TRUE(near(first, lo + 0.5, lowColour)) << "the lower variable's bar over the column's foot";
        EXPECT_TRUE(near(first, hi + 0.5, highColour)) << "the upper variable's bar above its top";
        EXPECT_FALSE(near(first, hi + 0.5, lowColour));
        EXPECT_FALSE(near(second, At(kPrHi2, k) + 0.5, highColour)) << "the second pair has no settings";
        EXPECT_FALSE(near(second, At(kPrHi2, k) + 0.5, lowColour));
    }
    viewer->KillAndNULLViewersErrorBarParameters();
}

TEST_F(StackedThirdLayoutTest, AZeroLineOnlyAcrossBothSignsAndNoColumnsWithoutAPartner)
{
    // Gaps between the slots let the zero line show where no column stands.
    auto zeroLineShown = [&]() {
        const std::vector<Rect> r = Rects();
        if (r.size() < 2) return false;
        const int between = (r[0].right + r[1].left) / 2, row = ValuePixel(0, false);
        return (WindowPixel(between, row) & 0xFFFFFF) != 0xFFFFFF || (WindowPixel(between, row - 1) & 0xFFFFFF) != 0xFFFFFF;
    };
    ASSERT_NO_FATAL_FAILURE(DrawTheFloatingColumns({kPrDlo}, 0.5));
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-third-zero-line.png"));
    EXPECT_EQ(Rects().size(), static_cast<size_t>(kStackedRows));
    EXPECT_LT(viewer->drawing.currentAxis->GetLeftYAxis()->GetMin(), 0);
    EXPECT_TRUE(zeroLineShown());
    // The last variable has no partner: nothing is drawn but the pane message.
    ASSERT_NO_FATAL_FAILURE(DrawTheFloatingColumns({kPrDhi}));
    EXPECT_NE(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_TRUE(Rects().empty());
}

TEST_F(StackedThirdLayoutTest, PrintDrawsTheStackedChartByTypeWithoutPercentagesOrRefusals)
{
    // Clustered: the same picture as chart 8's own print.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 2, {kPrLo1, kPrHi1}, {0, 0, 0, 0, 0}, 0, kPrCat));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> screen = ScreenHitList(viewer);
    auto differing = [](cairo_surface_t* a, cairo_surface_t* b) {
        long n = 0;
        for (int y = 0; y < cairo_image_surface_get_height(a); y++)
            for (int x = 0; x < cairo_image_surface_get_width(a); x++) {
                auto px = [&](cairo_surface_t* s) {
                    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                             y * cairo_image_surface_get_stride(s))[x] & 0xFFFFFF;
                };
                n += px(a) != px(b);
            }
        return n;
    };
    auto inked = [](cairo_surface_t* a) {
        long n = 0;
        for (int y = 0; y < cairo_image_surface_get_height(a); y++)
            for (int x = 0; x < cairo_image_surface_get_width(a); x++)
                n += (reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) +
                                                        y * cairo_image_surface_get_stride(a))[x] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    };
    viewer->chart.integerSettings[kChartModeSetting] = 5;
    cairo_surface_t* third = Printed(true);
    EXPECT_EQ(viewer->chart.integerSettings[kChartModeSetting], 2);
    (void)cairo_surface_write_to_png(third, ReviewPicturePath("stacked-third-print-clustered.png").c_str());
    cairo_surface_t* own = Printed(false);
    EXPECT_GT(inked(third), 2000);
    EXPECT_EQ(differing(third, own), 0);
    cairo_surface_destroy(own);
    cairo_surface_destroy(third);
    EXPECT_EQ(ScreenHitList(viewer).size(), screen.size());   // the print keeps the screen's list
    // Stacked with the 100 % box on: the third print ignores the box, so it draws chart 8's
    // plain stacks; and mixed signs, which chart 8 refuses, are drawn from the baseline.
    ASSERT_NO_FATAL_FAILURE(Choose(8, 1, {kPrLo1, kPrHi1}, {0, 0, 0, 1, 0}, 0, kPrCat));
    third = Printed(true);
    ASSERT_NO_FATAL_FAILURE(Choose(8, 1, {kPrLo1, kPrHi1}, {0, 0, 0, 0, 0}, 0, kPrCat));
    own = Printed(false);
    EXPECT_EQ(differing(third, own), 0);
    cairo_surface_destroy(own);
    cairo_surface_destroy(third);
    ASSERT_NO_FATAL_FAILURE(Choose(8, 1, {kPrDlo, kPrDhi}, {0, 0, 0, 0, 0}, 0, kPrCat));
    own = Printed(false);
    third = Printed(true);
    (void)cairo_surface_write_to_png(third, ReviewPicturePath("stacked-third-print-mixed.png").c_str());
    EXPECT_GT(inked(third), inked(own) + 500);
    cairo_surface_destroy(own);
    cairo_surface_destroy(third);
}

}  // namespace

// A curve fit asked of a column chart, which draws none, is not taken as done: the Hints
// palette says so, and nothing is written over the chart (its columns and its top labels
// draw as before); a chart that fits says nothing of the kind.
TEST_F(StackedChartTest, ACurveFitAskedOfColumnsIsAnsweredInTheHints)
{
    Rect window{};
    GetPortBounds(viewer->GetBaseWindowPort(), &window);
    auto textsAtTheTop = [&](const DrawTraceCapture& trace) {
        const longRect f = viewer->chart.frame;
        const int32_t dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
        int n = 0;
        for (const auto& e : trace.Entries()) {
            if (e.operation != "ATSUDrawText") continue;
            // The text's middle, in window pixels (a Quartz context's y runs up).
            const double h = e.arguments[0] + 0.5 * e.arguments[3], v = (window.bottom - window.top) - e.arguments[1];
            if (h > f.left + dx && h < f.right + dx && v > f.top + dy && v < f.top + dy + 30) ++n;
        }
        return n;
    };
    // A screen pass: the texts at the pane's top, and the note it leaves for the Hints.
    const std::vector<std::string> note{"CurveFitsNotDrawnByThisChart", "HintsWindowClose"};
    auto pass = [&](bool* noted) {
        DrawTraceCapture trace;
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        auto pending = viewer->paneMessages.pending.find(viewer->drawing.currentPaneID);
        *noted = pending != viewer->paneMessages.pending.end() && pending->second.keys == note;
        return textsAtTheTop(trace);
    };
    bool noted = true;
    const int plain = pass(&noted);
    EXPECT_FALSE(noted);
    const std::vector<Rect> columns = Rects();
    viewer->chart.curveFit.curveFitOn = 1;
    viewer->chart.curveFit.curveKind = 1;
    EXPECT_EQ(pass(&noted), plain);
    EXPECT_TRUE(noted);
    EXPECT_EQ(Rects().size(), columns.size());
    Picture("stacked-columns-fit-asked.png");
    // A scatter of the same data fits and notes nothing.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetVariablePicks(viewer, kStA, kStB);
    pass(&noted);
    EXPECT_FALSE(noted) << viewer->chart.chartType;
    viewer->chart.curveFit.curveFitOn = 0;
}

// Columns of many rows stand a pixel or two wide, narrower than their two outline edges:
// each segment is still seen in its series' fill colour, the one its legend swatch shows,
// not as the outline's colour alone; a column wide enough keeps its outline.
TEST_F(StackedChartTest, SegmentsTooNarrowForTheirOutlineShowTheirSeriesFill)
{
    std::vector<HeadlessColumn> many = {{"a", kBXSubNumbers, {}}, {"b", kBXSubNumbers, {}},
                                        {"c", kBXSubNumbers, {}}, {"cat", kBXSubNumbers, {}}};
    for (int r = 0; r < 400; r++) {
        many[0].values.push_back(std::to_string(3 + r % 4));
        many[1].values.push_back(std::to_string(2 + r % 3));
        many[2].values.push_back(std::to_string(4 + r % 5));
        many[3].values.push_back(std::to_string(r + 1));
    }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Many", many));
    ASSERT_NO_FATAL_FAILURE(Choose(8, 1));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Picture("stacked-400-columns.png"));
    const std::vector<Rect> rects = Rects();
    ASSERT_EQ(rects.size(), 400u * 3);
    ASSERT_LE(rects[0].right - rects[0].left, 3) << "the case needs columns narrower than two outlines and a fill";
    int own[3] = {}, shown[3] = {};
    for (size_t s = 0; s < rects.size(); s++) {
        const Rect& r = rects[s];
        if (r.right <= r.left || r.bottom - r.top < 6) continue;
        const int i = static_cast<int>(s % 3);
        ++shown[i];
        // Neighbouring columns share their edge pixels, and a column a pixel wide may be all
        // edge, painted over by the next one: one of the segment's own pixels, if any, shows it.
        bool seen = false;
        for (int h = r.left; h < r.right && !seen; h++) seen = WindowPixel(h, (r.top + r.bottom) / 2) == Packed(kStackedFills[i]);
        own[i] += seen;
    }
    for (int i = 0; i < 3; i++) {
        ASSERT_GT(shown[i], 300) << i;
        // Outlined, none shows its fill; the few left are the one-pixel columns painted over.
        EXPECT_GT(own[i], shown[i] * 3 / 4) << "series " << i << ": segments seen in another colour than their fill";
    }
    // Eight rows leave wide columns: their outline stays.
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Stacks", kStackedSheet));
    ASSERT_NO_FATAL_FAILURE(Choose(8, 1));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const Rect wide = Rects()[0];
    ASSERT_GT(wide.right - wide.left, 10);
    EXPECT_NE(WindowPixel(wide.left, (wide.top + wide.bottom) / 2), Packed(kStackedFills[0])) << "the outline stays";
    EXPECT_EQ(WindowPixel((wide.left + wide.right) / 2, (wide.top + wide.bottom) / 2), Packed(kStackedFills[0]));
}
