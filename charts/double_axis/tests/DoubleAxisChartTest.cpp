// The eight double-axis charts through the viewer's screen and print passes over a six-row
// worksheet: one hit list of both sets, each set placed by its own axis pair; the ranges;
// the axis states kept around the axis passes; the pane tips; the series tables and
// out-of-range marks after a pass; the two legends; the exits that must still leave the
// viewer a hit list, and every exit of the print pass; the second set's axis beside a fixed
// partner; print agreeing with the screen.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/SeriesChartPasses.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/double_axis/DoubleAxisCharts.h"
#include "charts/double_axis/DoubleAxisPass.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/draw/Quartz.h"
#include "platform/testing/TestFixtures.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/fit/CurveFitParameters.h"
#include "numerics/fit/LinearTrend.h"
#include "viewer/services/CurveFitHolder.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/services/PlotTemplateRecord.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "app/application/ApplicationUserData.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Variables: 0 X (undefined in row 2), 1 X2, 2 Y1a, 3 Y1b (undefined in row 1), 4 Y2a
// (positive, up to 1000), 5 Y2b (no positive value). Row 4 has neither Y1 value, so it is
// only in the second set.
constexpr int kRows = 6;
const char* const kDA[6][kRows] = {
    {"3", "1", "", "4", "2", "5"},            // X
    {"30", "10", "50", "40", "20", "0"},      // X2
    {"1", "2", "3", "4", "", "5"},            // Y1a
    {"2", "", "4", "1", "", "3"},             // Y1b
    {"100", "300", "500", "200", "400", "1000"},   // Y2a
    {"-1", "-2", "-3", "-4", "-5", "-6"},     // Y2b
};
const char* const kDANames[6] = {"X", "X2", "Y1a", "Y1b", "Y2a", "Y2b"};

struct TypeCell {
    int id, button, item;
};
constexpr TypeCell kCells[8] = {{35, 0, 6}, {36, 0, 7}, {56, 0, 8}, {57, 0, 9},
                                {37, 1, 5}, {38, 1, 6}, {52, 1, 9}, {53, 1, 10}};

class DoubleAxisChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        std::vector<HeadlessColumn> columns;
        for (int c = 0; c < 6; c++) {
            HeadlessColumn col{kDANames[c], kBXSubNumbers, {}};
            for (int r = 0; r < kRows; r++) col.values.push_back(kDA[c][r]);
            columns.push_back(col);
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("TwoAxes", columns));
    }
    void TearDown() override
    {
        SetDoubleAxisFailureForTesting(DoubleAxisFailure::None);
        ChartViewerLayersTest::TearDown();
    }
    // The type from its grid cell; set 1 Y1a, Y1b and set 2 Y2a, Y2b over X (and X2 for
    // the second set of the Double X-Y types); solid lines, markers shown, legends off.
    void Choose(const TypeCell& cell)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, cell.button, cell.item), 1);
        ASSERT_EQ(viewer->chart.chartType, cell.id);
        SetPaletteValues(viewer, {}, {0, 0, 0}, {});
        ASSERT_EQ(SetSelectionLists(viewer, {{2, 3}, {4, 5}}), 1);
        SetVariablePicks(viewer, 2, 4, 0, 1);
        const bool line = cell.id == 37 || cell.id == 38 || cell.id == 52 || cell.id == 53;
        for (int k = 0; k < 2; k++) {
            SwapSeriesSet& s = line ? viewer->chart.doubleAxisLine[k] : viewer->chart.doubleAxisScatter[k];
            for (int i = 0; i < 2; i++) {
                s.lineType[i] = 1;
                s.lineWidth[i] = 1;
                s.markersShown[i] = 1;
                s.lineColour[i] = s.markerColour[i] = k == 0 ? RGBColor{60000, 0, 0} : RGBColor{0, 0, 60000};
            }
        }
        viewer->chart.legendOn = 0;
    }
    bool XY(int id) const { return id == 52 || id == 53 || id == 56 || id == 57; }
    bool Horizontal(int id) const { return id == 35 || id == 37 || id == 52 || id == 56; }
    double Value(int variable, int row) const
    {
        const char* t = kDA[variable][row];
        return *t ? std::atof(t) : UNDEFINED_VALUE;
    }
};

// Each set's entries, variable by variable in sorted order, every point where its own axis
// pair puts it; the second set's points would mostly be off the chart in the first pair.
TEST_F(DoubleAxisChartTest, OneHitListHoldsBothSetsEachPlacedByItsOwnAxisPair)
{
    for (const TypeCell& cell : kCells) {
        SCOPED_TRACE(testing::Message() << "chart " << cell.id);
        ASSERT_NO_FATAL_FAILURE(Choose(cell));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        {
            cairo_surface_t* shown = ScreenPassImage(viewer);
            ASSERT_NE(shown, nullptr);
            (void)cairo_surface_write_to_png(
                shown, ReviewPicturePath(("double-axis-" + std::to_string(cell.id) + ".png").c_str()).c_str());
            cairo_surface_destroy(shown);
        }
        // Set 1: rows 0, 1, 3, 5 (X and a Y1 value); set 2: rows with its sort value.
        const std::vector<int> set1 = {1, 0, 3, 5};   // by increasing X
        const std::vector<int> set2 = XY(cell.id) ? std::vector<int>{5, 1, 4, 0, 3, 2} : std::vector<int>{1, 4, 0, 3, 5};
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 2 * set1.size() + 2 * set2.size());
        GraphicsPort* port = viewer->GetGraphicsPort();
        AxisProperty* axes = viewer->drawing.currentAxis;
        ViewerChartServices services(viewer);
        ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
        ASSERT_NE(port, nullptr);
        ASSERT_NE(axes, nullptr);
        const DoubleAxisType* t = DoubleAxisTypeOf(cell.id);
        ASSERT_NE(t, nullptr);
        size_t e = 0;
        for (int k = 0; k < 2; k++) {
            AxisPropertyItem* xa = k == 0 ? axes->GetLowerXAxis() : (t->layout == DoubleAxisLayout::DoubleY ? axes->GetLowerXAxis() : axes->GetUpperXAxis());
            AxisPropertyItem* ya = k == 0 ? axes->GetLeftYAxis() : (t->layout == DoubleAxisLayout::DoubleX ? axes->GetLeftYAxis() : axes->GetRightYAxis());
            MakeAxisPairCurrent(context, port, axes, xa->GetMin(), xa->GetMax(), ya->GetMin(), ya->GetMax(),
                                k == 0 ? kLowerXAxis : DoubleAxisSecondX(*t), k == 0 ? kLeftYAxis : DoubleAxisSecondY(*t));
            const std::vector<int>& rows = k == 0 ? set1 : set2;
            const int sortVariable = k == 1 && XY(cell.id) ? 1 : 0;
            int onTheChart = 0;
            for (int i = 0; i < 2; i++)
                for (int row : rows) {
                    const HitListEntry& h = hits[e++];
                    SCOPED_TRACE(testing::Message() << "set " << k << " variable " << i << " row " << row);
                    ASSERT_EQ(h.objectIndex, row);
                    const double value = Value(2 + 2 * k + i, row), sort = Value(sortVariable, row);
                    if (value == UNDEFINED_VALUE) {
                        EXPECT_EQ(h.h, kOffTheChart);
                        continue;
                    }
                    int ph = 0, pv = 0;
                    port->GetIntegerCoordinates(Horizontal(cell.id) ? sort : value, Horizontal(cell.id) ? value : sort,
                                                &ph, &pv);
                    EXPECT_EQ(h.h, ph);
                    EXPECT_EQ(h.v, pv);
                    onTheChart += h.h != kOffTheChart;
                }
            EXPECT_GT(onTheChart, 0);
        }
        MakeAxisPairCurrent(context, port, axes, axes->GetLowerXAxis()->GetMin(), axes->GetLowerXAxis()->GetMax(),
                            axes->GetLeftYAxis()->GetMin(), axes->GetLeftYAxis()->GetMax(), kLowerXAxis, kLeftYAxis);
    }
}

