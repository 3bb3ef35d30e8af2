/*
 * Exercises the file primitives against a real temporary folder: resolving colon-separated partial
 * paths, making file specifications, setting permissions, creating the application's folders and
 * switching the default folder. The fixture gives each of its tests a new folder and that folder's
 * ID, and removes the whole tree afterwards. The last test also changes the process's working
 * directory and environment, which it has to put back itself.
 */
#include "foundation/platform/FilePrimitives.h"

#include "foundation/log/ErrorLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

TEST(FilePrimitives, PartialPathsStayBelowTheirFolder)
{
    struct Case {
        const char* partial;
        const char* expected; // null: refused
    };
    // Colons separate the folders. A leading colon is optional and a trailing one is dropped, but
    // an empty part in the middle, a dot name, a slash or an empty path is refused.
    const Case cases[] = {
        {":Brennix:Quorel_ips.pre", "/p/Brennix/Quorel_ips.pre"},
        {":Brennix:ColorThemesData", "/p/Brennix/ColorThemesData"},
        {"Brennix:sub:name", "/p/Brennix/sub/name"},
        {"name", "/p/name"},
        {":Brennix:", "/p/Brennix"},
        {":Brennix:..:x", nullptr},
        {"..", nullptr},
        {".", nullptr},
        {":Brennix::x", nullptr},
        {"a/b", nullptr},
        {":Brennix:../../etc", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // The old content shows that a refused call empties the output instead of leaving it
        // alone.
        std::string out = "stale";
        int ok = ResolvePartialPathBelowFolder("/p/", c.partial, &out);
        EXPECT_EQ(ok, c.expected ? 1 : 0) << c.partial;
        EXPECT_EQ(out, c.expected ? c.expected : "") << c.partial;
    }
    std::string out;
    // A single name of 256 bytes is one more than a name may have.
    EXPECT_EQ(ResolvePartialPathBelowFolder("/p", std::string(256, 'n').c_str(), &out), 0);
}

class FileSpecificationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quorel-files-XXXXXX";
        // mkdtemp writes the chosen name into this array, so it cannot be a pointer to a literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        dirID_ = PlatformFolderID(root_.c_str());
        ASSERT_NE(dirID_, 0);
    }
    void TearDown() override { (void)std::system(("rm -rf '" + root_ + "'").c_str()); }
    // A file that is not there gives 0, which the deletion test uses as proof that it is gone.
    mode_t Mode(const std::string& name) const
    {
        struct stat st;
        return stat((root_ + "/" + name).c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }

    std::string root_;
    int32_t dirID_ = 0;
};

TEST_F(FileSpecificationTest, MakeSpecificationsCutNamesAndRefuseEscapes)
{
    FSSpec spec;
    EXPECT_EQ(Bx_FSMakeFSSpec(kQuorelVolume, dirID_, "missing.txt", &spec), fnfErr);
    // The path is filled in although the file is missing, so the specification can serve to create
    // it.
    EXPECT_EQ(std::string(spec.path), root_ + "/missing.txt");
    std::string longName(300, 'n');
    Bx_FSMakeFSSpec(kQuorelVolume, dirID_, longName.c_str(), &spec);
    EXPECT_EQ(spec.name[0], 255); // cut to 255 bytes on the way in
    for (const char* bad : {"..", ":..:x", ".", "a/b", ":a::b"})
        EXPECT_EQ(Bx_FSMakeFSSpec(kQuorelVolume, dirID_, bad, &spec), bdNamErr) << bad;

    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // deletion.
    std::ofstream(root_ + "/doomed") << "x";
    EXPECT_EQ(Bx_HDelete(kQuorelVolume, dirID_, "doomed"), noErr);
    EXPECT_EQ(Mode("doomed"), 0u);
    EXPECT_EQ(Bx_HDelete(kQuorelVolume, dirID_, ".."), bdNamErr);
}

