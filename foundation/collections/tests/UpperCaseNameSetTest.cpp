/*
 * Checks a set that keeps one capitalised copy of each name and can be addressed in two ways. The
 * absolute position is the order of insertion, while DoesItExist, GetPointerToText, GetText and
 * deletion use the sorted position.
 */
#include "foundation/collections/UpperCaseNameSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/collections/tests/ListTestSupport.h"

using Set = SearchableUCNamedObjectList;

TEST(UpperCaseNameSet, KeepsOneCapitalisedCopyOfEachName)
{
    Set set;
    int ok = 0;
    EXPECT_EQ(set.InsertIfNotExist("float", &ok), 1);
    EXPECT_EQ(set.InsertIfNotExist("FLOAT", &ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(set.InsertIfNotExist("Fl!Ioa;t", &ok), 0);  // style tokens are ignored too
    EXPECT_EQ(set.Howmany(), 1);
    EXPECT_STREQ(set.GetPointerToTextAbsolutePos(0), "FLOAT");
    EXPECT_EQ(set.InsertIfNotExist("na\xC3\xAFve", &ok), 1);
    EXPECT_STREQ(set.GetPointerToTextAbsolutePos(1), "NA\xC3\xAFVE");  // only ASCII letters change
    // Both a repeat and a failure answer 0. The ok flag separates them: 1 for the repeat above, 0
    // for the null name.
    EXPECT_EQ(set.InsertIfNotExist(nullptr, &ok), 0);
    EXPECT_EQ(ok, 0);
}

TEST(UpperCaseNameSet, FindsByBinarySearchOverCapitals)
{
    Set set;
    int ok = 0;
    for (const char* n : {"CLASS", "BYTE", "ENUM"}) set.InsertIfNotExist(n, &ok);
    // Sorted, the names are BYTE, CLASS, ENUM, so BYTE is at 0 although it was inserted second.
    // This search takes its text as written and misses "byte", whereas the absolute search below
    // also finds small letters.
    EXPECT_EQ(set.DoesItExist("BYTE"), 0);
    EXPECT_EQ(set.DoesItExist("byte"), -1);
    EXPECT_EQ(set.DoesItExist("ENUM"), 2);
    EXPECT_EQ(set.DoesItExistReturnAbsolutePos("enum"), 2);
    EXPECT_EQ(set.DoesItExistReturnAbsolutePos("range"), -1);
    EXPECT_EQ(set.GetPointerToTextAbsolutePos(3), nullptr);
    EXPECT_EQ(set.GetPointerToTextAbsolutePos(-1), nullptr);
    EXPECT_EQ(set.GetPointerToText(3), nullptr);
    char text[4] = "zz";
    EXPECT_EQ(set.GetText(1, text, sizeof text), 1);
    EXPECT_STREQ(text, "CLA");
    // A failed GetText empties the destination instead of leaving the earlier text there.
    EXPECT_EQ(set.GetText(5, text, sizeof text), 0);
    EXPECT_STREQ(text, "");

    // A larger set sorted by the gapped insertion sort comes out in byte order.
    Set big;
    std::vector<std::string> names;
    for (int i = 0; i < 500; ++i) {
        // 7919 shares no factor with 1000, so the 500 numbers are all different and arrive well
        // mixed. Byte order puts K10 before K2.
        names.push_back("K" + std::to_string((i * 7919) % 1000));
        big.InsertIfNotExist(names.back().c_str(), &ok);
    }
    std::sort(names.begin(), names.end());
    ASSERT_EQ(big.SortObjectList(), 1);
    for (int i = 0; i < 500; ++i) ASSERT_STREQ(big.GetPointerToText(i), names[i].c_str());
    for (int i = 0; i < 500; i += 11) EXPECT_EQ(big.DoesItExist(names[i].c_str()), i);
}

class UpperCaseNameSetLogTest : public ListLogTest {};

TEST_F(UpperCaseNameSetLogTest, DeletionBySortedPosition)
{
    Set set;
    int ok = 0;
    EXPECT_EQ(set.SortObjectList(), 0);
    set.InsertIfNotExist("only", &ok);
    EXPECT_EQ(set.DeleteObjectSortedPos(0), 1);
    EXPECT_EQ(set.Howmany(), 0);
    EXPECT_EQ(set.DeleteObjectSortedPos(0), 0);
    EXPECT_NE(TakeLog().find("Index err 16"), std::string::npos);

    // Sorted, these are A, B, C, D. After A goes, position 2 is D; after D goes, position 1 is C.
    // The three deletions thus hit the middle, the third place and the head of the insertion
    // order.
    for (const char* n : {"c", "a", "d", "b"}) set.InsertIfNotExist(n, &ok);
    EXPECT_EQ(set.DeleteObjectSortedPos(0), 1);  // A, in the middle of the chain
    EXPECT_EQ(set.DeleteObjectSortedPos(2), 1);  // D, the last
    EXPECT_EQ(set.DeleteObjectSortedPos(1), 1);  // C, the first
    EXPECT_EQ(set.Howmany(), 1);
    EXPECT_STREQ(set.GetPointerToTextAbsolutePos(0), "B");
    // An insert after deletions must still be appended behind the remaining B.
    EXPECT_EQ(set.InsertIfNotExist("e", &ok), 1);
    EXPECT_STREQ(set.GetPointerToTextAbsolutePos(1), "E");
    EXPECT_EQ(TakeLog().find("Del prog err"), std::string::npos);
}
