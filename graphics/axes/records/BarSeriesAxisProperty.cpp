#include "graphics/axes/records/BarSeriesAxisProperty.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/TernaryImageCodec.h"
#include "model/worksheet/VariableDescription.h"

#include <cstring>
#include <vector>

namespace {

// The block is laid out over the image: every leaf names the image positions it carries,
// so writing gathers from an encoded image and reading patches one and decodes it.
struct TextLeaf {
    size_t at;
    size_t size;
};
const TextLeaf kTextLeaves[8] = {{0, 256}, {256, 256}, {512, 256}, {768, 256}, {1024, 256},
                                 {1475, 16}, {1491, 16}, {1516, 128}};
const size_t kColourLeaf[12] = {1296, 1302, 1308, 1314, 1320, 1326, 1356, 1362, 1368, 1374, 1380, 1644};
const size_t kByteLeaf10[16] = {1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339,
                                1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347};
const size_t kByteLeaf11[17] = {1350, 1351, 1386, 1387, 1388, 1389, 1390, 1391, 1392,
                                1393, 1394, 1395, 1396, 1397, 1456, 1472, 1473};
const size_t kByteLeaf12[12] = {1474, 1509, 1510, 1511, 1512, 1513, 1514, 1515, 1507, 1508, 1660, 1661};
const size_t kByteLeaf13[2] = {1348, 1349};
const size_t kDoubleLeaf[8] = {1400, 1408, 1416, 1424, 1432, 1440, 1448, 1652};
const size_t kIntegerLeaf18[5] = {1280, 1284, 1288, 1292, 1352};
// Leaves 15 to 17 carry the 16 items that follow these positions; only the first counts.
const size_t kFormatFlagAt = 1460;
const size_t kFormatDecimalsAt = 1464;
const size_t kFormatKindAt = 1468;
const int kFormatLeafItems = 16;

template <size_t N>
void GatherBytes(const uint8_t* image, const size_t (&at)[N], uint8_t* out)
{
    for (size_t i = 0; i < N; ++i) out[i] = image[at[i]];
}

template <size_t N>
void SpreadBytes(uint8_t* image, const size_t (&at)[N], const int8_t* in)
{
    for (size_t i = 0; i < N; ++i) image[at[i]] = static_cast<uint8_t>(in[i]);
}

} // namespace

void SetBarSeriesAxisPropertyFactoryValues(BarSeriesAxisProperty* r, const RGBColor& black)
{
    if (!r) return;
    std::memset(static_cast<void*>(r), 0, sizeof *r);
    axis_image::PutFixedText(r->categoryTitleFont, "Helvetica", 256);
    axis_image::PutFixedText(r->categoryLabelFont, "Helvetica", 256);
    axis_image::PutFixedText(r->seriesNameFont, "Helvetica", 256);
    axis_image::PutFixedText(r->valueLabelFont, "Helvetica", 256);
    r->categoryLabelColour = black;
    r->categoryTitleColour = black;
    r->categoryAxisColour = black;
    r->categoryTickColour = black;
    r->valueLabelColour = black;
    r->seriesNameColour = black;
    r->showCategoryLabels = 1;
    r->showCategoryTitle = 1;
    r->showValueLabels = 1;
    r->showSeriesNames = 1;
    r->drawCategoryAxis = 1;
    r->drawCategoryTicks = 1;
    r->categoryAxisPen = 1;
    r->categoryTickPen = 1;
    r->option108 = 1;
    r->categoryTitleSize = 10;
    r->categoryLabelSize = 10;
    r->seriesNameSize = 10;
    r->valueLabelSize = 10;
    r->drawValueTicks = 1;
    r->fixedSeriesNamePlacement = 0;
    r->seriesNameAlignment = 1;
    r->seriesNameAngle = 1;
    r->valueAxisColour = black;
    r->valueTickColour = black;
    for (RGBColor& c : r->reservedColours) c = black;
    r->valueAxisPen = 1;
    r->valueTickPen = 1;
    const uint8_t reserved[8] = {1, 1, 1, 9, 9, 3, 0, 0};
    std::memcpy(r->reservedBytesB, reserved, sizeof reserved);
    r->drawValueAxis = 1;
    r->rangeMaximum = 1.0;
    r->rangeMinimum = 0.0;
    r->rangeStep = 0.1;
    r->reservedDoubleA = 0.0;
    r->categoryLabelAngle = 90.0;
    r->reservedDoubleB = 1.0;
    r->reservedDoubleC = 1.0;
    r->reservedByteD = 1;
    r->numberFormat = VariableFormatRec{};
    r->numberFormat.formatFlags = 0;
    r->numberFormat.decimals = 2;
    r->numberFormat.kind = kMenuNumber;
    r->leadingZero = 1;
    axis_image::PutFixedText(r->prefix, "$", sizeof r->prefix);
    axis_image::PutFixedText(r->suffix, "%", sizeof r->suffix);
    r->shadowDirection = 7;
    r->chartByte = 1;
    r->labelStep = 1;
    axis_image::PutFixedText(r->dateTimePattern, "m/d", sizeof r->dateTimePattern);
    r->shadowColour = black;
    r->shadowTransparency = 0.0;
    r->option11 = 1;
}

