// What each chart type is called and what it can do: its name and icon from the
// chart-type menus, its three-dimensional fill, the transparencies it draws, and which
// data-point selections and labels make sense for it.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/text/CoreText.h"
#include "foundation/text/TextEncodings.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>

namespace {
constexpr size_t kChartNameSize = 128;

struct ShortName {
    int chartType;
    const char* name;
};

constexpr ShortName kShortNames[] = {
    {0, "LineDia (H)"}, {1, "LineDia (V)"}, {2, "Value Hist (X)"}, {3, "Value Hist (Y)"}, {4, "Ternary Scatter"},
    {5, "3D Scatter"}, {6, "3D Spin Scatter"}, {7, "Bubble"}, {8, "Bar (V)"}, {9, "Bar (H)"}, {10, "Bar (3D)"},
    {11, "Univar Hist (H)"}, {12, "Univar Hist (V)"}, {13, "Std. Pie"}, {14, "Pie Scatter"}, {15, "XY Contour"},
    {16, "Matrix Contour"}, {17, "Ternary Contour"}, {18, "3D Contour"}, {19, "Multi-Column"},
    {21, "Struct Contour"}, {22, "Struct Scatter"}, {23, "Rose"}, {24, "Binary Scatter"}, {31, "Cluster"},
    {32, "Spider"}, {33, "Bin Series (H)"}, {34, "Bin Series (V)"}, {35, "Bin Ser. Db.l Y"},
    {36, "Bin Ser. Dbl. X"}, {37, "Line Dbl. (H)"}, {38, "Line Dbl. (V)"}, {39, "Norm. Multi-Line"},
    {40, "Survival"}, {41, "Box & Whisker"}, {42, "Polar"}, {43, "3D Cont. XY"}, {44, "Matrix Scatter"},
    {45, "Matrix Vect."}, {46, "XY Vect"}, {47, "Lineament"}, {48, "Hor. Area."}, {49, "Vert. Area."},
    {51, "Kaplan Meyer Survival"}, {52, "Line Dbl. (H) Dbl. X"}, {53, "Line Dbl. (V) Dbl. Y"},
    {54, "Hor. Pairs"}, {55, "Vert. Pairs"}, {56, "Bin Ser. Dbl. Y Dbl. X"}, {57, "Bin Ser. Dbl. X Dbl. Y"},
    {75, "Hor. Norm Bar Series"}, {76, "Density"}, {77, "Comb. Mat. Scatt. / Hist."},
    {78, "Bland & Altman Chart"}, {79, "Vert. Norm Bar Series"}, {80, "Cat. Hist (H)"}, {81, "Cat. Hist (V)"},
    {82, "Voronoi"}, {83, "Probability Chart"}, {84, "Box & Whisker (G)"}, {88, "Hor. X-Y High-Low"},
    {89, "Vert. X-Y High-Low"}, {92, "Hor. High-Low"}, {93, "Vert. High-Low"}, {94, "Mosaic Chart"},
    {95, "Polygon Chart"}, {96, "Polyline Chart"}, {97, "Cat Scatter (X)"}, {98, "Cat Scatter (Y)"},
    {99, "Cat Line (X)"}, {100, "Cat Line (Y)"}, {101, "Tri. Pie"}, {102, "Square Pie"},
    {103, "Pt. in Pol. Chart"}, {110, "QC Chart"}, {111, "Bubble Matrix"}, {112, "Triangle Pie Scatter"},
    {113, "Square Pie Scatter"}, {115, "Logistic Regression"}, {116, "ROC"}, {117, "Bar Scatter"},
    {120, "3D Pie"}, {121, "3D Pie"}, {135, "Box & Whisker (G)"}, {139, "Thematic Matrix Contour"},
    {145, "3-Way Bar"},
};

bool OneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}
} // namespace

const char* BXGraphicsViewerWindow::BuiltInShortNameOfChart(int chartType)
{
    for (const ShortName& entry : kShortNames)
        if (entry.chartType == chartType) return entry.name;
    return nullptr;
}

