// The worksheet file: binding a sheet to its file, recognising a file's version, and the
// writer and reader of the current version ("BX_WS_MAC_2004").
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "model/database/BXDataBaseNode.h"
#include "model/files/MappedFileBytes.h"
#include "model/files/WorksheetFileParts.h"
#include "model/files/WorksheetPackets.h"
#include "model/worksheet/BigEndianBuffer.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
// Takes a sheet to and from its file. Reading starts with the first bytes: their tags choose a
// version's reader, or the tab-delimited text reader when no tag opens the file. The current
// format is a fixed header, four tables of offsets, and the packets and window-state block that
// the offsets point to. The writer therefore sends zeros for the tables first, notes each packet's
// offset as it goes and writes the tables last. The reader follows the tables back, through a
// mapping of the file where there is one and through buffered reads otherwise.
constexpr char kWorksheetFileOpenTag[] = "<FileFormat>";
constexpr char kWorksheetFileCloseTag[] = "</FileFormat>";
constexpr char kCurrentVersion[] = "BX_WS_MAC_2004";
// 39 bytes of tags, 8 of counts, 24 for six numbers, 32 for four doubles, 16 for the matrix
// values, 20 for the delimiters and 2 for two characters come to 141, where the name field starts.
// Its 256 bytes and two 8-byte block offsets make 413.
constexpr size_t kHeaderSize = 413;        // up to the offset tables
constexpr size_t kNameFieldOffset = 141;
constexpr size_t kWorksheetFileNameFieldSize = 256;
// 141 + 256. The writer comes back to this position at the end to put in the block offsets and the
// tables behind them.
constexpr size_t kBlockOffsetsAt = 397;
// The recogniser looks at no more than this many bytes: every tag and its two numbers
// lie well inside them.
constexpr size_t kRecognitionPrefix = 1024;
// The writer gathers this many bytes of object packets before sending them.
constexpr size_t kStagedObjectBytes = 2 << 20;

// Letter case is ignored here, while the version readers compare the tag's bytes exactly.
int SameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

int ParseInt(const std::string& token, int* value)
{
    // Eleven characters are enough for -2147483648. The number must fill the whole token, so 12x
    // is refused, and *value is written only on success.
    if (token.empty() || token.size() > 11) return 0;
    char* end = nullptr;
    long v = std::strtol(token.c_str(), &end, 10);
    if (*end || v < INT32_MIN || v > INT32_MAX) return 0;
    *value = static_cast<int>(v);
    return 1;
}

void ShowProgress(int percent, const char* text) { ShowWorksheetReadProgress(percent, text); }

// Writes a count and then 12 bytes an entry: two numbers, held in the item's first 8 bytes in the
// machine's order, and four zero bytes. A missing list becomes a count of 0, which
// ReadWindowStateBlock turns into an empty list.
int WriteRanges(BigEndianWriter* w, VoidPointerStack* list)
{
    int32_t a = list ? list->Howmany() : 0;
    w->I32(a);
    if (!list) return !w->Failed();
    for (void* p = list->GetFirst(); p; p = list->GetNext()) {
        int32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, static_cast<char*>(p) + 4, 4);
        w->I32(first);
        w->I32(last);
        w->Zeros(4);
    }
    return !w->Failed();
}

