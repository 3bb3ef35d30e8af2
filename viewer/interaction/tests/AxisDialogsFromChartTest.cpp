// The axis dialogs a chart opens over itself: class, construction, records, flag and
// placement per chart type; one dialog per kind; the four-sided dialog of the axis menu
// command and its tuning to the chart type.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/window/PortAndKindScopes.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/PieChartAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes/TernaryAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "graphics/axes/records/AxisDescription.h"
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/platform/PortGeometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using VI = ViewerInteraction;

// The four-sided dialog that notes the tuning calls it gets, with their numbers, as "D0 L S3".
class TuningNotingAxisDialog : public Axis2DDialogNewMachO {
public:
    explicit TuningNotingAxisDialog(BaseWindow* parent) : Axis2DDialogNewMachO(parent, const_cast<char*>("axes")) {}
    // The overrides record the call and do not pass it on to the base class, so the dialog's own
    // controls take no part in the result.
    void SetAxisInDisableAdornmentState(int n) override { Note("D" + std::to_string(n)); }
    void SendAxisSynchonizationMessage(int n) override { Note("S" + std::to_string(n)); }
    void SendAxisScaleStandardizedAllowedMessage(int n) override { Note("A" + std::to_string(n)); }
    void SetAllAxisLinearAndDisableLinLogSelection() override { Note("L"); }
    void SetAllAxisLinearAndDisableLinLogSelectionAndInverseDirection() override { Note("LD"); }
    // Calls are joined in the order they arrive, with one blank between them, so comparing the
    // string checks the order as well as the numbers.
    void Note(const std::string& call) { calls += (calls.empty() ? "" : " ") + call; }
    std::string calls;
};

class AxisDialogsFromChartTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        // The pane at (100, 200)-(400, 500) of the page, scrolled by (-30, -20); the plot
        // band somewhere else inside it.
        viewer->chart.frame = longRect{100, 400, 200, 500};
        // The first offset is horizontal and the second vertical. The frame above lists top,
        // bottom, left, right, whereas a Rect lists top, left, bottom, right. The pane therefore
        // appears in the window at top 100 - 20 = 80, left 200 - 30 = 170, bottom 380 and right
        // 470.
        viewer->drawing.globalOffset[0] = -30;
        viewer->drawing.globalOffset[1] = -20;
        viewer->window.axisHotRects[VI::kWholePlotBand] = Rect{120, 190, 300, 420};
    }
    Rect Global(Rect r)
    {
        // The conversion works from the current port, so the viewer's own port has to be current
        // while it runs.
        PortScope scope(GetWindowPort(viewer->GetWindowPtr()));
        LocalToGlobalRect(&r);
        return r;
    }
    // Works out the expected place from the region and the dialog's own size. Vertically the
    // dialog sits 2 below centre but not higher than 2 below the region's top: over a region from
    // 80 to 380, a dialog 200 high starts at 80 + 2 + 150 - 100 = 132, and one 600 high at 82
    // instead of -68. Horizontally there is no such limit.
    void ExpectCentredOver(BaseDialog* d, const Rect& local, const char* what)
    {
        const Rect r = Global(local);
        Rect frame{0, 0, 0, 0};
        d->GetWindowBoundRect(frame);
        // When the dialog has a window, the content area on the screen replaces the bounds just
        // read, because the expected values are screen coordinates too.
        if (d->GetWindowPtr()) frame = WindowContentOnScreen(d->GetWindowPtr());
        const int width = frame.right - frame.left, height = frame.bottom - frame.top;
        EXPECT_EQ(frame.left, r.left + (r.right - r.left) / 2 - width / 2) << what;
        EXPECT_EQ(frame.top, std::max(r.top + 2 + (r.bottom - r.top) / 2 - height / 2, r.top + 2)) << what;
    }
    // Returns the viewer to a state with no axis dialog open. The flags live in two places, the
    // well's array and the per-chart record, and both are cleared so that a flag left by one case
    // cannot satisfy the check in the next.
    void CloseAll()
    {
        viewer->CloseTheViewersDialogs();
        std::fill(std::begin(viewer->well.axisDialogOpen), std::end(viewer->well.axisDialogOpen), 0);
        viewer->axisDialogFromChart = {};
    }
};

