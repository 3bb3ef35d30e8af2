// The doubles' byte-order copy (short and long forms, in place and between arrays).
#include "model/worksheet/BigEndianBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

TEST(BigEndianBuffer, DoublesCopiedInEveryLengthAndPlaceReverseEachWord)
{
    // Lengths across the step of the long form (64) and its four-word steps, at every byte
    // offset, so that the tails and unaligned loads are all met.
    for (size_t count : {0u, 1u, 3u, 63u, 64u, 65u, 66u, 67u, 68u, 131u, 1000u, 4099u}) {
        for (size_t shift = 0; shift < 8; ++shift) {
            std::vector<uint8_t> in(8 * count + 16), out(8 * count + 16, 0xEE);
            for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(i * 131 + count + shift);
            std::vector<uint8_t> expected = out;
            for (size_t w = 0; w < count; ++w)
                for (int b = 0; b < 8; ++b) expected[shift + 8 * w + b] = in[shift + 8 * w + 7 - b];
            CopyDoublesBigEndian(out.data() + shift, in.data() + shift, count);
            ASSERT_EQ(out, expected) << count << " words at " << shift;
            std::vector<uint8_t> same = in;
            CopyDoublesBigEndian(same.data() + shift, same.data() + shift, count);
            for (size_t i = 0; i < shift; ++i) expected[i] = in[i];
            for (size_t i = shift + 8 * count; i < in.size(); ++i) expected[i] = in[i];
            ASSERT_EQ(same, expected) << count << " words in place at " << shift;
        }
    }
    // Whole values come back through the reader's and the writer's forms.
    std::vector<double> values = {0.0, -0.0, 1.5, -2.25e300, 5e-324, 1.0 / 3.0};
    values.resize(100, 7.125);
    std::vector<uint8_t> bytes(8 * values.size());
    BigEndianWriter w(bytes.data(), bytes.size());
    ASSERT_TRUE(w.F64s(values.data(), values.size()));
    EXPECT_EQ(bytes[8 * 2], 0x3F);   // 1.5 is 3F F8 00 ...
    EXPECT_EQ(bytes[8 * 2 + 1], 0xF8);
    std::vector<double> back(values.size());
    BigEndianReader r(bytes.data(), bytes.size());
    ASSERT_TRUE(r.F64s(back.data(), back.size()));
    EXPECT_EQ(0, std::memcmp(back.data(), values.data(), 8 * values.size()));
}
