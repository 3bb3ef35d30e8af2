#pragma once
// The bytes of a whole file, read in one call: a byte at a time through a stream's iterator
// costs seconds for the files of ten megabytes some tests compare. Empty when the file
// cannot be read.
#include <fstream>
#include <string>
#include <vector>

inline std::vector<char> WholeFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    std::vector<char> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (!bytes.empty() && !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
    return bytes;
}
