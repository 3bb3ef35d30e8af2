// The whole loop of the viewer's dialogs, one row per opening command: the command opens
// its dialog in its slot with its class and title; the dialog's own OK and Cancel (where it
// has one) reach the viewer, and the application's close-down then empties the slot.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/core/tests/DialogCloseDown.h"

#include "app/window/testing/WindowFacts.h"
#include "app/commands/Commands.h"
#include "app/window/BaseDialog.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/PieChartAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/StratigraphyAxisDialog1.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes/TernaryAxisDialog.h"
#include "dialogs/axes/The2DChartScaleDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"
#include "dialogs/contour/CountorAttributeDialog.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "dialogs/legends/RegressionLineDialog.h"
#include "dialogs/legends/StandardLegendDialog.h"
#include "dialogs/viewer/ArrangeDialogs.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "dialogs/viewer/LegendEditors.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/PipelineDisplay.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "dialogs/viewer/ViewersTableEditor.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Opens the viewer's dialogs one after another, ends each with its closing items and checks that
// the slot it filled is empty again. Each test brings the viewer into the state its openers need
// and hands them over as Opener rows; one shared loop runs the rows, so a row holds only data and
// small lambdas. The slot lambdas read the viewer's pointers anew on each call, so the same lambda
// yields the dialog after opening and null after the close-down. The press test also runs on a
// fake clock, since a double click is told by the ticks between a release and the next press.
class DialogOpenersLoopTest : public HeadlessViewerLayersTest {
protected:
    // A failed ASSERT can leave a dialog open or the fake clock running, so both are put right
    // here. The dialogs are closed while the viewer still exists, before the base fixture takes
    // its layers down.
    void TearDown() override
    {
        viewer->CloseTheViewersDialogs();
        UseRealClock();
        HeadlessViewerLayersTest::TearDown();
    }
    // LocalToGlobal converts through whichever port is current, so the viewer's port is made
    // current for the length of this call.
    Point Global(Point local)
    {
        PortScope scope(viewer->GetBaseWindowPort());
        LocalToGlobal(&local);
        return local;
    }
    // Point takes v before h, hence the top and bottom half comes first. The sums are formed as
    // int, so two large 16-bit edges cannot overflow before the division; the casts are needed
    // because braces refuse a narrowing conversion.
    static Point Centre(const Rect& r)
    {
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
    // A press at a local point as the application hands it to the window, with the pointer
    // there and its release waiting in the queue. The second press of a double click comes
    // two ticks after the first click's release on the spot (what the first click itself
    // does is not looked at here); any other press long after the last release.
    void PressAt(Point local, EventModifiers modifiers = 0, bool secondOfADoubleClick = false)
    {
        EventRecord down{};
        down.what = mouseDown;
        down.where = Global(local);
        down.modifiers = modifiers;
        down.window = viewer->GetWindowPtr();
        // The pointer is moved as well as the event's where, so code that asks for the mouse
        // position during the click sees the same place as the event.
        MoveMouseTo(down.where);
        // 600 ticks are about ten seconds, which keeps this press apart from whatever the row
        // before it did.
        AdvanceFakeTicks(600);
        if (secondOfADoubleClick) {
            // The release is noted now and the press two ticks later. With the clock at 1600 the
            // release is at 1600 and the press at 1602, so the pair reads as a double click.
            app->Mousewentup(TickCount());
            AdvanceFakeTicks(2);
        }
        app->Mousewentdown(TickCount());
        // The release must be in the queue before HandleClick runs: the call does not return to
        // the test while it tracks the mouse, so nothing could post the release later.
        PostMouseUp(viewer->GetWindowPtr(), local, modifiers);
        viewer->HandleClick(down);
        // Empties the whole queue, the release included if the click did not take it, so that the
        // next press starts without leftovers.
        FlushEvents(everyEvent, 0);
    }
    void DoubleClickAt(Point local, int tool)
    {
        // The tool is chosen before the press because the click is handled according to the
        // selected tool.
        SetSelectedTool(viewer, tool);
        PressAt(local, 0, true);
    }
    // One opener: what opens the dialog, the slot it fills, the class and title it shows,
    // and the items that end it, each tried from a new opening.
    struct Opener {
        std::string name;
        // Runs once for each closing item, so it must be repeatable: whatever a closed dialog used
        // up has to be made again in here.
        std::function<void()> open;
        // A function rather than a pointer, because the slot changes between the checks: null,
        // then the dialog, then null again.
        std::function<BaseWindow*()> slot;
        // Tells apart dialogs that share a title, such as the two called "Align Objects".
        bool (*isItsClass)(BaseWindow*);
        std::string title;
        // Item 1 is OK and item 2 Cancel. A row that leaves this field out gets both; a row names
        // its own list where the dialog ends differently.
        std::vector<short> closingItems = {1, 2};
    };
    // Runs each row once for each of its closing items, so a row with {1, 2} opens its dialog
    // twice. A failed ASSERT returns from this function and skips the remaining rows, since a
    // dialog that did not open or close would spoil the openings after it.
    void ExpectEachToOpenAndEachClosingItemToEmptyItsSlot(const std::vector<Opener>& openers)
    {
        for (const Opener& o : openers)
            for (short item : o.closingItems) {
                // Adds the row and item to the message of any failure below, including those
                // raised inside the opening lambda, where the line alone would not tell which row
                // was running.
                SCOPED_TRACE(testing::Message() << o.name << " item " << item);
                // The previous round had a dialog in front; the viewer is selected again so that
                // each opening starts with it as the front window.
                SelectWindow(viewer->GetWindowPtr());
                o.open();
                BaseWindow* dialog = o.slot();
                // The log is printed on failure because an empty slot alone does not say why the
                // command opened nothing. The checks below use the pointer, so this one has to
                // stop the run.
                ASSERT_NE(dialog, nullptr) << ReadLog();
                EXPECT_TRUE(o.isItsClass(dialog));
                EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), o.title);
                // Takes the slot function and not only the dialog, as the pointer held here is of
                // no use once the dialog is gone. From here on only o.slot() is looked at.
                ASSERT_TRUE(HitAndCloseDown(dialog, item, o.slot));
                EXPECT_EQ(o.slot(), nullptr);
                // A request still waiting here would be one that the close-down had not worked
                // off.
                EXPECT_TRUE(viewer->closeDownRequests.empty());
                // No axis region stays framed for a dialog that is gone.
                const auto& fromChart = viewer->axisDialogFromChart;
                // Counting the zeros and comparing with the array's size demands that every entry
                // is 0, whatever the array's length.
                EXPECT_EQ(std::count(std::begin(viewer->well.axisDialogOpen), std::end(viewer->well.axisDialogOpen), 0),
                          std::size(viewer->well.axisDialogOpen));
                EXPECT_EQ(fromChart.polar + fromChart.cluster + fromChart.mosaic, 0);
            }
    }
};

