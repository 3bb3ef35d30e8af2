// Page setup, printing and PDF export of every window. A window class only counts its
// pages and draws one (DetermineNumberOfPagesInDoc, DrawPage, DrawThePageAsPDF); the flow
// here is the same for all of them. The page format and print settings live in the window
// in flattened form between commands; a stored form that cannot be read (one written on
// another system) is kept as it is and the defaults are used until a page setup or a print
// replaces it, so such a document never becomes unprintable.
#include "app/window/BaseWindow.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/PagePort.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Bundle.h"
#include "platform/resources/Resources.h"

#include <cmath>

namespace {

// The page port's states while it maps pages for the printer and for the screen.
constexpr PrinterScreenClipboardState kPagePortPrinting = 0;
constexpr PrinterScreenClipboardState kPagePortScreen = 1;

// Keeps the application's resources current while the printing system calls back.
void pIdleProc()
{
    if (!TheGlobalApplicationClass) return;
    const short previous = CurResFile();
    UseResFile(static_cast<short>(TheApplicationUserData()->GetTheApplicationsResourceFile()));
    UseResFile(previous);
}

void FindThePrinterResolution(PMPrintSession session, double* horizontal, double* vertical)
{
    *horizontal = *vertical = 300;
    PMPrinter printer = nullptr;
    if (TheGlobalApplicationClass && PMSessionGetCurrentPrinter(session, &printer) == noErr && printer)
        TheApplicationEventLoop()->GetOptimalPrinterResolution(printer, horizontal, vertical);
}

// The page port's page in printer pixels from the format's adjusted page rectangle (points).
void GiveThePagePortTheGeometry(BxPagePort* pagePort, PMPageFormat format, double horizontal, double verticalForBottom)
{
    if (!pagePort || !format) return;
    PMRect page{};
    if (PMGetAdjustedPageRect(format, &page) != noErr) return;
    double scale = 100;
    PMGetScale(format, &scale);
    const double screen = pagePort->GetScreenResolution() > 0 ? pagePort->GetScreenResolution() : 72;
    const long right = static_cast<long>(std::trunc(horizontal * (page.right - page.left) / screen));
    const long bottom = static_cast<long>(std::trunc(verticalForBottom * (page.bottom - page.top) / screen));
    pagePort->ChangePsetup(0, 0, right, bottom, horizontal, scale / 100.0);
}

enum class FormatReady { Ready, AnswerZero, AnswerOne };

// What the error log says about a stored form or a new object of one kind.
struct PrintObjectMessages {
    const char* unreadable;
    const char* notValidated;
    const char* notMade;
};

// The steps the page format and the print settings share: the window's stored form
// unflattened and validated, or, when none is stored or its bytes cannot be read (kept,
// *unreadable tells), a new object with the defaults (*made tells). The status of the make
// or the validation; a failure releases the object and the session.
template <class Object>
OSStatus ReadOrMakeThePrintObject(BaseWindow* window, Handle stored, OSStatus (BaseWindow::*load)(Object*),
                                  OSStatus (*make)(Object*, PMPrintSession*), const PrintObjectMessages& messages,
                                  PMPrintSession* session, Object* object, bool* unreadable, bool* made)
{
    *object = nullptr;
    *unreadable = false;
    *made = false;
    if (stored) {
        if ((window->*load)(object) != noErr || !*object) {
            if (*object) PMRelease(*object);
            *object = nullptr;
            *unreadable = true;
            SendCharMessage(messages.unreadable);
        } else if (OSStatus status = make(object, session); status != noErr) {
            SendCharMessage(messages.notValidated);
            return status;
        } else {
            return noErr;
        }
    }
    if (OSStatus status = make(object, session); status != noErr) {
        SendCharMessage(messages.notMade);
        return status;
    }
    *made = true;
    return noErr;
}

// The window's page format, validated, or a new one with the defaults. A new format is
// flattened into the window, unless the window holds stored bytes that could not be read:
// those stay until the caller replaces them on purpose (*unreadable tells it).
FormatReady PrepareThePageFormat(BaseWindow* window, PMPrintSession* session, PMPageFormat* format, bool* unreadable)
{
    static constexpr PrintObjectMessages kMessages = {"Pageformat unreadable, default used",
                                                      "Pageformat did not validate", "Pageformat cre err"};
    bool made = false;
    if (ReadOrMakeThePrintObject(window, window->GetFlattenedPageFormat(), &BaseWindow::LoadAndUnflattenPageFormat,
                                 &BaseWindow::MakeDefaultPageFormatObject, kMessages, session, format, unreadable,
                                 &made) != noErr)
        return FormatReady::AnswerZero;
    if (made && !*unreadable && window->FlattenAndSavePageFormat(*format) != noErr) return FormatReady::AnswerOne;
    return FormatReady::Ready;
}

// The window's print settings, validated, or new defaults. New defaults are flattened into
// the window unless it holds unreadable stored bytes (kept, as for the page format).
OSStatus PrepareThePrintSettings(BaseWindow* window, PMPrintSession* session, PMPrintSettings* settings, bool* unreadable)
{
    static constexpr PrintObjectMessages kMessages = {"printSettings unreadable, default used",
                                                      "printSettings did not validate", "printSettings cre err"};
    bool made = false;
    if (OSStatus status = ReadOrMakeThePrintObject(window, window->GetFlattenedPrintSettings(),
                                                   &BaseWindow::LoadAndUnflattenPrintSettings,
                                                   &BaseWindow::MakeDefaultPrinterSettings, kMessages, session,
                                                   settings, unreadable, &made);
        status != noErr)
        return status;
    return made && !*unreadable ? window->FlattenAndSavePrintSettings(*settings) : noErr;
}

// A new object of one kind with the session's defaults (then `adjust`), or the one given;
// either validated against the session. A failure releases the object and the session.
template <class Object, class Adjust>
OSStatus MakeOrValidateThePrintObject(Object* object, PMPrintSession* session, OSStatus (*create)(Object*),
                                      OSStatus (*defaults)(PMPrintSession, Object),
                                      OSStatus (*validate)(PMPrintSession, Object, Boolean*), Adjust adjust)
{
    OSStatus status = noErr;
    if (*object) {
        status = validate(*session, *object, nullptr);
    } else {
        status = create(object);
        if (status == noErr && *object) {
            status = defaults(*session, *object);
            if (status == noErr) status = adjust(*object);
            if (status == noErr) status = validate(*session, *object, nullptr);
        } else if (status == noErr) {
            status = kPMGeneralError;
        }
    }
    if (status != noErr) {
        PMRelease(*object);
        PMRelease(*session);
        *object = nullptr;
        *session = nullptr;
    }
    return status;
}

// DrawPage on the page's QuickDraw port, recorded as the window's printer port meanwhile.
void DrawThePageThroughQuickDraw(BaseWindow* window, GrafPtr* printerPort, PMPrintSession session, PMRect page,
                                 unsigned long number)
{
    void* context = nullptr;
    if (PMSessionGetGraphicsContext(session, kPMGraphicsContextQuickDraw, &context) != noErr || !context) return;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    *printerPort = static_cast<GrafPtr>(context);
    SetPort(*printerPort);
    window->DrawPage(page, number);
    SetPort(saved);
    *printerPort = nullptr;
}

// A newly flattened form takes the place of the stored one; on failure the stored one stays.
template <class Object>
OSStatus FlattenAndStore(Handle* stored, Object object, OSStatus (*flatten)(Object, Handle*))
{
    Handle flat = nullptr;
    const OSStatus status = flatten(object, &flat);
    if (status != noErr) return status;
    if (*stored) DisposeHandle(*stored);
    *stored = flat;
    return noErr;
}

// A new object from the stored form; `missing` when none is stored.
template <class Object>
OSStatus UnflattenTheStored(Handle stored, OSStatus missing, Object* object, OSStatus (*unflatten)(Handle, Object*))
{
    if (!stored) return missing;
    return unflatten(stored, object);
}

void ReleaseAll(PMPageFormat format, PMPrintSession session, PMPrintSettings settings = nullptr)
{
    PMRelease(settings);
    PMRelease(format);
    PMRelease(session);
}

// What page setup and the page record share: a session with the window's page format
// prepared; once the session is made, both are released and the caller's port restored
// when it ends.
struct PageFormatSession {
    GrafPtr savedPort = nullptr;
    PMPrintSession session = nullptr;
    PMPageFormat format = nullptr;
    bool opened = false;
    FormatReady ready = FormatReady::AnswerZero;
    explicit PageFormatSession(BaseWindow* window)
    {
        GetPort(&savedPort);
        if (PMCreateSession(&session) != noErr || !session) return;
        opened = true;
        bool unreadable = false;
        ready = PrepareThePageFormat(window, &session, &format, &unreadable);
    }
    // A copy would release the session and restore the port a second time.
    PageFormatSession(const PageFormatSession&) = delete;
    PageFormatSession& operator=(const PageFormatSession&) = delete;
    ~PageFormatSession()
    {
        if (!opened) return;
        ReleaseAll(format, session);
        SetPort(savedPort);
    }
};

// What printing and export share: a session, the printer resolution, the page format
// (whose geometry the page port takes) and the print settings; released with the job.
struct PrintJob {
    PMPrintSession session = nullptr;
    PMPageFormat format = nullptr;
    PMPrintSettings settings = nullptr;
    double horizontal = 300, vertical = 300;
    bool formatUnreadable = false, settingsUnreadable = false;
    OSStatus settingsStatus = noErr;
    PrintJob() = default;
    // A copy would release the session, the format and the settings a second time.
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    void Release()
    {
        ReleaseAll(format, session, settings);
        format = nullptr;
        session = nullptr;
        settings = nullptr;
    }
    ~PrintJob() { Release(); }
};

// -1 when the job can go on (settingsStatus says whether the settings could be had), else
// the answer the command gives (0 or 1).
int StartThePrintJob(BaseWindow* window, BxPagePort* pagePort, PrintJob* job)
{
    if (PMCreateSession(&job->session) != noErr || !job->session) return 0;
    FindThePrinterResolution(job->session, &job->horizontal, &job->vertical);
    const FormatReady ready = PrepareThePageFormat(window, &job->session, &job->format, &job->formatUnreadable);
    if (ready != FormatReady::Ready) return ready == FormatReady::AnswerOne ? 1 : 0;
    GiveThePagePortTheGeometry(pagePort, job->format, job->horizontal, job->vertical);
    job->settingsStatus = PrepareThePrintSettings(window, &job->session, &job->settings, &job->settingsUnreadable);
    return job->session ? -1 : 0; // a settings failure releases the session with them
}

// The pages to print: the settings' first and last page, the last no further than the
// document goes. False when a rectangle or the range cannot be read.
bool ThePagesToPrint(BaseWindow* window, PMPageFormat format, PMPrintSettings settings, PMRect* page, PMRect* paper,
                     UInt32* first, UInt32* last)
{
    long pages = 0;
    if (PMGetAdjustedPageRect(format, page) == noErr) pages = window->DetermineNumberOfPagesInDoc(*page);
    if (PMGetAdjustedPaperRect(format, paper) != noErr || PMGetFirstPage(settings, first) != noErr ||
        PMGetLastPage(settings, last) != noErr)
        return false;
    if (pages < 0) pages = 0;
    if (static_cast<UInt64>(*last) > static_cast<UInt64>(pages)) *last = static_cast<UInt32>(pages);
    return true;
}

// The start both page loops share: the page and paper rectangles and the pages to print,
// the idle procedure and the document begun (with the printer's dialog or without). False
// when any of it fails; the caller then posts and answers the session's error.
bool BeginThePages(BaseWindow* window, PMPrintSession session, PMPageFormat format, PMPrintSettings settings,
                   OSStatus (*beginDocument)(PMPrintSession, PMPrintSettings, PMPageFormat), PMRect* page,
                   PMRect* paper, UInt32* first, UInt32* last)
{
    if (!ThePagesToPrint(window, format, settings, page, paper, first, last)) return false;
    return PMSessionSetIdleProc(session, NewPMIdleUPP(pIdleProc)) == noErr &&
           beginDocument(session, settings, format) == noErr;
}

// The end both page loops share: the document ended and the session's error, posted when
// there is one.
OSStatus EndThePages(BaseWindow* window, PMPrintSession session, OSStatus (*endDocument)(PMPrintSession))
{
    endDocument(session);
    const OSStatus error = PMSessionError(session);
    if (error != noErr) window->PostPrintingErrors(error);
    return error;
}

// The frame printing and export share: the port kept, the job started (its answer given
// when it cannot go on), `run` with the job, then the job released, the port restored,
// what pagination changed put back and the drawing area invalidated; 1.
template <class Run>
int RunThePrintJob(BaseWindow* window, BxPagePort* pagePort, Run run)
{
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    PrintJob job;
    if (const int answer = StartThePrintJob(window, pagePort, &job); answer >= 0) {
        SetPort(savedPort);
        return answer;
    }
    run(job);
    job.Release();
    SetPort(savedPort);
    window->RestoreAnySettingsChangedToAllowPrinting();
    window->InvalidateDrawingArea();
    return 1;
}

} // namespace

