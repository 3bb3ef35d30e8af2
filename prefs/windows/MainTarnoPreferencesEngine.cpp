// The Preferences window: its page tree, the pages it fades in and out, and the
// transparency slider.
#include "prefs/windows/MainTarnoPreferencesEngine.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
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
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/CFString.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/ResizeLimits.h"
#include "prefs/pages/PreferencesDialog.h"
#include "prefs/pages/QuartzVsQDDialog.h"
#include "prefs/pages/WorkSheetPrefDialog.h"
#include "prefs/symbols/UnicodeSymbolPalette.h"
#include "prefs/windows/PreferenceWindowAccess.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// One row of the page list. The position in kPageItems is the item's id in the data browser, and
// MakeThePage and the callbacks depend on that numbering. Ids 7 to 19 are the application defaults
// and 20 to 32 repeat them for the document, 13 higher: chart size is 8 and 21. A row moved or
// inserted changes the ids in IsContainer, ChildrenOf, BuildThePageList and MakeThePage too.
struct PageItem {
    const char* text;
    int icon;
    DataBrowserItemID container;   // 0: top level
};

// Items 1 to 32 (entry 0 unused).
const PageItem kPageItems[33] = {
    {"", 0, 0},
    {"General", 9, 0},
    {"Unicode Symbols", 52, 0},
    {"Worksheet", 10, 0},
    {"Viewer / Charting", 13, 0},
    {"Application Defaults", 40, 4},
    {"Document Settings", 41, 4},
    {"Quartz Options", 14, 5},
    {"Chart Pane Size", 15, 5},
    {"Rulers & Grid", 16, 5},
    {"Subscript / Superscript / Greek", 17, 5},
    {"Export & Clipboard", 18, 5},
    {"Chart Axis Attributes", 19, 5},
    {"2-D Attributes", 20, 12},
    {"3-D Attributes", 27, 12},
    {"Ternary Attributes", 22, 12},
    {"Pie Attributes", 42, 12},
    {"Spider Attributes", 26, 12},
    {"Polar Attributes", 24, 12},
    {"Stacked Bars Attributes", 28, 12},
    {"Quartz Options", 14, 6},
    {"Chart Pane Size", 15, 6},
    {"Rulers & Grid", 16, 6},
    {"Subscript / Superscript / Greek", 17, 6},
    {"Export & Clipboard", 18, 6},
    {"Chart Axis Attributes", 19, 6},
    {"2-D Attributes", 20, 25},
    {"3-D Attributes", 27, 25},
    {"Ternary Attributes", 22, 25},
    {"Pie Attributes", 42, 25},
    {"Spider Attributes", 26, 25},
    {"Polar Attributes", 24, 25},
    {"Stacked Bars Attributes", 28, 25},
};

// The highest index into kPageItems. It is the bound that keeps PageItemText and the item data
// callback inside the table, so it must grow and shrink with it.
constexpr DataBrowserItemID kLastPageItem = 32;
constexpr int kListTop = 31;
constexpr int kListBottomMargin = 14;
// The sum of the two margins above, 31 + 14 = 45, so that a live resize leaves the same space
// around the list as its first layout. Change the three together.
constexpr int kListHeightMargin = 45;
constexpr int kColumnWidth = 282;
constexpr int kMinimumHeight = 128;
// The default axis kinds of a viewer and the codes its update takes.
enum : int { kAxes2D = 1, kAxesPolar = 4, kAxesTernary = 5, kAxesSpider = 6, kAxes3D = 7, kAxesBars = 8, kAxesPie = 10 };

// These ids must match the container column of kPageItems and the cases of ChildrenOf, or a row
// could offer to open without having children, or have children and no way to open.
bool IsContainer(DataBrowserItemID item)
{
    return item == 4 || item == 5 || item == 6 || item == 12 || item == 25;
}

// The children a container gets when it opens, first and last.
void ChildrenOf(DataBrowserItemID container, int viewerFlag, DataBrowserItemID* first, DataBrowserItemID* last)
{
    *first = *last = 0;
    // Children of one container have consecutive ids, so two numbers describe them. Anything
    // without children leaves 0 and 0, which is no item's id.
    switch (container) {
    case 4: *first = 5; *last = 6; break;
    case 5: *first = 7; *last = 12; break;
    // Without a viewer, Document Settings has no children to give, so the range stays 0 to 0.
    case 6: if (viewerFlag) { *first = 20; *last = 25; } break;
    case 12: *first = 13; *last = 19; break;
    case 25: *first = 26; *last = 32; break;
    default: break;
    }
}

