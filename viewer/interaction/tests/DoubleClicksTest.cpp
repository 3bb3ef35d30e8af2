// Double clicks in the drawing area: the axis band under the point picks the axis the 2-D
// dialog opens on, the dialog is centred over the plot area with its triggering band
// framed, one dialog at a time, and chart types without bands hand over or open nothing.
// A matrix scatter opens the axis of its hovered cell, a column graph its scale dialog.
#include "viewer/core/tests/PageLayersFixture.h"

#include "app/window/PortAndKindScopes.h"
#include "charts/scatter/MatrixScatterAxisRectangle.h"
#include "dialogs/axes/StratigraphyAxisDialog1.h"
#include "app/window/testing/WindowFacts.h"
#include "platform/testing/ScriptedAnswers.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/axes/records/AxisDescription.h"
#include "platform/core/Geometry.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The plot area {100, 100, 300, 400}; each band reaches 5 pixels round its edge.
constexpr Rect kPlot{100, 100, 300, 400};
constexpr Rect kLeft{95, 95, 305, 105}, kRight{95, 395, 305, 405}, kUpper{95, 95, 105, 405}, kLower{295, 95, 305, 405};

bool SameClickedRect(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

class DoubleClicksTest : public PageLayersFixture {
protected:
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        viewer->chart.chartType = bxBinaryScatterID;
        viewer->chart.axisHotRect = kPlot;
        viewer->window.axisHotRects[0] = kLeft;
        viewer->window.axisHotRects[1] = kRight;
        viewer->window.axisHotRects[2] = kUpper;
        viewer->window.axisHotRects[3] = kLower;
        delete viewer->drawing.currentAxis;
        viewer->drawing.currentAxis = new AxisProperty();   // the axes the chart drew with
        viewer->drawing.currentAxis->InsertLowerXAxis(new AxisPropertyItem);
        viewer->drawing.currentAxis->InsertLeftYAxis(new AxisPropertyItem);
        viewer->drawing.currentAxis->InsertUpperXAxis(new AxisPropertyItem);
        viewer->drawing.currentAxis->InsertRightYAxis(new AxisPropertyItem);
    }
    void TearDown() override
    {
        for (BaseDialog** slot : {&viewer->dialogSlots.axes2D, &viewer->dialogSlots.matrixScatterAxes,
                                  &viewer->dialogSlots.columnGraphAxes}) {
            delete *slot;
            *slot = nullptr;
        }
        PageLayersFixture::TearDown();
    }
    // The close-downs the application would run for the requests made so far.
    void RunTheCloseDowns()
    {
        while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    }
    Point GlobalOrigin()
    {
        Point origin{0, 0};
        PortScope scope(viewer->GetBaseWindowPort());
        LocalToGlobal(&origin);
        return origin;
    }
    Axis2DDialogNewMachO* Open() { return dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D); }
    void Close()
    {
        delete viewer->dialogSlots.axes2D;
        viewer->dialogSlots.axes2D = nullptr;
        viewer->well.axisDialogOpen[0] = 0;
    }
};

TEST_F(DoubleClicksTest, TheBandUnderThePointChoosesTheAxis)
{
    struct Case {
        const char* where;
        Point at;
        int opened;
        int axis;
        Rect band;
    };
    const Case cases[] = {
        {"lower X band", Point{300, 250}, 1, 0, kLower},
        {"left Y band", Point{200, 100}, 1, 1, kLeft},
        {"upper X band", Point{100, 250}, 1, 2, kUpper},
        {"right Y band", Point{200, 400}, 1, 3, kRight},
        {"bottom-left corner: the later band", Point{300, 100}, 1, 0, kLower},
        {"top-right corner: the later band", Point{100, 400}, 1, 2, kUpper},
        {"inside the plot (a page object, the pane)", Point{200, 250}, 0, -1, {}},
        {"a legend beside the plot", Point{200, 450}, 0, -1, {}},
        {"empty page", Point{500, 700}, 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(c.at), c.opened);
        Axis2DDialogNewMachO* dialog = Open();
        if (!c.opened) {
            EXPECT_EQ(dialog, nullptr);
            continue;
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), "Chart Instance: Set Plot Axes Parameters");
        EXPECT_EQ(dialog->GetCurrentAxisIndex(), c.axis) << "the axis of the band is shown";
        EXPECT_TRUE(IsWindowVisible(dialog->GetWindowPtr()));
        EXPECT_TRUE(SameClickedRect(viewer->window.axisDialogRect, c.band));
        EXPECT_EQ(viewer->well.axisDialogOpen[0], 1) << "the triggering band is framed";
        Close();
    }
}

