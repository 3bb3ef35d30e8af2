#pragma once
// GraphicsPort: the one drawing abstraction every chart, axis, legend, palette preview and
// page object draws through. A port couples a device rectangle (pixels of the current
// QuickDraw port, of an attached Quartz context or of its own offscreen world) with a world
// of doubles (linear, logarithmic or reversed per axis, with device offsets), and carries
// the pen, colour, opacity, text and polyline state that every drawing operation reads.
//
// Each operation has two branches: Quartz while a context is attached (every integer device
// point handed to Quartz gets the pixel shift, 0.5 by default), QuickDraw otherwise, on
// whatever QuickDraw port the caller made current. Device coordinates stay 32-bit in both.
// The port has no virtual operations; subsystems that add drawing (text, markers, geometry)
// declare their members here and define them in their own source files.
#include "foundation/records/RectangleRecords.h"
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/color/RGBColMod.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"

#include <cstdint>
#include <vector>

struct OpaqueWindowPtr;
struct OpaquePMPrintSession;

// The kind of device a drawing is for; taken and not used by the port.
typedef int DeviceType;
// The four axis sides whose lines are drawn last.
enum WhichAxisAreWeGoingToDraw : int { kLowerXAxis = 0, kUpperXAxis = 1, kLeftYAxis = 2, kRightYAxis = 3 };
// Grid-line kinds: 1 dotted, 2 no line, any other value solid.
typedef int AxisGridType;
// Fixed crosses of Symbol(SymbolType, int).
typedef int SymbolType;

// One node of the polyline builder, in device pixels: vertical first.
struct PolyLineNode {
    int32_t v;
    int32_t h;
};
// A node made from an undefined world value: the line breaks there.
inline constexpr int32_t kPolyLineGapNodeV = 2147483647;

// The first half (y >= 0) of the ellipse x^2/a^2 + y^2/b^2 = 1 sampled in x from -a to a
// with n body steps, finer at both ends; with asFloat the running x and each y are kept
// in floats, as the rotated oval draws them. The samples are appended to out.
struct DFP_XY;
void SampleEllipseFirstHalf(double a, double b, long n, bool asFloat, std::vector<DFP_XY>* out);

// The direction of a line in degrees, 0 to 360, turning clockwise on the screen.
double DirectionAngleOfLine(double x1, double y1, double x2, double y2);
// A pixel rectangle as a Quartz rectangle with the half-pixel shift, and a rectangle of doubles.
void MakeCGRectFromRect(const Rect* r, CGRect* out);
void MakeCGRectFromDFPRect(const DFPRect* r, CGRect* out);

// The first page of PDF data drawn as pixels into a QuickDraw port (white left out): 1, or 0
// when no document or offscreen world could be made.
int LoadPDFDataIntoPict(char** pdf, const Rect* r, OpaqueGrafPtr* port);
// A new picture holding the first page as pixels; the frame of the parameters is moved to
// the origin. Null when nothing could be made.
PicHandle CreateUnlockedPictBitImageFromPDF(OpenCPicParams* parameters, char** pdf, OpaqueGrafPtr* port);

// The release callback of an RGBA bit image's data: frees the block.
void KilTheTarnoImage(void* info, const void* data, size_t size);

// One delayed axis line (DrawDelayedAxesLines draws the stored ones last).
struct DelayedAxisLine {
    uint8_t stored = 0;
    int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int32_t thickness = 1;
    RGBColor colour = {0, 0, 0};
    int antialias = 1;
};

class PlainPolygon;
struct ContourLineFragment;
class AxisProperty;
class AxisPropertyItem;
struct AxisDrawState;
class BxFontDescription;
class BXUnicodeObject;
class PatternMod;
struct PatternDepotCoveringAllTypesOfPatterns;
struct VariableGraphicsProperties;

struct gdImageStruct;
typedef struct gdImageStruct gdImage;

class GraphicsPort {
public:
    // ---- construction and lifecycle
    explicit GraphicsPort(longRect rect);
    GraphicsPort(longRect rect, DFPRect exact);
    GraphicsPort(long left, long top, long right, long bottom);
    // Offscreen world of the given depth (1 or 32); top and left must be 0.
    GraphicsPort(longRect rect, int depth, int* ok);
    // A second port with the source's settings (chart drawers draw through it).
    explicit GraphicsPort(GraphicsPort* source);
    GraphicsPort(const GraphicsPort&) = delete;
    GraphicsPort& operator=(const GraphicsPort&) = delete;
    ~GraphicsPort();

    // ---- world and orientation
    int World(double xmin, double ymin, double xmax, double ymax);
    void AxisOrientation(int reverseX, int reverseY);
    void GetAxisOrientation(int* reverseX, int* reverseY);

    // ---- logarithmic axes
    int SetGraphicsPortInLogarithmicModeForX(int on, double min, double max);
    int SetGraphicsPortInLogarithmicModeForY(int on, double min, double max);
    int AreThereAnyLogarithmicAxisInvolved();
    int GetLogarithmicPropertiesForPort(int* logX, int* logY, double* xmin, double* xmax, double* ymin, double* ymax);
    void SetPortTemporarilyIntoLinearMode();
    void SwitchOffTeporaryLinearMode();
    int Log10TransformX(double* v);
    int Log10TransformY(double* v);
    void Log10InverseTransformX(double* v);
    void Log10InverseTransformY(double* v);

    // ---- world to device
    int GetIntegerCoordinates(double x, double y, int* h, int* v);
    void GetIntegerCoorX(double x, int* h);
    void GetIntegerCoorY(double y, int* v);
    // count points at once, each where GetIntegerCoordinates puts it (drawers of large arrays).
    void GetIntegerCoordinatesOfPoints(const double* x, const double* y, long count, int* h, int* v);
    void GetExactFloatDeviceCoordinates(double x, double y, double* h, double* v);
    double GetDeviceCoorX(double x);
    double GetDeviceCoorY(double y);

    // ---- device to world (device offsets are not subtracted)
    void GetWorldCoordinates(int h, int v, double* x, double* y);
    void GetWorldCoorX(int h, double* x);
    int GetWorldCoorY(int v, double* y);
    void GetCurrentDeviceCoordinatesAsRealWorldCoordinates(double* x, double* y);
    void GetCurrentDeviceCoordinatesAsRealWorldCoordinates(long dh, long dv, double* x, double* y);
    double GetWorldLengthInXFromIntX(int n);
    double GetWorldLengthInXFromPointsIntX(int n);
    double GetWorldLengthInYFromIntY(int n);
    double GetWorldLengthInYFromPointsIntY(int n);
    void GetCurrentIntegerDeviceCoordinates(int* h, int* v);

