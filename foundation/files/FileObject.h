#pragma once
// FileObject: the system's general access to one file, named at construction. Three ways
// of use: text reading through a 64 KB buffer that recognises the file's line ends, with
// the token reader on top of it; text writing of strings through a stdio stream; and
// block access, reading and writing byte ranges at 64-bit offsets.
//
// Every failure is recorded in a status code and text inside the object, so a loader
// can run a long sequence of reads and ask once at the end (ErrorState) whether anything
// went wrong and on which line. A later failure overwrites an earlier one; the status
// stays until the next successful opening.
//
// Line ends: the first line-end byte of the file decides the kind.
//   0  the first is CR: lines end after CR. A CR LF file is of this kind: the LF leads
//      the next line, and the token reader skips it as white space.
//   1  the first is LF not followed by CR (also a lone LF as the last byte): lines end
//      after LF.
//   2  the first is LF followed by CR: lines end after the CR of each LF CR pair.
//   3  no CR or LF in the file (or not opened yet): lines end at CR or LF.
//
// The file is reached through the platform file layer: a volume and folder of 0 mean the
// name is a full path (or one relative to the working folder). Reference numbers are the
// platform's; an object made over a caller's reference never closes it.
//
// Block access of a file the object opened itself goes through buffers of up to a few
// megabytes, so that a writer or reader of many small packets makes few system calls:
// small writes that follow one another are gathered and go out when the next one does
// not follow, when the buffer is full, before any read or size query, and at CloseFile
// (whose answer then also reports a failure of that last write); small reads are served
// from a window read ahead from their offset. A write that cannot go out sets the status
// and fails the call that sent it (a later write, a read, or CloseFile). A file over a
// caller's reference is read and written directly, since its owner may use it between calls.
//
// Tokens: the token reader holds tokens internally without a bound. The forms that take
// a buffer size fail with status 11 "Token too long" (the token in the status text) when
// the token does not fit; the forms without a size are bounded at 256 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct FSSpec;

enum : int32_t {
    kFileObjectBufferSize = 65536,  // the text read buffer and the line buffer
    kFileObjectEmptyCursor = 65537, // the read cursor of an empty buffer
    kFileObjectStatusSize = 256,
    kFileObjectBlockBufferSize = 4 << 20, // the block writer's and reader's buffers
    kFileObjectFirstBufferBytes = 64 << 10, // the block buffers' first size, doubled as reads and writes go on
    kFileObjectTokenSize = 256,     // the bound of the forms without a buffer size
};

// Kinds of line end.
enum : int32_t { kLineEndCR = 0, kLineEndLF = 1, kLineEndLFCR = 2, kLineEndUnknown = 3 };

// Status codes (besides 0 and the system's codes of a read error).
enum : int32_t {
    kFileStatusNoError = 0,
    kFileStatusUnconnected = 1,     // also "Write error"
    kFileStatusEndOfFile = 2,
    kFileStatusProgrammingError = 3,
    kFileStatusBadFloat = 4,
    kFileStatusBadInt = 5,
    kFileStatusBadLong = 6,
    kFileStatusCloseError = 7,
    kFileStatusBadComment = 8,
    kFileStatusNothingButToken = 10,
    kFileStatusTokenTooLong = 11,
    kFileStatusPrematureEOF = 12,
    kFileStatusOSErr = -100,
    kFileStatusByteMismatch = -200,
};

// The delimiter pre-check over bytes as they come: the chosen delimiters, CR and LF each end a
// run, and a run (the bytes from just after one delimiter, or the file's start, to the next
// delimiter) longer than maxField - 1 bytes fails the check.
class DelimiterRuns {
public:
    DelimiterRuns(int tab, int comma, int semicolon, int space, int other, char otherChar, long maxField);
    // The next n bytes, the first at the file's offset; false at the first run too long.
    bool Scan(const unsigned char* bytes, long n, int64_t offset);
    int64_t delimiters = 0;

private:
    uint64_t Mask64(const unsigned char* bytes) const;
    long maxField;
    int64_t lastDelimiter = -1;
    bool delimiter[256] = {};
    unsigned char chars_[8] = {};
    int count_ = 0;
};

// Whole lines after the current one taken with it: `lines` lines of `bytes` bytes in all, the
// last token taken standing at `column` for `length` bytes on line `last` of them (1 to
// lines; 0 when it is on the current line, the lines after it holding only white space).
struct FileLinesTaken {
    int32_t bytes = 0, lines = 0, last = 0, column = 0, length = 0;
};

