// The axis ranges a two-dimensional chart gets from the viewer: fresh records and their
// titles, templates, zoom, unzoom and rezoom, logarithmic fallbacks, fixed ranges that no
// longer cover the data, single-valued ranges and chart groups.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <cmath>
#include <string>
#include "tests/support/Undefined.h"

namespace {


// One call's arguments: automatic ranges, logarithmic ranges and the data extremes.
struct Call {
    // Minimum, maximum and step of each direction. Run passes their addresses, so afterwards they
    // hold the viewer's answer, and a second Run on the same Call starts from the first one's
    // results.
    double x[3] = {0, 100, 20}, y[3] = {0, 10, 2};
    // Undefined means that no logarithmic range can be offered, as with data that has no positive
    // values; a logarithmic X axis then falls back to linear.
    double xLog[2] = {U, U}, yLog[2] = {U, U};
    // X minimum, X maximum, Y minimum, Y maximum of the data. They go in by value and are compared
    // with ranges the user fixed.
    double data[4] = {0, 100, 0, 10};
    // How many variables are chosen in the first and the second list; this alone can turn a
    // variable's name into "Selected Variables".
    long counts[2] = {1, 1};
    int result = -1;

    // second is the optional range block of a second set of axes: minimum, maximum and step of X
    // in elements 0 to 2, of Y in 3 to 5, and four more values that these tests leave undefined.
    int Run(ViewerInteraction* v, double* second = nullptr)
    {
        result = v->GetNewAxisPropertyForBinaryAxis(&x[0], &x[1], &x[2], &y[0], &y[1], &y[2], &xLog[0], &xLog[1],
                                                    &yLog[0], &yLog[1], data[0], data[1], data[2], data[3], counts[0],
                                                    counts[1], second);
        return result;
    }
};

// A missing item and a missing title both read as an empty string, since a std::string must not be
// made from a null pointer.
std::string Title(AxisPropertyItem* item)
{
    return item && item->GetPointerToTitle() ? item->GetPointerToTitle() : "";
}

// Fixture for the range tests. A test chooses a chart type, perhaps installs a template or drags a
// box, and lets a Call run. The answer then lies in three places: the numbers in the Call, the
// record in viewer->drawing.currentAxis, and the template's own record, which zooming and
// fallbacks change in place.
class AxisRangesTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        if (HasFatalFailure()) return;
        SetVariablePicks(viewer, 0, 1);
        // Cleared flags keep a pending selection change from retitling axes in tests that are not
        // about it.
        SetChangedFlags(viewer, {}, {});
    }
    void ZoomTool(bool on)
    {
        ASSERT_NE(viewer->controls.tools[kZoomTool], nullptr);
        SetControl32BitValue(viewer->controls.tools[kZoomTool], on ? 1 : 0);
        // Both grid modes are zeroed for on and off alike, so the tool's control value is the one
        // difference between the two.
        viewer->grid.zoomMode = viewer->grid.zoomModeChosen = 0;
    }
    // The plot area 0..100 both ways and a dragged box (top, left, bottom, right).
    void Drag(Rect box)
    {
        // With 100 pixels each way a pixel is one percent of the range shown. Rect{20, 10, 80, 60}
        // over X 0..100 and Y 0..10 gives X 10..60 and Y 2..8; Y runs up, so the box's bottom, 80,
        // becomes the minimum 2.
        viewer->chart.axisHotRect = Rect{0, 0, 100, 100};
        viewer->chart.secondAxisRect = box;
    }
    // A template of the chart type with a copy of the default record.
    PlotTemplateRecord* GiveTheChartATemplate(int32_t chartType)
    {
        SetChartTypeByID(viewer, chartType);
        SetVariablePicks(viewer, 0, 1);
        SetChangedFlags(viewer, {}, {});
        auto* t = new PlotTemplateRecord(chartType);
        auto* axes = new AxisProperty;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(axes->CloneFromThis(viewer->factory.binary), 1);
        t->InstallAxisProperty(axes);
        // The record is handed to the template and the template to the viewer, so nothing is
        // deleted here. The returned pointer is borrowed; tests that clear the templates fetch a
        // new one afterwards.
        EXPECT_EQ(viewer->InstallNewPlotTemplateRecord(t), 1);
        return t;
    }
    // The current record is looked up at each call, because a drawing can put another one in its
    // place.
    AxisPropertyItem* LX() { return viewer->drawing.currentAxis->GetLowerXAxis(); }
    AxisPropertyItem* LY() { return viewer->drawing.currentAxis->GetLeftYAxis(); }
};

