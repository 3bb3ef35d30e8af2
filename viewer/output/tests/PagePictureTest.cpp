// The page leaving the viewer through File > Export… (the Export sheet's PDF and image
// buttons, Return and Escape, failures that keep the old file) and through Edit > Copy
// (PDF on the clipboard, PNG beside it for Copy as PDF), and the page left exactly as it
// was after any number of them.
#include "viewer/core/ViewerPageOutput.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/commands/Commands.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/port/PagePort.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/testing/ClipboardFake.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/RefusingDisks.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Exports and copies the page of a headless viewer holding one scatter chart, then examines the
// resulting files, clipboard data and alerts. A typical test queues the answer to the save dialog,
// opens the export sheet, hits a button by its item number and runs the close-down that removes
// the sheet. Item 1 is the vector button, PDF under Quartz and PICT without it, and item 2 is the
// image button. Expected sizes come from CoveredAt, and Geometry gives a text of the page's
// rectangles to compare before and after. Answers must be queued before the hit that uses them,
// since the export runs within that call.
class PagePictureTest : public HeadlessViewerTestOf<ViewerPageOutput> {
protected:
    // Set in the constructor, which runs before SetUp, so that the base class's SetUp already
    // finds the size.
    PagePictureTest()
    {
        windowWidth = 700;
        windowHeight = 600;
    }
    void SetUp() override
    {
        HeadlessViewerTestOf::SetUp();
        // The symbols are set up before a marker is chosen from them.
        ASSERT_EQ(app->SetupTheSymbols(), 1); // the marker symbols
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(4);
        // Chart 24 chosen through its cell, as the chart-type buttons leave it.
        long column = -1, row = -1;
        ASSERT_EQ(viewer->GetCoordinatesForDiaID(bxBinaryScatterID, &column, &row), 1);
        // The row from the lookup is passed on one higher; the check that follows confirms that
        // this cell chose the chart type asked for.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)), 1);
        ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1}); // markers
        SetVariablePicks(viewer, 0, 1);
        // The chart alone, so the area the screen's drawing covers is the exported area: a
        // legend is measured again at the output's scale (the magnification case shows it).
        viewer->chart.legendOn = 0;
        // The pass places the chart, and the area covered by the page is measured from the result.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        longRect covering{};
        viewer->GetlongRectCoveringAllStuffToPlot(&covering);
        // A left edge of -65000 marks a page with nothing on it. Exports from such a page write no
        // file, so the tests could not run.
        ASSERT_NE(covering.left, -65000);
    }
    void TearDown() override
    {
        // Cleared so that answers and transcript entries of one test do not reach the next.
        ClearModalScripts();
        HeadlessViewerTestOf::TearDown();
    }
    // Opens the sheet as File > Export… does.
    ExportPathDialog* OpenTheSheet()
    {
        // If a sheet is already open this leaves it in place, and the same pointer comes back.
        viewer->DoWindowExport();
        return viewer->exportDialog;
    }
    // Hitting a button does not remove the sheet; that waits for this call. Afterwards
    // exportDialog is null and a sheet pointer kept by a test must not be used again.
    void RunTheCloseDown() { app->RespondToCloseDownMovableModalWindow(); }
    // Counts the pixels that differ from a white surface of the same size. The image stays the
    // caller's; the two surfaces made here are destroyed.
    static long Inked(cairo_surface_t* image)
    {
        const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        cairo_surface_t* white = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(white);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        // The image is first painted over white, since a PNG read from disk may have transparent
        // pixels that have to count as paper.
        cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cr = cairo_create(flat);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        const long inked = CompareSurfaces(flat, white, 16);
        cairo_surface_destroy(white);
        cairo_surface_destroy(flat);
        return inked;
    }
    // Every rectangle the page keeps, in one text, so two states compare at once.
    std::string Geometry()
    {
        // The integer rectangles come first, then the diagram area in doubles, then both
        // rectangles of each page object.
        std::ostringstream out;
        auto put = [&](const longRect& r) { out << r.top << ',' << r.bottom << ',' << r.left << ',' << r.right << ';'; };
        put(viewer->chart.frame);
        put(viewer->chart.legendRect[0]);
        put(viewer->chart.legendRect[1]);
        put(viewer->well.livePrintableArea);
        const DFPRect& p = viewer->mirrors.liveDiagramArea;
        // Seventeen significant digits tell any two different doubles apart, so even a drift in
        // the last bit changes the text.
        out.precision(17);
        out << p.top << ',' << p.bottom << ',' << p.left << ',' << p.right << ';';
        // The object list may be null, and it may hold null items, which are passed over.
        if (viewer->pages.objects)
            for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i) {
                auto* object = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
                if (!object) continue;
                put(*object->GetFrame());
                // An object has a frame in whole numbers and another in doubles. Both are written,
                // because the second can drift while the first still rounds to the same value.
                DFPRect d{};
                object->FillInDFPScalingRect(&d);
                out << d.top << ',' << d.bottom << ',' << d.left << ',' << d.right << ';';
            }
        return out.str();
    }
    // What the page covers, at the page's own size in pixels at `resolution` dots per
    // inch: the screen's page area stands for the whole paper.
    void CoveredAt(double resolution, double* width, double* height)
    {
        // The covered area has to hold something; for an empty page the numbers would mean
        // nothing.
        longRect covering{};
        viewer->GetlongRectCoveringAllStuffToPlot(&covering);
        double inchesWide = 0, inchesHigh = 0;
        viewer->GetPagePort()->GetDimensionOfPageInInches(&inchesWide, &inchesHigh);
        // The covered share of the page is scaled to the paper: 350 units of a page 700 wide, on
        // paper 8 inches wide at 300 dots per inch, gives 350 * 8 * 300 / 700 = 1200 pixels.
        const longRect& page = viewer->well.livePrintableArea;
        *width = (covering.right - covering.left) * inchesWide * resolution / (page.right - page.left);
        *height = (covering.bottom - covering.top) * inchesHigh * resolution / (page.bottom - page.top);
    }
};

