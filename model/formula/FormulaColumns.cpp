// Formula columns: a compiled formula run over every row of a data view into a target
// variable, with the per-variable statistics behind the variable functions.
#include "model/formula/ExecVarStat.h"
#include "model/formula/OpcodeBlocks.h"
#include "model/formula/OpcodeEvaluator.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/stats/SampleSummaries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

inline bool Defined(double v)
{
    return v != UNDEFINED_VALUE;
}

// The standard deviation of the defined values of column[0..n-1] taken to the scale of
// their largest deviation, for columns whose variance a double cannot hold (values spread
// over 1e300 square beyond it, values spread over 1e-300 square to nothing) while the
// deviation itself is a plain double.
double FormulaColumnDeviationToScale(const double* column, long n)
{
    std::vector<double> values;
    for (long i = 0; i < n; ++i)
        if (Defined(column[i])) values.push_back(column[i]);
    const long m = static_cast<long>(values.size());
    if (m < 2) return UNDEFINED_VALUE;
    const double deviation = StandardDeviationToScale(values.data(), m);
    return std::isnan(deviation) ? UNDEFINED_VALUE : deviation;
}

// The rows ordered by x as the index sort orders them. That sort takes time beyond n log n
// on a large column; when the defined x are all different (and none is NaN) the order of
// the defined rows is the only one there is, and the rows of undefined x, which the sort
// keeps together in an order of its own, all get an undefined derivative whatever it is.
// So a quick sort serves then, and the index sort itself only when x repeats.
void DerivativeOrder(const double* x, int32_t* order, int32_t n)
{
    bool quick = true;
    for (int32_t i = 0; i < n && quick; ++i) quick = !std::isnan(x[i]);
    if (quick) {
        // Keys beside their rows, so that the sort reads no column out of order.
        std::vector<std::pair<double, int32_t>> keyed(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) keyed[static_cast<size_t>(i)] = {x[i], i};
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int32_t k = 0; k + 1 < n && quick; ++k)
            quick = !(Defined(keyed[static_cast<size_t>(k)].first) &&
                      keyed[static_cast<size_t>(k)].first == keyed[static_cast<size_t>(k) + 1].first);
        if (quick) {
            for (int32_t k = 0; k < n; ++k) order[k] = keyed[static_cast<size_t>(k)].second;
            return;
        }
    }
    SortDPFVectorIndex(x, order, n);
}

// Forward slopes over the rows ordered by x; inner points get the mean of their backward
// and forward slopes, the first its forward slope and the last its backward slope. The
// slopes are taken over copies of x and y in that order, read front to back.
double* Derivative(const double* x, const double* y, int32_t n)
{
    auto* out = new (std::nothrow) double[static_cast<size_t>(n)];
    if (!out) return nullptr;
    for (int32_t i = 0; i < n; ++i) out[i] = UNDEFINED_VALUE;
    if (n < 2) return out;
    std::vector<int32_t> order(static_cast<size_t>(n));
    DerivativeOrder(x, order.data(), n);
    std::vector<double> sx(static_cast<size_t>(n)), sy(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        sx[static_cast<size_t>(k)] = x[order[k]];
        sy[static_cast<size_t>(k)] = y[order[k]];
    }
    // d[k]: the forward slope from the k-th row in order.
    std::vector<double> d(static_cast<size_t>(n), UNDEFINED_VALUE);
    for (size_t k = 0; k + 1 < static_cast<size_t>(n); ++k)
        if (Defined(sx[k]) && Defined(sx[k + 1]) && Defined(sy[k]) && Defined(sy[k + 1]) && sx[k] != sx[k + 1])
            d[k] = (sy[k + 1] - sy[k]) / (sx[k + 1] - sx[k]);
    double previous = UNDEFINED_VALUE;
    for (int32_t k = 0; k + 1 < n; ++k) {
        const double slope = d[static_cast<size_t>(k)];
        if (!Defined(slope)) {
            out[order[k]] = UNDEFINED_VALUE;
            previous = UNDEFINED_VALUE;
        } else {
            out[order[k]] = Defined(previous) ? (previous + slope) / 2 : slope;
            previous = slope;
        }
    }
    out[order[n - 1]] = d[static_cast<size_t>(n) - 2];
    return out;
}

} // namespace

