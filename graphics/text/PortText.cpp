// The port's text: the text state setters, measuring of strings (tokens removed) and the
// drawing of one string at the pen, through the Unicode text objects whenever a Quartz
// context is attached, Unicode mode is on, or the text is Greek or rotated, and through
// QuickDraw text otherwise. Rotated text in a recorded picture goes in as an offscreen image.
#include "graphics/port/GraphicsPort.h"
#include "graphics/text/FontDescription.h"
#include "graphics/text/UnicodeText.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/records/RectangleRecords.h"
#include "foundation/text/CoreText.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/KeptMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// A copy of the text with its style tokens removed (pilcrows as blanks), of any length.
std::string Stripped(const char* text) {
    std::string copy(text);
    copy.push_back(0);
    RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
    copy.resize(std::strlen(copy.c_str()));
    return copy;
}

// QuickDraw text calls take at most 32767 bytes: longer texts go in pieces cut at UTF-8
// character boundaries.
template <class Piece>
void ForEachPiece(const char* text, size_t limit, Piece piece) {
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t n = rest.size() > limit ? UTF8CutLength(rest, limit) : rest.size();
        if (n == 0) n = std::min(rest.size(), limit);  // not UTF-8: any cut will do
        piece(rest.data(), n);
        rest.remove_prefix(n);
    }
}
template <class Piece>
void ForEachQuickDrawPiece(const char* text, Piece piece) {
    ForEachPiece(text, 16000, [&](const char* p, size_t n) { piece(p, (int16_t)n); });
}

// The ascent or the descent of a text ("A" when there is none, 0 for an empty one): through
// the text layout engine in its mode, else (or when it fails) from the QuickDraw font once
// the port's text state is applied. The mode is asked only for a text that is measured, as
// asking it settles the mode of a Quartz port.
template <class InLayoutMode, class Measure, class ApplyTheTextState>
int TextAscentOrDescent(const char* text, bool ascent, InLayoutMode inLayoutMode, Measure measure,
                        ApplyTheTextState applyTheTextState) {
    if (!text) text = "A";
    if (!*text) return 0;
    std::string s = Stripped(text);
    if (s.empty()) return 0;
    if (inLayoutMode()) {
        int ok = 0;
        int m = measure(s.c_str(), &ok);
        if (ok) return m;
    }
    applyTheTextState();
    FontInfo info;
    ::GetFontInfo(&info);
    return ascent ? info.ascent : info.descent;
}

// Measures are 16.16 numbers (and QuickDraw widths 16-bit): long texts are measured in
// pieces short enough for any sane size, and the pieces' widths added up.
const size_t kMeasurePiece = 256;

// Measures of short texts through Unicode text objects, kept by all that decides them: what
// is measured, the text, and the face, size and font (by name or number) it is set in. A
// legend's or an axis's label is measured for its width, ascent and descent as it is placed,
// and each measure made an object of its own, gave it its font and laid it out three times
// before the text layer answered from the extents it had kept. Only measures that were had
// are kept, so that a failing one is logged each time as before; Greek texts are not kept,
// as the application's Greek letters may change.
constexpr size_t kKeptMeasureTextBytes = 48, kKeptMeasureFontNameBytes = 32, kKeptPortMeasures = 512;

struct PortMeasureKey {
    int32_t what;  // 0 width, 1 ascent, 2 descent, 3 the image's rectangle
    int32_t style, size, useFontID;
    uint64_t fontID;
    unsigned char fontName[kKeptMeasureFontNameBytes];  // length-prefixed
    uint32_t bytes;
    char text[kKeptMeasureTextBytes];
};

struct PortMeasure {
    int result;
    Rect rect;
};

draw_internal::KeptMeasures<PortMeasureKey, PortMeasure, kKeptPortMeasures>& TheKeptPortMeasures() {
    static auto* kept = new draw_internal::KeptMeasures<PortMeasureKey, PortMeasure, kKeptPortMeasures>();
    return *kept;
}

