/*
 * Reads worksheets of the older binary and text formats through BXDataSheet and checks what
 * arrives in the sheet and in the window state. Each case builds its file's bytes in memory;
 * ReadFile writes them to the scratch folder, binds a new sheet to that file and reads it. The
 * binary files come from Version1003 here and from Version0002 in the shared fixtures, which also
 * makes the 0001 form, while the text files are literals. The state record is filled by the read,
 * and the binary cases release its contents with DisposeComRecordContents.
 */
#include "model/worksheet/DataSheet.h"

#include "model/files/tests/OlderWorksheetFixtures.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "tests/support/ProgramScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The cases live in the fixtures' namespace, which keeps the fixtures' names (Bytes among
// them) out of the test files compiled beside this one.
namespace older_worksheet_fixtures {
namespace {
std::string Folder()
{
    return ProgramScratchFolder("oldws");
}

// Answers 1 only when both the binding and the read succeed; a failed binding skips the read. The
// sheet held in *sheet before is destroyed, so pointers got from it end here. The state is passed
// on as it is, without a reset.
int ReadFile(const std::string& leaf, const std::vector<char>& bytes, std::unique_ptr<BXDataSheet>* sheet,
             ComRecordBetweenWindowAndData* state)
{
    std::string path = Folder() + "/" + leaf;
    // The stream is a temporary, flushed and closed at the end of this statement, so the bytes are
    // in the file before the sheet is bound to it and read.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    int ok = 0;
    *sheet = std::make_unique<BXDataSheet>("opened", &ok);
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    return (*sheet)->BuildFileObject(const_cast<char*>(leaf.c_str()), &spec) && (*sheet)->Read(state);
}

// A version 1003 file of one object "o1" and one number variable "v" holding 2.5, with its
// header, offsets and window block in the given byte order.
std::vector<char> Version1003(int le)
{
    Bytes f;
    // The tag takes 39 bytes and the eight integers 32, so the name field starts at 71 and its 256
    // bytes end at 327.
    f.Text("<FileFormat>BX_WS_MAC_1003</FileFormat>");
    for (int64_t v : {1, 1, 7, 3, 1, 640, 480, 55}) f.I32(v, le);
    std::string name = "Early";
    f.Text(name);
    f.b.push_back(0);
    // Keeps the name and its ending zero and fills only the rest of the field with dashes.
    f.b.resize(71 + 256, '-');
    f.I64(0, le);                     // page offset, patched below
    f.I64(0, le);                     // info offset
    size_t tables = f.b.size();
    // One variable and one object need four 8-byte entries: the variable's data, name and
    // description, then the object. The tables start at 343, so the first packet starts at 375.
    f.b.resize(tables + 32, 0);
    size_t object = f.b.size();
    ObjectPacket(&f, "o1");
    size_t nameAt = f.b.size();
    f.I32(1);
    f.Text("v");
    size_t description = f.b.size();
    int ok = 0;
    VariableDescription d(&ok);
    long size = 0;
    // The flattened description is a new[] buffer owned here; Raw copies it before it is deleted.
    // The length written ahead of it is big-endian whatever le says, as in the other object and
    // variable packets.
    char* flat = d.FlattenVariableDescriptionAndPutInNewBufferForVersion2_0(&size);
    f.I32(size);
    f.Raw(flat, static_cast<size_t>(size));
    delete[] flat;
    size_t data = f.b.size();
    // The length leaves itself out: 4 bytes of row count and 8 for the one double.
    f.I32(12);
    f.I32(1);
    f.F64(2.5);
    f.Num(0, 6, 0);
    f.I32(-1);
    f.I32(0);
    f.Text("<EOVari>");
    size_t page = f.b.size();
    f.I32(0, le);
    size_t info = f.b.size();
    // The length is in bytes, not characters: two 16-bit units make 4.
    f.I32(4, le);
    f.Num(0x0041, 2, le);   // "A" in the writer's order
    f.Num(0x000D, 2, le);
    for (int i = 0; i < 4; ++i) f.I32(-1, le);
    f.I32(0, le);
    f.I32(0, le);
    // Positions go in last, since a packet's place is known only when the bytes before it have
    // been laid down.
    f.Set64(327, static_cast<int64_t>(page), le);
    f.Set64(335, static_cast<int64_t>(info), le);
    f.Set64(tables, static_cast<int64_t>(data), le);
    f.Set64(tables + 8, static_cast<int64_t>(nameAt), le);
    f.Set64(tables + 16, static_cast<int64_t>(description), le);
    f.Set64(tables + 24, static_cast<int64_t>(object), le);
    return f.b;
}

} // namespace

TEST(OlderWorksheetFiles, Version1003InBothByteOrders)
{
    for (int le : {1, 0}) {
        std::unique_ptr<BXDataSheet> sheet;
        ComRecordBetweenWindowAndData state;
        ASSERT_EQ(ReadFile("early.qws", Version1003(le), &sheet, &state), 1) << le;
        EXPECT_EQ(sheet->GetValue(0, "v"), 2.5);
        EXPECT_STREQ(sheet->GetPointerToObjectName(0), "o1");
        // The name comes from the file's header and replaces "opened", which ReadFile gave the
        // sheet.
        EXPECT_STREQ(sheet->GetSheetName(), "Early");
        EXPECT_EQ(state.colorIndex, 7);
        EXPECT_EQ(state.markerSize, 0);
        EXPECT_EQ(state.width, 640);
        EXPECT_EQ(sheet->GetColumnWidthForObjectName(), 55);
        ASSERT_NE(state.infoText, nullptr);
        // The units must arrive in the machine's own order from both files; units left unswapped
        // would read as 0x4100.
        EXPECT_EQ(reinterpret_cast<uint16_t*>(*state.infoText)[0], 0x0041);
        DisposeComRecordContents(&state);
    }
}

TEST(OlderWorksheetFiles, Version0002WithMacRomanText)
{
    std::unique_ptr<BXDataSheet> sheet;
    ComRecordBetweenWindowAndData state;
    ASSERT_EQ(ReadFile("old.qws", Version0002(2), &sheet, &state), 1);
    // Byte 0x8E is é in Mac Roman and must come back as UTF-8, the two bytes C3 A9, in object
    // names and text values alike.
    EXPECT_STREQ(sheet->GetPointerToObjectName(0), "caf\xC3\xA9");
    EXPECT_STREQ(sheet->GetPointerToTextValue(0, "T"), "\xC3\xA9");
    EXPECT_EQ(state.colorIndex, 5);
    EXPECT_EQ(state.markerNumber, 2);
    EXPECT_EQ(state.markerSize, 0);
    EXPECT_EQ(state.width, -1);
    EXPECT_EQ(state.objectRanges, nullptr);
    ASSERT_NE(state.infoText, nullptr);
    DisposeComRecordContents(&state);

    std::vector<char> whole = Version0002(2);
    // The packets the table at 319 points to each start with their length: one that is
    // negative or runs past the end of the file is refused before a buffer is made for it.
    for (size_t entry = 319; entry < 335; entry += 4) {
        // Going through unsigned char keeps a byte above 0x7F from being sign-extended into the
        // upper bits of the offset.
        const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(whole[at])); };
        const size_t packet = byte(entry) << 24 | byte(entry + 1) << 16 | byte(entry + 2) << 8 | byte(entry + 3);
        ASSERT_LT(packet + 4, whole.size());
        // Read as signed, 0xFFFFFFFB is -5. The third length is too long by just the 4 bytes of
        // the length word itself: the data packet at 434 in a file of 455 bytes is given 21 where
        // 17 remain.
        for (uint32_t length : {0x7FFFFFF0u, 0xFFFFFFFBu, static_cast<uint32_t>(whole.size() - packet)}) {
            std::vector<char> bad = whole;
            for (int k = 0; k < 4; ++k) bad[packet + k] = static_cast<char>(length >> (24 - 8 * k));
            ComRecordBetweenWindowAndData refused;
            EXPECT_EQ(ReadFile("long.qws", bad, &sheet, &refused), 0) << entry << " " << length;
            DisposeComRecordContents(&refused);
        }
    }
    // Cuts the file at every length from empty to one byte short. The info text lies last, so even
    // the loss of its final byte must fail the read.
    for (size_t n = 0; n < whole.size(); ++n) {
        ComRecordBetweenWindowAndData cut;
        EXPECT_EQ(ReadFile("cut.qws", std::vector<char>(whole.begin(), whole.begin() + static_cast<long>(n)), &sheet,
                           &cut),
                  0)
            << n;
        DisposeComRecordContents(&cut);
    }
}

