// The workbook import's hot paths, all from memory: the container walk, parse and sheet
// load of one sheet of 65,536 rows x 20 columns (NUMBER, RK and date-format cells mixed,
// about 20 MB of records); a shared-string table of 10^4, 10^5 and 10^6 strings split
// over CONTINUE records; and the whole import into hidden worksheet windows of 10^4 and
// 65,535 rows x 20 columns (the format's height; 10^5 rows cannot be stored). Each reports bytes per second of the file and the program's
// peak resident memory (file, stream and grid are all held at once). Expected growth is
// linear in the cells; the import adds the worksheet's own per-row cost.
#include <benchmark/benchmark.h>

#include "app/application/ApplicationMenus.h"
#include "bench/PeakMemory.h"
#include "bench/WorksheetWindowBench.h"
#include "foundation/globals/GlobalFlags.h"
#include "import/workbook/CompoundFile.h"
#include "import/workbook/WorkbookImport.h"
#include "import/workbook/WorkbookReader.h"
#include "import/workbook/testing/WorkbookFixtures.h"
#include "platform/testing/ScriptedAnswers.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/resource.h>
#include <vector>

using namespace workbook_fixtures;

namespace {
void EnsureFlags()
{
    static const int made = CreateTheGlobalFlagRecords();
    if (!made) std::abort();
}

// A workbook of one sheet, rows x columns: a header row of labels, then numbers as
// NUMBER and RK records with every fifth column in a date format. Fixed seed.
Bytes Grid(int rows, int columns)
{
    std::mt19937 random(35);
    std::uniform_real_distribution<double> value(0, 1000);
    Bytes sheet = Record(kDIMENSIONS, DimensionsData(static_cast<uint32_t>(rows), static_cast<unsigned>(columns), true));
    for (int c = 0; c < columns; ++c) PutBytes(sheet, Record(kLABEL, LabelData(0, c, 0, "V" + std::to_string(c), true)));
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (c % 5 == 4)
                PutBytes(sheet, Record(kNUMBER, NumberData(r, c, kDateXf, 30000 + r % 20000)));
            else if (c % 2)
                PutBytes(sheet, Record(kRK, RkData(r, c, 0, RkInteger(r * 7 + c, true))));
            else
                PutBytes(sheet, Record(kNUMBER, NumberData(r, c, 0, value(random))));
        }
    return WorkbookFile(WorkbookStream(StandardGlobals(), {{"Grid", sheet}}));
}

void BM_WorkbookWalkParseAndLoadOneSheet(benchmark::State& state)
{
    EnsureFlags();
    static const Bytes file = Grid(65536, 20);
    for (auto _ : state) {
        int ok = 0;
        OLE_STREAM_FILE stream(file.data(), file.size(), &ok);
        ArbeidsBok_Leser book(&stream, &ok);
        if (book.parse() != kWorkbookRead) state.SkipWithError("parse failed");
        Sheet* sheet = book.Kan_DU_Gi_megSheet(0);
        benchmark::DoNotOptimize(sheet->Kan_DU_Gi_megCell(65535, 19));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
    state.counters["cells"] = 65536.0 * 20;
    state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
    state.counters["peak_MB"] = ProcessPeakMB();
}
BENCHMARK(BM_WorkbookWalkParseAndLoadOneSheet)->Unit(benchmark::kMillisecond);

void BM_WorkbookSharedStrings(benchmark::State& state)
{
    EnsureFlags();
    const long count = state.range(0);
    std::vector<SstString> strings;
    strings.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i) strings.push_back({"text " + std::to_string(i * 7919), i % 10 == 0});
    const Bytes stream = WorkbookStream([&] { Bytes g = StandardGlobals(); PutBytes(g, SstRecords(strings)); return g; }(), {{"S", {}}});
    for (auto _ : state) {
        OLE_STREAM_FILE file(OLE_STREAM_FILE::WorkbookStreamBytes{stream.data(), stream.size()});
        int ok = 0;
        ArbeidsBok_Leser book(&file, &ok);
        if (book.parse() != kWorkbookRead || book.SharedStrings()->NumberOfStrings() != count)
            state.SkipWithError("table incomplete");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
    state.counters["peak_MB"] = ProcessPeakMB();
}
BENCHMARK(BM_WorkbookSharedStrings)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_WorkbookImportIntoHiddenWindows(benchmark::State& state)
{
    if (!WorksheetBenchReady()) {
        state.SkipWithError("no display");
        return;
    }
    EnableModalScripting(true);
    const int rows = static_cast<int>(state.range(0));
    const Bytes file = Grid(rows + 1, 20);
    for (auto _ : state) {
        int ok = 0;
        OLE_STREAM_FILE stream(file.data(), file.size(), &ok);
        ArbeidsBok_Leser book(&stream, &ok);
        book.parse();
        ScriptModalDialog({{ModalDialogStep::kClick, 1, {}}});
        int firstRow = 1, firstColumn = 0;
        if (!LoadTheExcelFileIntoWS(&book, &firstRow, &firstColumn)) state.SkipWithError("import failed");
        state.PauseTiming();
        for (WindowRef w = FrontWindow(); w; w = FrontWindow()) {
            BaseWindow* object = nullptr;
            if (!TheApplicationMenus()->GetObjectFromWindow(w, &object) || !object) break;
            delete object;
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
    state.counters["peak_MB"] = ProcessPeakMB();
}
// 10^5 rows do not fit a sheet of the format (its row numbers are 16-bit): the larger
// case is the format's whole height.
BENCHMARK(BM_WorkbookImportIntoHiddenWindows)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
