// Ports: window backing stores, offscreen worlds and pages; the current port; origin, clip
// and visible regions; the port's Cairo context; pixel maps and CopyBits.
#include "platform/draw/DrawInternal.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Untraced.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <vector>

#include <sys/mman.h>

using namespace draw_internal;

namespace {

std::vector<GrafPtr> gPorts;  // live ports, to recognise their bit maps
GrafPtr gCurrent = nullptr;
GrafPtr gScratch = nullptr;
void (*gFlushHandler)(CGrafPtr, RgnHandle) = nullptr;
uint64_t gSerial = 1;

constexpr int32_t kWideOpen = 1 << 29;

GDevice gMainDevice;
PixMap gMainDevicePixMap;
PixMapPtr gMainDevicePixMapPtr = &gMainDevicePixMap;
GDPtr gMainDevicePtr = &gMainDevice;
ColorTable gMainDeviceTable{1, 0, 0};
CTabPtr gMainDeviceTablePtr = &gMainDeviceTable;
bool gMainDeviceReady = false;

void RefreshPixMap(GrafPtr port) {
    PixMap& pm = port->pixMap;
    cairo_surface_t* s = port->surface;
    if (cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_surface_flush(s);
        pm.baseAddr = (Ptr)cairo_image_surface_get_data(s);
        pm.rowBytes = cairo_image_surface_get_stride(s);
    } else {
        pm.baseAddr = nullptr;
        pm.rowBytes = 0;
    }
    pm.bounds = port->portRect;
    pm.pixelSize = port->depth;
    pm.pixelType = port->depth == 1 ? 0 : 16;
    pm.cmpCount = port->depth == 1 ? 1 : 3;
    pm.cmpSize = port->depth == 1 ? 1 : port->depth == 16 ? 5 : 8;
    pm.pixelFormat = port->depth == 1 ? 1 : port->depth == 16 ? 16 : 32;
    pm.pmTable = &port->colorTablePtr;
}

GrafPtr MakePort(cairo_surface_t* surface, int32_t width, int32_t height, int16_t kind, int16_t depth) {
    GrafPtr port = new OpaqueGrafPtr();
    port->kind = kind;
    port->depth = depth;
    port->surface = surface;
    port->overlay = nullptr;
    port->deviceScale = 1;
    port->portRect = Rect{0, 0, height, width};
    port->visRgn = NewRgn();
    RectRgn(port->visRgn, &port->portRect);
    port->clipRgn = NewRgn();
    SetRectRgn(port->clipRgn, -kWideOpen, -kWideOpen, kWideOpen, kWideOpen);
    port->globalOrigin = Point{0, 0};
    port->pen = PenState{Point{0, 0}, Point{1, 1}, patCopy, {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}};
    port->foreColor = RGBColor{0, 0, 0};
    port->backColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    port->penPixPat = nullptr;
    port->backPixPat = nullptr;
    port->txFont = 0;
    port->txFace = 0;
    port->txSize = 0;
    port->txMode = srcOr;
    port->owner = nullptr;
    port->picture = nullptr;
    port->cr = nullptr;
    port->clipSerial = gSerial++;
    port->appliedClipSerial = 0;
    port->batcher.enabled = IsVectorSurface(surface);
    port->colorTable = ColorTable{1, 0, 0};
    port->colorTablePtr = &port->colorTable;
    port->pixMapPtr = &port->pixMap;
    port->lockCount = 0;
    RefreshPixMap(port);
    gPorts.push_back(port);
    return port;
}

void ApplyClip(GrafPtr port, cairo_t* cr, bool withVisible, const Affine& toDevice) {
    cairo_reset_clip(cr);
    cairo_region_t* clip = cairo_region_copy(GetRegionCairoRegion(port->clipRgn));
    if (withVisible) cairo_region_intersect(clip, GetRegionCairoRegion(port->visRgn));
    // Only what can reach Cairo's fixed-point range is kept.
    auto edge = [](double v) { return (int)std::clamp(v, -1073741824.0, 1073741824.0 - 2 * kSafeCoordinate); };
    cairo_rectangle_int_t safe = {edge(-kSafeCoordinate - toDevice.x0), edge(-kSafeCoordinate - toDevice.y0), (int)(2 * kSafeCoordinate),
                                  (int)(2 * kSafeCoordinate)};
    cairo_region_intersect_rectangle(clip, &safe);
    DevicePath path;
    int n = cairo_region_num_rectangles(clip);
    // Five operations a rectangle, room made once (a port's clip is applied at each change).
    path.ops.reserve((size_t)std::max(n, 0) * 5);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(clip, i, &r);
        path.AddRect(toDevice, r.x, r.y, r.width, r.height);
    }
    cairo_region_destroy(clip);
    EmitDevicePath(cr, path);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

}  // namespace

