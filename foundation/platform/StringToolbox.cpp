#include "foundation/platform/StringToolbox.h"

#include "platform/files/Folders.h"

#include <fcntl.h>
#include <unistd.h>

OSErr Bx_FlushVol(const char*, short)
{
    // The per-user files live on the file system of the Preferences folder: flushing
    // that one file system, not every mounted one, keeps the call cheap.
    std::string folder = PlatformPreferencesFolderPath();
    if (folder.empty()) return ioErr;
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ioErr;
    int status = syncfs(fd);
    close(fd);
    return status == 0 ? noErr : ioErr;
}
