#include "platform/files/Files.h"

#include "platform/core/TextConversion.h"
#include "platform/files/Bundle.h"
#include "tests/support/RefusingDisks.h"
#include "tests/support/StoppedSaves.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <glib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        const char* old = getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

class Files : public ::testing::Test {
protected:
    std::string root;
    long dirID = 0;

    void SetUp() override
    {
        char pattern[] = "/tmp/quorel-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        dirID = PlatformFolderID(root.c_str());
        ASSERT_NE(dirID, 0);
    }
    void TearDown() override { system(("rm -rf '" + root + "'").c_str()); }

    void Write(const std::string& relative, const std::string& text)
    {
        std::ofstream(root + "/" + relative, std::ios::binary) << text;
    }
    std::string Read(const std::string& relative)
    {
        std::ifstream in(root + "/" + relative, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    OSErr Spec(const char* name, FSSpec* spec)
    {
        Str255 p;
        CopyCStringToPascal(name, p);
        return FSMakeFSSpec(0, dirID, p, spec);
    }
};

} // namespace

TEST_F(Files, SpecificationsFromNamesAndPartialPaths)
{
    ASSERT_EQ(mkdir((root + "/Resources").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root + "/Resources/Icons").c_str(), 0755), 0);
    Write("Resources/Icons/WS.icns", "x");
    struct Case {
        const char* name;
        OSErr result;
        const char* path; // relative to root; null when nothing is filled
    } cases[] = {
        {":Resources:Icons:WS.icns", noErr, "/Resources/Icons/WS.icns"},
        {":resources:icons:ws.ICNS", noErr, "/Resources/Icons/WS.icns"}, // case ignored as on the Mac
        {"missing.txt", fnfErr, "/missing.txt"},                          // still filled
        {":Resources:nothing", fnfErr, "/Resources/nothing"},
        {":nowhere:file", dirNFErr, nullptr},
        {"a/b", bdNamErr, nullptr},
        {":Resources::etc", bdNamErr, nullptr},
        {":..:etc", bdNamErr, nullptr},
        {"..", bdNamErr, nullptr},
        {"12:30 plot", fnfErr, "/12:30 plot"}, // no leading colon: a plain name
    };
    for (const Case& c : cases) {
        FSSpec spec;
        memset(&spec, 0x55, sizeof spec);
        EXPECT_EQ(Spec(c.name, &spec), c.result) << c.name;
        if (c.path) {
            EXPECT_EQ(std::string(spec.path), root + c.path) << c.name;
        }
    }
    // A sibling through the spec's own folder number, as callers make them.
    FSSpec icon, sibling;
    ASSERT_EQ(Spec(":Resources:Icons:WS.icns", &icon), noErr);
    EXPECT_EQ(std::string((char*)icon.name + 1, icon.name[0]), "WS.icns");
    Str255 other;
    CopyCStringToPascal("Other.icns", other);
    EXPECT_EQ(FSMakeFSSpec(icon.vRefNum, icon.parID, other, &sibling), fnfErr);
    EXPECT_EQ(std::string(sibling.path), root + "/Resources/Icons/Other.icns");

    FSRef ref, parent;
    ASSERT_EQ(FSpMakeFSRef(&icon, &ref), noErr);
    EXPECT_EQ(FSpMakeFSRef(&sibling, &ref), fnfErr);
    ASSERT_EQ(FSpMakeFSRef(&icon, &ref), noErr);
    ASSERT_EQ(FSGetParentRef(&ref, &parent), noErr);
    EXPECT_EQ(std::string(parent.path), root + "/Resources/Icons");
    FSRef same;
    Boolean isFolder = true;
    ASSERT_EQ(FSPathMakeRef((const UInt8*)(root + "/Resources/Icons/../Icons/WS.icns").c_str(), &same, &isFolder), noErr);
    EXPECT_FALSE(isFolder);
    EXPECT_EQ(FSCompareFSRefs(&ref, &same), noErr);
    EXPECT_EQ(FSCompareFSRefs(&ref, &parent), errFSRefsDifferent);
}

