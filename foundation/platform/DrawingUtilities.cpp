/*
 * Serves windows and charts with conversions between platform types, measurements of pictures,
 * PDFs and text, and changes to controls. Most functions stand alone; several are layers, with
 * UTF-8 measuring resting on CFString measuring, the control sizing calls on one frame routine,
 * and the offscreen worlds on one overload that takes a Rect. Strings and worlds that are returned
 * belong to the caller, while temporary handles and CF objects are released here. The one state
 * changed between calls is the icon counter in the global runtime flags, which must exist before
 * an icon is registered.
 */
#include "foundation/platform/DrawingUtilities.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/TextEncodings.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"
#include "platform/icons/Icons.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

// ---- font styles and text-box kinds

BXFontStyle GetFontStyleFromInteger(int item)
{
    // Indexed directly by menu item, so slot 0 is only a filler: items of 0 or less return before
    // the lookup.
    static const BXFontStyle codes[11] = {
        kBXPlain,         kBXPlain,         kBXBold,          kBXItalic,      kBXUnderline,   kBXBoldItalic,
        kBXBoldUnderline, kBXBoldItalicUnderline, kBXItalicUnderline, kBXDrawnPlain9, kBXDrawnPlain10};
    if (item <= 0) return kBXPlain;
    if (item > 10) return kBXNoStyle;
    return codes[item];
}

int GetIntegerFromFontStyle(BXFontStyle code)
{
    // Indexed by style code, whose order is not the menu's: code 1 is item 3 and code 2 is item 2.
    // This table and the one above must change together.
    static const int items[11] = {1, 3, 2, 4, 5, 8, 7, 6, 255, 9, 10};
    if (code < 0 || code > 10) return 255;
    return items[code];
}

int IsThisATitleTextBox(int kind)
{
    switch (kind) {
    // Up to 15 these are the kinds whose bit of value 2 is clear, but 16 and 17 give 0, so a bit
    // test alone would not match the list.
    case 0: case 1: case 4: case 5: case 8: case 9: case 12: case 13: return 1;
    default: return 0;
    }
}

// ---- pictures and PDF

GWorldPtr CreateUnLockedGWorldFromPict(PicHandle pic, const Rect* r)
{
    if (!pic || !r) return nullptr;
    // Moved to the origin with the size kept: top 10, left 20, bottom 110, right 220 becomes 100
    // high and 200 wide. An empty or inverted rectangle is refused before anything is allocated.
    Rect bounds{0, 0, r->bottom - r->top, r->right - r->left};
    if (bounds.bottom <= 0 || bounds.right <= 0) return nullptr;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap) != noErr || !world) return nullptr;
    PixMapHandle pixels = GetGWorldPixMap(world);
    // The pixels must stay locked while they are drawn into. They are unlocked again before the
    // return, so the caller has to lock them before touching them directly.
    if (!LockPixels(pixels)) {
        DisposeGWorld(world);
        return nullptr;
    }
    // The failures above return before this switch, so only the path from here on has a port to
    // restore.
    SetGWorld(world, nullptr);
    DrawPicture(pic, &bounds);
    UnlockPixels(pixels);
    SetGWorld(savedPort, savedDevice);
    return world;
}

GWorldPtr CreateUnLockedGWorldFromPict(PicHandle pic, const longRect* r)
{
    if (!r) return nullptr;
    // Rect takes its sides in the order top, left, bottom, right. A null picture is caught by the
    // overload called next.
    Rect rect{r->top, r->left, r->bottom, r->right};
    return CreateUnLockedGWorldFromPict(pic, &rect);
}

GWorldPtr CreateUnLockedGWorldFromPict(PicHandle pic)
{
    if (!pic) return nullptr;
    PictInfo info{};
    if (GetPictInfo(pic, &info, 0, 0, 0, 0) != noErr) return nullptr;
    if (info.commentHandle) DisposeHandle(info.commentHandle);
    if (info.fontHandle) DisposeHandle(info.fontHandle);
    // The source rectangle is used as it stands, without scaling to 72 dots per inch: a side of
    // 600 gives a world of 600 whatever the resolution.
    return CreateUnLockedGWorldFromPict(pic, &info.sourceRect);
}

