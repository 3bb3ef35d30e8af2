// The per-user preference files: the first start, a save and load round trip, the byte
// layouts, and damaged, short and missing files each costing only their own settings.
#include "prefs/testing/PreferencesTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "model/filter/FilterCriteria.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "prefs/files/PreferenceFileIO.h"
#include "prefs/files/PreferenceFileRecords.h"
#include "prefs/files/PreferenceObjectFileRecords.h"
#include "prefs/files/PreferenceFileSections.h"
#include "prefs/records/PreferenceRecords.h"

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>

using namespace prefs_files;

namespace {

// The fixture starts each test with a restarted application and no scripted answers. Its helpers
// find a preference file by name and read or change a 32-bit number at a byte offset.
class PreferenceFiles : public PreferencesTest {
protected:
    void SetUp() override
    {
        PreferencesTest::SetUp();
        Restart();
        ClearModalScripts();
    }
    void TearDown() override
    {
        // An answer still waiting means that an alert the test expected did not appear, so the
        // test fails even if its other checks passed.
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        PreferencesTest::TearDown();
    }
    std::string File(const char* name) { return app->PreferenceFilePath(name); }
    // Copies the bytes because an offset may be unaligned, such as 14 in the viewer file. The
    // number is taken in the machine's own byte order, so the offsets and values in these tests
    // presume a little-endian machine.
    static int32_t I32At(const std::string& bytes, size_t at)
    {
        int32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
    // Overwrites four bytes in place and doesn't lengthen the string, so it must already reach at
    // least to `at` + 4.
    static void PutI32At(std::string* bytes, size_t at, int32_t v) { std::memcpy(&(*bytes)[at], &v, 4); }
};

} // namespace

// Loading with no files present has to succeed and also write the files. The byte offsets below
// pin the layout, so moving a field fails here even when reader and writer still agree with each
// other.
TEST_F(PreferenceFiles, TheFirstStartWritesEveryFileFromTheFactoryValues)
{
    ASSERT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1);
    const std::string main = Read(File(kMainPreferenceFile));
    // The total fits the last fields checked below: five 4-byte slots starting at 710 end at 730.
    ASSERT_EQ(main.size(), 730u);
    EXPECT_EQ(File(kMainPreferenceFile).substr(File(kMainPreferenceFile).rfind('/') + 1), "Quorel_2UI_Pref.pre");
    EXPECT_EQ(main.substr(0, 18), "Tarno Version 1.50");
    // Selected-object colour, then the brightened highlight as the selected-cell colour.
    EXPECT_EQ((uint8_t)main[18], 0xFF);
    EXPECT_EQ((uint8_t)main[19], 0x7F);
    EXPECT_EQ(I32At(main, 18 + 56), 1);     // a new worksheet at start
    // Offsets are written as 18 + n, since the settings begin after the 18 characters of the
    // version text.
    EXPECT_EQ(I32At(main, 18 + 64), 2);     // graphics options: Quartz
    EXPECT_EQ((uint8_t)main[18 + 524], 1);  // unit code of type 1, metres
    // The unit codes are single bytes from 18 + 524 = 542, so index 13 is byte 555. The value 71
    // is the character code of 'G', the same unit a later test expects at this index.
    EXPECT_EQ((uint8_t)main[18 + 524 + 13], 71);
    double factor;
    // The multipliers start 56 bytes after the unit codes, at byte 598, and are copied out because
    // that offset is not aligned for a double.
    std::memcpy(&factor, main.data() + 18 + 524 + 56, 8);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(I32At(main, 710), 3);          // export and clipboard slot 1
    // Slot n lies at 710 + 4 * (n - 1), which puts slot 5 at 726.
    EXPECT_EQ(I32At(main, 726), 2);          // slot 5
    struct Size {
        const char* name;
        size_t size;
    } sizes[] = {{kDataManipulatorFile, 2660}, {kDatabaseFile, 2612}, {kViewerFile, 74},
                 {kImportFile, 144},           {kGlobalFlagsFile, 800}};
    // The name is added to the message because the same check runs for every entry of the table.
    for (const Size& s : sizes) EXPECT_EQ(Read(File(s.name)).size(), s.size) << s.name;
    const std::string viewer = Read(File(kViewerFile));
    EXPECT_EQ(I32At(viewer, 0), 1);
    EXPECT_EQ(I32At(viewer, 14), 4);        // grid density
    struct stat st;
    ASSERT_EQ(stat(File(kMainPreferenceFile).c_str(), &st), 0);
    // The mask drops the file-type bits and leaves the permissions: reading and writing for the
    // owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The import defaults, group C as the import session keeps them.
    const std::string import = Read(File(kImportFile));
    // The import file is a run of 4-byte values, so value 21 is at byte 84. Its 144 bytes make 36
    // values, and 35 below is the last.
    EXPECT_EQ(I32At(import, 4 * 21), 1);
    EXPECT_EQ(I32At(import, 4 * 26), 1);
    EXPECT_EQ(I32At(import, 4 * 35), 0);
}

