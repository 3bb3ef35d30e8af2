// Pictures: while a port records one, its drawing goes into a Cairo recording surface in
// local coordinates instead of its pixels; replay scales the frame onto the destination.
#include "platform/draw/DrawInternal.h"
#include "platform/core/Memory.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace draw_internal;

namespace {
// A recording is listed from NewPictureHandle until KillPicture, so one that has been closed stays
// listed and can still be replayed.
std::vector<PictureRecording*> gRecordings;  // live recordings, to recognise picture bytes

PicHandle NewPictureHandle(const Rect& frame, int16_t version) {
    Handle h = NewHandleClear((Size)sizeof(Picture));
    if (!h) return nullptr;
    PictureRecording* rec = new PictureRecording();
    // Null extents make the surface unbounded: the frame does not crop what is recorded, it only
    // sets the mapping in DrawPicture.
    rec->surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    rec->cr = cairo_create(rec->surface);
    cairo_set_antialias(rec->cr, CAIRO_ANTIALIAS_NONE);
    // Port clip serials start at 1, so 0 never matches and the first PortContext call applies the
    // port's clip here.
    rec->appliedClipSerial = 0;
    rec->batcher.enabled = true;
    rec->frame = frame;
    rec->version = version;
    gRecordings.push_back(rec);
    Picture pic{};
    pic.picSize = (int16_t)sizeof(Picture);
    pic.picFrame = frame;
    pic.magic = kPictureMagic;
    pic.recording = rec;
    std::memcpy(*h, &pic, sizeof pic);
    return reinterpret_cast<PicHandle>(h);
}

// The stored pointer is only compared with the live list, never followed, so a picture whose
// recording has been deleted gives null.
PictureRecording* RecordingOf(PicHandle picture) {
    if (!picture || !*picture || (*picture)->magic != kPictureMagic) return nullptr;
    PictureRecording* rec = (*picture)->recording;
    return std::find(gRecordings.begin(), gRecordings.end(), rec) != gRecordings.end() ? rec : nullptr;
}

// The batch is flushed first because its queued drawing can only go out through this context. A
// null context then marks the recording as stopped, which makes a second call harmless; the
// surface stays for replay.
void StopRecording(PictureRecording* rec) {
    if (rec && rec->cr) {
        rec->batcher.Flush(rec->cr);
        cairo_destroy(rec->cr);
        rec->cr = nullptr;
    }
}
}  // namespace

namespace draw_internal {
PictureRecording* LivePictureRecording(const void* bytes, size_t size) {
    if (!bytes || size < sizeof(Picture)) return nullptr;
    Picture pic;
    std::memcpy(&pic, bytes, sizeof pic);
    if (pic.magic != kPictureMagic) return nullptr;
    return std::find(gRecordings.begin(), gRecordings.end(), pic.recording) != gRecordings.end() ? pic.recording : nullptr;
}
}  // namespace draw_internal

PicHandle OpenCPicture(const OpenCPicParams* params) {
    if (!params) return nullptr;
    GrafPtr port = CurrentPort();
    // Queued drawing must reach its old target before the port's picture changes.
    FlushPortBatch(port);
    if (port->picture) StopRecording(RecordingOf(port->picture));
    PicHandle pic = NewPictureHandle(params->srcRect, params->version == -2 ? 2 : params->version);
    if (!pic) return nullptr;
    if (PictureRecording* rec = RecordingOf(pic)) {
        // A resolution of zero or less leaves the recording's own default in place.
        if (params->hRes > 0) rec->hRes = params->hRes;
        if (params->vRes > 0) rec->vRes = params->vRes;
    }
    port->picture = pic;
    return pic;
}

PicHandle OpenPicture(const Rect* frame) {
    if (!frame) return nullptr;
    // Both resolutions are 72 in 16.16 fixed point: 72 * 65536 = 4718592.
    OpenCPicParams params{*frame, 72 << 16, 72 << 16, 1, 0, 0};
    return OpenCPicture(&params);
}

void ClosePicture() {
    GrafPtr port = CurrentPort();
    if (!port->picture) return;
    PictureRecording* rec = RecordingOf(port->picture);
    if (rec && rec->cr) cairo_surface_flush(rec->surface);
    StopRecording(rec);
    port->picture = nullptr;
}

