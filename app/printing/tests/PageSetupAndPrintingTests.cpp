// Page setup, printing and PDF export of a window: a test window of five pages printed
// and exported through the scripted dialogs into PDF files, the flattened forms it keeps,
// the page geometry it gives its page port, and the place of the default page text.
#include "app/window/BaseWindow.h"

#include "app/application/ApplicationPreferenceRecords.h"
#include "app/application/HeadlessApplication.h"
#include "app/commands/Commands.h"
#include "app/window/testing/RecordingWindow.h"
#include "graphics/port/PagePort.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>
#include <poppler.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Drives the print, page setup and PDF export paths of BaseWindow with scripted dialog answers,
// then examines what they leave behind. A window that reports five pages records which pages get
// activated, and helpers build flattened page formats and print settings as byte strings, to be
// stored in the window or fed to the page setup dialog. The resulting PDF files are counted by
// page or rendered into images whose shape and dark pixels are checked. An answer has to be
// scripted before the call that asks for it, and the fixture expects none left over at the end.
class FivePageWindow : public BaseWindow {
public:
    // The tests call methods on the page port straight away, so the window has to own one from
    // construction on.
    FivePageWindow() { pagePort = new BxPagePort(0, 0, 2250, 3000, 300, 72, 1, 1, 1.0); }

    // Starts as a worksheet; a test sets it to the viewer type before opening page setup, because
    // the default orientation reacts differently to the two.
    int type = kWindowTypeWorksheet;
    long active = 0;
    std::vector<long> activated;

    int GetWindowType() override { return type; }
    long DetermineNumberOfPagesInDoc(PMRect) override { return 5; }
    int SetActivePage(long page, int) override
    {
        active = page;
        // Keeps the order of activations, so a test can tell which pages were drawn and that the
        // earlier page was restored last.
        activated.push_back(page);
        return 1;
    }
    long GetActivePage() override { return active; }
    void StoreFlattened(Handle* member, const std::string& bytes)
    {
        // The old handle is released and the member cleared before the copy is made, so a failed
        // PtrToHand leaves null instead of a pointer to freed memory.
        if (*member) DisposeHandle(*member);
        *member = nullptr;
        PtrToHand(bytes.data(), member, static_cast<long>(bytes.size()));
    }
    void StorePageFormat(const std::string& bytes) { StoreFlattened(&flattenedPageFormat, bytes); }
    // The orientation of the stored page format; 0 (no orientation) when none can be read.
    PMOrientation StoredOrientation()
    {
        PMPageFormat stored = nullptr;
        // Reads through the window's own loader, so the result says what the window itself could
        // make of its stored bytes, not just that some are there.
        if (LoadAndUnflattenPageFormat(&stored) != noErr || !stored) return 0;
        PMOrientation orientation = 0;
        PMGetOrientation(stored, &orientation);
        PMRelease(stored);
        return orientation;
    }
    void StorePrintSettings(const std::string& bytes) { StoreFlattened(&flattenedPrintSettings, bytes); }
};

std::string Bytes(Handle h)
{
    // The size comes from the handle, not from a terminator, because flattened data may contain
    // zero bytes. A null handle gives an empty string, so tests that need to know a form exists
    // check the handle itself.
    return h ? std::string(*h, static_cast<size_t>(GetHandleSize(h))) : std::string();
}

// The bytes of a flattened object; the object and its session are released.
template <class Object>
std::string FlattenedAndReleased(PMPrintSession session, Object object, OSStatus (*flatten)(Object, Handle*))
{
    // Object is deduced from both the object and the flatten function, so a page format cannot be
    // paired with the function for print settings.
    Handle flat = nullptr;
    flatten(object, &flat);
    // The bytes are copied into the string before the handle is disposed of; the caller gets a
    // plain value with nothing to release.
    std::string bytes = Bytes(flat);
    DisposeHandle(flat);
    PMRelease(object);
    PMRelease(session);
    return bytes;
}

std::string FlattenedFormat(const char* paper, PMOrientation orientation)
{
    PMPrintSession session = nullptr;
    PMPageFormat format = nullptr;
    PMCreateSession(&session);
    PMCreatePageFormat(&format);
    // The defaults go in first, since applying them after the paper and orientation would
    // overwrite both choices.
    PMSessionDefaultPageFormat(session, format);
    PlatformSetPaper(format, paper);
    PMSetOrientation(format, orientation, false);
    return FlattenedAndReleased(session, format, PMFlattenPageFormat);
}

