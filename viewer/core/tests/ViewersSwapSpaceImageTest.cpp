// The chart record's 123,696-byte image: fields at their documented offsets, the field
// table covering every byte once, round trips, pointers never reaching the image, and
// texts without terminators.
#include "viewer/core/ViewersSwapSpace.h"

#include "graphics/axes/tests/ByteImageDriver.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <memory>

namespace {

using namespace image_test;

// Ties the image size to its encoder and decoder, so the shared image helpers called with kCodec
// check this record through one value.
const Codec<TheViewersSwapSpace> kCodec{kViewersSwapSpaceImageSize, EncodeViewersSwapSpaceImage,
                                        DecodeViewersSwapSpaceImage};

// Returns a fresh zeroed record that the caller owns and that is deleted when the pointer goes out
// of scope. Being on the heap, a record with an image of over 120 KB stays off the test's stack.
std::unique_ptr<TheViewersSwapSpace> Zeroed()
{
    return std::unique_ptr<TheViewersSwapSpace>(NewZeroedViewersSwapSpace());
}

TEST(ViewersSwapSpaceImage, TheFieldTableCoversEveryByteOnce)
{
    size_t count = 0;
    const SwapImageField* fields = ViewersSwapSpaceImageFields(&count);
    ASSERT_GT(count, 0u);
    // next is where the preceding field ended. A field starting later would leave a gap and one
    // starting earlier would overlap, so the loop stops at the first mismatch; the offsets after
    // it would be off as well.
    uint32_t next = 0;
    int reserved = 0;
    for (size_t i = 0; i < count; ++i) {
        ASSERT_EQ(fields[i].offset, next) << "field " << i;
        next += fields[i].length;
        if (fields[i].kind == SwapFieldKind::Reserved) ++reserved;
    }
    // Without this total, a table that ends early would still pass the loop. The last field has to
    // end at 123,696, which is 0x1E330.
    EXPECT_EQ(next, kViewersSwapSpaceImageSize);
    EXPECT_EQ(reserved, 11);
    // The reserved tables sit where files keep them.
    std::vector<uint32_t> at;
    for (size_t i = 0; i < count; ++i)
        if (fields[i].kind == SwapFieldKind::Reserved) at.push_back(fields[i].offset);
    // The comparison covers order too, and the offsets were gathered in table order. From 0x05C00
    // to 0x0E400 the reserved tables lie 0x1100 apart.
    EXPECT_EQ(at, std::vector<uint32_t>({0x00200, 0x05C00, 0x06D00, 0x07E00, 0x08F00, 0x0A000, 0x0B100, 0x0C200,
                                         0x0D300, 0x0E400, 0x17100}));
}

TEST(ViewersSwapSpaceImage, FieldsLandAtTheirOffsets)
{
    auto r = Zeroed();
    // Elements past index 0 check the stride as well as the start: a colour takes six bytes, so
    // markerColour[2] at 0x0120C puts the array's start at 0x01200.
    r->lineType[1] = 7;
    r->markerColour[2] = RGBColor{1, 2, 3};
    r->fitLines[1].lineWidth[0] = 9;
    r->doubleAxisLine[1].lineColour[0] = RGBColor{4, 5, 6};
    r->geochemicalSpider.markersShown[3] = 1;
    r->boxPercent[0] = 50;
    r->fitBands[5].colour[0] = RGBColor{7, 8, 9};
    r->binaryFitLine.colour[255] = RGBColor{0xFFFF, 0, 0xFFFF};
    r->contour.surfaceIntervalB = 33;
    r->histogramBin[0] = -1.0;
    // This double lands at 0x19E4C, which is not a multiple of eight, so the image cannot be a
    // plain copy of a struct that aligns doubles to eight bytes.
    r->sliderSettings[11] = 2.5;
    r->binCounts[0] = 5;
    r->binCounts[4] = 5;
    r->colourScaleLegendRect = Rect{-1, -2, -3, -4};
    // The members run top, bottom, left, right, unlike the Rect above with top, left, bottom,
    // right. The -1 is therefore the left edge, expected third at 0x19F48.
    r->frame = longRect{10, 20, -1, 40};
    r->legendLocked[1] = 1;
    r->legendFontSize = 10;
    r->colourBarTextColour = RGBColor{1, 1, 1};
    std::strcpy(r->name, "Untitled");
    r->firstAttempt[2] = 65535;
    r->borderY = 0.05;
    r->chartTypeButton = 255;
    r->buttonItems[8] = 1;
    r->chartType = kChartTypeNone;
    r->picks[3] = -1;
    r->percentSetting = 50;
    r->otherObjectsLineColour = RGBColor{0x8FFF, 0x8FFF, 0x8FFF};
    r->useInsteadOfName[1] = 4;
    r->colourBarLegendShown = 1;
    r->frameLineThickness = 255;
    r->fillColour = RGBColor{0, 0, 65535};
    r->secondAxisRect = Rect{0, 0, 0, -1};
    r->zMapColours[0] = RGBColor{1, 0, 0};
    std::strcpy(r->colourScaleTitle, "Z-Value");
    ExpectImageHas(kCodec, *r,
                   {U8(0x00001, {7}), Colour(0x0120C, {1, 2, 3}), U8(0x03300, {9}), Colour(0x07600, {4, 5, 6}),
                    U8(0x0E503, {1}), U8(0x10500, {50}), Colour(0x16700, {7, 8, 9}), Colour(0x18FFA, {0xFFFF, 0, 0xFFFF}),
                    I32(0x19288, 33), F64(0x19290, -1.0), F64(0x19E4C, 2.5), I32(0x19F1C, 5), I32(0x19F2C, 5),
                    I16(0x19F30, -1), I16(0x19F32, -2), I16(0x19F36, -4), I32(0x19F40, 10), I32(0x19F44, 20),
                    I32(0x19F48, -1), I32(0x19F4C, 40), I32(0x19F64, 1), I32(0x19F70, 10), Colour(0x19F8C, {1, 1, 1}),
                    Text(0x19FBC, "Untitled"), U8(0x19FC4, {0}), I32(0x1A014, 65535), F64(0x1A024, 0.05),
                    U8(0x1A02C, {255}), U8(0x1A035, {1}), I32(0x1A044, 255), I32(0x1A054, -1), U8(0x1A1A0, {50}),
                    Colour(0x1A1AC, {0x8FFF, 0x8FFF, 0x8FFF}), U8(0x1A411, {4}), I32(0x1A57C, 1), I32(0x1CFE4, 255),
                    Colour(0x1D004, {0, 0, 65535}), I16(0x1D02E, -1), Colour(0x1DC30, {1, 0, 0}),
                    Text(0x1E230, "Z-Value"), U8(0x1E237, {0})});
}

TEST(ViewersSwapSpaceImage, PointersNeverReachTheImageAndReadBackNull)
{
    auto r = Zeroed();
    int dummy = 0;
    // Just a non-null address: it points at an int, so encoding must not follow it as the type it
    // is cast to.
    auto* fake = reinterpret_cast<void*>(&dummy);
    r->histogramRecords = static_cast<SearchableBxNamedObjectList*>(fake);
    r->dataView = static_cast<BXVirtualDataBase*>(fake);
    r->paletteMemory[143] = static_cast<DiagramSpecificParameters*>(fake);
    r->objectStates = &dummy;
    r->matrixScatter = static_cast<SingleVariableParametersForMatrixScatter*>(fake);
    std::vector<uint8_t> image = Encode(kCodec, *r);
    size_t count = 0;
    const SwapImageField* fields = ViewersSwapSpaceImageFields(&count);
    int pointers = 0;
    for (size_t i = 0; i < count; ++i) {
        if (fields[i].kind != SwapFieldKind::Pointer) continue;
        ++pointers;
        EXPECT_EQ(fields[i].length, 4u);
        for (uint32_t b = 0; b < 4; ++b) EXPECT_EQ(image[fields[i].offset + b], 0) << fields[i].offset;
    }
    // The sum is 156 slots, 144 of them for paletteMemory, whose last index is the 143 set above.
    // A pointer field added to the table has to be counted here.
    EXPECT_EQ(pointers, 1 + 2 + 2 + 1 + 1 + 144 + 1 + 4);
    auto back = Zeroed();
    // Set beforehand so that decoding has to clear it; the other two pointers checked below are
    // null from the start.
    back->dataView = static_cast<BXVirtualDataBase*>(fake);
    ASSERT_EQ(DecodeViewersSwapSpaceImage(image.data(), image.size(), back.get()), 1);
    EXPECT_EQ(back->dataView, nullptr);
    EXPECT_EQ(back->paletteMemory[143], nullptr);
    EXPECT_EQ(back->objectStates, nullptr);
}

TEST(ViewersSwapSpaceImage, RoundTripsAndRefusesShortBuffers)
{
    auto a = Zeroed();
    auto b = Zeroed();
    // A record with every byte of its image set, made by decoding a patterned image whose
    // texts are terminated.
    std::vector<uint8_t> pattern(kViewersSwapSpaceImageSize);
    // Neighbouring bytes differ by 7, so shifted or swapped bytes show up. The value wraps to 0
    // where the offset's low byte is 0xDB (219 * 7 + 3 = 1536), which ends name at 0x19FDB and
    // colourScaleTitle at 0x1E2DB.
    for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<uint8_t>(i * 7 + 3);
    ASSERT_EQ(DecodeViewersSwapSpaceImage(pattern.data(), pattern.size(), a.get()), 1);
    b->chartType = bxUnivariateHistverticalID;
    ExpectRoundTrip(kCodec, *a, *b);
    // Decode(encode(r)) reproduces r's image exactly.
    std::vector<uint8_t> once = Encode(kCodec, *a);
    auto again = Zeroed();
    ASSERT_EQ(DecodeViewersSwapSpaceImage(once.data(), once.size(), again.get()), 1);
    // The comparison is with once, not with pattern, because the pointer slots encode as zeros
    // whatever the pattern held there.
    EXPECT_EQ(Encode(kCodec, *again), once);
}

TEST(ViewersSwapSpaceImage, UnterminatedTextsAreEndedInTheirFields)
{
    auto r = Zeroed();
    std::vector<uint8_t> image = Encode(kCodec, *r);
    // Fills all 64 bytes of name, and the next line all 256 of colourScaleTitle, the image's last
    // field. Each decoded text gives up its last byte to the terminator, hence lengths 63 and 255.
    std::fill(image.begin() + 0x19FBC, image.begin() + 0x19FFC, 'n');
    std::fill(image.begin() + 0x1E230, image.end(), 't');
    ASSERT_EQ(DecodeViewersSwapSpaceImage(image.data(), image.size(), r.get()), 1);
    EXPECT_EQ(std::strlen(r->name), 63u);
    EXPECT_EQ(std::strlen(r->colourScaleTitle), 255u);
}

TEST(ViewersSwapSpaceImage, ShufflesMoveEverythingButTheReservedTables)
{
    auto from = Zeroed();
    auto to = Zeroed();
    std::vector<uint8_t> pattern(kViewersSwapSpaceImageSize, 0x11);
    // Zeros in the last byte of colourScaleTitle and, on the next line, of name (0x19FBC + 63)
    // keep both texts terminated within their fields.
    pattern[kViewersSwapSpaceImageSize - 1] = 0;
    pattern[0x19FFB] = 0;
    ASSERT_EQ(DecodeViewersSwapSpaceImage(pattern.data(), pattern.size(), from.get()), 1);
    // Marks the destination's reserved bytes with values the source's 0x11 pattern does not
    // contain, so a copy that touched them would show.
    to->reservedSeries[3] = 9;
    to->regressionReserved[0] = 8;
    CopyViewersSwapSpaceShuffleFields(from.get(), to.get());
    EXPECT_EQ(to->reservedSeries[3], 9);
    EXPECT_EQ(to->regressionReserved[0], 8);
    EXPECT_EQ(to->spider.reserved[0], 0);
    EXPECT_EQ(to->chartType, from->chartType);
    // Two bytes of 0x11 make 0x1111 in either byte order. Entry 255 is the table's last, so the
    // copy has to reach its end.
    EXPECT_EQ(to->zMapColours[255].blue, 0x1111);
}

} // namespace
