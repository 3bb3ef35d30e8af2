#pragma once
// A private scratch folder per test, with the Preferences folder (and so the maker's
// folder and the error log) inside it, so that no test sees another's files or log and
// none touches the user's own. Small file helpers come with it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quorel-test-XXXXXX";
        // Without its folder (a full disk, say) the case fails saying why, and its body,
        // whose files would land beside the root, does not run.
        if (!mkdtemp(pattern)) {
            const int error = errno;
            FAIL() << "no scratch folder could be made in /tmp (quorel-test-XXXXXX): " << std::strerror(error);
        }
        root_ = pattern;
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    }
    void TearDown() override
    {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        (void)std::system(("rm -rf '" + root_ + "'").c_str());
    }

    std::string PathOf(const std::string& name) const { return root_ + "/" + name; }
    std::string Make(const std::string& name, const std::string& bytes) const
    {
        std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool Exists(const std::string& path)
    {
        struct stat st;
        return lstat(path.c_str(), &st) == 0;
    }
    std::string LogPath() const { return root_ + "/config/Brennix/Quorel_ips.pre"; }
    std::string ReadLog() const { return Read(LogPath()); }
    // Everything logged so far; the log is emptied, so the next call sees only what
    // came after.
    std::string TakeLog() const
    {
        std::string text = ReadLog();
        std::ofstream(LogPath(), std::ios::binary | std::ios::trunc);
        return text;
    }

    std::string root_, old_;
    bool hadOld_ = false;
};
