/*
 * Implements printing sessions, page formats and print settings on top of GTK, cairo and poppler.
 * Handles are reference-counted objects entered in one live set, and a call looks its handle up
 * there, with its kind, before using it. A document is recorded page by page into a private
 * temporary PDF: begin document, then begin page, get a context, draw and end page for each page,
 * then end document. Ending the document drops, repeats or turns pages if needed, delivers the PDF
 * to a file or to the printer chosen in the dialog, and removes the recording. A session keeps its
 * first delivery or page error, which stops later pages and the delivery.
 */
#include "platform/printing/Printing.h"

#include "platform/printing/FlattenedPageFormat.h"

#include "platform/core/FieldAccess.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <poppler.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

// The tag that Live compares before it casts down, since a handle arrives as a bare pointer.
enum ObjectKind { kKindSession = 1, kKindPageFormat, kKindPrintSettings };

// A new object starts with one reference, the creator's. The destructor is virtual because
// PMRelease deletes through this base.
struct PMObjectBase {
    ObjectKind kind;
    int refCount = 1;
    explicit PMObjectBase(ObjectKind k) : kind(k) {}
    virtual ~PMObjectBase() = default;
};

// The addresses of all objects not yet released. Looking a handle up here needs no access to the
// memory it points at, so a released or foreign pointer can be turned down without being read. The
// set is made on first use.
std::set<const void*>& LiveObjects()
{
    static std::set<const void*> live;
    return live;
}

// Our page numbers go into a group of their own beside GTK's "Print Settings" group, and its
// presence is what marks a text as ours.
const char kSettingsGroup[] = "Quorel Print Settings";
// Flattened forms larger than this are not ours.
const size_t kMaximumFlattenedSize = 1 << 20;

} // namespace

// Paper, margins and orientation live in the GTK setup, of which this object owns one reference.
// Scale, in percent, and resolution, in dots per inch, are kept beside it and are written to a
// separate group when flattened.
struct OpaquePMPageFormat : PMObjectBase {
    GtkPageSetup* setup;
    double scale = 100.0;
    PMResolution resolution{72.0, 72.0};
    OpaquePMPageFormat() : PMObjectBase(kKindPageFormat), setup(gtk_page_setup_new()) {}
    ~OpaquePMPageFormat() override { g_object_unref(setup); }
};

// Two spans of pages counted from 1: first to last is what to print, minPage to maxPage is what
// the document has. kPMPrintAllPages as an upper end means open. Other choices, such as the number
// of copies, stay in the GTK settings, of which this object owns one reference.
struct OpaquePMPrintSettings : PMObjectBase {
    GtkPrintSettings* settings;
    UInt32 first = 1, last = kPMPrintAllPages;
    UInt32 minPage = 1, maxPage = kPMPrintAllPages;
    // The page ranges chosen in the print dialog (first and last pages, counted from 1),
    // when they leave out pages between first and last ("2,4"); empty: every page.
    std::vector<std::pair<UInt32, UInt32>> ranges;
    OpaquePMPrintSettings() : PMObjectBase(kKindPrintSettings), settings(gtk_print_settings_new()) {}
    ~OpaquePMPrintSettings() override { g_object_unref(settings); }
};

// Lives inside its session by value, so a PMPrinter handle is a pointer into the session and is
// good only as long as the session is.
struct OpaquePMPrinter {
    std::vector<PMResolution> resolutions;
};

// Holds the destination and the dialog's choices, which last from one document to the next, and
// the state of the one document that may be open, which CloseRecording clears.
struct OpaquePMPrintSession : PMObjectBase {
    // Stays set until a new document begins or the caller stores another value. While it is set,
    // no new page begins and nothing is delivered.
    OSStatus error = noErr;
    PMIdleUPP idle = nullptr;
    OpaquePMPrinter printer;
    PMDestinationType destination = kPMDestinationPrinter;
    std::string destinationPath;          // for kPMDestinationFile
    GtkPrintSettings* chosen = nullptr;   // from the print dialog, for the printer
    GtkPrinter* chosenPrinter = nullptr;  // the printer chosen there
    // The document being recorded.
    bool documentOpen = false, pageOpen = false;
    // When not empty, it names a temporary file this session has to remove.
    std::string recordingPath;
    cairo_surface_t* surface = nullptr;
    cairo_surface_t* page = nullptr;  // the page's view of the document (ports finish theirs)
    // The session's own copy, so changes the caller makes to its format after the document began
    // do not reach the delivery.
    PMPageFormat documentFormat = nullptr;
    UInt32 documentFirstPage = 1;                        // the page the recording starts with
    std::vector<std::pair<UInt32, UInt32>> documentRanges;   // of its settings, as above
    CGrafPtr port = nullptr;
    cairo_t* quartzCairo = nullptr;
    CGContextRef quartz = nullptr;
    // Pages recorded so far. Rearranging the recording sets it to the number of pages in the new
    // one.
    int pages = 0;
    // Until a dialog reports another one, the printer offers a single resolution of 300 by 300.
    OpaquePMPrintSession() : PMObjectBase(kKindSession) { printer.resolutions.push_back(PMResolution{300.0, 300.0}); }
    // Releases the dialog's choices and nothing of an open document: PMRelease calls
    // CloseRecording before it deletes a session.
    ~OpaquePMPrintSession() override
    {
        if (chosen) g_object_unref(chosen);
        if (chosenPrinter) g_object_unref(chosenPrinter);
    }
};