namespace draw_internal {

GrafPtr CurrentPort() {
    if (gCurrent) return gCurrent;
    if (!gScratch) gScratch = MakePort(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), 1, 1, kPortKindGWorld, 32);
    return gScratch;
}

const std::vector<GrafPtr>& LivePorts() { return gPorts; }

bool IsLivePort(GrafPtr port) { return port && std::find(gPorts.begin(), gPorts.end(), port) != gPorts.end(); }

GrafPtr PortOfBitMap(const BitMap* bitmap) {
    for (GrafPtr p : gPorts)
        if ((const void*)&p->pixMap == (const void*)bitmap) return p;
    return nullptr;
}

Affine PortToDevice(GrafPtr port) {
    Affine a;
    a.x0 = -(double)port->portRect.left;
    a.y0 = -(double)port->portRect.top;
    return a;
}

void MarkPortClipDirty(GrafPtr port) { port->clipSerial = gSerial++; }

void RetireCairoContext(GrafPtr port) {
    if (port->cr) {
        port->batcher.Flush(port->cr);
        cairo_destroy(port->cr);
        port->cr = nullptr;
    }
    port->batcher.EndTheTarget();
}

cairo_t* PortContext(GrafPtr port) {
    if (port->picture && *port->picture && (*port->picture)->recording && (*port->picture)->recording->cr) {
        PictureRecording* rec = (*port->picture)->recording;
        if (rec->appliedClipSerial != port->clipSerial) {
            rec->batcher.Flush(rec->cr);
            cairo_identity_matrix(rec->cr);
            ApplyClip(port, rec->cr, false, Affine());
            rec->appliedClipSerial = port->clipSerial;
        }
        return rec->cr;
    }
    if (!port->cr) {
        port->cr = cairo_create(port->surface);
        port->appliedClipSerial = 0;
    }
    if (port->appliedClipSerial != port->clipSerial) {
        port->batcher.Flush(port->cr);
        Affine toDevice = PortToDevice(port);
        cairo_identity_matrix(port->cr);
        ApplyClip(port, port->cr, true, toDevice);
        cairo_translate(port->cr, toDevice.x0, toDevice.y0);
        cairo_set_antialias(port->cr, CAIRO_ANTIALIAS_NONE);
        port->appliedClipSerial = port->clipSerial;
    }
    return port->cr;
}

void FlushPortBatch(GrafPtr port) {
    if (port->cr) port->batcher.Flush(port->cr);
    if (port->picture && *port->picture && (*port->picture)->recording && (*port->picture)->recording->cr)
        (*port->picture)->recording->batcher.Flush((*port->picture)->recording->cr);
}

double Channel(uint16_t v) { return v / 65535.0; }

void SetSourceColor(cairo_t* cr, const RGBColor& c, int depth) {
    if (depth == 1) {
        // One-bit pixels: dark colours set the bit, light ones clear it.
        double luminance = 0.299 * Channel(c.red) + 0.587 * Channel(c.green) + 0.114 * Channel(c.blue);
        cairo_set_source_rgba(cr, 0, 0, 0, luminance < 0.5 ? 1 : 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        return;
    }
    cairo_set_source_rgb(cr, Channel(c.red), Channel(c.green), Channel(c.blue));
}

std::string TextFromQuickDrawBytes(const unsigned char* bytes, size_t length) {
    std::string_view view((const char*)bytes, length);
    // Our own strings are UTF-8; bytes that are not fall back to Mac Roman.
    if (IsValidUTF8(view)) return std::string(view);
    return MacRomanToUTF8(view);
}

}  // namespace draw_internal

// ---------------------------------------------------------------------------------------

