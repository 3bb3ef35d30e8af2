// The compound-file walker and the workbook stream.
#include "import/workbook/CompoundFile.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint32_t kEndOfChain = 0xFFFFFFFEu;   // -2
constexpr size_t kHeaderSize = 512;
constexpr size_t kMiniSectorSize = 64;
// Streams shorter than this are kept in 64-byte pieces inside the mini stream, longer ones in
// sectors of their own.
constexpr uint32_t kMiniStreamCutoff = 4096;
constexpr size_t kDirectoryEntrySize = 128;
// The header itself lists this many FAT sectors; the numbers of further ones are in a chain of
// DIFAT sectors.
constexpr uint32_t kHeaderFatSectors = 109;

uint32_t LittleU32(const uint8_t* p)
{
    return static_cast<uint32_t>(OLE_Type_Conversion(p[0], p[1], p[2], p[3]));
}
unsigned LittleU16(const uint8_t* p) { return static_cast<unsigned>(p[0]) | static_cast<unsigned>(p[1]) << 8; }

// Reads the whole file into bytes: 1, or 0 when it cannot be read or is too large.
int ReadWholeFile(FSSpec* file, std::vector<uint8_t>* bytes)
{
    int refNum = 0;
    if (!file || FSpOpenDF(file, fsRdPerm, &refNum) != noErr) return 0;
    long length = 0;
    int done = 0;
    // The length is checked before the resize, so an oversized file costs no memory.
    if (GetEOF(refNum, &length) == noErr && length > 0 && static_cast<uint64_t>(length) <= kLargestWorkbookFile) {
        bytes->resize(static_cast<size_t>(length));
        long count = length;
        // A short read counts as a failure, and the partly filled buffer is emptied below.
        done = FSRead(refNum, &count, bytes->data()) == noErr && count == length;
    } else if (length > 0) {
        SendCharMessage("@ ole big", length);
    }
    FSClose(refNum);
    if (!done) bytes->clear();
    return done;
}
} // namespace

int IsCompoundFileSignature(const uint8_t* bytes, size_t size)
{
    return bytes && size >= sizeof kSignature && std::memcmp(bytes, kSignature, sizeof kSignature) == 0;
}

int IsFileExcel(FSSpec* file)
{
    // Only the first eight bytes are read, so a yes means a compound file of some kind. Whether it
    // holds a workbook stream is found out when the stream is opened.
    int refNum = 0;
    if (!file || FSpOpenDF(file, fsRdPerm, &refNum) != noErr) return 0;
    uint8_t head[8] = {};
    long count = sizeof head;
    const OSErr err = FSRead(refNum, &count, head);
    FSClose(refNum);
    return err == noErr && count == static_cast<long>(sizeof head) && IsCompoundFileSignature(head, sizeof head);
}

// ---- the walker ----------------------------------------------------------------------

SammensattFilDefragmenter::SammensattFilDefragmenter(const uint8_t* fileBytes, size_t size)
    : file(fileBytes), fileSize(fileBytes ? size : 0)
{
}

// The caller must have made sure that the whole 512-byte header is there, as
// LastOppSammensattOLEFile does first. The highest offset used is 76 + 4 * 108 = 508, the header's
// last four bytes.
uint32_t SammensattFilDefragmenter::HeaderU32(size_t offset) const { return LittleU32(file + offset); }

const uint8_t* SammensattFilDefragmenter::Sector(uint32_t sector) const
{
    if (sector >= sectorsInFile) return nullptr;
    // Sector 0 starts after the header sector, hence the + 1: with 512-byte sectors, sector 0 is
    // at 512 and sector 3 at 2048.
    return file + (static_cast<uint64_t>(sector) + 1) * sectorSize;
}

