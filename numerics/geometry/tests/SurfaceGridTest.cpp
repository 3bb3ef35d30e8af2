// The regular grid, the bucket locator and the point buffer: coordinates and element order,
// buckets after sorting, refused searches and appends, grids too tall for the keys, reuse
// of unchanged arrays, and the running extremes.
#include "numerics/geometry/SurfaceGrid.h"

#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class SurfaceGridTest : public ScratchFolderTest {};

TEST_F(SurfaceGridTest, ANewGridHasNodeIndicesAsCoordinatesAndXRunsFastest)
{
    OverflateGrid grid(3, 2);
    ASSERT_EQ(grid.nx, 3);
    ASSERT_EQ(grid.ny, 2);
    EXPECT_EQ(std::vector<float>(grid.x, grid.x + 3), (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(std::vector<float>(grid.y, grid.y + 2), (std::vector<float>{0, 1}));
    for (int k = 0; k < 6; ++k) grid.z[k] = 0;
    grid.zset(2, 1, 7.5f);
    EXPECT_EQ(grid.z[5], 7.5f);
    grid.xset(1, 10);
    grid.yset(0, -3);
    EXPECT_EQ(grid.x[1], 10);
    EXPECT_EQ(grid.y[0], -3);
    OverflateGrid empty(0, 5);
    EXPECT_EQ(empty.nx, 0);
    EXPECT_EQ(empty.z, nullptr);
}

TEST_F(SurfaceGridTest, BucketsListTheirPointsAfterSorting)
{
    GridXType locator(3, 4, 8);
    // Two points in bucket (3, 5), one in (0, 7): key 7 sorts before key 3 x 8192 + 5.
    ASSERT_EQ(locator.Append(3, 5, 10), 1);
    ASSERT_EQ(locator.Append(0, 7, 11), 1);
    ASSERT_EQ(locator.Append(3, 5, 12), 1);
    EXPECT_EQ(locator.Append(1, 1, 13), 0);   // the capacity is reached
    locator.Sort();
    EXPECT_EQ(locator.FirstEntry(0, 7), 0);
    EXPECT_EQ(locator.FirstEntry(3, 5), 1);
    EXPECT_EQ(locator.Search(0, 7, 0), 11);
    std::vector<int> inBucket = {locator.Search(3, 5, 0), locator.Search(3, 5, 1)};
    std::sort(inBucket.begin(), inBucket.end());
    EXPECT_EQ(inBucket, (std::vector<int>{10, 12}));
    struct Miss {
        int ix, iy, k;
    } misses[] = {
        {3, 5, 2},    // k equal to the bucket's count: the pair there is another bucket's or none
        {0, 7, 1},    // beyond the last pair
        {1, 1, 0},    // an empty bucket
        {-1, 0, 0}, {4, 0, 0}, {0, 8, 0},   // outside the grid
        {3, 5, -1},
    };
    for (const Miss& m : misses) EXPECT_EQ(locator.Search(m.ix, m.iy, m.k), -1) << m.ix << " " << m.iy << " " << m.k;
    EXPECT_EQ(locator.Append(4, 0, 1), 0);
}

TEST_F(SurfaceGridTest, ABucketListsItsPointsInTheOrderTheyWereFiled)
{
    // The gridder keeps the first of equally near points, so a bucket's order is the filing
    // order. A second fill of the kept arrays, larger than the first, uses the whole capacity.
    GridXType locator(6, 3, 2);
    struct Filed {
        int ix, iy, index;
    };
    const std::vector<Filed> first = {{2, 1, 0}, {0, 0, 1}, {2, 1, 2}, {0, 0, 4}};
    const std::vector<Filed> second = {{1, 1, 9}, {0, 1, 8}, {1, 1, 7}, {1, 1, 6}, {0, 1, 5}, {1, 1, 4}};
    for (const auto& [fill, bucketsInOrder] :
         {std::pair{first, std::vector<std::vector<int>>{{0, 0, 1, 4}, {2, 1, 0, 2}}},
          std::pair{second, std::vector<std::vector<int>>{{0, 1, 8, 5}, {1, 1, 9, 7, 6, 4}}}}) {
        locator.New(6, 3, 2);
        for (const Filed& f : fill) ASSERT_EQ(locator.Append(f.ix, f.iy, f.index), 1);
        locator.Sort();
        int position = 0;
        for (const std::vector<int>& bucket : bucketsInOrder) {
            EXPECT_EQ(locator.FirstEntry(bucket[0], bucket[1]), position);
            for (size_t k = 2; k < bucket.size(); ++k, ++position)
                EXPECT_EQ(locator.Search(bucket[0], bucket[1], (int)k - 2), bucket[k]) << bucket[0] << " " << bucket[1];
            EXPECT_EQ(locator.Search(bucket[0], bucket[1], (int)bucket.size() - 2), -1);
        }
        EXPECT_EQ(locator.FirstEntry(1, 0), -1);
    }
}

TEST_F(SurfaceGridTest, NewKeepsUnchangedArraysAndEmptiesTheIndex)
{
    GridXType locator(2, 3, 3);
    locator.Append(1, 1, 5);
    locator.Sort();
    locator.New(2, 3, 3);
    EXPECT_EQ(locator.Count(), 0);
    EXPECT_EQ(locator.FirstEntry(1, 1), 0);   // the old table until the next sort
    locator.Sort();
    EXPECT_EQ(locator.FirstEntry(1, 1), -1);
    EXPECT_EQ(locator.Search(1, 1, 0), -1);
    locator.New(0, 3, 3);   // the end of a run: no arrays
    EXPECT_EQ(locator.Capacity(), 0);
    EXPECT_EQ(locator.Append(0, 0, 0), 0);
    EXPECT_EQ(locator.Search(0, 0, 0), -1);
    // The global locator starts empty.
    EXPECT_EQ(Locator.Capacity(), 0);
    EXPECT_EQ(Locator.Search(0, 0, 0), -1);
}

TEST_F(SurfaceGridTest, AGridOfMoreRowsThanKeysTellApartGetsNoLocator)
{
    GridXType locator(10, 2, 8193);
    EXPECT_EQ(locator.Capacity(), 0);
    EXPECT_EQ(locator.Append(0, 8192, 1), 0);
    EXPECT_NE(TakeLog().find("no locator"), std::string::npos);
    GridXType fits(10, 2, 8192);
    EXPECT_EQ(fits.Append(1, 8191, 4), 1);
    fits.Sort();
    EXPECT_EQ(fits.Search(1, 8191, 0), 4);
    EXPECT_EQ(fits.Search(0, 8191, 0), -1);
}

TEST_F(SurfaceGridTest, TheBufferKeepsItsExtremesAndItsCapacity)
{
    BufferFieldForXYZData buffer(3);
    buffer.SetNext(2, -1, 5);
    EXPECT_EQ(buffer.xmin, buffer.xmax);
    EXPECT_EQ(buffer.ymin, -1);
    EXPECT_EQ(buffer.zmax, 5);
    buffer.SetNext(2, 4, 5);   // equal to an extreme: nothing changes
    EXPECT_EQ(buffer.xmin, 2);
    EXPECT_EQ(buffer.xmax, 2);
    buffer.SetNext(-3, 0, 9);
    buffer.SetNext(100, 100, 100);   // full: dropped
    EXPECT_EQ(buffer.count, 3);
    EXPECT_EQ(buffer.xmin, -3);
    EXPECT_EQ(buffer.xmax, 2);
    EXPECT_EQ(buffer.ymax, 4);
    EXPECT_EQ(buffer.zmax, 9);
    EXPECT_EQ(buffer.x[2], -3);
}

}  // namespace
