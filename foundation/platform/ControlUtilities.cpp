/*
 * Wraps data browser, control, font, file-name, picture and colour calls in small functions that
 * keep no state between calls. The list helpers read the browser's rows or selection afresh and
 * scroll it, count it or hand back item IDs. The font, file-name and picture-size helpers fill
 * storage the caller provides and put a default there, or in the resolutions, when the platform
 * refuses. The splash code loads two pictures, turns one into a region that shapes the window,
 * draws the other into it and leaves the caller owning only the window.
 */
#include "foundation/platform/ControlUtilities.h"

#include "foundation/globals/GlobalFlags.h"
#include "platform/controls/DataBrowserLook.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Bundle.h"
#include "platform/pict/Pict.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

// ---- data browser

void ScrollTheDataBrowser(ControlRef control, double rows, int)
{
    if (!control) return;
    UInt32 top = 0, left = 0;
    UInt16 rowHeight = 0, headerHeight = 0;
    ItemCount count = 0;
    if (GetDataBrowserScrollPosition(control, &top, &left) != noErr) return;
    if (GetDataBrowserTableViewRowHeight(control, &rowHeight) != noErr) return;
    if (GetDataBrowserItemCount(control, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count) != noErr) return;
    if (count == 0) return;
    // The header height only feeds the scroll limit below, so a failed or zero reading is replaced
    // by 17 instead of ending the scroll.
    if (GetDataBrowserListViewHeaderBtnHeight(control, &headerHeight) != noErr || headerHeight == 0) headerHeight = 17;
    // Worked out as a double so that scrolling above the first row goes negative and is clamped,
    // where a UInt32 would wrap round to a huge offset. With top 1000, rows 20 pixels high and
    // rows 3, the new top is 940.
    double newTop = (double)top - (double)rowHeight * rows;
    newTop = std::clamp(newTop, 0.0, 4294967295.0);
    double total = (double)count * rowHeight;
    // A top past the content falls back to the start of the last row; the limit below may pull it
    // up further.
    if (newTop >= total) newTop = (double)rowHeight * (double)(count - 1);
    Rect bounds;
    GetControlBounds(control, &bounds);
    // Content height less control height, with room for two headers and 4 pixels more. For 100
    // rows of 20, a header of 17 and a control 234 high this is 2000 - 234 + 34 + 4 = 1804, so a
    // request for 1980 stops there.
    double limit = total + bounds.top + 2.0 * headerHeight - bounds.bottom + 4;
    newTop = std::min(newTop, limit);
    // A list shorter than the control makes the limit negative, and a negative double must not
    // reach the cast to UInt32.
    newTop = std::max(newTop, 0.0);
    SetDataBrowserScrollPosition(control, (UInt32)newTop, left);
    Draw1Control(control);
}

DataBrowserItemID* GetDataBrowserSelectionListWhichIWillDelete(ControlRef control, long* count)
{
    // Zeroed before any other test, so an early return pairs null with 0; the real number is
    // stored only once the copy exists.
    if (count) *count = 0;
    if (!control || !count) return nullptr;
    Handle items = NewHandle(0);
    if (!items) return nullptr;
    DataBrowserItemID* result = nullptr;
    if (GetDataBrowserItems(control, kDataBrowserNoItem, true, kDataBrowserItemIsSelected, items) == noErr) {
        // The browser sizes the handle to fit the IDs, so its byte size gives their number: 12
        // bytes of 4-byte IDs are 3 items.
        long n = (long)(GetHandleSize(items) / (Size)sizeof(DataBrowserItemID));
        if (n > 0) {
            result = new (std::nothrow) DataBrowserItemID[(size_t)n];
            if (result) {
                // Copied out because the handle is disposed below, while the caller keeps the
                // array.
                std::memcpy(result, *items, (size_t)n * sizeof(DataBrowserItemID));
                *count = n;
            }
        }
    }
    DisposeHandle(items);
    return result;
}

