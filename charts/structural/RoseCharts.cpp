// The rose diagram (23) and the lineament diagram (47): one variable of directions or
// orientations in degrees, as petals per counting interval or as one radial line per
// object, on the full circle or its upper half, with the polar rays, the annotation and
// its table, and the mean-direction arrows on request. A marquee over the rose selects the
// objects of the petals it touches. Neither chart draws markers, a legend or a hit list:
// the hit list of the previous drawing stays.
//
// Stages: pick and data arrays → the 0 … 360 check → the geometry engine (degrees to
// radians) → the world (square, or the upper half's) → counts, rays and annotation → the
// net's axis region → petals (with the marquee test) or lines → arrows.
#include "charts/structural/RoseCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/structural/Stereographics.h"
#include "charts/structural/StructuralChartParts.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ViewerPaneErrorCondition.h"

#include <memory>
#include <new>

namespace {

// The pick, the arrays and the range check; null when the chart ends there (with its pane
// message on screen).
DefinedDataArrays* TheDirections(ChartContext& c, GraphicsPort* port)
{
    const ChartOutput output = c.output;
    const bool screen = output == ChartOutput::Screen;
    int32_t picks[1] = {c.chart.picks[0]};
    if (!OpenTheChartDrawing(c, picks, 1, output, port)) return nullptr;
    DefinedDataArrays* data = BuildChartDataArrays(c, picks, 1, port);
    if (!data) return nullptr;
    double *min = nullptr, *max = nullptr;
    if (data->GetActualMinMaxValues(&min, &max) && min && max && (min[0] < 0 || max[0] > 360)) {
        if (screen) c.services.DrawViewerGraphPaneTips(PaneDataOutOfRangeForRose, port);
        delete data;
        return nullptr;
    }
    return data;
}

}  // namespace

