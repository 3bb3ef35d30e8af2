#include "platform/files/Folders.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The user's home folder: $HOME when set and absolute, else the password database.
std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    struct passwd pw;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir
        && found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::string();
}

// $variable when it holds an absolute path (relative values are to be ignored), else
// the fallback below the home folder; empty without a home folder.
std::string XdgPath(const char* variable, const char* fallbackBelowHome)
{
    std::string path;
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') {
        path = value;
    } else {
        std::string home = HomeFolder();
        if (home.empty()) return std::string();
        path = home + "/" + fallbackBelowHome;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The folder of XdgPath, made when it is missing; empty when it is no folder.
std::string XdgFolder(const char* variable, const char* fallbackBelowHome)
{
    std::string path = XdgPath(variable, fallbackBelowHome);
    if (path.empty()) return path;
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? path : std::string();
    if (g_mkdir_with_parents(path.c_str(), 0755) != 0) return std::string();
    return path;
}

} // namespace

std::string PlatformPreferencesFolderPath()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

bool PlatformPreferencesFolderIsNamed(std::string_view folder)
{
    if (folder.empty()) return false;
    // As XdgPath answers for an absolute value, without a copy of it.
    const char* value = std::getenv("XDG_CONFIG_HOME");
    if (value && value[0] == '/') {
        std::string_view path(value);
        while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
        return path == folder;
    }
    return XdgPath("XDG_CONFIG_HOME", ".config") == folder;
}

std::string PlatformApplicationSupportFolderPath()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}
