// Plain clicks on legend entries: the editor that fits the chart and entry opens beside the
// legend with the entry's values, its preview shows on the chart, OK keeps the change in the
// data source (or the chart's attribute sets), Cancel puts it back; entries beyond the
// 256-entry arrays stay inside them. Also the results of "Edit Legend" and of the histogram
// bins, which the viewer reads on their OK.
#include "app/application/ApplicationColourPalettes.h"
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/window/BaseDialog.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/axes/The2DChartScaleDialog.h"
#include "dialogs/legends/BubbleLegendDialog.h"
#include "dialogs/legends/ColorPatternObjectDialog.h"
#include "dialogs/legends/CurveLineDialogs.h"
#include "dialogs/legends/DataObjectNameListDialog.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "dialogs/legends/LineObjectDialog.h"
#include "dialogs/legends/StandardLegendDialog.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "dialogs/viewer/LegendEditors.h"
#include "foundation/collections/NamedObjectList.h"
#include "viewer/files/ChartRecordParts.h"
#include "dialogs/legends/MarkerDialogs.h"
#include "dialogs/legends/RegressionLineDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/records/ObjectParameters.h"
#include "model/records/VariableGraphicsProperties.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

bool SameColour(const RGBColor& a, const RGBColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// A worksheet that shows its marker colour from the tables' palette, as the worksheet
// window does.
class ColouredWorksheet : public HeadlessWorksheet {
public:
    using HeadlessWorksheet::HeadlessWorksheet;
    void ChangeTableWindowsColorID(int id) override
    {
        HeadlessWorksheet::ChangeTableWindowsColorID(id);
        if (id >= 0 && id <= 255) windowColour = TheApplicationColourPalettes()->GetPointerToTablesColorPalette()[id];
    }
};

class LegendHitsTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        // The worksheets keep their marker colour as an index of the program's palettes.
        app->BuildColorPalettesForWindows();
        first = new ColouredWorksheet("North", SquaresColumns(6));
        second = new ColouredWorksheet("South", SquaresColumns(6));
        int status = 0;
        viewer = MakeHeadlessViewerLayers({first, second}, &status);
        ASSERT_NE(viewer, nullptr);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        EventRecord activate{};
        viewer->Activate(activate);
        ASSERT_NE(viewer->chart.dataView, nullptr);
        TheViewersSwapSpace& c = viewer->chart;
        c.localMarkerInUse = 0;
        c.legendOn = 1;
        c.legendShown[0] = 1;
        c.legendRect[0] = longRect{.top = 100, .bottom = 160, .left = 800, .right = 920};
        c.legendItemSize[0] = 12;
    }
    void TearDown() override
    {
        if (!IsSkipped() && viewer) {
            delete viewer;
            delete first;
            delete second;
        }
        ViewerDisplayTest::TearDown();
    }
    // The centre of entry `row`'s swatch in a legend of item size h (rows h + 0.4 h apart
    // from h / 2 below the top, swatches h / 2 in from the left; 16 apart from 6 for 12).
    static Point Swatch(const longRect& legend, int row, int h = 12)
    {
        const int margin = h / 2, step = h + (4 * h) / 10;
        return Point{static_cast<int16_t>(legend.top + margin + row * step + h / 2),
                     static_cast<int16_t>(legend.left + margin + h / 2)};
    }
    void Click(Point at, int shift = 0)
    {
        viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&at, shift, 0, 0, 0);
    }
    void RunTheCloseDowns()
    {
        while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    }
    // The marker colour button's picker answered by a click on its swatch of row 2, column 3.
    RGBColor PickAMarkerColour(BaseDialog* d, short item)
    {
        ControlRef button = nullptr;
        GetDialogItemAsControl(d->GetfDialogPtr(), item, &button);
        Rect bounds{};
        GetControlBounds(button, &bounds);
        Point corner{bounds.bottom, bounds.left};
        SetPort(d->GetBaseWindowPort());
        LocalToGlobal(&corner);
        for (EventKind what : {mouseDown, mouseUp}) {
            EventRecord e{};
            e.what = what;
            e.where = Point{static_cast<int16_t>(corner.v + 40), static_cast<int16_t>(corner.h + 60)};
            PostEventRecord(e);
        }
        d->HandleItemHit(item);
        return app->GetPointerToViewersMarkerColorPalette()[kPickedSwatch];
    }
    // The colour-table picker that a click at `where` opens, with the cell of entry `current`
    // under the mouse, answered by a click 60 across and 40 down from its corner: the cell of
    // row 2, column 3 (kPickedSwatch).
    void AnswerTheTablePicker(Point where, long current)
    {
        Point corner = where;
        SetPort(viewer->GetBaseWindowPort());
        LocalToGlobal(&corner);
        corner.h = static_cast<int16_t>(corner.h - (16 * (current % 16) + 12));
        for (EventKind what : {mouseDown, mouseUp}) {
            EventRecord e{};
            e.what = what;
            e.where = Point{static_cast<int16_t>(corner.v + 40), static_cast<int16_t>(corner.h + 60)};
            PostEventRecord(e);
        }
    }
    void SourceMarker(long source, RGBColor* colour, int* number, int* size)
    {
        viewer->chart.dataView->GetOriginColorAndMarkerForActiveStateDatasource(source, colour, number, size);
    }
    static constexpr int kPickedSwatch = 2 * 16 + 3;
    HeadlessWorksheet* first = nullptr;
    HeadlessWorksheet* second = nullptr;
    ViewerInteraction* viewer = nullptr;
};

} // namespace

// A click on the scatter's second source opens "Define Attributes" with its right edge on the
// legend's left edge; a picked colour shows on the chart at once, OK keeps it in the second
// source (the worksheet's own marker), the first source keeps its look.
TEST_F(LegendHitsTest, TheScattersSourceEditorPreviewsAndOkKeepsTheMarkerInTheSource)
{
    // Drawn as the user sees it: the legend is where the drawing put it.
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    RGBColor before0{}, before1{};
    int n0 = 0, z0 = 0, n1 = 0, z1 = 0;
    SourceMarker(0, &before0, &n0, &z0);
    SourceMarker(1, &before1, &n1, &z1);
    Click(Swatch(viewer->chart.legendRect[0], 1));
    auto* d = dynamic_cast<LineObjectWithRegressionForBinaryScatterDialog*>(viewer->legendEntries.binaryScatter);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(viewer->legendEntries.editedItem, 1);
    EXPECT_EQ(d->GetNumberOfLegendItemsInUse(), 2);
    EXPECT_EQ(d->GetCurrentIndex(), 1);

    // Placed beside the legend: its right edge on the legend's left edge, tops level.
    const longRect& drawn = viewer->chart.legendRect[0];
    Rect legend{static_cast<int16_t>(drawn.top), static_cast<int16_t>(drawn.left), static_cast<int16_t>(drawn.bottom),
                static_cast<int16_t>(drawn.right)};
    SetPort(viewer->GetBaseWindowPort());
    LocalToGlobalRect(&legend);
    Rect frame{};
    GetWindowBounds(d->GetWindowPtr(), kWindowContentRgn, &frame);
    EXPECT_EQ(frame.right, legend.left);
    EXPECT_EQ(frame.top, legend.top);

    const RGBColor picked = PickAMarkerColour(d, 11);
    RGBColor now{};
    int n = 0, z = 0;
    SourceMarker(1, &now, &n, &z);
    EXPECT_FALSE(SameColour(now, before1)) << "the preview reached the source";
    ASSERT_EQ(RunTheScreenPass(viewer), 1);   // the chart draws with the previewed marker

    d->HandleItemHit(1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->legendEntries.binaryScatter, nullptr);
    RGBColor after1{}, after0{};
    SourceMarker(1, &after1, &n, &z);
    SourceMarker(0, &after0, &n, &z);
    EXPECT_TRUE(SameColour(after1, now));
    EXPECT_TRUE(SameColour(now, app->GetPointerToTablesColorPalette()[app->FindBestMatchInWSTablesMarkerColorPalette(
                                    const_cast<RGBColor*>(&picked))]));
    EXPECT_TRUE(SameColour(after0, before0));
    RGBColor sheet{};
    second->GetACopyOfTheWindowColor(&sheet);
    EXPECT_TRUE(SameColour(sheet, after1)) << "the worksheet carries the new marker";
    EXPECT_EQ(viewer->legendEntries.legendMarkerMode, 2);
}