// The object packets of a version 2 file, read where they lie in a mapping of the file (or,
// without one, through a window of the file a few megabytes long) and turned into rows a
// run at a time: each run's records made side by side in one go and its entries appended
// to the object list at once, so that a million rows cost neither a read nor a heap block
// each. Every length is checked as the packet reader checks it; 0 at the first packet that
// fails, the rows before it kept in the list.
int ReadObjectPacketRuns(FileObject* file, unsigned long long length, int32_t m, PacketOffsetTable offsets,
                         SearchableBxNamedObjectList* list, const MappedFileBytes* mapping)
{
    // An object that holds no mapping counts as none. With a mapping the length is cut to what is
    // mapped, and the window is never used.
    if (mapping && !mapping->Mapped()) mapping = nullptr;
    if (mapping) length = std::min(length, mapping->Length());
    constexpr size_t kRunRows = 16384;
    constexpr unsigned long long kWindowBytes = 4ull << 20;
    std::vector<char> window;
    unsigned long long windowAt = 0, windowLength = 0;
    std::vector<const char*> names;
    std::vector<size_t> lengths;
    std::vector<const char*> flats;
    std::vector<ObjectParameters*> records;
    names.reserve(kRunRows);
    lengths.reserve(kRunRows);
    flats.reserve(kRunRows);
    // The progress goes from 5 to 75 over the rows, a step each time another seventieth of
    // them is read: counted down in whole rows, since a sum of fractions for each of a
    // million rows was a fifth of this loop.
    const int32_t rowsPerStep = m / 70 + 1;
    // With 1000000 rows a step is 14286 rows, so 69 steps are shown and the last is 74; with 10
    // rows each row is a step. The added 1 keeps a step from being zero rows.
    int32_t untilShown = rowsPerStep;
    int shown = 5;
    // The rows gathered so far, appended; their names and flat records lie in the window.
    auto flush = [&]() {
        const size_t n = names.size();
        if (n == 0) return 1;
        // Entry i of names, lengths, flats and records belongs to the same row, so the four must
        // always grow and be cleared together.
        records.resize(n);
        if (!ObjectParameters::MakeRecords(n, records.data(), flats.data(), ReadFlattenedObjectParameters)) return 0;
        int ok = 0;
        if (!list->InsertRun(static_cast<int32_t>(n), names.data(), lengths.data(),
                             reinterpret_cast<void* const*>(records.data()), &ok) ||
            !ok) {
            // The list did not take the run, so its records are still owned here.
            ObjectParameters::DeleteRecords(records.data(), n);
            return 0;
        }
        names.clear();
        lengths.clear();
        flats.clear();
        return 1;
    };
    // The n bytes at offset, read into the window first when it does not hold them (the
    // rows gathered from the old window appended before it is read over); null when they
    // lie outside the file or cannot be read.
    // With a mapping of the file, the bytes where they lie (checked against its length).
    auto bytesAt = [&](unsigned long long offset, unsigned long long n) -> const char* {
        // Testing offset first keeps length - offset from wrapping. An offset of ~0ULL, which
        // stands for a table entry that could not be used, ends here.
        if (offset > length || n > length - offset) return nullptr;
        if (mapping) return reinterpret_cast<const char*>(mapping->At(offset, n));
        if (offset >= windowAt && n <= windowLength && offset - windowAt <= windowLength - n)
            return window.data() + (offset - windowAt);
        // The gathered names and flat records are pointers into the window. Refilling or resizing
        // it would change them or leave them dangling, so those rows are turned into records
        // first.
        if (!flush()) return nullptr;
        // Usually 4 MiB, or what is left of the file. A single packet of 6 MiB gets a window of 6
        // MiB; the first test has already shown that n stays within the file.
        const unsigned long long wanted = std::max(n, std::min(kWindowBytes, length - offset));
        window.resize(static_cast<size_t>(wanted));
        // Emptied before the read, so that after a failure the window does not claim to hold its
        // old range.
        windowLength = 0;
        if (!file->FillBufferFromFile(static_cast<long>(offset), static_cast<long>(wanted), window.data()))
            return nullptr;
        windowAt = offset;
        windowLength = wanted;
        return window.data();
    };
    // A packet is its length L and then L bytes: the name's length k, the k bytes of the name and
    // the flat record. The head is fetched apart because L says how much more to ask for. Fetching
    // the rest may refill the window, so head must not be used after that.
    for (int32_t i = 0; i < m; ++i) {
        const unsigned long long at = offsets[static_cast<size_t>(i)];
        const char* head = bytesAt(at, 4);
        if (!head) return 0;
        const int32_t L = static_cast<int32_t>(BigEndian32At(head));
        // The 4 bytes at this offset were found within the file, so length - at - 4 cannot wrap.
        // 36 is the 4 bytes of k plus the 32 that must follow the name.
        if (L < 36 || static_cast<unsigned long long>(L) > length - at - 4) return 0;
        const char* bytes = bytesAt(at + 4, static_cast<unsigned long long>(L));
        if (!bytes) return 0;
        const int32_t k = static_cast<int32_t>(BigEndian32At(bytes));
        // With a name of 10 bytes L must be at least 46. The sum is taken in 64 bits, as a k near
        // the top of its range would overflow 32.
        if (k < 0 || static_cast<int64_t>(L) < 36 + static_cast<int64_t>(k)) return 0;
        // The name carries no terminating zero that could be counted on, so its length goes along
        // with the pointer.
        names.push_back(bytes + 4);
        lengths.push_back(static_cast<size_t>(k));
        flats.push_back(bytes + 4 + k);
        if (names.size() == kRunRows && !flush()) return 0;
        if (--untilShown == 0) {
            untilShown = rowsPerStep;
            ShowProgress(++shown, "Reading object packets");
        }
    }
    // Appends the last, partly filled run. With no rows there is nothing to append and the answer
    // is 1.
    return flush();
}

} // namespace

// Tokens of the text header: white space separates them, each of ",<>/" is a token of
// its own, and double-quoted text is one token.
std::vector<std::string> HeaderTokens(const std::string& text)
{
    // The header <FileFormat>OldCoreSys</FileFormat> 12 3 gives ten tokens: <, FileFormat, >,
    // OldCoreSys, <, /, FileFormat, >, 12 and 3. Read and LegacyTokens count on these positions.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        // isspace takes values of unsigned char; a byte above 127 could be negative as a plain
        // char.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::strchr(",<>/", c)) {
            out.emplace_back(1, static_cast<char>(c));
            ++i;
        } else if (c == '"') {
            size_t end = text.find('"', i + 1);
            // A quote without a partner ends the scan, and the tokens found so far are still
            // returned.
            if (end == std::string::npos) break;
            out.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t start = i;
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) &&
                   !std::strchr(",<>/\"", text[i]) && text[i] != 0)
                ++i;
            if (i < text.size() && text[i] == 0) {
                out.push_back(text.substr(start, i - start));
                break;   // binary data follows
            }
            out.push_back(text.substr(start, i - start));
        }
    }
    return out;
}


