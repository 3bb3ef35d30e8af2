#pragma once
// Readers of outside files are fuzzed through real files: the input bytes are written to one
// file in a private folder made once per process and removed when the process ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Answers the path of the file now holding the bytes, or an empty text when it cannot be written.
inline std::string WriteFuzzInputFile(const uint8_t* data, size_t size)
{
    static std::string path;
    if (path.empty()) {
        char folder[] = "/tmp/quorel-fuzz-XXXXXX";
        if (!::mkdtemp(folder)) std::abort();
        static const std::string made = folder;
        std::atexit([] {
            ::unlink((made + "/input").c_str());
            ::rmdir(made.c_str());
        });
        path = made + "/input";
    }
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return std::string();
    bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
    if (std::fclose(out) != 0) written = false;
    return written ? path : std::string();
}