int GetPictureInformationReturnTrueIfOnlyBitImage(PicHandle pic)
{
    if (!pic) return 0;
    PictInfo info{};
    if (GetPictInfo(pic, &info, 1, 0, 0, 0) != noErr) return 0;
    if (info.commentHandle) DisposeHandle(info.commentHandle);
    if (info.fontHandle) DisposeHandle(info.fontHandle);
    // The answer rests on the absence of these kinds and not on finding an image, so an empty
    // picture also gives 1. A one-bit bitmap counts against it.
    return info.lineCount == 0 && info.rectCount == 0 && info.rRectCount == 0 && info.ovalCount == 0 &&
           info.arcCount == 0 && info.polyCount == 0 && info.regionCount == 0 && info.bitMapCount == 0;
}

int GetPDFSizeInformatio(Handle pdf, double* x, double* y, double* width, double* height)
{
    if (!pdf || !*pdf) return 0;
    Size size = GetHandleSize(pdf);
    if (size <= 0) return 0;
    // The provider reads the handle's bytes in place, without a copy, so the handle must not move
    // until both document and provider have been released.
    HLock(pdf);
    int result = 0;
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, *pdf, (size_t)size, nullptr);
    if (provider) {
        CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
        if (document) {
            if (CGPDFDocumentGetNumberOfPages(document) >= 1) {
                CGRect box = CGPDFDocumentGetMediaBox(document, 1);
                // Outputs are written only on success and any of them may be null. The origin is
                // passed on as well, since a media box need not start at (0, 0).
                if (x) *x = box.origin.x;
                if (y) *y = box.origin.y;
                if (width) *width = box.size.width;
                if (height) *height = box.size.height;
                result = 1;
            }
            CGPDFDocumentRelease(document);
        }
        CGDataProviderRelease(provider);
    }
    HUnlock(pdf);
    return result;
}

bool IsAPlaceablePDFPage(Handle pdf)
{
    constexpr double kLargestSide = 32767;
    double x = 0, y = 0, width = 0, height = 0;
    // The size is judged only after the read succeeds; the origin plays no part. A page of 612 by
    // 792 passes, while one 0.5 wide or 40000 high does not.
    return GetPDFSizeInformatio(pdf, &x, &y, &width, &height) && width >= 1 && height >= 1 && width <= kLargestSide &&
           height <= kLargestSide;
}

// ---- theme text and titles

int MeasureThemeCFString(CFStringRef text, uint16_t themeFont, long* width, long* height)
{
    if (width) *width = 0;
    if (height) *height = 0;
    if (!text) return 0;
    Point size{0, 0};
    // The call requires a place for the baseline, but only the size is passed on: h as width and v
    // as height.
    int16_t baseline = 0;
    if (GetThemeTextDimensions(text, themeFont, kThemeStateActive, false, &size, &baseline) != noErr) return 0;
    if (width) *width = size.h;
    if (height) *height = size.v;
    return 1;
}

int MeasureUTF8EncodedString(const char* utf8, uint16_t themeFont, long* width, long* height)
{
    // Zeroed here as well, because a null or unconvertible text returns before the CFString
    // version can do it.
    if (width) *width = 0;
    if (height) *height = 0;
    if (!utf8) return 0;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, utf8, kCFStringEncodingUTF8);
    if (!s) return 0;
    int ok = MeasureThemeCFString(s, themeFont, width, height);
    CFRelease(s);
    return ok;
}

