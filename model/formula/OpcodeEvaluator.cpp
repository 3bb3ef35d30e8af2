// The stack evaluator, the standard functions and the plain functions of regressions.
#include "model/formula/OpcodeEvaluator.h"
#include "model/formula/OpcodeKernels.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/RandomNumbers.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

using opcode_kernels::Missing;
using opcode_kernels::NearestIntIndex;

// Runs compiled formulas, held as postfix instruction lists, on a stack of doubles and answers one
// number or a status code. Evaluate walks a program for one row of a data view, while
// ExecuteOpCodeForPlainFunctions walks a smaller instruction set for functions of x; both pass
// arithmetic to this function, which replaces the top two numbers by their result. Values,
// statistics and standard functions come through callbacks, and the first status other than
// kOpcodeDefined ends the run. A plain function is compiled once into a definition that owns its
// program, its parameters are filled in, and FunctionPlotter then evaluates it point by point.
int Binary(int code, double* stack, long* sp)
{
    if (*sp < 2) return kOpcodeInternalError;
    // The right operand was pushed last and is on top, so 7 then 2 under kOpSUB gives 5. The stack
    // and sp change only after the operation has succeeded.
    double a = stack[*sp - 2], b = stack[*sp - 1];
    double r = 0;
    switch (code) {
    case kOpADD: r = a + b; break;
    case kOpSUB: r = a - b; break;
    case kOpMULT: r = a * b; break;
    case kOpDIV:
        if (b == 0) return kOpcodeDivisionByZero;
        r = a / b;
        break;
    case kOpPOW: {
        int s = opcode_kernels::Power(a, b, &r);
        if (s != kOpcodeDefined) return s;
        break;
    }
    default: return kOpcodeInternalError;
    }
    *sp -= 1;
    stack[*sp - 1] = r;
    return kOpcodeDefined;
}

// Gathers the row's values in one pass and derives the result from what was gathered. Only when
// RowSpreadBeyondReach says the sums are not enough are the values collected in a vector and the
// result computed again, so the usual row allocates nothing. The second pass calls value again for
// the same cells and relies on getting the same numbers.
int RowFunction(int r, const int32_t* indices, long count, int row, OpcodeValueCallback value, void* user, double* out)
{
    opcode_kernels::RowAccumulator gathered;
    for (long i = 0; i < count; ++i) {
        double v = UNDEFINED_VALUE;
        if (!value(row, indices[i], &v, user)) return kOpcodeValueNotLoaded;
        gathered.Take(v);
    }
    int status = opcode_kernels::RowFunctionResult(r, gathered, out);
    if (status != kOpcodeDefined || !opcode_kernels::RowSpreadBeyondReach(r, gathered)) return status;
    // The rare row whose spread the sums cannot hold reads its values again.
    std::vector<double> values;
    values.reserve(static_cast<size_t>(gathered.m));
    for (long i = 0; i < count; ++i) {
        double v = UNDEFINED_VALUE;
        if (!value(row, indices[i], &v, user)) return kOpcodeValueNotLoaded;
        // Missing cells are dropped here, so the count passed on is the number of values present
        // and not the number of variables listed.
        if (!Missing(v)) values.push_back(v);
    }
    return opcode_kernels::RowDeviationToScale(r, values.data(), static_cast<long>(values.size()), out);
}

