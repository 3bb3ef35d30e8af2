#pragma once
// Readers of outside files are fuzzed through real files: the input bytes are written to one
// file in the target's scratch folder, made once per process and removed when it ends.
#include "fuzz/FuzzScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Answers the path of the file now holding the bytes, or an empty text when it cannot be written.
inline std::string WriteFuzzInputFile(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzScratchFolder("input") + "/input";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return std::string();
    bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
    if (std::fclose(out) != 0) written = false;
    return written ? path : std::string();
}