// With a legend editor and a settings sheet open together, each one's OK or Cancel reaches
// its own slot and closes only it.
TEST_F(LegendHitsTest, ALegendEditorAndASheetOpenTogetherEachCloseOnlyThemselves)
{
    Click(Swatch(viewer->chart.legendRect[0], 1));
    BaseDialog* editor = dynamic_cast<BaseDialog*>(viewer->legendEntries.binaryScatter);
    ASSERT_NE(editor, nullptr);
    viewer->DoViewerErrorBarWindow();
    BaseDialog* errorBars = viewer->dialogSlots.errorBars;
    ASSERT_NE(errorBars, nullptr);
    errorBars->HandleItemHit(1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.errorBars, nullptr);
    EXPECT_EQ(viewer->legendEntries.binaryScatter, editor);
    editor->HandleItemHit(2);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->legendEntries.binaryScatter, nullptr);
}

// Cancel after a preview gives the source its marker from the time the editor opened.
TEST_F(LegendHitsTest, CancelAfterAPreviewPutsTheSourcesMarkerBack)
{
    RGBColor before{};
    int n0 = 0, z0 = 0;
    SourceMarker(1, &before, &n0, &z0);
    Click(Swatch(viewer->chart.legendRect[0], 1));
    auto* d = dynamic_cast<BaseDialog*>(viewer->legendEntries.binaryScatter);
    ASSERT_NE(d, nullptr);
    PickAMarkerColour(d, 11);
    RGBColor previewed{};
    int pn = 0, pz = 0;
    SourceMarker(1, &previewed, &pn, &pz);
    ASSERT_FALSE(SameColour(previewed, before)) << "the preview reached the source";
    d->HandleItemHit(2);
    RunTheCloseDowns();
    RGBColor after{};
    int n = 0, z = 0;
    SourceMarker(1, &after, &n, &z);
    EXPECT_TRUE(SameColour(after, before));
    EXPECT_EQ(n, n0);
    EXPECT_EQ(z, z0);
}

// The scatter's legend of local markers with one group (every point drawn alike): a picked
// colour shows on the points while the editor is open, and Cancel gives them their colour
// from the time it opened.
TEST_F(LegendHitsTest, TheOnlyLocalMarkerGroupPreviewsOnThePointsAndCancelPutsThemBack)
{
    TheViewersSwapSpace& c = viewer->chart;
    c.localMarkerInUse = 1;
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(c.localMarkers[0], nullptr);
    ASSERT_EQ(c.localMarkers[0]->Howmany(), 1) << "one group of markers";
    ObjectParameters* object = c.dataView->GetObject(3);
    ASSERT_NE(object, nullptr);
    const RGBColor before = GetObjectSymbolColor(object);
    Click(Swatch(c.legendRect[0], 0));
    auto* d = dynamic_cast<LineObjectWithRegressionForBinaryScatterDialog*>(viewer->legendEntries.binaryScatter);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetNumberOfLegendItemsInUse(), 1);
    const RGBColor picked = PickAMarkerColour(d, 11);
    EXPECT_TRUE(SameColour(GetObjectSymbolColor(object), picked)) << "the preview reached the points";
    d->HandleItemHit(2);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->legendEntries.binaryScatter, nullptr);
    EXPECT_TRUE(SameColour(GetObjectSymbolColor(object), before));
}