// Three positions move through the program: pc over the instruction words, constant over the
// constant table and cursor over the row function lists. The two tables carry no addresses, so
// their entries are used strictly in the order in which the instructions meet them; a branch that
// skipped an entry would shift every later one.
int Evaluate(Opcode* program, OpcodeValueCallback value, void* user, int row, long rowCount,
             OpcodeStandardCallback standard, int na, int nv, OpcodeVariableFunctionCallback variableFunction,
             long target, double* stack, long capacity, double* result)
{
    long sp = 0;
    int32_t constant = 0, cursor = 0;
    const int32_t n = program->instructionCount;
    const int32_t* codes = program->codes;
    auto push = [&](double v) {
        if (sp >= capacity) return false;
        stack[sp++] = v;
        return true;
    };
    int targetIndex = 0;
    // A target outside the int range is no error by itself, because only an instruction that
    // refers to the target variable needs it as an int. Such an instruction then leaves the row
    // undefined.
    bool targetFits = target >= INT_MIN && target <= INT_MAX;
    if (targetFits) targetIndex = static_cast<int>(target);

    // Each instruction leaves its result on top of the stack, and the test at the end of the loop
    // body lets only finite tops through. Everything below the top has passed that test earlier,
    // so operands are finite whenever an instruction starts.
    for (int32_t pc = 0; pc < n; ++pc) {
        const int32_t c = codes[pc];
        if (c < 0) continue;
        // The codes are laid out in ascending ranges that shift with na and nv, and each test
        // relies on the earlier ones having taken the lower codes. With na = 10 and nv = 15, copy
        // is 14, a constant 15, a change of sign 16, a variable 17, the variable functions 23 to
        // 37, and row functions start at 38. Reordering the tests or changing a table size without
        // recompiling the programs would send codes to the wrong branch.
        if (c <= kOpPOW) {
            int s = Binary(c, stack, &sp);
            if (s != kOpcodeDefined) return s;
        } else if (c < na + 4) {
            if (sp < 1) return kOpcodeInternalError;
            int status = kOpcodeDefined;
            double v = standard(c - kOpCALL_FUNC, stack[sp - 1], &status);
            // Adding the base keeps the statuses of standard functions apart from the evaluator's
            // own, so one code tells RPNExecutionErrorMessage which of them failed.
            if (status != kOpcodeDefined) return status + kOpcodeStandardFunctionBase;
            stack[sp - 1] = v;
        } else if (c == na + 4) {   // copy: the variable with that 0-based index
            if (sp < 1) return kOpcodeInternalError;
            int v;
            // A number that cannot serve as an index makes the row undefined and is not reported
            // as an error of the formula.
            if (!NearestIntIndex(stack[sp - 1], &v)) return kOpcodeUndefined;
            double out = UNDEFINED_VALUE;
            if (!value(row, v, &out, user)) return kOpcodeValueNotLoaded;
            if (Missing(out)) return kOpcodeUndefined;
            stack[sp - 1] = out;
        } else if (c == na + 5) {
            if (constant >= program->constantCount || !program->constants) return kOpcodeInternalError;
            if (!push(program->constants[constant++])) return kOpcodeInternalError;
        } else if (c == na + 6) {
            if (sp < 1) return kOpcodeInternalError;
            stack[sp - 1] = -stack[sp - 1];
        } else if (c == na + 7) {
            if (pc + 1 >= n) return kOpcodeInternalError;
            // The operand is the next instruction word. Advancing pc here keeps the loop from
            // reading it as an instruction, which also lets it be negative: -1 stands for the
            // target variable.
            int32_t v = codes[++pc];
            if (v == -1) {
                if (!targetFits) return kOpcodeUndefined;
                v = targetIndex;
            }
            double out = UNDEFINED_VALUE;
            if (!value(row, v, &out, user)) return kOpcodeValueNotLoaded;
            if (Missing(out)) return kOpcodeUndefined;
            if (!push(out)) return kOpcodeInternalError;
        } else if (c == na + 8) {
            if (!push(RandomUniform())) return kOpcodeInternalError;
        } else if (c == na + 9) {
            if (!push(RandomGaussian(0, 1))) return kOpcodeInternalError;
        } else if (c == na + 10) {
            // Rows are counted from 0 in the code and from 1 in formulas, so row 0 pushes 1.
            if (!push(static_cast<double>(row) + 1)) return kOpcodeInternalError;
        } else if (c == na + 11) {
            if (!push(static_cast<double>(rowCount))) return kOpcodeInternalError;
        } else if (c == na + 12) {
            if (!push(static_cast<double>(target))) return kOpcodeInternalError;
        } else if (c < na + 13 + nv) {
            const int k = c - (na + 13);
            if (pc + 1 >= n) return kOpcodeInternalError;
            int32_t v = codes[++pc];
            long argument = -1;
            // These two functions take an argument from the stack. It is popped before the result
            // is pushed, so the depth ends as it began; the other functions pass -1 as their
            // argument and raise the depth by one.
            if (k == 12 || k == 13) {
                if (sp < 1) return kOpcodeVariableFunctionFailed;
                if (!opcode_kernels::VariableFunctionArgument(stack[--sp], &argument)) return kOpcodeUndefined;
            }
            if (k == 14) {
                // This one answers the operand word itself as a number, so it needs no callback
                // and works when variableFunction is null.
                if (!push(static_cast<double>(v))) return kOpcodeInternalError;
            } else {
                if (!variableFunction) return kOpcodeVariableFunctionFailed;
                if (v == -1) {
                    if (!targetFits) return kOpcodeUndefined;
                    v = targetIndex;
                }
                double out = UNDEFINED_VALUE;
                if (!variableFunction(row, v, k, &out, user, argument)) return kOpcodeVariableFunctionFailed;
                // A statistic that could not be computed leaves the row undefined rather
                // than entering the arithmetic as a huge number.
                if (Missing(out)) return kOpcodeUndefined;
                if (!push(out)) return kOpcodeInternalError;
            }
        } else if (c < kOpLOAD_ROW_FROM_VAR) {
            // Functions 0 to 5 read a list from the index table, while any other number in this
            // range pushes 0 and leaves cursor where it is.
            const int r = c - (na + nv + 13);
            double out = 0;
            if (r >= 0 && r <= 5) {
                if (!program->rowFunctionIndices || cursor >= program->indexCount) return kOpcodeInternalError;
                // Each list is its length followed by that many variables. In the table 2, 7, 9,
                // 1, 4 the first row function reads variables 7 and 9 and moves cursor from 0 to
                // 3, where the next finds a list of one, variable 4.
                int32_t count = program->rowFunctionIndices[cursor];
                // The length is compared with what remains after its own entry, a difference that
                // cannot overflow because cursor is already known to be below indexCount. With
                // five entries and cursor at 3, a length of at most 1 is accepted.
                if (count < 0 || count > program->indexCount - cursor - 1) return kOpcodeInternalError;
                int s = RowFunction(r, program->rowFunctionIndices + cursor + 1, count, row, value, user, &out);
                cursor += count + 1;
                if (s != kOpcodeDefined) return s;
            }
            if (!push(out)) return kOpcodeInternalError;
        } else {
            if (sp < 1) return kOpcodeInternalError;
            int r;
            // The row number on the stack counts from 1 and is replaced by the value of the cell,
            // so the depth does not change. INT_MIN is turned away because r - 1 would overflow.
            if (!NearestIntIndex(stack[sp - 1], &r) || r == INT_MIN) return kOpcodeUndefined;
            double out = UNDEFINED_VALUE;
            if (!value(r - 1, c - kOpLOAD_ROW_FROM_VAR, &out, user)) return kOpcodeValueNotLoaded;
            if (Missing(out)) return kOpcodeUndefined;
            stack[sp - 1] = out;
        }
        // A result that is not finite (0^0, an overflow) has no place in a cell.
        if (sp > 0 && !std::isfinite(stack[sp - 1])) return kOpcodeUndefined;
    }
    // A program without instructions also ends here, with a depth of 0.
    if (sp != 1) return kOpcodeUnbalancedStack;
    *result = stack[0];
    return kOpcodeDefined;
}

} // namespace

