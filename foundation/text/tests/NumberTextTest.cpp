/*
 * Checks both directions between doubles and the number texts a user sees or types: strict
 * validation, lenient reading, the various written forms, and edits on finished texts. The decimal
 * separator and grouping character come from the shared TheGlobalApplicationFlags, which the
 * NumberFormat guard sets for a scope. UNDEFINED_VALUE stands for no number in both directions:
 * refused texts read as it, and it is written as an empty text. The last two tests compare
 * readings exactly, first after a round trip and then against std::strtod.
 */
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Sets the user's number format for one test and restores the default afterwards.
class NumberFormat {
public:
    // The format takes effect at once for the whole process, so the guard has to be a named local;
    // a temporary would end, and reset the format, within its own statement.
    NumberFormat(char separator, char grouping)
    {
        TheGlobalApplicationFlags->decimalSeparator = separator;
        TheGlobalApplicationFlags->groupingCharacter = grouping;
    }
    // Resets to the fixed defaults and not to the values found at construction. When two guards
    // are alive, the end of the later one also ends the earlier one's format.
    ~NumberFormat()
    {
        TheGlobalApplicationFlags->decimalSeparator = '.';
        TheGlobalApplicationFlags->groupingCharacter = ',';
    }
};

// The same double marks a refused row in the tables and an undefined result, so no row can expect
// that value from a legal text.
constexpr double kRefused = UNDEFINED_VALUE;

} // namespace

// The whole text must be one number. Blanks around it are dropped, but one inside is refused
// unless the blank is the grouping character. An upper-case "D" serves as exponent mark like "E",
// a lower-case "d" does not. A sign may stand at the front or right after the exponent mark, and
// the exponent takes no fraction. A grouping of 0 means none is set.
TEST(NumberText, LegalFloatingPointValueTable)
{
    struct Case {
        const char* text;
        char separator, grouping;
        double expected;  // kRefused when the text is not a legal number
    } cases[] = {
        {"1,234.5", '.', ',', 1234.5},
        {"1.2.3", '.', ',', kRefused},
        {"  12  ", '.', ',', 12},
        {"1 2", '.', ',', kRefused},
        {"1.5D3", '.', ',', 1500},
        {"1.5d3", '.', ',', kRefused},
        {"1.5D3D", '.', ',', kRefused},
        {"-1.5E-3", '.', ',', -0.0015},
        {"+2e+2", '.', ',', 200},
        {"1E-3-", '.', ',', kRefused},
        {"1E+-3", '.', ',', kRefused},
        {"1-3", '.', ',', kRefused},
        {"1E3.5", '.', ',', kRefused},
        {"1.2.3E3", '.', ',', kRefused},
        {"+", '.', ',', kRefused},
        {".", '.', ',', kRefused},
        {"E5", '.', ',', kRefused},
        {"", '.', ',', kRefused},
        {".5", '.', ',', 0.5},
        {"-0", '.', ',', 0},
        {"1x", '.', ',', kRefused},
        {"1.7976931348623158E307", '.', ',', kRefused},  // reads as the undefined value
        {"1E999", '.', ',', kRefused},                   // no finite number
        {"1.234,5", ',', '.', 1234.5},
        {"1,5", ',', 0, 1.5},
        {"1'5", '\'', 0, 1.5},
        {"1 234,5", ',', ' ', 1234.5},
        {"1'234.5", '.', '\'', 1234.5},
        // Without grouping, the other separator is no number: no silent factor of ten.
        {"1,5", '.', 0, kRefused},
        {"1.5", ',', 0, kRefused},
        {"1'5", '.', 0, kRefused},
        {"1.5", '\'', 0, kRefused},
        {"1,5", '.', '\'', kRefused},
        {"1.5", ',', ' ', kRefused},
        {"1.5", ' ', 0, kRefused},  // a blank separator is refused by the validator
    };
    for (const Case& c : cases) {
        // Built anew on each turn, so the defaults are back before the next row sets its own
        // format.
        NumberFormat format(c.separator, c.grouping);
        // Zero is not the undefined value, so a refusal must be seen to write its result.
        double value = 0;
        int legal = LegalFloatingPointValue(c.text, &value);
        // The grouping character is shown as a number because it may be 0, which would not be
        // visible in a message.
        std::string label = std::string("\"") + c.text + "\" sep '" + c.separator + "' group " +
                            std::to_string(static_cast<int>(c.grouping));
        if (c.expected == kRefused) {
            EXPECT_EQ(legal, 0) << label;
            // An exact comparison is right here, since the constant itself is stored and nothing
            // is computed.
            EXPECT_EQ(value, UNDEFINED_VALUE) << label;
        } else {
            EXPECT_EQ(legal, 1) << label;
            EXPECT_DOUBLE_EQ(value, c.expected) << label;
        }
    }
    double value = 0;
    // The longest accepted text has 64 characters; one more is refused whatever its digits say.
    EXPECT_EQ(LegalFloatingPointValue(std::string(64, '1').c_str(), &value), 1);
    EXPECT_EQ(LegalFloatingPointValue(std::string(65, '1').c_str(), &value), 0);
    EXPECT_EQ(value, UNDEFINED_VALUE);
    EXPECT_EQ(LegalFloatingPointValue(nullptr, &value), 0);

    // The pattern-definition file form: full stop, commas as grouping, whatever the user's.
    NumberFormat comma(',', '.');
    EXPECT_EQ(LegalFloatingPointValueAssumeDecimalPoint("1,234.5", &value), 1);
    EXPECT_EQ(value, 1234.5);
    // The "D" exponent that the user form accepts is refused here, and so is the apostrophe.
    EXPECT_EQ(LegalFloatingPointValueAssumeDecimalPoint("1.5D3", &value), 0);
    EXPECT_EQ(LegalFloatingPointValueAssumeDecimalPoint("1'5", &value), 0);
}