void BXGraphicsViewerWindow::FillInNameOfChart(int chartType, char* name)
{
    if (!name) return;
    long column = -1, row = -1;
    if (chartType == kNoChartTypeID || chartType == kChartTypeNone ||
        !GetCoordinatesForDiaID(chartType, &column, &row)) {
        CopyTextWithinSize(name, kChartNameSize, "Empty Pane");
        return;
    }
    MenuRef menu = nullptr;
    ControlRef button = controls.chartTypeButtons[column];
    CFStringRef text = nullptr;
    if (button && GetBevelButtonMenuHandle(button, &menu) == noErr && menu &&
        CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(row + 1), &text) == noErr && text) {
        const int done = Bx_GetCStringFromCFString(text, name, kChartNameSize, kCFStringEncodingUTF8);
        CFRelease(text);
        if (done) return;
    }
    const char* fallback = BuiltInShortNameOfChart(chartType);
    CopyTextWithinSize(name, kChartNameSize, fallback ? fallback : "No Chart Selected");
}

IconRef BXGraphicsViewerWindow::GetIconRefInMenuItem(int chartType)
{
    long column = -1, row = -1;
    if (chartType == kNoChartTypeID || chartType == kChartTypeNone || !GetCoordinatesForDiaID(chartType, &column, &row))
        return nullptr;
    MenuRef menu = nullptr;
    ControlRef button = controls.chartTypeButtons[column];
    if (!button || GetBevelButtonMenuHandle(button, &menu) != noErr || !menu) return nullptr;
    uint8_t kind = 0;
    Handle icon = nullptr;
    if (GetMenuItemIconHandle(menu, static_cast<MenuItemIndex>(row + 1), &kind, &icon) != noErr) return nullptr;
    return reinterpret_cast<IconRef>(icon);
}

int BXGraphicsViewerWindow::AreYouAThreeDContextWhichNeeds3DFillOpaqueness(int chartType)
{
    return OneOf(chartType, {bx3DScatterID, bx3DSpinningScatterID, bx3DHistogramID, bxContour3DID, bxContour3DIDXY})
        ? 1
        : 0;
}

void BXGraphicsViewerWindow::CanYouHandleFillOrLineOrAxisOrMarkerTransparency(int chartType, int* fill, int* line,
                                                                              int* axis, int* marker)
{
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
    if (fill) *fill = f;
    if (line) *line = l;
    if (axis) *axis = a;
    if (marker) *marker = m;
}

void BXGraphicsViewerWindow::GiveMeYourDataPointSelectionAndLabelRelevances(int chartType, int* first, int* second,
                                                                            int* third, int* fourth)
{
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
        r[0] = r[1] = r[2] = r[3] = 0;
    } else if (chartType == bxBarAreaLineCat_Y_Value_X_Cat_ID || chartType == bxBarAreaLineCat_X_Value_Y_Cat_ID) {
        const bool p0 = GetPallettesPopupMenuValue(0) == 4;
        r[0] = p0 || GetPallettesPopupMenuValue(1) == 2 ? 1 : 0;
        r[1] = r[2] = r[3] = p0 ? 1 : 0;
    } else if (OneOf(chartType,
                     {bxSimpleObjectPieID, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID,
                      bxDonutNew3D_BS_ID})) {
        r[0] = GetPallettesCheckBoxValue(0) ? 1 : 0;
        r[1] = 0, r[2] = 1, r[3] = 0;
    } else if (OneOf(chartType,
                     {bxPieScatterID, bxTrianglePieScatterID, bxSquarePieScatterID, bxBarScatterID,
                      bxWindRoseOverlappedScatterDiagram, bxWindRoseStackedScatterDiagram})) {
        r[0] = r[1] = 0, r[2] = r[3] = 1;
    } else if (chartType == bxStructuralContourID) {
        r[0] = r[1] = r[3] = 0;
    } else if (chartType == bxSpiderID) {
        r[0] = GetPallettesCheckBoxValue(0) ? 1 : 0;
        r[1] = r[2] = r[3] = 0;
    } else if (chartType == bxSequenceToSequenceID) {
        r[0] = GetPallettesPopupMenuValue(3) == 3 ? 1 : 0;
        r[1] = 0, r[2] = 1, r[3] = 0;
    }
    if (first) *first = r[0];
    if (second) *second = r[1];
    if (third) *third = r[2];
    if (fourth) *fourth = r[3];
}
