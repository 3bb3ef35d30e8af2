// Page setup, printing and PDF export of every window. A window class only counts its
// pages and draws one (DetermineNumberOfPagesInDoc, DrawPage, DrawThePageAsPDF); the flow
// here is the same for all of them. The page format and print settings live in the window
// in flattened form between commands; a stored form that cannot be read (one written on
// another system) is kept as it is and the defaults are used until a page setup or a print
// replaces it, so such a document never becomes unprintable.
#include "app/window/BaseWindow.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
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

// The window's page format, validated, or a new one with the defaults. A new format is
// flattened into the window, unless the window holds stored bytes that could not be read:
// those stay until the caller replaces them on purpose (*unreadable tells it).
FormatReady PrepareThePageFormat(BaseWindow* window, PMPrintSession* session, PMPageFormat* format, bool* unreadable)
{
    *format = nullptr;
    *unreadable = false;
    if (window->GetFlattenedPageFormat()) {
        if (window->LoadAndUnflattenPageFormat(format) != noErr || !*format) {
            if (*format) PMRelease(*format);
            *format = nullptr;
            *unreadable = true;
            SendCharMessage("Pageformat unreadable, default used");
        } else if (BaseWindow::MakeDefaultPageFormatObject(format, session) != noErr) {
            SendCharMessage("Pageformat did not validate");
            return FormatReady::AnswerZero;
        } else {
            return FormatReady::Ready;
        }
    }
    if (BaseWindow::MakeDefaultPageFormatObject(format, session) != noErr) {
        SendCharMessage("Pageformat cre err");
        return FormatReady::AnswerZero;
    }
    if (!*unreadable && window->FlattenAndSavePageFormat(*format) != noErr) return FormatReady::AnswerOne;
    return FormatReady::Ready;
}

