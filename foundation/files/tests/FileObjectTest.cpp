#include "foundation/files/FileObject.h"

#include "foundation/files/tests/FilesTestSupport.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using FileObjectTest = FilesTest;

std::vector<std::string> AllLines(FileObject& file)
{
    std::vector<std::string> lines;
    std::vector<char> line(kFileObjectBufferSize);
    while (file.ReadALineAndPutInString(line.data())) lines.push_back(line.data());
    return lines;
}

TEST_F(FileObjectTest, LineEndKindsAndLines)
{
    // Lines of 15 bytes and an LF: 4096 of them make exactly 65536 bytes.
    std::string full;
    for (int i = 0; i < 4096; ++i) full += "abcdefghijklmn" + std::string(1, 'a' + i % 26) + "\n";
    ASSERT_EQ(full.size(), 65536u);
    struct Case {
        const char* name;
        std::string bytes;
        int kind;
        std::vector<std::string> lines;
    } cases[] = {
        {"cr", "a\rb\r", kLineEndCR, {"a\r", "b\r"}},
        {"lf", "a\nb\n", kLineEndLF, {"a\n", "b\n"}},
        {"lfcr", "a\n\rb\n\r", kLineEndLFCR, {"a\n\r", "b\n\r"}},
        {"crlf", "a\r\nb\r\n", kLineEndCR, {"a\r", "\nb\r", "\n"}},
        {"none", "a b c", kLineEndUnknown, {"a b c"}},
        {"empty", "", kLineEndUnknown, {}},
        {"lone final lf", "abc\n", kLineEndLF, {"abc\n"}},
        {"only lf", "\n", kLineEndLF, {"\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ok = 0;
        FileObject file(Make("f.txt", c.bytes).c_str(), &ok);
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
        EXPECT_EQ(file.GetLineEndKind(), c.kind);
        EXPECT_EQ(AllLines(file), c.lines);
        EXPECT_EQ(file.GetStatusCode(), kFileStatusEndOfFile);
        EXPECT_STREQ(file.GetPointerToErrorString(), "End Of File");
        EXPECT_EQ(file.GetLineCounter(), (int32_t)c.lines.size());
        EXPECT_EQ(file.CloseFile(), 1);
    }
    // A file of exactly one buffer: every line comes, and then nothing more.
    int ok = 0;
    FileObject file(Make("full.txt", full).c_str(), &ok);
    ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
    EXPECT_EQ(file.GetLineEndKind(), kLineEndLF);
    std::vector<std::string> lines = AllLines(file);
    ASSERT_EQ(lines.size(), 4096u);
    EXPECT_EQ(lines.back(), "abcdefghijklmnn\n");
    EXPECT_EQ(file.BXgetc(), -1);
}

TEST_F(FileObjectTest, ByteReaderStopsAtTheEndOfAFullBuffer)
{
    int ok = 0;
    FileObject file(Make("a.bin", std::string(65536, 'a') + "").c_str(), &ok);
    ASSERT_EQ(file.OpenBinaryFileForRead(), 1);
    int count = 0;
    while (file.BXgetc() == 'a') ++count;
    EXPECT_EQ(count, 65536);
    EXPECT_EQ(file.BXgetc(), -1);
    EXPECT_EQ(file.GetTheTotalNumberOfBytesReadByBinaryFile(), 65536);
    EXPECT_EQ(file.GetStatusCode(), 0);
    // Stepping back re-delivers the last byte; with none handed out it is logged.
    file.BXUngetc();
    FileObject fresh(Make("b.bin", "xy").c_str(), &ok);
    ASSERT_EQ(fresh.OpenBinaryFileForRead(), 1);
    fresh.BXUngetc();
    EXPECT_NE(ReadLog().find("Erroneosu UNGETC"), std::string::npos);
    EXPECT_EQ(fresh.BXgetc(), 'x');
    fresh.BXUngetc();
    EXPECT_EQ(fresh.BXgetc(), 'x');
    EXPECT_EQ(fresh.BXgetc(), 'y');
    // A closed object has nothing left to read.
    fresh.BXUngetc();
    EXPECT_EQ(fresh.CloseFile(), 1);
    EXPECT_EQ(fresh.BXgetc(), -1);
    char line[8];
    EXPECT_EQ(fresh.fgetsUNIXMAC(line, sizeof line), nullptr);
}

TEST_F(FileObjectTest, OpeningsRefuseWhatTheyCannotDo)
{
    int ok = 0;
    FileObject missing(PathOf("missing.txt").c_str(), &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(missing.OpenASCIIFileForRead(), 0);
    EXPECT_EQ(missing.OpenBinaryFileForRead(), 0);
    EXPECT_EQ(missing.CloseFile(), 0);
    char line[16];
    EXPECT_EQ(missing.ReadALineAndPutInString(line, sizeof line), 0);
    EXPECT_STREQ(missing.GetPointerToErrorString(), "Attempt to Read Unconnected File");
    EXPECT_EQ(missing.SendString("x"), 0);
    EXPECT_STREQ(missing.GetPointerToErrorString(), "Attempt to Write to Unconnected File");

    // An open object is not opened twice.
    FileObject file(Make("f.txt", "abc").c_str(), &ok);
    ASSERT_EQ(file.OpenBinaryFileForRead(), 1);
    EXPECT_EQ(file.OpenBinaryFileForRead(), 0);
    EXPECT_EQ(file.OpenASCIIFileForRead(), 0);
}

TEST_F(FileObjectTest, NameInAFolder)
{
    Make("inside.txt", "1\n");
    int ok = 0;
    FileObject file("inside.txt", 0, PlatformFolderID(root_.c_str()), &ok);
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
    char line[16];
    ASSERT_EQ(file.ReadALineAndPutInString(line, sizeof line), 1);
    EXPECT_STREQ(line, "1\n");
    // A name never leaves its folder.
    FileObject escape("../x", 0, PlatformFolderID(root_.c_str()), &ok);
    EXPECT_EQ(escape.OpenASCIIFileForWrite(), 0);
}

TEST_F(FileObjectTest, SizedLineCopyCutsAtACharacterBoundary)
{
    int ok = 0;
    FileObject file(Make("u.txt", "ab\xC3\xA9z\n").c_str(), &ok);
    ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
    char line[4];
    ASSERT_EQ(file.ReadALineAndPutInString(line, sizeof line), 1);
    EXPECT_STREQ(line, "ab");
}

TEST_F(FileObjectTest, TextWritingWritesStringsUnchanged)
{
    std::string path = PathOf("out.txt");
    Make("out.txt", "old contents that must go");
    int ok = 0;
    FileObject file(path.c_str(), &ok);
    ASSERT_EQ(file.OpenASCIIFileForWrite(), 1);
    ASSERT_NE(file.GetFilePointer(), nullptr);
    EXPECT_EQ(file.SendString("100% %d %s\n"), 1);
    EXPECT_EQ(file.SendString(""), 1);
    EXPECT_EQ(file.SendString("end"), 1);
    EXPECT_EQ(file.GetLineOfLastToken(), 3);
    EXPECT_EQ(file.CloseFile(), 1);
    EXPECT_EQ(file.GetFilePointer(), nullptr);
    EXPECT_EQ(Read(path), "100% %d %s\nend");
    EXPECT_EQ(file.ErrorState(), 1);
}

TEST_F(FileObjectTest, BlockAccess)
{
    std::string path = Make("block.bin", "0123456789ABCDEF");
    int ok = 0;
    {
        // Writing replaces bytes in place and keeps the tail.
        FileObject file(path.c_str(), &ok);
        ASSERT_EQ(file.OpenBinaryFileForWrite(), 1);
        EXPECT_EQ(file.WriteBufferToFile(0, "ab", 2), 1);
        EXPECT_EQ(file.WriteBufferToFile(2, "cd", 2), 1);
        EXPECT_EQ(file.WriteBufferToFileNew(10ULL, "XY", 2ULL), 1);
        EXPECT_EQ(file.WriteBufferToFile(16, "+", 1), 1); // at the end: appends
        EXPECT_EQ(file.WriteBufferToFile(40, "!", 1), 0); // beyond the end
        EXPECT_EQ(file.GetStatusCode(), kFileStatusOSErr);
        EXPECT_EQ(file.WriteBufferToFileNew(~0ULL, "!", 1ULL), 0);
        EXPECT_EQ(file.CloseFile(), 1);
    }
    EXPECT_EQ(Read(path), "abcd456789XYCDEF+");

    FileObject file(path.c_str(), &ok);
    ASSERT_EQ(file.OpenBinaryFileForRead(), 1);
    EXPECT_EQ(file.NumberOfBytesInFile(), 17);
    char bytes[8] = {};
    EXPECT_EQ(file.FillBufferFromFile(10, 2, bytes), 1);
    EXPECT_EQ(std::string(bytes, 2), "XY");
    EXPECT_EQ(file.FillBufferFromFile(12, 4, bytes), 1); // where the file stands
    EXPECT_EQ(std::string(bytes, 4), "CDEF");
    EXPECT_EQ(file.FillBufferFromFile(0, 0, bytes), 1);
    EXPECT_EQ(file.FillBufferFromFile(0, 3, bytes), 1);
    EXPECT_EQ(std::string(bytes, 3), "abc");
    EXPECT_EQ(file.ErrorState(), 1);

    FileObject shortFile(Make("short.bin", "12345678").c_str(), &ok);
    ASSERT_EQ(shortFile.OpenBinaryFileForRead(), 1);
    char ten[10];
    EXPECT_EQ(shortFile.FillBufferFromFile(4, 10, ten), 0);
    EXPECT_EQ(shortFile.GetStatusCode(), kFileStatusOSErr);
    EXPECT_STREQ(shortFile.GetPointerToErrorString(), "OSErr");
    EXPECT_EQ(shortFile.FillBufferFromFile(20, 1, ten), 0);
    EXPECT_EQ(shortFile.FillBufferFromFile(-1, 1, ten), 0);
    // The place is found again after failures.
    EXPECT_EQ(shortFile.FillBufferFromFile(6, 2, ten), 1);
    EXPECT_EQ(std::string(ten, 2), "78");
}

// Many small writes and reads over a file larger than the block buffers: gathered writes
// with a patch of earlier bytes and a large write among them land where they were sent, and
// reads straddling the read-ahead window's edges, going backwards, or large ones starting
// inside it, give the file's bytes; the byte reader goes on after a block read.
TEST_F(FileObjectTest, BufferedBlockAccessOverSeveralBuffers)
{
    const int64_t size = 3 * int64_t(kFileObjectBlockBufferSize) + 12345;
    std::string expected(static_cast<size_t>(size), 0);
    for (int64_t i = 0; i < size; ++i) expected[static_cast<size_t>(i)] = static_cast<char>((i * 131) >> 3);
    std::string path = PathOf("buffered.bin");
    int ok = 0;
    {
        FileObject file(path.c_str(), &ok);
        ASSERT_EQ(file.OpenBinaryFileForWrite(), 1);
        int64_t at = 0;
        for (int64_t piece = 1; at < size; piece = piece % 5000 + 977) {
            if (at > 5000000 && at < 5000000 + 5000) piece = 3000000;   // one large write
            int64_t n = std::min(piece, size - at);
            ASSERT_EQ(file.WriteBufferToFileNew(at, expected.data() + at, n), 1) << at;
            at += n;
        }
        EXPECT_EQ(file.NumberOfBytesInFile(), size);
        // A patch of earlier bytes, then more at the end.
        ASSERT_EQ(file.WriteBufferToFile(100, "PATCH", 5), 1);
        ASSERT_EQ(file.WriteBufferToFileNew(size, "END", 3), 1);
        EXPECT_EQ(file.CloseFile(), 1);
    }
    expected.replace(100, 5, "PATCH");
    expected += "END";
    ASSERT_TRUE(Read(path) == expected);

    FileObject file(path.c_str(), &ok);
    ASSERT_EQ(file.OpenBinaryFileForRead(), 1);
    const int64_t length = static_cast<int64_t>(expected.size());
    const int64_t window = kFileObjectBlockBufferSize;
    struct Piece { int64_t at, n; } pieces[] = {
        {0, 8}, {window - 4, 8}, {window + 10, 100}, {5, 3}, {window - 100, 2000000},
        {2 * window - 1, 1}, {length - 3, 3}, {length - 10, 4}, {window / 2, window},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.at);
        std::vector<char> got(static_cast<size_t>(p.n));
        ASSERT_EQ(file.FillBufferFromFile(static_cast<long>(p.at), static_cast<long>(p.n), got.data()), 1);
        EXPECT_TRUE(std::string(got.data(), got.size()) == expected.substr(static_cast<size_t>(p.at), static_cast<size_t>(p.n)));
    }
    char byte = 0;
    EXPECT_EQ(file.FillBufferFromFile(length - 1, 2, &byte), 0);   // past the end
    ASSERT_EQ(file.FillBufferFromFile(200, 1, &byte), 1);
    EXPECT_EQ(file.BXgetc(), static_cast<unsigned char>(expected[201]));
    EXPECT_EQ(file.CloseFile(), 1);
}

// A write that fails only when the gathered bytes go out is reported by the close.
TEST_F(FileObjectTest, AGatheredWriteThatFailsFailsTheClose)
{
    int ok = 0;
    FileObject file("/dev/full", &ok);
    ASSERT_EQ(file.OpenBinaryFileForWrite(), 1);
    EXPECT_EQ(file.WriteBufferToFile(0, "abc", 3), 1);
    EXPECT_EQ(file.CloseFile(), 0);
    EXPECT_NE(file.GetStatusCode(), kFileStatusNoError);
}

TEST_F(FileObjectTest, BinaryWriteCreatesAMissingFile)
{
    std::string path = PathOf("new.bin");
    int ok = 0;
    FileObject file(path.c_str(), &ok);
    ASSERT_EQ(file.OpenBinaryFileForWrite(), 1);
    EXPECT_EQ(file.WriteBufferToFile(0, "xyz", 3), 1);
    EXPECT_EQ(file.CloseFile(), 1);
    EXPECT_EQ(Read(path), "xyz");
}

TEST_F(FileObjectTest, LengthPrefixedTexts)
{
    std::string bytes;
    auto put = [&bytes](int32_t length, const std::string& text) {
        bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
        bytes += text;
    };
    put(3, "abc");
    put(0, "");
    put(256, "");
    put(255, std::string(255, 'z'));
    put(10, "ab"); // cut short
    int ok = 0;
    FileObject file(Make("texts.bin", bytes).c_str(), &ok);
    ASSERT_EQ(file.OpenBinaryFileForRead(), 1);
    long offset = 0;
    std::unique_ptr<char[]> text(ReadAndCreateTextString(&file, &offset));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text.get(), "abc");
    EXPECT_EQ(offset, 7);
    EXPECT_EQ(ReadAndCreateTextString(&file, &offset), nullptr);
    EXPECT_EQ(offset, 11);
    EXPECT_EQ(ReadAndCreateTextString(&file, &offset), nullptr);
    EXPECT_EQ(offset, 15);
    text.reset(ReadAndCreateTextString(&file, &offset));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::strlen(text.get()), 255u);
    EXPECT_EQ(offset, 274);
    EXPECT_EQ(ReadAndCreateTextString(&file, &offset), nullptr);
    EXPECT_EQ(offset, 278);
    EXPECT_EQ(ReadAndCreateTextString(&file, &offset), nullptr); // past the end
    EXPECT_EQ(offset, 278);

    // From the current place of a caller's file.
    FSSpec spec{};
    std::strcpy(spec.path, PathOf("texts.bin").c_str());
    int reference = 0;
    ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &reference), noErr);
    text.reset(ReadAndCreateTextString(reference));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text.get(), "abc");
    EXPECT_EQ(ReadAndCreateTextString(reference), nullptr);
    EXPECT_EQ(ReadAndCreateTextString(reference), nullptr);
    text.reset(ReadAndCreateTextString(reference));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ReadAndCreateTextString(reference), nullptr);
    EXPECT_EQ(FSClose(reference), noErr);
}

