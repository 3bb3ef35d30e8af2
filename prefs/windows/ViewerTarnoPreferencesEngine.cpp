// The viewer's "Viewer Document Settings" window.
#include "prefs/windows/ViewerTarnoPreferencesEngine.h"

#include "app/application/ApplicationCloseDown.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes/TernaryAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "platform/core/CFString.h"
#include "prefs/pages/QuartzVsQDDialog.h"
#include "prefs/windows/PreferencePageList.h"

#include <new>

namespace {

// Fills a two-level page list and, for the chosen row, builds one dialog from the application's
// default records, fades it in beside the window and owns it until another choice or a close. The
// constructor adds items 1 to 6, and the rows under item 6 are added when that container opens.
// FadeInCorrespondingDialog removes the old page, then has MakeThePage supply the new one and its
// slot. The array pageSlots owns the page, while openPage is a second pointer to it. Three
// numberings meet here: item n is page index n - 1, and slots skip the container's index, so they
// run from 0 to 14.
struct ViewerPageItem {
    const char* text;
    int icon;
};

// Items 1 to 16 (entry 0 unused); item 6 holds 7 to 16.
const ViewerPageItem kViewerPageItems[17] = {
    {"", 0},
    {"Quartz Options", 14},
    {"Default Chart Size", 15},
    {"Grid / Drawing Unit", 16},
    {"Subscript / Superscript / Greek", 17},
    {"Export & Clipboard", 18},
    {"Chart Defaults", 19},
    {"2-D Charts", 20},
    {"Matrix Scatter", 21},
    {"3-D Charts", 27},
    {"Ternary", 22},
    {"Spider", 26},
    {"Polar", 24},
    {"Stereographic / Rose", 23},
    {"Cluster (Dendrogram)", 25},
    {"Stacked Bar / Area", 28},
    {"Mosaic / Parquet", 29},
};

// The last valid index of kViewerPageItems. The bounds checks on item numbers rest on it, so it
// and the table's 17 entries must change together.
constexpr DataBrowserItemID kLastViewerPageItem = 16;
constexpr DataBrowserItemID kChartDefaultsItem = 6;
// Compared with a slot, not an item: Default Chart Size is item 2, index 1, and before the
// container slot and index are equal.
constexpr long kChartSizePage = 1;
constexpr int kViewerTarnoPreferencesEngineColumnWidth = 252;
constexpr int kViewerTarnoPreferencesEngineListBottomMargin = 14;
constexpr short kWindowID = 1602;

// Drops the const so that a literal can be passed as a char*. The text stays read-only, so whoever
// receives the pointer may only read it.
char* ViewerTarnoPreferencesEngineTitle(const char* text)
{
    return const_cast<char*>(text);
}

} // namespace

const char* ViewerTarnoPreferencesEngine::PageItemText(DataBrowserItemID item)
{
    return item >= 1 && item <= kLastViewerPageItem ? kViewerPageItems[item].text : "";
}

ViewerTarnoPreferencesEngine::ViewerTarnoPreferencesEngine(BaseWindow* owner, int* status)
    : PreferencePageWindow(kWindowID, kLastViewerPageItem)
{
    viewer = owner;
    // The status turns to 1 only on the last line, so each early return reports failure. The
    // caller still has an object to delete then, and the destructors' null checks cope with a
    // half-built window.
    if (status) *status = 0;
    if (!WasWindowCreationSuccessful()) return;
    SetWindowType(kWindowTypeMovableModal);
    SetWindowTitle("Viewer Document Settings");
    PrepareWindowForLiveResize();
    if (!MakeTheBackground()) return;
    const PortScope port(windowPort);
    Rect bounds;
    GetContentRect(bounds);
    // The same margin is used in RespondToLiveResize, so the list keeps its bottom gap when the
    // window is first resized.
    bounds.bottom -= kViewerTarnoPreferencesEngineListBottomMargin;
    if (!MakeThePageList(bounds, {kViewerTarnoPreferencesEngineColumnWidth, CFSTR("Select Preference to Edit"), 10})) return;
    AddPreferencePageItems(pageList, kDataBrowserNoItem, 1, kChartDefaultsItem, false);
    // A list that cannot be sorted only beeps; the window still counts as made.
    if (SetDataBrowserSortProperty(pageList, kPreferencePageColumn) != noErr) Core_Sys_Beep(100);
    if (status) *status = 1;
}