std::string FlattenedSettings(UInt32 first, UInt32 last)
{
    PMPrintSession session = nullptr;
    PMPrintSettings settings = nullptr;
    PMCreateSession(&session);
    PMCreatePrintSettings(&settings);
    PMSessionDefaultPrintSettings(session, settings);
    // Opens the permitted range to 1 through 999 before the first and last page are chosen, so a
    // last page such as 99 lies inside it even though the test window has five pages.
    PMSetPageRange(settings, 1, 999);
    PMSetFirstPage(settings, first, false);
    PMSetLastPage(settings, last, false);
    return FlattenedAndReleased(session, settings, PMFlattenPrintSettings);
}

// Page index of a PDF file rendered at 72 dpi on white; null when it cannot be read.
cairo_surface_t* RenderPdfPage(const std::string& path, int index)
{
    // Poppler opens documents by URI, and the conversion needs an absolute path; a relative one
    // gives null here and a null image in the end.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) return nullptr;
    // Poppler counts pages from zero, so index 1 is the second page. The caller owns the returned
    // surface and must destroy it.
    PopplerPage* page = poppler_document_get_page(document, index);
    cairo_surface_t* image = nullptr;
    if (page) {
        double w = 0, h = 0;
        poppler_page_get_size(page, &w, &h);
        // Sizes are rounded up so a fractional page keeps its last row and column: 595.3 points
        // become 596 pixels. At one pixel per point, page coordinates can be used directly as
        // pixel positions.
        image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
        cairo_t* cr = cairo_create(image);
        // A new RGB24 surface starts black and Poppler does not paint the paper, so without this
        // white fill the blank background would count as dark pixels.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        poppler_page_render(page, cr);
        cairo_destroy(cr);
        // Cairo requires a flush before the pixel data is read directly, as DarkPixels does.
        cairo_surface_flush(image);
        g_object_unref(page);
    }
    g_object_unref(document);
    return image;
}

// Pixels darker than mid grey inside [left, right) × [top, bottom).
int DarkPixels(cairo_surface_t* image, int left, int top, int right, int bottom)
{
    int count = 0;
    // The stride is in bytes and can be larger than four times the width, so rows are found by
    // byte offset and only then read as 32-bit pixels.
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // The box is clipped to the image, so callers may pass edges that fall outside it, such as a
    // left edge of x - 30. The low byte tested below is the blue channel, which is enough for
    // black text on white.
    for (int y = std::max(top, 0); y < std::min(bottom, cairo_image_surface_get_height(image)); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = std::max(left, 0); x < std::min(right, cairo_image_surface_get_width(image)); ++x)
            if ((row[x] & 0xFF) < 0x80) ++count;
    }
    return count;
}

class PageSetupAndPrinting : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ClearModalScripts();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        // The application object goes first, so an answer used up while it is being disposed of is
        // already gone when the leftovers are counted.
        DisposeTheHeadlessApplicationObject();
        // A leftover answer means that a dialog the test expected did not open.
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        ScratchFolderTest::TearDown();
    }
    std::string Pdf(const char* name) const { return PathOf(name); }
};

TEST_F(PageSetupAndPrinting, PagesTwoToNinetyNineOfFivePrintFourAndLeaveTheActivePage)
{
    FivePageWindow w;
    w.active = 3;
    // The settings ask for pages 2 to 99 of a five-page document; the last page is cut to 5, which
    // leaves 2, 3, 4 and 5, four pages in the file.
    w.StorePrintSettings(FlattenedSettings(2, 99));
    const std::string pdf = Pdf("pages.pdf");
    ScriptPrint(pdf);
    EXPECT_EQ(w.PrintTheWIndow(), 1);
    EXPECT_EQ(PDFFilePageCount(pdf.c_str()), 4);
    EXPECT_EQ(w.active, 3);
    // Active pages count from zero: printed pages 2 to 5 activate 1 to 4, and the final 3 is the
    // page that was active before the print.
    EXPECT_EQ(w.activated, (std::vector<long>{1, 2, 3, 4, 3}));
    // The page port is back in its screen state.
    EXPECT_EQ(w.GetPagePort()->GetPagePortState(), 1);
}