// Passes no stack, so the working storage is allocated on every call. Callers that evaluate many
// rows can hand their own buffer to the overload below.
int ExecuteOpCode(Opcode* program, OpcodeValueCallback value, void* user, int row, long rowCount,
                  OpcodeStandardCallback standard, int arithmeticCount, int variableFunctionCount,
                  OpcodeVariableFunctionCallback variableFunction, double* result, long targetVariable)
{
    return ExecuteOpCode(program, value, user, row, rowCount, standard, arithmeticCount, variableFunctionCount,
                         variableFunction, result, targetVariable, nullptr, 0);
}

// Checks the program and the callbacks before anything runs, and sets result to UNDEFINED_VALUE
// first, so that after any failure with a non-null result the caller finds an undefined value
// there. variableFunction may be null as long as the program does not call it.
int ExecuteOpCode(Opcode* program, OpcodeValueCallback value, void* user, int row, long rowCount,
                  OpcodeStandardCallback standard, int arithmeticCount, int variableFunctionCount,
                  OpcodeVariableFunctionCallback variableFunction, double* result, long targetVariable,
                  double* stack, long stackCapacity)
{
    if (!result) return kOpcodeNoProgram;
    *result = UNDEFINED_VALUE;
    if (!program || (program->instructionCount > 0 && !program->codes) || program->instructionCount < 0) return kOpcodeNoProgram;
    if (!value) return kOpcodeNoValueCallback;
    if (!standard) return kOpcodeNoStandardCallback;
    // An instruction pushes at most one number, so the instruction count bounds the depth; ten
    // instruction words ask for room for twelve numbers.
    long need = static_cast<long>(program->instructionCount) + 2;
    std::vector<double> own;
    // A caller's buffer that is too small is not an error: it is left unused and a local one takes
    // its place.
    if (!stack || stackCapacity < need) {
        own.resize(static_cast<size_t>(need));
        stack = own.data();
        stackCapacity = need;
    }
    double out = UNDEFINED_VALUE;
    // The value goes through a local, and result is written only when the status is
    // kOpcodeDefined.
    int s = Evaluate(program, value, user, row, rowCount, standard, arithmeticCount, variableFunctionCount,
                     variableFunction, targetVariable, stack, stackCapacity, &out);
    if (s == kOpcodeDefined) *result = out;
    return s;
}

