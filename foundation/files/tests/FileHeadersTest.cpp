#include "foundation/files/FileHeaders.h"

#include "foundation/files/tests/FilesTestSupport.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"

#include <unistd.h>

#include <cstring>
#include <string>

namespace {

class FileHeadersTest : public FilesTest {
protected:
    FSSpec Spec(const std::string& path) const
    {
        FSSpec spec{};
        OSErr err = FSPathMakeFSSpec(path.c_str(), &spec);
        EXPECT_TRUE(err == noErr || err == fnfErr) << path;
        return spec;
    }
};

TEST_F(FileHeadersTest, ViewerFileNames)
{
    struct Case {
        const char* name;
        const char* result;
    } cases[] = {
        {"Chart", "Chart.qvi"},
        {"Chart.vie", "Chart.qvi"},
        {"Chart.data", "Chart.qvi"},
        {"My.Chart.2008.data.backup", "My.Chart.2008.data.backup.qvi"},
        {".abc", ".abc"},
        {"ab.cdefghij", "ab.cdefghij"},
        {"Chart.", "Chart.qvi"},
        {"", ".qvi"},
    };
    for (const Case& c : cases) {
        char name[64];
        std::strcpy(name, c.name);
        EnsureOKFileNameForViewer(name);
        EXPECT_STREQ(name, c.result) << c.name;
    }
    char small[8] = "Chart";
    EXPECT_EQ(EnsureOKFileNameForViewer(small, sizeof small), 0);
    EXPECT_STREQ(small, "Chart");
    char fits[10] = "Chart";
    EXPECT_EQ(EnsureOKFileNameForViewer(fits, sizeof fits), 1);
    EXPECT_STREQ(fits, "Chart.qvi");
}

TEST_F(FileHeadersTest, DocumentKinds)
{
    struct Case {
        const char* bytes;
        int result;
        long kind; // -5: left as it was
        int worksheet, pdf;
    } cases[] = {
        {"<FileFormat>BX_WS_MAC_2004 rest", 2, 1, 1, 0},
        {"<FileFormat>BX_WS_MAC_2504", 2, 1, 1, 0},
        {"<FileFormat>BX_WS_MAC_1004 rest", 0, 1, 1, 0},
        {"<FileFormat>BX_WS", 0, 1, 1, 0},
        {"<FileFormat>BX_BX_MAC_0008 rest", 1, 10, 0, 0},
        {"<FileFormat>BX_BX_MAC_2008", 1, 20, 0, 0},
        {"<FileFormat>BX_PA_MAC_2008 rest", 1, 120, 0, 0},
        {"<FileFormat>BX_BX_MAC_1008", 0, -5, 0, 0},
        {"<fileformat>BX_WS_MAC_2004", 0, -5, 0, 0},
        {"%PDF-1.4\n", 0, -5, 0, 1},
        {"<FileFor", 0, -5, 0, 0},
        {"", 0, -5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        FSSpec spec = Spec(Make("doc", c.bytes));
        long kind = -5;
        EXPECT_EQ(IsThisVAV_ViewerOrA_DB(&spec, &kind), c.result);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(IsThisAnTarnoWS(&spec), c.worksheet);
        EXPECT_EQ(IsThisAPDFFile(&spec), c.pdf);
    }
    FSSpec spec = Spec(Make("short", "%PD"));
    EXPECT_EQ(FileHasValidHeader(&spec, "%PD"), 1);
    EXPECT_EQ(FileHasValidHeader(&spec, "%PDF-"), 0); // shorter than its tag
    EXPECT_EQ(FileHasValidHeader(&spec, std::string(256, 'x').c_str()), 0);
    // What cannot be opened for reading has no header.
    FSSpec folder = Spec(root_);
    EXPECT_EQ(FileHasValidHeader(&folder, ""), 0);
    FSSpec missing = Spec(PathOf("missing"));
    EXPECT_EQ(FileHasValidHeader(&missing, ""), 0);
    if (geteuid() != 0) {
        std::string locked = Make("locked", "%PDF-1.4");
        chmod(locked.c_str(), 0);
        FSSpec lockedSpec = Spec(locked);
        EXPECT_EQ(IsThisAPDFFile(&lockedSpec), 0);
    }
}

TEST_F(FileHeadersTest, FileIdentity)
{
    std::string a = Make("a.txt", "a");
    Make("b.txt", "b");
    ASSERT_EQ(link(a.c_str(), PathOf("hard.txt").c_str()), 0);
    FSSpec first = Spec(a), again = Spec(a), other = Spec(PathOf("b.txt")), hard = Spec(PathOf("hard.txt")),
           missing = Spec(PathOf("missing.txt"));
    EXPECT_EQ(AreTheFilesTheSame(&first, &again), 1);
    EXPECT_EQ(AreTheFilesTheSame(&first, &hard), 1);
    EXPECT_EQ(AreTheFilesTheSame(&first, &other), 0);
    EXPECT_EQ(AreTheFilesTheSame(&first, &missing), 0);
    EXPECT_EQ(AreTheFilesTheSame(&missing, &missing), 0);
}

TEST_F(FileHeadersTest, FullPaths)
{
    FSSpec file = Spec(Make("file.txt", "x"));
    ASSERT_EQ(mkdir(PathOf("Data").c_str(), 0755), 0);
    FSSpec folder = Spec(PathOf("Data"));
    FSSpec missing = Spec(PathOf("missing.txt"));
    FSSpec lost{};
    std::strcpy(lost.path, PathOf("no-folder/missing.txt").c_str());
    std::string filePath = file.path, folderPath = folder.path;
    ASSERT_EQ(filePath, PathOf("file.txt"));

    struct Case {
        const FSSpec* spec;
        OSErr status;
        std::string path;
    } cases[] = {
        {&file, noErr, filePath},
        {&folder, noErr, folderPath + "/"},
        {&missing, fnfErr, PathOf("missing.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        short length = 0;
        Handle h = nullptr;
        EXPECT_EQ(FSpGetFullPath(c.spec, &length, &h), c.status);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(std::string(*h, (size_t)length), c.path);
        DisposeHandle(h);
    }
    short length = 5;
    Handle h = nullptr;
    EXPECT_EQ(FSpGetFullPath(&lost, &length, &h), dirNFErr);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(length, 0);

    long n = 0;
    char* text = CreateFullPathffromFileFSSpec(&file, &n);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), filePath);
    EXPECT_EQ(n, (long)filePath.size());
    delete[] text;
    n = 9;
    EXPECT_EQ(CreateFullPathffromFileFSSpec(&missing, &n), nullptr);
    EXPECT_EQ(n, 0);

    // The path strings: no trailing "/" for a folder, nothing for a missing item.
    CFStringRef path = nullptr;
    ASSERT_EQ(CreateCFStringForPathFromFSSPec(&file, &path), noErr);
    char* utf8 = CreateUTF8CStringFromCFString(path);
    ASSERT_NE(utf8, nullptr);
    EXPECT_EQ(std::string(utf8), filePath);
    DisposePtr(utf8);
    CFRelease(path);
    path = nullptr;
    ASSERT_EQ(CreateCFStringForPathFromFSSPec(&folder, &path), noErr);
    EXPECT_STREQ(PlatformCFStringUTF8(path), folderPath.c_str());
    CFRelease(path);
    path = nullptr;
    EXPECT_EQ(CreateCFStringForPathFromFSSPec(&missing, &path), fnfErr);
    EXPECT_EQ(path, nullptr);
    FSRef root{};
    std::strcpy(root.path, "/");
    ASSERT_EQ(CreateCFStringForPathFromFsRef(&root, &path), noErr);
    EXPECT_STREQ(PlatformCFStringUTF8(path), "/");
    CFRelease(path);
}

TEST_F(FileHeadersTest, UTF8CopyOfAString)
{
    CFStringRef string = PlatformCFStringCreateWithUTF8("Caf\xC3\xA9");
    char* text = CreateUTF8CStringFromCFString(string);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Caf\xC3\xA9");
    DisposePtr(text);
    CFRelease(string);
    EXPECT_EQ(CreateUTF8CStringFromCFString(nullptr), nullptr);
}

} // namespace
