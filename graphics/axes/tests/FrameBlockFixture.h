#pragma once
// A private folder and block-file helpers for the frame records' tagged blocks: write a
// record with its Save_ function, read it back with its Read_ function, cut files short.
#include "foundation/blockfile/BlockFile.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

class FrameBlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quorel-frame-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { (void)std::system(("rm -rf '" + folder + "'").c_str()); }
    std::string Path(const char* name) const { return folder + "/" + name; }

    std::unique_ptr<BxFile_Handler> Open(const std::string& path, int access, EndianType order = kLittleEndian)
    {
        FSSpec spec;
        std::memset(&spec, 0, sizeof spec);
        std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
        int ok = 0;
        auto h = std::make_unique<BxFile_Handler>(&spec, 'BXQv', order, "BX_BX_MAC_0008", &ok);
        EXPECT_EQ(ok, 1);
        if (h->Open(access) != 1) return nullptr;
        return h;
    }

    // Writes whatever body writes into a new file.
    void WriteWith(const std::string& path, const std::function<void(BxFile_Handler*)>& body,
                   EndianType order = kLittleEndian)
    {
        auto w = Open(path, kBxFileWrite, order);
        ASSERT_TRUE(w);
        body(w.get());
        ASSERT_EQ(w->Close(), 1);
    }

    template <typename R>
    void Write(const std::string& path, R record, int (*save)(BxFile_Handler*, R*), EndianType order = kLittleEndian)
    {
        WriteWith(path, [&](BxFile_Handler* h) { ASSERT_EQ(save(h, &record), 1); }, order);
    }

    template <typename R>
    int Read(const std::string& path, R* record, int (*read)(BxFile_Handler*, R*))
    {
        auto rd = Open(path, kBxFileRead);
        if (!rd) return -1;
        return read(rd.get(), record);
    }

    // Every cut of a written block either fails and leaves the target as it was, or reads
    // the whole record (cuts into the end tag and the end mark).
    template <typename R>
    void ExpectEveryTruncationFailsCleanly(const R& written, const R& target, int (*save)(BxFile_Handler*, R*),
                                           int (*read)(BxFile_Handler*, R*),
                                           const std::function<bool(const R&, const R&)>& same)
    {
        Write(Path("full"), written, save);
        const std::string full = ReadAll(Path("full"));
        int failures = 0;
        for (size_t cut = 0; cut < full.size(); cut += (cut < 200 || full.size() - cut < 400) ? 1 : 5) {
            WriteAll(Path("cut"), full.substr(0, cut));
            R got = target;
            if (Read(Path("cut"), &got, read) == 1) {
                EXPECT_TRUE(same(got, written)) << "cut " << cut;
                EXPECT_GT(cut, full.size() - 80) << "cut " << cut;
            } else {
                ++failures;
                EXPECT_TRUE(same(got, target)) << "cut " << cut;
            }
        }
        EXPECT_GT(failures, 0);
    }

    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteAll(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::string folder;
};
