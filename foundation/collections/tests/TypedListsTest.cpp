/*
 * Checks the typed lists against one shared set of cursor, insert and delete rules. CheckValueList
 * runs them on lists that answer values, where a none value stands for failure, and
 * CheckRecordList on lists that answer pointers into their own items. The later tests cover what
 * single lists add: stepping back, removing empty ranges, out parameters, searching by point and a
 * bounded push into a plain array. Every list has one cursor, moved by many of the calls, so the
 * expectations hold only in the order written.
 */
#include "foundation/collections/TypedLists.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Must stay above CheckValueList. The point type is declared outside this unnamed namespace, so
// argument-dependent lookup does not find the operator and the template sees it only if it is
// declared first.
bool operator==(const longPoint& a, const longPoint& b)
{
    return a.v == b.v && a.h == b.h;
}

// The common cursor, insert and delete behaviour of every value list, given three
// distinct values and the list's two none answers.
template <typename List, typename V>
void CheckValueList(const V (&values)[3], V none, V noneOfLast)
{
    List list;
    // Starts as a value the list could really hold, so the failing Pop below can be seen to leave
    // it alone.
    V out = values[0];
    EXPECT_EQ(list.Howmany(), 0);
    EXPECT_TRUE(list.GetItem(0) == none);
    EXPECT_TRUE(list.GetFirst() == none);
    EXPECT_TRUE(list.GetNext() == none);
    // GetLast has a none answer of its own: FloatStack answers 0.0 from the other getters but
    // UNDEFINED_VALUE here.
    EXPECT_TRUE(list.GetLast() == noneOfLast);
    EXPECT_EQ(list.Pop(&out), 0);
    EXPECT_TRUE(out == values[0]);   // untouched
    EXPECT_EQ(list.Drop(), 0);

    for (const V& v : values) EXPECT_EQ(list.Push(v), 1);
    EXPECT_EQ(list.Howmany(), 3);
    EXPECT_TRUE(list.GetNext() == none);   // Push left the cursor on the last item
    EXPECT_TRUE(list.GetFirst() == values[0]);
    EXPECT_TRUE(list.GetLast() == values[2]);   // does not move the cursor
    EXPECT_TRUE(list.GetNext() == values[1]);
    EXPECT_TRUE(list.GetItem(3) == none);       // out of range leaves the cursor
    EXPECT_TRUE(list.GetItem(-1) == none);
    EXPECT_TRUE(list.GetNext() == values[2]);
    EXPECT_TRUE(list.GetNext() == none);        // at the end the cursor stays
    EXPECT_TRUE(list.GetItem(0) == values[0]);
    EXPECT_TRUE(list.GetItem(2) == values[2]);

    EXPECT_EQ(list.Pop(&out), 1);
    EXPECT_TRUE(out == values[2]);
    EXPECT_EQ(list.Howmany(), 2);
    EXPECT_TRUE(list.GetNext() == none);   // the new last item is current
    // Drop takes values[1] away without handing it out, so the following Pop must answer
    // values[0].
    EXPECT_EQ(list.Drop(), 1);
    EXPECT_EQ(list.Pop(&out), 1);
    EXPECT_TRUE(out == values[0]);
    EXPECT_EQ(list.Howmany(), 0);
    EXPECT_TRUE(list.GetFirst() == none);
    EXPECT_EQ(list.Push(values[1]), 1);   // usable again after emptying
    EXPECT_TRUE(list.GetFirst() == values[1]);
}

TEST(TypedLists, ValueListsShareTheCursorInsertAndDeleteRules)
{
    {
        SCOPED_TRACE("IntegerStack");
        const int32_t v[3] = {7, -3, 1 << 30};
        CheckValueList<IntegerStack>(v, -1000000, -1000000);
    }
    {
        SCOPED_TRACE("FloatStack");
        // The undefined value is itself a legal item, and it must come back from GetNext, GetItem
        // and Pop like any other number.
        const double v[3] = {1.5, -2.25, UNDEFINED_VALUE};
        CheckValueList<FloatStack>(v, 0.0, UNDEFINED_VALUE);
    }
    {
        SCOPED_TRACE("VERYLONGUNIQUEIDENTIFIERStack");
        // The second value has all 64 bits set and the first has only bit 40, so storage of 32
        // bits would change both.
        const VERYLONGUNIQUEIDENTIFIER v[3] = {1ull << 40, 0xFFFFFFFFFFFFFFFFull, 5};
        CheckValueList<VERYLONGUNIQUEIDENTIFIERStack>(v, VERYLONGUNIQUEIDENTIFIER{0}, VERYLONGUNIQUEIDENTIFIER{0});
    }
    {
        SCOPED_TRACE("longPointStack");
        const longPoint v[3] = {{1, 2}, {3, 4}, {-5, 6}};
        CheckValueList<longPointStack>(v, longPoint{-100000, -100000}, longPoint{-100000, -100000});
    }
}

