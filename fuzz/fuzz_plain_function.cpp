// User-defined regression functions are stored as texts with their parameter texts: any
// equation and parameters must compile or be refused, and evaluate to a value or the
// missing value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/formula/OpcodeEvaluator.h"

// The input is the equation, a line break, then the parameters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size > 4096) return 0;
    std::string input(reinterpret_cast<const char*>(data), size);
    input = input.substr(0, input.find('\0'));
    size_t split = input.find('\n');
    std::string equation = input.substr(0, split);
    std::string parameters = split == std::string::npos ? "" : input.substr(split + 1);
    FuctionDefinition* f = GenerateVoidPtrToNewCompiledFunction(equation.c_str(), parameters.c_str());
    if (!f) return 0;
    double xs[] = {-2, 0, 0.5, 3, 1e300}, ys[5];
    FunctionPlotter plotter(f);
    plotter.GetDependent(xs, ys, 5);
    for (double y : ys)
        if (y != y) __builtin_trap();
    delete f;
    return 0;
}
