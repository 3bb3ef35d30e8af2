/*
 * Pins down the exact results of the string helpers with GoogleTest: return codes, positions
 * written through pointers and the contents left in caller buffers. Searches come first, then
 * comparisons, edits in place, splitting, allocation and the mapping between UTF-16 positions and
 * UTF-8 bytes. Inside a test the same buffer is often reused, so a check can depend on what the
 * call before it left there.
 */
#include "foundation/text/StringUtilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(StringUtilities, SearchWithWholeWordFlag)
{
    // The -1 start values let an output that was not written show up. Positions are inclusive:
    // "cat" in "the cat sat" is 4 to 6. The third output is 1 between spaces and 0 inside
    // "concatenate".
    int s = -1, e = -1, w = -1;
    ASSERT_EQ(IsSubstringInStringCaseSensitive("the cat sat", "cat", &s, &e, &w), 1);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(e, 6);
    EXPECT_EQ(w, 1);
    ASSERT_EQ(IsSubstringInStringCaseSensitive("concatenate", "cat", &s, &e, &w), 1);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(IsSubstringInStringCaseSensitive("cat", "Cat", &s, &e, &w), 0);
    EXPECT_EQ(IsSubstringInStringCaseSensitive("cat", "", &s, &e, &w), 0);
    EXPECT_EQ(IsSubstringInStringCaseSensitive("ca", "cat", &s, &e, &w), 0);
    EXPECT_EQ(IsSubstringInStringUPPERCASEORCASESENISTIVE("cat", "Cat", &s, &e, &w, 0), 1);
    EXPECT_EQ(IsSubstringInStringUPPERCASEORCASESENISTIVE("cat", "Cat", &s, &e, &w, 1), 0);

    EXPECT_EQ(FindPositionOfFirstOccurenceOfCharInString("a;b;c", ';'), 1);
    EXPECT_EQ(FindPositionOfFirstOccurenceOfCharInString("a;b;c", ';', 2), 3);
    EXPECT_EQ(FindPositionOfFirstOccurenceOfCharInString("a;b;c", ';', 9), -1);
    EXPECT_EQ(FindPositionOfFirstOccurenceOfCharInString("", ';', 0), -1);
    EXPECT_EQ(FindPositionOfLastOccurenceOfCharInString("a;b;c", ';'), 3);
    EXPECT_EQ(CountNumberOfCharOccurrence("a;b;c", ';'), 2);
    EXPECT_EQ(AllCharInStringIS("", 'x'), 1);
    EXPECT_EQ(AreAllCharactersSpace("  \t"), 0);

    char out[32] = "untouched";
    long first = 0, last = 0;
    // The positions describe the text between the marks: these sit at 4 and 8, so "key" is 5 to 7.
    // The result is 1 for a pair, -1 for an opening mark that is not closed and 0 for no opening
    // mark.
    EXPECT_EQ(GetSubstringEncapsulatedBy("say @key@ now", '@', '@', 0, out, &first, &last), 1);
    EXPECT_STREQ(out, "key");
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 7);
    EXPECT_EQ(GetSubstringEncapsulatedBy("<a", '<', '>', 0, out, &first, &last), -1);
    EXPECT_EQ(GetSubstringEncapsulatedBy("<>x>", '<', '>', 0, out, &first, &last), 1);  // ">" right after is skipped
    EXPECT_STREQ(out, ">x");
    EXPECT_EQ(GetSubstringEncapsulatedBy("abc", '<', '>', 0, out, &first, &last), 0);
    EXPECT_EQ(first, -1);

    EXPECT_EQ(ExtractEmailAddressFromString("mail me at a@b.org today", out), 1);
    EXPECT_STREQ(out, "a@b.org");
    EXPECT_EQ(ExtractEmailAddressFromString("@home", out), 0);
    EXPECT_EQ(ExtractEmailAddressFromString("x a@ y", out), 0);
}