namespace {

// Turns a handle into an object, or null for a null, released or wrong kind of handle. The set is
// asked first because reading the kind of a deleted object would be undefined. The cast from void
// relies on PMObjectBase being at the very start of each object; placing another base before it
// would break this and the lookup.
template <typename T>
T* Live(const void* object, ObjectKind kind)
{
    if (!object || !LiveObjects().count(object)) return nullptr;
    auto* base = static_cast<PMObjectBase*>(const_cast<void*>(object));
    return base->kind == kind ? static_cast<T*>(base) : nullptr;
}

// These three are the entry checks of the public calls: print settings passed where a page format
// is expected come back as null, not as a miscast object.
OpaquePMPageFormat* Format(PMPageFormat f) { return Live<OpaquePMPageFormat>(f, kKindPageFormat); }
OpaquePMPrintSettings* Settings(PMPrintSettings s) { return Live<OpaquePMPrintSettings>(s, kKindPrintSettings); }
OpaquePMPrintSession* Session(PMPrintSession s) { return Live<OpaquePMPrintSession>(s, kKindSession); }

// Makes a new object known to Live. Without this step its handle would be refused everywhere,
// PMRelease included.
template <typename T>
T* Register(T* object)
{
    LiveObjects().insert(static_cast<PMObjectBase*>(object));
    return object;
}

// A value outside the four known ones becomes portrait.
GtkPageOrientation ToGtk(PMOrientation o)
{
    switch (o) {
    case kPMLandscape: return GTK_PAGE_ORIENTATION_LANDSCAPE;
    case kPMReversePortrait: return GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT;
    case kPMReverseLandscape: return GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE;
    default: return GTK_PAGE_ORIENTATION_PORTRAIT;
    }
}

PMOrientation FromGtk(GtkPageOrientation o)
{
    switch (o) {
    case GTK_PAGE_ORIENTATION_LANDSCAPE: return kPMLandscape;
    case GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT: return kPMReversePortrait;
    case GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE: return kPMReverseLandscape;
    default: return kPMPortrait;
    }
}

struct PaperGeometry {
    double width, height;              // in the page's orientation, points
    double top, left, bottom, right;   // margins
};

// GTK already takes the orientation into account for the paper's width and height: US Letter is
// 612 by 792 points upright and 792 by 612 in landscape. Callers must not swap the two again.
PaperGeometry Geometry(const OpaquePMPageFormat* f)
{
    PaperGeometry g;
    g.width = gtk_page_setup_get_paper_width(f->setup, GTK_UNIT_POINTS);
    g.height = gtk_page_setup_get_paper_height(f->setup, GTK_UNIT_POINTS);
    g.top = gtk_page_setup_get_top_margin(f->setup, GTK_UNIT_POINTS);
    g.left = gtk_page_setup_get_left_margin(f->setup, GTK_UNIT_POINTS);
    g.bottom = gtk_page_setup_get_bottom_margin(f->setup, GTK_UNIT_POINTS);
    g.right = gtk_page_setup_get_right_margin(f->setup, GTK_UNIT_POINTS);
    return g;
}

// A percentage. These limits match those of the flattened form's parser, so a scale accepted here
// can be read back after it was saved. NaN and infinity fail.
bool SaneScale(double s) { return std::isfinite(s) && s >= 1.0 && s <= 10000.0; }
bool SaneResolution(double r) { return std::isfinite(r) && r >= 1.0 && r <= 10000.0; }

// Puts the key file's text into a new handle that the caller then owns. The text has no closing
// NUL there; its length is the handle's size. On failure the output is left as it was, and the key
// file stays the caller's in either case.
OSStatus FlattenKeyFile(GKeyFile* file, Handle* out)
{
    gsize length = 0;
    gchar* text = g_key_file_to_data(file, &length, nullptr);
    if (!text) return kPMGeneralError;
    Handle h = NewHandle(static_cast<Size>(length));
    if (!h) {
        g_free(text);
        return memFullErr;
    }
    if (length) std::memcpy(*h, text, length);
    g_free(text);
    *out = h;
    return noErr;
}

// Loads flattened bytes as a key file: only text of a sane size without NULs can be ours.
GKeyFile* LoadKeyFile(const void* bytes, size_t size, const char* ourGroup)
{
    // Size, NUL and UTF-8 are checked before GLib parses anything, and the text must then contain
    // the wanted group. The caller frees the key file returned; null means the text was refused.
    if (!bytes || size == 0 || size > kMaximumFlattenedSize) return nullptr;
    std::string_view text(static_cast<const char*>(bytes), size);
    if (text.find('\0') != std::string_view::npos || !IsValidUTF8(text)) return nullptr;
    GKeyFile* file = g_key_file_new();
    if (!g_key_file_load_from_data(file, text.data(), text.size(), G_KEY_FILE_NONE, nullptr) ||
        !g_key_file_has_group(file, ourGroup)) {
        g_key_file_free(file);
        return nullptr;
    }
    return file;
}

// Reads one page number, leaving the output alone on failure. A missing or malformed key, zero,
// and a number above kPMPrintAllPages are all refused.
bool ReadPage(GKeyFile* file, const char* key, UInt32* value)
{
    GError* error = nullptr;
    guint64 v = g_key_file_get_uint64(file, kSettingsGroup, key, &error);
    if (error) {
        g_error_free(error);
        return false;
    }
    // Checked while the number still has 64 bits, because narrowing it first could turn a huge
    // number into a small valid one.
    if (v == 0 || v > kPMPrintAllPages) return false;
    *value = static_cast<UInt32>(v);
    return true;
}

// Brings first and last inside minPage to maxPage, which must already be in order. With a document
// of 1 to 10, a request for 3 to 20 becomes 3 to 10, and 15 to 20 becomes 10 to 10.
void ClampPages(OpaquePMPrintSettings* s)
{
    if (s->first < s->minPage) s->first = s->minPage;
    if (s->maxPage != kPMPrintAllPages && s->first > s->maxPage) s->first = s->maxPage;
    // Skipped when both ends are open, so "all pages" of a document of unknown length stays as it
    // is. With maxPage at 10, an open last becomes 10.
    if (s->last != kPMPrintAllPages || s->maxPage != kPMPrintAllPages) {
        if (s->last > s->maxPage) s->last = s->maxPage;
        if (s->last < s->first) s->last = s->first;
    }
}

// Takes down whatever part of a document exists, delivering nothing. Each pointer is cleared as it
// goes, so it can be called on a half-begun document and again later. The order runs from the
// users to what they use: the Quartz context before its cairo context, these and the port before
// the page view, and the view before the document surface.
void CloseRecording(OpaquePMPrintSession* s)
{
    if (s->quartz) CGContextRelease(s->quartz);
    s->quartz = nullptr;
    if (s->quartzCairo) cairo_destroy(s->quartzCairo);
    s->quartzCairo = nullptr;
    if (s->port) DisposePort(s->port);
    s->port = nullptr;
    if (s->page) cairo_surface_destroy(s->page);
    s->page = nullptr;
    if (s->surface) {
        // Finishing writes the end of the PDF, so it comes before the file is unlinked below.
        cairo_surface_finish(s->surface);
        cairo_surface_destroy(s->surface);
    }
    s->surface = nullptr;
    if (s->documentFormat) PMRelease(s->documentFormat);
    s->documentFormat = nullptr;
    // Removes the name only. A print job that has already opened the file can go on reading it.
    if (!s->recordingPath.empty()) ::unlink(s->recordingPath.c_str());
    s->recordingPath.clear();
    s->documentOpen = s->pageOpen = false;
    s->pages = 0;
}

// Copies the recorded PDF into the destination through a temporary file beside it.
OSStatus DeliverToFile(const std::string& recording, const std::string& destination)
{
    gchar* bytes = nullptr;
    gsize length = 0;
    // The whole recording is read into memory before the destination is touched, so an unreadable
    // recording fails with ioErr and leaves the old file alone.
    if (!g_file_get_contents(recording.c_str(), &bytes, &length, nullptr)) return ioErr;
    OSErr status = SafeReplaceFile(destination.c_str(), [&](int refNum) {
        long count = static_cast<long>(length);
        // A write that reports success but fewer bytes than asked for also counts as a failure;
        // the callback answers 1 for success and 0 for failure.
        return FSWrite(refNum, &count, bytes) == noErr && count == static_cast<long>(length) ? 1 : 0;
    });
    g_free(bytes);
    return status;
}

// ---- The printer chosen in the print dialog -----------------------------------------------
// The print dialog is GTK's own. What it chose, the printer itself with its settings, stays
// in the session, and once the document ends the recorded PDF goes to that printer as a
// print job, or, for the file printer, into the file it named in the format it named.
// Running a second GTK print operation instead made GTK find the printer again by its name:
// it waits in a loop of its own until every print back end has answered, which with no
// print server never ends. The program hung in its Print command, with no file written
// through "Print to File" and Quit out of reach.

enum class PageDescription { kPostScript, kSVG };

// How a recorded page goes onto the sheet once more: as it was drawn, or turned half round
// about its centre (a page set up upside down).
enum class PageTurn { kAsDrawn, kHalfRound };

// Draws a page of a PDF document as the next page of a printing surface, at its own size
// when the caller has given the surface that size.
void PrintThePopplerPage(cairo_surface_t* surface, PopplerPage* page, PageTurn turn = PageTurn::kAsDrawn)
{
    cairo_t* cr = cairo_create(surface);
    // The turn maps a point (x, y) to (width - x, height - y). On a page of 612 by 792, (100, 50)
    // lands at (512, 742). The shift is needed because a half turn about the origin alone would
    // put the drawing off the page.
    if (turn == PageTurn::kHalfRound) {
        double width = 0, height = 0;
        poppler_page_get_size(page, &width, &height);
        cairo_translate(cr, width, height);
        cairo_rotate(cr, G_PI);
    }
    poppler_page_render_for_printing(page, cr);
    // Ends this page, so the next call on the same surface starts a new one.
    cairo_show_page(cr);
    cairo_destroy(cr);
}

// The recorded pages drawn again as PostScript or SVG, into bytes.
OSStatus RenderRecording(const std::string& recording, PageDescription kind, std::string* out)
{
    // Poppler opens documents by URI, so the path is converted first; a failed conversion is
    // handled like a document that does not open.
    gchar* uri = g_filename_to_uri(recording.c_str(), nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) return kPMGeneralError;
    // Cairo hands over its output in pieces, and each is appended to the string passed as closure.
    // The lambda captures nothing, which is what lets it serve as a C callback.
    auto collect = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    out->clear();
    cairo_surface_t* surface = nullptr;
    const int pages = poppler_document_get_n_pages(document);
    for (int n = 0; n < pages; ++n) {
        PopplerPage* page = poppler_document_get_page(document, n);
        if (!page) continue;
        double width = 0, height = 0;
        poppler_page_get_size(page, &width, &height);
        // The surface is made at the first page because cairo wants a size at creation. For
        // PostScript, later pages set their own size before they are drawn; an SVG surface keeps
        // the size of the first page.
        if (!surface) {
            surface = kind == PageDescription::kPostScript ? cairo_ps_surface_create_for_stream(collect, out, width, height)
                                                           : cairo_svg_surface_create_for_stream(collect, out, width, height);
        } else if (kind == PageDescription::kPostScript) {
            cairo_ps_surface_set_size(surface, width, height);
        }
        PrintThePopplerPage(surface, page);
        g_object_unref(page);
    }
    g_object_unref(document);
    // No page could be read, so no surface was ever made.
    if (!surface) return kPMGeneralError;
    // Finishing sends the last bytes to the string, and an error in them shows up in the status
    // only afterwards. The status must also be read before the surface is destroyed.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok ? noErr : kPMGeneralError;
}

// Like DeliverToFile, but for bytes already in memory.
OSErr WriteBytesSafely(const std::string& destination, const std::string& bytes)
{
    return SafeReplaceFile(destination.c_str(), [&](int refNum) {
        long count = static_cast<long>(bytes.size());
        return FSWrite(refNum, &count, bytes.data()) == noErr && count == static_cast<long>(bytes.size()) ? 1 : 0;
    });
}

// The recorded pages that lie in the print dialog's ranges (indices into the recording,
// whose first page is the document's first page). All of them without ranges.
std::vector<int> ChosenRecordedPages(const OpaquePMPrintSession* s)
{
    // For ranges "2,4" the print loop recorded pages 2, 3 and 4 as indices 0, 1 and 2, with
    // documentFirstPage at 2; indices 0 and 2 are kept. A page named by two ranges is kept once,
    // and the recorded order is preserved.
    std::vector<int> kept;
    for (int k = 0; k < s->pages; ++k) {
        const UInt32 page = s->documentFirstPage + static_cast<UInt32>(k);
        bool chosen = s->documentRanges.empty();
        for (const auto& [from, to] : s->documentRanges) chosen = chosen || (page >= from && page <= to);
        if (chosen) kept.push_back(k);
    }
    return kept;
}

// The recording made of the given recorded pages in the given order (a page may come more
// than once), drawn again into a new private PDF file that replaces it, each page turned
// half round when asked. The print loop prints every page from the first to the last; "2,4"
// keeps pages 2 and 4 of them.
OSStatus ArrangeTheRecordedPages(OpaquePMPrintSession* s, const std::vector<int>& kept,
                                 PageTurn turn = PageTurn::kAsDrawn)
{
    // The recording's own surface must be finished before this runs, as poppler reads the file
    // from disk. The old recording is removed only after the new one is complete, so on failure
    // the session still points at a whole file.
    FSSpec spec{};
    if (CreatePrivateTemporaryFile("print-", ".pdf", &spec) != noErr) return ioErr;
    gchar* uri = g_filename_to_uri(s->recordingPath.c_str(), nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) {
        ::unlink(spec.path);
        return kPMGeneralError;
    }
    // The size of 1 by 1 is a placeholder; each page sets its real size before it is drawn.
    cairo_surface_t* surface = cairo_pdf_surface_create(spec.path, 1, 1);
    for (int index : kept) {
        PopplerPage* page = poppler_document_get_page(document, index);
        if (!page) continue;
        double width = 0, height = 0;
        poppler_page_get_size(page, &width, &height);
        cairo_pdf_surface_set_size(surface, width, height);
        PrintThePopplerPage(surface, page, turn);
        g_object_unref(page);
    }
    g_object_unref(document);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) {
        ::unlink(spec.path);
        return ioErr;
    }
    ::unlink(s->recordingPath.c_str());
    // From here on the new file is the one CloseRecording removes, and page indices used by later
    // steps refer to it.
    s->recordingPath = spec.path;
    s->pages = static_cast<int>(kept.size());
    return noErr;
}

