/*
 * Checks the block file handler by writing blocks to files or memory, comparing the stored bytes
 * with hand-built ones and reading them back. Most cases run write, Close, then read, because a
 * written file counts as complete once Close has returned 1. The worked example doubles as a known
 * good file that other tests cut short, patch or place as the old file that a failed save must
 * preserve. Tests that need the swapping path set machineKind in the shared runtime flags before
 * they make a handler. The fixture supplies the folder and the helpers that make handlers and list
 * what is left on disk.
 */
#include "foundation/blockfile/tests/BlockFileTestSupport.h"

#include "platform/core/Memory.h"
#include "tests/support/LiveHeapBytes.h"
#include "tests/support/RefusingDisks.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace blockfile_test {
namespace {

// The worked example: header "BX_BX_MAC_0008", one named block "Num Pages" holding the
// 32-bit value 2, then the end mark.
Bytes WorkedExample(EndianType order)
{
    // The order changes the text as well as the numbers: "LittleEndian" is three letters longer
    // than "BigEndian", which moves everything after it.
    bool little = order == kLittleEndian;
    Bytes b = BytesOf(std::string("<FileFormat>BX_BX_MAC_0008<\\FileFormat><ByteOrder>")
                      + (little ? "LittleEndian" : "BigEndian") + "<\\ByteOrder><Num Pages><i_32>");
    // A leaf holds its item count as eight bytes and then the items, both in the file's order.
    Append(b, little ? Bytes{1, 0, 0, 0, 0, 0, 0, 0} : Bytes{0, 0, 0, 0, 0, 0, 0, 1});
    Append(b, little ? Bytes{2, 0, 0, 0} : Bytes{0, 0, 0, 2});
    Append(b, BytesOf("<\\i_32><\\Num Pages>"));
    // The end mark is eight bytes of 0xFF and so looks the same in both orders.
    Append(b, Bytes(8, 0xFF));
    return b;
}

TEST_F(BlockFileTest, WritesTheWorkedExampleByteForByteInBothOrders)
{
    for (EndianType order : {kLittleEndian, kBigEndian}) {
        SCOPED_TRACE(order);
        {
            // The inner scope destroys the writer before the file is examined.
            auto writer = Writer("example", order);
            int32_t pages = 2;
            ASSERT_EQ(writer->writeblock("Num Pages", &pages, kBlock_i_32, 1), 1);
            ASSERT_EQ(writer->Close(), 1);
        }
        Bytes written = ReadWholeFile(PathOf("example"));
        // Little-endian: 74 bytes of header, 11 for the start tag, 6 for the leaf tag, 8 for the
        // count, 4 for the value, 7 and 12 for the end tags and 8 for the end mark make 130.
        // Big-endian has three letters fewer.
        EXPECT_EQ(written.size(), order == kLittleEndian ? 130u : 127u);
        EXPECT_EQ(written, WorkedExample(order));

        struct stat info;
        ASSERT_EQ(::stat(PathOf("example").c_str(), &info), 0);
        // The mask drops the file type bits and leaves the permissions.
        EXPECT_EQ(info.st_mode & 0777, 0644u);

        // No order is given here: the reader takes it from the ByteOrder text in the file.
        auto reader = Reader("example");
        EXPECT_STREQ(reader->GetPointerToHeader(), "BX_BX_MAC_0008");
        int32_t pages = 0;
        EXPECT_EQ(reader->readblockrequirematch("Num Pages", &pages, kBlock_i_32, 1), 1);
        EXPECT_EQ(pages, 2);
        EXPECT_EQ(reader->Close(), 1);
    }
}

// One leaf of each type with its items; read back through Readblock.
struct LeafCase {
    // One leaf to write and the answer expected from reading it. The count is in items, not bytes:
    // the rgb_48 case has twelve bytes and a count of 2.
    BlockType type;
    Bytes items; // in the machine's order
    unsigned long long count;
};

// Copies the values' memory as it stands, so the bytes follow the real processor's order whatever
// machineKind says.
template <typename T>
Bytes Raw(std::initializer_list<T> values)
{
    Bytes out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.begin(), out.size());
    return out;
}

// The values are chosen to show damage: bytes above 0x7F, negative numbers, the smallest int32, an
// int64 that needs more than 32 bits, and fractions. The last case is a leaf without items.
std::vector<LeafCase> LeafCases()
{
    return {
        {kBlock_i_8, BytesOf("text\x80\xFF"), 6},
        {kBlock_i_16, Raw<int16_t>({1, -2, 0x1234}), 3},
        {kBlock_i_32, Raw<int32_t>({7, -70000, INT32_MIN}), 3},
        {kBlock_i_64, Raw<int64_t>({int64_t(1) << 40, -5}), 2},
        {kBlock_f_32, Raw<float>({1.5f, -0.25f}), 2},
        {kBlock_f_64, Raw<double>({M_PI, -1e300, 0.0}), 3},
        {kBlock_rgb_48, Raw<uint16_t>({0x0102, 0x0304, 0x0506, 0xFFFF, 0, 0x8000}), 2},
        {kBlock_i_8, Bytes{}, 0},
    };
}

