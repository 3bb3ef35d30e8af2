#pragma once
// The application object. Exactly one exists, reached through TheGlobalApplicationClass.
// This is its headless core: the data services that the worksheet model and the lower
// folders read (shared empty text, default colours, unique identifiers, the number format,
// the date translator, default row values, progress reporting). The windowed services
// join this same class when the application is built around it.
#include "platform/core/MacTypes.h"
#include "platform/core/NumberFormats.h"

#include <cstddef>
#include <cstdint>
#include <string>

class AxisProperty;
class BaseWindow;
class ClusterDiagramParameters;
struct BarSeriesAxisProperty;
struct PieAxisLineAndFontProperty;
struct SpiderAxisProperty;
struct StructAxisProperty;
struct StructAxisPropertyExtraStuffWhenUsedForPolar;
struct TernaryAxisProperty;
struct ThreeDAxisProperty;
class BXVirtualDataBase;
class BxFile_Handler;
class ExtendedDateTimeObject;
class FilterCriterium;
class FilterStore;
class GraphicsPort;
class RegionForFilter;
class SearchableBxNamedObjectList;

// Entries of GetDefaultValueFor: the default values of a new row's parameters.
enum DefaultMnemonics {
    kDefaultNameOffsetX = 0,     // horizontal name offset (integer)
    kDefaultNameOffsetY = 1,     // vertical name offset (integer)
    kDefaultRotationAngle = 2,   // label rotation angle (real)
    kDefaultTextFont = 3         // label font (integer)
};

// What the progress calls were last told; the windowed progress dialog shows the same.
struct ProgressRecord {
    int shown = 0;         // 1 between CreateAndDisplayProgressDialog and CloseDown...
    std::string title;
    int percent = 0;
    std::string text;
    long updates = 0;      // SetProgressDialogProgress calls since the dialog was made
};

class GlobalApplicationClass {
public:
    // The headless object; ok 0 when the date translator or the number format cannot
    // be made.
    explicit GlobalApplicationClass(int* ok);
    ~GlobalApplicationClass();
    GlobalApplicationClass(const GlobalApplicationClass&) = delete;
    GlobalApplicationClass& operator=(const GlobalApplicationClass&) = delete;

    // ---- shared values
    // The one empty text handed out for absent texts; callers never write through it.
    char* GetPointerToEmptyString() { return TheEmptyString; }
    RGBColor* GetBlackColor() { return &TheBlackColor; }
    RGBColor* GetLightGrayColor() { return &TheLightGrayColor; }
    // Adds one to the run-time flags' counter (1000 at start) and answers it.
    long GetNewUniqueID();

    // ---- number format
    // Makes current the shared format: exponential (non-zero) or fixed with the given
    // decimals, with the user's separators. Asking for the current format does nothing.
    void SetFloatingFormat(int exponential, int decimals, int exponentDigits);
    // The value in the current format; 1, or 0 ("-Cerr-") when no format is prepared.
    // The undefined value gives the empty text. text holds at least 256 bytes.
    int DFPtoCharString(double value, char* text);
    // As DFPtoCharString, with "0" put in front of a leading decimal separator.
    int DFPtoCharStringLeadingZero(double value, char* text);
    // DFPtoCharStringLeadingZero, or the plain "%g" text when that fails.
    void realtostr(char* text, double value);
    // Bounded forms for our own callers.
    int DFPtoCharString(double value, char* text, size_t size);
    int DFPtoCharStringLeadingZero(double value, char* text, size_t size);
    void realtostr(char* text, size_t size, double value);
    // The format text last handed to the formatter (for tests and the preferences).
    const char* GetCurrentFormatText() const { return TheFormatText; }

    // ---- progress of long operations
    void CreateAndDisplayProgressDialog(BaseWindow* parent, char* title, int unused);
    void SetProgressDialogProgress(int percent, char* text);
    void CloseDownProgressDialogProgress();
    const ProgressRecord& GetProgressRecord() const { return TheProgress; }

    // ---- default values and units
    // Entries 0 and 1 give 8 and entry 3 gives 0 through integer, entry 2 gives 0.0
    // through real; a call without exactly the pointer its entry uses is logged.
    void GetDefaultValueFor(DefaultMnemonics which, double* real, long* integer);
    // Units are off: the value unchanged.
    double TranslateDFPvalueToDefaultUnit(int unitType, int unit, double multiplier, double value);

