// The database window: construction and destruction, the header band, activation, menus,
// keys, clicks on the header's controls, idle, resizing, help tags and the child dialogs.
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/table/NewWindows.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/loop/EventLoop.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/ThemeButtons.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/files/FileNameText.h"
#include "foundation/text/CoreText.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/PagePort.h"
#include "model/database/BXDataBaseNode.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/Fonts.h"
#include "platform/core/System.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"
#include "prefs/pages/DatabaseSettingsDialogs.h"
#include "worksheet/database/DataBaseDialogs.h"
#include "worksheet/dialogs/PivotAndSummarizeDialog.h"
#include "worksheet/dialogs/frame/DialogPlacement.h"
#include "worksheet/dialogs/PivotRawDataPickNameSelectionsDialog.h"
#include "worksheet/mouse/MouseSupport.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Icon numbers handed to the application's own GetIconRef. The folder icon is different: the
// constructor asks the system for that one.
constexpr int kInformationIcon = 49;
constexpr int kWorksheetFileIcon = 68;
constexpr int kDataBaseIcon = 69;

// Looks up a colour without trusting its arguments: a null palette gives black, and a number
// outside 0 to 255 falls back to entry 0. So -1 and 300 both give the first entry, and no read
// goes past the table.
RGBColor PaletteEntry(RGBColor* palette, int number)
{
    if (!palette) return RGBColor{0, 0, 0};
    return palette[number >= 0 && number < 256 ? number : 0];
}

void DrawSmallLabel(const char* text, const Rect& box, bool active)
{
    // The string is created here, so it must be released here. Creation returns null when the
    // bytes are not valid UTF-8, and then no label is drawn.
    CFStringRef string = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    if (!string) return;
    DrawThemeTextBox(string, kThemeSmallSystemFont, active ? kThemeStateActive : kThemeStateInactive, false, &box,
                     teFlushLeft, nullptr);
    CFRelease(string);
}

} // namespace

// ---- construction and destruction ----------------------------------------------------------------

BXDataBaseWindow::BXDataBaseWindow(char* name, FSSpec* file, int* status) : BaseWindow(kDataBaseWindowResource)
{
    // The status argument works both ways. The incoming value is saved before it is zeroed,
    // because it decides at the end whether the window is shown. Each early return leaves the zero
    // in place, so a caller reads failure unless the constructor ran to its last line.
    const int given = status ? *status : 0;
    if (status) *status = 0;
    ApplicationCommands* app = TheApplicationCommands();
    const int preferredState = app ? app->GetTheDatabasePreferences()->exportState : 1;
    // -1 means that no split variable has been picked. MovableModalDialogWasHit tests for 0 or
    // more before it builds a worksheet from this number.
    primarySplitVariable = -1;
    if (!WasWindowCreationSuccessful()) return;

    SetWindowType(kWindowTypeDataBase);
    menuID = kDataBaseMenuID;
    SetPreferredWindowSize(600, 400);
    PrepareWindowForLiveResize();
    inUseAlertFlag = 0;

    char windowName[kWindowTitleSize] = {};
    CopyTextWithinSize(windowName, sizeof windowName, name ? name : "");
    // A file name replaces the name passed in, but just when the conversion to UTF-8 succeeds.
    // Otherwise the title stays as copied above, or empty when name was null.
    if (file) {
        char fileName[511] = {};
        if (FillInFileNameAsUTF8(file, fileName, sizeof fileName)) CopyTextWithinSize(windowName, sizeof windowName, fileName);
    }

    int ok = 0;
    const long id = app ? app->GetNewUniqueID() : 1;
    // Two failures are possible and both are tested: the allocation gives null, or the container
    // is built but leaves ok at zero. Deleting a null root is harmless, so one branch serves both.
    root = new (std::nothrow) BXDataBaseMainContainer(windowName, file, &ok, id);
    if (!root || !ok) {
        delete root;
        root = nullptr;
        return;
    }
    SetWindowTitle(windowName);
    root->SetOwnerBaseWindow(this);
    // Clamped before the cast to eight bits. A preference of 0 becomes 1 and 7 becomes 3, while
    // casting first would turn 256 into 0 and 257 into 1.
    root->SetExportState(static_cast<uint8_t>(std::clamp(preferredState, 1, 3)));
    SetWindowSelection(1);
    root->SetDBaseSelectedState(1);

    // The root must exist by now, because the build reads its export state to set the pop-up. On
    // failure the root is still the window's to delete, since no view holds it yet.
    if (!BuildTheNewDataBaseWindow()) {
        delete root;
        root = nullptr;
        return;
    }
    // The list knows its items by number, and the root's unique ID is the item it starts from. The
    // build has installed the callbacks and columns by now, so the list can ask for its contents.
    if (SetDataBrowserTarget(dataBrowser, static_cast<DataBrowserItemID>(root->GetUniqueID())) != noErr)
        SendCharMessage("Databrowssettarg err");
    treeChanged = 0;
    // This reference belongs to the window and is released in the destructor. The worksheet icon
    // on the next line comes from the application and is not released there.
    GetIconRef(0, kSystemIconsCreator, kGenericFolderIcon, &folderIcon);
    worksheetIcon = app ? app->GetIconRef(kWorksheetFileIcon) : nullptr;
    if (app) {
        app->InsertDataBaseMenu();
        // Records that this window put the menu in, so that the destructor takes it out just for
        // windows that got this far.
        menuInserted = 1;
    }

    dataView = new (std::nothrow) BXVirtualDataBase();
    // Success here hands the root to the view, and from then on deleting the view deletes the root
    // too. The window keeps its root pointer for use, not for ownership.
    if (!dataView || !dataView->InsertDataBase(root, 1)) {
        // Until the view holds it the window owns the root.
        delete dataView;
        dataView = nullptr;
        delete root;
        root = nullptr;
        return;
    }
    dataView->SetTheKindOfVirtualDataBase(kBXViewNew);
    // A failure here leaves the view and root in place for the destructor, with status still 0.
    // The registered flag is not set, so the destructor does not try to unregister.
    if (!app || !app->RegisterVirtualDataBase(this, dataView)) {
        SendCharMessage("Could not register the Virtual DataBase");
        return;
    }
    registered = 1;
    SetupHelpTagsForWindow();
    // Cleared after all the set-up, so the new window starts out with no unsaved changes.
    SetWindowHasUnsavedChanges(0);
    // An incoming status of 10 builds the window but leaves it hidden. The status still becomes 1,
    // so the caller sees success and can show the window later.
    if (given != 10) ShowTheWindow();
    if (status) *status = 1;
}