// The file printer: the file named in the dialog, in the format chosen there.
OSStatus DeliverToTheFileThePrinterNamed(OpaquePMPrintSession* s)
{
    // A printer makes the copies, the order and the sheets the dialog asked for; for the
    // file they are made here: only the odd or the even sheets (the first, third … page
    // delivered, or the second, fourth …), the pages in reverse order, and the copies one
    // after the other (collated) or each page's copies together.
    const int copies = std::clamp(gtk_print_settings_get_n_copies(s->chosen), 1, 1000);
    const bool reverse = gtk_print_settings_get_reverse(s->chosen);
    const GtkPageSet sheets = gtk_print_settings_get_page_set(s->chosen);
    // For one copy of all sheets in forward order the recording is already right and is not drawn
    // again.
    if (copies > 1 || (reverse && s->pages > 1) || sheets != GTK_PAGE_SET_ALL) {
        std::vector<int> once;
        for (int k = 0; k < s->pages; ++k) {
            // Index 0 is the first page delivered and so counts as odd, whatever its number in the
            // document. Of five pages, the even sheets are indices 1 and 3.
            const bool odd = k % 2 == 0;
            if (sheets == GTK_PAGE_SET_ALL || odd == (sheets == GTK_PAGE_SET_ODD)) once.push_back(k);
        }
        if (once.empty()) {
            PlatformLog("The sheets chosen in the print dialog hold no page");
            return kPMGeneralError;
        }
        // Reversing comes after the sheets are chosen, so it changes the order and not which pages
        // are kept: 1, 3 becomes 3, 1.
        if (reverse) std::reverse(once.begin(), once.end());
        std::vector<int> order;
        // Two copies of 3, 1 come out as 3, 1, 3, 1 when collated and as 3, 3, 1, 1 when not.
        if (gtk_print_settings_get_collate(s->chosen)) {
            for (int c = 0; c < copies; ++c) order.insert(order.end(), once.begin(), once.end());
        } else {
            for (int page : once) order.insert(order.end(), static_cast<size_t>(copies), page);
        }
        if (const OSStatus arranged = ArrangeTheRecordedPages(s, order); arranged != noErr) return arranged;
    }
    const gchar* uri = gtk_print_settings_get(s->chosen, GTK_PRINT_SETTINGS_OUTPUT_URI);
    // Null also when the URI does not name a local file.
    gchar* path = uri ? g_filename_from_uri(uri, nullptr, nullptr) : nullptr;
    if (!path) {
        PlatformLog("The print dialog named no file to print into");
        return kPMGeneralError;
    }
    const std::string destination = path;
    g_free(path);
    const gchar* format = gtk_print_settings_get(s->chosen, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
    // PDF is also what a dialog that named no format gets; the recording is then copied as it is.
    if (!format || g_ascii_strcasecmp(format, "pdf") == 0) return DeliverToFile(s->recordingPath, destination);
    std::string bytes;
    // A format that is neither PDF nor SVG is written as PostScript.
    const PageDescription kind = g_ascii_strcasecmp(format, "svg") == 0 ? PageDescription::kSVG : PageDescription::kPostScript;
    OSStatus status = RenderRecording(s->recordingPath, kind, &bytes);
    return status == noErr ? WriteBytesSafely(destination, bytes) : status;
}

// Called once sending has ended, well or badly. It drops the job reference that
// DeliverToThePrinter left to it, and an error at this point can only be logged, as the document
// was closed long before.
void JobSent(GtkPrintJob* job, gpointer, const GError* error)
{
    if (error) PlatformLog((std::string("The printer did not take the document: ") + error->message).c_str());
    g_object_unref(job);
}

// A real printer: a print job of the recorded PDF, or of the pages as PostScript for a
// printer that takes no PDF. The job reads its file while it is sent, after this returns:
// the file it was given stays readable (open) when the recording is removed.
OSStatus DeliverToThePrinter(OpaquePMPrintSession* s, OpaquePMPageFormat* format)
{
    std::string source = s->recordingPath;
    // Zeroed, so an empty path further down means that no PostScript file was made.
    FSSpec converted{};
    if (!gtk_printer_accepts_pdf(s->chosenPrinter)) {
        std::string bytes;
        OSStatus status = RenderRecording(s->recordingPath, PageDescription::kPostScript, &bytes);
        if (status != noErr) return status;
        if (CreatePrivateTemporaryFile("print-", ".ps", &converted) != noErr ||
            !g_file_set_contents(converted.path, bytes.data(), static_cast<gssize>(bytes.size()), nullptr))
            return ioErr;
        source = converted.path;
    }
    // GTK gives the default page size as a new reference, which is why it is released below,
    // unlike the setup borrowed from the format.
    GtkPageSetup* fallback = format ? nullptr : gtk_printer_get_default_page_size(s->chosenPrinter);
    // The file holds the chosen pages only: the printer is to print all of it, not pick
    // the dialog's page numbers out of it once more.
    GtkPrintSettings* every = gtk_print_settings_copy(s->chosen);
    gtk_print_settings_set_print_pages(every, GTK_PRINT_PAGES_ALL);
    GtkPrintJob* job = gtk_print_job_new("Quorel", s->chosenPrinter, every, format ? format->setup : fallback);
    g_object_unref(every);
    if (fallback) g_object_unref(fallback);
    GError* error = nullptr;
    // GTK opens the file here, so the converted file can be unlinked right away, before anything
    // is sent.
    const bool ready = gtk_print_job_set_source_file(job, source.c_str(), &error);
    if (converted.path[0]) ::unlink(converted.path);
    if (!ready) {
        PlatformLog((std::string("The printer did not take the document: ") + (error ? error->message : "")).c_str());
        if (error) g_error_free(error);
        g_object_unref(job);
        return kPMGeneralError;
    }
    // Returns at once; the job is sent from the main loop. The job's reference is therefore not
    // released here but in JobSent.
    gtk_print_job_send(job, JobSent, nullptr, nullptr);
    return noErr;
}

// Sends the recorded PDF where the print dialog said.
OSStatus DeliverToPrinter(OpaquePMPrintSession* s, OpaquePMPageFormat* format)
{
    // A virtual printer, such as "Print to File", has no device to do the work, so its pages are
    // arranged and written here instead.
    if (!PlatformHasDisplay() || !s->chosen || !s->chosenPrinter) return kPMNoDefaultPrinter;
    return gtk_printer_is_virtual(s->chosenPrinter) ? DeliverToTheFileThePrinterNamed(s) : DeliverToThePrinter(s, format);
}

// The page ranges of settings the print dialog answered (first and last pages, counted from
// 1), as GTK keeps them counted from 0 with an open end ("3-") as -1: through the last page.
// Empty when every page is to print.
std::vector<std::pair<UInt32, UInt32>> ChosenPageRanges(GtkPrintSettings* chosen)
{
    // "2,4" is held by GTK as 1 to 1 and 3 to 3 and comes back as (2, 2) and (4, 4); "3-" comes
    // back as 3 to kPMPrintAllPages.
    std::vector<std::pair<UInt32, UInt32>> kept;
    if (gtk_print_settings_get_print_pages(chosen) != GTK_PRINT_PAGES_RANGES) return kept;
    gint count = 0;
    GtkPageRange* ranges = gtk_print_settings_get_page_ranges(chosen, &count);
    for (gint k = 0; ranges && k < count; ++k) {
        const auto from = static_cast<UInt32>(std::max(0, ranges[k].start) + 1);
        // An end below its start is raised to the start, so such a range means one page and never
        // runs backwards.
        const auto to = ranges[k].end < 0 ? kPMPrintAllPages
                                          : static_cast<UInt32>(std::max(ranges[k].start, ranges[k].end) + 1);
        kept.emplace_back(from, to);
    }
    g_free(ranges);
    return kept;
}

// Print pressed with page ranges that name no page of the document, or with Even sheets of a
// single page, would print nothing and write no file, and the dialog would go as if it had
// printed. The dialog says so in an alert over itself, as it asks before replacing a file,
// and stays open with what was chosen there, for the pages to be put right or the print
// cancelled.
void RefuseRangesOfNoPage(GtkDialog* dialog, gint response, gpointer data)
{
    // Other responses, such as Cancel, pass through untouched.
    if (response != GTK_RESPONSE_OK) return;
    const auto* settings = static_cast<const OpaquePMPrintSettings*>(data);
    if (settings->maxPage == kPMPrintAllPages) return;  // the document did not say how many
    // The dialog returns a new settings object, released as soon as the ranges and the sheets have
    // been read from it.
    GtkPrintSettings* chosen = gtk_print_unix_dialog_get_settings(GTK_PRINT_UNIX_DIALOG(dialog));
    const auto ranges = ChosenPageRanges(chosen);
    const GtkPageSet sheets = gtk_print_settings_get_page_set(chosen);
    g_object_unref(chosen);
    const UInt32 pages = settings->maxPage;
    // The pages of the document the ranges keep, counted up to two: Even sheets needs two.
    UInt32 kept = ranges.empty() ? std::min<UInt32>(pages - settings->minPage + 1, 2) : 0;
    UInt32 only = 0;
    for (const auto& [from, to] : ranges) {
        // Cuts the range to the document. With pages 1 to 5, "4-9" becomes 4 to 5, while "7"
        // becomes 7 to 5 and is skipped as empty.
        const UInt32 low = std::max(from, settings->minPage), high = std::min(to, pages);
        if (low > high) continue;
        // Two different pages are enough to fill an even sheet. The single page seen so far is
        // remembered, so "3,3" still counts as one page.
        if (high > low || (kept == 1 && only != low)) {
            kept = 2;
        } else if (kept == 0) {
            kept = 1;
            only = low;
        }
    }
    std::string message, detail;
    if (kept == 0) {
        message = "The pages chosen are not in the document.";
        detail = pages == 1 ? std::string("The document has 1 page. Choose page 1 or All Pages.")
                            : "The document has " + std::to_string(pages) + " pages. Choose pages from " +
                                  std::to_string(settings->minPage) + " to " + std::to_string(pages) + " or All Pages.";
    } else if (kept == 1 && sheets == GTK_PAGE_SET_EVEN) {
        // The even sheets of a single page are none: nothing would print.
        message = "The sheets chosen hold no page.";
        detail = "Only print: Even sheets leaves out the one page chosen. Choose All sheets or Odd sheets.";
    } else {
        return;
    }
    const auto flags = static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT);
    // The text goes through "%s" so that it is never taken as a format string itself.
    GtkWidget* alert = gtk_message_dialog_new(GTK_WINDOW(dialog), flags, GTK_MESSAGE_WARNING, GTK_BUTTONS_OK, "%s",
                                              message.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(alert), "%s", detail.c_str());
    gtk_window_set_keep_above(GTK_WINDOW(alert), TRUE);
    gtk_dialog_run(GTK_DIALOG(alert));
    gtk_widget_destroy(alert);
    // gtk_dialog_run connects its own handler after this one, so stopping the signal keeps that
    // handler from seeing OK, and the print dialog goes on running.
    g_signal_stop_emission_by_name(dialog, "response");
}

