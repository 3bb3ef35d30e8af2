#include "platform/printing/Printing.h"

#include "platform/core/Memory.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>
#include <gtk/gtkunixprint.h>
#include <poppler.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The colour (0xRRGGBB) of a PDF page at a point in points from its top left corner.
uint32_t PdfPixel(const std::string& path, int pageIndex, double x, double y)
{
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) return 0xFFFFFFFF;
    PopplerPage* page = poppler_document_get_page(document, pageIndex);
    double w = 0, h = 0;
    poppler_page_get_size(page, &w, &h);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    poppler_page_render(page, cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image) +
                                            static_cast<int>(y) * cairo_image_surface_get_stride(image));
    uint32_t pixel = row[static_cast<int>(x)] & 0xFFFFFF;
    cairo_surface_destroy(image);
    g_object_unref(page);
    g_object_unref(document);
    return pixel;
}

// The size of a PDF file's first page in points.
void PdfFirstPageSize(const std::string& path, double* width, double* height)
{
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) return;
    PopplerPage* page = poppler_document_get_page(document, 0);
    if (page) poppler_page_get_size(page, width, height);
    if (page) g_object_unref(page);
    g_object_unref(document);
}

std::string TempPath(const char* leaf)
{
    FSSpec spec{};
    EXPECT_EQ(CreatePrivateTemporaryFile("printing-", leaf, &spec), noErr);
    std::remove(spec.path);
    return spec.path;
}

struct PrintingTest : ::testing::Test {
    PMPrintSession session = nullptr;
    PMPageFormat format = nullptr;
    PMPrintSettings settings = nullptr;
    void SetUp() override
    {
        ClearModalScripts();
        ASSERT_EQ(PMCreateSession(&session), noErr);
        ASSERT_EQ(PMCreatePageFormat(&format), noErr);
        ASSERT_EQ(PMSessionDefaultPageFormat(session, format), noErr);
        ASSERT_EQ(PlatformSetPaper(format, "na_letter"), noErr);
        ASSERT_EQ(PMCreatePrintSettings(&settings), noErr);
        ASSERT_EQ(PMSessionDefaultPrintSettings(session, settings), noErr);
    }
    void TearDown() override
    {
        PMRelease(settings);
        PMRelease(format);
        PMRelease(session);
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
    }
};

Handle HandleOf(const std::string& bytes)
{
    Handle h = nullptr;
    PtrToHand(bytes.data(), &h, static_cast<long>(bytes.size()));
    return h;
}

} // namespace

