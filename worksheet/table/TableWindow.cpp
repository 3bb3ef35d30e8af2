// The worksheet window as an object: construction over a data view or as a new sheet,
// registration or hosting, the controls of the header band and the placard strip, the
// display variations, activation, the close question, destruction, the window-state
// record of worksheet files and the formula editor's undo record.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/text/CoreText.h"
#include "graphics/port/PagePort.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/menus/Menus.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr short kWorksheetWindowResource = 5001;
// This number serves twice: FinishTableWindowConstruction stores it as menuID, and
// AdjustTheseMenus gets it with each set of item states, so both uses have to change together.
constexpr int kTableWindowWorksheetMenu = 1255;
constexpr int kFirstWorksheetHelpTag = 80;
// A stored window size outside these bounds is not a size a screen shows.
constexpr int32_t kSmallestStoredWindowSide = 80;
constexpr int32_t kLargestStoredWindowSide = 16384;

// Small, large, and a third variation with the large metrics.
constexpr WorksheetVariation kVariations[kWorksheetVariationCount] = {
    {6, 75, 850, 1, 104, 16, 66, 17, 16, -5, 1},
    {0, 75, 850, 1, 104, 22, 66, 23, 22, 0, 2},
    {0, 75, 850, 1, 104, 22, 66, 23, 22, 0, 2},
};

// Copies a stored range list into records of the window's own, dropping ranges that name
// nothing (a negative first or first beyond last) and clipping the others to 0..limit.
VoidPointerStack* AdoptCheckedRanges(VoidPointerStack* stored, long limit)
{
    // A null result stands for no selection, whether nothing was stored, nothing survived the
    // checks or memory ran out. With a limit of 50, a stored 10 to 80 becomes 10 to 50, while 60
    // to 70 and -1 to 5 are dropped.
    if (!stored) return nullptr;
    auto* list = new (std::nothrow) VoidPointerStack();
    if (!list) return nullptr;
    for (void* p = stored->GetFirst(); p; p = stored->GetNext()) {
        int32_t first = 0, last = 0;
        // A stored item is a plain block of bytes, not a SelectionRange, so its first two 32-bit
        // numbers are copied out instead of being read through a cast pointer. The rest of its 12
        // bytes is not looked at.
        std::memcpy(&first, p, 4);
        std::memcpy(&last, static_cast<char*>(p) + 4, 4);
        if (first < 0 || first > last || first > limit) continue;
        auto* range = new (std::nothrow) SelectionRange();
        // Running out of memory ends the copying but keeps the ranges gathered so far, so the
        // selection comes back shortened and the opening of the sheet goes on.
        if (!range) break;
        range->first = first;
        range->last = static_cast<int32_t>(std::min<long>(last, limit));
        if (!list->Push(range)) {
            delete range;
            break;
        }
    }
    // An empty list is turned into null because callers test the pointer alone, as the record
    // reader does with columnRanges before it sets variableSelectionChanged.
    if (list->Howmany() == 0) {
        delete list;
        return nullptr;
    }
    return list;
}

// Frees a range list as the file readers made it (items of 12 bytes).
void DisposeStoredRanges(VoidPointerStack*& list)
{
    if (!list) return;
    // These items were allocated as char arrays and need delete[] on a char pointer, whereas
    // DisposeSelectionRangeList deletes SelectionRange objects. The two functions must not be
    // swapped. Both take the pointer by reference and clear it, so a second call on the same list
    // does nothing.
    for (void* p = list->GetFirst(); p; p = list->GetNext()) delete[] static_cast<char*>(p);
    delete list;
    list = nullptr;
}

// The worksheet-related stack of the application's undo clipboard.
void ClearTheWorksheetUndoStack()
{
    if (!TheGlobalApplicationClass) return;
    if (InternalClipboard* undo = TheGlobalApplicationClass->GetUndoClipboard()) undo->ClearWSRelatedStack();
}

} // namespace

// For lists that the window made itself, such as rowRanges and columnRanges. The items go before
// the list because they can be reached only through it.
void DisposeSelectionRangeList(VoidPointerStack*& list)
{
    if (!list) return;
    for (void* p = list->GetFirst(); p; p = list->GetNext()) delete static_cast<SelectionRange*>(p);
    delete list;
    list = nullptr;
}

// ---- construction -------------------------------------------------------------------------

// Registers the window as the source of its view; a refused registration leaves no entry.
static bool RegisterAsSource(BXTableWindow* window, BXVirtualDataBase* view)
{
    // Without an application object the registration counts as refused, so the constructors leave
    // made at 0, never show the window and report status 0.
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (app && app->RegisterVirtualDataBase(window, view)) return true;
    SendCharMessage("Could not register the Virtual DataBase");
    return false;
}


