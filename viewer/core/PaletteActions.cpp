// The palette's action buttons. Most raise a request that the drawer of the active chart
// serves at its next drawing; the drawing area is invalidated so that the drawing comes.
#include "viewer/core/ViewerDialogs.h"

#include "foundation/log/ErrorLog.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "viewer/records/ChartTypeTable.h"

namespace {
// The stored value overwrites a request that is still waiting: mosaic raised to 1 and then to -1
// before a drawing leaves -1. Requests with one meaning use the default 1, others pass a code.
void Raise(int32_t* request, int32_t value = 1)
{
    *request = value;
}
} // namespace

// Row and button are read per chart type, so the same pair means different things for different
// types. A case either raises a request and sets invalidate, or calls a dialog, label or reorder
// method at once and leaves invalidate false. A new case that raises a request must also set
// invalidate, or nothing here brings the drawing that serves it.
void ViewerDialogs::ReportToViewerActionButtonClicked(int row, int button)
{
    PaletteActionRequests& a = actionRequests;
    ViewerRequestsAndQueues& r = requests;
    const int type = chart.chartType;
    bool invalidate = false;
    // A row of -30000 enters this branch whatever chart type is loaded; other rows reach it only
    // for bxFullKaplanMeyer.
    if (type == bxFullKaplanMeyer || row == -30000) {
        // The destination travels as the value of the request itself. Anything but 1 counts as 2,
        // so a stored 0 still raises a nonzero request.
        const int32_t d = a.kaplanMeierDestination == 1 ? 1 : 2;
        // Cleared on each click before the buttons are looked at. Without this, the 1 left by
        // button 20 would still be set when button 2 raises the same statistics request.
        r.pairwiseLogRank = 0;
        if (button == 0) Raise(&r.lifeTableRequest, d);
        if (button == 1) Raise(&r.logRankTableRequest, d);
        if (button == 2 || button == 20) Raise(&r.logRankStatisticsRequest, d);
        if (button == 20) r.pairwiseLogRank = 1;
        invalidate = true;
    } else {
        switch (type) {
        case bxStructuralContourID:
        case bxStructuralScatterID:
        case bxStructuralRoseID:
        case bxStereoLineamentID:
            Raise(&r.structuralTableRequest);
            invalidate = true;
            break;
        case bxMosaicMatrixChart:
            // Both buttons share one field and differ by sign, so the later click wins.
            if (button == 0) Raise(&a.mosaic, 1);
            if (button == 1) Raise(&a.mosaic, -1);
            invalidate = true;
            break;
        case bxTheMatrixScatterID:
            if (button == 0) Raise(&a.matrixScatter);
            // The reset acts on the loaded record at once and is skipped when there is none; the
            // redraw is asked for either way.
            if (button == 1 && chart.matrixScatter) chart.matrixScatter->ResetAllTitleOffsets();
            invalidate = true;
            break;
        case bxFryChartID:
            Raise(&a.fryDiagram);
            invalidate = true;
            break;
        case bxTheDensitycatterID:
            Raise(&a.densityWorksheet);
            invalidate = true;
            break;
        case bxGridder:
            Raise(&a.griddingWorksheet);
            invalidate = true;
            break;
        case bxTheFirstVectorPlotID:
        case bxTheSecondScatterVectorPlotID:
            Raise(&r.vectorSummaryTableRequest);
            invalidate = true;
            break;
        case bxLogisticRegressionChart:
            if (row == 0) { Raise(&a.logisticSummary); invalidate = true; }
            break;
        case bxROCChart:
            if (row == 0) { Raise(&a.rocSummary); invalidate = true; }
            break;
        case bxMultiLineMultiVarDiagram:
        case bxMultiLineMultiVarDiagram2:
        case bx_VAS_ODI_TimeSeries:
        case bxMultiLineMultiVarDiagram3:
            if (row == 0 && button == 0) DoViewerReorderVariablesForSpiderChart();
            if (row == 0 && button == 1) { Raise(&a.multiLine, 1); invalidate = true; }
            // The second row counts for this one type only. Its code 2 goes into the same field as
            // code 1 above, so only the later of the two clicks is kept.
            if (type == bxMultiLineMultiVarDiagram3 && row == 1 && button == 0) {
                Raise(&a.multiLine, 2);
                invalidate = true;
            }
            break;
        case bxSimpleObjectPieID:
        case bxSimpleObjectTrianglePieID:
        case bxSimpleObjectSquarePieID:
        case bxPieNew3D_BS_ID:
        case bxDonutNew3D_BS_ID:
            // The label switches run directly and no redraw is asked for at the end of this
            // method.
            if (button == 0) DoViewerSetAllLabelsOn();
            if (button == 1) DoViewerSetAllLabelsOff();
            break;
        case bxSpiderID:
        case bx_MultiComparisonFreescale_TimeSeries:
            if (row == 0 && button == 0) DoViewerReorderVariablesForSpiderChart();
            break;
        case bxWindRoseFrequencyDiagram:
            if (row == 0)
                SetWindRoseBinPropertiesFromButtonClick();
            else
                Core_Sys_Beep(100);
            break;
        case bxBarAreaLineCat_Y_Value_X_Cat_ID:
        case bxBarAreaLineCat_X_Value_Y_Cat_ID: SetDatumForColumnAndBarChartFromButtonClick(); break;
        case bxContourMapID:
        case bxContourMapID_Thematic:
            if (row == 0) SetMatrixContour_Z_Range_Filter_PropertiesFromButtonClick();
            break;
        case bxUnivariateHistHorisontalID:
        case bxUnivariateHistverticalID:
            if (row == 0) {
                SetHistogramBinPropertiesFromButtonClick();
            } else {
                // In rows other than 0, button 0 raises the table request and every other button
                // the worksheet request.
                Raise(button == 0 ? &r.univariateHistogramTableRequest : &a.histogramWorksheet);
                invalidate = true;
            }
            break;
        case bxTheBlandAltmanScatterID:
            if (row == 0) {
                Raise(button == 0 ? &r.blandAltmanTableRequest : &a.blandAltmanWorksheet);
                invalidate = true;
            }
            break;
        case bxQCChartFamilyChartID:
            if (row == 0 && (button == 0 || button == 1)) SetMeanAndStdevAndCLForQC();
            if (row == 1) {
                // The button is the array index here, so it must be checked to be 0 or 1 first.
                if (button == 0 || button == 1) Raise(&a.controlChart[button]);
                invalidate = true;
            }
            break;
        case bxUnivariateCategoricalHistHorisontalID:
        case bxUnivariateCategoricalHistverticalID:
            Raise(button == 0 ? &r.categoricalHistogramTableRequest : &a.categoricalHistogramWorksheet);
            invalidate = true;
            break;
        case bxVoronoiDiagramID:
            Raise(&a.voronoiWorksheet);
            invalidate = true;
            break;
        case bxThematicPolygonChart:
            Raise(&a.thematicPolygonWorksheet);
            invalidate = true;
            break;
        case bxPointFrequencyInPolygonID:
            // The button is not looked at: row 0 raises the first entry, any other row the second.
            Raise(&a.pointsInPolygon[row == 0 ? 0 : 1]);
            invalidate = true;
            break;
        default: break;
        }
    }
    // Asked for once, after the requests are stored, so that the drawing finds them.
    if (invalidate) InvalidateDrawingArea();
}
