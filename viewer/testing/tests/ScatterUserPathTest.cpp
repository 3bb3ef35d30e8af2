// The user's first chart, in this process through the program's whole start-up: a worksheet
// file opened with File > Open…, a new viewer over it with File > New Visualization &
// Statistics Pipeline…, "X-Y Binary Scatter" from the first chart-type menu button, X and Y picked
// as the palette reports them; the window drawn, saved as a PNG and probed at every
// marker; File > Print… to a PDF file and File > Export All Pages as PDF…, each page drawn
// as the fixture's print pass draws it; and the chart's print pass written as PDF matching
// the same pass drawn into an image.
#include "app/application/ApplicationMessageHub.h"
#include "viewer/testing/tests/UserPathFixture.h"

#include "model/registry/SourceUserMessage.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/records/ChartTypeTable.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

class ScatterUserPathTest : public ViewerUserPathTest {
protected:
    // x 1 … 10 and y = x², y left empty in the fourth row, as the worksheet writer saves it.
    std::string WriteSquares()
    {
        std::vector<double> xs, ys;
        for (int i = 1; i <= 10; ++i) {
            xs.push_back(i);
            ys.push_back(i == 4 ? UNDEFINED_VALUE : static_cast<double>(i * i));
        }
        return WriteWorksheet("Squares", {{"x", xs}, {"y", ys}});
    }
};

TEST_F(ScatterUserPathTest, AWorksheetOpensIntoAScatterThatPrintsAsPDF)
{
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteSquares());
    ASSERT_NE(viewer, nullptr);
    EventRecord activate{};

    // The new viewer comes up with the first chart type, "X-Y Binary Scatter", chosen again
    // from the menu the first chart-type menu button pops up.
    ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 0, 1), "X-Y Binary Scatter");
    ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(GetControl32BitValue(viewer->controls.chartTypeButtons[0]), 1);
    // X and Y as the palette reports its browsers' picks.
    TheApplicationMessageHub()->NewVariableSelectionOccurred(0, 1, -1, -1, 0);
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 1);
    // Going behind another window and coming back keeps them: the activation reads them
    // back from the palette, which shows what the chart's cell remembered.
    EventRecord deactivate{};
    viewer->Deactivate(deactivate);
    viewer->Activate(activate);
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 1);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-scatter.png").c_str()), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 9u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    size_t k = 0;
    for (int x = 1; x <= 10; ++x) {
        if (x == 4) continue;
        SCOPED_TRACE(x);
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, x * x, &h, &v);
        EXPECT_EQ(hits[k].h, h);
        EXPECT_EQ(hits[k].v, v);
        int inked = 0;
        for (int dv = -4; dv <= 4; ++dv)
            for (int dh = -4; dh <= 4; ++dh)
                inked += (ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv) & 0xFFFFFF) != 0xFFFFFFu;
        EXPECT_GT(inked, 6);
        ++k;
    }
    // The screen shows what the window drew: the plot area as the X server has it, against
    // the window's backing store.
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        port->GetIntegerCoordinates(1, 100, &left, &top);
        port->GetIntegerCoordinates(10, 1, &right, &bottom);
        left -= 20, top -= 20, right += 20, bottom += 20;
        // Drawn again as a user's screen gets it: the window asks for an update, and the
        // event loop hands the update event to the viewer.
        viewer->InvalidateDrawingArea();
        for (int waited = 0; waited < 400; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
        GtkWidget* canvas = GetWindowCanvas(viewer->GetWindowPtr());
        cairo_surface_t* backing = GetPortSurface(viewer->GetBaseWindowPort());
        ASSERT_TRUE(canvas && gtk_widget_get_window(canvas) && backing);
        const int width = right - left, height = bottom - top;
        ASSERT_GT(width, 100);
        ASSERT_GT(height, 100);
        GdkPixbuf* shown = gdk_pixbuf_get_from_window(gtk_widget_get_window(canvas), left, top, width, height);
        ASSERT_NE(shown, nullptr);
        cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(screen);
        gdk_cairo_set_source_pixbuf(cr, shown, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cr = cairo_create(drawn);
        cairo_set_source_surface(cr, backing, -left, -top);
        cairo_paint(cr);
        cairo_destroy(cr);
        g_object_unref(shown);
        EXPECT_EQ(CompareSurfaces(screen, drawn, 2), 0);
        cairo_surface_write_to_png(screen, ReviewPicturePath("user-path-scatter-on-screen.png").c_str());
        cairo_surface_destroy(screen);
        cairo_surface_destroy(drawn);
    }

    // File > Print…, File > Export All Pages as PDF… and the chart's print pass as PDF.
    PrintAndExportMatchThePrintPass(viewer, "scatter");
    // The print left the screen's hit list as it was.
    EXPECT_EQ(ScreenHitList(viewer).size(), 9u);
}

