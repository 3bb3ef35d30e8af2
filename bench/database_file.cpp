// Saving and opening a database of 1,000 member worksheets of 100 rows, in ten folders:
// saving writes the database file and every member back to its worksheet file; opening
// reads the database file, resolves every member's alias and reads every member.
#include <benchmark/benchmark.h>

#include "BenchFiles.h"
#include "app/application/ApplicationSharedValues.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/DataSheet.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {
constexpr int kFolders = 10;
constexpr int kMembersPerFolder = 100;
constexpr int kDatabaseRows = 100;
const char* const kVariables[] = {"x", "y", "z"};

FSSpec SpecOf(const std::string& path)
{
    FSSpec spec;
    OSErr err = FSPathMakeFSSpec(path.c_str(), &spec);
    if (err != noErr && err != fnfErr) std::abort();
    return spec;
}

std::string LeafOf(const FSSpec& spec) { return std::string(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]); }

void WriteMember(const std::string& path, int seed)
{
    int ok = 0;
    BXDataSheet sheet("member", &ok);
    FSSpec spec = SpecOf(path);
    std::string leaf = LeafOf(spec);
    if (!sheet.BuildFileObject(leaf.data(), &spec)) std::abort();
    for (const char* v : kVariables) sheet.AppendNewVariableColumnSafeName(v);
    for (int r = 0; r < kDatabaseRows; ++r) {
        sheet.AppendNewObjectRow(("row " + std::to_string(r)).c_str());
        for (int v = 0; v < 3; ++v) sheet.SetValue(static_cast<long>(r), kVariables[v], seed + r * 0.5 + v);
    }
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    if (sheet.SaveVersion2_0(&state) != 1) std::abort();
}

std::unique_ptr<BXDataBaseMainContainer> NewRoot(const std::string& path)
{
    int ok = 0;
    FSSpec spec = SpecOf(path);
    auto root = std::make_unique<BXDataBaseMainContainer>("bench", &spec, &ok, TheApplicationSharedValues()->GetNewUniqueID());
    std::string leaf = LeafOf(spec);
    if (!ok || !root->BuildFileObject(leaf.data(), &spec)) std::abort();
    return root;
}

int SaveAll(BXDataBaseMainContainer* root, const std::string& path)
{
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    int written = 0;
    OSErr err = SafeReplaceFile(path.c_str(), [&](int refNum) { return written = root->SaveDataBase(refNum, &state); });
    return err == noErr && written == 1 && root->SaveAllDirtyDataBaseNodes() == 1;
}

// The database of the benchmark, made once: its members on disk and its tree in memory.
struct Fixture {
    std::string path;
    std::unique_ptr<BXDataBaseMainContainer> root;
    Fixture()
    {
        ::setenv("XDG_CONFIG_HOME", (BenchFolder() + "/config").c_str(), 1);
        if (!CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) std::abort();
        path = BenchFolder() + "/members.db";
        root = NewRoot(path);
        for (int f = 0; f < kFolders; ++f) {
            const std::string folderName = "folder " + std::to_string(f);
            const std::string folderPath = BenchFolder() + "/" + folderName;
            (void)std::system(("mkdir -p '" + folderPath + "'").c_str());
            int ok = 0;
            auto* folder = new BXDataBaseNode(folderName.c_str(), root.get(), &ok, TheApplicationSharedValues()->GetNewUniqueID());
            folder->SetNodeType(kNodeFolder);
            root->AddNewChild(folder);
            for (int m = 0; m < kMembersPerFolder; ++m) {
                const std::string member = folderPath + "/member " + std::to_string(m) + ".qws";
                WriteMember(member, f * kMembersPerFolder + m);
                FSSpec spec = SpecOf(member);
                if (!root->InsertNewWorkSheetAtThisUniqueID(folder->GetUniqueID(), &spec,
                                                            TheApplicationSharedValues()->GetNewUniqueID()))
                    std::abort();
            }
        }
        if (!SaveAll(root.get(), path)) std::abort();
    }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

void BM_SaveDatabaseAndMembers(benchmark::State& state)
{
    Fixture& f = TheFixture();
    for (auto _ : state) benchmark::DoNotOptimize(SaveAll(f.root.get(), f.path));
    state.SetItemsProcessed(state.iterations() * kFolders * kMembersPerFolder);
}
BENCHMARK(BM_SaveDatabaseAndMembers)->Unit(benchmark::kMillisecond);

void BM_OpenDatabaseAndReadMembers(benchmark::State& state)
{
    Fixture& f = TheFixture();
    for (auto _ : state) {
        auto root = NewRoot(f.path);
        ComRecordBetweenWindowAndData window;
        InitComRecord(&window);
        if (root->Read(&window) != 1) state.SkipWithError("the database did not open");
        DisposeComRecordContents(&window);
        benchmark::DoNotOptimize(root->GetTotalNumberOfFilesFromNode());
    }
    state.SetItemsProcessed(state.iterations() * kFolders * kMembersPerFolder);
}
BENCHMARK(BM_OpenDatabaseAndReadMembers)->Unit(benchmark::kMillisecond);
} // namespace