// Opens a window over an existing view. The value in status asks for a mode: 1 or 2 makes the
// window hosted by a database, and 2 or -1000 keeps it hidden. On return status holds 1 for a
// finished window and 0 for a failure. A null status means mode 0, and the caller then gets no
// result through it.
BXTableWindow::BXTableWindow(char* name, BXVirtualDataBase* view, int* status) : BaseWindow(kWorksheetWindowResource)
{
    // The mode has to be read before status is set to 0 below, since the same variable carries the
    // request in and the result out.
    const int mode = status ? *status : 0;
    hosted = (mode == 1 || mode == 2) ? 1 : 0;
    if (!hosted && view) view->ClearLastSelectionBitForAllObjects();
    const bool stayHidden = mode == 2 || mode == -1000;
    InitTheWorksheetVariations();
    if (status) *status = 0;
    // Leaving here, before dataView is assigned, means that the window has not taken the view and
    // the caller still has it, with status 0.
    if (!WasWindowCreationSuccessful()) return;
    InitialiseTableWindowFields();
    CopyTextWithinSize(title, sizeof title, name ? name : "");

    if (view) {
        // dataView is set before the calls that follow because SetOwnerBaseWindow and
        // SetWindowSelectionAndSelectionState reach the sheet through it.
        dataView = view;
        view->SetGeneralSubsetFlagForAllObjects();
        SetOwnerBaseWindow();
        SetWindowSelectionAndSelectionState(1);
        view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        view->SetVirtualDatabaseFilterState(0, "");
        view->IgnoreXZoom(1);
    } else {
        SendCharMessage("@ tbw no view");
    }

    // made turns 1 only when the controls exist and the window is entered where it belongs: a
    // hosted window in the window menu, another one as the source of its view. inWindowMenu and
    // registeredAsSource remember which entry was made, so the destructor takes back no entry that
    // was refused.
    int made = 0;
    if (!SetUpTheBXTableWindow()) {
        SendCharMessage("Spreadsheet window setup failed");
    } else {
        SetWindowTitle(title);
        if (hosted) {
            if (TheGlobalApplicationClass && TheGlobalApplicationClass->AddWindowToWindowMenu(this)) {
                inWindowMenu = 1;
                made = 1;
            } else {
                SendCharMessage("Could not AddWindowToWindowMenu");
            }
        } else if (RegisterAsSource(this, dataView)) {
            registeredAsSource = 1;
            made = 1;
        }
    }
    if (made) {
        // The last argument asks for a fit to the screen, so 700 and 1024 have no effect here: the
        // target is all the room from the window's top left corner, cut down to whole columns and
        // rows. The visible cells are worked out next, and the scroll bars are set up after that
        // because their page depends on them.
        ResizeTableWindowIfNecessary(700, 1024, 0, -1, 1);
        CalculateSpreadsheetSize();
        SetupVerticalScrollBarValues(1);
        SetupHorizontalScrollBarValues(1);
        if (!stayHidden) ShowTheWindow();
        SetWindowHasUnsavedChanges(0);
        if (status) *status = 1;
    }
    // This also runs when made is 0. The worksheet menu it inserts is noted in
    // worksheetMenuInserted, so the destructor of a half-made window still removes it.
    FinishTableWindowConstruction();
    if (!made && dataView) {
        // The caller keeps a view the window could not take: it must not point back here.
        if (BXDataSheet* sheet = FirstSheetOfTheView()) sheet->SetOwnerBaseWindow(nullptr);
        // Clearing the pointer also keeps the destructor, which deletes dataView, from freeing a
        // view that still belongs to the caller.
        dataView = nullptr;
    }
}

// Makes a new sheet in a view of the window's own. A status of -1000 keeps the window hidden, and
// -1010 keeps it hidden and also fits it to the grid. Unlike the constructor over a given view, a
// failed set-up leaves dataView in place, because the window created that view and its destructor
// has to free it.
BXTableWindow::BXTableWindow(char* name, int* status) : BaseWindow(kWorksheetWindowResource)
{
    const int mode = status ? *status : 0;
    const bool stayHidden = mode == -1000 || mode == -1010;
    const bool fitToTheGrid = mode == -1010;
    if (status) *status = 0;
    InitTheWorksheetVariations();
    if (!WasWindowCreationSuccessful()) return;
    InitialiseTableWindowFields();
    CopyTextWithinSize(title, sizeof title, name ? name : "");

    dataView = new (std::nothrow) BXVirtualDataBase();
    // If either the view or its sheet cannot be made, the constructor ends with status 0 and a
    // null dataView. FinishTableWindowConstruction is then not reached, so no worksheet menu is
    // inserted and none is removed later.
    if (!dataView || !dataView->InsertNewDataSheet(title)) {
        delete dataView;
        dataView = nullptr;
        SendCharMessage("@ tbw new view");
        return;
    }
    SetOwnerBaseWindow();
    dataView->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    dataView->SetVirtualDatabaseFilterState(0, "");
    dataView->IgnoreXZoom(1);
    SetWindowSelectionAndSelectionState(1);

    int made = 0;
    if (!SetUpTheBXTableWindow()) {
        SendCharMessage("Spreadsheet window setup failed");
    } else {
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
        SetWindowTitle(title);
        if (RegisterAsSource(this, dataView)) {
            registeredAsSource = 1;
            made = 1;
        }
    }
    if (made) {
        ResizeTableWindowIfNecessary(700, 1024, 0, -1, 1);
        CalculateSpreadsheetSize();
        SetupVerticalScrollBarValues(lastVisibleObject);
        SetupHorizontalScrollBarValues(lastVisibleVariable);
        long width = 0, height = 0;
        // The window was fitted to the screen above; for mode -1010 this replaces that size with
        // the minimum one. If the minimum cannot be calculated, the screen size stays.
        if (fitToTheGrid && CalculateMinimumSpreadsheetSize(&width, &height))
            Resize(static_cast<short>(width), static_cast<short>(height));
        if (!stayHidden) ShowTheWindow();
        SetWindowHasUnsavedChanges(0);
        if (status) *status = 1;
    }
    // Items 2, 4, 11, 17, 18 and 20 of the worksheet menu on; 9, 14, 16 and 19 as they are.
    int states[20];
    // Menu items count from 1 and the array from 0, hence item - 1: item 2 is states[1]. An item
    // named in neither list below keeps the 0 set here and is turned off.
    for (int& s : states) s = 0;
    for (int item : {2, 4, 11, 17, 18, 20}) states[item - 1] = 1;
    for (int item : {9, 14, 16, 19}) states[item - 1] = -1;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AdjustTheseMenus(kTableWindowWorksheetMenu, 20, states);
    FinishTableWindowConstruction();
}

void BXTableWindow::InitialiseTableWindowFields()
{
    SetWindowType(kWindowTypeWorksheet);
    PrepareWindowForLiveResize();
    // Rows, columns and cells count from 0 in these fields, so 0 would name the first one, and -1
    // stands for none. For the saved window size -1 likewise means that no size is stored, the
    // same value that the record reader uses for a size it refuses.
    savedWindowWidth = savedWindowHeight = -1;
    cellSelection = {-1, -1, -1, -1};
    targetCell = dirtyCells = {-1, -1, -1, -1};
    editCellKind = -1;
    editedObject = editedVariable = -1;
    formulaEditorColumn = textToDateColumn = -1;
}

void BXTableWindow::FinishTableWindowConstruction()
{
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->InsertWorkSheetMenu();
        worksheetMenuInserted = 1;
    }
    KillContentDrawingCGRefForTableWindow();
    SetupHelpTagsForWindow();
    useQuartz = 0;
    menuID = kTableWindowWorksheetMenu;
    EnsureACleanCGContextForTableWindow();
    BXInstallWindowEventHandler(kBxUnicodeForKey);
    // The header's buttons report a user's click as their hit (NewHandleClick).
    BXInstallWindowEventHandler(kBxControlHit);
}

// Answers null for a missing view and for a view that holds no sheet of its own, so callers test
// the result before they use it. The sheet still belongs to the view and must not be deleted by
// the caller.
BXDataSheet* BXTableWindow::FirstSheetOfTheView()
{
    if (!dataView) return nullptr;
    int sheets = 0, databases = 0;
    dataView->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    return sheets > 0 ? dataView->GetDataSheet(0) : nullptr;
}