    // ---- magnification
    void SetPortMagnification(double magnification);
    double GetPortMagnification();
    // Quartz lays pattern cells out in the context's base space, not in the port's pixels:
    // a PDF export scales its pixels into points, and says by how much here (1 on the
    // screen and for images, where base space is the pixels).
    void SetPortBaseUnitsPerPixelForQuartzPatterns(double units);
    double GetPortMagnificationForQuartzPatterns();

    // ---- dimensions
    longRect* GetGraphicsPortlongRect();
    void ChangeGraphicsPortDimensions(longRect r);
    void ChangeGraphicsPortDimensions(longRect r, DFPRect d);
    void ShrinkGraphicsPortDimensions(double left, double right, double top, double bottom);
    int ModifyPortDimensions(long left, long top, long right, long bottom);

    // A palette image of the device size in memory (white, then black allocated); the
    // port draws nothing into it. Saving writes it as a GIF file and answers 2.
    int CreateGifImageInMemory();
    gdImage* GetGifImagePointer() { return gifImage; }
    int SaveGifImage(char* path);

    // ---- offscreen world
    void BeginDrawing(OpaqueWindowPtr* window, DeviceType device);
    void EndDrawing();
    OpaqueGrafPtr* GiveMeYourGWorldAndLetMeTakeOverOwnership();
    void CopyYourOffScreenIntoPort(OpaqueWindowPtr* window, long left, long top, int unused);
    void CopyYourOffScreenIntoPort(OpaqueWindowPtr* window, longRect dest, int unused);

    // ---- Quartz attachment
    void ProvideCGContextForScreenDrawingOnlyForReference(CGContext* ctx, longRect* rect);
    CGContext* GetCGContextForPort();
    int IsPortInQuickDrawState();
    // Whether the port's drawing paints pixels (through Quartz onto an image), so that a
    // shape repeating another on the same pixels exactly may be left out; false for PDF,
    // pictures and QuickDraw drawing, which keep every shape.
    bool PaintsPixels();
    void SetCoreGraphicsFloatPixShift(float x, float y);
    void GetCoreGraphicsFloatPixShift(float* x, float* y) const { *x = pixelShiftX, *y = pixelShiftY; }
    void ProvideTheGraphicsPortWithGreekSubSuperscriptPropertiesAndPrintingStuff(double subSize, double superSize, double subOffset,
                                                                                 double superOffset, const char* greekFont,
                                                                                 OpaqueGrafPtr* printPort, OpaquePMPrintSession* session);

    // ---- simple accessors
    OpaqueWindowPtr* GetWindowPointerForGraphicsPort();
    void SetUseRegionMaskWhenPlacingRotatedTextInPict(int on);
    void SetSystemError();
    int GetPseudoPixelSize();
    const longRect* GetScreenReferenceRect() const { return &screenReferenceRect; }
    OpaqueGrafPtr* GetOffscreenGWorld() const { return offscreenGWorld; }

    // ---- pen moves, world coordinates
    void PortMoveto(double x, double y);
    void PortMovetoStartStackingEvenIfQuickDraw(double x, double y);
    void Drawto(double x, double y);
    void PortMovetoSwapXY(double x, double y);
    void DrawtoSwapXY(double x, double y);
    void Direct_Moveto(double x, double y);
    void Direct_Move(double dx, double dy);
    // The pen's place only, as a move would leave it, with nothing sent to the device: where
    // a text would stand is measured from there (relative moves after it are the same).
    void PlacePen(double x, double y);

    // ---- pen moves, device coordinates
    void MoveTo(int h, int v);
    void LineTo(int h, int v);
    void Move(int dh, int dv);
    void moveR(long dh, long dv);
    void Direct_moveR(long dh, long dv);
    void lineR(long dh, long dv);
    void moveRStartLine(long dh, long dv);
    void DrawLineInDeviceCoordinates(long startH, long startV, long endH, long endV);
    void FillInCurrentDeviceCoordinates(long* h, long* v);
    void EnshureBoundsRectEncapsulateDeviceCoordinates(DFPRect* r);

    // ---- polyline builder
    int StartStackingLineDrawingCommands(double x, double y);
    void StartStackingLineScreenCoordinateDrawingCommands(int h, int v);
    int StackNewLineNode(double x, double y);
    int StackNewLineNodeDeviceCoordinates(long h, long v);
    int StackNewScreenCoordinateLineNode(int h, int v);
    void StackNewLineNodeDeviceCoordinatesRelative(long dh, long dv);
    int GetNumberOfPointsInPolylineBuilder();
    // Node i (0-based) of the open polyline; 0 when there is none.
    int GetPolyLineNode(int i, PolyLineNode* node);
    void SetRetainThePolyLineBuilderTo(int on);
    void SetPolyLineBuilderUsesDFPPoint(int on);
    int GetPolyLineBuilderUsesDFPPoint();
    void KillExistingPolyLineSegmentIfAny();
    int KillPolyLineBuilder();
    int FlushPort();
    void DrawPolyLine(const char* mask);
    void RemoveSuperfluousPointsInPolyLineBuilder();
    void IfAllYsAreSameExtendLineToThese(double x1, double x2);

    // ---- pen, colour, opacity
    void RGBForeColor(const RGBColor* c);
    void RGBForeColor(const RGBColor* c, float alpha);
    void RGBPencolor(RGBColMod* m);
    void RGBForeColorReduceLightness(const RGBColor* c, double factor);
    // The colour last set by the colour calls; shapes, fills and arrows read it back.
    void GetPenColor(RGBColor* c) const { *c = penColour.colour; }
    RGBColMod* GetPenColorMod() { return &penColour; }
    RGBColMod* GetTextColorMod() { return &textColour; }
    void SetPortOpaqueness(float line, float fill, float axis);
    void SetPortOpaquenessReturnCurrent(float* line, float* fill, float* axis);
    void GetPortOpaqueness(float* line, float* fill, float* axis);
    void SetPortIntoAxisDrawnMode(int on);
    int PenThickness(int w, int h);
    void SetPenThicknessScalingState(int* scaleOn);
    void GetPenSize(int* width, int* height) const { *width = penWidth; *height = penHeight; }
    void GetRequestedPenThickness(int* w, int* h) const { *w = requestedPenWidth; *h = requestedPenHeight; }
    float GetQuartzLineWidth() const { return quartzLineWidth; }

    // ---- Quartz graphics state
    void SaveAndSetCGGraphicsStateToNoAntialias();
    void RestoreCGGraphicsState();
    void SetUpShadow(double dx, double dy, double blur);
    void AddPathToClippingRegion();
    void AddRectangeToCGClippingPath(double x1, double y1, double x2, double y2);
    void SetBackroundToOpaque();
    void SetBackroundToTransparent();

