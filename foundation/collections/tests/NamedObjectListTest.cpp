#include "foundation/collections/NamedObjectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "foundation/collections/tests/ListTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/CFString.h"

namespace {

using List = SearchableBxNamedObjectList;

void Fill(List& list, const std::vector<std::string>& names)
{
    int ok = 0;
    for (const std::string& n : names) ASSERT_EQ(list.Insert(n.c_str(), &ok), 1);
}

std::vector<std::string> InsertionOrder(List& list)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Howmany(); ++i) out.push_back(list.GetPointerToTextAbsolutePos(i));
    return out;
}

std::vector<std::string> SortedOrder(List& list)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Howmany(); ++i) out.push_back(list.GetPointerToText(i));
    return out;
}

// The absolute positions in sorted order: tells apart entries with equal names.
std::vector<int32_t> SortedPositions(List& list)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.Howmany(); ++i) {
        int32_t abs = -1;
        list.GetPointerToText(i, &abs);
        out.push_back(abs);
    }
    return out;
}

// The name order as the halving-gap Shell sort over strcmpUpper leaves it, written
// straight from its description, for comparison with the list's own sort.
std::vector<int32_t> ReferenceHalvingGapOrder(const std::vector<std::string>& names)
{
    int32_t n = static_cast<int32_t>(names.size());
    std::vector<int32_t> a(n);
    for (int32_t i = 0; i < n; ++i) a[i] = i;
    for (int32_t gap = n / 2; gap > 0; gap /= 2)
        for (int32_t j = 0; j < n - gap; ++j)
            for (int32_t h = j; h >= 0; h -= gap) {
                if (!names[a[h]].empty() && strcmpUpper(names[a[h]].c_str(), names[a[h + gap]].c_str()) > 0)
                    std::swap(a[h], a[h + gap]);
                else
                    break;
            }
    return a;
}

class NamedObjectListLogTest : public ListLogTest {};

}  // namespace

TEST_F(NamedObjectListLogTest, EmptyListRefusesPositionsAndFindsNothing)
{
    List list;
    char text[8] = "x";
    EXPECT_EQ(list.Howmany(), 0);
    EXPECT_EQ(list.GetPointerToTextAbsolutePos(0), nullptr);
    EXPECT_EQ(list.GetPointerToText(0), nullptr);
    EXPECT_EQ(list.GetText(0, text, sizeof text), 0);
    EXPECT_EQ(list.GetPointerToDataAbsolutePos(0), nullptr);
    EXPECT_EQ(list.DeleteObjectAbsolutePos(0), 0);
    EXPECT_EQ(list.DeleteObjectSortedPos(-1), 0);
    EXPECT_EQ(list.MarkItemForDeletionAbsolutePos(0), 0);
    EXPECT_EQ(list.DoesItExist("a"), -1);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch("a"), -1);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearchCaseSensitiveLenOnly("a"), -1);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("a"), -1);
    EXPECT_EQ(list.SortObjectList(), 0);
    EXPECT_EQ(list.DeleteAllItemsMarkedForDeletion(), 1);
    std::string log = TakeLog();
    for (const char* m : {"Index err 5", "Index err 4", "Index err 2", "Index err 12", "Index err 11", "Index err 14"})
        EXPECT_NE(log.find(m), std::string::npos) << m;
    EXPECT_EQ(log.find("Index err 9"), std::string::npos);  // the data getter stays silent

    EXPECT_EQ(list.GetDFPValueNo(0), UNDEFINED_VALUE);
    EXPECT_EQ(list.GetunsignedcharNo(4), 0);
    list.SetDFPValueNo(5, 1.0);
    EXPECT_EQ(list.GetunsignedcharNo(-1), 0);
    EXPECT_NE(TakeLog().find("@&&rt"), std::string::npos);
}

TEST(NamedObjectList, SearchesFollowTheSortedIndexAndTheChain)
{
    List list;
    Fill(list, {"Beta", "alpha", "ALPHA"});
    EXPECT_EQ(SortedOrder(list), (std::vector<std::string>{"alpha", "ALPHA", "Beta"}));
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("alpha"), 1);       // the earliest
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch("Alpha"), 2);  // met first
    EXPECT_EQ(list.DoesItExist("Alpha"), 1);
    EXPECT_EQ(list.DoesItExist("gamma"), -1);
    EXPECT_EQ(list.DoesItExist(nullptr), -1);
    EXPECT_EQ(list.GetNumberOfOccurences("alpha"), 1);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearchCaseSensitive("ALPHA"), 2);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearchCaseSensitive("Alpha"), -1);

    struct Prefix {
        const char* text;
        int32_t upper, exact;
    };
    // The raw comparison walks the case-blind index, so "al" is missed there.
    const Prefix prefixes[] = {{"al", 2, -1}, {"b", 0, -1}, {"Be", 0, 0}, {"AL", 2, 2}, {"x", -1, -1}};
    for (const Prefix& p : prefixes) {
        EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearchLenOnly(p.text), p.upper) << p.text;
        EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearchCaseSensitiveLenOnly(p.text), p.exact) << p.text;
    }

    int ok = 0;
    EXPECT_EQ(list.InsertIfNotExist("BETA", &ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(list.Howmany(), 3);
    EXPECT_EQ(list.InsertIfNotExist("gamma", &ok), 1);
    EXPECT_EQ(list.Howmany(), 4);
}

TEST(NamedObjectList, StyleTokensAndMissingNamesCompareAsTheirPlainText)
{
    List list;
    int ok = 0;
    int data = 7;
    list.Insert("b", &ok);
    list.Insert(nullptr, &ok);
    list.Insert("H!S2;O", &data, &ok);  // a subscript 2
    list.Insert("", &ok);
    EXPECT_EQ(SortedOrder(list), (std::vector<std::string>{"", "", "b", "H!S2;O"}));
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("h2o"), 2);
    EXPECT_EQ(list.DoesItExistReturnVoidDataPointer("H2O"), &data);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch("h2o"), 2);
    EXPECT_STREQ(list.GetPointerToTextAbsolutePos(1), "");

    // Renaming to empty and to null both leave a name that reads as the empty text.
    EXPECT_EQ(list.ChangeTextAbsolutePos(0, ""), 1);
    EXPECT_EQ(list.ChangeTextAbsolutePos(2, nullptr), 0);
    EXPECT_STREQ(list.GetPointerToText(3), "");
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos(""), 0);

    // Cached comparison forms follow a change of the style-token marks.
    List marks;
    Fill(marks, {"x#Sy;", "xy"});
    EXPECT_EQ(marks.DoesItExistReturnAbsolutePos("XY"), 1);
    char saved = TheGlobalApplicationFlags->styleTokenStart;
    TheGlobalApplicationFlags->styleTokenStart = '#';
    EXPECT_EQ(marks.DoesItExistReturnAbsolutePos("XY"), 0);
    TheGlobalApplicationFlags->styleTokenStart = saved;
    EXPECT_EQ(marks.DoesItExistReturnAbsolutePos("XY"), 1);
}

TEST(NamedObjectList, HalvingGapSortKeepsTheOrderOfEqualNames)
{
    // A small worked case: entries 0..4 named b, A, a, B, a.
    List small;
    Fill(small, {"b", "A", "a", "B", "a"});
    EXPECT_EQ(SortedPositions(small), ReferenceHalvingGapOrder({"b", "A", "a", "B", "a"}));

    // Many equal names in every letter case, nameless entries and style tokens, and
    // then all names distinct (where a faster sort may stand in): the same order as the
    // sort described, entry for entry.
    std::mt19937 random(12345);
    const char* stems[] = {"depth", "Depth", "DEPTH", "temp", "T!Semp;", "", "x", "X", "x1", "x1 "};
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> names;
        for (int i = 0; i < 3000; ++i) {
            std::string n = stems[random() % 10];
            if (round == 1) n += "_" + std::to_string(i);
            names.push_back(n);
        }
        List list;
        Fill(list, names);
        EXPECT_EQ(SortedPositions(list), ReferenceHalvingGapOrder(names)) << "round " << round;
        // Every binary search lands on an equal name.
        for (int i = 0; i < 3000; i += 37) {
            int32_t abs = list.DoesItExistReturnAbsolutePosBinarySearch(names[i].c_str());
            ASSERT_GE(abs, 0);
            EXPECT_EQ(strcmpUpper(names[abs].c_str(), names[i].c_str()), 0);
        }
    }
}

