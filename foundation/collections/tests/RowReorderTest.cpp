// Row drops on reorderable lists: the drop rule, the lower-level move and bad arguments.
#include "foundation/collections/RowReorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Letters stand for the order entries so that the expected lists read as they look.
std::string Letters(const std::vector<int32_t>& order)
{
    std::string s;
    for (int32_t v : order) s += char('A' + v);
    return s;
}

std::vector<int32_t> Identity(int32_t n)
{
    std::vector<int32_t> order(n);
    for (int32_t i = 0; i < n; i++) order[i] = i;
    return order;
}

TEST(RowReorder, DropsFollowTheRowRule)
{
    struct Case {
        std::vector<int32_t> dragged;
        int32_t dropRow;
        const char* expected;
        int32_t answer, firstMoved;
    } cases[] = {
        {{1}, 3, "ACDBE", 1, 3},        // downwards: after the drop row
        {{3}, 1, "ADBCE", 1, 1},        // upwards: before the drop row
        {{1}, 4, "ACDEB", 1, 4},        // onto the last row: to the end
        {{0}, 4, "BCDEA", 1, 4},        // first row onto the last
        {{4}, 1, "AEBCD", 1, 1},        // last row upwards
        {{4}, 0, "EABCD", 1, 0},
        {{1, 3}, 2, "ABCDE", 0, -1},    // the row after the drop row is dragged too
        {{1, 3}, 3, "ABCDE", 0, -1},    // a drop on a dragged row
        {{4}, 4, "ABCDE", 0, -1},       // the last row on itself
        {{2}, -1, "ABCDE", 0, -1},      // above the list
        {{3, 0}, 4, "BCEAD", 2, 3},     // unsorted rows move in row order
        {{0, 0, 2}, 4, "BDEAC", 2, 3},  // repeats count once
        {{3, 4}, 0, "DEABC", 2, 0},
        {{0, 1}, 3, "CDABE", 2, 2},
        {{1, 2}, 0, "BCADE", 2, 0},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> order = Identity(5);
        int32_t first = -1;
        int32_t answer = MoveDraggedRowsOntoRow(order.data(), 5, c.dragged.data(),
                                                int32_t(c.dragged.size()), c.dropRow, &first);
        SCOPED_TRACE(testing::Message() << "drop on " << c.dropRow << " expecting " << c.expected);
        EXPECT_EQ(Letters(order), c.expected);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(first, c.firstMoved);
    }
}

TEST(RowReorder, MovesBeforeARowOfAnOrderAlreadyMoved)
{
    std::vector<int32_t> order = {4, 2, 0, 3, 1};
    const int32_t rows[] = {0, 3};
    int32_t first = -1;
    EXPECT_EQ(MoveRowsBeforeRow(order.data(), 5, rows, 2, 2, &first), 2);
    EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 3, 0, 1}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(MoveRowsBeforeRow(order.data(), 5, rows, 2, 5, &first), 2);
    EXPECT_EQ(order, (std::vector<int32_t>{4, 3, 1, 2, 0}));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(MoveRowsBeforeRow(order.data(), 5, rows, 2, 3, &first), kRowsNotMoved);
    EXPECT_EQ(order, (std::vector<int32_t>{4, 3, 1, 2, 0}));
}

TEST(RowReorder, BadArgumentsLeaveTheOrderAlone)
{
    std::vector<int32_t> order = Identity(5);
    const int32_t outside[] = {1, 5};
    const int32_t negative[] = {-1};
    const int32_t one[] = {1};
    EXPECT_EQ(MoveDraggedRowsOntoRow(order.data(), 5, outside, 2, 0, nullptr), kRowMoveFailed);
    EXPECT_EQ(MoveDraggedRowsOntoRow(order.data(), 5, negative, 1, 3, nullptr), kRowMoveFailed);
    EXPECT_EQ(MoveDraggedRowsOntoRow(order.data(), 5, one, 0, 3, nullptr), kRowMoveFailed);
    EXPECT_EQ(MoveDraggedRowsOntoRow(order.data(), 5, nullptr, 1, 3, nullptr), kRowMoveFailed);
    EXPECT_EQ(MoveDraggedRowsOntoRow(nullptr, 5, one, 1, 3, nullptr), kRowMoveFailed);
    EXPECT_EQ(MoveDraggedRowsOntoRow(order.data(), 0, one, 1, 0, nullptr), kRowMoveFailed);
    EXPECT_EQ(MoveDraggedRowsOntoRow(order.data(), 5, one, 1, 9, nullptr), kRowsNotMoved);
    EXPECT_EQ(MoveRowsBeforeRow(order.data(), 5, one, 1, 6, nullptr), kRowMoveFailed);
    EXPECT_EQ(MoveRowsBeforeRow(order.data(), 5, one, 1, -1, nullptr), kRowMoveFailed);
    EXPECT_EQ(order, Identity(5));
}

TEST(RowReorder, EveryDropKeepsEachEntryOnce)
{
    // All single and paired drags on seven rows: the result is a permutation, and the moved
    // block holds the dragged entries in their row order.
    const int32_t n = 7;
    for (int32_t a = 0; a < n; a++)
        for (int32_t b = a; b < n; b++)
            for (int32_t drop = 0; drop < n; drop++) {
                std::vector<int32_t> order = Identity(n);
                const int32_t rows[] = {a, b};
                int32_t first = -1;
                int32_t moved = MoveDraggedRowsOntoRow(order.data(), n, rows, 2, drop, &first);
                std::vector<int32_t> sorted = order;
                std::sort(sorted.begin(), sorted.end());
                ASSERT_EQ(sorted, Identity(n));
                if (moved == 0) {
                    EXPECT_EQ(order, Identity(n));
                    continue;
                }
                ASSERT_EQ(moved, a == b ? 1 : 2);
                EXPECT_EQ(order[first], a);
                if (a != b) EXPECT_EQ(order[first + 1], b);
            }
}

} // namespace
