#pragma once
// The viewer: a page-layout document window whose charts draw from its data view.
//
// The viewer draws, edits and saves one chart at a time, the loaded chart, whose state is
// the embedded record `chart` plus the owner mirrors in `mirrors`. A page with more than
// one chart keeps a chart list of owners (TheViewersSwapSpaceClass); the shuffles store
// the loaded chart into its owner and load another. Only the active page's lists live in
// `pages`; other pages keep theirs in their page records.
//
// The class is declared once, here. Each later subsystem and each chart family adds its
// members to its own section below; bodies live in the owning subsystem's folder.
#include "app/window/BaseWindow.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/core/ViewersSwapSpace.h"

#include <cstdint>

class BXVirtualDataBase;
class BxFontDescription;
class Bx_XYOffset_Vector;
class SearchableBxNamedObjectList;
class VoidPointerStack;
struct FSSpec;

inline constexpr int kChartTypeCount = 146;

// How a chart fills its areas: with the fill colour, or with the pattern drawn in it.
enum FillSelection : int32_t { kFillWithColour = 0, kFillWithPattern = 1 };
// Positions in the record's integer chart settings.
inline constexpr int kThematicMasterSetting = 3;
inline constexpr int kUseTheObjectsColourSetting = 6;

// The loaded chart's settings that its owner keeps outside the record.
struct ViewerChartMirrors {
    uint8_t filterActive = 0;
    uint8_t drawMatchingRegions = 0;
    char filterName[kFilterNameSize] = {};
    float opacities[5] = {1.0f, 0.7f, 1.0f, 0.8f, 1.0f};   // fill, line, axis, marker, 3-D fill
    BarSeriesAxisProperty barSeriesAxis{};
    SearchableBxNamedObjectList* errorBars = nullptr;         // the chart's error-bar settings list
    SearchableBxNamedObjectList* variableProperties = nullptr;
    DFPRect liveDiagramArea{};
    DepotOf_DFP_longs_colors depot{};
    DotPlotCacheStruct dotPlotCache{};
    Bx_XYOffset_Vector* pieOffsets[2] = {};                   // the window's own copies
    ManualContourAttributesForMatrix manualContour{};
    PieAxisLineAndFontProperty pieAxis{};
    // the version-2 extras
    ViewerColorLegendPropertyExtrasForVersion2 colourLegendExtras{};
    SearchableBxNamedObjectList* groupNames = nullptr;
    SearchableBxNamedObjectList* spiderOrder = nullptr;
    RGBColor backdropColour{65535, 65535, 0};
    long backdropChoice = 15;
    BxFontDescription* rocFont = nullptr;
    double qualityControl[4][12] = {};
    double mosaicTitles[4] = {};
    short markerTables[kMarkerTableCount][256] = {};
    char extrasText[256] = {};
    long markerGroupVariable = -1;
};

// The active page's lists and the chart bookkeeping.
struct ViewerPagesState {
    SearchableBxNamedObjectList* pageList = nullptr;   // owned; one entry per page
    SearchableBxNamedObjectList* deletedPages = nullptr;
    VoidPointerStack* objects = nullptr;               // page objects, one chart anchor per chart
    VoidPointerStack* chartList = nullptr;             // TheViewersSwapSpaceClass*, null for one chart
    int32_t activeChart = 0;
    int32_t loadedChart = 0;
    VoidPointerStack* groups = nullptr;
    uint8_t loadedChartIsActive = 1;
    int32_t drawingListedChart = 0;
    int32_t liveCharts = 1;
    int32_t undoMode = 2;                              // 2: nothing to undo
    int32_t chartBeingDrawn = -1;
};

class BXGraphicsViewerWindow : public BaseWindow {
public:
    // A viewer over the view, read from the file when one is given. *status is 0 when the
    // viewer could not be made; the caller then deletes it and the view.
    BXGraphicsViewerWindow(char* name, BXVirtualDataBase* view, FSSpec* file, int* status);
    ~BXGraphicsViewerWindow() override;

    // Marks a viewer that has no file yet (its title names no document).
    void SetProxyForViewerWithoutAssociatedFile();

    // ---- subsystem 13: the loaded chart and the chart list
    long HowmanyViewerLiveChartsInSwapSpace();
    TheViewersSwapSpaceClass* GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(long index);
    TheViewersSwapSpace* GetPointerToLiveCharsDataBlocktNo(long index);
    void ShuffleOutCurrentChartToChartList(long index);
    void ShuffleInThisChartFromChartList(long index);
    void ShuffleBackActiveLiveChartFromChartList();
    int CopyBaseMemoryLineEtcPropertiesToThisBlock(TheViewersSwapSpace* record);
    void CopyBaseMemoryLineEtcPropertiesToThisBlock_Virtual(void* record) override;
    void ReOrderTheLiveCharts(long* newOrder);
    void OverLayTheChartsInList(long count, long* positions);