// ---- objects and their flattened forms ------------------------------------------------------

OSStatus BaseWindow::MakeDefaultPageFormatObject(PMPageFormat* format, PMPrintSession* session)
{
    return MakeOrValidateThePrintObject(format, session, PMCreatePageFormat, PMSessionDefaultPageFormat,
                                        PMSessionValidatePageFormat, [](PMPageFormat made) {
                                            if (!TheGlobalApplicationClass) return OSStatus(noErr);
                                            return PMSetOrientation(
                                                made,
                                                static_cast<PMOrientation>(TheApplicationPreferenceRecords()
                                                                               ->GetTheDefaultOrientationAsPMOrientation()),
                                                false);
                                        });
}

OSStatus BaseWindow::MakeDefaultPrinterSettings(PMPrintSettings* settings, PMPrintSession* session)
{
    return MakeOrValidateThePrintObject(settings, session, PMCreatePrintSettings, PMSessionDefaultPrintSettings,
                                        PMSessionValidatePrintSettings,
                                        [](PMPrintSettings) { return OSStatus(noErr); });
}

OSStatus BaseWindow::FlattenAndSavePageFormat(PMPageFormat format)
{
    return FlattenAndStore(&flattenedPageFormat, format, PMFlattenPageFormat);
}

OSStatus BaseWindow::LoadAndUnflattenPageFormat(PMPageFormat* format)
{
    return UnflattenTheStored(flattenedPageFormat, kPMInvalidPageFormat, format, PMUnflattenPageFormat);
}

