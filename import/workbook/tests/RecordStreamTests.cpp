// The record layer: cutting records, their kinds and the little-endian number decoders.
#include "import/workbook/CompoundFile.h"
#include "import/workbook/testing/WorkbookFixtures.h"

#include <gtest/gtest.h>

using namespace workbook_fixtures;

TEST(WorkbookRecordStream, RkNumbersAndDoublesDecodeOnEveryHost)
{
    const struct {
        uint32_t rk;
        double value;
    } cases[] = {{7, 0.01},   {0x3FF00000u, 1.0},   {0x3FF00001u, 0.01}, {0xFFFFFFFEu, -1.0},
                 {0x0000000Au, 2.0}, {RkInteger(-536870912), -536870912.0}, {RkInteger(12345, true), 123.45}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RKHelper_Kan_DU_Gi_megDouble(static_cast<int32_t>(c.rk)), c.value) << c.rk;
    const uint8_t one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    double value = 0;
    GetDoubleFromEightBytes(&value, one);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(OLE_Type_Conversion(0x78, 0x56, 0x34, 0x12), 0x12345678);
}

TEST(WorkbookRecordStream, CodesMapToTheirKindsAndBack)
{
    TypeHolder types;
    const struct {
        int code, kind;
    } cases[] = {{0x0809, kBofRecord},    {0x0006, kFormulaRecord}, {0x0406, kFormulaRecordOlder}, {0x007E, kRkRecordOlder},
                 {0x027E, kRkRecord},     {0x00FC, kSstRecord},          {0x0022, k1904Record},    {0x1234, kUnknownRecord},
                 {0xFFFF, kUnknownRecord}, {0x0000, kUnknownRecord}};
    for (const auto& c : cases) EXPECT_EQ(types.Kan_DU_Gi_megType(c.code), c.kind) << c.code;
    EXPECT_EQ(types.Kan_DU_Gi_megValue(kXfRecord), 0x00E0);
    EXPECT_EQ(types.Kan_DU_Gi_megValue(40), 0xFFFF);
}

TEST(WorkbookRecordStream, RecordsAreCutInTurnAndARecordRunningPastTheEndEndsTheStream)
{
    Bytes bytes = Record(kEOF, {});
    PutBytes(bytes, Record(kNUMBER, NumberData(1, 2, 0, 2.5)));
    PutBytes(bytes, Record(0x1234, {9}));
    Bytes tail = Record(kLABEL, {1, 2, 3, 4, 5, 6, 7, 8});
    tail.resize(7);   // the header says 8 data bytes; 3 are there
    PutBytes(bytes, tail);
    OLE_STREAM_FILE stream(OLE_STREAM_FILE::WorkbookStreamBytes{bytes.data(), bytes.size()});

    auto empty = stream.next();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->kind, kEofRecord);
    EXPECT_EQ(empty->length, 0);
    EXPECT_EQ(stream.position, 4);
    auto peeked = stream.peek();
    ASSERT_TRUE(peeked);
    EXPECT_EQ(stream.position, 4);
    auto number = stream.next();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->kind, kNumberRecord);
    EXPECT_EQ(number->dataPosition, 8);
    EXPECT_EQ(number->Double(6), 2.5);
    EXPECT_EQ(number->U16(2), 2u);
    EXPECT_EQ(number->U32(12), 0u);   // past the data: 0, never a read outside it
    EXPECT_FALSE(number->Has(10, 5));
    auto unknown = stream.next();
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->kind, kUnknownRecord);
    EXPECT_FALSE(stream.next());
    EXPECT_EQ(stream.position, stream.Size());
    EXPECT_FALSE(stream.next());
    EXPECT_EQ(stream.read(2, 100).size(), bytes.size() - 2);
    EXPECT_TRUE(stream.read(0, 0).empty());
}
