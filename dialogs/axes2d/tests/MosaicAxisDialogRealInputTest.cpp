// The mosaic axis dialog reached and used through the X server as a user reaches it: the
// application opens a worksheet file of two text columns, a viewer draws them as a mosaic
// chart, a double click on the chart's lower axis opens the dialog over the framed chart,
// sliding open on its titles pane; a real click on the range pane's button brings the range
// fields, real keys type "10;12" into the maximum of the lower X axis and Return commits it,
// and Escape closes the dialog through the viewer. Run on its own (the suite's name ends in
// "RealInputTest"): it moves the pointer and types into the dialog.
#include "viewer/testing/RealInputViewer.h"

#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/WindowFacts.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"
#include "viewer/records/ChartTypeTable.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Rows: (a,p) x3, (a,q), (b,p), (b,q) x2, (b,r) x3: two X categories, three Y categories.
std::vector<HeadlessColumn> CategoryColumns()
{
    return {HeadlessColumn{"x", kBXSubText, {"a", "a", "a", "a", "b", "b", "b", "b", "b", "b"}},
            HeadlessColumn{"y", kBXSubText, {"p", "p", "p", "q", "p", "q", "q", "r", "r", "r"}}};
}

Point Centre(const Rect& r)
{
    return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

// A press and release of the server's own pointer at a point of a window's content: the
// server finds the widget under it, as under a user's mouse.
bool XTestClick(WindowRef window, Point local)
{
    GtkWidget* canvas = GetWindowCanvas(window);
    GdkWindow* shown = canvas ? gtk_widget_get_window(canvas) : nullptr;
    if (!shown || !xtestpointer::Available()) return false;
    gint x = 0, y = 0;
    gdk_window_get_origin(shown, &x, &y);
    xtestpointer::MoveTo(x + local.h, y + local.v);
    PumpFor(30);
    xtestpointer::Button(1, true);
    PumpFor(30);
    xtestpointer::Button(1, false);
    return true;
}

class MosaicAxisDialogRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    using D = Axis2DDialogNewMosaicDiagramMachO;
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Counts", CategoryColumns(), "Tiles"));
        Pump(300);
        // The mosaic has no cell of its own in the chart-type grid: the lists live in the
        // memory of the selected cell, and the type is set after it.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxMosaicMatrixChart);
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(SetSelectionLists(viewer, {{0}, {1}}), 1);
        viewer->chart.legendOn = 0;
        // The mosaic layout, observed colouring, no gaps.
        SetPaletteValues(viewer, {0, 0, 0, 0}, {1, 1}, {1, 1, 1, 1, 1});
        ShowThePageAtFullSize();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_EQ(viewer->chart.chartType, bxMosaicMatrixChart);
        ASSERT_TRUE(viewer->window.mosaicCells && viewer->window.mosaicCells->Howmany() > 0) << "the tiles were drawn";
    }
    D* ShownDialog()
    {
        auto* d = dynamic_cast<D*>(viewer->dialogSlots.mosaicAxes);
        return d && IsWindowVisible(d->GetWindowPtr()) ? d : nullptr;
    }
    // Waits for a condition with the application's loop running; the bound only ends a run
    // whose condition never comes (a loaded machine may take seconds).
    static bool WaitFor(const std::function<bool()>& done)
    {
        const gint64 giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
        while (!done() && g_get_monotonic_time() < giveUp) Pump(20);
        return done();
    }
    static bool Settled(D* d, int pane)
    {
        return d->GetCurrentPane() == pane && !d->IsWindowBeingAnimated() &&
               TheGlobalApplicationClass->GetResizeAnimationMode() == 0;
    }
    static std::string Text(D* d, short item)
    {
        char text[256] = {};
        UDialogUtils::GetItemTextAsCString(d->GetfDialogPtr(), item, text, sizeof text);
        return text;
    }
    static Point ItemCentre(D* d, short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(d->GetfDialogPtr(), item, &r);
        return Centre(r);
    }
    void Key(D* d, unsigned key, unsigned modifiers = 0)
    {
        // The next key follows as a typist's does: the loop turns once between them.
        ASSERT_TRUE(SimulateRealKey(d->GetWindowPtr(), key, modifiers));
        Pump(20);
    }
    // Two clicks on the middle of the lower side of the axis frame the mosaic registered as
    // its axis region, as a hand makes them; then the wait for the dialog, slid open on its
    // titles and labels (pane 1).
    void DoubleClickTheLowerAxis(D** opened)
    {
        *opened = nullptr;
        const Rect frame = viewer->chart.axisHotRect;
        ASSERT_GT(frame.right - frame.left, 100) << "the drawing laid out the mosaic's axes";
        const Point onTheAxis{frame.bottom, static_cast<int16_t>((frame.left + frame.right) / 2)};
        ASSERT_TRUE(SimulateRealClick(window, onTheAxis, 1, 0));
        PumpFor(60);
        ASSERT_TRUE(SimulateRealClick(window, onTheAxis, 1, 0));
        ASSERT_TRUE(WaitFor([&] { return ShownDialog() != nullptr; })) << "the double click opened it" << ReadLog();
        D* d = ShownDialog();
        ASSERT_TRUE(WaitFor([&] { return Settled(d, 1); })) << "pane " << d->GetCurrentPane();
        *opened = d;
    }
    // A real click on the range pane's button, one in the maximum field, its old text
    // selected with the keys and "10;12" typed over it.
    void TypeTheMaximumOnTheRangePane(D* d)
    {
        ASSERT_TRUE(XTestClick(d->GetWindowPtr(), ItemCentre(d, 145)));
        ASSERT_TRUE(WaitFor([&] { return Settled(d, 0); })) << "the range pane; now pane " << d->GetCurrentPane();
        ASSERT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 116), 1) << "the lower X axis shown";
        ControlRef maximum = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 12);
        ASSERT_NE(maximum, nullptr);
        ASSERT_TRUE(XTestClick(d->GetWindowPtr(), ItemCentre(d, 12)));
        ASSERT_TRUE(WaitFor([&] {
            ControlRef focus = nullptr;
            GetKeyboardFocus(d->GetWindowPtr(), &focus);
            return focus == maximum;
        })) << "the click put the focus in the maximum";
        ASSERT_NO_FATAL_FAILURE(Key(d, GDK_KEY_End));
        ASSERT_NO_FATAL_FAILURE(Key(d, GDK_KEY_Home, GDK_SHIFT_MASK));
        for (unsigned key : {GDK_KEY_1, GDK_KEY_0, GDK_KEY_semicolon, GDK_KEY_1, GDK_KEY_2})
            ASSERT_NO_FATAL_FAILURE(Key(d, key));
        ASSERT_TRUE(WaitFor([&] { return Text(d, 12) == "10;12"; })) << Text(d, 12);
    }
    // Waits for the viewer to close the dialog; a dialog still there is closed here so that
    // the next case finds no window of this one.
    void ExpectTheSlotCleared()
    {
        EXPECT_TRUE(WaitFor([&] { return viewer->dialogSlots.mosaicAxes == nullptr; })) << ReadLog();
        if (viewer->dialogSlots.mosaicAxes) {
            delete viewer->dialogSlots.mosaicAxes;
            viewer->dialogSlots.mosaicAxes = nullptr;
        }
    }
};

