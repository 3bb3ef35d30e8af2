// Axis label texts: the polish pass on raw number texts (every option, the power-of-ten
// rewrite with its exponent clean-up), the three option variants, the base formatters of
// dates, times and dips, the drawers' tick label form, bounded prefixes and suffixes, and
// the two decade roundings.
#include "app/application/ApplicationNumberFormat.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/text/StringHolders.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/worksheet/VariableDescription.h"
#include "tests/support/ScratchFolderTest.h"
#include "graphics/axes/tests/AxisItemFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double kUndefined = 1.7976931348623158e307;

class AxisLabelFormat : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        saved = *TheGlobalApplicationFlags;
        TheGlobalApplicationFlags->decimalSeparator = '.';
        TheGlobalApplicationFlags->groupingCharacter = ',';
        TheGlobalApplicationFlags->styleTokenStart = '!';
        TheGlobalApplicationFlags->styleTokenEnd = ';';
        PackTheScientificFormatMultCharAs32BitLong(nullptr);
        TheApplicationNumberFormat()->SetNewDecimalcharAndThousandToken('.', ',');
    }
    void TearDown() override
    {
        *TheGlobalApplicationFlags = saved;
        DisposeTheHeadlessApplicationObject();
        ScratchFolderTest::TearDown();
    }
    static void SetFormat(AxisPropertyItem* item, int scientific, int decimals, int kind = 1)
    {
        VariableFormatRec rec;
        rec.formatFlags = static_cast<uint8_t>(scientific);
        rec.decimals = decimals;
        rec.kind = kind;
        item->SetVarFormatSetByUser(0);
        item->SetVariableFormat(&rec);
    }
    GlobalApplicationFlags saved;
};

using axis_test::Text;

struct PolishCase {
    const char* raw;
    int scientific, decimals;
    int standardScientific, skipGrouping, logLabel, leadingZero, onlyPositive;
    const char* prefix;
    const char* suffix;
    const char* expected;
};

TEST_F(AxisLabelFormat, PolishPassOfAnAxisItemAppliesEveryOptionInOrder)
{
    const PolishCase cases[] = {
        // The worked examples.
        {"1,234.50", 0, 2, 0, 0, 0, 0, 0, nullptr, nullptr, "1,234.50"},
        {"1,234.50", 0, 2, 0, 1, 0, 0, 0, nullptr, nullptr, "1234.50"},
        {"1,234.50", 0, 2, 0, 1, 0, 0, 0, "$", " m", "$1234.50 m"},
        {".50", 0, 2, 0, 0, 0, 1, 0, nullptr, nullptr, "0.50"},
        {"-.50", 0, 2, 0, 0, 0, 1, 0, nullptr, nullptr, "-0.50"},
        {"-5.00", 0, 2, 0, 0, 0, 0, 1, nullptr, nullptr, "5.00"},
        {"-5.00", 0, 2, 0, 0, 0, 0, 1, "$", nullptr, "$-5.00"},
        {"1.50E+03", 1, 2, 1, 0, 0, 0, 0, nullptr, nullptr, "1.50E+03"},
        {"1.50E+03", 1, 2, 0, 0, 0, 0, 0, nullptr, nullptr, "1.50*10!S3;"},
        {"2.5E-04", 1, 1, 0, 0, 0, 0, 0, nullptr, nullptr, "2.5*10!S-4;"},
        {"1.E+03", 1, 0, 0, 0, 1, 0, 0, nullptr, nullptr, "10!S3;"},
        {"1.E+03", 1, 0, 1, 0, 1, 0, 0, nullptr, nullptr, "E+03"},
        // The plain "%g" fallback writes a lower-case e: no rewrite.
        {"1.5e+03", 1, 2, 0, 0, 0, 0, 0, nullptr, nullptr, "1.5e+03"},
        // An exponent of zeros keeps one; 0.0E+00 with 0 decimals loses "0.".
        {"1.0E+00", 1, 1, 0, 0, 0, 0, 0, nullptr, nullptr, "1.0*10!S0;"},
        {"0.0E+00", 1, 0, 1, 0, 0, 0, 0, nullptr, nullptr, "0E+00"},
        {"5.0E-10", 1, 1, 0, 0, 0, 0, 0, nullptr, nullptr, "5.0*10!S-10;"},
        // Log labels 1 and 10 in fixed notation stay.
        {"1", 0, 0, 0, 0, 1, 0, 0, nullptr, nullptr, "1"},
        {"10", 0, 0, 0, 0, 1, 0, 0, nullptr, nullptr, "10"},
        // The undefined value gives an empty raw text: prefix and suffix still come.
        {"", 0, 2, 0, 0, 0, 1, 1, "<", ">", "<>"},
        // Without the scientific bit an "E" is left alone.
        {"1.E+03", 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, "1.E+03"},
    };
    for (const PolishCase& c : cases) {
        AxisPropertyItem item;
        SetFormat(&item, c.scientific, c.decimals);
        item.SetUseStandardScientificFormat(c.standardScientific);
        item.SetSkipThousandSeparartor(c.skipGrouping);
        item.SetAxisLogLabelBehavior(c.logLabel);
        item.SetLeadingZeroFlag(c.leadingZero);
        item.SetDoWeOnlyAllowPositiveValuesOnLabels(c.onlyPositive);
        item.SetLabelPrefixFlag(c.prefix != nullptr);
        item.SetLabelSuffixFlag(c.suffix != nullptr);
        if (c.prefix) item.SetAxisLabelPrefix(Text(c.prefix));
        if (c.suffix) item.SetAxisLabelSuffix(Text(c.suffix));
        char text[kAxisLabelTextSize];
        std::strcpy(text, c.raw);
        PolishLabelnumbersAccordingToAxisSetting(&item, text);
        EXPECT_STREQ(text, c.expected) << "raw " << c.raw;
    }
}

