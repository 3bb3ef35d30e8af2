#pragma once
// The chart types, one row each: every place that asks what a chart-type number is (the
// header's grid, the screen and print dispatches, whether a type has a grid cell, the chart
// gallery) reads its row here, so a chart type is added or changed in one line.
//
// A chart type's number is its `ChartTypeID`, named by its entry in the chart-name table
// (kChartNames: the name a gallery settings text carries), and the numbers are what viewer
// files and menus store, so they never change. Numbers without a chart (the unused ones and
// those the empty pane draws) have a row too, of family kNone.
//
// A row holds:
//   family   the family the chart belongs to; the gallery shows one category per family
//   cell     the header's chart-type button (0 to 8) and menu item (1 to 16) that offer it,
//            with the item's icon; button -1 for a type the header does not offer
//   palette  what the "Variables & Plot Options" palette shows for it: its variable
//            browsers, the click mode (how a click selects data objects) and the design kind
//            whose option controls it gets (the controls themselves and each browser's role
//            text are looked up by design kind and chart type)
//   screen   the entry procedure of the screen drawing loop (null: the empty pane)
//   print    the drawer of print, pictures and PDF (null: nothing is printed): the family's
//            function over its chart context
//   gallery  the gallery entry's title and text ("title: text") and the option values it
//            presets, or null title for a type the gallery does not offer
#include "platform/draw/QuickDraw.h"
#include "viewer/records/ChartSettingCodes.h"

#include <cstddef>
#include <cstdint>

struct ChartContext;
using ChartContextDrawer = void (*)(ChartContext& context);

