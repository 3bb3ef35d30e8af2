#pragma once
// A private folder for the files one benchmark program writes, made on first use in the
// temporary folder (TMPDIR) and removed with everything in it when the program ends; a
// folder of its own in it for each benchmark file's topic, so that two files' benchmarks
// never share a leaf name; and the file reference (FSSpec) of a path in it.
#include "platform/files/Files.h"

#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

inline int RemoveBenchEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);  // carry on: what cannot go stays, the rest goes
    return 0;
}

inline const std::string& BenchFolder()
{
    static std::string folder;
    if (folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorel-bench-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        // A large generated file stays out of the temporary folder once the program ends.
        std::atexit([] { ::nftw(BenchFolder().c_str(), RemoveBenchEntry, 16, FTW_DEPTH | FTW_PHYS); });
    }
    return folder;
}

// BenchFolder()/topic, made on first use.
inline std::string BenchFolderFor(const char* topic)
{
    const std::string folder = BenchFolder() + "/" + topic;
    ::mkdir(folder.c_str(), 0700);
    return folder;
}

inline FSSpec BenchFileSpec(const std::string& path)
{
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    return spec;
}
