/*
 * Checks the chart records for contour, pie, 3-D and cluster diagrams: initial values, byte
 * images, preference copying and cloning. An initialiser runs on a record filled with a known
 * byte, so a field it skips shows up as that byte. The pie image checks pass one codec and two
 * sample records, one of defaults and one of unusual values, to the helpers of the byte image
 * driver. The cluster checks build axis sets on the heap and hand them to records, then look at
 * which pointers and values a clone leaves behind. The tests share no changing state, so their
 * order is free.
 */
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/axes/tests/ByteImageDriver.h"
#include "graphics/text/FontDescription.h"
#include "foundation/numeric/UndefinedValue.h"
#include "tests/support/TestColours.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace image_test;


// Bundles the fixed image size with its encoder and decoder, so the driver's helpers can run on
// this record type without knowing its fields.
const Codec<PieAxisLineAndFontProperty> kPieCodec{kPieAxisLineAndFontPropertyImageSize,
                                                  EncodePieAxisLineAndFontPropertyImage,
                                                  DecodePieAxisLineAndFontPropertyImage};

// Clears the record before the initialiser runs, because the initialiser writes just "Helvetica"
// and its terminator into the font name. Without the memset the rest of that array would hold
// indeterminate bytes.
PieAxisLineAndFontProperty PieDefaults()
{
    PieAxisLineAndFontProperty r;
    std::memset(&r, 0, sizeof r);
    InitPieAxisLineAndFontProperty(&r);
    return r;
}

// Every field away from its default.
PieAxisLineAndFontProperty PieUnusual()
{
    PieAxisLineAndFontProperty r;
    std::memset(&r, 0, sizeof r);
    r.titleTextColour = {1, 2, 3};
    // 0xFFFF is the largest value of a 16-bit channel, so an encoder that kept a single byte per
    // channel would fail here.
    r.outlineColour = {4, 5, 0xFFFF};
    r.reservedColours[0] = {7, 8, 9};
    r.reservedColours[1] = {10, 11, 12};
    // 256 is one above the default 255 and no longer fits in a byte, so the code has to travel as
    // a wider integer.
    r.outlinePenCode = 256;
    r.reservedIntegerA = -2;
    r.titleFontStyle = 6;
    r.reservedIntegerB = 77;
    r.titleTextSize = 24;
    // The last two bytes are one accented letter in UTF-8. Both have the high bit set, and the
    // image must carry them unchanged.
    std::strcpy(r.titleFontName, "Times \xC3\xA9");
    r.showTotal = 1;
    r.reservedDouble = -3.5;
    r.titleOffset = -100.0;
    r.labelPosition = 2;
    r.labelStyle = 3;
    return r;
}

} // namespace

TEST(ChartAttributes, ContourInitialiserSetsTheDefaults)
{
    ContourAttributes r;
    // A nonzero fill keeps a forgotten field from passing as 0 by accident.
    std::memset(&r, 0x5A, sizeof r);
    InitContourAttributes(&r);
    for (const RGBColor& c : r.colours) EXPECT_TRUE(SameColour(c, kBlack));
    // The third style is the odd one out at 9 points, so the sizes are listed by index and not
    // compared with one constant.
    const int32_t sizes[4] = {10, 10, 9, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.styles[i].penWidth, 1);
        EXPECT_EQ(r.styles[i].pointSize, sizes[i]) << "style " << i;
        EXPECT_EQ(r.styles[i].lineType, 1);
        EXPECT_EQ(r.styles[i].fontStyle, 0);
        EXPECT_STREQ(r.styles[i].fontName, "Helvetica");
    }
    EXPECT_EQ(r.surfaceThicknessA, 1);
    EXPECT_EQ(r.surfaceThicknessB, 1);
    EXPECT_EQ(r.surfaceIntervalA, 16);
    EXPECT_EQ(r.surfaceIntervalB, 16);
}