// A shared sort axis spans both sets' rows; a variable without positive values leaves the
// set's logarithmic range to the others; non-finite bounds take no part.
TEST_F(DoubleAxisChartTest, RangesSkipBoundsThatStandForNoValue)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    int32_t second[3] = {4, 5, 1};
    std::unique_ptr<DefinedDataArrays> d(view->BuildDefinedDFPArrays(nullptr, -1, second, 3, 110, 1, -1));
    ASSERT_NE(d, nullptr);
    const DoubleAxisRange values = DoubleAxisRangeOver(d.get(), 0, 2);
    EXPECT_DOUBLE_EQ(values.actualMin, -6);
    EXPECT_DOUBLE_EQ(values.actualMax, 1000);
    EXPECT_LT(values.logMax, 1e6);   // Y2a's, not the undefined bound of Y2b
    EXPECT_GT(values.logMax, 999);
    EXPECT_GT(values.logMin, 0);
    const DoubleAxisRange noPositive = DoubleAxisRangeOver(d.get(), 1, 1);
    EXPECT_EQ(noPositive.logMax, UNDEFINED_VALUE);
    int32_t first[3] = {2, 3, 0};
    std::unique_ptr<DefinedDataArrays> f(view->BuildDefinedDFPArrays(nullptr, -1, first, 3, 110, 1, -1));
    ASSERT_NE(f, nullptr);
    // X over set 1 (rows 0, 1, 3, 5) is 1 … 5; X2 over set 2 is 0 … 50.
    const DoubleAxisRange shared = DoubleAxisRangeOver(f.get(), 2, 1, d.get(), 2, 1);
    EXPECT_DOUBLE_EQ(shared.actualMin, 0);
    EXPECT_DOUBLE_EQ(shared.actualMax, 50);
    EXPECT_DOUBLE_EQ(shared.min, 0);
    EXPECT_GE(shared.max, 50);
}

// Every layout with the right Y and upper X axes on and off: the axis passes switch axes
// on and off, and all four states are as before after the pass.
TEST_F(DoubleAxisChartTest, TheAxisPassesLeaveEveryAxisStateAsItWas)
{
    // A chart without a template takes its axes from the viewer's default record.
    AxisProperty* defaults = viewer->factory.binary;
    ASSERT_NE(defaults, nullptr);
    for (const TypeCell& cell : {kCells[4], kCells[5], kCells[6]}) {
        ASSERT_NO_FATAL_FAILURE(Choose(cell));
        for (int right = 0; right < 2; right++)
            for (int upper = 0; upper < 2; upper++) {
                SCOPED_TRACE(testing::Message() << "chart " << cell.id << " right " << right << " upper " << upper);
                defaults->GetRightYAxis()->SetAxisState(right);
                defaults->GetUpperXAxis()->SetAxisState(upper);
                defaults->GetLeftYAxis()->SetAxisState(1);
                defaults->GetLowerXAxis()->SetAxisState(1);
                ASSERT_EQ(RunTheScreenPass(viewer), 1);
                AxisProperty* after = viewer->drawing.currentAxis;
                ASSERT_NE(after, nullptr);
                EXPECT_EQ(after->GetRightYAxis()->GetAxisState(), right);
                EXPECT_EQ(after->GetUpperXAxis()->GetAxisState(), upper);
                EXPECT_EQ(after->GetLeftYAxis()->GetAxisState(), 1);
                EXPECT_EQ(after->GetLowerXAxis()->GetAxisState(), 1);
                EXPECT_EQ(after->ShouldWeHonorAxisItemsEvenWhenOFF(), 1);
                if (cell.id == 52 && right && upper) {
                    cairo_surface_t* shown = ScreenPassImage(viewer);
                    ASSERT_NE(shown, nullptr);
                    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("double-axis-52-four-axes.png").c_str());
                    cairo_surface_destroy(shown);
                }
            }
    }
}

