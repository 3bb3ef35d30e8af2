#pragma once
// One driver for the fixed byte images of the frame records: an image is described by a
// table of byte runs at offsets, everything outside the table being zero. The same tables
// check the factory images, the offsets of chosen fields and the round trips.
#include "platform/core/MacTypes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace image_test {

// The bytes expected at one offset.
struct Run {
    size_t at;
    std::vector<uint8_t> bytes;
};
using Table = std::vector<Run>;

inline Run U8(size_t at, std::initializer_list<uint8_t> bytes) { return Run{at, std::vector<uint8_t>(bytes)}; }
// The text's bytes; the terminator and the rest of the field are zero like any unlisted byte.
inline Run Text(size_t at, const char* text)
{
    return Run{at, std::vector<uint8_t>(text, text + std::strlen(text))};
}
inline Run I16(size_t at, int16_t v)
{
    const uint16_t u = static_cast<uint16_t>(v);
    return Run{at, {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8)}};
}
inline Run I32(size_t at, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    return Run{at, {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                    static_cast<uint8_t>(u >> 24)}};
}
inline Run F64(size_t at, double v)
{
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    Run run{at, {}};
    for (int i = 0; i < 8; ++i) run.bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return run;
}
inline Run Colour(size_t at, const RGBColor& c)
{
    Run run{at, {}};
    for (uint16_t v : {c.red, c.green, c.blue}) {
        run.bytes.push_back(static_cast<uint8_t>(v));
        run.bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    return run;
}

// The codec of one record type.
template <typename R>
struct Codec {
    size_t size;
    int (*encode)(const R*, uint8_t*, size_t);
    int (*decode)(const uint8_t*, size_t, R*);
};

template <typename R>
std::vector<uint8_t> Encode(const Codec<R>& codec, const R& record)
{
    std::vector<uint8_t> image(codec.size, 0xA5);
    EXPECT_EQ(codec.encode(&record, image.data(), image.size()), 1);
    return image;
}

// Records compare through their images: every field, no padding.
template <typename R>
bool SameImage(const Codec<R>& codec, const R& a, const R& b)
{
    return Encode(codec, a) == Encode(codec, b);
}

inline std::vector<uint8_t> ImageOf(size_t size, const Table& table)
{
    std::vector<uint8_t> image(size, 0);
    for (const Run& run : table) {
        EXPECT_LE(run.at + run.bytes.size(), size) << "run at " << run.at;
        for (size_t i = 0; i < run.bytes.size() && run.at + i < size; ++i) image[run.at + i] = run.bytes[i];
    }
    return image;
}

// The record's image holds exactly the table: every byte outside it is zero.
template <typename R>
void ExpectImageIsTable(const Codec<R>& codec, const R& record, const Table& table)
{
    const std::vector<uint8_t> image = Encode(codec, record);
    const std::vector<uint8_t> expected = ImageOf(codec.size, table);
    ASSERT_EQ(image.size(), codec.size);
    for (size_t i = 0; i < codec.size; ++i)
        EXPECT_EQ(static_cast<int>(image[i]), static_cast<int>(expected[i])) << "byte " << i;
}

// The record's image holds the table's runs (other bytes unchecked).
template <typename R>
void ExpectImageHas(const Codec<R>& codec, const R& record, const Table& table)
{
    const std::vector<uint8_t> image = Encode(codec, record);
    for (const Run& run : table)
        for (size_t i = 0; i < run.bytes.size(); ++i)
            EXPECT_EQ(static_cast<int>(image[run.at + i]), static_cast<int>(run.bytes[i])) << "byte " << run.at + i;
}

// decode(encode(record)) gives the record back; a buffer or an image one byte short is
// refused and leaves the target as it was.
template <typename R>
void ExpectRoundTrip(const Codec<R>& codec, const R& record, const R& other)
{
    ASSERT_FALSE(SameImage(codec, record, other)) << "the two records must differ";
    std::vector<uint8_t> image = Encode(codec, record);
    std::vector<uint8_t> small(codec.size - 1);
    EXPECT_EQ(codec.encode(&record, small.data(), small.size()), 0);

    R back = other;
    ASSERT_EQ(codec.decode(image.data(), image.size(), &back), 1);
    EXPECT_TRUE(SameImage(codec, back, record));

    R untouched = other;
    EXPECT_EQ(codec.decode(image.data(), image.size() - 1, &untouched), 0);
    EXPECT_TRUE(SameImage(codec, untouched, other));
}

} // namespace image_test
