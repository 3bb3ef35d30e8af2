// The page picture pass and what uses it: the copy of the page (or of a rectangle of it)
// for the clipboard and outgoing drags, and the Export command's PDF, picture and image
// files.
//
// The pass, in order:
//   1. the viewer's port is made current and every pane, legend and object rectangle is
//      taken with its precise twin;
//   2. the page port is set to the output resolution in its printer state and the page is
//      re-mapped to the print settings (the undo store is not touched);
//   3. the rectangle to draw: what the page covers, or the given screen rectangle mapped
//      into the output frame;
//   4. the drawing: PDF into an in-memory consumer (no file is written or read back) with
//      its points counted at the base resolution, a picture, or an ARGB image of one pixel
//      per output pixel;
//   5. the page port back at its resolution in its screen state, and every rectangle put
//      back exactly as taken, so repeated output never moves anything.
#include "viewer/core/ViewerPageOutput.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/port/PDFContexts.h"
#include "graphics/port/PagePort.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"
#include "platform/files/Files.h"
#include "platform/images/Images.h"
#include "platform/navigation/Navigation.h"
#include "platform/pict/Pict.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kPagePicturePreviewCreator = 'prvw';
constexpr unsigned long kPhotoshopCreator = '8BIM';
constexpr PrinterScreenClipboardState kPagePicturePagePortPrinting = 0;
constexpr PrinterScreenClipboardState kPagePicturePagePortScreen = 1;
constexpr int32_t kNothingToPlot = -65000;
constexpr int kClipboardPictureResolutionCap = 300;
constexpr int kQuartzImageResolutionCap = 300;
// Larger images than this are refused rather than allocated (about 1.6 GB of pixels).
constexpr int64_t kLargestImagePixels = 400'000'000;
constexpr int32_t kLargestImageSide = 32767;

double ScreenResolutionOf(BxPagePort* page)
{
    return page && page->GetScreenResolution() > 0 ? page->GetScreenResolution() : 72.0;
}

Fixed FixedFromInt(int value) { return static_cast<Fixed>(static_cast<uint32_t>(value) << 16); }

// The image format a chosen file name asks for: PNG for a name without an extension, else
// the format its extension names. False for an extension of a format not written here
// (".gif", ".pdf"): PNG bytes under such a name are not what the name says.
bool ImageFormatOfPath(const std::string& path, ImageExportFormat* format)
{
    *format = kImageExportPNG;
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return true;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png") return true;
    if (extension == "jpg" || extension == "jpeg") *format = kImageExportJPEG;
    else if (extension == "tif" || extension == "tiff") *format = kImageExportTIFF;
    else if (extension == "bmp") *format = kImageExportBMP;
    else return false;
    return true;
}

void SetPascal(Str255 out, const char* text)
{
    const size_t length = std::min<size_t>(std::strlen(text), 255);
    out[0] = static_cast<unsigned char>(length);
    std::memcpy(out + 1, text, length);
}

// What a copy to the clipboard draws at: the menu's resolution, as PDF in Quartz mode and as a
// picture otherwise. A viewer without a page port says so in the log and beeps; the copy
// goes on.
struct ClipboardCopyForm {
    int resolution;
    ViewerInteraction::PagePictureOutput output;
};

ClipboardCopyForm TheClipboardCopyForm(ViewerInteraction& viewer)
{
    if (!viewer.GetPagePort()) {
        SendCharMessage("@ GHY6667 L");
        Core_Sys_Beep(100);
    }
    return {viewer.GetResolutionFromMenuValue(viewer.exportSettings[kClipboardResolutionSetting]),
            viewer.ShouldWeUseQuartzForGraphics() ? ViewerInteraction::PagePictureOutput::kPDF
                                                  : ViewerInteraction::PagePictureOutput::kPicture};
}

} // namespace

// ---- the page geometry, taken and put back ------------------------------------------------

