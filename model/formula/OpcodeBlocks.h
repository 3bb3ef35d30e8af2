#pragma once
// Block evaluation of compiled formulas: a program run over a block of rows one
// instruction at a time, each stack slot holding one value per row, so that a formula
// column costs a few passes over arrays instead of one interpretation per row.
//
// Only programs whose rows cannot see each other run this way, so that every row's value
// and code are exactly those of the row evaluator (ExecuteOpCode):
//   - nothing reads the target variable (by name, "THIS", a row function, a variable
//     function or a row of it), since a run writes each row before evaluating the next;
//   - no "copy" (its variable is known only at run time), no random numbers (they are
//     drawn in row order) and no derivative (its x variable is known only at run time);
//   - no running statistics (RSum, RMin, RMax, RNum), which follow the rows in order;
//   - the program is well formed: its stack depth at every instruction, which does not
//     depend on the data, never runs short and ends at one value.
// Any other program is refused by OpcodeBlockPlan::Make and runs row by row.
//
// The statistics a variable function answers (Num, Min, Max, Mean, StdDev, Sum, LInd and
// "#c") do not depend on the row, so they are asked once per block; RInd answers the row
// number once the variable has statistics; a moving average over one window for the whole
// block is taken from the variable's column, each row's window summed in row order as the
// variable function sums it, and otherwise asked per row.
//
// A stack slot holds one of three things: a number for every row (a constant, a statistic,
// and arithmetic of those alone, computed once), values read in place from a column's
// storage, or values of its own. Only a step that changes values row by row makes them its
// own, so a variable costs no copy and a constant no fill. A value that is not finite ends
// its row where it appears, as in the row evaluator; the test for it goes along with the
// arithmetic that may make one, and is left out where none can appear (a change of sign, a
// row number).
//
// A variable the source answers as a number (the parameters of a fitted model, the same at
// every row) is a number in its slot from the start, as a constant is.
//
// Kept values (OpcodeKeptValues) carry the values of a program's subtrees from one run over
// all rows to the next, for callers that run the same program over the same columns many
// times with a few numbers changed in between, as a fit's finite differences move one
// parameter at a time: a subtree that reads none of the numbers that changed has the same
// value at every row as before, bit for bit, so its steps are skipped and the kept values
// read in their place. Only subtrees of arithmetic, standard functions, constants and
// variables are kept, and only from a run in which every row had a value at their end.
#include "model/formula/OpcodeEvaluator.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Rows evaluated together.
inline constexpr int kOpcodeBlockRows = 256;

// Where a block's values come from. column fills out[i] with the value of the variable at
// row first + i (count at most kOpcodeBlockRows), exactly as value would deliver it one
// at a time; value reads single cells (rows of a variable by number).
struct OpcodeBlockSource {
    void (*column)(int variable, long first, int count, double* out, void* user) = nullptr;
    // Where it can, the same values in place: a pointer to count values equal to what
    // column would deliver, unchanged while the block is evaluated; null where they are not
    // stored side by side (then column is used). May be null itself.
    const double* (*stored)(int variable, long first, int count, void* user) = nullptr;
    // The values of every row of a variable from which its moving averages are taken, as
    // variableFunction would take them when asked for row's moving average over window
    // rows; null where it would answer none (too few defined values). May be null itself:
    // then each row asks variableFunction.
    const double* (*movingAverageColumn)(int row, int variable, long window, void* user) = nullptr;
    // Whether a variable has the same value at every row, and that value: such a variable
    // is never asked for by column. May be null itself: then no variable is one number.
    bool (*number)(int variable, double* out, void* user) = nullptr;
    OpcodeValueCallback value = nullptr;
    OpcodeVariableFunctionCallback variableFunction = nullptr;
    OpcodeStandardCallback standard = nullptr;
    void* user = nullptr;
};

class OpcodeBlockPlan;

