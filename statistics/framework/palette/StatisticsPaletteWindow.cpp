// The statistics palette window: construction, method switching, Compute, clicks, the data
// view's changes, closing and the results text. Its controls' widgets are in
// StatisticsPaletteWidgets.cpp.
#include "statistics/framework/palette/StatisticsPaletteWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TextViewAccess.h"
#include "platform/core/CFString.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/palette/MethodStatDrawer.h"
#include "statistics/framework/palette/ResultOutput.h"
#include "worksheet/manipulator/SelectPipelineFileMembersForDataManipulator.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Shown alone while no method is installed, and as the prefix in front of a method's name once
// InsertTheDrawersMethod has installed one.
const char kStatPaletteTitle[] = "Stats Analyzer";
const char kStatNoMethodText[] = "Select a Method From the Method Drawer";

// The names of a view's variables in order; empty without a view.
std::vector<std::string> StatVariableNamesOf(BXVirtualDataBase* view)
{
    std::vector<std::string> names;
    if (view) view->GetTheNumberOfVariables();   // the list is built on first use
    SearchableBxNamedObjectList* list = view ? view->GetVariableList() : nullptr;
    const int32_t n = list ? list->Howmany() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const char* name = list->GetPointerToTextAbsolutePos(i);
        // A variable without a name still takes a slot, so index i here is row i of the view and
        // two lists can be compared position by position.
        names.emplace_back(name ? name : "");
    }
    return names;
}

} // namespace

// The visible title only: the window's own title text stays the name it was created with.
void NewStatisticsPaletteWindow::ShowTheTitle(const std::string& shown)
{
    if (!platformWindow) return;
    CFStringRef text = CFStringCreateWithCString(nullptr, shown.c_str(), kCFStringEncodingUTF8);
    if (!text) return;
    SetWindowTitleWithCFString(platformWindow, text);
    CFRelease(text);
}

NewStatisticsPaletteWindow::NewStatisticsPaletteWindow(char* windowName, BaseWindow* parentViewer,
                                                       BXVirtualDataBase* view, int* ok)
    : StatisticsOutputForms<BaseNewFloatingPaletteWindow>(parentViewer, 300, 770, 240, 823)
{
    // The result stays 0 through each early return below and becomes 1 at the very end, so a
    // caller can tell a half-built palette from a finished one by ok alone.
    if (ok) *ok = 0;
    if (!platformWindow) return;
    BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
    CopyTextWithinSize(givenName, sizeof givenName, windowName ? windowName : "");
    ShowTheTitle(kStatPaletteTitle);
    if (!view) {
        SendCharMessage("Database nil on viewer window creation");
        return;
    }
    // The view and its variable names are stored together. The names are the snapshot that
    // TheViewsVariablesHaveChanged later compares with the live view.
    dataView = view;
    selectionVariableNames = StatVariableNamesOf(view);
    catalogue.CreateCategoryNameListAndAssociatedCategoryList();
    // The plug-ins' methods follow the fixed ones; the first palette of a run finds, checks
    // and loads them.
    catalogue.CreateTheStatisticsMethods(
        this, TheGlobalApplicationClass ? TheApplicationStatisticsPlugins()->GetTheLoadedStatisticsPlugins() : nullptr);

    metrics = PaletteLayoutMetrics{};
    minimumWidth = 530;
    // The window gets its size before PortWidth and PortHeight are read, because the bounds below
    // are computed from the port. A port 530 wide puts the drawer icon at 490 to 522 and its label
    // at 484 to 528.
    SizeWindow(platformWindow, 530, 536, true);

    const int width = PortWidth();
    const int split = metrics.paneSplitPosition;
    // Rect fields run top, left, bottom, right. The bar's bottom edge is the split position
    // itself, which is also where the results pane starts, and it overhangs the port by one pixel
    // on both sides.
    const Rect splitter = {static_cast<short>(split - metrics.splitterHeight), -1, static_cast<short>(split),
                           static_cast<short>(width + 1)};
    CreateBevelButtonControl(platformWindow, &splitter, CFSTR("="), kControlBevelButtonSmallBevel,
                             kControlBehaviorPushbutton, nullptr, 0, 0, 0, &splitterBar);
    if (splitterBar) BXInstallControlEventHandler(kBxControlTrack, splitterBar);
    const Rect header = {0, 0, static_cast<short>(split - metrics.splitterHeight + 1), static_cast<short>(width)};
    CreateWindowHeaderControl(platformWindow, &header, false, &headerControl);
    // The palette opens without a method; InsertTheDrawersMethod makes the same call with 0 when a
    // method takes over the pane.
    InstallNoMethodControls(1);

    ControlButtonContentInfo icon = {};
    icon.contentType = kControlContentIconRef;
    icon.u.iconRef = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetIconRef(44) : nullptr;
    // RespondToLiveResize repeats these offsets from the right edge, for the icon as well as the
    // label, so a change here must be made there too or the controls jump at the first resize.
    const Rect iconBounds = {4, static_cast<short>(width - 40), 36, static_cast<short>(width - 8)};
    CreateIconControl(platformWindow, &iconBounds, &icon, false, &drawerIcon);
    ControlFontStyleRec labelStyle = {};
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->FillInTheControlFontStyleRec(&labelStyle, 4);
    const Rect label = {40, static_cast<short>(iconBounds.left - 6), 52, static_cast<short>(iconBounds.right + 6)};
    CreateStaticTextControl(platformWindow, &label, CFSTR("Methods"), &labelStyle, &methodsLabel);

    ControlRef root = nullptr;
    GetRootControl(platformWindow, &root);
    // Without a scroll view there is nowhere to put results, so construction ends here with ok
    // still 0, although the upper controls already exist.
    if (HIScrollViewCreate(0, &resultsScrollView) !=
            noErr ||
        !resultsScrollView) {
        SendCharMessage(" HIScrollViewCreate failed");
        return;
    }
    if (root) EmbedControl(resultsScrollView, root);
    const Rect results = {static_cast<short>(split), 0, static_cast<short>(PortHeight()), static_cast<short>(width)};
    SetControlBounds(resultsScrollView, &results);
    const ControlID scrollID = {'BxSv', 1};
    SetControlID(resultsScrollView, &scrollID);
    HIRect frame{{8, 0}, {static_cast<CGFloat>(width - 8), static_cast<CGFloat>(results.bottom - results.top)}};
    if (HITextViewCreate(&frame, 0, kTXNWantVScrollBarMask, &resultsTextView) != noErr || !resultsTextView) {
        SendCharMessage("HITextViewCreate failed");
        return;
    }
    // The text view goes inside the scroll view before its bounds are set and before the first
    // text is written into it.
    HIViewAddSubview(resultsScrollView, resultsTextView);
    const Rect text = {static_cast<short>(split), 8, results.bottom, static_cast<short>(width)};
    SetControlBounds(resultsTextView, &text);
    OutputTextAtInsertionPos(const_cast<char*>(
        "Messages that are generated from the Stats Analyzer will be displayed in this text field."));
    OutputTextAtInsertionPos(
        const_cast<char*>("Any analysis output, tables and/or graphs, will be displayed on the viewer page(s)."));

    // The allocation may give null. The palette then works without a drawer, which is why the code
    // that uses the pointer tests it first.
    drawer = new (std::nothrow) MethodStatDrawerWindow(101, this, kWindowEdgeRight);
    // The drawer is given the catalogue's own lists, so the catalogue's methods must outlive it;
    // the destructor keeps that order.
    if (drawer) drawer->ProvideMethodsList(catalogue.GetMethodLists());
    ShowWindow(platformWindow);
    if (ok) *ok = 1;
}

