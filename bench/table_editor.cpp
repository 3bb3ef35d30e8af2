// The result-table editor over a table of 100 columns by 1,000 rows:
// - TableEditorPaneDraw/<magnification %>: one draw of the pane (the table's rows inside
//   the pane at the magnification; goal: within one frame, 16 ms);
// - TableEditorScrollStep/<magnification %>: one step of the vertical bar's arrow with its
//   redraw, as the bar's live action does it (goal: 16 ms);
// - TableEditorDragStep: one step of a drag selection (the anchor clicked, the mouse's cell
//   Shift-clicked, the pane redrawn);
// - TableBlockPaste/<cells>: a tab- and CR-separated block of 10^4, 10^5 and 10^6 cells
//   (about 1 MB at the top) pasted into a one-cell table, which grows to hold it;
// - TableBlockCopy: the whole 100 x 1,000 table copied as a block of text.
#include "ViewerBench.h"

#include "dialogs/table/TableBlockPaste.h"
#include "dialogs/viewer/ViewersTableEditor.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A block of the given size, each cell a short number.
std::string TableEditorBenchBlock(long columns, long rows)
{
    std::string text;
    text.reserve(static_cast<size_t>(columns * rows * 6));
    for (long r = 0; r < rows; ++r) {
        for (long c = 0; c < columns; ++c) {
            text += std::to_string((r * 7 + c * 13) % 10000);
            if (c + 1 < columns) text += '\t';
        }
        if (r + 1 < rows) text += '\r';
    }
    return text;
}

std::unique_ptr<BXTableObjects> TableEditorBenchTable(long columns, long rows)
{
    RGBColor selection{0, 0, 0xFFFF};
    int size = 9;
    auto table = std::make_unique<BXTableObjects>(1, 1, &selection, 1, &size);
    const std::string block = TableEditorBenchBlock(columns, rows);
    long w = 0, h = 0;
    tableblock::Paste(table.get(), block.data(), static_cast<long>(block.size()), &w, &h);
    return table;
}

std::unique_ptr<ViewersTableEditor> TableEditorBenchOpen(BXTableObjects* table, double magnification)
{
    viewerbench::EnsureTheApplication();
    int ok = 0;
    auto editor = std::make_unique<ViewersTableEditor>(nullptr, const_cast<char*>("Table Editor"), table, &ok);
    editor->SetThePortMagnification(magnification);
    ShowWindow(editor->GetWindowPtr());
    return editor;
}

void TableEditorPaneDraw(benchmark::State& state)
{
    auto table = TableEditorBenchTable(100, 1000);
    auto editor = TableEditorBenchOpen(table.get(), state.range(0) / 100.0);
    for (auto _ : state) editor->Draw();
}

void TableEditorScrollStep(benchmark::State& state)
{
    auto table = TableEditorBenchTable(100, 1000);
    auto editor = TableEditorBenchOpen(table.get(), state.range(0) / 100.0);
    ControlRef bar = UDialogUtils::GetItemControlHandle(editor->GetfDialogPtr(), 11);
    SetControlReference(bar, reinterpret_cast<SRefCon>(editor.get()));
    SetControl32BitValue(bar, 2000);
    int up = 0;
    for (auto _ : state) {
        // Down and up in turn, so that the position stays in the table's middle.
        ViewersTableEditor::ScrollingFeedbackProcVert(bar, up ? kControlUpButtonPart : kControlDownButtonPart);
        up = !up;
    }
}

void TableEditorDragStep(benchmark::State& state)
{
    auto table = TableEditorBenchTable(100, 1000);
    auto editor = TableEditorBenchOpen(table.get(), 1.0);
    BXTableObjects* working = editor->GetPointerToTableObject();
    Rect pane{};
    UDialogUtils::GetItemRect(editor->GetfDialogPtr(), 14, &pane);
    long step = 0;
    for (auto _ : state) {
        working->HandleClick(5, pane.top + 5, 0, 0, 0, 0, 0, pane.top, 1.0);
        working->HandleClick(200 + step % 300, pane.top + 100 + step % 100, 1, 0, 0, 0, 0, pane.top, 1.0);
        editor->Draw();
        ++step;
    }
}

void TableBlockPaste(benchmark::State& state)
{
    const long cells = state.range(0);
    const long columns = cells >= 1000000 ? 1000 : 100;
    const std::string block = TableEditorBenchBlock(columns, cells / columns);
    for (auto _ : state) {
        state.PauseTiming();
        RGBColor selection{0, 0, 0xFFFF};
        int size = 9;
        auto table = std::make_unique<BXTableObjects>(1, 1, &selection, 1, &size);
        state.ResumeTiming();
        long w = 0, h = 0;
        benchmark::DoNotOptimize(tableblock::Paste(table.get(), block.data(), static_cast<long>(block.size()), &w, &h));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(block.size());
}

void TableBlockCopy(benchmark::State& state)
{
    auto table = TableEditorBenchTable(100, 1000);
    table->SelectAll();
    for (auto _ : state) {
        Handle text = table->CopySelectedSells(nullptr);
        benchmark::DoNotOptimize(text);
        DisposeHandle(text);
    }
}

} // namespace

BENCHMARK(TableEditorPaneDraw)->ArgName("magnification")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(TableEditorScrollStep)->ArgName("magnification")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(TableEditorDragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(TableBlockPaste)->ArgName("cells")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(TableBlockCopy)->Unit(benchmark::kMillisecond);
