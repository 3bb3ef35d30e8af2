// The dialogs a viewer opens for its own settings and for the loaded chart. Each dialog
// lives in its slot from its opening until the closing handler takes its results and
// deletes it; asked for again meanwhile, the open one comes to the front. Dialogs of the
// viewer-level settings open at the top of the viewer, the grid and Quartz dialogs centred
// over it, and the chart's own dialogs as sheets.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/contour/CountorAttributeDialog.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/StringTables.h"
#include "foundation/text/CoreText.h"
#include "foundation/platform/PortGeometry.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/windows/Windows.h"
#include "prefs/pages/QuartzVsQDDialog.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"

#include <new>

namespace {
constexpr int kThreeDBarChart = 10;
constexpr int kMatrixScatterChart = 44;
constexpr int kCurveFitItemLockedForMatrixScatter = 13;
constexpr int kAdornmentsDisabledForViewerDefaults = 16;
constexpr int kViewerLevel = 1;
constexpr int kViewerLevel2DAxes = 2;
// Value of the export format setting that needs Quartz. InsertDataInViewerPreferenceWindow turns
// it into 1 for a QuickDraw viewer, and SetShouldWeUseQuartzForGraphics turns 1 into it when a
// viewer changes over to Quartz.
constexpr int kQuartzExportType = 3;

// The dialog constructors are handed a plain char pointer, so the const of the literal is cast
// away. A dialog must not write through this pointer, since changing a string literal is
// undefined.
char* ViewerDialogTitle(const char* text) { return const_cast<char*>(text); }
} // namespace

// Works out the top left corner for a dialog from two rectangles, of which the dialog's gives only
// its size. Example: a viewer with top 100, left 50, bottom 700, right 850 and a dialog 400 wide
// and 300 high give h = 50 + 400 - 200 = 250, and v = 102 at the top or 100 + 300 + 2 - 150 = 252
// when centred.
Point ViewerDrawingLoop::DialogOriginOverTheViewer(const Rect& viewer, const Rect& dialog, DialogPlacement how)
{
    const int viewerWidth = viewer.right - viewer.left, viewerHeight = viewer.bottom - viewer.top;
    const int dialogWidth = dialog.right - dialog.left, dialogHeight = dialog.bottom - dialog.top;
    // Each width is halved on its own in whole numbers, so odd widths can shift the result by a
    // pixel. A dialog wider than the viewer starts to the left of it.
    const int h = viewer.left + viewerWidth / 2 - dialogWidth / 2;
    int v = viewer.top + 2;
    if (how == DialogPlacement::kCentred) {
        const int centred = viewer.top + viewerHeight / 2 + 2 - dialogHeight / 2;
        // A dialog too tall to be centred keeps its title near the viewer's top edge: in a viewer
        // 600 high with its top at 100, a dialog 700 high would centre at 52, above the viewer, so
        // v stays 102.
        if (centred > v) v = centred;
    }
    // A QuickDraw Point holds v before h, the reverse of the order in which MoveDialogTo takes
    // them.
    return Point{static_cast<int16_t>(v), static_cast<int16_t>(h)};
}

