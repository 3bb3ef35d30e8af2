#pragma once
// The stack evaluator of compiled formulas (Opcode.h) and the standard functions.
//
// ExecuteOpCode evaluates a formula for one row of a data view through callbacks;
// ExecuteOpCodeForPlainFunctions evaluates a plain function of named scalars (the
// user-defined regression functions, kept compiled in a FuctionDefinition).
//
// Result codes (OpcodeResults.h): kOpcodeDefined; kOpcodeUndefined (a value needed was the
// missing value, a row function had too few values, a variable function could not be
// computed, or a result was not finite); negative codes are errors (RPNExecutionErrorMessage
// gives their texts). Values beyond the 32-bit range (row numbers, variable indices, int,
// nint) are handled in double precision; a row number or index that is not finite or outside
// the view gives kOpcodeUndefined.
#include "model/formula/Opcode.h"
#include "model/formula/OpcodeResults.h"

#include <cstddef>
#include <cstdint>
#include <string>

typedef int (*OpcodeValueCallback)(int row, int variable, double* out, void* user);
typedef double (*OpcodeStandardCallback)(int function, double x, int* status);
typedef int (*OpcodeVariableFunctionCallback)(int row, int variable, int function, double* out, void* user,
                                              long argument);
typedef int (*OpcodePlainValueCallback)(int index, double* out, void* user);

int ExecuteOpCode(Opcode* program, OpcodeValueCallback value, void* user, int row, long rowCount,
                  OpcodeStandardCallback standard, int arithmeticCount, int variableFunctionCount,
                  OpcodeVariableFunctionCallback variableFunction, double* result, long targetVariable);
// The same on a stack the caller made once for a whole run: at least instruction count + 2
// doubles (a smaller one is not used and a stack is made for this call).
int ExecuteOpCode(Opcode* program, OpcodeValueCallback value, void* user, int row, long rowCount,
                  OpcodeStandardCallback standard, int arithmeticCount, int variableFunctionCount,
                  OpcodeVariableFunctionCallback variableFunction, double* result, long targetVariable,
                  double* stack, long stackCapacity);
int ExecuteOpCodeForPlainFunctions(Opcode* program, OpcodePlainValueCallback value, void* user,
                                   OpcodeStandardCallback standard, int arithmeticCount, double* result);

// Status kOpcodeDefined and the value, or a negative status (kStandard…) and the missing value.
double StandardAritmeticFuction(int function, double x, int* status);
// The number of exp among those functions.
inline constexpr int kStandardExpFunction = 9;
// text holds at least 54 bytes; the sized form never writes past size bytes.
void RPNExecutionErrorMessage(int code, char* text);
void RPNExecutionErrorMessage(int code, char* text, size_t size);
// The message of a run over a data view that did not succeed: the code's text (including the
// run's own codes kOpcodeRunNotWritten and kOpcodeRunAllUndefined) and, for a failed object
// (0-based; -1 for none), the object it stopped at, counted from 1.
std::string FormulaRunErrorMessage(int code, long failedObject);

// Storage for the values of a plain function's names: 0 x, 1 to 23 a to w, 24 z. Thirty
// slots are kept, all zero at the start, so that callers counting thirty parameter slots
// find room; only the first 25 have names.
inline constexpr int kFunctionNamedValues = 25;
inline constexpr int kFunctionValueSlots = 30;

struct FuctionDefinition {
    FuctionDefinition() = default;
    ~FuctionDefinition();
    FuctionDefinition(const FuctionDefinition&) = delete;
    FuctionDefinition& operator=(const FuctionDefinition&) = delete;

    Opcode* program = nullptr;                    // owned
    double values[kFunctionValueSlots] = {};
};

// The equation (anything up to its first "=" dropped) compiled over x, a to w and z, with
// the parameters «a=1;b=2;» applied; null on any failure.
FuctionDefinition* GenerateVoidPtrToNewCompiledFunction(const char* equation, const char* parameters);
// Reads «name=value;» assignments into values[position of name] (x cannot be assigned);
// the number read, or 0 at the first assignment that fails (those before it stay).
int PopulateTheParameters(double* values, SearchableBxNamedObjectList* names, const char* text);

class FunctionPlotter {
public:
    explicit FunctionPlotter(FuctionDefinition* definition) : definition(definition) {}
    ~FunctionPlotter() {}
    // ys[i] = f(xs[i]), the missing value where the function fails; 1 when more than one
    // result is defined.
    int GetDependent(double* xs, double* ys, long count);
    // The definition's value at the index; always 1 (the missing value outside the slots).
    static int GetVariableValueStatic(int index, double* out, void* plotter);

private:
    FuctionDefinition* definition;   // not owned
};
