// Free text-layout routines: string helpers, conversions between UTF-8 and the system's
// encoding, styles from theme fonts and family names, and drawing or measuring UTF-16 text
// in one line or broken into lines of a width.
#include "graphics/text/UnicodeText.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/TextEncodings.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

// Nothing is kept between calls here; the system encoding is read afresh from the application's
// flags. The two style makers look a font up by name and meet in MakeStyle, whose style then
// belongs to the caller, ready for the render and measure routines. Those build a layout over
// UTF-16 text, split it with BreakLines when the line width is not 0, and dispose of the layout
// before returning. The CFString forms copy the characters into a buffer first and then take the
// same path.
char* MyStrCpy(char* destination, const char* source) {
    if (!destination || !source) return destination;
    return std::strcpy(destination, source);
}

// A null text counts as length 0.
long MyStrLen(const char* text) { return text ? (long)std::strlen(text) : 0; }

// The destination must already hold a terminated string and have room for both texts and the
// terminator.
char* MyStrCat(char* destination, const char* source) {
    if (!destination || !source) return destination;
    return std::strcat(destination, source);
}

// Goes through a CFString, so any pair of encodings works. The caller owns the result; null means
// a null text, a failed conversion or no memory.
static char* Recode(const char* text, CFStringEncoding from, CFStringEncoding to) {
    if (!text) return nullptr;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, text, from);
    if (!s) return nullptr;
    // Sized from the input's bytes, not its characters: 5 bytes give room for 20 and the
    // terminator.
    const size_t capacity = 4 * std::strlen(text) + 1;
    char* out = new (std::nothrow) char[capacity];
    if (out && !Bx_GetCStringFromCFString(s, out, (long)capacity, to)) {
        delete[] out;
        out = nullptr;
    }
    CFRelease(s);
    return out;
}

// Without the flags record both conversions run from UTF-8 to UTF-8.
static CFStringEncoding SystemEncoding() {
    return TheGlobalApplicationTextEncodingFlags ? TheGlobalApplicationTextEncodingFlags->systemScriptEncoding : kCFStringEncodingUTF8;
}

// Malformed UTF-8 is refused before any conversion is tried.
char* CreateMachineEncodedStringFromUTF8String(const char* utf8) {
    if (!utf8 || !IsValidUTF8(utf8)) return nullptr;
    return Recode(utf8, kCFStringEncodingUTF8, SystemEncoding());
}

char* CreateUTF8StringFromMachineEncodedString(const char* text) { return Recode(text, SystemEncoding(), kCFStringEncodingUTF8); }

// A style with the font, size, horizontal glyphs, an optional colour and the five face
// Booleans of QuickDraw style bits 0, 1, 2, 5 and 6.
static OSStatus MakeStyle(ATSUFontID font, Fixed size, const RGBColor* colour, Style bits, ATSUStyle* outStyle) {
    if (!outStyle) return paramErr;
    *outStyle = nullptr;
    ATSUStyle style = nullptr;
    OSStatus err = ATSUCreateStyle(&style);
    if (err != noErr) return err;
    const ATSUAttributeTag kVerticalCharacterTag = 264;
    uint16_t horizontal = 0;
    // QuickDraw's outline (8) and shadow (16) bits are not carried over. Bits of 33, for example,
    // set bold and condensed and write the other three faces as off.
    Boolean faces[5] = {(Boolean)((bits & 1) != 0), (Boolean)((bits & 2) != 0), (Boolean)((bits & 4) != 0), (Boolean)((bits & 32) != 0),
                        (Boolean)((bits & 64) != 0)};
    RGBColor c = colour ? *colour : RGBColor{0, 0, 0};
    // The three lists run in parallel, so an entry added to one needs its partner in the others.
    // The values are addresses of locals, which must outlive the ATSUSetAttributes call.
    std::vector<ATSUAttributeTag> tags = {kATSUFontTag, kATSUSizeTag, kVerticalCharacterTag};
    std::vector<ByteCount> sizes = {sizeof font, sizeof size, sizeof horizontal};
    std::vector<ATSUAttributeValuePtr> values = {&font, &size, &horizontal};
    // With no colour the tag is left out and the style keeps the text layer's default.
    if (colour) {
        tags.push_back(kATSUColorTag);
        sizes.push_back(sizeof c);
        values.push_back(&c);
    }
    const ATSUAttributeTag faceTags[5] = {kATSUQDBoldfaceTag, kATSUQDItalicTag, kATSUQDUnderlineTag, kATSUQDCondensedTag, kATSUQDExtendedTag};
    for (int i = 0; i < 5; ++i) {
        tags.push_back(faceTags[i]);
        sizes.push_back(sizeof(Boolean));
        values.push_back(&faces[i]);
    }
    err = ATSUSetAttributes(style, tags.size(), tags.data(), sizes.data(), values.data());
    if (err != noErr) {
        ATSUDisposeStyle(style);
        return err;
    }
    *outStyle = style;
    return noErr;
}

