// The viewer's side of its movable-modal dialogs: a dialog reports each item hit here,
// the viewer applies what it says and asks the application for the close-down, and the
// close-down later deletes the dialog outside its own event handling. The slots are
// tested in a fixed order and the first one holding a dialog takes the hit.
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "dialogs/axes/The2DChartScaleDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/contour/CountorAttributeDialog.h"
#include "dialogs/legends/BubbleLegendDialog.h"
#include "dialogs/legends/ColorLegendDialog.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "dialogs/legends/StandardLegendDialog.h"
#include "dialogs/viewer/LegendEditors.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "dialogs/viewer/UserWindowSourceListGenerator.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/view/DataView.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {
constexpr int32_t kRectangleExportRequest = 1812;
constexpr int kImageFormat = 2;
constexpr int kPDFFormat = 3;
constexpr int kPICTFormat = 1;
constexpr short kMatrixAxesPreviewItem = 110;

// The 3-D axes: the defaults form gives the viewer's default record on OK; a chart's form
// gives the chart's record on OK, on Cancel (the record as installed) and on Apply, which
// redraws the chart, and its axes' settings are kept for the plotted variables.
void ReadTheThreeDAxisDialog(ViewerInteraction* viewer, ThreeDAxisDialog* dialog, short item)
{
    if (dialog->GetKind() == ThreeDAxisDialog::kDefaultsDialog) {
        if (item == 1 && viewer->factory.threeD) dialog->GetAxisProperty(viewer->factory.threeD);
        return;
    }
    if ((item == 1 || item == 2) && TheGlobalApplicationClass)
        TheApplicationEventLoop()->SeeIfWeShouldStoreWindowPosition(dialog);
    if (item != 1 && item != 2 && item != 70) return;
    dialog->GetAxisProperty(&viewer->chart.threeDAxis);
    viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&viewer->chart.threeDAxis);
    if (item == 70) viewer->InvalidateDrawingArea();
}

// The spider chart's variable order. The dialog shows the viewer's guide without owning
// it: whenever the guide is replaced the viewer hands the dialog the new one and the active
// chart's stored state follows it, so neither keeps a list that is gone.
class SpiderOrderReply {
public:
    SpiderOrderReply(ViewerInteraction* v, ReorderColumnsOrRowsDialog* d) : viewer(v), dialog(d) {}

    // The dialog's changed order becomes the guide's; 1 when the guide was rewritten.
    int ApplyTheNewOrder()
    {
        SearchableBxNamedObjectList* guide = viewer->mirrors.spiderOrder;
        const int32_t* order = dialog->GetPointerToTheLongListWithTheNewOrder();
        if (!guide || !order || dialog->GetLengthOfPointerArray() != guide->Howmany()) return 0;
        std::vector<long> positions(order, order + dialog->GetLengthOfPointerArray());
        return viewer->ReorderVariableNameListForSpiderChart(positions.data(), static_cast<long>(positions.size()));
    }
    // The order the dialog opened with comes back.
    void PutTheOpeningOrderBack()
    {
        std::unique_ptr<SearchableBxNamedObjectList> backup(dialog->GetOriginalBackupGiveUpOwnership());
        if (!backup) return;
        SearchableBxNamedObjectList* guide = viewer->mirrors.spiderOrder;
        viewer->mirrors.spiderOrder = backup.release();
        viewer->SpiderOrderGuideReplaced(guide);
        delete guide;
    }
    // "Delete History": the guide is built again from the chart's selections.
    void BuildTheGuideAgain()
    {
        SearchableBxNamedObjectList* guide = viewer->mirrors.spiderOrder;
        viewer->mirrors.spiderOrder = viewer->BuildTheVariableListToHandleOrderOfVariablesInSpiderChart();
        viewer->SpiderOrderGuideReplaced(guide);
    }

private:
    ViewerInteraction* viewer;
    ReorderColumnsOrRowsDialog* dialog;
};

// Whether an axis dialog edits the viewer's or the application's defaults, not a chart.
bool EditsTheDefaults(BaseWindow* w)
{
    if (auto* twoD = dynamic_cast<Axis2DDialogNewMachO*>(w)) return twoD->GetPreferenceLevel() != 0;
    if (dynamic_cast<TernaryAxisPrefDialog*>(w) || dynamic_cast<StructAxisPrefDialog*>(w) ||
        dynamic_cast<PolarAxisPrefDialog*>(w))
        return true;
    if (dynamic_cast<StructAxisDialog*>(w)) return false;
    if (auto* threeD = dynamic_cast<ThreeDAxisDialog*>(w)) return threeD->GetKind() == ThreeDAxisDialog::kDefaultsDialog;
    if (auto* other = dynamic_cast<AttributeDialogBase*>(w)) return other->GetMode() != AttributeDialogBase::kChartInstanceMode;
    return false;
}
} // namespace

