// What each chart type is called and what it can do: its name and icon from the
// chart-type menus, its three-dimensional fill, the transparencies it draws, and which
// data-point selections and labels make sense for it.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/text/CoreText.h"
#include "foundation/text/TextEncodings.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>

namespace {
// Size of the caller's buffer in FillInNameOfChart. The method receives no length, so a buffer
// passed to it must hold at least 128 bytes.
constexpr size_t kChartNameSize = 128;

// One chart type with its built-in name. The names are string literals, so a pointer to one stays
// valid for the whole run.
struct ShortName {
    int chartType;
    const char* name;
};

// The table is searched from the top and the first match wins. Names are not unique:
// bxPieNew3D_BS_ID and bxDonutNew3D_BS_ID share "3D Pie", so a name cannot be turned back into a
// chart type here. Not each type has a row; bxHeatMapDiagram, for one, has none.
constexpr ShortName kShortNames[] = {
    {bxHorizontalLineID, "LineDia (H)"},
    {bxVerticalLineID, "LineDia (V)"},
    {bxXValueHistID, "Value Hist (X)"},
    {bxYValueHistID, "Value Hist (Y)"},
    {bxTernaryScatterID, "Ternary Scatter"},
    {bx3DScatterID, "3D Scatter"},
    {bx3DSpinningScatterID, "3D Spin Scatter"},
    {bxBubbleScatterID, "Bubble"},
    {bxBarAreaLineCat_Y_Value_X_Cat_ID, "Bar (V)"},
    {bxBarAreaLineCat_X_Value_Y_Cat_ID, "Bar (H)"},
    {bx3DHistogramID, "Bar (3D)"},
    {bxUnivariateHistHorisontalID, "Univar Hist (H)"},
    {bxUnivariateHistverticalID, "Univar Hist (V)"},
    {bxSimpleObjectPieID, "Std. Pie"},
    {bxPieScatterID, "Pie Scatter"},
    {bxContourXYID, "XY Contour"},
    {bxContourMapID, "Matrix Contour"},
    {bxContourTernaryID, "Ternary Contour"},
    {bxContour3DID, "3D Contour"},
    {bxStratigraphic1ID, "Multi-Column"},
    {bxStructuralContourID, "Struct Contour"},
    {bxStructuralScatterID, "Struct Scatter"},
    {bxStructuralRoseID, "Rose"},
    {bxBinaryScatterID, "Binary Scatter"},
    {bxHierClusterID, "Cluster"},
    {bxSpiderID, "Spider"},
    {bxBinarySeriesHorisontal, "Bin Series (H)"},
    {bxBinarySeriesVertical, "Bin Series (V)"},
    {bxBinarySeriesHorizontalDoubleY, "Bin Ser. Db.l Y"},
    {bxBinarySeriesVerticalDoubleX, "Bin Ser. Dbl. X"},
    {bxHorizontalLineDiaDoubleY, "Line Dbl. (H)"},
    {bxVerticalLineDiaDoubleX, "Line Dbl. (V)"},
    {bxGeochemicalSpider, "Norm. Multi-Line"},
    {bxKaplanMeyer, "Survival"},
    {bxBoxAndWhisker, "Box & Whisker"},
    {bxPolarDiagram, "Polar"},
    {bxContour3DIDXY, "3D Cont. XY"},
    {bxTheMatrixScatterID, "Matrix Scatter"},
    {bxTheFirstVectorPlotID, "Matrix Vect."},
    {bxTheSecondScatterVectorPlotID, "XY Vect"},
    {bxStereoLineamentID, "Lineament"},
    {bxHorizontalAreaChart, "Hor. Area."},
    {bxVerticalAreaChart, "Vert. Area."},
    {bxFullKaplanMeyer, "Kaplan Meyer Survival"},
    {bxHorizontalLineDiaDoubleYDoubleX, "Line Dbl. (H) Dbl. X"},
    {bxVerticalLineDiaDoubleXDoubleY, "Line Dbl. (V) Dbl. Y"},
    {bxHorizontalPairedLine, "Hor. Pairs"},
    {bxVerticalPairedLine, "Vert. Pairs"},
    {bxBinarySeriesHorizontalDoubleYDoubleX, "Bin Ser. Dbl. Y Dbl. X"},
    {bxBinarySeriesVerticalDoubleXDoubleY, "Bin Ser. Dbl. X Dbl. Y"},
    {bxNormalizedBarSeries, "Hor. Norm Bar Series"},
    {bxTheDensitycatterID, "Density"},
    {bxTheCombinedMatrixScatterHistogramID, "Comb. Mat. Scatt. / Hist."},
    {bxTheBlandAltmanScatterID, "Bland & Altman Chart"},
    {bxNormalizedBarSeriesVerticalVersion, "Vert. Norm Bar Series"},
    // Named by their bars, as the menu names them: 80 stands its bars up, 81 lays them down.
    {bxUnivariateCategoricalHistHorisontalID, "Cat. Hist (V)"},
    {bxUnivariateCategoricalHistverticalID, "Cat. Hist (H)"},
    {bxVoronoiDiagramID, "Voronoi"},
    {bxProbabilityChartID, "Probability Chart"},
    {bxBoxAndWhiskerByGroup, "Box & Whisker (G)"},
    {bxHorizontalHighLowChartID, "Hor. X-Y High-Low"},
    {bxVerticalHighLowChartID, "Vert. X-Y High-Low"},
    {bxHorizontalHighLowCategoryChartID, "Hor. High-Low"},
    {bxVerticalHighLowCategoryChartID, "Vert. High-Low"},
    {bxMosaicMatrixChart, "Mosaic Chart"},
    {bxThematicPolygonChart, "Polygon Chart"},
    {bxThematicPolylineChart, "Polyline Chart"},
    {bxLineCat_Y_Val_X_Cat_ScatterSeries_ID, "Cat Scatter (X)"},
    {bxLineCat_X_Val_Y_Cat_ScatterSeries_ID, "Cat Scatter (Y)"},
    {bxLineCat_Y_Val_X_Cat_Line_ID, "Cat Line (X)"},
    {bxLineCat_X_Val_Y_Cat_Line_ID, "Cat Line (Y)"},
    {bxSimpleObjectTrianglePieID, "Tri. Pie"},
    {bxSimpleObjectSquarePieID, "Square Pie"},
    {bxPointFrequencyInPolygonID, "Pt. in Pol. Chart"},
    {bxQCChartFamilyChartID, "QC Chart"},
    {bxBubbleMatrixID, "Bubble Matrix"},
    {bxTrianglePieScatterID, "Triangle Pie Scatter"},
    {bxSquarePieScatterID, "Square Pie Scatter"},
    {bxLogisticRegressionChart, "Logistic Regression"},
    {bxROCChart, "ROC"},
    {bxBarScatterID, "Bar Scatter"},
    {bxPieNew3D_BS_ID, "3D Pie"},
    {bxDonutNew3D_BS_ID, "3D Pie"},
    {bx_2Way_Split_BW_BarEtc_Diagram, "Box & Whisker (G)"},
    {bxContourMapID_Thematic, "Thematic Matrix Contour"},
    {bx_3_Way_MeanBarChart, "3-Way Bar"},
};

// Compares one by one and stops at the first match; an empty list gives false.
bool OneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}
} // namespace