// The window-state block: page format, info text, cell selection and the two range
// lists. Its numbers are big-endian, or little-endian where a version wrote them so.
int ReadWindowStateBlock(FileObject* file, unsigned long long length, int64_t pageOffset, int64_t infoOffset,
                         int little, ComRecordBetweenWindowAndData* windowState)
{
    do {
        ShowProgress(90, "Reading miscellaneous");
        // Success proves that at + 4 lies within the file, which the subtractions after each call
        // count on. The sign of the value is left to the caller to check.
        auto readLength = [&](unsigned long long at, int32_t* value) {
            unsigned char b[4];
            if (at > length || 4 > length - at || !file->FillBufferFromFile(static_cast<long>(at), 4, b)) return 0;
            BigEndianReader lr(b, 4);
            lr.SetLittleEndian(little);
            return lr.I32(value);
        };
        int32_t p = 0, q = 0;
        if (pageOffset < 0 || !readLength(static_cast<unsigned long long>(pageOffset), &p) || p < 0) return 0;
        unsigned long long at = static_cast<unsigned long long>(pageOffset) + 4;
        if (static_cast<unsigned long long>(p) > length - at) return 0;
        if (p > 0) {
            // The handle is stored in windowState before it is filled, so after a failed read it
            // is still there for the owner of the record.
            windowState->pageFormat = NewHandle(p);
            if (!windowState->pageFormat) {
                SendCharMessage("Failed to obtain Pageformat record");
                return 0;
            }
            if (!file->FillBufferFromFile(static_cast<long>(at), p, *windowState->pageFormat)) return 0;
        }
        if (infoOffset < 0 || !readLength(static_cast<unsigned long long>(infoOffset), &q) || q < 0) return 0;
        at = static_cast<unsigned long long>(infoOffset) + 4;
        if (static_cast<unsigned long long>(q) > length - at) return 0;
        if (q > 0) {
            windowState->infoText = NewHandle(q);
            if (!windowState->infoText) {
                SendCharMessage("Failed to obtain Notebook record");
                return 0;
            }
            char* units = *windowState->infoText;
            if (!file->FillBufferFromFile(static_cast<long>(at), q, units)) return 0;
            // The units are kept in the machine's order. Big-endian bytes 00 41 and little-endian
            // bytes 41 00 both give 0x0041, on any machine. An odd last byte is left as it is.
            for (int32_t u = 0; u + 1 < q; u += 2) {
                unsigned char hi = static_cast<unsigned char>(units[little ? u + 1 : u]);
                unsigned char lo = static_cast<unsigned char>(units[little ? u : u + 1]);
                uint16_t v = static_cast<uint16_t>((hi << 8) | lo);
                std::memcpy(units + u, &v, 2);
            }
        }
        // The selection and the ranges have no offset of their own: they follow the info text
        // directly.
        at += static_cast<unsigned long long>(q);
        // Four selection numbers and the count of the first range list. Only 16 of the 20 bytes
        // are stepped over below, because readRanges reads that count again.
        unsigned char selection[20];
        if (at > length || sizeof selection > length - at ||
            !file->FillBufferFromFile(static_cast<long>(at), sizeof selection, selection))
            return 0;
        BigEndianReader sr(selection, sizeof selection);
        sr.SetLittleEndian(little);
        for (int32_t& c : windowState->cellSelection) sr.I32(&c);
        at += 16;
        // Moves at past the list it reads, so the two calls must stay in file order, objects
        // before variables. A count of 0 still makes an empty list.
        auto readRanges = [&](VoidPointerStack** list) {
            int32_t count = 0;
            if (!readLength(at, &count) || count < 0) return 0;
            at += 4;
            // 100 entries need 1200 bytes in the rest of the file. Tested before the buffer is
            // made, so the count cannot ask for more memory than the file has bytes.
            if (12 * static_cast<unsigned long long>(count) > length - at) return 0;
            std::vector<char> bytes(12 * static_cast<size_t>(count));
            if (count && !file->FillBufferFromFile(static_cast<long>(at), static_cast<long>(bytes.size()),
                                                         bytes.data()))
                return 0;
            at += bytes.size();
            *list = new (std::nothrow) VoidPointerStack();
            if (!*list) return 0;
            BigEndianReader rr(bytes.data(), bytes.size());
            rr.SetLittleEndian(little);
            for (int32_t i = 0; i < count; ++i) {
                // An item is 12 raw bytes: the two numbers in the machine's order, where
                // WriteRanges looks for them, and four bytes copied as they stand. Once pushed it
                // is the list's.
                char* item = new (std::nothrow) char[12];
                if (!item) return 0;
                int32_t first = 0, last = 0;
                rr.I32(&first);
                rr.I32(&last);
                std::memcpy(item, &first, 4);
                std::memcpy(item + 4, &last, 4);
                rr.Bytes(item + 8, 4);
                if (!(*list)->Push(item)) {
                    delete[] item;
                    return 0;
                }
            }
            return 1;
        };
        if (!readRanges(&windowState->objectRanges) || !readRanges(&windowState->variableRanges)) return 0;
    } while (false);
    return 1;
}


