// Unicode text objects over the platform's text layout: conversion of the application's
// byte strings to UTF-16, Greek letters, one style and one layout per object, drawing at a
// device point (re-flipping a Quartz context to its y-up device space) and measuring.
#include "graphics/text/UnicodeText.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "platform/core/Memory.h"
#include "platform/core/SaturatingCast.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// FixRound: the nearest whole number of a 16.16 value, halves upward.
int32_t FixRound(Fixed f) { return (int32_t)(((int64_t)f + 0x8000) >> 16); }

void Log(const char* message) { SendCharMessage(message); }

}  // namespace

int GreekLetterTableSlot(UniChar u) {
    if (u >= 'A' && u <= 'Z') return u - 'A';
    if (u >= 'a' && u <= 'z') return 26 + (u - 'a');
    if (u >= '{' && u <= '~') return 52 + (u - '{');
    if (u >= '[' && u <= '^') return 57 + (u - '[');
    return -1;  // "_", "`" and everything else stay as they are
}

void ConvertUniCodeCharsToGreekSubset(UniChar* text, unsigned long count) {
    if (!text || !TheGlobalApplicationFlags) return;
    const uint16_t* table = TheGlobalApplicationFlags->greekLetterTable;
    for (unsigned long i = 0; i < count; ++i) {
        int slot = GreekLetterTableSlot(text[i]);
        if (slot >= 0 && table[slot] != 0) text[i] = table[slot];
    }
}

// ---------------------------------------------------------------------------------------
// Conversion to UTF-16

static int BuildUnicodeText(const char* text, UniChar** out, unsigned long* outLength) {
    if (!out || !outLength) return 0;
    *out = nullptr;
    *outLength = 0;
    std::string_view bytes = text ? std::string_view(text) : std::string_view();
    std::u16string units;
    // The conversion answers 0 for any byte that starts no character, as the validity test
    // does: one pass over the text tells both.
    if (!UTF8ToUTF16(bytes, &units)) {
        // Byte strings that are not UTF-8 are read as Mac OS Roman, so they still draw.
        units.clear();
        if (!UTF8ToUTF16(MacRomanToUTF8(bytes), &units)) {
            Log("TECConvertText failed");
            return 0;
        }
    }
    // At least one unit is allocated, so that an empty text still has a buffer.
    Ptr buffer = NewPtr((Size)(std::max<size_t>(units.size(), 1) * sizeof(UniChar)));
    if (!buffer) {
        Log("New UniCharArr failed");
        return 0;
    }
    if (!units.empty()) std::memcpy(buffer, units.data(), units.size() * sizeof(UniChar));
    *out = reinterpret_cast<UniChar*>(buffer);
    *outLength = (unsigned long)units.size();
    return 1;
}

int BuildUnicodeTextFromASCII_C_Chars(const char* text, UniChar** out, unsigned long* outLength) {
    return BuildUnicodeText(text, out, outLength);
}

int BXUnicodeObject::BuildUnicodeTextFromASCII_C_Chars(const char* t, UniChar** out, unsigned long* outLength) {
    return BuildUnicodeText(t, out, outLength);
}

// ---------------------------------------------------------------------------------------
// Construction

BXUnicodeObject::BXUnicodeObject(const char* source, int* inOut) {
    int greek = inOut ? *inOut : 0;
    if (inOut) *inOut = 0;
    unsigned long n = 0;
    if (!BuildUnicodeTextFromASCII_C_Chars(source, &text, &n)) return;
    // A failed step is logged and leaves the object empty, what was made before it freed.
    bool styleMade = false;
    auto fail = [&](const char* step) {
        Log(step);
        if (styleMade) ATSUDisposeStyle(styles[0]);
        DisposePtr(reinterpret_cast<Ptr>(text));
        styles = nullptr;
        runStyle = nullptr;
        runLengths = nullptr;
        text = nullptr;
        layout = nullptr;
    };
    if (n > 0xFFFFFFFEul) {
        fail("TECConvertText failed");
        return;
    }
    length = (uint32_t)n;
    if (greek) ConvertUniCodeCharsToGreekSubset(text, length);
    runCount = 1;
    runLength = length;
    runLengths = &runLength;
    styles = &runStyle;
    if (ATSUCreateStyle(&styles[0]) != noErr) {
        fail("ATSUCreateStyle failed");
        return;
    }
    styleMade = true;
    if (ATSUCreateTextLayoutWithTextPtr(text, 0, length, length, 1, runLengths, styles, &layout) != noErr) {
        fail("ATSUCreateTextLayoutWithTextPtr failed");
        return;
    }
    if (inOut) *inOut = 1;
}

