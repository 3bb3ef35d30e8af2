// The stored forms of a result table, its clipboard text and its copies.
//
// "Bx_Table" block (viewer files): unnamed typed leaves of the block file, the header
// (colours, active cell, last indexes, stored selection, frame settings, C and R), then
// one group of leaves per cell, column after column, and the cell's text as an 8-bit
// leaf. The older form (older viewer files, read only by the application) is a fixed
// little-endian image between "<Table  1.5>" and "<Table  END>": a 76-byte header, then
// per cell a 104-byte image, a 32-bit text length and the text.
//
// Both readers take a table made empty and check every count and length against the
// bytes left before they trust it: a damaged file gives 0 and never an overrun or an
// absurd allocation.
#include "graphics/tables/BXTableObjects.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The same name opens and closes the block in SaveTableObject and is what ReadTableObject requires
// at its start, so changing it makes files already saved unreadable.
constexpr char kTableBlockName[] = "Bx_Table";

// The smallest cell group of the block form: each leaf is its tag, an 8-byte count, its
// items and its end tag; the text leaf may be empty.
constexpr uint64_t kI32Leaf = 6 + 8 + 7, kRgbLeaf = 8 + 8 + 9, kI8Leaf = 5 + 8 + 6;
// Adds up to 368 bytes: 50 for font number and style, 61 for the ten integers, 124 for four
// colours, 40 for the two flags, 37 for the overflow group, 37 for the reserved colours and 19 for
// an empty text. ReadTableObject divides the bytes left by this, so a leaf added to the cell group
// must be added here too.
constexpr uint64_t kSmallestCellGroup = (kI32Leaf + 4) * 2 + (kI32Leaf + 40) + (kRgbLeaf + 6) * 4 + (kI8Leaf + 1) * 2 +
                                        (kI32Leaf + 16) + (kRgbLeaf + 12) + kI8Leaf;
// The smallest cell of the older form: its image and its text length.
constexpr uint64_t kSmallestOlderCell = kTableOlderCellImageSize + 4;

// The ten 32-bit fields that both forms store together: the font size, then (from index 1)
// the divider and background flags and thicknesses, the size, justification and offset.
constexpr int32_t BXTableCell::* kCellIntegerFields[10] = {
    &BXTableCell::fontSize,       &BXTableCell::bottomRowDivider,          &BXTableCell::rightColumnDivider,
    &BXTableCell::background,     &BXTableCell::bottomRowDividerThickness, &BXTableCell::rightColumnDividerThickness,
    &BXTableCell::width,          &BXTableCell::height,                    &BXTableCell::justification,
    &BXTableCell::textVerticalOffset};

// Writes exactly three words, red first, so a caller can pack two colours into one array by
// passing words and words + 3, as the reserved colours are.
void ColourToWords(const RGBColor& c, uint16_t* w)
{
    w[0] = c.red;
    w[1] = c.green;
    w[2] = c.blue;
}

RGBColor WordsToColour(const uint16_t* w) { return RGBColor{w[0], w[1], w[2]}; }

// ---- little-endian images of the older form

void PutLE(std::vector<uint8_t>* out, uint64_t value, int bytes)
{
    // Lowest byte first, whatever the byte order of the machine: 0x0102 in 2 bytes goes out as 02
    // 01. Callers cast signed fields to an unsigned type of the stored width first, so -1 in 4
    // bytes becomes FF FF FF FF and GetLE32 gives -1 back.
    for (int i = 0; i < bytes; ++i) out->push_back((uint8_t)(value >> (8 * i)));
}

void PutColour(std::vector<uint8_t>* out, const RGBColor& c)
{
    PutLE(out, c.red, 2);
    PutLE(out, c.green, 2);
    PutLE(out, c.blue, 2);
}

