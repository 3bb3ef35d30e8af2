// The application's ten colour palettes, the nearest-colour search and the list of named
// palettes. Every palette has 256 entries; an index outside 0 to 255 reads as black.
#include "app/application/ApplicationColourPalettes.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/color/RGBColMod.h"
#include "platform/draw/QuickDraw.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

const RGBColor kBlack = {0, 0, 0};

// Component trunc(p / 100 * 65535).
RGBColor Percent(double r, double g, double b)
{
    // The cast drops the fraction: 34 gives 22281.9 and is stored as 22281, while 100 gives 65535.
    // Arguments must lie in 0 to 100, as converting a double too large for uint16_t is undefined.
    auto c = [](double p) { return (uint16_t)(p / 100.0 * 65535.0); };
    return RGBColor{c(r), c(g), c(b)};
}

// The rainbow ramp from red at min to magenta at max, value clamped.
RGBColor Ramp(double min, double max, double v, double saturation, double lightness)
{
    RGBColMod c(0, 0, 0);
    c.ContourDirection(1);
    c.ContourColor(min, max, v, saturation, lightness);
    return c.colour;
}

RGBColor GreyRamp(double min, double max, double v)
{
    RGBColMod c(0, 0, 0);
    c.ContourDirection(1);
    c.ContourColorGrayScale(min, max, v);
    return c.colour;
}

// Black, nineteen greys, then two ramps: full and half saturation.
void FillStandardPalette(RGBColor* p)
{
    p[0] = kBlack;
    // The greys rise in steps of 3276 up to 62244 at entry 19, which fits 16 bits and stays short
    // of white.
    for (int i = 1; i < 20; ++i) {
        uint16_t k = (uint16_t)(3276 * i);
        p[i] = RGBColor{k, k, k};
    }
    // The maximum of 148 is one past this ramp's last entry, so entry 147 stops just short of the
    // end colour. The ramp below ends at 255 and does reach it.
    for (int i = 20; i < 148; ++i) p[i] = Ramp(20, 148, i, 1.0, 0.5);
    for (int i = 148; i < 256; ++i) p[i] = Ramp(148, 255, i, 0.5, 0.5);
}

void FillHistPiePalette(RGBColor* p)
{
    struct Row {
        double r, g, b;
    };
    static const Row kRows[30] = {
        {75, 34, 25},  {100, 82, 0}, {92, 72, 62},  {0, 45, 100},  {100, 93, 71}, {39, 49, 17}, {62, 75, 25},
        {79, 51, 100}, {100, 43, 0}, {68, 100, 100}, {75, 30, 25}, {35, 35, 35},  {70, 12, 1},  {70, 12, 20},
        {39, 49, 17},  {50, 75, 100}, {100, 0, 0},  {0, 0, 0},     {0, 25, 100},  {0, 0, 0},    {0, 25, 100},
        {0, 0, 0},     {0, 0, 0},    {0, 0, 0},     {0, 0, 0},     {25, 47, 75},  {0, 0, 0},    {39, 49, 17},
        {70, 12, 1},   {39, 49, 17}};
    for (int i = 0; i < 30; ++i) p[i] = Percent(kRows[i].r, kRows[i].g, kRows[i].b);
    // Odd and even entries use different saturation and lightness, so two neighbours differ by
    // more than their small step along the ramp.
    for (int i = 30; i < 256; ++i) p[i] = i % 2 ? Ramp(30, 255, i, 1.0, 0.5) : Ramp(30, 255, i, 0.8, 0.4);
}

void FillLinePalette(RGBColor* p)
{
    struct Row {
        double r, g, b;
    };
    static const Row kRows[24] = {{70, 12, 1},  {20, 20, 20},  {39, 49, 17},  {75, 51, 25},  {75, 25, 75},
                                  {100, 47, 0}, {39, 49, 17},  {39, 49, 17},  {39, 49, 17},  {75, 51, 25},
                                  {75, 51, 25}, {75, 51, 25},  {75, 25, 75},  {75, 25, 75},  {75, 25, 75},
                                  {100, 47, 0}, {100, 47, 0},  {100, 47, 0},  {25, 75, 65},  {25, 75, 65},
                                  {25, 75, 65}, {40, 25, 75},  {40, 25, 75},  {40, 25, 75}};
    for (int i = 0; i < 24; ++i) p[i] = Percent(kRows[i].r, kRows[i].g, kRows[i].b);
    // The even entries' ramp starts at 30, so even entries 24 to 28 take the colour at 30.
    for (int i = 24; i < 256; ++i) p[i] = i % 2 ? Ramp(24, 255, i, 1.0, 0.5) : Ramp(30, 255, i, 0.8, 0.4);
}

