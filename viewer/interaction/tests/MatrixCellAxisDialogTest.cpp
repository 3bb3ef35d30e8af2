// A drawn matrix scatter: the pointer over one of its border axes marks that cell, and a
// double click there opens that variable's axis with the names the matrix draws on each
// side; away from every cell axis nothing opens. A column graph's axis rectangle is an
// axis region under the pointing tools.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "charts/scatter/MatrixScatterAxisRectangle.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "platform/testing/ScriptedAnswers.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisItem.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture draws a three-column matrix scatter. A screen pass records one rectangle per cell
// axis, the pointer or a test picks a record by its index, and the dialog opens for that index and
// works on a clone of the chart's axes.
class MatrixCellAxisDialogTest : public HeadlessViewerLayersTest {
protected:
    void PrepareTheApplication() override { ASSERT_EQ(app->SetupTheSymbols(), 1); }
    // Derived fixtures override this to use another name for the middle column while the data and
    // the selection stay the same.
    HeadlessWorksheet* MakeTheSource() override { return SheetOfThreeColumns("b"); }
    // Eight rows of a = i, the middle column 20 - i and c = i * i.
    static HeadlessWorksheet* SheetOfThreeColumns(const std::string& middle)
    {
        std::vector<HeadlessColumn> columns = {{"a", kBXSubNumbers, {}}, {middle, kBXSubNumbers, {}},
                                               {"c", kBXSubNumbers, {}}};
        // Each column gets its own range, so the axes can be told apart: row 3 holds 3, 17 and 9.
        for (int i = 1; i <= 8; i++) {
            columns[0].values.push_back(std::to_string(i));
            columns[1].values.push_back(std::to_string(20 - i));
            columns[2].values.push_back(std::to_string(i * i));
        }
        return new HeadlessWorksheet("Matrix", columns);
    }
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone. The wrapper stops
        // this one too, before the viewer is used.
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerLayersTest::SetUp());
        SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxTheMatrixScatterID);
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(SetSelectionLists(viewer, {{0, 1}, {2}}), 1);
        // Tool 0 is one of the tools under which axis regions react to the pointer; with tool 3
        // the column graph test below expects no region.
        SetSelectedTool(viewer, 0);
    }
    void TearDown() override
    {
        // The viewer can be null when SetUp failed early. A dialog that a test left open is
        // deleted while the viewer still exists, and the slot is cleared so that nothing deletes
        // it again.
        if (viewer) {
            delete viewer->dialogSlots.matrixScatterAxes;
            viewer->dialogSlots.matrixScatterAxes = nullptr;
        }
        HeadlessViewerLayersTest::TearDown();
    }
    static std::vector<std::string> Names(SearchableBxNamedObjectList* list)
    {
        std::vector<std::string> names;
        for (int32_t k = 0; list && k < list->Howmany(); ++k) names.emplace_back(list->GetPointerToTextAbsolutePos(k));
        return names;
    }
};

TEST_F(MatrixCellAxisDialogTest, TheHoveredCellAxisOpensOverItsCell)
{
    // The cell rectangles come from drawing, so the pass has to run before they are looked up.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    VoidPointerStack* cells = viewer->matrixDrawing.axisRectangles;
    ASSERT_NE(cells, nullptr);
    ASSERT_GT(cells->Howmany(), 0);
    ASSERT_NE(viewer->chart.matrixScatter, nullptr);
    // The lower X axis of column "b": the cell record the pointer is moved over.
    int32_t target = -1;
    // Name and axis kind must both match, as one variable can have records for several sides. The
    // loop ends at the first match and target stays -1 if there is none.
    for (int32_t k = 0; k < cells->Howmany() && target < 0; ++k) {
        auto* cell = static_cast<MatrixScatterAxisRectangle*>(cells->GetItem(k));
        if (cell && cell->kind == kLowerXAxis && std::string(cell->variableName) == "b") target = k;
    }
    ASSERT_GE(target, 0);
    // Copied by value, so the drawn minimum, maximum and step stay at hand for comparison after
    // the dialog has opened.
    const MatrixScatterAxisRectangle cell = *static_cast<MatrixScatterAxisRectangle*>(cells->GetItem(target));
    // Point takes the vertical value first, so the top and bottom average comes before the left
    // and right one.
    const Point inside{static_cast<int16_t>((cell.rectangle.top + cell.rectangle.bottom) / 2),
                       static_cast<int16_t>((cell.rectangle.left + cell.rectangle.right) / 2)};

    // In the middle of the chart no cell axis is under the pointer.
    const longRect& f = viewer->chart.frame;
    // The chart frame needs the global offset added to become a pointer position: element 1 is
    // vertical, element 0 horizontal. The cell rectangle above is used as it is.
    const Point middle{static_cast<int16_t>((f.top + f.bottom) / 2 + viewer->drawing.globalOffset[1]),
                       static_cast<int16_t>((f.left + f.right) / 2 + viewer->drawing.globalOffset[0])};
    ASSERT_EQ(viewer->MatrixScatterCellUnder(middle), -1);
    // A stale index must not survive the move. If it did, the double click in the empty middle
    // would open the axis of a cell the pointer has left.
    viewer->tracking.hoveredMatrixCell = target;   // left from an earlier move
    viewer->TrackThePointerInTheDrawingArea(middle);
    EXPECT_EQ(viewer->tracking.hoveredMatrixCell, -1);
    EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(middle), 0);
    EXPECT_EQ(viewer->dialogSlots.matrixScatterAxes, nullptr);

    // The move has to come before the double click, because it stores the cell index that the
    // dialog opens for.
    viewer->TrackThePointerInTheDrawingArea(inside);
    ASSERT_EQ(viewer->tracking.hoveredMatrixCell, target);
    EXPECT_EQ(viewer->tracking.hoverRegion, 6);
    // The instance form opens over the cell's entry, listing the variables the matrix draws.
    EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(inside), 1);
    auto* dialog = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.matrixScatterAxes);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogResource(), 1611);
    ASSERT_NE(dialog->GetInstanceClone(), nullptr);
    // The dialog must point at the entry in its clone, not at the chart's own entry; edits would
    // otherwise reach the chart before they are accepted.
    EXPECT_EQ(dialog->GetCurrentAxis(),
              dialog->GetInstanceClone()->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(const_cast<char*>("b"),
                                                                                             kLowerXAxis));
    ASSERT_GE(dialog->GetSelectedInstanceRow(), 0);
    EXPECT_EQ(dialog->InstanceRowName(dialog->GetSelectedInstanceRow()), "b - Lower X Axis");
    // The chart's own entry has to carry the range that was drawn, so the dialog starts from the
    // numbers visible on the chart.
    AxisPropertyItem* item =
        viewer->chart.matrixScatter->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(const_cast<char*>("b"), kLowerXAxis);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetMin(), cell.minimum);
    EXPECT_EQ(item->GetMax(), cell.maximum);
    EXPECT_EQ(item->GetStep(), cell.step);

    // The triggering cell axis is framed on the next drawing.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // The picture is for viewing; no check reads it.
    SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("MatrixCellAxisDialog.png").c_str());
}

