// Raw copies keep the target's storage and counts; the layout before 1.53 converts with its
// tail moved and a default 3-D axis record.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "graphics/axes/tests/ByteImageDriver.h"
#include "viewer/records/ChartTypeTable.h"

#include <memory>
#include <vector>

namespace {

using namespace image_test;

using RawRecordCopiesTest = HeadlessViewerLayersTest;

// Passes one record into the viewer and out into another, so a value found in the second must have
// travelled through the viewer's own chart. Plain values such as the type and name are replaced on
// each copy, while pointers and counts stay with whichever side receives them.
TEST_F(RawRecordCopiesTest, ARawLoadAndStoreKeepsTheTargetsPointersAndCounts)
{
    std::unique_ptr<TheViewersSwapSpace> file(NewZeroedViewersSwapSpace());
    std::unique_ptr<TheViewersSwapSpace> other(NewZeroedViewersSwapSpace());
    file->chartType = bxPolarDiagram;
    file->objectCount = 999999;   // a file's count says nothing about the arrays here
    std::strcpy(file->name, "from file");
    int dummy[2] = {};
    other->objectStates = dummy;
    other->objectCount = 1;
    other->curveFits = nullptr;
    // Differs from both 999999 and 1, so a count leaking in either direction would show.
    viewer->chart.objectCount = 4;
    viewer->ShuffleInThisChartsSTATIC(file.get());
    EXPECT_EQ(viewer->chart.chartType, bxPolarDiagram);
    EXPECT_EQ(viewer->chart.objectCount, 4);
    viewer->ShuffleOutCurrentChartsSTATIC(other.get());
    EXPECT_STREQ(other->name, "from file");
    EXPECT_EQ(other->objectStates, dummy);
    EXPECT_EQ(other->objectCount, 1);
    // Null is accepted in both directions; these calls pass by returning.
    viewer->ShuffleInThisChartsSTATIC(nullptr);
    viewer->ShuffleOutCurrentChartsSTATIC(nullptr);

    // The cast address is a stack array, not a real holder, so the cleaning call has to null the
    // field without following or freeing it.
    auto* fake = reinterpret_cast<HolderForAssembliesOfDifferentCurveFits*>(dummy);
    file->curveFits = fake;
    EXPECT_EQ(viewer->CleanTheSwapSpaceForCrazyPointers(file.get()), file.get());
    EXPECT_EQ(file->curveFits, nullptr);
}

TEST_F(RawRecordCopiesTest, TheOldLayoutMovesItsTailAndResetsThe3DAxis)
{
    auto old = std::make_unique<TheViewersSwapSpacePriorTo1_53>();
    std::memset(old->image, 0, sizeof old->image);
    // Copies bytes because the old record is exercised here as a raw image addressed by offset.
    auto put32 = [&](size_t at, int32_t v) { std::memcpy(old->image + at, &v, 4); };
    put32(0x1A044, 116);
    put32(0x1A048, 3);
    // Twelve bytes past the first pick, hence index 3 of the 32-bit picks.
    put32(0x1A054, -1);
    put32(0x19F48, 77);
    // The tail shifts by 0x1D030 - 0x1C644 = 0x9EC (2540) bytes. Only the low byte is set, so the
    // short reads 0x34 on a little-endian machine.
    old->image[0x1C644] = 0x34;                                    // current 0x1D030
    // All 256 bytes are filled, so the expected length of 255 proves the conversion writes a
    // terminator over the last one.
    std::memset(old->image + 0x1D844, 'z', 256);                   // an unterminated title
    // The filler ends at 0x1C5F8, below the tail byte set above, and would spoil the comparison
    // with the defaults if any of it were carried over.
    std::memset(old->image + 0x1BD64, 0xEE, 2196);                 // the old 3-D block
    std::unique_ptr<TheViewersSwapSpace> record(NewZeroedViewersSwapSpace());
    int dummy = 0;
    // Conversion, like the raw load, must leave the target's own pointer in place.
    record->objectStates = &dummy;
    viewer->CopyOld1529IntoNew153SwapSpace(old.get(), record.get());
    EXPECT_EQ(record->chartType, bxROCChart);
    EXPECT_EQ(record->picks[0], 3);
    EXPECT_EQ(record->picks[3], -1);
    EXPECT_EQ(record->frame.left, 77);
    EXPECT_EQ(record->thematicShorts[0], 0x34);
    EXPECT_EQ(std::strlen(record->colourScaleTitle), 255u);
    EXPECT_EQ(record->objectStates, &dummy);
    ThreeDAxisProperty defaults{};
    app->InitializeThreeDAxisProperty(&defaults);
    const Codec<ThreeDAxisProperty> codec{kThreeDAxisPropertyImageSize, EncodeThreeDAxisPropertyImage,
                                          DecodeThreeDAxisPropertyImage};
    EXPECT_TRUE(SameImage(codec, record->threeDAxis, defaults));
    viewer->CopyOld1529IntoNew153SwapSpace(nullptr, record.get());
    viewer->CopyOld1529IntoNew153SwapSpace(old.get(), nullptr);
}

} // namespace