TEST_F(AxisRangesTest, SingleValuedRangesWidenAroundTheirValueOnBothSides)
{
    // A range of no width cannot be drawn, so 7 becomes 5..9 in seven steps of 4/7. The mirrored
    // -7 must still have its minimum below its maximum, and 0, which has no size to scale by, gets
    // -1..1.
    const struct {
        double v, min, max, step;
    } cases[] = {{7, 5, 9, 4.0 / 7}, {-7, -9, -5, 4.0 / 7}, {0, -1, 1, 2.0 / 7}};
    SetChartTypeByID(viewer, bxBinaryScatterID);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        Call call;
        call.x[0] = call.x[1] = c.v;
        call.x[2] = 0;
        call.y[0] = call.y[1] = c.v;
        // The second set starts with the same single values; its Y, elements 3 and 4, must be
        // widened along with the first set's.
        double second[10] = {c.v, c.v, 0, c.v, c.v, 0, U, U, U, U};
        EXPECT_EQ(call.Run(viewer, second), 1);   // chart 24 without a template
        EXPECT_DOUBLE_EQ(call.x[0], c.min);
        EXPECT_DOUBLE_EQ(call.x[1], c.max);
        EXPECT_DOUBLE_EQ(call.x[2], c.step);
        EXPECT_DOUBLE_EQ(call.y[0], c.min);
        EXPECT_DOUBLE_EQ(call.y[1], c.max);
        EXPECT_DOUBLE_EQ(second[3], c.min);
        EXPECT_DOUBLE_EQ(second[4], c.max);
    }
}

TEST_F(AxisRangesTest, AFreshRecordAnswersTwoExceptForTheChartsThatKeepTheirTitles)
{
    for (int32_t id : {15, 24, 46, 82, 91}) {
        SetChartTypeByID(viewer, id);
        Call call;
        EXPECT_EQ(call.Run(viewer), 1) << id;
    }
    // Without a template these charts answer 2, while the list above answers 1, as a drawing from
    // a template does. The ranges pass through unchanged in both cases.
    for (int32_t id : {0, 2, 41, 51}) {
        SetChartTypeByID(viewer, id);
        Call call;
        EXPECT_EQ(call.Run(viewer), 2) << id;
        EXPECT_DOUBLE_EQ(call.x[1], 100);
    }
}

TEST_F(AxisRangesTest, FreshRecordsAreTitledByChartType)
{
    SetChartTypeByID(viewer, bxFullKaplanMeyer);
    Call call;
    ASSERT_EQ(call.Run(viewer), 2);
    // Fetched after the run, which is what puts the fresh record in place.
    AxisProperty* a = viewer->drawing.currentAxis;
    EXPECT_EQ(Title(a->GetLeftYAxis()), "Survival");
    EXPECT_EQ(Title(a->GetRightYAxis()), "Survival");
    EXPECT_EQ(Title(a->GetLowerXAxis()), "Time");
    EXPECT_EQ(a->GetRightYAxis()->GetAxisState(), 0);
    EXPECT_EQ(a->GetUpperXAxis()->GetAxisState(), 0);
    EXPECT_EQ(a->GetLeftYAxis()->GetAxisOffset(), 10);
    EXPECT_EQ(a->GetLowerXAxis()->GetAxisOffset(), 10);

    // Chart 0 titles X after the second variable and Y after the first, or "Selected
    // Variables" with more than one in the first list.
    SetChartTypeByID(viewer, bxHorizontalLineID);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(call.Run(viewer), 2);
    EXPECT_EQ(Title(LX()), "Weight");
    EXPECT_EQ(Title(LY()), "Height");
    // The picks stay as they were: the count passed in decides the title, not the selection
    // itself.
    call.counts[0] = 2;
    ASSERT_EQ(call.Run(viewer), 2);
    EXPECT_EQ(Title(LY()), "Selected Variables");

    // The popup charts title Y by the statistic chosen in pop-up 0, the one they draw: the
    // category line of the by-group charts (14) joins the medians.
    const struct {
        int chart;
        int popup;
        const char* title;
    } popups[] = {{41, 9, "Mean Value"},   {41, 2, "Range"},          {41, 3, "Range"},
                  {41, 6, "Maximum Value"}, {41, 12, "Median Value"},  {84, 9, "Mean Value"},
                  {84, 14, "Median Value"}, {135, 14, "Median Value"}, {135, 5, "Mean Value"}};
    int checked = 0, lines = 0;
    for (const auto& p : popups) {
        SetChartTypeByID(viewer, p.chart);
        SetPaletteValues(viewer, {}, {}, {p.popup});
        // The viewer may not accept a value that the chart's popup does not offer, so the value is
        // read back and such a row is skipped.
        if (viewer->GetPallettesPopupMenuValue(0) != p.popup) continue;   // outside the chart's design
        Call c;
        ASSERT_EQ(c.Run(viewer), 2);
        EXPECT_EQ(Title(LY()), p.title) << p.chart << " " << p.popup;
        EXPECT_EQ(Title(LX()), " ");
        ++checked;
        lines += p.popup == 14;
    }
    // Keeps the skipping honest: at least six of the nine rows must have been compared, and both
    // rows with popup value 14 must be among them.
    EXPECT_GE(checked, 6);
    EXPECT_EQ(lines, 2);
}

