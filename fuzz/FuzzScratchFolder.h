#pragma once
// The private folder a fuzz target writes into (its input files, its Preferences folder and
// error log): made once per process, named after the target's
// purpose, and removed with everything in it when the process ends, so a long campaign of
// many processes leaves nothing behind.
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>

namespace fuzz_scratch {
inline int RemoveOneEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);   // what cannot go stays; the rest still goes
    return 0;
}
} // namespace fuzz_scratch

// Where scratch folders go: the memory file system when there is one, since the code a
// user's save reaches flushes every file it replaces to the disk, which on a disk-backed
// temporary folder made the disk, not the code, the measure of a target's speed.
inline std::string FuzzScratchParent()
{
    if (::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    const char* temporary = std::getenv("TMPDIR");
    return temporary && *temporary ? temporary : "/tmp";
}

// The folder quorel-fuzz-<purpose>-XXXXXX there; the first call makes it (and aborts when it
// cannot), later calls answer the same path whatever their purpose.
inline const std::string& FuzzScratchFolder(const char* purpose)
{
    // Never destroyed: the removal at exit runs after the destructors of statics made later.
    static const std::string* const folder = [purpose] {
        auto* pattern = new std::string(FuzzScratchParent() + "/quorel-fuzz-" + purpose + "-XXXXXX");
        if (!::mkdtemp(pattern->data())) std::abort();
        std::atexit([] {
            ::nftw(FuzzScratchFolder("").c_str(), fuzz_scratch::RemoveOneEntry, 16, FTW_DEPTH | FTW_PHYS);
        });
        return pattern;
    }();
    return *folder;
}

// The scratch folder, with the application's Preferences folder (and so its error log) in
// `sub` below it ("" for the scratch folder itself).
inline const std::string& FuzzScratchFolderWithPreferences(const char* purpose, const char* sub = "/config")
{
    static const std::string& folder = [purpose, sub]() -> const std::string& {
        const std::string& made = FuzzScratchFolder(purpose);
        ::setenv("XDG_CONFIG_HOME", (made + sub).c_str(), 1);
        return made;
    }();
    return folder;
}
