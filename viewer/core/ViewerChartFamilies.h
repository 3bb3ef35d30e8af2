#pragma once
// The services the chart families ask of the viewer beyond their chart context (the print
// drawers and cores that exports, benchmarks and tests call, the grid builders, the worlds
// and circles of the ternary, rose and polar charts, the three-dimensional charts' drawing
// cores) and the gas-geochemistry charts' members. A file that calls only these and the
// layers below includes this header, not the whole class's.
#include "viewer/core/ViewerPointer.h"

class ViewerChartFamilies : public ViewerPointer {
public:
    using ViewerPointer::ViewerPointer;

    // ---- chart families
    // scatter (15)
    void DeleteMosaicCellInfo(void* cell);
    // The X-Y scatter's print drawer and the core that the matrix scatter's cells share (thin
    // calls of its family's, charts/scatter/ScatterCharts.h, which exports, benchmarks and
    // tests call here). The core answers 1 when it ran (or stopped after the axes), 0 when a
    // clip region could not be made.
    void NewBinaryScatterPrintOrPict();
    int DrawTheBinaryScatter(GraphicsPort* port, double xMin, double xMax, double yMin, double yMax, double xStep,
                             double yStep, const char* fontName, BXFontStyle style, int textSize,
                             ObjectParameters** objects, double** arrays, int32_t* arrayIndex, char** names,
                             int drawingMode, ShortXYVectorWithDataPointer* hitList, long count,
                             DefinedDataArrays* data, int recordAxisRectangles);
    // The bubble matrix's print drawer and its core (thin calls of its family's,
    // charts/scatter/ScatterCharts.h, which exports, benchmarks and tests call here).
    void NewBubbleMatrixPrintOrPict();
    void DrawTheBubbleMatrixDiagram(double** values, double**, long variableCount, long objectCount,
                                    char** objectNames, ObjectParameters** objects, int32_t* arrayIndex,
                                    DefinedDataArrays* data, DefinedDataArrays*, int axisMode, double xMin,
                                    double yMin, double xMax, double yMax, GraphicsPort* port,
                                    ShortXYVectorWithDataPointer* hitList, Rect* colourBarRect);
    // The X-Y scatter's group legend (a thin call of its family's), which the charts drawn
    // through the viewer call.
    int DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique, long uniqueCount,
                                       int largestMarker, int localMarkers, const GroupLegendPlace* place = nullptr);
    // The matrix scatter's print drawer (a thin call of its family's,
    // charts/scatter/ScatterCharts.h, which exports, benchmarks and tests call here).
    void NewMatrixScatterPrintOrPict();
    // The mosaic matrix's print drawer and the click on one of its tiles (thin calls of its
    // family's, charts/scatter/ScatterCharts.h, which the click engine, exports, benchmarks
    // and tests call here).
    void NewMatrixMosaicPrintOrPict();
    int ServiceIfNecessaryTheMosaicChart(Point point);
    // line (16)
    // The line family (charts/line/LineCharts.h) draws over its chart context; the viewer keeps
    // the list and data checks its legend clicks read (thin calls of the family's).
    // 1 when each of the 2 x pairs arrays holds a defined value.
    int OkDataForPairedCharts(DefinedDataArrays* arrays, long pairs);
    // Picked variables into runs of 3 (high-low) or 4 (range) consecutive variables, written
    // block-major (member b of every series in block b); a pick inside an earlier pick's run
    // starts none. The old array is freed; null and 0 without memory.
    void ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(long** list, long* count, int);
    void ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(long** list, long* count, int);
    // 1 when every variable of every group of 3 (4) has data.
    int OkDataForHighlowDFPCharts(DefinedDataArrays* arrays, long groups, int fourPerGroup);
    // distribution (23)
    // The histograms (11, 12) and the categorical histograms (80, 81) are drawn by their
    // family over its chart context (charts/distribution/HistogramCharts.h).
    // pie (24)
    // the family's drawers for print and pictures
    // The pie, triangle-pie and square-pie grids (13, 101, 102) are drawn by their family
    // over its chart context (charts/pie/PieGridCharts.h).
    // The chart's pie-axis record copied into pieAxisForTheme with the colour theme's pie
    // outline (slot 20) when the theme sets one; the pies draw with the copy.
    void CreatePieAxisPatchedForColorTheme();
    // The legend swatch outline of a pie: the legend item outline colour when unicolor is 0,
    // else the copy's outline colour (the theme's pie outline when the theme sets one).
    RGBColor* GetPointerToLegendItemOutlineColorForPieObject(int unicolorOutline);
    // The glyphs at X-Y positions (14, 112, 113, 117) are drawn by their family over its
    // chart context (charts/pie/XYGlyphCharts.h).
    // The spider chart (32): one axis per variable of list 0, one figure per object in the
    // type "Type:" picks; its screen drawer and the page-print wrapper that nothing calls.
    // The multiple column, bar and area charts (75 horizontal, 79 vertical): one band per
    // variable of list 0 over the categories; their screen drawers and the page-print
    // wrappers that nothing calls.
    // The bubble charts (7, and the older drawing no chart type selects) are drawn by their
    // family over its chart context (charts/pie/BubbleChart.h).
    // contour (26)
    // The palette index, the contour labels' polish and the polygon clip of the contour
    // charts are the family's own (charts/contour/ContourChartParts.h).
    // The X-Y-Z contour chart (15) is drawn by its family over its chart context
    // (charts/contour/XYZContourChart.h).
    // Contouring by gridding (91) is drawn by its family over its chart context
    // (charts/contour/GridderChart.h); the two grid builders (nx malloc'ed columns of ny
    // values, null without memory), with the palette's normalise box read from the viewer:
    double** CreateMatrixForSimpleGridder(double* x, double* y, double* z, long n, long nx, long ny, long maxPoints,
                                          int selection, double radius, int weight, double x0, double y0, double dx,
                                          double dy);
    double** CreateFrequencyMatrixForSimpleGridder(double* x, double* y, double* z, long n, long nx, long ny, double x0,
                                                   double y0, double dx, double dy);
    // The colour-palette matrix (16, 139) is drawn by its family over its chart context
    // (charts/contour/MatrixWithColorPalette.h).
    // The ternary scatter (4) and ternary contour (17) charts are drawn by their family over
    // its chart context (charts/contour/TernaryCharts.h). The world of a port that keeps a
    // square world box square in the chart's pane of any shape:
    void SetWorldForTernaryDiagram(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax);
    // The Voronoi chart (82) is drawn by its family over its chart context
    // (charts/contour/VoronoiChart.h).
    // The X-Y density chart (76), which no chart-type switch reaches, is drawn by its family
    // over its chart context (charts/contour/DensityChart.h).
    // A triangle's contour lines in the current OpenGL colour and width: each level lifted
    // by the offset above the triangle (OpenGL x and z the across coordinates, y the
    // height), or the crossings of a second value at one height (lifted by 0.005).
    void ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                         double z3, double* levels, int n, double offset);
    void ContourTriangleZonZPlane(double x1, double y1, double c1, double x2, double y2, double c2, double x3,
                                  double y3, double c3, double* levels, int n, double height);
    // The OpenGL charts (5, 6, 10, 18, 43) are drawn by their families over their chart
    // context (charts/opengl3d/ThreeDCharts.h, charts/contour/SurfaceChart.h); the cores the
    // live sliders and benchmarks call on the viewer (no port: a live frame):
    void DrawTheThreedSpinWalls(GraphicsPort* port);
    void DrawTheThreedSpinStand(GraphicsPort* port);
    void DrawTheThreedHistogramStandNew(GraphicsPort* port);
    void DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(DefinedDataArrays* data, GraphicsPort* port);
    int Set3DGraphicsPortInLogarithmicModeForX(int on, double minimum, double maximum);
    int Set3DGraphicsPortInLogarithmicModeForY(int on, double minimum, double maximum);
    int Set3DGraphicsPortInLogarithmicModeForZ(int on, double minimum, double maximum);
    void ApplyLogDistortionIfRequiredX(double* c);
    void ApplyLogDistortionIfRequiredY(double* c);
    void ApplyLogDistortionIfRequiredZ(double* c);
    void ApplyLogDistortionIfRequired(double* x, double* y, double* z);
    // A scene point (data X, Z, Y) distorted and mirrored as glTarnoVertex3d emits it.
    void ThreeDWallsScenePoint(double* x, double* y, double* z);
    void glTarnoVertex3d(double x, double y, double z);
    // Entries 3 to 5 of variables: the "_2" (or, inverse, "_1") partners of entries 0 to 2;
    // 1 and *count 6 when all three were found.
    int FillInX2Y2AndZ2IndicesIfPossible(long* variables, long* count);
    int FillInX2Y2AndZ2IndicesIfPossible_Inverse(long* variables, long* count);
    // The double-axis charts (35 to 38, 52, 53, 56, 57) are drawn by their family over its
    // chart context (charts/double_axis/DoubleAxisCharts.h).
    // The stacked column, bar and area charts (8, 9, 105 to 108) with their datum and floating
    // layouts are drawn by their family over its chart context (charts/stacked/StackedCharts.h).
    // category_line (36): the category line and scatter series (97 to 100) and the value
    // histograms (2, 3) are drawn by their family over its chart context
    // (charts/category_line/CategoryLineCharts.h, ValueHistograms.h) and the double-axis
    // category charts (118, 119) too (DoubleAxisCategoryLineCharts.h).
    // The box-and-whisker charts (41, 84) and the probability chart (83) are drawn by their
    // family over its chart context (charts/distribution/BoxWhiskerCharts.h,
    // ProbabilityCharts.h), the box chart by two split groups (135) and the three-way mean
    // chart (145), the dot plot (127), the parallel dot plot (137) and the dot chart of
    // independent groups (143) too (charts/grouped/GroupedCharts.h, DotPlotCharts.h).
    // The heat map, survival, statistics and control charts draw over their chart contexts
    // (charts/heatmap, charts/survival, charts/statcharts, charts/qc). The names of the
    // Kaplan-Meier chart's groups (a new array of new strings; null with count 0 when there is
    // no complete group), which its legend clicks read:
    char** CreateNameListForFullKaplanMeyer(long* count);
    // structural (40): every chart of the family (the stereograms 21, 22, the rose 23, the
    // polar charts 42, 141, the vector charts 45, 46, the lineaments 47, the Fry diagram 86) is
    // drawn by the family over its chart context (charts/structural/*.h); what stays here are
    // the services the family's charts ask of the viewer.
    // The annotated compass circle of the polar displays (mode non-zero: compass, 0° at the
    // top and clockwise; zero: geometric), radius min at the centre and max on the unit
    // circle, rings and radius numbers every step; the calm form starts its rays at the
    // calm value's radius. The port is in its drawing bracket. They draw the family's circle
    // (charts/structural/PolarCircle.h) over the loaded chart's context.
    void DrawPolarCircleWithAnnotation(GraphicsPort* port, StructAxisProperty* axis, int mode, double min, double max,
                                       double step);
    void DrawPolarCircleWithAnnotationHonorCalmCenter(GraphicsPort* port, StructAxisProperty* axis, int mode,
                                                      double min, double max, double step, double calm);
    // The polar chart (42, 141) is drawn by its family over its chart context
    // (charts/structural/PolarChart.h).
    // The vector charts (45, 46) are drawn by their family over its chart context
    // (charts/structural/VectorCharts.h).
    // The Fry diagram (86) is drawn by its family over its chart context
    // (charts/structural/FryDiagram.h).
    // The world of a half-circle rose or lineament diagram with equal units in x and y (the
    // family's, charts/structural/RoseCharts.h, over the loaded chart).
    void SetWorldForHalfCircleRoseDiagram(GraphicsPort* port, double xmin, double ymin, double xmax, double ymax);
    // The polygon names, the measures per polygon and the selection of polygons and rows are
    // the thematic family's (charts/thematic/PolygonMeasures.h).
    // The polygon map (95), the polyline map (96), the points-in-polygon frequency map (103),
    // the sequence alignment diagram (104), the stratigraphic column diagram (19) and the two
    // older stratigraphic diagrams are drawn by their families over their chart context
    // (charts/thematic/). The stratigraphic designer reads the column definitions bound to
    // the view's variables by name (a new[] list of the numeric positions with one slot more
    // for the depth, or null; the caller frees it) and the diagram's width in units.
    long* BuildALongListWithIndexOfAllReferencedVariablesPlusOne(long* numericCount, long* textCount);
    double GetTheTotalNumberOfUnitsInStratigraphicDiagram();
    double** CreateSortedAndOverLapCorrectedVectorCouple(double** arrays, const int32_t* order, long valueIndex,
                                                         long depthIndex, long count, long* outCount);

    // ---- gas-geochemistry charts (basin/gascharts): the shared plot objects of the
    // application's list that belong to the loaded chart
    // Every relevant selected object of type 0, 1 or 2 takes the colour.
    void SetColorForRelevantSelectedNOTUSEDGlobalPlotObjects(RGBColor* colour);
    // The objects of the depth variable as depth bands and lines with their captions
    // (charts 26 to 28), and the scatter's objects as lines and markers, each recording the
    // pixel frame it was drawn in.
    void PlotAdditionalNOTUSEDGlobalPlotObjects(GraphicsPort* port, AxisProperty* axes);
    void PlotAdditionalNOTUSEDScatterChartLinearTrend(GraphicsPort* port);
    // The scatter's two header boxes listing its mixing lines and its seals and barriers;
    // (x, y) is their default pixel place. The boxes' rectangles as last drawn (zero until
    // then): a non-zero left or top edge keeps a box there.
    void PlotAdditionalNOTUSEDScatterHeaders(GraphicsPort* port, long x, long y);
    // The firm's signature in the lower right corner of the axes.
    void PlotNOTUSEDSignatureInLowerRightAxisCorner(GraphicsPort* port, AxisProperty* axes);
    // The six gas charts: the scatter with its plot objects (25), C1+C2 (26), 13C1 (27) and
    // C1 to C5 with 13C1 (28) against depth, 13C1 against the inverse carbon number (29) and
    // the combined template (30). Per chart its screen drawer, the drawing-loop entry (a null
    // viewer logs a tag and draws nothing), the print, picture and PDF drawer and the page
    // print between the page objects behind and in front of the chart.
    void NewNOTUSEDScatter(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSEDScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSEDScatterPrintOrPict();
    void PrintPageNOTUSEDScatter(PMRect pageRect, unsigned long page);
    void NewNOTUSEDC1plusC2vsDepth(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSEDC1plusC2vsDepthEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSEDC1plusC2vsDepthPrintOrPict();
    void PrintPageNOTUSEDC1plusC2vsDepth(PMRect pageRect, unsigned long page);
    void NewNOTUSED13C1vsDepth(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSED13C1vsDepthEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSED13C1vsDepthPrintOrPict();
    void PrintPageNOTUSED13C1vsDepth(PMRect pageRect, unsigned long page);
    void NewNOTUSEDC1ToC5And13C1vsDepth(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSEDC1ToC5And13C1vsDepthEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSEDC1ToC5And13C1vsDepthPrintOrPict();
    void PrintPageNOTUSEDC1ToC5And13C1vsDepth(PMRect pageRect, unsigned long page);
    void NewNOTUSED13C1vs1OvercarbonNumber(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSED13C1vs1OvercarbonNumberEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSED13C1vs1OvercarbonNumberPrintOrPict();
    void PrintPageNOTUSED13C1vs1OvercarbonNumber(PMRect pageRect, unsigned long page);
    void NewNOTUSEDCombinedTemplate(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSEDCombinedTemplateEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSEDCombinedTemplatePrintOrPict();
    void PrintPageNOTUSEDCombinedTemplate(PMRect pageRect, unsigned long page);
    // The point charts' drawing routines: markers of X against Y with halos, labels and the
    // data-source legend; the scatter adds its pending object, signature, plot objects and
    // header boxes. Both answer 1. The context is the drawing's (its output, its services).
    int DrawTheNOTUSEDScatter(ChartContext& context, GraphicsPort* port, double xmin, double xmax, double ymin,
                              double ymax, double xstep, double ystep, char* font, BXFontStyle style, int size,
                              AxisProperty* axes, ObjectParameters** objects, double** arrays, long* objectIndexes,
                              char** names, int axisResult, ShortXYVectorWithDataPointer* hitList, long count);
    int DrawTheNOTUSEDCombinedTemplate(ChartContext& context, GraphicsPort* port, double xmin, double xmax,
                                       double ymin, double ymax, double xstep, double ystep, char* font,
                                       BXFontStyle style, int size, AxisProperty* axes, ObjectParameters** objects,
                                       double** arrays, long* objectIndexes, char** names, int axisResult,
                                       ShortXYVectorWithDataPointer* hitList, long count);
};
