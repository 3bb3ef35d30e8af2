// The X-Y vector chart (46) in the viewer: arrows along their angles in both conventions
// and from components, lengths relative to the longest, equal pixel lengths on a pane that
// is not square, the "Vector Information" lines once per request, the pane conditions,
// markers and legend, and the print drawing what the screen shows.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/structural/StructuralChartParts.h"
#include "charts/structural/VectorCharts.h"
#include "charts/structural/tests/PagePrintCheck.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const RGBColor kVectorArrowRed{65535, 0, 0};

// One stroked segment in the arrows' colour, in device pixels.
struct VectorSegment {
    double h0, v0, h1, v1;
};

std::vector<VectorSegment> VectorRedSegments(const DrawTraceCapture& trace)
{
    std::vector<VectorSegment> out;
    double h = 0, v = 0;
    for (const auto& e : trace.Entries()) {
        if (e.strokeColor[0] < 0.98 || e.strokeColor[1] > 0.02 || e.arguments.size() < 2) continue;
        if (e.operation == "CGContextMoveToPoint") h = e.arguments[0], v = e.arguments[1];
        if (e.operation == "CGContextAddLineToPoint") {
            out.push_back({h, v, e.arguments[0], e.arguments[1]});
            h = e.arguments[0], v = e.arguments[1];
        }
    }
    return out;
}

// The shaft of the arrow centred on the pixel: the segment whose midpoint is there, as
// tip minus tail (v grows downwards); false without one.
bool VectorShaftAt(const std::vector<VectorSegment>& segments, int h, int v, double* dh, double* dv)
{
    for (const VectorSegment& s : segments)
        if (std::fabs((s.h0 + s.h1) / 2 - 0.5 - h) <= 1.01 && std::fabs((s.v0 + s.v1) / 2 - 0.5 - v) <= 1.01) {
            *dh = s.h1 - s.h0, *dv = s.v1 - s.v0;
            return true;
        }
    return false;
}

// The "Vector Information" lines a request gets: a print leaves the request to the
// screen, a screen drawing queues one table and clears it, a second queues none.
std::vector<std::string> TheVectorInformationLines(ViewerInteraction* viewer, const char* pdfName)
{
    std::vector<std::string> lines;
    SetTableRequest(viewer, TableRequest::VectorSummaryTable, 1);
    const int32_t before = viewer->requests.newTables->Howmany();
    Rect b{};
    GetPortBounds(viewer->GetBaseWindowPort(), &b);
    const std::string pdf = ReviewPicturePath(pdfName);
    EXPECT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::VectorSummaryTable), 1);
    EXPECT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::VectorSummaryTable), 0);
    if (viewer->requests.newTables->Howmany() != before + 1) {
        ADD_FAILURE() << "no table queued";
        return lines;
    }
    auto* table = static_cast<BXTableObjects*>(viewer->requests.newTables->GetItem(before));
    for (long i = 0; i < table->GetNumRows(); ++i) {
        const char* text = table->GetPointerToCellContent(0, i);
        lines.push_back(text ? text : "");
    }
    EXPECT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->requests.newTables->Howmany(), before + 1);
    return lines;
}

class VectorChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Vectors", {{"X", kBXSubNumbers, {"0", "10", "0", "10", "5"}},
                                                          {"Y", kBXSubNumbers, {"0", "0", "10", "10", "5"}},
                                                          {"Angle", kBXSubNumbers, {"0", "90", "180", "270", "45"}},
                                                          {"L", kBXSubNumbers, {"1", "2", "4", "2", "4"}},
                                                          {"H", kBXSubNumbers, {"0", "-1", "0", "3", "1"}},
                                                          {"V", kBXSubNumbers, {"0", "0", "-2", "4", "0"}}}));
    }
    // Chart 46 (item 13 of the first button): X, Y, the angle (or h) and the length (or v).
    void Choose(int32_t angle, int32_t length, std::initializer_list<int> boxes = {0, 0, 0, 0}, int convention = 1)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 13), 1);
        ASSERT_EQ(viewer->chart.chartType, bxTheSecondScatterVectorPlotID);
        SetPaletteValues(viewer, {1.0}, boxes, {convention, 9, 1});
        SetVariablePicks(viewer, 0, 1, angle, length);
        viewer->chart.sliderSettings[kVectorScaleSlider] = 1;
        viewer->chart.lineColour[0] = kVectorArrowRed;
        viewer->chart.lineWidth[0] = 1;
        viewer->chart.legendOn = 0;
    }
    // Per row the shaft of its arrow (0, 0 for a dot; NaN without any), drawn on screen.
    std::vector<std::pair<double, double>> Shafts()
    {
        std::vector<std::pair<double, double>> out(5, {NAN, NAN});
        DrawTraceCapture trace;
        if (RunTheScreenPass(viewer) != 1) return out;
        const std::vector<VectorSegment> segments = VectorRedSegments(trace);
        for (const HitListEntry& e : ScreenHitList(viewer)) {
            double dh = NAN, dv = NAN;
            if (e.definedIndex >= 0 && e.definedIndex < 5 && VectorShaftAt(segments, e.h, e.v, &dh, &dv))
                out[static_cast<size_t>(e.definedIndex)] = {dh, dv};
        }
        return out;
    }
    // The full arrow's pixel length: the larger side of the ranges' pixels over 6.5.
    double FullLength()
    {
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        return std::max(std::abs(hits[3].h - hits[0].h), std::abs(hits[3].v - hits[0].v)) / 6.5;
    }
};

}  // namespace

