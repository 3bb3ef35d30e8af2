// The viewer's chart services: each answer is the viewer's (or the application's) own
// operation, so a family drawn through its context draws as the viewer's own drawers do;
// and the runs of a family's drawer over the context of the viewer's loaded chart.
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/drawing/ViewerChartForms.h"

#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/ApplicationChartPane.h"
#include "app/application/ApplicationDrawingResources.h"
#include "app/application/ApplicationUserData.h"
#include "app/application/GlobalApplicationClass.h"
#include "app/application/HeadlessApplication.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/contour/ContourChartParts.h"
#include "charts/contour/GridderChart.h"
#include "charts/contour/SurfaceChart.h"
#include "charts/line/LineCharts.h"
#include "charts/opengl3d/ThreeDAxisMapping.h"
#include "charts/opengl3d/ThreeDCharts.h"
#include "charts/opengl3d/ThreeDScatterWallsPass.h"
#include "charts/scatter/MosaicCellInfo.h"
#include "charts/scatter/ScatterCharts.h"
#include "charts/structural/PolarCircle.h"
#include "charts/structural/RoseCharts.h"
#include "charts/survival/SurvivalCharts.h"
#include "charts/thematic/PolygonColumnPairs.h"
#include "charts/thematic/StratigraphicDiagram.h"
#include "charts/thematic/ThematicGroups.h"
#include "charts/windrose/WindRoseData.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "numerics/fit/Interpolation.h"
#include "platform/gl/GLContext.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <GL/gl.h>

namespace {
// The colour theme's slot of the pie outline.
constexpr int kPieOutlineThemeSlot = 20;
} // namespace

// Passes the three settings to the application's number format and does nothing while there is no
// application object. The pointer is tested on each call rather than kept, so a format object can
// be used before the application exists and starts to take effect once it does.
void ApplicationChartNumberFormat::SetFloatingFormat(int exponential, int decimals, int exponentDigits)
{
    if (TheGlobalApplicationClass) TheApplicationNumberFormat()->SetFloatingFormat(exponential, decimals, exponentDigits);
}

// Without an application the buffer is not written at all, not even with an empty string. A caller
// that may run without one has to put a terminated text into the buffer before the call if it
// reads it afterwards.
void ApplicationChartNumberFormat::realtostr(char* text, size_t size, double value)
{
    if (TheGlobalApplicationClass) TheApplicationNumberFormat()->realtostr(text, size, value);
}

// The cast goes down from the base class with no check at run time, so the object must really be a
// complete BXGraphicsViewerWindow. That is what lets methods of the viewer's base classes pass
// their own this pointer, as the entries further down do. A bare base object here would make each
// later use of v undefined.
ViewerChartServices::ViewerChartServices(ViewerInteraction* viewer)
    : v(static_cast<BXGraphicsViewerWindow*>(viewer))
{
}

// Defaulted here rather than left implicit. A screen or print frame still open is destroyed along
// with the services object, so its restoring destructor runs even when the drawer never called
// CloseTheChartFrame.
ViewerChartServices::~ViewerChartServices() = default;

// Gathers the viewer's drawing state into one context for a family's drawer. Fields filled with an
// address let the drawer write straight into the viewer, so a change made there is seen at once by
// later passes. Fields filled without one give what the viewer holds at the moment of the call,
// and a later change to the viewer's own field need not reach them. The context is built around
// this services object and points into the viewer, so it must be used only while both are alive;
// the callers here keep the two side by side on the stack.
ChartContext ViewerChartServices::ContextFor(ChartOutput output, int16_t depth)
{
    ChartContext c{*this, output, depth, v->chart, v->mirrors, v->window, {}, {}};
    c.pass.activeChart = &v->drawing.drawingActiveChart;
    // Assigned without an address, unlike its neighbours, so a drawer reads the offset through the
    // context but is not handed the viewer's field to change.
    c.pass.globalOffset = v->drawing.globalOffset;
    c.pass.offsetPane = &v->drawing.offsetPane;
    c.pass.delayedActionRequest = &v->drawing.delayedActionRequest;
    c.pass.legendDrawn = v->drawing.chartLegendDrawn;
    c.pass.legendMovedBesideTheAxes = &v->drawing.legendMovedBesideTheAxes;
    c.pass.paneProblemKind = &v->drawing.paneProblemKind;
    c.pass.paneProblemSlot = &v->drawing.paneProblemSlot;
    c.pass.lineLegendEntryCount = &v->lineLegendEntryCount;
    c.pass.windRoseLegendEntryCount = &v->windRoseLegendEntryCount;
    c.pass.actionRequests = &v->actionRequests;
    c.pass.requests = &v->requests;
    c.pass.thematicGroup = &v->drawing.thematicGroup;
    c.pass.thematicMaster = &v->drawing.thematicMaster;
    c.pass.thematicMarginFractionX = &v->ThematicMarginFractionX;
    c.pass.thematicMarginFractionY = &v->ThematicMarginFractionY;
    c.pass.multiLineObjectCount = &v->multiLineObjectCount;
    c.pass.multiLineGroupCount = &v->multiLineGroupCount;
    c.pass.defaultDatum = &v->defaultDatum;
    // This is the flag TheMarqueeChangedTheSelection raises on the viewer. As the context holds
    // its address, a drawer reading it after that call sees the raised value, not the one from
    // when the context was made.
    c.pass.delayedAction = &v->drawing.delayedAction;
    c.pass.refitPending = &v->refitPending;
    c.pass.currentLinePairIndex = &v->currentLinePairIndex;
    c.pass.drawingSecondAxisPair = &v->drawingSecondAxisPair;
    c.pass.qualityControlBeepKey = &v->qualityControlBeepKey;
    c.pass.pendingGrid = &v->pendingGrid;
    c.pass.boxByGroupCategories = &v->boxByGroupCategories;
    c.pass.seriesTransparency = v->handOver.seriesTransparency;
    c.pass.xyPlaneTransparency = &v->legendEditors.xyPlaneTransparency;
    c.pass.inverseHonour = v->inverseHonour;
    c.pass.quadric = &v->quadric;
    c.pass.threeDDataClipped = &v->threeDDataClipped;
    c.pass.markerReach = &v->drawing.markerReach;
    c.pass.equationCounters = v->drawing.equationCounters;
    c.pass.groupColourCopyRequest = &v->GroupColourCopyRequest;
    c.pass.matrixDrawing = &v->matrixDrawing;
    c.pass.uniqueMarkerObjectIndexes = &v->UniqueMarkerObjectIndexes;
    c.pass.mosaic = &v->mosaic;
    // The address of the slot, not the port in it, so a drawer can put its port there.
    // ForgetThePort empties the same slot before such a port goes away.
    c.pass.handedPort = &v->drawing.handedPort;
    // The click fields share the viewer's mosaic and data-object records, so what a family does
    // with a pending marquee or command is left in the viewer when the context is gone.
    // TheMarqueeChangedTheSelection resets the rectangle this pointer leads to.
    c.click.rect = &v->mosaic.selectionRect;
    c.click.addToSelection = &v->mosaic.addToSelection;
    c.click.removeFromSelection = &v->mosaic.removeFromSelection;
    c.click.command = &v->dataObjects.pendingCommand;
    // A borrowed pointer: the viewer's smart pointer keeps the polygon, and the context must not
    // free it. It is null when no polygon is pending. After ForgetThePendingLasso this copy is not
    // cleared, so a drawer must finish reading the polygon before it makes that call.
    c.click.lasso = v->dataObjects.pendingPolygon.get();
    c.click.lassoModifiers = v->dataObjects.pendingPolygonModifiers;
    return c;
}

// Opens the frame that matches the output and returns its port, which can be null. The frame lives
// in this services object, so the port is good until CloseTheChartFrame, the next
// OpenTheChartFrame or the end of the services object, whichever comes first. The caller must not
// delete the port itself.
GraphicsPort* ViewerChartServices::OpenTheChartFrame(ChartOutput output, int16_t depth, bool* drawable)
{
    // The earlier frame has to put back the state it saved before a new one saves its own. Closing
    // both kinds also covers a change of output: creating a print frame would replace an old print
    // frame but would leave an open screen frame standing.
    CloseTheChartFrame();
    GraphicsPort* port = nullptr;
    bool can = false;
    if (output == ChartOutput::Screen) {
        screenFrame.emplace(v, depth);
        port = screenFrame->Port();
        // Drawable asks for more than a port. With a port but no data view the call returns the
        // port and reports false, so the caller can still write a message on the pane but should
        // not run the drawing body.
        can = screenFrame->Drawable();
    } else {
        printFrame.emplace(v);
        port = printFrame->Port();
        // The print frame has no Drawable of its own, so the same two conditions are tested here:
        // a port exists and the chart has a data view.
        can = port && v->chart.dataView;
    }
    // The flag is optional. A caller that passes null gets only the port and has to find out by
    // itself whether there is a data view.
    if (drawable) *drawable = can;
    return port;
}

// Destroys whichever frame is open, and with it the port that was handed out. Resetting an empty
// holder does nothing, so the call may be repeated or made when no frame was ever opened.
void ViewerChartServices::CloseTheChartFrame()
{
    screenFrame.reset();
    printFrame.reset();
}

// Prints the chart together with the page's objects, by handing the drawer as a callback to the
// page print. RunTheChartFamilyPrint further down runs a drawer without those objects; which of
// the two a caller picks decides whether they appear.
void ViewerChartServices::RunTheChartPagePrint(ChartContextDrawer drawer)
{
    RunThePagePrintAroundTheChart(v, [&] {
        // The test sits inside the callback, so a null drawer still lets the page's objects print
        // around an empty place instead of cancelling the page.
        if (!drawer) return;
        // The context is made when the chart's turn comes, not before the page starts. Fields
        // taken without an address therefore hold the viewer's state after the objects below the
        // chart have been drawn.
        ChartContext context = ContextFor(ChartOutput::Print, 0);
        drawer(context);
    });
}

