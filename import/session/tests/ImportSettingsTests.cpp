// The remembered import settings: the groups built from the stored values, and which
// shared values survive a session when the groups come back in the order delimited,
// matrix, binary.
#include "import/session/ImportSettings.h"

#include "prefs/records/PreferenceRecords.h"

#include <gtest/gtest.h>

namespace {

// The three groups of one import session, kept together so that a test can build, change and store
// them in one go. Some values exist in two of them: decimal in delimited and matrix, the layout in
// matrix and binary. Nothing keeps the copies in step until they are stored.
struct Groups {
    DelimitedImportSelectionState delimited;
    DelimitedMatrixSelectionState matrix;
    BinaryImportSelectionState binary;
};

Groups Build(const ImportSessionSettings& stored, const ImportLaunchValues& launch)
{
    Groups g;
    BuildImportGroups(stored, launch, &g.delimited, &g.matrix, &g.binary);
    return g;
}

// Stores delimited, then matrix, then binary into the same two targets. Where two groups carry the
// same value, the later call overwrites the earlier one, so the outcomes expected below hold for
// this order alone.
void StoreAll(const Groups& g, ImportSessionSettings* stored, ImportLaunchValues* launch)
{
    StoreDelimitedGroup(g.delimited, stored, launch);
    StoreMatrixGroup(g.matrix, stored, launch);
    StoreBinaryGroup(g.binary, stored, launch);
}

TEST(ImportSettings, TheStoredDefaultsAreTheGroupsDefaults)
{
    const Groups g = Build(ImportSessionSettings(), ImportLaunchValues());
    // Groups that never went through BuildImportGroups, showing what their own initial values are.
    const Groups fresh;
    EXPECT_EQ(g.delimited.tab, fresh.delimited.tab);
    EXPECT_EQ(g.delimited.quote, 1);
    EXPECT_EQ(g.delimited.decimal, 1);
    EXPECT_EQ(g.delimited.thousands, 1);
    EXPECT_TRUE(g.delimited.otherCharacter.empty());
    EXPECT_EQ(g.matrix.layout.variableAfterVariable, 1);
    EXPECT_EQ(HeaderKindOf(g.matrix.layout), kHeaderObjectsThenVariables);
    EXPECT_EQ(g.matrix.layout.count, 10);
    EXPECT_EQ(g.matrix.tab, 1);
    EXPECT_EQ(g.binary.eightByteReals, 1);
    EXPECT_EQ(g.binary.fourByteReals, 1);
    EXPECT_EQ(g.binary.header4Bytes, 1);
    EXPECT_EQ(g.binary.littleEndian, 0);
}

TEST(ImportSettings, SharedValuesEndWithTheGroupTakenLast)
{
    struct Case {
        const char* label;
        void (*change)(Groups*);
        // Returns true when the outcome is the expected one, so a case whose label says "lost"
        // passes when the change is gone.
        bool (*survives)(const Groups& next, const ImportLaunchValues& launch);
    };
    // Traced for decimal: delimited set to 2 stores 2, then the matrix group, still at 1, stores
    // 1, and both are rebuilt with 1. Set to 2 in matrix instead, it is the last decimal written
    // and both groups get 2. The layout goes the same way, with binary written after matrix.
    const Case cases[] = {
        {"a decimal separator changed in the delimited group alone is lost",
         [](Groups* g) { g->delimited.decimal = 2; }, [](const Groups& n, const ImportLaunchValues&) { return n.delimited.decimal == 1; }},
        {"a decimal separator changed in the matrix group survives for both",
         [](Groups* g) { g->matrix.decimal = 2; },
         [](const Groups& n, const ImportLaunchValues&) { return n.delimited.decimal == 2 && n.matrix.decimal == 2; }},
        {"a header kind changed in the matrix group alone is lost",
         [](Groups* g) { g->matrix.layout.header0 = 0; g->matrix.layout.header2 = 1; },
         [](const Groups& n, const ImportLaunchValues&) { return HeaderKindOf(n.matrix.layout) == kHeaderObjectsThenVariables; }},
        {"a header kind changed in the binary group survives for both",
         [](Groups* g) { g->binary.layout.header0 = 0; g->binary.layout.header2 = 1; },
         [](const Groups& n, const ImportLaunchValues&) { return HeaderKindOf(n.matrix.layout) == kHeaderObjectsOnly; }},
        {"a count typed in the binary group is remembered for the launch",
         [](Groups* g) { g->binary.layout.count = 77; },
         [](const Groups& n, const ImportLaunchValues& l) { return l.count == 77 && n.matrix.layout.count == 77; }},
        {"a count typed in the matrix group alone is not",
         [](Groups* g) { g->matrix.layout.count = 77; },
         [](const Groups&, const ImportLaunchValues& l) { return l.count == 10; }},
        {"the other delimiter comes back as one character",
         [](Groups* g) { g->delimited.otherCharacter = "|~"; g->delimited.other = 1; },
         [](const Groups& n, const ImportLaunchValues& l) { return l.otherDelimiter == '|' && n.delimited.otherCharacter == "|" && n.delimited.other == 1; }},
        {"a binary value survives in its place",
         [](Groups* g) { g->binary.littleEndian = 1; g->binary.eightByteReals = 0; g->binary.twoBytes = 1; },
         [](const Groups& n, const ImportLaunchValues&) { return n.binary.littleEndian == 1 && n.binary.twoBytes == 1 && n.binary.eightByteReals == 0; }},
    };
    for (const Case& c : cases) {
        // Fresh targets for each case, so no change leaks into the next one.
        ImportSessionSettings stored;
        ImportLaunchValues launch;
        Groups g = Build(stored, launch);
        c.change(&g);
        StoreAll(g, &stored, &launch);
        // The groups are built a second time from what was stored, as the next opening of the
        // dialogs in the same launch would do.
        EXPECT_TRUE(c.survives(Build(stored, launch), launch)) << c.label;
    }
}

TEST(ImportSettings, TheStoredImageHoldsNeitherTheCountNorTheOtherDelimiter)
{
    ImportSessionSettings stored;
    ImportLaunchValues launch;
    Groups g = Build(stored, launch);
    g.delimited.otherCharacter = "#";
    // The count is set in the binary group because that group is stored last; in the matrix group
    // it would be overwritten before reaching the launch values.
    g.binary.layout.count = 55;
    g.matrix.semicolon = 1;
    StoreAll(g, &stored, &launch);
    uint8_t bytes[kImportSessionSettingsSize];
    EncodeImportSessionSettings(&stored, bytes);
    ImportSessionSettings read;
    // An assertion that ends the test, as the comparisons below mean nothing if decoding fails.
    ASSERT_TRUE(DecodeImportSessionSettings(bytes, sizeof bytes, &read));
    // A new launch: the file's values with the launch values back at their defaults.
    const Groups next = Build(read, ImportLaunchValues());
    // The semicolon travels through the encoded bytes, while 55 and "#" went to the launch values,
    // which are left out here, so 10 and an empty text return.
    EXPECT_EQ(next.matrix.semicolon, 1);
    EXPECT_EQ(next.matrix.layout.count, 10);
    EXPECT_TRUE(next.delimited.otherCharacter.empty());
}

} // namespace