TEST_F(FileSpecificationTest, PermissionsAreNeverGroupOrWorldWritable)
{
    std::ofstream(root_ + "/file") << "x";
    ASSERT_EQ(mkdir((root_ + "/folder").c_str(), 0700), 0);
    // A fixed starting mode, so that the result does not depend on the umask.
    chmod((root_ + "/file").c_str(), 0600);
    FSSpec file, folder;
    ASSERT_EQ(Bx_FSMakeFSSpec(kQuorelVolume, dirID_, "file", &file), noErr);
    ASSERT_EQ(Bx_FSMakeFSSpec(kQuorelVolume, dirID_, "folder", &folder), noErr);
    IfWeAreRunningOSXBeSureThatThisFileCanBeReadByEveryOneAndFullAccesForUserAndGroup(&file);
    IfWeAreRunningOSXBeSureThatThisFileCanBeReadByEveryOneAndFullAccesForUserAndGroup(&folder);
    EXPECT_EQ(Mode("file"), 0644u);
    // The same call gives a folder the execute bits that a plain file does not get, since a folder
    // cannot be entered without them.
    EXPECT_EQ(Mode("folder"), 0755u);
    IfWeAreRunningOSXBeSureThatThisFileCanBeReadAndExecutedByEveryOneAndFullAccesForUserAndGroup(&file);
    EXPECT_EQ(Mode("file"), 0755u);
    // Starts read-only: the owner's write bit must come back, while group and others still get
    // none.
    chmod((root_ + "/file").c_str(), 0444);
    IfWeAreRunningOSXBeSureThatThisFileCanBeReadAndWrittenByEveryOne(&file);
    EXPECT_EQ(Mode("file"), 0644u);
    FSRef ref;
    ASSERT_EQ(FSpMakeFSRef(&file, &ref), noErr);
    EXPECT_EQ(MakeFileFullAccesForUserAndGroupButOnlyReadAndExecuteForOther(&ref), noErr);
    EXPECT_EQ(Mode("file"), 0755u);
    EXPECT_EQ(MakeFileFullAccesForUserAndGroupButOnlyReadForOther(&ref), noErr);
    EXPECT_EQ(Mode("file"), 0644u);
    // The reference now names a file that does not exist, so the call has to report it as not
    // found.
    std::strcpy(ref.path, (root_ + "/gone").c_str());
    EXPECT_EQ(MakeFileWritableByAll(&ref), fnfErr);
}

TEST_F(FileSpecificationTest, MakersFoldersInAGivenFolder)
{
    EXPECT_EQ(BeSureTheBrennixDirectoryAndColorThemesFolderIsPresentInThisFolder(kQuorelVolume, dirID_), 1);
    EXPECT_EQ(Mode("Brennix"), 0755u);
    EXPECT_EQ(Mode("Brennix/ColorThemesData"), 0755u);
    chmod((root_ + "/Brennix").c_str(), 0775);
    EXPECT_EQ(BeSureTheBrennixDirectoryAnd1_5_viewBackupFolderIsPresentInThisFolder(kQuorelVolume, dirID_), 1);
    EXPECT_EQ(Mode("Brennix"), 0755u); // an existing folder gets its permissions again
    EXPECT_EQ(Mode("Brennix/Old_1_5_Viewers"), 0755u);
    EXPECT_EQ(BeSureThePlugInsDirectoryIsPresentInThisFolder(kQuorelVolume, dirID_), 1);
    EXPECT_EQ(Mode("PlugIns"), 0755u);
    EXPECT_EQ(BeSureTheBrennixDirectoryIsPresentInThisFolder(kQuorelVolume, 999999), 0); // unknown folder
}

TEST_F(FileSpecificationTest, DefaultFolderMovesToPreferencesAndBack)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv. The pointer itself
    // is later only tested for null, to tell an unset variable from an empty one.
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", (root_ + "/prefs").c_str(), 1);
    char* start = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    long vRefNum = 0, dirID = 0;
    SetDefaultVolumeToUsersPreferenceFolder(&vRefNum, &dirID);
    EXPECT_EQ(dirID, dirID_);
    EXPECT_NE(vRefNum, 0);
    char* inside = getcwd(nullptr, 0);
    // The test never made this folder, so the call must have created it before moving there.
    EXPECT_EQ(std::string(inside), root_ + "/prefs");
    SetDefaultVolumeToThis(vRefNum, dirID);
    char* back = getcwd(nullptr, 0);
    EXPECT_EQ(std::string(back), root_);
    SetDefaultVolumeToThis(0, 0); // nothing happens
    // Leaves the temporary folder before TearDown deletes it.
    EXPECT_EQ(chdir(start), 0);
    std::free(start);
    std::free(inside);
    std::free(back);
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

} // namespace
