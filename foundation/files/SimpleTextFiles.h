#pragma once
// Three small classes for scoped access to a text file named by a path, through a stdio
// stream: a writer that creates or empties the file, an appender, and a reader of
// numbers, words and lines. The constructor opens the stream and the destructor closes
// it. They serve diagnostic and export dumps and small reading tasks; FileObject is the
// richer file access.
//
// Constructors report through `ok` (1 open, 0 not). Calls on an object that did not open
// do nothing and answer 0 (or the undefined value).
#include <cstddef>
#include <cstdio>

class SimpleASCIIFileWriteobject {
public:
    // Mode "w": created, or emptied when it exists.
    SimpleASCIIFileWriteobject(const char* path, int* ok);
    ~SimpleASCIIFileWriteobject();
    SimpleASCIIFileWriteobject(const SimpleASCIIFileWriteobject&) = delete;
    SimpleASCIIFileWriteobject& operator=(const SimpleASCIIFileWriteobject&) = delete;

    // The text unchanged (no format interpretation); 1 when at least one byte went out.
    int WriteString(const char* text);
    // One LF.
    int WriteCR();
    // realtostr of v (the user's decimal separator) and one blank; 1 when both went
    // out. The undefined value writes nothing and gives 0.
    int WriteDFP(double v);

private:
    FILE* stream_ = nullptr;
};

class SimpleASCIIFileAppendobject {
public:
    // Mode "a": created when missing, written at its end.
    SimpleASCIIFileAppendobject(const char* path, int* ok);
    ~SimpleASCIIFileAppendobject();
    SimpleASCIIFileAppendobject(const SimpleASCIIFileAppendobject&) = delete;
    SimpleASCIIFileAppendobject& operator=(const SimpleASCIIFileAppendobject&) = delete;

    // As the writer's; a failure sounds the alert.
    int WriteString(const char* text);
    int WriteCR();

private:
    FILE* stream_ = nullptr;
};

class SimpleASCIIFileReadobject {
public:
    SimpleASCIIFileReadobject(const char* path, int* ok);
    ~SimpleASCIIFileReadobject();
    SimpleASCIIFileReadobject(const SimpleASCIIFileReadobject&) = delete;
    SimpleASCIIFileReadobject& operator=(const SimpleASCIIFileReadobject&) = delete;

    // One number as a formatted scan would read it (full stop as the separator); the
    // undefined value when none can be read.
    double ReadDFP();
    // One white-space delimited word (not a whole line); 1, or 0 with an empty word at the
    // end of the file. The form without a size holds 256 bytes; a longer word comes in
    // parts, its rest with the next call.
    int ReadLine(char* word);
    int ReadLine(char* word, size_t size);
    // Bytes until a CR or LF has been stored or n - 1 bytes are; NUL terminated; null
    // when the end of the file came before any byte.
    char* fgetsUNIXMAC(char* line, int n);
    // The next line with its end as one LF (a CR, and a CR LF pair, become LF). 1 when a
    // line end or the end of the text came within n - 1 bytes; 0 when the line was
    // longer (its rest comes with the next call); 0 with an empty line at the end.
    int ReadLineNew(char* line, long n);

private:
    // Bytes stored, or -1 at the end of the file before any byte.
    long ReadUntilLineEnd(char* line, long n);

    FILE* stream_ = nullptr;
};
