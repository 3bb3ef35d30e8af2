#pragma once
// The factory table of the 176 glyph markers (slot: one character) and the fonts that draw
// them, as the application builds them at start-up: the preferred "Lucida Grande" where it
// has the character, else the substitute the platform's font matching finds.
#include "platform/core/CFString.h"
#include "platform/draw/ATSUI.h"

#include <cstdint>
#include <cstring>
#include <vector>

inline std::vector<uint16_t> FactoryGlyphCodePoints() {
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

struct GlyphFactoryTable {
    CFStringRef glyphs[176] = {};
    uint32_t fonts[176] = {};
    bool fontsMatched = false;

    GlyphFactoryTable() {
        std::vector<uint16_t> points = FactoryGlyphCodePoints();
        for (int k = 0; k < 176 && k < (int)points.size(); ++k) {
            UniChar u = points[k];
            glyphs[k] = CFStringCreateWithCharacters(nullptr, &u, 1);
        }
        ATSUFontID preferred = 0;
        const char* name = "Lucida Grande";
        if (ATSUFindFontFromName(name, std::strlen(name), kFontFamilyName, kFontNoPlatformCode, kFontNoScriptCode, kFontNoLanguageCode, &preferred) != noErr)
            return;
        fontsMatched = true;
        for (int k = 0; k < 176; ++k) fonts[k] = Match(points[k], preferred);
    }
    ~GlyphFactoryTable() {
        for (CFStringRef g : glyphs)
            if (g) CFRelease(g);
    }
    static uint32_t Match(UniChar u, ATSUFontID preferred) {
        ATSUStyle style = nullptr;
        ATSUTextLayout layout = nullptr;
        ATSUFontID found = preferred;
        if (ATSUCreateStyle(&style) != noErr) return preferred;
        ATSUAttributeTag tag = kATSUFontTag;
        ByteCount size = sizeof(ATSUFontID);
        ATSUAttributeValuePtr value = &preferred;
        ATSUSetAttributes(style, 1, &tag, &size, &value);
        UniCharCount length = 1;
        if (ATSUCreateTextLayoutWithTextPtr(&u, 0, 1, 1, 1, &length, &style, &layout) == noErr) {
            ATSUFontID substitute = 0;
            UniCharArrayOffset offset = 0;
            UniCharCount changed = 0;
            if (ATSUMatchFontsToText(layout, 0, 1, &substitute, &offset, &changed) == kATSUFontsMatched) found = substitute;
            ATSUDisposeTextLayout(layout);
        }
        ATSUDisposeStyle(style);
        return found;
    }
};