TEST(StringUtilities, Comparisons)
{
    EXPECT_EQ(strcmpNullSafe(nullptr, "a"), -1000);
    EXPECT_EQ(Bx_Match("a", "a"), 1);
    EXPECT_EQ(Bx_Match("a", nullptr), 0);
    EXPECT_EQ(strcmpCOMPAREUPPERCASEXCACT("abc", "ABC"), 0);
    EXPECT_NE(strcmpCOMPAREUPPERCASEXCACT("!Ia;", "A"), 0);  // style tokens count here
    // The order is "Na+", "Na", "Na-". A 1 means that the first argument belongs after the second,
    // and 0 covers pairs already in that order, not just equal ones.
    EXPECT_EQ(strcmpHonorPlussMinusIndices("Na", "Na+"), 1);
    EXPECT_EQ(strcmpHonorPlussMinusIndices("Na+", "Na"), 0);
    EXPECT_EQ(strcmpHonorPlussMinusIndices("Na", "Na-"), 0);
    EXPECT_EQ(strcmpHonorPlussMinusIndices("Na-", "Na"), 1);
    EXPECT_LT(strcmpHonorPlussMinusIndices("Na", "Nax"), 0);
    EXPECT_EQ(strcmpHonorPlussMinusIndices("Na", nullptr), -1000);
}

TEST(StringUtilities, InPlaceEdits)
{
    char t[64];
    // Both indices are inclusive and out-of-range ones are not refused: -3 acts as 0, and 9 stops
    // at the last character. A range wholly past the end, 5 to 7 of "abc", still gives "bc"; a
    // reversed one gives an empty string.
    struct Clamp {
        const char* text;
        int first, last;
        const char* expected;
    } clamps[] = {
        {"abc", 5, 7, "bc"}, {"abc", -3, 1, "ab"}, {"abc", 1, 0, ""}, {"abcdef", 2, 3, "cd"}, {"a", 0, 9, "a"},
    };
    for (const Clamp& c : clamps) {
        CopyToStringTheSubstring(t, c.text, c.first, c.last);
        EXPECT_STREQ(t, c.expected) << c.text << " " << c.first << ".." << c.last;
    }
    char small[3];
    CopyToStringTheSubstring(small, sizeof small, "abcdef", 0, 5);
    EXPECT_STREQ(small, "ab");

    // Of the separators at 1 and 3 the one at 3 goes, so with several matches the rightmost is
    // removed.
    std::strcpy(t, "a;b;c");
    EXPECT_EQ(RemoveFirstOcurrenceOfCharInString(t, ';'), 1);
    EXPECT_STREQ(t, "a;bc");

    std::strcpy(t, "  a   b ");
    ChangeAllSeparatingSpacesToSingleTabRemoveLeadAdnTrailings(t);
    EXPECT_STREQ(t, "a\tb");

    // 'z' is 122 and stays. The braces are 123 and 125, and both bytes of the accented letter lie
    // above 127, or below 0 as signed char, which makes four removals.
    std::strcpy(t, "x{y}\xC3\xA9z");
    EXPECT_EQ(RemoveAnyNegativeOrLargerThen122(t), 4);
    EXPECT_STREQ(t, "xyz");

    std::strcpy(t, "abc");
    EXPECT_EQ(RemoveThisNumberOfLeadingCharacters(t, 4), 0);
    EXPECT_EQ(RemoveThisNumberOfLeadingCharacters(t, 2), 1);
    EXPECT_STREQ(t, "c");

    std::strcpy(t, "aa--b---c");
    RemoveAllDuplicatesOfThisCharacter(t, '-');
    EXPECT_STREQ(t, "aa-b-c");

    std::strcpy(t, "value // note");
    RemoveMaxTwoCharCommentsFromString(t, "//");
    EXPECT_STREQ(t, "value ");
    std::strcpy(t, "a.b.c");
    EXPECT_EQ(StripOffAllCharsFromAndIncludingLastOccurenceOfCharInString(t, '.'), 1);
    EXPECT_STREQ(t, "a.b");
    TextStripOff(t, '.');
    EXPECT_STREQ(t, "a");

    char four[5] = "abc";
    EXPECT_EQ(InsertCharAtPosition('x', four, sizeof four, 3), 1);
    EXPECT_STREQ(four, "abcx");
    EXPECT_EQ(InsertCharAtPosition('y', four, sizeof four, 0), 0);  // no room
    EXPECT_STREQ(four, "abcx");
    EXPECT_EQ(InsertCharAtPosition('y', four, sizeof four, 9), 0);

    std::strcpy(t, "hello world");
    EXPECT_EQ(ReplaceSubStringInStringWithSubstring(6, 5, t, "there"), 1);
    EXPECT_STREQ(t, "hello there");
    EXPECT_EQ(ReplaceSubStringInStringWithSubstring(6, 9, t, "x"), 0);
    char eight[8] = "abcdef";
    EXPECT_EQ(ReplaceSubStringInStringWithSubstring(0, 1, eight, sizeof eight, "XYZ"), 0);  // 9 bytes needed
    EXPECT_STREQ(eight, "abcdef");
    EXPECT_EQ(ReplaceSubStringInStringWithSubstring(0, 1, eight, sizeof eight, "XY"), 1);
    EXPECT_STREQ(eight, "XYbcdef");

    char cat[6] = "ab";
    // 300 does not fit in a byte and is left out while its neighbours are appended. The second
    // call has room for one more character only.
    utf8_char_cat(cat, sizeof cat, 'c', 300, 'd');
    EXPECT_STREQ(cat, "abcd");
    utf8_char_cat(cat, sizeof cat, 'e', 'f', 'g');
    EXPECT_STREQ(cat, "abcde");
}