void ViewerInteraction::DoWindowExport()
{
    if (exportDialog) return;
    char title[] = "Export";
    auto* dialog = new (std::nothrow) ExportPathDialog(this, title);
    if (!dialog) return;
    if (!dialog->WasWindowCreationSuccessful()) {
        delete dialog;
        return;
    }
    exportDialog = dialog;
    dialog->SetQuartzQuickDrawState(ShouldWeUseQuartzForGraphics());
    dialog->SetExportType(exportSettings[kExportFormatSetting]);
    dialog->ShowTheDialogAsSheet(this);
}

void ViewerInteraction::ExportAsTheSheetAsked(int format)
{
    exportSettings[kExportFormatSetting] = format;
    if (exportDialog) exportDialog->SetExportType(format);
    if (exporting.rectangleRequest == kRectangleExportRequest) {
        longRect frame{};
        BXOtherPlotObjects* rectangle = nullptr;
        if (IsASingleRectangleOtherObjectsSelected(&frame, &rectangle) && rectangle) {
            exporting.rectangleExportRunning = 1;
            const int outlined = rectangle->HasALine();
            // The rectangle marks the area; its outline is not part of what is exported.
            if (outlined) rectangle->RemoveLineWithoutReport();
            ApplicationCommands* app = TheApplicationCommands();
            if (app) app->SetViewerCopyOrExportFromRectangleState(1);
            DoWindowExportFromRectangle(&frame);
            if (app) app->SetViewerCopyOrExportFromRectangleState(0);
            if (outlined) rectangle->RestoreLineWithoutReport();
            exporting.rectangleExportRunning = 0;
        }
        exporting.rectangleRequest = 0;
        return;
    }
    exporting.rectangleRequest = 0;
    DoWindowExportAfterUserHasSelectedPathway();
}

// The new chart over the sources chosen for it: a pipeline of its own, drawn on top.
void ViewerInteraction::TakeTheSourcesOfTheNewChart(UserWindowSourceListGeneratorForViewer* chooser)
{
    ApplicationCommands* app = TheApplicationCommands();
    long count = 0;
    BaseWindow** windows = chooser->CreateAndGiveMeAListOfAllTheSelectedWindows(&count);
    if (!windows) {
        if (count) SendCharMessage("@ ghu 78");
        return;
    }
    char name[ApplicationCommands::kNewUserNameSize] = "";
    if (BXVirtualDataBase* view = app ? app->GetAppropriateVirtualDataBaseForUser(windows, count, name) : nullptr) {
        CreateNewChartUsingNewPipelineAndNewChartAttributes(view);
        UnselectAllPushButtons();
        AppendTheNewChartsAnchor();
        SetLocalMarkerInUse(1);
    }
    delete[] windows;
}

std::vector<BaseWindow**> ViewerDialogs::AllTheDialogSlots()
{
    DialogSlots& d = dialogSlots;
    std::vector<BaseWindow**> slots;
    for (BaseDialog** slot :
         {&d.axes2D, &d.matrixScatterAxes, &d.barSeriesAxes, &d.dendrogramAxes, &d.ternaryAxes, &d.structuralAxes,
          &d.polarAxes, &d.spiderAxes, &d.threeDAxes, &d.exportSettings, &d.grid, &d.quartz, &d.chartSize,
          &d.subscripts, &d.curveFit, &d.errorBars, &d.contour, &d.polygonByName, &d.otherFontSize,
          &d.qualityControl, &d.datum, &d.histogramBins, &d.plotScale, &d.contourRange, &d.windSpeedBins,
          &d.spiderReorder, &d.pieAxes, &d.mosaicAxes, &d.columnGraphAxes})
        slots.push_back(reinterpret_cast<BaseWindow**>(slot));
    LegendEditors& l = legendEditors;
    for (BaseWindow** slot : {&l.standard, &l.colour, &l.bubble, &l.palette, &l.transparency}) slots.push_back(slot);
    for (BaseWindow** slot : LegendEntryEditorSlots()) slots.push_back(slot);
    return slots;
}

BaseWindow* ViewerDialogs::TheDialogThatSentTheHit()
{
    std::vector<BaseWindow**> slots = AllTheDialogSlots();
    ArrangeDialogSlots& a = arrangeDialogs;
    for (BaseDialog** slot : {&a.alignObjects, &a.alignToGrid, &a.scaleByPercent, &a.coordinateOffset})
        slots.push_back(reinterpret_cast<BaseWindow**>(slot));
    slots.push_back(&newChartSourceChooser);
    slots.push_back(reinterpret_cast<BaseWindow**>(&exportDialog));
    slots.push_back(&userRegressionDialog);
    slots.push_back(reinterpret_cast<BaseWindow**>(&textEditing.tableEditor));
    slots.push_back(reinterpret_cast<BaseWindow**>(&textEditing.textDialog));
    // The tool windows are owned by their slots; their windows are looked at through copies.
    BaseWindow* tools[] = {toolWindows.filter.get(), polygonConversion.namingDialog.get(), toolWindows.labels.get(),
                           toolWindows.legendVariable.get()};
    for (BaseWindow*& tool : tools) slots.push_back(&tool);
    if (BaseWindow* reporter = reportingWindow) {
        for (BaseWindow** slot : slots)
            if (*slot == reporter) return reporter;
        return nullptr;
    }
    ApplicationCommands* app = TheApplicationCommands();
    BaseWindow* front = nullptr;
    if (app && FrontWindow()) app->GetObjectFromWindow(FrontWindow(), &front);
    BaseWindow* first = nullptr;
    for (BaseWindow** slot : slots) {
        if (!*slot) continue;
        if (*slot == front) return front;
        if (!first) first = *slot;
    }
    return first;
}

