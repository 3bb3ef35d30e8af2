#pragma once
// The stacked column and bar charts (8, 9), with lines (105, 106) and the stacked areas with
// lines (107, 108), drawn over their chart context: one drawing of the family, which the
// chart table names for each chart type with its form as the parameter; and the layouts no
// chart type selects (columns from the datum, the floating columns of neighbouring
// variables).
#include "charts/common/ChartContext.h"

// What the family's chart types draw differently.
struct StackedVariant {
    bool bars = false;    // categories along Y (9, 106)
    bool lines = false;   // a second list of variables drawn as lines (105 to 108)
    bool areas = false;   // stacked areas only, with no Type pop-up (107, 108)
    bool datum = false;   // one column a variable side by side from the datum (Type 6 of 8, 9)
    // The third column layout: on screen one floating column per pair of neighbouring
    // variables (v to v + 1); in print the stacked columns by Type, every object kept.
    bool pairs = false;
    bool third = false;
};

inline constexpr StackedVariant kColumns{false, false, false}, kBars{true, false, false},
    kColumnsAndLines{false, true, false}, kBarsAndLines{true, true, false}, kAreasAndLinesAlongX{false, true, true},
    kAreasAndLinesAlongY{true, true, true}, kColumnsFromTheDatum{false, false, false, true},
    kBarsFromTheDatum{true, false, false, true}, kFloatingColumns{false, false, false, false, true, false},
    kThirdColumnsInPrint{false, false, false, false, false, true};

// The family's drawing of one form in the pane's frame, on screen or in print as the
// context's output says. The plain columns and bars (8, 9) follow pop-up 0: its datum layout
// draws them from the datum, and the bars' value 7 draws nothing.
void DrawTheStackedChartOfForm(ChartContext& context, StackedVariant form);
