#pragma once
// The tagged block file: the container of viewer documents and templates, of the
// per-user repositories and of the saved forms of many records. One handler is made for
// one file, opened once for reading or for writing, used, closed and deleted.
//
// Layout: "<FileFormat>" header "<\FileFormat>" "<ByteOrder>" LittleEndian|BigEndian
// "<\ByteOrder>", then the body of blocks, then eight 0xFF bytes. A block is a start tag
// "<name>", its children (or a text, or for a leaf an 8-byte item count and the items)
// and the end tag "<\name>". Numbers are in the file's recorded byte order.
//
// Every operation answers 1 for success and 0 for failure unless said otherwise; a
// failure also puts the handler into state 3. Arrays and names handed out through
// void** and char** are new blocks from malloc that the caller frees with free().
//
// Writing goes to a temporary file beside the target, renamed over it only by a Close
// that follows a failure-free writing run: a failed save never leaves a file that looks
// complete and never harms the old one.
//
// A memory handler reads bytes the caller already holds, or writes into memory, with the
// same checks as a file: readers of documents take bytes, and their records go back into
// bytes without touching a disk.
#include "foundation/blockfile/ByteOrder.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/files/Files.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class SearchableBxNamedObjectList;
struct DiagramSlidersEtc;
struct StratigraphicDiagramColumnDescription;

// Open modes; 3 is also the mark of a failed handler.
typedef int BxFileAccess;
enum { kBxFileRead = 0, kBxFileWrite = 1, kBxFileReadWrite = 2, kBxFileIdle = 3 };

// Leaf type codes of the block file (the widths 1 to 6 are those of ByteOrder.h).
enum : int {
    kBlock_i_8 = 0,
    kBlock_i_16 = 1,
    kBlock_i_32 = 2,
    kBlock_i_64 = 3,
    kBlock_f_32 = 4,
    kBlock_f_64 = 5,
    kBlock_rgb_48 = 6,
    kBlock_Handle = 12,
    kBlock_Named = 13,
    kBlock_Nothing = 14,
};

inline constexpr int64_t kBxFileBufferCapacity = 20971520; // 20 MiB
// A written file's buffer starts this small and doubles as the content grows, up to the
// capacity above: a small record costs what it writes, not 20 MiB.
inline constexpr int64_t kBxFileWriteBufferStart = 65536;
inline constexpr int kBxMaximumTextLength = 1024;          // names stay below, texts at most
inline constexpr int kBxHeaderFieldSize = 1024;
inline constexpr int kBxScratchSize = 1088;
// Bounds of the stratigraphic column reader: member columns may nest only this deep and
// a column may hold at most this many members, whatever a file claims.
inline constexpr int kMaximumStratigraphicColumnDepth = 4;
inline constexpr int32_t kMaximumStratigraphicColumnMembers = 10000;

class BxFile_Handler {
public:
    // A handler for a file in the maker's folder "Brennix" of the user's Preferences
    // folder ("UserDomain") or of Application Support ("MachineDomain").
    BxFile_Handler(const char* fileName, uint32_t fileType, const char* domain, EndianType byteOrder,
                   const char* header, int* ok);
    // A handler for a file the user chose (domain "NoDomain").
    BxFile_Handler(FSSpec* spec, uint32_t fileType, EndianType byteOrder, const char* header, int* ok);
    // A handler of bytes in memory (domain "Memory"), opened by OpenBytes or OpenMemoryForWriting.
    BxFile_Handler(uint32_t fileType, EndianType byteOrder, const char* header, int* ok);
    ~BxFile_Handler();

    // Opens a named handler's file; subFolder (may be null) must already exist below
    // "Brennix". Access 2 (reading and writing at once) is refused.
    int Open(BxFileAccess access, const char* subFolder, int createIfMissing);
    // Opens a file-specification handler's file; 0 at once for a named handler.
    int Open(BxFileAccess access);
    // Opens a memory handler for reading `size` bytes where they are, never copied: they must
    // stay as they are until the handler is deleted. 0 as for a file that is empty or no
    // block file.
    int OpenBytes(const uint8_t* bytes, size_t size);
    // Opens a memory handler for writing; after a clean Close the file's bytes are in
    // WrittenBytes.
    int OpenMemoryForWriting();
    const std::vector<uint8_t>& WrittenBytes() const { return written_; }
    // The same bytes handed over, the handler left with none.
    std::vector<uint8_t> TakeWrittenBytes() { return std::move(written_); }
    // Finishes a written file (end mark, flush, rename over the target) and closes it.
    [[nodiscard]] int Close();

