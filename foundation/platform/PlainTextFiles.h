#pragma once
// Line-oriented plain text files: a writer of new files, an appender and a line reader
// that can skip comment lines. Bytes go in and out as they are (no encoding
// conversion). Writers end lines with LF; readers take LF, CR and CR LF each as one line
// end and hand it back as one LF.
//
// Files named by a bare name live in the maker's folder "Brennix" of the Preferences
// folder (the name passes through MapLegacyProductFileName; a name that would leave the
// folder is refused). Constructors report through `ok` (1 opened, 0 not); the object is
// deleted in either case, and deleting it closes the file.
#include "platform/files/Files.h"

#include <string>

// A new text file. The text goes to a temporary file beside the target, which replaces
// the target only when the object is deleted after every write succeeded: a failed or
// unfinished write never leaves a half-written file in place of the old one.
class NewPlainASCIIFileWriteobject {
public:
    // The file of that name in the maker's folder (type 'BXPR', the application's creator).
    NewPlainASCIIFileWriteobject(const char* name, int* ok);
    // The given file (type 'TEXT', creator 'ttxt').
    NewPlainASCIIFileWriteobject(const FSSpec* file, int* ok);
    ~NewPlainASCIIFileWriteobject();
    NewPlainASCIIFileWriteobject(const NewPlainASCIIFileWriteobject&) = delete;
    NewPlainASCIIFileWriteobject& operator=(const NewPlainASCIIFileWriteobject&) = delete;

    // The bytes of the text without its NUL; 1 on success.
    int WriteString(const char* text);
    // One LF; 1 on success.
    int WriteCR();
    // realtostr of x (the undefined value writes nothing), then one blank when that write
    // succeeded; 1 on success.
    int WriteDFP(double x);

private:
    void Open(const std::string& target, OSType fileType, OSType creator, int* ok);

    std::string target_;
    std::string temporary_;
    OSType fileType_ = 0;
    OSType creator_ = 0;
    int fd_ = -1;
    bool failed_ = false;
};

// Appends to the file of that name in the maker's folder, created when missing (type
// 'BXPR', the application's creator).
class NewPlainASCIIFileAppendobject {
public:
    NewPlainASCIIFileAppendobject(const char* name, int* ok);
    ~NewPlainASCIIFileAppendobject();
    NewPlainASCIIFileAppendobject(const NewPlainASCIIFileAppendobject&) = delete;
    NewPlainASCIIFileAppendobject& operator=(const NewPlainASCIIFileAppendobject&) = delete;

    int WriteString(const char* text);
    int WriteCR();
    int WriteDFP(double x);

private:
    int fd_ = -1;
};

class NewPlainASCIIFileReadobject {
public:
    // The file of that name in the maker's folder, created empty when missing.
    NewPlainASCIIFileReadobject(const char* name, int* ok);
    // The given file.
    NewPlainASCIIFileReadobject(const FSSpec* file, int* ok);
    ~NewPlainASCIIFileReadobject();
    NewPlainASCIIFileReadobject(const NewPlainASCIIFileReadobject&) = delete;
    NewPlainASCIIFileReadobject& operator=(const NewPlainASCIIFileReadobject&) = delete;

    // The next line with its end as one LF (a last line without an end comes without
    // one), at most size - 1 bytes and a NUL. 1 when read; 0 and an empty buffer at the
    // end of the file; 0 when the line had no end within size - 1 bytes, the buffer then
    // holding its first size - 1 bytes and the rest coming with the next call.
    int ReadLineNew(char* buffer, long size);
    // ReadLineNew with a 512-byte buffer; the buffer is written only when a line was read.
    int ReadLine(char* buffer);
    // The next line that does not begin with "//"; a long line comes cut, its rest as the
    // next line. 1, or 0 with an empty buffer at the end of the file.
    int ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(char* buffer, long size);
    // The next line that is not empty once cut at a "//" from its second byte on, one
    // leading blank removed and every LF, CR and TAB removed, and that does not then
    // begin with "//". Returns whether that line fitted the buffer; 0 with an empty buffer
    // at the end of the file.
    int ReadLineNew_DoubleSlashAnywhereIsCommentToIgnore(char* buffer, long size);
    // The next byte as 0 to 255, or -1 at the end of the file.
    int GetNextCharAsInt();

private:
    void Open(const std::string& path, int* ok);
    int NextByte();
    int PeekByte();
    // Reads one line as it stands; -1 when the end of the file came before any byte,
    // else 1 when the line ended within the buffer (or at the end of the file), 0 when cut.
    int ReadRawLine(char* buffer, long size);

    int fd_ = -1;
    unsigned char buffer_[4096];
    size_t bufferFill_ = 0;
    size_t bufferPosition_ = 0;
};