// Null tells the caller that the table has no row for this type, and the caller has to supply its
// own text. The returned text belongs to the table and must not be freed.
const char* ViewerInteraction::BuiltInShortNameOfChart(int chartType)
{
    for (const ShortName& entry : kShortNames)
        if (entry.chartType == chartType) return entry.name;
    return nullptr;
}

// Tries three sources in turn: the text of the chart's menu item, the built-in table, then a fixed
// phrase. A null buffer ends the call with nothing written.
void ViewerInteraction::FillInNameOfChart(int chartType, char* name)
{
    if (!name) return;
    long column = -1, row = -1;
    // The two empty types are tested first, so the cell lookup runs only for other numbers. A
    // failed lookup also ends here, which keeps the starting value -1 from being used as an index
    // into the menu buttons.
    if (chartType == kNoChartTypeID || chartType == kChartTypeNone ||
        !GetCoordinatesForDiaID(chartType, &column, &row)) {
        CopyTextWithinSize(name, kChartNameSize, "Empty Pane");
        return;
    }
    MenuRef menu = nullptr;
    ControlRef button = controls.chartTypeMenuButtons[column];
    CFStringRef text = nullptr;
    // Each step needs the result of the one before, and any failure leads to the built-in name.
    // Menu items count from 1 while rows count from 0, so row 0 is item 1.
    if (button && GetBevelButtonMenuHandle(button, &menu) == noErr && menu &&
        CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(row + 1), &text) == noErr && text) {
        // The text came from a Copy call and is therefore ours to release. That happens before the
        // result is tested, so neither way out leaks it.
        const int done = Bx_GetCStringFromCFString(text, name, kChartNameSize, kCFStringEncodingUTF8);
        CFRelease(text);
        if (done) return;
    }
    // Reached when there is no button, menu or item text, or when the conversion failed. A type
    // without a row in the table, such as bxHeatMapDiagram, then reads "No Chart Selected".
    const char* fallback = BuiltInShortNameOfChart(chartType);
    CopyTextWithinSize(name, kChartNameSize, fallback ? fallback : "No Chart Selected");
}