// An early return leaves *outStyle untouched, since only MakeStyle writes it.
OSStatus MakeThemeATSUIStyle(ThemeFontID fontID, ATSUStyle* outStyle) {
    Str255 name;
    int16_t size = 0;
    Style bits = 0;
    OSStatus err = GetThemeFont(fontID, 0, name, &size, &bits);
    if (err != noErr) return err;
    int16_t number = 0;
    GetFNum(name, &number);
    ATSUFontID font = 0;
    err = ATSUFONDtoFontID(number, 0, &font);
    if (err != noErr) return err;
    // Both lookups must succeed, but the font put in the style is the one found by full name. The
    // name is length-prefixed: its count is in byte 0 and its characters start at byte 1.
    err = ATSUFindFontFromName(name + 1, name[0], kFontFullName, kFontNoPlatformCode, kFontNoScriptCode, kFontNoLanguageCode, &font);
    if (err != noErr) return err;
    return MakeStyle(font, Long2Fix(size), nullptr, bits, outStyle);
}

// Unlike the theme form, a null colour here sets black explicitly.
OSStatus MakeSimpleATSUIStyle(const unsigned char* familyName, Fixed size, Style styleBits, const RGBColor* colour, ATSUStyle* outStyle) {
    if (!familyName) return paramErr;
    ATSUFontID font = 0;
    OSStatus err = ATSUFindFontFromName(familyName + 1, familyName[0], kFontFullName, kFontNoPlatformCode, kFontNoScriptCode, kFontNoLanguageCode, &font);
    if (err != noErr) return err;
    RGBColor black = {0, 0, 0};
    return MakeStyle(font, size, colour ? colour : &black, styleBits, outStyle);
}

// Halves go away from zero: 1.5 gives 2 and -1.5 gives -2, where FixRound in UnicodeText.cpp gives
// -1.
static int32_t RoundFixed(Fixed f) { return (int32_t)std::lround(Fix2X(f)); }

// Lines of the text at the width: their starts, the last one's end being the text's end.
static OSStatus BreakLines(ATSUTextLayout layout, UniCharCount length, Fixed lineWidth, std::vector<UniCharArrayOffset>* starts) {
    starts->clear();
    UniCharArrayOffset start = 0;
    while (start < length) {
        starts->push_back(start);
        UniCharArrayOffset next = (UniCharArrayOffset)length;
        OSStatus err = ATSUBreakLine(layout, start, lineWidth, true, &next);
        if (err != noErr) return err;
        // An offset that does not advance would loop forever, so the rest of the text becomes one
        // last line.
        if (next <= start) next = (UniCharArrayOffset)length;  // never stand still
        start = next;
    }
    return noErr;
}

// The layout refers to the caller's text rather than copying it, so the text must stay in place
// until the layout is disposed of.
OSStatus RenderUnicodeString(const UniChar* text, UniCharCount length, ATSUStyle style, Fixed x, Fixed y, Fixed lineWidth) {
    if (!text || !style) return -50;
    if (length == 0) return noErr;
    UniCharCount runs[1] = {length};
    ATSUTextLayout layout = nullptr;
    OSStatus err = ATSUCreateTextLayoutWithTextPtr(text, 0, length, length, 1, runs, &style, &layout);
    if (err != noErr) return err;
    if (lineWidth == 0) {
        err = ATSUDrawText(layout, 0, length, x, y);
    } else {
        Fixed before, after, ascent, descent;
        err = ATSUGetUnjustifiedBounds(layout, 0, length, &before, &after, &ascent, &descent);
        std::vector<UniCharArrayOffset> starts;
        if (err == noErr) err = BreakLines(layout, length, lineWidth, &starts);
        for (size_t i = 0; err == noErr && i < starts.size(); ++i) {
            // For 10 units with starts 0, 4 and 8, the lines hold 4, 4 and 2 units.
            UniCharArrayOffset end = i + 1 < starts.size() ? starts[i + 1] : (UniCharArrayOffset)length;
            // Line spacing is the whole text's ascent plus descent, so it is the same throughout:
            // with 10 and 3, the third line is drawn 26 below y.
            err = ATSUDrawText(layout, starts[i], end - starts[i], x, y + (Fixed)(i * (int64_t)(ascent + descent)));
        }
    }
    ATSUDisposeTextLayout(layout);
    return err;
}