// The dialog constructors take a non-const char*. The text passed in is a string literal, so a
// constructor may read or copy it but must not write to it.
char* Title(const char* text)
{
    return const_cast<char*>(text);
}

} // namespace

// Step 0 gives 0.01, step 10 gives 0.41 and step 24 gives 0.97. Step 25 would give 1.01 and is
// held at 1, so extra steps do no harm.
float PreferencesFadeInAlpha(int step)
{
    return std::min(0.01f + 0.04f * static_cast<float>(step), 1.0f);
}

// Starts opaque at step 0, is at 0.6 after 10 steps and reaches about 0 at step 25. The lower
// bound keeps rounding or further steps from giving a negative alpha.
float PreferencesFadeOutAlpha(int step)
{
    return std::max(1.0f - 0.04f * static_cast<float>(step), 0.0f);
}

// An id outside 1 to 32 gives an empty text, not null, so a caller can use the result as a string
// without a check.
const char* MainTarnoPreferencesEngine::PageItemText(DataBrowserItemID item)
{
    return item >= 1 && item <= kLastPageItem ? kPageItems[item].text : "";
}

// ---- construction ---------------------------------------------------------------------------------

MainTarnoPreferencesEngine::MainTarnoPreferencesEngine(int* status, BaseWindow* viewer)
    : PreferencePageWindow(kPreferencesWindowID, 32)
{
    // *status works both ways: on entry a nonzero value says there is a viewer to edit, on return
    // 1 says the window was built. It has to be read here, before it is cleared below.
    viewerFlag = status && *status ? 1 : 0;
    targetViewer = viewerFlag ? viewer : nullptr;
    // Cleared early so that each return on the way reports failure without setting it again. Only
    // a finished page list turns it into 1.
    if (status) *status = 0;
    if (!WasWindowCreationSuccessful()) return;
    SetWindowType(kWindowTypePreferences);
    level = 1;
    SetWindowTitle("Preferences");
    PrepareWindowForLiveResize();
    // A press on the transparency slider is the window's click, tracked here with the
    // slider's action: the window knows the button is held while the thumb follows it. Left
    // to the slider's widget, the press never reached the window, so Idle saw no button
    // held and put the thumb back at once.
    SetWindowTracksItsSliders(platformWindow, true);

    if (!MakeTheBackground()) return;
    fadeStep = 0.04f;
    openPage = nullptr;
    pageGroup = nullptr;
    // No page shown. List indices start at 0, so 0 would mean the General page.
    shownPageIndex = -1;

    // The user changes the height only; the width stays.
    Rect content;
    GetContentRect(content);
    Rect available;
    GetAvailableWindowPositioningBounds(GetMainDevice(), &available);
    // A Point holds the vertical value first. Both limits carry the present content width as their
    // horizontal value, which is what fixes the width, while the height may run from 128 to that
    // of the available screen area.
    const Point minimum = {kMinimumHeight, static_cast<short>(content.right - content.left)};
    const Point maximum = {static_cast<short>(available.bottom - available.top),
                           static_cast<short>(content.right - content.left)};
    SetWindowResizeLimits(platformWindow, &minimum, &maximum);

    if (BuildThePageList() && status) *status = 1;
}

MainTarnoPreferencesEngine::~MainTarnoPreferencesEngine()
{
    // Deleted as one of every window (a quit without saving), the window was still recorded,
    // and the application deleted it again as it went.
    ThePreferencesWindowIsGoing(this);
    // Pages still open (a window deleted without OKToCloseTheWindow) go without a fade.
    for (BaseWindow*& page : pageSlots) {
        // Nothing is written back from a page here. The grid and export settings of an open page
        // are saved in FadeOutAnyOpenDialog, which OKToCloseTheWindow calls before an ordinary
        // close.
        delete page;
        page = nullptr;
    }
    // openPage points to a page owned by pageSlots, so it was deleted in the loop and is only
    // forgotten here.
    openPage = nullptr;
    // Either control is null when its creation failed in BuildThePageList, hence the test before
    // disposing.
    for (ControlRef* control : {&sliderLabel, &slider}) {
        if (*control) DisposeControl(*control);
        *control = nullptr;
    }
}