// White space as the token reader splits a line by it: space, tab, LF, VT, FF and CR.
constexpr bool IsTokenWhiteSpace(char c)
{
    return c == ' ' || (unsigned char)(c - '\t') <= '\r' - '\t';
}

// The last token of the bytes from begin to end, as the token reader splits them: its first
// byte and the byte after it, both at begin when the bytes hold only white space.
struct TokenBytes {
    const char* start;
    const char* end;
};
inline TokenBytes LastTokenOf(const char* begin, const char* end)
{
    while (end > begin && IsTokenWhiteSpace(end[-1])) --end;
    const char* start = end;
    while (start > begin && !IsTokenWhiteSpace(start[-1])) --start;
    return {start, end};
}

class FileObject {
public:
    // The name is a full path (volume and folder 0).
    FileObject(const char* name, int* ok);
    // The name in the folder given by volume and folder number.
    FileObject(const char* name, short volume, long directory, int* ok);
    // Over a file its caller opened (platform reference number); never closes it. Closed by a
    // reader, it opens again for binary reading.
    explicit FileObject(int reference);
    // Closes a file still open (and logs that it was).
    ~FileObject();
    FileObject(const FileObject&) = delete;
    FileObject& operator=(const FileObject&) = delete;

    // --- opening and closing: 1 or 0 ---
    int OpenASCIIFileForRead();
    int OpenASCIIFileForWrite();     // mode "w": created or emptied
    int OpenBinaryFileForRead();
    // Opens for writing in place, never emptying: what is written replaces bytes and a
    // longer file keeps its tail (writers patch earlier offsets afterwards). A missing
    // file is created empty.
    int OpenBinaryFileForWrite();
    // After writing, the file is put on disk (fsync) before it is closed.
    int CloseFile();

    // --- text reading ---
    // The next byte 0 to 255; -1 at the end of the file; -2 after a read error (status =
    // the system's code, "Read Error"; later calls give -1).
    int BXgetc();
    void BXUngetc();
    // Read bytes until the line end of their kind is stored or n - 1 bytes are; NUL
    // terminated; null when the end of the file came before any byte.
    char* fgetsUNIX(char* line, int n);    // kind 0: ends after CR
    char* fgetsMAC(char* line, int n);     // kind 1: ends after LF
    char* fgetsDOS(char* line, int n);     // kind 2: ends after CR
    char* fgetsUNIXMAC(char* line, int n); // kind 3: ends after CR or LF
    // One line (its end included) into the line buffer and into dst. The form without a
    // size trusts dst to hold 65536 bytes; the sized form cuts the copy to size - 1 bytes.
    int ReadALineAndPutInString(char* dst);
    int ReadALineAndPutInString(char* dst, size_t size);
    int32_t GetLineEndKind() const { return lineEndKind_; }

    // --- text writing ---
    // Writes the text unchanged (no format interpretation), after any text an earlier
    // failed call left; 1 when all of it went out.
    int SendString(const char* text);
    int WriteLine() { return 1; }
    FILE* GetFilePointer() { return open_ ? stream_ : nullptr; }

    // --- block access (byte offsets from the start of the file) ---
    int FillBufferFromFile(long offset, long n, void* dst);
    // The same, without reading ahead: for the few bytes around blocks that are read
    // directly (a column's values), where a window of megabytes would be read for nothing.
    int FillBufferFromFileDirect(long offset, long n, void* dst);
    int WriteBufferToFile(long offset, const void* src, long n);
    int WriteBufferToFileNew(unsigned long long offset, const void* src, unsigned long long n);
    long NumberOfBytesInFile();
    // The system's descriptor of a file this object opened itself for binary reading, for
    // a reader that maps it; -1 otherwise (closed, another mode, or a caller's reference).
    // The object still owns the descriptor and closes it.
    int DescriptorForMapping() const;
    // Ends a file open for binary writing at `length` bytes, so that a writer that wrote a whole
    // file in place leaves no tail of the longer file that was there. 1 when cut (or borrowed:
    // the lender owns the file's length), 0 otherwise (status set).
    int EndFileAt(unsigned long long length);
    long GetTheTotalNumberOfBytesReadByBinaryFile() const { return (long)bytesRead_; }
    int SetFirstByteToReadAt(long) { return 0; }
    int SetFirstByteToWriteAt(long) { return 0; }
    int FlushBuffer() { return 1; }
    // 1 when the open file looks delimited: no field (the bytes between two delimiters,
    // CR and LF always counting as delimiters) is longer than maxField and at least two
    // delimiters occur.
    int CheckFileForDelimiters(int tab, int comma, int semicolon, int space, int other, char otherChar,
                               long maxField);

