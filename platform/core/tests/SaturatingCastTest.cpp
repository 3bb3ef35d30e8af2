// Checked conversions into integer types, and the Fixed conversions built on them.
#include "platform/core/SaturatingCast.h"
#include "platform/draw/ATSUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Each row sends one double to four integer types. Fractions are cut toward zero and the result is
// then held to the type's range, so -2.9 gives -2 in the signed types and 0 in uint8_t.
TEST(SaturatingCast, OutsideValuesSaturateAndNaNIsZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double in;
        int32_t to32;
        int16_t to16;
        uint8_t toU8;
        int64_t to64;
    };
    const Case cases[] = {
        {0.0, 0, 0, 0, 0},
        {2.9, 2, 2, 2, 2},
        {-2.9, -2, -2, 0, -2},
        {nan, 0, 0, 0, 0},
        {inf, INT32_MAX, INT16_MAX, 255, INT64_MAX},
        {-inf, INT32_MIN, INT16_MIN, 0, INT64_MIN},
        {2147483647.0, INT32_MAX, INT16_MAX, 255, 2147483647},
        {2147483648.0, INT32_MAX, INT16_MAX, 255, 2147483648},
        {-2147483649.0, INT32_MIN, INT16_MIN, 0, -2147483649},
        {2.65e9, INT32_MAX, INT16_MAX, 255, 2650000000},
        {9.3e18, INT32_MAX, INT16_MAX, 255, INT64_MAX},  // beyond 2^63
        {-1e300, INT32_MIN, INT16_MIN, 0, INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingCast<int32_t>(c.in), c.to32) << c.in;
        EXPECT_EQ(SaturatingCast<int16_t>(c.in), c.to16) << c.in;
        EXPECT_EQ(SaturatingCast<uint8_t>(c.in), c.toU8) << c.in;
        EXPECT_EQ(SaturatingCast<int64_t>(c.in), c.to64) << c.in;
    }
    // 2^64 is about 1.845e19, so 1.9e19 lies just above the unsigned range.
    EXPECT_EQ(SaturatingCast<uint64_t>(1.9e19), UINT64_MAX);
    EXPECT_EQ(SaturatingCast<int32_t>(std::nanf("")), 0);
    // Integers narrow by clamping, never by wrapping.
    EXPECT_EQ(SaturatingCast<int16_t>(int32_t{70000}), INT16_MAX);
    EXPECT_EQ(SaturatingCast<int16_t>(int32_t{-70000}), INT16_MIN);
    // A plain cast would wrap -1 to 65535. On the next line it would turn UINT64_MAX into -1, so
    // the range test has to hold across signed and unsigned types.
    EXPECT_EQ(SaturatingCast<uint16_t>(int32_t{-1}), 0);
    EXPECT_EQ(SaturatingCast<int32_t>(UINT64_MAX), INT32_MAX);
    EXPECT_EQ(SaturatingCast<int32_t>(int64_t{-5}), -5);
}

// Fixed holds 16 integer and 16 fraction bits, so 1.5 is 1.5 * 65536 = 98304, or 0x18000.
TEST(SaturatingCast, FixedConversionsSaturate)
{
    struct Case {
        double x;
        Fixed fixed;
    };
    const Case cases[] = {
        {1.5, 0x18000},
        {-1.5, -0x18000},
        {32767.99, static_cast<Fixed>(32767.99 * 65536.0)},
        {2.65e9, INT32_MAX},  // a label width far off the page
        {-2.65e9, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(X2Fix(c.x), c.fixed) << c.x;
    EXPECT_EQ(Long2Fix(12), 12 << 16);
    EXPECT_EQ(Long2Fix(-12), -(12 << 16));
    // 32768 * 65536 is 2^31, one more than INT32_MAX. On the negative side -32768 fits exactly,
    // and -40000 is the one that saturates.
    EXPECT_EQ(Long2Fix(32768), INT32_MAX);
    EXPECT_EQ(Long2Fix(-32768), INT32_MIN);
    EXPECT_EQ(Long2Fix(-40000), INT32_MIN);
    EXPECT_EQ(Fix2Long(Long2Fix(300)), 300);
}