// Changes settings kept in different files, saves, restarts and checks each one again. The values
// are chosen to differ from what a new application would hold, so a setting that was not read back
// shows up.
TEST_F(PreferenceFiles, EverythingSavedComesBackInTheNextRun)
{
    ApplicationPrefSettings* prefs = app->GetTheApplicationPreferences();
    prefs->openNewDatabaseAtStart = 1;
    std::strcpy(prefs->exportUndefinedText, "NaN");
    app->GetPointerToTheDefaultUnits()[0] = 2;
    // The unit code and the multiplier are changed at different indexes, 0 and 13, so a mix-up
    // between the two arrays would be noticed.
    app->GetPointerToTheDefaultUnitsMultiplierInverse()[13] = 0.5;
    app->SetExportClipboardSetting(4, 7);
    app->GetPointerToAxisColorPalette()[100] = RGBColor{1, 2, 3};
    RGBColor mine[256] = {};
    mine[7] = RGBColor{9, 8, 7};
    // Stored under a name, so this palette goes with the named ones, while the change to the axis
    // palette above goes with the fixed ones.
    ASSERT_TRUE(app->TakeACopyAndStoreNewPalletteFrom256RGBColorVector(mine, const_cast<char*>("Mine")));
    app->GetTheDataManipulatorPreferences()->tolerance = 0.25;
    app->GetTheDatabasePreferences()->exportState = 3;
    app->GetTheImportSessionSettings()->values[35] = 9;
    app->SetTheDefaultGridDensityForViewer(2);
    app->SetViewerDefaultLiveChartProps(1, 2, 3, 4, 1);
    app->SetExportClipboardPercentage(55);
    TheGlobalApplicationFlags->secondFormatChoice = 4;
    TheGlobalApplicationFlags->decimalSeparator = ',';
    TheGlobalApplicationFlags->groupingCharacter = '.';
    app->GetFrameGreyColor()->red = 1234;
    // One value behind a cloned description and, on the next line, one in the bar-series settings
    // that come last in the axis file, so the file has to be read to its end.
    app->GetPointerToTheDefault2DAxisProperty()->SetAspectRatioYoverX(0.75);
    app->GetPointerToViewersTheDefaultBarSeriesAxisProperty()->categoryTitleStyle = 3;
    {
        // The polygon gets arrays made with new[], and the test does not free them.
        double* x = new double[4]{0, 1, 1, 0};
        double* y = new double[4]{0, 0, 1, 1};
        int ok = 0;
        auto* region = new RegionForFilter("Square", new PlainPolygon(x, y, 4), "A", "B", nullptr, &ok);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(app->InsertNewRegionForFilter(region));
        ASSERT_TRUE(app->CreateNewFilterCriteriumList("Checks"));
        auto* byRegion = new FilterCriterium();
        byRegion->DefineCriteriumAsregion(region);
        // The index 0 is the list just created, the only one in this test. The region criterion
        // goes in before the value criterion, and the checks after the restart rely on that order.
        ASSERT_TRUE(app->InsertNewFilterCriteriumInListr(byRegion, 0));
        auto* byValue = new FilterCriterium();
        byValue->DefineCriteriumAsVariable("A", 1);
        byValue->SetDFPValue(2.5);
        ASSERT_TRUE(app->InsertNewFilterCriteriumInListr(byValue, 0));
    }
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);

    // Objects fetched before this point belong to the application that is now gone. The checks
    // below therefore ask the new one for everything again and do not use `region` or `prefs`.
    Restart();
    ASSERT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1) << ReadLog();
    EXPECT_EQ(app->GetTheApplicationPreferences()->openNewDatabaseAtStart, 1);
    EXPECT_STREQ(app->GetTheApplicationPreferences()->exportUndefinedText, "NaN");
    EXPECT_EQ(app->GetPointerToTheDefaultUnits()[0], 2);
    EXPECT_EQ(app->GetPointerToTheDefaultUnitsMultiplierInverse()[13], 0.5);
    EXPECT_EQ(app->GetExportClipboardSetting(4), 7);
    EXPECT_TRUE(Same(app->GetPointerToAxisColorPalette()[100], {1, 2, 3}));
    SearchableBxNamedObjectList* named = nullptr;
    ASSERT_TRUE(app->GetColorPaletteUnion(&named));
    // The saved palette is at index 20 of 21, so it follows twenty others that the application
    // provides itself.
    ASSERT_EQ(named->Howmany(), 21);
    EXPECT_STREQ(named->GetPointerToTextAbsolutePos(20), "Mine");
    EXPECT_TRUE(Same(static_cast<ColorPaletteRecord*>(named->GetPointerToDataAbsolutePos(20))->colours[7], {9, 8, 7}));
    EXPECT_EQ(app->GetTheDataManipulatorPreferences()->tolerance, 0.25);
    EXPECT_EQ(app->GetTheDatabasePreferences()->exportState, 3);
    EXPECT_EQ(app->GetTheImportSessionSettings()->values[35], 9);
    EXPECT_EQ(app->GetTheDefaultGridDensityForViewer(), 2);
    double a, b, c, d;
    int inUse;
    // Only the last value and the in-use mark are compared. They are the last two of the five
    // passed to the setter, 4 and 1.
    app->GetViewerDefaultLiveChartProps(&a, &b, &c, &d, &inUse);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(inUse, 1);
    EXPECT_EQ(app->GetExportClipboardPercentage(), 55);
    EXPECT_EQ(TheGlobalApplicationFlags->secondFormatChoice, 4);
    EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, ',');
    EXPECT_EQ(TheGlobalApplicationFlags->groupingCharacter, '.');
    EXPECT_EQ(app->GetFrameGreyColor()->red, 1234);
    EXPECT_EQ(app->GetPointerToTheDefault2DAxisProperty()->GetAspectRatioYoverX(), 0.75);
    EXPECT_EQ(app->GetPointerToViewersTheDefaultBarSeriesAxisProperty()->categoryTitleStyle, 3);
    ASSERT_EQ(app->GetPointerToRegionList()->Howmany(), 1);
    ASSERT_EQ(app->GetNumberOfFilterCriteriaLists(), 1);
    EXPECT_STREQ(app->GetPointerTonNameOfFilterCriteriumList(0), "Checks");
    SearchableBxNamedObjectList* checks = app->GetPointerToFilterCriteriumnList(0L);
    ASSERT_EQ(checks->Howmany(), 2);
    auto* first = static_cast<FilterCriterium*>(checks->GetPointerToDataAbsolutePos(0));
    // The file holds the region's name, not its address. Equal pointers show that the criterion
    // was bound to the region loaded in this run, which needs the regions to be loaded before the
    // filters.
    EXPECT_EQ(first->GetPointerToRegion(), app->ResolveRegionNameToPointer("Square"));
    EXPECT_EQ(static_cast<FilterCriterium*>(checks->GetPointerToDataAbsolutePos(1))->GetDFPValue(), 2.5);
}