TEST(TypedLists, ValueListSpecialAnswers)
{
    // For the value lists the answer alone cannot tell a stored none from a missing item; Howmany
    // can.
    IntegerStack integers;
    integers.Push(-1000000);
    EXPECT_EQ(integers.GetFirst(), -1000000);   // a stored none looks like none

    longPointStack points;
    EXPECT_EQ(points.GetPointerToLastlongPoint(), nullptr);
    points.Push(longPoint{1, 2});
    points.Push(longPoint{8, 9});
    points.GetFirst();
    // The pointer leads to the stored item and not to a copy, so the write shows in the later
    // GetLast and GetNext.
    points.GetPointerToLastlongPoint()->h = 5;
    EXPECT_TRUE(points.GetLast() == (longPoint{8, 5}));
    EXPECT_TRUE(points.GetNext() == (longPoint{8, 5}));   // the cursor stayed on the first
}

// The same rules for the record lists, which answer pointers into their items.
template <typename List, typename R>
void CheckRecordList(const R (&records)[3])
{
    // Unlike the string lists, which store a null text as an empty one, these refuse a null record
    // and stay empty.
    List list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.Push(nullptr), 0);
    EXPECT_EQ(list.Howmany(), 0);

    for (const R& r : records) EXPECT_EQ(list.Push(&r), 1);
    R* first = list.GetFirst();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &records[0]);   // a copy
    // memcmp looks at the whole record, so one helper serves types that have no comparison
    // operator.
    EXPECT_EQ(std::memcmp(first, &records[0], sizeof(R)), 0);
    EXPECT_EQ(std::memcmp(list.GetLast(), &records[2], sizeof(R)), 0);
    EXPECT_EQ(std::memcmp(list.GetNext(), &records[1], sizeof(R)), 0);
    // Puts the cursor on item 1 and keeps the address. The two pushes that follow must not move
    // the record in memory.
    R* middle = list.GetItem(1);
    list.Push(&records[0]);
    list.Push(&records[1]);
    EXPECT_EQ(list.GetItem(1), middle);   // pointers stay valid while others are pushed
    // The GetItem(1) just before has brought the cursor back from the pushed items, so the next
    // one is item 2.
    R* next = list.GetNext();
    EXPECT_EQ(next, list.GetItem(2));
    EXPECT_EQ(list.Drop(), 1);
    EXPECT_EQ(list.Howmany(), 4);
    // The cursor stood on item 2 of five. Drop has moved it to the new last item, index 3, and
    // nothing follows that.
    EXPECT_EQ(list.GetNext(), nullptr);
}

// True when a call of Pop with a record pointer compiles for the list. It lets the test state
// which lists offer no Pop without failing to build.
template <typename List, typename R>
concept HasPop = requires(List list, R* record) { list.Pop(record); };

TEST(TypedLists, RecordListsShareTheCursorInsertAndDeleteRules)
{
    const Rect rects[3] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    CheckRecordList<RectStack>(rects);
    const DFPRect drects[3] = {{1, 2, 3, 4}, {-1, -2, -3, -4}, {0.5, 0.25, 0, 1}};
    CheckRecordList<DFPRectStack>(drects);
    const RGBColor colours[3] = {{1, 2, 3}, {65535, 0, 0}, {0, 0, 65535}};
    CheckRecordList<RGBColorStack>(colours);
    // The braces zero every field, so one distinct field is enough to tell the three records
    // apart.
    RGBColorAndIndex indexed[3] = {};
    for (int i = 0; i < 3; i++) indexed[i].index = i + 1;
    CheckRecordList<RGBColorAndIndexStack>(indexed);
    const BlockOfLong blocks[3] = {{{1, 2, 3, 4, 5}}, {{6, 7, 8, 9, 10}}, {{0, 0, 0, 0, 1}}};
    CheckRecordList<BlockOfLongStack>(blocks);
    const BlockOf_3_Longs threes[3] = {{{1, 2, 3}}, {{4, 5, 6}}, {{7, 8, 9}}};
    CheckRecordList<BlockOf_3_LongsStack>(threes);
    TextBoxStructure boxes[3] = {};
    for (int i = 0; i < 3; i++) boxes[i].type = i + 1;
    CheckRecordList<TextBoxStructureStack>(boxes);
    ThematicPaneTransFormAndDFPRect panes[3] = {};
    for (int i = 0; i < 3; i++) panes[i].xMin = i - 1;
    CheckRecordList<ThematicPaneTransFormAndDFPRectStack>(panes);
    AxisExtremalsWithID extremes[3] = {};
    for (int i = 0; i < 3; i++) extremes[i].chartTypeID = i + 10, extremes[i].rightY.step = i;
    CheckRecordList<AxisExtremalsWithIDStack>(extremes);
    // Supplies a real address for the pointer field; the second pair holds null, which must be
    // stored like any other value.
    int anchor = 0;
    const VoidPointerAndLong pairs[3] = {{&anchor, 1}, {nullptr, 2}, {&anchor, 3}};
    CheckRecordList<VoidPointerAndLongStack>(pairs);
    const FromToColorStruct ranges[3] = {{0, 4, {}}, {5, 9, {}}, {10, 12, {1, 1, 1}}};
    CheckRecordList<FromToColorStack>(ranges);

    // Checked at build time: giving one of these two lists a Pop stops the compilation here.
    static_assert(!HasPop<TextBoxStructureStack, TextBoxStructure>);
    static_assert(!HasPop<FromToColorStack, FromToColorStruct>);
    static_assert(HasPop<RectStack, Rect>);
}