TEST_F(AxisRangesTest, ADistanceChartOfTwoVariablesKeepsTheDistancesNameAsTyped)
{
    // The rule depends on the variable's name, which the fixture's worksheet lacks, so this test
    // builds its own worksheet and viewer.
    auto* distances = new HeadlessWorksheet("Distances", {{"Mahalanobis distance", kBXSubNumbers, {"1", "2"}},
                                                          {"Case", kBXSubNumbers, {"3", "4"}}});
    int made = 0;
    ViewerInteraction* other = MakeHeadlessViewerLayers({distances}, &made);
    ASSERT_NE(other, nullptr);
    SetChartTypeByID(other, bxBinarySeriesHorisontal);
    SetVariablePicks(other, 0, 1);
    const struct {
        // One variable gives its own name as an ordinary title. With two the name stays but is
        // marked as typed by the user, which protects it from retitling; with three the general
        // title takes over.
        long firstCount;
        const char* title;
        int typed;
    } cases[] = {{1, "Mahalanobis distance", 0}, {2, "Mahalanobis distance", 1}, {3, "Selected Variables", 0}};
    for (const auto& c : cases) {
        Call call;
        call.counts[0] = c.firstCount;
        ASSERT_EQ(call.Run(other), 2);
        AxisProperty* a = other->drawing.currentAxis;
        EXPECT_EQ(Title(a->GetLeftYAxis()), c.title) << c.firstCount;
        EXPECT_EQ(a->GetRightYAxis()->IsTitleDefinedByUser(), c.typed) << c.firstCount;
        EXPECT_EQ(Title(a->GetLowerXAxis()), "Case");
    }
    // The viewer goes before the worksheet it was made over.
    delete other;
    delete distances;
}

TEST_F(AxisRangesTest, TheFirstZoomOfAChartWithoutATemplateMakesOneWithTheVariableNames)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    ZoomTool(true);
    Drag(Rect{20, 10, 80, 60});
    Call call;
    ASSERT_EQ(call.Run(viewer), 1);
    // The returned edges are the box's own; the step is a nice one.
    EXPECT_DOUBLE_EQ(call.x[0], 10);
    EXPECT_DOUBLE_EQ(call.x[1], 60);
    EXPECT_DOUBLE_EQ(call.y[0], 2);
    EXPECT_DOUBLE_EQ(call.y[1], 8);
    // Scales the step to 1 up to 10 by dividing out its power of ten: 0.2 has the logarithm -0.7,
    // rounded down to -1, and 0.2 / 0.1 is 2. The tolerance below absorbs the rounding of that
    // division.
    const double mantissa = call.x[2] / std::pow(10.0, std::floor(std::log10(call.x[2])));
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
        << call.x[2];
    EXPECT_EQ(viewer->chart.secondAxisRect.right, -1);   // the box is consumed

    // The template is found through the current variables, so the zoom belongs to this pair of
    // names.
    PlotTemplateRecord* t = viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->firstName, "Height");
    EXPECT_STREQ(t->secondName, "Weight");
    ASSERT_NE(t->GetAxisProperty(), nullptr);
    EXPECT_DOUBLE_EQ(t->GetAxisProperty()->GetLowerXAxis()->GetMin(), 10);
    // The mark makes the zoomed range count as one the user fixed, so that later drawings prefer
    // it to the automatic range.
    EXPECT_EQ(t->GetAxisProperty()->GetLowerXAxis()->IsMinMaxStepDefinedByUser(), 1);

    // The next drawing takes the template path and keeps the zoom.
    Call next;
    // This call offers the automatic 0..100 again and the box is gone, so 10..60 can come from
    // nowhere but the template.
    EXPECT_EQ(next.Run(viewer), 1);
    EXPECT_DOUBLE_EQ(next.x[0], 10);
    EXPECT_DOUBLE_EQ(next.x[1], 60);
}