// Evaluates without a row, a target or variable functions. Beyond arithmetic it knows standard
// functions, constants, change of sign and named values, and answers kOpcodeUnknownInstruction for
// higher codes. Code na + 4, which is copy in Evaluate, is a standard function call here, so a
// program must be run by the evaluator it was compiled for.
int ExecuteOpCodeForPlainFunctions(Opcode* program, OpcodePlainValueCallback value, void* user,
                                   OpcodeStandardCallback standard, int arithmeticCount, double* result)
{
    if (!result) return kOpcodeNoProgram;
    *result = UNDEFINED_VALUE;
    if (!value) return kOpcodeNoValueCallback;
    if (!standard) return kOpcodeNoStandardCallback;
    if (!program || program->instructionCount < 0 || (program->instructionCount > 0 && !program->codes)) return kOpcodeNoProgram;
    const int na = arithmeticCount;
    const int32_t n = program->instructionCount;
    // The pushes below do not test for room: each instruction adds at most one number, so this
    // size is always enough.
    std::vector<double> stack(static_cast<size_t>(n) + 2);
    long sp = 0;
    int32_t constant = 0;
    for (int32_t pc = 0; pc < n; ++pc) {
        const int32_t c = program->codes[pc];
        if (c < 0) continue;
        if (c <= kOpPOW) {
            int s = Binary(c, stack.data(), &sp);
            if (s != kOpcodeDefined) return s;
        } else if (c <= na + 4) {
            if (sp < 1) return kOpcodeInternalError;
            int status = kOpcodeDefined;
            double v = standard(c - kOpCALL_FUNC, stack[sp - 1], &status);
            if (status != kOpcodeDefined) return status + kOpcodeStandardFunctionBase;
            stack[sp - 1] = v;
        } else if (c == na + 5) {
            if (constant >= program->constantCount || !program->constants) return kOpcodeInternalError;
            stack[sp++] = program->constants[constant++];
        } else if (c == na + 6) {
            if (sp < 1) return kOpcodeInternalError;
            stack[sp - 1] = -stack[sp - 1];
        } else if (c == na + 7) {
            if (pc + 1 >= n) return kOpcodeInternalError;
            double out = UNDEFINED_VALUE;
            // The operand goes to the callback as it stands; -1 has no special meaning here as it
            // has in Evaluate.
            if (!value(program->codes[++pc], &out, user)) return kOpcodeValueNotLoaded;
            if (Missing(out)) return kOpcodeUndefined;
            stack[sp++] = out;
        } else {
            return kOpcodeUnknownInstruction;
        }
        if (sp > 0 && !std::isfinite(stack[sp - 1])) return kOpcodeUndefined;
    }
    if (sp != 1) return kOpcodeUnbalancedStack;
    *result = stack[0];
    return kOpcodeDefined;
}

