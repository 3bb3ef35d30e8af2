// The stereogram charts: the scatter (22), lines or the poles of planes on an equal-area or
// equal-angle net, or planes as great circles, with the annotation, the orientation
// statistics' table, the best-fit plane and eigenvectors on request, halos, markers,
// labels and the marker legend; and the contoured stereogram (21), the same net with the
// density contours in place of the markers and a legend of the contour levels.
//
// Stages of a drawing: picks and data arrays (the drawing's own copy: the geometry engine
// rewrites them in place) → the data kind from the variables → the engine built (the
// pairs converted, the statistics computed) → the square world → annotation and table →
// net and primitive → best-fit plane and eigenvectors → projection → halos → hit list and
// markers or great circles → labels → legend.
#include "charts/structural/StereogramCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/structural/Stereographics.h"
#include "charts/structural/StructuralChartParts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartSettingCodes.h"

#include <cmath>
#include <memory>
#include <new>

namespace {

// The interval as the annotation prints it: whole percent, or none.
int WholePercent(double interval)
{
    return std::isfinite(interval) && interval >= 1 && interval < 1e6 ? static_cast<int>(interval) : -1;
}

// The contours in the chart's contour attributes (the stereogram's pair of colours and
// style); the number of levels drawn.
int DrawTheDensityContours(ChartContext& c, GraphicsPort* port, Stereographics* net, StructAxisProperty* record,
                           double interval)
{
    ContourAttributes& contour = c.chart.contour;
    LineAndLabelStyle& style = contour.styles[3];
    RGBColor line = contour.colours[6], label = contour.colours[7];
    style.fontName[sizeof style.fontName - 1] = 0;
    port->SetTextSize(style.pointSize);
    port->SetFontStyle(static_cast<BXFontStyle>(style.fontStyle));
    port->SetFont(style.fontName);
    port->PenThickness(style.penWidth, style.penWidth);
    port->RGBTextColor(&label);
    char* mask = nullptr;
    if (style.lineType != kNoSeriesLine && style.lineType >= 1 && style.lineType <= 24)
        mask = c.services.GetPointerToLineTypeCharArray(style.lineType - 1);
    net->ProvidingPointerToTheCharArrayWhichDefinesTheCountourLineType(mask);
    RGBColor* palette = c.services.ApplicationZmapColorPalette();
    const int32_t* switches = c.chart.familySwitches;
    return net->DrawContouredStructureDiagram(port, record, interval, switches[kStereoContourLabelsSwitch], 12, palette,
                                              switches[kStereoSingleColourSwitch], &line, &label);
}

// The legend of the contour levels, when levels were drawn in their palette colours.
void DrawTheContourLevelLegend(ChartContext& c, GraphicsPort* port, int levels, double interval)
{
    auto& chart = c.chart;
    c.pass.legendDrawn[0] = 0;
    if (levels <= 0 || !chart.legendOn || chart.familySwitches[kStereoSingleColourSwitch]) return;
    RGBColor* palette = c.services.ApplicationZmapColorPalette();
    if (!palette) return;
    ViewerStandardLegendProperty& look = chart.standardLegend;
    longRect& box = chart.legendRect[0];
    box.right = box.left + 80;
    GraphicsPort* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return;
    long width = 80, height = box.bottom - box.top, itemHeight = 0;
    DrawStructContourHeaderPreProcess(levels, interval, &width, &height, 500, 500, look.fontName,
                                      static_cast<BXFontStyle>(look.textStyle), look.textSize, &box,
                                      c.services.GetWindowPtr(), copy, &itemHeight);
    box.right = box.left + static_cast<int32_t>(width);
    box.bottom = box.top + static_cast<int32_t>(height);
    const bool screen = c.output == ChartOutput::Screen;
    longRect shown = ShowTheLegendInThePass(copy, box, screen, c.pass.globalOffset);
    chart.sliderSettings[kStereoContourLevelsSlider] = levels;
    RGBColor black{0, 0, 0};
    DrawContourStructHeader(levels, interval, palette, &black, -1, &shown, c.services.GetWindowPtr(), copy, &look);
    copy->EndDrawing();
    c.services.ForgetThePort(copy);
    delete copy;
    c.pass.legendDrawn[0] = 1;
}

}  // namespace