// The kept subtree values of one plan over rowCount rows (see above). It belongs to one set
// of columns: the variables the source answers by column must keep their values while it
// is used, while the numbers (the variables below 64 it was made for) may change between
// runs. A run over all rows is its blocks in order, from row 0 to the last.
class OpcodeKeptValues {
public:
    // Kept values for the subtrees of plan that leave out one of the numbers and read a
    // column, or null when there are none or they would need more than byteLimit bytes.
    // numbers: bit v set for each variable v the source answers as a number.
    static std::unique_ptr<OpcodeKeptValues> Make(const OpcodeBlockPlan& plan, uint64_t numbers, long rowCount,
                                                  size_t byteLimit);
    // Whether runs from now on write the subtrees they compute into the kept values (true
    // by default), or only read those that still hold for their numbers. A caller that
    // moves one number at a time from a point keeps the point's values by turning it off.
    void SetKeeping(bool on) { keeping = on; }
    // Drops what is kept, for columns that changed.
    void Forget()
    {
        for (Subtree& t : subtrees) t.valid = false;
    }
    size_t SubtreeCount() const { return subtrees.size(); }

private:
    friend class OpcodeBlockPlan;
    struct Subtree {
        int32_t begin = 0, end = 0;   // its steps
        uint64_t reads = 0;           // the numbers it reads
        std::vector<double> key;      // their values when the kept values were made
        std::vector<double> values;   // rowCount values
        bool valid = false;           // the values hold for the key
        bool usable = false;          // this run reads them (the key matches)
        bool filling = false;         // this run writes them
    };
    std::vector<Subtree> subtrees;    // by begin, the larger first at the same begin
    std::vector<int32_t> endingAt;    // for each step, the subtree it ends, or -1
    long rows = 0;
    bool keeping = true;
    // A row of this run ended before a subtree did (set by the threads of a run at once).
    std::atomic<bool> broken{false};
};

class OpcodeBlockPlan {
public:
    // The plan of a program for a run into the target variable, or null when the program
    // must run row by row (see above). na and nv are the function table sizes.
    static std::unique_ptr<OpcodeBlockPlan> Make(const Opcode* program, long targetVariable, int arithmeticCount,
                                                 int variableFunctionCount);

    // Evaluates rows first .. first + count - 1 of a view of rowCount rows. Rows whose
    // evaluate flag is 0 are left alone (their code is 0). For the others code[i] is what
    // ExecuteOpCode answers for that row (kOpcodeDefined, kOpcodeUndefined or a negative
    // error) and result[i] the value when the code is kOpcodeDefined.
    // With kept values (made for this plan and rowCount), subtrees that still hold are read
    // from them instead of being evaluated, with the same values and codes.
    void Run(const OpcodeBlockSource& source, long first, int count, long rowCount, const uint8_t* evaluate,
             int32_t* code, double* result, OpcodeKeptValues* kept = nullptr);
    // Every row of rowCount evaluated, its value into result[row]: kOpcodeDefined, or the
    // code of the first row without a value (rows after it may be left unwritten). The
    // blocks are Run's, in the same values and codes; where the rows are many, those
    // between the first block and the last are shared among threads, each with a copy of
    // this plan (made once and kept with it), so the source's callbacks must then answer
    // from several threads at once without writing anything. A run of kept values starts
    // in the first block and ends in the last, both run on the calling thread.
    int RunEveryRow(const OpcodeBlockSource& source, long rowCount, double* result, OpcodeKeptValues* kept = nullptr);

private:
    friend class OpcodeKeptValues;
    // The shape of the program as a tree: for each step, the first step of the subtree
    // whose value it leaves, the step that takes that value, the variables below 64 the
    // subtree reads, and whether it is made only of steps whose values depend on nothing
    // but its variables' values at the row (arithmetic, standard functions, constants and
    // variables).
    struct StepNode {
        int32_t begin = 0;
        int32_t parent = -1;
        uint64_t reads = 0;
        bool pure = true;
    };
    std::vector<StepNode> nodes;
    struct Step {
        int32_t kind;       // one of the step kinds in OpcodeBlocks.cpp
        int32_t slot;       // stack slot written (or read and rewritten)
        int32_t operand;    // variable, function number or row function
        int32_t extra;      // variable function k; the start of a row function's indices
        int32_t count;      // a row function's number of variables
        double constant;
    };
    // What a stack slot holds during a block (see above).
    struct Operand {
        const double* values;   // count values: the slot's own storage or a column's; null for one number
        double number;          // the value of every row when values is null
    };
    OpcodeBlockPlan() = default;
    // A copy for another thread: the same steps and working storage of its own, no copies.
    OpcodeBlockPlan(const OpcodeBlockPlan&) = default;

    std::vector<Step> steps;
    std::vector<int32_t> rowFunctionIndices;
    std::vector<double> stack;     // slots x kOpcodeBlockRows
    std::vector<double> scratch;   // one block of values
    std::vector<Operand> operands; // one per slot
    int32_t* codes = nullptr;      // the caller's codes during Run
    long target = 0;
    // Copies of this plan for the threads of RunEveryRow, [0] unused (the calling thread
    // runs this one). A copy of the plan starts without any.
    struct ThreadCopies {
        std::vector<std::unique_ptr<OpcodeBlockPlan>> plans;
        ThreadCopies() = default;
        ThreadCopies(const ThreadCopies&) {}
        ThreadCopies& operator=(const ThreadCopies&) = delete;
    } copies;
};
