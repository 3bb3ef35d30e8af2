// What the viewer does with the replies of its axis dialogs. A chart's own dialog gives its
// edited axes to the chart: the 2-D and mosaic dialogs through the chart's plot template
// (the record of what the user set, which every later drawing of the chart reads), the
// others into the chart's own records; their Apply items store the same and redraw, their
// Cancel gives back the records as installed. The same dialogs opened on the viewer's
// defaults pages give the viewer's default records on OK.
#include "viewer/core/ViewerDialogs.h"

#include "app/application/ApplicationEventLoop.h"
#include "app/application/HeadlessApplication.h"
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/PieChartAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/StratigraphyAxisDialog1.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes/TernaryAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "viewer/interaction/ColumnGraphScale.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <functional>
#include <memory>
#include <new>

namespace {
// Both items belong to the 2-D and mosaic dialogs: the first stores the edits in the preview
// template and redraws, the second redraws without storing.
constexpr short kAxesPreviewItem = 110;
constexpr short kAxesRedrawItem = 135;
constexpr long kMosaicChart = 94;

bool OkOrCancel(short item) { return item == 1 || item == 2; }

// Where a closing dialog stood is kept for the next time it opens.
void RememberWhereItStood(BaseDialog* dialog, short item)
{
    // The event loop is asked only when there is an application object; without one the position
    // is not kept.
    if (OkOrCancel(item) && TheGlobalApplicationClass) TheApplicationEventLoop()->SeeIfWeShouldStoreWindowPosition(dialog);
}
} // namespace

// The pointer is cleared as well as deleted, because the next preview looks at it to decide
// between editing a template and making one.
void ViewerDialogs::DeleteTheAxisDialogPreviewTemplate()
{
    delete AxisDialogPreviewTemplate;
    AxisDialogPreviewTemplate = nullptr;
}

// Hands the dialog's axes to a plot template through fill, which answers 0 on failure. A template
// that already has axes is edited in place. Otherwise new axes are built and filled, put into a
// new record, and that record becomes the preview or is installed among the templates. A failed
// fill is logged but does not stop the rest.
void ViewerDialogs::TakeTheAxesIntoThePlotTemplate(const std::function<int(AxisProperty*)>& fill,
                                                            bool preview, bool mosaicDialog)
{
    // OK looks past a preview to the chart's own template; a preview edits the one it made.
    if (!preview) DeleteTheAxisDialogPreviewTemplate();
    PlotTemplateRecord* existing =
        preview ? AxisDialogPreviewTemplate : DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    if (existing) {
        // A template found without axes is not edited: control falls through and a new record is
        // built.
        if (AxisProperty* axes = existing->GetAxisProperty()) {
            if (!fill(axes)) SendCharMessage("sd fail");
            return;
        }
    }
    std::unique_ptr<AxisProperty> axes(new (std::nothrow) AxisProperty);
    if (!axes) {
        SendCharMessage("Axisprop NULL");
        return;
    }
    using Insert = void (AxisProperty::*)(AxisPropertyItem*);
    // Fill is handed a property that already has an item for each of the four sides. If one cannot
    // be allocated, that side is logged and left out, and the others still go in.
    for (Insert insert : {&AxisProperty::InsertLowerXAxis, &AxisProperty::InsertUpperXAxis, &AxisProperty::InsertLeftYAxis,
                          &AxisProperty::InsertRightYAxis}) {
        auto* item = new (std::nothrow) AxisPropertyItem;
        if (!item) {
            SendCharMessage("Axispropitem NULL");
            continue;
        }
        (axes.get()->*insert)(item);
    }
    if (!fill(axes.get())) SendCharMessage("sd fail 2");
    std::unique_ptr<PlotTemplateRecord> record;
    if (mosaicDialog) {
        // Of the mosaic dialog's charts only the mosaic keeps a template.
        if (chart.chartType == kMosaicChart) record.reset(new (std::nothrow) PlotTemplateRecord(kMosaicChart));
        else SendCharMessage("BUG Axisdialog closing for undefined plotID");
    } else {
        record.reset(MakeAPlotTemplateRecordForTheActiveChart());
    }
    // Reached with no record when the chart is not the mosaic or when the record could not be
    // made. The new axes are still owned here and are freed on return.
    if (!record) {
        SendCharMessage("BSAAqqq");
        return;
    }
    // Ownership of the axes passes to the record, so they must not be used through the local
    // pointer after this.
    record->InstallAxisProperty(axes.release());
    if (preview) {
        AxisDialogPreviewTemplate = record.release();
        return;
    }
    // The record is lent for the call and released only once it has been accepted. If it is
    // refused, the local owner deletes it; releasing it earlier would leak it in that case.
    if (!InstallNewPlotTemplateRecord(record.get())) {
        SendCharMessage("BSqqq");
        return;
    }
    record.release();
}