    // --- Reading ---
    int Readblock(char** name, void** data, unsigned long long* count, BlockType* type);
    int readblockrequirematch(const char* name, void* dest, BlockType type, unsigned long long count);
    int ReadEncapsulatorStartRequireMatch(const char* name);
    int ReadEncapsulatorStartRequireMatchOfOneItem(const char* name1, const char* name2);
    // The next block as a bare leaf of `type` with any number of items: its items, put in
    // this handler's order and followed by a zero byte, stay where the answer points until
    // the next call, and *count is their number. Null (the handler failed) for a named
    // block, a leaf of another type or items beyond the bytes left. Readers of many short
    // leaves of unknown length allocate nothing once the handler holds the longest.
    const void* readLeafOfAnyCount(BlockType type, unsigned long long* count);
    int readCstringblock(char** text);
    // A text leaf into `text`, up to its first zero byte, as the form above reads it; a
    // short text costs no allocation.
    int readCstringblock(std::string* text);
    int readCstringblock(char* dest, long size);
    Handle readEndian_Neutral_Mac_Handle_Contentblock();
    int getContinuationMark(unsigned char* mark);
    int SkipToFirstBlockAfterThis(const char* name, int popToIt);
    int ReadBOM() { return 1; }
    int readheader(char**, long*) { return 1; }
    int SetFilePointer(unsigned long long) { return 1; }

    // --- Writing ---
    int writeheader();
    int writeStartOfBlock(const char* name);
    int Protected_writeStartOfBlock(const char* name);
    int writeEndOfBlock(const char* name);
    int writenumitems(unsigned long long count);
    int write_i_8(const void* items, unsigned long long count);
    int write_i_16(const void* items, unsigned long long count);
    int write_i_32(const void* items, unsigned long long count);
    int write_i_64(const void* items, unsigned long long count);
    int write_f_32(const void* items, unsigned long long count);
    int write_f_64(const void* items, unsigned long long count);
    int write_rgb_48(const void* items, unsigned long long count);
    int write_Unlocked_Endian_Neutral_Mac_Handle(void* handleAddress, unsigned long long count);
    int writeblock(const char* name, const void* items, BlockType type, unsigned long long count);
    int writeCstringblock(const char* text);
    int writeContinuationMark(unsigned char mark);
    int AppendToBuffer(const char* bytes, unsigned long long length);
    int FlushBuffer();
    int DumpData(const char* bytes, unsigned long long length);
    int SetBufferSize(long long capacity);

    // --- One-call writers and readers of small records ---
    // 2 to 20 values of one family, as one leaf, inside a named block when name is given.
    template <typename... T> int writeDFPblock(const char* name, T... values);
    template <typename... T> int writelongblock(const char* name, T... values);
    template <typename... T> int writeunsigned_charblock(const char* name, T... values);
    template <typename... T> int writecharblock(const char* name, T... values);
    template <typename... T> int writeRGBColorblock(const char* name, T... values);
    template <typename... T> int readDFPblock(const char* name, T... outputs);
    template <typename... T> int readlongblock(const char* name, T... outputs);
    template <typename... T> int readunsigned_charblock(const char* name, T... outputs);
    template <typename... T> int readcharblock(const char* name, T... outputs);
    template <typename... T> int readRGBColorblock(const char* name, T... outputs);
    // Rectangles are stored left, right, top, bottom.
    int writeRect(const char* name, Rect* rect);
    int writelongRect(const char* name, longRect* rect);
    int writeDFPRect(const char* name, DFPRect* rect);
    int readRect(const char* name, Rect* rect);
    int readlongRect(const char* name, longRect* rect);
    int readDFPRect(const char* name, DFPRect* rect);

    // Compound records.
    int writePlainSearchableBxNamedObjectList(const char* name, SearchableBxNamedObjectList* list);
    int readAndCreatePlainSearchableBxNamedObjectList(char** name, SearchableBxNamedObjectList** list);
    int writeDiagramSlidersEtc(DiagramSlidersEtc* record);
    int readDiagramSlidersEtc(DiagramSlidersEtc* record);
    int writeStratigraphicDiagramColumnDescription(StratigraphicDiagramColumnDescription* column);
    // A new column (the caller owns it and its members) or null.
    StratigraphicDiagramColumnDescription* readAndCreateStratigraphicDiagramColumnDescription();

    // --- Other ---
    char* GetPointerToHeader() { return header_; }
    int WasTheFileCreated() const { return fileCreated_; }
    void SetHandlerInDebugMode(int mode) { debugMode_ = mode; }
    // Marks the handler failed (state 3), beeps in debug mode, returns 0.
    int DebugHook();
    int GetState() const { return state_; }
    // The first refusal of the system (a full disk, no permission, a missing folder) that
    // made a writing run fail, as a status code; noErr when none did.
    OSErr GetSystemFailure() const { return systemFailure_; }
    // Bytes of the file not read yet: readers of counts check them against it.
    int64_t GetBytesLeftToRead() const { return BytesLeftToRead(); }

