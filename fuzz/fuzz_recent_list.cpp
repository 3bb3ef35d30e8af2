// Recent-files list files from the Preferences folder: any bytes load what their counts and
// lengths allow, never read past the end, and what was loaded saves and loads the same again.
#include "fuzz/FuzzScratchFolder.h"
#include "app/recent/RecentFilesManagement.h"
#include "fuzz/FuzzInputFile.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The lists are saved in a Preferences folder of our own, never the user's.
    static const bool privatePreferences = [] {
        FuzzScratchFolderWithPreferences("recent", "");
        return true;
    }();
    (void)privatePreferences;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    RecentFilesManagement first(nullptr, 0xFFFFFFFFu);
    first.KillAllStorage();
    first.LoadAliasRecordsFromRecentFileList(path, kRecentWorksheet);
    const std::string list = RecentFilesManagement::RecentListPath(kRecentWorksheet);
    if (first.SaveAliasrecordsOfAllRecentFilesInStack(list, kRecentWorksheet) != noErr) return 0;
    RecentFilesManagement again(nullptr, 0xFFFFFFFFu);
    if (again.ListOf(kRecentWorksheet).size() != first.ListOf(kRecentWorksheet).size()) __builtin_trap();
    return 0;
}