TEST_F(MatrixCellAxisDialogTest, TheColumnGraphsAxisRectangleIsAnAxisRegionForThePointingTools)
{
    // The type and the rectangle are set by hand, so this test needs no drawing of a column graph.
    viewer->chart.chartType = bxStratigraphic1ID;
    // Rect is top, left, bottom, right: the area covers 200 to 260 across and 100 to 400 down. The
    // point at 150 down and 230 across is inside, the one at 300 across is past the right edge.
    viewer->window.axisHotRects[ViewerInteraction::kColumnGraphAxisRect] = Rect{100, 200, 400, 260};
    struct Case {
        int tool;
        Point at;
        int region;
    } cases[] = {{0, Point{150, 230}, 5}, {1, Point{150, 230}, 5}, {0, Point{150, 300}, 0}, {3, Point{150, 230}, 0}};
    for (const Case& c : cases) {
        SetSelectedTool(viewer, c.tool);
        // Starts from a value that no case expects, so a region left by the previous case cannot
        // pass as the result.
        viewer->tracking.hoverRegion = -1;
        viewer->TrackThePointerInTheDrawingArea(c.at);
        EXPECT_EQ(viewer->tracking.hoverRegion, c.region) << "tool " << c.tool << " at " << c.at.h;
    }
}

} // namespace

// The cell axis dialog's results: a preview shows the edited axes on the chart, Cancel puts
// the chart's own back, OK makes the edited ones the chart's; the close-down empties the slot.
class MatrixCellAxisResultsTest : public MatrixCellAxisDialogTest {
protected:
    // Sets the hovered cell directly instead of moving the pointer. It returns a value, and
    // gtest's ASSERT macros need a void function, so it uses EXPECT and its callers assert that
    // the dialog is not null.
    Axis2DDialogNewMachO* Open()
    {
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        VoidPointerStack* cells = viewer->matrixDrawing.axisRectangles;
        for (int32_t k = 0; cells && k < cells->Howmany(); ++k) {
            auto* cell = static_cast<MatrixScatterAxisRectangle*>(cells->GetItem(k));
            if (cell && cell->kind == kLowerXAxis && std::string(cell->variableName) == "b") {
                viewer->tracking.hoveredMatrixCell = k;
                break;
            }
        }
        EXPECT_EQ(viewer->OpenTheMatrixScatterCellAxisDialog(), 1);
        auto* dialog = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.matrixScatterAxes);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Takes the axes object as a parameter so that the same entry can be read from the chart's own
    // axes and from the dialog's clone.
    static AxisPropertyItem* B(SingleVariableParametersForMatrixScatter* p)
    {
        return p->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(const_cast<char*>("b"), kLowerXAxis);
    }
    void CloseDown()
    {
        viewer->CloseDownYourMovableModalDialog();
        EXPECT_EQ(viewer->dialogSlots.matrixScatterAxes, nullptr);
    }
};