TEST_F(PrintingTest, PageFormatAndSettingsSurviveFlattening)
{
    ASSERT_EQ(PMSetOrientation(format, kPMReverseLandscape, false), noErr);
    ASSERT_EQ(PMSetScale(format, 50.0), noErr);
    PMResolution dpi{300, 600};
    ASSERT_EQ(PMSetResolution(format, &dpi), noErr);
    Handle flat = nullptr;
    ASSERT_EQ(PMFlattenPageFormat(format, &flat), noErr);
    PMPageFormat back = nullptr;
    ASSERT_EQ(PMUnflattenPageFormat(flat, &back), noErr);
    PMOrientation orientation = 0;
    double scale = 0;
    PMResolution r{};
    PMRect a{}, b{};
    PMGetOrientation(back, &orientation);
    PMGetScale(back, &scale);
    PMGetResolution(back, &r);
    EXPECT_EQ(orientation, kPMReverseLandscape);
    EXPECT_EQ(scale, 50.0);
    EXPECT_EQ(r.hRes, 300.0);
    EXPECT_EQ(r.vRes, 600.0);
    PMGetAdjustedPaperRect(format, &a);
    PMGetAdjustedPaperRect(back, &b);
    EXPECT_DOUBLE_EQ(a.right - a.left, b.right - b.left);
    EXPECT_DOUBLE_EQ(a.bottom - a.top, b.bottom - b.top);
    PMRelease(back);
    DisposeHandle(flat);

    // A custom paper and a standard one that GTK names by its own name read back alike.
    for (int custom : {1, 0}) {
        if (custom) ASSERT_EQ(PlatformSetPaperSize(format, 600, 800), noErr);
        else ASSERT_EQ(PlatformSetPaper(format, "iso_a4"), noErr);
        ASSERT_EQ(PMFlattenPageFormat(format, &flat), noErr);
        ASSERT_EQ(PMUnflattenPageFormat(flat, &back), noErr) << std::string(*flat, GetHandleSize(flat));
        PMGetAdjustedPaperRect(format, &a);
        PMGetAdjustedPaperRect(back, &b);
        EXPECT_NEAR(a.right - a.left, b.right - b.left, 1e-6);
        EXPECT_NEAR(a.bottom - a.top, b.bottom - b.top, 1e-6);
        PMGetAdjustedPageRect(format, &a);
        PMGetAdjustedPageRect(back, &b);
        EXPECT_NEAR(a.right - a.left, b.right - b.left, 1e-6);
        PMRelease(back);
        DisposeHandle(flat);
    }

    PMSetPageRange(settings, 1, 5);
    PMSetFirstPage(settings, 2, false);
    PMSetLastPage(settings, 4, false);
    ASSERT_EQ(PMFlattenPrintSettings(settings, &flat), noErr);
    PMPrintSettings settingsBack = nullptr;
    ASSERT_EQ(PMUnflattenPrintSettings(flat, &settingsBack), noErr);
    UInt32 first = 0, last = 0;
    PMGetFirstPage(settingsBack, &first);
    PMGetLastPage(settingsBack, &last);
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(last, 4u);
    PMRelease(settingsBack);
    DisposeHandle(flat);
}

TEST_F(PrintingTest, BytesThatAreNotOursAreRefusedAndLeftAlone)
{
    Handle flat = nullptr;
    ASSERT_EQ(PMFlattenPageFormat(format, &flat), noErr);
    std::string ours(*flat, static_cast<size_t>(GetHandleSize(flat)));
    DisposeHandle(flat);
    std::string noScale = ours;
    noScale.replace(noScale.find("Scale="), 6, "Skale=");
    std::string hugeScale = ours;
    hugeScale.replace(hugeScale.find("Scale="), 6, "Scale=1e300\n#");
    const std::string cases[] = {
        std::string("\x00\x01\x02\x03PMPageFormat flattened on the Mac\xFF\xFE", 40),  // binary
        "[Page Setup]\nPPDName=x\n",                   // another program's key file
        ours.substr(0, ours.size() / 2),              // truncated
        noScale, hugeScale,
        std::string(),
    };
    for (const std::string& bytes : cases) {
        Handle h = HandleOf(bytes);
        if (!h) h = NewHandle(0);
        PMPageFormat f = reinterpret_cast<PMPageFormat>(1);
        EXPECT_EQ(PMUnflattenPageFormat(h, &f), kPMInvalidPageFormat) << bytes;
        EXPECT_EQ(f, nullptr);
        EXPECT_EQ(std::string(*h, static_cast<size_t>(GetHandleSize(h))), bytes);
        PMPrintSettings s = nullptr;
        EXPECT_EQ(PMUnflattenPrintSettings(h, &s), kPMInvalidPrintSettings);
        DisposeHandle(h);
    }
    PMPageFormat f = nullptr;
    EXPECT_EQ(PMUnflattenPageFormat(nullptr, &f), kPMInvalidPageFormat);
}