// Rolling a column's name stack renames the column where it stands, so the chart keeps
// plotting it under its new name, as it does when the name is typed over.
TEST_F(ScatterUserPathTest, AChartKeepsAColumnWhoseNameRollsOffItsStack)
{
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteSquares());
    ASSERT_NE(viewer, nullptr);
    ChooseFromTheChartTypeMenu(viewer, 0, 1);
    TheApplicationMessageHub()->NewVariableSelectionOccurred(1, 0, -1, -1, 0);
    ASSERT_EQ(viewer->chart.picks[0], 1);
    ASSERT_EQ(viewer->chart.picks[1], 0);

    BXTableWindow* table = WorksheetWindows().at(0);
    BXVirtualDataBase* view = table->GetVirtualDataBase();
    table->SetVariableRangeCellSelection(2, 2, 0);
    table->DoWorkSheetPushVarNameOntoStackForSelectedColumns();
    // The name typed over, as the worksheet tells its users of a new name.
    const unsigned char numbers[] = {kMenuNumber, kMenuNumber};
    ASSERT_EQ(view->SetVariableName(1, "y squared", numbers), 1);
    TheApplicationMessageHub()->MessageFromSourceToUser(kSourceVariableNamesChanged, table, nullptr);
    ASSERT_EQ(viewer->chart.picks[0], 1);
    ASSERT_STREQ(viewer->chart.dataView->GetPointerToVariableName(1), "y squared");

    for (const char* name : {"y", "y squared"}) {
        SCOPED_TRACE(name);
        table->SetVariableRangeCellSelection(2, 2, 0);
        table->DoWorkSheetRollDownVariableNameStackForSelectedColumns();
        ASSERT_STREQ(view->GetPointerToVariableName(1), name);
        EXPECT_STREQ(viewer->chart.dataView->GetPointerToVariableName(1), name);
        EXPECT_EQ(viewer->chart.picks[0], 1) << "the chart's Y";
        EXPECT_EQ(viewer->chart.picks[1], 0) << "the chart's X";
    }
}

} // namespace

// A chart type that has no cell in the chart-type grid comes only from a viewer file or a
// statistics request: loaded so, with no grid button chosen, the picks the user then makes
// in the palette stay when the viewer goes behind another window and comes back, since
// the viewer hands the palette its own picks on coming to the front.
TEST_F(ScatterUserPathTest, PicksOfAChartWithoutAGridCellSurviveGoingBehindAndComingBack)
{
    ScriptGetFile({WriteSquares()});
    EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
    ASSERT_EQ(WorksheetWindows().size(), 1u);
    EXPECT_TRUE(DoHandleKBCommandNew('Ngvw'));
    const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
    ASSERT_EQ(viewers.size(), 1u);
    BXGraphicsViewerWindow* viewer = viewers[0];
    EventRecord activate{}, deactivate{};
    viewer->Activate(activate);

    for (int chartType : {117, 43}) {
        SCOPED_TRACE(chartType);
        long column = -1, row = -1;
        ASSERT_FALSE(viewer->GetCoordinatesForDiaID(chartType, &column, &row)) << "the chart has a grid cell";
        // As a viewer file's chart record sets it: the type, two browsers, the plain layout.
        viewer->UnselectAllPushButtons();
        SetChartTypeByID(viewer, chartType, 2, 0);
        viewer->Deactivate(deactivate);
        viewer->Activate(activate);
        int item = -1;
        ASSERT_LT(viewer->GetSelectedPushButton(&item), 0);
        // The user picks y, then x, as the palette reports its browsers' picks.
        TheApplicationMessageHub()->NewVariableSelectionOccurred(1, 0, -1, -1, 0);
        ASSERT_EQ(viewer->chart.picks[0], 1);
        ASSERT_EQ(viewer->chart.picks[1], 0);
        viewer->Deactivate(deactivate);
        viewer->Activate(activate);
        EXPECT_EQ(viewer->chart.chartType, chartType);
        EXPECT_EQ(viewer->chart.picks[0], 1);
        EXPECT_EQ(viewer->chart.picks[1], 0);
        long shown[4] = {-1, -1, -1, -1};
        TheApplicationMessageHub()->GetSelectedVariables(&shown[0], &shown[1], &shown[2], &shown[3]);
        EXPECT_EQ(shown[0], 1);
        EXPECT_EQ(shown[1], 0);
    }
}
