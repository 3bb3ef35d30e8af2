// The viewer in drag and drop: pictures, PDF data and picture, PDF or image files dropped
// on the page become image objects; the selected objects leave the window as one promised
// item of PDF and PICT data, shown by a drawn label. While the viewer's own drag runs, it
// refuses drops, so a selection dragged back onto its viewer is not copied onto itself.
//
// Every flavour of every dragged item is examined: a drag of several items is judged by
// what each item carries, not by one flavour chosen by its position.
#include "viewer/core/ViewerPointer.h"

#include "app/pictures/PictureFiles.h"
#include "foundation/collections/PointerList.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/DrawingUtilities.h"
#include "graphics/port/PDFContexts.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Memory.h"
#include "platform/drag/Drag.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "platform/images/Images.h"
#include "platform/pict/Pict.h"
#include "graphics/port/GraphicsPort.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// The tracking, receive and send handlers use this one code for every refusal.
constexpr OSErr kRefused = -1857;
// Both flavours of an outgoing drag are added under this one reference, so a receiver sees a
// single item with alternatives, not two items.
constexpr DragItemRef kOutgoingItem = 64;
constexpr FlavorType kFileURL = 'furl';

// Flavour codes compare case by case, so both spellings are listed; the same holds for pictures
// below.
bool IsPDF(FlavorType f) { return f == 'PDF ' || f == 'pdf '; }
bool IsPicture(FlavorType f) { return f == 'PICT' || f == 'pict'; }

// The flavour's bytes; empty when they cannot be had.
std::vector<char> FlavourBytes(DragRef drag, DragItemRef item, FlavorType flavour)
{
    // The size is asked first so the buffer can be made to fit. A size of zero counts as failure,
    // so callers need only test for an empty vector.
    Size size = 0;
    if (GetFlavorDataSize(drag, item, flavour, &size) != noErr || size <= 0) return {};
    std::vector<char> bytes(static_cast<size_t>(size));
    Size read = size;
    // A read that returns fewer bytes than announced is thrown away whole, so no caller ever
    // parses a truncated picture or PDF.
    if (GetFlavorData(drag, item, flavour, bytes.data(), &read, 0) != noErr || read != size) return {};
    return bytes;
}

// The file a file flavour names: an 'hfs ' item's specification, a 'furl' item's URL.
bool DroppedFile(DragRef drag, DragItemRef item, FlavorType flavour, FSSpec* spec)
{
    // Returns true only when spec holds a usable file. On false, spec may already have been
    // written to, so callers must not read it.
    const std::vector<char> bytes = FlavourBytes(drag, item, flavour);
    if (bytes.empty()) return false;
    if (flavour == kDragFlavorTypeHFS) {
        // The size must match exactly before the bytes are copied over the structure; a shorter
        // record would be read past its end.
        if (bytes.size() != sizeof(HFSFlavor)) return false;
        HFSFlavor file{};
        std::memcpy(&file, bytes.data(), sizeof file);
        *spec = file.fileSpec;
        // The path comes from the sending program and may lack a terminator. Ending it here keeps
        // later string reads inside the array; an empty path is then refused.
        spec->path[sizeof spec->path - 1] = 0;
        return spec->path[0] != 0;
    }
    std::vector<std::string> paths;
    PlatformParseDroppedURIList(bytes.data(), bytes.size(), &paths);
    // One item must name exactly one file. A list that yields two paths is refused rather than cut
    // down to its first.
    if (paths.size() != 1) return false;
    return FSPathMakeFSSpec(paths[0].c_str(), spec) == noErr;
}

bool IsAFileFlavour(FlavorType f) { return f == kFileURL || f == kDragFlavorTypeHFS; }

void SetCursor(ThemeCursor cursor) { SetThemeCursor(cursor); }

} // namespace