// The key of a measure, or false when the text or the font's name is too long to be kept.
// Every byte is set (the padding too), so keys compare as bytes.
bool PortMeasureKeyOf(int what, std::string_view text, int style, int size, const unsigned char* fontName, int useFontID,
                      unsigned long fontID, PortMeasureKey* key) {
    if (!FontDescriptionCacheEnabled() || text.size() > kKeptMeasureTextBytes) return false;
    if (!useFontID && (!fontName || fontName[0] >= kKeptMeasureFontNameBytes)) return false;
    std::memset(key, 0, sizeof *key);
    key->what = what;
    key->style = style;
    key->size = size;
    key->useFontID = useFontID != 0;
    if (useFontID)
        key->fontID = fontID;
    else
        std::memcpy(key->fontName, fontName, (size_t)fontName[0] + 1);
    key->bytes = (uint32_t)text.size();
    std::memcpy(key->text, text.data(), text.size());
    return true;
}

// The width of a text through Unicode text objects; ok 0 when an object could not be made.
int UnicodeWidthMeasured(const char* text, int greek, int style, int size, const RGBColor* colour, const unsigned char* fontName, int useFontID,
                 unsigned long fontID, CGContext* context, longRect* rect, int* ok) {
    *ok = 1;
    long total = 0;
    int pieces = 0;
    ForEachPiece(text, kMeasurePiece, [&](const char* p, size_t n) {
        if (!*ok) return;
        std::string piece(p, n);
        int made = greek;
        BXUnicodeObject object(piece.c_str(), &made);
        int set = made && (useFontID ? object.SetFont((BXFontStyle)style, size, colour, fontID)
                                     : object.SetFont((BXFontStyle)style, size, colour, fontName));
        if (set && context) object.ProvideTheCGContextRef(context, rect);
        if (!set || !object.SetRotationAngle(0)) {
            *ok = 0;
            return;
        }
        // Every measured width carries one extra unit; the sum carries it once.
        total += object.MeasureUniCodeStringWidth() - (pieces > 0 ? 1 : 0);
        ++pieces;
    });
    return (int)std::min<long>(total, 0x7FFFFFFF);
}

int UnicodeWidth(const char* text, int greek, int style, int size, const RGBColor* colour, const unsigned char* fontName, int useFontID,
                 unsigned long fontID, CGContext* context, longRect* rect, int* ok) {
    PortMeasureKey key;
    const bool keyed = !greek && PortMeasureKeyOf(0, text, style, size, fontName, useFontID, fontID, &key);
    PortMeasure kept;
    if (keyed && TheKeptPortMeasures().Find(key, &kept)) {
        *ok = 1;
        return kept.result;
    }
    const int width = UnicodeWidthMeasured(text, greek, style, size, colour, fontName, useFontID, fontID, context, rect, ok);
    if (keyed && *ok) TheKeptPortMeasures().Keep(key, PortMeasure{width, Rect{}});
    return width;
}

void ToPascal(const char* name, unsigned char out[256]) {
    size_t n = name ? UTF8CutLength(std::string_view(name), 255) : 0;
    out[0] = (unsigned char)n;
    if (n) std::memcpy(out + 1, name, n);
}