OSStatus BaseWindow::FlattenAndSavePrintSettings(PMPrintSettings settings)
{
    return FlattenAndStore(&flattenedPrintSettings, settings, PMFlattenPrintSettings);
}

OSStatus BaseWindow::LoadAndUnflattenPrintSettings(PMPrintSettings* settings)
{
    return UnflattenTheStored(flattenedPrintSettings, kPMInvalidPrintSettings, settings, PMUnflattenPrintSettings);
}

// ---- page setup ------------------------------------------------------------------------------

int BaseWindow::DoThePageSetupDialog()
{
    PageFormatSession open(this);
    if (!open.opened) return 0;
    if (open.ready != FormatReady::Ready) return open.ready == FormatReady::AnswerOne ? 1 : 0;
    if (DoPageSetupDialog(open.session, &open.format) == noErr) {
        if (GetWindowType() == kWindowTypeViewer && TheGlobalApplicationClass) {
            PMOrientation orientation = kPMPortrait;
            PMGetOrientation(open.format, &orientation);
            TheApplicationPreferenceRecords()->SetTheDefaultPageOrientationToLandscape(orientation != kPMPortrait);
        }
        FlattenAndSavePageFormat(open.format);
    }
    return 1;
}

OSStatus BaseWindow::DoPageSetupDialog(PMPrintSession session, PMPageFormat* format)
{
    Boolean accepted = false;
    OSStatus status = PMSessionPageSetupDialog(session, *format, &accepted);
    if (status != noErr) return status;
    if (!accepted) return kPMCancel;
    double horizontal = 300, vertical = 300;
    FindThePrinterResolution(session, &horizontal, &vertical);
    if (pagePort) {
        GiveThePagePortTheGeometry(pagePort, *format, horizontal, horizontal);
        // The page's charts and objects go with the new page, or a page turned to landscape
        // would leave them where the taller page had been, off the paper and out of print.
        PlatenScaleHasChanged();
        InvalidateDrawingArea();
    }
    PMPrinter printer = nullptr;
    return PMSessionGetCurrentPrinter(session, &printer);
}