TEST(OlderWorksheetFiles, Version0001IsRefusedAsAWorksheetButReadForADatabase)
{
    std::unique_ptr<BXDataSheet> sheet;
    ComRecordBetweenWindowAndData state;
    EXPECT_EQ(ReadFile("v1.qws", Version0002(1), &sheet, &state), 0);
    // Called on the very sheet that Read has just refused, which is still bound to the file.
    ASSERT_EQ(sheet->ReadWorkSheet1(&state), 1);
    EXPECT_STREQ(sheet->GetPointerToTextValue(0, "T"), "\xC3\xA9");
    // The 0001 layout has neither an info offset nor an info packet.
    EXPECT_EQ(state.infoText, nullptr);
    DisposeComRecordContents(&state);
}

TEST(OlderWorksheetFiles, LegacyTextFormats)
{
    struct Case { const char* text; int result; };
    // The numbers after the tag are rows and columns. Commas and blanks both separate values. Five
    // values for 2 by 3, or a count of zero, refuse the whole file.
    const Case cases[] = {
        {"<FileFormat>SimpleCoreMatrix</FileFormat> 2 3\n1,2,3\n4 5 6\n", 1},
        {"<FileFormat>SimpleCoreMatrix</FileFormat> 2 3\n1 2 3\n4 5 6\n", 1},
        {"<FileFormat>SimpleCoreMatrix</FileFormat> 2 3\n1 2 3\n4 5\n", 0},
        {"<FileFormat>SimpleCoreMatrix</FileFormat> 2000000 3000000\n1 2 3\n", 0},   // counts beyond the file
        {"<FileFormat>SimpleCoreMatrix</FileFormat> 0 3\n", 0},
        // No double holds it: no number, as any other unreadable token (it was stored as
        // infinity).
        {"<FileFormat>SimpleCoreMatrix</FileFormat> 2 3\n1 2 3\n4 5 1e400\n", 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BXDataSheet> sheet;
        ComRecordBetweenWindowAndData state;
        std::string text = c.text;
        ASSERT_EQ(ReadFile("matrix.txt", std::vector<char>(text.begin(), text.end()), &sheet, &state), c.result)
            << c.text;
        if (!c.result) continue;
        // The matrix form carries no names, so the reader makes them from positions counted from
        // 0; the first column has no suffix.
        EXPECT_STREQ(sheet->GetPointerToObjectName(1), "Object[1]");
        EXPECT_STREQ(sheet->GetPointerToVariableName(0), "Var");
        EXPECT_STREQ(sheet->GetPointerToVariableName(2), "Var_2");
        EXPECT_EQ(sheet->GetValue(1, 2L), 6.0);
        EXPECT_EQ(sheet->GetValue(0, 1L), 2.0);
    }

    // Here a line of variable names follows the counts, and each row begins with its object's
    // name. Quotes hold "first one" together as one name, and the repeated Depth gets a suffix.
    std::string old = "<FileFormat>OldCoreSys</FileFormat> 2 2\nDepth Depth\n\"first one\" 1.5 2e3\nsecond 3 4\n";
    std::unique_ptr<BXDataSheet> sheet;
    ComRecordBetweenWindowAndData state;
    ASSERT_EQ(ReadFile("old.txt", std::vector<char>(old.begin(), old.end()), &sheet, &state), 1);
    EXPECT_STREQ(sheet->GetPointerToVariableName(1), "Depth_1");
    EXPECT_STREQ(sheet->GetPointerToObjectName(0), "first one");
    EXPECT_EQ(sheet->GetValue(0, 1L), 2000.0);
    // In this form a comma standing alone between two values fails the read.
    std::string comma = "<FileFormat>OldCoreSys</FileFormat> 1 2\nA B\nx 1 , 2\n";
    EXPECT_EQ(ReadFile("comma.txt", std::vector<char>(comma.begin(), comma.end()), &sheet, &state), 0);
    // A name of 500 letters must come back uncut.
    std::string longToken = "<FileFormat>OldCoreSys</FileFormat> 1 1\n" + std::string(500, 'N') + "\nx 1\n";
    ASSERT_EQ(ReadFile("long.txt", std::vector<char>(longToken.begin(), longToken.end()), &sheet, &state), 1);
    EXPECT_EQ(std::strlen(sheet->GetPointerToVariableName(0)), 500u);
}

} // namespace older_worksheet_fixtures
