#pragma once
// Block-file helpers for the frame records' tagged blocks, in a private scratch folder:
// write a record with its Save_ function, read it back with its Read_ function, cut files
// short.
#include "foundation/blockfile/BlockFile.h"
#include "platform/files/Files.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

class FrameBlockTest : public ScratchFolderTest {
protected:
    using ScratchFolderTest::Read;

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
        Write(PathOf("full"), written, save);
        const std::string full = Read(PathOf("full"));
        int failures = 0;
        for (size_t cut = 0; cut < full.size(); cut += (cut < 200 || full.size() - cut < 400) ? 1 : 5) {
            Make("cut", full.substr(0, cut));
            R got = target;
            if (Read(PathOf("cut"), &got, read) == 1) {
                EXPECT_TRUE(same(got, written)) << "cut " << cut;
                EXPECT_GT(cut, full.size() - 80) << "cut " << cut;
            } else {
                ++failures;
                EXPECT_TRUE(same(got, target)) << "cut " << cut;
            }
        }
        EXPECT_GT(failures, 0);
    }
};