WindowRef ViewerChartServices::GetWindowPtr() { return v->GetWindowPtr(); }
long* ViewerChartServices::GetViewerToolsSelectionList(int list, long* size)
{
    return v->GetViewerToolsSelectionList(list, size);
}
double ViewerChartServices::GetPallettesSliderValue(int index) { return v->GetPallettesSliderValue(index); }
int ViewerChartServices::GetPallettesCheckBoxValue(int index) { return v->GetPallettesCheckBoxValue(index); }
int ViewerChartServices::GetPallettesPopupMenuValue(int index) { return v->GetPallettesPopupMenuValue(index); }
double* ViewerChartServices::GetTheObjectsRatioState() { return v->GetTheObjectsRatioState(); }
double* ViewerChartServices::GetTheVariablesRatioState() { return v->GetTheVariablesRatioState(); }
int ViewerChartServices::OKToUseSelectedVariablesForChart() { return v->OKToUseSelectedVariablesForChart(); }
int ViewerChartServices::LocalMarkersAreInUse() { return v->LocalMarkersAreInUse(); }
void ViewerChartServices::GetImageWellRect(longRect& rect) { v->GetImageWellRect(rect); }
void ViewerChartServices::AddRectangeToCGClippingPath(Rect* rect) { v->AddRectangeToCGClippingPath(rect); }
void ViewerChartServices::RestoreCGGraphicsState() { v->RestoreCGGraphicsState(); }
RGBColor* ViewerChartServices::BubbleOutline() { return &v->handOver.bubbleOutline; }
void ViewerChartServices::TryToReorderVariablesAccordingToUsersWishes(long* values, long count)
{
    v->TryToReorderVariablesAccordingToUsersWishes(values, count);
}
void ViewerChartServices::CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(long* list,
                                                                                                      long count)
{
    v->CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(list, count);
}
void ViewerChartServices::CreatePieAxisPatchedForColorTheme() { v->CreatePieAxisPatchedForColorTheme(); }
PieAxisLineAndFontProperty* ViewerChartServices::PieAxisForTheme() { return &v->pieAxisForTheme; }
// Only raises the flag. Nothing in this service lowers it again, so one overhanging label is
// enough to leave it set for whoever reads it after the pie is drawn.
void ViewerChartServices::ThePieLabelsOverhang() { v->pieLabelOverhang = 1; }
void ViewerChartServices::ReorderSelectionListForSpiderIfGuideExist(long* variables, long count)
{
    v->ReorderSelectionListForSpiderIfGuideExist(variables, count);
}
int ViewerChartServices::ShouldAnyLinesBeDrawn(unsigned char* types, long n) { return v->ShouldAnyLinesBeDrawn(types, n); }
long ViewerChartServices::FindMaxSymbolSizeForLineDia(char* sizes, long n)
{
    return v->FindMaxSymbolSizeForLineDia(sizes, n);
}
void ViewerChartServices::DrawCategoryXLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label,
                                                                   long index, double y, double* reach)
{
    v->DrawCategoryXLabelForHorizontalBarSeries(port, x, label, index, y, reach);
}
void ViewerChartServices::DrawCategoryYLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label,
                                                                   long index, double y, double* reach)
{
    v->DrawCategoryYLabelForHorizontalBarSeries(port, x, label, index, y, reach);
}

// The leading scope operator here, and in the other services that share a name with a free
// function, is needed. Inside the class the plain name finds the member first and hides the free
// function, so the call with the viewer as first argument would not compile.
bool ViewerChartServices::ChartVariablesAreChosen(const int32_t* picks, int count, ChartOutput output,
                                                  GraphicsPort* port)
{
    return ::ChartVariablesAreChosen(v, picks, count, output, port);
}
void ViewerChartServices::OrderTheObjectsByTheNameOrder(DefinedDataArrays* data)
{
    ::OrderTheObjectsByTheNameOrder(v, data);
}
void ViewerChartServices::MoveThePortOntoTheChart(GraphicsPort* port, ChartOutput output)
{
    ::MoveThePortOntoTheChart(v, port, output);
}
ShortXYVectorWithDataPointer* ViewerChartServices::TheChartHitList(long count, ChartOutput output)
{
    return ::TheChartHitList(v, count, output);
}
void ViewerChartServices::ReleaseTheChartHitList(ShortXYVectorWithDataPointer* list)
{
    ::ReleaseTheChartHitList(v, list);
}

void ViewerChartServices::DiscardTheScreenHitList(ChartOutput output) { ::DiscardTheScreenHitList(v, output); }

void ViewerChartServices::ObtainTheBinaryChartRanges(DefinedDataArrays* data, ChartOutput output,
                                                     BinaryChartRanges* ranges)
{
    ::ObtainTheBinaryChartRanges(v, data, output, ranges);
}
// The viewer keeps ownership. The pointer goes stale as soon as SetTheCurrentAxis or
// ForgetTheCurrentAxis runs, since both delete the record, so fetch it again after either. It can
// be null.
AxisProperty* ViewerChartServices::CurrentAxis() { return v->drawing.currentAxis; }
void ViewerChartServices::SetUpTheSeriesChartWorld(GraphicsPort* port, const SeriesChartRanges& ranges,
                                                   AxisProperty* axes, ChartOutput output, char* firstTitle,
                                                   char* secondTitle)
{
    ::SetUpTheSeriesChartWorld(v, port, ranges, axes, output, firstTitle, secondTitle);
}
RGBColor* ViewerChartServices::LegendItemOutlineColour() { return &v->legendItemOutlineColour; }
void ViewerChartServices::BuildAxisRectangles(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax)
{
    v->BuildAxisRectangles(port, xMin, yMin, xMax, yMax);
}
void ViewerChartServices::SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(double minimum, double maximum,
                                                                                     int logarithmic)
{
    v->SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(minimum, maximum, logarithmic);
}
// Calls the free function over the chart and its mirrors instead of a viewer method, so the index
// comes from those two records and the three numbers given.
int ViewerChartServices::GetIndexForColorPallete(double value, double minimum, double maximum)
{
    return ::GetIndexForColorPallete(v->chart, v->mirrors, value, minimum, maximum);
}

void ViewerChartServices::DrawTheAxisRectWhicTriggeredTheAxisDialog(GraphicsPort* port)
{
    v->DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
}
// The region goes to the application's chart pane, not to the viewer. Without an application it is
// dropped, and the axis is still drawn but leaves no region there.
void ViewerChartServices::AxisDrawingMethodProvidesThisAxisRegion(TextBoxStructure* region)
{
    if (TheGlobalApplicationClass) TheApplicationChartPane()->AxisDrawingMethodProvidesThisAxisRegion(region);
}
RGBColor* ViewerChartServices::GetPointerToLegendItemOutlineColor() { return v->GetPointerToLegendItemOutlineColor(); }
RGBColor* ViewerChartServices::GetPointerToLegendItemOutlineColorForPieObject(int unicolorOutline)
{
    return v->GetPointerToLegendItemOutlineColorForPieObject(unicolorOutline);
}
// Clears the viewer's handed port only when it is still this one. If another port has been put in
// the slot since, that one stays. The port itself is not deleted; the call just keeps the viewer
// from holding a pointer to a port its owner is about to destroy, so it belongs before the
// destruction.
void ViewerChartServices::ForgetThePort(GraphicsPort* port)
{
    if (v->drawing.handedPort == port) v->drawing.handedPort = nullptr;
}

void ViewerChartServices::DrawViewerGraphPaneTips(ViewerPaneErrorCondition condition, GraphicsPort* port)
{
    v->DrawViewerGraphPaneTips(condition, port);
}
void ViewerChartServices::WriteWhyThePaneIsEmpty(GraphicsPort* port, ViewerPaneErrorCondition condition,
                                                 const std::string& detail)
{
    v->WriteWhyThePaneIsEmpty(port, condition, detail);
}

// Returns 0 without an application and leaves the text unwritten, so a caller must look at the
// result before it uses the buffer. This form passes no size, so the buffer has to be large enough
// for whatever the number format writes.
int ViewerChartServices::DFPtoCharString(double value, char* text)
{
    return TheGlobalApplicationClass ? TheApplicationNumberFormat()->DFPtoCharString(value, text) : 0;
}

// The same conversion with the buffer's size passed along. Without an application it likewise
// returns 0 and writes nothing.
int ViewerChartServices::DFPtoCharString(double value, char* text, size_t size)
{
    return TheGlobalApplicationClass ? TheApplicationNumberFormat()->DFPtoCharString(value, text, size) : 0;
}

// The application's selected-object colour, each form with its own colour without an
// application (SelectedObjectColourOr reads it).
RGBColor ViewerChartServices::SelectedObjectColour() { return SelectedObjectColourOr(RGBColor{0xFFFF, 0, 0}); }

// A result of 0 without an application means the colour was not touched, so the caller goes on
// with the colour it passed in.
int ViewerChartServices::IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(
    RGBColor* colour)
{
    return TheGlobalApplicationClass
               ? TheApplicationColourThemes()->IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(colour)
               : 0;
}

// Differs from SelectedObjectColour just in the fallback: blue here, red there. As long as there
// is an application both return the same preference colour.
RGBColor ViewerChartServices::SeriesSelectionColour() { return SelectedObjectColourOr(RGBColor{0, 0, 65535}); }

void ViewerChartServices::SetWorldForTernaryDiagram(GraphicsPort* port, double xMin, double yMin, double xMax,
                                                    double yMax)
{
    v->SetWorldForTernaryDiagram(port, xMin, yMin, xMax, yMax);
}

// The pointer must be cleared after the delete. SetTheCurrentAxis deletes whatever it finds there,
// so a stale pointer would be freed a second time. With no current axis the delete of null does
// nothing.
void ViewerChartServices::ForgetTheCurrentAxis()
{
    delete v->drawing.currentAxis;
    v->drawing.currentAxis = nullptr;
}

