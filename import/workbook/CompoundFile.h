#pragma once
// The compound-file container of a workbook: a header, a sector allocation table (FAT)
// reached through the header and the DIFAT chain, a directory of named streams, and a
// mini stream of 64-byte pieces (with its own mini-FAT) for streams below 4096 bytes.
// SammensattFilDefragmenter walks the container held in memory and reassembles one
// named stream; OLE_STREAM_FILE holds the workbook stream ("Workbook" or "Book") that
// the record layer reads.
//
// The container is outside input, so nothing in it is trusted: the header's sector
// sizes must be the ones the format defines, every sector number is checked against the
// sectors the file holds and the table it indexes, a chain takes at most as many steps
// as its table has entries (a longer walk is a cycle), and a stream whose chain is
// shorter than its directory size is refused. A stream is handed over with exactly its
// directory size, so the unused tail of its last sector is never read as records.
#include "import/workbook/Records.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FSSpec;

// 1 when the file's first eight bytes are the container's signature D0 CF 11 E0 A1 B1 1A E1.
int IsFileExcel(FSSpec* file);
// The same test on bytes in memory.
int IsCompoundFileSignature(const uint8_t* bytes, size_t size);

// Files above this size are refused before they are read: stream positions are signed
// 32-bit.
inline constexpr uint64_t kLargestWorkbookFile = 0x7FFFFFFFull;

// One directory entry.
class EgenskapsLagerBlock {
public:
    std::string name;        // the low bytes of the UTF-16 name; empty for a bad length
    int8_t type = 0;
    uint32_t startSector = 0;
    uint32_t streamSize = 0;
};

class SammensattFilDefragmenter {
public:
    // The file's bytes stay the caller's and must outlive the walker.
    SammensattFilDefragmenter(const uint8_t* fileBytes, size_t size);

    // Checks the signature and the header and loads the FAT, the mini-FAT and the
    // directory: 1 on success, 0 for a file that is not a sound container.
    int LastOppSammensattOLEFile();
    // The named stream (letter case ignored), exactly its directory size long: 1, or 0
    // when there is no such entry or its chain cannot give it.
    int gimegOLEStream(const char* name, std::vector<uint8_t>* stream);
    size_t GetSizeOfLastStreamReturned() const { return lastSize; }
    // The first directory entry of that name (letter case ignored), or null.
    const EgenskapsLagerBlock* FaaEgenskapsLagerBlock(const char* name) const;

    size_t SectorSize() const { return sectorSize; }
    const std::vector<EgenskapsLagerBlock>& Directory() const { return directory; }

private:
    // The sectors of a chain from start through table, each below limit: 1, or 0 for
    // a chain that leaves its table or the file, loops or holds a special value.
    int WalkChain(const std::vector<uint32_t>& table, uint32_t start, uint64_t limit,
                  std::vector<uint32_t>* chain) const;
    int LesStorEnhetsLager();   // the FAT sector list and the FAT
    int LesLiteEnhetsLager();   // the mini-FAT
    int LesSetAvEgenskaper();   // the directory
    // The whole sectors of a FAT chain, appended.
    int readData(uint32_t start, std::vector<uint8_t>* bytes) const;
    int GetLargeOLESTREAM(const EgenskapsLagerBlock& entry, std::vector<uint8_t>* stream) const;
    int GetSMALLOLESTREAM(const EgenskapsLagerBlock& entry, std::vector<uint8_t>* stream) const;
    uint32_t HeaderU32(size_t offset) const;
    const uint8_t* Sector(uint32_t sector) const;   // null outside the file

    const uint8_t* file;
    size_t fileSize;
    size_t sectorSize = 512;
    uint64_t sectorsInFile = 0;
    std::vector<uint32_t> fatSectors;
    std::vector<uint32_t> fat;
    std::vector<uint32_t> miniFat;
    std::vector<EgenskapsLagerBlock> directory;
    size_t lastSize = 0;
};

// The workbook stream and the read position of the record layer.
class OLE_STREAM_FILE {
public:
    // Reads the whole file and takes its workbook stream; *ok 1 when one was found.
    OLE_STREAM_FILE(FSSpec* file, int* ok);
    // The same from the file's bytes in memory.
    OLE_STREAM_FILE(const uint8_t* fileBytes, size_t size, int* ok);
    // A workbook stream given as it is (tests and fuzzers of the record layer).
    struct WorkbookStreamBytes {
        const uint8_t* bytes;
        size_t size;
    };
    explicit OLE_STREAM_FILE(WorkbookStreamBytes stream);
    OLE_STREAM_FILE(const OLE_STREAM_FILE&) = delete;
    OLE_STREAM_FILE& operator=(const OLE_STREAM_FILE&) = delete;
    ~OLE_STREAM_FILE() = default;

    // The record at the position, which moves past it; null at the end of the stream
    // (fewer than four bytes left, or data that run past the end, which then ends the
    // stream there).
    std::unique_ptr<OLERecord> next();
    // The same record; the position stays.
    std::unique_ptr<OLERecord> peek();
    // A copy of length stream bytes from position, cut at the end of the stream.
    std::vector<uint8_t> read(int32_t position, int32_t length) const;

    int32_t Size() const { return static_cast<int32_t>(bytes.size()); }
    const uint8_t* Bytes() const { return bytes.data(); }
    const TypeHolder& Types() const { return types; }

    int32_t position = 0;
    int32_t mark = 0;

private:
    void TakeWorkbookStream(const uint8_t* fileBytes, size_t size, int* ok);
    // Cuts the record at *at; moves *at past it. Null at the end.
    std::unique_ptr<OLERecord> Cut(int32_t* at, const char* endMessage);

    std::vector<uint8_t> bytes;
    TypeHolder types;
};
