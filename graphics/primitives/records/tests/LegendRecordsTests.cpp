// The legend records: each initialiser's defaults, the default byte images built by hand
// from the stored layout, round trips, short images, unterminated texts, and the accessors.
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/tests/ByteImageDriver.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "tests/support/TestColours.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace image_test;


// Checks the stored form of the legend records and the reading of their packed fields. Each codec
// constant joins an image size to its encoder and decoder, so the same helpers serve five record
// types. Default records are compared with tables of offsets and values, made of a shared head and
// the entries a record adds; changed records go through the codec, and filler images through the
// decoder alone. The fixture creates the application object before the initialisers run and
// disposes of it afterwards, while the accessor test at the end works on zeroed records without
// it.
const Codec<ViewerStandardLegendProperty> kStandard{kViewerStandardLegendPropertyImageSize,
                                                     EncodeViewerStandardLegendPropertyImage,
                                                     DecodeViewerStandardLegendPropertyImage};
const Codec<ViewerVectorLegendProperty> kVector{kViewerVectorLegendPropertyImageSize, EncodeViewerVectorLegendPropertyImage,
                                                 DecodeViewerVectorLegendPropertyImage};
const Codec<ViewerBubbleLegendProperty> kBubble{kViewerBubbleLegendPropertyImageSize, EncodeViewerBubbleLegendPropertyImage,
                                                 DecodeViewerBubbleLegendPropertyImage};
const Codec<ViewerColorLegendProperty> kColour{kViewerColorLegendPropertyImageSize, EncodeViewerColorLegendPropertyImage,
                                                DecodeViewerColorLegendPropertyImage};
const Codec<ViewerColorLegendPropertyExtrasForVersion2> kExtras{kViewerColorLegendPropertyExtrasImageSize,
                                                                 EncodeViewerColorLegendPropertyExtrasImage,
                                                                 DecodeViewerColorLegendPropertyExtrasImage};

// A fatal failure in SetUp skips the test body but not TearDown, so the initialisers below never
// run when the application object could not be created.
class LegendRecords : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateTheHeadlessApplicationObject()); }
    void TearDown() override { DisposeTheHeadlessApplicationObject(); }
};

// The head every record shares: frame colour, thickness, fill, style, size, text colour,
// font, frame flag and fill flag.
Table Head(int32_t thickness, int32_t size)
{
    // Offsets count from the start of the image. A colour takes 6 bytes, so the one at 0 ends at 6
    // and the integer after it waits for its 4-byte boundary at 8. Text needs no alignment: the
    // font name starts at 34, directly after the colour at 28.
    return {Colour(0, kBlack), I32(8, thickness), Colour(12, kWhite), I32(20, 0), I32(24, size), Colour(28, kBlack),
            Text(34, "Helvetica"), I32(164, 0), I32(168, 0)};
}

