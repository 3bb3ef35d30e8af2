// The legend property blocks and the global flags block: golden bytes of the writers, the
// round trip, the generator's blocks read back, and the forms the readers refuse.
#include "viewer/files/LegendBlocks.h"
#include "viewer/files/testing/ChartRecordGenerator.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace gen = chart_record_generator;

namespace {

// Keeps one record of each of the four legend kinds and moves them through block files in the
// scratch folder. Write hands back the raw bytes for layout checks, and ReadBack fills the records
// again for field checks.
class LegendBlocks : public ScratchFolderTest {
protected:
    // The base set-up runs first, then each record gets its initial values, so a test states only
    // the fields it changes.
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        InitViewerStandardLegendProperty(&standard);
        InitViewerBubbleLegendProperty(&bubble);
        InitViewerColorLegendProperty(&colour);
        InitViewerVectorLegendProperty(&vector);
    }
    static std::unique_ptr<BxFile_Handler> Open(const std::string& path, int access)
    {
        return gen::OpenViewerBlockFile(path, access);
    }
    // Saves through body into a new file and returns the bytes of the whole file. Close comes
    // before Read so that the bytes are those of the finished file. The checks are EXPECTs because
    // a fatal ASSERT cannot stand in a function that returns a value; when the file does not open
    // the result is an empty string.
    std::string Write(const std::string& name, const std::function<int(BxFile_Handler*)>& body)
    {
        auto h = Open(PathOf(name), kBxFileWrite);
        EXPECT_TRUE(h);
        if (!h) return {};
        EXPECT_EQ(body(h.get()), 1);
        EXPECT_EQ(h->Close(), 1);
        return Read(PathOf(name));
    }
    // Returns what body returned, or 0 when the file does not open, so 0 alone does not tell the
    // two apart.
    int ReadBack(const std::string& name, const std::function<int(BxFile_Handler*)>& body)
    {
        auto h = Open(PathOf(name), kBxFileRead);
        return h ? body(h.get()) : 0;
    }
    // The && chain stops at the first block that fails and turns the results into 0 or 1, the 1
    // that Write expects. ReadAll must take the blocks in this same order, since they follow one
    // another in the file.
    int SaveAll(BxFile_Handler* h)
    {
        return Save_ViewerStandardLegendProperty(h, &standard) && Save_ViewerBubbleLegendProperty(h, &bubble)
               && Save_ViewerColorLegendProperty(h, &colour) && Save_ViewerVectorLegendProperty(h, &vector);
    }
    int ReadAll(BxFile_Handler* h)
    {
        return Read_ViewerStandardLegendProperty(h, &standard) && Read_ViewerBubbleLegendProperty(h, &bubble)
               && Read_ViewerColorLegendProperty(h, &colour) && Read_ViewerVectorLegendProperty(h, &vector);
    }
    // The items of the named leaf `leaf` inside the bytes (after its type tag and count).
    static std::string LeafItems(const std::string& bytes, const std::string& leaf, const char* type, size_t length)
    {
        // The count after the type tag takes 8 bytes. For leaf "a" of type "i_32" the tag is 9
        // characters, so a tag found at 100 has its items from 117. The first match wins, which
        // for a file from SaveAll means the earliest block holding such a leaf.
        const std::string tag = "<" + leaf + "><" + type + ">";
        const size_t at = bytes.find(tag);
        if (at == std::string::npos) return {};
        return bytes.substr(at + tag.size() + 8, length);
    }
    // SaveAll writes from these records and ReadAll fills the same ones, so a round trip has to
    // reset what it changed before reading, or the old values would pass the checks.
    ViewerStandardLegendProperty standard{};
    ViewerBubbleLegendProperty bubble{};
    ViewerColorLegendProperty colour{};
    ViewerVectorLegendProperty vector{};
};

