// The compact text storage of text columns: the texts read back as a plain list of strings
// would hold them through every edit, a text's pointer stays put while other rows change
// (also rows sharing it), a file's packed block is checked, and the storage costs about the
// texts' own bytes, a repeated text's once.
#include "model/worksheet/TextValueColumn.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {
// The column's texts as strings.
std::vector<std::string> TextValueColumnTexts(TextValueColumn& column)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < column.Howmany(); ++i) out.emplace_back(column.GetPointerToTextAbsolutePos(i));
    return out;
}
} // namespace

// A random run of every edit, checked after each step against a vector of strings; the
// pointers of rows left alone must keep pointing at their texts. Texts from a wide range
// seldom repeat; from a narrow one most rows share their text with others.
TEST(TextValueColumn, EditsMatchAListOfStringsAndLeaveOtherRowsInPlace)
{
    for (const uint32_t range : {100000u, 12u}) {
        SCOPED_TRACE(range);
        TextValueColumn column;
        std::vector<std::string> model;
        std::mt19937 random(7);
        auto text = [&]() {
            const int kind = static_cast<int>(random() % 5);
            if (kind == 0) return std::string();
            if (kind == 1) return std::string(20000 + random() % (range / 20 + 2), 'L');   // a block of its own
            return "t" + std::to_string(random() % range);
        };
        int ok = 0;
        for (int step = 0; step < 4000; ++step) {
            const int32_t n = column.Howmany();
            const int32_t pos = n ? static_cast<int32_t>(random() % static_cast<uint32_t>(n)) : 0;
            const int32_t other = n > 1 ? (pos + 1) % n : -1;
            const char* kept = other >= 0 ? column.GetPointerToTextAbsolutePos(other) : nullptr;
            const std::string keptText = kept ? kept : "";
            int32_t keptAt = other;
            switch (random() % 7) {
            case 0:
            case 1: {
                const std::string t = text();
                ASSERT_EQ(column.Insert(t.c_str(), &ok), 1);
                model.push_back(t);
                break;
            }
            case 2: {
                const std::string t = text();
                const int32_t at = static_cast<int32_t>(random() % static_cast<uint32_t>(n + 3));
                ASSERT_EQ(column.InsertAtAbsolutePos(at, t.c_str(), nullptr, &ok), 1);
                if (at > static_cast<int32_t>(model.size())) model.resize(static_cast<size_t>(at));
                model.insert(model.begin() + at, t);
                if (keptAt >= at) ++keptAt;
                break;
            }
            case 3:
                if (!n) break;
                {
                    const std::string t = text();
                    ASSERT_EQ(column.ChangeTextAbsolutePosNoResort(pos, t.c_str()), 1);
                    model[static_cast<size_t>(pos)] = t;
                    if (other == pos) kept = nullptr;
                }
                break;
            case 4:
                if (!n || other < 0) break;
                ASSERT_EQ(column.DeleteObjectAbsolutePos(pos), 1);
                model.erase(model.begin() + pos);
                if (keptAt > pos) --keptAt;
                break;
            case 5:
                if (n < 4) break;
                for (int32_t i = 0; i < n; i += 3)
                    if (i != other) {
                        column.MarkItemForDeletionAbsolutePos(i);
                        model[static_cast<size_t>(i)] = "\x01";
                    }
                ASSERT_EQ(column.DeleteAllItemsMarkedForDeletion(), 1);
                keptAt = other - (other + 2) / 3;   // the marked rows before it
                std::erase(model, std::string("\x01"));
                break;
            case 6: {
                if (n < 3) break;
                // Room for inserted rows inside a column with spare rows at its end.
                const int32_t last = n - 2;
                const int32_t first = pos <= last ? pos : last;
                ASSERT_EQ(column.MoveTextsOn(first, last, 1), 1);
                model[static_cast<size_t>(last) + 1] = model[static_cast<size_t>(last)];
                for (int32_t i = last; i > first; --i) model[static_cast<size_t>(i)] = model[static_cast<size_t>(i) - 1];
                model[static_cast<size_t>(first)].clear();
                if (keptAt >= first && keptAt <= last) ++keptAt;
                else if (keptAt == last + 1) kept = nullptr;
                break;
            }
            }
            ASSERT_EQ(TextValueColumnTexts(column), model) << "step " << step;
            if (kept && kept[0] && keptAt >= 0) {
                ASSERT_EQ(std::string(kept), keptText) << "step " << step;
                ASSERT_EQ(column.GetPointerToTextAbsolutePos(keptAt), kept) << "step " << step;
            }
        }
        // Every text gone: every block is given back.
        while (column.Howmany()) column.DeleteObjectAbsolutePos(0);
        EXPECT_EQ(column.GetBlockBytes(), 0u);
        EXPECT_EQ(column.GetLiveTextBytes(), 0u);
    }
}