// ---- set-up of the controls and the working metrics ----------------------------------------

int BXTableWindow::SetUpTheBXTableWindow()
{
    // Makes the width tables, the controls and the starting state of editing and scrolling, and
    // answers 0 at the first required piece that fails. Controls made before a failure stay in
    // their members, where the destructor finds and disposes of them.
    long objects = dataView ? dataView->GetTheNumberOfObjects() : 0;
    long variables = dataView ? dataView->GetTheNumberOfVariables() : 0;
    // An empty or missing view still gets tables, for 100 rows and 20 columns. These numbers size
    // the tables and put no data into the sheet.
    if (objects <= 0) objects = 100;
    if (variables <= 0) variables = 20;
    // The working metrics first, so that a width stored in the sheet for the object names
    // replaces the minimum when the tables are made.
    objectNameColumnWidth = static_cast<uint16_t>(minimumObjectNameColumnWidth);
    resetObjectNameColumnWidth = minimumObjectNameColumnWidth;
    resetMaximumColumnWidth = maximumColumnWidth;
    controlRowHeight = static_cast<uint8_t>(rowHeight);
    placardColumnWidth = 131;
    delete[] columnWidths;
    delete[] columnTypeNumbers;
    columnWidths = nullptr;
    columnTypeNumbers = nullptr;
    // The count goes to 0 together with the two pointers, so that EnsureSufficientCellDimensionDef
    // starts from no tables at all and not from a count that describes the arrays just freed.
    allocatedColumnCount = 0;
    if (!EnsureSufficientCellDimensionDef(objects, variables)) {
        SendCharMessage("Mem Err 121");
        return 0;
    }
    popupCount = 0;
    anchorObject = anchorVariable = 0;
    // With the anchors at 0, a last visible index of -1 describes an empty span: -1 - 0 + 1 gives
    // 0 visible rows or columns until CalculateSpreadsheetSize has run.
    lastVisibleObject = lastVisibleVariable = -1;
    resizeRequiredAfterScroll = 0;
    editControl = nullptr;
    pseudoControlWindow = nullptr;
    returnKeyMethod = 0;
    tabKeyMethod = 2;
    editedObject = editedVariable = -1;
    editCellKind = -1;
    editInitialText[0] = 0;
    editSelectionStart = editSelectionEnd = 0;
    variablePopups = nullptr;

    // The root control comes before every other control of the window. It is the top of the
    // embedding hierarchy, and EmbedControl, used below for the selectors and icons, works only in
    // a window that has one.
    if (CreateRootControl(platformWindow, &rootControl) != noErr || !rootControl) {
        SendCharMessage("Could not create root control");
        return 0;
    }
    Rect bar = {0, 0, 0, 0};
    // The value 0 and the range 0 to 100 are only a start. The constructors set the real values
    // through SetupVerticalScrollBarValues and SetupHorizontalScrollBarValues once the visible
    // cells are known.
    CalcVertScrollBarRect(bar);
    if (CreateScrollBarControl(platformWindow, &bar, 0, 0, 100, 0, true, nullptr, &verticalScrollBar) != noErr ||
        !verticalScrollBar)
        return 0;
    SetControlReference(verticalScrollBar, reinterpret_cast<SRefCon>(this));
    CalcHorizScrollBarRect(bar);
    if (CreateScrollBarControl(platformWindow, &bar, 0, 0, 100, 0, true, nullptr, &horizontalScrollBar) != noErr ||
        !horizontalScrollBar)
        return 0;
    SetControlReference(horizontalScrollBar, reinterpret_cast<SRefCon>(this));

    // The Return-key and Tab-key method buttons, in the small control font.
    auto methodButton = [this](short id, const char* missing, short h, ControlRef* button) {
        // The button's menu has the button's number; a bevel button finds it among the menus.
        if (!GetMenuHandle(id))
            if (MenuRef menu = GetMenu(id)) InsertMenu(menu, hierMenu);
        *button = GetNewControl(id, platformWindow);
        if (!*button) {
            SendCharMessage(missing);
            return false;
        }
        // A button whose font cannot be set makes the whole set-up fail, although the button
        // exists by then. It is already stored in its member, so the destructor disposes of it.
        // Without an application object the font step is skipped and the set-up goes on.
        if (TheGlobalApplicationClass && !TheGlobalApplicationClass->SetControlFont(*button, 1)) {
            SendCharMessage("Could not set control font");
            return false;
        }
        MoveControl(*button, h, 35);
        return true;
    };
    if (!methodButton(2500, "ReturnMethods null", 18, &returnMethodButton)) return 0;
    if (!methodButton(2501, "TabMethods null", 51, &tabMethodButton)) return 0;
    // Menu items count from 1 and the key methods from 0, so the starting Tab method 2 is shown as
    // item 3.
    SetBevelButtonMenuValue(tabMethodButton, static_cast<MenuItemIndex>(tabKeyMethod + 1));

    Rect placard = {-1, 61, 33, static_cast<short>(placardColumnWidth + minimumObjectNameColumnWidth - 1)};
    // Unlike the scroll bars and buttons, the placard is not required. Without it headerPlacard is
    // null, and the selectors and icons below are made all the same but are not embedded in it.
    if (CreatePlacardControl(platformWindow, &placard, &headerPlacard) != noErr || !headerPlacard) {
        headerPlacard = nullptr;
        SendCharMessage("Failed to create window header control");
    }
    // The colour and marker selectors of the header band, h pixels left of the placard's end.
    auto selector = [&](short id, const char* missing, int h, ControlRef* made) {
        *made = GetNewControl(id, platformWindow);
        if (!*made) {
            SendCharMessage(missing);
            return false;
        }
        // placardColumnWidth is 131 at this point, so the colour selector, with h 63, starts at 68
        // and the marker selector, with h 13, at 118.
        MoveControl(*made, static_cast<short>(placardColumnWidth - h), 5);
        if (headerPlacard) EmbedControl(*made, headerPlacard);
        return true;
    };
    if (!selector(550, "ColorSelector null", 63, &colorSelector)) return 0;
    if (!selector(560, "MarkerSelector null", 13, &markerSelector)) return 0;

    RGBColor colour = {0, 0, 0};
    // Black stays the colour when there is no application object or no palette. A colour number
    // outside 0 to 255 falls back to entry 0, which keeps the index within the palette's 256
    // entries.
    if (TheGlobalApplicationClass) {
        if (RGBColor* palette = TheGlobalApplicationClass->GetPointerToTablesColorPalette())
            colour = palette[colourNumber >= 0 && colourNumber < 256 ? colourNumber : 0];
    }
    windowColour = colour;
    if (UDialogUtils::ChangePictBevelButtonColorPict(colorSelector, &colour, 0) != noErr)
        SendCharMessage("Change pict bevel err");
    SymbolMod* marker = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetSymbol(0) : nullptr;
    if (!marker || UDialogUtils::ChangePictBevelButtonSymbolPict(markerSelector, marker, 0) != noErr)
        SendCharMessage("Change pict bevel err symb");

    // The information, font and colour icons of the header band. They are toolkit widgets that
    // would keep a user's press to themselves: the press goes to the main loop as a content
    // mouse-down, where the click engine finds the icon and tracks it as every other control.
    const struct {
        int icon;
        int from, to;
        ControlRef* control;
    } icons[] = {{49, 40, 56, &infoIcon}, {50, 65, 81, &fontIcon}, {51, 82, 98, &colorIcon}};
    // Left and right are offsets from the placard column's width of 131, so the information icon
    // spans 171 to 187, 16 pixels each way. An icon that cannot be created leaves its member null
    // and the set-up still succeeds.
    for (const auto& i : icons) {
        Rect r = {12, static_cast<short>(placardColumnWidth + i.from), 28, static_cast<short>(placardColumnWidth + i.to)};
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetIconRef(i.icon) : nullptr;
        if (CreateIconControl(platformWindow, &r, &content, true, i.control) != noErr) *i.control = nullptr;
        if (*i.control && headerPlacard) EmbedControl(*i.control, headerPlacard);
        PassThePressesOfTheControlToTheLoop(*i.control);
    }
    return 1;
}