TEST_F(Files, CreateReadWriteAndPositions)
{
    FSSpec spec;
    ASSERT_EQ(Spec("data.qws", &spec), fnfErr);
    ASSERT_EQ(FSpCreate(&spec, 'BXq2', 'BQWS', 0), noErr);
    EXPECT_EQ(FSpCreate(&spec, 'BXq2', 'BQWS', 0), dupFNErr);
    int ref = 0, second = 0;
    ASSERT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
    EXPECT_EQ(FSpOpenDF(&spec, fsWrPerm, &second), opWrErr); // one writer at a time
    long count = 10;
    ASSERT_EQ(FSWrite(ref, &count, "0123456789"), noErr);
    long eof = 0, pos = 0;
    EXPECT_EQ(GetEOF(ref, &eof), noErr);
    EXPECT_EQ(eof, 10);
    EXPECT_EQ(SetFPos(ref, fsFromStart, 4), noErr);
    char buffer[16] = {};
    count = 10;
    EXPECT_EQ(FSRead(ref, &count, buffer), eofErr); // six bytes were left
    EXPECT_EQ(count, 6);
    EXPECT_STREQ(buffer, "456789");
    EXPECT_EQ(SetFPos(ref, fsFromLEOF, -2), noErr);
    EXPECT_EQ(GetFPos(ref, &pos), noErr);
    EXPECT_EQ(pos, 8);
    EXPECT_EQ(SetFPos(ref, fsFromStart, -1), posErr);
    EXPECT_EQ(SetFPos(ref, fsFromStart, 99), eofErr);
    EXPECT_EQ(GetFPos(ref, &pos), noErr);
    EXPECT_EQ(pos, 10);
    EXPECT_EQ(SetEOF(ref, 3), noErr);
    EXPECT_EQ(GetFPos(ref, &pos), noErr);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(FSpDelete(&spec), fBsyErr); // open files stay
    EXPECT_EQ(FSClose(ref), noErr);
    EXPECT_EQ(FSClose(ref), rfNumErr);
    EXPECT_EQ(Read("data.qws"), "012");

    ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &ref), noErr);
    count = 1;
    EXPECT_EQ(FSWrite(ref, &count, "x"), wrPermErr);
    EXPECT_EQ(SetEOF(ref, 0), wrPermErr);
    FSClose(ref);
    EXPECT_EQ(FSpDelete(&spec), noErr);
    EXPECT_EQ(FSpDelete(&spec), fnfErr);
}

