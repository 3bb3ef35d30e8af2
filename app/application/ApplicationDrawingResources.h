#pragma once
// The application object's drawing resources, made by the start-up sequence (the headless
// object makes the colours only): the default colour set, the legend, grid and highlight
// colours, the axis mark factor, the colour patterns, the line types, the menu, line-type
// and viewer icons, the shared marker drawer with the services every drawer hands it before
// it draws markers, and the table of the glyph markers' texts and fonts. The layer stands
// on the colour palettes (GlobalApplicationClass derives from it) and calls nothing above
// it, so a drawer that needs only these includes this header and reaches the object through
// TheApplicationDrawingResources().
#include "app/application/ApplicationColourPalettes.h"

#include <cstdint>

class ApplicationDrawingResources : public ApplicationColourPalettes {
public:
    // ---- colours
    // Default colour set: entry 0 to 34 (null outside).
    RGBColor* GetDefaultColor(int index) { return index >= 0 && index < kNumberOfDefaultColors ? &TheDefaultColors[index] : nullptr; }
    RGBColor* GetLegendOutlineColor() { return &TheLegendOutlineColor; }
    RGBColor* GetDefaultGridColor() { return &TheDefaultGridColor; }
    RGBColor* GetSystemHighlightColorPointer() { return &TheSystemHighlightColor; }
    void GetSystemHighlightColor(RGBColor* colour) { if (colour) *colour = TheSystemHighlightColor; }
    double GetAxisMarkFactor() const { return TheAxisMarkFactor; }
    // The axis offset unit; the matrix scatter scales it while it draws its cells.
    void SetAxisMarkFactor(double factor) { TheAxisMarkFactor = factor; }
    double GetPortMagnification() const { return ThePortMagnification; }

    // ---- colour patterns and line types
    // The patterns of the bundle, read once at start-up: 1, or 0 when none can be read.
    int LoadThePatterns();
    int GetNumberOfPatterns(int quartz);
    PatternDepotCoveringAllTypesOfPatterns* GetPatternNumber(int number, RGBColor* colour);
    PixPat*** GetPointerToPatternTable() { return ThePatternTable; }
    // The 64-character row of line type n + 1 (n from 0 to 23); null outside.
    char* GetPointerToLineTypeCharArray(int n);

    // ---- icons of the menus, the line types and the viewers
    CIcon** GetApplicationMenuIconHandle(int n);
    CIcon** GetApplicationLineTypeIconHandle(int n);
    CIcon** GetApplicationOtherIconHandle(int n);
    OpaqueIconRef* GetIconRef(int n) { return n >= 0 && n < kNumberOfIconRefs ? TheIconRefs[n] : nullptr; }
    OpaqueIconRef* GetViewersIconRef(int n) { return GetIconRef(n + kFirstViewerIconSlot); }

    // ---- markers
    // The shared marker drawer set to marker n; a number the drawer does not draw (below 0,
    // 192 to 999) is logged and becomes 0. Null before the markers are set up.
    SymbolMod* GetSymbol(int n);
    // The markers the pickers offer: 176 (0 to 175, and their glyph forms 1000 to 1175).
    int GetNumberOfSymbols() { return TheNumberOfSymbols; }
    // The marker drawing services: what every drawer hands the shared marker drawer before
    // it draws markers (magnification, the glyph port, the Quartz context, opacities).
    // Each logs and does nothing while no drawer exists.
    void SetPortMagnification(double magnification);
    void SetPortMagnificationToUnity();
    void ProvideThePortForUnicodeSymbolDrawings(GraphicsPort* port);
    void ProvideTheCGRefForSymbolDrawingDrawing(CGContextRef context, int useQuartz);
    void ProvideTheOpaquenessForSymbols(float colouredOpacity, float whiteOpacity, int apply);
    double GetThePortCorrectionFactor() const { return ThePortCorrectionFactor; }
    // The glyph markers' one-character texts (176) and the font that draws each (null when
    // none was found); the table itself is made and kept by the preferences.
    CFStringRef* GetPointerToTheCFStringRefTableOfUnicodeGlyfsForSymbol() { return TheUnicodeSymbols; }
    const uint32_t* GetPointerToTheFontTableOfUnicodeGlyfsForSymbol() { return TheUnicodeSymbolFonts; }
};

// The application object's drawing resources; null while no application object exists.
ApplicationDrawingResources* TheApplicationDrawingResources();