// The cells of a view as one formula run sees them, with every name resolved once: the
// counted members and the view rows each holds, the variables' names, and per member the
// column of each variable asked for. Every answer is the one the view gives through
// GetValue, GetObject and SetValue; only the name look-ups and the search for the member
// leave the per-row path. A run changes neither the members, their rows nor the variable
// list; the only column it can add is the target's, in a member that lacked it, and a
// write that goes the view's own way forgets that member's column so it is found again.
class FormulaRunValues {
public:
    FormulaRunValues(BXVirtualDataBase* view, long target) : view(view), target(target)
    {
        long first = 0;
        for (int i = 0; i < view->sheetCount; ++i) {
            if (!view->IsSheetCounted(i)) continue;
            long n = view->sheets[i]->GetNumObjects();
            members.push_back(Member{first, n, view->sheets[i], nullptr});
            first += n;
        }
        for (int i = 0; i < view->databaseCount; ++i) {
            if (!view->IsDatabaseCounted(i)) continue;
            long n = view->databases[i]->GetNumObjects();
            members.push_back(Member{first, n, nullptr, view->databases[i]});
            first += n;
        }
        const long variables = view->variableList ? view->variableList->Howmany() : 0;
        for (long v = 0; v < variables; ++v) names.push_back(view->VariableName(v));
        columns.assign(names.size() * members.size(), nullptr);
        resolved.assign(names.size() * members.size(), 0);
        for (const Member& member : members) {
            sheetsOnly = sheetsOnly && member.sheet;
            covered += member.count;
        }
    }

    // Whether a variable's statistics can be read from its columns in place, with their
    // copy put off until one is asked for: the run never writes its column (it is not the
    // target), and every member is a worksheet, whose fill gives the values Column gives.
    bool ReadsInPlace(long variable) const { return sheetsOnly && variable != target && Name(variable); }

    // The marks a fill of the variable (FillInDFPVector) leaves on the rows. A walk over
    // them that found every row's record tells the rest of the run so, since a run makes
    // and drops no rows.
    void MarkAsAFill(long variable)
    {
        bool walkedAndComplete = covered == view->GetTheNumberOfObjects();
        for (const Member& member : members)
            walkedAndComplete = member.sheet->MarkRowsAsAFillDoes(Name(variable)) == 0 && walkedAndComplete;
        if (walkedAndComplete) everyRowHasARecord = true;
    }

    // Whether every row is known to have its record (from a walk over them in this run).
    bool EveryRowHasARecord() const { return everyRowHasARecord; }

    // The count, sum and extremes of the variable's defined values over rows 0 .. n - 1,
    // taken in row order as from a fill of them.
    void Summary(long variable, long n, int32_t* defined, double* sum, double* smallest, double* largest)
    {
        constexpr int kRows = 2048;
        double buffer[kRows];
        int32_t d = 0;
        double s = 0, low = UNSET_MINIMUM, high = UNSET_MAXIMUM;
        for (long first = 0; first < n; first += kRows) {
            const int count = static_cast<int>(std::min<long>(kRows, n - first));
            const double* v = Stored(variable, first, count);
            if (!v) {
                Column(variable, first, count, buffer);
                v = buffer;
            }
            for (int i = 0; i < count; ++i) {
                const double x = v[i];
                if (!Defined(x)) continue;
                ++d;
                s += x;
                if (x < low) low = x;
                if (x > high) high = x;
            }
        }
        *defined = d;
        *sum = s;
        *smallest = low;
        *largest = high;
    }

    // A new[] copy of the variable's values of rows 0 .. n - 1, or null without memory.
    double* Copy(long variable, long n)
    {
        auto* out = new (std::nothrow) double[static_cast<size_t>(n)];
        if (!out) return nullptr;
        for (long first = 0; first < n; first += kOpcodeBlockRows)
            Column(variable, first, static_cast<int>(std::min<long>(kOpcodeBlockRows, n - first)), out + first);
        return out;
    }

    // GetValue(row, variable) of the view.
    double Value(long row, long variable)
    {
        const char* name = Name(variable);
        size_t m;
        if (!name || !Find(row, &m)) return UNDEFINED_VALUE;
        const Member& member = members[m];
        const long local = row - member.first;
        if (!member.sheet) return member.database->GetValue(local, name);
        BXSheetVariableObject* column = ColumnOf(variable, m);
        return column ? column->GetDFPValue(static_cast<int32_t>(local)) : UNDEFINED_VALUE;
    }