struct BXGraphicsViewerWindowState::PageGeometrySnapshot {
    ImageWellState well;
    longRect frame{};
    longRect legends[2]{};
    DFPRect legendAreas[2]{};
    DFPRect precise{};
    longRect quickDrawMediaBox{};
    longRect copyRectangle{};
    struct Owner {
        TheViewersSwapSpaceClass* owner = nullptr;
        longRect frame{};
        longRect legends[2]{};
        DFPRect legendAreas[2]{};
        DFPRect precise{};
    };
    std::vector<Owner> owners;
    struct Object {
        BXOtherPlotObjects* object = nullptr;
        longRect frame{};
        DFPRect precise{};
        int member = 0;
        int reported = 0;
    };
    std::vector<Object> objects;
};

void ViewerInteraction::TakeThePageGeometry(PageGeometrySnapshot* s)
{
    s->well = well;
    s->frame = chart.frame;
    s->legends[0] = chart.legendRect[0];
    s->legends[1] = chart.legendRect[1];
    s->legendAreas[0] = mirrors.legendAreas[0];
    s->legendAreas[1] = mirrors.legendAreas[1];
    s->precise = mirrors.liveDiagramArea;
    s->quickDrawMediaBox = quickDrawMediaBox;
    s->copyRectangle = drawing.copyRectangle;
    s->owners.clear();
    for (long j = 0; j < HowmanyViewerLiveChartsInSwapSpace(); ++j) {
        TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(j);
        TheViewersSwapSpace* record = owner ? owner->GetPointerToViewerSwapSpace() : nullptr;
        if (!record) continue;
        PageGeometrySnapshot::Owner o;
        o.owner = owner;
        o.frame = record->frame;
        o.legends[0] = record->legendRect[0];
        o.legends[1] = record->legendRect[1];
        owner->GetLegendDFPRects(o.legendAreas);
        owner->GetLiveDiagramAreaDFPRect(&o.precise);
        s->owners.push_back(o);
    }
    s->objects.clear();
    if (pages.objects)
        for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
            auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
            if (!object) continue;
            PageGeometrySnapshot::Object o;
            o.object = object;
            o.frame = *object->GetFrame();
            object->FillInDFPScalingRect(&o.precise);
            o.member = object->IsMemberOfAGroup();
            // The output's moves are not the user's: nothing reaches the undo store until
            // the page is put back.
            o.reported = object->ReportsChanges();
            object->StopReportingChanges();
            s->objects.push_back(o);
        }
}

void ViewerDrawingLoop::RestoreThePageGeometry(const PageGeometrySnapshot& s)
{
    well = s.well;
    for (const auto& o : s.owners) {
        TheViewersSwapSpace* record = o.owner->GetPointerToViewerSwapSpace();
        if (!record) continue;
        record->frame = o.frame;
        record->legendRect[0] = o.legends[0];
        record->legendRect[1] = o.legends[1];
        o.owner->SetLegendDFPRects(o.legendAreas);
        o.owner->SetLiveDiagramAreaDFPRect(&o.precise);
    }
    chart.frame = s.frame;
    chart.legendRect[0] = s.legends[0];
    chart.legendRect[1] = s.legends[1];
    mirrors.legendAreas[0] = s.legendAreas[0];
    mirrors.legendAreas[1] = s.legendAreas[1];
    mirrors.liveDiagramArea = s.precise;
    quickDrawMediaBox = s.quickDrawMediaBox;
    drawing.copyRectangle = s.copyRectangle;
    // Groups carry their members along when their frame is set: the members go last.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& o : s.objects) {
            if (o.member != pass) continue;
            longRect frame = o.frame;
            DFPRect precise = o.precise;
            o.object->SetFrame(&frame);
            o.object->SetDFPScalingRect(&precise);
        }
    for (const auto& o : s.objects)
        if (o.reported) o.object->StartToReportChanges();
}

ViewerInteraction::PageGeometrySnapshot* ViewerInteraction::TakeANewPageGeometry()
{
    auto* snapshot = new (std::nothrow) PageGeometrySnapshot;
    if (snapshot) TakeThePageGeometry(snapshot);
    return snapshot;
}

void ViewerDrawingLoop::PutThePageGeometryBack(PageGeometrySnapshot* snapshot)
{
    if (!snapshot) return;
    RestoreThePageGeometry(*snapshot);
    delete snapshot;
}