TEST_F(AxisRangesTest, TheFirstZoomOfChart41KeepsThePaletteVariantInItsTemplate)
{
    SetChartTypeByID(viewer, bxBoxAndWhisker);
    SetPaletteValues(viewer, {}, {}, {5});
    // Read back instead of assuming 5, since the viewer may settle on another value.
    const int variant = viewer->GetPallettesPopupMenuValue(0);
    ZoomTool(true);
    Drag(Rect{20, 10, 80, 60});
    Call call;
    // The answer is still 2 although a template is made during this drawing.
    ASSERT_EQ(call.Run(viewer), 2);
    ASSERT_EQ(viewer->chart.plotTemplates->Howmany(), 1);
    auto* t = static_cast<PlotTemplateRecord*>(viewer->chart.plotTemplates->GetItem(0));
    EXPECT_EQ(t->chartTypeID, bxBoxAndWhisker);
    EXPECT_EQ(t->subID, variant);
    // Here the chart type and the palette variant identify the template; it carries no variable
    // name, unlike the one made for the scatter chart.
    EXPECT_EQ(t->firstName, nullptr);
}

TEST_F(AxisRangesTest, ZoomZoomClickClickRestoresTheRangesAndOptionClickTheFirstZoom)
{
    GiveTheChartATemplate(bxHorizontalLineID);
    ZoomTool(true);
    Call first;
    ASSERT_EQ(first.Run(viewer), 1);
    EXPECT_DOUBLE_EQ(first.x[1], 100);

    // One drawing with the given box; the result is the lower X range. Each starts from a new Call
    // with 0..100, so any other range comes from the template or the zoom history.
    auto draw = [&](Rect box, int option) {
        Drag(box);
        viewer->RezoomRequested = option;
        Call c;
        EXPECT_EQ(c.Run(viewer), 1);
        return std::pair{c.x[0], c.x[1]};
    };
    const auto zoom1 = draw(Rect{0, 10, 100, 90}, 0);
    EXPECT_DOUBLE_EQ(zoom1.first, 10);
    EXPECT_DOUBLE_EQ(zoom1.second, 90);
    // The box applies to the range on show, 10..90, and not to the automatic one, for which the
    // same pixels would give 50..100.
    const auto zoom2 = draw(Rect{0, 50, 100, 100}, 0);
    EXPECT_DOUBLE_EQ(zoom2.first, 50);   // half of 10..90 from its middle on
    EXPECT_DOUBLE_EQ(zoom2.second, 90);
    // Two pixels each way is a click: it undoes one zoom at a time, first back to zoom1, then to
    // the range before any zoom.
    const Rect click{40, 40, 42, 42};
    EXPECT_EQ(draw(click, 0), zoom1);
    const auto back = draw(click, 0);
    EXPECT_DOUBLE_EQ(back.first, 0);
    EXPECT_DOUBLE_EQ(back.second, 100);
    // After both zooms are undone, Option repeats the earlier one, 10..90, and not the latest.
    EXPECT_EQ(draw(click, 1), zoom1);   // Option: the first zoom again
}