// Puts a filled dialog into its slot and shows it. From here on the slot holds the dialog, and
// CloseTheViewersDialogs deletes whatever is still there. The callers make sure first that the
// slot is free, because a dialog already in it would be overwritten without being deleted.
void ViewerDrawingLoop::OpenTheViewersDialog(BaseDialog** slot, BaseDialog* dialog, DialogPlacement how)
{
    // Lets a caller pass the result of a nothrow new unchecked, as the polygon and font size
    // dialogs do: after a failed allocation the slot stays null and the next request tries again.
    if (!dialog) return;
    *slot = dialog;
    // A sheet is attached to the viewer's window, so the placing and the zoom below do not apply
    // to it.
    if (how == DialogPlacement::kAsSheet) {
        dialog->ShowTheDialogAsSheet(this);
        return;
    }
    Rect viewer{0, 0, 0, 0};
    if (WindowRef w = GetWindowPtr()) {
        GetWindowPortBounds(w, &viewer);
        // The port bounds are in the window's own coordinates, and LocalToGlobal conversions work
        // in the current port. The viewer's port must therefore be the current one while the
        // rectangle is converted.
        PortScope scope(GetWindowPort(w));
        LocalToGlobalRect(&viewer);
    }
    Rect bounds{0, 0, 0, 0};
    dialog->GetWindowBoundRect(bounds);
    const Point origin = DialogOriginOverTheViewer(viewer, bounds, how);
    dialog->MoveDialogTo(origin.h, origin.v);
    // Comes after the move, so that it is the new place that is checked against the screen.
    if (how == DialogPlacement::kCentred) dialog->EnsureWidowIsPositionedOnScreen(0);
    if (WindowRef w = dialog->GetWindowPtr()) {
        // The zoom starts at the viewer's rectangle, which must be in global coordinates by now,
        // and ends at the dialog's own place. That is why the dialog is moved before this call.
        TransitionWindow(w, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &viewer);
        SelectWindow(w);
    }
    dialog->ShowDialog();
}

// The first step of each opening method. A result of 1 tells the caller to stop, which keeps one
// dialog per slot; 0 means that the slot is empty and a dialog may be built.
int ViewerDrawingLoop::BringTheOpenDialogToFront(BaseDialog* open)
{
    if (!open) return 0;
    if (WindowRef w = open->GetWindowPtr()) SelectWindow(w);
    // Also returned for a dialog without a window: its slot is taken all the same, and a second
    // dialog would replace the only pointer to the first.
    return 1;
}

void ViewerDialogs::CloseTheViewersDialogs()
{
    // A preview of the matrix scatter's axes shows the dialog's records: the chart's own
    // come back before the dialog goes.
    PutBackTheMatrixScatterAxesAside();
    DeleteTheAxisDialogPreviewTemplate();
    closeDownRequests.clear();
    // Must name every member of DialogSlots. A slot added to the record but not here would keep
    // its dialog alive after this call, with a pointer to a viewer that may be gone.
    BaseDialog** slots[] = {
        &dialogSlots.axes2D,        &dialogSlots.matrixScatterAxes, &dialogSlots.barSeriesAxes,
        &dialogSlots.dendrogramAxes, &dialogSlots.ternaryAxes,     &dialogSlots.structuralAxes,
        &dialogSlots.polarAxes,     &dialogSlots.spiderAxes,        &dialogSlots.threeDAxes,
        &dialogSlots.exportSettings, &dialogSlots.grid,            &dialogSlots.quartz,
        &dialogSlots.chartSize,     &dialogSlots.subscripts,        &dialogSlots.curveFit,
        &dialogSlots.errorBars,     &dialogSlots.contour,           &dialogSlots.polygonByName,
        &dialogSlots.otherFontSize, &dialogSlots.qualityControl,    &dialogSlots.datum,
        &dialogSlots.histogramBins, &dialogSlots.contourRange,      &dialogSlots.windSpeedBins,
        &dialogSlots.spiderReorder,  &dialogSlots.pieAxes,          &dialogSlots.mosaicAxes,
        &dialogSlots.columnGraphAxes, &dialogSlots.plotScale,
    };
    for (BaseDialog** slot : slots) {
        // The slot is emptied before the delete, so anything that looks at it while the dialog is
        // being destroyed finds it closed and does not reach a half-destroyed object. Deleting the
        // null of an empty slot does nothing.
        BaseDialog* open = *slot;
        *slot = nullptr;
        delete open;
    }
}

// ---- the viewer-level default axes