// Answers true whenever the sender sits in one of the axis dialog slots, even if the item changes
// nothing, and false otherwise. Each branch checks the dialog's real class, separates the defaults
// pages from a chart's own dialog, and then stores according to the item.
bool ViewerDialogs::AxisDialogWasHit(BaseWindow* sender, short item)
{
    // Redraws for the branch's Apply item alone; OK and Cancel pass through without a redraw here.
    auto redrawOn = [this, item](short live) {
        if (item == live) InvalidateDrawingArea();
    };
    if (sender == dialogSlots.axes2D || sender == dialogSlots.mosaicAxes) {
        const bool mosaic = sender == dialogSlots.mosaicAxes;
        auto* twoD = dynamic_cast<Axis2DDialogNewMachO*>(sender);
        auto* mosaicDialog = dynamic_cast<Axis2DDialogNewMosaicDiagramMachO*>(sender);
        if (!twoD && !mosaicDialog) return true;
        // A preference level other than 0 marks a defaults page. Its record is written on OK
        // alone, so Cancel has nothing to undo.
        if (twoD && twoD->GetPreferenceLevel() != 0) {
            // The viewer's default 2-D axes, which new charts start from.
            if (item == 1 && factory.binary && !twoD->FillInTheModifiedAxisProperty(factory.binary))
                SendCharMessage("sd fail 222");
            return true;
        }
        BaseDialog* dialog = twoD ? static_cast<BaseDialog*>(twoD) : mosaicDialog;
        RememberWhereItStood(dialog, item);
        // The two dialog classes are reached through one callable, so the template code need not
        // know which is open. It is called before this method returns, while the dialog still
        // exists.
        auto fill = [twoD, mosaicDialog](AxisProperty* axes) {
            return twoD ? twoD->FillInTheModifiedAxisProperty(axes) : mosaicDialog->FillInTheModifiedAxisProperty(axes);
        };
        switch (item) {
        case 1:
            TakeTheAxesIntoThePlotTemplate(fill, false, mosaic);
            InvalidateDrawingArea();
            break;
        // Previews are written to the preview template only, so dropping it is enough to bring
        // back the chart's own axes.
        case 2:
            DeleteTheAxisDialogPreviewTemplate();
            InvalidateDrawingArea();
            break;
        // The first press makes the preview template and later presses refill it; the chart's own
        // template stays untouched until OK.
        case kAxesPreviewItem:
            TakeTheAxesIntoThePlotTemplate(fill, true, mosaic);
            InvalidateDrawingArea();
            break;
        case kAxesRedrawItem:
            InvalidateDrawingArea();
            break;
        default:
            break;
        }
        return true;
    }
    // The matrix scatter uses the same dialog class as the 2-D axes. Its defaults are handled
    // here, and a chart's own dialog is passed on with its item.
    if (sender == dialogSlots.matrixScatterAxes) {
        auto* dialog = dynamic_cast<Axis2DDialogNewMachO*>(sender);
        if (dialog && dialog->GetPreferenceLevel() != 0) {
            if (item == 1 && factory.matrixScatter && !dialog->FillInTheModifiedAxisProperty(factory.matrixScatter))
                SendCharMessage("sd fail 222");
            return true;
        }
        MatrixScatterAxesDialogWasHit(item);
        return true;
    }
    if (sender == dialogSlots.barSeriesAxes) {
        auto* dialog = dynamic_cast<BarSeriesDialogNewMachO*>(sender);
        if (!dialog) return true;
        // In a mode other than the chart's, the dialog edits the viewer's default record, which
        // takes the values on OK only.
        if (dialog->GetMode() != AttributeDialogBase::kChartInstanceMode) {
            if (item == 1 && factory.barSeries) dialog->FillInTheModifiedAxisProperty(factory.barSeries);
            return true;
        }
        RememberWhereItStood(dialog, item);
        // Cancel reads the record as installed, which the dialog has put back.
        if (OkOrCancel(item) || item == 4) dialog->FillInTheModifiedAxisProperty(&mirrors.barSeriesAxis);
        redrawOn(4);
        return true;
    }
    if (sender == dialogSlots.dendrogramAxes) {
        auto* dialog = dynamic_cast<ClusterAxisDialog*>(sender);
        if (!dialog) return true;
        const bool defaults = dialog->GetMode() != AttributeDialogBase::kChartInstanceMode;
        // The defaults page edits the application's tree record and a chart's dialog the chart's
        // own. Either can be null, also when there is no application object, and is tested before
        // use.
        ClusterDiagramParameters* tree = defaults ? (TheGlobalApplicationClass
                                                         ? TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultClusterDiagramProperties()
                                                         : nullptr)
                                                  : chart.cluster;
        if (!defaults) RememberWhereItStood(dialog, item);
        // Item 73 is Apply and counts only for a chart's dialog; on the defaults page OK alone
        // stores.
        const bool modified = item == 1 || (!defaults && item == 73);
        // Cancel has to write the original values back, since an earlier Apply may already have
        // put edits into the chart's record. The defaults page has no Apply, so its Cancel writes
        // nothing.
        const bool original = !defaults && item == 2;
        if (!tree || (!modified && !original)) return true;
        const int filled = modified ? dialog->FillInTheModifiedAxisProperty(tree->axes)
                                    : dialog->FillInTheOriginalAxisProperty(tree->axes);
        if (!filled) SendCharMessage("sd fail");
        // The tree's line width, line colour and label font live outside the axis record and need
        // a call of their own. It must take the same side, modified or original, as the axes did,
        // or the two would disagree.
        if (modified) dialog->FillInTheModifiedDendogramSpecifics(&tree->treeLineWidth, &tree->treeLineColour, tree->labelFont);
        else dialog->FillInTheOriginalDendogramSpecifics(&tree->treeLineWidth, &tree->treeLineColour, tree->labelFont);
        redrawOn(73);
        return true;
    }
    if (sender == dialogSlots.ternaryAxes) {
        // The defaults page has a class of its own and is tried first; a chart's dialog fails this
        // cast and goes on below.
        if (auto* defaults = dynamic_cast<TernaryAxisPrefDialog*>(sender)) {
            if (item == 1 && factory.ternary) defaults->GetAxisProperty(factory.ternary);
            // Item 30 makes the page the application's defaults; the dialog stays open.
            if (item == 30 && TheGlobalApplicationClass)
                if (TernaryAxisProperty* app = TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultTernaryAxisProperty())
                    defaults->GetAxisProperty(app);
            return true;
        }
        auto* dialog = dynamic_cast<TernaryAxisDialog*>(sender);
        if (!dialog) return true;
        RememberWhereItStood(dialog, item);
        if (!OkOrCancel(item) && item != 44) return true;
        TernaryAxisProperty& axes = chart.ternaryAxis;
        dialog->GetAxisProperty(&axes);
        // OK and Apply tie the three titles to the first three picks. On Cancel these fields stay
        // as GetAxisProperty left them.
        if (item != 2) {
            // The titles now belong to the variables plotted.
            axes.firstTitleVariable = chart.picks[0];
            axes.secondTitleVariable = chart.picks[1];
            axes.thirdTitleVariable = chart.picks[2];
        }
        redrawOn(44);
        return true;
    }
    if (sender == dialogSlots.pieAxes) {
        auto* dialog = dynamic_cast<PieChartAxisDialog*>(sender);
        if (!dialog) return true;
        RememberWhereItStood(dialog, item);
        if (!OkOrCancel(item) && item != 3) return true;
        // The dialog fills a copy, so the label placement in force can still be read from the
        // mirror when the 3-D types need it back. Writing straight into the mirror would lose it.
        PieAxisLineAndFontProperty edited = mirrors.pieAxis;
        dialog->FillInPieAxisPara(&edited);
        // The 3-D pie and donut keep their label placement: their dialog does not show it.
        if (chart.chartType == bxPieNew3D_BS_ID || chart.chartType == bxDonutNew3D_BS_ID) {
            edited.labelPosition = mirrors.pieAxis.labelPosition;
            edited.labelStyle = mirrors.pieAxis.labelStyle;
        }
        mirrors.pieAxis = edited;
        redrawOn(3);
        return true;
    }
    if (sender == dialogSlots.spiderAxes) {
        auto* dialog = dynamic_cast<SpiderAxisDialog*>(sender);
        if (!dialog) return true;
        if (dialog->GetMode() != AttributeDialogBase::kChartInstanceMode) {
            if (item == 1 && factory.spider) dialog->GetAxisProperty(factory.spider);
            return true;
        }
        RememberWhereItStood(dialog, item);
        // Item 34 is Apply. Cancel reads the record too, so that edits already applied are
        // replaced by what the dialog then gives.
        if (OkOrCancel(item) || item == 34) {
            dialog->GetAxisProperty(&chart.spiderAxis);
            // The parallel dot charts keep the value range the dialog shows.
            const int32_t t = chart.chartType;
            if (t == bx_MultiComparisonFreescale_TimeSeries || t == bx_MultiComparisonIndependentFreescale_TimeSeries) {
                // The range must have room for three values, and the dialog writes them in place
                // on OK, Cancel and Apply alike.
                double* kept = DotCombinationRange();
                dialog->GetExtremalValues(&kept[0], &kept[1], &kept[2]);
            }
        }
        redrawOn(34);
        return true;
    }
    if (sender == dialogSlots.columnGraphAxes) {
        // OK writes the scale into the sort column it was opened with; a chart without one
        // drops it. The close-down redraws the chart.
        auto* dialog = dynamic_cast<StratigraphyAxisDialog1*>(sender);
        if (!dialog || item != 1) return true;
        if (StratigraphicDiagramColumnDescription* column = TheColumnGraphsScaledColumn(chart.stratigraphicColumns)) {
            // The dialog takes the mode through an int pointer, so the field travels through a
            // local one and is written back after the call. The minimum, maximum and step are
            // written straight into the column.
            int mode = column->autoInserted;
            dialog->GetAxisProperty(&mode, &column->fixedMinimum, &column->fixedMaximum, &column->fixedStep);
            column->autoInserted = mode;
        }
        return true;
    }
    // Structural and polar axes share one dialog class. The slot decides which record is filled,
    // which item is Apply and whether the polar extras are read.
    if (sender == dialogSlots.structuralAxes || sender == dialogSlots.polarAxes) {
        const bool polar = sender == dialogSlots.polarAxes;
        StructAxisProperty* defaultsRecord = polar ? factory.polar : factory.structural;
        auto* dialog = dynamic_cast<StructAxisDialog*>(sender);
        // A sender that is not a chart's dialog may be a defaults page, which stores on OK if the
        // viewer has a default record for that kind.
        if (!dialog) {
            if (auto* defaults = dynamic_cast<StructAxisPrefDialogBase*>(sender))
                if (item == 1 && defaultsRecord) defaults->GetAxisProperty(defaultsRecord);
            return true;
        }
        RememberWhereItStood(dialog, item);
        // The Apply item differs between the two: 49 for polar axes, 42 for structural ones. Any
        // other item besides OK and Cancel leaves the chart's record alone.
        const short live = polar ? 49 : 42;
        if (!OkOrCancel(item) && item != live) return true;
        dialog->GetAxisProperty(polar ? &chart.polarAxis : &chart.structuralAxis);
        if (polar && item != 2) dialog->GetAxisPropertyExtrasForPolar(&chart.polarExtras);
        redrawOn(live);
        return true;
    }
    // The sender matched none of the axis slots, and nothing has been changed.
    return false;
}
