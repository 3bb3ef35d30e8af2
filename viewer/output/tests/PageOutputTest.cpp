// A viewer's pages leaving the screen: File > Print… through the print loop into a PDF file,
// drawn as the fixture's print pass draws the page, and Export All Pages as PDF with one
// page per viewer page, its document information, and the file left alone on failure.
#include "viewer/core/ViewerPageOutput.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/ApplicationProgress.h"
#include "foundation/collections/PointerList.h"
#include "graphics/port/PagePort.h"
#include "platform/printing/Printing.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <glib.h>
#include <poppler.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class PageOutputTest : public HeadlessViewerTestOf<ViewerPageOutput> {
protected:
    void SetUp() override
    {
        HeadlessViewerTestOf::SetUp();
        SizeWindow(viewer->GetWindowPtr(), 700, 600, false);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetVariablePicks(viewer, 0, 1);
        // The screen places the chart; output uses its place.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
    }
    void TearDown() override
    {
        ClearModalScripts();
        HeadlessViewerTestOf::TearDown();
    }
    // Pixels of the image that are not white.
    static long Inked(cairo_surface_t* image)
    {
        cairo_surface_t* white = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(image),
                                                            cairo_image_surface_get_height(image));
        cairo_t* cr = cairo_create(white);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        const long inked = CompareSurfaces(image, white, 16);
        cairo_surface_destroy(white);
        return inked;
    }
    // The part of `image` from (left, top) that is as large as `like`.
    static cairo_surface_t* Crop(cairo_surface_t* image, double left, double top, cairo_surface_t* like)
    {
        cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(like),
                                                           cairo_image_surface_get_height(like));
        cairo_t* cr = cairo_create(part);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, image, -std::lround(left), -std::lround(top));
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(part);
        return part;
    }
    static std::string Information(const std::string& path, gchar* (*field)(PopplerDocument*))
    {
        gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
        PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
        g_free(uri);
        if (!document) return "(unreadable)";
        gchar* text = field(document);
        std::string value = text ? text : "";
        g_free(text);
        g_object_unref(document);
        return value;
    }
};

TEST_F(PageOutputTest, PrintingThePageDrawsItAsTheFixturesPrintPassDoes)
{
    const longRect frame = viewer->chart.frame;
    const std::string printed = PathOf("Printed.pdf");
    ScriptPrint(printed);
    ASSERT_EQ(viewer->PrintTheWIndow(), 1);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_EQ(PDFFilePageCount(printed.c_str()), 1);
    // The print leaves the page as the screen shows it, and no context behind.
    EXPECT_EQ(viewer->GetPagePort()->GetPagePortState(), 1);
    EXPECT_EQ(viewer->drawing.screenContext, nullptr);
    EXPECT_EQ(viewer->drawing.renderingOutput, 0);
    EXPECT_EQ(viewer->chart.frame.left, frame.left);
    EXPECT_EQ(viewer->chart.frame.top, frame.top);
    EXPECT_EQ(viewer->chart.frame.right, frame.right);
    EXPECT_EQ(viewer->chart.frame.bottom, frame.bottom);

    // The fixture prints the page at the page's corner; the print loop at the corner of
    // the paper's imageable area.
    PMPageFormat format = nullptr;
    ASSERT_EQ(viewer->LoadAndUnflattenPageFormat(&format), noErr);
    PMRect paper{};
    ASSERT_EQ(PMGetAdjustedPaperRect(format, &paper), noErr);
    PMRelease(format);
    const std::string expected = PathOf("Expected.pdf");
    ASSERT_EQ(RunThePDFPrintPass(viewer, expected.c_str(), 1, 1), 1);

    cairo_surface_t* fromPrint = RasterisePDFPage(printed.c_str(), 0, 1.0);
    cairo_surface_t* fromFixture = RasterisePDFPage(expected.c_str(), 0, 1.0);
    ASSERT_NE(fromPrint, nullptr);
    ASSERT_NE(fromFixture, nullptr);
    (void)cairo_surface_write_to_png(fromPrint, ReviewPicturePath("page-output-printed.png").c_str());
    (void)cairo_surface_write_to_png(fromFixture, ReviewPicturePath("page-output-fixture.png").c_str());
    cairo_surface_t* page = Crop(fromPrint, -paper.left, -paper.top, fromFixture);
    const long total = static_cast<long>(cairo_image_surface_get_width(page)) * cairo_image_surface_get_height(page);
    EXPECT_GT(Inked(page), 100) << "the chart was printed";
    const long differing = CompareSurfaces(page, fromFixture, 96);
    EXPECT_GE(differing, 0);
    EXPECT_LT(differing, total / 500) << differing;
    cairo_surface_destroy(page);
    cairo_surface_destroy(fromPrint);
    cairo_surface_destroy(fromFixture);
}