// This reading is lenient: it takes the leading number and ignores what follows, so "2.5abc" gives
// 2.5. Other separators are dropped as grouping although none is set in the flags: with a comma as
// separator, "1.234,5" loses its full stop and reads as 1234.5. A text with no leading number, an
// infinity or a NaN gives the undefined value.
TEST(NumberText, StrtorealBySeparator)
{
    struct Case {
        const char* text;
        char separator;
        double expected;
    } cases[] = {
        {"1.5", '.', 1.5},          {"1,234.5", '.', 1234.5}, {"1 234", '.', 1234},
        {"2.5abc", '.', 2.5},       {"abc", '.', kRefused},   {"", '.', kRefused},
        {"1,5", ',', 1.5},          {"1.234,5", ',', 1234.5}, {"1'5", '\'', 1.5},
        {"1.234'5", '\'', 1234.5},  {"  -3", '.', -3},        {"1e3", ',', 1000},
        // Nothing a cell can hold: too large for a double, or no number at all.
        {"1e400", '.', kRefused},   {"-1e400", ',', kRefused}, {"inf", '.', kRefused},
        {"-nan", '.', kRefused},
    };
    for (const Case& c : cases) {
        NumberFormat format(c.separator, 0);
        EXPECT_EQ(strtoreal(c.text), c.expected) << c.text << " '" << c.separator << "'";
    }
    EXPECT_EQ(strtoreal(nullptr), UNDEFINED_VALUE);
    EXPECT_EQ(strtorealAssumeDecimalPoint("1,234.5"), 1234.5);
    EXPECT_EQ(strtorealAssumeDecimalPoint(""), UNDEFINED_VALUE);

    // Starts at 1 so that the empty text must be seen to clear it. The number alone cannot tell,
    // since an empty text and "0" both read as 0.
    int ok = 1;
    EXPECT_EQ(strtoint(""), 0);
    EXPECT_EQ(strtoint("", &ok), 0);
    EXPECT_EQ(ok, 0);
    // Leading blanks and trailing letters are tolerated, and the reading still counts as
    // successful.
    EXPECT_EQ(strtoint(" -42x", &ok), -42);
    EXPECT_EQ(ok, 1);
    // A number beyond the int range settles at the largest int and does not wrap.
    EXPECT_EQ(strtoint("99999999999"), 2147483647);
}