int BaseWindow::EnshureTheBXPageRecordReflectAnyExistingPageFormat()
{
    PageFormatSession open(this);
    if (!open.opened) return 0;
    if (open.ready == FormatReady::Ready) {
        double horizontal = 300, vertical = 300;
        FindThePrinterResolution(open.session, &horizontal, &vertical);
        GiveThePagePortTheGeometry(pagePort, open.format, horizontal, horizontal);
    }
    return open.ready == FormatReady::AnswerZero ? 0 : 1;
}

// ---- printing ---------------------------------------------------------------------------------

OSStatus BaseWindow::DoPrintDialog(PMPrintSession session, PMPageFormat format, PMPrintSettings* settings)
{
    PMRect page{};
    const long pages = PMGetAdjustedPageRect(format, &page) == noErr ? DetermineNumberOfPagesInDoc(page) : 1;
    OSStatus status = PMSetPageRange(*settings, 1, static_cast<UInt32>(pages > 0 ? pages : 1));
    if (status != noErr) return status;
    Boolean accepted = false;
    status = PMSessionPrintDialog(session, *settings, format, &accepted);
    if (status == noErr && !accepted) return kPMCancel;
    return status;
}

int BaseWindow::PrintTheWIndow()
{
    return RunThePrintJob(this, pagePort, [this](PrintJob& job) {
        PMPrintSession session = job.session;
        PMPageFormat format = job.format;
        PMPrintSettings settings = job.settings;
        const double horizontal = job.horizontal, vertical = job.vertical;
        OSStatus result = job.settingsStatus;
        if (result == noErr) result = DoPrintDialog(session, format, &settings);
        if (result != noErr) return;

        FlattenAndSavePrintSettings(settings);
        // The print replaces stored page-format bytes that could not be read.
        if (job.formatUnreadable) FlattenAndSavePageFormat(format);
        GiveThePagePortTheGeometry(pagePort, format, horizontal, vertical);
        if (ShouldWeUseQuartzForGraphics() && GetWindowType() == kWindowTypeViewer)
            result = PMSessionSetDocumentFormatGeneration(session, kPMDocumentFormatPDF, nullptr, nullptr);
        const PMResolution resolution = {horizontal, vertical};
        PMSetResolution(format, &resolution);
        printSession = session;
        pageFormat = format;
        if (result == noErr) DoPrintLoop(session, format, settings, horizontal);
        printSession = nullptr;
        pageFormat = nullptr;
    });
}

