/*
 * Gives callers handles for text styles and text layouts, the tags that set them up, and calls
 * that measure, break and draw lines. A style is created first and filled by tag, then a layout
 * joins text, run lengths and one style per run. Controls can then be set for the whole layout or
 * for the line starting at a given offset. Each call returns an OSStatus and hands its results
 * back through pointers. Distances travel as 16.16 Fixed, and the inline helpers at the end
 * convert them.
 */
#pragma once
// Text layout in ATSUI's place, over Pango at 72 dpi. Styles carry font (registry number),
// size, colour, bold, italic, underline and anti-aliasing; layouts hold UTF-16 text in style
// runs and draw into their Quartz context (upright in its y-up user space, turned by the line
// rotation) or, without one, into the current port.
#include "platform/core/MacTypes.h"
#include "platform/core/SaturatingCast.h"
#include "platform/draw/DrawTypes.h"

// Incomplete here, so a caller can only hold the pointer; ATSUCreateStyle makes one and
// ATSUDisposeStyle ends it.
struct OpaqueATSUStyle;
typedef OpaqueATSUStyle* ATSUStyle;
struct OpaqueATSUTextLayout;
typedef OpaqueATSUTextLayout* ATSUTextLayout;
typedef uint32_t ATSUAttributeTag;
typedef void* ATSUAttributeValuePtr;
typedef const void* ConstATSUAttributeValuePtr;
typedef unsigned long ByteCount;
typedef uint32_t ATSUFontID;
// Counts UTF-16 units, not characters: a character outside the basic plane takes two.
typedef uint32_t UniCharArrayOffset;
typedef Fixed ATSUTextMeasurement;
typedef const UniChar* ConstUniCharArrayPtr;
typedef uint32_t ATSStyleRenderingOptions;
typedef uint32_t FontNameCode;
typedef uint32_t FontPlatformCode;
typedef uint32_t FontScriptCode;
typedef uint32_t FontLanguageCode;

// Style and layout tags share one number space. Each value is passed by address with its byte size
// beside it.
enum : ATSUAttributeTag {
    kATSULineWidthTag = 1,
    kATSULineRotationTag = 2,  // Fixed degrees, anticlockwise in a y-up space
    kATSULineDirectionTag = 3,
    kATSULineFlushFactorTag = 5,
    kATSULineLayoutOptionsTag = 7,
    kATSUStyleRenderingOptionsTag = 18,
    kATSUQDBoldfaceTag = 256,
    kATSUQDItalicTag = 257,
    kATSUQDUnderlineTag = 258,
    kATSUQDCondensedTag = 259,
    kATSUQDExtendedTag = 260,
    kATSUFontTag = 261,
    kATSUSizeTag = 262,   // Fixed points
    kATSUColorTag = 263,  // RGBColor
    kATSUCGContextTag = 32767,
};
// Separate bits (8 and 16), so they are tested with a mask; zero means neither is asked for.
enum : ATSStyleRenderingOptions { kATSStyleNoOptions = 0, kATSStyleApplyAntiAliasing = 1 << 3, kATSStyleNoAntiAliasing = 1 << 4 };
// The two font matching results are negative like the errors, so a plain test for non-zero cannot
// tell them from a failure.
enum : OSStatus {
    kATSUInvalidTextLayoutErr = -8790,
    kATSUInvalidStyleErr = -8791,
    kATSUInvalidTextRangeErr = -8792,
    kATSUFontsMatched = -8793,
    kATSUFontsNotMatched = -8794,
    kATSUInvalidFontErr = -8796,
    kATSUInvalidAttributeValueErr = -8797,
    kATSUInvalidAttributeSizeErr = -8798,
    kATSUInvalidAttributeTagErr = -8799,
};
// The largest offset stands for the beginning, so it is a different value from offset 0 and must
// be recognised before any arithmetic on it.
enum : UniCharArrayOffset { kATSUFromTextBeginning = 0xFFFFFFFFu };
// Compare with this name, not with -1: in a 64-bit count, -1 converts to a larger number.
enum : UniCharCount { kATSUToTextEnd = 0xFFFFFFFFul };
enum : FontNameCode { kFontFamilyName = 1, kFontFullName = 4 };
enum : FontPlatformCode { kFontNoPlatformCode = 0xFFFFFFFFu };
enum : FontScriptCode { kFontNoScriptCode = 0xFFFFFFFFu };
enum : FontLanguageCode { kFontNoLanguageCode = 0xFFFFFFFFu };