CGrafPtr ViewerChartServices::GetBaseWindowPort() { return v->GetBaseWindowPort(); }
void ViewerChartServices::DrawObjectLabel(long x, long y, char* text, ObjectParameters* object, GraphicsPort* port,
                                          RGBColor* colour)
{
    v->DrawObjectLabel(x, y, text, object, port, colour);
}
ObjectParameters** ViewerChartServices::CreateListOfAllTheUniqueObjects(ObjectParameters** objects, long count,
                                                                        long* objectIndexes, long* uniqueCount,
                                                                        int* largestSize)
{
    return v->CreateListOfAllTheUniqueObjects(objects, count, objectIndexes, uniqueCount, largestSize);
}
int ViewerChartServices::EnsureThatTheLocalMarkerListIsLongEnaugh(long count, ObjectParameters** uniqueObjects)
{
    return v->EnsureThatTheLocalMarkerListIsLongEnaugh(count, uniqueObjects);
}
int ViewerChartServices::DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique,
                                                        long uniqueCount, int largestMarker, int localMarkers)
{
    return v->DrawTheGroupLegendOfTheScatter(port, unique, uniqueCount, largestMarker, localMarkers);
}
void ViewerChartServices::DrawTheFilterRegionsInRegions(GraphicsPort* port, const Rect& plot, RgnHandle saved,
                                                        RgnHandle clip, const char* xName, const char* yName,
                                                        const char* tag)
{
    ::DrawTheFilterRegionsInRegions(v, port, plot, saved, clip, xName, yName, tag);
}

int ViewerChartServices::RecodeFractionalIndexForRangeColors(double value, double minimum, double maximum)
{
    return v->RecodeFractionalIndexForRangeColors(value, minimum, maximum);
}

// Replaces whatever waits in the viewer's worksheet queue with these records and notes the chart
// type they came from. True means the queue took the pointer. On false it was not stored, so the
// records remain the caller's to deal with.
bool ViewerChartServices::HandTheWorksheetRecordsOver(void* records, int32_t chartType)
{
    // Tested before the queue is emptied, so a null pointer leaves the records already waiting in
    // place.
    if (!records || !v->requests.pendingWorksheets) return false;
    v->EmptyThePendingWorksheetQueue();
    // By now the old entries are gone. If the push fails, the queue stays empty and the chart type
    // keeps its former value, because the type is written only for records that were really
    // queued.
    if (!v->requests.pendingWorksheets->Push(records)) return false;
    v->requests.pendingWorksheetChartType = chartType;
    return true;
}

int ViewerChartServices::GetNewAxisPropertyForBinaryAxis(double* xMin, double* xMax, double* xStep, double* yMin,
                                                         double* yMax, double* yStep, double* xLogMin, double* xLogMax,
                                                         double* yLogMin, double* yLogMax, double dataXMin,
                                                         double dataXMax, double dataYMin, double dataYMax,
                                                         long firstCount, long secondCount, double* secondAxisRanges)
{
    return v->GetNewAxisPropertyForBinaryAxis(xMin, xMax, xStep, yMin, yMax, yStep, xLogMin, xLogMax, yLogMin, yLogMax,
                                              dataXMin, dataXMax, dataYMin, dataYMax, firstCount, secondCount,
                                              secondAxisRanges);
}
// The viewer takes ownership: the record must come from new, and the caller must not delete it. It
// must also be a different object from the current one, because the old record is deleted before
// the new pointer is stored. Passing null has the same effect as ForgetTheCurrentAxis.
void ViewerChartServices::SetTheCurrentAxis(AxisProperty* axes)
{
    delete v->drawing.currentAxis;
    v->drawing.currentAxis = axes;
}
// Group -1 stands for no group and gives null, as does a viewer that has no list of group records
// yet. Any other number goes to the list as it is, so the caller must pass a group the list knows
// and be ready for null.
ThematicPaneTransFormAndDFPRect* ViewerChartServices::TheThematicGroupRecord(int32_t group)
{
    return group != -1 && v->editing.thematicExtremals ? v->editing.thematicExtremals->GetItem(group) : nullptr;
}

void ViewerChartServices::BuildIfRequiredTheTableForThisStructDia(SearchableBxNamedObjectList* texts)
{
    v->BuildIfRequiredTheTableForThisStructDia(texts);
}
void ViewerChartServices::GetACopyOfFillColorAndPatternSettings(FillSelection* kind, RGBColor* colour, int* pattern)
{
    v->GetACopyOfFillColorAndPatternSettings(kind, colour, pattern);
}
// Called once a marquee has been turned into a selection. It uses the marquee up and asks for the
// follow-up work through flags, so nothing is redrawn inside this call.
void ViewerChartServices::TheMarqueeChangedTheSelection()
{
    // Four times -1 marks the rectangle as empty. Without the reset the next drawing would find
    // the same marquee still waiting and could apply it to the selection again.
    v->mosaic.selectionRect = longRect{-1, -1, -1, -1};
    v->mosaic.selectionMade = 1;
    // Two separate requests: the delayed action for the changed selection, and another drawing so
    // that the chart shows it. The first is the flag the context also points to, so the running
    // drawer can see it.
    v->drawing.delayedAction = 1;
    v->redrawAgain = 1;
}

int ViewerChartServices::WhatKindOfDataAreWeProvidingToStereographics(double** columns, long count)
{
    return v->WhatKindOfDataAreWeProvidingToStereographics(columns, count);
}
// Turns the viewer's request field into a plain yes or no; any value other than 0 counts as a
// request.
bool ViewerChartServices::VectorInformationIsRequested() { return v->requests.vectorSummaryTableRequest != 0; }
void ViewerChartServices::BuildIfRequiredTheTableXYScatterVector(SearchableBxNamedObjectList* lines)
{
    v->BuildIfRequiredTheTableXYScatterVector(lines);
}
void ViewerChartServices::DrawArrowNew(GraphicsPort* port, double tipX, double tipY, double tailX, double tailY,
                                       int lengthCode, int widthCode, int filled)
{
    v->DrawArrowNew(port, tipX, tipY, tailX, tailY, lengthCode, widthCode, filled);
}
void ViewerChartServices::DrawCategoryXLabel(GraphicsPort* port, double x, char* label, long index, double* lowerReach,
                                             double* upperReach)
{
    v->DrawCategoryXLabel(port, x, label, index, lowerReach, upperReach);
}
void ViewerChartServices::DrawCategoryYLabel(GraphicsPort* port, double y, char* label, long index, double* leftReach,
                                             double* rightReach)
{
    v->DrawCategoryYLabel(port, y, label, index, leftReach, rightReach);
}
void ViewerChartServices::DrawCategoryXTitle(GraphicsPort* port, char* title, double lowerAnchor, double upperAnchor)
{
    v->DrawCategoryXTitle(port, title, lowerAnchor, upperAnchor);
}
void ViewerChartServices::DrawCategoryYTitle(GraphicsPort* port, char* title, double leftAnchor, double rightAnchor)
{
    v->DrawCategoryYTitle(port, title, leftAnchor, rightAnchor);
}
// Null without an application, as with the palette and symbol services that follow. The arrays and
// records belong to the application's resources, so a caller tests the pointer and never frees it.
char* ViewerChartServices::GetPointerToLineTypeCharArray(int n)
{
    return TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetPointerToLineTypeCharArray(n) : nullptr;
}
RGBColor* ViewerChartServices::ApplicationZmapColorPalette()
{
    return TheGlobalApplicationClass ? TheApplicationColourPalettes()->GetPointerToViewersZmapColorPalette() : nullptr;
}
SymbolMod* ViewerChartServices::GetSymbol(int n)
{
    return TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(n) : nullptr;
}