TEST_F(PagePictureTest, TheSheetsPDFButtonWritesTheCoveredAreaAsOnePage)
{
    ExportPathDialog* sheet = OpenTheSheet();
    ASSERT_NE(sheet, nullptr);
    // The default item is the one that Return presses, which the end of this test relies on.
    EXPECT_EQ(GetDialogDefaultItem(sheet->GetfDialogPtr()), 1);
    EXPECT_EQ(sheet->GetQuartzQuickDrawState(), 1);
    (void)SnapshotWindowToPNG(sheet->GetWindowPtr(), ReviewPicturePath("export-sheet.png").c_str());
    viewer->DoWindowExport(); // a second Export while the sheet is open opens nothing
    EXPECT_EQ(viewer->exportDialog, sheet);

    double width = 0, height = 0;
    // PDF page sizes are in points, 72 to the inch, so a resolution of 72 gives the expected page
    // size directly.
    CoveredAt(72.0, &width, &height);
    const std::string before = Geometry();
    const std::string path = PathOf("Page.pdf");
    ScriptPutFile(path);
    sheet->HandleItemHit(1);
    // None left means that the export really asked for a file name.
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << ReadLog();
    ASSERT_EQ(PDFFilePageCount(path.c_str()), 1);
    double w = 0, h = 0;
    ASSERT_EQ(PDFFilePageSize(path.c_str(), 0, &w, &h), 1);
    EXPECT_NEAR(w, width, 2.0);
    EXPECT_NEAR(h, height, 2.0);
    // The button stores its format in the settings, where the next sheet finds it: 3 for PDF, 2
    // for an image and 1 for a PICT.
    EXPECT_EQ(viewer->exportSettings[kExportFormatSetting], 3);
    EXPECT_EQ(Geometry(), before);
    // State 1 is the one the page port is in on the screen; an export has to bring it back.
    EXPECT_EQ(viewer->GetPagePort()->GetPagePortState(), 1);

    // The page as the screen pass draws the same area.
    cairo_surface_t* exported = RasterisePDFPage(path.c_str(), 0, 1.0);
    ASSERT_NE(exported, nullptr);
    (void)cairo_surface_write_to_png(exported, ReviewPicturePath("export-page-pdf.png").c_str());
    EXPECT_GT(Inked(exported), 200) << "the chart was exported";
    cairo_surface_destroy(exported);

    // The close-down deletes the sheet; Return in a new sheet exports once more.
    RunTheCloseDown();
    EXPECT_EQ(viewer->exportDialog, nullptr);
    sheet = OpenTheSheet();
    ASSERT_NE(sheet, nullptr);
    // A fresh name, so the page counted below can only come from the second export.
    const std::string again = PathOf("Again.pdf");
    ScriptPutFile(again);
    EventRecord key{};
    key.what = keyDown;
    // Character 13 is Return, which presses the default button.
    key.message = 13;
    sheet->HandleKeyDown(key);
    EXPECT_EQ(PDFFilePageCount(again.c_str()), 1);
    RunTheCloseDown();
    EXPECT_EQ(viewer->exportDialog, nullptr);
}

