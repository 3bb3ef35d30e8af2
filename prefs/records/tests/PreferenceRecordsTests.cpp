// The preference records: factory values, the colour choices of the general page, the
// start-up documents, graphics options, undefined texts, viewer defaults and byte images.
#include "prefs/records/GlobalFlagsImage.h"
#include "prefs/records/PreferenceRecords.h"
#include "prefs/testing/PreferencesTest.h"

#include <cstring>
#include <vector>

namespace {
// Exercises the preference records through the application's accessors and, in the last test,
// through the byte images alone. Several accessors give pointers or references into the live
// records, so the tests set a field directly, call an operation and read the effect in the same
// place. Colours that an operation will overwrite are therefore copied beforehand. The image test
// works on copies and checks single bytes at fixed offsets as well as the values read back.
class PreferenceRecords : public PreferencesTest {};
} // namespace

TEST_F(PreferenceRecords, FactoryColoursAreMirroredInTheGlobalPreferencePalette)
{
    ApplicationPrefSettings* r = app->GetTheApplicationPreferences();
    EXPECT_TRUE(Same(r->selectedObjectColor, {32767, 49151, 65535}));
    EXPECT_TRUE(Same(r->alertCellColor, {55049, 32767, 32767}));
    EXPECT_TRUE(Same(r->focusCellColor, {57343, 57343, 57343}));
    RGBColor highlight;
    // The highlight is asked of the application instead of being written as numbers, so the test
    // holds for whatever colour is set.
    app->GetSystemHighlightColor(&highlight);
    EXPECT_TRUE(Same(r->selectedCellOfSelectedObjectColor, highlight));
    EXPECT_TRUE(Same(r->selectedCellColor, BrightenedHighlightColour(highlight)));
    const RGBColor* palette = app->GetPointerToGlobalPreferenceColorPalette();
    // Spells out by field name the order that SelectionColourMirroredAtPaletteEntry keeps as
    // numbers, so a slip in that table shows up here.
    const RGBColor* mirror[9] = {&r->selectedCellColor,
                                 &r->alertCellColor,
                                 &r->focusCellColor,
                                 &r->maxAlertCellColor,
                                 &r->selectedObjectColor,
                                 &r->alertCellOfSelectedObjectColor,
                                 &r->selectedCellOfSelectedObjectColor,
                                 &r->selectedAlertCellColor,
                                 &r->selectedAlertCellOfSelectedObjectColor};
    for (int k = 0; k < 9; ++k) {
        EXPECT_TRUE(Same(palette[k], *mirror[k])) << k;
        EXPECT_EQ(app->GetPointeToPrefColorIndex()[k], k);
    }
    // Exact comparison of doubles works because the same literal is stored and never calculated
    // with.
    EXPECT_EQ(app->GetTheDataManipulatorPreferences()->tolerance, 1e-06);
    EXPECT_EQ(app->GetTheDatabasePreferences()->exportState, 1);
    EXPECT_EQ(app->GetWorksheetTextExportLineEnd(), 3);
}

TEST_F(PreferenceRecords, ChosenPaletteEntriesSwapWithTheMirroredColours)
{
    RGBColor* palette = app->GetPointerToGlobalPreferenceColorPalette();
    ApplicationPrefSettings* r = app->GetTheApplicationPreferences();
    // Copies, not references: the update changes both entries in place.
    const RGBColor old4 = palette[4], old20 = palette[20];
    // Slot 4 mirrors selectedObjectColor, which is why that field is checked after the update.
    app->GetPointeToPrefColorIndex()[4] = 20;
    app->UpdateAllGlobalPreferenceColors();
    EXPECT_TRUE(Same(r->selectedObjectColor, old20));
    EXPECT_TRUE(Same(palette[20], old4));
    EXPECT_TRUE(Same(palette[4], old20));
    // The indices return to their own slots, so the next update starts with no choice pending.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(app->GetPointeToPrefColorIndex()[k], k);

    // Two slots choosing one entry both take the colour it held before the operation.
    const RGBColor old30 = palette[30];
    app->GetPointeToPrefColorIndex()[1] = 30;
    app->GetPointeToPrefColorIndex()[2] = 30;
    app->UpdateAllGlobalPreferenceColors();
    // Neither slot may see the colour the other one puts into entry 30, which holds because the
    // record is filled before any entry is replaced.
    EXPECT_TRUE(Same(r->alertCellColor, old30));
    EXPECT_TRUE(Same(r->focusCellColor, old30));
}