// ---- binding ------------------------------------------------------------------------------------

int BXDataSheet::BuildFileObject(char* fileName, FSSpec* spec)
{
    if (!fileName || !spec) return 0;
    int ok = 0;
    // The new object is made before the old one is let go, so a failure leaves the sheet with the
    // file it had.
    FileObject* made = new (std::nothrow) FileObject(fileName, spec->vRefNum, spec->parID, &ok);
    if (!made || !ok) {
        delete made;
        return 0;
    }
    // A file object borrowed from a node is not the sheet's to delete.
    if (!dataBorrowedFromNode) delete fileObject;
    fileObject = made;
    fileSpec = *spec;
    hasAssociatedFile = 1;
    return 1;
}

// Binds the sheet to a file known only by its number. fileSpec and hasAssociatedFile stay as they
// were, so GetSheetsFFSpec answers as before.
int BXDataSheet::MakeLiveFileObjectFromRefnum(short refNum)
{
    FileObject* made = new (std::nothrow) FileObject(static_cast<int>(refNum));
    if (!made) return 0;
    if (!dataBorrowedFromNode) delete fileObject;
    fileObject = made;
    return 1;
}

// The object is deleted only where the sheet owns it, but the pointer is cleared in both cases.
void BXDataSheet::ForgetBorrowedFileObject()
{
    if (!dataBorrowedFromNode) delete fileObject;
    fileObject = nullptr;
}

// Sets the spec without touching fileObject. On null a message goes out and the old spec stays.
void BXDataSheet::TakeACopyOfTheFSSpec(FSSpec* spec)
{
    if (!spec) {
        SendCharMessage("@ &&**917");
        return;
    }
    fileSpec = *spec;
    hasAssociatedFile = 1;
}

// The pointer leads into the sheet itself, so it ends with the sheet and sees every later change
// of fileSpec. It is null while no file is associated.
FSSpec* BXDataSheet::GetSheetsFFSpec()
{
    if (!hasAssociatedFile) {
        SendCharMessage("Dont hav FFSPEC");
        return nullptr;
    }
    return &fileSpec;
}

// ---- recognising ----------------------------------------------------------------------------------

int BXDataSheet::Read(ComRecordBetweenWindowAndData* windowState)
{
    InitComRecord(windowState);
    if (!fileObject) return 0;
    if (!fileObject->OpenBinaryFileForRead()) {
        fileObject->ErrorState();
        return 0;
    }
    long total = fileObject->NumberOfBytesInFile();
    size_t n = total > 0 ? static_cast<size_t>(std::min<long>(total, kRecognitionPrefix)) : 0;
    std::string prefix(n, '\0');
    int readOk = n == 0 || fileObject->FillBufferFromFile(0, static_cast<long>(n), prefix.data());
    // CloseFile stands first in the test so that it runs after a failed read too. The file has to
    // be closed here because the chosen reader opens it again.
    if (!fileObject->CloseFile() || !readOk) {
        fileObject->ErrorState();
        return 0;
    }
    std::vector<std::string> t = HeaderTokens(prefix);
    // An empty file has no tokens and goes to the text reader as well.
    if (t.empty() || t[0] != "<") return ReadTabdelimetdTextNew();
    if (t.size() < 4 || !SameWord(t[1], "FileFormat") || t[2] != ">") return 0;
    std::string tag = t[3];
    // Position 11 is the second digit of the number, so 1504 is treated as 1004 and 2504 as 2004.
    if (SameWord(tag, "BX_WS_MAC_1504") || SameWord(tag, "BX_WS_MAC_2504")) tag[11] = '0';
    int closed = t.size() >= 8 && t[4] == "<" && t[5] == "/" && SameWord(t[6], "FileFormat") && t[7] == ">";
    if (!closed) return 0;
    // For these two the counts follow the closing tag, as tokens 8 and 9. Their readers then split
    // the whole file again from its start.
    if (SameWord(tag, "OldCoreSys") || SameWord(tag, "SimpleCoreMatrix")) {
        int a = 0, b = 0;
        if (t.size() < 10 || !ParseInt(t[8], &a) || !ParseInt(t[9], &b)) return 0;
        return SameWord(tag, "OldCoreSys") ? ReadOldCoreSysFile(a, b) : ReadSimpleCoreMatrix(a, b);
    }
    if (SameWord(tag, "BX_WS_MAC_0002")) return ReadWorkSheet2(windowState) == 1 ? 1 : 0;
    if (SameWord(tag, "BX_WS_MAC_1003")) return ReadWorkSheet2_Version2_EarlyTest(windowState) == 1 ? 1 : 0;
    if (SameWord(tag, "BX_WS_MAC_1004") || SameWord(tag, "BX_WS_MAC_2004"))
        return ReadWorkSheet2_Version2(windowState) == 1 ? 1 : 0;
    return 0;
}

