// The swatch pictures bevel buttons show for a colour, a line type, a marker or a fill
// pattern: a swatch of the setting and a small pop-up indicator, recorded as a picture
// that the button owns. Each maker is its swatch rectangle, what fills it and which
// indicator follows; one recorder does the clipping and the picture around them.
//
// Coordinates: L, T, R and B are the frame's left, top, right and bottom; M is its
// vertical middle, T + ceil((B - T) / 2) (the lower middle row for an odd height).
#include "graphics/swatches/SwatchPictures.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/GWorldHelpers.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/PatternDrawingEngineForQuartz.h"
#include "graphics/port/LineTypes.h"

#include <cstring>

namespace {

// The application's colours, with the values they start with when there is no
// application (headless tools).
RGBColor AppColour(int index, RGBColor fallback)
{
    if (TheGlobalApplicationClass)
        if (const RGBColor* c = TheGlobalApplicationClass->GetDefaultColor(index)) return *c;
    return fallback;
}

RGBColor TextBlack() { return AppColour(0, RGBColor{0, 0, 0}); }
RGBColor ShadowGrey() { return AppColour(13, RGBColor{36863, 36863, 36863}); }
RGBColor LightGrey() { return AppColour(14, RGBColor{45055, 45055, 45055}); }
RGBColor IndicatorGrey() { return AppColour(17, RGBColor{20479, 20479, 20479}); }
RGBColor DarkGrey() { return AppColour(18, RGBColor{12287, 12287, 12287}); }
RGBColor MarkerFillGrey() { return AppColour(25, RGBColor{20479, 20479, 20479}); }
RGBColor MarkerFillRose() { return AppColour(26, RGBColor{45055, 40959, 40959}); }

int32_t Middle(const Rect& f)
{
    return f.top + (f.bottom - f.top + 1) / 2;
}

void Pixel(int32_t h, int32_t v)
{
    MoveTo(h, v);
    LineTo(h, v);
}

void Row(int32_t from, int32_t to, int32_t v)
{
    MoveTo(from, v);
    LineTo(to, v);
}

void Fore(RGBColor c)
{
    RGBForeColor(&c);
}

// Five rows from a wide one to a single pixel: the down triangle (9 pixels wide at the
// top, ending 4 pixels left of the right edge) or the narrow one.
void DownTriangle(int32_t right, int32_t firstRow, bool narrow)
{
    for (int32_t k = 0; k < 5; ++k)
        Row(narrow ? right - 9 + k : right - 12 + k, narrow ? right - 1 - k : right - 4 - k, firstRow + k);
}

void UpTriangle(int32_t right, int32_t firstRow)
{
    for (int32_t k = 0; k < 5; ++k) Row(right - 12 + k, right - 4 - k, firstRow - k);
}

// The small corner mark at (x, y), a lower-right corner with its shadow.
void CornerMark(int32_t x, int32_t y)
{
    Fore(TextBlack());
    Row(x, x + 2, y + 2);
    Row(x + 1, x + 2, y + 1);
    Pixel(x + 2, y);
    Fore(ShadowGrey());
    Pixel(x - 1, y + 2);
    Pixel(x + 2, y - 1);
    Pixel(x, y + 1);
    Pixel(x + 1, y);
}

// The decorations of the backdrop-image swatch: two corner marks, the shadow and light
// edges, and two small strokes.
void BackdropDecorations(const Rect& f)
{
    const int32_t L = f.left, T = f.top, B = f.bottom;
    CornerMark(L + 19, B - 7);
    Fore(TextBlack());
    Row(L + 19, L + 21, T + 5);
    Row(L + 20, L + 21, T + 6);
    Pixel(L + 21, T + 7);
    Fore(ShadowGrey());
    Pixel(L + 18, T + 5);
    Pixel(L + 21, T + 8);
    Pixel(L + 19, T + 6);
    Pixel(L + 20, T + 7);
    Row(L + 10, L + 20, B - 10);
    Fore(LightGrey());
    MoveTo(L + 21, B - 10);
    LineTo(L + 21, T + 10);
    Fore(DarkGrey());
    MoveTo(L + 13, T + 12);
    LineTo(L + 13, T + 15);
    LineTo(L + 16, T + 15);
    Fore(TextBlack());
    MoveTo(L + 6, B - 7);
    LineTo(L + 9, B - 10);
}

// Records a picture of the frame: the clip is saved, the picture clipped to the frame,
// drawn by `draw`, closed, and the clip restored.
template <class Draw>
PicHandle RecordPicture(const Rect* frame, Draw draw)
{
    if (!frame) return nullptr;
    RgnHandle saved = NewRgn();
    if (!saved) return nullptr;
    GetClip(saved);
    OpenCPicParams params{*frame, 72 << 16, 72 << 16, -2, 0, 0};
    PicHandle picture = OpenCPicture(&params);
    if (picture) {
        ClipRect(frame);
        draw(*frame);
        ClosePicture();
    }
    SetClip(saved);
    DisposeRgn(saved);
    return picture;
}

// The swatch rectangles of the three sizes.
Rect WideSwatch(const Rect& f) { return Rect{f.top + 2, f.left + 5, f.bottom - 2, f.left + 20}; }
Rect SmallSwatch(const Rect& f) { return Rect{f.top + 7, f.left + 6, f.bottom - 7, f.left + 19}; }

void PaintAndFrame(const Rect& s, RGBColor colour)
{
    Fore(colour);
    PaintRect(&s);
    Fore(TextBlack());
    FrameRect(&s);
}

// The colour pattern of the application's table for the number.
void FillWithColourPattern(const Rect& s, int pattern)
{
    RGBColor black = TextBlack();
    if (!TheGlobalApplicationClass) return;
    GlobalApplicationClass::PatternDepotCoveringAllTypesOfPatterns* depot =
        TheGlobalApplicationClass->GetPatternNumber(pattern, &black);
    if (depot && depot->pattern) FillCRect(&s, depot->pattern);
}

void LoadQuartzPattern(Rect s, int pattern, RGBColor colour)
{
    Fore(colour);
    GrafPtr port = nullptr;
    GetPort(&port);
    LoadPatternIntoPict(pattern, &colour, &s, port);
    Fore(TextBlack());
    FrameRect(&s);
}

// The marker at size step 0, in grey when fill and outline share one colour, in rose when
// it has a fill, else black; then the indicator.
PicHandle MarkerPicture(SymbolMod* marker, const Rect* frame, bool small)
{
    if (!marker) return nullptr;
    // The swatch is recorded through the current port. A context the drawer still holds
    // from the last chart (a page already printed or exported, and perhaps freed) must not
    // receive it; the next chart hands the drawer its own context again.
    if (marker->GetCGRefForDrawing()) marker->ProvideTheCGRefForDrawing(nullptr);
    return RecordPicture(frame, [&](const Rect& f) {
        marker->SetPortMagnification(1.0);
        const int32_t M = Middle(f);
        const int32_t x = f.left + (f.right - f.left + 1) / 2 - (small ? 6 : 8);
        RGBColor fill = marker->DefaultHaveUniColorFillAndLine() ? MarkerFillGrey()
                        : marker->DefaultHaveFill()               ? MarkerFillRose()
                                                                  : TextBlack();
        marker->DrawSymbol(x, M - 1, 0, &fill);
        Fore(TextBlack());
        DownTriangle(f.right, small ? M + 3 : M + 2, small);
    });
}

// The frame inside a control's bounds: inset by 4 at the sides and 2 at top and bottom,
// by 2 all round, or the bounds themselves.
enum class Inset { kWide, kNarrow, kNone };

Rect FrameOf(ControlRef control, Inset inset)
{
    Rect b{0, 0, 0, 0};
    GetControlBounds(control, &b);
    switch (inset) {
    case Inset::kWide: return Rect{b.top + 2, b.left + 4, b.bottom - 2, b.right - 4};
    case Inset::kNarrow: return Rect{b.top + 2, b.left + 2, b.bottom - 2, b.right - 2};
    case Inset::kNone: break;
    }
    return b;
}

// The button frees the picture it showed as the new one goes in (it owns what it shows),
// so asking for the old one to go only checks that there was one; the log lines say what
// was there.
void CheckOldPicture(ControlRef control, bool logNonPicture)
{
    ControlButtonContentInfo content{};
    if (GetBevelButtonContentInfo(control, &content) != noErr) {
        SendCharMessage("getBevpitinf err");
        return;
    }
    if (content.contentType == kControlContentPictHandle) {
        if (!content.u.picture) SendCharMessage("No Picthandle to delete ");
    } else if (logNonPicture) {
        SendCharMessage("No Picthandle to delete according to flag");
    }
}

OSErr InstallPicture(ControlRef control, PicHandle picture)
{
    ControlButtonContentInfo content{};
    content.contentType = kControlContentPictHandle;
    content.u.picture = picture;
    return SetBevelButtonContentInfo(control, &content);
}

template <class Make>
OSErr ChangePicture(ControlRef control, int freeOld, Inset inset, Make make, bool logNonPicture = true)
{
    if (!control) return paramErr;
    Rect frame = FrameOf(control, inset);
    if (freeOld) CheckOldPicture(control, logNonPicture);
    return InstallPicture(control, make(&frame));
}

OSErr ChangeMarker(ControlRef control, SymbolMod* marker, int freeOld, bool small)
{
    if (!control) return paramErr;
    Rect frame = FrameOf(control, Inset::kWide);
    if (freeOld) CheckOldPicture(control, true);
    ControlButtonContentInfo content{};
    if (marker && marker->WillUseUnicodeGlyph()) {
        // A glyph marker is shown as the button's title.
        content.contentType = kControlContentTextOnly;
        SetBevelButtonContentInfo(control, &content);
        CFStringRef glyph = marker->GetUnicodeSymbAsCFStringRef();
        CFStringRef unknown = glyph ? nullptr : CFStringCreateWithCString(nullptr, "?", kCFStringEncodingUTF8);
        SetControlTitleWithCFString(control, glyph ? glyph : unknown);
        if (unknown) CFRelease(unknown);
        return 0;
    }
    PicHandle picture = MarkerPicture(marker, &frame, small);
    if (!picture) {
        content.contentType = kControlContentTextOnly;
        SetBevelButtonContentInfo(control, &content);
        return 1;
    }
    OSErr status = InstallPicture(control, picture);
    CFStringRef empty = CFStringCreateWithCString(nullptr, "", kCFStringEncodingUTF8);
    SetControlTitleWithCFString(control, empty);
    if (empty) CFRelease(empty);
    return status;
}

} // namespace