void ViewerDialogs::DoViewerAxisPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.axes2D)) return;
    auto* dialog = new (std::nothrow)
        Axis2DDialogNewMachO(this, ViewerDialogTitle("Viewer Level: Set Parameters for 2-D Axes"), kViewerLevel2DAxes);
    if (!dialog) return;
    // The record is installed before the dialog is opened, because OpenTheViewersDialog shows the
    // window at once. It is the viewer's default record from the factory, not the axes of the
    // loaded chart.
    dialog->InstallAxisObject(factory.binary, 0, nullptr);
    dialog->SetAxisInDisableAdornmentState(kAdornmentsDisabledForViewerDefaults);
    OpenTheViewersDialog(&dialogSlots.axes2D, dialog, DialogPlacement::kAtTheTop);
}

// Uses the same dialog class and level as the 2-D axes but another factory record and another
// slot, so both dialogs can be open side by side.
void ViewerDialogs::DoViewerMatrixScatterAxisPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.matrixScatterAxes)) return;
    auto* dialog = new (std::nothrow)
        Axis2DDialogNewMachO(this, ViewerDialogTitle("Viewer Level: Set Parameters for Matrix Scatter Axes"), kViewerLevel2DAxes);
    if (!dialog) return;
    dialog->InstallAxisObject(factory.matrixScatter, 0, nullptr);
    dialog->SetAxisInDisableAdornmentState(kAdornmentsDisabledForViewerDefaults);
    OpenTheViewersDialog(&dialogSlots.matrixScatterAxes, dialog, DialogPlacement::kAtTheTop);
}

// The dendrogram settings are the application's, one record for every viewer.
void ViewerDialogs::DoViewerClusterPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.dendrogramAxes)) return;
    auto* dialog = new (std::nothrow)
        ClusterAxisDialog(this, ViewerDialogTitle("Viewer Level: Set Parameters for Dendrogram Axes"), kViewerLevel);
    if (!dialog) return;
    ApplicationCommands* app = TheApplicationCommands();
    ClusterDiagramParameters* record = app ? app->GetPointerToViewersTheDefaultClusterDiagramProperties() : nullptr;
    // Without the application or its record the dialog still opens, only with nothing installed,
    // and the log gets a line.
    if (record) {
        if (AxisProperty* axes = record->axes) {
            // IsSynchronized is called with 1 and its result is dropped, so here it marks the item
            // instead of asking about it. The mark goes into the application's shared record
            // before the dialog is even shown, and so reaches every viewer.
            for (AxisPropertyItem* item :
                 {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(), axes->GetRightYAxis()})
                if (item) item->IsSynchronized(1);
        }
        dialog->DisableValueInput();
        dialog->InstallAxisObject(record->axes, 0);
        dialog->InstallDendogramSpecifics(record->treeLineWidth, &record->treeLineColour, record->labelFont);
    } else {
        SendCharMessage("@ %%%@ioqq1");
    }
    OpenTheViewersDialog(&dialogSlots.dendrogramAxes, dialog, DialogPlacement::kAtTheTop);
}

void ViewerDialogs::DoViewerAxisTernaryPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.ternaryAxes)) return;
    auto* dialog = new (std::nothrow) TernaryAxisPrefDialog(this, ViewerDialogTitle("Viewer Level: Set Parameters for Ternary Axes"));
    if (!dialog) return;
    // As with the other axis dialogs, the record has to be in place before the opening call below,
    // which makes the window visible.
    dialog->InstallAxisProperty(factory.ternary);
    OpenTheViewersDialog(&dialogSlots.ternaryAxes, dialog, DialogPlacement::kAtTheTop);
}

void ViewerDialogs::DoViewerAxisStructuralPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.structuralAxes)) return;
    auto* dialog =
        new (std::nothrow) StructAxisPrefDialog(this, ViewerDialogTitle("Viewer Level: Set Parameters for Structural Axes"));
    if (!dialog) return;
    dialog->InstallAxisProperty(factory.structural);
    OpenTheViewersDialog(&dialogSlots.structuralAxes, dialog, DialogPlacement::kAtTheTop);
}