TEST(NumberText, FormattingTable)
{
    // Names the formatter for each row, so one table can drive all eight through the switch below.
    enum Form { Fixed, Scientific, Scientific4, Clean, SizeDependent, HonorIfLarger, P, P2 };
    // A negative count of decimals selects the scientific form with six decimals. The
    // size-dependent form keeps fewer decimals as numbers grow: 1.2345 gives "1.23", 12.345 gives
    // "12.3" and 123.456 gives "123". The P forms write a bound outside their range and a fixed
    // number of decimals within it: 0.0004 becomes "< 0.001", 0.7 becomes "> 0.5" and 0.25 becomes
    // "0.250". The value -0.125 is exact in binary, a true halfway case, and rounds to the even
    // digit: "-0.12".
    struct Case {
        double value;
        Form form;
        int decimals;
        char separator;
        const char* expected;
    } cases[] = {
        {1234.5, Fixed, 1, ',', "1234,5"},
        {1234.5, Fixed, 1, '.', "1234.5"},
        {2.0, Fixed, 3, '\'', "2'000"},
        {2.0, Fixed, 2, ' ', "2.00"},  // a blank separator writes the full stop
        {-0.125, Fixed, 2, '.', "-0.12"},
        {UNDEFINED_VALUE, Fixed, 2, '.', ""},
        {1234.5, Fixed, -1, ',', "1,234500e+03"},
        {1234.5, Scientific, 0, '.', "1.234500e+03"},
        {1234.5, Scientific4, 0, '.', "1.2345e+03"},
        {2.5, Clean, 0, '.', "2.5"},
        {3.0, Clean, 0, ',', "3"},
        {UNDEFINED_VALUE, Clean, 0, '.', ""},
        {123.456, SizeDependent, 0, '.', "123"},
        {12.345, SizeDependent, 0, '.', "12.3"},
        {1.2345, SizeDependent, 0, '.', "1.23"},
        {0.12345, SizeDependent, 0, '.', "0.12345"},
        {-5.0, SizeDependent, 0, '.', "-5"},
        {UNDEFINED_VALUE, SizeDependent, 0, '.', ""},
        {5.0, HonorIfLarger, 2, '.', "5"},
        {50.0, HonorIfLarger, 2, '.', "50.00"},
        {50.0, HonorIfLarger, -1, '.', "5.000000e+01"},
        {UNDEFINED_VALUE, HonorIfLarger, -1, '.', ""},
        {0.0004, P, 0, '.', "< 0.001"},
        {-1.0, P, 0, '.', "< 0.001"},
        {0.7, P, 0, '.', "> 0.5"},
        {0.7, P, 0, ',', "> 0,5"},
        {0.0004, P, 0, '\'', "< 0'001"},
        {0.25, P, 0, '.', "0.250"},
        {UNDEFINED_VALUE, P, 0, '.', ""},
        {0.00004, P2, 0, ',', "< 0,0001"},
        {0.25, P2, 0, '.', "0.2500"},
        // Fixed forms too long for the 64-byte result are written in the scientific form.
        {1e200, Fixed, 2, '.', "1.000000e+200"},
        {1e300, HonorIfLarger, 2, '.', "1.000000e+300"},
        {1e20, Fixed, 2, '.', "100000000000000000000.00"},
    };
    for (const Case& c : cases) {
        NumberFormat format(c.separator, 0);
        char text[kNumberTextMaximum];
        // Leaves no NUL in the buffer, so a formatter that forgot its terminator would not pass by
        // luck.
        std::memset(text, 'x', sizeof text);
        switch (c.form) {
        case Fixed: realtostr(text, c.value, c.decimals); break;
        case Scientific: realtostrScientificDecimalpoint(text, c.value); break;
        case Scientific4: realtostrScientificDecimalpoint4dec(text, c.value); break;
        case Clean: realtostrCleanIfPossible(text, c.value); break;
        case SizeDependent: realtostr_NumDec_sizedependent(text, c.value); break;
        // The limit is 10.0: 5.0 is below it and is written as "5", while 50.0 is above it and
        // gets the requested two decimals.
        case HonorIfLarger: realtostrHonorIfLargerThen(text, c.value, c.decimals, 10.0); break;
        case P: realtostrP(text, c.value); break;
        case P2: realtostrP2(text, c.value); break;
        }
        EXPECT_STREQ(text, c.expected) << c.value << " form " << c.form << " decimals " << c.decimals;
    }
}