// A region's name is read back into a buffer of its own size; a region named longer than
// that (made so, or renamed so) once made the whole filter file unreadable at the next
// start, and every filter was lost.
TEST_F(PreferenceFiles, FiltersOnRegionsWithLongNamesComeBackInTheNextRun)
{
    const std::string made(300, 'M'), renamed(300, 'R');
    // Each call makes a new polygon with arrays of its own, so the two regions share no storage.
    auto square = [] { return new PlainPolygon(new double[4]{0, 1, 1, 0}, new double[4]{0, 0, 1, 1}, 4); };
    {
        int ok = 0;
        auto* first = new RegionForFilter(made.c_str(), square(), "A", "B", nullptr, &ok);
        ASSERT_TRUE(app->InsertNewRegionForFilter(first));
        auto* second = new RegionForFilter("Short", square(), "A", "B", nullptr, &ok);
        ASSERT_TRUE(app->InsertNewRegionForFilter(second));
        // The second region gets its long name after it was made, so both ways of naming are
        // tried: the constructor and ChangeName.
        ASSERT_TRUE(second->ChangeName(renamed.c_str()));
        ASSERT_TRUE(app->CreateNewFilterCriteriumList("Checks"));
        for (RegionForFilter* region : {first, second}) {
            auto* criterion = new FilterCriterium();
            criterion->DefineCriteriumAsregion(region);
            ASSERT_TRUE(app->InsertNewFilterCriteriumInListr(criterion, 0));
        }
    }
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);

    Restart();
    ASSERT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1) << ReadLog();
    ASSERT_EQ(app->GetNumberOfFilterCriteriaLists(), 1);
    SearchableBxNamedObjectList* checks = app->GetPointerToFilterCriteriumnList(0L);
    ASSERT_EQ(checks->Howmany(), 2);
    // Of 300 characters 255 are expected to remain. The region and the criterion must both end up
    // with the same shortened name, or the lookup by name at loading would fail and the criterion
    // would be dropped.
    const std::string kept[2] = {std::string(255, 'M'), std::string(255, 'R')};
    for (int i = 0; i < 2; ++i) {
        auto* criterion = static_cast<FilterCriterium*>(checks->GetPointerToDataAbsolutePos(i));
        // A stop, not just a note, because the next line goes through this pointer.
        ASSERT_NE(criterion->GetPointerToRegion(), nullptr);
        EXPECT_EQ(criterion->GetPointerToRegion()->GetPointerToName(), kept[i]);
    }
}