TEST_F(PagePictureTest, TheImageButtonWritesPNGOrJPEGAtTheExportResolution)
{
    viewer->exportSettings[kExportResolutionSetting] = 6; // 1200, held to 300 for images under Quartz
    double expectedWidth = 0, expectedHeight = 0;
    // Measured at 300 and not at the 1200 of the setting, because that is what the image is held
    // to.
    CoveredAt(300.0, &expectedWidth, &expectedHeight);

    ExportPathDialog* sheet = OpenTheSheet();
    ASSERT_NE(sheet, nullptr);
    const std::string png = PathOf("Page.png");
    ScriptPutFile(png);
    sheet->HandleItemHit(2);
    EXPECT_EQ(viewer->exportSettings[kExportFormatSetting], 2);
    EXPECT_EQ(GetDialogDefaultItem(sheet->GetfDialogPtr()), 2) << "the image button becomes the default";
    RunTheCloseDown();
    GError* error = nullptr;
    GdkPixbuf* image = gdk_pixbuf_new_from_file(png.c_str(), &error);
    // The loader's own message is added on failure; error may be null, so it is tested first.
    ASSERT_NE(image, nullptr) << (error ? error->message : "");
    EXPECT_NEAR(gdk_pixbuf_get_width(image), expectedWidth, 8.0);
    EXPECT_NEAR(gdk_pixbuf_get_height(image), expectedHeight, 8.0);
    // The loader reports the resolution stored in the PNG itself. The text belongs to the pixbuf,
    // so it is compared before the pixbuf is released.
    const char* dpi = gdk_pixbuf_get_option(image, "x-dpi");
    ASSERT_NE(dpi, nullptr);
    EXPECT_STREQ(dpi, "300");
    g_object_unref(image);
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_GT(Inked(surface), 1000);
    {
        // The middle row's marker (1.7, 70) sits at the centre of the axis box: between the
        // box's sides on a row below it, and between its top and bottom on that column.
        cairo_surface_flush(surface);
        const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The stride is in bytes and may exceed four times the width, so a row is found through it
        // and the pixel is then indexed as 32 bits.
        const int stride = cairo_image_surface_get_stride(surface);
        // Dark means that red, green and blue all lie below half; the top byte is ignored.
        auto dark = [&](int x, int y) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            return ((p >> 16) & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128;
        };
        // Six tenths of the way down is still inside the axis box but under the middle marker, so
        // the scans from both edges stop at the box's sides.
        const int row = h * 6 / 10;
        int left = 0, right = w - 1;
        while (left < w && !dark(left, row)) ++left;
        while (right > 0 && !dark(right, row)) --right;
        // Sides at 100 and 900 give column 500, the one that should run through the marker.
        const int column = (left + right) / 2;
        std::vector<int> runs; // the first row of each dark run down the column
        // Starts at 1 because each row is compared with the one above it.
        for (int y = 1; y < h; ++y)
            if (dark(column, y) && !dark(column, y - 1)) runs.push_back(y);
        // An ASSERT, because runs[1] and runs[2] are read next.
        ASSERT_GE(runs.size(), 3u) << "top side, marker, bottom side";
        // With box sides at rows 100 and 900 the marker should start near 500. The allowance of a
        // fiftieth of the height also covers the distance from the marker's top to its centre.
        EXPECT_NEAR(runs[1], (runs[0] + runs[2]) / 2.0, h / 50.0) << "the marker is in the middle";
    }
    cairo_surface_destroy(surface);
    (void)std::system(("cp '" + png + "' '" + ReviewPicturePath("export-page.png") + "'").c_str());

    // A ".jpg" name gives a JPEG; Escape writes nothing and closes.
    sheet = OpenTheSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(GetDialogDefaultItem(sheet->GetfDialogPtr()), 2) << "the sheet opens on the last format";
    const std::string jpeg = PathOf("Page.jpg");
    ScriptPutFile(jpeg);
    sheet->HandleItemHit(2);
    RunTheCloseDown();
    const std::string bytes = Read(jpeg);
    // Guards the two reads below; a JPEG file begins with the bytes FF D8.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);

    sheet = OpenTheSheet();
    ASSERT_NE(sheet, nullptr);
    EventRecord key{};
    key.what = keyDown;
    // Character 27 is Escape.
    key.message = 27;
    sheet->HandleKeyDown(key);
    RunTheCloseDown();
    EXPECT_EQ(viewer->exportDialog, nullptr);
    // The two entries are the save dialogs for the PNG and the JPEG.
    EXPECT_EQ(ModalTranscript().size(), 2u) << "Escape asks for no file";
}

TEST_F(PagePictureTest, TheResolutionChosenInTheExportSettingsIsTheOneAnImageIsExportedAt)
{
    // Menu entries of the settings dialog's export resolution and the dots per inch they
    // stand for.
    const std::pair<int, int> resolutions[] = {{1, 72}, {2, 150}};
    for (const auto& [entry, dpi] : resolutions) {
        SCOPED_TRACE(dpi);
        // Each resolution starts with no answers left over from the one before.
        ClearModalScripts();
        viewer->DoViewerPreferences();
        // The cast gives null if the slot is empty or holds another kind of dialog.
        auto* settings = dynamic_cast<ViewerPrefDialog*>(viewer->dialogSlots.exportSettings);
        ASSERT_NE(settings, nullptr);
        // The popup is set first and item 1 hit after it, so that the hit takes the new entry into
        // the settings.
        UDialogUtils::SetPopupMenuItemMenuSelect(settings->GetfDialogPtr(), 10, entry);
        settings->HandleItemHit(1);
        RunTheCloseDown();
        double width = 0, height = 0;
        CoveredAt(dpi, &width, &height);
        ExportPathDialog* sheet = OpenTheSheet();
        ASSERT_NE(sheet, nullptr);
        const std::string png = PathOf("Settings" + std::to_string(dpi) + ".png");
        ScriptPutFile(png);
        sheet->HandleItemHit(2);
        RunTheCloseDown();
        GError* error = nullptr;
        GdkPixbuf* image = gdk_pixbuf_new_from_file(png.c_str(), &error);
        ASSERT_NE(image, nullptr) << (error ? error->message : "");
        EXPECT_NEAR(gdk_pixbuf_get_width(image), width, 4.0);
        EXPECT_NEAR(gdk_pixbuf_get_height(image), height, 4.0);
        const char* written = gdk_pixbuf_get_option(image, "x-dpi");
        // If the file carries no resolution, an empty text is compared and the check fails.
        EXPECT_STREQ(written ? written : "", std::to_string(dpi).c_str());
        g_object_unref(image);
    }
}