// PDF and picture data are accepted by flavour alone, without reading their bytes. A file flavour
// says nothing about the content, so the file itself must be resolved and examined.
int ViewerDrawingLoop::CanYouPasteThisTypeOfData(unsigned long flavour, DragRef drag, DragItemRef item)
{
    const auto f = static_cast<FlavorType>(flavour);
    if (IsPDF(f) || IsPicture(f)) return 1;
    if (!IsAFileFlavour(f)) return 0;
    FSSpec spec{};
    if (!DroppedFile(drag, item, f, &spec)) return 0;
    FInfo info{};
    // The tests run in turn: the recorded file type, then the PDF test, then the image importer.
    // Failing to get the file information is not a refusal; it only passes the decision to the
    // next test.
    if (FSpGetFInfo(&spec, &info) == noErr && (info.fdType == 'PICT' || info.fdType == 'PDF ')) return 1;
    if (IsThisAPDFFile(&spec)) return 1;
    return CanImportImageFile(&spec) ? 1 : 0;
}

// The first flavour of the item that the viewer takes, or 0.
FlavorType ViewerDrawingLoop::AcceptedFlavourOfItem(DragRef drag, DragItemRef item)
{
    // The order in which the sender added its flavours decides: if an item offers 'PICT' before
    // 'PDF ', the picture is taken. Flavour indexes start at 1, and 0 serves callers as "nothing
    // usable".
    UInt16 flavours = 0;
    if (CountDragItemFlavors(drag, item, &flavours) != noErr) return 0;
    for (UInt16 k = 1; k <= flavours; ++k) {
        FlavorType f = 0;
        if (GetFlavorType(drag, item, k, &f) == noErr && CanYouPasteThisTypeOfData(f, drag, item)) return f;
    }
    return 0;
}

// Runs repeatedly while a drag is over the window. The verdict is kept in dragging.dropAcceptance:
// 0 means not yet judged, 1 accepted, -1 refused. Judging may open files, so it is done once and
// then reused on later messages.
OSErr ViewerDrawingLoop::RespondToMyDragTrackingHandler(short message, WindowRef, DragRef drag)
{
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // GlobalToLocal works relative to the current port, so the window's port must be set before
    // the mouse position is converted.
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    Point mouse{}, pinned{};
    GetDragMouse(drag, &mouse, &pinned);
    GlobalToLocal(&mouse);
    // Every exit from here on goes through this helper, because a plain return would leave the
    // caller with the wrong port set.
    auto answer = [&](ThemeCursor cursor, OSErr result) {
        SetCursor(cursor);
        SetPort(previous);
        return result;
    };
    DragAttributes attributes = 0;
    if (GetDragAttributes(drag, &attributes) != noErr) return answer(kThemeNotAllowedCursor, kRefused);
    if (message == kDragTrackingEnterHandler || message == kDragTrackingLeaveHandler) {
        // Entering and leaving the handler both forget the verdict, so the next drag is judged
        // afresh and cannot inherit the answer given to the previous one.
        dragging.dropAcceptance = 0;
        return answer(kThemeArrowCursor, kRefused);
    }
    // Leaving the window keeps the verdict, unlike leaving the handler.
    if (message == kDragTrackingLeaveWindow) return answer(kThemeArrowCursor, kRefused);
    if (dragging.outgoing) dragging.dropAcceptance = -1;
    // Outside the drawing area the drop is refused without judging the items. A verdict of 1
    // already reached survives this and applies again when the mouse returns.
    if (!InsideDrawingArea(mouse)) return answer(kThemeNotAllowedCursor, kRefused);
    UInt16 items = 0;
    CountDragItems(drag, &items);
    if (dragging.outgoing) return answer(kThemeNotAllowedCursor, kRefused);
    if (dragging.dropAcceptance == 1) return answer(kThemeCopyArrowCursor, noErr);
    if (dragging.dropAcceptance == -1) return answer(kThemeNotAllowedCursor, kRefused);
    // Refusal is stored before the scan, so a scan that finds nothing leaves -1 behind and the
    // items are not examined again on the next mouse move.
    dragging.dropAcceptance = -1;
    for (UInt16 n = 1; n <= items; ++n) {
        DragItemRef item = 0;
        // One usable item is enough. With a text item and an image file, the drag is accepted here
        // and the receive handler later skips the text.
        if (GetDragItemReferenceNumber(drag, n, &item) == noErr && AcceptedFlavourOfItem(drag, item)) {
            dragging.dropAcceptance = 1;
            return answer(kThemeCopyArrowCursor, noErr);
        }
    }
    return answer(kThemeNotAllowedCursor, kRefused);
}