namespace {

// Whether the n pixels from `pixels` on are all 0: the first is 0 and every byte equals the
// next. The library's comparison does the walk, so a checked or unoptimised build looks at a
// row as fast as a release one instead of pixel by pixel (a dialog's pane change resizes its
// store a step at a time and looks at every row of it on each step).
bool BlankPixels(const uint32_t* pixels, int n) {
    if (n <= 0) return true;
    if (pixels[0] != 0) return false;
    const unsigned char* bytes = (const unsigned char*)pixels;
    return std::memcmp(bytes, bytes + 1, (size_t)n * 4 - 1) == 0;
}

// The rectangle of an image surface's pixels that are not 0, in device pixels; false when
// every pixel is 0. The first and last inked rows are found from either end; between them
// each row is looked at only outside the columns already known to be inked, so a store
// inked to its edges costs a few rows, not its whole area; a row blank outside them is
// passed over in one comparison.
bool InkedBounds(cairo_surface_t* surface, int* left, int* top, int* right, int* bottom) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface), height = cairo_image_surface_get_height(surface);
    const int width = cairo_image_surface_get_width(surface);
    auto line = [&](int y) { return (const uint32_t*)(data + (size_t)y * stride); };
    int first = 0;
    while (first < height && BlankPixels(line(first), width)) ++first;
    if (first == height) return false;
    int last = height - 1;
    while (BlankPixels(line(last), width)) --last;
    int from = width, to = -1;
    for (int y = first; y <= last && (from > 0 || to < width - 1); ++y) {
        const uint32_t* pixels = line(y);
        if (!BlankPixels(pixels, from))
            for (int x = 0; x < from; ++x)
                if (pixels[x]) {
                    from = x;
                    break;
                }
        if (!BlankPixels(pixels + to + 1, width - 1 - to))
            for (int x = width - 1; x > to; --x)
                if (pixels[x]) {
                    to = x;
                    break;
                }
    }
    *left = from;
    *right = to;
    *top = first;
    *bottom = last;
    return true;
}

// What painting from onto to with the source operator leaves, for two ARGB32 image
// surfaces of one device scale: to starts with every pixel 0, so only the rows and columns
// where from is not 0 are copied (a window's backing store often holds little but its
// scroll bars, and a hidden one nothing; copying the rest would only write zeros over every
// page of the new store).
void CopyTheInkedPixels(cairo_surface_t* from, cairo_surface_t* to) {
    if (cairo_surface_get_type(from) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(from) != CAIRO_FORMAT_ARGB32 || !cairo_image_surface_get_data(from) ||
        !cairo_image_surface_get_data(to)) {
        cairo_t* cr = cairo_create(to);
        cairo_set_source_surface(cr, from, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        return;
    }
    cairo_surface_flush(from);
    int left, top, right, bottom;
    if (!InkedBounds(from, &left, &top, &right, &bottom)) return;
    right = std::min(right, cairo_image_surface_get_width(to) - 1);
    bottom = std::min(bottom, cairo_image_surface_get_height(to) - 1);
    if (right < left || bottom < top) return;
    cairo_surface_flush(to);
    const unsigned char* source = cairo_image_surface_get_data(from);
    unsigned char* target = cairo_image_surface_get_data(to);
    const int sourceStride = cairo_image_surface_get_stride(from), targetStride = cairo_image_surface_get_stride(to);
    for (int y = top; y <= bottom; ++y)
        std::memcpy(target + (size_t)y * targetStride + (size_t)left * 4, source + (size_t)y * sourceStride + (size_t)left * 4,
                    (size_t)(right - left + 1) * 4);
    cairo_surface_mark_dirty(to);
}

// A live port's visible or clip region copied into the caller's region, or replaced by a
// copy of the caller's (which the port's clip then follows).
void CopyPortRegionOut(CGrafPtr port, RgnHandle OpaqueGrafPtr::*which, RgnHandle region) {
    if (IsLivePort(port)) CopyRgn(port->*which, region);
}

void CopyPortRegionIn(CGrafPtr port, RgnHandle OpaqueGrafPtr::*which, RgnHandle region) {
    if (!IsLivePort(port) || !region) return;
    CopyRgn(region, port->*which);
    MarkPortClipDirty(port);
}

}  // namespace

namespace {

// A window's backing store: its own zeroed pages from the system, given back when Cairo lets
// the surface go. A window made at one size and set to its preferred one at once (most are)
// then costs two mappings the kernel fills on first touch, where the allocator cleared a
// block and, under the address checker, kept every freed store in quarantine. Small stores
// come from Cairo as before.
constexpr size_t kMappedStoreAtLeast = 64 * 1024;
cairo_user_data_key_t kMappedStoreKey;

struct MappedStore {
    void* pages;
    size_t length;
};

void ReturnTheMappedStore(void* data) {
    auto* store = static_cast<MappedStore*>(data);
    munmap(store->pages, store->length);
    delete store;
}

cairo_surface_t* NewBackingStore(int pw, int ph) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pw);
    const size_t length = stride > 0 ? static_cast<size_t>(stride) * static_cast<size_t>(ph) : 0;
    if (length >= kMappedStoreAtLeast) {
        void* pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED) {
            auto* store = new MappedStore{pages, length};
            cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pages),
                                                                     CAIRO_FORMAT_ARGB32, pw, ph, stride);
            if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_set_user_data(s, &kMappedStoreKey, store, ReturnTheMappedStore) == CAIRO_STATUS_SUCCESS)
                return s;
            cairo_surface_destroy(s);
            ReturnTheMappedStore(store);
        }
    }
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
}

}  // namespace

