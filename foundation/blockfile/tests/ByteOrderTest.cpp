/*
 * Checks conversion to and from big-endian form, reads of values in a given byte order, and a set
 * of bit and number helpers. Conversion depends on the global machine kind, which the tests set
 * through a scope object; the expected bytes assume a little-endian host. toBeW works on a copy
 * and returns it, or returns its argument when nothing is to be converted, while fromBeR changes
 * the block in place. That is why results are often copied into a vector before they are compared
 * or converted back.
 */
#include "foundation/blockfile/ByteOrder.h"
#include "foundation/globals/GlobalFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Runs a test as a given machine kind and puts the real one back afterwards.
class MachineKindScope {
public:
    // Scopes may be nested: they end in reverse order, so each puts back the kind it found and the
    // outermost restores the first.
    explicit MachineKindScope(int kind) : saved_(TheGlobalApplicationRuntimeFlags->machineKind)
    {
        TheGlobalApplicationRuntimeFlags->machineKind = kind;
    }
    ~MachineKindScope() { TheGlobalApplicationRuntimeFlags->machineKind = saved_; }

private:
    int saved_;
};

// Takes a snapshot, so the comparison does not depend on what later calls do to the memory behind
// p.
std::vector<uint8_t> Bytes(const void* p, size_t n)
{
    const uint8_t* b = static_cast<const uint8_t*>(p);
    return std::vector<uint8_t>(b, b + n);
}

TEST(ByteOrder, ToBeWCopiesBigEndianAndLeavesTheValue)
{
    MachineKindScope little(2);
    int32_t one = 1;
    void* copy = toBeW(2, &one);
    EXPECT_EQ(Bytes(copy, 4), (std::vector<uint8_t>{0, 0, 0, 1}));
    EXPECT_EQ(one, 1);
    uint8_t stored[4] = {0, 0, 0, 1};
    fromBeR(2, stored);
    int32_t back;
    std::memcpy(&back, stored, 4);
    EXPECT_EQ(back, 1);

    // A big-endian machine and a kind outside 1 to 11 pass the block through.
    EXPECT_EQ(toBeW(0, &one), &one);
    EXPECT_EQ(toBeW(12, &one), &one);
    MachineKindScope big(1);
    // Comparing addresses, not values, shows that no copy was made.
    EXPECT_EQ(toBeW(2, &one), &one);
    EXPECT_EQ(toBeW(2, &one, 1), &one);
}

