// Block evaluation of compiled formulas (see OpcodeBlocks.h): the plan checks a program
// once and lays out its stack slots; a run then applies each instruction to a block of rows.
#include "model/formula/OpcodeBlocks.h"

#include "model/formula/OpcodeKernels.h"

#include "foundation/numeric/ParallelParts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

using opcode_kernels::Missing;

enum StepKind : int32_t {
    kStepAdd,
    kStepSub,
    kStepMult,
    kStepDiv,
    kStepPow,
    kStepCall,            // standard function operand
    kStepConstant,        // pushes the step's constant
    kStepChangeSign,
    kStepLoadVariable,    // the operand variable at each row
    kStepRunningIndex,    // row + 1
    kStepLastIndex,       // the number of rows
    kStepTargetIndex,     // the target variable's index
    kStepStatistic,       // a variable function that does not depend on the row (or RInd)
    kStepMovingAverage,   // pops the window, pushes the operand variable's moving average
    kStepRowFunction,     // row function operand over count variables from extra
    kStepRowOfVariable    // replaces a row number by the operand variable at that row
};

// The index of a variable function in the standard table.
constexpr int kRowIndexFunction = 10;
constexpr int kMovingAverageFunction = 12;
constexpr int kDerivativeFunction = 13;
constexpr int kVariableIndexFunction = 14;
constexpr int kRandomGaussFunction = 20;

bool IsRunningStatistic(int k)
{
    return k >= 5 && k <= 8;
}

} // namespace

