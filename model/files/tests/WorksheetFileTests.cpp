#include "model/worksheet/DataSheet.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/files/FileObject.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/files/MappedFileBytes.h"
#include "model/files/WorksheetPackets.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/TextValueColumn.h"
#include "platform/core/Memory.h"
#include "tests/support/ProgramScratchFolder.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::string TempFolder()
{
    return ProgramScratchFolder("wsfile");
}

std::vector<char> FileBytes(const std::string& path)
{
    return WholeFileBytes(path);
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A sheet bound to a file of the temporary folder.
std::unique_ptr<BXDataSheet> SheetOnFile(const std::string& leaf)
{
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("sheet", &ok);
    FSSpec spec;
    std::string path = TempFolder() + "/" + leaf;
    EXPECT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), 0);
    std::string name(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    EXPECT_EQ(sheet->BuildFileObject(const_cast<char*>(name.c_str()), &spec), 1);
    return sheet;
}

int32_t* RangeItem(int32_t first, int32_t last)
{
    auto* item = reinterpret_cast<int32_t*>(new char[12]);
    item[0] = first;
    item[1] = last;
    item[2] = 0;
    return item;
}

// The fixture of the format: lent lists so that rows can be made without the editing
// operations.
struct Fixture {
    SearchableBxNamedObjectList objects, variables;
    std::vector<std::unique_ptr<ObjectParameters>> records;
    ComRecordBetweenWindowAndData state;
    Fixture()
    {
        int ok = 0;
        for (const char* n : {"first", "", "third"}) {
            records.emplace_back(CreateNewObjectData());
            objects.Insert(n, records.back().get(), &ok);
        }
        SetObjectTextStyle(records[2].get(), 200);
        auto* numbers = new BXSheetVariableObject(13, 10, kBXSubNumbers, &ok);
        numbers->SetDFPValue(0, 1.5);
        numbers->SetDFPValue(1, -2.0);
        RGBColor red = {0xFFFF, 0, 0};
        numbers->SetValueColor(0, 1, &red);
        numbers->SetColumnWidth(77);
        auto* texts = new BXSheetVariableObject(10, 10, kBXSubText, &ok);
        texts->SetTextValue(0, "Ünïcode ✓");
        texts->SetTextValue(1, "");
        texts->SetTextValue(2, "plain");
        auto* unnamed = new BXSheetVariableObject(10, 10, kBXSubNumbers, &ok);
        variables.Insert("Depth", numbers, &ok);
        variables.Insert("Notes", texts, &ok);
        variables.Insert("", unnamed, &ok);

        InitComRecord(&state);
        state.colorIndex = 12;
        state.markerSize = -3;
        state.markerNumber = 4;
        state.width = 640;
        state.height = 480;
        state.cellSelection[0] = 1;
        state.cellSelection[1] = 0;
        state.cellSelection[2] = 2;
        state.cellSelection[3] = 1;
        const char16_t info[] = u"Line\rZürich";
        state.infoText = NewHandle(sizeof info - 2);
        std::memcpy(*state.infoText, info, sizeof info - 2);
        state.pageFormat = NewHandle(5);
        std::memcpy(*state.pageFormat, "PAGE!", 5);
        state.objectRanges = new VoidPointerStack;
        state.objectRanges->Push(RangeItem(0, 1));
        state.variableRanges = new VoidPointerStack;
        state.variableRanges->Push(RangeItem(1, 2));
        state.variableRanges->Push(RangeItem(0, 0));
    }
    ~Fixture()
    {
        for (int32_t i = 0; i < variables.Howmany(); ++i)
            delete static_cast<BXSheetVariableObject*>(variables.GetPointerToDataAbsolutePos(i));
        DisposeComRecordContents(&state);
    }
    // Writes the fixture to the leaf and answers the bytes.
    std::vector<char> Write(const std::string& leaf)
    {
        int ok = 0;
        FSSpec spec;
        std::string path = TempFolder() + "/" + leaf;
        unlink(path.c_str());
        FSPathMakeFSSpec(path.c_str(), &spec);
        BXDataSheet sheet("Fixture sheet", &variables, &objects, nullptr, &spec, &ok);
        std::string name(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
        EXPECT_EQ(sheet.BuildFileObject(const_cast<char*>(name.c_str()), &spec), 1);
        sheet.SetColumnWidthForObjectName(55);
        EXPECT_EQ(sheet.SaveVersion2_0(&state), 1);
        delete sheet.GetFileObject();   // a lent sheet frees nothing
        return FileBytes(path);
    }
};

int32_t BigEndian32(const std::vector<char>& b, size_t at)
{
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
                                (static_cast<unsigned char>(b[at + 1]) << 16) |
                                (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]));
}

int64_t BigEndian64(const std::vector<char>& b, size_t at)
{
    return (static_cast<int64_t>(BigEndian32(b, at)) << 32) | static_cast<uint32_t>(BigEndian32(b, at + 4));
}

size_t Find(const std::vector<char>& b, const std::string& what, size_t from = 0)
{
    auto it = std::search(b.begin() + static_cast<long>(from), b.end(), what.begin(), what.end());
    return it == b.end() ? std::string::npos : static_cast<size_t>(it - b.begin());
}

