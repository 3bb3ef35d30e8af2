// Factory values and fixed byte images of the preference records.
#include "prefs/records/PreferenceRecords.h"

#include "graphics/axes/records/TernaryImageCodec.h"
#include "platform/draw/QuickDraw.h"

#include <cstring>

using axis_image::Reader;
using axis_image::Writer;

namespace {

// The nine selection colours in image order (offsets 0, 6, ... 48).
RGBColor* SelectionColourInImageOrder(ApplicationPrefSettings* r, int n)
{
    // The position in this table fixes the offset in the image, 6 * n, so reordering it would
    // exchange colours in files already written. The table holds pointers into the given record
    // and is therefore built on each call.
    RGBColor* colours[9] = {&r->selectedObjectColor,
                            &r->selectedCellColor,
                            &r->selectedCellOfSelectedObjectColor,
                            &r->alertCellColor,
                            &r->maxAlertCellColor,
                            &r->selectedAlertCellOfSelectedObjectColor,
                            &r->selectedAlertCellColor,
                            &r->alertCellOfSelectedObjectColor,
                            &r->focusCellColor};
    // The loops in this file that use the result without a null test run from 0 to 8 only.
    return n >= 0 && n < 9 ? colours[n] : nullptr;
}

// The cast selects the overload above, so the order is kept in one place; the result is const
// again, so callers cannot write through it.
const RGBColor* SelectionColourInImageOrder(const ApplicationPrefSettings* r, int n)
{
    return SelectionColourInImageOrder(const_cast<ApplicationPrefSettings*>(r), n);
}

// The 256-byte fixed flag blocks and the 256 spare doubles the two page records share.
void PutSpares(Writer& w, size_t at, const int32_t* ints, const uint8_t (*flags)[256], const double* values)
{
    // The whole block takes 48 + 512 + 2048 = 2608 bytes. Starting at 4 it ends at 2612, the size
    // of the database image; starting at 52 it ends at 2660, the size of the data-manipulator
    // image.
    for (int i = 0; i < 12; ++i) w.I32(at + 4 * i, ints[i]);
    at += 48;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 256; ++i) w.U8(at + 256 * k + i, flags[k][i]);
    at += 512;
    // For the database page the doubles start at 4 + 48 + 512 = 564, which is not a multiple of 8,
    // so the image must not be read as an array of doubles.
    for (int i = 0; i < 256; ++i) w.F64(at + 8 * i, values[i]);
}

// Reads what PutSpares wrote and must advance by the same steps, 48 and then 512.
void TakeSpares(const Reader& r, size_t at, int32_t* ints, uint8_t (*flags)[256], double* values)
{
    for (int i = 0; i < 12; ++i) ints[i] = r.I32(at + 4 * i);
    at += 48;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 256; ++i) flags[k][i] = r.U8(at + 256 * k + i);
    at += 512;
    for (int i = 0; i < 256; ++i) values[i] = r.F64(at + 8 * i);
}

} // namespace

// Goes from palette entry to image position to field: entry 4 gives position 0,
// selectedObjectColor, and entry 2 gives position 8, focusCellColor. The pointer leads into the
// record, so callers both read and set the colour through it.
RGBColor* SelectionColourMirroredAtPaletteEntry(ApplicationPrefSettings* record, int k)
{
    if (!record) return nullptr;
    // Palette entries 0 to 8 mirror the colours in this order of the record's fields.
    static const int kImageOrderOfEntry[9] = {1, 3, 8, 4, 0, 7, 2, 6, 5};
    // The range test comes before the table is read, so an entry outside 0 to 8 never indexes it.
    return k >= 0 && k < 9 ? SelectionColourInImageOrder(record, kImageOrderOfEntry[k]) : nullptr;
}

RGBColor BrightenedHighlightColour(const RGBColor& highlight)
{
    HSLColor hsl;
    RGB2HSL(&highlight, &hsl);
    // At 55534 the sum is 65534, still within 16 bits. A higher lightness such as 60000 stays as
    // it is, so the addition cannot wrap round to a dark colour.
    if (hsl.lightness <= 55534) hsl.lightness = (uint16_t)(hsl.lightness + 10000);
    RGBColor out;
    HSL2RGB(&hsl, &out);
    return out;
}