// Only a regular file opens for reading. A pipe's open would wait for a writer and a
// device's read for input (a chooser's filter reading each header in /dev hung there); both
// answer at once that they are no file. The pipe is held open at both ends here, so that an
// open that waits would still return and the test fail rather than hang. Writing to a device
// still opens (a write to /dev/null is lost, as a user asked).
TEST_F(Files, PipesAndDevicesAreNoFilesToRead)
{
    ASSERT_EQ(mkfifo((root + "/pipe").c_str(), 0600), 0);
    const int heldOpen = open((root + "/pipe").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(heldOpen, 0);
    ASSERT_EQ(symlink("/dev/null", (root + "/device").c_str()), 0);
    for (const char* name : {"pipe", "device"}) {
        FSSpec spec;
        ASSERT_EQ(Spec(name, &spec), noErr) << name;
        int ref = -1;
        EXPECT_EQ(FSpOpenDF(&spec, fsRdPerm, &ref), notAFileErr) << name;
        EXPECT_EQ(ref, 0) << name;
        if (ref > 0) FSClose(ref);
    }
    close(heldOpen);

    FSSpec device;
    ASSERT_EQ(Spec("device", &device), noErr);
    int ref = 0;
    ASSERT_EQ(FSpOpenDF(&device, fsWrPerm, &ref), noErr);
    long count = 3;
    EXPECT_EQ(FSWrite(ref, &count, "abc"), noErr);
    EXPECT_EQ(FSClose(ref), noErr);
}

TEST_F(Files, TypeAndCreator)
{
    // Extended attributes where the file system keeps them, the extension otherwise.
    Write("probe", "");
    bool attributes = setxattr((root + "/probe").c_str(), "user.quorel.probe", "x", 1, 0) == 0;

    struct Case {
        const char* name;
        OSType type;
    } byExtension[] = {{"a.qws", 'BQWS'}, {"b.QVI", 'BXQv'}, {"c.db", 'BXDB'},  {"d.ws", 'BXSS'},
                       {"e.vie", 'BXVT'}, {"f.csv", 'TEXT'}, {"g.tab", 'TEXT'}, {"h.txt", 'TEXT'},
                       {"i.xls", 'XLS8'}, {"j.pct", 'PICT'}, {"k.pict", 'PICT'}, {"l.pdf", 'PDF '},
                       {"n.vis", 'BXVS'},
                       {"m.dat", 0},      {"noextension", 0}};
    for (const Case& c : byExtension) {
        Write(c.name, "");
        FSSpec spec;
        FInfo info;
        ASSERT_EQ(Spec(c.name, &spec), noErr);
        ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
        EXPECT_EQ(info.fdType, c.type) << c.name;
    }

    FSSpec spec;
    Write("plain.dat", "");
    ASSERT_EQ(Spec("plain.dat", &spec), noErr);
    FInfo info = {};
    info.fdType = 'BXQv';
    info.fdCreator = 'BXq2';
    EXPECT_EQ(FSpSetFInfo(&spec, &info), noErr); // refused attributes are skipped silently
    FInfo back;
    ASSERT_EQ(FSpGetFInfo(&spec, &back), noErr);
    if (attributes) {
        EXPECT_EQ(back.fdType, (OSType)'BXQv');
        EXPECT_EQ(back.fdCreator, (OSType)'BXq2');
        unsigned char raw[4];
        ASSERT_EQ(getxattr(spec.path, "user.quorel.type", raw, 4), 4);
        EXPECT_EQ(memcmp(raw, "BXQv", 4), 0);
    } else {
        EXPECT_EQ(back.fdType, 0u);
    }

    // The catalogue shows the same codes, and sets dates and permissions.
    FSRef ref;
    ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
    FSCatalogInfo cat;
    HFSUniStr255 name;
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoGettableInfo, &cat, &name, nullptr, nullptr), noErr);
    EXPECT_EQ(UTF8FromHFSUniStr255(&name), "plain.dat");
    EXPECT_EQ(cat.nodeFlags & kFSNodeIsDirectoryMask, 0);
    cat.permissions[2] = 0640;
    cat.contentModDate = UTCDateTime{0, 3000000000u, 0};
    ASSERT_EQ(FSSetCatalogInfo(&ref, kFSCatInfoPermissions | kFSCatInfoContentMod, &cat), noErr);
    struct stat st;
    ASSERT_EQ(stat(spec.path, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ((int64_t)st.st_mtime, 3000000000ll - 2082844800ll);
}

// A save and an export both write a whole temporary file and rename it over the old one:
// while the writer runs the target still reads as the old file, a failed writer leaves it
// as it was, a finished one puts a new file (another inode) with the old permissions in
// its place, and nothing is left beside it. Only the save waits for the disk: a temporary
// file that cannot be flushed (here a pipe put under the writer's descriptor, which fsync
// refuses) fails the save, while the export never asks.
TEST_F(Files, SavesAndExportsReplaceTheWholeFile)
{
    struct Form {
        const char* name;
        OSErr (*replace)(const char*, const std::function<int(int)>&);
        bool waitsForTheDisk;
    };
    const Form forms[] = {
        {"save", [](const char* path, const std::function<int(int)>& w) { return SafeReplaceFile(path, w); }, true},
        {"export", ReplaceFileWithoutWaitingForTheDisk, false},
    };
    const std::string target = root + "/page.png";
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        Write("page.png", "old contents");
        chmod(target.c_str(), 0604);
        struct stat before;
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        std::string seenDuringTheWrite;
        EXPECT_NE(form.replace(target.c_str(), [](int ref) {
                      long n = 3;
                      FSWrite(ref, &n, "new");
                      return 0;
                  }),
                  noErr);
        EXPECT_EQ(Read("page.png"), "old contents");
        ASSERT_EQ(form.replace(target.c_str(), [&](int ref) {
                      long n = 3;
                      if (FSWrite(ref, &n, "new") != noErr) return 0;
                      seenDuringTheWrite = Read("page.png");
                      n = 9;
                      return FSWrite(ref, &n, " contents") == noErr ? 1 : 0;
                  }),
                  noErr);
        EXPECT_EQ(seenDuringTheWrite, "old contents");
        EXPECT_EQ(Read("page.png"), "new contents");
        struct stat after;
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & 07777, 0604u);
        std::vector<std::string> names;
        if (DIR* d = opendir(root.c_str())) {
            while (struct dirent* e = readdir(d))
                if (e->d_name[0] != '.' || std::strstr(e->d_name, "saving")) names.push_back(e->d_name);
            closedir(d);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"page.png"}));

        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const OSErr unflushable = form.replace(target.c_str(), [&](int ref) {
            long n = 5;
            if (FSWrite(ref, &n, "third") != noErr) return 0;
            return dup2(pipeEnds[1], PlatformFileDescriptor(ref)) >= 0 ? 1 : 0;
        });
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (form.waitsForTheDisk) {
            EXPECT_NE(unflushable, noErr);
            EXPECT_EQ(Read("page.png"), "new contents");
        } else {
            EXPECT_EQ(unflushable, noErr);
            EXPECT_EQ(Read("page.png"), "third");
        }
        unlink(target.c_str());
    }
}