    // --- protection during a rewrite ---
    // Renames an existing file to its backup name, never replacing another file: when
    // the backup name is taken, "-1", "-2" ... go before its extension.
    int ProtectFileDuringWrite();
    // Removes the backup made by ProtectFileDuringWrite.
    int UnprotectFileAfterWrite();
    int IsBackupMade() const { return backupMade_; }
    const char* GetBackupName() const { return backupName_.c_str(); }

    // --- status ---
    // 1 when the status is 0; otherwise logs the status and the line of the last token.
    int ErrorState();
    void PositionOfLastDeliveredObject();
    void SendMessageRegardingFilePlatform();
    char* GetPointerToErrorString() { return statusText_; }
    int32_t GetStatusCode() const { return status_; }
    char* GetFileName() { return name_.data(); }
    int32_t GetLineCounter() const { return lineCounter_; }
    int32_t GetLineOfLastToken() const { return lastTokenLine_; }
    int32_t GetColumnOfLastToken() const { return lastTokenColumn_; }

    // --- token reader ---
    // Reads lines (skipping comments and empty lines) until one holds a token and stands
    // on its first token.
    int ReadLine();
    int ProceedToNextSubstring();
    int GetSubString(char* token);
    int GetSubString(char* token, size_t size);
    // The next token as a number. GetLong and GetInt take the whole token as a decimal
    // integer within 32 bits; anything else fails with status 6 or 5.
    int GetLong(long* v);
    int GetInt(int* v);
    int GetDFP(double* v);
    int BypassSubstrings(int n);
    // Tokens of the current line joined with "_" up to the token stop; leaves the reader
    // on the next line.
    int GetSubStringUpToTokenAndMoveToNextLine(char* name, const char* stop);
    int GetSubStringUpToTokenAndMoveToNextLine(char* name, size_t size, const char* stop);
    // Tokens split further at each delimiter byte (a delimiter comes out alone); quoted
    // text comes out whole without its quotes and *quoted = 1.
    int GetSubStringMain(char* piece, const char* delimiters, int* quoted);
    int GetSubStringMain(char* piece, size_t size, const char* delimiters, int* quoted);
    // A caller that splits the pieces of a line itself: the line from the token the reader
    // stands on to its end (length bytes, comments already cut off), or null when no token
    // stands ready or a piece of a split token is still pending. TakeTheRestOfTheLine then
    // takes every token of it as that many calls of GetSubString would (the line and column
    // of the last one kept for messages) and looks ahead to the next token.
    const char* TheRestOfTheLine(int32_t* length) const;
    int TakeTheRestOfTheLine(const FileLinesTaken& after = {});
    // The bytes the reader holds beyond the current line (n of them, the first line's first
    // byte first), or null when TheRestOfTheLine is or none are held: whole lines of them,
    // each ended by the byte of the file's kind of line end, may be taken with the rest of
    // the line (FileLinesTaken), as the token reader would have read them.
    const char* TheBytesAfterTheLine(int32_t* n) const;
    // Text enclosed in a pair of c, blanks made '_'; else the token as it is.
    int GetSubStringDelimitedBy(char* piece, char c);
    int GetSubStringDelimitedBy(char* piece, size_t size, char c);
    // 1 double quotes, 2 single quotes, 0 (or 3, or negative) none; other values as 1.
    void AcceptDoubleQuotesAsText(int mode);
    // Replaces a unit-conversion macro (PsiToBar, FarhenheitToCelcius, RankineToCelcius)
    // found in the token by its value. The form without a size writes only a result no
    // longer than the token.
    void ProcessPossibleMacro(char* token);
    void ProcessPossibleMacro(char* token, size_t size);
    // strtoreal of the text between index k + 1 and the token's last byte; always 1.
    int ExtractSingleParameter(const char* token, int k, double* v);

private:
    enum { kModeClosed = 0, kModeTextRead, kModeTextWrite, kModeBinaryRead, kModeBinaryWrite, kModeBorrowed };