// Returns 0 only if the list itself cannot be made. The slider and its label are extras: when one
// fails its pointer is null, the code that uses it tests for that, and the window still opens.
int MainTarnoPreferencesEngine::BuildThePageList()
{
    const PortScope port(windowPort);
    Rect bounds;
    GetContentRect(bounds);
    bounds.top = kListTop;
    bounds.bottom -= kListBottomMargin;
    if (!MakeThePageList(bounds, {kColumnWidth, CFSTR("            "), 0})) return 0;
    // Each level is added after the one that holds it: 1 to 4 at the top, 5 and 6 under 4, then
    // one branch below those. A container has to be in the list before its children can be.
    AddPreferencePageItems(pageList, kDataBrowserNoItem, 1, 4, false);
    AddPreferencePageItems(pageList, 4, 5, 6, false);
    // With a viewer the document's pages are filled in at the start, otherwise the application
    // defaults. The other branch gets its rows from MyItemNotificationRealThing when the user
    // opens it.
    if (viewerFlag) AddPreferencePageItems(pageList, 6, 20, 25, false);
    else AddPreferencePageItems(pageList, 5, 7, 12, false);
    // A failed sort setting only beeps, since the list can be used without it.
    if (SetDataBrowserSortProperty(pageList, kPreferencePageColumn) != noErr) Core_Sys_Beep(100);

    Rect content;
    GetContentRect(content);
    // A Rect is top, left, bottom, right, so the slider is 60 wide and ends 10 short of the right
    // edge. With a content right edge of 300 it spans 230 to 290, and the label below spans 124 to
    // 224.
    Rect sliderBounds = {10, static_cast<short>(content.right - 70), 24, static_cast<short>(content.right - 10)};
    // The value runs from 0 to 100 and rests at 0, which AlphaScrollBarAction turns into an opaque
    // window. Live tracking makes the action run while the thumb moves, not just at the end.
    if (CreateSliderControl(platformWindow, &sliderBounds, 0, 0, 100, kControlSliderPointsDownOrRight, 3, true,
                            AlphaScrollBarActionCallback, &slider) == noErr &&
        slider) {
        const ControlSize small = kControlSizeSmall;
        SetControlData(slider, kControlEntireControl, kControlSizeTag, sizeof small, &small);
        // The action callback is static and gets only the control, so the window travels in the
        // control's reference. Without it the callback finds no window and does nothing.
        SetControlReference(slider, reinterpret_cast<SRefCon>(this));
        EmbedControl(slider, placard);
    } else {
        slider = nullptr;
    }
    Rect labelBounds = {10, static_cast<short>(sliderBounds.left - 106), 24, static_cast<short>(sliderBounds.left - 6)};
    ControlFontStyleRec style = {};
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->FillInTheControlFontStyleRec(&style, 1);
    // The flags say which fields of the record count. They are added with |= to keep those the
    // font call may have set, and without the justification flag the flush right setting below
    // would be ignored.
    style.flags |= kControlUseFontMask | kControlUseFaceMask | kControlUseSizeMask | kControlUseJustMask;
    style.just = teFlushRight;
    if (CreateStaticTextControl(platformWindow, &labelBounds, CFSTR("Transparency:"), &style, &sliderLabel) == noErr &&
        sliderLabel)
        EmbedControl(sliderLabel, placard);
    else
        sliderLabel = nullptr;
    return 1;
}

// Copies the pointers only. The pages still belong to this window, which deletes them whenever
// another page is chosen or the window closes, so a caller must not delete them or keep them for
// long.
void MainTarnoPreferencesEngine::GetDialogPointers(BaseWindow* slots[kNumberOfPreferencePageSlots])
{
    for (int i = 0; i < kNumberOfPreferencePageSlots; ++i) slots[i] = pageSlots[i];
}

// ---- the list's callbacks ---------------------------------------------------------------------------

OSStatus MainTarnoPreferencesEngine::MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                                               DataBrowserItemDataRef data, Boolean setValue)
{
    // The rows can be read but not edited, and the id test also protects the table lookup below.
    // Answering "not supported" leaves the list to its own default.
    if (setValue || item < 1 || item > kLastPageItem) return errDataBrowserPropertyNotSupported;
    switch (property) {
    case kPreferencePageColumn:
        return SetPreferencePageRowData(data, kPageItems[item].text, kPageItems[item].icon);
    case kDataBrowserItemIsActiveProperty:
        // The document settings edit the target viewer: without one they are not offered.
        return SetDataBrowserItemDataBooleanValue(data, item != 6 || (viewerFlag && targetViewer));
    case kDataBrowserItemIsSelectableProperty:
        return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty:
        return SetDataBrowserItemDataBooleanValue(data, false);
    case kDataBrowserItemIsContainerProperty:
        // Item 6 counts as a container even without a viewer. The active property above is what
        // makes it unavailable then.
        return SetDataBrowserItemDataBooleanValue(data, IsContainer(item));
    case kDataBrowserContainerIsSortableProperty:
        return SetDataBrowserItemDataBooleanValue(data, IsContainer(item));
    default:
        return errDataBrowserPropertyNotSupported;
    }
}