// Judges each item again with AcceptedFlavourOfItem instead of relying on the tracking verdict,
// since that verdict does not say which items or flavours were usable.
OSErr ViewerDrawingLoop::RespondToMyDragReceiveHandler(WindowRef, DragRef drag)
{
    SetCursor(kThemeArrowCursor);
    UInt16 items = 0;
    CountDragItems(drag, &items);
    DragAttributes attributes = 0;
    if (GetDragAttributes(drag, &attributes) != noErr) {
        SetCursor(kThemeNotAllowedCursor);
        return kRefused;
    }
    // dragging.outgoing is set for as long as HandleDrag is tracking, so a non-null value means
    // the drop comes from this same viewer.
    if (dragging.outgoing) return kRefused;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    Point drop{}, pinned{};
    GetDragMouse(drag, &drop, &pinned);
    GlobalToLocal(&drop);
    // Items are handled independently: one that fails is skipped with continue, and the rest are
    // still placed. No path returns from inside the loop, so the port is restored at the end. All
    // items are centred on the same drop point.
    for (UInt16 n = 1; n <= items; ++n) {
        DragItemRef item = 0;
        if (GetDragItemReferenceNumber(drag, n, &item) != noErr) continue;
        const FlavorType flavour = AcceptedFlavourOfItem(drag, item);
        if (!flavour) continue;
        // Dropped data carry no bounds of their own here: they take their own size.
        Rect bounds{};
        if (!IsAFileFlavour(flavour)) {
            std::vector<char> bytes = FlavourBytes(drag, item, flavour);
            if (bytes.empty()) continue;
            Handle data = NewHandle(static_cast<Size>(bytes.size()));
            if (!data) continue;
            std::memcpy(*data, bytes.data(), bytes.size());
            if (IsPicture(flavour)) {
                // A picture is parsed from the vector into its own PicHandle, so the raw copy is
                // released before parsing.
                DisposeHandle(data);
                OSErr error = noErr;
                PicHandle picture = ReadPICTAsPicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                                      &error);
                if (!picture) continue;
                // Ownership follows the result: on 1 the data belong to the placed object and must
                // not be disposed here, on 0 they are still ours and are killed. The PDF branch
                // below keeps the same rule.
                if (AddImageToTheViewerAsFilledObjectObjectsFromDrag(reinterpret_cast<char**>(picture), 'PICT', drop.h,
                                                                     drop.v, &bounds))
                    InvalidateDrawingArea();
                else
                    KillPicture(picture);
                continue;
            }
            if (AddImageToTheViewerAsFilledObjectObjectsFromDrag(data, flavour, drop.h, drop.v, &bounds))
                InvalidateDrawingArea();
            else
                DisposeHandle(data);
            continue;
        }
        FSSpec spec{};
        FInfo info{};
        if (!DroppedFile(drag, item, flavour, &spec)) continue;
        FSpGetFInfo(&spec, &info);
        PicHandle picture = nullptr;
        char** pdf = nullptr;
        // May deliver a picture, a PDF or both. Both pointers start as null, so the tests below
        // can tell which arrived.
        DoOpenGraphicsFile(&spec, &info, &picture, &pdf);
        if (!picture && !pdf) {
            SendCharMessage("@ das ss");
            continue;
        }
        // When both arrive, the picture is the one placed.
        const bool placed = picture ? AddImageToTheViewerAsFilledObjectObjectsFromDrag(
                                          reinterpret_cast<char**>(picture), 'PICT', drop.h, drop.v, &bounds)
                                    : AddImageToTheViewerAsFilledObjectObjectsFromDrag(pdf, 'PDF ', drop.h, drop.v,
                                                                                        &bounds);
        if (placed) {
            InvalidateDrawingArea();
            // Only the picture went into the object, so the accompanying PDF has no owner left and
            // is released here.
            if (picture && pdf) DisposeHandle(pdf);
        } else {
            // Nothing was taken over, so whichever handles were delivered are released.
            if (picture) KillPicture(picture);
            if (pdf) DisposeHandle(pdf);
        }
    }
    SetPort(previous);
    return noErr;
}