TEST_F(LegendBlocks, TheWritersLayOutTheFontNameThicknessWordAndAllTenEntries)
{
    std::strcpy(standard.fontName, "Helvetica");
    // The word is 0x00FF0002, which stands in the file low byte first as 02 00 FF 00.
    standard.lineThickness = (255u << 16) | 2u;
    bubble.manualCount = 0;
    colour.levelCount = 2;
    const std::string bytes = Write("golden", [&](BxFile_Handler* h) { return SaveAll(h); });

    // The 9 letters and 119 zero bytes make up the full 128, so the font leaf has a fixed size
    // however short the name is.
    EXPECT_EQ(LeafItems(bytes, "F", "i_8", 128), std::string("Helvetica") + std::string(119, '\0'));
    EXPECT_EQ(LeafItems(bytes, "a", "i_32", 4), std::string("\x02\x00\xFF\x00", 4));
    // Every entry leaf is there in both legends, whatever the counts say.
    for (int i = 0; i < 10; ++i) {
        const std::string tag = "<E" + std::to_string(i) + "><i_8>";
        // One entry tag must turn up twice, once for the bubble legend and once for the colour
        // legend. The second search starts one past the first hit, so it cannot find that hit
        // again.
        const size_t first = bytes.find(tag);
        ASSERT_NE(first, std::string::npos) << i;
        EXPECT_NE(bytes.find(tag, first + 1), std::string::npos) << i;
    }
    // The blocks stand in their order.
    const size_t s = bytes.find("<ViewerStandardLegendPropertyA>"), b = bytes.find("<ViewerBubbleLegendPropertyA>"),
                 c = bytes.find("<ViewerColorLegendPropertyA>"), v = bytes.find("<ViewerVectorLegendPropertyA>");
    // A block that is not found gives npos, the largest size_t, so checking v against npos is
    // enough: a missing earlier block already breaks the chain of comparisons.
    EXPECT_TRUE(s < b && b < c && c < v && v != std::string::npos);
}

TEST_F(LegendBlocks, RecordsRoundTripAndTheGeneratorsBlocksRead)
{
    colour.kind = -2;
    std::strcpy(bubble.manualTexts[3], "12.5");
    bubble.dataMinimum = -3.5;
    vector.drawFrame = 1;
    std::strcpy(vector.fontName, "Times");
    const std::string first = Write("mine", [&](BxFile_Handler* h) { return SaveAll(h); });
    // The three changed records go back to their initial values here, so the values checked below
    // can only come from the file.
    InitViewerColorLegendProperty(&colour);
    InitViewerBubbleLegendProperty(&bubble);
    InitViewerVectorLegendProperty(&vector);
    ASSERT_EQ(ReadBack("mine", [&](BxFile_Handler* h) { return ReadAll(h); }), 1);
    EXPECT_EQ(colour.kind, -2);
    EXPECT_STREQ(bubble.manualTexts[3], "12.5");
    EXPECT_EQ(bubble.dataMinimum, -3.5);
    EXPECT_EQ(vector.drawFrame, 1);
    EXPECT_STREQ(vector.fontName, "Times");
    // Comparing the bytes of a second save also covers the written fields that have no check of
    // their own above.
    EXPECT_EQ(Write("again", [&](BxFile_Handler* h) { return SaveAll(h); }), first);

    // Blocks written from the layout tables alone read, and write back the same bytes.
    const std::string generated = Write("generated", [](BxFile_Handler* h) { return gen::WriteLegendBlocks(h, 4, "Geneva"); });
    ASSERT_EQ(ReadBack("generated", [&](BxFile_Handler* h) { return ReadAll(h); }), 1);
    EXPECT_STREQ(standard.fontName, "Geneva");
    EXPECT_STREQ(bubble.title, "Size");
    EXPECT_STREQ(colour.titleFont, "Symbol");
    EXPECT_STREQ(colour.levelTexts[1], "51");
    EXPECT_EQ(Write("rewritten", [&](BxFile_Handler* h) { return SaveAll(h); }), generated);
}

