/*
 * Moves a bar series axis record between three forms: the struct in memory, a fixed-size byte
 * image, and a block of 18 typed leaves in a block file. One field list maps struct to image in
 * both directions, and position tables map the image to the leaves. Saving encodes the record and
 * gathers the leaves from the image; reading encodes the record it was given, patches the leaves
 * over that image and decodes the result. Image positions occur in both the field list and the
 * tables, so the two must change together. The factory values and the preference copy work on the
 * struct alone.
 */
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
    // The leaf's items are single bytes, so size is both the width in the image and the item count
    // given to the file. The full width is stored however short the text is.
    size_t at;
    size_t size;
};
// These are leaves 1 to 8 in file order, which differs from image order: the last three lie far
// behind the first five. The prefix at 1475 takes 16 bytes and ends where the suffix starts, at
// 1491; the suffix ends at 1507, where the byte flags go on.
const TextLeaf kTextLeaves[8] = {{0, 256}, {256, 256}, {512, 256}, {768, 256}, {1024, 256},
                                 {1475, 16}, {1491, 16}, {1516, 128}};
// Leaf 9. A colour takes 6 bytes in the image, so the first six run from 1296 up to 1332, where
// the byte flags begin. The jumps to 1356 and 1644 step over fields that travel in other leaves.
const size_t kColourLeaf[12] = {1296, 1302, 1308, 1314, 1320, 1326, 1356, 1362, 1368, 1374, 1380, 1644};
const size_t kByteLeaf10[16] = {1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339,
                                1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347};
// Entry i is the image position of item i in the leaf, so the order here is the file format. Items
// 0 and 1 close the flag run that leaves 10 and 13 began; the others are scattered single bytes.
const size_t kByteLeaf11[17] = {1350, 1351, 1386, 1387, 1388, 1389, 1390, 1391, 1392,
                                1393, 1394, 1395, 1396, 1397, 1456, 1472, 1473};
// The positions are deliberately not ascending: item 8 is 1507 (prefixOn) and item 9 is 1508
// (suffixOn), after 1509 to 1515. Sorting the list would exchange flags in blocks already written.
const size_t kByteLeaf12[12] = {1474, 1509, 1510, 1511, 1512, 1513, 1514, 1515, 1507, 1508, 1660, 1661};
const size_t kByteLeaf13[2] = {1348, 1349};
const size_t kDoubleLeaf[8] = {1400, 1408, 1416, 1424, 1432, 1440, 1448, 1652};
const size_t kIntegerLeaf18[5] = {1280, 1284, 1288, 1292, 1352};
// Leaves 15 to 17 carry the 16 items that follow these positions; only the first counts.
const size_t kFormatFlagAt = 1460;
// Counting 16 items of 4 bytes from here reaches 1528, and from the kind position 1532, so these
// leaves run over the prefix, the suffix, the flags at 1507 and the start of the date pattern.
// Item 1 of the decimals leaf is the kind itself.
const size_t kFormatDecimalsAt = 1464;
const size_t kFormatKindAt = 1468;
const int kFormatLeafItems = 16;

// N is deduced from the table, so the loop always fits the table; out must have room for N bytes,
// which the compiler does not check.
template <size_t N>
void GatherBytes(const uint8_t* image, const size_t (&at)[N], uint8_t* out)
{
    for (size_t i = 0; i < N; ++i) out[i] = image[at[i]];
}

// The reverse of GatherBytes. The items arrive signed, and the cast keeps their bits: a stored 255
// is read as -1 and goes back into the image as 255.
template <size_t N>
void SpreadBytes(uint8_t* image, const size_t (&at)[N], const int8_t* in)
{
    for (size_t i = 0; i < N; ++i) image[at[i]] = static_cast<uint8_t>(in[i]);
}

} // namespace