ViewerTarnoPreferencesEngine::~ViewerTarnoPreferencesEngine()
{
    // Pages go without a fade and without the chart-size question that FadeOutAnyOpenDialog asks.
    // This body runs before the base destructor, so the page is deleted before its window group is
    // released.
    for (BaseWindow*& page : pageSlots) {
        delete page;
        page = nullptr;
    }
    openPage = nullptr;
}

// ---- the list's callbacks ---------------------------------------------------------------------------

OSStatus ViewerTarnoPreferencesEngine::MyGetSetItemDataRealThing(DataBrowserItemID item,
                                                                 DataBrowserPropertyID property,
                                                                 DataBrowserItemDataRef data, Boolean setValue)
{
    // The list may read values but not set them. The range check also keeps the table index valid
    // below, and turns away kDataBrowserNoItem, which is 0.
    if (setValue || item < 1 || item > kLastViewerPageItem) return errDataBrowserPropertyNotSupported;
    switch (property) {
    case kPreferencePageColumn:
        return SetPreferencePageRowData(data, kViewerPageItems[item].text, kViewerPageItems[item].icon);
    // Item 6 answers true here as well, so the container row can be selected although it has no
    // page; MakeThePage returns null for it.
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
        return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty:
        return SetDataBrowserItemDataBooleanValue(data, false);
    case kDataBrowserItemIsContainerProperty:
    case kDataBrowserContainerIsSortableProperty:
        return SetDataBrowserItemDataBooleanValue(data, item == kChartDefaultsItem);
    default:
        return errDataBrowserPropertyNotSupported;
    }
}

void ViewerTarnoPreferencesEngine::MyItemNotificationRealThing(DataBrowserItemID item,
                                                               DataBrowserItemNotification message)
{
    // The children are not in the list until their container opens; this adds items 7 to 16 under
    // item 6.
    if (message == kDataBrowserContainerOpened && item == kChartDefaultsItem) {
        AddPreferencePageItems(pageList, kChartDefaultsItem, 7, kLastViewerPageItem, true);
        return;
    }
    // This message concerns the selection as a whole, so item is ignored and the chosen page is
    // read back from the list.
    if (message == kDataBrowserSelectionSetChanged) TheSelectionChanged();
}

// ---- the pages ------------------------------------------------------------------------------------

