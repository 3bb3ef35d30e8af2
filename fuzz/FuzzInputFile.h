#pragma once
// Readers of outside files are fuzzed through real files: the input bytes are written to one
// file in the target's scratch folder, made once per process and removed when it ends.
#include "foundation/files/FileObject.h"
#include "fuzz/FuzzScratchFolder.h"
#include "platform/files/Files.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <fcntl.h>
#include <unistd.h>

// Answers the path of the file now holding the bytes, or an empty text when it cannot be written.
// The bytes go straight to the file descriptor: a stream would allocate its buffer for each
// input and copy the bytes through it.
inline std::string WriteFuzzInputFile(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzScratchFolder("input") + "/input";
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) return std::string();
    bool written = true;
    for (size_t at = 0; at < size;) {
        const ssize_t n = ::write(out, data + at, size - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        at += static_cast<size_t>(n);
    }
    if (::close(out) != 0) written = false;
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
