// Data manipulator runs: x*2+sin(y) and a conditional over 10^4, 10^5 and 10^6 rows of one
// worksheet and over a database of 10 and 1,000 files x 100 rows; Undo and Reset of 10^6 rows.
// Expected: linear in the rows (each row is read once for the undo copy, evaluated and
// written once; a conditional runs four expressions and reads each back).
#include "bench/DataBaseBench.h"
#include "model/view/DataView.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "worksheet/table/BXTableWindow.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

struct Setup {
    BaseWindow* source = nullptr;
    DataManipulatorDialog* manipulator = nullptr;
};

BXTableWindow* Sheet(long rows)
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Sheet";
    view->InsertNewDataSheet(name);
    char object[] = "Ob";
    view->AppendNewRows(object, rows);
    char x[] = "x", y[] = "y", t[] = "t";
    view->InsertNewColumns(-1, x, 1, 1);
    view->InsertNewColumns(-1, y, 1, 1);
    view->InsertNewColumns(-1, t, 1, 1);
    for (long i = 0; i < rows; ++i) {
        view->SetValue(i, 0, 0.5 * static_cast<double>(i % 97));
        view->SetValue(i, 1, static_cast<double>(i % 13) - 6);
    }
    int mode = -1000;
    char title[] = "Bench.qws";
    return new BXTableWindow(title, view, &mode);
}

// Over a database the size is the number of its member files, of 100 rows each.
Setup Make(long size, bool database)
{
    static std::map<std::pair<long, bool>, Setup> made;
    auto found = made.find({size, database});
    if (found != made.end()) return found->second;
    Setup s;
    if (database) {
        BXDataBaseWindow* w = MakeBenchDatabase(size, 100);
        // The target exists in every member.
        char t[] = "t";
        w->ExecuteAppendColumns(1, t);
        s.source = w;
    } else {
        s.source = Sheet(size);
    }
    char name[GlobalApplicationClass::kNewUserNameSize] = "Manipulator";
    BXVirtualDataBase* view = TheGlobalApplicationClass->GetAppropriateVirtualDataBaseForUser(s.source, name);
    int ok = 0;
    s.manipulator = view ? new DataManipulatorDialog(name, view, &ok) : nullptr;
    if (!ok) {
        delete s.manipulator;
        s.manipulator = nullptr;
    }
    made[{size, database}] = s;
    return s;
}

long TargetOf(DataManipulatorDialog* m)
{
    BXVirtualDataBase* view = m->GetVirtualDataBase();
    for (long j = 0; j < view->GetTheNumberOfVariables(); ++j)
        if (std::string(view->GetPointerToVariableName(j)) == "t") return j;
    return 0;
}

// The manipulator of the case's size with "t" chosen as its target and `formula` typed in;
// null (the case skipped) when the application or the manipulator cannot be made.
DataManipulatorDialog* ManipulatorWithFormula(benchmark::State& state, bool database, const char* formula)
{
    if (!DataBaseBenchReady()) {
        state.SkipWithError("no application");
        return nullptr;
    }
    DataManipulatorDialog* m = Make(state.range(0), database).manipulator;
    if (!m) {
        state.SkipWithError("no manipulator");
        return nullptr;
    }
    const DataBrowserItemID row = static_cast<DataBrowserItemID>(TargetOf(m) + 1);
    SetDataBrowserSelectedItems(m->GetTargetList(), 1, &row, kDataBrowserItemsAssign);
    m->SetFormulaText(formula);
    return m;
}

void Run(benchmark::State& state, const char* formula, bool database)
{
    DataManipulatorDialog* m = ManipulatorWithFormula(state, database, formula);
    if (!m) return;
    for (auto _ : state) m->RunItem();
    if (std::string(m->GetMessageText()) != "OK") state.SkipWithError(m->GetMessageText());
    state.SetItemsProcessed(state.iterations() * m->GetVirtualDataBase()->GetTheNumberOfObjects());
}

void PlainRun(benchmark::State& state) { Run(state, "x*2+sin(y)", false); }
void ConditionalRun(benchmark::State& state) { Run(state, "if(x)>(y):(x*2):(y)", false); }
void PlainRunOverADatabase(benchmark::State& state) { Run(state, "x*2+sin(y)", true); }
void ConditionalRunOverADatabase(benchmark::State& state) { Run(state, "if(x)>(y):(x*2):(y)", true); }
BENCHMARK(PlainRun)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ConditionalRun)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRunOverADatabase)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ConditionalRunOverADatabase)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void UndoAndReset(benchmark::State& state)
{
    DataManipulatorDialog* m = ManipulatorWithFormula(state, false, "x+y");
    if (!m) return;
    m->RunItem();
    for (auto _ : state) {
        m->DoUndoCommand();
        m->DoResetCommand();
        state.PauseTiming();
        m->RunItem();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UndoAndReset)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