// ---- display variations ---------------------------------------------------------------------

void BXTableWindow::InitTheWorksheetVariations()
{
    // Both constructors call this before they check whether the window was created, so the metrics
    // have valid values even in a window whose creation failed.
    for (int i = 0; i < kWorksheetVariationCount; ++i) variations[i] = kVariations[i];
    variationIndex = 0;
    ApplyWorksheetVariationMetrics();
}

void BXTableWindow::ApplyWorksheetVariationMetrics()
{
    // An index outside the table is set back to 0 in the member itself, so later readers of
    // variationIndex see the corrected value too.
    if (variationIndex < 0 || variationIndex >= kWorksheetVariationCount) variationIndex = 0;
    const WorksheetVariation& v = variations[variationIndex];
    cellFont = v.cellFont;
    minimumColumnWidth = v.minimumColumnWidth;
    maximumColumnWidth = v.maximumColumnWidth;
    popupInset = v.popupInset;
    minimumObjectNameColumnWidth = v.minimumObjectNameColumnWidth;
    rowHeight = v.rowHeight;
    popupWidth = v.popupWidth;
    controlRowHeight32 = v.controlRowHeight32;
    placardMarkerSizeStep = v.placardMarkerSizeStep;
    objectCheckboxType = v.objectCheckboxType;
    // The two row heights here are stored in single bytes, so a variation with a height above 255
    // would be cut off.
    controlRowHeight = static_cast<uint8_t>(v.rowHeight);
    variableNameRowHeight = static_cast<uint8_t>(v.variableNameRowHeight);
}

void BXTableWindow::ChangeWorkSheetVariation()
{
    ApplyWorksheetVariationMetrics();
    // The name column is widened to the new minimum but never narrowed. With a minimum of 100, a
    // column of 80 becomes 100 and one of 150 keeps its width.
    if (objectNameColumnWidth < minimumObjectNameColumnWidth)
        objectNameColumnWidth = static_cast<uint16_t>(minimumObjectNameColumnWidth);
    if (windowPort) CalculateSpreadsheetSize();
    InvalidateDrawingArea();
}

int BXTableWindow::GetCellFont() { return cellFont; }
int BXTableWindow::GetObjectCheckboxType() { return objectCheckboxType; }

// ---- hosting, files and state ---------------------------------------------------------------

void BXTableWindow::SetWorkSheetsOwnerDataBase(BaseWindow* owner, BXVirtualDataBase* ownerView, BXDataBaseNode* node)
{
    // The three pointers are kept, not owned. The destructor uses them to tell the owner that the
    // sheet is closing and to give the page format and notebook back to the node. A node that was
    // never saved makes the window start with unsaved changes.
    ownerWindow = owner;
    ownerDataView = ownerView;
    ownerNode = node;
    if (node && !node->HaveYouBeenSaved()) SetWindowHasUnsavedChanges(1);
}

void BXTableWindow::ProvidePageFormatAndNoteBookHandles(char** pageFormatHandle, char** notebookHandle)
{
    // The window takes over both handles and disposes of the ones it held. The comparison covers a
    // call that passes the handle already held: disposing of it would leave the member pointing at
    // freed memory. A null argument releases the old handle and leaves none.
    if (flattenedPageFormat) {
        SendCharMessage("@ tbw page format set");
        if (flattenedPageFormat != pageFormatHandle) DisposeHandle(flattenedPageFormat);
    }
    flattenedPageFormat = pageFormatHandle;
    if (notebook) {
        SendCharMessage("@ tbw notebook set");
        if (notebook != notebookHandle) DisposeHandle(notebook);
    }
    notebook = notebookHandle;
}

void BXTableWindow::SetOwnerBaseWindow()
{
    // The sheet holds a plain pointer back to its window. WriteNewFile sets it again after the
    // sheet has taken a new file, and the destructor clears it, so it does not outlive the window.
    if (BXDataSheet* sheet = FirstSheetOfTheView()) sheet->SetOwnerBaseWindow(this);
    else SendCharMessage("@ tbw no sheet");
}

void BXTableWindow::SetWindowSelectionAndSelectionState(int state)
{
    SetWindowSelection(state);
    if (!dataView || !dataView->SetTableWindowSheetSelectionState(state)) SendCharMessage("@ tbw sheet selection");
}

int BXTableWindow::HaveYouGotAnAssociatedFile()
{
    return dataView && dataView->HaveYouGotAnAssociatedFile() ? 1 : 0;
}