BXDataBaseWindow::~BXDataBaseWindow()
{
    // The dialogs go first, while the window, the view and the root they were given still exist.
    // Those that were not opened are null, and deleting null does nothing.
    delete paletteEditor;
    delete settingsDialog;
    delete infoDialog;
    delete folderVariablesDialog;
    delete filterWindow;
    delete splitDialog;
    delete summaryDialog;
    nodesByID.clear();
    if (folderIcon) ReleaseIconRef(folderIcon);
    // The swatch pictures are the window's, not the buttons'.
    UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(colorButton);
    UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(markerButton);
    ApplicationCommands* app = TheApplicationCommands();
    if (dataView) {
        // Unregistering needs the view's pointer to be valid still, so it comes before the delete.
        // The hosted worksheets are closed after it, while the tree that leads to them is intact.
        if (registered && app && !app->UnRegisterVirtualDataBase(this, dataView))
            SendCharMessage("Could not Unregister the Virtual DataBase");
        // The hosted worksheet windows go with the tree, unasked.
        if (root) root->KillAllWorksheetWindows();
        delete dataView;   // and the root it owns
    } else {
        // With no view the window is still the root's owner. The constructor's failure branches
        // set root to null after deleting it, so the same root is not deleted twice here.
        delete root;
    }
    root = nullptr;
    dataView = nullptr;
    if (menuInserted && app) app->RemoveDataBaseMenu();
}