// A 16.16 value in the machine's byte order, as the text comments carry it.
void PutFixed(unsigned char* p, int32_t v) { std::memcpy(p, &v, 4); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Text state

int GraphicsPort::QuickDrawFaceOfStyle(int style) {
    switch (style) {
        case kBXItalic: return italic;
        case kBXBold: return bold;
        case kBXUnderline: return underline;
        case kBXBoldItalic: return bold | italic;
        case kBXItalicUnderline: return italic | underline;
        case kBXBoldItalicUnderline: return bold | italic | underline;
        case kBXBoldUnderline: return bold | underline;
        default: return 0;
    }
}

void GraphicsPort::ApplyQuickDrawTextState() {
    ::TextFont(fontFamilyNumber);
    ::TextFace((Style)QuickDrawFaceOfStyle(fontStyle));
    ::TextSize((int16_t)std::min(textSize, 32767));
}

void GraphicsPort::SetFont(short number) {
    Str255 name;
    if (FMGetFontFamilyName(number, name) != noErr) {
        number = 0;
        if (FMGetFontFamilyName(0, name) != noErr) name[0] = 0;
    }
    fontFamilyNumber = number;
    std::memcpy(fontName, name, (size_t)name[0] + 1);
    if (!quartzContext) ::TextFont(number);
}

void GraphicsPort::SetFont(const char* name) {
    ToPascal(name, fontName);
    // The system family has number 0 here, so "unknown" is asked for as such.
    FMFontFamily number = FMGetFontFamilyFromName(fontName);
    if (number == kInvalidFontFamily) return;  // unknown: the old family number stays with the new name
    fontFamilyNumber = number;
    if (!quartzContext) ::TextFont(number);
}

void GraphicsPort::SetFont(BxFontDescription* d) {
    if (!d) return;
    if (d->GetFamilyName())
        SetFont(d->GetFamilyName());
    else
        SetFont((short)d->GetFamilyNumber());
    SetFontStyle(d->GetStyle());
    SetTextSize(d->GetSize());
    RGBTextColor(d->GetColour());
}

void GraphicsPort::SetFontStyle(BXFontStyle style) {
    fontStyle = style;
    if (!quartzContext) ::TextFace((Style)QuickDrawFaceOfStyle(style));
}

void GraphicsPort::SetTextSize(int points) {
    double scaled = std::trunc((double)points * magnification);
    textSize = (int)std::clamp(scaled, 1.0, 32767.0);
    if (!quartzContext) ::TextSize((int16_t)textSize);
}

void GraphicsPort::SetTextSizeUnscaled(int points) {
    textSize = points;
    if (!quartzContext) ::TextSize((int16_t)std::clamp(points, -32768, 32767));
}

int GraphicsPort::SetTextSizeToSubscriptSize() {
    int previous = textSize;
    textSize = std::max(1, (int)std::trunc(textSize * subscriptSize * 0.01));
    if (!quartzContext) ::TextSize((int16_t)std::min(textSize, 32767));
    return previous;
}

int GraphicsPort::SetTextSizeToSuperscriptSize() {
    int previous = textSize;
    textSize = std::max(1, (int)std::trunc(textSize * superscriptSize * 0.01));
    if (!quartzContext) ::TextSize((int16_t)std::min(textSize, 32767));
    return previous;
}

void GraphicsPort::RGBTextColor(const RGBColor* c) {
    if (c) textColour.ChangeColor(c);
}

void GraphicsPort::RGBTextColor(RGBColMod* c) {
    if (c) textColour.ChangeColor(c->GetRGBolor());
}

void GraphicsPort::SetTextRotationAngle(double degrees) { textRotationAngle = degrees; }

void GraphicsPort::SetPortATSUMode(short mode) { atsuiTextMode = quartzContext ? 1 : mode; }

short GraphicsPort::GetPortATSUMode() {
    if (quartzContext) atsuiTextMode = 1;
    return atsuiTextMode;
}

void GraphicsPort::SystemTextSetup() {
    ::TextFont(0);
    ::TextFace(0);
    ::TextSize(0);
}

void GraphicsPort::ApplicationTextSetup() {
    ::TextFont(1);
    ::TextFace(0);
    ::TextSize(9);
}

// ---------------------------------------------------------------------------------------
// Measuring

int GraphicsPort::QuickDrawStringWidth(const char* text) {
    if (!quartzContext) ApplyQuickDrawTextState();
    long width = 0;
    ForEachPiece(text, kMeasurePiece, [&](const char* p, size_t n) { width += ::TextWidth(p, 0, (int16_t)n); });
    return (int)std::min<long>(width, 0x7FFFFFFF);
}

int GraphicsPort::MeasureThroughATSUI(const char* stripped, int what, Rect* out, int useFontID, unsigned long fontID, int* ok) {
    *ok = 0;
    if (what == 0) {
        RGBColor colour = textColour.colour;
        return UnicodeWidth(stripped, 0, fontStyle, textSize, &colour, fontName, useFontID, fontID, quartzContext, &screenReferenceRect, ok);
    }
    PortMeasureKey key;
    const bool keyed = PortMeasureKeyOf(what, stripped, fontStyle, textSize, fontName, useFontID, fontID, &key);
    PortMeasure kept;
    if (keyed && TheKeptPortMeasures().Find(key, &kept)) {
        if (what == 3) *out = kept.rect;
        *ok = 1;
        return kept.result;
    }
    int made = 0;
    BXUnicodeObject object(stripped, &made);
    if (!made) return 0;
    RGBColor colour = textColour.colour;
    int fontSet = useFontID ? object.SetFont((BXFontStyle)fontStyle, textSize, &colour, fontID)
                            : object.SetFont((BXFontStyle)fontStyle, textSize, &colour, fontName);
    if (!fontSet) return 0;
    if (quartzContext) object.ProvideTheCGContextRef(quartzContext, &screenReferenceRect);
    if (!object.SetRotationAngle(0)) return 0;
    int result = 0;
    switch (what) {
        case 0: result = object.MeasureUniCodeStringWidth(); break;
        case 1: result = object.MeasureUniCodeStringAscent(); break;
        case 2: result = object.MeasureUniCodeStringDescent(); break;
        default:
            if (!object.MeasureUniCodeStringWidthAndHeight(out)) return 0;
            result = 1;
            break;
    }
    if (keyed) TheKeptPortMeasures().Keep(key, PortMeasure{result, what == 3 ? *out : Rect{}});
    *ok = 1;
    return result;
}

int GraphicsPort::GetStringWidth(const char* text) {
    if (!text || !*text) return 0;
    std::string s = Stripped(text);
    if (s.empty()) return 0;
    if (GetPortATSUMode()) {
        int ok = 0;
        int w = MeasureThroughATSUI(s.c_str(), 0, nullptr, 0, 0, &ok);
        if (ok) return w;
        Core_Sys_Beep(100);
    }
    return QuickDrawStringWidth(s.c_str());
}


int GraphicsPort::GetStringAscent(const char* text) {
    auto measure = [this](const char* s, int* ok) { return MeasureThroughATSUI(s, 1, nullptr, 0, 0, ok); };
    auto applyTheTextState = [this] { if (!quartzContext) ApplyQuickDrawTextState(); };
    return TextAscentOrDescent(text, true, [this] { return GetPortATSUMode() != 0; }, measure, applyTheTextState);
}

int GraphicsPort::GetStringHeight(const char* text) { return GetStringAscent(text); }

int GraphicsPort::GetStringDescent(const char* text) {
    auto measure = [this](const char* s, int* ok) { return MeasureThroughATSUI(s, 2, nullptr, 0, 0, ok); };
    auto applyTheTextState = [this] { if (!quartzContext) ApplyQuickDrawTextState(); };
    return TextAscentOrDescent(text, false, [this] { return GetPortATSUMode() != 0; }, measure, applyTheTextState);
}

int GraphicsPort::GetStringWidthAndHeight(const char* text, Rect* out) {
    if (!text || !*text || !out || !GetPortATSUMode()) return 0;
    std::string s = Stripped(text);
    if (s.empty()) return 0;
    int ok = 0;
    Rect r;
    if (!MeasureThroughATSUI(s.c_str(), 3, &r, 0, 0, &ok) || !ok) return 0;
    *out = r;
    return 1;
}

int GraphicsPort::GetStringWidthAndHeight(const char* text, Rect* out, unsigned long fontID) {
    if (!text || !*text || !out || !GetPortATSUMode()) return 0;
    std::string s = Stripped(text);
    if (s.empty()) return 0;
    int ok = 0;
    Rect r;
    if (!MeasureThroughATSUI(s.c_str(), 3, &r, 1, fontID, &ok) || !ok) return 0;
    *out = r;
    return 1;
}

int GraphicsPort::GetStringWidth2(const char* text) {
    if (!text || !*text) return 0;
    std::string s = Stripped(text);
    double w = GetStringWidth(s.c_str());
    if (greekRunActive) w *= 1.25;
    return (int)std::trunc(w);
}

int GraphicsPort::GetValueStringWidth(double value) {
    char text[64];
    realtostr(text, sizeof text, value);
    return GetStringWidth(text);
}

// ---------------------------------------------------------------------------------------
// Drawing one string

template <class Font>
int GraphicsPort::DrawTheUnicodeText(BXUnicodeObject& object, Font font) {
    const RGBColor colour = textColour.colour;
    if (!object.SetFont((BXFontStyle)fontStyle, textSize, &colour, font)) {
        SendCharMessage("TextFontCreation failed");
        return -1;
    }
    if (quartzContext) {
        object.ProvideTheCGContextRef(quartzContext, &screenReferenceRect);
        Bx_CGContextSaveGState(quartzContext);
        CGContextSetAlpha(quartzContext, lineOpacity);
    }
    int drawn = object.SetRotationAngle(textRotationAngle);
    if (drawn) {
        drawn = object.DrawUnicodeString(currentDeviceH, currentDeviceV);
        if (!drawn) SendCharMessage("Text Drawing failed");
    }
    if (quartzContext) Bx_CGContextRestoreGState(quartzContext);
    return drawn;
}

void GraphicsPort::DrawCharStrOutPut(const char* text) {
    if (!text || !*text) return;
    CGrafPtr current = GetQDCurrentPort();
    const RGBColor colour = textColour.colour;
    if (textRotationAngle == 0 && GetPortATSUMode() == 0 && !greekRunActive && !quartzContext) {
        lastStringWidth = QuickDrawStringWidth(text);
        ::RGBForeColor(&colour);
        ForEachQuickDrawPiece(text, [](const char* p, int16_t n) { ::DrawText(p, 0, n); });
        return;
    }
    if (quartzContext || !IsPortPictureBeingDefined(current)) {
        // The QuickDraw width stands until the text is drawn and measured as it was drawn.
        int ok = greekRunActive ? 1 : 0;
        BXUnicodeObject object(text, &ok);
        if (!ok) {
            lastStringWidth = QuickDrawStringWidth(text);
            SendCharMessage("TextCreation failed");
            return;
        }
        const int drawn = DrawTheUnicodeText(object, static_cast<const unsigned char*>(fontName));
        if (drawn < 0) {
            lastStringWidth = QuickDrawStringWidth(text);
            return;
        }
        int measured = 0;
        if (drawn && std::strlen(text) > kMeasurePiece) {
            int width = UnicodeWidth(text, greekRunActive, fontStyle, textSize, &colour, fontName, 0, 0, quartzContext, &screenReferenceRect,
                                     &measured);
            if (measured) lastStringWidth = width;
        } else if (drawn) {
            lastStringWidth = object.MeasureUniCodeStringWidth();
            measured = 1;
        }
        if (!measured) lastStringWidth = QuickDrawStringWidth(text);
        return;
    }
    lastStringWidth = QuickDrawStringWidth(text);
    if (textRotationAngle == 0) {
        short remembered = fontFamilyNumber;
        if (greekRunActive) SetFont("Symbol");
        ApplyQuickDrawTextState();
        ::RGBForeColor(&colour);
        ForEachQuickDrawPiece(text, [](const char* p, int16_t n) { ::DrawText(p, 0, n); });
        if (greekRunActive) SetFont(remembered);
        return;
    }
    DrawRotatedTextIntoPicture(text);
}

void GraphicsPort::DrawRotatedTextIntoPicture(const char* text) {
    CGrafPtr port = GetQDCurrentPort();
    const RGBColor colour = textColour.colour;
    // The image of the rotated text is made with the recording suspended.
    PicHandle recording = SwapPortPicSaveHandle(port, nullptr);
    ApplyQuickDrawTextState();
    FontInfo info;
    ::GetFontInfo(&info);
    int width = GetStringWidth(text);
    OpaqueGrafPtr* image = nullptr;
    OpaqueGrafPtr* mask = nullptr;
    longRect box = {};
    long originX = 0, originY = info.descent;
    Point pen;
    ::GetPen(&pen);
    // Only the part of the image inside the clip's bounds can reach the picture: the image
    // is made of that part alone, the same pixels where they land. A label's whole image
    // is up to millions of pixels, of which a picture clipped to its frame keeps a few.
    // The one-bit mask of a part is not always the whole mask's part (some pixels at the
    // glyphs' edges differ), so a masked label's image is made whole.
    longRect part = {};
    {
        long partX = originX, partY = originY;
        GetSizeOfRectAndStringOrigo(width, info.ascent + info.descent, &partX, &partY, &box);
        const int64_t left = (int64_t)pen.h - partX, top = (int64_t)pen.v - box.bottom + partY;
        Rect bounds = {0, 0, 0, 0};
        if (RgnHandle clip = NewRgn()) {
            GetClip(clip);
            GetRegionBounds(clip, &bounds);
            DisposeRgn(clip);
        }
        part.left = (int32_t)std::clamp<int64_t>(bounds.left - left, 0, box.right);
        part.right = (int32_t)std::clamp<int64_t>(bounds.right - left, 0, box.right);
        part.top = (int32_t)std::clamp<int64_t>(bounds.top - top, 0, box.bottom);
        part.bottom = (int32_t)std::clamp<int64_t>(bounds.bottom - top, 0, box.bottom);
        // Nothing inside: one pixel still goes in, clipped away, so the picture holds the
        // same operations.
        if (part.right <= part.left || part.bottom <= part.top) part = longRect{0, 1, 0, 1};
        if (useRegionMaskForRotatedText) part = longRect{0, box.bottom, 0, box.right};
    }
    int made = CreateGWorldsForText(text, &image, &mask, width, info.ascent + info.descent, &box, &originX, &originY,
                                    useRegionMaskForRotatedText, useRegionMaskForRotatedText ? nullptr : &part);
    SetGWorld(port, nullptr);
    SwapPortPicSaveHandle(port, recording);
    if (!made) return;

    const RGBColor black = {0, 0, 0}, white = {65535, 65535, 65535};
    ::RGBForeColor(&black);
    ::RGBBackColor(&white);
    int32_t boxHeight = box.bottom - box.top;
    // The whole image's place, for the comments; the part's, for the pixels.
    Rect dest;
    dest.left = (int32_t)(pen.h - originX);
    dest.right = dest.left + (box.right - box.left);
    dest.top = (int32_t)(pen.v - boxHeight + originY);
    dest.bottom = dest.top + boxHeight;
    Rect pixels = {dest.top + part.top, dest.left + part.left, dest.top + part.bottom, dest.left + part.right};
    Rect source = {0, 0, part.bottom - part.top, part.right - part.left};

    RgnHandle maskRegion = nullptr;
    if (mask) {
        maskRegion = NewRgn();
        if (maskRegion && BitMapToRegion(maskRegion, GetPortBitMapForCopyBits(mask)) != noErr) {
            DisposeRgn(maskRegion);
            maskRegion = nullptr;
        }
        if (maskRegion) OffsetRgn(maskRegion, pixels.left, pixels.top);
    }

    Handle comment = nullptr;
    RgnHandle clip = NewRgn();
    if (clip) GetClip(clip);
    if (clip && RectInRgn(&dest, clip)) {
        // The rotated text for devices that read text comments; clipped away here.
        comment = NewHandleClear(10);
        if (comment) {
            int32_t angle = -(int32_t)std::trunc(textRotationAngle + 0.0001);
            unsigned char* p = reinterpret_cast<unsigned char*>(*comment);
            p[0] = 4;
            p[1] = 0;
            int16_t angle16 = (int16_t)angle;
            std::memcpy(p + 2, &angle16, 2);
            p[4] = 0;
            p[5] = 0;
            PutFixed(p + 6, (int32_t)((uint32_t)angle << 16));
            PicComment(150, 10, comment);
            Handle centre = NewHandleClear(8);
            PicComment(154, 8, centre);
            if (centre) DisposeHandle(centre);
            Rect empty = {0, 0, 0, 0};
            ClipRect(&empty);
            short remembered = fontFamilyNumber;
            if (greekRunActive) SetFont("Symbol");
            ApplyQuickDrawTextState();
            ::RGBForeColor(&colour);
            ForEachQuickDrawPiece(text, [](const char* q, int16_t n) { ::DrawText(q, 0, n); });
            if (greekRunActive) SetFont(remembered);
            ::RGBForeColor(&black);
            ::RGBBackColor(&white);
            SetClip(clip);
        }
    }
    CopyBits(GetPortBitMapForCopyBits(image), GetPortBitMapForCopyBits(port), &source, &pixels, maskRegion ? srcCopy : transparent, maskRegion);
    DisposeGWorld(image);
    if (mask) DisposeGWorld(mask);
    if (maskRegion) DisposeRgn(maskRegion);
    if (comment) {
        PicComment(151, 0, nullptr);
        DisposeHandle(comment);
    }
    if (clip) DisposeRgn(clip);
    ::MoveTo(pen.h, pen.v);
}

void GraphicsPort::DrawCharStrSymbol(const char* text, unsigned long fontID) {
    if (!text || !*text) return;
    int ok = 0;
    BXUnicodeObject object(text, &ok);
    if (!ok) {
        SendCharMessage("TextCreation failed");
        return;
    }
    DrawTheUnicodeText(object, fontID);
}

// ---------------------------------------------------------------------------------------
// Rotated text as offscreen images

void GraphicsPort::GetSizeOfRectAndStringOrigo(long W, long H, long* originX, long* originY, longRect* box) {
    if (!originX || !originY || !box) return;
    const double a = textRotationAngle;
    const long X0 = *originX, Y0 = *originY;
    if (a == 0) {
        box->top = 0;
        box->bottom = (int32_t)H;
        box->left = (int32_t)X0;
        box->right = (int32_t)W;
        return;
    }
    const double c = COS_DEG(-a), s = SIN_DEG(-a);
    const double dW = (double)W - X0, dH = (double)H - Y0;
    auto Px = [&](double u, double v) { return (long)std::trunc(u * c - v * s + X0); };
    auto Py = [&](double u, double v) { return (long)std::trunc(u * s + v * c + Y0); };
    const double us[4] = {0, dW, dW, 0}, vs[4] = {0, 0, dH, dH};
    long xmin = Px(0, 0), xmax = xmin, ymin = Py(0, 0), ymax = ymin;
    for (int i = 1; i < 4; ++i) {
        xmin = std::min(xmin, Px(us[i], vs[i]));
        xmax = std::max(xmax, Px(us[i], vs[i]));
        ymin = std::min(ymin, Py(us[i], vs[i]));
        ymax = std::max(ymax, Py(us[i], vs[i]));
    }
    // The margin is Y0 on both axes, in the origin and the box alike.
    *originX = X0 + (Px(0, dH) - Px(0, 0)) - (xmin - Y0);
    *originY = Y0 + (Py(dW, 0) - Py(0, 0)) - (ymin - Y0);
    box->top = 0;
    box->bottom = (int32_t)(ymax - ymin + 2 * Y0);
    box->left = 0;
    box->right = (int32_t)(xmax - xmin + 2 * Y0);
}

int GraphicsPort::CreateGWorldsForText(const char* text, OpaqueGrafPtr** image, OpaqueGrafPtr** mask, long width, long height, longRect* box,
                                       long* originX, long* originY, int wantMask, const longRect* part) {
    if (!image || !mask || !box || !originX || !originY) return 0;
    *image = nullptr;
    *mask = nullptr;
    longRect r = {};
    GetSizeOfRectAndStringOrigo(width, height, originX, originY, &r);
    *box = r;
    if (r.right <= 0 || r.bottom <= 0) return 0;
    // A rotated label of absurd length would ask for gigabytes of pixels: it is not drawn.
    // Four million pixels are eight pages at the port's 72 dpi; the 32 million allowed
    // before made one long label cost a 128 MB image, its mask and region, seconds a draw.
    if (r.right > 32767 || r.bottom > 32767 || (int64_t)r.right * r.bottom > 4 * 1024 * 1024) {
        SendCharMessage("Text image too large");
        return 0;
    }
    // The piece made: the whole box unless a part inside it is asked for. The text's origin
    // is counted from the box's bottom left, so within the piece it moves by the piece's
    // left and by its bottom's distance from the box's.
    int32_t pieceWidth = r.right, pieceHeight = r.bottom;
    double penX = (double)*originX, penY = (double)*originY;
    if (part && part->left >= 0 && part->top >= 0 && part->right <= r.right && part->bottom <= r.bottom && part->right > part->left &&
        part->bottom > part->top) {
        pieceWidth = part->right - part->left;
        pieceHeight = part->bottom - part->top;
        penX = (double)(*originX - part->left);
        penY = (double)(*originY - (r.bottom - part->bottom));
    }
    longRect frame = {};
    SetlongRect(&frame, 0, 0, pieceWidth, pieceHeight);
    const RGBColor black = {0, 0, 0};
    // One pass: a port of the given depth with the text drawn at the origin; 1 with its
    // world handed over, 0 when the port could not be made or (strict) the text failed.
    auto pass = [&](int depth, const RGBColor& colour, int strict, OpaqueGrafPtr** out) -> int {
        int ok = 0;
        GraphicsPort* offscreen = new GraphicsPort(frame, depth, &ok);
        if (!ok) {
            delete offscreen;
            return 0;
        }
        offscreen->BeginDrawing(window, 1);
        offscreen->World(0, 0, pieceWidth, pieceHeight);
        offscreen->AxisOrientation(0, 0);
        offscreen->SetPortATSUMode(1);
        offscreen->PortMoveto(penX, penY);
        int drawn = 1;
        int made = greekRunActive ? 1 : 0;
        BXUnicodeObject object(text, &made);
        if (made) {
            if (!object.SetFont((BXFontStyle)fontStyle, textSize, &colour, fontName)) {
                SendCharMessage("TextFontCreation failed");
                drawn = 0;
            } else if (!object.SetRotationAngle(textRotationAngle)) {
                drawn = 0;
            } else if (!object.DrawUnicodeString()) {
                SendCharMessage("Text Drawing failed");
                drawn = 0;
            }
        }
        offscreen->EndDrawing();
        *out = offscreen->GiveMeYourGWorldAndLetMeTakeOverOwnership();
        delete offscreen;
        if (strict && !drawn) {
            if (*out) DisposeGWorld(*out);
            *out = nullptr;
            return 0;
        }
        return *out != nullptr;
    };
    if (!pass(32, textColour.colour, 0, image)) return 0;
    if (!wantMask) return 1;
    if (!pass(1, black, 1, mask)) {
        DisposeGWorld(*image);
        *image = nullptr;
        return 0;
    }
    return 1;
}