int BXTableWindow::FillInYourAssociatedFile(FSSpec* spec)
{
    // On 0 the caller's spec is left untouched. DoWindowSave takes that answer as a sheet without
    // a file and goes on to Save As.
    if (!spec || !HaveYouGotAnAssociatedFile()) return 0;
    FSSpec* file = dataView->GetSheetsFFSpec();
    if (!file) return 0;
    *spec = *file;
    return 1;
}

int BXTableWindow::IsThisFileInUseByYouSoetSnuppa(FSSpec* spec)
{
    FSSpec own = {};
    // A sheet without a file is in use by nobody in this sense: the answer is 0 before any
    // comparison is made.
    if (!spec || !FillInYourAssociatedFile(&own)) return 0;
    return AreTheFilesTheSame(&own, spec) ? 1 : 0;
}

void BXTableWindow::GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables)
{
    if (objects) *objects = dataView ? dataView->GetTheNumberOfObjects() : 0;
    if (variables) *variables = dataView ? dataView->GetTheNumberOfVariables() : 0;
}

void BXTableWindow::GetTheNumberOfVariablesAndObjects(long* a, long* b, long* c, long* d)
{
    // The objects and variables of the view, then the top-left visible cell (from 0), so
    // that the go-to dialog starts where the user is looking.
    if (!dataView) {
        BaseWindow::GetTheNumberOfVariablesAndObjects(a, b, c, d);
        return;
    }
    if (a) *a = dataView->GetTheNumberOfObjects();
    if (b) *b = dataView->GetTheNumberOfVariables();
    if (c) *c = anchorObject;
    if (d) *d = anchorVariable;
}

// The window-state record of a worksheet file. The record comes from outside: a variation
// outside the three, ranges that name nothing or run past the sheet, an inverted rectangle
// and a size no screen shows are not taken.
void BXTableWindow::InsertComRecordBetweenWindowAndDataInWindow(ComRecordBetweenWindowAndData* record)
{
    if (!record) return;
    // The base class goes first. colourNumber and markerNumber are not assigned in this method, so
    // the code below works with the values they have after this call.
    BaseWindow::InsertComRecordBetweenWindowAndDataInWindow(record);
    if (record->infoText) {
        if (notebook) DisposeHandle(notebook);
        notebook = record->infoText;
        // The notebook handle now belongs to the window. Clearing it in the record keeps whoever
        // disposes of the record from freeing the same handle again.
        record->infoText = nullptr;
    }
    // The number is put right in the member itself, because it is used just below as an index into
    // the 256-entry palette without another check.
    if (colourNumber < 0 || colourNumber > 255) colourNumber = 0;
    RGBColor colour = {0, 0, 0};
    if (TheGlobalApplicationClass)
        if (RGBColor* palette = TheGlobalApplicationClass->GetPointerToTablesColorPalette()) colour = palette[colourNumber];
    if (!colorSelector || UDialogUtils::ChangePictBevelButtonColorPict(colorSelector, &colour, 1) != noErr)
        SendCharMessage("Change colorpict but err");
    else if (platformWindow)
        Draw1Control(colorSelector);
    windowColour = colour;
    SymbolMod* marker = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetSymbol(markerNumber) : nullptr;
    if (!markerSelector || !marker || UDialogUtils::ChangePictBevelButtonSymbolPict(markerSelector, marker, 1) != noErr)
        SendCharMessage("Change markerpict but err");
    else if (platformWindow)
        Draw1Control(markerSelector);

    ClearAllSelections();
    DisposeSelectionRangeList(rowRanges);
    DisposeSelectionRangeList(columnRanges);
    variationIndex = record->fontSizeChoice >= 0 && record->fontSizeChoice < kWorksheetVariationCount
                         ? record->fontSizeChoice
                         : 0;
    const long objects = dataView ? dataView->GetTheNumberOfObjects() : 0;
    const long variables = dataView ? dataView->GetTheNumberOfVariables() : 0;
    const int32_t* s = record->cellSelection;   // top, bottom, left, right
    // The four numbers come in the order in which WriteExistingFile stores them. In a sheet of 50
    // objects and 8 variables, 10, 80, 2, 5 is taken as rows 10 to 50 and columns 2 to 5, while a
    // top of 60 refuses the whole rectangle. A sheet saved without a selection holds -1 and fails
    // the first test, so the selection stays cleared.
    if (s[0] >= 0 && s[2] >= 0 && s[0] <= s[1] && s[2] <= s[3] && s[0] <= objects && s[2] <= variables)
        cellSelection = {s[0], std::min<int32_t>(s[1], static_cast<int32_t>(objects)), s[2],
                         std::min<int32_t>(s[3], static_cast<int32_t>(variables))};
    rowRanges = AdoptCheckedRanges(record->objectRanges, objects);
    columnRanges = AdoptCheckedRanges(record->variableRanges, variables);
    if (columnRanges) variableSelectionChanged = 1;
    // The stored lists are freed only now, after the window has made its own copies. The call also
    // clears the pointers in the record, so they cannot be freed a second time.
    DisposeStoredRanges(record->objectRanges);
    DisposeStoredRanges(record->variableRanges);
    auto sane = [](int32_t side) { return side >= kSmallestStoredWindowSide && side <= kLargestStoredWindowSide; };
    // One bad side drops both: 500 by 20000 becomes -1 by -1. The correction is written into the
    // record too, so the caller sees the same answer as the window.
    if (!sane(record->width) || !sane(record->height)) record->width = record->height = -1;
    savedWindowWidth = record->width;
    savedWindowHeight = record->height;
    // This comes last because it turns the variationIndex chosen above into working metrics, and
    // then recalculates the visible cells and invalidates the drawing.
    ChangeWorkSheetVariation();
}

// ---- activation -----------------------------------------------------------------------------

