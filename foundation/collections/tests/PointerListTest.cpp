/*
 * Tests VoidPointerStack, a list of untyped pointers with a cursor, by spelling its state as text:
 * one letter per stored pointer, plus the index and letter under the cursor. Two tables hold most
 * of the checks; each row fills a fresh list from a string, makes one call through a lambda, and
 * compares the result, then the cursor, then the contents. That order matters because reading by
 * position moves the cursor. The second table also compares what reached the error log, and
 * separate tests cover the empty list, positioned access, stored nulls and object lifetime.
 */
#include "foundation/collections/PointerList.h"
#include "foundation/collections/tests/ListTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Letters stand for pointers to distinct objects; '0' stands for a stored null.
char objects[26];
// Accepts only 'a' to 'z' and '0'; the index is not checked. 'c' gives the address of objects[2],
// and the same letter gives the same address each time, so it can be searched for later.
void* P(char letter)
{
    return letter == '0' ? nullptr : &objects[letter - 'a'];
}
// Reverses P by taking the distance from the start of the array, so p must be null or point into
// objects. A null returned by a list call also reads as '0', just like a stored null.
char Letter(void* p)
{
    return p ? static_cast<char>('a' + (static_cast<char*>(p) - objects)) : '0';
}

// Pushes in string order, so the last letter becomes the last item and the cursor rests on it. A
// failed ASSERT_EQ leaves only this helper; the calling test carries on with a partly filled list.
void PointerListTestFill(VoidPointerStack& list, const std::string& letters)
{
    for (char c : letters) ASSERT_EQ(list.Push(P(c)), 1);
}

// The stored pointers by position (GetItem, so nulls do not end the walk).
std::string Contents(VoidPointerStack& list)
{
    std::string s;
    // Each GetItem moves the cursor, so it no longer stands where the tested call left it once
    // this loop has run.
    for (int32_t i = 0; i < list.Howmany(); i++) s += Letter(list.GetItem(i));
    return s;
}

// The cursor as "<index><letter>", read without disturbing the list's contents.
std::string PointerListCursor(VoidPointerStack& list)
{
    // An empty list has no item to name, so it gets its own mark before any index is worked out.
    if (list.Howmany() == 0) return "-";
    int index = CursorIndexByStepsBack(list);
    // A cursor on a stored null at index 1 reads "10": index 1, then the letter '0'.
    return std::to_string(index) + Letter(list.GetItem(index));
}

