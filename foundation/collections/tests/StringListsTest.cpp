/*
 * Checks three text lists: SymbolicStack, SymbolicStackWithIndex, which keeps a 64-bit index
 * beside each text, and TextList, which counts repeated inserts. The two stacks share a cursor
 * that GetFirst, GetItem and GetNext move, so the order of calls inside a test is part of what it
 * checks. A failed call answers nullptr or 0 and leaves the caller's text and index alone. The
 * TextList tests run on the ListLogTest fixture and read its log through TakeLog, which also
 * empties it.
 */
#include "foundation/collections/StringLists.h"
#include "foundation/collections/tests/ListTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Turns an answer into a comparable string. A std::string must not be built from a null pointer,
// so null becomes a visible marker that also differs from the empty text.
std::string S(const char* text)
{
    return text ? std::string(text) : std::string("<null>");
}

TEST(StringLists, SymbolicStackCursorInsertAndDelete)
{
    SymbolicStack stack;
    char dst[16] = "untouched";
    EXPECT_EQ(stack.GetFirst(), nullptr);
    EXPECT_EQ(stack.GetLast(), nullptr);
    EXPECT_EQ(stack.GetNext(), nullptr);
    EXPECT_EQ(stack.Pop(dst), 0);
    EXPECT_EQ(stack.Drop(), 0);
    EXPECT_STREQ(stack.CopyLast(dst, sizeof dst), "");   // an empty list copies the empty text

    // A null text is stored as an empty item, so GetFirst answers "" here and not the nullptr of
    // an empty list.
    EXPECT_EQ(stack.Push(nullptr), 1);
    ASSERT_NE(stack.GetFirst(), nullptr);
    EXPECT_STREQ(stack.GetFirst(), "");
    stack.Drop();

    const char* pushed[] = {"a", "b", "c"};
    for (const char* t : pushed) EXPECT_EQ(stack.Push(t), 1);
    // Compares addresses, not contents: the stored text must not be the caller's literal.
    EXPECT_NE(stack.GetItem(0), pushed[0]);   // an own copy
    struct Step {
        const char* what;
        std::string answer;
    };
    // The calls run in this order because each depends on the cursor left by the one before. S
    // copies every answer at once, and the comparison follows when all are collected.
    std::vector<Step> steps;
    steps.push_back({"first", S(stack.GetFirst())});
    steps.push_back({"last", S(stack.GetLast())});
    steps.push_back({"next after last", S(stack.GetNext())});   // GetLast left the cursor on a
    // Index 3 is one past the end of three items. The failed call leaves the cursor on b, which is
    // why the next step expects c.
    steps.push_back({"item 3", S(stack.GetItem(3))});
    steps.push_back({"next", S(stack.GetNext())});
    steps.push_back({"next at end", S(stack.GetNext())});
    const std::vector<std::string> expected = {"a", "c", "b", "<null>", "c", "<null>"};
    for (size_t i = 0; i < steps.size(); i++) EXPECT_EQ(steps[i].answer, expected[i]) << steps[i].what;

    std::strcpy(dst, "untouched");
    EXPECT_EQ(stack.GetItemCopy(3, dst), 0);
    EXPECT_STREQ(dst, "untouched");
    EXPECT_EQ(stack.GetItemCopy(1, dst), 1);
    EXPECT_STREQ(dst, "b");

    EXPECT_EQ(stack.Pop(dst), 1);
    EXPECT_STREQ(dst, "c");
    EXPECT_EQ(stack.Howmany(), 2);
    EXPECT_EQ(stack.GetNext(), nullptr);   // the cursor is on b, now the last
    EXPECT_STREQ(stack.GetLast(), "b");
    EXPECT_STREQ(stack.CopyLast(dst), "b");
    // Pop accepts a null destination: b is removed without being copied, and the following Pop
    // finds a.
    EXPECT_EQ(stack.Pop(nullptr), 1);
    EXPECT_EQ(stack.Pop(dst), 1);
    EXPECT_STREQ(dst, "a");
    EXPECT_EQ(stack.Howmany(), 0);
}

// The size counts the terminating zero, and a cut never splits a UTF-8 character. With size 3
// there is room for two bytes, but the second would be the first half of é, so only "x" is copied;
// size 4 takes é whole.
TEST(StringLists, BoundedCopiesNeverOverrun)
{
    SymbolicStack stack;
    stack.Push("abcdefgh");
    stack.Push("x\xC3\xA9y");   // "xéy": the é is two bytes
    struct Case {
        size_t size;
        const char* expected;
    } cases[] = {{1, ""}, {2, "x"}, {3, "x"}, {4, "x\xC3\xA9"}, {5, "x\xC3\xA9y"}, {64, "x\xC3\xA9y"}};
    for (const Case& c : cases) {
        char buffer[8];
        // The filler shows any byte written behind the terminator. The size of 64 is larger than
        // the buffer, which works because the text needs just five bytes.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(stack.CopyLast(buffer, c.size), buffer);
        EXPECT_STREQ(buffer, c.expected) << c.size;
        for (size_t i = std::strlen(c.expected) + 1; i < sizeof buffer; i++) EXPECT_EQ(buffer[i], '#') << c.size;
    }
    char four[4];
    EXPECT_EQ(stack.GetItemCopy(0, four, sizeof four), 1);
    EXPECT_STREQ(four, "abc");
    // Removes the text with the é, so that the Pop below meets "abcdefgh" and has to cut it to
    // three characters.
    stack.Drop();
    EXPECT_EQ(stack.Pop(four, sizeof four), 1);
    EXPECT_STREQ(four, "abc");

    SymbolicStackWithIndex indexed;
    int64_t index = 0;
    indexed.Push("abcdefgh", 9);
    EXPECT_EQ(indexed.Pop(four, sizeof four, &index), 1);
    EXPECT_STREQ(four, "abc");
    EXPECT_EQ(index, 9);
}