void MainTarnoPreferencesEngine::MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (message == kDataBrowserContainerOpened) {
        // The children are worked out when the container opens, from the same ranges that
        // BuildThePageList uses for the branch it adds at the start.
        DataBrowserItemID first = 0, last = 0;
        ChildrenOf(item, viewerFlag, &first, &last);
        AddPreferencePageItems(pageList, item, first, last, true);
        return;
    }
    // A selection the user made in the list (the toolkit tracks the clicks on it).
    if (message == kDataBrowserSelectionSetChanged) TheSelectionChanged();
}

// ---- choosing a page ------------------------------------------------------------------------------

int MainTarnoPreferencesEngine::IgnoresInput()
{
    if (PreferencePageWindow::IgnoresInput()) return 1;
    // Only one page is open at a time, but the slot outlives the page and is null between pages.
    // While the symbol page has an edit session open this window refuses input too, so a click in
    // the list cannot replace the page in the middle of an edit.
    if (auto* unicode = static_cast<UnicodeSymbolPaletteTemplate*>(pageSlots[kUnicodePageSlot]))
        if (unicode->AnyOpenEditSession()) return 1;
    return 0;
}

void MainTarnoPreferencesEngine::HandleClickOnControl(ControlRef control, Point local, EventModifiers modifiers)
{
    if (control != slider) {
        PreferencePageWindow::HandleClickOnControl(control, local, modifiers);
        return;
    }
    // The same action is passed here as at creation, so the windows follow the thumb for as long
    // as this call tracks it.
    HandleControlClick(slider, local, modifiers, AlphaScrollBarActionCallback);
    // The toolkit may still be dragging the thumb: Idle ends the transparency once the
    // button is up.
    if (!Button()) EndTransparency();
}

