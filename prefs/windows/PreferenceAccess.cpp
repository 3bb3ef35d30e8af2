// Opening, finding and closing the preference windows, the Preferences menu item, the
// missing-sources report and the committing close-down of a preference page.
#include "prefs/windows/PreferenceWindowAccess.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/dialogs/ProgressAndPanes.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/PieChartAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes/TernaryAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "platform/core/CFString.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/menus/Menus.h"
#include "prefs/windows/MainTarnoPreferencesEngine.h"

#include <new>

namespace {

// What the current application object has open.
struct PreferenceWindowRecord {
    // Tells Record() whether the other three fields still belong to the current application; on a
    // mismatch they are dropped.
    GlobalApplicationClass* application = nullptr;
    MainTarnoPreferencesEngine* window = nullptr;
    // The viewer's own settings window and the viewer that opened it, set as a pair. Neither is
    // owned here: a close request is passed on to the owner.
    WindowRef viewerWindow = nullptr;
    BaseWindow* viewerOwner = nullptr;
};

// Hands out the single record without checking whose it is. ForgetThePreferenceWindowsOf and
// ThePreferencesWindowIsGoing need this form, because Record() would wipe a record whose
// application is no longer the global one before they could compare its pointers.
PreferenceWindowRecord& RecordOfAnyApplication()
{
    static PreferenceWindowRecord record;
    return record;
}

// The record for the current application. When TheGlobalApplicationClass has changed since the
// last call, the old pointers are dropped but their windows are not deleted, so
// ForgetThePreferenceWindowsOf has to run for an outgoing application before anything asks here
// under its successor.
PreferenceWindowRecord& Record()
{
    PreferenceWindowRecord& record = RecordOfAnyApplication();
    if (record.application != TheGlobalApplicationClass) {
        record = PreferenceWindowRecord();
        record.application = TheGlobalApplicationClass;
    }
    return record;
}

// The default axis kinds of a viewer and the codes its update takes.
enum : int { kPreferenceAccessAxes2D = 1, kPreferenceAccessAxesPolar = 4, kPreferenceAccessAxesTernary = 5, kPreferenceAccessAxesSpider = 6, kPreferenceAccessAxes3D = 7, kPreferenceAccessAxesBars = 8, kPreferenceAccessAxesPie = 10 };
// The ternary axes are fetched with kind 5 but updated with code 55; the other kinds use one
// number for both.
enum : int { kTernaryUpdateCode = 55 };

// Document settings: the open page's values into the viewer's default axis object of its
// kind, then the viewer updates and redraws.
void CommitToTheViewer(BaseWindow* slots[], BaseWindow* viewer)
{
    // Runs after the page's values are in the default object, since the viewer updates itself from
    // that object. The redraw is asked for last, so that it shows the updated axes.
    auto update = [&](int code, int retain) {
        viewer->UpdateFromNewDefaultAxisObject(code, retain);
        viewer->InvalidateDrawingArea();
    };
    // The first filled slot in this order wins and the rest are ignored, which relies on one page
    // being open at a time. The casts are unchecked: the slot alone decides the type, so a page
    // stored in the wrong slot would be read as another class.
    if (auto* page = static_cast<Axis2DDialogNewMachO*>(slots[kAxis2DPageSlot])) {
        // A zero result is logged and the viewer is neither updated nor redrawn.
        if (!page->FillInTheModifiedAxisProperty(viewer->GetPointerToDefaultAxisObject(kPreferenceAccessAxes2D)))
            SendCharMessage("sd f s ail 222");
        else update(kPreferenceAccessAxes2D, page->ShouldWeRetainOverides());
    } else if (auto* page = static_cast<TernaryAxisDialog*>(slots[kTernaryPageSlot])) {
        page->GetAxisProperty(reinterpret_cast<TernaryAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kPreferenceAccessAxesTernary)));
        update(kTernaryUpdateCode, page->ShouldWeRetainOverides());
    } else if (auto* page = static_cast<PieChartAxisDialog*>(slots[kPiePageSlot])) {
        page->FillInPieAxisPara(
            reinterpret_cast<PieAxisLineAndFontProperty*>(viewer->GetPointerToDefaultAxisObject(kPreferenceAccessAxesPie)));
        // The pie page is not asked about retaining overrides; 0 is passed instead.
        update(kPreferenceAccessAxesPie, 0);
    } else if (auto* page = static_cast<StructAxisDialog*>(slots[kPolarPageSlot])) {
        // The slot, not the dialog class, picks the target: a StructAxisDialog in the polar slot
        // fills the polar axes, kind 4.
        page->GetAxisProperty(reinterpret_cast<StructAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kPreferenceAccessAxesPolar)));
        update(kPreferenceAccessAxesPolar, page->ShouldWeRetainOverides());
    } else if (auto* page = static_cast<SpiderAxisDialog*>(slots[kSpiderPageSlot])) {
        page->GetAxisProperty(reinterpret_cast<SpiderAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kPreferenceAccessAxesSpider)));
        update(kPreferenceAccessAxesSpider, page->ShouldWeRetainOverides());
    } else if (auto* page = static_cast<ThreeDAxisDialog*>(slots[kThreeDPageSlot])) {
        page->GetAxisProperty(reinterpret_cast<ThreeDAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kPreferenceAccessAxes3D)));
        update(kPreferenceAccessAxes3D, page->ShouldWeRetainOverides());
    } else if (auto* page = static_cast<BarSeriesDialogNewMachO*>(slots[kBarSeriesPageSlot])) {
        page->FillInTheModifiedAxisProperty(
            reinterpret_cast<BarSeriesAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kPreferenceAccessAxesBars)));
        update(kPreferenceAccessAxesBars, page->ShouldWeRetainOverides());
    } else if (slots[kLiveChartSizePageSlot]) {
        // For this page and the sub- and superscript page the viewer reads the values out of the
        // dialog itself, so update() is not called.
        viewer->LoadTheDefaultLiveChartSizeProperties(slots[kLiveChartSizePageSlot]);
    } else if (slots[kSubSuperscriptPageSlot]) {
        viewer->LoadTheSubscripEtcProperties(slots[kSubSuperscriptPageSlot]);
    }
}