// For each case one file is deleted or replaced by damaged bytes, and the application is loaded
// afresh. The changed values differ from the factory ones, such as a grid density of 7 against 4,
// so every check shows which of the two was loaded.
TEST_F(PreferenceFiles, ADamagedFileCostsOnlyItsOwnSettings)
{
    // Every file written with changed values; then one of them is damaged per case.
    app->GetTheDataManipulatorPreferences()->tolerance = 0.5;
    app->GetTheDatabasePreferences()->exportState = 4;
    app->GetPointerToAxisColorPalette()[9] = RGBColor{5, 5, 5};
    app->SetTheDefaultGridDensityForViewer(7);
    app->GetTheApplicationPreferences()->openNewDatabaseAtStart = 1;
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    const std::string palettes = Read(File(kColorPaletteFile));
    // Nine fixed palettes of 1536 bytes each, 256 colours of 6 bytes, come first. The count of
    // named palettes is therefore at 13824 and the length of the first name at 13828.
    const size_t countAt = 9 * 1536;
    std::string huge = palettes, negative = palettes;
    // The largest 32-bit count can't fit the file. The reader has to refuse it from the file's
    // size and not try to make room for that many palettes.
    PutI32At(&huge, countAt, 0x7FFFFFFF);
    PutI32At(&negative, countAt + 4, -1);  // the first name's length
    struct Case {
        const char* file;
        std::string bytes;   // empty with remove: the file is deleted
        bool remove;
    } cases[] = {
        {kMainPreferenceFile, "", true},
        {kDataManipulatorFile, std::string(100, '\1'), false},
        {kColorPaletteFile, "", false},
        {kColorPaletteFile, huge, false},
        {kColorPaletteFile, negative, false},
        {kViewerFile, std::string(73, '\0'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Saving at the start of each pass puts all files back in order, so the damage of one case
        // does not reach the next.
        ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
        if (c.remove) ASSERT_EQ(unlink(File(c.file).c_str()), 0);
        else Make(File(c.file).substr(root_.size() + 1), c.bytes);
        // Empties the log before the restart, so the text looked at below comes from this case's
        // load alone.
        TakeLog();
        Restart();
        app->LoadUpAllTheUsersPreferencesAndDataObjects();
        const std::string file = c.file;
        const std::string log = TakeLog();
        // Only damaged files must be named in the log. For the deleted file nothing is required
        // here, as a missing file is an ordinary state.
        if (!c.remove) EXPECT_NE(log.find(PreferenceFileName(c.file)), std::string::npos) << log;
        // The damaged file's settings are the factory ones, every other file's are the user's.
        EXPECT_EQ(app->GetTheDataManipulatorPreferences()->tolerance, file == kDataManipulatorFile ? 1e-06 : 0.5);
        // No case touches the database file, so this value is expected to survive every pass and
        // is not set again at the end of the loop.
        EXPECT_EQ(app->GetTheDatabasePreferences()->exportState, 4);
        // The palette file is damaged in three different ways, and each must bring back the
        // factory red of 29484, including the two where the fixed palettes ahead of the damage are
        // intact. A file is taken whole or not at all.
        EXPECT_EQ(app->GetPointerToAxisColorPalette()[9].red, file == kColorPaletteFile ? 29484 : 5);
        EXPECT_EQ(app->GetTheDefaultGridDensityForViewer(), file == kViewerFile ? 4 : 7);
        EXPECT_EQ(app->GetTheApplicationPreferences()->openNewDatabaseAtStart, file == kMainPreferenceFile ? 0 : 1);
        // Nothing is overwritten behind the user's back: a damaged file stays as it was.
        if (!c.remove) EXPECT_EQ(Read(File(c.file)), c.bytes);
        // The restarted object writes its own values back for the next case.
        app->GetTheDataManipulatorPreferences()->tolerance = 0.5;
        app->GetPointerToAxisColorPalette()[9] = RGBColor{5, 5, 5};
        app->SetTheDefaultGridDensityForViewer(7);
        app->GetTheApplicationPreferences()->openNewDatabaseAtStart = 1;
    }
}

// Reads each saved file into plain records without an application and writes them out again,
// expecting the same bytes. This ties the record functions to the layout the application saves.
TEST_F(PreferenceFiles, EachFileOfFixedLayoutReadsAsRecordsThatWriteWhatTheSaveWrote)
{
    app->GetTheDataManipulatorPreferences()->tolerance = 0.5;
    app->GetPointerToAxisColorPalette()[9] = RGBColor{5, 5, 5};
    app->SetTheDefaultGridDensityForViewer(7);
    app->GetTheImportSessionSettings()->values[3] = 9;
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    auto read = [](const char* name, const std::string& bytes, PreferenceFileRecords* r, std::string* error) {
        return ReadPreferenceFileRecord(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r, error);
    };
    // A failed write comes back as "-", which can't equal a saved file, so the comparison fails
    // without a separate check.
    auto written = [](const char* name, const PreferenceFileRecords& r) {
        std::vector<uint8_t> bytes;
        return WritePreferenceFileRecord(name, r, &bytes) ? std::string(bytes.begin(), bytes.end()) : std::string("-");
    };
    PreferenceFileRecords records;
    std::string error;
    for (const char* name : kFixedLayoutPreferenceFiles) {
        SCOPED_TRACE(name);
        const std::string saved = Read(File(name));
        ASSERT_EQ(read(name, saved, &records, &error), 1) << error;
        // Compared inside EXPECT_TRUE so that a difference prints the short message and not two
        // blocks of binary data.
        EXPECT_TRUE(written(name, records) == saved) << "the records write other bytes";
    }
    // One `records` object goes through the whole loop and each file fills its own part, so all
    // parts can be looked at together afterwards.
    EXPECT_EQ(records.dataManipulator.tolerance, 0.5);
    EXPECT_EQ(records.palettes.fixed[GlobalApplicationClass::kAxisPalette][9].red, 5);
    EXPECT_EQ(records.viewer.gridDensity, 7);
    EXPECT_EQ(records.import.values[3], 9);

    // A main file of version 1.10 reads with the two later unit types and writes as 1.50.
    std::string older = Read(File(kMainPreferenceFile));
    // The replacement text has the same 18 characters, so the offsets after it stay as they are.
    older.replace(0, 18, "Tarno Version 1.10");
    // The code 1 put at index 12 must not be believed: a 1.10 file is read with the default for
    // that unit type, 'E'.
    older[18 + 524 + 12] = 1;
    ASSERT_EQ(read(kMainPreferenceFile, older, &records, &error), 1) << error;
    EXPECT_EQ(records.main.unitCodes[12], 'E');
    // The writer puts the present version into the header, whatever version the records were read
    // from.
    EXPECT_EQ(written(kMainPreferenceFile, records).substr(0, 18), "Tarno Version 1.50");

    // Refusals say why and leave the file's records as they were.
    const std::string palettes = Read(File(kColorPaletteFile));
    std::string huge = palettes, negative = palettes;
    PutI32At(&huge, 9 * 1536, 0x7FFFFFFF);
    PutI32At(&negative, 9 * 1536 + 4, -1);
    struct Refused {
        const char* file;
        std::string bytes;
        const char* why;
    };
    // One byte is missing from the 730 of the main file and one from the 74 of the viewer file,
    // the smallest cuts that must be noticed. The last case is refused for its name, whatever its
    // bytes hold.
    for (const Refused& r : {Refused{kMainPreferenceFile, older.substr(0, 729), "shorter than its layout"},
                             Refused{kColorPaletteFile, palettes.substr(0, 1000), "the application's palettes"},
                             Refused{kColorPaletteFile, huge, "the number of named palettes"},
                             Refused{kColorPaletteFile, negative, "a named palette"},
                             Refused{kViewerFile, std::string(73, '\0'), "shorter than its layout or damaged"},
                             Refused{kRegionsFile, palettes, "not a preference file of fixed layout"}}) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(read(r.file, r.bytes, &records, &error), 0);
        EXPECT_EQ(error, r.why);
    }
    // These are the values read in the loop above. Three refused palette files and a refused
    // viewer file have come since, and none may have changed them.
    EXPECT_EQ(records.palettes.fixed[GlobalApplicationClass::kAxisPalette][9].red, 5);
    EXPECT_EQ(records.viewer.gridDensity, 7);
}

// Does for the files of objects what the test before does for those of fixed layout. These readers
// and writers work on a reference number, so the bytes pass through files held in memory.
TEST_F(PreferenceFiles, EachFileOfObjectsReadsAsRecordsThatWriteWhatTheSaveWrote)
{
    double* x = new double[3]{0, 1, 0};
    double* y = new double[3]{0, 0, 1};
    int ok = 0;
    auto* region = new RegionForFilter("Corner", new PlainPolygon(x, y, 3), "A", "B", nullptr, &ok);
    ASSERT_TRUE(ok && app->InsertNewRegionForFilter(region));
    ASSERT_TRUE(app->CreateNewFilterCriteriumList("Checks"));
    auto* byRegion = new FilterCriterium();
    byRegion->DefineCriteriumAsregion(region);
    ASSERT_TRUE(app->InsertNewFilterCriteriumInListr(byRegion, 0));
    auto* byValue = new FilterCriterium();
    byValue->DefineCriteriumAsVariable("A", 1);
    ASSERT_TRUE(app->InsertNewFilterCriteriumInListr(byValue, 0));
    // A curve fit is added, besides the region and the filters, so that its file has a record and
    // the cut of the last byte further down falls inside one.
    auto* fit = new TheVariablePairCurveFitDefinition;
    InitializeTheVariablePairCurveFitDefinition(fit);
    std::strcpy(fit->xVariableName, "SiO2");
    app->GetPointerToPairedCurveFit()->Insert("fit", fit, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    // The older filter file is never written now: it is the collection's count and criteria.
    const std::string collections = Read(File(kFilterCollectionFile));
    // The part skipped is 4 bytes of collection count, 4 of name length, 6 for "Checks" and 5 list
    // bytes, 19 in all. The text then starts at the criterion count, which is how an older file
    // begins.
    Make(File(kOlderFilterFile).substr(root_.size() + 1), collections.substr(4 + 4 + 6 + 5));

    // Returns -1 when the memory file can't be opened, so that failure is not mistaken for a
    // refusal, which is 0.
    auto read = [](const char* name, const std::string& bytes, PreferenceObjectFileRecords* r, std::string* error) {
        int ref = 0;
        if (PlatformOpenMemoryFile(bytes.data(), bytes.size(), &ref) != noErr) return -1;
        const int answer = ReadPreferenceObjectFileRecord(name, ref, r, error);
        FSClose(ref);
        return answer;
    };
    auto written = [](const char* name, const PreferenceObjectFileRecords& r) {
        int ref = 0;
        std::vector<uint8_t> bytes;
        if (PlatformOpenMemoryFile(nullptr, 0, &ref) != noErr) return std::string("-");
        // The contents have to be fetched before the file is closed on the next line. Both steps
        // must succeed for the bytes to count as whole.
        const bool whole = WritePreferenceObjectFileRecord(name, r, ref) && PlatformFileContents(ref, &bytes);
        FSClose(ref);
        return whole ? std::string(bytes.begin(), bytes.end()) : std::string("-");
    };
    PreferenceObjectFileRecords records;
    std::string error;
    for (const char* name : kObjectPreferenceFiles) {
        SCOPED_TRACE(name);
        const std::string saved = Read(File(name));
        ASSERT_FALSE(saved.empty());
        // The axis file is read over the application's settings.
        ASSERT_TRUE(AxisFileRecordFromTheApplication(app, &records.axis));
        ASSERT_EQ(read(name, saved, &records, &error), 1) << error;
        // A font read takes the system's number for its family, which the factory cluster
        // font has not looked up yet: the axis file's records write that number instead.
        const std::string first = written(name, records);
        if (std::strcmp(name, kAxisFile) != 0) EXPECT_TRUE(first == saved) << "the records write other bytes";
        // Filled from the application again, so that the axis values compared below come from
        // reading `first` and are not left over from the read before.
        ASSERT_TRUE(AxisFileRecordFromTheApplication(app, &records.axis));
        ASSERT_EQ(read(name, first, &records, &error), 1) << error;
        EXPECT_TRUE(written(name, records) == first) << "the records read back write other bytes";
        // Cut anywhere inside its last record, a file is refused with a reason.
        EXPECT_EQ(read(name, saved.substr(0, saved.size() - 1), &records, &error), 0);
        EXPECT_FALSE(error.empty());
    }
    // Read once more because the refusal at the end of each pass cleared the regions and
    // collections from the records.
    EXPECT_EQ(read(kRegionsFile, Read(File(kRegionsFile)), &records, &error), 1);
    ASSERT_EQ(records.regions.regions.size(), 1u);
    EXPECT_STREQ(records.regions.regions[0]->GetPointerToName(), "Corner");
    EXPECT_EQ(read(kFilterCollectionFile, collections, &records, &error), 1);
    ASSERT_EQ(records.collections.collections.size(), 1u);
    ASSERT_EQ(records.collections.collections[0].criteria.size(), 2u);
    // The record keeps the region's name as text and needs no region list to resolve it.
    EXPECT_EQ(records.collections.collections[0].criteria[0].regionName, "Corner");
    EXPECT_EQ(read(kOlderFilterFile, Read(File(kOlderFilterFile)), &records, &error), 1);
    ASSERT_EQ(records.olderFilter.collections.size(), 1u);
    EXPECT_EQ(records.olderFilter.collections[0].criteria.size(), 2u);

    // A region without names or points reads, and writes back as it was read.
    const std::string bare = std::string("\1\0\0\0", 4) + std::string(32, '\0');
    ASSERT_EQ(read(kRegionsFile, bare, &records, &error), 1) << error;
    EXPECT_TRUE(written(kRegionsFile, records) == bare);

    // A description without an axis is written with a 32-bit zero in its place, and that
    // reads: the file's other axes are taken, the missing one keeps the settings it is read
    // over, so the descriptions keep all four axes and save again in full.
    ASSERT_TRUE(AxisFileRecordFromTheApplication(app, &records.axis));
    auto threeAxes = std::make_unique<AxisProperty>();
    AxisProperty* full = records.axis.twoD.get();
    // Clones are inserted, since the description they come from still owns its own axes. No right
    // Y axis is put in.
    threeAxes->InsertLowerXAxis(full->GetLowerXAxis()->MakeAClone());
    threeAxes->InsertUpperXAxis(full->GetUpperXAxis()->MakeAClone());
    threeAxes->InsertLeftYAxis(full->GetLeftYAxis()->MakeAClone());
    threeAxes->GetLeftYAxis()->SetMax(42);
    threeAxes->SetAspectRatioYoverX(0.5);
    // This assignment deletes the description `full` points to, so all the cloning has to be done
    // before it.
    records.axis.twoD = std::move(threeAxes);
    const std::string withoutRightY = written(kAxisFile, records);
    ASSERT_NE(withoutRightY, "-");
    ASSERT_TRUE(AxisFileRecordFromTheApplication(app, &records.axis));
    // A mark on the axis the file lacks. If the reader replaced or reset that axis, the 7 would be
    // gone.
    records.axis.twoD->GetRightYAxis()->SetMax(7);
    ASSERT_EQ(read(kAxisFile, withoutRightY, &records, &error), 1) << error;
    EXPECT_EQ(records.axis.twoD->GetAspectRatioYoverX(), 0.5);
    // 42 was set only in the description that was written, so it shows that the axes present in
    // the file were taken.
    EXPECT_EQ(records.axis.twoD->GetLeftYAxis()->GetMax(), 42);
    ASSERT_NE(records.axis.twoD->GetRightYAxis(), nullptr);
    EXPECT_EQ(records.axis.twoD->GetRightYAxis()->GetMax(), 7);
    const std::string whole = written(kAxisFile, records);
    // The right Y axis is now written as a full record where the other file has four zero bytes,
    // so the result has to be longer.
    EXPECT_GT(whole.size(), withoutRightY.size());

    struct Refused {
        const char* file;
        std::string bytes;
        const char* why;
    };
    std::string hugeCount = collections;
    PutI32At(&hugeCount, 0, 0x7FFFFFFF);
    // The reasons are compared word for word, so rewording a message in a reader means changing it
    // here as well. The last case passes a name that has no reader among these.
    for (const Refused& r : {Refused{kCurveFitFile, "Foreign header" + std::string(40, '\0'), "not a curve-fit file (its header)"},
                             Refused{kSpiderFile, "", "shorter than its header"},
                             Refused{kFilterCollectionFile, hugeCount, "the collection count is beyond the file"},
                             Refused{kMainPreferenceFile, collections, "not a preference file of records with readers of their own"}}) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(read(r.file, r.bytes, &records, &error), 0);
        EXPECT_EQ(error, r.why);
    }
}

// A named palette with no colours must not spoil the file it is saved in: it is left out, and the
// count written has to match the palettes that are there.
TEST_F(PreferenceFiles, ANamedPaletteWithoutItsColoursIsLeftOutAndTheOthersReadBack)
{
    SearchableBxNamedObjectList* list = nullptr;
    ASSERT_EQ(app->GetColorPaletteUnion(&list), 1);
    // Taken before the broken entry goes in, so this is the number the list must have again after
    // the restart.
    const int32_t named = list->Howmany();
    int inserted = 0;
    list->Insert("Broken", new ColorPaletteRecord(), &inserted);
    ASSERT_TRUE(inserted);
    app->GetPointerToAxisColorPalette()[9] = RGBColor{5, 5, 5};
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    Restart();
    ASSERT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1);
    // Shows that the palette file really was read. Without this check, a refused file would also
    // give the expected number of named palettes.
    EXPECT_EQ(app->GetPointerToAxisColorPalette()[9].red, 5);
    list = nullptr;
    ASSERT_EQ(app->GetColorPaletteUnion(&list), 1);
    EXPECT_EQ(list->Howmany(), named);
}