void KillPicture(PicHandle picture) {
    PictureRecording* rec = RecordingOf(picture);
    if (!picture) return;
    // PortContext and FlushPortBatch follow a port's picture without checking the live list, so
    // every port must let go of it before the handle is disposed.
    for (GrafPtr p : LivePorts())
        if (p->picture == picture) p->picture = nullptr;
    if (rec) {
        StopRecording(rec);
        cairo_surface_destroy(rec->surface);
        gRecordings.erase(std::find(gRecordings.begin(), gRecordings.end(), rec));
        delete rec;
    }
    // A handle with no live recording is still disposed.
    DisposeHandle(reinterpret_cast<Handle>(picture));
}

size_t LivePictureCount() { return gRecordings.size(); }

// The surface is borrowed: the recording owns it and KillPicture releases it.
cairo_surface_t* GetPictureRecordingSurface(PicHandle picture) {
    PictureRecording* rec = RecordingOf(picture);
    return rec ? rec->surface : nullptr;
}

void DrawPicture(PicHandle picture, const Rect* destination) {
    PictureRecording* rec = RecordingOf(picture);
    if (!rec || !destination) return;
    const Rect& f = rec->frame;
    // Widening to double before subtracting keeps extreme coordinates from overflowing.
    double fw = (double)f.right - f.left, fh = (double)f.bottom - f.top;
    double dw = (double)destination->right - destination->left, dh = (double)destination->bottom - destination->top;
    if (fw <= 0 || fh <= 0 || dw <= 0 || dh <= 0) return;
    GrafPtr port = CurrentPort();
    if (port->picture == picture) return;  // a picture never draws into itself
    // If the port is recording another picture, this is that recording's context, so pictures can
    // nest.
    cairo_t* cr = PortContext(port);
    FlushPortBatch(port);
    cairo_save(cr);
    // Cairo applies the last transform to a point first. With a frame from 10 to 110 and a
    // destination from 50 to 250, x = 60 becomes (60 - 10) * 2 + 50 = 150.
    cairo_translate(cr, destination->left, destination->top);
    cairo_scale(cr, dw / fw, dh / fh);
    cairo_translate(cr, -f.left, -f.top);
    cairo_set_source_surface(cr, rec->surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    DRAW_TRACE("DrawPicture", nullptr, 0, nullptr, nullptr, 1, 0);
}

void PicComment(int16_t, int16_t, Handle) {
    GrafPtr port = CurrentPort();
    CountPictureOp(port, kCountComment);
}

// The old picture is returned without being stopped, so passing it back later resumes its
// recording. Null or an unrecognised picture sends drawing back to the port's pixels.
PicHandle SwapPortPicSaveHandle(CGrafPtr port, PicHandle picture) {
    if (!IsLivePort(port)) return nullptr;
    FlushPortBatch(port);
    PicHandle old = port->picture;
    PictureRecording* rec = RecordingOf(picture);
    // A closed picture gets a new context on the same surface, so further drawing adds to what it
    // already holds.
    if (rec && !rec->cr) {
        rec->cr = cairo_create(rec->surface);
        cairo_set_antialias(rec->cr, CAIRO_ANTIALIAS_NONE);
        rec->appliedClipSerial = 0;
    }
    port->picture = rec ? picture : nullptr;
    return old;
}

// Closed pictures can be queried too, and on paramErr the caller's info is left untouched.
OSErr GetPictInfo(PicHandle picture, PictInfo* info, int16_t, int16_t, int16_t, int16_t) {
    PictureRecording* rec = RecordingOf(picture);
    if (!info) return paramErr;
    if (!rec) return paramErr;
    *info = PictInfo{};
    info->version = rec->version;
    info->hRes = rec->hRes;
    info->vRes = rec->vRes;
    info->sourceRect = rec->frame;
    info->lineCount = rec->counts[kCountLine];
    info->rectCount = rec->counts[kCountRect];
    info->rRectCount = rec->counts[kCountRRect];
    info->ovalCount = rec->counts[kCountOval];
    info->arcCount = rec->counts[kCountArc];
    info->polyCount = rec->counts[kCountPoly];
    info->regionCount = rec->counts[kCountRegion];
    info->textCount = rec->counts[kCountText];
    info->bitMapCount = rec->counts[kCountBitMap];
    info->pixMapCount = rec->counts[kCountPixMap];
    info->commentCount = rec->counts[kCountComment];
    return noErr;
}