TEST(NamedObjectList, PackedNameBlockIsReadWithinItsLength)
{
    // Records: "ab", an empty one, a negative length (also nameless), "xyz".
    const unsigned char bytes[] = {0, 2, 'a', 'b', 0, 0, 0xFF, 0xFF, 0, 3, 'x', 'y', 'z'};
    const char* block = reinterpret_cast<const char*>(bytes);
    struct Case {
        int32_t n;
        size_t length;
        bool nullBlock;
        int ok;
        std::vector<std::string> names;
    } cases[] = {
        {4, sizeof bytes, false, 1, {"ab", "", "", "xyz"}},
        {2, sizeof bytes, false, 1, {"ab", ""}},
        {0, 0, true, 1, {}},
        {-3, sizeof bytes, false, 1, {}},
        {1, 0, true, 0, {}},
        {4, sizeof bytes - 1, false, 0, {"ab", "", ""}},  // the last name runs past the end
        {5, sizeof bytes, false, 0, {"ab", "", "", "xyz"}},  // more names than the block holds
        {1, 1, false, 0, {}},                                 // half a length
        {1000000, 3, false, 0, {}},
    };
    for (const Case& c : cases) {
        int ok = -1;
        List list(c.n, c.nullBlock ? nullptr : block, c.length, &ok);
        EXPECT_EQ(ok, c.ok) << c.n << " " << c.length;
        EXPECT_EQ(InsertionOrder(list), c.names) << c.n << " " << c.length;
    }
}

TEST(NamedObjectList, AccessByEitherPositionAndRenames)
{
    List list;
    int a = 1, b = 2, c = 3;
    int ok = 0;
    list.Insert("c", &c, &ok);
    list.Insert("a", &a, &ok);
    list.Insert("b", &b, &ok);
    EXPECT_EQ(list.GetPointerToData(0), &a);
    EXPECT_EQ(list.GetPointerToDataAbsolutePos(0), &c);
    EXPECT_EQ(list.SetPointerToData(2, &a), 1);
    EXPECT_EQ(list.GetPointerToDataAbsolutePos(0), &a);
    EXPECT_EQ(list.SetPointerToDataAbsolutePos(3, &a), 0);

    char small[3];
    EXPECT_EQ(list.ChangeTextAbsolutePos(0, "zeta"), 1);
    EXPECT_EQ(list.GetText(2, small, sizeof small), 1);
    EXPECT_STREQ(small, "ze");
    EXPECT_STREQ(list.GetPointerToText(2), "zeta");

    // A name cut to a buffer never splits a character.
    list.ChangeTextAbsolutePos(1, "a\xC3\xA9");
    EXPECT_EQ(list.GetTextAbsolutePos(1, small, sizeof small), 1);
    EXPECT_STREQ(small, "a");

    EXPECT_EQ(list.ChangeTextAbsolutePosNoResort(2, "aa"), 1);
    EXPECT_STREQ(list.GetPointerToText(0), "aa");

    // Renames that leave the index alone may hide the new name until the caller sorts.
    EXPECT_EQ(list.ChangeText_SortedPos_DO_NOT_RESORT_Caller_Will_Do_At_End(0, "zz"), 1);
    list.SortObjectList();
    EXPECT_STREQ(list.GetPointerToText(2), "zz");
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch("zz"), 2);

    char** range = list.CreateTextPointersToAbsoluteRange(1, 2);
    ASSERT_NE(range, nullptr);
    EXPECT_STREQ(range[0], "a\xC3\xA9");
    EXPECT_STREQ(range[1], "zz");
    delete[] range;
    EXPECT_EQ(list.CreateTextPointersToAbsoluteRange(2, 2), nullptr);
    EXPECT_EQ(list.CreateTextPointersToAbsoluteRange(-1, 1), nullptr);
}

// Names short enough to live in the entry and longer ones in blocks of their own, renamed
// from one kind to the other, to a part of themselves and to nothing, read back whole.
TEST(NamedObjectList, ShortAndLongNamesSurviveEveryRename)
{
    List list;
    int ok = 0;
    const std::string names[] = {"", "1", "123456789", "1234567890", "12345678901", "a much longer row name"};
    for (const std::string& n : names) list.Insert(n.c_str(), nullptr, &ok);
    for (int32_t i = 0; i < 6; i++) EXPECT_STREQ(list.GetPointerToTextAbsolutePos(i), names[i].c_str());
    struct Rename {
        int32_t at;
        const char* to;     // null: the entry's own name from offset `from`
        size_t from;
        const char* expected;
    };
    const Rename renames[] = {
        {1, "a name past the inline room", 0, "a name past the inline room"},
        {5, "short", 0, "short"},
        {2, nullptr, 3, "456789"},                     // inline, moved within itself
        {1, nullptr, 2, "name past the inline room"},  // its own block, still long
        {1, nullptr, 19, "e room"},                    // out of its own block into the entry
        {3, nullptr, 0, "1234567890"},                 // itself
        {4, "", 0, ""},
        {0, "0123456789", 0, "0123456789"},
    };
    for (const Rename& r : renames) {
        SCOPED_TRACE(r.expected);
        const std::string before = list.GetPointerToTextAbsolutePos(r.at);
        const char* to = r.to ? r.to : list.GetPointerToTextAbsolutePos(r.at) + r.from;
        EXPECT_EQ(list.ChangeTextAbsolutePosNoResort(r.at, to), 1);
        EXPECT_STREQ(list.GetPointerToTextAbsolutePos(r.at), r.expected) << "was " << before;
    }
    EXPECT_STREQ(list.GetPointerToTextAbsolutePos(5), "short");
}

// An entry's marks and where its name is kept share the entry's mark byte: renames between a
// short name in the entry, a long one of its own block and none leave the marks, and the
// marks set and cleared leave the name, for entries of a run's block and of their own.
TEST(NamedObjectList, MarksAndNamesStayApartThroughRenames)
{
    const std::string forms[] = {"", "short", "ten bytes!", "eleven byte", "a name of a block of its own"};
    for (bool run : {false, true})
        for (const std::string& from : forms)
            for (const std::string& to : forms) {
                SCOPED_TRACE((run ? "run: '" : "insert: '") + from + "' -> '" + to + "'");
                List list;
                int ok = 0;
                const char* name = from.c_str();
                const size_t length = from.size();
                if (run) ASSERT_EQ(list.InsertRun(1, &name, &length, nullptr, &ok), 1);
                else ASSERT_EQ(list.Insert(name, nullptr, &ok), 1);
                ASSERT_EQ(list.MarkItemAsEditedAbsolutePos(0), 1);
                ASSERT_EQ(list.MarkItemForDeletionAbsolutePos(0), 1);
                ASSERT_EQ(list.ChangeTextAbsolutePosNoResort(0, to.c_str()), 1);
                EXPECT_STREQ(list.GetPointerToTextAbsolutePos(0), to.c_str());
                EXPECT_EQ(list.IsItemMarkedAsEditedAbsolutePos(0), 1);
                EXPECT_EQ(list.IsItemMarkedForDeletionAbsolutePos(0), 1);
                // A null name empties the stored one in place and answers 0.
                EXPECT_EQ(list.ChangeTextAbsolutePos(0, nullptr), 0);
                EXPECT_STREQ(list.GetPointerToTextAbsolutePos(0), "");
                ASSERT_EQ(list.ChangeTextAbsolutePosNoResort(0, from.c_str()), 1);
                EXPECT_EQ(list.DoesItExistReturnAbsolutePos(from.c_str()), 0);
                Fill(list, {"kept"});
                ASSERT_EQ(list.DeleteAllItemsMarkedForDeletion(), 1);
                EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"kept"}));
            }
}