// A template that fixes only the first pair's value or sort axis: the second set's own axis
// (right Y, upper X, or both) still follows that set's data, as without a template, and the
// fixed axis keeps what the user set.
TEST_F(DoubleAxisChartTest, TheSecondSetsAxisFollowsItsDataWhenOnlyItsPartnerIsFixed)
{
    struct Case {
        TypeCell cell;
        bool fixLeftY, fixLowerX;
    } cases[] = {{kCells[4], true, false}, {kCells[5], false, true}, {kCells[2], true, true}};   // 37, 38, 56
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chart " << c.cell.id);
        ASSERT_NO_FATAL_FAILURE(Choose(c.cell));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_NE(viewer->drawing.currentAxis, nullptr);
        const AxisPropertyItem* freeUx = viewer->drawing.currentAxis->GetUpperXAxis();
        const AxisPropertyItem* freeRy = viewer->drawing.currentAxis->GetRightYAxis();
        const double ux[2] = {freeUx->GetMin(), freeUx->GetMax()}, ry[2] = {freeRy->GetMin(), freeRy->GetMax()};
        auto* chartTemplate = new PlotTemplateRecord(c.cell.id);
        auto* templateAxes = new AxisProperty;
        ASSERT_EQ(templateAxes->CloneFromThis(viewer->factory.binary), 1);
        chartTemplate->InstallAxisProperty(templateAxes);
        ASSERT_EQ(viewer->InstallNewPlotTemplateRecord(chartTemplate), 1);
        for (AxisPropertyItem* second : {templateAxes->GetUpperXAxis(), templateAxes->GetRightYAxis()}) {
            second->SetMin(0);
            second->SetMax(1);
            second->SetStep(0.5);
        }
        if (c.fixLeftY) {
            templateAxes->GetLeftYAxis()->SetMin(0.5);
            templateAxes->GetLeftYAxis()->SetMax(2.5);
            templateAxes->GetLeftYAxis()->SetStep(0.5);
            templateAxes->GetLeftYAxis()->SetMinMaxStepDefinedByUser(1);
        }
        if (c.fixLowerX) {
            templateAxes->GetLowerXAxis()->SetMin(1.5);
            templateAxes->GetLowerXAxis()->SetMax(3.5);
            templateAxes->GetLowerXAxis()->SetStep(0.5);
            templateAxes->GetLowerXAxis()->SetMinMaxStepDefinedByUser(1);
        }
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        AxisProperty* a = viewer->drawing.currentAxis;
        ASSERT_NE(a, nullptr);
        if (c.fixLeftY) EXPECT_DOUBLE_EQ(a->GetLeftYAxis()->GetMax(), 2.5);
        if (c.fixLowerX) EXPECT_DOUBLE_EQ(a->GetLowerXAxis()->GetMax(), 3.5);
        // The second set's own axes: the right Y of 37 and 56, the upper X of 38 and 56.
        if (c.cell.id != 38) {
            EXPECT_DOUBLE_EQ(a->GetRightYAxis()->GetMin(), ry[0]);
            EXPECT_DOUBLE_EQ(a->GetRightYAxis()->GetMax(), ry[1]);
        }
        if (c.cell.id != 37) {
            EXPECT_DOUBLE_EQ(a->GetUpperXAxis()->GetMin(), ux[0]);
            EXPECT_DOUBLE_EQ(a->GetUpperXAxis()->GetMax(), ux[1]);
        }
        if (c.cell.id == 56) {
            cairo_surface_t* shown = ScreenPassImage(viewer);
            ASSERT_NE(shown, nullptr);
            (void)cairo_surface_write_to_png(shown, ReviewPicturePath("double-axis-56-first-pair-fixed.png").c_str());
            cairo_surface_destroy(shown);
        }
    }
}

// A Double X-Y chart needs its fourth variable, a Double Y chart does not; the second list
// is checked for mixed types after the first.
TEST_F(DoubleAxisChartTest, PaneTipsNameTheMissingPickAndTheIncompatibleList)
{
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[6]));   // 52
    SetVariablePicks(viewer, 2, 4, 0, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::InsufficientSelections);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[4]));   // 37
    SetVariablePicks(viewer, 2, 4, 0, -1);
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(ScreenHitList(viewer).size(), 18u);
    // Y2b read as a date beside the number Y2a.
    auto* type = static_cast<unsigned char*>(viewer->chart.dataView->GetVariableList()->GetPointerToDataAbsolutePos(5));
    ASSERT_NE(type, nullptr);
    const unsigned char numeric = *type;
    *type = kMenuDate;
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::InsufficientSelections);
    bool second = false;
    for (const std::string& k : keys) second |= k == "IncompatibleVariableCombination1";
    EXPECT_TRUE(second);
    EXPECT_EQ(viewer->drawing.paneProblemKind, 0);
    *type = numeric;
}

// After a pass the chart's and both sets' series tables are as before; an object only in
// the second set keeps the first set's out-of-range mark, one in both sets none.
TEST_F(DoubleAxisChartTest, APassLeavesTheTablesAndMarksEachObjectBySet)
{
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[4]));
    viewer->chart.lineWidth[0] = 7;
    const SwapSeriesSet first = viewer->chart.doubleAxisLine[0], second = viewer->chart.doubleAxisLine[1];
    const uint8_t width = viewer->chart.lineWidth[0];
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.lineWidth[0], width);
    EXPECT_EQ(std::memcmp(&first, &viewer->chart.doubleAxisLine[0], sizeof first), 0);
    EXPECT_EQ(std::memcmp(&second, &viewer->chart.doubleAxisLine[1], sizeof second), 0);
    BXVirtualDataBase* view = viewer->chart.dataView;
    ObjectParameters* onlySecond = view->GetObject(4);
    ObjectParameters* both = view->GetObject(0);
    ObjectParameters* neither = view->GetObject(2);
    ASSERT_TRUE(onlySecond && both && neither);
    EXPECT_TRUE(IsBelongsToOutOfValueRangeBitOn(onlySecond));
    EXPECT_FALSE(IsBelongsToOutOfValueRangeBit2On(onlySecond));
    EXPECT_FALSE(IsBelongsToOutOfValueRangeBitOn(both));
    EXPECT_FALSE(IsBelongsToOutOfValueRangeBit2On(both));
    EXPECT_FALSE(IsBelongsToOutOfValueRangeBit2On(neither));
    // Marks of an earlier pass do not stay: with the Double X-Y chart row 2 is in set 2.
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[6]));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[4]));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(IsBelongsToOutOfValueRangeBitOn(neither));
    EXPECT_FALSE(IsBelongsToOutOfValueRangeBit2On(neither));
}