TEST_F(PrintingTest, PageAndPaperRectangles)
{
    ASSERT_EQ(PlatformSetPaperSize(format, 600, 800), noErr);
    PMRect page{}, paper{}, unadjusted{};
    PMGetUnadjustedPageRect(format, &unadjusted);
    double top = unadjusted.top, left = unadjusted.left;
    double bottom = 800 - unadjusted.bottom, right = 600 - unadjusted.right;
    ASSERT_EQ(PMSetScale(format, 50), noErr);
    PMGetAdjustedPageRect(format, &page);
    PMGetAdjustedPaperRect(format, &paper);
    EXPECT_EQ(page.top, 0);
    EXPECT_EQ(page.left, 0);
    EXPECT_DOUBLE_EQ(page.right, (600 - left - right) * 2);
    EXPECT_DOUBLE_EQ(page.bottom, (800 - top - bottom) * 2);
    EXPECT_DOUBLE_EQ(paper.top, -top * 2);
    EXPECT_DOUBLE_EQ(paper.right - paper.left, 1200);
    PMSetOrientation(format, kPMLandscape, false);
    PMGetAdjustedPaperRect(format, &paper);
    EXPECT_DOUBLE_EQ(paper.right - paper.left, 1600);
    EXPECT_EQ(PMSetScale(format, 0), kPMValueOutOfRange);

    PMPrinter printer = nullptr;
    ASSERT_EQ(PMSessionGetCurrentPrinter(session, &printer), noErr);
    UInt32 count = 0;
    PMPrinterGetPrinterResolutionCount(printer, &count);
    ASSERT_EQ(count, 1u);
    PMResolution r{};
    ASSERT_EQ(PMPrinterGetIndexedPrinterResolution(printer, 1, &r), noErr);
    EXPECT_EQ(r.hRes, 300.0);
    EXPECT_EQ(PMPrinterGetIndexedPrinterResolution(printer, 2, &r), kPMValueOutOfRange);
}

TEST_F(PrintingTest, ThreePagesPrintedIntoAPDFFile)
{
    std::string pdf = TempPath(".pdf");
    {
        std::ofstream old(pdf);
        old << "an older file";
    }
    ScriptPrint(pdf);
    PMSetPageRange(settings, 1, 3);
    Boolean accepted = false;
    ASSERT_EQ(PMSessionPrintDialog(session, settings, format, &accepted), noErr);
    ASSERT_TRUE(accepted);
    ASSERT_EQ(PMSessionBeginDocument(session, settings, format), noErr);
    PMRect page{};
    PMGetAdjustedPageRect(format, &page);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(PMSessionBeginPage(session, format, nullptr), noErr);
        void* context = nullptr;
        if (n == 2) {
            ASSERT_EQ(PMSessionGetGraphicsContext(session, kPMGraphicsContextCoreGraphics, &context), noErr);
            CGContextRef cg = static_cast<CGContextRef>(context);
            CGContextSetRGBFillColor(cg, 0, 0, 1, 1);
            CGContextFillRect(cg, CGRectMake(10, 10, 100, 100));
        } else {
            ASSERT_EQ(PMSessionGetGraphicsContext(session, kPMGraphicsContextQuickDraw, &context), noErr);
            CGrafPtr saved = nullptr;
            GetPort(&saved);
            SetPort(static_cast<CGrafPtr>(context));
            Rect r{10, 10, 110, 110};
            PaintRect(&r);
            SetPort(saved);
        }
        ASSERT_EQ(PMSessionEndPage(session), noErr);
    }
    ASSERT_EQ(PMSessionEndDocument(session), noErr);
    EXPECT_EQ(PMSessionError(session), noErr);
    double width = 0, height = 0;
    EXPECT_EQ(PDFFilePageCount(pdf.c_str()), 3);
    PdfFirstPageSize(pdf, &width, &height);
    PMRect paper{};
    PMGetUnadjustedPaperRect(format, &paper);
    EXPECT_NEAR(width, paper.right, 0.5);
    EXPECT_NEAR(height, paper.bottom, 0.5);
    // The page's origin is the corner of the imageable area: y down in the port, y up in
    // the Quartz context.
    PMRect margins{};
    PMGetUnadjustedPageRect(format, &margins);
    EXPECT_EQ(PdfPixel(pdf, 0, margins.left + 60, margins.top + 60), 0x000000u);
    EXPECT_EQ(PdfPixel(pdf, 0, margins.left + 5, margins.top + 5), 0xFFFFFFu);
    EXPECT_EQ(PdfPixel(pdf, 1, margins.left + 60, margins.top + page.bottom - 60), 0x0000FFu);
    EXPECT_EQ(PdfPixel(pdf, 1, margins.left + 60, margins.top + 60), 0xFFFFFFu);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].kind, kModalPrint);
    std::remove(pdf.c_str());
}