// The GTK print dialog; the pages are printed later, from the recorded document.
bool RunGtkPrintDialog(OpaquePMPrintSettings* settings, OpaquePMPageFormat* format, OpaquePMPrintSession* session)
{
    GtkWidget* widget = gtk_print_unix_dialog_new("Print", nullptr);
    GtkPrintUnixDialog* dialog = GTK_PRINT_UNIX_DIALOG(widget);
    // The capabilities before the settings: setting them later makes GTK build the chosen
    // printer's options again under widgets that still point into the first ones.
    gtk_print_unix_dialog_set_manual_capabilities(
        dialog, static_cast<GtkPrintCapabilities>(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                                                  GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE |
                                                  GTK_PRINT_CAPABILITY_GENERATE_PDF | GTK_PRINT_CAPABILITY_GENERATE_PS));
    gtk_print_unix_dialog_set_settings(dialog, settings->settings);
    if (format) gtk_print_unix_dialog_set_page_setup(dialog, format->setup);
    gtk_window_set_modal(GTK_WINDOW(widget), TRUE);
    // Above the floating palettes, as every modal dialog is: a palette covered its title.
    gtk_window_set_keep_above(GTK_WINDOW(widget), TRUE);
    // Must be connected before gtk_dialog_run, so that it gets the response first. The settings
    // are only borrowed and outlive the dialog, which is destroyed below.
    g_signal_connect(widget, "response", G_CALLBACK(RefuseRangesOfNoPage), settings);
    const bool accepted = gtk_dialog_run(GTK_DIALOG(widget)) == GTK_RESPONSE_OK;
    // Pressing Print with no printer selected leaves both pointers null and ends like a cancelled
    // dialog, with the settings and the session unchanged.
    GtkPrinter* printer = accepted ? gtk_print_unix_dialog_get_selected_printer(dialog) : nullptr;
    GtkPrintSettings* chosen = printer ? gtk_print_unix_dialog_get_settings(dialog) : nullptr;
    if (chosen) {
        g_object_unref(settings->settings);
        // The settings object gets a copy and the session takes over the dialog's object. Later
        // changes to the settings, such as PMSetCopies, therefore do not alter what is sent to the
        // printer.
        settings->settings = gtk_print_settings_copy(chosen);
        settings->ranges = ChosenPageRanges(chosen);
        if (!settings->ranges.empty()) {
            // The print loop prints from the first page to the last; the ranges keep which
            // of those pages the document delivers.
            UInt32 first = kPMPrintAllPages, last = 1;
            for (const auto& [from, to] : settings->ranges) {
                first = std::min(first, from);
                last = std::max(last, to);
            }
            settings->first = first;
            settings->last = last;
        } else {
            settings->first = 1;
            settings->last = kPMPrintAllPages;
        }
        // Replaces open ends and pages past the document: "3-" with 10 pages prints 3 to 10.
        ClampPages(settings);
        if (session->chosen) g_object_unref(session->chosen);
        session->chosen = chosen;
        if (session->chosenPrinter) g_object_unref(session->chosenPrinter);
        // The dialog owns the printer it returned, so a reference is taken before the dialog is
        // destroyed.
        session->chosenPrinter = GTK_PRINTER(g_object_ref(printer));
        // Choosing a printer overrides a file destination set earlier.
        session->destination = kPMDestinationPrinter;
        double h = gtk_print_settings_get_resolution_x(chosen), v = gtk_print_settings_get_resolution_y(chosen);
        // The printer then reports the chosen resolution alone, in place of the earlier list.
        if (h > 0 && v > 0) session->printer.resolutions.assign(1, PMResolution{h, v});
    }
    gtk_widget_destroy(widget);
    // Used only as a flag here; the object itself already belongs to the session.
    return chosen != nullptr;
}

} // namespace

// ---- Objects --------------------------------------------------------------------------------

OSStatus PMCreateSession(PMPrintSession* session)
{
    if (!session) return kPMInvalidParameter;
    *session = Register(new OpaquePMPrintSession);
    return noErr;
}

OSStatus PMCreatePageFormat(PMPageFormat* format)
{
    if (!format) return kPMInvalidParameter;
    *format = Register(new OpaquePMPageFormat);
    return noErr;
}

OSStatus PMCreatePrintSettings(PMPrintSettings* settings)
{
    if (!settings) return kPMInvalidParameter;
    *settings = Register(new OpaquePMPrintSettings);
    return noErr;
}

// Null is accepted and does nothing, as in PMRelease; a handle that is not live is an error.
OSStatus PMRetain(PMObject object)
{
    if (!object) return noErr;
    if (!LiveObjects().count(object)) return kPMInvalidParameter;
    ++static_cast<PMObjectBase*>(const_cast<void*>(object))->refCount;
    return noErr;
}

