/*
 * Finds the updater's folder from the running program's link in /proc, so the working directory
 * plays no part.
 */
#include "updater/core/OwnFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace updater {

namespace {
constexpr short kUpdaterFolderNotFound = -43;   // the File Manager's fnfErr
}

short GetAplicationResourceFSSpecFromBundle(std::string* folder)
{
    char program[PATH_MAX];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", program, sizeof program - 1);
    if (n <= 0) return kUpdaterFolderNotFound;
    std::string path(program, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return kUpdaterFolderNotFound;
    path = path.substr(0, slash) + "/../" + kUpdaterOwnFolderName;
    // Turns /a/bin/../share/quorel-updater into /a/share/quorel-updater, and fails if that does
    // not exist. The result is allocated with malloc, hence the free.
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return kUpdaterFolderNotFound;
    std::string resolved = real;
    free(real);
    struct stat st;
    if (stat(resolved.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kUpdaterFolderNotFound;
    if (folder) *folder = resolved;
    return 0;
}

} // namespace updater