OSStatus ATSUCreateStyle(ATSUStyle* style);
OSStatus ATSUDisposeStyle(ATSUStyle style);
// The three arrays run in parallel, `count` entries each. The const covers the pointers in
// `values`, not what they point to, so the address of a const value needs a cast.
OSStatus ATSUSetAttributes(ATSUStyle style, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[], const ATSUAttributeValuePtr values[]);
// Run lengths and styles pair by index: lengths {4, 6} give styles[0] units 0 to 3 and styles[1]
// units 4 to 9.
OSStatus ATSUCreateTextLayoutWithTextPtr(ConstUniCharArrayPtr text, UniCharArrayOffset offset, UniCharCount length, UniCharCount totalLength,
                                         ItemCount numberOfRuns, const UniCharCount runLengths[], ATSUStyle styles[], ATSUTextLayout* layout);
OSStatus ATSUDisposeTextLayout(ATSUTextLayout layout);
OSStatus ATSUSetLayoutControls(ATSUTextLayout layout, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[], const ATSUAttributeValuePtr values[]);
OSStatus ATSUSetLineControls(ATSUTextLayout layout, UniCharArrayOffset lineStart, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[],
                             const ATSUAttributeValuePtr values[]);
OSStatus ATSUDrawText(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength, ATSUTextMeasurement x, ATSUTextMeasurement y);
OSStatus ATSUMeasureText(ATSUTextLayout layout, UniCharArrayOffset lineStart, UniCharCount lineLength, ATSUTextMeasurement* before, ATSUTextMeasurement* after,
                         ATSUTextMeasurement* ascent, ATSUTextMeasurement* descent);
OSStatus ATSUGetUnjustifiedBounds(ATSUTextLayout layout, UniCharArrayOffset lineStart, UniCharCount lineLength, ATSUTextMeasurement* before,
                                  ATSUTextMeasurement* after, ATSUTextMeasurement* ascent, ATSUTextMeasurement* descent);
// Ink extents in QuickDraw orientation (y down) around the pen location (x, y).
OSStatus ATSUMeasureTextImage(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength, ATSUTextMeasurement x, ATSUTextMeasurement y, Rect* textImageRect);
OSStatus ATSUSetTransientFontMatching(ATSUTextLayout layout, Boolean on);
OSStatus ATSUMatchFontsToText(ATSUTextLayout layout, UniCharArrayOffset start, UniCharCount length, ATSUFontID* fontID, UniCharArrayOffset* changedOffset,
                              UniCharCount* changedLength);
OSStatus ATSUFindFontFromName(const void* name, ByteCount nameLength, FontNameCode code, FontPlatformCode platform, FontScriptCode script,
                              FontLanguageCode language, ATSUFontID* fontID);
OSStatus ATSUFONDtoFontID(int16_t fontFamily, int16_t style, ATSUFontID* fontID);
// The offset handed back serves as lineStart of the next call when text is broken line by line.
OSStatus ATSUBreakLine(ATSUTextLayout layout, UniCharArrayOffset lineStart, ATSUTextMeasurement lineWidth, Boolean useAsSoftLineBreak, UniCharArrayOffset* nextLineStart);

// Values beyond Fixed's range (about ±32768) saturate and NaN answers 0: sizes, widths and
// positions reach these from files and from geometry computed from them.
inline Fixed Long2Fix(int32_t v) { return SaturatingCast<Fixed>(static_cast<int64_t>(v) * 65536); }
// The shift rounds down, not towards zero: 1.5 (98304) gives 1, but -1.5 (-98304) gives -2.
inline int32_t Fix2Long(Fixed v) { return v >> 16; }
// 0.5 becomes 32768; 40000.0 would need 2621440000, so it stops at 2147483647.
inline Fixed X2Fix(double v) { return SaturatingCast<Fixed>(v * 65536.0); }
// Exact, since a double holds every 32-bit integer and the divisor is a power of two: -98304 gives
// -1.5.
inline double Fix2X(Fixed v) { return v / 65536.0; }
