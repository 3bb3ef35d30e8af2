#include "foundation/numeric/NumericVectors.h"
#include "foundation/collections/tests/ListTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(NumericVectors, DefinedValueTestUsesExactEquality)
{
    struct Case {
        double x;
        int defined;
    } cases[] = {
        {1.7976931348623158e307, 0}, {1.7976931348623156e306, 0}, {-1.7976931348623156e306, 0},
        {-1.7976931348623158e307, 1}, {0.0, 1}, {std::nan(""), 1}, {std::nextafter(UNDEFINED_VALUE, 0.0), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValueDefined(c.x), c.defined) << c.x;
    uint64_t bits;
    std::memcpy(&bits, &UNDEFINED_VALUE, sizeof bits);
    EXPECT_EQ(bits, 0x7FB9999999999999ull);
}

TEST(NumericVectors, RoundingAndSaturationTable)
{
    struct Case {
        double x;
        int32_t nearest;
        int32_t truncated;
    } cases[] = {
        {2.5, 3, 2},
        {2.4999, 2, 2},
        {-2.5, -2, -2},
        {-2.7, -3, -2},
        {-0.6, -1, 0},
        {-0.5, 0, 0},
        {0.49999999999999994, 0, 0},   // x + 0.5 rounds to 1.0 in doubles
        {0.0, 0, 0},
        {2147483646.6, kMax, 2147483646},
        {2147483647.0, kMax, kMax},
        {-2147483648.0, kMin, kMin},
        {-2147483648.6, kMin, kMin},
        {1e12, kMax, kMax},
        {-1e12, kMin, kMin},
        {UNDEFINED_VALUE, kMax, kMax},
        {-UNDEFINED_VALUE, kMin, kMin},
        {std::numeric_limits<double>::infinity(), kMax, kMax},
        {-std::numeric_limits<double>::infinity(), kMin, kMin},
        {std::nan(""), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestInteger(c.x), c.nearest) << c.x;
        EXPECT_EQ(Integer(c.x), c.truncated) << c.x;
    }
    EXPECT_EQ(NearestIntegerOrUndefined(UNDEFINED_VALUE), UNDEFINED_VALUE);
    EXPECT_EQ(NearestIntegerOrUndefined(-2.5), -2.0);
    EXPECT_EQ(SmallerINT(-2.5), -2.0);
    EXPECT_EQ(LargerINT(-2.5), -1.0);
    EXPECT_EQ(LargerINT(3.0), 4.0);
    EXPECT_EQ(CubeRoot(-8), UNDEFINED_VALUE);
    EXPECT_EQ(CubeRoot(0), 0.0);
    EXPECT_NEAR(CubeRoot(27), 3.0, 1e-12);
}

TEST(NumericVectors, CreationAndCopyEdgeCases)
{
    EXPECT_EQ(CreateNewDFPVector(0, 1.0), nullptr);
    EXPECT_EQ(CreateNewDFPVector(-3, 1.0), nullptr);
    EXPECT_EQ(CreateNewlongVector(0, 1), nullptr);
    EXPECT_EQ(CreateNewlongVectorInit0ToN(-1), nullptr);
    EXPECT_EQ(CreateNewBooleanVector(0, 1), nullptr);
    EXPECT_EQ(CreateNewcharVector(-1, 'a'), nullptr);
    EXPECT_EQ(CreateNewunsignedcharVector(0, 1), nullptr);

    double* d = CreateNewDFPVector(3, UNDEFINED_VALUE);
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 3; i++) EXPECT_EQ(d[i], UNDEFINED_VALUE);
    double* dc = CreateCopyOfDFPVector(d, 3);
    ASSERT_NE(dc, nullptr);
    EXPECT_NE(dc, d);
    EXPECT_EQ(dc[2], UNDEFINED_VALUE);
    EXPECT_EQ(CreateCopyOfDFPVector(d, 0), nullptr);
    delete[] d;
    delete[] dc;

    int32_t* n = CreateNewlongVectorInit0ToN(4);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ((std::vector<int32_t>(n, n + 4)), (std::vector<int32_t>{0, 1, 2, 3}));
    int32_t* nc = CreateCopyOflongVector(n, 4);
    int32_t into[4] = {};
    CopylongVectorTolongVector(nc, into, 4);
    EXPECT_EQ(into[3], 3);
    delete[] n;
    delete[] nc;

    const unsigned char bytes[] = {1, 2, 3};
    unsigned char* u = CreateCopyOfUnsignedCharVector(bytes, 3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(std::memcmp(u, bytes, 3), 0);
    EXPECT_EQ(u[3], 0);
    delete[] u;
    unsigned char* empty = CreateCopyOfUnsignedCharVector(bytes, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], 0);
    delete[] empty;
    EXPECT_EQ(CreateCopyOfUnsignedCharVector(bytes, -1), nullptr);
    EXPECT_EQ(CreateCopyOfBooleanVector(bytes, 0), nullptr);
}