int WorksheetFileTestsReadFile(const std::string& leaf, std::unique_ptr<BXDataSheet>* out, ComRecordBetweenWindowAndData* state)
{
    *out = SheetOnFile(leaf);
    return (*out)->Read(state);
}
} // namespace

TEST(WorksheetFile, LayoutOfTheCurrentVersion)
{
    Fixture f;
    std::vector<char> b = f.Write("layout.qws");
    ASSERT_GT(b.size(), 413u);
    EXPECT_EQ(std::string(b.data(), 39), "<FileFormat>BX_WS_MAC_2004</FileFormat>");
    EXPECT_EQ(BigEndian32(b, 39), 3);
    EXPECT_EQ(BigEndian32(b, 43), 3);
    EXPECT_EQ(BigEndian32(b, 47), 13012);
    EXPECT_EQ(BigEndian32(b, 67), 55);
    EXPECT_EQ(std::string(b.data() + 141, 13), "Fixture sheet");
    EXPECT_EQ(b[141 + 13], 0);
    for (size_t i = 141 + 14; i < 397; ++i) ASSERT_EQ(b[i], '-') << i;
    // Objects follow the tables at 413 + 24n + 8m.
    int64_t firstObject = BigEndian64(b, 413 + 24 * 3);
    EXPECT_EQ(firstObject, 413 + 24 * 3 + 8 * 3);
    EXPECT_EQ(BigEndian32(b, static_cast<size_t>(firstObject)), 36 + 5);
    // The number column: r = 3, the third value undefined, then the end marker.
    int64_t data = BigEndian64(b, 413);
    EXPECT_EQ(BigEndian32(b, static_cast<size_t>(data)), 4 + 3 * 8);
    EXPECT_EQ(BigEndian32(b, static_cast<size_t>(data) + 4), 3);
    double third;
    uint64_t bits = static_cast<uint64_t>(BigEndian64(b, static_cast<size_t>(data) + 8 + 16));
    std::memcpy(&third, &bits, 8);
    EXPECT_EQ(third, UNDEFINED_VALUE);
    size_t marker = 0;
    int markers = 0;
    while ((marker = Find(b, "<EOVari>", marker)) != std::string::npos) {
        ++markers;
        ++marker;
    }
    EXPECT_EQ(markers, 3);
    // The empty variable name is written as one space.
    int64_t thirdName = BigEndian64(b, 413 + 8 * 3 + 16);
    EXPECT_EQ(BigEndian32(b, static_cast<size_t>(thirdName)), 1);
    EXPECT_EQ(b[static_cast<size_t>(thirdName) + 4], ' ');
}

TEST(WorksheetFile, ReadThenSaveGivesTheSameBytes)
{
    Fixture f;
    std::vector<char> written = f.Write("roundtrip.qws");
    std::unique_ptr<BXDataSheet> sheet;
    ComRecordBetweenWindowAndData state;
    ASSERT_EQ(WorksheetFileTestsReadFile("roundtrip.qws", &sheet, &state), 1);
    EXPECT_STREQ(sheet->GetSheetName(), "roundtrip.qws");
    EXPECT_EQ(sheet->GetNumObjects(), 3);
    EXPECT_STREQ(sheet->GetPointerToObjectName(1), "");
    EXPECT_STREQ(sheet->GetPointerToVariableName(2), "");
    EXPECT_EQ(sheet->GetValue(1, "depth"), -2.0);
    EXPECT_STREQ(sheet->GetPointerToTextValue(0, "Notes"), "Ünïcode ✓");
    EXPECT_EQ(GetObjectTextStyle(sheet->GetObject(2)), -56);
    EXPECT_EQ(state.colorIndex, 12);
    EXPECT_EQ(state.markerSize, -3);
    EXPECT_EQ(state.cellSelection[2], 2);
    ASSERT_NE(state.infoText, nullptr);
    EXPECT_EQ(reinterpret_cast<char16_t*>(*state.infoText)[4], u'\r');
    EXPECT_EQ(reinterpret_cast<char16_t*>(*state.infoText)[6], u'ü');
    ASSERT_EQ(state.variableRanges->Howmany(), 2);

    // Save over a longer file and compare: nothing of the old file is left (the sheet's name
    // is the first file's).
    FSSpec again;
    std::string path = TempFolder() + "/again.qws";
    std::vector<char> longer = written;
    longer.insert(longer.end(), 5000, 'x');
    WriteBytes(path, longer);
    FSPathMakeFSSpec(path.c_str(), &again);
    std::string leaf(reinterpret_cast<const char*>(again.name) + 1, again.name[0]);
    ASSERT_EQ(sheet->BuildFileObject(const_cast<char*>(leaf.c_str()), &again), 1);
    sheet->SetSheetName("Fixture sheet");
    ASSERT_EQ(sheet->SaveVersion2_0(&state), 1);
    EXPECT_EQ(FileBytes(path), written);
    DisposeComRecordContents(&state);
}