// Follows a chain from start, where each table entry names the next sector. The limit is the
// number of sectors that really exist, so after a success callers may read every listed sector
// without testing it again. After a failure the chain may hold the part walked so far and must not
// be used. A start that is already the end mark succeeds with an empty chain.
int SammensattFilDefragmenter::WalkChain(const std::vector<uint32_t>& table, uint32_t start, uint64_t limit,
                                         std::vector<uint32_t>* chain) const
{
    chain->clear();
    uint32_t sector = start;
    while (sector != kEndOfChain) {
        // -1 (free), -3 (FAT sector), -4 (DIFAT sector) and anything past the table or
        // the file cannot be part of a stream; more steps than entries means a loop.
        if (sector >= table.size() || sector >= limit || chain->size() >= table.size()) return 0;
        chain->push_back(sector);
        sector = table[sector];
    }
    return 1;
}

int SammensattFilDefragmenter::LastOppSammensattOLEFile()
{
    // This also turns away null bytes, for which the constructor set the size to 0.
    if (!IsCompoundFileSignature(file, fileSize) || fileSize < kHeaderSize) return 0;
    const unsigned sectorShift = LittleU16(file + 30);
    const unsigned miniShift = LittleU16(file + 32);
    const uint32_t cutoff = HeaderU32(56);
    // The mini sector size and the cutoff are constants in the code below, so a header that states
    // others cannot be read with them. The sector size may be 512 or 4096 bytes.
    if ((sectorShift != 9 && sectorShift != 12) || miniShift != 6 || cutoff != kMiniStreamCutoff) {
        SendCharMessage("@ ole hdr", static_cast<long>(sectorShift), static_cast<long>(miniShift));
        return 0;
    }
    sectorSize = size_t{1} << sectorShift;
    // Without this test a file smaller than one sector would make the subtraction below wrap round
    // to a huge count.
    if (fileSize < sectorSize) return 0;
    // Sectors lie whole after the header sector; a torn last sector is not read.
    sectorsInFile = fileSize / sectorSize - 1;
    // The FAT must be loaded first, because the mini FAT and the directory are both found by
    // walking chains through it.
    if (!LesStorEnhetsLager() || !LesLiteEnhetsLager() || !LesSetAvEgenskaper()) return 0;
    return 1;
}

int SammensattFilDefragmenter::LesStorEnhetsLager()
{
    const uint32_t fatCount = HeaderU32(44);
    uint32_t difat = HeaderU32(68);
    const uint32_t difatCount = HeaderU32(72);
    // Every FAT sector is a sector of the file.
    if (fatCount == 0 || fatCount > sectorsInFile) {
        SendCharMessage("@ ole fat count", static_cast<long>(fatCount));
        return 0;
    }
    fatSectors.clear();
    fatSectors.reserve(fatCount);
    for (uint32_t i = 0; i < fatCount && i < kHeaderFatSectors; ++i) fatSectors.push_back(HeaderU32(76 + 4 * i));
    // The last number in a DIFAT sector is the link to the next one, so a 512-byte sector lists
    // 127 FAT sectors. A count of 300 takes 109 from the header, 127 from the first DIFAT sector
    // and 64 from the second.
    const size_t perDifat = sectorSize / 4 - 1;
    uint64_t difatSteps = 0;
    while (fatSectors.size() < fatCount) {
        const uint8_t* sector = Sector(difat);
        // The two step limits end the loop when the DIFAT sectors link back to one another.
        if (!sector || difatSteps >= difatCount || difatSteps >= sectorsInFile) {
            SendCharMessage("@ ole difat", static_cast<long>(difat));
            return 0;
        }
        ++difatSteps;
        for (size_t i = 0; i < perDifat && fatSectors.size() < fatCount; ++i) fatSectors.push_back(LittleU32(sector + 4 * i));
        difat = LittleU32(sector + 4 * perDifat);
    }
    const size_t perSector = sectorSize / 4;
    fat.clear();
    fat.reserve(fatSectors.size() * perSector);
    // The sectors are joined in listed order, so that fat[n] is the successor of sector n. Leaving
    // one out would shift every later entry, so a missing sector fails the whole load.
    for (uint32_t number : fatSectors) {
        const uint8_t* sector = Sector(number);
        if (!sector) {
            SendCharMessage("@ ole fat sector", static_cast<long>(number));
            return 0;
        }
        for (size_t i = 0; i < perSector; ++i) fat.push_back(LittleU32(sector + 4 * i));
    }
    return 1;
}

