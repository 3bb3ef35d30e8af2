// The doubles' byte-order copy (short and long forms, in place and between arrays) and the
// row record's flat form with a distinct value in every field.
#include "model/worksheet/BigEndianBuffer.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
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

TEST(BigEndianBuffer, RowRecordFlatFormKeepsEveryFieldInItsPlace)
{
    std::unique_ptr<ObjectParameters> r(CreateNewObjectData());
    SetObjectFlags(r.get(), 0x1234 & ~(kObjectChangedBit | kObjectFilteredOutBit));
    r->editableSymbol = -2;
    r->editableSymbolSize = 0x0305;
    r->nameOffsetX = -300;
    r->nameOffsetY = 0x7FFF;
    r->connectionType = 0xC1;
    r->connectionThickness = 7;
    r->symbolColor = {0x0102, 0x0304, 0xFFFE};
    r->textColor = {0x8001, 0x0A0B, 0x0C0D};
    r->textSize = 200;
    r->rotationAngle = -1.5f;   // BF C0 00 00
    r->textStyle = -3;          // stored as its low byte
    r->textFont = -2000;
    const uint16_t flags = GetObjectFlags(r.get());
    const std::vector<unsigned char> expected = {
        static_cast<unsigned char>(flags >> 8), static_cast<unsigned char>(flags & 0xFF),
        0xFF, 0xFE, 0x03, 0x05, 0xFE, 0xD4, 0x7F, 0xFF, 0xC1, 0x07,
        0x01, 0x02, 0x03, 0x04, 0xFF, 0xFE, 0x80, 0x01, 0x0A, 0x0B, 0x0C, 0x0D,
        200, 0xBF, 0xC0, 0x00, 0x00, 0xFD, 0xF8, 0x30};
    std::vector<char> flat(kFlattenedObjectParametersSize, 0x55);
    ASSERT_TRUE(FlattenObjectParametersIntoBuffer(r.get(), flat.data()));
    EXPECT_EQ(std::vector<unsigned char>(flat.begin(), flat.end()), expected);

    ObjectParameters back;
    ReadFlattenedObjectParameters(flat.data(), &back);
    EXPECT_EQ(GetObjectFlags(&back), flags);
    EXPECT_EQ(back.editableSymbol, -2);
    EXPECT_EQ(back.editableSymbolSize, 0x0305);
    EXPECT_EQ(back.nameOffsetX, -300);
    EXPECT_EQ(back.nameOffsetY, 0x7FFF);
    EXPECT_EQ(back.connectionType, 0xC1);
    EXPECT_EQ(back.connectionThickness, 7);
    EXPECT_EQ(back.symbolColor.blue, 0xFFFE);
    EXPECT_EQ(back.textColor.red, 0x8001);
    EXPECT_EQ(back.textColor.blue, 0x0C0D);
    EXPECT_EQ(back.textSize, 200);
    EXPECT_EQ(back.rotationAngle, -1.5f);
    EXPECT_EQ(back.textStyle, -3);
    EXPECT_EQ(back.textFont, -2000);
    std::vector<char> again(kFlattenedObjectParametersSize);
    ASSERT_TRUE(FlattenObjectParametersIntoBuffer(&back, again.data()));
    EXPECT_EQ(again, flat);
}