    // out[i] = Value(first + i, variable).
    void Column(long variable, long first, int count, double* out)
    {
        const char* name = Name(variable);
        size_t m;
        int i = 0;
        while (i < count) {
            if (!name || !Find(first + i, &m)) {
                out[i++] = UNDEFINED_VALUE;
                continue;
            }
            const Member& member = members[m];
            const long local = first + i - member.first;
            const int inMember = static_cast<int>(std::min<long>(count - i, member.count - local));
            BXSheetVariableObject* column = member.sheet ? ColumnOf(variable, m) : nullptr;
            if (column) {
                column->CopyDFPValues(static_cast<int32_t>(local), inMember, out + i);
            } else {
                for (int k = 0; k < inMember; ++k)
                    out[i + k] = member.sheet ? UNDEFINED_VALUE : member.database->GetValue(local + k, name);
            }
            i += inMember;
        }
    }

    // The values Column would give, where they lie side by side in one member's number
    // column (see BXSheetVariableObject::StoredDFPValues); null otherwise.
    const double* Stored(long variable, long first, int count)
    {
        size_t m;
        if (!Name(variable) || !Find(first, &m) || !members[m].sheet) return nullptr;
        const long local = first - members[m].first;
        if (count > members[m].count - local) return nullptr;
        BXSheetVariableObject* column = ColumnOf(variable, m);
        return column ? column->StoredDFPValues(static_cast<int32_t>(local), count) : nullptr;
    }

    // GetObject(row) of the view.
    ObjectParameters* Record(long row)
    {
        size_t m;
        if (!Find(row, &m)) return nullptr;
        const Member& member = members[m];
        const long local = row - member.first;
        return member.sheet ? member.sheet->GetObject(local) : member.database->GetObject(local);
    }

    // records[i] = Record(first + i).
    void Records(long first, int count, ObjectParameters** records)
    {
        size_t m;
        int i = 0;
        while (i < count) {
            if (!Find(first + i, &m)) {
                records[i++] = nullptr;
                continue;
            }
            const Member& member = members[m];
            const long local = first + i - member.first;
            const int inMember = static_cast<int>(std::min<long>(count - i, member.count - local));
            if (member.sheet) {
                member.sheet->GetObjects(local, inMember, records + i);
            } else {
                for (int k = 0; k < inMember; ++k) records[i + k] = member.database->GetObject(local + k);
            }
            i += inMember;
        }
    }

    // SetValue(row, variable, value) of the view.
    int Write(long row, long variable, double value)
    {
        size_t m;
        if (Name(variable) && Find(row, &m) && members[m].sheet) {
            if (BXSheetVariableObject* column = ColumnOf(variable, m))
                return column->SetDFPValue(static_cast<int32_t>(row - members[m].first), value);
        }
        int written = view->SetValue(row, variable, value);
        if (Name(variable) && Find(row, &m)) resolved[static_cast<size_t>(variable) * members.size() + m] = 0;
        return written;
    }

    // Write(first + i, variable, values[i]) for i < count in turn: -1 when every row was
    // written, else the first row that was not. A column with room for a member's rows
    // takes them at once.
    long WriteRows(long first, int count, long variable, const double* values)
    {
        size_t m;
        int i = 0;
        while (i < count) {
            int inMember = 1;
            if (Name(variable) && Find(first + i, &m) && members[m].sheet) {
                const long local = first + i - members[m].first;
                inMember = static_cast<int>(std::min<long>(count - i, members[m].count - local));
                BXSheetVariableObject* column = ColumnOf(variable, m);
                if (column && column->SetDFPValuesInPlace(static_cast<int32_t>(local), values + i, inMember)) {
                    i += inMember;
                    continue;
                }
            }
            for (int k = i; k < i + inMember; ++k)
                if (!Write(first + k, variable, values[k])) return first + k;
            i += inMember;
        }
        return -1;
    }

    // The callbacks of the evaluators; the user pointer is the view.
    static int ValueStatic(int row, int variable, double* out, void* view)
    {
        if (out) *out = static_cast<BXVirtualDataBase*>(view)->runValues->Value(row, variable);
        return 1;
    }
    static void ColumnStatic(int variable, long first, int count, double* out, void* view)
    {
        static_cast<BXVirtualDataBase*>(view)->runValues->Column(variable, first, count, out);
    }
    static const double* MovingAverageColumnStatic(int row, int variable, long window, void* view)
    {
        ExecVarStat* s = static_cast<BXVirtualDataBase*>(view)->GetExecVarStatObject(variable, row, window, -1);
        return s ? s->columnCopy : nullptr;
    }
    static const double* StoredStatic(int variable, long first, int count, void* view)
    {
        return static_cast<BXVirtualDataBase*>(view)->runValues->Stored(variable, first, count);
    }

private:
    struct Member {
        long first;
        long count;
        BXDataSheet* sheet;
        BXDataBaseMainContainer* database;
    };

