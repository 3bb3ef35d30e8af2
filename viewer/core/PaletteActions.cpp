// The palette's action buttons. Most raise a request that the drawer of the active chart
// serves at its next drawing; the drawing area is invalidated so that the drawing comes.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"

namespace {
void Raise(int32_t* request, int32_t value = 1)
{
    *request = value;
}
} // namespace

void BXGraphicsViewerWindow::ReportToViewerActionButtonClicked(int row, int button)
{
    PaletteActionRequests& a = actionRequests;
    ViewerRequestsAndQueues& r = requests;
    const int type = chart.chartType;
    bool invalidate = false;
    if (type == 51 || row == -30000) {
        const int32_t d = a.kaplanMeierDestination == 1 ? 1 : 2;
        r.pairwiseLogRank = 0;
        if (button == 0) Raise(&r.lifeTableRequest, d);
        if (button == 1) Raise(&r.logRankTableRequest, d);
        if (button == 2 || button == 20) Raise(&r.logRankStatisticsRequest, d);
        if (button == 20) r.pairwiseLogRank = 1;
        invalidate = true;
    } else {
        switch (type) {
        case 21: case 22: case 23: case 47: Raise(&r.structuralTableRequest); invalidate = true; break;
        case 94:
            if (button == 0) Raise(&a.mosaic, 1);
            if (button == 1) Raise(&a.mosaic, -1);
            invalidate = true;
            break;
        case 44:
            if (button == 0) Raise(&a.matrixScatter);
            if (button == 1 && chart.matrixScatter) chart.matrixScatter->ResetAllTitleOffsets();
            invalidate = true;
            break;
        case 86: Raise(&a.fryDiagram); invalidate = true; break;
        case 76: Raise(&a.densityWorksheet); invalidate = true; break;
        case 91: Raise(&a.griddingWorksheet); invalidate = true; break;
        case 45: case 46: Raise(&r.vectorSummaryTableRequest); invalidate = true; break;
        case 115:
            if (row == 0) { Raise(&a.logisticSummary); invalidate = true; }
            break;
        case 116:
            if (row == 0) { Raise(&a.rocSummary); invalidate = true; }
            break;
        case 128: case 131: case 136: case 132:
            if (row == 0 && button == 0) DoViewerReorderVariablesForSpiderChart();
            if (row == 0 && button == 1) { Raise(&a.multiLine, 1); invalidate = true; }
            if (type == 132 && row == 1 && button == 0) { Raise(&a.multiLine, 2); invalidate = true; }
            break;
        case 13: case 101: case 102: case 120: case 121:
            if (button == 0) DoViewerSetAllLabelsOn();
            if (button == 1) DoViewerSetAllLabelsOff();
            break;
        case 32: case 137:
            if (row == 0 && button == 0) DoViewerReorderVariablesForSpiderChart();
            break;
        case 122:
            if (row == 0)
                SetWindRoseBinPropertiesFromButtonClick();
            else
                Core_Sys_Beep(100);
            break;
        case 8: case 9: SetDatumForColumnAndBarChartFromButtonClick(); break;
        case 16: case 139:
            if (row == 0) SetMatrixContour_Z_Range_Filter_PropertiesFromButtonClick();
            break;
        case 11: case 12:
            if (row == 0) {
                SetHistogramBinPropertiesFromButtonClick();
            } else {
                Raise(button == 0 ? &r.univariateHistogramTableRequest : &a.histogramWorksheet);
                invalidate = true;
            }
            break;
        case 78:
            if (row == 0) {
                Raise(button == 0 ? &r.blandAltmanTableRequest : &a.blandAltmanWorksheet);
                invalidate = true;
            }
            break;
        case 110:
            if (row == 0 && (button == 0 || button == 1)) SetMeanAndStdevAndCLForQC();
            if (row == 1) {
                if (button == 0 || button == 1) Raise(&a.controlChart[button]);
                invalidate = true;
            }
            break;
        case 80: case 81:
            Raise(button == 0 ? &r.categoricalHistogramTableRequest : &a.categoricalHistogramWorksheet);
            invalidate = true;
            break;
        case 82: Raise(&a.voronoiWorksheet); invalidate = true; break;
        case 95: Raise(&a.thematicPolygonWorksheet); invalidate = true; break;
        case 103: Raise(&a.pointsInPolygon[row == 0 ? 0 : 1]); invalidate = true; break;
        default: break;
        }
    }
    if (invalidate) InvalidateDrawingArea();
}