// Loads an older main file and a global flags file with values out of range, and then a flags file
// cut to a few bytes. The expected results are repaired or kept values, not a refusal.
TEST_F(PreferenceFiles, OlderFilesAndTheGlobalFlagsRepairs)
{
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    std::string main = Read(File(kMainPreferenceFile));
    main.replace(0, 18, "Tarno Version 1.10");
    // Codes 1 and 2 at the two unit types that a 1.10 file does not cover. The load has to put 'E'
    // and 'G' there in spite of them.
    main[18 + 524 + 12] = 1;
    main[18 + 524 + 13] = 2;
    Make(File(kMainPreferenceFile).substr(root_.size() + 1), main);
    std::string flags = Read(File(kGlobalFlagsFile));
    // Three numbers the load must not take as they are: the format choices are expected to come
    // out as 9 and 1, and the state depth of the running program to stay as it is.
    PutI32At(&flags, 452, -3);
    PutI32At(&flags, 460, 7);
    PutI32At(&flags, 792, 99);
    flags[4] = 'x';   // no decimal separator a number text can use
    Make(File(kGlobalFlagsFile).substr(root_.size() + 1), flags);
    Restart();
    // Set after the restart and before the load, so a 2 afterwards proves that the load left the
    // running value alone.
    TheGlobalApplicationFlags->quartzStateDepth = 2;
    ASSERT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1);
    EXPECT_EQ(app->GetPointerToTheDefaultUnits()[12], 'E');
    EXPECT_EQ(app->GetPointerToTheDefaultUnits()[13], 'G');
    EXPECT_EQ(TheGlobalApplicationFlags->secondFormatChoice, 9);
    EXPECT_EQ(TheGlobalApplicationFlags->thirdFormatChoice, 1);
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, 2);
    EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, '.');

    // A short flags file overwrites only what it holds.
    Make(File(kGlobalFlagsFile).substr(root_.size() + 1), std::string("\1\0\0\0,.", 6));
    Restart();
    app->LoadUpAllTheUsersPreferencesAndDataObjects();
    EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, ',');
    // The date format lies beyond the six bytes, so it has to keep the value it had after the
    // restart.
    EXPECT_STREQ(TheGlobalApplicationFlags->dateFormatText, "mm/dd/yyyy");
}