// Builds an image object around the data and puts it on the page, centred on x, y in window
// pixels. Returns 1 once the object holds the data. Each return of 0 comes before the data are
// attached, so the caller still owns them.
int ViewerDrawingLoop::AddImageToTheViewerAsFilledObjectObjectsFromDrag(char** data, unsigned long flavour, long x,
                                                                              long y, Rect* itemBounds)
{
    const auto f = static_cast<FlavorType>(flavour);
    if (!data || (!IsPDF(f) && !IsPicture(f))) return 0;
    // The PDF is checked before any object exists, so a refusal leaves nothing to undo on the
    // page.
    if (IsPDF(f) && !IsAPlaceablePDFPage(reinterpret_cast<Handle>(data))) {
        SendCharMessage("@ das pdf");
        return 0;
    }
    Rect content{};
    GetContentRect(content);
    // The fallback frame is half the content area in each direction, centred on the drop point.
    const long w = (content.right - content.left) / 2, h = (content.bottom - content.top) / 2;
    Rect frame{};
    frame.left = static_cast<int16_t>(x - w / 2);
    frame.right = static_cast<int16_t>(frame.left + w);
    frame.top = static_cast<int16_t>(y - h / 2);
    frame.bottom = static_cast<int16_t>(frame.top + h);
    // Three cases: bounds with width and height are used as they are; bounds with width but no
    // height keep the fallback frame; missing bounds or bounds without width take the image's own
    // size. The receive handler passes an empty rectangle, so drops take the last case.
    if (itemBounds && itemBounds->right > itemBounds->left) {
        if (itemBounds->bottom > itemBounds->top) frame = *itemBounds;
    } else {
        long W = 0, H = 0;
        if (IsPicture(f)) {
            longRect own{};
            double hr = 0.0, vr = 0.0;
            GetPictureInformationReturnRectForScreen(reinterpret_cast<PicHandle>(data), &own, &hr, &vr);
            W = own.right - own.left;
            H = own.bottom - own.top;
        } else {
            double px = 0.0, py = 0.0, pw = 0.0, ph = 0.0;
            // Fractions are cut off: a page 595.3 wide gives 595. If the size cannot be had, both
            // stay 0 and the frame shrinks to the drop point.
            if (GetPDFSizeInformatio(data, &px, &py, &pw, &ph)) W = static_cast<long>(pw), H = static_cast<long>(ph);
        }
        frame.left = static_cast<int16_t>(x - W / 2);
        // Subtracting the halved width from the full one keeps odd sizes exact. With x = 300 and W
        // = 101, left is 250 and right is 351, which is 101 wide.
        frame.right = static_cast<int16_t>(x + W - W / 2);
        frame.top = static_cast<int16_t>(y - H / 2);
        frame.bottom = static_cast<int16_t>(y + H - H / 2);
    }
    auto* object = new (std::nothrow) BXOtherPlotObjects(this);
    if (!object) return 0;
    // Window pixels to page pixels.
    longRect page{frame.top - drawing.globalOffset[1], frame.bottom - drawing.globalOffset[1],
                  frame.left - drawing.globalOffset[0], frame.right - drawing.globalOffset[0]};
    object->SetState(2);   // the kind first: a new object takes no frame until it has one
    object->SetFrame(&page);
    object->SetSelected(0);
    object->RemoveLine();
    // The object joins the list before the image is attached. If that fails, deleting the object
    // cannot take the data with it, and the caller can still dispose of them.
    if (!pages.objects || !pages.objects->Push(object)) {
        SendCharMessage("failed to save text");
        delete object;
        return 0;
    }
    // The image and its size are how the object comes onto the page, not changes of it: a
    // drop is undone as a paste is, by taking the whole object off the page, and leaves
    // alone what the user did before.
    if (IsPicture(f))
        object->AssociatePictureWithObject(reinterpret_cast<PicHandle>(data));
    else
        object->AssociatePDFWithObject(reinterpret_cast<Handle>(data));
    // Comes after the image is attached, since the fitting concerns that image; page is the frame
    // computed above.
    FitTheNewImageObjectIntoItsPlaceholder(object, page);
    // A viewer with edit commands records the whole placement as one undo step. Any other viewer
    // only tells the object to start reporting its changes.
    if (auto* edit = dynamic_cast<ViewerEditCommands*>(this))
        edit->RecordThePlacedObjectsForUndo({object});
    else
        object->StartToReportChanges();
    return 1;
}

