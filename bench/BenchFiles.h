#pragma once
// A private folder for the files one benchmark program writes, made on first use and
// removed with everything in it when the program ends, and the file reference (FSSpec) of a
// path in it.
#include "platform/files/Files.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

inline const std::string& BenchFolder()
{
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/quorel-bench-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        folder = pattern;
        std::atexit([] { (void)std::system(("rm -rf '" + BenchFolder() + "'").c_str()); });
    }
    return folder;
}

inline FSSpec BenchFileSpec(const std::string& path)
{
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    return spec;
}