TEST(NamedObjectList, DeletionRelinksAndRenumbers)
{
    List list;
    Fill(list, {"p", "q", "r", "s"});
    list.MarkItemForDeletionAbsolutePos(0);
    list.MarkItemForDeletionAbsolutePos(2);
    list.MarkItemAsEditedAbsolutePos(3);
    EXPECT_EQ(list.IsItemMarkedForDeletionAbsolutePos(2), 1);
    EXPECT_EQ(list.DeleteAllItemsMarkedForDeletion(), 1);
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"q", "s"}));
    EXPECT_EQ(list.IsItemMarkedAsEditedAbsolutePos(1), 1);
    // Linked both ways: the walks of a positional insertion reach every entry.
    int ok = 0;
    list.InsertAtAbsolutePos(1, "m", nullptr, &ok);
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"q", "m", "s"}));

    EXPECT_EQ(list.DeleteObjectSortedPos(0), 1);  // m
    EXPECT_EQ(list.DeleteObjectAbsolutePos(1), 1);  // s
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"q"}));
    EXPECT_EQ(list.DeleteObjectAbsolutePos(0), 1);
    EXPECT_EQ(list.Howmany(), 0);
    list.Insert("again", &ok);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("again"), 0);

    list.SetDFPValueNo(1, 2.5);
    list.SetActiveItem(9);
    list.EmptyTheList();
    EXPECT_EQ(list.Howmany(), 0);
    EXPECT_EQ(list.GetDFPValueNo(1), 2.5);
    EXPECT_EQ(list.GetActiveItem(), 9u);
}

// Random positional insertions, appends and deletions against a plain vector, with the
// index present or absent, so that every walk (from the cursor, the last or the first
// entry) and every relinking is exercised.
TEST(NamedObjectList, PositionalOperationsMatchAPlainVector)
{
    std::mt19937 random(777);
    List list;
    std::vector<std::string> model;
    int ok = 0;
    for (int step = 0; step < 3000; ++step) {
        std::string name = "n" + std::to_string(step);
        int32_t size = static_cast<int32_t>(model.size());
        switch (random() % 6) {
        case 0:
            list.Insert(name.c_str(), &ok);
            model.push_back(name);
            break;
        case 1:
        case 2: {
            int32_t pos = size ? static_cast<int32_t>(random() % (size + 1)) : 0;
            ASSERT_EQ(list.InsertAtAbsolutePos(pos, name.c_str(), nullptr, &ok), 1);
            model.insert(model.begin() + pos, name);
            break;
        }
        case 3:
            if (size) {
                int32_t pos = static_cast<int32_t>(random() % size);
                ASSERT_EQ(list.DeleteObjectAbsolutePos(pos), 1);
                model.erase(model.begin() + pos);
            }
            break;
        case 4:
            if (size) {
                int32_t pos = static_cast<int32_t>(random() % size);
                ASSERT_STREQ(list.GetPointerToTextAbsolutePos(pos), model[pos].c_str());
            }
            break;
        case 5: {
            if (size < 2) break;
            int32_t pos = static_cast<int32_t>(random() % (size - 1));
            std::string extra = name + "b";
            char* names[] = {name.data(), extra.data()};
            ASSERT_EQ(list.InsertAtAbsolutePosBulk(pos, names, nullptr, 2, &ok), 1);
            model.insert(model.begin() + pos, {name, extra});
            break;
        }
        }
        ASSERT_EQ(list.Howmany(), static_cast<int32_t>(model.size()));
    }
    EXPECT_EQ(InsertionOrder(list), model);
}

// Random changes of every kind that moves entries or their data, each followed by a bulk
// read of a random range (which keeps its one array of the data between reads), against a
// plain vector of the data.
TEST(NamedObjectList, BulkDataReadsFollowEveryChange)
{
    std::mt19937 random(2020);
    List list;
    std::vector<void*> model;
    int ok = 0;
    auto tag = [](int step) { return reinterpret_cast<void*>(static_cast<uintptr_t>(step) * 16 + 8); };
    for (int step = 1; step < 2000; ++step) {
        const std::string name = "n" + std::to_string(random() % 500);
        const int32_t size = static_cast<int32_t>(model.size());
        const int32_t pos = size ? static_cast<int32_t>(random() % size) : 0;
        switch (size < 4 ? 0 : random() % 8) {
        case 0:
            list.Insert(name.c_str(), tag(step), &ok);
            model.push_back(tag(step));
            break;
        case 1:
            ASSERT_EQ(list.InsertAtAbsolutePos(pos, name.c_str(), tag(step), &ok), 1);
            model.insert(model.begin() + pos, tag(step));
            break;
        case 2:
            ASSERT_EQ(list.DeleteObjectAbsolutePos(pos), 1);
            model.erase(model.begin() + pos);
            break;
        case 3:
            ASSERT_EQ(list.SetPointerToDataAbsolutePos(pos, tag(step)), 1);
            model[pos] = tag(step);
            break;
        case 4: {
            int32_t absolute = -1;
            list.GetPointerToText(pos, &absolute);
            ASSERT_GE(absolute, 0);
            ASSERT_EQ(list.SetPointerToData(pos, tag(step)), 1);
            model[absolute] = tag(step);
            break;
        }
        case 5: {
            ASSERT_EQ(list.InvertTheAbsoluteOrderInList(), 1);
            std::reverse(model.begin(), model.end());
            break;
        }
        case 6: {
            std::vector<int32_t> order(model.size());
            for (int32_t i = 0; i < size; ++i) order[i] = (i * 7 + 3) % size;
            if (std::gcd(7, size) != 1) break;
            ASSERT_EQ(list.ReOrderAccordingToThisIPList(order.data()), 1);
            std::vector<void*> reordered(model.size());
            for (int32_t i = 0; i < size; ++i) reordered[i] = model[order[i]];
            model = reordered;
            break;
        }
        case 7: {
            const int32_t to = static_cast<int32_t>(random() % size);
            ASSERT_EQ(list.MoveFirstObjectBehindSecond(pos, to), 1);
            if (pos != to) {
                model.insert(model.begin() + to + 1, model[pos]);
                model.erase(model.begin() + (pos > to ? pos + 1 : pos));
            }
            break;
        }
        }
        ASSERT_EQ(list.Howmany(), static_cast<int32_t>(model.size()));
        if (model.empty()) continue;
        if (step % 3 == 0) {
            // Batches in order, as a walk over every row reads them (along the chain while no
            // index stands, each batch from where the last one ended).
            const int32_t rows = static_cast<int32_t>(model.size());
            std::vector<void*> all(model.size(), nullptr);
            for (int32_t at = 0; at < rows; at += 5)
                ASSERT_EQ(list.CopyDataAbsoluteRange(at, 5, all.data() + at), std::min<int32_t>(5, rows - at)) << step;
            ASSERT_EQ(all, model) << step;
        }
        const int32_t first = static_cast<int32_t>(random() % model.size());
        const int32_t n = static_cast<int32_t>(random() % (model.size() + 3)) + 1;
        std::vector<void*> read(static_cast<size_t>(n), nullptr);
        const int32_t got = list.CopyDataAbsoluteRange(first, n, read.data());
        ASSERT_EQ(got, std::min<int32_t>(n, static_cast<int32_t>(model.size()) - first)) << step;
        for (int32_t i = 0; i < got; ++i) ASSERT_EQ(read[i], model[first + i]) << "step " << step << " at " << first + i;
        // The names of the same range, as read one by one.
        std::vector<char*> names(static_cast<size_t>(n), nullptr);
        ASSERT_EQ(list.CopyTextsAbsoluteRange(first, n, names.data()), got) << step;
        for (int32_t i = 0; i < got; ++i)
            ASSERT_EQ(names[i], list.GetPointerToTextAbsolutePos(first + i)) << "step " << step << " at " << first + i;
        for (int32_t i = 0; i < static_cast<int32_t>(model.size()); i += 37)
            ASSERT_EQ(list.GetPointerToDataAbsolutePos(i), model[i]) << "step " << step << " at " << i;
    }
    void* none[1] = {nullptr};
    EXPECT_EQ(list.CopyDataAbsoluteRange(-1, 1, none), 0);
    EXPECT_EQ(list.CopyDataAbsoluteRange(list.Howmany(), 1, none), 0);
    EXPECT_EQ(list.CopyDataAbsoluteRange(0, 0, none), 0);
    char* noName[1] = {nullptr};
    EXPECT_EQ(list.CopyTextsAbsoluteRange(-1, 1, noName), 0);
    EXPECT_EQ(list.CopyTextsAbsoluteRange(list.Howmany(), 1, noName), 0);
}