TEST_F(DoubleClicksTest, TheDialogIsCentredOnThePlotAreaAndOpensOnlyOnce)
{
    ASSERT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{300, 250}), 1);
    Axis2DDialogNewMachO* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Point origin{0, 0};
    {
        PortScope scope(viewer->GetBaseWindowPort());
        LocalToGlobal(&origin);
    }
    // Left at the plot's centre less half the width, top at its centre + 2 less half the
    // height, but not above the plot's top + 2.
    const Rect frame = WindowContentOnScreen(dialog->GetWindowPtr());
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    EXPECT_EQ(frame.left, std::max(origin.h + 250 - width / 2, 0)) << "and kept on the screen";
    EXPECT_EQ(frame.top, std::max(origin.v + 200 + 2 - height / 2, origin.v + 100 + 2));

    // While it is open a second double click opens nothing.
    EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{200, 100}), 0);
    EXPECT_EQ(Open(), dialog);
    EXPECT_TRUE(SameClickedRect(viewer->window.axisDialogRect, kLower));
}

TEST_F(DoubleClicksTest, ChartTypesWithoutBandsOpenNoTwoDimensionalDialog)
{
    struct Case {
        int chartType;
        int opened;
        size_t values;   // what the dialog's construction keeps
    };
    // 104 opens the variant form; 4 and 18 hand over to the whole-chart dialogs; 19
    // without a column axis, 44 without a hovered cell and no chart at all open nothing.
    const Case cases[] = {{bxBinaryScatterID, 1, 0},
                          {bxSequenceToSequenceID, 1, 0},
                          {bxTernaryScatterID, 0, 0},
                          {bxContour3DID, 0, 0},
                          {bxStratigraphic1ID, 0, 0},
                          {bxTheMatrixScatterID, 0, 0},
                          {bxTheCombinedMatrixScatterHistogramID, 0, 0},
                          {kChartTypeNone, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartType);
        viewer->chart.chartType = c.chartType;
        EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{300, 250}), c.opened);
        EXPECT_EQ(Open() != nullptr, c.opened == 1);
        if (Open()) {
            // Chart 104 takes the three-pane form.
            EXPECT_EQ(Open()->GetDialogResource(), c.chartType == bxSequenceToSequenceID ? 1610 : 1601);
            EXPECT_EQ(Open()->GetCurrentAxisIndex(), 0) << "the lower X axis";
        }
        Close();
    }
    EXPECT_EQ(viewer->dialogSlots.matrixScatterAxes, nullptr);
    EXPECT_EQ(viewer->dialogSlots.columnGraphAxes, nullptr);
}

// A column of a column graph: its own value scale, its text scale mode (the sort column's
// mark) and the fixed range they share.
StratigraphicDiagramColumnDescription Column(int valueScale, int textScale, double minimum, double maximum,
                                             double step)
{
    StratigraphicDiagramColumnDescription d{};
    d.scaleType = valueScale;
    d.autoInserted = textScale;
    d.fixedMinimum = minimum, d.fixedMaximum = maximum, d.fixedStep = step;
    return d;
}