// With legends on the first set's legend is the second box and the second set's the
// first; with legends off neither is drawn.
TEST_F(DoubleAxisChartTest, EachSetDrawsItsOwnLegendBox)
{
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[4]));
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{150, 170, 600, 700};
    viewer->chart.legendRect[1] = longRect{300, 320, 600, 700};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("double-axis-37-legends.png").c_str());
    cairo_surface_destroy(shown);
    for (int k = 0; k < 2; k++) {
        longRect r{};
        EXPECT_TRUE(LegendDrawn(viewer, k, &r)) << k;
        EXPECT_GT(r.bottom - r.top, 20) << k;
        EXPECT_GT(r.right - r.left, 20) << k;
    }
    // With "Show Object Markers" each set lists the data sources, in its own box: the
    // same sources, so boxes of one size.
    SetPaletteValues(viewer, {}, {0, 1, 0}, {});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    longRect sources[2]{};
    for (int k = 0; k < 2; k++) ASSERT_TRUE(LegendDrawn(viewer, k, &sources[k])) << k;
    EXPECT_EQ(sources[0].bottom - sources[0].top, sources[1].bottom - sources[1].top);
    EXPECT_EQ(sources[0].right - sources[0].left, sources[1].right - sources[1].left);
    EXPECT_EQ(sources[1].top, 300);
    // With local markers each set groups its own objects' markers into its own list: row 4
    // (only in the second set) has a marker of its own, so the first set's box (the second
    // legend) shows one group and the second set's two.
    BXVirtualDataBase* view = viewer->chart.dataView;
    ObjectParameters* own = view->GetObject(4);
    ASSERT_NE(own, nullptr);
    SetEditableSymbol(own, 3);
    SetObjectSymbolColor(own, RGBColor{0, 50000, 0});
    viewer->chart.localMarkerInUse = 1;
    viewer->chart.legendItemSize[0] = viewer->chart.legendItemSize[1] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("double-axis-37-group-legends.png").c_str());
    cairo_surface_destroy(shown);
    longRect groups[2]{};
    for (int k = 0; k < 2; k++) {
        ASSERT_TRUE(LegendDrawn(viewer, k, &groups[k])) << k;
        EXPECT_GT(viewer->chart.legendItemSize[k], 1) << k;
    }
    ASSERT_TRUE(viewer->chart.localMarkers[0] && viewer->chart.localMarkers[1]);
    EXPECT_EQ(viewer->chart.localMarkers[0]->Howmany(), 1);
    EXPECT_EQ(viewer->chart.localMarkers[1]->Howmany(), 2);
    EXPECT_GT(groups[0].bottom - groups[0].top, groups[1].bottom - groups[1].top);
    EXPECT_EQ(groups[1].top, 300);
    EXPECT_EQ(groups[1].left, 600);
    // A marker only on an object whose points all lie off its set's pane forms no group of
    // that set: with the left Y axis fixed at 0.5 … 2.5 both of row 5's first-set values
    // (5, 3) are off it, its right-Y values are not; its mark is cleared by the legend.
    SetEditableSymbol(own, GetEditableSymbol(view->GetObject(0)));
    SetObjectSymbolColor(own, GetObjectSymbolColor(view->GetObject(0)));
    ObjectParameters* offPane = view->GetObject(5);
    ASSERT_NE(offPane, nullptr);
    SetEditableSymbol(offPane, 5);
    SetObjectSymbolColor(offPane, RGBColor{0, 0, 50000});
    auto* chartTemplate = new PlotTemplateRecord(37);
    auto* templateAxes = new AxisProperty;
    ASSERT_EQ(templateAxes->CloneFromThis(viewer->factory.binary), 1);
    chartTemplate->InstallAxisProperty(templateAxes);
    ASSERT_EQ(viewer->InstallNewPlotTemplateRecord(chartTemplate), 1);
    AxisPropertyItem* left = templateAxes->GetLeftYAxis();
    left->SetMin(0.5);
    left->SetMax(2.5);
    left->SetStep(0.5);
    left->SetMinMaxStepDefinedByUser(1);
    // A template's fixed Y side leaves the other as the template has it: fixed to span set 2.
    AxisPropertyItem* right = templateAxes->GetRightYAxis();
    right->SetMin(-10);
    right->SetMax(1000);
    right->SetStep(100);
    right->SetMinMaxStepDefinedByUser(1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    EXPECT_DOUBLE_EQ(viewer->drawing.currentAxis->GetLeftYAxis()->GetMax(), 2.5);
    EXPECT_EQ(viewer->chart.localMarkers[0]->Howmany(), 1);
    EXPECT_EQ(viewer->chart.localMarkers[1]->Howmany(), 2);
    EXPECT_FALSE(IsBelongsToOutOfValueRangeBitOn(offPane));
    viewer->chart.localMarkerInUse = 0;
    viewer->chart.legendOn = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(LegendDrawn(viewer, 0));
    EXPECT_FALSE(LegendDrawn(viewer, 1));
}

// A pass that cannot make its hit list still leaves the viewer one (empty); one that stops
// after the axes leaves the list it made; both put the series tables back.
TEST_F(DoubleAxisChartTest, EarlyExitsLeaveAHitListAndTheTables)
{
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[4]));
    const uint8_t width = viewer->chart.lineWidth[0];
    viewer->chart.lineWidth[0] = static_cast<uint8_t>(width + 3);
    for (DoubleAxisFailure f : {DoubleAxisFailure::HitList, DoubleAxisFailure::Names}) {
        SetDoubleAxisFailureForTesting(f);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_NE(viewer->window.hitList, nullptr);
        EXPECT_EQ(viewer->chart.lineWidth[0], width + 3);
        EXPECT_NE(viewer->GetGraphicsPort(), nullptr);
    }
    SetDoubleAxisFailureForTesting(DoubleAxisFailure::None);
    // Without an axis property (no default record to make one from) the plain frame and
    // titles are drawn, and no point is placed.
    AxisProperty* defaults = viewer->factory.binary;
    viewer->factory.binary = nullptr;
    const int drawn = RunTheScreenPass(viewer);
    viewer->factory.binary = defaults;
    ASSERT_EQ(drawn, 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("double-axis-37-without-axes.png").c_str());
    cairo_surface_destroy(shown);
    EXPECT_EQ(viewer->drawing.currentAxis, nullptr);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    EXPECT_EQ(viewer->chart.lineWidth[0], width + 3);
}

