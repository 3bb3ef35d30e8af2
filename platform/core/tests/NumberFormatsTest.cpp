/*
 * Runs number formats through the whole chain: a parts table and a format text make a record, and
 * the record and a table then turn values into text or text into values. Table builds the parts
 * table from a decimal and a thousands character, and Make parses a C string into a record. A
 * record has to be parsed successfully before it is used, so the tests assert that status first.
 * The later tests cover the system's own parts table and check that one conversion leaves no trace
 * in the next.
 */
#include "platform/core/NumberFormats.h"

#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

NumberParts Table(char decimal, char thousands)
{
    NumberParts p;
    PlatformFillNumberParts(&p, decimal, thousands);
    return p;
}

// Hands back the parser's status as it is, so a case can expect success or one particular refusal.
// The text goes through a Pascal string because the parser takes a length byte followed by
// characters.
FormatStatus Make(const char* text, const NumberParts& parts, NumFormatString* rec)
{
    Str255 p;
    CopyCStringToPascal(text, p);
    return StringToFormatRec(p, &parts, rec);
}

} // namespace

TEST(NumberFormats, FormatTextPartsTableAndValueGiveText)
{
    // The two tables swap the same pair of characters, so a text that is right under one has its
    // separators in the wrong roles under the other.
    const NumberParts us = Table('.', ','), eu = Table(',', '.');
    // Eight groups of three give 24 integer places, just enough for the 24-digit value in the
    // cases below.
    const char* fixedUS = "###,###,###,###,###,###,###,###.00";
    const char* fixedEU = "###.###.###.###.###.###.###.###,00";
    // Semicolons separate the forms for positive, negative and zero values. With this text
    // -12345.678 takes the second form and gives "-1,235E04", while 0 takes the third and gives
    // "0,0E+00".
    const char* sciEU = "#,000E+00;-#,000E-00;0,0E+00";
    const char* sciUS = "#.0000E+00;-#.0000E-00;0.0E+00";
    struct Case {
        const char* format;
        const NumberParts* parts;
        double value;
        const char* text;
    } cases[] = {
        {fixedUS, &us, 1234567.891, "1,234,567.89"},
        {fixedUS, &us, -1234.5, "-1,234.50"}, // no negative part: a minus before the positive form
        {fixedUS, &us, 0, ".00"},             // "#" shows no leading zero
        {fixedUS, &us, 0.5, ".50"},
        {fixedUS, &us, 999.999, "1,000.00"},  // rounding carries into a new group
        {fixedUS, &us, 123456789012345678901234.0, "123,456,789,012,345,685,803,008.00"}, // the double's exact value,
        {fixedEU, &eu, 1234567.891, "1.234.567,89"},
        {fixedEU, &eu, -2.5, "-2,50"},
        {fixedEU, &eu, 0, ",00"},
        {sciEU, &eu, 12345.678, "1,235E+04"},
        {sciEU, &eu, 0.00012346, "1,235E-04"},
        {sciEU, &eu, -12345.678, "-1,235E04"}, // "E-" shows only a minus
        {sciEU, &eu, -0.00012346, "-1,235E-04"},
        {sciEU, &eu, 0, "0,0E+00"},
        {sciUS, &us, 6.02214076e23, "6.0221E+23"},
        {sciUS, &us, 9.99999, "1.0000E+01"},
        {sciUS, &us, -1e-300, "-1.0000E-300"}, // more exponent digits than places
        {sciUS, &us, 0, "0.0E+00"},
        {sciUS, &us, 123, "1.2300E+02"},
        {"##0.00%", &us, 0.256, "25.60%"},
        {"\xC7$\xC8#,##0.00", &us, 1234.5, "$1,234.50"},
        {"#,##0.##", &us, 3.10, "3.1"},
        {"#,##0.##", &us, 7, "7."},
        {"^^^0", &us, 5, "   5"},
        {"000", &us, 7, "007"},
        {".00E+0", &us, 1234, ".12E+4"},
    };
    for (const Case& c : cases) {
        NumFormatString rec;
        // An assertion here stops the test at the first text that fails to parse, since the record
        // would otherwise be used without valid contents.
        ASSERT_EQ(Make(c.format, *c.parts, &rec), fFormatOK) << c.format;
        extended80 x;
        // Widening a double to extended is exact, so what gets formatted is the double's binary
        // value and not the decimal literal in the table.
        dtox80(&c.value, &x);
        Str255 out;
        ASSERT_EQ(ExtendedToString(&x, &rec, c.parts, out), fFormatOK) << c.format << " " << c.value;
        // A Pascal string has its length in byte 0 and no terminator, so the text is taken from
        // byte 1 with an explicit count.
        EXPECT_EQ(std::string((char*)out + 1, out[0]), c.text) << c.format << " " << c.value;
    }
}