// The window's print settings, validated, or new defaults. New defaults are flattened into
// the window unless it holds unreadable stored bytes (kept, as for the page format).
OSStatus PrepareThePrintSettings(BaseWindow* window, PMPrintSession* session, PMPrintSettings* settings, bool* unreadable)
{
    *settings = nullptr;
    *unreadable = false;
    if (window->GetFlattenedPrintSettings()) {
        if (window->LoadAndUnflattenPrintSettings(settings) != noErr || !*settings) {
            if (*settings) PMRelease(*settings);
            *settings = nullptr;
            *unreadable = true;
            SendCharMessage("printSettings unreadable, default used");
        } else if (OSStatus status = BaseWindow::MakeDefaultPrinterSettings(settings, session); status != noErr) {
            SendCharMessage("printSettings did not validate");
            return status;
        } else {
            return noErr;
        }
    }
    if (OSStatus status = BaseWindow::MakeDefaultPrinterSettings(settings, session); status != noErr) {
        SendCharMessage("printSettings cre err");
        return status;
    }
    return *unreadable ? noErr : window->FlattenAndSavePrintSettings(*settings);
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
OSStatus StoreFlattened(Handle* stored, OSStatus status, Handle flat)
{
    if (status != noErr) return status;
    if (*stored) DisposeHandle(*stored);
    *stored = flat;
    return noErr;
}

void ReleaseAll(PMPageFormat format, PMPrintSession session, PMPrintSettings settings = nullptr)
{
    PMRelease(settings);
    PMRelease(format);
    PMRelease(session);
}

// What printing and export share: a session, the printer resolution, the page format
// (whose geometry the page port takes) and the print settings; released with the job.
struct PrintJob {
    PMPrintSession session = nullptr;
    PMPageFormat format = nullptr;
    PMPrintSettings settings = nullptr;
    double horizontal = 300, vertical = 300;
    bool formatUnreadable = false, settingsUnreadable = false;
    OSStatus settingsStatus = noErr;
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

} // namespace

// ---- objects and their flattened forms ------------------------------------------------------

OSStatus BaseWindow::MakeDefaultPageFormatObject(PMPageFormat* format, PMPrintSession* session)
{
    OSStatus status = noErr;
    if (*format) {
        status = PMSessionValidatePageFormat(*session, *format, nullptr);
    } else {
        status = PMCreatePageFormat(format);
        if (status == noErr && *format) {
            status = PMSessionDefaultPageFormat(*session, *format);
            if (status == noErr && TheGlobalApplicationClass)
                status = PMSetOrientation(
                    *format, static_cast<PMOrientation>(TheApplicationPreferenceRecords()->GetTheDefaultOrientationAsPMOrientation()),
                    false);
            if (status == noErr) status = PMSessionValidatePageFormat(*session, *format, nullptr);
        } else if (status == noErr) {
            status = kPMGeneralError;
        }
    }
    if (status != noErr) {
        PMRelease(*format);
        PMRelease(*session);
        *format = nullptr;
        *session = nullptr;
    }
    return status;
}

OSStatus BaseWindow::MakeDefaultPrinterSettings(PMPrintSettings* settings, PMPrintSession* session)
{
    OSStatus status = noErr;
    if (*settings) {
        status = PMSessionValidatePrintSettings(*session, *settings, nullptr);
    } else {
        status = PMCreatePrintSettings(settings);
        if (status == noErr && *settings) {
            status = PMSessionDefaultPrintSettings(*session, *settings);
            if (status == noErr) status = PMSessionValidatePrintSettings(*session, *settings, nullptr);
        } else if (status == noErr) {
            status = kPMGeneralError;
        }
    }
    if (status != noErr) {
        PMRelease(*settings);
        PMRelease(*session);
        *settings = nullptr;
        *session = nullptr;
    }
    return status;
}

OSStatus BaseWindow::FlattenAndSavePageFormat(PMPageFormat format)
{
    Handle flat = nullptr;
    const OSStatus status = PMFlattenPageFormat(format, &flat);
    return StoreFlattened(&flattenedPageFormat, status, flat);
}

OSStatus BaseWindow::LoadAndUnflattenPageFormat(PMPageFormat* format)
{
    if (!flattenedPageFormat) return kPMInvalidPageFormat;
    return PMUnflattenPageFormat(flattenedPageFormat, format);
}

OSStatus BaseWindow::FlattenAndSavePrintSettings(PMPrintSettings settings)
{
    Handle flat = nullptr;
    const OSStatus status = PMFlattenPrintSettings(settings, &flat);
    return StoreFlattened(&flattenedPrintSettings, status, flat);
}

OSStatus BaseWindow::LoadAndUnflattenPrintSettings(PMPrintSettings* settings)
{
    if (!flattenedPrintSettings) return kPMInvalidPrintSettings;
    return PMUnflattenPrintSettings(flattenedPrintSettings, settings);
}

// ---- page setup ------------------------------------------------------------------------------

int BaseWindow::DoThePageSetupDialog()
{
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    PMPrintSession session = nullptr;
    if (PMCreateSession(&session) != noErr || !session) return 0;
    PMPageFormat format = nullptr;
    bool unreadable = false;
    switch (PrepareThePageFormat(this, &session, &format, &unreadable)) {
    case FormatReady::AnswerZero:
        ReleaseAll(format, session);
        SetPort(savedPort);
        return 0;
    case FormatReady::AnswerOne:
        ReleaseAll(format, session);
        SetPort(savedPort);
        return 1;
    case FormatReady::Ready:
        break;
    }
    if (DoPageSetupDialog(session, &format) == noErr) {
        if (GetWindowType() == kWindowTypeViewer && TheGlobalApplicationClass) {
            PMOrientation orientation = kPMPortrait;
            PMGetOrientation(format, &orientation);
            TheApplicationPreferenceRecords()->SetTheDefaultPageOrientationToLandscape(orientation != kPMPortrait);
        }
        FlattenAndSavePageFormat(format);
    }
    ReleaseAll(format, session);
    SetPort(savedPort);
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
        InvalidateDrawingArea();
    }
    PMPrinter printer = nullptr;
    return PMSessionGetCurrentPrinter(session, &printer);
}