TEST_F(AxisLabelFormat, ATwoCharacterMultiplicationSignStillLosesTheExponentsLeadingZeros)
{
    PackTheScientificFormatMultCharAs32BitLong("\xC3\x97");   // U+00D7, two bytes
    AxisPropertyItem item;
    SetFormat(&item, 1, 1);
    item.SetUseStandardScientificFormat(0);
    char text[kAxisLabelTextSize] = "1.5E+03";
    PolishLabelnumbersAccordingToAxisSetting(&item, text);
    EXPECT_STREQ(text, "1.5\xC3\x97" "10!S3;");
    // The log-label shortening removes the one and the whole sign.
    item.SetAxisLogLabelBehavior(1);
    std::strcpy(text, "1E+06");
    PolishLabelnumbersAccordingToAxisSetting(&item, text);
    EXPECT_STREQ(text, "10!S6;");
}

TEST_F(AxisLabelFormat, TheOptionVariantsDifferInRewriteLogStepAndSign)
{
    VariableFormatRec rec;
    rec.formatFlags = 1;
    rec.decimals = 0;
    char text[kAxisLabelTextSize];
    // Scientific style 0 and 1 keep the "E" form, above 1 rewrites.
    for (int style : {0, 1, 2}) {
        std::strcpy(text, "1.E+03");
        PolishLabelnumbersAccordingToAxisSetting(&rec, style, 0, 0, 0, 0, nullptr, 0, nullptr, text);
        EXPECT_STREQ(text, style > 1 ? "1*10!S3;" : "1E+03") << style;
    }
    // The arguments form has the log-label step, the settings form not.
    std::strcpy(text, "1.E+03");
    PolishLabelnumbersAccordingToAxisSetting(&rec, 2, 0, 1, 0, 0, nullptr, 0, nullptr, text);
    EXPECT_STREQ(text, "10!S3;");
    std::strcpy(text, "1.E+03");
    PolishLabelnumbersAccordingToSettings(&rec, 0, 0, 0, 0, nullptr, 0, nullptr, text);
    EXPECT_STREQ(text, "1*10!S3;");
    // Neither has the only-positive step; a prefix and suffix need their flags.
    rec.formatFlags = 0;
    std::strcpy(text, "-5.00");
    PolishLabelnumbersAccordingToSettings(&rec, 0, 0, 0, 1, Text("$"), 0, Text("!"), text);
    EXPECT_STREQ(text, "$-5.00");
    std::strcpy(text, "-5.00");
    PolishLabelnumbersAccordingToAxisSetting(&rec, 0, 0, 0, 0, 0, Text("$"), 1, nullptr, text);
    EXPECT_STREQ(text, "-5.00");
}