// Every exit of the print pass, each forced where it arises: afterwards the chart's and both
// sets' series tables, the application's two look backups, the axis states, the screen's
// hit list and port are as before, nothing is posted, and a page object drawn after the
// chart is drawn whole (no clip or port state left behind). Exits p1 to p9 draw nothing of
// the chart, p10 its axes only; a complete print afterwards draws what it drew before.
TEST_F(DoubleAxisChartTest, EveryPrintExitPutsBackWhatThePassChanged)
{
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[4]));   // 37
    viewer->chart.lineWidth[0] = 7;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const longRect f = viewer->chart.frame;
    // A black filled rectangle over the chart pane's lower right corner.
    BXOtherPlotObjects* object = AddPageObject(viewer, 3, longRect{f.bottom - 12, f.bottom + 12, f.right - 12, f.right + 12});
    ASSERT_NE(object, nullptr);
    RGBColor black{0, 0, 0};
    object->SetFillColor(&black);
    object->SetFillAndLineOpaqueness(1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Rect bounds{};
    GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
    // A print of the page into an image: the pixels that are not white over the chart's
    // pane and over the page object.
    struct Printed {
        long pane = 0, object = 0;
        std::vector<uint32_t> pixels;
    };
    auto print = [&](const char* picture) {
        Printed out;
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bounds.right, bounds.bottom);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        EXPECT_EQ(RunThePrintPass(viewer, image, bounds.right, bounds.bottom), 1);
        const int stride = cairo_image_surface_get_stride(image) / 4;
        const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image));
        out.pixels.assign(data, data + static_cast<size_t>(stride) * static_cast<size_t>(bounds.bottom));
        for (int y = 0; y < bounds.bottom; y++)
            for (int x = 0; x < bounds.right; x++) {
                const bool ink = (data[y * stride + x] & 0xffffff) != 0xffffff;
                if (x >= f.left + 2 && x < f.right - 14 && y >= f.top + 2 && y < f.bottom - 14) out.pane += ink;
                if (x >= f.right - 8 && x < f.right + 8 && y >= f.bottom - 8 && y < f.bottom + 8) out.object += ink;
            }
        if (picture) (void)cairo_surface_write_to_png(image, ReviewPicturePath(picture).c_str());
        cairo_surface_destroy(image);
        return out;
    };
    const Printed whole = print(nullptr);
    ASSERT_GT(whole.object, 40);
    struct Exit {
        const char* name;
        DoubleAxisFailure seam;
        int condition;   // 1 no data view, 2 a pick unset, 3 / 4 list 0 / 1 of mixed types, 5 list 1 missing
        bool axes;
    };
    const Exit exits[] = {
        {"p1 print port", DoubleAxisFailure::PrintPort, 0, false},
        {"p2 no data view", DoubleAxisFailure::None, 1, false},
        {"p3 a pick unset", DoubleAxisFailure::None, 2, false},
        {"p4 first list of mixed types", DoubleAxisFailure::None, 3, false},
        {"p5 second list of mixed types", DoubleAxisFailure::None, 4, false},
        {"p6 a list missing", DoubleAxisFailure::None, 5, false},
        {"p7 variable numbers", DoubleAxisFailure::VariableNumbers, 0, false},
        {"p8 data arrays", DoubleAxisFailure::DataArrays, 0, false},
        {"p9 hit list", DoubleAxisFailure::HitList, 0, false},
        {"p10 names", DoubleAxisFailure::Names, 0, true},
    };
    auto typeOf = [&](int variable) {
        return static_cast<unsigned char*>(viewer->chart.dataView->GetVariableList()->GetPointerToDataAbsolutePos(variable));
    };
    // The chart's series tables, both sets' own tables and the marker tables, as bytes.
    auto tablesNow = [&] {
        std::string b;
        auto add = [&b](const void* p, size_t n) { b.append(static_cast<const char*>(p), n); };
        TheViewersSwapSpace& c = viewer->chart;
        add(c.lineWidth, sizeof c.lineWidth);
        add(c.lineType, sizeof c.lineType);
        add(c.markersShown, sizeof c.markersShown);
        add(c.markerSizeStep, sizeof c.markerSizeStep);
        add(c.lineColour, sizeof c.lineColour);
        add(c.markerColour, sizeof c.markerColour);
        add(c.doubleAxisLine, sizeof c.doubleAxisLine);
        add(c.doubleAxisScatter, sizeof c.doubleAxisScatter);
        add(viewer->mirrors.markerTables, sizeof viewer->mirrors.markerTables);
        return b;
    };
    // The application's two look backups, read out through their restores.
    auto backupsNow = [] {
        std::string b;
        for (int k = 0; k < 2; k++) {
            unsigned char c1[256] = {}, c2[256] = {}, c3[256] = {}, c4[256] = {};
            RGBColor r1[256] = {}, r2[256] = {}, r3[256] = {};
            unsigned short w[256] = {};
            short h[256] = {};
            char t[256] = {};
            ApplicationUserData* app = TheApplicationUserData();
            if (k == 0)
                app->RestoreBackupOfTheVariablesGraphicProperties(c1, c2, r1, r2, r3, w, c3, h, t, c4);
            else
                app->RestoreBackupOfTheVariablesGraphicProperties2(c1, c2, r1, r2, r3, w, c3, h, t, c4);
            for (auto [p, n] : {std::pair<const void*, size_t>{c1, sizeof c1}, {c2, sizeof c2}, {c3, sizeof c3},
                                {c4, sizeof c4}, {r1, sizeof r1}, {r2, sizeof r2}, {r3, sizeof r3}, {w, sizeof w},
                                {h, sizeof h}, {t, sizeof t}})
                b.append(static_cast<const char*>(p), n);
        }
        return b;
    };
    long nothing = -1;
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        GraphicsPort* screenPort = viewer->GetGraphicsPort();
        const std::string tables = tablesNow();
        const std::string backups = backupsNow();
        int states[4] = {};
        AxisProperty* axes = viewer->drawing.currentAxis;
        ASSERT_NE(axes, nullptr);
        AxisPropertyItem* items[4] = {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(),
                                      axes->GetRightYAxis()};
        for (int i = 0; i < 4; i++) states[i] = items[i]->GetAxisState();
        BXVirtualDataBase* view = viewer->chart.dataView;
        unsigned char* mixed = e.condition == 3 ? typeOf(3) : e.condition == 4 ? typeOf(5) : nullptr;
        const unsigned char numeric = mixed ? *mixed : 0;
        if (mixed) *mixed = kMenuDate;
        if (e.condition == 1) viewer->chart.dataView = nullptr;
        if (e.condition == 2) SetVariablePicks(viewer, 2, 4, -1, 1);
        if (e.condition == 5) ASSERT_EQ(SetSelectionLists(viewer, {{2, 3}, {}}), 1);
        SetDoubleAxisFailureForTesting(e.seam);
        viewer->paneMessages.pending.clear();
        const Printed p = print(e.axes ? "double-axis-37-print-exit-names.png" : nullptr);
        SetDoubleAxisFailureForTesting(DoubleAxisFailure::None);
        viewer->chart.dataView = view;
        if (mixed) *mixed = numeric;
        EXPECT_TRUE(viewer->paneMessages.pending.empty());
        EXPECT_EQ(viewer->drawing.renderingOutput, 0);
        EXPECT_EQ(viewer->GetGraphicsPort(), screenPort);
        const std::vector<HitListEntry> after = ScreenHitList(viewer);
        ASSERT_EQ(after.size(), hits.size());
        for (size_t k = 0; k < hits.size(); k++) EXPECT_TRUE(after[k].h == hits[k].h && after[k].v == hits[k].v);
        EXPECT_TRUE(tablesNow() == tables);
        EXPECT_TRUE(backupsNow() == backups);
        if (AxisProperty* now = viewer->drawing.currentAxis) {
            AxisPropertyItem* kept[4] = {now->GetLowerXAxis(), now->GetLeftYAxis(), now->GetUpperXAxis(),
                                         now->GetRightYAxis()};
            for (int i = 0; i < 4; i++) EXPECT_EQ(kept[i]->GetAxisState(), states[i]) << "axis " << i;
        }
        // (The page loop draws page objects only for a chart with a data view.)
        if (e.condition != 1) EXPECT_EQ(p.object, whole.object);
        if (nothing < 0) nothing = p.pane;
        if (e.axes) {
            EXPECT_GT(p.pane, nothing + 200);
            EXPECT_LT(p.pane, whole.pane - 200);
        } else {
            EXPECT_EQ(p.pane, nothing);
        }
        if (e.condition == 2 || e.condition == 5) ASSERT_NO_FATAL_FAILURE(Choose(kCells[4]));
        viewer->chart.lineWidth[0] = 7;
    }
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(print(nullptr).pixels == whole.pixels);
}