TEST(StringUtilities, Splitting)
{
    char a[32], b[32], c[32], d[32];
    EXPECT_EQ(GetTwoSubstringsFromStringDelimitedByChar("x;y;z", ';', a, b), 1);
    EXPECT_STREQ(a, "x");
    EXPECT_STREQ(b, "yz");
    EXPECT_EQ(GetTwoSubstringsFromStringDelimitedByChar(";xy", ';', a, b), 0);
    EXPECT_STREQ(a, "");
    // The cuts fall at the first and last separators, so the one between them stays in the middle
    // part.
    EXPECT_EQ(GetThreeSubstringsFromStringDelimitedByChar("a;b;c;d", ';', a, b, c), 1);
    EXPECT_STREQ(a, "a");
    EXPECT_STREQ(b, "b;c");
    EXPECT_STREQ(c, "d");
    EXPECT_EQ(GetThreeSubstringsFromStringDelimitedByChar("a;bcd", ';', a, b, c), 1);  // one separator: later parts empty
    EXPECT_STREQ(a, "a");
    EXPECT_STREQ(b, "");
    EXPECT_STREQ(c, "");
    EXPECT_EQ(GetThreeSubstringsFromStringDelimitedByChar("ab;cd", ';', a, b, c), 0);  // separator too late
    // Four parts use the first separator and the last two, which leaves "b;c" together.
    EXPECT_EQ(GetFourSubstringsFromStringDelimitedByChar("a;b;c;d;e", ';', a, b, c, d), 1);
    EXPECT_STREQ(a, "a");
    EXPECT_STREQ(b, "b;c");
    EXPECT_STREQ(c, "d");
    EXPECT_STREQ(d, "e");
    EXPECT_EQ(SplitStringoAtFirstOccurenceOfSeparatorReturnFirst("key=v", '=', a), 1);
    EXPECT_STREQ(a, "key");
    EXPECT_EQ(SplitStringoAtFirstOccurenceOfSeparatorReturnFirst("key=", '=', a), 0);
    EXPECT_EQ(SplitStringInTwoAtFirstOccurenceOfSeparator("k=v=w", '=', a, b), 1);
    EXPECT_STREQ(b, "v=w");
}