// Each byte is widened to unsigned before its shift; a plain int could overflow when the top byte
// is 128 or more.
int32_t GetLE32(const uint8_t* p) { return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24); }
int16_t GetLE16(const uint8_t* p) { return (int16_t)((uint16_t)p[0] | (uint16_t)p[1] << 8); }
// Components pass through a signed 16-bit value and are cast back, so full intensity reads as -1
// and returns to 65535.
RGBColor GetColour(const uint8_t* p) { return RGBColor{(uint16_t)GetLE16(p), (uint16_t)GetLE16(p + 2), (uint16_t)GetLE16(p + 4)}; }

// Appends exactly kTableOlderCellImageSize bytes in the order GetCellImage expects. The layout is
// fixed by the offsets there, so a field moved, widened or dropped here shifts what follows and
// must be matched in the reader.
void PutCellImage(std::vector<uint8_t>* out, const BXTableCell& c)
{
    PutLE(out, (uint16_t)c.fontNumber, 2);
    // Padding after the 16-bit font number, which keeps the style at offset 4. GetCellImage skips
    // these two bytes.
    PutLE(out, 0, 2);
    PutLE(out, (uint32_t)c.fontStyle, 4);
    PutLE(out, (uint32_t)c.fontSize, 4);
    PutColour(out, c.textColour);
    PutColour(out, c.bottomRowDividerColour);
    PutColour(out, c.rightColumnDividerColour);
    PutColour(out, c.backgroundColour);
    // Starts at 1 because the font size, index 0, has gone out already, ahead of the colours. In
    // the block form the ten fields go out together.
    for (int i = 1; i < 10; ++i) PutLE(out, (uint32_t)(c.*kCellIntegerFields[i]), 4);
    out->push_back(c.focused);
    out->push_back(c.selected);
    // Two more padding bytes, at 74 and 75, after the focused and selected bytes, so that the
    // overflow value lands at 76.
    PutLE(out, 0, 2);
    for (int32_t v : {c.textOverflow, c.reserved[0], c.reserved[1], c.reserved[2]}) PutLE(out, (uint32_t)v, 4);
    PutColour(out, c.reservedColours[0]);
    PutColour(out, c.reservedColours[1]);
}

// Reads a whole image without any bounds check of its own; ReadTable has fetched all 104 bytes
// before calling it. The cell's text is not part of the image.
void GetCellImage(const uint8_t* p, BXTableCell* c)
{
    c->fontNumber = GetLE16(p);
    c->fontStyle = GetLE32(p + 4);
    c->fontSize = GetLE32(p + 8);
    c->textColour = GetColour(p + 12);
    c->bottomRowDividerColour = GetColour(p + 18);
    c->rightColumnDividerColour = GetColour(p + 24);
    c->backgroundColour = GetColour(p + 30);
    // The base is 32, not 36, because i starts at 1: the first field is at 36 and the ninth at 68,
    // ending where the focused byte stands at 72.
    for (int i = 1; i < 10; ++i) c->*kCellIntegerFields[i] = GetLE32(p + 32 + 4 * i);
    c->focused = p[72];
    c->selected = p[73];
    c->textOverflow = GetLE32(p + 76);
    for (int i = 0; i < 3; ++i) c->reserved[i] = GetLE32(p + 80 + 4 * i);
    c->reservedColours[0] = GetColour(p + 92);
    c->reservedColours[1] = GetColour(p + 98);
}

// Reads n bytes at *offset of the file, never past its end; the offset moves by n
// whether the read succeeds or not.
class OlderFormReader {
public:
    OlderFormReader(FileObject* file, long* offset) : file_(file), offset_(offset)
    {
        const long total = file->NumberOfBytesInFile();
        end_ = total > 0 ? total : 0;
    }
    // An offset before the start or past the end counts as nothing left, so the subtraction cannot
    // wrap to a huge unsigned value.
    uint64_t Left() const { return *offset_ >= 0 && *offset_ < end_ ? (uint64_t)(end_ - *offset_) : 0; }
    int Read(void* dst, long n)
    {
        // The fit is judged and the start kept before the offset moves, since Left() depends on
        // the offset. A negative n does not fit.
        const bool fits = n >= 0 && (uint64_t)n <= Left();
        const long at = *offset_;
        *offset_ += n;
        if (!fits) return 0;
        // Reading nothing succeeds without touching the file, which is what an empty cell text
        // needs.
        return n == 0 || file_->FillBufferFromFile(at, n, dst);
    }

private:
    FileObject* file_;
    // Points at the caller's own offset, which therefore follows each read and, after a table read
    // to its end tag, stands just past that table.
    long* offset_;
    long end_ = 0;
};

} // namespace