TEST_F(VectorChartTest, ArrowsPointAlongTheirAnglesWithOneLengthInEveryDirection)
{
    struct Case {
        int convention;
        double h[5], v[5];   // unit directions on screen (v down)
    } cases[] = {
        // Compass: 0 up, 90 right, 180 down, 270 left, 45 up and right.
        {1, {0, 1, 0, -1, M_SQRT1_2}, {-1, 0, 1, 0, -M_SQRT1_2}},
        // Geometric: 0 right, 90 up, 180 left, 270 down.
        {2, {1, 0, -1, 0, M_SQRT1_2}, {0, -1, 0, 1, -M_SQRT1_2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.convention);
        Choose(2, -1, {0, 0, 0, 0}, c.convention);
        const auto shafts = Shafts();
        ASSERT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        ASSERT_EQ(ScreenHitList(viewer).size(), 5u);
        // The pane is wider than high: every arrow still spans the same pixels.
        const double full = FullLength();
        EXPECT_GT(full, 20);
        for (size_t r = 0; r < 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_NEAR(shafts[r].first, c.h[r] * full, 1.5);
            EXPECT_NEAR(shafts[r].second, c.v[r] * full, 1.5);
        }
    }
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-xy-vector-geometric.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(VectorChartTest, ComponentsAreGeometricAndLengthsRelativeToTheLongest)
{
    // h, v: (0, 0) a dot; (-1, 0) to -x; (0, -2) to -y; (3, 4) the longest; (1, 0) to +x.
    // Compass is chosen: computed angles are never converted.
    Choose(4, 5, {0, 1, 1, 0}, 1);
    auto shafts = Shafts();
    const double full = FullLength();
    const double h[5] = {0, -0.2, 0, 0.6, 0.2}, v[5] = {0, 0, 0.4, -0.8, 0};
    for (size_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(shafts[r].first, h[r] * full, 1.5);
        EXPECT_NEAR(shafts[r].second, v[r] * full, 1.5);
    }
    // Without the length option the components give directions of full length.
    Choose(4, 5, {0, 0, 1, 0}, 1);
    shafts = Shafts();
    EXPECT_NEAR(shafts[1].first, -full, 1.5);
    EXPECT_NEAR(shafts[2].second, full, 1.5);
    EXPECT_NEAR(shafts[0].first, 0, 0.01);   // still a dot

    // Lengths of their own: relative to the longest, whatever their unit; none usable
    // (all at most 0, or one negative), all full; a length of 0 among positive ones a dot.
    struct Case {
        double lengths[5];
        double relative[5];
    } cases[] = {
        {{1, 2, 4, 2, 4}, {0.25, 0.5, 1, 0.5, 1}},
        {{1000, 2000, 4000, 2000, 4000}, {0.25, 0.5, 1, 0.5, 1}},
        {{0, -1, -3, 0, -2}, {1, 1, 1, 1, 1}},
        {{1, -1, 4, 2, 4}, {1, 1, 1, 1, 1}},
        {{0, 2, 4, 2, 4}, {0, 0.5, 1, 0.5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengths[0]);
        for (long r = 0; r < 5; ++r) ASSERT_EQ(viewer->chart.dataView->SetValue(r, 3, c.lengths[r]), 1);
        Choose(2, 3, {0, 1, 0, 0}, 2);
        shafts = Shafts();
        for (size_t r = 0; r < 5; ++r)
            EXPECT_NEAR(std::hypot(shafts[r].first, shafts[r].second), c.relative[r] * full, 1.5) << r;
    }
}

TEST_F(VectorChartTest, VectorInformationOncePerRequestOnScreen)
{
    struct Case {
        int32_t angle, length;
        std::initializer_list<int> boxes;
        std::vector<std::string> lines;
    } cases[] = {
        {2, -1, {0, 0, 0, 0}, {"Angle: Angle"}},
        {2, 3, {0, 1, 0, 0}, {"Angle: Angle", "Length: L", "Min: 1.00", "Max: 4.00"}},
        {4, 5, {0, 1, 1, 0}, {"Angle from: H & V", "Length from: H & V", "Min: 0.00", "Max: 5.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        Choose(c.angle, c.length, c.boxes);
        EXPECT_EQ(TheVectorInformationLines(viewer, "structural-xy-vector-table.pdf"), c.lines);
    }
    // After the lengths were reset there are no extremes to tell.
    const double none[5] = {0, -1, -3, 0, -2};
    for (long r = 0; r < 5; ++r) ASSERT_EQ(viewer->chart.dataView->SetValue(r, 3, none[r]), 1);
    Choose(2, 3, {0, 1, 0, 0});
    EXPECT_EQ(TheVectorInformationLines(viewer, "structural-xy-vector-table.pdf"),
              (std::vector<std::string>{"Angle: Angle", "Length: L", "Min: ", "Max: "}));
}

TEST_F(VectorChartTest, PaneConditionsAndStoredValuesOutOfRange)
{
    Choose(-1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::InsufficientSelections);
    bool keyed = false;
    for (const std::string& k : keys) keyed = keyed || k == "Bx_InsufficientSelections_X-Y Vector Charts";
    EXPECT_TRUE(keyed);
    // A damaged file's vector scale, and angles and components far out, draw without fault.
    const double far[5] = {1e300, -7e10, INFINITY, -0.0, NAN};
    for (long r = 0; r < 5; ++r) ASSERT_EQ(viewer->chart.dataView->SetValue(r, 4, far[r]), 1);
    for (long r = 0; r < 5; ++r) ASSERT_EQ(viewer->chart.dataView->SetValue(r, 2, far[(r + 2) % 5]), 1);
    for (double scale : {0.0, -1.0, double(NAN), 1e300}) {
        SCOPED_TRACE(scale);
        for (int components : {0, 1}) {
            Choose(components ? 4 : 2, 5, {1, 1, components, 1});
            viewer->chart.sliderSettings[kVectorScaleSlider] = scale;
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
        }
    }
}

TEST_F(VectorChartTest, MarkersLegendAndPrintAgreeWithTheScreen)
{
    Choose(2, 3, {1, 1, 0, 1}, 1);
    SetSelectedRows(viewer, {4});
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    ExpectTheScreenAndPrintToAgree(viewer, "structural-xy-vector-46");
    // Without object markers there is no legend.
    Choose(2, 3, {0, 1, 0, 1}, 1);
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(LegendDrawn(viewer, 0));

    ExpectThePagePrintToWrapThePrintDrawer(viewer, ChartTypeRowOf(bxTheSecondScatterVectorPlotID)->print, &ChartPagePrintOf<bxTheSecondScatterVectorPlotID>);
}

TEST(VectorComponentsTest, AnglesOnTheAxesAndBetween)
{
    struct Case {
        double h, v, angle, length;
    } cases[] = {
        {0, 0, UNDEFINED_VALUE, 0}, {0, 2, 90, 2},     {0, -2, 270, 2},       {3, 0, 0, 3},
        {-0.0, 0, UNDEFINED_VALUE, 0}, {-1, 0, 180, 1}, {1, 1, 45, M_SQRT2},  {-1, -1, -135, M_SQRT2},
        {NAN, 1, UNDEFINED_VALUE, UNDEFINED_VALUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.h << ", " << c.v);
        double angle = 0, length = 0;
        VectorAngleAndLengthFromComponents(c.h, c.v, &angle, &length);
        EXPECT_DOUBLE_EQ(angle, c.angle);
        EXPECT_DOUBLE_EQ(length, c.length);
    }
}

TEST_F(VectorChartTest, TheStructuralPaletteMenusHoldTheirItems)
{
    struct Case {
        int menu;
        size_t items;
    } cases[] = {{4005, 2}, {4016, 3}, {4006, 12}, {4007, 6}, {4008, 2}, {4017, 2},
                 {4018, 2}, {4026, 2}, {4024, 2},  {4076, 9}, {4077, 4}};
    for (const Case& c : cases) {
        const ResourceMenu* menu = GetResourceMenu(c.menu);
        ASSERT_NE(menu, nullptr) << c.menu;
        EXPECT_EQ(menu->items.size(), c.items) << c.menu;
    }
}

namespace {

// Dip (0), Dip_Radius (1), Strike (2): four objects, Dip undefined in the last row and
// Strike in the third.
class VectorMatrixTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Matrix", {{"Dip", kBXSubNumbers, {"0", "90", "180", ""}},
                                                         {"Dip_Radius", kBXSubNumbers, {"1", "2", "3", "4"}},
                                                         {"Strike", kBXSubNumbers, {"45", "270", "", "0"}}}));
    }
    // Chart 45 (item 12 of the first button) in a form (1 angles only, 2 with radii).
    void Choose(const std::vector<long>& list, int form, int convention = 1)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 12), 1);
        ASSERT_EQ(viewer->chart.chartType, bxTheFirstVectorPlotID);
        SetPaletteValues(viewer, {}, {0}, {form, convention, 9, 4});
        ASSERT_EQ(SetSelectionLists(viewer, {list}), 1);
        viewer->chart.lineColour[0] = kVectorArrowRed;
        viewer->chart.lineWidth[0] = 1;
    }
    // The shaft of each hit entry's arrow, by entry (NaN without an arrow).
    std::vector<std::pair<double, double>> Shafts(std::vector<HitListEntry>* hits)
    {
        DrawTraceCapture trace;
        if (RunTheScreenPass(viewer) != 1) return {};
        const std::vector<VectorSegment> segments = VectorRedSegments(trace);
        *hits = ScreenHitList(viewer);
        std::vector<std::pair<double, double>> out;
        for (const HitListEntry& e : *hits) {
            double dh = NAN, dv = NAN;
            VectorShaftAt(segments, e.h, e.v, &dh, &dv);
            out.push_back({dh, dv});
        }
        return out;
    }
};

}  // namespace