TEST_F(PrintingTest, ADocumentToAFolderThatIsMissingReportsFailure)
{
    CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, CFSTR("/nonexistent-folder-quorel/out.pdf"),
                                                 kCFURLPOSIXPathStyle, false);
    ASSERT_EQ(PMSessionSetDestination(session, settings, kPMDestinationFile, kPMDocumentFormatPDF, url), noErr);
    CFRelease(url);
    ASSERT_EQ(PMSessionBeginDocumentNoDialog(session, settings, format), noErr);
    ASSERT_EQ(PMSessionBeginPageNoDialog(session, format, nullptr), noErr);
    ASSERT_EQ(PMSessionEndPageNoDialog(session), noErr);
    EXPECT_NE(PMSessionEndDocumentNoDialog(session), noErr);
    EXPECT_NE(PMSessionError(session), noErr);
    // Out of order calls are refused.
    EXPECT_EQ(PMSessionBeginPage(session, format, nullptr), kPMOutOfScope);
    EXPECT_EQ(PMSessionEndDocument(session), kPMOutOfScope);
}

TEST_F(PrintingTest, ScriptedAndHeadlessDialogAnswers)
{
    PMPageFormat landscape = nullptr;
    PMCreatePageFormat(&landscape);
    PMSetOrientation(landscape, kPMLandscape, false);
    Handle flat = nullptr;
    PMFlattenPageFormat(landscape, &flat);
    ScriptPageSetup(std::string(*flat, static_cast<size_t>(GetHandleSize(flat))));
    DisposeHandle(flat);
    PMRelease(landscape);
    Boolean accepted = false;
    ASSERT_EQ(PMSessionPageSetupDialog(session, format, &accepted), noErr);
    EXPECT_TRUE(accepted);
    PMOrientation orientation = 0;
    PMGetOrientation(format, &orientation);
    EXPECT_EQ(orientation, kPMLandscape);

    ScriptPageSetupCancel();
    ASSERT_EQ(PMSessionPageSetupDialog(session, format, &accepted), noErr);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(PMSessionError(session), kPMCancel);
    ScriptPrintCancel();
    ASSERT_EQ(PMSessionPrintDialog(session, settings, format, &accepted), noErr);
    EXPECT_FALSE(accepted);

    AllowHeadlessAnswers();
    accepted = true;
    PMSessionPageSetupDialog(session, format, &accepted);
    EXPECT_FALSE(accepted);
    accepted = true;
    PMSessionPrintDialog(session, settings, format, &accepted);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(ModalTranscript().size(), 5u);
}

// ---- GTK's own print dialog on the display ---------------------------------------------------

namespace {

// Answers GTK's print dialog once it shows with its printer chosen (the one the settings
// name): Print, as a user presses it.
gboolean PressPrintOnceReady(gpointer answered)
{
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t; t = t->next) {
        if (!GTK_IS_PRINT_UNIX_DIALOG(t->data) || !gtk_widget_get_mapped(GTK_WIDGET(t->data))) continue;
        if (!gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(t->data))) continue;
        gtk_dialog_response(GTK_DIALOG(t->data), GTK_RESPONSE_OK);
        *static_cast<bool*>(answered) = true;
    }
    g_list_free(toplevels);
    return *static_cast<bool*>(answered) ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

// Settings as GTK's dialog keeps them, naming its printer and, for the file printer, the
// file and its format.
PMPrintSettings SettingsFor(const std::string& printer, const std::string& file, const char* fileFormat,
                            const std::string& extra = "")
{
    gchar* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
    const std::string text = "[Print Settings]\nprinter=" + printer + "\noutput-uri=" + uri +
                             "\noutput-file-format=" + fileFormat + extra +
                             "\n[Quorel Print Settings]\nFirstPage=1\nLastPage=4294967295\nMinimumPage=1\n"
                             "MaximumPage=4294967295\n";
    g_free(uri);
    PMPrintSettings settings = nullptr;
    EXPECT_EQ(PlatformUnflattenPrintSettings(text.data(), text.size(), &settings), noErr);
    return settings;
}

