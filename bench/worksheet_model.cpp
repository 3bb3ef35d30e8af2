// The worksheet model's hot paths: writing and reading a million rows of 20 number columns
// and 100,000 rows of 20 text columns, reading 100 MB of tab-delimited text (speed and peak
// memory), 100,000 and 1,000,000 single-row appends to one column, and fills and random reads over a database of 1,000
// worksheet-file nodes of 100 rows; and 1,000 files of 50 variables announced to their folder
// one by one against the express form with one clean-up.
#include "bench/BenchGlobals.h"
#include <benchmark/benchmark.h>

#include "bench/PeakMemory.h"
#include "bench/BenchFiles.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/files/Files.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
long FileSize(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

// The program's resident memory now and at its peak so far, in megabytes.
double ResidentMB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

std::string Folder()
{
    static std::string folder;
    if (folder.empty()) {
        folder = BenchFolderFor("worksheet");
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    }
    return folder;
}

// A sheet bound to a fresh file of the bench folder.
std::unique_ptr<BXDataSheet> SheetOn(const char* leaf, int fresh)
{
    std::string path = Folder() + "/" + leaf;
    if (fresh) ::unlink(path.c_str());
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("bench", &ok);
    sheet->BuildFileObject(const_cast<char*>(leaf), &spec);
    return sheet;
}

std::unique_ptr<BXDataSheet> MakeSheet(const char* leaf, long rows, int text)
{
    auto sheet = SheetOn(leaf, 1);
    std::vector<char*> names(static_cast<size_t>(rows));
    std::string name = "row";
    for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow(name.c_str());
    std::vector<double> values(static_cast<size_t>(rows));
    for (long r = 0; r < rows; ++r) values[static_cast<size_t>(r)] = r * 0.5;
    std::vector<std::string> texts;
    std::vector<char*> pointers;
    if (text) {
        for (long r = 0; r < rows; ++r) texts.push_back("text " + std::to_string(r));
        for (auto& t : texts) pointers.push_back(t.data());
    }
    for (int c = 0; c < 20; ++c) {
        std::string v = "V" + std::to_string(c);
        if (text) sheet->SetVector_Of_Text(0, v.c_str(), pointers.data(), rows);
        else sheet->SetVector(0, v.c_str(), values.data(), rows);
    }
    return sheet;
}

// Rates of the number sheets are bytes of values (rows x 20 x 8) per wall-clock second, the figure
// bench/peers/worksheet_file_numpy.py gives for numpy's .npy files of the same values;
// the save ends with the file on disk (fsync), as every save does.
void CountValueBytes(benchmark::State& state)
{
    if (!state.range(1)) state.SetBytesProcessed(state.iterations() * state.range(0) * 20 * 8);
}

// The sheets written and read: {rows, text}, 10^4 to 10^6 rows of numbers and 10^5 of text.
void WorksheetFileCases(benchmark::internal::Benchmark* b)
{
    b->Args({10000, 0})->Args({100000, 0})->Args({1000000, 0})->Args({100000, 1});
    b->UseRealTime()->Unit(benchmark::kMillisecond);
}

void BM_WriteWorksheet(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    auto sheet = MakeSheet("write.qws", state.range(0), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        sheet->BuildFileObject(const_cast<char*>("write.qws"), sheet->GetSheetsFFSpec());
        if (!sheet->SaveVersion2_0(nullptr)) state.SkipWithError("save failed");
    }
    CountValueBytes(state);
    ::unlink((Folder() + "/write.qws").c_str());
}
BENCHMARK(BM_WriteWorksheet)->Apply(WorksheetFileCases);

void BM_ReadWorksheet(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    {
        auto sheet = MakeSheet("read.qws", state.range(0), static_cast<int>(state.range(1)));
        if (!sheet->SaveVersion2_0(nullptr)) state.SkipWithError("save failed");
    }
    for (auto _ : state) {
        auto sheet = SheetOn("read.qws", 0);
        ComRecordBetweenWindowAndData windowState;
        if (!sheet->Read(&windowState)) state.SkipWithError("read failed");
        // Freeing the sheet read is not reading (the peer's figure has no such step).
        state.PauseTiming();
        DisposeComRecordContents(&windowState);
        sheet.reset();
        state.ResumeTiming();
    }
    CountValueBytes(state);
    ::unlink((Folder() + "/read.qws").c_str());
}
BENCHMARK(BM_ReadWorksheet)->Apply(WorksheetFileCases);

void BM_ReadDelimitedText(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    std::string path = Folder() + "/delimited.txt";
    {
        FILE* out = std::fopen(path.c_str(), "wb");
        std::string line;
        for (int c = 0; c < 20; ++c) line += (c ? "\t" : "") + std::to_string(1000.25 + c);
        line += "\n";
        for (size_t written = 0; written < 100u * 1024 * 1024; written += line.size()) std::fputs(line.c_str(), out);
        std::fclose(out);
    }
    const double size = static_cast<double>(FileSize(path));
    const double before = ResidentMB();
    for (auto _ : state) {
        auto sheet = SheetOn("delimited.txt", 0);
        ComRecordBetweenWindowAndData windowState;
        if (!sheet->Read(&windowState)) state.SkipWithError("read failed");
    }
    // Peak memory over what the program held before, as a multiple of the file's size
    // (meaningful when this benchmark runs alone: --benchmark_filter=ReadDelimited).
    state.counters["peak_per_file_size"] = (ProcessPeakMB() - before) * 1e6 / size;
    state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
    ::unlink(path.c_str());
}
BENCHMARK(BM_ReadDelimitedText)->Unit(benchmark::kMillisecond)->Iterations(1);

// Values written one row after another into a new column: the complexity fit must come
// out linear.
void BM_SingleRowAppends(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    const long rows = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        int ok = 0;
        BXDataSheet sheet("appends", &ok);
        for (long r = 0; r < rows; ++r) sheet.AppendNewObjectRow("r");
        state.ResumeTiming();
        for (long r = 0; r < rows; ++r) sheet.SetValue(r, "V", static_cast<double>(r));
    }
    state.SetComplexityN(rows);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_SingleRowAppends)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