long GetDataBrowserNumberOfSelections(ControlRef control)
{
    if (!control) return -1;
    ItemCount n = 0;
    // Nested items count too, as in the selection list above. Failure gives -1 because 0 already
    // means that nothing is selected.
    if (GetDataBrowserItemCount(control, kDataBrowserNoItem, true, kDataBrowserItemIsSelected, &n) != noErr) return -1;
    return (long)n;
}

DataBrowserItemID GetTheSmallestIndexInTheBrowserSelectionList(const DataBrowserItemID* ids, unsigned long n)
{
    // 0 is also the value of kDataBrowserNoItem, so an empty list reads as no item. Otherwise n
    // must not exceed the length of the array.
    if (!ids || n == 0) return 0;
    return *std::min_element(ids, ids + n);
}

void SetFrameAndFocusAndAdornmentsForDataBrowserWithoutFinderHilite(ControlRef control, unsigned char frame)
{
    if (!control) return;
    // Any nonzero frame becomes true; the tag takes a Boolean, and its exact size is passed with
    // it. The row colours below are turned on whatever frame says.
    Boolean b = frame ? true : false;
    SetControlData(control, kControlEntireControl, kControlDataBrowserIncludesFrameAndFocusTag, sizeof b, &b);
    SetDataBrowserAlternatingRowColors(control, true);
}

void SetFrameAndFocusAndAdornmentsForDataBrowser(ControlRef control, unsigned char frame)
{
    if (!control) return;
    SetFrameAndFocusAndAdornmentsForDataBrowserWithoutFinderHilite(control, frame);
    SetDataBrowserTableViewHiliteStyle(control, kDataBrowserTableViewFillHilite);
}

// ---- controls, cursors, fonts and names

static OSErr SetSize(ControlRef control, ControlSize size)
{
    // Shared by the small and mini versions, which differ only in the size code they pass.
    if (!control) return paramErr;
    return SetControlData(control, kControlEntireControl, kControlSizeTag, sizeof size, &size);
}
OSErr MakeControlASmallVersion(ControlRef control) { return SetSize(control, kControlSizeSmall); }
OSErr MakeControlAMiniVersion(ControlRef control) { return SetSize(control, kControlSizeMini); }

short GetValidFontFamilyAndNameFromFontFamily(short family, char* name)
{
    if (!name) return family;
    // A Pascal string: the length sits in p[0] and the text starts at p + 1. Starting from zeros,
    // a family without a name leaves length 0, which selects the system font's name.
    Str255 p{};
    GetFontName(family, p);
    if (p[0] == 0) GetFontName(systemFont, p);
    // At most 255 bytes and the terminator are written, hence the 256 bytes asked of the caller.
    // "Geneva" has length 6, so the zero goes to name[6].
    std::memcpy(name, p + 1, p[0]);
    name[p[0]] = 0;
    // The family comes back unchanged even when the name was taken from the system font, so the
    // two may then differ.
    return family;
}

void StripOffWSAndDBExtensions(char* name)
{
    if (!name) return;
    size_t n = std::strlen(name);
    // At least one character must remain before the extension, so a name that is just ".ws" is
    // kept. "Chart.WS" has 8 bytes, its tail starts at 5, and "Chart" is left.
    if (n < 4) return;
    const char* tail = name + n - 3;
    if (tail[0] != '.') return;
    char a = (char)std::tolower((unsigned char)tail[1]), b = (char)std::tolower((unsigned char)tail[2]);
    if ((a == 'w' && b == 's') || (a == 'd' && b == 'b')) name[n - 3] = 0;
}

