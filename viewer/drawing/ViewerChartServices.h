/*
 * Binds the abstract chart services to one viewer: a drawer calls through ChartServices and the
 * call lands in an override on an object that keeps a plain pointer to its viewer. A drawing
 * starts from ContextFor, which builds the context for one output and depth. Calls share the state
 * held here: the number format and two optional frames, one for the screen and one for print, both
 * empty at the start. Much of the interface hands results back through pointer arguments, so the
 * order of arguments and of calls matters more than the return types suggest.
 */
#pragma once
// The viewer's side of the chart context: the services a chart family's drawers ask for,
// answered by the viewer's own operations and the application's, and the context of a
// drawing of the viewer's loaded chart.
#include "charts/common/ChartContext.h"
#include "viewer/drawing/ViewerChartForms.h"

#include <optional>

// This class and the next are only named here, since the header handles them as pointers and
// incomplete types are enough for that. Anything that looks inside them, or converts one pointer
// into the other, has to sit where their definitions are included.
class BXGraphicsViewerWindow;
class ViewerInteraction;

// The application's number format (the worksheet's, kept on the application object).
class ApplicationChartNumberFormat final : public ChartNumberFormat {
public:
    // The class has no fields of its own, so a format set here does not stay in the object. Two
    // services objects each own an instance, yet a change made through one is seen through the
    // other, and it outlives the drawing that made it.
    void SetFloatingFormat(int exponential, int decimals, int exponentDigits) override;
    // The size goes with the buffer as its capacity. Pass the size of the array itself, not of a
    // pointer to it.
    void realtostr(char* text, size_t size, double value) override;
};

// Being final and made of overrides, the class follows ChartServices exactly: a signature changed
// on one side alone stops the build. Change the interface and this declaration together.
class ViewerChartServices final : public ChartServices {
public:
    // Stores the pointer and does nothing else, so the viewer must outlive this object. Because a
    // second constructor also takes a single pointer, a bare nullptr argument is ambiguous and
    // does not compile.
    explicit ViewerChartServices(BXGraphicsViewerWindow* viewer) : v(viewer) {}
    // The same for a viewer held as its interaction layer.
    explicit ViewerChartServices(ViewerInteraction* viewer);
    // The override compiles only because the base destructor is virtual, so deleting through a
    // ChartServices pointer also runs this one and ends a frame still held in the optionals.
    ~ViewerChartServices() override;
    // A copy would point at the same viewer while duplicating any frame held at that moment.
    // Declaring the copy operations deleted also leaves the class without implicit moves, so it is
    // handed on by pointer or reference.
    ViewerChartServices(const ViewerChartServices&) = delete;
    ViewerChartServices& operator=(const ViewerChartServices&) = delete;

    // The context of a drawing of the loaded chart for the output, its pass state read from
    // the viewer as the drawing starts.
    ChartContext ContextFor(ChartOutput output, int16_t depth);

    // Gives back two answers, the port as the result and a separate flag through drawable, so a
    // caller looks at both before drawing.
    GraphicsPort* OpenTheChartFrame(ChartOutput output, int16_t depth, bool* drawable) override;
    // Takes no argument, so whatever it needs to know about the open frame must come from state
    // kept between the calls. Call it on the same services object that opened the frame.
    void CloseTheChartFrame() override;
    // The drawer is passed in rather than run by the caller, which leaves it to the print run
    // when, and how often, the drawing is done.
    void RunTheChartPagePrint(ChartContextDrawer drawer) override;