TEST_F(PageOutputTest, AllPagesGoIntoOnePDFWithTitleAuthorAndCreator)
{
    ASSERT_EQ(AddPage(viewer), 1); // an empty second page, made active
    const unsigned char title[] = "\x07Results";
    SetWTitle(viewer->GetWindowPtr(), title);
    const std::string path = PathOf("Pages.pdf");
    ScriptPutFile(path);
    viewer->exportSettings[kExportFormatSetting] = 2; // an image format still gives one PDF page per page
    viewer->SetActivePage(0, 0);
    const longRect frame = viewer->chart.frame;
    viewer->SetActivePage(1, 0);
    viewer->DoWindowExportAllPagesAsPDF();
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_EQ(PDFFilePageCount(path.c_str()), 2);
    EXPECT_EQ(viewer->exportSettings[kExportFormatSetting], 2);
    viewer->SetActivePage(0, 0);
    EXPECT_EQ(viewer->chart.frame.left, frame.left);
    EXPECT_EQ(viewer->chart.frame.top, frame.top);
    EXPECT_EQ(viewer->chart.frame.right, frame.right);
    EXPECT_EQ(viewer->chart.frame.bottom, frame.bottom);
    viewer->SetActivePage(1, 0);
    // The progress told each page before it was drawn, and closed.
    const ProgressRecord& progress = app->GetProgressRecord();
    EXPECT_EQ(progress.shown, 0);
    EXPECT_EQ(progress.title, "Exporting PDF...");
    EXPECT_EQ(progress.percent, 50);
    EXPECT_EQ(progress.text, "Exporting Page  2");
    EXPECT_EQ(progress.updates, 2);
    EXPECT_EQ(viewer->GetActivePage(), 1);

    // Each page as it prints.
    const std::string expected = PathOf("Expected.pdf");
    std::vector<PdfMediaBox> boxes;
    ASSERT_EQ(RunThePDFPrintPass(viewer, expected.c_str(), 1, 2, &boxes), 2);
    EXPECT_EQ(viewer->GetActivePage(), 1);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        double w = 0, h = 0;
        ASSERT_EQ(PDFFilePageSize(path.c_str(), k, &w, &h), 1);
        EXPECT_NEAR(w, boxes[k].width, 1.0);
        EXPECT_NEAR(h, boxes[k].height, 1.0);
        cairo_surface_t* exported = RasterisePDFPage(path.c_str(), k, 1.0);
        cairo_surface_t* printed = RasterisePDFPage(expected.c_str(), k, 1.0);
        ASSERT_NE(exported, nullptr);
        ASSERT_NE(printed, nullptr);
        const std::string name = "page-output-all-pages-" + std::to_string(k + 1) + ".png";
        (void)cairo_surface_write_to_png(exported, ReviewPicturePath(name.c_str()).c_str());
        const long total = static_cast<long>(cairo_image_surface_get_width(exported)) *
                           cairo_image_surface_get_height(exported);
        if (k == 0) EXPECT_GT(Inked(exported), 100) << "page 1 holds the chart";
        else EXPECT_LT(Inked(exported), 100) << "page 2 is empty";
        const long differing = CompareSurfaces(exported, printed, 96);
        EXPECT_GE(differing, 0);
        EXPECT_LT(differing, total / 500) << differing;
        cairo_surface_destroy(exported);
        cairo_surface_destroy(printed);
    }

    EXPECT_EQ(Information(path, poppler_document_get_title), "Results");
    EXPECT_FALSE(Information(path, poppler_document_get_author).empty());
    EXPECT_EQ(Information(path, poppler_document_get_creator), "Quorel");
}