OSStatus BaseWindow::DoPrintLoop(PMPrintSession session, PMPageFormat format, PMPrintSettings settings, double resolution)
{
    PMRect page{}, paper{};
    UInt32 first = 0, last = 0;
    if (!BeginThePages(this, session, format, settings, PMSessionBeginDocument, &page, &paper, &first, &last)) {
        const OSStatus error = PMSessionError(session);
        PostPrintingErrors(error);
        return error;
    }
    const long activePage = GetActivePage();
    for (UInt32 number = first < 1 ? 1 : first; number <= last; ++number) {
        if (PMSessionError(session) != noErr || PMSessionBeginPage(session, format, nullptr) != noErr) break;
        SetActivePage(static_cast<long>(number) - 1, 0);
        if (pagePort) {
            pagePort->SetPagePortState(kPagePortPrinting);
            PlatenScaleHasChangedToPrintSettings();
        }
        if (ShouldWeUseQuartzForGraphics()) {
            DrawThePageAsPDF(session, page, number, paper, resolution);
        } else {
            DrawThePageThroughQuickDraw(this, &printerPort, session, page, number);
        }
        if (pagePort) {
            pagePort->SetPagePortState(kPagePortScreen);
            PlatenScaleHasChanged();
        }
        if (PMSessionEndPage(session) != noErr) break;
    }
    SetActivePage(activePage, 0);
    return EndThePages(this, session, PMSessionEndDocument);
}

