// Formula columns: a compiled formula run over every row of a data view into a target
// variable, with the per-variable statistics behind the variable functions.
#include "model/formula/ExecVarStat.h"
#include "model/formula/OpcodeEvaluator.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/stats/SampleSummaries.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

inline bool Defined(double v)
{
    return v != UNDEFINED_VALUE;
}

// Forward slopes over the rows ordered by x; inner points get the mean of their backward
// and forward slopes, the first its forward slope and the last its backward slope.
double* Derivative(const std::vector<double>& x, const std::vector<double>& y)
{
    const int32_t n = static_cast<int32_t>(x.size());
    auto* out = new (std::nothrow) double[static_cast<size_t>(n)];
    if (!out) return nullptr;
    for (int32_t i = 0; i < n; ++i) out[i] = UNDEFINED_VALUE;
    if (n < 2) return out;
    std::vector<int32_t> order(static_cast<size_t>(n));
    SortDPFVectorIndex(x.data(), order.data(), n);
    std::vector<double> d(static_cast<size_t>(n), UNDEFINED_VALUE);
    for (int32_t k = 0; k + 1 < n; ++k) {
        int32_t a = order[k], b = order[k + 1];
        if (Defined(x[a]) && Defined(x[b]) && Defined(y[a]) && Defined(y[b]) && x[a] != x[b])
            d[a] = (y[b] - y[a]) / (x[b] - x[a]);
    }
    double previous = UNDEFINED_VALUE;
    for (int32_t k = 0; k + 1 < n; ++k) {
        int32_t a = order[k];
        if (!Defined(d[a])) {
            out[a] = UNDEFINED_VALUE;
            previous = UNDEFINED_VALUE;
        } else {
            out[a] = Defined(previous) ? (previous + d[a]) / 2 : d[a];
            previous = d[a];
        }
    }
    out[order[n - 1]] = d[order[n - 2]];
    return out;
}

} // namespace

int BXVirtualDataBase::GetTheNumberOfDefinedObjects(long variable)
{
    long n = GetTheNumberOfObjects();
    if (n < 1) return 0;
    std::vector<double> column(static_cast<size_t>(n), UNDEFINED_VALUE);
    if (!FillInDFPVector(column.data(), variable, 0)) return 0;
    int defined = 0;
    for (double v : column)
        if (Defined(v)) ++defined;
    return defined;
}

ExecVarStat* BXVirtualDataBase::BuildNewExecVarStatObject(long variable, long window, long row, long xVariable)
{
    const long n = GetTheNumberOfObjects();
    if (n < 1) return nullptr;
    std::vector<double> column(static_cast<size_t>(n), UNDEFINED_VALUE);
    if (!FillInDFPVector(column.data(), variable, 0)) return nullptr;
    int32_t defined = 0;
    for (double v : column)
        if (Defined(v)) ++defined;

    auto* grown = new (std::nothrow) ExecVarStat[static_cast<size_t>(execVarStatCount) + 1];
    if (!grown) return nullptr;
    for (int32_t i = 0; i < execVarStatCount; ++i) grown[i] = execVarStats[i];
    delete[] execVarStats;
    execVarStats = grown;
    ExecVarStat* s = &execVarStats[execVarStatCount++];
    s->variable = static_cast<int32_t>(variable);
    s->row = static_cast<int32_t>(row);
    s->xVariable = -1;
    // A column of fewer than two defined values has no statistics; the record remembers
    // that for the rest of the run.
    if (defined < 2) {
        s->tooFewDefined = 1;
        return nullptr;
    }
    s->runningSum = s->runningMinimum = s->runningMaximum = column[0];
    s->runningCount = Defined(column[0]) ? 1 : 0;
    s->count = defined;
    int32_t count = static_cast<int32_t>(n);
    double variance = get_variance_mean_min_max_sum(column.data(), &count, &s->mean, &s->minimum, &s->maximum, &s->sum);
    s->standardDeviation = Defined(variance) ? std::sqrt(variance) : UNDEFINED_VALUE;
    if (window >= 0) {
        s->columnCopy = new (std::nothrow) double[static_cast<size_t>(n)];
        if (s->columnCopy) std::memcpy(s->columnCopy, column.data(), static_cast<size_t>(n) * sizeof(double));
    }
    if (xVariable >= 0 && n > 1) {
        std::vector<double> x(static_cast<size_t>(n), UNDEFINED_VALUE);
        FillInDFPVector(x.data(), xVariable, 0);
        s->derivative = Derivative(x, column);
        s->xVariable = static_cast<int32_t>(xVariable);
    }
    return s;
}