    // --- Lower levels, used inside the handler ---
    int GetNextBlockName(char** name, BlockType* type);
    char* GetNextByte();
    char* PeekAtNextByte();
    int LoadBufferFromFile();
    // Sizes the reading buffer: the whole file and 1024 bytes (a named handler at most
    // the standard capacity). 0 on success, non-zero when the file or memory fails.
    int SetBufferSizeBeforeRead(int refNum);
    int read_i_8(void** data, unsigned long long count);
    int read_i_16(void** data, unsigned long long count);
    int read_i_32(void** data, unsigned long long count);
    int read_i_64(void** data, unsigned long long count);
    int read_f_32(void** data, unsigned long long count);
    int read_f_64(void** data, unsigned long long count);
    int read_rgb_48(void** data, unsigned long long count);

    BxFile_Handler(const BxFile_Handler&) = delete;
    BxFile_Handler& operator=(const BxFile_Handler&) = delete;

private:
    int Fail();
    int Construct(uint32_t fileType, EndianType byteOrder, const char* header);
    void ComputeSwapFlag();
    int OpenPath(BxFileAccess access, const std::string& path, int createIfMissing);
    int FinishOpen(BxFileAccess access);
    int ReadLeafItems(void** data, unsigned long long count, int itemSize, int extra);
    int TakeBytes(uint8_t* dest, uint64_t length);
    int64_t BytesLeftToRead() const;
    int GatherName(char* dest);
    int WriteLeaf(const char* typeName, const void* items, unsigned long long count, int itemSize,
                  int componentSize);
    int WriteAll(const char* bytes, uint64_t length);
    int ReadStratigraphicColumn(StratigraphicDiagramColumnDescription** out, int depth);
    int WriteStratigraphicColumn(StratigraphicDiagramColumnDescription* column, int depth);
    // The blocks open, innermost last. 0 when memory fails.
    int PushOpenBlock(const char* name);
    int PushOpenBlock(const char* name, size_t length);
    int TakeTagsInBuffer(size_t* length);
    const char* InnermostOpenBlock() const { return openCount_ ? openNames_ + openStarts_[openCount_ - 1] : nullptr; }
    size_t InnermostOpenBlockLength() const { return openNamesLength_ - openStarts_[openCount_ - 1] - 1; }
    void DropInnermostOpenBlock();

    int debugMode_ = 0;
    // The names of the open blocks end to end, each with its terminator, and where each
    // begins: a block opened costs no allocation once the buffers have grown to the file's
    // nesting, where a list of copied names cost two for every block. Plain arrays kept by
    // untraced routines: every block passes here twice, and the library's containers are
    // traced in a fuzzing build.
    char* openNames_ = nullptr;
    size_t openNamesLength_ = 0;
    size_t openNamesCapacity_ = 0;
    size_t* openStarts_ = nullptr;
    size_t openCount_ = 0;
    size_t openStartsCapacity_ = 0;
    char* fileName_ = nullptr;
    char header_[kBxHeaderFieldSize] = {};
    char scratch_[kBxScratchSize] = {};
    char domain_[16] = {};
    int fileCreated_ = 1;
    int fd_ = -1;               // the open file (the reference number of the data fork)
    OSErr systemFailure_ = noErr; // see GetSystemFailure
    bool memory_ = false;       // a memory handler: no file, no descriptor
    bool memoryUnread_ = false; // a memory reader's bytes wait for the first load
    std::vector<uint8_t> written_; // a memory writer's bytes
    std::vector<uint8_t> leafItems_; // what readLeafOfAnyCount answered last
    uint32_t fileType_ = 0;
    std::string specPath_;      // the chosen file of a file-specification handler
    std::string targetPath_;    // the file being read, or the one a written file replaces
    std::string temporaryPath_; // where a written file grows until Close renames it
    int openMode_ = -1;         // the access given to Open once it opened a file
    uint8_t* buffer_ = nullptr;
    int64_t capacity_ = 0;
    int64_t capacityLimit_ = kBxFileBufferCapacity; // what a written file's buffer may grow to
    int64_t filePosition_ = 0;
    int64_t fileLength_ = 0;
    int64_t cursor_ = -1;
    int64_t validBytes_ = 0;
    int64_t leafCount_ = -1;
    int state_ = kBxFileIdle;
    uint8_t swap_ = 0;
    EndianType byteOrder_ = kLittleEndian;
    int machineKind_ = 2;
};

#include "foundation/blockfile/BlockReaders.h"
#include "foundation/blockfile/BlockWriters.h"