BXUnicodeObject::~BXUnicodeObject() {
    if (layout) ATSUDisposeTextLayout(layout);
    if (styles && styles[0]) ATSUDisposeStyle(styles[0]);
    if (text) DisposePtr(reinterpret_cast<Ptr>(text));
}

void BXUnicodeObject::ProvideTheCGContextRef(CGContext* c, longRect* rect) {
    context = c;
    if (rect) contextRect = *rect;
}

// ---------------------------------------------------------------------------------------
// Fonts and attributes

ATSUFontID BXUnicodeObject::GetFontIDFromMacFontName(const unsigned char* familyName) {
    if (!familyName) return 0;
    int16_t number = 0;
    GetFNum(familyName, &number);
    if (number == 0) return 0;
    ATSUFontID id = 0;
    if (ATSUFONDtoFontID(number, 0, &id) != noErr) return 0;
    return id;
}

// The font of a family name, the system family (number 0 here) included; 0 when unknown.
static int KnownFontID(const unsigned char* familyName, ATSUFontID* id) {
    if (!familyName) return 0;
    FMFontFamily number = FMGetFontFamilyFromName(familyName);
    return number != kInvalidFontFamily && ATSUFONDtoFontID(number, 0, id) == noErr;
}

int BXUnicodeObject::TryToSetFontTo(const unsigned char* familyName) {
    if (!styles || !styles[0]) return 0;
    ATSUFontID id = 0;
    if (!KnownFontID(familyName, &id)) {
        static const unsigned char helvetica[] = "\x09Helvetica";
        if (!KnownFontID(helvetica, &id)) return 0;
    }
    ATSUAttributeTag tag = kATSUFontTag;
    ByteCount size = sizeof(ATSUFontID);
    ATSUAttributeValuePtr value = &id;
    if (ATSUSetAttributes(styles[0], 1, &tag, &size, &value) != noErr) {
        Log("ATSUSetAttributes kATSUFontTag failed");
        return 0;
    }
    return RemakeLayout();
}

int BXUnicodeObject::SetStyleAttributes(BXFontStyle style, int size, const RGBColor* colour) {
    if (!styles || !styles[0]) return 0;
    Fixed fixedSize = Long2Fix(size);
    RGBColor c = colour ? *colour : RGBColor{0, 0, 0};
    Boolean yes = 1;
    ATSUAttributeTag tags[5] = {kATSUSizeTag, kATSUColorTag, 0, 0, 0};
    ByteCount sizes[5] = {sizeof(Fixed), sizeof(RGBColor), sizeof(Boolean), sizeof(Boolean), sizeof(Boolean)};
    ATSUAttributeValuePtr values[5] = {&fixedSize, &c, &yes, &yes, &yes};
    ItemCount count = 2;
    auto add = [&](ATSUAttributeTag t) { tags[count++] = t; };
    switch ((int)style) {
        case kBXItalic: add(kATSUQDItalicTag); break;
        case kBXBold: add(kATSUQDBoldfaceTag); break;
        case kBXUnderline: add(kATSUQDUnderlineTag); break;
        case kBXBoldItalic: add(kATSUQDItalicTag); add(kATSUQDBoldfaceTag); break;
        case kBXItalicUnderline: add(kATSUQDItalicTag); add(kATSUQDUnderlineTag); break;
        case kBXBoldItalicUnderline: add(kATSUQDBoldfaceTag); add(kATSUQDItalicTag); add(kATSUQDUnderlineTag); break;
        case kBXBoldUnderline: add(kATSUQDBoldfaceTag); add(kATSUQDUnderlineTag); break;
        default: break;
    }
    if (ATSUSetAttributes(styles[0], count, tags, sizes, values) != noErr) {
        Log("ATSUSetAttributes failed");
        return 0;
    }
    return RemakeLayout();
}

int BXUnicodeObject::RemakeLayout() {
    if (!layout || !styles || !runLengths) return 0;
    ATSUTextLayout fresh = nullptr;
    if (ATSUCreateTextLayoutWithTextPtr(text, 0, length, length, 1, runLengths, styles, &fresh) != noErr) return 0;
    ATSUDisposeTextLayout(layout);
    layout = fresh;
    if (rotation != 0) {
        ATSUAttributeTag tag = kATSULineRotationTag;
        ByteCount size = sizeof(Fixed);
        ATSUAttributeValuePtr value = &rotation;
        ATSUSetLayoutControls(layout, 1, &tag, &size, &value);
    }
    return 1;
}

