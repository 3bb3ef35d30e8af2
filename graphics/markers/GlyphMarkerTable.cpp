/*
 * Builds the ordered list of glyph marker characters and finds a font able to draw one character.
 * The two functions share no state; the lookup creates its ATSUI objects and disposes of them
 * within each call.
 */
#include "graphics/markers/GlyphMarkerTable.h"

std::vector<uint16_t> GlyphMarkerCodePoints()
{
    // A character's position is its slot, so an insertion shifts every later marker. These ten
    // fill slots 0 to 9, the first loop fills 10 to 15, 'A' lands in slot 48 and the last push in
    // 175.
    std::vector<uint16_t> c = {0x2640, 0x2642, 0x0024, 0x20AC, 0x00A5, 0x00A2, 0x00A3, 0x2605, 0x2726, 0x2727};
    for (uint16_t u = 0x272A; u <= 0x272F; ++u) c.push_back(u);
    for (uint16_t u = 0x2460; u <= 0x2469; ++u) c.push_back(u);
    for (uint16_t u = 0x2735; u <= 0x2739; ++u) c.push_back(u);
    c.push_back(0x2744);
    for (uint16_t u = 0x2776; u <= 0x277F; ++u) c.push_back(u);
    c.push_back(0x2318);
    for (uint16_t u = 0x271C; u <= 0x2720; ++u) c.push_back(u);
    for (uint16_t u = 'A'; u <= 'Z'; ++u) c.push_back(u);
    for (uint16_t u = 'a'; u <= 'z'; ++u) c.push_back(u);
    for (uint16_t u : {0x0394, 0x0398, 0x039B, 0x039E, 0x03A0, 0x03A3, 0x03A5, 0x03A6, 0x03A8, 0x03A9}) c.push_back(u);
    for (uint16_t u = 0x03B1; u <= 0x03C9; ++u) c.push_back(u);
    c.push_back(0x2600);
    c.push_back(0x2602);
    for (uint16_t u : {0x2660, 0x2663, 0x2665, 0x2666}) c.push_back(u);
    for (uint16_t u = 0x2160; u <= 0x216B; ++u) c.push_back(u);
    for (uint16_t u = 0x2170; u <= 0x217B; ++u) c.push_back(u);
    for (uint16_t u = '0'; u <= '9'; ++u) c.push_back(u);
    c.push_back(0x2297);
    return c;
}

uint32_t FontForGlyphCharacter(UniChar u, ATSUFontID preferred)
{
    ATSUStyle style = nullptr;
    ATSUTextLayout layout = nullptr;
    ATSUFontID found = preferred;
    if (ATSUCreateStyle(&style) != noErr) return preferred;
    ATSUAttributeTag tag = kATSUFontTag;
    ByteCount size = sizeof(ATSUFontID);
    ATSUAttributeValuePtr value = &preferred;
    ATSUSetAttributes(style, 1, &tag, &size, &value);
    UniCharCount length = 1;
    // The layout refers to u in place, so it must be disposed of before this function returns.
    if (ATSUCreateTextLayoutWithTextPtr(&u, 0, 1, 1, 1, &length, &style, &layout) == noErr) {
        ATSUFontID substitute = 0;
        UniCharArrayOffset offset = 0;
        UniCharCount changed = 0;
        // kATSUFontsMatched means a substitute was needed and found. With noErr the preferred font
        // has the character, so found keeps its starting value.
        if (ATSUMatchFontsToText(layout, 0, 1, &substitute, &offset, &changed) == kATSUFontsMatched) found = substitute;
        ATSUDisposeTextLayout(layout);
    }
    ATSUDisposeStyle(style);
    return found;
}