// Runs GTK's print dialog on the settings and presses Print once it offers their printer.
void PressPrintInTheDialog(PMPrintSession session, PMPrintSettings chosen, PMPageFormat format)
{
    EnableModalScripting(false);
    bool answered = false;
    const guint watch = g_timeout_add(50, PressPrintOnceReady, &answered);
    Boolean accepted = false;
    ASSERT_EQ(PMSessionPrintDialog(session, chosen, format, &accepted), noErr);
    EnableModalScripting(true);
    if (!answered) g_source_remove(watch);
    ASSERT_TRUE(answered) << "the dialog never offered its printer";
    ASSERT_TRUE(accepted);
}

// Prints one page for each colour, a square of it painted near its top left corner.
void PrintColouredPages(PMPrintSession session, PMPrintSettings chosen, PMPageFormat format,
                        const std::vector<RGBColor>& colours)
{
    ASSERT_EQ(PMSessionBeginDocument(session, chosen, format), noErr);
    for (const RGBColor& colour : colours) {
        ASSERT_EQ(PMSessionBeginPage(session, format, nullptr), noErr);
        void* context = nullptr;
        ASSERT_EQ(PMSessionGetGraphicsContext(session, kPMGraphicsContextQuickDraw, &context), noErr);
        CGrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(static_cast<CGrafPtr>(context));
        RGBForeColor(&colour);
        Rect r{10, 10, 110, 110};
        PaintRect(&r);
        SetPort(saved);
        ASSERT_EQ(PMSessionEndPage(session), noErr);
    }
    ASSERT_EQ(PMSessionEndDocument(session), noErr);
}

} // namespace

// "Print to File" in GTK's dialog: the pages are written into the file the dialog names, in
// its format, and the print returns. Finding the chosen printer again by name waited for
// every print back end to answer, for ever without a print server.
TEST_F(PrintingTest, PrintToFileChosenInTheDialogWritesTheFileAndReturns)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    const struct {
        const char* format;
        const char* leaf;
        const char* magic;
    } cases[] = {{"pdf", ".pdf", "%PDF-"}, {"ps", ".ps", "%!PS"}};
    for (const auto& c : cases) {
        const std::string file = TempPath(c.leaf);
        // The printer of GTK's file back end: its name as GTK gives it.
        PMPrintSettings chosen = SettingsFor("Print to File", file, c.format);
        ASSERT_NE(chosen, nullptr);
        ASSERT_NO_FATAL_FAILURE(PressPrintInTheDialog(session, chosen, format));
        ASSERT_EQ(PMSessionBeginDocument(session, chosen, format), noErr);
        for (int n = 0; n < 2; ++n) {
            ASSERT_EQ(PMSessionBeginPage(session, format, nullptr), noErr);
            ASSERT_EQ(PMSessionEndPage(session), noErr);
        }
        ASSERT_EQ(PMSessionEndDocument(session), noErr);
        EXPECT_EQ(PMSessionError(session), noErr);
        std::ifstream in(file, std::ios::binary);
        std::string head(8, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head.rfind(c.magic, 0), 0u) << c.format << ": " << head;
        if (std::string(c.format) == "pdf") {
            EXPECT_EQ(PDFFilePageCount(file.c_str()), 2);
        }
        PMRelease(chosen);
        std::remove(file.c_str());
    }
}

