#pragma once
// Readers of outside files are fuzzed through real files: the input bytes are written to one
// file in the target's scratch folder, made once per process and removed when it ends.
#include "foundation/files/FileObject.h"
#include "fuzz/FuzzScratchFolder.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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

// Opens the file's data fork for reading as the preference readers get theirs: its reference
// number, or -1 when it cannot be opened. The caller closes it with FSClose.
inline int OpenFuzzInputDataFork(const std::string& path)
{
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
    int ref = -1;
    return FSpOpenDF(&spec, fsRdPerm, &ref) == noErr ? ref : -1;
}

// The file at `path` opened for reading in binary, or null when it cannot be opened.
inline std::unique_ptr<FileObject> OpenFuzzInputForBinaryRead(const std::string& path)
{
    int ok = 0;
    auto file = std::make_unique<FileObject>(path.c_str(), &ok);
    if (!ok || !file->OpenBinaryFileForRead()) return nullptr;
    return file;
}

// The input written as the file and opened for reading in binary; null when either fails.
inline std::unique_ptr<FileObject> FuzzInputOpenedForBinaryRead(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInputFile(data, size);
    return path.empty() ? nullptr : OpenFuzzInputForBinaryRead(path);
}