// ---- colour swatches

PicHandle UDialogUtils::GetPicHandleForColorSelBevelButton(RGBColor* colour, Rect* frame)
{
    if (!colour) return nullptr;
    return RecordPicture(frame, [&](const Rect& f) {
        const Rect s = WideSwatch(f);
        PaintAndFrame(s, *colour);
        DownTriangle(f.right, s.bottom - 5, false);
    });
}

PicHandle UDialogUtils::GetPicHandleForColorSelBevelButtonSmall(RGBColor* colour, Rect* frame)
{
    if (!colour) return nullptr;
    return RecordPicture(frame, [&](const Rect& f) {
        const Rect s = SmallSwatch(f);
        PaintAndFrame(s, *colour);
        CornerMark(s.right, s.bottom);
    });
}

PicHandle UDialogUtils::GetPicHandleForColorSelBevelButtonViewerSmall(RGBColor* colour, Rect* frame)
{
    if (!colour) return nullptr;
    return RecordPicture(frame, [&](const Rect& f) {
        PaintAndFrame(WideSwatch(f), *colour);
        DownTriangle(f.right, Middle(f) + 3, true);
    });
}

PicHandle UDialogUtils::GetPicHandleForColorSelBevelButtonViewerVerySmall(RGBColor* colour, Rect* frame)
{
    if (!colour) return nullptr;
    return RecordPicture(frame, [&](const Rect& f) {
        PaintAndFrame(Rect{f.top + 2, f.left + 2, f.bottom - 2, f.right - 2}, *colour);
    });
}

