#pragma once
// The slots (fill colour, pattern number, pattern flag) a drawing fills with its variables'
// own fills, copied on entry and put back on every exit.
#include "platform/core/MacTypes.h"
#include "viewer/core/ViewersSwapSpace.h"

#include <cstdint>
#include <cstring>

class PieFamilySlotBackup {
public:
    PieFamilySlotBackup(RGBColor* colours, int16_t* patterns, uint8_t* flags)
        : colour(colours), pattern(patterns), patternOn(flags)
    {
        std::memcpy(savedColour, colour, sizeof savedColour);
        std::memcpy(savedPattern, pattern, sizeof savedPattern);
        std::memcpy(savedPatternOn, patternOn, sizeof savedPatternOn);
    }
    ~PieFamilySlotBackup()
    {
        std::memcpy(colour, savedColour, sizeof savedColour);
        std::memcpy(pattern, savedPattern, sizeof savedPattern);
        std::memcpy(patternOn, savedPatternOn, sizeof savedPatternOn);
    }
    PieFamilySlotBackup(const PieFamilySlotBackup&) = delete;
    PieFamilySlotBackup& operator=(const PieFamilySlotBackup&) = delete;

private:
    RGBColor* colour;
    int16_t* pattern;
    uint8_t* patternOn;
    RGBColor savedColour[kSeriesCount];
    int16_t savedPattern[kSeriesCount];
    uint8_t savedPatternOn[kSeriesCount];
};