void DrawTheStereogramChart(ChartContext& c, GraphicsPort* port, bool contoured)
{
    auto& chart = c.chart;
    const ChartOutput output = c.output;
    if (!port || !chart.dataView) return;
    const bool screen = output == ChartOutput::Screen;
    int32_t picks[2] = {chart.picks[0], chart.picks[1]};
    if (!c.services.ChartVariablesAreChosen(picks, 2, output, port)) return;
    if (picks[0] == picks[1]) return TellThePaneOnScreen(c.services, screen, PaneInsufficientSelections, port);
    // The contoured chart frames the axis rectangle in print too (its own rule); the frame
    // is a screen aid, so output never shows it.
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(c, picks, 2, port));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(n, output);
    if (!hits) return;
    SeriesHitListRelease release{c, hits};

    const double interval = chart.sliderSettings[kStereoContourIntervalSlider];
    const int kind = c.services.WhatKindOfDataAreWeProvidingToStereographics(arrays, n);
    int kindAndOk = kind;
    // The statistics show in the screen's table and as the best-fit plane and eigenvectors:
    // a page printed without those takes none of them.
    const bool bestFit = c.services.GetPallettesCheckBoxValue(contoured ? 2 : 0) != 0;
    Stereographics net(arrays[0], arrays[1], n, &kindAndOk, screen || bestFit);
    if (kindAndOk != 1) return;

    StructAxisProperty* record = &chart.structuralAxis;
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    c.services.SetWorldForTernaryDiagram(port, -1.2, -1.2, 1.2, 1.2);
    port->AxisOrientation(0, 0);
    StructuralTextSetUp(port);
    if (screen) c.services.BuildAxisRectangles(port, -1.2, -1.2, 1.2, 1.2);
    net.SetProjectionType(record->equalAreaProjection ? kEqualAreaProjection : kEqualAngleProjection);
    {
        std::unique_ptr<SearchableBxNamedObjectList> list(net.DrawCircleWithAnnotation(
            port, record, 0, 1, data->GetDefinedVariableNames(), 0, contoured ? WholePercent(interval) : -1, 0));
        if (screen && *c.pass.activeChart) OfferTheCircleAsAxisRegion(c, *net.GetPointerToDeviceCircleRect(), 18);
        if (screen) c.services.BuildIfRequiredTheTableForThisStructDia(list.get());
    }
    if (record->netKind == 1)
        record->equalAreaProjection ? net.DrawEqualAreaNet(port, record) : net.DrawEqualAngleNet(port, record);
    else if (record->netKind == 2)
        record->equalAreaProjection ? net.DrawPolarEqualAreaNet(port, record) : net.DrawPolarEqualAngleNet(port, record);
    int levels = 0;
    if (contoured) levels = DrawTheDensityContours(c, port, &net, record, interval);
    net.DrawMainCircleOnly(port, record);
    if (bestFit) {
        net.DrawBestFitPlane(port, &chart.lineColour[0]);
        if (SymbolMod* marker = c.services.GetSymbol(50)) {
            marker->SetPortMagnification(port->GetPortMagnification());
            net.DrawEigenVectors(port, marker);
        }
    }
    net.ExecuteProjections();

    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), 1);
    in.objectMarkers = true;
    const longRect* pane = port->GetGraphicsPortlongRect();
    in.hitRect = Rect{static_cast<int16_t>(std::max(-32768, pane->top - 4)), static_cast<int16_t>(std::max(-32768, pane->left - 4)),
                      static_cast<int16_t>(std::min(32767, pane->bottom + 4)), static_cast<int16_t>(std::min(32767, pane->right + 4))};
    const SeriesRowMarks marks = PlotTheSeriesPoints(in, arrays[0], arrays[1], nullptr, n, true);
    in.anySelected = marks.selected;
    in.anyNamed = marks.named;
    port->PenThickness(1, 1);
    DrawTheSelectionHalos(c, in);
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    double* strikes = net.GetPointerToPlaneStrikeDegrees();
    double* meridians = net.GetPointerToPlaneDipDegreesToRight();
    if (contoured) {
        // Objects are not drawn: only their halos and labels show, and they can be hit.
    } else if (kind != kStereoLineTrendPlunge && c.services.GetPallettesCheckBoxValue(1) && strikes && meridians) {
        ObjectParameters** objects = data->GetTheObjectList();
        for (long i = 0; i < n; ++i) {
            RGBColor own = objects && objects[i] ? GetObjectSymbolColor(objects[i]) : black;
            net.DrawPlaneProjection(port, strikes[i], meridians[i], &own);
        }
    } else {
        // On pixels a marker that repeats its look on a pixel already painted is left out (10^6
        // poles have many to a pixel); a vector page keeps every marker.
        if (port->PaintsPixels()) in.onePerPixel = &in.hitRect;
        DrawTheSeriesMarkers(c, in);
    }
    DrawTheSeriesLabels(c, in);
    StructuralTextTearDown(port);
    port->SetPortTemporarilyIntoLinearMode();
    if (contoured)
        DrawTheContourLevelLegend(c, port, levels, interval);
    else
        DrawTheSeriesLegendStep(c, in, nullptr, nullptr);
}
