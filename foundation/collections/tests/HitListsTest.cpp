/*
 * Checks the growable hit lists, which store 16-bit coordinates or whole rectangles together with
 * two indexes and a caller's data pointer. Each test passes a starting size by address and goes on
 * only if it comes back as 1, then adds entries and reads them back by zero-based position. A list
 * holds either points or rectangles, chosen at construction, and the tests check that calls for
 * the other form are refused.
 */
#include "foundation/collections/HitLists.h"

#include <gtest/gtest.h>

namespace {

TEST(HitLists, PointListGrowsAndKeepsEntries)
{
    int32_t size = 2;
    ShortXYVectorWithDataPointer list(&size);
    ASSERT_EQ(size, 1);
    int rows[3];
    // Three entries go into a list started at size 2, so it has to grow. Each field gets a
    // different value, so swapped fields would show; the last entry is 20, 40, 2, 102.
    for (int k = 0; k < 3; k++) ASSERT_EQ(list.AddNewPair(10 * k, 20 * k, k, 100 + k, &rows[k]), 1);
    EXPECT_EQ(list.HowMany(), 3);
    for (int k = 0; k < 3; k++) {
        int16_t x, y;
        EXPECT_EQ(list.GetXAndYAndData(k, &x, &y), &rows[k]);
        EXPECT_EQ(x, 10 * k);
        EXPECT_EQ(y, 20 * k);
        EXPECT_EQ(list.GetObjectIndex(k), 100 + k);
        EXPECT_EQ(list.GetDefinedDataIndex(k), k);
    }
    EXPECT_EQ(list.GetObjectIndex(-1), -1);
    EXPECT_EQ(list.GetObjectIndex(3), -1);
    EXPECT_EQ(list.GetDefinedDataIndex(3), -1);
    int16_t x, y;
    EXPECT_EQ(list.GetXAndYAndData(3, &x, &y), nullptr);
    // Only the data, or only one coordinate.
    EXPECT_EQ(list.GetXAndYAndData(1, nullptr, nullptr), &rows[1]);
    // The preset -1 shows that y is really written although x is null.
    y = -1;
    EXPECT_EQ(list.GetXAndYAndData(2, nullptr, &y), &rows[2]);
    EXPECT_EQ(y, 40);
    Rect r;
    EXPECT_EQ(list.GetRectAndData(0, &r), nullptr);   // no rectangles in the point form
    EXPECT_EQ(list.AddNewRect(&r, 0, 0, nullptr), 0);
    EXPECT_EQ(list.GetPointerArray()[2], &rows[2]);
    EXPECT_EQ(list.GetPointerToObjectIndex()[1], 101);
}

TEST(HitLists, CoordinatesSaturateAt16Bits)
{
    int32_t size = 1;
    ShortXYVectorWithDataPointer list(&size);
    ASSERT_EQ(size, 1);
    // The cases lie on and just past both 16-bit limits and at the 32-bit extremes. Plain
    // truncation would turn 40000 into -25536; the list must store 32767.
    struct Case {
        int32_t x, y;
        int16_t savedX, savedY;
    } cases[] = {{40000, -40000, 32767, -32768},
                 {32767, -32768, 32767, -32768},
                 {32768, -32769, 32767, -32768},
                 {123, -45, 123, -45},
                 {INT32_MAX, INT32_MIN, 32767, -32768}};
    for (const Case& c : cases) ASSERT_EQ(list.AddNewPair(c.x, c.y, 0, 0, nullptr), 1);
    for (int k = 0; k < 5; k++) {
        int16_t x, y;
        list.GetXAndYAndData(k, &x, &y);
        EXPECT_EQ(x, cases[k].savedX) << cases[k].x;
        EXPECT_EQ(y, cases[k].savedY) << cases[k].y;
    }
    int32_t plainSize = 1;
    ShortXYVector plain(&plainSize);
    ASSERT_EQ(plainSize, 1);
    ASSERT_EQ(plain.AddNewPair(70000, -5), 1);
    ASSERT_EQ(plain.AddNewPair(1, 2), 1);
    int16_t x, y;
    ASSERT_EQ(plain.GetXAndY(0, &x, &y), 1);
    EXPECT_EQ(x, 32767);
    EXPECT_EQ(y, -5);
    // Position 2 is one past the last of the two pairs.
    EXPECT_EQ(plain.GetXAndY(2, &x, &y), 0);
    EXPECT_EQ(plain.HowMany(), 2);
}

TEST(HitLists, RectangleForm)
{
    int32_t size = 1;
    ShortXYVectorWithDataPointer list(&size, 1);
    ASSERT_EQ(size, 1);
    // The initialisers run top, left, bottom, right, so the right edge of a is 4 and the top of b
    // is -70000.
    Rect a = {1, 2, 3, 4}, b = {-70000, 5, 70000, 6};   // rectangles keep whole values
    int row;
    ASSERT_EQ(list.AddNewRect(&a, 7, 8, &row), 1);
    ASSERT_EQ(list.AddNewRect(&b, 9, 10, nullptr), 1);
    // The second constructor argument chose the rectangle form, so a point is refused.
    EXPECT_EQ(list.AddNewPair(1, 1, 0, 0, nullptr), 0);
    Rect out;
    EXPECT_EQ(list.GetRectAndData(0, &out), &row);
    EXPECT_EQ(out.right, 4);
    EXPECT_EQ(list.GetRectAndData(0, nullptr), &row);
    list.GetRectAndData(1, &out);
    EXPECT_EQ(out.top, -70000);
    int16_t x, y;
    EXPECT_EQ(list.GetXAndYAndData(0, &x, &y), nullptr);
    EXPECT_EQ(list.GetDefinedDataIndex(1), 9);
}

}  // namespace