TEST(TypedLists, RecordPopAndInPlaceChange)
{
    AxisExtremalsWithIDStack stack;
    AxisExtremalsWithID a = {}, out = {};
    a.chartTypeID = 4;
    a.lowerX.maximum = 9.5;
    stack.Push(&a);
    // Push has copied the record, so this changes the stored one and not the local variable. Pop
    // must bring back the new minimum together with the maximum set before the push.
    stack.GetFirst()->lowerX.minimum = -1;   // the owner changes the stored record
    EXPECT_EQ(stack.Pop(&out), 1);
    EXPECT_EQ(out.chartTypeID, 4);
    EXPECT_EQ(out.lowerX.minimum, -1);
    EXPECT_EQ(out.lowerX.maximum, 9.5);
    EXPECT_EQ(stack.Pop(&out), 0);
}

TEST(TypedLists, BlockOfThreeLongsStepsBack)
{
    BlockOf_3_LongsStack stack;
    EXPECT_EQ(stack.GetCurrent(), nullptr);
    EXPECT_EQ(stack.GetPrevious(), nullptr);
    for (int32_t i = 1; i <= 3; i++) {
        BlockOf_3_Longs b = {{i, i, i}};
        stack.Push(&b);
    }
    // Push leaves the cursor on the newest item, so the walk starts at 3 and steps back over 2 to
    // 1.
    EXPECT_EQ(stack.GetCurrent()->longs[0], 3);
    EXPECT_EQ(stack.GetPrevious()->longs[0], 2);
    EXPECT_EQ(stack.GetPrevious()->longs[0], 1);
    EXPECT_EQ(stack.GetPrevious(), nullptr);   // on the first item the cursor stays
    EXPECT_EQ(stack.GetCurrent()->longs[0], 1);
}

