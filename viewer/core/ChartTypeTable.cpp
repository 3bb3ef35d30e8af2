// The chart-type table: one row per chart-type number (what each field means is said in the
// header). The header's grid is built from the rows with a cell, in their buttons' menu
// order; the dispatches, the gallery and the palette's chart types without a cell read the
// rows directly.
//
// The matrix scatter (44) and the mosaic matrix (94) close the menus of their families, the
// scatters and the statistical charts: added last, they leave every other item, and the item
// a viewer file remembers for a button, where it was.
#include "viewer/records/ChartTypeTable.h"

#include "charts/business/MultiLineCharts.h"
#include "charts/common/ChartTableDrawers.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/scatter/ScatterCharts.h"
#include "charts/line/LineCharts.h"
#include "charts/category_line/CategoryLineCharts.h"
#include "charts/category_line/DoubleAxisCategoryLineCharts.h"
#include "charts/category_line/ValueHistograms.h"
#include "charts/double_axis/DoubleAxisCharts.h"
#include "charts/business/Pie3DChart.h"
#include "charts/business/WaterfallCharts.h"
#include "charts/contour/GridderChart.h"
#include "charts/contour/MatrixWithColorPalette.h"
#include "charts/contour/SurfaceChart.h"
#include "charts/contour/TernaryCharts.h"
#include "charts/contour/VoronoiChart.h"
#include "charts/distribution/BoxWhiskerCharts.h"
#include "charts/distribution/HistogramCharts.h"
#include "charts/distribution/ProbabilityCharts.h"
#include "charts/grouped/DotPlotCharts.h"
#include "charts/grouped/GroupedCharts.h"
#include "charts/contour/XYZContourChart.h"
#include "charts/heatmap/HeatMap.h"
#include "charts/opengl3d/ThreeDCharts.h"
#include "charts/pie/BubbleChart.h"
#include "charts/qc/ControlCharts.h"
#include "charts/pie/MultipleSeriesCharts.h"
#include "charts/pie/PieGridCharts.h"
#include "charts/pie/SpiderChart.h"
#include "charts/pie/XYGlyphCharts.h"
#include "charts/stacked/StackedCharts.h"
#include "charts/statcharts/StatisticsCharts.h"
#include "charts/survival/SurvivalCharts.h"
#include "charts/structural/FryDiagram.h"
#include "charts/structural/PolarChart.h"
#include "charts/structural/RoseCharts.h"
#include "charts/structural/StereogramCharts.h"
#include "charts/structural/VectorCharts.h"
#include "charts/thematic/SequenceAlignment.h"
#include "charts/thematic/StratigraphicDiagram.h"
#include "charts/thematic/ThematicPointsInPolygon.h"
#include "charts/thematic/ThematicPolygonMap.h"
#include "charts/thematic/ThematicPolylineMap.h"
#include "charts/windrose/WindRoseCharts.h"

#include "foundation/text/CoreText.h"
#include "foundation/text/StringHolders.h"

#include <cstdio>