// Runs the four pairings of machine kind and file order. Machine 1 with a little-endian file and
// machine 2 with a big-endian one take the swapping path; the other two copy straight through.
TEST_F(BlockFileTest, EveryLeafTypeRoundTripsOnBothMachineKindsAndOrders)
{
    for (int machine : {2, 1}) {
        for (EndianType order : {kLittleEndian, kBigEndian}) {
            SCOPED_TRACE(testing::Message() << "machine " << machine << " order " << order);
            // Set before both handlers are made, so writer and reader agree on the machine. With
            // differing kinds the swaps would not cancel out.
            TheGlobalApplicationRuntimeFlags->machineKind = machine;
            Handle handle = NewHandle(5);
            std::memcpy(*handle, "\x01\x02\x03\x04\x05", 5);
            Handle empty = NewHandle(0);
            {
                auto writer = Writer("leaves", order);
                for (const LeafCase& leaf : LeafCases())
                    ASSERT_EQ(writer->writeblock("Leaf", leaf.items.data(), leaf.type, leaf.count), 1);
                // Without a name the leaf stands bare in the file, with no named block around it.
                // The handle is passed by its address.
                ASSERT_EQ(writer->writeblock(nullptr, &handle, kBlock_Handle, 1), 1);
                ASSERT_EQ(writer->writeblock(nullptr, &empty, kBlock_Handle, 1), 1);
                // A null text and an empty one are both accepted, and both come back as an empty
                // string in the loop of two reads below.
                ASSERT_EQ(writer->writeCstringblock(nullptr), 1);
                ASSERT_EQ(writer->writeCstringblock(""), 1);
                ASSERT_EQ(writer->writeContinuationMark(7), 1);
                ASSERT_EQ(writer->Close(), 1);
            }
            auto reader = Reader("leaves");
            // A named leaf takes two reads. The first answers the enclosing block with its name
            // and no data, the second the leaf itself with no name. The end tags need no call of
            // their own: the next read moves past them.
            for (const LeafCase& leaf : LeafCases()) {
                char* name = nullptr;
                void* data = nullptr;
                unsigned long long count = 0;
                BlockType type = kBlock_Nothing;
                ASSERT_EQ(reader->Readblock(&name, &data, &count, &type), 1);
                EXPECT_STREQ(name, "Leaf");
                EXPECT_EQ(type, kBlock_Named);
                EXPECT_EQ(data, nullptr);
                // Names and data from Readblock belong to the caller and are released with free.
                std::free(name);
                ASSERT_EQ(reader->Readblock(&name, &data, &count, &type), 1);
                EXPECT_EQ(name, nullptr);
                EXPECT_EQ(type, leaf.type);
                EXPECT_EQ(count, leaf.count);
                EXPECT_EQ(Bytes(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + leaf.items.size()),
                          leaf.items);
                // The terminating zero lies one past the counted bytes. For the empty leaf this
                // means that data must still point to at least one byte.
                if (leaf.type == kBlock_i_8) {
                    EXPECT_EQ(static_cast<char*>(data)[leaf.count], 0); // terminated
                }
                std::free(data);
            }
            // The bare blocks carry no names to search for, so they have to be read in the order
            // they were written. The handle returned is a new one that the caller disposes of.
            Handle back = reader->readEndian_Neutral_Mac_Handle_Contentblock();
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(GetHandleSize(back), 5);
            EXPECT_EQ(std::memcmp(*back, "\x01\x02\x03\x04\x05", 5), 0);
            DisposeHandle(back);
            back = reader->readEndian_Neutral_Mac_Handle_Contentblock();
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(GetHandleSize(back), 0);
            DisposeHandle(back);
            for (int i = 0; i < 2; ++i) {
                char* text = nullptr;
                ASSERT_EQ(reader->readCstringblock(&text), 1);
                EXPECT_STREQ(text, "");
                std::free(text);
            }
            // Starts at a value other than the 7 that was written, so a read that stores nothing
            // would show.
            unsigned char mark = 0;
            EXPECT_EQ(reader->getContinuationMark(&mark), 1);
            EXPECT_EQ(mark, 7);
            EXPECT_EQ(reader->Close(), 1);
            DisposeHandle(handle);
            DisposeHandle(empty);
        }
    }
}

// A leaf is known by its whole name: names that share a leaf name's first letters, or are
// one cut short or run on, are named blocks.
TEST_F(BlockFileTest, NamesNearALeafsNameAreNamedBlocks)
{
    // Covers names cut short ("i_"), run on ("i_320"), in another case ("I_8"), with an unknown
    // size ("i_9") and with a wrong or missing first letter ("j_8", "_8").
    const char* near[] = {"i",    "i_",   "i_9",  "i_80", "i_320", "I_8",   "f",   "f_8",  "f_640",
                          "r",    "rgb",  "rgb_4", "rgb_480", "E",  "Endian", "Endian_Neutral_Mac_Handle", "j_8", "_8"};
    {
        auto writer = Writer("near");
        for (const char* name : near) {
            // The blocks are empty, so a start tag is followed at once by its end tag. The writer
            // accepts these names, while it refuses an exact leaf name such as "i_32".
            ASSERT_EQ(writer->writeStartOfBlock(name), 1) << name;
            ASSERT_EQ(writer->writeEndOfBlock(name), 1) << name;
        }
        ASSERT_EQ(writer->Close(), 1);
    }
    auto reader = Reader("near");
    // No call closes a block between two reads: Readblock has to step over the previous end tag by
    // itself. Had a name been taken for a leaf, its type would differ and the following reads
    // would lose their place.
    for (const char* name : near) {
        char* read = nullptr;
        void* data = nullptr;
        unsigned long long count = 0;
        BlockType type = kBlock_Nothing;
        ASSERT_EQ(reader->Readblock(&read, &data, &count, &type), 1) << name;
        EXPECT_EQ(type, kBlock_Named) << name;
        EXPECT_STREQ(read, name);
        std::free(read);
        std::free(data);
    }
}

TEST_F(BlockFileTest, SwappedWritesReverseEveryWideNumberButNoBytes)
{
    // Machine kind 1 writing a little-endian file takes the swapping path: on this
    // processor its numbers come out big-endian, the bytes of an i_8 leaf unchanged.
    TheGlobalApplicationRuntimeFlags->machineKind = 1;
    {
        auto writer = Writer("swapped");
        // On a little-endian processor 0x0102 lies in memory as 02 01, and the swap stores 01 02.
        uint16_t colour[3] = {0x0102, 0x0304, 0x0506};
        ASSERT_EQ(writer->writeblock(nullptr, colour, kBlock_rgb_48, 1), 1);
        ASSERT_EQ(writer->writeCstringblock("ab"), 1);
        ASSERT_EQ(writer->Close(), 1);
    }
    // The header still says LittleEndian, since it names the order asked for and not the order
    // that the pretended machine produces.
    Bytes expected = BytesOf("<FileFormat>BX_BX_MAC_0008<\\FileFormat><ByteOrder>LittleEndian<\\ByteOrder><rgb_48>");
    // Eight bytes of count, swapped too, followed by the three colour numbers.
    Append(expected, Bytes{0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6});
    Append(expected, BytesOf("<\\rgb_48><i_8>"));
    // The count of 2 is swapped, but the two letters after it keep their order. The text is stored
    // without a terminating zero.
    Append(expected, Bytes{0, 0, 0, 0, 0, 0, 0, 2});
    Append(expected, BytesOf("ab<\\i_8>"));
    Append(expected, Bytes(8, 0xFF));
    EXPECT_EQ(ReadWholeFile(PathOf("swapped")), expected);
}