PicHandle UDialogUtils::GetPicHandleForColorSelBevelButtonSmallBackDropImage(RGBColor* colour, Rect* frame)
{
    if (!colour) return nullptr;
    return RecordPicture(frame, [&](const Rect& f) {
        PaintAndFrame(Rect{f.top + 10, f.left + 9, f.bottom - 10, f.left + 21}, *colour);
        BackdropDecorations(f);
    });
}

// ---- line types

PicHandle UDialogUtils::GetPicHandleForLineTypeSelBevelButton(int lineType, Rect* frame)
{
    PicHandle picture = RecordPicture(frame, [&](const Rect& f) {
        Fore(TextBlack());
        if (lineType == 25) {
            TextSize(11);
            MoveTo(f.left + 7, f.top + 11);
            DrawText("None", 0, 4);
        } else if (lineType > 0) {
            const char* mask = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetPointerToLineTypeCharArray(lineType - 1)
                                                         : GetStandardLineTypeMask(lineType - 1);
            if (mask && std::strlen(mask) == 64) {
                DrawLineUsingCharArrayCharVectHasBeenChecked(f.left + 7, f.top + 6, f.left + 66, f.top + 6, 1, mask);
            } else {
                MoveTo(f.left + 7, f.top + 6);
                LineTo(f.left + 66, f.top + 6);
            }
        }
        // The up-and-down indicator.
        const int32_t M = Middle(f);
        Fore(IndicatorGrey());
        DownTriangle(f.right, M, false);
        UpTriangle(f.right, M - 2);
    });
    Fore(TextBlack());
    return picture;
}