namespace {
using V = BXGraphicsViewerWindow;

// clang-format off
const ChartTypeRow kChartTypeRows[kChartTypeCount] = {
    {bxHorizontalLineID, ChartFamily::kLinesAndSeries, {1, 1, 16}, {2, 20, 8}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawTheSeriesChart, SeriesChartKind{true, true}>, "@ NewHorizontalLineChart without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawTheSeriesChart, SeriesChartKind{true, true}>,
     {"Line Series Along X", "One or more Y variables as lines, sorted along one X variable."}},
    {bxVerticalLineID, ChartFamily::kLinesAndSeries, {1, 2, 17}, {2, 20, 8}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawTheSeriesChart, SeriesChartKind{false, true}>, "@ NewVerticalLineChart without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawTheSeriesChart, SeriesChartKind{false, true}>,
     {"Line Series Along Y", "One or more X variables as lines, sorted along one Y variable."}},
    {bxXValueHistID, ChartFamily::kColumnsBarsAndAreas, {2, 8, 35}, {2, 2, 8}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheValueHistogramInItsFrame, true>, "@ value histogram X without viewer">, &ChartDrawerOf<&DrawTheValueHistogramInItsFrame, true>,
     {"X-Y Columns and Areas", "Columns or areas of Y values standing at their X positions."}},
    {bxYValueHistID, ChartFamily::kColumnsBarsAndAreas, {2, 9, 36}, {2, 2, 8}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheValueHistogramInItsFrame, false>, "@ value histogram Y without viewer">, &ChartDrawerOf<&DrawTheValueHistogramInItsFrame, false>,
     {"X-Y Bars and Areas", "Bars or areas of X values lying at their Y positions."}},
    {bxTernaryScatterID, ChartFamily::kScatters, {0, 10, 9}, {3, 1, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&ternary_charts::DrawTheTernaryScatterBody>, "@ 4567ye4tg2qq">, &ChartBodyInThePaneFrame<&ternary_charts::DrawTheTernaryScatterBody>,
     {"Ternary Scatter", "Three variables as proportions of their sum inside a triangle."}},
    {bx3DScatterID, ChartFamily::kThreeD, {}, {4, 1, 6}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheThreeDChartInItsFrame, &DrawTheThreedSpinWalls>, "@ ajlsdfhlasdfhlsdhlhlsfiuqeiru9874568v nmu708m">, &ChartDrawerOf<&DrawTheThreeDChartInItsFrame, &DrawTheThreedSpinWalls>,
     {"3-D Scatter", "X, Y and Z as points in a box with walls; a fourth variable colours them."}},
    {bx3DSpinningScatterID, ChartFamily::kThreeD, {}, {3, 1, 5}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheThreeDChartInItsFrame, &DrawTheThreedSpinStand>, "@ LLLK676769jkasn UIWR">, &ChartDrawerOf<&DrawTheThreeDChartInItsFrame, &DrawTheThreedSpinStand>,
     {"Spinning 3-D Scatter", "X, Y and Z as points in space, turned freely by the rotation sliders."}},
    {bxBubbleScatterID, ChartFamily::kScatters, {0, 11, 12}, {4, 0, 7}, &ChartDrawingLoopEntry<&ChartDrawnInThePaneFrame<&DrawTheBubbleChart>, "@ ent bubble">, &ChartDrawnInThePaneFrame<&DrawTheBubbleChart>,
     {"Bubble Chart", "X-Y positions whose bubble size shows a third variable, colour an optional fourth."}},
    {bxBarAreaLineCat_Y_Value_X_Cat_ID, ChartFamily::kColumnsBarsAndAreas, {2, 1, 28}, {3, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheStackedChartOfForm, kColumns>, "@9090j56ddd">, &ChartDrawerOf<&DrawTheStackedChartOfForm, kColumns>,
     {"Stacked Columns and Areas", "Numeric series stacked as columns or areas over the categories of a text variable."}},
    {bxBarAreaLineCat_X_Value_Y_Cat_ID, ChartFamily::kColumnsBarsAndAreas, {2, 2, 29}, {3, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheStackedChartOfForm, kBars>, "@m7gggaap0">, &ChartDrawerOf<&DrawTheStackedChartOfForm, kBars>,
     {"Stacked Bars and Areas", "Numeric series stacked as horizontal bars or areas over categories."}},
    {bx3DHistogramID, ChartFamily::kThreeD, {2, 7, 34}, {3, 3, 4}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheThreeDChartInItsFrame, &DrawTheThreedHistogramStandNew>, "@ maltsdnioertunNNs5012546Gh">, &ChartDrawerOf<&DrawTheThreeDChartInItsFrame, &DrawTheThreedHistogramStandNew>,
     {"3-D Columns", "Columns, pyramids, areas, bands and prisms of series over categories in 3-D."}},
    {bxUnivariateHistHorisontalID, ChartFamily::kDistributionsAndProbability, {7, 2, 68}, {1, 50, 2}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheHistogramChart, true>, "@ ent dist">, &ChartBodyInThePaneFrame<&DrawTheHistogramChart, true>,
     {"Histogram (Horizontal)", "The distribution of one variable in bins; two variables give a bihistogram."}},
    {bxUnivariateHistverticalID, ChartFamily::kDistributionsAndProbability, {7, 1, 67}, {1, 50, 2}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheHistogramChart, false>, "@ ent dist">, &ChartBodyInThePaneFrame<&DrawTheHistogramChart, false>,
     {"Histogram (Vertical)", "The distribution of one variable in bins, standing columns; two give a bihistogram."}},
    {bxSimpleObjectPieID, ChartFamily::kPiesGlyphsAndSpiders, {3, 1, 41}, {1, 2, 1}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawThePieGridInItsFrame, PieGridShape::kPie>, "@ ent pie">, &ChartDrawerOf<&DrawThePieGridInItsFrame, PieGridShape::kPie>,
     {"Pie Chart", "The shares of one or more variables as pie slices."}},
    {bxPieScatterID, ChartFamily::kPiesGlyphsAndSpiders, {3, 5, 44}, {4, 0, 10}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheXYGlyphChartInItsFrame, XYGlyphForm::kPie>, "@ ent xy glyph">, &ChartDrawerOf<&DrawTheXYGlyphChartInItsFrame, XYGlyphForm::kPie>,
     {"Pies at X-Y Points", "A small pie of the chosen variables at each object's X-Y position."}},
    {bxContourXYID, ChartFamily::kContoursSurfacesAndGridding, {4, 1, 48}, {3, 0, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&xyz_contour_chart::DrawTheContourBody>, "@ xyz contour entry without viewer">, &ChartBodyInThePaneFrame<&xyz_contour_chart::DrawTheContourBody>,
     {"X-Y-Z Contour", "Contours of a Z variable over scattered X-Y points."}},
    {bxContourMapID, ChartFamily::kContoursSurfacesAndGridding, {4, 2, 49}, {1, 2, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&matrix_palette_chart::DrawTheMatrixBody>, "@ dfgdfgghjASDASDASDe45f546grtd">, &ChartBodyInThePaneFrame<&matrix_palette_chart::DrawTheMatrixBody>,
     {"Matrix Contour", "Contours or a colour matrix of gridded worksheet values."}},
    {bxContourTernaryID, ChartFamily::kContoursSurfacesAndGridding, {4, 3, 51}, {4, 1, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&ternary_charts::DrawTheTernaryContourBody>, "@ 345rtyushqjfrt639k">, &ChartBodyInThePaneFrame<&ternary_charts::DrawTheTernaryContourBody>,
     {"Ternary Contour", "Contours of a fourth variable inside a ternary triangle."}},
    {bxContour3DID, ChartFamily::kThreeD, {}, {1, 2, 3}, &ThreedSurfaceNewModelEntry, &Contour3DPrintOrPict,
     {"3-D Surface", "A surface over gridded worksheet values."}},
    {bxStratigraphic1ID, ChartFamily::kMapsAndStratigraphy, {}, {2, 2, 89}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&stratigraphic_diagram::DrawTheColumnDiagram>, "@ WrhOOO Y H J K nxx3 6777666 55 2">, &ChartBodyInThePaneFrame<&stratigraphic_diagram::DrawTheColumnDiagram>,
     {"Stratigraphic Column", "Columns of layers along a depth variable, designed in the stratigraphic designer."}},
    {bxStratigraphic2ID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxStructuralContourID, ChartFamily::kStructuralAndDirectional, {}, {2, 100, 100}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheStereogramChart, true>, "@ contoured stereogram without viewer">, &ChartBodyInThePaneFrame<&DrawTheStereogramChart, true>,
     {"Stereonet Contour", "Density contours of orientations (azimuth and dip) on a stereographic net."}},
    {bxStructuralScatterID, ChartFamily::kStructuralAndDirectional, {}, {2, 100, 100}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheStereogramChart, false>, "@ stereogram scatter without viewer">, &ChartBodyInThePaneFrame<&DrawTheStereogramChart, false>,
     {"Stereonet Scatter", "Orientations (azimuth and dip) as poles or planes on a stereographic net."}},
    {bxStructuralRoseID, ChartFamily::kStructuralAndDirectional, {}, {1, 2, 99}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheDirectionalChart, DirectionalChart::Rose>, "@ rose diagram without viewer">, &ChartBodyInThePaneFrame<&DrawTheDirectionalChart, DirectionalChart::Rose>,
     {"Rose Diagram", "Directions counted in sectors around a circle."}},
    {bxBinaryScatterID, ChartFamily::kScatters, {0, 1, 0}, {2, 0, 0}, &NewBinaryScatterEntry, &NewBinaryScatterPrintOrPict,
     {"X-Y Scatter", "One or more Y variables against one X variable, each object a marker; lines, fills and curve fits on request."}},
    {bxNOTUSEDScatterID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxNOTUSEDC1plusC2vsDepthID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxNOTUSED13C1vsDepthID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxNOTUSEDC1ToC5And13C1vsDepthID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxNOTUSED13C1vs1OvercarbonNumberID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxNOTUSEDCombinedTemplateID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxHierClusterID, ChartFamily::kStatisticalAndClinical, {}, {1, 50, 50}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&cluster_diagram_chart::DrawTheClusterBody>, "@ kfyusjsjsuwu3745KKK">, &ChartBodyInThePaneFrame<&cluster_diagram_chart::DrawTheClusterBody>,
     {"Cluster Dendrogram", "A hierarchical clustering of the objects as a tree."}},
    {bxSpiderID, ChartFamily::kPiesGlyphsAndSpiders, {6, 1, 47}, {1, 2, 92}, &ChartDrawingLoopEntry<&ChartDrawnInThePaneFrame<&DrawTheSpiderChart>, "@ ent spider">, &ChartDrawnInThePaneFrame<&DrawTheSpiderChart>,
     {"Spider (Radar) Chart", "Each object a profile over three or more spokes, one per variable."}},
    {bxBinarySeriesHorisontal, ChartFamily::kScatters, {0, 2, 1}, {2, 0, 53}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawTheSeriesChart, SeriesChartKind{true, false}>, "@ NewHorisonalScatterSeriesChart without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawTheSeriesChart, SeriesChartKind{true, false}>,
     {"Horizontal Scatter Series", "Several Y variables as marker series along one X variable."}},
    {bxBinarySeriesVertical, ChartFamily::kScatters, {0, 3, 2}, {2, 0, 53}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawTheSeriesChart, SeriesChartKind{false, false}>, "@ NewVerticalScatterSeriesChart without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawTheSeriesChart, SeriesChartKind{false, false}>,
     {"Vertical Scatter Series", "Several X variables as marker series along one Y variable."}},
    {bxBinarySeriesHorizontalDoubleY, ChartFamily::kScatters, {0, 6, 5}, {3, 0, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxBinarySeriesHorizontalDoubleY>, "@ imkbbm vbc6vd7vhthk8522rbrlaa">, &ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxBinarySeriesHorizontalDoubleY>,
     {"Double-Y Scatter Series", "Two groups of Y series, each against its own Y axis, along one X variable."}},
    {bxBinarySeriesVerticalDoubleX, ChartFamily::kScatters, {0, 7, 6}, {3, 0, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxBinarySeriesVerticalDoubleX>, "@ klsdf,mnr7835nlkjsd0rsaj">, &ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxBinarySeriesVerticalDoubleX>,
     {"Double-X Scatter Series", "Two groups of X series, each against its own X axis, along one Y variable."}},
    {bxHorizontalLineDiaDoubleY, ChartFamily::kLinesAndSeries, {1, 5, 20}, {3, 20, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxHorizontalLineDiaDoubleY>, "@ imkbbm vbc6vd7vhthk8522rbrlaa">, &ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxHorizontalLineDiaDoubleY>,
     {"Double-Y Line Series", "Two groups of line series, each against its own Y axis."}},
    {bxVerticalLineDiaDoubleX, ChartFamily::kLinesAndSeries, {1, 6, 21}, {3, 20, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxVerticalLineDiaDoubleX>, "@ klsdf,mnr7835nlkjsd0rsaj">, &ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxVerticalLineDiaDoubleX>,
     {"Double-X Line Series", "Two groups of line series, each against its own X axis."}},
    {bxGeochemicalSpider, ChartFamily::kPiesGlyphsAndSpiders, {}, {1, 20, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheGeochemicalSpiderChart>, "@ geochemical spider without viewer">, &ChartBodyInThePaneFrame<&DrawTheGeochemicalSpiderChart>,
     {"Geochemical Spider Diagram", "Element concentrations normalised to a reference, as lines over the elements of a definition."}},
    {bxKaplanMeyer, ChartFamily::kStatisticalAndClinical, {7, 8, 78}, {2, 20, 53}, &ChartDrawingLoopEntry<&DrawTheSurvivalChartInItsFrame, "@ 9431425nllbk">, &DrawTheSurvivalChartInItsFrame,
     {"Survival Chart", "Survival probabilities over time."}},
    {bxBoxAndWhisker, ChartFamily::kDistributionsAndProbability, {7, 5, 74}, {1, 20, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheBoxWhiskerChartInItsFrame, 41>, "@ ent box">, &ChartDrawerOf<&DrawTheBoxWhiskerChartInItsFrame, 41>,
     {"Box and Whisker", "Box, percentile, mean bar, line and diamond charts of one or more variables."}},
    {bxPolarDiagram, ChartFamily::kStructuralAndDirectional, {6, 2, 66}, {2, 0, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawThePolarChart>, "@ 9431425nllbk">, &ChartBodyInThePaneFrame<&DrawThePolarChart>,
     {"Polar Chart", "Radius against angle."}},
    {bxContour3DIDXY, ChartFamily::kThreeD, {}, {4, 2, 3}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&surface_chart::DrawTheSurfaceBody>, "@ dfgdfgghjASDASDASDe45f546grtd">, &ChartBodyInThePaneFrame<&surface_chart::DrawTheSurfaceBody>,
     {"3-D X-Y-Z Surface", "A triangulated surface over scattered X-Y points with heights Z."}},
    {bxTheMatrixScatterID, ChartFamily::kScatters, {0, 14, 13}, {2, 0, 0}, &NewMatrixScatterEntry, &NewMatrixScatterPrintOrPict,
     {"Matrix Scatter", "Every pair of the chosen variables as a small scatter in a matrix of cells."}},
    {bxTheFirstVectorPlotID, ChartFamily::kStructuralAndDirectional, {0, 12, 14}, {1, 0, 0}, &ChartDrawingLoopEntry<&DrawTheVectorMatrixInItsFrame, "@ sdweghrtq">, &DrawTheVectorMatrixInItsFrame,
     {"Gridded Vector Matrix", "Directions of gridded worksheet values as arrows."}},
    {bxTheSecondScatterVectorPlotID, ChartFamily::kStructuralAndDirectional, {0, 13, 15}, {4, 0, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheXYVectorChart>, "@ 9431425nllbk">, &ChartBodyInThePaneFrame<&DrawTheXYVectorChart>,
     {"X-Y Vectors", "An arrow at each X-Y point with a direction and optional length."}},
    {bxStereoLineamentID, ChartFamily::kStructuralAndDirectional, {}, {1, 2, 99}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheDirectionalChart, DirectionalChart::Lineament>, "@ lineament diagram without viewer">, &ChartBodyInThePaneFrame<&DrawTheDirectionalChart, DirectionalChart::Lineament>,
     {"Lineament Diagram", "Directions drawn as lines through the centre of a circle."}},
    {bxHorizontalAreaChart, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxVerticalAreaChart, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxBackToBackDistributionHists, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxFullKaplanMeyer, ChartFamily::kStatisticalAndClinical, {}, {1, 20, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&kaplan_meier_chart::DrawTheKaplanMeierBody>, "@ 9431425nllbk">, &ChartBodyInThePaneFrame<&kaplan_meier_chart::DrawTheKaplanMeierBody>,
     {"Kaplan-Meier (Summarised Data)", "Kaplan-Meier curves from times with their counts."}},
    {bxHorizontalLineDiaDoubleYDoubleX, ChartFamily::kLinesAndSeries, {1, 9, 22}, {4, 0, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxHorizontalLineDiaDoubleYDoubleX>, "@ imkbbm vbc6vd7vhthk8522rbrlaa">, &ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxHorizontalLineDiaDoubleYDoubleX>,
     {"Double X-Y Line Series (X1, X2)", "Two line series groups, each with its own X and Y axes, sorted along X."}},
    {bxVerticalLineDiaDoubleXDoubleY, ChartFamily::kLinesAndSeries, {1, 10, 23}, {4, 0, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxVerticalLineDiaDoubleXDoubleY>, "@ klsdf,mnr7835nlkjsd0rsaj">, &ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxVerticalLineDiaDoubleXDoubleY>,
     {"Double X-Y Line Series (Y1, Y2)", "Two line series groups, each with its own X and Y axes, sorted along Y."}},
    {bxHorizontalPairedLine, ChartFamily::kLinesAndSeries, {1, 11, 24}, {1, 0, 53}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawThePairedLineChart, true>, "@ paired lines X without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawThePairedLineChart, true>,
     {"Horizontal Paired Line", "Variables taken in Y-X pairs, each pair one line."}},
    {bxVerticalPairedLine, ChartFamily::kLinesAndSeries, {1, 12, 25}, {1, 0, 53}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawThePairedLineChart, false>, "@ paired lines Y without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawThePairedLineChart, false>,
     {"Vertical Paired Line", "Variables taken in X-Y pairs, each pair one line."}},
    {bxBinarySeriesHorizontalDoubleYDoubleX, ChartFamily::kScatters, {0, 8, 7}, {4, 0, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxBinarySeriesHorizontalDoubleYDoubleX>, "@ imkbbm vbc6vd7vhthk8522rbrlaa">, &ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxBinarySeriesHorizontalDoubleYDoubleX>,
     {"Double X-Y Horizontal Scatter Series", "Two scatter series groups, each with its own X and Y axes."}},
    {bxBinarySeriesVerticalDoubleXDoubleY, ChartFamily::kScatters, {0, 9, 8}, {4, 0, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxBinarySeriesVerticalDoubleXDoubleY>, "@ klsdf,mnr7835nlkjsd0rsaj">, &ChartDrawerOf<&DrawTheDoubleAxisChartInItsFrame, bxBinarySeriesVerticalDoubleXDoubleY>,
     {"Double X-Y Vertical Scatter Series", "Two vertical scatter series groups, each with its own X and Y axes."}},
    {bxCategoryLineVerticalID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxCategoryLineHorizontaID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxHorizontalHighLow, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxVerticalHighLow, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxBarNewVerticalID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxBarNewHorisontalID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bx3DBarPyramidNewID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bx3DAreaBandNewID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxXValueAreaID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxYValueAreaID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxAreaNewVerticalID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxAreaNewHorisontalID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxHistLineEtcCombinationVert, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxHistLineEtcCombinationHori, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxBoxAndWhiskerAndPercentileOnly, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxHorizontalScatterDensity, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxVerticalScatterDensity, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxNormalizedBarSeries, ChartFamily::kBusinessAndMultiSeries, {5, 1, 60}, {3, 2, 53}, &ChartDrawingLoopEntry<&ChartDrawnInThePaneFrame<&DrawTheMultipleSeriesChart, false>, "@ ent series bands">, &ChartDrawnInThePaneFrame<&DrawTheMultipleSeriesChart, false>,
     {"Multiple-Y Columns and Areas", "Side-by-side columns or areas of several Y series over categories."}},
    {bxTheDensitycatterID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxTheCombinedMatrixScatterHistogramID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxTheBlandAltmanScatterID, ChartFamily::kStatisticalAndClinical, {}, {2, 0, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&bland_altman_chart::DrawTheBlandAltmanBody>, "@ bland altman without viewer">, &ChartBodyInThePaneFrame<&bland_altman_chart::DrawTheBlandAltmanBody>,
     {"Bland-Altman Plot", "The difference of two methods against their mean, with bias and limits of agreement."}},
    {bxNormalizedBarSeriesVerticalVersion, ChartFamily::kBusinessAndMultiSeries, {5, 2, 61}, {3, 2, 53}, &ChartDrawingLoopEntry<&ChartDrawnInThePaneFrame<&DrawTheMultipleSeriesChart, true>, "@ ent series bands">, &ChartDrawnInThePaneFrame<&DrawTheMultipleSeriesChart, true>,
     {"Multiple-X Bars and Areas", "Side-by-side bars or areas of several X series over categories."}},
    {bxUnivariateCategoricalHistHorisontalID, ChartFamily::kDistributionsAndProbability, {7, 3, 69}, {1, 50, 2}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheCategoryChart, false, false>, "@ ent cat">, &ChartBodyInThePaneFrame<&DrawTheCategoryChart, false, false>,
     {"Categorical Histogram (Vertical)", "Counts of the categories of a text variable as standing columns, with Pareto, spine and ogive forms."}},
    {bxUnivariateCategoricalHistverticalID, ChartFamily::kDistributionsAndProbability, {7, 4, 70}, {1, 50, 2}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheCategoryChart, true, false>, "@ ent cat">, &ChartBodyInThePaneFrame<&DrawTheCategoryChart, true, false>,
     {"Categorical Histogram (Horizontal)", "Counts of the categories of a text variable as horizontal bars, with Pareto, spine and ogive forms."}},
    {bxVoronoiDiagramID, ChartFamily::kContoursSurfacesAndGridding, {}, {3, 0, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&voronoi_chart::DrawTheVoronoiBody>, "@ voronoi entry without viewer">, &ChartBodyInThePaneFrame<&voronoi_chart::DrawTheVoronoiBody>,
     {"Voronoi Diagram", "The Voronoi cells of the X-Y points, coloured by an optional Z."}},
    {bxProbabilityChartID, ChartFamily::kDistributionsAndProbability, {7, 7, 76}, {1, 0, 2}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheProbabilityChartInItsFrame, false>, "@ ent prob">, &ChartDrawerOf<&DrawTheProbabilityChartInItsFrame, false>,
     {"Probability Chart", "Values against normal or uniform probability."}},
    {bxBoxAndWhiskerByGroup, ChartFamily::kDistributionsAndProbability, {7, 6, 75}, {2, 20, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheBoxWhiskerChartInItsFrame, 84>, "@ ent box">, &ChartDrawerOf<&DrawTheBoxWhiskerChartInItsFrame, 84>,
     {"Clustered Box and Whisker", "Box and whisker charts of variables split by a grouping variable."}},
    {bxProbabilityChartByGroupID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxFryChartID, ChartFamily::kStructuralAndDirectional, {}, {2, 0, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheFryChart>, "@ fry diagram without viewer">, &ChartBodyInThePaneFrame<&DrawTheFryChart>,
     {"Fry Diagram", "The difference vectors between all pairs of X-Y points, centred, showing strain."}},
    {bxFractalDiemnsionGridCellID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxHorizontalHighLowChartID, ChartFamily::kHighLow, {2, 12, 39}, {1, 20, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheHighLowChart, true>, "@ high-low X without viewer">, &ChartBodyInThePaneFrame<&DrawTheHighLowChart, true>,
     {"X-Y High-Low Columns", "High and low values after each X variable, as vertical ranges."}},
    {bxVerticalHighLowChartID, ChartFamily::kHighLow, {2, 13, 40}, {1, 20, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheHighLowChart, false>, "@ high-low Y without viewer">, &ChartBodyInThePaneFrame<&DrawTheHighLowChart, false>,
     {"X-Y High-Low Bars", "High and low values after each Y variable, as horizontal ranges."}},
    {bxDigitizer, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxGridder, ChartFamily::kContoursSurfacesAndGridding, {}, {3, 0, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&gridder_chart::DrawTheGridderBody>, "@ 9431425nllbk">, &ChartBodyInThePaneFrame<&gridder_chart::DrawTheGridderBody>,
     {"Gridder", "Z values gridded from their nearest neighbours and contoured."}},
    {bxHorizontalHighLowCategoryChartID, ChartFamily::kHighLow, {2, 10, 37}, {3, 20, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheCategoryHighLowChart, true>, "@ category high-low X without viewer">, &ChartBodyInThePaneFrame<&DrawTheCategoryHighLowChart, true>,
     {"High-Low Columns", "High-low, range and open-high-low-close marks over X categories."}},
    {bxVerticalHighLowCategoryChartID, ChartFamily::kHighLow, {2, 11, 38}, {3, 20, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheCategoryHighLowChart, false>, "@ category high-low Y without viewer">, &ChartBodyInThePaneFrame<&DrawTheCategoryHighLowChart, false>,
     {"High-Low Bars", "High-low, range and open-high-low-close marks over Y categories."}},
    {bxMosaicMatrixChart, ChartFamily::kStatisticalAndClinical, {7, 9, 81}, {2, 2, 53}, &NewMatrixMosaicEntry, &NewMatrixMosaicPrintOrPict,
     {"Mosaic Matrix", "Mosaic and parquet tiles of the crossed categories of text variables."}},
    {bxThematicPolygonChart, ChartFamily::kMapsAndStratigraphy, {}, {3, 2, 53}, &ChartDrawingLoopEntry<&ChartBodyWithTips<&thematic_polygon_map::DrawThePolygonMap>, "@ klsdf,mnr7835nlkjsd0rsaj">, &ChartBodyWithTips<&thematic_polygon_map::DrawThePolygonMap>,
     {"Polygon Thematic Map", "Polygons of a base map filled by the values of their objects.",
      "3 1 0 0 0 1 0 0 1 -1 -1 -1 -1 -1 -1"}},
    {bxThematicPolylineChart, ChartFamily::kMapsAndStratigraphy, {}, {1, 2, 53}, &ChartDrawingLoopEntry<&ChartBodyWithTips<&thematic_polyline_map::DrawThePolylineMap>, "@ ent thematic polyline">, &ChartBodyWithTips<&thematic_polyline_map::DrawThePolylineMap>,
     {"Polyline Thematic Map", "The polylines of a base map."}},
    {bxLineCat_Y_Val_X_Cat_ScatterSeries_ID, ChartFamily::kScatters, {0, 4, 3}, {3, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheCategoryLineChartInItsFrame, true>, "@ category line X without viewer">, &ChartDrawerOf<&DrawTheCategoryLineChartInItsFrame, true>,
     {"Scatter Series Across X Categories", "Numeric series as markers over the categories of a text variable along X."}},
    {bxLineCat_X_Val_Y_Cat_ScatterSeries_ID, ChartFamily::kScatters, {0, 5, 4}, {3, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheCategoryLineChartInItsFrame, false>, "@ category line Y without viewer">, &ChartDrawerOf<&DrawTheCategoryLineChartInItsFrame, false>,
     {"Scatter Series Across Y Categories", "Numeric series as markers over the categories of a text variable along Y."}},
    {bxLineCat_Y_Val_X_Cat_Line_ID, ChartFamily::kLinesAndSeries, {1, 3, 18}, {3, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheCategoryLineChartInItsFrame, true>, "@ category line X without viewer">, &ChartDrawerOf<&DrawTheCategoryLineChartInItsFrame, true>,
     {"Line Series Across X Categories", "Numeric series as lines over the categories of a text variable along X."}},
    {bxLineCat_X_Val_Y_Cat_Line_ID, ChartFamily::kLinesAndSeries, {1, 4, 19}, {3, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheCategoryLineChartInItsFrame, false>, "@ category line Y without viewer">, &ChartDrawerOf<&DrawTheCategoryLineChartInItsFrame, false>,
     {"Line Series Across Y Categories", "Numeric series as lines over the categories of a text variable along Y."}},
    {bxSimpleObjectTrianglePieID, ChartFamily::kPiesGlyphsAndSpiders, {3, 2, 42}, {1, 2, 1}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawThePieGridInItsFrame, PieGridShape::kTriangle>, "@ ent pie">, &ChartDrawerOf<&DrawThePieGridInItsFrame, PieGridShape::kTriangle>,
     {"Triangular Pie", "Shares as segments of a triangle."}},
    {bxSimpleObjectSquarePieID, ChartFamily::kPiesGlyphsAndSpiders, {3, 3, 43}, {1, 2, 1}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawThePieGridInItsFrame, PieGridShape::kSquare>, "@ ent pie">, &ChartDrawerOf<&DrawThePieGridInItsFrame, PieGridShape::kSquare>,
     {"Square Pie", "Shares as segments of a square."}},
    {bxPointFrequencyInPolygonID, ChartFamily::kMapsAndStratigraphy, {}, {3, 2, 53}, &ChartDrawingLoopEntry<&ChartBodyWithTips<&thematic_points_in_polygon::DrawThePointsMap>, "@ ent points in polygon">, &ChartBodyWithTips<&thematic_points_in_polygon::DrawThePointsMap>,
     {"Points in Polygons", "Polygons of a base map filled by how many X-Y points lie in each.",
      "3 0 0 0 0 1 1 0 1 -1 -1 -1 -1 -1 -1"}},
    {bxSequenceToSequenceID, ChartFamily::kMapsAndStratigraphy, {}, {2, 2, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&sequence_alignment::DrawTheAlignment>, "@ 345rtyushqjfrt639k">, &ChartBodyInThePaneFrame<&sequence_alignment::DrawTheAlignment>,
     {"Sequence Alignment", "The positions of query sequences mapped onto target sequences."}},
    {bxBarLineCombinationCat_Y_Value_X_Cat_ID, ChartFamily::kColumnsBarsAndAreas, {2, 3, 30}, {4, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheStackedChartOfForm, kColumnsAndLines>, "@9090j56ddd">, &ChartDrawerOf<&DrawTheStackedChartOfForm, kColumnsAndLines>,
     {"Column and Line Combination", "Stacked columns with line series against a second Y axis."}},
    {bxBarLineCombinationCat_X_Value_Y_Cat_ID, ChartFamily::kColumnsBarsAndAreas, {2, 4, 31}, {4, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheStackedChartOfForm, kBarsAndLines>, "@m7gggaap0">, &ChartDrawerOf<&DrawTheStackedChartOfForm, kBarsAndLines>,
     {"Bar and Line Combination", "Stacked bars with line series against a second X axis."}},
    {bxAreaLineCombinationCat_Y_Value_X_Cat_ID, ChartFamily::kColumnsBarsAndAreas, {2, 5, 32}, {4, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheStackedChartOfForm, kAreasAndLinesAlongX>, "@9090j56ddd">, &ChartDrawerOf<&DrawTheStackedChartOfForm, kAreasAndLinesAlongX>,
     {"Area and Line Combination (X Categories)", "Stacked areas with line series against a second Y axis."}},
    {bxAreaLineCombinationCat_X_Value_Y_Cat_ID, ChartFamily::kColumnsBarsAndAreas, {2, 6, 33}, {4, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheStackedChartOfForm, kAreasAndLinesAlongY>, "@m7gggaap0">, &ChartDrawerOf<&DrawTheStackedChartOfForm, kAreasAndLinesAlongY>,
     {"Area and Line Combination (Y Categories)", "Stacked areas with line series against a second X axis."}},
    {bxUnivariateCategoricalPieChartID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxQCChartFamilyChartID, ChartFamily::kQualityControl, {}, {3, 110, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&QccDrawTheQualityControlChart>, "@ ent qc">, &ChartBodyInThePaneFrame<&QccDrawTheQualityControlChart>,
     {"Control Chart", "Process values with their mean and control limits, by subgroup."}},
    {bxBubbleMatrixID, ChartFamily::kBusinessAndMultiSeries, {8, 1, 50}, {1, 0, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheBubbleMatrixBody>, "@ bubble matrix without viewer">, &ChartBodyInThePaneFrame<&DrawTheBubbleMatrixBody>,
     {"Bubble Matrix", "A matrix of bubbles sized by the values of objects and variables."}},
    {bxTrianglePieScatterID, ChartFamily::kPiesGlyphsAndSpiders, {3, 6, 45}, {3, 0, 10}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheXYGlyphChartInItsFrame, XYGlyphForm::kTriangle>, "@ ent xy glyph">, &ChartDrawerOf<&DrawTheXYGlyphChartInItsFrame, XYGlyphForm::kTriangle>,
     {"Triangular Pies at X-Y Points", "A small triangular pie at each object's X-Y position."}},
    {bxSquarePieScatterID, ChartFamily::kPiesGlyphsAndSpiders, {3, 7, 46}, {3, 0, 10}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheXYGlyphChartInItsFrame, XYGlyphForm::kSquare>, "@ ent xy glyph">, &ChartDrawerOf<&DrawTheXYGlyphChartInItsFrame, XYGlyphForm::kSquare>,
     {"Square Pies at X-Y Points", "A small square pie at each object's X-Y position."}},
    {bxBarMeanMaxEtc, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxLogisticRegressionChart, ChartFamily::kStatisticalAndClinical, {}, {3, 20, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&logistic_chart::DrawTheLogisticBody>, "@ 4567ye4tg2qq">, &ChartBodyInThePaneFrame<&logistic_chart::DrawTheLogisticBody>,
     {"Logistic Regression", "A binary outcome against a predictor with the fitted logistic curve."}},
    {bxROCChart, ChartFamily::kStatisticalAndClinical, {}, {4, 20, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&roc_chart::DrawTheRocBody>, "@ roc without viewer">, &ChartBodyInThePaneFrame<&roc_chart::DrawTheRocBody>,
     {"ROC Curve", "Sensitivity against 1 - specificity of a test for a binary truth."}},
    {bxBarScatterID, ChartFamily::kPiesGlyphsAndSpiders, {}, {3, 0, 10}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheXYGlyphChartInItsFrame, XYGlyphForm::kBars>, "@ ent xy glyph">, &ChartDrawerOf<&DrawTheXYGlyphChartInItsFrame, XYGlyphForm::kBars>,
     {"Bars at X-Y Points", "A small bar chart of the chosen variables at each object's X-Y position."}},
    {bxLineCat_2Y_Val_X_Cat_Line_ID, ChartFamily::kLinesAndSeries, {1, 7, 191}, {4, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleCategoryChartInItsFrame, true>, "@ double Y category line without viewer">, &ChartDrawerOf<&DrawTheDoubleCategoryChartInItsFrame, true>,
     {"Double-Y Category Line Series", "Two groups of line series across X categories with a second Y axis."}},
    {bxLineCat_2X_Val_Y_Cat_Line_ID, ChartFamily::kLinesAndSeries, {1, 8, 192}, {4, 2, 9}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheDoubleCategoryChartInItsFrame, false>, "@ double X category line without viewer">, &ChartDrawerOf<&DrawTheDoubleCategoryChartInItsFrame, false>,
     {"Double-X Category Line Series", "Two groups of line series across Y categories with a second X axis."}},
    {bxPieNew3D_BS_ID, ChartFamily::kPiesGlyphsAndSpiders, {3, 4, 197}, {1, 2, 1}, &ChartDrawingLoopEntry<&DrawThe3DPiesInItsFrame, "@ ent 3d pie">, &DrawThe3DPiesInItsFrame,
     {"3-D Pie", "Shares as slices of a tilted, extruded pie."}},
    {bxDonutNew3D_BS_ID, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxWindRoseFrequencyDiagram, ChartFamily::kWindRoses, {}, {3, 2, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheWindRose, WindRoseForm::kFrequency>, "@ 9431425nllbk">, &ChartDrawerOf<&DrawTheWindRose, WindRoseForm::kFrequency>,
     {"Wind Rose", "Wind speeds binned by direction, as petals."}},
    {bxWindRoseStackedDiagram, ChartFamily::kWindRoses, {}, {2, 2, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheWindRose, WindRoseForm::kStacked>, "@ 9431425nllbk">, &ChartDrawerOf<&DrawTheWindRose, WindRoseForm::kStacked>,
     {"Stacked Wind Rose", "Several speed variables stacked in petals by direction."}},
    {bxWindRoseOverLapAreaDiagram, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxWindRoseOverlappedScatterDiagram, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxWindRoseStackedScatterDiagram, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxDotPlotDiagram, ChartFamily::kDistributionsAndProbability, {}, {1, 0, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheDotPlot>, "@ Parl er 5 776 jkdmerty OO sd 00000 1">, &ChartBodyInThePaneFrame<&DrawTheDotPlot>,
     {"Dot Plot", "Every value of one variable as a dot, stacked where values meet."}},
    {bxMultiLineMultiVarDiagram, ChartFamily::kBusinessAndMultiSeries, {}, {2, 2, 8}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheMultiLineChart>, "@ multi-line without viewer">, &ChartBodyInThePaneFrame<&DrawTheMultiLineChart>,
     {"Multi-Line Multi-Variable Chart", "Each variable one line over the objects, on axes of their own."}},
    {bxHeatMapDiagram, ChartFamily::kStatisticalAndClinical, {}, {2, 2, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&heatmap_chart::DrawTheHeatMapBody>, "@ sdweghrtq">, &ChartBodyInThePaneFrame<&heatmap_chart::DrawTheHeatMapBody>,
     {"Heat Map", "A colour matrix of objects by variables with dendrograms."}},
    {bxMatrixEplorationDiagram, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxMultiLineMultiVarDiagram2, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxMultiLineMultiVarDiagram3, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bx_WaterFallLineSeriesDiagram, ChartFamily::kBusinessAndMultiSeries, {5, 3, 216}, {2, 20, 8}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawTheWaterfallChart>, "@ waterfall without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawTheWaterfallChart>,
     {"Waterfall Line Series", "Line series set one behind the other in depth."}},
    {bx_CategoricalPieChart, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bx_2Way_Split_BW_BarEtc_Diagram, ChartFamily::kStatisticalAndClinical, {}, {3, 2, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheBoxChartByTwoGroups>, "@ 9431425nllbk">, &ChartBodyInThePaneFrame<&DrawTheBoxChartByTwoGroups>,
     {"Box Plots by Two Groups", "Box, bar, line and diamond charts split by two grouping variables."}},
    {bx_VAS_ODI_TimeSeries, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bx_MultiComparisonFreescale_TimeSeries, ChartFamily::kStatisticalAndClinical, {}, {1, 2, 8}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheRepeatedDotChart>, "@ imkbbm vbc6vd7vhthk8522rbrlaa">, &ChartBodyInThePaneFrame<&DrawTheRepeatedDotChart>,
     {"Parallel Dot Plot", "Repeated measures of each object as dots on parallel axes."}},
    {bxContourXYID_Thematic, ChartFamily::kNone, {}, {}, nullptr, nullptr,
     {}},
    {bxContourMapID_Thematic, ChartFamily::kContoursSurfacesAndGridding, {}, {2, 2, 0}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&matrix_palette_chart::DrawTheMatrixBody>, "@ dfgdfgghjASDASDASDe45f546grtd">, &ChartBodyInThePaneFrame<&matrix_palette_chart::DrawTheMatrixBody>,
     {"Thematic Matrix Contour", "A matrix contour clipped to a polygon."}},
    {bx_WaterFallAreaSeriesDiagram, ChartFamily::kBusinessAndMultiSeries, {5, 4, 221}, {2, 20, 8}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawTheWaterfallChart>, "@ waterfall without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawTheWaterfallChart>,
     {"Waterfall Area Series", "Area series set one behind the other in depth."}},
    {bxPolarScatterSeriesDiagram, ChartFamily::kStructuralAndDirectional, {6, 3, 222}, {2, 0, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawThePolarChart>, "@ 9431425nllbk">, &ChartBodyInThePaneFrame<&DrawThePolarChart>,
     {"Polar Scatter Series", "Several radius series as markers against one angle."}},
    {bxPolarStackedAreaDiagram, ChartFamily::kWindRoses, {6, 4, 203}, {2, 0, 53}, &ChartDrawingLoopEntry<&ChartDrawerOf<&DrawTheWindRose, WindRoseForm::kStacked>, "@ 9431425nllbk">, &ChartDrawerOf<&DrawTheWindRose, WindRoseForm::kStacked>,
     {"Polar Stacked Area", "Radius series stacked as areas or petals by direction."}},
    {bx_MultiComparisonIndependentFreescale_TimeSeries, ChartFamily::kStatisticalAndClinical, {}, {2, 2, 8}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheIndependentDotChart>, "@ imkbbm vbc6vd7vhthk8522rbrlaa">, &ChartBodyInThePaneFrame<&DrawTheIndependentDotChart>,
     {"Independent Groups Dot Plot", "Dots of one variable for each group with comparisons."}},
    {bx_WaterFallPseudoSurfaceDiagram, ChartFamily::kBusinessAndMultiSeries, {5, 5, 229}, {2, 20, 8}, &ChartDrawingLoopEntry<&ChartBodyKeeping<SeriesLookBackup, &DrawTheWaterfallChart>, "@ waterfall without viewer">, &ChartBodyKeeping<SeriesLookBackup, &DrawTheWaterfallChart>,
     {"Waterfall Pseudo-Surface", "Series set in depth and joined into a surface."}},
    {bx_3_Way_MeanBarChart, ChartFamily::kStatisticalAndClinical, {}, {3, 2, 53}, &ChartDrawingLoopEntry<&ChartBodyInThePaneFrame<&DrawTheThreeWayMeanChart>, "@ 9431425nllbk">, &ChartBodyInThePaneFrame<&DrawTheThreeWayMeanChart>,
     {"Three-Way Mean Bars", "Means of variables by two grouping variables as bars or dots."}},
};
// clang-format on

constexpr const char* kFamilyTitles[kNumberOfChartFamilies] = {
    "",
    "Scatters",
    "Lines & Series",
    "Columns, Bars & Areas",
    "High-Low",
    "Pies, Glyphs & Spiders",
    "Distributions & Probability",
    "Contours, Surfaces & Gridding",
    "3-D Charts",
    "Structural & Directional",
    "Wind Roses",
    "Quality Control",
    "Maps & Stratigraphy",
    "Statistical & Clinical",
    "Business & Multi-Series",
};

// The option values of an entry that presets none: pop-up 0 and the others -1 read as "not
// set", so the palette's design gives each control its default.
constexpr const char* kNoPresets = "0 0 0 0 0 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1";
} // namespace

// The name is looked up from the row's number at each call and isn't a field of the row. It is a
// separate text from gallery.title: the settings text is built with this name, while the title is
// the heading written in the table. Changing a title therefore leaves the settings text as it was.
const char* ChartTypeRow::Name() const
{
    // Depends on id alone, so the placeholder rows, which have a number but no title, drawers or
    // cell, can be asked too.
    return ChartNameOfChartType(id);
}

// Gives the heading of a family as a constant text that the caller must not free or change. The
// titles are found by position, so their order in kFamilyTitles must follow the order of the
// ChartFamily values; inserting a family in the middle of one without the other would shift every
// later heading by one.
const char* ChartFamilyTitle(ChartFamily family)
{
    // The cast to an unsigned type turns a negative value into a very large one, so the single
    // upper test below covers both ends of the range.
    const auto f = static_cast<size_t>(family);
    // A value outside the range gives an empty text, not null, so callers can print the result
    // directly. The array has its size from kNumberOfChartFamilies: raising that number without
    // adding a title still compiles, but leaves a null entry at the end, which this line would
    // hand out.
    return f < static_cast<size_t>(kNumberOfChartFamilies) ? kFamilyTitles[f] : "";
}

// The way from a chart-type number to its row, used by the three functions below that need one.
// The number is the position in the table: nothing compares it with the row's id. Rows must
// therefore stand in number order with no gaps, which is why unused numbers keep a row of family
// kNone. Removing the row of bxDigitizer, at position 90, would move the mosaic matrix from 94 to
// 93, and a request for 94 would return the polygon map.
const ChartTypeRow* ChartTypeRowOf(long chartType)
{
    // Both ends are tested because the argument is signed: -1 and kChartTypeCount both give null.
    // Callers must check for null before reading the row. The row is part of a constant table, so
    // the pointer stays valid for the whole run and is not to be freed.
    return chartType >= 0 && chartType < kChartTypeCount ? &kChartTypeRows[chartType] : nullptr;
}

// Gives the first of kChartTypeCount rows, for callers that walk the whole table. The walk also
// meets the placeholder rows, whose drawers are null, so a caller must check before calling
// through them. A drawer doesn't identify a chart type either: the matrix contour and the thematic
// matrix contour share one, as do the three waterfall charts, so rows are to be told apart by id.
const ChartTypeRow* ChartTypeRows() { return kChartTypeRows; }

// Says whether a chart type can be reached through the header's grid and so through the category
// menus. For example, the matrix scatter (44) has the cell {0, 14, 13}, item 14 of the first
// button, while the 3-D scatter (5) is written with an empty cell. A number outside the table
// gives false.
bool ChartTypeHasACell(long chartType)
{
    // Goes through ChartTypeRowOf so that the range test is made in one place.
    const ChartTypeRow* row = ChartTypeRowOf(chartType);
    // The null test has to stand first, since HasACell is called through the row.
    return row && row->HasACell();
}

// Picks out the chart types that exist in the table but not in the grid. It is not the plain
// opposite of ChartTypeHasACell: for a number outside the table, such as -1, both answer false.
// Replacing one with the negation of the other would let invalid numbers through as chart types.
bool IsAChartTypeWithoutACell(long chartType)
{
    const ChartTypeRow* row = ChartTypeRowOf(chartType);
    // No family, title or drawer is looked at here, so a placeholder row with an empty cell is not
    // filtered out by this line. A caller that means to draw the type or list it must also check
    // those fields, as FillInTheGallerySettingsText does with the title.
    return row && !row->HasACell();
}

// True for the flat pie (13) and the 3-D pie (120). The triangular and square pies answer false,
// although they are drawn by the same function as the flat pie with another PieGridShape, so the
// drawer can't be used to decide this. The number is compared directly and no row is read, which
// makes any value acceptable as input.
bool IsAPieWithSliceLabels(long chartType) { return chartType == bxSimpleObjectPieID || chartType == bxPieNew3D_BS_ID; }

// One exception in an otherwise constant answer: pick 2 of the geochemical spider is something
// other than a variable. For that chart type pick 1 gives true and pick 2 gives false, while pick
// 2 of the X-Y scatter gives true. Neither argument is checked, so a pick the chart type doesn't
// have, or an unknown chart type, also gives true; the caller has to keep the pick within range.
bool ChartPickIsAVariable(long chartType, int pick) { return !(pick == 2 && chartType == bxGeochemicalSpider); }

// The list of exceptions is kept here and not as a field of the table, so a row added to the table
// doesn't change it. A new chart type gets false until it is given a case of its own.
bool ChartTypeSkipsFirstTimeAxisDecorations(long chartType)
{
    // The cases below share the single return after the last of them. A case added to the group
    // must stand above that return, and one placed after it needs its own.
    switch (chartType) {
    // The contour over scattered points (15) is listed; the matrix contour (16), which works from
    // gridded worksheet values, is not and gets false.
    case bxContourXYID:
    // This is the plain X-Y scatter (24) alone. The horizontal and vertical scatter series (33 and
    // 34) and the matrix scatter (44) have numbers of their own and get false.
    case bxBinaryScatterID:
    // The arrows at X-Y points (46). The gridded vector matrix (45) stands next to it in the table
    // and in the menu but takes the default.
    case bxTheSecondScatterVectorPlotID:
    case bxVoronoiDiagramID:
    // Last of the group and the line that holds its return: removing this case means moving the
    // return to the one above, or the group would fall through to the default and answer false.
    case bxGridder: return true;
    // Also takes numbers outside the table, so no range test is needed before the call.
    default: return false;
    }
}

// Writes the settings line of a gallery entry into the caller's buffer: two zeros, the chart
// type's name, then fifteen option values, all separated by spaces. The values are the row's own
// if it has any, otherwise kNoPresets. The result is an empty text for a chart type that has no
// gallery entry, and the buffer is left untouched if it is null or has no room.
void FillInTheGallerySettingsText(long chartType, char* text, long size)
{
    // At least one character of room is needed for the terminating zero written next. The test
    // also makes sure that size is positive before it is cast to size_t at the end; a negative
    // long would turn into a huge length there.
    if (!text || size < 1) return;
    // Done before the chart type is looked up, so that the early return below leaves an empty text
    // and not whatever the buffer held before. Since the function returns nothing, the empty text
    // is how a caller can tell that there is no entry.
    text[0] = 0;
    // Null for a number outside the table, which the next line treats in the same way as a row
    // without a title.
    const ChartTypeRow* row = ChartTypeRowOf(chartType);
    // The title decides whether a row is a gallery entry. Placeholder rows are written with an
    // empty gallery part, so they stop here, as would a new row that was given drawers but no
    // title.
    if (!row || !row->gallery.title) return;
    // Room for 127 characters and the terminating zero. kNoPresets takes 39 characters and the two
    // zeros and the spaces around the name take 5, which leaves 83 for the name. A longer one
    // wouldn't overrun the array, as snprintf cuts the line, but the cut would fall on the option
    // values at the end.
    char settings[128];
    // The polygon map has presets, so its line is "0 0 ", its name, and "3 1 0 0 0 1 0 0 1 -1 -1
    // -1 -1 -1 -1"; the polyline map has none and ends with kNoPresets. Both forms hold fifteen
    // values, and presets given to another row must hold as many, in the same order, since each
    // value is known by its place alone.
    std::snprintf(settings, sizeof settings, "0 0 %s %s", row->Name(),
                  row->gallery.options ? row->gallery.options : kNoPresets);
    // The line is put together in the local array first and then copied with the caller's own
    // size, because that buffer may be smaller than 128 characters.
    CopyTextWithinSize(text, static_cast<size_t>(size), settings);
}