TEST_F(AxisLabelFormat, NumberLabelsOfAnItemUseTheSharedFormatThenThePolish)
{
    AxisPropertyItem item;
    SetFormat(&item, 0, 2);
    char out[kAxisLabelTextSize];
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(&item, 1234.5, out);
    EXPECT_STREQ(out, "1,234.50");
    SetFormat(&item, 1, 2);
    item.SetUseStandardScientificFormat(0);
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(&item, 1500, out);
    EXPECT_STREQ(out, "1.50*10!S3;");
    // The shared format stays as the label set it.
    EXPECT_EQ(TheApplicationNumberFormat()->GetFloatingFormatDecimals(), 2);
    // No item: the plain "%g" text.
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(nullptr, 0.25, out);
    EXPECT_STREQ(out, "0.25");
    // The undefined value with prefix and suffix.
    SetFormat(&item, 0, 2);
    item.SetLabelPrefixFlag(1);
    item.SetLabelSuffixFlag(1);
    item.SetAxisLabelPrefix(Text("["));
    item.SetAxisLabelSuffix(Text("]"));
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(&item, kUndefined, out);
    EXPECT_STREQ(out, "[]");
}

TEST_F(AxisLabelFormat, DatesTimesAndDipsHaveTheirOwnTexts)
{
    AxisPropertyItem item;
    item.SetLabelPrefixFlag(1);
    item.SetAxisLabelPrefix(Text("~"));
    char out[kAxisLabelTextSize], expected[256];
    // A dip under the axis setting and under a format record: the dip text, no polish.
    SetFormat(&item, 0, 1, 9);
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(&item, 45.0, out);
    FillInStringValueFromInternalDipValue(45.0, expected, sizeof expected, 1);
    EXPECT_STREQ(out, expected);
    EXPECT_NE(out[0], '~');
    VariableFormatRec rec;
    rec.decimals = 1;
    rec.kind = kMenuDipPlunge;
    ProvideStringAccordingToVariableFormatRec(45.0, &rec, 0, nullptr, 0, 0, 0, 1, 0, Text("~"), nullptr, out);
    EXPECT_STREQ(out, expected);
    // The drawers label a dip axis with the plain number.
    FormatAxisTickLabel(&item, 45.0, out, sizeof out);
    EXPECT_STREQ(out, "~45.0");
    // Time texts.
    rec.kind = kMenuTime;
    ProvideStringAccordingToVariableFormatRec(3600.0 * 13 + 60 * 5, &rec, 0, nullptr, 0, 0, 0, 1, 0, Text("~"), nullptr, out);
    GetTimeCStringfromDFP(3600.0 * 13 + 60 * 5, expected, sizeof expected);
    EXPECT_STREQ(out, expected);
    EXPECT_NE(std::string(out).find("13"), std::string::npos) << out;
    SetFormat(&item, 0, 2, 13);
    FormatAxisTickLabel(&item, 3600.0 * 13 + 60 * 5, out, sizeof out);
    EXPECT_STREQ(out, expected);
    // Dates before 1904 and after 2040 (long classic form): no clamp to the classic range.
    SetFormat(&item, 6, 2, 12);
    const double kDay = 86400.0;
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(&item, -365.0 * kDay * 10, out);
    EXPECT_NE(std::string(out).find("1894"), std::string::npos) << out;
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(&item, 365.25 * kDay * 150, out);
    EXPECT_NE(std::string(out).find("2053"), std::string::npos) << out;
    rec.kind = kMenuDate;
    rec.formatFlags = 6;
    ProvideStringAccordingToVariableFormatRec(365.25 * kDay * 150, &rec, 0, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, out);
    EXPECT_NE(std::string(out).find("2053"), std::string::npos) << out;
}