    // ---- delayed axis lines
    void InitDelayedAxisDataRecord();
    void StoreAxisLineForDelayedDraw(double x1, double y1, double x2, double y2, long thickness, const RGBColor* colour, int antialias,
                                     WhichAxisAreWeGoingToDraw axis);
    void DrawDelayedAxesLines();
    const DelayedAxisLine* GetDelayedAxisLine(int axis) const { return (axis >= 0 && axis < 4) ? &delayedAxis[axis] : nullptr; }

    // ---- overlap tests: the polygon in world units is converted to device pixels in place
    int AnyOverlapBetweenDevicelongRectAndPolygon(longRect* r, PlainPolygon* p);
    int AnyOverlapBetweenPolygons(PlainPolygon* a, PlainPolygon* b);

    // ---- fixed crosses
    void Symbol(SymbolType type, int s);
    void Symbol(int type);

    // ---- line types and smoothing
    void DrawPolyLineUsingCharArrayPolyLineAndCharVectHasBeenChecked(const char* mask);
    void DrawPolyLineUsingCharArrayPolyLineAndCharVectHasBeenCheckedForCG(const char* mask);
    void DrawSegment(int* position, int* end, const char* mask, int startH, int startV, int endH, int endV, double length);
    int MapSegTableToActualCoordinates(longRect* entry, long startH, long startV, long endH, long endV, double slope, double intercept);
    void DrawPolyLineIfSegmentKillAfterDrawAndSkipIfNullLinetype(const char* mask);
    void SmoothPolyLineBuilder(long steps);
    void DrawPolyLineSmooth(long steps);

    // ---- polygons and pattern fills
    int InsertPolygonInStream();
    void ClosePolygon();
    void ClosePolygonRecordPolyLineBuilderInPolygonIfQuickDrawButDoNotFlush();
    void DeletePolygon();
    void FillPolygonNew(const RGBColor* colour, PatternDepotCoveringAllTypesOfPatterns* pattern);
    void FillPolygonNew();
    void FillPolygon(RGBColMod* colour, PatternMod* pattern, float opacity);
    void FillPolygon(const RGBColor* colour, PatternMod* pattern, float opacity);
    void FillPolygon(RGBColMod* colour, PatternMod* pattern);
    void FillPolygon(const RGBColor* colour, PatternMod* pattern);
    void FillPolygon(PatternMod* pattern);
    void FillPolygonWithPict(Picture** picture);
    void DrawPolygonOutline();
    void FillAndStrokePolygon(const RGBColor* fill, PatternMod* pattern, const RGBColor* line, float opacity);
    void FillAndStrokePolygon(const RGBColor* fill, PatternMod* pattern, const RGBColor* line);
    void FillAndStrokePolygon(VariableGraphicsProperties* properties, PatternDepotCoveringAllTypesOfPatterns* pattern, const char* mask);
    void StrokeSquareWithLineType(double x1, double y1, double x2, double y2, const RGBColor* colour, const char* mask);
    PolyHandle GetRecordedPolygon() const { return recordedPolygon; }

    // ---- shapes in pixel rectangles (device pixels; arcs: 0 at the top, clockwise)
    void FrameRect(const Rect* r);
    void PaintRect(const Rect* r);
    void FrameRoundRect(const Rect* r, int ovalWidth, int ovalHeight);
    void PaintRoundRect(const Rect* r, int ovalWidth, int ovalHeight);
    void FrameOval(const Rect* r);
    void PaintOval(const Rect* r);
    void FrameOval(const DFPRect* r);
    void PaintOval(const DFPRect* r);
    void PaintOval(const Rect* r, double angle);   // rotated, filled
    void FrameOvaloid(const Rect* r);
    void PaintOvaloid(const Rect* r);
    void DrawCircleOutline(const Rect* r);
    void PaintCircle(const Rect* r);
    // `times` paints of the circle one after another (dots stacked on one place): the
    // pixels and drawing calls of that many PaintCircle calls, where an image repaints it
    // in about the time of one.
    void PaintCircle(const Rect* r, long times);
    void PaintCircleWithFixedTransparency(const Rect* r);
    void FrameArc(const Rect* r, int start, int sweep);
    void PaintArc(const Rect* r, int start, int sweep);
    void FillCRect(const Rect* r, PatternDepotCoveringAllTypesOfPatterns* pattern);
    // As FillCRect, with a cell of the pattern centred on the rectangle rather than the cells
    // standing where the page puts them: a rectangle smaller than a cell (a legend's swatch)
    // shows the cell's middle, where a pattern draws its figure.
    void FillCRectWithACellCentred(const Rect* r, PatternDepotCoveringAllTypesOfPatterns* pattern);
    void FillCRoundRect(const Rect* r, int ovalWidth, int ovalHeight, PatternDepotCoveringAllTypesOfPatterns* pattern);
    void FillCOval(const Rect* r, PatternDepotCoveringAllTypesOfPatterns* pattern);
    void FillCOval(const DFPRect* r, PatternDepotCoveringAllTypesOfPatterns* pattern);
    void FillCArc(const Rect* r, int start, int sweep, PatternDepotCoveringAllTypesOfPatterns* pattern);
    void FillSquareDirect(int left, int top, int right, int bottom);

    // ---- shapes, lines and rectangles in world coordinates
    void DrawCircleOutline(double x, double y, double r);
    void PaintCircle(double x, double y, double r);
    void MarkerCircleAt(double x, double y, long size);
    void DrawOval(double x1, double y1, double x2, double y2);
    void DrawArc(double x1, double y1, double x2, double y2, double start, double sweep);
    void DrawArcOutlineNewCG(double x1, double y1, double x2, double y2, double start, double sweep);
    void PaintArcNewCG(double x1, double y1, double x2, double y2, double start, double sweep);
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawLine(double x1, double y1, double x2, double y2, AxisGridType kind);
    void DrawLine(double x1, double y1, double x2, double y2, const char* mask);
    int DrawSquare(double x1, double y1, double x2, double y2);
    int DrawWorldOutline();
    void DrawSquare(double x1, double y1, double x2, double y2, const char* mask);
    void FillSquare(double x1, double y1, double x2, double y2);
    void FillSquareWithMinimumHeightUp(double x1, double y1, double x2, double y2, long minimumHeight);
    void FillSquare(double x1, double y1, double x2, double y2, PatternMod* pattern);
    // The square filled by FillCRectWithACellCentred.
    void FillSquareWithACellCentred(double x1, double y1, double x2, double y2, PatternMod* pattern);
    void FillSquare(double x1, double y1, double x2, double y2, const RGBColor* fill, PatternMod* pattern);
    void StrokeSquare(double x1, double y1, double x2, double y2, const RGBColor* line);
    void FillAndStrokeSquare(double x1, double y1, double x2, double y2, const RGBColor* fill, PatternMod* pattern, const RGBColor* line);
    void EraseRectangle(double x1, double y1, double x2, double y2);
    void FillInSquareInlongRect(double x1, double y1, double x2, double y2, longRect* r);
    void FillInSquareInRect(double x1, double y1, double x2, double y2, Rect* r);
    void GetRectFromWorldCoordinates(double x1, double y1, double x2, double y2, Rect* r);