OSStatus ViewerPageOutput::DoPrintLoop(PMPrintSession session, PMPageFormat format, PMPrintSettings settings,
                                             double resolution)
{
    printingPagesGoBack = 1;
    const OSStatus status = BaseWindow::DoPrintLoop(session, format, settings, resolution);
    printingPagesGoBack = 0;
    // A loop that stopped between a page's two re-maps leaves its snapshot: the page goes
    // back all the same.
    if (printedPageGeometry) {
        PutThePageGeometryBack(printedPageGeometry);
        printedPageGeometry = nullptr;
    }
    return status;
}

// ---- the pass -----------------------------------------------------------------------------

// A legend keeps the size its last drawing measured, in the pixels of the port it was drawn
// into: at the window's magnification, where the fixed pixels between its rows and around
// its swatches weigh more or less than at the output's. Mapped to the output, that size
// made the covered area, and so the exported picture, depend on the magnification (and a
// legend drawn at the output's scale could be cut at the picture's edge). The page is
// drawn once, at the output's scale, into a single pixel, so each legend measures itself
// there before the area is taken; only pages with a legend to show pay for the pass.
void ViewerInteraction::MeasureTheLegendsAtTheOutputScale(int outputFlag)
{
    bool anyLegend = false;
    for (TheViewersSwapSpace* r : ThePagesChartRecords())
        if (r && r->chartShown && r->legendOn) anyLegend = true;
    if (!anyLegend) return;
    cairo_surface_t* pixel = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(pixel);
    longRect page = well.livePrintableArea;
    SetTheQuickDrawMediaBoxUsedForAlignMent(&page);
    PrepareTheObjectsForTheOutputScale();
    if (cairo_status(cr) == CAIRO_STATUS_SUCCESS)
        if (CGContextRef context = CGContextCreateForCairo(cr, 1, true)) {
            DrawTheAreaIntoQuartzContext(context, page, 1, 1.0, 1, outputFlag, 0, PMRect{}, 1);
            CGContextRelease(context);
        }
    cairo_destroy(cr);
    cairo_surface_destroy(pixel);
}

