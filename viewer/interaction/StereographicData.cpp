// What kind of directional data the stereographic charts are given, from the main types
// and marks of the loaded chart's X and Y variables and from the dip values themselves.
#include "viewer/core/ViewerInteraction.h"

#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"

int ViewerInteraction::WhatKindOfDataAreWeProvidingToStereographics(double** columns, long count)
{
    if (!chart.dataView) return 1;
    VariableDescription* x = chart.dataView->GetVariableDescriptionForTableWindow(static_cast<long>(chart.picks[0]));
    if (!x) return 1;
    VariableDescription* y = chart.dataView->GetVariableDescriptionForTableWindow(static_cast<long>(chart.picks[1]));
    if (!y) return 1;
    const BXMainVariableType xType = x->GetVariableMainType();
    if (y->GetVariableMainType() != kBXDipPlunge || (xType != kBXTrend && xType != kBXAzimuth)) return 1;
    // A dip of 101 or more (the undefined value among them) cannot be a dip: the column
    // holds something else in the dip's place.
    if (columns && columns[1])
        for (long i = 0; i < count; ++i)
            if (columns[1][i] >= 101.0) return 2;
    if (xType == kBXTrend) return 1;
    if (y->IsDip90degCounter()) return 3;
    if (x->IsAzimuthAzimuthOfDip()) return 4;
    return 2;
}
