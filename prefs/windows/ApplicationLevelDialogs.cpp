// The application-level preference dialogs: each edits one of the application's default
// records in a dialog of its own, with no parent, kept in the application's dialog slot of
// its row; the Preferences window offers the same records as pages. OK takes the dialog's
// values into the application's record (CommitTheApplicationLevelDialog, reached from the
// committing close-down request) and Cancel keeps the record; the close-down event then
// deletes the dialog. A second request while its dialog is open brings that one forward.
#include "prefs/windows/PreferenceWindowAccess.h"

#include "app/application/GlobalApplicationClass.h"
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "prefs/pages/DatabaseSettingsDialogs.h"
#include "prefs/pages/QuartzVsQDDialog.h"
#include "prefs/pages/WorkSheetPrefDialog.h"
#include "prefs/records/PreferenceRecords.h"
#include "platform/windows/Windows.h"

#include <new>
#include <string>

namespace {

// The rows of the application's dialog slots (Part of the close-down table), in order.
enum ApplicationLevelRow : int {
    // The rows run without a gap from 3 to 19. The commit searches from the first to the last of
    // them and uses 0 for no row, so a new row has to keep the numbers contiguous and above 0.
    k2DChartsRow = 3, kMatrixScatterRow, kClusterRow, kTernaryRow, kStructuralRow, kPolarRow, kSpiderRow,
    k3DChartsRow, kBarSeriesRow, kWorkSheetRow, kDataBaseRow, kMultiVariateRow, kChartSizeRow,
    kExportClipboardRow, kSubSuperRow, kGridRow, kQuartzRow
};

// The dialog's own copy of a title (the dialogs take a writable text).
std::string ApplicationLevelTitle(const char* text) { return std::string("Application Level: ") + text; }

// A made dialog goes into its row and is shown; a failed one is deleted.
template <class Dialog>
void OpenInRow(GlobalApplicationClass* app, int row, Dialog* dialog)
{
    // The openers pass on the result of a non-throwing new unchecked, so a failed allocation ends
    // here with the slot still empty.
    if (!dialog) return;
    // The object exists but has no usable window. It has not entered a slot yet, so it is deleted
    // here, and a later request can try again.
    if (!dialog->WasWindowCreationSuccessful()) {
        delete dialog;
        return;
    }
    // The slot is filled before the dialog is shown, so the dialog can already be found by its row
    // once the user can act on it. From here on this function no longer deletes it.
    app->SetApplicationDialog(row, dialog);
    dialog->ShowDialog();
    if (WindowRef w = dialog->GetWindowPtr()) SelectWindow(w);
}

// An open dialog of the row comes forward instead of a second one: 1 when there was one.
int BringTheRowForward(GlobalApplicationClass* app, int row)
{
    // A filled slot counts as open even when its dialog has no window; there is then nothing to
    // select, but a second dialog is still refused.
    BaseWindow* open = app->GetApplicationDialog(row);
    if (!open) return 0;
    if (WindowRef w = open->GetWindowPtr()) SelectWindow(w);
    return 1;
}

} // namespace

// ---- the openers ---------------------------------------------------------------------------------

void GlobalApplicationClass::Preferences2DCharts()
{
    // This test comes before any other work. An open dialog keeps the edits made in it, and its
    // slot is not overwritten by a second one.
    if (BringTheRowForward(this, k2DChartsRow)) return;
    // The title is a named local because the constructor takes a pointer to writable characters,
    // which must stay valid during that call.
    std::string title = ApplicationLevelTitle("Set Axis Parameters");
    // The non-throwing new gives null on failure, which both the check below and OpenInRow handle.
    auto* dialog = new (std::nothrow) Axis2DDialogNewMachO(nullptr, title.data(), 1);
    // The record goes in only when the window was made. A failed dialog skips this block but still
    // reaches OpenInRow, which deletes it.
    if (dialog && dialog->WasWindowCreationSuccessful()) {
        dialog->InstallAxisObject(GetPointerToTheDefault2DAxisProperty(), 0, nullptr);
        dialog->SetAxisInDisableAdornmentState(16);
    }
    OpenInRow(this, k2DChartsRow, dialog);
}