int EncodeBarSeriesAxisPropertyImage(const BarSeriesAxisProperty* record, uint8_t* bytes, size_t size)
{
    if (!record || !bytes || size < kBarSeriesAxisPropertyImageSize) {
        SendCharMessage("EncodeBarSeriesAxisPropertyImage: no record or buffer too small");
        return 0;
    }
    const BarSeriesAxisProperty& r = *record;
    std::memset(bytes, 0, kBarSeriesAxisPropertyImageSize);
    axis_image::Writer w(bytes);
    w.Text(0, r.categoryTitle, 256);
    w.Text(256, r.categoryTitleFont, 256);
    w.Text(512, r.categoryLabelFont, 256);
    w.Text(768, r.seriesNameFont, 256);
    w.Text(1024, r.valueLabelFont, 256);
    w.I32(1280, r.categoryTitleStyle);
    w.I32(1284, r.categoryLabelStyle);
    w.I32(1288, r.seriesNameStyle);
    w.I32(1292, r.valueLabelStyle);
    w.Colour(1296, r.categoryLabelColour);
    w.Colour(1302, r.categoryTitleColour);
    w.Colour(1308, r.categoryAxisColour);
    w.Colour(1314, r.categoryTickColour);
    w.Colour(1320, r.valueLabelColour);
    w.Colour(1326, r.seriesNameColour);
    const uint8_t flags[20] = {r.showCategoryLabels, r.showCategoryTitle, r.showValueLabels, r.showSeriesNames,
                               r.drawCategoryAxis,   r.drawCategoryTicks, r.categoryAxisPen,  r.categoryTickPen,
                               r.option108,          r.categoryTitleSize, r.categoryLabelSize, r.seriesNameSize,
                               r.valueLabelSize,     r.drawValueTicks,    r.fixedSeriesNamePlacement,
                               r.seriesNameAlignment, r.titleSetByUser,   r.formatSetByUser,  r.reservedByteA,
                               r.seriesNameAngle};
    for (int i = 0; i < 20; ++i) w.U8(1332 + i, flags[i]);
    w.I32(1352, r.reservedInteger);
    w.Colour(1356, r.valueAxisColour);
    w.Colour(1362, r.valueTickColour);
    for (int i = 0; i < 3; ++i) w.Colour(1368 + 6 * i, r.reservedColours[i]);
    w.U8(1386, r.valueAxisPen);
    w.U8(1387, r.valueTickPen);
    for (int i = 0; i < 8; ++i) w.U8(1388 + i, r.reservedBytesB[i]);
    w.U8(1396, r.drawValueAxis);
    w.U8(1397, r.reservedByteC);
    w.F64(1400, r.rangeMaximum);
    w.F64(1408, r.rangeMinimum);
    w.F64(1416, r.rangeStep);
    w.F64(1424, r.reservedDoubleA);
    w.F64(1432, r.categoryLabelAngle);
    w.F64(1440, r.reservedDoubleB);
    w.F64(1448, r.reservedDoubleC);
    w.U8(1456, r.reservedByteD);
    w.U8(kFormatFlagAt, r.numberFormat.formatFlags);
    w.I32(kFormatDecimalsAt, r.numberFormat.decimals);
    w.I32(kFormatKindAt, r.numberFormat.kind);
    w.U8(1472, r.scientificStyle);
    w.U8(1473, r.reservedByteE);
    w.U8(1474, r.leadingZero);
    w.Text(1475, r.prefix, 16);
    w.Text(1491, r.suffix, 16);
    const uint8_t tail[9] = {r.prefixOn, r.suffixOn, r.titleShadow, r.option61, r.shadowDirection,
                             r.option69, r.noGrouping, r.chartByte, r.labelStep};
    for (int i = 0; i < 9; ++i) w.U8(1507 + i, tail[i]);
    w.Text(1516, r.dateTimePattern, 128);
    w.Colour(1644, r.shadowColour);
    w.F64(1652, r.shadowTransparency);
    w.U8(1660, r.option11);
    w.U8(1661, r.reservedByteF);
    return 1;
}