// ---------------------------------------------------------------------------------------
// The block form

int BXTableObjects::SaveTableObject(BxFile_Handler* file)
{
    if (!file || !file->writeStartOfBlock(kTableBlockName)) return 0;
    uint16_t words[6];
    ColourToWords(frameColour, words);
    if (!file->write_rgb_48(words, 1)) return 0;
    ColourToWords(backgroundColour, words);
    if (!file->write_rgb_48(words, 1)) return 0;
    const int32_t C = (int32_t)columns.size();
    // The row count is taken from the first column, so the columns must all have the same length;
    // a missing entry makes the loop below give up with 0.
    const int32_t R = columns.empty() ? 0 : (int32_t)columns[0].size();
    // The order here is the file format: ReadTableObject picks these values out by index, C at 11
    // and R at 12. The selection's columns come before its rows, the reverse of the older form.
    const int32_t header[] = {activeCell.v,        activeCell.h,      lastRow,      lastColumn,     selectionFirstColumn,
                              selectionLastColumn, selectionFirstRow, selectionLastRow, frameFlag,  backgroundFlag,
                              frameThickness,      C,                 R};
    for (int32_t v : header)
        if (!file->write_i_32(&v, 1)) return 0;
    for (int32_t c = 0; c < C; ++c)
        for (int32_t r = 0; r < R; ++r) {
            Entry* e = EntryAt(c, r);
            if (!e) return 0;
            const BXTableCell& cell = e->cell;
            // The 16-bit font number is widened so that it can go out as a 32-bit leaf; the reader
            // narrows it again.
            const int32_t font = cell.fontNumber;
            int32_t sizes[10];
            for (int i = 0; i < 10; ++i) sizes[i] = cell.*kCellIntegerFields[i];
            const int32_t overflow[4] = {cell.textOverflow, cell.reserved[0], cell.reserved[1], cell.reserved[2]};
            if (!file->write_i_32(&font, 1) || !file->write_i_32(&cell.fontStyle, 1) || !file->write_i_32(sizes, 10)) return 0;
            for (const RGBColor* colour : {&cell.textColour, &cell.bottomRowDividerColour, &cell.rightColumnDividerColour,
                                           &cell.backgroundColour}) {
                ColourToWords(*colour, words);
                if (!file->write_rgb_48(words, 1)) return 0;
            }
            // Both reserved colours share one leaf of two items, so words is filled with six
            // values here, where the four colours above took one leaf each.
            ColourToWords(cell.reservedColours[0], words);
            ColourToWords(cell.reservedColours[1], words + 3);
            // The text is written with its length as the leaf's count and without a closing zero;
            // an empty text still gets its leaf, which the reader expects for each cell.
            if (!file->write_i_8(&cell.focused, 1) || !file->write_i_8(&cell.selected, 1) || !file->write_i_32(overflow, 4) ||
                !file->write_rgb_48(words, 2) || !file->write_i_8(e->text.data(), e->text.size()))
                return 0;
        }
    return file->writeEndOfBlock(kTableBlockName);
}