// ---- markers

PicHandle UDialogUtils::GetPicHandleForSymbolSelBevelButton(SymbolMod* marker, Rect* frame)
{
    return MarkerPicture(marker, frame, false);
}

PicHandle UDialogUtils::GetPicHandleForSymbolSelBevelButtonSmall(SymbolMod* marker, Rect* frame)
{
    return MarkerPicture(marker, frame, true);
}

// ---- patterns

PicHandle UDialogUtils::GetPicHandleForPatternSelBevelButton(int pattern, Rect* frame)
{
    return RecordPicture(frame, [&](const Rect& f) {
        const Rect s = WideSwatch(f);
        FillWithColourPattern(s, pattern);
        Fore(TextBlack());
        FrameRect(&s);
        DownTriangle(f.right, s.bottom - 5, false);
    });
}

PicHandle UDialogUtils::GetPicHandleForPatternSelBevelButtonSmall(int pattern, Rect* frame)
{
    return RecordPicture(frame, [&](const Rect& f) {
        const Rect s = SmallSwatch(f);
        FillWithColourPattern(s, pattern);
        Fore(TextBlack());
        FrameRect(&s);
        CornerMark(s.right, s.bottom);
    });
}

PicHandle UDialogUtils::GetPicHandleForPatternSelBevelButtonUseQuartzPatterns(int pattern, Rect* frame,
                                                                             RGBColor* colour)
{
    const RGBColor c = colour ? *colour : TextBlack();
    return RecordPicture(frame, [&](const Rect& f) {
        const Rect s = WideSwatch(f);
        LoadQuartzPattern(s, pattern, c);
        DownTriangle(f.right, s.bottom - 5, false);
    });
}

PicHandle UDialogUtils::GetPicHandleForPatternSelBevelButtonSmallUseQuartzPatterns(int pattern, Rect* frame,
                                                                                  RGBColor* colour)
{
    const RGBColor c = colour ? *colour : TextBlack();
    return RecordPicture(frame, [&](const Rect& f) {
        const Rect s = SmallSwatch(f);
        LoadQuartzPattern(s, pattern, c);
        CornerMark(s.right, s.bottom);
    });
}

// ---- changing a button's swatch

void UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(ControlRef control)
{
    ControlButtonContentInfo content{};
    if (!control || GetBevelButtonContentInfo(control, &content) != noErr) return;
    if (content.contentType != kControlContentPictHandle || !content.u.picture) return;
    // The button frees the picture it stops showing.
    ControlButtonContentInfo none{};
    none.contentType = kControlContentTextOnly;
    SetBevelButtonContentInfo(control, &none);
}

OSErr UDialogUtils::ChangePictBevelButtonColorPict(ControlRef control, RGBColor* colour, int freeOld)
{
    return ChangePicture(control, freeOld, Inset::kWide,
                         [&](Rect* f) { return GetPicHandleForColorSelBevelButton(colour, f); });
}

OSErr UDialogUtils::ChangePictBevelButtonColorPictSmall(ControlRef control, RGBColor* colour, int freeOld)
{
    return ChangePicture(control, freeOld, Inset::kNone,
                         [&](Rect* f) { return GetPicHandleForColorSelBevelButtonSmall(colour, f); });
}

OSErr UDialogUtils::ChangePictBevelButtonColorPictViewerSmall(ControlRef control, RGBColor* colour, int freeOld)
{
    return ChangePicture(control, freeOld, Inset::kWide,
                         [&](Rect* f) { return GetPicHandleForColorSelBevelButtonViewerSmall(colour, f); });
}

OSErr UDialogUtils::ChangePictBevelButtonColorPictViewerVerySmall(ControlRef control, RGBColor* colour, int freeOld)
{
    return ChangePicture(control, freeOld, Inset::kNarrow,
                         [&](Rect* f) { return GetPicHandleForColorSelBevelButtonViewerVerySmall(colour, f); });
}

OSErr UDialogUtils::ChangePictBevelButtonColorPictSmallBackdropImage(ControlRef control, RGBColor* colour, int freeOld)
{
    return ChangePicture(
        control, freeOld, Inset::kNone, [&](Rect* f) { return GetPicHandleForColorSelBevelButtonSmallBackDropImage(colour, f); },
        false);
}

OSErr UDialogUtils::ChangePictBevelButtonLineTypePict(ControlRef control, int lineType, int freeOld)
{
    return ChangePicture(control, freeOld, Inset::kWide,
                         [&](Rect* f) { return GetPicHandleForLineTypeSelBevelButton(lineType, f); });
}

