#pragma once
// QuickDraw-style drawing over Cairo: ports (window backing stores, offscreen worlds, printer
// pages, recorded pictures), pens, shapes, polygons, regions, colour patterns, copying of
// pixels, pictures and QuickDraw text. Raster rules: no anti-aliasing; the pen hangs right
// and down from its location; Paint covers [left, right) x [top, bottom); Frame is the shape
// minus the shape inset by the pen; coordinates are 32-bit and are clipped, never wrapped,
// before they reach Cairo's fixed-point range.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"

#include <cairo.h>

// ---------------------------------------------------------------------------------------
// Records

struct Pattern {
    uint8_t pat[8];  // row 0 first; bit 7 of a byte is the leftmost pixel
};

struct PenState {
    Point pnLoc;
    Point pnSize;
    int16_t pnMode;
    Pattern pnPat;
};

struct FontInfo {
    int16_t ascent;
    int16_t descent;
    int16_t widMax;
    int16_t leading;
};

// A colour pattern: an image tile (from a 'ppat' resource or made by the caller) or a plain colour.
struct PixPat;
typedef PixPat* PixPatPtr;
typedef PixPatPtr* PixPatHandle;

// Polygons and pictures are Memory handles holding these records, so the handle calls
// (HLock, GetHandleSize) work on them as callers expect. The points and the recording
// live behind the record.
struct PolygonData;
struct Polygon {
    int16_t polySize;
    Rect polyBBox;
    PolygonData* data;
};
typedef Polygon* PolyPtr;
typedef PolyPtr* PolyHandle;

struct PictureRecording;
struct Picture {
    int16_t picSize;
    Rect picFrame;
    uint32_t magic;  // marks our record when its bytes reach QDPictCreateWithProvider
    PictureRecording* recording;
};
typedef Picture* PicPtr;
typedef PicPtr* PicHandle;

struct OpenCPicParams {
    Rect srcRect;
    Fixed hRes;
    Fixed vRes;
    int16_t version;
    int16_t reserved1;
    int32_t reserved2;
};

struct PictInfo {
    int16_t version;
    int32_t uniqueColors;
    Fixed hRes;
    Fixed vRes;
    Rect sourceRect;
    int32_t textCount;
    int32_t lineCount;
    int32_t rectCount;
    int32_t rRectCount;
    int32_t ovalCount;
    int32_t arcCount;
    int32_t polyCount;
    int32_t regionCount;
    int32_t bitMapCount;
    int32_t pixMapCount;
    int32_t commentCount;
    int32_t uniqueComments;
    Handle commentHandle;
    int32_t uniqueFonts;
    Handle fontHandle;
};

// Pen and transfer modes.
enum : int16_t {
    srcCopy = 0,
    srcOr = 1,
    srcXor = 2,
    srcBic = 3,
    notSrcCopy = 4,
    patCopy = 8,
    patOr = 9,
    patXor = 10,
    patBic = 11,
    transparent = 36,
};

// Text faces.
enum : int16_t {
    normal = 0,
    bold = 1,
    italic = 2,
    underline = 4,
    outline = 8,
    shadow = 16,
    condense = 32,
    extend = 64,
};
typedef int16_t Style;
typedef int16_t StyleParameter;

enum : int32_t { kNativeEndianPixMap = 256 };
enum : int16_t { pixmapTooDeepErr = -148, rgnOverflowErr = -147, cMatchErr = -150, noMemForPictPlaybackErr = -145 };
enum : int16_t { systemFont = 0, applFont = 1 };

typedef void (*DeviceLoopDrawingProcPtr)(int16_t depth, int16_t deviceFlags, GDHandle targetDevice, SRefCon userData);
typedef DeviceLoopDrawingProcPtr DeviceLoopDrawingUPP;
typedef uint32_t DeviceLoopFlags;
typedef uint32_t GWorldFlags;

// ---------------------------------------------------------------------------------------
// Ports made for windows and pages (the window and printing modules use these)

enum : int16_t { kPortKindWindow = 1, kPortKindGWorld = 2, kPortKindPrinter = 3 };

