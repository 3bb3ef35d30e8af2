// Font descriptions and their saved forms.
#include "graphics/text/FontDescription.h"

BxFontDescription::BxFontDescription() {}
BxFontDescription::BxFontDescription(const char*, BXFontStyle, int, const RGBColor*) {}
BxFontDescription::~BxFontDescription() { delete[] familyName; }
void BxFontDescription::ChangeFontDescription(const char*) {}
void BxFontDescription::ChangeFontDescription(const char*, BXFontStyle, int, const RGBColor*) {}
void BxFontDescription::ChangeFontDescription(BXFontStyle) {}
void BxFontDescription::ChangeFontDescription(int) {}
void BxFontDescription::ChangeFontDescription(const RGBColor*) {}
int BxFontDescription::CloneFromThis(const BxFontDescription*) { return 0; }
int BxFontDescription::Save(BxFile_Handler*) { return 0; }
int BxFontDescription::Read(BxFile_Handler*) { return 0; }
int BxFontDescription::Save(FileObject*, long*) { return 0; }
int BxFontDescription::Read(FileObject*, long*) { return 0; }
int BxFontDescription::Save(short) { return 0; }
int BxFontDescription::Read(short) { return 0; }
void BxFontDescription::SetName(const char*) {}
void BxFontDescription::AdoptReadName(char*, int16_t) {}