CGrafPtr CreateWindowPort(int32_t width, int32_t height, double deviceScale) {
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    if (!(deviceScale >= 1 && deviceScale <= 4)) deviceScale = 1;
    int pw = (int)std::ceil(width * deviceScale), ph = (int)std::ceil(height * deviceScale);
    cairo_surface_t* s = NewBackingStore(pw, ph);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_set_device_scale(s, deviceScale, deviceScale);
    GrafPtr port = MakePort(s, width, height, kPortKindWindow, 32);
    port->deviceScale = deviceScale;
    return port;
}

int ResizeWindowPort(CGrafPtr port, int32_t width, int32_t height, bool keepPixels) {
    if (!IsLivePort(port) || port->kind != kPortKindWindow) return 0;
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    int pw = (int)std::ceil(width * port->deviceScale), ph = (int)std::ceil(height * port->deviceScale);
    cairo_surface_t* s = NewBackingStore(pw, ph);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return 0;
    }
    cairo_surface_set_device_scale(s, port->deviceScale, port->deviceScale);
    RetireCairoContext(port);
    if (keepPixels) CopyTheInkedPixels(port->surface, s);
    cairo_surface_destroy(port->surface);
    port->surface = s;
    if (port->overlay) {
        cairo_surface_destroy(port->overlay);
        port->overlay = nullptr;
    }
    port->portRect.right = port->portRect.left + width;
    port->portRect.bottom = port->portRect.top + height;
    RectRgn(port->visRgn, &port->portRect);
    MarkPortClipDirty(port);
    RefreshPixMap(port);
    return 1;
}

CGrafPtr CreatePortForSurface(cairo_surface_t* surface, int32_t width, int32_t height, int16_t kind) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    return MakePort(cairo_surface_reference(surface), std::max(width, 1), std::max(height, 1), kind, 32);
}

void DisposePort(CGrafPtr port) {
    if (!IsLivePort(port)) return;
    RetireCairoContext(port);
    if (port->picture) SwapPortPicSaveHandle(port, nullptr);
    gPorts.erase(std::find(gPorts.begin(), gPorts.end(), port));
    if (gCurrent == port) gCurrent = nullptr;
    cairo_surface_finish(port->surface);
    cairo_surface_destroy(port->surface);
    if (port->overlay) cairo_surface_destroy(port->overlay);
    DisposeRgn(port->visRgn);
    DisposeRgn(port->clipRgn);
    delete port;
}

int16_t GetPortKind(CGrafPtr port) { return IsLivePort(port) ? port->kind : 0; }
cairo_surface_t* GetPortSurface(CGrafPtr port) {
    if (!IsLivePort(port)) return nullptr;
    FlushPortBatch(port);
    return port->surface;
}
cairo_surface_t* GetPortOverlaySurface(CGrafPtr port) { return IsLivePort(port) ? port->overlay : nullptr; }
void ClearPortOverlay(CGrafPtr port) {
    if (IsLivePort(port) && port->overlay) {
        cairo_surface_destroy(port->overlay);
        port->overlay = nullptr;
    }
}
void SetPortOwner(CGrafPtr port, void* owner) {
    if (IsLivePort(port)) port->owner = owner;
}
void* GetPortOwner(CGrafPtr port) { return IsLivePort(port) ? port->owner : nullptr; }
void SetPortGlobalOrigin(CGrafPtr port, Point globalTopLeft) {
    if (IsLivePort(port)) port->globalOrigin = globalTopLeft;
}
PortFlushHandler SetPortFlushHandler(PortFlushHandler handler) {
    PortFlushHandler previous = gFlushHandler;
    gFlushHandler = handler;
    return previous;
}
cairo_t* GetPortCairoContext(CGrafPtr port) { return IsLivePort(port) ? PortContext(port) : nullptr; }

void GetPort(GrafPtr* port) {
    if (port) *port = gCurrent;
}
void SetPort(GrafPtr port) {
    if (port == nullptr || IsLivePort(port)) gCurrent = port;
}
GrafPtr GetQDCurrentPort() { return gCurrent; }
void GetGWorld(CGrafPtr* port, GDHandle* device) {
    if (port) *port = gCurrent;
    if (device) *device = QDMainDevice();
}
void SetGWorld(CGrafPtr port, GDHandle) { SetPort(port); }

Rect* GetPortBounds(CGrafPtr port, Rect* bounds) {
    if (bounds) *bounds = IsLivePort(port) ? port->portRect : Rect{0, 0, 0, 0};
    return bounds;
}

