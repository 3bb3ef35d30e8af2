#pragma once
// Private plug-in folders holding copies of the built test plug-ins, each with a manifest of
// the test's making, on the headless application object.
#include "statistics/plugins/PluginHost.h"

#include "app/window/testing/ApplicationTest.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

// Private plug-in folders holding copies of the built test plug-ins.
class PluginFolderTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        AllowHeadlessAnswers();
        folder = PathOf("plugins");
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        char self[PATH_MAX] = {};
        ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
        std::string program = self;
        built = program.substr(0, program.rfind('/')) + "/test-plugins/";
    }

    static std::string DigestOf(const std::string& path)
    {
        const int fd = open(path.c_str(), O_RDONLY);
        std::string digest = StatsPluginDigestOfDescriptor(fd);
        close(fd);
        return digest;
    }
    // Copies a built variant (or writes `bytes`) as <name>.so with a manifest; the digest
    // is the copy's own unless one is given.
    std::string Install(const std::string& name, const std::string& variant, const std::string& identifier,
                        uint32_t version = 1, int interface = 3, const std::string& digest = "",
                        const std::string* bytes = nullptr, bool manifest = true)
    {
        const std::string so = folder + "/" + name + ".so";
        const std::string content = bytes ? *bytes : Read(built + variant + ".so");
        EXPECT_FALSE(content.empty()) << variant;
        Make("plugins/" + name + ".so", content);
        chmod(so.c_str(), 0644);
        if (manifest) {
            Make("plugins/" + name + ".plugin", "identifier=" + identifier + "\nversion=" + std::to_string(version) +
                                                    "\ninterface=" + std::to_string(interface) +
                                                    "\nsha256=" + (digest.empty() ? DigestOf(so) : digest) + "\n");
            chmod((folder + "/" + name + ".plugin").c_str(), 0644);
        }
        return so;
    }
    static void SetModified(const std::string& path, time_t seconds)
    {
        const timeval times[2] = {{seconds, 0}, {seconds, 0}};
        utimes(path.c_str(), times);
    }
    std::vector<std::string> LoadedIdentifiers(StatisticsPluginHost& host)
    {
        std::vector<std::string> names;
        for (PlugInRecord* r : host.Records())
            if (r->loaded) names.push_back(r->fileName);
        return names;
    }

    std::string folder, built;
};

