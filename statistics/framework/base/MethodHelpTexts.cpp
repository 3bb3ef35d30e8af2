// The methods' help texts: plain files in the help folder of the Resources folder, read
// whole and handed over unchanged (their own line ends included).
#include "statistics/framework/base/StatisticsBaseClass.h"

#include "app/main/Startup.h"
#include "foundation/log/ErrorLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

char* StatisticsBaseClass::CreateHelpExplanationForMethod(const char* fileName)
{
    if (!fileName || !*fileName) return nullptr;
    // The file is resolved as ":Resources:<folder>:<file>", which must fit 255 bytes; a
    // name holding a path separator would leave the help folder.
    const std::string relative = std::string(":Resources:") + kStatisticsHelpFolder + ":" + fileName;
    if (relative.size() > kStatisticsHelpPathLimit || std::strchr(fileName, '/') || std::strchr(fileName, ':'))
        return nullptr;
    FSSpec resources;
    if (GetAplicationResourceFSSpecFromBundle(&resources) != noErr) return nullptr;
    const std::string path = std::string(resources.path) + "/" + kStatisticsHelpFolder + "/" + fileName;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    char* text = nullptr;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (info.st_size > kStatisticsHelpFileLimit) {
            SendCharMessage("Help file too large: ", fileName);
        } else {
            const size_t length = static_cast<size_t>(info.st_size);
            text = new (std::nothrow) char[length + 4];
            size_t done = 0;
            while (text && done < length) {
                const ssize_t got = read(fd, text + done, length - done);
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) break;
                done += static_cast<size_t>(got);
            }
            if (text && done != length) {
                delete[] text;
                text = nullptr;
            }
            if (text) text[length] = 0;
        }
    }
    close(fd);
    return text;
}
