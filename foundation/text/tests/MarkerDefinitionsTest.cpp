/*
 * Covers the text form of a plot marker, "CFFFF,0000,0000; M3; S8;", with an optional flag group
 * such as "F1001;", and the colour conversions beneath it. Hex digits come first, then whole
 * colours, then definitions written from an ObjectParameters record and read back. Writers return
 * an empty text when the buffer is too small, while readers report success as 1 or 0. A failed
 * colour reading can leave some components already changed.
 */
#include "foundation/text/MarkerDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Compares component by component, so that a whole colour can be checked in one expectation.
bool Same(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

}  // namespace

TEST(MarkerDefinitions, HexForms)
{
    char out[kHexColorTextSize];
    // The digit is returned as well as written as a one-character text, so a null buffer is fine
    // when the return value is enough.
    EXPECT_EQ(GetHexRepOfNibble(9, out), '9');
    EXPECT_EQ(GetHexRepOfNibble(10, out), 'A');
    EXPECT_STREQ(out, "A");
    EXPECT_EQ(GetHexRepOfNibble(15, nullptr), 'F');
    GetHexRepOfByte(0x3C, out);
    EXPECT_STREQ(out, "3C");
    BuildHexRepresentationOfUnsignedShortInt(0xBEEF, out);
    EXPECT_STREQ(out, "BEEF");

    RGBColor c = {65535, 32768, 0};
    BuildHexRepOfRGBColor(&c, out);
    EXPECT_STREQ(out, "FFFF,8000,0000");
    // The colour text has 14 characters and needs 15 bytes with its NUL. One byte short, it is
    // left empty and not cut, since a shortened colour could be mistaken for a whole one.
    char small[14];
    BuildHexRepOfRGBColor(&c, small, sizeof small);
    EXPECT_STREQ(small, "");

    unsigned short v = 0;
    EXPECT_EQ(GetUnsignedShortFromHexRepOfShort("8000", &v), 1);
    EXPECT_EQ(v, 0x8000);
    // Exactly four upper-case hex digits are accepted; fewer, more, lower case or another letter
    // is refused.
    for (const char* bad : {"800", "80000", "80g0", "abcd", ""})
        EXPECT_EQ(GetUnsignedShortFromHexRepOfShort(bad, &v), 0) << bad;
}