// The order of the hit rows as one table: per chart (with its palette values, global-marker
// flag, local markers and the point clicked: an entry's swatch or a miss inside the legend)
// the slot, class and title that open, the item titles, the names and line arrays handed
// over, the edited item, the attribute set, the name-list selector and the first-legend
// flag (the fill rows' editors and OKs are the fill table's below). The name order map and
// the first order maps (line, source, group) swap entries 0 and 1 and the second ones keep
// them, so an item or a name shows which map it came through.
TEST_F(LegendHitsTest, EachRowOfTheHitOrderOpensItsEditorOnTheEntryHit)
{
    using V = ViewerInteraction;
    using E = V::LegendEntryEditors;
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    c.legendShown[1] = 1;
    c.legendRect[1] = longRect{.top = 200, .bottom = 260, .left = 800, .right = 920};
    c.legendItemSize[1] = 12;
    auto orderMaps = [&] {
        for (int map = 0; map < 7; ++map)
            for (int k = 0; k < 256; ++k) c.orderMaps[map][k] = static_cast<uint8_t>(k);
        for (int map : {V::kOrderMapGeneral, V::kOrderMapLine, V::kOrderMapGlobalMarkers, V::kOrderMapGroup})
            std::swap(c.orderMaps[map][0], c.orderMaps[map][1]);
    };
    // Each line set's entries 0 and 1 in colours of their own; the line legends' swatches
    // are 4 items wide where a line is drawn.
    RGBColor* sets[] = {c.lineColour, c.crossScatter.lineColour, c.doubleAxisScatter[0].lineColour,
                        c.doubleAxisScatter[1].lineColour, c.doubleAxisLine[0].lineColour,
                        c.doubleAxisLine[1].lineColour, c.survival.lineColour, c.geochemicalSpider.lineColour,
                        c.spider.lineColour};
    for (size_t k = 0; k < std::size(sets); ++k) {
        const auto base = static_cast<uint16_t>(0x1000 * (k + 1));
        sets[k][0] = RGBColor{base, 0x0101, 0};
        sets[k][1] = RGBColor{0, 0x0202, base};
    }
    c.lineType[0] = c.lineType[1] = 1;
    // Two marker groups in each local-object list, each with its representative's marker.
    ObjectParameters representative[2];
    SetObjectSymbolColor(&representative[0], RGBColor{0xFFFF, 0, 0});
    SetObjectSymbolColor(&representative[1], RGBColor{0, 0, 0xFFFF});
    SearchableBxNamedObjectList groups, secondGroups;
    int ok = 0;
    groups.Insert("Low", &representative[0], &ok);
    groups.Insert("High", &representative[1], &ok);
    secondGroups.Insert("Wet", &representative[0], &ok);
    secondGroups.Insert("Dry", &representative[1], &ok);
    SearchableBxNamedObjectList* own[2] = {c.localMarkers[0], c.localMarkers[1]};
    c.localMarkers[0] = &groups;
    c.localMarkers[1] = &secondGroups;
    SetVariablePicks(viewer, 0, 1, 1);
    viewer->lineLegendEntryCount = 2;   // the geochemical spider's rows, or the spider's objects, as last drawn
    c.spiderDrawingMode = 4;            // the spider drawn as outlines

    const std::vector<long> two{0, 1};
    enum { kLine, kRegression, kScatter, kHighLow, kLogistic, kGlobal, kLocal, kNames0, kNames1, kFill };
    struct Case {
        const char* what;
        int chartType;
        std::vector<int> checkBoxes, popUps;
        bool globalMarkers, localMarkers;
        std::vector<long> list;        // selection lists 0 and 1
        int legend, row;               // row -1: inside the legend below its entries
        int slot;                      // in the order of the viewer's editor slots
        const std::type_info* kind;
        const char* title;
        std::vector<std::pair<short, const char*>> itemTitles;
        std::vector<const char*> names;   // the editor's rows, in legend order (none: one entry)
        const RGBColor* lines;            // the line colours handed over, or null
        int item, set, selector, firstLegend;   // -1: not checked
    } cases[] = {
        {"1: series lines",
         bx_WaterFallLineSeriesDiagram,
         {},
         {},
         false,
         false,
         two,
         1,
         0,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "Series Line"}, {10, "Add Marker to Series Line"}},
         {"y", "x"},
         c.lineColour,
         1,
         1,
         -1,
         -1},
        {"1: stacked lines",
         bxBarAreaLineCat_Y_Value_X_Cat_ID,
         {},
         {4},
         false,
         false,
         {0},
         1,
         0,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entry",
         {{3, "Line Connecting Series Data Points"}, {10, "Add Marker to Series Line"}},
         {},
         nullptr,
         1,
         1,
         -1,
         -1},
        {"1: category lines",
         bxLineCat_Y_Val_X_Cat_ScatterSeries_ID,
         {0, 0, 0},
         {},
         false,
         false,
         two,
         1,
         1,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "Line Connecting Series Data Points"}, {10, "Marker"}},
         {"y", "x"},
         c.crossScatter.lineColour,
         0,
         1,
         -1,
         -1},
        {"2: lines with regression",
         bxHorizontalLineID,
         {},
         {},
         false,
         false,
         two,
         1,
         1,
         kRegression,
         &typeid(LineObjectWithRegressionDialog),
         "Edit Legend Entries",
         {},
         {"y", "x"},
         c.lineColour,
         0,
         1,
         -1,
         -1},
        {"3: paired lines",
         bxHorizontalPairedLine,
         {0},
         {},
         false,
         false,
         two,
         1,
         0,
         kRegression,
         &typeid(LineObjectWithRegressionDialog),
         "Edit Legend Entry",
         {},
         {},
         nullptr,
         1,
         1,
         -1,
         -1},
        {"4: one logistic curve",
         bxLogisticRegressionChart,
         {0, 1},
         {0, 1},
         false,
         false,
         two,
         1,
         0,
         kLogistic,
         &typeid(LineObjectDialogForLogisticRegression),
         "Edit Legend Entry",
         {},
         {},
         nullptr,
         0,
         1,
         -1,
         -1},
        {"5: high-low lines",
         bxHorizontalHighLowCategoryChartID,
         {},
         {1},
         false,
         false,
         {0, 0},
         1,
         0,
         kHighLow,
         &typeid(LineObjectDialogForHighLowAndMeanLine),
         "Edit Legend Entries",
         {},
         {"Dry", "Wet"},
         c.lineColour,
         1,
         1,
         -1,
         -1},
        {"5: a miss lists the items",
         bxHorizontalHighLowCategoryChartID,
         {},
         {1},
         false,
         false,
         {0, 0},
         1,
         -1,
         kNames0,
         &typeid(DataObjectNameListDialog),
         "Edit Legend Text Items",
         {},
         {},
         nullptr,
         0,
         1,
         1,
         1},
        {"6: category scatter",
         bxBinarySeriesHorisontal,
         {},
         {},
         false,
         false,
         two,
         1,
         0,
         kRegression,
         &typeid(LineObjectWithRegressionDialog),
         "Edit Legend Entries",
         {},
         {"y", "x"},
         c.crossScatter.lineColour,
         1,
         1,
         -1,
         -1},
        {"7: double-axis scatter, first legend",
         bxBinarySeriesHorizontalDoubleY,
         {},
         {},
         false,
         false,
         two,
         1,
         0,
         kRegression,
         &typeid(LineObjectWithRegressionDialog),
         "Edit Legend Entries",
         {},
         {"y", "x"},
         c.doubleAxisScatter[1].lineColour,
         1,
         2,
         -1,
         -1},
        {"7: double-axis scatter, second legend",
         bxBinarySeriesHorizontalDoubleYDoubleX,
         {0},
         {},
         false,
         false,
         two,
         2,
         0,
         kRegression,
         &typeid(LineObjectWithRegressionDialog),
         "Edit Legend Entries",
         {},
         {"x", "y"},
         c.doubleAxisScatter[0].lineColour,
         0,
         1,
         -1,
         -1},
        {"8: double-axis lines, first legend",
         bxHorizontalLineDiaDoubleY,
         {},
         {},
         false,
         false,
         two,
         1,
         0,
         kRegression,
         &typeid(LineObjectWithRegressionDialog),
         "Edit Legend Entries",
         {},
         {"y", "x"},
         c.doubleAxisLine[1].lineColour,
         1,
         2,
         -1,
         -1},
        {"8: double-axis lines, second legend",
         bxHorizontalLineDiaDoubleY,
         {},
         {},
         false,
         false,
         two,
         2,
         1,
         kRegression,
         &typeid(LineObjectWithRegressionDialog),
         "Edit Legend Entries",
         {},
         {"x", "y"},
         c.doubleAxisLine[0].lineColour,
         1,
         1,
         -1,
         -1},
        {"9: survival curves",
         bxKaplanMeyer,
         {},
         {},
         false,
         false,
         two,
         1,
         1,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "Survival Curve (Series Line)"}, {10, "Add Marker to Series Line"}},
         {"x", "y"},
         c.survival.lineColour,
         1,
         1,
         -1,
         -1},
        {"11: polar lines",
         bxPolarDiagram,
         {0},
         {},
         false,
         false,
         two,
         1,
         1,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "Radius (Series Line)"}, {10, "Add Marker to Series Line"}},
         {"x", "y"},
         c.lineColour,
         1,
         1,
         -1,
         -1},
        {"12: polar scatter series",
         bxPolarScatterSeriesDiagram,
         {0},
         {},
         false,
         false,
         two,
         1,
         0,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "Radius (Series Line)"}},
         {"x", "y"},
         c.lineColour,
         0,
         1,
         -1,
         -1},
        {"13: the lines over bars",
         bxBarLineCombinationCat_Y_Value_X_Cat_ID,
         {},
         {},
         false,
         false,
         two,
         2,
         0,
         kRegression,
         &typeid(LineObjectWithRegressionDialog),
         "Edit Legend Entries",
         {},
         {"y", "x"},
         c.lineColour,
         1,
         1,
         -1,
         -1},
        {"13: bars, named in the name order",
         bxXValueHistID,
         {},
         {},
         false,
         false,
         two,
         1,
         1,
         kFill,
         &typeid(ColorPatternObjectDialog),
         "Edit Legend Entries",
         {},
         {"y", "x"},
         nullptr,
         1,
         1,
         -1,
         -1},
        {"18: one ROC curve",
         bxROCChart,
         {0, 0},
         {1},
         false,
         false,
         two,
         1,
         0,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entry",
         {{3, "ROC Curve"}, {10, "Add Marker to ROC Curve"}, {20, "Projected Test Values"}},
         {},
         nullptr,
         1,
         1,
         -1,
         -1},
        {"18: two ROC curves",
         bxROCChart,
         {0, 0},
         {2},
         false,
         false,
         two,
         1,
         1,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "ROC Curve"}},
         {"x", "y"},
         c.lineColour,
         0,
         1,
         -1,
         -1},
        {"19: the control chart",
         bxQCChartFamilyChartID,
         {},
         {},
         false,
         false,
         two,
         1,
         0,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entry",
         {{3, "Control Curve"},
          {10, "Add Marker to Control Curve"},
          {15, "Control Limits"},
          {22, "Control Center Line"},
          {29, "WECO Zones / Westgard Zones"}},
         {},
         nullptr,
         0,
         1,
         -1,
         -1},
        {"20: probability curves",
         bxProbabilityChartID,
         {},
         {},
         false,
         false,
         two,
         1,
         1,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "Probability Curve"}, {10, "Add Marker to Probability Curve"}},
         {"x", "y"},
         c.lineColour,
         0,
         1,
         -1,
         -1},
        {"21: the geochemical spider's rows",
         bxGeochemicalSpider,
         {0},
         {},
         false,
         false,
         two,
         1,
         1,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "Geospidergram Line"}},
         {"o1", "o0"},
         c.geochemicalSpider.lineColour,
         1,
         1,
         -1,
         -1},
        {"22: the spider's outlines",
         bxSpiderID,
         {},
         {},
         false,
         false,
         two,
         1,
         1,
         kLine,
         &typeid(LineObjectDialog),
         "Edit Legend Entries",
         {{3, "Spiral Line"}, {10, "Add Marker to Spiral Line"}},
         {"o1", "o0"},
         c.spider.lineColour,
         0,
         1,
         -1,
         -1},
        {"25: the scatter's sources",
         bxBinaryScatterID,
         {},
         {},
         false,
         false,
         two,
         1,
         0,
         kScatter,
         &typeid(LineObjectWithRegressionForBinaryScatterDialog),
         "Edit Legend Entries",
         {},
         {"South", "North"},
         nullptr,
         1,
         1,
         -1,
         -1},
        {"25: global markers",
         bxTernaryScatterID,
         {},
         {},
         false,
         false,
         two,
         1,
         1,
         kGlobal,
         &typeid(GlobalMarkerDialog),
         "Edit Legend Entries",
         {},
         {"South", "North"},
         nullptr,
         0,
         1,
         -1,
         -1},
        {"25: 3-D markers",
         bx3DScatterID,
         {0},
         {1},
         false,
         false,
         two,
         1,
         0,
         kGlobal,
         &typeid(GlobalMarkerDialog),
         "Edit Legend Entries",
         {{3, "3-D Marker"}},
         {"South", "North"},
         nullptr,
         1,
         1,
         -1,
         -1},
        {"25: marker colours",
         bxDotPlotDiagram,
         {},
         {0, 2},
         false,
         false,
         two,
         1,
         0,
         kGlobal,
         &typeid(GlobalMarkerDialog),
         "Edit Legend Entries",
         {{3, "Marker"}},
         {"South", "North"},
         nullptr,
         1,
         1,
         -1,
         -1},
        {"25: a miss lists the sources",
         bxBinaryScatterID,
         {},
         {},
         false,
         false,
         two,
         1,
         -1,
         kNames1,
         &typeid(DataObjectNameListDialog),
         "Edit Global Source Names",
         {},
         {},
         nullptr,
         0,
         1,
         1,
         -1},
        {"25: the second legend's sources",
         bxBinarySeriesHorizontalDoubleY,
         {},
         {},
         true,
         false,
         two,
         2,
         0,
         kGlobal,
         &typeid(GlobalMarkerDialog),
         "Edit Legend Entry",
         {},
         {},
         nullptr,
         0,
         1,
         -1,
         -1},
        {"25: a miss in the second legend",
         bxBinarySeriesHorizontalDoubleY,
         {},
         {},
         true,
         false,
         two,
         2,
         -1,
         kNames1,
         &typeid(DataObjectNameListDialog),
         "Edit Global Source Names",
         {},
         {},
         nullptr,
         0,
         1,
         2,
         -1},
        {"27: group colours",
         bxMultiLineMultiVarDiagram,
         {},
         {},
         false,
         true,
         two,
         1,
         0,
         kLocal,
         &typeid(LocalMarkerDialog),
         "Edit Legend Entries",
         {{3, "Local Marker Color"}},
         {"High", "Low"},
         nullptr,
         1,
         1,
         1,
         -1},
        {"27: the double axis' first legend shows the second list",
         bxHorizontalLineDiaDoubleY,
         {},
         {},
         true,
         true,
         two,
         1,
         1,
         kLocal,
         &typeid(LocalMarkerDialog),
         "Edit Legend Entries",
         {},
         {"Dry", "Wet"},
         nullptr,
         0,
         1,
         2,
         -1},
        {"27: the scatter's groups",
         bxBinaryScatterID,
         {},
         {},
         false,
         true,
         two,
         1,
         1,
         kScatter,
         &typeid(LineObjectWithRegressionForBinaryScatterDialog),
         "Edit Legend Entries",
         {},
         {"High", "Low"},
         nullptr,
         0,
         1,
         1,
         -1},
        {"27: a miss lists the groups",
         bxMultiLineMultiVarDiagram,
         {},
         {},
         false,
         true,
         two,
         1,
         -1,
         kNames0,
         &typeid(DataObjectNameListDialog),
         "Edit & Reorder Group Names",
         {},
         {},
         nullptr,
         0,
         1,
         1,
         1},
        {"27: a miss in the second legend",
         bxTernaryScatterID,
         {},
         {},
         false,
         true,
         {0},
         2,
         -1,
         kNames0,
         &typeid(DataObjectNameListDialog),
         "Edit & Reorder Group Names",
         {},
         {},
         nullptr,
         0,
         1,
         1,
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_EQ(SetSelectionLists(viewer, {k.list, k.list, two}), 1);
        orderMaps();
        c.chartType = k.chartType;
        std::initializer_list<double> noSliders{};
        SetPaletteValues(viewer, noSliders, {}, {});
        c.checkBoxCount = static_cast<int32_t>(k.checkBoxes.size());
        std::copy(k.checkBoxes.begin(), k.checkBoxes.end(), c.paletteCheckBoxes);
        std::fill(std::begin(c.palettePopUps), std::end(c.palettePopUps), 0);
        std::copy(k.popUps.begin(), k.popUps.end(), c.palettePopUps);
        viewer->legendEntries.globalMarkerMode[k.chartType] = k.globalMarkers ? 1 : 0;
        c.localMarkerInUse = k.localMarkers ? 1 : 0;
        E& e = viewer->legendEntries;
        e.editedItem = e.nameListSelector = e.firstLegend = 77;
        const longRect& legend = c.legendRect[k.legend - 1];
        const Point at = k.row >= 0 ? Swatch(legend, k.row)
                                    : Point{static_cast<int16_t>(legend.bottom - 4), static_cast<int16_t>(legend.right - 4)};
        Click(at);
        BaseWindow* opened = *viewer->LegendEntryEditorSlots()[static_cast<size_t>(k.slot)];
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(typeid(*opened), *k.kind) << typeid(*opened).name();
        EXPECT_EQ(WindowTitleText(opened->GetWindowPtr()), k.title);
        if (auto* d = dynamic_cast<BaseDialog*>(opened))
            for (const auto& [item, title] : k.itemTitles) {
                std::string shown;
                GetControlTitleUTF8(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), item), &shown);
                EXPECT_EQ(shown, title) << "item " << item;
            }
        if (auto* d = dynamic_cast<BaseLegendDialog*>(opened)) {
            EXPECT_EQ(d->GetNumberOfLegendItemsInUse(), std::max<long>(1, static_cast<long>(k.names.size())));
            for (size_t row = 0; row < k.names.size(); ++row)
                EXPECT_NE(d->RowText(static_cast<DataBrowserItemID>(row + 1)).find(k.names[row]), std::string::npos)
                    << "row " << row << ": " << d->RowText(static_cast<DataBrowserItemID>(row + 1));
            for (int entry = 0; k.lines && entry < 2; ++entry)
                EXPECT_TRUE(SameColour(d->Entries().lineColour[entry], k.lines[entry])) << "entry " << entry;
        }
        EXPECT_EQ(e.editedItem, k.item);
        EXPECT_EQ(e.editedSet, k.set);
        if (k.selector >= 0) EXPECT_EQ(e.nameListSelector, k.selector);
        if (k.firstLegend >= 0) EXPECT_EQ(e.firstLegend, k.firstLegend);
        viewer->legendEntries.globalMarkerMode[k.chartType] = 0;
        viewer->CloseTheLegendEditors();
    }
    c.localMarkerInUse = 0;
    c.localMarkers[0] = own[0];
    c.localMarkers[1] = own[1];
}

