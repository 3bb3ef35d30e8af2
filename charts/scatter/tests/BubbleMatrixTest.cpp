// The bubble matrix drawn through the viewer's screen pass, its print drawer and its core:
// one cell per value with its hit-list entry, palette entries by value, magnitude or sign,
// shapes by type, halos, row order, the cell grid, the colour bar, the chart without a
// working axis record, and printing that leaves the screen's state alone.

#include "charts/common/tests/ChartViewerTest.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

class BXGraphicsViewerWindow;

namespace {

// Palette entry i is (i, 0, 255 - i) in 8 bits, so a pixel names its entry.
RGBColor Entry(int i)
{
    return RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
}
uint32_t EntryPixel(int i)
{
    return (static_cast<uint32_t>(i) << 16) | static_cast<uint32_t>(255 - i);
}
constexpr uint32_t kWhite = 0xFFFFFF;

HeadlessColumn Numbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

class BubbleMatrixTest : public ChartViewerTest {
protected:
    void SetUp() override
    {
        // The running program makes its marker drawers at start-up.
        ASSERT_NO_FATAL_FAILURE(ChartViewerTest::SetUp());
        // Three variables over four objects; b is missing for o1.
        Make({Numbers("a", {"0", "1", "2", "3"}), Numbers("b", {"4", "", "6", "7"}),
              Numbers("c", {"8", "9", "10", "11"})});
    }
    void Make(const std::vector<HeadlessColumn>& columns)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Block", columns));
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 8, 1), 1);
        ASSERT_EQ(viewer->chart.chartType, bxBubbleMatrixID);
        variables = static_cast<long>(columns.size());
        objects = static_cast<long>(columns.empty() ? 0 : columns[0].values.size());
        std::vector<long> all;
        for (long k = 0; k < variables; k++) all.push_back(k);
        ASSERT_EQ(SetSelectionLists(viewer, {all}), 1);
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        Style(1, 1, false, true);
    }
    // Show, type, the rotate and remove-outline boxes and the bubble scale.
    void Style(int show, int type, bool rotate, bool noOutline, int scale = 1)
    {
        SetPaletteValues(viewer, {}, {rotate ? 1 : 0, noOutline ? 1 : 0},
                         {show, show == 1 ? type : 1, show == 1 ? 1 : type, scale});
    }
    ShortXYVectorWithDataPointer* Hits() { return viewer->window.hitList; }
    // The hit-list entry of object j and variable k (the cells' order without rotation).
    void CentreOf(long j, long k, int* h, int* v)
    {
        int16_t sh = 0, sv = 0;
        ASSERT_NE(Hits(), nullptr);
        Hits()->GetXAndYAndData(static_cast<int32_t>(k * objects + j), &sh, &sv);
        *h = sh;
        *v = sv;
    }
    // Half a cell's shorter side in pixels.
    int HalfCell()
    {
        GraphicsPort* port = viewer->GetGraphicsPort();
        int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
        port->GetIntegerCoordinates(0, 0, &h0, &v0);
        port->GetIntegerCoordinates(1, 1, &h1, &v1);
        return std::min(std::abs(h1 - h0), std::abs(v1 - v0)) / 2;
    }

    long variables = 0, objects = 0;
};