int ViewerInteraction::RunThePagePicturePass(int resolution, const longRect* given, double base,
                                                  PagePictureOutput output, int antialiasStep, int outputFlag,
                                                  PagePicture* result)
{
    if (!result || !chart.dataView || resolution <= 0) return 0;
    *result = PagePicture{};
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    if (CGrafPtr own = GetBaseWindowPort()) SetPort(own);

    PageGeometrySnapshot* geometry = TakeANewPageGeometry();
    if (!geometry) {
        SetPort(savedPort);
        return 0;
    }
    BxPagePort* pagePort = GetPagePort();
    const double oldResolution = pagePort ? pagePort->GetPrinterResolution() : 0.0;
    if (pagePort) {
        pagePort->ChangePsetup(static_cast<double>(resolution));
        pagePort->SetPagePortState(kPagePicturePagePortPrinting);
        RescaleBubbleAndPieRegardingPrintingEtc();
        PlatenScaleHasChangedToPrintSettings();
    }

    longRect area{};
    if (given) {
        DFPRect from{}, to{}, mapped{};
        CopylongRectToDFPRect(&geometry->well.livePrintableArea, &from);
        CopylongRectToDFPRect(&well.livePrintableArea, &to);
        CopylongRectToDFPRect(given, &mapped);
        MapDFPRectFromOldToNewDFPRect(&mapped, &from, &to);
        CopyDFPRectTolongRectNearest(&mapped, &area);
        drawing.copyRectangle = area;
    } else {
        MeasureTheLegendsAtTheOutputScale(outputFlag);
        GetlongRectCoveringAllStuffToPlot(&area);
    }
    const int32_t wide = area.right - area.left, high = area.bottom - area.top;
    int made = 0;
    if (area.left == area.right || area.left == kNothingToPlot || wide <= 0 || high <= 0) {
        Core_Sys_Beep(100);
    } else if (output == PagePictureOutput::kPDF) {
        SetTheQuickDrawMediaBoxUsedForAlignMent(&area);
        PrepareTheObjectsForTheOutputScale();
        // The page's points are counted at the base resolution: the output's pixels shrink
        // by base / resolution, so the PDF has the size the page has on screen.
        const double ratio = base / resolution;
        const CGRect box = CGRectMake(0, 0, wide * ratio, high * ratio);
        CGDataConsumerRef consumer = CGDataConsumerCreateInMemory();
        CGContextRef context = consumer ? CGPDFContextCreate(consumer, &box, nullptr) : nullptr;
        if (!context) {
            SendCharMessage("@ ght 432  6hy");
        } else {
            CGContextBeginPage(context, &box);
            DrawTheAreaIntoQuartzContext(context, area, box.size.height, ratio, 1, outputFlag, antialiasStep, PMRect{},
                                         1);
            CGContextEndPage(context);
            CGContextRelease(context); // completes the document in the consumer
            size_t length = 0;
            const void* bytes = CGDataConsumerGetBytes(consumer, &length);
            if (bytes && length) {
                Handle pdf = NewHandle(static_cast<Size>(length));
                if (pdf) {
                    std::memcpy(*pdf, bytes, length);
                    result->pdf = pdf;
                    made = 1;
                }
            }
        }
        if (consumer) CGDataConsumerRelease(consumer);
    } else if (output == PagePictureOutput::kImage) {
        if (static_cast<int64_t>(wide) * high > kLargestImagePixels || wide > kLargestImageSide ||
            high > kLargestImageSide) {
            SendCharMessage("@ image too large", static_cast<long>(wide));
        } else {
            SetTheQuickDrawMediaBoxUsedForAlignMent(&area);
            PrepareTheObjectsForTheOutputScale();
            cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, wide, high);
            if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
                cairo_t* cr = cairo_create(image);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_paint(cr);
                if (CGContextRef context = CGContextCreateForCairo(cr, high, true)) {
                    DrawTheAreaIntoQuartzContext(context, area, high, 1.0, 1, outputFlag, antialiasStep, PMRect{}, 1);
                    CGContextRelease(context);
                    made = 1;
                }
                cairo_destroy(cr);
                cairo_surface_flush(image);
            }
            if (made) result->image = image;
            else cairo_surface_destroy(image);
        }
    } else {
        OpenCPicParams parameters{};
        parameters.srcRect = Rect{area.top, area.left, area.bottom, area.right};
        parameters.hRes = parameters.vRes = FixedFromInt(resolution);
        parameters.version = -2;
        RgnHandle savedClip = NewRgn();
        if (savedClip) {
            GetClip(savedClip);
            ClipRect(&parameters.srcRect);
            const uint8_t wasQuartz = useQuartz;
            useQuartz = 0;
            PicHandle picture = OpenCPicture(&parameters);
            const int32_t wasRendering = drawing.renderingOutput;
            drawing.renderingOutput = outputFlag ? 1 : 0;
            DispatchCopyCommandMakePict();
            drawing.renderingOutput = wasRendering;
            ClosePicture();
            useQuartz = wasQuartz;
            SetClip(savedClip);
            DisposeRgn(savedClip);
            if (picture) {
                result->picture = picture;
                made = 1;
            }
        }
    }
    result->rendered = area;
    // What accompanies PDF data on the clipboard: at most 300 dots per inch, the source
    // rectangle shrunk with it.
    OpenCPicParams& p = result->parameters;
    p.srcRect = Rect{area.top, area.left, area.bottom, area.right};
    int cappedResolution = resolution;
    if (resolution > kClipboardPictureResolutionCap) {
        cappedResolution = kClipboardPictureResolutionCap;
        p.srcRect.bottom = area.top + static_cast<int32_t>(static_cast<double>(high) * kClipboardPictureResolutionCap /
                                                           resolution);
        p.srcRect.right = area.left + static_cast<int32_t>(static_cast<double>(wide) * kClipboardPictureResolutionCap /
                                                           resolution);
    }
    p.hRes = p.vRes = FixedFromInt(cappedResolution);
    p.version = -2;

    SetPort(savedPort);
    if (pagePort) {
        pagePort->ChangePsetup(oldResolution);
        pagePort->SetPagePortState(kPagePicturePagePortScreen);
        RescaleBubbleAndPieRegardingPrintingEtc();
    }
    PutThePageGeometryBack(geometry);
    drawing.threeDLabelScale = 1.0;
    return made;
}