// Answers the function's value, with status telling whether x was in its domain; outside it the
// value is UNDEFINED_VALUE. status may be null. An overflow such as exp(1000) keeps the status
// kOpcodeDefined and returns infinity, which the evaluators' finite test then turns into an
// undefined result.
double StandardAritmeticFuction(int function, double x, int* status)
{
    int dummy;
    if (!status) status = &dummy;
    *status = kOpcodeDefined;
    auto fail = [&](int s) {
        *status = s;
        return UNDEFINED_VALUE;
    };
    switch (function) {
    case 0: return std::sin(x);
    case 1: return std::cos(x);
    case 2: return std::tan(x);
    case 3:
        // The domain tests are written as negated comparisons so that a NaN, for which every
        // comparison is false, fails them too.
        if (!(x >= -1 && x <= 1)) return fail(kStandardAsinOutOfRange);
        return std::asin(x);
    case 4:
        if (!(x >= -1 && x <= 1)) return fail(kStandardAcosOutOfRange);
        return std::acos(x);
    case 5: return std::atan(x);
    case 6:
        if (!(x > 0)) return fail(kStandardLogeOfNonPositive);
        return std::log(x);
    case 7:
        if (!(x > 0)) return fail(kStandardLog10OfNonPositive);
        return std::log10(x);
    case 8:
        if (!(x >= 0)) return fail(kStandardSqrtOfNegative);
        return std::sqrt(x);
    case kStandardExpFunction: return std::exp(x);
    case 10: return std::fabs(x);
    case 11: return std::trunc(x);
    case 12: {
        // Halves round toward zero: 2.5 gives 2, -2.5 gives -2.
        double whole = std::trunc(x);
        double fraction = x - whole;
        // For -2.7 the whole part is -2 and the fraction -0.7, which gives -3.
        if (fraction > 0.5) return whole + 1;
        if (fraction < -0.5) return whole - 1;
        return whole;
    }
    case 13:
        if (x == 0) return fail(kStandardInverseOfZero);
        return 1 / x;
    case 14: return x * x * x;
    case 15:
        if (!(x >= 0)) return fail(kStandardCubeRootOfNegative);
        // Zero passes the test above and comes out right: its logarithm is minus infinity, a third
        // of that is still minus infinity, and the exponential gives 0.
        return std::exp(std::log(x) * 0.3333333333333333);
    case 16: return x * x;
    case 17: return std::exp(x * std::log(10.0));
    case 18: return std::exp(x * std::log(2.0));
    case 19:
        if (!(x > 0)) return fail(kStandardLog2OfNonPositive);
        return std::log(x) / std::log(2.0);
    case 20:
        if (!(x > 0)) return fail(kStandardNonPositiveDeviation);
        // x is the standard deviation of a random draw, so the same x gives a different value at
        // each call and the order of evaluation affects the results.
        return RandomGaussian(0, x);
    default: return fail(kStandardUnknownFunction);
    }
}

// text must have room for 54 characters. That is the longest message, the one about at least 2
// defined objects with 53 characters, and its terminating zero; a longer message needs a larger
// number here and in the callers' buffers.
void RPNExecutionErrorMessage(int code, char* text)
{
    RPNExecutionErrorMessage(code, text, 54);
}

