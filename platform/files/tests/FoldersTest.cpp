#include "platform/files/Folders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        const char* old = std::getenv(name);
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (hadOld_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

TEST(Folders, XdgVariablesOrTheHomeFolder)
{
    char pattern[] = "/tmp/quorel-folders-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    ScopedVariable home("HOME", root.c_str());
    struct Case {
        std::string config;  // XDG_CONFIG_HOME, unset when empty
        std::string data;    // XDG_DATA_HOME, unset when empty
        std::string expectedConfig, expectedData;
    };
    const Case cases[] = {
        {"", "", root + "/.config", root + "/.local/share"},
        {"relative/ignored", "x", root + "/.config", root + "/.local/share"},
        {root + "/c/d/", root + "/data", root + "/c/d", root + "/data"},
    };
    for (const Case& c : cases) {
        ScopedVariable config("XDG_CONFIG_HOME", c.config.empty() ? nullptr : c.config.c_str());
        ScopedVariable data("XDG_DATA_HOME", c.data.empty() ? nullptr : c.data.c_str());
        EXPECT_EQ(PlatformPreferencesFolderPath(), c.expectedConfig);
        EXPECT_EQ(PlatformApplicationSupportFolderPath(), c.expectedData);
        struct stat st;
        ASSERT_EQ(stat(c.expectedConfig.c_str(), &st), 0); // made when missing
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0022, 0u); // never group- or world-writable
        // The folder the environment names is that one, and no path beside it.
        const std::string& named = c.expectedConfig;
        EXPECT_TRUE(PlatformPreferencesFolderIsNamed(named));
        for (const std::string& other : {named + "/", named.substr(0, named.size() - 1), named + "/x", std::string()})
            EXPECT_FALSE(PlatformPreferencesFolderIsNamed(other)) << other;
    }
    // A file where the folder should be: no folder to offer.
    std::string blocked = root + "/c/d/";
    ScopedVariable config("XDG_CONFIG_HOME", blocked.c_str());
    (void)std::system(("rm -rf '" + root + "/c' && touch '" + root + "/c'").c_str());
    EXPECT_EQ(PlatformPreferencesFolderPath(), "");
    // Named without a look at the disk: the path stays the named one though no folder is there.
    EXPECT_TRUE(PlatformPreferencesFolderIsNamed(root + "/c/d"));
    (void)std::system(("rm -rf '" + root + "'").c_str());
}

} // namespace