// Copy of entry index, or black outside 0 to 255.
void CopyEntry(const RGBColor* palette, int index, RGBColor* out)
{
    // A null out is ignored. Below, the cast to unsigned turns a negative index into a huge one,
    // so a single comparison rejects both -1 and 256.
    if (!out) return;
    *out = (unsigned)index < 256u ? palette[index] : kBlack;
}

// Returns a complete record or null, never a half-made one. The colours are not set here; both
// callers fill all 256 before the record goes into the list.
ColorPaletteRecord* NewPaletteRecord()
{
    auto* record = new (std::nothrow) ColorPaletteRecord();
    if (!record) return nullptr;
    record->colours = new (std::nothrow) RGBColor[256];
    if (!record->colours) {
        SendCharMessage("Mem err");
        delete record;
        return nullptr;
    }
    record->count = 256;
    return record;
}

void DeletePaletteRecord(ColorPaletteRecord* record)
{
    if (!record) return;
    delete[] record->colours;
    delete record;
}

} // namespace


// ---- the ten palettes ------------------------------------------------------------------------

void ApplicationColourPalettes::BuildColorPalettesForWindows()
{
    static const int kStandard[] = {kViewersMarkerPalette, kZmapPalette,  kTablesPalette, kDatabasesPalette,
                                    kPlotObjectsLinePalette, kPlotObjectsFillPalette, kAxisPalette,
                                    kGlobalPreferencePalette};
    // The Z-map palette gets the standard colours here too, so its own loop at the end has to stay
    // after this one. Building again also overwrites colours that the matching functions have
    // stored in these palettes.
    for (int which : kStandard) FillStandardPalette(TheColorPalettes[which]);
    FillHistPiePalette(TheColorPalettes[kHistPiePalette]);
    FillLinePalette(TheColorPalettes[kLinePalette]);
    // The Z-map ramp runs from magenta at entry 0 to pure red at entry 255.
    for (int i = 0; i < 256; ++i) TheColorPalettes[kZmapPalette][255 - i] = Ramp(0, 256, i, 1.0, 0.5);
}

// Hands out the live palette, not a copy: a write through the pointer changes what later lookups
// and searches see, and no index is checked.
RGBColor* ApplicationColourPalettes::GetPointerToViewersMarkerColorPalette()
{
    return TheColorPalettes[kViewersMarkerPalette];
}

RGBColor* ApplicationColourPalettes::GetPointerToAxisColorPalette()
{
    return TheColorPalettes[kAxisPalette];
}

RGBColor* ApplicationColourPalettes::GetPointerToTablesColorPalette()
{
    return TheColorPalettes[kTablesPalette];
}

void ApplicationColourPalettes::GetColorFromGlobalPreferenceColorPalette(int index, RGBColor* out)
{
    CopyEntry(TheColorPalettes[kGlobalPreferencePalette], index, out);
}

void ApplicationColourPalettes::GetColorFromViewersMarkerColorPalette(int index, RGBColor* out)
{
    CopyEntry(TheColorPalettes[kViewersMarkerPalette], index, out);
}

// ---- nearest colour ----------------------------------------------------------------------------