void ViewerDialogs::DoViewerAxisPolarPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.polarAxes)) return;
    auto* dialog = new (std::nothrow) PolarAxisPrefDialog(this, ViewerDialogTitle("Viewer Level: Set Parameters for Polar Axes"));
    if (!dialog) return;
    dialog->InstallAxisProperty(factory.polar);
    OpenTheViewersDialog(&dialogSlots.polarAxes, dialog, DialogPlacement::kAtTheTop);
}

void ViewerDialogs::DoViewerAxisSpiderPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.spiderAxes)) return;
    auto* dialog =
        new (std::nothrow) SpiderAxisDialog(this, ViewerDialogTitle("Viewer Level: Set Parameters for Spider Axes"), kViewerLevel);
    if (!dialog) return;
    dialog->InstallAxisProperty(factory.spider);
    OpenTheViewersDialog(&dialogSlots.spiderAxes, dialog, DialogPlacement::kAtTheTop);
}

void ViewerDialogs::DoViewerAxisThreeDPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.threeDAxes)) return;
    auto* dialog =
        new (std::nothrow) ThreeDAxisDialog(this, ViewerDialogTitle("Viewer Level: Set Parameters for 3-D Axes"), kViewerLevel);
    if (!dialog) return;
    dialog->InstallAxisProperty(factory.threeD);
    // The three label fields are enabled while the window is still hidden, so the dialog first
    // appears with them in their final state.
    dialog->EnableAxisLabelFields(1, 1, 1);
    OpenTheViewersDialog(&dialogSlots.threeDAxes, dialog, DialogPlacement::kAtTheTop);
}

void ViewerDialogs::DoViewerBarSeriesPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.barSeriesAxes)) return;
    auto* dialog = new (std::nothrow) BarSeriesDialogNewMachO(
        this, ViewerDialogTitle("Viewer Level: Set Parameters for Multiple-Y,-X Stacked Bar / Area Axes"), kViewerLevel);
    if (!dialog) return;
    dialog->InstallAxisObject(factory.barSeries);
    OpenTheViewersDialog(&dialogSlots.barSeriesAxes, dialog, DialogPlacement::kAtTheTop);
}

// ---- the viewer's own settings

void ViewerDialogs::DoViewerPreferences()
{
    if (BringTheOpenDialogToFront(dialogSlots.exportSettings)) return;
    auto* dialog = new (std::nothrow) ViewerPrefDialog(this, ViewerDialogTitle("Viewer Level: Export & Clipboard"));
    if (!dialog) return;
    dialog->SetValues(exportSettings[0], exportSettings[1], exportSettings[2], exportSettings[3], exportSettings[4],
                      ShouldWeUseQuartzForGraphics(), copyMarginPercentage);
    OpenTheViewersDialog(&dialogSlots.exportSettings, dialog, DialogPlacement::kAtTheTop);
}

// The preferences window's page: a QuickDraw viewer cannot export the Quartz type.
void ViewerDialogs::InsertDataInViewerPreferenceWindow(void* page)
{
    if (!page) return;
    // Changes the viewer's stored setting, not just what the page shows, and must come before
    // SetValues so that the page gets the corrected format. With QuickDraw a stored 3 becomes 1;
    // other formats stay as they are.
    if (!ShouldWeUseQuartzForGraphics() && exportSettings[kExportFormatSetting] == kQuartzExportType)
        exportSettings[kExportFormatSetting] = 1;
    // The cast from void is not checked, so the caller must pass a ViewerPrefDialog. The same
    // holds for CopyBackDataFromViewerPreferenceWindow.
    static_cast<ViewerPrefDialog*>(page)->SetValues(exportSettings[0], exportSettings[1], exportSettings[2],
                                                    exportSettings[3], exportSettings[4],
                                                    ShouldWeUseQuartzForGraphics(), copyMarginPercentage);
}