void SetPortBounds(CGrafPtr port, const Rect* bounds) {
    if (!IsLivePort(port) || !bounds) return;
    port->portRect = *bounds;
    MarkPortClipDirty(port);
    RefreshPixMap(port);
}

RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle region) {
    CopyPortRegionOut(port, &OpaqueGrafPtr::visRgn, region);
    return region;
}
void SetPortVisibleRegion(CGrafPtr port, RgnHandle region) { CopyPortRegionIn(port, &OpaqueGrafPtr::visRgn, region); }
RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle region) {
    CopyPortRegionOut(port, &OpaqueGrafPtr::clipRgn, region);
    return region;
}
void SetPortClipRegion(CGrafPtr port, RgnHandle region) { CopyPortRegionIn(port, &OpaqueGrafPtr::clipRgn, region); }

void SetClip(RgnHandle rgn) { SetPortClipRegion(CurrentPort(), rgn); }
void GetClip(RgnHandle rgn) { GetPortClipRegion(CurrentPort(), rgn); }
void ClipRect(const Rect* r) {
    if (!r) return;
    GrafPtr port = CurrentPort();
    RectRgn(port->clipRgn, r);
    MarkPortClipDirty(port);
}

void SetOrigin(int32_t h, int32_t v) {
    GrafPtr port = CurrentPort();
    // The port keeps its size; an origin so far out that the bounds would not fit is refused.
    int64_t dh = (int64_t)h - port->portRect.left, dv = (int64_t)v - port->portRect.top;
    if (dh == 0 && dv == 0) return;
    if ((int64_t)port->portRect.right + dh > INT32_MAX || (int64_t)port->portRect.bottom + dv > INT32_MAX ||
        (int64_t)port->portRect.left + dh < INT32_MIN || (int64_t)port->portRect.top + dv < INT32_MIN)
        return;
    port->portRect.left = SatAdd(port->portRect.left, dh);
    port->portRect.right = SatAdd(port->portRect.right, dh);
    port->portRect.top = SatAdd(port->portRect.top, dv);
    port->portRect.bottom = SatAdd(port->portRect.bottom, dv);
    OffsetRgn(port->visRgn, (int32_t)std::clamp<int64_t>(dh, -(1 << 29), 1 << 29), (int32_t)std::clamp<int64_t>(dv, -(1 << 29), 1 << 29));  // the visible region follows the origin, the clip does not
    MarkPortClipDirty(port);
    RefreshPixMap(port);
}

void LocalToGlobal(Point* point) {
    if (!point) return;
    GrafPtr port = CurrentPort();
    point->h = SatAdd(point->h, (int64_t)port->globalOrigin.h - port->portRect.left);
    point->v = SatAdd(point->v, (int64_t)port->globalOrigin.v - port->portRect.top);
}

void GlobalToLocal(Point* point) {
    if (!point) return;
    GrafPtr port = CurrentPort();
    point->h = SatAdd(point->h, -((int64_t)port->globalOrigin.h - port->portRect.left));
    point->v = SatAdd(point->v, -((int64_t)port->globalOrigin.v - port->portRect.top));
}

void QDFlushPortBuffer(CGrafPtr port, RgnHandle region) {
    if (!IsLivePort(port)) return;
    FlushPortBatch(port);
    cairo_surface_flush(port->surface);
    if (gFlushHandler) gFlushHandler(port, region);
}

void ScreenRes(int16_t* h, int16_t* v) {
    if (h) *h = 72;
    if (v) *v = 72;
}

GDHandle QDMainDevice() {
    if (!gMainDeviceReady) {
        gMainDeviceReady = true;
        gMainDevicePixMap = PixMap{};
        gMainDevicePixMap.pixelSize = 32;
        gMainDevicePixMap.pixelType = 16;
        gMainDevicePixMap.cmpCount = 3;
        gMainDevicePixMap.cmpSize = 8;
        gMainDevicePixMap.pmTable = &gMainDeviceTablePtr;
        gMainDevicePixMap.bounds = Rect{0, 0, 1200, 1600};
        gMainDevice = GDevice{0, 2, &gMainDevicePixMapPtr, Rect{0, 0, 1200, 1600}, 0};
    }
    return &gMainDevicePtr;
}

void QDSetMainDeviceBounds(const Rect* bounds) {
    if (!bounds) return;
    QDMainDevice();
    gMainDevice.gdRect = *bounds;
    gMainDevicePixMap.bounds = *bounds;
}

GDHandle GetMaxDevice(const Rect* globalRect) {
    // One device at depth 32 stands for every screen; a rectangle off every screen finds none.
    GDHandle device = QDMainDevice();
    if (!globalRect) return device;
    const Rect& d = gMainDevice.gdRect;
    if (globalRect->right <= d.left || globalRect->left >= d.right || globalRect->bottom <= d.top || globalRect->top >= d.bottom) return nullptr;
    return device;
}