TEST_F(MatrixCellAxisResultsTest, PreviewCancelAndOkReachTheChartsPerVariableAxes)
{
    Axis2DDialogNewMachO* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Kept before the preview, when the chart still points at its own axes; Cancel has to bring
    // back this very object, not an equal copy.
    SingleVariableParametersForMatrixScatter* own = viewer->chart.matrixScatter;
    const int size = B(own)->GetLabelPointSize();
    // Changes the clone alone. The chart sees the new size once the preview hands the clone to it.
    B(dialog->GetInstanceClone())->SetAxisLabelFontSize(size + 7);
    // Item 110 is the preview, 2 is Cancel and 1 is OK. During the preview the chart and the
    // dialog point at the same clone.
    viewer->MovableModalDialogWasHit(110);
    EXPECT_EQ(viewer->chart.matrixScatter, dialog->GetInstanceClone());
    EXPECT_EQ(viewer->dialogSlots.matrixScatterAxes, dialog) << "a preview leaves the dialog open";
    viewer->MovableModalDialogWasHit(2);
    EXPECT_EQ(viewer->chart.matrixScatter, own);
    // The pointer alone would not show an edit that had leaked into the chart's own axes, so the
    // size is checked as well.
    EXPECT_EQ(B(own)->GetLabelPointSize(), size);
    CloseDown();

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    B(dialog->GetInstanceClone())->SetAxisLabelFontSize(size + 7);
    viewer->MovableModalDialogWasHit(110);
    viewer->MovableModalDialogWasHit(1);
    // From here the axes are read through the chart again and not through own, since OK has
    // replaced that object.
    ASSERT_NE(viewer->chart.matrixScatter, nullptr);
    EXPECT_EQ(B(viewer->chart.matrixScatter)->GetLabelPointSize(), size + 7);
    // A dialog that kept its pointer would share the object with the chart, and closing it could
    // take the chart's axes away.
    EXPECT_EQ(dialog->GetInstanceClone(), nullptr) << "the chart owns the edited axes";
    CloseDown();
    // The next drawing uses them.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // Drawing reads the entry and must not set the edited size back.
    EXPECT_EQ(B(viewer->chart.matrixScatter)->GetLabelPointSize(), size + 7);
    SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("MatrixCellAxisOK.png").c_str());
}

TEST_F(MatrixCellAxisResultsTest, AViewerClosingDuringAPreviewGetsItsOwnAxesBack)
{
    Axis2DDialogNewMachO* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    SingleVariableParametersForMatrixScatter* own = viewer->chart.matrixScatter;
    viewer->MovableModalDialogWasHit(110);
    // Neither OK nor Cancel was hit, so the chart still points at the dialog's clone. Its own axes
    // must be put back as the dialogs close, or it would be left with axes that belong to a closed
    // dialog.
    viewer->CloseTheViewersDialogs();
    EXPECT_EQ(viewer->chart.matrixScatter, own);
    EXPECT_EQ(viewer->dialogSlots.matrixScatterAxes, nullptr);
}

// A matrix over a variable whose name is too long for the cell records: they keep it cut,
// here before the two-byte "é" that would end on the field's last byte.
class MatrixCellOfALongNameTest : public MatrixCellAxisDialogTest {
protected:
    // 2 + 252 bytes come before the "é", which takes bytes 254 and 255 counted from 0. Cutting
    // after 255 bytes would split it, so the records keep 254.
    const std::string longName = "b " + std::string(252, 'b') + "\xC3\xA9" + std::string(50, 'b');
    HeadlessWorksheet* MakeTheSource() override { return SheetOfThreeColumns(longName); }
};

TEST_F(MatrixCellOfALongNameTest, TheCellsAxisOpensTheEntryTheDrawingReads)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    VoidPointerStack* cells = viewer->matrixDrawing.axisRectangles;
    ASSERT_NE(cells, nullptr);
    // The name as the records hold it: the first 254 bytes, without the "é" and the 50 letters
    // after it.
    const std::string kept = longName.substr(0, 254);
    for (int32_t k = 0; k < cells->Howmany(); ++k) {
        auto* cell = static_cast<MatrixScatterAxisRectangle*>(cells->GetItem(k));
        if (cell && cell->kind == kLowerXAxis && kept == cell->variableName) viewer->tracking.hoveredMatrixCell = k;
    }
    // Stops here if no record held the name cut in this way, since the dialog opens for this
    // index.
    ASSERT_GE(viewer->tracking.hoveredMatrixCell, 0);
    ASSERT_EQ(viewer->OpenTheMatrixScatterCellAxisDialog(), 1);
    auto* dialog = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.matrixScatterAxes);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetInstanceClone(), nullptr);
    // Looked up with the full name, as the drawing does; the dialog must have found the same entry
    // although its cell record holds the cut name.
    AxisPropertyItem* drawn = dialog->GetInstanceClone()->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(
        const_cast<char*>(longName.c_str()), kLowerXAxis);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(dialog->GetCurrentAxis(), drawn);
    // An entry under the cut name would take edits that the drawing, which uses the full name,
    // does not read.
    EXPECT_EQ(dialog->GetInstanceClone()->GetIndexOfThis(const_cast<char*>(kept.c_str()), kLowerXAxis), -1)
        << "no entry of the cut name";
}
