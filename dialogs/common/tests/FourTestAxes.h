#pragma once
// The axis set the axis dialogs' tests install: four axes told apart by their ranges, so a
// case sees which axis the controls show and which one a change reached.
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"

#include <functional>
#include <memory>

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