TEST(NamedObjectList, PositionalInsertionCases)
{
    struct Case {
        std::vector<std::string> start;
        int32_t pos;
        std::vector<std::string> inserted;
        std::vector<std::string> result;
        int returned;
    } cases[] = {
        {{}, 3, {"x"}, {"", "", "", "x"}, 1},
        {{"a", "b"}, 0, {"x"}, {"x", "a", "b"}, 1},
        {{"a", "b"}, 2, {"x"}, {"a", "b", "x"}, 1},
        {{"a", "b"}, 4, {"x"}, {"a", "b", "", "", "x"}, 1},
        {{"a", "b"}, -1, {"x"}, {"a", "b"}, 0},
        {{"a", "b"}, 1, {"x", "y"}, {"a", "x", "y", "b"}, 1},
        {{"a"}, 2, {"x", "y"}, {"a", "", "x", "y"}, 1},
        {{}, 0, {"x", "y"}, {"x", "y"}, 1},
    };
    for (const Case& c : cases) {
        List list;
        Fill(list, c.start);
        int ok = 0;
        std::vector<char*> names;
        for (const std::string& n : c.inserted) names.push_back(const_cast<char*>(n.c_str()));
        int r = names.size() == 1 ? list.InsertAtAbsolutePos(c.pos, names[0], nullptr, &ok)
                                  : list.InsertAtAbsolutePosBulk(c.pos, names.data(), nullptr,
                                                                 static_cast<int32_t>(names.size()), &ok);
        EXPECT_EQ(r, c.returned) << c.pos;
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(InsertionOrder(list), c.result) << c.pos;
        for (int32_t i = 0; i < list.Howmany(); ++i)
            EXPECT_EQ(list.DoesItExistReturnAbsolutePos(c.result[i].c_str()),
                      static_cast<int32_t>(std::find(c.result.begin(), c.result.end(), c.result[i]) - c.result.begin()));
    }
}

TEST(NamedObjectList, UniqueNamesCountFromTheBase)
{
    List list;
    int ok = 0;
    for (const char* n : {"a", "A", "a"}) list.InsertMakeUniqueNameIfExist(n, nullptr, &ok);
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"a", "A_1", "a_2"}));

    List vars;
    Fill(vars, {"var", "Var_1"});
    EXPECT_STREQ(vars.InsertMakeUniqueNameIfExistReturnAccept("Var", nullptr, &ok), "Var_2");
    EXPECT_STREQ(vars.InsertAtAbsolutePosMakeUniqueNameIfExistReturnAccept(0, "", nullptr, &ok), "Var_3");
    EXPECT_STREQ(vars.InsertAtAbsolutePosMakeUniqueNameIfExistReturnAccept(9, nullptr, nullptr, &ok), "Var_4");
    EXPECT_EQ(vars.InsertAtAbsolutePosMakeUniqueNameIfExist(1, "VAR", nullptr, &ok), 1);
    EXPECT_EQ(InsertionOrder(vars),
              (std::vector<std::string>{"Var_3", "VAR_5", "var", "Var_1", "Var_2", "", "", "", "", "", "Var_4"}));

    List one;
    Fill(one, {"Var"});
    EXPECT_STREQ(one.InsertAtAbsolutePosMakeUniqueNameIfExistReturnAccept(0, "", nullptr, &ok), "Var_1");

    // The first free suffix, whatever order the taken ones came in; and a header of a
    // thousand blank names (found by fuzzing the text reader) names each column in one pass.
    List gaps;
    Fill(gaps, {"x_3", "X", "x_1"});
    EXPECT_STREQ(gaps.InsertMakeUniqueNameIfExistReturnAccept("x", nullptr, &ok), "x_2");
    EXPECT_STREQ(gaps.InsertMakeUniqueNameIfExistReturnAccept("x", nullptr, &ok), "x_4");
    List blanks;
    for (int i = 0; i < 1000; ++i) blanks.InsertMakeUniqueNameIfExist("Var", nullptr, &ok);
    EXPECT_STREQ(blanks.InsertMakeUniqueNameIfExistReturnAccept("Var", nullptr, &ok), "Var_1000");
    // What the list remembers of the last base it numbered holds only while names are added:
    // a suffix taken by a plain insert is skipped, one freed by a removal or a rename is
    // found again, and another base is numbered on its own.
    blanks.Insert("VAR_1001", nullptr, &ok);
    EXPECT_STREQ(blanks.InsertMakeUniqueNameIfExistReturnAccept("Var", nullptr, &ok), "Var_1002");
    EXPECT_STREQ(blanks.InsertMakeUniqueNameIfExistReturnAccept("Ob", nullptr, &ok), "Ob");
    EXPECT_EQ(blanks.DeleteObjectAbsolutePos(500), 1);  // Var_500
    EXPECT_STREQ(blanks.InsertMakeUniqueNameIfExistReturnAccept("var", nullptr, &ok), "var_500");
    EXPECT_EQ(blanks.ChangeTextAbsolutePos(7, "Renamed"), 1);  // Var_7
    EXPECT_STREQ(blanks.InsertMakeUniqueNameIfExistReturnAccept("Var", nullptr, &ok), "Var_7");
    EXPECT_STREQ(blanks.InsertMakeUniqueNameIfExistReturnAccept("Var", nullptr, &ok), "Var_1003");

    // Renaming checks: its own name in any case is free; another entry's name is not.
    List depth;
    Fill(depth, {"Depth", "Width", "depth_1"});
    char result[16];
    EXPECT_EQ(depth.CanWeChangeTextAbsolutePos(0, "depth", result, sizeof result), 1);
    EXPECT_STREQ(result, "depth");
    EXPECT_EQ(depth.CanWeChangeTextAbsolutePos(1, "depth", result, sizeof result), 1);
    EXPECT_STREQ(result, "depth_2");
    EXPECT_EQ(depth.CanWeChangeTextAbsolutePos(1, "Height", result, sizeof result), 1);
    EXPECT_STREQ(result, "Height");
    EXPECT_EQ(depth.CanWeChangeTextAbsolutePos(1, "depth", result, 7), 0);  // depth_2 does not fit
    EXPECT_STREQ(result, "");
    EXPECT_EQ(depth.CanWeChangeTextAbsolutePos(3, "x", result, sizeof result), 0);

    List same;
    Fill(same, {"a", "A", "a"});
    same.EnsureAllNamesAreUnique();
    EXPECT_EQ(InsertionOrder(same), (std::vector<std::string>{"a", "A_1", "a_2"}));
    List stacked;
    Fill(stacked, {"a", "a", "a_1"});
    stacked.EnsureAllNamesAreUnique();
    EXPECT_EQ(InsertionOrder(stacked), (std::vector<std::string>{"a", "a_1", "a_1_2"}));
}

