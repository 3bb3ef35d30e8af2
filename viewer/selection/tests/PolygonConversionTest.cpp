// Window pixels to chart units (borders, logarithmic axes, option held), and a drawn
// polygon leaving the page as a filter region, clipboard columns or a worksheet.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/ApplicationClipboards.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "model/filter/FilterStore.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds the full set of four axes, with the upper X axis repeating the lower and the right Y axis
// repeating the left. Only X can be logarithmic; Y is linear whatever xScale says. The caller owns
// the result: the fixture hands it to the viewer, the conversion test keeps it in a unique_ptr.
AxisProperty* Axes(double x0, double x1, double y0, double y1, AxisScale xScale = kLinearAxisScale)
{
    auto* axes = new AxisProperty;
    // Makes a fresh item on each call, so opposite axes with the same range still have separate
    // objects.
    auto item = [](double lo, double hi, AxisScale scale) {
        auto* a = new AxisPropertyItem;
        a->SetMin(lo);
        a->SetMax(hi);
        a->SetAxisScale(scale);
        return a;
    };
    axes->InsertLowerXAxis(item(x0, x1, xScale));
    axes->InsertLeftYAxis(item(y0, y1, kLinearAxisScale));
    axes->InsertUpperXAxis(item(x0, x1, xScale));
    axes->InsertRightYAxis(item(y0, y1, kLinearAxisScale));
    return axes;
}

// Fixture with a two-column worksheet and a viewer on it whose pane, axes and scaling are fixed,
// so that expected chart values can be worked out by hand from window pixels.
class PolygonConversionTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        source = new HeadlessWorksheet("Core", {{"Depth", kBXSubNumbers, {"1", "2"}}, {"Ca", kBXSubNumbers, {"3", "4"}}});
        viewer = MakeHeadlessViewerLayers({source}, &status);
        ASSERT_NE(viewer, nullptr);
        SizeTheViewerWindow(viewer, 800, 600);   // the size of the port below
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);   // 100 %: page units are pixels
        SetChartTypeByID(viewer, bxHorizontalLineID);  // an X-Y scatter takes axis clicks
        ASSERT_EQ(viewer->UsesBinaryAxisClicks(), 1);
        // Column 0 (Depth) is X and column 1 (Ca) is Y; the clipboard test expects its column
        // names to start with these.
        viewer->chart.picks[0] = 0;
        viewer->chart.picks[1] = 1;
        // The order is top, bottom, left, right: a pane 400 wide and 200 high. With the axes set
        // below, X 0 to 10 takes 40 pixels a unit and Y 0 to 100 takes 2 pixels a unit, counted
        // upwards from v = 300. Changing the pane or the axes shifts nearly every number expected
        // in the tests.
        viewer->chart.frame = longRect{100, 300, 100, 500};
        viewer->mirrors.liveDiagramArea = DFPRect{100, 300, 100, 500};
        viewer->chart.borderX = viewer->chart.borderY = 0.0;
        // The port the last drawing left (the viewer owns it).
        delete viewer->GetGraphicsPort();
        viewer->SetGraphicsPort(new GraphicsPort(longRect{0, 600, 0, 800}));
        // The old axes are freed before the pointer is replaced.
        delete viewer->drawing.currentAxis;
        viewer->drawing.currentAxis = Axes(0, 10, 0, 100);
    }
    void TearDown() override
    {
        // The modifier state is set outside the viewer, so a held option key would otherwise
        // outlast the test that set it.
        SetCurrentKeyModifiersState(0);
        // The viewer goes before the worksheet it was made from. This also runs when an assertion
        // stops SetUp early; the members start as null, so the deletes then do nothing.
        delete viewer;
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    // A selected polygon object on the active page with window points (h, v).
    BXOtherPlotObjects* AddPolygon(std::vector<std::pair<int, int>> points, int kind = kPageObjectPolygon)
    {
        auto* object = new BXOtherPlotObjects;
        object->SetState(kind);
        SetThePolygon(object, points);
        object->SetSelected(1);
        // The raw pointer stays usable only while the object lives; the tests that convert or
        // delete the polygon afterwards use it just for comparing addresses.
        viewer->pages.objects->Push(object);
        return object;
    }
    bool OnPage(BXOtherPlotObjects* object) { return viewer->pages.objects->GetPosOfItem(object) >= 0; }
    HeadlessWorksheet* source = nullptr;
    ViewerInteraction* viewer = nullptr;
    int status = 0;
};