void GlobalApplicationClass::PreferencesMatrixScatter()
{
    // Matrix scatter uses the same dialog class as the 2-D charts. Only the row tells the two
    // apart at OK, so the row and the record installed here must match the pair in the commit.
    if (BringTheRowForward(this, kMatrixScatterRow)) return;
    std::string title = ApplicationLevelTitle("Set Parameters for Matrix Scatter Axes");
    auto* dialog = new (std::nothrow) Axis2DDialogNewMachO(nullptr, title.data(), 1);
    if (dialog && dialog->WasWindowCreationSuccessful()) {
        dialog->InstallAxisObject(GetPointerToTheDefaultMatrixScatterAxisProperty(), 0, nullptr);
        dialog->SetAxisInDisableAdornmentState(16);
    }
    OpenInRow(this, kMatrixScatterRow, dialog);
}

void GlobalApplicationClass::PreferencesCluster()
{
    if (BringTheRowForward(this, kClusterRow)) return;
    std::string title = ApplicationLevelTitle("Set Parameters for Dendrogram Axes");
    auto* dialog = new (std::nothrow) ClusterAxisDialog(nullptr, title.data(), 1);
    // Without a record the dialog still opens, only unfilled, and the commit makes the same test
    // before it writes.
    ClusterDiagramParameters* record = GetPointerToViewersTheDefaultClusterDiagramProperties();
    if (dialog && dialog->WasWindowCreationSuccessful() && record) {
        // The four items belong to the application's own record, not to a copy, and they are set
        // before the axes are installed in the dialog. An item that does not exist is skipped.
        if (AxisProperty* axes = record->axes)
            for (AxisPropertyItem* item : {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(), axes->GetRightYAxis()})
                if (item) item->IsSynchronized(1);
        dialog->DisableValueInput();
        dialog->InstallAxisObject(record->axes, 0);
        // The line width goes in by value and the colour by address; at OK the width therefore
        // comes back through a local variable.
        dialog->InstallDendogramSpecifics(record->treeLineWidth, &record->treeLineColour, record->labelFont);
    }
    OpenInRow(this, kClusterRow, dialog);
}

void GlobalApplicationClass::PreferencesTernary()
{
    if (BringTheRowForward(this, kTernaryRow)) return;
    std::string title = ApplicationLevelTitle("Set Parameters for Ternary Axes");
    auto* dialog = new (std::nothrow) TernaryAxisPrefDialog(nullptr, title.data());
    // The ternary, structural and polar openers share one pattern: InstallAxisProperty hands the
    // record to the dialog here, and GetAxisProperty fills the same record at OK. A change of
    // record in one place needs the same change in the other.
    if (dialog && dialog->WasWindowCreationSuccessful())
        dialog->InstallAxisProperty(GetPointerToViewersTheDefaultTernaryAxisProperty());
    OpenInRow(this, kTernaryRow, dialog);
}

void GlobalApplicationClass::Preferencestructural()
{
    if (BringTheRowForward(this, kStructuralRow)) return;
    std::string title = ApplicationLevelTitle("Set Parameters for Structural Axes");
    auto* dialog = new (std::nothrow) StructAxisPrefDialog(nullptr, title.data());
    // The record must be the one that the commit fills for kStructuralRow, or OK would write to a
    // different record from the one shown.
    if (dialog && dialog->WasWindowCreationSuccessful())
        dialog->InstallAxisProperty(GetPointerToViewersTheDefaultStructuralAxisProperty());
    OpenInRow(this, kStructuralRow, dialog);
}

void GlobalApplicationClass::PreferencesPolar()
{
    if (BringTheRowForward(this, kPolarRow)) return;
    std::string title = ApplicationLevelTitle("Set Parameters for Polar Axes");
    auto* dialog = new (std::nothrow) PolarAxisPrefDialog(nullptr, title.data());
    // The polar record is likewise paired with kPolarRow in the commit.
    if (dialog && dialog->WasWindowCreationSuccessful())
        dialog->InstallAxisProperty(GetPointerToViewersTheDefaultPolarAxisProperty());
    OpenInRow(this, kPolarRow, dialog);
}

void GlobalApplicationClass::PreferencesSpider()
{
    if (BringTheRowForward(this, kSpiderRow)) return;
    std::string title = ApplicationLevelTitle("Set Parameters for Spider Axes");
    // The spider dialog is a class of its own with a third constructor argument, but its record
    // goes in and out through the same two calls as the ternary one.
    auto* dialog = new (std::nothrow) SpiderAxisDialog(nullptr, title.data(), 1);
    if (dialog && dialog->WasWindowCreationSuccessful())
        dialog->InstallAxisProperty(GetPointerToViewersTheDefaultSpiderAxisProperty());
    OpenInRow(this, kSpiderRow, dialog);
}