int DrawThemeTextAtPosition(long x, long y, const char* text, uint16_t themeFont, uint32_t encoding)
{
    if (!text) return 0;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, text, encoding);
    // Each encoding is tried only if the one before made no string. Mac Roman comes last because
    // it assigns a character to every byte, so text that is not valid UTF-8 still yields something
    // to draw.
    if (!s) s = Bx_CreateCFStringFromCString(nullptr, text, kCFStringEncodingUTF8);
    if (!s) s = Bx_CreateCFStringFromCString(nullptr, text, kCFStringEncodingMacRoman);
    if (!s) return 0;
    long w = 0, h = 0;
    Rect box;
    box.left = (int32_t)x;
    box.bottom = (int32_t)y;
    // y is the bottom edge and the box grows upward, with a fifth of the height to spare. For x
    // 10, y 100 and a text 50 by 20 the box runs from left 10 to right 60 and from top 76 to
    // bottom 100.
    if (MeasureThemeCFString(s, themeFont, &w, &h)) {
        box.right = (int32_t)(x + w);
        box.top = (int32_t)(y - 1.2 * (double)h);
    } else {
        // Without a measurement the box is a generous line wide enough for a label.
        box.right = (int32_t)(x + 1000);
        box.top = (int32_t)(y - 18);
    }
    DrawThemeTextBox(s, themeFont, kThemeStateActive, false, &box, teFlushDefault, nullptr);
    CFRelease(s);
    return 1;
}

char* CreateWindowTitleAsUTF8EncodedString(WindowRef window)
{
    std::string title;
    CFStringRef s = nullptr;
    // The copied string is ours to release. If the title cannot be copied or converted, title
    // stays empty and becomes a single space below.
    if (window && CopyWindowTitleAsCFString(window, &s) == noErr && s) {
        char buffer[2048];
        if (Bx_GetCStringFromCFString(s, buffer, 2047, kCFStringEncodingUTF8)) title = buffer;
        CFRelease(s);
    }
    if (title.empty()) title = " ";
    return CreateCharStringFromString(title.c_str());
}

// ---- controls and menus

void ChangeControlWidth(ControlRef control, long delta)
{
    if (!control) return;
    Rect r;
    GetControlBounds(control, &r);
    // delta is added to the present width and may be negative: 100 with -20 gives 80. The height
    // is passed back as read, and no minimum is applied.
    SizeControl(control, (SInt32)(r.right - r.left + delta), r.bottom - r.top);
}

void ChangeControlHeight(ControlRef control, long delta)
{
    if (!control) return;
    Rect r;
    GetControlBounds(control, &r);
    SizeControl(control, r.right - r.left, (SInt32)(r.bottom - r.top + delta));
}

namespace {

// The control's frame with the given parts changed (a null part stays as it is); nothing
// without a control or its frame.
void ChangeControlFrame(ControlRef control, const double* x, const double* y, const double* width,
                        const double* height)
{
    // The whole frame is read, changed in part and written back, so whatever the caller left null
    // keeps its current value.
    HIRect frame;
    if (!control || HIViewGetFrame(control, &frame) != noErr) return;
    if (x) frame.origin.x = *x;
    if (y) frame.origin.y = *y;
    if (width) frame.size.width = *width;
    if (height) frame.size.height = *height;
    HIViewSetFrame(control, &frame);
}

} // namespace

void HIMoveControl(ControlRef control, double x, double y)
{
    // The addresses of the arguments mark the parts to change. The position is in the coordinates
    // of the parent view, as view frames are.
    ChangeControlFrame(control, &x, &y, nullptr, nullptr);
}

void HISizeControl(ControlRef control, double width, double height)
{
    ChangeControlFrame(control, nullptr, nullptr, &width, &height);
}

void HISizeControlWidth(ControlRef control, double width)
{
    ChangeControlFrame(control, nullptr, nullptr, &width, nullptr);
}

void HISizeControlHeight(ControlRef control, double height)
{
    ChangeControlFrame(control, nullptr, nullptr, nullptr, &height);
}

void CopyRectToHIRect(const Rect* r, CGRect* h)
{
    if (!r || !h) return;
    h->origin.x = r->left;
    h->origin.y = r->top;
    h->size.width = r->right - r->left;
    h->size.height = r->bottom - r->top;
}

