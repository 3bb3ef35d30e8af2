#include "foundation/platform/FilePrimitives.h"

#include "foundation/log/ErrorLog.h"

#include <sys/stat.h>

#include <cstring>

int ResolvePartialPathBelowFolder(const std::string& folder, const char* partialPath, std::string* out)
{
    if (!out) return 0;
    out->clear();
    if (!partialPath || !partialPath[0] || folder.empty()) return 0;
    const char* p = partialPath;
    if (*p == ':') ++p; // a leading colon marks the path as relative to the folder
    std::string result = folder;
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    for (;;) {
        const char* colon = std::strchr(p, ':');
        size_t length = colon ? static_cast<size_t>(colon - p) : std::strlen(p);
        std::string component(p, length);
        // An empty component ("::") climbs to the parent folder in partial paths.
        if (component.empty() || component == "." || component == ".." || component.size() > 255
            || component.find('/') != std::string::npos) {
            std::string message = "ResolvePartialPathBelowFolder refused the name ";
            message += partialPath;
            SendCharMessage(message.c_str(), kFolderEscapeRefused);
            return 0;
        }
        result += '/';
        result += component;
        if (!colon) break;
        p = colon + 1;
        if (!*p) break; // a trailing colon names the folder itself
    }
    *out = result;
    return 1;
}

int SetStandardPermissionsOfPath(const std::string& path)
{
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) return 0;
    mode_t mode = S_ISDIR(st.st_mode) ? 0755 : 0644;
    if ((st.st_mode & 07777) == mode) return 1;
    return chmod(path.c_str(), mode) == 0 ? 1 : 0;
}
