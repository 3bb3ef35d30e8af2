// The ten palettes, the nearest-colour search, the named palettes and the line types.
#include "prefs/testing/PreferencesTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "prefs/records/PreferenceRecords.h"

#include <cstring>

namespace {
// Checks palettes through the pointers the application hands out, so a change made by one call
// shows in the next read through the same pointer. Where a test needs the earlier state, it copies
// the 256 entries first and compares them with memcmp. The nearest-colour searches are treated as
// writers, since they may alter the palette they search. The named palettes are followed through
// one list pointer while entries are added, deleted and finally released.
class ColorPalettes : public PreferencesTest {};
} // namespace

TEST_F(ColorPalettes, FactoryContentAndOutOfRangeIndices)
{
    const RGBColor* standard = app->GetPointerToViewersMarkerColorPalette();
    EXPECT_TRUE(Same(standard[0], {0, 0, 0}));
    // 62244 is 19 times 3276, and 3276 is 65535 / 20 in whole numbers, which fits a grey ramp of
    // twenty steps starting from black.
    EXPECT_TRUE(Same(standard[19], {62244, 62244, 62244}));
    EXPECT_TRUE(Same(standard[20], {65535, 0, 0}));
    const RGBColor* zmap = app->GetPointerToViewersZmapColorPalette();
    EXPECT_TRUE(Same(zmap[255], {65535, 0, 0}));
    const RGBColor* pie = app->GetPointerToHistPiePrefColorPalette();
    EXPECT_TRUE(Same(pie[0], {49151, 22281, 16383}));
    EXPECT_TRUE(Same(pie[16], {65535, 0, 0}));
    const RGBColor* line = app->GetPointerToLinePrefColorPalette();
    EXPECT_TRUE(Same(line[24], line[30])); // the even ramp starts at 30
    // Starting from a value other than black proves that the getter itself writes black for index
    // 256, the first past the end.
    RGBColor out = {1, 1, 1};
    app->GetColorFromViewersMarkerColorPalette(256, &out);
    EXPECT_TRUE(Same(out, {0, 0, 0}));
    out = {1, 1, 1};
    app->GetColorFromGlobalPreferenceColorPalette(-1, &out);
    EXPECT_TRUE(Same(out, {0, 0, 0}));
    // An index outside the line types gives null, so a caller must test the pointer before making
    // a string of it.
    EXPECT_EQ(app->GetPointerToLineTypeCharArray(24), nullptr);
    EXPECT_EQ(app->GetPointerToLineTypeCharArray(-1), nullptr);
    EXPECT_EQ(std::string(app->GetPointerToLineTypeCharArray(0)), std::string(64, '*'));
    EXPECT_EQ(std::string(app->GetPointerToLineTypeCharArray(1)),
              "********        ********        ********        ********        ");

    RGBColor factory[256];
    app->FactoryPalette(factory);
    EXPECT_EQ(std::memcmp(factory, standard, sizeof factory), 0);
    // Reuses the same buffer. Entries 3 and 6 are where the global preference palette mirrors
    // maxAlertCellColor (pure red) and selectedCellOfSelectedObjectColor (the plain highlight).
    app->FactoryPaletteForSelectionColors(factory);
    EXPECT_TRUE(Same(factory[3], {65535, 0, 0}));
    EXPECT_TRUE(Same(factory[6], *app->GetSystemHighlightColorPointer()));
}

TEST_F(ColorPalettes, BestMatchWritesTheColourAtTheNearestEntry)
{
    RGBColor red = {65535, 0, 0};
    EXPECT_EQ(app->FindBestMatchInWSTablesMarkerColorPalette(&red), 20);
    // A colour already present keeps the palette's values.
    RGBColor before[256];
    std::memcpy(before, app->GetPointerToAxisColorPalette(), sizeof before);
    RGBColor grey = before[7];
    EXPECT_EQ(app->FindBestMatchIngAxisColorPalette(&grey), 7);
    EXPECT_EQ(std::memcmp(before, app->GetPointerToAxisColorPalette(), sizeof before), 0);
    // An odd colour lands in the palette, and the marker match also fills entry 255 of the
    // worksheet tables palette.
    RGBColor odd = {12345, 40000, 999};
    // The index is not fixed by the test; it only serves to read the colour back from the entry
    // that was chosen.
    int index = app->FindBestMatchInViewersMarkerColorPalette(&odd);
    EXPECT_TRUE(Same(app->GetPointerToViewersMarkerColorPalette()[index], odd));
    EXPECT_TRUE(Same(app->GetPointerToTablesColorPalette()[255], odd));
}

TEST_F(ColorPalettes, NamedPalettes)
{
    SearchableBxNamedObjectList* list = nullptr;
    // ASSERT ends the test here on failure, before the still null list could be used.
    ASSERT_EQ(app->GetColorPaletteUnion(&list), 1);
    ASSERT_EQ(list->Howmany(), 20);
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(0), "ColorPalette: 0");
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(19), "ColorPalette: 19");
    auto* first = static_cast<ColorPaletteRecord*>(list->GetPointerToDataAbsolutePos(0));
    ASSERT_EQ(first->count, 256);
    // 0.8333 * 65535 is 54610.3, and the cast cuts it to 54610.
    const uint16_t light = (uint16_t)(0.8333 * 65535);
    EXPECT_TRUE(Same(first->colours[0], {light, light, light}));
    EXPECT_TRUE(Same(first->colours[255], {0, 0, 0}));
    auto* last = static_cast<ColorPaletteRecord*>(list->GetPointerToDataAbsolutePos(19));
    EXPECT_TRUE(Same(last->colours[255], {65535, 0, 0}) || last->colours[255].red > 60000);

    RGBColor colours[256] = {};
    colours[255] = RGBColor{1, 2, 3};
    ASSERT_EQ(app->TakeACopyAndStoreNewPalletteFrom256RGBColorVector(colours, const_cast<char*>("Mine")), 1);
    EXPECT_EQ(list->Howmany(), 21);
    // With 21 palettes the valid positions are 0 to 20, so 21 is the first one refused.
    EXPECT_EQ(app->DeleteTheColorPalletteNo(21), 0);
    EXPECT_EQ(app->DeleteTheColorPalletteNo(-1), 0);
    EXPECT_EQ(list->Howmany(), 21);
    EXPECT_EQ(app->DeleteTheColorPalletteNo(0), 1);
    EXPECT_EQ(list->Howmany(), 20);
    // After the release even position 0 is refused, and list is not used again.
    app->ReleaseColorPalettes();
    EXPECT_EQ(app->DeleteTheColorPalletteNo(0), 0);
}

TEST_F(ColorPalettes, TheLinePaletteIsTheSameAtEveryStart)
{
    RGBColor first[256];
    std::memcpy(first, app->GetPointerToLinePrefColorPalette(), sizeof first);
    // Spoils one entry, so that the comparison passes only if the rebuild really writes the
    // palette again.
    app->GetPointerToLinePrefColorPalette()[3] = RGBColor{1, 1, 1};
    app->BuildColorPalettesForWindows();
    EXPECT_EQ(std::memcmp(first, app->GetPointerToLinePrefColorPalette(), sizeof first), 0);
}