void RPNExecutionErrorMessage(int code, char* text, size_t size)
{
    const char* m;
    switch (code) {
    case kOpcodeInternalError: m = "Internal error"; break;
    case kOpcodeDivisionByZero: m = "Error: Division by Zero"; break;
    case kOpcodeNegativeBasePower: m = "Error: X^Y with X < 0"; break;
    case kOpcodeUnknownInstruction: m = "Internal error 2"; break;
    case kOpcodeUnbalancedStack: m = "Internal error 3"; break;
    case kOpcodeValueNotLoaded: m = "Error: Could not load variable value"; break;
    case kOpcodeNoProgram: m = "Error: Could not load the Opcode"; break;
    case kOpcodeNoValueCallback: m = "Error: Could not load variable Function callbacks"; break;
    case kOpcodeNoStandardCallback: m = "Error: Could not load Standard Function callbacks"; break;
    case kOpcodeVariableFunctionFailed: m = "Error: Could not load Variable Function value"; break;
    case kOpcodeAsinOutOfRange: m = "Error: ASIN of value outside range -1..1"; break;
    case kOpcodeAcosOutOfRange: m = "Error: ACOS of value outside range -1..1"; break;
    case kOpcodeLogeOfNonPositive: m = "Error: LOGE of value <= 0"; break;
    case kOpcodeLog10OfNonPositive: m = "Error: LOG10 of value <= 0"; break;
    case kOpcodeSqrtOfNegative: m = "Error: SQRT of negative number"; break;
    case kOpcodeInverseOfZero: m = "Error: INV of Zero"; break;
    case kOpcodeCubeRootOfNegative: m = "Error: CUBEROOT of negative number"; break;
    case kOpcodeLog2OfNonPositive: m = "Error: LOG2 of value <= 0"; break;
    case kOpcodeNonPositiveDeviation: m = "Error: Standarddeviation <= 0"; break;
    case kOpcodeUnknownStandardFunction: m = "Error: Undefined standard function: internal error"; break;
    case kVariableFunctionUnknown: m = "Error: Undefined Variable Function due to int err"; break;
    case kVariableFunctionTooFewObjects: m = "Error: At Least 2 defined objects needed for Var.Func"; break;
    default: m = "Error: Undefined error"; break;
    }
    // A null text or a size of 0 writes nothing.
    if (text && size) CopyTextWithinSize(text, size, m);
}

// Handles the two codes that concern a whole run itself and leaves the others to
// RPNExecutionErrorMessage. failedObject counts from 0 and is shown from 1, so 4 reads as Object
// 5; a negative number leaves the object out.
std::string FormulaRunErrorMessage(int code, long failedObject)
{
    std::string message;
    if (code == kOpcodeRunNotWritten) {
        message = "Error: Failed to set a new value in the spreadsheet";
    } else if (code == kOpcodeRunAllUndefined) {
        message = "Error: No results stored, since all results where undefined";
    } else {
        char text[256] = {};
        RPNExecutionErrorMessage(code, text, sizeof text);
        message = text;
    }
    if (failedObject >= 0) message += "  Result target: Object " + std::to_string(failedObject + 1);
    return message;
}

// ---------------------------------------------------------------- plain functions

FuctionDefinition::~FuctionDefinition()
{
    // The definition owns its program, so deleting the definition is all a caller has to do.
    if (program) DeleteTheOpcode(program);
}

// Compiles the text after the first equals sign, or the whole text when there is none: "y = a*x +
// b" is compiled as "a*x+b". Answers null when the equation is empty, does not compile or memory
// runs out; otherwise the caller owns the definition.
FuctionDefinition* GenerateVoidPtrToNewCompiledFunction(const char* equation, const char* parameters)
{
    if (!equation || !equation[0]) return nullptr;
    std::string text(equation);
    size_t equals = text.find('=');
    if (equals != std::string::npos) text.erase(0, equals + 1);
    std::string compact;
    for (char c : text)
        if (c != ' ') compact += c;
    // x has to stay first, since FunctionPlotter writes the abscissa into values[0] and
    // PopulateTheParameters refuses position 0. y is not among the names.
    static const char* const kNames[kFunctionNamedValues] = {"x", "a", "b", "c", "d", "e", "f", "g", "h",
                                                             "i", "j", "k", "l", "m", "n", "o", "p", "q",
                                                             "r", "s", "t", "u", "v", "w", "z"};
    SearchableBxNamedObjectList names;
    int ok = 1;
    for (int i = 0; i < kFunctionNamedValues && ok; ++i) names.Insert(kNames[i], &ok);
    if (!ok) return nullptr;
    // The sort must come before the list is used, because PopulateTheParameters looks names up by
    // binary search.
    names.SortObjectList();
    char message[kFormulaMessageSize];
    Opcode* program = CreateOpCodeFromTextStringPlainFunction(compact.data(), &names, message, sizeof message);
    if (!program) return nullptr;
    auto* definition = new (std::nothrow) FuctionDefinition();
    if (!definition) {
        // No definition owns the program yet, so it has to be deleted here.
        DeleteTheOpcode(program);
        return nullptr;
    }
    definition->program = program;
    // The count of parameters read is not looked at, so a text that cannot be read still yields a
    // definition.
    if (parameters && parameters[0]) PopulateTheParameters(definition->values, &names, parameters);
    return definition;
}