// The logistic chart's curves are every combination of the factors of list 2: with 40
// factors the count stays at the 256 entries of a legend (2 to the 40th would not fit).
TEST_F(LegendHitsTest, FortyLogisticFactorsGiveAFullLegendOfTwoHundredFiftySixCurves)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1}, {0, 1}, std::vector<long>(40, 0)}), 1);
    c.chartType = bxLogisticRegressionChart;
    SetPaletteValues(viewer, {}, {0, 1, 0}, {0, 2, 0});
    c.lineType[3] = 1;
    c.markerColour[255] = RGBColor{0x1111, 0x2222, 0x3333};
    Click(Swatch(c.legendRect[0], 3));
    auto* d = dynamic_cast<BaseLegendDialog*>(viewer->legendEntries.logistic);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetNumberOfLegendItemsInUse(), 256);
    EXPECT_EQ(viewer->legendEntries.editedItem, 3);
    viewer->CloseTheLegendEditors();
}

// The Kaplan-Meier chart of summarised rows as drawn: a click on its second group's entry
// opens the line editor of that group with both groups' names and the chart's own curve
// looks; OK keeps the chosen pen in the group's look, which the next drawing uses.
TEST_F(LegendHitsTest, AKaplanMeierGroupsEntryEditsThatGroupsCurve)
{
    auto numbers = [](const char* name, std::vector<std::string> values) {
        return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
    };
    HeadlessWorksheet life("Life", {numbers("A_Time", {"3", "1", "5"}), numbers("A_Number", {"6", "10", "3"}),
                                    numbers("A_Censor", {"1", "1", "1"}), numbers("A_Event", {"2", "3", "1"}),
                                    numbers("B_Time", {"2", "4", ""}), numbers("B_Number", {"8", "5", ""}),
                                    numbers("B_Censor", {"0", "0", ""}), numbers("B_Event", {"3", "1", ""})});
    int status = 0;
    ViewerInteraction* kaplan = MakeHeadlessViewerLayers({&life}, &status, 0, 0, "Curves");
    ASSERT_NE(kaplan, nullptr);
    ASSERT_EQ(SetChartTypeThroughGridCell(kaplan, 0, 1), 1);
    SetChartTypeByID(kaplan, bxFullKaplanMeyer);
    ASSERT_EQ(SetSelectionLists(kaplan, {{0, 4}}), 1);
    SetPaletteValues(kaplan, {}, {1}, {});
    TheViewersSwapSpace& c = kaplan->chart;
    c.legendOn = 1;
    c.legendShown[0] = 1;
    c.legendRect[0] = longRect{.top = 200, .bottom = 0, .left = 560, .right = 0};
    c.kaplanMeier.lineType[0] = c.kaplanMeier.lineType[1] = 1;
    ASSERT_EQ(RunTheScreenPass(kaplan), 1);
    ASSERT_EQ(kaplan->drawing.chartLegendDrawn[0], 1);
    ASSERT_GT(c.legendRect[0].bottom, c.legendRect[0].top) << "the legend is drawn";

    Point entry = Swatch(c.legendRect[0], 1, c.legendItemSize[0]);
    kaplan->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&entry, 0, 0, 0, 0);
    auto* d = dynamic_cast<LineObjectDialog*>(kaplan->legendEntries.line);
    ASSERT_NE(d, nullptr) << "the group's entry opens the line editor";
    EXPECT_EQ(kaplan->legendEntries.editedItem, 1);
    EXPECT_EQ(d->GetNumberOfLegendItemsInUse(), 2);
    EXPECT_NE(d->RowText(1).find('A'), std::string::npos) << d->RowText(1);
    EXPECT_NE(d->RowText(2).find('B'), std::string::npos) << d->RowText(2);
    std::string title;
    GetControlTitleUTF8(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 3), &title);
    EXPECT_EQ(title, "Survival Curve (Series Line)");
    EXPECT_TRUE(SameColour(d->Entries().lineColour[1], c.kaplanMeier.lineColour[1])) << "the chart's own looks";

    // Thickness pop-up (5): its fourth pen, for the shown entry (the second group).
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 5, 4);
    d->HandleItemHit(5);
    RGBColor line{}, marker{};
    int number = 0, size = 0, thickness = 0, type = 0, shown = 0;
    d->FillInSelectedProperties(&line, &marker, &number, &size, &thickness, &type, &shown);
    const uint8_t first = c.kaplanMeier.lineWidth[0];
    d->HandleItemHit(1);
    while (!kaplan->closeDownRequests.empty()) kaplan->CloseDownYourMovableModalDialog();
    EXPECT_EQ(kaplan->legendEntries.line, nullptr);
    EXPECT_EQ(c.kaplanMeier.lineWidth[1], thickness);
    EXPECT_EQ(c.kaplanMeier.lineWidth[0], first) << "the other group keeps its pen";
    ASSERT_EQ(RunTheScreenPass(kaplan), 1);
    EXPECT_EQ(SnapshotWindowToPNG(kaplan->GetWindowPtr(), ReviewPicturePath("legend-kaplan-meier-pen.png").c_str()), 1);
    delete kaplan;
}