TEST_F(VectorMatrixTest, ColumnsRowsAndLengthsOfBothForms)
{
    // Angles only: three columns, Dip_Radius drawn as angles; every cell in the hit list,
    // column by column, the first object at the bottom.
    Choose({0, 1, 2}, 1, 2);
    std::vector<HitListEntry> hits;
    auto shafts = Shafts(&hits);
    ASSERT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_EQ(hits.size(), 12u);
    for (size_t e = 0; e < 12; ++e) EXPECT_EQ(hits[e].definedIndex, static_cast<int32_t>(e % 4)) << e;
    EXPECT_GT(hits[0].v, hits[1].v);   // row 0 below row 1
    EXPECT_LT(hits[0].h, hits[4].h);   // column 0 left of column 1
    // Empty cells (Dip in row 3, Strike in row 2) are hit but have no arrow.
    EXPECT_TRUE(std::isnan(shafts[3].first));
    EXPECT_TRUE(std::isnan(shafts[10].first));
    // More rows than columns: a full arrow spans a row's pixels in every direction.
    const double rowPitch = std::abs(hits[1].v - hits[0].v), columnPitch = std::abs(hits[4].h - hits[0].h);
    const double full = std::max(rowPitch * 4, columnPitch * 3) / 4;
    // Geometric: Dip 0 right, 90 up, 180 left; Strike 270 down.
    EXPECT_NEAR(shafts[0].first, full, 1.5);
    EXPECT_NEAR(shafts[1].second, -full, 1.5);
    EXPECT_NEAR(shafts[2].first, -full, 1.5);
    EXPECT_NEAR(shafts[9].second, full, 1.5);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-vector-matrix-angles.png").c_str());
    cairo_surface_destroy(shown);

    // With radii: Strike has no partner and Dip_Radius is a radius column: one column, its
    // lengths from 5 % (the smallest radius) to 95 % (the largest) of the full length.
    Choose({0, 1, 2}, 2, 1);
    shafts = Shafts(&hits);
    ASSERT_EQ(hits.size(), 4u);
    // The full length from the longest drawn (65 % in row 2).
    const double fullOne = std::hypot(shafts[2].first, shafts[2].second) / 0.65;
    EXPECT_GT(fullOne, 20);
    const double lengths[2] = {0.05, 0.35};
    for (size_t j = 0; j < 2; ++j)
        EXPECT_NEAR(std::hypot(shafts[j].first, shafts[j].second), lengths[j] * fullOne, 1.5) << j;
    EXPECT_LT(shafts[0].second, 0);   // compass 0: up
    shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-vector-matrix-radii.png").c_str());
    cairo_surface_destroy(shown);
    // All radii equal: every arrow full.
    for (long r = 0; r < 4; ++r) ASSERT_EQ(viewer->chart.dataView->SetValue(r, 1, 7), 1);
    shafts = Shafts(&hits);
    for (size_t j = 0; j < 3; ++j) EXPECT_NEAR(std::hypot(shafts[j].first, shafts[j].second), fullOne, 2.5) << j;
}