// The last release takes the handle out of the live set first, so it is refused from then on, even
// while its own parts are being taken down. Releasing a session with an open document discards the
// recording without delivering it.
OSStatus PMRelease(PMObject object)
{
    if (!object) return noErr;
    if (!LiveObjects().count(object)) return kPMInvalidParameter;
    auto* base = static_cast<PMObjectBase*>(const_cast<void*>(object));
    if (--base->refCount > 0) return noErr;
    LiveObjects().erase(object);
    // This releases the session's page format through a nested PMRelease, which works because the
    // session's own entry is already gone from the set.
    if (base->kind == kKindSession) CloseRecording(static_cast<OpaquePMPrintSession*>(base));
    delete base;
    return noErr;
}

// Resets the existing object in place, so other holders of the handle see the defaults too. The
// session is checked but not used.
OSStatus PMSessionDefaultPageFormat(PMPrintSession session, PMPageFormat format)
{
    OpaquePMPageFormat* f = Format(format);
    if (!Session(session) || !f) return kPMInvalidParameter;
    g_object_unref(f->setup);
    f->setup = gtk_page_setup_new();
    f->scale = 100.0;
    f->resolution = PMResolution{72.0, 72.0};
    return noErr;
}

// Clears the dialog's ranges as well. Left behind, they would still drop pages from a document
// meant to print in full.
OSStatus PMSessionDefaultPrintSettings(PMPrintSession session, PMPrintSettings settings)
{
    OpaquePMPrintSettings* s = Settings(settings);
    if (!Session(session) || !s) return kPMInvalidParameter;
    g_object_unref(s->settings);
    s->settings = gtk_print_settings_new();
    s->ranges.clear();
    s->first = s->minPage = 1;
    s->last = s->maxPage = kPMPrintAllPages;
    return noErr;
}

// Repairs a format instead of refusing it, and reports through changed whether anything was
// altered. The handle stays valid and keeps its paper and orientation.
OSStatus PMSessionValidatePageFormat(PMPrintSession session, PMPageFormat format, Boolean* changed)
{
    OpaquePMPageFormat* f = Format(format);
    if (!Session(session) || !f) return kPMInvalidParameter;
    bool change = false;
    if (!SaneScale(f->scale)) f->scale = 100.0, change = true;
    // One bad value resets both directions, so the pair never mixes a default with an old number.
    if (!SaneResolution(f->resolution.hRes) || !SaneResolution(f->resolution.vRes))
        f->resolution = PMResolution{72.0, 72.0}, change = true;
    PaperGeometry g = Geometry(f);
    // The margins must leave some page in each direction. The test is written as a negated "is
    // good", so a NaN fails it as well. All four margins are then dropped, not just the pair that
    // was too wide.
    if (!(g.width > g.left + g.right && g.height > g.top + g.bottom)) {
        gtk_page_setup_set_top_margin(f->setup, 0, GTK_UNIT_POINTS);
        gtk_page_setup_set_bottom_margin(f->setup, 0, GTK_UNIT_POINTS);
        gtk_page_setup_set_left_margin(f->setup, 0, GTK_UNIT_POINTS);
        gtk_page_setup_set_right_margin(f->setup, 0, GTK_UNIT_POINTS);
        change = true;
    }
    if (changed) *changed = change;
    return noErr;
}

OSStatus PMSessionValidatePrintSettings(PMPrintSession session, PMPrintSettings settings, Boolean* changed)
{
    OpaquePMPrintSettings* s = Settings(settings);
    if (!Session(session) || !s) return kPMInvalidParameter;
    UInt32 first = s->first, last = s->last;
    // The document's span is put in order before ClampPages, which relies on minPage not being
    // above maxPage.
    if (s->minPage == 0) s->minPage = 1;
    if (s->maxPage < s->minPage) s->maxPage = s->minPage;
    ClampPages(s);
    // Compares the pages to print before and after, so a repair of the document's span alone is
    // not reported.
    if (changed) *changed = first != s->first || last != s->last;
    return noErr;
}

// ---- Flattened forms ----------------------------------------------------------------------

OSStatus PMFlattenPageFormat(PMPageFormat format, Handle* flatFormat)
{
    OpaquePMPageFormat* f = Format(format);
    if (!f || !flatFormat) return kPMInvalidParameter;
    // GTK writes its page setup group first, and scale and resolution then go into ours.
    // ReadFlattenedPageFormat expects both groups. The caller owns the handle and must dispose of
    // it.
    GKeyFile* file = g_key_file_new();
    gtk_page_setup_to_key_file(f->setup, file, nullptr);
    g_key_file_set_double(file, kPageFormatGroup, "Scale", f->scale);
    g_key_file_set_double(file, kPageFormatGroup, "HorizontalResolution", f->resolution.hRes);
    g_key_file_set_double(file, kPageFormatGroup, "VerticalResolution", f->resolution.vRes);
    OSStatus status = FlattenKeyFile(file, flatFormat);
    g_key_file_free(file);
    return status;
}

// All values are read and checked before an object is made, so a refusal leaves nothing to release
// and the output null.
OSStatus PlatformUnflattenPageFormat(const void* bytes, size_t size, PMPageFormat* format)
{
    if (!format) return kPMInvalidParameter;
    *format = nullptr;
    FlattenedPageFormat values;
    if (!bytes || !ReadFlattenedPageFormat(std::string_view(static_cast<const char*>(bytes), size), &values))
        return kPMInvalidPageFormat;
    // The setup is built from checked values only: GTK's own key-file loaders are never
    // handed bytes from a document.
    GtkPaperSize* paper = values.paperName.empty()
                              ? gtk_paper_size_new_custom("quorel-custom", "Custom", values.widthMM, values.heightMM,
                                                          GTK_UNIT_MM)
                              : gtk_paper_size_new(values.paperName.c_str());
    auto* f = Register(new OpaquePMPageFormat);
    gtk_page_setup_set_paper_size(f->setup, paper);
    gtk_paper_size_free(paper);
    gtk_page_setup_set_orientation(f->setup, ToGtk(values.orientation));
    // These margins are measured on the page as turned, the same sense in which the parser checked
    // them.
    gtk_page_setup_set_top_margin(f->setup, values.topMM, GTK_UNIT_MM);
    gtk_page_setup_set_bottom_margin(f->setup, values.bottomMM, GTK_UNIT_MM);
    gtk_page_setup_set_left_margin(f->setup, values.leftMM, GTK_UNIT_MM);
    gtk_page_setup_set_right_margin(f->setup, values.rightMM, GTK_UNIT_MM);
    f->scale = values.scale;
    f->resolution = values.resolution;
    *format = f;
    return noErr;
}

OSStatus PMUnflattenPageFormat(Handle flatFormat, PMPageFormat* format)
{
    if (!format) return kPMInvalidParameter;
    *format = nullptr;
    if (!flatFormat || !*flatFormat) return kPMInvalidPageFormat;
    return PlatformUnflattenPageFormat(*flatFormat, static_cast<size_t>(GetHandleSize(flatFormat)), format);
}

OSStatus PMFlattenPrintSettings(PMPrintSettings settings, Handle* flatSettings)
{
    OpaquePMPrintSettings* s = Settings(settings);
    if (!s || !flatSettings) return kPMInvalidParameter;
    // The four page numbers are added to GTK's own text. The ranges field is not among them, so
    // settings read back start with it empty and rely on first and last.
    GKeyFile* file = g_key_file_new();
    gtk_print_settings_to_key_file(s->settings, file, nullptr);
    g_key_file_set_uint64(file, kSettingsGroup, "FirstPage", s->first);
    g_key_file_set_uint64(file, kSettingsGroup, "LastPage", s->last);
    g_key_file_set_uint64(file, kSettingsGroup, "MinimumPage", s->minPage);
    g_key_file_set_uint64(file, kSettingsGroup, "MaximumPage", s->maxPage);
    OSStatus status = FlattenKeyFile(file, flatSettings);
    g_key_file_free(file);
    return status;
}

OSStatus PlatformUnflattenPrintSettings(const void* bytes, size_t size, PMPrintSettings* settings)
{
    if (!settings) return kPMInvalidParameter;
    *settings = nullptr;
    GKeyFile* file = LoadKeyFile(bytes, size, kSettingsGroup);
    if (!file) return kPMInvalidPrintSettings;
    UInt32 first = 0, last = 0, minPage = 0, maxPage = 0;
    // All four numbers must be there, and each pair must be in order. Whether first to last lies
    // inside the document's span is not checked here; PMSessionValidatePrintSettings takes care of
    // that.
    bool ok = ReadPage(file, "FirstPage", &first) && ReadPage(file, "LastPage", &last) &&
              ReadPage(file, "MinimumPage", &minPage) && ReadPage(file, "MaximumPage", &maxPage) &&
              minPage <= maxPage && first <= last;
    GtkPrintSettings* gtkSettings = nullptr;
    if (ok) {
        // The print settings group is optional in GTK's form: an empty one is written when
        // nothing was set.
        gtkSettings = g_key_file_has_group(file, "Print Settings")
                          ? gtk_print_settings_new_from_key_file(file, nullptr, nullptr)
                          : gtk_print_settings_new();
    }
    g_key_file_free(file);
    if (!gtkSettings) return kPMInvalidPrintSettings;
    auto* s = Register(new OpaquePMPrintSettings);
    // The constructor made empty settings of its own, which are released before the loaded ones
    // take their place.
    g_object_unref(s->settings);
    s->settings = gtkSettings;
    s->first = first;
    s->last = last;
    s->minPage = minPage;
    s->maxPage = maxPage;
    *settings = s;
    return noErr;
}

