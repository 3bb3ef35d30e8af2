#pragma once
// Viewer tests that write and read chart records through real block files in a scratch
// folder: the headless viewer over "Data", a second viewer to read into, and the handler,
// byte and file helpers.
#include "foundation/blockfile/BlockFile.h"
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/files/testing/ChartRecordGenerator.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

class ChartFileTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        char pattern[] = "/tmp/quorel-chartfile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        DeleteHeadlessViewer(reader);
        reader = nullptr;
        HeadlessViewerLayersTest::TearDown();
        (void)std::system(("rm -rf '" + root + "'").c_str());
    }
    std::string PathOf(const std::string& name) const { return root + "/" + name; }
    static std::unique_ptr<BxFile_Handler> Handler(const std::string& path, int access)
    {
        return chart_record_generator::OpenViewerBlockFile(path, access);
    }
    // Writes a file through body; 1 when body and the close succeeded.
    static int WriteFile(const std::string& path, const std::function<int(BxFile_Handler*)>& body)
    {
        auto h = Handler(path, kBxFileWrite);
        if (!h) return 0;
        const int ok = body(h.get());
        return h->Close() && ok;
    }
    static int ReadFile(const std::string& path, const std::function<int(BxFile_Handler*)>& body)
    {
        auto h = Handler(path, kBxFileRead);
        return h ? body(h.get()) : 0;
    }
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // "" for equal bytes, else where they first differ with a little of each around it.
    static std::string Diff(const std::string& a, const std::string& b)
    {
        if (a == b) return "";
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        const size_t from = at < 40 ? 0 : at - 40;
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at "
               + std::to_string(at) + ": ..." + a.substr(from, 60) + " | " + b.substr(from, 60);
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The chart record of viewer v into a file; 1 on success.
    int SaveRecord(ViewerInteraction* v, const std::string& path, unsigned long long id = 0)
    {
        return WriteFile(path, [&](BxFile_Handler* h) { return v->SaveChartPaneData(h, id, 0); });
    }
    int ReadRecord(ViewerInteraction* v, const std::string& path, uint64_t* id = nullptr)
    {
        uint64_t ignored = 0;
        return ReadFile(path, [&](BxFile_Handler* h) { return v->ReadChartPaneData(h, id ? id : &ignored); });
    }
    // A second viewer over the same source, made as the first one.
    ViewerInteraction* Reader()
    {
        if (!reader) {
            int made = 0;
            reader = MakeHeadlessViewerLayers({source}, &made, 0, 0, "Reader");
        }
        return reader;
    }
    std::string root;
    ViewerInteraction* reader = nullptr;
};