int FillInFileNameAsUTF8(const FSSpec* file, char* out, long size)
{
    if (!file || !out || size <= 0) return 0;
    std::string fallback = "untitled";
    // The fallback goes in first so that each later failure can simply return 0 with text already
    // in out. One byte of size is held back for the terminator.
    size_t n = UTF8CutLength(fallback, (size_t)size - 1);
    std::memcpy(out, fallback.data(), n);
    out[n] = 0;
    FSRef ref;
    if (FSpMakeFSRef(file, &ref) != noErr) return 0;
    HFSUniStr255 name{};
    if (FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, &name, nullptr, nullptr) != noErr) return 0;
    std::string utf8;
    // The length is capped at the 255 units the array holds before it is used as a view.
    if (!UTF16ToUTF8(std::u16string_view((const char16_t*)name.unicode, std::min<size_t>(name.length, 255)), &utf8)) return 0;
    // A name that does not fit whole is refused, not cut: 10 bytes of UTF-8 need a size of 11, and
    // with less the fallback stays.
    if (utf8.size() + 1 > (size_t)size) return 0;
    std::memcpy(out, utf8.data(), utf8.size());
    out[utf8.size()] = 0;
    return 1;
}

void GetPictureInformationReturnRectForScreen(PicHandle picture, longRect* rect, double* hRes, double* vRes)
{
    // These stand when the picture is null or unreadable; the caller then hears a beep, receives
    // 72 for both resolutions and finds rect untouched.
    double h = 72, v = 72;
    PictInfo info{};
    OSErr status = picture ? GetPictInfo(picture, &info, 1, 0, 0, 0) : paramErr;
    if (status != noErr) {
        SysBeep(1);
    } else {
        if (info.commentHandle) DisposeHandle(info.commentHandle);
        if (info.fontHandle) DisposeHandle(info.fontHandle);
        // The resolutions are 16.16 fixed point, so dividing by 65536 gives dots per inch: 9437184
        // becomes 144.
        h = std::floor((double)info.hRes / 65536.0);
        v = std::floor((double)info.vRes / 65536.0);
        if (rect) {
            rect->top = info.sourceRect.top;
            rect->left = info.sourceRect.left;
            rect->bottom = info.sourceRect.bottom;
            rect->right = info.sourceRect.right;
            // Only the right and bottom edges move, so the top left corner is kept. A frame 600
            // wide at 144 dots per inch becomes 72 / 144 * 600 = 300. A resolution of zero or less
            // leaves its side unscaled, which also avoids a division by zero.
            if (std::lround(h) != 72 && h > 0)
                rect->right = rect->left + (int32_t)(72.0 / h * (double)(rect->right - rect->left));
            if (std::lround(v) != 72 && v > 0)
                rect->bottom = rect->top + (int32_t)(72.0 / v * (double)(rect->bottom - rect->top));
        }
    }
    if (hRes) *hRes = h;
    if (vRes) *vRes = v;
}

// ---- colours, points and codes

int EqualColor(const RGBColor* a, const RGBColor* b)
{
    // A null on either side gives 0, even when both are null.
    return a && b && a->red == b->red && a->green == b->green && a->blue == b->blue;
}

int EqualColor_AccuracyFraction(const RGBColor* a, const RGBColor* b, double tolerance)
{
    if (!a || !b) return 0;
    // The tolerance is a fraction of full scale, applied to each channel separately: 0.01 allows
    // 655.35, so a difference of 655 passes and 656 does not.
    double t = tolerance * 65535.0;
    return std::abs((double)a->red - b->red) <= t && std::abs((double)a->green - b->green) <= t &&
           std::abs((double)a->blue - b->blue) <= t;
}

double SumFractionColorDifference(const RGBColor* a, const RGBColor* b)
{
    if (!a || !b) return 0;
    // The channels are added up, so the range is 0 for equal colours to 3 for black against white.
    // A null colour also gives 0.
    return (std::abs((double)a->red - b->red) + std::abs((double)a->green - b->green) +
            std::abs((double)a->blue - b->blue)) / 65535.0;
}

int WithinXPixels(long n, const Point* a, const Point* b)
{
    if (!a || !b) return 0;
    // Each axis is tested alone, which makes the area a square with its edge included: for n = 3
    // an offset of (3, 3) is within.
    return std::labs((long)a->h - b->h) <= n && std::labs((long)a->v - b->v) <= n;
}