TEST_F(AxisRangesTest, ABoxOfFourPixelsIsAClickAndAnEmptyUnzoomStackGoesBackToAutomatic)
{
    PlotTemplateRecord* t = GiveTheChartATemplate(bxHorizontalLineID);
    AxisProperty* a = t->GetAxisProperty();
    for (AxisPropertyItem* i : {a->GetLowerXAxis(), a->GetUpperXAxis(), a->GetLeftYAxis(), a->GetRightYAxis()}) {
        i->SetAxisExtremalValue(30, 40, 5);
        i->SetMinMaxStepDefinedByUser(1);
    }
    ZoomTool(true);
    // The box is 50 pixels wide, so one short side is enough to make it a click.
    Drag(Rect{10, 10, 14, 60});   // 4 pixels high: no zoom
    Call call;
    // If the data lay outside 30..40 the fixed range would be replaced for that reason; covering
    // it leaves the click as the cause of the return to automatic.
    call.data[0] = 30, call.data[1] = 40;   // the fixed range covers the data
    call.data[2] = 30, call.data[3] = 40;
    ASSERT_EQ(call.Run(viewer), 1);
    EXPECT_DOUBLE_EQ(call.x[0], 0);
    EXPECT_DOUBLE_EQ(call.x[1], 100);
    EXPECT_DOUBLE_EQ(call.y[1], 10);
    for (AxisPropertyItem* i : {a->GetLowerXAxis(), a->GetUpperXAxis(), a->GetLeftYAxis(), a->GetRightYAxis()})
        EXPECT_EQ(i->IsMinMaxStepDefinedByUser(), 0);
    EXPECT_EQ(viewer->ResetAxesToAutomatic, 0);

    // Option with an empty rezoom stack changes nothing.
    a->GetLowerXAxis()->SetAxisExtremalValue(30, 40, 5);
    a->GetLowerXAxis()->SetMinMaxStepDefinedByUser(1);
    Drag(Rect{10, 10, 12, 12});
    // A plain click at this point would release the fixed range, as it did above; with Option the
    // minimum stays 30.
    viewer->RezoomRequested = 1;
    Call option;
    option.data[0] = 30, option.data[1] = 40;
    ASSERT_EQ(option.Run(viewer), 1);
    EXPECT_DOUBLE_EQ(option.x[0], 30);
}

TEST_F(AxisRangesTest, AZoomOverALogarithmicAxisIsConsumedWithoutChange)
{
    PlotTemplateRecord* t = GiveTheChartATemplate(bxHorizontalLineID);
    t->GetAxisProperty()->GetLeftYAxis()->SetAxisScale(kLogAxisScale);
    ZoomTool(true);
    Drag(Rect{20, 10, 80, 60});
    Call call;
    // A usable logarithmic range keeps the left Y axis logarithmic; without it the refusal to zoom
    // would not be what is tested.
    call.yLog[0] = 1, call.yLog[1] = 100;
    ASSERT_EQ(call.Run(viewer), 1);
    // X is linear and the box would give it 10..60, but one logarithmic axis stops the zoom in
    // both directions.
    EXPECT_DOUBLE_EQ(call.x[0], 0);
    EXPECT_DOUBLE_EQ(call.x[1], 100);
    EXPECT_DOUBLE_EQ(call.y[0], 1);
    EXPECT_DOUBLE_EQ(call.y[1], 100);
    EXPECT_EQ(viewer->chart.secondAxisRect.right, -1);
    // No range was remembered either, so a later click has nothing to undo from this box.
    EXPECT_EQ(viewer->window.zoomExtremals[0], nullptr);
}