// A window port over a retained ARGB32 image surface of width x height logical pixels
// (deviceScale device pixels each). Patterned XOR drawing goes to its overlay surface.
CGrafPtr CreateWindowPort(int32_t width, int32_t height, double deviceScale);
// Resize the backing store, keeping the pixels that still fit; the visible region becomes the whole port.
// Without keepPixels the new store starts blank (every pixel 0): for a caller that redraws it all.
int ResizeWindowPort(CGrafPtr port, int32_t width, int32_t height, bool keepPixels = true);
// A port over a caller's Cairo surface (a printer page, a PDF page); the surface is retained.
CGrafPtr CreatePortForSurface(cairo_surface_t* surface, int32_t width, int32_t height, int16_t kind);
void DisposePort(CGrafPtr port);
int16_t GetPortKind(CGrafPtr port);
cairo_surface_t* GetPortSurface(CGrafPtr port);          // the backing store (not retained for the caller)
// Patterned XOR drawing on a window port lands here (white where drawn, drawing twice clears
// it); the window shows it over the backing store with CAIRO_OPERATOR_DIFFERENCE, which inverts
// what lies below, as the tracking outlines and marching ants expect. Null until XOR drew.
cairo_surface_t* GetPortOverlaySurface(CGrafPtr port);
void ClearPortOverlay(CGrafPtr port);
void SetPortOwner(CGrafPtr port, void* owner);           // the window that owns the port
void* GetPortOwner(CGrafPtr port);
void SetPortGlobalOrigin(CGrafPtr port, Point globalTopLeft);  // where local (portRect.top, left) is on screen
// QDFlushPortBuffer asks the owner to show the port; the window module installs this.
// Returns the handler it replaces.
using PortFlushHandler = void (*)(CGrafPtr port, RgnHandle region);
PortFlushHandler SetPortFlushHandler(PortFlushHandler handler);
// A cairo_t drawing in the port's local coordinates, clipped to its visible and clip regions.
// It stays owned by the port and is valid until the next port call.
cairo_t* GetPortCairoContext(CGrafPtr port);

// ---------------------------------------------------------------------------------------
// Ports

void GetPort(GrafPtr* port);
void SetPort(GrafPtr port);
GrafPtr GetQDCurrentPort();
void GetGWorld(CGrafPtr* port, GDHandle* device);
void SetGWorld(CGrafPtr port, GDHandle device);
Rect* GetPortBounds(CGrafPtr port, Rect* bounds);
void SetPortBounds(CGrafPtr port, const Rect* bounds);
RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle region);
void SetPortVisibleRegion(CGrafPtr port, RgnHandle region);
RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle region);
void SetPortClipRegion(CGrafPtr port, RgnHandle region);
void SetOrigin(int32_t h, int32_t v);
void LocalToGlobal(Point* point);
void GlobalToLocal(Point* point);
void QDFlushPortBuffer(CGrafPtr port, RgnHandle region);
void ScreenRes(int16_t* scrnHRes, int16_t* scrnVRes);
void DeviceLoop(RgnHandle drawingRgn, DeviceLoopDrawingUPP drawingProc, SRefCon userData, DeviceLoopFlags flags);
GDHandle GetMaxDevice(const Rect* globalRect);
GDHandle QDMainDevice();  // the one main device record (depth 32) the device calls answer
void QDSetMainDeviceBounds(const Rect* bounds);
bool IsPortPictureBeingDefined(CGrafPtr port);
bool IsPortColor(CGrafPtr port);
const BitMap* GetPortBitMapForCopyBits(CGrafPtr port);
PixMapHandle GetPortPixMap(CGrafPtr port);

// ---------------------------------------------------------------------------------------
// Pen and colour

void PenSize(int32_t width, int32_t height);
void PenMode(int16_t mode);
void PenPat(const Pattern* pattern);
void PenNormal();
void GetPenState(PenState* state);
void SetPenState(const PenState* state);
void GetPen(Point* point);
void MoveTo(int32_t h, int32_t v);
void Move(int32_t dh, int32_t dv);
void LineTo(int32_t h, int32_t v);
void Line(int32_t dh, int32_t dv);
void RGBForeColor(const RGBColor* color);
void RGBBackColor(const RGBColor* color);
void GetForeColor(RGBColor* color);
void GetBackColor(RGBColor* color);
void ForeColor(int32_t classicColor);  // blackColor 33, whiteColor 30
void BackColor(int32_t classicColor);
Pattern* GetQDGlobalsBlack(Pattern* pattern);
Pattern* GetQDGlobalsWhite(Pattern* pattern);
Pattern* GetQDGlobalsGray(Pattern* pattern);
Pattern* GetQDGlobalsLightGray(Pattern* pattern);
Pattern* GetQDGlobalsDarkGray(Pattern* pattern);
enum : int32_t { blackColor = 33, whiteColor = 30, redColor = 205, greenColor = 341, blueColor = 409 };

