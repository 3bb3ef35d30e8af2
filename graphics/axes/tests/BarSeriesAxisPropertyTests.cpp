/*
 * Checks one record type, BarSeriesAxisProperty, along two paths: its fixed byte image, through a
 * codec, and its block in a file, through the Save and Read functions. Two records feed the tests:
 * one with the factory values and one whose fields hold deliberately odd values. The odd record is
 * usually the one written, and the factory one fills the target beforehand, so a field that was
 * not read back keeps a factory value and shows up as a difference. Equality is judged on encoded
 * images, so the block tests rely on the encoder too.
 */
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/tests/FactoryImageTables.h"
#include "graphics/axes/tests/FrameBlockFixture.h"
#include "model/worksheet/VariableDescription.h"
#include "tests/support/TestColours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace image_test;

namespace {

const Codec<BarSeriesAxisProperty> kBarSeriesCodec{kBarSeriesAxisPropertyImageSize, EncodeBarSeriesAxisPropertyImage,
                                          DecodeBarSeriesAxisPropertyImage};

BarSeriesAxisProperty BarSeriesDefaults()
{
    BarSeriesAxisProperty r;
    // The result is compared byte for byte with BarSeriesFactoryTable, so the colour passed here
    // and that table have to agree.
    SetBarSeriesAxisPropertyFactoryValues(&r, kBlack);
    return r;
}

// Runs of neighbouring fields get consecutive numbers, so two swapped fields change the image. The
// literals in ImageOffsetsAndRoundTrip are worked out from these values; change both together.
BarSeriesAxisProperty UnusualBarSeries()
{
    BarSeriesAxisProperty r;
    // strcpy writes only up to the terminator, so without this the rest of each text field would
    // be indeterminate.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    std::strcpy(r.categoryTitle, "Samples");
    std::strcpy(r.categoryTitleFont, "Times");
    std::strcpy(r.categoryLabelFont, "Courier");
    std::strcpy(r.seriesNameFont, "Geneva");
    std::strcpy(r.valueLabelFont, "Monaco");
    r.categoryTitleStyle = 1;
    r.categoryLabelStyle = 3;
    r.seriesNameStyle = 5;
    r.valueLabelStyle = 7;
    RGBColor* colours[6] = {&r.categoryLabelColour, &r.categoryTitleColour, &r.categoryAxisColour,
                            &r.categoryTickColour,  &r.valueLabelColour,    &r.seriesNameColour};
    // The index goes into both red and blue: entry 5, seriesNameColour, becomes {15, 0xFFFF, 5},
    // the run expected at offset 1326.
    for (int i = 0; i < 6; ++i) *colours[i] = {static_cast<uint16_t>(10 + i), 0xFFFF, static_cast<uint16_t>(i)};
    uint8_t* bytes[20] = {&r.showCategoryLabels, &r.showCategoryTitle, &r.showValueLabels,  &r.showSeriesNames,
                          &r.drawCategoryAxis,   &r.drawCategoryTicks, &r.categoryAxisPen,  &r.categoryTickPen,
                          &r.option108,          &r.categoryTitleSize, &r.categoryLabelSize, &r.seriesNameSize,
                          &r.valueLabelSize,     &r.drawValueTicks,    &r.fixedSeriesNamePlacement,
                          &r.seriesNameAlignment, &r.titleSetByUser,   &r.formatSetByUser,  &r.reservedByteA,
                          &r.seriesNameAngle};
    // The array follows image order from offset 1332, so entry i lands at 1332 + i: entry 16,
    // titleSetByUser, holds 116 and is found at 1348.
    for (int i = 0; i < 20; ++i) *bytes[i] = static_cast<uint8_t>(100 + i);
    r.reservedInteger = -123456;
    r.valueAxisColour = {1, 2, 3};
    r.valueTickColour = {4, 5, 6};
    for (int i = 0; i < 3; ++i) r.reservedColours[i] = {7, 8, static_cast<uint16_t>(9 + i)};
    r.valueAxisPen = 255;
    r.valueTickPen = 3;
    for (int i = 0; i < 8; ++i) r.reservedBytesB[i] = static_cast<uint8_t>(240 + i);
    r.drawValueAxis = 0;
    r.reservedByteC = 9;
    r.rangeMaximum = 250;
    r.rangeMinimum = -50;
    r.rangeStep = 25;
    r.reservedDoubleA = 1.25;
    r.categoryLabelAngle = 45;
    r.reservedDoubleB = -1;
    r.reservedDoubleC = 1e-9;
    r.reservedByteD = 77;
    r.numberFormat.formatFlags = 9;
    r.numberFormat.decimals = -4;
    r.numberFormat.kind = kMenuDate;
    r.scientificStyle = 1;
    r.reservedByteE = 2;
    r.leadingZero = 0;
    std::strcpy(r.prefix, "pre-123456789ab");   // 15 characters and the terminator
    std::strcpy(r.suffix, " kg");
    uint8_t* tail[9] = {&r.prefixOn, &r.suffixOn,   &r.titleShadow, &r.option61, &r.shadowDirection,
                        &r.option69, &r.noGrouping, &r.chartByte,   &r.labelStep};
    // Gives prefixOn 30 at offset 1507 and so on up to labelStep, 38 at offset 1515.
    for (int i = 0; i < 9; ++i) *tail[i] = static_cast<uint8_t>(30 + i);
    std::strcpy(r.dateTimePattern, "yyyy-mm-dd");
    r.shadowColour = {0xAAAA, 0xBBBB, 0xCCCC};
    r.shadowTransparency = 35.5;
    r.option11 = 0;
    r.reservedByteF = 5;
    return r;
}

// Binds the codec, leaving a plain two-record function that can be handed to the truncation check
// as its comparer.
bool SameBarSeries(const BarSeriesAxisProperty& a, const BarSeriesAxisProperty& b) { return SameImage(kBarSeriesCodec, a, b); }


} // namespace