// Pages "2,4" chosen in the dialog: the loop prints pages 2 to 4, and the file holds pages
// 2 and 4 only. Page 3 was printed too.
TEST_F(PrintingTest, PageRangesChosenInTheDialogKeepOnlyTheirPages)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    const std::string file = TempPath(".pdf");
    // GTK keeps page ranges counted from 0.
    PMPrintSettings chosen = SettingsFor("Print to File", file, "pdf", "\nprint-pages=ranges\npage-ranges=1,3");
    ASSERT_NE(chosen, nullptr);
    PMSetPageRange(chosen, 1, 5);
    ASSERT_NO_FATAL_FAILURE(PressPrintInTheDialog(session, chosen, format));
    UInt32 first = 0, last = 0;
    PMGetFirstPage(chosen, &first);
    PMGetLastPage(chosen, &last);
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(last, 4u);
    // Each page painted in a colour of its own: page 2 red, 3 green, 4 blue.
    ASSERT_NO_FATAL_FAILURE(
        PrintColouredPages(session, chosen, format, {{0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}}));
    EXPECT_EQ(PMSessionError(session), noErr);
    ASSERT_EQ(PDFFilePageCount(file.c_str()), 2);
    PMRect margins{};
    PMGetUnadjustedPageRect(format, &margins);
    EXPECT_EQ(PdfPixel(file, 0, margins.left + 60, margins.top + 60), 0xFF0000u);
    EXPECT_EQ(PdfPixel(file, 1, margins.left + 60, margins.top + 60), 0x0000FFu);
    PMRelease(chosen);
    std::remove(file.c_str());
}

namespace {

// A user at GTK's print dialog who presses Print and, when an alert comes over the dialog,
// reads it, presses its OK and then cancels the dialog once it is back.
struct PrintThenAnswerTheAlert {
    bool pressed = false, done = false;
    std::string alert;        // the alert's text
    std::string rangesAfter;  // the dialog's page ranges once the alert went
};

// A press answered from a source of its own: an answer that runs a nested loop (the alert
// over the dialog) would otherwise hold the watch that gave it, which then never comes again.
void RespondSoon(GtkWidget* dialog, gint response)
{
    struct Answer {
        GtkWidget* dialog;
        gint response;
    };
    g_idle_add(
        [](gpointer data) {
            auto* answer = static_cast<Answer*>(data);
            gtk_dialog_response(GTK_DIALOG(answer->dialog), answer->response);
            g_object_unref(answer->dialog);
            delete answer;
            return G_SOURCE_REMOVE;
        },
        new Answer{GTK_WIDGET(g_object_ref(dialog)), response});
}

gboolean PressPrintThenAnswerTheAlert(gpointer data)
{
    auto* run = static_cast<PrintThenAnswerTheAlert*>(data);
    GtkWidget *dialog = nullptr, *alert = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t; t = t->next) {
        if (!gtk_widget_get_mapped(GTK_WIDGET(t->data))) continue;
        if (GTK_IS_PRINT_UNIX_DIALOG(t->data)) dialog = GTK_WIDGET(t->data);
        else if (GTK_IS_MESSAGE_DIALOG(t->data) &&
                 GTK_IS_PRINT_UNIX_DIALOG(gtk_window_get_transient_for(GTK_WINDOW(t->data))))
            alert = GTK_WIDGET(t->data);
    }
    g_list_free(toplevels);
    if (alert) {
        gchar* text = nullptr;
        g_object_get(alert, "text", &text, nullptr);
        if (run->alert.empty()) RespondSoon(alert, GTK_RESPONSE_OK);
        run->alert = text ? text : "(no text)";
        g_free(text);
    } else if (dialog && gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(dialog))) {
        if (!run->pressed) {
            run->pressed = true;
            RespondSoon(dialog, GTK_RESPONSE_OK);
        } else if (!run->alert.empty()) {
            GtkPrintSettings* shown = gtk_print_unix_dialog_get_settings(GTK_PRINT_UNIX_DIALOG(dialog));
            const gchar* ranges = gtk_print_settings_get(shown, GTK_PRINT_SETTINGS_PAGE_RANGES);
            run->rangesAfter = ranges ? ranges : "";
            g_object_unref(shown);
            run->done = true;
            RespondSoon(dialog, GTK_RESPONSE_CANCEL);
            return G_SOURCE_REMOVE;
        }
    }
    return G_SOURCE_CONTINUE;
}

} // namespace

