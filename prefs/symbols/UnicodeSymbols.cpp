// The Unicode glyphs that markers 1000 to 1175 draw: a table of 176 one-character strings
// owned by the application object, the font that draws each, and the repository in the
// Preferences folder that keeps the user's choices. A repository that does not give all
// 176 glyphs gives the factory table instead, silently.
#include "app/application/ApplicationUserData.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/text/TextEncodings.h"
#include "graphics/markers/GlyphMarkerTable.h"
#include "graphics/markers/SymbolMod.h"
#include "platform/draw/ATSUI.h"
#include "prefs/files/PreferenceFileIO.h"
#include "prefs/files/PreferenceFileSections.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

const char kRepositoryTag[] = "BX_UnicodeSymbols_2_0";
const char kSymbolsBlock[] = "Unicode Symbols";
const char kPreferredFont[] = "Lucida Grande";
constexpr size_t kGlyphBuffer = 64;

void ReleaseGlyphs(CFStringRef* table, int n)
{
    for (int i = 0; i < n; ++i)
        if (table[i]) {
            CFRelease(table[i]);
            table[i] = nullptr;
        }
}

// The first UTF-16 unit of a glyph, 0 for none.
UniChar FirstUnit(CFStringRef glyph)
{
    if (!glyph || CFStringGetLength(glyph) < 1) return 0;
    UniChar u = 0;
    CFStringGetCharacters(glyph, CFRangeMake(0, 1), &u);
    return u;
}

} // namespace

int ApplicationUserData::SetupTheSymbols()
{
    // Made once: a second call keeps the markers made by the first.
    if (TheSymbols && TheSymbols[0]) return 1;
    TheNumberOfSymbols = kNumberOfMarkerSymbols;
    TheSymbols = new (std::nothrow) SymbolMod*[1]();
    if (!TheSymbols) return 0;
    TheSymbols[0] = new (std::nothrow) SymbolMod();
    if (!TheSymbols[0]) return 0;
    TheSymbols[0]->SetPortMagnification(ThePortMagnification);
    // Without a table markers 1000 to 1175 draw no glyph; start-up goes on.
    if (SetupTheUnicodeGlyfsSymbolTable()) TheSymbols[0]->ProvideTheUniCodeTable(TheUnicodeSymbols);
    return 1;
}

int ApplicationUserData::SetupTheUnicodeGlyfsSymbolTable()
{
    if (TheUnicodeSymbols) {
        MatchTheFontsForUnicodeSymbols();
        return 1;
    }
    TheUnicodeSymbols = new (std::nothrow) CFStringRef[kNumberOfUnicodeSymbols]();
    if (!TheUnicodeSymbols) return 0;
    LoadTheUnicodeSymbols();
    int complete = 1;
    for (int i = 0; i < kNumberOfUnicodeSymbols; ++i)
        if (!TheUnicodeSymbols[i]) complete = 0;
    if (!complete) {
        ReleaseGlyphs(TheUnicodeSymbols, kNumberOfUnicodeSymbols);
        const std::vector<uint16_t> factory = GlyphMarkerCodePoints();
        for (int i = 0; i < kNumberOfUnicodeSymbols && i < (int)factory.size(); ++i) {
            const UniChar u = factory[(size_t)i];
            TheUnicodeSymbols[i] = CFStringCreateWithCharacters(nullptr, &u, 1);
            if (!TheUnicodeSymbols[i]) return 0;
        }
    }
    MatchTheFontsForUnicodeSymbols();
    return 1;
}

BxFile_Handler* ApplicationUserData::OpenTheUnicodeSymbolRepositoryFileForUser(BxFileAccess access)
{
    return prefs_files::OpenPreferenceRepository(prefs_files::kUnicodeSymbolFile, kRepositoryTag, access, nullptr);
}

void ApplicationUserData::LoadTheUnicodeSymbols()
{
    if (!TheUnicodeSymbols) return;
    BxFile_Handler* file = OpenTheUnicodeSymbolRepositoryFileForUser(kBxFileRead);
    if (!file) return;
    if (file->ReadEncapsulatorStartRequireMatch(kSymbolsBlock)) {
        for (int i = 0; i < kNumberOfUnicodeSymbols; ++i) {
            char* text = nullptr;
            if (!file->readCstringblock(&text)) break;
            // The glyph as all its UTF-16 units; an empty or malformed text ends the reading.
            CFStringRef glyph = text && *text ? CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8) : nullptr;
            std::free(text);
            if (!glyph || CFStringGetLength(glyph) < 1) {
                if (glyph) CFRelease(glyph);
                break;
            }
            if (TheUnicodeSymbols[i]) CFRelease(TheUnicodeSymbols[i]);
            TheUnicodeSymbols[i] = glyph;
        }
    }
    // A reader: what was read stands, and each read has said what it missed.
    static_cast<void>(file->Close());
    delete file;
}

int ApplicationUserData::SaveTheUnicodeSymbolRepository()
{
    // Without a table (a tool's object) the user's file stays as it is.
    if (!TheUnicodeSymbols) return 1;
    BxFile_Handler* file = OpenTheUnicodeSymbolRepositoryFileForUser(kBxFileWrite);
    if (!file) return 0;
    if (file->writeStartOfBlock(kSymbolsBlock)) {
        for (int i = 0; i < kNumberOfUnicodeSymbols; ++i) {
            char text[kGlyphBuffer];
            if (!TheUnicodeSymbols[i]
                || !Bx_GetCStringFromCFString(TheUnicodeSymbols[i], text, (long)sizeof text, kCFStringEncodingUTF8)
                || !file->writeCstringblock(text))
                break;
        }
        file->writeEndOfBlock(kSymbolsBlock);
    }
    return prefs_files::ClosePreferenceRepository(file, PreferenceFilePath(prefs_files::kUnicodeSymbolFile));
}

void ApplicationUserData::MatchTheFontsForUnicodeSymbols()
{
    delete[] TheUnicodeSymbolFonts;
    TheUnicodeSymbolFonts = nullptr;
    if (TheSymbols && TheSymbols[0]) TheSymbols[0]->ProvideTheUniCodeFontTable(nullptr);
    ATSUFontID preferred = 0;
    if (ATSUFindFontFromName(kPreferredFont, std::strlen(kPreferredFont), kFontFamilyName, kFontNoPlatformCode,
                             kFontNoScriptCode, kFontNoLanguageCode, &preferred) != noErr)
        return;
    const uint32_t forA = FontForGlyphCharacter('A', preferred);
    TheUnicodeSymbolFonts = new (std::nothrow) uint32_t[kNumberOfUnicodeSymbols];
    if (!TheUnicodeSymbolFonts) return;
    for (int i = 0; i < kNumberOfUnicodeSymbols; ++i) {
        const UniChar u = TheUnicodeSymbols ? FirstUnit(TheUnicodeSymbols[i]) : 0;
        TheUnicodeSymbolFonts[i] = u ? FontForGlyphCharacter(u, preferred) : forA;
    }
    if (TheSymbols && TheSymbols[0]) TheSymbols[0]->ProvideTheUniCodeFontTable(TheUnicodeSymbolFonts);
}