int BXUnicodeObject::SetFont(BXFontStyle style, int size, const RGBColor* colour, const unsigned char* familyName) {
    if (!SetStyleAttributes(style, size, colour)) return 0;
    return TryToSetFontTo(familyName);
}

int BXUnicodeObject::SetFont(BXFontStyle style, int size, const RGBColor* colour, unsigned long fontID) {
    if (!SetStyleAttributes(style, size, colour)) return 0;
    if (fontID == 0) return 0;
    ATSUFontID id = (ATSUFontID)fontID;
    ATSUAttributeTag tag = kATSUFontTag;
    ByteCount bytes = sizeof(ATSUFontID);
    ATSUAttributeValuePtr value = &id;
    if (fontID > 0xFFFFFFFFul || ATSUSetAttributes(styles[0], 1, &tag, &bytes, &value) != noErr) {
        Log("@er 4 x failed");
        return 0;
    }
    return RemakeLayout();
}

int BXUnicodeObject::SetRotationAngle(double degrees) {
    if (!layout) {
        Log("Textlayout NULL at rotation");
        return 0;
    }
    // Whole degrees, as the layout has always been turned; absurd angles are brought into
    // one turn first so that the conversion stays defined.
    double whole = std::isfinite(degrees) ? std::trunc(std::fmod(degrees, 360.0)) : 0.0;
    Fixed angle = Long2Fix((int32_t)whole);
    ATSUAttributeTag tag = kATSULineRotationTag;
    ByteCount size = sizeof(Fixed);
    ATSUAttributeValuePtr value = &angle;
    if (ATSUSetLayoutControls(layout, 1, &tag, &size, &value) != noErr) {
        Log("atsuSetLineRotation failed");
        return 0;
    }
    rotation = angle;
    return 1;
}

void BXUnicodeObject::BindCGContextToTextLayout() {
    if (!layout) {
        Log("Textlayout NULL at CG context bind");
        return;
    }
    if (!context) return;
    CGContextRef c = context;
    ATSUAttributeTag tag = kATSUCGContextTag;
    ByteCount size = sizeof(CGContextRef);
    ATSUAttributeValuePtr value = &c;
    ATSUSetLayoutControls(layout, 1, &tag, &size, &value);
}

// ---------------------------------------------------------------------------------------
// Drawing

int BXUnicodeObject::DrawUnicodeString(int x, int y) {
    if (!layout) {
        Log("Textlayout NULL at Drawtime");
        return 0;
    }
    ATSUSetTransientFontMatching(layout, true);
    if (context) {
        // The layout draws upright in a y-up space. The point is one of the context's
        // current user space, where the port's shapes are drawn too; when that space grows
        // downward on the page (a context made y-up and turned back, as the screen and the
        // print sessions hand theirs over, or one made y-down, as the fuzz targets and
        // benchmarks make theirs), it is turned about the reference rectangle's bottom edge,
        // keeping whatever scale and offset the context carries.
        Bx_CGContextSaveGState(context);
        cairo_matrix_t toPage;
        cairo_get_matrix(CGContextGetCairo(context), &toPage);
        if (toPage.xx * toPage.yy - toPage.xy * toPage.yx > 0) {
            CGContextTranslateCTM(context, 0, contextRect.bottom);
            CGContextScaleCTM(context, 1, -1);
            // A pen far off the page saturates rather than wrapping.
            y = SaturatingCast<int>(static_cast<int64_t>(contextRect.bottom) - y);
        }
        BindCGContextToTextLayout();
    }
    originX = Long2Fix(x);
    originY = Long2Fix(y);
    OSStatus err = ATSUDrawText(layout, 0, length, originX, originY);
    if (context) Bx_CGContextRestoreGState(context);
    if (err != noErr) {
        Log("ATSUDrawText failed");
        return 0;
    }
    return 1;
}