    const char* Name(long variable) const
    {
        return variable >= 0 && static_cast<size_t>(variable) < names.size() ? names[static_cast<size_t>(variable)]
                                                                               : nullptr;
    }

    // The member holding a view row; the last one found is tried first.
    bool Find(long row, size_t* m)
    {
        if (row < 0) return false;
        if (last < members.size() && row >= members[last].first && row - members[last].first < members[last].count) {
            *m = last;
            return true;
        }
        for (size_t i = 0; i < members.size(); ++i)
            if (row >= members[i].first && row - members[i].first < members[i].count) {
                *m = last = i;
                return true;
            }
        return false;
    }

    BXSheetVariableObject* ColumnOf(long variable, size_t m)
    {
        const size_t at = static_cast<size_t>(variable) * members.size() + m;
        if (!resolved[at]) {
            columns[at] = members[m].sheet->GetVariableObject(names[static_cast<size_t>(variable)]);
            resolved[at] = 1;
        }
        return columns[at];
    }

    BXVirtualDataBase* view;
    long target;
    bool sheetsOnly = true;
    long covered = 0;   // rows of the members
    bool everyRowHasARecord = false;
    std::vector<Member> members;
    std::vector<const char*> names;
    std::vector<BXSheetVariableObject*> columns;   // variables x members
    std::vector<uint8_t> resolved;
    size_t last = 0;
};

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
    // One pass gives the count, sum, mean and extremes exactly as the two-pass summary
    // does; the standard deviation, its second pass, is taken when first asked for.
    int32_t defined = 0;
    double sum = 0, smallest = UNSET_MINIMUM, largest = UNSET_MAXIMUM, first = UNDEFINED_VALUE;
    std::unique_ptr<double[]> column;
    if (runValues && window < 0 && xVariable < 0 && runValues->ReadsInPlace(variable)) {
        // Read where the columns keep the values, with the marks the fill would leave; the
        // copy waits for the standard deviation.
        runValues->MarkAsAFill(variable);
        runValues->Summary(variable, n, &defined, &sum, &smallest, &largest);
        first = runValues->Value(0, variable);
    } else {
        // The view fills every row, so the column needs no filling first; it becomes the
        // record's copy when one is asked for.
        column.reset(new (std::nothrow) double[static_cast<size_t>(n)]);
        if (!column || !FillInDFPVector(column.get(), variable, 0)) return nullptr;
        for (long j = 0; j < n; ++j) {
            const double x = column[j];
            if (!Defined(x)) continue;
            ++defined;
            sum += x;
            if (x < smallest) smallest = x;
            if (x > largest) largest = x;
        }
        first = column[0];
    }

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
    s->runningSum = s->runningMinimum = s->runningMaximum = first;
    s->runningCount = Defined(first) ? 1 : 0;
    s->count = defined;
    s->mean = sum / defined;
    s->minimum = smallest;
    s->maximum = largest;
    s->sum = sum;
    if (xVariable >= 0 && n > 1) {
        std::vector<double> x(static_cast<size_t>(n), UNDEFINED_VALUE);
        FillInDFPVector(x.data(), xVariable, 0);
        s->derivative = Derivative(x.data(), column.get(), static_cast<int32_t>(n));
        s->xVariable = static_cast<int32_t>(xVariable);
    }
    s->column = column.release();
    if (window >= 0) s->columnCopy = s->column;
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
        double v = runValues ? runValues->Value(row, variable) : GetValue(row, variable);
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
        s->derivative = Derivative(x.data(), y.data(), static_cast<int32_t>(n));
        s->xVariable = static_cast<int32_t>(xVariable);
    }
    return s;
}

void BXVirtualDataBase::DeleteAllExecVarStatObjects()
{
    for (int32_t i = 0; i < execVarStatCount; ++i) {
        if (execVarStats[i].column != execVarStats[i].columnCopy) delete[] execVarStats[i].column;
        delete[] execVarStats[i].columnCopy;
        delete[] execVarStats[i].derivative;
    }
    delete[] execVarStats;
    execVarStats = nullptr;
    execVarStatCount = 0;
}