int BXTableObjects::ReadTableObject(BxFile_Handler* file)
{
    if (!file || hasOuterList) return 0;
    if (!file->ReadEncapsulatorStartRequireMatch(kTableBlockName)) return 0;
    uint16_t frame[3], back[3];
    int32_t header[13];
    if (!file->readblockrequirematch(nullptr, frame, kBlock_rgb_48, 1) ||
        !file->readblockrequirematch(nullptr, back, kBlock_rgb_48, 1))
        return 0;
    for (int32_t& v : header)
        if (!file->readblockrequirematch(nullptr, &v, kBlock_i_32, 1)) return 0;
    const int32_t C = header[11], R = header[12];
    // Counts are checked before anything is made: every cell group takes room in the file.
    if (C < 0 || R < 0 || (C == 0) != (R == 0)) {
        // A table has both columns and rows or neither, so 0 by 5 is refused as well as negative
        // counts. Past this test the casts to unsigned are exact.
        SendCharMessage("Table block: bad column or row count");
        return 0;
    }
    // The product is formed in 64 bits, where two 32-bit counts cannot overflow, and the byte
    // count is divided rather than the cells multiplied. With 3680 bytes left at most 10 cells are
    // believed.
    if ((uint64_t)C * (uint64_t)R > (uint64_t)file->GetBytesLeftToRead() / kSmallestCellGroup) {
        SendCharMessage("Table block: more cells than bytes");
        return 0;
    }
    // From here the table itself changes. A failure further on gives 0 but leaves what was read so
    // far, so the caller must go by the result. The stored last row and column, header[2] and
    // header[3], are not used.
    frameColour = WordsToColour(frame);
    backgroundColour = WordsToColour(back);
    activeCell = {header[0], header[1]};
    selectionFirstColumn = header[4];
    selectionLastColumn = header[5];
    selectionFirstRow = header[6];
    selectionLastRow = header[7];
    frameFlag = header[8];
    backgroundFlag = header[9];
    frameThickness = header[10];
    // An empty table is a good result, but whatever active cell was stored has nothing to point
    // at, so it is reset to none.
    if (C == 0) {
        activeCell = {-1, -1};
        return 1;
    }
    if (!AddColumns(C)) return 0;
    // The new columns are counted on to bring the first row with them, so a table of 4 rows asks
    // for 3 more and one of a single row for none.
    if (R > 1 && !AddRows(R - 1)) return 0;
    // The loop sits in a lambda so that its early returns leave just the lambda, and the recount
    // after it also runs for a table cut off halfway.
    auto readCells = [&]() -> int {
        for (int32_t c = 0; c < C; ++c)
            for (int32_t r = 0; r < R; ++r) {
                Entry* e = EntryAt(c, r);
                if (!e) return 0;
                BXTableCell& cell = e->cell;
                int32_t font, style, sizes[10], overflow[4];
                uint16_t colours[4][3], reserved[6];
                uint8_t focused, selected;
                if (!file->readblockrequirematch(nullptr, &font, kBlock_i_32, 1) ||
                    !file->readblockrequirematch(nullptr, &style, kBlock_i_32, 1) ||
                    !file->readblockrequirematch(nullptr, sizes, kBlock_i_32, 10))
                    return 0;
                for (auto& colour : colours)
                    if (!file->readblockrequirematch(nullptr, colour, kBlock_rgb_48, 1)) return 0;
                if (!file->readblockrequirematch(nullptr, &focused, kBlock_i_8, 1) ||
                    !file->readblockrequirematch(nullptr, &selected, kBlock_i_8, 1) ||
                    !file->readblockrequirematch(nullptr, overflow, kBlock_i_32, 4) ||
                    !file->readblockrequirematch(nullptr, reserved, kBlock_rgb_48, 2))
                    return 0;
                char* text = nullptr;
                if (!file->readCstringblock(&text)) return 0;
                // The cell is filled once all its leaves have been read, so a damaged group leaves
                // its cell as it was rather than half replaced.
                cell.fontNumber = (int16_t)font;
                cell.fontStyle = style;
                for (int i = 0; i < 10; ++i) cell.*kCellIntegerFields[i] = sizes[i];
                cell.textColour = WordsToColour(colours[0]);
                cell.bottomRowDividerColour = WordsToColour(colours[1]);
                cell.rightColumnDividerColour = WordsToColour(colours[2]);
                cell.backgroundColour = WordsToColour(colours[3]);
                cell.focused = focused;
                cell.selected = selected;
                cell.textOverflow = overflow[0];
                for (int i = 0; i < 3; ++i) cell.reserved[i] = overflow[1 + i];
                cell.reservedColours[0] = WordsToColour(reserved);
                cell.reservedColours[1] = WordsToColour(reserved + 3);
                SetCellContent(c, r, text);
                // The buffer came from readCstringblock and is this function's to release, once
                // the cell has been given the text.
                std::free(text);
            }
        return 1;
    };
    // Selected flags come straight from the file: count them whatever the outcome.
    const int good = readCells();
    RecountSelectedCells();
    return good;
}