// Builds the controls from the bottom up and returns 1 on success or 0 at the first failure that
// leaves the window unusable. Lesser failures, such as a missing swatch picture, send a message
// and carry on. It does not delete the root on failure; the constructor does that when it sees 0.
int BXDataBaseWindow::BuildTheNewDataBaseWindow()
{
    // The root control has to come first, because the controls made below are embedded in it.
    if (CreateRootControl(platformWindow, &rootControl) != noErr || !rootControl) {
        SendCharMessage("Could not create root control");
        return 0;
    }
    // 550 and 560 are control resource IDs. The positions in the resources do not matter, since
    // both buttons are moved to fixed places in the header just below.
    colorButton = GetNewControl(550, platformWindow);
    markerButton = GetNewControl(560, platformWindow);
    if (!colorButton || !markerButton) return 0;
    MoveControl(colorButton, 107, 8);
    MoveControl(markerButton, 158, 8);
    if (EmbedControl(colorButton, rootControl) != noErr || EmbedControl(markerButton, rootControl) != noErr)
        SendCharMessage("Failed to embed");
    ApplicationCommands* app = TheApplicationCommands();
    // The buttons start out with black and symbol 0. RepaintTheColorButton and
    // RepaintTheMarkerButton later put in the pictures for the window's own numbers.
    RGBColor black = app ? *app->GetBlackColor() : RGBColor{0, 0, 0};
    if (UDialogUtils::ChangePictBevelButtonColorPict(colorButton, &black, 0) != noErr)
        SendCharMessage("Change pict bevel err");
    SymbolMod* marker = app ? app->GetSymbol(0) : nullptr;
    if (!marker || UDialogUtils::ChangePictBevelButtonSymbolPict(markerButton, marker, 0) != noErr)
        SendCharMessage("Change pict bevel err symb");

    Rect list = {0, 0, 0, 0};
    GetDataBrowserRect(&list);
    if (CreateDataBrowserControl(platformWindow, &list, kDataBrowserListView, &dataBrowser) != noErr || !dataBrowser)
        return 0;
    EmbedControl(dataBrowser, rootControl);
    SetFrameAndFocusAndAdornmentsForDataBrowser(dataBrowser, 0);
    // Stores the window in the control, so that a callback that is handed just the control can get
    // back to the window.
    SetControlReference(dataBrowser, reinterpret_cast<SRefCon>(this));
    // The record is initialised before the three entries are set, so the entries this window does
    // not use hold defined values. The custom callbacks below follow the same pattern.
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemData;
    callbacks.u.v1.itemCompareCallback = MyItemComparison;
    callbacks.u.v1.itemNotificationCallback = MyItemNotification;
    if (SetDataBrowserCallbacks(dataBrowser, &callbacks) != noErr) return 0;
    InitDataBrowserCustomCallbacks(&customCallbacks);
    customCallbacks.u.v1.drawItemCallback = myCustomDrawProcedure;
    customCallbacks.u.v1.hitTestCallback = myCustomHitTestProcedure;
    customCallbacks.u.v1.trackingCallback = myCustomTrackingProcedure;
    if (SetDataBrowserCustomCallbacks(dataBrowser, &customCallbacks) != noErr) return 0;
    // The empty braces zero the whole record, so a member not assigned below is null or zero and
    // not stray memory.
    DataBrowserDropCallbacks drops{};
    drops.acceptRows = MyAcceptRows;
    drops.receiveRows = MyReceiveRows;
    drops.acceptFiles = MyAcceptFiles;
    drops.receiveFiles = MyReceiveFiles;
    drops.hint = kDataBaseDragHint;
    SetDataBrowserDropCallbacks(dataBrowser, &drops);
    ::SetDataBrowserSelectionFlags(dataBrowser, kDataBrowserCmdTogglesSelection | kDataBrowserDragSelect);

    // One row of the table below describes one column. The loop appends the columns in table
    // order, so that order is the first layout from left to right.
    struct ColumnSpec {
        DataBrowserPropertyID property;
        DataBrowserPropertyType type;
        DataBrowserPropertyFlags flags;
        uint16_t minimum, maximum;
        int16_t offset;
        const char* title;
        int16_t just;
    };
    // These flags make a column selectable, movable and sortable. Link and ID go without them, and
    // their minimum and maximum widths are both 50, so those two cannot be resized either.
    const DataBrowserPropertyFlags listed =
        kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn | kDataBrowserListViewSortableColumn;
    const ColumnSpec columns[] = {
        {kDataBaseLinkColumn, kDataBrowserCheckboxType, kDataBrowserPropertyIsEditable, 50, 50, 0, "Link", teCenter},
        {kDataBaseIDColumn, kDataBrowserCustomType, 0, 50, 50, 0, "ID", teCenter},
        {kDataBaseDataColumn, kDataBrowserIconAndTextType, kDataBrowserPropertyIsEditable | listed, 100, 380, 6, "Data",
         teFlushDefault},
        {kDataBaseSizeColumn, kDataBrowserIconAndTextType, listed, 100, 380, 6, "Size", teFlushDefault},
        {kDataBaseCreatedColumn, kDataBrowserDateTimeType, listed, 100, 300, 0, "Created", teFlushLeft},
        {kDataBaseModifiedColumn, kDataBrowserDateTimeType, listed, 100, 300, 0, "Modified", teFlushLeft},
    };
    for (const ColumnSpec& c : columns) {
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = c.property;
        column.propertyDesc.propertyType = c.type;
        column.propertyDesc.propertyFlags = c.flags;
        // The header description carries a version that the list checks, so it has to be filled in
        // along with the widths and title.
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = c.minimum;
        column.headerBtnDesc.maximumWidth = c.maximum;
        column.headerBtnDesc.titleOffset = c.offset;
        column.headerBtnDesc.titleString = CFStringCreateWithCString(nullptr, c.title, kCFStringEncodingUTF8);
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        // The flags say which fields of the font style count. Without them the font and the
        // alignment set on the next lines would be ignored.
        column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask | kControlUseJustMask;
        column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
        column.headerBtnDesc.btnFontStyle.just = c.just;
        const bool added = AddDataBrowserListViewColumn(dataBrowser, &column, kDataBrowserListViewAppendColumn) == noErr;
        // The title was created in this loop and is released before the result is tested, so a
        // column that fails to be added does not leak its string.
        if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
        if (!added) return 0;
    }
    // Puts the disclosure triangles in the Data column. The column has to be in the list already,
    // so this follows the loop.
    SetDataBrowserListViewDisclosureColumn(dataBrowser, kDataBaseDataColumn, true);
    SetDataBrowserSortProperty(dataBrowser, kDataBaseDataColumn);
    SetDataBrowserSortOrder(dataBrowser, kDataBrowserOrderIncreasing);
    // Keeps the window's own copy in step with the order just given to the list.
    sortOrder = kDataBrowserOrderIncreasing;

    // A Rect is given as top, left, bottom, right, so this pop-up is 172 wide and 22 high. It lies
    // inside the third group that Draw paints, which runs from 237 to 571.
    Rect popup = {11, 388, 33, 560};
    // Every database window's pop-up shares the one export-state menu.
    if (!GetMenuHandle(kExportStateMenuID))
        if (MenuRef menu = GetMenu(kExportStateMenuID)) InsertMenu(menu, hierMenu);
    if (CreatePopupButtonControl(platformWindow, &popup, nullptr, kExportStateMenuID, false, -1, 0, 0, &exportPopup) !=
            noErr ||
        !exportPopup)
        return 0;
    EmbedControl(exportPopup, rootControl);
    if (!app || !app->SetControlFont(exportPopup, 1)) SendCharMessage("jkjkkjk 7");
    // The control's value is the number of the chosen menu item, counted from 1, and it is used
    // directly as the export state. The menu's items must therefore stay in the order of states 1
    // to 3.
    SetControl32BitValue(exportPopup, root ? root->GetExportState() : 1);

    // This place is repeated in the help tag areas, where the tag for this icon covers 209 to 228
    // across and 8 to 31 down. Moving the icon means changing that area too.
    Rect info = {11, 212, 27, 228};
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef = app ? app->GetIconRef(kInformationIcon) : nullptr;
    if (CreateIconControl(platformWindow, &info, &content, false, &infoButton) != noErr || !infoButton) return 0;
    EmbedControl(infoButton, rootControl);
    // The icon is a toolkit widget that would keep a user's press to itself: the window's click
    // handling tracks it from the press, as it does its content.
    PassThePressesOfTheControlToTheLoop(infoButton);
    // The export pop-up shows its own menu; its choice arrives as the pop-up's hit.
    BXInstallWindowEventHandler(kBxControlHit);
    return 1;
}

// Treats the given size as a wish: it is cut to the room between the window's top left corner and
// the edge of the available area, then raised to at least 200 by 100.
void BXDataBaseWindow::SetPreferredWindowSize(short width, short height)
{
    if (!platformWindow) return;
    Rect bounds = {0, 0, 0, 0};
    if (Bx_GetAvailableWindowPositioningBounds(platformWindow, &bounds, 0) != noErr) {
        SendCharMessage("@ dbw sz");
        return;
    }
    Rect content = {0, 0, 0, 0};
    GetWindowBounds(platformWindow, kWindowContentRgn, &content);
    // With the window's left edge at 600 and the available area ending at 1024, a wish of 600
    // becomes 424. With the left edge at 900 just 124 is left, and the lower limit makes it 200,
    // so the window may then reach past the edge.
    const int w = std::min<int>(width, bounds.right - content.left);
    const int h = std::min<int>(height, bounds.bottom - content.top);
    SizeWindow(platformWindow, static_cast<short>(std::max(w, 200)), static_cast<short>(std::max(h, 100)), true);
}

// ---- the root and the window's look ------------------------------------------------------------------