TEST_F(AxisRangesTest, ALogarithmicXAxisWithoutPositiveDataFallsBackOnBothXAxes)
{
    // The template's own record is changed (the user's choice is saved linear); a fresh
    // record falls back the same way, leaving the defaults alone.
    PlotTemplateRecord* t = GiveTheChartATemplate(bxHorizontalLineID);
    AxisProperty* a = t->GetAxisProperty();
    a->GetLowerXAxis()->SetAxisScale(kLogAxisScale);
    a->GetUpperXAxis()->SetAxisScale(kLogAxisScale);
    Call call;
    ASSERT_EQ(call.Run(viewer), 1);
    // The scale is read from the template's own record, which shows that the fallback is stored
    // and not merely applied to this drawing.
    EXPECT_EQ(a->GetLowerXAxis()->GetTheScaleType(), kLinearAxisScale);
    EXPECT_EQ(a->GetUpperXAxis()->GetTheScaleType(), kLinearAxisScale);
    EXPECT_DOUBLE_EQ(call.x[1], 100);

    // Makes the factory default itself logarithmic, so that the fresh record of a chart without a
    // template starts out that way.
    viewer->factory.binary->GetLowerXAxis()->SetAxisScale(kLogAxisScale);
    SetChartTypeByID(viewer, bxBinaryScatterID);
    Call fresh;
    ASSERT_EQ(fresh.Run(viewer), 1);
    EXPECT_EQ(LX()->GetTheScaleType(), kLinearAxisScale);
    EXPECT_DOUBLE_EQ(fresh.x[1], 100);
    EXPECT_EQ(viewer->factory.binary->GetLowerXAxis()->GetTheScaleType(), kLogAxisScale);
    Call positive;
    // Given a positive range, the same chart is logarithmic again, so the earlier fallback did not
    // stick. The answer now comes from the logarithmic range, 1000 instead of 100.
    positive.xLog[0] = 1, positive.xLog[1] = 1000;
    ASSERT_EQ(positive.Run(viewer), 1);
    EXPECT_EQ(LX()->GetTheScaleType(), kLogAxisScale);
    EXPECT_DOUBLE_EQ(positive.x[1], 1000);
}

TEST_F(AxisRangesTest, AFixedRangeThatNoLongerCoversTheDataIsReplaced)
{
    // Chart 2 is outside the charts that only light the data-limit lamp: 1 % of the data
    // span may be cut at the low end, 10 % at the high end.
    const struct {
        // The data run from 0 to 100, so the minimum may reach 1 and the maximum may fall to 90:
        // 0.5 and 91 are kept, 2 and 89 are replaced.
        double min, max;
        bool replaced;
    } cases[] = {{0.5, 100, false}, {2, 100, true}, {0, 91, false}, {0, 89, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min + c.max);
        viewer->DeleteAllPlotTemplateRecordsAndStack();
        // The deletion takes the stack along with the templates, so a new one must be there before
        // the next template is installed.
        viewer->chart.plotTemplates = new VoidPointerStack;
        PlotTemplateRecord* t = GiveTheChartATemplate(bxXValueHistID);
        AxisPropertyItem* lx = t->GetAxisProperty()->GetLowerXAxis();
        lx->SetAxisExtremalValue(c.min, c.max, 10);
        lx->SetMinMaxStepDefinedByUser(1);
        // Cleared for each row, or a replacement in one row would still show in the next.
        viewer->UserAxisRangeReplaced = 0;
        Call call;
        ASSERT_EQ(call.Run(viewer), 1);
        EXPECT_EQ(viewer->UserAxisRangeReplaced, c.replaced ? 1 : 0);
        // In the last row the fixed and the automatic minimum are both 0, so there the flag above
        // and the mark below tell whether the range was replaced.
        EXPECT_DOUBLE_EQ(call.x[0], c.replaced ? 0 : c.min);
        EXPECT_EQ(lx->IsMinMaxStepDefinedByUser(), c.replaced ? 0 : 1);
    }
    // Chart 0 only marks data outside its axes.
    viewer->DeleteAllPlotTemplateRecordsAndStack();
    viewer->chart.plotTemplates = new VoidPointerStack;
    AxisPropertyItem* lx = GiveTheChartATemplate(bxHorizontalLineID)->GetAxisProperty()->GetLowerXAxis();
    // This cuts off a fifth of the data at the low end, far more than the charts above allow, yet
    // the range stays and just the flag is raised.
    lx->SetAxisExtremalValue(20, 100, 10);
    lx->SetMinMaxStepDefinedByUser(1);
    viewer->DataOutsideAxes = 0;
    Call call;
    ASSERT_EQ(call.Run(viewer), 1);
    EXPECT_DOUBLE_EQ(call.x[0], 20);
    EXPECT_EQ(viewer->DataOutsideAxes, 1);
}