void ViewerInteraction::MovableModalDialogWasHit(short item)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (toolWindows.colourThemes && reportingWindow == toolWindows.colourThemes.get()) {
        // The theme shows as it is edited: text frames are drawn again in its colours.
        if (auto* themes = dynamic_cast<ViewerColorThemes*>(toolWindows.colourThemes.get()))
            window.colourTheme = themes->GetActiveTheme();
        if (item == 1 || item == 2) {
            if (std::find(closeDownRequests.begin(), closeDownRequests.end(), toolWindows.colourThemes.get()) ==
                closeDownRequests.end())
                closeDownRequests.push_back(toolWindows.colourThemes.get());
            if (app) app->ScheduleMovableModalDialogClosedown(this);
            return;
        }
        KillTextBoxPDFsForAllOtherObjects();
        InvalidateDrawingArea();
        return;
    }
    if (headerPalettes.pipelineDisplay && reportingWindow == headerPalettes.pipelineDisplay.get()) {
        if (item != 1) return;
        if (std::find(closeDownRequests.begin(), closeDownRequests.end(), headerPalettes.pipelineDisplay.get()) ==
            closeDownRequests.end())
            closeDownRequests.push_back(headerPalettes.pipelineDisplay.get());
        if (app) app->ScheduleMovableModalDialogClosedown(this);
        return;
    }
    if (toolWindows.splitVariable && reportingWindow == toolWindows.splitVariable.get()) {
        // The dialog makes its variables itself; only its closing reaches the viewer.
        if (item != 1 && item != 2) return;
        if (std::find(closeDownRequests.begin(), closeDownRequests.end(), toolWindows.splitVariable.get()) ==
            closeDownRequests.end())
            closeDownRequests.push_back(toolWindows.splitVariable.get());
        if (app) app->ScheduleMovableModalDialogClosedown(this);
        return;
    }
    if (toolWindows.gallery && reportingWindow == toolWindows.gallery.get()) {
        // The chosen settings text is copied now, before the close-down deletes the
        // gallery; the next idle turn applies it (1 to the active chart, 2 to a new one).
        if (item != 1 && item != 2 && item != 6 && item != 9) return;
        // Negative until the close-down: the gallery still open is never carried out.
        requests.galleryCommand = 0;
        if (item != 2) {
            auto* gallery = dynamic_cast<ViewerChartGalleryDialog*>(toolWindows.gallery.get());
            const char* chosen = gallery ? gallery->GetPointerToSelectedChartSettingsString() : nullptr;
            if (chosen) {
                std::snprintf(requests.galleryText, sizeof requests.galleryText, "%s", chosen);
                requests.galleryCommand = item == 6 ? -2 : -1;
            }
        }
        if (std::find(closeDownRequests.begin(), closeDownRequests.end(), toolWindows.gallery.get()) ==
            closeDownRequests.end())
            closeDownRequests.push_back(toolWindows.gallery.get());
        if (app) app->ScheduleMovableModalDialogClosedown(this);
        return;
    }
    BaseWindow* sender = TheDialogThatSentTheHit();
    if (!sender) return;
    auto closeDown = [&] {
        if (std::find(closeDownRequests.begin(), closeDownRequests.end(), sender) == closeDownRequests.end())
            closeDownRequests.push_back(sender);
        if (app) app->ScheduleMovableModalDialogClosedown(this);
    };
    ArrangeDialogSlots& a = arrangeDialogs;
    if (sender == a.alignObjects || sender == a.alignToGrid || sender == a.scaleByPercent ||
        sender == a.coordinateOffset) {
        // The arrange replies ask for their own close-down on OK and Cancel.
        if (ArrangeDialogWasHit(item) && (item == 1 || item == 2)) closeDownRequests.push_back(sender);
        return;
    }
    if (sender == newChartSourceChooser) {
        if (auto* chooser = dynamic_cast<UserWindowSourceListGeneratorForViewer*>(newChartSourceChooser))
            if (item == 1) TakeTheSourcesOfTheNewChart(chooser);
        closeDown();
        return;
    }
    if (sender == exportDialog) {
        switch (item) {
        case 1:
            ExportAsTheSheetAsked(ShouldWeUseQuartzForGraphics() ? kPDFFormat : kPICTFormat);
            break;
        case 2:
            ExportAsTheSheetAsked(kImageFormat);
            break;
        case 5:
            break;
        default:
            return;
        }
        closeDown();
        return;
    }
    if (const int tool = ToolDialogWasHit(sender, item); tool >= 0) {
        if (tool) closeDown();
        return;
    }
    if (sender == legendEditors.standard) {
        if (StandardLegendDialogWasHit(item)) closeDown();
        return;
    }
    if (sender == legendEditors.bubble) {
        if (BubbleLegendDialogWasHit(item)) closeDown();
        return;
    }
    if (sender == legendEditors.colour) {
        if (ColourLegendDialogWasHit(item)) closeDown();
        return;
    }
    if (sender == legendEditors.transparency) {
        // Chart 10 keeps a transparency per legend entry, charts 18 and 43 one for the X-Y
        // plane; OK and the apply item (3) take the dialog's value, Cancel the one it opened with.
        auto* dialog = dynamic_cast<TransparencyDialog*>(legendEditors.transparency);
        const int32_t t = chart.chartType;
        if (dialog && (item == 1 || item == 2 || item == 3) &&
            (t == bx3DHistogramID || t == bxContour3DID || t == bxContour3DIDXY)) {
            const int value = item == 2 ? legendEditors.pendingTransparency : dialog->GetTransparencyValue();
            if (t == bx3DHistogramID)
                chart.boxPercent[((legendEntries.editedItem % 256) + 256) % 256] = static_cast<uint8_t>(value);
            else legendEditors.xyPlaneTransparency = value;
            InvalidateDrawingArea();
        }
        if (item == 1 || item == 2) closeDown();
        return;
    }
    if (sender == dialogSlots.plotScale) {
        // An accepted scale becomes the rescale request, which the next drawing of the
        // active chart carries out.
        auto* dialog = dynamic_cast<The2DChartScaleDialog*>(dialogSlots.plotScale);
        double first = 0, second = 0;
        int kind = 0;
        if (item == 1 && dialog && dialog->GetData(&first, &second, &kind)) {
            window.scale2D[0] = first;
            window.scale2D[1] = second;
            window.scale2DChoice = kind;
            InvalidateDrawingArea();
        }
        if (item == 1 || item == 2) closeDown();
        return;
    }
    if (sender == dialogSlots.contour) {
        // Every hit but Cancel shows the chart what the dialog shows; Cancel puts back what
        // the chart had when the dialog opened, the manual levels too (a preview may have
        // changed them).
        if (auto* dialog = dynamic_cast<CountorAttributeDialog*>(sender)) {
            if (item == 2) {
                chart.contour = contourBackup;
                mirrors.manualContour = manualContourBackup;
            } else {
                dialog->FillInMyContourAttInstanceYouStupidDialog(&chart.contour, &mirrors.manualContour);
            }
            InvalidateDrawingArea();
        }
        if (item == 1 || item == 2) closeDown();
        return;
    }
    if (sender == dialogSlots.errorBars) {
        // OK and Cancel hand back a list (Cancel the one the sheet opened with), Apply a copy
        // of the edited one; the stored chart keeps pointing at the list the viewer holds.
        auto* dialog = dynamic_cast<SelecErrorBarsDialog*>(sender);
        if (dialog && (item == 1 || item == 2 || item == 31)) {
            SearchableBxNamedObjectList* before = mirrors.errorBars;
            if (item == 31) dialog->KillProvidedAndCLONEAndInsertYourOwn(&mirrors.errorBars);
            else dialog->KillProvidedAndInsertYourOwnAndGiveUpOwnership(&mirrors.errorBars);
            if (pages.chartList && mirrors.errorBars != before)
                if (auto* owner = static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(pages.activeChart)))
                    if (owner->GetErrorbarParameters() == before) owner->SetErrorbarParameters(mirrors.errorBars);
            InvalidateDrawingArea();
        }
        if (item == 1 || item == 2) closeDown();
        return;
    }
    if (sender == dialogSlots.histogramBins) {
        if (HistogramBinDialogWasHit(item)) closeDown();
        return;
    }
    if (sender == dialogSlots.datum) {
        if (DatumDialogWasHit(item)) closeDown();
        return;
    }
    if (sender == dialogSlots.contourRange) {
        if (ContourRangeDialogWasHit(item)) closeDown();
        return;
    }
    if (sender == dialogSlots.windSpeedBins) {
        if (WindSpeedBinDialogWasHit(item)) closeDown();
        return;
    }
    if (sender == dialogSlots.qualityControl) {
        // OK stores the fields under the kind the chart shows now (kind 1 for a kind outside
        // 1 to 12), once they pass the dialog's check; Cancel stores nothing.
        auto* dialog = dynamic_cast<QCPredefinedPropertiesDialog*>(dialogSlots.qualityControl);
        if (item == 1 && dialog) {
            if (!dialog->TheFieldsMayBeStored()) return;
            const int kind = GetPallettesPopupMenuValue(0);
            const int at = kind >= 1 && kind <= 12 ? kind - 1 : 0;
            auto& qc = mirrors.qualityControl;
            dialog->GetValues(&qc[0][at], &qc[1][at], &qc[2][at], &qc[3][at], nullptr, nullptr);
        }
        if (item == 1 || item == 2) closeDown();
        return;
    }
    if (sender == dialogSlots.spiderReorder) {
        // OK takes the dialog's order (without a guide it has no effect and the dialog
        // stays), Cancel the order it opened with; the live multi-line chart shows every
        // other hit's order at once.
        auto* dialog = dynamic_cast<ReorderColumnsOrRowsDialog*>(dialogSlots.spiderReorder);
        if (!dialog) {
            if (item == 1 || item == 2) closeDown();
            return;
        }
        SpiderOrderReply reply(this, dialog);
        if (item == 1) {
            if (!mirrors.spiderOrder) return;
            reply.ApplyTheNewOrder();
            closeDown();
            return;
        }
        if (item == 2) {
            reply.PutTheOpeningOrderBack();
            closeDown();
            return;
        }
        if (item == 3) reply.BuildTheGuideAgain();
        if (chart.chartType == bxMultiLineMultiVarDiagram && mirrors.spiderOrder) {
            reply.ApplyTheNewOrder();
            InvalidateDrawingArea();
        }
        return;
    }
    for (BaseWindow** slot : LegendEntryEditorSlots())
        if (*slot == sender) {
            LegendEntryEditorWasHit(sender, item);
            return;
        }
    // The viewer's own settings (grid, default chart size, subscripts, export and clipboard)
    // become the dialog's on OK, as the preferences window's pages give them; the font size
    // typed is applied and the polygons named are selected.
    if (item == 1) {
        if (sender == dialogSlots.grid) {
            if (auto* grid = dynamic_cast<Viewer_Grid_Dialog*>(sender)) {
                Viewer_GridParameters record{};
                grid->FillIn_TheViewer_Grid_Parameters(&record);
                UpdateTheViewersGridParameters(&record, grid->GetOriginalGridUnit());
            }
        } else if (sender == dialogSlots.chartSize && dynamic_cast<LiveChartSizeDialog*>(sender)) {
            LoadTheDefaultLiveChartSizeProperties(sender);
        } else if (sender == dialogSlots.subscripts && dynamic_cast<ViewerSubSuperscriptPrefDialog*>(sender)) {
            LoadTheSubscripEtcProperties(sender);
        } else if (sender == dialogSlots.exportSettings && dynamic_cast<ViewerPrefDialog*>(sender)) {
            CopyBackDataFromViewerPreferenceWindow(sender);
        } else if (auto* size = sender == dialogSlots.otherFontSize ? dynamic_cast<SetOtherFontSizeDialog*>(sender)
                                                                      : nullptr) {
            if (const int points = size->GetSelectedFontSize(); points > 0) DoFontSize(points);
        } else if (auto* byName = sender == dialogSlots.polygonByName
                                      ? dynamic_cast<SelectPolygonByNameDialog*>(sender)
                                      : nullptr) {
            char text[kColumnNameRuleTextSize] = {};
            char* name = text;
            int rule = 1, keep = 1;
            if (byName->GetSelectColumnByNameParaCallerProvideMem(&rule, &name, &keep) == 1)
                DoSelectPolygonByName(rule, text, keep);
        }
    }
    // Any other dialog the viewer keeps closes on OK and Cancel; the axis dialogs' axes are
    // read first.
    AxisDialogWasHit(sender, item);
    if (sender == dialogSlots.threeDAxes)
        if (auto* axes = dynamic_cast<ThreeDAxisDialog*>(dialogSlots.threeDAxes)) ReadTheThreeDAxisDialog(this, axes, item);
    if (item != 1 && item != 2) return;
    closeDown();
}