// The print pass into a PDF agrees with the screen over the pane and keeps the screen's
// hit list, for every type.
TEST_F(DoubleAxisChartTest, PrintAgreesWithTheScreenForEveryType)
{
    for (const TypeCell& cell : kCells) {
        SCOPED_TRACE(testing::Message() << "chart " << cell.id);
        ASSERT_NO_FATAL_FAILURE(Choose(cell));
        viewer->chart.legendOn = 1;
        ExpectTheScreenAndPrintToAgree(viewer, ("double-axis-" + std::to_string(cell.id)), 500);
    }
}

// The series marker pass stamps its markers (each look painted once, then repainted) on the
// screen and in a print into an image: the pictures are those of the markers drawn as paths,
// to the rounding of a composite, for a scatter series and a line series with markers, over
// marker numbers of every kind of shape and two sizes.
TEST_F(DoubleAxisChartTest, StampedSeriesMarkersMatchTheirPaths)
{
    struct StampingBack {
        ~StampingBack() { CGContextSetStampingOfNewContexts(true); }
    } stampingBack;
    // Outlines, filled shapes, part-filled circles with arms, crosses, hexagons.
    const struct {
        const TypeCell& cell;
        int number;
    } cases[] = {{kCells[2], 1}, {kCells[2], 17}, {kCells[2], 49}, {kCells[2], 120}, {kCells[4], 13}, {kCells[4], 24}, {kCells[4], 103}};
    for (const auto& c : cases) {
        const TypeCell& cell = c.cell;
        const int number = c.number;
        ASSERT_NO_FATAL_FAILURE(Choose(cell));
        const int tables = cell.id == 37 ? 1 : 3;
        {
            SCOPED_TRACE(testing::Message() << "chart " << cell.id << ", marker " << number);
            for (int k = 0; k < 2; k++) {
                SwapSeriesSet& s = cell.id == 37 ? viewer->chart.doubleAxisLine[k] : viewer->chart.doubleAxisScatter[k];
                for (int i = 0; i < 2; i++) {
                    viewer->mirrors.markerTables[tables + k][i] = static_cast<int16_t>(number);
                    s.markerSizeStep[i] = static_cast<int8_t>(k * 6);
                }
            }
            cairo_surface_t* shown[2] = {};
            cairo_surface_t* printed[2] = {};
            Rect b{};
            GetPortBounds(viewer->GetBaseWindowPort(), &b);
            for (int stamped = 0; stamped < 2; stamped++) {
                CGContextSetStampingOfNewContexts(stamped == 1);
                EXPECT_EQ(RunTheScreenPass(viewer), 1);
                shown[stamped] = ScreenPassImage(viewer);
                printed[stamped] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.right, b.bottom);
                EXPECT_EQ(RunThePrintPass(viewer, printed[stamped], b.right, b.bottom), 1);
            }
            CGContextSetStampingOfNewContexts(true);
            ASSERT_NE(shown[0], nullptr);
            ASSERT_NE(shown[1], nullptr);
            if (number == 17 || number == 13)
                (void)cairo_surface_write_to_png(
                    printed[1], ReviewPicturePath(("double-axis-" + std::to_string(cell.id) + "-stamped.png").c_str()).c_str());
            for (cairo_surface_t** pair : {shown, printed}) {
                long inked = 0;
                cairo_surface_flush(pair[0]);
                for (int y = 0; y < b.bottom; y++)
                    for (int x = 0; x < b.right; x++) {
                        const uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pair[0]) +
                                                                             y * cairo_image_surface_get_stride(pair[0]))[x];
                        inked += (p & 0xffffff) != 0xffffff && (p >> 24) != 0;
                    }
                EXPECT_GT(inked, 1000);
                EXPECT_LE(CompareSurfaces(pair[0], pair[1], 2), inked / 1000);
                EXPECT_EQ(CompareSurfaces(pair[0], pair[1], 12), 0);
                cairo_surface_destroy(pair[0]);
                cairo_surface_destroy(pair[1]);
            }
        }
    }
}