void GlobalApplicationClass::Preferences3DCharts()
{
    if (BringTheRowForward(this, k3DChartsRow)) return;
    std::string title = ApplicationLevelTitle("Set Parameters for 3-D Axes");
    auto* dialog = new (std::nothrow) ThreeDAxisDialog(nullptr, title.data(), 1);
    // Both calls need a made window, so they share the check; the label fields are enabled after
    // the record is installed.
    if (dialog && dialog->WasWindowCreationSuccessful()) {
        dialog->InstallAxisProperty(GetPointerToViewersTheDefaultThreeDAxisProperty());
        dialog->EnableAxisLabelFields(1, 1, 1);
    }
    OpenInRow(this, k3DChartsRow, dialog);
}

void GlobalApplicationClass::PreferencesBarSeriesCharts()
{
    if (BringTheRowForward(this, kBarSeriesRow)) return;
    std::string title = ApplicationLevelTitle("Set Parameters for Multiple-Y,-X Stacked Bar / Area Axes");
    auto* dialog = new (std::nothrow) BarSeriesDialogNewMachO(nullptr, title.data(), 1);
    // This dialog takes the record through InstallAxisObject and gives it back through
    // FillInTheModifiedAxisProperty, as the 2-D one does, but with the record as the only
    // argument.
    if (dialog && dialog->WasWindowCreationSuccessful())
        dialog->InstallAxisObject(GetPointerToViewersTheDefaultBarSeriesAxisProperty());
    OpenInRow(this, kBarSeriesRow, dialog);
}

void GlobalApplicationClass::PreferencesWorkSheet()
{
    if (BringTheRowForward(this, kWorkSheetRow)) return;
    std::string title = ApplicationLevelTitle("Worksheet Preferences");
    // No record is installed from here, so the new dialog goes straight to OpenInRow, which deals
    // with a null pointer and a failed window alike. The commit has no case that copies values for
    // this row.
    OpenInRow(this, kWorkSheetRow, new (std::nothrow) WorkSheetPrefDialog(nullptr, title.data(), 1));
}

void GlobalApplicationClass::PreferencesDataBase()
{
    if (BringTheRowForward(this, kDataBaseRow)) return;
    std::string title = ApplicationLevelTitle("Database Settings");
    auto* dialog = new (std::nothrow) DataBasePrefDialog(nullptr, title.data());
    // The export state is the one value this dialog edits here, and the commit writes the same
    // field back.
    if (dialog && dialog->WasWindowCreationSuccessful()) dialog->SetExportState(GetTheDatabasePreferences()->exportState);
    OpenInRow(this, kDataBaseRow, dialog);
}

void GlobalApplicationClass::PreferencesMultiVariate()
{
    if (BringTheRowForward(this, kMultiVariateRow)) return;
    std::string title = ApplicationLevelTitle("DataManipulator Preferences");
    auto* dialog = new (std::nothrow) DataManipPrefDialog(nullptr, title.data());
    // The whole preferences record is handed over, and FillInPreferences writes to the same record
    // at OK.
    if (dialog && dialog->WasWindowCreationSuccessful()) dialog->InstallPreferences(GetTheDataManipulatorPreferences());
    OpenInRow(this, kMultiVariateRow, dialog);
}

void GlobalApplicationClass::PreferencesDefaultChartSize()
{
    if (BringTheRowForward(this, kChartSizeRow)) return;
    std::string title = ApplicationLevelTitle("Default Chart Size");
    auto* dialog = new (std::nothrow) LiveChartSizeDialog(nullptr, title.data());
    if (dialog && dialog->WasWindowCreationSuccessful()) {
        // The four numbers pass through the getter, Providedata, Getdata and the setter in the
        // same order. All are doubles, so the compiler would not notice two of them swapped.
        double a = 0, b = 0, c = 0, d = 0;
        int inUse = 0;
        GetViewerDefaultLiveChartProps(&a, &b, &c, &d, &inUse);
        // The unit is only passed in. The commit reads back the four numbers and the in-use flag,
        // not the unit.
        dialog->Providedata(static_cast<Viewer_GridUnit>(GetViewerDefaultUnit()), a, b, c, d, inUse);
    }
    OpenInRow(this, kChartSizeRow, dialog);
}

