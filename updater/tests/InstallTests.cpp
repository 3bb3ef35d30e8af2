// The install rules: `cmake --install` of this build into a scratch prefix lays out an
// installed copy, the installed application started there finds its resources in
// share/quorel and pictures its first window, and the update core then updates that copy
// with the build's own payload and manifest.
#include "updater/program/BuiltPayload.h"
#include "updater/tests/UpdateFixtures.h"

#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <climits>

namespace updatertest {
namespace {

// The build folder: the test program lies in its updater/ folder.
std::string ThisBuildFolder()
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    std::string path(self, static_cast<size_t>(n));
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/'));
}

bool IsRegularFile(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TEST(InstalledCopyTest, TheInstalledApplicationStartsFromItsCopyAndTheUpdaterUpdatesIt)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    const std::string build = ThisBuildFolder();
    ASSERT_TRUE(IsRegularFile(build + "/CMakeCache.txt")) << build;
    ScratchFolder scratch;
    const std::string prefix = scratch / "prefix";
    const std::string install = "cmake --install '" + build + "' --prefix '" + prefix + "' >'" + (scratch / "install.txt") + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << ReadFileBytes(scratch / "install.txt");

    for (const char* file : {"bin/quorel", "bin/quorel-updater", "share/quorel/rsrc/menus.rsrc", "share/quorel/fonts.conf",
                             "share/quorel/Misc_Images/QuorelSplash2.pict", "share/quorel/version",
                             "share/quorel-updater/File1.wflow", "share/quorel-updater/File3/menus.rsrc",
                             "share/quorel-updater/File4", "share/quorel-updater/QuorelSplash2.pict",
                             "share/quorel-updater/License.rtf"})
        EXPECT_TRUE(IsRegularFile(prefix + "/" + file)) << file;
    const std::string version = ReadFileBytes(prefix + "/share/quorel/version");
    EXPECT_EQ(updater::VersionFileNamesQuorel(version.data(), version.size()), 1) << version;
    EXPECT_NE(version.find("Version="), std::string::npos);

    // Nothing but the copy's own share/quorel tells the installed program where its resources
    // are: no resource or source folder in the environment, no build tree beside it.
    const std::string shot = ReviewPicturePath("updater-installed-quorel.png");
    unlink(shot.c_str());
    const std::string start = "env -u QUOREL_RESOURCES_DIR -u QUOREL_SOURCE_DIR ASAN_OPTIONS=detect_leaks=0 timeout 120 '" +
                              prefix + "/bin/quorel' --screenshot '" + shot + "' >'" + (scratch / "start.txt") + "' 2>&1";
    const int status = std::system(start.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFileBytes(scratch / "start.txt");
    EXPECT_EQ(ReadFileBytes(shot).compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);

    updater::UpdatePayload payload = updater::BuiltUpdatePayload();
    payload.ownFolder = prefix + "/share/quorel-updater";
    int systemError = 0;
    EXPECT_EQ(updater::UpdateTarno3(prefix.c_str(), payload, &systemError), updater::kUpdateDone) << systemError;
    std::string why;
    EXPECT_TRUE(CopyMatchesManifest(prefix, payload, &why)) << why;
    EXPECT_TRUE(UpdateLeftoversIn(PictureTreeNames(prefix + "/share/quorel")).empty());
    EXPECT_TRUE(UpdateLeftoversIn(PictureTreeNames(prefix + "/bin")).empty());
}

} // namespace
} // namespace updatertest