TEST_F(DialogOpenersLoopTest, EachCommandsDialogOpensInItsSlotAndItsOkAndCancelEmptyIt)
{
    // References, not copies: the slot lambdas below capture them and must see the pointers that
    // the commands write later.
    auto& d = viewer->dialogSlots;
    auto& t = viewer->toolWindows;
    auto& a = viewer->arrangeDialogs;
    // Like Opener, but with the bare command code in place of a lambda; the loop after the table
    // builds the name and the opening call from that code.
    struct Row {
        uint32_t command;
        std::function<BaseWindow*()> slot;
        bool (*isItsClass)(BaseWindow*);
        const char* title;
        std::vector<short> closingItems;   // each tried from a new opening
    };
    // The slot matters as much as the class: 'BxVa' and 'BxVs' share one class, as do 'BxVc' and
    // 'BxVp', and only slot and title tell them apart. The filter and the split dialog are ended
    // by item 1 alone and the export dialog by item 5. Slots read with get() are held by smart
    // pointers, the others are plain pointers.
    const Row rows[] = {
        {'VCFa', [&] { return d.curveFit; }, Is<Curve_Fit_Dialog>, "Curve Fit", {1, 2}},
        {'VEBa', [&] { return d.errorBars; }, Is<SelecErrorBarsDialog>, "Define Error Bars", {1, 2}},
        {'Filt', [&] { return t.filter.get(); }, Is<ViewerFilterWindow>, "Viewer Data Filter", {1}},
        {'VgCT', [&] { return t.colourThemes.get(); }, Is<ViewerColorThemes>, "User-Defined Color Themes", {1, 2}},
        {'VgCG', [&] { return t.gallery.get(); }, Is<ViewerChartGalleryDialog>, "Chart Gallery", {1, 2}},
        {'Vlab', [&] { return t.labels.get(); }, Is<SelectLabelVariableDialog>,
         "Select Variable for Label Tag", {1, 2}},
        {'VLiM', [&] { return t.legendVariable.get(); }, Is<SelectLegendVariableForLocalMarkersDialog>,
         "Select Parabola for Label Tag",
         {1, 2}},
        {'CrSS', [&] { return t.splitVariable.get(); }, Is<SelectSourceProxyIDforSplitDialog>, " ", {1}},
        {'GrPl', [&] { return d.grid; }, Is<Viewer_Grid_Dialog>, "Viewer Level: Grid", {1, 2}},
        {'BxDl', [&] { return d.chartSize; }, Is<LiveChartSizeDialog>, "Viewer Level: Default Chart Size", {1, 2}},
        {'BxSP', [&] { return d.subscripts; }, Is<ViewerSubSuperscriptPrefDialog>,
         "Viewer Level: Subscript / Superscript Settings", {1, 2}},
        {'BxVa', [&] { return d.axes2D; }, Is<Axis2DDialogNewMachO>, "Viewer Level: Set Parameters for 2-D Axes",
         {1, 2}},
        {'BxVs', [&] { return d.matrixScatterAxes; }, Is<Axis2DDialogNewMachO>,
         "Viewer Level: Set Parameters for Matrix Scatter Axes", {1, 2}},
        {'BxVb', [&] { return d.ternaryAxes; }, Is<TernaryAxisPrefDialog>,
         "Viewer Level: Set Parameters for Ternary Axes", {1, 2}},
        {'BxVc', [&] { return d.structuralAxes; }, Is<StructAxisPrefDialogBase>,
         "Viewer Level: Set Parameters for Structural Axes", {1, 2}},
        {'BxVp', [&] { return d.polarAxes; }, Is<StructAxisPrefDialogBase>,
         "Viewer Level: Set Parameters for Polar Axes", {1, 2}},
        {'BxVd', [&] { return d.dendrogramAxes; }, Is<ClusterAxisDialog>,
         "Viewer Level: Set Parameters for Dendrogram Axes", {1, 2}},
        {'BxVe', [&] { return d.spiderAxes; }, Is<SpiderAxisDialog>, "Viewer Level: Set Parameters for Spider Axes",
         {1, 2}},
        {'BxVf', [&] { return d.threeDAxes; }, Is<ThreeDAxisDialog>,
         "Viewer Level: Set Parameters for 3-D Axes", {1, 2}},
        {'BxVN', [&] { return d.barSeriesAxes; }, Is<BarSeriesDialogNewMachO>,
         "Viewer Level: Set Parameters for Multiple-Y,-X Stacked Bar / Area Axes", {1, 2}},
        {'AlOb', [&] { return a.alignObjects; }, Is<AlignObjectsDialog>, "Align Objects", {1, 2}},
        {'AltG', [&] { return a.alignToGrid; }, Is<AlignToGridDialog>, "Align Objects", {1, 2}},
        {'ScBp', [&] { return a.scaleByPercent; }, Is<ScaleByPercentDialog>, "Scale By Percent", {1, 2}},
        {'ExFi', [&] { return viewer->exportDialog; }, Is<ExportPathDialog>, "Export", {5}},
    };
    std::vector<Opener> openers;
    for (const Row& row : rows) {
        // Spells the command code as readable text for the failure trace. The first letter sits in
        // the highest byte: 'VCFa' is 0x56434661, so the shifts by 24, 16, 8 and 0 give V, C, F
        // and a. Seven chars hold the two quotes, the four letters and the closing zero.
        const char code[7] = {'\'', char(row.command >> 24), char(row.command >> 16), char(row.command >> 8),
                              char(row.command), '\'', 0};
        // The lambda keeps its own copy of the code, and name copies the text out of the local
        // array, so neither depends on this round of the loop. A command that is not handled fails
        // here, apart from the check of the slot.
        openers.push_back({code,
                           [command = row.command] { EXPECT_TRUE(DoHandleKBCommandNew(command)); },
                           row.slot, row.isItsClass, row.title, row.closingItems});
    }
    ExpectEachToOpenAndEachClosingItemToEmptyItsSlot(openers);
}