int DecodeBarSeriesAxisPropertyImage(const uint8_t* bytes, size_t size, BarSeriesAxisProperty* record)
{
    if (!record || !bytes || size < kBarSeriesAxisPropertyImageSize) {
        SendCharMessage("DecodeBarSeriesAxisPropertyImage: no record or image too short");
        return 0;
    }
    BarSeriesAxisProperty r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    axis_image::Reader d(bytes);
    d.Text(0, r.categoryTitle, 256);
    d.Text(256, r.categoryTitleFont, 256);
    d.Text(512, r.categoryLabelFont, 256);
    d.Text(768, r.seriesNameFont, 256);
    d.Text(1024, r.valueLabelFont, 256);
    r.categoryTitleStyle = d.I32(1280);
    r.categoryLabelStyle = d.I32(1284);
    r.seriesNameStyle = d.I32(1288);
    r.valueLabelStyle = d.I32(1292);
    r.categoryLabelColour = d.Colour(1296);
    r.categoryTitleColour = d.Colour(1302);
    r.categoryAxisColour = d.Colour(1308);
    r.categoryTickColour = d.Colour(1314);
    r.valueLabelColour = d.Colour(1320);
    r.seriesNameColour = d.Colour(1326);
    uint8_t* flags[20] = {&r.showCategoryLabels, &r.showCategoryTitle, &r.showValueLabels,  &r.showSeriesNames,
                          &r.drawCategoryAxis,   &r.drawCategoryTicks, &r.categoryAxisPen,  &r.categoryTickPen,
                          &r.option108,          &r.categoryTitleSize, &r.categoryLabelSize, &r.seriesNameSize,
                          &r.valueLabelSize,     &r.drawValueTicks,    &r.fixedSeriesNamePlacement,
                          &r.seriesNameAlignment, &r.titleSetByUser,   &r.formatSetByUser,  &r.reservedByteA,
                          &r.seriesNameAngle};
    for (int i = 0; i < 20; ++i) *flags[i] = d.U8(1332 + i);
    r.reservedInteger = d.I32(1352);
    r.valueAxisColour = d.Colour(1356);
    r.valueTickColour = d.Colour(1362);
    for (int i = 0; i < 3; ++i) r.reservedColours[i] = d.Colour(1368 + 6 * i);
    r.valueAxisPen = d.U8(1386);
    r.valueTickPen = d.U8(1387);
    for (int i = 0; i < 8; ++i) r.reservedBytesB[i] = d.U8(1388 + i);
    r.drawValueAxis = d.U8(1396);
    r.reservedByteC = d.U8(1397);
    r.rangeMaximum = d.F64(1400);
    r.rangeMinimum = d.F64(1408);
    r.rangeStep = d.F64(1416);
    r.reservedDoubleA = d.F64(1424);
    r.categoryLabelAngle = d.F64(1432);
    r.reservedDoubleB = d.F64(1440);
    r.reservedDoubleC = d.F64(1448);
    r.reservedByteD = d.U8(1456);
    r.numberFormat = VariableFormatRec{};
    r.numberFormat.formatFlags = d.U8(kFormatFlagAt);
    r.numberFormat.decimals = d.I32(kFormatDecimalsAt);
    r.numberFormat.kind = d.I32(kFormatKindAt);
    r.scientificStyle = d.U8(1472);
    r.reservedByteE = d.U8(1473);
    r.leadingZero = d.U8(1474);
    d.Text(1475, r.prefix, 16);
    d.Text(1491, r.suffix, 16);
    uint8_t* tail[9] = {&r.prefixOn, &r.suffixOn,   &r.titleShadow, &r.option61, &r.shadowDirection,
                        &r.option69, &r.noGrouping, &r.chartByte,   &r.labelStep};
    for (int i = 0; i < 9; ++i) *tail[i] = d.U8(1507 + i);
    d.Text(1516, r.dateTimePattern, 128);
    r.shadowColour = d.Colour(1644);
    r.shadowTransparency = d.F64(1652);
    r.option11 = d.U8(1660);
    r.reservedByteF = d.U8(1661);
    *record = r;
    return 1;
}

