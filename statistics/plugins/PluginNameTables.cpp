// The two name tables of the plug-in callback protocol: message names to numbers, chart menu
// names to chart-type numbers. Built once, looked up by name.
#include "statistics/plugins/PluginHost.h"

#include "foundation/collections/NamedObjectList.h"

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
    {"X-Y Binary Scatter", 24},
    {"X-Y Horizontal Scatter Series", 33},
    {"X-Y Vertical Scatter Series", 34},
    {"Scatter Series (Across X Categories)", 97},
    {"Scatter Series (Across Y Categories)", 98},
    {"Double Y Horizontal Scatter Series", 35},
    {"Double X Vertical Scatter Series", 36},
    {"Double X-Y Horizontal Scatter Series", 56},
    {"Double X-Y Vertical Scatter Series", 57},
    {"Ternary Scatter", 4},
    {"3D/4D Scatter, 3D Vector", 5},
    {"3D Spinning Scatter", 6},
    {"Bubble", 7},
    {"Matrix Scatter, Multiprofile", 44},
    {"Matrix (Gridded) Vector", 45},
    {"X-Y Vector", 46},
    {"X-Y Line Series (Sort Along X)", 0},
    {"X-Y Line Series (Sort Along Y)", 1},
    {"Line Series (Across X Categories)", 99},
    {"Line Series (Across Y Categories)", 100},
    {"Double Y Line Series (Sort Along X)", 37},
    {"Double X Line Series (Sort Along Y)", 38},
    {"Double Y Line Series (Across X Categories)", 118},
    {"Double X Line Series (Across Y Categories)", 119},
    {"Double X-Y Line Series (Sort Along X1, X2)", 52},
    {"Double X-Y Line Series (Sort Along Y1, Y2)", 53},
    {"Horizontal Paired X-Y Line", 54},
    {"Vertical Paired X-Y Line", 55},
    {"Geospider Diagram", 39},
    {"Sequence Alignment Diagram", 104},
    {"Column, Area", 8},
    {"Bar, Area", 9},
    {"Double Y Combination Column-Line", 105},
    {"Double X Combination Bar-Line", 106},
    {"Double Y Combination Area-Line", 107},
    {"Double X Combination Area-Line", 108},
    {"3D Column, Pyramid, Area, Band, Prism", 10},
    {"X-Y Column, X-Y Area (V)", 2},
    {"X-Y Bar, X-Y Area (H)", 3},
    {"High-Low, Range, (O)- H-L-C (Column)", 92},
    {"High-Low, Range, (O)- H-L-C (Bar)", 93},
    {"X-Y High-Low, Range (Column)", 88},
    {"X-Y High-Low, Range (Bar)", 89},
    {"Pie", 13},
    {"Trianglular Pie", 101},
    {"Square Pie", 102},
    {"3D Pie", 120},
    {"Scatter Pie", 14},
    {"Scatter Pie (Triangular)", 112},
    {"Scatter Pie (Square)", 113},
    {"Scatter Bar", 117},
    {"Spider (Radar)", 32},
    {"X-Y-Z Contour", 15},
    {"Contour (Matrix Data)", 16},
    {"Heatmap Diagram", 111},
    {"Ternary Contour", 17},
    {"3D X-Y-Z Surface", 43},
    {"3D Surface (Matrix Data)", 18},
    {"Gridder  (Nearest Neighbors)", 91},
    {"Polygon Diagram (Thematic Map)", 95},
    {"Polygon Point Frequency (Thematic Map)", 103},
    {"Polyline Diagram (Thematic Map)", 96},
    {"Voronoi Diagram", 82},
    {"Combination Column Graphs (SDX)", 19},
    {"Multiple-Y Column, Area Graphs", 75},
    {"Multiple-X Bar, Area Graphs", 79},
    {"Rose", 23},
    {"Stereographic Contour", 21},
    {"Stereographic Scatter", 22},
    {"Lineament", 47},
    {"Polar", 42},
    {"Histogram & Bihistogram of Continuous Data (V)", 12},
    {"Histogram & Bihistogram of Continuous Data (H)", 11},
    {"Categorical Histogram, Pareto, Spine, Ogive (V)", 80},
    {"Categorical Histogram, Pareto, Spine, Ogive (H)", 81},
    {"Box & Whisker, Percentile, Bar, Line, Diamond", 41},
    {"Clustered Box & Whisker, Percentile, Bar, Line, Diamond", 84},
    {"Probability (Normal & Uniform)", 83},
    {"Bland & Altman (Difference Plot)", 78},
    {"Generic Survival Chart", 40},
    {"Kaplan-Meier Curves From Summarized Data", 51},
    {"Hierarchical Cluster Analysis & Dendrogram", 31},
    {"Mosaic & Parquet Matrices", 94},
    {"Logistic Regression Analysis & Related Charts", 115},
    {"Receiver Operating Characteristic Curves (ROC)", 116},
    {"Quality Control Charts", 110},
    {"Dot Plot", 127},
    {"2-Way Box, Bar, Line, Diamond (2 Grouping Vars)", 135},
    {"3-Way Mean Bar & Dot Plots", 145},
    {"Parallel Dot Plot of Repeated Measures", 137},
    {"Polar Scatter Series", 141},
    {"Polar Stacked Area / Petals", 142},
    {"Waterfall Line Series", 133},
    {"Waterfall Area Series", 140},
    {"Waterfall Pseudo-Surface", 144},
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