TEST_F(MosaicAxisDialogRealInputTest, ADoubleClickOnTheLowerAxisOpensTheDialogWhoseMaximumSetsBothXAxes)
{
    D* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(DoubleClickTheLowerAxis(&dialog));
    EXPECT_EQ(dialog->GetMode(), 0) << "a chart's own dialog, resource 1602";
    EXPECT_EQ(dialog->GetPaneCount(), 6);
    EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), "Chart Instance: Set Plot Axes Parameters");
    EXPECT_EQ(viewer->axisDialogFromChart.mosaic, 1);
    EXPECT_EQ(viewer->dialogSlots.axes2D, nullptr) << "not the four-sided dialog";
    // The chart's pane is the region framed while the dialog is open.
    const Rect pane = viewer->ThePaneInWindowPixels();
    const Rect framed = viewer->window.axisDialogRect;
    EXPECT_TRUE(framed.top == pane.top && framed.left == pane.left && framed.bottom == pane.bottom &&
                framed.right == pane.right);
    // The dialog is placed over the chart (the mosaic's axes are segments, so no whole-plot
    // band is drawn to place it over): centred across the pane as far as the screen lets it
    // (it is wider than the pane here), and not above the pane's top.
    {
        Rect own{}, content{};
        GetWindowBounds(dialog->GetWindowPtr(), kWindowContentRgn, &own);
        GetWindowBounds(window, kWindowContentRgn, &content);
        const int middle = (own.left + own.right) / 2;
        EXPECT_TRUE(middle >= content.left + pane.left && middle <= content.left + pane.right)
            << "the dialog's middle " << middle << ", the pane from " << content.left + pane.left << " to "
            << content.left + pane.right;
        EXPECT_GE(own.top, content.top + pane.top) << "the dialog's top, the pane's " << content.top + pane.top;
    }
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, dialog->GetWindowPtr()},
                                     ReviewPicturePath("mosaic-real-titles-pane.png").c_str()),
              1);

    const double chartsMaximum = viewer->drawing.currentAxis->GetLowerXAxis()->GetMax();
    ASSERT_NO_FATAL_FAILURE(TypeTheMaximumOnTheRangePane(dialog));
    // Readable text applies at each key, to the shown axis and its twin.
    AxisProperty* copy = dialog->GetEditedRecord();
    ASSERT_NE(copy, nullptr);
    for (AxisPropertyItem* x : {copy->GetLowerXAxis(), copy->GetUpperXAxis()}) {
        EXPECT_EQ(x->GetMax(), 10);
        EXPECT_EQ(x->GetMaxStop(), 12);
    }
    EXPECT_NE(copy->GetLeftYAxis()->GetMax(), 10) << "the Y axes keep theirs";
    EXPECT_EQ(viewer->drawing.currentAxis->GetLowerXAxis()->GetMax(), chartsMaximum) << "the chart's own wait";
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, dialog->GetWindowPtr()},
                                     ReviewPicturePath("mosaic-real-range-pane.png").c_str()),
              1);

    // Escape is Cancel: the viewer closes the dialog and clears its slot; the chart keeps
    // its axes.
    ASSERT_NO_FATAL_FAILURE(Key(dialog, GDK_KEY_Escape));
    ExpectTheSlotCleared();
    EXPECT_EQ(viewer->drawing.currentAxis->GetLowerXAxis()->GetMax(), chartsMaximum);
}

// Return in the maximum field commits the typed range and is OK: the check passes and the
// viewer closes the dialog.
TEST_F(MosaicAxisDialogRealInputTest, ReturnInTheMaximumCommitsItAndClosesTheDialogAsItsOK)
{
    D* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(DoubleClickTheLowerAxis(&dialog));
    ASSERT_NO_FATAL_FAILURE(TypeTheMaximumOnTheRangePane(dialog));
    ASSERT_NO_FATAL_FAILURE(Key(dialog, GDK_KEY_Return));
    ExpectTheSlotCleared();
}

}  // namespace