NewStatisticsPaletteWindow::~NewStatisticsPaletteWindow()
{
    // Set first, so that a resize event arriving during teardown returns from RespondToLiveResize
    // before it touches controls or the drawer.
    deleting = true;
    if (TheGlobalApplicationClass && animation.Running()) TheApplicationEventLoop()->StopAnimationTimer();
    // Cleared before the catalogue destroys the methods, since this pointer refers to one of them
    // and does not own it.
    currentMethod = nullptr;
    delete drawer;   // its list reads the methods
    drawer = nullptr;
    catalogue.KillAllTheStatisticMethods();
    delete trainingVariableNames;
    delete fileSelecterDialog;
}

// Gives 0 when there is no port, so callers get an empty width and not an arbitrary one.
int NewStatisticsPaletteWindow::PortWidth()
{
    Rect port = {};
    if (windowPort) GetPortBounds(windowPort, &port);
    return port.right - port.left;
}

int NewStatisticsPaletteWindow::PortHeight()
{
    Rect port = {};
    if (windowPort) GetPortBounds(windowPort, &port);
    return port.bottom - port.top;
}

// ---- window operations ---------------------------------------------------------------------------------

OSStatus NewStatisticsPaletteWindow::GetMinimumWindowSize(EventRef event)
{
    Point minimum;
    minimum.h = static_cast<short>(minimumWidth);
    // The minimum height follows the splitter and leaves 56 pixels below it for results: a split
    // at 300 gives a minimum of 356.
    minimum.v = static_cast<short>(metrics.paneSplitPosition + 56);
    if (event) SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
    return noErr;
}

// Closing only hides the palette: the viewer is told first, then the window is hidden and the
// animation timer stopped. The 0 is returned on each call, and the object keeps its method,
// controls and results text.
int NewStatisticsPaletteWindow::OKToCloseTheWindow()
{
    if (parentWindow) parentWindow->MessageToViewerWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants(3), nullptr);
    HideTheWindow();
    if (TheGlobalApplicationClass) TheApplicationEventLoop()->StopAnimationTimer();
    return 0;
}

int NewStatisticsPaletteWindow::GetNameOfLiveChart(long, char* out)
{
    // Callers hand a buffer of at least 64 bytes.
    if (out) CopyTextWithinSize(out, 64, "Statistics Window");
    return 1;
}