TEST(NumberText, BoundedFormsNeverOverrun)
{
    // The scientific text "1.000000e+200" has 13 characters, so it cannot fit into 10 bytes
    // either. The test requires just that the result is terminated within the buffer.
    char small[10];
    realtostr(small, sizeof small, 1e200, 2);  // neither fixed nor scientific fits
    EXPECT_LT(std::strlen(small), sizeof small);
    realtostr(small, sizeof small, 123.0, 2);
    EXPECT_STREQ(small, "123.00");
    char tiny[4];
    // The bound "< 0.001" is cut to three characters and the NUL.
    realtostrP(tiny, sizeof tiny, 0.0001);
    EXPECT_STREQ(tiny, "< 0");
    char dest[12];
    EXPECT_EQ(ConcatenateAndReturnPtrToBuf("x = ", 3.14159, 2, dest, sizeof dest), dest);
    EXPECT_STREQ(dest, "x = 3.14");
    // The label takes 8 of the 11 usable characters, which leaves room for three digits of the
    // number.
    ConcatenateAndReturnPtrToBuf("value = ", 12345.678, 3, dest, sizeof dest);
    EXPECT_STREQ(dest, "value = 123");
}

// Numbers from 11 to 13 take "th" in spite of their last digit, while zero and negative numbers
// get no suffix.
TEST(NumberText, IntegerForms)
{
    struct Case {
        long n;
        const char* expected;
    } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                 {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {111, "111st"}, {0, "0"},
                 {-1, "-1"}};
    char text[32];
    for (const Case& c : cases) {
        EnumNumber(text, c.n);
        EXPECT_STREQ(text, c.expected);
    }
    // Each digit becomes the letter at its place from A for 0 to J for 9, so 1, 2, 0, 9 gives B,
    // C, A, J. The minus sign is kept.
    inttostrreplacedigitswithletters(text, -1209);
    EXPECT_STREQ(text, "-BCAJ");
}

// The text is padded with zeros or cut, without rounding, to the wanted number of decimals. Zero
// decimals still leave the point: "7" becomes "7.".
TEST(NumberText, DecimalEditing)
{
    struct Case {
        const char* text;
        long n;
        const char* expected;
    } cases[] = {{"12", 1, "12.0"}, {"12.34", 1, "12.3"}, {"12.3", 1, "12.3"}, {"7", 0, "7."}, {"1.", 3, "1.000"}};
    char text[32];
    for (const Case& c : cases) {
        std::strcpy(text, c.text);
        EXPECT_EQ(EnsureXDecimals(text, c.n), 1);
        EXPECT_STREQ(text, c.expected);
    }
    char five[5] = "12";
    EXPECT_EQ(EnsureXDecimals(five, sizeof five, 2), 0);  // "12.00" needs 6 bytes
    EXPECT_STREQ(five, "12");
    // With one decimal the text takes 4 characters and the NUL, exactly the 5 bytes there are. The
    // refused call before it must have left "12" intact for this to work.
    EXPECT_EQ(EnsureXDecimals(five, sizeof five, 1), 1);
    EXPECT_STREQ(five, "12.0");

    {
        // Confined to this block, because the trimming cases after it are written with a full
        // stop.
        NumberFormat comma(',', 0);
        std::strcpy(text, ",5");
        EXPECT_EQ(EnshureLeadingZero(text), 1);
        EXPECT_STREQ(text, "0,5");
        // The second call finds the zero in place, changes nothing and says so with 0.
        EXPECT_EQ(EnshureLeadingZero(text), 0);
        std::strcpy(text, "2,500");
        RemoveTrailingZeroesAndDecimalPointInString(text);
        EXPECT_STREQ(text, "2,5");
    }
    // Zeros are dropped only behind a decimal point, and the point goes too when nothing is left
    // behind it. In "100" they carry the value, and in "1.5e10" the last zero belongs to the
    // exponent.
    struct Trim {
        const char* text;
        const char* expected;
    } trims[] = {{"2.500", "2.5"}, {"3.000", "3"}, {"100", "100"}, {"-1.50", "-1.50"}, {"1.5e10", "1.5e10"}};
    for (const Trim& t : trims) {
        std::strcpy(text, t.text);
        RemoveTrailingZeroesAndDecimalPointInString(text);
        EXPECT_STREQ(text, t.expected);
    }

    // A smaller range needs more decimals, and its sign does not matter. The result -1 covers
    // ranges that are zero, very large or not finite; passed on as a count of decimals, it makes
    // the fixed form write scientific notation.
    struct Range {
        double range;
        int decimals;
    } ranges[] = {{0.5, 1}, {0.05, 2}, {0.1, 2}, {5, 0}, {1e7, -1}, {0, -1}, {-0.5, 1}, {NAN, -1}, {INFINITY, -1}};
    for (const Range& r : ranges) EXPECT_EQ(DecimalsRequiredToReflectRange(r.range), r.decimals) << r.range;

    NumberFormat point('.', ',');
    EXPECT_STREQ(LocalizedDecPointReplace("1,5"), "1.5");
    // The text already holds the current separator, so its comma is taken as grouping and left
    // alone.
    EXPECT_STREQ(LocalizedDecPointReplace("1,234.5"), "1,234.5");
    NumberFormat apostrophe('\'', 0);
    EXPECT_STREQ(LocalizedDecPointReplace("1.5"), "1'5");
    // The result holds at most 255 characters; a longer text is cut.
    EXPECT_EQ(std::strlen(LocalizedDecPointReplace(std::string(400, '9').c_str())), 255u);
}