ExecVarStat* BXVirtualDataBase::GetExecVarStatObject(long variable, long row, long window, long xVariable)
{
    ExecVarStat* s = nullptr;
    for (int32_t i = 0; i < execVarStatCount && !s; ++i)
        if (execVarStats[i].variable == variable) s = &execVarStats[i];
    if (!s) return BuildNewExecVarStatObject(variable, window, row, xVariable);
    if (s->tooFewDefined) return nullptr;
    if (s->row != row) {
        s->row = static_cast<int32_t>(row);
        double v = GetValue(row, variable);
        if (Defined(v)) {
            if (!Defined(s->runningMinimum) || s->runningMinimum > v) s->runningMinimum = v;
            if (!Defined(s->runningMaximum) || s->runningMaximum < v) s->runningMaximum = v;
            s->runningSum = Defined(s->runningSum) ? s->runningSum + v : v;
            s->runningCount += 1;
        }
    }
    const long n = GetTheNumberOfObjects();
    if (window >= 0 && !s->columnCopy && n > 0) {
        auto* copy = new (std::nothrow) double[static_cast<size_t>(n)];
        if (copy && FillInDFPVector(copy, variable, 0))
            s->columnCopy = copy;
        else
            delete[] copy;
    }
    // A derivative asked of a record made without one is taken now, against the x
    // variable of this request.
    if (xVariable >= 0 && !s->derivative && n > 1) {
        std::vector<double> x(static_cast<size_t>(n), UNDEFINED_VALUE), y(static_cast<size_t>(n), UNDEFINED_VALUE);
        FillInDFPVector(x.data(), xVariable, 0);
        FillInDFPVector(y.data(), variable, 0);
        s->derivative = Derivative(x, y);
        s->xVariable = static_cast<int32_t>(xVariable);
    }
    return s;
}

void BXVirtualDataBase::DeleteAllExecVarStatObjects()
{
    for (int32_t i = 0; i < execVarStatCount; ++i) {
        delete[] execVarStats[i].columnCopy;
        delete[] execVarStats[i].derivative;
    }
    delete[] execVarStats;
    execVarStats = nullptr;
    execVarStatCount = 0;
}

int BXVirtualDataBase::GetVariableFunctionValue(int row, int variable, int function, double* out, long argument)
{
    if (!out) return -1100;
    *out = UNDEFINED_VALUE;
    if (function < 0 || function > 13) return -1100;
    ExecVarStat* s =
        GetExecVarStatObject(variable, row, function == 12 ? argument : -1, function == 13 ? argument : -1);
    if (!s) return -1101;
    const long n = GetTheNumberOfObjects();
    switch (function) {
    case 0: *out = s->count; break;
    case 1: *out = s->minimum; break;
    case 2: *out = s->maximum; break;
    case 3: *out = s->mean; break;
    case 4: *out = s->standardDeviation; break;
    case 5: *out = s->runningSum; break;
    case 6: *out = s->runningMinimum; break;
    case 7: *out = s->runningMaximum; break;
    case 8: *out = s->runningCount; break;
    case 9: *out = s->sum; break;
    case 10: *out = static_cast<double>(row) + 1; break;
    case 11: *out = static_cast<double>(n); break;
    case 12: {
        const long w = argument;
        if (!s->columnCopy || w <= 0) break;
        const long h = w / 2;
        const long first = row - h;
        const long last = (w % 2) ? row + h : row + h - 1;
        if (first < 0 || last > n - 1) break;
        double sum = 0;
        long m = 0;
        for (long j = first; j <= last; ++j)
            if (Defined(s->columnCopy[j])) {
                sum += s->columnCopy[j];
                ++m;
            }
        if (m > 0) *out = sum / static_cast<double>(m);
        break;
    }
    case 13:
        if (s->derivative && row >= 0 && row < n) *out = s->derivative[row];
        break;
    }
    return 1;
}