// Row names either side of the size where a row's packet no longer fits the reader's
// small buffer come back whole; a zero byte stored inside a name ends it there.
TEST(WorksheetFile, RowNamesOfEveryLengthReadBack)
{
    const std::string names[] = {std::string(219, 'a'), std::string(220, 'b'), std::string(221, 'c')};
    Fixture f;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(f.objects.ChangeTextAbsolutePosNoResort(i, names[i].c_str()), 1);
    std::vector<char> written = f.Write("names.qws");
    std::unique_ptr<BXDataSheet> sheet;
    ComRecordBetweenWindowAndData state;
    ASSERT_EQ(WorksheetFileTestsReadFile("names.qws", &sheet, &state), 1);
    ASSERT_EQ(sheet->GetNumObjects(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sheet->GetPointerToObjectName(i), names[i]) << i;
    DisposeComRecordContents(&state);

    // The first row's packet: its length, the name's length, then the name.
    int64_t firstObject = BigEndian64(written, 413 + 24 * 3);
    ASSERT_EQ(BigEndian32(written, static_cast<size_t>(firstObject) + 4), 219);
    written[static_cast<size_t>(firstObject) + 8 + 5] = 0;
    WriteBytes(TempFolder() + "/names-cut.qws", written);
    ASSERT_EQ(WorksheetFileTestsReadFile("names-cut.qws", &sheet, &state), 1);
    EXPECT_STREQ(sheet->GetPointerToObjectName(0), "aaaaa");
    EXPECT_EQ(sheet->GetPointerToObjectName(2), names[2]);
    DisposeComRecordContents(&state);
}

// The object table decides the rows' order, not where their packets lie: a table that
// points backwards, or twice at one packet, reads the rows it names.
TEST(WorksheetFile, RowsFollowTheObjectTable)
{
    Fixture f;
    std::vector<char> written = f.Write("table.qws");
    const size_t table = 413 + 24 * 3;
    std::vector<char> reversed = written;
    for (int i = 0; i < 3; ++i)
        std::memcpy(reversed.data() + table + 8 * i, written.data() + table + 8 * (2 - i), 8);
    std::vector<char> repeated = written;
    std::memcpy(repeated.data() + table + 8 * 2, written.data() + table, 8);
    const struct {
        const char* leaf;
        const std::vector<char>* bytes;
        int order[3];
    } cases[] = {{"table-reversed.qws", &reversed, {2, 1, 0}}, {"table-repeated.qws", &repeated, {0, 1, 0}}};
    std::unique_ptr<BXDataSheet> plain;
    ComRecordBetweenWindowAndData state;
    ASSERT_EQ(WorksheetFileTestsReadFile("table.qws", &plain, &state), 1);
    DisposeComRecordContents(&state);
    for (const auto& c : cases) {
        WriteBytes(TempFolder() + "/" + c.leaf, *c.bytes);
        std::unique_ptr<BXDataSheet> sheet;
        ASSERT_EQ(WorksheetFileTestsReadFile(c.leaf, &sheet, &state), 1) << c.leaf;
        ASSERT_EQ(sheet->GetNumObjects(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(sheet->GetPointerToObjectName(i), plain->GetPointerToObjectName(c.order[i])) << c.leaf << i;
            EXPECT_EQ(GetObjectTextStyle(sheet->GetObject(i)), GetObjectTextStyle(plain->GetObject(c.order[i]))) << c.leaf << i;
            EXPECT_NE(sheet->GetObject(i), sheet->GetObject((i + 1) % 3));
        }
        DisposeComRecordContents(&state);
    }
}

TEST(WorksheetFile, TagsAndTrailingBytes)
{
    Fixture f;
    std::vector<char> written = f.Write("tags.qws");
    struct Case { const char* tag; int result; };
    const Case cases[] = {{"BX_WS_MAC_2504", 1}, {"BX_WS_MAC_1504", 1}, {"BX_WS_MAC_1004", 1},
                          {"bx_ws_mac_2004", 0}, {"BX_WS_MAC_0001", 0}, {"BX_WS_MAC_9999", 0}};
    for (const Case& c : cases) {
        std::vector<char> b = written;
        std::memcpy(b.data() + 12, c.tag, 14);
        WriteBytes(TempFolder() + "/retagged.qws", b);
        std::unique_ptr<BXDataSheet> sheet;
        ComRecordBetweenWindowAndData state;
        EXPECT_EQ(WorksheetFileTestsReadFile("retagged.qws", &sheet, &state), c.result) << c.tag;
        if (c.result) {
            EXPECT_EQ(sheet->GetValue(0, "Depth"), 1.5);
        }
        DisposeComRecordContents(&state);
    }
    std::vector<char> longer = written;
    longer.insert(longer.end(), 100, 'x');
    WriteBytes(TempFolder() + "/longer.qws", longer);
    std::unique_ptr<BXDataSheet> sheet;
    ComRecordBetweenWindowAndData state;
    EXPECT_EQ(WorksheetFileTestsReadFile("longer.qws", &sheet, &state), 1);
    DisposeComRecordContents(&state);

    WriteBytes(TempFolder() + "/other.qws", std::vector<char>{'<', 'h', 't', 'm', 'l', '>'});
    EXPECT_EQ(WorksheetFileTestsReadFile("other.qws", &sheet, &state), 0);
}

TEST(WorksheetFile, EveryTruncationFailsCleanly)
{
    Fixture f;
    std::vector<char> written = f.Write("whole.qws");
    for (size_t n = 0; n < written.size(); ++n) {
        WriteBytes(TempFolder() + "/cut.qws", std::vector<char>(written.begin(), written.begin() + static_cast<long>(n)));
        std::unique_ptr<BXDataSheet> sheet;
        ComRecordBetweenWindowAndData state;
        EXPECT_EQ(WorksheetFileTestsReadFile("cut.qws", &sheet, &state), 0) << n;
        DisposeComRecordContents(&state);
    }
}

TEST(WorksheetFile, HostileCountsAndLengthsAreRefused)
{
    Fixture f;
    std::vector<char> written = f.Write("hostile.qws");
    auto put32 = [](std::vector<char>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (24 - 8 * i));
    };
    int64_t firstObject = BigEndian64(written, 413 + 24 * 3);
    int64_t data = BigEndian64(written, 413);
    struct Case { size_t at; uint32_t value; };
    const Case cases[] = {
        {39, 0xFFFFFFFF},                                      // n negative
        {43, 0x7FFFFFFF},                                      // m far beyond the file
        {39, 0}, {static_cast<size_t>(firstObject), 20},       // L below 36
        {static_cast<size_t>(firstObject), 0x7FFFFFFF},        // L far beyond the file
        {static_cast<size_t>(firstObject) + 4, 1000},          // k beyond L
        {static_cast<size_t>(data), 0x7FFFFFF0},               // data block beyond the file
        {static_cast<size_t>(data) + 4, 1000},                 // r beyond the block
        {413 + 4, 0x7FFFFFFF},                                 // a data offset far away
        {413, 0x80000000},                                     // a data offset negative
        {413 + 8 * 3, 0xFFFFFFFF},                             // a name offset negative
        {413 + 16 * 3 + 4, 0},                                 // a description in the header
    };
    for (const Case& c : cases) {
        std::vector<char> b = written;
        put32(b, c.at, c.value);
        if (c.at == 39 && c.value == 0) put32(b, 43, 0);      // n + m < 1
        WriteBytes(TempFolder() + "/bad.qws", b);
        std::unique_ptr<BXDataSheet> sheet;
        ComRecordBetweenWindowAndData state;
        EXPECT_EQ(WorksheetFileTestsReadFile("bad.qws", &sheet, &state), 0) << c.at;
        DisposeComRecordContents(&state);
    }
}

TEST(WorksheetFile, PackedMarkerSizes)
{
    struct Case { int32_t color, size, packed; };
    const Case cases[] = {{12, -3, 13012}, {12, 0, 12}, {5, 10, 10005}, {0, -1, 11000}, {999, 1, 1999}};
    for (const Case& c : cases) {
        EXPECT_EQ(PackColorIndexAndMarkerSize(c.color, c.size), c.packed);
        int32_t color = -1, size = -1;
        UnpackColorIndexAndMarkerSize(c.packed, &color, &size);
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(size, c.size);
    }
    // Every value the writer makes (no colour below 0) reads and packs back as it was; a
    // negative value of a damaged file unpacks to a size whose packed form keeps to 32 bits.
    for (int32_t v : {1000, 10999, 11000, 2147483000, INT32_MAX}) {
        int32_t color = -1, size = 0;
        UnpackColorIndexAndMarkerSize(v, &color, &size);
        EXPECT_EQ(PackColorIndexAndMarkerSize(color, size), v) << v;
    }
    for (int32_t v : {-1, -5000, INT32_MIN + 1000, INT32_MIN}) {
        int32_t color = -1, size = 0;
        UnpackColorIndexAndMarkerSize(v, &color, &size);
        const int32_t packed = PackColorIndexAndMarkerSize(color, size);
        EXPECT_GE(packed, 0) << v;
    }
    EXPECT_EQ(PackColorIndexAndMarkerSize(999, INT32_MAX), INT32_MAX);
    EXPECT_EQ(PackColorIndexAndMarkerSize(0, INT32_MIN), INT32_MAX);
}

TEST(WorksheetFile, RefusedSaves)
{
    int ok = 0;
    BXDataSheet empty("e", &ok);
    EXPECT_EQ(empty.SaveVersion2_0(nullptr), 0);   // no file, no lists

    Fixture f;
    auto* texts = static_cast<BXSheetVariableObject*>(f.variables.GetPointerToDataAbsolutePos(1));
    std::string tooLong(40000, 'y');
    // The column cuts the text; a list changed behind its back still cannot be written.
    texts->GetPointerToTextValues()->ChangeTextAbsolutePosNoResort(2, tooLong.c_str());
    FSSpec spec;
    std::string path = TempFolder() + "/long.qws";
    unlink(path.c_str());
    FSPathMakeFSSpec(path.c_str(), &spec);
    BXDataSheet sheet("s", &f.variables, &f.objects, nullptr, &spec, &ok);
    std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    ASSERT_EQ(sheet.BuildFileObject(const_cast<char*>(leaf.c_str()), &spec), 1);
    EXPECT_EQ(sheet.SaveVersion2_0(&f.state), 0);
    delete sheet.GetFileObject();
}

namespace {
// FNV-1a over a file's bytes: a short fingerprint to freeze the bytes of a large file.
uint64_t WorksheetFileTestsDigest(const std::vector<char>& bytes)
{
    uint64_t h = 1469598103934665603ULL;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// 100,000 rows of four number columns (undefined cells, colour ranges, a column cut short),
// a text column, every object's record varied, so that every packet kind crosses the
// writer's and reader's buffer boundaries many times.
std::unique_ptr<BXDataSheet> WorksheetFileTestsLargeSheet(const std::string& leaf)
{
    constexpr long kRows = 100000;
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("sheet", &ok);
    FSSpec spec;
    std::string path = TempFolder() + "/" + leaf;
    unlink(path.c_str());
    FSPathMakeFSSpec(path.c_str(), &spec);   // a new file: not found yet
    std::string name(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    EXPECT_EQ(sheet->BuildFileObject(const_cast<char*>(name.c_str()), &spec), 1);
    for (long r = 0; r < kRows; ++r) sheet->AppendNewObjectRow(("row " + std::to_string(r * 7919 % 100003)).c_str());
    std::vector<double> values(kRows);
    for (int c = 0; c < 4; ++c) {
        for (long r = 0; r < kRows; ++r)
            values[static_cast<size_t>(r)] = (r % 97 == c) ? UNDEFINED_VALUE : (r - 50000) * (0.25 + c) / 3.0;
        std::string name = "V" + std::to_string(c);
        sheet->SetVector(0, name.c_str(), values.data(), c == 3 ? kRows / 3 : kRows);
    }
    std::vector<std::string> texts(kRows);
    std::vector<char*> pointers(kRows);
    for (long r = 0; r < kRows; ++r) {
        texts[static_cast<size_t>(r)] = r % 11 ? "note " + std::string(static_cast<size_t>(r % 23), 'x') : "";
        pointers[static_cast<size_t>(r)] = texts[static_cast<size_t>(r)].data();
    }
    sheet->SetVector_Of_Text(0, "Notes", pointers.data(), kRows);
    RGBColor blue = {0, 0, 0xFFFF};
    sheet->GetVariableObject("V1")->SetValueColor(10, 90000, &blue);
    for (long r = 0; r < kRows; r += 13) SetObjectTextStyle(sheet->GetObject(r), static_cast<int32_t>(r % 300));
    return sheet;
}
} // namespace

// The bytes of a large sheet are those the writer has always made (frozen from the writer
// that sent every packet to the file on its own), and reading them back and saving again
// gives them once more.
TEST(WorksheetFile, ALargeSheetIsWrittenAsBeforeAndReadBackWhole)
{
    auto sheet = WorksheetFileTestsLargeSheet("large.qws");
    ASSERT_EQ(sheet->SaveVersion2_0(nullptr), 1);
    const std::vector<char> written = FileBytes(TempFolder() + "/large.qws");
    EXPECT_EQ(written.size(), 10011542u);
    EXPECT_EQ(WorksheetFileTestsDigest(written), 2461832278792848433ULL);

    std::unique_ptr<BXDataSheet> back;
    ComRecordBetweenWindowAndData state;
    ASSERT_EQ(WorksheetFileTestsReadFile("large.qws", &back, &state), 1);
    ASSERT_EQ(back->GetNumObjects(), 100000);
    EXPECT_STREQ(back->GetPointerToObjectName(99999), ("row " + std::to_string(99999L * 7919 % 100003)).c_str());
    EXPECT_EQ(GetObjectTextStyle(back->GetObject(99996)), static_cast<int32_t>(99996 % 300));
    EXPECT_EQ(back->GetValue(99999, "V2"), (99999 - 50000) * 2.25 / 3.0);
    EXPECT_EQ(back->GetValue(97 + 2, "V2"), UNDEFINED_VALUE);
    EXPECT_EQ(back->GetValue(40000, "V3"), UNDEFINED_VALUE);
    EXPECT_STREQ(back->GetPointerToTextValue(99998, "Notes"), ("note " + std::string(99998 % 23, 'x')).c_str());

    FSSpec again;
    std::string path = TempFolder() + "/large-again.qws";
    unlink(path.c_str());
    FSPathMakeFSSpec(path.c_str(), &again);
    std::string leaf(reinterpret_cast<const char*>(again.name) + 1, again.name[0]);
    ASSERT_EQ(back->BuildFileObject(const_cast<char*>(leaf.c_str()), &again), 1);
    back->SetSheetName("sheet");
    ASSERT_EQ(back->SaveVersion2_0(&state), 1);
    EXPECT_TRUE(FileBytes(path) == written);
    DisposeComRecordContents(&state);
    unlink(path.c_str());
    unlink((TempFolder() + "/large.qws").c_str());
}

// The rows' offset table is read where it lies in the mapping of the file (and a megabyte at
// a time without one, as the read without a mapping below does): a sheet whose table runs
// past the first megabyte (131,072 offsets) gets every row at its place, the ones on each
// side of the first megabyte among them.
TEST(WorksheetFile, RowsPastTheFirstMegabyteOfTheTablesKeepTheirPlaces)
{
    constexpr long kRows = 140000;
    std::string path = TempFolder() + "/long-table.qws";
    unlink(path.c_str());
    {
        int ok = 0;
        auto sheet = std::make_unique<BXDataSheet>("sheet", &ok);
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);   // a new file: not found yet
        std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
        ASSERT_EQ(sheet->BuildFileObject(const_cast<char*>(leaf.c_str()), &spec), 1);
        for (long r = 0; r < kRows; ++r) sheet->AppendNewObjectRow(("r" + std::to_string(r)).c_str());
        std::vector<double> values(kRows);
        for (long r = 0; r < kRows; ++r) values[static_cast<size_t>(r)] = 0.5 * static_cast<double>(r);
        sheet->SetVector(0, "V", values.data(), kRows);
        ASSERT_EQ(sheet->SaveVersion2_0(nullptr), 1);
    }
    std::unique_ptr<BXDataSheet> back;
    ComRecordBetweenWindowAndData state;
    ASSERT_EQ(WorksheetFileTestsReadFile("long-table.qws", &back, &state), 1);
    ASSERT_EQ(back->GetNumObjects(), kRows);
    long wrong = 0;
    for (long r = 0; r < kRows; ++r)
        if (std::string(back->GetPointerToObjectName(r)) != "r" + std::to_string(r)) ++wrong;
    EXPECT_EQ(wrong, 0);
    const long seam = 131072 - 3;   // the first row whose offset lies in the second megabyte
    for (long r : {0L, seam - 1, seam, seam + 1, kRows - 1}) EXPECT_EQ(back->GetValue(r, "V"), 0.5 * r) << r;
    DisposeComRecordContents(&state);
    unlink(path.c_str());
}

// A sheet whose number columns are large enough for their storage to be made, and its pages
// had beside the rows' reading (by two helpers where the machine has the processors: the
// columns hold more than 16 MB), before their values come in, and for their values to be
// read past the file's read-ahead: every value and row comes back, a second save gives the
// same bytes, and a packet that fails anywhere (a column's values cut, a row's packet
// damaged while the pages are still being had) fails the read and leaves nothing behind.
TEST(WorksheetFile, LargeNumberColumnsMadeReadyBeforeTheRowsReadBackWholeOrFailCleanly)
{
    constexpr long kRows = 140000;
    constexpr int kColumns = 16;
    const std::string path = TempFolder() + "/ready.qws";
    unlink(path.c_str());
    auto valueAt = [](int c, long r) { return r % 101 == c ? UNDEFINED_VALUE : (r - 7000) * (0.125 + c); };
    auto lengthOf = [](int c) { return c == 4 ? kRows / 3 : kRows; };   // one column cut short
    {
        int ok = 0;
        auto sheet = std::make_unique<BXDataSheet>("sheet", &ok);
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);   // a new file: not found yet
        std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
        ASSERT_EQ(sheet->BuildFileObject(const_cast<char*>(leaf.c_str()), &spec), 1);
        for (long r = 0; r < kRows; ++r) sheet->AppendNewObjectRow(("r" + std::to_string(r)).c_str());
        std::vector<double> values(kRows);
        for (int c = 0; c < kColumns; ++c) {
            for (long r = 0; r < kRows; ++r) values[static_cast<size_t>(r)] = valueAt(c, r);
            sheet->SetVector(0, ("V" + std::to_string(c)).c_str(), values.data(), lengthOf(c));
            if (c == 2) {
                // A text column among them: its packet is read through the read-ahead window.
                std::vector<std::string> texts(kRows);
                std::vector<char*> pointers(kRows);
                for (long r = 0; r < kRows; ++r) {
                    texts[static_cast<size_t>(r)] = "t" + std::to_string(r % 37);
                    pointers[static_cast<size_t>(r)] = texts[static_cast<size_t>(r)].data();
                }
                sheet->SetVector_Of_Text(0, "T", pointers.data(), kRows);
            }
        }
        ASSERT_EQ(sheet->SaveVersion2_0(nullptr), 1);
    }
    const std::vector<char> written = FileBytes(path);
    {
        std::unique_ptr<BXDataSheet> back;
        ComRecordBetweenWindowAndData state;
        ASSERT_EQ(WorksheetFileTestsReadFile("ready.qws", &back, &state), 1);
        ASSERT_EQ(back->GetNumObjects(), kRows);
        EXPECT_STREQ(back->GetPointerToObjectName(kRows - 1), ("r" + std::to_string(kRows - 1)).c_str());
        for (int c = 0; c < kColumns; ++c) {
            const std::string name = "V" + std::to_string(c);
            const double* stored = back->GetVariableObject(name.c_str())->GetPointerToDFPValues();
            ASSERT_NE(stored, nullptr) << name;
            long wrong = 0;
            for (long r = 0; r < lengthOf(c); ++r) {
                const double want = valueAt(c, r);
                if (std::memcmp(&stored[r], &want, sizeof want) != 0) ++wrong;
            }
            EXPECT_EQ(wrong, 0) << name;
        }
        EXPECT_EQ(back->GetValue(kRows / 3 + 5, "V4"), UNDEFINED_VALUE);
        EXPECT_STREQ(back->GetPointerToTextValue(kRows - 2, "T"), ("t" + std::to_string((kRows - 2) % 37)).c_str());
        const std::string again = TempFolder() + "/ready-again.qws";
        unlink(again.c_str());
        FSSpec spec;
        FSPathMakeFSSpec(again.c_str(), &spec);
        std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
        ASSERT_EQ(back->BuildFileObject(const_cast<char*>(leaf.c_str()), &spec), 1);
        back->SetSheetName("sheet");
        ASSERT_EQ(back->SaveVersion2_0(&state), 1);
        EXPECT_TRUE(FileBytes(again) == written);
        DisposeComRecordContents(&state);
        unlink(again.c_str());
    }
    // The damaged copies: cut inside a column's values after others were read, cut in the
    // file's last bytes (every column read), and a row's packet length made too short for a
    // packet (the rows are read while the columns' pages are had).
    const size_t row = Find(written, "r70000");
    ASSERT_NE(row, std::string::npos);
    std::vector<std::vector<char>> damaged;
    damaged.emplace_back(written.begin(), written.end() - static_cast<long>(kRows) * 4);
    damaged.emplace_back(written.begin(), written.end() - 5);
    damaged.push_back(written);
    std::memset(damaged.back().data() + row - 8, 0, 4);
    for (size_t k = 0; k < damaged.size(); ++k) {
        WriteBytes(TempFolder() + "/ready-damaged.qws", damaged[k]);
        std::unique_ptr<BXDataSheet> sheet;
        ComRecordBetweenWindowAndData state;
        EXPECT_EQ(WorksheetFileTestsReadFile("ready-damaged.qws", &sheet, &state), 0) << k;
        DisposeComRecordContents(&state);
    }
    unlink((TempFolder() + "/ready-damaged.qws").c_str());
    unlink(path.c_str());
}

// The guarded mapping of a file being read: its bounds, a file cut short under it, one
// mapping at a time, the handler it puts in place and gives back; and a worksheet read
// without a mapping giving the same sheet as one with it.
namespace {
std::string MappingTestFolder()
{
    return ProgramScratchFolder("mapping");
}

// A file of n bytes, byte k being k % 251 + 1 (never zero), open for reading.
struct MappedTestFile {
    std::string path;
    int descriptor = -1;
    MappedTestFile(const std::string& leaf, size_t n) : path(MappingTestFolder() + "/" + leaf)
    {
        std::vector<char> bytes(n);
        for (size_t k = 0; k < n; ++k) bytes[k] = static_cast<char>(k % 251 + 1);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(n));
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ~MappedTestFile()
    {
        if (descriptor >= 0) ::close(descriptor);
        ::unlink(path.c_str());
    }
};

int busSignalsSeen = 0;
void CountBusSignal(int) { ++busSignalsSeen; }

std::vector<char> MappingTestFileBytes(const std::string& path)
{
    return WholeFileBytes(path);
}

// Binds the sheet to the file at path, which need not exist yet, named by the path's leaf;
// BuildFileObject's answer.
int BindTheSheetToThePath(BXDataSheet* sheet, const std::string& path)
{
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    return sheet->BuildFileObject(const_cast<char*>(leaf.c_str()), &spec);
}

std::unique_ptr<BXDataSheet> MappingTestSheetOn(const std::string& path)
{
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("sheet", &ok);
    EXPECT_EQ(BindTheSheetToThePath(sheet.get(), path), 1);
    return sheet;
}
} // namespace

TEST(MappedFileBytes, RangesOutsideTheMappingAreRefused)
{
    MappedTestFile file("bounds.bin", 10000);
    {
        // The length asked for is cut to the file's.
        MappedFileBytes mapping(file.descriptor, 20000);
        ASSERT_TRUE(mapping.Mapped());
        EXPECT_EQ(mapping.Length(), 10000u);
        struct Case {
            unsigned long long offset, n;
            bool held;
        } cases[] = {
            {0, 10000, true},      {9999, 1, true},         {10000, 0, true},      {10000, 1, false},
            {9999, 2, false},      {0, 10001, false},       {10001, 0, false},     {~0ULL, 2, false},
            {8, ~0ULL - 4, false}, {5000, 5000, true},
        };
        for (const Case& c : cases) {
            const unsigned char* at = mapping.At(c.offset, c.n);
            EXPECT_EQ(at != nullptr, c.held) << c.offset << " " << c.n;
            if (at && c.n) EXPECT_EQ(at[0], c.offset % 251 + 1) << c.offset;
        }
        EXPECT_FALSE(mapping.Lost());
    }
    // A shorter length maps only that much.
    MappedFileBytes part(file.descriptor, 100);
    ASSERT_TRUE(part.Mapped());
    EXPECT_EQ(part.Length(), 100u);
    EXPECT_EQ(part.At(99, 2), nullptr);
}

TEST(MappedFileBytes, NoMappingWithoutAFileOrWhileAnotherLives)
{
    MappedTestFile file("one.bin", 5000), other("two.bin", 5000), empty("empty.bin", 0);
    EXPECT_FALSE(MappedFileBytes(-1, 5000).Mapped());
    EXPECT_FALSE(MappedFileBytes(file.descriptor, 0).Mapped());
    EXPECT_FALSE(MappedFileBytes(empty.descriptor, 5000).Mapped());
    {
        MappedFileBytes first(file.descriptor, 5000);
        ASSERT_TRUE(first.Mapped());
        MappedFileBytes second(other.descriptor, 5000);
        EXPECT_FALSE(second.Mapped());
        EXPECT_EQ(second.At(0, 1), nullptr);
        EXPECT_FALSE(second.Lost());
    }
    EXPECT_TRUE(MappedFileBytes(other.descriptor, 5000).Mapped());
}

// Another program cutting the file short while it is mapped: the pages past the new end
// read as zeros instead of ending the program, and the mapping says it was lost.
TEST(MappedFileBytes, AFileCutShortUnderTheMappingReadsAsZerosAndIsLost)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    MappedTestFile file("cut.bin", static_cast<size_t>(16 * page));
    MappedFileBytes mapping(file.descriptor, static_cast<unsigned long long>(16 * page));
    ASSERT_TRUE(mapping.Mapped());
    const volatile unsigned char* bytes = mapping.At(0, static_cast<unsigned long long>(16 * page));
    EXPECT_EQ(bytes[3], 4);
    ASSERT_EQ(::truncate(file.path.c_str(), page), 0);
    EXPECT_EQ(bytes[10 * page + 1], 0);
    EXPECT_TRUE(mapping.Lost());
    // Every page of it reads as zeros from then on, the first one among them.
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[16 * page - 1], 0);
}