OSErr UDialogUtils::ChangePictBevelButtonSymbolPict(ControlRef control, SymbolMod* marker, int freeOld)
{
    return ChangeMarker(control, marker, freeOld, false);
}

OSErr UDialogUtils::ChangePictBevelButtonSymbolPictSmall(ControlRef control, SymbolMod* marker, int freeOld)
{
    return ChangeMarker(control, marker, freeOld, true);
}

OSErr UDialogUtils::ChangePictBevelButtonPatternPict(ControlRef control, int pattern, int freeOld)
{
    return ChangePictBevelButtonPatternPict(control, pattern, freeOld, nullptr);
}

OSErr UDialogUtils::ChangePictBevelButtonPatternPict(ControlRef control, int pattern, int freeOld, RGBColor* colour)
{
    return ChangePicture(control, freeOld, Inset::kWide, [&](Rect* f) {
        return pattern < 0 ? GetPicHandleForPatternSelBevelButtonUseQuartzPatterns(-pattern - 1, f, colour)
                           : GetPicHandleForPatternSelBevelButton(pattern, f);
    });
}

OSErr UDialogUtils::ChangePictBevelButtonPatternPictSmall(ControlRef control, int pattern, int freeOld)
{
    return ChangePictBevelButtonPatternPictSmall(control, pattern, freeOld, nullptr);
}

OSErr UDialogUtils::ChangePictBevelButtonPatternPictSmall(ControlRef control, int pattern, int freeOld,
                                                          RGBColor* colour)
{
    return ChangePicture(control, freeOld, Inset::kNone, [&](Rect* f) {
        return pattern < 0 ? GetPicHandleForPatternSelBevelButtonSmallUseQuartzPatterns(-pattern - 1, f, colour)
                           : GetPicHandleForPatternSelBevelButtonSmall(pattern, f);
    });
}

// ---- Quartz patterns into pictures

int LoadPatternIntoPict(int number, RGBColor* colour, Rect* rect, CGrafPtr port)
{
    if (!rect || !port) return 0;
    const int32_t width = rect->right - rect->left, height = rect->bottom - rect->top;
    if (width <= 0 || height <= 0) return 0;
    Rect local{0, 0, height, width};
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &local, nullptr, nullptr, 0) != noErr || !world) return 0;
    PixMapHandle pixels = GetGWorldPixMap(world);
    if (pixels && LockPixels(pixels)) {
        SetGWorldToWhite(world, 1.0);
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        CGContextRef context = CGBitmapContextCreate(GetPixBaseAddr(pixels), width, height, 8, GetPixRowBytes(pixels),
                                                     space, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
        if (context) {
            CGContextTranslateCTM(context, 0, height);
            CGContextScaleCTM(context, 1, -1);
            GlobalApplicationClass::PatternDepotCoveringAllTypesOfPatterns depot;
            if (TheGlobalApplicationClass)
                depot = *TheGlobalApplicationClass->GetPatternNumber(number, colour);
            else {
                depot.number = number >= 0 ? number : 0;
                depot.colour = colour ? *colour : RGBColor{0, 0, 0};
            }
            FillRectWithQuartzPattern(context, &local, &depot);
            CGContextRelease(context);
        }
        if (space) CGColorSpaceRelease(space);
        // Unlocked first: the pixels were written behind the drawing module's back, and it
        // must read them anew before it copies them.
        UnlockPixels(pixels);
        // White pixels leave the picture's background showing.
        GrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(port);
        ForeColor(blackColor);
        BackColor(whiteColor);
        CopyBits(GetPortBitMapForCopyBits(world), GetPortBitMapForCopyBits(port), &local, rect, transparent, nullptr);
        SetPort(saved);
    }
    DisposeGWorld(world);
    return 1;
}

void FillRectWithQuartzPattern(CGContextRef context, Rect* rect,
                               GlobalApplicationClass::PatternDepotCoveringAllTypesOfPatterns* pattern)
{
    if (!context || !rect || !pattern || pattern->number < 0) return;
    PatternDrawingEngineForQuartz engine(1.0, &pattern->colour, 1.0f, context, pattern->number);
    CGContextBeginPath(context);
    CGContextMoveToPoint(context, rect->left + 0.5, rect->top + 0.5);
    CGContextAddLineToPoint(context, rect->right + 0.5, rect->top + 0.5);
    CGContextAddLineToPoint(context, rect->right + 0.5, rect->bottom + 0.5);
    CGContextAddLineToPoint(context, rect->left + 0.5, rect->bottom + 0.5);
    CGContextClosePath(context);
    CGContextFillPath(context);
}
