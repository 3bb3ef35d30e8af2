#pragma once
// The application object's colour palettes: ten palettes of 256 entries (the viewers'
// markers, axes, tables, databases, the colour map, plot objects' lines and fills, histogram
// and pie colours, lines, the global preference colours), the nearest-entry searches that
// map a colour to a palette index, the factory palettes, and the named palettes the pickers
// offer. The layer stands on the progress of long operations (GlobalApplicationClass derives
// from it) and calls nothing above it; the palettes' preference file belongs to the
// preferences.
#include "app/application/ApplicationProgress.h"

class ApplicationColourPalettes : public ApplicationProgress {
public:
    // ---- colour palettes (prefs/palettes). Ten palettes of 256 entries; pointers to entry
    // 0 stay valid for the life of the object. Out-of-range indices give black.
    void BuildColorPalettesForWindows();
    RGBColor* GetPointerToViewersMarkerColorPalette();
    RGBColor* GetPointerToAxisColorPalette();
    RGBColor* GetPointerToTablesColorPalette();
    int FindBestMatchInViewersMarkerColorPalette(RGBColor* colour);
    int FindBestMatchIngAxisColorPalette(RGBColor* colour);
    RGBColor* GetPointerToViewersZmapColorPalette() { return TheColorPalettes[kZmapPalette]; }
    RGBColor* GetPointerToPlotObjectsLineColorPalette() { return TheColorPalettes[kPlotObjectsLinePalette]; }
    RGBColor* GetPointerToPlotObjectsFillColorPalette() { return TheColorPalettes[kPlotObjectsFillPalette]; }
    RGBColor* GetPointerToDatabasesColorPalette() { return TheColorPalettes[kDatabasesPalette]; }
    RGBColor* GetPointerToHistPiePrefColorPalette() { return TheColorPalettes[kHistPiePalette]; }
    RGBColor* GetPointerToLinePrefColorPalette() { return TheColorPalettes[kLinePalette]; }
    RGBColor* GetPointerToGlobalPreferenceColorPalette() { return TheColorPalettes[kGlobalPreferencePalette]; }
    void GetColorFromGlobalPreferenceColorPalette(int index, RGBColor* out);
    void GetColorFromViewersMarkerColorPalette(int index, RGBColor* out);
    // The nearest entry by hue (counted twice), saturation and value; the colour is then
    // written into the palette at that index, since callers keep the index for the colour.
    int FindBestMatchInProvidedColorPalette(RGBColor* colour, RGBColor* palette);
    int FindBestMatchInDBWindowsMarkerColorPalette(RGBColor* colour);
    int FindBestMatchIngPlotObjectsFillColorPalette(RGBColor* colour);
    int FindBestMatchIngPlotObjectsLineColorPalette(RGBColor* colour);
    // The named palettes: built on first request (twenty generated ramps); 1, or 0.
    int GetColorPaletteUnion(SearchableBxNamedObjectList** out);
    int TakeACopyAndStoreNewPalletteFrom256RGBColorVector(RGBColor* colours, char* name);
    int DeleteTheColorPalletteNo(long position);
    void ReleaseColorPalettes();
    // Factory palettes into the caller's 256 entries.
    void FactoryPalette(RGBColor* out);
    void FactoryPaletteForTheHistPiePrefColorTable(RGBColor* out);
    void FactoryPaletteForSelectionColors(RGBColor* out);
    RGBColor* GetColorPalette(int which) { return which >= 0 && which < kNumberOfColorPalettes ? TheColorPalettes[which] : nullptr; }
    // The worksheet tables' marker palette entry nearest to a colour.
    int FindBestMatchInWSTablesMarkerColorPalette(RGBColor* colour);
    // An empty named palette list in place of none (loading fills it from the file).
    int StartAnEmptyColorPaletteList();
};

// The application object's colour palettes; null while no application object exists.
ApplicationColourPalettes* TheApplicationColourPalettes();