int SammensattFilDefragmenter::LesLiteEnhetsLager()
{
    if (!miniFat.empty()) {
        Core_Sys_Beep(1);
        SendCharMessage("@ dert 5 lo");
        miniFat.clear();
    }
    const uint32_t start = HeaderU32(60);
    // A file without small streams has no mini FAT, which is no error; the table simply stays
    // empty.
    if (start == kEndOfChain) return 1;
    std::vector<uint32_t> chain;
    if (!WalkChain(fat, start, sectorsInFile, &chain)) {
        SendCharMessage("@ ole minifat chain");
        return 0;
    }
    const size_t perSector = sectorSize / 4;
    miniFat.reserve(chain.size() * perSector);
    for (uint32_t number : chain) {
        // WalkChain was limited to the sectors of the file, so this pointer cannot be null.
        const uint8_t* sector = Sector(number);
        for (size_t i = 0; i < perSector; ++i) miniFat.push_back(LittleU32(sector + 4 * i));
    }
    return 1;
}

int SammensattFilDefragmenter::readData(uint32_t start, std::vector<uint8_t>* bytes) const
{
    bytes->clear();
    if (start == kEndOfChain) return 1;
    std::vector<uint32_t> chain;
    if (!WalkChain(fat, start, sectorsInFile, &chain)) return 0;
    bytes->reserve(chain.size() * sectorSize);
    for (uint32_t number : chain) {
        const uint8_t* sector = Sector(number);
        // Whole sectors are appended, as no stream size is known here. The result may therefore
        // run past the real end of the data.
        bytes->insert(bytes->end(), sector, sector + sectorSize);
    }
    return 1;
}

int SammensattFilDefragmenter::LesSetAvEgenskaper()
{
    std::vector<uint8_t> bytes;
    // An empty chain counts as success in readData, but a file without a directory has no stream
    // to find, so it is refused here.
    if (!readData(HeaderU32(48), &bytes) || bytes.empty()) {
        SendCharMessage("@ ole directory");
        return 0;
    }
    directory.clear();
    directory.reserve(bytes.size() / kDirectoryEntrySize);
    for (size_t at = 0; at + kDirectoryEntrySize <= bytes.size(); at += kDirectoryEntrySize) {
        const uint8_t* entry = bytes.data() + at;
        EgenskapsLagerBlock block;
        const unsigned nameLength = LittleU16(entry + 64);
        // The name field holds 64 bytes; a longer length is a damaged entry.
        if (nameLength > 2 && nameLength <= 64) {
            // The length is in bytes and includes the closing two-byte zero: "Workbook" has length
            // 18, and (18 - 1) / 2 = 8 characters.
            const unsigned characters = (nameLength - 1) / 2;
            for (unsigned i = 0; i < characters; ++i) {
                // Names are stored as two-byte characters and only the low byte is kept, which is
                // enough for the ASCII names looked up here.
                const char c = static_cast<char>(entry[2 * i]);
                if (c == 0) break;
                block.name.push_back(c);
            }
        }
        block.type = static_cast<int8_t>(entry[66]);
        block.startSector = LittleU32(entry + 116);
        block.streamSize = LittleU32(entry + 120);
        // An entry with an unusable name is still added, so the list keeps the order of the file
        // and its first element stays the first directory entry, which GetSMALLOLESTREAM falls
        // back on.
        directory.push_back(std::move(block));
    }
    return 1;
}

