#pragma once
// The targets of viewer-file blocks read their input as a whole block file: the global flag
// records made once, the bytes written to the input file, and a handler opened on it for
// reading, as a viewer file is opened.
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzInputFile.h"

#include <cstring>
#include <memory>
#include <string>

// The open handler, or null when the input cannot be written or is no block file.
inline std::unique_ptr<BxFile_Handler> OpenFuzzInputAsBlockFile(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords();
    if (!made) return nullptr;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return nullptr;
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    int ok = 0;
    auto handler = std::make_unique<BxFile_Handler>(&spec, 'BXQv', 1, "H", &ok);
    if (!ok || !handler->Open(0)) return nullptr;
    return handler;
}