// The per-variable axes of a matrix scatter. A preview shows the dialog's edited records as
// the chart's while the chart's own wait aside; OK gives the chart the edited records for
// good, Cancel (or any close) puts the chart's own back.
void ViewerDialogs::SetTheMatrixScatterAxesOfTheChart(SingleVariableParametersForMatrixScatter* records)
{
    chart.matrixScatter = records;
    if (pages.chartList)
        if (auto* owner = static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(pages.activeChart)))
            if (TheViewersSwapSpace* stored = owner->GetPointerToViewerSwapSpace()) stored->matrixScatter = records;
}

void ViewerDialogs::PutBackTheMatrixScatterAxesAside()
{
    if (!matrixScatterAxesAside) return;
    SetTheMatrixScatterAxesOfTheChart(matrixScatterAxesAside);
    matrixScatterAxesAside = nullptr;
}

void ViewerDialogs::MatrixScatterAxesDialogWasHit(short item)
{
    auto* dialog = dynamic_cast<Axis2DDialogNewMachO*>(dialogSlots.matrixScatterAxes);
    if (!dialog) return;
    // Where the dialog stood is kept for the next time it opens.
    if ((item == 1 || item == 2) && TheGlobalApplicationClass)
        TheApplicationEventLoop()->SeeIfWeShouldStoreWindowPosition(dialog);
    switch (item) {
    case kMatrixAxesPreviewItem:
        if (dialog->GetInstanceClone() && !matrixScatterAxesAside) {
            matrixScatterAxesAside = chart.matrixScatter;
            SetTheMatrixScatterAxesOfTheChart(dialog->GetInstanceClone());
        }
        InvalidateDrawingArea();
        break;
    case 1:
        if (dialog->GetInstanceClone()) {
            PutBackTheMatrixScatterAxesAside();
            SingleVariableParametersForMatrixScatter* own = chart.matrixScatter;
            SetTheMatrixScatterAxesOfTheChart(dialog->GetPointerToEditedAxesProps());
            delete own;
            InvalidateDrawingArea();
        }
        break;
    case 2:
        PutBackTheMatrixScatterAxesAside();
        InvalidateDrawingArea();
        break;
    default:
        break;
    }
}