// A line editor's OK writes the edited entry of the survival set; entries given as 256 and
// 300 stay inside the 256-entry arrays (as 0 and 44).
TEST_F(LegendHitsTest, TheLineReaderWritesItsEntryAndKeepsItemsInsideTheArrays)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    c.chartType = bxKaplanMeyer;
    c.survival.lineType[0] = 1;
    Click(Swatch(c.legendRect[0], 0));
    auto* d = dynamic_cast<LineObjectDialog*>(viewer->legendEntries.line);
    ASSERT_NE(d, nullptr);
    // Thickness pop-up (5): item 3.
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 5, 3);
    RGBColor line{}, marker{};
    int number = 0, size = 0, thickness = 0, type = 0, shown = 0;
    d->FillInSelectedProperties(&line, &marker, &number, &size, &thickness, &type, &shown);
    for (long item : {0L, 256L, 300L}) viewer->FillInPropertiesFrom_TheLineObjectDialog(item);
    EXPECT_EQ(c.survival.lineWidth[0], thickness);
    EXPECT_EQ(c.survival.lineWidth[44], thickness);
    d->HandleItemHit(1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->legendEntries.line, nullptr);
}

// The histogram bins are kept with the X variable when they start at or below the data and
// are wider than a quarter percent of its range; otherwise the dialog gets corrected values,
// the system beeps and the dialog stays open. A slider below one bin counts as 20 bins.
TEST_F(LegendHitsTest, TheHistogramBinsAreCheckedOnOkAndKeptWithTheXVariable)
{
    SetVariablePicks(viewer, 0, 1);
    TheViewersSwapSpace& c = viewer->chart;
    c.histogramBin[0] = 0;
    c.histogramBin[1] = 100;
    auto* list = new SearchableBxNamedObjectList();
    SearchableBxNamedObjectList* saved = c.histogramRecords;
    c.histogramRecords = list;
    struct Case {
        double slider, start, step;
        bool kept;
        double shownStart, shownStep;
    } cases[] = {
        {10, 0, 10, true, 0, 10},
        {10, -5, 2, true, -5, 2},
        {10, 0, 0.25, false, 0, 0.25},    // exactly a quarter percent: refused, left as it is
        {10, 5, 10, false, 0, 10},        // starts inside the data
        {10, 0, 0.1, false, 0, 10},       // too narrow: the slider's width
        {-1, 0, 0.1, false, 0, 5},        // no slider: 20 bins
        {0, 0, 0.1, false, 0, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        SetPaletteValues(viewer, {k.slider}, {}, {});
        viewer->SetHistogramBinPropertiesFromButtonClick();
        auto* d = dynamic_cast<HistogramBinPropertiesDialog*>(viewer->dialogSlots.histogramBins);
        ASSERT_NE(d, nullptr);
        d->ProvideValues(k.start, k.step, 1);
        d->HandleItemHit(1);
        EXPECT_EQ(viewer->closeDownRequests.size(), k.kept ? 1u : 0u);
        double start = 0, step = 0;
        int on = 0;
        d->GetValues(&start, &step, &on);
        EXPECT_DOUBLE_EQ(start, k.shownStart);
        EXPECT_DOUBLE_EQ(step, k.shownStep);
        if (k.kept) {
            ASSERT_EQ(list->Howmany(), 1);
            auto* entry = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(list->GetPointerToDataAbsolutePos(0));
            EXPECT_DOUBLE_EQ(entry->binStart, k.start);
            EXPECT_DOUBLE_EQ(entry->binStep, k.step);
            EXPECT_EQ(entry->binSwitch, 1);
        } else {
            d->HandleItemHit(2);
        }
        RunTheCloseDowns();
        EXPECT_EQ(viewer->dialogSlots.histogramBins, nullptr);
    }
    EXPECT_EQ(list->Howmany(), 1) << "one entry per variable";
    c.histogramRecords = saved;
    for (int32_t k = 0; k < list->Howmany(); ++k) std::free(list->GetPointerToDataAbsolutePos(k));
    delete list;
}

// "Edit Legend": OK gives the chart the edited record, Cancel the one it opened with.
TEST_F(LegendHitsTest, EditLegendsOkKeepsTheEditedRecordAndCancelTheOpeningOne)
{
    TheViewersSwapSpace& c = viewer->chart;
    const ViewerStandardLegendProperty opening = c.standardLegend;
    for (short item : {1, 2}) {
        SCOPED_TRACE(item);
        viewer->OpenTheStandardLegendEditor(1);
        auto* d = dynamic_cast<StandardLegendDialog*>(viewer->legendEditors.standard);
        ASSERT_NE(d, nullptr);
        ViewerStandardLegendProperty edited{};
        d->FillinLegendProperty(&edited);
        c.standardLegend.textSize = opening.textSize + 7;   // what a stale copy would keep
        d->HandleItemHit(item);
        EXPECT_EQ(c.standardLegend.textSize, opening.textSize) << "the dialog's record, not the stale one";
        RunTheCloseDowns();
        EXPECT_EQ(viewer->legendEditors.standard, nullptr);
    }
}

// A shift-click on an entry of the three-dimensional histogram's legend opens the
// transparency of that entry; OK keeps the dialog's value in the entry, Cancel the value it
// opened with.
TEST_F(LegendHitsTest, AShiftClickOnTheThreeDimensionalHistogramsEntryEditsItsTransparency)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1}}), 1);
    c.chartType = bx3DHistogramID;
    c.boxPercent[1] = 50;
    for (short item : {1, 2}) {
        SCOPED_TRACE(item);
        Click(Swatch(c.legendRect[0], 1));
        EXPECT_EQ(viewer->legendEditors.transparency, nullptr) << "a plain click edits the fill";
        auto* fill = dynamic_cast<ColorPatternObjectDialog*>(viewer->legendEntries.fill);
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->ArePatternsIgnored(), 1);
        viewer->CloseTheLegendEditors();
        Click(Swatch(c.legendRect[0], 1), 1);
        auto* d = dynamic_cast<TransparencyDialog*>(viewer->legendEditors.transparency);
        ASSERT_NE(d, nullptr);
        Str255 title{};
        GetWTitle(d->GetWindowPtr(), title);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), "Define Transparency for Variable");
        EXPECT_EQ(d->GetTransparencyValue(), 50);
        UDialogUtils::SetItemValue(d->GetfDialogPtr(), 3, 80);
        viewer->MovableModalDialogWasHit(item);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->legendEditors.transparency, nullptr);
        EXPECT_EQ(c.boxPercent[1], item == 1 ? 80 : 50);
        c.boxPercent[1] = 50;
    }
}