void DeviceLoop(RgnHandle, DeviceLoopDrawingUPP drawingProc, SRefCon userData, DeviceLoopFlags) {
    if (drawingProc) drawingProc(32, 0, QDMainDevice(), userData);
}

bool IsPortPictureBeingDefined(CGrafPtr port) { return IsLivePort(port) && port->picture != nullptr; }
bool IsPortColor(CGrafPtr port) { return IsLivePort(port) && port->depth > 1; }

const BitMap* GetPortBitMapForCopyBits(CGrafPtr port) {
    if (!IsLivePort(port)) return nullptr;
    FlushPortBatch(port);
    RefreshPixMap(port);
    return reinterpret_cast<const BitMap*>(&port->pixMap);
}

PixMapHandle GetPortPixMap(CGrafPtr port) {
    if (!IsLivePort(port)) return nullptr;
    RefreshPixMap(port);
    return &port->pixMapPtr;
}

// ---------------------------------------------------------------------------------------
// Offscreen worlds

OSErr NewGWorld(GWorldPtr* offscreen, int16_t pixelDepth, const Rect* bounds, CTabHandle, GDHandle, GWorldFlags) {
    if (!offscreen) return paramErr;
    *offscreen = nullptr;
    if (!bounds) return paramErr;
    int64_t w = (int64_t)bounds->right - bounds->left, h = (int64_t)bounds->bottom - bounds->top;
    if (w <= 0 || h <= 0) return paramErr;
    if (w > 32767 || h > 32767 || w * h > (int64_t)1 << 27) return memFullErr;
    cairo_format_t format = CAIRO_FORMAT_ARGB32;
    int16_t depth = 32;
    if (pixelDepth == 1) {
        format = CAIRO_FORMAT_A1;
        depth = 1;
    } else if (pixelDepth == 16) {
        format = CAIRO_FORMAT_RGB16_565;
        depth = 16;
    }
    cairo_surface_t* s = cairo_image_surface_create(format, (int)w, (int)h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return memFullErr;
    }
    GrafPtr port = MakePort(s, (int32_t)w, (int32_t)h, kPortKindGWorld, depth);
    port->portRect = *bounds;
    RectRgn(port->visRgn, bounds);
    RefreshPixMap(port);
    *offscreen = port;
    return noErr;
}

void DisposeGWorld(GWorldPtr offscreen) { DisposePort(offscreen); }

PixMapHandle GetGWorldPixMap(GWorldPtr offscreen) { return GetPortPixMap(offscreen); }

static GrafPtr PortOfPixMap(PixMapHandle pm) {
    if (!pm) return nullptr;
    for (GrafPtr p : gPorts)
        if (&p->pixMapPtr == pm) return p;
    return nullptr;
}

bool LockPixels(PixMapHandle pm) {
    GrafPtr port = PortOfPixMap(pm);
    if (!port) return false;
    FlushPortBatch(port);
    RefreshPixMap(port);
    ++port->lockCount;
    return true;
}

void UnlockPixels(PixMapHandle pm) {
    GrafPtr port = PortOfPixMap(pm);
    if (!port) return;
    if (port->lockCount > 0) --port->lockCount;
    // Callers write pixels directly while locked; Cairo must not trust its caches.
    cairo_surface_mark_dirty(port->surface);
}

Ptr GetPixBaseAddr(PixMapHandle pm) {
    GrafPtr port = PortOfPixMap(pm);
    if (!port) return nullptr;
    FlushPortBatch(port);
    RefreshPixMap(port);
    return port->pixMap.baseAddr;
}

int32_t GetPixRowBytes(PixMapHandle pm) { return (pm && *pm) ? (*pm)->rowBytes : 0; }
int16_t GetPixDepth(PixMapHandle pm) { return (pm && *pm) ? (*pm)->pixelSize : 0; }
Rect* GetPixBounds(PixMapHandle pm, Rect* bounds) {
    if (bounds) *bounds = (pm && *pm) ? (*pm)->bounds : Rect{0, 0, 0, 0};
    return bounds;
}

// ---------------------------------------------------------------------------------------
// Copying pixels