// ---- writing ------------------------------------------------------------------------------------

int BXDataSheet::SaveVersion2_0(ComRecordBetweenWindowAndData* windowState)
{
    ComRecordBetweenWindowAndData empty;
    InitComRecord(&empty);
    if (!windowState) windowState = &empty;
    int32_t n = variableList ? variableList->Howmany() : 0;
    int32_t m = objectList ? objectList->Howmany() : 0;
    if (!fileObject || (!variableList && !objectList) || static_cast<int64_t>(n) + m < 1) return 0;
    if (!fileObject->OpenBinaryFileForWrite()) {
        fileObject->ErrorState();
        return 0;
    }
    int result = 0;
    do {
        // Header with zero offsets, then zero tables.
        std::vector<char> header(kHeaderSize + 24 * static_cast<size_t>(n) + 8 * static_cast<size_t>(m), 0);
        BigEndianWriter w(header.data(), header.size());
        w.Bytes(kWorksheetFileOpenTag, 12);
        w.Bytes(kCurrentVersion, 14);
        w.Bytes(kWorksheetFileCloseTag, 13);
        w.I32(n);
        w.I32(m);
        // Two settings share one 32-bit number, which the reader takes apart with
        // UnpackColorIndexAndMarkerSize.
        w.I32(PackColorIndexAndMarkerSize(windowState->colorIndex, windowState->markerSize));
        w.I32(windowState->markerNumber);
        w.I32(windowState->fontSizeChoice);
        w.I32(windowState->width);
        w.I32(windowState->height);
        w.I32(objectNameColumnWidth);
        w.F64(matrixCoordinates.xStart);
        w.F64(matrixCoordinates.xEnd);
        w.F64(matrixCoordinates.yStart);
        w.F64(matrixCoordinates.yEnd);
        for (int32_t v : matrixCoordinates.values) w.I32(v);
        w.I32(delimiterTab);
        w.I32(delimiterComma);
        w.I32(delimiterSemicolon);
        w.I32(delimiterSpace);
        w.I32(delimiterOther);
        w.U8(static_cast<uint8_t>(delimiterOtherCharacter));
        w.U8(static_cast<uint8_t>(quoteCharacter));
        // The name field: the name (cut at a character boundary), a zero byte, '-' fill.
        size_t k = UTF8CutLength(std::string_view(name, std::strlen(name)), kWorksheetFileNameFieldSize - 1);
        // Laid straight into the header, behind what w has written. The name Ab gives A, b, a zero
        // byte and 253 dashes.
        std::memset(header.data() + kNameFieldOffset, '-', kWorksheetFileNameFieldSize);
        std::memcpy(header.data() + kNameFieldOffset, name, k);
        header[kNameFieldOffset + k] = 0;
        // With n = 2 and m = 10 this writes 413 + 48 + 80 = 541 bytes, and the first object packet
        // goes to offset 541.
        if (w.Failed() || !fileObject->WriteBufferToFileNew(0, header.data(), header.size())) break;
        unsigned long long offset = header.size();

        std::vector<unsigned long long> dataOffsets(n), nameOffsets(n), descriptionOffsets(n), objectOffsets(m);
        int good = 1;
        // The object packets, one per row, are gathered and go to the file in large blocks.
        std::vector<char> staged;
        staged.reserve(kStagedObjectBytes + 4096);
        unsigned long long stagedAt = offset;
        // stagedAt moves on even when the write failed; the answer then ends the loops through
        // good, and the save stops before the figure is used.
        auto sendStaged = [&] {
            int sent = fileObject->WriteBufferToFileNew(stagedAt, staged.data(), staged.size());
            stagedAt += staged.size();
            staged.clear();
            return sent;
        };
        // The rows' records and names are taken from the list a batch at a time.
        constexpr int32_t kBatch = 1024;
        void* records[kBatch];
        char* names[kBatch];
        for (int32_t first = 0; first < m && good; first += kBatch) {
            const int32_t want = std::min(kBatch, m - first);
            if (objectList->CopyDataAbsoluteRange(first, want, records) != want ||
                objectList->CopyTextsAbsoluteRange(first, want, names) != want) {
                good = 0;
                break;
            }
            for (int32_t k = 0; k < want && good; ++k) {
                // The packet's place is what has been sent plus what is still waiting: with
                // stagedAt at 541 and 60 bytes waiting it is 601. It must be taken before the
                // append, which makes staged longer.
                objectOffsets[first + k] = stagedAt + staged.size();
                good = AppendObjectPacket(&staged, names[k], static_cast<ObjectParameters*>(records[k]));
                if (good && staged.size() >= kStagedObjectBytes) good = sendStaged();
            }
        }
        if (good && !staged.empty()) good = sendStaged();
        offset = stagedAt;
        // Names, descriptions and data go out in three passes. An offset is noted before its
        // write, because the write moves offset on to the next packet.
        for (int32_t i = 0; i < n && good; ++i) {
            int ok = 0;
            VariableObjectIO io(fileObject, variableList->GetPointerToTextAbsolutePos(i), nullptr, &ok);
            nameOffsets[i] = offset;
            good = ok && io.WriteNameNew(&offset);
        }
        for (int32_t i = 0; i < n && good; ++i) {
            auto* column = GetVariableObject(i);
            int ok = 0;
            VariableObjectIO io(fileObject, variableList->GetPointerToTextAbsolutePos(i), column, &ok);
            descriptionOffsets[i] = offset;
            good = ok && column && io.WriteDescriptionNew(&offset);
        }
        for (int32_t i = 0; i < n && good; ++i) {
            auto* column = GetVariableObject(i);
            if (!column) {
                good = 0;
                break;
            }
            column->CleanYourself();
            int ok = 0;
            VariableObjectIO io(fileObject, variableList->GetPointerToTextAbsolutePos(i), column, &ok);
            dataOffsets[i] = offset;
            good = ok && io.WriteDataNew(&offset);
        }
        if (!good) break;

        // The window-state block.
        Handle page = windowState->pageFormat;
        Handle info = windowState->infoText;
        long p = page ? GetHandleSize(page) : 0;
        long q = info ? GetHandleSize(info) : 0;
        // The info text is written in 16-bit units, so a size of 7 counts as 6.
        q &= ~1L;
        int32_t a = windowState->objectRanges ? windowState->objectRanges->Howmany() : 0;
        int32_t b = windowState->variableRanges ? windowState->variableRanges->Howmany() : 0;
        // Counts the same parts that are written below; a part added there must be added here too,
        // or bw runs out of room.
        std::vector<char> block(4 + p + 4 + q + 16 + 4 + 12 * static_cast<size_t>(a) + 4 + 12 * static_cast<size_t>(b));
        BigEndianWriter bw(block.data(), block.size());
        unsigned long long pageOffset = offset;
        bw.I32(static_cast<int32_t>(p));
        if (p) bw.Bytes(*page, static_cast<size_t>(p));
        // The same as pageOffset + 4 + p, taken from the writer's position so that it follows what
        // was really written.
        unsigned long long infoOffset = offset + bw.Position();
        bw.I32(static_cast<int32_t>(q));
        for (long u = 0; u < q / 2; ++u) {
            uint16_t unit;
            std::memcpy(&unit, *info + 2 * u, 2);
            bw.U16(unit);
        }
        for (int32_t c : windowState->cellSelection) bw.I32(c);
        WriteRanges(&bw, windowState->objectRanges);
        WriteRanges(&bw, windowState->variableRanges);
        if (bw.Failed() || !fileObject->WriteBufferToFileNew(offset, block.data(), block.size())) break;
        // Written in place: a longer file that was there loses its tail.
        if (!fileObject->EndFileAt(offset + block.size())) break;

        // The block offsets and the four tables, with their final values.
        std::vector<char> tables(16 + header.size() - kHeaderSize);
        BigEndianWriter tw(tables.data(), tables.size());
        // These bytes replace the zeros from 397 on. With n = 2 and m = 10 they are 16 + 128 = 144
        // bytes and end at 541, where the first packet begins. The tables follow in the order in
        // which the reader takes them, and a save that stops earlier leaves them zero.
        tw.I64(static_cast<int64_t>(pageOffset));
        tw.I64(static_cast<int64_t>(infoOffset));
        for (auto v : dataOffsets) tw.I64(static_cast<int64_t>(v));
        for (auto v : nameOffsets) tw.I64(static_cast<int64_t>(v));
        for (auto v : descriptionOffsets) tw.I64(static_cast<int64_t>(v));
        for (auto v : objectOffsets) tw.I64(static_cast<int64_t>(v));
        if (tw.Failed() || !fileObject->WriteBufferToFileNew(kBlockOffsetsAt, tables.data(), tables.size())) break;
        result = 1;
    } while (false);
    if (result != 1) SendCharMessage("@Wr Err ! ok 23");
    if (!fileObject->CloseFile()) result = 0;
    // A borrowed file object goes back to its node only after everything was written and the file
    // closed without error.
    if (result == 1 && dataBorrowedFromNode) {
        if (dataNode) dataNode->GiveBackOwnershipForAllDataPassedWhenWasOpened(fileObject, &fileSpec);
        else SendCharMessage("@ BS ui 78 78 98 98 Q");
    }
    return result;
}

