#pragma once
// The owner of one chart of a page: its state record and the per-chart settings that live
// outside the record (filter, opacities, bar-series axis, depot, pie offsets and the
// extras added with the second viewer file version).
//
// Ownership: the owner owns its record, its two pie offset vectors and its extras font.
// Through its pointers the record owns the chart's dynamic storage (state arrays, the 144
// palette memories, the matrix-scatter and cluster settings, its lists, the plot-template
// stack with its templates, the stratigraphic column list, and the data view when the
// owns-its-data-view flag is set); only DeleteNULLAllDynamicStorage releases it. The
// owner also owns the two version-2 lists. The error-bar and chart-specific variable
// property lists are held here by pointer for the chart and never freed by the owner.
#include "viewer/core/ViewersSwapSpace.h"

#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "foundation/records/RectangleRecords.h"

#include <cstdint>

class BaseWindow;
class BxFontDescription;
class Bx_XYOffset_Vector;

inline constexpr int kFilterNameSize = 128;
inline constexpr int kMarkerTableCount = 11;

// A cache of the dot-plot drawer; only its first word is set here.
struct DotPlotCacheStruct {
    int32_t words[17];
};

// Per-series values, longs, colours and bytes of a chart (5120 bytes in files).
struct DepotOf_DFP_longs_colors {
    double values[256];
    int32_t longs[256];
    RGBColor colours[256];
    uint8_t bytes[256];
    uint8_t single;
};

// The dot-combination charts keep their remembered value range (minimum, maximum, step) in
// the depot's last three values, so each chart keeps its own and its file keeps it; a chart
// that never drew holds undefined values there, which no drawn range keeps.
inline constexpr int kDepotDotCombinationRange = 253;

// The frequency wind rose keeps its speed bins in the depot: the four limits and five class
// widths in the first nine values, the five class counts and three choices in the first
// eight longs, the legend note in the bytes. A depot as made holds undefined values, longs
// of -1 and an empty note there: no classes chosen yet.
inline constexpr int kDepotWindSpeedValues = 0;
inline constexpr int kDepotWindSpeedLongs = 0;

// Undefined values, longs -1, bytes 0, the first 250 colours black; colours 250 to 255 are
// left as they are.
void Init_DepotOf_DFP_longs_colors(DepotOf_DFP_longs_colors* depot);

// An empty plot-template stack and a copy of the application's cluster settings: 0 when
// either cannot be made.
int MakeTheTemplateStackAndClusterSettings(TheViewersSwapSpace* record);

// Creation modes of a chart's owner.
enum : int {
    kSwapSpaceNewChart = 0,       // a new chart over its own data view
    kSwapSpaceAdopted = -1,       // the chart already in the viewer's members; storage dropped at once
    kSwapSpaceBorrowedView = 1,   // the view is not the chart's: no pipeline, no registry
};

// The pieces of a chart's dynamic storage, shared by the owners and the window's loaded
// chart. Origin names: the names of the view's active origin sources, in order (0 when one
// cannot be listed). State arrays: two zeroed words per object and per variable of the
// view (at least one entry; the counts describe these arrays, never what a file said), with
// the empty template stack and the application's cluster settings. Palette memories: one
// per grid cell (0 and a log line when one cannot be made).
int MakeTheChartsOriginNames(TheViewersSwapSpace* record, BXVirtualDataBase* view);
void MakeTheChartsStateArraysTemplatesAndCluster(TheViewersSwapSpace* record, BXVirtualDataBase* view);
int MakeTheChartsPaletteMemories(TheViewersSwapSpace* record);
// Frees a stratigraphic column list with its columns and their members.
void DeleteTheStratigraphicColumns(SearchableBxNamedObjectList* columns);
// Frees a plot-template stack with its templates (null after).
void DeleteThePlotTemplateStack(VoidPointerStack** stack);
// Frees the record's storage and nulls its pointers; keepDataView 1 nulls the view's
// pointer and keeps the view, 0 deletes it when the record owns it.
void DeleteTheChartsDynamicStorage(TheViewersSwapSpace* record, int keepDataView);