TEST_F(AxisLabelFormat, LongPrefixesAndSuffixesAreCutToTheBufferAtACharacterBoundary)
{
    AxisPropertyItem item;
    SetFormat(&item, 1, 1);
    item.SetUseStandardScientificFormat(0);
    std::string prefix(600, 'p');
    // The label takes 10 bytes, so 501 are left: a two-byte character straddles that.
    prefix[500] = '\xC3';
    prefix[501] = '\xA9';
    std::string suffix(600, 's');
    item.SetLabelPrefixFlag(1);
    item.SetLabelSuffixFlag(1);
    item.SetAxisLabelPrefix(prefix.data());
    item.SetAxisLabelSuffix(suffix.data());
    char out[kAxisLabelTextSize + 8];
    std::memset(out, 'x', sizeof out);
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(&item, 1500, out);
    const std::string label = "1.5*10!S3;";
    size_t length = std::strlen(out);
    EXPECT_LE(length, kAxisLabelTextSize - 1);
    EXPECT_EQ(out[kAxisLabelTextSize], 'x');   // nothing written past the buffer
    // The label itself stays whole; the prefix is cut before the split character and the
    // suffix gets the one byte left.
    EXPECT_EQ(std::string(out), std::string(500, 'p') + label + "s");
    // A small buffer: the rewrite left out rather than an open style run.
    char small[9] = "1.5E+03";
    PolishLabelnumbersAccordingToAxisSetting(&item, small, sizeof small);
    EXPECT_STREQ(small, "p1.5E+03");
}

TEST_F(AxisLabelFormat, DecadeRoundings)
{
    EXPECT_EQ(RoundToCorrectIntegerForLog(-0.5), -1);
    EXPECT_EQ(RoundToCorrectIntegerForLog(0.5), 1);
    EXPECT_EQ(RoundToCorrectIntegerForLog(-0.4), 0);
    EXPECT_EQ(RoundToCorrectIntegerForLog(2.49), 2);
    EXPECT_EQ(RoundToCorrectIntegerForLogMinValue(-0.5), -1);
    EXPECT_EQ(RoundToCorrectIntegerForLogMinValue(-2), -2);
    EXPECT_EQ(RoundToCorrectIntegerForLogMinValue(2.7), 2);
    // Out of range and not-a-number saturate instead of overflowing.
    EXPECT_EQ(RoundToCorrectIntegerForLog(1e300), INT_MAX);
    EXPECT_EQ(RoundToCorrectIntegerForLogMinValue(-1e300), INT_MIN);
    EXPECT_EQ(RoundToCorrectIntegerForLog(std::nan("")), 0);
}

TEST_F(AxisLabelFormat, LogDecadesSetTheirOwnDecimals)
{
    AxisPropertyItem item;
    SetFormat(&item, 0, 3);
    const std::pair<double, int> cases[] = {{1000, 0}, {1, 0}, {0.1, 1}, {0.02, 2}, {0.001, 3}};
    for (auto [value, decimals] : cases) {
        SetAxisNumberFormatForLogDecade(&item, value);
        EXPECT_EQ(TheApplicationNumberFormat()->GetFloatingFormatDecimals(), decimals) << value;
    }
    SetFormat(&item, 1, 3);
    SetAxisNumberFormatForLogDecade(&item, 0.001);
    EXPECT_EQ(TheApplicationNumberFormat()->GetFloatingFormatDecimals(), 0);
}

}   // namespace
