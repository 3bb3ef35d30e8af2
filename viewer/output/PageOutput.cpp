// The viewer's pages leaving the screen: a printed page through the print session's Quartz
// context, and every page of the viewer as one PDF file.
//
// Both draw the page content through the drawing loop's output pass, so a printed page,
// an exported page and the fixture's print pass are one drawing. The page is drawn in the
// page port's pixels (printer pixels while printing, screen pixels for the export); the
// context is scaled so that those pixels land on the page in points.
#include "viewer/core/ViewerPageOutput.h"

#include "app/application/ApplicationProgress.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PagePort.h"
#include "platform/draw/Quartz.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"
#include "prefs/symbols/UserName.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr unsigned long kPreviewCreator = 'prvw';
// The page port's states while it maps pages for the printer and for the screen.
constexpr PrinterScreenClipboardState kPagePortPrinting = 0;
constexpr PrinterScreenClipboardState kPagePortScreen = 1;

// The page port's resolutions; 72 stands in for a missing or unset one.
double ScreenResolution(BxPagePort* page)
{
    return page && page->GetScreenResolution() > 0 ? page->GetScreenResolution() : 72.0;
}

} // namespace

int ViewerEditCommands::GetResolutionFromMenuValue(int value)
{
    switch (value) {
    case 2: return 150;
    case 3: return 300;
    case 4: return 450;
    case 5: return 600;
    case 6: return 1200;
    default: return 72;
    }
}

void ViewerEditCommands::SetTheQuickDrawMediaBoxUsedForAlignMent(longRect* box)
{
    if (box) quickDrawMediaBox = *box;
}

void ViewerPageOutput::DrawPage(PMRect pageRect, unsigned long page)
{
    SaveGlobalOffsetAndSetToZero();
    int item = 0;
    (void)GetSelectedPushButton(&item);
    ParsePrintPageCommandNewVersion2_0(pageRect, page);
    drawing.threeDLabelScale = 1.0;
    RestoreGlobalOffset();
}

// Text frames and images learn the output's magnification before they draw into it.
void ViewerEditCommands::PrepareTheObjectsForTheOutputScale()
{
    auto* port = new (std::nothrow) GraphicsPort(well.livePrintableArea);
    if (!port) return;
    port->SetPortMagnification(GetImageWellScaling());
    EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds(port);
    delete port;
}

void ViewerPageOutput::DrawThePageIntoQuartzContext(CGContextRef context, double pointsHigh,
                                                          double pointsPerPixel, int32_t pixelsWide,
                                                          int32_t pixelsHigh, PMRect pageRect, unsigned long page)
{
    DrawTheAreaIntoQuartzContext(context, longRect{0, pixelsHigh, 0, pixelsWide}, pointsHigh, pointsPerPixel, 0, 1, 1,
                                 pageRect, page);
}

void ViewerInteraction::DrawTheAreaIntoQuartzContext(CGContextRef context, const longRect& area,
                                                          double pointsHigh, double pointsPerPixel, int copyCommand,
                                                          int outputFlag, int antialiasStep, PMRect pageRect,
                                                          unsigned long page)
{
    CGContextSaveGState(context);
    // Quartz's y grows upward from the page's foot; the page drawing's grows downward in
    // the page port's pixels, from the area's corner.
    CGContextTranslateCTM(context, 0, pointsHigh);
    CGContextScaleCTM(context, pointsPerPixel, -pointsPerPixel);
    CGContextTranslateCTM(context, -area.left, -area.top);
    CGContextClipToRect(context, CGRectMake(area.left, area.top, area.right - area.left, area.bottom - area.top));
    if (antialiasStep && ShouldWeSwitchOffAntiAliasingForQuartz()) CGContextSetShouldAntialias(context, false);
    CGContextRef wasContext = drawing.screenContext;
    const longRect wasBounds = drawing.portBounds;
    const double wasPointsPerPixel = drawing.contextPointsPerPixel;
    drawing.screenContext = context;
    drawing.portBounds = area;
    drawing.contextPointsPerPixel = pointsPerPixel;
    const int32_t wasRendering = drawing.renderingOutput;
    drawing.renderingOutput = outputFlag ? 1 : 0;
    if (copyCommand) DispatchCopyCommandMakePict();
    else DrawPage(pageRect, page);
    drawing.renderingOutput = wasRendering;
    drawing.screenContext = wasContext;
    drawing.portBounds = wasBounds;
    drawing.contextPointsPerPixel = wasPointsPerPixel;
    CGContextRestoreGState(context);
}