OSStatus RenderUnicodeStringAtCurrentPenLocation(const UniChar* text, UniCharCount length, ATSUStyle style) {
    Point pen = {0, 0};
    GetPen(&pen);
    return RenderUnicodeString(text, length, style, Long2Fix(pen.h), Long2Fix(pen.v), 0);
}

// An empty text succeeds and leaves *out as it was, so the caller should set it beforehand.
OSStatus MeasureUnicodeString(const UniChar* text, UniCharCount length, ATSUStyle style, Fixed lineWidth, Rect* out) {
    if (!text || !style || !out) return -50;
    if (length == 0) return noErr;
    UniCharCount runs[1] = {length};
    ATSUTextLayout layout = nullptr;
    OSStatus err = ATSUCreateTextLayoutWithTextPtr(text, 0, length, length, 1, runs, &style, &layout);
    if (err != noErr) return err;
    Fixed before, after, ascent, descent;
    if (lineWidth == 0) {
        err = ATSUGetUnjustifiedBounds(layout, 0, length, &before, &after, &ascent, &descent);
        // The rectangle is relative to a pen at (0, 0) on the baseline, so its top is negative:
        // ascent 9.6 and descent 2.4 give top -10 and bottom 3.
        if (err == noErr) *out = Rect{-RoundFixed(ascent), -RoundFixed(before), RoundFixed(descent) + 1, RoundFixed(after)};
    } else {
        std::vector<UniCharArrayOffset> starts;
        err = BreakLines(layout, length, lineWidth, &starts);
        Fixed widest = 0;
        for (size_t i = 0; err == noErr && i < starts.size(); ++i) {
            UniCharArrayOffset end = i + 1 < starts.size() ? starts[i + 1] : (UniCharArrayOffset)length;
            err = ATSUGetUnjustifiedBounds(layout, starts[i], end - starts[i], &before, &after, &ascent, &descent);
            if (after > widest) widest = after;
        }
        if (err == noErr && !starts.empty()) {
            // Steps from the first baseline to the last. Three lines of ascent 9.75 and descent
            // 2.5 end at 2 x 12.25 + 2.5 = 27; the sum is rounded once, so rounding errors don't
            // add up by line.
            double lines = (double)(starts.size() - 1);
            *out = Rect{-RoundFixed(ascent), -RoundFixed(before), (int32_t)std::lround(lines * Fix2X(ascent + descent) + Fix2X(descent)),
                        RoundFixed(widest)};
        }
    }
    ATSUDisposeTextLayout(layout);
    return err;
}

static OSStatus CopyCharacters(CFStringRef text, std::vector<UniChar>* units) {
    if (!text) return -50;
    CFIndex n = CFStringGetLength(text);
    units->assign((size_t)std::max<CFIndex>(n, 0), 0);
    if (n > 0) CFStringGetCharacters(text, CFRangeMake(0, n), units->data());
    return noErr;
}

// The copied units must live through the measuring call, as its layout points into them.
OSStatus MeasureCFString(CFStringRef text, ATSUStyle style, Fixed lineWidth, Rect* out) {
    std::vector<UniChar> units;
    OSStatus err = CopyCharacters(text, &units);
    if (err != noErr) return err;
    static const UniChar none = 0;
    return MeasureUnicodeString(units.empty() ? &none : units.data(), units.size(), style, lineWidth, out);
}

OSStatus RenderCFString(CFStringRef text, ATSUStyle style, Fixed x, Fixed y, Fixed lineWidth) {
    std::vector<UniChar> units;
    OSStatus err = CopyCharacters(text, &units);
    if (err != noErr) return err;
    static const UniChar none = 0;
    return RenderUnicodeString(units.empty() ? &none : units.data(), units.size(), style, x, y, lineWidth);
}

// The line is named by the offset it starts at, such as one found by BreakLines.
OSStatus atsuSetFixedLineControl(ATSUTextLayout layout, UniCharArrayOffset lineStart, ATSUAttributeTag tag, Fixed value) {
    ByteCount size = sizeof value;
    ATSUAttributeValuePtr pointer = &value;
    return ATSUSetLineControls(layout, lineStart, 1, &tag, &size, &pointer);
}

// Suits only attributes whose value is 4 bytes wide, since that size is passed with the tag.
OSStatus atsuSetIntAttribute(ATSUStyle style, ATSUAttributeTag tag, int32_t value) {
    ByteCount size = sizeof value;
    ATSUAttributeValuePtr pointer = &value;
    return ATSUSetAttributes(style, 1, &tag, &size, &pointer);
}