void GlobalApplicationClass::PreferencesExportClipboard()
{
    if (BringTheRowForward(this, kExportClipboardRow)) return;
    std::string title = ApplicationLevelTitle("Export & Clipboard");
    auto* dialog = new (std::nothrow) ViewerPrefDialog(nullptr, title.data());
    if (dialog && dialog->WasWindowCreationSuccessful()) {
        // Without Quartz drawing the Quartz export type is not offered.
        if (!ShouldWeUseQuartzForGraphics() && GetExportClipboardSetting(3) == 3) SetExportClipboardSetting(3, 1);
        // The settings are read after the possible change above, so with Quartz off a stored type
        // 3 reaches the dialog as 1. Settings 0 to 4 go in by index, in the order in which the
        // commit stores them again.
        dialog->SetValues(GetExportClipboardSetting(0), GetExportClipboardSetting(1), GetExportClipboardSetting(2),
                          GetExportClipboardSetting(3), GetExportClipboardSetting(4), ShouldWeUseQuartzForGraphics(),
                          GetExportClipboardPercentage());
    }
    OpenInRow(this, kExportClipboardRow, dialog);
}

void GlobalApplicationClass::PreferencesSubSuperEtc()
{
    if (BringTheRowForward(this, kSubSuperRow)) return;
    std::string title = ApplicationLevelTitle("Subscript / Superscript / Greek");
    auto* dialog = new (std::nothrow) ViewerSubSuperscriptPrefDialog(nullptr, title.data());
    // These values live in the global flags and not in the application object. Without the flags
    // the dialog opens unfilled, and the commit then stores nothing.
    if (dialog && dialog->WasWindowCreationSuccessful() && TheGlobalApplicationFlags) {
        GlobalApplicationFlags* f = TheGlobalApplicationFlags;
        dialog->SetValues(f->subscriptSize, f->subscriptOffset, f->superscriptSize, f->superscriptOffset, f->greekFontName);
    }
    OpenInRow(this, kSubSuperRow, dialog);
}

void GlobalApplicationClass::PreferencesGridDrawingUnit()
{
    if (BringTheRowForward(this, kGridRow)) return;
    Viewer_GridParameters grid;
    // The structure is initialised first, so a field not set below still has a defined value. It
    // has to be complete before the dialog is made, because the constructor takes it and no values
    // are installed afterwards.
    Init_ViewerGridParameters(&grid);
    grid.gridOn = IsGridOnByDefaultInViewer();
    // The application keeps unit and density as plain numbers, hence the casts to the dialog's
    // enumerations.
    grid.unit = static_cast<Viewer_GridUnit>(GetViewerDefaultUnit());
    grid.density = static_cast<Viewer_GridDensity>(GetTheDefaultGridDensityForViewer());
    grid.showCursorPosition = GetTheDefaultShowCursorPosForViewer();
    // The current colour is passed in with the rest, although OK leaves the stored colour as it
    // was.
    GetTheDefaultGridColorViewer(&grid.colour);
    std::string title = ApplicationLevelTitle("Rulers & Grid");
    OpenInRow(this, kGridRow, new (std::nothrow) Viewer_Grid_Dialog(nullptr, title.data(), &grid));
}

void GlobalApplicationClass::PreferencesQuartzVsQuickDraw()
{
    if (BringTheRowForward(this, kQuartzRow)) return;
    std::string title = ApplicationLevelTitle("Quartz Options");
    // Nothing is installed here, and the commit copies nothing for this row.
    OpenInRow(this, kQuartzRow, new (std::nothrow) QuartzVsQDDialog(nullptr, title.data(), 1));
}

// ---- OK ----------------------------------------------------------------------------------------------