// Makes the page of a list index, or null for an index without one; *slot its slot.
BaseWindow* MainTarnoPreferencesEngine::MakeThePage(long index, int* slot)
{
    ApplicationCommands* app = TheApplicationCommands();
    // The list counts from 0 and the items from 1: index 7 is item 8, the default chart size, and
    // index 20 is item 21, the document's. The containers 4, 5, 6, 12 and 25 have no case below
    // and give null.
    const long item = index + 1;
    const bool document = item >= 20;
    // Null for each application page, so the "else if (viewer)" branches below run for document
    // pages alone, even when the application object is missing.
    BaseWindow* viewer = document ? targetViewer : nullptr;
    BaseWindow* page = nullptr;
    *slot = -1;
    switch (item) {
    case 1:
        *slot = kGeneralPageSlot;
        page = new (std::nothrow) PreferencesDialog(this);
        break;
    case 2: {
        *slot = kUnicodePageSlot;
        auto* unicode = new (std::nothrow) UnicodeSymbolPaletteTemplate(this, Title("Unicode Symbols"));
        // A page whose window could not be made is not filled in, but it is still returned,
        // because the caller has to delete it. The other pages follow the same pattern.
        if (unicode && unicode->WasWindowCreationSuccessful() && app)
            unicode->ProvideStringRefTable(app->GetPointerToTheCFStringRefTableOfUnicodeGlyfsForSymbol());
        page = unicode;
        break;
    }
    case 3:
        *slot = kWorkSheetPageSlot;
        page = new (std::nothrow) WorkSheetPrefDialog(this, Title("Worksheet Preferences"), 1);
        break;
    case 7:
        *slot = kQuartzPageSlot;
        page = new (std::nothrow) QuartzVsQDDialog(this, Title("Application Defaults: Quartz Options"), 1);
        break;
    // Not joined with case 7, because the last argument differs in type: the viewer here, a plain
    // number there.
    case 20:
        *slot = kQuartzPageSlot;
        page = new (std::nothrow) QuartzVsQDDialog(this, Title("Document Settings: Quartz Preferences"), viewer);
        break;
    case 8:
    case 21: {
        *slot = kLiveChartSizePageSlot;
        auto* size = document
                         ? new (std::nothrow) LiveChartSizeDialog(this, Title("Document Settings: Default Chart Size"), 0)
                         : new (std::nothrow) LiveChartSizeDialog(this, Title("Application Defaults: Default Chart Size"));
        if (size && size->WasWindowCreationSuccessful() && app) {
            double a = 0, b = 0, c = 0, d = 0;
            int inUse = 0;
            if (!document) app->GetViewerDefaultLiveChartProps(&a, &b, &c, &d, &inUse);
            else if (viewer) viewer->GetViewerDefaultLiveChartProps(&a, &b, &c, &d, &inUse);
            // A document page without a viewer keeps the dialog's own starting values. The unit
            // comes from the application in both cases; only the sizes come from the viewer.
            if (!document || viewer)
                size->Providedata(static_cast<Viewer_GridUnit>(app->GetViewerDefaultUnit()), a, b, c, d, inUse);
        }
        page = size;
        break;
    }
    case 9:
    case 22: {
        *slot = kGridPageSlot;
        Viewer_GridParameters grid;
        // Set up first, so the dialog gets a usable record even if neither the viewer nor the
        // application supplies one.
        Init_ViewerGridParameters(&grid);
        if (document) {
            if (viewer)
                if (auto* theirs = static_cast<Viewer_GridParameters*>(viewer->GetPointerToViewersGridParameters()))
                    grid = *theirs;
        } else if (app) {
            grid.gridOn = app->IsGridOnByDefaultInViewer();
            grid.unit = static_cast<Viewer_GridUnit>(app->GetViewerDefaultUnit());
            grid.density = static_cast<Viewer_GridDensity>(app->GetTheDefaultGridDensityForViewer());
            grid.showCursorPosition = app->GetTheDefaultShowCursorPosForViewer();
            app->GetTheDefaultGridColorViewer(&grid.colour);
        }
        // The record is a local of this case and gone once it ends, so the dialog has to take what
        // it needs from it during construction.
        page = new (std::nothrow) Viewer_Grid_Dialog(
            this, Title(document ? "Document Settings: Rulers & Grid" : "Application Defaults: Rulers & Grid"), &grid);
        break;
    }
    case 10:
    case 23: {
        *slot = kSubSuperscriptPageSlot;
        auto* sub = new (std::nothrow) ViewerSubSuperscriptPrefDialog(
            this, Title(document ? "Document Settings: Subscript / Superscript Preferences"
                                 : "Application Defaults: Subscript / Superscript / Greek"));
        if (sub && sub->WasWindowCreationSuccessful()) {
            if (!document && TheGlobalApplicationFlags) {
                GlobalApplicationFlags* f = TheGlobalApplicationFlags;
                sub->SetValues(f->subscriptSize, f->subscriptOffset, f->superscriptSize, f->superscriptOffset,
                               f->greekFontName);
            } else if (viewer) {
                double s1 = 0, s2 = 0, o1 = 0, o2 = 0;
                char font[256] = {};
                viewer->GetTheSubscripEtcProperties(&s1, &s2, &o1, &o2, font);
                sub->SetValues(s1, s2, o1, o2, font);
            }
        }
        page = sub;
        break;
    }
    case 11:
    case 24: {
        *slot = kViewerExportPageSlot;
        auto* exportPage = new (std::nothrow) ViewerPrefDialog(
            this, Title(document ? "Document Settings: Export & Clipboard" : "Application Defaults: Export & Clipboard"));
        if (exportPage && exportPage->WasWindowCreationSuccessful()) {
            if (!document && app) {
                // Opening this page can change a stored setting. With Quartz off, a value of 3 in
                // setting 3 is replaced by 1 in the application itself before the settings are
                // read for the page.
                if (!app->ShouldWeUseQuartzForGraphics() && app->GetExportClipboardSetting(3) == 3)
                    app->SetExportClipboardSetting(3, 1);
                exportPage->SetValues(app->GetExportClipboardSetting(0), app->GetExportClipboardSetting(1),
                                      app->GetExportClipboardSetting(2), app->GetExportClipboardSetting(3),
                                      app->GetExportClipboardSetting(4), app->ShouldWeUseQuartzForGraphics(),
                                      app->GetExportClipboardPercentage());
            } else if (viewer) {
                // The viewer fills in the page itself. Its counterpart is
                // CopyBackDataFromViewerPreferenceWindow, called as the page fades out.
                viewer->InsertDataInViewerPreferenceWindow(exportPage);
            }
        }
        page = exportPage;
        break;
    }
    case 13:
    case 26: {
        *slot = kAxis2DPageSlot;
        // The axis pages are given a pointer to the application's or the viewer's own axis object,
        // not a copy made here, and FadeOutAnyOpenDialog has no step that writes them back. The
        // last constructor argument is 2 for a document page and 1 for the defaults.
        auto* axes = new (std::nothrow) Axis2DDialogNewMachO(
            this,
            Title(document ? "Document Settings: Set Data-Independent Parameters for 2-D Plot Axes"
                           : "Application Defaults: Set Data-Independent Parameters for 2-D Plot Axes"),
            document ? 2 : 1);
        if (axes && axes->WasWindowCreationSuccessful()) {
            if (!document && app) axes->InstallAxisObject(app->GetPointerToTheDefault2DAxisProperty(), 0, nullptr);
            else if (viewer) axes->InstallAxisObject(viewer->GetPointerToDefaultAxisObject(kAxes2D), 0, nullptr);
            axes->SetAxisInDisableAdornmentState(16);
        }
        page = axes;
        break;
    }
    case 14:
    case 27: {
        *slot = kThreeDPageSlot;
        auto* axes = new (std::nothrow) ThreeDAxisDialog(
            this,
            Title(document ? "Document Settings: Set Data-Independent Parameters for 3-D Plot Axes"
                           : "Application Defaults: Set Data-Independent Parameters for 3-D Plot Axes"),
            document ? 2 : 1);
        if (axes && axes->WasWindowCreationSuccessful()) {
            if (!document && app) axes->InstallAxisProperty(app->GetPointerToViewersTheDefaultThreeDAxisProperty());
            else if (viewer)
                axes->InstallAxisProperty(reinterpret_cast<ThreeDAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kAxes3D)));
        }
        page = axes;
        break;
    }
    case 15:
    case 28: {
        *slot = kTernaryPageSlot;
        auto* axes = new (std::nothrow) TernaryAxisDialog(
            this,
            Title(document ? "Document Settings: Set Data-Independent Parameters for Ternary Plot Axes"
                           : "Application Defaults: Set Data-Independent Parameters for Ternary Plot Axes"),
            document ? 2 : 1);
        if (axes && axes->WasWindowCreationSuccessful()) {
            if (!document && app) axes->InstallAxisProperty(app->GetPointerToViewersTheDefaultTernaryAxisProperty());
            else if (viewer)
                axes->InstallAxisProperty(
                    reinterpret_cast<TernaryAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kAxesTernary)));
        }
        page = axes;
        break;
    }
    case 16:
    case 29:
        *slot = kPiePageSlot;
        // The pie dialog takes its property in the constructor, not through a later install call.
        // With neither an application nor a viewer there is nothing to pass, so page stays null
        // and the caller opens nothing.
        if (!document && app)
            page = new (std::nothrow) PieChartAxisDialog(
                this, Title("Application Defaults: Set Data-Independent Parameters for Pie Charts"),
                app->GetPointerToViewersTheDefaultPieAxisProperty(), 1);
        else if (viewer)
            page = new (std::nothrow) PieChartAxisDialog(
                this, Title("Document Settings: Set Data-Independent Parameters for Pie Charts"),
                reinterpret_cast<PieAxisLineAndFontProperty*>(viewer->GetPointerToDefaultAxisObject(kAxesPie)), 2);
        break;
    case 17:
    case 30: {
        *slot = kSpiderPageSlot;
        auto* axes = new (std::nothrow) SpiderAxisDialog(
            this,
            Title(document ? "Document Settings: Set Data-Independent Parameters for Spider Plot Axes"
                           : "Application Defaults: Set Data-Independent Parameters for Spider Plot Axes"),
            document ? 2 : 1);
        if (axes && axes->WasWindowCreationSuccessful()) {
            if (!document && app) axes->InstallAxisProperty(app->GetPointerToViewersTheDefaultSpiderAxisProperty());
            else if (viewer)
                axes->InstallAxisProperty(
                    reinterpret_cast<SpiderAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kAxesSpider)));
        }
        page = axes;
        break;
    }
    case 18:
    case 31: {
        *slot = kPolarPageSlot;
        auto* axes = new (std::nothrow) StructAxisDialog(
            this,
            Title(document ? "Document Settings: Set Data-Independent Parameters for Polar Plot Axes"
                           : "Application Defaults: Set Data-Independent Parameters for Polar Plot Axes"),
            1, 1, document ? 2 : 1);
        if (axes && axes->WasWindowCreationSuccessful()) {
            if (!document && app) axes->InstallAxisProperty(app->GetPointerToViewersTheDefaultPolarAxisProperty());
            else if (viewer)
                axes->InstallAxisProperty(
                    reinterpret_cast<StructAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kAxesPolar)));
        }
        page = axes;
        break;
    }
    case 19:
    case 32: {
        *slot = kBarSeriesPageSlot;
        auto* axes = new (std::nothrow) BarSeriesDialogNewMachO(
            this,
            Title(document ? "Document Settings: Set Data-Independent Parameters for Multiple Bar / Area Plot Axes"
                           : "Application Defaults: Set Data-Independent Parameters for Multiple Bar / Area Plot Axes"),
            document ? 2 : 1);
        if (axes && axes->WasWindowCreationSuccessful()) {
            if (!document && app) axes->InstallAxisObject(app->GetPointerToViewersTheDefaultBarSeriesAxisProperty());
            else if (viewer)
                axes->InstallAxisObject(
                    reinterpret_cast<BarSeriesAxisProperty*>(viewer->GetPointerToDefaultAxisObject(kAxesBars)));
        }
        page = axes;
        break;
    }
    default:
        break;
    }
    return page;
}