bool ViewerDialogs::StandardLegendDialogWasHit(short item)
{
    auto* dialog = dynamic_cast<StandardLegendDialog*>(legendEditors.standard);
    if (!dialog) return item == 1 || item == 2;
    switch (item) {
    case 1:
        dialog->FillinLegendProperty(&chart.standardLegend);
        InvalidateDrawingArea();
        return true;
    case 2:
        dialog->FillinCancelLegendProperty(&chart.standardLegend);
        InvalidateDrawingArea();
        return true;
    case 6:
        dialog->FillinLegendProperty(&chart.standardLegend);
        InvalidateDrawingArea();
        return false;
    default:
        return false;
    }
}

bool ViewerDialogs::BubbleLegendDialogWasHit(short item)
{
    constexpr short kApply = 54;
    auto* dialog = dynamic_cast<BubbleLegendDialog*>(legendEditors.bubble);
    if (!dialog) return item == 1 || item == 2;
    if (item != 1 && item != 2 && item != kApply) return false;
    if (item == 2) dialog->FillinLegendPropertyCancel(&chart.bubbleLegend);
    else dialog->FillinLegendProperty(&chart.bubbleLegend);
    InvalidateDrawingArea();
    return item != kApply;
}

// The charts whose colour legend is titled by a text of their own take it from the titled
// form of the dialog; the others keep no title.
bool ViewerDialogs::ColourLegendDialogWasHit(short item)
{
    constexpr short kApply = 80;
    auto* dialog = dynamic_cast<ColorLegendDialog*>(legendEditors.colour);
    if (!dialog) return item == 1 || item == 2;
    if (item != 1 && item != 2 && item != kApply) return false;
    char* title = dialog->IsTitled() ? const_cast<char*>(TitleTextOfTheColourLegend()) : nullptr;
    ViewerColorLegendProperty* legend = &chart.colorLegend;
    ViewerColorLegendPropertyExtrasForVersion2* extras = &mirrors.colourLegendExtras;
    if (item == 2) {
        if (title) dialog->FillinLegendPropertyCancel(legend, title, extras);
        else dialog->FillinLegendPropertyCancel(legend, extras);
    } else if (title) {
        dialog->FillinLegendProperty(legend, title, extras);
    } else {
        dialog->FillinLegendProperty(legend, extras);
    }
    InvalidateDrawingArea();
    return item != kApply;
}