// The handler of SIGBUS that was there before hears every signal that is not a fault of the
// mapping, and is the handler again once the mapping goes.
TEST(MappedFileBytes, TheHandlerBeforeHearsOtherSignalsAndComesBack)
{
    struct sigaction counting = {}, before = {};
    counting.sa_handler = CountBusSignal;
    sigemptyset(&counting.sa_mask);
    ASSERT_EQ(sigaction(SIGBUS, &counting, &before), 0);
    busSignalsSeen = 0;
    MappedTestFile file("handler.bin", 5000);
    {
        MappedFileBytes mapping(file.descriptor, 5000);
        ASSERT_TRUE(mapping.Mapped());
        ASSERT_EQ(raise(SIGBUS), 0);
        EXPECT_EQ(busSignalsSeen, 1);
        EXPECT_FALSE(mapping.Lost());
    }
    struct sigaction now = {};
    ASSERT_EQ(sigaction(SIGBUS, nullptr, &now), 0);
    EXPECT_FALSE(now.sa_flags & SA_SIGINFO);
    EXPECT_EQ(now.sa_handler, CountBusSignal);
    ASSERT_EQ(sigaction(SIGBUS, &before, nullptr), 0);
}

// A worksheet read through its checked reads (no mapping to be had: another one lives)
// gives the sheet the mapped read gives, large columns and a million-byte object table
// among it: both save the same bytes again.
TEST(MappedFileBytes, AWorksheetReadWithoutAMappingGivesTheSameSheet)
{
    constexpr long kRows = 150000;
    const std::string path = MappingTestFolder() + "/sheet.qws";
    ::unlink(path.c_str());
    {
        auto sheet = MappingTestSheetOn(path);
        for (long r = 0; r < kRows; ++r) sheet->AppendNewObjectRow(("row " + std::to_string(r * 7 % 1000)).c_str());
        std::vector<double> values(kRows);
        for (int c = 0; c < 8; ++c) {
            for (long r = 0; r < kRows; ++r) values[static_cast<size_t>(r)] = (r - 500) * (0.25 + c);
            sheet->SetVector(0, ("V" + std::to_string(c)).c_str(), values.data(), c == 3 ? kRows / 2 : kRows);
        }
        ASSERT_EQ(sheet->SaveVersion2_0(nullptr), 1);
    }
    const std::vector<char> written = MappingTestFileBytes(path);
    MappedTestFile holder("holder.bin", 5000);
    for (bool mapped : {true, false}) {
        auto back = MappingTestSheetOn(path);
        ComRecordBetweenWindowAndData state;
        {
            std::unique_ptr<MappedFileBytes> other;
            if (!mapped) other = std::make_unique<MappedFileBytes>(holder.descriptor, 5000);
            ASSERT_EQ(back->Read(&state), 1) << mapped;
        }
        ASSERT_EQ(back->GetNumObjects(), kRows);
        EXPECT_EQ(back->GetValue(kRows - 1, "V7"), (kRows - 1 - 500) * 7.25);
        EXPECT_EQ(back->GetValue(kRows - 1, "V3"), UNDEFINED_VALUE);
        const std::string again = MappingTestFolder() + "/again.qws";
        ::unlink(again.c_str());
        ASSERT_EQ(BindTheSheetToThePath(back.get(), again), 1);
        back->SetSheetName("sheet");
        ASSERT_EQ(back->SaveVersion2_0(&state), 1);
        EXPECT_TRUE(MappingTestFileBytes(again) == written) << mapped;
        DisposeComRecordContents(&state);
        ::unlink(again.c_str());
    }
    ::unlink(path.c_str());
}
