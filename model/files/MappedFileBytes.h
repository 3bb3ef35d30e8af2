#pragma once
// A read-only mapping of a file being read, so that a reader takes the file's bytes where
// they lie (a column's values byte-swapped straight into the column's storage, a row's
// packet read in place) instead of having the system copy them into buffers first.
//
// What it trusts of the file: nothing. Every range asked for is checked against the length
// mapped (the length the reader was given, cut to the file's size when it was mapped), so
// no read passes the mapping's end.
//
// A file can still shrink while it is mapped (another program truncating it): a page past
// its new end would then end the program with SIGBUS. While a mapping lives, a handler of
// SIGBUS replaces the whole mapping with zero pages at the first such fault in it and marks
// it lost: the reads under way see zeros from then on (which either fail the reader's
// checks or read as numbers), and a reader asks Lost() before it trusts anything it took
// from the mapping. A SIGBUS anywhere else goes to the handler that was there before (or
// ends the program, as it would have).
//
// One mapping is guarded at a time in the process. A second one, a file that cannot be
// mapped, or a descriptor of -1 gives no mapping (Mapped() false): the reader then uses its
// checked reads through the file object.
#include <cstddef>
#include <cstdint>

class MappedFileBytes {
public:
    MappedFileBytes(int descriptor, unsigned long long length);
    ~MappedFileBytes();
    MappedFileBytes(const MappedFileBytes&) = delete;
    MappedFileBytes& operator=(const MappedFileBytes&) = delete;

    bool Mapped() const { return base_ != nullptr; }
    unsigned long long Length() const { return length_; }
    // The n bytes at offset, or null when the mapping does not hold all of them.
    const unsigned char* At(unsigned long long offset, unsigned long long n) const
    {
        if (!base_ || offset > length_ || n > length_ - offset) return nullptr;
        return base_ + offset;
    }
    // True once a page of the file was found gone (the file shrank under the mapping).
    bool Lost() const;
    // Asks the system to map the pages of a range at once (the range is checked as At
    // checks it). Only advice: a page it cannot map is left to the fault that reads it.
    void Prefetch(unsigned long long offset, unsigned long long n) const;

private:
    const unsigned char* base_ = nullptr;
    unsigned long long length_ = 0;
    size_t mappedBytes_ = 0;
};