TEST(StringUtilities, Allocating)
{
    // The strings are released with delete[] by the caller. The append takes the address of t, so
    // t may point elsewhere afterwards and its old value must not be kept.
    char* t = CreateNewCharStringFromCharStrings("a", "b", "c");
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, "abc");
    EXPECT_EQ(AppendStringToString(&t, "de"), 1);
    EXPECT_STREQ(t, "abcde");
    delete[] t;
    EXPECT_EQ(CreateNewCharStringFromCharStringAppendSecondString("a", nullptr), nullptr);
    // The test leaves slots 0 and 2 unfilled, so the list must start out in a state that the
    // cleanup can walk over. The cleanup also nulls the caller's pointer.
    char** list = CreateCharstrPtrList(3);
    ASSERT_NE(list, nullptr);
    list[1] = CreateNewCharStringFromCharString("x");
    KillCharstrPtrListAndContent(&list, 3);
    EXPECT_EQ(list, nullptr);
}

TEST(StringUtilities, UTF16Selections)
{
    // "a" followed by a two-byte letter, then a four-byte character (two UTF-16 units).
    const char* text = "a\xC3\xA9\xF0\x9F\x98\x80z";
    // The characters of text start at UTF-16 units 0, 1, 2 and 4 and at bytes 0, 1, 3 and 7.
    // Positions are rewritten in place, with the end exclusive. A bare caret returns 0 but is
    // still converted: 2 becomes 3.
    short s = 2, e = 2;
    EXPECT_EQ(MapUTF16SelectionToUTF8Selection("a\xC3\xA9", &s, &e), 0);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(e, 3);
    s = 1;
    e = 2;
    EXPECT_EQ(MapUTF16SelectionToUTF8Selection("a\xC3\xA9", &s, &e), 1);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(e, 3);
    s = 2;
    e = 4;  // the emoji is units 2 and 3
    EXPECT_EQ(MapUTF16SelectionToUTF8Selection(text, &s, &e), 1);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(e, 7);
    s = 0;
    e = 40;
    EXPECT_EQ(MapUTF16SelectionToUTF8Selection(text, &s, &e), 0);
    EXPECT_EQ(s, 0);

    EXPECT_EQ(GetUTF8NumSelectableChars(text), 5);
    EXPECT_EQ(GetUTF8NumSelectableChars("\xFF"), 0);

    char out[32];
    // Here the end is inclusive, unlike in the mapping above: 1 to 3 takes the letter at 1 and
    // both halves of the emoji.
    CopyToStringTheSubstringSelAreUTF16WhileStrIsUTF8(out, text, 1, 3);
    EXPECT_STREQ(out, "\xC3\xA9\xF0\x9F\x98\x80");
    CopyToStringRemainsAfterClearingTheSubstringSelAreUTF16WhileStrIsUTF8(out, text, 1, 3);
    EXPECT_STREQ(out, "az");
    CopyToStringTheSubstringSelAreUTF16WhileStrIsUTF8(out, text, 3, 1);
    EXPECT_STREQ(out, "");
    char tiny[3];
    CopyToStringTheSubstringSelAreUTF16WhileStrIsUTF8(tiny, sizeof tiny, text, 0, 4);
    EXPECT_STREQ(tiny, "a");  // the two-byte letter does not fit whole

    // The literal is split because a 'b' right after \xB6 would be read as another hex digit.
    char t[32] = "a\xC2\xB6" "b\xC2\xB6";
    long count = 0;
    long* where = TextReplaceUTF8CharWithOneByteCharReturnListOfSplitLocations(t, 0xC2, 0xB6, '\t', &count);
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(count, 2);
    // Locations refer to the shortened text: the second mark began at byte 4, but the first has
    // shrunk by one byte.
    EXPECT_EQ(where[0], 1);
    EXPECT_EQ(where[1], 3);
    EXPECT_STREQ(t, "a\tb\t");
    delete[] where;
    EXPECT_EQ(TextReplaceUTF8CharWithOneByteCharReturnListOfSplitLocations(t, 0xC2, 0xB6, '\t', &count), nullptr);
    EXPECT_EQ(count, 0);

    const uint16_t units[] = {'a', 'b', 0};
    EXPECT_EQ(us_strlen(units), 3);
    EXPECT_EQ(StringIsOneByteClean("abc"), 1);
    EXPECT_EQ(StringIsOneByteClean("\xC3\xA9"), 0);
}
