#pragma once
// The Y range of the box chart by two split groups before the automatic scaling rounds it.
// Its cells are dense (every combination of the two groups' categories), so an empty cell
// is ordinary: it adds nothing to any range, and only the whisker scan counts it as
// insufficient data.
#include "charts/distribution/BoxFigures.h"

#include <vector>

// The chart's style of a "Type:" value: 1 and 2 give 1, 3 and 4 give 2, 5 to 13 give v − 2,
// 14 gives 7 (with the category-line mark), 15 gives 13.
int TwoGroupBoxStyleOfType(int type);

struct TwoGroupBoxRange {
    double low = 0, high = 0;
    bool statisticsFailed = false;   // pane condition 11: the chart is drawn all the same
};

// `cells` in drawing order; `style` as above with `categoryLine` for "Type:" 14, which draws
// the line through the medians and so takes the medians' range; `whisk` and `add` the
// second and third pop-ups; `allPoints` check box 1; `errorFactor` the viewer's error-bar
// range factor. The data extent starts every range; whisker kinds 2, 4 and 6 (those that
// mark no values beyond the whiskers), with `allPoints` off, narrow it to the first cell's
// whisker interval before the other cells widen it; the bar styles 3 to 6 take in zero.
TwoGroupBoxRange TwoGroupBoxYRange(const std::vector<BoxColumnSummary>& cells, int style, bool categoryLine,
                                   int whisk, int add, bool allPoints, double errorFactor);