Table Joined(Table a, const Table& b)
{
    // The first table arrives by value, so growing it leaves the caller's table alone. Entries are
    // appended as given and need not be in offset order.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(LegendRecords, DefaultImagesHoldExactlyTheDefaults)
{
    ViewerStandardLegendProperty standard;
    InitViewerStandardLegendProperty(&standard);
    // The standard legend packs two thicknesses in one word: 1 in the low half for the frame and
    // 255 in the high half for the item outlines, together 0x00FF0001.
    ExpectImageIsTable(kStandard, standard, Head(1 | (255 << 16), 9));

    ViewerVectorLegendProperty vector;
    InitViewerVectorLegendProperty(&vector);
    ExpectImageIsTable(kVector, vector, Head(1, 9));

    // Offset 436 is missing from this shared part because the two records differ there: the bubble
    // legend holds 9 and the colour legend 10, so each adds its own entry.
    const Table title = {Text(172, ""), I32(428, 1), I32(432, 0), Colour(440, kBlack), Text(446, "Helvetica"), I32(576, 1)};
    ViewerBubbleLegendProperty bubble;
    InitViewerBubbleLegendProperty(&bubble);
    ExpectImageIsTable(kBubble, bubble,
                       Joined(Joined(Head(1, 9), title),
                              {I32(436, 9), F64(580, UNSET_MAXIMUM), F64(588, UNSET_MINIMUM), F64(596, UNSET_MAXIMUM),
                               F64(604, UNSET_MINIMUM), I32(612, 0), I32(616, 1), I32(620, 1), I32(624, 1),
                               Colour(628, kBlack), Colour(634, kWhite), I32(640, 2), Text(644, "1"), Text(708, "0")}));

    ViewerColorLegendProperty colour;
    InitViewerColorLegendProperty(&colour);
    ExpectImageIsTable(kColour, colour,
                       Joined(Joined(Head(255, 9), title),
                              {I32(436, 10), I32(580, 1), F64(584, UNSET_MAXIMUM), F64(592, UNSET_MINIMUM), F64(600, 1.0),
                               I32(608, 255), Colour(612, kBlack), I32(620, 2), Text(624, "1"), Text(688, "0")}));

    ViewerColorLegendPropertyExtrasForVersion2 extras;
    InitViewerColorLegendPropertyExtrasForVersion2(&extras);
    Table e;
    // Nine doubles fill bytes 0 to 71, the last one starting at 64, so the integers begin at 72.
    for (int i = 0; i < 9; ++i) e.push_back(F64((size_t)i * 8, UNDEFINED_VALUE));
    e.insert(e.end(), {I32(72, 1), I32(76, 1), I32(80, 1), I32(84, 2), I32(88, 0), I32(156, 1)});
    ExpectImageIsTable(kExtras, extras, e);
}

TEST_F(LegendRecords, DefaultsAsTheAccessorsReadThem)
{
    ViewerStandardLegendProperty s;
    InitViewerStandardLegendProperty(&s);
    EXPECT_EQ(ShouldWeDrawFrame(&s), 0);
    // The outline bit in the flags means "skip", so the default flags of 0 leave the frame off but
    // the item outlines on.
    EXPECT_EQ(ShouldWeDrawItemOutlines(&s), 1);
    EXPECT_EQ(GetFrameLineThickness(&s), 1);
    EXPECT_EQ(GetItemOutlineLineThickness(&s), 255);
    EXPECT_STREQ(s.fontName, "Helvetica");

    ViewerColorLegendProperty c;
    InitViewerColorLegendProperty(&c);
    EXPECT_EQ(c.kind, 1);
    EXPECT_EQ(c.orientation, 1);
    EXPECT_EQ(c.lengthFactor, 1.0);
    EXPECT_EQ(c.levelCount, 2);
    EXPECT_STREQ(c.levelTexts[0], "1");
    EXPECT_STREQ(c.levelTexts[1], "0");
    EXPECT_STREQ(c.levelTexts[2], "");
    // The default word here is 255: its low half gives the frame 255, and its high half is 0,
    // which reads back as 1.
    EXPECT_EQ(GetFrameLineThicknessCL(&c), 255);
    EXPECT_EQ(GetItemOutlineLineThicknessCL(&c), 1);
}

TEST_F(LegendRecords, ImagesRoundTripAndShortOnesAreRefused)
{
    // Both records of a pair start from the same defaults. The changes then set the first apart,
    // so the two differ before the codec runs.
    ViewerStandardLegendProperty s1, s2;
    InitViewerStandardLegendProperty(&s1);
    InitViewerStandardLegendProperty(&s2);
    s1.flags = 3;
    s1.textColour = RGBColor{1, 2, 3};
    std::strcpy(s1.fontName, "Times");
    ExpectRoundTrip(kStandard, s1, s2);

    ViewerVectorLegendProperty v1, v2;
    InitViewerVectorLegendProperty(&v1);
    InitViewerVectorLegendProperty(&v2);
    v1.drawFrame = 1;
    v1.frameThickness = 7;
    ExpectRoundTrip(kVector, v1, v2);

    ViewerBubbleLegendProperty b1, b2;
    InitViewerBubbleLegendProperty(&b1);
    InitViewerBubbleLegendProperty(&b2);
    b1.kind = 2;
    b1.dataMinimum = -3.5;
    b1.bubbleFillColour = RGBColor{7, 8, 9};
    // Index 9 is the last slot a level count clamped to 10 can reach, so the far end of the text
    // array is covered too.
    std::strcpy(b1.manualTexts[9], "1 000");
    std::strcpy(b1.title, "Size");
    ExpectRoundTrip(kBubble, b1, b2);

    ViewerColorLegendProperty c1, c2;
    InitViewerColorLegendProperty(&c1);
    InitViewerColorLegendProperty(&c2);
    // A negative kind checks that the sign survives storage.
    c1.kind = -3;
    c1.orientation = 2;
    c1.lengthFactor = 2.5;
    c1.swatchOutlineColour = RGBColor{4, 5, 6};
    std::strcpy(c1.levelTexts[9], "2 0");
    ExpectRoundTrip(kColour, c1, c2);

    ViewerColorLegendPropertyExtrasForVersion2 e1, e2;
    InitViewerColorLegendPropertyExtrasForVersion2(&e1);
    InitViewerColorLegendPropertyExtrasForVersion2(&e2);
    e1.columns = 3;
    e1.classWidth = 0.25;
    e1.reservedColours[3] = RGBColor{1, 1, 1};
    e1.noSwatchOutlines = 0;
    ExpectRoundTrip(kExtras, e1, e2);
}

TEST_F(LegendRecords, DecodedTextsAreTerminatedWithinTheirFields)
{
    // The filler contains no zero byte, so a terminator can only come from the decoder. Each text
    // must then be one character shorter than its field, the last byte having given way to the
    // terminator.
    std::vector<uint8_t> image(kViewerColorLegendPropertyImageSize, 'x');
    ViewerColorLegendProperty c;
    // The record is uninitialised, so a failed decode has to end the test before strlen reads it.
    // The number fields hold filler as well, and the decoder is still expected to return 1.
    ASSERT_EQ(DecodeViewerColorLegendPropertyImage(image.data(), image.size(), &c), 1);
    EXPECT_EQ(std::strlen(c.labelFont), kLegendFontNameSize - 1);
    EXPECT_EQ(std::strlen(c.title), kLegendTitleSize - 1);
    EXPECT_EQ(std::strlen(c.titleFont), kLegendFontNameSize - 1);
    for (int i = 0; i < kLegendLevelSlots; ++i) EXPECT_EQ(std::strlen(c.levelTexts[i]), kLegendLevelTextSize - 1);

    std::vector<uint8_t> bubbleImage(kViewerBubbleLegendPropertyImageSize, 'y');
    ViewerBubbleLegendProperty b;
    ASSERT_EQ(DecodeViewerBubbleLegendPropertyImage(bubbleImage.data(), bubbleImage.size(), &b), 1);
    EXPECT_EQ(std::strlen(b.manualTexts[9]), kLegendLevelTextSize - 1);
    EXPECT_EQ(std::strlen(b.title), kLegendTitleSize - 1);
}

TEST(LegendRecordAccessors, ThicknessCodesAndFlags)
{
    ViewerStandardLegendProperty s{};
    struct Case {
        int frame, frameRead;
    };
    // Frame thickness reads back within 1 to 255. The case 256 tells clamping from keeping the low
    // byte, which would give 0.
    for (Case c : {Case{0, 1}, {1, 1}, {7, 7}, {255, 255}, {256, 255}, {300, 255}}) {
        SetFrameLineThickness(&s, c.frame);
        EXPECT_EQ(GetFrameLineThickness(&s), c.frameRead) << c.frame;
    }
    struct Outline {
        int code, read;
    };
    // Outline codes differ from frame ones at the bottom: 0 and -1 read as 255, where a frame
    // thickness of 0 reads as 1.
    for (Outline c : {Outline{0, 255}, {-1, 255}, {1, 1}, {200, 200}, {255, 255}, {256, 255}}) {
        SetItemOutlineLineThickness(&s, c.code);
        EXPECT_EQ(GetItemOutlineLineThickness(&s), c.read) << c.code;
    }
    // Each setter replaces its own half only.
    s.lineThickness = 0x00070003u;
    // The frame sits in the low half, so 3 becomes 9 while the 7 above it stays; the outline
    // setter then turns that 7 into 4 and keeps the 9.
    SetFrameLineThickness(&s, 9);
    EXPECT_EQ(s.lineThickness, 0x00070009u);
    SetItemOutlineLineThickness(&s, 4);
    EXPECT_EQ(s.lineThickness, 0x00040009u);

    s.flags = 0x00030006u;
    EXPECT_EQ(SetStandardLegendPropertyUseFrame(&s, 1), 1);
    EXPECT_EQ(s.flags, 0x00030007u);
    EXPECT_EQ(ShouldWeDrawFrame(&s), 1);
    // Setting and clearing treat the upper half differently: setting bit 0 kept the 3 there, while
    // clearing acts like a mask of 0xFFFE, taking 0x00030007 to 6.
    SetStandardLegendPropertyUseFrame(&s, 0);
    EXPECT_EQ(s.flags, 0x00000006u) << "bit 0 and the upper half cleared, bits 1 to 15 kept";
    s.flags = 0x00030005u;
    SetStandardLegendPropertySkipItemOutline(&s, 1);
    EXPECT_EQ(s.flags, 0x00030007u);
    EXPECT_EQ(ShouldWeDrawItemOutlines(&s), 0);
    // The skip bit follows the same pattern with mask 0xFFFD: 0x00030007 becomes 5.
    SetStandardLegendPropertySkipItemOutline(&s, 0);
    EXPECT_EQ(s.flags, 0x00000005u);
    EXPECT_EQ(ShouldWeDrawItemOutlines(&s), 1);

    ViewerColorLegendProperty c{};
    c.lineThickness = 0;
    EXPECT_EQ(GetFrameLineThicknessCL(&c), 1);
    EXPECT_EQ(GetItemOutlineLineThicknessCL(&c), 1);
    // The frame is set second, so an outline still reading 255 shows that the frame setter left
    // the other half alone.
    SetItemOutlineLineThicknessCL(&c, 300);
    SetFrameLineThicknessCL(&c, 300);
    EXPECT_EQ(GetItemOutlineLineThicknessCL(&c), 255);
    EXPECT_EQ(GetFrameLineThicknessCL(&c), 255);
    EXPECT_EQ(ClampedLevelCount(-4), 0);
    EXPECT_EQ(ClampedLevelCount(11), 10);
}

} // namespace