TEST_F(BubbleMatrixTest, ValueColouringFillsEveryCellWithItsEntryListsEachCellAndDrawsTheColourBar)
{
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{120, 0, 420, 0};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/bubble-matrix.png").c_str());
    ShortXYVectorWithDataPointer* hits = Hits();
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->HowMany(), 12);
    GraphicsPort* port = viewer->GetGraphicsPort();
    DefinedDataArrays* data = nullptr;
    const double value[3][4] = {{0, 1, 2, 3}, {4, -1, 6, 7}, {8, 9, 10, 11}};
    int e = 0;
    for (long k = 0; k < 3; k++)
        for (long j = 0; j < 4; j++, e++) {
            SCOPED_TRACE(testing::Message() << "variable " << k << " object " << j);
            int16_t h = 0, v = 0;
            auto* record = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &v));
            int ph = 0, pv = 0;
            port->GetIntegerCoordinates(k + 0.5, j + 0.5, &ph, &pv);
            EXPECT_EQ(h, ph);
            EXPECT_EQ(v, pv);
            EXPECT_EQ(hits->GetDefinedDataIndex(e), j);
            EXPECT_EQ(hits->GetObjectIndex(e), j);
            EXPECT_EQ(record, viewer->chart.dataView->GetObject(j));
            // The missing value keeps its entry but shows no shape.
            const uint32_t expected =
                value[k][j] < 0 ? kWhite : EntryPixel(static_cast<int>(value[k][j] / 11.0 * 255));
            EXPECT_EQ(WindowPixel(h, v), expected);
        }
    (void)data;
    // The fresh axis record reverses the left axis: the first object is the top row.
    int top = 0, bottom = 0, h = 0;
    CentreOf(0, 0, &h, &top);
    CentreOf(3, 0, &h, &bottom);
    EXPECT_LT(top, bottom);

    // The colour bar over the value range, measured from the kept top-left corner.
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    const longRect legend = viewer->chart.legendRect[0];
    EXPECT_EQ(legend.top, 120);
    EXPECT_EQ(legend.left, 420);
    EXPECT_GT(legend.bottom, legend.top + 40);
    EXPECT_GT(legend.right, legend.left);
    const Rect bar = viewer->chart.colourScaleLegendRect;
    EXPECT_GE(bar.left, legend.left);
    EXPECT_LE(bar.right, legend.right);
    EXPECT_GT(bar.bottom, bar.top + 40);
    EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMinimum, 0);
    EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMaximum, 11);
    // The bar's top is the high end of the palette.
    const uint32_t high = WindowPixel((bar.left + bar.right) / 2, bar.top + 2);
    EXPECT_GE(high >> 16, 0xF0u);
    EXPECT_LE(high & 0xFF, 0x10u);
    EXPECT_TRUE(PendingKeys().empty());
}

// What a cell shows at three probes: its centre, near the corner of the shape's box
// (inside rectangles, outside ovals) and far along the cell's long side (inside only
// shapes that fill the cell).
struct Probe {
    int centre, corner, wide;   // 1 inked, 0 white, -1 not checked
};