OSStatus PMUnflattenPrintSettings(Handle flatSettings, PMPrintSettings* settings)
{
    if (!settings) return kPMInvalidParameter;
    *settings = nullptr;
    if (!flatSettings || !*flatSettings) return kPMInvalidPrintSettings;
    return PlatformUnflattenPrintSettings(*flatSettings, static_cast<size_t>(GetHandleSize(flatSettings)), settings);
}

// Copies deeply: the destination gets its own GTK setup, so later changes to one format do not
// show in the other.
OSStatus PlatformCopyPageFormat(PMPageFormat source, PMPageFormat destination)
{
    OpaquePMPageFormat* from = Format(source);
    OpaquePMPageFormat* to = Format(destination);
    if (!from || !to) return kPMInvalidParameter;
    // Needed for more than speed: with one object on both sides, the release below would drop the
    // very setup that is to be copied.
    if (from == to) return noErr;
    g_object_unref(to->setup);
    to->setup = gtk_page_setup_copy(from->setup);
    to->scale = from->scale;
    to->resolution = from->resolution;
    return noErr;
}

// ---- Dialogs ----------------------------------------------------------------------------------

OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat format, Boolean* accepted)
{
    OpaquePMPrintSession* s = Session(session);
    OpaquePMPageFormat* f = Format(format);
    if (!s || !f || !accepted) return kPMInvalidParameter;
    *accepted = false;
    // With scripted answers active, or with no display, no window is opened. No answer at all
    // counts as cancelled.
    if (ModalScriptingActive() || !PlatformHasDisplay()) {
        ScriptedAnswer answer;
        if (ModalScriptingActive() && TakeScriptedAnswer(kModalPageSetup, "Page Setup", "", &answer) &&
            !answer.cancel) {
            // An answer without a page format accepts the format as it stands.
            if (!answer.pageFormat.empty()) {
                PMPageFormat chosen = nullptr;
                OSStatus status = PlatformUnflattenPageFormat(answer.pageFormat.data(), answer.pageFormat.size(), &chosen);
                if (status != noErr) return status;
                PlatformCopyPageFormat(chosen, format);
                PMRelease(chosen);
            }
            *accepted = true;
            return noErr;
        }
        s->error = kPMCancel;
        return noErr;
    }
    // GTK's page setup dialog answers a page setup whether or not the person cancelled;
    // an unchanged one is taken as cancelled, which keeps the format as it was either way.
    Handle before = nullptr;
    // The format's flattened text before and after the dialog is compared byte for byte to find
    // out whether anything changed.
    PMFlattenPageFormat(format, &before);
    GtkPrintSettings* settings = gtk_print_settings_new();
    GtkPageSetup* chosen = gtk_print_run_page_setup_dialog(nullptr, f->setup, settings);
    g_object_unref(settings);
    if (chosen) {
        g_object_unref(f->setup);
        // The dialog returned a new setup, and the format takes over that reference in place of
        // its old one.
        f->setup = chosen;
    }
    Handle after = nullptr;
    PMFlattenPageFormat(format, &after);
    // If either text could not be made, the formats count as different and the dialog as accepted.
    bool same = before && after && GetHandleSize(before) == GetHandleSize(after) &&
                std::memcmp(*before, *after, static_cast<size_t>(GetHandleSize(after))) == 0;
    if (before) DisposeHandle(before);
    if (after) DisposeHandle(after);
    *accepted = !same;
    if (same) s->error = kPMCancel;
    return noErr;
}

OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat constPageFormat,
                              Boolean* accepted)
{
    OpaquePMPrintSession* s = Session(session);
    OpaquePMPrintSettings* ps = Settings(settings);
    if (!s || !ps || !accepted) return kPMInvalidParameter;
    *accepted = false;
    if (ModalScriptingActive() || !PlatformHasDisplay()) {
        ScriptedAnswer answer;
        if (ModalScriptingActive() && TakeScriptedAnswer(kModalPrint, "Print", "", &answer) && !answer.cancel) {
            // A scripted answer may name a PDF path, which sends the document to that file;
            // without one the destination stays as it was.
            if (!answer.pdfPath.empty()) {
                s->destination = kPMDestinationFile;
                s->destinationPath = answer.pdfPath;
            }
            *accepted = true;
            return noErr;
        }
        s->error = kPMCancel;
        return noErr;
    }
    *accepted = RunGtkPrintDialog(ps, Format(constPageFormat), s);
    if (!*accepted) s->error = kPMCancel;
    return noErr;
}

// ---- Values -------------------------------------------------------------------------------------

OSStatus PMGetFirstPage(PMPrintSettings settings, UInt32* first)
{
    return CopyFieldOut(Settings(settings), &OpaquePMPrintSettings::first, first, kPMInvalidParameter);
}

// Setting a page by hand replaces the dialog's list of ranges. The last page is pulled along if
// needed: setting 5 on a span of 1 to 3 gives 5 to 5. The document's own limits are applied by
// PMSetPageRange or the validate call, not here.
OSStatus PMSetFirstPage(PMPrintSettings settings, UInt32 first, Boolean)
{
    OpaquePMPrintSettings* s = Settings(settings);
    if (!s || first == 0) return kPMInvalidParameter;
    s->ranges.clear();
    s->first = first;
    if (s->last < first) s->last = first;
    return noErr;
}

OSStatus PMGetLastPage(PMPrintSettings settings, UInt32* last)
{
    return CopyFieldOut(Settings(settings), &OpaquePMPrintSettings::last, last, kPMInvalidParameter);
}

// The mirror of PMSetFirstPage: setting 3 on a span of 5 to 8 gives 3 to 3.
OSStatus PMSetLastPage(PMPrintSettings settings, UInt32 last, Boolean)
{
    OpaquePMPrintSettings* s = Settings(settings);
    if (!s || last == 0) return kPMInvalidParameter;
    s->ranges.clear();
    s->last = last;
    if (s->first > last) s->first = last;
    return noErr;
}

// States which pages the document has and pulls the pages to print inside them. An open last page
// becomes maxPage, and the print dialog needs this number to refuse ranges that name no page.
OSStatus PMSetPageRange(PMPrintSettings settings, UInt32 minPage, UInt32 maxPage)
{
    OpaquePMPrintSettings* s = Settings(settings);
    if (!s || minPage == 0 || maxPage < minPage) return kPMValueOutOfRange;
    s->minPage = minPage;
    s->maxPage = maxPage;
    ClampPages(s);
    return noErr;
}

OSStatus PMGetPageRange(PMPrintSettings settings, UInt32* minPage, UInt32* maxPage)
{
    OpaquePMPrintSettings* s = Settings(settings);
    if (!s || !minPage || !maxPage) return kPMInvalidParameter;
    *minPage = s->minPage;
    *maxPage = s->maxPage;
    return noErr;
}

OSStatus PMGetCopies(PMPrintSettings settings, UInt32* copies)
{
    OpaquePMPrintSettings* s = Settings(settings);
    if (!s || !copies) return kPMInvalidParameter;
    *copies = static_cast<UInt32>(std::max(1, gtk_print_settings_get_n_copies(s->settings)));
    return noErr;
}

OSStatus PMSetCopies(PMPrintSettings settings, UInt32 copies, Boolean)
{
    OpaquePMPrintSettings* s = Settings(settings);
    // Bounds the number before it is narrowed to GTK's signed integer.
    if (!s || copies == 0 || copies > 10000) return kPMInvalidParameter;
    gtk_print_settings_set_n_copies(s->settings, static_cast<gint>(copies));
    return noErr;
}

namespace {

// A page format's rectangles are all worked out from its paper's geometry, the adjusted ones
// also from its scale (as a fraction: 1 for 100 %).
template <typename Rectangle>
OSStatus ReportFormatRect(PMPageFormat format, PMRect* rect, Rectangle rectangleOf)
{
    OpaquePMPageFormat* f = Format(format);
    if (!f || !rect) return kPMInvalidParameter;
    *rect = rectangleOf(Geometry(f), f->scale / 100.0);
    return noErr;
}

}  // namespace

// The imageable area in drawing units, with its origin at its own corner. For Letter with margins
// of 18 points it is 756 high and 576 wide at 100 %, and 1512 by 1152 at 50 %, since smaller
// drawing leaves room for more units.
OSStatus PMGetAdjustedPageRect(PMPageFormat format, PMRect* pageRect)
{
    return ReportFormatRect(format, pageRect, [](const PaperGeometry& g, double s) {
        return PMRect{0, 0, (g.height - g.top - g.bottom) / s, (g.width - g.left - g.right) / s};
    });
}

