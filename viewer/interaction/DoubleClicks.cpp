// A double click on a chart opens the editor of the axis under the pointer. Which editor,
// and whether the point must lie on one of the four axis bands, depends on the active
// chart's type; charts edited from anywhere on the chart hand over to the axis-region
// dialogs. A double click that opens nothing goes on as a single click.
#include "viewer/core/ViewerInteraction.h"

#include "charts/scatter/MatrixScatterAxisRectangle.h"
#include "dialogs/axes/StratigraphyAxisDialog1.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "viewer/interaction/ColumnGraphScale.h"
#include "viewer/interaction/TriggeringAxisFrame.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr const char* kDoubleClickAxesTitle = "Chart Instance: Set Plot Axes Parameters";
constexpr const char* kColumnGraphTitle = "Set Parameters for Column Graph Axes";

char* DoubleClickTitle(const char* text) { return const_cast<char*>(text); }

bool ClickCodeIsOneOf(long c, std::initializer_list<long> set) { return std::find(set.begin(), set.end(), c) != set.end(); }

// Charts whose axes are edited in one dialog opened from anywhere on the chart.
bool EditedFromAnywhere(long chartType)
{
    return ClickCodeIsOneOf(chartType,
                            {bxTernaryScatterID, bxSimpleObjectPieID, bxContourTernaryID, bxSpiderID,
                             bxNormalizedBarSeries, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID,
                             bxPieNew3D_BS_ID, bxDonutNew3D_BS_ID, bxMultiLineMultiVarDiagram,
                             bxMultiLineMultiVarDiagram2, bxMultiLineMultiVarDiagram3, bx_VAS_ODI_TimeSeries,
                             bx_MultiComparisonFreescale_TimeSeries,
                             bx_MultiComparisonIndependentFreescale_TimeSeries}) ||
        ClickCodeIsOneOf(chartType,
                         {bx3DScatterID, bx3DSpinningScatterID, bx3DHistogramID, bxContour3DID, bxStructuralContourID,
                          bxStructuralScatterID, bxStructuralRoseID, bxHierClusterID, bxPolarDiagram, bxContour3DIDXY,
                          bxStereoLineamentID, bxMosaicMatrixChart, bxWindRoseFrequencyDiagram,
                          bxWindRoseStackedDiagram, bxWindRoseOverLapAreaDiagram, bxPolarScatterSeriesDiagram,
                          bxPolarStackedAreaDiagram});
}

bool HasTwoDimensionalAxes(long c)
{
    if (c < 0 || c > 145) return false;
    static constexpr long ranges[][2] = {{0, 3},     {7, 9},     {11, 12},   {14, 16},   {24, 30},  {33, 41},
                                         {45, 46},   {51, 57},   {76, 76},   {78, 78},   {80, 85},  {88, 89},
                                         {91, 93},   {95, 100},  {103, 108}, {110, 113}, {115, 119}, {125, 127},
                                         {129, 129}, {133, 133}, {135, 135}, {139, 140}, {144, 145}};
    for (const auto& r : ranges)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

// The names of a matrix side's variables, in the order the matrix draws them; null when
// the list cannot be made.
SearchableBxNamedObjectList* NamesOfTheSide(ViewerInteraction* v, int side)
{
    auto* names = new (std::nothrow) SearchableBxNamedObjectList;
    if (!names) return nullptr;
    long count = 0;
    const std::unique_ptr<long[]> variables(v->GetViewerToolsSelectionList(side, &count));
    for (long k = 0; variables && v->chart.dataView && k < count; ++k) {
        const char* name = v->chart.dataView->GetPointerToVariableName(variables[k]);
        int ok = 0;
        if (name) names->Insert(name, &ok);
    }
    return names;
}

} // namespace

AxisProperty* ViewerInteraction::TheAxesForTheAxisDialog(AxisProperty** masked)
{
    *masked = nullptr;
    AxisProperty* own = drawing.currentAxis;
    if (PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
        t && t->GetAxisProperty()) {
        AxisProperty* axes = t->GetAxisProperty();
        if (own) {
            // The template shows the ranges the chart draws with now.
            double v[12] = {};
            if (own->GetActualMinMaxValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                                           &v[10], &v[11]))
                axes->SetActualMinMaxValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
        }
        return axes;
    }
    if (!own) {
        SendCharMessage("@ %%%@io");
        return nullptr;
    }
    if (window.colourTheme == -1) return own;
    // Under a colour theme the dialog must not show the theme's colours as the chart's own.
    *masked = CreateAxisPropertyFromCurrentButMaskThemeWithDefault();
    return *masked ? *masked : own;
}