TEST_F(AxisDialogsFromChartTest, EachChartTypeOpensItsDialogOverItsRegion)
{
    const Rect pane{80, 170, 380, 470};   // the pane moved by the scroll offset
    const Rect band = viewer->window.axisHotRects[VI::kWholePlotBand];
    SetPaletteValues(viewer, {}, {0, 0, 0, 1}, {});
    struct Case {
        int type;
        // A pointer to member names the slot, so the one loop can read whichever slot a chart type
        // is meant to fill.
        BaseDialog* VI::DialogSlots::*slot;
        bool overBand;
        // Null for the two bar-series types, which skip the flag check and the cancel step below.
        int32_t* flag;
        const char* title;
    };
    TheViewersSwapSpace& c = viewer->chart;
    const char* axes = "Chart Instance: Set Plot Axes Parameters";
    // Several chart types share a slot, such as 13 and 120 or 32, 128 and 143, so the loop has to
    // close each dialog before the next case opens one.
    const Case cases[] = {
        {4, &VI::DialogSlots::ternaryAxes, true, &viewer->well.axisDialogOpen[VI::kAxisDialogFromTernary], axes},
        {13, &VI::DialogSlots::pieAxes, false, &viewer->well.axisDialogOpen[VI::kAxisDialogFromPie], "Chart Instance: Set Pie Parameters"},
        {120, &VI::DialogSlots::pieAxes, false, &viewer->well.axisDialogOpen[VI::kAxisDialogFromPie], "Chart Instance: Set Pie Parameters"},
        {22, &VI::DialogSlots::structuralAxes, true, &viewer->well.axisDialogOpen[VI::kAxisDialogFromStructural], axes},
        {42, &VI::DialogSlots::polarAxes, true, &viewer->axisDialogFromChart.polar, axes},
        {123, &VI::DialogSlots::polarAxes, true, &viewer->axisDialogFromChart.polar, axes},
        {32, &VI::DialogSlots::spiderAxes, false, &viewer->well.axisDialogOpen[VI::kAxisDialogFromSpider], axes},
        {128, &VI::DialogSlots::spiderAxes, false, &viewer->well.axisDialogOpen[VI::kAxisDialogFromSpider], axes},
        {143, &VI::DialogSlots::spiderAxes, false, &viewer->well.axisDialogOpen[VI::kAxisDialogFromSpider], axes},
        {75, &VI::DialogSlots::barSeriesAxes, false, nullptr, axes},
        {79, &VI::DialogSlots::barSeriesAxes, false, nullptr, axes},
        {18, &VI::DialogSlots::threeDAxes, false, &viewer->well.axisDialogOpen[VI::kAxisDialogFromThreeD], axes},
        {10, &VI::DialogSlots::threeDAxes, false, &viewer->well.axisDialogOpen[VI::kAxisDialogFromThreeD], axes},
        {5, &VI::DialogSlots::threeDAxes, false, &viewer->well.axisDialogOpen[VI::kAxisDialogFromThreeD], axes},
        {94, &VI::DialogSlots::mosaicAxes, true, &viewer->axisDialogFromChart.mosaic, axes},
        {31, &VI::DialogSlots::dendrogramAxes, false, &viewer->axisDialogFromChart.cluster, axes},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        SetChartTypeByID(viewer, k.type);
        // Check box 2 (unicolour outline) off, 3 (manual labels) on.
        SetPaletteValues(viewer, {}, {0, 0, 0, 1}, {});
        // The answer 1 means a dialog was made. The log is printed on failure.
        ASSERT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 1) << ReadLog();
        // Read after the call, since opening is what fills the slot.
        BaseDialog* opened = viewer->dialogSlots.*k.slot;
        // Its window and its parent, and the chart's record.
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(WindowTitleText(opened->GetWindowPtr()), k.title);
        EXPECT_EQ(opened->GetParentWindow(), viewer);
        EXPECT_TRUE(IsWindowVisible(opened->GetWindowPtr()));
        if (auto* ternary = dynamic_cast<TernaryAxisDialog*>(opened))
            EXPECT_EQ(std::memcmp(&ternary->GetWorkingRecord(), &c.ternaryAxis, sizeof c.ternaryAxis), 0);
        // The structural and the polar dialog are one class in two forms. Types 42 and 123 must
        // choose the polar form and take the chart's polar record; type 22 takes the structural
        // one.
        if (auto* structural = dynamic_cast<StructAxisDialog*>(opened)) {
            const bool polar = k.type == 42 || k.type == 123;
            EXPECT_EQ(structural->IsPolarForm(), polar);
            const StructAxisProperty& chartRecord = polar ? c.polarAxis : c.structuralAxis;
            StructAxisProperty shown{};
            structural->GetAxisProperty(&shown);
            EXPECT_EQ(std::memcmp(&shown, &chartRecord, sizeof shown), 0);
        }
        if (auto* pie = dynamic_cast<PieChartAxisDialog*>(opened)) {
            // Check box 2 off: one outline colour is not offered; box 3 on: manual labels.
            auto active = [pie](short item) {
                return UDialogUtils::IsDialogItemActive(pie->GetfDialogPtr(), item) != 0;
            };
            EXPECT_FALSE(active(5));
            EXPECT_FALSE(active(24));
            EXPECT_FALSE(active(25));
            // Of the two pie types, 13 leaves the outline width open to editing and 120 does not.
            EXPECT_EQ(active(4), k.type == 13) << "a 3-D pie's outline width is fixed";
        }
        if (auto* threeD = dynamic_cast<ThreeDAxisDialog*>(opened)) {
            // The form by chart type, the chart's record, and the chart type's enabling:
            // title fields for the column and surface charts, the scale for the scatter.
            using T = ThreeDAxisDialog;
            // Type 10 selects the column form, type 18 the surface form and type 5 the main form.
            EXPECT_EQ(threeD->GetKind(), k.type == 10 ? T::kColumnDialog
                                                      : (k.type == 18 ? T::kSurfaceDialog : T::kMainDialog));
            EXPECT_EQ(std::memcmp(&threeD->GetWorkingRecord(), &c.threeDAxis, sizeof c.threeDAxis), 0);
            auto active = [threeD](short item) {
                return UDialogUtils::IsDialogItemActive(threeD->GetfDialogPtr(), item) != 0;
            };
            // Items 25 and 69 are opposites: 25 is active for types 10 and 18, 69 for type 5
            // alone.
            EXPECT_EQ(active(25), k.type != 5);
            EXPECT_EQ(active(69), k.type == 5);
        }
        if (auto* tree = dynamic_cast<ClusterAxisDialog*>(opened)) {
            EXPECT_EQ(tree->GetMode(), 0);
            EXPECT_FALSE(tree->IsValueInputDisabled());
        }
        if (auto* bars = dynamic_cast<BarSeriesDialogNewMachO*>(opened)) {
            // Type 75 must arrive as kind 1 and type 79 as kind 2. The record compared next comes
            // from the viewer's mirrors, not from the chart as with the other dialogs.
            EXPECT_EQ(bars->GetChartKind(), k.type == 75 ? 1 : 2);
            EXPECT_EQ(std::memcmp(&bars->GetWorkingRecord(), &viewer->mirrors.barSeriesAxis,
                                  sizeof viewer->mirrors.barSeriesAxis), 0);
        }
        if (auto* spider = dynamic_cast<SpiderAxisDialog*>(opened)) {
            // Types 32, 128 and 143 map to kinds 0, 1 and 2.
            EXPECT_EQ(spider->GetKind(), k.type == 32 ? 0 : (k.type == 128 ? 1 : 2));
            EXPECT_EQ(spider->GetWorkingRecord().axisColour.red, c.spiderAxis.axisColour.red);
        }
        ExpectCentredOver(opened, k.overBand ? band : pane, "placed");
        if (k.flag) {
            EXPECT_EQ(*k.flag, 1);
        }
        // The mosaic chart, type 94, is the exception: its dialog is placed over the plot band,
        // yet the region remembered for framing is the whole pane. Its top must therefore be 80
        // and not the band's 120.
        const Rect triggering = k.type == 94 || !k.overBand ? pane : band;
        EXPECT_EQ(viewer->window.axisDialogRect.top, triggering.top);
        EXPECT_EQ(viewer->window.axisDialogRect.left, triggering.left);
        EXPECT_EQ(viewer->window.axisDialogRect.bottom, triggering.bottom);
        // Cancelled and closed down, the dialog leaves the chart no longer framing the region.
        if (k.flag) {
            BaseDialog* open = viewer->dialogSlots.*k.slot;
            ASSERT_NE(open, nullptr);
            // Item 2 is the cancel button. The viewer's close-down requests are then worked off
            // until none is left, and only after that are the slot and the flag expected to be
            // empty.
            open->HandleItemHit(2);
            while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
            EXPECT_EQ(viewer->dialogSlots.*k.slot, nullptr);
            EXPECT_EQ(*k.flag, 0) << "the chart still frames the axis region";
        }
        // The bar-series dialogs, which had no cancel step, are still open here and are closed
        // now.
        CloseAll();
    }
    // The specific dialog classes.
    SetChartTypeByID(viewer, bxTernaryScatterID);
    // The ternary and the mosaic dialog use different slots, so the second can open while the
    // first is still there.
    viewer->OpenAxisDialogsForUnspecifiedAxisRegion();
    EXPECT_NE(dynamic_cast<TernaryAxisDialog*>(viewer->dialogSlots.ternaryAxes), nullptr);
    SetChartTypeByID(viewer, bxMosaicMatrixChart);
    viewer->OpenAxisDialogsForUnspecifiedAxisRegion();
    EXPECT_NE(dynamic_cast<Axis2DDialogNewMosaicDiagramMachO*>(viewer->dialogSlots.mosaicAxes), nullptr);
    CloseAll();

    // A chart type without a dialog of its own opens none.
    SetChartTypeByID(viewer, bxBinaryScatterID);
    // The answer 0 tells the caller that no dialog was made, which is how the axis command can
    // tell that it needs the four-sided one.
    EXPECT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 0);
}