TEST_F(PagePictureTest, AnExportedImageIsWhatItsNameSaysAndANameOfAnotherFormatIsRefused)
{
    struct Case {
        const char* name;
        const char* leading;   // the file's first bytes; null: refused, the old file kept
    };
    // The ending decides the format whatever its case, and a name without one gives a PNG. An
    // ending that stands for no offered image format is refused, and so is ".2024", which is not
    // taken as part of a plain name.
    const Case cases[] = {
        {"Page.PNG", "\x89PNG"},   {"Page", "\x89PNG"},      {"Page.jpeg", "\xFF\xD8\xFF"},
        {"Page.tif", "II*"},       {"Page.tiff", "II*"},     {"Page.bmp", "BM"},
        {"Page.gif", nullptr},     {"Page.pdf", nullptr},    {"Page.2024", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModalScripts();
        const std::string path = PathOf(c.name);
        {
            // There is a file under the name before each export, so a refusal can be seen to keep
            // it and a success to replace it.
            std::ofstream out(path, std::ios::binary);
            out << "the older file";
        }
        ExportPathDialog* sheet = OpenTheSheet();
        ASSERT_NE(sheet, nullptr);
        ScriptPutFile(path);
        // A refusal shows an alert that needs an answer. Nothing is queued for the other names,
        // and the count of pending answers at the end shows whether the alert appeared where it
        // was expected.
        if (!c.leading) ScriptStandardAlert(1);
        sheet->HandleItemHit(2);
        RunTheCloseDown();
        const std::string bytes = Read(path);
        if (c.leading) {
            // The length comes from strlen, which works because none of the listed beginnings
            // contains a zero byte; for TIFF the zero that follows "II*" is left out.
            EXPECT_EQ(bytes.compare(0, std::strlen(c.leading), c.leading), 0);
        } else {
            EXPECT_EQ(bytes, "the older file");
            // Title and message are searched as one text, so it does not matter which of them
            // names the formats.
            bool told = false;
            for (const ModalTranscriptEntry& e : ModalTranscript())
                if (e.kind == kModalStandardAlert && (e.title + " " + e.message).find(".png") != std::string::npos)
                    told = true;
            EXPECT_TRUE(told) << "a stop alert names the formats offered";
        }
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
    }
}

TEST_F(PagePictureTest, AnExportThatCannotBeWrittenSaysSoAndKeepsTheOldFile)
{
    struct Case {
        const char* name;
        bool lockFolder;   // the folder takes no new file
        int button;        // 1 PDF, 2 image
    };
    const Case cases[] = {
        {"pdf over a file that cannot be replaced", false, 1},
        {"image over a file that cannot be replaced", false, 2},
        {"pdf into a folder that takes no file", true, 1},
        {"image into a folder that takes no file", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModalScripts();
        // The position in the table gives each case a folder of its own; the third case uses
        // "locked-2".
        const std::string folder = PathOf(std::string("locked-") + std::to_string(&c - cases));
        ASSERT_EQ(system(("mkdir -p '" + folder + "'").c_str()), 0);
        // The ending matches the button, so a refusal cannot come from a name of the wrong format.
        const std::string old = folder + (c.button == 1 ? "/Page.pdf" : "/Page.png");
        {
            std::ofstream out(old, std::ios::binary);
            out << "the older file";
        }
        // Taken after the old file is written, since the lock would prevent that. Where the lock
        // cannot be had, the case is skipped and does not fail.
        const auto lock = ImmutableForTheCase(c.lockFolder ? folder : old);
        if (!lock) continue;
        ExportPathDialog* sheet = OpenTheSheet();
        ASSERT_NE(sheet, nullptr);
        ScriptPutFile(old);
        ScriptStandardAlert(1);
        sheet->HandleItemHit(static_cast<short>(c.button));
        RunTheCloseDown();
        EXPECT_EQ(Read(old), "the older file");
        bool named = false;
        // Either kind of alert will do, but its text must contain the full path.
        for (const ModalTranscriptEntry& e : ModalTranscript())
            if ((e.kind == kModalStandardAlert || e.kind == kModalAlert) &&
                (e.title + " " + e.message).find(old) != std::string::npos)
                named = true;
        EXPECT_TRUE(named) << "a stop alert names the file";
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
    }
}

TEST_F(PagePictureTest, ManyExportsAndCopiesLeaveEveryRectangleAsItWas)
{
    const std::string before = Geometry();
    // Twenty rounds, so that a small shift left behind by each export or copy would add up and
    // show.
    for (int k = 0; k < 20; ++k) {
        const std::string path = PathOf("Page" + std::to_string(k) + ".pdf");
        ScriptPutFile(path);
        viewer->exportSettings[kExportFormatSetting] = 3;
        // Goes through the six menu entries in turn: k = 0 gives 1, k = 5 gives 6 and k = 6 gives
        // 1 again.
        viewer->exportSettings[kExportResolutionSetting] = 1 + k % 6;
        // Runs the export without the sheet; the file name is still asked for, so an answer is
        // queued in each round.
        viewer->DoWindowExportAfterUserHasSelectedPathway();
        ASSERT_EQ(PDFFilePageCount(path.c_str()), 1) << k;
        viewer->CopyGraphicsViewerToClipboard();
    }
    EXPECT_EQ(Geometry(), before);
    EXPECT_EQ(viewer->GetPagePort()->GetPagePortState(), 1);
}

TEST_F(PagePictureTest, ResolutionsAndClipboardParametersFollowTheSettings)
{
    // The image format under Quartz is held to 300 dots per inch; the picture format is not.
    const double screen = viewer->GetPagePort()->GetScreenResolution();
    double width = 0, height = 0;
    // The expected size for the 300 dots per inch passed to the picture pass below.
    CoveredAt(300.0, &width, &height);
    ViewerPageOutput::PagePicture image;
    viewer->exportSettings[kExportResolutionSetting] = 6;
    ASSERT_EQ(viewer->RunThePagePicturePass(300, nullptr, screen, ViewerPageOutput::PagePictureOutput::kImage, 0,
                                            1, &image),
              1);
    EXPECT_NEAR(cairo_image_surface_get_width(image.image), width, 8.0);
    // The pass hands its image over, and the caller destroys it.
    cairo_surface_destroy(image.image);

    // A clipboard copy at 600 dots per inch says 300, its source rectangle halved.
    viewer->exportSettings[kClipboardResolutionSetting] = 5;
    // Entry 5 stands for 600 dots per inch.
    char** pdf = nullptr;
    Picture** picture = nullptr;
    OpenCPicParams parameters{};
    viewer->CopyGraphicsViewerToHandle(&pdf, &picture, &parameters);
    ASSERT_NE(pdf, nullptr);
    // Under Quartz the PDF handle is filled and the picture stays null.
    EXPECT_EQ(picture, nullptr);
    // hRes is a fixed-point number with 16 fraction bits, so 300 is stored as 19660800.
    EXPECT_EQ(parameters.hRes, 300 << 16);
    // A second pass at 600 gives the rectangle before halving; one 4000 high there has to come out
    // 2000 high in the copy's parameters.
    ViewerPageOutput::PagePicture at600;
    ASSERT_EQ(viewer->RunThePagePicturePass(600, nullptr, screen, ViewerPageOutput::PagePictureOutput::kPDF, 1, 1,
                                            &at600),
              1);
    const longRect& b = at600.rendered;
    EXPECT_EQ(parameters.srcRect.bottom - parameters.srcRect.top, (b.bottom - b.top) / 2);
    EXPECT_EQ(parameters.srcRect.right - parameters.srcRect.left, (b.right - b.left) / 2);
    // Both handles were handed to the caller, so they are disposed of here; the rectangle read
    // through b is no longer needed by then.
    DisposeHandle(pdf);
    DisposeHandle(at600.pdf);
}

// The exported image has the size of what the page holds at the export's resolution,
// whatever the screen's magnification and scroll, and the drawing fills it.
TEST_F(PagePictureTest, TheExportedImageFollowsThePageNotTheWindowsMagnification)
{
    // With the chart's legend: its size is measured where it is drawn, and the window's
    // magnification is not the output's.
    viewer->chart.legendOn = 1;
    // Both exports are given the same screen resolution, so the window's magnification and scroll
    // are what differs between them.
    const double screen = viewer->GetPagePort()->GetScreenResolution();
    // Uses EXPECT because a gtest ASSERT cannot stand in a lambda that returns a value. The caller
    // checks the surface for null and destroys it.
    auto exportImage = [&](const char* name) {
        ViewerPageOutput::PagePicture image;
        EXPECT_EQ(viewer->RunThePagePicturePass(300, nullptr, screen, ViewerPageOutput::PagePictureOutput::kImage,
                                                0, 1, &image),
                  1);
        if (image.image) (void)cairo_surface_write_to_png(image.image, ReviewPicturePath(name).c_str());
        return image.image;
    };
    // The drawing fills the picture, but for the copy margin round it.
    auto expectFilled = [](cairo_surface_t* image, const char* name) {
        cairo_surface_flush(image);
        const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        // The bounds start inside out, so a blank picture leaves right - left negative and fails
        // the checks below.
        int left = width, right = -1, top = height, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, data + y * stride + 4 * x, 4);
                // The top byte carries no colour and is masked off before the pixel is compared
                // with white.
                if ((pixel & 0xFFFFFF) == 0xFFFFFF) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        // The ink has to span more than six tenths of each side: over 600 pixels of a picture 1000
        // wide.
        EXPECT_GT(right - left, width * 6 / 10) << name;
        EXPECT_GT(bottom - top, height * 6 / 10) << name;
        // The last column must stay white; ink there would mean that the drawing is cut off at the
        // edge.
        EXPECT_LT(right, width - 1) << name << ": the legend is inside the picture";
    };
    SetBevelButtonMenuValue(viewer->controls.magnification, 1);
    viewer->PlatenScaleHasChanged();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // Without a legend on the screen the case would not test its measuring, so it stops here.
    ASSERT_EQ(viewer->drawing.chartLegendDrawn[0], 1) << "the screen drew the legend";
    cairo_surface_t* fitted = exportImage("export-image-fitted.png");
    ASSERT_NE(fitted, nullptr);
    expectFilled(fitted, "fitted");

    // At 700 %, scrolled into the page as the magnifier leaves it.
    SetBevelButtonMenuValue(viewer->controls.magnification, 33);
    // The order is scale, offsets, bars, then drawing, so the bars are checked against the new
    // scale and scroll position.
    viewer->PlatenScaleHasChanged();
    viewer->drawing.globalOffset[0] = -300;
    viewer->drawing.globalOffset[1] = -200;
    viewer->CheckScrollBarSettings();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* magnified = exportImage("export-image-at-700.png");
    ASSERT_NE(magnified, nullptr);
    expectFilled(magnified, "at 700 %");
    EXPECT_EQ(cairo_image_surface_get_width(magnified), cairo_image_surface_get_width(fitted));
    EXPECT_EQ(cairo_image_surface_get_height(magnified), cairo_image_surface_get_height(fitted));
    // The size checks above do not stop the test, and the pixels are compared only for pictures of
    // equal size.
    if (cairo_image_surface_get_width(magnified) == cairo_image_surface_get_width(fitted) &&
        cairo_image_surface_get_height(magnified) == cairo_image_surface_get_height(fitted)) {
        const long differing = CompareSurfaces(magnified, fitted, 16);
        // One pixel in a thousand may differ: 1000 for a picture of 1000 by 1000.
        EXPECT_LE(differing, cairo_image_surface_get_width(fitted) * cairo_image_surface_get_height(fitted) / 1000)
            << "the same picture at both magnifications";
    }
    cairo_surface_destroy(fitted);
    cairo_surface_destroy(magnified);
}

TEST_F(PagePictureTest, AnEmptyPageBeepsForCopyAndExport)
{
    SetChartTypeByID(viewer, kChartTypeNone);
    // Drawn again after the chart is taken away, so that the covered area below is that of the
    // empty page.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    longRect covering{};
    viewer->GetlongRectCoveringAllStuffToPlot(&covering);
    ASSERT_EQ(covering.left, -65000);
    const std::string path = PathOf("Empty.pdf");
    viewer->exportSettings[kExportFormatSetting] = 3;
    viewer->DoWindowExportAfterUserHasSelectedPathway(); // no file is asked for
    // The empty page is noticed before the save dialog would open, so the transcript stays empty.
    EXPECT_EQ(ModalTranscript().size(), 0u);
    EXPECT_FALSE(Exists(path));
    char** pdf = nullptr;
    Picture** picture = nullptr;
    OpenCPicParams parameters{};
    // With nothing to copy both handles stay null, so there is nothing to dispose of here.
    viewer->CopyGraphicsViewerToHandle(&pdf, &picture, &parameters);
    EXPECT_EQ(pdf, nullptr);
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(viewer->GetPagePort()->GetPagePortState(), 1);
}

TEST_F(PagePictureTest, CopyPutsThePageOnTheClipboardAsPDFAndCopyAsPDFAddsPNG)
{
    const std::string before = Geometry();
    viewer->DoCopyCommand();
    std::string pdf, png;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("application/pdf", &pdf));
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    // The clipboard's bytes go into a file because the page counter and the rasteriser take a
    // path.
    const std::string path = Make("Clipboard.pdf", pdf);
    EXPECT_EQ(PDFFilePageCount(path.c_str()), 1);
    cairo_surface_t* page = RasterisePDFPage(path.c_str(), 0, 1.0);
    ASSERT_NE(page, nullptr);
    EXPECT_GT(Inked(page), 200);
    cairo_surface_destroy(page);
    EXPECT_EQ(Geometry(), before);

    viewer->DoCopyZavuDirerPCommand();
    EXPECT_TRUE(ReadClipboardAsForeignApplication("application/pdf", &pdf));
    ASSERT_TRUE(ReadClipboardAsForeignApplication("image/png", &png));
    // Compared from the second byte, since a PNG begins with 0x89 before the letters.
    EXPECT_EQ(png.compare(1, 3, "PNG"), 0);
    // The flag is 0 again after the command, so it does not carry over into a later copy.
    EXPECT_EQ(viewer->copyForWordProcessors, 0);
}

} // namespace