namespace {

// What activation and deactivation redraw in the window's new state: the header band over
// the top 34 pixels, the placards (validated, they are up to date) and the separator
// between the placards and the data.
void DrawTheActivationFrame(BXTableWindow* w, bool active)
{
    WindowRef window = nullptr;
    CGrafPtr port = nullptr;
    w->GetWindowPtrAndPort(&window, &port);
    if (!port) return;
    w->InitializeTheGraphPort();
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(port);
    CGContextRef markers = w->CreateMixedCGContextForPortInWindowPropagateForSymbols();
    Rect band;
    GetPortBounds(port, &band);
    // Growing the rectangle by one pixel puts the band's outer edges outside the port. For a port
    // that starts at 0 the band runs from -1 to 33, the same top and bottom as the header placard.
    InsetRect(&band, -1, -1);
    band.bottom = static_cast<int16_t>(band.top + 34);
    DrawThemeWindowHeader(&band, active ? kThemeStateActive : kThemeStateInactive);
    w->DrawPlacard(active ? kThemeStateActive : kThemeStateInactive, 1);
    w->DrawTheBorderPlacards(active ? 1 : 0, 1);
    if (RgnHandle region = NewRgn()) {
        Rect content;
        w->GetContentRect(content);
        RectRgn(region, &content);
        // DeviceLoop calls the drawing function for each screen that the region touches, so a
        // window lying across two screens is drawn for both. The function receives the window
        // through the reference argument.
        DeviceLoop(region, BXTableWindow::DrawPlacVsDataSeparator, reinterpret_cast<SRefCon>(w), 0);
        DisposeRgn(region);
    } else {
        SendCharMessage("Rgn failure");
    }
    // The context was made for this drawing alone and is released here. The application's context
    // and port for symbols are then set to null, so that symbols drawn later do not use a context
    // that is gone.
    if (markers) CGContextRelease(markers);
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    // The placards were validated, so the update that follows leaves their pixels to this
    // drawing: they reach the screen only when the port is flushed here.
    QDFlushPortBuffer(port, nullptr);
    SetPort(savedPort);
}

}  // namespace

void BXTableWindow::SetTheControlsActive(bool active)
{
    auto set = [active](ControlRef c) {
        if (!c) return;
        if (active)
            ActivateControl(c);
        else
            DeactivateControl(c);
    };
    // The colour and marker selectors and the three icons are missing from this list on purpose:
    // they are embedded in the header placard, and embedded controls follow the active state of
    // the control that holds them.
    for (ControlRef c : {horizontalScrollBar, verticalScrollBar, headerPlacard, returnMethodButton, tabMethodButton})
        set(c);
    for (int i = 0; variablePopups && i < popupCount; ++i) set(variablePopups[i]);
    set(editControl);
}

void BXTableWindow::Activate(EventRecord& event)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    BaseWindow::Activate(event);
    // A window off the screen shows its new state when its update draws it.
    const bool drawNow = !LeaveTheDrawingForTheUpdateWhenOffScreen();
    if (drawNow) DrawTheActivationFrame(this, true);
    SetTheControlsActive(true);
    if (drawNow) DrawTheFrameOfTheObjectNameColumnSelector(1);
    windowIsActive = 1;
    useQuartz = 0;
    // Deactivate undoes this block: here the window becomes the receiver of mouse moves, there the
    // application gets a null receiver and the events are suspended. The region is placed by the
    // current mouse position because a window can be activated without the mouse moving.
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->ResumeMouseMovedEventsForApp();
        TheGlobalApplicationClass->LetTheGlobalApplicationHandleTheMouseMoveEvent(this, 0);
        TheGlobalApplicationClass->ChangeMouseMoveRadius(1);
        Point mouse = {0, 0};
        GetGlobalMouse(&mouse);
        TheGlobalApplicationClass->RelocateMouseMoveRegion(mouse);
    }
    cursorSetFlag = regionRelocateFlag = 1;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AMainTypeWindowHasBeenActivated(this);
    if (paletteShown) DoToggleWorksheetVariableManagerPalette(3);
    if (windowIsActive) AdjustMenus();
    HandleTheTextMenuSettings(1);
}

void BXTableWindow::Deactivate(EventRecord& event)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    // The undo data normally goes when the window loses its active state. It is kept while
    // textToDateDialog is open, since a dialog coming to the front deactivates this window and the
    // data would be lost during its work.
    if (!textToDateDialog) ClearTheWorksheetUndoStack();
    // A window off the screen shows its new state when its update draws it.
    const bool drawNow = !LeaveTheDrawingForTheUpdateWhenOffScreen();
    if (drawNow) DrawTheActivationFrame(this, false);
    SetTheControlsActive(false);
    if (drawNow) DrawTheFrameOfTheObjectNameColumnSelector(0);
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->SuspendMouseMovedEventsForApp();
        TheGlobalApplicationClass->LetTheGlobalApplicationHandleTheMouseMoveEvent(nullptr, 1);
    }
    cursorSetFlag = 0;
    regionRelocateFlag = 1;
    BaseWindow::Deactivate(event);   // hides any help tag and marks the window inactive
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AMainTypeWindowHasBeenDeactivated(this);
    DoToggleWorksheetVariableManagerPalette(2);
    // Every item of the worksheet menu off, so that its title goes dim too.
    int states[31];
    for (int& s : states) s = 0;
    for (int item : {3, 8, 10, 12, 15, 17, 20, 22, 27, 29}) states[item - 1] = -1;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AdjustTheseMenus(kTableWindowWorksheetMenu, 31, states);
    HandleTheTextMenuSettings(0);
}

// ---- closing --------------------------------------------------------------------------------

int BXTableWindow::OKToCloseTheWindow()
{
    // A hosted window skips this question because it is not registered as the source of its view;
    // its database is. Each refusal in this method brings the window to the front, so that the
    // user sees which one stays open.
    if (!hosted && dataView && TheGlobalApplicationClass && !TheGlobalApplicationClass->OKToClose(dataView)) {
        if (platformWindow) SelectWindow(platformWindow);
        return 0;
    }
    // Text still being edited is accepted before savedFlag is tested. It can change the sheet, and
    // testing first could close the window without asking about that last entry.
    if (HasAnEditControlOrPseudo()) DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    if (DoYouHaveAnOpenSheet()) {
        if (platformWindow) SelectWindow(platformWindow);
        return 0;
    }
    if (savedFlag) return 1;
    if (platformWindow) SelectWindow(platformWindow);
    // A failed save keeps the window open with its unsaved mark; the user is told.
    return AskToSaveChangesBeforeClosing('BXSS');
}