TEST(MarkerDefinitions, ColourTexts)
{
    const RGBColor expected = {65535, 32768, 0};
    struct Case {
        const char* text;
        int ok;
    };
    // Commas between the groups are optional and one may follow the last, but another separator, a
    // short group or a surplus digit is refused.
    const Case cases[] = {
        {"FFFF,8000,0000", 1}, {"FFFF80000000", 1}, {"FFFF,8000,000", 0}, {"ffff,8000,0000", 0},
        {"FFFF,8000,00000", 0}, {"FFFF8000,0000,", 1}, {"FFFF;8000;0000", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        // Starts from a colour unlike the expected one, so a match shows that all three components
        // were written.
        RGBColor color = {1, 2, 3};
        EXPECT_EQ(GetRGBColorFromHexRepOfRGBColor(c.text, &color), c.ok) << c.text;
        if (c.ok) {
            EXPECT_TRUE(Same(color, expected)) << c.text;
        }
    }
    // Groups read before a failing one keep their values.
    RGBColor partial = {1, 2, 3};
    EXPECT_EQ(GetRGBColorFromHexRepOfRGBColor("1234,5678,XXXX", &partial), 0);
    EXPECT_EQ(partial.red, 0x1234);
    EXPECT_EQ(partial.green, 0x5678);
    EXPECT_EQ(partial.blue, 3);

    // Half of 65535 is 32767.5, and the fraction is dropped: 32767, one less than the hex value
    // 8000.
    EXPECT_TRUE(Same(GetRGBColorFromPercentData(100, 50, 0), RGBColor{65535, 32767, 0}));
    RGBColor set;
    SetRGBColorFromPercentData(&set, 100, 50, 0);
    EXPECT_TRUE(Same(set, RGBColor{65535, 32767, 0}));
    float_RGBColor f = {1.0f, 0.5f, 0.0f};
    EXPECT_TRUE(Same(GetRGBColorFrom_float_RGBColorData(&f), RGBColor{65535, 32767, 0}));
    // Values outside the scale settle at its ends instead of wrapping.
    EXPECT_TRUE(Same(GetRGBColorFromPercentData(-20, 250, std::nan("")), RGBColor{0, 65535, 0}));
    // Both 2.0 and 1e30 settle at 65535 and -1.0 at 0. Converting a float that the integer type
    // cannot hold is undefined in C++, so the limits must be applied before the cast.
    float_RGBColor wild = {2.0f, -1.0f, 1e30f};
    EXPECT_TRUE(Same(GetRGBColorFrom_float_RGBColorData(&wild), RGBColor{65535, 0, 65535}));
}

TEST(MarkerDefinitions, WritingDefinitions)
{
    ObjectParameters record;
    SetObjectSymbolColor(&record, {65535, 0, 0});
    SetEditableSymbol(&record, 3);
    SetEditableSymbolSize(&record, 8);
    // The four digits of the flag group stand for active, name shown, selected and zoomed, in that
    // order; active and zoomed therefore give F1001.
    SetObjectFlags(&record, kObjectActiveBit | kObjectZoomedSubsetBit);
    char out[kMarkerDefinitionMaximum];
    FillInSymbolicRepresentationForMarker(&record, out);
    EXPECT_STREQ(out, "CFFFF,0000,0000; M3; S8;");
    FillInSymbolicRepresentationForMarkerIncludingFlags(&record, out);
    EXPECT_STREQ(out, "CFFFF,0000,0000; M3; S8; F1001;");

    // The marker number is written unsigned, the size signed; the widest text fits.
    SetObjectSymbolColor(&record, {0x0123, 0xABCD, 0xFFFF});
    // Stored in 16 bits, -1 is written as 65535. Reading gives 65535 back, and the cast to int16_t
    // further down turns it into -1 again.
    SetEditableSymbol(&record, -1);
    SetEditableSymbolSize(&record, -32768);
    SetObjectFlags(&record, kObjectActiveBit | kObjectSelectedBit | kObjectNameToBeDrawnBit);
    FillInSymbolicRepresentationForMarkerIncludingFlags(&record, out);
    EXPECT_STREQ(out, "C0123,ABCD,FFFF; M65535; S-32768; F1110;");
    RGBColor color;
    int marker, size, active, shown, selected, zoomed;
    // Fatal on failure, because the variables have no value until the reading succeeds.
    ASSERT_EQ(ManagedToConvertSymbolicMarkerDefAndFlags(out, &color, &marker, &size, &active, &shown, &selected,
                                                        &zoomed),
              1);
    EXPECT_TRUE(Same(color, GetObjectSymbolColor(&record)));
    EXPECT_EQ(static_cast<int16_t>(marker), GetEditableSymbol(&record));
    EXPECT_EQ(size, -32768);
    // Packs the four flags into one number: active 1, shown 2 and selected 4 add up to 7, with
    // zoomed at 0.
    EXPECT_EQ(active + shown * 2 + selected * 4 + zoomed * 8, 7);

    // The definition without flags takes 33 characters here, far more than fit. The old content
    // must be gone as well, or it might pass for a result.
    char tight[20] = "untouched";
    FillInSymbolicRepresentationForMarker(&record, tight, sizeof tight);
    EXPECT_STREQ(tight, "");   // never a cut definition
    FillInSymbolicRepresentationForMarker(nullptr, out);
    EXPECT_STREQ(out, "");
}

TEST(MarkerDefinitions, ReadingDefinitions)
{
    struct Case {
        const char* text;
        int ok;
        int marker, size, active, shown, selected, zoomed;
    };
    // Without a flag group a marker counts as active and zoomed, but not shown or selected. Once
    // an "F" group is present these defaults no longer apply: "F1" sets active and leaves the
    // other three at 0.
    const Case cases[] = {
        {"CFFFF,0000,0000; M3; S8;", 1, 3, 8, 1, 0, 0, 1},
        {"CFFFF,0000,0000; M3; S8; F0110;", 1, 3, 8, 0, 1, 1, 0},
        {"CFFFF,0000,0000; M3; S8; no flags here", 1, 3, 8, 1, 0, 0, 1},
        {"CFFFF,0000,0000; M3; S8; F1", 1, 3, 8, 1, 0, 0, 0},   // missing flags read as 0
        {"CFFFF,0000,0000; M12; S;", 1, 12, 0, 1, 0, 0, 1},     // no number reads as 0
        {"CFFFF,0000,0000; M3; S8", 0, 0, 0, 0, 0, 0, 0},
        {"CFFFF,0000,0000; X3; S8;", 0, 0, 0, 0, 0, 0, 0},
        {"Cffff,0000,0000; M3; S8;", 0, 0, 0, 0, 0, 0, 0},
        {"CFFFF,0000,0000; M3;", 0, 0, 0, 0, 0, 0, 0},
        {"CFFFF,0000,0000; M345678;", 0, 0, 0, 0, 0, 0, 0},
        {"CFFFF,0000,0000; M3;;", 0, 0, 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RGBColor color = {1, 1, 1};
        int marker = 0, size = 0, active = -1, shown = -1, selected = -1, zoomed = -1;
        int ok = ManagedToConvertSymbolicMarkerDefAndFlags(c.text, &color, &marker, &size, &active, &shown,
                                                           &selected, &zoomed);
        EXPECT_EQ(ok, c.ok) << c.text;
        // The form without flags must accept and refuse the same texts as the one with them.
        int plain = ManagedToConvertSymbolicMarkerDef(c.text, &color, &marker, &size);
        EXPECT_EQ(plain, c.ok) << c.text;
        // After a refusal the outputs are not compared, as some may have been filled before the
        // error was met.
        if (!c.ok) continue;
        EXPECT_TRUE(Same(color, RGBColor{65535, 0, 0})) << c.text;
        EXPECT_EQ(marker, c.marker) << c.text;
        EXPECT_EQ(size, c.size) << c.text;
        EXPECT_EQ(active, c.active) << c.text;
        EXPECT_EQ(shown, c.shown) << c.text;
        EXPECT_EQ(selected, c.selected) << c.text;
        EXPECT_EQ(zoomed, c.zoomed) << c.text;
    }
    // The quick test needs only the start and the colour.
    EXPECT_EQ(ManagedToConvertSymbolicMarkerDef("CFFFF,0000,0000; M3; S88"), 1);
    // At least 24 characters are needed. The text above has just that many and passes although its
    // closing ";" is missing, which the full reading would refuse.
    EXPECT_EQ(ManagedToConvertSymbolicMarkerDef("CFFFF,0000,0000; M3; S8"), 0);   // 23 characters
    EXPECT_EQ(ManagedToConvertSymbolicMarkerDef(nullptr), 0);
    int active = -1;
    // Null outputs are allowed, and the flag defaults are set even when there is no text to read,
    // so active ends as 1.
    EXPECT_EQ(ManagedToConvertSymbolicMarkerDefAndFlags(nullptr, nullptr, nullptr, nullptr, &active, nullptr,
                                                        nullptr, nullptr),
              0);
    EXPECT_EQ(active, 1);
}