// Replaces the open page with the one at a list index: the old page is saved and closed, the new
// one made, placed, grouped with this window and faded in.
void MainTarnoPreferencesEngine::FadeInCorrespondingDialog(long, long index)
{
    // Has to come before shownPageIndex changes. The fade-out uses the old index to decide whether
    // the closing page's settings go to the viewer or to the application.
    FadeOutAnyOpenDialog();
    shownPageIndex = index;
    WindowGroupRef documents = GetWindowGroupOfClass(kDocumentWindowClass);
    const PortScope port(windowPort);
    level = 1;

    int slot = -1;
    BaseWindow* page = MakeThePage(index, &slot);
    // Usual for a container row, and also the result when memory runs out. The fade-out has
    // already closed the old page, so nothing is open now.
    if (!page) return;
    if (!page->WasWindowCreationSuccessful() || slot < 0) {
        // A page that cannot be made opens nothing; the list stays as it is.
        delete page;
        return;
    }
    // From here the slot owns the page. The fade-out has emptied the slots, so no other page is
    // overwritten, even though a defaults page and its document twin share a slot.
    pageSlots[slot] = page;
    WindowRef pageWindow = page->GetWindowPtr();

    // Placed before the fade, so the page appears where it will stay.
    PlaceThePageBesideTheWindow(platformWindow, page);

    // The group makes the two windows move, layer, activate and collapse as one. It sits inside
    // the document windows' group, so the pair keeps its place among the ordinary windows.
    if (CreateWindowGroup(kWindowGroupAttrMoveTogether | kWindowGroupAttrLayerTogether |
                              kWindowGroupAttrSharedActivation | kWindowGroupAttrHideOnCollapse,
                          &pageGroup) == noErr) {
        SetWindowGroupParent(pageGroup, documents);
        SetWindowGroup(platformWindow, pageGroup);
        SetWindowGroup(pageWindow, pageGroup);
    } else {
        // The page is still shown without a group; the windows are then independent, and Activate
        // does not bring the page forward.
        pageGroup = nullptr;
    }

    page->SetWindowType(kWindowTypePreferences);
    FadeThePageIn(page);
    // Set once the fade has returned. The transparency slider and Activate reach the page through
    // this pointer.
    openPage = page;
    // 0 for a document page and 1 for the rest: index 18, item 19, gives 1 and index 19, item 20,
    // gives 0.
    level = index + 1 >= 20 ? 0 : 1;
}