// Application level: the open page's values into the application's defaults.
void CommitToTheApplication(BaseWindow* slots[], GlobalApplicationClass* app)
{
    // The same first-filled-slot chain as for a viewer, with the same unchecked casts. Here the
    // values go into the application's defaults and no viewer is told to update or redraw.
    if (auto* page = static_cast<Axis2DDialogNewMachO*>(slots[kAxis2DPageSlot])) {
        if (!page->FillInTheModifiedAxisProperty(app->GetPointerToTheDefault2DAxisProperty()))
            SendCharMessage("sd f s ail 222");
    } else if (auto* page = static_cast<TernaryAxisDialog*>(slots[kTernaryPageSlot])) {
        page->GetAxisProperty(app->GetPointerToViewersTheDefaultTernaryAxisProperty());
    } else if (auto* page = static_cast<PieChartAxisDialog*>(slots[kPiePageSlot])) {
        page->FillInPieAxisPara(app->GetPointerToViewersTheDefaultPieAxisProperty());
    } else if (auto* page = static_cast<StructAxisDialog*>(slots[kPolarPageSlot])) {
        page->GetAxisProperty(app->GetPointerToViewersTheDefaultPolarAxisProperty());
    } else if (auto* page = static_cast<SpiderAxisDialog*>(slots[kSpiderPageSlot])) {
        page->GetAxisProperty(app->GetPointerToViewersTheDefaultSpiderAxisProperty());
    } else if (auto* page = static_cast<ThreeDAxisDialog*>(slots[kThreeDPageSlot])) {
        page->GetAxisProperty(app->GetPointerToViewersTheDefaultThreeDAxisProperty());
    } else if (auto* page = static_cast<BarSeriesDialogNewMachO*>(slots[kBarSeriesPageSlot])) {
        page->FillInTheModifiedAxisProperty(app->GetPointerToViewersTheDefaultBarSeriesAxisProperty());
    } else if (auto* page = static_cast<LiveChartSizeDialog*>(slots[kLiveChartSizePageSlot])) {
        double a = 0, b = 0, c = 0, d = 0;
        int inUse = 0;
        page->Getdata(&a, &b, &c, &d, &inUse);
        app->SetViewerDefaultLiveChartProps(a, b, c, d, inUse);
    } else if (auto* page = static_cast<ViewerPrefDialog*>(slots[kViewerExportPageSlot])) {
        int v[5] = {};
        double number = 0;
        page->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &number);
        // The five values are stored by position, so v[2], the third one read, becomes setting 2.
        // The percentage has its own setter.
        for (int i = 0; i < 5; ++i) app->SetExportClipboardSetting(i, v[i]);
        app->SetExportClipboardPercentage(number);
    } else if (auto* page = static_cast<ViewerSubSuperscriptPrefDialog*>(slots[kSubSuperscriptPageSlot])) {
        if (GlobalApplicationFlags* f = TheGlobalApplicationFlags)
            page->GetValues(&f->subscriptSize, &f->subscriptOffset, &f->superscriptSize, &f->superscriptOffset,
                            f->greekFontName);
    }
}

} // namespace

// ---- the members the event loop and the commands ask ----------------------------------------------

