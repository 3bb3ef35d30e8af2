/*
 * Pins down the edge cases of string containers, a binary tree keyed by text or number, comparison
 * helpers, splitting, unquoting and name building. The tree tests follow the search-then-insert
 * protocol: a failed search reports a parent and a side, which are then handed to AddNode. Split
 * results are heap lists that go through one helper, which copies the pieces and frees the list.
 * The tests of the multiplication character and of unique names work on the global application
 * flags, so they compare against earlier values or set the state again when done.
 */
#include "foundation/text/StringHolders.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/StringUtilities.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Takes ownership of the list: after the call the caller's pointer must not be used again. A null
// list is fine with a count of 0, because the loop then never touches it. A null entry turns into
// a visible marker, since building a std::string from a null pointer is undefined.
std::vector<std::string> Pieces(char** list, long count)
{
    std::vector<std::string> out;
    for (long i = 0; i < count; ++i) out.push_back(list[i] ? list[i] : "<null>");
    KillCharstrPtrListAndContent(&list, count);
    return out;
}

}  // namespace

TEST(StringHolders, ContainerAndNameList)
{
    StringContainer c("one", nullptr);
    EXPECT_STREQ(c.GetPointerToString(0), "one");
    EXPECT_EQ(c.GetPointerToString(1), nullptr);
    // The container has two slots, so index 2 is outside it. The answer is the same null that an
    // empty slot gives, and callers cannot tell the two apart.
    EXPECT_EQ(c.GetPointerToString(2), nullptr);
    c.ChangeString(1, "two");
    c.ChangeString(0, nullptr);
    // An index outside the container changes nothing; the checks that follow see just the two
    // earlier changes.
    c.ChangeString(5, "ignored");
    EXPECT_EQ(c.GetPointerToString(0), nullptr);
    EXPECT_STREQ(c.GetPointerToString(1), "two");

    const char* names[] = {"a", nullptr, ""};
    int ok = -1;
    NameListRecordClass list(names, 3, -2, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(list.Howmany(), 3);
    // Index 1 is the null name. It is kept as an empty string, so a null result from this getter
    // means an index out of range, as with 3 and -1.
    EXPECT_STREQ(list.GetPointerToText(1), "");
    EXPECT_EQ(list.GetPointerToText(3), nullptr);
    EXPECT_EQ(list.GetPointerToText(-1), nullptr);
    // The sign and the size of the constructor's third argument carry separate facts: -2 gives an
    // initial value of 2 and, being negative, the start in column one.
    EXPECT_EQ(list.GetInitialValue(), 2);
    EXPECT_TRUE(list.ShouldWeStartInColumnOne());

    NameListRecordClass empty(names, 0, 0, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(empty.Howmany(), 0);
    NameListRecordClass zero(names, 1, 0, &ok);
    // An initial value of 0 is raised to 1, and as it is not negative the column flag stays off.
    EXPECT_EQ(zero.GetInitialValue(), 1);
    EXPECT_FALSE(zero.ShouldWeStartInColumnOne());
}

TEST(StringHolders, TreeByStringFindsAndPlacesKeys)
{
    Bx_Basic_Binary_char_And_DFP_Tree tree;
    // A deliberately bad address that must never be followed. It proves that a search in an empty
    // tree overwrites parent with null and does not leave it as it was.
    Bx_char_And_DFP_Tree_Node* parent = reinterpret_cast<Bx_char_And_DFP_Tree_Node*>(1);
    int side = 7;
    EXPECT_EQ(tree.Return_Ptr_To_Node("a", &parent, &side, 1, 1), nullptr);
    EXPECT_EQ(parent, nullptr);
    // A null parent means "make the root", which works once; AddNode reports 1 for success and 0
    // for refusal.
    ASSERT_EQ(tree.AddNode(nullptr, "b", 1, 2, 0), 1);
    EXPECT_EQ(tree.AddNode(nullptr, "c", 1, 2, 0), 0);   // a root exists already
    Bx_char_And_DFP_Tree_Node* root = tree.GetRoot();
    EXPECT_TRUE(tree.IsTerminalNode(root));

    EXPECT_EQ(tree.Return_Ptr_To_Node("a", &parent, &side, 1, 1), nullptr);
    // A miss is useful: "a" sorts before "b", so the search stops at the root with side 0, the
    // lesser side, and both values go unchanged into AddNode.
    EXPECT_EQ(parent, root);
    EXPECT_EQ(side, 0);
    ASSERT_EQ(tree.AddNode(parent, "a", 10, 11, side), 1);
    Bx_char_And_DFP_Tree_Node* a = tree.Return_Ptr_To_Node("a", &parent, &side, 1, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->payloadA, 10);
    EXPECT_EQ(a->payloadB, 11);
    EXPECT_EQ(a->parent, root);
    EXPECT_FALSE(tree.IsTerminalNode(root));
    // The last argument decides about case: with 0 "A" finds the node "a", with 1 it does not.
    EXPECT_EQ(tree.Return_Ptr_To_Node("A", &parent, &side, 1, 0), a);
    EXPECT_EQ(tree.Return_Ptr_To_Node("A", &parent, &side, 1, 1), nullptr);
    EXPECT_EQ(tree.Return_Ptr_To_Node(nullptr, &parent, &side, 1, 1), nullptr);
    // A null key has no place in the tree, so parent is cleared and must not be used for an
    // insertion.
    EXPECT_EQ(parent, nullptr);

    // Refused keys.
    EXPECT_EQ(tree.AddNode(root, "", 0, 0, 1), 0);
    EXPECT_EQ(tree.AddNode(root, "   ", 0, 0, 1), 0);
    EXPECT_EQ(tree.AddNode(root, static_cast<const char*>(nullptr), 0, 0, 1), 0);
    // Replacing a child frees the old one (the leak checker watches this).
    EXPECT_EQ(tree.AddNode(root, "a2", 0, 0, 0), 1);
    // "a2" took over side 0 of the root, where "a" used to hang. The local pointer a is dangling
    // from here on.
    EXPECT_EQ(tree.Return_Ptr_To_Node("a", &parent, &side, 1, 1), nullptr);
}

TEST(StringHolders, TreeByDoubleAndLongChains)
{
    Bx_Basic_Binary_char_And_DFP_Tree tree;
    // The undefined value marks a missing number and has no rank among real ones, so it is refused
    // as a key even for the root.
    EXPECT_EQ(tree.AddNode(nullptr, UNDEFINED_VALUE, 0, 0, 0), 0);
    Bx_Basic_Binary_char_And_DFP_Tree chain;
    Bx_char_And_DFP_Tree_Node* parent = nullptr;
    int side = 0;
    // Sorted keys make one long chain; freeing it must not recurse.
    ASSERT_EQ(chain.AddNode(nullptr, 0.0, 0, 0, 0), 1);
    Bx_char_And_DFP_Tree_Node* last = chain.GetRoot();
    // Keys run from 0 to 199999, each placed directly under the previous node. Searching for the
    // place from the root each time would make the build quadratic, some 20 billion steps.
    for (int i = 1; i < 200000; ++i) {
        ASSERT_EQ(chain.AddNode(last, static_cast<double>(i), i, -i, 1), 1);
        last = last->greater;
    }
    EXPECT_EQ(chain.Return_Ptr_To_Node(-3.0, &parent, &side, 0.0), nullptr);
    EXPECT_EQ(parent, chain.GetRoot());
    EXPECT_EQ(side, 0);
    // The last argument is a tolerance: 199999.04 is 0.04 away from the last key, within 0.05, so
    // it matches. With tolerance 0 below, the same value runs off the greater side of the last
    // node.
    Bx_char_And_DFP_Tree_Node* found = chain.Return_Ptr_To_Node(199999.04, &parent, &side, 0.05);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->payloadB, -199999);
    EXPECT_EQ(chain.Return_Ptr_To_Node(199999.04, &parent, &side, 0.0), nullptr);
    EXPECT_EQ(parent, last);
    EXPECT_EQ(side, 1);
}

TEST(StringHolders, Comparisons)
{
    // With the third argument 0 the extra "c" does not count and the strings are equal; with 1 it
    // does, and the longer string comes out greater. The fourth argument switches case sensitivity
    // on.
    EXPECT_EQ(strcmpCOMPARE_WithOptions("abc", "ab", 0, 1), 0);
    EXPECT_EQ(strcmpCOMPARE_WithOptions("abc", "ab", 1, 1), 1);
    EXPECT_EQ(strcmpCOMPARE_WithOptions("ABC", "ab", 0, 0), 0);
    EXPECT_EQ(strcmpCOMPARE_WithOptions("abc", "abd", 1, 0), -1);
    // A null string gives a value apart from -1, 0 and 1. Code that merely tests for a negative
    // result would take it for "less".
    EXPECT_EQ(strcmpCOMPARE_WithOptions("a", nullptr, 1, 1), -1000);
    EXPECT_EQ(DFP_COMPARE_WithOptions(1.0, 1.05, 0.1), 0);
    EXPECT_EQ(DFP_COMPARE_WithOptions(1.0, 1.05, 0.0), -1);
    // A negative tolerance does not upset the order: 2.0 is still greater than 1.0.
    EXPECT_EQ(DFP_COMPARE_WithOptions(2.0, 1.0, -0.5), 1);
    EXPECT_EQ(DFP_COMPARE_WithOptions(2.0, 2.0, 0.0), 0);
}

TEST(StringHolders, SplittingAtSeparators)
{
    struct Case {
        const char* in;
        std::vector<std::string> pieces;
        // Splitting also edits its input, shrinking each row of separators to one: "a,,b" is left
        // as "a,b".
        const char* after;   // the caller's text afterwards
    };
    const Case cases[] = {
        {"a,,b", {"a", "b"}, "a,b"},
        {"a,", {}, "a,"},
        {"abc,", {}, "abc,"},
        {"word", {"word"}, "word"},
        {"", {}, ""},
        {",,,", {}, ","},
        {"alpha,beta,,gamma,,", {"alpha", "beta", "gamma"}, "alpha,beta,gamma,"},
        // A leading separator is skipped: the count is the number of pieces made.
        {",a,b", {"a", "b"}, ",a,b"},
        {",,x,yz", {"x", "yz"}, ",x,yz"},
    };
    for (const Case& c : cases) {
        std::string buffer = c.in;
        // The splitter writes into its argument, so it gets a mutable copy with its own
        // terminator, never the literal.
        std::vector<char> text(buffer.begin(), buffer.end());
        text.push_back(0);
        long count = -1;
        char** list = CreateSubstringsSeparatedByChar(text.data(), ',', &count);
        // No pieces means a null list, not an allocated empty one. The next line frees the list,
        // so this check has to come first.
        EXPECT_EQ(list == nullptr, c.pieces.empty()) << c.in;
        EXPECT_EQ(Pieces(list, count), c.pieces) << c.in;
        EXPECT_STREQ(text.data(), c.after) << c.in;
    }
    long count = -1;
    EXPECT_EQ(CreateSubstringsSeparatedByChar(nullptr, ',', &count), nullptr);
    EXPECT_EQ(count, 0);

    // The sized form reads no further than its size, with no NUL in reach.
    char unterminated[5] = {'a', ',', 'b', 'c', 'd'};
    // A size of 4 covers a, the comma, b and c. The d stays out of the second piece although it is
    // right behind it in memory.
    char** list = CreateSubstringsSeparatedByChar(unterminated, 4, ',', &count);
    EXPECT_EQ(Pieces(list, count), (std::vector<std::string>{"a", "bc"}));
}

TEST(StringHolders, SplittingAtPositions)
{
    long positions[] = {1, 3};
    // The count works both ways: it goes in as the number of positions and comes back as the
    // number of pieces, one more, because the character at each position is dropped.
    long count = 2;
    char** list = CreateSubstringsSeparatedByCharAtLoaction("a:b:cd", positions, &count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Pieces(list, count), (std::vector<std::string>{"a", "b", "cd"}));
    long edges[] = {0, 2};
    count = 2;
    list = CreateSubstringsSeparatedByCharAtLoaction("|x|", edges, &count);
    // Cuts at the first and last character give empty pieces at both ends, whereas splitting by
    // separator skips a leading one.
    EXPECT_EQ(Pieces(list, count), (std::vector<std::string>{"", "x", ""}));
    // Positions outside the text or out of order are refused.
    long outside[] = {1, 9};
    long backwards[] = {3, 1};
    // The last success changed the count to 3, so it is set again. A refusal leaves it untouched,
    // as the check after the two calls shows.
    count = 2;
    EXPECT_EQ(CreateSubstringsSeparatedByCharAtLoaction("a:b:cd", outside, &count), nullptr);
    EXPECT_EQ(CreateSubstringsSeparatedByCharAtLoaction("a:b:cd", backwards, &count), nullptr);
    EXPECT_EQ(count, 2);
    count = 0;
    EXPECT_EQ(CreateSubstringsSeparatedByCharAtLoaction("a:b", positions, &count), nullptr);
}

TEST(StringHolders, UnquotingAndSmallTests)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // An enclosing pair of quotes is removed, and a doubled quote inside becomes one. A lone quote
    // encloses nothing and stays, while two of them are an empty quoted string. Doubled quotes
    // shrink even when nothing encloses the text.
    const Case cases[] = {
        {"\"say \"\"hi\"\" now\"", "say \"hi\" now"},
        {"\"", "\""},
        {"\"\"", ""},
        {"a\"\"b", "a\"b"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        char text[64];
        std::strcpy(text, c.in);
        ChangeStringToInternalFromTabDelimited(text);
        EXPECT_STREQ(text, c.out) << c.in;
    }
    char quoted[] = "'it''s'";
    ChangeStringToInternalFromTabDelimited(quoted, '\'');
    EXPECT_STREQ(quoted, "it's");

    // Contrary to its name, the function recognises the double quote and not the exclamation mark.
    EXPECT_EQ(ExclamationMark('"'), 1);
    EXPECT_EQ(ExclamationMark('!'), 0);
    // Null is not counted as empty space, but a string of length zero is.
    EXPECT_EQ(AllEmptySpace(nullptr), 0);
    EXPECT_EQ(AllEmptySpace(""), 1);
    EXPECT_EQ(AllEmptySpace("  "), 1);
    EXPECT_EQ(AllEmptySpace(" x"), 0);
    // The result is the byte length of the matching character, here 2, so it can serve both as a
    // yes and as the distance to advance. A character cut short by the end of the string or an
    // offset past it gives 0.
    EXPECT_EQ(IsUTF8CharTheSameAsInStringStartingAt("\xC3\x97", "2\xC3\x97" "3", 1), 2);
    EXPECT_EQ(IsUTF8CharTheSameAsInStringStartingAt("\xC3\x97", "2\xC3", 1), 0);
    EXPECT_EQ(IsUTF8CharTheSameAsInStringStartingAt("\xC3\x97", "2\xC3\x97", 9), 0);
    EXPECT_EQ(IsUTF8CharTheSameAsInStringStartingAt(nullptr, "x", 0), 0);
}

TEST(StringHolders, ScientificMultiplicationCharacter)
{
    // Room for three bytes and the terminator, the most that filling in may write.
    char text[4];
    PackTheScientificFormatMultCharAs32BitLong("\xC3\x97");   // the multiplication sign
    FillInTheScientificFormatMultCharAs32BitFromLong(text);
    EXPECT_STREQ(text, "\xC3\x97");
    // A four-byte character does not fit into that room, so an asterisk takes its place, as it
    // does for null.
    PackTheScientificFormatMultCharAs32BitLong("\xF0\x9F\x98\x80");
    FillInTheScientificFormatMultCharAs32BitFromLong(text);
    EXPECT_STREQ(text, "*");
    PackTheScientificFormatMultCharAs32BitLong(nullptr);
    FillInTheScientificFormatMultCharAs32BitFromLong(text);
    EXPECT_STREQ(text, "*");
    // Four stored bytes (never packed) are cut to three; a sign among them gives "*".
    std::memcpy(TheGlobalApplicationFlags->scientificMultiplicationCharacter, "xyzw", 4);
    FillInTheScientificFormatMultCharAs32BitFromLong(text);
    EXPECT_STREQ(text, "xyz");
    std::memcpy(TheGlobalApplicationFlags->scientificMultiplicationCharacter, "x-zw", 4);
    FillInTheScientificFormatMultCharAs32BitFromLong(text);
    EXPECT_STREQ(text, "*");
    // The setting is global and would outlive this test; packing null replaces the raw bytes
    // stored above.
    PackTheScientificFormatMultCharAs32BitLong(nullptr);
}

TEST(StringHolders, ChartNamesAndUniqueNames)
{
    EXPECT_EQ(GetChartIDFromName("bxspiderid"), 32);
    // 0 is a valid chart ID, so failure has to be tested as -1. Names written all in capitals and
    // all in small letters are both found.
    EXPECT_EQ(GetChartIDFromName("BXHORIZONTALLINEID"), 0);
    EXPECT_EQ(GetChartIDFromName("bx_3_way_meanbarchart"), 145);
    EXPECT_EQ(GetChartIDFromName("bxNoSuchChart"), -1);
    EXPECT_EQ(GetChartIDFromName(nullptr), -1);

    int32_t before = TheGlobalApplicationFlags->temporaryNameCounter;
    char a[64], b[64];
    FillInUniqueFileNameStartingWithThis("note", ".rtf", a);
    FillInUniqueFileNameStartingWithThis("note", ".rtf", b, sizeof b);
    // The counter is shared by the whole process, so its growth is checked and not its value. Each
    // call moves it by one, which keeps two names with the same prefix and suffix apart.
    EXPECT_EQ(TheGlobalApplicationFlags->temporaryNameCounter, before + 2);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::strncmp(a, "note", 4), 0);
    EXPECT_STREQ(a + std::strlen(a) - 4, ".rtf");
    // A small buffer cuts the prefix, never the suffix, and never a character.
    char small[16];
    // The prefix is five characters of two bytes each. Of the 16 bytes, the suffix and terminator
    // need 5, leaving 11 for prefix and number. A cut in the middle of a character would fail the
    // UTF-8 check below.
    EXPECT_EQ(FillInUniqueFileNameStartingWithThis("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", ".rtf", small,
                                                   sizeof small),
              0);
    EXPECT_LT(std::strlen(small), sizeof small);
    EXPECT_STREQ(small + std::strlen(small) - 4, ".rtf");
    EXPECT_TRUE(IsValidUTF8(small));
    char tiny[3];
    EXPECT_EQ(FillInUniqueFileNameStartingWithThis("x", ".rtf", tiny, sizeof tiny), 0);
    // The suffix and its terminator need 5 bytes and only 3 exist, so the buffer receives an empty
    // string and not half a suffix.
    EXPECT_STREQ(tiny, "");
}
