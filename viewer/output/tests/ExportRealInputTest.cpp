// The viewer's copy and export as a user does them, through the X server: Ctrl+C on the
// shown viewer and the page on the clipboard as another application reads it, a click on
// the Export sheet's image button and the PNG written, Return in the sheet and the PDF
// written. Real input: run alone on its own server.

#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/events/Events.h"
#include "platform/testing/ClipboardFake.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <string>

class BXGraphicsViewerWindow;

namespace {

class ExportRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        menutest::LoadTheFixedMenus();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        // The close-down of the sheet arrives as the application's own event.
        ASSERT_EQ(InstallTheApplicationsAppleEventHandlers(), noErr);
        source = new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1.5", "1.7", "1.9"}},
                                                {"Weight", kBXSubNumbers, {"60", "70", "80"}}});
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1);
        SizeWindow(viewer->GetWindowPtr(), 700, 600, false);
        long column = -1, row = -1;
        ASSERT_EQ(viewer->GetCoordinatesForDiaID(bxBinaryScatterID, &column, &row), 1);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)), 1);
        SetVariablePicks(viewer, 0, 1);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        ShowWindow(viewer->GetWindowPtr());
        SelectWindow(viewer->GetWindowPtr());
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Pump(300);
    }
    void TearDown() override
    {
        delete viewer;
        delete source;
        ResetMenusForTesting();
        DisplayApplicationTest::TearDown();
    }
    // The server's input reaches the queue; the event loop hands each event on.
    void Pump(int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
    }
    // The window as the server shows it, its controls included.
    void Picture(WindowRef window, const char* name)
    {
        if (window == viewer->GetWindowPtr()) RunTheScreenPass(viewer);
        Pump(200);
        GtkWidget* widget = GetWindowGtkWindow(window);
        GdkWindow* shown = widget ? gtk_widget_get_window(widget) : nullptr;
        if (!shown) return;
        gdk_display_sync(gdk_display_get_default());
        GdkPixbuf* pixels =
            gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
        if (!pixels) return;
        (void)gdk_pixbuf_save(pixels, ReviewPicturePath(name).c_str(), "png", nullptr, nullptr);
        g_object_unref(pixels);
    }
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
};

TEST_F(ExportRealInputTest, CtrlCPutsThePageOnTheClipboard)
{
    ASSERT_TRUE(SimulateRealKey(viewer->GetWindowPtr(), GDK_KEY_c, GDK_CONTROL_MASK));
    Pump(600);
    std::string pdf;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("application/pdf", &pdf));
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    const std::string path = Make("Copied.pdf", pdf);
    EXPECT_EQ(PDFFilePageCount(path.c_str()), 1);
    std::string png;
    EXPECT_FALSE(ReadClipboardAsForeignApplication("image/png", &png)) << "a plain copy offers PDF only";
    Picture(viewer->GetWindowPtr(), "export-real-ctrl-c.png");

    // Ctrl+Shift+C is Copy as PDF: an image beside the PDF.
    ASSERT_TRUE(SimulateRealKey(viewer->GetWindowPtr(), GDK_KEY_C, GDK_CONTROL_MASK | GDK_SHIFT_MASK));
    Pump(600);
    ASSERT_TRUE(ReadClipboardAsForeignApplication("image/png", &png));
    EXPECT_EQ(png.compare(1, 3, "PNG"), 0);
}

TEST_F(ExportRealInputTest, AClickOnTheImageButtonAndReturnInTheSheetExport)
{
    viewer->DoWindowExport();
    ExportPathDialog* sheet = viewer->exportDialog;
    ASSERT_NE(sheet, nullptr);
    Pump(400);
    Picture(sheet->GetWindowPtr(), "export-real-sheet.png");
    Rect button{};
    UDialogUtils::GetItemRect(sheet->GetfDialogPtr(), 2, &button);
    const std::string png = PathOf("Clicked.png");
    ScriptPutFile(png);
    ASSERT_TRUE(SimulateRealClick(sheet->GetWindowPtr(),
                                  Point{static_cast<int32_t>((button.top + button.bottom) / 2),
                                        static_cast<int32_t>((button.left + button.right) / 2)},
                                  1, 0));
    Pump(800);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    const std::string bytes = Read(png);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.compare(1, 3, "PNG"), 0);
    EXPECT_EQ(viewer->exportDialog, nullptr) << "the close-down deleted the sheet";
    Picture(viewer->GetWindowPtr(), "export-real-after-click.png");

    // Return acts as the default button, which now is the image button.
    viewer->exportSettings[kExportFormatSetting] = 3;
    viewer->DoWindowExport();
    sheet = viewer->exportDialog;
    ASSERT_NE(sheet, nullptr);
    Pump(400);
    const std::string pdf = PathOf("Returned.pdf");
    ScriptPutFile(pdf);
    ASSERT_TRUE(SimulateRealKey(sheet->GetWindowPtr(), GDK_KEY_Return, 0));
    Pump(800);
    EXPECT_EQ(PDFFilePageCount(pdf.c_str()), 1);
    EXPECT_EQ(viewer->exportDialog, nullptr);
    Picture(viewer->GetWindowPtr(), "export-real-after-return.png");
}

} // namespace