TEST(ChartAttributes, ManualContourInitialiserClearsTheLevelsSetByte)
{
    ManualContourAttributesForMatrix r;
    std::memset(&r, 0x5A, sizeof r);
    InitManualContourAttributesForMatrix(&r);
    // The undefined marker is stored and not computed, so exact comparison of doubles is right
    // here.
    for (double v : {r.firstLevel, r.interval, r.furtherValues[0], r.furtherValues[1]}) EXPECT_EQ(v, UNDEFINED_VALUE);
    EXPECT_EQ(r.levelsSet, 0) << "no levels set";
    EXPECT_EQ(r.spareByte, 0);
    EXPECT_EQ(r.majorStyle.pointSize, 9);
    EXPECT_EQ(r.minorStyle.pointSize, 10);
    EXPECT_STREQ(r.minorStyle.fontName, "Helvetica");
    // Pairs each byte with its expected value and a label, so that one loop can check them all and
    // a failure still names the field.
    struct Byte {
        const char* name;
        uint8_t value, expected;
    };
    const Byte bytes[] = {{"label major lines", r.labelMajorLines, 1},
                          {"major number format", r.majorNumberFormat, 0},
                          {"major leading zero", r.majorLeadingZero, 1},
                          {"major omit unit mantissa", r.majorOmitUnitMantissa, 0},
                          {"major no grouping", r.majorNoGrouping, 0},
                          {"minor lines", r.minorLines, 0},
                          {"label minor lines", r.labelMinorLines, 0},
                          {"minor number format", r.minorNumberFormat, 0},
                          {"minor leading zero", r.minorLeadingZero, 1},
                          {"minor omit unit mantissa", r.minorOmitUnitMantissa, 0},
                          {"minor no grouping", r.minorNoGrouping, 0},
                          {"further flag", r.furtherFlags[1], 0}};
    for (const Byte& b : bytes) EXPECT_EQ(b.value, b.expected) << b.name;
    EXPECT_EQ(r.majorDecimals, 0);
    EXPECT_EQ(r.minorDecimals, 0);
    EXPECT_EQ(r.minorCount, 2);
    EXPECT_EQ(r.furtherIntegers[0], 0);
    EXPECT_EQ(r.furtherIntegers[1], 0);
    for (const RGBColor* c : {&r.majorLabelColour, &r.minorLineColour, &r.furtherColours[1]})
        EXPECT_TRUE(SameColour(*c, kBlack));
}

TEST(ChartAttributes, PieInitialiserWritesOnlyTheFontNameAndItsTerminator)
{
    PieAxisLineAndFontProperty r;
    std::memset(&r, 'x', sizeof r);
    InitPieAxisLineAndFontProperty(&r);
    EXPECT_EQ(r.outlinePenCode, 255);
    EXPECT_EQ(r.titleTextSize, 9);
    EXPECT_STREQ(r.titleFontName, "Helvetica");
    // "Helvetica" fills indexes 0 to 8 and its terminator index 9. Index 10 is the first byte the
    // initialiser must leave alone, so the fill still shows there.
    EXPECT_EQ(r.titleFontName[10], 'x');
    EXPECT_EQ(r.titleOffset, 6.0);
    EXPECT_EQ(r.labelPosition, 1);
    EXPECT_EQ(r.labelStyle, 2);
    EXPECT_EQ(r.reservedIntegerA, 1);
    EXPECT_EQ(r.showTotal, 0);
}

TEST(ChartAttributes, PieImageIsTheFieldTable)
{
    // Black colours and zero values are zero bytes, so only the others appear.
    ExpectImageIsTable(kPieCodec, PieDefaults(),
                       {I32(24, 255), I32(28, 1), I32(40, 9), Text(44, "Helvetica"), F64(312, 6.0), I32(320, 1),
                        I32(324, 2)});
    // The offsets follow from the field widths: a colour takes 6 bytes, giving 0, 6, 12 and 18,
    // and the font name takes 256, so 44 + 256 = 300 is the total flag. Bytes 301 to 303 are
    // unlisted and must be zero, and the next double starts at 304.
    const PieAxisLineAndFontProperty u = PieUnusual();
    ExpectImageIsTable(kPieCodec, u,
                       {Colour(0, u.titleTextColour), Colour(6, u.outlineColour), Colour(12, u.reservedColours[0]),
                        Colour(18, u.reservedColours[1]), I32(24, 256), I32(28, -2), I32(32, 6), I32(36, 77),
                        I32(40, 24), Text(44, "Times \xC3\xA9"), U8(300, {1}), F64(304, -3.5), F64(312, -100.0),
                        I32(320, 2), I32(324, 3)});
}