// ---- the outgoing drag

cairo_surface_t* ViewerDrawingLoop::MakeTheOutgoingDragImage(unsigned long flavour, int width, int height)
{
    // The caller owns the returned surface and must destroy it, as HandleDrag does after painting
    // it.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgba(cr, 0.8, 0.8, 0.8, 1.0);
    cairo_paint(cr);
    const int M = std::min(width, height);
    // Type sizes follow the shorter side but never drop below a readable minimum. A side of 240
    // gives 20, 13 and 12; a side of 68 gives 12, 10 and 10.
    const int S1 = std::max(12, M / 12), S2 = std::max(10, M / 18), S3 = std::max(10, M / 20);
    // Baselines are given from the image's lower edge, as the label has always been laid out.
    auto text = [&](const char* line, int size, double baselineFromBottom, bool stroked, const double (&fill)[3]) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string("Lucida Grande");
        // An absolute size is in device units, so the label does not change with the font
        // resolution.
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_text(layout, line, -1);
        const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
        // Pango places a layout by its top, so the baseline offset is subtracted. With height 240
        // and a baseline 220 from the bottom, the text's baseline lands 20 below the top edge.
        cairo_move_to(cr, 12, height - baselineFromBottom - baseline);
        pango_cairo_layout_path(cr, layout);
        cairo_set_source_rgb(cr, fill[0], fill[1], fill[2]);
        if (stroked) {
            // Filling normally consumes the path; it is preserved here because the outline needs
            // it again.
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            // A thin outline keeps the blue fill visible at label sizes.
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
        pango_font_description_free(font);
        g_object_unref(layout);
    };
    const double blue[3] = {0, 0, 1}, black[3] = {0, 0, 0};
    const double* border = blue;
    if (IsPDF(static_cast<FlavorType>(flavour))) {
        text("PDF From Quorel", S1, height - S1, true, blue);
        // Each further line sits S2 + S3 lower. With a shorter side of 240 the baselines fall 20,
        // 45, 70 and 95 below the top.
        text("Also contains an auxiliary bitmap", S2, height - S1 - S2 - S3, false, black);
        text("PICT for Word & PowerPoint", S2, height - S1 - 2 * S2 - 2 * S3, false, black);
        text("2004 or Older", S2, height - S1 - 3 * S2 - 3 * S3, false, black);
        border = black;
    } else {
        text("PICT From Quorel", S1, height - S1, true, blue);
    }
    // The border is four filled bars, 4 pixels thick, drawn last so that they cover any text
    // reaching the edge. It is black for PDF and blue for pictures.
    cairo_set_source_rgb(cr, border[0], border[1], border[2]);
    cairo_rectangle(cr, 0, 0, width, 4);
    cairo_rectangle(cr, 0, height - 4, width, 4);
    cairo_rectangle(cr, 0, 0, 4, height);
    cairo_rectangle(cr, width - 4, 0, 4, height);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    return image;
}