TEST_F(Files, ExchangeAndSafeReplace)
{
    Write("a", "first");
    Write("b", "second");
    FSRef a, b;
    Boolean folder;
    ASSERT_EQ(FSPathMakeRef((const UInt8*)(root + "/a").c_str(), &a, &folder), noErr);
    ASSERT_EQ(FSPathMakeRef((const UInt8*)(root + "/b").c_str(), &b, &folder), noErr);
    ASSERT_EQ(FSExchangeObjects(&a, &b), noErr);
    EXPECT_EQ(Read("a"), "second");
    EXPECT_EQ(Read("b"), "first");

    std::string target = root + "/doc.qws";
    Write("doc.qws", "old contents");
    chmod(target.c_str(), 0604);
    // A writer that fails half-way leaves the old file exactly as it was, and no debris.
    OSErr failed = SafeReplaceFile(target.c_str(), [](int ref) {
        long n = 3;
        FSWrite(ref, &n, "new");
        return 0;
    });
    EXPECT_NE(failed, noErr);
    EXPECT_EQ(Read("doc.qws"), "old contents");
    std::string listing;
    FSRef folderRef;
    ASSERT_EQ(FSPathMakeRef((const UInt8*)root.c_str(), &folderRef, &folder), noErr);
    std::vector<std::string> names;
    FSIterateContainer(&folderRef, 1, kFSCatInfoNone, false, true,
                       [](Boolean, ItemCount, const FSCatalogInfo*, const FSRef*, const FSSpec*,
                          const HFSUniStr255* name, void* data) -> Boolean {
                           static_cast<std::vector<std::string>*>(data)->push_back(UTF8FromHFSUniStr255(name));
                           return false;
                       },
                       &names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "doc.qws"}));

    ASSERT_EQ(SafeReplaceFile(target.c_str(), [](int ref) {
                  long n = 12;
                  return FSWrite(ref, &n, "new contents") == noErr ? 1 : 0;
              }),
              noErr);
    EXPECT_EQ(Read("doc.qws"), "new contents");
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u); // the old file's permissions stay
    // Through a symbolic link the linked file gets the new version; the link stays.
    ASSERT_EQ(symlink(target.c_str(), (root + "/link.qws").c_str()), 0);
    ASSERT_EQ(SafeReplaceFile((root + "/link.qws").c_str(), [](int ref) {
                  long n = 5;
                  return FSWrite(ref, &n, "third") == noErr ? 1 : 0;
              }),
              noErr);
    EXPECT_EQ(Read("doc.qws"), "third");
    struct stat link;
    ASSERT_EQ(lstat((root + "/link.qws").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    // A target in a folder that does not exist fails without creating anything.
    EXPECT_NE(SafeReplaceFile((root + "/none/x").c_str(), [](int) { return 1; }), noErr);
    // A new file takes the mode the caller asks for; an existing one keeps its own.
    std::string secret = root + "/secret.pre";
    ASSERT_EQ(SafeReplaceFile(secret.c_str(), 0600, [](int) { return 1; }), noErr);
    ASSERT_EQ(stat(secret.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(SafeReplaceFile(target.c_str(), 0600, [](int) { return 1; }), noErr);
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST_F(Files, IterationNeverFollowsLinksAndHonoursDepth)
{
    ASSERT_EQ(system(("mkdir -p '" + root + "/top/sub/deeper' && touch '" + root + "/top/sub/deeper/f.log' '" +
                      root + "/top/t.log' && ln -s '" + root + "' '" + root + "/top/loop'")
                         .c_str()),
              0);
    FSRef top;
    Boolean folder;
    ASSERT_EQ(FSPathMakeRef((const UInt8*)(root + "/top").c_str(), &top, &folder), noErr);
    struct Seen {
        std::vector<std::string> items;
    };
    auto filter = [](Boolean, ItemCount level, const FSCatalogInfo* info, const FSRef*, const FSSpec* spec,
                     const HFSUniStr255*, void* data) -> Boolean {
        auto* seen = static_cast<Seen*>(data);
        seen->items.push_back(std::to_string(level) + ":" + std::string((char*)spec->name + 1, spec->name[0]) +
                              ((info->nodeFlags & kFSNodeIsDirectoryMask) ? "/" : ""));
        return false;
    };
    Seen all;
    ASSERT_EQ(FSIterateContainer(&top, 0, kFSCatInfoDataSizes | kFSCatInfoValence, true, false, filter, &all), noErr);
    EXPECT_EQ(all.items, (std::vector<std::string>{"1:loop", "1:sub/", "2:deeper/", "3:f.log", "1:t.log"}));
    Seen shallow;
    ASSERT_EQ(FSIterateContainer(&top, 1, kFSCatInfoNone, true, false, filter, &shallow), noErr);
    EXPECT_EQ(shallow.items.size(), 3u);
    FSRef file;
    ASSERT_EQ(FSPathMakeRef((const UInt8*)(root + "/top/t.log").c_str(), &file, &folder), noErr);
    EXPECT_EQ(FSIterateContainer(&file, 0, 0, false, false, filter, &shallow), errFSNotAFolder);
}

TEST_F(Files, FoldersAndUnicodeNames)
{
    std::string config = root + "/config", data = root + "/data";
    {
        ScopedEnv configHome("XDG_CONFIG_HOME", config), dataHome("XDG_DATA_HOME", data);
        short vRef = 0;
        long found = 0;
        ASSERT_EQ(FindFolder(kOnSystemDisk, kPreferencesFolderType, kCreateFolder, &vRef, &found), noErr);
        EXPECT_EQ(PlatformFolderPath(found), config);
        ASSERT_EQ(FindFolder(kUserDomain, kApplicationSupportFolderType, kCreateFolder, &vRef, &found), noErr);
        EXPECT_EQ(PlatformFolderPath(found), data);
        FSRef ref;
        ASSERT_EQ(FSFindFolder(kOnSystemDisk, kTemporaryFolderType, kCreateFolder, &ref), noErr);
        EXPECT_EQ(std::string(ref.path), PlatformPrivateTemporaryFolderPath());
        EXPECT_EQ(FindFolder(kOnSystemDisk, 'zzzz', kCreateFolder, &vRef, &found), fnfErr);
    }

    HFSUniStr255 u;
    ASSERT_TRUE(HFSUniStr255FromUTF8("Caf\xC3\xA9 \xF0\x9F\x98\x80", &u));
    EXPECT_EQ(u.length, 7);
    EXPECT_EQ(UTF8FromHFSUniStr255(&u), "Caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_FALSE(HFSUniStr255FromUTF8(std::string(256, 'x').c_str(), &u));
    EXPECT_FALSE(HFSUniStr255FromUTF8("bad\xFF", &u));

    // The resource file's folder, through the file control block call.
    FCBPBRec pb = {};
    pb.ioRefNum = 1;
    EXPECT_EQ(PBGetFCBInfoSync(&pb), noErr);
    EXPECT_EQ(PlatformFolderPath(pb.ioFCBParID), PlatformResourcesFolderPath());
    pb.ioRefNum = 9999;
    EXPECT_EQ(PBGetFCBInfoSync(&pb), rfNumErr);
}

TEST_F(Files, BundleResolvesResourcePartialPaths)
{
    CFURLRef url = CFBundleCopyResourcesDirectoryURL(CFBundleGetMainBundle());
    ASSERT_NE(url, nullptr);
    FSRef ref;
    ASSERT_TRUE(CFURLGetFSRef(url, &ref));
    FSSpec resources, alerts;
    ASSERT_EQ(FSRefMakeFSSpec(&ref, &resources), noErr);
    // ":Resources:..." below the folder that holds Resources reaches the resources.
    Str255 partial;
    CopyCStringToPascal(":Resources:rsrc:alerts.rsrc", partial);
    EXPECT_EQ(FSMakeFSSpec(resources.vRefNum, resources.parID, partial, &alerts), noErr);
    CFRelease(url);

    // An installed program: Resources is share/quorel, and ":Resources:" still reaches it.
    ASSERT_EQ(system(("mkdir -p '" + root + "/share/quorel/rsrc'").c_str()), 0);
    {
        ScopedEnv installedResources("QUOREL_RESOURCES_DIR", root + "/share/quorel");
        EXPECT_EQ(PlatformBundleFolderPath(), root + "/share");
        FSSpec installed;
        EXPECT_EQ(FSMakeFSSpec(0, PlatformFolderID(PlatformBundleFolderPath().c_str()), partial, &installed), fnfErr);
        EXPECT_EQ(std::string(installed.path), root + "/share/quorel/rsrc/alerts.rsrc");
    }

    CFURLRef hfs = CFURLCreateWithFileSystemPath(nullptr, CFSTR("Macintosh HD:tmp:x"), kCFURLHFSPathStyle, false);
    EXPECT_STREQ(PlatformCFURLPath(hfs), "/tmp/x");
    CFRelease(hfs);
}

// Run as a child by the test below: makes a private temporary file, writes its folder
// to the file named by QUOREL_TEST_TEMP_REPORT and ends normally.
TEST(PrivateTemporaryFiles, ChildHelper)
{
    const char* report = getenv("QUOREL_TEST_TEMP_REPORT");
    if (!report) GTEST_SKIP() << "run by PrivateTemporaryFiles.PrivateExclusiveAndRemovedAtExit";
    FSSpec spec;
    ASSERT_EQ(CreatePrivateTemporaryFile("Bx_AC_", ".pdf", &spec), noErr);
    std::ofstream(report) << PlatformPrivateTemporaryFolderPath();
}

TEST(PrivateTemporaryFiles, PrivateExclusiveAndRemovedAtExit)
{
    FSSpec a, b;
    ASSERT_EQ(CreatePrivateTemporaryFile("Bx_AC_", ".pdf", &a), noErr);
    ASSERT_EQ(CreatePrivateTemporaryFile("Bx_AC_", ".pdf", &b), noErr);
    EXPECT_STRNE(a.path, b.path);
    std::string name((char*)a.name + 1, a.name[0]);
    EXPECT_EQ(name.rfind("Bx_AC_", 0), 0u);
    EXPECT_EQ(name.substr(name.size() - 4), ".pdf");
    struct stat st;
    ASSERT_EQ(stat(PlatformPrivateTemporaryFolderPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(CreatePrivateTemporaryFile("../x", "", &a), bdNamErr);

    char report[] = "/tmp/quorel-report-XXXXXX";
    int fd = mkstemp(report);
    ASSERT_GE(fd, 0);
    close(fd);
    pid_t child = fork();
    if (child == 0) {
        setenv("QUOREL_TEST_TEMP_REPORT", report, 1);
        // The helper runs alone, whatever shard of the program this case ran in.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        execl("/proc/self/exe", "child", "--gtest_filter=PrivateTemporaryFiles.ChildHelper", (char*)nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(report);
    std::string folder;
    std::getline(in, folder);
    unlink(report);
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder, PlatformPrivateTemporaryFolderPath());
    EXPECT_NE(stat(folder.c_str(), &st), 0); // gone with its files when the child ended
}

// Run as a child by the tests below: begins a save of the file named by
// QUOREL_TEST_SAVE_TARGET and never finishes it. "keep" holds the old version of the file
// beside it as a replacing chooser reply does; otherwise 4 MB are written over it.
TEST(KilledSaves, ChildHelper)
{
    std::string target, report, kind;
    if (!StoppedSaveRequest(&target, &report, &kind)) GTEST_SKIP() << "run by the KilledSaves cases";
    if (kind == "keep") {
        std::string kept;
        if (PlatformLinkSaveTemporaryFile(target, &kept) >= 0) StandInsideTheSave(report);
        return;
    }
    (void)SafeReplaceFile(target.c_str(), [&](int ref) {
        std::string block(4 << 20, 'k');
        long n = static_cast<long>(block.size());
        FSWrite(ref, &n, block.data());
        StandInsideTheSave(report);
        return 1;
    });
}

// A save killed half-way leaves its temporary file; the next save of the same document
// removes it and lands whole, while the file of a save still running stays untouched.
TEST(KilledSaves, LeaveNothingAfterTheNextSave)
{
    char pattern[] = "/tmp/quorel-killed-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern, target = root + "/doc.qws", report = root + "/report";
    std::ofstream(target) << "old contents";
    auto killedSave = [&]() {
        pid_t child = StartAStoppedSave("KilledSaves.ChildHelper", target, report);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(KillTheStoppedSave(child));
    };
    killedSave();
    ASSERT_EQ(SaveDebrisBeside(root, "doc.qws").size(), 1u);
    // A save that starts takes the killed one's file away and keeps its own while it runs.
    pid_t running = StartAStoppedSave("KilledSaves.ChildHelper", target, report);
    ASSERT_GT(running, 0);
    StoppedSaveReaper reaper{&running};
    const std::vector<std::string> runningFile = SaveDebrisBeside(root, "doc.qws");
    ASSERT_EQ(runningFile.size(), 1u);
    killedSave();
    ASSERT_EQ(SaveDebrisBeside(root, "doc.qws").size(), 2u);
    // A file of another document's pattern, or with a longer tail, is not ours to take.
    std::ofstream(root + "/.other.qws.saving-abcdef") << "x";
    std::ofstream(root + "/.doc.qws.saving-abcdefg") << "x";

    const std::string text = "new contents";
    ASSERT_EQ(SafeReplaceFile(target.c_str(), [&](int ref) {
                  long n = static_cast<long>(text.size());
                  return FSWrite(ref, &n, text.data()) == noErr ? 1 : 0;
              }),
              noErr);
    std::ifstream in(target);
    std::string whole((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(whole, text);
    std::vector<std::string> left = SaveDebrisBeside(root, "doc.qws");
    std::sort(left.begin(), left.end());
    // The running save's file and the longer name stay.
    std::vector<std::string> kept = {".doc.qws.saving-abcdefg", runningFile[0]};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
    struct stat st;
    EXPECT_EQ(stat((root + "/.other.qws.saving-abcdef").c_str(), &st), 0);
    KillTheStoppedSave(running);
    running = -1;
    // Once that save is gone too, its file is stale as well.
    EXPECT_EQ(PlatformRemoveStaleSaveTemporaryFiles(target), 1);
    EXPECT_EQ(SaveDebrisBeside(root, "doc.qws"), std::vector<std::string>{".doc.qws.saving-abcdefg"});
    EXPECT_EQ(system(("rm -rf '" + root + "'").c_str()), 0);
}

// What killed saves left is found however many entries the folder has and wherever they
// lie among them: a folder of long names is read in several parts.
TEST(KilledSaves, DebrisAmongManyEntriesIsAllTaken)
{
    char pattern[] = "/tmp/quorel-many-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern, target = root + "/doc.qws";
    std::ofstream(target) << "contents";
    const std::string filler(120, 'f');
    int debris = 0;
    for (int i = 0; i < 600; ++i) {
        std::ofstream(root + "/" + filler + std::to_string(i)) << "x";
        if (i % 97 == 0) {
            char tail[8];
            std::snprintf(tail, sizeof tail, "a%05d", i);
            std::ofstream(root + "/.doc.qws.saving-" + tail) << "x";
            ++debris;
        }
    }
    EXPECT_EQ(PlatformRemoveStaleSaveTemporaryFiles(target), debris);
    EXPECT_TRUE(SaveDebrisBeside(root, "doc.qws").empty());
    struct stat st;
    EXPECT_EQ(stat((root + "/" + filler + "599").c_str(), &st), 0);
    EXPECT_EQ(PlatformRemoveStaleSaveTemporaryFiles(root + "/missing"), 0);
    EXPECT_EQ(system(("rm -rf '" + root + "'").c_str()), 0);
}

// A document whose name is legal but near the longest a folder entry takes is saved like
// any other, and what killed saves of it leave goes with its next save; two such documents
// whose names differ only past the part a save's file keeps do not take each other's.
TEST(KilledSaves, DocumentsWithNamesNearTheLongestAreSavedAndCleanedUp)
{
    char pattern[] = "/tmp/quorel-longname-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern, report = root + "/report";
    std::string stem;
    for (int i = 0; i < 120; ++i) stem += "\u00e9"; // 240 bytes of UTF-8
    const std::string a = root + "/" + stem + "a.qws", b = root + "/" + stem + "b.qws";
    ASSERT_EQ((stem + "a.qws").size(), 245u);
    std::ofstream(a) << "old a";
    std::ofstream(b) << "old b";
    auto hidden = [&]() {
        std::vector<std::string> out;
        if (DIR* dir = opendir(root.c_str())) {
            while (struct dirent* e = readdir(dir))
                if (e->d_name[0] == '.' && std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
                    out.push_back(e->d_name);
            closedir(dir);
        }
        return out;
    };
    auto save = [](const std::string& target, const std::string& text) {
        return SafeReplaceFile(target.c_str(), [&](int ref) {
            long n = static_cast<long>(text.size());
            return FSWrite(ref, &n, text.data()) == noErr ? 1 : 0;
        });
    };
    auto contents = [](const std::string& path) {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    ASSERT_EQ(save(a, "new a"), noErr);
    EXPECT_EQ(contents(a), "new a");
    EXPECT_EQ(hidden(), std::vector<std::string>{});

    for (const std::string& target : {a, b}) {
        pid_t child = StartAStoppedSave("KilledSaves.ChildHelper", target, report);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(KillTheStoppedSave(child));
    }
    unlink(report.c_str());
    const std::vector<std::string> left = hidden();
    ASSERT_EQ(left.size(), 2u);
    for (const std::string& name : left) EXPECT_LE(name.size(), static_cast<size_t>(NAME_MAX));
    EXPECT_TRUE(g_utf8_validate(left[0].c_str(), -1, nullptr)) << "cut at a character boundary";

    ASSERT_EQ(save(a, "third a"), noErr);
    EXPECT_EQ(contents(a), "third a");
    EXPECT_EQ(hidden().size(), 1u) << "the other document's killed save stays";
    ASSERT_EQ(save(b, "new b"), noErr);
    EXPECT_EQ(contents(b), "new b");
    EXPECT_EQ(hidden(), std::vector<std::string>{});
    EXPECT_EQ(system(("rm -rf '" + root + "'").c_str()), 0);
}

namespace {

// A private folder with the document "doc.qvw" holding `contents` and the one version a save
// killed while it kept the document left beside it.
struct KeptVersionFolder {
    std::string root, target, report;
    std::vector<std::string> killedFile;
};

void LeaveAKilledSavesKeptVersion(const char* contents, KeptVersionFolder* folder)
{
    char pattern[] = "/tmp/quorel-kept-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder->root = pattern;
    folder->target = folder->root + "/doc.qvw";
    folder->report = folder->root + "/report";
    std::ofstream(folder->target) << contents;
    pid_t killed = StartAStoppedSave("KilledSaves.ChildHelper", folder->target, folder->report, "keep");
    ASSERT_GT(killed, 0);
    ASSERT_TRUE(KillTheStoppedSave(killed));
    folder->killedFile = SaveDebrisBeside(folder->root, "doc.qvw");
    ASSERT_EQ(folder->killedFile.size(), 1u);
}

// Only the running save's version is left beside the document, not the killed one's; once
// that save is gone, the next clean-up takes its version too.
void ExpectTheRunningSavesVersionLeftUntilItGoes(const KeptVersionFolder& folder, pid_t* running)
{
    const std::vector<std::string> left = SaveDebrisBeside(folder.root, "doc.qvw");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0], folder.killedFile[0]);
    KillTheStoppedSave(*running);
    *running = -1;
    EXPECT_EQ(PlatformRemoveStaleSaveTemporaryFiles(folder.target), 1);
    EXPECT_TRUE(SaveDebrisBeside(folder.root, "doc.qvw").empty());
}

} // namespace

// Two kept versions of one unchanged document are two names of one file: the one a killed
// program kept goes, while the one a running program holds stays, and goes once that
// program is gone too.
TEST(KilledSaves, AKilledProgramsKeptVersionGoesBesideARunningOneOfTheSameFile)
{
    KeptVersionFolder folder;
    ASSERT_NO_FATAL_FAILURE(LeaveAKilledSavesKeptVersion("contents", &folder));
    const std::string &root = folder.root, &target = folder.target, &report = folder.report;
    pid_t running = StartAStoppedSave("KilledSaves.ChildHelper", target, report, "keep");
    ASSERT_GT(running, 0);
    StoppedSaveReaper reaper{&running};
    std::vector<std::string> both = SaveDebrisBeside(root, "doc.qvw");
    ASSERT_EQ(both.size(), 2u);
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 3u);   // the document and both kept versions: one file

    EXPECT_EQ(PlatformRemoveStaleSaveTemporaryFiles(target), 1);
    ExpectTheRunningSavesVersionLeftUntilItGoes(folder, &running);
    std::ifstream in(target);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "contents");
    EXPECT_EQ(system(("rm -rf '" + root + "'").c_str()), 0);
}

// The old version a replacing save keeps beside its document is a save's file too: what a
// killed program kept goes with the next save, what a running one holds stays, and none
// goes while the document itself is missing, since it is then the only copy left.
TEST(KilledSaves, AKeptOldVersionGoesOnlyOnceNothingHoldsItAndTheDocumentIsThere)
{
    KeptVersionFolder folder;
    ASSERT_NO_FATAL_FAILURE(LeaveAKilledSavesKeptVersion("old contents", &folder));
    const std::string &root = folder.root, &target = folder.target, &report = folder.report;
    const std::vector<std::string>& killedFile = folder.killedFile;
    struct stat st;
    ASSERT_EQ(stat((root + "/" + killedFile[0]).c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u); // the document's own file under a second name

    // The saving code removes the document before it writes the new one.
    ASSERT_EQ(unlink(target.c_str()), 0);
    EXPECT_EQ(PlatformRemoveStaleSaveTemporaryFiles(target), 0);
    std::ifstream kept(root + "/" + killedFile[0]);
    std::string old((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(old, "old contents");
    // Another program keeps the document's next version while it saves.
    std::ofstream(target) << "next contents";
    pid_t running = StartAStoppedSave("KilledSaves.ChildHelper", target, report, "keep");
    ASSERT_GT(running, 0);
    StoppedSaveReaper reaper{&running};
    EXPECT_EQ(SaveDebrisBeside(root, "doc.qvw").size(), 2u);

    const std::string text = "new contents";
    ASSERT_EQ(SafeReplaceFile(target.c_str(), [&](int ref) {
                  long n = static_cast<long>(text.size());
                  return FSWrite(ref, &n, text.data()) == noErr ? 1 : 0;
              }),
              noErr);
    std::ifstream in(target);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), text);
    ExpectTheRunningSavesVersionLeftUntilItGoes(folder, &running);
    EXPECT_EQ(system(("rm -rf '" + root + "'").c_str()), 0);
}

// A writer that gives up once the system refused one of its writes fails for the system's
// reason, not for a reason of no use to anyone; the old file stays as it was.
TEST_F(Files, AWriterThatGivesUpAfterARefusedWriteFailsForThatReason)
{
    const std::string target = root + "/doc.qws";
    Write("doc.qws", "old contents");
    const OSErr failed = SafeReplaceFile(target.c_str(), [this](int ref) {
        if (!FillTheDiskUnderTheSavesIn(root)) return 0;
        long n = 3;
        if (FSWrite(ref, &n, "new") != noErr) return 0;
        return 1;
    });
    EXPECT_EQ(failed, dskFulErr);
    EXPECT_EQ(Read("doc.qws"), "old contents");
    EXPECT_TRUE(SaveDebrisBeside(root, "doc.qws").empty());
}

// The reasons the system gives for refusing a save, as the sentences a user reads.
TEST_F(Files, EachRefusalOfTheSystemReadsAsAPlainSentence)
{
    const struct {
        int error;
        const char* sentence;
    } cases[] = {
        {ENOSPC, "The disk is full."},
        {EDQUOT, "The disk is full."},
        {EACCES, "You do not have permission to write there."},
        {EPERM, "You do not have permission to write there."},
        {EROFS, "The disk can only be read, not written."},
        {ENAMETOOLONG, "The name is too long for the disk, or not allowed there."},
        {ENOENT, "The folder is no longer there."},
        {ENOTDIR, "The folder is no longer there."},
        {EMFILE, "Too many files are open."},
        {EISDIR, "A folder of that name is there."},
        {EIO, ""}, // no reason a user could act on: the alert says what it said before
    };
    for (const auto& c : cases)
        EXPECT_STREQ(PlatformFileErrorSentence(PlatformStatusOfErrno(c.error)), c.sentence) << std::strerror(c.error);
    EXPECT_STREQ(PlatformFileErrorSentence(noErr), "");
}

// A folder that is there but takes no new files (the kernel's /proc answers as if it had
// gone) refuses a save or a new file for want of permission; a folder that has really gone
// is still named as gone. Nothing is left beside either.
TEST_F(Files, AFolderThatTakesNoNewFilesRefusesThemRatherThanBeingGone)
{
    const struct {
        std::string path;
        OSErr status;
    } cases[] = {
        {"/proc/quorel-refused.txt", permErr},
        {root + "/gone/quorel-refused.txt", fnfErr},
    };
    for (const auto& c : cases) {
        const OSErr saved = SafeReplaceFile(c.path.c_str(), [](int ref) {
            long n = 3;
            return FSWrite(ref, &n, "new") == noErr ? 1 : 0;
        });
        EXPECT_EQ(saved, c.status) << c.path;
        FSSpec spec{};
        std::snprintf(spec.path, sizeof spec.path, "%s", c.path.c_str());
        EXPECT_EQ(FSpCreate(&spec, 'BXq2', 'TEXT', 0), c.status) << c.path;
        EXPECT_NE(access(c.path.c_str(), F_OK), 0) << c.path;
    }
    EXPECT_STREQ(PlatformFileErrorSentence(permErr), "You do not have permission to write there.");
}