TEST_F(BlockFileTest, ALeafLargerThanTheBufferKeepsItsPlace)
{
    // Eight bytes per double make the leaf about 8000 bytes larger than the buffer, so it cannot
    // pass through in one filling.
    const size_t n = kBxFileBufferCapacity / 8 + 1000;
    std::vector<double> values(n);
    // Multiples of one half are exact in a double, so the comparison further down can ask for
    // equality.
    for (size_t i = 0; i < n; ++i) values[i] = static_cast<double>(i) * 0.5;
    // The named handler below looks for its file in this folder, so "large" there and
    // "Brennix/large" here are the same file.
    ASSERT_EQ(::mkdir((folder_ + "/Brennix").c_str(), 0755), 0);
    {
        auto writer = Writer("Brennix/large");
        // A small leaf on either side of the large one shows whether the file position is right
        // before and after it.
        ASSERT_EQ(writer->writeblock("Before", "x", kBlock_i_8, 1), 1);
        ASSERT_EQ(writer->writeblock("Values", values.data(), kBlock_f_64, n), 1);
        ASSERT_EQ(writer->writeblock("After", "y", kBlock_i_8, 1), 1);
        ASSERT_EQ(writer->Close(), 1);
    }
    // A named handler reads the file in chunks of its capacity, a chosen file at once.
    int ok = 0;
    auto named = std::make_unique<BxFile_Handler>("large", 'BXQv', "UserDomain", kLittleEndian, "H", &ok);
    ASSERT_EQ(named->Open(kBxFileRead, nullptr, 0), 1);
    // Both readers are made before the first pass and live until the loop ends.
    for (auto& reader : {std::move(named), Reader("Brennix/large")}) {
        char c = 0;
        EXPECT_EQ(reader->readblockrequirematch("Before", &c, kBlock_i_8, 1), 1);
        std::vector<double> back(n);
        EXPECT_EQ(reader->readblockrequirematch("Values", back.data(), kBlock_f_64, n), 1);
        EXPECT_EQ(back, values);
        // This succeeds only if the large read ended exactly at the end of its leaf.
        EXPECT_EQ(reader->readblockrequirematch("After", &c, kBlock_i_8, 1), 1);
        EXPECT_EQ(c, 'y');
    }
}

TEST_F(BlockFileTest, AWritersBufferGrowsWithItsContent)
{
    ASSERT_EQ(::mkdir((folder_ + "/Brennix").c_str(), 0755), 0);
    // Taken before the writer exists, so the difference below includes the handler and its first
    // buffer.
    const size_t before = LiveHeapBytes();
    auto writer = Writer("Brennix/growing");
    // A small record costs what it writes, not the whole capacity.
    if (LiveHeapBytesKnown()) EXPECT_LT(LiveHeapBytes() - before, size_t{1} << 20);
    // Leaves of odd sizes carry the content across every doubling of the buffer and past
    // its capacity; what is read back is what was written, in order.
    std::vector<std::vector<int32_t>> leaves;
    // Counts the bytes of the items alone, without tags, so the file is past the capacity by more
    // than 1 MiB when the loop ends.
    size_t total = 0;
    for (int k = 0; total < static_cast<size_t>(kBxFileBufferCapacity) + (1 << 20); ++k) {
        // The remainder applies to the product: k = 0 gives 1000 items, k = 1 gives 8919, and k =
        // 38 wraps round to 1922. The sizes thus vary widely but stay below 301000 items.
        std::vector<int32_t> leaf(static_cast<size_t>(1000 + 7919 * k % 300000));
        // The large step per leaf gives leaves different contents, so a leaf lost, repeated or out
        // of order fails the comparison.
        for (size_t i = 0; i < leaf.size(); ++i) leaf[i] = static_cast<int32_t>(k * 1000003 + i);
        ASSERT_EQ(writer->writeblock("Leaf", leaf.data(), kBlock_i_32, leaf.size()), 1);
        total += leaf.size() * 4;
        leaves.push_back(std::move(leaf));
    }
    ASSERT_EQ(writer->Close(), 1);
    auto reader = Reader("Brennix/growing");
    for (const std::vector<int32_t>& leaf : leaves) {
        // The buffer has room for exactly the expected items, and the read is asked for that same
        // count.
        std::vector<int32_t> back(leaf.size());
        ASSERT_EQ(reader->readblockrequirematch("Leaf", back.data(), kBlock_i_32, back.size()), 1);
        ASSERT_EQ(back, leaf);
    }
}

TEST_F(BlockFileTest, WriterRefusesBadNamesAndMismatchedEnds)
{
    auto writer = Writer("names");
    // Refused are a missing or empty name, exact leaf names, the reserved "Encapsulator", and
    // names that contain a colon or an angle bracket. A bracket inside a name would upset the
    // tags.
    const char* refused[] = {nullptr, "", "i_32", "rgb_48", "Encapsulator", "a:b", "a<b", "a>b"};
    for (const char* name : refused) EXPECT_EQ(writer->writeStartOfBlock(name), 0) << (name ? name : "null");
    // The limit lies between these two lengths: 1024 characters are too many and 1023 are
    // accepted.
    EXPECT_EQ(writer->writeStartOfBlock(std::string(1024, 'n').c_str()), 0);
    EXPECT_EQ(writer->writeStartOfBlock(std::string(1023, 'n').c_str()), 1);
    EXPECT_EQ(writer->writeStartOfBlock("Num Pages"), 1);
    EXPECT_EQ(writer->writeStartOfBlock("A"), 1);
    // "A" is the innermost open block, so an end for "B" does not match.
    EXPECT_EQ(writer->writeEndOfBlock("B"), 0);
    // Kind 7 has a layout for byte swapping but cannot be stored as a leaf.
    EXPECT_EQ(writer->writeblock(nullptr, "x", 7, 1), 0); // no leaf form
    // Close has to fail here: several writes were refused and the accepted blocks are still open.
    EXPECT_EQ(writer->Close(), 0);
}