const EgenskapsLagerBlock* SammensattFilDefragmenter::FaaEgenskapsLagerBlock(const char* name) const
{
    // The search is linear and ignores the tree of storages, so among equal names the first stored
    // wins. The pointer returned leads into the directory and holds until that is filled again.
    for (const EgenskapsLagerBlock& entry : directory)
        if (strcmpUpper(entry.name.c_str(), name) == 0) return &entry;
    return nullptr;
}

int SammensattFilDefragmenter::GetLargeOLESTREAM(const EgenskapsLagerBlock& entry, std::vector<uint8_t>* stream) const
{
    std::vector<uint32_t> chain;
    if (!WalkChain(fat, entry.startSector, sectorsInFile, &chain)) return 0;
    // The chain must cover the stated size before the buffer is made. This bounds the allocation
    // by what the file holds and keeps the copy from ending early.
    if (static_cast<uint64_t>(chain.size()) * sectorSize < entry.streamSize) return 0;
    stream->resize(entry.streamSize);
    size_t copied = 0;
    for (uint32_t number : chain) {
        if (copied >= entry.streamSize) break;
        // The last sector is usually used in part: 5000 bytes in 512-byte sectors are nine full
        // pieces and one of 392.
        const size_t piece = std::min(sectorSize, entry.streamSize - copied);
        std::memcpy(stream->data() + copied, Sector(number), piece);
        copied += piece;
    }
    return 1;
}

int SammensattFilDefragmenter::GetSMALLOLESTREAM(const EgenskapsLagerBlock& entry, std::vector<uint8_t>* stream) const
{
    if (directory.empty()) return 0;
    // The chain of the root entry holds the mini stream, the container from which all small
    // streams are cut.
    const EgenskapsLagerBlock* root = FaaEgenskapsLagerBlock("root entry");
    if (!root) root = &directory.front();
    std::vector<uint8_t> mini;
    if (!readData(root->startSector, &mini)) return 0;
    std::vector<uint32_t> chain;
    // Mini sectors are chained through the mini FAT, and the limit is the number of whole ones in
    // the container, so each copy below stays inside it.
    if (!WalkChain(miniFat, entry.startSector, mini.size() / kMiniSectorSize, &chain)) return 0;
    if (static_cast<uint64_t>(chain.size()) * kMiniSectorSize < entry.streamSize) return 0;
    stream->resize(entry.streamSize);
    size_t copied = 0;
    for (uint32_t number : chain) {
        if (copied >= entry.streamSize) break;
        const size_t piece = std::min(kMiniSectorSize, entry.streamSize - copied);
        // Mini sectors have no header before them, so number 10 starts at 10 * 64 = 640.
        std::memcpy(stream->data() + copied, mini.data() + static_cast<size_t>(number) * kMiniSectorSize, piece);
        copied += piece;
    }
    return 1;
}

int SammensattFilDefragmenter::gimegOLEStream(const char* name, std::vector<uint8_t>* stream)
{
    stream->clear();
    lastSize = 0;
    const EgenskapsLagerBlock* entry = FaaEgenskapsLagerBlock(name);
    if (!entry) return 0;
    // A stream of 4095 bytes is read from the mini stream and one of 4096 from sectors. The root
    // entry goes by sectors at any size, because it carries the mini stream itself.
    const bool small = entry->streamSize < kMiniStreamCutoff && strcmpUpper(name, "root entry") != 0;
    const int done = small ? GetSMALLOLESTREAM(*entry, stream) : GetLargeOLESTREAM(*entry, stream);
    if (!done) {
        SendCharMessage("@ ole stream chain", name);
        // An unsuccessful call leaves the stream empty, so the caller can try another name with
        // the same buffer.
        stream->clear();
        return 0;
    }
    lastSize = stream->size();
    return 1;
}

// ---- the workbook stream -------------------------------------------------------------

