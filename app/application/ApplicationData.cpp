// The application object's own data: the default colours, the flag-record defaults, box
// names, colour patterns, markers and their glyph table, icons and menus, the error-bar
// repository, and the simple accessors over them.
#include "app/application/GlobalApplicationClass.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include "app/application/StartupTables.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/NumericVectors.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "graphics/port/LineTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// Gives the three channels one value, so Grey(0x8FFF) is {0x8FFF, 0x8FFF, 0x8FFF}.
RGBColor Grey(uint16_t k) { return RGBColor{k, k, k}; }

const char* const kDefaultVariableBoxNames[7] = {"X, Required Numeric", "Y, Required Numeric", "Z, Required Numeric",
                                                 "Z2, Required Numeric", "Sel-Variable",        "Plot-Variable",
                                                 "Sort-Variable"};

// The field must be 64 bytes long. Clearing it first and copying at most 63 characters keeps the
// last byte zero, so the text always ends and no old characters stay behind it. The name must not
// point into the field itself, because the clearing comes before the copy.
void CopyName(char* field, const char* name)
{
    std::memset(field, 0, 64);
    std::strncpy(field, name, 63);
}

} // namespace

// ---- colours and defaults -------------------------------------------------------------------

void GlobalApplicationClass::SetTheDefaultGreys()
{
    // Entries 13 to 18 get the values that SetTheDefaultColors gives them as well; a grey changed
    // in one place has to be changed in the other, or the result depends on which method ran last.
    TheDefaultColors[13] = Grey(0x8FFF);
    TheDefaultColors[14] = Grey(0xAFFF);
    TheDefaultColors[15] = Grey(0xDFFF);
    TheDefaultColors[16] = Grey(0xEFFF);
    TheDefaultColors[17] = Grey(0x4FFF);
    TheDefaultColors[18] = Grey(0x2FFF);
}

void GlobalApplicationClass::SetTheDefaultColors()
{
    // A row's position is the colour number that GetDefaultColor takes, so a row inserted in the
    // middle would renumber every colour after it.
    static const RGBColor kColours[kNumberOfDefaultColors] = {
        {0, 0, 0},
        {0xFFFF, 0xFFFF, 0xFFFF},
        {0xFFFF, 0xFFFF, 0},
        {0xFFFF, 0xFFFF, 0xEEFF},
        {0xFFFF, 0, 0},
        {0, 0xFFFF, 0},
        {0xDFFF, 0xFFFF, 0xDFFF},
        {0xEFFF, 0xFFFF, 0xEFFF},
        {0xFA00, 0xFFFF, 0xFA00},
        {0, 0, 0xFFFF},
        {0x7FFF, 0xBFFF, 0xFFFF},
        {0xEAFF, 0xEAFF, 0xFFFF},
        {0xBFFF, 0xBFFF, 0xFFFF},
        {0x8FFF, 0x8FFF, 0x8FFF},
        {0xAFFF, 0xAFFF, 0xAFFF},
        {0xDFFF, 0xDFFF, 0xDFFF},
        {0xEFFF, 0xEFFF, 0xEFFF},
        {0x4FFF, 0x4FFF, 0x4FFF},
        {0x2FFF, 0x2FFF, 0x2FFF},
        {0xD709, 0x7FFF, 0x7FFF},
        {0xEADC, 0xD155, 0x756E},
        {0xFFFF, 0x7FFF, 0xFFFF},
        {0xFFFF, 0xDFFF, 0xFFFF},
        {0xFFFF, 0x3FFF, 0x3FFF},
        {0xFFFF, 0x3FFF, 0x7FFF},
        {0x4FFF, 0x4FFF, 0x4FFF},
        {0xAFFF, 0x9FFF, 0x9FFF},
        {0xEFEF, 0x4343, 0x4343},
        {0, 0x6060, 0xFFFF},
        {0x5656, 0xD2D2, 0x5656},
        {0xFFFF, 0xD8D8, 0},
        {0xDC28, 0xBAE0, 0x6E14},
        {0xBFFF, 0x828E, 0x3FFF},
        {0xBFFF, 0x63D6, 0x3FFF},
        {0, 0, 0}, // the worksheet colour, from percentages below
    };
    // The loop also copies the black placeholder into entry 34, so the assignment from percentages
    // has to follow it. The casts drop the fraction: 55 percent of 65535 is 36044.25 and is stored
    // as 36044.
    for (int i = 0; i < kNumberOfDefaultColors; ++i) TheDefaultColors[i] = kColours[i];
    // 55, 73 and 91 percent of full intensity, truncated.
    TheDefaultColors[34] = RGBColor{(uint16_t)(55.0 / 100.0 * 65535.0), (uint16_t)(73.0 / 100.0 * 65535.0),
                                    (uint16_t)(91.0 / 100.0 * 65535.0)};
}