namespace {

TEST_F(PagePictureTest, ARectangleOfThePageExportsAtThePagesOwnSize)
{
    const longRect& page = viewer->well.livePrintableArea;
    // A longRect is filled as top, bottom, left, right, so this area is 200 high and 300 wide.
    longRect area{page.top + 20, page.top + 220, page.left + 30, page.left + 330};
    double inchesWide = 0, inchesHigh = 0;
    viewer->GetPagePort()->GetDimensionOfPageInInches(&inchesWide, &inchesHigh);
    // The area's share of the paper in points: on a page 600 units wide for 8 inches, 300 * 8 * 72
    // / 600 = 288.
    const double width = 300.0 * inchesWide * 72.0 / (page.right - page.left);
    const double height = 200.0 * inchesHigh * 72.0 / (page.bottom - page.top);
    const std::string before = Geometry();
    const std::string path = PathOf("Area.pdf");
    ScriptPutFile(path);
    viewer->exportSettings[kExportFormatSetting] = 3;
    viewer->DoWindowExportFromRectangle(&area);
    ASSERT_EQ(PDFFilePageCount(path.c_str()), 1);
    double w = 0, h = 0;
    ASSERT_EQ(PDFFilePageSize(path.c_str(), 0, &w, &h), 1);
    EXPECT_NEAR(w, width, 2.0);
    EXPECT_NEAR(h, height, 2.0);
    EXPECT_EQ(Geometry(), before);

    // Asked for from a rectangle when no single rectangle is selected any more: nothing is
    // exported and the request is forgotten.
    const size_t asked = ModalTranscript().size();
    // A value other than 0 stands for a waiting request; after the hit it has to be 0 again.
    viewer->exporting.rectangleRequest = 1812;
    ExportPathDialog* sheet = OpenTheSheet();
    ASSERT_NE(sheet, nullptr);
    // No file name is queued, and the unchanged transcript length below shows that none was asked
    // for.
    sheet->HandleItemHit(1);
    EXPECT_EQ(viewer->exporting.rectangleRequest, 0);
    EXPECT_EQ(viewer->exporting.rectangleExportRunning, 0);
    EXPECT_EQ(ModalTranscript().size(), asked);
    RunTheCloseDown();
}

} // namespace