BXDataBaseMainContainer* BXDataBaseWindow::GetBXDataBaseMainContainer() { return root; }

void BXDataBaseWindow::SetOwnerBaseWindow()
{
    if (root) root->SetOwnerBaseWindow(this);
}

// Brings the root into line with the window: it takes the window's colour, marker and marker size,
// and the title becomes its name.
void BXDataBaseWindow::InstallWindowColorAndMarkerInMainContainer()
{
    if (!root) return;
    root->SetNodesColorAndMarkerNums(colourNumber, markerNumber, markerSize);
    root->ChangeName(GetPointerToWindowTitle());
}

// Carries the state from the root to the pop-up. TakeTheExportStateOfThePopup does the reverse.
void BXDataBaseWindow::SetExportStatePopup()
{
    if (root && exportPopup) SetControl32BitValue(exportPopup, root->GetExportState());
}

void BXDataBaseWindow::InsertComRecordBetweenWindowAndDataInWindow(ComRecordBetweenWindowAndData* record)
{
    // The base class takes the record first, and the buttons are then redrawn from the colour and
    // marker numbers as they stand after that.
    BaseWindow::InsertComRecordBetweenWindowAndDataInWindow(record);
    RepaintTheColorButton();
    RepaintTheMarkerButton();
}

void BXDataBaseWindow::RepaintTheColorButton()
{
    ApplicationCommands* app = TheApplicationCommands();
    // The colour is looked up again on each repaint, so an edited palette shows even when
    // colourNumber has not changed. The result is also kept in windowColour.
    windowColour = PaletteEntry(app ? app->GetPointerToDatabasesColorPalette() : nullptr, colourNumber);
    if (colorButton && UDialogUtils::ChangePictBevelButtonColorPict(colorButton, &windowColour, 1) != noErr)
        SendCharMessage("change pic bev col err");
    if (colorButton) Draw1Control(colorButton);
}

void BXDataBaseWindow::RepaintTheMarkerButton()
{
    ApplicationCommands* app = TheApplicationCommands();
    SymbolMod* marker = app ? app->GetSymbol(markerNumber) : nullptr;
    // If the application has no symbol for this number, the button keeps its earlier picture and
    // is just drawn again.
    if (markerButton && marker) UDialogUtils::ChangePictBevelButtonSymbolPict(markerButton, marker, 1);
    if (markerButton) Draw1Control(markerButton);
}

// Sets the number and repaints the button, no more. The root and the rest of the program hear of
// it from TheWindowLookHasChanged, which the click handlers call afterwards. The marker version
// below works the same way.
void BXDataBaseWindow::ChangeDataBaseWindowsColorID(int colour)
{
    colourNumber = colour;
    RepaintTheColorButton();
}

void BXDataBaseWindow::ChangeDataBaseWindowsMarkerID(int marker)
{
    markerNumber = marker;
    RepaintTheMarkerButton();
}

// The root receives the new look in each export state. Just the broadcast is held back in state 3,
// and the window is marked as changed in either case.
void BXDataBaseWindow::TheWindowLookHasChanged()
{
    if (root) root->SetNodesColorAndMarkerNums(colourNumber, markerNumber, markerSize);
    if (root && root->GetExportState() != 3) BroadcastStructureChange();
    SetWindowHasUnsavedChanges(1);
}

void BXDataBaseWindow::BroadcastStructureChange()
{
    // The hub is reached just while the application object exists, so a change made without one is
    // dropped quietly.
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->MessageFromSourceToUser(kSourceStructureChanged, this, nullptr);
}

// ---- the header band ---------------------------------------------------------------------------------

void BXDataBaseWindow::Draw()
{
    if (!windowPort || IsUpdateOrDrawBlocked()) return;
    PortScope scope(windowPort);
    Rect port = {0, 0, 0, 0};
    GetPortBounds(windowPort, &port);
    const bool active = IsWindowHilited(platformWindow) != 0;
    const ThemeDrawState state = active ? kThemeStateActive : kThemeStateInactive;
    // The band spans the full width of the port, but the shapes drawn on it below have fixed
    // places, so a wide window shows plain header to the right of 571.
    Rect band = {port.top, port.left, static_cast<short>(port.top + kDataBaseHeaderHeight), port.right};
    DrawThemeWindowHeader(&band, state);
    ApplicationCommands* app = TheApplicationCommands();
    if (IconRef icon = app ? app->GetIconRef(kDataBaseIcon) : nullptr) {
        Rect r = {6, 7, 34, 35};
        PlotIconRef(&r, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, icon);
    }
    Rect box = {10, 37, 26, 51};
    // The value passed is the selection turned round: 0 when GetWindowSelection is non-zero and 1
    // when it is zero. A new window, whose selection the constructor set to 1, starts with 0.
    DrawOSButton(&box, 2, active ? kThemeStateActive : kThemeStateInactive, GetWindowSelection() ? 0 : 1, 0);
    // Three groups side by side with gaps of 2 between them, 98 to 100 and 235 to 237. The
    // buttons, the icon and the pop-up are placed to fit inside the second and third, so these
    // numbers and those in BuildTheNewDataBaseWindow must move together.
    const Rect groups[3] = {{3, 3, 37, 98}, {3, 100, 37, 235}, {3, 237, 37, 571}};
    for (const Rect& g : groups) DrawThemePrimaryGroup(&g, state);
    // Works out to top 11, left 55, bottom 27, right 96, which starts the label 4 to the right of
    // the box that ends at 51.
    Rect link = {static_cast<short>(groups[0].top + 8), static_cast<short>(groups[0].left + 52),
                 static_cast<short>(groups[0].top + 24), static_cast<short>(groups[0].right - 2)};
    DrawSmallLabel("Link", link, active);
    // The right edge works out to 237 + 150 = 387, one short of the export pop-up's left edge at
    // 388. A longer label has no room to grow to the right.
    Rect representation = {static_cast<short>(groups[2].top + 10), static_cast<short>(groups[2].left + 16),
                           static_cast<short>(groups[2].top + 26), static_cast<short>(groups[2].left + 150)};
    DrawSmallLabel("Data Representation By:", representation, active);
    // The controls are drawn after the band and the groups, which would otherwise paint over them.
    if (rootControl) DrawControls(platformWindow);
    FlushPortBuffer();
    // A collapsed window is seen just as its Dock tile, so the fresh drawing has to be passed on
    // to that.
    if (IsOurWindowCollapsed() && app) app->ScheduleWindowUpdateInDock(platformWindow);
}

