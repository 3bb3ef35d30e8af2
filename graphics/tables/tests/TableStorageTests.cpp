// Stored result tables: golden bytes of the "Bx_Table" block and of the older form, round
// trips of both, damaged and hostile input refused cleanly, clipboard text, clones and the
// matrix table.
#include "foundation/blockfile/BlockFile.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

// DefaultCellGroup spells out the bytes of a cell made here, so the black colour and the size of 9
// must stay in step with it.
std::unique_ptr<BXTableObjects> SizedTable(long columns, long rows)
{
    RGBColor black{0, 0, 0};
    int size = 9;
    return std::make_unique<BXTableObjects>(columns, rows, &black, 0, &size);
}

std::unique_ptr<BXTableObjects> Empty()
{
    int ok = 0;
    return std::make_unique<BXTableObjects>(&ok);
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string.
Bytes Whole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncating matters because the damage tests write one name again and again, and a shorter case
// must not keep the tail of a longer one. The stream is a temporary, so the file is closed before
// the next statement reads it.
void WriteWhole(const std::string& path, const Bytes& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

// ---- leaves of the block file, little-endian
Bytes U64(uint64_t v)
{
    Bytes b;
    // The lowest byte comes first, whatever the machine's own order: 4 gives a byte of 4 and then
    // seven zeros.
    for (int i = 0; i < 8; ++i) b += (char)(v >> (8 * i));
    return b;
}
// Writes the n lowest bytes of v. n must not go above 4, as shifting a 32-bit value by 32 is
// undefined.
Bytes Le(uint32_t v, int n)
{
    Bytes b;
    for (int i = 0; i < n; ++i) b += (char)(v >> (8 * i));
    return b;
}
Bytes Leaf(const char* type, const Bytes& items, uint64_t count)
{
    // The count is in items, not bytes: one colour takes six bytes but counts 1. A leaf of one
    // 32-bit number is thus 6 + 8 + 4 + 7 = 25 bytes long.
    return std::string("<") + type + ">" + U64(count) + items + "<\\" + type + ">";
}
Bytes I32(std::initializer_list<int32_t> values)
{
    Bytes items;
    // The cast writes a negative number as two's complement, so -1 becomes four bytes of 0xff.
    for (int32_t v : values) items += Le((uint32_t)v, 4);
    return Leaf("i_32", items, values.size());
}
Bytes Rgb(const RGBColor& c) { return Leaf("rgb_48", Le(c.red, 2) + Le(c.green, 2) + Le(c.blue, 2), 1); }

// The cell group of a default cell of a sized table (80 x 11, 9 points) holding text.
Bytes DefaultCellGroup(const std::string& text)
{
    const RGBColor black{0, 0, 0}, white{65535, 65535, 65535};
    // The numbers from the font size on share one leaf of ten, with the width 80 and the height 11
    // in seventh and eighth place. The two reserved colours share one leaf as well, 2 x 6 = 12
    // bytes. The text comes last without a closing zero, and an empty one still has its leaf, with
    // count 0.
    return I32({0}) + I32({0}) + I32({9, 1, 1, 0, 255, 255, 80, 11, 0, 0}) + Rgb(black) + Rgb(black) + Rgb(black) +
           Rgb(white) + Leaf("i_8", Bytes(1, '\0'), 1) + Leaf("i_8", Bytes(1, '\0'), 1) + I32({0, 0, 0, 0}) +
           Leaf("rgb_48", Bytes(12, '\0'), 2) + Leaf("i_8", text, text.size());
}

// Saves and reads tables in both stored forms. Each helper opens and closes the file itself, so a
// test can look at the bytes or damage them between two calls.
class ResultTableStorage : public ScratchFolderTest {
protected:
    std::unique_ptr<BxFile_Handler> Handler(const std::string& name)
    {
        FSSpec spec;
        std::memset(&spec, 0, sizeof spec);
        // Copies one byte less than the room, so the zero left by the memset always ends the path.
        std::strncpy(spec.path, PathOf(name).c_str(), sizeof spec.path - 1);
        int ok = 0;
        auto h = std::make_unique<BxFile_Handler>(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
        EXPECT_EQ(ok, 1);
        return h;
    }
    // Saves the table as the only block of a block file; the file's bytes.
    Bytes SaveBlock(BXTableObjects& t, const std::string& name)
    {
        auto w = Handler(name);
        EXPECT_EQ(w->Open(kBxFileWrite), 1);
        EXPECT_EQ(t.SaveTableObject(w.get()), 1);
        // Closed before the bytes are fetched, so that nothing still waits in a buffer.
        EXPECT_EQ(w->Close(), 1);
        return Whole(PathOf(name));
    }
    int ReadBlock(BXTableObjects* t, const std::string& name)
    {
        auto r = Handler(name);
        // -1 sets a file that won't open apart from the table's own answer. The damage tests
        // accept anything but 1, so it counts as a refusal there.
        if (!r->Open(kBxFileRead)) return -1;
        const int result = t->ReadTableObject(r.get());
        static_cast<void>(r->Close());  // a reader's close loses nothing
        return result;
    }
    long SaveOlder(BXTableObjects& t, const std::string& name, long offset = 0)
    {
        int ok = 0;
        FileObject file(PathOf(name).c_str(), &ok);
        EXPECT_TRUE(ok && file.OpenBinaryFileForWrite());
        // The answer is the number of bytes written from the offset on, not the position of the
        // end; a caller adds the two.
        const long n = t.SaveReturnBytesWritten(&file, offset);
        file.CloseFile();
        return n;
    }
    int ReadOlder(BXTableObjects* t, const std::string& name, long* offset)
    {
        int ok = 0;
        FileObject file(PathOf(name).c_str(), &ok);
        if (!ok || !file.OpenBinaryFileForRead()) return -1;
        // The offset says where the table starts and is moved by the read. The tests rely on it
        // only when the read succeeds.
        const int result = t->ReadTable(&file, offset);
        file.CloseFile();
        return result;
    }
};

// Every field of every cell and every text of two tables, as text for a readable failure.
std::string Describe(BXTableObjects& t)
{
    // The active cell and the stored selection range are left out on purpose: a read resets the
    // one and a clone drops the other, while the texts must still compare equal.
    std::string s = std::to_string(t.GetNumColumns()) + "x" + std::to_string(t.GetNumRows()) + " frame " +
                    std::to_string(t.ShouldFrameBeDrawn()) + std::to_string(t.ShouldBackgroundBeDrawn()) +
                    std::to_string(t.GetFrameThickness()) + " " + std::to_string(t.GetPointerToFrameColor()->red) + "/" +
                    std::to_string(t.GetPointerToBackgroundColor()->green) + "\n";
    for (long c = 0; c < t.GetNumColumns(); ++c)
        for (long r = 0; r < t.GetNumRows(); ++r) {
            const BXTableCell* k = t.GetPointerToCellData(c, r);
            s += "[" + std::string(t.GetPointerToCellContent(c, r)) + "]";
            // The casts give the list a single element type. One channel stands for each colour,
            // and Varied picks colours that differ from the default in that very channel.
            for (int32_t v : {(int32_t)k->fontNumber, k->fontStyle, k->fontSize, (int32_t)k->textColour.red,
                              (int32_t)k->bottomRowDividerColour.green, (int32_t)k->rightColumnDividerColour.blue,
                              (int32_t)k->backgroundColour.red, k->bottomRowDivider, k->rightColumnDivider, k->background,
                              k->bottomRowDividerThickness, k->rightColumnDividerThickness, k->width, k->height,
                              k->justification, k->textVerticalOffset, (int32_t)k->focused, (int32_t)k->selected,
                              k->textOverflow, k->reserved[0], k->reserved[1], k->reserved[2],
                              (int32_t)k->reservedColours[0].red, (int32_t)k->reservedColours[1].blue})
                s += " " + std::to_string(v);
            s += "\n";
        }
    return s;
}

// A table with something different in every field.
std::unique_ptr<BXTableObjects> Varied()
{
    auto t = SizedTable(3, 2);
    RGBColor red{65535, 0, 0}, blue{0, 0, 65535}, green{0, 40000, 0};
    t->SetFrameColor(&red);
    t->SetBackgroundColor(&green);
    t->SetFrameThickness(3);
    t->SetBacgroundToBeDrawn(0);
    t->SetCellContent(0, 0, "Title");
    t->SetCellContent(1, 1, "3,25");
    // Longer than 255 bytes, so the length doesn't fit into a single byte.
    t->SetCellContent(2, 0, std::string(300, 'x').c_str());
    t->SetCellFontSize(1, 0, 14);
    t->SetCellFontStyle(1, 0, (BXFontStyle)3);
    t->SetCellFontColor(2, 1, &red);
    t->SetBackgroundColor(0, 1, &blue);
    t->SetBacgroundToBeDrawn(0, 1, 1);
    t->SetCellBottomRowDividerColor(1, 1, &green);
    t->SetRightColumnDividerColor(2, 0, &blue);
    t->SetCellHeight(0, 1, 27);
    t->SetCellWidth(2, 0, 99);
    t->SetCellTextJustification(1, 1, 3);
    t->SetTextVerticalOffset(0, 0, 4);
    t->SetCellBottomRowDividerThickness(0, 0, 2);
    // These fields are written directly into the cell. The negative numbers show that the sign
    // survives storage.
    BXTableCell* k = t->GetPointerToCellData(2, 1);
    k->fontNumber = -3;
    k->reserved[0] = 7;
    k->reserved[2] = -9;
    k->reservedColours[0] = red;
    k->reservedColours[1] = blue;
    // Selected only after the setters have run, because setters such as SetCellFontSize also
    // change the selected cells and would spread the values.
    t->SelectCell(1, 1);
    t->SelectCell(2, 1);
    // Row 1, column 2, away from the corner, so that a reset to 0,0 can be seen.
    longPoint active{1, 2};
    t->SetActiveCell(&active);
    t->SetFocusToActiveCell();
    return t;
}

} // namespace

TEST_F(ResultTableStorage, BlockGoldenBytesOfEmptyAndTwoByThreeTables)
{
    const RGBColor black{0, 0, 0}, white{65535, 65535, 65535};
    auto empty = Empty();
    const Bytes emptyFile = SaveBlock(*empty, "empty");
    // The last two numbers are the column and row counts, 0 and 0 here. The block is looked for
    // inside the file because the block file puts bytes of its own around it.
    const Bytes emptyBlock = "<Bx_Table>" + Rgb(black) + Rgb(white) + I32({-1}) + I32({-1}) + I32({-1}) + I32({-1}) +
                             I32({-1}) + I32({-1}) + I32({-1}) + I32({-1}) + I32({1}) + I32({0}) + I32({1}) + I32({0}) +
                             I32({0}) + "<\\Bx_Table>";
    EXPECT_NE(emptyFile.find(emptyBlock), Bytes::npos);

    auto t = SizedTable(2, 3);
    const char* texts[2][3] = {{"a", "bb", ""}, {"c", "", "dddd"}};
    for (long c = 0; c < 2; ++c)
        for (long r = 0; r < 3; ++r) t->SetCellContent(c, r, texts[c][r]);
    const Bytes file = SaveBlock(*t, "table");
    Bytes block = "<Bx_Table>" + Rgb(black) + Rgb(white) + I32({0}) + I32({0}) + I32({2}) + I32({1}) + I32({-1}) +
                  I32({-1}) + I32({-1}) + I32({-1}) + I32({1}) + I32({1}) + I32({1}) + I32({2}) + I32({3});
    // Cells are stored column by column, rows running fastest, so the first three groups hold "a",
    // "bb" and the empty text.
    for (long c = 0; c < 2; ++c)
        for (long r = 0; r < 3; ++r) block += DefaultCellGroup(texts[c][r]);
    block += "<\\Bx_Table>";
    EXPECT_NE(file.find(block), Bytes::npos);
}

TEST_F(ResultTableStorage, BlockRoundTripKeepsEveryCellAndResetsTheActiveCell)
{
    auto t = Varied();
    SaveBlock(*t, "varied");
    auto back = Empty();
    ASSERT_EQ(ReadBlock(back.get(), "varied"), 1);
    EXPECT_EQ(Describe(*back), Describe(*t));
    longPoint active;
    back->GetActiveCell(&active);
    EXPECT_EQ(active.v, 0);
    EXPECT_EQ(active.h, 0);
    // The selected marks are stored with the cells and come back, unlike the active cell.
    EXPECT_EQ(back->GetNumberOfSelectedCells(), 2);

    auto empty = Empty();
    SaveBlock(*empty, "empty");
    auto emptyBack = Empty();
    // A table without cells is a valid block: the read succeeds and leaves the table empty.
    ASSERT_EQ(ReadBlock(emptyBack.get(), "empty"), 1);
    EXPECT_EQ(emptyBack->GetNumRows(), 0);
    EXPECT_EQ(emptyBack->CanYoudelete(), 0);
    // A table that already holds cells is not read over.
    EXPECT_EQ(ReadBlock(back.get(), "varied"), 0);
}

TEST_F(ResultTableStorage, DamagedBlocksAreRefused)
{
    auto t = SizedTable(2, 2);
    t->SetCellContent(1, 1, "text");
    const Bytes good = SaveBlock(*t, "good");
    // The pattern takes in three leaves because a single number could also match one of the leaves
    // before the counts.
    const size_t countsAt = good.find(I32({2}) + I32({2}) + I32({0}));   // C, R, the first font number
    ASSERT_NE(countsAt, Bytes::npos);
    const size_t leaf = I32({0}).size();
    auto withCounts = [&](int32_t C, int32_t R) {
        Bytes b = good;
        // Leaves of one number are equally long, so the swap changes only the counts and nothing
        // after them moves.
        b.replace(countsAt, 2 * leaf, I32({C}) + I32({R}));
        return b;
    };
    const Bytes textLeaf = Leaf("i_8", "text", 4);
    const size_t textAt = good.find(textLeaf);
    ASSERT_NE(textAt, Bytes::npos);
    Bytes hugeText = good;
    // "<i_8>" is five characters long, so the eight bytes after it are the count. It now claims
    // 2^40 bytes where four follow.
    hugeText.replace(textAt + 5, 8, U64(1ull << 40));
    Bytes wrongType = good;
    // Both tags have six characters, so the length stays the same and only the stated type is
    // different.
    wrongType.replace(countsAt, 6, "<i_16>");   // not a leaf of the stated type
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // 40000 x 40000 is 1.6 thousand million, which still fits into a signed 32-bit number; only a
    // comparison with the bytes at hand shows that so many cells can't be there. 2^31 - 1 columns
    // of 2 rows would no longer fit.
    const Case cases[] = {
        {"negative columns", withCounts(-1, 2)},
        {"negative rows", withCounts(2, -5)},
        {"2^31 - 1 columns", withCounts(INT32_MAX, 2)},
        {"columns without rows", withCounts(3, 0)},
        {"more cells than bytes", withCounts(40000, 40000)},
        {"huge text count", hugeText},
        {"wrong leaf type", wrongType},
        {"truncated", good.substr(0, good.size() * 2 / 3)},
    };
    for (const Case& c : cases) {
        WriteWhole(PathOf("bad"), c.bytes);
        auto back = Empty();
        EXPECT_NE(ReadBlock(back.get(), "bad"), 1) << c.name;
        // A refused read may leave cells behind, but no more than the four of the undamaged table,
        // so the stated counts alone must not make it grow.
        EXPECT_LE(back->GetNumColumns() * back->GetNumRows(), 4) << c.name;
    }
}

TEST_F(ResultTableStorage, OlderFormGoldenBytesAndRoundTrip)
{
    auto empty = Empty();
    // 12 bytes of start tag, 12 of colours, 13 numbers of 4 bytes and 12 of end tag make 88.
    ASSERT_EQ(SaveOlder(*empty, "empty"), 88);
    const Bytes emptyBytes = Whole(PathOf("empty"));
    Bytes expected = "<Table  1.5>" + Bytes(6, '\0') + Bytes(6, '\xff');
    for (int32_t v : {-1, -1, -1, -1, -1, -1, -1, -1, 1, 0, 1, 0, 0}) expected += Le((uint32_t)v, 4);
    expected += "<Table  END>";
    EXPECT_EQ(emptyBytes, expected);

    auto one = SizedTable(1, 1);
    one->SetCellContent(0, 0, "A");
    // The header takes 76 bytes, the fixed part of the cell with its text length 108, the text 1
    // and the end tag 12, together 197.
    ASSERT_EQ(SaveOlder(*one, "one", 0), 197);
    const Bytes oneBytes = Whole(PathOf("one"));
    ASSERT_EQ(oneBytes.size(), 197u);
    // The counts are the last two numbers of the header, at 76 - 8 = 68.
    EXPECT_EQ(oneBytes.substr(68, 8), Le(1, 4) + Le(1, 4));              // C, R
    EXPECT_EQ(oneBytes.substr(76 + 8, 4), Le(9, 4));                     // font size
    EXPECT_EQ(oneBytes.substr(76 + 56, 8), Le(80, 4) + Le(11, 4));       // width, height
    // The length stands at 76 + 104 = 180 and the text at 184, without a closing zero, so the end
    // tag begins at 185.
    EXPECT_EQ(oneBytes.substr(76 + 104, 5), Le(1, 4) + "A");
    EXPECT_EQ(oneBytes.substr(185), "<Table  END>");

    // Round trips at an offset: the offset ends past everything read.
    auto t = Varied();
    // Ten bytes in front make the table start at 10, which shows that writing and reading both go
    // by the offset and not by the start of the file.
    WriteWhole(PathOf("varied"), "ten bytes.");
    const long n = SaveOlder(*t, "varied", 10);
    ASSERT_GT(n, 0);
    long offset = 10;
    auto back = Empty();
    ASSERT_EQ(ReadOlder(back.get(), "varied", &offset), 1);
    EXPECT_EQ(offset, 10 + n);
    EXPECT_EQ(Describe(*back), Describe(*t));
    longPoint active;
    back->GetActiveCell(&active);
    // Varied had column 2 active; the older form too comes back at column 0.
    EXPECT_EQ(active.h, 0);
    offset = 0;
    auto emptyBack = Empty();
    ASSERT_EQ(ReadOlder(emptyBack.get(), "empty", &offset), 1);
    EXPECT_EQ(offset, 88);
    EXPECT_EQ(emptyBack->GetNumRows(), 0);
}

TEST_F(ResultTableStorage, OlderFormTextLengthsAndDamage)
{
    auto one = SizedTable(1, 1);
    one->SetCellContent(0, 0, "A");
    SaveOlder(*one, "one");
    const Bytes good = Whole(PathOf("one"));
    auto withText = [&](int32_t length, const Bytes& text) {
        // Keeps the first 180 bytes, up to the text length. Length and text are given separately
        // so that they can contradict each other.
        return good.substr(0, 180) + Le((uint32_t)length, 4) + text + "<Table  END>";
    };
    auto withCounts = [&](int32_t C, int32_t R) { return good.substr(0, 68) + Le((uint32_t)C, 4) + Le((uint32_t)R, 4) + good.substr(76); };
    // Texts of 255, 256 and 1000 bytes read as stored.
    for (int length : {0, 255, 256, 1000}) {
        // 255 and 256 lie on either side of what one byte can count, and 0 shows that an empty
        // text reads as well.
        WriteWhole(PathOf("long"), withText(length, Bytes((size_t)length, 'q')));
        long offset = 0;
        auto back = Empty();
        ASSERT_EQ(ReadOlder(back.get(), "long", &offset), 1) << length;
        EXPECT_EQ(std::string(back->GetPointerToCellContent(0, 0)), Bytes((size_t)length, 'q'));
        // Header, fixed cell part, text and end tag: for 1000 bytes of text the offset ends at
        // 1196.
        EXPECT_EQ(offset, 76 + 108 + length + 12);
    }
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes badStart = good, badEnd = good;
    // Position 7 is the second blank of the start tag, and the last position but one below is the
    // D of END. Either change must be noticed although the lengths still fit.
    badStart[7] = 'X';
    badEnd[good.size() - 2] = 'X';
    // A length of 100 meets only the "A" and the end tag. 40 bytes end inside the 76 of the
    // header, and 150 inside the cell, whose fixed part reaches to 184.
    const Case cases[] = {
        {"bad start tag", badStart},
        {"bad end tag", badEnd},
        {"length -1", withText(-1, "")},
        {"length 2^31 - 1", withText(INT32_MAX, "A")},
        {"length past the end", withText(100, "A")},
        {"negative columns", withCounts(-1, 1)},
        {"2^31 - 1 rows", withCounts(1, INT32_MAX)},
        {"more cells than bytes", withCounts(1000, 1000)},
        {"short header", good.substr(0, 40)},
        {"short cell", good.substr(0, 150)},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        WriteWhole(PathOf("bad"), c.bytes);
        long offset = 0;
        auto back = Empty();
        EXPECT_NE(ReadOlder(back.get(), "bad", &offset), 1) << c.name;
        // With a bad end tag the fault shows only after the cell, so one cell may remain, but
        // never as many as the false counts claim.
        EXPECT_LE(back->GetNumColumns() * back->GetNumRows(), 1) << c.name;
    }
}

TEST(ResultTableClipboard, TextOfTheSelectionRange)
{
    auto t = SizedTable(4, 5);
    for (long c = 0; c < 4; ++c)
        for (long r = 0; r < 5; ++r) t->SetCellContent(c, r, (std::string(1, (char)('a' + c)) + std::to_string(r)).c_str());
    t->SetCellContent(2, 2, "");
    // With nothing selected there is no text at all, which is not the same as the text of blank
    // cells further down.
    EXPECT_EQ(t->BuildTextHandleForExternalScrapScrap(), nullptr);
    t->SelectCell(1, 1);
    t->SelectCell(2, 3);
    char** text = nullptr;
    Handle h = t->CopySelectedSells(&text);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(text, h);
    // The range spans columns 1 to 2 and rows 1 to 3, so row 2 is copied though no cell in it is
    // selected. Tabs part the columns and carriage returns the rows, with none at the end; the
    // emptied cell 2,2 leaves its tab. The length comes from the handle.
    EXPECT_EQ(std::string(*h, (size_t)GetHandleSize(h)), "b1\tc1\rb2\t\rb3\tc3");
    // text and h are the same handle, so it is disposed of once, by the caller.
    DisposeHandle(h);

    h = t->CutSelectedSells(&text);
    ASSERT_NE(h, nullptr);
    DisposeHandle(h);
    EXPECT_EQ(std::string(t->GetPointerToCellContent(1, 1)), "");
    EXPECT_EQ(std::string(t->GetPointerToCellContent(1, 2)), "b2");   // inside the range, not selected

    auto blank = SizedTable(2, 2);
    blank->SelectAll();
    h = blank->BuildTextHandleForExternalScrapScrap();
    ASSERT_NE(h, nullptr);
    // Two rows of two empty cells: one tab in each row and one return between them.
    EXPECT_EQ(std::string(*h, (size_t)GetHandleSize(h)), "\t\r\t");
    DisposeHandle(h);
}

TEST(ResultTableClone, CloneKeepsCellsAndSelectionButNotTheStoredRange)
{
    auto t = Varied();
    // Changed so that the clone's 80 and 11 below show that these defaults are not carried over.
    t->SetDefaultWidthAndHeight(33, 44);
    // The caller owns the clone, and the unique_ptr deletes it.
    std::unique_ptr<BXTableObjects> clone(t->CreateClone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(Describe(*clone), Describe(*t));
    EXPECT_EQ(clone->GetNumberOfSelectedCells(), 2);
    long fc, lc, fr, lr;
    clone->GetSelection(&fc, &lc, &fr, &lr);
    // The selected marks are copied but the range is not, so a count of 2 stands beside a first
    // column of -1.
    EXPECT_EQ(fc, -1);
    EXPECT_EQ(clone->GetDefaultCellWidth(), 80);
    EXPECT_EQ(clone->GetDefaultCellHeight(), 11);
    longPoint a, b;
    t->GetActiveCell(&a);
    clone->GetActiveCell(&b);
    // A clone keeps the active cell, where a table read from a file starts again at 0,0.
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(a.h, b.h);

    auto empty = Empty();
    std::unique_ptr<BXTableObjects> emptyClone(empty->CreateClone());
    ASSERT_NE(emptyClone, nullptr);
    EXPECT_EQ(emptyClone->GetNumRows(), 0);
}

TEST(ResultTableMatrix, MatrixTableLayout)
{
    double a[2] = {1.5, 2.5}, b[2] = {3, 4};
    double* columns[2] = {a, b};
    char n1[] = "X", n2[] = "Y", r1[] = "first", r2[] = "second";
    char* names[2] = {n1, n2};
    char* rows[2] = {r1, r2};
    std::unique_ptr<BXTableObjects> t(CreateMatrixTable(columns, 2, 2, names, rows, nullptr, 0, 0, nullptr));
    ASSERT_NE(t, nullptr);
    // Two data columns give four table columns: the row names stand in column 0 and the first data
    // column in column 2, so a[1] = 2.5 is found at 2,1. There are still only two rows, so the
    // column names get no row of their own.
    EXPECT_EQ(t->GetNumColumns(), 4);
    EXPECT_EQ(t->GetNumRows(), 2);
    EXPECT_EQ(std::string(t->GetPointerToCellContent(0, 0)), "first");
    EXPECT_EQ(std::string(t->GetPointerToCellContent(2, 1)), "2.5");
    EXPECT_EQ(t->GetCellFontSize(3, 1), 8);
    EXPECT_EQ(t->GetCellTextJustification(1, 0), 1);
    EXPECT_EQ(t->GetCellTextJustification(0, 1), 0);
    // The setters also reach selected cells, so code that goes on to format this table should
    // clear the selection first, or column 0 changes too.
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 2);   // column 0 stays selected
}
