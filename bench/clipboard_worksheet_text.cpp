// The clipboard text of a copied worksheet: 100,000 rows of 10 number columns (fixed
// notation with 2 to 5 decimals, a column in exponent notation, every 17th value
// undefined), copied by columns, made into the tab-and-CR text of the system clipboard;
// and the same copy put on the system clipboard and read as another application pastes
// it (LF line ends). Items are values; the work grows linearly with them.
#include <benchmark/benchmark.h>

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/scrap/Scrap.h"

#include <random>
#include <string>

namespace {

constexpr int32_t kRows = 100000;
constexpr int32_t kColumns = 10;

InternalClipboard* CopiedWorksheet()
{
    static InternalClipboard* clipboard = nullptr;
    if (clipboard) return clipboard;
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) return nullptr;
    clipboard = TheApplicationClipboards()->GetInternalClipboard();
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    clipboard->StartANewCopySession();
    for (int32_t c = 0; c < kColumns; ++c) {
        int ok = 0;
        auto* column = new DFPColumnDescription(kRows, &ok);
        column->SetVariableNumericFormat(c == kColumns - 1 ? 1 : 0, 2 + c % 4);
        for (int32_t row = 0; row < kRows; ++row)
            column->SetDFPvalueNo(row, row % 17 == 5 ? UNDEFINED_VALUE : value(random));
        std::string name = "Var" + std::to_string(c + 1);
        clipboard->AddDFPColumn(name.c_str(), column);
        clipboard->PrivideAWorksheetCopyIndex(c + 1, kCopyByColumns);
    }
    clipboard->CopySessionFinished(1);
    return clipboard;
}

void BM_ClipboardTextOfCopiedColumns(benchmark::State& state)
{
    InternalClipboard* clipboard = CopiedWorksheet();
    if (!clipboard) {
        state.SkipWithError("no application object");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(clipboard->BuildTheTextHandleScrap());
    state.SetItemsProcessed(state.iterations() * int64_t(kRows) * kColumns);
}
BENCHMARK(BM_ClipboardTextOfCopiedColumns)->Unit(benchmark::kMillisecond);

void BM_CopiedColumnsPastedByAnotherApplication(benchmark::State& state)
{
    InternalClipboard* clipboard = CopiedWorksheet();
    if (!clipboard) {
        state.SkipWithError("no application object");
        return;
    }
    std::string outside;
    for (auto _ : state) {
        clipboard->CopyAnyTextStuffToScrap();
        PlatformScrapBytesForMimeType("UTF8_STRING", &outside);
        benchmark::DoNotOptimize(outside.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kRows) * kColumns);
    state.counters["bytes"] = static_cast<double>(outside.size());
}
BENCHMARK(BM_CopiedColumnsPastedByAnotherApplication)->Unit(benchmark::kMillisecond);

} // namespace