namespace {

// The per-pixel loops of a copy hold no branch worth a fuzzer's notice, yet a fuzzing build
// traces each of their comparisons: a rotated label's image of a megapixel then cost far
// more in tracing than in copying.

// One-bit rows of `data` from (sx0, sy0) expanded into w by h ARGB32 pixels of `out`: set bits
// `ink`, clear bits `paper`, pixels outside the sw by sh source `paper` too.
QUOREL_UNTRACED void ExpandBitRows(const unsigned char* data, int stride, int64_t sw, int64_t sh, int64_t sx0,
                                              int64_t sy0, unsigned char* out, int ostride, int64_t w, int64_t h,
                                              uint32_t ink, uint32_t paper) {
    for (int64_t y = 0; y < h; ++y) {
        uint32_t* orow = (uint32_t*)(out + y * ostride);
        int64_t sy = y + sy0;
        for (int64_t x = 0; x < w; ++x) {
            int64_t sx = x + sx0;
            bool bit = false;
            if (sx >= 0 && sy >= 0 && sx < sw && sy < sh) bit = (((const uint32_t*)(data + sy * stride))[sx >> 5] >> (sx & 31)) & 1u;
            orow[x] = bit ? ink : paper;
        }
    }
}

// Every pixel of the w by h ARGB32 rows equal to `key` made transparent.
QUOREL_UNTRACED void KeyOutPixels(unsigned char* out, int ostride, int64_t w, int64_t h, uint32_t key) {
    for (int64_t y = 0; y < h; ++y) {
        uint32_t* row = (uint32_t*)(out + y * ostride);
        for (int64_t x = 0; x < w; ++x)
            if (row[x] == key) row[x] = 0;
    }
}

// An ARGB32 copy of the source rectangle; with `keyOut`, pixels equal to `key` become transparent.
cairo_surface_t* SourceImage(GrafPtr src, const Rect& r, bool keyOut, const RGBColor& key, const RGBColor& fore) {
    int64_t w = (int64_t)r.right - r.left, h = (int64_t)r.bottom - r.top;
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767) return nullptr;
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)w, (int)h);
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return nullptr;
    }
    FlushPortBatch(src);
    cairo_surface_flush(src->surface);
    if (src->depth == 1) {
        // One-bit pixels: set bits take the foreground colour, clear bits the background.
        const unsigned char* data = cairo_image_surface_get_data(src->surface);
        int stride = cairo_image_surface_get_stride(src->surface);
        int sw = cairo_image_surface_get_width(src->surface), sh = cairo_image_surface_get_height(src->surface);
        unsigned char* out = cairo_image_surface_get_data(img);
        int ostride = cairo_image_surface_get_stride(img);
        uint32_t ink = 0xFF000000u | ((uint32_t)(fore.red >> 8) << 16) | ((uint32_t)(fore.green >> 8) << 8) | (fore.blue >> 8);
        bool keyWhite = keyOut && key.red == 0xFFFF && key.green == 0xFFFF && key.blue == 0xFFFF;
        uint32_t paper = keyWhite ? 0 : 0xFFFFFFFFu;
        ExpandBitRows(data, stride, sw, sh, (int64_t)r.left - src->portRect.left, (int64_t)r.top - src->portRect.top, out, ostride, w, h,
                      ink, paper);
        cairo_surface_mark_dirty(img);
        return img;
    }
    cairo_t* cr = cairo_create(img);
    cairo_set_source_surface(cr, src->surface, (double)src->portRect.left - r.left, (double)src->portRect.top - r.top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    if (keyOut) {
        cairo_surface_flush(img);
        unsigned char* out = cairo_image_surface_get_data(img);
        int ostride = cairo_image_surface_get_stride(img);
        uint32_t k = 0xFF000000u | ((uint32_t)(key.red >> 8) << 16) | ((uint32_t)(key.green >> 8) << 8) | (key.blue >> 8);
        KeyOutPixels(out, ostride, w, h, k);
        cairo_surface_mark_dirty(img);
    }
    return img;
}

// The source image scaled from its sw by sh pixels onto the dw by dh of the destination
// rectangle, clipped to that rectangle, its pixels unsmoothed.
void PlaceScaledSource(cairo_t* cr, cairo_surface_t* img, const Rect& destRect, int64_t dw, int64_t dh, int64_t sw,
                       int64_t sh) {
    cairo_rectangle(cr, destRect.left, destRect.top, (double)dw, (double)dh);
    cairo_clip(cr);
    cairo_translate(cr, destRect.left, destRect.top);
    cairo_scale(cr, (double)dw / sw, (double)dh / sh);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
}

}  // namespace

