#include "foundation/blockfile/BlockFile.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const RGBColor kBlack{0, 0, 0};

std::vector<uint8_t> Image(const ThreeDAxisProperty& r)
{
    std::vector<uint8_t> image(kThreeDAxisPropertyImageSize);
    EXPECT_EQ(EncodeThreeDAxisPropertyImage(&r, image.data(), image.size()), 1);
    return image;
}

// Records compare through their images: every field, and no padding.
bool Same(const ThreeDAxisProperty& a, const ThreeDAxisProperty& b) { return Image(a) == Image(b); }

ThreeDAxisProperty Defaults()
{
    ThreeDAxisProperty r;
    SetThreeDAxisPropertyFactoryValues(&r, kBlack);
    return r;
}

ThreeDAxisProperty Unusual()
{
    ThreeDAxisProperty r = Defaults();
    r.titleSize = 14;
    r.labelSize = 200;
    r.showLabels = 0;
    r.showTitles = 0;
    r.titleColour = {1, 2, 3};
    r.labelColour = {4, 5, 6};
    r.axisLineColour = {7, 8, 0xFFFF};
    r.axisLineWidth = 3;
    std::strcpy(r.titleFont, "Times");
    std::memset(r.labelFont, 'L', 255);
    r.labelFont[255] = 0;
    r.titleStyle = 7;
    r.labelStyle = 4;
    for (int a = 0; a < 3; ++a) {
        r.numberFormat[a].formatFlags = static_cast<uint8_t>(9 + a);
        r.numberFormat[a].decimals = 12 - a;
        r.numberFormat[a].kind = 12 + a;
        std::snprintf(r.title[a], 256, "Title %d", a);
        std::snprintf(r.variableName[a], 256, "Var %d", a);
        r.reservedIntegersA[a] = 100 + a;
        r.reservedIntegersB[a] = -200 - a;
        r.reservedShorts[a] = static_cast<int16_t>(-7 - a);
        r.edited[a] = static_cast<uint8_t>(1 + a);
        for (int i = 0; i < 8; ++i) r.axis[a].labelFlags[i] = static_cast<uint8_t>(2 + i + a);
        r.axis[a].dateTimeFormat = 5 + a;
        std::snprintf(r.axis[a].dateTimePattern, 256, "yyyy-%d", a);
        std::snprintf(r.axis[a].prefix, 256, "p%d", a);
        std::snprintf(r.axis[a].suffix, 256, "s%d", a);
        r.axis[a].logarithmic = 1;
    }
    r.reservedByteA = 77;
    r.meshLineWidth = 255;
    r.zAnnotationAtFirstEdge = 0;
    r.zAnnotationAtSecondEdge = 0;
    for (int i = 0; i < 4; ++i) r.reservedIntegersC[i] = -1000 * (i + 1);
    r.reservedColour = {9, 10, 11};
    r.meshLineColour = {12, 13, 14};
    r.reservedByteB = 66;
    for (int i = 0; i < 12; ++i) r.formatOverride[i] = static_cast<uint8_t>(i + 1);
    return r;
}

void SetRanges(ThreeDAxisProperty* r, double base)
{
    double* all[] = {&r->xMinimum, &r->yMinimum, &r->xMaximum, &r->yMaximum, &r->zMinimum, &r->zMaximum,
                     &r->xStart,   &r->yStart,   &r->zStart,   &r->xStop,    &r->yStop,    &r->zStop,
                     &r->xStep,    &r->yStep,    &r->zStep,    &r->xDataMinimum, &r->yDataMinimum,
                     &r->xDataMaximum, &r->yDataMaximum, &r->zDataMinimum, &r->zDataMaximum};
    for (int i = 0; i < 21; ++i) *all[i] = base + i * 0.25;
}

class ThreeDBlocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quorel-threed-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { (void)std::system(("rm -rf '" + folder + "'").c_str()); }
    std::string Path(const char* name) const { return folder + "/" + name; }
    std::unique_ptr<BxFile_Handler> Open(const std::string& path, int access, EndianType order = kLittleEndian)
    {
        FSSpec spec;
        std::memset(&spec, 0, sizeof spec);
        std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
        int ok = 0;
        auto h = std::make_unique<BxFile_Handler>(&spec, 'BXQv', order, "BX_BX_MAC_0008", &ok);
        EXPECT_EQ(ok, 1);
        if (h->Open(access) != 1) return nullptr;
        return h;
    }
    void Write(const std::string& path, ThreeDAxisProperty r, EndianType order = kLittleEndian)
    {
        auto w = Open(path, kBxFileWrite, order);
        ASSERT_TRUE(w);
        ASSERT_EQ(Save_ThreeDAxisProperty(w.get(), &r), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    int Read(const std::string& path, ThreeDAxisProperty* r)
    {
        auto rd = Open(path, kBxFileRead);
        if (!rd) return -1;
        return Read_ThreeDAxisProperty(rd.get(), r);
    }
    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteAll(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string folder;
};

} // namespace

TEST(ThreeDAxisProperty, FactoryImageHasTheFieldTable)
{
    std::vector<uint8_t> image = Image(Defaults());
    std::vector<uint8_t> expected(kThreeDAxisPropertyImageSize, 0);
    auto put = [&](size_t at, const std::vector<uint8_t>& bytes) {
        for (uint8_t b : bytes) expected[at++] = b;
    };
    auto text = [&](size_t at, const char* s) { std::memcpy(&expected[at], s, std::strlen(s)); };
    auto i32 = [&](size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) expected[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    auto f64 = [&](size_t at, double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i) expected[at + i] = static_cast<uint8_t>(u >> (8 * i));
    };
    put(0, {9, 9, 1, 1});
    expected[22] = 1;
    text(23, "Helvetica");
    text(279, "Helvetica");
    i32(536, 2);
    i32(540, 2);
    for (size_t at : {544, 556, 568}) {
        i32(at + 4, 2);
        i32(at + 8, 1);
    }
    text(580, "Category");
    text(836, "Y-axis");
    text(1092, "Z-axis");
    for (size_t at : {1348, 1352, 1356, 2128, 2132, 2136}) i32(at, -1);
    put(2141, {1, 1, 1});
    // ranges: minimum 0, maximum 1, start 0, stop 1, step 0.1, data 0 to 1
    for (size_t at : {2200, 2208, 2224, 2256, 2264, 2272, 2320, 2328, 2344}) f64(at, 1.0);
    for (size_t at : {2280, 2288, 2296}) f64(at, 0.1);
    for (size_t flags : {2353, 3140, 3924}) put(flags, {1, 1, 0, 0, 0, 0, 1, 0});
    for (size_t at : {2364, 3148, 3932}) {
        i32(at, 1);
        text(at + 4, "m/d");
        text(at + 260, "$");
        text(at + 516, "%");
    }
    EXPECT_EQ(image, expected);
}

TEST(ThreeDAxisProperty, ImageRoundTripsAndShortImagesChangeNothing)
{
    ThreeDAxisProperty source = Unusual();
    SetRanges(&source, -3.5);
    std::vector<uint8_t> image = Image(source);
    EXPECT_EQ(image[2178], 1);   // X edited
    EXPECT_EQ(image[3140], 3);   // Y label flags
    EXPECT_EQ(image[3924], 4);   // Z label flags
    EXPECT_EQ(image[4708], 1);   // format overrides
    EXPECT_EQ(image[4719], 12);
    EXPECT_EQ(image[2181], 0);   // padding
    EXPECT_EQ(image[535], 0);

    ThreeDAxisProperty back = Defaults();
    ASSERT_EQ(DecodeThreeDAxisPropertyImage(image.data(), image.size(), &back), 1);
    EXPECT_TRUE(Same(back, source));
    EXPECT_EQ(back.xMinimum, -3.5);
    EXPECT_EQ(back.zDataMaximum, -3.5 + 20 * 0.25);

    ThreeDAxisProperty untouched = Defaults();
    EXPECT_EQ(DecodeThreeDAxisPropertyImage(image.data(), image.size() - 1, &untouched), 0);
    EXPECT_TRUE(Same(untouched, Defaults()));

    std::memset(image.data() + 2624, 'x', 256); // unterminated X prefix
    ASSERT_EQ(DecodeThreeDAxisPropertyImage(image.data(), image.size(), &back), 1);
    EXPECT_EQ(std::strlen(back.axis[0].prefix), 255u);
}

TEST_F(ThreeDBlocks, BlockRoundTripKeepsTheTargetsRanges)
{
    for (EndianType order : {kLittleEndian, kBigEndian}) {
        const std::string path = Path(order == kLittleEndian ? "le" : "be");
        ThreeDAxisProperty source = Unusual();
        source.numberFormat[1].decimals = -5;
        SetRanges(&source, 100);
        Write(path, source, order);
        ThreeDAxisProperty back = Defaults();
        SetRanges(&back, -9);
        ASSERT_EQ(Read(path, &back), 1);
        ThreeDAxisProperty expected = source;
        SetRanges(&expected, -9);
        EXPECT_TRUE(Same(back, expected));
        EXPECT_EQ(back.numberFormat[1].decimals, -5);
    }
}

TEST_F(ThreeDBlocks, EveryTruncationFailsOrReadsTheWholeRecord)
{
    Write(Path("full"), Unusual());
    const std::string full = ReadAll(Path("full"));
    int failures = 0;
    for (size_t cut = 0; cut < full.size(); cut += (cut < 200 || full.size() - cut < 400) ? 1 : 7) {
        WriteAll(Path("cut"), full.substr(0, cut));
        ThreeDAxisProperty target = Defaults();
        int result = Read(Path("cut"), &target);
        if (result == 1) {
            EXPECT_TRUE(Same(target, Unusual())) << "cut " << cut;
            EXPECT_GT(cut, full.size() - 64);
        } else {
            ++failures;
            EXPECT_TRUE(Same(target, Defaults())) << "cut " << cut;
        }
    }
    EXPECT_GT(failures, 0);
}

TEST_F(ThreeDBlocks, ColourLeafOfFourItemsChangesNothing)
{
    {
        auto w = Open(Path("c"), kBxFileWrite);
        ASSERT_TRUE(w);
        ThreeDAxisProperty r = Unusual();
        uint8_t first[54] = {};
        ASSERT_EQ(w->writeStartOfBlock(kThreeDAxisPropertyBlockName), 1);
        ASSERT_EQ(w->writeblock(nullptr, first, kBlock_i_8, 54), 1);
        for (int i = 0; i < 17; ++i) ASSERT_EQ(w->writeblock(nullptr, r.titleFont, kBlock_i_8, 256), 1);
        RGBColor colours[4] = {};
        ASSERT_EQ(w->writeblock(nullptr, colours, kBlock_rgb_48, 4), 1);
        ASSERT_EQ(w->writeEndOfBlock(kThreeDAxisPropertyBlockName), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    ThreeDAxisProperty target = Defaults();
    EXPECT_EQ(Read(Path("c"), &target), 0);
    EXPECT_TRUE(Same(target, Defaults()));
}