void GlobalApplicationClass::SetTheBoxNames()
{
    // Each name goes into two tables: the default one, which ResetVariableBoxNames copies back,
    // and the current one, which the user's changes overwrite.
    for (int i = 0; i < 7; ++i) {
        CopyName(TheDefaultVariableBoxNames[i], kDefaultVariableBoxNames[i]);
        CopyName(TheVariableBoxNames[i], kDefaultVariableBoxNames[i]);
    }
    CopyName(TheDefaultObjectBoxName, "Object Name");
    CopyName(TheObjectBoxName, "Object Name");
}

// Fills an existing flag record and does nothing without one, so the record has to be made before
// this call.
void GlobalApplicationClass::SetTheFlagRecordDefaults()
{
    GlobalApplicationFlags* f = TheGlobalApplicationFlags;
    if (!f) return;
    f->nameOpeningBracket = '[';
    f->nameClosingBracket = ']';
    f->styleTokenStart = '!';
    f->styleTokenEnd = ';';
    f->dateForm = 0;
    f->showSeconds = 0;
    f->numberFormatCode = 1;
    f->numberOfDecimals = 2;
    // Without the shared machine properties the value comes from a temporary object made just for
    // this line.
    f->machineEpsilon = TheMachineProperties ? TheMachineProperties->machineEpsilon : MachineProperties().machineEpsilon;
    f->portCorrectionFactor = 1.0;
    f->subscriptSize = 80.0;
    f->superscriptSize = 80.0;
    f->subscriptOffset = 50.0;
    f->superscriptOffset = 60.0;
    static const uint16_t kUpper[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                        0x4A,  0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                        0x3A3, 0x3A4, 0x3A5, 0x56,  0x3A9, 0x39E, 0x3A8, 0x396};
    static const uint16_t kLower[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                        0x6A,  0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                        0x3C3, 0x3C4, 0x3C5, 0x76,  0x3C9, 0x3BE, 0x3C8, 0x3B6};
    static const uint16_t kFurther[5] = {0x3CB, 0x3CC, 0x3CD, 0x3CE, 0x38C};
    // The whole table is cleared first, so an entry the two loops below do not reach reads 0.
    std::memset(f->greekLetterTable, 0, sizeof f->greekLetterTable);
    // Letter i of the upper set goes to entry i and its lower partner to entry 26 + i; the two
    // sets fill 0 to 51.
    for (int i = 0; i < 26; ++i) {
        f->greekLetterTable[i] = kUpper[i];
        f->greekLetterTable[26 + i] = kLower[i];
    }
    // The five further letters follow directly at entries 52 to 56.
    for (int i = 0; i < 5; ++i) f->greekLetterTable[52 + i] = kFurther[i];
    for (double& d : f->reservedDoubles) d = 0;
    std::memset(f->scientificMultiplicationCharacter, 0, sizeof f->scientificMultiplicationCharacter);
    f->cellFormatting = 1;
    f->temporaryNameCounter = 0;
    f->defaultUnit = 0;
    for (int32_t& v : f->furtherValues) v = 0;
    f->quartzStateDepth = 0;
    f->secondFormatChoice = 9;
    f->formatChoiceSpacer = 0;
    f->thirdFormatChoice = 1;
    std::memset(f->dateFormatText, 0, sizeof f->dateFormatText);
    std::strcpy(f->dateFormatText, "mm/dd/yyyy");
}

// Always answers 1; the loading of the units reports nothing through this result.
int ApplicationUserData::LoadUpBasicPreferencesHardCoded()
{
    LoadTheDefaultUnitsHardCoded();
    return 1;
}

// ---- box names ----------------------------------------------------------------------------------

char* ApplicationUserData::GetPointerToVariableBoxName(int slot)
{
    // The pointer leads to the live 64-byte field and not to a copy, so later name changes show
    // through it.
    if (slot < 0 || slot > 6) return nullptr;
    return TheVariableBoxNames[slot];
}

void ApplicationUserData::ChangeObjectBoxName(char* name)
{
    // A name over 60 characters is refused whole and not cut: with 61 characters the old name
    // stays.
    if (!name || std::strlen(name) > 60) return;
    CopyName(TheObjectBoxName, name);
}