void ViewerPageOutput::DrawThePageAsPDF(PMPrintSession session, PMRect pageRect, unsigned long page,
                                              PMRect paper, double scale)
{
    BxPagePort* pagePortNow = GetPagePort();
    const double screen = ScreenResolution(pagePortNow);
    const double resolution = scale > 0 ? scale : screen;
    longRect media{static_cast<int32_t>(std::trunc(paper.top * resolution / screen)),
                   static_cast<int32_t>(std::trunc(paper.bottom * resolution / screen)),
                   static_cast<int32_t>(std::trunc(paper.left * resolution / screen)),
                   static_cast<int32_t>(std::trunc(paper.right * resolution / screen))};
    SetTheQuickDrawMediaBoxUsedForAlignMent(&media);
    PrepareTheObjectsForTheOutputScale();

    void* context = nullptr;
    if (PMSessionGetGraphicsContext(session, kPMGraphicsContextCoreGraphics, &context) != noErr || !context) {
        drawing.screenContext = nullptr;
        return;
    }
    // The session's page is in points of the adjusted page (its corner at 0, 0); the page
    // port draws it in printer pixels.
    const double pointsPerPixel = screen / resolution;
    const double pointsHigh = pageRect.bottom - pageRect.top;
    const auto pixelsWide = static_cast<int32_t>(std::ceil((pageRect.right - pageRect.left) / pointsPerPixel));
    const auto pixelsHigh = static_cast<int32_t>(std::ceil(pointsHigh / pointsPerPixel));
    DrawThePageIntoQuartzContext(static_cast<CGContextRef>(context), pointsHigh, pointsPerPixel, pixelsWide,
                                 pixelsHigh, pageRect, page);
    CGContextFlush(static_cast<CGContextRef>(context));
    drawing.screenContext = nullptr;
}

void ViewerPageOutput::DoWindowExportAllPagesAsPDF()
{
    std::string author(1024, '\0');
    if (GetUserName(author.data()) && author[0]) author.resize(std::strlen(author.c_str()));
    else author = "Unknown";
    const char* title = GetWindowPtr() ? GetWindowTitleUTF8(GetWindowPtr()) : nullptr;
    ExportAllViewerPagesToPDF(title ? title : "", author.c_str());
}

