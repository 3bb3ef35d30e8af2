#pragma once
// A folder a test program keeps for its whole run (files that several cases share, fixtures
// written once): made in the temporary folder ($TMPDIR, else /tmp) at the first call for its
// stem, and removed with everything in it when the program ends, so that runs leave nothing
// behind. Cases that need a folder of their own use ScratchFolderTest instead.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <unistd.h>

inline std::string ProgramScratchFolder(const std::string& stem)
{
    struct Folders {
        std::map<std::string, std::string> made;
        ~Folders()
        {
            std::error_code ignored;
            for (const auto& entry : made) std::filesystem::remove_all(entry.second, ignored);
        }
    };
    static Folders folders;
    if (auto found = folders.made.find(stem); found != folders.made.end()) return found->second;
    const char* root = std::getenv("TMPDIR");
    const std::string base = root && *root ? root : "/tmp";
    std::string pattern = base + "/quorel-" + stem + "-XXXXXX";
    // Without a folder of its own (a full disk) the program's files go into the temporary
    // folder itself, and their cases fail there rather than here.
    if (!mkdtemp(pattern.data())) return base;
    folders.made[stem] = pattern;
    return pattern;
}