void ViewerDialogs::CopyBackDataFromViewerPreferenceWindow(void* page)
{
    if (!page) return;
    // Starts from the present margin, so the value stays the same if GetValues does not write one.
    // The five settings are written straight into the viewer, while the margin goes through its
    // setter.
    double percentage = copyMarginPercentage;
    static_cast<ViewerPrefDialog*>(page)->GetValues(&exportSettings[0], &exportSettings[1], &exportSettings[2],
                                                    &exportSettings[3], &exportSettings[4], &percentage);
    SetCopyMarginPercentage(percentage);
    InvalidateDrawingArea();
}

// The argument is ignored: each call turns Quartz on, whatever number is passed.
void ViewerDrawingLoop::SetShouldWeUseQuartzForGraphics(int)
{
    // Must run before the base class call, since it asks for the old state. Only a change from
    // QuickDraw moves format 1 to 3 and sets the creator to 1; a viewer already using Quartz keeps
    // a format 1 that was chosen there.
    if (!ShouldWeUseQuartzForGraphics() && exportSettings[kExportFormatSetting] == 1) {
        exportSettings[kExportFormatSetting] = kQuartzExportType;
        exportSettings[kExportCreatorSetting] = 1;
    }
    BaseWindow::SetShouldWeUseQuartzForGraphics(1);
    activation.quartz = 1;
    ApplicationCommands* app = TheApplicationCommands();
    // The state is read back after the base class has been set, so the clipboard follows what the
    // viewer really uses.
    if (app && app->GetInternalClipboard())
        app->GetInternalClipboard()->SetPICTvsPDFStatus(ShouldWeUseQuartzForGraphics() ? kPICTPDFStatusPDF
                                                                                       : kPICTPDFStatusPICT);
    CheckQuartzStatusForThreeDBarCharts();
}

// The three-dimensional bar chart offers its Quartz-only looks (pop-up 0, items 10 to 18)
// only while the viewer draws with Quartz.
void ViewerDrawingLoop::CheckQuartzStatusForThreeDBarCharts()
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app || !app->IsTheViewerToolPalletteVisible() || chart.chartType != kThreeDBarChart) return;
    // The same loop serves both directions: 1 enables the items and 0 disables them.
    const unsigned char enable = ShouldWeUseQuartzForGraphics() ? 1 : 0;
    // The Quartz-only types follow the nine of every mode; a menu that holds none of them
    // (as the type menu of today holds only the nine) leaves nothing to switch.
    for (int item = 10; item <= 18; ++item)
        if (!app->EnableViewertoolsControl(kViewerToolPopUpMenu, 0, item, enable)) break;
}

void ViewerDialogs::DoViewerHandleGridEtcDialog()
{
    if (BringTheOpenDialogToFront(dialogSlots.grid)) return;
    // The dialog is given the address of the viewer's own grid settings, not a copy, so it must
    // not outlive the viewer.
    auto* dialog = new (std::nothrow) Viewer_Grid_Dialog(this, ViewerDialogTitle("Viewer Level: Grid"), &window.gridSettings);
    if (!dialog) {
        SendCharMessage("Mem Err");
        return;
    }
    OpenTheViewersDialog(&dialogSlots.grid, dialog, DialogPlacement::kCentred);
}

void ViewerDialogs::DoViewerHandleQuartzVsQuickDrawDialog()
{
    if (BringTheOpenDialogToFront(dialogSlots.quartz)) return;
    auto* dialog = new (std::nothrow) QuartzVsQDDialog(this, ViewerDialogTitle("Viewer Level: Quartz Settings"));
    if (!dialog) {
        SendCharMessage("Mem Err");
        return;
    }
    OpenTheViewersDialog(&dialogSlots.quartz, dialog, DialogPlacement::kCentred);
}