    // ---- chart axes (graphics/axes/draw). An axis description drawn into the current
    // world: grids, ticks, labels, titles and axis lines of its four items. Drawing writes
    // repaired steps and the title search's results into the items.
    void DrawXYAxis(AxisProperty* property);
    // The grids and the tick-and-label steps of one side, with the item drawn, its
    // companion (X sides: the left Y item; Y sides: the lower X item) and the state of the
    // drawing in progress.
    void DrawMinorGridForLowerX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMinorGridForUpperX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMinorGridForLeftY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMinorGridForRightY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMajorGridForLowerX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMajorGridForUpperX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMajorGridForLeftY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMajorGridForRightY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMajorTicksAndLabelsForLowerX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMajorTicksAndLabelsForUpperX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMajorTicksAndLabelsForLeftY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    void DrawMajorTicksAndLabelsForRightY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state);
    // Orientation and logarithmic modes from one X item (lower X when xSide is 0, else
    // upper X) and one Y item (left Y when ySide is 2, else right Y); nothing without all
    // four items. The world rectangle is not touched.
    void SetAxisCoordinateSystem(AxisProperty* property, WhichAxisAreWeGoingToDraw xSide, WhichAxisAreWeGoingToDraw ySide);
    // The next major position after position: calendar-aligned for extended dates, else
    // position + step with a position within a millionth of the step of zero put at 0.
    double GetNextMajorStepPosForAxis(AxisPropertyItem* item, double position, double step);
    void ValidateTheAxiPropertyItems(AxisPropertyItem*, AxisPropertyItem*, AxisPropertyItem*, AxisPropertyItem*) {}
    // Clip areas: the plot area widened by the axis offsets, as a device rectangle (left <=
    // right, top <= bottom, in 32 bits, saturated) and a world rectangle three times its
    // size. 1, or 0 with the rectangles untouched when an item they need is missing.
    int FillInAxisClipQuickDrawRect(AxisProperty* property, Rect* deviceRect, DFPRect* worldRect);
    int FillInAxisClipQuickDrawRectUpperXAndLeftYBased(AxisProperty* property, Rect* deviceRect, DFPRect* worldRect);
    int FillInAxisClipQuickDrawRectLowerXAndRightYBased(AxisProperty* property, Rect* deviceRect, DFPRect* worldRect);
    int FillInAxisClipQuickDrawRectUpperXAndRightYBased(AxisProperty* property, Rect* deviceRect, DFPRect* worldRect);
    int FillInAxisClipQuickDrawRect(AxisProperty* property, double xmin, double xmax, double ymin, double ymax, Rect* deviceRect);
    int FillInAxisClipQuickDrawRectIgnoreOffsets(AxisProperty* property, Rect* deviceRect);
    // The four axis lines alone, and the lower X title centred in the plot.
    void DrawXYAxisFrameOnly(AxisProperty* property);
    void DrawLowerXVariableNameInCentre(AxisProperty* property);
    // Simple boxed axes of plain numbers (world box and label steps), titles, the vertical
    // colour scale and the label start point of a category axis (axis 1 lower X, 2 left Y,
    // 3 upper X, any other value right Y; the undefined value when it cannot be computed).
    void DrawXYAxis(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep);
    void DrawXYAxisXOnly(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep);
    void DrawXYAxisWithUnitAxixAtBase(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep);
    void DrawXYAxisLabels(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep, char* xTitle, char* yTitle);
    void DrawXYAxis(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep, char* xTitle, char* yTitle);
    void DrawColorScale(double vmin, double vmax, double x0, double x1, double y0, double y1, int direction, double* shownMin,
                        double* shownMax);
    double GetLabelStartPoint(AxisProperty* property, int axis, double* along);
    double GetLabelStartPoint(AxisProperty* property, int axis, double* along, double* titleX, double* titleY);
    // Two further four-axis drawers that draw everything in one body; nothing calls them.
    void DrawXYAxisDummy(AxisProperty* property);
    void DrawXYAxisNew(AxisProperty* property);

    // ---- the clip rectangle of the axes (world x1, y1, x2, y2, stored by the axis drawer)
    double* GetWorldAxisClipRect() { return axisClipWorld; }
    const longRect* GetDeviceAxisClipRect() const { return &axisClipRect; }
    void BuildAxisClipRect();
    void SetAxisAsClipRectangle();
    void SetWorldAsClipRectangle();
    int IsPointInClip(double x, double y);
    int IsSquareInClip(double x1, double y1, double x2, double y2);
    int IsTriangleInClip(double x1, double y1, double x2, double y2, double x3, double y3);
    int DoWeNeedToContourThisTriangle(double x1, double y1, double x2, double y2, double x3, double y3, RgnHandle clipRegion,
                                      RgnHandle plainClip);

    // ---- contour lines of triangles (vertex values z; a triangle's tolerance is 1e-10 when
    // two of its values are equal, else 0). Levels: n = min(count, 256) from minimum to
    // maximum (ramped toward the minimum when logarithmic) and the colour-step factor
    // 256/n + 0.1; a count of 1 gives the minimum alone, 0 or less no level.
    void GetContoursAndCfact(double minimum, double maximum, int count, double* levels, double* colourFactor, int logarithmic);
    // The segment of one level across a triangle as a new fragment in device pixels, or
    // null when the level does not cross it (or memory is short).
    ContourLineFragment* ContourTriangleFragmentGenerator(double x1, double y1, double z1, double x2, double y2, double z2,
                                                          double x3, double y3, double z3, double level);
    void FillInTheLineFragment(double px, double py, double qx, double qy, double x1, double y1, double z1, double x2, double y2,
                               double z2, double x3, double y3, double z3, ContourLineFragment* fragment, int vertexIndex,
                               double level);
    // Draws a fragment in the line colour and dash pattern (nothing without a pattern); with
    // the label flag and room for it, cut open around the label laid along it: 1 when the
    // label was drawn. Without a label text the level is written.
    int DrawAndLabelTheContourFragmentIfPossible(ContourLineFragment* fragment, RGBColor* lineColour, RGBColor* textColour,
                                                 const char* labelText, int labelFlag, const char* lineType);
    // Draws the crossings of an ascending level list, or of one level, as world lines in the
    // current pen and colour.
    void ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3,
                         const double* levels, int count);
    void ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3,
                         double level);

    // ---- colour-filled contour bands of triangles (world units). The triangle is cut along
    // the levels crossing it in ascending order and each piece is filled as a polygon in its
    // palette colour and stroked in the same colour, so that neighbouring pieces meet without
    // seams: the band between levels j - 1 and j takes entry min(trunc(j x factor), 255). The
    // level list and factor are those of GetContoursAndCfact, written into levels (room for
    // min(count, 256)) and colourFactor on every call; the table is kept between calls while
    // minimum, maximum, count and ramp stay the same. A triangle below every level is only
    // outlined, in entry 0. A polygon that cannot be opened ends the triangle unpainted.
    void ContourTriangleColorFillPaletteStepControl(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                                    double y3, double z3, double minimum, double maximum, const RGBColor* palette,
                                                    int count, double* levels, double* colourFactor, int logarithmic);
    // One band piece between the previous segment (or the bottom) and the segment P-Q, filled
    // and stroked in the foreground colour; P and Q are reordered in place (P on the long edge
    // T-B). The flags carry the band state of the triangle being cut.
    void FillContour(double* px, double* py, double* qx, double* qy, double tx, double ty, double mx, double my, double bx,
                     double by, double previousStartX, double previousStartY, double previousEndX, double previousEndY,
                     int* previousEndOnBottomEdge, int* havePrevious);
    // Swaps P and Q (x and y together) when P lies farther than Q from the line T-B.
    void StartOfLineAtLineFromTopToBot(double* px, double* py, double* qx, double* qy, double tx, double ty, double bx, double by);
    // 1 when Q lies farther from the line T-M than from the line B-M (on the edge B-M).
    int EndOfLineAtLineFromBotToMed(double qx, double qy, double tx, double ty, double mx, double my, double bx, double by);
    // The older variants: crossing segments as world lines on a rainbow hue ramp (direction 0
    // reverses it; a level at the triangle's minimum or maximum counts; the tolerance is 1e-10
    // only on an edge of equal ends), with saturation and lightness, and with a hue step count.
    void ContourTriangleColor(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3,
                              const double* levels, int count, int direction, double minimum, double maximum);
    void ContourTriangleColor(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3,
                              const double* levels, int count, int direction, double minimum, double maximum, double saturation,
                              double lightness);
    void ContourTriangleColor(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3,
                              const double* levels, int count, int direction, double minimum, double maximum, int steps,
                              double saturation, double lightness);
    // Filled bands coloured by the ramp (grey when asked), the last piece without an outline; a
    // triangle below every level outlined in red.
    void ContourTriangleColorFill(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                  double z3, const double* levels, int count, int direction, double minimum, double maximum,
                                  int grey, double saturation, double lightness);
    void ContourTriangleColorFill(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                  double z3, const double* levels, int count, int direction, double minimum, double maximum,
                                  int grey, int steps, double saturation, double lightness);
    // Bands of 256 levels minimum + k (maximum - minimum) / 255, band k in palette entry k.
    void ContourTriangleColorFillPalette(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                         double z3, double minimum, double maximum, const RGBColor* palette);
    // The crossing segments of the linear level list as black world lines; the last argument
    // is not read.
    void ContourTriangleColorFillPaletteStepControlLineOnly(double x1, double y1, double z1, double x2, double y2, double z2,
                                                            double x3, double y3, double z3, double minimum, double maximum,
                                                            const RGBColor* palette, int count, int unused);
    // The outline V1-V2-V3-V1 in the current pen.
    void DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3);
    // The band pieces of the step-control form (linear levels) emitted in OpenGL immediate mode
    // into the current context: each vertex as (x, value, y), segment ends at their level and
    // corners at their own values, pieces as GL_TRIANGLES or GL_QUADS (a five-cornered piece as
    // one of each) in glColor3d of the palette entry.
    void OPENGLContourTriangleColorFillPaletteStepControl(double x1, double y1, double z1, double x2, double y2, double z2,
                                                          double x3, double y3, double z3, double minimum, double maximum,
                                                          const RGBColor* palette, int count);
    void OPENGLFillContour(double* px, double* py, double* qx, double* qy, double level, double tx, double ty, double tz, double mx,
                           double my, double mz, double bx, double by, double bz, double previousStartX, double previousStartY,
                           double previousEndX, double previousEndY, double previousLevel, int* previousEndOnBottomEdge,
                           int* havePrevious);
    void OPENGLStartOfLineAtLineFromTopToBot(double* px, double* py, double* qx, double* qy, double tx, double ty, double bx,
                                             double by);
    int OPENGLEndOfLineAtLineFromBotToMed(double qx, double qy, double tx, double ty, double mx, double my, double bx, double by);

    // ---- arrowheads (device pixels; sizes in unmagnified points) and line directions
    void DrawArrowAtEnd(int x1, int y1, int x2, int y2, int halfWidth, int backLength, int tipLength);
    void DrawArrowAtEndSimple(int x1, int y1, int x2, int y2, int halfWidth, int backLength, int tipLength);
    // The head's points in drawing order (tip, first corner, notch when asked, second corner);
    // their number.
    int GetArrowHeadPoints(int x1, int y1, int x2, int y2, int halfWidth, int backLength, int tipLength, int notch, Point points[4]);
    // Minus the line's direction angle: the anticlockwise screen angle for text rotation.
    long double GetAngleFromPoints(int x1, int y1, int x2, int y2);

    // ---- confidence ellipses, arches and wind-rose petals
    void DrawNormalEllipsoid(double cx, double cy, double sx, double sy, double r, double angle, long count, const RGBColor* fill,
                             const RGBColor* line);
    void DrawNormalEllipsoidOutline(double cx, double cy, double sx, double sy, double r, double angle, long count, const RGBColor* colour,
                                    const char* mask);
    void DrawBivariateNormalEllipsoid(double, double, double, double, double, double, long, const RGBColor*, const RGBColor*) {}
    void FillArch(double cx, double cy, double radius, double start, double sweep, const RGBColor* colour,
                  PatternDepotCoveringAllTypesOfPatterns* pattern);
    void FillArchOld(double cx, double cy, double radius, double start, double sweep, const RGBColor* colour, PatternMod* pattern);
    void FrameArch(double cx, double cy, double radius, double start, double sweep);
    int GetArchCoordinatePairs(double cx, double cy, double radius, double start, double sweep, long n, double* xs, double* ys, long* count);
    int GetArchCoordinatePairsForOval(DFPRect rect, double start, double sweep, long n, double* xs, double* ys, long* count);
    void ScaleTheDataForWindRosePetals(double* angle, double* radius, int compass);
    void AddArcForWindRoseIfQuickDraw(double from, double to, double radius, int compass);
    void FillOrStrokeAddPetalSegment(double from, double to, double inner, double outer, int compass, int kind, const RGBColor* fill,
                                     PatternMod* pattern, const RGBColor* line);

    // ---- three-dimensional pie slices (Quartz only; angles 0 at the top, clockwise)
    void DrawPieSliceNewCG(double x1, double y1, double x2, double y2, double start, double sweep, double depth, const RGBColor* sliceColour,
                           int useEdgeColour, const RGBColor* edgeColour, int useTopColour, const RGBColor* topColour);
    void DrawDonutSliceNewCG(double x1, double y1, double x2, double y2, double start, double sweep, double depth, const RGBColor* sliceColour,
                             int useEdgeColour, const RGBColor* edgeColour, int useTopColour, const RGBColor* topColour, double holeRatio);
    void TopOrBottomOfPieSlice(CGContext* c, CGRect r, double start, double sweep, int stroke);
    void TopOrBottomOfDonutSlice(CGContext* c, CGRect r, double start, double sweep, int stroke, double ratio);
    void SideOfDonutSlice(CGContext* c, CGRect top, CGRect bottom, double x, double y, int strokeEdges, double ratio);
    void SideOfPieSlice(CGContext* c, CGRect top, CGRect bottom, double x, double y, int strokeEdges);
    void RoundSideOfPieSlice(CGContext* c, CGRect top, CGRect bottom, int crossingCase, double startAngle, double endAngle,
                             double crossingAngle, double firstSweep, double secondSweep, double negatedSweep, double secondCrossingAngle,
                             double lastSweep, int band1, int band2, int band3, int inner, double ratio);

    // ---- raster images (Quartz; the RGBA bit image: 8 bytes a pixel, alpha, red, green, blue
    // as 16-bit values, row 0 on top, 24 spare bytes; the pixel setter counts y from the bottom)
    void DrawImageRefInGraphicsPort(CGImageRef image, const Rect* r);
    void FillRectangleWithImageRef(CGImageRef image, double x1, double y1, double x2, double y2);
    void FillRectWithCGImage(CGImageRef image, const longRect* r);
    void* CreateTarnoImage(long width, long height);
    void SetPixelValueInTarnoImage(void* image, long width, long height, long x, long y, const RGBColor* colour);
    int RemapTarnoImageSizeIfNewAreaExpanded(void** image, long* width, long* height, double x1, double y1, double x2, double y2);
    void FillRectangleWithTarnoBitImageCallerLooseOwnership(void* image, long width, long height, double x1, double y1, double x2, double y2);
    void GetPortInverseAndLogStatus(int* reverseX, int* reverseY, int* logX, int* logY);
    // ---- offscreen worlds, pictures and PDF in the port
    void DrawAndLockGWorldInGraphicsPortSetItUpForCallbackRelease(OpaqueGrafPtr* world, const Rect* r);
    void DrawUnlockedGWorldInGraphicsPort(OpaqueGrafPtr* world, const Rect* r);
    void FillRectangleWithUnlockedGWorld(OpaqueGrafPtr* world, double x1, double y1, double x2, double y2);
    void DrawUnlockedPDFInGraphicsPort(char** pdf, const Rect* r);
    void FillRectangleWithPDF(char** pdf, double x1, double y1, double x2, double y2);
    void DrawUnlockedPictInGraphicsPort(Picture** picture, const Rect* r);
    void DrawUnlockedPictInGraphicsPortNoAntiAlias(Picture** picture, const Rect* r);
    void FillRectangleWithPict(Picture** picture, double x1, double y1, double x2, double y2);
    void FillRectangleWithEitherPictOrPDF(Picture** picture, char** pdf, double x1, double y1, double x2, double y2);
    void FillRoundRectangleWithPict(Picture** picture, double x1, double y1, double x2, double y2);
    void FillOvalWithPict(Picture** picture, double x1, double y1, double x2, double y2);

    // ---- colour bars of 256 colours (Quartz)
    void DrawQuartzVertical256ColorColorBar(double x1, double y1, double x2, double y2, const RGBColor* colours);
    void DrawQuartzHorizontal256ColorColorBar(double x1, double y1, double x2, double y2, const RGBColor* colours);

    // ---- text state (font, style, size, colour, rotation, Unicode mode). The QuickDraw
    // calls are made only while no Quartz context is attached; the members always change.
    void SetFont(short number);
    void SetFont(const char* name);
    void SetFont(BxFontDescription* description);
    void SetFontStyle(BXFontStyle style);
    void SetTextSize(int points);          // trunc(points x magnification), at least 1
    void SetTextSizeUnscaled(int points);
    int SetTextSizeToSubscriptSize();      // the previous size
    int SetTextSizeToSuperscriptSize();
    void RGBTextColor(const RGBColor* colour);
    void RGBTextColor(RGBColMod* colour);
    void SetTextRotationAngle(double degrees);   // anticlockwise
    void SetPortATSUMode(short mode);            // forced to 1 while a context is attached
    short GetPortATSUMode();
    void SystemTextSetup();
    void ApplicationTextSetup();
    // Read-backs of the text state (no side effects).
    const unsigned char* GetFontName() const { return fontName; }   // length-prefixed
    short GetFontFamilyNumber() const { return fontFamilyNumber; }
    int GetTextSize() const { return textSize; }
    int GetFontStyle() const { return fontStyle; }
    double GetTextRotationAngle() const { return textRotationAngle; }
    int GetWidthOfLastDrawnString() const { return lastStringWidth; }
    int IsGreekRunActive() const { return greekRunActive; }

    // ---- measuring (tokens removed, pilcrows as blanks, rotation 0; texts of any length)
    int GetStringWidth(const char* text);
    int GetStringHeight(const char* text);     // a null text measures "A"
    int GetStringAscent(const char* text);
    int GetStringDescent(const char* text);
    int GetStringWidthAndHeight(const char* text, Rect* out);   // ink bounds; 0 without Unicode mode
    int GetStringWidthAndHeight(const char* text, Rect* out, unsigned long fontID);
    int GetStringWidth2(const char* text);     // x 1.25 while a Greek run is drawn
    int GetValueStringWidth(double value);

    // ---- drawing one string at the pen (tokens not interpreted; the pen stays)
    void DrawCharStrOutPut(const char* text);
    // A glyph text in the font of the given font identifier, with the port's style, size,
    // colour and rotation; the width of the last drawn string is not changed.
    void DrawCharStrSymbol(const char* text, unsigned long fontID);
    // The rotated text's image (and with `wantMask` its one-bit mask) in a box of its own;
    // `part`, when given, is the piece of that box to make (box pixels, top down), the
    // worlds then that piece's size with the text where it falls in the piece.
    int CreateGWorldsForText(const char* text, OpaqueGrafPtr** image, OpaqueGrafPtr** mask, long width, long height, longRect* box,
                             long* originX, long* originY, int wantMask, const longRect* part = nullptr);
    void GetSizeOfRectAndStringOrigo(long width, long height, long* originX, long* originY, longRect* box);

    // ---- style runs and placed text (angles in degrees, anticlockwise on the screen)
    void DrawCharStr(const char* text);
    void DrawCharStrAngle(const char* text, double degrees);
    void DrawCharStr(const char* text, int tenths);
    void DrawValue(double value);
    void DrawValue(double value, int decimals);
    void DrawCharStrShiftHalfDown(const char* text);
    int DrawCharStrAngleCenterReturnSW(const char* text, double angle, double offset);
    int DrawCharStrAngleCenterEndAtPosReturnSW(const char* text, double angle, double offset);
    void DrawPotentiallyCRSeparatedStringsAt90DegreesAtPosition(double x, double y, const char* text, int downward);
    void DrawCharStrWithShadow(const char* text, int direction, const RGBColor* shadow, double transparency);
    void GetCoordinatesOfTextBoxAtCurrentTextLocation(long width, long height, TextBoxStructure* box);

    // ---- contour-labelled polylines: the label, padded with a blank on each side (in a copy;
    // the caller's text is not touched), is written along the straightest stretches of the
    // open polyline. 1 when at least one label was drawn.
    int DrawPolyLineWithContourLabelIfPossible(const char* label, double straightness, longRect* chart, int drawLine, RGBColor* lineColour,
                                               RGBColor* labelColour, const char* mask);
    void DrawCharStrBetweenpoints(const char* text, longPoint* a, longPoint* b);

    // ---- Quartz path helpers (angles of pathForArc: 0 at the bottom, anticlockwise)
    void addOvalToPath(CGContext* c, CGRect r);
    void frameOval(CGContext* c, CGRect r);
    void paintOval(CGContext* c, CGRect r);
    void pathForArc(CGContext* c, CGRect r, double start, double sweep);
    void paintArc(CGContext* c, CGRect r, double start, double sweep);
    void frameArc(CGContext* c, CGRect r, double start, double sweep);
    void addOvalToPath(CGContext* c, const Rect* r);
    void frameOval(CGContext* c, const Rect* r);
    void paintOval(CGContext* c, const Rect* r);
    void pathForArc(CGContext* c, const Rect* r, double start, double sweep);
    void paintArc(CGContext* c, const Rect* r, double start, double sweep);
    void frameArc(CGContext* c, const Rect* r, double start, double sweep);
    void frameOval(CGContext* c, const DFPRect* r);
    void paintOval(CGContext* c, const DFPRect* r);