// ---- reading ------------------------------------------------------------------------------------

namespace {
// The packets of a version 2 file into new lists of the sheet's (made here, the sheet's
// to free whatever the answer), through the mapping of the file where one is given.
int ReadPacketsOfVersion2Into(FileObject* file, unsigned long long length, int32_t n, int32_t m,
                              const PacketOffsetTable& dataOffsets, const PacketOffsetTable& nameOffsets,
                              const PacketOffsetTable& descriptionOffsets,
                              PacketOffsetTable objectOffsets, SearchableBxNamedObjectList** objects,
                              SearchableBxNamedObjectList** variables, const MappedFileBytes* mapping)
{
    ShowProgress(5, "Reading object packets");
    *objects = new (std::nothrow) SearchableBxNamedObjectList();
    if (!*objects) return 0;
    *variables = new (std::nothrow) SearchableBxNamedObjectList();
    if (!*variables) return 0;
    // The rows are read once the columns' storage is made, while its pages are had (and,
    // with a mapping, its values written).
    SearchableBxNamedObjectList* rows = *objects;
    return ReadVariablePackets(
        file, length, n, nameOffsets, descriptionOffsets, dataOffsets, *variables,
        [&] { return ReadObjectPacketRuns(file, length, m, objectOffsets, rows, mapping); }, mapping);
}
} // namespace