TEST_F(PageOutputTest, AnExportThatCannotBeWrittenKeepsTheFileThatWasThere)
{
    // Cancelled: the file stays as it was.
    const std::string old = Make("Pages.pdf", "an older PDF");
    ScriptPutFileCancel();
    EXPECT_EQ(viewer->ExportAllViewerPagesToPDF("Results", "Someone"), 0);
    EXPECT_EQ(Read(old), "an older PDF");

    // Into a folder that does not exist: nothing is written anywhere.
    const std::string missing = PathOf("no such folder/Pages.pdf");
    ScriptPutFile(missing);
    AllowHeadlessAnswers();
    EXPECT_EQ(viewer->ExportAllViewerPagesToPDF("Results", "Someone"), 0);
    EXPECT_FALSE(Exists(missing));
    EXPECT_EQ(Read(old), "an older PDF");
    // The alert names the file and, below it, why it was not written.
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "The PDF file could not be made.");
    EXPECT_EQ(ModalTranscript().back().message, missing + "\nThe folder is no longer there.");

    // Over the old file: replaced whole.
    ScriptPutFile(old);
    EXPECT_EQ(viewer->ExportAllViewerPagesToPDF("Results", "Someone"), 1);
    EXPECT_EQ(PDFFilePageCount(old.c_str()), 1);
    EXPECT_EQ(Information(old, poppler_document_get_author), "Someone");
}

TEST(PageOutputResolution, MenuValuesGiveTheirDotsPerInch)
{
    const int table[][2] = {{1, 72}, {2, 150}, {3, 300}, {4, 450}, {5, 600}, {6, 1200}, {0, 72}, {7, 72}, {-1, 72}};
    for (const auto& row : table) EXPECT_EQ(ViewerPageOutput::GetResolutionFromMenuValue(row[0]), row[1]) << row[0];
}

} // namespace

namespace {

// Printing twice leaves every rectangle where it was and what Undo brings back intact: the
// printed pages go back as they were taken, not through an integer re-map.
TEST_F(PageOutputTest, PrintingLeavesTheRectanglesAndTheUndoStoreAsTheyWere)
{
    SetSelectedTool(viewer, 3);
    const longRect& page = viewer->well.livePrintableArea;
    auto* box = new BXOtherPlotObjects(viewer);
    box->SetState(kPageObjectFilledRectangle);
    longRect f{page.top + 13, page.top + 77, page.left + 17, page.left + 141};
    box->SetFrame(&f);
    box->SetSelected(1);
    viewer->pages.objects->Push(box);
    box->StartToReportChanges();
    viewer->DoClearCommand();
    ASSERT_TRUE(box->IsObjectSetAsUndoableDeleted());
    ASSERT_NE(viewer->window.undo[0], nullptr);
    const int32_t records = viewer->window.undo[0]->Howmany();
    const longRect frame = viewer->chart.frame, objectFrame = *box->GetFrame();

    for (int i = 0; i < 2; ++i) {
        ScriptPrint(PathOf("Printed" + std::to_string(i) + ".pdf"));
        ASSERT_EQ(viewer->PrintTheWIndow(), 1);
    }
    EXPECT_EQ(viewer->printedPageGeometry, nullptr);
    for (const auto& [now, was] : {std::pair{viewer->chart.frame, frame}, std::pair{*box->GetFrame(), objectFrame}}) {
        EXPECT_EQ(now.top, was.top);
        EXPECT_EQ(now.left, was.left);
        EXPECT_EQ(now.bottom, was.bottom);
        EXPECT_EQ(now.right, was.right);
    }
    ASSERT_NE(viewer->window.undo[0], nullptr) << "printing emptied the undo store";
    EXPECT_EQ(viewer->window.undo[0]->Howmany(), records);
    viewer->DoUndoCommand();
    EXPECT_FALSE(box->IsObjectSetAsUndoableDeleted());
}

} // namespace