// ---- copies -------------------------------------------------------------------------------

int ViewerEditCommands::CanWeMakeACopyfromTheViewerToTheCliboard()
{
    if (!chart.dataView && !pages.objects) return 0;
    if (pages.objects && pages.objects->Howmany() > 1) return 1;
    if (!drawing.chartsLayer) return 0;
    if (pages.chartList && HowmanyViewerLiveChartsInSwapSpace() > 1) {
        for (TheViewersSwapSpace* record : ThePagesChartRecords())
            if (record && record->chartType != kChartTypeNone && record->chartType != kNoChartTypeID) return 1;
        return 0;
    }
    int item = 0;
    return chart.chartType != kChartTypeNone && chart.chartType != kNoChartTypeID && GetSelectedPushButton(&item) != -1
        ? 1
        : 0;
}

void ViewerPointer::CopyGraphicsViewerToHandle(char*** pdf, Picture*** picture, OpenCPicParams* parameters)
{
    if (pdf) *pdf = nullptr;
    if (picture) *picture = nullptr;
    if (!chart.dataView) return;
    const ClipboardCopyForm form = TheClipboardCopyForm(*this);
    PagePicture result;
    if (!RunThePagePicturePass(form.resolution, nullptr, ScreenResolutionOf(GetPagePort()), form.output, 1, 1,
                               &result))
        return;
    if (parameters) *parameters = result.parameters;
    if (pdf) *pdf = result.pdf;
    else if (result.pdf) DisposeHandle(result.pdf);
    if (picture) *picture = result.picture;
    else if (result.picture) KillPicture(result.picture);
}

// Hands the pass's PDF or picture to the clipboard; 0 (beeped) when there was none.
static int GiveThePictureToTheClipboard(ViewerInteraction* viewer, Handle pdf, PicHandle picture,
                                        const OpenCPicParams& parameters, int alsoPicture)
{
    InternalClipboard* clipboard =
        TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr;
    if (pdf) {
        if (clipboard) return clipboard->PutPDFOnClipboardAndGiveUpOwnership(pdf, &parameters,
                                                                              viewer->GetBaseWindowPort(), alsoPicture);
        DisposeHandle(pdf);
        return 0;
    }
    if (picture) {
        if (clipboard) return clipboard->PutPictureOnClipboardAndGiveUpOwnership(picture);
        KillPicture(picture);
        return 0;
    }
    Core_Sys_Beep(100);
    SendCharMessage("@ vh6 str cop");
    return 0;
}

void ViewerPageOutput::CopyGraphicsViewerToClipboard()
{
    if (!chart.dataView) {
        InvalidateDrawingArea();
        return;
    }
    char** pdf = nullptr;
    Picture** picture = nullptr;
    OpenCPicParams parameters{};
    longRect covering{};
    GetlongRectCoveringAllStuffToPlot(&covering);
    const bool empty = covering.left == covering.right || covering.left == kNothingToPlot;
    CopyGraphicsViewerToHandle(&pdf, &picture, &parameters);
    if (!empty) GiveThePictureToTheClipboard(this, pdf, picture, parameters, copyForWordProcessors);
    InvalidateDrawingArea();
}

void ViewerInteraction::CopyRectOfGraphicsViewerToClipboard(longRect* rect)
{
    if (!chart.dataView || !rect) return;
    const ClipboardCopyForm form = TheClipboardCopyForm(*this);
    PagePicture result;
    RunThePagePicturePass(form.resolution, rect, 72.0, form.output, 1, 1, &result);
    GiveThePictureToTheClipboard(this, result.pdf, result.picture, result.parameters, copyForWordProcessors);
}

// ---- exports ------------------------------------------------------------------------------

unsigned long ViewerInteraction::CreatorOfExportedFiles() const
{
    return exportSettings[kExportCreatorSetting] == 2 ? kPhotoshopCreator : kPagePicturePreviewCreator;
}

