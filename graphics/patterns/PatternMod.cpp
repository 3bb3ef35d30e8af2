#include "graphics/patterns/PatternMod.h"

#include <cstring>
#include <new>

PatternMod::PatternMod(const PatternDepotCoveringAllTypesOfPatterns* source) {
    if (source) record = *source;
}

void PatternMod::StartBitMapForm(const RGBColMod* given) {
    // The bit-map forms carry no Quartz pattern: the record says "none" in the given colour.
    record.colorPattern = nullptr;
    record.quartzPatternNumber = -1;
    colour = new (std::nothrow) RGBColMod(0, 0, 0);
    if (colour && given) colour->CopyColor(given);
    if (colour) record.colour = colour->colour;
}

PatternMod::PatternMod(const RGBColMod* given, const char* const* rows, int* ok) {
    int done = 0;
    StartBitMapForm(given);
    if (colour && rows && rows[0]) {
        size_t n = std::strlen(rows[0]);
        // Every row must exist and hold at least n characters before any is read.
        bool complete = n > 0 && n <= (size_t)INT32_MAX;
        for (size_t j = 0; complete && j < n; ++j) complete = rows[j] && std::strlen(rows[j]) >= n;
        if (complete) {
            int made = 0;
            FlagMap* map = new (std::nothrow) FlagMap((int32_t)n, (int32_t)n, &made);
            if (map && made) {
                for (size_t j = 0; j < n; ++j)
                    for (size_t l = 0; l < n; ++l)
                        if (rows[j][l] != '0') map->SetBit((int32_t)j, (int32_t)l);
                bitMap = map;
                done = 1;
            } else {
                delete map;
            }
        }
    }
    if (!done) {
        delete colour;
        colour = nullptr;
    }
    if (ok) *ok = done;
}

PatternMod::PatternMod(const RGBColMod* given, FlagMap* map, int* ok) {
    int done = 0;
    StartBitMapForm(given);
    int32_t w = 0, h = 0;
    if (map) map->GetDimensions(&w, &h);
    if (colour && map && w == h && w > 0) {
        int made = 0;
        FlagMap* copy = new (std::nothrow) FlagMap(w, h, &made);
        if (copy && made) {
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x)
                    if (map->GetBit(x, y)) copy->SetBit(x, y);
            bitMap = copy;
            done = 1;
        } else {
            delete copy;
            delete colour;
            colour = nullptr;
        }
    }
    if (ok) *ok = done;
}

PatternMod::~PatternMod() {
    delete colour;
    delete bitMap;
}

void PatternMod::SetPatternDepotColor(const RGBColor* c) {
    if (c) record.colour = *c;
}

long WindowPatternNumForQuartz(int quartz, long n) { return quartz ? ~n : n; }
