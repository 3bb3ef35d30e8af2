#pragma once
// Why a chart drawer could not draw as asked: the condition it raises with the viewer's
// DrawViewerGraphPaneTips, which turns it into display-message keys for the hints palette.
// The values are the numbers the drawers and the message table agree on; the type is
// 32-bit so that any number a caller passes stays a value the viewer can refuse (above 38).
enum ViewerPaneErrorCondition : int {
    PaneInsufficientSelections = 0,           // a required selection is missing or unusable
    PaneNoValidData = 1,                      // the selection gives no drawable data
    PaneNoMessage = 2,                        // nothing is posted
    PaneKaplanMeierDuplicateTime = 3,         // survival curve: a duplicate time
    PaneKaplanMeierIncreasingSubjects = 4,    // survival curve: subjects increase
    PaneKaplanMeierNegativeCensor = 5,        // survival curve: a negative censored count
    PaneKaplanMeierNegativeDeath = 6,         // survival curve: a negative death count
    PaneKaplanMeierMismatch = 7,              // survival curve: columns that do not match
    PaneBarsTooNarrow = 8,                    // the bars do not fit
    PaneAverageOfZero = 9,                    // a percentage difference over a zero average
    PaneRatioWithZeroDivisor = 10,            // a ratio with a zero divisor
    PaneInsufficientDataForStatistics = 11,   // too few values for the box statistics
    PaneSomeDataNotPlottedInHistogram = 12,   // values fell outside the bins
    PaneFailedRegression = 13,                // a curve fit failed
    PaneNoDataVariability = 14,               // every value the same
    PaneTooSmallCell = 15,                    // matrix cells too small to draw
    PaneNoValidDataOrMoreThan1000 = 16,       // cluster diagram: no data or above 1,000 objects
    PaneNoValidDataOrLessThan2 = 17,          // cluster diagram: no data or fewer than 2 objects
    PaneNegativeValues = 18,                  // negative values the chart cannot take
    PaneNoValidDataForPie = 19,               // no data a pie can show
    PaneDataOutOfRangeForRose = 20,           // an angle outside 0 to 360
    PaneNoVoronoiPossible = 21,               // the Voronoi diagram cannot be built
    PaneQuartzOnlyChart = 22,                 // the chart draws only in Quartz mode
    PaneNoStratigraphicColumns = 23,          // a stratigraphic diagram without columns
    PaneLargeDataSetBlocked = 24,             // a data set too large for the chart
    PaneXEqualsYSelections = 25,              // X and Y are the same variable
    PaneSelectionsMustDiffer = 26,            // the selections must all differ
    PaneTooManyPointsForPie = 27,             // too many slices for a pie
    PaneTooManyPointsForChart = 28,           // too many objects for the chart
    PaneOutside100Percent = 29,               // percentages beyond 100
    PaneAllZeroProportions = 30,              // a proportion of a zero or negative value
    PaneInsufficientObjects = 31,             // fewer than 2 objects defined
    PaneNegativeIllegalValues = 32,           // negative values the series cannot take
    PaneNegativeOrZeroIllegalValues = 33,     // a count or sample size zero or negative
    PaneNegativeStackedValues = 34,           // a negative stacked value
    PaneIncompatibleComparativeHistogram = 35,// selections a comparative histogram cannot use
    PaneTwoOrFewerContourLabels = 36,         // two or fewer contour labels (contour charts only)
    PaneTernaryErrorBarUnable = 37,           // ternary error regions cannot be drawn (fixed text)
    PaneObjectsRemovedByCompaction = 38,      // objects left out of a cluster diagram (fixed text)
};

// The last condition the message table knows; anything above it posts nothing.
inline constexpr ViewerPaneErrorCondition kLastViewerPaneErrorCondition = PaneObjectsRemovedByCompaction;