TEST(BarSeriesAxisProperty, FactoryImageIsTheOffsetTable)
{
    ExpectImageIsTable(kBarSeriesCodec, BarSeriesDefaults(), BarSeriesFactoryTable());
    BarSeriesAxisProperty r = BarSeriesDefaults();
    // The image gives the prefix 16 bytes, 1475 to 1490, with the suffix starting at 1491.
    EXPECT_EQ(sizeof r.prefix, 16u);
    EXPECT_EQ(r.categoryLabelAngle, 90.0);
    EXPECT_EQ(r.shadowDirection, 7);
    EXPECT_EQ(r.labelStep, 1);
    EXPECT_EQ(r.numberFormat.decimals, 2);
}

TEST(BarSeriesAxisProperty, ImageOffsetsAndRoundTrip)
{
    // The zeros listed after set bytes pin the gaps before aligned values: option bytes end at
    // 1397 and two zeros follow, so that rangeMaximum starts at 1400. The zero at 1490 is the
    // terminator of a prefix that fills its field.
    ExpectImageHas(kBarSeriesCodec, UnusualBarSeries(),
                   {Text(0, "Samples"), I32(1292, 7), Colour(1326, {15, 0xFFFF, 5}), U8(1332, {100, 101}),
                    U8(1348, {116, 117, 118, 119}), I32(1352, -123456), U8(1386, {255, 3, 240}),
                    U8(1396, {0, 9, 0, 0}), F64(1400, 250), F64(1432, 45), U8(1456, {77, 0, 0, 0, 9}),
                    I32(1464, -4), I32(1468, 12), U8(1472, {1, 2, 0}), Text(1475, "pre-123456789ab"),
                    U8(1490, {0}), Text(1491, " kg"), U8(1507, {30}), U8(1515, {38}), Text(1516, "yyyy-mm-dd"),
                    Colour(1644, {0xAAAA, 0xBBBB, 0xCCCC}), U8(1650, {0, 0}), F64(1652, 35.5), U8(1660, {0, 5, 0, 0})});
    ExpectRoundTrip(kBarSeriesCodec, UnusualBarSeries(), BarSeriesDefaults());
}

TEST(BarSeriesAxisProperty, CopyKeepsTheChartsValueRange)
{
    BarSeriesAxisProperty chart = UnusualBarSeries();
    BarSeriesAxisProperty viewerDefault = BarSeriesDefaults();
    // The source comes first and the destination second. The chart takes every setting from the
    // viewer default except its maximum, minimum and step, which stay 250, -50 and 25.
    CopyPreferencesSettingsOnlyForBarSeries(&viewerDefault, &chart);
    BarSeriesAxisProperty expected = BarSeriesDefaults();
    expected.rangeMaximum = 250;
    expected.rangeMinimum = -50;
    expected.rangeStep = 25;
    EXPECT_TRUE(SameBarSeries(chart, expected));
}

using BarSeriesBlocks = FrameBlockTest;

TEST_F(BarSeriesBlocks, BlockRoundTripsInBothByteOrders)
{
    for (EndianType order : {kLittleEndian, kBigEndian}) {
        Write(PathOf("b"), UnusualBarSeries(), Save_BarSeriesAxisProperty, order);
        // Made afresh on each pass; otherwise the values read in the first byte order would hide a
        // failure in the second. Read is not told the order.
        BarSeriesAxisProperty back = BarSeriesDefaults();
        ASSERT_EQ(Read(PathOf("b"), &back, Read_BarSeriesAxisProperty), 1);
        EXPECT_TRUE(SameBarSeries(back, UnusualBarSeries()));
    }
}

