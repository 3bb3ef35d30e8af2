#pragma once
// Wrappers that take the system's NUL-terminated texts where the underlying calls take
// length-prefixed strings or string objects; measuring text in the current port and
// shortening it with ".." to fit a width; and two small string types.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/events/EventHandlers.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <cstdint>

class SearchableBxNamedObjectList;

// Puts everything written to the volume on disk. The volume name (cut to 255 bytes)
// is not needed to find it: every path lives on the one volume. noErr, or ioErr when
// the volume cannot be flushed.
OSErr Bx_FlushVol(const char* volumeName, short vRefNum);

// Length-prefixed copies keep at most 255 bytes, cut at a character boundary.
void Bx_SetWTitle(WindowRef window, const char* title);
// These two let the menu layer read its metacharacters (";" between items, a lone "-" for
// a separator, "(" to disable, "/" command key, "!" mark, "^" icon, "<" style).
void Bx_InsertMenuItem(MenuRef menu, const char* text, int16_t afterItem);
void Bx_MacAppendMenu(MenuRef menu, const char* text);
// One item with exactly the text.
void Bx_AppendMenuItemText(MenuRef menu, const char* text);
// The item's whole text (a string object, so nothing is cut).
OSStatus Bx_SetMenuItemTextWithCString(MenuRef menu, int16_t item, const char* text);
// At the pen position in the current port.
void Bx_DrawString(const char* text);
// Width in the current port's font; a null text gives 0.
int16_t Bx_StringWidth(const char* text);
// Nothing when no string object can be made of the UTF-8 text.
OSStatus Bx_SetControlTitle(ControlRef control, const char* utf8);
// The text wrapped into the rectangle in the small system font, active, in the colour.
void Bx_DrawThemeTextBox(const char* utf8, const Rect* rect, const RGBColor* colour);
// The list's texts in insertion order, joined by line feeds; an empty list draws nothing.
void Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list, const Rect* rect, const RGBColor* colour);

// The ascent of the current port's font.
int GetTheStringHeight();
// Width in pixels of the whole text, measured in one layout; null gives 0.
long GetTheStringWidth(const char* text);
// Removes the label control codes, then shortens the text by whole characters ending in
// ".." until it fits the width: the final width, or, when even three bytes are too wide
// (the text becomes ".."), the length it had then.
long AdjustTextToMaxWidth(char* text, long width);
// The same on a length-prefixed string, control codes kept.
void AdjustPStrToMaxWidth(unsigned char* pstr, long width);
// Control codes removed in place; 1 when the width plus 4 is less than the rectangle's.
int DoesTheTextFitInThisRectInWS(char* text, const Rect* rect);

enum BX_String_Encoding { BX_OneByte = 0, BX_OneByteAlt = 1, BX_TwoByte = 2 };

// A growable string of one- or two-byte glyphs (two-byte glyphs stored high byte first).
class BX_String {
public:
    explicit BX_String(BX_String_Encoding encoding);
    ~BX_String();
    BX_String(const BX_String&) = delete;
    BX_String& operator=(const BX_String&) = delete;
    // One glyph: the first byte for one-byte encodings; two bytes, low first, otherwise.
    // A failed growth leaves the string unchanged (0).
    int AddGlyph(const unsigned char* glyph);
    int IsThisCStringEqualCompareUppercase(const char* text);
    // Not supported: logs "@uu" and beeps.
    int DefinedFromCString(const char* text);
    int32_t GetLength() const { return length; }
    int32_t GetCapacity() const { return capacity; }
    const unsigned char* GetBuffer() const { return buffer; }
private:
    int Grow(int32_t by);
    BX_String_Encoding encoding;
    int32_t capacity = 0;
    int32_t length = 0;
    unsigned char* buffer = nullptr;
};

void BX_Array_Copy(const int32_t* source, long sourceStart, int32_t* destination, long destinationStart, long count);
void BX_Array_Copy(const double* source, long sourceStart, double* destination, long destinationStart, long count);
void BX_Array_Copy(const unsigned char* source, long sourceStart, unsigned char* destination, long destinationStart,
                   long count);