// Closes whatever page is open and saves what it holds. It can be called with nothing open, when
// the loop finds only empty slots, so callers need not check first.
void MainTarnoPreferencesEngine::FadeOutAnyOpenDialog()
{
    ApplicationCommands* app = TheApplicationCommands();
    if (pageGroup) {
        // The window goes back to its class's group before the page's group goes.
        SetWindowGroup(platformWindow, GetWindowGroupOfClass(kDocumentWindowClass));
        ReleaseWindowGroup(pageGroup);
        pageGroup = nullptr;
    }
    bool faded = false;
    // Decides where the grid and export pages are saved. Their defaults have indices 8 and 10, the
    // document versions 21 and 23, so the limit of 19 tells them apart.
    const bool documentPage = shownPageIndex > 19 && targetViewer;
    for (int slot = 0; slot < kNumberOfPreferencePageSlots; ++slot) {
        BaseWindow* page = pageSlots[slot];
        if (!page) continue;
        // The edit session is ended while the page still exists, before the fade and the delete.
        if (slot == kUnicodePageSlot) static_cast<UnicodeSymbolPaletteTemplate*>(page)->TerminateOpenEditSesssion();
        if (slot == kGridPageSlot) {
            auto* grid = static_cast<Viewer_Grid_Dialog*>(page);
            if (documentPage) {
                Viewer_GridParameters record;
                Init_ViewerGridParameters(&record);
                // The settings are read out of the dialog's controls, so this has to happen before
                // the page is deleted below.
                grid->FillIn_TheViewer_Grid_Parameters(&record);
                targetViewer->UpdateTheViewersGridParameters(&record, grid->GetOriginalGridUnit());
            } else if (app) {
                FillInTheGridParametersFromDialog(grid);
            }
        }
        if (slot == kViewerExportPageSlot && documentPage) targetViewer->CopyBackDataFromViewerPreferenceWindow(page);
        // Only the first page open fades; the fade is shared.
        if (!faded) {
            FadeThePageOut(page);
            faded = true;
        }
        delete page;
        pageSlots[slot] = nullptr;
        // Done after the symbol page is gone and its slot is empty.
        if (slot == kUnicodePageSlot && app) app->MatchTheFontsForUnicodeSymbols();
    }
    openPage = nullptr;
}