namespace {

// The slider's bin count for the default width; a slider below one bin counts as 20, so the
// width stays finite.
int HistogramReplyBinCount(double slider)
{
    return std::isfinite(slider) && slider >= 1.0 && slider < 1e9 ? static_cast<int>(slider) : 20;
}

// The entry of the chart's per-variable list under the name, made with the defaults when
// there is none; null without a list or memory.
VariableSpecificParametersUsedInvariablSpecificDepot* TheEntryNamed(SearchableBxNamedObjectList* list, const char* name)
{
    if (!list || !name) return nullptr;
    if (list->Howmany() > 0) {
        const int32_t at = list->DoesItExistReturnAbsolutePosBinarySearch(name);
        if (at >= 0)
            return static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(list->GetPointerToDataAbsolutePos(at));
    }
    auto* entry = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(
        std::malloc(sizeof(VariableSpecificParametersUsedInvariablSpecificDepot)));
    if (!entry) return nullptr;
    InitVariableSpecificDepotEntry(entry);
    int ok = 0;
    if (!list->Insert(name, entry, &ok) || !ok) {
        std::free(entry);
        return nullptr;
    }
    return entry;
}

// The record of the matrix contour charts' range, one for the whole viewer.
const char* const kContourRangeRecord = "$$$$MatrixContourFilterRange$$$_9352_$$$$";

} // namespace

bool ViewerDialogs::HistogramBinDialogWasHit(short item)
{
    if (item == 2) return true;
    if (item != 1) return false;
    auto* dialog = dynamic_cast<HistogramBinPropertiesDialog*>(dialogSlots.histogramBins);
    if (!dialog) return true;
    const double min = chart.histogramBin[0], max = chart.histogramBin[1];
    double start = 0, step = 0;
    int useBins = 0;
    dialog->GetValues(&start, &step, &useBins);
    const double narrowest = (max - min) * 0.0025;
    if (start <= min && step > narrowest) {
        if (VariableSpecificParametersUsedInvariablSpecificDepot* entry =
                TheEntryNamed(chart.histogramRecords, NameOfTheXVariable())) {
            entry->binStart = start;
            entry->binStep = step;
            entry->binSwitch = useBins;
        }
        InvalidateDrawingArea();
        return true;
    }
    start = std::min(start, min);
    if (step < narrowest) step = (max - min) / HistogramReplyBinCount(GetPallettesSliderValue(0));
    dialog->ProvideValues(start, step, useBins);
    Core_Sys_Beep(100);
    return false;
}