std::unique_ptr<BXDataBaseMainContainer> MakeDatabase()
{
    int ok = 0;
    auto root = std::make_unique<BXDataBaseMainContainer>("db", nullptr, &ok, 1);
    for (int f = 0; f < 1000; ++f) {
        auto* node = new BXDataBaseNode("file", nullptr, &ok, f + 2);
        node->SetNodeType(kNodeWorksheetFile);
        auto* vars = new SearchableBxNamedObjectList();
        auto* objects = new SearchableBxNamedObjectList();
        auto* column = new BXSheetVariableObject(100, 10, kBXSubNumbers, &ok);
        for (int r = 0; r < 100; ++r) {
            objects->Insert("o", CreateNewObjectData(), &ok);
            column->SetDFPValue(r, f + r * 0.01);
        }
        vars->Insert("V", column, &ok);
        node->SetVariableAndObjectLists(vars, objects);
        root->AddNewChildAndUpdateYourVariableList(node);
    }
    return root;
}

void BM_DatabaseFillInValues(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    auto root = MakeDatabase();
    std::vector<double> out(static_cast<size_t>(root->GetNumObjects()));
    for (auto _ : state) {
        root->FillInValues("V", 0, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_DatabaseFillInValues)->Unit(benchmark::kMillisecond);

void BM_DatabaseRandomGetValue(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    auto root = MakeDatabase();
    std::mt19937 random(5);
    std::uniform_int_distribution<long> pick(0, root->GetNumObjects() - 1);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 10000; ++i) sum += root->GetValue(pick(random), "V");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DatabaseRandomGetValue)->Unit(benchmark::kMillisecond);
// 1,000 files of 50 variables (half of them shared between files) announced to one folder
// under the root: one variable at a time through the plain form, or through the express
// form followed by one clean-up of duplicates.
void AnnounceVariables(benchmark::State& state, bool express)
{
    EnsureGlobalsAndApplication();
    std::vector<std::string> names;
    for (int f = 0; f < 1000; ++f)
        for (int v = 0; v < 50; ++v)
            names.push_back(v < 25 ? "Shared" + std::to_string(v) : "F" + std::to_string(f) + "V" + std::to_string(v));
    for (auto _ : state) {
        state.PauseTiming();
        int ok = 0;
        BXDataBaseMainContainer root("db", nullptr, &ok, 1);
        auto* folder = new BXDataBaseNode("folder", nullptr, &ok, 2);
        folder->SetNodeType(kNodeFolder);
        root.AddNewChildAndUpdateYourVariableList(folder);
        auto* file = new BXDataBaseNode("file", nullptr, &ok, 3);
        file->SetNodeType(kNodeWorksheetFile);
        file->SetVariableAndObjectLists(new SearchableBxNamedObjectList(), new SearchableBxNamedObjectList());
        folder->AddNewChildAndUpdateYourVariableList(file);
        std::vector<char> name(64);
        state.ResumeTiming();
        for (const std::string& n : names) {
            std::snprintf(name.data(), name.size(), "%s", n.c_str());
            if (express)
                folder->DaddyMyVariableListHasExpandedExpress(file, name.data());
            else
                folder->DaddyMyVariableListHasExpanded(file, name.data());
        }
        if (express) folder->DaddyMyVariableListHasExpandedExpressCleanup(folder);
        benchmark::DoNotOptimize(root.GetNumVariables());
    }
}
void BM_AnnouncePlain(benchmark::State& state) { AnnounceVariables(state, false); }
void BM_AnnounceExpress(benchmark::State& state) { AnnounceVariables(state, true); }
BENCHMARK(BM_AnnouncePlain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AnnounceExpress)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