char* NewStatisticsPaletteWindow::StatisticsGetPointerToVariableBoxName(int box)
{
    // Between ForgetTheTrainingFile and LetTheNewCurrentMethodInstallSelectionsEtc there is no
    // current method, so a lookup made while a new method installs its controls gets null.
    return currentMethod ? currentMethod->GetPointerToVariableBoxName(box) : nullptr;
}

void NewStatisticsPaletteWindow::FillInTheSeparateTrainingWindow(BaseWindow** window, SearchableBxNamedObjectList** list)
{
    // The training worksheet can have been closed since it was chosen: only a window that is
    // still one of the application's sources is handed to a method.
    if (trainingWindow) {
        long count = 0;
        // The stored pointer is compared with the live sources and never followed, because the
        // window behind it may be gone. If no source list can be had, the training window is
        // forgotten as well.
        std::unique_ptr<BaseWindow*[]> sources(
            TheGlobalApplicationClass ? TheApplicationCommands()->CreateBaseWindowSourceListForNewUser(&count) : nullptr);
        if (!sources || std::find(sources.get(), sources.get() + count, trainingWindow) == sources.get() + count)
            trainingWindow = nullptr;
    }
    if (window) *window = trainingWindow;
    // The caller borrows this list. The palette still owns it and deletes it when another training
    // file is chosen, when the method changes or in the destructor.
    if (list) *list = trainingVariableNames;
}

// ---- training and prediction files ---------------------------------------------------------------------

int NewStatisticsPaletteWindow::DoOpenFileSelecter(int wantTraining, BXVirtualDataBase* view)
{
    // One chooser at a time: a second request while one is open returns 0. The result is 1 only
    // when the dialog has been created and its pointer stored.
    if (fileSelecterDialog || !TheGlobalApplicationClass) return 0;
    if (!TheApplicationMenus()->AreThereAnyLegalSourcesForCreatingAUser()) {
        AlertTheUserWithThisMessage("No suitable data set was discovered", "Open the required worksheet and try again");
        return 0;
    }
    long count = 0;
    std::unique_ptr<BaseWindow*[]> sources(TheApplicationCommands()->CreateBaseWindowSourceListForNewUser(&count));
    auto candidates = std::make_unique<VoidPointerStack>();
    for (long k = 0; sources && k < count; ++k) {
        BaseWindow* source = sources[k];
        BXVirtualDataBase* theirs = source ? source->GetVirtualDataBase() : nullptr;
        // A candidate must have a data view, must not itself be a database and must share no data
        // source with the given view. Without a view the overlap test is skipped, so sources are
        // judged by the first two conditions.
        if (!theirs || source->AreYouADataBase() || (view && theirs->AreThereAnyOverlapOfDataSources(view))) continue;
        candidates->Push(source);
    }
    if (candidates->Howmany() == 0) {
        AlertTheUserWithThisMessage(
            "A PLS training data set should not be included in the Visualization & Statistics Pipeline; Quorel does "
            "not detect any opened worksheet that is not a member of the current pipeline.",
            "If you intend to perform PLS analysis of a single sample, ignore this message and continue with other "
            "selections; if you want to use a training data set, the corresponding file should be opened but not "
            "included in the viewer pipeline.");
        return 0;
    }
    SetThemeCursor(kThemeArrowCursor);
    // The choice is kept in a member because the answer arrives later, in
    // MovableModalDialogWasHit, which must know whether the file is for training or prediction.
    fileSelecterWantsTraining = wantTraining ? 1 : 0;
    char training[] = "Select Training File", prediction[] = "Select Prediction File";
    auto* chooser = new (std::nothrow) SelectPipelineFileMembersForDataManipulator(
        fileSelecterWantsTraining ? training : prediction, this, candidates.get());
    if (!chooser) {
        SendCharMessage("Mem Err");
        return 0;
    }
    // Released only after the chooser is known to exist; had the allocation failed, the unique_ptr
    // would still free the list on return.
    candidates.release();   // the chooser owns the list
    if (!chooser->WasWindowCreationSuccessful()) {
        // The member is not yet set at this point, so a window that failed to open does not block
        // the next request.
        delete chooser;
        return 0;
    }
    fileSelecterDialog = chooser;
    if (WindowRef window = chooser->GetWindowPtr()) {
        // The chooser zooms out of the palette's frame, and CloseDownYourMovableModalDialog zooms
        // it back into the same place. Without a palette window the rectangle stays empty.
        Rect from = {};
        if (platformWindow) GetWindowBounds(platformWindow, kWindowStructureRgn, &from);
        TransitionWindow(window, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &from);
        ShowWindow(window);
    }
    return 1;
}