void ViewerDialogs::DoViewerLiveChartSizeDialog()
{
    if (BringTheOpenDialogToFront(dialogSlots.chartSize)) return;
    auto* dialog = new (std::nothrow) LiveChartSizeDialog(this, ViewerDialogTitle("Viewer Level: Default Chart Size"));
    if (!dialog) return;
    const double* size = window.liveChartFractions;
    // The unit comes from the grid settings, so the chart size has no unit of its own and a change
    // of the grid's unit shows up here as well.
    dialog->Providedata(window.gridSettings.unit, size[0], size[1], size[2], size[3], window.liveChartInUse);
    OpenTheViewersDialog(&dialogSlots.chartSize, dialog, DialogPlacement::kAtTheTop);
}

// The dialog's second and third numbers sit the other way round in the viewer.
void ViewerDialogs::DoViewerSubSuperScriptPrefDialog()
{
    if (BringTheOpenDialogToFront(dialogSlots.subscripts)) return;
    auto* dialog =
        new (std::nothrow) ViewerSubSuperscriptPrefDialog(this, ViewerDialogTitle("Viewer Level: Subscript / Superscript Settings"));
    if (!dialog) return;
    const double* s = window.subscripts;
    // Stored values 10, 20, 30, 40 are passed as 10, 30, 20, 40. Code that takes the dialog's
    // numbers back into the viewer has to swap the middle two again.
    dialog->SetValues(s[0], s[2], s[1], s[3], window.subscriptText);
    OpenTheViewersDialog(&dialogSlots.subscripts, dialog, DialogPlacement::kAtTheTop);
}

// ---- the loaded chart's dialogs

void ViewerDialogs::DoViewerCurveFitWindow()
{
    if (BringTheOpenDialogToFront(dialogSlots.curveFit)) return;
    auto* dialog = new (std::nothrow) Curve_Fit_Dialog(this, ViewerDialogTitle("Curve Fit"), &chart.curveFit);
    if (!dialog) {
        SendCharMessage("Mem Err");
        return;
    }
    // Done before the sheet opens, so the item is never seen enabled for a matrix scatter chart.
    if (chart.chartType == kMatrixScatterChart) dialog->EnableDialogItemAndLock(kCurveFitItemLockedForMatrixScatter, 0);
    OpenTheViewersDialog(&dialogSlots.curveFit, dialog, DialogPlacement::kAsSheet);
}

void ViewerDialogs::DoViewerErrorBarWindow()
{
    if (BringTheOpenDialogToFront(dialogSlots.errorBars)) return;
    auto* dialog = new (std::nothrow) SelecErrorBarsDialog(this, ViewerDialogTitle("Define Error Bars"));
    if (!dialog) {
        SendCharMessage("Mem Err Asw");
        return;
    }
    dialog->InstallTheErrorBarParameters(mirrors.errorBars);
    OpenTheViewersDialog(&dialogSlots.errorBars, dialog, DialogPlacement::kAsSheet);
}

// Cancel puts back the attributes and the manual levels as they were when the dialog
// opened; a second request while it is open keeps that copy.
void ViewerDrawingLoop::DoViewerContourAttributeDialog()
{
    if (BringTheOpenDialogToFront(dialogSlots.contour)) return;
    // The dialog below gets the addresses of the live records, so both copies must be taken before
    // it is built. They come after the check for an open dialog, or a second request would replace
    // them with values already edited.
    contourBackup = chart.contour;
    manualContourBackup = mirrors.manualContour;
    auto* dialog = new (std::nothrow) CountorAttributeDialog(this, ViewerDialogTitle("Define Contour Lines and Labels"),
                                                             &chart.contour, &mirrors.manualContour, chart.chartType);
    // A dialog object can exist although its window could not be made. It has not been put in its
    // slot yet, so it can be deleted here without leaving a stale pointer, and the delete is
    // harmless when the allocation itself failed.
    if (!dialog || !dialog->WasWindowCreationSuccessful()) {
        delete dialog;
        SendCharMessage("Mem Err Asw");
        return;
    }
    OpenTheViewersDialog(&dialogSlots.contour, dialog, DialogPlacement::kAsSheet);
}