TEST(ByteOrder, SlotsOfEachKindSurviveOtherKinds)
{
    MachineKindScope little(2);
    double d = 1.0;
    int32_t i = 7;
    int16_t s[3] = {1, 2, 3};
    void* dCopy = toBeW(5, &d);
    void* aCopy = toBeW(1, s, 3);
    ASSERT_NE(aCopy, nullptr);
    std::vector<uint8_t> arrayBefore = Bytes(aCopy, 6);
    // Made only for its side effect: it would spoil the two earlier results if they shared storage
    // with the int32 copy.
    toBeW(2, &i);
    // Neither the double's slot nor the array copy is disturbed by a single-block call.
    EXPECT_EQ(Bytes(dCopy, 8), (std::vector<uint8_t>{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(aCopy, 6), arrayBefore);
    EXPECT_EQ(arrayBefore, (std::vector<uint8_t>{0, 1, 0, 2, 0, 3}));
}

TEST(ByteOrder, RecordKindsSwapOnlyTheirNumbers)
{
    MachineKindScope little(2);
    // Kind 9: two int32, three uint16, two bytes left alone.
    uint8_t k9[16];
    // Each byte holds its own index, so a result reads as the list of places its bytes came from.
    for (int i = 0; i < 16; ++i) k9[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Bytes(toBeW(9, k9), 16),
              (std::vector<uint8_t>{3, 2, 1, 0, 7, 6, 5, 4, 9, 8, 11, 10, 13, 12, 14, 15}));
    // Kind 10: two int32, four bytes left alone.
    EXPECT_EQ(Bytes(toBeW(10, k9), 12), (std::vector<uint8_t>{3, 2, 1, 0, 7, 6, 5, 4, 8, 9, 10, 11}));
    // Kind 11 converts both ways; kind 7 is never converted by fromBeR.
    uint8_t k11[44];
    for (int i = 0; i < 44; ++i) k11[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> converted = Bytes(toBeW(11, k11), 44);
    // Byte 15 arriving at 8 fits an eight-byte number reversed across 8 to 15; byte 27 arriving at
    // 24 fits a four-byte one across 24 to 27.
    EXPECT_EQ(converted[8], 15);
    EXPECT_EQ(converted[24], 27);
    fromBeR(11, converted.data());
    EXPECT_EQ(converted, Bytes(k11, 44));
    uint8_t k7[16];
    std::memcpy(k7, k9, 16);
    fromBeR(7, k7);
    EXPECT_EQ(Bytes(k7, 16), Bytes(k9, 16));
}

TEST(ByteOrder, ArrayFormsConvertEveryElementAndReportFailure)
{
    MachineKindScope little(2);
    uint16_t colours[6] = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C};
    void* copy = toBeW(6, colours, 2);
    ASSERT_NE(copy, nullptr);
    // Two colours of three 16-bit parts make 12 bytes; 0x0102 lies in host memory as 2, 1 and
    // comes out as 1, 2.
    EXPECT_EQ(Bytes(copy, 12), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    fromBeR(6, copy, 2);
    EXPECT_EQ(Bytes(copy, 12), Bytes(colours, 12));
    // Kinds without an array form come back unconverted; impossible sizes fail.
    EXPECT_EQ(toBeW(7, colours, 1), colours);
    EXPECT_EQ(toBeW(5, colours, -1), nullptr);
    // Eight bytes times this count does not fit in a long, so the size has to be refused before
    // anything is allocated.
    EXPECT_EQ(toBeW(5, colours, LONG_MAX), nullptr);
    // A count of zero is not a failure, so its result must differ from the null that reports one.
    EXPECT_NE(toBeW(5, colours, 0), nullptr);
}

TEST(ByteOrder, ReadsOfAGivenOrder)
{
    uint8_t bytes[8] = {0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0};
    {
        MachineKindScope little(2);
        EXPECT_EQ(GetUnsigned16BitIntFromAddress(bytes, kBigEndian), 0x1234);
        EXPECT_EQ(GetUnsigned16BitIntFromAddress(bytes, kLittleEndian), 0x3412);
        // Starts at the second byte and takes 34 56 78 00.
        EXPECT_EQ(GetSigned32BitIntegerFromAddress(bytes + 1, kBigEndian), 0x34567800); // unaligned
    }
    {
        // A big-endian machine reverses little-endian data only; on this host that shows
        // as the opposite pair of results.
        MachineKindScope big(1);
        EXPECT_EQ(GetUnsigned16BitIntFromAddress(bytes, kBigEndian), 0x3412);
        EXPECT_EQ(GetUnsigned16BitIntFromAddress(bytes, kLittleEndian), 0x1234);
        // Kind 3 reverses for neither order, so both reads give the host's own view of 12 34,
        // which is 0x3412.
        MachineKindScope other(3);
        EXPECT_EQ(GetUnsigned16BitIntFromAddress(bytes, kBigEndian), 0x3412);
        EXPECT_EQ(GetUnsigned16BitIntFromAddress(bytes, kLittleEndian), 0x3412);
    }
    double one = 1.0;
    uint8_t be[8];
    std::memcpy(be, toBeW(5, &one), 8);
    EXPECT_EQ(GetDFPFromAddress(be, kBigEndian), 1.0);
    EXPECT_EQ(GetUnsignedCharFromAddress(bytes + 3), 0x78);
}

TEST(ByteOrder, WordUtilities)
{
    // Bits 7 down to 4 of 0xABCD are the third hex digit, C.
    EXPECT_EQ(GetUnsignedShortBits(0xABCD, 7, 4), 0xC);
    uint32_t w = 3;
    // The low bit of 3 wraps round to bit 31, giving 0x80000001; the left rotation brings it back.
    EXPECT_EQ(RotateRightUInt32(&w), 1);
    EXPECT_EQ(w, 0x80000001u);
    EXPECT_EQ(RotateLeftUInt32(&w), 1);
    EXPECT_EQ(w, 3u);
    uint32_t bits = 0;
    EXPECT_EQ(SetBitBx(&bits, 33), 2u); // n modulo 32
    EXPECT_EQ(GetBitBx(&bits, 1), 1);
    ClearBitBx(&bits, 1);
    EXPECT_EQ(bits, 0u);

    // The result takes the sign of the first argument: -7 is -2 times 3, less 1. A zero divisor
    // gives 0, and so does LONG_MIN with -1, where the plain % operator is undefined.
    EXPECT_EQ(FORTRANMODULUS_MOD(-7, 3), -1);
    EXPECT_EQ(FORTRANMODULUS_MOD(7, -3), 1);
    EXPECT_EQ(FORTRANMODULUS_MOD(7, 0), 0);
    EXPECT_EQ(FORTRANMODULUS_MOD(LONG_MIN, -1), 0);
    EXPECT_DOUBLE_EQ(FORTRANMODULUS_AMOD(-7.5, 2.0), -1.5);

    // The pairs fit 450 minus the angle, modulo 360: 120 gives 330 and 330 gives 120, so one
    // function serves both directions.
    const double angles[][2] = {{0, 90}, {90, 0}, {120, 330}, {330, 120}};
    for (auto& a : angles) EXPECT_DOUBLE_EQ(StructuralAngleDegreesFromGeometricDegreesAndViceVersa(a[0]), a[1]);

    int32_t list[] = {4, 9, 9};
    // With 9 stored twice, the first position is returned.
    EXPECT_EQ(GetPosOfLongInLongList(9, list, 3), 1);
    EXPECT_EQ(GetPosOfLongInLongList(5, list, 3), -1);
}

} // namespace