int BXVirtualDataBase::GetVariableFunctionValue(int row, int variable, int function, double* out, long argument)
{
    if (!out) return kVariableFunctionUnknown;
    *out = UNDEFINED_VALUE;
    if (function < 0 || function > 13) return kVariableFunctionUnknown;
    ExecVarStat* s =
        GetExecVarStatObject(variable, row, function == 12 ? argument : -1, function == 13 ? argument : -1);
    if (!s) return kVariableFunctionTooFewObjects;
    const long n = GetTheNumberOfObjects();
    switch (function) {
    case 0: *out = s->count; break;
    case 1: *out = s->minimum; break;
    case 2: *out = s->maximum; break;
    case 3: *out = s->mean; break;
    case 4:
        if (!s->standardDeviationTaken) {
            s->standardDeviationTaken = 1;
            // Statistics read in place have their copy made now; the column is as it was
            // when they were taken, since the run does not write it.
            if (!s->column) s->column = runValues ? runValues->Copy(variable, n) : nullptr;
            int32_t count = static_cast<int32_t>(n);
            double mean, minimum, maximum, sum;
            const double variance = s->column ? get_variance_mean_min_max_sum(s->column, &count, &mean, &minimum,
                                                                              &maximum, &sum)
                                              : UNDEFINED_VALUE;
            s->standardDeviation = Defined(variance) ? std::sqrt(variance) : UNDEFINED_VALUE;
            // A variance beyond a double (or below its normal numbers) of values that differ
            // leaves no deviation, or 0, in its square root.
            if (Defined(variance) && (!std::isfinite(variance) || (variance < DBL_MIN && minimum != maximum)))
                s->standardDeviation = FormulaColumnDeviationToScale(s->column, n);
        }
        *out = s->standardDeviation;
        break;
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
    if (n < 1) return kOpcodeDefined;
    long ignored = 0;
    if (!failedRow) failedRow = &ignored;
    if (!program) {
        SendCharMessage("@ exec nil opcode");
        return kOpcodeNoProgram;
    }
    // Probe the last row: a target that cannot take a number fails the run before any row
    // changes. Whatever happens the cell keeps what it held.
    if (GetValue(n - 1, target) == UNDEFINED_VALUE) {
        const char* held = GetPointerToTextValue(n - 1, target);
        std::string old = held ? held : "";
        if (!SetValue(n - 1, target, 0.0)) {
            DeleteAllExecVarStatObjects();
            *failedRow = n - 1;
            return kOpcodeRunNotWritten;
        }
        if (!SetValue(n - 1, target, UNDEFINED_VALUE)) {
            if (!SetTextValue(n - 1, target, old.c_str())) SendCharMessage("@ exec probe not undone");
            DeleteAllExecVarStatObjects();
            *failedRow = n - 1;
            return kOpcodeRunNotWritten;
        }
    }
    // The view's filter sets the rows' filtered-out flags; a switch that is off clears them.
    // Cleared marks are put off, so that a column statistic's fill, which marks every row
    // used, walks the records once for both; nothing in the run reads the marks when none
    // is set.
    filterMarksCleared = false;
    deferFilterMarkClearing = true;
    RunTheViewersFilter();
    deferFilterMarkClearing = false;
    const bool noneFilteredOut = filterMarksCleared;

    FormulaRunValues values(this, target);
    runValues = &values;
    auto finish = [&](long row, int code) {
        runValues = nullptr;
        for (int i = 0; i < sheetCount; ++i)
            if (sheets[i]) sheets[i]->ApplyDeferredRowFlags();
        DeleteAllExecVarStatObjects();
        *failedRow = row;
        return code;
    };
    long counted = 0;
    // The row's result (or the missing value) into the target; a code other than defined,
    // undefined or not evaluated ends the run.
    auto take = [&](int code, double value, int* end) {
        if (code == kOpcodeDefined) {
            ++counted;
            return value;
        }
        if (code != kOpcodeUndefined && code != 0) *end = code;
        return UNDEFINED_VALUE;
    };
    std::unique_ptr<OpcodeBlockPlan> plan = OpcodeBlockPlan::Make(
        program, target, kNumberOfStandardAritmeticFunctions, kNumberOfStandardVariableFunctions);
    if (plan) {
        // Rows a block at a time: evaluated together, then written in order, so that the
        // run ends at the first failing row as a row-by-row run does.
        OpcodeBlockSource source;
        source.column = FormulaRunValues::ColumnStatic;
        source.stored = FormulaRunValues::StoredStatic;
        source.movingAverageColumn = FormulaRunValues::MovingAverageColumnStatic;
        source.value = FormulaRunValues::ValueStatic;
        source.variableFunction = BXVirtualDataBase::GetVariableFunctionValueStatic;
        source.standard = StandardAritmeticFuction;
        source.user = this;
        ObjectParameters* records[kOpcodeBlockRows];
        uint8_t evaluate[kOpcodeBlockRows];
        int32_t codes[kOpcodeBlockRows];
        double results[kOpcodeBlockRows];
        for (long first = 0; first < n; first += kOpcodeBlockRows) {
            const int count = static_cast<int>(std::min<long>(kOpcodeBlockRows, n - first));
            // The records first and their marks after, so that the reads of many rows
            // are under way at once; marks just cleared need no reading, nor records
            // known to be there.
            const bool allThere = noneFilteredOut && values.EveryRowHasARecord();
            if (!allThere) values.Records(first, count, records);
            if (allThere) {
                std::memset(evaluate, 1, static_cast<size_t>(count));
            } else if (noneFilteredOut) {
                // Every row has its record but where the pointers say otherwise: a test of
                // all of them at once, in vector code (the top bit of p | -p is set unless p
                // is null), ahead of the rare row by row.
                uintptr_t allSet = ~uintptr_t{0};
                for (int i = 0; i < count; ++i) {
                    const auto p = reinterpret_cast<uintptr_t>(records[i]);
                    allSet &= p | (0 - p);
                }
                if (allSet >> (sizeof(uintptr_t) * 8 - 1)) std::memset(evaluate, 1, static_cast<size_t>(count));
                else
                    for (int i = 0; i < count; ++i) evaluate[i] = records[i] != nullptr;
            } else {
                for (int i = 0; i < count; ++i)
                    evaluate[i] = records[i] && !IsFilteredOutBitOn(records[i]);
            }
            plan->Run(source, first, count, n, evaluate, codes, results);
            // The rows up to the first that ends the run are written: a defined row with its
            // value, any other with the missing value.
            int stop = count, end = 0;
            long definedHere = 0;
            int32_t differ = 0;
            for (int i = 0; i < count; ++i) differ |= codes[i] ^ kOpcodeDefined;
            const bool allDefined = differ == 0;
            if (allDefined) definedHere = count;
            for (int i = 0; i < count && !allDefined; ++i) {
                const int32_t c = codes[i];
                if (c == kOpcodeDefined) {
                    ++definedHere;
                    continue;
                }
                results[i] = UNDEFINED_VALUE;
                if (c != kOpcodeUndefined && c != 0) {
                    end = c;
                    stop = i;
                    break;
                }
            }
            counted += definedHere;
            const long unwritten = values.WriteRows(first, stop, target, results);
            if (unwritten >= 0) return finish(unwritten, kOpcodeRunNotWritten);
            if (end) return finish(first + stop, end);
        }
        return finish(-1, counted > 0 ? kOpcodeDefined : kOpcodeRunAllUndefined);
    }

    // One stack for the whole run.
    std::vector<double> stack(static_cast<size_t>(program->instructionCount > 0 ? program->instructionCount : 0) + 2);
    for (long j = 0; j < n; ++j) {
        ObjectParameters* record = values.Record(j);
        int code = 0;
        double value = UNDEFINED_VALUE;
        if (record && (noneFilteredOut || !IsFilteredOutBitOn(record)))
            code = ExecuteOpCode(program, FormulaRunValues::ValueStatic, this, static_cast<int>(j), n,
                                 StandardAritmeticFuction, kNumberOfStandardAritmeticFunctions,
                                 kNumberOfStandardVariableFunctions, BXVirtualDataBase::GetVariableFunctionValueStatic,
                                 &value, target, stack.data(), static_cast<long>(stack.size()));
        int end = 0;
        value = take(code, value, &end);
        if (end) return finish(j, end);
        if (!values.Write(j, target, value)) return finish(j, kOpcodeRunNotWritten);
    }
    return finish(-1, counted > 0 ? kOpcodeDefined : kOpcodeRunAllUndefined);
}