// ---- activation ---------------------------------------------------------------------------------------

void BXDataBaseWindow::Activate(EventRecord&)
{
    InitializeTheGraphPort();
    InvalidateDrawingArea();
    // Null controls are skipped, since a build that stopped early leaves some of them unmade.
    for (ControlRef c : {dataBrowser, colorButton, markerButton, exportPopup, infoButton})
        if (c) ActivateControl(c);
    ApplicationCommands* app = TheApplicationCommands();
    if (app) {
        app->AMainTypeWindowHasBeenActivated(this);
        app->ResumeMouseMovedEventsForApp();
        app->LetTheGlobalApplicationHandleTheMouseMoveEvent(this, 1);
        app->ChangeMouseMoveRadius(1);
        // Five slots for the database menu. Deactivate passes the same list with 0 wherever this
        // one has 1, and both have -1 in the second and fourth slots, so the two lists must be
        // changed together.
        int states[5] = {1, -1, 1, -1, 1};
        app->AdjustTheseMenus(kDataBaseMenuID, 5, states);
    }
    InitCursor();
    // HandleClick reads this flag to tell a click that works a control from one that merely brings
    // the window forward.
    windowIsActive = 1;
    SetShouldWeUseQuartzForGraphics(0);
}

void BXDataBaseWindow::Deactivate(EventRecord&)
{
    InvalidateDrawingArea();
    for (ControlRef c : {dataBrowser, colorButton, markerButton, exportPopup, infoButton})
        if (c) DeactivateControl(c);
    ApplicationCommands* app = TheApplicationCommands();
    if (app) {
        app->AMainTypeWindowHasBeenDeactivated(this);
        app->SuspendMouseMovedEventsForApp();
        int states[5] = {0, -1, 0, -1, 0};
        app->AdjustTheseMenus(kDataBaseMenuID, 5, states);
    }
    // The window stops following the mouse once it is inactive, so a tag that is showing has to be
    // taken down here.
    HidetheHelpTagOnDeActivateOrDestruction();
    windowIsActive = 0;
}

// ---- menus and keys -------------------------------------------------------------------------------------

void BXDataBaseWindow::AdjustMenus()
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app) return;
    short fileMenu = 0, editMenu = 0;
    app->GetFileMenuAndEditMenuID(&fileMenu, &editMenu);
    if (MenuRef file = GetMenuHandle(fileMenu)) DisableMenuItem(file, 16);
    // Item 0 stands for the menu itself, so this disables the whole Edit menu and not a single
    // item. The text menu on the next line is treated the same way.
    if (MenuRef edit = GetMenuHandle(editMenu)) DisableMenuItem(edit, 0);
    if (MenuRef text = GetMenuHandle(143)) DisableMenuItem(text, 0);
    if (MenuRef database = GetMenuHandle(kDataBaseMenuID)) {
        // Item 9 is enabled while at least one node is open in a worksheet. It is set both ways on
        // each call, so it follows worksheets as they open and close.
        if (root && root->AreAnyNodesOpenInAWorksheet())
            EnableMenuItem(database, 9);
        else
            DisableMenuItem(database, 9);
    }
}

// Chooses by the four-character command and ignores the menu and item numbers, so moving an item
// within the menu changes nothing here. A return of 1 means the command was carried out, and 0
// means it is not one of this window's.
int BXDataBaseWindow::HandleMenuSelection(short, short, unsigned long command)
{
    switch (command) {
    case 'dbnc':
        NewContainer();
        return 1;
    case 'dbif':
        ImportFile();
        return 1;
    case 'dbpr':
        DoDataBasePreferences();
        return 1;
    case 'dbcw':
        KillWithoutSavingAllOpenWorksheets();
        return 1;
    default:
        return 0;
    }
}

// This window has nothing to undo, copy, cut, paste or select through these commands, so each
// answers with a beep.
void BXDataBaseWindow::DoUndoCommand() { SysBeep(1); }
void BXDataBaseWindow::DoCopyCommand() { SysBeep(1); }
void BXDataBaseWindow::DoCutCommand() { SysBeep(1); }
void BXDataBaseWindow::DoPasteCommand() { SysBeep(1); }
void BXDataBaseWindow::DoSelectAllCommand() { SysBeep(1); }

void BXDataBaseWindow::HandleKeyDown(EventRecord& event)
{
    // Character 8 is Backspace. It clears the selection through DoClearCommand and is not passed
    // on to the list.
    if ((event.message & charCodeMask) == 8) {
        DoClearCommand();
        return;
    }
    // The event message packs the character in its low byte and the key code in the byte above,
    // hence the shift. A message of 0x7E1E gives key 0x7E and character 0x1E.
    if (dataBrowser) HandleControlKey(dataBrowser, static_cast<SInt16>((event.message & keyCodeMask) >> 8),
                                      static_cast<SInt16>(event.message & charCodeMask), event.modifiers);
}

// ---- clicks in the header ---------------------------------------------------------------------------------

