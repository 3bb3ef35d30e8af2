// Three-dimensional axis settings kept per variable: the 604-byte record's image, the
// store left alone without three names, extraction updating in place, restoring the
// histogram key, and the titles of the contour matrix.
#include "viewer/services/ChartSpecificVariableProperty.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"

#include <cstring>
#include <vector>


namespace {

// Checks two layers of the same data: the byte image of a single variable's axis record, and the
// viewer calls that move axis settings between a ThreeDAxisProperty and the viewer's store of such
// records. The image tests encode, decode and encode again, and read single offsets so that the
// layout is pinned as well as the values. The viewer tests pick a chart type and columns, extract
// the axes into the store under the variables' names, insert them into another axis record and
// finally restore automatic ranges. The store starts out null and extraction creates it, so
// extraction has to come before any lookup in it.
double F64At(const uint8_t* b, size_t at)
{
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(b[at + i]) << (8 * i);
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

TEST(ChartSpecificVariablePropertyImage, ANewRecordsBytesAndARoundTrip)
{
    ChartSpecificVariableProperty fresh;
    std::vector<uint8_t> bytes(kChartSpecificVariablePropertySize, 0xEE);
    ASSERT_EQ(EncodeChartSpecificVariableProperty(&fresh, bytes.data(), bytes.size()), 1);
    // The image is 24 bytes of small fields, eight doubles from 24 to 87, two 256-byte texts at 88
    // and 344, and a number at 600. The 0xEE fill shows that the encoder writes the zero bytes
    // itself.
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(bytes[i], 0) << i;
    const double expected[] = {0.0, 1.0, 0.1, 0.0, 1.0, 0.0, 1.0, 0.1};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(F64At(bytes.data(), 24 + 8 * i), expected[i]) << i;
    for (size_t i = 88; i < 604; ++i) EXPECT_EQ(bytes[i], 0) << i;

    ChartSpecificVariableProperty r;
    r.kind = 1;
    r.numericFlag = 1;
    r.decimals = 4;
    // labelFormat[5] gets 15 and is found at byte 15, which places the six format bytes at 10 to
    // 15, directly after decimals at 9.
    for (int i = 0; i < 6; ++i) r.labelFormat[i] = static_cast<uint8_t>(10 + i);
    r.rangeSetByUser = 1;
    r.minimum = -3.5;
    r.maximum = 7.25;
    r.step = 0.5;
    r.labelStart = -3;
    r.labelStop = 7;
    std::snprintf(r.firstText, sizeof r.firstText, "pre");
    std::snprintf(r.secondText, sizeof r.secondText, "suf");
    r.labelFormatNumber = -17;
    ASSERT_EQ(EncodeChartSpecificVariableProperty(&r, bytes.data(), bytes.size()), 1);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[9], 4);
    EXPECT_EQ(bytes[15], 15);
    EXPECT_EQ(bytes[16], 1);
    EXPECT_EQ(bytes[88], 'p');
    EXPECT_EQ(bytes[344], 's');
    EXPECT_EQ(bytes[600], 0xEF);   // -17, little-endian
    ChartSpecificVariableProperty back;
    ASSERT_EQ(DecodeChartSpecificVariableProperty(bytes.data(), bytes.size(), &back), 1);
    // Comparing the second encoding with the first covers the whole record at once, including
    // fields that have no offset check above.
    std::vector<uint8_t> again(kChartSpecificVariablePropertySize);
    EncodeChartSpecificVariableProperty(&back, again.data(), again.size());
    EXPECT_EQ(again, bytes);

    // A short image is refused and leaves the record; an unterminated text is cut.
    EXPECT_EQ(DecodeChartSpecificVariableProperty(bytes.data(), 603, &back), 0);
    EXPECT_EQ(EncodeChartSpecificVariableProperty(&back, again.data(), 603), 0);
    // These 256 letters fill bytes 88 to 343, the whole first text, and leave no room for a
    // terminator. The decoder has to give up the last letter for one, hence the length of 255.
    std::memset(bytes.data() + 88, 'a', 256);
    ASSERT_EQ(DecodeChartSpecificVariableProperty(bytes.data(), bytes.size(), &back), 1);
    EXPECT_EQ(std::strlen(back.firstText), 255u);
}

// The source's columns East, North and Depth have the indexes 0, 1 and 2, which are the default
// picks of Chart, so the axes x, y and z map onto them in that order.
class ThreeDAxesTest : public HeadlessViewerLayersTest {
protected:
    HeadlessWorksheet* MakeTheSource() override
    {
        return new HeadlessWorksheet("Data", {{"East", kBXSubNumbers, {"1", "2", "3"}},
                                              {"North", kBXSubNumbers, {"4", "5", "6"}},
                                              {"Depth", kBXSubNumbers, {"7", "8", "9"}}});
    }
    // The chart's store goes with the viewer's records when the fixture deletes the viewer.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerLayersTest::SetUp());
        SetThreeDAxisPropertyFactoryValues(&axes, RGBColor{0, 0, 0});
    }
    // Sets the type first and then writes the picks straight into the chart record; a pick of -1
    // stands for an axis without a variable.
    void Chart(int32_t type, int32_t x = 0, int32_t y = 1, int32_t z = 2)
    {
        SetChartTypeByID(viewer, type);
        viewer->chart.picks[0] = x;
        viewer->chart.picks[1] = y;
        viewer->chart.picks[2] = z;
    }
    // Null until an extraction succeeds or a test puts a list there itself.
    SearchableBxNamedObjectList* Store() { return viewer->mirrors.variableProperties; }
    ThreeDAxisProperty axes{};
};