TEST_F(AxisDialogsFromChartTest, ASecondDialogOfAnOpenKindIsNotMade)
{
    // Every kind of dialog, the bar-series one too: the open one stays in its slot and no
    // second one is made, whatever chart of the kind asks.
    struct Case {
        // The second type usually differs from the first but shares its kind, as with 4 and 17.
        // Types 31 and 94 simply ask again.
        int type, again;
        BaseDialog* VI::DialogSlots::*slot;
    } cases[] = {
        {4, 17, &VI::DialogSlots::ternaryAxes},     {13, 120, &VI::DialogSlots::pieAxes},
        {22, 47, &VI::DialogSlots::structuralAxes}, {42, 123, &VI::DialogSlots::polarAxes},
        {32, 128, &VI::DialogSlots::spiderAxes},    {31, 31, &VI::DialogSlots::dendrogramAxes},
        {94, 94, &VI::DialogSlots::mosaicAxes},     {75, 79, &VI::DialogSlots::barSeriesAxes},
        {5, 18, &VI::DialogSlots::threeDAxes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetChartTypeByID(viewer, c.type);
        ASSERT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 1) << ReadLog();
        BaseDialog* first = viewer->dialogSlots.*c.slot;
        ASSERT_NE(first, nullptr);
        // The chart type changes while the dialog stays open, so the refusal has to depend on the
        // occupied slot and not on the type that filled it.
        SetChartTypeByID(viewer, c.again);
        EXPECT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 0);
        // The same pointer shows that the open dialog was neither replaced nor cleared.
        EXPECT_EQ(viewer->dialogSlots.*c.slot, first);
        CloseAll();
    }
    // A refusal also leaves a trace: this text comes from the ternary case, the first in the
    // table.
    EXPECT_NE(ReadLog().find("Ter axis not nil"), std::string::npos);
}