// OK keeps the datum in the X variable's record (without an X variable the viewer beeps and
// the dialog stays); Cancel keeps nothing.
bool ViewerDialogs::DatumDialogWasHit(short item)
{
    if (item == 2) return true;
    if (item != 1) return false;
    auto* dialog = dynamic_cast<BarColumnDatumDialog*>(dialogSlots.datum);
    if (!dialog) return true;
    double datum = 0;
    int use = 0;
    dialog->GetValues(&datum, &use);
    const char* name = NameOfTheXVariable();
    if (!name) {
        Core_Sys_Beep(100);
        return false;
    }
    if (VariableSpecificParametersUsedInvariablSpecificDepot* entry = TheEntryNamed(chart.histogramRecords, name)) {
        entry->values[0] = datum;
        entry->bytes[0] = static_cast<unsigned char>(use ? 1 : 0);
    }
    InvalidateDrawingArea();
    return true;
}

// OK keeps the limits in the viewer's one range record; Cancel keeps nothing.
bool ViewerDialogs::ContourRangeDialogWasHit(short item)
{
    if (item == 2) return true;
    if (item != 1) return false;
    if (auto* dialog = dynamic_cast<MatrixContour_Z_Range_Filter_PropertiesDialog*>(dialogSlots.contourRange)) {
        double minimum = 0, maximum = 0;
        int use = 0;
        dialog->GetValues(&minimum, &maximum, &use);
        if (VariableSpecificParametersUsedInvariablSpecificDepot* entry =
                TheEntryNamed(chart.histogramRecords, kContourRangeRecord)) {
            entry->binStart = minimum;
            entry->binStep = maximum;
            entry->binSwitch = use;
        }
        InvalidateDrawingArea();
    }
    return true;
}

// OK keeps the fields, the preview (37) shows them without keeping them in the dialog, and
// Cancel puts back what the dialog was handed.
bool ViewerDialogs::WindSpeedBinDialogWasHit(short item)
{
    if (item != 1 && item != 2 && item != 37) return false;
    auto* dialog = dynamic_cast<WindRoseBinPropertiesDialog*>(dialogSlots.windSpeedBins);
    if (!dialog) return item != 37;
    WindSpeedBinSettings w = WindSpeedBinsOfTheChart();
    if (item == 1)
        dialog->GetValues(&w.limits[0], &w.limits[1], &w.limits[2], &w.limits[3], &w.counts[0], &w.steps[0],
                          &w.counts[1], &w.steps[1], &w.counts[2], &w.steps[2], &w.counts[3], &w.steps[3],
                          &w.counts[4], &w.steps[4], &w.flags[0], &w.flags[1], &w.flags[2], w.text);
    else if (item == 2)
        dialog->GetValuesAfterCancel(&w.limits[0], &w.limits[1], &w.limits[2], &w.limits[3], &w.counts[0],
                                     &w.steps[0], &w.counts[1], &w.steps[1], &w.counts[2], &w.steps[2],
                                     &w.counts[3], &w.steps[3], &w.counts[4], &w.steps[4], &w.flags[0],
                                     &w.flags[1], &w.flags[2]);
    else
        dialog->GetTemporaryControlValues(&w.limits[0], &w.limits[1], &w.limits[2], &w.limits[3], &w.counts[0],
                                          &w.steps[0], &w.counts[1], &w.steps[1], &w.counts[2], &w.steps[2],
                                          &w.counts[3], &w.steps[3], &w.counts[4], &w.steps[4], &w.flags[0],
                                          &w.flags[1], &w.flags[2], w.text);
    KeepTheWindSpeedBins(w);
    InvalidateDrawingArea();
    return item != 37;
}