void BXDataBaseWindow::HandleClick(EventRecord& event)
{
    ApplicationCommands* app = TheApplicationCommands();
    // A click in an inactive window just brings it to the front, and the control under the mouse
    // does not act. When click-through is switched on, the click goes on to the control as usual.
    if (!windowIsActive && !(app && app->ShouldWeUseClickThroughInAllWindows())) {
        SelectWindow(platformWindow);
        return;
    }
    // GlobalToLocal converts for the current port, so the port must be this window's before the
    // mouse position is changed. The event itself keeps its global position.
    PortScope scope(windowPort);
    Point local = event.where;
    GlobalToLocal(&local);
    ControlPartCode part = 0;
    ControlRef control = FindControlUnderMouse(local, platformWindow, &part);
    if (!control) return;
    if (control == markerButton) {
        ClickInMarkerButton(event, local);
        TheWindowLookHasChanged();
    } else if (control == colorButton) {
        ClickInColorButton(event, local);
        // If the palette editor is open after the click, no colour has been picked, so there is no
        // new look to announce. The button is repainted when the editor closes.
        if (!paletteEditor) TheWindowLookHasChanged();
    } else if (control == exportPopup) {
        // The tracking call returns 0 when the mouse is released outside the control, and then the
        // choice is left alone. The information icon below follows the same rule.
        if (HandleControlClick(control, local, event.modifiers, nullptr)) TakeTheExportStateOfThePopup();
    } else if (control == infoButton) {
        if (HandleControlClick(control, local, event.modifiers, nullptr)) ShowTheInformationDialog();
    } else if (control == dataBrowser) {
        HandleControlClick(control, local, event.modifiers, nullptr);
        // The list's callbacks may have set the flag while the click was tracked, so it is checked
        // once tracking is over. Idle checks it as well, for clicks that do not come this way.
        ActOnTheTreeChangedFlag();
    }
}

// A user's click on a toolkit button arrives as its hit, once released, never as a press in the
// content: the export pop-up has shown its menu by then; the colour and marker buttons open
// their pickers as a press on them does, and the pickers take the user's next click.
void BXDataBaseWindow::NewHandleClick(ControlRef control)
{
    if (!control) return;
    if (control == exportPopup) {
        TakeTheExportStateOfThePopup();
        return;
    }
    if (control != colorButton && control != markerButton) return;
    EventRecord event = PressAtTheCentreOfTheControl(control);
    // The made-up event starts in the window's own coordinates. They are copied before
    // LocalToGlobal changes the event, so the two click methods get a global event and a local
    // point, just as they do from HandleClick.
    const Point local = event.where;
    PortScope scope(windowPort);
    LocalToGlobal(&event.where);
    if (control == markerButton) {
        ClickInMarkerButton(event, local);
        TheWindowLookHasChanged();
    } else {
        ClickInColorButton(event, local);
        if (!paletteEditor) TheWindowLookHasChanged();
    }
}

void BXDataBaseWindow::TakeTheExportStateOfThePopup()
{
    if (!root || !exportPopup) return;
    // Clamped before the cast, so a pop-up with no item chosen, value 0, counts as state 1.
    const auto state = static_cast<uint8_t>(std::clamp<int>(GetControl32BitValue(exportPopup), 1, 3));
    // Choosing the current state again ends here, so it neither marks the window as changed nor
    // sends a message.
    if (state == root->GetExportState()) return;
    root->SetExportState(state);
    BroadcastStructureChange();
    SetWindowHasUnsavedChanges(1);
}

void BXDataBaseWindow::ClickInMarkerButton(EventRecord& event, Point local)
{
    // With the Control key the click sets the marker's size and leaves its number alone. The menu
    // writes to a local copy, so leaving it without a choice keeps the old size.
    if (event.modifiers & controlKey) {
        int size = markerSize;
        if (worksheetmouse::PopUpMarkerSizeMenu(local, markerSize, &size)) markerSize = size;
        return;
    }
    Rect bounds;
    GetControlBounds(markerButton, &bounds);
    long chosen = markerNumber;
    // The second argument sets attributes and the third clears them, so this takes away the
    // collapse box while the picker is up. The call after the picker swaps the two and puts it
    // back, whether or not anything was picked.
    ChangeWindowAttributes(platformWindow, 0, kWindowCollapseBoxAttribute);
    const int picked = worksheetmouse::PickMarker(Point{bounds.top, bounds.left}, markerNumber, &chosen);
    ChangeWindowAttributes(platformWindow, kWindowCollapseBoxAttribute, 0);
    if (picked) ChangeDataBaseWindowsMarkerID(static_cast<int>(chosen));
}

void BXDataBaseWindow::ClickInColorButton(EventRecord& event, Point local)
{
    (void)local;
    ApplicationCommands* app = TheApplicationCommands();
    RGBColor* palette = app ? app->GetPointerToDatabasesColorPalette() : nullptr;
    // Any of these four keys opens the palette editor in place of the picker. A second such click
    // while the editor is open does nothing.
    if (event.modifiers & (shiftKey | optionKey | cmdKey | controlKey)) {
        if (paletteEditor) return;
        char title[] = "Database Color Palette Editor";
        paletteEditor = new (std::nothrow) ColorPaletteBuild(this, title, palette);
        if (!paletteEditor) {
            SendCharMessage("Mem Err");
        } else if (!paletteEditor->WasWindowCreationSuccessful()) {
            SendCharMessage("Mem Err");
            delete paletteEditor;
            paletteEditor = nullptr;
        } else {
            // Zoomed open from the button, in global coordinates.
            Rect from{}, own{};
            // The control's bounds are in window coordinates and have to be shifted by the
            // window's place on the screen. For a window whose port starts at left 200, top 300,
            // the button at 107, 8 gives a zoom starting from 307, 308.
            GetControlBounds(colorButton, &from);
            GetWindowPortRectInGlobaCoordinates(&own);
            OffsetRect(&from, own.left, own.top);
            TransitionWindow(paletteEditor->GetWindowPtr(), kWindowZoomTransitionEffect, kWindowShowTransitionAction, &from);
        }
        return;
    }
    Rect bounds;
    GetControlBounds(colorButton, &bounds);
    long chosen = colourNumber;
    ChangeWindowAttributes(platformWindow, 0, kWindowCollapseBoxAttribute);
    // The picker opens at the button's top left corner with the current colour number, and writes
    // its choice to a local. colourNumber changes just when the picker reports a choice.
    const int picked = worksheetmouse::PickColour(Point{bounds.top, bounds.left}, palette, colourNumber, &chosen);
    ChangeWindowAttributes(platformWindow, kWindowCollapseBoxAttribute, 0);
    if (picked) ChangeDataBaseWindowsColorID(static_cast<int>(chosen));
}