// A print whose file cannot be written was only logged, so the user took it as printed: it
// now ends in an alert saying the document could not be printed, and no file is left. A
// print that succeeds stays silent (an alert there would meet no scripted answer).
TEST_F(PageSetupAndPrinting, APrintIntoAFileThatCannotBeWrittenTellsTheUser)
{
    const std::string notAFolder = Make("not-a-folder", "plain text");
    // One target has a plain file where its folder should be, the other names a folder that does
    // not exist, so neither can be created.
    const std::string targets[] = {notAFolder + "/printed.pdf", PathOf("missing-folder/printed.pdf")};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        FivePageWindow w;
        w.active = 2;
        // Each target starts with an empty script queue, so the pending count checked below
        // belongs to this round.
        ClearModalScripts();
        ScriptPrint(target);
        ScriptStandardAlert(1);
        // The return value is 1 for a failed print too, as it is for a cancelled one. The alert,
        // the absent file and the restored page are what show the outcome.
        EXPECT_EQ(w.PrintTheWIndow(), 1);
        EXPECT_EQ(PendingScriptedAnswers(), 0u) << "no alert came";
        const auto& transcript = ModalTranscript();
        ASSERT_FALSE(transcript.empty());
        EXPECT_EQ(transcript.back().kind, kModalStandardAlert);
        EXPECT_EQ(transcript.back().title, "The document could not be printed.");
        EXPECT_NE(transcript.back().message.find("could not be written"), std::string::npos)
            << transcript.back().message;
        EXPECT_FALSE(Exists(target));
        EXPECT_EQ(w.active, 2);
    }
}