void ApplicationUserData::ChangeVariableBoxName(int slot, char* name)
{
    if (slot < 0 || slot > 6 || !name || std::strlen(name) > 60) return;
    CopyName(TheVariableBoxNames[slot], name);
}

// Copies whole 64-byte fields back from the defaults, so SetTheBoxNames must have filled those
// before.
void ApplicationUserData::ResetVariableBoxNames()
{
    for (int i = 0; i < 7; ++i) std::memcpy(TheVariableBoxNames[i], TheDefaultVariableBoxNames[i], 64);
    std::memcpy(TheObjectBoxName, TheDefaultObjectBoxName, 64);
}

// ---- patterns -----------------------------------------------------------------------------------

int ApplicationDrawingResources::LoadThePatterns()
{
    // The count is zeroed first and set again only once the table is filled in, so both failure
    // returns leave it at 0.
    TheNumberOfPatterns = 0;
    // The patterns run from the first number without gaps; each is read once, and the
    // table takes them all.
    std::vector<PixPatHandle> loaded;
    // The counter is an int so that it can pass 32767 and end the loop; a 16-bit counter could
    // not. The first number without a pattern stops the reading, and patterns numbered after a gap
    // are not found.
    for (int id = kFirstColourPattern; id <= 32767; ++id) {
        PixPatHandle pattern = GetPixPat((int16_t)id);
        if (!pattern) break;
        loaded.push_back(pattern);
    }
    if (loaded.empty()) return 0;
    ThePatternTable = new (std::nothrow) PixPat**[loaded.size()]();
    if (!ThePatternTable) {
        // No table will hold these handles, so they are disposed of here before the vector that
        // lists them goes away.
        for (PixPatHandle pattern : loaded) DisposePixPat(pattern);
        return 0;
    }
    TheNumberOfPatterns = (int32_t)loaded.size();
    for (int i = 0; i < TheNumberOfPatterns; ++i) ThePatternTable[i] = loaded[(size_t)i];
    return 1;
}

int ApplicationDrawingResources::GetNumberOfPatterns(int quartz)
{
    // The two kinds are counted separately: Quartz definitions in their own repository (0 while
    // there is none), colour patterns in this object's table.
    if (quartz) return TheGlobalCGpatternDefinitionRepository ? TheGlobalCGpatternDefinitionRepository->count : 0;
    return TheNumberOfPatterns;
}

ApplicationDrawingResources::PatternDepotCoveringAllTypesOfPatterns*
ApplicationDrawingResources::GetPatternNumber(int number, RGBColor* colour)
{
    int index = number;
    // The upper limit comes before the lower one, so an empty table gives -1 and then 0. With 10
    // patterns, number 12 takes the pattern at index 9 and -3 the one at index 0.
    if (index > TheNumberOfPatterns - 1) index = TheNumberOfPatterns - 1;
    if (index < 0) index = 0;
    // Index 0 does not prove that a pattern exists, hence the second test of the table and the
    // count.
    ThePatternDepot.pattern = ThePatternTable && TheNumberOfPatterns > 0 ? ThePatternTable[index] : nullptr;
    // Keeps the number asked for, not the limited index: in the example above 12 stays 12, while
    // -3 becomes 0.
    ThePatternDepot.number = number >= 0 ? number : 0;
    // Colour themes that tint patterns arrive with the preferences.
    ThePatternDepot.colour = colour ? *colour : RGBColor{0, 0, 0};
    // The depot is shared, and the next call overwrites it; a caller that needs two patterns at
    // once must copy the first.
    return &ThePatternDepot;
}

// ---- line types ---------------------------------------------------------------------------------

char* ApplicationDrawingResources::GetPointerToLineTypeCharArray(int n)
{
    // As unsigned, a negative n becomes very large, so one comparison refuses both ends.
    if ((unsigned)n > 23u) return nullptr;
    return const_cast<char*>(GetStandardLineTypeMask(n));
}

// ---- markers and their glyphs -------------------------------------------------------------------

SymbolMod* ApplicationDrawingResources::GetSymbol(int n)
{
    if (!TheSymbols || !TheSymbols[0]) return nullptr;
    // Every number the drawer draws is kept: its shapes and marks (0 to 191), the glyph
    // markers (1000 to 1175) and the centred text mark above them.
    const bool drawn = (n >= 0 && n <= kLastDrawnMarkerShape) || n >= kFirstGlyphMarker;
    // There is no upper limit from kFirstGlyphMarker on, so 1200 passes unchanged, while 500 is
    // logged and drawn as marker 0.
    if (!drawn) {
        SendCharMessage("@ uiuiu75l", (long)n);
        n = 0;
    }
    // This sets the number in the one shared drawer, so a pointer from an earlier call now draws
    // the new marker too.
    TheSymbols[0]->SetDefaultSymbolNumber(n);
    return TheSymbols[0];
}