// The order matters: first the dialogs that point to the window, then its entries with the owner
// or the application, then the controls, and the data near the end. dataView has to live until the
// view is unregistered and the sheet has dropped its pointer to the window.
BXTableWindow::~BXTableWindow()
{
    // The window's open dialogs go first: each reports to the window (its parent), which
    // a dialog left open would reach after the window is gone.
    BaseWindow** dialogs[] = {&reorderDialog, &sortWithKeysDialog, &assignFormulaDialog, &formulaEditorDialog,
                              &numericRangeToCategoryDialog, &recodeTextDialog, &markerSizeDialog,
                              &markerToDataDialog, &categoryToMarkerDialog, &mergeColumnsDialog,
                              &pivotAndSummarizeDialog, &recalculateColumnsDialog, &coordinateOffsetDialog,
                              &lineFillMarkerDialog, &colorPaletteBuilder, &textToDateDialog,
                              &multipleVariableFormatDialog, &dateFormatDialog, &selectColumnsByNameDialog,
                              &modifyColumnNamesDialog, &findAndReplaceDialog, &gotoCellDialog, &insertColumnsDialog,
                              &insertRowsDialog, &stackVariablesDialog, &groupingVariableDialog,
                              &contingencyTableDialog, &crossInterpolateDialog, &appendGridDialog, &projectionDialog,
                              &derivedWorksheetDialog, &worksheetInfoDialog, &appendColumnsDialog, &appendRowsDialog,
                              &worksheetPrefDialog, &variablePropertyDialogs[0], &variablePropertyDialogs[1],
                              &variablePropertyDialogs[2], &timeVariablePropertyDialog, &dateVariablePropertyDialog,
                              &textVariablePropertyDialog, &sortColumnsDialog, &viewerFilterWindow,
                              &projectionSetOrInitDialog};
    for (BaseWindow** slot : dialogs) {
        // The slot is emptied before the dialog is deleted, so a dialog that reports to the window
        // while it is being destroyed finds no pointer to itself there. An empty slot is harmless,
        // since deleting null does nothing.
        BaseWindow* dialog = *slot;
        *slot = nullptr;
        delete dialog;
    }
    delete variableListPalette;
    variableListPalette = nullptr;
    KillFormulaCalculationsUndoRecord();
    ClearTheWorksheetUndoStack();
    if (hosted) {
        if (inWindowMenu && TheGlobalApplicationClass && !TheGlobalApplicationClass->RemoveWindowFromWindowMenu(this))
            SendCharMessage("RemoveWindowFromWindowMenu");
        const int unsaved = savedFlag ? 0 : 1;
        if (!ownerWindow) {
            if (inWindowMenu) SendCharMessage("@ tbw no owner");
        } else if (TheGlobalApplicationClass && TheGlobalApplicationClass->IsThisRegistrantStillAlive(ownerWindow)) {
            // The owner is reached only after the application has confirmed that it still exists,
            // because its database window may have closed first. During a quit without saving it
            // is not told of the closing, but the node still gets its handles back.
            if (!TheGlobalApplicationClass->IsQuitWithoutSaveInProgress())
                ownerWindow->AChildWorkSheetIsClosingDown(ownerNode, unsaved);
            if (ownerNode) {
                // The node owns both handles again after this call, so the members are cleared;
                // otherwise the DisposeHandle further down would free a notebook that the node
                // still uses. If the owner is gone, the notebook stays with the window and is
                // freed there.
                ownerNode->GiveBackOwnershipForAllDataPassedWhenWasOpened2(flattenedPageFormat, notebook);
                flattenedPageFormat = nullptr;
                notebook = nullptr;
            }
        }
    } else if (registeredAsSource && TheGlobalApplicationClass &&
               !TheGlobalApplicationClass->UnRegisterVirtualDataBase(this, dataView)) {
        SendCharMessage("Could not Unregister the Virtual DataBase  prob quit withour save");
        if (TheGlobalApplicationClass->IsQuitInProgress()) SendCharMessage("Quit in prog");
    }
    DisposeEditControlOrPseudoIfAny();
    // The swatch pictures are the window's, not the buttons'.
    UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(colorSelector);
    UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(markerSelector);
    // Disposing of a control also disposes of the controls embedded in it. The header placard
    // therefore comes last in this list, after the selectors and icons it holds, and the root
    // control goes after the column popups. In another order the members would still point to
    // controls already freed.
    for (ControlRef* c : {&verticalScrollBar, &horizontalScrollBar, &colorSelector, &markerSelector,
                          &returnMethodButton, &tabMethodButton, &infoIcon, &fontIcon, &colorIcon, &headerPlacard}) {
        if (*c) DisposeControl(*c);
        *c = nullptr;
    }
    for (int i = 0; variablePopups && i < popupCount; ++i)
        if (variablePopups[i]) DisposeControl(variablePopups[i]);
    delete[] variablePopups;
    variablePopups = nullptr;
    if (rootControl) DisposeControl(rootControl);
    rootControl = nullptr;
    delete[] columnWidths;
    delete[] columnTypeNumbers;
    columnWidths = nullptr;
    columnTypeNumbers = nullptr;
    DisposeSelectionRangeList(rowRanges);
    if (columnRanges) variableSelectionChanged = 1;
    DisposeSelectionRangeList(columnRanges);
    if (printPages) {
        for (void* p = printPages->GetFirst(); p; p = printPages->GetNext()) delete static_cast<longRect*>(p);
        delete printPages;
        printPages = nullptr;
    }
    delete[] printSavedColumnWidths;
    delete[] pendingColumnList;
    if (hiddenText) CFRelease(hiddenText);
    hiddenText = nullptr;
    if (notebook) DisposeHandle(notebook);
    notebook = nullptr;
    if (BXDataSheet* sheet = FirstSheetOfTheView())
        if (sheet->GetOwnerBaseWindow() == this) sheet->SetOwnerBaseWindow(nullptr);
    // The view belongs to the window by now, hosted or not. A view that a failed constructor could
    // not take was already cleared from dataView and is not touched here.
    delete dataView;
    dataView = nullptr;
    if (worksheetMenuInserted && TheGlobalApplicationClass) TheGlobalApplicationClass->RemoveWorkSheetMenu();
    KillContentDrawingCGRefForTableWindow();
}

void BXTableWindow::DisposeEditControlOrPseudoIfAny()
{
    // Both kinds of editor are handled, and either may be absent. The pointers are cleared, so the
    // method can be called again when nothing is being edited.
    if (editControl) DisposeControl(editControl);
    editControl = nullptr;
    delete pseudoControlWindow;
    pseudoControlWindow = nullptr;
}

// ---- the formula editor's undo record -------------------------------------------------------

void BXTableWindow::KillFormulaCalculationsUndoRecord()
{
    if (!formulaUndoRecord) return;
    // Each entry pairs a column name with an array of doubles that the window has to free itself.
    // The arrays go first because the list is the way to reach them.
    for (int32_t i = 0; i < formulaUndoRecord->Howmany(); ++i)
        delete[] static_cast<double*>(formulaUndoRecord->GetPointerToDataAbsolutePos(i));
    delete formulaUndoRecord;
    formulaUndoRecord = nullptr;
    formulaUndoRowCount = 0;
}