class TheViewersSwapSpaceClass {
public:
    // A fresh chart. *result holds the creation mode on entry and 1 on success after.
    TheViewersSwapSpaceClass(BaseWindow* window, BXVirtualDataBase* view, int* result,
                             SearchableBxNamedObjectList* errorBars, SearchableBxNamedObjectList* variableProperties);
    // A chart made from a record read from a file; the owner adopts `from`.
    TheViewersSwapSpaceClass(BaseWindow* window, BXVirtualDataBase* view, TheViewersSwapSpace* from, int* result,
                             SearchableBxNamedObjectList* errorBars, SearchableBxNamedObjectList* variableProperties);
    // Deletes the record only (and the owner's own vectors and font).
    ~TheViewersSwapSpaceClass();
    TheViewersSwapSpaceClass(const TheViewersSwapSpaceClass&) = delete;
    TheViewersSwapSpaceClass& operator=(const TheViewersSwapSpaceClass&) = delete;

    int InitializeSwapSpaceInstance(BaseWindow* window, BXVirtualDataBase* view, int mode);
    // Every default of a new chart that needs no storage: identity, frame, embedded records,
    // drawing tools, chart settings, the window's axis records, series tables and flags.
    static void FillInTheChartDefaults(BaseWindow* window, TheViewersSwapSpace* record);
    int InitializeSwapSpaceInstanceDynamics(BaseWindow* window, BXVirtualDataBase* view, int mode);
    // keepDataView 1: the view's pointer is nulled, the view kept.
    void DeleteNULLAllDynamicStorage(int keepDataView);
    void DeleteAllPlotTemplateRecordsAndStack();

    TheViewersSwapSpace* GetPointerToViewerSwapSpace() { return record; }
    uint64_t GetTheUniqueIDForThisLiveChart() { return uniqueID; }
    void SetTheUniqueIDForThisLiveChart(uint64_t id) { uniqueID = id; }

    int Set_PieOfsets(Bx_XYOffset_Vector* first, Bx_XYOffset_Vector* second);
    void Get_PieOfsets(Bx_XYOffset_Vector** first, Bx_XYOffset_Vector** second);

    void SetTheFilterActiveState(int active) { filterActive = static_cast<uint8_t>(active); }
    int IsTheFilterActive() { return filterActive; }
    void SetShouldWeDrawRegionsWhichMatchVariables(int on) { drawMatchingRegions = static_cast<uint8_t>(on); }
    int ShouldWeDrawRegionsWhichMatchVariables() { return drawMatchingRegions; }
    // Bounded copy (127 bytes, cut at a character boundary).
    void SetNameOfTheFilterWeSubscribeTo(const char* name);
    char* GetPointerToTheNameOfTheFilterWeSubscribeTo() { return filterName; }
    // Values outside 0 to 1 leave their opacity as it was.
    void SetOpaqnessValues(double fill, double line, double axis, double marker, double fill3D);
    void GetOpaqnessValues(float* fill, float* line, float* axis, float* marker, float* fill3D);
    void SetBarSeriesAxisProperties(const BarSeriesAxisProperty* from);
    void GetBarSeriesAxisProperties(BarSeriesAxisProperty* to);
    void SetErrorbarParameters(SearchableBxNamedObjectList* list) { errorBarParameters = list; }
    SearchableBxNamedObjectList* GetErrorbarParameters() { return errorBarParameters; }
    void SetChartSpecificVariableProperties(SearchableBxNamedObjectList* list) { variableProperties = list; }
    SearchableBxNamedObjectList* GetChartSpecificVariableProperties() { return variableProperties; }
    void SetLiveDiagramAreaDFPRect(const DFPRect* area);
    void GetLiveDiagramAreaDFPRect(DFPRect* area);
    // The legends' places in doubles (in memory only), as the diagram area's, so that a change
    // of the page's scale and back leaves them on their pixels; pixels that no longer round
    // to them (a legend moved or read) are taken instead when the page is next mapped.
    void SetLegendDFPRects(const DFPRect areas[2]) { legendAreas[0] = areas[0], legendAreas[1] = areas[1]; }
    void GetLegendDFPRects(DFPRect areas[2]) const { areas[0] = legendAreas[0], areas[1] = legendAreas[1]; }
    DFPRect* GetPointerToLegendDFPRects() { return legendAreas; }
    void Set_TheDepotOf_DFP_longs_colors(const DepotOf_DFP_longs_colors* from);
    void Get_TheDepotOf_DFP_longs_colors(DepotOf_DFP_longs_colors* to);
    void Set_TheDotPlotCache(const DotPlotCacheStruct* from);
    void Get_TheDotPlotCache(DotPlotCacheStruct* to);
    void SetTheManualContourAttributesForMatrix(const ManualContourAttributesForMatrix* from);
    void GetTheManualContourAttributesForMatrix(ManualContourAttributesForMatrix* to);
    void SetPieAxisLineAndFontProperty(const PieAxisLineAndFontProperty* from);
    void GetThePieAxisLineAndFontProperty(PieAxisLineAndFontProperty* to);