namespace {

TEST_F(PagePictureTest, TheSheetShowsTheVectorButtonOfTheDrawingMode)
{
    ExportPathDialog* sheet = OpenTheSheet();
    ASSERT_NE(sheet, nullptr);
    DialogRef d = sheet->GetfDialogPtr();
    Rect bounds{};
    GetWindowPortBounds(sheet->GetWindowPtr(), &bounds);
    // The dialog is 172 high as laid out and loses 52, which leaves 120.
    EXPECT_EQ(bounds.bottom - bounds.top, 172 - 52) << "the spare rows are cut off";
    auto shown = [&](short item) { return IsControlVisible(UDialogUtils::GetItemControlHandle(d, item)); };
    EXPECT_FALSE(shown(7));
    EXPECT_FALSE(shown(8));
    EXPECT_FALSE(shown(9));
    // The mode can be changed while the sheet is open, and the items are shown or hidden at once.
    sheet->SetQuartzQuickDrawState(0);
    EXPECT_TRUE(shown(9));
    EXPECT_FALSE(shown(8));
    Rect spare{}, note{};
    UDialogUtils::GetItemRect(d, 7, &spare);
    UDialogUtils::GetItemRect(d, 9, &note);
    // Item 9 is moved to the left edge of item 7 and one pixel below its bottom.
    EXPECT_EQ(note.left, spare.left);
    EXPECT_EQ(note.top, spare.bottom + 1);
    sheet->SetQuartzQuickDrawState(1);
    EXPECT_FALSE(shown(9));
    // QuickDraw mode exports a picture for item 1.
    viewer->MovableModalDialogWasHit(5);
    // Nothing in this test sets the format, so 3 is the value that the sheet found when it opened.
    EXPECT_EQ(viewer->exportSettings[kExportFormatSetting], 3) << "Cancel exports nothing and keeps the format";
    RunTheCloseDown();
    EXPECT_EQ(viewer->exportDialog, nullptr);
}

} // namespace

