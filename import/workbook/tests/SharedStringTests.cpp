// The shared-string table: strings in one record, strings split across CONTINUE records
// with their option bytes, skipped runs and extended data, and counts that lie.
#include "import/workbook/SharedStrings.h"
#include "import/workbook/tests/WorkbookTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace workbook_fixtures;

namespace {
struct StringTable {
    std::vector<std::string> texts;
    bool complete;
};

// The SST data and the CONTINUE data given, as records, read into a table.
StringTable ReadTable(const Bytes& sst, const std::vector<Bytes>& continues)
{
    Bytes bytes = Record(kSST, sst);
    for (const Bytes& c : continues) PutBytes(bytes, Record(kCONTINUE, c));
    OLE_STREAM_FILE stream(OLE_STREAM_FILE::WorkbookStreamBytes{bytes.data(), bytes.size()});
    std::unique_ptr<OLERecord> first = stream.next();
    std::vector<std::unique_ptr<OLERecord>> rest;
    std::vector<const OLERecord*> pointers;
    while (auto next = stream.next()) {
        rest.push_back(std::move(next));
        pointers.push_back(rest.back().get());
    }
    EnEnkeltTextEllerArkEllerLignendeDepot table(first.get(), pointers.data(), static_cast<int>(pointers.size()));
    StringTable out{{}, table.IsComplete()};
    for (long i = 0; i < table.NumberOfStrings(); ++i) out.texts.push_back(TextOf(table.Kan_DU_Gi_megString(i)));
    return out;
}

Bytes Counts(uint32_t total, uint32_t unique)
{
    Bytes b;
    Put32(b, total);
    Put32(b, unique);
    return b;
}

Bytes StringHead(unsigned count, unsigned option)
{
    Bytes b;
    Put16(b, count);
    Put8(b, option);
    return b;
}

Bytes Chars(const std::string& text, bool wide)
{
    Bytes b;
    PutChars(b, text, wide);
    return b;
}

} // namespace

TEST(WorkbookSharedStrings, StringsSplitAcrossContinueRecordsComeWhole)
{
    using V = std::vector<std::string>;
    const struct {
        const char* what;
        Bytes sst;
        std::vector<Bytes> continues;
        V texts;
    } cases[] = {
        {"8-bit and 16-bit in one record",
         Join({Counts(3, 3), StringHead(1, 0), Chars("a", false), StringHead(2, 0), Chars("bc", false), StringHead(1, 1), {0xE9, 0x00}}),
         {},
         V{"a", "bc", "\xC3\xA9"}},
        {"4 + 6 characters, 8-bit continuation",
         Join({Counts(1, 1), StringHead(10, 0), Chars("abcd", false)}), {Join({{0}, Chars("efghij", false)})}, V{"abcdefghij"}},
        {"4 + 6 characters, 16-bit continuation",
         Join({Counts(1, 1), StringHead(10, 0), Chars("abcd", false)}), {Join({{1}, Chars("efghi\xE9", true)})},
         V{"abcdefghi\xC3\xA9"}},
        {"16-bit string continued with 8-bit characters",
         Join({Counts(1, 1), StringHead(6, 1), Chars("ab", true)}), {Join({{0}, Chars("cdef", false)})}, V{"abcdef"}},
        {"one string over three records",
         Join({Counts(2, 2), StringHead(9, 0), Chars("abc", false)}),
         {Join({{0}, Chars("def", false)}), Join({{0}, Chars("ghi", false), StringHead(1, 0), Chars("z", false)})},
         V{"abcdefghi", "z"}},
        {"characters starting exactly at a boundary",
         Join({Counts(2, 2), StringHead(3, 0)}), {Join({{0}, Chars("xyz", false), StringHead(1, 0), Chars("w", false)})},
         V{"xyz", "w"}},
        {"a string header starting a record has no option byte",
         Join({Counts(2, 2), StringHead(1, 0), Chars("a", false)}), {Join({StringHead(2, 0), Chars("bc", false)})},
         V{"a", "bc"}},
        {"runs and extended data are skipped",
         Join({Counts(2, 2), StringHead(2, 0x0C), {2, 0}, {3, 0, 0, 0}, Chars("rt", false), Bytes(8, 0xAA), Bytes(3, 0xBB),
               StringHead(1, 0), Chars("z", false)}),
         {},
         V{"rt", "z"}},
        {"no strings", Counts(0, 0), {}, V{}},
    };
    for (const auto& c : cases) {
        const StringTable table = ReadTable(c.sst, c.continues);
        EXPECT_EQ(table.texts, c.texts) << c.what;
        EXPECT_TRUE(table.complete) << c.what;
    }
}

TEST(WorkbookSharedStrings, CountsBeyondTheDataStopTheTableIncomplete)
{
    // A unique count of 2^32 - 1 over 20 bytes: the table holds what 12 bytes can.
    const StringTable huge = ReadTable(Join({Counts(0xFFFFFFFFu, 0xFFFFFFFFu), StringHead(2, 0), Chars("ok", false), Bytes(7, 0)}), {});
    EXPECT_LE(huge.texts.size(), 4u);
    ASSERT_FALSE(huge.texts.empty());
    EXPECT_EQ(huge.texts[0], "ok");
    EXPECT_FALSE(huge.complete);

    // A string running past the last CONTINUE record ends the table there.
    const StringTable cut =
        ReadTable(Join({Counts(3, 3), StringHead(1, 0), Chars("a", false), StringHead(50, 0), Chars("bcd", false)}),
                  {Join({{0}, Chars("efg", false)})});
    ASSERT_EQ(cut.texts.size(), 3u);
    EXPECT_EQ(cut.texts[0], "a");
    EXPECT_EQ(cut.texts[1], "bcdefg");
    EXPECT_EQ(cut.texts[2], "<none>");
    EXPECT_FALSE(cut.complete);

    // Runs claiming more bytes than there are, and a character count of 65,535.
    const StringTable runs = ReadTable(Join({Counts(2, 2), StringHead(1, 0x08), {0xFF, 0xFF}, Chars("a", false), StringHead(1, 0)}), {});
    EXPECT_FALSE(runs.complete);
    const StringTable count = ReadTable(Join({Counts(1, 1), StringHead(0xFFFF, 1), Chars("ab", true)}), {});
    EXPECT_FALSE(count.complete);
}

TEST(WorkbookSharedStrings, AnIndexOutsideTheTableHasNoString)
{
    Bytes bytes = Record(kSST, Join({Counts(1, 1), StringHead(1, 0), Chars("a", false)}));
    OLE_STREAM_FILE stream(OLE_STREAM_FILE::WorkbookStreamBytes{bytes.data(), bytes.size()});
    auto sst = stream.next();
    EnEnkeltTextEllerArkEllerLignendeDepot table(sst.get(), nullptr, 0);
    EXPECT_EQ(TextOf(table.Kan_DU_Gi_megString(0)), "a");
    EXPECT_EQ(table.Kan_DU_Gi_megString(1), nullptr);
    EXPECT_EQ(table.Kan_DU_Gi_megString(-1), nullptr);
}