TEST_F(BubbleMatrixTest, TheShowAndTypeChooseShapeSizeAndColourForEachSign)
{
    // One column of two rows: cells wider than tall, +5 on top and -5 below.
    Make({Numbers("v", {"5", "-5"})});
    struct Case {
        int show, type;
        Probe positive, negative;
        int positiveEntry, negativeEntry;   // -1 not checked
    } cases[] = {
        {1, 1, {1, 1, 1}, {1, 1, 1}, 255, 0},    {1, 2, {1, 0, 1}, {1, 0, 1}, 255, 0},
        {1, 3, {1, 1, 0}, {1, 1, 0}, 255, 0},    {1, 4, {1, 0, 0}, {1, 0, 0}, 255, 0},
        {1, 5, {1, 1, 0}, {1, 0, 0}, 255, 0},    {1, 6, {1, 0, 0}, {1, 1, 0}, 255, 0},
        {1, 7, {1, 1, 1}, {1, 0, 1}, 255, 0},    {1, 8, {1, 0, 1}, {1, 1, 1}, 255, 0},
        // Value bubbles grow from the most negative value, which is one pixel.
        {1, 9, {1, 1, 0}, {-1, 0, 0}, 255, -1},  {1, 10, {1, 0, 0}, {-1, 0, 0}, 255, -1},
        {1, 11, {1, 1, 0}, {-1, 0, 0}, 255, -1}, {1, 12, {1, 0, 0}, {-1, 0, 0}, 255, -1},
        // Magnitude bubbles and colours: both are the largest magnitude.
        {1, 13, {1, 1, 0}, {1, 0, 0}, 255, 255}, {1, 14, {1, 0, 0}, {1, 1, 0}, 255, 255},
        {2, 1, {1, 1, 0}, {1, 0, 0}, 0, 255},    {2, 2, {1, 0, 0}, {1, 1, 0}, 0, 255},
        {2, 3, {1, 0, 0}, {1, 0, 0}, 0, 255},    {2, 4, {1, 1, 0}, {1, 1, 0}, 0, 255},
        // A stored type beyond its menu reads as the menu's first item.
        {1, 15, {1, 1, 1}, {1, 1, 1}, 255, 0},   {2, 5, {1, 1, 0}, {1, 0, 0}, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "show " << c.show << " type " << c.type);
        Style(c.show, c.type, false, true);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_EQ(Hits()->HowMany(), 2);
        const int s = HalfCell();
        ASSERT_GT(s, 20);
        // Shapes that fill the cell have the cell's box, the others a square of side 2s.
        const bool cellSized = c.show == 1 && (c.type <= 2 || c.type == 7 || c.type == 8 || c.type > 14);
        int wideHalf = s;
        if (cellSized) {
            GraphicsPort* port = viewer->GetGraphicsPort();
            int h0 = 0, h1 = 0;
            port->GetIntegerCoorX(0, &h0);
            port->GetIntegerCoorX(1, &h1);
            wideHalf = std::abs(h1 - h0) / 2;
        }
        for (long j = 0; j < 2; j++) {
            const Probe& p = j == 0 ? c.positive : c.negative;
            const int entry = j == 0 ? c.positiveEntry : c.negativeEntry;
            int h = 0, v = 0;
            CentreOf(j, 0, &h, &v);
            auto check = [&](int expected, int ph, int pv, const char* where) {
                if (expected < 0) return;
                EXPECT_EQ(WindowPixel(ph, pv) != kWhite, expected == 1) << where << " of object " << j;
            };
            check(p.centre, h, v, "centre");
            check(p.corner, h - wideHalf * 9 / 10, v - s * 9 / 10, "corner");
            check(p.wide, h - s * 3 / 2, v, "long side");
            if (entry >= 0) EXPECT_EQ(WindowPixel(h, v), EntryPixel(entry)) << "object " << j;
        }
    }
}

TEST_F(BubbleMatrixTest, InscribedShapesAndBubblesTakeTheShorterSideOfTheCell)
{
    // Four columns of one row: cells taller than wide, so sizes go by the width.
    Make({Numbers("a", {"1"}), Numbers("b", {"2"}), Numbers("c", {"3"}), Numbers("d", {"4"})});
    Style(1, 3, false, true);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const int s = HalfCell();
    int h = 0, v = 0;
    CentreOf(0, 3, &h, &v);
    EXPECT_NE(WindowPixel(h - s * 9 / 10, v - s * 9 / 10), kWhite);
    EXPECT_EQ(WindowPixel(h, v - s * 3 / 2), kWhite);

    // At scale 1 a value bubble's radius is its share of the range above the lowest value:
    // 0 of -4 ... 4 gets half of half a cell, 4 the whole half.
    Make({Numbers("a", {"-4"}), Numbers("b", {"0"}), Numbers("c", {"4"})});
    Style(1, 9, false, true);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const int half = HalfCell();
    CentreOf(0, 1, &h, &v);
    int inked = 0;
    while (inked < 3 * half && WindowPixel(h - inked - 1, v) != kWhite) inked++;
    EXPECT_NEAR(inked, half / 2, 2);
    CentreOf(0, 2, &h, &v);
    inked = 0;
    while (inked < 3 * half && WindowPixel(h - inked - 1, v) != kWhite) inked++;
    EXPECT_NEAR(inked, half, 2);
}