void BXDataBaseWindow::ShowTheInformationDialog()
{
    // One information dialog at a time: while the pointer is set, further clicks on the icon are
    // ignored. CloseDownYourMovableModalDialog resets it.
    if (infoDialog || !root) return;
    char title[] = "Database Information";
    infoDialog = MadeWholeOrDeleted(new (std::nothrow) InfoDialogForDataBase(this, title));
    if (!infoDialog) return;
    // The totals are read once, as the dialog opens, so they describe the tree at that moment.
    infoDialog->PovidingTheVariableNameList(root->GetVariableList(), root->GetTotalNumberOfFoldersFromNode(),
                                            root->GetTotalNumberOfFilesFromNode(), root->GetNumObjects(),
                                            root->GetTotalNumberOfObjectsRegardlessofLinkState(), root);
    infoDialog->ShowTheDialogAsSheet(this);
}

// ---- idle, resizing, the mouse -------------------------------------------------------------------------

void BXDataBaseWindow::Idle()
{
    if (platformWindow) IdleControls(platformWindow);
    // The list's widget takes its clicks itself: a click that changed names, links or looks
    // has ended by the next idle.
    if (treeChanged) ActOnTheTreeChangedFlag();
    if (inUseAlertFlag) {
        // Cleared before the alert goes up. If the window idled again while the alert waits for an
        // answer, a flag still set would bring up a second one.
        inUseAlertFlag = 0;
        AlertTheUserWithThisMessage("The file is already in use by Quorel.",
                                    "You cannot work with several copies of the same file.");
        return;
    }
    HandleHelpTagsOnIdle();
}

// Gives the whole port less the header band. With no port yet, all sides are 0 except the top,
// which is the header's height.
void BXDataBaseWindow::GetDataBrowserRect(Rect* rect)
{
    if (!rect) return;
    *rect = Rect{0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, rect);
    rect->top = static_cast<short>(rect->top + kDataBaseHeaderHeight);
}

void BXDataBaseWindow::LayOutTheList()
{
    if (!windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    if (dataBrowser) {
        MoveControl(dataBrowser, port.left, static_cast<short>(port.top + kDataBaseHeaderHeight));
        // The list takes the full width and whatever height the header leaves, so a port 600 by
        // 400 gives a list 600 wide and 400 less the header height tall.
        SizeControl(dataBrowser, static_cast<short>(port.right - port.left),
                    static_cast<short>(port.bottom - port.top - kDataBaseHeaderHeight));
    }
    // Some help areas reach down to the port's bottom edge, so they are worked out again whenever
    // the list is laid out.
    SetupHelpTagsForWindow();
}

void BXDataBaseWindow::Resize(short width, short height)
{
    // The base class has to resize first, because LayOutTheList takes its measurements from the
    // port and not from these arguments.
    BaseWindow::Resize(width, height);
    LayOutTheList();
}

void BXDataBaseWindow::RespondToLiveResize(EventRef)
{
    // A drag moves the window without changing its size, so there is nothing to lay out.
    if (IsTheBaseWindowBeingDragged()) return;
    LayOutTheList();
    InvalidateDrawingArea();
}

void BXDataBaseWindow::ZoomWindowExtras()
{
    if (!windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    // The port already has its zoomed size, which is passed back to Resize so that zooming runs
    // the same layout as any other resize.
    Resize(static_cast<short>(port.right - port.left), static_cast<short>(port.bottom - port.top));
}

void BXDataBaseWindow::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dataBrowser || !windowPort) return;
    Point mouse;
    PortScope scope(windowPort);
    // GetMouse answers in the coordinates of the current port, so the scope above has to come
    // first for the test below to make sense.
    GetMouse(&mouse);
    if (InsideDrawingArea(mouse)) ScrollTheDataBrowser(dataBrowser, delta, 0);
}

void BXDataBaseWindow::MouseMoved(EventRecord& event)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (app) app->RelocateMouseMoveRegion(event.where);
    Point local = event.where;
    PortScope scope(windowPort);
    GlobalToLocal(&local);
    HandleMouseMovedHelpTagsForWindow(local);
}

void BXDataBaseWindow::SetupHelpTagsForWindow()
{
    // A new set of areas is made on each call and handed to SetHelpTagRectangles, and this method
    // does not delete it after that.
    auto* tags = new (std::nothrow) RectStack();
    if (!tags) return;
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    // A missing button leaves an empty area and not a gap in the list, so the areas after it keep
    // their positions.
    Rect colour = {0, 0, 0, 0}, marker = {0, 0, 0, 0};
    if (colorButton) GetControlBounds(colorButton, &colour);
    if (markerButton) GetControlBounds(markerButton, &marker);
    const short bottom = static_cast<short>(port.bottom - 15);
    // The areas are pushed in this order and passed along with the number of the first tag, so
    // adding or moving one shifts those that follow. The last three are strips over the list's
    // left side, from 58 down to 15 above the port's bottom: a port 400 high gives 385.
    const Rect areas[] = {{6, 7, 34, 35},     {10, 37, 26, 79}, colour,           marker,           {8, 209, 31, 228},
                          {8, 250, 31, 572}, {58, 1, bottom, 49}, {58, 51, bottom, 81}, {58, 82, bottom, 100}};
    for (const Rect& r : areas) tags->Push(&r);
    SetHelpTagRectangles(tags, kDataBaseFirstHelpTag);
}

// ---- child dialogs -------------------------------------------------------------------------------------

void BXDataBaseWindow::CentreDialogOverTheWindow(BaseWindow* dialog)
{
    if (dialog) PlaceDialogCentredBelowTheTopOf(platformWindow, dialog->GetWindowPtr());
}