// Print pressed with pages that are not in the document ("2" of one page), or with Only
// print: Even sheets of a single page, printed nothing and wrote no file, and the dialog went
// as if it had printed. The dialog now says so in an alert over itself and stays with the
// pages as typed; pages of which some are in the document print those, and an open end
// ("2-") reaches the document's last page.
TEST_F(PrintingTest, PagesChosenInTheDialogAreTakenAgainstTheDocumentsPages)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    static const char kNotInTheDocument[] = "The pages chosen are not in the document.";
    static const char kNoSheet[] = "The sheets chosen hold no page.";
    const struct {
        UInt32 pages;        // the document's
        const char* ranges;  // as GTK keeps them, counted from 0; null: all pages
        const char* sheets;  // Only print: all, even or odd sheets
        const char* alert;   // null: not refused
        UInt32 first, last;  // the pages to print when not refused
    } cases[] = {
        {1, "1", "all", kNotInTheDocument, 0, 0},    // "2"
        {1, "2-4", "all", kNotInTheDocument, 0, 0},  // "3-5"
        {2, "2", "all", kNotInTheDocument, 0, 0},    // "3"
        {1, "0-1", "all", nullptr, 1, 1},            // "1,2" reaches past the end: page 1 prints
        {2, "1", "all", nullptr, 2, 2},              // "2"
        {2, "0,1", "all", nullptr, 1, 2},            // "1,2"
        {2, "0--1", "all", nullptr, 1, 2},           // "1-", to the last page: page 1 alone was printed
        {2, "1--1", "all", nullptr, 2, 2},           // "2-"
        {2, "2--1", "all", kNotInTheDocument, 0, 0}, // "3-"
        // The even sheets of a single page are none; its odd sheets, or the even of two, are not.
        {1, nullptr, "even", kNoSheet, 0, 0},
        {3, "1", "even", kNoSheet, 0, 0},            // "2"
        {3, "1,1", "even", kNoSheet, 0, 0},          // "2,2" is one page still
        {3, "2-5", "even", kNoSheet, 0, 0},          // "3-6": only page 3 is in the document
        {3, "2--1", "even", kNoSheet, 0, 0},         // "3-"
        {1, nullptr, "odd", nullptr, 1, 1},
        {3, "1", "odd", nullptr, 2, 2},
        {3, "0,2", "even", nullptr, 1, 3},           // "1,3": page 3 is the second sheet
        {2, nullptr, "even", nullptr, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, ranges " + (c.ranges ? c.ranges : "all") + ", sheets " +
                     c.sheets);
        const std::string file = TempPath(".pdf");
        const std::string pages = c.ranges ? std::string("\nprint-pages=ranges\npage-ranges=") + c.ranges
                                           : std::string("\nprint-pages=all");
        PMPrintSettings chosen = SettingsFor("Print to File", file, "pdf", pages + "\npage-set=" + c.sheets);
        ASSERT_NE(chosen, nullptr);
        ASSERT_EQ(PMSetPageRange(chosen, 1, c.pages), noErr);
        EnableModalScripting(false);
        PrintThenAnswerTheAlert run;
        const guint watch = g_timeout_add(50, PressPrintThenAnswerTheAlert, &run);
        Boolean accepted = false;
        const OSStatus status = PMSessionPrintDialog(session, chosen, format, &accepted);
        EnableModalScripting(true);
        if (!run.done) g_source_remove(watch);
        EXPECT_EQ(status, noErr);
        EXPECT_TRUE(run.pressed);
        if (c.alert) {
            EXPECT_FALSE(accepted);
            EXPECT_EQ(PMSessionError(session), kPMCancel);
            EXPECT_EQ(run.alert, c.alert);
            EXPECT_EQ(run.rangesAfter, c.ranges ? c.ranges : "") << "the dialog keeps the pages as typed";
        } else {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(run.alert, "");
            UInt32 first = 0, last = 0;
            PMGetFirstPage(chosen, &first);
            PMGetLastPage(chosen, &last);
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        }
        PMSessionSetError(session, noErr);
        PMRelease(chosen);
    }
}