// A column graph opens its scale dialog over its axis rectangle with the scale of its sort
// column (the first with a text scale mode); the value scales of the other columns are not
// the dialog's. Without a sort column, sample marks over 1 to 8 by 2.
TEST_F(DoubleClicksTest, TheColumnGraphOpensTheScaleOfItsSortColumn)
{
    constexpr Rect kHot{120, 240, 400, 290};
    viewer->chart.chartType = bxStratigraphic1ID;
    viewer->window.axisHotRects[ViewerInteraction::kColumnGraphAxisRect] = kHot;
    const auto column = Column;
    struct Case {
        const char* what;
        std::vector<StratigraphicDiagramColumnDescription> columns;
        bool list;
        std::vector<double> installed;
    };
    const Case cases[] = {
        {"no column list", {}, false, {1, 1.0, 8.0, 2.0}},
        {"value scales only, no sort column", {column(2, 0, 5, 6, 7), column(3, 0, 9, 9, 9)}, true,
         {1, 1.0, 8.0, 2.0}},
        {"the sort column, past a curve's value scale",
         {column(2, 0, 5, 6, 7), column(0, 3, 0.5, 120, 10), column(0, 1, 1, 2, 3)}, true, {3, 0.5, 120, 10}},
        {"a regular scale on a column that also has a value scale", {column(3, 2, 4, 40, 4)}, true, {2, 4, 40, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<StratigraphicDiagramColumnDescription> records = c.columns;
        SearchableBxNamedObjectList list;
        int ok = 0;
        for (auto& r : records) list.Insert("col", &r, &ok);
        viewer->chart.stratigraphicColumns = c.list ? &list : nullptr;

        EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{50, 50}), 0) << "outside the axis rectangle";
        EXPECT_EQ(viewer->dialogSlots.columnGraphAxes, nullptr);
        ASSERT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{200, 260}), 1);
        auto* dialog = dynamic_cast<StratigraphyAxisDialog1*>(viewer->dialogSlots.columnGraphAxes);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), "Set Parameters for Column Graph Axes");
        int mode = 0;
        double v[3] = {};
        dialog->GetAxisProperty(&mode, &v[0], &v[1], &v[2]);
        EXPECT_EQ((std::vector<double>{double(mode), v[0], v[1], v[2]}), c.installed);
        EXPECT_TRUE(IsWindowVisible(dialog->GetWindowPtr()));
        EXPECT_TRUE(SameClickedRect(viewer->window.axisDialogRect, kHot));
        EXPECT_EQ(viewer->well.axisDialogOpen[ViewerInteraction::kAxisDialogFromColumnGraph], 1);
        const Point origin = GlobalOrigin();
        const Rect frame = WindowContentOnScreen(dialog->GetWindowPtr());
        const int width = frame.right - frame.left, height = frame.bottom - frame.top;
        EXPECT_EQ(frame.left, origin.h + 265 - width / 2) << "centred across the axis rectangle";
        EXPECT_EQ(frame.top, std::max(origin.v + 260 + 2 - height / 2, origin.v + 120 + 2)) << "and down it";

        // One at a time: a second double click leaves the open one alone.
        EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{200, 260}), 0);
        EXPECT_EQ(viewer->dialogSlots.columnGraphAxes, dialog);
        delete dialog;
        viewer->dialogSlots.columnGraphAxes = nullptr;
        viewer->well.axisDialogOpen[ViewerInteraction::kAxisDialogFromColumnGraph] = 0;
        viewer->chart.stratigraphicColumns = nullptr;
    }
    // Closing the viewer's dialogs takes the column graph's too.
    ASSERT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{200, 260}), 1);
    viewer->CloseTheViewersDialogs();
    EXPECT_EQ(viewer->dialogSlots.columnGraphAxes, nullptr);
}

// OK writes the dialog's scale into the sort column, an empty field as the undefined value,
// and leaves the other columns' value scales alone; Cancel writes nothing, nor does OK on a
// chart without a sort column. Either way the close-down takes the dialog and its frame.
TEST_F(DoubleClicksTest, TheColumnGraphsScaleDialogWritesBackIntoTheSortColumnOnOK)
{
    viewer->chart.chartType = bxStratigraphic1ID;
    viewer->window.axisHotRects[ViewerInteraction::kColumnGraphAxisRect] = Rect{120, 240, 400, 290};
    struct Case {
        const char* what;
        short item;
        bool sortColumn;
    };
    for (const Case& c : {Case{"OK", 1, true}, Case{"Cancel", 2, true}, Case{"OK without a sort column", 1, false}}) {
        SCOPED_TRACE(c.what);
        std::vector<StratigraphicDiagramColumnDescription> records = {Column(2, 0, 5, 6, 7),
                                                                      Column(0, c.sortColumn ? 1 : 0, 10, 90, 20)};
        const std::vector<StratigraphicDiagramColumnDescription> before = records;
        SearchableBxNamedObjectList list;
        int ok = 0;
        for (auto& r : records) list.Insert("col", &r, &ok);
        viewer->chart.stratigraphicColumns = &list;

        ASSERT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{200, 260}), 1);
        auto* dialog = dynamic_cast<StratigraphyAxisDialog1*>(viewer->dialogSlots.columnGraphAxes);
        ASSERT_NE(dialog, nullptr);
        // What the user sets: a fixed scale from 0 to 50 with the step left empty.
        dialog->InstallAxisProperty(3, 0.0, 50.0, UNDEFINED_VALUE);
        dialog->HandleItemHit(c.item);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->dialogSlots.columnGraphAxes, nullptr);
        EXPECT_EQ(viewer->well.axisDialogOpen[ViewerInteraction::kAxisDialogFromColumnGraph], 0);

        const auto facts = [](const StratigraphicDiagramColumnDescription& d) {
            return std::vector<double>{double(d.scaleType), double(d.autoInserted), d.fixedMinimum, d.fixedMaximum,
                                       d.fixedStep};
        };
        EXPECT_EQ(facts(records[0]), facts(before[0])) << "the curve column's value scale";
        const std::vector<double> written{0, 3, 0.0, 50.0, UNDEFINED_VALUE};
        EXPECT_EQ(facts(records[1]), c.item == 1 && c.sortColumn ? written : facts(before[1]));
        viewer->chart.stratigraphicColumns = nullptr;
    }
}