TEST_F(PolygonConversionTest, PixelsBecomeChartUnitsWithBordersAndLogarithmicAxes)
{
    struct Case {
        double border;
        AxisScale scale;
        long h, v;
        double x, y;
    };
    // Halfway along a logarithmic axis lies the geometric mean of its ends: for 1 to 1000 that is
    // about 31.6, not 500.5.
    const double logMiddle = std::sqrt(1.0 * 1000.0);
    // A border widens the range at both ends by that share of it. With 0.05, X 0 to 10 becomes
    // -0.5 to 10.5 and Y 0 to 100 becomes -5 to 105, so the pane's corners read those values.
    const Case cases[] = {
        {0.0, kLinearAxisScale, 100, 300, 0.0, 0.0},    {0.0, kLinearAxisScale, 500, 100, 10.0, 100.0},
        {0.0, kLinearAxisScale, 300, 200, 5.0, 50.0},   {0.05, kLinearAxisScale, 100, 300, -0.5, -5.0},
        {0.05, kLinearAxisScale, 500, 100, 10.5, 105.0}, {0.0, kLogAxisScale, 300, 200, logMiddle, 50.0},
        {0.0, kLogAxisScale, 500, 100, 1000.0, 100.0},
    };
    longRect pane{100, 300, 100, 500};
    DFPRect plot{100, 300, 100, 500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.border * 100 + c.scale * 10 + c.h);
        // The logarithmic X axis starts at 1 because zero has no logarithm.
        std::unique_ptr<AxisProperty> axes(c.scale == kLogAxisScale ? Axes(1, 1000, 0, 100, kLogAxisScale)
                                                                    : Axes(0, 10, 0, 100));
        double x = 0, y = 0;
        viewer->GetRealWorldCordinatesFromScreenCoor(axes.get(), c.border, c.border, &pane, &plot, 1.0, c.h, c.v, &x, &y);
        // The tolerance is relative above 1 and absolute below it: 1e-3 for an expected 1000, 1e-6
        // for an expected 0.
        EXPECT_NEAR(x, c.x, 1e-6 * std::max(1.0, std::fabs(c.x)));
        EXPECT_NEAR(y, c.y, 1e-6 * std::max(1.0, std::fabs(c.y)));
    }
}

TEST_F(PolygonConversionTest, ThePointerReadsChartUnitsOnlyWithOption)
{
    Point p{200, 300};   // v, h: the middle of the pane
    // Starting values that the conversion would not give for this point, so an x that is still -1
    // shows that a refused call wrote nothing to it.
    double x = -1, y = -1;
    SetCurrentKeyModifiersState(0);
    EXPECT_EQ(viewer->FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(&p, &x, &y), 0);
    EXPECT_EQ(x, -1);
    SetCurrentKeyModifiersState(optionKey);
    const double scale = viewer->GetImageWellScaling();
    ASSERT_EQ(viewer->FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(&p, &x, &y), 1);
    double ex = 0, ey = 0;
    longRect pane = viewer->chart.frame;
    DFPRect plot = viewer->mirrors.liveDiagramArea;
    // The expected values come from the conversion itself, so this checks that the pointer route
    // passes it the right pane, axes and scaling. Note the order: Point holds v first, while this
    // call takes h first.
    viewer->GetRealWorldCordinatesFromScreenCoor(viewer->drawing.currentAxis, 0, 0, &pane, &plot, scale, 300, 200, &ex,
                                                 &ey);
    EXPECT_DOUBLE_EQ(x, ex);
    EXPECT_DOUBLE_EQ(y, ey);
    // Chart 8 hides its X coordinate; a chart without axis clicks gives nothing.
    SetChartTypeByID(viewer, bxBarAreaLineCat_Y_Value_X_Cat_ID);
    // Option is still held from above. The call succeeds although only Y has a value; X is marked
    // undefined instead of keeping its old reading.
    EXPECT_EQ(viewer->FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(&p, &x, &y), 1);
    EXPECT_EQ(x, UNDEFINED_VALUE);
    EXPECT_DOUBLE_EQ(y, ey);
    SetChartTypeByID(viewer, kChartTypeNone);
    EXPECT_EQ(viewer->FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(&p, &x, &y), 0);
}

// The pointer moved to window point (h, v) with the modifiers held.
void MoveTo(ViewerInteraction* viewer, int h, int v, uint32_t keys)
{
    // The keys are set before the move because the tag is worked out during the move, from the
    // modifiers held at that moment.
    SetCurrentKeyModifiersState(keys);
    MoveThePointerOverTheViewer(viewer, h, v);
}