void ViewerInteraction::CloseDownYourMovableModalDialog()
{
    // Each close-down closes the dialog that asked first; with no request nothing closes.
    if (closeDownRequests.empty()) return;
    BaseWindow* closing = closeDownRequests.front();
    closeDownRequests.erase(closeDownRequests.begin());
    // The application serves a window once however often it asked before the close-down
    // ran: a dialog still waiting asks again, so that the next close-down closes it.
    struct AskAgain {
        ViewerInteraction* viewer;
        ~AskAgain()
        {
            if (!viewer->closeDownRequests.empty() && TheGlobalApplicationClass)
                TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(viewer);
        }
    } askAgain{this};
    if (toolWindows.gallery && closing == toolWindows.gallery.get()) {
        toolWindows.gallery.reset();
        // Now the choice may run: the next idle turn carries it out.
        if (requests.galleryCommand < 0) requests.galleryCommand = -requests.galleryCommand;
        return;
    }
    if (CloseDownTheToolDialog(closing)) return;
    if (legendEditors.palette && closing == legendEditors.palette) {
        CloseDownTheColourPaletteEditor();
        return;
    }
    if (headerPalettes.pipelineDisplay && closing == headerPalettes.pipelineDisplay.get()) {
        Rect content{};
        if (GetWindowPtr()) GetWindowBounds(GetWindowPtr(), kWindowContentRgn, &content);
        if (WindowRef shown = closing->GetWindowPtr())
            TransitionWindow(shown, kWindowZoomTransitionEffect, kWindowHideTransitionAction, &content);
        headerPalettes.pipelineDisplay.reset();
        InvalidateDrawingArea();
        return;
    }
    for (std::unique_ptr<BaseWindow>* tool : {&toolWindows.colourThemes, &toolWindows.splitVariable})
        if (*tool && closing == tool->get()) {
            tool->reset();
            InvalidateDrawingArea();
            return;
        }
    ArrangeDialogSlots& a = arrangeDialogs;
    for (BaseDialog** slot : {&a.alignObjects, &a.alignToGrid, &a.scaleByPercent, &a.coordinateOffset})
        if (*slot && *slot == closing) {
            delete *slot;
            *slot = nullptr;
            InvalidateDrawingArea();
            return;
        }
    if (closing == newChartSourceChooser) {
        delete newChartSourceChooser;
        newChartSourceChooser = nullptr;
        return;
    }
    if (closing == exportDialog) {
        delete exportDialog;
        exportDialog = nullptr;
        InvalidateDrawingArea();
        return;
    }
    // A preview never outlives its dialog: the chart gets its own axes back first.
    if (closing == dialogSlots.matrixScatterAxes) PutBackTheMatrixScatterAxesAside();
    if (closing == dialogSlots.axes2D || closing == dialogSlots.mosaicAxes) DeleteTheAxisDialogPreviewTemplate();
    auto is = [](BaseWindow** slot, auto* member) { return slot == reinterpret_cast<BaseWindow**>(member); };
    for (BaseWindow** slot : AllTheDialogSlots())
        if (*slot == closing) {
            DialogSlots& d = dialogSlots;
            const bool axisSlot = is(slot, &d.axes2D) || is(slot, &d.matrixScatterAxes) ||
                                  is(slot, &d.barSeriesAxes) || is(slot, &d.dendrogramAxes) ||
                                  is(slot, &d.ternaryAxes) || is(slot, &d.structuralAxes) ||
                                  is(slot, &d.polarAxes) || is(slot, &d.spiderAxes) || is(slot, &d.threeDAxes);
            const bool defaults = axisSlot && EditsTheDefaults(closing);
            // The settings and defaults dialogs and the legend editors vanish toward the
            // viewer; a chart's own dialogs simply go (their zoom back to the axis region
            // draws nothing here).
            bool legendEditor = false;
            for (BaseWindow** legend : {&legendEditors.standard, &legendEditors.colour, &legendEditors.bubble,
                                        &legendEditors.transparency})
                legendEditor = legendEditor || slot == legend;
            for (BaseWindow** legend : LegendEntryEditorSlots()) legendEditor = legendEditor || slot == legend;
            if (defaults || legendEditor || is(slot, &d.grid) || is(slot, &d.quartz) || is(slot, &d.chartSize) ||
                is(slot, &d.subscripts))
                HideTheClosingDialog(closing, nullptr);
            *slot = nullptr;
            delete closing;
            // The chart stops framing the axis region the dialog was opened from.
            if (!defaults && (is(slot, &d.axes2D) || is(slot, &d.matrixScatterAxes) || is(slot, &d.barSeriesAxes)))
                well.axisDialogOpen[kAxisDialogFrom2D] = 0;
            // A chart's own axis dialog likewise.
            const std::pair<BaseDialog**, int32_t*> framing[] = {
                {&d.threeDAxes, &well.axisDialogOpen[kAxisDialogFromThreeD]},
                {&d.mosaicAxes, &axisDialogFromChart.mosaic},
                {&d.dendrogramAxes, &axisDialogFromChart.cluster},
                {&d.ternaryAxes, &well.axisDialogOpen[kAxisDialogFromTernary]},
                {&d.pieAxes, &well.axisDialogOpen[kAxisDialogFromPie]},
                {&d.structuralAxes, &well.axisDialogOpen[kAxisDialogFromStructural]},
                {&d.polarAxes, &axisDialogFromChart.polar},
                {&d.spiderAxes, &well.axisDialogOpen[kAxisDialogFromSpider]},
                {&d.columnGraphAxes, &well.axisDialogOpen[kAxisDialogFromColumnGraph]},
            };
            for (const auto& [dialogSlot, highlight] : framing)
                if (!defaults && is(slot, dialogSlot)) *highlight = 0;
            // The chart shows what the dialog left; the default ternary and spider axes
            // change no chart on show.
            if (!(defaults && (is(slot, &d.ternaryAxes) || is(slot, &d.spiderAxes)))) InvalidateDrawingArea();
            return;
        }
}