// The chart types by number, named as the chart-name table names them.
enum ChartTypeID : int32_t {
    bxHorizontalLineID = 0, bxVerticalLineID = 1, bxXValueHistID = 2, bxYValueHistID = 3, bxTernaryScatterID = 4,
    bx3DScatterID = 5, bx3DSpinningScatterID = 6, bxBubbleScatterID = 7, bxBarAreaLineCat_Y_Value_X_Cat_ID = 8,
    bxBarAreaLineCat_X_Value_Y_Cat_ID = 9, bx3DHistogramID = 10, bxUnivariateHistHorisontalID = 11,
    bxUnivariateHistverticalID = 12, bxSimpleObjectPieID = 13, bxPieScatterID = 14, bxContourXYID = 15,
    bxContourMapID = 16, bxContourTernaryID = 17, bxContour3DID = 18, bxStratigraphic1ID = 19,
    bxStratigraphic2ID = 20, bxStructuralContourID = 21, bxStructuralScatterID = 22, bxStructuralRoseID = 23,
    bxBinaryScatterID = 24, bxNOTUSEDScatterID = 25, bxNOTUSEDC1plusC2vsDepthID = 26, bxNOTUSED13C1vsDepthID = 27,
    bxNOTUSEDC1ToC5And13C1vsDepthID = 28, bxNOTUSED13C1vs1OvercarbonNumberID = 29, bxNOTUSEDCombinedTemplateID = 30,
    bxHierClusterID = 31, bxSpiderID = 32, bxBinarySeriesHorisontal = 33, bxBinarySeriesVertical = 34,
    bxBinarySeriesHorizontalDoubleY = 35, bxBinarySeriesVerticalDoubleX = 36, bxHorizontalLineDiaDoubleY = 37,
    bxVerticalLineDiaDoubleX = 38, bxGeochemicalSpider = 39, bxKaplanMeyer = 40, bxBoxAndWhisker = 41,
    bxPolarDiagram = 42, bxContour3DIDXY = 43, bxTheMatrixScatterID = 44, bxTheFirstVectorPlotID = 45,
    bxTheSecondScatterVectorPlotID = 46, bxStereoLineamentID = 47, bxHorizontalAreaChart = 48,
    bxVerticalAreaChart = 49, bxBackToBackDistributionHists = 50, bxFullKaplanMeyer = 51,
    bxHorizontalLineDiaDoubleYDoubleX = 52, bxVerticalLineDiaDoubleXDoubleY = 53, bxHorizontalPairedLine = 54,
    bxVerticalPairedLine = 55, bxBinarySeriesHorizontalDoubleYDoubleX = 56, bxBinarySeriesVerticalDoubleXDoubleY = 57,
    bxCategoryLineVerticalID = 58, bxCategoryLineHorizontaID = 59, bxHorizontalHighLow = 60, bxVerticalHighLow = 61,
    bxBarNewVerticalID = 62, bxBarNewHorisontalID = 63, bx3DBarPyramidNewID = 64, bx3DAreaBandNewID = 65,
    bxXValueAreaID = 66, bxYValueAreaID = 67, bxAreaNewVerticalID = 68, bxAreaNewHorisontalID = 69,
    bxHistLineEtcCombinationVert = 70, bxHistLineEtcCombinationHori = 71, bxBoxAndWhiskerAndPercentileOnly = 72,
    bxHorizontalScatterDensity = 73, bxVerticalScatterDensity = 74, bxNormalizedBarSeries = 75,
    bxTheDensitycatterID = 76, bxTheCombinedMatrixScatterHistogramID = 77, bxTheBlandAltmanScatterID = 78,
    bxNormalizedBarSeriesVerticalVersion = 79, bxUnivariateCategoricalHistHorisontalID = 80,
    bxUnivariateCategoricalHistverticalID = 81, bxVoronoiDiagramID = 82, bxProbabilityChartID = 83,
    bxBoxAndWhiskerByGroup = 84, bxProbabilityChartByGroupID = 85, bxFryChartID = 86,
    bxFractalDiemnsionGridCellID = 87, bxHorizontalHighLowChartID = 88, bxVerticalHighLowChartID = 89,
    bxDigitizer = 90, bxGridder = 91, bxHorizontalHighLowCategoryChartID = 92, bxVerticalHighLowCategoryChartID = 93,
    bxMosaicMatrixChart = 94, bxThematicPolygonChart = 95, bxThematicPolylineChart = 96,
    bxLineCat_Y_Val_X_Cat_ScatterSeries_ID = 97, bxLineCat_X_Val_Y_Cat_ScatterSeries_ID = 98,
    bxLineCat_Y_Val_X_Cat_Line_ID = 99, bxLineCat_X_Val_Y_Cat_Line_ID = 100, bxSimpleObjectTrianglePieID = 101,
    bxSimpleObjectSquarePieID = 102, bxPointFrequencyInPolygonID = 103, bxSequenceToSequenceID = 104,
    bxBarLineCombinationCat_Y_Value_X_Cat_ID = 105, bxBarLineCombinationCat_X_Value_Y_Cat_ID = 106,
    bxAreaLineCombinationCat_Y_Value_X_Cat_ID = 107, bxAreaLineCombinationCat_X_Value_Y_Cat_ID = 108,
    bxUnivariateCategoricalPieChartID = 109, bxQCChartFamilyChartID = 110, bxBubbleMatrixID = 111,
    bxTrianglePieScatterID = 112, bxSquarePieScatterID = 113, bxBarMeanMaxEtc = 114, bxLogisticRegressionChart = 115,
    bxROCChart = 116, bxBarScatterID = 117, bxLineCat_2Y_Val_X_Cat_Line_ID = 118, bxLineCat_2X_Val_Y_Cat_Line_ID = 119,
    bxPieNew3D_BS_ID = 120, bxDonutNew3D_BS_ID = 121, bxWindRoseFrequencyDiagram = 122, bxWindRoseStackedDiagram = 123,
    bxWindRoseOverLapAreaDiagram = 124, bxWindRoseOverlappedScatterDiagram = 125, bxWindRoseStackedScatterDiagram = 126,
    bxDotPlotDiagram = 127, bxMultiLineMultiVarDiagram = 128, bxHeatMapDiagram = 129, bxMatrixEplorationDiagram = 130,
    bxMultiLineMultiVarDiagram2 = 131, bxMultiLineMultiVarDiagram3 = 132, bx_WaterFallLineSeriesDiagram = 133,
    bx_CategoricalPieChart = 134, bx_2Way_Split_BW_BarEtc_Diagram = 135, bx_VAS_ODI_TimeSeries = 136,
    bx_MultiComparisonFreescale_TimeSeries = 137, bxContourXYID_Thematic = 138, bxContourMapID_Thematic = 139,
    bx_WaterFallAreaSeriesDiagram = 140, bxPolarScatterSeriesDiagram = 141, bxPolarStackedAreaDiagram = 142,
    bx_MultiComparisonIndependentFreescale_TimeSeries = 143, bx_WaterFallPseudoSurfaceDiagram = 144,
    bx_3_Way_MeanBarChart = 145,
};