BaseWindow* ViewerTarnoPreferencesEngine::MakeThePage(long index, int* slot)
{
    // Makes the dialog for a page index but does not show it; the caller takes ownership. The slot
    // closes the gap left by the container: index 3 gives slot 3, index 6 gives slot 5 and index
    // 15 gives slot 14. A null result means no records, no memory or an index without a page.
    ApplicationPreferenceRecords* app = TheApplicationPreferenceRecords();
    *slot = static_cast<int>(index < 5 ? index : index - 1);
    if (!app) return nullptr;
    // The cases are item numbers, to match kViewerPageItems: index 6 is case 7, "2-D Charts".
    // There is no case 6, as that item is the container.
    switch (index + 1) {
    case 1:
        return new (std::nothrow) QuartzVsQDDialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Quartz Preferences"));
    case 2:
        return new (std::nothrow) LiveChartSizeDialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Default Chart Size"), 0);
    case 3: {
        // A local record filled from the application's defaults. Its address is good only until
        // this function returns, so the dialog must not hold on to the pointer.
        Viewer_GridParameters grid;
        Init_ViewerGridParameters(&grid);
        grid.gridOn = app->IsGridOnByDefaultInViewer();
        grid.unit = static_cast<Viewer_GridUnit>(app->GetViewerDefaultUnit());
        grid.showCursorPosition = app->GetTheDefaultShowCursorPosForViewer();
        grid.density = static_cast<Viewer_GridDensity>(app->GetTheDefaultGridDensityForViewer());
        app->GetTheDefaultGridColorViewer(&grid.colour);
        return new (std::nothrow) Viewer_Grid_Dialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Grid"), &grid);
    }
    case 4: {
        auto* sub = new (std::nothrow)
            ViewerSubSuperscriptPrefDialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Subscript / Superscript Preferences"));
        // The object can exist without its window. It is then returned unfilled, and
        // FadeInCorrespondingDialog deletes it; the axis pages below follow the same pattern.
        if (sub && sub->WasWindowCreationSuccessful() && TheGlobalApplicationFlags) {
            GlobalApplicationFlags* f = TheGlobalApplicationFlags;
            sub->SetValues(f->subscriptSize, f->subscriptOffset, f->superscriptSize, f->superscriptOffset,
                           f->greekFontName);
        }
        return sub;
    }
    case 5:
        return new (std::nothrow) ViewerPrefDialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Export & Clipboard"));
    case 7:
    case 8: {
        // Items 7 and 8 share a dialog class and differ in constructor arguments, title and
        // default record. Index 7 is item 8, so matrix is true for it.
        const bool matrix = index + 1 == 8;
        auto* axes = matrix
                         ? new (std::nothrow) Axis2DDialogNewMachO(
                               this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for Matrix Scatter Plot Axes"),
                               0, 0, 0, 1)
                         : new (std::nothrow) Axis2DDialogNewMachO(
                               this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for 2-D Plot Axes"), 2);
        if (axes && axes->WasWindowCreationSuccessful()) {
            axes->InstallAxisObject(matrix ? app->GetPointerToTheDefaultMatrixScatterAxisProperty()
                                           : app->GetPointerToTheDefault2DAxisProperty(),
                                    0, nullptr);
            axes->SetAxisInDisableAdornmentState(16);
        }
        return axes;
    }
    case 9: {
        auto* axes = new (std::nothrow)
            ThreeDAxisDialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for 3-D Plot Axes"), 2);
        if (axes && axes->WasWindowCreationSuccessful())
            axes->InstallAxisProperty(app->GetPointerToViewersTheDefaultThreeDAxisProperty());
        return axes;
    }
    case 10: {
        auto* axes = new (std::nothrow)
            TernaryAxisDialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for Ternary Plot Axes"), 1);
        if (axes && axes->WasWindowCreationSuccessful())
            axes->InstallAxisProperty(app->GetPointerToViewersTheDefaultTernaryAxisProperty());
        return axes;
    }
    case 11: {
        auto* axes = new (std::nothrow)
            SpiderAxisDialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for Spider Plot Axes"), 2);
        if (axes && axes->WasWindowCreationSuccessful())
            axes->InstallAxisProperty(app->GetPointerToViewersTheDefaultSpiderAxisProperty());
        return axes;
    }
    case 12:
    case 13: {
        // Index 11 is item 12, the polar page. Index 12 is item 13, which takes the structural
        // axis defaults.
        const bool polar = index + 1 == 12;
        auto* axes = polar ? new (std::nothrow) StructAxisDialog(
                                 this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for Polar Plot Axes"), 1, 1, 1)
                           : new (std::nothrow) StructAxisDialog(
                                 this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for Structural Plot Axes"),
                                 0, 1);
        if (axes && axes->WasWindowCreationSuccessful())
            axes->InstallAxisProperty(polar ? app->GetPointerToViewersTheDefaultPolarAxisProperty()
                                            : app->GetPointerToViewersTheDefaultStructuralAxisProperty());
        return axes;
    }
    case 14: {
        auto* axes = new (std::nothrow)
            ClusterAxisDialog(this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for Cluster Plot Axes"), 2);
        // Without a cluster record the page is still returned, only not filled in. The tree line
        // and label font lie outside the record's axes, so they are handed over separately.
        if (axes && axes->WasWindowCreationSuccessful())
            if (ClusterDiagramParameters* cluster = app->GetPointerToViewersTheDefaultClusterDiagramProperties()) {
                axes->DisableValueInput();
                axes->InstallAxisObject(cluster->axes, 0);
                axes->InstallDendogramSpecifics(cluster->treeLineWidth, &cluster->treeLineColour, cluster->labelFont);
            }
        return axes;
    }
    case 15: {
        auto* axes = new (std::nothrow) BarSeriesDialogNewMachO(
            this, ViewerTarnoPreferencesEngineTitle("Viewer Level: Set Data-Independent Parameters for Multiple Bar / Area Plot Axes"), 2);
        if (axes && axes->WasWindowCreationSuccessful())
            axes->InstallAxisObject(app->GetPointerToViewersTheDefaultBarSeriesAxisProperty());
        return axes;
    }
    case 16: {
        auto* axes = new (std::nothrow) Axis2DDialogNewMosaicDiagramMachO(
            this, ViewerTarnoPreferencesEngineTitle("Application Level: Set Data-Independent Parameters for Mosaic / Parquet Type Diagram Axes"), 1);
        if (axes && axes->WasWindowCreationSuccessful()) {
            // There is no record for this page alone: it starts from the same 2-D axis defaults as
            // item 7.
            axes->InstallAxisObject(app->GetPointerToTheDefault2DAxisProperty(), 0);
            axes->SetAxisInDisableAdornmentState(16);
        }
        return axes;
    }
    // Reached for the container (index 5) and for -1, no selection. The slot has to be reset,
    // because index 5 was given 4 above, which belongs to "Export & Clipboard".
    default:
        *slot = -1;
        return nullptr;
    }
}

void ViewerTarnoPreferencesEngine::FadeInCorrespondingDialog(long, long index)
{
    // The old page goes first: this empties its slot and releases pageGroup, which
    // CreateWindowGroup would otherwise overwrite.
    FadeOutAnyOpenDialog();
    // Recorded even when no page follows, so that it matches the list's row. After a choice of
    // item 6 it is 5 with nothing open.
    shownPageIndex = index;
    const PortScope port(windowPort);
    int slot = -1;
    BaseWindow* page = MakeThePage(index, &slot);
    if (!page) return;
    // The page is not in pageSlots yet, so nothing else would delete it on this path.
    if (!page->WasWindowCreationSuccessful() || slot < 0 || slot >= kNumberOfViewerPageSlots) {
        delete page;
        return;
    }
    // From here on the array owns the page, and FadeOutAnyOpenDialog or the destructor deletes it.
    pageSlots[slot] = page;
    PlaceThePageBesideTheWindow(platformWindow, page);
    // The group lets the two windows move, layer, activate and collapse as one. It is not
    // essential: if it cannot be made, the page is shown all the same.
    if (CreateWindowGroup(kWindowGroupAttrSelectAsLayer | kWindowGroupAttrMoveTogether |
                              kWindowGroupAttrLayerTogether | kWindowGroupAttrSharedActivation |
                              kWindowGroupAttrHideOnCollapse,
                          &pageGroup) == noErr) {
        SetWindowGroup(platformWindow, pageGroup);
        SetWindowGroup(page->GetWindowPtr(), pageGroup);
        SendWindowGroupBehind(pageGroup, GetWindowGroupOfClass(kMovableModalWindowClass));
    } else {
        pageGroup = nullptr;
    }
    FadeThePageIn(page);
    openPage = page;
}

void ViewerTarnoPreferencesEngine::FadeOutAnyOpenDialog()
{
    // With nothing open the method does no more than scan empty slots, so callers need not check
    // first. The window returns to its class's group before its own is released.
    if (pageGroup) {
        SetWindowGroup(platformWindow, GetWindowGroupOfClass(kMovableModalWindowClass));
        ReleaseWindowGroup(pageGroup);
        pageGroup = nullptr;
    }
    bool faded = false;
    for (int slot = 0; slot < kNumberOfViewerPageSlots; ++slot) {
        BaseWindow* page = pageSlots[slot];
        if (!page) continue;
        // Only the first page found is faded; a further one would be deleted at once. Normally one
        // slot at most is filled, since each new page is preceded by this clean-up.
        if (!faded) {
            FadeThePageOut(page);
            faded = true;
        }
        delete page;
        pageSlots[slot] = nullptr;
        // A new default size for a viewer of several charts: the user is asked about the
        // others (the answer is not used yet).
        if (slot == kChartSizePage && viewer && viewer->GetNumberOfLiveCharts() > 1)
            AlertTheUserWithThisMessage("There are more than one chart in the viewer.",
                                        "Do you want to resize all existing charts ?", "OK", "Only Active Chart");
    }
    openPage = nullptr;
}

void ViewerTarnoPreferencesEngine::MovableModalDialogWasHit(short item)
{
    // Items 1 and 2, OK and Cancel, are treated alike. Scheduling puts off the deletion of the
    // page whose own click led here.
    if ((item == 1 || item == 2) && TheGlobalApplicationClass)
        TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(this);
}

void ViewerTarnoPreferencesEngine::CloseDownYourMovableModalDialog()
{
    // Only the page goes; the window, the list's selection and shownPageIndex stay as they were.
    FadeOutAnyOpenDialog();
}

int ViewerTarnoPreferencesEngine::OKToCloseTheWindow()
{
    // The window never refuses to close. Fading out here, and not leaving it to the destructor,
    // gives the chart-size page its chance to ask about the other charts.
    FadeOutAnyOpenDialog();
    return 1;
}

void ViewerTarnoPreferencesEngine::Activate(EventRecord&)
{
    if (!platformWindow) return;
    windowIsActive = 1;
    InitializeTheGraphPort();
    // Activating the placard activates the controls embedded in it too.
    if (placard) ActivateControl(placard);
}

void ViewerTarnoPreferencesEngine::Deactivate(EventRecord&)
{
    // Only the flag changes; the controls are not deactivated along with the window.
    windowIsActive = 0;
}

void ViewerTarnoPreferencesEngine::RespondToLiveResize(EventRef)
{
    // Works from the port's current bounds: a content height of 400 gives a list 386 high.
    SizeTheList(kViewerTarnoPreferencesEngineListBottomMargin);
}