// ---------------------------------------------------------------------------------------
// The older form

long BXTableObjects::SaveReturnBytesWritten(FileObject* file, long offset)
{
    // The answer is a byte count, with -1 for failure, unlike the 1 and 0 of the block form. Two
    // cells holding "ab" and nothing take 76 + 2 * 108 + 2 + 12 = 306 bytes.
    if (!file) return -1;
    // The whole image is built in memory and written in one call, so running out of memory on the
    // way leaves the file untouched.
    std::vector<uint8_t> out;
    try {
        out.insert(out.end(), kTableOlderStartTag, kTableOlderStartTag + kTableOlderTagSize);
        PutColour(&out, frameColour);
        PutColour(&out, backgroundColour);
        const int32_t C = (int32_t)columns.size();
        const int32_t R = columns.empty() ? 0 : (int32_t)columns[0].size();
        for (int32_t v : {activeCell.v, activeCell.h, lastRow, lastColumn, selectionFirstRow, selectionLastRow,
                          selectionFirstColumn, selectionLastColumn, frameFlag, backgroundFlag, frameThickness, C, R})
            PutLE(&out, (uint32_t)v, 4);
        for (const Column& column : columns)
            for (const Entry& e : column) {
                PutCellImage(&out, e.cell);
                PutLE(&out, (uint32_t)e.text.size(), 4);
                out.insert(out.end(), e.text.begin(), e.text.end());
            }
        out.insert(out.end(), kTableOlderEndTag, kTableOlderEndTag + kTableOlderTagSize);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    if (!file->WriteBufferToFileNew((unsigned long long)offset, out.data(), out.size())) return -1;
    return (long)out.size();
}

int BXTableObjects::ReadTable(FileObject* file, long* offset)
{
    if (!file || !offset || hasOuterList) return 0;
    OlderFormReader in(file, offset);
    char tag[kTableOlderTagSize];
    if (!in.Read(tag, kTableOlderTagSize) || std::memcmp(tag, kTableOlderStartTag, kTableOlderTagSize) != 0) return 0;
    uint8_t header[kTableOlderHeaderSize - kTableOlderTagSize];
    if (!in.Read(header, sizeof header)) return 0;
    // Offsets in header count from after the start tag: two colours fill 0 to 11, then thirteen
    // 32-bit values follow from 12, which puts the counts last at 56 and 60.
    const int32_t C = GetLE32(header + 56), R = GetLE32(header + 60);
    if (C < 0 || R < 0 || (C == 0) != (R == 0)) {
        SendCharMessage("Older table: bad column or row count");
        return 0;
    }
    // The end tag's 12 bytes are set aside before dividing, and the min keeps the subtraction from
    // wrapping when fewer remain. With 228 bytes left, (228 - 12) / 108 allows 2 cells; with 5
    // left, none.
    if ((uint64_t)C * (uint64_t)R > (in.Left() - std::min<uint64_t>(in.Left(), kTableOlderTagSize)) / kSmallestOlderCell) {
        SendCharMessage("Older table: more cells than bytes");
        return 0;
    }
    frameColour = GetColour(header);
    backgroundColour = GetColour(header + 6);
    activeCell = {GetLE32(header + 12), GetLE32(header + 16)};
    selectionFirstRow = GetLE32(header + 28);
    selectionLastRow = GetLE32(header + 32);
    selectionFirstColumn = GetLE32(header + 36);
    selectionLastColumn = GetLE32(header + 40);
    frameFlag = GetLE32(header + 44);
    backgroundFlag = GetLE32(header + 48);
    frameThickness = GetLE32(header + 52);
    if (C == 0) {
        activeCell = {-1, -1};
    } else {
        if (!AddColumns(C)) return 0;
        if (R > 1 && !AddRows(R - 1)) return 0;
    }
    std::string text;
    auto readCells = [&]() -> int {
        for (int32_t c = 0; c < C; ++c)
            for (int32_t r = 0; r < R; ++r) {
                Entry* e = EntryAt(c, r);
                uint8_t image[kTableOlderCellImageSize + 4];
                // The image and the text length that follows it are fetched together, which is why
                // the buffer has 4 bytes more than an image.
                if (!e || !in.Read(image, sizeof image)) return 0;
                const int32_t n = GetLE32(image + kTableOlderCellImageSize);
                // Texts of any length are kept; a negative length or one past the end is refused.
                if (n < 0 || (uint64_t)n > in.Left()) {
                    SendCharMessage("Older table: bad text length");
                    return 0;
                }
                try {
                    // The string is sized first and then read into directly. The length has been
                    // checked against the file, but a big file can still ask for more than memory
                    // holds, which ends as a failed read.
                    text.assign((size_t)n, '\0');
                } catch (const std::bad_alloc&) {
                    return 0;
                }
                if (!in.Read(text.data(), n)) return 0;
                GetCellImage(image, &e->cell);
                // The string is assigned with its length, so zero bytes inside a stored text are
                // kept.
                e->text = text;
            }
        return 1;
    };
    const int good = readCells();
    RecountSelectedCells();
    if (!good) return 0;
    // An empty table comes here too and needs its end tag. A wrong tag gives 0 even though the
    // cells have already been filled.
    if (!in.Read(tag, kTableOlderTagSize) || std::memcmp(tag, kTableOlderEndTag, kTableOlderTagSize) != 0) return 0;
    return 1;
}

// ---------------------------------------------------------------------------------------
// Clipboard text

Handle BXTableObjects::BuildTextHandleForExternalScrapScrap()
{
    // The range is the rectangle around the selection, and each cell in it goes into the text,
    // selected or not.
    longRect range;
    if (!EnsureCurrentSelectionReflectsEncapsulatingArea(&range)) return nullptr;
    if (range.top < 0 || range.bottom < 0 || range.left < 0 || range.right < 0) return nullptr;
    size_t length = 0;
    for (long r = range.top; r <= range.bottom; ++r)
        for (long c = range.left; c <= range.right; ++c) {
            Entry* e = EntryAt(c, r);
            // One separator is counted per cell, and a missing entry counts as an empty text. The
            // last cell needs none, hence the 1 taken off below.
            length += (e ? e->text.size() : 0) + 1;
        }
    length -= 1;
    Handle h = NewHandle((Size)length);
    if (!h) return nullptr;
    // The handle's block may move while unlocked, so it stays locked as long as bytes points into
    // it.
    HLock(h);
    char* bytes = *h;
    // Filling with tabs first means the loop need only copy texts and step over the separators.
    // Cells a, b over c and an empty one give "a", tab, "b", return, "c", tab: 6 bytes, with no
    // closing zero.
    std::memset(bytes, '\t', length);
    size_t at = 0;
    for (long r = range.top; r <= range.bottom; ++r) {
        for (long c = range.left; c <= range.right; ++c) {
            Entry* e = EntryAt(c, r);
            if (e && !e->text.empty()) std::memcpy(bytes + at, e->text.data(), e->text.size());
            at += (e ? e->text.size() : 0) + 1;
        }
        // The separator just passed ended the row, so its tab becomes a return. The last row is
        // left out because at - 1 is then one past the end of the block.
        if (r < range.bottom) bytes[at - 1] = '\r';
    }
    HUnlock(h);
    return h;
}

Handle BXTableObjects::CopySelectedSells(char*** text)
{
    Handle h = BuildTextHandleForExternalScrapScrap();
    // The same handle is handed out both ways, not a second copy, so it must be disposed of once.
    if (text) *text = h;
    return h;
}

Handle BXTableObjects::CutSelectedSells(char*** text)
{
    // The text is built from the live cells, so it has to be taken before they are cleared.
    Handle h = CopySelectedSells(text);
    ClearAllSelectedCells();
    return h;
}

// ---------------------------------------------------------------------------------------
// Copies

BXTableObjects* BXTableObjects::CreateClone()
{
    // This variable works both ways: it carries the font size into the constructor and comes back
    // holding the outcome, where 1 means the table was made. A local copy keeps defaultFontSize
    // from being overwritten.
    int fontSize = defaultFontSize;
    BXTableObjects* clone =
        new (std::nothrow) BXTableObjects(lastColumn + 1, lastRow + 1, &selectionColour, editingSession, &fontSize);
    if (!clone) return nullptr;
    if (fontSize != 1) {
        delete clone;
        return nullptr;
    }
    clone->frameColour = frameColour;
    clone->backgroundColour = backgroundColour;
    clone->activeCell = activeCell;
    clone->backgroundFlag = backgroundFlag;
    clone->frameFlag = frameFlag;
    clone->frameThickness = frameThickness;
    for (long c = 0; c <= lastColumn; ++c)
        for (long r = 0; r <= lastRow; ++r) {
            Entry* from = EntryAt(c, r);
            Entry* to = clone->EntryAt(c, r);
            if (!from || !to) continue;
            to->cell = from->cell;
            to->text = from->text;
        }
    // The selected flags came across inside the copied cells, past the functions that select, so
    // the clone's count has to be rebuilt.
    clone->RecountSelectedCells();
    return clone;
}

BXTableObjects* CreateMatrixTable(double** columnValues, long columnCount, long rowCount, char** columnNames, char** rowNames,
                                  char* title, int, int colourCode, RGBColor* palette)
{
    if (!columnValues || columnCount <= 0 || rowCount <= 0) return nullptr;
    int ok = 0;
    BXTableObjects* table = new (std::nothrow) BXTableObjects(&ok);
    if (!table) return nullptr;
    table->SetDefaultWidthAndHeight(60, 12);
    // Row names go into column 0 and column 1 stays empty between them and the values, so the
    // values then start at column 2.
    const long labelColumns = rowNames ? 2 : 0;
    long first;
    if (columnNames && title) first = 2;
    else if (columnNames) first = 0;
    else if (title) first = 4;
    else first = 2;
    table->AddColumns(columnCount + labelColumns);
    // With first at 2 and 3 values the last row is 4, so 4 rows are added to the one the columns
    // bring. Nothing is added when that last row is 0.
    if (first + rowCount - 1 > 0) table->AddRows(first + rowCount - 1);
    for (long j = 0; j < columnCount; ++j) {
        if (columnNames && columnNames[j]) table->SetCellContent(labelColumns + j, 2, columnNames[j]);
        for (long i = 0; i < rowCount; ++i)
            if (columnValues[j]) table->SetCellContent(labelColumns + j, first + i, columnValues[j][i]);
    }
    if (rowNames)
        for (long i = 0; i < rowCount; ++i)
            if (rowNames[i]) table->SetCellContent(0, first + i, rowNames[i]);
    table->SelectAll();
    if (colourCode) {
        // Colour coding works on the selection, so everything was selected above and column 0 and
        // row 0 are taken out again before the colours are applied.
        table->UnSelectColumn(0);
        table->UnSelectRow(0);
        table->ColorCodeSelectedCells(palette);
    }
    table->SetCellTextJustification(0, 0, kTableJustifyCentre);
    table->SetCellFontSize(0, 0, 8);
    table->UnSelectAll();
    table->SelectColumn(0);
    table->SetCellTextJustification(0, 0, kTableJustifyLeft);
    // The table goes back with column 0 still selected, and belongs to the caller, who must delete
    // it.
    return table;
}
