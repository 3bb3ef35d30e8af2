// The global flag record's fixed byte image.
#include "prefs/records/GlobalFlagsImage.h"

#include "graphics/axes/records/TernaryImageCodec.h"

#include <cstring>

using axis_image::Reader;
using axis_image::Writer;

// Converts the global flag record to and from its byte image one field at a time, so the layout of
// the struct in memory does not matter. The two functions mirror each other: an offset, width or
// type changed in one must change in the other, or stored images read back wrongly. Neither takes
// a length, so the caller must supply kGlobalFlagsImageSize bytes. Values pass through without
// range checks.
void EncodeGlobalFlagsImage(const GlobalApplicationFlags* f, const RGBColor& frameGrey, uint8_t* bytes)
{
    // Must come first: it gives zero to the bytes no later line writes, such as 24 to 27, 448 to
    // 451 and 752 to 791.
    std::memset(bytes, 0, kGlobalFlagsImageSize);
    Writer w(bytes);
    w.I32(0, f->aquaMenuLayout);
    w.U8(4, (uint8_t)f->decimalSeparator);
    w.U8(5, (uint8_t)f->groupingCharacter);
    w.U8(6, (uint8_t)f->nameOpeningBracket);
    w.U8(7, (uint8_t)f->nameClosingBracket);
    w.U8(8, (uint8_t)f->styleTokenStart);
    w.U8(9, (uint8_t)f->styleTokenEnd);
    w.U8(10, f->dateForm);
    w.U8(11, f->showSeconds);
    w.I32(12, f->numberFormatCode);
    w.I32(16, f->numberOfDecimals);
    w.I32(20, f->leadingZero);
    w.F64(28, f->machineEpsilon);
    w.F64(36, f->subscriptSize);
    w.F64(44, f->superscriptSize);
    w.F64(52, f->subscriptOffset);
    w.F64(60, f->superscriptOffset);
    // The width comes from the array in the record, while the next offset, 196, is fixed;
    // enlarging the array would make the two overlap.
    w.Text(68, f->greekFontName, sizeof f->greekFontName);
    // The last letter lies at 196 + 126 = 322 and ends at 324, where the next double starts.
    for (int i = 0; i < 64; ++i) w.U16(196 + 2 * i, f->greekLetterTable[i]);
    w.F64(324, f->portCorrectionFactor);
    // Covers elements 0 to 9 only; 10 and 11 lie apart, at 736 and 744.
    for (int i = 0; i < 10; ++i) w.F64(332 + 8 * i, f->reservedDoubles[i]);
    for (int i = 0; i < 4; ++i) w.U8(416 + i, (uint8_t)f->scientificMultiplicationCharacter[i]);
    w.I32(420, f->cellFormatting);
    w.I32(424, f->temporaryNameCounter);
    w.I32(428, f->defaultUnit);
    for (int i = 0; i < 4; ++i) w.I32(432 + 4 * i, f->furtherValues[i]);
    w.I32(452, f->secondFormatChoice);
    w.I32(456, f->formatChoiceSpacer);
    w.I32(460, f->thirdFormatChoice);
    w.Text(464, f->dateFormatText, sizeof f->dateFormatText);
    w.Colour(720, frameGrey);
    w.F64(728, f->baseTextScale);
    w.F64(736, f->reservedDoubles[10]);
    w.F64(744, f->reservedDoubles[11]);
    w.I32(792, f->quartzStateDepth);
    w.U8(796, f->launchServicesInitialised);
    w.U8(797, f->preferenceLoaderFlag1);
    w.U8(798, f->preferenceLoaderFlag2);
}

// Overwrites the record without reporting success or failure, so the size must be checked before
// the call.
void DecodeGlobalFlagsImage(const uint8_t* bytes, GlobalApplicationFlags* f, RGBColor* frameGrey)
{
    Reader r(bytes);
    f->aquaMenuLayout = r.I32(0);
    f->decimalSeparator = (char)r.U8(4);
    f->groupingCharacter = (char)r.U8(5);
    f->nameOpeningBracket = (char)r.U8(6);
    f->nameClosingBracket = (char)r.U8(7);
    f->styleTokenStart = (char)r.U8(8);
    f->styleTokenEnd = (char)r.U8(9);
    f->dateForm = r.U8(10);
    f->showSeconds = r.U8(11);
    f->numberFormatCode = r.I32(12);
    f->numberOfDecimals = r.I32(16);
    f->leadingZero = r.I32(20);
    f->machineEpsilon = r.F64(28);
    f->subscriptSize = r.F64(36);
    f->superscriptSize = r.F64(44);
    f->subscriptOffset = r.F64(52);
    f->superscriptOffset = r.F64(60);
    r.Text(68, f->greekFontName, sizeof f->greekFontName);
    for (int i = 0; i < 64; ++i) f->greekLetterTable[i] = r.U16(196 + 2 * i);
    f->portCorrectionFactor = r.F64(324);
    for (int i = 0; i < 10; ++i) f->reservedDoubles[i] = r.F64(332 + 8 * i);
    for (int i = 0; i < 4; ++i) f->scientificMultiplicationCharacter[i] = (char)r.U8(416 + i);
    // Ends the text whatever byte 419 holds, leaving at most three characters.
    f->scientificMultiplicationCharacter[3] = 0;
    f->cellFormatting = r.I32(420);
    f->temporaryNameCounter = r.I32(424);
    f->defaultUnit = r.I32(428);
    for (int i = 0; i < 4; ++i) f->furtherValues[i] = r.I32(432 + 4 * i);
    f->secondFormatChoice = r.I32(452);
    f->formatChoiceSpacer = r.I32(456);
    f->thirdFormatChoice = r.I32(460);
    r.Text(464, f->dateFormatText, sizeof f->dateFormatText);
    // A caller that does not want the frame grey may pass null.
    if (frameGrey) *frameGrey = r.Colour(720);
    f->baseTextScale = r.F64(728);
    f->reservedDoubles[10] = r.F64(736);
    f->reservedDoubles[11] = r.F64(744);
    f->quartzStateDepth = r.I32(792);
    f->launchServicesInitialised = r.U8(796);
    f->preferenceLoaderFlag1 = r.U8(797);
    f->preferenceLoaderFlag2 = r.U8(798);
}