TEST(TextValueColumn, PackedBlocksAreCheckedAndCutAtANul)
{
    struct Case {
        const char* what;
        std::string block;
        int32_t n;
        int ok;
        std::vector<std::string> texts;
    };
    const std::string two = std::string("\0\x03" "abc" "\xff\xff" "\0\x02" "x\0", 11);
    const Case cases[] = {
        {"texts, a negative length and a NUL inside a text", two, 3, 1, {"abc", "", "x"}},
        {"a length past the block", std::string("\0\x05" "abc", 5), 1, 0, {}},
        {"the block ends before a length", std::string("\0\x01" "a" "\0", 4), 2, 0, {"a"}},
        {"nothing asked for", std::string(), 0, 1, {}},
    };
    for (const Case& c : cases) {
        int ok = -1;
        TextValueColumn column(c.n, c.block.data(), c.block.size(), &ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(TextValueColumnTexts(column), c.texts) << c.what;
    }
    int ok = -1;
    TextValueColumn missing(2, nullptr, 0, &ok);
    EXPECT_EQ(ok, 0);
}

// A column of a few texts holds a small block, not a full one: a file of a thousand text
// columns of a few cells each must not cost a quarter of a megabyte a column.
TEST(TextValueColumn, AFewTextsHoldASmallBlock)
{
    TextValueColumn column;
    int ok = 0;
    for (const char* text : {"alpha", "beta", "gamma"}) ASSERT_EQ(column.Insert(text, &ok), 1);
    EXPECT_LE(column.GetBlockBytes(), 4096u);
    EXPECT_EQ(TextValueColumnTexts(column), (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

// A hundred thousand short texts that differ cost their bytes and a pointer each (the
// named-object list they were once kept in cost over a hundred bytes a text), and a text
// changed to a shorter one reuses its place.
TEST(TextValueColumn, ShortTextsCostTheirOwnBytes)
{
    TextValueColumn column;
    int ok = 0;
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(column.Insert(("k" + std::to_string(i)).c_str(), &ok), 1);
    EXPECT_FALSE(column.IsSharingTexts());
    EXPECT_LE(column.GetLiveTextBytes(), 100000u * 7);
    EXPECT_LE(column.GetBlockBytes(), column.GetLiveTextBytes() + 256 * 1024);
    const char* before = column.GetPointerToTextAbsolutePos(500);
    ASSERT_EQ(column.ChangeTextAbsolutePosNoResort(500, "z"), 1);
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(500), before);
    EXPECT_STREQ(before, "z");
    // A row out of range is refused, and an empty text reads as the empty text.
    EXPECT_EQ(column.ChangeTextAbsolutePosNoResort(100000, "x"), 0);
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(-1), nullptr);
    ASSERT_EQ(column.ChangeTextAbsolutePosNoResort(7, ""), 1);
    EXPECT_STREQ(column.GetPointerToTextAbsolutePos(7), "");
    // A text set from its own pointer stays whole.
    ASSERT_EQ(column.ChangeTextAbsolutePosNoResort(8, column.GetPointerToTextAbsolutePos(8)), 1);
    EXPECT_STREQ(column.GetPointerToTextAbsolutePos(8), "k8");
}

// Rows holding the same text share one copy, from edits and from a file's packed block
// alike: a column of a thousand categories costs the thousand texts. A row changed leaves
// the others sharing its old text as they were, and the copy goes with its last row.
TEST(TextValueColumn, RepeatedTextsAreStoredOnce)
{
    TextValueColumn column;
    int ok = 0;
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(column.Insert(("k" + std::to_string(i % 1000)).c_str(), &ok), 1);
    EXPECT_TRUE(column.IsSharingTexts());
    EXPECT_LE(column.GetLiveTextBytes(), 1000u * 5);
    EXPECT_LE(column.GetBlockBytes(), 64u * 1024);
    const char* k500 = column.GetPointerToTextAbsolutePos(1500);
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(500), k500);
    ASSERT_EQ(column.ChangeTextAbsolutePosNoResort(500, "z"), 1);   // shorter: not written over k500
    EXPECT_STREQ(column.GetPointerToTextAbsolutePos(500), "z");
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(1500), k500);
    EXPECT_STREQ(k500, "k500");
    ASSERT_EQ(column.InsertAtAbsolutePos(0, "k500", nullptr, &ok), 1);
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(0), k500);
    while (column.Howmany()) column.DeleteObjectAbsolutePos(column.Howmany() - 1);
    EXPECT_EQ(column.GetBlockBytes(), 0u);
    EXPECT_EQ(column.GetLiveTextBytes(), 0u);

    const std::string block = std::string("\0\x02" "ab" "\0\x01" "c" "\0\x02" "ab", 11);
    TextValueColumn read(3, block.data(), block.size(), &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(read.GetPointerToTextAbsolutePos(0), read.GetPointerToTextAbsolutePos(2));
    EXPECT_EQ(read.GetLiveTextBytes(), 5u);
}