// The fill legends' rows: the editor a hit opens, the entry it edits, and OK keeping a
// picked fill colour in the chart's fill set at that entry (or, for the grouped boxes drawn
// as lines, the line editor). Two entries each, so every editor shows its list.
TEST_F(LegendHitsTest, EachFillLegendOpensItsEditorAndOkKeepsThePickedFillInTheChart)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1}, {0, 1}, {0, 1}}), 1);
    c.lineType[0] = c.lineType[1] = 1;
    c.orderMaps[ViewerInteraction::kOrderMapLine][0] = 1;
    c.orderMaps[ViewerInteraction::kOrderMapLine][1] = 0;
    int ok = 0;
    // The grouped boxes' group names and the wind rose's classes, which the viewer owns.
    for (int k : {1, 2}) {
        delete viewer->window.legendNames[k];
        viewer->window.legendNames[k] = new SearchableBxNamedObjectList();
    }
    viewer->window.legendNames[1]->Insert("Low", &ok);
    viewer->window.legendNames[1]->Insert("High", &ok);
    viewer->window.legendNames[2]->Insert("Calm", &ok);
    viewer->window.legendNames[2]->Insert("North", &ok);
    using E = ViewerInteraction::LegendEntryEditors;
    struct Case {
        int chartType;
        std::vector<int> popUps;
        BaseWindow* E::*slot;
        int row, item;
        RGBColor* fills;          // the set OK writes; null: only the opening is checked
        short colourButton;
        const char* outlineCaption;
    } cases[] = {
        {bxXValueHistID, {}, &E::fill, 1, 1, c.barFillColour, 3, nullptr},  // bars
        {bx_WaterFallAreaSeriesDiagram, {}, &E::fill, 1, 0, c.barFillColour, 3, nullptr},  // through the line map
        {bxBarAreaLineCat_Y_Value_X_Cat_ID, {1}, &E::fill, 0, 0, nullptr, 0, nullptr},  // stacked bars
        {bxBoxAndWhisker, {3}, &E::fillAndOutline, 1, 1, c.boxColour, 4, "Outline of Box"},  // boxes
        {bxBoxAndWhisker, {13}, &E::fillAndOutline, 0, 0, nullptr, 0, "Outline of Diamond"},
        {bx_3_Way_MeanBarChart, {}, &E::fillAndOutline, 1, 1, c.boxColour, 4, "Outline of Bar"},
        {bxBoxAndWhiskerByGroup, {2}, &E::fillAndOutline, 1, 1, c.boxColour, 4, "Whisker & Outline of Box"},  // groups
        {bxBoxAndWhiskerByGroup, {9}, &E::highLow, 1, 1, nullptr, 0, nullptr},  // groups drawn as lines
        {bxWindRoseStackedDiagram, {}, &E::fill, 1, 1, c.pieSliceColour, 3, nullptr},  // glyphs of list 0
        {bxSimpleObjectPieID, {}, &E::fill, 1, 1, nullptr, 0, nullptr},  // a pie's objects
        {bxPieNew3D_BS_ID, {}, &E::fill, 0, 0, c.pieSliceColour, 3, nullptr},  // three-dimensional pies
        {bxWindRoseFrequencyDiagram, {}, &E::fill, 0, 0, nullptr, 0, nullptr},  // the wind rose's first class
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.chartType);
        c.chartType = k.chartType;
        std::initializer_list<int> none{};
        if (k.popUps.empty()) SetPaletteValues(viewer, {}, none, none);
        else SetPaletteValues(viewer, {}, {0, 0, 0}, {k.popUps[0]});
        viewer->legendEntries.editedItem = -1;
        Click(Swatch(c.legendRect[0], k.row));
        auto* d = dynamic_cast<BaseLegendDialog*>(viewer->legendEntries.*k.slot);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(viewer->legendEntries.editedItem, k.item);
        EXPECT_GE(d->GetNumberOfLegendItemsInUse(), 2) << "every entry listed";
        if (k.outlineCaption) {
            Str255 caption{};
            UDialogUtils::GetItemText(d->GetfDialogPtr(), 8, caption);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(caption + 1), caption[0]), k.outlineCaption);
        }
        if (!k.fills) {
            viewer->CloseTheLegendEditors();
            continue;
        }
        const long entry = k.item;
        const RGBColor before = k.fills[entry];
        PickAMarkerColour(d, k.colourButton);
        RGBColor picked{};
        d->GetACopyOfTheWindowColor(&picked);
        ASSERT_FALSE(SameColour(picked, before)) << "the picker gave a new colour";
        EXPECT_TRUE(SameColour(k.fills[entry], picked)) << "the preview reached the chart";
        k.fills[entry] = before;   // what a stale read would keep
        d->HandleItemHit(1);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->legendEntries.*k.slot, nullptr);
        EXPECT_TRUE(SameColour(k.fills[entry], picked)) << "OK keeps the picked fill";
        k.fills[entry] = before;
    }
}

// Cancel after a preview gives the bars their fills from the time the editor opened, for one
// entry and for a list of them.
TEST_F(LegendHitsTest, TheFillEditorsCancelPutsThePreviewedFillBack)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    for (const std::vector<long>& list : {std::vector<long>{0}, std::vector<long>{0, 1}}) {
        SCOPED_TRACE(list.size());
        ASSERT_EQ(SetSelectionLists(viewer, {list}), 1);
        c.chartType = bxXValueHistID;
        const RGBColor before = c.barFillColour[0];
        Click(Swatch(c.legendRect[0], 0));
        auto* d = dynamic_cast<BaseDialog*>(viewer->legendEntries.fill);
        ASSERT_NE(d, nullptr);
        PickAMarkerColour(d, 3);
        ASSERT_FALSE(SameColour(c.barFillColour[0], before)) << "the preview reached the chart";
        d->HandleItemHit(2);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->legendEntries.fill, nullptr);
        EXPECT_TRUE(SameColour(c.barFillColour[0], before));
    }
}

// An entry that stands for a worksheet variable with a look of its own gives the picked fill
// to the variable, for the bars' and the boxes' editors alike, and the chart keeps its own.
TEST_F(LegendHitsTest, AFillEntryOfAVariableWithItsOwnLookGivesTheFillToTheVariable)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    VariableGraphicsProperties look;
    look.fillColour = RGBColor{0x1000, 0x9000, 0x1000};
    const char mask[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    c.dataView->SetTheVariablesGraphicProperties(1, 1, mask, &look);
    struct Case {
        int chartType;
        BaseWindow* ViewerInteraction::LegendEntryEditors::*slot;
        short colourButton;
        RGBColor* fills;
    } cases[] = {
        {bxXValueHistID, &ViewerInteraction::LegendEntryEditors::fill, 3, c.barFillColour},
        {bxBoxAndWhisker, &ViewerInteraction::LegendEntryEditors::fillAndOutline, 4, c.boxColour},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.chartType);
        c.chartType = k.chartType;
        ASSERT_EQ(SetSelectionLists(viewer, {{0, 1}}), 1);
        const RGBColor own = k.fills[1];
        Click(Swatch(c.legendRect[0], 1));
        ASSERT_EQ(viewer->legendPatches.maps[0][1], 1) << "entry 1 stands for variable 1";
        auto* d = dynamic_cast<BaseDialog*>(viewer->legendEntries.*k.slot);
        ASSERT_NE(d, nullptr);
        PickAMarkerColour(d, k.colourButton);
        RGBColor picked{};
        d->GetACopyOfTheWindowColor(&picked);
        d->HandleItemHit(1);
        RunTheCloseDowns();
        VariableGraphicsProperties now;
        ASSERT_EQ(c.dataView->FillInIfAppropriateTheVariablesGraphicProperties(1, &now), 1);
        EXPECT_TRUE(SameColour(now.fillColour, picked)) << "the variable keeps the picked fill";
        EXPECT_TRUE(SameColour(k.fills[1], own)) << "the chart keeps its own";
    }
}