TEST_F(BlockFileTest, ANameOfTheLongestLengthReadsAndALongerOneIsRefused)
{
    // One less than the maximum, which leaves a place for the terminating zero.
    const std::string longest(kBxMaximumTextLength - 1, 'n');
    {
        auto writer = Writer("longest");
        const int32_t v = 7;
        ASSERT_EQ(writer->writeblock(longest.c_str(), &v, kBlock_i_32, 1), 1);
        ASSERT_EQ(writer->Close(), 1);
    }
    int32_t back = 0;
    EXPECT_EQ(Reader("longest")->readblockrequirematch(longest.c_str(), &back, kBlock_i_32, 1), 1);
    EXPECT_EQ(back, 7);
    // One more letter in the stored name: the reader refuses it rather than cutting it.
    Bytes bytes = ReadWholeFile(PathOf("longest"));
    // Built from the whole byte range because the count contains zeros, at which a C string would
    // stop.
    const std::string text(bytes.begin(), bytes.end());
    const size_t at = text.find("<" + longest + ">");
    ASSERT_NE(at, std::string::npos);
    // The index found is that of the "<", so the extra letter goes right behind it and lengthens
    // the start tag. The end tag stays as it was.
    bytes.insert(bytes.begin() + static_cast<long>(at) + 1, 'n');
    WriteWholeFile(PathOf("longest"), bytes);
    // The name asked for has the extra letter too, so the stored name and the request agree and
    // the refusal is due to the length.
    EXPECT_EQ(Reader("longest")->readblockrequirematch((longest + "n").c_str(), &back, kBlock_i_32, 1), 0);
}

TEST_F(BlockFileTest, AFailedWriteLeavesNoFileAndKeepsTheOldOne)
{
    // A new file: nothing at all is left.
    {
        // The writer is closed and destroyed inside the block, before the folder is listed.
        auto writer = Writer("fresh");
        int32_t v = 1;
        ASSERT_EQ(writer->writeblock("Good", &v, kBlock_i_32, 1), 1);
        // One refused call marks the whole writing run as failed: the next write still answers 1,
        // yet Close answers 0.
        EXPECT_EQ(writer->writeStartOfBlock("i_32"), 0);
        ASSERT_EQ(writer->writeblock("More", &v, kBlock_i_32, 1), 1); // later writes do not repair it
        EXPECT_EQ(writer->Close(), 0);
    }
    // An empty listing rules out a leftover temporary file as well as the target.
    EXPECT_TRUE(FolderEntries().empty());

    // An existing file: it stays exactly as it was.
    WriteWholeFile(PathOf("old"), WorkedExample(kLittleEndian));
    {
        auto writer = Writer("old");
        // The answer is 0 because the file was there before the writer opened it.
        EXPECT_EQ(writer->WasTheFileCreated(), 0);
        double d = 1;
        ASSERT_EQ(writer->writeblock("Other", &d, kBlock_f_64, 1), 1);
        ASSERT_EQ(writer->writeStartOfBlock("Unclosed"), 1);
        EXPECT_EQ(writer->Close(), 0); // a block left open is no complete file either
    }
    EXPECT_EQ(ReadWholeFile(PathOf("old")), WorkedExample(kLittleEndian));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"old"});

    // A handler deleted without Close leaves nothing either.
    {
        // Destroying the writer without a Close gives up the save.
        auto writer = Writer("abandoned");
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"old"});
}

// What a killed save of a file left beside it (its unlocked temporary file) goes at the
// next write and at the next read of that file; another file's stays. So do the unlocked
// files of the older naming "<leaf>." and six characters, when they are empty or an
// unfinished file of this format; a finished one or any other content is not ours.
TEST_F(BlockFileTest, WritingOrReadingAFileRemovesWhatAKilledSaveOfItLeft)
{
    const Bytes whole = WorkedExample(kLittleEndian);
    // Drops the eight bytes of the end mark, which makes this an unfinished file of the format.
    const Bytes cut(whole.begin(), whole.end() - 8);
    // Just "<File", a save that stopped inside the first tag.
    const Bytes started(whole.begin(), whole.begin() + 5);
    for (bool reading : {false, true}) {
        SCOPED_TRACE(reading ? "read" : "write");
        WriteWholeFile(PathOf("doc"), whole);
        // The content is no block file at all: with this naming the name alone decides.
        WriteWholeFile(PathOf(".doc.saving-k1ll3d"), Bytes{1, 2, 3});
        WriteWholeFile(PathOf(".other.saving-k1ll3d"), Bytes{4, 5});
        // Three files of the older naming that must go: one without its end mark, one barely
        // started and one empty.
        WriteWholeFile(PathOf("doc.Ab3dE9"), cut);
        WriteWholeFile(PathOf("doc.q7Rt2z"), started);
        WriteWholeFile(PathOf("doc.Zz00aa"), Bytes{});
        // "backup" also has six characters, so the complete content is what keeps this file.
        // "notes1" is kept for its foreign content, and "toolong" because it has seven characters.
        WriteWholeFile(PathOf("doc.backup"), whole);
        WriteWholeFile(PathOf("doc.notes1"), Bytes{'n', 'o', 't', 'e', 's'});
        WriteWholeFile(PathOf("doc.toolong"), cut);
        if (reading) {
            auto reader = Reader("doc");
            EXPECT_EQ(reader->Close(), 1);
        } else {
            auto writer = Writer("doc");
            int32_t v = 1;
            ASSERT_EQ(writer->writeblock("Good", &v, kBlock_i_32, 1), 1);
            ASSERT_EQ(writer->Close(), 1);
        }
        std::vector<std::string> left = FolderEntries();
        // The listing's order is not relied on. The dot sorts before the letters, so the other
        // file's temporary comes first.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{".other.saving-k1ll3d", "doc", "doc.backup", "doc.notes1",
                                                  "doc.toolong"}));
        // Clears the folder for the second pass. "doc" may stay, since the next pass writes it
        // anew.
        for (const char* kept : {".other.saving-k1ll3d", "doc.backup", "doc.notes1", "doc.toolong"})
            ASSERT_EQ(std::remove(PathOf(kept).c_str()), 0);
    }
}

TEST_F(BlockFileTest, RewritingWithLessLeavesExactlyTheNewLength)
{
    // The second pass overwrites the first one's file. With 1000 items it is 4110 bytes long, so
    // leftovers behind the shorter content would show in the length.
    for (int n : {1000, 10}) {
        auto writer = Writer("shrink");
        std::vector<int32_t> v(static_cast<size_t>(n), 3);
        ASSERT_EQ(writer->writeblock("V", v.data(), kBlock_i_32, v.size()), 1);
        ASSERT_EQ(writer->Close(), 1);
    }
    // Header 74, start tag 3, leaf tag 6, count 8, ten items of four bytes, end tags 7 and 4, end
    // mark 8: 150 bytes.
    EXPECT_EQ(ReadWholeFile(PathOf("shrink")).size(), 74u + 3 + 6 + 8 + 40 + 7 + 4 + 8);
}