// Overwrites the whole record, so nothing of its former contents survives; a null record is left
// alone.
void SetBarSeriesAxisPropertyFactoryValues(BarSeriesAxisProperty* r, const RGBColor& black)
{
    if (!r) return;
    // Must come first: fields not named below, such as categoryTitle, titleSetByUser and prefixOn,
    // get their empty or zero value from here.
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
    // Replaces the zero bytes of the memset with the type's own initial value before the three
    // members that the image stores are set.
    r->numberFormat = VariableFormatRec{};
    r->numberFormat.formatFlags = 0;
    r->numberFormat.decimals = 2;
    r->numberFormat.kind = kMenuNumber;
    r->leadingZero = 1;
    // Both texts are filled in although prefixOn and suffixOn stay 0.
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

namespace {

// The image's byte flags at 1332 to 1351 and 1507 to 1515, in their order.
using BarByte = uint8_t BarSeriesAxisProperty::*;
// Entry i belongs to position 1332 + i, so entry 9, categoryTitleSize, lies at 1341. Members of
// the struct may move freely, but reordering these entries changes the image.
constexpr BarByte kFlagsAt1332[20] = {
    &BarSeriesAxisProperty::showCategoryLabels, &BarSeriesAxisProperty::showCategoryTitle,
    &BarSeriesAxisProperty::showValueLabels,    &BarSeriesAxisProperty::showSeriesNames,
    &BarSeriesAxisProperty::drawCategoryAxis,   &BarSeriesAxisProperty::drawCategoryTicks,
    &BarSeriesAxisProperty::categoryAxisPen,    &BarSeriesAxisProperty::categoryTickPen,
    &BarSeriesAxisProperty::option108,          &BarSeriesAxisProperty::categoryTitleSize,
    &BarSeriesAxisProperty::categoryLabelSize,  &BarSeriesAxisProperty::seriesNameSize,
    &BarSeriesAxisProperty::valueLabelSize,     &BarSeriesAxisProperty::drawValueTicks,
    &BarSeriesAxisProperty::fixedSeriesNamePlacement, &BarSeriesAxisProperty::seriesNameAlignment,
    &BarSeriesAxisProperty::titleSetByUser,     &BarSeriesAxisProperty::formatSetByUser,
    &BarSeriesAxisProperty::reservedByteA,      &BarSeriesAxisProperty::seriesNameAngle};
constexpr BarByte kFlagsAt1507[9] = {
    &BarSeriesAxisProperty::prefixOn,   &BarSeriesAxisProperty::suffixOn,         &BarSeriesAxisProperty::titleShadow,
    &BarSeriesAxisProperty::option61,   &BarSeriesAxisProperty::shadowDirection,  &BarSeriesAxisProperty::option69,
    &BarSeriesAxisProperty::noGrouping, &BarSeriesAxisProperty::chartByte,        &BarSeriesAxisProperty::labelStep};

// Every field of the image at its position, for the encoder and the decoder alike.
template <class Image, class Record>
void BarSeriesImageFields(Image& image, Record& r)
{
    // Each call names its position, so the order of the calls does not matter. With a const record
    // and a Writing image the fields are put into the bytes; with a Reading image the same calls
    // fill the fields.
    image.Text(0, r.categoryTitle, 256);
    image.Text(256, r.categoryTitleFont, 256);
    image.Text(512, r.categoryLabelFont, 256);
    image.Text(768, r.seriesNameFont, 256);
    image.Text(1024, r.valueLabelFont, 256);
    image.I32(1280, r.categoryTitleStyle);
    image.I32(1284, r.categoryLabelStyle);
    image.I32(1288, r.seriesNameStyle);
    image.I32(1292, r.valueLabelStyle);
    image.Colour(1296, r.categoryLabelColour);
    image.Colour(1302, r.categoryTitleColour);
    image.Colour(1308, r.categoryAxisColour);
    image.Colour(1314, r.categoryTickColour);
    image.Colour(1320, r.valueLabelColour);
    image.Colour(1326, r.seriesNameColour);
    for (int i = 0; i < 20; ++i) image.U8(1332 + i, r.*kFlagsAt1332[i]);
    image.I32(1352, r.reservedInteger);
    image.Colour(1356, r.valueAxisColour);
    image.Colour(1362, r.valueTickColour);
    for (int i = 0; i < 3; ++i) image.Colour(1368 + 6 * i, r.reservedColours[i]);
    image.U8(1386, r.valueAxisPen);
    image.U8(1387, r.valueTickPen);
    for (int i = 0; i < 8; ++i) image.U8(1388 + i, r.reservedBytesB[i]);
    image.U8(1396, r.drawValueAxis);
    image.U8(1397, r.reservedByteC);
    image.F64(1400, r.rangeMaximum);
    image.F64(1408, r.rangeMinimum);
    image.F64(1416, r.rangeStep);
    image.F64(1424, r.reservedDoubleA);
    image.F64(1432, r.categoryLabelAngle);
    image.F64(1440, r.reservedDoubleB);
    image.F64(1448, r.reservedDoubleC);
    image.U8(1456, r.reservedByteD);
    // The flag is one byte, yet the next field starts four bytes on. Positions 1461 to 1463 belong
    // to no field, though leaf 15 carries them along.
    image.U8(kFormatFlagAt, r.numberFormat.formatFlags);
    image.I32(kFormatDecimalsAt, r.numberFormat.decimals);
    image.I32(kFormatKindAt, r.numberFormat.kind);
    image.U8(1472, r.scientificStyle);
    image.U8(1473, r.reservedByteE);
    image.U8(1474, r.leadingZero);
    image.Text(1475, r.prefix, 16);
    image.Text(1491, r.suffix, 16);
    for (int i = 0; i < 9; ++i) image.U8(1507 + i, r.*kFlagsAt1507[i]);
    image.Text(1516, r.dateTimePattern, 128);
    image.Colour(1644, r.shadowColour);
    image.F64(1652, r.shadowTransparency);
    image.U8(1660, r.option11);
    image.U8(1661, r.reservedByteF);
}

} // namespace

int EncodeBarSeriesAxisPropertyImage(const BarSeriesAxisProperty* record, uint8_t* bytes, size_t size)
{
    return axis_image::EncodeFieldImage(record, bytes, size, kBarSeriesAxisPropertyImageSize,
                                        "EncodeBarSeriesAxisPropertyImage",
                                        [](axis_image::Writing& image, const BarSeriesAxisProperty& r) {
                                            BarSeriesImageFields(image, r);
                                        });
}

int DecodeBarSeriesAxisPropertyImage(const uint8_t* bytes, size_t size, BarSeriesAxisProperty* record)
{
    return axis_image::DecodeFieldImage(
        bytes, size, record, kBarSeriesAxisPropertyImageSize, "DecodeBarSeriesAxisPropertyImage",
        [](BarSeriesAxisProperty& r) { r.numberFormat = VariableFormatRec{}; },
        [](axis_image::Reading& image, BarSeriesAxisProperty& r) { BarSeriesImageFields(image, r); });
}

int Save_BarSeriesAxisProperty(BxFile_Handler* file, BarSeriesAxisProperty* record)
{
    if (!file || !record) return 0;
    std::vector<uint8_t> image(kBarSeriesAxisPropertyImageSize);
    // Encoding comes before the block is started, so a record that cannot be encoded leaves the
    // file without a begun block.
    if (!EncodeBarSeriesAxisPropertyImage(record, image.data(), image.size())) return 0;
    axis_image::Reader d(image.data());
    RGBColor colours[12];
    // Colours, doubles and integers are decoded into native values because the file takes them as
    // typed items; texts and single bytes can be passed on as they are.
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
    // The sequence, item types and counts are repeated in Read_BarSeriesAxisProperty and must stay
    // the same in both.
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
    // The record must therefore hold valid contents on entry, for instance the factory values,
    // even though the leaves then replace every field.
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
    // These leaves wait in locals and the texts go into the local image, so a failed read returns
    // with the record as it was.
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
    // Item 1 and up are dropped because they repeat other fields: kindLeaf[1] covers 1472 to 1475,
    // which are two bytes of leaf 11, leadingZero from leaf 12 and the first prefix byte from leaf
    // 6.
    w.I32(kFormatDecimalsAt, decimalsLeaf[0]);
    w.I32(kFormatKindAt, kindLeaf[0]);
    for (int i = 0; i < 5; ++i) w.I32(kIntegerLeaf18[i], integers[i]);
    return DecodeBarSeriesAxisPropertyImage(image.data(), image.size(), record);
}

void CopyPreferencesSettingsOnlyForBarSeries(const BarSeriesAxisProperty* from, BarSeriesAxisProperty* to)
{
    // With a null on either side, or a record copied onto itself, nothing changes.
    if (!from || !to || from == to) return;
    // The target's range has to be set aside before the assignment overwrites it. A target running
    // from 0 to 50 in steps of 10 keeps that range even when the source holds 0 to 1 in steps of
    // 0.1; all else, the category title included, comes from the source.
    const double maximum = to->rangeMaximum;
    const double minimum = to->rangeMinimum;
    const double step = to->rangeStep;
    *to = *from;
    to->rangeMaximum = maximum;
    to->rangeMinimum = minimum;
    to->rangeStep = step;
}