// On a pie of the objects' own colours a hit recolours the object of the entry from the
// viewer's marker colours, the picker opened with the object's colour under the mouse.
TEST_F(LegendHitsTest, APieEntryOfTheObjectsOwnColoursRecoloursItsObject)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    c.chartType = bxSimpleObjectPieID;
    SetPaletteValues(viewer, {}, {1}, {});
    ViewerInteraction::DragState& drawn = viewer->dragging;
    delete[] drawn.pieObjects;
    drawn.pieObjects = new int32_t[2]{3, 5};
    drawn.pieObjectCount = 2;
    ObjectParameters* object = c.dataView->GetObject(5);
    ASSERT_NE(object, nullptr);
    RGBColor* palette = app->GetPointerToViewersMarkerColorPalette();
    RGBColor colour = GetObjectSymbolColor(object);
    const long current = app->FindBestMatchInViewersMarkerColorPalette(&colour);
    const Point where = Swatch(c.legendRect[0], 1);
    AnswerTheTablePicker(where, current);
    Click(where);
    EXPECT_TRUE(SameColour(GetObjectSymbolColor(object), palette[kPickedSwatch]));
    EXPECT_EQ(viewer->legendEntries.pendingChangeKind, 3);
    EXPECT_EQ(viewer->legendEntries.fill, nullptr) << "no fill editor for an object's colour";
}

// The thematic map's colour groups (pop-up 0 at 10, the variables' fills, or 11, the
// objects' colours): a click on a group's swatch opens the map's colour table with the
// group's colour under the mouse, the picked colour becomes the group's and goes to every
// variable or object of the old colour; a click beside the swatches lists the groups' names,
// and a name edited there is the one the legend shows next.
TEST_F(LegendHitsTest, AThematicColourGroupTakesThePickedColourForItsVariablesOrObjects)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    c.chartType = bxThematicPolygonChart;
    delete viewer->mirrors.groupNames;
    viewer->mirrors.groupNames = nullptr;
    ASSERT_EQ(viewer->EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(2), 1);
    const RGBColor groups[2] = {{0x1111, 0x2222, 0x3333}, {0x4444, 0x5555, 0x6666}};
    c.thematicColours[0] = groups[0];
    c.thematicColours[1] = groups[1];
    const RGBColor cell{0x7777, 0x0101, 0x0202};
    c.thematicColours[kPickedSwatch] = cell;
    VariableDescription* variable = c.dataView->GetVariableDescriptionForTableWindow(1L);
    ASSERT_NE(variable, nullptr);
    variable->SetFillColor(&groups[0]);
    ObjectParameters* object = c.dataView->GetObject(2);
    ASSERT_NE(object, nullptr);
    SetObjectSymbolColor(object, groups[1]);
    struct Case {
        int popUp, row;
    } cases[] = {{10, 0}, {11, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popUp);
        SetPaletteValues(viewer, {}, {}, {k.popUp});
        viewer->legendEntries.pendingChangeKind = 0;
        const Point where = Swatch(c.legendRect[0], k.row);
        AnswerTheTablePicker(where, k.row);   // the group's colour is entry `row` of the table
        Click(where);
        EXPECT_TRUE(SameColour(c.thematicColours[k.row], cell)) << "the group's colour";
        if (k.popUp == 10) {
            EXPECT_TRUE(SameColour(*variable->GetPointerToFillColor(), cell)) << "the variable of the old colour";
            EXPECT_EQ(viewer->legendEntries.pendingChangeKind, 0);
        } else {
            EXPECT_TRUE(SameColour(GetObjectSymbolColor(object), cell)) << "the object of the old colour";
            EXPECT_EQ(viewer->legendEntries.pendingChangeKind, 3);
        }
    }

    // Beside the swatches: the groups' names, edited and kept on OK.
    const Point beside{static_cast<int16_t>(c.legendRect[0].bottom - 4), static_cast<int16_t>(c.legendRect[0].right - 4)};
    SetPaletteValues(viewer, {}, {}, {11});   // as the palette shows it (the picker's loop reloaded it)
    Click(beside);
    auto* list = dynamic_cast<DataObjectNameListDialog*>(viewer->legendEntries.nameList[1]);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(WindowTitleText(list->GetWindowPtr()), "Edit Group Names");
    EXPECT_EQ(viewer->legendEntries.nameListSelector, 2);
    list->RenameRow(2, "Wetland");
    list->HandleItemHit(1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->legendEntries.nameList[1], nullptr);
    ASSERT_NE(viewer->mirrors.groupNames, nullptr);
    EXPECT_STREQ(viewer->mirrors.groupNames->GetPointerToTextAbsolutePos(1), "Wetland");
}

// An entry of the contoured stereogram's levels takes the colour picked from the z-map
// palette its level is drawn in; with no levels stored a click picks nothing.
TEST_F(LegendHitsTest, AContouredStereogramsLevelTakesThePickedZMapColour)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    c.chartType = bxStructuralContourID;
    RGBColor* zmap = app->GetPointerToViewersZmapColorPalette();
    ASSERT_NE(zmap, nullptr);
    const RGBColor cell{0x7777, 0x0101, 0x0202}, level{0x1234, 0x5678, 0x9ABC};
    const RGBColor keptCell = zmap[kPickedSwatch], keptLevel = zmap[1];
    zmap[kPickedSwatch] = cell;
    zmap[1] = level;
    c.sliderSettings[kStereoContourLevelsSlider] = 0;
    Click(Swatch(c.legendRect[0], 1));
    EXPECT_TRUE(SameColour(zmap[1], level)) << "no levels drawn: nothing to pick";
    c.sliderSettings[kStereoContourLevelsSlider] = 4;
    const Point where = Swatch(c.legendRect[0], 1);
    AnswerTheTablePicker(where, 1);
    Click(where);
    EXPECT_TRUE(SameColour(zmap[1], cell)) << "the second level's colour";
    zmap[kPickedSwatch] = keptCell;
    zmap[1] = keptLevel;
}

// A press on a legend entry at the page scales 30 %, 100 % and 200 % (there scrolled): the
// entry under the pointer opens its editor beside the legend as the window shows it, on the
// legend's left where the editor fits there, else on its right, tops level.
TEST_F(LegendHitsTest, TheEditorOpensBesideTheLegendAtEveryPageScale)
{
    SetVariablePicks(viewer, 0, 1);
    // At 30 % the legend's rows are drawn smaller than the stored item size the hits use:
    // the first entry is where both agree.
    struct Case {
        int item;
        int32_t scroll[2];
        int row;
        bool onTheLeft;
    } cases[] = {{5, {0, 0}, 0, false}, {13, {0, 0}, 1, true}, {21, {-500, -40}, 1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        SetBevelButtonMenuValue(viewer->controls.magnification, static_cast<MenuItemIndex>(k.item));
        viewer->PlatenScaleHasChanged();
        viewer->drawing.globalOffset[0] = k.scroll[0];
        viewer->drawing.globalOffset[1] = k.scroll[1];
        viewer->CheckScrollBarSettings();
        ASSERT_EQ(viewer->drawing.globalOffset[0], k.scroll[0]) << "the page scrolls that far";
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const longRect page = viewer->chart.legendRect[0];
        // The legend as the window shows it, in global pixels.
        Rect shown{static_cast<int16_t>(page.top + k.scroll[1]), static_cast<int16_t>(page.left + k.scroll[0]),
                   static_cast<int16_t>(page.bottom + k.scroll[1]), static_cast<int16_t>(page.right + k.scroll[0])};
        longRect window{shown.top, shown.bottom, shown.left, shown.right};
        SetPort(viewer->GetBaseWindowPort());
        Point press = Swatch(window, k.row);
        Point global = press;
        LocalToGlobal(&global);
        LocalToGlobalRect(&shown);
        EventRecord down{};
        down.what = mouseDown;
        down.where = global;
        down.window = viewer->GetWindowPtr();
        PostMouseUp(viewer->GetWindowPtr(), press, 0);
        viewer->HandleClick(down);
        FlushEvents(everyEvent, 0);
        auto* d = dynamic_cast<BaseDialog*>(viewer->legendEntries.binaryScatter);
        ASSERT_NE(d, nullptr) << "the press hit the source's entry";
        EXPECT_EQ(viewer->legendEntries.editedItem, k.row);
        EXPECT_EQ(viewer->chart.legendRect[0].left, page.left) << "the legend is back in page pixels";
        Rect frame{};
        GetWindowBounds(d->GetWindowPtr(), kWindowContentRgn, &frame);
        EXPECT_EQ(frame.top, shown.top);
        if (k.onTheLeft) EXPECT_EQ(frame.right, shown.left);
        else EXPECT_EQ(frame.left, shown.right);
        // What the pass drew at 30 %: the legend the editor now stands beside.
        if (k.item == 5 && RunTheScreenPass(viewer) == 1)
            EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("legend-at-30-percent.png").c_str()), 1);
        viewer->CloseTheLegendEditors();
    }
}

