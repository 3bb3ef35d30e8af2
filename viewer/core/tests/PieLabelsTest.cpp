// Slice labels of pie charts: the depot fitted to the rows, the label codes on active rows
// only, size steps held to what the size field can show, and labels of other charts untouched.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "numerics/labels/XYOffsetVector.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

namespace {
class PieLabelsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SetChartTypeByID(viewer, bxSimpleObjectPieID);
    }
    ObjectParameters* Row(long r) { return viewer->chart.dataView->GetObject(r); }
    ObjectParameters* Record(long i) { return viewer->mirrors.pieOffsets[0]->GetPointerToObject(i); }
    void SelectRows(std::initializer_list<long> rows)
    {
        viewer->chart.dataView->UnselectAllObjects();
        for (long r : rows) SetObjectBits(Row(r), kObjectSelectedBit);
    }
};

TEST_F(PieLabelsTest, TheDepotGrowsAndShrinksKeepingTheFirstRecords)
{
    ASSERT_EQ(viewer->EnsureThePieLabelRecordsAreOK(3), 1);
    SetObjectNameOffsetX(Record(1), 33);
    ASSERT_EQ(viewer->EnsureThePieLabelRecordsAreOK(5), 1);
    EXPECT_EQ(viewer->mirrors.pieOffsets[0]->Howmany(), 5);
    EXPECT_EQ(GetObjectNameOffsetX(Record(1)), 33);
    EXPECT_FALSE(HasObjectBits(Record(4), kObjectNameToBeDrawnBit));
    EXPECT_EQ(GetObjectNameOffsetX(Record(4)), 0);
    EXPECT_EQ(GetObjectTextSize(Record(4)), 9);
    ASSERT_EQ(viewer->EnsureThePieLabelRecordsAreOK(2), 1);
    EXPECT_EQ(GetObjectNameOffsetX(Record(1)), 33);
    EXPECT_EQ(viewer->mirrors.pieOffsets[1], nullptr);   // the 3-D depot is left alone
    SetChartTypeByID(viewer, bxBinaryScatterID);
    EXPECT_EQ(viewer->EnsureThePieLabelRecordsAreOK(7), 0);
}

TEST_F(PieLabelsTest, LabelCommandsChangeOnlyTheChartsDepot)
{
    SelectRows({0, 2});
    viewer->DoViewerSetSelectedLabelsOn();
    EXPECT_TRUE(HasObjectBits(Record(0), kObjectNameToBeDrawnBit));
    EXPECT_FALSE(HasObjectBits(Record(1), kObjectNameToBeDrawnBit));
    EXPECT_TRUE(HasObjectBits(Record(2), kObjectNameToBeDrawnBit));
    for (long r = 0; r < 3; ++r) EXPECT_FALSE(HasObjectBits(Row(r), kObjectNameToBeDrawnBit)) << r;
    EXPECT_EQ(viewer->DoViewerAnyPieSelectedLabelsOn(), 1);

    // Offsets reset for selected active rows only; an inactive row keeps its record whole.
    SetObjectNameOffsetX(Record(0), 12);
    SetObjectNameOffsetX(Record(2), 12);
    ClearObjectBits(Row(2), kObjectActiveBit);
    const uint16_t inactiveFlags = GetObjectFlags(Record(2));
    viewer->DoViewerSetPieSliceLabel(-5);
    EXPECT_EQ(GetObjectNameOffsetX(Record(0)), 0);
    EXPECT_EQ(GetObjectNameOffsetX(Record(2)), 12);
    EXPECT_EQ(GetObjectFlags(Record(2)), inactiveFlags);
    SetObjectBits(Row(2), kObjectActiveBit);

    viewer->DoViewerToggleSelectedLabels();
    EXPECT_FALSE(HasObjectBits(Record(0), kObjectNameToBeDrawnBit));
    viewer->DoViewerSetPieSliceLabel(-3);
    for (long i = 0; i < 3; ++i) EXPECT_TRUE(HasObjectBits(Record(i), kObjectNameToBeDrawnBit)) << i;
}

TEST_F(PieLabelsTest, TextSizesStayWithinTheFieldsRange)
{
    SelectRows({0});
    viewer->DoViewerSetSelectedLabelsOn();
    struct Case {
        int start;
        int delta;
        int size;   // 0: set with DoFontSize instead
        int expected;
    };
    const Case cases[] = {
        {2, -1, 0, 2}, {2, +1, 0, 3}, {255, +1, 0, 255}, {9, 0, 256, 255}, {9, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SetObjectTextSize(Record(0), static_cast<uint8_t>(c.start));
        const long changed = c.size ? viewer->DoFontSizeForSelectedAndPieLabelOn(c.size)
                                    : viewer->ChangeFontSizeForSelectedAndPieLabelOn(c.delta);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(GetObjectTextSize(Record(0)), c.expected) << c.start << " " << c.delta << " " << c.size;
    }
    EXPECT_EQ(viewer->GetNumObjectsSelectedAndNameDrawnPie(), 1);
}

// The size step of the selected data points reaches a pie's labels as the byte 1 or 255:
// one up or one down, never a jump to the largest size.
TEST_F(PieLabelsTest, TheSelectedPointsSizeStepMovesAPieLabelByOne)
{
    SelectRows({0});
    viewer->DoViewerSetSelectedLabelsOn();
    SetObjectTextSize(Record(0), 9);
    SetSelectedTool(viewer, 0);
    int32_t size = 8;
    ShortXYVectorWithDataPointer hits(&size);   // the chart was drawn: it has a point list
    viewer->window.hitList = &hits;
    const struct {
        int up;
        int expected;
    } steps[] = {{0, 8}, {0, 7}, {1, 8}};
    for (const auto& s : steps) {
        EXPECT_EQ(viewer->ChangeFontSizeForSelectedDataPointsOfActiveChart(s.up), 1);
        EXPECT_EQ(GetObjectTextSize(Record(0)), s.expected) << "up " << s.up;
    }
    viewer->window.hitList = nullptr;
    EXPECT_EQ(viewer->ChangeFontSizeForSelectedAndPieLabelOn(255), 1);
    EXPECT_EQ(GetObjectTextSize(Record(0)), 7);
}
} // namespace
