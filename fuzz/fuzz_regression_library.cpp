// Regression library files of any bytes: the reader keeps only functions whose equation
// compiles and whose texts fit their record fields, terminated within them, and every kept
// parameter text parses without reading past itself.
#include "dialogs/curvefit/RegressionLibrary.h"
#include "dialogs/curvefit/UserRegressionFit.h"
#include "foundation/collections/NamedObjectList.h"
#include "fuzz/FuzzInputFile.h"
#include "model/formula/OpcodeEvaluator.h"
#include "platform/files/Files.h"
#include "prefs/curvefit/CurveFitDefinitions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
class QuietComputation : public UserRegressionComputation {
public:
    void InsertMessage(const char*) override {}
    SearchableBxNamedObjectList* Names() { return names; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    FSSpec file;
    if (FSPathMakeFSSpec(path.c_str(), &file) != noErr) return 0;
    SearchableBxNamedObjectList list;
    const long added = ReadRegressionLibraryFile(&file, &list);
    if (added != list.Howmany()) __builtin_trap();
    static QuietComputation computation;
    for (int32_t i = 0; i < list.Howmany(); ++i) {
        auto* r = static_cast<LibraryFunctionForCurveFits*>(list.GetPointerToDataAbsolutePos(i));
        if (!r || !std::memchr(r->equation, 0, sizeof r->equation) || !std::memchr(r->parameters, 0, sizeof r->parameters))
            __builtin_trap();
        std::string equation = r->equation;
        if (!TestThisCurrentFunction(equation)) __builtin_trap();
        double slots[kRegressionSlots] = {};
        computation.PopulateTheParameters(slots, computation.Names(), r->parameters);
        delete computation.GenerateVoidPtrToNewCompiledFunction(r->equation, r->parameters);
    }
    while (list.Howmany() > 0) DeleteLibraryFunction(&list, 0);
    return 0;
}