// Runs a whole outgoing drag and returns when it is over. 0 means that no drag could be created; 1
// says only that one was, not that anything was dropped. bounds are in the window's local
// coordinates.
int ViewerDrawingLoop::HandleDrag(unsigned long flavour, Rect bounds)
{
    dragging.outgoing = nullptr;
    DragSendDataUPP send = NewDragSendDataUPP(MyDragSendDataHandler);
    DragRef drag = nullptr;
    if (!send || NewDrag(&drag) != noErr || !drag) {
        if (send) DisposeDragSendDataUPP(send);
        return 0;
    }
    // Must be set before tracking starts, because the viewer's own tracking and receive handlers
    // run during TrackDrag and recognise their own drag by it.
    dragging.outgoing = drag;
    SetDragSendProc(drag, send, this);
    const auto f = static_cast<FlavorType>(flavour);
    // A null pointer with a promise flag offers the flavour without data. The bytes are produced
    // in the send handler, and only if a receiver asks for them.
    bool added = AddDragItemFlavor(drag, kOutgoingItem, f, nullptr, 0, flavorDataPromised) == noErr;
    // A PDF drag also offers 'PICT' for receivers that cannot take PDF. If either promise cannot
    // be added, the drag is not tracked at all.
    if (added && IsPDF(f)) added = AddDragItemFlavor(drag, kOutgoingItem, 'PICT', nullptr, 0, flavorDataPromised) == noErr;
    if (added) {
        // Tracking expects the mouse-down that began the drag. None is passed in, so one is made
        // up from the current mouse position.
        EventRecord event{};
        event.what = mouseDown;
        GetGlobalMouse(&event.where);
        // Small selections are enlarged to at least 182 by 68 so the label has room: a width of
        // 181 becomes 182, while 182 stays. Only right and bottom move, so the top left corner
        // stays on the selection.
        if (bounds.right - bounds.left <= 181) bounds.right = static_cast<int16_t>(bounds.left + 182);
        if (bounds.bottom - bounds.top <= 67) bounds.bottom = static_cast<int16_t>(bounds.top + 68);
        GrafPtr previous = nullptr;
        GetPort(&previous);
        if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
        // Only the corner is converted. Going from local to global is a shift, so width and height
        // carry over unchanged.
        Point topLeft{bounds.top, bounds.left};
        LocalToGlobal(&topLeft);
        SetPort(previous);
        const int W = bounds.right - bounds.left, H = bounds.bottom - bounds.top;
        const Rect global{topLeft.v, topLeft.h, static_cast<int16_t>(topLeft.v + H), static_cast<int16_t>(topLeft.h + W)};
        if (RgnHandle region = NewRgn()) {
            RectRgn(region, &global);
            void* memory = nullptr;
            if (CGContextRef context = BxCreateBitmapContext(W, H, &memory)) {
                cairo_surface_t* label = MakeTheOutgoingDragImage(flavour, W, H);
                if (cairo_t* cr = CGContextGetCairo(context)) {
                    cairo_save(cr);
                    cairo_set_source_surface(cr, label, 0, 0);
                    cairo_paint(cr);
                    cairo_restore(cr);
                }
                cairo_surface_destroy(label);
                CGImageRef image = CGBitmapContextCreateImage(context);
                // The image is placed relative to the mouse: with the label's left at 300 and the
                // mouse at 350, the horizontal offset is -50.
                const HIPoint offset{static_cast<float>(global.left - event.where.h),
                                     static_cast<float>(global.top - event.where.v)};
                // Without an image the drag still runs, using just the outline region.
                if (image) SetDragImageWithCGImage(drag, image, &offset, kDragStandardTranslucency);
                // Does not return until the drag ends, so the image, region and send procedure
                // must stay alive until after this call.
                TrackDrag(drag, &event, region);
                if (image) CGImageRelease(image);
                // The context draws into memory, so it is released before that memory is freed.
                CGContextRelease(context);
                std::free(memory);
            }
            DisposeRgn(region);
        }
    }
    // Clean-up runs whether or not tracking took place. Clearing dragging.outgoing afterwards lets
    // the viewer accept drops again.
    DisposeDragSendDataUPP(send);
    DisposeDrag(drag);
    dragging.outgoing = nullptr;
    SetCursor(kThemeArrowCursor);
    return 1;
}