namespace {

TEST_F(PagePictureTest, TheMenuCommandsReachTheSheetAndTheClipboard)
{
    // The menu commands act on the front window, so the viewer is shown and selected first.
    ShowWindow(viewer->GetWindowPtr());
    SelectWindow(viewer->GetWindowPtr());
    ASSERT_TRUE(DoHandleKBCommandNew('ExFi'));
    ExportPathDialog* sheet = viewer->exportDialog;
    ASSERT_NE(sheet, nullptr) << "File > Export… shows the sheet";
    const std::string path = PathOf("FromMenu.pdf");
    // Queued once the sheet is open and before its button is hit, as that hit asks for the name.
    ScriptPutFile(path);
    sheet->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(PDFFilePageCount(path.c_str()), 1);

    // The sheet was in front, so the viewer is selected again before the next command.
    SelectWindow(viewer->GetWindowPtr());
    ASSERT_TRUE(DoHandleKBCommandNew('CoWP'));
    std::string png;
    EXPECT_TRUE(ReadClipboardAsForeignApplication("image/png", &png));
}

TEST_F(PagePictureTest, ACreatorThatCannotBeWrittenYetIsRetriedFromIdleTime)
{
    FSSpec file{};
    (void)FSPathMakeFSSpec(PathOf("not yet there.png").c_str(), &file);
    viewer->exportSettings[kExportCreatorSetting] = 2;
    // The file does not exist, so its creator cannot be set now and the change is kept in the
    // application's pending record.
    viewer->GiveTheExportedFileItsCreator(&file, viewer->CreatorOfExportedFiles());
    const auto& pending = app->GetThePendingCreatorChange();
    EXPECT_EQ(pending.active, 1);
    // Four characters packed into 32 bits, the first one highest: 0x3842494D.
    EXPECT_EQ(pending.creator, static_cast<uint32_t>('8BIM'));
    // Only the waiting record is checked, with its 20 attempts and period of 5; no idle time runs
    // in this test.
    EXPECT_EQ(pending.attemptsAllowed, 20);
    EXPECT_EQ(pending.period, 5);
}

} // namespace