TEST_F(BubbleMatrixTest, RangesGiveTheEntriesAndTheLegendTheirBounds)
{
    struct Case {
        std::vector<std::string> values;
        int type;
        int kind;                      // colour legend kind; 4 with ranges of width 2 from 0
        std::vector<int> entries;      // per object
        double legendLow, legendHigh;
        const char* why;
    } cases[] = {
        {{"3", "3", "3"}, 1, 0, {0, 0, 0}, 3, 4, "equal values raise the maximum by one"},
        {{"-8", "2", "0"}, 13, 0, {255, 63, 0}, 0, 8, "with negatives magnitudes run from 0"},
        {{"2", "8", "5"}, 13, 0, {0, 255, 127}, 2, 8, "without negatives they are the value range"},
        {{"-8", "2", "4"}, 1, 0, {0, 212, 255}, -8, 4, "value colouring spans the signed range"},
        {{"1.5e308", "-1.5e308", "0"}, 1, 0, {255, 0, 127}, -1.5e308, 1.5e308,
         "a range wider than the arithmetic still maps onto the palette"},
        // Ranges 0-2, 2-4, 4-6, 6-8: each magnitude takes the middle entry of its range.
        {{"-8", "2", "0"}, 13, 4, {224, 96, 32}, 0, 8, "range colours look up the magnitude"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Make({Numbers("v", c.values)});
        Style(1, c.type, false, true);
        viewer->chart.legendOn = 1;
        viewer->chart.colorLegend.kind = c.kind;
        viewer->mirrors.colourLegendExtras.classStart = 0;
        viewer->mirrors.colourLegendExtras.classWidth = 2;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        for (long j = 0; j < objects; j++) {
            int h = 0, v = 0;
            CentreOf(j, 0, &h, &v);
            EXPECT_EQ(WindowPixel(h, v), EntryPixel(c.entries[static_cast<size_t>(j)])) << "object " << j;
        }
        EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMinimum, c.legendLow);
        EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMaximum, c.legendHigh);
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    }
}

TEST_F(BubbleMatrixTest, SignColouringDrawsNoLegendAndClearsItsFlag)
{
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    Style(2, 4, false, true);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
    int h = 0, v = 0;
    CentreOf(0, 0, &h, &v);
    EXPECT_EQ(WindowPixel(h, v), EntryPixel(0));
}

TEST_F(BubbleMatrixTest, HalosMarkEveryCellOfASelectedObjectEvenWithoutAShape)
{
    source->ChangeTableWindowsMarkerID(1);
    source->SetWindowMarkerSize(4);
    const RGBColor green{0, 65535, 0};
    app->GetTheApplicationPreferences()->selectedObjectColor = green;
    SetObjectBits(viewer->chart.dataView->GetObject(1), kObjectSelectedBit);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/bubble-matrix-halos.png").c_str());
    // The halos are translucent, at the viewer's halo opacity: the cell's own colour shows
    // through the selection colour (an opaque halo hid it).
    for (long k = 0; k < 3; k++) {
        int h = 0, v = 0;
        CentreOf(1, k, &h, &v);
        const uint32_t halo = WindowPixel(h, v);
        EXPECT_GE(halo >> 8 & 0xFF, 0x99u) << "variable " << k << ": the halo's green";
        EXPECT_NE(halo, 0x00FF00u) << "variable " << k << ": the cell shows through";
        CentreOf(2, k, &h, &v);
        EXPECT_LT(WindowPixel(h, v) >> 8 & 0xFF, 0x99u) << "variable " << k << ": no halo on an unselected row";
    }
}

TEST_F(BubbleMatrixTest, OutlinesFrameEachShapeUnlessRemoved)
{
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "outlined");
        Style(1, 4, false, removed);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const int s = HalfCell();
        int h = 0, v = 0;
        CentreOf(0, 1, &h, &v);
        int black = 0;
        for (int dh = -s - 2; dh <= -s + 2; dh++) {
            const uint32_t p = WindowPixel(h + dh, v);
            black += (p >> 16) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
        }
        EXPECT_EQ(black > 0, !removed);
    }
}