void ViewerChartServices::SetDelayedAxisLineProperties(GraphicsPort* port) { v->SetDelayedAxisLineProperties(port); }
RGBColor* ViewerChartServices::GetPointerToViewersZmapColorPaletteManipulatedToN(long n)
{
    return v->GetPointerToViewersZmapColorPaletteManipulatedToN(n);
}
void ViewerChartServices::Viewer_FillInContourColorFromZMap(double min, double max, double value, RGBColor* colour)
{
    v->Viewer_FillInContourColorFromZMap(min, max, value, colour);
}
void ViewerChartServices::TryToReorderLineSeriesVariablesAccordingToUsersWishes(long* values, long count)
{
    v->TryToReorderLineSeriesVariablesAccordingToUsersWishes(values, count);
}
void ViewerChartServices::KillAnyVectorsForNumericalIntegration() { v->KillAnyVectorsForNumericalIntegration(); }
int ViewerChartServices::DFPtoCharStringLeadingZero(double value, char* text, size_t size)
{
    return TheGlobalApplicationClass ? TheApplicationNumberFormat()->DFPtoCharStringLeadingZero(value, text, size) : 0;
}
int ViewerChartServices::ReorderVariableNameListForSpiderChart(long* order, long count)
{
    return v->ReorderVariableNameListForSpiderChart(order, count);
}
ViewerColorThemeRecord* ViewerChartServices::GetPointerToColorThemeNo(long id)
{
    return TheGlobalApplicationClass ? TheApplicationColourThemes()->GetPointerToColorThemeNo(id) : nullptr;
}
void ViewerChartServices::DrawErrorBars(double x, double y, long statColumn, long variable, int horizontal,
                                        DefinedDataArrays* data, GraphicsPort* port, Rect* frame, long objectPosition)
{
    v->DrawErrorBars(x, y, statColumn, variable, horizontal, data, port, frame, objectPosition);
}
// Both the list and its count are passed by address, so the call can hand back another list with
// another length. Do not keep a copy of the old pointer or count across it.
void ViewerChartServices::ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap)
{
    v->ReProcessVlistWhichWeMustDisposeForPairedDiagram(list, count, swap);
}
void ViewerChartServices::TryToReorderVariablesAccordingToUsersWishesBlockedVersion(long* values, long count,
                                                                                     long step)
{
    v->TryToReorderVariablesAccordingToUsersWishesBlockedVersion(values, count, step);
}
int ViewerChartServices::DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(
    WhichAxisAreWeGoingToDraw axis)
{
    return v->DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(axis);
}
const char* ViewerChartServices::NameOfTheXVariable() { return v->NameOfTheXVariable(); }
void ViewerChartServices::SetupValuesForLegendColorPallette255RangeAlsoIfActivaChartThematic(double minimum,
                                                                                            double maximum,
                                                                                            int logarithmic)
{
    v->SetupValuesForLegendColorPallette255RangeAlsoIfActivaChartThematic(minimum, maximum, logarithmic);
}
int ViewerChartServices::EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(long count)
{
    return v->EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(count);
}
// Drops the viewer's pending polygon so that a lasso is applied only once. A context made earlier
// still carries the raw pointer in its click part, and that pointer must not be used after this
// call.
void ViewerChartServices::ForgetThePendingLasso() { v->dataObjects.pendingPolygon.reset(); }
// Looks the chart type up in the type table and runs its print drawer within the page print. An
// unknown type, or one without a print drawer, prints nothing at all. That differs from passing a
// null drawer to RunTheChartPagePrint, where the page's own objects still come out.
void ViewerChartServices::RunTheChartPagePrintOfChartType(long chartType)
{
    const ChartTypeRow* row = ChartTypeRowOf(chartType);
    if (row && row->print) RunTheChartPagePrint(row->print);
}
double ViewerChartServices::GetImageWellScaling() { return v->GetImageWellScaling(); }
ClusterDiagramParameters* ViewerChartServices::GetPointerToViewersTheDefaultClusterDiagramProperties()
{
    return v->GetPointerToViewersTheDefaultClusterDiagramProperties();
}
void ViewerChartServices::EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(
    long count, char** names, unsigned char* linePens, unsigned char* lineTypes, RGBColor* lineColours, short* markers,
    unsigned char* ownMarkerFlags, char* markerSizeSteps, RGBColor* markerColours, SearchableBxNamedObjectList* list)
{
    v->EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(count, names, linePens, lineTypes, lineColours, markers,
                                                          ownMarkerFlags, markerSizeSteps, markerColours, list);
}
void ViewerChartServices::CreateVectorsForNumericalIntegration(double* x, double* y, long* order,
                                                               ObjectParameters** objects, long count, double bound1,
                                                               double bound2)
{
    v->CreateVectorsForNumericalIntegration(x, y, order, objects, count, bound1, bound2);
}
int ViewerChartServices::DoesThereExistALogAxisDefinitionForThisAxis(WhichAxisAreWeGoingToDraw axis)
{
    return v->DoesThereExistALogAxisDefinitionForThisAxis(axis);
}
void ViewerChartServices::DrawErrorBarsOneByOneForPairs(long firstColumn, long secondColumn, long firstVariable,
                                                        long secondVariable, int firstIsX, DefinedDataArrays* data,
                                                        GraphicsPort* port, Rect* frame)
{
    v->DrawErrorBarsOneByOneForPairs(firstColumn, secondColumn, firstVariable, secondVariable, firstIsX, data, port,
                                     frame);
}
GeoChemicalSpiderDiaClass* ViewerChartServices::GetPointerToChemicalSpiderDiagram(long variable)
{
    return TheGlobalApplicationClass ? TheApplicationUserData()->GetPointerToChemicalSpiderDiagram(variable) : nullptr;
}
int ViewerChartServices::GenerateErrorbarSizesForTernaryDiagram(long column1, long column2, long column3,
                                                                long variable1, long variable2, long variable3,
                                                                DefinedDataArrays* data, double** sizes,
                                                                RGBColor* colourOut, long* penOut)
{
    return v->GenerateErrorbarSizesForTernaryDiagram(column1, column2, column3, variable1, variable2, variable3, data,
                                                     sizes, colourOut, penOut);
}
// The viewer's function is called through the class, not through v, so the points depend on the
// numbers passed and not on the loaded chart. The caller supplies the whole array of 3 rows by 27
// columns.
void ViewerChartServices::CreateErrorRegionPoints(double a, double b, double c, double aPlus, double aMinus,
                                                  double bPlus, double bMinus, double cPlus, double cMinus,
                                                  double points[3][27])
{
    BXGraphicsViewerWindow::CreateErrorRegionPoints(a, b, c, aPlus, aMinus, bPlus, bMinus, cPlus, cMinus, points);
}
// Draws the filter regions defined over this pair of variables. Unlike
// DrawTheFilterRegionsInRegions it takes no plot rectangle and no regions and sets no clip, so the
// lines are limited just by the clip the caller has set on the port.
void ViewerChartServices::DrawTheFilterRegionsOfTheVariables(GraphicsPort* port, const char* xName, const char* yName,
                                                             const char* tag)
{
    // The index is checked first because the question whether regions are to be shown is asked for
    // one chart in the list. A negative index is reported with the caller's tag and a beep, and
    // nothing is drawn.
    if (v->pages.loadedChart < 0) {
        SendCharMessage(tag);
        Core_Sys_Beep(100);
    } else if (v->ShouldWeDrawRegionsWhichMatchVariables(v->pages.loadedChart) && TheGlobalApplicationClass) {
        // A missing store gives a null list, and the loop condition tests the list before asking
        // for its length, so both cases end without drawing. Empty places in the list are passed
        // over one by one.
        FilterStore* store = TheApplicationFilters()->GetFilterStore();
        SearchableBxNamedObjectList* regions = store ? store->GetPointerToRegionList() : nullptr;
        for (int32_t i = 0; regions && i < regions->Howmany(); i++)
            if (auto* region = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i))) {
                // The region has to go first: it is given the port and the two names to compare,
                // and the call after it strokes the outline with the pen the caller has set.
                // Swapping the two would stroke before the region had been handed to the port.
                region->DrawTheFilterIfVariablesMatch(port, xName, yName, nullptr);
                port->DrawPolyLine(nullptr);
            }
    }
}
void ViewerChartServices::SpiderOrderGuideReplaced(SearchableBxNamedObjectList* old) { v->SpiderOrderGuideReplaced(old); }
// The passed colour is used just when there is no application object. It does not stand in for a
// missing preference: with an application the stored colour is returned whatever it is.
RGBColor ViewerChartServices::SelectedObjectColourOr(RGBColor without)
{
    return TheGlobalApplicationClass ? TheApplicationPreferenceRecords()->GetTheApplicationPreferences()->selectedObjectColor
                                     : without;
}

AxisProperty* ViewerChartServices::GetPointerToExistingAxisPropertyForThisChart()
{
    return v->GetPointerToExistingAxisPropertyForThisChart();
}

// Goes to the free function directly, with no viewer and no test for the application here, unlike
// the line type and symbol services. The int result is passed back as it comes.
int ViewerChartServices::GetApplicationPattern(int patternNumber, const RGBColor* colour,
                                               PatternDepotCoveringAllTypesOfPatterns* record)
{
    return ::GetApplicationPattern(patternNumber, colour, record);
}
void ViewerChartServices::DrawErrorBar(int horizontal, double x, double y, double plus, double minus,
                                       int penThickness, int capSize, RGBColor* colour, int dot, GraphicsPort* port)
{
    v->DrawErrorBar(horizontal, x, y, plus, minus, penThickness, capSize, colour, dot, port);
}
void ViewerChartServices::DrawCategoryXMajorTickAndGrid(GraphicsPort* port, double x, double* lowerReach,
                                                        double* upperReach)
{
    v->DrawCategoryXMajorTickAndGrid(port, x, lowerReach, upperReach);
}
void ViewerChartServices::DrawCategoryXLabelMinorTick(GraphicsPort* port, double x, long index, double* lowerReach,
                                                      double* upperReach)
{
    v->DrawCategoryXLabelMinorTick(port, x, index, lowerReach, upperReach);
}
void ViewerChartServices::DrawCategorySubVarXTitle(GraphicsPort* port, char** texts, double* starts, double* ends,
                                                   long count, double lowerReach, double upperReach)
{
    v->DrawCategorySubVarXTitle(port, texts, starts, ends, count, lowerReach, upperReach);
}
void ViewerChartServices::TryToReorderBoxVariablesAccordingToUsersWishes(long* values, long count)
{
    v->TryToReorderBoxVariablesAccordingToUsersWishes(values, count);
}

// ---- the entries of the families drawn through a context

void RunTheChartFamilyScreenEntry(int16_t depth, SRefCon viewer, ChartContextDrawer drawer, const char* tag)
{
    // A missing viewer or drawer is logged under the tag and ends the call. The tag may be null
    // too, in which case an empty text is logged.
    if (!viewer || !drawer) {
        SendCharMessage(tag ? tag : "");
        return;
    }
    // The services are declared before the context on purpose of lifetime: locals are destroyed in
    // reverse order, so the context goes first. The services follow and close a frame the drawer
    // left open, after the drawer has finished with its port.
    ViewerChartServices services(reinterpret_cast<BXGraphicsViewerWindow*>(viewer));
    ChartContext context = services.ContextFor(ChartOutput::Screen, depth);
    drawer(context);
}

// Runs the drawer alone for output, with depth 0 and without the page's other objects. It opens no
// frame itself, so the drawer must call OpenTheChartFrame when it needs a port. A null drawer ends
// the call without a log entry, unlike the screen entry.
void ViewerInteraction::RunTheChartFamilyPrint(ChartContextDrawer drawer)
{
    if (!drawer) return;
    ViewerChartServices services(Self());
    ChartContext context = services.ContextFor(ChartOutput::Print, 0);
    drawer(context);
}

// ---- the Kaplan-Meier groups the legend's clicks name

char** ViewerChartFamilies::CreateNameListForFullKaplanMeyer(long* count)
{
    ViewerChartServices services(this);
    // This entry is not told its output, so it reads it from the viewer: a nonzero renderingOutput
    // gives a print context, 0 a screen one. A call made in the middle of a print thus follows the
    // print rules, while the same call from a click on the legend follows those of the screen. The
    // other viewer entries that make this choice work the same way.
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    return ::CreateNameListForFullKaplanMeyer(context, count);
}

// ---- the line charts' list and data checks, which the legend's clicks read too