TEST_F(PolygonConversionTest, TheCoordinateTagReadsChartUnitsAndTheDistanceFromTheAnchor)
{
    SetSelectedTool(viewer, 0);
    viewer->drawing.globalOffset[0] = viewer->drawing.globalOffset[1] = 0;
    // (300 - 100) / 40 = 5 and (300 - 200) / 2 = 50.
    MoveTo(viewer, 300, 200, optionKey);
    EXPECT_EQ(viewer->tracking.coordinateTagShown, 1);
    EXPECT_STREQ(viewer->tracking.coordinateTag, "X: 5 Y: 50");
    // Shift with option sets the anchor where the pointer is; the distance follows.
    SetCurrentKeyModifiersState(optionKey | shiftKey);
    // No pointer move comes in between, so the anchor lands on the last position, (5, 50).
    viewer->ModifierKeyPressedNumKeysChanged(2);
    EXPECT_EQ(viewer->tracking.anchorSet, 1);
    // (420 - 100) / 40 = 8 and (300 - 192) / 2 = 54. The distance is in chart units, not pixels:
    // the root of 3 squared plus 4 squared is 5.
    MoveTo(viewer, 420, 192, optionKey | shiftKey);   // (8, 54): 3 and 4 away
    EXPECT_STREQ(viewer->tracking.coordinateTag, "X: 8 Y: 54 L: 5");
    // Chart 8 hides its X coordinate: the tag shows Y only.
    SetChartTypeByID(viewer, bxBarAreaLineCat_Y_Value_X_Cat_ID);
    MoveTo(viewer, 300, 200, optionKey);
    EXPECT_STREQ(viewer->tracking.coordinateTag, "Y: 50");
    // Without option there is no tag.
    SetChartTypeByID(viewer, bxHorizontalLineID);
    MoveTo(viewer, 300, 200, 0);
    EXPECT_EQ(viewer->tracking.coordinateTagShown, 0);
}

