#pragma once
// Views of one worksheet made in memory for the formula tests.
#include "foundation/numeric/UndefinedValue.h"
#include "model/formula/Opcode.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "tests/support/Undefined.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace formulatest {

struct Column {
    std::string name;
    std::vector<double> numbers;        // used for number columns
    std::vector<std::string> texts;     // non-empty: a text column
};

// A view owning one worksheet whose columns are given; rows = the longest column.
inline std::unique_ptr<BXVirtualDataBase> MakeView(const std::vector<Column>& columns)
{
    int ok = 0;
    auto* sheet = new BXDataSheet("S", &ok);
    size_t rows = 0;
    for (const Column& c : columns) rows = std::max(rows, std::max(c.numbers.size(), c.texts.size()));
    for (size_t r = 0; r < rows; ++r) sheet->AppendNewObjectRow(("o" + std::to_string(r)).c_str());
    for (size_t j = 0; j < columns.size(); ++j) {
        const Column& c = columns[j];
        bool text = !c.texts.empty();
        sheet->InsertNewVariableColumn(c.name.c_str(), static_cast<long>(j), text ? kBXSubText : kBXSubNumbers);
        for (size_t r = 0; r < rows; ++r) {
            if (text) {
                if (r < c.texts.size()) sheet->SetValue(static_cast<int>(r), c.name.c_str(), c.texts[r].c_str());
            } else {
                sheet->SetValue(static_cast<long>(r), c.name.c_str(), r < c.numbers.size() ? c.numbers[r] : U);
            }
        }
    }
    auto view = std::make_unique<BXVirtualDataBase>();
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view->InsertDataSheet(sheet, 1);
    view->BuildTheVariableList();
    return view;
}

inline std::vector<int32_t> Codes(const Opcode* p)
{
    return p ? std::vector<int32_t>(p->codes, p->codes + p->instructionCount) : std::vector<int32_t>{};
}

inline std::vector<int32_t> Indices(const Opcode* p)
{
    return p && p->indexCount ? std::vector<int32_t>(p->rowFunctionIndices, p->rowFunctionIndices + p->indexCount)
                              : std::vector<int32_t>{};
}

// Compiles a copy of the text against the view; the message comes back in *message.
struct Compiled {
    Opcode* program = nullptr;
    std::string message;
    ~Compiled()
    {
        if (program) DeleteTheOpcode(program);
    }
};

inline void Compile(BXVirtualDataBase& view, const std::string& text, Compiled* out)
{
    std::vector<char> work(text.begin(), text.end());
    work.push_back(0);
    char message[kFormulaMessageSize] = {};
    out->program = view.CreateOpCodeFromTextString(work.data(), message, sizeof message);
    out->message = message;
}

// One value of a formula evaluated on one row of the view (target variable 0).
inline int EvaluateOnRow(BXVirtualDataBase& view, const std::string& text, int row, double* value)
{
    Compiled c;
    Compile(view, text, &c);
    if (!c.program) return -9999;
    int code = ExecuteOpCode(c.program, BXVirtualDataBase::GetVariableValueStatic, &view, row,
                             view.GetTheNumberOfObjects(), StandardAritmeticFuction,
                             kNumberOfStandardAritmeticFunctions, kNumberOfStandardVariableFunctions,
                             BXVirtualDataBase::GetVariableFunctionValueStatic, value, 0);
    view.DeleteAllExecVarStatObjects();
    return code;
}

} // namespace formulatest