int Save_BarSeriesAxisProperty(BxFile_Handler* file, BarSeriesAxisProperty* record)
{
    if (!file || !record) return 0;
    std::vector<uint8_t> image(kBarSeriesAxisPropertyImageSize);
    if (!EncodeBarSeriesAxisPropertyImage(record, image.data(), image.size())) return 0;
    axis_image::Reader d(image.data());
    RGBColor colours[12];
    for (int i = 0; i < 12; ++i) colours[i] = d.Colour(kColourLeaf[i]);
    uint8_t leaf10[16], leaf11[17], leaf12[12], leaf13[2];
    GatherBytes(image.data(), kByteLeaf10, leaf10);
    GatherBytes(image.data(), kByteLeaf11, leaf11);
    GatherBytes(image.data(), kByteLeaf12, leaf12);
    GatherBytes(image.data(), kByteLeaf13, leaf13);
    double doubles[8];
    for (int i = 0; i < 8; ++i) doubles[i] = d.F64(kDoubleLeaf[i]);
    // The three format leaves carry the bytes that follow each format field in the image.
    int32_t decimalsLeaf[kFormatLeafItems], kindLeaf[kFormatLeafItems];
    for (int i = 0; i < kFormatLeafItems; ++i) {
        decimalsLeaf[i] = d.I32(kFormatDecimalsAt + 4 * i);
        kindLeaf[i] = d.I32(kFormatKindAt + 4 * i);
    }
    int32_t integers[5];
    for (int i = 0; i < 5; ++i) integers[i] = d.I32(kIntegerLeaf18[i]);

    if (!file->writeStartOfBlock(kBarSeriesAxisPropertyBlockName)) return 0;
    for (const TextLeaf& t : kTextLeaves)
        if (!file->writeblock(nullptr, image.data() + t.at, kBlock_i_8, t.size)) return 0;
    if (!file->writeblock(nullptr, colours, kBlock_rgb_48, 12) || !file->writeblock(nullptr, leaf10, kBlock_i_8, 16)
        || !file->writeblock(nullptr, leaf11, kBlock_i_8, 17) || !file->writeblock(nullptr, leaf12, kBlock_i_8, 12)
        || !file->writeblock(nullptr, leaf13, kBlock_i_8, 2) || !file->writeblock(nullptr, doubles, kBlock_f_64, 8)
        || !file->writeblock(nullptr, image.data() + kFormatFlagAt, kBlock_i_8, kFormatLeafItems)
        || !file->writeblock(nullptr, decimalsLeaf, kBlock_i_32, kFormatLeafItems)
        || !file->writeblock(nullptr, kindLeaf, kBlock_i_32, kFormatLeafItems)
        || !file->writeblock(nullptr, integers, kBlock_i_32, 5)
        || !file->writeEndOfBlock(kBarSeriesAxisPropertyBlockName))
        return 0;
    return 1;
}