int ViewerInteraction::ExportByFormat(const longRect* given)
{
    if (!chart.dataView) return 0;
    const bool quartz = ShouldWeUseQuartzForGraphics();
    int resolution = GetResolutionFromMenuValue(exportSettings[kExportResolutionSetting]);
    if (exportSettings[kExportFormatSetting] == 2 && quartz) resolution = std::min(resolution, kQuartzImageResolutionCap);
    const double base = given ? 72.0 : ScreenResolutionOf(GetPagePort());
    PagePicture result;
    int written = 0;
    switch (exportSettings[kExportFormatSetting]) {
    case 1: {
        if (!RunThePagePicturePass(resolution, given, base, PagePictureOutput::kPicture, 1, 1, &result)) break;
        written = SaveUnlockedPICTFile(result.picture, CreatorOfExportedFiles()) == noErr;
        KillPicture(result.picture);
        break;
    }
    case 2: {
        const uint8_t wasQuartz = useQuartz;
        useQuartz = 1;
        const int made = RunThePagePicturePass(resolution, given, base, PagePictureOutput::kImage, 0, 1, &result);
        useQuartz = wasQuartz;
        if (!made) {
            if (result.rendered.right != result.rendered.left) {
                Core_Sys_Beep(100);
                SendCharMessage("@ vh6 str cop");
            }
            break;
        }
        written = SaveTheExportedImage(result.image, resolution);
        cairo_surface_destroy(result.image);
        break;
    }
    default: {
        const uint8_t wasQuartz = useQuartz;
        useQuartz = 1;
        const int made = RunThePagePicturePass(resolution, given, base, PagePictureOutput::kPDF, 1, 1, &result);
        useQuartz = wasQuartz;
        if (!made || !result.pdf) {
            if (result.rendered.right != result.rendered.left && result.rendered.left != kNothingToPlot) {
                Core_Sys_Beep(100);
                SendCharMessage("@ vh6 str cop");
            }
            break;
        }
        FSSpec file{};
        if (GetFSSpecForNewPDFFileToExport(&file, kPagePicturePreviewCreator)) {
            const OSErr status = SaveTheHandleDataToFile(&file, result.pdf);
            if (status == noErr) {
                // The file is made by the write: its type and creator come now.
                PlatformSetFileTypeAndCreator(file.path, 'PDF ', kPagePicturePreviewCreator);
                written = 1;
            } else {
                SendCharMessage("@ vh6 str cop", static_cast<long>(status));
                AlertTheExportFailure(file.path, "The PDF file could not be written.", status);
            }
        }
        DisposeHandle(result.pdf);
        break;
    }
    }
    return written;
}

int ViewerInteraction::SaveTheExportedImage(cairo_surface_t* image, int resolution)
{
    if (!image) return 0;
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    options.dialogOptionFlags |= kNavSelectDefaultLocation;
    SetPascal(options.windowTitle, "Export Image");
    SetPascal(options.message, "Export Image");
    SetPascal(options.savedFileName, "untitled.png");
    NavReplyRecord reply;
    const unsigned long creator = CreatorOfExportedFiles();
    const OSErr asked = NavPutFile(nullptr, &reply, &options, nullptr, 'PNGf', static_cast<OSType>(creator), nullptr);
    if (asked != noErr) return 0;
    const std::string path = reply.validRecord ? PlatformReplySavePath(&reply) : std::string();
    NavDisposeReply(&reply);
    if (path.empty()) return 0;
    ImageExportFormat format = kImageExportPNG;
    if (!ImageFormatOfPath(path, &format)) {
        SendCharMessage("@ image format not offered");
        AlertTheExportFailure(path.c_str(), "Images are exported as PNG, JPEG, TIFF or BMP files: end the file name "
                                            "in .png, .jpg, .tif or .bmp.");
        return 0;
    }
    const OSErr status = ExportSurfaceToImageFile(image, path.c_str(), format, resolution);
    if (status != noErr) {
        SendCharMessage("@ image not written", static_cast<long>(status));
        AlertTheExportFailure(path.c_str(), "The image file could not be written.", status);
        return 0;
    }
    FSSpec file{};
    const OSErr named = FSPathMakeFSSpec(path.c_str(), &file);
    GiveTheExportedFileItsCreator(named == noErr ? &file : nullptr, creator);
    return 1;
}

