#pragma once
// The histogram charts drawn over their chart context: the histogram and bihistogram of
// continuous data 11 and 12 (the value axis upright for the "Vert" forms, across for the
// "Hori" forms): the body the chart table names with the direction and the core it runs; the small histogram of a matrix scatter's diagonal cell;
// and the categorical histograms 80 (categories along X, bars upward: the "Hori" forms) and
// 81 (categories along Y: the "Vert" forms) with their pie variant, which no chart type
// reaches.
#include "charts/common/ChartContext.h"
#include "viewer/core/ViewerChartFamilyRecords.h"

class PatternMod;
class VoidPointerStack;
struct ObjectParameters;

// The core of the histogram charts; values2 null draws a histogram, else a bihistogram of
// the two variables (the second growing the other way from count 0).
void GraViewDrawUnivariateHistogramVerticalNew(ChartContext& context, long* variables, double* values,
                                               double* values2, long count, long binCount, RGBColor* fill,
                                               PatternMod* pattern, RGBColor* line, RGBColor* curve,
                                               longRect* unused, WindowRef window, double sd1, double mean1,
                                               double sd2, double mean2, const char* valueTitle,
                                               const char* countTitle, GraphicsPort* port, int kind, int curvePen,
                                               int showNormal, int showCumulativeCurve, int showCumulativePoints,
                                               ObjectParameters** objects, int32_t* definedIndex, char** names);
void GraViewDrawUnivariateHistogramHorizontalNew(ChartContext& context, long* variables, double* values,
                                                 double* values2, long count, long binCount, RGBColor* fill,
                                                 PatternMod* pattern, RGBColor* line, RGBColor* curve,
                                                 longRect* unused, WindowRef window, double sd1, double mean1,
                                                 double sd2, double mean2, const char* valueTitle,
                                                 const char* countTitle, GraphicsPort* port, int kind,
                                                 int curvePen, int showNormal, int showCumulativeCurve,
                                                 int showCumulativePoints, ObjectParameters** objects,
                                                 int32_t* definedIndex, char** names);

// Whether the core turns the values it is given into whole numbers in place (the palette's
// integer mode without manual bins): its caller then hands it arrays of its own.
bool TheHistogramRewritesItsValues(ChartContext& context);

// Serves a pending request for a histogram's bin table: the rows (HistogramBinRecord,
// attached pointers 0 and 1 the variables' names) become a result table queued for the
// page; the rows stay the caller's. Resets the request.
void BuildIfRequiredTheTableForUnivariateHist(ChartContext& context, VoidPointerStack* bins);

// The histogram of a matrix scatter's diagonal cell over the cell's X range (xMin to xMax);
// values are sorted in place (the caller's array).
void GraViewDrawUnivariateHistogramForMatrixScatter(ChartContext& context, double xMin, double yMin, double xMax,
                                                    double yMax, double* values, ObjectParameters** objects,
                                                    long count, long bins, RGBColor* fill, PatternMod* pattern,
                                                    RGBColor* frame, RGBColor* curve, longRect* cell,
                                                    WindowRef window, double deviation, double mean,
                                                    GraphicsPort* port, int first, int second, int normalCurve,
                                                    int cumulativeCurve);

using CategoryHistogramCall = viewerrecords::CategoryHistogramCall;

// The pie variant: on screen a pie of the counts in first-occurrence order, in print the
// bars without axes.
void NewDrawUnivariateCategoryDistributionPieShapeEntry(int16_t depth, int16_t flags, GDHandle device,
                                                        SRefCon viewer);
void NewDrawUnivariateCategoryDistributionPieShape(ChartContext& context);
void NewUnivariateCategoryDistributionPieShapePrintOrPict(ChartContext& context);
void PrintPageCategoryDistributionPieBye(ChartContext& context);

// The core of the categorical charts and its three forms (categories along Y, along X, and
// the pie variant's bare bars).
void DrawTheCategoryHistogramCore(ChartContext& context, const CategoryHistogramCall& call);
void GraViewDrawUnivariateCategoryHistogramVertical(ChartContext& context, const CategoryHistogramCall& call);
void GraViewDrawUnivariateCategoryHistogramHorizontal(ChartContext& context, const CategoryHistogramCall& call);
void GraViewDrawUnivariateCategoryPie(ChartContext& context, const CategoryHistogramCall& call);
// Serves a pending request for the count table (CategoryRecord rows, the caller's); resets
// the request.
void BuildIfRequiredTheTableForCategoricalHist(ChartContext& context, VoidPointerStack* categories);

// The body the chart table names as its charts' drawer, with their difference as the
// parameter.
void DrawTheHistogramChart(ChartContext& c, GraphicsPort* port, bool upright);

// The body the chart table names as its charts' drawer, with their difference as the
// parameter.
void DrawTheCategoryChart(ChartContext& context, GraphicsPort* port, bool vertical, bool pie);