int IsAValidChartID(long id) { return (id == 255 || id == -1) ? 0 : 1; }
// Thickness 255 and 0 share item 1, and other values sit one item higher, so 1 is item 2. Going
// back, item 1 gives 255, so 0 does not survive the round trip.
int LineThicknessToMenu(int thickness) { return (thickness == 255 || thickness == 0) ? 1 : thickness + 1; }
int MenuToLineThickness(int item) { return item == 1 ? 255 : item - 1; }

// ---- the splash window

static PicHandle LoadBundlePicture(const char* leaf)
{
    std::string folder = PlatformResourcesFolderPath();
    if (folder.empty()) return nullptr;
    OSErr error = noErr;
    // The reason for a failed read is dropped and the caller sees only null; a picture that loads
    // is the caller's to release.
    return ReadPICTFile((folder + "/Misc_Images/" + leaf).c_str(), &error);
}

PicHandle LoadSplashScreenArt() { return LoadBundlePicture("SplashArt.pict"); }
PicHandle LoadSplashScreenArtMask() { return LoadBundlePicture("SplashArtMask.pict"); }

// The mask's drawn pixels as a region of the art's local coordinates, inset by one pixel.
static RgnHandle MaskRegion(PicHandle mask, const Rect& frame)
{
    GWorldPtr world = nullptr;
    // Starts at (0, 0) whatever the frame's origin, so that the region matches the local
    // coordinates of the window it will shape.
    Rect bounds{0, 0, frame.bottom - frame.top, frame.right - frame.left};
    if (NewGWorld(&world, 1, &bounds, nullptr, nullptr, 0) != noErr || !world) return nullptr;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    // The one-bit world is cleared first so that only what the mask draws ends up in the region.
    EraseRect(&bounds);
    DrawPicture(mask, &bounds);
    // The port goes back before the world is disposed, so the current port never refers to a dead
    // world.
    SetGWorld(savedPort, savedDevice);
    RgnHandle region = NewRgn();
    if (region && BitMapToRegion(region, GetPortBitMapForCopyBits(world)) != noErr) {
        DisposeRgn(region);
        region = nullptr;
    }
    DisposeGWorld(world);
    if (region) InsetRgn(region, 1, 1);
    return region;
}

WindowRef CreateTheSplashScreenWindow()
{
    PicHandle art = LoadSplashScreenArt();
    if (!art) return nullptr;
    // Copied out of the handle, since the sizes are needed again for the mask and the drawing.
    Rect frame = (*art)->picFrame;
    Rect bounds{60, 60, 60 + frame.bottom - frame.top, 60 + frame.right - frame.left};
    WindowRef window = nullptr;
    WindowAttributes attributes = kWindowCloseBoxAttribute | kWindowFullZoomAttribute | kWindowCollapseBoxAttribute |
                                  kWindowResizableAttribute | kWindowStandardHandlerAttribute;
    if (CreateNewWindow(kDocumentWindowClass, attributes, &bounds, &window) != noErr || !window) {
        KillPicture(art);
        return nullptr;
    }
    // The mask is optional: if it cannot be loaded or turned into a region, the window keeps its
    // ordinary shape and is still shown.
    if (PicHandle mask = LoadSplashScreenArtMask()) {
        if (RgnHandle region = MaskRegion(mask, frame)) {
            SetWindowShape(window, region);
            DisposeRgn(region);
        }
        KillPicture(mask);
    }
    // A Pascal string: length 1, then the space.
    unsigned char title[2] = {1, ' '};
    SetWTitle(window, title);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(window));
    Rect local{0, 0, frame.bottom - frame.top, frame.right - frame.left};
    DrawPicture(art, &local);
    SetPort(saved);
    KillPicture(art);
    // Shown last, after shape, title and art are in place.
    ShowWindow(window);
    return window;
}
