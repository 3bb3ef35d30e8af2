/*
 * Gives every test built on the fixture a fresh temporary folder, directs XDG_CONFIG_HOME to it,
 * and restores the variable and the global machine kind afterwards. Writer and Reader both go
 * through Handler, which turns a bare name into a file specification inside that folder; they then
 * open the file for their own direction. The byte helpers go round the handler, so a test can look
 * at or build a file's raw contents.
 */
#pragma once
// Shared fixture of the block-file tests: a private folder that stands in for the user's
// Preferences folder, handlers made for files in it, and whole-file byte access.
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace blockfile_test {

using Bytes = std::vector<uint8_t>;

inline Bytes ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes BytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

inline void Append(Bytes& to, const Bytes& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

inline FSSpec SpecOf(const std::string& path)
{
    // Zeroing first and copying at most one byte less than the field keeps the path terminated; a
    // longer path is cut to fit.
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    return spec;
}

class BlockFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/quorel-blockfile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadConfigHome_ = old != nullptr;
        // Copied now, since the pointer from getenv need not survive the setenv that follows.
        if (old) oldConfigHome_ = old;
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        savedMachineKind_ = TheGlobalApplicationRuntimeFlags->machineKind;
    }

    void TearDown() override
    {
        // googletest runs this even after a fatal assertion in the test body, so a changed machine
        // kind does not leak into the next test.
        TheGlobalApplicationRuntimeFlags->machineKind = savedMachineKind_;
        if (hadConfigHome_)
            ::setenv("XDG_CONFIG_HOME", oldConfigHome_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::string command = "rm -rf '" + folder_ + "'";
        (void)std::system(command.c_str());
    }

    std::string PathOf(const char* name) const { return folder_ + "/" + name; }

    // A file-specification handler for a file in the private folder.
    std::unique_ptr<BxFile_Handler> Handler(const char* name, EndianType order = kLittleEndian,
                                            const char* header = "BX_BX_MAC_0008")
    {
        FSSpec spec = SpecOf(PathOf(name));
        int ok = 0;
        auto handler = std::make_unique<BxFile_Handler>(&spec, 'BXQv', order, header, &ok);
        // EXPECT rather than ASSERT: the fatal form returns without a value and cannot be used in
        // a function that returns the handler.
        EXPECT_EQ(ok, 1);
        return handler;
    }

    std::unique_ptr<BxFile_Handler> Writer(const char* name, EndianType order = kLittleEndian)
    {
        auto handler = Handler(name, order);
        EXPECT_EQ(handler->Open(kBxFileWrite), 1);
        return handler;
    }

    std::unique_ptr<BxFile_Handler> Reader(const char* name)
    {
        auto handler = Handler(name);
        EXPECT_EQ(handler->Open(kBxFileRead), 1);
        return handler;
    }

    // The names in the private folder, to show that no temporary file stays behind.
    std::vector<std::string> FolderEntries() const
    {
        // An empty result also stands for a folder that could not be opened.
        std::vector<std::string> names;
        DIR* dir = ::opendir(folder_.c_str());
        if (!dir) return names;
        while (dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.push_back(entry->d_name);
        ::closedir(dir);
        return names;
    }

    std::string folder_;
    std::string oldConfigHome_;
    bool hadConfigHome_ = false;
    int savedMachineKind_ = 2;
};

} // namespace blockfile_test