// Finds the icon through the same cell as the name: the column picks the menu button, the row
// picks the item. Unlike the name it has no built-in substitute, so callers must be ready for
// null.
IconRef ViewerInteraction::GetIconRefInMenuItem(int chartType)
{
    long column = -1, row = -1;
    // The lookup has to succeed before column is used as an index just below.
    if (chartType == kNoChartTypeID || chartType == kChartTypeNone || !GetCoordinatesForDiaID(chartType, &column, &row))
        return nullptr;
    MenuRef menu = nullptr;
    ControlRef button = controls.chartTypeMenuButtons[column];
    if (!button || GetBevelButtonMenuHandle(button, &menu) != noErr || !menu) return nullptr;
    uint8_t kind = 0;
    Handle icon = nullptr;
    if (GetMenuItemIconHandle(menu, static_cast<MenuItemIndex>(row + 1), &kind, &icon) != noErr) return nullptr;
    // The menu call returns icons of different kinds through a Handle variable, so this cast holds
    // only while the chart menus carry IconRef icons. No reference is added for the caller.
    return reinterpret_cast<IconRef>(icon);
}

// The list decides, not the name of the type: bxPieNew3D_BS_ID is absent and gives 0, while
// bxContour3DIDXY gives 1.
int ViewerInteraction::AreYouAThreeDContextWhichNeeds3DFillOpaqueness(int chartType)
{
    return OneOf(chartType, {bx3DScatterID, bx3DSpinningScatterID, bx3DHistogramID, bxContour3DID, bxContour3DIDXY})
        ? 1
        : 0;
}

// Each chart type starts with all four abilities, and the first group that contains it takes some
// away. A new type that is listed nowhere therefore counts as able to do everything.
void ViewerInteraction::CanYouHandleFillOrLineOrAxisOrMarkerTransparency(int chartType, int* fill, int* line,
                                                                              int* axis, int* marker)
{
    // Worked examples in the order fill, line, axis, marker: bxBinaryScatterID is in no group and
    // stays 1, 1, 1, 1; bx3DScatterID gives 1, 0, 0, 1; bxSimpleObjectPieID gives 1, 1, 0, 0;
    // kChartTypeNone gives 0, 0, 0, 0.
    int f = 1, l = 1, a = 1, m = 1;
    if (OneOf(chartType,
              {bxTernaryScatterID,
               bxContourXYID,
               bxContourTernaryID,
               bxStructuralContourID,
               bxStructuralScatterID,
               bxHierClusterID,
               bxGeochemicalSpider,
               bxKaplanMeyer,
               bxPolarDiagram,
               bxStereoLineamentID,
               bxFullKaplanMeyer,
               bxTheBlandAltmanScatterID,
               bxProbabilityChartID,
               bxHorizontalHighLowChartID,
               bxVerticalHighLowChartID,
               bxHorizontalHighLowCategoryChartID,
               bxVerticalHighLowCategoryChartID,
               bxLineCat_Y_Val_X_Cat_ScatterSeries_ID,
               bxLineCat_X_Val_Y_Cat_ScatterSeries_ID,
               bxLineCat_Y_Val_X_Cat_Line_ID,
               bxLineCat_X_Val_Y_Cat_Line_ID,
               bxLogisticRegressionChart,
               bxROCChart,
               bxMultiLineMultiVarDiagram,
               bxMultiLineMultiVarDiagram3,
               bxContourXYID_Thematic,
               bxPolarScatterSeriesDiagram}))
        f = 0;
    else if (OneOf(chartType, {bx3DScatterID, bx3DSpinningScatterID}))
        l = a = 0;
    else if (OneOf(chartType, {bx3DHistogramID, bxContour3DID, bxContour3DIDXY}))
        l = a = m = 0;
    else if (OneOf(chartType,
                   {bxSimpleObjectPieID, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID,
                    bxDonutNew3D_BS_ID}))
        a = m = 0;
    else if (OneOf(chartType,
                   {bxPieScatterID, bxStructuralRoseID, bxBubbleMatrixID, bxTrianglePieScatterID, bxSquarePieScatterID,
                    bxBarScatterID, bxWindRoseFrequencyDiagram, bxWindRoseStackedDiagram, bxWindRoseOverLapAreaDiagram,
                    bxWindRoseOverlappedScatterDiagram, bxWindRoseStackedScatterDiagram, bxHeatMapDiagram,
                    bxPolarStackedAreaDiagram, bx_3_Way_MeanBarChart}))
        m = 0;
    else if (chartType == kChartTypeNone)
        f = l = a = m = 0;
    // Any of the four pointers may be null, so a caller can ask for just the answers it needs.
    if (fill) *fill = f;
    if (line) *line = l;
    if (axis) *axis = a;
    if (marker) *marker = m;
}