    void Reset(const char* name, short volume, long directory);
    int ResolveSpec(FSSpec* spec) const;
    void SetStatus(int32_t code, const char* text, const std::string* extra = nullptr);
    void ResetReadingState();
    // The file just opened in a binary mode: no block read or gathered yet, status clear; 1.
    int StartBinaryMode(int mode);
    int ReleaseAfterFailedOpening();
    // Opens the named file for reading with its read buffer; 0 (no buffer kept) when the
    // file cannot be found or opened or memory fails.
    int OpenTheFileForReading();
    int AllocateReadBuffer();
    int Refill();
    // Reads one line ending after CR (endCR) and/or LF; the bytes stored, or -1 when the
    // end of the file came before any byte.
    long ReadRawLine(char* line, long n, bool endCR, bool endLF);
    long ReadLineOfKind(char* line, long n);
    int ReadNextLineIntoBuffer();
    // The next token (macros applied) and the look-ahead to the one after it; a token of
    // size bytes or more fails with status 11 and the reader stays on it.
    int TakeToken(std::string* token, size_t size);
    int LookAheadKeepingStatus();
    int ProcessMacro(std::string* token);
    int StoreOut(const std::string& text, char* out, size_t size);
    int WriteBlock(int64_t offset, const void* src, int64_t n);
    int WriteBlockNow(int64_t offset, const void* src, int64_t n);
    int FillBuffer(long offset, long n, void* dst, bool direct);
    int ReadBlockNow(int64_t offset, int64_t n, void* dst);
    // Places the file at offset for a read unless it is there; 0 (reported) when it cannot.
    int SeekForRead(int64_t offset);
    // Makes the write buffer hold n bytes (n at most its full size), keeping what it has
    // gathered; 0 when there is no memory for it (nothing gathered is lost).
    int HoldGathered(int64_t n);
    // Sends the gathered writes; 1 when there were none or all went out.
    int SendGatheredWrites();
    int BuffersBlocks() const { return open_ && !borrowed_; }
    void ForgetReadWindow() { windowBytes_ = 0; }

    int32_t lineEndKind_ = kLineEndUnknown;
    short volume_ = 0;
    long directory_ = 0;
    int fileRef_ = 0;
    int borrowed_ = 0;
    std::unique_ptr<unsigned char[]> readBuffer_;
    int32_t bytesInBuffer_ = 0;
    int32_t readCursor_ = kFileObjectEmptyCursor;
    int endSeen_ = 0;
    int readFailed_ = 0;
    int64_t blockPlace_ = -1;     // where the file stands for block access; -1 unknown
    std::unique_ptr<unsigned char[]> blockBuffer_;  // gathered writes, or the read window
    int64_t blockBufferCapacity_ = 0;
    int64_t gatheredAt_ = 0, gatheredBytes_ = 0;    // writes not yet sent
    int64_t unstartedBytes_ = 0;                    // written since the disk was last asked to start
    int64_t windowAt_ = 0, windowBytes_ = 0;        // bytes read ahead
    int64_t readAhead_ = kFileObjectFirstBufferBytes; // what the next window reads ahead
    int64_t resumeAt_ = -1;  // where the byte reader goes on after a read served from the window
    std::string name_;
    std::string backupName_;
    char lineBuffer_[kFileObjectBufferSize];
    std::string lineCopy_;       // the line of the last token taken
    int32_t lineCopyLine_ = -1;  // the line counter when it was copied (-1: none; a line taken
                                 // whole by TakeTheRestOfTheLine is not copied)
    std::string pendingPiece_;   // rest of a token being split by GetSubStringMain
    std::string numberText_;
    std::string unwritten_;      // text a failed SendString left for the next one
    char statusText_[kFileObjectStatusSize];
    int32_t quoteMode_ = 0;
    int open_ = 0;
    int mode_ = 0;
    int32_t status_ = 0;
    int32_t lineLength_ = 0;
    int32_t tokenStart_ = 0, tokenEnd_ = 0, tokenReady_ = 0;
    int32_t lastTokenLength_ = 0;
    FILE* stream_ = nullptr;
    int32_t lineCounter_ = 0;
    int32_t lastTokenLine_ = 0, lastTokenColumn_ = 0;
    int backupMade_ = 0;
    int64_t bytesRead_ = 0;
};

// Length-prefixed texts of the older binary records: a 32-bit length in the machine's
// byte order (the per-user files holding these records are named per machine kind),
// then that many bytes. A length outside 1 to 255 gives null (the offset then advanced by
// 4 only). The result is a new NUL-terminated text the caller frees with delete[].
char* ReadAndCreateTextString(FileObject* file, long* offset);
// The same from the current place of an open platform file.
char* ReadAndCreateTextString(int reference);