OLE_STREAM_FILE::OLE_STREAM_FILE(FSSpec* file, int* ok)
{
    *ok = 0;
    std::vector<uint8_t> fileBytes;
    if (!ReadWholeFile(file, &fileBytes)) return;
    // The walker copies the stream out, so the image of the whole file can be dropped when the
    // constructor returns.
    TakeWorkbookStream(fileBytes.data(), fileBytes.size(), ok);
}

OLE_STREAM_FILE::OLE_STREAM_FILE(const uint8_t* fileBytes, size_t size, int* ok)
{
    *ok = 0;
    if (size > kLargestWorkbookFile) return;
    TakeWorkbookStream(fileBytes, size, ok);
}

OLE_STREAM_FILE::OLE_STREAM_FILE(WorkbookStreamBytes stream)
{
    // These bytes are already the workbook stream, so no walker is needed. A null or too large one
    // leaves the stream empty.
    if (stream.bytes && stream.size <= kLargestWorkbookFile) bytes.assign(stream.bytes, stream.bytes + stream.size);
}

void OLE_STREAM_FILE::TakeWorkbookStream(const uint8_t* fileBytes, size_t size, int* ok)
{
    SammensattFilDefragmenter walker(fileBytes, size);
    if (!walker.LastOppSammensattOLEFile()) return;
    // The second name is tried only when the first is missing or unreadable, so a file with both
    // gives its "workbook" stream.
    if (!walker.gimegOLEStream("workbook", &bytes) && !walker.gimegOLEStream("book", &bytes)) return;
    position = mark = 0;
    *ok = 1;
}

// Reads the record at *at and moves *at past it: a record at 100 with 8 bytes of data leaves 112,
// after 4 bytes of code and length. The caller decides which position moves, and that is the only
// difference between next() and peek().
std::unique_ptr<OLERecord> OLE_STREAM_FILE::Cut(int32_t* at, const char* endMessage)
{
    const int64_t size = static_cast<int64_t>(bytes.size());
    const int64_t here = *at;
    // At the end of the stream the position stays put, so repeated calls keep giving null.
    if (here < 0 || size - here < 4) {
        Core_Sys_Beep(1);
        SendCharMessage(endMessage);
        return nullptr;
    }
    const uint8_t* head = bytes.data() + here;
    const int length = static_cast<int>(LittleU16(head + 2));
    if (size - here - 4 < length) {
        // A record cut short ends the stream where its data would run out.
        SendCharMessage("@xc io92", static_cast<long>(here));
        *at = static_cast<int32_t>(size);
        return nullptr;
    }
    auto record = std::make_unique<OLERecord>();
    record->code = static_cast<int>(LittleU16(head));
    record->length = length;
    record->dataPosition = static_cast<int32_t>(here + 4);
    record->stream = this;
    // The data is not copied but points into this stream's bytes, so a record must not be used
    // after its stream is gone. A record without data gets null.
    record->data = length ? head + 4 : nullptr;
    record->kind = types.Kan_DU_Gi_megType(record->code);
    *at = static_cast<int32_t>(here + 4 + length);
    return record;
}

std::unique_ptr<OLERecord> OLE_STREAM_FILE::next() { return Cut(&position, "@xc io91"); }

std::unique_ptr<OLERecord> OLE_STREAM_FILE::peek()
{
    // The copy takes the movement, so the real position stays even when the record is cut short.
    int32_t at = position;
    return Cut(&at, "@xc io9");
}

std::vector<uint8_t> OLE_STREAM_FILE::read(int32_t from, int32_t length) const
{
    std::vector<uint8_t> copy;
    // A start outside the stream or a length that is not positive gives an empty copy. A range
    // that runs over the end is cut: 20 bytes from 90 in a stream of 100 give 10.
    if (from < 0 || length <= 0 || static_cast<size_t>(from) >= bytes.size()) return copy;
    const size_t count = std::min(static_cast<size_t>(length), bytes.size() - static_cast<size_t>(from));
    copy.assign(bytes.begin() + from, bytes.begin() + from + static_cast<long>(count));
    return copy;
}
