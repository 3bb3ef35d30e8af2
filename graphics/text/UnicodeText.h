#pragma once
// Unicode text objects: one piece of the application's UTF-8 text (Mac OS Roman when it is
// not valid UTF-8) as UTF-16, with one style and one layout of the platform's text layer,
// optionally bound to a Quartz context. The port's text calls make one object per string
// or style run, draw or measure it once and delete it at once.
#include "foundation/records/RectangleRecords.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/ATSUI.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Quartz.h"

#include <cstdint>

// The Greek letter table of the application flags (62 slots, laid out so that the
// record's older 57 entries keep their places): "A" to "Z" in slots 0 to 25, "a" to "z" in
// 26 to 51, "{" to "~" in 52 to 55, an accented form in 56, "[" to "^" in 57 to 60 and the
// slot of "_" in 61. Neither slot 56 nor slot 61 is read by the conversion.
inline constexpr int kGreekLetterTableSlots = 62;
// The slot of a Latin unit, or -1 when the unit is not converted.
int GreekLetterTableSlot(UniChar unit);
// In place: every unit from "A" to "^" and from "a" to "~" becomes its table entry.
void ConvertUniCodeCharsToGreekSubset(UniChar* text, unsigned long count);

class BXUnicodeObject {
public:
    // *inOut: 1 on entry for Greek text; 1 on return for success, 0 for failure.
    BXUnicodeObject(const char* text, int* inOut);
    ~BXUnicodeObject();
    BXUnicodeObject(const BXUnicodeObject&) = delete;
    BXUnicodeObject& operator=(const BXUnicodeObject&) = delete;

    void ProvideTheCGContextRef(CGContext* context, longRect* rect);
    ATSUFontID GetFontIDFromMacFontName(const unsigned char* familyName);   // length-prefixed
    int TryToSetFontTo(const unsigned char* familyName);
    int SetFont(BXFontStyle style, int size, const RGBColor* colour, const unsigned char* familyName);
    int SetFont(BXFontStyle style, int size, const RGBColor* colour, unsigned long fontID);
    int SetRotationAngle(double degrees);   // whole degrees, anticlockwise
    void BindCGContextToTextLayout();
    int DrawUnicodeString(int x, int y);   // device point, y down
    int DrawUnicodeString();               // at the current QuickDraw pen
    int MeasureUniCodeStringWidthAndHeight(Rect* out);
    int MeasureUniCodeStringWidth();
    int MeasureUniCodeStringHeight();
    int MeasureUniCodeStringAscent();
    int MeasureUniCodeStringDescent();
    OSStatus GetValidATSUIFontIDForGlyph(unsigned long* outFontID);
    OSStatus SwitchOffAntialiasing();
    int BuildUnicodeTextFromASCII_C_Chars(const char* text, UniChar** out, unsigned long* outLength);

    unsigned long GetLength() const { return length; }
    const UniChar* GetText() const { return text; }

private:
    int Bounds(Fixed* before, Fixed* after, Fixed* ascent, Fixed* descent);
    int SetStyleAttributes(BXFontStyle style, int size, const RGBColor* colour);
    // The platform's layouts take their style runs when they are made: after a style
    // change the layout is made again over the changed style, with its rotation.
    int RemakeLayout();

    UniChar* text = nullptr;
    uint32_t length = 0;
    Fixed originX = 0, originY = 0;
    uint32_t runCount = 0;
    // The one run's length and style are held here: a block of one entry each was two
    // allocations a drawn run. The pointers are null while the object is empty.
    UniCharCount runLength = 0;
    ATSUStyle runStyle = nullptr;
    UniCharCount* runLengths = nullptr;
    ATSUStyle* styles = nullptr;
    ATSUTextLayout layout = nullptr;
    CGContext* context = nullptr;
    longRect contextRect = {};
    Fixed rotation = 0;
};

// A font that can draw the text: 1 with the name's font (or the platform's substitute) in
// the output, 0 (output 0xFFFFFFFF) for an empty text or when no font can draw it.
int GetValidATSUIFontIDForGlyph(const char* text, const unsigned char* fontName, unsigned long* outFontID);

// The free form of the conversion: a new UTF-16 array (free with DisposePtr), 1 or 0.
int BuildUnicodeTextFromASCII_C_Chars(const char* text, UniChar** out, unsigned long* outLength);

// ---- A small facility of free text-layout routines (statuses of the text layer; 0 is
// success). Positions and widths are 16.16 numbers.
char* MyStrCpy(char* destination, const char* source);
long MyStrLen(const char* text);
char* MyStrCat(char* destination, const char* source);
// New arrays (delete[]) of 4 x length + 1 bytes; null when the text cannot be read.
char* CreateMachineEncodedStringFromUTF8String(const char* utf8);
char* CreateUTF8StringFromMachineEncodedString(const char* text);
OSStatus MakeThemeATSUIStyle(ThemeFontID fontID, ATSUStyle* outStyle);
OSStatus MakeSimpleATSUIStyle(const unsigned char* familyName, Fixed size, Style styleBits, const RGBColor* colour, ATSUStyle* outStyle);
OSStatus RenderUnicodeString(const UniChar* text, UniCharCount length, ATSUStyle style, Fixed x, Fixed y, Fixed lineWidth);
OSStatus RenderUnicodeStringAtCurrentPenLocation(const UniChar* text, UniCharCount length, ATSUStyle style);
OSStatus MeasureUnicodeString(const UniChar* text, UniCharCount length, ATSUStyle style, Fixed lineWidth, Rect* out);
OSStatus MeasureCFString(CFStringRef text, ATSUStyle style, Fixed lineWidth, Rect* out);
OSStatus RenderCFString(CFStringRef text, ATSUStyle style, Fixed x, Fixed y, Fixed lineWidth);
OSStatus atsuSetFixedLineControl(ATSUTextLayout layout, UniCharArrayOffset lineStart, ATSUAttributeTag tag, Fixed value);
OSStatus atsuSetIntAttribute(ATSUStyle style, ATSUAttributeTag tag, int32_t value);