    WindowRef GetWindowPtr() override;
    // The entries and their number come back separately: the array as the result, its length
    // through size. The bare pointer carries no length, so never walk it without the size from the
    // same call.
    long* GetViewerToolsSelectionList(int list, long* size) override;
    double GetPallettesSliderValue(int index) override;
    int GetPallettesCheckBoxValue(int index) override;
    int GetPallettesPopupMenuValue(int index) override;
    double* GetTheObjectsRatioState() override;
    double* GetTheVariablesRatioState() override;
    int OKToUseSelectedVariablesForChart() override;
    int LocalMarkersAreInUse() override;
    void GetImageWellRect(longRect& rect) override;
    void AddRectangeToCGClippingPath(Rect* rect) override;
    void RestoreCGGraphicsState() override;
    RGBColor* BubbleOutline() override;
    void TryToReorderVariablesAccordingToUsersWishes(long* values, long count) override;
    void CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(long* list, long count) override;
    void CreatePieAxisPatchedForColorTheme() override;
    PieAxisLineAndFontProperty* PieAxisForTheme() override;
    void ThePieLabelsOverhang() override;
    void ReorderSelectionListForSpiderIfGuideExist(long* variables, long count) override;
    int ShouldAnyLinesBeDrawn(unsigned char* types, long n) override;
    long FindMaxSymbolSizeForLineDia(char* sizes, long n) override;
    // Only one reach is reported here, where DrawCategoryXLabel further down reports a lower and
    // an upper one. The two families cannot be exchanged by name alone.
    void DrawCategoryXLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label, long index, double y,
                                                  double* reach) override;
    void DrawCategoryYLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label, long index, double y,
                                                  double* reach) override;

    // The picks are int32_t, while the variable lists elsewhere in this interface are mostly long.
    // An array of one cannot be passed as the other; the elements have to be converted one by one.
    bool ChartVariablesAreChosen(const int32_t* picks, int count, ChartOutput output, GraphicsPort* port) override;
    void OrderTheObjectsByTheNameOrder(DefinedDataArrays* data) override;
    void MoveThePortOntoTheChart(GraphicsPort* port, ChartOutput output) override;
    // The list is handed out as a bare pointer and has its own release call below. Give it back
    // there rather than with delete or free, since nothing in the type tells how it was allocated.
    ShortXYVectorWithDataPointer* TheChartHitList(long count, ChartOutput output) override;
    void ReleaseTheChartHitList(ShortXYVectorWithDataPointer* list) override;
    void DiscardTheScreenHitList(ChartOutput output) override;

    void ObtainTheBinaryChartRanges(DefinedDataArrays* data, ChartOutput output, BinaryChartRanges* ranges) override;
    AxisProperty* CurrentAxis() override;
    void SetUpTheSeriesChartWorld(GraphicsPort* port, const SeriesChartRanges& ranges, AxisProperty* axes,
                                  ChartOutput output, char* firstTitle, char* secondTitle) override;
    RGBColor* LegendItemOutlineColour() override;
    // The corner order is xMin, yMin, xMax, yMax. DrawCurveFits takes xMin, xMax, yMin, yMax
    // instead, and as they are all doubles a mix-up compiles. For x from 0 to 10 and y from 5 to
    // 20, this call gets 0, 5, 10, 20 and DrawCurveFits gets 0, 10, 5, 20.
    void BuildAxisRectangles(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax) override;
    void SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(double minimum, double maximum,
                                                                   int logarithmic) override;
    int GetIndexForColorPallete(double value, double minimum, double maximum) override;
    void DrawTheAxisRectWhicTriggeredTheAxisDialog(GraphicsPort* port) override;
    void AxisDrawingMethodProvidesThisAxisRegion(TextBoxStructure* region) override;
    RGBColor* GetPointerToLegendItemOutlineColor() override;
    RGBColor* GetPointerToLegendItemOutlineColorForPieObject(int unicolorOutline) override;
    void ForgetThePort(GraphicsPort* port) override;

    void DrawViewerGraphPaneTips(ViewerPaneErrorCondition condition, GraphicsPort* port) override;
    void WriteWhyThePaneIsEmpty(GraphicsPort* port, ViewerPaneErrorCondition condition,
                                const std::string& detail) override;

    // Returns a reference to the member, so it is valid only as long as this services object and
    // must not be kept beyond it.
    ChartNumberFormat& NumberFormat() override { return format; }
    // No capacity is passed in this form, so the caller must supply a buffer long enough for the
    // longest text. Prefer the form with a size. Both are declared because a name declared in a
    // derived class hides the base overloads of that name.
    int DFPtoCharString(double value, char* text) override;
    int DFPtoCharString(double value, char* text, size_t size) override;
    RGBColor SelectedObjectColour() override;
    // The colour is passed by address and may be altered in place. Pass a local copy when the
    // unpatched colour is needed again afterwards.
    int IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(
        RGBColor* colour) override;
    RGBColor SeriesSelectionColour() override;

    void SetWorldForTernaryDiagram(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax) override;
    void ForgetTheCurrentAxis() override;

    CGrafPtr GetBaseWindowPort() override;
    void DrawObjectLabel(long x, long y, char* text, ObjectParameters* object, GraphicsPort* port,
                         RGBColor* colour) override;
    // The result, uniqueCount and largestSize have the shapes that DrawTheGroupLegendOfTheScatter
    // takes as its list, its count and its largest marker, so they should be carried over together
    // from one call.
    ObjectParameters** CreateListOfAllTheUniqueObjects(ObjectParameters** objects, long count, long* objectIndexes,
                                                       long* uniqueCount, int* largestSize) override;
    int EnsureThatTheLocalMarkerListIsLongEnaugh(long count, ObjectParameters** uniqueObjects) override;
    int DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique, long uniqueCount,
                                       int largestMarker, int localMarkers) override;
    void DrawTheFilterRegionsInRegions(GraphicsPort* port, const Rect& plot, RgnHandle saved, RgnHandle clip,
                                       const char* xName, const char* yName, const char* tag) override;
    // The void pointer drops the record type, so the compiler cannot check it against chartType.
    // The caller has to make sure that the two belong together.
    bool HandTheWorksheetRecordsOver(void* records, int32_t chartType) override;

    // The ranges and steps passed by pointer can be changed by the call, while the four data
    // limits come by value and cannot. Reread the pointed-to values afterwards instead of relying
    // on what was put in.
    int GetNewAxisPropertyForBinaryAxis(double* xMin, double* xMax, double* xStep, double* yMin, double* yMax,
                                        double* yStep, double* xLogMin, double* xLogMax, double* yLogMin,
                                        double* yLogMax, double dataXMin, double dataXMax, double dataYMin,
                                        double dataYMax, long firstCount, long secondCount,
                                        double* secondAxisRanges) override;
    void SetTheCurrentAxis(AxisProperty* axes) override;
    ThematicPaneTransFormAndDFPRect* TheThematicGroupRecord(int32_t group) override;

    void BuildIfRequiredTheTableForThisStructDia(SearchableBxNamedObjectList* texts) override;
    void GetACopyOfFillColorAndPatternSettings(FillSelection* kind, RGBColor* colour, int* pattern) override;
    void TheMarqueeChangedTheSelection() override;
    int WhatKindOfDataAreWeProvidingToStereographics(double** columns, long count) override;
    bool VectorInformationIsRequested() override;
    void BuildIfRequiredTheTableXYScatterVector(SearchableBxNamedObjectList* lines) override;
    void DrawArrowNew(GraphicsPort* port, double tipX, double tipY, double tailX, double tailY, int lengthCode,
                      int widthCode, int filled) override;
    // The reaches are pointers here but plain values in DrawCategoryXTitle, as its anchors. That
    // fixes the order: labels first, then the title, placed with the extents the labels left
    // behind.
    void DrawCategoryXLabel(GraphicsPort* port, double x, char* label, long index, double* lowerReach,
                            double* upperReach) override;
    void DrawCategoryYLabel(GraphicsPort* port, double y, char* label, long index, double* leftReach,
                            double* rightReach) override;
    void DrawCategoryXTitle(GraphicsPort* port, char* title, double lowerAnchor, double upperAnchor) override;
    void DrawCategoryYTitle(GraphicsPort* port, char* title, double leftAnchor, double rightAnchor) override;
    char* GetPointerToLineTypeCharArray(int n) override;
    RGBColor* ApplicationZmapColorPalette() override;
    SymbolMod* GetSymbol(int n) override;
    int RecodeFractionalIndexForRangeColors(double value, double minimum, double maximum) override;
    void SetDelayedAxisLineProperties(GraphicsPort* port) override;
    RGBColor* GetPointerToViewersZmapColorPaletteManipulatedToN(long n) override;
    void Viewer_FillInContourColorFromZMap(double min, double max, double value, RGBColor* colour) override;
    void TryToReorderLineSeriesVariablesAccordingToUsersWishes(long* values, long count) override;
    void KillAnyVectorsForNumericalIntegration() override;
    int DFPtoCharStringLeadingZero(double value, char* text, size_t size) override;
    int ReorderVariableNameListForSpiderChart(long* order, long count) override;
    ViewerColorThemeRecord* GetPointerToColorThemeNo(long id) override;
    // This overload places bars for one point at x and y. The other DrawErrorBars works from
    // columns and has no point coordinates, and only the argument lists tell them apart.
    void DrawErrorBars(double x, double y, long statColumn, long variable, int horizontal, DefinedDataArrays* data,
                       GraphicsPort* port, Rect* frame, long objectPosition) override;
    // Both the list pointer and its count are passed by address, so the call can put another array
    // in place of the caller's. Read both again afterwards and drop any saved copy of the old
    // pointer.
    void ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap) override;
    void TryToReorderVariablesAccordingToUsersWishesBlockedVersion(long* values, long count, long step) override;
    int DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(
        WhichAxisAreWeGoingToDraw axis) override;
    const char* NameOfTheXVariable() override;
    void SetupValuesForLegendColorPallette255RangeAlsoIfActivaChartThematic(double minimum, double maximum,
                                                                           int logarithmic) override;
    int EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(long count) override;
    void ForgetThePendingLasso() override;
    void RunTheChartPagePrintOfChartType(long chartType) override;
    double GetImageWellScaling() override;
    void MarkAllTextAsEquationOfThisChartPaneAsUnused() override;
    void GenerateCurveFitIfRequired(double** columns, long fitCount, long baseColumn, long pointCount, int orientation,
                                    long slotOffset, long* seriesVariables, long baseVariable) override;
    void DrawCurveFits(double xMin, double xMax, double yMin, double yMax, GraphicsPort* port,
                       int orientation) override;
    void DrawErrorBars(long baseColumn, long columnCount, long baseVariable, long* seriesVariables, int baseHorizontal,
                       DefinedDataArrays* data, GraphicsPort* port, Rect* frame) override;
    ObjectParameters** CreateListOfAllTheUniqueObjects2(ObjectParameters** objects, long count, long* objectIndexes,
                                                        long* uniqueCount, int* largestSize) override;
    // Same as the shorter form, with the place given by the caller. Since it is a separate
    // virtual, a change to the legend has to be considered for both.
    int DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique, long uniqueCount,
                                       int largestMarker, int localMarkers,
                                       const ChartGroupLegendPlace& place) override;
    void GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(double** xy, long pointCount, int orientation,
                                                          long* groupOfPoint, long groupCount, RGBColor* groupColours,
                                                          long* groupLookIndex) override;
    int GetSelectedActionSelButton() override;
    int GetFirstTypeOfCurveFitFforThisPair(char* xName, char* yName) override;
    int EnsureThatTheLocalMarkerListIsLongEnaugh2(long count, ObjectParameters** uniqueObjects) override;
    // Coordinates go horizontal first, the opposite of a Point initialiser, which takes the
    // vertical value first.
    void DrawConnectionArrow(GraphicsPort* port, int startH, int startV, int endH, int endV, int headType,
                             int thickness) override;
    void DrawLiveDiagramArea() override;
    // The bool is separate from the factor, so test it before using the value written through the
    // pointer.
    bool GetAxisMarkFactor(double* factor) override;
    void SetAxisMarkFactor(double factor) override;
    ObjectParameters** CreateListOfAllTheUniqueObjectsForMatrixScatter(ObjectParameters** objects, long count,
                                                                       long* objectIndexes, double** values,
                                                                       long xCount, long yCount, long* uniqueCount,
                                                                       int* largestSize) override;
    void ProvideCGContextToSubSystemsForScreenDrawing(GraphicsPort* port) override;
    void ProvideCGContextToSubSystemsPrintOrMetaFile(GraphicsPort* port) override;
    void OutLineWithHandlesTheRect(Rect* rect, int handles) override;
    void SetTheCurrentChartXandYID(long xVariable, long yVariable) override;
    AxisProperty* GetPointerToTheDefaultMatrixScatterAxisProperty() override;
    int InstallVariableFormatsInBinaryAxis(AxisProperty* axes, long xVariable, long yVariable) override;
    void PolishMinValuesIfExtendedDateFormat(double* xMin, double* yMin, long xVariable, long yVariable) override;
    void PatchTheBinaryPlotAxisPropertyForTheme() override;
    void ClearTheAxisBands() override;
    void SetPortMagnification(double scale) override;
    AxisProperty* GetBinaryAxisPropertyOfTheCurrentVariables() override;
    void BuildMosaicAxisHotRect(GraphicsPort* port, int side) override;
    // Takes the same arguments as the CPU form below, so callers can switch between the two
    // without other changes. Check the result before using px and py.
    bool ProjectThreeDPointIntoPort(double x, double y, double z, const longRect* pane, int32_t* px,
                                    int32_t* py) override;
    void BXglSetLineWidth(int width) override;
    void RegisterTheThreeDAxisRegion(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    int OpenGLContextKind() override;
    int CheckIfWeNeedToInitializeContext(int kind) override;
    int DeleteBXContext() override;
    void CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(longRect* pane, GraphicsPort* port) override;
    void GLFinish() override;
    bool ProjectThreeDPointIntoPortOnCPU(double x, double y, double z, const longRect* pane, int32_t* px,
                                         int32_t* py) override;
    void ThreeDPen(int command, double x, double y, double z, double v, longRect* pane,
                   XYZV_Code_FloatStack* stack) override;
    void RenderStacked3d2dDrawing(GraphicsPort* port, XYZV_Code_FloatStack* stack) override;
    bool TheChartBeingDrawnIsTheActiveChart() override;
    bool HasTheApplication() override;
    void InsertVariableSpecificPropertiesFor3DAxisIfAvailable(ThreeDAxisProperty* axes) override;
    // Writes three doubles, unlike the calls that fill an RGBColor, whose components are 16-bit
    // integers. The two cannot share a buffer.
    void GetNullToUnityRGBColorsFromViewersZmapColorPalette(double value, double min, double max, double* red,
                                                            double* green, double* blue) override;
    void ShowDFPSliderRealWorldValue(int slider, char* text) override;
    void Draw3DArrowAtEnd(double startX, double startY, double startZ, double endX, double endY, double endZ,
                          double radius, double headLength) override;
    void SetActualMinMaxValuesForThreeDSpinWall(double xMin, double xMax, double yMin, double yMax, double zMin,
                                                double zMax) override;
    void RetoreAxisRangeFor3dChart(ThreeDAxisProperty* axes) override;
    // Here the limits are grouped by bound, all minimums and then all maximums, whereas
    // SetActualMinMaxValuesForThreeDSpinWall groups them by axis. Swapped doubles give no compile
    // error.
    int CheckThreeDAxisParametersAndPolulateIfRequired(ThreeDAxisProperty* record, double xMin, double yMin, double zMin,
                                                       double xMax, double yMax, double zMax, double xStep,
                                                       double yStep, double zStep, double xDataMin, double yDataMin,
                                                       double zDataMin, double xDataMax, double yDataMax,
                                                       double zDataMax, char* xName, char* yName, char* zName,
                                                       int mode) override;
    ClusterDiagramParameters* GetPointerToViewersTheDefaultClusterDiagramProperties() override;
    void EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(long count, char** names, unsigned char* linePens,
                                                           unsigned char* lineTypes, RGBColor* lineColours,
                                                           short* markers, unsigned char* ownMarkerFlags,
                                                           char* markerSizeSteps, RGBColor* markerColours,
                                                           SearchableBxNamedObjectList* list) override;
    void CreateVectorsForNumericalIntegration(double* x, double* y, long* order, ObjectParameters** objects, long count,
                                              double bound1, double bound2) override;
    int DoesThereExistALogAxisDefinitionForThisAxis(WhichAxisAreWeGoingToDraw axis) override;
    void DrawErrorBarsOneByOneForPairs(long firstColumn, long secondColumn, long firstVariable, long secondVariable,
                                       int firstIsX, DefinedDataArrays* data, GraphicsPort* port,
                                       Rect* frame) override;
    GeoChemicalSpiderDiaClass* GetPointerToChemicalSpiderDiagram(long variable) override;
    int GenerateErrorbarSizesForTernaryDiagram(long column1, long column2, long column3, long variable1, long variable2,
                                               long variable3, DefinedDataArrays* data, double** sizes,
                                               RGBColor* colourOut, long* penOut) override;
    // The array parameter is really a pointer to rows of 27 doubles. The row length is checked by
    // the compiler but the 3 is not, so the caller must provide all three rows.
    void CreateErrorRegionPoints(double a, double b, double c, double aPlus, double aMinus, double bPlus, double bMinus,
                                 double cPlus, double cMinus, double points[3][27]) override;
    void DrawTheFilterRegionsOfTheVariables(GraphicsPort* port, const char* xName, const char* yName,
                                            const char* tag) override;
    int GetApplicationPattern(int patternNumber, const RGBColor* colour,
                              PatternDepotCoveringAllTypesOfPatterns* record) override;
    void DrawErrorBar(int horizontal, double x, double y, double plus, double minus, int penThickness, int capSize,
                      RGBColor* colour, int dot, GraphicsPort* port) override;
    void DrawCategoryXMajorTickAndGrid(GraphicsPort* port, double x, double* lowerReach, double* upperReach) override;
    void DrawCategoryXLabelMinorTick(GraphicsPort* port, double x, long index, double* lowerReach,
                                     double* upperReach) override;
    // Starts and ends run parallel to texts, with count entries in each. The two reaches come by
    // value, so the ticks and labels that report them have to be drawn before this.
    void DrawCategorySubVarXTitle(GraphicsPort* port, char** texts, double* starts, double* ends, long count,
                                  double lowerReach, double upperReach) override;
    void TryToReorderBoxVariablesAccordingToUsersWishes(long* values, long count) override;
    void SpiderOrderGuideReplaced(SearchableBxNamedObjectList* old) override;
    RGBColor SelectedObjectColourOr(RGBColor without) override;
    AxisProperty* GetPointerToExistingAxisPropertyForThisChart() override;

private:
    // Not owned: no smart pointer holds it, and it is set only at construction.
    BXGraphicsViewerWindow* v;
    ApplicationChartNumberFormat format;
    // An optional keeps its value inside the object, so the frame types must be complete here. It
    // also lets a frame outlast the call that makes it. Members are destroyed in reverse order,
    // the print frame before the screen frame.
    std::optional<ChartScreenFrame> screenFrame;
    std::optional<ChartPrintFrame> printFrame;
};
