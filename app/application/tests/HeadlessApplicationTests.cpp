/*
 * Checks what the application object answers when it is made headless: shared strings and colours,
 * number texts, default values, date conversions and the progress record. The fixture makes the
 * flag records and then the object before each test, and the tests reach it through
 * TheGlobalApplicationClass. Number texts depend on state set beforehand: SetFloatingFormat
 * chooses the form and the decimals, the flag record supplies the separators, and the conversion
 * calls that follow use both.
 */
#include "app/application/GlobalApplicationClass.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
class HeadlessApplication : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both steps are fatal on failure, so no test body runs without the global pointer set.
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override { DisposeTheHeadlessApplicationObject(); }
};
} // namespace

TEST_F(HeadlessApplication, SharedValuesAndUniqueIdentifiers)
{
    EXPECT_STREQ(TheGlobalApplicationClass->GetPointerToEmptyString(), "");
    RGBColor* grey = TheGlobalApplicationClass->GetLightGrayColor();
    EXPECT_EQ(grey->red, 0xEFFF);
    EXPECT_EQ(grey->blue, 0xEFFF);
    EXPECT_EQ(TheGlobalApplicationClass->GetBlackColor()->green, 0);
    // On a new object the first identifier is 1001, and each call moves on by one.
    EXPECT_EQ(TheGlobalApplicationClass->GetNewUniqueID(), 1001);
    EXPECT_EQ(TheGlobalApplicationClass->GetNewUniqueID(), 1002);
}

TEST_F(HeadlessApplication, NumberFormatTexts)
{
    char text[256];
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // The first argument selects the exponent form when 1 and the plain form when 0; the second is
    // the number of decimals.
    app->SetFloatingFormat(1, 4, 2);
    EXPECT_STREQ(app->GetCurrentFormatText(), "#.0000E+00;-#.0000E-00;0.0E+00");
    // Zero comes out as "0" here, not in the shape of the format's third section, 0.0E+00.
    EXPECT_EQ(app->DFPtoCharString(0.0, text), 1);
    EXPECT_STREQ(text, "0");
    EXPECT_EQ(app->DFPtoCharString(-1.3877787807814457e-17, text), 1);
    EXPECT_STREQ(text, "-1.3878E-17");

    // Here plain is the text expected from DFPtoCharString and leading the one from
    // DFPtoCharStringLeadingZero.
    struct Case { double value; int decimals; const char* plain; const char* leading; };
    // An exact zero keeps its leading digit in both texts, while 0.004 at two decimals gives ".00"
    // in the plain one. The minus sign follows the rounded value: -0.006 becomes -.01 and keeps
    // it, -0.004 loses it.
    const Case cases[] = {
        {1234.5, 2, "1,234.50", "1,234.50"},
        {0.25, 2, ".25", "0.25"},
        {-0.25, 2, "-.25", "-0.25"},
        {3.0, 0, "3", "3"},
        {0.0, 0, "0", "0"},
        {0.0, 2, "0.00", "0.00"},
        {-0.0, 2, "0.00", "0.00"},
        {0.004, 2, ".00", "0.00"},
        // Values that round to zero at the decimals shown read as zero, not "-0.00".
        {-0.004, 2, ".00", "0.00"},
        {-1.3877787807814457e-17, 2, ".00", "0.00"},
        {-0.4, 0, "0", "0"},
        {0.4, 0, "0", "0"},
        {0.6, 0, "1", "1"},
        {-0.006, 2, "-.01", "-0.01"},
        {-1234.6, 0, "-1,235", "-1,235"},
        {UNDEFINED_VALUE, 2, "", ""},
    };
    for (const Case& c : cases) {
        app->SetFloatingFormat(0, c.decimals, 2);
        // The result is 1 even for the undefined value, whose text is empty, so the return value
        // does not tell a caller that there was no number.
        ASSERT_EQ(app->DFPtoCharString(c.value, text), 1);
        EXPECT_STREQ(text, c.plain) << c.value;
        ASSERT_EQ(app->DFPtoCharStringLeadingZero(c.value, text), 1);
        EXPECT_STREQ(text, c.leading) << c.value;
    }
    app->SetFloatingFormat(0, 2, 2);
    // A value this large turns to exponent form although the plain form is set; written out it
    // would need 121 digits before the point.
    app->realtostr(text, 1e120);
    EXPECT_STREQ(text, "1e+120");
}