// In a chart of one set of axes the partner of an axis the user fixed shows the fixed
// range, not its template's default; a partner fixed itself keeps its own, and a second
// set's own axis (chart 35's right Y) follows that set's data.
TEST_F(AxisRangesTest, ThePartnerOfAFixedAxisShowsItsRange)
{
    struct Case {
        int chart;
        bool leftY;             // the left Y fixed, else the lower X
        bool partnerFixed;
        double expectedMin, expectedMax;
    } cases[] = {
        {0, true, false, 20, 80},  {0, false, false, 20, 80}, {0, true, true, 3, 7},
        {35, true, false, -5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chart) + (c.leftY ? " Y" : " X") + (c.partnerFixed ? " both fixed" : ""));
        viewer->DeleteAllPlotTemplateRecordsAndStack();
        viewer->chart.plotTemplates = new VoidPointerStack;
        AxisProperty* a = GiveTheChartATemplate(c.chart)->GetAxisProperty();
        AxisPropertyItem* fixed = c.leftY ? a->GetLeftYAxis() : a->GetLowerXAxis();
        AxisPropertyItem* partner = c.leftY ? a->GetRightYAxis() : a->GetUpperXAxis();
        // The partner's own range, 3..7, differs from all the others in play, so it shows up in
        // the result just when the partner keeps it, as in the third row.
        partner->SetAxisExtremalValue(3, 7, 1);
        partner->SetMinMaxStepDefinedByUser(c.partnerFixed ? 1 : 0);
        fixed->SetAxisExtremalValue(20, 80, 10);
        fixed->SetMinMaxStepDefinedByUser(1);
        Call call;
        call.x[0] = call.y[0] = 20, call.x[1] = call.y[1] = 80, call.x[2] = call.y[2] = 10;
        call.data[0] = call.data[2] = 25, call.data[1] = call.data[3] = 75;   // covered by the fixed range
        // The right Y of chart 35 must take -5..5 from elements 3 and 4; the other charts are run
        // without this block.
        double second[10] = {20, 80, 10, -5, 5, 1, U, U, U, U};
        ASSERT_EQ(call.Run(viewer, c.chart == 35 ? second : nullptr), 1);
        EXPECT_DOUBLE_EQ(fixed->GetMin(), 20);
        EXPECT_DOUBLE_EQ(partner->GetMin(), c.expectedMin);
        EXPECT_DOUBLE_EQ(partner->GetMax(), c.expectedMax);
    }
}

TEST_F(AxisRangesTest, AChartGroupSharesItsAxesOnceItsExtremesAreKnown)
{
    SetChartTypeByID(viewer, bxHorizontalLineID);
    AxisProperty shared;
    ASSERT_EQ(shared.CloneFromThis(viewer->factory.binary), 1);
    // The four -1 are the group's extremes, not yet known; 0.1 and 0.2 are its margin fractions.
    // The entry merely points to shared, a local of this test.
    ThematicPaneTransFormAndDFPRect entry{-1, -1, -1, -1, 0.1, 0.2, &shared, 0, nullptr};
    viewer->editing.thematicExtremals = new ThematicPaneTransFormAndDFPRectStack;
    ASSERT_EQ(viewer->editing.thematicExtremals->Push(&entry), 1);
    // Index of the group's entry in the stack; -1, set again at the end, means no group.
    viewer->drawing.thematicGroup = 0;
    Call ungrouped;
    EXPECT_EQ(ungrouped.Run(viewer), 2);   // all four -1: as if ungrouped
    EXPECT_DOUBLE_EQ(viewer->ThematicMarginFractionX, -1);

    ThematicPaneTransFormAndDFPRect* e = viewer->editing.thematicExtremals->GetItem(0);
    // The stored item is changed, not the local entry it was pushed from. With known extremes the
    // group's ranges replace those passed in: X 5..6 and Y 7..8.
    e->xMin = 5, e->xMax = 6, e->yMin = 7, e->yMax = 8;
    Call grouped;
    EXPECT_EQ(grouped.Run(viewer), 1);
    EXPECT_DOUBLE_EQ(grouped.x[0], 5);
    EXPECT_DOUBLE_EQ(grouped.y[1], 8);
    EXPECT_DOUBLE_EQ(grouped.x[2], 20);   // the steps stay
    EXPECT_DOUBLE_EQ(viewer->ThematicMarginFractionY, 0.2);
    EXPECT_NE(viewer->drawing.currentAxis, nullptr);
    // The entry points to a local record, so the stack and the group number are taken out of the
    // viewer before this test ends and the record goes.
    delete viewer->editing.thematicExtremals;
    viewer->editing.thematicExtremals = nullptr;
    viewer->drawing.thematicGroup = -1;
}

