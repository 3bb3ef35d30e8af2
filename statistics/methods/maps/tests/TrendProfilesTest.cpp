// Profiles through gridded data: digital lines against cells worked out by hand, and
// slices of a 5 by 4 grid with reversed ranges, rounding at a half and points outside.
#include "statistics/methods/maps/TrendProfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;   // (i, j)

Cells LineCells(int i0, int j0, int i1, int j1)
{
    long count = -1;
    std::unique_ptr<int32_t[]> line(CreateLineSegmentPixels(i0, j0, i1, j1, &count));
    Cells out;
    if (!line) return out;
    for (long k = 0; k < count; ++k) out.emplace_back(line[2 * k + 1], line[2 * k]);   // stored (j, i)
    return out;
}

TEST(TrendProfilesTest, LineCellsFollowTheErrorTermFromTheFirstEnd)
{
    struct Case { int i0, j0, i1, j1; Cells cells; };
    const Case cases[] = {
        {2, 3, 2, 3, {{2, 3}}},                                            // one cell
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},            // first axis leads
        {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},                    // backwards on both
        {0, 0, 2, -2, {{0, 0}, {1, -1}, {2, -2}}},                         // equal extents
        {1, 0, 1, 3, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},                    // second axis only
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},                    // second axis leads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i0 << "," << c.j0 << " -> " << c.i1 << "," << c.j1);
        EXPECT_EQ(LineCells(c.i0, c.j0, c.i1, c.j1), c.cells);
    }
    // Ends at the far corners of the 32-bit range: the extent does not overflow.
    long count = 0;
    std::unique_ptr<int32_t[]> line(CreateLineSegmentPixels(INT32_MIN, 0, INT32_MIN + 2, 0, &count));
    ASSERT_TRUE(line);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(line[5], INT32_MIN + 2);
}

TEST(TrendProfilesTest, SliceReadsTheGridAlongTheLineBetweenTwoPoints)
{
    // 5 by 4 cells, matrix[i][j] = 10 i + j; the first axis runs 0 .. 100, the second
    // runs backwards from 10 to 0.
    double rows[5][4];
    double* matrix[5];
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 4; ++j) rows[i][j] = 10.0 * i + j;
        matrix[i] = rows[i];
    }
    struct Case { double a1, b1, a2, b2; std::vector<double> values; };
    const Case cases[] = {
        {0, 10, 100, 0, {0, 11, 22, 32, 43}},          // corner to corner, second axis reversed
        {37.5, 10, 37.5, 0, {20, 21, 22, 23}},         // 1.5 rounds up to index 2
        {100, 5, 0, 5, {41, 31, 21, 11, 1}},           // 5 of 10..0 is 1.5 of 3: index 3 - 2 = 1
        {60, 3.3, 60, 3.3, {22}},                      // one point: one cell
        {100.5, 5, 0, 5, {}},                          // outside the first range
        {50, 5, 50, -0.1, {}},                         // outside the second range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1 << "," << c.b1 << " -> " << c.a2 << "," << c.b2);
        long count = -1;
        std::unique_ptr<double[]> slice(CreateDFPVectorSliceFromMatrix(matrix, 4, 3, 0, 100, 10, 0, c.a1, c.b1,
                                                                       c.a2, c.b2, &count));
        ASSERT_EQ(count, (long)c.values.size());
        EXPECT_EQ(slice != nullptr, !c.values.empty());
        for (long k = 0; k < count; ++k) EXPECT_EQ(slice[k], c.values[k]) << k;
    }
    // A range of one position takes only that position, at index 0, instead of dividing by zero.
    long count = -1;
    std::unique_ptr<double[]> slice(CreateDFPVectorSliceFromMatrix(matrix, 4, 3, 0, 100, 5, 5, 0, 5, 100, 5, &count));
    ASSERT_EQ(count, 5);
    EXPECT_EQ(slice[4], 40);
    slice.reset(CreateDFPVectorSliceFromMatrix(matrix, 4, 3, 0, 100, 5, 5, 0, 5, 100, 6, &count));
    EXPECT_FALSE(slice);
    EXPECT_EQ(count, 0);
}

TEST(TrendProfilesTest, VoxelWalkCountsItsUnitSteps)
{
    EXPECT_EQ(TouchAllVoxelsAlongLine(1, 2, 3, -2, 0, 5), 7);
    EXPECT_EQ(TouchAllVoxelsAlongLine(0, 0, 0, 0, 0, 0), 0);
}

} // namespace