TEST_F(AxisDialogsFromChartTest, ATallDialogStartsTwoBelowTheRegionsTop)
{
    char title[] = "Axes";
    TernaryAxisDialog tall(viewer, title);
    ASSERT_NE(tall.GetWindowPtr(), nullptr);
    // The window is made taller than the region on purpose. Centring 600 over the 200 between 100
    // and 300 would give 100 + 2 + 100 - 300 = -98, so the limit of 2 below the region's top
    // applies and the result is 102 in the viewer's coordinates.
    SizeWindow(tall.GetWindowPtr(), 300, 600, false);
    const Rect region{100, 100, 300, 500};
    viewer->PlaceTheAxisDialogOver(&tall, region);
    EXPECT_EQ(WindowContentOnScreen(tall.GetWindowPtr()).top, Global(region).top + 2);
    ExpectCentredOver(&tall, region, "tall");
}

// The zoom ends where the dialog stands on the screen, not at its port's origin.
TEST_F(AxisDialogsFromChartTest, ThePlacedDialogsBoundsAreWhereItStandsOnTheScreen)
{
    char title[] = "Axes";
    TernaryAxisDialog dialog(viewer, title);
    ASSERT_NE(dialog.GetWindowPtr(), nullptr);
    const Rect region{100, 100, 300, 500};
    // The returned rectangle must match the window's content bounds on all four sides, because it
    // is used as the end of the zoom.
    const Rect to = viewer->PlaceTheAxisDialogOver(&dialog, region);
    Rect shown{};
    GetWindowBounds(dialog.GetWindowPtr(), kWindowContentRgn, &shown);
    EXPECT_EQ(to.top, shown.top);
    EXPECT_EQ(to.left, shown.left);
    EXPECT_EQ(to.bottom, shown.bottom);
    EXPECT_EQ(to.right, shown.right);
    EXPECT_GT(to.top, 0) << "below the region's top, not at the screen's corner";
}