void CopyBits(const BitMap* source, const BitMap* destination, const Rect* sourceRect, const Rect* destRect, int16_t mode, RgnHandle maskRgn) {
    GrafPtr src = PortOfBitMap(source);
    GrafPtr dst = PortOfBitMap(destination);
    if (!src || !dst || !sourceRect || !destRect) return;
    int64_t dw = (int64_t)destRect->right - destRect->left, dh = (int64_t)destRect->bottom - destRect->top;
    int64_t sw = (int64_t)sourceRect->right - sourceRect->left, sh = (int64_t)sourceRect->bottom - sourceRect->top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    GrafPtr current = CurrentPort();
    RGBColor back = current->backColor, fore = current->foreColor;
    int16_t m = mode & 0x3F;
    // A destination reaching far beyond the port is cut to the port first, with the source
    // cut in proportion, so that no coordinate leaves Cairo's range.
    Rect dstCut = *destRect, srcCut = *sourceRect;
    const int64_t far = 1 << 20;
    if (std::llabs(destRect->left) > far || std::llabs(destRect->top) > far || std::llabs(destRect->right) > far || std::llabs(destRect->bottom) > far) {
        const Rect& p = dst->portRect;
        Rect cut{std::max(destRect->top, p.top), std::max(destRect->left, p.left), std::min(destRect->bottom, p.bottom), std::min(destRect->right, p.right)};
        if (cut.right <= cut.left || cut.bottom <= cut.top) return;
        double sx = (double)sw / dw, sy = (double)sh / dh;
        srcCut = Rect{SaturatingCast<int32_t>(std::floor(sourceRect->top + (cut.top - (double)destRect->top) * sy)),
                      SaturatingCast<int32_t>(std::floor(sourceRect->left + (cut.left - (double)destRect->left) * sx)),
                      SaturatingCast<int32_t>(std::ceil(sourceRect->top + (cut.bottom - (double)destRect->top) * sy)),
                      SaturatingCast<int32_t>(std::ceil(sourceRect->left + (cut.right - (double)destRect->left) * sx))};
        srcCut.bottom = std::max(srcCut.bottom, srcCut.top + 1);
        srcCut.right = std::max(srcCut.right, srcCut.left + 1);
        dstCut = cut;
        dw = (int64_t)dstCut.right - dstCut.left;
        dh = (int64_t)dstCut.bottom - dstCut.top;
        sw = (int64_t)srcCut.right - srcCut.left;
        sh = (int64_t)srcCut.bottom - srcCut.top;
    }
    sourceRect = &srcCut;
    destRect = &dstCut;
    cairo_surface_t* img = SourceImage(src, *sourceRect, m == transparent, back, fore);
    if (!img) return;
    cairo_t* cr = PortContext(dst);
    FlushPortBatch(dst);
    cairo_save(cr);
    if (maskRgn && *maskRgn) {
        DevicePath clip;
        AddRegionToPath(GetRegionCairoRegion(maskRgn), &clip);
        Affine toDevice = (cr == dst->cr) ? PortToDevice(dst) : Affine();
        for (PathOp& op : clip.ops)
            for (PathPoint& p : op.p) p = toDevice.Apply(p.x, p.y);
        EmitDevicePath(cr, clip);
        cairo_clip(cr);
    }
    PlaceScaledSource(cr, img, *destRect, dw, dh, sw, sh);
    switch (m) {
        case srcCopy: cairo_set_operator(cr, dst->depth == 1 ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_SOURCE); break;
        case srcXor: cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE); break;
        default: cairo_set_operator(cr, CAIRO_OPERATOR_OVER); break;
    }
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
    CountPictureOp(dst, src->depth == 1 ? kCountBitMap : kCountPixMap);
}

void CopyMask(const BitMap* source, const BitMap* mask, const BitMap* destination, const Rect* sourceRect, const Rect* maskRect, const Rect* destRect) {
    GrafPtr src = PortOfBitMap(source);
    GrafPtr msk = PortOfBitMap(mask);
    GrafPtr dst = PortOfBitMap(destination);
    if (!src || !msk || !dst || !sourceRect || !maskRect || !destRect) return;
    int64_t dw = (int64_t)destRect->right - destRect->left, dh = (int64_t)destRect->bottom - destRect->top;
    int64_t sw = (int64_t)sourceRect->right - sourceRect->left, sh = (int64_t)sourceRect->bottom - sourceRect->top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    cairo_surface_t* img = SourceImage(src, *sourceRect, false, white, CurrentPort()->foreColor);
    // The mask's dark pixels let the source through: white keyed out leaves them opaque.
    cairo_surface_t* m = SourceImage(msk, *maskRect, true, white, black);
    if (img && m) {
        cairo_t* cr = PortContext(dst);
        FlushPortBatch(dst);
        cairo_save(cr);
        PlaceScaledSource(cr, img, *destRect, dw, dh, sw, sh);
        cairo_mask_surface(cr, m, 0, 0);
        cairo_restore(cr);
    }
    if (img) cairo_surface_destroy(img);
    if (m) cairo_surface_destroy(m);
}