TEST(NamedObjectList, DuplicateRemovalKeepsEveryFirstOccurrence)
{
    List list;
    Fill(list, {"a", "b", "A"});
    list.DeleteAllDuplicatesCompareUppercase();
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"a", "b"}));

    List groups;
    Fill(groups, {"x", "X", "y", "x", "Y", "z"});
    groups.DeleteAllDuplicatesCompareUppercase();
    EXPECT_EQ(InsertionOrder(groups), (std::vector<std::string>{"x", "y", "z"}));

    // Marks left from before never take a name's only or first occurrence: earlier the
    // last sorted entry (z) kept its old mark and went.
    List marked;
    Fill(marked, {"a", "A", "z", "m"});
    for (int32_t i = 0; i < 3; ++i) marked.MarkItemForDeletionAbsolutePos(i);
    marked.DeleteAllDuplicatesCompareUppercase();
    EXPECT_EQ(InsertionOrder(marked), (std::vector<std::string>{"a", "z", "m"}));

    List tagged;
    Fill(tagged, {"x", "X", "y", "x"});
    tagged.TagAllDuplicateUCaseCompareNamesExceptTheAbsoluteFirstForDeletion();
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(tagged.IsItemMarkedForDeletionAbsolutePos(i), i == 1 || i == 3) << i;
    EXPECT_EQ(tagged.Howmany(), 4);

    List unique;
    Fill(unique, {"b", "a", "B", "b", ""});
    List* u = unique.CreateListOfAllUniqueItems();
    ASSERT_NE(u, nullptr);
    // Sorted: "", a, b (0), b (3), B. Only the byte-equal neighbour is left out.
    EXPECT_EQ(InsertionOrder(*u), (std::vector<std::string>{"", "a", "b", "B"}));
    delete u;
}

TEST(NamedObjectList, MovingAndReordering)
{
    struct Move {
        int32_t from, to;
        int returned;
        std::vector<std::string> result;
    } moves[] = {
        {0, 2, 1, {"b", "c", "a", "d"}},
        {3, 2, 1, {"a", "b", "c", "d"}},
        {3, 0, 1, {"a", "d", "b", "c"}},
        {1, 1, 1, {"a", "b", "c", "d"}},
        {0, 4, 0, {"a", "b", "c", "d"}},
    };
    for (const Move& m : moves) {
        List list;
        Fill(list, {"a", "b", "c", "d"});
        EXPECT_EQ(list.MoveFirstObjectBehindSecond(m.from, m.to), m.returned) << m.from << "," << m.to;
        EXPECT_EQ(InsertionOrder(list), m.result) << m.from << "," << m.to;
    }

    List list;
    Fill(list, {"a", "b", "c"});
    const int32_t repeat[] = {0, 0, 1}, outside[] = {0, 1, 3}, good[] = {2, 0, 1};
    EXPECT_EQ(list.ReOrderAccordingToThisIPList(repeat), 0);
    EXPECT_EQ(list.ReOrderAccordingToThisIPList(outside), 0);
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.ReOrderAccordingToThisIPList(good), 1);
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(list.InvertTheAbsoluteOrderInList(), 1);
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch("c"), 2);

    List strip;
    Fill(strip, {"a.b.c", "plain", ".x"});
    strip.SortObjectList();
    strip.StripOffAnyTrailingCharsAndCharAfterCharForAllVars('.');
    EXPECT_EQ(InsertionOrder(strip), (std::vector<std::string>{"a.b", "plain", ""}));
    EXPECT_EQ(SortedOrder(strip), (std::vector<std::string>{"", "a.b", "plain"}));

    List clone0;
    EXPECT_EQ(clone0.CreateCloneNameListIgnoreAssociatedData(), nullptr);
    List* clone = list.CreateCloneNameListIgnoreAssociatedData();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(InsertionOrder(*clone), InsertionOrder(list));
    delete clone;
}

TEST(NamedObjectList, SortByValuesUsesGapsOneFourThirteen)
{
    List small;
    Fill(small, {"a", "b", "c"});
    const double v3[] = {3, 1, 2};
    EXPECT_EQ(small.SortObjectListAccordingToDFPArray(v3), 1);
    EXPECT_STREQ(small.GetPointerToText(0), "b");

    // Equal values keep the order the gapped insertion sort gives; a reference written
    // from the description decides it.
    std::mt19937 random(99);
    for (int n : {13, 14, 40, 41, 200}) {
        std::vector<double> values(n);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            values[i] = static_cast<double>(random() % 5);
            names.push_back("e" + std::to_string(i));
        }
        std::vector<int32_t> ref(n);
        for (int i = 0; i < n; ++i) ref[i] = i;
        int gap = 1;
        while (gap < n) gap = 3 * gap + 1;
        gap = n < 14 ? 1 : gap / 9;
        for (; gap > 0; gap /= 3)
            for (int i = gap; i < n; ++i) {
                int32_t moving = ref[i];
                int j = i;
                while (j >= gap && values[ref[j - gap]] > values[moving]) {
                    ref[j] = ref[j - gap];
                    j -= gap;
                }
                ref[j] = moving;
            }
        List list;
        Fill(list, names);
        list.SortObjectListAccordingToDFPArray(values.data());
        EXPECT_EQ(SortedPositions(list), ref) << n;
    }
}

TEST(NamedObjectList, GroupsAndDecimals)
{
    List list;
    Fill(list, {"A:1", "A:2", "B:1", "C", "x"});
    int32_t positions[] = {0, 1, 2};
    int32_t count = 0;
    int32_t* kept = list.CreateListOfUniqueGroupsMinusOneDuplicates(positions, 3, ":", &count);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(kept[0], 0);
    EXPECT_EQ(kept[1], 2);
    delete[] kept;
    int32_t bad[] = {0, 7};
    EXPECT_EQ(list.CreateListOfUniqueGroupsMinusOneDuplicates(bad, 2, ":", &count), nullptr);
    int32_t none[] = {3, -1};
    EXPECT_EQ(list.CreateListOfUniqueGroupsMinusOneDuplicates(none, 2, ":", &count), nullptr);

    char one[] = "1", two[] = "2", three[] = "3";
    char* members[] = {one, two};
    int32_t* found = list.CreateLongListOfGroupMembers(0, ":", members, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found[0], 0);
    EXPECT_EQ(found[1], 1);
    delete[] found;
    char* missing[] = {one, three};
    EXPECT_EQ(list.CreateLongListOfGroupMembers(0, ":", missing, 2), nullptr);
    EXPECT_EQ(list.CreateLongListOfGroupMembers(3, ":", members, 2), nullptr);

}

TEST(NamedObjectList, DecimalsAreEvenedOutToTheLargest)
{
    // Each case: the names, and the names once every one has the largest number of
    // decimals (point as separator; digits only gain the separator; other names stay).
    struct Case {
        std::vector<std::string> names, after;
    } cases[] = {
        {{"1.5", "2.25", "3"}, {"1.50", "2.25", "3.00"}},
        {{"12.50", "12", "12.5a", "1.", "Well 12", ""}, {"12.50", "12.00", "12.5a", "1.00", "Well 12", ""}},
        {{"7", "8"}, {"7", "8"}},
        {{"x.1", "1.", "2"}, {"x.1", "1.0", "2.0"}},
    };
    for (const Case& c : cases) {
        List list;
        Fill(list, c.names);
        list.TryeToMakeAllEntriesInTheListHavingTheSameNumDecimalsFromMax();
        EXPECT_EQ(InsertionOrder(list), c.after);
    }
    char saved = TheGlobalApplicationFlags->decimalSeparator;
    TheGlobalApplicationFlags->decimalSeparator = ',';
    List comma;
    Fill(comma, {"1,5", "2,25", "3.5"});
    comma.TryeToMakeAllEntriesInTheListHavingTheSameNumDecimalsFromMax();
    EXPECT_EQ(InsertionOrder(comma), (std::vector<std::string>{"1,50", "2,25", "3.5"}));
    TheGlobalApplicationFlags->decimalSeparator = saved;
}

TEST(NamedObjectList, StyleRunsOfALabel)
{
    struct Case {
        const char* text;
        std::vector<std::string> runs;
        std::string kinds;
    } cases[] = {
        {"H!S2;O", {"H", "2", "O"}, " S "},
        {"!Ia;b", {"a", "b"}, "I "},
        {"xy!Iab;", {"xy", "ab", ""}, " I "},
        {"a!;b!Qc;d", {"a!;b", "c", "d"}, " Q "},
        {"a!Ib", {"a!Ib"}, " "},
        {"a\xC2\xB6!Sb;", {"a ", "b", ""}, " S "},
    };
    for (const Case& c : cases) {
        char kinds[16] = {};
        List* runs = CreateVectorOfSubstringsForAllRuns(c.text, kinds, sizeof kinds);
        ASSERT_NE(runs, nullptr) << c.text;
        EXPECT_EQ(InsertionOrder(*runs), c.runs) << c.text;
        EXPECT_EQ(std::string(kinds, c.runs.size()), c.kinds) << c.text;
        delete runs;
    }
    char kinds[2];
    EXPECT_EQ(CreateVectorOfSubstringsForAllRuns("plain text", kinds, sizeof kinds), nullptr);
    EXPECT_EQ(CreateVectorOfSubstringsForAllRuns("!a;", kinds, sizeof kinds), nullptr);
    EXPECT_EQ(CreateVectorOfSubstringsForAllRuns("H!S2;O", kinds, 2), nullptr);  // three runs
}