TEST_F(BubbleMatrixTest, TheCellGridRunsAlongTheInnerBordersOnly)
{
    RGBColor gridColour{0, 40000, 0};
    struct Case {
        std::vector<HeadlessColumn> columns;
        int lines;
    } cases[] = {
        {{Numbers("a", {"1", "2", "3", "4"}), Numbers("b", {"1", "2", "3", "4"}), Numbers("c", {"1", "2", "3", "4"})},
         2 + 3},
        {{Numbers("a", {"1", "2"}), Numbers("b", {"1", "2"})}, 1 + 1},
        {{Numbers("a", {"1"})}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Make(c.columns);
        viewer->factory.binary->GetLowerXAxis()->SetMajorColor(&gridColour);
        viewer->factory.binary->GetLeftYAxis()->SetMajorColor(&gridColour);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(SegmentsIn(trace, gridColour), c.lines);
    }
}

// The core drawn straight into an offscreen port with a given axis mode and record.
class BubbleMatrixCoreTest : public BubbleMatrixTest {
protected:
    struct Drawn {
        std::vector<int16_t> h, v;
        GraphicsPort* port = nullptr;
    };
    // Draws the core over the fixture's block; the record (owned by the viewer from then
    // on) is the working axis record, null for none.
    Drawn DrawTheCore(PortDrawing& canvas, int axisMode, AxisProperty* record, bool rotate)
    {
        Drawn d;
        Style(1, 1, rotate, true);
        viewer->chart.legendOn = 0;
        delete viewer->drawing.currentAxis;
        viewer->drawing.currentAxis = record;
        const double columns = rotate ? 4 : 3, rows = rotate ? 3 : 4;
        if (record) {
            for (AxisPropertyItem* x : {record->GetLowerXAxis(), record->GetUpperXAxis()}) x->SetMin(0), x->SetMax(columns);
            for (AxisPropertyItem* y : {record->GetLeftYAxis(), record->GetRightYAxis()}) y->SetMin(0), y->SetMax(rows);
        }
        int32_t picks[3] = {0, 1, 2};
        DefinedDataArrays* data = viewer->chart.dataView->BuildDefinedDFPArrays(nullptr, -1, picks, 3, 0, 1, -1);
        EXPECT_NE(data, nullptr);
        if (!data) return d;
        int32_t size = 12;
        ShortXYVectorWithDataPointer hits(&size);
        Rect bar{};
        viewer->DrawTheBubbleMatrixDiagram(data->GetDefinedDFPArrays(), nullptr, 3, 4, data->GetDefinedObjectNames(),
                                           data->GetTheObjectList(), data->GetDefinedArrayIndex(), data, nullptr,
                                           axisMode, 0, 0, columns, rows, canvas.port, &hits, &bar);
        for (int32_t i = 0; i < hits.HowMany(); i++) {
            int16_t h = 0, v = 0;
            hits.GetXAndYAndData(i, &h, &v);
            d.h.push_back(h);
            d.v.push_back(v);
        }
        delete data;
        d.port = canvas.port;
        return d;
    }
    AxisProperty* FreshRecord(int reversed)
    {
        AxisProperty* record = viewer->factory.binary->MakeACloneIncludingAllAxises();
        record->GetLeftYAxis()->SetAxisReverseFlag(reversed);
        return record;
    }
};

TEST_F(BubbleMatrixCoreTest, RowOrderFollowsTheLeftAxisAndTheRotateBox)
{
    struct Case {
        int axisMode, reversed;
        bool rotate, firstOnTop;
    } cases[] = {
        {1, 0, false, false}, {1, 1, false, true}, {2, 0, false, true},
        {1, 0, true, true},   {1, 1, true, false}, {2, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.axisMode << " reversed " << c.reversed << " rotate "
                                        << c.rotate);
        PortDrawing canvas(600, 500, false);
        const Drawn d = DrawTheCore(canvas, c.axisMode, FreshRecord(c.reversed), c.rotate);
        ASSERT_EQ(d.v.size(), 12u);
        // Rotated, the cells run object by object and the rows are the variables.
        const size_t first = 0, last = c.rotate ? 2 : 3;
        EXPECT_EQ(d.v[first] < d.v[last], c.firstOnTop);
        EXPECT_EQ(d.h[first], d.h[last]);
    }
}

TEST_F(BubbleMatrixCoreTest, WithoutAWorkingRecordPlainAxesAndTheCellsAreDrawn)
{
    PortDrawing canvas(600, 500, false);
    const Drawn d = DrawTheCore(canvas, 0, nullptr, false);
    EXPECT_EQ(viewer->drawing.currentAxis, nullptr);
    ASSERT_EQ(d.v.size(), 12u);
    // Not reversed: the first object is the bottom row.
    EXPECT_GT(d.v[0], d.v[3]);
    RGBColor c{};
    canvas.MakeCurrent();
    GetCPixel(d.h[11], d.v[11], &c);
    EXPECT_EQ(c.red >> 8, 255);
    EXPECT_EQ(c.blue >> 8, 0);
    // The plain axes: the lower axis line below the cells, inked across the chart.
    int axisH = 0, axisV = 0;
    d.port->GetIntegerCoordinates(1.5, 0, &axisH, &axisV);
    int inked = 0;
    for (int dv = 0; dv <= 3; dv++) inked += canvas.Inked(axisH, axisV + dv);
    EXPECT_GT(inked, 0);
}

TEST_F(BubbleMatrixTest, MissingListsAndDateVariablesPostTheirPaneMessagesOnScreenOnly)
{
    // The view reads b as a date variable.
    auto* type = static_cast<unsigned char*>(viewer->chart.dataView->GetVariableList()->GetPointerToDataAbsolutePos(1));
    ASSERT_NE(type, nullptr);
    const unsigned char numeric = *type;
    *type = kMenuDate;
    struct Case {
        std::vector<long> list;
        const char* key;
    } cases[] = {{{}, "Bx_InsufficientSelections_"}, {{0, 1, 2}, "UnUsableDateOrTimeData"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(SetSelectionLists(viewer, {c.list}), 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        bool found = false;
        for (const std::string& k : PendingKeys()) found |= k.rfind(c.key, 0) == 0;
        EXPECT_TRUE(found);
        viewer->paneMessages.pending.clear();
        viewer->NewBubbleMatrixPrintOrPict();
        EXPECT_TRUE(PendingKeys().empty());
    }
    *type = numeric;
}

TEST_F(BubbleMatrixTest, PrintingDrawsTheCellsAndLeavesTheScreensStateAlone)
{
    // The print draws the eleven defined cells, each in its own palette entry (the pane is
    // laid out by the first screen drawing), with no colour bar to add its ramp.
    viewer->chart.legendOn = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    {
        DrawTraceCapture trace;
        viewer->NewBubbleMatrixPrintOrPict();
        std::set<int> entries;
        for (const auto& e : trace.Entries())
            if ((e.operation == "QDFill" || e.operation == "CGContextFillPath") && e.fillColor[1] < 0.002 &&
                std::fabs(e.fillColor[0] + e.fillColor[2] - 1.0) < 0.002)
                entries.insert(static_cast<int>(std::lround(e.fillColor[0] * 255)));
        EXPECT_EQ(entries, (std::set<int>{0, 23, 46, 69, 92, 139, 162, 185, 208, 231, 255}));
    }
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{120, 0, 420, 0};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ShortXYVectorWithDataPointer* screen = Hits();
    ASSERT_NE(screen, nullptr);
    const std::vector<int16_t> before = HitPoints();
    const Rect bar = viewer->chart.colourScaleLegendRect;
    // On a pane moved away, a rebuilt screen list or colour bar would show other pixels.
    viewer->chart.frame.left += 37;
    viewer->chart.frame.right += 37;
    viewer->chart.legendRect[0].left += 37;
    viewer->NewBubbleMatrixPrintOrPict();
    ASSERT_EQ(Hits(), screen);
    EXPECT_EQ(HitPoints(), before);
    EXPECT_EQ(viewer->chart.colourScaleLegendRect.left, bar.left);
    EXPECT_EQ(viewer->chart.colourScaleLegendRect.top, bar.top);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    EXPECT_TRUE(PendingKeys().empty());
}

TEST_F(BubbleMatrixTest, ThePopUpMenusHoldOneItemPerStyleInTableOrder)
{
    struct Case {
        int16_t id;
        uint16_t items;
    } cases[] = {{4069, 2}, {4050, 14}, {4068, 4}, {5016, 6}};
    for (const Case& c : cases) {
        MenuRef menu = GetMenu(c.id);
        ASSERT_NE(menu, nullptr) << c.id;
        EXPECT_EQ(CountMenuItems(menu), c.items) << c.id;
        DisposeMenu(menu);
    }
}

}  // namespace