// Everything a drawing procedure may change in the current port apart from its clip: pen,
// colours, colour patterns and text settings, taken and put back as one (theme drawing
// states are made of it).
struct PortDrawingState {
    PenState pen;
    RGBColor foreColor;
    RGBColor backColor;
    PixPatHandle penPixPat;   // not owned, as the port holds them
    PixPatHandle backPixPat;
    int16_t txFont, txFace, txSize, txMode;
};
void GetPortDrawingState(PortDrawingState* state);
void SetPortDrawingState(const PortDrawingState* state);

// ---------------------------------------------------------------------------------------
// Shapes

void FrameRect(const Rect* r);
void PaintRect(const Rect* r);
void EraseRect(const Rect* r);
void InvertRect(const Rect* r);
void FillCRect(const Rect* r, PixPatHandle pattern);
void FrameOval(const Rect* r);
void PaintOval(const Rect* r);
void EraseOval(const Rect* r);
void FillCOval(const Rect* r, PixPatHandle pattern);
void FrameRoundRect(const Rect* r, int32_t ovalWidth, int32_t ovalHeight);
void PaintRoundRect(const Rect* r, int32_t ovalWidth, int32_t ovalHeight);
void EraseRoundRect(const Rect* r, int32_t ovalWidth, int32_t ovalHeight);
void FillCRoundRect(const Rect* r, int32_t ovalWidth, int32_t ovalHeight, PixPatHandle pattern);
// Angles in degrees from 12 o'clock, clockwise; a negative arc angle goes anticlockwise.
void FrameArc(const Rect* r, int32_t startAngle, int32_t arcAngle);
void PaintArc(const Rect* r, int32_t startAngle, int32_t arcAngle);
void EraseArc(const Rect* r, int32_t startAngle, int32_t arcAngle);
void FillCArc(const Rect* r, int32_t startAngle, int32_t arcAngle, PixPatHandle pattern);

PolyHandle OpenPoly();
void ClosePoly();
void KillPoly(PolyHandle poly);
void OffsetPoly(PolyHandle poly, int32_t dh, int32_t dv);
void FramePoly(PolyHandle poly);
void PaintPoly(PolyHandle poly);
void ErasePoly(PolyHandle poly);
void FillCPoly(PolyHandle poly, PixPatHandle pattern);

void SetCPixel(int32_t h, int32_t v, const RGBColor* color);
// count pixels at (h[i], v[i]), each exactly as SetCPixel sets it, the surface flushed once.
void SetCPixels(const int32_t* h, const int32_t* v, long count, const RGBColor* color);
void GetCPixel(int32_t h, int32_t v, RGBColor* color);
void ScrollRect(const Rect* r, int32_t dh, int32_t dv, RgnHandle updateRgn);
// ScrollRect that may leave the uncovered area as it was, for callers that draw it at once.
void ScrollPortPixels(const Rect* r, int32_t dh, int32_t dv, bool eraseExposed, RgnHandle updateRgn);

// ---------------------------------------------------------------------------------------
// Regions

RgnHandle NewRgn();
void DisposeRgn(RgnHandle rgn);
void OpenRgn();             // shapes framed or painted until CloseRgn form the region
void CloseRgn(RgnHandle rgn);
void RectRgn(RgnHandle rgn, const Rect* r);
void SetRectRgn(RgnHandle rgn, int32_t left, int32_t top, int32_t right, int32_t bottom);
void CopyRgn(RgnHandle source, RgnHandle destination);
void SetEmptyRgn(RgnHandle rgn);
void SectRgn(RgnHandle a, RgnHandle b, RgnHandle destination);
void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle destination);
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle destination);
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle destination);
void OffsetRgn(RgnHandle rgn, int32_t dh, int32_t dv);
void InsetRgn(RgnHandle rgn, int32_t dh, int32_t dv);
bool PtInRgn(Point point, RgnHandle rgn);
bool RectInRgn(const Rect* r, RgnHandle rgn);
bool EmptyRgn(RgnHandle rgn);
bool EqualRgn(RgnHandle a, RgnHandle b);
Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds);
OSErr BitMapToRegion(RgnHandle rgn, const BitMap* bitmap);
void FrameRgn(RgnHandle rgn);
void PaintRgn(RgnHandle rgn);
void EraseRgn(RgnHandle rgn);
void InvertRgn(RgnHandle rgn);
void FillCRgn(RgnHandle rgn, PixPatHandle pattern);
void SetClip(RgnHandle rgn);
void GetClip(RgnHandle rgn);
void ClipRect(const Rect* r);
// The region's pixels as a Cairo region (owned by the region; valid until it changes).
const cairo_region_t* GetRegionCairoRegion(RgnHandle rgn);

// ---------------------------------------------------------------------------------------
// Colour patterns