TEST_F(BarSeriesBlocks, PrefixAndSuffixComeFromTheirOwnLeaves)
{
    // The format leaves carry the prefix and suffix bytes too; those copies are not used.
    Write(PathOf("p"), UnusualBarSeries(), Save_BarSeriesAxisProperty);
    std::string bytes = Read(PathOf("p"));
    const size_t first = bytes.find("pre-123456789ab");
    // Searching from first + 1 skips the prefix's own leaf, which comes earlier in the file, and
    // finds the second copy.
    const size_t copy = bytes.find("pre-123456789ab", first + 1);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(copy, std::string::npos);   // inside the decimals leaf
    // Three bytes replace three, so the sizes recorded in the block still match its contents.
    bytes.replace(copy, 3, "XYZ");
    Make("p", bytes);
    BarSeriesAxisProperty back = BarSeriesDefaults();
    ASSERT_EQ(Read(PathOf("p"), &back, Read_BarSeriesAxisProperty), 1);
    EXPECT_STREQ(back.prefix, "pre-123456789ab");
    EXPECT_TRUE(SameBarSeries(back, UnusualBarSeries()));
}

TEST_F(BarSeriesBlocks, DecimalsLeafOfOneItemChangesNothing)
{
    // Builds the block by hand, leaf by leaf, so that everything is well formed up to the last
    // leaf, which has a single 32-bit item.
    WriteWith(PathOf("d"), [](BxFile_Handler* h) {
        BarSeriesAxisProperty r = UnusualBarSeries();
        ASSERT_EQ(h->writeStartOfBlock(kBarSeriesAxisPropertyBlockName), 1);
        // Five texts of 256 bytes, then prefix, suffix and date pattern. Their contents do not
        // matter here, only the sizes, so categoryTitle serves as the source for all of them.
        for (size_t size : {256, 256, 256, 256, 256, 16, 16, 128})
            ASSERT_EQ(h->writeblock(nullptr, r.categoryTitle, kBlock_i_8, size), 1);
        RGBColor colours[12] = {};
        // Sized for the longest of the byte leaves below, 17 items.
        uint8_t zeros[17] = {};
        double doubles[8] = {};
        int32_t one[1] = {7};
        ASSERT_EQ(h->writeblock(nullptr, colours, kBlock_rgb_48, 12), 1);
        for (int count : {16, 17, 12, 2}) ASSERT_EQ(h->writeblock(nullptr, zeros, kBlock_i_8, count), 1);
        ASSERT_EQ(h->writeblock(nullptr, doubles, kBlock_f_64, 8), 1);
        ASSERT_EQ(h->writeblock(nullptr, zeros, kBlock_i_8, 16), 1);
        ASSERT_EQ(h->writeblock(nullptr, one, kBlock_i_32, 1), 1);
        ASSERT_EQ(h->writeEndOfBlock(kBarSeriesAxisPropertyBlockName), 1);
    });
    BarSeriesAxisProperty target = BarSeriesDefaults();
    // Failure arrives only after the earlier leaves have been read, so the reader must not have
    // stored any of them in the target by then.
    EXPECT_EQ(Read(PathOf("d"), &target, Read_BarSeriesAxisProperty), 0);
    EXPECT_TRUE(SameBarSeries(target, BarSeriesDefaults()));
}

TEST_F(BarSeriesBlocks, EveryTruncationFailsCleanly)
{
    ExpectEveryTruncationFailsCleanly<BarSeriesAxisProperty>(UnusualBarSeries(), BarSeriesDefaults(), Save_BarSeriesAxisProperty,
                                                             Read_BarSeriesAxisProperty, SameBarSeries);
}

TEST_F(BarSeriesBlocks, UnterminatedTextsAreTerminated)
{
    Write(PathOf("u"), UnusualBarSeries(), Save_BarSeriesAxisProperty);
    std::string bytes = Read(PathOf("u"));
    const size_t title = bytes.find("Samples");
    const size_t suffix = bytes.find(" kg");
    ASSERT_NE(title, std::string::npos);
    ASSERT_NE(suffix, std::string::npos);
    // Overwrites the whole field, terminator included, at unchanged length. The reader has to give
    // up the last character for a terminator: 256 letters come back as 255, and the 16 of the
    // suffix as 15.
    bytes.replace(title, 256, std::string(256, 's'));
    bytes.replace(suffix, 16, std::string(16, 'k'));
    Make("u", bytes);
    BarSeriesAxisProperty back = BarSeriesDefaults();
    ASSERT_EQ(Read(PathOf("u"), &back, Read_BarSeriesAxisProperty), 1);
    EXPECT_EQ(std::string(back.categoryTitle), std::string(255, 's'));
    EXPECT_EQ(std::string(back.suffix), std::string(15, 'k'));
}