RGBColor DarkenedHighlightColour(const RGBColor& highlight)
{
    HSLColor hsl;
    RGB2HSL(&highlight, &hsl);
    // The fifth is a whole-number division: 50000 becomes 40000, and a lightness below 5 does not
    // change. The result cannot fall below zero.
    hsl.lightness = (uint16_t)(hsl.lightness - hsl.lightness / 5);
    RGBColor out;
    HSL2RGB(&hsl, &out);
    return out;
}

// Sets only the fields named here; spareColors keeps what it held.
void SetFactoryApplicationPrefSettings(ApplicationPrefSettings* r, const RGBColor& highlight,
                                       const RGBColor& brightenedHighlight)
{
    r->selectedObjectColor = RGBColor{32767, 49151, 65535};
    r->selectedCellColor = brightenedHighlight;
    r->selectedCellOfSelectedObjectColor = highlight;
    r->alertCellColor = RGBColor{55049, 32767, 32767};
    r->maxAlertCellColor = RGBColor{65535, 0, 0};
    r->selectedAlertCellOfSelectedObjectColor = RGBColor{49151, 25558, 16383};
    r->selectedAlertCellColor = RGBColor{56360, 47840, 28180};
    r->alertCellOfSelectedObjectColor = RGBColor{49151, 33422, 16383};
    r->focusCellColor = RGBColor{57343, 57343, 57343};
    r->openNewWorksheetAtStart = 1;
    r->openNewDatabaseAtStart = 0;
    r->graphicsOptions = 0;
    r->exportUndefinedFlag = 0;
    r->importUndefinedFlag = 0;
    r->exportUndefinedText[0] = 0;
    r->importUndefinedText[0] = 0;
}

void EncodeApplicationPrefSettings(const ApplicationPrefSettings* r, uint8_t* bytes)
{
    // Nine colours end at byte 54 and the first integer starts at 56, so bytes 54 and 55 get their
    // zero from here.
    std::memset(bytes, 0, kApplicationPrefSettingsSize);
    Writer w(bytes);
    for (int n = 0; n < 9; ++n) w.Colour(6 * n, *SelectionColourInImageOrder(r, n));
    w.I32(56, r->openNewWorksheetAtStart);
    w.I32(60, r->openNewDatabaseAtStart);
    w.I32(64, r->graphicsOptions);
    w.I32(68, r->exportUndefinedFlag);
    w.I32(72, r->importUndefinedFlag);
    w.Text(76, r->exportUndefinedText, 128);
    w.Text(204, r->importUndefinedText, 128);
    // The last spare colour starts at 332 + 186 = 518 and ends at 524, exactly the size of the
    // image.
    for (int i = 0; i < 32; ++i) w.Colour(332 + 6 * i, r->spareColors[i]);
}

int DecodeApplicationPrefSettings(const uint8_t* bytes, size_t size, ApplicationPrefSettings* r)
{
    // All tests come before the first assignment, so a refused image leaves the record whole. A
    // longer buffer is accepted and its extra bytes are ignored.
    if (!bytes || size < kApplicationPrefSettingsSize || !r) return 0;
    Reader rd(bytes);
    for (int n = 0; n < 9; ++n) *SelectionColourInImageOrder(r, n) = rd.Colour(6 * n);
    r->openNewWorksheetAtStart = rd.I32(56);
    r->openNewDatabaseAtStart = rd.I32(60);
    r->graphicsOptions = rd.I32(64);
    r->exportUndefinedFlag = rd.I32(68);
    r->importUndefinedFlag = rd.I32(72);
    rd.Text(76, r->exportUndefinedText, 128);
    rd.Text(204, r->importUndefinedText, 128);
    for (int i = 0; i < 32; ++i) r->spareColors[i] = rd.Colour(332 + 6 * i);
    return 1;
}

void EncodeDatabasePrefSettings(const DatabasePrefSettings* r, uint8_t* bytes)
{
    std::memset(bytes, 0, kDatabasePrefSettingsSize);
    Writer w(bytes);
    w.I32(0, r->exportState);
    PutSpares(w, 4, r->spareInts, r->spareFlags, r->spareValues);
}