// The whole sheet in the same units and from the same origin, so its top and left are negative.
// The Letter example at 50 % gives (-36, -36, 1548, 1188).
OSStatus PMGetAdjustedPaperRect(PMPageFormat format, PMRect* paperRect)
{
    return ReportFormatRect(format, paperRect, [](const PaperGeometry& g, double s) {
        return PMRect{-g.top / s, -g.left / s, (g.height - g.top) / s, (g.width - g.left) / s};
    });
}

// In points from the sheet's corner and without the scale: (18, 18, 774, 594) for the same page.
OSStatus PMGetUnadjustedPageRect(PMPageFormat format, PMRect* pageRect)
{
    return ReportFormatRect(format, pageRect, [](const PaperGeometry& g, double) {
        return PMRect{g.top, g.left, g.height - g.bottom, g.width - g.right};
    });
}

OSStatus PMGetUnadjustedPaperRect(PMPageFormat format, PMRect* paperRect)
{
    return ReportFormatRect(format, paperRect, [](const PaperGeometry& g, double) {
        return PMRect{0, 0, g.height, g.width};
    });
}

OSStatus PMGetScale(PMPageFormat format, double* scale)
{
    return CopyFieldOut(Format(format), &OpaquePMPageFormat::scale, scale, kPMInvalidParameter);
}

OSStatus PMSetScale(PMPageFormat format, double scale)
{
    OpaquePMPageFormat* f = Format(format);
    if (!f) return kPMInvalidParameter;
    // A scale outside 1 to 10000 percent is refused and the old one stays. This matters because
    // the adjusted rectangles divide by it.
    if (!SaneScale(scale)) return kPMValueOutOfRange;
    f->scale = scale;
    return noErr;
}

OSStatus PMGetOrientation(PMPageFormat format, PMOrientation* orientation)
{
    OpaquePMPageFormat* f = Format(format);
    if (!f || !orientation) return kPMInvalidParameter;
    *orientation = FromGtk(gtk_page_setup_get_orientation(f->setup));
    return noErr;
}

OSStatus PMSetOrientation(PMPageFormat format, PMOrientation orientation, Boolean)
{
    OpaquePMPageFormat* f = Format(format);
    if (!f) return kPMInvalidParameter;
    // The range test relies on the four orientation constants lying between these two.
    if (orientation < kPMPortrait || orientation > kPMReverseLandscape) return kPMValueOutOfRange;
    gtk_page_setup_set_orientation(f->setup, ToGtk(orientation));
    return noErr;
}

OSStatus PMGetResolution(PMPageFormat format, PMResolution* resolution)
{
    return CopyFieldOut(Format(format), &OpaquePMPageFormat::resolution, resolution, kPMInvalidParameter);
}

OSStatus PMSetResolution(PMPageFormat format, const PMResolution* resolution)
{
    OpaquePMPageFormat* f = Format(format);
    if (!f || !resolution) return kPMInvalidParameter;
    // Either both values are taken or neither is.
    if (!SaneResolution(resolution->hRes) || !SaneResolution(resolution->vRes)) return kPMValueOutOfRange;
    f->resolution = *resolution;
    return noErr;
}

OSStatus PlatformSetPaper(PMPageFormat format, const char* gtkPaperName)
{
    OpaquePMPageFormat* f = Format(format);
    if (!f || !gtkPaperName) return kPMInvalidParameter;
    GtkPaperSize* paper = gtk_paper_size_new(gtkPaperName);
    if (!paper) return kPMValueOutOfRange;
    // Also replaces the margins with the paper's defaults, unlike PlatformSetPaperSize, which
    // keeps the margins already set.
    gtk_page_setup_set_paper_size_and_default_margins(f->setup, paper);
    gtk_paper_size_free(paper);
    return noErr;
}

OSStatus PlatformSetPaperSize(PMPageFormat format, double widthPoints, double heightPoints)
{
    OpaquePMPageFormat* f = Format(format);
    if (!f) return kPMInvalidParameter;
    // Written as a negated test so that NaN is refused too. The limits, from 1 point to just under
    // 200000, are those the flattened form's parser applies.
    if (!(widthPoints >= 1 && heightPoints >= 1 && widthPoints < 200000 && heightPoints < 200000))
        return kPMValueOutOfRange;
    GtkPaperSize* paper = gtk_paper_size_new_custom("quorel-custom", "Custom", widthPoints, heightPoints, GTK_UNIT_POINTS);
    // The old margins stay and may no longer fit on a smaller paper; PMSessionValidatePageFormat
    // then clears them.
    gtk_page_setup_set_paper_size(f->setup, paper);
    gtk_paper_size_free(paper);
    return noErr;
}

// ---- The printer ------------------------------------------------------------------------------------

OSStatus PMSessionGetCurrentPrinter(PMPrintSession session, PMPrinter* printer)
{
    OpaquePMPrintSession* s = Session(session);
    if (!s || !printer) return kPMInvalidParameter;
    *printer = &s->printer;
    return noErr;
}

OSStatus PMPrinterGetPrinterResolutionCount(PMPrinter printer, UInt32* count)
{
    if (!printer || !count) return kPMInvalidParameter;
    *count = static_cast<UInt32>(printer->resolutions.size());
    return noErr;
}

OSStatus PMPrinterGetIndexedPrinterResolution(PMPrinter printer, UInt32 index, PMResolution* resolution)
{
    if (!printer || !resolution) return kPMInvalidParameter;
    // The index counts from 1, so index 1 is the first element and 0 is refused.
    if (index < 1 || index > printer->resolutions.size()) return kPMValueOutOfRange;
    *resolution = printer->resolutions[index - 1];
    return noErr;
}

// ---- Printing ---------------------------------------------------------------------------------------

OSStatus PMSessionSetDestination(PMPrintSession session, PMPrintSettings settings, PMDestinationType destType,
                                 CFStringRef destFormat, CFURLRef destLocation)
{
    OpaquePMPrintSession* s = Session(session);
    if (!s || !Settings(settings)) return kPMInvalidParameter;
    // The recording is a PDF, so a named format must be PDF or the default; none at all is fine.
    if (destFormat && std::strcmp(PlatformCFStringUTF8(destFormat), "application/pdf") != 0 &&
        std::strcmp(PlatformCFStringUTF8(destFormat), PlatformCFStringUTF8(kPMDocumentFormatDefault)) != 0)
        return kPMNotImplemented;
    if (destType == kPMDestinationFile) {
        // The path is copied into the session, so the URL need not outlive this call.
        const char* path = PlatformCFURLPath(destLocation);
        if (!path || !*path) return kPMInvalidParameter;
        s->destination = kPMDestinationFile;
        s->destinationPath = path;
        return noErr;
    }
    if (destType == kPMDestinationPrinter) {
        s->destination = kPMDestinationPrinter;
        s->destinationPath.clear();
        return noErr;
    }
    return kPMNotImplemented;
}

OSStatus PMSessionGetDestinationType(PMPrintSession session, PMPrintSettings, PMDestinationType* destType)
{
    return CopyFieldOut(Session(session), &OpaquePMPrintSession::destination, destType, kPMInvalidParameter);
}

// Only checks that the format asked for is PDF or unnamed; nothing is stored.
OSStatus PMSessionSetDocumentFormatGeneration(PMPrintSession session, CFStringRef docFormat, const void*, CFTypeRef)
{
    if (!Session(session)) return kPMInvalidParameter;
    if (docFormat && std::strcmp(PlatformCFStringUTF8(docFormat), "application/pdf") != 0) return kPMNotImplemented;
    return noErr;
}

// Opens the recording and notes what the delivery needs later. One document can be open per
// session, and a second begin is refused with kPMOutOfScope without disturbing the first.
OSStatus PMSessionBeginDocumentNoDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat format)
{
    OpaquePMPrintSession* s = Session(session);
    OpaquePMPageFormat* f = Format(format);
    if (!s || !Settings(settings) || !f) return kPMInvalidParameter;
    if (s->documentOpen) return kPMOutOfScope;
    // Printing to a printer needs the settings the print dialog left in the session, so the
    // missing choice is reported now and not after all pages have been drawn.
    if (s->destination == kPMDestinationPrinter && (!PlatformHasDisplay() || !s->chosen)) {
        s->error = kPMNoDefaultPrinter;
        return kPMNoDefaultPrinter;
    }
    FSSpec spec{};
    OSErr made = CreatePrivateTemporaryFile("print-", ".pdf", &spec);
    if (made != noErr) {
        s->error = made;
        return made;
    }
    // Stored before the surface is made, so that CloseRecording can remove the temporary file if
    // that fails.
    s->recordingPath = spec.path;
    PaperGeometry g = Geometry(f);
    s->surface = cairo_pdf_surface_create(s->recordingPath.c_str(), g.width, g.height);
    if (cairo_surface_status(s->surface) != CAIRO_STATUS_SUCCESS) {
        CloseRecording(s);
        s->error = ioErr;
        return ioErr;
    }
    PMCreatePageFormat(&s->documentFormat);
    PlatformCopyPageFormat(format, s->documentFormat);
    // Taken now because the recording starts with this page: ChosenRecordedPages adds it to an
    // index to get a page number, and a later change to the settings must not shift that.
    s->documentFirstPage = Settings(settings)->first;
    s->documentRanges = Settings(settings)->ranges;
    s->documentOpen = true;
    // Clears an error left from earlier, such as a cancelled dialog, which would otherwise stop
    // the first page.
    s->error = noErr;
    return noErr;
}

