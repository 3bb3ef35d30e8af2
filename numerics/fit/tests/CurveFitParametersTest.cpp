/*
 * Checks the curve-fit settings record against its 316-byte stored form, in both byte orders. The
 * expected default bytes are built by hand, independently of the encoder, so an encoder and
 * decoder that shared a wrong offset would still be caught. The remaining tests cover the round
 * trip, refusal of short or null input, and which bytes equality takes into account.
 */
#include "numerics/fit/CurveFitParameters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// The default record as the viewer files hold it, written out from the layout table.
std::vector<unsigned char> DefaultBytes(bool bigEndian)
{
    std::vector<unsigned char> b(316, 0);
    // Byte i takes the highest remaining bits first in big-endian order: 0x01020304 becomes 1, 2,
    // 3, 4, and the reverse in little-endian order.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (bigEndian ? 8 * (3 - i) : 8 * i));
    };
    auto put16 = [&](size_t at, uint16_t v) {
        b[at + (bigEndian ? 0 : 1)] = static_cast<unsigned char>(v >> 8);
        b[at + (bigEndian ? 1 : 0)] = static_cast<unsigned char>(v);
    };
    put32(4, 1);
    put32(8, 2);
    put32(12, 255);
    put32(28, 1);
    put16(40, 65280);
    put16(42, 65280);
    put16(44, 60928);
    put32(48, 1);
    put32(52, 1);
    return b;
}

TEST(CurveFitParameters, MadeRecordIsZeroFilledAndDefaultsMatchTheTable)
{
    Curve_Fit_Parameters p;
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(&p);
    // Goes over the raw bytes, so unused and reserved ones must be zero as well as the named
    // fields.
    for (size_t i = 0; i < sizeof p; ++i) ASSERT_EQ(raw[i], 0) << i;
    Initialize_Curve_Fit_Parameters(&p);
    EXPECT_EQ(p.curveFitOn, 0);
    EXPECT_EQ(p.curveKind, 1);
    EXPECT_EQ(p.polynomialDegree, 2);
    EXPECT_EQ(p.penThickness, 255);
    EXPECT_EQ(p.beltFillColor.blue, 60928);
    for (int order : {kBigEndian, kLittleEndian}) {
        unsigned char bytes[316];
        ASSERT_EQ(EncodeCurveFitParameters(&p, order, bytes, sizeof bytes), 1);
        std::vector<unsigned char> expected = DefaultBytes(order == kBigEndian);
        EXPECT_EQ(std::memcmp(bytes, expected.data(), 316), 0) << "order " << order;
    }
}

TEST(CurveFitParameters, RoundTripInBothOrders)
{
    Curve_Fit_Parameters p;
    Initialize_Curve_Fit_Parameters(&p);
    // Negative numbers, a value with four different bytes and a colour part with its top bit set
    // would show lost signs or swapped bytes. reserved[249] is the record's last byte, at offset
    // 315.
    p.curveFitOn = -7;
    p.curveKind = 8;
    p.polynomialDegree = 0x01020304;
    p.equationLabel = 2;
    p.curveColor = RGBColor{1, 0x8001, 65535};
    p.refitAfterChanges = 1;
    p.savedValue36 = -123456;
    p.savedValue56 = 99;
    p.confidenceLevelCode = 7;
    p.linearTrendKind = -1;
    p.reserved[249] = 0xAB;
    for (int order : {kBigEndian, kLittleEndian}) {
        unsigned char bytes[316];
        ASSERT_EQ(EncodeCurveFitParameters(&p, order, bytes, sizeof bytes), 1);
        Curve_Fit_Parameters q;
        ASSERT_EQ(DecodeCurveFitParameters(bytes, sizeof bytes, order, &q), 1);
        EXPECT_EQ(EqualCurve_Fit_Parameters(&p, &q), 1);
        // Checked separately because the equality function ignores this field; the memcmp below
        // then covers the unused bytes too.
        EXPECT_EQ(q.savedValue56, 99);
        EXPECT_EQ(q.linearTrendKind, -1);
        EXPECT_EQ(std::memcmp(&p, &q, sizeof p), 0);
    }
    unsigned char big[316];
    EncodeCurveFitParameters(&p, kBigEndian, big, sizeof big);
    // Pins the actual byte order, which a round trip alone could not tell from its reverse.
    EXPECT_EQ(big[8], 1);
    EXPECT_EQ(big[11], 4);
}

TEST(CurveFitParameters, ShortBuffersAreRefused)
{
    Curve_Fit_Parameters p;
    Initialize_Curve_Fit_Parameters(&p);
    unsigned char bytes[316] = {};
    EXPECT_EQ(EncodeCurveFitParameters(&p, kBigEndian, bytes, 315), 0);
    Curve_Fit_Parameters q;
    // A marker value that shows a refused decode leaves the record untouched.
    q.curveKind = 42;
    EXPECT_EQ(DecodeCurveFitParameters(bytes, 315, kBigEndian, &q), 0);
    EXPECT_EQ(q.curveKind, 42);
    EXPECT_EQ(DecodeCurveFitParameters(nullptr, 316, kBigEndian, &q), 0);
}

TEST(CurveFitParameters, EqualityIgnoresOffset56AndUnusedBytesButNotTheBlock)
{
    Curve_Fit_Parameters a, b;
    Initialize_Curve_Fit_Parameters(&a);
    Initialize_Curve_Fit_Parameters(&b);
    b.savedValue56 = 5;
    b.unused26[0] = 1;
    b.unused46[1] = 1;
    EXPECT_EQ(EqualCurve_Fit_Parameters(&a, &b), 1);
    // The block begins at offset 66, so this changes the byte at offset 300.
    b.reserved[300 - 66] = 1;
    EXPECT_EQ(EqualCurve_Fit_Parameters(&a, &b), 0);
    // Clears the earlier differences, so the colour alone has to make the records unequal.
    b = a;
    b.curveColor.green = 1;
    EXPECT_EQ(EqualCurve_Fit_Parameters(&a, &b), 0);
    // Initialising keeps offset 56 as it was.
    a.savedValue56 = 77;
    Initialize_Curve_Fit_Parameters(&a);
    EXPECT_EQ(a.savedValue56, 77);
}

} // namespace