TEST_F(PreferenceRecords, OpenFlagsAndGraphicsOptions)
{
    struct Case {
        int worksheet, database, expected;
    } cases[] = {{1, 1, 3}, {0, 1, 2}, {2, 0, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        app->PutOpenFlags(c.worksheet, c.database);
        EXPECT_EQ(app->AppleOpenApplicationEvent(), c.expected) << c.worksheet << c.database;
    }
    // A reference into the live record, so each setter's effect can be read from it directly.
    int32_t& options = app->GetTheApplicationPreferences()->graphicsOptions;
    struct Quartz {
        int32_t before, after;
    } quartz[] = {{5, 7}, {2, 2}, {0, 2}, {4, 6}, {7, 7}, {9, 9}};
    for (const Quartz& q : quartz) {
        options = q.before;
        // The flag is set although the argument is 0.
        app->SetShouldWeUseQuartzForGraphics(0);
        EXPECT_EQ(options, q.after) << q.before;
    }
    options = 2;
    app->SetShouldWeUseClickThroughInAllWindowsFlag(1);
    app->SetShouldWeSwitchOffAntiAliasingForQuartz(1);
    // 2 with flag 1 is 3, and with flag 4 it is 7; taking flag 1 away again leaves 6 below.
    EXPECT_EQ(options, 7);
    EXPECT_EQ(app->ShouldWeUseClickThroughInAllWindows(), 1);
    EXPECT_EQ(app->ShouldWeSwitchOffAntiAliasingForQuartz(), 1);
    app->SetShouldWeUseClickThroughInAllWindowsFlag(0);
    EXPECT_EQ(options, 6);
    EXPECT_EQ(app->ShouldWeUseClickThroughInAllWindows(), 0);
    // 12 contains flag 4, so clearing it would give 8; the value must stay because it is outside 0
    // to 7.
    options = 12;
    app->SetShouldWeSwitchOffAntiAliasingForQuartz(0);
    EXPECT_EQ(options, 12);
}

TEST_F(PreferenceRecords, UndefinedTextsAreCopiedWithinTheirField)
{
    std::string longText(300, 'x');
    app->PutExportUndefinedFlagAndString(1, longText.data());
    // The getter copies 128 bytes whatever the length of the text, so a smaller buffer would be
    // overrun.
    char out[128];
    int flag = 0;
    app->GetExportUndefinedFlagAndString(&flag, out);
    EXPECT_EQ(flag, 1);
    // Of the 300 characters 127 are kept, and the last byte of the field ends the text.
    EXPECT_EQ(std::strlen(out), 127u);
    // The cast only satisfies the parameter type; the setter reads the text and does not write to
    // it.
    app->PutImportUndefinedFlagAndString(0, const_cast<char*>("NA"));
    app->GetImportUndefinedFlagAndString(&flag, out);
    EXPECT_EQ(flag, 0);
    EXPECT_STREQ(out, "NA");
}

TEST_F(PreferenceRecords, ViewerDefaults)
{
    EXPECT_EQ(app->IsTheDefaultPageOrientationLandscape(), 0);
    EXPECT_EQ(app->GetTheDefaultOrientationAsPMOrientation(), 1);
    EXPECT_EQ(app->GetViewerDefaultUnit(), 1);
    EXPECT_EQ(app->GetTheDefaultGridDensityForViewer(), 4);
    RGBColor grid;
    app->GetTheDefaultGridColorViewer(&grid);
    EXPECT_TRUE(Same(grid, {0, 0x729E, 0xFFFF}));
    app->SetTheDefaultPageOrientationToLandscape(2);
    EXPECT_EQ(app->GetTheDefaultOrientationAsPMOrientation(), 2);   // landscape, not reverse landscape
    // The stored 2 comes back unchanged and is not reduced to 1, so callers should test for
    // non-zero.
    EXPECT_EQ(app->IsTheDefaultPageOrientationLandscape(), 2);
    double a, b, c, d;
    int inUse;
    app->GetViewerDefaultLiveChartProps(&a, &b, &c, &d, &inUse);
    EXPECT_EQ(a, 4.5);
    EXPECT_EQ(d, 20.0);
    EXPECT_EQ(inUse, 0);
}

TEST_F(PreferenceRecords, ImagesReadBackWhatWasWritten)
{
    // Works on a copy, so the spare colour and the text set below do not reach the application's
    // record.
    ApplicationPrefSettings r = *app->GetTheApplicationPreferences();
    // The last spare colour fills bytes 518 to 523, so reading it back checks the image to its
    // very end.
    r.spareColors[31] = RGBColor{1, 2, 3};
    std::strcpy(r.exportUndefinedText, "-");
    uint8_t bytes[kApplicationPrefSettingsSize];
    EncodeApplicationPrefSettings(&r, bytes);
    EXPECT_EQ(bytes[0], 0xFF);       // selected object red 32767, little-endian
    EXPECT_EQ(bytes[1], 0x7F);
    EXPECT_EQ(bytes[56], 1);         // new worksheet at start
    EXPECT_EQ(bytes[76], '-');
    ApplicationPrefSettings back;
    // One byte too few must be refused; the same record then takes the full image.
    EXPECT_EQ(DecodeApplicationPrefSettings(bytes, sizeof bytes - 1, &back), 0);
    ASSERT_EQ(DecodeApplicationPrefSettings(bytes, sizeof bytes, &back), 1);
    EXPECT_TRUE(Same(back.spareColors[31], {1, 2, 3}));
    EXPECT_STREQ(back.exportUndefinedText, "-");

    DataManipulatorPrefSettings m;
    std::vector<uint8_t> image(kDataManipulatorPrefSettingsSize);
    EncodeDataManipulatorPrefSettings(&m, image.data());
    double tolerance;
    // Offset 28 is not a multiple of 8, so the double is copied out instead of being read through
    // a cast pointer. The comparison expects a little-endian machine, like the image.
    std::memcpy(&tolerance, image.data() + 28, 8);
    EXPECT_EQ(tolerance, 1e-06);

    // The flag image keeps the fields the files name at their offsets.
    GlobalApplicationFlags flags;
    flags.decimalSeparator = ',';
    flags.secondFormatChoice = 9;
    std::vector<uint8_t> f(kGlobalFlagsImageSize);
    EncodeGlobalFlagsImage(&flags, RGBColor{0x8FFF, 0x8FFF, 0x8FFF}, f.data());
    EXPECT_EQ(f[4], ',');
    EXPECT_EQ(f[452], 9);
    // The third format choice and the date format text are not set by this test; they come from
    // the record's own initial values.
    EXPECT_EQ(f[460], 1);
    EXPECT_EQ(std::string((const char*)f.data() + 464), "mm/dd/yyyy");
    // 0x8FFF is stored low byte first, so 0xFF stands at 720 and 0x8F at 721.
    EXPECT_EQ(f[720], 0xFF);
    EXPECT_EQ(f[721], 0x8F);
    for (int i = 24; i < 28; ++i) EXPECT_EQ(f[i], 0) << "no pointer is written";
    GlobalApplicationFlags read;
    RGBColor grey;
    DecodeGlobalFlagsImage(f.data(), &read, &grey);
    EXPECT_EQ(read.decimalSeparator, ',');
    EXPECT_STREQ(read.greekFontName, flags.greekFontName);
    EXPECT_EQ(read.greekLetterTable[0], flags.greekLetterTable[0]);
    EXPECT_EQ(grey.green, 0x8FFF);
}