// The minus goes only if the digits before any exponent are all zero: "-0e-5" loses it although
// its exponent has a 5, and "-0.01" keeps it. Texts without a digit, such as "-inf" or a lone "-",
// are not shown zeros and stay as they are.
TEST(NumberText, AShownZeroCarriesNoMinusSign)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"-0.00", "0.00"},   {"-.00", ".00"},     {"-0", "0"},           {"-0,000", "0,000"},
        {"-0'0", "0'0"},     {"-0.01", "-0.01"},  {"-1", "-1"},          {"-1.00", "-1.00"},
        {"-0.00E+00", "0.00E+00"}, {"-1.0E-17", "-1.0E-17"}, {"-0e-5", "0e-5"}, {"-inf", "-inf"},
        {"-nan", "-nan"},    {"-", "-"},          {"0.00", "0.00"},      {"", ""},
    };
    char text[32];
    for (const Case& c : cases) {
        std::strcpy(text, c.text);
        DropTheSignOfAShownZero(text);
        EXPECT_STREQ(text, c.expected) << c.text;
    }
    // The fixed form itself keeps its sign: a results table may want to tell that a value
    // too small to show was negative.
    realtostr(text, sizeof text, -1.3877787807814457e-17, 2);
    EXPECT_STREQ(text, "-0.00");
    DropTheSignOfAShownZero(nullptr);
}

// A single number serves as both minimum and maximum. Two are split at the first ";", and each
// part must be a legal number, so "1;x" is refused as a whole.
TEST(NumberText, AxisPairsAndEditStarts)
{
    double a = 0, b = 0;
    EXPECT_EQ(GetOneOrTwoFloatingPointValuesForAxisMinMax("1;2.5", &a, &b), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2.5);
    EXPECT_EQ(GetOneOrTwoFloatingPointValuesForAxisMinMax("-4", &a, &b), 1);
    EXPECT_EQ(a, -4);
    EXPECT_EQ(b, -4);
    EXPECT_EQ(GetOneOrTwoFloatingPointValuesForAxisMinMax("1;x", &a, &b), 0);
    EXPECT_EQ(GetOneOrTwoFloatingPointValuesForAxisMinMax("1;2;3", &a, &b), 1);  // further ";" dropped
    // The second part is "2;3", which reads as 23 once its ";" is gone.
    EXPECT_EQ(b, 23);

    EXPECT_EQ(LegalCharForStartingNumericEditSession("5"), 1);
    EXPECT_EQ(LegalCharForStartingNumericEditSession("-"), 1);
    EXPECT_EQ(LegalCharForStartingNumericEditSession(".5"), 1);
    EXPECT_EQ(LegalCharForStartingNumericEditSession("x"), 0);
    char text[16] = "   ";
    EXPECT_EQ(TheNumericASCIIStrippedOfSuperfluous(text), 3);
    // The leading blanks are removed in place, so the buffer itself then holds "7".
    std::strcpy(text, "  7");
    EXPECT_EQ(TheNumericASCIIStrippedOfSuperfluous(text), 0);
    EXPECT_STREQ(text, "7");
}