TEST_F(PageSetupAndPrinting, TheFirstPrintStoresBothFormsTheSecondStartsFromThemAndCancelKeepsThem)
{
    FivePageWindow w;
    EXPECT_EQ(w.GetFlattenedPageFormat(), nullptr);
    EXPECT_EQ(w.GetFlattenedPrintSettings(), nullptr);
    const std::string first = Pdf("first.pdf");
    ScriptPrint(first);
    ASSERT_EQ(w.PrintTheWIndow(), 1);
    EXPECT_EQ(PDFFilePageCount(first.c_str()), 5);
    ASSERT_NE(w.GetFlattenedPageFormat(), nullptr);
    ASSERT_NE(w.GetFlattenedPrintSettings(), nullptr);

    // A landscape format stored in the window is the one the second print uses.
    w.StorePageFormat(FlattenedFormat("na_letter", kPMLandscape));
    // A separate file name keeps the page examined below from coming out of the first, portrait or
    // landscape, print.
    const std::string second = Pdf("second.pdf");
    ScriptPrint(second);
    ASSERT_EQ(w.PrintTheWIndow(), 1);
    cairo_surface_t* page = RenderPdfPage(second, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_GT(cairo_image_surface_get_width(page), cairo_image_surface_get_height(page));
    cairo_surface_destroy(page);

    // The bytes are copied now because the handles themselves may be replaced by the next print;
    // comparing contents shows that cancelling changed nothing.
    const std::string format = Bytes(w.GetFlattenedPageFormat()), settings = Bytes(w.GetFlattenedPrintSettings());
    ScriptPrintCancel();
    // Forgets the activations of the two finished prints, so an empty list afterwards proves that
    // the cancelled print activated no page.
    w.activated.clear();
    EXPECT_EQ(w.PrintTheWIndow(), 1);
    EXPECT_TRUE(w.activated.empty());
    EXPECT_EQ(Bytes(w.GetFlattenedPageFormat()), format);
    EXPECT_EQ(Bytes(w.GetFlattenedPrintSettings()), settings);
}

// The default landscape orientation is plain landscape: a new window's pages print sideways
// and upright, not turned over (reverse landscape).
TEST_F(PageSetupAndPrinting, TheDefaultLandscapePrintsLandscapePages)
{
    ApplicationPreferenceRecords* app = TheApplicationPreferenceRecords();
    app->SetTheDefaultPageOrientationToLandscape(1);
    EXPECT_EQ(app->GetTheDefaultOrientationAsPMOrientation(), kPMLandscape);
    FivePageWindow w;
    const std::string pdf = Pdf("landscape.pdf");
    ScriptPrint(pdf);
    ASSERT_EQ(w.PrintTheWIndow(), 1);
    // Checks the exact constant, since the rendered width and height below would look the same for
    // reverse landscape.
    EXPECT_EQ(w.StoredOrientation(), kPMLandscape);
    cairo_surface_t* page = RenderPdfPage(pdf, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_GT(cairo_image_surface_get_width(page), cairo_image_surface_get_height(page));
    cairo_surface_destroy(page);
    app->SetTheDefaultPageOrientationToLandscape(0);
}

TEST_F(PageSetupAndPrinting, LandscapeOnAViewerBecomesTheDefaultOnAWorksheetNot)
{
    ApplicationPreferenceRecords* app = TheApplicationPreferenceRecords();
    // Sets the starting default explicitly, so the portrait check after the worksheet's dialog
    // does not rest on whatever the preferences held.
    app->SetTheDefaultPageOrientationToLandscape(0);
    const std::string landscape = FlattenedFormat("na_letter", kPMLandscape);
    FivePageWindow worksheet;
    ScriptPageSetup(landscape);
    EXPECT_EQ(worksheet.DoThePageSetupDialog(), 1);
    EXPECT_EQ(app->GetTheDefaultOrientationAsPMOrientation(), kPMPortrait);
    EXPECT_EQ(worksheet.StoredOrientation(), kPMLandscape);

    FivePageWindow viewer;
    viewer.type = kWindowTypeViewer;
    ScriptPageSetup(landscape);
    EXPECT_EQ(viewer.DoThePageSetupDialog(), 1);
    EXPECT_NE(app->GetTheDefaultOrientationAsPMOrientation(), kPMPortrait);
    // A new window's first format now follows the default.
    FivePageWindow fresh;
    // Cancelling still leaves a format in a window that had none, and that first format is where
    // the new default shows up.
    ScriptPageSetupCancel();
    EXPECT_EQ(fresh.DoThePageSetupDialog(), 1);
    const PMOrientation orientation = fresh.StoredOrientation();
    // Zero means no readable format, and zero also differs from portrait, so this check has to
    // come first or the next one would pass with nothing stored.
    ASSERT_NE(orientation, 0) << "a stored format";
    EXPECT_NE(orientation, kPMPortrait);
}

// A stored form written elsewhere cannot be read: the defaults serve, and the stored bytes
// stay until a page setup or print replaces them.
TEST_F(PageSetupAndPrinting, UnreadableStoredFormsGiveTheDefaultsAndStayStored)
{
    // The explicit lengths keep the zero bytes inside these strings; built from the literal alone,
    // the first would end before its first character.
    const std::string foreign("\x00\x01\x02\x03 not a page format at all", 30);
    const std::string foreignSettings("\x7f\x00 nor print settings", 20);
    FivePageWindow w;
    w.StorePageFormat(foreign);
    w.StorePrintSettings(foreignSettings);
    ScriptPageSetupCancel();
    EXPECT_EQ(w.DoThePageSetupDialog(), 1);
    EXPECT_EQ(Bytes(w.GetFlattenedPageFormat()), foreign);

    FSSpec file{};
    std::snprintf(file.path, sizeof file.path, "%s", Pdf("foreign.pdf").c_str());
    // Export has to cope with both unreadable forms by using defaults, and the checks after it
    // show that it writes neither default back to the window.
    EXPECT_EQ(w.ExportTheWIndowAsPDF(&file), 1);
    EXPECT_EQ(PDFFilePageCount(file.path), 5);
    EXPECT_EQ(Bytes(w.GetFlattenedPageFormat()), foreign);
    EXPECT_EQ(Bytes(w.GetFlattenedPrintSettings()), foreignSettings);

    ScriptPrintCancel();
    EXPECT_EQ(w.PrintTheWIndow(), 1);
    EXPECT_EQ(Bytes(w.GetFlattenedPageFormat()), foreign);
    EXPECT_EQ(Bytes(w.GetFlattenedPrintSettings()), foreignSettings);

    const std::string pdf = Pdf("printed.pdf");
    ScriptPrint(pdf);
    // Unlike the cancelled dialogs above, an accepted print replaces both foreign forms, which is
    // why they can be loaded afterwards.
    EXPECT_EQ(w.PrintTheWIndow(), 1);
    EXPECT_EQ(PDFFilePageCount(pdf.c_str()), 5);
    PMPageFormat format = nullptr;
    PMPrintSettings settings = nullptr;
    EXPECT_EQ(w.LoadAndUnflattenPageFormat(&format), noErr);
    EXPECT_EQ(w.LoadAndUnflattenPrintSettings(&settings), noErr);
    PMRelease(format);
    PMRelease(settings);
}

TEST_F(PageSetupAndPrinting, ExportWritesEveryPageWithTheDefaultTextAtItsPlace)
{
    FivePageWindow w;
    // Stores a known paper and orientation, so the positions computed below do not depend on the
    // default preferences.
    w.StorePageFormat(FlattenedFormat("na_letter", kPMPortrait));
    FSSpec file{};
    std::snprintf(file.path, sizeof file.path, "%s", Pdf("export.pdf").c_str());
    ASSERT_EQ(w.ExportTheWIndowAsPDF(&file), 1);
    EXPECT_EQ(PDFFilePageCount(file.path), 5);
    EXPECT_EQ(w.GetPagePort()->GetPagePortState(), 1);

    PMPageFormat format = nullptr;
    ASSERT_EQ(w.LoadAndUnflattenPageFormat(&format), noErr);
    PMRect page{}, margins{};
    PMGetAdjustedPageRect(format, &page);
    PMGetUnadjustedPageRect(format, &margins);
    PMRelease(format);
    cairo_surface_t* image = RenderPdfPage(file.path, 1);
    ASSERT_NE(image, nullptr);
    const char* review = std::getenv("QUOREL_REVIEW_DIR");
    // The picture is there to be looked at and no check reads it; without the environment variable
    // it lands in the scratch folder.
    cairo_surface_write_to_png(image, ((review ? std::string(review) : root_) + "/printed-page-2.png").c_str());
    // The text starts a twentieth of the page in from the left and sits on a baseline a
    // twentieth of the page above the bottom.
    const int x = static_cast<int>(margins.left + (page.right - page.left) / 20);
    // Rows count downwards, so the baseline is the bottom edge minus a twentieth of the height: a
    // page 700 high puts it 35 rows above its bottom.
    const int y = static_cast<int>(margins.top + page.bottom - (page.bottom - page.top) / 20);
    // The nine rows above the baseline must hold text, while the strips to the left and below and
    // the whole area further up must be blank. Rows just under the baseline are left unchecked,
    // leaving room for descenders.
    EXPECT_GT(DarkPixels(image, x, y - 9, x + 300, y), 50);
    EXPECT_EQ(DarkPixels(image, x - 30, y - 12, x - 1, y + 4), 0);
    EXPECT_EQ(DarkPixels(image, x, y + 5, x + 300, y + 30), 0);
    EXPECT_EQ(DarkPixels(image, 0, 0, cairo_image_surface_get_width(image), y - 20), 0);
    cairo_surface_destroy(image);
}

TEST_F(PageSetupAndPrinting, AcceptedPageSetupGivesThePagePortTheLetterPageAtThreeHundredDots)
{
    FivePageWindow w;
    const std::string letter = FlattenedFormat("na_letter", kPMPortrait);
    ScriptPageSetup(letter);
    ASSERT_EQ(w.DoThePageSetupDialog(), 1);
    PMPageFormat format = nullptr;
    // The expected rectangle is worked out from the same bytes apart from the window, so the port
    // is compared with the accepted format and not with itself.
    PlatformUnflattenPageFormat(letter.data(), letter.size(), &format);
    PMRect page{};
    PMGetAdjustedPageRect(format, &page);
    PMRelease(format);
    // These starting values differ from the expected ones, so a GetPsetup that left them untouched
    // would fail the checks.
    long left = -1, top = -1, right = 0, bottom = 0;
    double resolution = 0;
    w.GetPagePort()->GetPsetup(&left, &top, &right, &bottom, &resolution);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    // Points are scaled to dots at 300 per 72 points and the fraction is cut off: 540 points give
    // 2250 dots, 541 give 2254.
    EXPECT_EQ(right, static_cast<long>(300 * (page.right - page.left) / 72));
    EXPECT_EQ(bottom, static_cast<long>(300 * (page.bottom - page.top) / 72));
    EXPECT_EQ(resolution, 300);
}

TEST_F(PageSetupAndPrinting, TheMenuCommandsReachTheFrontWindowAndLogAZeroAnswer)
{
    ResetPlatformForTest();
    FrontRecordingWindow front;
    RecordingWindow* w = front.Put(2);
    // One answer serves both calls below, so page setup and print each report failure to the
    // command handler.
    w->printAnswer = 0;
    // The handler answers true although the window answers 0: true means the command was
    // recognised, and the failure shows up in the log.
    EXPECT_TRUE(DoHandleKBCommandNew('PsUp'));
    EXPECT_TRUE(DoHandleKBCommandNew('prin'));
    EXPECT_EQ(Joined(w->calls), "DoThePageSetupDialog;PrintTheWIndow");
    const std::string log = ReadLog();
    EXPECT_NE(log.find("Error in Page setup"), std::string::npos);
    EXPECT_NE(log.find("Error in Print"), std::string::npos);
    w->printAnswer = 1;
    // Clears the recorded calls so the successful print is checked by itself.
    w->calls.clear();
    EXPECT_TRUE(DoHandleKBCommandNew('prin'));
    EXPECT_EQ(Joined(w->calls), "PrintTheWIndow");
    front.Close();
    ResetPlatformForTest();
}

} // namespace