std::unique_ptr<OpcodeBlockPlan> OpcodeBlockPlan::Make(const Opcode* program, long targetVariable,
                                                       int arithmeticCount, int variableFunctionCount)
{
    // The plan knows the standard tables only.
    if (!program || arithmeticCount != kNumberOfStandardAritmeticFunctions ||
        variableFunctionCount != kNumberOfStandardVariableFunctions)
        return nullptr;
    if (program->instructionCount <= 0 || !program->codes) return nullptr;
    const int na = arithmeticCount, nv = variableFunctionCount;
    const int32_t n = program->instructionCount;
    const int32_t* codes = program->codes;
    std::unique_ptr<OpcodeBlockPlan> plan(new (std::nothrow) OpcodeBlockPlan());
    if (!plan) return nullptr;
    plan->target = targetVariable;
    auto readsTarget = [&](int32_t v) { return v == -1 || static_cast<long>(v) == targetVariable; };
    int32_t depth = 0, deepest = 0, constant = 0, cursor = 0;
    auto add = [&](int32_t kind, int32_t slot, int32_t operand = 0, int32_t extra = 0, int32_t count = 0,
                   double value = 0) { plan->steps.push_back(Step{kind, slot, operand, extra, count, value}); };
    for (int32_t pc = 0; pc < n; ++pc) {
        const int32_t c = codes[pc];
        if (c < 0) continue;
        if (c <= kOpPOW) {
            if (depth < 2) return nullptr;
            add(kStepAdd + (c == kOpADD ? 0 : c == kOpSUB ? 1 : c == kOpMULT ? 2 : c == kOpDIV ? 3 : 4), depth - 2);
            depth -= 1;
        } else if (c < na + 4) {
            if (depth < 1 || c - kOpCALL_FUNC == kRandomGaussFunction) return nullptr;
            add(kStepCall, depth - 1, c - kOpCALL_FUNC);
        } else if (c == na + 5) {
            if (constant >= program->constantCount || !program->constants) return nullptr;
            add(kStepConstant, depth, 0, 0, 0, program->constants[constant++]);
            depth += 1;
        } else if (c == na + 6) {
            if (depth < 1) return nullptr;
            add(kStepChangeSign, depth - 1);
        } else if (c == na + 7) {
            if (pc + 1 >= n) return nullptr;
            int32_t v = codes[++pc];
            if (readsTarget(v)) return nullptr;
            add(kStepLoadVariable, depth, v);
            depth += 1;
        } else if (c == na + 10 || c == na + 11 || c == na + 12) {
            add(c == na + 10 ? kStepRunningIndex : c == na + 11 ? kStepLastIndex : kStepTargetIndex, depth);
            depth += 1;
        } else if (c >= na + 13 && c < na + 13 + nv) {
            const int k = c - (na + 13);
            if (pc + 1 >= n) return nullptr;
            int32_t v = codes[++pc];
            if (k == kVariableIndexFunction) {
                add(kStepConstant, depth, 0, 0, 0, static_cast<double>(v));
                depth += 1;
            } else if (k == kDerivativeFunction || IsRunningStatistic(k) || readsTarget(v)) {
                return nullptr;
            } else if (k == kMovingAverageFunction) {
                if (depth < 1) return nullptr;
                add(kStepMovingAverage, depth - 1, v);
            } else {
                add(kStepStatistic, depth, v, k);
                depth += 1;
            }
        } else if (c >= na + nv + 13 && c < kOpLOAD_ROW_FROM_VAR) {
            const int r = c - (na + nv + 13);
            if (r <= 5) {
                const int32_t* indices = program->rowFunctionIndices;
                if (!indices || cursor >= program->indexCount) return nullptr;
                int32_t count = indices[cursor];
                if (count < 0 || count > program->indexCount - cursor - 1) return nullptr;
                int32_t start = static_cast<int32_t>(plan->rowFunctionIndices.size());
                for (int32_t i = 0; i < count; ++i) {
                    if (readsTarget(indices[cursor + 1 + i])) return nullptr;
                    plan->rowFunctionIndices.push_back(indices[cursor + 1 + i]);
                }
                cursor += count + 1;
                add(kStepRowFunction, depth, r, start, count);
            } else {
                add(kStepConstant, depth, 0, 0, 0, 0.0);
            }
            depth += 1;
        } else if (c >= kOpLOAD_ROW_FROM_VAR) {
            if (depth < 1 || readsTarget(c - kOpLOAD_ROW_FROM_VAR)) return nullptr;
            add(kStepRowOfVariable, depth - 1, c - kOpLOAD_ROW_FROM_VAR);
        } else {
            // "copy" and the random numbers.
            return nullptr;
        }
        if (depth > deepest) deepest = depth;
    }
    if (depth != 1) return nullptr;
    // The tree of the steps: each leaves one value, taken by the step that consumes it.
    plan->nodes.assign(plan->steps.size(), StepNode{});
    std::vector<int32_t> open;
    for (int32_t i = 0; i < static_cast<int32_t>(plan->steps.size()); ++i) {
        const Step& s = plan->steps[static_cast<size_t>(i)];
        StepNode& node = plan->nodes[static_cast<size_t>(i)];
        node.begin = i;
        int arity = 0;
        switch (s.kind) {
        case kStepAdd: case kStepSub: case kStepMult: case kStepDiv: case kStepPow: arity = 2; break;
        case kStepCall: case kStepChangeSign: case kStepMovingAverage: case kStepRowOfVariable: arity = 1; break;
        default: arity = 0; break;
        }
        if (static_cast<int>(open.size()) < arity) return nullptr;
        for (int a = 0; a < arity; ++a) {
            StepNode& child = plan->nodes[static_cast<size_t>(open.back())];
            open.pop_back();
            child.parent = i;
            node.begin = child.begin;
            node.reads |= child.reads;
            node.pure = node.pure && child.pure;
        }
        switch (s.kind) {
        case kStepAdd: case kStepSub: case kStepMult: case kStepDiv: case kStepPow: case kStepCall:
        case kStepChangeSign: case kStepConstant:
            break;
        case kStepLoadVariable:
            if (s.operand >= 0 && s.operand < 64) node.reads |= uint64_t{1} << s.operand;
            else node.pure = false;
            break;
        default:
            node.pure = false;
            break;
        }
        open.push_back(i);
    }
    plan->stack.assign(static_cast<size_t>(deepest) * kOpcodeBlockRows, 0.0);
    plan->scratch.assign(kOpcodeBlockRows, 0.0);
    plan->operands.assign(static_cast<size_t>(deepest), Operand{nullptr, 0.0});
    return plan;
}