    // ---- dates: seconds since 1904 and extended date-time values (milliseconds since
    // 1 January 4713 BC). The whole second count is kept, so dates after 2040 convert too.
    double GetExtendedBitPatternFromMacOSBitPattern(double* systemValue);
    double GetMacOSBittPatternFromExtendedBitPattern(double* extendedValue);
    double GetMacOSBittPatternFromExtendedBitPattern(unsigned long long* extendedValue);
    // The shared date translator (format 28 at start).
    int SetNewTranslationParameters(long selector, char* customFormat);
    char* CreateTranslation(double* value);   // new[] text, freed by the caller
    double TranslateToBitpattern(char* text);
    void SetDefaultBitPattern(double value);
    double PolishBitPatternAccordingToFormatState(double value, int state, char* format);
    ExtendedDateTimeObject* GetDateTimeObject() { return TheDateTimeObject; }
    // The date text of a value into text (at least 256 bytes) and work: through the shared
    // extended formatter with selector and custom format when extended is set, else the
    // system date text by selector (1 short, 2 abbreviated, any other long). The sized
    // form never writes past size bytes.
    void GetDateStringfromDFPExtendedOrMacOS(double value, char* text, Str255* work, int extended, int selector,
                                             char* customFormat);
    void GetDateStringfromDFPExtendedOrMacOS(double value, char* text, size_t size, Str255* work, int extended,
                                             int selector, char* customFormat);

    // ---- data views
    // Type mismatches between the variables of merged sources are announced once per run:
    // the count of announcements, 0 at start.
    long GetVariableTypeMismatchCount() const { return TheVariableTypeMismatchCount; }
    void RaiseVariableTypeMismatchCount() { TheVariableTypeMismatchCount += 1; }
    // Progress of a loop calling once per step with the same counter, set to 0 before the
    // first step. At counter 0 the front window's progress display is taken (the hook
    // below stands for it; without one nothing is reported and the counter stays). The
    // counter then grows by one per call, and every total/100-th call (every call for a
    // total of 100 or less) reports (counter / total) and the text.
    void ActionAlert(long* counter, long total, char* text);
    typedef void (*ProgressDisplayHook)(double fraction, const char* text);
    void SetActionAlertProgressDisplay(ProgressDisplayHook hook) { TheProgressDisplayHook = hook; }
    // The window the charts are being built for, told the filter state of its pipeline.
    void ThisIsTheWindowCurrentlyProcessingPipelineForFilter(BaseWindow* window) { TheFilterStateWindow = window; }
    void ThisIsTheFilterstateOfThisPipeline(int someFilteredOut, int someOutsideZoom);
    // The worksheet tables' marker palette entry nearest to a colour.
    int FindBestMatchInWSTablesMarkerColorPalette(RGBColor* colour);