TEST(NumberFormats, RefusedFormatTextsAndValues)
{
    // The clash table gives one character both roles. It is refused even for "####", which uses
    // neither separator, so the table itself is checked and not just the characters the text
    // needs.
    const NumberParts us = Table('.', ','), eu = Table(',', '.'), clash = Table('.', '.');
    struct Case {
        const char* format;
        const NumberParts* parts;
        FormatStatus status;
    } cases[] = {
        {"#.#.#", &us, fExtraDecimal},
        {"###,###.00", &eu, fExtraSeparator},   // a text written for the other convention
        {"### ###,00", &eu, fSpuriousChars},    // blank grouping the table does not have
        {"", &us, fEmptyFormatString},
        {"#E+00E+00", &us, fExtraExp},
        {"#.0E+", &us, fExtraExp},
        {"\xC7" "abc", &us, fMissingDelimiter},
        {"#;#;#;#", &us, fExtraSeparator},
        {"%#%", &us, fExtraPercent},
        {"#x#", &us, fSpuriousChars},
        {"####", &clash, fBadPartsTable},       // one character for two tokens
    };
    for (const Case& c : cases) {
        NumFormatString rec;
        // Only the status is compared; nothing is assumed about the record after a refusal.
        EXPECT_EQ(Make(c.format, *c.parts, &rec), c.status) << c.format;
    }

    NumFormatString rec;
    ASSERT_EQ(Make("###,###.00", us, &rec), fFormatOK);
    Str255 out;
    // 1e7 has eight integer digits and "###,###.00" has places for six, so the value is refused
    // with a status instead of being cut. NaN has a status of its own.
    extended80 big = 1e7L, nan = NAN;
    EXPECT_EQ(ExtendedToString(&big, &rec, &us, out), fFormatOverflow);
    EXPECT_EQ(ExtendedToString(&nan, &rec, &us, out), fFormStrIsNAN);
}

TEST(NumberFormats, RecordsReadBackAndTextsParse)
{
    const NumberParts us = Table('.', ','), eu = Table(',', '.');
    NumFormatString rec;
    ASSERT_EQ(Make("#,000E+00;-#,000E-00;0,0E+00", eu, &rec), fFormatOK);
    Str255 text;
    // One start and length for each of the three forms, with starts counted from 1 as in a Pascal
    // string.
    TripleInt positions;
    ASSERT_EQ(FormatRecToString(&rec, &eu, text, positions), fFormatOK);
    EXPECT_EQ(std::string((char*)text + 1, text[0]), "#,000E+00;-#,000E-00;0,0E+00");
    // "#,000E+00" fills characters 1 to 9 and its semicolon is character 10, so the negative form
    // starts at 11. The zero form "0,0E+00" is 7 long.
    EXPECT_EQ(positions[0].start, 1);
    EXPECT_EQ(positions[0].length, 9);
    EXPECT_EQ(positions[1].start, 11);
    EXPECT_EQ(positions[2].length, 7);

    struct Case {
        const char* text;
        // Reading back gives the value of the rounded text: 12345.678 is written as "1,235E+04"
        // above, and that text reads as 12350.
        long double value;
    } eus[] = {{"-1,235E-04", -0.0001235L}, {"1,235E+04", 12350.0L}};
    for (const Case& c : eus) {
        Str255 s;
        CopyCStringToPascal(c.text, s);
        extended80 x = 0;
        ASSERT_EQ(StringToExtended(s, &rec, &eu, &x), fFormatOK) << c.text;
        // The tolerance is absolute. Near 12350 neighbouring doubles lie about 1.8e-12 apart, so
        // that case has to match to the exact double.
        EXPECT_NEAR((double)x, (double)c.value, 1e-12) << c.text;
    }
    ASSERT_EQ(Make("###,###,###.00", us, &rec), fFormatOK);
    Str255 s;
    CopyCStringToPascal("-1,234,567.89", s);
    extended80 x = 0;
    ASSERT_EQ(StringToExtended(s, &rec, &us, &x), fFormatOK);
    // The format has no negative form, yet a leading minus is accepted, matching the minus that
    // formatting puts before the positive form.
    EXPECT_DOUBLE_EQ(x80tod(&x), -1234567.89);
    CopyCStringToPascal("12abc", s);
    EXPECT_EQ(StringToExtended(s, &rec, &us, &x), fSpuriousChars);
}