TEST_F(AxisDialogsFromChartTest, TheFourSidedDialogIsTunedToTheChartType)
{
    struct Case {
        // The value of the palette's first pop-up. It changes the outcome for some types: type 80
        // gets the extra S3 with 3 but not with 1, and type 9 gets D7 with 4 or 6 but L with 2.
        int type, popUp0;
        const char* calls;
    };
    // The order of the calls is part of what is expected: type 52 sends S3 before S1, type 57 the
    // other way round.
    const Case cases[] = {
        {8, 1, "D0 L"},          {9, 6, "D1 D7"},         {105, 1, "D0 L S3"},
        {108, 1, "D1 L S1"},   {118, 1, "D0 S3"},       {119, 1, "D1 S1"},       {133, 1, "LD"},
        {39, 1, "D0"},         {41, 1, "D6 D9 D12"},    {52, 1, "S3 S1"},        {57, 1, "S1 S3"},
        {80, 3, "D0 S3 L"},    {80, 1, "D0 L"},         {81, 3, "D1 S1 L"},      {111, 1, "S3 S1 D8 D17"},
        {129, 1, "D8"},        {2, 1, "L"},             {11, 1, "A2"},           {12, 1, "A1"},
        {127, 1, "A2"},        {24, 1, ""},             {9, 4, "D1 D7"},         {9, 2, "D1 L"},
        {106, 1, "D1 L S1"},   {107, 1, "D0 L S3"},     {104, 1, "S1"},          {140, 1, "LD"},
    };
    for (const Case& c : cases) {
        SetChartTypeByID(viewer, c.type);
        SetPaletteValues(viewer, {}, {}, {c.popUp0});
        auto* d = new TuningNotingAxisDialog(viewer);
        // The noting dialog is put straight into the slot the tuning reads, so no real dialog has
        // to be opened. CloseAll then empties the slot for the next case.
        viewer->dialogSlots.axes2D = d;
        viewer->SendAxisSynchronisationMessages();
        EXPECT_EQ(d->calls, c.calls) << c.type << " with " << c.popUp0;
        CloseAll();
    }
    // After the last CloseAll the slot is empty, so this call must cope with a null dialog.
    viewer->SendAxisSynchronisationMessages();   // nothing open: nothing to tune
}