// Reads parameters of the form name=number, each closed by a semicolon, and answers how many were
// read, or 0 as soon as one is malformed. Values stored before the bad entry stay: "a=1;b=2" sets
// a and then answers 0, because b has no semicolon. A name given twice keeps its last value, and
// remaining text without an equals sign ends the reading without an error.
int PopulateTheParameters(double* values, SearchableBxNamedObjectList* names, const char* text)
{
    if (!values || !names || !text) return 0;
    std::string rest;
    for (const char* p = text; *p; ++p)
        if (*p != ' ') rest += *p;
    int read = 0;
    while (!rest.empty() && rest.find('=') != std::string::npos) {
        size_t equals = rest.find('=');
        size_t semicolon = rest.find(';');
        if (semicolon == std::string::npos || semicolon < equals || equals == 0) return 0;
        std::string name = rest.substr(0, equals);
        // In "a=1.5;b=2;" the equals sign is at 1 and the semicolon at 5, so three characters from
        // position 2 give "1.5"; erasing six leaves "b=2;" for the next turn.
        std::string number = rest.substr(equals + 1, semicolon - equals - 1);
        int32_t position = names->Howmany() > 0 ? names->DoesItExistReturnAbsolutePosBinarySearch(name.c_str()) : -1;
        // Position 0 belongs to x and cannot be set as a parameter, and the upper bound keeps the
        // write inside the value slots.
        if (position < 1 || position >= kFunctionValueSlots) return 0;
        double v;
        if (!LegalFloatingPointValue(number.c_str(), &v)) return 0;
        values[position] = v;
        rest.erase(0, semicolon + 1);
        ++read;
    }
    return read;
}

// Fills ys with the function's value at each x and answers 1 when at least two points are defined,
// otherwise 0. A point that fails gets UNDEFINED_VALUE and does not stop the others.
int FunctionPlotter::GetDependent(double* xs, double* ys, long count)
{
    if (!definition || !xs || !ys) return 0;
    long defined = 0;
    for (long i = 0; i < count; ++i) {
        // The point is handed over through the shared definition, from which the callback reads it
        // back, so two evaluations of one definition must not overlap. After the loop values[0]
        // still holds the last x.
        definition->values[0] = xs[i];
        double y = UNDEFINED_VALUE;
        int s = ExecuteOpCodeForPlainFunctions(definition->program, FunctionPlotter::GetVariableValueStatic, this,
                                               StandardAritmeticFuction, kNumberOfStandardAritmeticFunctions, &y);
        ys[i] = s == kOpcodeDefined ? y : UNDEFINED_VALUE;
        if (s == kOpcodeDefined) ++defined;
    }
    return defined > 1 ? 1 : 0;
}

// Reports an index outside the slots as an undefined value and still answers 1, so the evaluator
// ends with kOpcodeUndefined and not with kOpcodeValueNotLoaded.
int FunctionPlotter::GetVariableValueStatic(int index, double* out, void* plotter)
{
    auto* self = static_cast<FunctionPlotter*>(plotter);
    if (!out) return 1;
    if (!self || !self->definition || index < 0 || index >= kFunctionValueSlots)
        *out = UNDEFINED_VALUE;
    else
        *out = self->definition->values[index];
    return 1;
}