void ViewerChartFamilies::ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(long** list, long* count, int unused)
{
    ::ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(list, count, unused);
}
void ViewerChartFamilies::ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(long** list, long* count, int unused)
{
    ::ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(list, count, unused);
}
void ViewerInteraction::ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap)
{
    ::ReProcessVlistWhichWeMustDisposeForPairedDiagram(list, count, swap);
}
// Needs no context: the answer depends on the arrays, the number of groups and the flag alone. The
// legend's clicks can therefore ask the same question as the drawing and get the same answer for
// the same data.
int ViewerChartFamilies::OkDataForHighlowDFPCharts(DefinedDataArrays* arrays, long groups, int fourPerGroup)
{
    return ::OkDataForHighlowDFPCharts(arrays, groups, fourPerGroup);
}
int ViewerChartFamilies::OkDataForPairedCharts(DefinedDataArrays* arrays, long pairs)
{
    return ::OkDataForPairedCharts(arrays, pairs);
}

// ---- the bubble matrix's print drawer and core, which exports, benchmarks and tests call
// on the viewer

void ViewerChartFamilies::NewBubbleMatrixPrintOrPict() { RunTheChartFamilyPrint(ChartTypeRowOf(bxBubbleMatrixID)->print); }

// A way into the family's core for callers that hold a viewer but no context. It opens no frame
// and makes no hit list; the port, the hit list and the colour bar rectangle are used as passed,
// so the caller must have prepared them and still owns them.
void ViewerChartFamilies::DrawTheBubbleMatrixDiagram(double** values, double** unused, long variableCount,
                                                        long objectCount, char** objectNames,
                                                        ObjectParameters** objects, int32_t* arrayIndex,
                                                        DefinedDataArrays* data, DefinedDataArrays* unusedData,
                                                        int axisMode, double xMin, double yMin, double xMax,
                                                        double yMax, GraphicsPort* port,
                                                        ShortXYVectorWithDataPointer* hitList, Rect* colourBarRect)
{
    // A new services object for this one call. It starts without a frame of its own, so its
    // destruction at the end cannot close the frame in which the caller is drawing.
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    ::DrawTheBubbleMatrixDiagram(context, values, unused, variableCount, objectCount, objectNames, objects, arrayIndex,
                                 data, unusedData, axisMode, xMin, yMin, xMax, yMax, port, hitList, colourBarRect);
}

// ---- the compass circle, which the polar chart draws through the viewer

void ViewerChartFamilies::DrawPolarCircleWithAnnotation(GraphicsPort* port, StructAxisProperty* axis, int mode,
                                                           double min, double max, double step)
{
    // The circle is drawn into the port passed in, within whatever world and clip the caller has
    // set. The context made here supplies the viewer's state and the output rules, not another
    // port.
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    ::DrawPolarCircleWithAnnotation(context, port, axis, mode, min, max, step);
}

// The same route as the plain circle with one more number, calm, passed on to the core. Changes to
// how the context is chosen have to be made in both entries.
void ViewerChartFamilies::DrawPolarCircleWithAnnotationHonorCalmCenter(GraphicsPort* port, StructAxisProperty* axis,
                                                                          int mode, double min, double max, double step,
                                                                          double calm)
{
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    ::DrawPolarCircleWithAnnotationHonorCalmCenter(context, port, axis, mode, min, max, step, calm);
}

// ---- the polygon column pairs the carving and the maps' families read

void ViewerInteraction::ReProcessVlistWhichWeMustDisposeForPolygonDiagram(long** columns, long* count)
{
    ::ReProcessVlistWhichWeMustDisposeForPolygonDiagram(columns, count);
}

// ---- the frame a thematic group shares, computed from its master before the group draws

void ViewerInteraction::CalculateExtremalsFor_bxThematicPolygonChart(ThematicPaneTransFormAndDFPRect* entry)
{
    ViewerChartServices services(Self());
    // The output is fixed to the screen instead of being read from renderingOutput, so the shared
    // frame is worked out under the same output setting in a print as on screen. The result is
    // left in entry.
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    // The three entries run one calculation and differ in its last two arguments alone: 0 and 3
    // for polygons, 0 and 2 for polylines, 1 and 3 for point frequencies. Keep each pair with its
    // chart when adding another entry.
    thematic::CalculateExtremalsFor_bxThematicMaster(context, entry, 0, 3);
}

void ViewerInteraction::CalculateExtremalsFor_bxThematicPolylineChart(ThematicPaneTransFormAndDFPRect* entry)
{
    ViewerChartServices services(Self());
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    thematic::CalculateExtremalsFor_bxThematicMaster(context, entry, 0, 2);
}

void ViewerInteraction::CalculateExtremalsFor_bxPointFrequencyInPolygonID(ThematicPaneTransFormAndDFPRect* entry)
{
    ViewerChartServices services(Self());
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    thematic::CalculateExtremalsFor_bxThematicMaster(context, entry, 1, 3);
}

// ---- the half-circle world of the rose and lineament diagrams

void ViewerChartFamilies::SetWorldForHalfCircleRoseDiagram(GraphicsPort* port, double xmin, double ymin,
                                                             double xmax, double ymax)
{
    ::SetWorldForHalfCircleRoseDiagram(chart, port, xmin, ymin, xmax, ymax);
}

// ---- the loaded chart's wind-speed bins, which the bin dialog reads and keeps

BXGraphicsViewerWindow::WindSpeedBinSettings ViewerDialogs::WindSpeedBinsOfTheChart() const
{
    // Reads the bins from the chart's mirrors and returns them by value. The dialog can change its
    // copy freely; the chart is affected only when the copy goes back through
    // KeepTheWindSpeedBins.
    return ::WindSpeedBinsOfTheChart(mirrors);
}

void ViewerDialogs::KeepTheWindSpeedBins(const WindSpeedBinSettings& bins)
{
    ::KeepTheWindSpeedBins(mirrors, bins);
}

// ---- the pie axis the pies draw with

void ViewerChartFamilies::CreatePieAxisPatchedForColorTheme()
{
    // Starts from a fresh copy of the chart's own pie axis. The theme's colour is put into the
    // copy, so the chart's record stays as the user set it, and an outline left by an earlier
    // theme is gone once the theme is switched off.
    pieAxisForTheme = mirrors.pieAxis;
    // A theme number of -1 means that no theme is chosen. Returning here is fine because the copy
    // has already been made, and the pies then draw with the chart's own outline.
    if (window.colourTheme == -1 || !TheGlobalApplicationClass) return;
    // The number may not lead to a theme, in which case the copy stays unpatched. A theme that is
    // found changes the outline only when its switch for that slot is on, so a theme can leave the
    // pie outline alone.
    if (ViewerColorThemeRecord* theme = TheApplicationColourThemes()->GetPointerToColorThemeNo(window.colourTheme))
        if (theme->switches[kPieOutlineThemeSlot]) pieAxisForTheme.outlineColour = theme->colours[kPieOutlineThemeSlot];
}

// Chooses the outline for a pie's legend item. Zero gives the general legend outline; any other
// value gives the outline of the themed pie axis. Here that axis is patched but not copied again
// from the chart, so CreatePieAxisPatchedForColorTheme should have run first; without a theme
// colour the answer is whatever that last copy holds.
RGBColor* ViewerChartFamilies::GetPointerToLegendItemOutlineColorForPieObject(int unicolorOutline)
{
    if (!unicolorOutline) return GetPointerToLegendItemOutlineColor();
    if (window.colourTheme != -1 && TheGlobalApplicationClass)
        if (ViewerColorThemeRecord* theme = TheApplicationColourThemes()->GetPointerToColorThemeNo(window.colourTheme))
            if (theme->switches[kPieOutlineThemeSlot]) pieAxisForTheme.outlineColour = theme->colours[kPieOutlineThemeSlot];
    // Points into the viewer's own record, not at a copy. The next
    // CreatePieAxisPatchedForColorTheme writes over the colour behind this pointer, so a caller
    // that needs the value for longer should copy it.
    return &pieAxisForTheme.outlineColour;
}

// ---- the stratigraphic designer's reads of the chart's column definitions

static_assert(int(BXGraphicsViewerWindow::kColumnGraphAxisRect) == kColumnGraphAxisRect);

double ViewerChartFamilies::GetTheTotalNumberOfUnitsInStratigraphicDiagram()
{
    return ::GetTheTotalNumberOfUnitsInStratigraphicDiagram(chart);
}

long* ViewerChartFamilies::BuildALongListWithIndexOfAllReferencedVariablesPlusOne(long* numericCount,
                                                                                       long* textCount)
{
    return ::BuildALongListWithIndexOfAllReferencedVariablesPlusOne(chart, numericCount, textCount);
}

// Works on the arrays passed in and reads neither the chart nor the viewer. The length of the
// result comes back through outCount, so use that and not count when walking it.
double** ViewerChartFamilies::CreateSortedAndOverLapCorrectedVectorCouple(double** arrays, const int32_t* order,
                                                                            long valueIndex, long depthIndex,
                                                                            long count, long* outCount)
{
    return CreateSortedAndOverLapCorrectedVectors(arrays, order, valueIndex, depthIndex, count, outCount);
}

void ViewerChartServices::MarkAllTextAsEquationOfThisChartPaneAsUnused()
{
    v->MarkAllTextAsEquationOfThisChartPaneAsUnused();
}
void ViewerChartServices::GenerateCurveFitIfRequired(double** columns, long fitCount, long baseColumn, long pointCount,
                                                     int orientation, long slotOffset, long* seriesVariables,
                                                     long baseVariable)
{
    v->GenerateCurveFitIfRequired(columns, fitCount, baseColumn, pointCount, orientation, slotOffset, seriesVariables,
                                  baseVariable);
}
void ViewerChartServices::DrawCurveFits(double xMin, double xMax, double yMin, double yMax, GraphicsPort* port,
                                        int orientation)
{
    v->DrawCurveFits(xMin, xMax, yMin, yMax, port, orientation);
}
// The overload for whole columns: it takes a first column, a number of columns and the list of
// their variables. The one further up takes the position of a single point. The compiler tells
// them apart by their arguments alone, so take care with the types when changing a call.
void ViewerChartServices::DrawErrorBars(long baseColumn, long columnCount, long baseVariable, long* seriesVariables,
                                        int baseHorizontal, DefinedDataArrays* data, GraphicsPort* port, Rect* frame)
{
    v->DrawErrorBars(baseColumn, columnCount, baseVariable, seriesVariables, baseHorizontal, data, port, frame);
}
ObjectParameters** ViewerChartServices::CreateListOfAllTheUniqueObjects2(ObjectParameters** objects, long count,
                                                                         long* objectIndexes, long* uniqueCount,
                                                                         int* largestSize)
{
    return v->CreateListOfAllTheUniqueObjects2(objects, count, objectIndexes, uniqueCount, largestSize);
}

