#pragma once
// The factory table of the 176 glyph markers (slot: one character) and the fonts that draw
// them, as the application builds them at start-up: the preferred "Lucida Grande" where it
// has the character, else the substitute the platform's font matching finds.
#include "graphics/markers/GlyphMarkerTable.h"
#include "platform/core/CFString.h"
#include "platform/draw/ATSUI.h"

#include <cstdint>
#include <cstring>
#include <vector>

struct GlyphFactoryTable {
    CFStringRef glyphs[176] = {};
    uint32_t fonts[176] = {};
    bool fontsMatched = false;

    GlyphFactoryTable() {
        std::vector<uint16_t> points = GlyphMarkerCodePoints();
        for (int k = 0; k < 176 && k < (int)points.size(); ++k) {
            UniChar u = points[k];
            glyphs[k] = CFStringCreateWithCharacters(nullptr, &u, 1);
        }
        ATSUFontID preferred = 0;
        const char* name = "Lucida Grande";
        if (ATSUFindFontFromName(name, std::strlen(name), kFontFamilyName, kFontNoPlatformCode, kFontNoScriptCode, kFontNoLanguageCode, &preferred) != noErr)
            return;
        fontsMatched = true;
        for (int k = 0; k < 176; ++k) fonts[k] = FontForGlyphCharacter(points[k], preferred);
    }
    ~GlyphFactoryTable() {
        for (CFStringRef g : glyphs)
            if (g) CFRelease(g);
    }
};