int CommitTheApplicationLevelDialog(GlobalApplicationClass* app, BaseWindow* window)
{
    // A missing argument gives 0, the same answer as a window that sits in none of the rows, so
    // the caller can ask about a window of another kind.
    if (!app || !window) return 0;
    int row = 0;
    // The window is recognised by its address in a slot, and the search stops at the first match.
    // The row found decides which class the window is cast to below, so each row must hold the
    // class its opener put there.
    for (int r = k2DChartsRow; r <= kQuartzRow && !row; ++r)
        if (app->GetApplicationDialog(r) == window) row = r;
    switch (row) {
    case k2DChartsRow:
    case kMatrixScatterRow: {
        // Both rows hold the same dialog class, so only the target record differs.
        AxisProperty* record = row == k2DChartsRow ? app->GetPointerToTheDefault2DAxisProperty()
                                                   : app->GetPointerToTheDefaultMatrixScatterAxisProperty();
        // A failed transfer is reported to the log only; the function still answers 1.
        if (!static_cast<Axis2DDialogNewMachO*>(window)->FillInTheModifiedAxisProperty(record))
            SendCharMessage("sd f s ail 222");
        break;
    }
    case kClusterRow:
        // Without a record there is nowhere to put the values, so the dialog is left unread and
        // the row still counts as handled.
        if (ClusterDiagramParameters* record = app->GetPointerToViewersTheDefaultClusterDiagramProperties()) {
            auto* dialog = static_cast<ClusterAxisDialog*>(window);
            dialog->FillInTheModifiedAxisProperty(record->axes);
            // The dialog writes the width through a pointer to int, so a local stands in for the
            // field. It starts with the present width, which therefore survives if the dialog
            // writes nothing.
            int thickness = record->treeLineWidth;
            dialog->FillInTheModifiedDendogramSpecifics(&thickness, &record->treeLineColour, record->labelFont);
            record->treeLineWidth = thickness;
        }
        break;
    case kTernaryRow:
        // The record is passed as the target: the dialog writes its values straight into the
        // application's default, with no setter in between. The next four cases work the same way.
        static_cast<TernaryAxisPrefDialog*>(window)->GetAxisProperty(app->GetPointerToViewersTheDefaultTernaryAxisProperty());
        break;
    case kStructuralRow:
        static_cast<StructAxisPrefDialog*>(window)->GetAxisProperty(app->GetPointerToViewersTheDefaultStructuralAxisProperty());
        break;
    case kPolarRow:
        static_cast<PolarAxisPrefDialog*>(window)->GetAxisProperty(app->GetPointerToViewersTheDefaultPolarAxisProperty());
        break;
    case kSpiderRow:
        static_cast<SpiderAxisDialog*>(window)->GetAxisProperty(app->GetPointerToViewersTheDefaultSpiderAxisProperty());
        break;
    case k3DChartsRow:
        static_cast<ThreeDAxisDialog*>(window)->GetAxisProperty(app->GetPointerToViewersTheDefaultThreeDAxisProperty());
        break;
    case kBarSeriesRow:
        // The target is the record that the opener installed.
        static_cast<BarSeriesDialogNewMachO*>(window)->FillInTheModifiedAxisProperty(
            app->GetPointerToViewersTheDefaultBarSeriesAxisProperty());
        break;
    case kDataBaseRow:
        // Only this field changes; the rest of the database preferences stays as it is.
        app->GetTheDatabasePreferences()->exportState = static_cast<DataBasePrefDialog*>(window)->GetExportState();
        break;
    case kMultiVariateRow:
        static_cast<DataManipPrefDialog*>(window)->FillInPreferences(app->GetTheDataManipulatorPreferences());
        break;
    case kChartSizeRow: {
        // The locals start at zero, so the setter never receives an undefined number should the
        // dialog leave one unset.
        double a = 0, b = 0, c = 0, d = 0;
        int inUse = 0;
        static_cast<LiveChartSizeDialog*>(window)->Getdata(&a, &b, &c, &d, &inUse);
        app->SetViewerDefaultLiveChartProps(a, b, c, d, inUse);
        break;
    }
    case kExportClipboardRow: {
        // The position in v is the setting's index, matching the order of the opener's SetValues.
        // The Quartz state given to the dialog there is not read back.
        int v[5] = {};
        double number = 0;
        static_cast<ViewerPrefDialog*>(window)->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &number);
        for (int i = 0; i < 5; ++i) app->SetExportClipboardSetting(i, v[i]);
        app->SetExportClipboardPercentage(number);
        break;
    }
    case kSubSuperRow:
        // The dialog gets the addresses of the global flags themselves, so the new sizes, offsets
        // and font name are in place as soon as the call returns.
        if (GlobalApplicationFlags* f = TheGlobalApplicationFlags)
            static_cast<ViewerSubSuperscriptPrefDialog*>(window)->GetValues(
                &f->subscriptSize, &f->subscriptOffset, &f->superscriptSize, &f->superscriptOffset, f->greekFontName);
        break;
    case kGridRow: {
        // The grid's commit without its colour: this dialog does not edit the grid colour.
        RGBColor colour{};
        // The colour has to be read before the shared grid commit and written back after it; in
        // any other order a colour stored by that commit would remain.
        app->GetTheDefaultGridColorViewer(&colour);
        FillInTheGridParametersFromDialog(static_cast<Viewer_Grid_Dialog*>(window));
        app->SetTheDefaultGridColorViewer(&colour);
        break;
    }
    default:
        // The worksheet page takes its values over itself; the Quartz dialog has acted.
        break;
    }
    // The result is 1 for each window found in a row, the worksheet and Quartz rows included,
    // although nothing is copied for them here. The window is neither deleted nor taken out of its
    // slot; that is left to the close-down.
    return row != 0;
}
