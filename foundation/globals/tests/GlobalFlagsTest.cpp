/*
 * Checks the defaults and computed values after creation, then that disposal clears the pointer,
 * and finally leaves fresh records behind.
 */
#include "foundation/globals/GlobalFlags.h"

#include <gtest/gtest.h>

TEST(GlobalFlags, CreatedWithTheirDefaults)
{
    // The asserts stop the test before a null record could be dereferenced.
    ASSERT_EQ(CreateTheGlobalFlagRecords(), 1);
    ASSERT_NE(TheGlobalApplicationFlags, nullptr);
    EXPECT_EQ(TheGlobalApplicationFlags->nameOpeningBracket, '[');
    EXPECT_EQ(TheGlobalApplicationFlags->styleTokenStart, '!');
    EXPECT_EQ(TheGlobalApplicationFlags->styleTokenEnd, ';');
    EXPECT_EQ(TheGlobalApplicationFlags->greekLetterTable[0], 0x391);
    // Index 56 is the fifth entry after the 52 letters, so a missing or extra letter would shift
    // it.
    EXPECT_EQ(TheGlobalApplicationFlags->greekLetterTable[56], 0x38C);
    EXPECT_STREQ(TheGlobalApplicationFlags->dateFormatText, "mm/dd/yyyy");
    EXPECT_EQ(TheGlobalApplicationFlags->machineEpsilon, 1.1102230246251565e-16); // 2^-53
    EXPECT_EQ(TheGlobalApplicationRuntimeFlags->machineKind, 2); // x86-64 is little-endian
    EXPECT_EQ(TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter, 1000);
    EXPECT_EQ(TheGlobalApplicationTextEncodingFlags->cfStringEncodingUTF8, 0x08000100u);
    DisposeTheGlobalFlagRecords();
    EXPECT_EQ(TheGlobalApplicationFlags, nullptr);
    ASSERT_EQ(CreateTheGlobalFlagRecords(), 1); // later tests rely on the records
}