TEST_F(FileObjectTest, BorrowedFileStaysOpen)
{
    FSSpec spec{};
    std::strcpy(spec.path, Make("b.bin", "hello").c_str());
    int reference = 0;
    ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &reference), noErr);
    {
        FileObject file(reference);
        EXPECT_STREQ(file.GetFileName(), "Unknown");
        EXPECT_EQ(file.OpenASCIIFileForRead(), 0);
        EXPECT_EQ(file.OpenBinaryFileForRead(), 1);
        char bytes[3];
        EXPECT_EQ(file.FillBufferFromFile(1, 3, bytes), 1);
        EXPECT_EQ(std::string(bytes, 3), "ell");
        EXPECT_EQ(file.CloseFile(), 1);
    }
    long count = 1;
    char byte = 0;
    EXPECT_EQ(FSRead(reference, &count, &byte), noErr);
    EXPECT_EQ(byte, 'o');
    EXPECT_EQ(FSClose(reference), noErr);
}

TEST_F(FileObjectTest, DelimiterCheck)
{
    struct Case {
        std::string bytes;
        int tab, comma, semicolon, space, other;
        char otherChar;
        long maxField;
        int result;
    } cases[] = {
        {"a\tb\tc\n1\t2\t3\n", 1, 0, 0, 0, 0, 0, 10, 1},
        {"a,b\n", 0, 1, 0, 0, 0, 0, 10, 1},
        {"abcdefgh,b\n", 0, 1, 0, 0, 0, 0, 5, 0},      // a field longer than allowed
        {"abc", 1, 1, 1, 1, 0, 0, 10, 0},              // no delimiter
        {"abc\n", 1, 1, 1, 1, 0, 0, 10, 0},            // one only
        {"a|b|c", 0, 0, 0, 0, 1, '|', 10, 1},
        {std::string(10000, 'x') + "\n\n", 0, 0, 0, 0, 0, 0, 20000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        int ok = 0;
        FileObject file(Make("d.txt", c.bytes).c_str(), &ok);
        EXPECT_EQ(file.CheckFileForDelimiters(c.tab, c.comma, c.semicolon, c.space, c.other, c.otherChar,
                                              c.maxField),
                  0); // not open
        ASSERT_EQ(file.OpenBinaryFileForRead(), 1);
        EXPECT_EQ(file.CheckFileForDelimiters(c.tab, c.comma, c.semicolon, c.space, c.other, c.otherChar,
                                              c.maxField),
                  c.result);
    }
    // Text reading goes on where it stood.
    int ok = 0;
    FileObject file(Make("t.txt", "1,2\n3,4\n").c_str(), &ok);
    ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
    EXPECT_EQ(file.CheckFileForDelimiters(0, 1, 0, 0, 0, 0, 10), 1);
    EXPECT_EQ(AllLines(file), (std::vector<std::string>{"1,2\n", "3,4\n"}));
}

// The check reads 64 bytes at a time: runs just within and just over the limit, starting at
// every place in a word and across the 1 MB pieces it reads, answer as a byte-by-byte count.
TEST_F(FileObjectTest, DelimiterCheckCountsRunsAcrossWordsAndPieces)
{
    auto byteByByte = [](const std::string& bytes, long maxField) {
        long last = -1, delimiters = 0;
        for (long i = 0; i < (long)bytes.size(); ++i) {
            const char b = bytes[(size_t)i];
            if (b != ',' && b != '\n' && b != '\r') continue;
            if (i - last > maxField) return 0;
            last = i, ++delimiters;
        }
        return delimiters >= 2 ? 1 : 0;
    };
    const long piece = 1 << 20;
    int answers[2] = {0, 0};
    for (long start : {0L, 1L, 62L, 63L, 64L, 65L, 127L, 1000L, piece - 1030, piece - 1024, piece - 512, piece - 1, piece})
        for (long run : {1023L, 1024L, 1025L}) {
            // Fields of one to three bytes up to the start, the run, then a last short line.
            std::string bytes;
            for (long k = 0; (long)bytes.size() < start; ++k) bytes += k % 7 == 0 ? "\r\n" : k % 3 ? "ab," : "c,";
            bytes.resize((size_t)start);
            bytes += std::string((size_t)run, 'x') + ",1\n";
            SCOPED_TRACE(std::to_string(start) + " + " + std::to_string(run));
            int ok = 0;
            FileObject file(Make("runs.txt", bytes).c_str(), &ok);
            ASSERT_EQ(file.OpenBinaryFileForRead(), 1);
            const int expected = byteByByte(bytes, 1024);
            ++answers[expected];
            EXPECT_EQ(file.CheckFileForDelimiters(0, 1, 0, 0, 0, 0, 1024), expected);
            EXPECT_EQ(file.CloseFile(), 1);
        }
    EXPECT_GT(answers[0], 10);   // runs over the limit, found wherever they start
    EXPECT_GT(answers[1], 5);
}

TEST_F(FileObjectTest, ProtectionKeepsTheOldFileUnderAFreeBackupName)
{
    int ok = 0;
    // Nothing to protect.
    FileObject missing(PathOf("none.dat").c_str(), &ok);
    EXPECT_EQ(missing.ProtectFileDuringWrite(), 1);
    EXPECT_EQ(missing.IsBackupMade(), 0);
    EXPECT_EQ(missing.UnprotectFileAfterWrite(), 1);

    struct Case {
        const char* name;
        std::vector<const char*> taken; // unrelated files already there
        const char* backup;
    } cases[] = {
        {"data.dat", {}, "data.tmp"},
        {"data.tmp", {}, "data.scr"},
        {"notes", {}, "notes.tmp"},
        {"data.dat", {"data.tmp"}, "data-1.tmp"},
        {"data.dat", {"data.tmp", "data-1.tmp"}, "data-2.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backup);
        (void)std::system(("rm -rf '" + root_ + "'/*").c_str());
        std::string path = Make(c.name, "old");
        for (const char* t : c.taken) Make(t, std::string("user file ") + t);
        FileObject file(path.c_str(), &ok);
        ASSERT_EQ(file.ProtectFileDuringWrite(), 1);
        ASSERT_EQ(file.IsBackupMade(), 1);
        EXPECT_EQ(std::string(file.GetBackupName()), PathOf(c.backup));
        EXPECT_FALSE(Exists(path));
        EXPECT_EQ(Read(PathOf(c.backup)), "old");
        for (const char* t : c.taken) EXPECT_EQ(Read(PathOf(t)), std::string("user file ") + t);

        ASSERT_EQ(file.OpenBinaryFileForWrite(), 1);
        ASSERT_EQ(file.WriteBufferToFile(0, "new", 3), 1);
        ASSERT_EQ(file.CloseFile(), 1);
        EXPECT_EQ(file.UnprotectFileAfterWrite(), 1);
        EXPECT_FALSE(Exists(PathOf(c.backup)));
        EXPECT_EQ(Read(path), "new");
        for (const char* t : c.taken) EXPECT_EQ(Read(PathOf(t)), std::string("user file ") + t);
    }
}

TEST_F(FileObjectTest, StatusReports)
{
    int ok = 0;
    FileObject file(Make("s.txt", "a\r").c_str(), &ok);
    EXPECT_EQ(file.ErrorState(), 1);
    EXPECT_EQ(ReadLog().find("File object Status"), std::string::npos);
    ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
    file.SendMessageRegardingFilePlatform();
    EXPECT_NE(ReadLog().find(" A UNIX file#"), std::string::npos);
    char line[8];
    while (file.ReadALineAndPutInString(line, sizeof line)) {
    }
    EXPECT_EQ(file.ErrorState(), 0);
    EXPECT_NE(ReadLog().find(" File object Status: End Of File Line: 0#"), std::string::npos);
    file.PositionOfLastDeliveredObject();
    EXPECT_NE(ReadLog().find(" Line: 0 Column: 0#"), std::string::npos);
    // A successful opening clears the status.
    EXPECT_EQ(file.CloseFile(), 1);
    ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
    EXPECT_EQ(file.GetStatusCode(), 0);
    EXPECT_STREQ(file.GetPointerToErrorString(), "No Error");
}

} // namespace