void DrawTheDirectionalChart(ChartContext& c, GraphicsPort* port, DirectionalChart which)
{
    auto& chart = c.chart;
    const ChartOutput output = c.output;
    if (!port || !chart.dataView) return;
    const bool screen = output == ChartOutput::Screen;
    const bool rose = which == DirectionalChart::Rose;
    StructAxisProperty* record = &chart.structuralAxis;
    // The lineament reads its options from the palette, the rose from its record and state.
    const bool full = rose ? record->fullCircleRose == 1 : c.services.GetPallettesPopupMenuValue(1) == 1;
    const bool axial =
        rose ? chart.familySwitches[kRoseAxialSwitch] != 0 : c.services.GetPallettesPopupMenuValue(0) == 2;
    const double bottom = full ? -1.2 : -0.24;
    std::unique_ptr<DefinedDataArrays> data(TheDirections(c, port));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);
    const long n = data->GetNumberOfDefinedObjects();
    int ok = 0;
    Stereographics s(data->GetDefinedDFPArrays()[0], n, &ok);
    if (ok != 1) return;

    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    if (full)
        c.services.SetWorldForTernaryDiagram(port, -1.2, -1.2, 1.2, 1.2);
    else
        SetWorldForHalfCircleRoseDiagram(chart, port, -1.2, -0.24, 1.2, 1.2);
    port->AxisOrientation(0, 0);
    StructuralTextSetUp(port);
    if (screen) c.services.BuildAxisRectangles(port, -1.2, bottom, 1.2, 1.2);
    s.SetCountingInterval(chart.binCounts[kRoseCountingIntervalBin]);
    s.SetProjectionType(record->equalAreaProjection ? kEqualAreaProjection : kEqualAngleProjection);
    char** names = data->GetDefinedVariableNames();
    RGBColor line = chart.lineColour[0];
    const int width = chart.lineWidth[0];
    const int showMean = rose ? record->meanDirection : c.services.GetPallettesCheckBoxValue(0);

    std::unique_ptr<SearchableBxNamedObjectList> list;
    if (rose) {
        const int max = s.GetMaxCountForRoseDiagram(full ? axial : 1);
        if (record->drawGreatCircles) full ? s.DrawPolarRays(port, record) : s.DrawPolarRaysUpperHalfCircle(port, record);
        list.reset(full ? s.DrawCircleWithAnnotation(port, record, 1, max, names, axial, -1, 0)
                        : s.DrawUpperHalfCircleWithAnnotation(port, record, 1, max, names, 1, 0));
    } else {
        s.GetMaxCountForRoseDiagram(full ? axial : 1);
        if (record->drawGreatCircles) full ? s.DrawPolarRays(port, record) : s.DrawPolarRaysUpperHalfCircle(port, record);
        port->PenThickness(width, width);
        if (full)
            s.DrawLineamentDiagramDiagram(port, record, &line, showMean, axial, &line);
        else
            s.DrawLineamentDiagramDiagramUpperHalf(port, record, &line, showMean, &line);
        s.GetMaxCountForRoseDiagram(full ? axial : 1);
        list.reset(full ? s.DrawCircleWithAnnotation(port, record, 1, -1, names, axial, -1, 1)
                        : s.DrawUpperHalfCircleWithAnnotation(port, record, 1, -1, names, 1, 1));
    }
    if (screen) c.services.BuildIfRequiredTheTableForThisStructDia(list.get());
    list.reset();
    const bool active = *c.pass.activeChart != 0;
    if (screen && active) OfferTheCircleAsAxisRegion(c, *s.GetPointerToDeviceCircleRect(), full ? 18 : 19);

    if (rose) {
        FillSelection kind = kFillWithColour;
        RGBColor fill{0, 0, 0};
        int pattern = 0;
        c.services.GetACopyOfFillColorAndPatternSettings(&kind, &fill, &pattern);
        std::unique_ptr<RGBColMod> colourFill;
        std::unique_ptr<PatternMod> patternFill;
        PatternDepotCoveringAllTypesOfPatterns patternRecord{};
        if (kind == kFillWithPattern && GetApplicationPattern(pattern, &fill, &patternRecord))
            patternFill.reset(new (std::nothrow) PatternMod(&patternRecord));
        if (!patternFill) {
            colourFill.reset(new (std::nothrow) RGBColMod(0, 0, 0));
            if (colourFill) colourFill->ChangeColor(&fill);
        }
        // Only a screen drawing of the active chart applies a pending marquee: a print or
        // another chart leaves the selection and the marquee as they are.
        longRect none{-1, -1, -1, -1};
        longRect* marquee = screen && active ? c.click.rect : &none;
        int tested = 0;
        ObjectParameters** objects = data->GetTheObjectList();
        s.roseSelectionColour = c.services.SelectedObjectColourOr(RGBColor{0, 0, 0});
        if (full)
            s.DrawRoseDiagram(port, record, &line, width, colourFill.get(), patternFill.get(), axial, &line, objects, 0,
                              screen && active ? 0 : 1, marquee, &tested, *c.click.removeFromSelection,
                              *c.click.addToSelection);
        else
            s.DrawRoseDiagramUpperhalf(port, record, &line, width, colourFill.get(), patternFill.get(), axial, &line,
                                       objects, 0, screen && active ? 0 : 1, marquee, &tested,
                                       *c.click.removeFromSelection, *c.click.addToSelection);
        // The selection changed: the sources hear of it after the pass, and the charts redraw
        // with it.
        if (tested) c.services.TheMarqueeChangedTheSelection();
    } else {
        port->PenThickness(width, width);
        if (full)
            s.DrawLineamentDiagramDiagramMeanDirection(port, record, &line, showMean, axial, &line);
        else
            s.DrawLineamentDiagramDiagramUpperHalfMeanDirection(port, record, &line, showMean, &line);
    }
    StructuralTextTearDown(port);
    c.pass.legendDrawn[0] = 0;
}

void SetWorldForHalfCircleRoseDiagram(const TheViewersSwapSpace& chart, GraphicsPort* port, double xmin, double ymin,
                                      double xmax, double ymax)
{
    if (!port) return;
    const double w = static_cast<double>(chart.frame.right) - chart.frame.left;
    const double h = static_cast<double>(chart.frame.bottom) - chart.frame.top;
    if (w <= 1 || h <= 1) {
        port->World(0, 0, 1, 1);
        return;
    }
    if (h * 1.666666666666666 > w) {
        const double l = ymax - ymin, grow = (h / w * 1.666666666666 * l - l) / 2;
        port->World(xmin, ymin - grow, xmax, ymax + grow);
    } else {
        const double l = xmax - xmin, grow = (w / h * 0.6 * l - l) / 2;
        port->World(xmin - grow, ymin, xmax + grow, ymax);
    }
}