// A matrix scatter opens the axis of the cell under the pointer: the cell's variable and
// side are put into the chart's matrix axis set with the cell's range, and the dialog edits
// that instance over the cell.
TEST_F(DoubleClicksTest, TheMatrixScatterOpensTheAxisOfTheHoveredCell)
{
    MatrixScatterAxisRectangle cells[2] = {};
    cells[0].rectangle = Rect{300, 100, 330, 200};
    std::strcpy(cells[0].variableName, "Depth");
    cells[0].minimum = 0, cells[0].maximum = 50, cells[0].step = 10;
    cells[0].kind = kLowerXAxis;
    cells[1].rectangle = Rect{100, 260, 200, 300};
    std::strcpy(cells[1].variableName, "Weight");
    cells[1].minimum = -2, cells[1].maximum = 8, cells[1].step = 2;
    cells[1].kind = kLeftYAxis;
    VoidPointerStack stack;
    stack.Push(&cells[0]);
    stack.Push(&cells[1]);
    SingleVariableParametersForMatrixScatter parameters;
    SingleVariableParametersForMatrixScatter* saved = viewer->chart.matrixScatter;
    viewer->chart.matrixScatter = &parameters;
    viewer->matrixDrawing.axisRectangles = &stack;

    for (int type : {44, 77}) {
        SCOPED_TRACE(type);
        viewer->chart.chartType = type;
        for (int32_t hovered : {-1, 2}) {
            viewer->tracking.hoveredMatrixCell = hovered;
            EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{150, 280}), 0) << "no cell under the pointer";
        }
        EXPECT_EQ(viewer->dialogSlots.matrixScatterAxes, nullptr);

        // The pointer over the second cell records it; the double click opens its axis.
        viewer->tracking.hoveredMatrixCell = viewer->MatrixScatterCellUnder(Point{150, 280});
        ASSERT_EQ(viewer->tracking.hoveredMatrixCell, 1);
        // The cell's entry is made, and the instance form opens on a clone of it.
        EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{150, 280}), 1);
        auto* dialog = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.matrixScatterAxes);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetDialogResource(), 1611);
        AxisPropertyItem* item =
            parameters.GetPointerToAxisPropertyItemAddTypeOfAxisExtension(cells[1].variableName, kLeftYAxis);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetMin(), -2);
        EXPECT_EQ(item->GetMax(), 8);
        EXPECT_EQ(item->GetStep(), 2);
        ASSERT_NE(dialog->GetCurrentAxis(), nullptr);
        EXPECT_NE(dialog->GetCurrentAxis(), item) << "the dialog edits its own clone";
        EXPECT_EQ(dialog->GetCurrentAxis()->GetMax(), 8);
        delete viewer->dialogSlots.matrixScatterAxes;
        viewer->dialogSlots.matrixScatterAxes = nullptr;

    }
    EXPECT_EQ(viewer->MatrixScatterCellUnder(Point{5, 5}), -1);
    viewer->matrixDrawing.axisRectangles = nullptr;
    viewer->chart.matrixScatter = saved;
}

} // namespace