TEST(ChartAttributes, PieImageRoundTripsAndTerminatesTheFontName)
{
    ExpectRoundTrip(kPieCodec, PieUnusual(), PieDefaults());
    std::vector<uint8_t> image = Encode(kPieCodec, PieDefaults());
    // Overwrites the whole name field, bytes 44 to 299, leaving no terminator in the image. The
    // decoder must give up the last of the 256 characters to end the string, hence the length of
    // 255.
    std::memset(image.data() + 44, 'A', 256);
    // The target starts with label style 3, so reading 2 afterwards proves that decoding went on
    // past the overlong name to the last field.
    PieAxisLineAndFontProperty r = PieUnusual();
    ASSERT_EQ(DecodePieAxisLineAndFontPropertyImage(image.data(), image.size(), &r), 1);
    EXPECT_EQ(std::strlen(r.titleFontName), 255u);
    EXPECT_EQ(r.labelStyle, 2);
}

TEST(ChartAttributes, ThreeDPreferenceCopyTakesLookAndTitlesAndKeepsTheRest)
{
    ThreeDAxisProperty from, to;
    SetThreeDAxisPropertyFactoryValues(&from, kBlack);
    SetThreeDAxisPropertyFactoryValues(&to, kBlack);
    from.titleSize = 20;
    from.showTitles = 0;
    from.axisLineColour = {1, 2, 3};
    from.axisLineWidth = 4;
    std::strcpy(from.titleFont, "Times");
    from.labelStyle = 5;
    std::strcpy(from.title[2], "Depth");
    from.zAnnotationAtSecondEdge = 0;
    // The chart's own settings, which the copy keeps.
    from.numberFormat[0].decimals = 7;
    std::strcpy(from.variableName[1], "SiO2");
    from.xMaximum = 99;
    from.edited[2] = 1;
    from.axis[0].logarithmic = 1;
    from.meshLineWidth = 9;
    // Gives the target a maximum of its own, so a copy that wrongly brought over 99 would be seen.
    to.xMaximum = 5;

    CopyPreferencesSettingsOnlyFor3D(&from, &to);
    EXPECT_EQ(to.titleSize, 20);
    EXPECT_EQ(to.showTitles, 0);
    EXPECT_TRUE(SameColour(to.axisLineColour, from.axisLineColour));
    EXPECT_EQ(to.axisLineWidth, 4);
    EXPECT_STREQ(to.titleFont, "Times");
    EXPECT_EQ(to.labelStyle, 5);
    EXPECT_STREQ(to.title[0], "Category");
    EXPECT_STREQ(to.title[2], "Depth");
    EXPECT_EQ(to.zAnnotationAtSecondEdge, 0);
    // The values from here on are those the target had before the call: the factory's 2 decimals
    // and not 7, the target's own maximum 5 and not 99, and a mesh line width of 1 and not 9.
    EXPECT_EQ(to.numberFormat[0].decimals, 2);
    EXPECT_STREQ(to.variableName[1], "");
    EXPECT_EQ(to.xMaximum, 5);
    EXPECT_EQ(to.edited[2], 0);
    EXPECT_EQ(to.axis[0].logarithmic, 0);
    EXPECT_EQ(to.meshLineWidth, 1);
}