TEST(NumberFormats, SystemPartsTable)
{
    Handle h = nullptr;
    // Starting at -1 means the check for 0 below passes only if the call really stored an offset.
    long offset = -1, length = 0;
    GetIntlResourceTable(smSystemScript, smNumberPartsTable, &h, &offset, &length);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(length, 172);
    EXPECT_EQ(GetHandleSize(h), 172);
    NumberParts parts;
    // A handle points to a pointer, so a single dereference reaches the table's bytes, which are
    // copied out into a local.
    memcpy(&parts, *h, sizeof parts);
    EXPECT_EQ(parts.version, curNumberPartsVersion);
    // Token numbers start at 1 and the array at 0, hence the subtraction. The decimal and
    // thousands characters must differ, or parsing would end in fBadPartsTable.
    EXPECT_NE(parts.data[tokDecPoint - 1].a[0], 0);
    EXPECT_NE(parts.data[tokDecPoint - 1].a[0], parts.data[tokThousands - 1].a[0]);
    NumFormatString rec;
    Str255 f;
    CopyCStringToPascal("####", f);
    EXPECT_EQ(StringToFormatRec(f, &parts, &rec), fFormatOK);
    Handle other = nullptr;
    GetIntlResourceTable(smSystemScript, smWordWrapTable, &other, &offset, &length);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(InitDateCache(nullptr), noErr);
}

// A run of values formats with the format read once; the same record read with another
// parts table, or after another record, gives what it gives on its own.
TEST(NumberFormats, AFormatGivesItsOwnTextWhateverWasFormattedBefore)
{
    const NumberParts us = Table('.', ','), eu = Table(',', '.');
    NumFormatString grouped, scientific;
    ASSERT_EQ(Make("#,##0.00", us, &grouped), fFormatOK);
    ASSERT_EQ(Make("#.0000E+00", us, &scientific), fFormatOK);
    // A refusal comes back as "-", which matches none of the number texts expected below.
    auto text = [](const NumFormatString& rec, const NumberParts& parts, double value) {
        extended80 x;
        dtox80(&value, &x);
        Str255 out;
        if (ExtendedToString(&x, &rec, &parts, out) != fFormatOK) return std::string("-");
        return std::string((char*)out + 1, out[0]);
    };
    const std::string withUS = text(grouped, us, 1234.5);
    EXPECT_EQ(withUS, "1,234.50");
    EXPECT_EQ(text(grouped, us, 2.25), "2.25");
    const std::string withEU = text(grouped, eu, 1234.5);
    // The record was parsed with the US table. Under the other table the test asks only that the
    // text differs and, further down, that it repeats exactly.
    EXPECT_NE(withEU, withUS);
    EXPECT_EQ(text(scientific, us, 1234.5), "1.2345E+03");
    // Repeats an earlier call after a different record and table have been in use, so state kept
    // from the last conversion would show up here. The next line switches only the table back.
    EXPECT_EQ(text(grouped, eu, 1234.5), withEU);
    EXPECT_EQ(text(grouped, us, 1234.5), withUS);
}