void ViewerInteraction::GiveTheExportedFileItsCreator(FSSpec* file, unsigned long creator)
{
    if (!file) return;
    FInfo info{};
    if (FSpGetFInfo(file, &info) != noErr) {
        // The file may not be visible yet: the application tries again from its idle time.
        if (file->vRefNum && TheGlobalApplicationClass)
            TheApplicationUserData()->TryToChangeTheCreatorOfThisFileOnIdle(file, creator, 20, 5);
        return;
    }
    if (info.fdCreator == static_cast<OSType>(creator)) return;
    info.fdCreator = static_cast<OSType>(creator);
    if (FSpSetFInfo(file, &info) != noErr) SendCharMessage("@ 23467 jk");
}

void ViewerInteraction::DoWindowExportAfterUserHasSelectedPathway()
{
    ExportByFormat(nullptr);
    InvalidateDrawingArea();
}

void ViewerInteraction::DoWindowExportFromRectangle(longRect* rect)
{
    if (rect) ExportByFormat(rect);
}

int ViewerInteraction::DoWindowExport(FSSpec* file)
{
    if (!chart.dataView || !file) return 0;
    const bool quartz = ShouldWeUseQuartzForGraphics();
    int resolution = GetResolutionFromMenuValue(exportSettings[kExportResolutionSetting]);
    if (exportSettings[kExportFormatSetting] == 2 && quartz) resolution = std::min(resolution, kQuartzImageResolutionCap);
    const double base = ScreenResolutionOf(GetPagePort());
    PagePicture result;
    int written = 0;
    if (exportSettings[kExportFormatSetting] == 3) {
        const uint8_t wasQuartz = useQuartz;
        useQuartz = 1;
        if (RunThePagePicturePass(resolution, nullptr, base, PagePictureOutput::kPDF, 1, 1, &result) && result.pdf) {
            written = SaveTheHandleDataToFile(file, result.pdf) == noErr;
            DisposeHandle(result.pdf);
        }
        useQuartz = wasQuartz;
    } else if (exportSettings[kExportFormatSetting] == 1) {
        if (RunThePagePicturePass(resolution, nullptr, base, PagePictureOutput::kPicture, 1, 1, &result)) {
            std::vector<uint8_t> bytes;
            if (WritePICTFromPicture(result.picture, &bytes)) {
                // A PICT file starts with 512 bytes of application header.
                written = SafeReplaceFile(file->path, [&](int refNum) {
                              std::vector<uint8_t> header(512, 0);
                              long count = 512;
                              if (FSWrite(refNum, &count, header.data()) != noErr) return 0;
                              count = static_cast<long>(bytes.size());
                              return FSWrite(refNum, &count, bytes.data()) == noErr ? 1 : 0;
                          }) == noErr;
            }
            KillPicture(result.picture);
        }
    } else {
        // The image form only makes the picture; nothing is written without asking.
        if (RunThePagePicturePass(resolution, nullptr, base, PagePictureOutput::kImage, 0, 1, &result))
            cairo_surface_destroy(result.image);
    }
    InvalidateDrawingArea();
    return written;
}

Handle ViewerPageOutput::DoPageExportFromRectangleOfCurrentPageCreatePDF(longRect* rect)
{
    if (!chart.dataView || !rect || exportSettings[kExportFormatSetting] != 3) return nullptr;
    const uint8_t wasQuartz = useQuartz;
    useQuartz = 1;
    PagePicture result;
    RunThePagePicturePass(GetResolutionFromMenuValue(exportSettings[kExportResolutionSetting]), rect, 72.0,
                          PagePictureOutput::kPDF, 1, 1, &result);
    useQuartz = wasQuartz;
    return result.pdf;
}

void ViewerPageOutput::DoPreDrawToCacheCorrectTextures()
{
    if (!chart.dataView) return;
    PagePicture result;
    if (RunThePagePicturePass(GetResolutionFromMenuValue(exportSettings[kExportResolutionSetting]), nullptr,
                              ScreenResolutionOf(GetPagePort()), PagePictureOutput::kPicture, 1, 1, &result))
        KillPicture(result.picture);
}