int BXVirtualDataBase::GetVariableValueStatic(int row, int variable, double* out, void* view)
{
    if (!out) return 1;
    *out = view ? static_cast<BXVirtualDataBase*>(view)->GetValue(static_cast<long>(row), static_cast<long>(variable))
                : UNDEFINED_VALUE;
    return 1;
}

int BXVirtualDataBase::GetVariableFunctionValueStatic(int row, int variable, int function, double* out, void* view,
                                                      long argument)
{
    if (!view) return 0;
    return static_cast<BXVirtualDataBase*>(view)->GetVariableFunctionValue(row, variable, function, out, argument);
}

int BXVirtualDataBase::ExcuteOpcodeOnVirtualDatabase(Opcode* program, long target, long* failedRow)
{
    const long n = GetTheNumberOfObjects();
    if (n < 1) return 1;
    long ignored = 0;
    if (!failedRow) failedRow = &ignored;
    if (!program) {
        SendCharMessage("@ exec nil opcode");
        return -12;
    }
    // Probe the last row: a target that cannot take a number fails the run before any row
    // changes. Whatever happens the cell keeps what it held.
    if (GetValue(n - 1, target) == UNDEFINED_VALUE) {
        const char* held = GetPointerToTextValue(n - 1, target);
        std::string old = held ? held : "";
        if (!SetValue(n - 1, target, 0.0)) {
            DeleteAllExecVarStatObjects();
            *failedRow = n - 1;
            return 0;
        }
        if (!SetValue(n - 1, target, UNDEFINED_VALUE)) {
            if (!SetTextValue(n - 1, target, old.c_str())) SendCharMessage("@ exec probe not undone");
            DeleteAllExecVarStatObjects();
            *failedRow = n - 1;
            return 0;
        }
    }
    // The view's filter sets the rows' filtered-out flags; a switch that is off clears them.
    RunTheViewersFilter();

    // One stack for the whole run.
    std::vector<double> stack(static_cast<size_t>(program->instructionCount > 0 ? program->instructionCount : 0) + 2);
    long counted = 0;
    for (long j = 0; j < n; ++j) {
        ObjectParameters* record = GetObject(j);
        double value = UNDEFINED_VALUE;
        if (record && !IsFilteredOutBitOn(record)) {
            int code = ExecuteOpCode(program, BXVirtualDataBase::GetVariableValueStatic, this, static_cast<int>(j), n,
                                     StandardAritmeticFuction, kNumberOfStandardAritmeticFunctions,
                                     kNumberOfStandardVariableFunctions,
                                     BXVirtualDataBase::GetVariableFunctionValueStatic, &value, target, stack.data(),
                                     static_cast<long>(stack.size()));
            if (code == 1) {
                ++counted;
            } else if (code == 10) {
                value = UNDEFINED_VALUE;
            } else {
                DeleteAllExecVarStatObjects();
                *failedRow = j;
                return code;
            }
        }
        if (!SetValue(j, target, value)) {
            DeleteAllExecVarStatObjects();
            *failedRow = j;
            return 0;
        }
    }
    *failedRow = -1;
    DeleteAllExecVarStatObjects();
    return counted > 0 ? 1 : -32000;
}
