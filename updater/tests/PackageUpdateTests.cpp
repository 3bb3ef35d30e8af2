// The update of one installed copy as a table of cases: each prepares a fake copy and a
// payload, runs the update and compares the copy afterwards byte for byte with its picture
// from before (every failure writes nothing) or with the payload (success). Staging failures
// run in a child process whose file-size limit stops a write, which holds for root too.
#include "updater/tests/UpdateFixtures.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <functional>

namespace updatertest {
namespace {

struct UpdateScene {
    ScratchFolder scratch;
    std::string copy = scratch / "copy";
    std::string chosen = copy;
    std::string payloadFolder = scratch / "payload";
    CopyContents next = NewCopyContents();
    updater::UpdatePayload payload;
    int heldLock = -1;

    UpdateScene()
    {
        MakeInstalledCopy(copy);
        payload = MakePayload(payloadFolder, next);
    }
    ~UpdateScene()
    {
        if (heldLock >= 0) close(heldLock);
    }
    std::string In(const char* relative) const { return copy + "/" + relative; }
    std::string Payload(const char* relative) const { return payloadFolder + "/" + relative; }
    // A payload whose executable is these bytes (stored rotated, with their checksum).
    void UseExecutable(const std::string& bytes)
    {
        next.executable = bytes;
        payload = MakePayload(payloadFolder, next);
    }
};

struct UpdateCase {
    const char* name;
    int expected;
    std::function<void(UpdateScene&)> prepare;
    bool rootOnly = false;   // changes ownership, which only root may
};

const UpdateCase kUpdateCases[] = {
    {"a copy is updated", updater::kUpdateDone, [](UpdateScene&) {}},
    {"a folder that is not there", updater::kUpdateFolderUnreachable,
     [](UpdateScene& s) { s.chosen = s.scratch / "nothing"; }},
    {"a link to the copy", updater::kUpdateFolderUnreachable,
     [](UpdateScene& s) {
         s.chosen = s.scratch / "link";
         symlink(s.copy.c_str(), s.chosen.c_str());
     }},
    {"a file", updater::kUpdateNotAFolder,
     [](UpdateScene& s) {
         s.chosen = s.scratch / "file";
         WriteFileBytes(s.chosen, "a file");
     }},
    {"no bin/quorel", updater::kUpdateNotAnInstallation, [](UpdateScene& s) { unlink(s.In("bin/quorel").c_str()); }},
    {"bin/quorel a link", updater::kUpdateNotAnInstallation,
     [](UpdateScene& s) {
         const std::string program = s.scratch / "program";
         WriteFileBytes(program, FakeProgram(4096, 1), 0755);
         unlink(s.In("bin/quorel").c_str());
         symlink(program.c_str(), s.In("bin/quorel").c_str());
     }},
    {"no share/quorel", updater::kUpdateNotAnInstallation,
     [](UpdateScene& s) { rename(s.In("share/quorel").c_str(), s.In("share/other").c_str()); }},
    {"a version file of another program", updater::kUpdateNotAnInstallation,
     [](UpdateScene& s) { WriteFileBytes(s.In("share/quorel/version"), "[Quorel]\nIdentifier=other\n"); }},
    {"no splash picture in the copy", updater::kUpdateSplashDestinationMissing,
     [](UpdateScene& s) { unlink(s.In("share/quorel/Misc_Images/QuorelSplash2.pict").c_str()); }},
    {"no stored executable", updater::kUpdateExecutableSourceMissing,
     [](UpdateScene& s) { unlink(s.Payload("File1.wflow").c_str()); }},
    {"no updater folder", updater::kUpdateExecutableSourceMissing, [](UpdateScene& s) { s.payload.ownFolder.clear(); }},
    {"a resource missing in the copy", updater::kUpdateResourceDestinationMissing,
     [](UpdateScene& s) { unlink(s.In("share/quorel/rsrc/b.rsrc").c_str()); }},
    {"no version file in the copy", updater::kUpdateVersionDestinationMissing,
     [](UpdateScene& s) { unlink(s.In("share/quorel/version").c_str()); }},
    {"a resource missing in the payload", updater::kUpdateResourceSourceMissing,
     [](UpdateScene& s) { unlink(s.Payload("File3/c.rsrc").c_str()); }},
    {"no version file in the payload", updater::kUpdateVersionSourceMissing,
     [](UpdateScene& s) { unlink(s.Payload("File4").c_str()); }},
    {"no splash picture in the payload", updater::kUpdateSplashSourceMissing,
     [](UpdateScene& s) { unlink(s.Payload("QuorelSplash2.pict").c_str()); }},
    {"a resource that fails its checksum", updater::kUpdatePayloadDamaged,
     [](UpdateScene& s) { WriteFileBytes(s.Payload("File3/b.rsrc"), "new b, damaged\n"); }},
    {"a payload file that is a link", updater::kUpdatePayloadDamaged,
     [](UpdateScene& s) {
         const std::string real = s.scratch / "version";
         WriteFileBytes(real, s.next.version);
         unlink(s.Payload("File4").c_str());
         symlink(real.c_str(), s.Payload("File4").c_str());
     }},
    {"an executable stored without its rotation", updater::kUpdatePayloadDamaged,
     [](UpdateScene& s) { WriteFileBytes(s.Payload("File1.wflow"), s.next.executable); }},
    {"an executable that is no program", updater::kUpdatePayloadNotAProgram,
     [](UpdateScene& s) { s.UseExecutable(std::string("#!/bin/sh\necho not a program\n") + std::string(80, ' ')); }},
    {"a 32-bit executable", updater::kUpdatePayloadNotAProgram,
     [](UpdateScene& s) { s.UseExecutable(ElfHeader(3, 1) + std::string(100, 'x')); }},
    {"an executable of another machine", updater::kUpdatePayloadNotAProgram,
     [](UpdateScene& s) { s.UseExecutable(ElfHeader(183) + std::string(100, 'x')); }},
    {"an object file, not a program", updater::kUpdatePayloadNotAProgram,
     [](UpdateScene& s) { s.UseExecutable(ElfHeader(updater::kElfMachineX8664, 2, 1) + std::string(100, 'x')); }},
    {"a one-byte executable", updater::kUpdatePayloadNotAProgram, [](UpdateScene& s) { s.UseExecutable("A"); }},
    {"an empty executable", updater::kUpdatePayloadNotAProgram, [](UpdateScene& s) { s.UseExecutable(""); }},
    {"a link in place of a resource", updater::kUpdateCopyUnsafe,
     [](UpdateScene& s) {
         unlink(s.In("share/quorel/rsrc/b.rsrc").c_str());
         symlink("a.rsrc", s.In("share/quorel/rsrc/b.rsrc").c_str());
     }},
    {"a folder in place of the version file", updater::kUpdateCopyUnsafe,
     [](UpdateScene& s) {
         unlink(s.In("share/quorel/version").c_str());
         mkdir(s.In("share/quorel/version").c_str(), 0755);
     }},
    {"a resource folder everyone may write", updater::kUpdateCopyUnsafe,
     [](UpdateScene& s) { chmod(s.In("share/quorel/rsrc").c_str(), 0777); }},
    {"a picture folder of another user", updater::kUpdateCopyUnsafe,
     [](UpdateScene& s) { chown(s.In("share/quorel/Misc_Images").c_str(), 12345, 12345); }, true},
    {"a program of another user", updater::kUpdateCopyUnsafe,
     [](UpdateScene& s) { chown(s.In("bin/quorel").c_str(), 12345, 12345); }, true},
    {"another update holds the lock", updater::kUpdateCopyBusy,
     [](UpdateScene& s) {
         s.heldLock = open(s.In("share/quorel").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
         flock(s.heldLock, LOCK_EX);
     }},
    {"an installed program of another machine", updater::kUpdateCopyOfAnotherKind,
     [](UpdateScene& s) { WriteFileBytes(s.In("bin/quorel"), ElfHeader(183) + std::string(500, 'y'), 0755); }},
    {"a 32-bit installed program", updater::kUpdateCopyOfAnotherKind,
     [](UpdateScene& s) { WriteFileBytes(s.In("bin/quorel"), ElfHeader(3, 1) + std::string(500, 'y'), 0755); }},
    {"an installed script", updater::kUpdateCopyOfAnotherKind,
     [](UpdateScene& s) { WriteFileBytes(s.In("bin/quorel"), "#!/bin/sh\nexec true\n", 0755); }},
};

TEST(PackageUpdateTest, EachCaseAnswersItsCodeAndAFailureLeavesTheCopyAsItWas)
{
    for (const UpdateCase& c : kUpdateCases) {
        SCOPED_TRACE(c.name);
        if (c.rootOnly && geteuid() != 0) continue;
        UpdateScene s;
        c.prepare(s);
        const TreePicture before = PictureTree(s.copy);
        int systemError = -1;
        EXPECT_EQ(updater::UpdateTarno3(s.chosen.c_str(), s.payload, &systemError), c.expected);
        const TreePicture after = PictureTree(s.copy);
        EXPECT_TRUE(UpdateLeftoversIn(after).empty());
        if (c.expected != updater::kUpdateDone) {
            EXPECT_TRUE(after == before);
            continue;
        }
        EXPECT_EQ(systemError, 0);
        // Every destination holds its new bytes with its old mode, and nothing else changed.
        const std::vector<std::string> destinations = FixtureDestinations();
        const std::vector<std::string> contents = ContentsInOrder(s.next);
        TreePicture expected = before;
        for (size_t k = 0; k < destinations.size(); ++k) expected[destinations[k]].bytes = contents[k];
        EXPECT_TRUE(after == expected);
        // The new version file is the shorter one: the installed file is exactly as long.
        EXPECT_LT(s.next.version.size(), before.at(updater::kInstalledVersionFile).bytes.size());
        EXPECT_EQ(after.at(updater::kInstalledVersionFile).bytes, s.next.version);
    }
}

// Runs the update in a child process that may write files of at most `limit` bytes (the
// write beyond fails with EFBIG, since the child ignores SIGXFSZ); answers the update's
// result and errno.
std::pair<int, int> UpdateUnderAFileSizeLimit(const std::string& copy, const updater::UpdatePayload& payload,
                                              rlim_t limit)
{
    int channel[2];
    if (pipe(channel) != 0) return {0, errno};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        signal(SIGXFSZ, SIG_IGN);
        const struct rlimit r = {limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
        int answer[2] = {0, 0};
        answer[0] = updater::UpdateTarno3(copy.c_str(), payload, &answer[1]);
        const ssize_t written = write(channel[1], answer, sizeof answer);
        _exit(written == sizeof answer ? 0 : 1);
    }
    close(channel[1]);
    int answer[2] = {0, 0};
    const ssize_t n = read(channel[0], answer, sizeof answer);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (n != sizeof answer) return {0, 0};
    return {answer[0], answer[1]};
}

TEST(PackageUpdateTest, AWriteStoppedWhileStagingLeavesTheCopyAsItWasAndNoTemporary)
{
    constexpr rlim_t kLimit = 1000;
    const std::string big(2000, 'B');
    struct StagingCase {
        const char* name;
        int expected;
        std::function<void(CopyContents&)> enlarge;   // makes one file larger than the limit
    } cases[] = {
        {"the executable", updater::kUpdateExecutableWriteFailed, [](CopyContents& c) { c.executable = FakeProgram(6000, 3); }},
        {"a resource", updater::kUpdateResourceWriteFailed, [&](CopyContents& c) { c.resources[2] = big; }},
        {"the version file", updater::kUpdateVersionWriteFailed,
         [&](CopyContents& c) { c.version = "[Quorel]\nIdentifier=quorel\n#" + big + "\n"; }},
        {"the splash picture", updater::kUpdateSplashWriteFailed, [&](CopyContents& c) { c.splash = big; }},
    };
    for (const StagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        const std::string copy = scratch / "copy";
        MakeInstalledCopy(copy);
        CopyContents next = NewCopyContents(500);
        c.enlarge(next);
        const updater::UpdatePayload payload = MakePayload(scratch / "payload", next);
        const TreePicture before = PictureTree(copy);
        const auto [result, error] = UpdateUnderAFileSizeLimit(copy, payload, kLimit);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(error, EFBIG);
        EXPECT_TRUE(PictureTree(copy) == before);
    }
}

// A run that was stopped left backups; with the commit mark the new files stay and only the
// backups go, without it the backups go back over the new files. The child's file-size
// limit stops the update after that undo, so the copy shows what the undo did.
TEST(PackageUpdateTest, TheCommitMarkDecidesWhetherLeftBackupsAreRemovedOrPutBack)
{
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "with the commit mark" : "without the commit mark");
        ScratchFolder scratch;
        const std::string copy = scratch / "copy";
        const CopyContents old = OldCopyContents();
        CopyContents interrupted = NewCopyContents(4000);
        interrupted.splash = "the interrupted run's splash";
        MakeInstalledCopy(copy, interrupted);
        const std::vector<std::string> destinations = FixtureDestinations();
        const std::vector<std::string> oldContents = ContentsInOrder(old);
        for (size_t k = 0; k < destinations.size(); ++k) {
            const std::string& d = destinations[k];
            const size_t slash = d.rfind('/');
            WriteFileBytes(copy + "/" + d.substr(0, slash + 1) + updater::kUpdateBackupPrefix + d.substr(slash + 1),
                           oldContents[k]);
        }
        WriteFileBytes(copy + "/share/quorel/rsrc/" + updater::kUpdateTemporaryPrefix + "a.rsrc-Ab12Cd", "half");
        if (committed) WriteFileBytes(copy + "/share/quorel/" + updater::kUpdateCommitMark, "");

        const updater::UpdatePayload payload = MakePayload(scratch / "payload", NewCopyContents(6000));
        const auto [result, error] = UpdateUnderAFileSizeLimit(copy, payload, 1000);
        EXPECT_EQ(result, updater::kUpdateExecutableWriteFailed);
        const TreePicture after = PictureTree(copy);
        EXPECT_TRUE(UpdateLeftoversIn(after).empty());
        const std::vector<std::string> expected = ContentsInOrder(committed ? interrupted : old);
        for (size_t k = 0; k < destinations.size(); ++k) EXPECT_EQ(after.at(destinations[k]).bytes, expected[k]) << destinations[k];

        // The next run without a limit updates the copy.
        EXPECT_EQ(updater::UpdateTarno3(copy.c_str(), payload, nullptr), updater::kUpdateDone);
        std::string why;
        EXPECT_TRUE(CopyMatchesManifest(copy, payload, &why)) << why;
    }
}

// The splash picture, the last file replaced, is given as many names as the file system
// allows (outside the copy), so that its backup link fails once every other file has been
// renamed over: the commit puts each replaced file back. A leftover backup that is a folder
// cannot be put back, and the update stops before it writes anything.
TEST(PackageUpdateTest, ACommitThatFailsPartWayPutsEveryReplacedFileBack)
{
    UpdateScene s;
    const std::string names = s.scratch / "names";
    mkdir(names.c_str(), 0755);
    const std::string splash = s.In("share/quorel/Misc_Images/QuorelSplash2.pict");
    int error = 0;
    for (int k = 0; k < 200000 && !error; ++k)
        if (link(splash.c_str(), (names + "/" + std::to_string(k)).c_str()) != 0) error = errno;
    if (error != EMLINK) GTEST_SKIP() << "the file system of /tmp has no link limit";

    const TreePicture before = PictureTree(s.copy);
    int systemError = 0;
    EXPECT_EQ(updater::UpdateTarno3(s.copy.c_str(), s.payload, &systemError), updater::kUpdateCommitFailed);
    EXPECT_EQ(systemError, EMLINK);
    EXPECT_TRUE(PictureTree(s.copy) == before);

    const std::string stuck = s.In("share/quorel/rsrc/") + updater::kUpdateBackupPrefix + "a.rsrc";
    ASSERT_EQ(mkdir(stuck.c_str(), 0755), 0);
    const TreePicture withFolder = PictureTree(s.copy);
    EXPECT_EQ(updater::UpdateTarno3(s.copy.c_str(), s.payload, &systemError), updater::kUpdateCommitFailed);
    EXPECT_TRUE(PictureTree(s.copy) == withFolder);

    // With a name to spare and the folder gone, the next run updates the copy.
    rmdir(stuck.c_str());
    unlink((names + "/0").c_str());
    EXPECT_EQ(updater::UpdateTarno3(s.copy.c_str(), s.payload, &systemError), updater::kUpdateDone);
    std::string why;
    EXPECT_TRUE(CopyMatchesManifest(s.copy, s.payload, &why)) << why;
    EXPECT_TRUE(UpdateLeftoversIn(PictureTreeNames(s.copy)).empty());
}

TEST(PackageUpdateTest, EveryCopyStepHasTheCodeOfItsFile)
{
    struct Row {
        updater::UpdateRole role;
        int codes[4];
    } rows[] = {
        {updater::kUpdateRoleExecutable, {-12, -13, -14, -15}},
        {updater::kUpdateRoleResource, {-20, -21, -22, -23}},
        {updater::kUpdateRoleVersion, {-24, -25, -26, -27}},
        {updater::kUpdateRoleSplash, {-2400, -2500, -2600, -2700}},
    };
    for (const Row& r : rows)
        for (int step = 0; step < 4; ++step)
            EXPECT_EQ(updater::UpdateCopyStepCode(r.role, static_cast<updater::UpdateCopyStep>(step)), r.codes[step]);
}

} // namespace
} // namespace updatertest