TEST(NamedObjectList, ListsOfListsAndDataAreLeftToTheirOwners)
{
    int data[3] = {1, 2, 3};
    auto* outer = new List;
    int ok = 0;
    auto* inner = new List;
    inner->Insert("i", &data[0], &ok);
    outer->Insert("with", inner, &ok);
    outer->Insert("without", nullptr, &ok);
    KillPlainSearchableBxNamedObjectListOfSearchableBxNamedObjectLists(outer);
    KillPlainSearchableBxNamedObjectListOfSearchableBxNamedObjectLists(nullptr);
    {
        List plain;
        plain.Insert("d", &data[1], &ok);
    }
    EXPECT_EQ(data[0] + data[1] + data[2], 6);
}

TEST_F(NamedObjectListLogTest, DumpWritesBothOrders)
{
    List list;
    int ok = 0;
    list.Insert("b", &ok);
    list.Insert(nullptr, reinterpret_cast<void*>(4096), &ok);
    list.DumpListSorted();
    std::string log = TakeLog();
    EXPECT_NE(log.find("List as in the network position"), std::string::npos);
    EXPECT_NE(log.find("b Have Data: NULL"), std::string::npos);
    EXPECT_NE(log.find("NULL Have Data: 4096"), std::string::npos);
    EXPECT_EQ(log.find("Sorted List"), std::string::npos);
    list.SortObjectList();
    list.DumpListSorted();
    EXPECT_NE(TakeLog().find("Sorted List      -----"), std::string::npos);
}

TEST(NamedObjectList, NamesInOtherEncodingsBecomeUTF8)
{
    List list;
    int ok = 0;
    EXPECT_EQ(list.Insert_OptionallyRecode("caf\x8E", nullptr, &ok, 1, kCFStringEncodingMacRoman), 1);
    EXPECT_EQ(list.Insert_OptionallyRecode("caf\x8E", nullptr, &ok, 0, kCFStringEncodingMacRoman), 1);
    EXPECT_EQ(list.Insert_OptionallyRecode("", nullptr, &ok, 1, kCFStringEncodingMacRoman), 1);
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"caf\xC3\xA9", "caf\x8E", ""}));

    // Names stored by older versions: text that is not UTF-8 is read in the machine's
    // encoding (Mac Roman when it is not valid there either); UTF-8 names stay.
    list.TranslateAllTextFromOldEncodingToUTF8();
    EXPECT_EQ(InsertionOrder(list), (std::vector<std::string>{"caf\xC3\xA9", "caf\xC3\xA9", ""}));
    EXPECT_GE(list.DoesItExistReturnAbsolutePosBinarySearchCaseSensitive("caf\xC3\xA9"), 0);
}

// Appending while searching between appends (new names take their place in the sorted
// index, a repeated name makes the list sort again) must leave exactly the sorted order
// and the search answers of a list that is sorted once at the end, names differing only in
// case and style tokens included.
TEST(NamedObjectList, AppendsBetweenSearchesKeepTheSortedOrderOfAFullSort)
{
    ASSERT_TRUE(CreateTheGlobalFlagRecords());
    std::mt19937 random(91);
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) {
        int pick = static_cast<int>(random() % 500);
        std::string name = "Var" + std::to_string(pick);
        if (i % 7 == 0) name = "var" + std::to_string(pick);   // equal to "Var…" ignoring case
        if (i % 11 == 0) name = "!b" + name + ";";              // equal once the markup is removed
        names.push_back(name);
    }
    SearchableBxNamedObjectList searched, sortedOnce;
    int ok = 0;
    for (const std::string& name : names) {
        ASSERT_EQ(searched.Insert(name.c_str(), &ok), 1);
        ASSERT_EQ(sortedOnce.Insert(name.c_str(), &ok), 1);
        // A search builds or uses the sorted index before the next append.
        EXPECT_GE(searched.DoesItExist(name.c_str()), 0) << name;
        EXPECT_GE(searched.DoesItExistReturnAbsolutePosBinarySearch(name.c_str()), 0) << name;
    }
    ASSERT_EQ(searched.Howmany(), sortedOnce.Howmany());
    for (int32_t i = 0; i < searched.Howmany(); ++i) {
        int32_t a = -1, b = -1;
        searched.GetPointerToText(i, &a);
        sortedOnce.GetPointerToText(i, &b);
        EXPECT_EQ(a, b) << "sorted position " << i;
    }
    // Distinct names only: the index grows by insertion all along and still agrees.
    SearchableBxNamedObjectList distinct, distinctOnce;
    for (int i = 0; i < 300; ++i) {
        std::string name = "N" + std::to_string((i * 7919) % 1000);
        ASSERT_EQ(distinct.InsertIfNotExist(name.c_str(), &ok), 1);
        ASSERT_EQ(distinctOnce.Insert(name.c_str(), &ok), 1);
        EXPECT_EQ(distinct.DoesItExistReturnAbsolutePosBinarySearch(name.c_str()), i);
    }
    for (int32_t i = 0; i < distinct.Howmany(); ++i) {
        int32_t a = -1, b = -1;
        distinct.GetPointerToText(i, &a);
        distinctOnce.GetPointerToText(i, &b);
        EXPECT_EQ(a, b) << "sorted position " << i;
    }
    // Deletions between searches (by insertion and by sorted position) take the entry out
    // of the index, which still agrees with a full sort of the names left.
    std::vector<std::string> left;
    for (int32_t i = 0; i < distinct.Howmany(); ++i) left.push_back(distinct.GetPointerToTextAbsolutePos(i));
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const auto pos = static_cast<int32_t>(random() % left.size());
        std::string gone;
        if (round % 2 == 0) {
            gone = left[static_cast<size_t>(pos)];
            ASSERT_EQ(distinct.DeleteObjectAbsolutePos(pos), 1);
        } else {
            int32_t absolute = -1;
            gone = distinct.GetPointerToText(pos, &absolute);
            ASSERT_EQ(distinct.DeleteObjectSortedPos(pos), 1);
            ASSERT_EQ(left[static_cast<size_t>(absolute)], gone);
        }
        left.erase(std::find(left.begin(), left.end(), gone));
        EXPECT_EQ(distinct.DoesItExistReturnAbsolutePosBinarySearch(gone.c_str()), -1) << gone;
        for (size_t i = 0; i < left.size(); i += 7)
            EXPECT_EQ(distinct.DoesItExistReturnAbsolutePosBinarySearch(left[i].c_str()), static_cast<int32_t>(i)) << left[i];
        SearchableBxNamedObjectList fresh;
        for (const std::string& name : left) ASSERT_EQ(fresh.Insert(name.c_str(), &ok), 1);
        ASSERT_EQ(SortedOrder(distinct), SortedOrder(fresh));
    }
}