int BaseWindow::EnshureTheBXPageRecordReflectAnyExistingPageFormat()
{
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    PMPrintSession session = nullptr;
    if (PMCreateSession(&session) != noErr || !session) return 0;
    PMPageFormat format = nullptr;
    bool unreadable = false;
    const FormatReady ready = PrepareThePageFormat(this, &session, &format, &unreadable);
    if (ready == FormatReady::Ready) {
        double horizontal = 300, vertical = 300;
        FindThePrinterResolution(session, &horizontal, &vertical);
        GiveThePagePortTheGeometry(pagePort, format, horizontal, horizontal);
    }
    ReleaseAll(format, session);
    SetPort(savedPort);
    return ready == FormatReady::AnswerZero ? 0 : 1;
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
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    PrintJob job;
    if (const int answer = StartThePrintJob(this, pagePort, &job); answer >= 0) {
        SetPort(savedPort);
        return answer;
    }
    PMPrintSession session = job.session;
    PMPageFormat format = job.format;
    PMPrintSettings settings = job.settings;
    const double horizontal = job.horizontal, vertical = job.vertical;
    OSStatus result = job.settingsStatus;
    if (result == noErr) result = DoPrintDialog(session, format, &settings);

    if (result == noErr) {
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
    }

    job.Release();
    SetPort(savedPort);
    RestoreAnySettingsChangedToAllowPrinting();
    InvalidateDrawingArea();
    return 1;
}

OSStatus BaseWindow::DoPrintLoop(PMPrintSession session, PMPageFormat format, PMPrintSettings settings, double resolution)
{
    PMRect page{}, paper{};
    UInt32 first = 0, last = 0;
    if (!ThePagesToPrint(this, format, settings, &page, &paper, &first, &last)) return PMSessionError(session);
    if (PMSessionSetIdleProc(session, NewPMIdleUPP(pIdleProc)) != noErr ||
        PMSessionBeginDocument(session, settings, format) != noErr)
        return PMSessionError(session);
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
    PMSessionEndDocument(session);
    const OSStatus error = PMSessionError(session);
    if (error != noErr) PostPrintingErrors(error);
    return error;
}

// ---- PDF export -------------------------------------------------------------------------------

int BaseWindow::ExportTheWIndowAsPDF(FSSpec* file)
{
    if (!file) return 0;
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    PrintJob job;
    if (const int answer = StartThePrintJob(this, pagePort, &job); answer >= 0) {
        SetPort(savedPort);
        return answer;
    }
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
    job.Release();
    SetPort(savedPort);
    // What pagination changed (a worksheet's narrowed columns) comes back, as after a print.
    RestoreAnySettingsChangedToAllowPrinting();
    InvalidateDrawingArea();
    return 1;
}

OSStatus BaseWindow::DoPrintLoopForPDFExport(PMPrintSession session, PMPageFormat format, PMPrintSettings settings)
{
    PMRect page{}, paper{};
    UInt32 first = 0, last = 0;
    if (!ThePagesToPrint(this, format, settings, &page, &paper, &first, &last)) return PMSessionError(session);
    if (PMSessionSetIdleProc(session, NewPMIdleUPP(pIdleProc)) != noErr ||
        PMSessionBeginDocumentNoDialog(session, settings, format) != noErr)
        return PMSessionError(session);
    for (UInt32 number = first < 1 ? 1 : first; number <= last; ++number) {
        if (PMSessionError(session) != noErr || PMSessionBeginPageNoDialog(session, format, nullptr) != noErr) break;
        DrawThePageThroughQuickDraw(this, &printerPort, session, page, number);
        if (PMSessionEndPageNoDialog(session) != noErr) break;
    }
    PMSessionEndDocumentNoDialog(session);
    const OSStatus error = PMSessionError(session);
    if (error != noErr) PostPrintingErrors(error);
    return error;
}