int ViewerPageOutput::ExportAllViewerPagesToPDF(const char* title, const char* author)
{
    const long pages = GetNumberOfPages();
    if (pages <= 0) return 0;
    FSSpec file{};
    if (!GetFSSpecForNewPDFFileToExport(&file, kPreviewCreator)) return 0;
    const std::string path = file.path;

    // Pages are drawn as they print: the page port in its printer state, each printer pixel
    // 72 / resolution points, the page's size in points.
    BxPagePort* pagePortNow = GetPagePort();
    double inchesWide = 0.0, inchesHigh = 0.0, resolution = 72.0;
    if (pagePortNow) {
        pagePortNow->GetDimensionOfPageInInches(&inchesWide, &inchesHigh);
        if (pagePortNow->GetPrinterResolution() > 0.0) resolution = pagePortNow->GetPrinterResolution();
    }
    if (!(inchesWide > 0.0 && inchesHigh > 0.0)) {
        inchesWide = (well.livePrintableArea.right - well.livePrintableArea.left) / 72.0;
        inchesHigh = (well.livePrintableArea.bottom - well.livePrintableArea.top) / 72.0;
        resolution = 72.0;
    }
    const auto pixelsWide = static_cast<int32_t>(inchesWide * resolution);
    const auto pixelsHigh = static_cast<int32_t>(inchesHigh * resolution);
    const double pointsPerPixel = 72.0 / resolution;
    const CGRect box = CGRectMake(0, 0, inchesWide * 72.0, inchesHigh * 72.0);
    if (pixelsWide <= 0 || pixelsHigh <= 0) return 0;

    CGDataConsumerRef consumer = CGDataConsumerCreateInMemory();
    CGContextRef context = consumer ? CGPDFContextCreate(consumer, &box, nullptr) : nullptr;
    if (!context) {
        if (consumer) CGDataConsumerRelease(consumer);
        SendCharMessage("@ ght 432  6hy");
        AlertTheExportFailure(path.c_str());
        return 0;
    }
    if (cairo_t* cr = CGContextGetCairo(context)) {
        cairo_surface_t* surface = cairo_get_target(cr);
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title ? title : "");
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, author ? author : "Unknown");
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Quorel");
    }

    // Every object of every page is drawn, whatever is selected.
    const int32_t wasCopying = copyingRectangleArea;
    copyingRectangleArea = 1;
    const long active = GetActivePage();
    const PMRect pageRect{0, 0, static_cast<double>(pixelsHigh), static_cast<double>(pixelsWide)};
    ApplicationProgress* app = TheApplicationProgress();
    char progressTitle[] = "Exporting PDF...";
    if (app) app->CreateAndDisplayProgressDialog(this, progressTitle, 0);
    for (long i = 0; i < pages; ++i) {
        if (app) {
            char text[64];
            std::snprintf(text, sizeof text, "Exporting Page  %ld", i + 1);
            app->SetProgressDialogProgress(static_cast<int>(std::lround(100.0 * i / pages)), text);
        }
        SetActivePage(i, 0);
        // The page goes back exactly as it was, without touching its undo store.
        PageGeometrySnapshot* geometry = TakeANewPageGeometry();
        if (pagePortNow) {
            pagePortNow->SetPagePortState(kPagePortPrinting);
            PlatenScaleHasChangedToPrintSettings();
        }
        PrepareTheObjectsForTheOutputScale();
        CGContextBeginPage(context, &box);
        DrawThePageIntoQuartzContext(context, box.size.height, pointsPerPixel, pixelsWide, pixelsHigh, pageRect,
                                     static_cast<unsigned long>(i + 1));
        CGContextEndPage(context);
        if (pagePortNow) pagePortNow->SetPagePortState(kPagePortScreen);
        if (geometry) PutThePageGeometryBack(geometry);
        else PlatenScaleHasChanged();
    }
    SetActivePage(active, 0);
    if (app) app->CloseDownProgressDialogProgress();
    copyingRectangleArea = wasCopying;
    CGContextRelease(context); // completes the document in the consumer

    size_t length = 0;
    const void* bytes = CGDataConsumerGetBytes(consumer, &length);
    const OSErr written = bytes && length ? SafeReplaceFile(path.c_str(), [&](int refNum) {
        long count = static_cast<long>(length);
        return FSWrite(refNum, &count, bytes) == noErr && count == static_cast<long>(length) ? 1 : 0;
    })
                                          : static_cast<OSErr>(ioErr);
    CGDataConsumerRelease(consumer);
    InvalidateDrawingArea();
    if (written != noErr) {
        SendCharMessage("@ vh6 str cop", static_cast<long>(written));
        AlertTheExportFailure(path.c_str(), "The PDF file could not be written.", written);
        return 0;
    }
    // The file is made by the write: its type and creator come now.
    PlatformSetFileTypeAndCreator(path.c_str(), 'PDF ', kPreviewCreator);
    return 1;
}

void ViewerEditCommands::AlertTheExportFailure(const char* path, const char* what, OSErr status)
{
    int16_t item = 0;
    const std::string explanation = PlatformExplanationWithTheReason(path ? path : "", status, "\n");
    Bx_StandardAlert(kAlertStopAlert, what, explanation.c_str(), nullptr, &item);
}