int Read_BarSeriesAxisProperty(BxFile_Handler* file, BarSeriesAxisProperty* record)
{
    if (!file || !record) return 0;
    // The record's own image is the scratch the leaves are patched into; it is decoded back
    // into the record only when every leaf was read.
    std::vector<uint8_t> image(kBarSeriesAxisPropertyImageSize);
    if (!EncodeBarSeriesAxisPropertyImage(record, image.data(), image.size())) return 0;
    if (!file->ReadEncapsulatorStartRequireMatch(kBarSeriesAxisPropertyBlockName)) return 0;
    for (const TextLeaf& t : kTextLeaves)
        if (!file->readblockrequirematch(nullptr, image.data() + t.at, kBlock_i_8, t.size)) return 0;
    RGBColor colours[12];
    int8_t leaf10[16], leaf11[17], leaf12[12], leaf13[2];
    double doubles[8];
    int8_t flagLeaf[kFormatLeafItems];
    int32_t decimalsLeaf[kFormatLeafItems], kindLeaf[kFormatLeafItems];
    int32_t integers[5];
    if (!file->readblockrequirematch(nullptr, colours, kBlock_rgb_48, 12)
        || !file->readblockrequirematch(nullptr, leaf10, kBlock_i_8, 16)
        || !file->readblockrequirematch(nullptr, leaf11, kBlock_i_8, 17)
        || !file->readblockrequirematch(nullptr, leaf12, kBlock_i_8, 12)
        || !file->readblockrequirematch(nullptr, leaf13, kBlock_i_8, 2)
        || !file->readblockrequirematch(nullptr, doubles, kBlock_f_64, 8)
        || !file->readblockrequirematch(nullptr, flagLeaf, kBlock_i_8, kFormatLeafItems)
        || !file->readblockrequirematch(nullptr, decimalsLeaf, kBlock_i_32, kFormatLeafItems)
        || !file->readblockrequirematch(nullptr, kindLeaf, kBlock_i_32, kFormatLeafItems)
        || !file->readblockrequirematch(nullptr, integers, kBlock_i_32, 5))
        return 0;
    axis_image::Writer w(image.data());
    for (int i = 0; i < 12; ++i) w.Colour(kColourLeaf[i], colours[i]);
    SpreadBytes(image.data(), kByteLeaf10, leaf10);
    SpreadBytes(image.data(), kByteLeaf11, leaf11);
    SpreadBytes(image.data(), kByteLeaf12, leaf12);
    SpreadBytes(image.data(), kByteLeaf13, leaf13);
    for (int i = 0; i < 8; ++i) w.F64(kDoubleLeaf[i], doubles[i]);
    // Only the first item of each format leaf is the format; the prefix and suffix come
    // from their own leaves.
    w.U8(kFormatFlagAt, static_cast<uint8_t>(flagLeaf[0]));
    w.I32(kFormatDecimalsAt, decimalsLeaf[0]);
    w.I32(kFormatKindAt, kindLeaf[0]);
    for (int i = 0; i < 5; ++i) w.I32(kIntegerLeaf18[i], integers[i]);
    return DecodeBarSeriesAxisPropertyImage(image.data(), image.size(), record);
}

void CopyPreferencesSettingsOnlyForBarSeries(const BarSeriesAxisProperty* from, BarSeriesAxisProperty* to)
{
    if (!from || !to || from == to) return;
    const double maximum = to->rangeMaximum;
    const double minimum = to->rangeMinimum;
    const double step = to->rangeStep;
    *to = *from;
    to->rangeMaximum = maximum;
    to->rangeMinimum = minimum;
    to->rangeStep = step;
}