    // ---- filters: the region list, the criterion lists and the global plot objects,
    // kept by the filter store (model/filter/FilterStore.h) this object owns.
    FilterStore* GetFilterStore() { return TheFilterStore; }
    SearchableBxNamedObjectList* GetPointerToRegionList();
    int InsertNewRegionForFilter(RegionForFilter* region);
    // The first region, in insertion order, whose name equals the text exactly.
    RegionForFilter* ResolveRegionNameToPointer(const char* name);
    void DrawTheFilterIfVariablesMatch(GraphicsPort* port, const char* xName, const char* yName, const char* zName);
    int SaveRegionsIfVariablesPresentInThisList(BxFile_Handler* handler, SearchableBxNamedObjectList* names);
    int ReadRegionsAndStoreNew(BxFile_Handler* handler);
    SearchableBxNamedObjectList* GetPointerToGlobalPlotObjectList();
    int GetNumberOfFilterCriteriaLists();
    SearchableBxNamedObjectList* GetPointerToFilterCriteriumnList(long index);
    SearchableBxNamedObjectList* GetPointerToFilterCriteriumnList(const char* name);
    char* GetPointerTonNameOfFilterCriteriumList(long index);
    int ChangeNameOfFilterCriteriumList(long index, const char* name);
    long GetIndexOfFilterCriteriumnList(const char* name);
    int CreateNewFilterCriteriumList(const char* name);
    int InsertNewFilterCriteriumInListr(FilterCriterium* criterion, long index);
    void EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot();
    void DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(long index);
    void ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, const char* name);
    void ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, long index);
    char** CreateListOfAllTheActiveFilterCriteria(BXVirtualDataBase* view, const char* name, long* count);

    // ---- default axis descriptions: the factory settings of the chart kinds, made once
    // by CreateFactoryAxisPropertiesHardCoded and kept for the life of the object (the
    // user's preference files overwrite them in place). Null until made.
    int CreateFactoryAxisPropertiesHardCoded();
    void DisposeFactoryAxisProperties();
    void InitializeSpiderAxisProperty(SpiderAxisProperty* record);
    void InitializeThreeDAxisProperty(ThreeDAxisProperty* record);
    void InitializeBarSeriesAxisProperty(BarSeriesAxisProperty* record);
    void InitializeTernaryAxisProperty(TernaryAxisProperty* record);
    void InitializeStructAxisProperty(StructAxisProperty* record);
    void InitializeStructAxisPropertyAsPolarAxisProperty(StructAxisProperty* record);
    void InitializeStructAxisPropertyExtrasForPolar(StructAxisPropertyExtraStuffWhenUsedForPolar* record);
    AxisProperty* GetPointerToTheDefault2DAxisProperty() { return TheDefault2DAxisProperty; }
    AxisProperty* GetPointerToTheDefaultMatrixScatterAxisProperty() { return TheDefaultMatrixScatterAxisProperty; }
    StructAxisProperty* GetPointerToViewersTheDefaultStructuralAxisProperty() { return TheDefaultStructuralAxisProperty; }
    StructAxisProperty* GetPointerToViewersTheDefaultPolarAxisProperty() { return TheDefaultPolarAxisProperty; }
    TernaryAxisProperty* GetPointerToViewersTheDefaultTernaryAxisProperty() { return TheDefaultTernaryAxisProperty; }
    ClusterDiagramParameters* GetPointerToViewersTheDefaultClusterDiagramProperties() { return TheDefaultClusterDiagramParameters; }
    SpiderAxisProperty* GetPointerToViewersTheDefaultSpiderAxisProperty() { return TheDefaultSpiderAxisProperty; }
    ThreeDAxisProperty* GetPointerToViewersTheDefaultThreeDAxisProperty() { return TheDefaultThreeDAxisProperty; }
    BarSeriesAxisProperty* GetPointerToViewersTheDefaultBarSeriesAxisProperty() { return TheDefaultBarSeriesAxisProperty; }
    PieAxisLineAndFontProperty* GetPointerToViewersTheDefaultPieAxisProperty() { return TheDefaultPieAxisProperty; }

private:
    int BuildFormatText(int exponential, int decimals, int exponentDigits);

    char TheEmptyString[1] = {0};
    RGBColor TheBlackColor = {0, 0, 0};
    RGBColor TheLightGrayColor = {0xEFFF, 0xEFFF, 0xEFFF};

    int TheFormatExponential = 0;
    int TheFormatDecimals = 0;
    int TheFormatExponentDigits = 0;
    int TheFormatValid = 0;
    int TheFormatPartsState = 0;        // 0 none prepared, 1 fixed, 2 exponential
    NumberParts TheNumberParts = {};
    NumFormatString TheFormatRecord = {};
    char TheFormatText[256] = {};

    ProgressRecord TheProgress;
    ExtendedDateTimeObject* TheDateTimeObject = nullptr;
    long TheVariableTypeMismatchCount = 0;
    ProgressDisplayHook TheProgressDisplayHook = nullptr;
    ProgressDisplayHook TheProgressWindow = nullptr;   // the display taken at counter 0
    BaseWindow* TheFilterStateWindow = nullptr;
    FilterStore* TheFilterStore = nullptr;

    // Default axis descriptions, in the order of their slots (1 to 10).
    AxisProperty* TheDefault2DAxisProperty = nullptr;
    AxisProperty* TheDefaultMatrixScatterAxisProperty = nullptr;
    StructAxisProperty* TheDefaultStructuralAxisProperty = nullptr;
    StructAxisProperty* TheDefaultPolarAxisProperty = nullptr;
    TernaryAxisProperty* TheDefaultTernaryAxisProperty = nullptr;
    ClusterDiagramParameters* TheDefaultClusterDiagramParameters = nullptr;
    SpiderAxisProperty* TheDefaultSpiderAxisProperty = nullptr;
    ThreeDAxisProperty* TheDefaultThreeDAxisProperty = nullptr;
    BarSeriesAxisProperty* TheDefaultBarSeriesAxisProperty = nullptr;
    PieAxisLineAndFontProperty* TheDefaultPieAxisProperty = nullptr;
};

extern GlobalApplicationClass* TheGlobalApplicationClass;

// Makes the headless application object (after the global flag records) and sets the
// number format of start-up (fixed, 4 decimals). 1, or 0 when it cannot be made.
int CreateTheHeadlessApplicationObject();
void DisposeTheHeadlessApplicationObject();
