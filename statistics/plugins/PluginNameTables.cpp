// The two name tables of the plug-in callback protocol: message names to numbers, chart menu
// names to chart-type numbers. Built once, looked up by name.
#include "statistics/plugins/PluginHost.h"

#include "foundation/collections/NamedObjectList.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdint>
#include <new>

namespace {
struct PluginChartName {
    const char* name;
    intptr_t chartType;
};

const char* const kPluginMessageList1[] = {
    "GetMachineByteOrder",
    "Provide_UTF8_Encoded_String",
    "MethodNameProvided",
    "OutputUTF8TextAtInsertionPos",
    "StoreThisDataPointerForInstance",
    "ProvideMyVoidDataInstancePointer",
    "InstallVariablesBrowser",
    "InstallActionButtonRow",
    "InstallPopUpMenu",
    "InstallCheckBox",
    "GetCurrentStatPluginVersion",
    "GetBitPatternForUndefinedValue",
    "GetFloatControlValueForControlType",
    "GetControlValueForControlType",
    "GetTextControlValueForControl",
    "EnableControlForControlType",
    "GetDataBrowserFirstSelectedItemOf",
    "ProvideSelectionListForDataBrowser",
    "ProvideData",
    "PlaceTableInViewerWindow",
    "SetActiveChartInstance",
    "CreateNewChartInstanceFromActivePipeline",
    "CreateNewChartInstanceFromNewPipeline",
    "ShowWorksheetWindow",
    "GetPageDimensions",
    "SetChartInstancePaneDimensions",
    "SetChartInstanceFilterState",
    "AppendChartInstanceFilterCondition",
    "SetChartInstanceTrellisTitle",
    "InstallEditField",
    "CheckboxLayout",
    "InstallEditField_LocalizedDecimalPoint",
    "Dummy::Dummy10",
    "Table::Create_Table",
    "Table::KillTableIfYouStillHaveOwnership",
    "Table::SetActiveCell",
    "Table::SetDefaultWidthAndHeight",
    "Table::SetDefaultFontSize",
    "Table::AddColumns1",
    "Table::AddRows1",
    "Table::InsertColumnsAtActiveCell",
    "Table::InsertRowsAtActiveCell",
    "Table::AddColumns2",
    "Table::AddRows2",
    "Table::InsertColumnsAtActiveCell_wh",
    "Table::InsertRowsAtActiveCell_wh",
    "Table::SetTextVerticalOffset",
    "Table::SetFrameToBeDrawn",
    "Table::SetBackgroundToBeDrawn",
    "Table::SetBackgroundColor1",
    "Table::SetCellBackgroundToBeDrawn",
    "Table::SetBackgroundColor2",
    "Table::SetFrameThickness",
    "Table::SetFrameColor",
    "Table::SetCellContent",
    "Table::SetCellFont",
    "Table::SetCellFontSize",
    "Table::SetCellFontStyle",
    "Table::SetCellFontColor",
    "Table::SetClippingStateForCell",
    "Table::SetClippingStateForSelectedCells",
    "Table::SetCellBottomRowDividerColor",
    "Table::SetRightColumnDividerColor",
    "Table::SetCellBottomRowDividerThickness",
    "Table::SetCellRightColumnDividerThickness",
    "Table::SetColumnWidth",
    "Table::SetRowHeight",
    "Table::SetCellTextJustification",
    "Table::SetRowDividerOnOff",
    "Table::SetColumnDividerOnOff",
    "Table::StraddleSelectedCells",
    "Table::SelectColumn",
    "Table::DeselectColumn",
    "Table::SelectRow",
    "Table::DeselectRow",
    "Table::SelectCell",
    "Table::DeselectCell",
    "Table::SelectAll",
    "Table::DeselectAll",
    "Table::SetDefaultFont",
    "Dummy::Dummy12",
    "Dummy::Dummy13",
    "Dummy::Dummy14",
    "Dummy::Dummy15",
    "Dummy::Dummy16",
    "Dummy::Dummy17",
    "Dummy::Dummy18",
    "Dummy::Dummy19",
    "Dummy::Dummy20",
    "Worksheet::Create_Worksheet",
    "Worksheet::KillWorksheetIfYouStillHaveOwnership",
    "Worksheet::AppendColumns",
    "Worksheet::AppendRows",
    "Worksheet::SetValues",
};
const char* const kPluginMessageList2[] = {
    "Execute_GLM_Anova_Between",
    "Execute_GLM_Anova_Within",
    "Execute_GLM_Anova_Mixed",
    "Execute_GLM_Ancova_Between",
    "Execute_GLM_Ancova_Within",
    "Execute_GLM_Ancova_Mixed",
    "Execute_Canonical_Correlation",
    "Execute_MANOVA",
    "Execute_TimeSeries_Module",
    "Execute_Discriminant_Module",
};
const PluginChartName kPluginChartNames[] = {
    {"X-Y Binary Scatter", bxBinaryScatterID},
    {"X-Y Horizontal Scatter Series", bxBinarySeriesHorisontal},
    {"X-Y Vertical Scatter Series", bxBinarySeriesVertical},
    {"Scatter Series (Across X Categories)", bxLineCat_Y_Val_X_Cat_ScatterSeries_ID},
    {"Scatter Series (Across Y Categories)", bxLineCat_X_Val_Y_Cat_ScatterSeries_ID},
    {"Double Y Horizontal Scatter Series", bxBinarySeriesHorizontalDoubleY},
    {"Double X Vertical Scatter Series", bxBinarySeriesVerticalDoubleX},
    {"Double X-Y Horizontal Scatter Series", bxBinarySeriesHorizontalDoubleYDoubleX},
    {"Double X-Y Vertical Scatter Series", bxBinarySeriesVerticalDoubleXDoubleY},
    {"Ternary Scatter", bxTernaryScatterID},
    {"3D/4D Scatter, 3D Vector", bx3DScatterID},
    {"3D Spinning Scatter", bx3DSpinningScatterID},
    {"Bubble", bxBubbleScatterID},
    {"Matrix Scatter, Multiprofile", bxTheMatrixScatterID},
    {"Matrix (Gridded) Vector", bxTheFirstVectorPlotID},
    {"X-Y Vector", bxTheSecondScatterVectorPlotID},
    {"X-Y Line Series (Sort Along X)", bxHorizontalLineID},
    {"X-Y Line Series (Sort Along Y)", bxVerticalLineID},
    {"Line Series (Across X Categories)", bxLineCat_Y_Val_X_Cat_Line_ID},
    {"Line Series (Across Y Categories)", bxLineCat_X_Val_Y_Cat_Line_ID},
    {"Double Y Line Series (Sort Along X)", bxHorizontalLineDiaDoubleY},
    {"Double X Line Series (Sort Along Y)", bxVerticalLineDiaDoubleX},
    {"Double Y Line Series (Across X Categories)", bxLineCat_2Y_Val_X_Cat_Line_ID},
    {"Double X Line Series (Across Y Categories)", bxLineCat_2X_Val_Y_Cat_Line_ID},
    {"Double X-Y Line Series (Sort Along X1, X2)", bxHorizontalLineDiaDoubleYDoubleX},
    {"Double X-Y Line Series (Sort Along Y1, Y2)", bxVerticalLineDiaDoubleXDoubleY},
    {"Horizontal Paired X-Y Line", bxHorizontalPairedLine},
    {"Vertical Paired X-Y Line", bxVerticalPairedLine},
    {"Geospider Diagram", bxGeochemicalSpider},
    {"Sequence Alignment Diagram", bxSequenceToSequenceID},
    {"Column, Area", bxBarAreaLineCat_Y_Value_X_Cat_ID},
    {"Bar, Area", bxBarAreaLineCat_X_Value_Y_Cat_ID},
    {"Double Y Combination Column-Line", bxBarLineCombinationCat_Y_Value_X_Cat_ID},
    {"Double X Combination Bar-Line", bxBarLineCombinationCat_X_Value_Y_Cat_ID},
    {"Double Y Combination Area-Line", bxAreaLineCombinationCat_Y_Value_X_Cat_ID},
    {"Double X Combination Area-Line", bxAreaLineCombinationCat_X_Value_Y_Cat_ID},
    {"3D Column, Pyramid, Area, Band, Prism", bx3DHistogramID},
    {"X-Y Column, X-Y Area (V)", bxXValueHistID},
    {"X-Y Bar, X-Y Area (H)", bxYValueHistID},
    {"High-Low, Range, (O)- H-L-C (Column)", bxHorizontalHighLowCategoryChartID},
    {"High-Low, Range, (O)- H-L-C (Bar)", bxVerticalHighLowCategoryChartID},
    {"X-Y High-Low, Range (Column)", bxHorizontalHighLowChartID},
    {"X-Y High-Low, Range (Bar)", bxVerticalHighLowChartID},
    {"Pie", bxSimpleObjectPieID},
    {"Trianglular Pie", bxSimpleObjectTrianglePieID},
    {"Square Pie", bxSimpleObjectSquarePieID},
    {"3D Pie", bxPieNew3D_BS_ID},
    {"Scatter Pie", bxPieScatterID},
    {"Scatter Pie (Triangular)", bxTrianglePieScatterID},
    {"Scatter Pie (Square)", bxSquarePieScatterID},
    {"Scatter Bar", bxBarScatterID},
    {"Spider (Radar)", bxSpiderID},
    {"X-Y-Z Contour", bxContourXYID},
    {"Contour (Matrix Data)", bxContourMapID},
    {"Heatmap Diagram", bxBubbleMatrixID},
    {"Ternary Contour", bxContourTernaryID},
    {"3D X-Y-Z Surface", bxContour3DIDXY},
    {"3D Surface (Matrix Data)", bxContour3DID},
    {"Gridder  (Nearest Neighbors)", bxGridder},
    {"Polygon Diagram (Thematic Map)", bxThematicPolygonChart},
    {"Polygon Point Frequency (Thematic Map)", bxPointFrequencyInPolygonID},
    {"Polyline Diagram (Thematic Map)", bxThematicPolylineChart},
    {"Voronoi Diagram", bxVoronoiDiagramID},
    {"Combination Column Graphs (SDX)", bxStratigraphic1ID},
    {"Multiple-Y Column, Area Graphs", bxNormalizedBarSeries},
    {"Multiple-X Bar, Area Graphs", bxNormalizedBarSeriesVerticalVersion},
    {"Rose", bxStructuralRoseID},
    {"Stereographic Contour", bxStructuralContourID},
    {"Stereographic Scatter", bxStructuralScatterID},
    {"Lineament", bxStereoLineamentID},
    {"Polar", bxPolarDiagram},
    {"Histogram & Bihistogram of Continuous Data (V)", bxUnivariateHistverticalID},
    {"Histogram & Bihistogram of Continuous Data (H)", bxUnivariateHistHorisontalID},
    {"Categorical Histogram, Pareto, Spine, Ogive (V)", bxUnivariateCategoricalHistHorisontalID},
    {"Categorical Histogram, Pareto, Spine, Ogive (H)", bxUnivariateCategoricalHistverticalID},
    {"Box & Whisker, Percentile, Bar, Line, Diamond", bxBoxAndWhisker},
    {"Clustered Box & Whisker, Percentile, Bar, Line, Diamond", bxBoxAndWhiskerByGroup},
    {"Probability (Normal & Uniform)", bxProbabilityChartID},
    {"Bland & Altman (Difference Plot)", bxTheBlandAltmanScatterID},
    {"Generic Survival Chart", bxKaplanMeyer},
    {"Kaplan-Meier Curves From Summarized Data", bxFullKaplanMeyer},
    {"Hierarchical Cluster Analysis & Dendrogram", bxHierClusterID},
    {"Mosaic & Parquet Matrices", bxMosaicMatrixChart},
    {"Logistic Regression Analysis & Related Charts", bxLogisticRegressionChart},
    {"Receiver Operating Characteristic Curves (ROC)", bxROCChart},
    {"Quality Control Charts", bxQCChartFamilyChartID},
    {"Dot Plot", bxDotPlotDiagram},
    {"2-Way Box, Bar, Line, Diamond (2 Grouping Vars)", bx_2Way_Split_BW_BarEtc_Diagram},
    {"3-Way Mean Bar & Dot Plots", bx_3_Way_MeanBarChart},
    {"Parallel Dot Plot of Repeated Measures", bx_MultiComparisonFreescale_TimeSeries},
    {"Polar Scatter Series", bxPolarScatterSeriesDiagram},
    {"Polar Stacked Area / Petals", bxPolarStackedAreaDiagram},
    {"Waterfall Line Series", bx_WaterFallLineSeriesDiagram},
    {"Waterfall Area Series", bx_WaterFallAreaSeriesDiagram},
    {"Waterfall Pseudo-Surface", bx_WaterFallPseudoSurfaceDiagram},
};

SearchableBxNamedObjectList* pluginMessageList1 = nullptr;
SearchableBxNamedObjectList* pluginMessageList2 = nullptr;
SearchableBxNamedObjectList* pluginChartTable = nullptr;

template <size_t N>
SearchableBxNamedObjectList* NewNameList(const char* const (&names)[N])
{
    auto* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return nullptr;
    int ok = 0;
    for (const char* name : names) {
        list->Insert(name, &ok);
        if (!ok) {
            delete list;
            return nullptr;
        }
    }
    return list;
}
} // namespace