// What a chart-type field holds when it names no type: a chart not yet chosen, a page object
// without a chart, a plot template that serves every chart.
inline constexpr int32_t kNoChartTypeID = -1;
// Whether a number is one of the chart types, a row of the table.
inline constexpr bool IsAChartTypeNumber(long chartType)
{
    return chartType >= bxHorizontalLineID && chartType < kChartTypeCount;
}

// The families of chart types, in the order the gallery lists its categories.
enum class ChartFamily : uint8_t {
    kNone,  // no chart: the empty pane
    kScatters,
    kLinesAndSeries,
    kColumnsBarsAndAreas,
    kHighLow,
    kPiesGlyphsAndSpiders,
    kDistributionsAndProbability,
    kContoursSurfacesAndGridding,
    kThreeD,
    kStructuralAndDirectional,
    kWindRoses,
    kQualityControl,
    kMapsAndStratigraphy,
    kStatisticalAndClinical,
    kBusinessAndMultiSeries,
};
inline constexpr int kNumberOfChartFamilies = 15;
// The gallery category of a family ("" for kNone).
const char* ChartFamilyTitle(ChartFamily family);

struct ChartGridCell {
    int8_t button = -1;  // -1: no cell
    int8_t item = 0;     // 1-based menu item
    uint8_t icon = 0;    // the viewer icon the item and the button show
};

struct ChartPaletteDesign {
    int8_t browsers = 2;
    int8_t clickMode = 0;
    int16_t layout = 0;  // the design kind
};

struct ChartGalleryText {
    const char* title = nullptr;  // null: no gallery entry
    const char* text = nullptr;
    // The fifteen option values the entry presets, as the settings text carries them (five
    // pop-up items, five check boxes, five sliders); null presets none, so the chart starts
    // from its design's defaults.
    const char* options = nullptr;
};

using ChartScreenEntry = DeviceLoopDrawingProcPtr;
// The drawer of print, pictures and PDF: the family's function over its chart context.
using ChartPrintEntry = ChartContextDrawer;

struct ChartTypeRow {
    ChartTypeID id;
    ChartFamily family;
    ChartGridCell cell;
    ChartPaletteDesign palette;
    ChartScreenEntry screen;
    ChartPrintEntry print;
    ChartGalleryText gallery;

    // Its name in the chart-name table.
    const char* Name() const;
    bool HasACell() const { return cell.button >= 0; }
    bool Draws() const { return screen != nullptr; }
};

// The row of a chart-type number; null for a number outside 0 to 145 (as 255, a chart
// without a type).
const ChartTypeRow* ChartTypeRowOf(long chartType);
// All rows, by number.
const ChartTypeRow* ChartTypeRows();

// Whether a chart type has a cell on the header's grid; false for no chart type.
bool ChartTypeHasACell(long chartType);
// A chart type the header does not offer (as the gallery, a viewer file or an analysis
// request brings): it carries its own palette design, and the palette memory of the cell
// whose button is on holds its lists.
bool IsAChartTypeWithoutACell(long chartType);

// Questions shared by a set of chart types.
// The pies whose slices carry labels of their own (moved, coloured and switched per slice,
// and kept apart from the data point labels of the other charts).
bool IsAPieWithSliceLabels(long chartType);
// The charts that draw no first-time decorations on a fresh axis record: their automatic
// axes are final as the range finder makes them.
bool ChartTypeSkipsFirstTimeAxisDecorations(long chartType);
// Whether the chart's pick (0 to 3: X, Y, Z, second Z) names a variable, so that it follows
// the variables when they are renumbered; the geochemical spider chart's Z pick is the index
// of its definition among the application's.
bool ChartPickIsAVariable(long chartType, int pick);

// The settings text of a chart type's gallery entry, in the form the gallery command reads:
// the spider backdrop switch, a field not read, the chart's name and the fifteen option
// values. Empty for a type without an entry. At most 127 bytes.
void FillInTheGallerySettingsText(long chartType, char* text, long size);