namespace {

// A window's title as the palette shows it: its Unicode title, else its C-string title read
// as Mac Roman.
std::string StatWindowTitle(BaseWindow* window)
{
    std::string shown;
    if (CFStringRef title = window->CreateCFStringForWindowTitle()) {
        // The buffer allows four bytes per title character. If the conversion still fails, the
        // text stays empty and the C-string title below is tried instead.
        char text[kWindowTitleSize * 4] = "";
        if (CFStringGetCString(title, text, sizeof text, kCFStringEncodingUTF8)) shown = text;
        CFRelease(title);
    }
    if (shown.empty())
        if (const char* title = window->GetPointerToWindowTitle())
            shown = StatisticsResultTextAsUTF8(title, static_cast<long>(std::strlen(title)));
    return shown;
}

} // namespace

void NewStatisticsPaletteWindow::MovableModalDialogWasHit(short item)
{
    if (!fileSelecterDialog) return;
    // Item 1 confirms the choice. Any other item changes nothing and falls through to the closing
    // call at the end.
    if (item == 1) {
        long count = 0;
        std::unique_ptr<BaseWindow*[]> chosen(fileSelecterDialog->CreateAndGiveMeAListOfAllTheSelectedWindows(&count));
        // Only the first selected window is used, even if several were picked; with no selection
        // neither branch below runs.
        BaseWindow* window = chosen && count > 0 ? chosen[0] : nullptr;
        if (window && fileSelecterWantsTraining) {
            // The old names go before the new window is stored, so names from an earlier file are
            // never paired with the new one. They stay null unless the list below is built in
            // full.
            delete trainingVariableNames;
            trainingVariableNames = nullptr;
            trainingWindow = window;
            BXVirtualDataBase* theirs = window->GetVirtualDataBase();
            // The merged list serves the second browser, index 1, so it is built only when at
            // least two browsers exist and the training file has variables.
            if (browserControls.size() > 1 && theirs && theirs->GetTheNumberOfVariables() > 0) {
                // The view's names in their order, then the training file's names the view lacks.
                auto names = std::make_unique<SearchableBxNamedObjectList>();
                int ok = 1;
                // A view with A and B and a training file with B and C give A, B, C: the view's
                // rows keep their positions and only C is added. Without a view the list starts
                // empty.
                const long own = dataView ? dataView->GetTheNumberOfVariables() : 0;
                for (long v = 0; ok && v < own; ++v) {
                    const char* name = dataView->GetPointerToVariableName(v);
                    names->Insert(name ? name : "", &ok);
                }
                for (long v = 0; ok && v < theirs->GetTheNumberOfVariables(); ++v) {
                    const char* name = theirs->GetPointerToVariableName(v);
                    // A negative position means the name is not there yet. The search respects
                    // case, so Height and height are kept as two variables.
                    if (name && names->DoesItExistReturnAbsolutePosBinarySearchCaseSensitive(name) < 0)
                        names->Insert(name, &ok);
                }
                if (ok) {
                    // Ownership passes to the member before the browser is refilled. If an
                    // insertion failed, the unique_ptr frees the partial list instead.
                    trainingVariableNames = names.release();
                    FillTheBrowser(1);
                } else {
                    SendCharMessage("Mem Err");
                }
            }
            std::string title = StatWindowTitle(window);
            // Image well 0 shows the training file and well 1 the prediction file. The title is
            // held in a local string because the call takes a writable char pointer.
            RenameStaticTextImageWell(0, title.data());
        } else if (window) {
            std::string title = StatWindowTitle(window);
            RenameStaticTextImageWell(1, title.data());
        }
    }
    // The dialog is not deleted here, while its own hit is still being handled. The scheduled
    // closedown leaves that to CloseDownYourMovableModalDialog.
    if (TheGlobalApplicationClass) TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(this);
}

void NewStatisticsPaletteWindow::CloseDownYourMovableModalDialog()
{
    if (!fileSelecterDialog) return;
    if (WindowRef window = fileSelecterDialog->GetWindowPtr()) {
        Rect to = {};
        if (platformWindow) GetWindowBounds(platformWindow, kWindowStructureRgn, &to);
        TransitionWindow(window, kWindowZoomTransitionEffect, kWindowHideTransitionAction, &to);
    }
    delete fileSelecterDialog;
    // Resetting the pointer is what lets DoOpenFileSelecter open a chooser again.
    fileSelecterDialog = nullptr;
    // The file just chosen can decide whether the method is ready to run, so the Execute button is
    // judged again once the dialog is gone.
    if (currentMethod) EnableExecuteButton(currentMethod->CanYouExecuteAndEnableDisableYourNonExecuteControls() != 0);
}