// Builds an older filter file out of a freshly saved collections file and removes the newer one,
// so that the load takes the path for the single list.
TEST_F(PreferenceFiles, TheOlderFilterListBecomesACollection)
{
    // An older filter file: one region criterion whose region is gone, one value criterion.
    ASSERT_TRUE(app->CreateNewFilterCriteriumList("Old"));
    double* x = new double[3]{0, 1, 0};
    double* y = new double[3]{0, 0, 1};
    int ok = 0;
    auto* region = new RegionForFilter("Gone", new PlainPolygon(x, y, 3), "A", "B", nullptr, &ok);
    ASSERT_TRUE(app->InsertNewRegionForFilter(region));
    auto* byRegion = new FilterCriterium();
    byRegion->DefineCriteriumAsregion(region);
    app->InsertNewFilterCriteriumInListr(byRegion, 0);
    auto* byValue = new FilterCriterium();
    byValue->DefineCriteriumAsVariable("A", 1);
    app->InsertNewFilterCriteriumInListr(byValue, 0);
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    // The collection file's criteria, after its count, name, bytes and criterion count,
    // make an older filter file: a count and the criteria.
    const std::string collections = Read(File(kFilterCollectionFile));
    // Collection count, name length, the 3 characters of "Old" and the 5 list bytes make 16, and
    // the criterion count follows.
    const size_t criteria = 4 + 4 + 3 + 5;
    Make(File(kOlderFilterFile).substr(root_.size() + 1), collections.substr(criteria));
    // The older list is looked at only when the collections file can't be opened, so that file has
    // to go.
    ASSERT_EQ(unlink(File(kFilterCollectionFile).c_str()), 0);
    // Without this file no region named "Gone" is loaded, and the region criterion has nothing to
    // be bound to.
    ASSERT_EQ(unlink(File(kRegionsFile).c_str()), 0);
    Restart();
    app->LoadUpAllTheUsersPreferencesAndDataObjects();
    ASSERT_EQ(app->GetNumberOfFilterCriteriaLists(), 1);
    EXPECT_STREQ(app->GetPointerTonNameOfFilterCriteriumList(0), "Filter Created By Pre- v1.55");
    // Two criteria were in the file. The one on the missing region is dropped, and the value
    // criterion after it still arrives.
    EXPECT_EQ(app->GetPointerToFilterCriteriumnList(0L)->Howmany(), 1);
}

