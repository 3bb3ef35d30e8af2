#pragma once
// The characters of the 176 glyph markers and the font that draws each: the factory table
// the application hands the marker drawer at start-up.
#include "platform/core/MacTypes.h"
#include "platform/draw/ATSUI.h"

#include <cstdint>
#include <vector>

// The character of each glyph marker, in slot order (176 entries).
std::vector<uint16_t> GlyphMarkerCodePoints();

// The font that draws a character: the preferred one when it has it, else the substitute
// the font matching finds (the preferred one when matching cannot run).
uint32_t FontForGlyphCharacter(UniChar character, ATSUFontID preferred);