// Serves all the child dialogs. It goes by which pointers are set and not by who is calling, so an
// item number applies to every dialog open at the time. Item 1 accepts; item 2, where it is tested
// for, closes without taking anything over. Closing is just scheduled here, because the dialog
// that reports the hit is still in use.
void BXDataBaseWindow::MovableModalDialogWasHit(short item)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app) return;
    // The close-down is the window's own: the application then calls its
    // CloseDownYourMovableModalDialog, which deletes the dialog.
    auto close = [&](BaseWindow*) { app->ScheduleMovableModalDialogClosedown(this); };
    if (paletteEditor && (item == 1 || item == 2)) close(paletteEditor);
    if (settingsDialog && (item == 1 || item == 2)) {
        if (item == 1 && root) {
            root->SetExportState(static_cast<uint8_t>(std::clamp(settingsDialog->GetExportState(), 1, 3)));
            // The pop-up is set from the root after the root has taken the clamped value, so the
            // header and the data agree before others are told.
            SetExportStatePopup();
            BroadcastStructureChange();
            SetWindowHasUnsavedChanges(1);
        }
        close(settingsDialog);
    }
    if (item == 1) {
        if (infoDialog) close(infoDialog);
        if (folderVariablesDialog) close(folderVariablesDialog);
        if (filterWindow) close(filterWindow);
    }
    if (splitDialog && (item == 1 || item == 2)) {
        if (item == 1) {
            primarySplitVariable = splitDialog->GetPrimarySplitVariable();
            long count = 0;
            // The array is handed over to this method, which frees it below whether or not a
            // worksheet was made. It may be null, which skips the worksheet and is harmless to
            // delete.
            int* selection = splitDialog->CreateSelectionlist(&count);
            if (primarySplitVariable >= 0 && selection) {
                // The dialog gives ints and the worksheet call takes longs, so the numbers are
                // copied into a vector of longs. A selection of 2, 5, 7 comes with a count of 3.
                std::vector<long> variables(selection, selection + count);
                CreateNewWorksheetBasedOnGroupVariableAndSelectionList(primarySplitVariable, variables.data(), count,
                                                                       splitDialog->nameOrder);
            }
            delete[] selection;
        }
        close(splitDialog);
    }
    if (summaryDialog && (item == 1 || item == 2)) {
        if (item == 1) {
            primarySplitVariable = summaryDialog->GetPrimarySplitVariable();
            long count = 0;
            int* selection = summaryDialog->CreateSelectionlist(&count);
            if (primarySplitVariable >= 0 && selection) {
                std::vector<long> variables(selection, selection + count);
                // Nine summary settings, zeroed first and then filled in by position. The order
                // here is the order in which the worksheet call receives them.
                int options[9] = {};
                summaryDialog->GetTypeOfSummary(&options[0], &options[1], &options[2], &options[3], &options[4],
                                                &options[5], &options[6], &options[7], &options[8]);
                CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(
                    primarySplitVariable, variables.data(), count, summaryDialog->GetOptionalVarSelectionIfAny(),
                    options, summaryDialog->GetUseSplitAsObjectName());
            }
            delete[] selection;
        }
        close(summaryDialog);
    }
}

// Runs after the close that MovableModalDialogWasHit scheduled, and deletes every child dialog
// that is open. The pointers must go back to null: the methods that open dialogs test them, and
// the destructor deletes whatever they hold.
void BXDataBaseWindow::CloseDownYourMovableModalDialog()
{
    if (paletteEditor) {
        delete paletteEditor;
        paletteEditor = nullptr;
        // The editor may have changed the palette entry that this window uses, so the button is
        // drawn again from the palette.
        RepaintTheColorButton();
    }
    if (settingsDialog) {
        delete settingsDialog;
        settingsDialog = nullptr;
    }
    if (folderVariablesDialog) {
        delete folderVariablesDialog;
        folderVariablesDialog = nullptr;
    }
    if (infoDialog) {
        delete infoDialog;
        infoDialog = nullptr;
    }
    if (filterWindow) {
        delete filterWindow;
        filterWindow = nullptr;
    }
    if (splitDialog || summaryDialog) {
        delete splitDialog;
        delete summaryDialog;
        splitDialog = nullptr;
        summaryDialog = nullptr;
        // The view's variable list is dropped after both dialogs are gone, so neither can still be
        // using it.
        if (dataView) dataView->KillAndNulllTheVariableList();
    }
}

void BXDataBaseWindow::DoDataBasePreferences()
{
    if (settingsDialog || !root) return;
    char title[] = "Database Settings";
    settingsDialog = MadeWholeOrDeleted(new (std::nothrow) DataBasePrefDialog(this, title));
    if (!settingsDialog) return;
    // The dialog gets the root's current state before it is shown, so accepting it untouched hands
    // the same state back.
    settingsDialog->SetExportState(root->GetExportState());
    CentreDialogOverTheWindow(settingsDialog);
    settingsDialog->ShowTheWindow();
}

void BXDataBaseWindow::DoApplyFilterAndStoreResiltsInNewWS()
{
    // One filter window at a time. Its pointer is reset when it closes, after which this command
    // can open a new one.
    if (filterWindow) return;
    char title[] = "Data Filtering";
    filterWindow = new (std::nothrow) ViewerFilterWindow(this, title);
    if (!filterWindow) {
        SendCharMessage("Mem Err");
        return;
    }
    if (!filterWindow->WasWindowCreationSuccessful()) {
        // The filter editor is not made yet: nothing opens.
        delete filterWindow;
        filterWindow = nullptr;
        return;
    }
    filterWindow->MakeItemsInvisible(1, 1);
    filterWindow->ShowTheDialogAsSheet(this);
}

void BXDataBaseWindow::WindowPathHasBeenClickedAction()
{
    if (!root || !root->HaveYouGotAnAssociatedFile()) return;
    // The platform's title bars have no path pop-up: nothing to show.
}