// Viewer > Edit Legend… (and a double click on the legend's frame, which takes the same
// command) opens the legend's editor beside the legend as the window shows it, at 100 % and
// at 200 % scrolled, not where its page pixels would put it.
TEST_F(LegendHitsTest, TheEditLegendCommandOpensItsEditorBesideTheLegendAtEveryPageScale)
{
    SetVariablePicks(viewer, 0, 1);
    struct Case {
        int item;
        int32_t scroll[2];
    } cases[] = {{13, {0, 0}}, {21, {-500, -40}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        SetBevelButtonMenuValue(viewer->controls.magnification, static_cast<MenuItemIndex>(k.item));
        viewer->PlatenScaleHasChanged();
        viewer->drawing.globalOffset[0] = k.scroll[0];
        viewer->drawing.globalOffset[1] = k.scroll[1];
        viewer->CheckScrollBarSettings();
        ASSERT_EQ(viewer->drawing.globalOffset[0], k.scroll[0]) << "the page scrolls that far";
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const longRect page = viewer->chart.legendRect[0];
        Rect shown{static_cast<int16_t>(page.top + k.scroll[1]), static_cast<int16_t>(page.left + k.scroll[0]),
                   static_cast<int16_t>(page.bottom + k.scroll[1]), static_cast<int16_t>(page.right + k.scroll[0])};
        SetPort(viewer->GetBaseWindowPort());
        LocalToGlobalRect(&shown);
        viewer->DoVieweEditLegendProperties(0);
        BaseWindow* editor = viewer->legendEditors.standard;
        ASSERT_NE(editor, nullptr) << "the command opened the legend's editor";
        EXPECT_EQ(viewer->chart.legendRect[0].left, page.left) << "the legend is back in page pixels";
        Rect frame{};
        GetWindowBounds(editor->GetWindowPtr(), kWindowContentRgn, &frame);
        EXPECT_EQ(frame.top, shown.top);
        EXPECT_TRUE(frame.right == shown.left || frame.left == shown.right)
            << "the editor spans " << frame.left << " to " << frame.right << ", the legend " << shown.left << " to "
            << shown.right;
        viewer->CloseTheLegendEditors();
    }
}

// A dialog that reports while another of the viewer's dialogs is in front is served in its
// own slot: the Export sheet's closing item and the fill editor's preview and OK each reach
// their own dialog, and the error-bar sheet open beside them stays open.
TEST_F(LegendHitsTest, AReportFromADialogBehindTheFrontOneReachesItsOwnSlot)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    TheViewersSwapSpace& c = viewer->chart;
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    c.chartType = bxXValueHistID;
    const RGBColor opening = c.barFillColour[0];
    Click(Swatch(c.legendRect[0], 0));
    auto* fill = dynamic_cast<ColorPatternObjectDialog*>(viewer->legendEntries.fill);
    ASSERT_NE(fill, nullptr);
    viewer->DoWindowExport();
    ASSERT_NE(viewer->exportDialog, nullptr);
    viewer->DoViewerErrorBarWindow();
    BaseDialog* errorBars = viewer->dialogSlots.errorBars;
    ASSERT_NE(errorBars, nullptr);
    auto inFront = [&](BaseWindow* w) {
        SelectWindow(w->GetWindowPtr());
        BaseWindow* front = nullptr;
        return app->GetObjectFromWindow(FrontWindow(), &front) && front == w;
    };

    // The Export sheet's closing item with the fill editor in front.
    ASSERT_TRUE(inFront(fill));
    viewer->exportDialog->HandleItemHit(5);
    ASSERT_EQ(viewer->closeDownRequests.size(), 1u);
    EXPECT_EQ(viewer->closeDownRequests.back(), static_cast<BaseWindow*>(viewer->exportDialog));

    // The fill editor's preview of its opening fill, and its OK, with "Edit Legend" in front.
    viewer->OpenTheStandardLegendEditor(1);
    BaseWindow* legend = viewer->legendEditors.standard;
    ASSERT_NE(legend, nullptr);
    ASSERT_TRUE(inFront(legend));
    c.barFillColour[0] = RGBColor{1, 2, 3};
    fill->DoPreviewIfApplicableNoLegendList(2);
    EXPECT_TRUE(SameColour(c.barFillColour[0], opening)) << "the preview reached the fill editor's slot";
    fill->HandleItemHit(1);
    ASSERT_EQ(viewer->closeDownRequests.size(), 2u);
    EXPECT_EQ(viewer->closeDownRequests.back(), fill);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->legendEntries.fill, nullptr);
    EXPECT_EQ(viewer->exportDialog, nullptr);
    EXPECT_EQ(viewer->legendEditors.standard, legend) << "the editor in front stays open";
    EXPECT_EQ(viewer->dialogSlots.errorBars, errorBars);
}

// "Edit Bubble Legend" and "Edit Color Legend": OK and Apply give the chart the dialog's
// record (Apply leaving the dialog open), Cancel the one it opened with; the titled colour
// legend of a contour chart writes its title into the chart's own title text.
TEST_F(LegendHitsTest, TheBubbleAndColourLegendEditorsKeepTheirRecordOnOkAndApplyAndTheOpeningOneOnCancel)
{
    TheViewersSwapSpace& c = viewer->chart;
    c.chartType = bxContourMapID;
    std::snprintf(c.colourScaleTitle, sizeof c.colourScaleTitle, "%s", "Depth");
    struct Case {
        bool colour;
        short item;
        bool closes;
    } cases[] = {{false, 1, true}, {false, 54, false}, {false, 2, true},
                 {true, 1, true},  {true, 80, false},  {true, 2, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.colour << " " << k.item);
        const int32_t opening = k.colour ? c.colorLegend.drawFrame : c.bubbleLegend.drawFrame;
        BaseDialog* d = nullptr;
        if (k.colour) {
            viewer->OpenTheColourLegendEditor("Edit Color Legend", viewer->TitleTextOfTheColourLegend(), 1);
            d = dynamic_cast<BaseDialog*>(viewer->legendEditors.colour);
        } else {
            char title[] = "Edit Bubble Legend";
            viewer->legendEditors.bubble = new BubbleLegendDialog(viewer, title, &c.bubbleLegend);
            d = dynamic_cast<BaseDialog*>(viewer->legendEditors.bubble);
        }
        ASSERT_NE(d, nullptr);
        // The frame switched over in the dialog; the chart's record left as it opened.
        UDialogUtils::SetItemValue(d->GetfDialogPtr(), 3, opening ? 0 : 1);
        if (k.colour) UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 17, "Depth (m)");
        d->HandleItemHit(k.item);
        const int32_t now = k.colour ? c.colorLegend.drawFrame : c.bubbleLegend.drawFrame;
        EXPECT_EQ(now != 0, k.item == 2 ? opening != 0 : opening == 0);
        if (k.colour) EXPECT_STREQ(c.colourScaleTitle, k.item == 2 ? "Depth" : "Depth (m)");
        EXPECT_EQ(viewer->closeDownRequests.size(), k.closes ? 1u : 0u);
        if (k.closes) RunTheCloseDowns();
        else viewer->CloseTheLegendEditors();
        EXPECT_EQ(k.colour ? viewer->legendEditors.colour : viewer->legendEditors.bubble, nullptr);
        if (k.colour) c.colorLegend.drawFrame = opening;
        else c.bubbleLegend.drawFrame = opening;
        std::snprintf(c.colourScaleTitle, sizeof c.colourScaleTitle, "%s", "Depth");
    }
}

// The plot scale's OK makes the accepted scale the rescale request; Cancel leaves the request
// waiting as the dialog found it.
TEST_F(LegendHitsTest, ThePlotScalesOkBecomesTheRescaleRequestAndCancelLeavesIt)
{
    for (short item : {1, 2}) {
        SCOPED_TRACE(item);
        viewer->window.scale2D[0] = viewer->window.scale2D[1] = 1.0;
        viewer->window.scale2DChoice = 0;
        viewer->OpenThePlotScaleDialogBeside(Rect{100, 100, 200, 200}, 2);
        auto* d = dynamic_cast<The2DChartScaleDialog*>(viewer->dialogSlots.plotScale);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(viewer->window.scale2DChoice, -2) << "the request waits while the dialog is open";
        d->ProvideData(2.0, 0.5, 3);
        d->HandleItemHit(item);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->dialogSlots.plotScale, nullptr);
        EXPECT_EQ(viewer->window.scale2DChoice, item == 1 ? 3 : -2);
        EXPECT_DOUBLE_EQ(viewer->window.scale2D[0], item == 1 ? 2.0 : 1.0);
        EXPECT_DOUBLE_EQ(viewer->window.scale2D[1], item == 1 ? 0.5 : 1.0);
    }
}