TEST_F(BlockFileTest, TruncatedFilesFailCleanlyAtEveryLength)
{
    const Bytes full = WorkedExample(kLittleEndian);
    // The sum is 103, the offset just past the value. The longest cut tried keeps 102 bytes and so
    // lacks the last byte of the value.
    const size_t valueEnd = 74 + 11 + 6 + 8 + 4;
    for (size_t length = 0; length < valueEnd; ++length) {
        SCOPED_TRACE(length);
        WriteWholeFile(PathOf("cut"), Bytes(full.begin(), full.begin() + static_cast<long>(length)));
        // Uses a handler that is not yet open, because for the short lengths the open itself may
        // fail.
        auto reader = Handler("cut");
        int32_t pages = -1;
        int opened = reader->Open(kBxFileRead);
        // The && skips the read when the open has failed. Either failure is fine; success in both
        // is not.
        EXPECT_EQ(opened && reader->readblockrequirematch("Num Pages", &pages, kBlock_i_32, 1), 0);
        // The caller's variable must be untouched, even when part of the value was there to read.
        EXPECT_EQ(pages, -1);
        // A failed open or read has to bring the handler back to idle by itself, before Close is
        // called.
        EXPECT_EQ(reader->GetState(), kBxFileIdle);
        static_cast<void>(reader->Close());  // a reader's close loses nothing
    }
}

TEST_F(BlockFileTest, WrongHeadersFailToOpen)
{
    // Replaces the first occurrence of one text by another; opens is the answer expected from
    // Open. The order member plays no part in the checks.
    struct Case { std::string from, to; int opens; EndianType order; };
    const Case cases[] = {
        {"<FileFormat>", "<FileFormaX>", 0, kLittleEndian},
        {"<ByteOrder>", "<ByteOrdeR>", 0, kLittleEndian},
        {"<FileFormat>", "FileFormat>", 0, kLittleEndian},
        {"<\\FileFormat>", "<\\FileFormaX>", 0, kLittleEndian},
        {"LittleEndian", "littleendian", 1, kBigEndian}, // anything else means big-endian
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Bytes bytes = WorkedExample(kLittleEndian);
        std::string text(bytes.begin(), bytes.end());
        text.replace(text.find(c.from), c.from.size(), c.to);
        WriteWholeFile(PathOf("wrong"), BytesOf(text));
        auto reader = Handler("wrong");
        EXPECT_EQ(reader->Open(kBxFileRead), c.opens);
        if (c.opens) {
            int32_t pages = 0;
            // Read as big-endian, the count bytes 01 00 00 00 00 00 00 00 mean 2^56, far more than
            // the file can hold.
            EXPECT_EQ(reader->readblockrequirematch("Num Pages", &pages, kBlock_i_32, 1), 0); // count reads as 2^56
        }
        static_cast<void>(reader->Close());  // a reader's close loses nothing
    }
    // The header is taken over even when the open fails, kept inside its field.
    WriteWholeFile(PathOf("long"), BytesOf("<FileFormaX>" + std::string(1024, 'h') + "<\\FileFormaX>"));
    auto reader = Handler("long");
    EXPECT_EQ(reader->Open(kBxFileRead), 0);
    // The copy is cut to fill the field up to its last byte, which holds the terminating zero.
    EXPECT_EQ(std::strlen(reader->GetPointerToHeader()), static_cast<size_t>(kBxHeaderFieldSize - 1));
    // An empty file and a missing one fail; the missing one is made empty on request.
    WriteWholeFile(PathOf("empty"), Bytes{});
    EXPECT_EQ(Handler("empty")->Open(kBxFileRead), 0);
    EXPECT_EQ(Handler("missing")->Open(kBxFileRead), 0);
    EXPECT_EQ(ReadWholeFile(PathOf("missing")).size(), 0u);
    // This check is what proves that the file now exists; a length of 0 alone would not.
    EXPECT_EQ(::access(PathOf("missing").c_str(), F_OK), 0);
}

TEST_F(BlockFileTest, CountsLargerThanTheFileAreRefused)
{
    // 31 bytes follow the count: 8 items of 4 bytes are already too many.
    const uint64_t counts[] = {8, 0x7FFFFFFF, 0x80000000ull, ~0ull};
    for (uint64_t count : counts) {
        SCOPED_TRACE(count);
        Bytes bytes = WorkedExample(kLittleEndian);
        // Offset 91, behind the header, the block's start tag and the leaf tag, is where the count
        // begins.
        std::memcpy(bytes.data() + 74 + 11 + 6, &count, 8);
        WriteWholeFile(PathOf("count"), bytes);
        auto reader = Reader("count");
        char* name = nullptr;
        void* data = nullptr;
        unsigned long long n = 0;
        BlockType type;
        // The named block itself still reads well, as its start tag comes before the damaged
        // count. The next call reaches the leaf and must refuse it without handing out data.
        ASSERT_EQ(reader->Readblock(&name, &data, &n, &type), 1);
        std::free(name);
        EXPECT_EQ(reader->Readblock(&name, &data, &n, &type), 0);
        EXPECT_EQ(data, nullptr);
    }
}