TEST_F(AxisRangesTest, ASelectionChangeRetitlesTheAxesThatTheUserDidNotType)
{
    PlotTemplateRecord* t = GiveTheChartATemplate(bxYValueHistID);  // chart 3: the first list is X
    AxisProperty* a = t->GetAxisProperty();
    a->GetLowerXAxis()->SetAxisTitle(const_cast<char*>("old"));
    a->GetLeftYAxis()->SetAxisTitle(const_cast<char*>("typed"));
    a->GetLeftYAxis()->SetTitleDefinedByUser(1);
    // Marks the first list as changed and the second as unchanged.
    SetChangedFlags(viewer, {}, {1, 0});
    Call call;
    ASSERT_EQ(call.Run(viewer), 1);
    // Variable 0 gives the new X title. The left Y keeps its text because of its typed mark, not
    // because its list is unchanged.
    EXPECT_EQ(Title(a->GetLowerXAxis()), "Height");
    EXPECT_EQ(Title(a->GetLeftYAxis()), "typed");
    EXPECT_EQ(viewer->chart.listChanged[0], 0);   // the flags are consumed
}

TEST_F(AxisRangesTest, DelayedAxisLinesFollowTheChartType)
{
    SetChartTypeByID(viewer, bxHorizontalLineDiaDoubleY);
    // A drawing must come first, since the call below works on the current axis record it leaves.
    Call call;
    ASSERT_EQ(call.Run(viewer), 2);
    viewer->SetDelayedAxisLineProperties(nullptr);
    EXPECT_EQ(LX()->GetDelayedAxisLineDrawingState(), 1);
    SetChartTypeByID(viewer, bxBinaryScatterID);
    EXPECT_EQ(viewer->ShouldThisChartUseDelayedAxisLineProperties(), 0);
    // No drawing lies between, so the same record goes from 1 back to 0: the state is actively
    // cleared for charts that do not use it.
    viewer->SetDelayedAxisLineProperties(nullptr);
    EXPECT_EQ(LX()->GetDelayedAxisLineDrawingState(), 0);
}

TEST_F(AxisRangesTest, AZoomedChartDrawsTheBoxEdgesWithItsVariablesTitles)
{
    // What the user sees after a zoom: the axes end at the box's edges, ticks at nice values
    // inside, titled by the two variables (kept as a PNG for review).
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    ZoomTool(true);
    // Edges at 13 and 67 are no round values, so an axis widened or trimmed to nice limits would
    // be noticed at once.
    Drag(Rect{20, 13, 80, 67});
    Call call;
    ASSERT_EQ(call.Run(viewer), 1);
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_EQ(Title(axes->GetLowerXAxis()), "Height");
    EXPECT_EQ(Title(axes->GetLeftYAxis()), "Weight");
    EXPECT_DOUBLE_EQ(call.x[0], 13);
    EXPECT_DOUBLE_EQ(call.x[1], 67);
    // The ticks start and stop inside the box although the axis itself ends exactly at its edges.
    EXPECT_GE(axes->GetLowerXAxis()->GetMinStart(), 13);
    EXPECT_LE(axes->GetLowerXAxis()->GetMaxStop(), 67);

    PrimitiveCanvas canvas(420, 320, true);
    canvas.Place(longRect{40, 260, 70, 390});
    // The world takes both minimums first and then both maximums; using the returned ranges makes
    // the frame match the zoomed axes.
    canvas.port->World(call.x[0], call.y[0], call.x[1], call.y[1]);
    canvas.port->DrawXYAxis(axes);
    canvas.Snapshot("review_zoomed_axes.png");
    // The plot's lower left corner is at pixel 70, 260, where both axis lines meet, so something
    // must have been drawn there.
    EXPECT_FALSE(canvas.White(70, 260));   // the corner of the lower X and left Y axes
    EXPECT_TRUE(canvas.White(200, 150));   // nothing inside the frame
}

} // namespace
