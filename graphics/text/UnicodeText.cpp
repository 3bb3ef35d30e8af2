// Unicode text objects over the platform's text layout.
#include "graphics/text/UnicodeText.h"

int GreekLetterTableSlot(UniChar) { return -1; }
const uint16_t* DefaultGreekLetterTable() { static uint16_t t[kGreekLetterTableSlots] = {}; return t; }
void ConvertUniCodeCharsToGreekSubset(UniChar*, unsigned long) {}
BXUnicodeObject::BXUnicodeObject(const char*, int* inOut) { if (inOut) *inOut = 0; }
BXUnicodeObject::~BXUnicodeObject() {}
void BXUnicodeObject::ProvideTheCGContextRef(CGContext* c, longRect* r) { context = c; if (r) contextRect = *r; }
ATSUFontID BXUnicodeObject::GetFontIDFromMacFontName(const unsigned char*) { return 0; }
int BXUnicodeObject::TryToSetFontTo(const unsigned char*) { return 0; }
int BXUnicodeObject::SetFont(BXFontStyle, int, const RGBColor*, const unsigned char*) { return 0; }
int BXUnicodeObject::SetFont(BXFontStyle, int, const RGBColor*, unsigned long) { return 0; }
int BXUnicodeObject::SetRotationAngle(double) { return 0; }
void BXUnicodeObject::BindCGContextToTextLayout() {}
int BXUnicodeObject::DrawUnicodeString(int, int) { return 0; }
int BXUnicodeObject::DrawUnicodeString() { return 0; }
int BXUnicodeObject::MeasureUniCodeStringWidthAndHeight(Rect*) { return 0; }
int BXUnicodeObject::MeasureUniCodeStringWidth() { return 0; }
int BXUnicodeObject::MeasureUniCodeStringHeight() { return 0; }
int BXUnicodeObject::MeasureUniCodeStringAscent() { return 0; }
int BXUnicodeObject::MeasureUniCodeStringDescent() { return 0; }
OSStatus BXUnicodeObject::GetValidATSUIFontIDForGlyph(unsigned long*) { return -32000; }
OSStatus BXUnicodeObject::SwitchOffAntialiasing() { return 0; }
int BXUnicodeObject::BuildUnicodeTextFromASCII_C_Chars(const char*, UniChar**, unsigned long*) { return 0; }
int BXUnicodeObject::Bounds(Fixed*, Fixed*, Fixed*, Fixed*) { return 0; }
int BXUnicodeObject::SetStyleAttributes(BXFontStyle, int, const RGBColor*) { return 0; }
int GetValidATSUIFontIDForGlyph(const char*, const unsigned char*, unsigned long* o) { if (o) *o = 0xFFFFFFFF; return 0; }
int BuildUnicodeTextFromASCII_C_Chars(const char*, UniChar**, unsigned long*) { return 0; }