// For a caller that has its offsets in vectors already. The tables only point to those vectors,
// which must live through the call. No mapping is given, so the rows come through the window.
int BXDataSheet::ReadPacketsOfVersion2(unsigned long long length, int32_t n, int32_t m,
                                       std::vector<unsigned long long>& dataOffsets,
                                       std::vector<unsigned long long>& nameOffsets,
                                       std::vector<unsigned long long>& descriptionOffsets,
                                       std::vector<unsigned long long>& objectOffsets)
{
    return ReadPacketsOfVersion2Into(fileObject, length, n, m, PacketOffsetTable{&dataOffsets},
                                     PacketOffsetTable{&nameOffsets}, PacketOffsetTable{&descriptionOffsets},
                                     PacketOffsetTable{&objectOffsets}, &objectList, &variableList, nullptr);
}

int BXDataSheet::ReadWorkSheet2_Version2(ComRecordBetweenWindowAndData* windowState)
{
    if (!fileObject || variableList || objectList) return 0;
    ComRecordBetweenWindowAndData scratch;
    if (!windowState) windowState = &scratch;
    InitComRecord(windowState);
    if (!fileObject->OpenBinaryFileForRead()) {
        fileObject->ErrorState();
        return 0;
    }
    OpenWorksheetReadProgress("Reading Native Quorel File");
    int result = 0;
    long total = fileObject->NumberOfBytesInFile();
    unsigned long long length = total > 0 ? static_cast<unsigned long long>(total) : 0;
    // The packets are read where they lie in a mapping of the file when it can be had.
    MappedFileBytes mapping(fileObject->DescriptorForMapping(), length);
    do {
        if (length < kHeaderSize) break;
        std::vector<char> header(kHeaderSize);
        if (!fileObject->FillBufferFromFile(0, kHeaderSize, header.data())) break;
        char tag[15] = {};
        std::memcpy(tag, header.data() + 12, 14);
        // The second digit is not compared, which lets 1504 and 2504 through as Read does.
        tag[11] = '0';
        if (std::memcmp(header.data(), kWorksheetFileOpenTag, 12) != 0 ||
            (std::strcmp(tag, "BX_WS_MAC_1004") != 0 && std::strcmp(tag, "BX_WS_MAC_2004") != 0) ||
            std::memcmp(header.data() + 26, kWorksheetFileCloseTag, 13) != 0)
            break;
        ShowProgress(2, "Reading header");
        BigEndianReader r(header.data(), header.size());
        r.Skip(39);
        int32_t n = 0, m = 0, packed = 0;
        r.I32(&n);
        r.I32(&m);
        if (n < 0 || m < 0 || static_cast<int64_t>(n) + m < 1) break;
        // Three 8-byte offsets for a column and one for a row. The table sizes worked out below
        // rest on this test.
        if (kHeaderSize + 24 * static_cast<unsigned long long>(n) + 8 * static_cast<unsigned long long>(m) > length)
            break;
        r.I32(&packed);
        UnpackColorIndexAndMarkerSize(packed, &windowState->colorIndex, &windowState->markerSize);
        r.I32(&windowState->markerNumber);
        r.I32(&windowState->fontSizeChoice);
        r.I32(&windowState->width);
        r.I32(&windowState->height);
        r.I32(&objectNameColumnWidth);
        r.F64(&matrixCoordinates.xStart);
        r.F64(&matrixCoordinates.xEnd);
        r.F64(&matrixCoordinates.yStart);
        r.F64(&matrixCoordinates.yEnd);
        for (int32_t& v : matrixCoordinates.values) r.I32(&v);
        r.I32(&delimiterTab);
        r.I32(&delimiterComma);
        r.I32(&delimiterSemicolon);
        r.I32(&delimiterSpace);
        r.I32(&delimiterOther);
        uint8_t other = 0, quote = 0;
        r.U8(&other);
        r.U8(&quote);
        delimiterOtherCharacter = static_cast<char>(other);
        quoteCharacter = static_cast<char>(quote);
        SetSheetName("No Name");
        const char* field = header.data() + kNameFieldOffset;
        // Without a zero byte in the field the name would run on into the block offsets, so No
        // Name stays.
        if (std::memchr(field, 0, kWorksheetFileNameFieldSize)) SetSheetName(field);
        r.Skip(kWorksheetFileNameFieldSize);
        int64_t pageOffset = 0, infoOffset = 0;
        r.I64(&pageOffset);
        r.I64(&infoOffset);
        if (r.Failed()) break;

        // The four tables, one after the other (their size was checked against the file
        // above). Where the file is mapped they are read where they lie, each offset as its
        // packet is read. Otherwise they are read a piece at a time into one small buffer
        // and taken eight bytes at a time: a million rows' table is not a second block of
        // fresh memory beside the one its offsets go into.
        const unsigned long long tableEnd = kHeaderSize + 24 * static_cast<unsigned long long>(n) +
                                            8 * static_cast<unsigned long long>(m);
        const size_t columns = static_cast<size_t>(n), rows = static_cast<size_t>(m);
        PacketOffsetTable dataOffsets, nameOffsets, descriptionOffsets, objectOffsets;
        // Declared outside the branch that fills them, because the tables keep pointers to them
        // until the packets have been read.
        std::vector<unsigned long long> dataOffsetsRead, nameOffsetsRead, descriptionOffsetsRead, objectOffsetsRead;
        // At answers null when there is no mapping or when it ends before the tables do; the reads
        // through the file object then take over.
        if (const unsigned char* tables = mapping.At(kHeaderSize, tableEnd - kHeaderSize)) {
            // With 2 columns the four tables start 0, 16, 32 and 48 bytes in.
            dataOffsets = {nullptr, tables, columns};
            nameOffsets = {nullptr, tables + 8 * columns, columns};
            descriptionOffsets = {nullptr, tables + 16 * columns, columns};
            objectOffsets = {nullptr, tables + 24 * columns, rows};
        } else {
            // Both the total and 1 << 20 are multiples of 8, so no offset is ever split between
            // two pieces.
            const size_t tablePiece =
                static_cast<size_t>(std::min<unsigned long long>(1 << 20, tableEnd - kHeaderSize));
            std::unique_ptr<char[]> piece(new (std::nothrow) char[tablePiece]);
            if (!piece) break;
            unsigned long long tableAt = kHeaderSize;
            size_t pieceLeft = 0;
            const char* nextOffset = nullptr;
            int tablesRead = 1;
            auto table = [&](size_t count, std::vector<unsigned long long>* v, PacketOffsetTable* t) {
                v->resize(count);
                for (auto& x : *v) {
                    if (pieceLeft == 0) {
                        const size_t wanted =
                            static_cast<size_t>(std::min<unsigned long long>(tablePiece, tableEnd - tableAt));
                        // After one failed read the remaining entries are filled with ~0ULL
                        // without another try, and the test after the four calls gives up the
                        // file.
                        if (!tablesRead || wanted < 8 ||
                            !fileObject->FillBufferFromFile(static_cast<long>(tableAt), static_cast<long>(wanted),
                                                            piece.get())) {
                            tablesRead = 0;
                            x = ~0ULL;
                            continue;
                        }
                        tableAt += wanted;
                        pieceLeft = wanted;
                        nextOffset = piece.get();
                    }
                    x = PacketOffsetTable::At(nextOffset);
                    nextOffset += 8;
                    pieceLeft -= 8;
                }
                t->read = v;
            };
            // The calls share tableAt and pieceLeft and continue where the last one stopped, so
            // they must keep the order of the tables in the file.
            table(columns, &dataOffsetsRead, &dataOffsets);
            table(columns, &nameOffsetsRead, &nameOffsets);
            table(columns, &descriptionOffsetsRead, &descriptionOffsets);
            table(rows, &objectOffsetsRead, &objectOffsets);
            if (!tablesRead) break;
        }

        if (!ReadPacketsOfVersion2Into(fileObject, length, n, m, dataOffsets, nameOffsets, descriptionOffsets,
                                       objectOffsets, &objectList, &variableList, &mapping))
            break;
        if (!ReadWindowStateBlock(fileObject, length, pageOffset, infoOffset, 0, windowState)) break;
        result = 1;
    } while (false);
    // Asked after the last use of the mapping, so that it covers all that was read through it.
    // Zeros from lost pages can pass as numbers, so the read fails here even when result is
    // already 1.
    if (mapping.Lost()) {
        // Part of what was read came from pages the file no longer had.
        SendCharMessage("The file changed while it was read");
        result = 0;
    }
    CloseWorksheetReadProgress();
    SetYourNameFromFile();
    if (!fileObject->CloseFile()) result = 0;
    if (result == 1) storageForm = 3;
    return result;
}