TEST(PointerList, EmptyListAnswersNothing)
{
    VoidPointerStack list;
    // Starts as a real address so that the null check after Pop proves that Pop wrote to it even
    // though it returned 0.
    void* out = &objects[0];
    EXPECT_EQ(list.Howmany(), 0);
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
    EXPECT_EQ(list.GetPrevious(), nullptr);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.Pop(&out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(list.Drop(), 0);
    EXPECT_EQ(list.GetCurrentsNextWithoutChangingCurrent(), nullptr);
    list.SetItem(P('a'));   // nothing to replace
    EXPECT_EQ(list.Howmany(), 0);
}

// Each case starts from a list, applies one call and checks its result, the contents and
// the cursor afterwards.
struct CursorCase {
    const char* name;
    // Pushed from left to right, so the call under test begins with the cursor on the last letter
    // unless the lambda moves it first.
    std::string start;
    // Returns long so that status codes, letters and packed pairs of letters fit one field; a call
    // without a result returns 0L.
    std::function<long(VoidPointerStack&)> call;
    // An expected null is the character '0', which is not the number 0 used for a refused call.
    long result;
    std::string contents;
    std::string cursor;
};

TEST(PointerList, CursorTable)
{
    const CursorCase cases[] = {
        {"push on empty", "", [](VoidPointerStack& l) { return l.Push(P('a')); }, 1, "a", "0a"},
        {"push on three", "abc", [](VoidPointerStack& l) { return l.Push(P('d')); }, 1, "abcd", "3d"},
        {"next on last stays", "abc",
         [](VoidPointerStack& l) { return (long)Letter(l.GetNext()); }, '0', "abc", "2c"},
        {"previous after a failed next", "abc",
         [](VoidPointerStack& l) {
             // Fails at the end and must leave the cursor on c. Had it run off the list,
             // GetPrevious could not be relied on to give b.
             l.GetNext();
             return (long)Letter(l.GetPrevious());
         },
         'b', "abc", "1b"},
        {"item out of range leaves the cursor", "abc",
         [](VoidPointerStack& l) {
             // Moves off the last item, so that an unchanged cursor (1b) differs from the one the
             // fill leaves (2c).
             l.GetItem(1);
             // Two nulls add up to 48 + 48 = 96. Even one 'a' is 97, so no real item can hide in
             // the sum.
             return (long)Letter(l.GetItem(3)) + Letter(l.GetItem(-1));
         },
         '0' + '0', "abc", "1b"},
        {"get last moves the cursor", "abc",
         [](VoidPointerStack& l) {
             // The fill already leaves the cursor on the last item, so without this step GetLast
             // would have nothing to move.
             l.GetFirst();
             return (long)Letter(l.GetLast());
         },
         'c', "abc", "2c"},
        {"pop of one", "a",
         [](VoidPointerStack& l) {
             void* p = nullptr;
             l.Pop(&p);
             return (long)Letter(p);
         },
         'a', "", "-"},
        {"pop of three", "abc",
         [](VoidPointerStack& l) {
             void* p = nullptr;
             l.Pop(&p);
             return (long)Letter(p);
         },
         'c', "ab", "1b"},
        {"drop of three", "abc", [](VoidPointerStack& l) { return l.Drop(); }, 1, "ab", "1b"},
        {"set item moves there", "abc",
         [](VoidPointerStack& l) {
             // The cursor goes from index 2 to the replaced item, and the count stays at three.
             l.SetItem(1, P('z'));
             return 0L;
         },
         0, "azc", "1z"},
        {"set item out of range", "abc",
         [](VoidPointerStack& l) {
             // Index 3 is one past the end of three items; the call must neither append nor move
             // the cursor.
             l.SetItem(3, P('z'));
             return 0L;
         },
         0, "abc", "2c"},
        {"look-ahead does not move", "abc",
         [](VoidPointerStack& l) {
             // Stands on the middle item so that both neighbours exist.
             l.GetItem(1);
             // Packs both letters into one number: 97 * 256 + 99 = 24931 for a and c. Swapped
             // neighbours would give a different value.
             return (long)Letter(l.GetCurrentsPreviousWithoutChangingCurrent()) * 256
                    + Letter(l.GetCurrentsNextWithoutChangingCurrent());
         },
         'a' * 256 + 'c', "abc", "1b"},
        {"look-back on the first item", "abc",
         [](VoidPointerStack& l) {
             l.GetFirst();
             return (long)Letter(l.GetCurrentsPreviousWithoutChangingCurrent());
         },
         '0', "abc", "0a"},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each row keeps one row's cursor and contents out of the next.
        VoidPointerStack list;
        PointerListTestFill(list, c.start);
        EXPECT_EQ(c.call(list), c.result);
        // The cursor first: reading the contents by position moves it.
        const std::string cursor = PointerListCursor(list);
        EXPECT_EQ(Contents(list) + "|" + cursor, c.contents + "|" + c.cursor);
    }
}

TEST(PointerList, PositionedAccessWalksFromTheCursor)
{
    VoidPointerStack list;
    PointerListTestFill(list, "abcdefghij");
    // The cursor starts on index 9 after the fill, so the three reads go back four, forward one
    // and back four.
    EXPECT_EQ(Letter(list.GetItem(5)), 'f');
    EXPECT_EQ(Letter(list.GetItem(6)), 'g');
    EXPECT_EQ(Letter(list.GetItem(2)), 'c');
    EXPECT_EQ(Letter(list.GetNext()), 'd');   // the cursor really is on item 2
}

TEST(PointerList, StoredNullEndsTheWalkButNotPositionedAccess)
{
    VoidPointerStack list;
    PointerListTestFill(list, "a0b");
    EXPECT_EQ(list.Howmany(), 3);
    EXPECT_EQ(Letter(list.GetFirst()), 'a');
    // The null stored at index 1 looks the same to the caller as the end of the list, though
    // Howmany still counts it.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(Letter(list.GetItem(2)), 'b');
    // The search gives -1 although b sits at index 2, because it ends at the null in front of it.
    EXPECT_EQ(list.GetPosOfItem(P('b')), -1);
}

TEST(PointerList, DestroyingLeavesTheObjectsAndPurePointers)
{
    // A heap object is used because the letters point into a static array, where there is nothing
    // to free.
    int* live = new int(7);
    {
        VoidPointerStack list;
        list.Push(live);
        list.SetPurePointer(P('a'), 0);
        list.SetPurePointer(P('b'), 1);
        // Only indexes 0 and 1 keep a value; a write to index 2 is ignored and reads back as null.
        list.SetPurePointer(P('c'), 2);
        EXPECT_EQ(list.GetPurePointer(0), P('a'));
        EXPECT_EQ(list.GetPurePointer(1), P('b'));
        EXPECT_EQ(list.GetPurePointer(2), nullptr);
        list.Drop();
        // Dropping the only item leaves the pure pointers alone, so they do not depend on the
        // list's contents.
        EXPECT_EQ(list.GetPurePointer(1), P('b'));
    }
    // The list has been destroyed at the end of the inner block, so this read comes after both
    // Drop and the destructor.
    EXPECT_EQ(*live, 7);   // a freed object would show under the address sanitizer
    delete live;
}

using PointerListSearch = ListLogTest;

struct SearchCase {
    const char* name;
    std::string start;
    std::function<long(VoidPointerStack&)> call;
    long result;
    std::string contents;
    std::string cursor;
    const char* logged;   // the message expected in the error log, or null for none
};

TEST_F(PointerListSearch, SearchInsertDeleteAndMoveTable)
{
    // Some cursor rules show only in the expected values. InsertBehindExisting leaves the cursor
    // on the existing item: c behind a in "ab" gives "acb" with 0a. After DeleteItem the cursor
    // takes the following item, or the new last one if the end was removed: "abc" without b gives
    // 1c, without c gives 1b.
    const SearchCase cases[] = {
        {"position of an item", "abc", [](VoidPointerStack& l) { return (long)l.GetPosOfItem(P('b')); }, 1,
         "abc", "1b", nullptr},
        {"set current", "abc",
         [](VoidPointerStack& l) {
             l.SetThisOneAsCurrent(P('b'));
             return 0L;
         },
         0, "abc", "1b", nullptr},
        {"set current of a pointer not held", "abc",
         [](VoidPointerStack& l) {
             l.SetThisOneAsCurrent(P('x'));
             return 0L;
         },
         0, "abc", "2c", "Not present in void stack1"},
        {"place as first", "ab", [](VoidPointerStack& l) { return (long)l.PlaceAsFirst(P('z')); }, 1, "zab",
         "0z", nullptr},
        {"place as first on empty", "", [](VoidPointerStack& l) { return (long)l.PlaceAsFirst(P('z')); }, 1,
         "z", "0z", nullptr},
        {"push if not held, held", "abc",
         [](VoidPointerStack& l) { return (long)l.PushIfNotAlreadyOnStack(P('b')); }, 0, "abc", "1b", nullptr},
        {"push if not held, new", "abc",
         [](VoidPointerStack& l) { return (long)l.PushIfNotAlreadyOnStack(P('d')); }, 1, "abcd", "3d", nullptr},
        {"insert behind the last", "ab",
         [](VoidPointerStack& l) { return (long)l.InsertBehindExisting(P('c'), P('b')); }, 1, "abc", "1b",
         nullptr},
        {"insert behind the first", "ab",
         [](VoidPointerStack& l) { return (long)l.InsertBehindExisting(P('c'), P('a')); }, 1, "acb", "0a",
         nullptr},
        {"insert behind a pointer not held", "ab",
         [](VoidPointerStack& l) { return (long)l.InsertBehindExisting(P('c'), P('x')); }, 0, "ab", "1b",
         nullptr},
        {"insert behind null", "ab",
         [](VoidPointerStack& l) { return (long)l.InsertBehindExisting(P('c'), nullptr); }, 0, "ab", "1b",
         nullptr},
        {"insert before the first refused", "ab",
         [](VoidPointerStack& l) {
             l.GetFirst();
             return (long)l.InsertBetweenCurrentAndPrevious(P('n'));
         },
         0, "ab", "0a", nullptr},
        {"insert before the last", "ab",
         [](VoidPointerStack& l) {
             // The cursor stays on b while n goes in before it, so its index rises from 1 to 2.
             l.GetLast();
             return (long)l.InsertBetweenCurrentAndPrevious(P('n'));
         },
         1, "anb", "2b", nullptr},
        {"delete the first of repeated", "aba", [](VoidPointerStack& l) { return (long)l.DeleteItem(P('a')); },
         1, "ba", "0b", nullptr},
        {"delete the last", "abc", [](VoidPointerStack& l) { return (long)l.DeleteItem(P('c')); }, 1, "ab",
         "1b", nullptr},
        {"delete the middle", "abc", [](VoidPointerStack& l) { return (long)l.DeleteItem(P('b')); }, 1, "ac",
         "1c", nullptr},
        {"delete the only", "a", [](VoidPointerStack& l) { return (long)l.DeleteItem(P('a')); }, 1, "", "-",
         nullptr},
        {"delete a pointer not held", "abc", [](VoidPointerStack& l) { return (long)l.DeleteItem(P('x')); }, 0,
         "abc", "2c", nullptr},
        {"delete previous of one", "a",
         [](VoidPointerStack& l) { return (long)l.DeleteCurrentsPreviousWithouChanginCurrent(); }, 0, "a", "0a",
         nullptr},
        {"delete previous of the last", "abc",
         [](VoidPointerStack& l) { return (long)l.DeleteCurrentsPreviousWithouChanginCurrent(); }, 1, "ac", "1c",
         nullptr},
        {"delete previous, the first goes", "abc",
         [](VoidPointerStack& l) {
             // With the cursor on b, a is removed; the cursor keeps its item but its index falls
             // from 1 to 0.
             l.GetItem(1);
             return (long)l.DeleteCurrentsPreviousWithouChanginCurrent();
         },
         1, "bc", "0b", nullptr},
        {"delete previous on the first item", "abc",
         [](VoidPointerStack& l) {
             // Nothing precedes the first item, yet the expected answer is 1 with the list
             // unchanged, while a list of one gives 0. A result of 1 therefore does not prove that
             // an item was removed.
             l.GetFirst();
             return (long)l.DeleteCurrentsPreviousWithouChanginCurrent();
         },
         1, "abc", "0a", nullptr},
        {"delete duplicates", "abacb",
         [](VoidPointerStack& l) {
             // The first occurrence of each pointer stays: in "abacb" indexes 2 and 4 go, and the
             // cursor ends on the first item.
             l.DeleteDuplicates();
             return 0L;
         },
         0, "abc", "0a", nullptr},
        {"delete duplicate nulls", "a00a0",
         [](VoidPointerStack& l) {
             // Nulls count as duplicates of each other, and a stored null does not stop the pass:
             // the a at index 3 is still removed.
             l.DeleteDuplicates();
             return 0L;
         },
         0, "a0", "0a", nullptr},
        {"move to first", "abc",
         [](VoidPointerStack& l) {
             l.MoveToFirst(P('c'));
             return 0L;
         },
         0, "cab", "0c", nullptr},
        {"move to first of two", "ab",
         [](VoidPointerStack& l) {
             l.MoveToFirst(P('b'));
             return 0L;
         },
         0, "ba", "0b", nullptr},
        {"move towards first", "abc",
         [](VoidPointerStack& l) {
             // Moves one place only, from index 2 to 1, and the cursor follows the moved item.
             l.MoveTowardsFirst(P('c'));
             return 0L;
         },
         0, "acb", "1c", nullptr},
        {"move towards first, already first", "abc",
         [](VoidPointerStack& l) {
             l.MoveTowardsFirst(P('a'));
             return 0L;
         },
         0, "abc", "0a", nullptr},
        {"move to last of two", "ab",
         [](VoidPointerStack& l) {
             l.MoveToLast(P('a'));
             return 0L;
         },
         0, "ba", "1a", nullptr},
        {"move to last", "abcd",
         [](VoidPointerStack& l) {
             l.MoveToLast(P('b'));
             return 0L;
         },
         0, "acdb", "3b", nullptr},
        {"move towards last", "abc",
         [](VoidPointerStack& l) {
             l.MoveTowardsLast(P('a'));
             return 0L;
         },
         0, "bac", "1a", nullptr},
        {"move towards last, to the end", "abc",
         [](VoidPointerStack& l) {
             l.MoveTowardsLast(P('b'));
             return 0L;
         },
         0, "acb", "2b", nullptr},
        {"move of null does nothing", "abc",
         [](VoidPointerStack& l) {
             // Index 1 is neither end, so a cursor moved by the null call would show. Unlike a
             // pointer that is not held, null logs nothing.
             l.GetItem(1);
             l.MoveToFirst(nullptr);
             return 0L;
         },
         0, "abc", "1b", nullptr},
        {"move to first, not held", "abc",
         [](VoidPointerStack& l) {
             l.MoveToFirst(P('x'));
             return 0L;
         },
         0, "abc", "2c", "Not present in void stack 2"},
        {"move towards first, not held", "abc",
         [](VoidPointerStack& l) {
             l.MoveTowardsFirst(P('x'));
             return 0L;
         },
         0, "abc", "2c", "Not present in void stack3"},
        {"move to last, not held", "abc",
         [](VoidPointerStack& l) {
             l.MoveToLast(P('x'));
             return 0L;
         },
         0, "abc", "2c", "Not present in void stack3"},
        {"move towards last, not held", "abc",
         [](VoidPointerStack& l) {
             l.MoveTowardsLast(P('x'));
             return 0L;
         },
         0, "abc", "2c", "Not present in void stack4"},
    };
    // Discards anything logged before the loop, so that the first row is judged on its own
    // messages.
    TakeLog();
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        VoidPointerStack list;
        PointerListTestFill(list, c.start);
        EXPECT_EQ(c.call(list), c.result);
        // The cursor first: reading the contents by position moves it.
        const std::string cursor = PointerListCursor(list);
        EXPECT_EQ(Contents(list) + "|" + cursor, c.contents + "|" + c.cursor);
        // Taken after the cursor and contents were read, so a message from those reads would also
        // fail a row that expects none.
        std::string log = TakeLog();
        // The added newline makes the message match up to the end of its line, so "stack1" would
        // not match "stack12".
        if (c.logged)
            EXPECT_NE(log.find(std::string(c.logged) + "\n"), std::string::npos) << log;
        else
            EXPECT_EQ(log, "");
    }
}

}   // namespace