std::unique_ptr<OpcodeKeptValues> OpcodeKeptValues::Make(const OpcodeBlockPlan& plan, uint64_t numbers, long rowCount,
                                                        size_t byteLimit)
{
    if (rowCount <= 0 || plan.nodes.empty()) return nullptr;
    const auto& nodes = plan.nodes;
    const int32_t n = static_cast<int32_t>(nodes.size());
    // For each number the program reads, the largest subtrees that leave it out: their
    // values hold whenever only that number moves. Those that read no column are numbers
    // themselves, and a lone variable is read in place: neither is worth keeping.
    std::vector<uint8_t> chosen(static_cast<size_t>(n), 0);
    const uint64_t read = nodes.back().reads & numbers;
    for (int v = 0; v < 64; ++v) {
        const uint64_t bit = uint64_t{1} << v;
        if (!(read & bit)) continue;
        for (int32_t i = 0; i < n; ++i) {
            const OpcodeBlockPlan::StepNode& node = nodes[static_cast<size_t>(i)];
            if (!node.pure || (node.reads & bit) || !(node.reads & ~numbers) || node.begin == i) continue;
            const int32_t parent = node.parent;
            if (parent >= 0 && nodes[static_cast<size_t>(parent)].pure && !(nodes[static_cast<size_t>(parent)].reads & bit))
                continue;
            chosen[static_cast<size_t>(i)] = 1;
        }
    }
    std::unique_ptr<OpcodeKeptValues> kept(new (std::nothrow) OpcodeKeptValues());
    if (!kept) return nullptr;
    for (int32_t i = 0; i < n; ++i)
        if (chosen[static_cast<size_t>(i)]) {
            Subtree t;
            t.begin = nodes[static_cast<size_t>(i)].begin;
            t.end = i;
            t.reads = nodes[static_cast<size_t>(i)].reads & numbers;
            kept->subtrees.push_back(std::move(t));
        }
    if (kept->subtrees.empty()) return nullptr;
    if (kept->subtrees.size() > byteLimit / sizeof(double) / static_cast<size_t>(rowCount)) return nullptr;
    std::stable_sort(kept->subtrees.begin(), kept->subtrees.end(), [](const Subtree& a, const Subtree& b) {
        return a.begin != b.begin ? a.begin < b.begin : a.end > b.end;
    });
    try {
        for (Subtree& t : kept->subtrees) t.values.resize(static_cast<size_t>(rowCount));
        kept->endingAt.assign(static_cast<size_t>(n), -1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    for (size_t t = 0; t < kept->subtrees.size(); ++t)
        kept->endingAt[static_cast<size_t>(kept->subtrees[t].end)] = static_cast<int32_t>(t);
    kept->rows = rowCount;
    return kept;
}

namespace {

// The numbers a kept subtree reads, as the source gives them now.
std::vector<double> KeyOf(const OpcodeBlockSource& source, uint64_t reads)
{
    std::vector<double> key;
    for (int v = 0; v < 64; ++v)
        if (reads & (uint64_t{1} << v)) {
            double value = 0;
            if (!source.number || !source.number(v, &value, source.user)) value = UNDEFINED_VALUE;
            key.push_back(value);
        }
    return key;
}

// Equal bit for bit (a -0 is not a +0 to every function).
bool SameKey(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// Whether any of the first count values is not finite, or exactly the missing value, or
// zero: loops without branches, so that the common block, where none is, costs one pass.
// They test the values' bits, which the compiler turns into vector code; comparisons of
// doubles it leaves one value at a time.
uint64_t Bits(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The top bit of d | -d is set unless d is 0.
constexpr uint64_t kTopBit = uint64_t{1} << 63;

// An exponent of all ones (an infinity or a NaN) carries into the top bit when one is added
// to it; every other exponent stays below it.
constexpr uint64_t kExponent = 0x7FF0000000000000, kExponentOne = 0x0010000000000000;

inline uint64_t NotFiniteCarry(double v)
{
    return (Bits(v) & kExponent) + kExponentOne;
}

bool AnyNotFinite(const double* v, int count)
{
    uint64_t carried = 0;
    for (int i = 0; i < count; ++i) carried |= NotFiniteCarry(v[i]);
    return (carried & kTopBit) != 0;
}

// Whether any value is exactly the missing value or not finite, in one pass. The missing
// value is neither zero nor a NaN, so equal is equal bit for bit.
bool AnyMissingOrNotFinite(const double* v, int count)
{
    const uint64_t missing = Bits(UNDEFINED_VALUE);
    uint64_t allDiffer = ~uint64_t{0}, carried = 0;
    for (int i = 0; i < count; ++i) {
        const uint64_t b = Bits(v[i]), d = b ^ missing;
        allDiffer &= d | (0 - d);
        carried |= (b & kExponent) + kExponentOne;
    }
    return (allDiffer & kTopBit) == 0 || (carried & kTopBit) != 0;
}

bool AnyZero(const double* v, int count)
{
    // +0 and -0 differ only in the sign bit.
    uint64_t allNonzero = ~uint64_t{0};
    for (int i = 0; i < count; ++i) {
        const uint64_t d = Bits(v[i]) << 1;
        allNonzero &= d | (0 - d);
    }
    return (allNonzero & kTopBit) == 0;
}

double FromBits(uint64_t b)
{
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// All ones where v is not the missing value, 0 where it is: so that v & mask is v or +0 and
// 1.0 & mask is 1 or +0, the same as choosing between them, in integer operations that the
// compiler makes vector code of (the choice between doubles it leaves one value at a time).
inline uint64_t DefinedMask(double v)
{
    const uint64_t d = Bits(v) ^ Bits(UNDEFINED_VALUE);
    return static_cast<uint64_t>(static_cast<int64_t>(d | (0 - d)) >> 63);
}

constexpr uint64_t kOneBits = 0x3FF0000000000000;   // 1.0

// out[i] = the moving average of rows first + i over window rows of column (rowCount
// values), or the missing value, as the variable function gives it: the window runs from
// h = window / 2 rows before the row to h after it (h - 1 for an even window), lies within
// the rows, and holds a defined value; its defined values are summed in row order. Each
// row keeps its own sum, so the rows of a block are summed side by side, an offset of the
// window at a time; an undefined value adds +0, which leaves a sum starting at +0 as it is.
void MovingAverages(const double* column, long first, int count, long rowCount, long window, double* out)
{
    for (int i = 0; i < count; ++i) out[i] = UNDEFINED_VALUE;
    if (!column || window <= 0 || window > rowCount) return;
    const long h = window / 2, after = (window % 2) ? h : h - 1;
    // The rows of the block whose window lies within the rows.
    const long from = std::max<long>(0, h - first), to = std::min<long>(count, rowCount - after - first);
    if (from >= to) return;
    double sum[kOpcodeBlockRows], m[kOpcodeBlockRows];
    for (long i = from; i < to; ++i) sum[i] = m[i] = 0;
    for (long k = 0; k < window; ++k) {
        const double* values = column + first - h + k;
        for (long i = from; i < to; ++i) {
            const uint64_t mask = DefinedMask(values[i]);
            sum[i] += FromBits(Bits(values[i]) & mask);
            m[i] += FromBits(kOneBits & mask);
        }
    }
    for (long i = from; i < to; ++i)
        if (m[i] > 0) out[i] = sum[i] / m[i];
}

// out[i] = op(a[i], b[i]), where a null operand stands for its number at every row;
// whether any result is not finite, found in the same pass.
template <typename Op>
bool Combine(const double* a, double aNumber, const double* b, double bNumber, double* out, int count, Op op)
{
    uint64_t carried = 0;
    if (!a) {
        for (int i = 0; i < count; ++i) {
            const double r = op(aNumber, b[i]);
            out[i] = r;
            carried |= NotFiniteCarry(r);
        }
    } else if (!b) {
        for (int i = 0; i < count; ++i) {
            const double r = op(a[i], bNumber);
            out[i] = r;
            carried |= NotFiniteCarry(r);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const double r = op(a[i], b[i]);
            out[i] = r;
            carried |= NotFiniteCarry(r);
        }
    }
    return (carried & kTopBit) != 0;
}

} // namespace

void OpcodeBlockPlan::Run(const OpcodeBlockSource& source, long first, int count, long rowCount,
                          const uint8_t* evaluate, int32_t* code, double* result, OpcodeKeptValues* kept)
{
    constexpr int B = kOpcodeBlockRows;
    if (count > B) count = B;
    // Kept values of another plan or another number of rows are no use here.
    if (kept && (kept->rows != rowCount || first + count > rowCount || kept->endingAt.size() != steps.size()))
        kept = nullptr;
    if (kept && first == 0) {
        // A run starts: which kept values hold for its numbers, and which it writes.
        kept->broken = false;
        auto& subtrees = kept->subtrees;
        std::vector<std::vector<double>> keys;
        for (OpcodeKeptValues::Subtree& t : subtrees) {
            keys.push_back(KeyOf(source, t.reads));
            t.usable = t.valid && SameKey(keys.back(), t.key);
        }
        for (size_t i = 0; i < subtrees.size(); ++i) {
            OpcodeKeptValues::Subtree& t = subtrees[i];
            // A subtree inside one that is read is never reached: it keeps what it holds.
            bool covered = false;
            for (const OpcodeKeptValues::Subtree& u : subtrees)
                covered = covered || (&u != &t && u.usable && u.begin <= t.begin && t.end <= u.end);
            t.filling = kept->keeping && !t.usable && !covered;
            if (t.filling) {
                t.valid = false;
                t.key = std::move(keys[i]);
            }
        }
    }

    // A row stays live until a step ends it with the code the row evaluator gives at that
    // instruction; the values of ended rows are computed on but never read.
    uint8_t live[B];
    int liveCount = 0;
    {
        // Counted in a local: the lambdas below take liveCount by reference, which would
        // make the loop store it at every row.
        // The bound read once too: the stores to code[] could otherwise be the count's.
        const int rows = count;
        int counted = 0;
        for (int i = 0; i < rows; ++i) {
            live[i] = evaluate[i] ? 1 : 0;
            code[i] = 0;
            counted += live[i];
        }
        liveCount = counted;
    }
    // A row left out is a row without the subtree's value.
    if (kept && liveCount != count) kept->broken = true;
    auto end = [&](int i, int32_t status) {
        if (!live[i]) return;
        live[i] = 0;
        code[i] = status;
        --liveCount;
    };
    auto endAll = [&](int32_t status) {
        for (int i = 0; i < count; ++i) end(i, status);
    };
    // A result that is not finite (0^0, an overflow) has no place in a cell.
    auto endNotFinite = [&](const double* v) {
        if (AnyNotFinite(v, count))
            for (int i = 0; i < count; ++i)
                if (!std::isfinite(v[i])) end(i, kOpcodeUndefined);
    };
    auto endNotFiniteNumber = [&](double v) {
        if (!std::isfinite(v)) endAll(kOpcodeUndefined);
    };
    auto row = [&](int i) { return static_cast<int>(first + i); };
    auto own = [&](int32_t slot) { return &stack[static_cast<size_t>(slot) * B]; };
    // The values of a slot in its own storage, for a step that rewrites them row by row.
    auto makeOwn = [&](int32_t slot) {
        Operand& o = operands[static_cast<size_t>(slot)];
        double* mine = own(slot);
        if (!o.values) {
            for (int i = 0; i < count; ++i) mine[i] = o.number;
        } else if (o.values != mine) {
            std::memcpy(mine, o.values, sizeof(double) * static_cast<size_t>(count));
        }
        o.values = mine;
        return mine;
    };
    // A variable's values of the block, in place where the source keeps them side by side.
    auto columnOf = [&](int32_t variable, double* into) -> const double* {
        const double* in = source.stored ? source.stored(variable, first, count, source.user) : nullptr;
        if (in) {
            // The next block's values of the column are asked for now, so that they arrive
            // while this block is worked on: read a block at a time, a column is too short
            // a stream for the processor to see coming. (A prefetch never faults, also past
            // the column's end.)
            for (int i = 0; i < count; i += 8) __builtin_prefetch(in + count + i);
            return in;
        }
        source.column(variable, first, count, into, source.user);
        return into;
    };
    size_t nextKept = 0;   // the first kept subtree that begins at or after the step
    const int32_t stepCount = static_cast<int32_t>(steps.size());
    for (int32_t pc = 0; pc < stepCount; ++pc) {
        if (liveCount == 0) break;
        if (kept) {
            auto& subtrees = kept->subtrees;
            while (nextKept < subtrees.size() && subtrees[nextKept].begin < pc) ++nextKept;
            // The largest subtree that begins here and holds for this run's numbers: its
            // values in place of its steps.
            size_t k = nextKept;
            while (k < subtrees.size() && subtrees[k].begin == pc && !subtrees[k].usable) ++k;
            if (k < subtrees.size() && subtrees[k].begin == pc) {
                const OpcodeKeptValues::Subtree& t = subtrees[k];
                operands[static_cast<size_t>(steps[static_cast<size_t>(t.end)].slot)] =
                    Operand{t.values.data() + first, 0};
                pc = t.end;
                continue;
            }
        }
        const Step& s = steps[static_cast<size_t>(pc)];
        Operand& top = operands[static_cast<size_t>(s.slot)];
        switch (s.kind) {
        case kStepAdd:
        case kStepSub:
        case kStepMult:
        case kStepDiv: {
            const Operand& below = operands[static_cast<size_t>(s.slot) + 1];   // the second operand
            if (s.kind == kStepDiv) {
                if (!below.values) {
                    if (below.number == 0) {
                        endAll(kOpcodeDivisionByZero);
                        break;
                    }
                } else if (AnyZero(below.values, count)) {
                    for (int i = 0; i < count; ++i)
                        if (below.values[i] == 0) end(i, kOpcodeDivisionByZero);
                }
            }
            if (!top.values && !below.values) {
                const double a = top.number, b = below.number;
                top.number = s.kind == kStepAdd ? a + b : s.kind == kStepSub ? a - b : s.kind == kStepMult ? a * b : a / b;
                endNotFiniteNumber(top.number);
                break;
            }
            double* out = own(s.slot);
            bool notFinite = false;
            switch (s.kind) {
            case kStepAdd:
                notFinite = Combine(top.values, top.number, below.values, below.number, out, count,
                                    [](double a, double b) { return a + b; });
                break;
            case kStepSub:
                notFinite = Combine(top.values, top.number, below.values, below.number, out, count,
                                    [](double a, double b) { return a - b; });
                break;
            case kStepMult:
                notFinite = Combine(top.values, top.number, below.values, below.number, out, count,
                                    [](double a, double b) { return a * b; });
                break;
            default:
                notFinite = Combine(top.values, top.number, below.values, below.number, out, count,
                                    [](double a, double b) { return b != 0 ? a / b : 0.0; });
                break;
            }
            top.values = out;
            if (notFinite) endNotFinite(out);
            break;
        }
        case kStepPow: {
            const Operand& below = operands[static_cast<size_t>(s.slot) + 1];
            double* values = makeOwn(s.slot);
            for (int i = 0; i < count; ++i) {
                if (!live[i]) continue;
                double r;
                int status = opcode_kernels::Power(values[i], below.values ? below.values[i] : below.number, &r);
                if (status != kOpcodeDefined) end(i, status);
                else values[i] = r;
            }
            endNotFinite(values);
            break;
        }
        case kStepCall:
            if (!top.values) {
                // The same number at every row gives the same answer at every row.
                int status = kOpcodeDefined;
                double v = source.standard(s.operand, top.number, &status);
                if (status != kOpcodeDefined) {
                    endAll(status + kOpcodeStandardFunctionBase);
                } else {
                    top.number = v;
                    endNotFiniteNumber(v);
                }
                break;
            }
            if (s.operand == kStandardExpFunction && source.standard == StandardAritmeticFuction) {
                // exp is defined everywhere: the standard function's own value for every row
                // without its call (the ended rows' values are never read).
                double* out = own(s.slot);
                for (int i = 0; i < count; ++i) out[i] = std::exp(top.values[i]);
                top.values = out;
                endNotFinite(out);
                break;
            }
            {
                double* values = makeOwn(s.slot);
                for (int i = 0; i < count; ++i) {
                    if (!live[i]) continue;
                    int status = kOpcodeDefined;
                    double v = source.standard(s.operand, values[i], &status);
                    if (status != kOpcodeDefined) end(i, status + kOpcodeStandardFunctionBase);
                    else values[i] = v;
                }
                endNotFinite(values);
            }
            break;
        case kStepConstant:
            top = Operand{nullptr, s.constant};
            endNotFiniteNumber(s.constant);
            break;
        case kStepChangeSign:
            // A finite value stays finite.
            if (!top.values) {
                top.number = -top.number;
            } else {
                double* out = own(s.slot);
                for (int i = 0; i < count; ++i) out[i] = -top.values[i];
                top.values = out;
            }
            break;
        case kStepLoadVariable: {
            double number = 0;
            if (source.number && source.number(s.operand, &number, source.user)) {
                top = Operand{nullptr, number};
                if (Missing(number) || !std::isfinite(number)) endAll(kOpcodeUndefined);
                break;
            }
            const double* values = columnOf(s.operand, own(s.slot));
            top = Operand{values, 0};
            if (AnyMissingOrNotFinite(values, count))
                for (int i = 0; i < count; ++i)
                    if (Missing(values[i]) || !std::isfinite(values[i])) end(i, kOpcodeUndefined);
            break;
        }
        case kStepRunningIndex: {
            double* out = own(s.slot);
            for (int i = 0; i < count; ++i) out[i] = static_cast<double>(row(i)) + 1;
            top = Operand{out, 0};
            break;
        }
        case kStepLastIndex:
            top = Operand{nullptr, static_cast<double>(rowCount)};
            break;
        case kStepTargetIndex:
            top = Operand{nullptr, static_cast<double>(target)};
            break;
        case kStepStatistic: {
            int asked = 0;
            while (!live[asked]) ++asked;
            double out = UNDEFINED_VALUE;
            int delivered = source.variableFunction &&
                            source.variableFunction(row(asked), s.operand, s.extra, &out, source.user, -1);
            top = Operand{nullptr, out};
            // A statistic that could not be computed leaves the row undefined.
            if (!delivered || Missing(out)) {
                endAll(delivered ? kOpcodeUndefined : kOpcodeVariableFunctionFailed);
            } else if (s.extra == kRowIndexFunction) {
                double* values = own(s.slot);
                for (int i = 0; i < count; ++i) values[i] = static_cast<double>(row(i)) + 1;
                top.values = values;
            } else {
                endNotFiniteNumber(out);
            }
            break;
        }
        case kStepMovingAverage: {
            double* out = own(s.slot);
            long window = -1;
            if (!top.values && source.movingAverageColumn) {
                if (!opcode_kernels::VariableFunctionArgument(top.number, &window)) {
                    endAll(kOpcodeUndefined);
                    break;
                }
                int asked = 0;
                while (!live[asked]) ++asked;
                const double* column = source.movingAverageColumn(row(asked), s.operand, window, source.user);
                MovingAverages(column, first, count, rowCount, window, out);
                for (int i = 0; i < count; ++i)
                    if (Missing(out[i]) || !std::isfinite(out[i])) end(i, kOpcodeUndefined);
                top.values = out;
                break;
            }
            for (int i = 0; i < count; ++i) {
                if (!live[i]) continue;
                long window = -1;
                if (!opcode_kernels::VariableFunctionArgument(top.values ? top.values[i] : top.number, &window)) {
                    end(i, kOpcodeUndefined);
                    continue;
                }
                double average = UNDEFINED_VALUE;
                if (!source.variableFunction ||
                    !source.variableFunction(row(i), s.operand, kMovingAverageFunction, &average, source.user, window))
                    end(i, kOpcodeVariableFunctionFailed);
                else if (Missing(average) || !std::isfinite(average))
                    end(i, kOpcodeUndefined);
                else
                    out[i] = average;
            }
            top.values = out;
            break;
        }
        case kStepRowFunction: {
            // What RowAccumulator gathers, one variable at a time over the block and only
            // the sums or extremes the function reads. A missing value adds +0, which
            // leaves a sum as it is: a sum starting at +0 never becomes -0.
            const int r = s.operand;
            double sum[B], squares[B], low[B], high[B], m[B], shift[B], shiftedSum[B], shiftedSquares[B];
            for (int i = 0; i < count; ++i)
                sum[i] = squares[i] = low[i] = high[i] = m[i] = shift[i] = shiftedSum[i] = shiftedSquares[i] = 0;
            for (int32_t j = 0; j < s.count; ++j) {
                const double* values =
                    columnOf(rowFunctionIndices[static_cast<size_t>(s.extra + j)], scratch.data());
                if (r <= 1) {
                    for (int i = 0; i < count; ++i) {
                        const double v = values[i];
                        const bool defined = !Missing(v), none = m[i] == 0;
                        low[i] = defined && (none || v < low[i]) ? v : low[i];
                        high[i] = defined && (none || v > high[i]) ? v : high[i];
                        m[i] += defined ? 1.0 : 0.0;
                    }
                } else if (r <= 3) {
                    for (int i = 0; i < count; ++i) {
                        const uint64_t mask = DefinedMask(values[i]);
                        sum[i] += FromBits(Bits(values[i]) & mask);
                        m[i] += FromBits(kOneBits & mask);
                    }
                } else {
                    for (int i = 0; i < count; ++i) {
                        const uint64_t mask = DefinedMask(values[i]);
                        const double v = FromBits(Bits(values[i]) & mask);
                        // The first defined value is the shift; a missing value adds +0. The
                        // extremes tell a spread that vanished from values all equal.
                        const bool none = m[i] == 0;
                        shift[i] = none && mask ? v : shift[i];
                        low[i] = mask && (none || v < low[i]) ? v : low[i];
                        high[i] = mask && (none || v > high[i]) ? v : high[i];
                        const double d = FromBits(Bits(v - shift[i]) & mask);
                        sum[i] += v;
                        squares[i] += v * v;
                        shiftedSum[i] += d;
                        shiftedSquares[i] += d * d;
                        m[i] += FromBits(kOneBits & mask);
                    }
                }
            }
            double* out = own(s.slot);
            top = Operand{out, 0};
            if (r == 2 || r == 3) {
                // The mean and the sum of what was gathered, as RowFunctionResult gives them,
                // with the rows of no defined value ended after.
                bool anyNone = false;
                for (int i = 0; i < count; ++i) {
                    anyNone |= m[i] == 0;
                    out[i] = r == 3 ? sum[i] : sum[i] / (m[i] != 0 ? m[i] : 1.0);
                }
                if (anyNone)
                    for (int i = 0; i < count; ++i)
                        if (m[i] == 0) end(i, kOpcodeUndefined);
            } else {
                std::vector<int> beyondReach;
                for (int i = 0; i < count; ++i) {
                    if (!live[i]) continue;
                    opcode_kernels::RowAccumulator gathered;
                    gathered.m = static_cast<long>(m[i]);
                    gathered.sum = sum[i];
                    gathered.squares = squares[i];
                    gathered.low = low[i];
                    gathered.high = high[i];
                    gathered.shift = shift[i];
                    gathered.shiftedSum = shiftedSum[i];
                    gathered.shiftedSquares = shiftedSquares[i];
                    double value = 0;
                    int status = opcode_kernels::RowFunctionResult(r, gathered, &value);
                    if (status != kOpcodeDefined) end(i, status);
                    else out[i] = value;
                    if (status == kOpcodeDefined && opcode_kernels::RowSpreadBeyondReach(r, gathered))
                        beyondReach.push_back(i);
                }
                // The rare rows whose spread the sums cannot hold read their values again.
                if (!beyondReach.empty()) {
                    std::vector<std::vector<double>> rows(beyondReach.size());
                    for (int32_t j = 0; j < s.count; ++j) {
                        const double* values =
                            columnOf(rowFunctionIndices[static_cast<size_t>(s.extra + j)], scratch.data());
                        for (size_t k = 0; k < beyondReach.size(); ++k)
                            if (!Missing(values[beyondReach[k]])) rows[k].push_back(values[beyondReach[k]]);
                    }
                    for (size_t k = 0; k < beyondReach.size(); ++k) {
                        double value = 0;
                        int status = opcode_kernels::RowDeviationToScale(r, rows[k].data(),
                                                                         static_cast<long>(rows[k].size()), &value);
                        if (status != kOpcodeDefined) end(beyondReach[k], status);
                        else out[beyondReach[k]] = value;
                    }
                }
            }
            endNotFinite(out);
            break;
        }
        case kStepRowOfVariable: {
            double* out = own(s.slot);
            for (int i = 0; i < count; ++i) {
                if (!live[i]) continue;
                int r;
                if (!opcode_kernels::NearestIntIndex(top.values ? top.values[i] : top.number, &r) || r == INT_MIN) {
                    end(i, kOpcodeUndefined);
                    continue;
                }
                double value = UNDEFINED_VALUE;
                if (!source.value(r - 1, s.operand, &value, source.user)) end(i, kOpcodeValueNotLoaded);
                else if (Missing(value) || !std::isfinite(value)) end(i, kOpcodeUndefined);
                else out[i] = value;
            }
            top.values = out;
            break;
        }
        }
        if (kept) {
            const int32_t t = kept->endingAt[static_cast<size_t>(pc)];
            if (t >= 0 && kept->subtrees[static_cast<size_t>(t)].filling) {
                // Kept only from a block in which every row still has a value here.
                if (liveCount != count) kept->broken = true;
                const Operand& value = operands[static_cast<size_t>(s.slot)];
                double* into = kept->subtrees[static_cast<size_t>(t)].values.data() + first;
                if (value.values) std::memcpy(into, value.values, sizeof(double) * static_cast<size_t>(count));
                else std::fill(into, into + count, value.number);
            }
        }
    }
    if (kept) {
        if (liveCount != count) kept->broken = true;
        if (first + count == rowCount)
            for (OpcodeKeptValues::Subtree& t : kept->subtrees)
                if (t.filling) {
                    t.valid = !kept->broken;
                    t.filling = false;
                }
    }
    // Rows still live ran every step, so the bottom slot holds this block's values; the
    // results of other rows are left as they were.
    if (liveCount == 0) return;
    const Operand bottom = operands[0];
    if (liveCount == count) {
        if (bottom.values) std::memcpy(result, bottom.values, sizeof(double) * static_cast<size_t>(count));
        else
            for (int i = 0; i < count; ++i) result[i] = bottom.number;
        std::fill_n(code, count, kOpcodeDefined);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (live[i]) {
            code[i] = kOpcodeDefined;
            result[i] = bottom.values ? bottom.values[i] : bottom.number;
        }
}

int OpcodeBlockPlan::RunEveryRow(const OpcodeBlockSource& source, long rowCount, double* result, OpcodeKeptValues* kept)
{
    constexpr int B = kOpcodeBlockRows;
    // Below this many rows a block costs too little for threads to gain.
    constexpr int64_t kRowsWorthThreads = int64_t{1} << 13;
    uint8_t evaluate[B];
    std::memset(evaluate, 1, sizeof evaluate);
    // Blocks [from, to) run by plan: kOpcodeDefined or the code of the first row without a value.
    auto runBlocks = [&](OpcodeBlockPlan& plan, long from, long to) -> int32_t {
        int32_t codes[B];
        for (long b = from; b < to; ++b) {
            const long first = b * B;
            const int count = static_cast<int>(std::min<long>(B, rowCount - first));
            plan.Run(source, first, count, rowCount, evaluate, codes, result + first, kept);
            for (int i = 0; i < count; ++i)
                if (codes[i] != kOpcodeDefined) return codes[i];
        }
        return kOpcodeDefined;
    };
    if (rowCount <= 0) return kOpcodeDefined;
    const long blocks = (rowCount + B - 1) / B;
    const long between = blocks - 2;
    const long parts = between > 0 ? PartsForValues(between, between * int64_t{B}, kRowsWorthThreads) : 1;
    if (parts <= 1) return runBlocks(*this, 0, blocks);

    if (const int32_t code = runBlocks(*this, 0, 1); code != kOpcodeDefined) return code;
    // Each thread its own plan: a run writes its steps' values into the plan's stack.
    std::vector<std::unique_ptr<OpcodeBlockPlan>>& plans = copies.plans;
    if (plans.empty()) plans.emplace_back();
    while (static_cast<long>(plans.size()) < parts) {
        std::unique_ptr<OpcodeBlockPlan> copy(new (std::nothrow) OpcodeBlockPlan(*this));
        if (!copy) break;
        plans.push_back(std::move(copy));
    }
    const long threads = std::min<long>(parts, static_cast<long>(plans.size()));
    std::vector<int32_t> partCode(static_cast<size_t>(threads), kOpcodeDefined);
    const std::vector<long> start = ConsecutiveParts(between, threads, [](long) { return 1; });
    RunParts(threads, [&](long p) {
        OpcodeBlockPlan& plan = p == 0 ? *this : *plans[static_cast<size_t>(p)];
        partCode[static_cast<size_t>(p)] =
            runBlocks(plan, 1 + start[static_cast<size_t>(p)], 1 + start[static_cast<size_t>(p) + 1]);
    });
    // The first row without a value is in the first part that has one.
    for (const int32_t code : partCode)
        if (code != kOpcodeDefined) return code;
    return runBlocks(*this, blocks - 1, blocks);
}