void BXTableWindow::SetFormulaCalculationsUndoRecord(SearchableBxNamedObjectList* record, long rowCount)
{
    // The window takes ownership of the record. The one it held is freed first, so the caller must
    // not pass that same record again. A null record clears the undo, and a negative row count is
    // stored as 0.
    KillFormulaCalculationsUndoRecord();
    formulaUndoRecord = record;
    formulaUndoRowCount = record ? static_cast<int32_t>(std::max(0L, rowCount)) : 0;
}

// Puts the saved columns back over as many rows as both the record and the sheet hold: rows
// added since the editor closed keep their values.
void BXTableWindow::CancelAllCalculationsWeMightHaveExecutedInTheFormulaEditor()
{
    if (!dataView || !formulaUndoRecord || formulaUndoRecord->Howmany() == 0) return;
    const long variables = dataView->GetTheNumberOfVariables();
    const long objects = dataView->GetTheNumberOfObjects();
    if (variables <= 0 || objects <= 0) return;
    if (!ShallWeProceedWithThisOperation(
            "This undo operation will restore the data from the modified columns to their state prior to the last "
            "calculations performed in the Formula Editor, and once restored cannot be undone ! ",
            "Are you sure you want to proceed ?")) {
        // Saying no also discards the record, so the same undo cannot be offered a second time.
        KillFormulaCalculationsUndoRecord();
        return;
    }
    // The smaller count protects both sides: 100 saved rows and a sheet of 120 restore 100 rows,
    // and a sheet of 80 restores 80. Nothing is read past the saved array or written past the
    // sheet.
    const long rows = std::min<long>(objects, formulaUndoRowCount);
    int restored = 0;
    for (int32_t i = 0; i < formulaUndoRecord->Howmany(); ++i) {
        const char* name = formulaUndoRecord->GetPointerToTextAbsolutePos(i);
        auto* values = static_cast<double*>(formulaUndoRecord->GetPointerToDataAbsolutePos(i));
        if (!name || !values) continue;
        long variable = -1;
        // Columns are matched by exact name and not by position, because they may have moved since
        // the record was made. The search stops at the first match, so of two columns with the
        // same name the first gets the values. A column that was renamed or removed is skipped.
        for (long v = 0; v < variables && variable < 0; ++v) {
            const char* candidate = dataView->GetPointerToVariableName(v);
            if (candidate && std::strcmp(candidate, name) == 0) variable = v;
        }
        if (variable < 0) continue;
        for (long row = 0; row < rows; ++row)
            if (!dataView->SetValue(row, variable, values[row])) SendCharMessage("Could not set values back qto original Ca");
        restored = 1;
    }
    // The record is used up even if no column was found, so a restore happens at most once.
    KillFormulaCalculationsUndoRecord();
    if (restored) InvalidateDrawingArea();
}

// ---- help tags ------------------------------------------------------------------------------

void BXTableWindow::SetupHelpTagsForWindow()
{
    auto* rects = new (std::nothrow) RectStack();
    if (!rects) return;
    Rect p = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &p);
    const int L = placardColumnWidth;
    const int H = variableNameRowHeight + controlRowHeight32;
    const int h = controlRowHeight;
    auto bounds = [](ControlRef c) {
        // A control that does not exist gives this rectangle of -1, which keeps its place in the
        // list. Leaving it out would move every later rectangle to another position.
        Rect r = {-1, -1, -1, -1};
        if (c) GetControlBounds(c, &r);
        return r;
    };
    auto make = [](int top, int left, int bottom, int right) {
        return Rect{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                    static_cast<short>(right)};
    };
    const Rect marker = bounds(markerSelector);
    Rect list[23];
    list[0] = make(-1, p.left + 7, 27, p.left + 35);
    list[1] = make(-1, p.left + 41, 27, p.left + 59);
    list[2] = bounds(colorSelector);
    list[3] = marker;
    // The information, font and colour icons' tags lie over the icons themselves: offsets
    // from the marker selector's right edge put each one over its left neighbour.
    list[4] = bounds(infoIcon);
    list[5] = bounds(fontIcon);
    list[6] = bounds(colorIcon);
    list[7] = bounds(returnMethodButton);
    list[8] = bounds(tabMethodButton);
    const int lefts[4] = {5, 20, 35, 51};
    // One pass fills two groups, 9 to 12 and 15 to 18: boxes of 12 by 12 pixels in the header and,
    // at the same left edges, the tall strips below them that end above the bottom scroll bar.
    // Positions 13 and 14 are set separately after the loop.
    for (int i = 0; i < 4; ++i) {
        list[9 + i] = make(H + 16, p.left + lefts[i], H + 28, p.left + lefts[i] + 12);
        list[15 + i] = make(H + 33, p.left + lefts[i], p.bottom - 15, p.left + lefts[i] + 12);
    }
    list[13] = make(h + 22, L - 27, h + 34, L - 15);
    list[14] = make(h + 22, L - 12, h + 34, L);
    list[19] = make(H + 14, p.left + 63, p.bottom - 15, p.left + 121);
    list[20] = make(h + 14, L - 22, h + 30, p.right - 15);
    list[21] = list[22] = make(-1, -1, -1, -1);
    for (const Rect& r : list) rects->Push(&r);
    SetHelpTagRectangles(rects, kFirstWorksheetHelpTag);
}

// ---- popup settings -------------------------------------------------------------------------

int BXTableWindow::TranslateFromVariablePopupMenuSettingToVirtualPopupMenuSetting(int item)
{
    // Together with the function below this forms a two-way table of five pairs, so a new pair has
    // to be added to both: item 3 becomes 12 and 12 becomes 3 again. Any other item beeps, is
    // logged and counts as 1, so it does not survive the way there and back.
    switch (item) {
    case 1: return 1;
    case 3: return 12;
    case 4: return 13;
    case 6: return 15;
    case 8: return 17;
    default:
        SysBeep(10);
        SendCharMessage("@ dfrt 2 gt");
        return 1;
    }
}

int BXTableWindow::TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(int type)
{
    switch (type) {
    case 1: return 1;
    case 12: return 3;
    case 13: return 4;
    case 15: return 6;
    case 17: return 8;
    default:
        SysBeep(10);
        SendCharMessage("@ dfrt 3 gt");
        return 1;
    }
}
