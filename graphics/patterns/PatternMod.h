#pragma once
// Fill patterns: the pattern record that names how an area is filled when it is not a
// plain colour (a QuickDraw colour pattern, a Quartz pattern number and the colour the
// Quartz pattern is drawn in), and PatternMod, the object drawing code hands to the
// graphics port's fills. PatternMod also has two bit-map forms: a square bit map with a
// colour.
#include "foundation/numeric/BitMapsAndArrays.h"
#include "graphics/color/RGBColMod.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"

#include <cstdint>

struct PatternDepotCoveringAllTypesOfPatterns {
    PixPatHandle colorPattern = nullptr;  // not owned; null when there is none
    int32_t quartzPatternNumber = -1;     // index in the Quartz pattern repository; negative: none
    RGBColor colour = {0, 0, 0};          // the ink of the Quartz pattern
};

class PatternMod {
public:
    // Copies the record; colour and bit map null.
    explicit PatternMod(const PatternDepotCoveringAllTypesOfPatterns* record);
    // The bit-map form from text rows: the map is n by n with n the first row's length,
    // and row j of the text is column j of the map ('0' clear, anything else set). Rows
    // shorter than n, fewer than n rows or no rows give ok = 0.
    PatternMod(const RGBColMod* colour, const char* const* rows, int* ok);
    // The bit-map form from a square bit map (copied); a map that is not square gives ok = 0.
    PatternMod(const RGBColMod* colour, FlagMap* map, int* ok);
    ~PatternMod();
    PatternMod(const PatternMod&) = delete;
    PatternMod& operator=(const PatternMod&) = delete;

    // Draws the same pattern in another colour.
    void SetPatternDepotColor(const RGBColor* colour);
    // Never null; the port reads the QuickDraw handle, the Quartz number and the colour.
    PatternDepotCoveringAllTypesOfPatterns* GetTheColorPattern() { return &record; }
    RGBColMod* GetColor() { return colour; }
    FlagMap* GetBitMap() { return bitMap; }

private:
    // Steps common to both bit-map forms: a fresh colour object copying the given one.
    void StartBitMapForm(const RGBColMod* given);

    RGBColMod* colour = nullptr;   // owned
    FlagMap* bitMap = nullptr;     // owned
    PatternDepotCoveringAllTypesOfPatterns record;  // its QuickDraw handle is shared, never disposed of here
};

// The bitwise complement of n when quartz is non-zero (its own inverse), else n: converts
// between the pattern number a window stores and the one the pattern palette shows.
long WindowPatternNumForQuartz(int quartz, long n);