void ViewerDialogs::DoViewerSelectPolygonByName()
{
    if (BringTheOpenDialogToFront(dialogSlots.polygonByName)) return;
    // The allocation is not checked here because OpenTheViewersDialog ignores a null dialog; a
    // failure is therefore silent.
    OpenTheViewersDialog(&dialogSlots.polygonByName, new (std::nothrow) SelectPolygonByNameDialog(this),
                         DialogPlacement::kAsSheet);
}

void ViewerInteraction::OpenTheOtherFontSizeDialog()
{
    if (BringTheOpenDialogToFront(dialogSlots.otherFontSize)) return;
    OpenTheViewersDialog(&dialogSlots.otherFontSize, new (std::nothrow) SetOtherFontSizeDialog(this),
                         DialogPlacement::kAsSheet);
}

// ---- new windows over the viewer's sources

namespace {
// A new view over the same worksheets and databases as the window's, with the name of the
// given base completed by the application; null (logged) when there is none.
BXVirtualDataBase* ANewViewOverTheSameSources(BaseWindow* window, int base, char* name, size_t size)
{
    // The buffer works both ways: it carries the base name to the application and comes back with
    // the completed name, which the callers then give to the new window. Base 0 is used for
    // viewers and 1 for data manipulators.
    CopyTextWithinSize(name, size, g_str_int(base));
    ApplicationCommands* app = TheApplicationCommands();
    BXVirtualDataBase* view = app ? app->GetAppropriateVirtualDataBaseForUser(window, name) : nullptr;
    if (!view) SendCharMessage("Could not Create virtual database");
    // The caller receives the view and must delete it unless a new window takes it over.
    return view;
}
} // namespace

void ViewerInteraction::DoViewerDuplicateAsVisPipeline() { MakeAViewerOverTheSourcesOf(this); }

// Builds a viewer on a fresh view of the window's sources. Who deletes the view depends on how far
// this gets: this method until the viewer object exists, the viewer afterwards.
void ViewerInteraction::MakeAViewerOverTheSourcesOf(BaseWindow* window)
{
    char name[ApplicationCommands::kNewUserNameSize] = {};
    BXVirtualDataBase* view = ANewViewOverTheSameSources(window, 0, name, sizeof name);
    if (!view) return;
    // Comes after the application has completed the name and before the viewer is constructed with
    // it.
    EnsureOKFileNameForViewer(name, sizeof name);
    int ok = 0;
    auto* viewer = new (std::nothrow) BXGraphicsViewerWindow(name, view, nullptr, &ok);
    if (!viewer) {
        SendCharMessage("Could not Create Viewer");
        // A nothrow new that fails returns null without running the constructor, so nobody has
        // taken the view and it must be deleted here.
        delete view;
        return;
    }
    // A viewer owns its view from its construction on, also when it failed.
    if (!ok) {
        SendCharMessage("Could not Create Viewers window and port");
        // Takes the view with it; deleting the view here as well would free it twice.
        delete viewer;
        return;
    }
    viewer->SetProxyForViewerWithoutAssociatedFile();
}

// Follows the same steps as MakeAViewerOverTheSourcesOf, but the rule for a failed construction
// differs, so the two clean-up paths must not be made alike.
void ViewerDialogs::DoViewerDuplicateAsDPPipeline()
{
    char name[ApplicationCommands::kNewUserNameSize] = {};
    BXVirtualDataBase* view = ANewViewOverTheSameSources(this, 1, name, sizeof name);
    if (!view) return;
    int ok = 0;
    auto* manipulator = new (std::nothrow) DataManipulatorDialog(name, view, &ok);
    if (!manipulator) {
        SendCharMessage("Could not Create Manip");
        delete view;
        return;
    }
    // A manipulator that failed leaves its view to its maker.
    if (!ok) {
        SendCharMessage("Could not Create manips window and port");
        // The manipulator goes first because it was built on the view and could still refer to it
        // while being destroyed. After a success neither is deleted here.
        delete manipulator;
        delete view;
    }
}