// A shown number read back unedited is the same double, in every separator.
TEST(NumberText, ShortestRoundTripTextsReadBackToTheSameDouble)
{
    for (char separator : {'.', ',', '\''}) {
        // The guard covers writing and reading alike; a text written under one separator need not
        // read back under another.
        NumberFormat format(separator, 0);
        // The sum 0.1 + 0.2 is not the double nearest to 0.3 and needs 17 significant digits to
        // come back unchanged, while 5.0 needs one.
        for (double v : {0.1234567, -5.0, 1e-300, 123456789.125, 0.1 + 0.2, 5.0}) {
            char text[kNumberTextMaximum];
            realtostrShortestRoundTrip(text, sizeof text, v);
            // Compared exactly, since a tolerance would hide the loss of a last digit.
            EXPECT_EQ(strtoreal(text), v) << text << " '" << separator << "'";
        }
    }
    // The old content must be replaced by an empty text, not left standing, when the value is
    // undefined.
    char text[8] = "x";
    realtostrShortestRoundTrip(text, sizeof text, UNDEFINED_VALUE);
    EXPECT_STREQ(text, "");
    realtostrShortestRoundTrip(text, sizeof text, 5.0);
    EXPECT_STREQ(text, "5");
}

// The fast readings (of a text's leading number, of a whole plain text) must be std::strtod's
// to the bit and to the byte where it stops: texts on both sides of their plain-decimal paths,
// halfway cases between doubles, long mantissas, subnormals, overflow and underflow, and forms
// only std::strtod reads.
TEST(NumberText, StrtodFullStopReadsAsStrtod)
{
    // The number 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even
    // one, 9007199254740992. The power 1e22 is the largest power of ten that a double holds
    // exactly, so 1e23 already needs careful rounding. The text 2e-324 is less than half the
    // smallest subnormal and becomes 0.
    const char* const texts[] = {
        "0", "-0", "1000.000", "80.0000", "5e2", "-1.25e-1", ".5", "-.5", "5.", "1e", "1e+", "1e-x", "1.5;",
        "9007199254740993", "9007199254740992.5", "2.2250738585072011e-308", "4.9406564584124654e-324",
        "2e-324", "1e-400", "-1e-400", "1.7976931348623157e308", "1.7976931348623159e308", "1e400", "-1e400",
        "0.1000000000000000055511151231257827021181583404541015625",
        "123456789012345678901234567890123456789012345678901234567890e-40", "00012.50", "1E5", "1.e3",
        "-0.0", "123.456e-5", "1e22", "1e23", "9007199254740992e22", "9007199254740992e-23", "1234567890123456789",
        "12345678901234567890", "0.000000000000000000000000001", "1e+0", "1e-0000000000000000000000022", "1e99999999",
        // std::strtod's alone
        "+5", "+-5", " 7", "0x10", "-0X1p3", "inf", "-infinity", "nan", "NaN(1)", "-", ".", "-.", ".e5", "e5", "", "abc",
    };
    for (const char* text : texts) {
        char* expectedEnd = nullptr;
        char* end = nullptr;
        const double expected = std::strtod(text, &expectedEnd);
        const double got = StrtodFullStop(text, &end);
        // The length read is compared as well. For "1e+" the number ends after "1", because an
        // exponent mark without digits is not part of it.
        EXPECT_EQ(end - text, expectedEnd - text) << text;
        // A NaN is unequal even to itself and can have many bit patterns, so being one is all that
        // is asked. Other results are compared by their bytes, which also tells -0.0 from 0.0.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << text;
        else
            EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text << ": " << got << " for " << expected;
        // A whole text of plain decimal form within range is read to the same bit; any
        // other is refused.
        errno = 0;
        // Read again just for errno, which std::strtod sets on a range error but does not clear on
        // success; hence the reset right before.
        std::strtod(text, nullptr);
        const bool inRange = errno != ERANGE;
        const size_t n = std::strlen(text);
        // An empty text also ends where it starts, so the length test keeps it from counting as
        // read in full.
        const bool whole = n > 0 && expectedEnd == text + n;
        double plain = 0;
        // Acceptance is always checked against std::strtod. A refusal counts as a failure only for
        // a complete, in-range number made of digits, ".", "e", "E" and "-"; "1e+0" has a plus
        // sign, so it may be read or refused.
        if (PlainDecimalFullStop(text, text + n, &plain)) {
            EXPECT_TRUE(whole) << text;
            EXPECT_EQ(std::memcmp(&plain, &expected, sizeof plain), 0) << text << ": " << plain << " for " << expected;
        } else if (whole && inRange && std::strspn(text, "0123456789.eE-") == n) {
            ADD_FAILURE() << "a plain text refused: " << text;
        }
    }
}