// A run appended at once is the list n Inserts make, whatever the names (none, cut at a
// zero byte, inline, long), and its entries take every later change as any other: renames,
// deletion one by one and by marks, reordering, emptying and appending again.
TEST(NamedObjectList, RunsAppendAsInsertsDo)
{
    const std::string texts[] = {"beta", "", std::string("al\0pha", 6), std::string(40, 'z'), "Beta", "10 chars!!", "eleven char"};
    const int32_t n = static_cast<int32_t>(std::size(texts));
    std::vector<const char*> names;
    std::vector<size_t> lengths;
    std::vector<void*> datas;
    int payload[std::size(texts)];
    for (int32_t k = 0; k < n; ++k) {
        names.push_back(texts[k].data());
        lengths.push_back(texts[k].size());
        datas.push_back(&payload[k]);
    }
    names[1] = nullptr;   // no text at all is an entry without a name too
    List run, inserts;
    int ok = 0;
    Fill(run, {"first"});
    Fill(inserts, {"first"});
    ASSERT_EQ(run.InsertRun(n, names.data(), lengths.data(), datas.data(), &ok), 1);
    EXPECT_EQ(ok, 1);
    for (int32_t k = 0; k < n; ++k) ASSERT_EQ(inserts.Insert(texts[k].c_str(), datas[k], &ok), 1);
    EXPECT_EQ(InsertionOrder(run), InsertionOrder(inserts));
    EXPECT_EQ(SortedPositions(run), SortedPositions(inserts));
    for (int32_t i = 0; i < run.Howmany(); ++i)
        EXPECT_EQ(run.GetPointerToDataAbsolutePos(i), inserts.GetPointerToDataAbsolutePos(i)) << i;
    EXPECT_STREQ(run.GetPointerToTextAbsolutePos(3), "al");
    EXPECT_EQ(run.GetPointerToTextAbsolutePos(2)[0], 0);
    EXPECT_EQ(run.DoesItExistReturnAbsolutePos("BETA"), 1);

    // A zero count adds nothing; missing arrays add nothing and fail.
    ASSERT_EQ(run.InsertRun(0, nullptr, nullptr, nullptr, &ok), 1);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(run.InsertRun(2, nullptr, lengths.data(), nullptr, &ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(run.Howmany(), n + 1);

    for (List* list : {&run, &inserts}) {
        ASSERT_EQ(list->ChangeTextAbsolutePos(4, std::string(30, 'q').c_str()), 1);
        ASSERT_EQ(list->DeleteObjectAbsolutePos(1), 1);
        ASSERT_EQ(list->MarkItemForDeletionAbsolutePos(2), 1);
        ASSERT_EQ(list->DeleteAllItemsMarkedForDeletion(), 1);
        ASSERT_EQ(list->InvertTheAbsoluteOrderInList(), 1);
        EXPECT_EQ(list->IsItemMarkedForDeletionAbsolutePos(0), 0);
    }
    EXPECT_EQ(InsertionOrder(run), InsertionOrder(inserts));
    EXPECT_EQ(SortedOrder(run), SortedOrder(inserts));

    // Runs back to back are linked across their blocks: taking out the entries on each
    // side of the seam, and inverting, leaves what the same Inserts leave.
    for (List* list : {&run, &inserts}) list->EmptyTheList();
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(run.InsertRun(3, names.data() + 4 * pass, lengths.data() + 4 * pass, nullptr, &ok), 1);
        for (int32_t k = 0; k < 3; ++k) ASSERT_EQ(inserts.Insert(texts[4 * pass + k].c_str(), nullptr, &ok), 1);
    }
    EXPECT_EQ(run.DoesItExistReturnAbsolutePos("10 chars!!"), 4);
    for (List* list : {&run, &inserts}) {
        ASSERT_EQ(list->DeleteObjectAbsolutePos(3), 1);
        ASSERT_EQ(list->DeleteObjectAbsolutePos(2), 1);
        ASSERT_EQ(list->InvertTheAbsoluteOrderInList(), 1);
    }
    EXPECT_EQ(InsertionOrder(run), InsertionOrder(inserts));

    // Emptied (the run's block goes) and filled again by a run and an Insert.
    run.EmptyTheList();
    EXPECT_EQ(run.Howmany(), 0);
    ASSERT_EQ(run.InsertRun(2, names.data(), lengths.data(), nullptr, &ok), 1);
    Fill(run, {"last"});
    EXPECT_EQ(InsertionOrder(run), (std::vector<std::string>{"beta", "", "last"}));
    EXPECT_EQ(run.GetPointerToDataAbsolutePos(0), nullptr);
    while (run.Howmany() > 0) ASSERT_EQ(run.DeleteObjectAbsolutePos(0), 1);
}

// Runs of entries that fill several blocks, made at the end, in the middle and past the end,
// taken out again in pieces, one by one, renamed and put back, against plain vectors of the
// names and data. Under the address checker a block given back while one of its entries is
// still in the list, or kept after its last entry went, fails the test.
TEST(NamedObjectList, ManyEntriesMadeAtOnceComeAndGoLikeSingleOnes)
{
    std::mt19937 random(124);
    List list;
    std::vector<std::string> names;
    std::vector<void*> datas;
    static char payload[4096];
    auto nameOf = [&](int k) {
        switch (k % 4) {
        case 0: return std::string();
        case 1: return "r" + std::to_string(k);
        case 2: return std::string(12 + k % 30, 'a' + k % 26);
        default: return "row " + std::to_string(k) + " of many";
        }
    };
    int made = 0, ok = 0;
    for (int step = 0; step < 60; ++step) {
        const int32_t size = list.Howmany();
        const int kind = static_cast<int>(random() % 5);
        if (kind <= 1) {
            // A bulk insert at a place in the list or a little past its end.
            const int32_t n = 1 + static_cast<int32_t>(random() % 2000);
            const int32_t pos = static_cast<int32_t>(random() % (size + 3));
            std::vector<std::string> texts;
            std::vector<char*> pointers;
            std::vector<void*> runData;
            for (int32_t k = 0; k < n; ++k) texts.push_back(nameOf(made++));
            for (std::string& t : texts) pointers.push_back(t.empty() && made % 2 ? nullptr : t.data());
            for (int32_t k = 0; k < n; ++k) runData.push_back(payload + (made - n + k) % 4096);
            ASSERT_EQ(list.InsertAtAbsolutePosBulk(pos, pointers.data(), runData.data(), n, &ok), 1);
            ASSERT_EQ(ok, 1);
            while (static_cast<int32_t>(names.size()) < pos) {
                names.emplace_back();
                datas.push_back(nullptr);
            }
            names.insert(names.begin() + pos, texts.begin(), texts.end());
            datas.insert(datas.begin() + pos, runData.begin(), runData.end());
        } else if (kind == 2) {
            // A run read at the end.
            const int32_t n = 1 + static_cast<int32_t>(random() % 2000);
            std::vector<std::string> texts;
            std::vector<const char*> pointers;
            std::vector<size_t> lengths;
            for (int32_t k = 0; k < n; ++k) texts.push_back(nameOf(made++));
            for (const std::string& t : texts) pointers.push_back(t.data()), lengths.push_back(t.size());
            ASSERT_EQ(list.InsertRun(n, pointers.data(), lengths.data(), nullptr, &ok), 1);
            names.insert(names.end(), texts.begin(), texts.end());
            datas.insert(datas.end(), static_cast<size_t>(n), nullptr);
        } else if (kind == 3 && size > 0) {
            // A range taken out at once, and a few single entries.
            const int32_t from = static_cast<int32_t>(random() % size);
            const int32_t to = std::min(size, from + 1 + static_cast<int32_t>(random() % 3000));
            for (int32_t i = from; i < to; ++i) ASSERT_EQ(list.MarkItemForDeletionAbsolutePos(i), 1);
            ASSERT_EQ(list.DeleteAllItemsMarkedForDeletion(), 1);
            names.erase(names.begin() + from, names.begin() + to);
            datas.erase(datas.begin() + from, datas.begin() + to);
            for (int k = 0; k < 5 && !names.empty(); ++k) {
                const int32_t at = static_cast<int32_t>(random() % names.size());
                ASSERT_EQ(list.DeleteObjectAbsolutePos(at), 1);
                names.erase(names.begin() + at);
                datas.erase(datas.begin() + at);
            }
        } else if (size > 0) {
            // Renames between the inline and the long forms.
            for (int k = 0; k < 20; ++k) {
                const int32_t at = static_cast<int32_t>(random() % size);
                names[static_cast<size_t>(at)] = nameOf(static_cast<int>(random() % 1000));
                ASSERT_EQ(list.ChangeTextAbsolutePosNoResort(at, names[static_cast<size_t>(at)].c_str()), 1);
            }
        }
        ASSERT_EQ(list.Howmany(), static_cast<int32_t>(names.size())) << step;
        ASSERT_EQ(InsertionOrder(list), names) << step;
        for (size_t i = 0; i < datas.size(); ++i) ASSERT_EQ(list.GetPointerToDataAbsolutePos(static_cast<int32_t>(i)), datas[i]);
    }
    const std::string& probe = names[names.size() / 2];
    const int32_t expected = static_cast<int32_t>(
        std::find_if(names.begin(), names.end(), [&](const std::string& n) { return strcmpUpper(n.c_str(), probe.c_str()) == 0; }) -
        names.begin());
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos(probe.c_str()), expected);
    // Every entry taken out one at a time from the front, the last ones from the end.
    while (list.Howmany() > 2) ASSERT_EQ(list.DeleteObjectAbsolutePos(0), 1);
    while (list.Howmany() > 0) ASSERT_EQ(list.DeleteObjectAbsolutePos(list.Howmany() - 1), 1);
}

