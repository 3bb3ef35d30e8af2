/*
 * Checks label texts that carry style markup, written as a start mark, a token letter, the styled
 * text and an end mark, as in "!Iabc;". The tests strip that markup, compare texts without it,
 * look up token letters and decide which selections may be styled. The later ones turn to variable
 * names and formulas, where square brackets shield their content. Both marks are read from the
 * shared TheGlobalApplicationFlags, and the tests count on "!" and ";", so whoever changes them
 * must restore them.
 */
#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/LabelTextCodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The stripping works in place, so the literal is first copied to a writable buffer. Inputs must
// stay below 256 bytes, as the copy is unbounded.
std::string Cleaned(const char* text)
{
    char buf[256];
    std::strcpy(buf, text);
    RemoveSubAndSupercriptEtcControlCharsFromString(buf);
    return buf;
}

// Reduces a comparison to its direction, since the table fixes the order of two texts and not the
// size of the difference.
int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

// A token goes with its start mark, its letter and its end mark, and the text between stays:
// "m!Sup2;" loses "!S" and ";" and leaves "mup2". In "!I;x;" the search for the end mark begins at
// position 3, so the ";" at 2 is kept as text and the one at 4 closes the token. The two-byte
// pilcrow shrinks to a single blank.
TEST(LabelTextCodes, RemovesStyleTokenMarkup)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"x!Iabc;y", "xabcy"},
        {"!;", "!;"},                         // start mark before the end mark is plain text
        {"a!;b", "a!;b"},
        {"m!Sup2;/s!s2;", "mup2/s2"},         // two tokens
        {"!Iab", "!Iab"},                     // no end mark
        {"!I;x;", ";x"},                      // the end mark is sought three places on
        {"10 \xC2\xB6 m", "10   m"},          // pilcrow becomes a blank
        {"a!1 and !Bbold;", "a!1 and bold"},  // a plain start mark does not hide later tokens
        {"ab", "ab"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Cleaned(c.text), c.expected) << c.text;
}