TEST_F(BlockFileTest, UnclosedAndMismatchedBlocksFailCleanly)
{
    // The header text "H" is enough, since opening does not insist on a particular header.
    const std::string head = "<FileFormat>H<\\FileFormat><ByteOrder>LittleEndian<\\ByteOrder>";
    Bytes leaf = BytesOf("<i_32>");
    Append(leaf, Bytes{1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0});
    Append(leaf, BytesOf("<\\i_32>"));
    struct Case { const char* what; Bytes body; };
    // Block A is never closed: the end mark comes straight after its leaf.
    Bytes unclosed = BytesOf("<A>");
    Append(unclosed, leaf);
    Append(unclosed, Bytes(8, 0xFF));
    Bytes mismatched = BytesOf("<A>");
    Append(mismatched, leaf);
    Append(mismatched, BytesOf("<\\B><C>"));
    Append(mismatched, leaf);
    // An end tag at a point where no block is open.
    Bytes endFirst = BytesOf("<\\A><C>");
    Append(endFirst, leaf);
    // The open name is a prefix of the end tag's name, and then the other way round.
    Bytes longerEnd = BytesOf("<A>");
    Append(longerEnd, leaf);
    Append(longerEnd, BytesOf("<\\AA><C>"));
    Append(longerEnd, leaf);
    Bytes shorterEnd = BytesOf("<AA><B>");
    Append(shorterEnd, leaf);
    Append(shorterEnd, BytesOf("<\\B><\\A><C>"));
    Append(shorterEnd, leaf);
    for (const Case& c : {Case{"unclosed", unclosed}, Case{"mismatched", mismatched}, Case{"end first", endFirst},
                          Case{"longer end", longerEnd}, Case{"shorter end", shorterEnd}}) {
        SCOPED_TRACE(c.what);
        Bytes bytes = BytesOf(head);
        Append(bytes, c.body);
        WriteWholeFile(PathOf("blocks"), bytes);
        auto reader = Reader("blocks");
        int32_t value = 0;
        // The cases need different steps to reach the faulty tag: the shorter end lies outside an
        // inner block B, and in "end first" it is the first thing in the file.
        if (std::string(c.what) == "shorter end") {
            ASSERT_EQ(reader->ReadEncapsulatorStartRequireMatch("AA"), 1);
            ASSERT_EQ(reader->readblockrequirematch("B", &value, kBlock_i_32, 1), 1);
        } else if (std::string(c.what) != "end first") {
            // This read succeeds although A's end tag is wrong, because the end tag is looked at
            // when the next block is asked for.
            ASSERT_EQ(reader->readblockrequirematch("A", &value, kBlock_i_32, 1), 1);
        }
        // Apart from the unclosed case a readable C does follow, so it is the end tag before it
        // that stops the read.
        EXPECT_EQ(reader->readblockrequirematch("C", &value, kBlock_i_32, 1), 0);
        // The broken nesting is also reported by Close.
        EXPECT_EQ(reader->Close(), 0);
    }
}