TEST_F(AxisDialogsFromChartTest, TheAxisCommandOpensTheChartsDialogOrTheFourSidedOne)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    // The chart is drawn once before the command, and the dialog is later compared with the axes
    // that the drawing holds as current.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // Set again after the pass, so that the placement below can be checked against known numbers.
    viewer->chart.frame = longRect{100, 400, 200, 500};
    viewer->DoVieweOpenAxisDialog();
    auto* d = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D);
    ASSERT_NE(d, nullptr) << ReadLog();
    EXPECT_EQ(WindowTitleText(d->GetWindowPtr()), "Chart Instance: Set Plot Axes Parameters");
    EXPECT_EQ(d->GetDialogResource(), 1601);
    EXPECT_TRUE(IsWindowVisible(d->GetWindowPtr()));
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    ASSERT_NE(d->GetEditedRecord(), nullptr) << "the chart's axes installed into a clone of its own";
    // The dialog must edit a record other than the drawing's, so that changes in it do not reach
    // the chart's axes directly.
    EXPECT_NE(d->GetEditedRecord(), viewer->drawing.currentAxis);
    EXPECT_EQ(d->GetCurrentAxisIndex(), 0) << "lower X when opened by command";
    // Equal maxima show that the clone was filled from the chart's lower X axis and did not keep
    // default values.
    EXPECT_EQ(d->GetCurrentAxis()->GetMax(), viewer->drawing.currentAxis->GetLowerXAxis()->GetMax());
    EXPECT_EQ(viewer->well.axisDialogOpen[VI::kAxisDialogFrom2D], 1);
    ExpectCentredOver(d, Rect{80, 170, 380, 470}, "over the pane");
    // A second command brings it forward.
    viewer->DoVieweOpenAxisDialog();
    // The slot still holds the same dialog, so the second command did not build another.
    EXPECT_EQ(viewer->dialogSlots.axes2D, d);
    // While it is open the chart's drawing frames the region it came from.
    viewer->drawing.globalOffset[0] = viewer->drawing.globalOffset[1] = 0;
    viewer->window.axisDialogRect = Rect{150, 250, 350, 450};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    if (cairo_surface_t* image = ScreenPassImage(viewer)) {
        // Cairo needs a flush before its pixels are read directly, or drawing still pending could
        // be missed.
        cairo_surface_flush(image);
        // The region runs from 150 to 350 vertically and its left edge is at 250, so row 250,
        // column 250 lies on that edge halfway down. The stride counts bytes, hence the byte
        // pointer for the row and the 32-bit one for the column.
        const unsigned char* row = cairo_image_surface_get_data(image) + 250 * cairo_image_surface_get_stride(image);
        // The mask drops the top byte and leaves red, green and blue, eight bits each.
        const uint32_t framed = reinterpret_cast<const uint32_t*>(row)[250] & 0xFFFFFF;
        // Dark red, blended by the pixel grid: red well above green and blue.
        const int red = (framed >> 16) & 0xFF, green = (framed >> 8) & 0xFF, blue = framed & 0xFF;
        // Blending makes the exact colour uncertain, so red only has to exceed the other two by
        // more than 32 of 255.
        EXPECT_GT(red - blue, 0x20) << std::hex << framed;
        EXPECT_GT(red - green, 0x20) << std::hex << framed;
        (void)cairo_surface_write_to_png(image, "AxisDialogsFromChartTest-triggering-frame.png");
        // The image handed out for the test is released by the test.
        cairo_surface_destroy(image);
    }
    CloseAll();

    // Chart 104 takes the form with two zeros.
    SetChartTypeByID(viewer, bxSequenceToSequenceID);
    viewer->DoVieweOpenAxisDialog();
    d = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D);
    ASSERT_NE(d, nullptr);
    // Type 104 differs from the scatter above in the dialog resource, 1610 instead of 1601, while
    // the class and the slot stay the same.
    EXPECT_EQ(d->GetDialogResource(), 1610) << "the three-pane form";
    CloseAll();

    // A pie opens its own dialog.
    SetChartTypeByID(viewer, bxSimpleObjectPieID);
    viewer->DoVieweOpenAxisDialog();
    EXPECT_NE(dynamic_cast<PieChartAxisDialog*>(viewer->dialogSlots.pieAxes), nullptr);
    // The four-sided slot must stay empty, which shows that the command stops once the chart's own
    // dialog has opened.
    EXPECT_EQ(viewer->dialogSlots.axes2D, nullptr);
    CloseAll();
}

} // namespace