// Static entry point for the drag system; refCon is the viewer that HandleDrag registered, and the
// request is passed on to it.
OSErr ViewerDrawingLoop::MyDragSendDataHandler(FlavorType flavour, void* refCon, DragItemRef item, DragRef drag)
{
    if (!refCon) return kRefused;
    return static_cast<ViewerPointer*>(refCon)->RespondToMyDragSendDataHandler(drag, flavour, item);
}

// Fulfils a promise made in HandleDrag. The viewer is copied afresh at each request, so the data
// show its state at that moment.
OSErr ViewerPointer::RespondToMyDragSendDataHandler(DragRef drag, unsigned long flavour, DragItemRef item)
{
    if (!CanWeMakeACopyfromTheViewerToTheCliboard()) return kRefused;
    char** pdf = nullptr;
    Picture** picture = nullptr;
    OpenCPicParams parameters{};
    CopyGraphicsViewerToHandle(&pdf, &picture, &parameters);
    const auto f = static_cast<FlavorType>(flavour);
    // Serialises the picture to PICT bytes under the requested flavour. If writing fails, no data
    // are set.
    auto setPicture = [&](PicHandle p) {
        std::vector<uint8_t> bytes;
        if (WritePICTFromPicture(p, &bytes))
            SetDragItemFlavorData(drag, item, f, bytes.data(), static_cast<Size>(bytes.size()), 0);
    };
    // A picture takes precedence over a PDF delivered alongside it. Both handles belong to this
    // method and are released before it returns.
    if (picture) {
        setPicture(picture);
        KillPicture(picture);
        if (pdf) DisposeHandle(pdf);
        return noErr;
    }
    if (pdf) {
        if (IsPDF(f)) {
            SetDragItemFlavorData(drag, item, f, *pdf, GetHandleSize(pdf), 0);
        } else if (IsPicture(f)) {
            // With only a PDF at hand, a 'PICT' request is met by rendering it to a bitmap
            // picture, using the parameters filled in by the copy above.
            if (PicHandle bitmap = CreateUnlockedPictBitImageFromPDF(&parameters, pdf, GetBaseWindowPort())) {
                setPicture(bitmap);
                KillPicture(bitmap);
            }
        }
        DisposeHandle(pdf);
    }
    return noErr;
}

void ViewerDrawingLoop::CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(long* list,
                                                                                                           long count)
{
    // While a chart other than the active one is being drawn, its list is ignored and the stored
    // one stays. With no chart list, or a negative chartBeingDrawn, the list is taken.
    if (pages.chartList && pages.chartBeingDrawn >= 0 && pages.chartBeingDrawn != pages.activeChart) return;
    delete[] dragging.pieObjects;
    // Pointer and count are reset together before anything can fail, so every later return leaves
    // an empty list and not a dangling one. A null list or a count of zero is thus the way to
    // clear it.
    dragging.pieObjects = nullptr;
    dragging.pieObjectCount = 0;
    if (!list || count <= 0) return;
    dragging.pieObjects = new (std::nothrow) int32_t[static_cast<size_t>(count)];
    if (!dragging.pieObjects) return;
    for (long k = 0; k < count; ++k) dragging.pieObjects[k] = static_cast<int32_t>(list[k]);
    // The count is set last, once the array is filled, so a count above zero means that many
    // entries can be read.
    dragging.pieObjectCount = static_cast<int32_t>(count);
}