TEST_F(ThreeDAxesTest, AScatterWithoutAZNameLeavesTheStoreAlone)
{
    Chart(5, 0, 1, -1);
    axes.edited[0] = 1;
    EXPECT_NE(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&axes), 0);
    EXPECT_EQ(Store(), nullptr);
    // With an empty store in place the next two calls get beyond the case of no store at all, and
    // still must neither add a record nor touch the axes' flag.
    viewer->mirrors.variableProperties = new SearchableBxNamedObjectList;
    viewer->InsertVariableSpecificPropertiesFor3DAxisIfAvailable(&axes);
    viewer->RetoreAxisRangeFor3dChart(&axes);
    EXPECT_EQ(Store()->Howmany(), 0);
    EXPECT_EQ(axes.edited[0], 1);
}

TEST_F(ThreeDAxesTest, ExtractingTwiceUpdatesTheRecordsInPlaceAndInsertingBringsThemBack)
{
    Chart(5);
    axes.edited[2] = 1;
    axes.zMinimum = -5;
    axes.zMaximum = 5;
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&axes), 1);
    ASSERT_EQ(Store()->Howmany(), 3);
    // The pointer is kept so that the second extraction can be told apart from a delete and
    // insert: the same address must come back and show the new maximum of 50.
    auto* depth = static_cast<ChartSpecificVariableProperty*>(Store()->DoesItExistReturnVoidDataPointer("Depth"));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->minimum, -5);
    axes.zMaximum = 50;
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&axes), 1);
    EXPECT_EQ(Store()->Howmany(), 3);
    EXPECT_EQ(Store()->DoesItExistReturnVoidDataPointer("Depth"), depth);
    EXPECT_EQ(depth->maximum, 50);

    // A separate record with factory values is filled, so an edited flag or a maximum of 50 in it
    // can have come from nowhere but the store.
    ThreeDAxisProperty other{};
    SetThreeDAxisPropertyFactoryValues(&other, RGBColor{0, 0, 0});
    viewer->InsertVariableSpecificPropertiesFor3DAxisIfAvailable(&other);
    EXPECT_EQ(other.edited[2], 1);
    EXPECT_EQ(other.zMaximum, 50);
    // The axes are named after their variables; the titles are the user's and stay.
    EXPECT_STREQ(other.variableName[2], "Depth");
    EXPECT_STREQ(other.variableName[0], "East");
    std::strcpy(other.title[2], "Height above the datum");
    viewer->InsertVariableSpecificPropertiesFor3DAxisIfAvailable(&other);
    EXPECT_STREQ(other.title[2], "Height above the datum");

    // Back to automatic ranges: the range and the variable's name go, the title stays.
    viewer->RetoreAxisRangeFor3dChart(&other);
    EXPECT_EQ(Store()->Howmany(), 0);
    EXPECT_EQ(other.edited[2], 0);
    EXPECT_STREQ(other.variableName[2], "");
    EXPECT_STREQ(other.title[2], "Height above the datum");
}

TEST_F(ThreeDAxesTest, RestoringTheHistogramRemovesItsKeyAndInsertingThenClearsEveryFlag)
{
    Chart(10);
    axes.edited[2] = 1;
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&axes), 1);
    ASSERT_GE(Store()->DoesItExistReturnAbsolutePos("@@@###%%%934**_bx3DHistogramID"), 0);
    viewer->RetoreAxisRangeFor3dChart(&axes);
    EXPECT_LT(Store()->DoesItExistReturnAbsolutePos("@@@###%%%934**_bx3DHistogramID"), 0);
    // The flags are raised by hand because extraction and restoring may have left them in either
    // state; a sum of 0 afterwards then shows that insertion cleared them.
    axes.edited[0] = axes.edited[1] = axes.edited[2] = 1;
    viewer->InsertVariableSpecificPropertiesFor3DAxisIfAvailable(&axes);
    EXPECT_EQ(axes.edited[0] + axes.edited[1] + axes.edited[2], 0);
}

TEST_F(ThreeDAxesTest, TheContourMatrixTitlesItsThreeAxes)
{
    Chart(18);
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&axes), 1);
    EXPECT_EQ(Store()->Howmany(), 3);
    // This record is zeroed and gets no factory values, so its titles are empty before insertion
    // and the three expected texts must come from that call.
    ThreeDAxisProperty other{};
    viewer->InsertVariableSpecificPropertiesFor3DAxisIfAvailable(&other);
    EXPECT_STREQ(other.title[0], "X-axis");
    EXPECT_STREQ(other.title[1], "Y-axis");
    EXPECT_STREQ(other.title[2], "Z-axis");
    // A title the user gave an axis stays at the next drawing: the store keeps no titles.
    std::strcpy(other.title[2], "Height");
    viewer->InsertVariableSpecificPropertiesFor3DAxisIfAvailable(&other);
    EXPECT_STREQ(other.title[2], "Height");
    EXPECT_STREQ(other.title[0], "X-axis");
    // A pass that finds no data in the clipped ranges makes the ranges automatic again and
    // keeps the titles.
    viewer->RetoreAxisRangeFor3dChart(&other);
    EXPECT_EQ(Store()->Howmany(), 0);
    EXPECT_STREQ(other.title[2], "Height");
    EXPECT_STREQ(other.title[0], "X-axis");
}

} // namespace