PixPatHandle GetPixPat(int16_t patternID);  // the 'ppat' resource's PNG tile; null when missing
PixPatHandle NewPixPat();
void DisposePixPat(PixPatHandle pattern);
void PenPixPat(PixPatHandle pattern);
void BackPixPat(PixPatHandle pattern);
// Make the pattern a tile of the given ARGB32 surface (retained) or a plain colour.
void SetPixPatTile(PixPatHandle pattern, cairo_surface_t* tile);
void MakeRGBPat(PixPatHandle pattern, const RGBColor* color);

// ---------------------------------------------------------------------------------------
// Offscreen worlds: depth 1 (one bit a pixel), 16 (RGB 5-6-5) or 32 (premultiplied ARGB32
// in native byte order). 0 picks 32.

OSErr NewGWorld(GWorldPtr* offscreen, int16_t pixelDepth, const Rect* bounds, CTabHandle colorTable, GDHandle device, GWorldFlags flags);
void DisposeGWorld(GWorldPtr offscreen);
PixMapHandle GetGWorldPixMap(GWorldPtr offscreen);
bool LockPixels(PixMapHandle pixMap);
void UnlockPixels(PixMapHandle pixMap);
Ptr GetPixBaseAddr(PixMapHandle pixMap);
int32_t GetPixRowBytes(PixMapHandle pixMap);
int16_t GetPixDepth(PixMapHandle pixMap);
Rect* GetPixBounds(PixMapHandle pixMap, Rect* bounds);
// Modes: srcCopy, srcOr, srcXor and transparent (pixels equal to the current background
// colour are not copied); the picture rectangles may differ in size (nearest neighbour).
void CopyBits(const BitMap* source, const BitMap* destination, const Rect* sourceRect, const Rect* destRect, int16_t mode, RgnHandle maskRgn);
void CopyMask(const BitMap* source, const BitMap* mask, const BitMap* destination, const Rect* sourceRect, const Rect* maskRect, const Rect* destRect);

// ---------------------------------------------------------------------------------------
// Pictures: recordings in local coordinates with a frame, replayed scaled to a destination.

PicHandle OpenCPicture(const OpenCPicParams* params);
PicHandle OpenPicture(const Rect* frame);
void ClosePicture();
void KillPicture(PicHandle picture);
void DrawPicture(PicHandle picture, const Rect* destination);
void PicComment(int16_t kind, int16_t dataSize, Handle data);
PicHandle SwapPortPicSaveHandle(CGrafPtr port, PicHandle picture);
OSErr GetPictInfo(PicHandle picture, PictInfo* info, int16_t verb, int16_t colorsRequested, int16_t colorPickMethod, int16_t version);
// The recording of a picture (owned by the picture), for the Quartz-side replay.
cairo_surface_t* GetPictureRecordingSurface(PicHandle picture);
// How many pictures exist (made and not yet killed), for tests that bound what is left.
size_t LivePictureCount();

// ---------------------------------------------------------------------------------------
// QuickDraw text (Pango at 72 dpi: a point size is a pixel size)

void TextFont(int16_t family);
void TextFace(Style face);
void TextSize(int16_t size);
void TextMode(int16_t mode);
void DrawString(ConstStr255Param text);
void DrawText(const void* textBuffer, int16_t firstByte, int16_t byteCount);
void DrawChar(int16_t character);
int16_t StringWidth(ConstStr255Param text);
int16_t TextWidth(const void* textBuffer, int16_t firstByte, int16_t byteCount);
int16_t CharWidth(int16_t character);
void GetFontInfo(FontInfo* info);

// ---------------------------------------------------------------------------------------
// Colour conversion (16-bit components)

struct HSLColor {
    uint16_t hue;
    uint16_t saturation;
    uint16_t lightness;
};
void RGB2HSL(const RGBColor* rgb, HSLColor* hsl);
void HSL2RGB(const HSLColor* hsl, RGBColor* rgb);
struct HSVColor {
    uint16_t hue;
    uint16_t saturation;
    uint16_t value;
};
void RGB2HSV(const RGBColor* rgb, HSVColor* hsv);
void HSV2RGB(const HSVColor* hsv, RGBColor* rgb);
// Inks: each component is 65535 minus the ink.
struct CMYColor {
    uint16_t cyan;
    uint16_t magenta;
    uint16_t yellow;
};
void CMY2RGB(const CMYColor* cmy, RGBColor* rgb);

// The angle of the point about the rectangle's centre in whole degrees 0 to 359: 0 at
// twelve o'clock, growing clockwise, measured in the rectangle's own proportions (so its
// corners are at 45, 135, 225 and 315 whatever its shape). The centre itself is 0.
void PtToAngle(const Rect* rect, Point point, int16_t* angle);