// The families name the group legend's order maps by the viewer's own numbers.
static_assert(int(BXGraphicsViewerWindow::kOrderMapGeneral) == int(kOrderMapGeneral) &&
              int(BXGraphicsViewerWindow::kOrderMapGroup) == int(kOrderMapGroup) &&
              int(BXGraphicsViewerWindow::kOrderMapSecondGroup) == int(kOrderMapSecondGroup) &&
              int(BXGraphicsViewerWindow::kOrderMapGlobalMarkers) == int(kOrderMapGlobalMarkers) &&
              int(BXGraphicsViewerWindow::kOrderMapSecondGlobalMarkers) == int(kOrderMapSecondGlobalMarkers));

// Hands the legend's place over in the viewer's own type. The viewer's method turns it back into a
// ChartGroupLegendPlace and calls the family's core with a new context. A field added to the place
// must be copied in both methods, or it is lost on the way without any error.
int ViewerChartServices::DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique,
                                                        long uniqueCount, int largestMarker, int localMarkers,
                                                        const ChartGroupLegendPlace& place)
{
    BXGraphicsViewerWindow::GroupLegendPlace at;
    at.legend = place.legend;
    at.markerList = place.markerList;
    at.groupOrder = place.groupOrder;
    // The two order fields can be passed on unchanged because the assertion above holds the
    // numbers of both enumerations equal. Renumbering one side alone then stops the build instead
    // of picking another order map.
    at.sourceOrder = place.sourceOrder;
    at.itemHeight = place.itemHeight;
    // The place is a local object passed by address, so it is valid for the length of this call
    // and no longer.
    return v->DrawTheGroupLegendOfTheScatter(port, unique, uniqueCount, largestMarker, localMarkers, &at);
}

void ViewerChartServices::GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(double** xy, long pointCount,
                                                                            int orientation, long* groupOfPoint,
                                                                            long groupCount, RGBColor* groupColours,
                                                                            long* groupLookIndex)
{
    v->GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(xy, pointCount, orientation, groupOfPoint, groupCount,
                                                        groupColours, groupLookIndex);
}
int ViewerChartServices::GetSelectedActionSelButton() { return v->GetSelectedActionSelButton(); }
// Without an application there is no store of fits to ask, and the answer is 0.
int ViewerChartServices::GetFirstTypeOfCurveFitFforThisPair(char* xName, char* yName)
{
    return TheGlobalApplicationClass ? TheApplicationUserData()->GetFirstTypeOfCurveFitFforThisPair(xName, yName) : 0;
}
int ViewerChartServices::EnsureThatTheLocalMarkerListIsLongEnaugh2(long count, ObjectParameters** uniqueObjects)
{
    return v->EnsureThatTheLocalMarkerListIsLongEnaugh2(count, uniqueObjects);
}
void ViewerChartServices::DrawConnectionArrow(GraphicsPort* port, int startH, int startV, int endH, int endV,
                                              int headType, int thickness)
{
    v->DrawConnectionArrow(port, startH, startV, endH, endV, headType, thickness);
}

void ViewerChartServices::DrawLiveDiagramArea() { v->DrawLiveDiagramArea(); }
// Reports through its result whether there was a factor to read. On false the variable behind the
// pointer is unchanged, so a caller that saves the factor, changes it and sets it back later must
// not restore from that variable. The pointer itself must not be null.
bool ViewerChartServices::GetAxisMarkFactor(double* factor)
{
    if (!TheGlobalApplicationClass) return false;
    *factor = TheApplicationDrawingResources()->GetAxisMarkFactor();
    return true;
}
// Writes to the application's shared drawing resources, not to this viewer. The new factor
// therefore stays after the chart is finished until someone sets it again; a drawer that needs it
// for a while reads the old one first with GetAxisMarkFactor.
void ViewerChartServices::SetAxisMarkFactor(double factor)
{
    if (TheGlobalApplicationClass) TheApplicationDrawingResources()->SetAxisMarkFactor(factor);
}
ObjectParameters** ViewerChartServices::CreateListOfAllTheUniqueObjectsForMatrixScatter(
    ObjectParameters** objects, long count, long* objectIndexes, double** values, long xCount, long yCount,
    long* uniqueCount, int* largestSize)
{
    return v->CreateListOfAllTheUniqueObjectsForMatrixScatter(objects, count, objectIndexes, values, xCount, yCount,
                                                              uniqueCount, largestSize);
}
void ViewerChartServices::ProvideCGContextToSubSystemsForScreenDrawing(GraphicsPort* port)
{
    v->ProvideCGContextToSubSystemsForScreenDrawing(port);
}
void ViewerChartServices::ProvideCGContextToSubSystemsPrintOrMetaFile(GraphicsPort* port)
{
    v->ProvideCGContextToSubSystemsPrintOrMetaFile(port);
}
void ViewerChartServices::OutLineWithHandlesTheRect(Rect* rect, int handles) { v->OutLineWithHandlesTheRect(rect, handles); }
void ViewerChartServices::SetTheCurrentChartXandYID(long xVariable, long yVariable)
{
    if (TheGlobalApplicationClass) TheApplicationChartPane()->SetTheCurrentChartXandYID(xVariable, yVariable);
}
// Looks in two places in order: the viewer's own factory record, then the application's default.
// The result is null when neither exists. It is the record itself and not a copy, so writing
// through the pointer changes the defaults for later charts as well.
AxisProperty* ViewerChartServices::GetPointerToTheDefaultMatrixScatterAxisProperty()
{
    AxisProperty* source = v->factory.matrixScatter;
    if (!source && TheGlobalApplicationClass)
        source = TheApplicationAxisDefaults()->GetPointerToTheDefaultMatrixScatterAxisProperty();
    return source;
}
int ViewerChartServices::InstallVariableFormatsInBinaryAxis(AxisProperty* axes, long xVariable, long yVariable)
{
    return v->InstallVariableFormatsInBinaryAxis(axes, xVariable, yVariable);
}
void ViewerChartServices::PolishMinValuesIfExtendedDateFormat(double* xMin, double* yMin, long xVariable,
                                                              long yVariable)
{
    v->PolishMinValuesIfExtendedDateFormat(xMin, yMin, xVariable, yVariable);
}
void ViewerChartServices::PatchTheBinaryPlotAxisPropertyForTheme() { v->PatchTheBinaryPlotAxisPropertyForTheme(); }
void ViewerChartServices::ClearTheAxisBands() { v->ClearTheAxisBands(); }

// Sets the magnification in the application's drawing resources, which are not tied to one port or
// viewer. Without an application the call is dropped.
void ViewerChartServices::SetPortMagnification(double scale)
{
    if (TheGlobalApplicationClass) TheApplicationDrawingResources()->SetPortMagnification(scale);
}
// A plot template for the current variables decides alone. Its answer is returned as it is, even
// if that is null, and the factory axis is used only when there is no template. The returned
// record is not a copy.
AxisProperty* ViewerChartServices::GetBinaryAxisPropertyOfTheCurrentVariables()
{
    if (PlotTemplateRecord* t = v->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection())
        return t->GetAxisProperty();
    return v->factory.binary;
}
void ViewerChartServices::BuildMosaicAxisHotRect(GraphicsPort* port, int side) { v->BuildMosaicAxisHotRect(port, side); }

bool ViewerChartServices::ProjectThreeDPointIntoPort(double x, double y, double z, const longRect* pane, int32_t* px,
                                                     int32_t* py)
{
    return v->ProjectThreeDPointIntoPort(x, y, z, pane, px, py);
}
void ViewerChartServices::BXglSetLineWidth(int width) { v->BXglSetLineWidth(width); }
// Gives the application's pane the clickable area of a 3-D axis, from two opposite corners of its
// rectangle. The region is filled in here and sent by the same route as the regions of the flat
// charts.
void ViewerChartServices::RegisterTheThreeDAxisRegion(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Regions serve clicks, so they are registered only on screen and only while the active chart
    // is the one being drawn. Without this test a print, or another chart on the same page, would
    // add areas that do not match what the user clicks on.
    if (!TheGlobalApplicationClass || v->drawing.renderingOutput || v->pages.chartBeingDrawn != v->pages.activeChart)
        return;
    TextBoxStructure region{};
    region.type = 20;
    // The two arrays walk round the rectangle so that neighbouring corners share a side. From (10,
    // 20) and (50, 80) come (10, 20), (50, 20), (50, 80) and (10, 80). Another order would give a
    // crossed outline.
    const int32_t xs[4] = {x1, x2, x2, x1};
    const int32_t ys[4] = {y1, y2, y2, y1};
    for (int k = 0; k < 4; ++k) {
        region.cornerX[k] = xs[k];
        region.cornerY[k] = ys[k];
    }
    // The region is a local object that ends with this method, so the address is good during the
    // call only.
    TheApplicationChartPane()->AxisDrawingMethodProvidesThisAxisRegion(&region);
}

// The families compare context kinds through their own constants while the viewer uses its own.
// OpenGLContextKind returns the viewer's number and CheckIfWeNeedToInitializeContext passes a
// family's number to the viewer, both without translation, so the two sets must stay equal.
static_assert(int{kThreeDWindowContext} == int{BXGraphicsViewerWindow::kBXWindowContext} &&
              int{kThreeDOffscreenContext} == int{BXGraphicsViewerWindow::kBXOffscreenContext});