// One file fails to save, and the others must be written all the same. The user sees a single
// alert naming the file, while the return value reports the failure on every save.
TEST_F(PreferenceFiles, AFileThatCannotBeWrittenIsNamedOnceAndTheOthersAreSaved)
{
    // Something that is not a file stands where the viewer file goes: it cannot be replaced.
    ASSERT_EQ(mkdir(File(kViewerFile).c_str(), 0700), 0);
    app->GetTheDatabasePreferences()->exportState = 5;
    // Exactly one answer is provided. The fixture's check at the end would fail if it were not
    // used, and the transcript shows whether a second alert came.
    ScriptStandardAlert(1);
    EXPECT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 0);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_NE(ModalTranscript()[0].message.find("Quorel_2UI_VGP.pre"), std::string::npos);
    // The main file was saved, so the message must not name it.
    EXPECT_EQ(ModalTranscript()[0].message.find("Quorel_2UI_Pref.pre"), std::string::npos);
    EXPECT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 0);   // no second alert
    EXPECT_EQ(ModalTranscript().size(), 1u);
    // The export state is the first number in the database file. It is 5 only if that file was
    // written although the viewer file failed.
    EXPECT_EQ(I32At(Read(File(kDatabaseFile)), 0), 5);
    EXPECT_NE(TakeLog().find("Preference file not saved: Quorel_2UI_VGP.pre"), std::string::npos);
}

