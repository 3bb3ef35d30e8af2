#pragma once
// The axis sets the axis dialogs' tests install: four axes told apart by their ranges, so a
// case sees which axis the controls show and which one a change reached; and the entries of
// a matrix scatter's set of variables' axes.
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/worksheet/VariableDescription.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// Axis i (lower X, left Y, upper X, right Y) runs from first + i to last + i by step, with
// fonts of 12 and 10 points; `more` sets what else a dialog's cases tell apart.
inline std::unique_ptr<AxisProperty> FourTestAxes(double first, double last, double step,
                                                  const std::function<void(AxisPropertyItem*, int)>& more = {})
{
    auto record = std::make_unique<AxisProperty>();
    AxisPropertyItem* items[4] = {new AxisPropertyItem, new AxisPropertyItem, new AxisPropertyItem,
                                  new AxisPropertyItem};
    for (int i = 0; i < 4; ++i) {
        items[i]->SetMin(first + i);
        items[i]->SetMax(last + i);
        items[i]->SetStep(step);
        items[i]->SetAxisFontSizes(12, 10);
        if (more) more(items[i], i);
    }
    record->InsertLowerXAxis(items[0]);
    record->InsertLeftYAxis(items[1]);
    record->InsertUpperXAxis(items[2]);
    record->InsertRightYAxis(items[3]);
    return record;
}

// A variable's name and the side its entry stands for.
struct TestAxisEntry {
    const char* name;
    WhichAxisAreWeGoingToDraw side;
};

// The entries added to the set as numbers with two decimals over 0 to `top` by `step`: the
// positions the set answers, in order (-1 for one it refused).
inline std::vector<int32_t> AddTheTestAxisEntries(SingleVariableParametersForMatrixScatter* set,
                                                  std::initializer_list<TestAxisEntry> entries, double top, double step)
{
    VariableFormatRec format{};
    format.decimals = 2;
    format.kind = kMenuNumber;
    std::vector<int32_t> at;
    for (const TestAxisEntry& e : entries)
        at.push_back(set->AddOrReplaceVariable(const_cast<char*>(e.name), &format, 0, 0, top, top, step, e.side));
    return at;
}