int32_t ViewerInteraction::MatrixScatterCellUnder(Point local)
{
    VoidPointerStack* cells = matrixDrawing.axisRectangles;
    for (int32_t k = 0; cells && k < cells->Howmany(); ++k)
        if (auto* cell = static_cast<MatrixScatterAxisRectangle*>(cells->GetItem(k)); cell && PtInRect(local, &cell->rectangle))
            return k;
    return -1;
}

int ViewerInteraction::OpenTheMatrixScatterCellAxisDialog()
{
    VoidPointerStack* cells = matrixDrawing.axisRectangles;
    SingleVariableParametersForMatrixScatter* parameters = chart.matrixScatter;
    const int32_t index = tracking.hoveredMatrixCell;
    if (!cells || !parameters || index < 0 || index >= cells->Howmany()) return 0;
    auto* cell = static_cast<MatrixScatterAxisRectangle*>(cells->GetItem(index));
    if (!cell) return 0;
    // The cell keeps a long variable name cut, while the matrix keys its axis entries by the
    // whole name: the dialog must edit the entry the drawing reads, not one of the cut name.
    std::string variable(cell->variableName, strnlen(cell->variableName, sizeof cell->variableName - 1));
    const long listed = chart.dataView ? chart.dataView->VariableKeptInFieldAs(variable.c_str(), sizeof cell->variableName) : -1;
    if (const char* whole = listed >= 0 ? chart.dataView->GetPointerToVariableName(listed) : nullptr) variable = whole;
    window.axisDialogRect = cell->rectangle;
    if (dialogSlots.matrixScatterAxes) {
        SendCharMessage("SinMat varr axis not nil");
        BringTheOpenDialogToFront(dialogSlots.matrixScatterAxes);
        return 0;
    }
    auto* dialog = new (std::nothrow) Axis2DDialogNewMachO(this, DoubleClickTitle(kDoubleClickAxesTitle), 0, 0, 0);
    if (!dialog) {
        SendCharMessage("Faild to build axis2d dia");
        return 0;
    }
    const Rect to = PlaceTheAxisDialogOver(dialog, cell->rectangle);

    // The cell's variable keeps its worksheet format on the axis.
    VariableFormatRec format{};
    format.decimals = 2;
    format.kind = kMenuNumber;
    if (VariableDescription* d =
            chart.dataView ? chart.dataView->GetVariableDescriptionForTableWindow(variable.c_str()) : nullptr) {
        format.kind = d->GetVariableMainTypeAsPositionInMenuList();
        SetNumericFormatForVariableFormatRec(&format, d->GetNumericFormat());
        format.decimals = static_cast<int32_t>(d->GetNumericFormatDecimalPlaces());
    }
    const auto kind = static_cast<WhichAxisAreWeGoingToDraw>(cell->kind);
    if (parameters->AddOrReplaceVariable(variable.data(), &format, cell->minimum, cell->minimum, cell->maximum,
                                         cell->maximum, cell->step, kind) == -1) {
        delete dialog;
        return 0;
    }
    // The instance form needs its own window; without one nothing could ever close it.
    if (!dialog->WasWindowCreationSuccessful()) {
        SendCharMessage("Faild to build axis2d dia");
        delete dialog;
        return 0;
    }
    dialog->ProvideActuallyUsedXandYVariableNameListForMatrixTakeOverOwnership(NamesOfTheSide(this, 0),
                                                                              NamesOfTheSide(this, 1));
    dialog->InstallTheInstance(parameters, variable.data(), kind);
    // Without a clone of its own the dialog has nothing to edit: it is never shown.
    if (!dialog->GetInstanceClone()) {
        delete dialog;
        return 0;
    }
    dialogSlots.matrixScatterAxes = dialog;
    well.axisDialogOpen[kAxisDialogFrom2D] = 1;
    FrameTheTriggeringAxisRectInTheWindow(GetWindowPtr(), window.axisDialogRect);
    ZoomOpenTheAxisDialog(dialog, cell->rectangle, to);
    return 1;
}