// ---- menus and icons ----------------------------------------------------------------------------

MenuRef ApplicationMenus::GetApplicationMenu(short menuID)
{
    // A row of kStartupMenus and the menu at the same index of TheStartupMenus belong together;
    // the double limit keeps the index inside both tables.
    for (int i = 0; i < kNumberOfStartupMenuRows && i < kNumberOfStartupMenus; ++i)
        if (kStartupMenus[i].id == menuID) return TheStartupMenus[i];
    return nullptr;
}

CIcon** ApplicationDrawingResources::GetApplicationMenuIconHandle(int n)
{
    if (n < 0 || n >= kNumberOfMenuIcons) return nullptr;
    // An empty slot is logged but still returned as null, whereas a number out of range gives null
    // without a message. Callers must check for null in both cases, and the two icon getters below
    // work alike.
    if (!TheMenuIcons[n]) SendCharMessage("Menu Icon gone");
    return TheMenuIcons[n];
}

CIcon** ApplicationDrawingResources::GetApplicationLineTypeIconHandle(int n)
{
    if (n < 0 || n >= kNumberOfLineTypeIcons) return nullptr;
    if (!TheLineTypeIcons[n]) SendCharMessage("lt Icon gone");
    return TheLineTypeIcons[n];
}

CIcon** ApplicationDrawingResources::GetApplicationOtherIconHandle(int n)
{
    if (n < 0 || n >= kNumberOfOtherIcons) return nullptr;
    if (!TheOtherIcons[n]) SendCharMessage("TheOtherIcons  gone");
    return TheOtherIcons[n];
}

void* GlobalApplicationClass::GetPointerToFullyLoadedChartGallery()
{
    // A new gallery's pictures come from the cache file as a released one's do.
    if (!TheChartGalleryImages) TheChartGalleryImages = LoadAndCreateListForChartGalleryImages(nullptr, nullptr, nullptr);
    // Runs on every call and not just after the list is made, so a list that already exists is
    // checked for its pictures too. The result is null when no list could be made.
    if (TheChartGalleryImages) EnsureImagesInChartGalleryCacheArePopulated();
    return TheChartGalleryImages;
}

// ---- the error-bar repository -----------------------------------------------------------------

void ApplicationUserData::TryToCopyThisErrorBarSettingIntoYourErrorBarRepository(char* name,
                                                                                    ErrorBarSettingsForAVariable* settings)
{
    if (!name || !settings) return;
    if (!TheErrorBarRepository) {
        TheErrorBarRepository = new (std::nothrow) SearchableBxNamedObjectList();
        if (!TheErrorBarRepository) return;
    }
    // Looks for an entry with exactly this name, case included; the loop ends at the first match
    // because at is then no longer negative.
    int32_t at = -1;
    for (int32_t i = 0; i < TheErrorBarRepository->Howmany() && at < 0; ++i) {
        const char* text = TheErrorBarRepository->GetPointerToTextAbsolutePos(i);
        if (text && std::strcmp(text, name) == 0) at = i;
    }
    if (at >= 0) {
        // A known name has its settings overwritten in place, so the entry keeps its data object
        // and no second entry appears. An entry without data falls through to the insertion below.
        auto* stored = static_cast<ErrorBarSettingsForAVariable*>(TheErrorBarRepository->GetPointerToDataAbsolutePos(at));
        if (stored) {
            *stored = *settings;
            return;
        }
    }
    // The repository gets its own copy, so the caller keeps ownership of the settings passed in.
    auto* copy = new (std::nothrow) ErrorBarSettingsForAVariable(*settings);
    if (!copy) return;
    // Starting from 0 makes an insertion that never reports success count as failed; the copy is
    // then deleted here, since the list did not take it.
    int ok = 0;
    TheErrorBarRepository->Insert(name, copy, &ok);
    if (!ok) {
        SendCharMessage("@ hju 67llo");
        delete copy;
    }
}

ObjectParameters* ApplicationEventLoop::GetTheObjectParametersUsedForGlobalCopyAndPaste()
{
    // Made once and then shared by all callers, so a copy in one place is there for a paste in
    // another. If the making gives null, the next call tries again.
    if (!TheObjectParametersUsedForGlobalCopyAndPaste) TheObjectParametersUsedForGlobalCopyAndPaste = CreateNewObjectData();
    return TheObjectParametersUsedForGlobalCopyAndPaste;
}