    // ---- the version-2 extras. The owner owns its two lists and its font: a different
    // list or font handed in replaces (and frees) the owner's, a null font leaves it; a
    // chart without a font keeps the caller's font when the extras are fetched.
    void SetVersion2Extras(ViewerColorLegendPropertyExtrasForVersion2* legendExtras,
                           SearchableBxNamedObjectList* groupNames, RGBColor* backdropColour, long backdropChoice,
                           BxFontDescription* rocFont, double* qc1, double* qc2, double* qc3, double* qc4,
                           double mosaic1, double mosaic2, double mosaic3, double mosaic4, short* markers[11],
                           char* legendText, SearchableBxNamedObjectList* spiderOrder, long markerGroupVariable);
    void GetVersion2Extras(ViewerColorLegendPropertyExtrasForVersion2* legendExtras,
                           SearchableBxNamedObjectList** groupNames, RGBColor* backdropColour, long* backdropChoice,
                           BxFontDescription** rocFont, double* qc1, double* qc2, double* qc3, double* qc4,
                           double* mosaic1, double* mosaic2, double* mosaic3, double* mosaic4, short* markers[11],
                           char* legendText, SearchableBxNamedObjectList** spiderOrder, long* markerGroupVariable);
    SearchableBxNamedObjectList* GetPointerToTheVariableListToHandleOrderOfVariablesInSpiderChart()
    {
        return spiderOrderList;
    }
    // The previous list is not freed: the caller owns what it replaces.
    void SetTheVariableListToHandleOrderOfVariablesInSpiderChart(SearchableBxNamedObjectList* list)
    {
        spiderOrderList = list;
    }
    // The owner's extras font, handed over to a caller that takes it (null after).
    BxFontDescription* TakeTheExtrasFont();
    // The window that holds the chart now keeps its two version-2 lists and its font.
    void LetGoOfTheExtrasListsAndFont()
    {
        groupNameList = spiderOrderList = nullptr;
        extrasFont = nullptr;
    }

private:
    void SetOwnerDefaults(BaseWindow* window, int mode, SearchableBxNamedObjectList* errorBars,
                          SearchableBxNamedObjectList* variableProperties);
    int MakeDynamicStorage(BaseWindow* window, BXVirtualDataBase* view, int mode);

    TheViewersSwapSpace* record = nullptr;
    uint64_t uniqueID = 0;
    char filterName[kFilterNameSize] = {};
    uint8_t filterActive = 0;
    uint8_t drawMatchingRegions = 0;
    float opacities[5] = {1.0f, 0.7f, 1.0f, 0.8f, 1.0f};
    DotPlotCacheStruct dotPlotCache{};
    DepotOf_DFP_longs_colors depot{};
    BarSeriesAxisProperty barSeriesAxis{};
    SearchableBxNamedObjectList* errorBarParameters = nullptr;
    SearchableBxNamedObjectList* variableProperties = nullptr;
    DFPRect liveDiagramArea{};
    DFPRect legendAreas[2]{};
    ManualContourAttributesForMatrix manualContour{};
    PieAxisLineAndFontProperty pieAxis{};
    ViewerColorLegendPropertyExtrasForVersion2 colourLegendExtras{};
    SearchableBxNamedObjectList* groupNameList = nullptr;
    SearchableBxNamedObjectList* spiderOrderList = nullptr;
    RGBColor backdropColour{65535, 65535, 0};
    int32_t backdropChoice = 15;
    BxFontDescription* extrasFont = nullptr;
    Bx_XYOffset_Vector* pieOffsets[2] = {};
    double qualityControl[4][12] = {};
    double mosaicTitles[4] = {};
    int16_t markerTables[kMarkerTableCount][256] = {};
    char extrasText[256] = {};
    int32_t markerGroupVariable = -1;
};