namespace {

// Returns a heap-allocated set with all four axis items, which a clone source must have. The title
// on the lower X axis lets a test tell one set from another.
AxisProperty* FullAxes(const char* lowerTitle)
{
    auto* axes = new AxisProperty;
    auto* lower = new AxisPropertyItem;
    // The setter takes a plain char pointer, so the cast is needed to pass a literal. The text
    // itself must not be written to.
    lower->SetAxisTitle(const_cast<char*>(lowerTitle));
    axes->InsertLowerXAxis(lower);
    axes->InsertUpperXAxis(new AxisPropertyItem);
    axes->InsertLeftYAxis(new AxisPropertyItem);
    axes->InsertRightYAxis(new AxisPropertyItem);
    return axes;
}

} // namespace

TEST(ClusterDiagramParameters, NewRecordAndRefusedSources)
{
    ClusterDiagramParameters target;
    EXPECT_EQ(target.treeLineWidth, 255);
    EXPECT_TRUE(SameColour(target.treeLineColour, kBlack));
    EXPECT_EQ(target.labelFont, nullptr);
    EXPECT_EQ(target.axes, nullptr);

    // Differs from both the initial 255 and the sources' 7, so a refused clone that either reset
    // or copied the width would be caught.
    target.treeLineWidth = 3;
    EXPECT_EQ(target.CloneFromThis(nullptr), 0);

    // Sources left partial: no font, no axes, axes lacking an item.
    ClusterDiagramParameters noFont;
    noFont.axes = FullAxes("A");
    ClusterDiagramParameters noAxes;
    noAxes.labelFont = new BxFontDescription;
    ClusterDiagramParameters partialAxes;
    partialAxes.labelFont = new BxFontDescription;
    partialAxes.axes = new AxisProperty;
    partialAxes.axes->InsertLowerXAxis(new AxisPropertyItem);
    // Each source lacks one required part. A refusal returns 0 and leaves the target as it was,
    // which means nothing may be assigned before the source is known to be complete.
    for (ClusterDiagramParameters* source : {&noFont, &noAxes, &partialAxes}) {
        source->treeLineWidth = 7;
        EXPECT_EQ(target.CloneFromThis(source), 0);
        EXPECT_EQ(target.treeLineWidth, 3);
        EXPECT_EQ(target.labelFont, nullptr);
        EXPECT_EQ(target.axes, nullptr);
    }
}

TEST(ClusterDiagramParameters, CloneMakesOwnCopiesAndReplacesTheOldOnes)
{
    ClusterDiagramParameters source;
    source.treeLineWidth = 2;
    source.treeLineColour = {10, 20, 30};
    const RGBColor red{0xFFFF, 0, 0};
    source.labelFont = new BxFontDescription("Times", kBXBold, 12, &red);
    source.axes = FullAxes("Distance");

    ClusterDiagramParameters target;
    ASSERT_EQ(target.CloneFromThis(&source), 1);
    ASSERT_NE(target.labelFont, nullptr);
    ASSERT_NE(target.axes, nullptr);
    // Distinct pointers matter because source and target each hold their own objects: the source's
    // font and axes are deleted below while the target's stay in use.
    EXPECT_NE(target.labelFont, source.labelFont);
    EXPECT_NE(target.axes, source.axes);
    EXPECT_EQ(target.treeLineWidth, 2);
    EXPECT_TRUE(SameColour(target.treeLineColour, source.treeLineColour));
    EXPECT_STREQ(target.labelFont->GetFamilyName(), "Times");
    EXPECT_EQ(target.labelFont->GetSize(), 12);
    EXPECT_STREQ(target.axes->GetLowerXAxis()->GetPointerToTitle(), "Distance");

    // A second copy replaces the font and axes; the sanitizer reports any leak of the old ones.
    delete source.labelFont;
    source.labelFont = new BxFontDescription("Courier", kBXPlain, 8, &red);
    delete source.axes;
    source.axes = FullAxes("Linkage");
    ASSERT_EQ(target.CloneFromThis(&source), 1);
    EXPECT_STREQ(target.labelFont->GetFamilyName(), "Courier");
    EXPECT_STREQ(target.axes->GetLowerXAxis()->GetPointerToTitle(), "Linkage");
}
