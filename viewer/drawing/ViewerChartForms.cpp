// The viewer's own forms of the chart passes its chart services answer with.
#include "viewer/drawing/ViewerChartForms.h"

#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "charts/common/SeriesChartPasses.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

void OrderTheObjectsByTheNameOrder(BXGraphicsViewerWindow* viewer, DefinedDataArrays* data)
{
    if (!data) return;
    const long m = data->GetNumberOfDefinedObjects();
    if (m > 255) return;
    uint8_t* order = viewer->chart.orderMaps[BXGraphicsViewerWindow::kOrderMapGeneral];
    EnshureThisPointerListCanBeUsed(order, m);
    data->TryToReorderObjectsAccordingToThisList(order, 255);
}

void ObtainTheBinaryChartRanges(BXGraphicsViewerWindow* viewer, DefinedDataArrays* data, ChartOutput output,
                                BinaryChartRanges* r)
{
    double *actualMin = nullptr, *actualMax = nullptr, *min = nullptr, *max = nullptr, *step = nullptr;
    double *logMin = nullptr, *logMax = nullptr;
    data->GetActualMinMaxValues(&actualMin, &actualMax);
    data->GetPolishedMinMaxAndStepValues(&min, &max, &step);
    data->GetPolishedMinMaxValuesForLogScale(&logMin, &logMax);
    if (!actualMin || !actualMax || !min || !max || !step) return;
    r->xMin = min[0];
    r->xMax = max[0];
    r->xStep = step[0];
    r->yMin = min[1];
    r->yMax = max[1];
    r->yStep = step[1];
    double lx0 = logMin ? logMin[0] : UNDEFINED_VALUE, lx1 = logMax ? logMax[0] : UNDEFINED_VALUE;
    double ly0 = logMin ? logMin[1] : UNDEFINED_VALUE, ly1 = logMax ? logMax[1] : UNDEFINED_VALUE;
    r->drawingMode = viewer->GetNewAxisPropertyForBinaryAxis(&r->xMin, &r->xMax, &r->xStep, &r->yMin, &r->yMax,
                                                             &r->yStep, &lx0, &lx1, &ly0, &ly1, actualMin[0],
                                                             actualMax[0], actualMin[1], actualMax[1], -1, -1,
                                                             nullptr);
    // The active chart's axes keep the data's extremes for the axis dialogs; on screen only.
    AxisProperty* axes = viewer->drawing.currentAxis;
    if (output == ChartOutput::Screen && axes && viewer->drawing.drawingActiveChart) {
        const double* positive = data->GetActualMinPositiveValues();
        const double px = positive ? positive[0] : actualMin[0], py = positive ? positive[1] : actualMin[1];
        axes->SetActualMinMaxValues(actualMin[0], actualMin[1], actualMax[0], actualMax[1], actualMin[0], actualMin[1],
                                    actualMax[0], actualMax[1], px, py, px, py);
    }
    if (BXVirtualDataBase* view = viewer->chart.dataView)
        view->SetPlotMinMaxStepForVariables(actualMin[0], actualMin[1], 0, actualMax[0], actualMax[1], 0, r->xMin,
                                            r->yMin, 0, r->xMax, r->yMax, 0);
}

void SetUpTheSeriesChartWorld(BXGraphicsViewerWindow* v, GraphicsPort* port, const SeriesChartRanges& r,
                              AxisProperty* axes, ChartOutput output, char* firstTitle, char* secondTitle)
{
    port->BeginDrawing(v->GetWindowPtr(), 1);
    const double mx = (r.xMax - r.xMin) * v->chart.borderX, my = (r.yMax - r.yMin) * v->chart.borderY;
    port->World(r.xMin - mx, r.yMin - my, r.xMax + mx, r.yMax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    if (axes) {
        if (v->chart.axes2DDrawn) port->DrawXYAxis(axes);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else {
        char empty[1] = {0};
        if (v->chart.axes2DDrawn) port->DrawXYAxis(r.xMin, r.yMin, r.xMax, r.yMax, r.xStep, r.yStep);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(14);
        port->DrawXYAxisLabels(r.xMin, r.yMin, r.xMax, r.yMax, r.xStep, r.yStep, firstTitle ? firstTitle : empty,
                               secondTitle ? secondTitle : empty);
    }
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->SetFont(static_cast<short>(0));
    if (output == ChartOutput::Screen) v->BuildAxisRectangles(port, r.xMin, r.yMin, r.xMax, r.yMax);
}

void DrawTheFilterRegionsInRegions(BXGraphicsViewerWindow* v, GraphicsPort* port, const Rect& plot, RgnHandle saved,
                                   RgnHandle clip, const char* xName, const char* yName, const char* tag)
{
    if (v->pages.loadedChart < 0) {
        SendCharMessage(tag);
        Core_Sys_Beep(100);
    } else if (v->ShouldWeDrawRegionsWhichMatchVariables(v->pages.loadedChart) && TheGlobalApplicationClass) {
        GetClip(saved);
        RectRgn(clip, &plot);
        SectRgn(clip, saved, clip);
        SetClip(clip);
        FilterStore* store = TheGlobalApplicationClass->GetFilterStore();
        SearchableBxNamedObjectList* regions = store ? store->GetPointerToRegionList() : nullptr;
        for (int32_t i = 0; regions && i < regions->Howmany(); i++) {
            auto* region = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i));
            if (!region) continue;
            region->DrawTheFilterIfVariablesMatch(port, xName, yName, nullptr);
            port->DrawPolyLine(nullptr);
        }
        SetClip(saved);
    }
}

void RunThePagePrintAroundTheChart(BXGraphicsViewerWindow* viewer, const std::function<void()>& chart)
{
    viewer->drawingObjectsBelowChart = 1;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
    chart();
    viewer->drawingObjectsBelowChart = 0;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
}