TEST_F(PolygonConversionTest, ANamedRegionTakesTheDrawnPolygonsPlaceInTheFilters)
{
    FilterStore* store = TheApplicationFilters()->GetFilterStore();
    ASSERT_NE(store, nullptr);
    BXOtherPlotObjects* drawn = AddPolygon({{100, 100}, {300, 100}, {300, 300}, {100, 300}}, kPageObjectFilledPolygon);
    // The conversion has two steps: this call holds the selected polygon and opens the naming
    // dialog, and the later call with the name does the work. In between, the object stays held.
    viewer->ConnectSelectedPolygonToChart();
    auto* naming = dynamic_cast<NameOfNewObjectDialog*>(viewer->polygonConversion.namingDialog.get());
    ASSERT_NE(naming, nullptr);
    Str255 title{};
    GetWTitle(naming->GetWindowPtr(), title);
    // A Str255 keeps its length in byte 0 and its text from byte 1, without relying on a closing
    // zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), "Input Name of New Region");
    // Centred over the viewer, never above its top.
    Rect bounds{}, frame{};
    GetWindowBounds(viewer->GetWindowPtr(), kWindowContentRgn, &bounds);
    GetWindowBounds(naming->GetWindowPtr(), kWindowContentRgn, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    EXPECT_EQ(frame.left, bounds.left + (bounds.right - bounds.left) / 2 - width / 2);
    // For a viewer 600 high with its top at 0, a dialog 100 high goes to 300 + 2 - 50 = 252, while
    // one 700 high would come to -48 and is held at 2.
    EXPECT_EQ(frame.top, std::max(bounds.top + (bounds.bottom - bounds.top) / 2 + 2 - height / 2, bounds.top + 2));
    EXPECT_EQ(viewer->TheHeldPolygonObject(), drawn);

    char name[] = "Shale";
    viewer->ConnectThePolygonInRealWorldCoordinatesToChart(name);
    EXPECT_FALSE(OnPage(drawn));
    EXPECT_EQ(viewer->TheHeldPolygonObject(), nullptr);
    RegionForFilter* region = TheApplicationFilters()->ResolveRegionNameToPointer("Shale");
    EXPECT_NE(region, nullptr);
}

TEST_F(PolygonConversionTest, APolygonDeletedWhileItsNameIsAskedForIsLeftAlone)
{
    BXOtherPlotObjects* drawn = AddPolygon({{100, 100}, {300, 100}, {300, 300}});
    viewer->ConnectSelectedPolygonToChart();
    ASSERT_EQ(viewer->TheHeldPolygonObject(), drawn);
    viewer->DeleteThisOtherObject(drawn);   // deleted and freed meanwhile
    EXPECT_EQ(viewer->TheHeldPolygonObject(), nullptr);
    char name[] = "Gone";
    // A name that arrives after the deletion finds nothing held and must create no region.
    viewer->ConnectThePolygonInRealWorldCoordinatesToChart(name);
    EXPECT_EQ(TheApplicationFilters()->ResolveRegionNameToPointer("Gone"), nullptr);
    // Nothing is held here either; the check is simply that the call returns.
    viewer->PlaceTheTemporaryHolderOfObjectPolygonInRealWorldCoordinatesOnClipboard();
}

TEST_F(PolygonConversionTest, ClipboardColumnsAreNamedAfterTheChartsVariablesAndCounted)
{
    InternalClipboard* clipboard = TheApplicationClipboards()->GetInternalClipboard();
    ASSERT_NE(clipboard, nullptr);
    BXOtherPlotObjects* drawn = AddPolygon({{100, 300}, {500, 300}, {500, 100}});
    std::vector<std::string> names;
    for (int round = 1; round <= 2; ++round) {
        // Placing the columns releases the hold, so each round has to take it again. The object
        // itself survives and is reused.
        viewer->HoldThePolygonObject(drawn);
        viewer->PlaceTheTemporaryHolderOfObjectPolygonInRealWorldCoordinatesOnClipboard();
        EXPECT_EQ(viewer->TheHeldPolygonObject(), nullptr);
        ASSERT_EQ(clipboard->GetNumberOfColumnObjects(), 2);
        int isText = 0;
        const std::string x = clipboard->GetPointerToColumnObjectName(0, &isText);
        const std::string y = clipboard->GetPointerToColumnObjectName(1, &isText);
        const std::string prefix = "Depth" + std::to_string(round) + "_";
        ASSERT_EQ(x.rfind(prefix, 0), 0u) << x;
        EXPECT_EQ(x.substr(x.size() - 2), "_X");
        // Cuts out the part between the prefix and the two-character ending: "Depth1_ab12_X" would
        // give 13 - 7 - 2 = 4 characters, "ab12". Both columns of one placement share it, and the
        // next placement gets another.
        const std::string unique = x.substr(prefix.size(), x.size() - prefix.size() - 2);
        EXPECT_EQ(y, "Ca" + std::to_string(round) + "_" + unique + "_Y");
        names.push_back(unique);
        auto* xs = static_cast<DFPColumnDescription*>(clipboard->GetPointerToColumnObject(0, &isText));
        ASSERT_NE(xs, nullptr);
        EXPECT_EQ(xs->GetNumAllocated(), 3);
        ASSERT_DOUBLE_EQ(viewer->GetImageWellScaling(), 1.0);
        // Value 1 is the second vertex, at h = 500: (500 - 100) / 40 = 10. This holds only at a
        // scaling of 1, hence the assertion before it.
        EXPECT_NEAR(xs->GetValue(1), 10.0, 1e-9);
    }
    EXPECT_NE(names[0], names[1]);

    // Without X and Y variables the names fall back.
    viewer->chart.picks[0] = viewer->chart.picks[1] = -1;
    viewer->HoldThePolygonObject(drawn);
    viewer->PlaceTheTemporaryHolderOfObjectPolygonInRealWorldCoordinatesOnClipboard();
    int isText = 0;
    // The count runs on across placements whatever the names are, so the third one gives 3.
    EXPECT_EQ(std::string(clipboard->GetPointerToColumnObjectName(0, &isText)).rfind("X_Var3_", 0), 0u);
}

TEST_F(PolygonConversionTest, APolygonBecomesAWorksheetBehindTheViewerCollapsed)
{
    double xs[5] = {0, 1, 2, 3, 4}, ys[5] = {5, 6, 7, 8, 9};
    PlainPolygon polygon(xs, ys, 5, 0);
    char name[] = "Outline";
    viewer->PlacePolygonInNewWorksheet(&polygon, name);
    BaseWindow* object = nullptr;
    BXTableWindow* sheet = nullptr;
    // Searches from the front window backwards and stops at the first table window; the cast gives
    // null for other kinds of window, and the search goes on.
    for (WindowRef w = FrontWindow(); w && !sheet; w = GetNextWindow(w))
        if (TheApplicationMenus()->GetObjectFromWindow(w, &object)) sheet = dynamic_cast<BXTableWindow*>(object);
    ASSERT_NE(sheet, nullptr);
    long rows = 0, columns = 0;
    sheet->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&rows, &columns);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(columns, 2);
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    EXPECT_STREQ(view->GetPointerToVariableName(0L), "Outline_X");
    EXPECT_STREQ(view->GetPointerToVariableName(1L), "Outline_Y");
    // Row and column count from 0, so this is the last point's Y, ys[4].
    EXPECT_EQ(view->GetValue(4L, 1L), 9.0);
    EXPECT_TRUE(IsWindowCollapsed(sheet->GetWindowPtr()));
    // Behind the viewer: the viewer comes before it in the window order.
    bool viewerFirst = false;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        if (w == viewer->GetWindowPtr()) viewerFirst = true;
        // Stopping at the sheet leaves the flag set only if the viewer was met earlier, that is,
        // in front of it.
        if (w == sheet->GetWindowPtr()) break;
    }
    EXPECT_TRUE(viewerFirst);
    // TearDown frees just the viewer and the source worksheet, so the new sheet is deleted here.
    delete sheet;
}

} // namespace