// A job that failed once the dialog had closed would otherwise leave the user believing
// it printed: the file printer's file cannot be written (a folder without write
// permission, a full disk) or the printer does not take the document.
void BaseWindow::PostPrintingErrors(long error)
{
    if (error == noErr || error == kPMCancel) return;
    const char* explanation = nullptr;
    switch (error) {
    case dskFulErr: explanation = "The disk is full."; break;
    case kPMNoDefaultPrinter: explanation = "No printer was chosen."; break;
    default:
        explanation = error <= kPMGeneralError && error > kPMGeneralError - 1000
                          ? "The printer did not take the document."
                          : "The file could not be written. Check that its folder exists and may be written "
                            "to, and that the disk has room.";
    }
    SendCharMessage("Printing failed", error);
    AlertTheUserWithThisMessage("The document could not be printed.", explanation);
}

// ---- PDF export -------------------------------------------------------------------------------

int BaseWindow::ExportTheWIndowAsPDF(FSSpec* file)
{
    if (!file) return 0;
    // What pagination changed (a worksheet's narrowed columns) comes back, as after a print.
    return RunThePrintJob(this, pagePort, [this, file](PrintJob& job) {
        PMPrintSession session = job.session;
        PMPageFormat format = job.format;
        PMPrintSettings settings = job.settings;
        const double horizontal = job.horizontal, vertical = job.vertical;
        OSStatus result = job.settingsStatus;
        if (result == noErr && !job.settingsUnreadable) FlattenAndSavePrintSettings(settings);
        GiveThePagePortTheGeometry(pagePort, format, horizontal, vertical);

        const PMResolution resolution = {horizontal, vertical};
        PMSetResolution(format, &resolution);
        if (pagePort) {
            pagePort->SetPagePortState(kPagePortPrinting);
            PlatenScaleHasChangedToPrintSettings();
        }
        printSession = session;
        pageFormat = format;

        CFStringRef path = CFStringCreateWithCString(nullptr, file->path, kCFStringEncodingUTF8);
        CFURLRef url = path ? CFURLCreateWithFileSystemPath(nullptr, path, kCFURLPOSIXPathStyle, false) : nullptr;
        if (result == noErr)
            result = url ? PMSessionSetDestination(session, settings, kPMDestinationFile, kPMDocumentFormatPDF, url)
                         : kPMGeneralError;
        if (result == noErr) DoPrintLoopForPDFExport(session, format, settings);
        if (url) CFRelease(url);
        if (path) CFRelease(path);

        printSession = nullptr;
        pageFormat = nullptr;
        if (pagePort) {
            pagePort->SetPagePortState(kPagePortScreen);
            PlatenScaleHasChanged();
        }
    });
}

OSStatus BaseWindow::DoPrintLoopForPDFExport(PMPrintSession session, PMPageFormat format, PMPrintSettings settings)
{
    PMRect page{}, paper{};
    UInt32 first = 0, last = 0;
    if (!BeginThePages(this, session, format, settings, PMSessionBeginDocumentNoDialog, &page, &paper, &first,
                       &last)) {
        const OSStatus error = PMSessionError(session);
        PostPrintingErrors(error);
        return error;
    }
    for (UInt32 number = first < 1 ? 1 : first; number <= last; ++number) {
        if (PMSessionError(session) != noErr || PMSessionBeginPageNoDialog(session, format, nullptr) != noErr) break;
        DrawThePageThroughQuickDraw(this, &printerPort, session, page, number);
        if (PMSessionEndPageNoDialog(session) != noErr) break;
    }
    return EndThePages(this, session, PMSessionEndDocumentNoDialog);
}
