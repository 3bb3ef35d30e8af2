#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/collections/tests/ListTestSupport.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class FlagMapTest : public ListLogTest {};

TEST_F(FlagMapTest, WordCountsAndBitPositions)
{
    struct Case {
        int32_t w, h, words;
    } cases[] = {{31, 1, 1}, {32, 1, 2}, {33, 1, 2}, {40, 8, 11}};
    for (const Case& c : cases) {
        int ok = 0;
        FlagMap map(c.w, c.h, &ok);
        ASSERT_EQ(ok, 1);
        EXPECT_EQ(map.wordCount, c.words) << c.w << "x" << c.h;
    }
    int ok = 0;
    FlagMap map(40, 2, &ok);
    ASSERT_EQ(ok, 1);
    map.SetBit(1, 1);   // i = 41: bit 9 of word 1
    EXPECT_EQ(map.GetPointerToTheData()[1], 1u << 9);
    EXPECT_EQ(map.GetPointerToTheData()[0], 0u);
    EXPECT_EQ(map.GetBit(1, 1), 1);
    map.ClearBit(1, 1);
    EXPECT_EQ(map.GetBit(1, 1), 0);
    map.SetBit(40, 0);   // outside: nothing happens
    map.SetBit(0, -1);
    EXPECT_EQ(map.GetPointerToTheData()[0], 0u);
    EXPECT_EQ(map.GetBit(40, 0), 0);

    FlagMap empty(0, 5, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_NE(TakeLog().find("Wrong dim for flagmap: x:0 y:5"), std::string::npos);
    FlagMap huge(INT32_MAX, INT32_MAX, &ok);
    EXPECT_EQ(ok, 0);
}

TEST_F(FlagMapTest, BusyKeyProtocol)
{
    int ok = 0;
    FlagMap map(10, 10, &ok);
    ASSERT_EQ(ok, 1);
    TakeLog();
    EXPECT_EQ(map.Set_Object_Busy(7), 1);
    EXPECT_EQ(map.Is_Object_Ready(), 0);
    map.SetBit(3, 3, 0);
    EXPECT_NE(TakeLog().find("SetBit"), std::string::npos);
    EXPECT_EQ(map.GetBit(3, 3), 0);
    map.SetBit(3, 3, 7);
    EXPECT_EQ(map.GetBit(3, 3, 7), 1);
    EXPECT_EQ(map.Set_Object_Busy(8), 0);
    EXPECT_NE(TakeLog().find("Set_Object_Busy"), std::string::npos);
    EXPECT_EQ(map.Set_Object_Ready(3), 0);
    EXPECT_NE(TakeLog().find("Set_Object_Ready"), std::string::npos);
    EXPECT_EQ(map.Set_Object_Ready(7), 1);
    EXPECT_EQ(map.Is_Object_Ready(), 1);
    // Free: key 0 acts.
    map.ZeroFlagMap(0);
    EXPECT_EQ(map.GetBit(3, 3), 0);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(FlagMapTest, DumpReadAndWrongCount)
{
    int ok = 0;
    FlagMap a(50, 3, &ok), b(50, 3, &ok), other(100, 3, &ok);
    a.SetBit(49, 2);
    a.SetBit(0, 0);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(a.DumpTheFlagMap(f), 1);
    std::rewind(f);
    EXPECT_EQ(b.ReadTheFlagMap(f), 1);
    EXPECT_EQ(a.EqualFlagMap(&b), 1);
    EXPECT_EQ(b.GetBit(49, 2), 1);

    // A dump of a larger map does not fit: refused, this map unchanged.
    std::fclose(f);
    f = std::tmpfile();
    other.SetBit(99, 2);
    ASSERT_EQ(other.DumpTheFlagMap(f), 1);
    std::rewind(f);
    EXPECT_EQ(b.ReadTheFlagMap(f), 0);
    EXPECT_EQ(a.EqualFlagMap(&b), 1);
    // A truncated dump: refused, unchanged.
    std::fclose(f);
    f = std::tmpfile();
    int32_t count = b.wordCount;
    uint32_t oneWord = 0xFFFFFFFFu;
    std::fwrite(&count, sizeof count, 1, f);
    std::fwrite(&oneWord, sizeof oneWord, 1, f);
    std::rewind(f);
    EXPECT_EQ(b.ReadTheFlagMap(f), 0);
    EXPECT_EQ(a.EqualFlagMap(&b), 1);
    std::fclose(f);
    EXPECT_EQ(a.EqualFlagMap(&other), 0);
    EXPECT_EQ(a.EqualFlagMap(nullptr), 0);
}

TEST(MultiDimArray, IndexingAndMinMax)
{
    int32_t sizes[] = {2, 3, 4};
    int ok = 0;
    MultiDimArray a(sizes, 3, kMultiDimArrayDFP, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(a.elementCount, 24);
    double lo, hi;
    a.GetMinMaxValues(&lo, &hi);
    EXPECT_EQ(lo, UNDEFINED_VALUE);
    EXPECT_EQ(hi, UNSET_MAXIMUM);
    int32_t index[] = {1, 2, 3};
    a.SetDFPValue(index, 5);
    EXPECT_EQ(a.dfpValues[23], 5);
    a.AddDFPValue(index, 2);
    EXPECT_EQ(a.GetDFPValue(index), 7);
    int32_t zero[] = {0, 0, 0};
    a.SetDFPValue(zero, 3);
    a.GetMinMaxValues(&lo, &hi);
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 7);
    int32_t outside[] = {0, 0, 4};
    a.SetDFPValue(outside, 1);   // ignored
    EXPECT_EQ(a.GetDFPValue(outside), UNDEFINED_VALUE);
    int32_t n = 0;
    const int32_t* stored = a.GetPointerToNumDimensionsVector(&n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(stored[2], 4);

    MultiDimArray l(sizes, 3, kMultiDimArrayLong, &ok);
    ASSERT_EQ(ok, 1);
    l.AddLongValue(index, 4);
    l.AddLongValue(index, 4);
    EXPECT_EQ(l.GetLongValue(index), 8);
    l.GetMinMaxValues(&lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 8);

    int32_t one[] = {5};
    MultiDimArray single(one, 1, kMultiDimArrayDFP, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(single.GetPointerToNumDimensionsVector(&n), nullptr);
    MultiDimArray none(sizes, 3, 0, &ok);
    EXPECT_EQ(ok, 1);
    none.GetMinMaxValues(&lo, &hi);
    EXPECT_EQ(lo, UNDEFINED_VALUE);
    EXPECT_EQ(hi, UNDEFINED_VALUE);
    int32_t huge[] = {65536, 65536};
    MultiDimArray tooBig(huge, 2, kMultiDimArrayDFP, &ok);
    EXPECT_EQ(ok, 0);
}

TEST(VectorRepositoryAndMatrix, Construction)
{
    int ok = -1;
    DFPVectorRepository r(3, 4, 1.5, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(r.GetVector(2)[3], 1.5);
    EXPECT_EQ(r.GetVector(3), nullptr);
    EXPECT_EQ(r.GetVector(-1), nullptr);
    DFPVectorRepository empty(3, 0, 1.5, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(empty.GetVector(0), nullptr);
    SingleMatrixPlain m(3, 2, &ok);
    ASSERT_EQ(ok, 1);
    m.matrix[2][1] = 4.5f;
    EXPECT_EQ(m.matrix[2][1], 4.5f);
}

}  // namespace