// The openers that need something on the page or in the chart: the drawn axes, a shown
// legend with its entries, a selected polygon, a selected free text line, a selected
// variable; and the ones reached without a command code (Text ▸ Size ▸ Other…).
TEST_F(DialogOpenersLoopTest, TheOpenersNeedingAChartOrAnObjectOpenAndCloseAlike)
{
    auto& d = viewer->dialogSlots;
    // The order counts: the type and the variables must be set before the pass, which draws the
    // chart from them.
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1) << ReadLog();
    // The axes command works on the axis that the first pass leaves here; without it the rows
    // below would fail for the wrong reason.
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    viewer->chart.legendOn = 1;
    viewer->chart.legendShown[0] = 1;
    // A second pass, because the legend was switched on after the first one and has to be drawn
    // before its entries can be edited.
    ASSERT_EQ(RunTheScreenPass(viewer), 1) << ReadLog();
    // Makes a selected page object of the given kind. longRect runs top, bottom, left, right,
    // while SetOrigo and SetLineEnd take h before v: (30, 20) is the frame's top left corner and
    // (90, 60) its bottom right. The commands below look for selected objects, hence SetSelected.
    auto addObject = [&](int kind) {
        BXOtherPlotObjects* o = AddPageObject(viewer, kind, longRect{20, 60, 30, 90});
        o->SetOrigo(30, 20);
        o->SetLineEnd(90, 60);
        o->SetSelected(1);
        return o;
    };
    // OK of the region's name turns the polygon into a region of the chart: each opening
    // has a new one.
    auto addPolygon = [&] {
        SetThePolygon(addObject(kPageObjectPolygon), {{30, 20}, {90, 25}, {70, 60}, {35, 50}});
    };
    // Added once and not per opening: the 'RoFr' row finds the same text line for both of its
    // closing items.
    addObject(kPageObjectTextLine)->SetText("Total");
    VariableDescription* weight = viewer->chart.dataView->GetVariableDescriptionForTableWindow(1);
    // The 'ReSp' row uses this pointer in its opening lambda, so a missing variable has to end the
    // test here.
    ASSERT_NE(weight, nullptr);

    // Returns an opening lambda that holds the code by value, since the parameter is gone by the
    // time the row runs.
    auto command = [](uint32_t code) { return [code] { EXPECT_TRUE(DoHandleKBCommandNew(code)); }; };
    // No row names closing items, so each is tried with both 1 and 2. 'ReSp' selects its variable
    // and 'AsFR' adds its polygon inside the opening lambda, so the second round finds them in
    // place even if the first dialog changed them.
    ExpectEachToOpenAndEachClosingItemToEmptyItsSlot({
        {"'OpAd'", command('OpAd'), [&] { return d.axes2D; }, Is<Axis2DDialogNewMachO>,
         "Chart Instance: Set Plot Axes Parameters"},
        {"'VEqu'", command('VEqu'), [&] { return d.contour; }, Is<CountorAttributeDialog>,
         "Define Contour Lines and Labels"},
        {"'SPBn'", command('SPBn'), [&] { return d.polygonByName; }, Is<SelectPolygonByNameDialog>,
         "Select Polygon by Name"},
        {"'ELpr'", command('ELpr'), [&] { return viewer->legendEditors.standard; }, Is<StandardLegendDialog>,
         "Edit Legend"},
        {"'ELIr'", command('ELIr'), [&] { return viewer->legendEntries.binaryScatter; },
         Is<LineObjectWithRegressionForBinaryScatterDialog>, "Edit Legend Entry"},
        {"'ReSp'", [&] { weight->SetVariableSelectionState(1); command('ReSp')(); },
         [&] { return viewer->arrangeDialogs.coordinateOffset; }, Is<SetAndActivateVariablePolyCoordinateOffsetDialog>,
         "Polygon Coordinate Offset"},
        {"'RoFr'", command('RoFr'), [&] { return static_cast<BaseWindow*>(viewer->textEditing.textDialog); },
         Is<TextInputGraphicViewerDialog>, "Text Line Editor"},
        {"'AsFR'", [&] { addPolygon(); command('AsFR')(); },
         [&] { return viewer->polygonConversion.namingDialog.get(); }, Is<NameOfNewObjectDialog>,
         "Input Name of New Region"},
        {"Text > Size > Other...", [&] { viewer->DoFontSize(-1); }, [&] { return d.otherFontSize; },
         Is<SetOtherFontSizeDialog>, "Set Font Size"},
    });
}