namespace {

TEST_F(PagePictureTest, WithoutQuartzTheVectorButtonWritesAPICTAtTheFullResolution)
{
    // Turned off before the sheet opens, because the sheet takes its mode from the window. The
    // qualified name calls the base class's version directly.
    viewer->BaseWindow::SetShouldWeUseQuartzForGraphics(0);
    viewer->exportSettings[kExportResolutionSetting] = 6;
    ExportPathDialog* sheet = OpenTheSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetQuartzQuickDrawState(), 0);
    const std::string path = PathOf("Page.pict");
    ScriptPutFile(path);
    sheet->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(viewer->exportSettings[kExportFormatSetting], 1);
    const std::string bytes = Read(path);
    // Makes sure that the header and the frame, which ends at byte 522, are there before they are
    // read.
    ASSERT_GT(bytes.size(), 600u);
    // The picture's frame (after the 512-byte header and the size) is the covered area in
    // pixels at 1200 dots per inch.
    auto at = [&](size_t offset) {
        // Joins two bytes, high one first, into a signed 16-bit number: 0x01 and 0x2C give 300.
        // The casts to uint8_t keep a byte above 0x7F from being extended with its sign.
        return static_cast<int16_t>((static_cast<uint8_t>(bytes[offset]) << 8) | static_cast<uint8_t>(bytes[offset + 1]));
    };
    double width = 0, height = 0;
    // The setting's 1200 applies in full here, unlike for an image under Quartz.
    CoveredAt(1200.0, &width, &height);
    // After the two size bytes come top, left, bottom and right, two bytes each, so right is at 8
    // and left at 4. One percent of difference is allowed.
    EXPECT_NEAR(at(512 + 8) - at(512 + 4), width, width / 100);
    EXPECT_NEAR(at(512 + 6) - at(512 + 2), height, height / 100);
    // Quartz is turned back on before the base class takes the viewer down.
    viewer->SetShouldWeUseQuartzForGraphics(1);
}

} // namespace

namespace {

TEST_F(PagePictureTest, TheFileFormsWriteWithoutAskingAndThePageFormAnswersPDFOnly)
{
    struct Case {
        int format;
        const char* name;
        bool written;
    };
    // Given a file, the PDF and PICT formats write it and answer 1; the image format answers 0 and
    // leaves no file.
    const Case cases[] = {{3, "Given.pdf", true}, {1, "Given.pict", true}, {2, "Given.png", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        viewer->exportSettings[kExportFormatSetting] = c.format;
        FSSpec file{};
        const std::string path = PathOf(c.name);
        (void)FSPathMakeFSSpec(path.c_str(), &file);
        EXPECT_EQ(viewer->DoWindowExport(&file), c.written ? 1 : 0);
        EXPECT_EQ(Exists(path), c.written);
    }
    EXPECT_EQ(ModalTranscript().size(), 0u) << "nothing was asked";
    EXPECT_EQ(PDFFilePageCount(PathOf("Given.pdf").c_str()), 1);
    const std::string pict = Read(PathOf("Given.pict"));
    // 522 is the 512-byte header plus the ten bytes of size and frame, so a longer file holds some
    // drawing too.
    ASSERT_GT(pict.size(), 522u);
    // The header of a PICT file is 512 zero bytes, put before the picture data.
    EXPECT_EQ(pict.substr(0, 512), std::string(512, '\0'));

    // A copy, so the call gets a rectangle of its own and not the viewer's live one.
    longRect area = viewer->well.livePrintableArea;
    viewer->exportSettings[kExportFormatSetting] = 2;
    // For the image format the answer is null, and there is no handle to dispose of.
    EXPECT_EQ(viewer->DoPageExportFromRectangleOfCurrentPageCreatePDF(&area), nullptr);
    viewer->exportSettings[kExportFormatSetting] = 3;
    Handle pdf = viewer->DoPageExportFromRectangleOfCurrentPageCreatePDF(&area);
    ASSERT_NE(pdf, nullptr);
    // The handle's bytes do not end in a zero, so the text is made with an explicit length of 5.
    EXPECT_EQ(std::string(*pdf, 5), "%PDF-");
    DisposeHandle(pdf);
}

} // namespace