private:
    void SetDefaults();
    // A move between the strokes of a fixed cross: with a polyline open the stroke so far
    // ends and the next one starts where the move lands, so the strokes are not joined.
    void MoveToNextStroke(long dh, long dv);
    // Whether a shape's path is stroked or filled, and whether an arc's path starts at the
    // centre (a wedge to fill) or on the arc (an outline).
    enum class ShapeInk { Frame, Paint };
    enum class ArcForm { Outline, Wedge };
    // Where a Quartz path puts device pixel h: a stroke runs through the pixel's centre
    // (h + the pixel shift), so a one-pixel pen covers pixel h as QuickDraw's pen does; a
    // fill's edge runs along the pixel's boundary (h itself), so a filled area covers
    // whole pixels, h up to the far edge's pixel excluded, as QuickDraw's PaintRect and
    // PaintPoly do. An edge through pixel centres covers half of each edge pixel, which an
    // image drawn without anti-aliasing rounds one way and a PDF viewer, which always
    // anti-aliases, paints as a half-tone: the same bar came out a pixel wider in a PDF.
    float PathX(int h, ShapeInk ink) const { return ink == ShapeInk::Paint ? (float)h : (float)h + pixelShiftX; }
    float PathY(int v, ShapeInk ink) const { return ink == ShapeInk::Paint ? (float)v : (float)v + pixelShiftY; }
    // Polygon fills: the Quartz path of the builder, and the choice of fill in each back-end.
    void TraceBuilderPath(ShapeInk ink);
    void QuartzFill(const RGBColor* colour, const PatternDepotCoveringAllTypesOfPatterns* pattern, float patternAlpha, float colourAlpha);
    void QuickDrawFill(const RGBColor* colour, const PatternDepotCoveringAllTypesOfPatterns* pattern);
    // The recorded polygon filled at the port's fill opacity (its fixed opacity for a pattern
    // when one is set, the axis opacity for a colour in axis mode).
    void FillAtFillOpacity(const RGBColor* colour, const PatternDepotCoveringAllTypesOfPatterns* pattern);
    void QuickDrawFlatLine(const Rect& box);
    // Shapes: the steps every shape shares (the port flushed, nothing without a shape,
    // QuickDraw's call without a Quartz context, else the Quartz path), the paint of one
    // shape kind, and the pattern fill around it.
    template <class QuickDrawShape, class QuartzShape>
    void DrawShape(bool drawable, QuickDrawShape quickDraw, QuartzShape quartz);
    void RectPath(int left, int top, int right, int bottom, ShapeInk ink);
    template <class Paint>
    void QuartzPatternFill(PatternDepotCoveringAllTypesOfPatterns* pattern, Paint paint, const Rect* centredOn = nullptr);
    void RoundRectPath(const Rect* r, int ovalWidth, int ovalHeight, ShapeInk ink);
    void CirclePath(const Rect* r);
    void ArcPath(const Rect* r, int start, int sweep, ArcForm form);
    void OvaloidPath(const Rect* r);
    // The outline of a world rectangle recorded as the port's polygon; 0 (logged, nothing
    // left open) when no polygon could be started.
    int RecordSquarePolygon(double x1, double y1, double x2, double y2);
    // The world points of a rotated ellipse (first point (-a, 0), last (-a, 0) again).
    void EllipsePoints(double cx, double cy, double sx, double sy, double r, double angle, long count, std::vector<DFP_XY>* out);
    void ArchRect(double cx, double cy, double radius, Rect* box);
    // The slices' shared set-up: the port flushed, where the slice splits, face and edge
    // colours, the two rectangles; 0 without Quartz.
    struct SliceFrame;
    int BeginSlice(double x1, double y1, double x2, double y2, double start, double sweep, double depth, int useEdgeColour,
                   const RGBColor* edgeColour, SliceFrame* frame);
    void BeginUprightImageFrame(const Rect* r);
    void DrawPictIntoQuartz(Picture** picture, const Rect* r, bool antialias);
    void PictClippedToShape(Picture** picture, double x1, double y1, double x2, double y2, int oval);
    CGRect UprightRect(const Rect* r);
    void DrawColourBar(double x1, double y1, double x2, double y2, const RGBColor* colours, int vertical);
    int tarnoPixelFaultLogged = 0;
    void DrawArrowHead(int x1, int y1, int x2, int y2, int halfWidth, int backLength, int tipLength, int notch);
    void SetDeviceFromRect(const longRect& r);
    // Text: the QuickDraw face of a style code, the text state put on the current QuickDraw
    // port, and one ATSUI measure of a stripped text (what: 0 width, 1 ascent, 2 descent,
    // 3 image bounds into out); 0 with ok = 0 when the measure could not be made.
    static int QuickDrawFaceOfStyle(int style);
    void ApplyQuickDrawTextState();
    int MeasureThroughATSUI(const char* stripped, int what, Rect* out, int useFontID, unsigned long fontID, int* ok);
    int QuickDrawStringWidth(const char* text);
    void DrawRotatedTextIntoPicture(const char* text);
    // A Unicode text drawn at the current device point, turned by the text angle, with the
    // line opacity on a Quartz port, in the font the caller names (a family name or a font
    // number): 1 drawn, 0 not drawn, -1 its font could not be set (each failure logged).
    template <class Font>
    int DrawTheUnicodeText(BXUnicodeObject& object, Font font);
    // Logarithmically transformed world values to device pixels (reversal and offsets applied).
    int32_t MapTransformedX(double x) const;
    int32_t MapTransformedY(double y) const;
    void PenAdjust(int* h, int* v) const;                         // QuickDraw half-pen shift
    int PushNode(int32_t h, int32_t v);
    void FreeBuilder();
    void StrokeBuilderSolid();
    void StrokeNodesSolid(const std::vector<PolyLineNode>& nodes) { StrokeNodesSolid(nodes.data(), nodes.size()); }
    void StrokeNodesSolid(const PolyLineNode* nodes, size_t count);
    void ApplyQuartzColour(const RGBColor* c, float strokeAlpha, float fillAlpha);
    // The pen colour's common steps (the port flushed, the colour kept, QuickDraw's pen set
    // without a Quartz context); 1 when a Quartz context is there to take it with an opacity.
    int TakePenColour(const RGBColor* c);
    void MoveToWorldPoint(double x, double y, int lineTo);
    // A world point taken as the pen's world place (logarithms applied) and answered in device
    // pixels, before any half-pen shift.
    void TakeWorldPenPlace(double x, double y, int* h, int* v);
    // The outline of the rectangle with corners (x1, y1) and (x2, y2) stacked as one line from
    // the first corner round and drawn with the line-type mask.
    void StrokeStackedRectangle(double x1, double y1, double x2, double y2, const char* mask);

    // Back-end and device
    CGContext* quartzContext = nullptr;
    CGColorSpaceRef colourSpace = nullptr;
    int ownsColourSpace = 0;
    float pixelShiftX = 0.5f, pixelShiftY = 0.5f;
    longRect screenReferenceRect = {};
    OpaqueGrafPtr* printGraphicsPort = nullptr;
    OpaquePMPrintSession* printSession = nullptr;
    OpaqueGrafPtr* offscreenGWorld = nullptr;
    gdImage* gifImage = nullptr;
    Rect offscreenRect = {};
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    OpaqueWindowPtr* window = nullptr;
    int systemError = 0;
    int pseudoPixelSize = 1;

    // Geometry and mapping
    longRect portRect = {};
    double deviceLeft = 0, deviceRight = 1, deviceTop = 0, deviceBottom = 1;
    int32_t iDeviceLeft = 0, iDeviceRight = 1, iDeviceTop = 0, iDeviceBottom = 1;
    double deviceWidth = 1, deviceHeight = 1;
    double worldXmin = 0, worldXmax = 1, worldYmin = 0, worldYmax = 1;
    double worldWidth = 1, worldHeight = 1;
    double unitsPerPixelX = 1, unitsPerPixelY = 1;
    int reversedX = 0, reversedY = 0;
    int32_t deviceOffsetX = 0, deviceOffsetY = 0;
    double magnification = 1.0;
    double patternBaseUnitsPerPixel = 1.0;
    longRect axisClipRect = {};
    double axisClipWorld[4] = {0, 0, 0, 0};

    // Logarithmic axes
    struct LogAxis {
        int on = 0;
        int saved = 0;
        double min = 1, log10Min = 0, max = 10, log10Max = 1;
        double range = 9, logRange = 1;
        double inverseRange = 1.0 / 9, inverseLogRange = 1;
    };
    LogAxis logX, logY;
    int Log10Transform(const LogAxis& a, double* v);
    void Log10Inverse(const LogAxis& a, double* v);
    int SetLogMode(LogAxis& a, int on, double min, double max);

    // Current position
    double currentWorldX = 0, currentWorldY = 0;
    int32_t currentDeviceH = 0, currentDeviceV = 0;

    // Pen, colour and Quartz state
    RGBColMod penColour{0, 0, 0};
    int requestedPenWidth = -1, requestedPenHeight = -1;
    int penWidth = 1, penHeight = 1;
    float quartzLineWidth = 1.0f;
    float lineOpacity = 1.0f, fillOpacity = 1.0f, axisOpacity = 1.0f;
    int axisDrawnMode = 0;
    int fixedAlphaSet = 0;
    double fixedAlpha = 1.0;
    int antialiasSuspended = 0;
    DelayedAxisLine delayedAxis[4];

    // The level table of the last colour-filled band call and the four inputs it was made from.
    struct BandLevelTable {
        int valid = 0;
        double minimum = 0, maximum = 0;
        int count = 0, logarithmic = 0, n = 0;
        double factor = 0;
        double levels[256] = {};
    };
    BandLevelTable bandLevels;

    // Polyline state
    // The nodes of the open polyline; hasBuilder tells an empty open polyline from none.
    std::vector<PolyLineNode> builderNodes;
    int hasBuilder = 0;
    int builderUsesDFPPoints = 0;
    int retainBuilder = 0;
    PolyHandle recordedPolygon = nullptr;

    // Text state
    unsigned char fontName[256] = {};
    int16_t fontFamilyNumber = 0;
    int textSize = 12;
    int fontStyle = 0;
    RGBColMod textColour{0, 0, 0};
    double textRotationAngle = 0;
    int16_t atsuiTextMode = 0;
    int greekRunActive = 0;
    int lastStringWidth = 0;
    int useRegionMaskForRotatedText = 0;
    double subscriptSize = 80, superscriptSize = 80, subscriptOffset = 50, superscriptOffset = 60;
    char greekFontName[128] = {};

    friend class GraphicsPortTestAccess;
};
