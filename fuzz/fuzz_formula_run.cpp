// Formulas are typed by users and read back from stored worksheets: any text must compile
// or be refused with a terminated message, and a compiled program must run over the rows
// of a view of numbers and texts without reading or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/formula/Opcode.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"

namespace {
// Five variables over three rows: numbers with an empty cell, a text column and the target.
BXVirtualDataBase* TheView()
{
    static BXVirtualDataBase* view = nullptr;
    if (view) return view;
    int ok = 0;
    auto* sheet = new BXDataSheet("fuzz", &ok);
    for (int r = 0; r < 3; ++r) sheet->AppendNewObjectRow(("o" + std::to_string(r)).c_str());
    const char* numbers[] = {"A", "B", "Na 2 O"};
    const double values[3][3] = {{1, -2, 0}, {2.5, UNDEFINED_VALUE, 1e300}, {0, 3, -1e-300}};
    for (int j = 0; j < 3; ++j) {
        sheet->InsertNewVariableColumn(numbers[j], j, kBXSubNumbers);
        for (int r = 0; r < 3; ++r) sheet->SetValue(static_cast<long>(r), numbers[j], values[j][r]);
    }
    sheet->InsertNewVariableColumn("Text", 3, kBXSubText);
    const char* texts[] = {"7", "abc", ""};
    for (int r = 0; r < 3; ++r) sheet->SetValue(r, "Text", texts[r]);
    sheet->InsertNewVariableColumn("Target", 4, kBXSubNumbers);
    view = new BXVirtualDataBase();
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view->InsertDataSheet(sheet, 1);
    view->BuildTheVariableList();
    return view;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made || size > 4096) return 0;
    BXVirtualDataBase* view = TheView();
    std::vector<char> text(data, data + size);
    text.push_back(0);
    char message[40];
    std::memset(message, 'z', sizeof message);
    Opcode* program = view->CreateOpCodeFromTextString(text.data(), message, 32);
    if (!program) {
        if (!std::memchr(message, 0, 32) || message[32] != 'z') __builtin_trap();
        return 0;
    }
    for (int row = 0; row < 3; ++row) {
        double result = 0;
        int code = ExecuteOpCode(program, BXVirtualDataBase::GetVariableValueStatic, view, row, 3,
                                 StandardAritmeticFuction, kNumberOfStandardAritmeticFunctions,
                                 kNumberOfStandardVariableFunctions, BXVirtualDataBase::GetVariableFunctionValueStatic,
                                 &result, 4);
        view->DeleteAllExecVarStatObjects();
        if (code == kOpcodeDefined && (result != result || result == UNDEFINED_VALUE)) __builtin_trap();
        if (code != kOpcodeDefined && result != UNDEFINED_VALUE) __builtin_trap();
    }
    long failedRow = 7;
    int code = view->ExcuteOpcodeOnVirtualDatabase(program, 4, &failedRow);
    if ((code == kOpcodeDefined || code == kOpcodeRunAllUndefined) ? failedRow != -1 : (failedRow < 0 || failedRow > 2)) __builtin_trap();
    DeleteTheOpcode(program);
    return 0;
}