void ForgetThePreferenceWindowsOf(GlobalApplicationClass* application)
{
    // Uses the unchecked record, so this also works when the application going away is no longer
    // the global one. A record that belongs to another application is left alone.
    PreferenceWindowRecord& record = RecordOfAnyApplication();
    if (record.application != application) return;
    // The pointer is saved and the record emptied before the delete, so whatever the destructor
    // sets off finds no window here instead of one half destroyed.
    MainTarnoPreferencesEngine* window = record.window;
    record = PreferenceWindowRecord();
    record.application = application;
    delete window;
}

// Makes later lookups return null for a window that is being destroyed. It compares addresses and
// never uses the window, so it can be called at any stage of destruction. A window that was never
// recorded, or was already taken out, does not match and changes nothing.
void ThePreferencesWindowIsGoing(MainTarnoPreferencesEngine* window)
{
    PreferenceWindowRecord& record = RecordOfAnyApplication();
    if (window && record.window == window) record.window = nullptr;
}

MainTarnoPreferencesEngine* ThePreferencesWindow()
{
    return Record().window;
}

// Opens the window for the viewer in front, if there is one. Only one window exists at a time:
// while it is open, the command does nothing.
void ApplicationCommands::Preferences()
{
    PreferenceWindowRecord& record = Record();
    if (record.window) return;
    ThePreferencesStartFrontWindow = nullptr;
    BaseWindow* front = nullptr;
    // Floating windows are skipped, so a palette above a viewer does not hide it. With no window
    // at all, front stays null and only the application pages are offered.
    if (WindowRef window = FrontNonFloatingWindow()) GetObjectFromWindow(window, &front);
    if (front) {
        if (front->GetWindowType() == kWindowTypeViewer) {
            ThePreferencesStartFrontWindow = front;
        } else if (front->GetWindowType() == kWindowTypeMovableModal &&
                   front->GetWindowModality() == kWindowModalitySheet) {
            // A sheet in front stands for the window it hangs from, so with a sheet open on a
            // viewer that viewer is still the target.
            BaseWindow* parent = front->GetParentWindow();
            if (parent && parent->GetWindowType() == kWindowTypeViewer) ThePreferencesStartFrontWindow = parent;
        }
    }
    // Carries a value both ways: going in, 1 means the viewer argument counts; coming out, 0 means
    // the window could not be built and has to be deleted here.
    int status = ThePreferencesStartFrontWindow ? 1 : 0;
    auto* window = new (std::nothrow) MainTarnoPreferencesEngine(&status, ThePreferencesStartFrontWindow);
    if (!window) return;
    if (!status) {
        SendCharMessage("Preferences window failed");
        delete window;
        ThePreferencesStartFrontWindow = nullptr;
        return;
    }
    // Recorded only after success, so lookups never return a failed window, and before showing, so
    // code that runs during the showing already finds it.
    record.window = window;
    window->ShowTheWindow();
}

BaseWindow* ApplicationUserData::GetPointerToTheMainTarnoPreferencesEngineWindow()
{
    return Record().window;
}

// The main preferences window takes precedence; the viewer's settings window is returned only when
// the main one is closed, and may be null.
WindowRef ApplicationUserData::AnyPreferencesDriverWindow()
{
    PreferenceWindowRecord& record = Record();
    if (record.window) return record.window->GetWindowPtr();
    return record.viewerWindow;
}

void ApplicationUserData::KillThisPreferenceWindow(BaseWindow* window)
{
    PreferenceWindowRecord& record = Record();
    if (record.window) {
        // While the main window is open, a request naming any other window ends here and does not
        // reach the viewer's settings window below.
        if (window != record.window) return;
        MainTarnoPreferencesEngine* preferences = record.window;
        // Cleared before the delete, so a lookup made during destruction gets null and a second
        // close request cannot delete the window again.
        record.window = nullptr;
        ThePreferencesStartFrontWindow = nullptr;
        delete preferences;
        if (TheQuitWaitsForThePreferences) {
            // The quit asked for while the window was open goes on from the event loop, as
            // a quit request of its own.
            TheQuitWaitsForThePreferences = 0;
            PostAppleEventToSelf(kCoreEventClass, kAEQuitApplication, {});
        }
        return;
    }
    if (record.viewerWindow && record.viewerOwner) {
        // The owner is copied and the record cleared before the call, so if the owner's close-down
        // comes back here it finds nothing left to pass on.
        BaseWindow* owner = record.viewerOwner;
        record.viewerWindow = nullptr;
        record.viewerOwner = nullptr;
        owner->KillThisPreferenceWindow(window);
    }
}

void ApplicationUserData::MakeTarnoPreferencesMenuItem()
{
    MenuRef menu = nullptr;
    MenuItemIndex item = 0;
    // A null menu starts the search at the root menu, and 1 asks for the first item with this
    // command. Without such an item nothing is renamed.
    if (GetIndMenuItemWithCommandID(nullptr, 'pref', 1, &menu, &item) != noErr || !menu) return;
    // "Preferences" and an ellipsis character.
    SetMenuItemTextWithCFString(menu, item, CFSTR("Preferences\xE2\x80\xA6"));
}