// Searches along the insertion order compare each name with the query as they go, searches
// through a name-sorted index compare the forms made with it, and an index in another order
// is walked like none: every way gives the earliest entry that strcmpUpper finds equal, and
// unique names are the first free candidate strcmpUpper would find, over names made of
// style tokens (whole, cut short, without a token letter), pilcrows, letter cases, suffixes.
TEST(NamedObjectList, EverySearchAgreesWithStrcmpUpper)
{
    ASSERT_TRUE(CreateTheGlobalFlagRecords());
    const char* pieces[] = {"a", "A", "b", "!", "S", "s", ";", "2", "_", "1", "\xC2\xB6", " ", "!S", "!b2;"};
    std::mt19937 random(4242);
    auto randomName = [&] {
        std::string name;
        for (int n = static_cast<int>(random() % 7); n > 0; --n) name += pieces[random() % std::size(pieces)];
        return name;
    };
    enum class State { kNoIndex, kNameSorted, kValueSorted };
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> names;
        for (int i = 0; i < 40; ++i) names.push_back(randomName());
        std::vector<std::string> queries = names;
        for (int i = 0; i < 40; ++i) queries.push_back(randomName());
        std::vector<int> payload(names.size());
        std::vector<double> values(names.size());
        for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(random() % 1000);
        auto earliest = [&](const std::string& query) {
            for (size_t i = 0; i < names.size(); ++i)
                if (strcmpUpper(names[i].c_str(), query.c_str()) == 0) return static_cast<int32_t>(i);
            return int32_t{-1};
        };
        auto unique = [&](const std::string& base) {
            std::string candidate = base;
            for (int k = 1; earliest(candidate) >= 0; ++k) candidate = base + "_" + std::to_string(k);
            return candidate;
        };
        for (State state : {State::kNoIndex, State::kNameSorted, State::kValueSorted}) {
            SCOPED_TRACE("round " + std::to_string(round) + " state " + std::to_string(static_cast<int>(state)));
            auto make = [&](List& list) {
                int ok = 0;
                for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(list.Insert(names[i].c_str(), &payload[i], &ok), 1);
                if (state == State::kNameSorted) ASSERT_EQ(list.SortObjectList(), 1);
                if (state == State::kValueSorted) ASSERT_EQ(list.SortObjectListAccordingToDFPArray(values.data()), 1);
            };
            List list;
            make(list);
            for (const std::string& q : queries) {
                const int32_t expected = earliest(q);
                ASSERT_EQ(list.DoesItExistReturnAbsolutePos(q.c_str()), expected) << "'" << q << "'";
                ASSERT_EQ(list.DoesItExistReturnVoidDataPointer(q.c_str()), expected < 0 ? nullptr : &payload[expected]);
                if (state == State::kValueSorted) continue;   // its order is not the names'
                const int32_t found = list.DoesItExistReturnAbsolutePosBinarySearch(q.c_str());
                ASSERT_EQ(found >= 0, expected >= 0) << "'" << q << "'";
                if (found >= 0) ASSERT_EQ(strcmpUpper(names[found].c_str(), q.c_str()), 0) << "'" << q << "'";
            }
            for (int b = 0; b < 3; ++b) {
                const std::string base = b == 0 ? names[random() % names.size()] : randomName();
                List made;
                make(made);
                int ok = 0;
                const char* accepted = made.InsertMakeUniqueNameIfExistReturnAccept(base.c_str(), nullptr, &ok);
                ASSERT_NE(accepted, nullptr);
                ASSERT_EQ(std::string(accepted), unique(base)) << "base '" << base << "'";
            }
        }
    }
}

// A sought name's comparison form is made on the stack up to a length and on the heap past
// it: names either side of that length, plain and with markup, are found as strcmpUpper
// finds them, by both searches.
TEST(NamedObjectList, NamesOnEitherSideOfTheShortFormsLengthAreFound)
{
    ASSERT_TRUE(CreateTheGlobalFlagRecords());
    std::vector<std::string> names;
    for (size_t length : {1u, 126u, 127u, 128u, 129u, 300u}) {
        names.push_back(std::string(length, 'k'));
        names.push_back("!S" + std::string(length, 'm') + ";");
        names.push_back(std::string(length, 'n') + "\xC2\xB6");
    }
    List list;
    int ok = 0;
    std::vector<int> payload(names.size());
    for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(list.Insert(names[i].c_str(), &payload[i], &ok), 1);
    for (size_t i = 0; i < names.size(); ++i) {
        std::string upper = names[i];
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        for (const std::string& query : {names[i], upper}) {
            SCOPED_TRACE(query.size());
            EXPECT_EQ(list.DoesItExistReturnAbsolutePos(query.c_str()), static_cast<int32_t>(i));
            EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch(query.c_str()), static_cast<int32_t>(i));
        }
        const std::string longer = names[i] + "k";
        const auto same = std::find_if(names.begin(), names.end(),
                                       [&](const std::string& n) { return strcmpUpper(n.c_str(), longer.c_str()) == 0; });
        const int32_t expected = same == names.end() ? -1 : static_cast<int32_t>(same - names.begin());
        EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch(longer.c_str()), expected) << longer.size();
    }
}

// The forms made with the sorted index follow every rename while it stands: a rename by
// sorted position (the caller sorts later), the renames that make names unique, and a
// rename by insertion position; appends keep a distinct index in order meanwhile.
TEST(NamedObjectList, SortedFormsFollowRenamesWhileTheIndexStands)
{
    List list;
    Fill(list, {"delta", "alpha", "charlie", "bravo"});
    ASSERT_EQ(list.SortObjectList(), 1);
    ASSERT_EQ(list.ChangeText_SortedPos_DO_NOT_RESORT_Caller_Will_Do_At_End(0, "Zulu"), 1);   // alpha
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("ZULU"), 1);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("alpha"), -1);
    int ok = 0;
    EXPECT_STREQ(list.InsertMakeUniqueNameIfExistReturnAccept("zulu", nullptr, &ok), "zulu_1");
    ASSERT_EQ(list.SortObjectList(), 1);
    EXPECT_EQ(SortedOrder(list), (std::vector<std::string>{"bravo", "charlie", "delta", "Zulu", "zulu_1"}));
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch("zulu"), 1);

    // Appended new names take their place in the standing index with their forms.
    Fill(list, {"Echo", "!bAlpha;"});
    EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch("ALPHA"), 6);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("echo"), 5);
    EXPECT_EQ(list.ChangeTextAbsolutePos(5, "bravo"), 1);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("echo"), -1);
    EXPECT_EQ(list.DoesItExistReturnAbsolutePos("BRAVO"), 3);
    // One of the two bravos is renamed; every name is then found where it is, both ways.
    list.EnsureAllNamesAreUnique();
    const std::vector<std::string> names = InsertionOrder(list);
    EXPECT_EQ(std::count(names.begin(), names.end(), "bravo_1"), 1);
    for (int32_t i = 0; i < list.Howmany(); ++i) {
        EXPECT_EQ(list.DoesItExistReturnAbsolutePos(names[i].c_str()), i) << names[i];
        EXPECT_EQ(list.DoesItExistReturnAbsolutePosBinarySearch(names[i].c_str()), i) << names[i];
    }
}