int ViewerInteraction::OpenTheColumnGraphAxisDialog(Point local)
{
    const Rect hot = window.axisHotRects[kColumnGraphAxisRect];
    if (!PtInRect(local, &hot)) return 0;
    window.axisDialogRect = hot;
    well.axisDialogOpen[kAxisDialogFromColumnGraph] = 1;
    if (dialogSlots.columnGraphAxes) {
        SendCharMessage("asasas axis not nil");
        BringTheOpenDialogToFront(dialogSlots.columnGraphAxes);
        return 0;
    }
    auto* dialog = new (std::nothrow) StratigraphyAxisDialog1(this, DoubleClickTitle(kColumnGraphTitle));
    if (!dialog) {
        well.axisDialogOpen[kAxisDialogFromColumnGraph] = 0;
        SendCharMessage("could not create ter ax dia");
        return 0;
    }
    dialogSlots.columnGraphAxes = dialog;
    const Rect to = PlaceTheAxisDialogOver(dialog, hot);
    FrameTheTriggeringAxisRectInTheWindow(GetWindowPtr(), window.axisDialogRect);
    // The sort column's scale; a chart without one starts from sample marks over 1 to 8 by 2.
    if (const StratigraphicDiagramColumnDescription* column = TheColumnGraphsScaledColumn(chart.stratigraphicColumns))
        dialog->InstallAxisProperty(column->autoInserted, column->fixedMinimum, column->fixedMaximum, column->fixedStep);
    else
        dialog->InstallAxisProperty(1, 1.0, 8.0, 2.0);
    ZoomOpenTheAxisDialog(dialog, hot, to);
    return 1;
}

int ViewerInteraction::HandleDoubleClickInDrawingArea(Point local)
{
    const long c = chart.chartType;
    if (c == bxNormalizedBarSeriesVerticalVersion) {
        if (dialogSlots.barSeriesAxes) return 0;
        OpenAxisDialogsForUnspecifiedAxisRegion();
        return 0;
    }
    if (EditedFromAnywhere(c)) {
        OpenAxisDialogsForUnspecifiedAxisRegion();
        return 0;
    }
    if (c == bxTheMatrixScatterID || c == bxTheCombinedMatrixScatterHistogramID)
        return OpenTheMatrixScatterCellAxisDialog();
    if (c == bxStratigraphic1ID) return OpenTheColumnGraphAxisDialog(local);
    if (!HasTwoDimensionalAxes(c)) return 0;

    // The bands in the builder's order: left Y, right Y, upper X, lower X. Near a corner
    // the later band wins.
    static constexpr int kAxisOfBand[4] = {1, 3, 2, 0};
    int axis = -1;
    Rect band{};
    for (int k = 0; k < 4; ++k)
        if (PtInRect(local, &window.axisHotRects[k])) {
            axis = kAxisOfBand[k];
            band = window.axisHotRects[k];
        }
    if (axis < 0) return 0;
    if (dialogSlots.axes2D) {
        SendCharMessage("Axis!  NULL before create");
        return 0;
    }
    // Chart 104 edits its axes in the dialog's variant form.
    Axis2DDialogNewMachO* dialog = c == bxSequenceToSequenceID
        ? new (std::nothrow) Axis2DDialogNewMachO(this, DoubleClickTitle(kDoubleClickAxesTitle), 0, 0)
        : new (std::nothrow) Axis2DDialogNewMachO(this, DoubleClickTitle(kDoubleClickAxesTitle));
    if (!dialog || !dialog->WasWindowCreationSuccessful()) {
        SendCharMessage("Faild to build axis2d dia");
        delete dialog;
        return 0;
    }
    // The dialog edits a clone of the axes; one that could not make it is not shown.
    AxisProperty* masked = nullptr;
    AxisProperty* axes = TheAxesForTheAxisDialog(&masked);
    if (axes) dialog->InstallAxisObject(axes, axis, nullptr);
    delete masked;
    if (!dialog->GetEditedRecord() && axes) {
        SendCharMessage("Faild to build axis2d dia");
        delete dialog;
        return 0;
    }
    dialogSlots.axes2D = dialog;
    window.axisDialogRect = band;
    well.axisDialogOpen[kAxisDialogFrom2D] = 1;
    const Rect to = PlaceTheAxisDialogOver(dialog, chart.axisHotRect);
    FrameTheTriggeringAxisRectInTheWindow(GetWindowPtr(), window.axisDialogRect);
    SendAxisSynchronisationMessages();
    ZoomOpenTheAxisDialog(dialog, band, to);
    return 1;
}