// The openers reached by a press on the chart or the window rather than by a command: a
// double click on each axis band, on the legend's frame and on a chart edited from
// anywhere; the axis menu's plot-scale and histogram-bin items; the legend menu's
// transparency item; an Option-press in the title bar; the text tool with Command and its
// table variant. Each press goes through the viewer's click handling as the application
// hands it over, on one drawn scatter in front, on the fake clock.
TEST_F(DialogOpenersLoopTest, EachPressOpensItsDialogInItsSlotAndItsOkAndCancelEmptyIt)
{
    // Starts above zero and moves only when PressAt advances it, so the gap between two clicks
    // does not depend on the speed of the machine.
    UseFakeClock(1000);
    EventRecord front{};
    viewer->Activate(front);
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1) << ReadLog();
    using V = ViewerInteraction;
    // Copied by value in the order lower, left, upper, right, so the rows keep clicking the places
    // of the drawn scatter even if the viewer's own rectangles change later.
    const Rect bands[4] = {viewer->window.axisHotRects[V::kLowerAxisBand], viewer->window.axisHotRects[V::kLeftAxisBand],
                           viewer->window.axisHotRects[V::kUpperAxisBand], viewer->window.axisHotRects[V::kRightAxisBand]};
    // A band without width would have its centre on no axis, and the double click would miss for a
    // reason unrelated to the dialog.
    for (const Rect& band : bands) ASSERT_LT(band.left, band.right);
    const Point plot = Centre(viewer->chart.axisHotRect);
    const longRect legend{.top = 100, .bottom = 200, .left = 300, .right = 500};
    auto& d = viewer->dialogSlots;
    // Only the type is changed, with no new drawing pass, so the places found above stay usable.
    // The legend is switched off because one left by an earlier row could take the press.
    auto chartType = [&](int type) {
        viewer->chart.chartType = type;
        viewer->chart.legendOn = 0;
    };
    // The legend shown at a known place, as its drawing leaves it.
    auto showTheLegend = [&] {
        viewer->chart.legendOn = 1;
        viewer->chart.legendShown[0] = 1;
        viewer->chart.legendRect[0] = legend;
    };
    // Picks an item of the axis menu 3067. The answer is scripted before the press, because the
    // menu is asked while HandleClick is still running.
    auto axisMenuItem = [&](short item) {
        viewer->tracking.hoverRegion = 1;   // over the lower axis, as the pointer tracking left it
        ScriptPopUpMenu(3067, item);
        SetSelectedTool(viewer, 0);
        PressAt(plot, controlKey);
    };
    // Presses with tool 4 in the given variant. The point is v 200 + 60 = 260, h 300, which lies
    // below the legend's place.
    auto textTool = [&](int variant, EventModifiers modifiers) {
        viewer->window.textTool = variant;
        SetSelectedTool(viewer, 4);
        // The modifiers go into the keyboard state as well as the event, so both ways of asking
        // agree. They are cleared after the press, or Command would still be held in the next row.
        SetCurrentKeyModifiersState(modifiers);
        PressAt(Point{static_cast<int16_t>(legend.bottom + 60), static_cast<int16_t>(legend.left)}, modifiers);
        SetCurrentKeyModifiersState(0);
    };
    const char* axes = "Chart Instance: Set Plot Axes Parameters";
    // Builds the opening lambda for a chart type. The type is captured by value because the
    // parameter ends with this call; the rest refers to locals of the test, which outlive the
    // loop.
    auto chartFromAnywhere = [&](int type) {
        return [&, type] {
            chartType(type);
            DoubleClickAt(plot, 0);
        };
    };
    // The lower and left bands are tried with tool 0, the upper and right ones with tool 1. The
    // four share a slot, class and title, so only the trace name says which band failed.
    ExpectEachToOpenAndEachClosingItemToEmptyItsSlot({
        {"the lower axis band", [&] { chartType(24); DoubleClickAt(Centre(bands[0]), 0); }, [&] { return d.axes2D; },
         Is<Axis2DDialogNewMachO>, axes, {1, 2}},
        {"the left axis band", [&] { chartType(24); DoubleClickAt(Centre(bands[1]), 0); }, [&] { return d.axes2D; },
         Is<Axis2DDialogNewMachO>, axes, {1, 2}},
        {"the upper axis band", [&] { chartType(24); DoubleClickAt(Centre(bands[2]), 1); }, [&] { return d.axes2D; },
         Is<Axis2DDialogNewMachO>, axes, {1, 2}},
        {"the right axis band", [&] { chartType(24); DoubleClickAt(Centre(bands[3]), 1); }, [&] { return d.axes2D; },
         Is<Axis2DDialogNewMachO>, axes, {1, 2}},
        {"the legend's frame",
         [&] {
             chartType(24);
             // Must follow chartType, which switches the legend off.
             showTheLegend();
             // v 100 is the legend's top edge and h 400 the middle between 300 and 500, so the
             // press falls on the frame and not inside it.
             DoubleClickAt(Point{static_cast<int16_t>(legend.top), 400}, 3);
         },
         [&] { return viewer->legendEditors.standard; }, Is<StandardLegendDialog>, "Edit Legend", {1, 2}},
        {"a ternary chart", chartFromAnywhere(4), [&] { return d.ternaryAxes; }, Is<TernaryAxisDialog>, axes, {1, 2}},
        {"a pie chart", chartFromAnywhere(13), [&] { return d.pieAxes; }, Is<PieChartAxisDialog>,
         "Chart Instance: Set Pie Parameters", {1, 2}},
        {"a stereonet", chartFromAnywhere(22), [&] { return d.structuralAxes; }, Is<StructAxisDialog>, axes, {1, 2}},
        {"a polar chart", chartFromAnywhere(42), [&] { return d.polarAxes; }, Is<StructAxisDialog>, axes, {1, 2}},
        {"a spider chart", chartFromAnywhere(32), [&] { return d.spiderAxes; }, Is<SpiderAxisDialog>, axes, {1, 2}},
        {"a bar-series chart", chartFromAnywhere(75), [&] { return d.barSeriesAxes; }, Is<BarSeriesDialogNewMachO>,
         axes, {1, 2}},
        {"a 3-D surface", chartFromAnywhere(18), [&] { return d.threeDAxes; }, Is<ThreeDAxisDialog>, axes, {1, 2}},
        {"a mosaic chart", chartFromAnywhere(94), [&] { return d.mosaicAxes; }, Is<Axis2DDialogNewMosaicDiagramMachO>,
         axes, {1, 2}},
        {"a dendrogram", chartFromAnywhere(31), [&] { return d.dendrogramAxes; }, Is<ClusterAxisDialog>, axes, {1, 2}},
        {"a column graph's axis",
         [&] {
             chartType(19);
             // The drawn chart is a scatter, so this rectangle is filled in by hand. Rect runs
             // top, left, bottom, right: the point v 200, h 260 lies between 120 and 400 and
             // between 240 and 290.
             viewer->window.axisHotRects[V::kColumnGraphAxisRect] = Rect{120, 240, 400, 290};
             DoubleClickAt(Point{200, 260}, 0);
         },
         [&] { return d.columnGraphAxes; }, Is<StratigraphyAxisDialog1>, "Set Parameters for Column Graph Axes"},
        {"the axis menu's plot scale", [&] { chartType(24); axisMenuItem(6); }, [&] { return d.plotScale; },
         Is<The2DChartScaleDialog>, "Plot Scale", {1, 2}},
        {"the axis menu's histogram bins",
         [&] {
             chartType(11);
             // The bin values are set before the menu item is picked, since the dialog opens
             // within that same press.
             viewer->chart.histogramBin[0] = 1;
             viewer->chart.histogramBin[1] = 100;
             axisMenuItem(8);
         }, [&] { return d.histogramBins; },
         Is<HistogramBinPropertiesDialog>, "Set Histogram Bin Properties", {1, 2}},
        {"the legend menu's transparency",
         [&] {
             chartType(43);
             showTheLegend();
             ScriptPopUpMenu(3068, 4);
             SetSelectedTool(viewer, 0);
             // v 150, h 400 is the middle of the legend's place, so the Control-press brings up
             // the legend's menu 3068 and not the axis menu.
             PressAt(Point{150, 400}, controlKey);
         },
         [&] { return viewer->legendEditors.transparency; }, Is<TransparencyDialog>,
         "Define Transparency for X-Y Plane", {1, 2}},
        {"an Option-press in the title bar",
         [&] {
             chartType(24);
             EventRecord press{};
             press.what = mouseDown;
             press.modifiers = optionKey;
             // A v of -10 lies above the window's content, whose local top is 0, and so in the
             // title bar. This press goes straight to DoDragClick instead of through PressAt.
             press.where = Global(Point{-10, 100});
             viewer->DoDragClick(&press);
         },
         [&] { return viewer->headerPalettes.pipelineDisplay.get(); }, Is<PipelineDisplay>,
         std::string("Pipeline For: ") + viewer->GetPointerToWindowTitle(), {1}},
        {"the text tool with Command", [&] { chartType(24); textTool(0, cmdKey); },
         [&] { return static_cast<BaseWindow*>(viewer->textEditing.textDialog); }, Is<TextInputGraphicViewerDialog>,
         "Text Line Editor", {1, 2}},
        {"the text tool's table variant", [&] { chartType(24); textTool(2, 0); },
         [&] { return static_cast<BaseWindow*>(viewer->textEditing.tableEditor); }, Is<ViewersTableEditor>,
         "Table Editor", {1, 2}},
    });
}

} // namespace