// An update repaints only what was invalid: the series marker pass leaves the markers wholly
// beyond it before drawing them, and what it repaints is what a whole redraw shows.
TEST_F(DoubleAxisChartTest, AnUpdateDrawsOnlyTheMarkersItRepaints)
{
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[2]));
    for (int k = 0; k < 2; k++)
        for (int i = 0; i < 2; i++) viewer->chart.doubleAxisScatter[k].lineType[i] = kNoSeriesLine;
    const auto markerPaints = [](const DrawTraceCapture& trace) {
        int n = 0;
        for (const auto& e : trace.Entries())
            if (e.operation == "fill" || e.operation == "stroke") {
                const double* c = e.operation == "fill" ? e.fillColor : e.strokeColor;
                n += c[1] == 0 && (c[0] > 0.9 || c[2] > 0.9);  // the sets' red and blue
            }
        return n;
    };
    SetPort(viewer->GetBaseWindowPort());
    EventRecord update{};
    viewer->InvalidateDrawingArea();
    int everyMarker = 0;
    {
        DrawTraceCapture trace;
        viewer->Update(update);
        everyMarker = markerPaints(trace);
    }
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    long placed = 0;
    const HitListEntry* one = nullptr;
    for (const HitListEntry& e : hits)
        if (e.h != kOffTheChart) {
            placed++;
            if (!one) one = &e;
        }
    ASSERT_NE(one, nullptr);
    EXPECT_GE(everyMarker, placed);
    // Around one point only.
    const Rect around{static_cast<int16_t>(one->v - 6), static_cast<int16_t>(one->h - 6), static_cast<int16_t>(one->v + 6),
                      static_cast<int16_t>(one->h + 6)};
    ASSERT_EQ(InvalWindowRect(viewer->GetWindowPtr(), &around), noErr);
    int repaintedMarkers = 0;
    {
        DrawTraceCapture trace;
        viewer->Update(update);
        repaintedMarkers = markerPaints(trace);
    }
    EXPECT_GT(repaintedMarkers, 0);
    EXPECT_LT(repaintedMarkers, everyMarker / 2);
    cairo_surface_t* repainted = ScreenPassImage(viewer);
    viewer->InvalidateDrawingArea();
    viewer->Update(update);
    cairo_surface_t* whole = ScreenPassImage(viewer);
    EXPECT_EQ(CompareSurfaces(repainted, whole, 0), 0);
    cairo_surface_destroy(repainted);
    cairo_surface_destroy(whole);
}

TEST_F(DoubleAxisChartTest, EveryTypeIsInTheTableAndOthersAreNot)
{
    for (const TypeCell& cell : kCells) {
        const DoubleAxisType* t = DoubleAxisTypeOf(cell.id);
        ASSERT_NE(t, nullptr) << cell.id;
        EXPECT_EQ(t->horizontal, Horizontal(cell.id)) << cell.id;
        EXPECT_EQ(t->layout == DoubleAxisLayout::DoubleXY, XY(cell.id)) << cell.id;
    }
    EXPECT_EQ(DoubleAxisTypeOf(0), nullptr);
    EXPECT_EQ(DoubleAxisTypeOf(54), nullptr);
    // An entry called without its viewer logs its orientation's tag and draws nothing.
    ChartTypeRowOf(bxHorizontalLineDiaDoubleY)->screen(32, 0, nullptr, 0);
    ChartTypeRowOf(bxBinarySeriesVerticalDoubleXDoubleY)->screen(32, 0, nullptr, 0);
    const std::string log = ReadLog();
    EXPECT_NE(log.find("@ imkbbm vbc6vd7vhthk8522rbrlaa"), std::string::npos) << log;
    EXPECT_NE(log.find("@ klsdf,mnr7835nlkjsd0rsaj"), std::string::npos) << log;
}

}  // namespace

namespace {

// A linear fit per value variable of each set, behind the data and in front of it: each set
// is fitted anew in its own pair, and the screen and the print agree.
TEST_F(DoubleAxisChartTest, EachSetIsFittedInItsOwnPairBehindOrInFrontOfTheData)
{
    ASSERT_NO_FATAL_FAILURE(Choose(kCells[4]));
    Initialize_Curve_Fit_Parameters(&viewer->chart.curveFit);
    viewer->chart.curveFit.curveFitOn = 1;
    viewer->chart.curveFit.curveKind = 1;   // linear
    // Each set's fit lines have their own looks: the line charts' first and second fit tables.
    for (int i = 0; i < 2; i++) {
        viewer->chart.fitLines[1].colour[i] = RGBColor{50000, 0, 0};
        viewer->chart.fitLines[1].lineWidth[i] = 2;
        viewer->chart.fitLines[2].colour[i] = RGBColor{0, 50000, 0};
        viewer->chart.fitLines[2].lineWidth[i] = 3;
    }
    for (int behind = 0; behind < 2; behind++) {
        SCOPED_TRACE(behind);
        viewer->chart.curveFit.fittedCurveStep = behind;
        const SeriesPrintAgreement a =
            DrawTheChartOnScreenAndInPrint(viewer, behind ? "double-axis-37-fits-behind" : "double-axis-37-fits");
        EXPECT_TRUE(a.hitListKept);
        EXPECT_LT(a.differing, a.inked / 5);
        // The chart keeps both sets' fits, the first set's two, then the second set's two.
        ASSERT_NE(viewer->chart.curveFits, nullptr);
        ASSERT_EQ(viewer->chart.curveFits->numberOfLinearTrends, 4);
        for (int k = 0; k < 4; k++) {
            const LinearTrendObject* fit = viewer->chart.curveFits->linearTrends[k];
            ASSERT_NE(fit, nullptr) << k;
            EXPECT_EQ(fit->lineLook.lineColor.green, k < 2 ? 0 : 50000) << k;
            EXPECT_EQ(fit->lineLook.linePenThickness, k < 2 ? 2 : 3) << k;
        }
    }
    EXPECT_EQ(viewer->drawingSecondAxisPair, 0);
}

}  // namespace