OSStatus PMSessionBeginDocument(PMPrintSession session, PMPrintSettings settings, PMPageFormat format)
{
    return PMSessionBeginDocumentNoDialog(session, settings, format);
}

OSStatus PMSessionBeginPageNoDialog(PMPrintSession session, PMPageFormat format, const PMRect*)
{
    OpaquePMPrintSession* s = Session(session);
    if (!s) return kPMInvalidParameter;
    if (!s->documentOpen || s->pageOpen) return kPMOutOfScope;
    // An error stored since the document began, by a page or by the caller, stops the loop here.
    if (s->error != noErr) return s->error;
    OpaquePMPageFormat* f = Format(format);
    // A null or invalid format means the one the document began with.
    if (!f) f = Format(s->documentFormat);
    if (s->idle) s->idle();
    PaperGeometry g = Geometry(f);
    double scale = f->scale / 100.0;
    // A PDF surface takes a new size only before anything is drawn on the page, so this comes
    // first.
    cairo_pdf_surface_set_size(s->surface, g.width, g.height);
    // The page draws through a view of the document, so that the port's disposal, which
    // finishes its surface, leaves the document open. The page's origin is the corner of
    // the imageable area, and its unit a point divided by the scale.
    s->page = cairo_surface_create_for_rectangle(s->surface, 0, 0, g.width, g.height);
    if (cairo_surface_status(s->page) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s->page);
        s->page = nullptr;
        s->error = kPMGeneralError;
        return kPMGeneralError;
    }
    // With a scale of 50 % and margins of 18 points, the drawing point (100, 100) lands 18 + 50 =
    // 68 points from the sheet's corner in both directions.
    cairo_surface_set_device_scale(s->page, scale, scale);
    cairo_surface_set_device_offset(s->page, g.left, g.top);
    s->pageOpen = true;
    return noErr;
}

OSStatus PMSessionBeginPage(PMPrintSession session, PMPageFormat format, const PMRect* pageFrame)
{
    return PMSessionBeginPageNoDialog(session, format, pageFrame);
}

// Makes the Quartz context or the QuickDraw port on first request and returns the same one for the
// rest of the page. The session owns both, and they become invalid when the page ends.
OSStatus PMSessionGetGraphicsContext(PMPrintSession session, CFStringRef graphicsContext, void** context)
{
    OpaquePMPrintSession* s = Session(session);
    if (!s || !context) return kPMInvalidParameter;
    *context = nullptr;
    if (!s->pageOpen) return kPMOutOfScope;
    PMRect page{};
    PMGetAdjustedPageRect(s->documentFormat, &page);
    bool quartz = graphicsContext && std::strcmp(PlatformCFStringUTF8(graphicsContext),
                                                 PlatformCFStringUTF8(kPMGraphicsContextCoreGraphics)) == 0;
    if (quartz) {
        if (!s->quartz) {
            s->quartzCairo = cairo_create(s->page);
            // "flipped" turns the y-down page into Quartz's y-up space.
            s->quartz = CGContextCreateForCairo(s->quartzCairo, page.bottom, true);
            if (!s->quartz) return kPMGeneralError;
        }
        *context = s->quartz;
        return noErr;
    }
    if (!s->port) {
        // Rounded up, so a page 576.4 units wide gets a port of 577 and loses no strip at its
        // edge.
        s->port = CreatePortForSurface(s->page, static_cast<int32_t>(std::ceil(page.right)),
                                       static_cast<int32_t>(std::ceil(page.bottom)), kPortKindPrinter);
        if (!s->port) return kPMGeneralError;
    }
    *context = s->port;
    return noErr;
}

// Flushes and drops the contexts before the page is shown, so that all drawing has reached the
// document surface by then. Context pointers the caller still holds are dead after this call.
OSStatus PMSessionEndPageNoDialog(PMPrintSession session)
{
    OpaquePMPrintSession* s = Session(session);
    if (!s) return kPMInvalidParameter;
    if (!s->pageOpen) return kPMOutOfScope;
    if (s->quartz) {
        CGContextFlush(s->quartz);
        CGContextRelease(s->quartz);
        s->quartz = nullptr;
    }
    if (s->quartzCairo) cairo_destroy(s->quartzCairo);
    s->quartzCairo = nullptr;
    if (s->port) {
        // Buffered drawing must reach the page before the port goes away.
        QDFlushPortBuffer(s->port, nullptr);
        DisposePort(s->port);
        s->port = nullptr;
    }
    if (s->page) cairo_surface_destroy(s->page);
    s->page = nullptr;
    cairo_surface_show_page(s->surface);
    s->pageOpen = false;
    ++s->pages;
    // Cairo's error status stays on the surface once set, so a page that could not be written is
    // caught here, and the stored error keeps the damaged document from being delivered.
    if (cairo_surface_status(s->surface) != CAIRO_STATUS_SUCCESS) {
        PlatformLog(cairo_status_to_string(cairo_surface_status(s->surface)));
        s->error = ioErr;
    }
    return s->error;
}

OSStatus PMSessionEndPage(PMPrintSession session) { return PMSessionEndPageNoDialog(session); }

// Finishes the recording, rearranges it where needed, delivers it and closes it. A page still open
// is ended first.
OSStatus PMSessionEndDocumentNoDialog(PMPrintSession session)
{
    OpaquePMPrintSession* s = Session(session);
    if (!s) return kPMInvalidParameter;
    if (!s->documentOpen) return kPMOutOfScope;
    if (s->pageOpen) PMSessionEndPageNoDialog(session);
    // The file is complete only after this, and the steps below read it from disk.
    cairo_surface_finish(s->surface);
    OSStatus status = cairo_surface_status(s->surface) == CAIRO_STATUS_SUCCESS ? noErr : ioErr;
    // With an error in the session, say a cancelled print loop, or with no page recorded, nothing
    // is delivered and the recording is just removed.
    if (status == noErr && s->error == noErr && s->pages > 0) {
        const std::vector<int> kept = ChosenRecordedPages(s);
        // A page set up upside down (reverse portrait or reverse landscape) is drawn as the
        // page the right way up and then turned half round on the paper, as the toolkit's
        // own printing does: the same sheet as its plain orientation, only the other way
        // round.
        const OpaquePMPageFormat* f = Format(s->documentFormat);
        const GtkPageOrientation o = f ? gtk_page_setup_get_orientation(f->setup) : GTK_PAGE_ORIENTATION_PORTRAIT;
        const bool upsideDown = o == GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT || o == GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE;
        // Drawing the pages again is done only when some are left out or when they must be turned.
        if (static_cast<int>(kept.size()) < s->pages || upsideDown)
            status = ArrangeTheRecordedPages(s, kept, upsideDown ? PageTurn::kHalfRound : PageTurn::kAsDrawn);
    }
    // Tested afresh, because rearranging may have failed or may have left no page at all, in which
    // case no empty file is delivered.
    if (status == noErr && s->error == noErr && s->pages > 0) {
        if (s->destination == kPMDestinationFile)
            status = DeliverToFile(s->recordingPath, s->destinationPath);
        else
            status = DeliverToPrinter(s, Format(s->documentFormat));
    }
    if (status != noErr) {
        PlatformLog("The printed document could not be delivered");
        // An error stored earlier is kept, as it is the first cause.
        if (s->error == noErr) s->error = status;
    }
    // Reached after success and failure alike, so the temporary file does not outlive the document
    // and a new one can begin.
    CloseRecording(s);
    return status;
}

OSStatus PMSessionEndDocument(PMPrintSession session) { return PMSessionEndDocumentNoDialog(session); }

OSStatus PMSessionError(PMPrintSession session)
{
    OpaquePMPrintSession* s = Session(session);
    return s ? s->error : kPMInvalidPrintSession;
}

// A print loop can store an error here to stop: the next page is refused and the document is not
// delivered.
OSStatus PMSessionSetError(PMPrintSession session, OSStatus printError)
{
    return StoreField(Session(session), &OpaquePMPrintSession::error, printError, kPMInvalidPrintSession);
}

// The procedure is called as each page begins, before the page is set up; null turns it off.
OSStatus PMSessionSetIdleProc(PMPrintSession session, PMIdleUPP idleProc)
{
    return StoreField(Session(session), &OpaquePMPrintSession::idle, idleProc, kPMInvalidPrintSession);
}