// ---- the viewer's settings window and the notices of the front viewer ---------------------------------

void ThisIsTheViewerPreferenceStartPointWindowPtr(WindowRef window, BaseWindow* viewer)
{
    PreferenceWindowRecord& record = Record();
    record.viewerWindow = window;
    record.viewerOwner = viewer;
}

WindowRef TheViewerPreferenceWindow()
{
    return Record().viewerWindow;
}

BaseWindow* TheViewerPreferenceWindowOwner()
{
    return Record().viewerOwner;
}

void TellThePreferencesWindowAViewerCameToFront()
{
    // The flag set here is one of the two tests in CommitThePreferencePage. It does not supply a
    // target viewer: a window opened without one still has none to commit to.
    if (MainTarnoPreferencesEngine* window = Record().window) window->AViewerHasComeToFront();
}

void TellThePreferencesWindowAViewerLeftTheFront()
{
    // The window's method is empty, so a flag once set stays set after the viewer leaves the
    // front.
    if (MainTarnoPreferencesEngine* window = Record().window) window->AViewerHasBeenMovedAwayFromFront();
}

// ---- the missing-sources report -----------------------------------------------------------------------

void ShowMissingDataSources(SearchableBxNamedObjectList* names)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // One report at a time, held in this row of the application's dialogs. The function takes over
    // names, so each early exit before the report is made has to delete the list.
    if (!app || app->GetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow)) {
        // The report on show keeps its list; the names handed over go.
        delete names;
        return;
    }
    char title[] = "Missing Data Sources";
    auto* report = new (std::nothrow) InfoDialogForMissingDataSources(title, names);
    if (!report) {
        delete names;
        return;
    }
    // A failed report is deleted before it is entered in the row, which leaves the row free for a
    // later attempt.
    if (!report->WasWindowCreationSuccessful()) {
        delete report;
        return;
    }
    app->SetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow, report);
    report->ShowDialog();
}

// ---- the committing close-down ----------------------------------------------------------------------------

void CommitThePreferencePage(BaseWindow* window, long item)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    MainTarnoPreferencesEngine* preferences = Record().window;
    // Only item 1, the page's OK, commits; any other item leaves the settings as they were.
    if (!app || item != 1) return;
    // Any window other than the open preferences window is treated as a separate application-level
    // dialog. The null test below is still needed, because a null window equals a null preferences
    // pointer and passes this comparison.
    if (window != preferences) {
        CommitTheApplicationLevelDialog(app, window);
        return;
    }
    if (!preferences) return;
    BaseWindow* slots[kNumberOfPreferencePageSlots] = {};
    preferences->GetDialogPointers(slots);
    // Both conditions are needed for a document commit. At level 1 the values go to the
    // application's defaults even if a viewer is in front.
    if (preferences->WasViewerFronttWindowOnEntry() && preferences->GetTheLevelOfThePreferenceEngine() == 0) {
        // The viewer remembered when the window opened; nothing without one.
        if (BaseWindow* viewer = preferences->GetTargetViewer()) CommitToTheViewer(slots, viewer);
        return;
    }
    CommitToTheApplication(slots, app);
}

void FillInTheGridParametersFromDialog(Viewer_Grid_Dialog* page)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !page) return;
    Viewer_GridParameters record;
    // Gives the record defined contents first, so a field the page does not fill in is not read
    // uninitialised below.
    Init_ViewerGridParameters(&record);
    page->FillIn_TheViewer_Grid_Parameters(&record);
    double a = 0, b = 0, c = 0, d = 0;
    int inUse = 0;
    app->GetViewerDefaultLiveChartProps(&a, &b, &c, &d, &inUse);
    // The first two chart-size defaults are converted from the unit the page started with to the
    // one now chosen, so they keep their size when the unit changes. The other three values are
    // read only to be written back unchanged, because the setter takes all five together.
    const int from = page->GetOriginalGridUnit();
    a = ChangeValueFromOldToNewGridUnit(from, record.unit, a);
    b = ChangeValueFromOldToNewGridUnit(from, record.unit, b);
    app->SetViewerDefaultLiveChartProps(a, b, c, d, inUse);
    app->SetTheDefaultGridStateForViewer(record.gridOn);
    app->SetTheDefaultUnitForViewer(record.unit);
    app->SetTheDefaultGridDensityForViewer(record.density);
    app->SetTheDefaultShowCursorPosForViewer(record.showCursorPosition);
    app->SetTheDefaultGridColorViewer(&record.colour);
}