// The panes, the splitter, the wells and the browsers follow the port's width, the drawer
// icon and its label keep their distance from the right edge, and an open drawer stays at
// that edge.
void NewStatisticsPaletteWindow::RespondToLiveResize(EventRef)
{
    // The controls and the drawer may already be partly gone once the destructor has begun.
    if (deleting) return;
    const int width = PortWidth();
    auto place = [](ControlRef control, int top, int left, int bottom, int right) {
        const Rect bounds = {static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                             static_cast<short>(right)};
        if (control) SetControlBounds(control, &bounds);
    };
    if (!browserControls.empty())
        frames.browsers = LayOutPaletteBrowsers(static_cast<int>(browserControls.size()), metrics.layoutCursor,
                                                metrics, width);
    // Controls and frames are separate lists, so the loop stops at the shorter one. The text wells
    // further down are guarded in the same way.
    for (size_t j = 0; j < browserControls.size() && j < frames.browsers.size(); ++j) {
        const PaletteFrame& f = frames.browsers[j];
        place(browserControls[j], f.top, f.left, f.bottom, f.right);
    }
    PlaceTheSplitter(metrics.paneSplitPosition);
    for (size_t i = 0; i < frames.textWells.size(); ++i) {
        PaletteFrame& f = frames.textWells[i];
        // Wells only stretch to the right: top, left and bottom stay as laid out, and the new
        // right edge is stored back in the frame.
        f.right = width - metrics.leftMargin;
        if (i < textWellControls.size()) place(textWellControls[i], f.top, f.left, f.bottom, f.right);
        // The text control sits 4 pixels inside its well on each side, so a well at 10, 20, 40,
        // 200 holds text at 14, 24, 36, 196.
        if (i < textWellTextControls.size()) place(textWellTextControls[i], f.top + 4, f.left + 4, f.bottom - 4, f.right - 4);
    }
    place(noMethodWell, 8, 50, 34, width - 50);
    place(noMethodText, 14, 54, 30, width - 54);
    place(drawerIcon, 4, width - 40, 36, width - 8);
    // These are the constructor's label bounds worked out: the icon's left, width - 40, less 6 is
    // width - 46, and its right, width - 8, plus 6 is width - 2.
    place(methodsLabel, 40, width - 46, 52, width - 2);
    if (drawer && drawer->GetWindowPtr() && GetDrawerState(drawer->GetWindowPtr()) == kWindowDrawerOpen)
        OpenDrawer(drawer->GetWindowPtr(), kWindowEdgeDefault, false);
}

void NewStatisticsPaletteWindow::Idle()
{
    // The drawer gets idle time only while fully open; one that is closed, opening or closing is
    // left alone.
    if (drawer && drawer->GetWindowPtr() && GetDrawerState(drawer->GetWindowPtr()) == kWindowDrawerOpen) drawer->Idle();
}

void NewStatisticsPaletteWindow::YourDrawerStateHasChanged(int open)
{
    if (!drawerIcon) return;
    ControlButtonContentInfo icon = {};
    icon.contentType = kControlContentIconRef;
    // Icon 45 stands for the open drawer and 44 for the closed one, the same 44 the constructor
    // starts with.
    icon.u.iconRef = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetIconRef(open ? 45 : 44) : nullptr;
    SetControlData(drawerIcon, 0, kControlIconContentTag, sizeof icon, &icon);
    Draw1Control(drawerIcon);
}

int NewStatisticsPaletteWindow::ShouldWeAutocreatePages() { return drawer ? drawer->ShouldWeAutocreatePages() : 0; }

// ---- methods -------------------------------------------------------------------------------------------

StatisticsBaseClass* NewStatisticsPaletteWindow::GetPointerToTheCurrentStatisticsMethod()
{
    // Resolves the drawer's choice, which need not be currentMethod yet. Categories count from 1
    // and methods from 0: category 2, method 0 is the first entry of the list at position 1. A
    // category below 1 or a method outside its list gives null.
    SearchableBxNamedObjectList* lists = catalogue.GetMethodLists();
    if (!lists || drawerCategory < 1 || drawerMethod < 0) return nullptr;
    auto* list = static_cast<SearchableBxNamedObjectList*>(lists->GetPointerToDataAbsolutePos(drawerCategory - 1));
    if (!list || drawerMethod >= list->Howmany()) return nullptr;
    return static_cast<StatisticsBaseClass*>(list->GetPointerToDataAbsolutePos(drawerMethod));
}

void NewStatisticsPaletteWindow::ForgetTheTrainingFile()
{
    // The outgoing method's settings are read from the controls while these still belong to it.
    // Once the next method has installed its own controls, the values would be lost.
    if (currentMethod)
        currentMethod->RememberThisSelectionAndDefaultRecord(CreateStatisticsSelectionAndDefaultRecordFromCurrentControls());
    currentMethod = nullptr;
    trainingWindow = nullptr;
    if (trainingVariableNames) {
        delete trainingVariableNames;
        trainingVariableNames = nullptr;
        // Browser 1 may still be showing the merged training names, so it is refilled after the
        // list is gone.
        if (browserControls.size() > 1) FillTheBrowser(1);
    }
}