void CopyHIRectToRect(const CGRect* h, Rect* r)
{
    if (!h || !r) return;
    r->left = (int32_t)h->origin.x;
    r->top = (int32_t)h->origin.y;
    // The right and bottom edges are built from the already truncated left and top. An x of 10.6
    // with width 20.6 gives left 10 and right 30, where truncating the sum 31.2 would give 31.
    r->right = (int32_t)(r->left + h->size.width);
    r->bottom = (int32_t)(r->top + h->size.height);
}

Rect* ShrinkRect(Rect* r, int d)
{
    if (!r) return r;
    // Each side moves by d, so width and height lose twice that; a negative d enlarges. Nothing
    // stops the edges crossing: a width of 10 with d 6 becomes -2. The same pointer is returned so
    // that calls can be nested.
    r->left += d;
    r->top += d;
    r->right -= d;
    r->bottom -= d;
    return r;
}

int32_t bx_PopUpMenuSelect(MenuRef menu, short top, short left, short item)
{
    // The position is given as top, then left, the reverse of the usual x, y order.
    return PopUpMenuSelect(menu, top, left, item);
}

int GetTheBevelButtonMenuValue(ControlRef control)
{
    MenuItemIndex value = 0;
    // A failed reading looks the same to the caller as a menu standing at item 1.
    if (!control || GetBevelButtonMenuValue(control, &value) != noErr) return 1;
    return value;
}

long GetDataBrowserFirstSelectedItem(ControlRef browser)
{
    if (!browser) return -1;
    Handle items = NewHandle(0);
    if (!items) return -1;
    long result = -1;
    if (GetDataBrowserItems(browser, kDataBrowserNoItem, true, kDataBrowserItemIsSelected, items) == noErr) {
        size_t n = (size_t)GetHandleSize(items) / sizeof(DataBrowserItemID);
        if (n > 0) {
            // The pointer is good only while the handle lives, so the search finishes before the
            // handle is disposed.
            const DataBrowserItemID* ids = reinterpret_cast<const DataBrowserItemID*>(*items);
            DataBrowserItemID smallest = ids[0];
            for (size_t i = 1; i < n; ++i)
                if (ids[i] < smallest) smallest = ids[i];
            // Turns IDs counted from 1 into an index counted from 0: a selection of 7, 3 and 9
            // gives 2. The lowest ID wins, whatever order the rows are displayed in.
            result = (long)smallest - 1;
        }
    }
    DisposeHandle(items);
    return result;
}

// ---- HFS Unicode names

OSErr FillInFSSpecFromFsRef(const FSRef* ref, FSSpec* spec)
{
    if (!ref || !spec) return paramErr;
    return FSGetCatalogInfo(ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr);
}

OSErr FillInHFS_UTF16Filename(const FSRef* ref, HFSUniStr255* name)
{
    if (!ref || !name) return paramErr;
    return FSGetCatalogInfo(ref, kFSCatInfoNone, nullptr, name, nullptr, nullptr);
}

OSErr FillInHFS_UTF16FilenameFromFSSpec(const FSSpec* spec, HFSUniStr255* name)
{
    if (!spec || !name) return paramErr;
    FSRef ref;
    // The name is read through an FSRef, which can be made only for an existing file; otherwise
    // that error is returned and name is left alone.
    OSErr error = FSpMakeFSRef(spec, &ref);
    if (error != noErr) return error;
    return FillInHFS_UTF16Filename(&ref, name);
}

int CreateCFStringFromHFSUniStr255(const HFSUniStr255* name, CFStringRef* out)
{
    // 0 means success here, the opposite of the measuring functions above. On success the caller
    // owns the string and must release it.
    if (!name || !out) return 1;
    *out = CFStringCreateWithCharacters(nullptr, name->unicode, name->length > 255 ? 255 : name->length);
    return *out ? 0 : 1;
}