int DecodeDatabasePrefSettings(const uint8_t* bytes, size_t size, DatabasePrefSettings* r)
{
    if (!bytes || size < kDatabasePrefSettingsSize || !r) return 0;
    Reader rd(bytes);
    r->exportState = rd.I32(0);
    TakeSpares(rd, 4, r->spareInts, r->spareFlags, r->spareValues);
    return 1;
}

void EncodeDataManipulatorPrefSettings(const DataManipulatorPrefSettings* r, uint8_t* bytes)
{
    std::memset(bytes, 0, kDataManipulatorPrefSettingsSize);
    Writer w(bytes);
    // Seven integers fill bytes 0 to 27, the tolerance 28 to 35 and four more integers 36 to 51,
    // so the spares begin at 52 without a gap.
    for (int i = 0; i < 7; ++i) w.I32(4 * i, r->manipulatorOptions[i]);
    w.F64(28, r->tolerance);
    for (int i = 0; i < 4; ++i) w.I32(36 + 4 * i, r->furtherOptions[i]);
    PutSpares(w, 52, r->spareInts, r->spareFlags, r->spareValues);
}

int DecodeDataManipulatorPrefSettings(const uint8_t* bytes, size_t size, DataManipulatorPrefSettings* r)
{
    if (!bytes || size < kDataManipulatorPrefSettingsSize || !r) return 0;
    Reader rd(bytes);
    for (int i = 0; i < 7; ++i) r->manipulatorOptions[i] = rd.I32(4 * i);
    r->tolerance = rd.F64(28);
    for (int i = 0; i < 4; ++i) r->furtherOptions[i] = rd.I32(36 + 4 * i);
    TakeSpares(rd, 52, r->spareInts, r->spareFlags, r->spareValues);
    return 1;
}

// Needs no clearing first, because 36 values of 4 bytes fill all 144 bytes.
void EncodeImportSessionSettings(const ImportSessionSettings* r, uint8_t* bytes)
{
    Writer w(bytes);
    for (int i = 0; i < 36; ++i) w.I32(4 * i, r->values[i]);
}

int DecodeImportSessionSettings(const uint8_t* bytes, size_t size, ImportSessionSettings* r)
{
    if (!bytes || size < kImportSessionSettingsSize || !r) return 0;
    Reader rd(bytes);
    for (int i = 0; i < 36; ++i) r->values[i] = rd.I32(4 * i);
    return 1;
}

void EncodeViewerDefaultSettings(const ViewerDefaultSettings* r, uint8_t* bytes)
{
    std::memset(bytes, 0, kViewerPreferenceFileSize);
    Writer w(bytes);
    w.I32(0, 1);
    // The colour takes six bytes, so the integers start at 10 and lie unaligned from there on.
    // Their order is not that of the struct: gridUnit comes first and landscape fifth, so go by
    // the offsets.
    w.Colour(4, r->gridColor);
    w.I32(10, r->gridUnit);
    w.I32(14, r->gridDensity);
    w.I32(18, r->showCursorPosition);
    w.I32(22, r->gridOn);
    w.I32(26, r->landscape);
    w.I32(30, r->liveChartFlag);
    for (int i = 0; i < 4; ++i) w.F64(34 + 8 * i, r->liveChartSizes[i]);
    // The last double ends at 66 + 8 = 74, the size of the file.
    w.F64(66, r->exportClipboardPercentage);
}

int DecodeViewerDefaultSettings(const uint8_t* bytes, size_t size, ViewerDefaultSettings* r)
{
    if (!bytes || size < kViewerPreferenceFileSize || !r) return 0;
    Reader rd(bytes);
    // The format number is not examined: every writer wrote 1.
    r->gridColor = rd.Colour(4);
    r->gridUnit = rd.I32(10);
    r->gridDensity = rd.I32(14);
    r->showCursorPosition = rd.I32(18);
    r->gridOn = rd.I32(22);
    r->landscape = rd.I32(26);
    r->liveChartFlag = rd.I32(30);
    for (int i = 0; i < 4; ++i) r->liveChartSizes[i] = rd.F64(34 + 8 * i);
    r->exportClipboardPercentage = rd.F64(66);
    return 1;
}