int NewStatisticsPaletteWindow::InsertTheDrawersMethod()
{
    // Returns 0 during an animation or when the drawer's choice names no method; otherwise the
    // result is what the method's InstallYourControls returned.
    if (animation.Running()) return 0;
    // The method chosen must not install row positions made over other variables.
    if (TheViewsVariablesHaveChanged()) NewVirtualDataBaseHasBecomeActive(dataView);
    // This must come after the refresh above, because it saves a record from the current controls,
    // and that record should hold rows of the view's present variables.
    ForgetTheTrainingFile();
    SearchableBxNamedObjectList* all = catalogue.GetAllMethodsList();
    // Deselecting each method first leaves at most one marked as selected, whichever was chosen
    // before.
    for (int32_t i = 0; all && i < all->Howmany(); ++i)
        if (auto* m = static_cast<StatisticsBaseClass*>(all->GetPointerToDataAbsolutePos(i))) m->MakeMethodSelected(0);
    StatisticsBaseClass* method = GetPointerToTheCurrentStatisticsMethod();
    int result = 0;
    if (method) {
        method->MakeMethodSelected(1);
        InstallNoMethodControls(0);
        result = method->InstallYourControls(dataView, nullptr);
        // A result of -1 leaves the Execute button as it is; for other results the method decides
        // whether it can run.
        if (result != -1) EnableExecuteButton(method->CanYouExecuteAndEnableDisableYourNonExecuteControls() != 0);
        std::string shown = std::string(kStatPaletteTitle) + ": ";
        if (const char* name = method->GetPointerToYourMethodName()) shown += name;
        ShowTheTitle(shown);
    }
    if (TheGlobalApplicationClass) TheApplicationHints()->CloseAndEmptyMessagePallette();
    return result;
}

void NewStatisticsPaletteWindow::RemoveVisibleMethod()
{
    ForgetTheTrainingFile();
    ShowTheTitle(kStatPaletteTitle);
    SearchableBxNamedObjectList* all = catalogue.GetAllMethodsList();
    for (int32_t i = 0; all && i < all->Howmany(); ++i)
        if (auto* m = static_cast<StatisticsBaseClass*>(all->GetPointerToDataAbsolutePos(i))) m->MakeMethodSelected(0);
    TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(129);
}

void NewStatisticsPaletteWindow::LetTheNewCurrentMethodInstallSelectionsEtc()
{
    StatisticsBaseClass* method = GetPointerToTheCurrentStatisticsMethod();
    if (!method) return;
    // The selections go in first and currentMethod is set last. Until then command button clicks
    // are ignored, so nothing can run with controls that are only partly filled.
    method->InstallYourSelectionsEtcIntoTheStatPalette();
    method->PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay();
    currentMethod = method;
}

StatisticsSelectionAndDefaultRecord* NewStatisticsPaletteWindow::CreateStatisticsSelectionAndDefaultRecordFromCurrentControls()
{
    // Values the user has changed in the widgets are copied into the control model first, because
    // the record is made from the model and not from the widgets.
    TakeTheWidgetValues();
    return controls.CreateRecord();
}

void NewStatisticsPaletteWindow::EnableExecuteButton(bool enable)
{
    // The Execute button is row 0, column 0 of the command buttons; before that button exists the
    // call does nothing. Model and widget are both switched so that they agree.
    if (buttonControls.empty() || buttonControls[0].empty() || !buttonControls[0][0]) return;
    controls.EnableControlForControlType(5, 0, enable);
    if (enable) EnableControl(buttonControls[0][0]);
    else DisableControl(buttonControls[0][0]);
}

void NewStatisticsPaletteWindow::CommandButtonForStatClicked(long row, long column)
{
    if (!currentMethod) return;
    if (row == 0 && column == 0) {
        // The state is 0 when idle, 1 while a method runs and 2 if a change of view was announced
        // during the run. NewVirtualDataBaseHasBecomeActive only notes the change in that time, so
        // the method keeps its controls and data view until it finishes.
        executionState = 1;
        currentMethod->SeparateYourself();
        currentMethod->AnnounceYourself();
        currentMethod->Execute(dataView);
        currentMethod->SeparateYourself();
        // A method that appends its results to its own data view (distances, scores, survival
        // summaries) changes the variables without a notice: the browsers show the new ones
        // now, not at the next click, which would only bring them up to date.
        const bool changed = executionState == 2 || TheViewsVariablesHaveChanged();
        // Must be back at 0 before the next line, or the refresh would take itself for one made
        // during a run, set the state to 2 and return.
        executionState = 0;
        // The view is asked from the parent window again, since a change noted during the run may
        // have put another view in place of dataView.
        if (changed && parentWindow) NewVirtualDataBaseHasBecomeActive(parentWindow->GetVirtualDataBase());
        return;
    }
    currentMethod->ButtonClickedWithIndex(row, column, dataView);
}

bool NewStatisticsPaletteWindow::TheViewsVariablesHaveChanged()
{
    // Compares names in order, so adding, removing, renaming or reordering variables counts as a
    // change, while edited data values do not. The list is rebuilt on each call.
    return StatVariableNamesOf(dataView) != selectionVariableNames;
}