    // Raw copies of viewer files: the raw field set between the loaded chart and a record.
    void ShuffleOutCurrentChartsSTATIC(TheViewersSwapSpace* record);
    void ShuffleInThisChartsSTATIC(TheViewersSwapSpace* record);
    TheViewersSwapSpace* CleanTheSwapSpaceForCrazyPointers(TheViewersSwapSpace* record);
    void CopyOld1529IntoNew153SwapSpace(TheViewersSwapSpacePriorTo1_53* old, TheViewersSwapSpace* record);

    // The screen drawing procedure of the loaded chart's chart type; the empty pane for an
    // id outside 0 to 145 (taken unsigned).
    DeviceLoopDrawingUPP GetTheLiveChartUPPForCurrentLiveChartVersion3_0_And_3PRO();
    DeviceLoopDrawingUPP GetTheLiveChartUPPForCurrentLiveChart();
    static DeviceLoopDrawingProcPtr ScreenEntryForChartType(int32_t chartType);
    // What a family's entry does until the family is built: logs its name once and draws
    // the empty pane.
    static void DrawTheEmptyPaneForAnUnbuiltChart(int* logged, const char* name, int16_t depth, int16_t flags,
                                                  GDHandle device, SRefCon viewer);

    // ---- subsystem 13: palette settings of the loaded chart, read by the chart drawers.
    // An index past the count (or negative), an unset value and a value outside the
    // design's range answer the design's default when the chart type has one; otherwise
    // -1.0 for a slider, 0 for a check box and -1 for a pop-up.
    double GetPallettesSliderValue(int index);
    int GetPallettesCheckBoxValue(int index);
    int GetPallettesPopupMenuValue(int index);
    int GetPallettesPopupMenuValue(TheViewersSwapSpace* record, int index);
    void GetACopyOfFillColorAndPatternSettings(FillSelection* kind, RGBColor* colour, int* pattern);
    int GetUseTheObjectsColor();

    TheViewersSwapSpace chart{};       // the loaded chart, in the record's field order
    ViewerChartMirrors mirrors;
    ViewerPagesState pages;