namespace {

// "Connect Points by Pipeline Order" (box 2 of the line types, 1 of the scatter types)
// keeps both sets in the rows' order instead of sorting them.
TEST_F(DoubleAxisChartTest, PipelineOrderKeepsBothSetsInTheirRowsOrder)
{
    for (const TypeCell& cell : {kCells[4], kCells[2]}) {   // 37 (line), 56 (scatter)
        SCOPED_TRACE(cell.id);
        ASSERT_NO_FATAL_FAILURE(Choose(cell));
        SetPaletteValues(viewer, {}, cell.id == 37 ? std::initializer_list<int>{0, 0, 1} : std::initializer_list<int>{0, 1, 0}, {});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        const std::vector<int> set1 = {0, 1, 3, 5};
        const std::vector<int> set2 = XY(cell.id) ? std::vector<int>{0, 1, 2, 3, 4, 5} : std::vector<int>{0, 1, 3, 4, 5};
        ASSERT_EQ(hits.size(), 2 * set1.size() + 2 * set2.size());
        size_t e = 0;
        for (const std::vector<int>* rows : {&set1, &set2})
            for (int i = 0; i < 2; i++)
                for (int row : *rows) EXPECT_EQ(hits[e++].objectIndex, row);
    }
}

}  // namespace

// Rows the sets leave out or cannot place, as a table over the fixture: a NaN or infinite
// value is a missing one (its point off the chart, its row kept only for another value,
// no range bent by it; a non-finite sort value drops the row); a filtered row and a row
// outside the zoom subset are in neither set.
TEST_F(DoubleAxisChartTest, NonFiniteFilteredAndUnzoomedRowsArePlacedNowhere)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> nonFinite;   // (variable, row) cells
        const char* value;                             // their text
        int filteredRow, unzoomedRow;                  // -1 none
    };
    const Case cases[] = {
        {"NaN values", {{2, 0}, {4, 1}}, "nan", -1, -1},
        {"infinite values", {{3, 3}, {5, 5}}, "inf", -1, -1},
        {"minus infinite values and sort value", {{2, 1}, {0, 3}}, "-inf", -1, -1},
        {"a filtered row", {}, nullptr, 0, -1},
        {"a row outside the zoom", {}, nullptr, -1, 5},
    };
    for (const Case& c : cases)
        for (int cell : {4, 2}) {   // 37 Double Y line, 56 Double X-Y scatter
            SCOPED_TRACE(testing::Message() << c.name << ", chart " << kCells[cell].id);
            std::vector<HeadlessColumn> columns;
            for (int v = 0; v < 6; v++) {
                HeadlessColumn col{kDANames[v], kBXSubNumbers, {}};
                for (int r = 0; r < kRows; r++) col.values.push_back(kDA[v][r]);
                columns.push_back(col);
            }
            auto nonFinite = [&](int v, int r) {
                for (auto [cv, cr] : c.nonFinite)
                    if (cv == v && cr == r) return true;
                return false;
            };
            for (auto [v, r] : c.nonFinite) columns[static_cast<size_t>(v)].values[static_cast<size_t>(r)] = c.value;
            ASSERT_NO_FATAL_FAILURE(MakeTheViewer("TwoAxes", columns));
            ASSERT_NO_FATAL_FAILURE(Choose(kCells[cell]));
            BXVirtualDataBase* view = viewer->chart.dataView;
            if (c.filteredRow >= 0) {
                ASSERT_EQ(FilterOutRowsWhere(viewer, "Double axis rows", "X2", Value(1, c.filteredRow)), 1);
            }
            if (c.unzoomedRow >= 0) ClearObjectBits(view->GetObject(c.unzoomedRow), kObjectZoomedSubsetBit);
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
            const bool xy = XY(kCells[cell].id);
            // What each set holds: a row with its sort value and one of its values, neither
            // filtered nor outside the zoom; a non-finite value counts as none.
            auto defined = [&](int v, int r) { return *kDA[v][r] && !nonFinite(v, r); };
            auto holds = [&](int k, int r) {
                if (r == c.filteredRow || r == c.unzoomedRow) return false;
                return defined(k == 1 && xy ? 1 : 0, r) && (defined(2 + 2 * k, r) || defined(3 + 2 * k, r));
            };
            size_t expected = 0;
            for (int k = 0; k < 2; k++)
                for (int r = 0; r < kRows; r++) expected += holds(k, r) ? 2 : 0;
            const std::vector<HitListEntry> hits = ScreenHitList(viewer);
            ASSERT_EQ(hits.size(), expected);
            size_t e = 0;
            for (int k = 0; k < 2; k++) {
                long set = 0;
                for (int r = 0; r < kRows; r++) set += holds(k, r);
                const int sortVariable = k == 1 && xy ? 1 : 0;
                for (int i = 0; i < 2; i++)
                    for (long j = 0; j < set; j++) {
                        const HitListEntry& h = hits[e++];
                        const int r = h.objectIndex;
                        SCOPED_TRACE(testing::Message() << "set " << k << " variable " << i << " row " << r);
                        ASSERT_TRUE(r >= 0 && r < kRows && holds(k, r));
                        const int value = 2 + 2 * k + i;
                        EXPECT_EQ(h.h == kOffTheChart, !defined(value, r) || !defined(sortVariable, r));
                    }
            }
            // The ranges stay those of the finite values.
            AxisProperty* axes = viewer->drawing.currentAxis;
            ASSERT_NE(axes, nullptr);
            for (AxisPropertyItem* a :
                 {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
                EXPECT_TRUE(std::isfinite(a->GetMin()) && std::isfinite(a->GetMax()));
                EXPECT_LE(a->GetMax() - a->GetMin(), 2000);
            }
        }
}