// Each case writes one block, or none, and gives it to a reader that must return 0. Write still
// expects the writing side to succeed, which is why the empty case returns 1.
TEST_F(LegendBlocks, ReadersRefuseEveryOtherForm)
{
    // Green is 2 here, the value looked for after the refusal to see whether the frame colour was
    // overwritten.
    const RGBColor marked{1, 2, 3};
    const struct {
        const char* name;
        std::function<int(BxFile_Handler*)> write;
        std::function<int(BxFile_Handler*)> read;
        bool standardUntouched;   // the refusal comes before any field of the standard record
    } cases[] = {
        {"standard block with the vector font leaf",
         [](BxFile_Handler* h) { return gen::WriteStandardLegendBlock(h, "ViewerStandardLegendPropertyA", "Ff", 5, "X"); },
         [&](BxFile_Handler* h) { return Read_ViewerStandardLegendProperty(h, &standard); }, false},
        {"vector block with the standard font leaf",
         [](BxFile_Handler* h) { return gen::WriteStandardLegendBlock(h, "ViewerVectorLegendPropertyA", "F", 5, "X"); },
         [&](BxFile_Handler* h) { return Read_ViewerVectorLegendProperty(h, &vector); }, true},
        {"bubble block of 12 integers", [](BxFile_Handler* h) { return gen::WriteBubbleLegendBlock(h, 2, 12); },
         [&](BxFile_Handler* h) { return Read_ViewerBubbleLegendProperty(h, &bubble); }, true},
        {"standard block of 4 integers",
         [](BxFile_Handler* h) { return gen::WriteStandardLegendBlock(h, "ViewerStandardLegendPropertyA", "F", 4, "X"); },
         [&](BxFile_Handler* h) { return Read_ViewerStandardLegendProperty(h, &standard); }, true},
        {"bubble block where the standard one belongs",
         [](BxFile_Handler* h) { return gen::WriteBubbleLegendBlock(h, 2, 14); },
         [&](BxFile_Handler* h) { return Read_ViewerStandardLegendProperty(h, &standard); }, true},
        {"nothing left to read", [](BxFile_Handler*) { return 1; },
         [&](BxFile_Handler* h) { return Read_ViewerColorLegendProperty(h, &colour); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both marks are set again for every case, because a refusal that comes late, as in the
        // first case, may already have replaced the colour.
        standard.frameColour = marked;
        std::strcpy(standard.fontName, "Kept");
        Write("refused", c.write);
        EXPECT_EQ(ReadBack("refused", c.read), 0);
        // The font is never reached; colours stay unless their leaf came before the refusal.
        EXPECT_STREQ(standard.fontName, "Kept");
        if (c.standardUntouched) EXPECT_EQ(standard.frameColour.green, 2);
    }
}

// Forms 1 and 2 trade places in the file while 0 stays as it is, so the test checks the stored
// byte as well as the value read back. A reader and writer that both left out the exchange would
// still round trip.
TEST_F(LegendBlocks, GlobalFlagsRoundTripWithTheDateFormCodeExchanged)
{
    GlobalApplicationFlags flags;
    flags.decimalSeparator = ',';
    flags.numberOfDecimals = 5;
    flags.subscriptSize = 70.0;
    flags.reservedDoubles[11] = 2.0;
    flags.greekLetterTable[61] = 0x3C9;
    std::strcpy(flags.dateFormatText, "dd.mm.yyyy");
    flags.showSeconds = 1;
    const struct {
        uint8_t form;
        uint8_t stored;
    } forms[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        flags.dateForm = f.form;
        const std::string bytes = Write("flags", [&](BxFile_Handler* h) { return Save_GlobalApplicationFlags(h, &flags); });
        const std::string tag = "<GlobalApplicationFlagsA><i_8>";
        // Without this stop a missing tag would give npos, and the sum below would wrap round to
        // offset 43 and compare an unrelated byte.
        ASSERT_NE(bytes.find(tag), std::string::npos);
        // The code is the seventh item of the leaf: 30 characters of tags, 8 bytes of count and 6
        // items before it put it 44 bytes past the start of the tag.
        EXPECT_EQ(static_cast<uint8_t>(bytes[bytes.find(tag) + tag.size() + 8 + 6]), f.stored);
        // A new record for each form keeps values read in one pass from satisfying the checks of
        // the next.
        GlobalApplicationFlags read;
        ASSERT_EQ(ReadBack("flags", [&](BxFile_Handler* h) { return Read_GlobalApplicationFlags(h, &read); }), 1);
        EXPECT_EQ(read.dateForm, f.form);
        EXPECT_EQ(read.decimalSeparator, ',');
        EXPECT_EQ(read.numberOfDecimals, 5);
        EXPECT_EQ(read.subscriptSize, 70.0);
        EXPECT_EQ(read.reservedDoubles[11], 2.0);
        EXPECT_EQ(read.greekLetterTable[61], 0x3C9);
        EXPECT_STREQ(read.dateFormatText, "dd.mm.yyyy");
        EXPECT_EQ(read.showSeconds, 1);
    }
    // A stored code other than 0, 1 or 2 leaves the setting.
    flags.dateForm = 0;
    std::string bytes = Write("flags", [&](BxFile_Handler* h) { return Save_GlobalApplicationFlags(h, &flags); });
    const std::string tag = "<GlobalApplicationFlagsA><i_8>";
    // Only the code byte changes, from the stored 0 to 5, so the rest of the block stays well
    // formed and the read still returns 1.
    bytes[bytes.find(tag) + tag.size() + 8 + 6] = 5;
    Make("odd", bytes);
    GlobalApplicationFlags read;
    // Set to 1 beforehand, so that a setting left alone can be told from one put back to 0.
    read.dateForm = 1;
    ASSERT_EQ(ReadBack("odd", [&](BxFile_Handler* h) { return Read_GlobalApplicationFlags(h, &read); }), 1);
    EXPECT_EQ(read.dateForm, 1);
}

}   // namespace