// A name is its characters before the first zero, in start and end tags alike, and an end
// tag must name the innermost open block: the same from memory and from a file.
TEST_F(BlockFileTest, TagNamesEndAtTheirFirstZero)
{
    const std::string head = "<FileFormat>H<\\FileFormat><ByteOrder>LittleEndian<\\ByteOrder>";
    // Start and end names are separate arguments so that a case can make them differ. The leaf
    // holds one item, the value 5.
    auto leaf = [](const std::string& type, const std::string& end) {
        Bytes b = BytesOf("<" + type + ">");
        Append(b, Bytes{1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0});
        Append(b, BytesOf("<\\" + end + ">"));
        return b;
    };
    using namespace std::string_literals;
    // The member read is 1 when both A and the C after it must be readable.
    struct Case { const char* what; std::string open, type, typeEnd, end; int read; };
    const Case cases[] = {
        {"plain", "A", "i_32", "i_32", "A", 1},
        {"zero in the leaf's start tag", "A", "i_32\0xy"s, "i_32", "A", 1},
        {"zero in the leaf's end tag", "A", "i_32", "i_32\0xy"s, "A", 1},
        {"zero in the block's end tag", "A", "i_32", "i_32", "A\0B"s, 1},
        {"zero in the block's start tag", "A\0B"s, "i_32", "i_32", "A", 1},
        {"zero before the block's name", "\0A"s, "i_32", "i_32", "A", 0},
        {"an end tag that names another block", "A", "i_32", "i_32", "B", 0},
        {"an end tag that names a longer one", "A", "i_32", "i_32", "AB", 0},
        {"an empty end tag", "A", "i_32", "i_32", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = BytesOf(head + "<" + c.open + ">");
        Append(bytes, leaf(c.type, c.typeEnd));
        Append(bytes, BytesOf("<\\" + c.end + "><C>"));
        Append(bytes, leaf("i_32", "i_32"));
        Append(bytes, BytesOf("<\\C>"));
        Append(bytes, Bytes(8, 0xFF));
        WriteWholeFile(PathOf("zeros"), bytes);
        int ok = 0;
        // The same bytes are offered from memory and from a file, and both readers must give the
        // same answers.
        auto memory = std::make_unique<BxFile_Handler>('BXVT', kLittleEndian, "H", &ok);
        ASSERT_EQ(memory->OpenBytes(bytes.data(), bytes.size()), 1);
        for (auto& reader : {std::move(memory), Reader("zeros")}) {
            int32_t a = 0, b = 0;
            // C is what tests A's end tag, as that tag is checked on the way to the next block.
            // With a zero in front, the stored name is empty and A itself does not match.
            const int read = reader->readblockrequirematch("A", &a, kBlock_i_32, 1) &&
                             reader->readblockrequirematch("C", &b, kBlock_i_32, 1);
            EXPECT_EQ(read, c.read);
            // Each leaf holds 5, so the sum of 10 shows that both values arrived.
            if (c.read) EXPECT_EQ(a + b, 10);
        }
    }
}

// A memory writer's bytes, handed over, are what it wrote and leave it with none.
TEST_F(BlockFileTest, AMemoryWritersBytesAreHandedOver)
{
    int ok = 0;
    BxFile_Handler writer('BXVT', kLittleEndian, "BX_BX_MAC_0008", &ok);
    ASSERT_EQ(writer.OpenMemoryForWriting(), 1);
    // 280000 bytes of items, so the result is far more than a few tags.
    std::vector<int32_t> values(70000);
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int32_t>(i * 7);
    ASSERT_EQ(writer.writeblock("Values", values.data(), kBlock_i_32, values.size()), 1);
    ASSERT_EQ(writer.Close(), 1);
    // Taken first, because TakeWrittenBytes leaves the writer empty. WrittenBytes itself leaves
    // the content in place.
    const Bytes copy = writer.WrittenBytes();
    const Bytes bytes = writer.TakeWrittenBytes();
    EXPECT_EQ(bytes, copy);
    EXPECT_TRUE(writer.WrittenBytes().empty());
    // The header given here differs from the stored one, and the bytes open all the same.
    BxFile_Handler reader('BXVT', kLittleEndian, "H", &ok);
    ASSERT_EQ(reader.OpenBytes(bytes.data(), bytes.size()), 1);
    std::vector<int32_t> back(values.size());
    ASSERT_EQ(reader.readblockrequirematch("Values", back.data(), kBlock_i_32, back.size()), 1);
    EXPECT_EQ(back, values);
    // The file a file writer makes of the same blocks.
    {
        auto file = Writer("handed");
        ASSERT_EQ(file->writeblock("Values", values.data(), kBlock_i_32, values.size()), 1);
        ASSERT_EQ(file->Close(), 1);
    }
    // Memory and file writers must produce identical bytes, header and end mark included.
    EXPECT_EQ(ReadWholeFile(PathOf("handed")), bytes);
}

TEST_F(BlockFileTest, TextsAndSkipping)
{
    const std::string head = "<FileFormat>H<\\FileFormat><ByteOrder>LittleEndian<\\ByteOrder>";
    // A named block may hold plain text instead of a leaf. This one has 1030 letters, more than a
    // read returns.
    WriteWholeFile(PathOf("text"), BytesOf(head + "<T>" + std::string(1030, 't') + "<\\T>"));
    auto reader = Reader("text");
    char* name = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type;
    ASSERT_EQ(reader->Readblock(&name, &data, &count, &type), 1);
    EXPECT_EQ(type, kBlock_Named);
    // The count includes the terminating zero: 1024 letters and one more.
    EXPECT_EQ(count, 1025u);
    EXPECT_EQ(std::strlen(static_cast<char*>(data)), 1024u);
    std::free(name);
    std::free(data);
    // Six letters of the text are still ahead of the end tag, so the position is inside the text
    // and the next read must fail.
    EXPECT_EQ(reader->Readblock(&name, &data, &count, &type), 0); // not at a tag

    // Skipping moves past the named end tag, through partial matches.
    WriteWholeFile(PathOf("skip"), BytesOf(head + "<Outer><Inner><\\Inn<\\Inner><\\Outer><Next>v<\\Next>"));
    auto skipper = Reader("skip");
    // Steps inside Outer, so the skip starts from within the block whose end it looks for.
    EXPECT_EQ(skipper->ReadEncapsulatorStartRequireMatch("Outer"), 1);
    EXPECT_EQ(skipper->SkipToFirstBlockAfterThis("Outer", 1), 1);
    ASSERT_EQ(skipper->Readblock(&name, &data, &count, &type), 1);
    EXPECT_STREQ(name, "Next");
    EXPECT_STREQ(static_cast<char*>(data), "v");
    std::free(name);
    std::free(data);
    // A name without an end tag in the rest of the file is reported as a failure.
    EXPECT_EQ(skipper->SkipToFirstBlockAfterThis("Missing", 0), 0);
}

TEST_F(BlockFileTest, NamedHandlerLivesInTheMakersFolder)
{
    int ok = 0;
    {
        // The constructor reports through ok whether its arguments were accepted; opening is a
        // separate step.
        BxFile_Handler writer("Tarno_Themes", 'BXPR', "UserDomain", kLittleEndian, "BX_Colorthemes_2_0", &ok);
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(writer.Open(kBxFileWrite, nullptr, 0), 1);
        EXPECT_EQ(writer.WasTheFileCreated(), 1);
        EXPECT_EQ(writer.writeCstringblock("theme"), 1);
        EXPECT_EQ(writer.Close(), 1);
    }
    EXPECT_FALSE(ReadWholeFile(folder_ + "/Brennix/Quorel_Themes").empty());
    BxFile_Handler reader("Tarno_Themes", 'BXPR', "UserDomain", kLittleEndian, "X", &ok);
    ASSERT_EQ(reader.Open(kBxFileRead, nullptr, 0), 1);
    // The header read from the file replaces the "X" given to the constructor.
    EXPECT_STREQ(reader.GetPointerToHeader(), "BX_Colorthemes_2_0");

    // A missing file with createIfMissing: the open fails and leaves an empty file.
    BxFile_Handler missing("New", 'BXPR', "UserDomain", kLittleEndian, "X", &ok);
    EXPECT_EQ(missing.Open(kBxFileRead, nullptr, 1), 0);
    struct stat info;
    ASSERT_EQ(::stat((folder_ + "/Brennix/New").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 0);
    // The empty file gets the same permissions as a written one.
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    // Names that would leave the folder, bad domains and headers are refused.
    BxFile_Handler escape("..", 'BXPR', "UserDomain", kLittleEndian, "X", &ok);
    // The name is refused when the file is opened, unlike a bad domain or header, for which the
    // constructor already sets ok to 0.
    EXPECT_EQ(escape.Open(kBxFileWrite, nullptr, 0), 0);
    BxFile_Handler domain("A", 'BXPR', "OtherDomain", kLittleEndian, "X", &ok);
    EXPECT_EQ(ok, 0);
    BxFile_Handler header("A", 'BXPR', "UserDomain", kLittleEndian, std::string(121, 'h').c_str(), &ok);
    EXPECT_EQ(ok, 0);
    BxFile_Handler both("A", 'BXPR', "UserDomain", kLittleEndian, "X", &ok);
    // The named form opens for reading or for writing, not for both at once.
    EXPECT_EQ(both.Open(kBxFileReadWrite, nullptr, 0), 0);
    EXPECT_EQ(both.Open(kBxFileWrite), 0); // the file-specification form is not for it
}

TEST_F(BlockFileTest, LeavesOfAnyCountReadInTheFilesOrderAndRefuseOtherBlocks)
{
    for (EndianType order : {kLittleEndian, kBigEndian}) {
        SCOPED_TRACE(order == kLittleEndian ? "little" : "big");
        int ok = 0;
        BxFile_Handler writer('BXVT', order, "H", &ok);
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(writer.OpenMemoryForWriting(), 1);
        // The four bytes of 0x01020304 all differ, so a wrong order cannot go unnoticed.
        const int32_t none = -1, five[5] = {1, -2, 3, 0x01020304, 5}, one = 7;
        const int16_t shortOne = 9;
        ASSERT_EQ(writer.writeblock(nullptr, &none, kBlock_i_32, 1), 1);
        ASSERT_EQ(writer.writeblock(nullptr, five, kBlock_i_32, 5), 1);
        // Shorter after longer: the items of the longer leaf are not answered again.
        ASSERT_EQ(writer.writeblock(nullptr, &one, kBlock_i_32, 1), 1);
        // A null pointer is accepted as long as the count is 0.
        ASSERT_EQ(writer.writeblock(nullptr, nullptr, kBlock_i_32, 0), 1);
        ASSERT_EQ(writer.writeblock(nullptr, &shortOne, kBlock_i_16, 1), 1);
        ASSERT_EQ(writer.Close(), 1);
        const Bytes bytes = writer.WrittenBytes();

        BxFile_Handler reader('BXVT', order, "H", &ok);
        ASSERT_EQ(reader.OpenBytes(bytes.data(), bytes.size()), 1);
        // The odd starting value shows that the reader sets the count itself.
        unsigned long long count = 99;
        // Copies the items at once, because the next read may reuse the memory. The read is the
        // argument and so runs before the body, which therefore sees the new count.
        auto items = [&](const void* at) {
            std::vector<int32_t> out(count);
            if (at && count) std::memcpy(out.data(), at, count * sizeof(int32_t));
            return out;
        };
        EXPECT_EQ(items(reader.readLeafOfAnyCount(kBlock_i_32, &count)), std::vector<int32_t>{-1});
        EXPECT_EQ(items(reader.readLeafOfAnyCount(kBlock_i_32, &count)), std::vector<int32_t>(five, five + 5));
        EXPECT_EQ(items(reader.readLeafOfAnyCount(kBlock_i_32, &count)), std::vector<int32_t>{7});
        // An empty leaf gives a pointer and a count of 0, while a refusal gives null. Callers must
        // test the pointer to tell them apart.
        EXPECT_NE(reader.readLeafOfAnyCount(kBlock_i_32, &count), nullptr);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(reader.readLeafOfAnyCount(kBlock_i_32, &count), nullptr); // an i_16 leaf
        EXPECT_EQ(count, 0u);
    }

    // Texts, the shorter after the longer and neither with a zero of its own: each ends
    // with its own bytes.
    {
        int ok = 0;
        BxFile_Handler writer('BXVT', kLittleEndian, "H", &ok);
        ASSERT_EQ(writer.OpenMemoryForWriting(), 1);
        ASSERT_EQ(writer.writeblock(nullptr, "abcdef", kBlock_i_8, 6), 1);
        ASSERT_EQ(writer.writeblock(nullptr, "xy", kBlock_i_8, 2), 1);
        ASSERT_EQ(writer.writeCstringblock("with its zero"), 1);
        ASSERT_EQ(writer.writeblock(nullptr, &ok, kBlock_i_32, 1), 1);
        ASSERT_EQ(writer.Close(), 1);
        const Bytes bytes = writer.WrittenBytes();
        BxFile_Handler reader('BXVT', kLittleEndian, "H", &ok);
        ASSERT_EQ(reader.OpenBytes(bytes.data(), bytes.size()), 1);
        // The string starts with other content, which a successful read has to replace entirely.
        std::string text = "kept";
        for (const char* expected : {"abcdef", "xy", "with its zero"}) {
            ASSERT_EQ(reader.readCstringblock(&text), 1);
            EXPECT_EQ(text, expected);
        }
        text = "kept";
        EXPECT_EQ(reader.readCstringblock(&text), 0); // an i_32 leaf
        // A failed read leaves the caller's string as it was.
        EXPECT_EQ(text, "kept");
    }

    // A named block is no leaf, and a count beyond the bytes left is refused before anything
    // is made for it.
    const std::string head = "<FileFormat>H<\\FileFormat><ByteOrder>LittleEndian<\\ByteOrder>";
    Bytes named = BytesOf(head + "<Name>text<\\Name>");
    Bytes huge = BytesOf(head + "<i_32>");
    // The count reads as 0x0FFFFFFF, which would need about 1 GiB of items, while a single item
    // and the end tag follow.
    Append(huge, Bytes{0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0, 5, 0, 0, 0});
    Append(huge, BytesOf("<\\i_32>"));
    for (const Bytes* bytes : {&named, &huge}) {
        int ok = 0;
        BxFile_Handler reader('BXVT', kLittleEndian, "H", &ok);
        ASSERT_EQ(reader.OpenBytes(bytes->data(), bytes->size()), 1);
        unsigned long long count = 99;
        EXPECT_EQ(reader.readLeafOfAnyCount(kBlock_i_32, &count), nullptr);
        // The count goes back to 0 on a refusal, so the 99 from before cannot be mistaken for a
        // length.
        EXPECT_EQ(count, 0u);
    }
}

// A writing run the system refuses keeps the system's reason for the caller's alert, and
// the old file stays byte for byte with nothing beside it: a disk that fills up while the
// blocks are written, a file that may not be replaced, a folder that takes no new file.
TEST_F(BlockFileTest, AWriteTheSystemRefusedKeepsItsReason)
{
    // Says which obstacle is set up; the reason in the table is the error code that the handler
    // must keep for it.
    enum Refusal { kDiskFull, kFileImmutable, kFolderImmutable };
    const struct {
        const char* what;
        Refusal refusal;
        OSErr reason;
    } cases[] = {
        {"a full disk", kDiskFull, dskFulErr},
        {"an immutable file", kFileImmutable, permErr},
        {"an immutable folder", kFolderImmutable, permErr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(PathOf("old"), WorkedExample(kLittleEndian));
        // Made without opening, since with an immutable file or folder the open may already be
        // refused.
        auto handler = Handler("old");
        std::unique_ptr<ImmutableWhileHeld> fixed;
        if (c.refusal != kDiskFull) {
            // Held by the pointer so that the restriction lasts through the writing run. Where it
            // cannot be set up, the case is passed over.
            fixed = ImmutableForTheCase(c.refusal == kFileImmutable ? PathOf("old") : folder_);
            if (!fixed) continue;
        }
        if (handler->Open(kBxFileWrite)) {
            // The disk fills after a successful open, so the refusal falls in the writing and not
            // in the opening.
            if (c.refusal == kDiskFull) ASSERT_TRUE(FillTheDiskUnderTheSavesIn(folder_));
            double d = 1;
            // The result is not checked: the refusal may show here or first at Close, which must
            // fail in either case.
            handler->writeblock("Other", &d, kBlock_f_64, 1);
            EXPECT_EQ(handler->Close(), 0);
        }
        // Asked after Close, so the reason has to outlive the end of the run.
        EXPECT_EQ(handler->GetSystemFailure(), c.reason);
        // Lifts the restriction before the next case writes to the same file and folder.
        fixed.reset();
        EXPECT_EQ(ReadWholeFile(PathOf("old")), WorkedExample(kLittleEndian));
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"old"});
    }
}

} // namespace
} // namespace blockfile_test