void NewStatisticsPaletteWindow::NewVirtualDataBaseHasBecomeActive(BXVirtualDataBase* view)
{
    if (executionState) {
        executionState = 2;
        return;
    }
    // Nothing is stored in this case, so dataView and the name snapshot stay old and the next
    // click in NewHandleClick finds the difference and tries again.
    if (animation.Running()) return;
    // Remembered selections are row positions: over variables other than those they were
    // made over (another view, or the same view after its worksheet's columns changed) they
    // would pick other variables without a word, so they are dropped (the other values stay
    // meaningful and are kept).
    std::vector<std::string> names = StatVariableNamesOf(view);
    // With variables A, B, C and the second row selected, B is meant; once A is removed the second
    // row is C. If the names are equal, the rows mean the same variables and the selections
    // survive even a switch to another view.
    if (names != selectionVariableNames) {
        SearchableBxNamedObjectList* all = catalogue.GetAllMethodsList();
        for (int32_t i = 0; all && i < all->Howmany(); ++i) {
            auto* m = static_cast<StatisticsBaseClass*>(all->GetPointerToDataAbsolutePos(i));
            StatisticsSelectionAndDefaultRecord* record = m ? m->GetPointerToYourStatisticsSelectionAndDefaultRecord() : nullptr;
            if (!record) continue;
            for (int k = 0; k < kStatisticsVariableBrowsers; ++k) {
                // Array, pointer and count are reset together: the record then reads as an empty
                // selection and the array cannot be deleted twice.
                delete[] record->selectionLists[k];
                record->selectionLists[k] = nullptr;
                record->selectionCounts[k] = 0;
            }
        }
        // The current controls hold row positions too, and they would be saved into a fresh record
        // at the next method change.
        for (size_t j = 0; j < controls.browsers.size(); ++j) controls.browsers[j].selected.clear();
    }
    // View and snapshot are updated before the browsers are refilled and the method is asked
    // whether it can run, so both work on the new variables.
    dataView = view;
    selectionVariableNames = std::move(names);
    ReInstallVariablesInAllBrowsers();
    if (currentMethod) EnableExecuteButton(currentMethod->CanYouExecuteAndEnableDisableYourNonExecuteControls() != 0);
}

void NewStatisticsPaletteWindow::NewHandleClick(ControlRef control)
{
    if (TheGlobalApplicationClass) TheApplicationHints()->NewHandleClick(control);
    if (!control || !parentWindow) return;
    if (dataView != parentWindow->GetVirtualDataBase() || TheViewsVariablesHaveChanged()) {
        // A click that finds the palette out of date is spent on the refresh: a click on Execute
        // does not run over variables the user has not yet seen.
        NewVirtualDataBaseHasBecomeActive(parentWindow->GetVirtualDataBase());
        return;
    }
    if (control == drawerIcon) {
        if (drawer) drawer->ToggleYourself();
    } else if (control != splitterBar && control != headerControl && control != noMethodText &&
               control != resultsScrollView && control != resultsTextView) {
        for (size_t row = 0; row < buttonControls.size(); ++row)
            for (size_t column = 0; column < buttonControls[row].size(); ++column)
                if (buttonControls[row][column] == control) {
                    // The command may run a whole analysis and refresh the palette, so the search
                    // stops here and does not go on through button lists that may have changed.
                    CommandButtonForStatClicked(static_cast<long>(row), static_cast<long>(column));
                    return;
                }
        // The palette's check boxes do not toggle by themselves: the palette toggles them.
        for (size_t k = 0; k < checkBoxControls.size(); ++k)
            if (checkBoxControls[k] == control) {
                // Any nonzero value turns to 0 and 0 turns to 1. The widget and the control model
                // both receive the result, so a record made later agrees with what is shown.
                const int value = GetControl32BitValue(control) ? 0 : 1;
                SetControl32BitValue(control, value);
                controls.SetCheckBoxValue(static_cast<int>(k), value);
            }
    }
    // Clicks in browsers or check boxes can change whether the method has what it needs, so the
    // Execute button is judged again after each click that gets this far.
    if (currentMethod) EnableExecuteButton(currentMethod->CanYouExecuteAndEnableDisableYourNonExecuteControls() != 0);
}

// ---- results text --------------------------------------------------------------------------------------

void NewStatisticsPaletteWindow::InsertTextInResultBox(char* text, long length)
{
    // The text is converted to UTF-8 before anything is appended; text that converts to nothing
    // leaves the results unchanged.
    const std::string converted = StatisticsResultTextAsUTF8(text, length);
    if (converted.empty() || !resultsTextView) return;
    if (!PlatformAppendControlText(resultsTextView, converted)) SendCharMessage("TECCreateConverter failed 4", -1);
}

std::string NewStatisticsPaletteWindow::ResultsText()
{
    std::string text;
    if (resultsTextView) PlatformGetControlText(resultsTextView, &text);
    return text;
}

// ---- edit commands on the results text -----------------------------------------------------------------