// Two copies, collated and in reverse order, into the file printer: the file holds pages
// 2, 1, 2, 1. Without copies each page comes once; without collating each page's copies
// come together; the even or the odd sheets only, as asked.
TEST_F(PrintingTest, CopiesAndReverseOrderChosenInTheDialogShapeTheFile)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    const struct {
        const char* settings;
        std::vector<uint32_t> pages;   // the colour of each page of the file
    } cases[] = {
        {"\nn-copies=2\ncollate=true\nreverse=true", {0x0000FFu, 0xFF0000u, 0x0000FFu, 0xFF0000u}},
        {"\nn-copies=2\ncollate=false", {0xFF0000u, 0xFF0000u, 0x0000FFu, 0x0000FFu}},
        {"\nreverse=true", {0x0000FFu, 0xFF0000u}},
        // Only the even or the odd sheets: before, every page came.
        {"\npage-set=even", {0x0000FFu}},
        {"\npage-set=odd\nn-copies=2", {0xFF0000u, 0xFF0000u}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const std::string file = TempPath(".pdf");
        PMPrintSettings chosen = SettingsFor("Print to File", file, "pdf", c.settings);
        ASSERT_NE(chosen, nullptr);
        ASSERT_NO_FATAL_FAILURE(PressPrintInTheDialog(session, chosen, format));
        ASSERT_NO_FATAL_FAILURE(PrintColouredPages(session, chosen, format, {{0xFFFF, 0, 0}, {0, 0, 0xFFFF}}));
        ASSERT_EQ(PDFFilePageCount(file.c_str()), static_cast<int>(c.pages.size()));
        PMRect margins{};
        PMGetUnadjustedPageRect(format, &margins);
        for (size_t k = 0; k < c.pages.size(); ++k)
            EXPECT_EQ(PdfPixel(file, static_cast<int>(k), margins.left + 60, margins.top + 60), c.pages[k]) << k;
        PMRelease(chosen);
        std::remove(file.c_str());
    }
}

// A page set up upside down prints as the plain orientation's sheet turned half round: the
// square painted near the top left corner of the imageable area lands near the bottom right
// corner of the paper. Before, reverse portrait and reverse landscape came out as portrait
// and landscape.
TEST_F(PrintingTest, UpsideDownOrientationsTurnThePrintedPageHalfRound)
{
    const struct {
        PMOrientation orientation;
        bool sideways, turned;
    } cases[] = {{kPMPortrait, false, false},
                 {kPMReversePortrait, false, true},
                 {kPMLandscape, true, false},
                 {kPMReverseLandscape, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        ASSERT_EQ(PMSetOrientation(format, c.orientation, false), noErr);
        const std::string pdf = TempPath(".pdf");
        ScriptPrint(pdf);
        Boolean accepted = false;
        ASSERT_EQ(PMSessionPrintDialog(session, settings, format, &accepted), noErr);
        ASSERT_TRUE(accepted);
        ASSERT_NO_FATAL_FAILURE(PrintColouredPages(session, settings, format, {{0, 0, 0}}));
        EXPECT_EQ(PMSessionError(session), noErr);
        ASSERT_EQ(PDFFilePageCount(pdf.c_str()), 1);
        double width = 0, height = 0;
        PdfFirstPageSize(pdf, &width, &height);
        EXPECT_EQ(width > height, c.sideways);
        PMRect margins{};
        PMGetUnadjustedPageRect(format, &margins);
        const uint32_t nearTheTopLeft = PdfPixel(pdf, 0, margins.left + 60, margins.top + 60);
        const uint32_t nearTheBottomRight = PdfPixel(pdf, 0, width - margins.left - 60, height - margins.top - 60);
        EXPECT_EQ(nearTheTopLeft, c.turned ? 0xFFFFFFu : 0x000000u);
        EXPECT_EQ(nearTheBottomRight, c.turned ? 0x000000u : 0xFFFFFFu);
        std::remove(pdf.c_str());
    }
}