int ViewerChartServices::OpenGLContextKind() { return v->openGL.state; }
// Adds the viewer's printable area to the request, which the family does not know about. The kind
// must be one of the two the assertion above ties together.
int ViewerChartServices::CheckIfWeNeedToInitializeContext(int kind)
{
    return v->CheckIfWeNeedToInitializeContext(kind, &v->well.printableArea);
}
int ViewerChartServices::DeleteBXContext() { return v->DeleteBXContext(); }
void ViewerChartServices::CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(longRect* pane, GraphicsPort* port)
{
    v->CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(pane, port);
}
// Names the viewer's own GL context explicitly and does not rely on whichever context happens to
// be current.
void ViewerChartServices::GLFinish() { ::GLFinish(v->openGL.context); }
bool ViewerChartServices::ProjectThreeDPointIntoPortOnCPU(double x, double y, double z, const longRect* pane,
                                                          int32_t* px, int32_t* py)
{
    return v->ProjectThreeDPointIntoPortOnCPU(x, y, z, pane, px, py);
}
void ViewerChartServices::ThreeDPen(int command, double x, double y, double z, double value, longRect* pane,
                                    XYZV_Code_FloatStack* stack)
{
    v->ThreeDPen(command, x, y, z, value, pane, stack);
}
void ViewerChartServices::RenderStacked3d2dDrawing(GraphicsPort* port, XYZV_Code_FloatStack* stack)
{
    v->RenderStacked3d2dDrawing(port, stack);
}
// The same comparison that guards RegisterTheThreeDAxisRegion, offered to drawers that must leave
// out work meant for the active chart alone.
bool ViewerChartServices::TheChartBeingDrawnIsTheActiveChart()
{
    return v->pages.chartBeingDrawn == v->pages.activeChart;
}
// Lets a drawer tell a run without an application from an ordinary empty answer, since several
// services here return null or 0 in both cases.
bool ViewerChartServices::HasTheApplication() { return TheGlobalApplicationClass != nullptr; }
void ViewerChartServices::InsertVariableSpecificPropertiesFor3DAxisIfAvailable(ThreeDAxisProperty* axes)
{
    v->InsertVariableSpecificPropertiesFor3DAxisIfAvailable(axes);
}
void ViewerChartServices::GetNullToUnityRGBColorsFromViewersZmapColorPalette(double value, double min, double max,
                                                                             double* red, double* green, double* blue)
{
    v->GetNullToUnityRGBColorsFromViewersZmapColorPalette(value, min, max, red, green, blue);
}
// Leaves the text unwritten without an application, so the caller should have a terminated string
// in it already.
void ViewerChartServices::ShowDFPSliderRealWorldValue(int slider, char* text)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->ShowDFPSliderRealWorldValue(slider, text);
}
void ViewerChartServices::Draw3DArrowAtEnd(double startX, double startY, double startZ, double endX, double endY,
                                           double endZ, double radius, double headLength)
{
    v->Draw3DArrowAtEnd(startX, startY, startZ, endX, endY, endZ, radius, headLength);
}
void ViewerChartServices::SetActualMinMaxValuesForThreeDSpinWall(double xMin, double xMax, double yMin, double yMax,
                                                                 double zMin, double zMax)
{
    v->SetActualMinMaxValuesForThreeDSpinWall(xMin, xMax, yMin, yMax, zMin, zMax);
}
void ViewerChartServices::RetoreAxisRangeFor3dChart(ThreeDAxisProperty* axes) { v->RetoreAxisRangeFor3dChart(axes); }
// Without an application it returns 0 and the record is neither checked nor filled in, so a caller
// must not count on its ranges having been set.
int ViewerChartServices::CheckThreeDAxisParametersAndPolulateIfRequired(
    ThreeDAxisProperty* record, double xMin, double yMin, double zMin, double xMax, double yMax, double zMax,
    double xStep, double yStep, double zStep, double xDataMin, double yDataMin, double zDataMin, double xDataMax,
    double yDataMax, double zDataMax, char* xName, char* yName, char* zName, int mode)
{
    if (!TheGlobalApplicationClass) return 0;
    return TheGlobalApplicationClass->CheckThreeDAxisParametersAndPolulateIfRequired(
        record, xMin, yMin, zMin, xMax, yMax, zMax, xStep, yStep, zStep, xDataMin, yDataMin, zDataMin, xDataMax,
        yDataMax, zDataMax, xName, yName, zName, mode);
}

// ---- the 3-D scatters', the 3-D columns' and the surface matrix's cores, the walls' ranges, the
// surface matrix's variables, the 3-D surface's live frame and its contour cuts, which the
// live sliders, benchmarks and tests call on the viewer

void ViewerChartFamilies::DrawTheThreedSpinStand(GraphicsPort* port)
{
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    ::DrawTheThreedSpinStand(context, port);
}

// Needs no context, since the triangle's corners, the levels and the offset are passed in full.
// The version for a flat plane below takes a height in place of the offset.
void ViewerChartFamilies::ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2,
                                             double x3, double y3, double z3, double* levels, int n, double offset)
{
    surface_chart::ContourTriangle(x1, y1, z1, x2, y2, z2, x3, y3, z3, levels, n, offset);
}

void ViewerChartFamilies::ContourTriangleZonZPlane(double x1, double y1, double c1, double x2, double y2, double c2,
                                                      double x3, double y3, double c3, double* levels, int n,
                                                      double height)
{
    surface_chart::ContourTriangleZonZPlane(x1, y1, c1, x2, y2, c2, x3, y3, c3, levels, n, height);
}

// Draws a live frame from a caller that has just the viewer. The output is always the screen,
// whatever renderingOutput says, because the target is the window.
void surface_chart::DrawTheSurfaceChartIntoTheWindow(BXGraphicsViewerWindow* v)
{
    ViewerChartServices services(v);
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    // Same name, but the argument is a context, so the overload in this namespace that does the
    // drawing is chosen and the function does not call itself.
    DrawTheSurfaceChartIntoTheWindow(context);
}

void ViewerChartFamilies::DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(DefinedDataArrays* arrays,
                                                                                   GraphicsPort* port)
{
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    ::DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(context, arrays, port);
}