TEST(StringLists, SymbolicStackWithIndexKeepsSixtyFourBits)
{
    SymbolicStackWithIndex stack;
    int64_t index = -1;
    char dst[32];
    EXPECT_EQ(stack.GetFirst(&index), nullptr);
    EXPECT_EQ(stack.GetLast(&index), nullptr);
    EXPECT_EQ(stack.Pop(dst, &index), 0);
    EXPECT_EQ(index, -1);   // untouched

    // Bit 33 lies outside 32 bits, so an index narrowed on the way in or out would come back as 0.
    stack.Push("block", int64_t{1} << 33);
    stack.Push(nullptr, -5);
    EXPECT_STREQ(stack.GetItem(0, &index), "block");
    EXPECT_EQ(index, int64_t{1} << 33);
    EXPECT_STREQ(stack.GetNext(&index), "");
    EXPECT_EQ(index, -5);
    // A fresh value, since -5 from the previous call would hide whether the failing GetNext wrote
    // to it.
    index = 7;
    EXPECT_EQ(stack.GetNext(&index), nullptr);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(stack.GetItemCopy(2, dst, &index), 0);
    EXPECT_EQ(index, 7);
    EXPECT_STREQ(stack.CopyLast(dst, &index), "");
    EXPECT_EQ(index, -5);
    EXPECT_EQ(stack.Drop(), 1);
    EXPECT_EQ(stack.Pop(dst, &index), 1);
    EXPECT_STREQ(dst, "block");
    EXPECT_EQ(index, int64_t{1} << 33);
    EXPECT_EQ(stack.Howmany(), 0);
}

using TextListTest = ListLogTest;

TEST_F(TextListTest, InsertIfNotExistTable)
{
    struct Insert {
        const char* text;
        double x, y;
        int result;
    };
    // What the list must hold afterwards. The hits include the first insert, and the extremes
    // cover the points of all inserts that fell on the entry.
    struct Held {
        const char* text;
        int32_t hits;
        double minX, maxX, minY, maxY;
    };
    // In the third case "b" comes at (0, 0) and "B" at (-1, 2). They share one entry with 2 hits,
    // x from -1 to 0 and y from 0 to 2, under the spelling that came first.
    struct Case {
        const char* name;
        int caseSensitive;
        std::vector<Insert> inserts;
        std::vector<Held> held;
    } cases[] = {
        {"case folded", 0, {{"Shale", 1, 10, 1}, {"SHALE", 3, 5, 0}}, {{"Shale", 2, 1, 3, 5, 10}}},
        {"case sensitive", 1, {{"Shale", 1, 10, 1}, {"SHALE", 3, 5, 1}},
         {{"Shale", 1, 1, 1, 10, 10}, {"SHALE", 1, 3, 3, 5, 5}}},
        {"order of first appearance", 0,
         {{"b", 0, 0, 1}, {"a", 5, 5, 1}, {"B", -1, 2, 0}, {"c", 1, 1, 1}, {"A", 6, 4, 0}},
         {{"b", 2, -1, 0, 0, 2}, {"a", 2, 5, 6, 4, 5}, {"c", 1, 1, 1, 1, 1}}},
        {"a NaN changes no extreme", 0, {{"n", 1, 1, 1}, {"N", std::nan(""), std::nan(""), 0}},
         {{"n", 2, 1, 1, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextList list;
        for (const Insert& in : c.inserts) {
            // Starts at a value that is neither answer, so the list has to set it, also for a
            // repeat that inserts nothing.
            int ok = -1;
            EXPECT_EQ(list.InsertIfNotExist(in.text, c.caseSensitive, &ok, in.x, in.y), in.result) << in.text;
            EXPECT_EQ(ok, 1);
        }
        ASSERT_EQ(list.Howmany(), static_cast<int32_t>(c.held.size()));
        for (int32_t i = 0; i < list.Howmany(); i++) {
            double minX = 0, maxX = 0, minY = 0, maxY = 0;
            EXPECT_STREQ(list.GetText(i), c.held[i].text);
            EXPECT_EQ(list.NumHits(i, &minX, &maxX, &minY, &maxY), c.held[i].hits);
            EXPECT_EQ(minX, c.held[i].minX);
            EXPECT_EQ(maxX, c.held[i].maxX);
            EXPECT_EQ(minY, c.held[i].minY);
            EXPECT_EQ(maxY, c.held[i].maxY);
        }
    }
}

TEST_F(TextListTest, NumHitsOutOfRangeIsLoggedAndClearHitsResets)
{
    TextList list;
    int ok = 0;
    list.InsertIfNotExist("a", 0, &ok, 0, 0);
    list.InsertIfNotExist("b", 0, &ok, 0, 0);
    list.InsertIfNotExist("c", 0, &ok, 0, 0);
    list.InsertIfNotExist("c", 0, &ok, 0, 0);
    // Discards what the inserts may have logged, so that the text read below comes from NumHits
    // alone.
    TakeLog();
    double minX = 42;
    EXPECT_EQ(list.NumHits(5, &minX, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(minX, 42);
    std::string log = TakeLog();
    EXPECT_NE(log.find("TextList::NumHits"), std::string::npos) << log;
    EXPECT_NE(log.find("use the index (outside bounds)"), std::string::npos) << log;
    EXPECT_EQ(list.GetText(3), nullptr);

    list.ClearHits();
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(list.NumHits(i, nullptr, nullptr, nullptr, nullptr), 0);
    // The log was emptied above, so this covers the valid NumHits calls and also GetText(3), which
    // answers null without logging.
    EXPECT_EQ(TakeLog(), "");
}

}   // namespace