// Some answers depend on the palette as well as the type. The bar, pie, spider and sequence
// branches read the current palette values, so for them the result fits only if the palette
// belongs to the chart type being asked about.
void ViewerInteraction::GiveMeYourDataPointSelectionAndLabelRelevances(int chartType, int* first, int* second,
                                                                            int* third, int* fourth)
{
    // The answers start at 1 and a branch takes them away, so a type without a branch, such as
    // bxBinaryScatterID, keeps all four.
    int r[4] = {1, 1, 1, 1};
    if (OneOf(chartType,
              {bxXValueHistID,
               bxYValueHistID,
               bx3DHistogramID,
               bxContourMapID,
               bxContour3DID,
               bxStructuralRoseID,
               bxContour3DIDXY,
               bxStereoLineamentID,
               bxNormalizedBarSeries,
               bxNormalizedBarSeriesVerticalVersion,
               bxUnivariateCategoricalHistHorisontalID,
               bxUnivariateCategoricalHistverticalID,
               bxHorizontalHighLowChartID,
               bxVerticalHighLowChartID,
               bxHorizontalHighLowCategoryChartID,
               bxVerticalHighLowCategoryChartID,
               bxMosaicMatrixChart,
               bxBubbleMatrixID,
               bxWindRoseFrequencyDiagram,
               bxWindRoseStackedDiagram,
               bxWindRoseOverLapAreaDiagram,
               bxHeatMapDiagram,
               bxContourMapID_Thematic,
               bx_3_Way_MeanBarChart,
               kChartTypeNone})) {
        // Also the answer for kChartTypeNone, so a pane without a chart offers none of the four.
        r[0] = r[1] = r[2] = r[3] = 0;
    } else if (chartType == bxBarAreaLineCat_Y_Value_X_Cat_ID || chartType == bxBarAreaLineCat_X_Value_Y_Cat_ID) {
        // The first pop-up at 4 switches on all four answers; the second at 2 switches on the
        // first answer alone. Values 4 and 1 give 1, 1, 1, 1, values 1 and 2 give 1, 0, 0, 0, and
        // values 1 and 1 give four zeros.
        const bool p0 = GetPallettesPopupMenuValue(0) == 4;
        r[0] = p0 || GetPallettesPopupMenuValue(1) == 2 ? 1 : 0;
        r[1] = r[2] = r[3] = p0 ? 1 : 0;
    } else if (OneOf(chartType,
                     {bxSimpleObjectPieID, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID,
                      bxDonutNew3D_BS_ID})) {
        // For the pies the first answer follows the first check box, and the third stays 1
        // whatever the palette says.
        r[0] = GetPallettesCheckBoxValue(0) ? 1 : 0;
        r[1] = 0, r[2] = 1, r[3] = 0;
    } else if (OneOf(chartType,
                     {bxPieScatterID, bxTrianglePieScatterID, bxSquarePieScatterID, bxBarScatterID,
                      bxWindRoseOverlappedScatterDiagram, bxWindRoseStackedScatterDiagram})) {
        r[0] = r[1] = 0, r[2] = r[3] = 1;
    } else if (chartType == bxStructuralContourID) {
        // The third answer is left out on purpose of the assignment and keeps its starting 1, so
        // the result is 0, 0, 1, 0.
        r[0] = r[1] = r[3] = 0;
    } else if (chartType == bxSpiderID) {
        // With the first check box off, a spider chart has no relevant answer left; with it on,
        // only the first is 1.
        r[0] = GetPallettesCheckBoxValue(0) ? 1 : 0;
        r[1] = r[2] = r[3] = 0;
    } else if (chartType == bxSequenceToSequenceID) {
        // Index 3 is the fourth pop-up. At value 3 the result is 1, 0, 1, 0, at any other value 0,
        // 0, 1, 0.
        r[0] = GetPallettesPopupMenuValue(3) == 3 ? 1 : 0;
        r[1] = 0, r[2] = 1, r[3] = 0;
    }
    // Null pointers are skipped here too, so a caller may leave out answers it does not use.
    if (first) *first = r[0];
    if (second) *second = r[1];
    if (third) *third = r[2];
    if (fourth) *fourth = r[3];
}