// The list comes back by value, so it stays valid after the context and services made here are
// gone. The inner call has the same name and is told apart by its context argument.
std::vector<int32_t> TheSurfaceMatrixVariables(BXGraphicsViewerWindow* viewer, bool* dateOrTime, bool* present)
{
    ViewerChartServices services(viewer);
    ChartContext context =
        services.ContextFor(viewer->drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    return TheSurfaceMatrixVariables(context, dateOrTime, present);
}

void ViewerChartFamilies::DrawTheThreedSpinWalls(GraphicsPort* port)
{
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    ::DrawTheThreedSpinWalls(context, port);
}

// The ranges are written into the caller's pass and outlive the context made for the call. The
// output follows renderingOutput, so walls drawn in a print get their ranges under the print
// rules.
void walls3d::ObtainTheWallRanges(ViewerInteraction* v, DefinedDataArrays* data, WallsPass& pass)
{
    ViewerChartServices services(v);
    ChartContext context =
        services.ContextFor(v->drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    ObtainTheWallRanges(context, data, pass);
}

void ViewerChartFamilies::DrawTheThreedHistogramStandNew(GraphicsPort* port)
{
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    ::DrawTheThreedHistogramStandNew(context, port);
}

// ---- the X-Y scatter's print drawer, core and group legend, which exports, benchmarks,
// tests and the charts drawn through the viewer call on it

void ViewerChartFamilies::NewBinaryScatterPrintOrPict() { RunTheChartFamilyPrint(&::NewBinaryScatterPrintOrPict); }

// The scatter's core for callers with a viewer and no context. It draws into the port, world and
// hit list it is given and opens no frame, so other charts can use it as one layer of their own
// drawing. The int result of the core is returned unchanged.
int ViewerChartFamilies::DrawTheBinaryScatter(GraphicsPort* port, double xMin, double xMax, double yMin,
                                                 double yMax, double xStep, double yStep, const char* fontName,
                                                 BXFontStyle style, int textSize, ObjectParameters** objects,
                                                 double** arrays, int32_t* arrayIndex, char** names, int drawingMode,
                                                 ShortXYVectorWithDataPointer* hitList, long count,
                                                 DefinedDataArrays* data, int recordAxisRectangles)
{
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    return ::DrawTheBinaryScatter(context, port, xMin, xMax, yMin, yMax, xStep, yStep, fontName, style, textSize,
                                  objects, arrays, arrayIndex, names, drawingMode, hitList, count, data,
                                  recordAxisRectangles);
}

// The other half of the legend's round trip: the service passes the viewer's place type in, and
// this method turns it into the family's type before the core draws. The fields copied here must
// match those copied in the service.
int ViewerChartFamilies::DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique,
                                                           long uniqueCount, int largestMarker, int localMarkers,
                                                           const GroupLegendPlace* place)
{
    ChartGroupLegendPlace at;
    // Without a place the defaults of ChartGroupLegendPlace stand. The core is given an address
    // either way, so it does not have to deal with a null.
    if (place) {
        at.legend = place->legend;
        at.markerList = place->markerList;
        at.groupOrder = place->groupOrder;
        at.sourceOrder = place->sourceOrder;
        at.itemHeight = place->itemHeight;
    }
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    return ::DrawTheGroupLegendOfTheScatter(context, port, unique, uniqueCount, largestMarker, localMarkers, &at);
}

// ---- the matrix scatter's print drawer and the border-axis records the viewer frees

void ViewerChartFamilies::NewMatrixScatterPrintOrPict() { RunTheChartFamilyPrint(&::NewMatrixScatterPrintOrPict); }

// Frees the axis rectangles kept in the viewer's matrixDrawing. The context points at that same
// record, so what a matrix scatter noted there while drawing is what is released here.
void ViewerEditCommands::DeleteTheStackForAxisRecanglesOfMatrixScatter()
{
    ::DeleteTheStackForAxisRecanglesOfMatrixScatter(matrixDrawing);
}

// ---- the mosaic matrix's print drawer, tile records and tile clicks, which the viewer's
// construction, click engine, exports, benchmarks and tests reach here

void ViewerChartFamilies::NewMatrixMosaicPrintOrPict() { RunTheChartFamilyPrint(&::NewMatrixMosaicPrintOrPict); }

// The pointer comes without a type and the cast does not check it, so it must really be a
// MosaicCellInfo. Freeing goes through the mosaic family's own function, which keeps the knowledge
// of the record's contents in one place.
void ViewerChartFamilies::DeleteMosaicCellInfo(void* cell) { FreeMosaicCellInfo(static_cast<MosaicCellInfo*>(cell)); }

// Passes a click to the mosaic family under a screen context, as clicks happen on screen only. The
// click part of that context leads to the viewer's selection fields, so what the family sets there
// is still in place after the context has gone.
int ViewerChartFamilies::ServiceIfNecessaryTheMosaicChart(Point point)
{
    ViewerChartServices services(this);
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    return ::ServiceIfNecessaryTheMosaicChart(context, point);
}

// ---- the 3-D axis mapping of the scatter chart with walls, which its drawing, the 3-D axis
// dialog and tests reach on the viewer

int ViewerChartFamilies::Set3DGraphicsPortInLogarithmicModeForX(int on, double minimum, double maximum)
{
    // The X, Y and Z versions differ just in the axis key. ApplyLogDistortionIfRequiredX uses the
    // same key, so switching the mode here affects the X coordinates passed there and leaves the
    // other two axes alone.
    return Set3DGraphicsPortInLogarithmicMode(kThreeDLogX, on, minimum, maximum);
}
int ViewerChartFamilies::Set3DGraphicsPortInLogarithmicModeForY(int on, double minimum, double maximum)
{
    return Set3DGraphicsPortInLogarithmicMode(kThreeDLogY, on, minimum, maximum);
}
int ViewerChartFamilies::Set3DGraphicsPortInLogarithmicModeForZ(int on, double minimum, double maximum)
{
    return Set3DGraphicsPortInLogarithmicMode(kThreeDLogZ, on, minimum, maximum);
}
// Replaces the coordinate in place, so each value should pass through once; a second call would
// take the distorted value as its input. A null pointer is skipped.
void ViewerChartFamilies::ApplyLogDistortionIfRequiredX(double* c)
{
    if (c) *c = ThreeDLogDistortion(kThreeDLogX, *c);
}
void ViewerChartFamilies::ApplyLogDistortionIfRequiredY(double* c)
{
    if (c) *c = ThreeDLogDistortion(kThreeDLogY, *c);
}
void ViewerChartFamilies::ApplyLogDistortionIfRequiredZ(double* c)
{
    if (c) *c = ThreeDLogDistortion(kThreeDLogZ, *c);
}
// Each pointer is tested on its own, so a caller can distort one or two coordinates by passing
// null for the rest.
void ViewerChartFamilies::ApplyLogDistortionIfRequired(double* x, double* y, double* z)
{
    ApplyLogDistortionIfRequiredX(x);
    ApplyLogDistortionIfRequiredY(y);
    ApplyLogDistortionIfRequiredZ(z);
}
// Changes the three coordinates in place, using the chart's 3-D axis record and the viewer's
// inverse settings. The input should be data coordinates, not ones already mapped to the scene.
void ViewerChartFamilies::ThreeDWallsScenePoint(double* x, double* y, double* z)
{
    ::ThreeDWallsScenePoint(chart.threeDAxis, inverseHonour, x, y, z);
}
// The parameters are copies, so the mapping does not touch the caller's data. As it issues one
// vertex, it belongs between glBegin and glEnd, and the colour and normal must be set before it.
void ViewerChartFamilies::glTarnoVertex3d(double x, double y, double z)
{
    ThreeDWallsScenePoint(&x, &y, &z);
    glVertex3d(x, y, z);
}
// The variable list and its count go in by address and can both be changed. The two versions run
// one search and differ only in the order of the suffixes: \"_2\" before \"_1\" here, the reverse
// in the inverse form.
int ViewerChartFamilies::FillInX2Y2AndZ2IndicesIfPossible(long* variables, long* count)
{
    return FindThePartnerVariables(chart.dataView, variables, count, "_2", "_1");
}
int ViewerChartFamilies::FillInX2Y2AndZ2IndicesIfPossible_Inverse(long* variables, long* count)
{
    return FindThePartnerVariables(chart.dataView, variables, count, "_1", "_2");
}
// The wall data range the 3-D axis dialog reads before it accepts a logarithmic axis.
void ViewerDrawingLoop::SetActualMinMaxValuesForThreeDSpinWall(double xMin, double xMax, double yMin, double yMax,
                                                               double zMin, double zMax)
{
    // The order of this array is the layout of wallDataRange: minimum then maximum, for X, Y and Z
    // in turn. For ranges 0 to 10, -5 to 5 and 1 to 100, place 3 holds 5 and place 4 holds 1. The
    // reader below lists its pointers in the same order, so the two must change together.
    const double values[6] = {xMin, xMax, yMin, yMax, zMin, zMax};
    for (int k = 0; k < 6; ++k) wallDataRange[k] = values[k];
}
// Returns the range last stored by the setter, which is the one from the latest walls that
// reported it. Null pointers are skipped, so a caller can ask for a single limit.
void BXGraphicsViewerWindow::GetActualMinMaxValuesForThreeDSpinWall(double* xMin, double* xMax, double* yMin,
                                                                    double* yMax, double* zMin, double* zMax)
{
    double* out[6] = {xMin, xMax, yMin, yMax, zMin, zMax};
    for (int k = 0; k < 6; ++k)
        if (out[k]) *out[k] = wallDataRange[k];
}

// ---- the contour family's parts for its charts still drawn through the viewer

void DrawTheContourColourBar(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output, double zmin,
                             double zmax, int logarithmic, const char* title, long formatVariable)
{
    // Here the output comes from the caller and not from renderingOutput, so the caller must pass
    // the output it is really drawing for. The point passes further down take it from the viewer
    // instead.
    ViewerChartServices services(v);
    ChartContext c = services.ContextFor(output, 0);
    DrawTheContourColourBar(c, port, zmin, zmax, logarithmic, title, formatVariable);
}

void DrawTheContourColourBar(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output,
                             const ContourColourBar& bar)
{
    ViewerChartServices services(v);
    ChartContext c = services.ContextFor(output, 0);
    // The context as first argument selects the family's overload; with the viewer there the
    // function would call itself.
    DrawTheContourColourBar(c, port, bar);
}

void DrawTheContourPointPasses(BXGraphicsViewerWindow* v, const SeriesPassInput& in, bool markers)
{
    ViewerChartServices services(v);
    ChartContext c = services.ContextFor(v->drawing.renderingOutput ? ChartOutput::Print : ChartOutput::Screen, 0);
    DrawTheContourPointPasses(c, in, markers);
}

// The world of the rectangle, widened along the pane's longer side so its units are square
// in pixels (the ternary and round charts through their services, the viewer's own tests).
void ViewerChartFamilies::SetWorldForTernaryDiagram(GraphicsPort* port, double xMin, double yMin, double xMax,
                                                       double yMax)
{
    if (!port) return;
    // Turned into double before subtracting, so the subtraction cannot overflow an integer type
    // and the ratios below are not cut to whole numbers.
    const double w = static_cast<double>(chart.frame.right) - chart.frame.left;
    const double h = static_cast<double>(chart.frame.bottom) - chart.frame.top;
    // A pane of one pixel or less, or with its edges reversed, has no useful ratio and could lead
    // to a division by zero. The port still gets a valid world from 0 to 1, so later drawing calls
    // have something to map with.
    if (w <= 1 || h <= 1) {
        port->World(0, 0, 1, 1);
        return;
    }
    // On a tall pane the Y range grows by the factor h / w, half of the growth at each end, so the
    // figure stays centred. A pane 200 wide and 400 high with a world of 0 to 1 gives a = 0.5 and
    // Y from -0.5 to 1.5: 200 pixels a unit both ways. X and Y ranges must be equal on entry for
    // this to come out square, as each is scaled from its own length.
    if (h > w) {
        const double a = ((h / w) * (yMax - yMin) - (yMax - yMin)) * 0.5;
        port->World(xMin, yMin - a, xMax, yMax + a);
    } else {
        // Half the widening in X; in this block v is a number and not the viewer. A pane of 600 by
        // 300 with a world of 0 to 1 gives 0.5, so X runs from -0.5 to 1.5. A square pane comes
        // here too, gets 0 and keeps the world as passed.
        const double v = ((w / h) * (xMax - xMin) - (xMax - xMin)) * 0.5;
        port->World(xMin - v, yMin, xMax + v, yMax);
    }
}

// ---- the gridder's grids, which tests and benchmarks build through the viewer

double** ViewerChartFamilies::CreateMatrixForSimpleGridder(double* x, double* y, double* z, long n, long nx, long ny,
                                                              long maxPoints, int selection, double radius, int weight,
                                                              double x0, double y0, double dx, double dy)
{
    // The viewer's checkbox 0 is read at the moment of the call and counts as on only when it is
    // exactly 1. Two calls with the same data can therefore give different grids if the box was
    // changed in between.
    return gridder_chart::GridByInverseDistance(x, y, z, n, nx, ny, maxPoints, selection, radius, weight, x0, y0, dx,
                                                dy, GetPallettesCheckBoxValue(0) == 1, true);
}

// Unlike the inverse distance grid this one reads no setting of the viewer, so its result follows
// from the arguments alone.
double** ViewerChartFamilies::CreateFrequencyMatrixForSimpleGridder(double* x, double* y, double* z, long n, long nx,
                                                                       long ny, double x0, double y0, double dx,
                                                                       double dy)
{
    return ::CreateFrequencyMatrixForSimpleGridder(x, y, z, n, nx, ny, x0, y0, dx, dy);
}
