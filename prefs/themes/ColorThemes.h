#pragma once
// A colour theme recolours a viewer as a whole: 28 colour slots, each with a switch
// (1: the theme sets the element the slot colours), a page background and the flag that
// turns it on. Slot 13 is the background colour and its switch the background's kind
// (0 none, 1 the colour, 3 the picture whose ID the record holds); slot 8 outlines
// legend items and slot 14 markers. The viewer decides what the other slots colour.
#include "platform/core/MacTypes.h"

#include <cstdint>

inline constexpr int kColorThemeSlots = 28;

struct ViewerColorThemeRecord {
    RGBColor colours[kColorThemeSlots];
    uint8_t switches[kColorThemeSlots];
    uint8_t backgroundOn;
    int32_t backgroundPictureID;   // -1: none
};