int BXUnicodeObject::DrawUnicodeString() {
    if (!layout) {
        Log("Textlayout NULL at Drawtime");
        return 0;
    }
    ATSUSetTransientFontMatching(layout, true);
    // The current QuickDraw pen, as the layout's "use the port's pen" origin stands for.
    Point pen = {0, 0};
    if (GetQDCurrentPort()) GetPen(&pen);
    if (ATSUDrawText(layout, 0, length, Long2Fix(pen.h), Long2Fix(pen.v)) != noErr) {
        Log("ATSUDrawText failed");
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------
// Measuring

int BXUnicodeObject::Bounds(Fixed* before, Fixed* after, Fixed* ascent, Fixed* descent) {
    if (!layout) return 0;
    BindCGContextToTextLayout();
    ATSUSetTransientFontMatching(layout, true);
    return ATSUGetUnjustifiedBounds(layout, 0, length, before, after, ascent, descent) == noErr;
}

int BXUnicodeObject::MeasureUniCodeStringWidthAndHeight(Rect* out) {
    if (!layout || !out) return 0;
    BindCGContextToTextLayout();
    ATSUSetTransientFontMatching(layout, true);
    return ATSUMeasureTextImage(layout, 0, length, 0, 0, out) == noErr;
}

int BXUnicodeObject::MeasureUniCodeStringWidth() {
    Fixed b = 0, a = 0, asc = 0, d = 0;
    if (!Bounds(&b, &a, &asc, &d)) return 0;
    return FixRound(a) + FixRound(b) + 1;
}

int BXUnicodeObject::MeasureUniCodeStringHeight() {
    Fixed b = 0, a = 0, asc = 0, d = 0;
    if (!Bounds(&b, &a, &asc, &d)) return 0;
    return FixRound(asc) + FixRound(d) + 1;
}

int BXUnicodeObject::MeasureUniCodeStringAscent() {
    Fixed b = 0, a = 0, asc = 0, d = 0;
    if (!Bounds(&b, &a, &asc, &d)) return 0;
    return FixRound(asc);
}

int BXUnicodeObject::MeasureUniCodeStringDescent() {
    Fixed b = 0, a = 0, asc = 0, d = 0;
    if (!Bounds(&b, &a, &asc, &d)) return 0;
    return FixRound(d) + 1;
}

OSStatus BXUnicodeObject::GetValidATSUIFontIDForGlyph(unsigned long* outFontID) {
    if (!layout) {
        Log("tl nu");
        return -32000;
    }
    ATSUFontID id = 0;
    UniCharArrayOffset changedOffset = 0;
    UniCharCount changedLength = 0;
    OSStatus err = ATSUMatchFontsToText(layout, kATSUFromTextBeginning, kATSUToTextEnd, &id, &changedOffset, &changedLength);
    if (outFontID && err == kATSUFontsMatched) *outFontID = id;
    return err;
}

OSStatus BXUnicodeObject::SwitchOffAntialiasing() {
    if (!layout) return kATSUInvalidTextLayoutErr;
    // Text drawn without anti-aliasing: the rendering option of the object's style.
    ATSStyleRenderingOptions options = kATSStyleNoAntiAliasing;
    ATSUAttributeTag tag = kATSUStyleRenderingOptionsTag;
    ByteCount size = sizeof options;
    ATSUAttributeValuePtr value = &options;
    OSStatus err = ATSUSetAttributes(styles[0], 1, &tag, &size, &value);
    if (err != noErr) return err;
    return RemakeLayout() ? (OSStatus)noErr : (OSStatus)kATSUInvalidTextLayoutErr;
}

// ---------------------------------------------------------------------------------------

int GetValidATSUIFontIDForGlyph(const char* text, const unsigned char* fontName, unsigned long* outFontID) {
    if (outFontID) *outFontID = 0xFFFFFFFFul;
    if (!text || !*text) return 0;
    int ok = 0;
    BXUnicodeObject object(text, &ok);
    if (!ok) {
        Log("TextCreation failed");
        return 0;
    }
    RGBColor black = {0, 0, 0};
    if (!object.SetFont(kBXPlain, 12, &black, fontName)) {
        Log("TextFontCreation failed");
        return 0;
    }
    ATSUFontID nameID = object.GetFontIDFromMacFontName(fontName);
    unsigned long matched = 0xFFFFFFFFul;
    OSStatus err = object.GetValidATSUIFontIDForGlyph(&matched);
    if (err == kATSUFontsNotMatched) return 0;
    if (err == noErr) {
        if (outFontID) *outFontID = nameID;
        return 1;
    }
    if (outFontID) *outFontID = matched;
    return 1;
}