TEST_F(HeadlessApplication, CommaDecimalSeparator)
{
    // The separators are changed after the object exists and still take effect. Both have to
    // change together: with the comma left as the grouping character, 12345.5 would read
    // 12,345,500.
    TheGlobalApplicationFlags->decimalSeparator = ',';
    TheGlobalApplicationFlags->groupingCharacter = '.';
    char text[256];
    TheGlobalApplicationClass->SetFloatingFormat(0, 3, 2);
    TheGlobalApplicationClass->DFPtoCharString(12345.5, text);
    EXPECT_STREQ(text, "12.345,500");
}

TEST_F(HeadlessApplication, DefaultValuesAndDates)
{
    // Starting at -1 shows that an expected 0 was really written. The kind of default decides
    // which output is filled, and the test passes null for the other.
    long integer = -1;
    double real = -1;
    TheGlobalApplicationClass->GetDefaultValueFor(kDefaultNameOffsetX, nullptr, &integer);
    EXPECT_EQ(integer, 8);
    TheGlobalApplicationClass->GetDefaultValueFor(kDefaultRotationAngle, &real, nullptr);
    EXPECT_EQ(real, 0.0);
    TheGlobalApplicationClass->GetDefaultValueFor(kDefaultTextFont, nullptr, &integer);
    EXPECT_EQ(integer, 0);

    // A date after 2040 (beyond 32 bits of seconds) survives the round trip.
    double seconds = 5000000000.0;
    // The seconds exceed 4294967295, the largest unsigned 32-bit value, so a conversion through
    // such an integer would lose them.
    double extended = TheGlobalApplicationClass->GetExtendedBitPatternFromMacOSBitPattern(&seconds);
    EXPECT_EQ(TheGlobalApplicationClass->GetMacOSBittPatternFromExtendedBitPattern(&extended), seconds);
    // Dates before 1904 (1850) and after 2040 keep their seconds both ways.
    for (double when : {-1703721600.0, 4354819200.0 + 86400.0 * 365}) {
        // Only the pair is tested: the second conversion must undo the first exactly, with no
        // tolerance.
        double there = TheGlobalApplicationClass->GetExtendedBitPatternFromMacOSBitPattern(&when);
        EXPECT_EQ(TheGlobalApplicationClass->GetMacOSBittPatternFromExtendedBitPattern(&there), when);
    }
    EXPECT_EQ(TheGlobalApplicationClass->TranslateDFPvalueToDefaultUnit(1, 2, 3.0, 4.5), 4.5);
}

TEST_F(HeadlessApplication, ProgressRecord)
{
    char title[] = "Reading";
    char text[] = "half";
    // Progress reported before the dialog is created does not bring it up; shown stays 0.
    TheGlobalApplicationClass->SetProgressDialogProgress(10, text);
    EXPECT_EQ(TheGlobalApplicationClass->GetProgressRecord().shown, 0);
    TheGlobalApplicationClass->CreateAndDisplayProgressDialog(nullptr, title, 0);
    TheGlobalApplicationClass->SetProgressDialogProgress(50, text);
    EXPECT_EQ(TheGlobalApplicationClass->GetProgressRecord().percent, 50);
    EXPECT_EQ(TheGlobalApplicationClass->GetProgressRecord().title, "Reading");
    TheGlobalApplicationClass->CloseDownProgressDialogProgress();
    EXPECT_EQ(TheGlobalApplicationClass->GetProgressRecord().shown, 0);
}