// ---- OK, Cancel and the close-down ---------------------------------------------------------------------

void MainTarnoPreferencesEngine::MovableModalDialogWasHit(short item)
{
    if ((item == 1 || item == 2) && TheGlobalApplicationClass)
        TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(this, item);
}

void MainTarnoPreferencesEngine::CloseDownYourMovableModalDialog()
{
    // Comes first because it reads shownPageIndex, which the next line resets.
    FadeOutAnyOpenDialog();
    shownPageIndex = -1;
    level = 1;
    // -1 is the index of no page, so no row stays marked once its page has closed.
    SelectWithoutChoosing(-1);
}

// Always agrees to close. The fade-out matters here because it saves the open page's settings; the
// destructor only deletes pages.
int MainTarnoPreferencesEngine::OKToCloseTheWindow()
{
    FadeOutAnyOpenDialog();
    return 1;
}

// ---- transparency ---------------------------------------------------------------------------------

void MainTarnoPreferencesEngine::AlphaScrollBarActionCallback(ControlRef control, ControlPartCode part)
{
    // The reference is the window stored by BuildThePageList.
    if (auto* window = reinterpret_cast<MainTarnoPreferencesEngine*>(GetControlReference(control)))
        window->AlphaScrollBarAction(control, part);
}

void MainTarnoPreferencesEngine::AlphaScrollBarAction(ControlRef control, ControlPartCode)
{
    if (!control) return;
    // The slider gives the transparency in percent and the window wants opacity: 0 gives 1.0, 30
    // gives 0.7 and 100 gives 0, which is invisible.
    const float alpha = static_cast<float>(1.0 - static_cast<double>(GetControl32BitValue(control)) / 100.0);
    SetWindowAlpha(alpha);
    if (openPage) openPage->SetWindowAlpha(alpha);
    // The viewer follows only while Shift is down, so letting go of it in mid-drag leaves the
    // viewer at its last alpha until EndTransparency restores it.
    if ((GetCurrentKeyModifiers() & shiftKey) && targetViewer) targetViewer->SetWindowAlpha(alpha);
}

void MainTarnoPreferencesEngine::EndTransparency()
{
    if (!slider) return;
    SetControl32BitValue(slider, 0);
    // Setting the value from code does not run the slider's action, so it is called directly to
    // make this window and the open page opaque again.
    AlphaScrollBarAction(slider, kControlIndicatorPart);
    // Whether Shift is still held or not, the viewer is made opaque as well.
    if (targetViewer) targetViewer->SetWindowAlpha(1.0f);
}

void MainTarnoPreferencesEngine::Idle()
{
    // Ends a drag that outlasted HandleClickOnControl. The reset puts the value back to 0, so the
    // test fails on later calls and the work is done once per drag.
    if (slider && GetControl32BitValue(slider) != 0 && !Button()) EndTransparency();
}

// ---- the window's other operations -----------------------------------------------------------------

void MainTarnoPreferencesEngine::Activate(EventRecord&)
{
    if (!platformWindow) return;
    windowIsActive = 1;
    InitializeTheGraphPort();
    if (placard) ActivateControl(placard);
    // Brings the page forward with this window. It is skipped while no page is open or when the
    // two could not be grouped.
    if (openPage && pageGroup && openPage->GetWindowPtr()) SelectWindow(openPage->GetWindowPtr());
}

void MainTarnoPreferencesEngine::Deactivate(EventRecord&)
{
    windowIsActive = 0;
}

void MainTarnoPreferencesEngine::RespondToLiveResize(EventRef)
{
    // Only the list follows the height. The slider and label are placed from the top and the right
    // edge, and the width does not change.
    SizeTheList(kListHeightMargin);
}