void BuildPluginMessageTable()
{
    if (!pluginMessageList1) pluginMessageList1 = NewNameList(kPluginMessageList1);
    if (!pluginMessageList2) pluginMessageList2 = NewNameList(kPluginMessageList2);
}

void BuildPluginChartNameAndIDTable()
{
    if (pluginChartTable) return;
    auto* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return;
    int ok = 0;
    for (const PluginChartName& chart : kPluginChartNames) {
        list->Insert(chart.name, reinterpret_cast<void*>(chart.chartType), &ok);
        if (!ok) {
            delete list;
            return;
        }
    }
    pluginChartTable = list;
}

void DisposePluginNameTables()
{
    delete pluginMessageList1;
    delete pluginMessageList2;
    delete pluginChartTable;
    pluginMessageList1 = pluginMessageList2 = pluginChartTable = nullptr;
}

int GetPluginMessageID(const char* name)
{
    if (!name || !pluginMessageList1 || !pluginMessageList2) return -1;
    const int32_t first = pluginMessageList1->DoesItExistReturnAbsolutePos(name);
    if (first >= 0) return first;
    const int32_t second = pluginMessageList2->DoesItExistReturnAbsolutePos(name);
    return second >= 0 ? 10001 + second : -1;
}

int GetTheUniqueChartIDFromMenuName(const char* name)
{
    if (!name || !pluginChartTable) return -1;
    const int32_t at = pluginChartTable->DoesItExistReturnAbsolutePos(name);
    if (at < 0) return -1;
    return static_cast<int>(reinterpret_cast<intptr_t>(pluginChartTable->GetPointerToDataAbsolutePos(at)));
}