namespace {

// The results text's selection; empty when there is none or no text view.
std::string StatResultsSelection(HIViewRef view)
{
    std::string text;
    size_t start = 0, end = 0;
    if (!view || !PlatformGetControlText(view, &text) || !PlatformGetControlTextSelection(view, &start, &end) ||
        end <= start)
        return "";
    // The end offset is exclusive, so a selection from 2 to 5 yields three bytes. A bare insertion
    // point, where start equals end, was already answered with an empty string.
    return text.substr(start, end - start);
}

void StatEmptyTheInternalClipboard()
{
    if (InternalClipboard* clipboard = TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr)
        clipboard->RemoveAllAllocations();
}

// The whole selection goes to the system clipboard as UTF-8 text (no length limit: a copy
// of a long output keeps its end).
void StatCopyToTheScrap(const std::string& text)
{
    ScrapRef scrap = nullptr;
    // The order matters: clearing makes an earlier scrap reference stale, so the reference is
    // fetched afterwards. The first step that fails skips the rest and is reported.
    if (ClearCurrentScrap() != noErr || GetCurrentScrap(&scrap) != noErr ||
        PutScrapFlavor(scrap, 'TEXT', 0, static_cast<Size>(text.size()), text.data()) != noErr)
        SendCharMessage("Stat copy failed");
}

} // namespace

int NewStatisticsPaletteWindow::DoYouHaveTheGlobalKBAndUserFocusForCommands()
{
    if (!platformWindow || !resultsTextView || GetUserFocusWindow() != platformWindow) return 0;
    ControlRef focus = nullptr;
    // It is not enough that the palette's window has the focus: the results text itself must hold
    // it, or the edit commands are not offered.
    return GetKeyboardFocus(platformWindow, &focus) == noErr && focus == resultsTextView ? 1 : 0;
}

int NewStatisticsPaletteWindow::CanYouCopy()
{
    return DoYouHaveTheGlobalKBAndUserFocusForCommands() && !StatResultsSelection(resultsTextView).empty() ? 1 : 0;
}

int NewStatisticsPaletteWindow::CanYouPaste()
{
    return DoYouHaveTheGlobalKBAndUserFocusForCommands() && TXNIsScrapPastable() ? 1 : 0;
}

int NewStatisticsPaletteWindow::CanYouUndo()
{
    // A method with an undo of its own comes first: the text's undo is then reported as
    // unavailable, so one Undo command does not have two meanings.
    if (currentMethod && currentMethod->CanYouUndo()) return 0;
    return DoYouHaveTheGlobalKBAndUserFocusForCommands() && PlatformCanUndoControlText(resultsTextView) ? 1 : 0;
}

void NewStatisticsPaletteWindow::DoCopyCommand()
{
    // The internal clipboard is emptied even when no text is selected; the system clipboard is
    // touched only if there is something to copy.
    StatEmptyTheInternalClipboard();
    const std::string selected = StatResultsSelection(resultsTextView);
    if (!selected.empty()) StatCopyToTheScrap(selected);
}

void NewStatisticsPaletteWindow::DoCutCommand()
{
    StatEmptyTheInternalClipboard();
    const std::string selected = StatResultsSelection(resultsTextView);
    if (selected.empty()) return;
    StatCopyToTheScrap(selected);
    // The text is removed only after it has been passed to the clipboard, from the copy taken
    // above.
    PlatformReplaceControlTextSelection(resultsTextView, "");
}

void NewStatisticsPaletteWindow::DoClearCommand()
{
    StatEmptyTheInternalClipboard();
    if (!StatResultsSelection(resultsTextView).empty()) PlatformReplaceControlTextSelection(resultsTextView, "");
}

void NewStatisticsPaletteWindow::DoPasteCommand()
{
    InternalClipboard* clipboard = TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr;
    if (!resultsTextView || !clipboard || !TXNIsScrapPastable()) return;
    long size = 0;
    Handle pasted = clipboard->GetUnicodeOrTEXTDataFromExternalClipboard(&size);
    if (!pasted) return;
    // The handle belongs to this method, so its bytes are copied into a string and it is disposed
    // of once, before any later return.
    std::string insert;
    if (*pasted && size > 0) insert.assign(*pasted, static_cast<size_t>(size));
    DisposeHandle(pasted);
    // If there is no NUL, find gives npos, the largest size value, and the minimum keeps the full
    // length: four plain characters stay four, while two characters, a NUL and two more are cut to
    // two.
    insert.resize(std::min(insert.find('\0'), insert.size()));   // text ends at a NUL
    insert = StatisticsResultTextAsUTF8(insert.data(), static_cast<long>(insert.size()));
    if (!insert.empty()) PlatformReplaceControlTextSelection(resultsTextView, insert);
}

void NewStatisticsPaletteWindow::DoUndoCommand()
{
    // Asking CanYouUndo again applies the focus test and the method's precedence here too, even if
    // the command arrives without having been checked.
    if (CanYouUndo()) PlatformUndoControlText(resultsTextView);
}