    // ---- subsystem 14: chart rendering services
    // The empty pane: the drawer of every id without a chart.
    static void NewEmptyPlatenEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);

    // ---- subsystem 17: viewer document files
    // A new error-bar settings list seeded from the application's list (the caller stores
    // it); null without a view or variables, or when the chart has a list already.
    SearchableBxNamedObjectList* CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    void KillAndNULLViewersErrorBarParameters();

    // ---- subsystem 18: page objects, selection, undo and export

    // ---- subsystem 19: viewer interaction
    virtual int GetSelectedPushButton(int* item);

    // Chart-type tests: four separate axis rectangles; any two-dimensional axis; a
    // viewer-tool axis of higher priority. Without an argument, the loaded chart's type.
    int UsesBinaryAxisClicks();
    int UsesBinaryAxisClicks(long chartType);
    int UseAnyTypeOf2DAxis();
    int UseAnyTypeOf2DAxis(long chartType);
    int UseAViewertoolBasedHigherPriorityTypeOf2DAxis(long chartType);
    // The user's preferred order of variables, applied before drawing. A table that does
    // not fit count values is reset to the identity and the values keep their order.
    void TryToReorderVariablesAccordingToUsersWishes(long* values, long count);
    void TryToReorderVariablesAccordingToUsersWishesBlockedVersion(long* values, long count, long step);
    void TryToReorderLineSeriesVariablesAccordingToUsersWishes(long* values, long count);
    void TryToReorderBoxVariablesAccordingToUsersWishes(long* values, long count);
    // The largest of the first n marker size steps (positions modulo 256), at least 0.
    long FindMaxSymbolSizeForLineDia(char* sizes, long n);
    void SetAnEventWhichShowsThatVariablesHaveBeenRecalculated() { variablesRecalculated = 1; }

    // Permutations: entry l names the source position whose variable goes to position l.
    struct UserOrderTable {
        uint8_t order[256];
        UserOrderTable() { Reset(); }
        void Reset()
        {
            for (int i = 0; i < 256; ++i) order[i] = static_cast<uint8_t>(i);
        }
    };
    UserOrderTable userVariableOrder, userLineSeriesOrder, userBoxOrder;
    int32_t variablesRecalculated = 0;

    // ---- subsystem 20: the variable and option palettes

    // ---- chart families: the screen entry procedures (one per chart, in each family's
    // charts/<family> folder). Each logs its tag without a viewer.
    // scatter (15)
    static void NewBinaryScatterEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMatrixScatterEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMatrixMosaicEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawBubbleMatrixEntry(int16_t, int16_t, GDHandle, SRefCon);
    // line (16)
    static void NewHorizontalLineChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalLineChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewHorisonalScatterSeriesChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalScatterSeriesChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMultiVarLineEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewHorizontalLinePairChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalLinePairChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewHorizontalHighLowChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalHighLowChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewHorizontalCategoryHighLowChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalCategoryHighLowChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    // distribution (23)
    static void NewDrawUnivariateDistributionVertEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawUnivariateDistributionHoriEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewBoxWhiskerEtcEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawUnivariateCategoryDistributionHoriEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawUnivariateCategoryDistributionVertEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewProbabilityChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewBoxWhiskerByGroupEtcEntry(int16_t, int16_t, GDHandle, SRefCon);
    // pie (24)
    static void NewBubbleChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawBasicPieDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ScatterPieChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawSpiderChartDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ExplodedPieSeriesChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ExplodedPieSeriesChartVerticalEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawBasicTrianglePieDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawBasicSquarePieDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ScatterTrianglePieChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ScatterSquarePieChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ScatterBarChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    // contour (26)
    static void NewTernaryScatterEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void DrawXYContourBasicEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawMatrixWithColorPaletteEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewTernaryContourEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void XYTriThreedSurfaceNewModelEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void DrawXYVoronoiDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewGridderDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    // opengl3d (27)
    static void ThreedSpinWallsEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ThreedSpinStandEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ThreedHistogramStandEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ThreedSurfaceNewModelEntry(int16_t, int16_t, GDHandle, SRefCon);
    // double_axis (34)
    static void NewHorisonalScatterDoubleYSeriesChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalScatterSeriesDoubleXChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewHorisonalLineDoubleYChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalLineDoubleXChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewHorisonalLineDoubleYDoubleXChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalLineDoubleXDoubleYChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewHorisonalScatterDoubleYDoubleXSeriesChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewVerticalScatterSeriesDoubleXDoubleYChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    // stacked (35)
    static void HorizontalStackedHistChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void VerticalStackedHistChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void HorizontalStackedHistAndLineComboChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void VerticalStackedHistAndLineComboChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void HorizontalStackedAreaAndLineComboChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void VerticalStackedAreaAndLineComboChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    // category_line (36)
    static void HorizontalValueHistChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void VerticalValueHistChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void HorizontalCategoryLineChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void VerticalCategoryLineChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void HorizontalDoubleYCatXLineChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void VerticalDoubleXCatYLineChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    // business (37)
    static void NewDrawBasic3DPieDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewHorizontalMultiLineMultiVarChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewWaterFallChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    // windrose, grouped, heatmap (38)
    static void NewWind_Rose_FreqEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewWind_Rose_StackedEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawDotPlotEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewBoxWhiskerByDoupleSplitGroupEtcEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMultiComparisonFreescale_Dot_CombinationChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMultiComparisonIndependent_Dot_CombinationChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void New3_WAY_MeanBarChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawHeatMapWithColorPaletteEntry(int16_t, int16_t, GDHandle, SRefCon);
    // survival, statcharts, qc (39)
    static void NewSurvivalEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewKaplanMeyerSurvivalEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewClusterDiagramChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void DrawBlandAndAltmanEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewLogisticRegressionChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void DrawROCEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewQC_ANALYSISByGroupEtcEntry(int16_t, int16_t, GDHandle, SRefCon);
    // structural (40)
    static void NewDrawStereoGramContourEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawStereoGramScatterEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawStereoRose1Entry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewPolarEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawVectorMatrixEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewXYVectorScatterEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawStereoLineamentEntry(int16_t, int16_t, GDHandle, SRefCon);
    // thematic (41)
    static void NewStratigraphicDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewThematicPolygonChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewThematicPolyLineChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewThematicPointsInPolygonChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewSequenceToSequenceMappingsEntry(int16_t, int16_t, GDHandle, SRefCon);
};