// Both sides are compared as if stripped and upper-cased, byte by byte. Bytes count as unsigned:
// 0xFF sorts after "a", where a signed char would put it before. Accented letters keep their case,
// so the pair differs in its second byte, 0xA9 against 0x89.
TEST(LabelTextCodes, StrcmpUpperIgnoresCaseAndTokens)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Depth", "DEPTH", 0},
        {"m!Sup2;", "MUP2", 0},
        {"Na!s+;", "na+", 0},
        {"abc", "abd", -1},
        {"abd", "ABC", 1},
        {"ab", "abc", -1},
        {"\xC3\xA9", "\xC3\x89", 1},          // only ASCII letters change case
        {"x\xC2\xB6y", "x y", 0},
        {"a[", "A{", -1},                     // bytes compare upper-cased, unsigned
        {"\xFF", "a", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(strcmpUpper(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        // Swapping the arguments must flip the sign, otherwise sorting with this comparison would
        // be inconsistent.
        EXPECT_EQ(Sign(strcmpUpper(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
    // A null on either side gives the same -1000, so the sign does not flip here and these calls
    // stay out of the table.
    EXPECT_EQ(strcmpUpper(nullptr, "a"), -1000);
    EXPECT_EQ(strcmpUpper("a", nullptr), -1000);
    EXPECT_EQ(strcmpUpper("abcX", "ABCy", 3), 0);
    EXPECT_NE(strcmpUpper("abcX", "ABCy", 4), 0);
    // The limit counts characters left after stripping: "!Iab;cd" becomes "abcd", whose first
    // three match "ABC". Counted on the raw text, "!Ia" would be compared and differ.
    EXPECT_EQ(strcmpUpper("!Iab;cd", "ABCE", 3), 0);

    // The markup begins at byte 600, so the stripping has to reach past a long plain run before
    // the two tails agree.
    std::string longA(600, 'x'), longB(600, 'X');
    longA += "!Itail;";
    longB += "TAIL";
    EXPECT_EQ(strcmpUpper(longA.c_str(), longB.c_str()), 0);

    EXPECT_EQ(strcmpUpperOrCaseSensitive("abc", "ABC", 1) != 0, true);
    EXPECT_EQ(strcmpUpperOrCaseSensitive("abc", "ABC", 0), 0);
    EXPECT_EQ(strcmpUpperHonorPlussMinusIndices("na", "NA!s+;"), 1);
    EXPECT_EQ(strcmpUpperHonorPlussMinusIndices("NA+", "na"), 0);
    // The positions are inclusive: 2 to 6 in "xxDepthyy" is "Depth". A shorter second text gives
    // 1, a longer one -1, and an end position beyond the text gives -1000.
    EXPECT_EQ(strcmpUpperCompareIndexedFirstWithEntireSecond("xxDepthyy", 2, 6, "depth"), 0);
    EXPECT_EQ(strcmpUpperCompareIndexedFirstWithEntireSecond("xxDepthyy", 2, 6, "dept"), 1);
    EXPECT_EQ(strcmpUpperCompareIndexedFirstWithEntireSecond("xxDepthyy", 2, 6, "depths"), -1);
    EXPECT_EQ(strcmpUpperCompareIndexedFirstWithEntireSecond("xx", 1, 6, "d"), -1000);
    // The first text must equal the other three parts joined, here "a_B"; the plain form also
    // demands the same case.
    EXPECT_EQ(FirstIsEqualSecond_Sep_Third_CompareUpper("A_b", "a", '_', "B"), 1);
    EXPECT_EQ(FirstIsEqualSecond_Sep_Third("A_b", "a", '_', "B"), 0);
}

TEST(LabelTextCodes, MarksComeFromTheGlobalFlags)
{
    TheGlobalApplicationFlags->styleTokenStart = '#';
    TheGlobalApplicationFlags->styleTokenEnd = '$';
    // With "#" and "$" in force, "!Iz;" is ordinary text and passes through unchanged.
    EXPECT_EQ(Cleaned("x#Iabc$y!Iz;"), "xabcy!Iz;");
    EXPECT_EQ(strcmpUpper("k#Bm$", "km"), 0);
    TheGlobalApplicationFlags->styleTokenStart = '!';
    TheGlobalApplicationFlags->styleTokenEnd = ';';
}

// The token letter is chosen by font style and by a second index from 0 to 5. Pairs outside the
// table, such as index 6 or kBXNoStyle, fall back to "P", the letter for plain text.
TEST(LabelTextCodes, FormatTokenTable)
{
    EXPECT_EQ(GetFormatTokenFromStyleAndSuperSubEtc(kBXPlain, 0), 'P');
    EXPECT_EQ(GetFormatTokenFromStyleAndSuperSubEtc(kBXBoldUnderline, 0), 'D');
    EXPECT_EQ(GetFormatTokenFromStyleAndSuperSubEtc(kBXItalicUnderline, 2), 'a');
    EXPECT_EQ(GetFormatTokenFromStyleAndSuperSubEtc(kBXPlain, 5), '@');
    EXPECT_EQ(GetFormatTokenFromStyleAndSuperSubEtc(kBXBoldUnderline, 5), 'x');
    EXPECT_EQ(GetFormatTokenFromStyleAndSuperSubEtc(kBXNoStyle, 1), 'P');
    EXPECT_EQ(GetFormatTokenFromStyleAndSuperSubEtc(kBXPlain, 6), 'P');
    // Every letter the table hands out is a token letter.
    for (int kind = 0; kind < 6; ++kind)
        for (int style = 0; style < 8; ++style)
            EXPECT_EQ(OKInternalTextStyleToken(GetFormatTokenFromStyleAndSuperSubEtc(BXFontStyle(style), kind)), 1);
    EXPECT_EQ(OKInternalTextStyleToken('1'), 0);
    // A start needs the mark at the given position and a token letter behind it, so a text that
    // ends with the mark has none.
    EXPECT_EQ(OKInternalTextStyleTokenStart("a!Ib;", 1), 1);
    EXPECT_EQ(OKInternalTextStyleTokenStart("a!Ib;", 0), 0);
    EXPECT_EQ(OKInternalTextStyleTokenStart("a!", 1), 0);
}

TEST(LabelTextCodes, EnclosuresAndSelections)
{
    long s = -1, e = -1;
    // positions:          0123456789
    const char* text = "ab!Icde;fg";
    // The enclosure is reported by the positions of its two marks, 2 and 7. A search from 3 on has
    // already passed the start mark and finds nothing.
    EXPECT_EQ(FindInternalStyleEnclosure(text, 0, &s, &e), 1);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 7);
    EXPECT_EQ(FindInternalStyleEnclosure(text, 3, &s, &e), 0);
    EXPECT_EQ(FindInternalStyleEnclosure("!Ia", 0, &s, &e), 0);

    // The selection must lie inside the token and must not be empty: 4 to 6 does, 0 to 3 takes in
    // the start mark, and 4 to 4 selects nothing.
    EXPECT_EQ(FindInternalStyleEnclosureForThisSelection(text, 4, 6, &s, &e), 1);
    EXPECT_EQ(FindInternalStyleEnclosureForThisSelection(text, 0, 3, &s, &e), 0);
    EXPECT_EQ(FindInternalStyleEnclosureForThisSelection(text, 4, 4, &s, &e), 0);

    // Each character here is one UTF-16 unit, so the positions equal those in the byte text. The
    // closing 0 ends the text.
    const uint16_t utf16[] = {'a', 'b', '!', 'I', 'c', 'd', 'e', ';', 'f', 'g', 0};
    EXPECT_EQ(FindInternalStyleEnclosureForThisSelectionUTF16(utf16, 4, 6, &s, &e), 1);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 7);
    EXPECT_EQ(OKInternalTextStyleTokenStartUTF16(utf16, 2), 1);

    // Here the selection's end is exclusive: 0 to 2 takes "ab" and stops right before the mark at
    // 2, and 8 to 10 runs to the end of the text.
    EXPECT_EQ(IsThisAValidSelectionForSubSuperGreekEtc(text, 0, 2), 1);   // before the token
    EXPECT_EQ(IsThisAValidSelectionForSubSuperGreekEtc(text, 4, 6), 1);   // inside it
    EXPECT_EQ(IsThisAValidSelectionForSubSuperGreekEtc(text, 1, 5), 0);   // straddles its start
    EXPECT_EQ(IsThisAValidSelectionForSubSuperGreekEtc(text, 8, 10), 1);  // after it
    EXPECT_EQ(IsThisAValidSelectionForSubSuperGreekEtc(text, 3, 3), 0);
    EXPECT_EQ(IsThisAValidSelectionForSubSuperGreekEtc("", 0, 1), 0);
    // A second token further on: straddling its start is refused too.
    EXPECT_EQ(IsThisAValidSelectionForSubSuperGreekEtc("!Iab;cd!Bef;g", 5, 9), 0);
    // The second start mark stands at 7, so 5 to 7 selects just "cd" and is allowed.
    EXPECT_EQ(IsThisAValidSelectionForSubSuperGreekEtc("!Iab;cd!Bef;g", 5, 7), 1);
}

// The result is 1 when brackets were added, 0 when the name needs none and -1 when they do not
// fit, in which case the name stays as it was. Blanks, parentheses, minus signs and non-ASCII
// bytes call for brackets.
TEST(LabelTextCodes, EncapsulatesNamesWithinTheBuffer)
{
    char name[32] = "Depth";
    EXPECT_EQ(EncapsulateVariableNameIfNecessary(name), 0);
    EXPECT_STREQ(name, "Depth");
    std::strcpy(name, "Depth (m)");
    EXPECT_EQ(EncapsulateVariableNameIfNecessary(name), 1);
    EXPECT_STREQ(name, "[Depth (m)]");
    std::strcpy(name, "T\xC2\xB0");
    EXPECT_EQ(EncapsulateVariableNameIfNecessary(name, sizeof name), 1);
    EXPECT_STREQ(name, "[T\xC2\xB0]");

    char tight[8] = "a-b-c";  // needs 8 bytes with brackets: fits exactly
    EXPECT_EQ(EncapsulateVariableNameIfNecessary(tight, sizeof tight), 1);
    EXPECT_STREQ(tight, "[a-b-c]");
    char full[8] = "a-b-cd";  // would need 9
    EXPECT_EQ(EncapsulateVariableNameIfNecessary(full, sizeof full), -1);
    EXPECT_STREQ(full, "a-b-cd");
}

TEST(LabelTextCodes, FormulaCharacters)
{
    char text[64] = "a + [b c] - d";
    // Four blanks lie outside the brackets and go; the one in "[b c]" belongs to a name and stays.
    EXPECT_EQ(RemoveAllOcurrencesOfCharInStringIfNotEncapsulated(text, ' '), 4);
    EXPECT_STREQ(text, "a+[b c]-d");
    EXPECT_EQ(RemoveAllOcurrencesOfCharInStringIfNotEncapsulated(text, '['), 0);

    // Holds each of the 17 characters that the replacement must hide. They map to control codes of
    // their own, from 5 for "+" to 21 for "." at position 25, which lets the reverse call rebuild
    // the exact text.
    const char* original = "x+y-z/w*v^(u)<>=|t [s]{r}.q";
    std::strcpy(text, original);
    DoAReplaceOfCalcRelevantCharsToSafeInternal(text);
    EXPECT_EQ(std::strpbrk(text, "+-/*^()<>=| []{}."), nullptr);
    EXPECT_EQ(text[1], 5);
    EXPECT_EQ(text[26 - 1], 21);
    DoAReplaceOfSafeInternalToCalcRelevantChars(text);
    EXPECT_STREQ(text, original);
    std::strcpy(text, "a+b+c");
    // Replacement starts at position 2, so the "+" at 1 survives. An end of 100 on a
    // five-character text simply means up to its end.
    DoAReplaceOfCalcRelevantCharsToSafeInternal(text, 2, 100);
    EXPECT_EQ(text[1], '+');
    EXPECT_EQ(text[3], 5);

    EXPECT_EQ(FindPositionOfClosingRightBracket("(a(b)c)d", 0), 6);
    EXPECT_EQ(FindPositionOfClosingRightBracket("(a(b)c)d", 2), 4);
    // Just the kind of bracket found at the start is counted, so the open "(" does not keep "]"
    // from closing.
    EXPECT_EQ(FindPositionOfClosingRightBracket("[a(]", 0), 3);
    EXPECT_EQ(FindPositionOfClosingRightBracket("(a", 0), -1);
    EXPECT_EQ(FindPositionOfClosingRightBracket("(ab", 0), -1);
    EXPECT_EQ(FindPositionOfClosingRightBracket("x(ab)", 0), -1);
    EXPECT_EQ(FindPositionOfClosingRightBracket("x", 9), -1);

    // The index of each operator is its code. Code 0 means no operator, and the whole text must
    // match: ">==" is not taken as ">=".
    const char* ops[] = {"", ">", "<", ">=", "<=", "==", "!="};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(WhichBooleanOperator(ops[i]), i);
    EXPECT_EQ(WhichBooleanOperator("=>"), 0);
    EXPECT_EQ(WhichBooleanOperator(">=="), 0);
    // Each operator on a pair below, equal and above: > < >= <= == != in turn.
    const bool holds[7][3] = {{false, false, false}, {false, false, true}, {true, false, false}, {false, true, true},
                              {true, true, false},   {false, true, false}, {true, false, true}};
    // The columns compare 0, 1 and 2 with 1.0. For ">" only the last holds, and code 0 holds for
    // none.
    for (int op = 0; op <= 6; ++op)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(BooleanOperatorHolds(op, k, 1.0), holds[op][k]) << op << " " << k;
}

TEST(LabelTextCodes, ConditionalExpressions)
{
    char a[64], op[64], b[64], c[64], d[64];
    // Fatal on failure, because the buffers read next are uninitialised until the call fills them.
    ASSERT_EQ(ValideBooleanExpression("if(a)>=(b):(c):(d)", a, op, b, c, d), 1);
    EXPECT_STREQ(a, "a");
    EXPECT_STREQ(op, ">=");
    EXPECT_STREQ(b, "b");
    EXPECT_STREQ(c, "c");
    EXPECT_STREQ(d, "d");
    // The keyword is read in either case and blanks and tabs around the parts are dropped. The
    // blank inside "[x y]" is kept, and the inner "(2)" does not end the first part early.
    ASSERT_EQ(ValideBooleanExpression("IF ( [x y]*(2) ) != (3) :\t(c+1):(d)", a, op, b, c, d), 1);
    EXPECT_STREQ(a, "[x y]*(2)");
    EXPECT_STREQ(op, "!=");
    EXPECT_STREQ(c, "c+1");
    // The refusals in turn: an empty part, an unknown operator, a missing fourth part, a wrong
    // keyword and a parenthesis left open.
    EXPECT_EQ(ValideBooleanExpression("if(a)>=():(c):(d)", a, op, b, c, d), 0);
    EXPECT_EQ(ValideBooleanExpression("if(a)=>(b):(c):(d)", a, op, b, c, d), 0);
    EXPECT_EQ(ValideBooleanExpression("if(a)>(b):(c)", a, op, b, c, d), 0);
    EXPECT_EQ(ValideBooleanExpression("of(a)>(b):(c):(d)", a, op, b, c, d), 0);
    EXPECT_EQ(ValideBooleanExpression("if(a)>(b):(c):(d", a, op, b, c, d), 0);
}