char* CreateUTF8CSTringFromHFSUniStr255(const HFSUniStr255* name)
{
    if (!name) return nullptr;
    size_t units = name->length > 255 ? 255 : name->length;
    std::string utf8;
    if (!UTF16ToUTF8(std::u16string_view((const char16_t*)name->unicode, units), &utf8)) return nullptr;
    // UTF-8 needs at most 3 bytes for a UTF-16 unit, so 4 per unit leaves room to spare: 10 units
    // give 44 bytes and the longest name of 255 gives 1024.
    size_t capacity = 4 * units + 4;
    if (utf8.size() + 1 > capacity) return nullptr;
    char* out = new (std::nothrow) char[capacity];
    if (!out) return nullptr;
    std::memcpy(out, utf8.c_str(), utf8.size() + 1);
    return out;
}

char* CreateCharStringFromString(const char* text)
{
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    char* out = new (std::nothrow) char[n + 1];
    // n + 1 bytes take the terminator along. A failed allocation gives null, just as a null text
    // does.
    if (out) std::memcpy(out, text, n + 1);
    return out;
}

// ---- icons

const char* GetSupportContact() { return "support@quorel.org"; }

OSErr Bx_RegisterIconRefFromIconFile(OSType creator, OSType type, const FSSpec* file, IconRef* icon, long id)
{
    // Counted up on every call, even one that fails later, so no two calls share a made type while
    // the counter stays within its three digits.
    int32_t counter = ++TheGlobalApplicationRuntimeFlags->iconCounter;
    OSErr error = paramErr;
    if (file && counter >= 0 && counter <= 999) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", (int)counter);
        // Packs four characters into the type, highest byte first: counter 7 prints as "007" and
        // makes 'I007'.
        OSType made = ((OSType)'I' << 24) | ((OSType)(unsigned char)digits[0] << 16) |
                      ((OSType)(unsigned char)digits[1] << 8) | (OSType)(unsigned char)digits[2];
        error = RegisterIconRefFromIconFile(GetAppCreator(), made, file, icon);
        if (error == noErr) return noErr;
        FSRef ref;
        // A second route to the same registration, by FSRef, for a file the first call refused.
        if (FSpMakeFSRef(file, &ref) == noErr) {
            error = RegisterIconRefFromFSRef(GetAppCreator(), made, &ref, icon);
            if (error == noErr) return noErr;
        }
    }
    // Reached when the made type failed or the counter is out of range; error now holds the result
    // of this last attempt, which is the one the message reports.
    if (file) {
        error = RegisterIconRefFromIconFile(creator, type, file, icon);
        if (error == noErr) return noErr;
    }
    std::string message;
    // The file name is a Pascal string, so its length comes from name[0] and its text starts one
    // byte later.
    if (file && file->name[0]) {
        message = "OS X refused to register the Icon file: " + std::string((const char*)file->name + 1, file->name[0]) +
                  " with ID: " + std::to_string(std::labs(id));
    } else {
        message = "OS X refused to register the Icon file with ID: " + std::to_string(id);
    }
    message += " with RefID: " + std::to_string(counter) + " with ErrID: " + std::to_string(error);
    std::string explanation =
        std::string("The application will continue to run, but some icons may be incorrectly displayed. However, "
                    "report the error to: ") + GetSupportContact();
    AlertTheUserWithThisMessage(message.c_str(), explanation.c_str());
    // The result is now that of fetching the help icon, so a caller can receive noErr after the
    // alert, with the help icon in place of its own.
    return GetIconRef(kOnSystemDisk, kSystemIconsCreator, kHelpIcon, icon);
}

// ---- time zone

int GetTimeZoneFromUTCZoneIncreasingWestward()
{
    // The offset is the one in force now, so daylight saving counts: New York gives 5 in winter
    // and 4 in summer. Part hours are cut toward zero, so India, at 19800 seconds east, gives -5.
    time_t now = time(nullptr);
    struct tm local;
    if (!localtime_r(&now, &local)) return 0;
    // tm_gmtoff is seconds east of UTC; westward hours are its negation.
    return (int)(-local.tm_gmtoff / 3600);
}