// A range covers to - from + 1 rows. From 7 to 6 is 0 rows and goes, while from 5 to 5 is one row
// and stays. The table puts empty ranges at the start, in the middle and at the end, and also
// covers a list that loses everything and one that had nothing.
TEST(TypedLists, KillRangesLessThanOneTable)
{
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> ranges, kept;
        int32_t nextFrom;   // from row answered by GetNext afterwards, or -1 for none
    } cases[] = {
        {{{0, 4}, {7, 6}, {9, 8}, {12, 15}}, {{0, 4}, {12, 15}}, -1},   // the walk ends on the last
        {{{3, 2}, {0, 4}, {5, 5}}, {{0, 4}, {5, 5}}, -1},
        {{{0, 4}, {6, 5}}, {{0, 4}}, -1},                                // a removed last item
        {{{1, 0}, {2, 1}}, {}, -1},
        {{}, {}, -1},
    };
    for (const Case& c : cases) {
        FromToColorStack stack;
        for (auto [from, to] : c.ranges) {
            FromToColorStruct r = {from, to, {}};
            stack.Push(&r);
        }
        stack.KillRangesLessThanOne();
        std::vector<std::pair<int32_t, int32_t>> kept;
        ASSERT_EQ(stack.Howmany(), static_cast<int32_t>(c.kept.size()));
        // Asked before the loop below, because GetFirst would move the cursor that the removal
        // left behind.
        FromToColorStruct* next = stack.GetNext();
        EXPECT_EQ(next ? next->from : -1, c.nextFrom);
        for (FromToColorStruct* r = stack.GetFirst(); r; r = stack.GetNext()) kept.push_back({r->from, r->to});
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(TypedLists, OutListsLeaveOutParametersOnFailure)
{
    XYFloatStack xy;
    double x = 42, y = 43;
    EXPECT_EQ(xy.GetFirst(&x, &y), 0);
    xy.Push(1, 2);
    xy.Push(3, 4);
    EXPECT_EQ(xy.GetFirst(&x, &y), 1);
    EXPECT_EQ(xy.GetNext(&x, &y), 1);
    EXPECT_EQ(x, 3);
    // Both are reset so that a write by the failing GetNext would show.
    x = y = 42;
    EXPECT_EQ(xy.GetNext(&x, &y), 0);
    EXPECT_EQ(x, 42);
    EXPECT_EQ(y, 42);
    // Removes (3, 4). One item is left, so index 1 is out of range in the check that follows.
    EXPECT_EQ(xy.Pop(&x, &y), 1);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(xy.GetItem(1, &x, &y), 0);

    XY_Code_FloatStack coded;
    int32_t code = 0;
    coded.Push(1, 2, 77);
    EXPECT_EQ(coded.GetLast(&x, &y, &code), 1);
    EXPECT_EQ(code, 77);
    EXPECT_EQ(coded.Pop(&x, &y, &code), 1);
    EXPECT_EQ(coded.Pop(&x, &y, &code), 0);

    XYZV_Code_FloatStack solid;
    double z = 0, v = 0;
    solid.Push(1, 2, 3, 4, 5);
    // The second item differs in all five numbers, so a mixed-up out parameter or a cursor that
    // stood still would show.
    solid.Push(6, 7, 8, 9, 10);
    EXPECT_EQ(solid.GetItem(0, &x, &y, &z, &v, &code), 1);
    EXPECT_EQ(z, 3);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(code, 5);
    // GetItem(0) has moved the cursor to the first item, which makes this the second.
    EXPECT_EQ(solid.GetNext(&x, &y, &z, &v, &code), 1);
    EXPECT_EQ(code, 10);
}

TEST(TypedLists, SubscriberPolygonsFindAndItems)
{
    XY_AndSubscriberPolygons points;
    // Multiples of three differ from the zeros in the receiving array, so the comparison after
    // GetItem proves that all sixteen were copied.
    int32_t sixteen[16], back[16] = {};
    for (int i = 0; i < 16; i++) sixteen[i] = i * 3;
    EXPECT_EQ(points.GetFirst(), nullptr);
    points.Push(0.0, 0.0, sixteen);
    // The returned address serves as the identity of the item: Find and GetNext must later answer
    // this same pointer.
    XY_AndSubscriberPolygonsItem* second = points.PushReturnItemPtr(1.0, 2.0, sixteen);
    ASSERT_NE(second, nullptr);
    points.Push(std::nan(""), 5.0, nullptr);

    int32_t index = -7;
    EXPECT_EQ(points.Find(1.0, 2.0, &index), second);
    EXPECT_EQ(index, 1);
    // Set again to a value that is no index, to show that a failed search leaves it alone.
    index = -7;
    EXPECT_EQ(points.Find(std::nan(""), 5.0, &index), nullptr);   // a NaN never matches
    EXPECT_EQ(index, -7);
    double x = 0, y = 0;
    EXPECT_EQ(points.GetNext(&x, &y), 0);   // a failed search ends on the last item

    EXPECT_EQ(points.GetItem(1, &x, &y, back), 1);
    EXPECT_EQ(std::memcmp(back, sixteen, sizeof back), 0);
    EXPECT_EQ(points.GetFirst(&x, &y), 1);
    EXPECT_EQ(points.GetNext(), second);
    // The array still holds the multiples of three from GetItem, with 45 in its last place, so the
    // zero found below must have been written by this Pop.
    EXPECT_EQ(points.Pop(&x, &y, back), 1);
    EXPECT_EQ(back[15], 0);   // pushed without integers: all zero
    EXPECT_EQ(points.Howmany(), 2);
}

// A full vector loses its oldest value and shifts the others down. With room for 3, the values 1,
// 2, 3 fill it; pushing 4 drops 1 and leaves 2, 3, 4 with the count still at 3.
TEST(TypedLists, FixedMaximumSizeVectorStackPushTable)
{
    struct Case {
        int32_t capacity;
        std::vector<double> pushes;
        std::vector<double> held;
    } cases[] = {
        {3, {1, 2, 3, 4}, {2, 3, 4}},
        {3, {1, 2}, {1, 2}},
        {1, {1, 2, 3}, {3}},
        {4, {1, 2, 3, 4, 5, 6}, {3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        std::vector<double> vector(c.capacity, -1);
        int32_t count = 0;
        for (double value : c.pushes) FixedMaximumSizeVectorStackPush(vector.data(), c.capacity, &count, value);
        EXPECT_EQ(count, static_cast<int32_t>(c.held.size()));
        // Cuts off the places never filled, which still hold the -1 from the construction, so that
        // only held values are compared.
        vector.resize(count);
        EXPECT_EQ(vector, c.held);
    }
    double one[1] = {0};
    int32_t count = 0;
    FixedMaximumSizeVectorStackPush(one, 0, &count, 5);   // no room: nothing happens
    EXPECT_EQ(count, 0);
}

}   // namespace