int ApplicationColourPalettes::FindBestMatchInProvidedColorPalette(RGBColor* colour, RGBColor* palette)
{
    // A missing argument gives 0, which is also the result for a match at entry 0, so the return
    // value alone does not tell them apart.
    if (!colour || !palette) return 0;
    HSVColor target;
    RGB2HSV(colour, &target);
    // Hue differences are taken straight, not around the circle; of equal distances the
    // lowest index wins.
    int best = 0;
    // No distance can fall below this starting value, so the i == 0 test below takes entry 0
    // unconditionally and sets the first real minimum.
    double bestDistance = 0;
    for (int i = 0; i < 256; ++i) {
        HSVColor entry;
        RGB2HSV(&palette[i], &entry);
        // Hue counts double: differences of 100 in hue, 50 in saturation and 30 in value add up to
        // 280.
        double d = 2.0 * std::fabs((double)entry.hue - target.hue) + std::fabs((double)entry.saturation - target.saturation) +
                   std::fabs((double)entry.value - target.value);
        if (i == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    // The search also writes. The matched entry becomes exactly the colour asked for, however far
    // off it was, so the returned index yields that colour for everyone using the palette, and
    // later searches run on the changed entries.
    palette[best] = *colour;
    return best;
}

int ApplicationColourPalettes::FindBestMatchInDBWindowsMarkerColorPalette(RGBColor* colour)
{
    return FindBestMatchInProvidedColorPalette(colour, TheColorPalettes[kDatabasesPalette]);
}

int ApplicationColourPalettes::FindBestMatchInWSTablesMarkerColorPalette(RGBColor* colour)
{
    return FindBestMatchInProvidedColorPalette(colour, TheColorPalettes[kTablesPalette]);
}

int ApplicationColourPalettes::FindBestMatchInViewersMarkerColorPalette(RGBColor* colour)
{
    int index = FindBestMatchInProvidedColorPalette(colour, TheColorPalettes[kViewersMarkerPalette]);
    // The colour also replaces the last entry of the tables palette. The check is needed because
    // the search accepts a null colour, while this line dereferences it.
    if (colour) TheColorPalettes[kTablesPalette][255] = *colour;
    return index;
}

int ApplicationColourPalettes::FindBestMatchIngAxisColorPalette(RGBColor* colour)
{
    return FindBestMatchInProvidedColorPalette(colour, TheColorPalettes[kAxisPalette]);
}

int ApplicationColourPalettes::FindBestMatchIngPlotObjectsFillColorPalette(RGBColor* colour)
{
    return FindBestMatchInProvidedColorPalette(colour, TheColorPalettes[kPlotObjectsFillPalette]);
}

int ApplicationColourPalettes::FindBestMatchIngPlotObjectsLineColorPalette(RGBColor* colour)
{
    return FindBestMatchInProvidedColorPalette(colour, TheColorPalettes[kPlotObjectsLinePalette]);
}

// ---- factory palettes ----------------------------------------------------------------------------

void ApplicationColourPalettes::FactoryPalette(RGBColor* out)
{
    if (out) FillStandardPalette(out);
}

void ApplicationColourPalettes::FactoryPaletteForTheHistPiePrefColorTable(RGBColor* out)
{
    if (out) FillHistPiePalette(out);
}

void ApplicationColourPalettes::FactoryPaletteForSelectionColors(RGBColor* out)
{
    if (!out) return;
    // The fill has to come first, because entries 0 to 8 are replaced below; entry 9, a grey of
    // 29484, is the first to keep its standard colour.
    FillStandardPalette(out);
    // Entries 0, 4 and 6 derive from the system highlight colour at the time of the call, so a
    // palette made earlier does not follow a later change.
    out[0] = BrightenedHighlightColour(TheSystemHighlightColor);
    out[1] = RGBColor{55049, 32767, 32767};
    out[2] = RGBColor{57343, 57343, 57343};
    out[3] = RGBColor{65535, 0, 0};
    out[4] = DarkenedHighlightColour(TheSystemHighlightColor);
    out[5] = RGBColor{65535, 16383, 16383};
    out[6] = TheSystemHighlightColor;
    out[7] = RGBColor{65535, 32767, 65535};
    out[8] = RGBColor{65535, 16383, 32767};
}

// ---- named palettes ------------------------------------------------------------------------------

int ApplicationColourPalettes::GetColorPaletteUnion(SearchableBxNamedObjectList** out)
{
    // The list is built on the first request only. One that already exists, even an empty one, is
    // handed out as it is.
    if (!TheColorPaletteUnion) {
        TheColorPaletteUnion = new (std::nothrow) SearchableBxNamedObjectList();
        if (!TheColorPaletteUnion) return 0;
        for (int n = 0; n < 20; ++n) {
            ColorPaletteRecord* record = NewPaletteRecord();
            if (!record) return 0;
            // Saturation grows with the number, from 0.05 for palette 1 to 0.95 for palette 19.
            // Palette 0 is grey and does not use it.
            double saturation = 0.05 * n;
            if (saturation > 1.0) saturation = 1.0;
            for (int k = 0; k < 256; ++k) {
                // The values run backwards: entry 0 takes the ramp's end at 255 and entry 255 its
                // start at 0.
                double v = 255 - k;
                record->colours[k] = n == 0 ? GreyRamp(0, 255, v) : Ramp(0, 255, v, saturation, 0.5);
            }
            char name[32];
            std::snprintf(name, sizeof name, "ColorPalette: %d", n);
            int ok = 0;
            // The list refers to the record from here on; only when ok comes back as 0 is it still
            // ours to free.
            TheColorPaletteUnion->Insert(name, record, &ok);
            if (!ok) {
                DeletePaletteRecord(record);
                return 0;
            }
        }
    }
    if (out) *out = TheColorPaletteUnion;
    return 1;
}

int ApplicationColourPalettes::TakeACopyAndStoreNewPalletteFrom256RGBColorVector(RGBColor* colours, char* name)
{
    // Asking with null only makes sure that the list exists. On first use this creates the twenty
    // numbered palettes ahead of the new one.
    if (!colours || !GetColorPaletteUnion(nullptr)) return 0;
    ColorPaletteRecord* record = NewPaletteRecord();
    if (!record) return 0;
    // No length is passed, so the caller must supply 256 colours. The record keeps its own copy,
    // and the caller's array may go afterwards.
    std::memcpy(record->colours, colours, 256 * sizeof(RGBColor));
    int ok = 0;
    TheColorPaletteUnion->Insert(name ? name : "", record, &ok);
    if (!ok) {
        DeletePaletteRecord(record);
        return 0;
    }
    return 1;
}

int ApplicationColourPalettes::DeleteTheColorPalletteNo(long position)
{
    // The range is checked on the long before it is narrowed: where long has 64 bits, 4294967296
    // would otherwise become position 0.
    if (!TheColorPaletteUnion || position < 0 || position >= TheColorPaletteUnion->Howmany()) return 0;
    auto* record = static_cast<ColorPaletteRecord*>(TheColorPaletteUnion->GetPointerToDataAbsolutePos((int32_t)position));
    if (!record) return 0;
    int result = TheColorPaletteUnion->DeleteObjectAbsolutePos((int32_t)position);
    // The record is freed only once the list has let go of it, and its pointer had to be fetched
    // before the entry was deleted.
    if (result) DeletePaletteRecord(record);
    return result;
}

void ApplicationColourPalettes::ReleaseColorPalettes()
{
    if (!TheColorPaletteUnion) return;
    // The list holds untyped pointers, so the records and their colour arrays are freed here,
    // while the list can still be walked.
    for (int32_t i = 0; i < TheColorPaletteUnion->Howmany(); ++i)
        DeletePaletteRecord(static_cast<ColorPaletteRecord*>(TheColorPaletteUnion->GetPointerToDataAbsolutePos(i)));
    delete TheColorPaletteUnion;
    // Null makes the next request build a new list instead of using the deleted one.
    TheColorPaletteUnion = nullptr;
}

int ApplicationColourPalettes::StartAnEmptyColorPaletteList()
{
    // An existing list is kept with its contents and counts as success. Otherwise the new list
    // stays without the twenty numbered palettes, since GetColorPaletteUnion fills only a list it
    // creates itself; to have that effect, this call must come before the first request.
    if (TheColorPaletteUnion) return 1;
    TheColorPaletteUnion = new (std::nothrow) SearchableBxNamedObjectList();
    return TheColorPaletteUnion ? 1 : 0;
}