// Shared texts are told apart by their first bytes and their hash before their whole
// bytes: texts alike in their first eight bytes, or one the start of another, stay apart,
// and each repeat finds its own.
TEST(TextValueColumn, TextsAlikeInTheirFirstBytesStayApart)
{
    const std::vector<std::string> texts = {"abcdefg", "abcdefgh", "abcdefghi", "abcdefgx", "abcdefghij",
                                            "abcdefghiX", "abcdefghijklmnopq", "abcdefghijklmnopr", "a", "ab"};
    TextValueColumn column;
    int ok = 0;
    for (int round = 0; round < 3; ++round)
        for (const std::string& t : texts) ASSERT_EQ(column.Insert(t.c_str(), &ok), 1);
    const int32_t n = static_cast<int32_t>(texts.size());
    for (int32_t i = 0; i < n; ++i) {
        SCOPED_TRACE(texts[static_cast<size_t>(i)]);
        const char* first = column.GetPointerToTextAbsolutePos(i);
        EXPECT_EQ(first, texts[static_cast<size_t>(i)]);
        EXPECT_EQ(column.GetPointerToTextAbsolutePos(i + n), first);
        EXPECT_EQ(column.GetPointerToTextAbsolutePos(i + 2 * n), first);
    }
    size_t bytes = 0;
    for (const std::string& t : texts) bytes += t.size() + 1;
    EXPECT_EQ(column.GetLiveTextBytes(), bytes);
    // A change to one row of a shared text leaves its other rows and the texts like it alone.
    ASSERT_EQ(column.ChangeTextAbsolutePosNoResort(2, "abcdefgh"), 1);
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(2), column.GetPointerToTextAbsolutePos(1));
    EXPECT_STREQ(column.GetPointerToTextAbsolutePos(2 + n), "abcdefghi");
}

// A column whose texts turn out seldom to repeat stops sharing new ones; the texts several
// rows already share stay shared: never written over through one row, freed with the last.
TEST(TextValueColumn, SharingStopsWhereTextsSeldomRepeat)
{
    TextValueColumn column;
    int ok = 0;
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(column.Insert(("c" + std::to_string(i % 10)).c_str(), &ok), 1);
    for (int i = 0; i < 70000; ++i) ASSERT_EQ(column.Insert(("u" + std::to_string(i)).c_str(), &ok), 1);
    EXPECT_FALSE(column.IsSharingTexts());
    ASSERT_EQ(column.Insert("c3", &ok), 1);   // a row's own copy now
    const char* c3 = column.GetPointerToTextAbsolutePos(3);
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(13), c3);
    EXPECT_NE(column.GetPointerToTextAbsolutePos(column.Howmany() - 1), c3);
    ASSERT_EQ(column.ChangeTextAbsolutePosNoResort(3, "x"), 1);
    EXPECT_STREQ(c3, "c3");
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(13), c3);
    // A text of a row's own (from before the stop or after it) is written over in place.
    const char* u7 = column.GetPointerToTextAbsolutePos(3007);
    ASSERT_EQ(column.ChangeTextAbsolutePosNoResort(3007, "v"), 1);
    EXPECT_EQ(column.GetPointerToTextAbsolutePos(3007), u7);
    while (column.Howmany()) column.DeleteObjectAbsolutePos(column.Howmany() - 1);
    EXPECT_EQ(column.GetBlockBytes(), 0u);
    EXPECT_EQ(column.GetLiveTextBytes(), 0u);
}