TEST(NumericVectors, CompactedMatrixKeepsDefinedEntriesRowByRow)
{
    double r0[] = {1, UNDEFINED_VALUE, 2};
    double r1[] = {UNDEFINED_VALUE, 3, UNSET_MINIMUM};   // only the undefined value is skipped
    double* rows[] = {r0, r1};
    int32_t count = -5;
    double* v = CreateNewCompactedDFPVectorFromMatrix(rows, 2, 3, &count);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ((std::vector<double>(v, v + count)), (std::vector<double>{1, 2, 3, UNSET_MINIMUM}));
    delete[] v;

    double a0[] = {UNDEFINED_VALUE, UNDEFINED_VALUE};
    double* none[] = {a0};
    count = 7;
    EXPECT_EQ(CreateNewCompactedDFPVectorFromMatrix(none, 1, 2, &count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST(NumericVectors, InPlaceIntegerEdits)
{
    std::vector<int32_t> v = {5, 1, 5, 2};
    CompactLongVectorWithRespectToValuePadCompactedTrailWithValue(v.data(), 4, 5);
    EXPECT_EQ(v, (std::vector<int32_t>{1, 2, 5, 5}));

    v = {0, 7, 0, 0};
    const int32_t list[] = {1, 2};
    ReplaceValueWithProvidedList(v.data(), 4, 0, list, 2);
    EXPECT_EQ(v, (std::vector<int32_t>{1, 7, 2, 0}));

    struct Case {
        std::vector<int32_t> block;
        int32_t value;
        std::vector<int32_t> vector;
        int32_t at;
        std::vector<int32_t> after;
    } cases[] = {
        {{8, 9}, 3, {1, 3, 4, 5, 6}, 1, {1, 8, 9, 3, 4}},
        {{8, 9}, 7, {1, 3, 4, 5, 6}, -1, {1, 3, 4, 5, 6}},
        {{8, 9}, 1, {1, 3}, -1, {1, 3}},              // block not smaller than the vector
        {{8, 9}, 6, {1, 3, 4, 5, 6}, 4, {1, 3, 4, 5, 8}},   // only what fits is written
        {{8, 9}, 5, {1, 3, 4, 5, 6}, 3, {1, 3, 4, 8, 9}},
    };
    for (Case& c : cases) {
        EXPECT_EQ(InsertFirstVectorAtLocationOfValueInSecondVector(
                      c.block.data(), static_cast<int32_t>(c.block.size()), c.value, c.vector.data(),
                      static_cast<int32_t>(c.vector.size())),
                  c.at);
        EXPECT_EQ(c.vector, c.after);
    }

    const int32_t unique[] = {3, 1, 2}, repeated[] = {3, 1, 3};
    EXPECT_EQ(CheckIPlistForUniqueNess(unique, 3), 1);
    EXPECT_EQ(CheckIPlistForUniqueNess(repeated, 3), 0);
    EXPECT_EQ(CheckIPlistForUniqueNess(nullptr, 3), 0);
}

TEST(NumericVectors, MinimumMaximumAndWhich)
{
    int which = 0;
    int32_t position = 0;
    const double v[] = {1, 4, 4};
    EXPECT_EQ(RmaxWhich(v, 3, &position), 4);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(RminWhich(v, 3, &position), 1);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(RmaxWhich(v, 0, &position), UNDEFINED_VALUE);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(longMaxWhich(4, 4, &which), 4);
    EXPECT_EQ(which, 2);
    EXPECT_EQ(longMaxWhich(5, 4, &which), 5);
    EXPECT_EQ(which, 1);
    EXPECT_EQ(RmaxWhich(4.0, 4.0, &which), 4);
    EXPECT_EQ(which, 1);
    EXPECT_EQ(RminWhich(2.0, 1.0, &which), 1);
    EXPECT_EQ(which, 2);
    EXPECT_EQ(Rmin3Which(3, 1, 1, &which), 1);
    EXPECT_EQ(which, 2);
    EXPECT_EQ(Rmin4Which(3, 2, 2, 1, &which), 1);
    EXPECT_EQ(which, 4);
    EXPECT_EQ(Rmax4Which(3, 5, 5, 1, &which), 5);
    EXPECT_EQ(which, 2);
    EXPECT_EQ(RealMax(1, 9, 3, 4, 5, 6), 9);
    EXPECT_EQ(RealMin(4, 3, 2, 8), 2);
    // The undefined value is not skipped: it takes part as a large number.
    EXPECT_EQ(Rmax(UNDEFINED_VALUE, 1), UNDEFINED_VALUE);

    EXPECT_EQ(ConstrainLongValue(150, -100, 100), 100);
    EXPECT_EQ(iconstrain(-100, 100, 150), 100);
    EXPECT_EQ(dfpconstrain(0, 1, -0.5), 0);
}

using NumericVectorsLog = ListLogTest;

TEST_F(NumericVectorsLog, ValueTouchRangeReportsOnlyAReversedRange)
{
    TakeLog();
    EXPECT_EQ(ValueTouchRange(0.5, 0, 1), 1);
    EXPECT_EQ(ValueTouchRange(1.5, 0, 1), 0);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(ValueTouchRange(0.5, 1, 0), 0);
    EXPECT_NE(TakeLog().find("Range wrong &@*%\n"), std::string::npos);
}

TEST(NumericVectors, SignsSwapsAndMembership)
{
    EXPECT_EQ(Rest_Hel_Div(-7, 3), -1);
    EXPECT_EQ(Rest_Hel_Div(7, 0), 0);
    EXPECT_EQ(Rest_Hel_Div(kMin, -1), 0);
    EXPECT_EQ(longabs(kMin), kMax);
    EXPECT_EQ(long_sgn(0), 1);
    EXPECT_EQ(DFPSgn(0.0), 1.0);
    EXPECT_EQ(signum(0.0), 0);
    EXPECT_EQ(DFPSignum(-3.0), -1.0);
    EXPECT_EQ(MinusOneIfTrueElseOne(5), -1);
    double a = 1, b = 2, c = 3, d = 4;
    DFPSwapXsAndYs(&a, &b, &c, &d);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(d, 3);

    EXPECT_EQ(FirstIntegerIn(3, 1), 0);
    EXPECT_EQ(FirstIntegerIn(3, 1, 2, 3), 1);
    EXPECT_EQ(FirstIntegerIn(20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20), 1);
    EXPECT_EQ(FirstIntegerInRange(5, 5, 5), 1);
    EXPECT_EQ(FirstCharIn('c', "abcd", 2), 0);
    EXPECT_EQ(FirstCharIn('b', "abcd", 2), 1);

    unsigned char flags = 0;
    SetBit_N_Of_unsigned_char_set(&flags, 3);
    SetBit_N_Of_unsigned_char_set(&flags, 8);
    EXPECT_EQ(flags, 8);
    EXPECT_NE(isBit_N_Of_unsigned_char_set(flags, 3), 0);
    EXPECT_EQ(isBit_N_Of_unsigned_char_set(0xFF, 8), 0);
    EXPECT_EQ(isBit_N_Of_unsigned_char_set(0xFF, -1), 0);
    EXPECT_EQ(LLFactorial(20), 2432902008176640000LL);
    EXPECT_EQ(LLFactorial(21), std::numeric_limits<int64_t>::max());
}

TEST(NumericVectors, MachineEpsilonIsTwoToTheMinus53)
{
    MachineProperties m;
    EXPECT_EQ(m.machineEpsilon, 1.1102230246251565e-16);
    EXPECT_EQ(m.squareRootOfMachineEpsilon, std::sqrt(1.1102230246251565e-16));
}

}   // namespace