TEST_F(VectorMatrixTest, RadiusColumnNamesAndPartners)
{
    struct Case {
        const char* name;
        bool radius;
    } names[] = {{"Dip_Radius", true}, {"dip_RADIUS", true}, {"_radius", true}, {"Dip", false},
                 {"Radius", false},    {"A_Radius_Radius", false}, {"Dip_Radiusx", false}};
    for (const Case& c : names) EXPECT_EQ(IsAVectorRadiusColumnName(c.name), c.radius) << c.name;

    std::vector<int32_t> angles, radii;
    const long all[3] = {0, 1, 2};
    EXPECT_EQ(VectorMatrixColumns(viewer->chart.dataView, all, 3, false, &angles, &radii), 1);
    EXPECT_EQ(angles, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(VectorMatrixColumns(viewer->chart.dataView, all, 3, true, &angles, &radii), 1);
    EXPECT_EQ(angles, (std::vector<int32_t>{0}));
    EXPECT_EQ(radii, (std::vector<int32_t>{1}));
    // Only radius columns, or no partner: nothing to draw.
    const long radiusOnly[1] = {1}, strikeOnly[1] = {2};
    EXPECT_EQ(VectorMatrixColumns(viewer->chart.dataView, radiusOnly, 1, true, &angles, &radii), 0);
    EXPECT_EQ(VectorMatrixColumns(viewer->chart.dataView, strikeOnly, 1, true, &angles, &radii), 0);
}

TEST_F(VectorMatrixTest, PaneConditionsAndTheInformationLines)
{
    struct Case {
        std::vector<long> list;
        int form;
        PostedPane expected;
        const char* key;
    } cases[] = {
        {{}, 1, PostedPane::InsufficientSelections, "Bx_InsufficientSelections_2-D Matrix (Gridded) Vector (angle Matrix Vector)"},
        {{1}, 2, PostedPane::NoValidData, "Bx_InsufficientSelections_2-D Matrix (Gridded) Vector (angle-Radius Matrix Vector)"},
        {{2}, 2, PostedPane::NoValidData, "Bx_InsufficientSelections_2-D Matrix (Gridded) Vector (angle-Radius Matrix Vector)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.list.size() << " form " << c.form);
        Choose(c.list, c.form);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.expected);
        bool keyed = false;
        for (const std::string& k : keys) keyed = keyed || k == c.key;
        EXPECT_TRUE(keyed);
    }
    struct Lines {
        int form;
        std::vector<std::string> lines;
    } tables[] = {{1, {"No Magnitudes defined"}}, {2, {"Min: 1", "Max: 4"}}};
    for (const Lines& t : tables) {
        SCOPED_TRACE(t.form);
        Choose({0, 1, 2}, t.form);
        EXPECT_EQ(TheVectorInformationLines(viewer, "structural-vector-matrix-table.pdf"), t.lines);
    }
}

TEST_F(VectorMatrixTest, PrintDrawsWhatTheScreenShows)
{
    for (int form : {1, 2}) {
        SCOPED_TRACE(form);
        Choose({0, 1, 2}, form);
        SetSelectedRows(viewer, {1});
        ExpectTheScreenAndPrintToAgree(viewer, form == 1 ? "structural-vector-matrix-45" : "structural-vector-matrix-45-radii");
    }
    ExpectThePagePrintToWrapThePrintDrawer(viewer, ChartTypeRowOf(bxTheFirstVectorPlotID)->print,
                                           &ChartPagePrintOf<bxTheFirstVectorPlotID>);
}