// Opening a preference file that does not exist gives 0 and reports it as new without making it.
// The gallery cache is the exception and is created on its first opening.
TEST_F(PreferenceFiles, OpenOperationsNeverCreateAFileExceptTheGalleryCache)
{
    int ref = -1, isNew = 0;
    EXPECT_EQ(app->OpenPreferenceFileForUser(&ref, &isNew), 0);
    EXPECT_EQ(isNew, 1);
    EXPECT_FALSE(Exists(File(kMainPreferenceFile)));
    // The first load writes the files with factory values, which gives the calls below something
    // to open.
    ASSERT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1);
    GlobalApplicationClass* a = app;
    const std::function<int(int*, int*)> opens[] = {
        [a](int* r, int* n) { return a->OpenPreferenceFileForUser(r, n); },
        [a](int* r, int* n) { return a->OpenColorGradientFileForUser(r, n); },
        [a](int* r, int* n) { return a->OpenRegionsFileForUser(r, n); },
        [a](int* r, int* n) { return a->OpenFilterCollectionFileForUser(r, n); },
        [a](int* r, int* n) { return a->OpenGlobalFlagsFileForUser(r, n); },
        [a](int* r, int* n) { return a->OpenAxisPreferenceForUser(r, n); },
        [a](int* r, int* n) { return a->OpenGeoSpiderPlotTemplatesForUser(r, n); },
        [a](int* r, int* n) { return a->OpenCurveFitDefinitionsForUser(r, n); },
        [a](int* r, int* n) { return a->OpenMultivarPreferenceFileForUser(r, n); },
        [a](int* r, int* n) { return a->OpenDatabasePrefPreferenceFileForUser(r, n); },
        [a](int* r, int* n) { return a->OpenGlobalViewerPreferenceFileForUser(r, n); },
        [a](int* r, int* n) { return a->OpenImportSettingsPreferenceFileForUser(r, n); }};
    for (size_t k = 0; k < std::size(opens); ++k) {
        SCOPED_TRACE(k);
        // Both variables are set to the opposite of what is expected, so a call that leaves them
        // untouched fails the checks.
        ref = -1;
        isNew = 1;
        ASSERT_EQ(opens[k](&ref, &isNew), 1);
        EXPECT_EQ(isNew, 0);
        // A clean close shows that the number handed back belonged to an open file, and that
        // closing it is the caller's task.
        EXPECT_EQ(FSClose(ref), noErr);
    }
    // The older filter list is only read, never written.
    EXPECT_EQ(app->OpenFilterFileForUser(&ref, &isNew), 0);
    EXPECT_FALSE(Exists(File(kOlderFilterFile)));
    // The gallery cache is made, the user's own, and found the next time.
    ASSERT_EQ(app->OpenChartGalleryCacheFileForUser(&ref, &isNew), 1);
    EXPECT_EQ(isNew, 1);
    EXPECT_EQ(FSClose(ref), noErr);
    struct stat st;
    ASSERT_EQ(stat(File(kChartGalleryCacheFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The same call now finds the file it made before, so it succeeds again but no longer reports
    // it as new.
    ASSERT_EQ(app->OpenChartGalleryCacheFileForUser(&ref, &isNew), 1);
    EXPECT_EQ(isNew, 0);
    EXPECT_EQ(FSClose(ref), noErr);
}
