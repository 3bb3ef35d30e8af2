#pragma once
// Readers that work at a reference number are fuzzed through a file held in memory: the
// input bytes become a file of their own, closed when the holder goes, with no disk touched.
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>

class FuzzMemoryFile {
public:
    FuzzMemoryFile(const uint8_t* data, size_t size)
    {
        if (PlatformOpenMemoryFile(data, size, &refNum_) != noErr) refNum_ = 0;
    }
    ~FuzzMemoryFile()
    {
        if (refNum_ > 0) FSClose(refNum_);
    }
    FuzzMemoryFile(const FuzzMemoryFile&) = delete;
    FuzzMemoryFile& operator=(const FuzzMemoryFile&) = delete;
    // 0 when the file could not be made.
    int RefNum() const { return refNum_; }

private:
    int refNum_ = 0;
};
